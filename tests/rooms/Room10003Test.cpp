// Room 0x10003 on the room kit: its scene in each mode (which entry each
// object comes from, where it stands, what can be tapped), Start from each
// neighbour and after a load with the camera on the hero, the scripted
// arrival of a new game with its cutscene, the exits and their cursors, the
// door, the ambient cycle, the departures with the group, and the line
// hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/area1_map/Room10003Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room10003test {
namespace {

using Lines = std::vector<std::string>;

using room10003::kArrivalSpot;
using room10003::kDoorClosed;
using room10003::kDoorOpen;
using room10003::kFirstState;
using room10003::kGroup;
using room10003::kPictureInPlace;
using room10003::kSpot;

namespace t = kit::tables;

constexpr uint32_t kRoom = 0x10003;
constexpr uint32_t kDoorRoom = 0x10002;
constexpr uint32_t kLeftRoom = 0x10004;
constexpr uint32_t kGroupRoom = 0x10005;
// The left exit and the door exit, inside and just outside.
constexpr Point kLeftExit{20, 100};
constexpr Point kDoorExit{310, 130};

class Room10003Test : public EventThatLeavesKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x10003"};
  }
  void Enter(const VarValues& vars = {}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // From now on, every gesture the hero starts goes to `watched`.
  void WatchGestures() { watched = {}; }
  HeroGestures watched;
};

// The objects made from entries of the archive (written down from the
// room's tables apart from its code).
constexpr t::Made kMade[] = {{0x20301, 0x80301}, {0x20302, 0x80302}, {0x20303, 0x80303},
                             {0x20312, 0x80303}, {0x20304, 0x80304}, {0x20305, 0x80305},
                             {0x20306, 0x80306}, {0x20307, 0x80307}, {0x20308, 0x80308},
                             {0x20309, 0x80309}, {0x2030A, 0x8030A}, {0x2030B, 0x8030B},
                             {0x2030C, 0x8030C}, {0x2030D, 0x8030D}, {0x2030E, 0x8030E},
                             {0x2030F, 0x8030F}, {0x20310, 0x80310}, {0x20311, 0x80311},
                             {0x10521, 0x40521}, {0x10522, 0x40522}, {0x10523, 0x40523}};

constexpr t::At kAt[] = {
    {0x20303, {300, 85}},  {0x20312, {300, 85}}, {0x20301, {417, 25}},  {0x20304, {417, 25}},
    {0x20305, {388, 25}},  {0x20306, {466, 1}},  {0x20307, {417, 25}},  {0x20309, {343, 74}},
    {0x2030A, {417, 25}},  {0x2030B, {388, 25}}, {0x2030C, {431, 102}}, {0x2030D, {431, 102}},
    {0x2030E, {301, 210}}, {0x2030F, {77, 209}}, {0x20310, {58, 210}},  {0x20311, {414, 137}},
    {0x10521, {446, 164}}, {0x10522, {417, 25}}, {0x10523, {431, 199}}, {0x20302, {517, 145}},
    {0x20308, {498, 128}}, {0x20718, {182, 85}}, {0x2093A, {182, 85}}};

constexpr t::Layer kLayers[] = {
    {0x20303, 10}, {0x20312, 10}, {0x20301, 20}, {0x20304, 20}, {0x20305, 20}, {0x20306, 30},
    {0x20307, 20}, {0x20309, 0},  {0x2030A, 20}, {0x2030B, 20}, {0x2030C, 50}, {0x2030D, 50},
    {0x2030E, 50}, {0x2030F, 50}, {0x20310, 50}, {0x10521, 50}, {0x10522, 30}, {0x10523, 0},
    {0x20302, 45}, {0x20308, 45}, {0xE0201, 50}, {0xE0202, 10}, {0xE0203, 40}, {0xE0204, 40},
    {0xE0205, 40}, {0xE0206, 15}, {0xE0207, 20}, {0xE0208, 20}, {0xE0209, 20}, {0xE020A, 20},
    {0xE020B, 20}, {0xE020C, 20}, {0xE020D, 20}, {0xE020E, 20}, {0xE020F, 0}};

constexpr t::Hotspot kHotspots[] = {
    {0xE0201, {418, 146}, 34, 27, 50}, {0xE0202, {413, 137}, 6, 6, 10},
    {0xE0203, {472, 65}, 25, 61, 40},  {0xE0204, {382, 101}, 32, 12, 40},
    {0xE0205, {421, 60}, 12, 86, 40},  {0xE0206, {508, 150}, 94, 43, 15},
    {0xE0207, {350, 74}, 7, 20, 20},   {0xE0208, {357, 84}, 8, 7, 20},
    {0xE0209, {367, 87}, 11, 6, 20},   {0xE020A, {392, 75}, 10, 20, 20},
    {0xE020B, {505, 66}, 12, 10, 20},  {0xE020C, {534, 62}, 10, 10, 20},
    {0xE020D, {445, 88}, 15, 12, 20},  {0xE020E, {575, 59}, 20, 10, 20},
    {0xE020F, {549, 2}, 33, 50}};

