// Room 0x20004's event scripts on the room kit: the fifth character's
// loop, the sequence the knocking starts, the remarks and the departure
// the dialogue leaves due, the news, the cues of the gathering animation,
// and the timed animations of the second, fourth and first characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20004Page.h"
#include "tests/kit/RoomKit.h"

namespace kit::room20004events {
namespace {

// Every test here enters this room through Enter, and the scenarios name it as their room.
constexpr uint32_t kRoom = 0x20004;
using ::room20004::kDepartureDue;
using ::room20004::kIntroRan;
using ::room20004::kPicturesGathered;
using ::room20004::kRemark9290Due;
using ::room20004::kSecondAway;
using ::room20004::kThirdLeaves;
// The scenarios read this variable to see the news arrive: the pending news is cleared to 0 and
// this goes to 1 once the news is given.
constexpr uint32_t kNews = 0xD000000C;
using ::room20004::kFirst;
using ::room20004::kFourth;
using ::room20004::kThird;

using Lines = std::vector<std::string>;

class Room20004EventsTest : public RoomKit {
 protected:
  // The kit's own setup runs first, so the `quiet` list set here replaces whatever the kit set.
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20004", "sound 0xd00e3"};
  }
  // kIntroRan is put at the front, ahead of the caller's values, so every test starts with the
  // room's intro marked as run; heroAt goes to the kit unchanged.
  void Enter(VarValues vars = {}, std::optional<Point> heroAt = {}) {
    vars.insert(vars.begin(), {kIntroRan, 1});
    EnterRoomWith(kRoom, vars, heroAt);
  }
  bool Visible(uint32_t id) const { return Object(id).visible; }
  // The clips of the list that show, frame by frame, each change once.
  std::vector<uint32_t> Follow(std::initializer_list<uint32_t> clips, size_t count, int limit) {
    std::vector<uint32_t> seen;
    for (int frame = 0; frame < limit && seen.size() < count; ++frame) {
      for (uint32_t id : clips) {
        if (Visible(id) && (seen.empty() || seen.back() != id)) seen.push_back(id);
      }
      Frame();
    }
    return seen;
  }
};

// The list has 15 entries for 14 clips. Ending on 0x2092B again shows that the loop wraps back to
// its start.
TEST_F(Room20004EventsTest, TheFifthCharacterLoopsThroughItsFourteenClips) {
  Enter();
  const std::vector<uint32_t> loop = {0x2092B, 0x2092C, 0x20922, 0x20923, 0x20920,
                                      0x20921, 0x20924, 0x2092D, 0x20931, 0x2092E,
                                      0x20932, 0x2092F, 0x20933, 0x20930, 0x2092B};
  // Clips of two frames, as the game's have several: one that has played
  // out rests on a frame other than its first.
  for (uint32_t id : loop) {
    Clip(id)->SetFrameList({1, 2});
    Clip(id)->SetMode(ANIM_LIST);
  }
  std::vector<uint32_t> seen;
  int shown = 0;
  // The loop stops after 15 switches or 1500 frames, whichever comes first.
  for (int frame = 0; frame < 1500 && seen.size() < loop.size(); ++frame) {
    shown = 0;
    // Every id in the range is scanned, not only the looped ones. A stray clip such as 0x20925
    // would therefore raise `shown` above 1.
    for (uint32_t id = 0x20920; id <= 0x20933; ++id) {
      if (!Visible(id)) continue;
      ++shown;
      if (seen.empty() || seen.back() != id) {
        // The one it took over from is back at its first frame.
        if (!seen.empty()) {
          // A clip handed over while on frame 2 would fail this check.
          EXPECT_EQ(Object(seen.back()).frame, Clip(seen.back())->FirstFrame()) << std::hex << id;
        }
        seen.push_back(id);
      }
    }
    EXPECT_EQ(shown, 1) << "one clip at a time";
    Frame();
  }
  EXPECT_EQ(seen, loop);
  EXPECT_FALSE(Visible(0x20925));
  EXPECT_FALSE(Visible(0x20926));
}

// Only the first clip is started by hand. Each later clip must appear on its own, in the listed
// order, within 800 frames.
TEST_F(Room20004EventsTest, TheKnockingSequencePlaysOnceThroughTheSixthGroup) {
  Enter();
  Clip(0x2090C)->SetRepeatCount(1);
  Clip(0x2090C)->Show(1, 1);
  Clip(0x2090C)->Play(PLAY_PLAYING);
  const std::vector<uint32_t> seen =
      Follow({0x2090C, 0x2090F, 0x2090E, 0x20935, 0x2090D, 0x20936, 0x20934}, 7, 800);
  EXPECT_EQ(seen,
            (std::vector<uint32_t>{0x2090C, 0x2090F, 0x2090E, 0x20935, 0x2090D, 0x20936, 0x20934}));
  // This clip plays its frames forward and then back again: 8 entries covering frames 1 to 4
  // twice.
  EXPECT_EQ(Clip(0x2090D)->m_vFrameList, (std::vector<int>{1, 2, 3, 4, 4, 3, 2, 1}));
  for (uint32_t id : {0x2090Fu, 0x2090Eu, 0x20935u, 0x20936u}) {
    EXPECT_EQ(Clip(id)->m_vFrameList, (std::vector<int>{1, 1, 1, 1})) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nMode, ANIM_LIST) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x20934)->m_nDirection, 1);
  EXPECT_EQ(Clip(0x20934)->m_nMode, ANIM_ALL) << "keeps its mode";
  // Sixty frames after the last clip hides, none of the seven has come back, so the sequence does
  // not restart by itself.
  ASSERT_TRUE(RunUntil([&] { return !Visible(0x20934); }, 300));
  Frames(60);
  for (uint32_t id : {0x2090Cu, 0x2090Fu, 0x2090Eu, 0x20935u, 0x2090Du, 0x20936u, 0x20934u}) {
    EXPECT_FALSE(Visible(id)) << std::hex << id;
  }
}

