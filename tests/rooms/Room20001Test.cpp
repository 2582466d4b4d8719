// Room 0x20001 on the room kit: its start from each neighbour and after a
// load, the state it rebuilds, the exits and their cursors, the door, the
// news and the reactions to what dialogue raised, and the item scenes.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit::room20001 {
namespace {

constexpr uint32_t kRoom = 0x20001;
constexpr uint32_t kDoorOpen = 0x60001;
constexpr uint32_t kSideDoorOpen = 0x60002;
constexpr uint32_t kOtherIdle = 0x60005;
constexpr uint32_t kCameFrom = 0x60006;
constexpr uint32_t kCarerListens = 0x60018;
constexpr uint32_t kCarerAway = 0x130004;
constexpr uint32_t kDoorWorks = 0xD0000006;
constexpr uint32_t kStory03 = 0xE0000003;
constexpr uint32_t kStory08 = 0xE0000008;
constexpr uint32_t kStory18 = 0xE0000018;
constexpr uint32_t kDoor = 0x20609;
constexpr uint32_t kSideDoor = 0x2060A;
constexpr uint32_t kCarer = 0x100083;
constexpr uint32_t kSpeaker = 0x100081;
constexpr uint32_t kWatcher = 0x100082;

using Lines = std::vector<std::string>;

class Room20001Test : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    quiet = {"room 0x20001"};
  }
  // Enters the room with the variables set and the hero placed at `pos`.
  void EnterAt(Point pos, const VarValues& vars = {}) { EnterRoomWith(kRoom, vars, pos); }
  // The idle chains wait for frames and clips on the event thread, which
  // takes no input meanwhile: held by a conversation they stand still.
  void HoldTheChains() {
    Sprite(kSpeaker)->Lock();
    Sprite(kCarer)->Lock();
  }
};

TEST_F(Room20001Test, StartPlacesTheHeroByTheRoomItCameFrom) {
  const struct {
    const char* name;
    uint32_t flag;
    Point pos;
    int facing;
    bool music;
  } cases[] = {
      {"travel map", 0x10002, {333, 172}, 0, true},
      {"room 0x20002", 0x70004, {376, 197}, 0, true},
      {"room 0x20003", 0x80001, {580, 210}, 0, true},
      {"room 0x20004", 0x90002, {614, 209}, 90, false},
      {"room 0x20006", 0xB0007, {160, 198}, 270, false},
  };
  for (const auto& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{c.flag, 1}},
                     .inputs = {Wait(30)},
                     .expectVars = {{c.flag, 0}, {kCameFrom, 1}}});
    // The hero stands on even walk-map points.
    EXPECT_EQ(Hero().pos, Point(c.pos.x & ~1, c.pos.y & ~1)) << c.name;
    EXPECT_EQ(Hero().facing, c.facing) << c.name;
    EXPECT_TRUE(Hero().visible) << c.name;
    EXPECT_EQ(Journal("track"), c.music ? Lines{"track 0xc0002"} : Lines{}) << c.name;
    EXPECT_EQ(Scene().GetCamera().x, std::clamp((c.pos.x & ~1) - 160, 0, 320)) << c.name;
  }
  // Two flags at once: the later one in the room's order places the hero.
  RunRoomScenario({.name = "two flags", .room = kRoom, .vars = {{0x10002, 1}, {0xB0007, 1}}});
  EXPECT_EQ(Hero().pos, Point(160, 198));
  EXPECT_EQ(Var(0x10002), 0);
}

TEST_F(Room20001Test, TheReturnFromRoom20003ShutsTheSideDoorBehindTheHero) {
  RunRoomScenario({.name = "from 0x20003",
                   .room = kRoom,
                   .vars = {{0x80001, 1}, {kSideDoorOpen, 1}, {kStory08, 1}},
                   .inputs = {Wait(40)},
                   .expectVars = {{kSideDoorOpen, 0}, {kStory08, 0}}});
  EXPECT_EQ(Journal("sound 0xd0085"), Lines{"sound 0xd0085"});
  EXPECT_EQ(Object(kSideDoor).frame, 1) << "played shut";
  Tap(580, 160);
  Frames(60);
  EXPECT_EQ(CurrentRoom(), kRoom) << "the exit to 0x20003 is closed again";
}