constexpr t::WalkPoint kWalkPoints[] = {
    {0x20303, {340, 182}, 135}, {0x20312, {340, 182}, 180}, {0x20309, {383, 196}, 180},
    {0x10521, {450, 202}, 180}, {kGroup, {484, 194}, 225},  {0x20302, {484, 194}, 225},
    {0x20308, {484, 194}, 225}, {0xE0201, {450, 210}, 180}, {0xE0202, {387, 195}, 225},
    {0xE0203, {470, 195}, 180}, {0xE0204, {383, 196}, 180}, {0xE0205, {433, 202}, 180},
    {0xE0206, {475, 182}, 225}, {0xE0207, {383, 196}, 180}, {0xE0208, {383, 196}, 180},
    {0xE0209, {383, 196}, 180}, {0xE020A, {383, 196}, 180}, {0xE020B, {475, 182}, 225},
    {0xE020C, {475, 182}, 225}, {0xE020D, {470, 195}, 180}, {0xE020E, {475, 182}, 225},
    {0xE020F, {475, 182}, 225}};

constexpr uint32_t kTappable[] = {kGroup,  0x20303, 0x20312, 0x10521, 0xE0201, 0xE0202,
                                  0xE0203, 0xE0205, 0xE0206, 0xE0207, 0xE0208, 0xE0209,
                                  0xE020A, 0xE020B, 0xE020C, 0xE020D, 0xE020E, 0xE020F};
constexpr uint32_t kNotTappable[] = {0xE0204, 0x20301, 0x20304, 0x20309, 0x10522, 0x2030E};

// Every object the room makes besides the walk maps, written down apart
// from its tables.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20301u, 0x20312u}, std::pair{0x10521u, 0x10523u},
                             std::pair{0xD0021u, 0xD0028u}, std::pair{0xE0201u, 0xE020Fu}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {kGroup, 0x1000A3u, 0x1000E2u, 0x20718u, 0x2093Au}) ids.push_back(id);
  return ids;
}

TEST_F(Room10003Test, EnterBuildsTheSceneAndLeaveReleasesIt) {
  Enter();
  for (uint32_t id = 0x30002; id <= 0x3000F; ++id)
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  ASSERT_NE(m_state.FindItem(0xA0021), nullptr);
  EXPECT_EQ(m_state.FindItem(0xA0021)->iconEntryId, 0x40021u);
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 49u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  t::ExpectMadeFrom(Scene(), kMade);
  // Each sound from its own entry.
  const t::Made soundEntries[] = {{0xD0021, 0x800021}, {0xD0022, 0x800022}, {0xD0023, 0x800023},
                                  {0xD0024, 0x800024}, {0xD0025, 0x800025}, {0xD0026, 0x800026},
                                  {0xD0027, 0x800027}, {0xD0028, 0x800028}};
  t::ExpectSoundsFrom(Scene(), soundEntries);
  // The ambient loop without end, the others once; no music without a
  // came-from flag.
  const t::Loops loops[] = {{0xD0021, 0}, {0xD0022, 1}, {0xD0023, 1}, {0xD0024, 1},
                            {0xD0025, 1}, {0xD0026, 1}, {0xD0027, 1}, {0xD0028, 1}};
  t::ExpectLoopCounts(Scene(), loops);
  t::ExpectPositions(Scene(), kAt);
  t::ExpectLayers(Scene(), kLayers);
  t::ExpectHotspots(Scene(), kHotspots);
  t::ExpectWalkPoints(Scene(), kWalkPoints);
  t::ExpectTappable(Scene(), kTappable, kNotTappable);
  for (uint32_t id : {0x20303u, 0x20306u, 0x20309u, 0x2030Eu, 0x20311u, 0x10522u}) {
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  }
  for (uint32_t id :
       {0x20312u, 0x20301u, 0x20302u, 0x20304u, 0x20305u, 0x20307u, 0x20308u, 0x2030Au, 0x2030Bu,
        0x2030Cu, 0x2030Du, 0x2030Fu, 0x20310u, 0x10521u, 0x10523u, 0x20718u, 0x2093Au}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  // Children of the group, and its clips in front of the priority planes.
  auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(kGroup));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetListenClip(), 0u);
  EXPECT_EQ(group->GetChildren().size(), 2u);
  for (uint32_t id : {0x20302u, 0x20308u})
    EXPECT_NE(group->FindChild(id), nullptr) << std::hex << id;
  for (const auto& [id, planes] :
       {std::pair{0x20301u, 0x03000000u}, std::pair{0x20305u, 0x03000000u},
        std::pair{0x20307u, 0x03000000u}, std::pair{0x2030Au, 0x03000000u},
        std::pair{0x2030Bu, 0x03000000u}, std::pair{0x2030Cu, 0x02000000u},
        std::pair{0x2030Du, 0x02000000u}, std::pair{0x10523u, 0x02000000u}}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  EXPECT_TRUE(Sprite(0x20309)->m_bPriorityOn);
  EXPECT_EQ(Sprite(0x10523)->m_nOpacity, 70);
  // The closed door on its last frame, the ambient clips playing.
  EXPECT_EQ(Object(kDoorClosed).frame, 10);
  for (uint32_t id : {0x20309u, 0x2030Eu}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x2030E)->m_nRepeat, 1u) << "the ambient cycle's first clip, once";
  Frames(2);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0021"}) << "the ambient loop";
  EXPECT_NE(Scene().FindRoomObject(0x60002), nullptr);
  EXPECT_EQ(Scene().FindRoomObject(0x6002C), nullptr);
  EXPECT_NE(Scene().FindRoomObject(0x6002F), nullptr);
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x60002));
  const t::Made maps[] = {{0x60002, 0x8000002}, {0x6002F, 0x800002F}};
  t::ExpectWalkMapsFrom(Scene(), maps);
  const CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  for (const auto& [band, top, bottom] : {std::tuple{1, 117, 239}, std::tuple{2, 101, 169},
                                          std::tuple{3, 175, 200}, std::tuple{4, 0, 239}}) {
    EXPECT_EQ(map->GetBand(band).top, top) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bottom) << band;
  }
  Scene().GetRoomManager()->ChangeRoom(kLeftRoom, 1);
  // The next room makes the shared speaking characters again.
  const std::set<uint32_t> shared = {0x1000A3, 0x1000E2, 0x20718, 0x2093A};
  for (uint32_t id : census) {
    if (shared.count(id) == 0) {
      EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
    }
  }
}

