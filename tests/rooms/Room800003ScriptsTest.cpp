// Room 0x800003's scripts on the room kit: the hooks of its lines (the
// double getting up, B's scene and the items B gives), the reactions that
// wait until B or the hero is free, the call to room 0x800007, and the area
// timer carried through the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "tests/rooms/Room800003Fixture.h"

namespace kit::room800003test {
namespace {

TEST_F(Room800003Test, TheDoubleGetsUpAfterLine30002AndTheHeroWalksOn) {
  // On a later visit, the double standing in for the hero as on the first
  // arrival (whose frozen screen holds the talk back).
  Enter();
  Scene().GetHero()->Show(0, 1);
  Sprite(kDoubleStanding)->Show(1, 1);
  StartHeldLine(kHeroDouble, 30002, 0);
  ASSERT_TRUE(RunUntil([&] { return Object(kDoubleGettingUp).visible; }, 300));
  EXPECT_FALSE(Object(kDoubleStanding).visible);
  EXPECT_EQ(Clip(kDoubleGettingUp)->m_nRepeat, 1u);
  EXPECT_FALSE(Hero().visible) << "while the double gets up";
  ASSERT_TRUE(RunUntilTalkDone());
  Lock(kHeroDouble, false);
  ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 300));
  EXPECT_FALSE(Object(kDoubleGettingUp).visible);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, Point(206, 170));
}

TEST_F(Room800003Test, BsLinesGiveTheItemsAndLeaveRequestsForBsFreeMoment) {
  cutsceneFrames = 0;
  const Scenario scenarios[] = {
      // What it does to the bar is checked below the table.
      {.name = "30012 says no line of its own",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {{Input::kHookBefore, 30012, 1}},
       .expectLines = Lines{}},
      {.name = "30034 turns the hero toward the viewer",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{200, 200}, 180},
       .inputs = {HookedLine(30034, 0)},
       .expectFacing = 0},
      {.name = "30146 takes item 0xA0126 with a gesture toward B",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .items = {0xA0126, kItemA0362},
       .hero = HeroPlace{{200, 200}, 180},
       .inputs = {HookedLine(30146, 0)},
       .expectFacing = 90,
       .expectItems = std::vector<uint32_t>{kItemA0362}},
      {.name = "30150 plays B's scene and marks it",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {HookedLine(30150, 0)},
       .expectVars = {{kRoom800003Scene30150, 1}},
       .expectObjects = {{.id = kListenB, .visible = true},
                         {.id = kSceneB, .visible = false},
                         {.id = kIdleB, .visible = false},
                         {.id = kAmbient, .visible = false}}},
      {.name = "30156 gives item 0xA0363",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{200, 200}, 180},
       .inputs = {{Input::kHookAfter, 30156, 0}},
       .expectVars = {{kRoom800003GaveA0363, 1}},
       .expectObjects = {{.id = kListenBLater, .visible = true},
                         {.id = 0x21E08, .visible = false},
                         {.id = 0x21E09, .visible = false}},
       .expectFacing = 90,
       .expectItems = std::vector<uint32_t>{0xA0363},
       .expectJournal = {"text- 29251"},
       .journalOnly = {"text"}},
      {.name = "30158 asks for B's other clips",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {{Input::kHookAfter, 30158, 0}},
       .expectVars = {{kTakeOverPending, 0}},
       .expectObjects = {{.id = kSceneB, .visible = true},
                         {.id = kSceneBPartner, .visible = true}}},
      {.name = "27094 plays the interlude",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {{Input::kHookAfter, 27094, 0}},
       .expectJournal = {"cutscene 0x400008"},
       .journalOnly = {"cutscene"}},
      {.name = "29243 has the shared effect",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {{Input::kHookAfter, 29243, 2}},
       .expectVars = {{0xE0000020, 1}}},
      {.name = "a hook of another time does nothing",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {{Input::kHookAfter, 30150, 0},
                  {Input::kHookBefore, 30154, 0},
                  {Input::kHookBefore, 30158, 0},
                  {Input::kHookAfter, 30001, 0},
                  // The line after the wake-up line is hooked only after it.
                  {Input::kHookBefore, 30002, 0}},
       .expectVars = {{kRoom800003Scene30150, 0},
                      {kLine30156Pending, 0},
                      {kTakeOverPending, 0},
                      {kWakeUpBegun, 0}},
       .expectItems = std::vector<uint32_t>{}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);

  // 30150, the conversation holding B: 0x21E05 plays twice along B's idle
  // clip, then without end again.
  Enter();
  StartHeldLine(kCharacterB, 30150, 0);
  ASSERT_TRUE(RunUntil([&] { return Object(kSceneB).visible; }, 300));
  EXPECT_EQ(Clip(kSceneB)->m_nRepeat, 2u);
  EXPECT_EQ(Clip(kIdleB)->m_nPlayState, PLAY_PLAYING);
  for (uint32_t id : {kSceneB, kIdleB}) EXPECT_TRUE(Object(id).visible) << std::hex << id;
  for (uint32_t id : {kListenB, kAmbient}) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  ASSERT_TRUE(RunUntilTalkDone());
  Lock(kCharacterB, false);
  EXPECT_EQ(Clip(kSceneB)->m_nRepeat, 0u);

  // The bar: opened before 30012, closed after 30014, whichever line of
  // the text; the other side of each line leaves it as it is.
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    Enter();
    Scene().ShowInventory(0);
    Hook(false, 30012, index, 2);
    EXPECT_FALSE(InventoryShown());
    Hook(true, 30012, index, 2);
    EXPECT_TRUE(InventoryShown());
    Hook(true, 30014, index, 2);
    EXPECT_TRUE(InventoryShown());
    Hook(false, 30014, index, 2);
    EXPECT_FALSE(InventoryShown());
    Hook(true, 30012, index, 2);
    EXPECT_TRUE(InventoryShown());
  }
}

