// Room 0x10002 on the room kit: the new-game road from room 0x20006's action
// key through the arrival scene to room 0x10003, Start from each neighbour
// and after a load, the door and its exit, the left pair, the item taken,
// the receptacle's puzzle, and the line hooks.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "objects/Actor.h"
#include "rooms/SharedVars.h"
#include "rooms/area1_map/Room10002Page.h"
#include "rooms/opening/StartRoom.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit {
namespace room10002test {

using Lines = std::vector<std::string>;

using room10002::kCoverSpot;
using room10002::kDoorClosed;
using room10002::kDoorOpenClip;
using room10002::kReceptacle;
using room10002::kSlotSpot;

constexpr uint32_t kRoom = 0x10002;
constexpr uint32_t kDoorRoom = 0x10003;

class Room10002Test : public EventThatLeavesKit {
 protected:
  void Enter(const VarValues& vars = {}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // A point on the receptacle's hotspots, where an item is dropped on them.
  static Point At(uint32_t spot) { return spot == kSlotSpot ? Point{100, 87} : Point{100, 78}; }
  void LockHero(bool on) {
    if (on) {
      Scene().GetHero()->Lock();
    } else {
      Scene().GetHero()->Unlock();
    }
  }
  // A gesture the hero starts, and the facing he turned to for it.
  using Gesture = std::pair<int, int>;
  // From now on, every gesture the hero starts goes to `watched`.
  void WatchGestures() {
    watched = {};
    everyFrame = [this] {
      if (const CActor* hero = Scene().GetHero()) watched.Look(*hero);
    };
  }
  HeroGestures watched;
};

TEST_F(Room10002Test, ANewGameArrivesThroughTheSceneAndLeavesForTheDoorRoomWithInputOff) {
  shadows = true;
  savedGames = true;
  StartGame();
  Scene().DefineTrack(0xC0002, 0x2000002);
  SetVar(VarNewGameArrival, 1);
  Scene().GetRoomManager()->ChangeRoom(0x20006, 1);
  Frames(3);
  Key(1);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kRoom; }, 20));
  // The hero is hidden behind the arrival's clip and its shadow.
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Shown(0x20209));
  EXPECT_TRUE(Shown(0x10506));
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  // Each clip in turn, with the frames (of 40 ms) it stays shown, and the
  // frames the last two show in turn.
  std::vector<std::pair<uint32_t, int>> shown;
  std::vector<int> thirdFrames;
  std::vector<int> lastFrames;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (uint32_t id : {0x20208u, 0x20209u, 0x2020Au, 0x2020Bu}) {
          if (!Shown(id)) continue;
          if (shown.empty() || shown.back().first != id) shown.push_back({id, 0});
          ++shown.back().second;
        }
        for (auto [id, frames] :
             {std::pair{0x2020Au, &thirdFrames}, std::pair{0x2020Bu, &lastFrames}}) {
          if (Shown(id) && (frames->empty() || frames->back() != Object(id).frame)) {
            frames->push_back(Object(id).frame);
          }
        }
        return Hero().visible;
      },
      600));
  std::vector<int> all(static_cast<size_t>(Clip(0x2020A)->LastFrame()));
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(thirdFrames, all) << "the third clip once through";
  EXPECT_EQ(lastFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}))
      << "the last clip's six frames forward and back";
  std::vector<uint32_t> clips;
  for (const auto& [id, frames] : shown) clips.push_back(id);
  EXPECT_EQ(clips, (std::vector<uint32_t>{0x20209, 0x20208, 0x20209, 0x20208, 0x2020A, 0x2020B}));
  ASSERT_EQ(shown.size(), 6u);
  // Four holds of a second (25 frames) and the frames each hand-over
  // takes (the first also shown while the room starts); then the third
  // clip's frames at 3 a second, and the last clip's six forward and back.
  const int holds[] = {32, 31, 28, 28};
  for (size_t hold = 0; hold < 4; ++hold) EXPECT_NEAR(shown[hold].second, holds[hold], 1) << hold;
  EXPECT_NEAR(shown[4].second, 91, 1);
  EXPECT_NEAR(shown[5].second, 109, 1);
  EXPECT_EQ(Var(0xB0007), 0) << "taken by the first event";
  EXPECT_FALSE(Shown(0x10506));
  // He steps out where the last clip left him, in front of the scene: on
  // the even point of the walk map at or before (210, 203).
  EXPECT_EQ(Hero().pos, (Point{210, 202}));
  // He steps out to (137, 145) first, then on to (227, 117).
  const Point stops[] = {{137, 145}, {227, 117}};
  std::vector<Point> reached;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Point& stop : stops) {
          // A walk ends on the even point at or before its target.
          const bool there = Hero().pos == OnWalkGrid(stop);
          if (there && (reached.empty() || reached.back() != stop)) reached.push_back(stop);
        }
        return CurrentRoom() == kDoorRoom;
      },
      3000));
  EXPECT_EQ(reached, (std::vector<Point>{stops[0], stops[1]}));
  // The arrival's own lines, after whatever the hub's arrival said.
  const Lines lines = Journal("line 200");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"line 2003:0", "line 2004:0"}));
  EXPECT_EQ(Journal("text+"), Lines{"text+ 2004"});
  EXPECT_EQ(Journal("item+"), Lines{"item+ 0xa0006"});
  EXPECT_EQ(Var(0x20003), 1);
  EXPECT_EQ(Var(0x20007), 0);
  EXPECT_EQ(Var(0x20014), 0);
  EXPECT_EQ(Var(0x2000E), 1);
  EXPECT_FALSE(Scene().IsInputEnabled()) << "the opening cutscene of 0x10003 follows";
}

// A hero hidden by the room he comes from is seen again here.
TEST_F(Room10002Test, AHiddenHeroIsShownOnArrival) {
  StartGame();
  SetVar(0x30006, 1);
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room10002Test, WithShadowsOffTheArrivalShowsNoShadow) {
  Enter({{0xB0007, 1}});
  EXPECT_TRUE(Shown(0x20209));
  EXPECT_FALSE(Shown(0x10506));
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 45) << "turned for the scene";
}

