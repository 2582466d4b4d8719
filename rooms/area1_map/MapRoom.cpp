// The travel map's declarations and the building of its scene: Define,
// Enter, Leave and Start.
#include "rooms/area1_map/MapRoom.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/MapRoomPage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace map10001 {

namespace {

constexpr uint32_t kTrack = 0xC000C;
constexpr uint32_t kFirstWalkMap = 0x600EF;
constexpr uint32_t kOtherWalkMap = 0x600FF;

constexpr steps::ObjectRow kObjects[] = {
    {0x22501, 0x82501}, {0x22502, 0x82502},         {0x22503, 0x82503},        {0x22504, 0x82504},
    {0x22506, 0x82506}, {kOtherWalkMap, 0x80000FF}, {kFirstWalkMap, 0x80000FE}};

constexpr steps::WalkBand kBands[] = {{175, 203}, {139, 169}, {100, 121}, {66, 78}};

constexpr steps::PositionRow kPositions[] = {{0x22501, {245, 84}},
                                             {0x22502, {204, 55}},
                                             {0x22503, {49, 57}},
                                             {0x22504, {32, 2}},
                                             {0x22506, {244, 122}}};

constexpr steps::LayerRow kLayers[] = {
    {0x22501, 10}, {0x22502, 20}, {0x22503, 10}, {0x22504, 0}, {0x22506, 10}};

constexpr uint32_t kHiddenAtEnter[] = {0x22501, 0x22502, 0x22506};

// Priority on, with the default planes.
constexpr steps::PriorityRow kPriorities[] = {{0x22504}};

// From room 0x80001 the hero stands at the point of the side he left by;
// the pair of side flags stays as that room set it.
constexpr steps::CameFrom kFromSideFirst = {kMapSide80001First, {149, 65}, 225};
constexpr steps::CameFrom kFromSideSecond = {kMapSide80001Second, kSideSecondPoint, 0};

// The other came-from flags in the order Start tests them, after room
// 0x80001's; a later one wins.
constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom100001, {118, 61}, 270},     {kCameFrom10005, kHarbourPoint, 270},
    {kCameFrom20001, kUpperRoomPoint, 90}, {kCameFrom20008, kFieldPoint, 90},
    {kCameFrom40001, kTowerPoint, 0},      {kCameFrom200001, kSouthPoint, 45}};

}  // namespace

}  // namespace map10001

int CMapRoom::Define() {
  using namespace map10001;
  CGameState* state = GetGameState();
  state->InitVar(kMapVar, 0);
  state->InitVar(kCameFrom10001, 0);
  for (int n = 1; n <= kStoryFlagCount; ++n) state->InitVar(StoryFlag(n), 0);
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000C}};
  return steps::StandardDefine(*this, {}, {}, kTracks);
}

int CMapRoom::Enter() {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW00");
  steps::AddObjects(scene, kObjects);
  steps::UseWalkMap(scene, kFirstWalkMap, 0x80000FE);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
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
  CScene& scene = steps::SceneOf(*this);
  scene.SetLongPressOn(true);
  scene.SetHeroOpensInventory(true);
  // The room manager has stopped the room's sounds already; the standard
  // form's own stop finds nothing left to stop.
  return steps::StandardLeave(*this);
}

int CMapRoom::Start() {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // Hidden until the journey has left the map.
  if (state->GetVar(kRoom20009Journey) == 1) steps::ShowHero(scene, 0);
  if (state->GetVar(kMapSecondWalkMap) == 1) steps::UseWalkMap(scene, kOtherWalkMap, 0x80000FF);
  if (state->GetVar(kKeeperGone) == 1) {
    steps::ShowAll(scene, {0x22501, 0x22502}, 1);
    steps::PlayClip(scene, 0x22501);
    steps::PlayClip(scene, 0x22502);
  }
  state->SetVar(kCameFrom10001, 1);
  // Back from room 0x80001 only a side flag places the hero (with neither
  // set he stays where he is); from anywhere else his side there is set
  // from where he came.
  if (steps::TakeCameFrom(scene, kCameFrom80001)) {
    for (const steps::CameFrom& side : {kFromSideFirst, kFromSideSecond}) {
      if (state->GetVar(side.flag) == 1) steps::PlaceAt(scene, side);
    }
  } else {
    const bool fromNorth = state->GetVar(kCameFrom100001) == 1;
    state->SetVar(kMapSide80001First, fromNorth ? 1 : 0);
    state->SetVar(kMapSide80001Second, fromNorth ? 0 : 1);
  }
  if (state->GetVar(kCameFrom200001) == 1) state->SetVar(kRoom200001PuzzleActive, 0);
  steps::PlaceByCameFrom(scene, kArrivals);
  return CRoom::Start();
}
