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

constexpr steps::ObjectRow kObjects[] = {{kKeeperGoneFirst, 0x82501}, {kKeeperGoneSecond, 0x82502},
                                         {kAmbientFirst, 0x82503},    {kAmbientSecond, 0x82504},
                                         {kJourneyClip, 0x82506},     {kOtherWalkMap, 0x80000FF},
                                         {kFirstWalkMap, 0x80000FE}};

constexpr steps::WalkBand kBands[] = {{175, 203}, {139, 169}, {100, 121}, {66, 78}};

constexpr steps::PositionRow kPositions[] = {{kKeeperGoneFirst, {245, 84}},
                                             {kKeeperGoneSecond, {204, 55}},
                                             {kAmbientFirst, {49, 57}},
                                             {kAmbientSecond, {32, 2}},
                                             {kJourneyClip, {244, 122}}};

constexpr steps::LayerRow kLayers[] = {{kKeeperGoneFirst, 10},
                                       {kKeeperGoneSecond, 20},
                                       {kAmbientFirst, 10},
                                       {kAmbientSecond, 0},
                                       {kJourneyClip, 10}};

constexpr uint32_t kHiddenAtEnter[] = {kKeeperGoneFirst, kKeeperGoneSecond, kJourneyClip};

// Priority on, with the default planes.
constexpr steps::PriorityRow kPriorities[] = {{kAmbientSecond}};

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
  steps::PlayClip(scene, kAmbientFirst);
  steps::PlayClip(scene, kAmbientSecond);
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
    steps::ShowAll(scene, {kKeeperGoneFirst, kKeeperGoneSecond}, 1);
    steps::PlayClip(scene, kKeeperGoneFirst);
    steps::PlayClip(scene, kKeeperGoneSecond);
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