// The hero's place and facing, input and music by the room the hero comes
// from; a load (only the room's own flag still set) keeps the saved place
// and starts the music.
TEST_F(Room10002Test, StartPlacesTheHeroByTheRoomHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    bool input;
    bool music;
    VarValues after;
  };
  const Case cases[] = {
      // The room leaves input as it was.
      {"through the door", {{0x30006, 1}}, {230, 125}, 45, false, false, {{0x30006, 0}}},
      {"after the opening cutscene",
       {{0x30006, 1}, {0x3000D, 1}},
       {165, 115},
       315,
       true,
       false,
       {{0x30006, 1}, {0x3000D, 0}}},
      {"from 0x10006", {{0x2A0001, 1}}, {268, 186}, 45, true, true, {{0x2A0001, 0}, {0x30003, 1}}},
      {"from 0x10006 and 0x10003 at once: the later wins",
       {{0x30006, 1}, {0x2A0001, 1}},
       {268, 186},
       45,
       true,
       true,
       {{0x30006, 0}, {0x2A0001, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Input off as room 0x10003 hands the hero over after its cutscene,
    // and as room 0x10006's scene leaves it.
    StartGame();
    Scene().EnableInput(0, 1);
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    Frames(30);
    // The hero stands on the even point of the walk map at or before the
    // one he was put on.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.pos));
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Scene().IsInputEnabled(), c.input);
    EXPECT_EQ(Journal("track 0xc0001"),
              c.music ? Lines{"track 0xc0001 fade 1 loop 24018-151980"} : Lines{});
    EXPECT_EQ(Var(0x2000D), 1);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

TEST_F(Room10002Test, ALoadInTheRoomRestartsTheMusicAndKeepsTheSavedPlace) {
  Enter();
  Frames(2);
  EXPECT_TRUE(Journal("track").empty()) << "a first entry plays what plays";
  LoadSavedGame(kRoom, {150, 150}, 90);
  Frames(30);
  EXPECT_EQ(Hero().pos, (Point{150, 150}));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 0 loop 24018-151980"});
}

TEST_F(Room10002Test, StartRebuildsTheRoomFromItsVariables) {
  Enter({{0x20001, 1},
         {0x20002, 1},
         {0x20003, 1},
         {0x20004, 1},
         {0x20005, 1},
         {0x2000F, 2},
         {0x20010, 1},
         {0x2000C, 1},
         {0x20013, 1}});
  for (uint32_t id : {0x2020Eu, 0x2020Fu}) EXPECT_TRUE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Object(0x10504).visibleFlag, 2) << "the variable's value is the picture's visibility";
  for (uint32_t id : {0x20207u, 0x20206u, 0x10501u, 0x10502u, 0x10503u, 0x20205u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  // Each open clip at the last frame of its own entry (the left pair's has
  // eight).
  EXPECT_EQ(Object(0x2020E).frame, 10);
  EXPECT_EQ(Object(0x2020F).frame, 8);
  EXPECT_TRUE(Scene().IsInteractive(kSlotSpot));
  EXPECT_TRUE(Scene().IsInteractive(kCoverSpot));
  EXPECT_EQ(Object(kSlotSpot).layer, 10);
  EXPECT_EQ(Object(kCoverSpot).layer, 11);
  const tables::Hotspot spots[] = {{kSlotSpot, {91, 85}, 22, 5, 10},
                                   {kCoverSpot, {91, 66}, 22, 24, 11}};
  tables::ExpectHotspots(Scene(), spots);
  const tables::WalkPoint walk[] = {{kSlotSpot, {120, 135}, 135}, {kCoverSpot, {120, 135}, 135}};
  tables::ExpectWalkPoints(Scene(), walk);
  EXPECT_FALSE(Scene().IsInteractive(0xE010B));

  Enter();
  for (uint32_t id : {0x20207u, 0x20206u, 0x10501u, 0x10502u, 0x10503u, 0x20205u}) {
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  }
  for (uint32_t id : {0x2020Eu, 0x2020Fu, 0x10504u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_EQ(Scene().FindObject(kSlotSpot), nullptr);
  EXPECT_EQ(Scene().FindObject(kCoverSpot), nullptr);
  EXPECT_TRUE(Scene().IsInteractive(0xE010B));
}

// The door and the left pair: each opens by use on its closed clip and
// closes by use on its open clip; using the one that is already so plays
// only the gesture.
TEST_F(Room10002Test, ThePairsOpenAndClose) {
  struct Case {
    const char* name;
    uint32_t closed, open, var, openSound, closeSound;
  };
  for (const Case& c : {Case{"door", kDoorClosed, kDoorOpenClip, kDoor10002Open, 0xD0005, 0xD0006},
                        Case{"left", 0x20206, 0x2020F, 0x20002, 0xD0003, 0xD0004}}) {
    SCOPED_TRACE(c.name);
    Enter();
    // Each clip plays its way: the closed one forward to open, the open one
    // backward to close.
    // One pass each: the frames never turn back.
    std::set<int> frames;
    int last = 0;
    bool turned = false;
    Verb(EVT_USE, c.closed);
    ASSERT_TRUE(RunUntil(
        [&] {
          if (Shown(c.closed)) {
            turned = turned || Object(c.closed).frame < last;
            last = Object(c.closed).frame;
            frames.insert(last);
          }
          return Shown(c.open);
        },
        300));
    EXPECT_GT(frames.size(), 3u);
    EXPECT_FALSE(turned);
    EXPECT_FALSE(Shown(c.closed));
    EXPECT_EQ(Var(c.var), 1);
    EXPECT_EQ(Object(c.closed).frame, 1);
    EXPECT_EQ(Object(c.open).frame, Clip(c.open)->LastFrame()) << "the open clip shows it open";
    Verb(EVT_USE, c.closed);
    Frames(60);
    EXPECT_TRUE(Shown(c.open)) << "already open: only the gesture";
    frames.clear();
    last = 1000;
    Verb(EVT_USE, c.open);
    ASSERT_TRUE(RunUntil(
        [&] {
          if (Shown(c.open)) {
            turned = turned || Object(c.open).frame > last;
            last = Object(c.open).frame;
            frames.insert(last);
          }
          return Shown(c.closed);
        },
        300));
    EXPECT_GT(frames.size(), 3u);
    EXPECT_FALSE(turned);
    EXPECT_FALSE(Shown(c.open));
    EXPECT_EQ(Var(c.var), 0);
    EXPECT_EQ(Object(c.open).frame, 6);
    EXPECT_EQ(Journal("sound 0xd000" + std::to_string(c.openSound & 0xF)).size(), 1u);
    EXPECT_EQ(Journal("sound 0xd000" + std::to_string(c.closeSound & 0xF)).size(), 1u);
    Verb(EVT_USE, c.open);
    Frames(60);
    EXPECT_EQ(Var(c.var), 0);
  }
}

// An item over the open door never leaves: used there on another item (the
// use reaches the room once the hero has turned, the pen still on the door)
// or dropped on nothing (a cancelled drop). Dropped on something the player
// cannot act on, it is a tap on the ground there, and a tap goes through.
TEST_F(Room10002Test, TheDoorExitTakesTheHeroOnlyWhileTheDoorIsOpen) {
  struct Case {
    const char* name;
    int32_t door;
    std::vector<Input> inputs;
    uint32_t room;
  };
  const Case cases[] = {
      {"tap, door shut", 0, {{Input::kTap, 240, 100}}, kRoom},
      {"tap, door open", 1, {{Input::kTap, 240, 100}}, kDoorRoom},
      {"double tap, door open", 1, {{Input::kDoubleTap, 240, 100}}, kDoorRoom},
      {"tap beside the door", 1, {{Input::kTap, 260, 100}}, kRoom},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.inputs;
    inputs.push_back(Wait(150));
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kDoor10002Open, c.door}},
                     .items = {0xA0005, 0xA0047},
                     .inputs = inputs},
                    c.room);
  }
  CheckItemsOverExit({.name = "the open door",
                      .room = kRoom,
                      .at = {240, 100},
                      .tapTarget = kDoorRoom,
                      .item = 0xA0005,
                      .other = 0xA0047,
                      .vars = {{kDoor10002Open, 1}},
                      .walkFrames = 150});
  // A double tap changes rooms at once; a tap walks there first.
  RunRoomScenario({.name = "double", .room = kRoom, .vars = {{kDoor10002Open, 1}}});
  DoubleTap(240, 100);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kDoorRoom);
  // A tap elsewhere during the walk drops the exit.
  RunRoomScenario({.name = "interrupted", .room = kRoom, .vars = {{kDoor10002Open, 1}}});
  Tap(240, 100);
  Frames(2);
  Tap(60, 200);
  Frames(200);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

// The event that leaves the room goes no further than the room.
TEST_F(Room10002Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the door, a tap", {{kDoor10002Open, 1}}, {Input::kTap, 240, 100}, kDoorRoom},
      {"the door, a double tap", {{kDoor10002Open, 1}}, {Input::kDoubleTap, 240, 100}, kDoorRoom},
      {"the departure after the arrival", {{0x20014, 1}}, Wait(1), kDoorRoom},
  };
  CheckEventsThatLeave(kRoom, events);
}

using Room10002ExitTest = ExitEdgesTest;

// The door's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room10002ExitTest, TheDoorsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {.name = "room 0x10003",
                         .left = 227,
                         .top = 35,
                         .right = 254,
                         .bottom = 106,
                         .walkPoint = {245, 125},
                         .target = kDoorRoom,
                         .vars = {{kDoor10002Open, 1}},
                         .heroAt = Point{100, 180},
                         // The open door's clip takes a tap on the top row.
                         .topReached = false});
}