// The hero's place and facing by the room he comes from (the later of two
// flags wins), the view centred on him but never beyond the background,
// and the music: started only on a load (the own flag still set) or from
// room 0x10005.
TEST_F(Room10003Test, StartPlacesTheHeroByTheRoomHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    int cameraX;
    bool music;
  };
  const Case cases[] = {
      {"through the door", {{kCameFrom10002, 1}}, {340, 194}, 315, 180, false},
      {"from the left room: the view stops at the edge",
       {{kCameFrom10004, 1}},
       {22, 153},
       315,
       0,
       false},
      {"from the group's room", {{kCameFrom10005, 1}}, {490, 192}, 90, 320, true},
      {"two at once: the later wins",
       {{kCameFrom10002, 1}, {kCameFrom10004, 1}},
       {22, 153},
       315,
       0,
       false},
      {"no flag: where Enter put him", {}, {340, 194}, 0, 180, false},
      {"the own flag still set, as after a load", {{kCameFrom10003, 1}}, {340, 194}, 0, 180, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRoomScenario(
        {.name = c.name,
         .room = kRoom,
         .vars = c.vars,
         .inputs = {Wait(20)},
         .expectVars = {
             {kCameFrom10002, 0}, {kCameFrom10004, 0}, {kCameFrom10005, 0}, {kCameFrom10003, 1}}});
    // The hero stands on the even point of the walk map at or before the
    // one he was put on.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.pos));
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Scene().GetCamera().x, c.cameraX);
    EXPECT_EQ(Journal("track"),
              c.music ? Lines{"track 0xc0001 fade 1 loop 24018-151980"} : Lines{});
    EXPECT_TRUE(Scene().IsInputEnabled());
  }
}

// A hero hidden by the room he comes from is seen again here.
TEST_F(Room10003Test, AHiddenHeroIsShownOnArrival) {
  StartGame();
  SetVar(kCameFrom10002, 1);
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room10003Test, ComingBackFromTheGroupsRoomGivesInputBack) {
  StartGame();
  SetVar(kCameFrom10005, 1);
  Scene().EnableInput(0, 1);
  Scene().ShowCursor(0, 1);
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room10003Test, ALoadKeepsTheSavedPlaceAndRestartsTheMusic) {
  Enter({{kCameFrom10002, 1}});
  Frames(2);
  EXPECT_TRUE(Journal("track").empty());
  LoadSavedGame(kRoom, {450, 200}, 90);
  Frames(5);
  EXPECT_EQ(Hero().pos, (Point{450, 200}));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 1 loop 24018-151980"});
}

// The door, the group's state and the picture, each from its variables.
TEST_F(Room10003Test, StartRebuildsTheRoomFromItsVariables) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
  };
  const Case cases[] = {
      {"nothing yet",
       {},
       {kDoorClosed},
       {kDoorOpen, 0x20301, 0x20302, 0x20304, 0x20305, 0x20307, 0x20308, 0x10521}},
      {"door open", {{kDoor10002Open, 1}}, {kDoorOpen}, {kDoorClosed}},
      {"first state",
       {{kFirstState, 1}},
       {0x20305, 0x20308},
       {0x20307, 0x20301, 0x20302, 0x20304, 0x10522}},
      {"second state",
       {{kRoom10003SecondState, 1}},
       {0x20301, 0x20302},
       {0x20305, 0x20307, 0x20308, 0x20304, 0x10522}},
      {"both states: the first wins",
       {{kFirstState, 1}, {kRoom10003SecondState, 1}},
       {0x20305, 0x20308},
       {0x20301, 0x20302}},
      {"picture in place", {{kPictureInPlace, 1}}, {0x10521, 0x20306}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    for (uint32_t id : c.shown) EXPECT_TRUE(Shown(id)) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  Enter({{kDoor10002Open, 1}});
  EXPECT_EQ(Object(kDoorOpen).frame, 1);
  Enter({{kPictureInPlace, 1}});
  EXPECT_EQ(Clip(0x20306)->GetPlayState(), PLAY_PLAYING);
  Enter({{kRoom10003SecondState, 1}});
  const t::WalkPoint second[] = {{kGroup, {498, 195}, 270}};
  t::ExpectWalkPoints(Scene(), second);
}

TEST_F(Room10003Test, TheScriptedArrivalPlaysTheCutsceneAndReturnsToTheDoorRoom) {
  shadows = true;
  StartGame();
  SetVar(kOpeningArrival, 1);
  ChangeRoom(kRoom);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  EXPECT_EQ(Object(kDoorClosed).layer, 33000) << "in front of the hero";
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x6002C));
  EXPECT_EQ(Scene().FindRoomObject(0x60002), nullptr);
  for (const auto& [band, top, bottom] : {std::tuple{1, 0, 181}, std::tuple{2, 103, 168}}) {
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).top, top) << band;
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).bottom, bottom) << band;
  }
  t::ExpectTappable(Scene(), std::vector<uint32_t>{kArrivalSpot},
                    std::vector<uint32_t>{kGroup, kDoorClosed, kSpot, 0xE020F});
  const t::WalkPoint spot[] = {{kArrivalSpot, {376, 152}, 270}};
  t::ExpectWalkPoints(Scene(), spot);
  EXPECT_EQ(Hero().pos, (Point{344, 152}));
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 270);
  // A tap on the left exit plays no part: the first event starts the scene.
  Tap(kLeftExit.x, kLeftExit.y);
  EXPECT_EQ(Var(kOpeningArrival), 0);
  Point atCutscene{};
  int facingAtCutscene = 0;
  Point last{};
  // After the cutscene, with the screen shown again, he walks back with
  // input off.
  bool cutsceneSeen = false;
  int framesAfter = 0;
  bool frozen = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (InCutscene() && atCutscene == Point{}) {
          atCutscene = Hero().pos;
          facingAtCutscene = Hero().facing;
        }
        cutsceneSeen = cutsceneSeen || InCutscene();
        if (CurrentRoom() == kRoom) frozen = ScreenFrozen();
        if (CurrentRoom() == kRoom && cutsceneSeen && !InCutscene() && !frozen) {
          ++framesAfter;
          EXPECT_FALSE(Scene().IsInputEnabled());
        }
        if (CurrentRoom() == kRoom) last = Hero().pos;
        return CurrentRoom() == kDoorRoom;
      },
      600));
  EXPECT_GT(framesAfter, 10);
  EXPECT_FALSE(frozen) << "the screen shown again before he leaves";
  EXPECT_EQ(last, (Point{344, 152})) << "back where he stood before he leaves";
  EXPECT_EQ(atCutscene, Point(376, 152)) << "at the spot's walk point";
  EXPECT_EQ(facingAtCutscene, 270) << "the gesture toward the spot";
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400002"});
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 0 loop 24018-151980 from loop"});
  EXPECT_EQ(Var(kOpeningArrival), 0);
  EXPECT_EQ(Var(0x3000D), 0) << "read and cleared by the door room";
  // The door room puts the hero where the opening ends and hands over.
  Frames(20);
  EXPECT_EQ(Hero().facing, 315);
  EXPECT_TRUE(Scene().IsInputEnabled());
  // A later entry is a normal one: the arrival's spot, tappable during the
  // arrival, is no longer (what can be tapped outlives the room).
  ChangeRoom(kRoom);
  EXPECT_EQ(Object(kDoorClosed).layer, 10);
  EXPECT_TRUE(Scene().IsInputEnabled());
  t::ExpectTappable(Scene(), kTappable, kNotTappable);
}

