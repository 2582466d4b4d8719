// The speakers' talk animations: a character that speaks shows its speaking
// body and, while the recording is quiet, its open mouth; between its lines
// it shows its listen clip. The hero speaks through his talk and pause
// actions, unless he walks a walk begun during the conversation. A
// character's group is locked for the whole conversation and given back as
// it was when the conversation ends.
#include "dialogue/Talker.h"
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "sound/SoundSystem.h"
#include "world/Scene.h"

namespace {

bool IsCharacterLine(const CTalkLine& line) {
  return line.directiveKind == TALK_CHARACTER || line.directiveKind == TALK_CHARACTER_HOOKED;
}

// The hero's talk variant for a line of the hero, -1 to keep his own.
int HeroVariant(uint32_t kind) {
  const bool hero = (kind >= TALK_HERO && kind < TALK_CHARACTER_HOOKED) ||
                    (kind >= TALK_HERO_HOOKED && kind <= TALK_HERO_HOOKED + 3);
  return hero ? int((kind - TALK_HERO) % 5) : -1;
}

void HideClip(CAnimSprite* clip) {
  if (clip == nullptr) return;
  clip->Show(0, 1);
  clip->Play(PLAY_STOPPED);
}

void StartClip(CAnimSprite* clip) {
  if (clip == nullptr) return;
  clip->Show(1, 1);
  clip->Play(PLAY_PLAYING);
}

void StopClip(CAnimSprite* clip) {
  if (clip != nullptr) clip->Play(PLAY_STOPPED);
}

void Blink(CTalkAnimation& record, CAnimSprite* clip) {
  record.ownModes.try_emplace(clip, clip->m_nMode);
  clip->SetMode(ANIM_BLINK);
}

// A clip left blinking would never end a room script's play with a repeat
// count, as a blink counts no passes, and the script's wait would last for
// ever. A mode a script set during the conversation stays.
void GiveBackModes(const CTalkAnimation& record) {
  for (const auto& [clip, mode] : record.ownModes) {
    if (clip->m_nMode == ANIM_BLINK) clip->SetMode(mode);
  }
}

// A walk that was running when the conversation began stops for the hero's
// lines and goes on when the conversation gives his action back. A walk a
// script started during the conversation would never be given back: a
// talking action would stop him short of where he was sent and the
// script's wait for the walk would last for ever, so he speaks walking.
// The conversation's own walk is the one still running since it began,
// toward the target he was heading for then: once a talking action stopped
// it, it ended, or a script (a hook before his first line, say) sent him
// elsewhere, any walk is a later one.
void SetTalkAction(CActor& hero, int action, uint32_t& ownWalkRunning, Point ownTarget) {
  if (hero.m_nAction == ACTOR_DO_WALK && (ownWalkRunning == 0 || hero.m_ptTarget != ownTarget)) {
    ownWalkRunning = 0;
    return;
  }
  hero.SetAction(action);
  ownWalkRunning = 0;
}

}  // namespace

CAnimSprite* CTalker::FindClip(uint32_t id) const {
  if (id == 0 || m_pScene == nullptr) return nullptr;
  return dynamic_cast<CAnimSprite*>(m_pScene->FindRoomObject(id));
}

int CTalker::AddTalkAnimation(uint32_t spriteId) {
  if (m_pScene == nullptr || FindTalkAnimation(spriteId) != nullptr) return 1;
  // A speaker in no group has no listen clip to fall back on: it speaks
  // without a talk animation.
  CSpriteGroup* group = m_pScene->FindGroupOf(spriteId);
  if (group == nullptr) return 1;
  auto record = std::make_unique<CTalkAnimation>();
  record->group = group;
  group->SaveChildVisibility();
  group->Show(0, 0);
  record->listenClip = FindClip(group->GetListenClip());
  group->Lock();
  m_talkAnimations[group->GetId()] = std::move(record);
  return 1;
}

