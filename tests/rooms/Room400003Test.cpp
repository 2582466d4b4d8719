// Room 0x400003 on the room kit: what Enter builds, Start from each
// neighbour and after a load with the view the puzzle's state asks for, the
// way into the puzzle with the countdown's budget, room 0x400002's remark,
// the two exits, and the line hooks that open and close the puzzle.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400003Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/QuietTexts.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomEvent.h"
#include "world/RoomManager.h"

namespace kit::room400003test {

// The ids the room names, by its names.
using namespace ::room400003;
namespace {

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

constexpr uint32_t kRoom = 0x400003;

// Background and walk map of each view.
struct View {
  uint32_t background;
  uint32_t walkMap;
};
constexpr View kClosed = {0x2001F, 0x6001F};
constexpr View kOpen = {0x20020, 0x60020};
constexpr View kSolved = {0x20021, 0x60021};

class Room400003Test : public QuietTextsTest {
 protected:
  void SetUp() override {
    QuietTextsTest::SetUp();
    quiet = {"room 0x400003", "track 0xc0010 fade 1 loop 2442-156027"};
  }
  // The scenario with the countdown item defined (room 0x400001 defines it)
  // and the row's items given once the room started.
  void Run(const Scenario& row) {
    RunScenario({.name = row.name, .room = row.room, .vars = row.vars, .hero = row.hero});
    m_state.DefineItem(countdown::kCountdownItem, 0x40281);
    for (uint32_t item : row.items) Scene().AddItem(item);
    for (const Input& input : row.inputs) Apply(input);
    Check(row);
  }
  // Where the hero stands, as the walk map snapped him to its grid of even
  // points.
  void ExpectHeroAt(Point pos) { EXPECT_EQ(Hero().pos, OnWalkGrid(pos)); }
  CTimer* Timer() { return dynamic_cast<CTimer*>(Scene().FindObject(countdown::kTimer)); }
  void ExpectView(const View& view) {
    ASSERT_NE(Scene().GetBackground(), nullptr);
    EXPECT_EQ(Scene().GetBackground()->GetId(), view.background);
    EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(view.walkMap));
    ASSERT_NE(Scene().GetWalkMap(), nullptr);
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).top, 0);
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).bottom, 239);
  }
};

