// Room 0x20008 on the room kit: its start from the hub, from the travel map
// and after a load, the story states Start restores, the two exits and their
// cursors, the host's idle chain, the deferred reactions, the replays on
// their timers, the depth switch at row 200 and the shadow.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "rooms/opening/Room20008Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "world/RoomManager.h"

namespace kit::room20008 {
namespace {

using ::room20008::kGuest;
using ::room20008::kHost;
using ::room20008::kHostBehind;
using ::room20008::kHostInFront;
using ::room20008::kHostRest;
using ::room20008::kHub;
using ::room20008::kRoom;
constexpr uint32_t kMap = 0x10001;

using Lines = std::vector<std::string>;

class Room20008Test : public EventThatLeavesKit {
 protected:
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20008"};
  }
  // A fresh game straight into the room.
  void Enter(VarValues vars = {}) { RunScenario({.name = "entered", .room = kRoom, .vars = vars}); }
  // The room entered again in the same game.
  void Reenter() {
    journal.clear();
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
  }
  // On that very point: the hero's SetPosition would move it to the middle
  // of its walk-map cell.
  void PutHero(int x, int y) { Scene().GetHero()->m_ptPos = Point(x, y); }
  // The host clip on show, of those the idle chain passes through.
  uint32_t HostClip() {
    for (uint32_t id : {kHostRest, 0x20D05u, 0x20D02u, 0x20D27u, 0x20D0Au, 0x20D0Cu}) {
      if (Object(id).visible) return id;
    }
    return 0;
  }
};

// A hero that the room before left hidden (a pose of its own) is shown
// again.
TEST_F(Room20008Test, StartShowsAHeroTheRoomBeforeHid) {
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom, {{kCameFrom20006, 1}}));
}

// The hero stands where Start put him, on the walk map's cell: (285, 230)
// and (15, 190) become (284, 230) and (14, 190).
TEST_F(Room20008Test, StartPlacesTheHeroByWhereItCameFrom) {
  const Scenario rows[] = {
      {.name = "from the hub: only the host is there, at rest; the hub's music goes on",
       .room = kRoom,
       .vars = {{kCameFrom20006, 1}},
       .inputs = {Wait(15)},
       .expectVars = {{kCameFrom20006, 0}, {kCameFrom20008, 1}},
       .expectObjects = {{.id = kHostRest, .visible = true},
                         {.id = 0x10661, .visible = true},
                         {.id = 0x10662, .visible = true},
                         {.id = 0x20D13, .visible = true},
                         {.id = 0x20D4A, .visible = true},
                         {.id = 0x20D1F, .visible = true},
                         {.id = 0x20D2E, .visible = true},
                         {.id = 0x20D2F, .visible = true},
                         {.id = 0x20D30, .visible = true},
                         {.id = 0x20D05, .visible = false},
                         {.id = 0x20D1A, .visible = false},
                         {.id = 0x20D2B, .visible = false},
                         {.id = 0x20D16, .visible = false, .pos = Point(151, -100)},
                         {.id = 0x20D31, .visible = false},
                         {.id = 0x20D10, .visible = false},
                         {.id = 0x10663, .visible = false},
                         {.id = 0x20D24, .visible = false},
                         {.id = 0x20718, .visible = false}},
       .expectHeroPos = Point(284, 230),
       .expectFacing = 90,
       .expectHeroVisible = true},
      {.name = "from the travel map: the area's track fades in",
       .room = kRoom,
       .vars = {{kCameFrom10001, 1}},
       .inputs = {Wait(15)},
       .expectVars = {{kCameFrom10001, 0}, {kCameFrom20008, 1}},
       .expectHeroPos = Point(14, 190),
       .expectFacing = 270,
       .expectJournal = {"track 0xc0002 fade 1 loop 1364-161309"},
       .journalOnly = {"track"}},
  };
  for (const Scenario& row : rows) RunScenario(row);
  // The host's rest clip: one frame a second, seven passes.
  RunScenario(rows[0]);
  EXPECT_EQ(Clip(kHostRest)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(kHostRest)->GetFps(), 1);
  EXPECT_EQ(Clip(kHostRest)->m_nRepeat, 7u);
  EXPECT_TRUE(Journal("track").empty());
}

TEST_F(Room20008Test, AfterALoadTheMusicStartsAndTheHeroStandsWhereItWasSaved) {
  Enter({{kCameFrom20006, 1}});
  Frames(2);
  LoadSavedGame(kRoom, {150, 210}, 180);
  Frames(2);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
  EXPECT_EQ(Hero().pos, Point(150, 210));
  EXPECT_EQ(Var(kCameFrom20008), 1);
}