TEST_F(Room20001Test, AfterALoadTheMusicStartsAndTheHeroStandsWhereItWasSaved) {
  EnterRoom(kRoom);
  Frames(2);
  journal.clear();
  EXPECT_TRUE(Journal("track").empty()) << "entered from nowhere";
  LoadSavedGame(kRoom, {450, 200}, 180);
  Frame();
  EXPECT_EQ(Hero().pos, Point(450, 200));
  EXPECT_EQ(Var(kCameFrom), 1);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002"});
}

TEST_F(Room20001Test, StartRebuildsTheRoomFromTheVariables) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
  };
  const Case cases[] = {
      {"a new game",
       {},
       {{0x10587, true},
        {0x10588, false},
        {0x1058A, false},
        {0x10583, true},
        {0x20608, false},
        {0x10584, false},
        {kCarer, true},
        {0x2062A, true},
        {0x20614, false},
        {0x2063E, true},
        {0x2060D, true},
        {0x20645, true},
        {0x20718, false},
        {0x2093A, false}}},
      {"the speaker's other idle",
       {{kOtherIdle, 1}},
       {{0x10587, false}, {0x10588, true}, {0x20614, true}, {0x2062A, false}}},
      // Any nonzero value counts as set.
      {"a raw value", {{kOtherIdle, 2}}, {{0x10587, false}, {0x10588, true}}},
      {"story flag 18",
       {{kOtherIdle, 1}, {kStory18, 1}},
       {{0x1058A, true}, {0x10587, false}, {0x10588, false}, {0x20614, false}, {0x2062A, true}}},
      {"shelf item taken", {{0x60003, 1}}, {{0x10583, false}}},
      {"flicker", {{0x60010, 1}}, {{0x20608, true}}},
      {"carer away", {{kCarerAway, 1}}, {{kCarer, false}, {0x10584, true}}},
      {"carer away, item lent", {{kCarerAway, 1}, {0x60004, 1}}, {{0x10584, false}}},
      {"carer back", {{kCarerAway, 1}, {kStory03, 1}}, {{kCarer, true}, {0x10584, false}}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(1)}});
    for (const auto& [id, visible] : c.visible) {
      EXPECT_EQ(Object(id).visible, visible) << c.name << std::hex << " 0x" << id;
    }
  }
  RunRoomScenario({.name = "lent item back",
                   .room = kRoom,
                   .vars = {{kStory03, 1}, {kCarerAway, 1}},
                   .expectVars = {{kCarerAway, 0}}});
  RunRoomScenario({.name = "lent item kept",
                   .room = kRoom,
                   .vars = {{kStory03, 1}, {kCarerAway, 1}, {0x60004, 1}},
                   .expectVars = {{kCarerAway, 1}}});
}

TEST_F(Room20001Test, StartSwitchesLinesByTheStory) {
  const Scenario scenarios[] = {
      {.name = "news 0xD000000C",
       .room = kRoom,
       .vars = {{0xD000000C, 1}},
       .expectJournal = {"text+ 6277"}},
      {.name = "news 0xD0000013",
       .room = kRoom,
       .vars = {{0xD0000013, 1}},
       .expectJournal = {"text+ 6309"}},
      {.name = "room 0x20007's hook",
       .room = kRoom,
       .vars = {{0xC0004, 1}},
       .expectJournal = {"text- 6567"}},
      {.name = "carer away",
       .room = kRoom,
       .vars = {{kCarerAway, 1}},
       .expectJournal = {"text- 6105"}},
      {.name = "room 0x100002 done",
       .room = kRoom,
       .vars = {{0x15000C, 1}},
       .expectJournal = {"text- 6047", "text- 6054", "text- 6057"}},
      {.name = "the door works",
       .room = kRoom,
       .vars = {{kDoorWorks, 1}},
       .expectJournal = {"text- 6039", "text- 6040"}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    savedGames = false;
    StartGame();
    for (const auto& [id, value] : scenario.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    EXPECT_EQ(Journal("text"), scenario.expectJournal);
  }
}

TEST_F(Room20001Test, TheDoorsShowTheirStateAndTheUseWord) {
  RunRoomScenario({.name = "both shut", .room = kRoom});
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(Object(kSideDoor).frame, 1);
  EXPECT_EQ(UseWord(kDoor), u"Open");
  RunRoomScenario(
      {.name = "both open", .room = kRoom, .vars = {{kDoorOpen, 1}, {kSideDoorOpen, 1}}});
  EXPECT_EQ(Object(kDoor).frame, 6);
  EXPECT_EQ(Object(kSideDoor).frame, 6);
  EXPECT_EQ(UseWord(kDoor), u"Close");
}

TEST_F(Room20001Test, TheExitsLeadToTheNeighbours) {
  const struct {
    const char* name;
    VarValues vars;
    Point tap;
    uint32_t target;
  } cases[] = {
      {"travel map", {{0x10002, 1}}, {340, 120}, 0x10001},
      {"room 0x20002", {{0x70004, 1}, {kDoorOpen, 1}}, {377, 150}, 0x20002},
      {"room 0x20003", {{0x90002, 1}, {kSideDoorOpen, 1}}, {580, 160}, 0x20003},
      {"room 0x20004", {{0x10002, 1}}, {620, 150}, 0x20004},
      {"room 0x20006", {{0xB0007, 1}}, {140, 120}, 0x20006},
  };
  for (const auto& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .inputs = {{Input::kTap, c.tap.x, c.tap.y}, Wait(300)}},
                    c.target);
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .inputs = {{Input::kDoubleTap, c.tap.x, c.tap.y}, Wait(1)}},
                    c.target);
  }
}