TEST_F(Room400003Test, EnterBuildsTheClosedViewFromItsEntries) {
  RunScenario({.name = "census", .room = kRoom, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  const tables::Made made[] = {
      {kGlow, 0x81901}, {0x10841, 0x40841}, {0x10842, 0x40842}, {0x10843, 0x40843}};
  tables::ExpectMadeFrom(scene, made);
  const tables::At positions[] = {
      {kGlow, {262, 192}}, {0x10841, {304, 164}}, {0x10842, {313, 175}}, {0x10843, {262, 153}}};
  tables::ExpectPositions(scene, positions);
  const tables::Hotspot hotspots[] = {{kDoor, {0, 118}, 30, 69}, {kPuzzleDoor, {270, 113}, 49, 47}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Layer layers[] = {{kDoor, 0}, {kPuzzleDoor, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {{kPuzzleDoor, {250, 211}, 225}, {kDoor, {62, 208}, 135}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const uint32_t tappable[] = {kDoor};
  const uint32_t notTappable[] = {kPuzzleDoor, kGlow};
  tables::ExpectTappable(scene, tappable, notTappable);
  for (uint32_t id : {kGlow, 0x10841u, 0x10842u, 0x10843u, 0x20718u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kGlow)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(kGlow)->m_nOpacity, 20);
  const tables::Made walkMaps[] = {
      {kClosed.walkMap, 0x800001F}, {kOpen.walkMap, 0x8000020}, {kSolved.walkMap, 0x8000021}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  ExpectView(kClosed);
  ASSERT_NE(Timer(), nullptr);
  EXPECT_FALSE(Timer()->IsRunning());
  tables::ExpectDeclared(m_state, 0x190001, 0x190004);
  ASSERT_NE(scene.FindTrack(0xC0010), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC0010)->entryId, 0x2000010u);
}

// Where the hero stands, and whether the music starts again: from room
// 0x400002 and after a load here it does, from the puzzle and from room
// 0x400005 (the same track) it goes on.
TEST_F(Room400003Test, StartPlacesTheHeroByTheRoomHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    bool music;
    VarValues after;
  };
  const Case cases[] = {
      // The data set's closed view has a post at the arrival's place, which
      // puts the hero on the ground beside it: (59, 208).
      {"from 0x400002", {{kCameFrom400002, 1}}, {59, 208}, 315, true, {{kCameFrom400002, 0}}},
      // Placed before the open view is rebuilt: on the closed view's ground,
      // although the open view has none of its post.
      {"from 0x400002, the puzzle open",
       {{kCameFrom400002, 1}, {VarCountdownOn, 1}, {VarCountdownMs, 60000}, {VarPuzzleOpen, 1}},
       {59, 208},
       315,
       true,
       {{kCameFrom400002, 0}, {VarPuzzleOpen, 1}}},
      {"from the puzzle", {{kCameFrom400004, 1}}, {250, 211}, 45, false, {{kCameFrom400004, 0}}},
      {"from 0x400005", {{kCameFrom400005, 1}}, {288, 197}, 0, false, {{kCameFrom400005, 0}}},
  };
  for (const Case& c : cases) {
    VarValues after = c.after;
    after.push_back({kCameFrom400003, 1});
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .inputs = {Wait(3)},
                 .expectVars = after,
                 .expectFacing = c.facing,
                 .expectHeroVisible = true});
    ExpectHeroAt(c.pos);
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing)) << c.name;
    EXPECT_EQ(Journal("track") == Lines{"track 0xc0010 fade 1 loop 2442-156027"}, c.music)
        << c.name;
  }
  // A load here (only the room's own flag set) keeps the saved place and
  // starts the music again.
  RunScenario({.name = "load", .room = kRoom, .vars = {{kCameFrom400005, 1}}});
  SetVar(VarCountdownOn, 0);
  journal.clear();
  LoadSavedGame(kRoom, {150, 210}, 90);
  Frames(3);
  EXPECT_EQ(Hero().pos, Point(150, 210));
  EXPECT_EQ(Hero().facing, 90);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0010 fade 1 loop 2442-156027"});
  // A scene of the room before hid him: Start shows him.
  StartGame();
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

// The view follows the puzzle's state; the solved view shows the pictures
// that room 0x400005 left.
TEST_F(Room400003Test, StartRebuildsTheViewFromThePuzzlesState) {
  struct Case {
    const char* name;
    VarValues vars;
    View view;
    bool glow;
    bool puzzleTappable;
    bool timer;
    std::vector<ObjectCheck> objects;
  };
  const Case cases[] = {
      {"countdown running, item carried",
       {{VarCountdownOn, 1}, {VarCountdownMs, 60000}},
       kClosed,
       false,
       false,
       true,
       {{0x10841, false}, {0x10842, false}, {0x10843, false}}},
      {"puzzle open",
       {{VarCountdownOn, 1}, {VarCountdownMs, 60000}, {VarPuzzleOpen, 1}},
       kOpen,
       true,
       true,
       true,
       {}},
      {"puzzle open, back from it",
       {{VarCountdownOn, 1}, {VarCountdownMs, 60000}, {VarPuzzleOpen, 1}, {kCameFrom400004, 1}},
       kOpen,
       true,
       false,
       true,
       {}},
      // Room 0x400005's arrival places the hero later; the puzzle's door
      // stays untappable all the same.
      {"puzzle open, back from it and from 0x400005",
       {{VarCountdownOn, 1},
        {VarCountdownMs, 60000},
        {VarPuzzleOpen, 1},
        {kCameFrom400004, 1},
        {kCameFrom400005, 1}},
       kOpen,
       true,
       false,
       true,
       {}},
      {"puzzle open, countdown over", {{VarPuzzleOpen, 1}}, kClosed, false, false, false, {}},
      {"solved",
       {{VarCountdownOn, 1}, {VarPuzzleOpen, 1}, {VarPuzzleSolved, 1}},
       kSolved,
       false,
       false,
       false,
       {{0x10841, true, {}, Point(304, 164)}, {0x10842, true}, {0x10843, false}}},
      {"solved, both pictures taken",
       {{VarPuzzleSolved, 1}, {kRoom400005TookPicture, 1}, {kRoom400005TookA02E1, 1}},
       kSolved,
       false,
       false,
       false,
       {{0x10841, false}, {0x10842, false}, {0x10843, false}}},
      {"solved, the passage open",
       {{VarPuzzleSolved, 1}, {kPassage400005Open, 1}},
       kSolved,
       false,
       false,
       false,
       {{0x10841, true, {}, Point(291, 155)}, {0x10842, true}, {0x10843, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunScenario({.name = c.name, .room = kRoom, .vars = c.vars, .expectObjects = c.objects});
    ExpectView(c.view);
    EXPECT_EQ(Object(kGlow).visible, c.glow);
    EXPECT_EQ(Scene().IsInteractive(kPuzzleDoor), c.puzzleTappable);
    EXPECT_TRUE(Scene().IsInteractive(kDoor));
    EXPECT_EQ(Timer()->IsRunning(), c.timer);
    if (c.timer) {
      EXPECT_NEAR(Timer()->GetRemainingMs(), 60000, 100);
    }
  }
}

// A game saved in the open view and loaded again: the view, the countdown
// from the time stored at the last event, and the music.
TEST_F(Room400003Test, ALoadInTheOpenViewRebuildsItAndResumesTheCountdown) {
  RunScenario({.name = "open",
               .room = kRoom,
               .vars = {{VarCountdownOn, 1},
                        {VarCountdownMs, 90000},
                        {VarPuzzleOpen, 1},
                        {kCameFrom400005, 1}},
               .inputs = {Wait(25)}});
  const int32_t stored = Var(VarCountdownMs);
  EXPECT_NEAR(stored, 89000, 100);
  journal.clear();
  LoadSavedGame(kRoom, {200, 215}, 270);
  Frames(3);
  ExpectView(kOpen);
  EXPECT_TRUE(Object(kGlow).visible);
  EXPECT_TRUE(Scene().IsInteractive(kPuzzleDoor));
  EXPECT_NEAR(Timer()->GetRemainingMs(), stored - 3 * 40, 50);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0010 fade 1 loop 2442-156027"});
  ExpectHeroAt({200, 215});
}

// The budget is the countdown's time left in steps of 9000 ms above 12.
TEST_F(Room400003Test, UsingTheOpenPuzzleEntersItWithTheTimeLeftAsItsBudget) {
  const std::pair<int32_t, int32_t> cases[] = {{53000, 17}, {8999, 12}, {-30, 12}};
  for (const auto& [ms, budget] : cases) {
    RunScenario({.name = "enter",
                 .room = kRoom,
                 .vars = {{VarCountdownMs, ms}, {VarPuzzleOpen, 1}},
                 .inputs = {{Input::kVerb, EVT_USE, kPuzzleDoor}}});
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400004; }, 200)) << ms;
    EXPECT_EQ(Var(VarPuzzleBudget), budget) << ms;
    EXPECT_FALSE(InventoryShown()) << "all that ran here stopped first";
  }
  RunScenario({.name = "looked at",
               .room = kRoom,
               .vars = {{VarCountdownMs, 53000}, {VarPuzzleOpen, 1}},
               .inputs = {{Input::kVerb, EVT_LOOK, kPuzzleDoor}, Wait(200)},
               .expectVars = {{VarPuzzleBudget, 0}},
               .expectRoom = kRoom});
}

// The countdown runs on in this room and stores its time after each event;
// when it runs out the hero's line depends on the puzzle.
TEST_F(Room400003Test, TheCountdownRunsOutWithTheLineOfThePuzzlesState) {
  Run({.name = "item carried",
       .room = kRoom,
       .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 2000}},
       .items = {0xA00C1, countdown::kCountdownItem},
       .inputs = {Wait(25)}});
  EXPECT_NEAR(Var(VarCountdownMs), 1000, 100);
  Frames(100);
  EXPECT_EQ(Journal("line "), Lines{"line 25025:0"});
  EXPECT_EQ(Items(), (ItemList{0xA00C1, countdown::kFormerItem}));
  EXPECT_EQ(Var(VarCountdownOn), 0);

  // The open puzzle closes: the closed view, the item back in the hero's
  // hands after his walk and gesture, the countdown over.
  Run({.name = "puzzle open",
       .room = kRoom,
       .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 40}, {VarPuzzleOpen, 1}},
       .inputs = {Wait(300)},
       .expectVars = {{VarPuzzleOpen, 0}, {VarCountdownMs, 0}, {VarCountdownOn, 0}},
       .expectItems = ItemList{countdown::kFormerItem},
       .expectLines = Lines{"line 25012:0"}});
  ExpectHeroAt({250, 211});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, (Point{260, 190})) << "stopped there for his gesture";
  ExpectView(kClosed);
  EXPECT_FALSE(Object(kGlow).visible);
  EXPECT_FALSE(Scene().IsInteractive(kPuzzleDoor));
  EXPECT_TRUE(Scene().IsInteractive(kDoor));
  // The line closes the puzzle with time left on the stored countdown: the
  // time is gone too.
  Run({.name = "closed with time left",
       .room = kRoom,
       .vars = {{VarCountdownMs, 50000}, {VarPuzzleOpen, 1}},
       .inputs = {{Input::kHookBefore, countdown::kLinePuzzleCloses}},
       .expectVars = {{VarPuzzleOpen, 0}, {VarCountdownMs, 0}}});
}

