// The travel map, room 0x10001, on the room kit: the story flags its Define
// declares, Start from each place and after a load, the places that lead to
// rooms in both directions, the ways that open with the story, the journey,
// and the captions and exit cursors under the pen.
#include <gtest/gtest.h>

#include "base/MemMgr.h"
#include "dialogue/Talker.h"
#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"

namespace kit {
namespace maptest {

using Lines = std::vector<std::string>;

constexpr uint32_t kMap = 0x10001;

class MapRoomTest : public RoomKit {
 protected:
  void Enter(const VarValues& vars = {}) {
    RunRoomScenario({.name = "enter", .room = kMap, .vars = vars});
  }
  // The caption the main display shows, 0 when none.
  uint32_t Caption() {
    const auto* talker = dynamic_cast<const CTalker*>(Scene().GetMainTalker());
    if (talker == nullptr || talker->GetState() != TS_SILENT_TEXT) return 0;
    const CTalkResponse& response = talker->GetResponse();
    return response.lines[response.currentLine].textId;
  }
  void ExpectHeroAt(Point at, int facing) {
    // The hero stands on the even point of the walk map at or before the
    // one he was put on.
    EXPECT_EQ(Hero().pos, OnWalkGrid(at));
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), facing));
  }
};

TEST_F(MapRoomTest, DefineDeclaresTheThirtyStoryFlagsCountedInDecimalDigits) {
  StartGame();
  for (uint32_t tens : {0x00u, 0x10u, 0x20u}) {
    for (uint32_t units = 0; units <= 0xF; ++units) {
      const uint32_t id = 0xE0000000 | tens | units;
      EXPECT_EQ(m_state.HasVar(id), units <= 9 && id != 0xE0000000) << std::hex << id;
      EXPECT_EQ(Var(id), 0) << std::hex << id;
    }
  }
  EXPECT_TRUE(m_state.HasVar(0xE0000030));
  EXPECT_FALSE(m_state.HasVar(0xE0000031));
  EXPECT_TRUE(m_state.HasVar(0x10001));
  EXPECT_EQ(Var(0x10001), 0);
  EXPECT_TRUE(m_state.HasVar(kCameFrom10001));
  EXPECT_EQ(Var(kCameFrom10001), 0);
}

// Where the hero stands coming back from each place; room 0x80001's side
// is kept after an arrival from it and otherwise follows room 0x100001.
TEST_F(MapRoomTest, StartPlacesTheHeroAtThePlaceHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point at;
    int facing;
    VarValues after;
  };
  const Case cases[] = {
      {"0x100001",
       {{0x140001, 1}},
       {118, 61},
       270,
       {{0x140001, 0}, {kMapSide80001First, 1}, {kMapSide80001Second, 0}}},
      {"0x10005",
       {{0x50003, 1}},
       {60, 174},
       270,
       {{0x50003, 0}, {kMapSide80001First, 0}, {kMapSide80001Second, 1}}},
      {"0x20001", {{0x60006, 1}}, {158, 111}, 90, {{0x60006, 0}}},
      {"0x20008", {{0xD0004, 1}}, {154, 126}, 90, {{0xD0004, 0}}},
      {"0x40001", {{0x100007, 1}}, {57, 87}, 0, {{0x100007, 0}}},
      {"0x200001", {{0x160001, 1}, {0x160003, 1}}, {100, 180}, 45, {{0x160001, 0}, {0x160003, 0}}},
      {"0x80001 on its first side",
       {{0x110002, 1}, {kMapSide80001First, 1}},
       {149, 65},
       225,
       {{0x110002, 0}, {kMapSide80001First, 1}, {kMapSide80001Second, 0}}},
      {"0x80001 on its second side",
       {{0x110002, 1}, {kMapSide80001Second, 1}},
       {117, 82},
       0,
       {{0x110002, 0}, {kMapSide80001First, 0}, {kMapSide80001Second, 1}}},
      {"two flags: the later wins", {{0x140001, 1}, {0x100007, 1}}, {57, 87}, 0, {{0x140001, 0}}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name, .room = kMap, .vars = c.vars, .inputs = {Wait(30)}});
    ExpectHeroAt(c.at, c.facing);
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Var(kCameFrom10001), 1);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