TEST_F(Room20001Test, ExitsThatAreClosedOrInterruptedKeepTheHeroHere) {
  const Scenario scenarios[] = {
      {.name = "door 0x20609 shut",
       .room = kRoom,
       .vars = {{0x70004, 1}},
       .inputs = {{Input::kDoubleTap, 377, 150}, Wait(2)}},
      {.name = "door 0x2060A shut",
       .room = kRoom,
       .vars = {{0x90002, 1}},
       .inputs = {{Input::kDoubleTap, 580, 160}, Wait(2)}},
      {.name = "a tap elsewhere during the walk",
       .room = kRoom,
       .vars = {{0xB0007, 1}},
       .inputs = {{Input::kTap, 340, 120}, Wait(2), {Input::kTap, 200, 210}, Wait(200)}},
      {.name = "an item over the exit",
       .room = kRoom,
       .vars = {{0xB0007, 1}},
       .inputs = {{Input::kFrames, 1}}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario, kRoom);
  Frame(EVT_ITEM_USE, 0xA0081, 0, 140, 120);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

TEST_F(Room20001Test, AHeroInsideTheEdgeExitsLeavesWithoutAWalk) {
  // Arriving from room 0x20004 the hero stands inside the right edge.
  RunRoomScenario({.name = "right edge",
                   .room = kRoom,
                   .vars = {{0x90002, 1}},
                   .inputs = {Wait(5), {Input::kTap, 620, 100}, Wait(1)}},
                  0x20004);
  EnterAt({340, 150});
  Tap(340, 100);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10001u);
  // Without the test, the passage walks the hero first.
  EnterAt({140, 140});
  Tap(140, 120);
  Frame();
  EXPECT_EQ(CurrentRoom(), kRoom);
}

TEST_F(Room20001Test, TheExitCursorsShowOverTheOpenExits) {
  const struct {
    const char* name;
    VarValues vars;
    Point at;
    int shape;
  } cases[] = {
      {"map", {}, {340, 120}, 3},
      {"door open", {{kDoorOpen, 1}}, {377, 150}, 3},
      {"side door open", {{kSideDoorOpen, 1}}, {580, 160}, 3},
      {"right edge", {}, {620, 150}, 5},
      {"passage", {}, {140, 120}, 9},
  };
  for (const auto& c : cases) {
    EnterAt({200, 200}, c.vars);
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape(), c.shape) << c.name;
    Frame(EVT_ITEM_HOVER, 0, 0, c.at.x, c.at.y);
    EXPECT_NE(CursorShape(), c.shape) << c.name << ": an item dragged over it";
  }
  EnterAt({200, 200});
  Move(377, 150);
  EXPECT_NE(CursorShape(), 3) << "door shut";
  Move(580, 160);
  EXPECT_NE(CursorShape(), 3) << "side door shut";
}

