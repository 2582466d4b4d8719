// Room 0x20007's line hooks on the room kit: the cases keyed by line
// index, the gift and the item exchange, the hero's scene in the corner, the
// hero's poses with and without the Shadows setting, and the keeper's
// reactions.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "objects/Actor.h"
#include "objects/ActorRules.h"
#include "rooms/opening/Room20007Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/HeldLine.h"
#include "tests/rooms/HookedShows.h"

namespace kit::room20007_hooks {
namespace {

using ::room20007::kGiftClip;
using ::room20007::kGiftShown;
using ::room20007::kHeroShadow;
using ::room20007::kKeeper;
using ::room20007::kKeeperLean;
using ::room20007::kKeeperListen;
using ::room20007::kKeeperPose;
using ::room20007::kKeeperRest;
using ::room20007::kReaction;
using ::room20007::kRoom;

using Lines = std::vector<std::string>;

class Room20007HooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20007", "track 0xc000b fade 1 loop 24039-162692", "sound 0xd0145"};
  }
  void SayAll(uint32_t textId) {
    Say(textId);
    ASSERT_TRUE(RunUntilTalkDone());
    Frames(2);
  }
};

TEST_F(Room20007HooksTest, TheGiftComesOutBeforeTheThirdLineOf12129Only) {
  // Said by the keeper: once the line is done the gestures are put away
  // (the keeper's listen clip as the line starts is checked with the
  // conversation holding it, below).
  const auto after = [](bool gift) {
    return std::vector<ObjectCheck>{{.id = kGiftClip, .visible = gift},
                                    {.id = 0x20C06, .visible = false},
                                    {.id = 0x20C0C, .visible = false},
                                    {.id = 0x10641, .visible = true}};
  };
  const Scenario rows[] = {
      {.name = "line 0",
       .room = kRoom,
       .inputs = {HookedLine(12129, 0, 0x20C08)},
       .expectVars = {{kGiftShown, 0}},
       .expectObjects = after(false)},
      {.name = "line 1",
       .room = kRoom,
       .inputs = {HookedLine(12129, 1, 0x20C08)},
       .expectVars = {{kGiftShown, 0}},
       .expectObjects = after(false)},
      {.name = "line 2",
       .room = kRoom,
       .inputs = {HookedLine(12129, 2, 0x20C08)},
       .expectVars = {{kGiftShown, 1}},
       .expectObjects = after(true)},
  };
  for (const Scenario& row : rows) RunScenario(row);
  // Said whole: both gestures play, the gift sounds at frame 10 of the
  // second; a second hearing leaves the gift alone.
  EnterRoom(kRoom);
  Say(12129);
  // The keeper's picture gives way to the gesture while it plays.
  ASSERT_TRUE(RunUntil([this] { return Object(0x20C06).visible; }, 400));
  EXPECT_FALSE(Object(0x10641).visible);
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(2);
  EXPECT_TRUE(Object(0x10641).visible);
  EXPECT_EQ(Journal("line"), (Lines{"line 12129:0", "line 12129:1", "line 12129:2"}));
  EXPECT_EQ(Var(kGiftShown), 1);
  EXPECT_TRUE(Object(kGiftClip).visible);
  EXPECT_EQ(Clip(kGiftClip)->GetFps(), 10) << "at its own rate";
  EXPECT_EQ(Clip(kGiftClip)->m_nRepeat, 1u);
  // The two gestures, once each at their rates.
  for (auto [clip, fps] : {std::pair{0x20C0Cu, 8}, std::pair{0x20C06u, 18}}) {
    EXPECT_EQ(Clip(clip)->GetFps(), fps) << std::hex << clip;
    EXPECT_EQ(Clip(clip)->m_nRepeat, 1u) << std::hex << clip;
  }
  EXPECT_EQ(Journal("sound 0xd0146").size(), 1u);
  Clip(kGiftClip)->Show(0, 1);
  SayAll(12129);
  EXPECT_FALSE(Object(kGiftClip).visible) << "only the first hearing shows it";
}