// Line 23138 takes the item into the door and opens the puzzle; the time
// runs on.
TEST_F(Room400003Test, Line23138OpensThePuzzle) {
  Run({.name = "23138",
       .room = kRoom,
       .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 100000}, {kCameFrom400002, 1}},
       // The hero's other items stay with him.
       .items = {0xA00C1, countdown::kCountdownItem, countdown::kFormerItem},
       .inputs = {{Input::kSay, 23138}, Wait(200)},
       .expectVars = {{VarPuzzleOpen, 1}, {VarCountdownOn, 1}},
       .expectFacing = 270,
       .expectItems = ItemList{0xA00C1, countdown::kFormerItem},
       .expectLines = Lines{"line 23138:0"}});
  ExpectHeroAt({250, 211});
  EXPECT_EQ(Hero().pos.x, 250) << "walked to the door";
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, (Point{340, 190})) << "stopped there for his gesture";
  ExpectView(kOpen);
  EXPECT_TRUE(Object(kGlow).visible);
  EXPECT_TRUE(Scene().IsInteractive(kPuzzleDoor));
  EXPECT_FALSE(InventoryShown()) << "the item went in: the bar closed";
  EXPECT_TRUE(Timer()->IsRunning());
  EXPECT_LT(Var(VarCountdownMs), 100000);
  // Come from the right, he turns to the door from the way he walked.
  Run({.name = "23138 from the right",
       .room = kRoom,
       .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 100000}},
       .items = {countdown::kCountdownItem},
       .hero = HeroPlace{{300, 215}, 270},
       .inputs = {{Input::kSay, 23138}, Wait(200)},
       .expectFacing = 270});
}

