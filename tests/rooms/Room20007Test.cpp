// Room 0x20007 on the room kit: its start from the hub (by the door and by
// the direct move) and after a load, the exit and the scripted exit, the
// line switches and news, the rest clip, the ambient lines and the shadow.
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit::room20007 {
namespace {

constexpr uint32_t kRoom = 0x20007;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kHubCameFrom = 0xB0007;
constexpr uint32_t kDirectMove = 0xB0012;
constexpr uint32_t kVisitorHere = 0xB0014;
constexpr uint32_t kDoorOpen = 0xC0001;
constexpr uint32_t kCameFrom = 0xC0005;
constexpr uint32_t kSentBack = 0xC0007;
constexpr uint32_t kNewsReset = 0xD0000014;
constexpr uint32_t kNewsPending = 0xD0000015;
constexpr uint32_t kNewsPending2 = 0xD0000016;
constexpr uint32_t kKeeper = 0x100141;
constexpr uint32_t kGiftClip = 0x20C0F;
constexpr uint32_t kVisitorListen = 0x20C2A;
constexpr uint32_t kVisitorPicture = 0x10642;
constexpr uint32_t kKeeperRest = 0x20C1A;

using Lines = std::vector<std::string>;

class Room20007Test : public RoomTest {
 protected:
  // Every start journals the room, its track and its hum.
  void SetUp() override {
    RoomTest::SetUp();
    quiet = {"room 0x20007", "track 0xc000b", "sound 0xd0145"};
  }
};

TEST_F(Room20007Test, StartPlacesTheHeroByWhereItCameFrom) {
  // From the hub by its door.
  RunRoomScenario(
      {.name = "by the door",
       .room = kRoom,
       .vars = {{kHubCameFrom, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kHubCameFrom, 0}, {kCameFrom, 1}, {kDoorOpen, 1}, {kDirectMove, 0}}});
  EXPECT_EQ(Hero().pos, Point(238, 186));
  EXPECT_EQ(Hero().facing, 45);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000b"});
  EXPECT_TRUE(Object(0x20C0E).visible);
  EXPECT_FALSE(Object(kVisitorListen).visible) << "the visitor comes only later";
  EXPECT_TRUE(Journal("line").empty());
  // The door stands open on its last frame.
  EXPECT_EQ(Object(0x20C03).frame, 10);

  // By the hub's direct move: the visitor is there, input waits for the
  // first tick, which has the hero say 12157 and lets the news settle.
  StartGame();
  SetVar(kHubCameFrom, 1);
  SetVar(kDirectMove, 1);
  // The hub enables the line before it sends the hero.
  Scene().SetTextEnabled(12157, true);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Object(kVisitorListen).visible);
  EXPECT_TRUE(Object(kVisitorPicture).visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  EXPECT_EQ(Var(kNewsReset), 1);
  EXPECT_EQ(Var(kNewsPending), 1);
  Frame();
  EXPECT_EQ(Var(kDirectMove), 0);
  Frames(2);
  EXPECT_EQ(Var(kNewsPending), 0);
  EXPECT_EQ(Var(0xD000000E), 1);
  ASSERT_TRUE(RunUntilTalkDone());
  Frame();
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_EQ(Journal("line 12157"), Lines{"line 12157:0"});
  EXPECT_EQ(Journal("sound 0xd0141"), Lines{"sound 0xd0141"}) << "the keeper reacts after it";
  EXPECT_EQ(Hero().pos, Point(238, 186));
}

TEST_F(Room20007Test, StartRestoresTheStoryState) {
  const struct {
    const char* name;
    VarValues vars;
    bool giftShown, cornerShown, visitorShown;
  } cases[] = {
      {"nothing yet", {}, false, true, false},
      {"gift shown", {{0xC0003, 1}}, true, true, false},
      {"gift taken", {{0xC0003, 1}, {0xC0004, 1}}, false, true, false},
      {"corner scene done", {{0xC0002, 1}}, false, false, false},
      {"visitor here", {{kVisitorHere, 1}}, false, true, true},
  };
  for (const auto& c : cases) {
    RunRoomScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(1)}});
    EXPECT_EQ(Object(kGiftClip).visible, c.giftShown) << c.name;
    EXPECT_EQ(Object(0x20C0E).visible, c.cornerShown) << c.name;
    EXPECT_EQ(Object(kVisitorListen).visible, c.visitorShown) << c.name;
    EXPECT_EQ(Object(kVisitorPicture).visible, c.visitorShown) << c.name;
  }
  RunRoomScenario({.name = "gift on its last frame", .room = kRoom, .vars = {{0xC0003, 1}}});
  EXPECT_EQ(Object(kGiftClip).frame, 10);
}