// The arrival's walk map comes from its own entry.
TEST_F(Room10003Test, TheArrivalsWalkMapIsItsOwn) {
  StartGame();
  SetVar(kOpeningArrival, 1);
  ChangeRoom(kRoom);
  t::ExpectWalkMapFrom(Scene(), {0x6002C, 0x800002C});
}

// In the scripted-arrival mode the room answers nothing but its scene: even
// a tap or double tap that gets through reaches no exit and no door, the
// scene starts on it and ends in room 0x10002.
TEST_F(Room10003Test, TheArrivalModeAnswersNoTapExitOrDoor) {
  const Input inputs[] = {{Input::kDoubleTap, kLeftExit.x, kLeftExit.y},
                          {Input::kTap, kLeftExit.x, kLeftExit.y},
                          {Input::kDoubleTap, kDoorExit.x, kDoorExit.y},
                          {Input::kTap, 420, 200}};
  for (const Input& input : inputs) {
    SCOPED_TRACE(std::to_string(input.kind) + " at " + std::to_string(input.x));
    RunRoomScenario(
        {.name = "arrival", .room = kRoom, .vars = {{kOpeningArrival, 1}, {kDoor10002Open, 1}}});
    Scene().EnableInput(1, 1);
    journal.clear();
    Apply(input);
    EXPECT_EQ(Var(kOpeningArrival), 0) << "the scene starts on this event";
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() != kRoom; }, 600));
    EXPECT_EQ(CurrentRoom(), kDoorRoom);
    EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400002"});
    EXPECT_EQ(Var(kDoor10002Open), 1);
  }
}