// The hero's hand at the door: line 23138 puts the item in, the end of
// line 25012 takes the former item back out; one gesture each.
TEST_F(Room400003Test, TheHeroReachesIntoTheDoorOncePerLine) {
  struct Case {
    const char* name;
    bool before;
    uint32_t line;
  };
  const Case cases[] = {{"23138", true, 23138}, {"25012", false, countdown::kLinePuzzleCloses}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run({.name = c.name,
         .room = kRoom,
         .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 100000}},
         .items = {countdown::kCountdownItem},
         .hero = HeroPlace{{150, 220}, 90}});
    // Said as a conversation says it; the kit, given no frame, only starts
    // it.
    EXPECT_NONFATAL_FAILURE(SayHooked(c.line, 0, 0, 0), "still said");
    HeroGestures gestures;
    // The frames at which the gesture ends and the door opens.
    int gestureEnd = -1;
    int opened = -1;
    for (int i = 0; i < 200; ++i) {
      const bool gesturing = Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_3;
      gestures.Look(*Scene().GetHero());
      Frame();
      if (gesturing && Scene().GetHero()->m_nAction != ACTOR_DO_GESTURE_3) gestureEnd = i;
      if (opened < 0 && Scene().GetBackground()->GetId() == kOpen.background) opened = i;
    }
    EXPECT_EQ(gestures.seen, std::vector<int>{ACTOR_DO_GESTURE_3});
    // The door opens 300 ms after the hand went in.
    if (c.before) {
      EXPECT_NEAR(opened - gestureEnd, 8, 1);
    }
  }
}