// Room 0x80001 with neither of its sides set places nobody: the hero
// stands and faces as after the journey, which sets no came-from flag.
TEST_F(MapRoomTest, FromRoom80001WithoutASideNobodyIsPlaced) {
  const auto arrive = [this](const VarValues& vars) {
    RunRoomScenario({.name = "arrival", .room = kMap, .vars = vars, .inputs = {Wait(30)}});
    return Hero();
  };
  const HeroState unplaced = arrive({});
  const HeroState fromNeitherSide = arrive({{0x110002, 1}});
  EXPECT_EQ(fromNeitherSide.pos, unplaced.pos);
  EXPECT_EQ(fromNeitherSide.facing, unplaced.facing);
  EXPECT_EQ(Var(0x110002), 0);
  EXPECT_EQ(Var(kMapSide80001First), 0);
  EXPECT_EQ(Var(kMapSide80001Second), 0);
}

// A hero hidden by the room he comes from is seen again on the map.
TEST_F(MapRoomTest, AHiddenHeroIsShownOnArrival) {
  StartGame();
  Scene().GetHero()->Show(0, 1);
  Scene().GetRoomManager()->ChangeRoom(kMap, 1);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(MapRoomTest, ALoadOnTheMapKeepsTheSavedPlace) {
  Enter();
  LoadSavedGame(kMap, {200, 200}, 90);
  Frames(10);
  ExpectHeroAt({200, 200}, 90);
}

TEST_F(MapRoomTest, StartShowsWhatTheStoryHasOpened) {
  Enter();
  EXPECT_FALSE(Object(0x22501).visible);
  EXPECT_FALSE(Object(0x22502).visible);
  EXPECT_TRUE(Object(0x22503).visible);
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x600EF));
  EXPECT_FALSE(Scene().IsLongPressOn());
  EXPECT_FALSE(Scene().IsHeroOpensInventory());
  Frames(2);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000c fade 1 loop 40-138694"});
  EXPECT_NE(Clip(0x22501)->GetPlayState(), PLAY_PLAYING);
  EXPECT_NE(Clip(0x22502)->GetPlayState(), PLAY_PLAYING);
  // The map's own two clips play from the start; the journey's waits.
  EXPECT_EQ(Clip(0x22503)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x22504)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Object(0x22506).visible);
  Enter({{0xB0014, 1}, {0x110001, 1}});
  // The two clips the story opens are shown and play.
  for (uint32_t id : {0x22501u, 0x22502u}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x600FF));
  // Leaving the map gives long presses back.
  Scene().GetRoomManager()->ChangeRoom(0x20008, 1);
  EXPECT_TRUE(Scene().IsLongPressOn());
  EXPECT_TRUE(Scene().IsHeroOpensInventory());
}