TEST_F(Room20007HooksTest, TheKeepersPosesFollowTheLineIndexOf12121AndItsKin) {
  // Before the line: the pose only at index 0, ending on 0x20C2C. After
  // it: only at 1, 3 and 4, ending on the listen clip.
  for (uint32_t text : {12121u, 12127u, 12134u}) {
    for (int line = 0; line < 5; ++line) {
      EnterRoom(kRoom);
      Hook(true, text, line, 0);
      // The pose shows while it is held, in place of the listen clip.
      EXPECT_EQ(RunUntil([this] { return Object(0x20C0D).visible; }, 5), line == 0);
      Frames(30);
      EXPECT_EQ(Object(0x20C2C).visible, line == 0) << text << " before " << line;
      EXPECT_FALSE(Object(0x20C0D).visible);
      Clip(kKeeperListen)->Show(0, 1);
      Hook(false, text, line, 0);
      const bool after = line == 1 || line == 3 || line == 4;
      EXPECT_EQ(RunUntil([this] { return Object(0x20C0D).visible; }, 5), after);
      if (after) {
        // Frame 1 held for two frame times.
        EXPECT_EQ(Clip(0x20C0D)->m_vFrameList, (std::vector<int>{1, 1}));
        EXPECT_EQ(Clip(0x20C0D)->m_nMode, ANIM_LIST);
        EXPECT_EQ(Clip(0x20C0D)->m_nRepeat, 1u);
      }
      Frames(30);
      EXPECT_EQ(Object(kKeeperListen).visible, after) << text << " after " << line;
      EXPECT_FALSE(Object(0x20C0D).visible);
    }
  }
  EnterRoom(kRoom);
  SayAll(12121);
  EXPECT_EQ(Journal("line").size(), 5u);
  EXPECT_TRUE(Object(0x20C2C).visible);
  EXPECT_FALSE(Object(0x20C0D).visible);
}

TEST_F(Room20007HooksTest, TheHeroTakesTheGiftAndGivesWhatHeBrought) {
  EnterRoom(kRoom);
  SetVar(kGiftShown, 1);
  Clip(kGiftClip)->Show(1, 0);
  // He turns to the gift and reaches for it (his gesture 3) before it is
  // his.
  Say(12067);
  bool reached = false;
  ASSERT_TRUE(RunUntil([this, &reached] {
    reached = reached || Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_3;
    return Var(0xC0004) == 1;
  }));
  EXPECT_TRUE(reached);
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(2);
  EXPECT_EQ(Hero().facing, 135) << "the gift's facing";
  EXPECT_EQ(Var(0xC0004), 1);
  EXPECT_FALSE(Object(kGiftClip).visible);
  EXPECT_EQ(Journal("item"), Lines{"item+ 0xa0141"});
  // Leaving and coming back keeps it hidden.
  ChangeRoom(kRoom);
  EXPECT_FALSE(Object(kGiftClip).visible);

  // The item comes from another room, which defines it (its icon does not
  // matter here).
  StartGame();
  m_state.DefineItem(0xA01A3, 0x40141);
  ChangeRoom(kRoom);
  Scene().AddItem(0xA01A3);
  Frames(2);
  ASSERT_EQ(Items(), std::vector<uint32_t>{0xA01A3});
  journal.clear();
  SayAll(12146);
  // The hooked line is journalled once its before-hook is done.
  EXPECT_EQ(Story(), (Lines{"item- 0xa01a3", "text- 12001", "text- 12003", "text- 12004",
                            "text- 12005", "text- 12036", "text- 12037", "text- 12069",
                            "text- 12138", "text- 12168", "text- 12172", "line 12146:0"}));
  EXPECT_TRUE(Object(0x10642).visible);
  // Beside the keeper, as near as the walk map lets the hero come.
  EXPECT_EQ(Hero().pos, OnWalkGrid({140, 221}));
  EXPECT_EQ(Hero().facing, 135);
}