// Room 0x400002's remark: the first event stops the countdown and the hero
// says line 24186, after which a running countdown ends with line 25025.
TEST_F(Room400003Test, TheArrivalRemarkEndsTheCountdown) {
  Run({.name = "countdown running",
       .room = kRoom,
       .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 100000}, {VarArrivalRemark, 1}},
       .items = {countdown::kCountdownItem},
       .inputs = {Wait(150)},
       .expectVars = {{VarArrivalRemark, 0}, {VarCountdownOn, 0}, {VarCountdownMs, 0}},
       .expectItems = ItemList{countdown::kFormerItem},
       .expectLines = Lines{"line 24186:0", "line 25025:0"},
       .expectJournal = {"text+ 24186"},
       .journalOnly = {"text"}});
  EXPECT_FALSE(Timer()->IsRunning());
  Run({.name = "no countdown",
       .room = kRoom,
       .vars = {{VarArrivalRemark, 1}},
       .inputs = {Wait(150)},
       .expectVars = {{VarArrivalRemark, 0}},
       .expectLines = Lines{"line 24186:0"}});
}

TEST_F(Room400003Test, TheInterludeHookPlaysItsCutscene) {
  RunScenario({.name = "27094",
               .room = kRoom,
               .inputs = {{Input::kHookAfter, 27094}},
               .expectJournal = {"cutscene 0x400008"},
               .journalOnly = {"cutscene"}});
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// The texts next to the hooked ones change nothing: the door stays shut,
// the countdown runs on, the hero stays, no item, line or cutscene.
TEST_F(Room400003Test, TheTextsBesideTheHookedOnesDoNothing) {
  CheckQuietTexts({.name = "the countdown running",
                   .room = kRoom,
                   .vars = {{VarCountdownOn, 1}, {VarCountdownMs, 100000}},
                   .items = {countdown::kFormerItem},
                   .hero = HeroPlace{{200, 215}, 0}},
                  {{23139, {0, 2}}, {27095, {0, 2}}, {24187, {0, 2}}, {25013, {0, 2}}},
                  {kGlow, kFirstPicture, kSecondPicture, kPassagePicture},
                  {VarPuzzleOpen, VarCountdownOn});
}

// An event that changes no room answers 1, so the item script goes on with
// it; so does the per-frame part.
TEST_F(Room400003Test, AnOrdinaryEventAnswersOne) {
  RunScenario({.name = "closed", .room = kRoom});
  CRoom& room = *Scene().GetRoomManager()->GetCurrentRoom();
  EXPECT_EQ(room.OnEvent(EVT_NONE, 0, 0, 150, 120, 150, 120), 1);
  EXPECT_EQ(room.OnEventSync(EVT_NONE, 0, 0, 150, 120, 150, 120), 1);
}

// The exit to room 0x400002 is always open; the one to room 0x400005 only
// once the puzzle is solved.
TEST_F(Room400003Test, TheExitsLeadToTheNeighbours) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<Input> inputs;
    uint32_t room;
  };
  const VarValues solved = {{VarPuzzleSolved, 1}};
  const Case cases[] = {
      {"0x400002: tap", {}, {{Input::kTap, 30, 190}, Wait(300)}, 0x400002},
      {"0x400002: double tap", {}, {{Input::kDoubleTap, 30, 190}, Wait(1)}, 0x400002},
      {"0x400002: interrupted",
       {},
       {{Input::kTap, 30, 190}, Wait(2), {Input::kTap, 150, 220}, Wait(300)},
       kRoom},
      {"0x400005: tap", solved, {{Input::kTap, 300, 120}, Wait(300)}, 0x400005},
      {"0x400005: double tap", solved, {{Input::kDoubleTap, 300, 120}, Wait(1)}, 0x400005},
      {"0x400005 before the puzzle is solved",
       {},
       {{Input::kDoubleTap, 300, 120}, Wait(60)},
       kRoom},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .hero = HeroPlace{{150, 220}, 0},
                     .inputs = c.inputs},
                    c.room);
  }
}