TEST_F(Room20008Test, StartRestoresTheStoryState) {
  const Scenario rows[] = {
      {.name = "the state after the scene wins over the hub's",
       .room = kRoom,
       .vars = {{0x290003, 1}, {0xB0022, 1}},
       .expectObjects = {{.id = 0x20D33, .visible = true},
                         {.id = kHostRest, .visible = false},
                         {.id = 0x10662, .visible = false},
                         {.id = 0x20D2E, .visible = false},
                         {.id = 0x20D2F, .visible = false},
                         {.id = 0x20D30, .visible = false},
                         {.id = 0x20D1A, .visible = false},
                         {.id = 0x20D2B, .visible = false}},
       .expectJournal = {"text- 13001", "text- 13002", "text- 13019", "text- 13020", "text- 13021",
                         "text- 13022", "text- 13023", "text- 13024", "text- 13025", "text- 13045",
                         "text- 13063", "text- 13065", "text- 13138", "text- 13186",
                         "text- 13203"}},
      {.name = "after the scene and the gift",
       .room = kRoom,
       .vars = {{0x290003, 1}, {0xD0019, 1}},
       .expectObjects = {{.id = 0x20D33, .visible = false}, {.id = 0x10664, .visible = false}}},
      {.name = "the hub's story",
       .room = kRoom,
       .vars = {{0xB0022, 1}},
       .expectObjects = {{.id = 0x20D1A, .visible = true},
                         {.id = 0x20D2B, .visible = true},
                         {.id = kHostRest, .visible = true}},
       .expectJournal = {"text- 13020", "text- 13021", "text- 13022", "text- 13024"}},
      {.name = "the visitors gone",
       .room = kRoom,
       .vars = {{0xD0011, 1}, {0xD001A, 1}},
       .expectObjects = {{.id = 0x20D16, .visible = false, .pos = Point(77, 50)},
                         {.id = 0x20D46, .visible = false, .pos = Point(90, 62)}},
       .expectJournal = {"text- 13001", "text- 13002", "text- 13138", "text- 13186", "text- 13203",
                         "text- 13255", "text- 13256", "text- 13257"}},
      {.name = "the picture taken",
       .room = kRoom,
       .vars = {{0xD0001, 1}},
       .expectObjects = {{.id = 0x10661, .visible = false}, {.id = 0x10664, .visible = true}}},
  };
  RunScenario(rows[0]);
  EXPECT_EQ(GroupListen(kHost), 0x20D33u);
  EXPECT_EQ(Clip(0x20D33)->m_vFrameList,
            (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x20D33)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(0x20D33)->GetFps(), 2);
  EXPECT_EQ(Clip(0x20D33)->GetPlayState(), PLAY_PLAYING);
  RunScenario(rows[1]);
  RunScenario(rows[2]);
  EXPECT_EQ(Clip(0x20D1A)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20D1A)->GetFps(), 1);
  EXPECT_EQ(Clip(0x20D2B)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20D2B)->GetFps(), 5);
  EXPECT_EQ(Clip(0x20D2B)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x20D2B)->m_nMode, ANIM_LIST);
  RunScenario(rows[3]);
  EXPECT_FALSE(Scene().IsInteractive(0xE0C02));
  RunScenario(rows[4]);
  EXPECT_TRUE(Scene().IsInteractive(0xE0C02));
}

TEST_F(Room20008Test, TheEdgesLeadToTheHubAndToTheTravelMap) {
  const Scenario rows[] = {
      {.name = "tap on the right edge walks, then leaves",
       .room = kRoom,
       .inputs = {{Input::kTap, 315, 200}, Wait(150)},
       .expectRoom = kHub,
       .expectJournal = {"room 0x20006", "track 0xc0001 fade 0 loop 24018-151980"}},
      {.name = "double tap on the left edge leaves at once",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 5, 180}, Wait(1)},
       .expectRoom = kMap,
       .expectJournal = {"room 0x10001", "track 0xc000c fade 1 loop 40-138694"}},
      {.name = "tap on the left edge walks to its point, then leaves",
       .room = kRoom,
       .vars = {{kCameFrom20006, 1}},
       .inputs = {{Input::kTap, 5, 180}, Wait(300)},
       .expectRoom = kMap},
      {.name = "a tap elsewhere during the walk cancels",
       .room = kRoom,
       .inputs = {{Input::kTap, 5, 160}, Wait(2), {Input::kTap, 150, 200}, Wait(150)},
       .expectRoom = kRoom},
  };
  for (const Scenario& row : rows) RunScenario(row);
  // An item over either edge, the hero away from it.
  const ExitWay edges[] = {{"the hub", {315, 200}, kHub}, {"the travel map", {5, 180}, kMap}};
  CheckItemsOverExits(
      {.room = kRoom, .item = 0xA0161, .other = 0xA0121, .vars = {{kCameFrom20006, 1}}}, edges);

  // With the hero already in the rectangle a tap leaves without a walk.
  Enter();
  PutHero(315, 200);
  Tap(312, 150);
  EXPECT_EQ(CurrentRoom(), kHub) << "on the tap's own frame";
}

