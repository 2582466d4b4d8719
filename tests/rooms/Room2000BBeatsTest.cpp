// Room 0x2000B's beats one at a time: each variable the dialogue data
// raises and each hooked line, said by the hero through the talk
// controller, from a scene that has started, with what the characters show
// as the line starts and afterwards, the clips' playback, the lines said
// and the sounds. The shows are forced where the scene says so: the
// characters concerned are held as the conversation holds them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "objects/AnimSprite.h"
#include "rooms/opening/Room2000BPage.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/QuietTexts.h"

namespace kit {
namespace room2000bbeats {

using Lines = std::vector<std::string>;

constexpr uint32_t kScene = 0x2000B;
using room2000B::kAskBeforeThePairLeaves;
using room2000B::kAskFirstBack;
using room2000B::kAskFirstGone;
using room2000B::kAskFirstTurned;
using room2000B::kAskThreeTurned;
using room2000B::kOpeningStarted;

struct Beat {
  const char* name;
  // A variable raised, or a hooked line said by the hero.
  uint32_t var = 0;
  uint32_t text = 0;
  int line = 0;
  VarValues vars = {};
  // Shown before the beat, so that its hiding shows.
  std::vector<uint32_t> preShown = {};
  std::vector<uint32_t> preHidden = {};
  // Held as in a conversation while the beat runs.
  std::vector<uint32_t> locked = {};
  std::vector<uint32_t> shown = {};
  std::vector<uint32_t> hidden = {};
  // A hooked line's: as the line starts (the hook before it done), and
  // seen shown at some frame while it is said.
  std::vector<uint32_t> shownAtLine = {};
  std::vector<uint32_t> hiddenAtLine = {};
  std::vector<uint32_t> seenShown = {};
  // Each hidden at every frame `whileShown` shows while the line is said.
  uint32_t whileShown = 0;
  std::vector<uint32_t> hiddenWhile = {};
  // Each hidden at every frame from the one `flag` is raised in.
  uint32_t flag = 0;
  std::vector<uint32_t> hiddenOnceRaised = {};
  VarValues expectVars = {};
  std::optional<Lines> expectLines = {};
  std::optional<Lines> expectCommands = {};
  // The group whose listen clip the beat sets, and the clip.
  uint32_t listenGroup = 0;
  uint32_t listen = 0;
};

class Room2000BBeatsTest : public RoomKit {
 protected:
  void Run(const Beat& beat) {
    SCOPED_TRACE(beat.name);
    VarValues vars = {{kOpeningStarted, 1}};
    vars.insert(vars.end(), beat.vars.begin(), beat.vars.end());
    RunScenario({.name = beat.name, .room = kScene, .vars = vars});
    Frame();
    journal.clear();
    commands.clear();
    for (uint32_t id : beat.preShown) Sprite(id)->Show(1, 1);
    for (uint32_t id : beat.preHidden) Sprite(id)->Show(0, 1);
    for (uint32_t group : beat.locked) Lock(group, true);
    if (beat.var != 0) {
      // What the step shows, before the line it starts takes the stage.
      SetVar(beat.var, 1);
      Frame();
    } else {
      SayLine(beat);
    }
    for (uint32_t id : beat.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : beat.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    for (auto [id, value] : beat.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    if (beat.listenGroup != 0) {
      EXPECT_EQ(GroupListen(beat.listenGroup), beat.listen);
    }
    // The line starts once the talk controller has taken it up.
    if (beat.var != 0) Frames(2);
    if (beat.expectLines) {
      EXPECT_EQ(Journal("line"), *beat.expectLines);
    }
    if (beat.expectCommands) {
      EXPECT_EQ(commands, *beat.expectCommands);
    }
    for (uint32_t group : beat.locked) Lock(group, false);
  }
  // The beat's line said, watched frame by frame.
  void SayLine(const Beat& beat) {
    const std::string started =
        "line " + std::to_string(beat.text) + ":" + std::to_string(beat.line);
    bool atLine = false;
    std::vector<bool> seen(beat.seenShown.size(), false);
    everyFrame = [&] {
      for (size_t i = 0; i < seen.size(); ++i)
        seen[i] = seen[i] || Object(beat.seenShown[i]).visible;
      if (beat.flag != 0 && Var(beat.flag) == 1) {
        for (uint32_t id : beat.hiddenOnceRaised) {
          EXPECT_FALSE(Object(id).visible) << "once raised: " << std::hex << id;
        }
      }
      if (beat.whileShown != 0 && Object(beat.whileShown).visible) {
        for (uint32_t id : beat.hiddenWhile) {
          EXPECT_FALSE(Object(id).visible) << "while " << std::hex << beat.whileShown << ": " << id;
        }
      }
      if (atLine || Journal(started).empty()) return;
      atLine = true;
      for (uint32_t id : beat.shownAtLine)
        EXPECT_TRUE(Object(id).visible) << "at the line " << std::hex << id;
      for (uint32_t id : beat.hiddenAtLine)
        EXPECT_FALSE(Object(id).visible) << "at the line " << std::hex << id;
    };
    Apply(HookedLine(beat.text, beat.line));
    everyFrame = nullptr;
    EXPECT_TRUE(atLine) << started << " never said";
    for (size_t i = 0; i < seen.size(); ++i)
      EXPECT_TRUE(seen[i]) << "seen: " << std::hex << beat.seenShown[i];
  }
  void PlaysOnce(uint32_t clip, int fps, int repeat = 1) {
    ASSERT_NE(Clip(clip), nullptr) << std::hex << clip;
    EXPECT_EQ(Clip(clip)->GetFps(), fps) << std::hex << clip;
    EXPECT_EQ(Clip(clip)->m_nRepeat, static_cast<uint32_t>(repeat)) << std::hex << clip;
  }
};

// The characters, as a conversation holds them.
using room2000B::kCentre;
using room2000B::kCentreLeft;
using room2000B::kCentreRight;
using room2000B::kFirst;
using room2000B::kLate;
using room2000B::kLeft;
using room2000B::kRight;
using room2000B::kVoice;

TEST_F(Room2000BBeatsTest, TheRaisedVariablesStartTheirStretches) {
  const Beat beats[] = {
      {.name = "0x290004: 37017, the first character listens with 0x22440",
       .var = kAskFirstTurned,
       .expectVars = {{kAskFirstTurned, 0}},
       .expectLines = Lines{"line 37017:0"},
       .listenGroup = kFirst,
       .listen = 0x22440},
      {.name = "0x290005: 37018, back on its rest clip",
       .var = kAskFirstBack,
       .expectVars = {{kAskFirstBack, 0}},
       .expectLines = Lines{"line 37018:0"},
       .listenGroup = kFirst,
       .listen = 0x22415},
      {.name = "0x290006: 37048",
       .var = kAskBeforeThePairLeaves,
       .expectVars = {{kAskBeforeThePairLeaves, 0}},
       .expectLines = Lines{"line 37048:0"},
       .listenGroup = kFirst,
       .listen = 0x22440},
      {.name = "0x290008: 37030, three characters change",
       .var = kAskThreeTurned,
       .locked = {kCentreLeft, kCentreRight, kCentre},
       .shown = {0x22449, 0x2244B, 0x2243E},
       .hidden = {0x22426, 0x2242A, 0x2242F},
       .expectVars = {{kAskThreeTurned, 0}},
       .expectLines = Lines{"line 37030:0"},
       .listenGroup = kCentre,
       .listen = 0x2243E},
      {.name = "0x290007: 37049, the first character goes, the late one listens",
       .var = kAskFirstGone,
       .vars = {{kAskFirstBack, 0}},
       .preShown = {0x22432},
       .hidden = {0x22415, 0x22432},
       .expectVars = {{kAskFirstGone, 0}},
       .expectLines = Lines{"line 37049:0"},
       .listenGroup = kLate,
       .listen = 0x22445},
      {.name = "0x290008 waits while 0x1004A4 talks",
       .var = kAskThreeTurned,
       .locked = {kVoice},
       .shown = {0x22426},
       .hidden = {0x22449},
       .expectVars = {{kAskThreeTurned, 1}},
       .expectLines = Lines{}},
      {.name = "0x290007 waits while the first character talks",
       .var = kAskFirstGone,
       .locked = {kFirst},
       .shown = {0x22415},
       .expectVars = {{kAskFirstGone, 1}},
       .expectLines = Lines{}},
      {.name = "0x290004 waits while 0x1004A6 talks",
       .var = kAskFirstTurned,
       .locked = {kRight},
       .expectVars = {{kAskFirstTurned, 1}},
       .expectLines = Lines{}},
      {.name = "0x290005 waits while the first character talks",
       .var = kAskFirstBack,
       .locked = {kFirst},
       .expectVars = {{kAskFirstBack, 1}},
       .expectLines = Lines{}},
  };
  for (const Beat& beat : beats) Run(beat);
}

TEST_F(Room2000BBeatsTest, TheHooksPlayTheCharactersClips) {
  const Beat beats[] = {
      {.name = "37001: the first character opens the scene and rests again",
       .text = 37001,
       .shown = {0x22415},
       .hidden = {0x22418, 0x22419, 0x22428},
       .seenShown = {0x22418, 0x22419, 0x22428}},
      {.name = "37048: 0x1004A6 turns before it, then the pair leaves for good",
       .text = 37048,
       .preShown = {0x22440},
       .locked = {kRight, kFirst},
       .hidden = {0x22415, 0x22416, 0x22417, 0x22440, 0x22401, kFirst, kRight},
       .shownAtLine = {0x22403},
       .hiddenAtLine = {0x22401},
       .seenShown = {0x22417, 0x22416},
       .whileShown = 0x22417,
       .hiddenWhile = {0x22415, 0x22440},
       .flag = StoryFlag15,
       .hiddenOnceRaised = {kFirst},
       .expectVars = {{StoryFlag15, 1}}},
      {.name = "after the first part of 37017: 0x1004A6 turns",
       .text = 37017,
       .locked = {kRight},
       .hiddenAtLine = {0x22403},
       .seenShown = {0x22403}},
      {.name = "after a later part of 37017: nothing",
       .text = 37017,
       .line = 1,
       .locked = {kRight},
       .shown = {0x22401},
       .hidden = {0x22403}},
      {.name = "after 37029: the late character comes in",
       .text = 37029,
       .preShown = {0x22403, 0x22427},
       .preHidden = {0x22401},
       .locked = {kRight, kCentreLeft, kCentreRight, kCentre},
       .shown = {0x22432, 0x22401, 0x22449, 0x2244B, 0x2243E},
       .hidden = {0x22404, 0x22403, 0x22426, 0x22427, 0x2242A, 0x2242F},
       .seenShown = {0x22404}},
      {.name = "after 37031: 37032",
       .text = 37031,
       .locked = {kRight},
       .expectLines = Lines{"line 37031:0", "line 37032:0"}},
      {.name = "after 37054: the late character leaves for good",
       .text = 37054,
       .preShown = {0x22445},
       .locked = {kLate, kLeft},
       .hidden = {0x22405, 0x22445, 0x22432, kLate},
       .seenShown = {0x22405},
       .flag = StoryFlag16,
       .hiddenOnceRaised = {0x22405},
       .expectVars = {{StoryFlag16, 1}}},
  };
  for (const Beat& beat : beats) Run(beat);
}

TEST_F(Room2000BBeatsTest, TheOpeningClipsPlayAtTheirPace) {
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
  // The opening sound stops only after the three passes of 0x22419.
  std::optional<size_t> stopsBefore;
  everyFrame = [this, &stopsBefore] {
    if (!stopsBefore && Object(0x22428).visible) stopsBefore = Commands("0xd0461 stop").size();
  };
  Apply(HookedLine(37001, 0));
  everyFrame = nullptr;
  ASSERT_TRUE(stopsBefore.has_value());
  EXPECT_EQ(*stopsBefore, 1u);
  PlaysOnce(0x22418, 5);
  EXPECT_EQ(Clip(0x22418)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x22418)->m_nMode, ANIM_LIST);
  PlaysOnce(0x22419, 5, 3);
  PlaysOnce(0x22428, 5);
  EXPECT_EQ(Clip(0x22428)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x22428)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Commands("0xd0461 stop").size(), 1u);