// The corner scene of 12143 lets go an item the player held picked up.
TEST_F(Room20007HooksTest, TheCornerSceneLetsGoAPickedUpItem) {
  EnterRoom(kRoom);
  HoldAPickedUpItem();
  Hook(true, 12143, 0, 5);
  EXPECT_EQ(Scene().GetCarriedItem(), nullptr);
}

TEST_F(Room20007HooksTest, TheCornerSceneRaisesItsNewsAndTheHeroComesBackAfter12145) {
  shadows = true;
  EnterRoom(kRoom);
  SetVar(0xC0006, 1);
  Say(12143);
  // The hero is replaced by its clips, with the shadow under them.
  ASSERT_TRUE(RunUntil([this] { return Object(0x20C10).visible; }, 10));
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Object(kHeroShadow).visible);
  EXPECT_EQ(Object(kHeroShadow).pos, Point(211, 163));
  // The last clip plays before the hero comes back.
  ASSERT_TRUE(RunUntil([this] { return Object(0x20C12).visible; }, 400));
  EXPECT_FALSE(Hero().visible);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Var(0xC0006), 0);
  Frames(2);
  EXPECT_EQ(Var(0xC0002), 1);
  EXPECT_EQ(Var(0xD0000011), 1) << "the news settled";
  EXPECT_EQ(Var(0xD0000016), 0);
  EXPECT_FALSE(Object(0x20C0E).visible);
  EXPECT_FALSE(Object(0x20C12).visible);
  EXPECT_FALSE(Object(kHeroShadow).visible);
  // Each clip of the scene played at its own rate and is hidden again.
  const struct {
    uint32_t clip;
    int fps;
  } steps[] = {{0x20C10, 5}, {0x20C11, 3}, {0x20C13, 1}, {0x20C0E, 18}, {0x20C12, 5}};
  for (const auto& step : steps) {
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->m_nRepeat, 1u) << std::hex << step.clip;
    EXPECT_FALSE(Object(step.clip).visible) << std::hex << step.clip;
  }
  EXPECT_TRUE(Object(0x20C24).visible) << "the hero's pose beside the corner";
  EXPECT_EQ(Clip(0x20C24)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20C24)->m_nRepeat, 8u);
  EXPECT_EQ(Clip(0x20C24)->GetFps(), 5);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Hero().pos, Point(252, 150));
  EXPECT_EQ(Journal("sound 0xd0142"), Lines{"sound 0xd0142"});
  SayAll(12145);
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(0x20C24).visible);
  // The corner stays hidden from now on.
  ChangeRoom(kRoom);
  EXPECT_FALSE(Object(0x20C0E).visible);
}

TEST_F(Room20007HooksTest, TheHerosPoseCastsAShadowOnlyWithTheShadowsSetting) {
  for (bool on : {false, true}) {
    shadows = on;
    for (uint32_t text : {12116u, 12122u, 12128u, 12148u}) {
      EnterRoom(kRoom);
      Scene().SetTextEnabled(text, true);
      // Said by the hero, whom the conversation holds: the pose is on as
      // the line starts.
      EXPECT_NONFATAL_FAILURE(SayHooked(text, 0, 0, 0), "still said");
      ASSERT_TRUE(RunUntil([&] { return !Journal("line " + std::to_string(text)).empty(); }, 10));
      EXPECT_FALSE(Hero().visible) << text;
      EXPECT_TRUE(Object(0x20C27).visible) << text;
      // Endless, at 10 frames a second.
      EXPECT_EQ(Clip(0x20C27)->m_nRepeat, 0u) << text;
      EXPECT_EQ(Clip(0x20C27)->GetFps(), 10) << text;
      EXPECT_EQ(Clip(0x20C27)->GetPlayState(), PLAY_PLAYING) << text;
      EXPECT_EQ(Object(kHeroShadow).visible, on) << text;
      if (on) {
        EXPECT_EQ(Object(kHeroShadow).pos, Point(113, 211));
      }
      ASSERT_TRUE(RunUntilTalkDone());
      EXPECT_TRUE(Hero().visible) << text;
      EXPECT_FALSE(Object(0x20C27).visible) << text;
      EXPECT_FALSE(Object(kHeroShadow).visible) << text;
    }
  }
}