TEST_F(Room20004EventsTest, TheDialoguesConditionsBecomeTheHerosRemarks) {
  // Each scenario sets its variables on entry, waits, and then checks what is left. In "two of
  // three", 0x90008 and 0x90011 are unset, so neither remark is due and the set variables stay at
  // 1.
  const Scenario scenarios[] = {
      {.name = "9039",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {0x90004, 1}, {0x90005, 1}, {0x90006, 1}},
       .inputs = {Wait(80)},
       .expectVars = {{0x90004, 0}, {0x90005, 0}, {0x90006, 0}},
       .expectLines = Lines{"line 9039:0"}},
      {.name = "9066, any value but 0",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {0x9000A, 2}, {0x9000B, 1}, {0x9000C, -1}},
       .inputs = {Wait(80)},
       .expectVars = {{0x9000A, 0}, {0x9000B, 0}, {0x9000C, 0}},
       .expectLines = Lines{"line 9066:0"}},
      {.name = "two of three: nothing",
       .room = kRoom,
       .vars =
           {{kIntroRan, 1}, {0x90007, 1}, {0x90009, 1}, {0x9000E, 1}, {0x9000F, 1}, {0x90010, 1}},
       .inputs = {Wait(80)},
       .expectVars = {{0x90007, 1}, {0x90009, 1}, {0x9000E, 1}},
       .expectLines = Lines{}},
      // Both are asked for in one event, 9039 first: the hero's display
      // keeps the last request, so 9054 is the one said, and all six are
      // cleared.
      {.name = "9039 and 9054 at once",
       .room = kRoom,
       .vars = {{kIntroRan, 1},
                {0x90004, 1},
                {0x90005, 1},
                {0x90006, 1},
                {0x90007, 1},
                {0x90008, 1},
                {0x90009, 1}},
       .inputs = {Wait(80)},
       .expectVars =
           {{0x90004, 0}, {0x90005, 0}, {0x90006, 0}, {0x90007, 0}, {0x90008, 0}, {0x90009, 0}},
       .expectLines = Lines{"line 9054:0"}},
      {.name = "9318",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {0x9000E, 1}, {0x9000F, 1}, {0x90010, 1}, {0x90011, 1}},
       .inputs = {Wait(80)},
       .expectVars = {{0x9000E, 0}, {0x90011, 0}},
       .expectLines = Lines{"line 9318:0"},
       .expectJournal = {"text+ 9318"},
       .journalOnly = {"text+ 9318"}},
      {.name = "the item script's flag",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {0xD0000005, 1}, {0xB0011, 1}},
       .inputs = {Wait(1)},
       .expectJournal = {"text+ 9200", "text- 9195"},
       .journalOnly = {"text"}},
      {.name = "the news once the reset was carried out",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarNewsPending, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{VarNewsPending, 0}, {kNews, 1}}},
      {.name = "no news before the reset",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarNewsPending, 1}, {VarNewsReset, 1}},
       // The room's tick comes before the item script's reset in a frame.
       .inputs = {Wait(1)},
       .expectVars = {{VarNewsPending, 1}, {kNews, 0}, {VarNewsReset, 0}}},
      {.name = "9290 after the gathering",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {kRemark9290Due, 1}},
       .inputs = {Wait(80)},
       .expectVars = {{kRemark9290Due, 0}},
       .expectLines = Lines{"line 9290:0"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room20004EventsTest, RemarksWaitForTheirCharacters) {
  // 9318 waits for the third character and the hero.
  for (uint32_t held : {kThird, 0u}) {
    Enter();
    Lock(held, true);
    // All four conditions of 9318, 0x9000E through 0x90011, are set together.
    for (uint32_t id = 0x9000E; id <= 0x90011; ++id) SetVar(id, 1);
    Frames(10);
    // After 10 frames with the character held, the condition is still set, so the remark is still
    // pending.
    EXPECT_EQ(Var(0x9000E), 1) << held;
    Lock(held, false);
    Frames(60);
    EXPECT_EQ(Var(0x9000E), 0) << held;
    EXPECT_EQ(Journal("line"), Lines{"line 9318:0"}) << held;
  }
  // Story flag 14 and 9290 wait for the first character; the others do not.
  Enter();
  // With the first character held, the news still arrives and 0x90004 is cleared at once. Story
  // flag 14 and 9290 stay pending until the character is freed.
  Lock(kFirst, true);
  SetVar(StoryFlag14, 1);
  SetVar(kRemark9290Due, 1);
  SetVar(VarNewsPending, 1);
  for (uint32_t id = 0x90004; id <= 0x90006; ++id) SetVar(id, 1);
  Frames(10);
  EXPECT_EQ(Var(StoryFlag14), 1);
  EXPECT_EQ(Var(kRemark9290Due), 1);
  EXPECT_EQ(Var(kNews), 1);
  EXPECT_EQ(Var(0x90004), 0);
  Lock(kFirst, false);
  Frames(2);
  EXPECT_EQ(Var(StoryFlag14), 0);
  EXPECT_EQ(Var(kRemark9290Due), 0);
  // Two frames after the character is freed, its group listens to 0x20939.
  EXPECT_EQ(GroupListen(kFirst), 0x20939u);
}