using Room20008ExitTest = ExitEdgesTest;

// Each exit's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room20008ExitTest, TheEdgesRectanglesAndWalkPoints) {
  const ExitEdges exits[] = {
      {"the hub", 310, 130, 320, 240, {319, 235}, kHub, {}, {200, 200}},
      {"the travel map", 0, 150, 12, 210, {0, 190}, kMap, {}, {200, 200}},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kRoom, exit);
}

TEST_F(Room20008Test, TheExitCursorsShowOverTheirRectangles) {
  const Scenario rows[] = {
      {.name = "right edge",
       .room = kRoom,
       .inputs = {{Input::kMove, 315, 200}},
       .expectCursor = 5},
      {.name = "left edge", .room = kRoom, .inputs = {{Input::kMove, 5, 180}}, .expectCursor = 9},
      {.name = "left edge's corner",
       .room = kRoom,
       .inputs = {{Input::kMove, 0, 150}},
       .expectCursor = 9},
  };
  for (const Scenario& row : rows) RunScenario(row);
  Enter();
  Move(150, 200);
  EXPECT_NE(CursorShape(), 9);
  EXPECT_NE(CursorShape(), 5);
  Move(315, 200);
  Frame(EVT_ITEM_HOVER, 0, 0, 5, 180);
  EXPECT_NE(CursorShape(), 9) << "an item dragged over the exit";
}

TEST_F(Room20008Test, TheHostsIdleChainCyclesUntilItsOneTimeAnimation) {
  Enter();
  EXPECT_EQ(HostClip(), kHostRest);
  // Each clip's end is forced, so the chain need not be waited for.
  auto end = [this](uint32_t id) {
    Clip(id)->Play(PLAY_STOPPED);
    Frame();
  };
  const struct {
    uint32_t next;
    int phase;
    uint32_t passes;
    int fps;
  } chain[] = {{0x20D05, 0, 1, 5}, {0x20D02, 1, 5, 5},   {kHostRest, 1, 5, 2},
               {0x20D27, 1, 2, 5}, {kHostRest, 0, 6, 2}, {0x20D05, 0, 1, 5}};
  for (const auto& step : chain) {
    SCOPED_TRACE(testing::Message() << std::hex << step.next << " phase " << step.phase);
    end(HostClip());
    EXPECT_EQ(HostClip(), step.next);
    EXPECT_EQ(Var(0xD0005), step.phase);
    EXPECT_EQ(Clip(step.next)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(step.next)->m_nRepeat, step.passes);
    EXPECT_EQ(Clip(step.next)->GetFps(), step.fps);
    for (uint32_t id : {kHostRest, 0x20D05u, 0x20D02u, 0x20D27u}) {
      EXPECT_EQ(Object(id).visible, id == step.next) << std::hex << id;
    }
  }
  // A conversation holds it where it stands.
  Sprite(kHost)->Lock();
  end(0x20D05);
  EXPECT_TRUE(Object(0x20D05).visible);
  Sprite(kHost)->Unlock();
  Frame();
  EXPECT_EQ(HostClip(), 0x20D02u);

  // The one-time animation: five passes, then the rest clip for good.
  SetVar(0xD0012, 1);
  SetVar(0xD0013, 1);
  Frame();
  EXPECT_EQ(HostClip(), 0x20D0Au);
  EXPECT_EQ(Clip(0x20D0A)->m_nRepeat, 5u);
  EXPECT_EQ(Var(0xD0012), 0) << "both flags taken";
  EXPECT_EQ(Var(0xD0013), 0);
  EXPECT_EQ(Journal("text-"), Lines{"text- 13138"});
  ASSERT_TRUE(RunUntil([this] { return HostClip() == kHostRest; }, 400));
  EXPECT_EQ(Var(0xD0002), 1);
  EXPECT_EQ(Var(0xD0005), 0);
  // For good: it plays on, pass after pass.
  EXPECT_FALSE(RunUntil([this] { return Clip(kHostRest)->GetPlayState() != PLAY_PLAYING; }, 400))
      << "the rest clip stopped";
  Frames(2);
  end(kHostRest);
  EXPECT_EQ(HostClip(), kHostRest) << "the chain has ended";

  // And after a new entry too.
  Reenter();
  end(kHostRest);
  EXPECT_EQ(HostClip(), kHostRest);
}