// The hero's pose ends after its own text only: the text after it, said
// while he poses, leaves him posing.
TEST_F(Room20007HooksTest, ThePoseEndsOnlyAfterItsOwnText) {
  for (uint32_t text : {12116u, 12122u, 12128u, 12148u}) {
    EnterRoom(kRoom);
    Hook(true, text, 0, 2);
    Hook(false, text + 1, 0, 2);
    EXPECT_FALSE(Hero().visible) << text + 1;
    EXPECT_TRUE(Object(0x20C27).visible) << text + 1;
  }
}

TEST_F(Room20007HooksTest, TheKeeperReactsAndAnswersTheAmbientLines) {
  EnterRoom(kRoom);
  SayAll(12153);
  EXPECT_EQ(Journal("sound 0xd0141"), Lines{"sound 0xd0141"});
  EXPECT_FALSE(Object(kKeeperListen).visible) << "the reaction does not bring it back";
  EXPECT_TRUE(Object(0x20C1A).visible);
  EXPECT_TRUE(Object(0x10641).visible);
  EXPECT_TRUE(Object(0x10642).visible) << "shown after it in any case";
  EXPECT_FALSE(Object(0x20C07).visible);

  // After 12163 the ambient lines begin within 3 to 13 s.
  EnterRoom(kRoom);
  SayAll(12163);
  journal.clear();
  ASSERT_TRUE(RunUntil([this] { return !Journal("line").empty(); }, 400));
  const std::string first = Journal("line").front();
  EXPECT_GE(first, "line 12185:0");
  EXPECT_LE(first, "line 12193:0");

  // Line 12115 gestures forward before and backward after, each time.
  for (int hearing = 0; hearing < 2; ++hearing) {
    // The line waits until the gesture has played.
    Hook(true, 12115, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return Object(0x20C1B).visible; }, 20));
    EXPECT_EQ(Clip(0x20C1B)->GetPlayState(), PLAY_PLAYING) << "the gesture plays once";
    EXPECT_EQ(Clip(0x20C1B)->m_nRepeat, 1u);
    EXPECT_FALSE(Object(0x20C2E).visible);
    Frames(40);
    EXPECT_TRUE(Object(0x20C2E).visible);
    EXPECT_FALSE(Object(0x20C1B).visible);
    EXPECT_EQ(Clip(0x20C1B)->m_nDirection, 0) << "played forward again";
    // Backward after the line, once.
    Hook(false, 12115, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return Object(0x20C1B).visible; }, 20));
    EXPECT_EQ(Clip(0x20C1B)->m_nDirection, 1);
    EXPECT_EQ(Clip(0x20C1B)->m_nRepeat, 1u);
    Frames(40);
    EXPECT_TRUE(Object(kKeeperListen).visible);
    EXPECT_FALSE(Object(0x20C2E).visible);
  }
}