TEST_F(Room20004EventsTest, TheDepartureThroughTheDoorAlwaysFollowsTheWalk) {
  for (bool tapMeanwhile : {false, true}) {
    SCOPED_TRACE(tapMeanwhile);
    // The hero starts at (150, 220). The flag is consumed within two frames, and a tap at (60,
    // 200) during the walk does not stop the move to room 0x20005.
    Enter({}, Point{150, 220});
    SetVar(kDepartureDue, 1);
    Frames(2);
    EXPECT_EQ(Var(kDepartureDue), 0);
    if (tapMeanwhile) Tap(60, 200);
    ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == 0x20005; }, 300));
  }
}

TEST_F(Room20004EventsTest, TheGatheringAnimationStartsAClipAndTakesThePictures) {
  Enter();
  for (uint32_t id = 0x105E5; id <= 0x105E9; ++id) Sprite(id)->Show(1, 1);
  Clip(0x20938)->Show(1, 1);
  // Each picture is still visible with the animation one frame short of its number, and hidden
  // once the animation reaches it. For example, 0x105E8 is visible at frame 8 and gone at frame 9.
  const std::pair<int, uint32_t> takenAt[] = {
      {9, 0x105E8}, {13, 0x105E9}, {17, 0x105E7}, {21, 0x105E6}, {28, 0x105E5}};
  for (const auto& [frame, picture] : takenAt) {
    Clip(0x20938)->SetFrame(frame - 1);
    Frame();
    EXPECT_TRUE(Visible(picture)) << std::hex << picture;
    Clip(0x20938)->SetFrame(frame);
    Frame();
    EXPECT_FALSE(Visible(picture)) << std::hex << picture;
  }
  EXPECT_FALSE(Visible(0x20917));
  // Frame 22 falls between the cues at 21 and 28, and it is the one that starts 0x20917.
  Clip(0x20938)->SetFrame(22);
  Frame();
  EXPECT_TRUE(Visible(0x20917));
  EXPECT_EQ(Clip(0x20917)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20917)->GetFps(), 5);
  EXPECT_EQ(Clip(0x20917)->m_nRepeat, 1u);
  // Hidden, the animation starts nothing.
  Enter();
  // After re-entering, 0x20938 is never shown, so reaching frame 22 must start nothing.
  Clip(0x20938)->SetFrame(22);
  Frame();
  EXPECT_FALSE(Visible(0x20917));
}

TEST_F(Room20004EventsTest, TheThirdCharacterLeavesOnceOutOfTheConversation) {
  for (uint32_t held : {kThird, 0u}) {
    Enter();
    // While `held` is locked, the leaving stays pending and the character stays shown. Two frames
    // after the unlock, both have changed.
    Sprite(kThird)->Show(1, 1);
    Lock(held, true);
    SetVar(kThirdLeaves, 1);
    Frames(3);
    EXPECT_EQ(Var(kThirdLeaves), 1) << held;
    EXPECT_TRUE(Visible(kThird)) << held;
    Lock(held, false);
    Frames(2);
    EXPECT_EQ(Var(kThirdLeaves), 0) << held;
    EXPECT_FALSE(Visible(kThird)) << held;
  }
}

