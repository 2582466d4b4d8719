// The travel map's declarations and the building of its scene: Define,
// Enter, Leave and Start.
#include "rooms/area1_map/MapRoom.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/WalkMap.h"
#include "rooms/RoomObjects.h"
#include "rooms/RoomSteps.h"
#include "rooms/area1_map/MapRoomPage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace map10001 {

namespace {

constexpr uint32_t kCameFromMap = 0x10002;
// Story flag n (1 to 30) counts its low byte in decimal digits: 0xE0000009
// is followed by 0xE0000010.
constexpr uint32_t StoryFlag(int n) {
  return 0xE0000000u | static_cast<uint32_t>((n / 10) << 4 | n % 10);
}
constexpr int kStoryFlags = 30;

constexpr uint32_t kTrack = 0xC000C;
constexpr uint32_t kFirstWalkMap = 0x600EF;
constexpr uint32_t kOtherWalkMap = 0x600FF;

constexpr steps::ObjectRow kObjects[] = {
    {0x22501, 0x82501}, {0x22502, 0x82502},         {0x22503, 0x82503},        {0x22504, 0x82504},
    {0x22506, 0x82506}, {kOtherWalkMap, 0x80000FF}, {kFirstWalkMap, 0x80000FE}};

constexpr POINT kBands[] = {{175, 203}, {139, 169}, {100, 121}, {66, 78}};

constexpr steps::PositionRow kPositions[] = {{0x22501, {245, 84}},
                                             {0x22502, {204, 55}},
                                             {0x22503, {49, 57}},
                                             {0x22504, {32, 2}},
                                             {0x22506, {244, 122}}};

constexpr steps::LayerRow kLayers[] = {
    {0x22501, 10}, {0x22502, 20}, {0x22503, 10}, {0x22504, 0}, {0x22506, 10}};

// Came-from flags in the order Start tests them; a later one wins.
struct Arrival {
  uint32_t flag;
  POINT at;
  int facing;
};
constexpr Arrival kArrivals[] = {{0x140001, {118, 61}, 270}, {0x50003, {60, 174}, 270},
                                 {0x60006, {158, 111}, 90},  {0xD0004, {154, 126}, 90},
                                 {0x100007, {57, 87}, 0},    {0x160001, {100, 180}, 45}};
// Room 0x200001's second flag, cleared with its came-from flag.
constexpr uint32_t kCameFrom200001 = 0x160001;
constexpr uint32_t kAlso200001 = 0x160003;
// Room 0x80001's came-from flag, and room 0x100001's, which decides its
// side when the hero comes from elsewhere.
constexpr uint32_t kCameFrom80001 = 0x110002;
constexpr uint32_t kCameFrom100001 = 0x140001;

}  // namespace

}  // namespace map10001

int CMapRoom::Define() {
  using namespace map10001;
  CGameState* state = GetGameState();
  state->InitVar(kMapVar, 0);
  state->InitVar(kCameFromMap, 0);
  for (int n = 1; n <= kStoryFlags; ++n) state->InitVar(StoryFlag(n), 0);
  if (CScene* scene = GetOwner()->GetScene()) scene->DefineTrack(kTrack, 0x200000C);
  return CRoom::Define();
}

int CMapRoom::Enter() {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW00");
  steps::AddObjects(scene, kObjects);
  scene.SetWalkMap(dynamic_cast<CWalkMap*>(scene.FindObject(kFirstWalkMap)));
  if (CSprite* sprite = steps::FindSprite(scene, 0x22504)) sprite->SetPriorityOn(1);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, {0x22501, 0x22502, 0x22506}, 0);
  steps::AddHotspots(scene, kRegions);
  steps::PlayClip(scene, 0x22503);
  steps::PlayClip(scene, 0x22504);
  steps::StartMusic(scene, kTrack, 40, 138694);
  // No action popup and no inventory bar by a long press on the map.
  scene.SetLongPressOn(false);
  scene.SetHeroOpensInventory(false);
  return CRoom::Enter();
}

int CMapRoom::Leave() {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  scene.SetLongPressOn(true);
  scene.SetHeroOpensInventory(true);
  scene.UnloadRoomEntry(0, 1);
  scene.RemoveRoomObject(0, 1);
  return CRoom::Leave();
}

int CMapRoom::Start() {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // Hidden until the journey has left the map.
  if (state->GetVar(kJourneyDue) == 1) steps::ShowHero(scene, 0);
  if (state->GetVar(kSecondWalkMap) == 1) {
    scene.SetWalkMap(dynamic_cast<CWalkMap*>(scene.FindObject(kOtherWalkMap)));
  }
  if (state->GetVar(kAnimationsShown) == 1) {
    steps::ShowAll(scene, {0x22501, 0x22502}, 1);
    steps::PlayClip(scene, 0x22501);
    steps::PlayClip(scene, 0x22502);
  }
  state->SetVar(kCameFromMap, 1);
  if (steps::TakeCameFrom(scene, kCameFrom80001)) {
    if (state->GetVar(kSideFirst) == 1) steps::PlaceHero(scene, 149, 65, 225);
    if (state->GetVar(kSideSecond) == 1) steps::PlaceHero(scene, 117, 82, 0);
  } else {
    const bool fromNorth = state->GetVar(kCameFrom100001) == 1;
    state->SetVar(kSideFirst, fromNorth ? 1 : 0);
    state->SetVar(kSideSecond, fromNorth ? 0 : 1);
  }
  for (const Arrival& arrival : kArrivals) {
    if (!steps::TakeCameFrom(scene, arrival.flag)) continue;
    if (arrival.flag == kCameFrom200001) state->SetVar(kAlso200001, 0);
    steps::PlaceHero(scene, arrival.at.x, arrival.at.y, arrival.facing);
  }
  return CRoom::Start();
}