// Each place by a tap (a walk to its point) and by a double tap (at once);
// the rows y 120 and 121 lie in two places and lead to the first. Room
// 0x80001 has two points: a tap walks to the one of the hero's side and
// writes it, a double tap leaves the side as it is. An item dropped on a
// place is a tap there: a place is nothing the player can act on.
TEST_F(MapRoomTest, ThePlacesLeadToTheirRooms) {
  struct Case {
    const char* name;
    VarValues vars;
    Input input;
    uint32_t room;
    Point walkedTo;
    VarValues after = {};
  };
  const Case cases[] = {
      {"0x10005", {}, {Input::kTap, 20, 100}, 0x10005, {60, 174}},
      {"0x80001, first side",
       {{0x110002, 1}, {kMapSide80001First, 1}},
       {Input::kTap, 140, 72},
       0x80001,
       {152, 66},
       {{kMapSide80001First, 1}, {kMapSide80001Second, 0}}},
      {"0x80001, second side",
       {},
       {Input::kTap, 140, 72},
       0x80001,
       {117, 82},
       {{kMapSide80001First, 0}, {kMapSide80001Second, 1}}},
      {"0x80001 at once keeps the pair",
       {{0x110002, 1}, {kMapSide80001First, 1}, {kMapSide80001Second, 1}},
       {Input::kDoubleTap, 140, 72},
       0x80001,
       {},
       {{kMapSide80001First, 1}, {kMapSide80001Second, 1}}},
      {"0x80001 at once from the second side keeps the pair",
       {{0x110002, 1}, {kMapSide80001First, 0}, {kMapSide80001Second, 0}},
       {Input::kDoubleTap, 140, 72},
       0x80001,
       {},
       {{kMapSide80001First, 0}, {kMapSide80001Second, 0}}},
      {"0x20001", {}, {Input::kTap, 200, 100}, 0x20001, {158, 111}},
      {"0x20001 over 0x20008", {}, {Input::kTap, 200, 121}, 0x20001, {158, 111}},
      {"0x20008", {}, {Input::kTap, 200, 130}, 0x20008, {154, 126}},
      {"0x40001", {}, {Input::kTap, 77, 72}, 0x40001, {57, 87}},
      {"0x100001", {{0x15000D, 1}, {0x110001, 1}}, {Input::kTap, 77, 27}, 0x100001, {123, 59}},
      {"0x200001", {{0xF0008, 1}, {0x15000E, 1}}, {Input::kTap, 87, 187}, 0x200001, {100, 180}},
      {"0x10005 at once", {}, {Input::kDoubleTap, 20, 100}, 0x10005, {}},
      {"0x10005 by an item dropped on it",
       {},
       DropAt(0xA0005, {20, 100}, 0xE0001),
       0x10005,
       {60, 174}},
      {"0x100001 at once",
       {{0x15000D, 1}, {0x110001, 1}},
       {Input::kDoubleTap, 77, 27},
       0x100001,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRoomScenario({.name = c.name, .room = kMap, .vars = c.vars});
    const Point start = Hero().pos;
    Point last = start;
    Apply(c.input);
    ASSERT_TRUE(RunUntil(
        [&] {
          if (CurrentRoom() == kMap) last = Hero().pos;
          return CurrentRoom() == c.room;
        },
        400));
    if (c.input.kind != Input::kDoubleTap) {
      // The walk ends on the even point at or before the place's point.
      EXPECT_EQ(last, OnWalkGrid(c.walkedTo));
    } else {
      EXPECT_EQ(last, start) << "no walk";
    }
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

// The ways north and south lead nowhere until the story opens them; the
// way south then only walks the hero near it. Taps elsewhere during a walk
// never leave.
TEST_F(MapRoomTest, ClosedWaysAndDroppedExitsStayOnTheMap) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<Input> inputs;
  };
  const Case cases[] = {
      {"north without its first flag", {{0x110001, 1}}, {{Input::kTap, 77, 27}}},
      {"north without the second walk map", {{0x15000D, 1}}, {{Input::kDoubleTap, 77, 27}}},
      {"south closed", {{0xF0008, 1}}, {{Input::kTap, 87, 187}}},
      {"south closed, double tap", {{0x15000E, 1}}, {{Input::kDoubleTap, 87, 187}}},
      {"a tap elsewhere during the walk",
       {},
       {{Input::kTap, 20, 100}, Wait(2), {Input::kTap, 300, 60}}},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.inputs;
    inputs.push_back(Wait(300));
    RunRoomScenario({.name = c.name, .room = kMap, .vars = c.vars, .inputs = inputs}, kMap);
  }
  // The closed way south walks the hero to its point all the same.
  RunRoomScenario(
      {.name = "south walk", .room = kMap, .inputs = {{Input::kTap, 87, 187}, Wait(300)}}, kMap);
  EXPECT_EQ(Hero().pos, Point(100, 180));
}

// Where no way leads, a tap is the scene's own walk toward the tapped point:
// the hero ends where the same tap takes him with no place there at all.
TEST_F(MapRoomTest, TapsWhereNoWayLeadsAreOrdinaryWalks) {
  struct Case {
    const char* name;
    VarValues vars;
    uint32_t region;
    Point tap;
  };
  const Case cases[] = {
      {"north closed", {}, 0xE0005, {77, 27}},
      {"north without its first flag", {{0x110001, 1}}, 0xE0005, {77, 27}},
      {"north without the second walk map", {{0x15000D, 1}}, 0xE0005, {77, 27}},
      {"a caption only", {}, 0xE0006, {287, 220}},
      {"another caption only", {}, 0xE0007, {177, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    Scene().RemoveRoomObject(c.region, 0);
    const Point start = Hero().pos;
    Tap(c.tap.x, c.tap.y);
    Frames(300);
    const Point walked = Hero().pos;
    ASSERT_NE(walked, start);
    RunRoomScenario({.name = c.name,
                     .room = kMap,
                     .vars = c.vars,
                     .inputs = {{Input::kTap, c.tap.x, c.tap.y}, Wait(300)},
                     .expectHeroPos = walked},
                    kMap);
  }
}

// Item events over a place never take it: the bar's hover and pick, a drop
// on nothing (cancelled), and an item used on another one, which reaches
// the room once the hero has turned, the pen still on the place. The
// journey that falls due starts on that very event.
TEST_F(MapRoomTest, ItemEventsTakeNoPlaceAndTheJourneyStillFollows) {
  const VarValues open = {{0x15000D, 1}, {0x110001, 1}, {0xF0008, 1}, {0x15000E, 1}};
  const Point places[] = {{20, 100}, {200, 100}, {200, 130}, {140, 72},
                          {77, 27},  {77, 72},   {87, 187}};
  for (int32_t type :
       {EVT_ITEM_HOVER2, EVT_ITEM_HOVER, EVT_ITEM_PICK, EVT_ITEM_USE, EVT_ITEM_CANCEL}) {
    for (const Point& at : places) {
      SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(at.x) + "," +
                   std::to_string(at.y));
      Enter(open);
      const Point start = Hero().pos;
      if (type == EVT_ITEM_USE) {
        Scene().AddItem(0xA0005);
        Scene().AddItem(0xA0047);
        Frame(type, 0xA0005, 0xA0047, at.x, at.y);
        for (int i = 0; i < 40; ++i) Move(at.x, at.y);
      } else {
        Frame(type, 0xA0005, 0, at.x, at.y);
      }
      Frames(150);
      EXPECT_EQ(CurrentRoom(), kMap);
      EXPECT_EQ(Hero().pos, start) << "no walk";
    }
    if (type == EVT_ITEM_USE) continue;
    Enter();
    SetVar(kRoom20009Journey, 1);
    Frame(type, 0xA0005, 0, 20, 100);
    EXPECT_EQ(Var(kRoom20009Journey), 0) << type;
    EXPECT_TRUE(Object(0x22506).visible) << type;
    EXPECT_FALSE(Hero().visible) << type;
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400001u; }, 60)) << type;
  }
}