// The events that leave go no further than the room: the exits and the
// open puzzle's door.
using Room400003LeavingTest = EventThatLeavesKit;
TEST_F(Room400003LeavingTest, TheEventsThatLeaveGoNoFurther) {
  const LeavingEvent events[] = {
      {"0x400002: double tap", {}, {Input::kDoubleTap, 30, 190}, 0x400002},
      {"0x400005: double tap", {{VarPuzzleSolved, 1}}, {Input::kDoubleTap, 300, 120}, 0x400005},
      {"the open puzzle used",
       {{VarCountdownMs, 53000}, {VarPuzzleOpen, 1}},
       {Input::kVerb, EVT_USE, kPuzzleDoor},
       kPuzzleRoom},
  };
  CheckEventsThatLeave(kRoom, events);
}

TEST_F(Room400003Test, TheCursorShowsTheOpenExits) {
  RunScenario({.name = "closed", .room = kRoom});
  Move(30, 190);
  EXPECT_EQ(CursorShape(), 7);
  Frame(EVT_ITEM_HOVER, 0, 0, 30, 190);
  EXPECT_NE(CursorShape(), 7);
  Move(300, 120);
  EXPECT_NE(CursorShape(), 3);
  // The rectangle's edges: left and top inside, right and bottom outside.
  const std::pair<Point, bool> edges[] = {{{13, 187}, true},  {{54, 194}, true},
                                          {{12, 190}, false}, {{55, 190}, false},
                                          {{30, 186}, false}, {{30, 195}, false}};
  for (const auto& [at, inside] : edges) {
    Scene().GetCursor()->SetShape(1);
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape() == 7, inside) << at.x << "," << at.y;
  }
  RunScenario({.name = "solved", .room = kRoom, .vars = {{VarPuzzleSolved, 1}}});
  Move(300, 120);
  EXPECT_EQ(CursorShape(), 3);
}

// The exits' rectangles to their edges, and their walk points (the left
// one in the solved view, whose ground lacks the closed view's post at
// that point).
using Room400003ExitEdgesTest = ExitEdgesTest;
TEST_F(Room400003ExitEdgesTest, TheTwoExits) {
  CheckExitEdges(kRoom, {.name = "to 0x400002",
                         .left = 13,
                         .top = 187,
                         .right = 55,
                         .bottom = 195,
                         .walkPoint = {59, 206},
                         .target = 0x400002,
                         .vars = {{VarPuzzleSolved, 1}},
                         .heroAt = Point{150, 220}});
  CheckExitEdges(kRoom, {.name = "to 0x400005",
                         .left = 272,
                         .top = 90,
                         .right = 320,
                         .bottom = 183,
                         .walkPoint = {288, 197},
                         .target = 0x400005,
                         .vars = {{VarPuzzleSolved, 1}},
                         .heroAt = Point{150, 220}});
}

// Items let go over the exits: only the drop on nothing to act on is a tap
// there, which leaves after the walk where the exit is open.
using Room400003ItemsOverExitTest = ItemsOverExitTest;
TEST_F(Room400003ItemsOverExitTest, ItemsOverTheExits) {
  const ItemsOverExit exits[] = {
      {.name = "to 0x400002",
       .room = kRoom,
       .at = {30, 190},
       .tapTarget = 0x400002,
       .item = 0xA0284,
       .other = 0xA0286,
       .hero = HeroPlace{{150, 220}, 0}},
      {.name = "to 0x400005, open",
       .room = kRoom,
       .at = {290, 150},
       .tapTarget = 0x400005,
       .item = 0xA0284,
       .other = 0xA0286,
       .vars = {{VarPuzzleSolved, 1}},
       .hero = HeroPlace{{150, 220}, 0}},
      {.name = "to 0x400005, closed",
       .room = kRoom,
       .at = {290, 150},
       .tapTarget = kRoom,
       .item = 0xA0284,
       .other = 0xA0286,
       .hero = HeroPlace{{150, 220}, 0}},
  };
  for (const ItemsOverExit& exit : exits) CheckItemsOverExit(exit);
}

}  // namespace
}  // namespace kit::room400003test