TEST_F(Room20001Test, TheDoorToggles) {
  EnterAt({300, 200});
  Verb(EVT_USE, kDoor);
  Frames(30);
  EXPECT_EQ(Var(kDoorOpen), 0) << "the door does not work yet";
  EnterAt({300, 200}, {{kDoorWorks, 1}});
  HoldTheChains();
  Verb(EVT_USE, kDoor);
  ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == 6; }, 200));
  EXPECT_EQ(Var(kDoorOpen), 1);
  EXPECT_EQ(UseWord(kDoor), u"Close");
  EXPECT_EQ(Hero().facing, 180) << "the hero turned to the door";
  Verb(EVT_USE, kDoor);
  ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == 1; }, 200));
  EXPECT_EQ(Var(kDoorOpen), 0);
  EXPECT_EQ(UseWord(kDoor), u"Open");
}

TEST_F(Room20001Test, NewsIsHeardOnTheFirstEvent) {
  const Scenario scenarios[] = {
      {.name = "first half",
       .room = kRoom,
       .vars = {{0xD000000C, 1}, {0xD000000A, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD000000A, 0}, {0xD000000C, 0}, {0xD000000E, 0}}},
      {.name = "second half",
       .room = kRoom,
       .vars = {{0xD0000011, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD0000011, 0}}},
  };
  for (const Scenario& scenario : scenarios) {
    RunRoomScenario(scenario);
    EXPECT_EQ(Journal("text+ 6790"), Lines{"text+ 6790"});
    EXPECT_EQ(Journal("text- 6255"), Lines{"text- 6255"});
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line 6790"), Lines{"line 6790:0"});
  }
  // One flag in each half: both halves are cleared in one event and the
  // line is asked for twice; the second request replaces the first, so it
  // is said once.
  RunRoomScenario({.name = "both halves",
                   .room = kRoom,
                   .vars = {{0xD000000B, 1}, {0xD0000012, 1}},
                   .inputs = {Wait(1)},
                   .expectVars = {{0xD000000B, 0}, {0xD0000012, 0}}});
  EXPECT_EQ(Journal("text+ 6790"), (Lines{"text+ 6790", "text+ 6790"}));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line 6790"), Lines{"line 6790:0"});
}

TEST_F(Room20001Test, DialogueFlagsAreActedOnOnce) {
  const Scenario scenarios[] = {
      {.name = "all six",
       .room = kRoom,
       .vars = {{0x60012, 1}, {0x60013, 1}, {0x60014, 1}, {0x60015, 1}, {0x60016, 1}, {0x60017, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x60012, 0}, {0x60017, 0}},
       .expectJournal = {"text- 6141", "text- 6140"}},
      {.name = "five of six",
       .room = kRoom,
       .vars = {{0x60012, 1}, {0x60013, 1}, {0x60014, 1}, {0x60015, 1}, {0x60016, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x60012, 1}}},
      {.name = "all four",
       .room = kRoom,
       .vars = {{0x6000C, 1}, {0x6000D, 1}, {0x6000E, 1}, {0x6000F, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x6000C, 0}, {0x6000D, 1}, {0x6000F, 1}},
       .expectJournal = {"text- 6477"}},
      {.name = "three of four",
       .room = kRoom,
       .vars = {{0x6000D, 1}, {0x6000E, 1}, {0x6000F, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x6000D, 1}}},
      {.name = "the carer listens",
       .room = kRoom,
       .vars = {{kCarerListens, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCarerListens, 0}},
       .expectJournal = {"text+ 6745"}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario);
  EXPECT_EQ(GroupListen(kCarer), 0x2063Au);
}

TEST_F(Room20001Test, ReactionsWaitUntilTheConversationLetsGo) {
  EnterAt({300, 200});
  Sprite(kCarer)->Lock();
  SetVar(kCarerListens, 1);
  Frames(3);
  EXPECT_EQ(Var(kCarerListens), 1);
  Sprite(kCarer)->Unlock();
  Frame();
  EXPECT_EQ(Var(kCarerListens), 0);

  Sprite(kWatcher)->Lock();
  Clip(0x2063E)->Play(PLAY_STOPPED);
  SetVar(0x6001A, 1);
  Frames(3);
  EXPECT_EQ(Var(0x6001A), 1);
  Sprite(kWatcher)->Unlock();
  Frame();
  EXPECT_EQ(Var(0x6001A), 0);
  EXPECT_EQ(Clip(0x2063E)->GetPlayState(), PLAY_PLAYING);

  // The speaker's other idle clip once dialogue asked for it.
  Sprite(kSpeaker)->Lock();
  SetVar(kOtherIdle, 1);
  Frames(2);
  EXPECT_FALSE(Object(0x20614).visible);
  Sprite(kSpeaker)->Unlock();
  Frame();
  EXPECT_TRUE(Object(0x20614).visible);
  EXPECT_FALSE(Object(0x2062A).visible);
  EXPECT_EQ(Clip(0x20614)->GetFps(), 2);
}

TEST_F(Room20001Test, TheLentItemIsReturnedByAScene) {
  RunRoomScenario({.name = "return",
                   .room = kRoom,
                   .vars = {{0x20012, 1}, {0x60004, 1}},
                   .items = {0xA0082},
                   .inputs = {Wait(1)}});
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([&] { return Var(kStory03) == 1; }, 600));
  EXPECT_TRUE(Object(0x10584).visible);
  EXPECT_EQ(Var(0x60004), 0);
  EXPECT_EQ(Var(0x20012), 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Journal("text- 6761"), Lines{"text- 6761"});
  ASSERT_TRUE(RunUntilTalkDone());
  Frame();
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_EQ(Journal("line 6763"), Lines{"line 6763:0"});
}