// Either exit ends the event at the room.
TEST_F(Room20008Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"to the hub", {{kCameFrom10001, 1}}, {Input::kDoubleTap, 315, 200}, kHub},
      {"to the travel map", {{kCameFrom20006, 1}}, {Input::kDoubleTap, 5, 180}, kMap},
  };
  CheckEventsThatLeave(kRoom, events);
}

TEST_F(Room20008Test, DeferredReactionsWaitForFreeCharacters) {
  const Scenario scenarios[] = {
      {.name = "1: flag 17",
       .room = kRoom,
       .vars = {{0xD0008, 1}, {0xE0000017, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xE0000017, 0}, {0xD0008, 1}},
       .expectJournal = {"text- 13070", "text- 13133"}},
      {.name = "2: the hero speaks",
       .room = kRoom,
       .vars = {{0xD000A, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xD000A, 0}},
       .expectJournal = {"line 13293:0"}},
      {.name = "9: five flags",
       .room = kRoom,
       .vars = {{0xD0014, 1}, {0xD0015, 1}, {0xD0016, 1}, {0xD0017, 1}, {0xD0018, 1}},
       .inputs = {Wait(40)},
       .expectVars = {{0xD0014, 0}, {0xD0018, 0}},
       .expectJournal = {"text+ 13236", "line 13236:0"}},
      {.name = "9: four flags",
       .room = kRoom,
       .vars = {{0xD0014, 1}, {0xD0015, 1}, {0xD0016, 1}, {0xD0017, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xD0014, 1}}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);

  // 3 to 6: the guest's rest clip changes before the hero speaks: the new
  // one in place of those shown before.
  const struct {
    uint32_t var, listen;
    std::vector<uint32_t> hidden;
    uint32_t line;
  } guest[] = {{0xD000B, 0x20D45, {0x20D42, 0x20D16}, 13297},
               {0xD000C, 0x20D42, {0x20D45}, 13299},
               {0xD000D, 0x20D46, {0x20D16}, 13287},
               {0xD000E, 0x20D16, {0x20D46}, 13290}};
  for (const auto& g : guest) {
    SCOPED_TRACE(testing::Message() << std::hex << g.var);
    RunScenario({.name = "guest", .room = kRoom});
    for (uint32_t id : g.hidden) Clip(id)->Show(1, 1);
    journal.clear();
    SetVar(g.var, 1);
    Frames(2);
    EXPECT_EQ(Var(g.var), 0);
    EXPECT_TRUE(Object(g.listen).visible);
    for (uint32_t id : g.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(GroupListen(kGuest), g.listen);
    ASSERT_FALSE(Journal("line").empty());
    EXPECT_EQ(Journal("line").front(), "line " + std::to_string(g.line) + ":0");
  }

  // 7 waits while the hero is held, then hides both visitors.
  Enter();
  Clip(0x20D16)->Show(1, 1);
  Sprite(0x100164)->Show(1, 1);
  Scene().GetHero()->Lock();
  SetVar(0xD0009, 1);
  Frames(2);
  EXPECT_EQ(Var(0xD0009), 1);
  Scene().GetHero()->Unlock();
  Frame();
  EXPECT_EQ(Var(0xD0009), 0);
  EXPECT_FALSE(Object(0x20D16).visible);
  EXPECT_FALSE(Object(0x100163).visible);
  EXPECT_FALSE(Object(0x100164).visible) << "the companion goes with them";

  // The visitors' companion talking holds the hero's line too.
  Enter();
  Lock(0x100164, true);
  SetVar(0xD000A, 1);
  Frames(2);
  EXPECT_EQ(Var(0xD000A), 1);
  Lock(0x100164, false);
  Frame();
  EXPECT_EQ(Var(0xD000A), 0);
}

TEST_F(Room20008Test, TheHostIsDrawnInFrontOfTheHeroAboveRow200) {
  Enter({{kCameFrom20006, 1}});
  EXPECT_EQ(Object(kHost).layer, 33000) << "Enter's layers until the first tick";
  Frame();
  EXPECT_EQ(Var(kHostBehind), 1);
  const struct {
    int row;
    int inFront, behind, hostLayer, flameLayer;
  } rows[] = {{199, 1, 0, 33000, 33001}, {200, 0, 1, 30, 40}, {150, 1, 0, 33000, 33001}};
  for (const auto& r : rows) {
    PutHero(150, r.row);
    Frame();
    ASSERT_EQ(Hero().pos, Point(150, r.row));
    EXPECT_EQ(Var(kHostInFront), r.inFront) << r.row;
    EXPECT_EQ(Var(kHostBehind), r.behind) << r.row;
    EXPECT_EQ(Object(kHost).layer, r.hostLayer) << r.row;
    EXPECT_EQ(Object(0x20D0B).layer, r.hostLayer) << r.row;
    for (uint32_t id : {0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
      EXPECT_EQ(Object(id).layer, r.flameLayer) << r.row;
    }
  }
  // Start keeps the last state.
  Reenter();
  EXPECT_EQ(Object(kHost).layer, 33000);
  SetVar(kHostInFront, 0);
  SetVar(kHostBehind, 1);
  Reenter();
  EXPECT_EQ(Object(kHost).layer, 30);
  EXPECT_EQ(Object(0x20D30).layer, 40);
}

TEST_F(Room20008Test, TheSmallClipsReplayOnTheirTimers) {
  Enter();
  EXPECT_EQ(Object(0x20D30).frame, 3);
  Frame();
  EXPECT_EQ(Object(0x20D2E).frame, 1) << "set to their rest frames on the first tick";
  EXPECT_EQ(Object(0x20D30).frame, 3);
  // Each timer runs 0.5 to 2.5 s, and each clip plays one to three passes.
  for (uint32_t id : {0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
    ASSERT_TRUE(RunUntil([this, id] { return Clip(id)->GetPlayState() == PLAY_PLAYING; }, 80))
        << std::hex << id;
  }
  ASSERT_TRUE(RunUntil([this] { return Clip(0x20D30)->m_bFinished.load() != 0; }, 200));
  Frame();
  EXPECT_EQ(Object(0x20D30).frame, 3);
  ASSERT_TRUE(RunUntil([this] { return Clip(0x20D30)->GetPlayState() == PLAY_PLAYING; }, 80))
      << "played again";
}

TEST_F(Room20008Test, TheShadowFollowsTheSettingUntilTheGift) {
  shadows = true;
  Enter();
  Frame();
  EXPECT_TRUE(Object(0x10664).visible);
  shadows = false;
  Frame();
  EXPECT_FALSE(Object(0x10664).visible);
  shadows = true;
  SetVar(0xD0019, 1);
  Frame();
  EXPECT_FALSE(Object(0x10664).visible);

  // The second rest clip comes back on the first tick of every visit.
  Enter({{0xD0003, 1}});
  Frame();
  EXPECT_EQ(HostClip(), 0x20D0Cu);
}

// Once the gift is given, the host's third rest clip (of the visitors'
// scene) and its gesture give way to the second rest clip at the next tick,
// unless the conversation still holds the host.
TEST_F(Room20008Test, AfterTheGiftTheHostRestsOnItsSecondRestClip) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    Enter({{0x290003, 1}});
    Frame();
    ASSERT_TRUE(Object(0x20D33).visible);
    Sprite(0x20D06)->Show(1, 1);
    if (held) Lock(0x100162, true);
    SetVar(0xD0019, 1);
    Frame();
    EXPECT_EQ(Object(0x20D33).visible, held);
    EXPECT_EQ(Object(0x20D06).visible, held);
    EXPECT_EQ(Object(0x20D0C).visible, !held);
    if (held) Lock(0x100162, false);
  }
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20D01u, 0x20D4Bu}, std::pair{0x10661u, 0x10664u}, std::pair{0xE0C01u, 0xE0C07u},
        std::pair{0x100161u, 0x100165u}, std::pair{0xF0001u, 0xF0003u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  // The shared speakers, the sounds and the walk map.
  for (uint32_t id : {0x20718u, 0x1000A3u, 0x2093Au, 0x1000E2u, 0xD0161u, 0xD0162u, 0x6000Du}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room20008Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  Enter();
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 101u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Into a room not built yet, which makes nothing.
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

// The host's own lines show it talking: the clip that says them stays on
// show through the line, and the host's rest clip comes back after it.
TEST_F(Room20008Test, TheHostStaysInSightWhileItSaysItsLines) {
  for (uint32_t text : {13001u, 13104u}) {
    SCOPED_TRACE(text);
    Enter();
    Say(text);
    Frames(3);
    EXPECT_TRUE(Object(0x20D0D).visible);
    ASSERT_TRUE(RunUntilTalkDone());
    Frames(3);
    EXPECT_NE(HostClip(), 0u);
  }
}

}  // namespace
}  // namespace kit::room20008