// A gesture of the keeper's hooks stands in for its listen clip while it
// plays: the listen clip is hidden from the gesture's first frame, and
// after the gesture it is back or not as each hook leaves it.
TEST_F(Room20007HooksTest, AKeepersGestureHidesItsListenClipWhileItPlays) {
  const struct {
    const char* name;
    bool before;
    uint32_t text;
    int line;
    uint32_t gesture;
    bool listenAfter;
  } rows[] = {
      {"before 12115", true, 12115, 0, 0x20C1B, false},
      {"after 12115", false, 12115, 0, 0x20C1B, true},
      {"before 12121", true, 12121, 0, 0x20C0D, false},
      {"after line 3 of 12127", false, 12127, 3, 0x20C0D, true},
      {"before line 2 of 12129", true, 12129, 2, 0x20C0C, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EnterRoom(kRoom);
    Frames(2);
    Clip(kKeeperListen)->Show(1, 1);
    Hook(row.before, row.text, row.line, 0);
    ASSERT_TRUE(RunUntil([this, &row] { return Object(row.gesture).visible; }, 20));
    EXPECT_FALSE(Object(kKeeperListen).visible);
    Frames(200);
    EXPECT_FALSE(Object(row.gesture).visible);
    EXPECT_EQ(Object(kKeeperListen).visible, row.listenAfter);
  }
}

// Before 12019 and 12028 the hero turns to the shelf's facing and makes
// his gesture 3; before 12146 his gesture 5 towards the visitor's corner.
TEST_F(Room20007HooksTest, TheHeroTurnsAndGesturesBeforeHisLines) {
  const struct {
    uint32_t text;
    int facing;
    int gesture;
  } rows[] = {{12019, 135, ACTOR_DO_GESTURE_3},
              {12028, 135, ACTOR_DO_GESTURE_3},
              {12146, 135, ACTOR_DO_GESTURE_5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EnterRoom(kRoom);
    Frames(2);
    Scene().GetHero()->m_nWantedFacing = 315;
    // Said by the hero, whom the conversation holds.
    EXPECT_NONFATAL_FAILURE(SayHooked(row.text, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntilHeroIn(row.gesture, 100));
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, row.facing);
    ASSERT_TRUE(RunUntilTalkDone());
  }
}

TEST_F(Room20007HooksTest, AnotherRoomsLineChangesNothing) {
  RunScenario(
      {.name = "a hub's line",
       .room = kRoom,
       .inputs = {Wait(2), {Input::kHookBefore, 11150, 2}, {Input::kHookAfter, 11150, 4}},
       .expectObjects = {{.id = kKeeperListen, .visible = false}, {.id = 0x20C1A, .visible = true}},
       .expectHeroVisible = true,
       .expectItems = std::vector<uint32_t>{},
       .expectLines = Lines{}});
  EXPECT_TRUE(Story().empty());
}

// The text after each hooked one (or after each hooked range) is not hooked:
// none of its lines, before or after, moves anything.
TEST_F(Room20007HooksTest, TheTextsNextToTheHookedOnesChangeNothing) {
  EnterRoom(kRoom);
  Frames(2);
  journal.clear();
  for (uint32_t text : {12020u, 12029u, 12068u, 12117u, 12123u, 12130u, 12135u, 12144u, 12147u,
                        12149u, 12154u, 12158u, 12160u, 12162u, 12164u, 12194u}) {
    for (int line = 0; line < 5; ++line) {
      Hook(true, text, line, 2);
      Hook(false, text, line, 2);
    }
    EXPECT_TRUE(Story().empty()) << text;
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_TRUE(Items().empty()) << text;
    EXPECT_EQ(Var(kGiftShown), 0) << text;
    EXPECT_TRUE(Object(0x20C1A).visible) << text;
    for (uint32_t id : {kKeeperListen, kGiftClip, 0x20C0Du, 0x20C0Cu, 0x20C1Bu, 0x20C06u, 0x20C07u,
                        0x20C27u, 0x20C24u, 0x20C10u}) {
      EXPECT_FALSE(Object(id).visible) << text << std::hex << " 0x" << id;
    }
  }
}

// The texts after the hooks that turn the hero, gesture and hand things
// over change nothing, however long one waits: the hero stays as he stood
// and keeps his items.
TEST_F(Room20007HooksTest, TheTextsAfterTheHerosHooksChangeNothingLater) {
  for (uint32_t text : {12020u, 12029u, 12068u, 12147u}) {
    SCOPED_TRACE(text);
    StartGame();
    m_state.DefineItem(0xA01A3, 0x40141);
    ChangeRoom(kRoom);
    Scene().AddItem(0xA01A3);
    SetVar(kGiftShown, 1);
    Frames(100);
    const HeroState hero = Hero();
    journal.clear();
    bool gestured = false;
    NoteGestures(gestured);
    Hook(true, text, 0, 200);
    everyFrame = nullptr;
    EXPECT_FALSE(gestured);
    EXPECT_TRUE(Story().empty());
    EXPECT_EQ(Hero().pos, hero.pos);
    EXPECT_EQ(Hero().facing, hero.facing);
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA01A3});
  }
}