TEST_F(Room10002Test, TheExitCursorShowsOverTheOpenDoorOnly) {
  for (int32_t door : {0, 1}) {
    Enter({{kDoor10002Open, door}});
    Move(240, 100);
    EXPECT_EQ(CursorShape() == 5, door == 1) << door;
    // The rectangle's top row, where the open door's clip lies over it,
    // and the row above.
    Move(227, 35);
    EXPECT_EQ(CursorShape() == 5, door == 1) << door;
    Move(227, 34);
    EXPECT_NE(CursorShape(), 5) << door;
    Frame(EVT_ITEM_HOVER, 0xA0005, 0, 240, 100);
    EXPECT_NE(CursorShape(), 5) << "not for an item";
  }
}

TEST_F(Room10002Test, UsingThePictureTakesItsItem) {
  RunRoomScenario({.name = "take",
                   .room = kRoom,
                   .inputs = {{Input::kVerb, EVT_USE, 0x10501}, Wait(60)},
                   .expectVars = {{0x20005, 1}}});
  EXPECT_FALSE(Shown(0x10501));
  EXPECT_EQ(Journal("item+"), Lines{"item+ 0xa0005"});
}

// The four items go in through the receptacle (the first one opens the
// slot) or the slot; once all four are in and the hero is free, the
// receptacle runs after a pause and a cover takes the fifth item in trade.
TEST_F(Room10002Test, TheReceptacleTakesFourItemsAndTradesAFifth) {
  Enter();
  // Items of rooms 0x10003 and 0x10004, defined there.
  for (uint32_t item : {0xA0021u, 0xA0045u, 0xA0047u}) m_state.DefineItem(item, item - 0x60000);
  // Item 0xA0002 stays with the hero throughout.
  for (uint32_t item : {0xA0005u, 0xA0047u, 0xA0045u, 0xA0004u, 0xA0021u, 0xA0002u}) {
    Scene().AddItem(item);
  }
  Verb(EVT_USE, kReceptacle);
  Frames(40);
  EXPECT_EQ(Journal("sound 0xd000a").size(), 1u) << "it runs even while empty";
  // The scene walks the hero to the target before the room sees a drop.
  auto drop = [this](uint32_t item, uint32_t target, uint32_t flag) {
    DropItem(item, target, At(target));
    ASSERT_TRUE(RunUntil([&] { return Var(flag) == 1; }, 200)) << std::hex << item;
  };
  drop(0xA0005, kReceptacle, 0x20008);
  ASSERT_NE(Scene().FindObject(kSlotSpot), nullptr);
  EXPECT_EQ(Var(0x20010), 1);
  drop(0xA0047, kReceptacle, 0x20009);
  drop(0xA0045, kSlotSpot, 0x2000A);
  DropItem(0xA0021, kReceptacle, At(kReceptacle));
  Frames(60);
  EXPECT_EQ(Scene().FindObject(kCoverSpot), nullptr);
  drop(0xA0004, kSlotSpot, 0x2000B);
  EXPECT_EQ(Var(0x2000C), 0) << "after a pause";
  ASSERT_TRUE(RunUntil([this] { return Var(0x2000C) == 1; }, 200));
  EXPECT_NE(Scene().FindObject(kCoverSpot), nullptr);
  EXPECT_TRUE(Scene().IsInteractive(kCoverSpot));
  EXPECT_EQ(Journal("sound 0xd000a").size(), 2u);
  EXPECT_EQ(Journal("item-"),
            (Lines{"item- 0xa0005", "item- 0xa0047", "item- 0xa0045", "item- 0xa0004"}));
  DropItem(0xA0021, kCoverSpot, At(kCoverSpot));
  ASSERT_TRUE(RunUntil([this] { return !Journal("item+ 0xa0003").empty(); }, 200));
  EXPECT_EQ(Journal("item-").back(), "item- 0xa0021");
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0002, 0xA0003}));
}