// The disc and the rod used with the niche, either way round, turn the hero
// to it; the answer itself comes from the texts.
TEST_F(Room10003Test, TheDiscOrTheRodOnTheNicheTurnsTheHero) {
  struct Case {
    const char* name;
    uint32_t a;
    uint32_t b;
    int facing;
  };
  const Case cases[] = {
      {"the disc, niche first", kSpot, 0xA0042, 180},
      {"the rod, niche first", kSpot, 0xA0003, 180},
      {"the disc on the niche", 0xA0042, kSpot, 180},
      {"the rod on the niche", 0xA0003, kSpot, 180},
      {"another item, niche first", kSpot, 0xA0021, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    // Room 0x10004 gives the disc; its icon plays no part here.
    m_state.DefineItem(0xA0042, 0x40021);
    for (uint32_t item : {0xA0042u, 0xA0003u, 0xA0021u}) Scene().AddItem(item);
    // Without the answers' texts, whose hooks turn him as well.
    for (uint32_t text : {3091u, 3101u}) Database().SetTextEnabled(text, 0);
    Frame();
    ASSERT_EQ(Hero().facing, 0);
    Frame(EVT_ITEM_USE, static_cast<int32_t>(c.a), static_cast<int32_t>(c.b), 0, 0);
    Frames(40);
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
  }
}

// An item over an exit never leaves when it is used there on another item
// (the use reaches the room once the hero has turned, the pen still on the
// exit) or dropped on nothing (a cancelled drop); dropped on something the
// player cannot act on, it is a tap on the ground there, and a tap goes
// through.
TEST_F(Room10003Test, TheExitsTakeTheHeroAway) {
  struct Case {
    const char* name;
    int32_t door;
    std::vector<Input> inputs;
    uint32_t room;
  };
  const Case cases[] = {
      {"tap on the left edge", 0, {{Input::kTap, kLeftExit.x, kLeftExit.y}}, kLeftRoom},
      {"double tap on the left edge",
       0,
       {{Input::kDoubleTap, kLeftExit.x, kLeftExit.y}},
       kLeftRoom},
      {"tap on the shut door", 0, {{Input::kTap, kDoorExit.x, kDoorExit.y}}, kRoom},
      {"tap on the open door", 1, {{Input::kTap, kDoorExit.x, kDoorExit.y}}, kDoorRoom},
      {"double tap on the open door",
       1,
       {{Input::kDoubleTap, kDoorExit.x, kDoorExit.y}},
       kDoorRoom},
      {"below the left edge", 0, {{Input::kTap, 20, 150}}, kRoom},
      {"right of the open door", 1, {{Input::kTap, 330, 130}}, kRoom},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.inputs;
    inputs.push_back(Wait(250));
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kDoor10002Open, c.door}, {kCameFrom10002, 1}},
                     .items = {0xA0021, 0xA0005},
                     .inputs = inputs},
                    c.room);
  }
  const struct {
    const char* name;
    Point at;
    int32_t door;
    uint32_t target;
  } exits[] = {{"the left edge", kLeftExit, 0, kLeftRoom},
               {"the open door", kDoorExit, 1, kDoorRoom},
               {"the shut door", kDoorExit, 0, kRoom}};
  for (const auto& exit : exits) {
    CheckItemsOverExit({.name = exit.name,
                        .room = kRoom,
                        .at = exit.at,
                        .tapTarget = exit.target,
                        .item = 0xA0021,
                        .other = 0xA0005,
                        .vars = {{kDoor10002Open, exit.door}, {kCameFrom10002, 1}},
                        .walkFrames = 250});
  }
  // A double tap leaves at once; a tap walks to the walk point first.
  Enter({{kCameFrom10002, 1}});
  DoubleTap(kLeftExit.x, kLeftExit.y);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kLeftRoom);
  Enter({{kCameFrom10002, 1}});
  Tap(kLeftExit.x, kLeftExit.y);
  Point last{};
  ASSERT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() == kRoom) last = Hero().pos;
        return CurrentRoom() == kLeftRoom;
      },
      300));
  EXPECT_EQ(last, OnWalkGrid({22, 153}));
  // Another tap during the walk drops the exit.
  Enter({{kCameFrom10002, 1}});
  Tap(kLeftExit.x, kLeftExit.y);
  Frames(2);
  Tap(340, 200);
  Frames(250);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

// The event that leaves the room goes no further than the room.
TEST_F(Room10003Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the left edge",
       {{kCameFrom10002, 1}},
       {Input::kDoubleTap, kLeftExit.x, kLeftExit.y},
       kLeftRoom},
      {"the open door",
       {{kCameFrom10002, 1}, {kDoor10002Open, 1}},
       {Input::kDoubleTap, kDoorExit.x, kDoorExit.y},
       kDoorRoom},
      {"with the group's first state",
       {{kFirstState, 1}, {room10003::kDepartFirst, 1}},
       Wait(1),
       kGroupRoom},
      {"with its second state",
       {{kRoom10003SecondState, 1}, {room10003::kDepartSecond, 1}},
       Wait(1),
       kGroupRoom},
      {"the scripted arrival", {{kOpeningArrival, 1}}, Wait(1), kDoorRoom},
  };
  CheckEventsThatLeave(kRoom, events);
}

using Room10003ExitTest = ExitEdgesTest;

// The left exit's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room10003ExitTest, TheLeftExitsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {.name = "room 0x10004",
                         .left = 0,
                         .top = 60,
                         .right = 35,
                         .bottom = 145,
                         .walkPoint = {22, 153},
                         .target = kLeftRoom,
                         .vars = {{kCameFrom10004, 1}},
                         .heroAt = Point{200, 200}});
}

// The open door's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room10003ExitTest, TheDoorsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {.name = "room 0x10002",
                         .left = 300,
                         .top = 90,
                         .right = 326,
                         .bottom = 173,
                         .walkPoint = {340, 194},
                         .target = kDoorRoom,
                         .vars = {{kCameFrom10002, 1}, {kDoor10002Open, 1}},
                         .heroAt = Point{420, 200},
                         // The open door's clip takes a tap on the top row.
                         .topReached = false});
}

TEST_F(Room10003Test, TheExitCursorShowsOverTheLeftEdgeAndTheOpenDoor) {
  struct Case {
    Point at;
    int32_t door;
    bool arrow;
  };
  const Case cases[] = {{kLeftExit, 0, true},   {{35, 100}, 0, false},  {{20, 145}, 0, false},
                        {kDoorExit, 1, true},   {kDoorExit, 0, false},  {{300, 90}, 1, true},
                        {{326, 130}, 1, false}, {{310, 173}, 1, false}, {{300, 89}, 1, false},
                        {{299, 130}, 1, false}, {{0, 60}, 0, true},     {{0, 59}, 0, false}};
  for (const Case& c : cases) {
    Enter({{kDoor10002Open, c.door}});
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape() == 10, c.arrow) << c.at.x << "," << c.at.y << " door " << c.door;
  }
  Enter();
  Frame(EVT_ITEM_HOVER, 0xA0021, 0, kLeftExit.x, kLeftExit.y);
  EXPECT_NE(CursorShape(), 10) << "not for an item";
}