// The clips the hooks show and hide while a conversation holds B or the
// hero's double: B's scene, the two items B hands over, the double
// getting up.
TEST_F(Room800003Test, TheHooksShowTheClipsOfAHeldCharacter) {
  const std::vector<uint32_t> b = {kSceneB, 0x21E0E, kListenB, 0x21E0F,
                                   0x21E07, 0x21E08, 0x21E09,  kListenBLater};
  const std::vector<uint32_t> double_ = {0x21E12, 0x21E13, 0x21E17};
  const HeldLine rows[] = {
      {"30150", kCharacterB, {}, 30150, b, {{kListenB}, {kSceneB, 0x21E0E}, {kListenB}}},
      {"30154", kCharacterB, {}, 30154, b, {{kListenB}, {0x21E07}}},
      {"30002", kHeroDouble, {}, 30002, double_, {{0x21E17}, {0x21E13}, {}}},
  };
  // The conversation shows B and the double listening.
  ExpectHeldLines(
      [this] {
        Enter();
        Sprite(kListenB)->Show(1, 1);
        Sprite(0x21E0E)->Show(0, 1);
        Sprite(0x21E17)->Show(1, 1);
      },
      rows);
  // Line 30156 comes once B listens in its later clip.
  const HeldLine later[] = {{"30156",
                             kCharacterB,
                             {},
                             30156,
                             b,
                             {{kListenBLater}, {0x21E08}, {0x21E09}, {kListenBLater}}}};
  ExpectHeldLines(
      [this] {
        Enter();
        Scene().SetTextEnabled(30156, true);
        Sprite(kListenBLater)->Show(1, 1);
        Sprite(0x21E0E)->Show(0, 1);
      },
      later);
}

TEST_F(Room800003Test, TheWakeUpEndsOnlyWithTheDoubleStandingAndEveryoneFree) {
  const struct {
    const char* name;
    bool heroTalks;
    bool doubleTalks;
    bool doubleShown;
    bool ends;
  } cases[] = {{"free", false, false, true, true},
               {"the hero talks", true, false, true, false},
               {"the double talks", false, true, true, false},
               {"the double already gone", false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArriveFirst({}, {});
    Frames(kWakeUpFrames + 1);
    ASSERT_TRUE(RunUntilTalkDone());
    SetVar(kWakeUpBegun, 1);
    Sprite(kDoubleStanding)->Show(c.doubleShown ? 1 : 0, 1);
    Lock(0, c.heroTalks);
    Lock(kHeroDouble, c.doubleTalks);
    Frames(2);
    EXPECT_EQ(Var(kWakeUpBegun), c.ends ? 0 : 1);
    EXPECT_EQ(Object(kDoubleStanding).visible, c.doubleShown && !c.ends);
  }
}

TEST_F(Room800003Test, BsRequestsWaitUntilBIsFree) {
  // 30154: B hands over item 0xA0361; the hero's line 30156 waits.
  Enter();
  Scene().GetHero()->SetFacing(180);
  StartHeldLine(kCharacterB, 30154, 0);
  ASSERT_TRUE(RunUntil([&] { return Object(0x21E07).visible; }, 300));
  EXPECT_FALSE(Object(0x21E0F).visible);
  EXPECT_FALSE(Object(kListenB).visible);
  ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 300));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0361});
  EXPECT_EQ(Hero().facing, 90);
  EXPECT_EQ(Clip(0x21E07)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x21E07)->m_nFps, 5);
  ASSERT_TRUE(RunUntilTalkDone());
  journal.clear();
  Frames(3);
  EXPECT_EQ(Var(kLine30156Pending), 1);
  EXPECT_TRUE(Journal("line").empty());
  Lock(kCharacterB, false);
  Frame();
  EXPECT_EQ(Var(kLine30156Pending), 0);
  // B shows 0x21E0C, which listens from now on, and the hero asks.
  EXPECT_EQ(GroupListen(kCharacterB), kListenBLater);
  EXPECT_TRUE(Object(kListenBLater).visible);
  for (uint32_t id : {0x21E07u, kListenB, kStandsB})
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  EXPECT_EQ(Switched("text+"), Texts{30156});
  Frames(3);
  EXPECT_EQ(Journal("line").front(), "line 30156:0");

  // Its after-hook: B hands over item 0xA0363 and shows 0x21E0C again.
  ASSERT_TRUE(RunUntilTalkDone());
  ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 300));
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0361, 0xA0363}));
  EXPECT_TRUE(Object(kListenBLater).visible);
  EXPECT_EQ(Clip(0x21E08)->m_nFps, 5);
  EXPECT_EQ(Clip(0x21E08)->m_nRepeat, 1u);

  // 30158: clips 0x21E06 and 0x21E05 take over from 0x21E0C once B is
  // free, 0x21E05 without end.
  Lock(kCharacterB, true);
  Hook(false, 30158, 0, 3);
  EXPECT_EQ(Var(kTakeOverPending), 1);
  EXPECT_FALSE(Object(kSceneB).visible);
  Lock(kCharacterB, false);
  Frame();
  EXPECT_EQ(Var(kTakeOverPending), 0);
  EXPECT_FALSE(Object(kListenBLater).visible);
  EXPECT_TRUE(Object(kSceneB).visible);
  EXPECT_TRUE(Object(kSceneBPartner).visible);
  EXPECT_EQ(Clip(kSceneB)->m_nRepeat, 0u);
  for (uint32_t id : {kSceneB, kSceneBPartner})
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
}