TEST_F(Room10002Test, TheReceptacleWaitsUntilNoConversationHoldsTheHero) {
  Enter({{0x20008, 1}, {0x20009, 1}, {0x2000A, 1}});
  LockHero(true);
  // The fourth item placed during a conversation.
  SetVar(0x2000B, 1);
  Frames(150);
  EXPECT_EQ(Var(0x2000C), 0);
  LockHero(false);
  ASSERT_TRUE(RunUntil([this] { return Var(0x2000C) == 1; }, 200));
}

// The room matches an item and its target whichever comes first in the
// event.
TEST_F(Room10002Test, AnItemAndItsTargetMatchInEitherOrder) {
  struct Case {
    uint32_t item, target, flag;
  };
  for (const Case& c : {Case{0xA0005, kReceptacle, 0x20008}, Case{0xA0047, kReceptacle, 0x20009},
                        Case{0xA0045, kSlotSpot, 0x2000A}, Case{0xA0004, kSlotSpot, 0x2000B}}) {
    SCOPED_TRACE(c.item);
    Enter({{0x20010, 1}});
    m_state.DefineItem(c.item, c.item - 0x60000);
    Scene().AddItem(c.item);
    Frame(EVT_ITEM_USE, static_cast<int32_t>(c.target), static_cast<int32_t>(c.item),
          At(c.target).x, At(c.target).y);
    Frames(5);
    EXPECT_EQ(Var(c.flag), 1);
    EXPECT_TRUE(Items().empty());
  }
  Enter({{0x20008, 1}, {0x20009, 1}, {0x2000A, 1}, {0x2000B, 1}, {0x2000C, 1}});
  m_state.DefineItem(0xA0021, 0x40021);
  Scene().AddItem(0xA0021);
  Frame(EVT_ITEM_USE, static_cast<int32_t>(kCoverSpot), 0xA0021, At(kCoverSpot).x,
        At(kCoverSpot).y);
  Frames(5);
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0003});
}

TEST_F(Room10002Test, TheTradeNeedsTheReceptacleToHaveRun) {
  Enter({{0x20008, 1}, {0x20009, 1}, {0x2000A, 1}, {0x2000B, 1}, {0x2000C, 1}});
  Scene().AddItem(0xA0021);
  SetVar(0x2000B, 0);
  DropItem(0xA0021, kCoverSpot, At(kCoverSpot));
  Frames(100);
  EXPECT_TRUE(Journal("item+ 0xa0003").empty());
}

TEST_F(Room10002Test, LineHooksGiveItemsAndRunTheirScenes) {
  struct Case {
    const char* name;
    uint32_t text;
    Lines items;
    VarValues vars;
    // The hero's gesture toward the object, and the object's facing.
    int gesture;
    int facing;
  };
  const Case cases[] = {
      {"2030", 2030, {"item+ 0xa0007"}, {{0x20004, 1}}, 4, 180},
      {"2101", 2101, {"item+ 0xa0008"}, {{0x20011, 1}, {0x20012, 1}}, 4, 225},
      {"2067", 2067, {"item+ 0xa0001"}, {{0x20013, 1}}, 3, 180},
      {"2087", 2087, {"item+ 0xa0002", "item+ 0xa0004", "item+ 0xa0009"}, {{0x20006, 1}}, 5, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    // Said by the hero, whom the conversation holds.
    std::set<int> actions;
    everyFrame = [&] { actions.insert(Scene().GetHero()->m_nAction); };
    SayHooked(c.text, 0);
    everyFrame = nullptr;
    EXPECT_TRUE(actions.count(c.gesture)) << "gesture " << c.gesture;
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
    EXPECT_EQ(Journal("item+"), c.items);
    // The rest of the room's page as it was (0x2000D: the room's came-from
    // flag, set by Start).
    for (uint32_t id = 0x20001; id <= 0x20014; ++id) {
      int32_t value = id == 0x2000D ? 1 : 0;
      for (const auto& [set, to] : c.vars) value = set == id ? to : value;
      EXPECT_EQ(Var(id), value) << std::hex << id;
    }
    EXPECT_TRUE(Journal("sound 0xd000b").empty()) << "no double";
  }
  // The three items of 2087 come once only: given away since, they are not
  // given again, and the hero does not reach for them.
  for (uint32_t item : {0xA0002u, 0xA0004u, 0xA0009u}) Scene().RemoveItem(item, 0);
  std::set<int> actions;
  everyFrame = [&] { actions.insert(Scene().GetHero()->m_nAction); };
  SayHooked(2087, 0);
  Frames(60);
  everyFrame = nullptr;
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Journal("item+").size(), 3u);
  EXPECT_FALSE(actions.count(5)) << "no gesture";
}