TEST_F(Room20007Test, AfterALoadTheHeroStandsWhereItWasSaved) {
  EnterRoom(kRoom);
  Frames(2);
  SetVar(0xC0003, 1);
  LoadSavedGame(kRoom, {100, 210}, 270);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Hero().pos, Point(100, 210));
  EXPECT_EQ(Var(kCameFrom), 1) << "its own flag still stands";
  EXPECT_TRUE(Object(kGiftClip).visible);
}

TEST_F(Room20007Test, TheBottomExitLeadsToTheHub) {
  const Scenario scenarios[] = {
      {.name = "tap walks, then leaves",
       .room = kRoom,
       .inputs = {{Input::kTap, 270, 220}, Wait(100)},
       .expectJournal = {"room 0x20006"}},
      {.name = "double tap leaves at once",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 248, 203}, Wait(1)},
       .expectJournal = {"room 0x20006"}},
      {
          .name = "a tap elsewhere during the walk cancels",
          .room = kRoom,
          .inputs = {{Input::kTap, 298, 238}, Wait(2), {Input::kTap, 100, 200}, Wait(100)},
      },
      {
          .name = "outside the rectangle",
          .room = kRoom,
          .inputs = {{Input::kDoubleTap, 299, 220}, {Input::kDoubleTap, 260, 202}, Wait(2)},
      },
      {
          .name = "an item over the exit",
          .room = kRoom,
          .inputs = {{Input::kDrop, 0xA0141, 0}, Wait(2)},
      },
      {.name = "the dialogue sends the hero back",
       .room = kRoom,
       .vars = {{kSentBack, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kSentBack, 1}},
       .expectJournal = {"text+ 12154", "room 0x20006"}},
  };
  for (const Scenario& scenario : scenarios) {
    RunRoomScenario(scenario, scenario.expectJournal.empty() ? kRoom : kHub);
  }
}

TEST_F(Room20007Test, TheExitCursorShowsOnlyOverTheOpenExit) {
  EnterRoom(kRoom);
  Move(260, 220);
  EXPECT_EQ(CursorShape(), 7);
  Frame(EVT_NONE, 0, 0, 100, 100);
  Move(100, 200);
  EXPECT_NE(CursorShape(), 7);
  Frame(EVT_ITEM_HOVER, 0, 0, 260, 220);
  EXPECT_NE(CursorShape(), 7) << "an item dragged over the exit";
}

TEST_F(Room20007Test, TheScriptedExitWaitsUntilTheConversationLetsTheKeeperGo) {
  EnterRoom(kRoom);
  Sprite(kKeeper)->Lock();
  SetVar(kSentBack, 1);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Sprite(kKeeper)->Unlock();
  Frame();
  EXPECT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Journal("text+"), Lines{"text+ 12154"});
}

TEST_F(Room20007Test, DialogueFlagsSwitchLinesAndRaiseNews) {
  const Scenario scenarios[] = {
      {.name = "12116",
       .room = kRoom,
       .vars = {{0xC000A, 1}, {0xC000B, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xC000A, 0}, {0xC000B, 0}},
       .expectJournal = {"text+ 12116"}},
      {.name = "12128",
       .room = kRoom,
       .vars = {{0xC0008, 1}, {0xC0009, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xC0008, 0}, {0xC0009, 0}},
       .expectJournal = {"text+ 12128"}},
      {.name = "half a pair",
       .room = kRoom,
       .vars = {{0xC0008, 1}, {0xC000B, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0008, 1}, {0xC000B, 1}}},
      {.name = "three of four",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}}},
      {.name = "all four",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}, {0xC0013, 1}},
       .inputs = {Wait(3)},
       .expectVars = {{0xC0010, 0}, {0xC0011, 1}, {0xC0012, 1}, {0xC0013, 1}},
       .expectJournal = {"text- 12019"}},
      // The reset clears the other news first; the room's own flag comes a
      // tick later and stays.
      {.name = "news of the corner scene",
       .room = kRoom,
       .vars = {{kNewsReset, 1}, {kNewsPending2, 1}, {0xD000000A, 1}},
       .inputs = {Wait(3)},
       .expectVars = {{kNewsReset, 0}, {kNewsPending2, 0}, {0xD000000A, 0}, {0xD0000011, 1}}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario);
}