using Room20007HookedShowsTest = HookedShowsTest;

// The keeper's gestures inside a conversation that holds it: each gesture
// shows in place of the clip before it while it plays, and the hook puts
// it away before its line.
TEST_F(Room20007HookedShowsTest, TheKeepersGesturesReachItWhileAConversationHoldsIt) {
  constexpr uint32_t kSpeaks = 0x20C08;
  const std::vector<HookedShow> rows = {
      {.name = "the pose before 12121, the keeper held",
       .text = 12121,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {kKeeperPose, 0x20C2C},
       .hiddenMeanwhile = {kKeeperListen},
       .hiddenOnceSaid = {kKeeperPose},
       .held = kKeeper,
       .preShown = {kKeeperListen}},
      {.name = "the gift's gestures before line 2 of 12129",
       .text = 12129,
       .line = 2,
       .speaker = kSpeaks,
       .shown = {0x20C0C, 0x20C06},
       .hiddenOnceSaid = {0x20C0C, 0x20C06}},
      {.name = "the gift's gestures, the keeper held",
       .text = 12129,
       .line = 2,
       .speaker = kSpeaks,
       .shown = {0x20C0C},
       .hiddenMeanwhile = {kKeeperListen},
       .held = kKeeper,
       .preShown = {kKeeperListen}},
      {.name = "the pose after line 3 of 12121",
       .text = 12121,
       .line = 3,
       .speaker = kSpeaks,
       .shown = {kKeeperPose},
       .hiddenAtEnd = {kKeeperPose}},
      {.name = "the lean before 12115",
       .text = 12115,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {kKeeperLean, 0x20C2E},
       .hiddenMeanwhile = {kKeeperListen},
       .held = kKeeper,
       .preShown = {kKeeperListen}},
      {.name = "the lean back after 12115",
       .text = 12115,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {kKeeperLean},
       .hiddenMeanwhile = {0x20C2E, kKeeperListen},
       .hiddenAtEnd = {kKeeperLean},
       .afterLine = true,
       .held = kKeeper,
       .preShown = {kKeeperListen}},
      {.name = "the reaction after 12153",
       .text = 12153,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {kReaction},
       .hiddenMeanwhile = {kKeeperRest},
       .hiddenAtEnd = {kReaction},
       .afterLine = true,
       .held = kKeeper},
      {.name = "the reaction after an ambient line",
       .text = 12190,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {kReaction},
       .afterLine = true},
  };
  CheckHookedShows({.name = "the keeper's room", .room = kRoom}, rows);
}

using Room20007HeldLineTest = HeldLineTest<RoomKit>;

// The keeper held by the conversation while another says the hooked line:
// its clips change only as the hooks force them, seen as the line starts
// and in the talk's last frame.
TEST_F(Room20007HeldLineTest, TheHooksForceTheHeldKeepersClips) {
  const std::initializer_list<uint32_t> clips = {kKeeperListen, kKeeperRest, kReaction, 0x20C06};
  // Before line 2 of 12129 the keeper shows the gift and listens again.
  EnterRoom(kRoom);
  Frames(2);
  Clip(kKeeperListen)->Show(1, 1);
  LineStages stages = SayHeld({kKeeper}, 12129, 2, 0, clips);
  EXPECT_EQ(stages.atLine, (ShownIds{kKeeperListen, kKeeperRest}));
  // After 12153 it reacts, its listen clip put away for good and its rest
  // clip back.
  EnterRoom(kRoom);
  Frames(2);
  Clip(kKeeperListen)->Show(1, 1);
  stages = SayHeld({kKeeper}, 12153, 0, 0, clips);
  EXPECT_EQ(stages.atLine, (ShownIds{kKeeperListen, kKeeperRest}));
  EXPECT_EQ(stages.atEnd, ShownIds{kKeeperRest});
  // Before 12115 it leans forward in place of its listen clip.
  EnterRoom(kRoom);
  Frames(2);
  Clip(kKeeperListen)->Show(1, 1);
  bool leaned = false;
  stages = SayHeld({kKeeper}, 12115, 0, 0, {kKeeperListen, kKeeperLean, 0x20C2E}, [&] {
    if (Journal("line 12115:0").empty()) {
      leaned = leaned || (Object(kKeeperLean).visible && !Object(kKeeperListen).visible);
    }
  });
  EXPECT_TRUE(leaned);
  EXPECT_EQ(stages.atLine, ShownIds{0x20C2E});
}