// Every gesture of the room: the hero turns to the object's facing and
// makes the gesture, as many times as the script says, for a use or around
// a line said in a conversation; the neighbouring lines make none.
TEST_F(Room10002Test, EachScriptMakesItsGesturesTowardItsObject) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<Input> inputs;
    std::vector<Gesture> gestures;
  };
  const std::vector<Gesture> none;
  const std::vector<Gesture> once = {{ACTOR_DO_GESTURE_4, 135}};
  const std::vector<Gesture> twice = {{ACTOR_DO_GESTURE_4, 135}, {ACTOR_DO_GESTURE_4, 135}};
  const VarValues allIn = {{0x20008, 1}, {0x20009, 1}, {0x2000A, 1}, {0x2000B, 1}};
  std::vector<Case> cases = {
      {"the picture taken", {}, {{Input::kVerb, EVT_USE, 0x10501}}, {{ACTOR_DO_GESTURE_4, 135}}},
      {"the left pair opened", {}, {{Input::kVerb, EVT_USE, 0x20206}}, {{ACTOR_DO_GESTURE_5, 180}}},
      {"the left pair closed",
       {{0x20002, 1}},
       {{Input::kVerb, EVT_USE, 0x2020F}},
       {{ACTOR_DO_GESTURE_5, 180}}},
      {"the door opened", {}, {{Input::kVerb, EVT_USE, 0x20207}}, {{ACTOR_DO_GESTURE_4, 270}}},
      {"the door closed",
       {{kDoor10002Open, 1}},
       {{Input::kVerb, EVT_USE, 0x2020E}},
       {{ACTOR_DO_GESTURE_4, 90}}},
      {"the open door opened again",
       {{kDoor10002Open, 1}},
       {{Input::kVerb, EVT_USE, 0x20207}},
       {{ACTOR_DO_GESTURE_4, 270}}},
      {"the receptacle used", {}, {{Input::kVerb, EVT_USE, kReceptacle}}, once},
      {"the receptacle runs once all four are in", allIn, {}, once},
      {"2030", {}, {HookedLine(2030, 0)}, {{ACTOR_DO_GESTURE_4, 180}}},
      {"2101", {}, {HookedLine(2101, 0)}, {{ACTOR_DO_GESTURE_4, 225}}},
      {"2067", {}, {HookedLine(2067, 0)}, {{ACTOR_DO_GESTURE_3, 180}}},
      {"2087", {}, {HookedLine(2087, 0)}, {{ACTOR_DO_GESTURE_5, 180}}},
      {"2087 again", {{0x20006, 1}}, {HookedLine(2087, 0)}, none},
  };
  for (uint32_t text : {2121u, 2122u, 2123u, 2126u, 2127u, 2128u}) {
    cases.push_back({"works the receptacle", {}, {HookedLine(text, 0)}, twice});
  }
  for (uint32_t text :
       {2129u, 2130u, 2131u, 2132u, 2133u, 2134u, 2164u, 2165u, 2166u, 2161u, 2162u, 2136u}) {
    cases.push_back({"uses the receptacle", {}, {HookedLine(text, 0)}, once});
  }
  for (uint32_t text : {2029u, 2031u, 2066u, 2068u, 2086u, 2088u, 2099u, 2102u, 2120u, 2124u, 2125u,
                        2135u, 2137u, 2160u, 2163u, 2167u, 2003u, 2005u}) {
    cases.push_back({"a neighbour", {}, {HookedLine(text, 0)}, none});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.inputs.empty() ? 0 : c.inputs.front().x);
    WatchGestures();
    std::vector<Input> inputs = c.inputs;
    // The receptacle runs after a pause of 2500 ms.
    inputs.push_back(Wait(100));
    RunRoomScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = inputs});
    EXPECT_EQ(watched.facings, c.gestures);
  }
  // The line the arrival enables before the hero says it.
  Enter({{0x20007, 1}});
  Scene().SetTextEnabled(2004, true);
  WatchGestures();
  SayHooked(2004, 0);
  EXPECT_EQ(watched.facings, (std::vector<Gesture>{{ACTOR_DO_GESTURE_4, 270}}));
  everyFrame = nullptr;
}

// The swinging clip cues one sound on its frame 1 and another on its frame
// 9, on every frame that shows them.
TEST_F(Room10002Test, TheSwingingClipCuesItsSounds) {
  Enter();
  struct Cue {
    uint32_t clip;
    std::string sound;
    std::set<int> on;
  };
  Cue cues[] = {{0x20201, "0xd0007 play", {}}, {0x20201, "0xd0008 play", {}}};
  size_t seen = commands.size();
  for (int i = 0; i < 200; ++i) {
    // The frames the clips show while the frame's tick runs.
    std::vector<int> shows;
    for (const Cue& cue : cues) shows.push_back(Object(cue.clip).frame);
    Frame();
    for (; seen < commands.size(); ++seen) {
      for (size_t n = 0; n < std::size(cues); ++n) {
        if (commands[seen].rfind(cues[n].sound, 0) == 0) cues[n].on.insert(shows[n]);
      }
    }
  }
  EXPECT_EQ(cues[0].on, std::set<int>{1});
  EXPECT_EQ(cues[1].on, std::set<int>{9});
  // The replaced picture's clip cues its sound on its last frame only.
  EXPECT_TRUE(Commands("0xd0002").empty());
  CAnimSprite* replaced = Clip(0x20205);
  replaced->SetFrame(replaced->LastFrame());
  Frames(3);
  EXPECT_EQ(Commands("0xd0002 play").size(), 3u);
}