CTalkAnimation* CTalker::FindTalkAnimation(uint32_t spriteId) {
  CSpriteGroup* group = m_pScene != nullptr ? m_pScene->FindGroupOf(spriteId) : nullptr;
  if (group == nullptr) return nullptr;
  const auto it = m_talkAnimations.find(group->GetId());
  return it != m_talkAnimations.end() ? it->second.get() : nullptr;
}

int CTalker::RemoveTalkAnimation(uint32_t id, int all) {
  for (auto it = m_talkAnimations.begin(); it != m_talkAnimations.end();) {
    if (all == 0 && it->first != id) {
      ++it;
      continue;
    }
    CTalkAnimation& record = *it->second;
    StopClip(record.body);
    StopClip(record.mouth);
    StopClip(record.listenClip);
    GiveBackModes(record);
    record.group->Unlock();
    record.group->RestoreChildVisibility();
    it = m_talkAnimations.erase(it);
  }
  return 1;
}

int CTalker::StartTalkAnimation() {
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  if (IsCharacterLine(line)) {
    AddTalkAnimation(line.directiveValue);
    if (CTalkAnimation* record = FindTalkAnimation(line.directiveValue)) {
      HideClip(record->listenClip);
      HideClip(record->mouth);
      CAnimSprite* body = FindClip(line.directiveValue);
      if (record->body != nullptr && record->body != body) record->body->Show(0, 1);
      record->body = body;
      CAnimSprite* mouth = body != nullptr ? FindClip(body->GetMouthClip()) : nullptr;
      record->mouth = mouth != nullptr ? mouth : record->listenClip;
      StartClip(body);
    }
  } else if (CActor* hero = SpeakingHero()) {
    const int variant = HeroVariant(line.directiveKind);
    if (variant >= 0) hero->SetIdleVariant(variant);
    SetTalkAction(*hero, ACTOR_DO_SPEAK, m_bOwnWalkRunning, m_ptOwnWalkTarget);
  }
  m_bTalkAnimationActive = 1;
  return 1;
}

int CTalker::StopTalkAnimation() {
  if (m_bTalkAnimationActive == 0) return 1;
  m_bTalkAnimationActive = 0;
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  if (IsCharacterLine(line)) {
    if (CTalkAnimation* record = FindTalkAnimation(line.directiveValue)) {
      HideClip(record->mouth);
      if (record->listenClip != nullptr) {
        HideClip(record->body);
        record->listenClip->Show(1, 1);
        Blink(*record, record->listenClip);
        record->listenClip->Play(PLAY_PLAYING);
      } else {
        StopClip(record->body);
      }
    }
  } else if (CActor* hero = SpeakingHero()) {
    SetTalkAction(*hero, ACTOR_DO_PAUSE, m_bOwnWalkRunning, m_ptOwnWalkTarget);
  }
  return 1;
}

int CTalker::UpdateLipSync(CSoundSystem* sound) {
  if (sound == nullptr || !sound->IsEnabled() || m_bSpeaking == 0 || m_bTalkAnimationActive == 0) {
    return 1;
  }
  const bool quiet = sound->IsSpeechQuiet();
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  if (IsCharacterLine(line)) {
    CTalkAnimation* record = FindTalkAnimation(line.directiveValue);
    if (record == nullptr) return 1;
    CAnimSprite* shown = quiet ? record->mouth : record->body;
    CAnimSprite* hidden = quiet ? record->body : record->mouth;
    if (hidden != nullptr && hidden->m_bVisible != 0) HideClip(hidden);
    if (shown != nullptr && shown->m_bVisible == 0) {
      if (quiet) Blink(*record, shown);
      StartClip(shown);
    }
  } else if (CActor* hero = SpeakingHero()) {
    const int action = quiet ? ACTOR_DO_PAUSE : ACTOR_DO_SPEAK;
    if (hero->m_nAction != action) SetTalkAction(*hero, action, m_bOwnWalkRunning, m_ptOwnWalkTarget);
  }
  return 1;
}

CActor* CTalker::SpeakingHero() const {
  // The ambient display drives no hero animation.
  return m_bSecondary == 0 && m_pScene != nullptr ? m_pScene->GetHero() : nullptr;
}