TEST_F(Room800003Test, Line30022FollowsTheThreeConditions) {
  const struct {
    const char* name;
    VarValues vars;
    bool said;
  } cases[] = {
      {"all three",
       {{kLine30022ConditionA, 1}, {kLine30022ConditionB, 2}, {kLine30022ConditionC, 1}},
       true},
      {"A missing", {{kLine30022ConditionB, 1}, {kLine30022ConditionC, 1}}, false},
      {"B missing", {{kLine30022ConditionA, 1}, {kLine30022ConditionC, 1}}, false},
      {"C missing", {{kLine30022ConditionA, 1}, {kLine30022ConditionB, 1}}, false},
  };
  for (const auto& c : cases) {
    Scenario row{.name = c.name,
                 .room = kRoom,
                 .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
                 .inputs = {Wait(3)},
                 .expectLines = c.said ? Lines{"line 30022:0"} : Lines{},
                 .expectJournal = c.said ? Lines{"text+ 30022"} : Lines{},
                 .journalOnly = {"text+"}};
    for (const auto& [id, value] : c.vars) {
      row.vars.push_back({id, value});
      row.expectVars.push_back({id, c.said ? 0 : value});
    }
    RunScenario(row);
  }
}

TEST_F(Room800003Test, TheCallToRoom800007WaitsUntilTheHeroIsFree) {
  Enter();
  ExpectCallToRoom800007Waits(kRoom);
}

TEST_F(Room800003Test, TheRoomCarriesTheAreaTimer) {
  // Restored in Start, stored after every event.
  Enter({{VarAreaTimerOn, 1}, {VarAreaTimerMs, 20000}, {VarAreaTimerArmed, 1}});
  Frames(10);
  const int32_t left = Var(VarAreaTimerMs);
  EXPECT_LT(left, 20000);
  EXPECT_GT(left, 19000);
  // Not while the rooms do not carry it.
  Enter({{VarAreaTimerOn, 0}, {VarAreaTimerMs, 20000}});
  Frames(10);
  EXPECT_EQ(Var(VarAreaTimerMs), 20000);
  // A time run out turns the item back at the first frame, once.
  StartGame();
  SetVar(VarCameFromHub, 1);
  SetVar(kFirstArrivalPlayed, 1);
  SetVar(VarAreaTimerOn, 1);
  SetVar(VarAreaTimerArmed, 1);
  SetVar(VarAreaTimerMs, -500);
  Scene().AddItem(kTimedItem);
  ChangeRoom(kRoom);
  Frames(2);
  EXPECT_EQ(Items(), std::vector<uint32_t>{kFormerItem});
  EXPECT_EQ(Var(VarAreaTimerArmed), 0);
  EXPECT_EQ(Var(VarAreaTimerExpired), 1);
  EXPECT_EQ(Var(VarAreaTimerMs), 0);
}

// The texts next to the hooked ones, before and after their lines, change
// nothing.
TEST_F(Room800003Test, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {27093, 27095, 29242, 29244, 30000, 30003, 30011, 30013, 30015, 30033,
                            30035, 30145, 30147, 30149, 30151, 30153, 30155, 30157, 30159};
  Enter();
  // The characters held, so that their idle clips stay as they are.
  Lock(kCharacterA, true);
  Lock(kCharacterB, true);
  std::vector<uint32_t> objects;
  for (uint32_t id = 0x21E01; id <= 0x21E17; ++id) objects.push_back(id);
  ExpectTextsChangeNothing(texts, 0x200001, 0x20000C, objects);
}

}  // namespace
}  // namespace kit::room800003test