// The pauses before lines, in frames of 40 ms; their neighbours take no
// time.
TEST_F(Room10002Test, HooksPauseBeforeTheirLines) {
  struct Case {
    uint32_t text;
    int ms;
  };
  const Case cases[] = {{2033, 1500}, {2036, 1500}, {2038, 1500}, {2070, 600}, {2032, 0}, {2034, 0},
                        {2035, 0},    {2037, 0},    {2039, 0},    {2069, 0},   {2071, 0}};
  for (const Case& c : cases) {
    Enter();
    // The hook's own frame, then every frame of 40 ms the pause began.
    EXPECT_EQ(HookFrames(true, c.text), (c.ms + 39) / 40 + 1) << c.text;
  }
  Enter();
  EXPECT_EQ(HookFrames(false, 2070), 1) << "not after the line";
}

// Said by the hero, whom the conversation holds: the double takes his
// place while the hook runs.
TEST_F(Room10002Test, BeforeLine2100TheHerosDoubleTakesThePictureDown) {
  for (bool withShadows : {true, false}) {
    SCOPED_TRACE(withShadows);
    shadows = withShadows;
    Enter();
    bool shadowSeen = false;
    bool heroHidden = false;
    // The double's two clips in turn, the frames the second one shows, and
    // the first one's frame as the pictures swap.
    std::vector<uint32_t> doubles;
    std::vector<int> secondFrames;
    int frameAtSwap = 0;
    everyFrame = [&] {
      shadowSeen = shadowSeen || Shown(0x10505);
      heroHidden = heroHidden || !Hero().visible;
      for (uint32_t id : {0x2020Cu, 0x2020Du}) {
        if (Shown(id) && (doubles.empty() || doubles.back() != id)) doubles.push_back(id);
      }
      if (Shown(0x2020D) &&
          (secondFrames.empty() || secondFrames.back() != Object(0x2020D).frame)) {
        secondFrames.push_back(Object(0x2020D).frame);
      }
      if (frameAtSwap == 0 && Shown(0x10504)) frameAtSwap = Object(0x2020C).frame;
    };
    SayHooked(2100, 0);
    everyFrame = nullptr;
    EXPECT_EQ(Var(0x2000F), 1);
    EXPECT_EQ(doubles, (std::vector<uint32_t>{0x2020C, 0x2020D}));
    EXPECT_EQ(secondFrames, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(frameAtSwap, Clip(0x2020C)->LastFrame()) << "on the first clip's last frame";
    // The first clip once at 10 frames a second.
    EXPECT_EQ(Clip(0x2020C)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(0x2020C)->GetFps(), 10);
    EXPECT_TRUE(heroHidden);
    EXPECT_EQ(shadowSeen, withShadows);
    EXPECT_TRUE(Hero().visible);
    EXPECT_TRUE(Shown(0x10504));
    EXPECT_FALSE(Shown(0x20205));
    EXPECT_FALSE(Shown(0x2020C));
    EXPECT_FALSE(Shown(0x2020D));
    EXPECT_EQ(Journal("sound 0xd000b").size(), 1u);
  }
}

// The hero works the receptacle and the hook holds its line until the
// receptacle's clip has stopped, which it does once its sound has ended;
// the neighbouring texts only use it.
TEST_F(Room10002Test, HooksOfTheReceptacleWaitForItsClip) {
  struct Case {
    uint32_t text;
    bool runs;
  };
  const Case cases[] = {{2121, true}, {2122, true},  {2123, true},  {2126, true},  {2127, true},
                        {2128, true}, {2124, false}, {2125, false}, {2129, false}, {2120, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter();
    // The hero's idle variant goes back to the plain one first.
    Scene().GetHero()->SetIdleVariant(2);
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    bool playedWhileHeld = false;
    int variantWhileHeld = 2;
    everyFrame = [&] {
      if (!room->IsHookThreadDetached()) return;
      variantWhileHeld = Scene().GetHero()->GetIdleVariant();
      if (!Journal("sound 0xd000a").empty()) {
        playedWhileHeld = playedWhileHeld || !Clip(0x20210)->m_bFinished.load();
      }
    };
    SayHooked(c.text, 0);
    everyFrame = nullptr;
    EXPECT_EQ(playedWhileHeld, c.runs) << "the clip plays while the line waits";
    EXPECT_EQ(Journal("sound 0xd000a").size(), c.runs ? 1u : 0u);
    if (c.runs) {
      EXPECT_TRUE(Clip(0x20210)->m_bFinished.load()) << "stopped once its sound has ended";
    }
    EXPECT_EQ(variantWhileHeld, c.runs ? 0 : 2);
  }
}

// Line 2004 said by the hero, whom the conversation holds: the item is
// found after it, and the departure waits until the talk lets him go.
TEST_F(Room10002Test, TheDepartureWaitsUntilTheHeroIsFree) {
  Enter({{0x20007, 1}});
  Scene().SetTextEnabled(2004, true);
  // The frames of the talk after the item was found, all in the room.
  int heldFrames = 0;
  everyFrame = [&] {
    if (Var(0x20014) == 1 && Scene().GetMainTalker()->IsBusy()) {
      ++heldFrames;
      EXPECT_EQ(CurrentRoom(), kRoom);
    }
  };
  SayHooked(2004, 0);
  everyFrame = nullptr;
  EXPECT_GT(heldFrames, 0);
  EXPECT_EQ(Journal("item+"), Lines{"item+ 0xa0006"});
  Point last = Hero().pos;
  bool pictureSeen = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() == kRoom) {
          last = Hero().pos;
          pictureSeen = pictureSeen || Shown(0x10502);
        }
        return CurrentRoom() == kDoorRoom;
      },
      300));
  EXPECT_FALSE(pictureSeen) << "the item found, its picture goes";
  EXPECT_EQ(last, (Point{164, 114})) << "walks to the door first";
  EXPECT_EQ(Hero().facing, 135);
  EXPECT_EQ(Var(0x2000E), 1);
  EXPECT_EQ(Var(0x20014), 0);
}

