#include "objects/Actor.h"

namespace {
// Where the hero stands while the room has no walk map.
constexpr Point kCentre(160, 120);
constexpr int kShadowOpacity = 75;
}  // namespace

CActor::CActor() : CAnimSprite(RES_OBJECT, SUB_ACTOR) { m_ptTarget = m_ptPos; }

CActor::~CActor() = default;

int CActor::HitTest(int x, int y, int exact) {
  return m_pCurSprite != nullptr ? m_pCurSprite->HitTest(x, y, exact) : 0;
}

void CActor::SetPosition(int x, int y) {
  const POINT p = m_walker.NearestWalkable(x, y);
  CAnimSprite::SetPosition(p.x, p.y);
}

void CActor::SetWalkMap(CWalkMap* map) {
  m_walker.SetWalkMap(map);
  if (map == nullptr) m_ptPos = kCentre;
  const POINT p = m_walker.NearestWalkable(m_ptPos.x, m_ptPos.y);
  m_ptPos = Point(p.x, p.y);
  CAnimSprite::SetWalkMap(map);
  for (ClipTable& table : m_animations) {
    for (auto& [facing, clip] : table) {
      clip->SetWalkMap(map);
      if (map == nullptr) clip->SetPosition(m_ptPos.x, m_ptPos.y);
    }
  }
}

void CActor::SetFps(int fps) {
  CAnimSprite::SetFps(fps);
  m_walker.SetStepRate(static_cast<uint8_t>(fps & 0xFF));
}

void CActor::AddAnimation(int state, int facing, CAnimSprite* sprite) {
  // A clip the archive could not make is left out, as if it had none.
  if (state < 0 || state >= ACTOR_ANIM_STATES || sprite == nullptr) return;
  sprite->SetColourKey(m_bColourKey);
  if (state == ACTOR_SHADOW) {
    sprite->SetDrawFlag10(1);
    sprite->SetDrawFlag80(1);
    sprite->SetOpacity(kShadowOpacity);
  }
  m_animations[state].emplace(facing, sprite);
}

void CActor::AddFootstepA(int material, CSoundObject* sound) {
  if (sound != nullptr) m_footstepsA.emplace(material, sound);
}

void CActor::AddFootstepB(int material, CSoundObject* sound) {
  if (sound != nullptr) m_footstepsB.emplace(material, sound);
}

void CActor::SetDestination(int x, int y) {
  if (m_ptTarget == Point(x, y)) return;
  m_ptTarget = Point(x, y);
  m_bFacingSet = 0;
  SetAction(ACTOR_DO_STOP);
}

void CActor::SetWantedFacing(int facing) {
  if (facing == m_nWantedFacing) return;
  m_nWantedFacing = facing;
  m_bFacingSet = 1;
}

void CActor::SaveAction() {
  m_nSavedAction = m_nAction;
  m_nSavedVariant = m_nIdleVariant;
}

void CActor::RestoreAction() {
  if (m_nAction == ACTOR_DO_WALK) return;
  m_nIdleVariant = m_nSavedVariant;
  SetAction(m_nSavedAction);
  // A walk whose target is already reached, or a turn to the facing he
  // has, does not start: he stands rather than keep the action he had, a
  // talking pose frozen mid-word.
  if (m_nAction != m_nSavedAction) SetAction(ACTOR_DO_STOP);
}

CAnimSprite* CActor::FindAnimation(int state, int facing, int& mirrored) const {
  mirrored = 0;
  if (state < 0 || state >= ACTOR_ANIM_STATES) return nullptr;
  const ClipTable& table = m_animations[state];
  if (auto it = table.find(facing); it != table.end()) return it->second;
  mirrored = 1;
  const int partner = actor_rules::MirrorFacing(facing);
  if (auto it = table.find(partner); partner >= 0 && it != table.end()) return it->second;
  const int fallback = actor_rules::FallbackState(state);
  return fallback >= 0 ? FindAnimation(fallback, facing, mirrored) : nullptr;
}