TEST_F(Room10003Test, TheDoorOpensAndCloses) {
  Enter();
  const int last = Clip(kDoorClosed)->LastFrame();
  const int first = Clip(kDoorClosed)->FirstFrame();
  ASSERT_GT(last - first, 3);
  std::vector<int> frames;
  auto record = [&](uint32_t clip) {
    if (!Shown(clip)) return;
    const int frame = Object(clip).frame;
    if (frames.empty() || frames.back() != frame) frames.push_back(frame);
  };
  Verb(EVT_USE, kDoorClosed);
  ASSERT_TRUE(RunUntil(
      [&] {
        record(kDoorClosed);
        return Shown(kDoorOpen);
      },
      300));
  // The closed door stands on its last frame and plays backward to its
  // first: every frame between, each one lower than the one before.
  std::vector<int> backward;
  for (int frame = last; frame >= first; --frame) backward.push_back(frame);
  EXPECT_EQ(frames, backward) << "the closed door plays backward to open";
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, (Point{330, 172})) << "he steps up to the door";
  EXPECT_EQ(Object(kDoorOpen).frame, 1) << "the open door shows its first frame";
  EXPECT_FALSE(Shown(kDoorClosed));
  EXPECT_EQ(Var(kDoor10002Open), 1);
  EXPECT_EQ(Object(kDoorClosed).frame, 6);
  EXPECT_EQ(Journal("sound 0xd0024").size(), 1u);
  Verb(EVT_USE, kDoorClosed);
  Frames(60);
  EXPECT_TRUE(Shown(kDoorOpen)) << "already open: only the gesture";
  frames.clear();
  Verb(EVT_USE, kDoorOpen);
  ASSERT_TRUE(RunUntil(
      [&] {
        record(kDoorOpen);
        return Shown(kDoorClosed);
      },
      300));
  // The open door plays forward to close.
  std::vector<int> forward;
  for (int frame = first; frame <= last; ++frame) forward.push_back(frame);
  EXPECT_EQ(frames, forward);
  EXPECT_EQ(Var(kDoor10002Open), 0);
  EXPECT_EQ(Object(kDoorOpen).frame, 1);
  EXPECT_EQ(Journal("sound 0xd0025").size(), 1u);
  Verb(EVT_USE, kDoorOpen);
  Frames(60);
  EXPECT_EQ(Var(kDoor10002Open), 0);
  EXPECT_EQ(Journal("sound 0xd0024").size(), 1u) << "already shut: only the gesture";
}

TEST_F(Room10003Test, TheAmbientClipsTakeTurns) {
  Enter();
  std::vector<uint32_t> seen;
  RunUntil(
      [&] {
        for (uint32_t id : {0x2030Eu, 0x2030Fu, 0x20310u}) {
          if (Shown(id) && (seen.empty() || seen.back() != id)) seen.push_back(id);
        }
        return seen.size() >= 5;
      },
      400);
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x2030E, 0x2030F, 0x20310, 0x2030E, 0x2030F}));
  // Each once at 8 frames a second as its turn comes.
  for (uint32_t id : {0x2030Eu, 0x2030Fu, 0x20310u}) {
    EXPECT_EQ(Clip(id)->GetFps(), 8) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  }
}