// Every object the room makes, written down apart from its tables.
std::vector<uint32_t> Census10002() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20201u, 0x20211u}, std::pair{0x10501u, 0x10506u},
                             std::pair{0xD0001u, 0xD000Bu}, std::pair{0xE0103u, 0xE010Bu}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0xE0101u, 0x100001u, 0x1000A3u, 0x1000E2u, 0x20718u, 0x2093Au, 0x60001u}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room10002Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  Enter();
  const std::vector<uint32_t> census = Census10002();
  ASSERT_EQ(census.size(), 50u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  EXPECT_EQ(Scene().FindObject(0xD000C), nullptr) << "eleven sounds";
  struct Placed {
    uint32_t id;
    Point pos;
    int layer;
  };
  for (const Placed& p : {Placed{0xE0101, {45, 146}, 33000}, Placed{0x2020C, {268, 68}, 40},
                          Placed{0x10503, {254, 97}, 20}, Placed{0x10502, {246, 64}, 15},
                          Placed{0x10506, {163, 66}, 0}, Placed{0x20205, {266, 85}, 30},
                          Placed{0x20207, {198, 27}, 10}, Placed{0x20208, {165, 75}, 20}}) {
    EXPECT_EQ(Object(p.id).pos, p.pos) << std::hex << p.id;
    EXPECT_EQ(Object(p.id).layer, p.layer) << std::hex << p.id;
  }
  // The four clips that play from the start, at their rates.
  for (const auto& [id, fps] : {std::pair{0x20201u, 9}, std::pair{0x20202u, 8},
                                std::pair{0x20203u, 6}, std::pair{0x20204u, 6}}) {
    EXPECT_EQ(Clip(id)->GetFps(), fps) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x20210)->GetFps(), 20);
  Scene().GetRoomManager()->ChangeRoom(kDoorRoom, 1);
  // Room 0x10003 makes the shared speaking characters again.
  const std::set<uint32_t> shared = {0x1000A3, 0x1000E2, 0x20718, 0x2093A};
  for (uint32_t id : census) {
    if (shared.count(id) == 0) {
      EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
    }
  }
}

