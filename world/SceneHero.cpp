// The hero: its clips and footsteps from the hero archive, its start
// settings, and its placement from a loaded game.
#include <span>

#include "objects/Actor.h"
#include "resources/MrfMgr.h"
#include "sound/SoundObject.h"
#include "world/Scene.h"

namespace {

// The facings of a state's consecutive entries: five from 180, or four from
// 135. The others are drawn mirrored.
constexpr int kFiveFacings[] = {180, 135, 0, 45, 90};
constexpr int kFourFacings[] = {135, 0, 45, 90};

struct HeroClipRow {
  int state;
  bool fiveFacings;
  uint32_t firstEntry;
};

// States 0 to 15 (state 3, the shadow, is numbered apart below).
constexpr HeroClipRow kHeroClips[] = {
    {ACTOR_IDLE, true, 0x80001},      {ACTOR_TURN, true, 0x80006},
    {ACTOR_WALK, true, 0x8000B},      {ACTOR_SHADOW, true, 0x80050},
    {ACTOR_GESTURE_3, true, 0x80011}, {ACTOR_GESTURE_4, true, 0x80016},
    {ACTOR_GESTURE_5, true, 0x8001B}, {ACTOR_IDLE_1, true, 0x80021},
    {ACTOR_IDLE_2, true, 0x80026},    {ACTOR_IDLE_3, false, 0x8002C},
    {ACTOR_ACTION_6, false, 0x80032}, {ACTOR_ACTION_7, true, 0x80036},
    {ACTOR_SPEAK, true, 0x8003B},     {ACTOR_SPEAK + 1, true, 0x80041},
    {ACTOR_SPEAK + 2, true, 0x80046}, {ACTOR_SPEAK + 3, false, 0x8004C},
};

// A clip object's identifier: its entry's, of the animation-object kind. The
// shadow's objects start after the hero's own identifier instead.
constexpr uint32_t kClipObjectKind = 0x20000;
constexpr uint32_t kShadowObjects = 0x20052;

// The pause states 16 to 19 share entries from 0x80058: four per facing of
// the five, for the states below in this order; state 19 has no facing 180.
// Their objects are numbered on from 0x20060 over the entries used.
constexpr uint32_t kPauseEntries = 0x80058;
constexpr uint32_t kPauseObjects = 0x20060;
constexpr int kPauseStates[] = {ACTOR_PAUSE + 1, ACTOR_PAUSE, ACTOR_PAUSE + 3, ACTOR_PAUSE + 2};

// Footstep sounds per floor material 1 to 7: entries and effect objects.
constexpr int kMaterials = 7;
constexpr uint32_t kFootstepEntriesA = 0x80FF01;
constexpr uint32_t kFootstepEntriesB = 0x80FF11;
constexpr uint32_t kFootstepObjectsA = 0xDFF01;
constexpr uint32_t kFootstepObjectsB = 0xDFF11;

constexpr int kHeroFps = 17;
constexpr uint8_t kHeroBaseStep = 6;
constexpr Point kHeroStart{150, 220};
constexpr uint32_t kHeroLayer = 0x8000;
constexpr Point kHeroAnchor{47, 137};

template <class T>
T* Make(CMrfMgr& archive, uint32_t entryId, uint32_t objectId) {
  return dynamic_cast<T*>(archive.CreateObject(entryId, objectId));
}

}  // namespace

int CScene::LoadHero() {
  CActor& hero = *m_pHero;
  CMrfMgr& archive = *m_pHeroArchive;
  archive.LoadAll(kHeroArchive);
  hero.SetId(kHeroId);
  hero.SetColourKey(1);
  hero.Show(1, 0);
  hero.SetFps(kHeroFps);
  hero.GetWalker().SetBaseStep(kHeroBaseStep);
  hero.UpdateScale(100, 0);
  hero.SetPosition(kHeroStart.x, kHeroStart.y);
  hero.SetLayer(kHeroLayer);
  hero.SetAnchor(kHeroAnchor.x, kHeroAnchor.y);
  hero.SetAction(ACTOR_DO_STOP);

  for (const HeroClipRow& row : kHeroClips) {
    const std::span<const int> facings =
        row.fiveFacings ? std::span<const int>(kFiveFacings) : std::span<const int>(kFourFacings);
    const uint32_t firstObject =
        row.state == ACTOR_SHADOW ? kShadowObjects : (row.firstEntry & 0xFFFF) | kClipObjectKind;
    for (size_t i = 0; i < facings.size(); ++i) {
      const uint32_t entry = row.firstEntry + static_cast<uint32_t>(i);
      const uint32_t object = firstObject + static_cast<uint32_t>(i);
      hero.AddAnimation(row.state, facings[i], Make<CAnimSprite>(archive, entry, object));
    }
  }
  uint32_t pauseObject = kPauseObjects;
  for (size_t f = 0; f < std::size(kFiveFacings); ++f) {
    for (size_t s = 0; s < std::size(kPauseStates); ++s) {
      if (kPauseStates[s] == ACTOR_PAUSE + 3 && kFiveFacings[f] == 180) continue;
      const uint32_t entry = kPauseEntries + static_cast<uint32_t>(4 * f + s);
      hero.AddAnimation(kPauseStates[s], kFiveFacings[f],
                        Make<CAnimSprite>(archive, entry, pauseObject++));
    }
  }

  for (uint32_t i = 0; i < kMaterials; ++i) {
    const int material = static_cast<int>(i) + 1;
    hero.AddFootstepA(material,
                      Make<CSoundObject>(archive, kFootstepEntriesA + i, kFootstepObjectsA + i));
    hero.AddFootstepB(material,
                      Make<CSoundObject>(archive, kFootstepEntriesB + i, kFootstepObjectsB + i));
  }
  m_resourcesValid = 0;
  m_objectsValid = 0;
  return 1;
}

int CScene::UnloadHero() {
  // The text displays are objects of the hero archive.
  m_pMainTalker = nullptr;
  m_pAmbientTalker = nullptr;
  if (m_pHeroArchive) m_pHeroArchive->Release(0, true);
  m_resourcesValid = 0;
  m_objectsValid = 0;
  return 1;
}

void CScene::PlaceHero(int32_t x, int32_t y, int32_t facing) {
  CActor& hero = *m_pHero;
  hero.SetPosition(x, y);
  // The same point as its destination, so that it does not walk off.
  hero.SetDestination(x, y);
  hero.SetWantedFacing(facing);
  hero.m_nFacing = facing;
}
