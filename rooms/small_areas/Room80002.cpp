// Room 0x80002's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the door, the item and the one-time
// animation from the variables and places the hero by where he came from.
#include "rooms/small_areas/Room80002.h"

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80002 {
namespace {

constexpr steps::ObjectRow kObjects[] = {
    {kGiver, 0x81201},   {kGiverCopy, 0x81201}, {kOccasional, 0x81203}, {kDoor, 0x81204},
    {kAmbient, 0x81205}, {kWorked, 0x81206},    {kOnApproach, 0x81207},
};

// Made from their own entries. The ambient sound is given a loop count of 0
// (without end), which a sound played whole, as these are, does not read: it
// plays once.
constexpr steps::SoundRow kSounds[] = {{kOccasionalSound, 1}, {kAmbientSound, 0}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE1101, {56, 103}, 54, 64, 0},
    {kHighSpot, {94, 62}, 28, 33, 0},
    {kLowSpot, {136, 202}, 130, 37, 5},
};

constexpr uint32_t kInteractive[] = {kDoor,   kGiver,    kGiverCopy, kWorked,
                                     0xE1101, kHighSpot, kLowSpot};

// Priority on, behind the planes given (none given: the default planes).
constexpr steps::PriorityRow kPriorities[] = {
    {kDoor}, {kGiver, 0x04000000}, {kGiverCopy, 0x04000000}, {kOnApproach, 0x07000000}};

constexpr steps::PositionRow kPositions[] = {
    {kGiver, {260, 175}}, {kGiverCopy, {267, 183}}, {kOccasional, {121, 195}}, {kDoor, {147, 58}},
    {kAmbient, {5, 142}}, {kWorked, {137, 96}},     {kOnApproach, {134, 144}},
};

constexpr steps::LayerRow kLayers[] = {
    {kGiver, 10}, {kGiverCopy, 11}, {kOccasional, 10}, {kDoor, 0}, {kWorked, 10}, {kOnApproach, 10},
};

constexpr uint32_t kHiddenAtEnter[] = {kOccasional};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoor, {195, 157}, 135},   {kGiver, {237, 180}, 225}, {kGiverCopy, {237, 180}, 225},
    {kWorked, {175, 157}, 135}, {0xE1101, {95, 180}, 180}, {kHighSpot, {132, 165}, 135},
    {kLowSpot, {33, 217}, 315},
};

constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom80001, {18, 212}, 270},
    {kCameFrom80003, {185, 155}, 0},
};

}  // namespace
}  // namespace room80002

int CRoom80002::Define() {
  using namespace room80002;
  static constexpr uint32_t kVars[] = {kDoorOpen,   kItemTaken, kDeclaredOnly,
                                       kApproached, kDoorFree,  kCameFrom80002};
  static constexpr steps::ItemRow kItems[] = {{kItem, 0x40201}};
  return steps::StandardDefine(*this, kVars, kItems);
}

int CRoom80002::Enter() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW17");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::UseWalkMap(scene, 0x60012, 0x8000012);
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{144, 235}, {150, 200}};
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kGiver, {.fps = 5});
  steps::SetPlayback(scene, kGiverCopy, {.fps = 5, .direction = steps::kBackward});
  for (uint32_t id : {kGiver, kGiverCopy}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetPingPong(1);
  }
  for (uint32_t id : {kGiver, kGiverCopy, kAmbient}) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kAmbientSound);
  scene.AddRoomObject(0, kTimer);
  steps::StartTimer(scene, kTimer, 5000, 15000);
  return CRoom::Enter();
}

int CRoom80002::Leave() { return steps::StandardLeave(*this); }

int CRoom80002::Start() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  steps::ShowDoor(scene, kDoorWithFlag);
  const int giver = state->GetVar(kItemTaken) == 0 ? 1 : 0;
  steps::ShowAll(scene, {kGiver, kGiverCopy}, giver);
  steps::Show(scene, kOnApproach, state->GetVar(kApproached) == 0 ? 1 : 0);
  // Back from room 0x80003, or after a load here: the area's music again.
  if (state->GetVar(kCameFrom80003) != 0 || state->GetVar(kCameFrom80002) != 0) {
    steps::StartMusic(scene, kTrack, 0, 0);
  }
  steps::PlaceByCameFrom(scene, kArrivals);
  state->SetVar(kCameFrom80002, 1);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