// Every object against the room's tables: the entry it comes from, where
// it stands, its layer, where the hero walks to use it, the hotspots'
// rectangles, what can be tapped and what hides behind the scenery.
TEST_F(Room10002Test, EnterBuildsEachObjectAsItsTablesSay) {
  Enter();
  CScene& scene = Scene();
  const tables::Made made[] = {
      {0x20201, 0x80201}, {0x20202, 0x80202}, {0x20203, 0x80203}, {0x20204, 0x80204},
      {0x20205, 0x80205}, {0x20206, 0x80206}, {0x2020F, 0x80206}, {0x20207, 0x80207},
      {0x2020E, 0x80207}, {0x20208, 0x80208}, {0x20209, 0x80209}, {0x2020A, 0x8020A},
      {0x2020B, 0x8020B}, {0x2020C, 0x8020C}, {0x2020D, 0x8020C}, {0x20210, 0x8020D},
      {0x20211, 0x8020E}, {0x10501, 0x40501}, {0x10502, 0x40502}, {0x10503, 0x40503},
      {0x10504, 0x40504}, {0x10505, 0x40505}, {0x10506, 0x40506}};
  tables::ExpectMadeFrom(scene, made);
  // Each sound from its own entry.
  const tables::Made soundEntries[] = {
      {0xD0001, 0x800001}, {0xD0002, 0x800002}, {0xD0003, 0x800003}, {0xD0004, 0x800004},
      {0xD0005, 0x800005}, {0xD0006, 0x800006}, {0xD0007, 0x800007}, {0xD0008, 0x800008},
      {0xD0009, 0x800009}, {0xD000A, 0x80000A}, {0xD000B, 0x80000B}};
  tables::ExpectSoundsFrom(scene, soundEntries);
  // Each plays once: four are given it, the others keep it. No music on a
  // first entry.
  const tables::Loops loops[] = {{0xD0001, 1}, {0xD0002, 1}, {0xD0003, 1}, {0xD0004, 1},
                                 {0xD0005, 1}, {0xD0006, 1}, {0xD0007, 1}, {0xD0008, 1},
                                 {0xD0009, 1}, {0xD000A, 1}, {0xD000B, 1}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60001, 0x8000001});
  // Each item the room declares with its icon.
  for (uint32_t item :
       {0xA0001u, 0xA0002u, 0xA0003u, 0xA0004u, 0xA0005u, 0xA0006u, 0xA0007u, 0xA0008u, 0xA0009u}) {
    const CItemRecord* record = m_state.FindItem(item);
    ASSERT_NE(record, nullptr) << std::hex << item;
    EXPECT_EQ(record->iconEntryId, item - 0x60000) << std::hex << item;
  }
  // The track the room declares for itself and its neighbours.
  ASSERT_NE(scene.FindTrack(0xC0001), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC0001)->entryId, 0x2000001u);
  const tables::At at[] = {
      {0x20201, {172, 26}}, {0x20202, {0, 114}},   {0x20203, {39, 21}},  {0x20204, {293, 28}},
      {0x20205, {266, 85}}, {0x20206, {71, 27}},   {0x2020F, {71, 27}},  {0x20207, {198, 27}},
      {0x2020E, {198, 27}}, {0x20208, {165, 75}},  {0x20209, {165, 75}}, {0x2020A, {165, 75}},
      {0x2020B, {165, 75}}, {0x2020C, {268, 68}},  {0x2020D, {268, 68}}, {0x20210, {95, 77}},
      {0x20211, {165, 75}}, {0x10501, {113, 76}},  {0x10502, {246, 64}}, {0x10503, {254, 97}},
      {0x10504, {310, 92}}, {0x10505, {264, 167}}, {0x10506, {163, 66}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {
      {0x20201, 0},  {0x20202, 0},  {0x20203, 0},  {0x20204, 0},  {0x20205, 30}, {0x20206, 30},
      {0x2020F, 30}, {0x20207, 10}, {0x2020E, 10}, {0x20208, 20}, {0x20209, 20}, {0x2020A, 20},
      {0x2020B, 20}, {0x2020C, 40}, {0x2020D, 40}, {0x20210, 0},  {0x20211, 0},  {0x10501, 0},
      {0x10502, 15}, {0x10503, 20}, {0x10504, 30}, {0x10505, 0},  {0x10506, 0},  {0xE0101, 33000},
      {0xE0103, 5},  {0xE0104, 20}, {0xE0105, 0},  {0xE0106, 0},  {0xE0107, 0},  {0xE0108, 0},
      {0xE0109, 0},  {0xE010A, 0},  {0xE010B, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot spots[] = {
      {0xE0101, {45, 146}, 27, 20, 33000}, {0xE0103, {91, 66}, 22, 24, 5},
      {0xE0104, {79, 53}, 12, 4, 20},      {0xE0105, {296, 113}, 15, 7},
      {0xE0106, {270, 46}, 20, 24},        {0xE0107, {0, 92}, 24, 27},
      {0xE0108, {37, 51}, 5, 20},          {0xE0109, {47, 52}, 5, 24},
      {0xE010A, {294, 123}, 25, 16},       {0xE010B, {249, 166}, 49, 11}};
  tables::ExpectHotspots(scene, spots);
  const tables::WalkPoint walk[] = {
      {0x10503, {280, 163}, 180}, {0x20206, {88, 136}, 180},  {0x2020F, {88, 136}, 180},
      {0x10501, {135, 135}, 135}, {0xE0101, {59, 185}, 0},    {0xE0103, {120, 140}, 135},
      {0xE0104, {88, 136}, 180},  {0x20207, {232, 120}, 270}, {0x2020E, {232, 120}, 90},
      {0x20205, {284, 170}, 225}, {0x10504, {280, 163}, 225}, {0x20201, {182, 122}, 180},
      {0xE0105, {284, 170}, 225}, {0xE010A, {284, 170}, 225}, {0xE0106, {227, 117}, 270},
      {0xE0107, {37, 147}, 135},  {0xE0108, {75, 145}, 135},  {0xE0109, {75, 145}, 135},
      {0xE010B, {269, 197}, 180}};
  tables::ExpectWalkPoints(scene, walk);
  const tables::Mouth mouths[] = {{0x20211, 0x20211}};
  tables::ExpectMouthClips(scene, mouths);
  EXPECT_EQ(GroupListen(0x100001), 0x20211u);
  const uint32_t tappable[] = {0x10503, 0x20205, 0x10504, 0x20206, 0x2020F, 0x20207, 0x2020E,
                               0x10501, 0x10502, 0x20201, 0xE0101, 0xE0103, 0xE0104, 0xE0105,
                               0xE0106, 0xE0107, 0xE0108, 0xE0109, 0xE010A, 0xE010B};
  const uint32_t notTappable[] = {0x20202, 0x20203, 0x20204, 0x20208, 0x20210,
                                  0x20211, 0x10505, 0x10506, 0x100001};
  tables::ExpectTappable(scene, tappable, notTappable);
  struct Priority {
    uint32_t id;
    uint32_t planes;
  };
  for (const Priority& p :
       {Priority{0x20201, 0x01000000}, Priority{0x20202, 0x01000000}, Priority{0x20207, 0x02000000},
        Priority{0x2020E, 0x02000000}, Priority{0x2020C, 0x04000000}, Priority{0x2020D, 0x04000000},
        Priority{0x10505, 0x04000000}}) {
    EXPECT_TRUE(Sprite(p.id)->m_bPriorityOn) << std::hex << p.id;
    EXPECT_EQ(Sprite(p.id)->m_nPriorityPlanes, p.planes) << std::hex << p.id;
  }
  for (uint32_t id : {0x20203u, 0x20204u, 0x20206u, 0x10506u}) {
    EXPECT_FALSE(Sprite(id)->m_bPriorityOn) << std::hex << id;
  }
  // The hero's doubles walk and are shaded as the hero, their shadows drawn
  // see-through.
  for (uint32_t id : {0x2020Cu, 0x2020Du}) {
    EXPECT_EQ(Sprite(id)->m_pWalkMap, scene.GetWalkMap()) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_ptFootOffset, Point(17, 106)) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nShadeMode, 3) << std::hex << id;
  }
  for (uint32_t id : {0x10505u, 0x10506u}) {
    EXPECT_EQ(Sprite(id)->m_nOpacity, 70) << std::hex << id;
    EXPECT_TRUE(Sprite(id)->m_bDrawFlag10) << std::hex << id;
    EXPECT_TRUE(Sprite(id)->m_bDrawFlag80) << std::hex << id;
  }
  EXPECT_TRUE(Clip(0x20201)->m_bPingPong);
  EXPECT_EQ(Clip(0x20210)->m_nRepeat, 0u);
  const RECT bands[] = {{0, 83, 319, 154}, {0, 141, 319, 223}, {0, 133, 319, 239}};
  for (int band = 1; band <= 3; ++band) {
    const RECT& rect = scene.GetWalkMap()->GetBand(band);
    EXPECT_EQ(rect.top, bands[band - 1].top) << band;
    EXPECT_EQ(rect.bottom, bands[band - 1].bottom) << band;
  }
  // Start shows some of them again by their variables.
  for (uint32_t id : {0x20208u, 0x20209u, 0x2020Au, 0x2020Bu, 0x2020Cu, 0x2020Du, 0x10504u,
                      0x20211u, 0x10505u, 0x10506u, 0x2020Eu, 0x2020Fu}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
}

}  // namespace room10002test
}  // namespace kit