TEST_F(Room20001Test, TheShelfItemIsTakenOnlyWhileTheCarerIsAway) {
  EnterAt({250, 200});
  Verb(EVT_USE, 0x10583);
  Frames(60);
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(Object(0x10583).visible);
  EnterAt({250, 200}, {{kCarerAway, 1}});
  Verb(EVT_USE, 0x10583);
  ASSERT_TRUE(RunUntil([&] { return Var(0x60003) == 1; }, 300));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0081});
  EXPECT_FALSE(Object(0x10583).visible);
  RunRoomScenario({.name = "later visit", .room = kRoom, .vars = {{0x60003, 1}, {kCarerAway, 1}}});
  EXPECT_FALSE(Object(0x10583).visible);
}

TEST_F(Room20001Test, TheFlickerAndTheCarersSoundFollowTheFrames) {
  // Frame 3 of the carer's rest clip sounds.
  EnterAt({300, 200}, {{0x60010, 1}});
  ASSERT_TRUE(RunUntil([&] { return Object(0x2060D).frame == 3; }, 100));
  Frame();
  EXPECT_FALSE(Journal("sound 0xd0081").empty());
  // The flicker rests on its last frame and shows its first for 200 ms.
  ASSERT_TRUE(RunUntil([&] { return Object(0x20608).frame == 2; }, 300));
  ASSERT_TRUE(RunUntil([&] { return Object(0x20608).frame == 1; }, 300));
  int frames = 0;
  while (Object(0x20608).frame == 1 && frames < 50) {
    Frame();
    ++frames;
  }
  EXPECT_GE(frames, 4);
  EXPECT_LE(frames, 7);
}

TEST_F(Room20001Test, TheCarersListenClipReturnsWhileItListens) {
  EnterAt({300, 200});
  Sprite(kCarer)->Lock();
  Sprite(0x20643)->Show(1, 1);
  SetVar(kCarerListens, 1);
  Frame();
  EXPECT_FALSE(Object(0x20643).visible);
  EXPECT_TRUE(Object(0x2063A).visible);
}

TEST_F(Room20001Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  // The clips, pictures, hotspots, sounds, groups, walk map and timer of the
  // room, and the shared speaking characters.
  std::vector<uint32_t> census;
  for (auto [first, last] :
       {std::pair{0x20603u, 0x2060Au}, std::pair{0x2060Cu, 0x20612u}, std::pair{0x20614u, 0x20614u},
        std::pair{0x2061Bu, 0x2061Fu}, std::pair{0x20622u, 0x2062Du}, std::pair{0x20630u, 0x2063Eu},
        std::pair{0x20640u, 0x20649u}, std::pair{0x2064Bu, 0x20658u}, std::pair{0x10581u, 0x1058Au},
        std::pair{0xE0502u, 0xE0506u}, std::pair{0xD0081u, 0xD0085u}}) {
    for (uint32_t id = first; id <= last; ++id) census.push_back(id);
  }
  for (uint32_t id : {0xD0087u, kSpeaker, kWatcher, kCarer, 0x1004A4u, 0x60005u, 0xF0001u, 0x20718u,
                      0x2093Au, 0x1000A3u, 0x1000E2u}) {
    census.push_back(id);
  }
  EnterAt({300, 200});
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

}  // namespace
}  // namespace kit::room20001