// The event that leaves the map goes no further: the game-wide item
// script, whose news reset answers any event, does not run for it.
TEST_F(MapRoomTest, TheEventThatLeavesGoesNoFurther) {
  struct Case {
    const char* name;
    VarValues vars;
    Point at;
    uint32_t room;
  };
  const Case cases[] = {
      {"0x10005", {}, {20, 100}, 0x10005},
      {"0x20001", {}, {200, 100}, 0x20001},
      {"0x20008", {}, {200, 130}, 0x20008},
      {"0x80001, first side", {{kMapSide80001First, 1}}, {140, 72}, 0x80001},
      {"0x80001, second side", {}, {140, 72}, 0x80001},
      {"0x100001", {{0x15000D, 1}, {0x110001, 1}}, {77, 27}, 0x100001},
      {"0x40001", {}, {77, 72}, 0x40001},
      {"0x200001", {{0xF0008, 1}, {0x15000E, 1}}, {87, 187}, 0x200001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    SetVar(VarNewsReset, 1);
    journal.clear();
    DoubleTap(c.at.x, c.at.y);
    EXPECT_EQ(CurrentRoom(), c.room);
    EXPECT_TRUE(Journal("text-").empty());
  }
  // Nor the event that ends the journey.
  Enter({{kRoom20009Journey, 1}});
  ASSERT_TRUE(RunUntil([this] { return Object(0x22506).visible; }, 5));
  SetVar(VarNewsReset, 1);
  journal.clear();
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400001u; }, 60));
  EXPECT_TRUE(Journal("text-").empty());
}