TEST_F(Room20004EventsTest, TheSecondCharacterBlinksAndGesturesWithTheFourth) {
  Enter();
  ASSERT_TRUE(RunUntil([&] { return Visible(0x20907); }, 300));
  EXPECT_FALSE(Visible(0x20908));
  // Back after 200 ms.
  EXPECT_FALSE(RunUntil([&] { return Visible(0x20908); }, 3));
  EXPECT_TRUE(RunUntil([&] { return Visible(0x20908); }, 10));
  EXPECT_FALSE(Visible(0x20907));

  ASSERT_TRUE(RunUntil([&] { return Visible(0x2091C); }, 600));
  EXPECT_TRUE(Visible(0x2090A));
  // The two gesture clips start together but with different repeat counts, 3 and 6.
  EXPECT_EQ(Clip(0x2091C)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x2090A)->m_nRepeat, 6u);
  for (uint32_t id : {0x2093Bu, 0x20907u, 0x20908u}) EXPECT_FALSE(Visible(id)) << std::hex << id;
  // When 0x2091C ends, the resting pictures return and 0x2090A is hidden, even though its repeat
  // count is higher.
  ASSERT_TRUE(RunUntil([&] { return !Visible(0x2091C); }, 200));
  EXPECT_TRUE(Visible(0x2093B));
  EXPECT_TRUE(Visible(0x20908));
  EXPECT_FALSE(Visible(0x2090A));
  // It comes again.
  EXPECT_TRUE(RunUntil([&] { return Visible(0x2091C); }, 600));

  // While the second character is away both stand still.
  Enter({{kSecondAway, 1}});
  // 0x20908 is shown by hand. Even so, 600 frames pass with neither a blink nor a gesture.
  Sprite(0x20908)->Show(1, 1);
  Frames(600);
  EXPECT_FALSE(Visible(0x20907));
  EXPECT_FALSE(Visible(0x2091C));
}

// Kept as it always was: the expiry is used up by the test that finds the
// fourth character talking, and the gesture does not come again this visit.
TEST_F(Room20004EventsTest, AGestureTimerThatExpiresDuringATalkIsLost) {
  Enter({{kSecondAway, 0}});
  // The fourth character is held for 520 frames and then freed for 520 more. The test expects no
  // gesture in either span.
  Lock(kFourth, true);
  Frames(520);
  Lock(kFourth, false);
  Frames(520);
  EXPECT_FALSE(Visible(0x2091C));
}

TEST_F(Room20004EventsTest, TheFirstCharactersIdlePlaysOncePerVisit) {
  // The idle plays when the speaker of room 0x20001 is busy, or when the speaker rests and both
  // story flag 18 and kPicturesGathered are set. Having the pictures gathered without flag 18 is
  // not enough.
  const struct {
    const char* name;
    VarValues vars;
    bool plays;
  } cases[] = {
      {"the speaker busy", {}, true},
      {"the speaker rests", {{kRoom20001SpeakerRests, 1}}, false},
      {"rests, flag 18 and gathered",
       {{kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}, {kPicturesGathered, 1}},
       true},
      {"rests, gathered only", {{kRoom20001SpeakerRests, 1}, {kPicturesGathered, 1}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    // The idle must start within 380 frames. Cases that expect no idle end their checks here.
    const bool started = RunUntil([&] { return Visible(0x20942); }, 380);
    EXPECT_EQ(started, c.plays);
    if (!started) continue;
    EXPECT_FALSE(Visible(0x20912));
    EXPECT_EQ(Clip(0x20942)->m_nRepeat, 3u);
    EXPECT_EQ(Clip(0x20942)->GetFps(), 1);
    // When the idle clip hides, 0x20912 takes its place.
    ASSERT_TRUE(RunUntil([&] { return Visible(0x20912); }, 200));
    EXPECT_FALSE(Visible(0x20942));
    EXPECT_EQ(Clip(0x20942)->GetPlayState(), PLAY_PLAYING) << "on, hidden: the idle's mouth";
    // A further 400 frames without the idle show it plays only once per visit.
    EXPECT_FALSE(RunUntil([&] { return Visible(0x20942); }, 400)) << "once per visit";
  }
  // Talking when the timer expires: no idle this visit.
  Enter();
  // The first character is held for the full 380-frame window, so the idle's timer expires during
  // the talk.
  Lock(kFirst, true);
  Frames(380);
  Lock(kFirst, false);
  EXPECT_FALSE(RunUntil([&] { return Visible(0x20942); }, 100));
}

TEST_F(Room20004EventsTest, TheShadowPictureFollowsTheSetting) {
  // Each pass sets the kit's shadows setting before entering. After one frame, 0x105EA's
  // visibility must match that setting.
  for (bool on : {false, true}) {
    shadows = on;
    Enter();
    Frame();
    EXPECT_EQ(Visible(0x105EA), on);
  }
}

}  // namespace
}  // namespace kit::room20004events