TEST_F(Room20007Test, TheRestClipPlaysOnItsTimerOnlyWhileShown) {
  EnterRoom(kRoom);
  CAnimSprite* rest = Clip(kKeeperRest);
  ASSERT_NE(rest, nullptr);
  EXPECT_TRUE(rest->m_bVisible.load());
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING) << "not started by Enter";
  // The first wait is 3 to 13 s.
  Frames(74);
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING);
  ASSERT_TRUE(RunUntil([rest] { return rest->GetPlayState() == PLAY_PLAYING; }, 260));
  // While hidden the timer is not looked at: the clip plays once it shows.
  ASSERT_TRUE(RunUntil([rest] { return rest->m_bFinished.load() != 0; }, 100));
  rest->Show(0, 1);
  Frames(340);
  rest->Show(1, 1);
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING);
  Frame();
  EXPECT_EQ(rest->GetPlayState(), PLAY_PLAYING);
}

TEST_F(Room20007Test, TheVisitorBringsTheAmbientLinesAndTheShadow) {
  // The first line 100-300 ms after the start, each followed by the
  // keeper's reaction and an answer.
  shadows = true;
  StartGame();
  SetVar(kVisitorHere, 1);
  ChangeRoom(kRoom);
  Frames(12);
  const Lines said = Journal("line");
  ASSERT_FALSE(said.empty());
  EXPECT_GE(said.front(), "line 12185:0");
  EXPECT_LE(said.front(), "line 12193:0");
  EXPECT_TRUE(Object(0x10644).visible);
  ASSERT_TRUE(RunUntil([this] { return Journal("line").size() >= 2; }, 400));
  const std::string answer = Journal("line")[1];
  EXPECT_GE(answer, "line 12194:0");
  EXPECT_LE(answer, "line 12202:0");
  EXPECT_EQ(Journal("sound 0xd0141").size(), 1u);

  // Without the Shadows setting the shadow goes on the next tick.
  shadows = false;
  Frame();
  EXPECT_FALSE(Object(0x10644).visible);

  // With the direct move too, the ambient timer waits for line 12163.
  StartGame();
  SetVar(kVisitorHere, 1);
  SetVar(kDirectMove, 1);
  ChangeRoom(kRoom);
  Frames(40);
  for (const std::string& line : Journal("line"))
    EXPECT_EQ(line.rfind("line 1218", 0), std::string::npos) << line;
}

TEST_F(Room20007Test, AnAmbientLineDueWhileTheHeroSpeaksIsSkipped) {
  StartGame();
  SetVar(kVisitorHere, 1);
  ChangeRoom(kRoom);
  Say(12001);
  Frames(12);
  ASSERT_TRUE(Journal("line").size() == 1u && Journal("line")[0] == "line 12001:0");
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(60);
  EXPECT_EQ(Journal("line").size(), 1u) << "the timer restarted for 3 s at least";
  ASSERT_TRUE(RunUntil([this] { return Journal("line").size() == 2; }, 300));
  EXPECT_EQ(Journal("line")[1].rfind("line 1218", 0), 0u);
}

TEST_F(Room20007Test, FrameTenOfTheGestureSounds) {
  EnterRoom(kRoom);
  CAnimSprite* gesture = Clip(0x20C06);
  ASSERT_NE(gesture, nullptr);
  gesture->Show(1, 1);
  gesture->SetFrame(9);
  Frame();
  EXPECT_TRUE(Journal("sound 0xd0146").empty());
  gesture->SetFrame(10);
  Frame();
  EXPECT_EQ(Journal("sound 0xd0146"), Lines{"sound 0xd0146"});
  // Hidden after the gesture it rests on that frame without sounding.
  gesture->Show(0, 1);
  Frames(20);
  journal.clear();
  Frames(20);
  EXPECT_TRUE(Journal("sound 0xd0146").empty());
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20C01u, 0x20C31u}, std::pair{0x10641u, 0x10644u},
                             std::pair{0xE0B01u, 0xE0B0Eu}, std::pair{0xF0001u, 0xF0002u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  // The shared speakers, the sounds, the characters and the walk map.
  for (uint32_t id : {0x20718u, 0x1000A3u, 0x2093Au, 0x1000E2u, 0xD0141u, 0xD0142u, 0xD0145u,
                      0xD0146u, 0x100141u, 0x100143u, 0x1004A4u, 0x6000Au}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room20007Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 81u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Into a room not built yet, which makes nothing.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

}  // namespace
}  // namespace kit::room20007