// The keeper's reaction after its lines, said by the hero while the
// conversation holds the keeper: the reaction clip plays once at 18 frames
// per second with its sound, in place of the rest clip, the listen clip and
// the keeper's picture; the rest clip and the picture come back after it.
TEST_F(Room20007HeldLineTest, TheKeeperReactsAfterItsLines) {
  for (uint32_t text : {12153u, 12157u, 12159u, 12161u}) {
    SCOPED_TRACE(text);
    EnterRoom(kRoom);
    Frames(2);
    Scene().SetTextEnabled(text, true);
    Clip(kKeeperListen)->Show(1, 1);
    commands.clear();
    journal.clear();
    // What shows while the reaction plays.
    std::optional<ShownIds> during;
    const std::initializer_list<uint32_t> clips = {kKeeperListen, kKeeperRest, kReaction, 0x10641,
                                                   0x10642};
    const LineStages stages = SayHeld({kKeeper}, text, 0, 0, clips, [&] {
      if (during || !Object(kReaction).visible) return;
      during = ShownIds{};
      for (uint32_t id : clips) {
        if (Object(id).visible) during->push_back(id);
      }
    });
    EXPECT_EQ(during, ShownIds{kReaction});
    EXPECT_EQ(Clip(kReaction)->GetFps(), 18);
    EXPECT_EQ(Clip(kReaction)->m_nRepeat, 1u);
    EXPECT_EQ(stages.atEnd, (ShownIds{kKeeperRest, 0x10641, 0x10642}));
    const Lines sounds = Commands("0xd0141 ");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].rfind("0xd0141 play", 0), 0u);
    EXPECT_EQ(sounds[1].rfind("0xd0141 stop", 0), 0u);
    EXPECT_EQ(Journal("line"), Lines{"line " + std::to_string(text) + ":0"}) << "no answer";
  }
}

// After an ambient line, which the ambient display says on its own, the
// keeper reacts without putting its listen clip away, and an answer
// follows on the ambient display.
TEST_F(Room20007HooksTest, TheKeeperReactsToTheAmbientLinesAndAnswers) {
  for (uint32_t text : {12185u, 12193u}) {
    SCOPED_TRACE(text);
    EnterRoom(kRoom);
    Frames(2);
    Clip(kKeeperListen)->Show(1, 1);
    commands.clear();
    journal.clear();
    Hook(false, text, 0, 0);
    ASSERT_TRUE(RunUntil([this] { return Object(kReaction).visible; }, 3));
    EXPECT_FALSE(Object(kKeeperRest).visible);
    EXPECT_FALSE(Object(0x10641).visible);
    EXPECT_FALSE(Object(0x10642).visible);
    EXPECT_TRUE(Object(kKeeperListen).visible);
    ASSERT_TRUE(RunUntil([this] { return !Object(kReaction).visible; }, 200));
    EXPECT_TRUE(Object(kKeeperRest).visible);
    EXPECT_TRUE(Object(0x10641).visible);
    EXPECT_TRUE(Object(0x10642).visible);
    EXPECT_TRUE(Object(kKeeperListen).visible);
    EXPECT_EQ(Commands("0xd0141 ").size(), 2u);
    Frames(2);
    const Lines said = Journal("line");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_GE(said[0], "line 12194:0");
    EXPECT_LE(said[0], "line 12202:0");
  }
}

}  // namespace
}  // namespace kit::room20007_hooks