// After text 3081 the hero leaves with the group, whichever state it
// stands in; the second half plays at the next event and ends in room
// 0x10005.
TEST_F(Room10003Test, AfterText3081TheHeroLeavesWithTheGroup) {
  struct Case {
    const char* name;
    VarValues vars;
    uint32_t bow;
    uint32_t departure;
    Point heroBefore;
    VarValues after;
    // The group's clips, gone while the departure plays, and its sounds.
    std::vector<uint32_t> gone;
    Lines sounds;
    // The facing the hero bows with, toward the character that bows.
    int facing;
  };
  const Case cases[] = {
      {"first state",
       {{kFirstState, 1}},
       0x20308,
       0x2030B,
       {524, 196},
       {{kFirstState, 0}, {0x30007, 1}, {0x3000E, 0}},
       {0x20308, 0x20305},
       {"sound 0xd0027", "sound 0xd0028"},
       225},
      {"second state",
       {{kRoom10003SecondState, 1}},
       0x20302,
       0x2030A,
       {340, 194},
       {{kRoom10003SecondState, 0}, {0x30007, 0}, {0x3000F, 0}},
       {0x20302, 0x20301},
       {},
       270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    // The character bows: its clip once backward at 3 frames a second,
    // with its sound.
    bool bowed = false;
    int fps = 0;
    int direction = 0;
    uint32_t repeat = 0;
    bool departureSeen = false;
    bool groupSeen = false;
    // The departure's frames in turn: one pass.
    std::vector<int> frames;
    Point last{};
    WatchGestures();
    everyFrame = [&] {
      if (CurrentRoom() != kRoom) return;
      if (const CActor* hero = Scene().GetHero()) watched.Look(*hero);
      if (!bowed && Clip(c.bow)->GetPlayState() == PLAY_PLAYING) {
        bowed = true;
        fps = Clip(c.bow)->GetFps();
        direction = Clip(c.bow)->m_nDirection;
        repeat = Clip(c.bow)->m_nRepeat;
      }
      departureSeen = departureSeen || (Shown(c.departure) && !Hero().visible);
      if (Shown(c.departure)) {
        for (uint32_t id : c.gone) groupSeen = groupSeen || Shown(id);
        if (frames.empty() || frames.back() != Object(c.departure).frame) {
          frames.push_back(Object(c.departure).frame);
        }
      }
      if (Hero().visible) last = Hero().pos;
      EXPECT_FALSE(Scene().IsInputEnabled() && (Var(0x3000E) == 1 || Var(0x3000F) == 1));
    };
    SayHooked(3081, 0);
    ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kGroupRoom; }, 600));
    everyFrame = nullptr;
    EXPECT_TRUE(bowed);
    EXPECT_EQ(fps, 3);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(repeat, 1u);
    EXPECT_EQ(Journal("sound 0xd0022").size(), 1u);
    EXPECT_TRUE(departureSeen);
    EXPECT_FALSE(groupSeen) << "the group leaves inside the departure";
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << "one pass";
    EXPECT_GT(frames.size(), 2u);
    for (const std::string sound : {"sound 0xd0027", "sound 0xd0028"}) {
      EXPECT_EQ(Journal(sound).size(), static_cast<size_t>(std::ranges::count(c.sounds, sound)))
          << sound;
    }
    EXPECT_EQ(watched.facings, (std::vector<std::pair<int, int>>{{ACTOR_DO_GESTURE_4, c.facing}}));
    EXPECT_EQ(last, c.heroBefore);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
  Enter();
  SayHooked(3081, 0);
  Frames(60);
  EXPECT_EQ(CurrentRoom(), kRoom) << "no group there: nothing happens";
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// A departure still due when the room starts (a game saved between text
// 3081 and the departure, loaded) takes input away itself while the hero
// leaves inside the departure's clip.
TEST_F(Room10003Test, ADepartureDueAtStartTakesInputAwayWhileTheHeroLeaves) {
  struct Case {
    const char* name;
    VarValues vars;
    uint32_t departure;
  };
  const Case cases[] = {
      {"first state", {{kFirstState, 1}, {room10003::kDepartFirst, 1}}, 0x2030B},
      {"second state", {{kRoom10003SecondState, 1}, {room10003::kDepartSecond, 1}}, 0x2030A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, c.vars);
    bool departureSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (CurrentRoom() == kRoom && Shown(c.departure)) {
            departureSeen = true;
            EXPECT_FALSE(Scene().IsInputEnabled());
          }
          return CurrentRoom() == kGroupRoom;
        },
        600));
    EXPECT_TRUE(departureSeen);
  }
}

TEST_F(Room10003Test, Text3103PlaysTheSceneAndPutsTheGroupInItsFirstState) {
  for (bool withShadows : {true, false}) {
    SCOPED_TRACE(withShadows);
    shadows = withShadows;
    Enter();
    Scene().AddItem(0xA0005);
    Scene().AddItem(0xA0003);
    // Said by the hero, whom the conversation holds. Before the line the
    // scene plays once and leaves the group's picture; after it the group
    // takes its first state.
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    int hooksDone = 0;
    bool detached = false;
    bool shadowSeen = false;
    bool heroHidden = false;
    bool heroAway = false;
    bool sceneShown = false;
    // The double's shadow beside it after the line.
    bool shadowAfter = false;
    std::map<uint32_t, bool> shownBetween;
    uint32_t doubleRepeat = 0;
    int doubleFps = 0;
    int sceneDirection = 0;
    bool scenePlaysBetween = true;
    // The frames of the first hook before the double shows: a second's
    // pause first.
    int framesBeforeDouble = 0;
    everyFrame = [&] {
      const bool now = room->IsHookThreadDetached();
      if (detached && !now && ++hooksDone == 1) {
        for (uint32_t id : {0x10522u, 0x20304u, 0x2030Cu}) shownBetween[id] = Shown(id);
        shownBetween[0] = Hero().visible;
        doubleRepeat = Clip(0x2030C)->m_nRepeat;
        doubleFps = Clip(0x2030C)->GetFps();
        sceneDirection = Clip(0x20304)->m_nDirection;
        scenePlaysBetween = Clip(0x20304)->GetPlayState() == PLAY_PLAYING;
      }
      detached = now;
      if (hooksDone == 0 && now && !Shown(0x2030C) && !heroHidden) ++framesBeforeDouble;
      if (hooksDone == 0) {
        shadowSeen = shadowSeen || Shown(0x10523);
        heroHidden = heroHidden || !Hero().visible;
      } else if (Shown(0x2030C)) {
        // While the double plays, the hero is out of sight and the scene's
        // clip plays beside it in place of the group's picture.
        heroAway = heroAway || !Hero().visible;
        sceneShown = sceneShown || (Shown(0x20304) && !Shown(0x10522));
        shadowAfter = shadowAfter || Shown(0x10523);
      }
    };
    SayHooked(3103, 0);
    everyFrame = nullptr;
    ASSERT_EQ(hooksDone, 2);
    EXPECT_TRUE(heroHidden);
    EXPECT_EQ(shadowSeen, withShadows);
    EXPECT_TRUE(shownBetween[0]) << "the hero back before the line";
    EXPECT_TRUE(shownBetween[0x10522]);
    EXPECT_FALSE(shownBetween[0x20304]);
    EXPECT_FALSE(shownBetween[0x2030C]);
    EXPECT_FALSE(scenePlaysBetween) << "the scene's clip stopped with the double";
    EXPECT_NEAR(framesBeforeDouble, 25, 1);
    // The double played once, the scene's clip backward beside it.
    EXPECT_EQ(doubleRepeat, 1u);
    EXPECT_EQ(doubleFps, 10);
    EXPECT_EQ(sceneDirection, 1);
    EXPECT_TRUE(heroAway);
    EXPECT_TRUE(sceneShown);
    EXPECT_EQ(shadowAfter, withShadows);
    Frame();
    EXPECT_EQ(Var(kPictureInPlace), 1);
    EXPECT_EQ(Var(kFirstState), 1);
    EXPECT_TRUE(Hero().visible);
    for (uint32_t id : {0x20305u, 0x20308u, 0x10521u}) EXPECT_TRUE(Shown(id)) << std::hex << id;
    for (uint32_t id : {0x20307u, 0x2030Cu, 0x10523u, 0x10522u, 0x20304u}) {
      EXPECT_FALSE(Shown(id)) << std::hex << id;
    }
    EXPECT_EQ(Journal("text-"), Lines{"text- 3012"});
    EXPECT_EQ(Journal("item-"), Lines{"item- 0xa0003"});
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0005}) << "the other item kept";
    EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x6002F));
    for (const auto& [band, top, bottom] :
         {std::tuple{1, 117, 239}, std::tuple{2, 101, 169}, std::tuple{4, 0, 239}}) {
      EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).top, top) << band;
      EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).bottom, bottom) << band;
    }
    EXPECT_NE(Scene().GetWalkMap()->GetBand(3).top, 175) << "not set";
    // The double four times at 10 frames a second, the scene's clip
    // fourteen passes backward, then the clip that ends it, backward once.
    EXPECT_EQ(Clip(0x2030C)->m_nRepeat, 4u);
    EXPECT_EQ(Clip(0x2030C)->GetFps(), 10);
    EXPECT_EQ(Clip(0x20304)->m_nRepeat, 14u);
    EXPECT_EQ(Clip(0x20307)->m_nDirection, 1);
    EXPECT_EQ(Clip(0x20307)->m_nRepeat, 1u);
  }
}