TEST_F(MapRoomTest, TheJourneyCarriesTheHeroOffWithInputOff) {
  Enter({{kRoom20009Journey, 1}});
  EXPECT_FALSE(Hero().visible);
  Frame();
  EXPECT_EQ(Var(kRoom20009Journey), 0);
  EXPECT_TRUE(Object(0x22506).visible);
  EXPECT_EQ(Clip(0x22506)->GetFps(), 4);
  EXPECT_EQ(Clip(0x22506)->m_nRepeat, 1u);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  // One pass of four frames at 4 frames a second: a second, the hero
  // hidden throughout.
  for (int n = 0; n < 20; ++n) {
    Frame();
    ASSERT_FALSE(Hero().visible) << n;
  }
  EXPECT_EQ(CurrentRoom(), kMap);
  Scene().ShowInventory(1);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400001u; }, 30));
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_FALSE(InventoryShown()) << "everything stopped before the change";
  // Entered again, the map does not repeat it.
  Enter();
  Frames(40);
  EXPECT_EQ(CurrentRoom(), kMap);
  // Falling due while the map is current, after its Start, the journey
  // hides the hero itself.
  ASSERT_TRUE(Hero().visible);
  SetVar(kRoom20009Journey, 1);
  Frame();
  EXPECT_TRUE(Object(0x22506).visible);
  EXPECT_FALSE(Hero().visible);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400001u; }, 30));
}

TEST_F(MapRoomTest, CaptionsAndCursorsFollowThePen) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pen;
    uint32_t caption;
    int shape;
    // Where the caption stands, when not at the pen.
    std::optional<Point> at = {};
  };
  const Case cases[] = {
      {"0x20008", {}, {200, 130}, 39001, 5},
      {"0x10005", {}, {20, 100}, 39002, 10},
      {"0x20001", {}, {200, 100}, 39001, 6},
      {"both: the later caption and shape", {}, {200, 120}, 39001, 6, Point{200, 100}},
      {"0x80001, first side", {{0x110002, 1}, {kMapSide80001First, 1}}, {140, 72}, 39004, 8},
      {"0x80001, second side", {}, {140, 72}, 39004, 4},
      {"north open", {{0x15000D, 1}, {0x110001, 1}}, {77, 27}, 39006, 10},
      {"north without the walk map", {{0x15000D, 1}}, {77, 27}, 39006, 1},
      {"north closed", {}, {77, 27}, 39009, 1},
      {"0x40001", {}, {77, 72}, 39003, 10},
      {"south open", {{0xF0008, 1}, {0x15000E, 1}}, {87, 187}, 39005, 8},
      {"south closed", {{0xF0008, 1}}, {87, 187}, 39010, 1},
      {"a caption only", {}, {287, 220}, 39007, 1},
      {"another caption only", {}, {177, 27}, 39008, 1},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name, .room = kMap, .vars = c.vars});
    Move(c.pen.x, c.pen.y);
    EXPECT_EQ(CursorShape(), c.shape) << c.name;
    Frames(2);
    EXPECT_EQ(Caption(), c.caption) << c.name;
    // Each caption stands at its place's point, where the pen is here.
    const auto* talker = dynamic_cast<const CTalker*>(Scene().GetMainTalker());
    ASSERT_NE(talker, nullptr);
    const Point at = c.at.value_or(c.pen);
    EXPECT_EQ(talker->GetTextPos().x, at.x) << c.name;
    EXPECT_EQ(talker->GetTextPos().y, at.y) << c.name;
  }
  // Not for an item over a place.
  Enter();
  Frame(EVT_ITEM_HOVER, 0xA0005, 0, 20, 100);
  Frames(2);
  EXPECT_EQ(Caption(), 0u);
}