  // The late character's entrance and the two leaving clips, at 5 frames
  // per second, once.
  // The characters whose next stretch would go on and end the scene are
  // held.
  const struct {
    uint32_t text;
    std::vector<uint32_t> clips;
    uint32_t held;
  } lines[] = {
      {37029, {0x22404}, kVoice}, {37048, {0x22417, 0x22416}, kFirst}, {37054, {0x22405}, kLeft}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.text);
    RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
    Lock(line.held, true);
    Apply(HookedLine(line.text, 0));
    for (uint32_t clip : line.clips) PlaysOnce(clip, 5);
  }
}

TEST_F(Room2000BBeatsTest, CharactersThatLeftStayHidden) {
  // The late character, once it has left, even when something shows it.
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}, {StoryFlag16, 1}}});
  Frame();
  Sprite(0x22432)->Show(1, 1);
  Frame();
  EXPECT_FALSE(Object(0x22432).visible);
  EXPECT_TRUE(Object(0x22415).visible) << "the others stay";
  // Held by a conversation, those that left are hidden all the same.
  const struct {
    uint32_t flag;
    std::vector<uint32_t> gone;
  } rows[] = {{StoryFlag15, {kFirst, kRight}}, {StoryFlag16, {kLate}}};
  for (const auto& row : rows) {
    RunScenario({.name = "held", .room = kScene, .vars = {{kOpeningStarted, 1}}});
    Frame();
    for (uint32_t group : row.gone) {
      Sprite(group)->Show(1, 1);
      Lock(group, true);
    }
    SetVar(row.flag, 1);
    Frame();
    for (uint32_t group : row.gone) EXPECT_FALSE(Object(group).visible) << std::hex << group;
  }
}

TEST_F(Room2000BBeatsTest, TheOpeningWaitsFiveToTenSeconds) {
  RunScenario({.name = "enter", .room = kScene});
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [this, &frames] {
        ++frames;
        return Var(kOpeningStarted) == 1;
      },
      2000));
  // The kit's frames are 40 ms apart.
  EXPECT_GE(frames * 40, 5000);
  EXPECT_LE(frames * 40, 10080);
}

using Room2000BQuietTextsTest = QuietTextsTest;

TEST_F(Room2000BQuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text : {37002u, 37049u, 37018u, 37030u, 37032u, 37055u}) texts.push_back({text});
  CheckQuietTexts({.name = "the scene", .room = kScene, .vars = {{kOpeningStarted, 1}}}, texts,
                  {0x22401, 0x22403, 0x22404, 0x22405, 0x22415, 0x22417, 0x22418, 0x22432, 0x22445},
                  {StoryFlag15, StoryFlag16});
}
}  // namespace room2000bbeats
}  // namespace kit