TEST_F(Room10003Test, Text3094GivesTheItemForTheOtherAfterThe3091Scene) {
  shadows = true;
  Enter();
  // Room 0x10004 gives the item; its icon plays no part here.
  m_state.DefineItem(0xA0042, 0x40021);
  Scene().AddItem(0xA0042);
  // Said by the hero, whom the conversation holds; the scene plays on
  // through the lines that follow.
  SayHooked(3091, 0);
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Shown(0x2030C));
  EXPECT_TRUE(Shown(0x20304));
  EXPECT_TRUE(Shown(0x10523));
  // The scene stands in for the group's picture and both its states.
  for (uint32_t id : {0x20305u, 0x10522u, 0x20307u, 0x20308u, 0x20301u, 0x20302u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x2030C)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x2030C)->m_nRepeat, 28u);
  EXPECT_EQ(Clip(0x2030C)->GetFps(), 10);
  EXPECT_EQ(Clip(0x20304)->m_nDirection, 1);
  // The hook after the line waits three seconds before it ends the scene.
  CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
  int held = 0;
  everyFrame = [&] {
    if (room->IsHookThreadDetached() && Var(0x30004) == 0) ++held;
  };
  SayHooked(3094, 0);
  everyFrame = nullptr;
  EXPECT_NEAR(held, 75, 1);
  EXPECT_EQ(Var(0x30004), 1);
  EXPECT_EQ(Journal("item+").back(), "item+ 0xa0021");
  EXPECT_EQ(Journal("item-"), Lines{"item- 0xa0042"});
  EXPECT_EQ(Journal("sound 0xd0026").size(), 1u);
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Shown(0x2030C));
  EXPECT_FALSE(Shown(0x10523));
  EXPECT_NE(Clip(0x20304)->GetPlayState(), PLAY_PLAYING);
}

// The pauses around lines, in frames of 40 ms, and the gestures toward the
// spot.
TEST_F(Room10003Test, HooksPauseAroundTheirLines) {
  struct Case {
    bool before;
    uint32_t text;
    int ms;
    VarValues vars = {};
  };
  // Texts without a hook of their own take no time, a group standing in its
  // first state as the one after 3081 would have it bow.
  const VarValues group = {{kFirstState, 1}};
  const Case cases[] = {
      {true, 3093, 2500},  {true, 3095, 500},       {true, 3010, 500},      {false, 3095, 2000},
      {false, 3091, 2000}, {false, 3101, 1000},     {false, 3093, 5000},    {false, 3010, 0},
      {true, 3012, 0},     {false, 3096, 0},        {true, 3094, 0},        {false, 3102, 0},
      {true, 3011, 0},     {true, 3092, 0},         {false, 3092, 0},       {true, 3102, 0},
      {true, 3104, 0},     {false, 3104, 0},        {true, 3090, 0},        {false, 3090, 0},
      {true, 3100, 0},     {false, 3082, 0, group}, {false, 3080, 0, group}};
  for (const Case& c : cases) {
    Enter(c.vars);
    // The hook's own frame, then every frame of 40 ms the pause began.
    const int frames = HookFrames(c.before, c.text);
    EXPECT_EQ(frames, (c.ms + 39) / 40 + 1) << c.text << (c.before ? " before" : " after");
  }
  // The gesture before the line, said by the hero.
  for (uint32_t text : {3091u, 3101u}) {
    Enter({{kCameFrom10002, 1}});
    int facing = 0;
    everyFrame = [&] {
      if (Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4) facing = Hero().facing;
    };
    SayHooked(text, 0);
    everyFrame = nullptr;
    EXPECT_EQ(facing, 180) << text;
  }
}

}  // namespace
}  // namespace kit::room10003test