TEST_F(MapRoomTest, EnterMakesEveryObjectAndLeaveReleasesThem) {
  Enter();
  CScene& scene = Scene();
  const tables::Made made[] = {{0x22501, 0x82501},
                               {0x22502, 0x82502},
                               {0x22503, 0x82503},
                               {0x22504, 0x82504},
                               {0x22506, 0x82506}};
  tables::ExpectMadeFrom(scene, made);
  // The map's own track, from its music entry.
  ASSERT_NE(scene.FindTrack(0xC000C), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000C)->entryId, 0x200000Cu);
  // It loops without end; the map has no sounds of its own.
  const tables::Loops loops[] = {{0xC000C, 0}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At at[] = {{0x22501, {245, 84}},
                           {0x22502, {204, 55}},
                           {0x22503, {49, 57}},
                           {0x22504, {32, 2}},
                           {0x22506, {244, 122}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {
      {0x22501, 10}, {0x22502, 20}, {0x22503, 10}, {0x22504, 0}, {0x22506, 10}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot regions[] = {
      {0xE0001, {7, 92}, 32, 27},   {0xE0002, {160, 91}, 82, 31}, {0xE0003, {160, 120}, 82, 20},
      {0xE0004, {120, 67}, 40, 14}, {0xE0005, {65, 17}, 25, 20},  {0xE0006, {257, 200}, 62, 40},
      {0xE0007, {155, 20}, 45, 15}, {0xE0008, {80, 177}, 17, 22}, {0xE0009, {55, 60}, 45, 25}};
  tables::ExpectHotspots(scene, regions);
  // The two walk maps from their own entries, the first one in use, with
  // the bands that hide the hero behind the map's relief.
  auto* first = dynamic_cast<CWalkMap*>(scene.FindObject(0x600EF));
  auto* second = dynamic_cast<CWalkMap*>(scene.FindObject(0x600FF));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  scene.AddRoomObject(0x80000FE, 0x6FFFF);
  EXPECT_EQ(first->GetImage(), dynamic_cast<CWalkMap*>(scene.FindObject(0x6FFFF))->GetImage());
  scene.RemoveRoomObject(0x6FFFF, 0);
  scene.AddRoomObject(0x80000FF, 0x6FFFF);
  EXPECT_EQ(second->GetImage(), dynamic_cast<CWalkMap*>(scene.FindObject(0x6FFFF))->GetImage());
  scene.RemoveRoomObject(0x6FFFF, 0);
  const RECT bands[] = {
      {0, 175, 319, 203}, {0, 139, 319, 169}, {0, 100, 319, 121}, {0, 66, 319, 78}};
  for (int band = 1; band <= 4; ++band) {
    const RECT& rect = first->GetBand(band);
    const RECT& want = bands[band - 1];
    EXPECT_EQ(rect.top, want.top) << band;
    EXPECT_EQ(rect.bottom, want.bottom) << band;
    EXPECT_EQ(rect.right, want.right) << band;
  }
  EXPECT_TRUE(Sprite(0x22504)->m_bPriorityOn);
  EXPECT_FALSE(Sprite(0x22503)->m_bPriorityOn);
  std::vector<uint32_t> census = {0x22501, 0x22502, 0x22503, 0x22504, 0x22506, 0x600EF, 0x600FF};
  for (uint32_t id = 0xE0001; id <= 0xE0009; ++id) census.push_back(id);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  EXPECT_EQ(Object(0x22502).layer, 20);
  EXPECT_EQ(Object(0x22504).layer, 0);
  Scene().GetRoomManager()->ChangeRoom(0x20008, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
  // The map's pictures are given back with it: the next room holds as much
  // as when it is entered from itself.
  const uint32_t afterMap = CMemMgr::GetStat(MEMCAT_GFX);
  Scene().GetRoomManager()->ChangeRoom(0x20008, 1);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), afterMap);
}

}  // namespace maptest
}  // namespace kit
