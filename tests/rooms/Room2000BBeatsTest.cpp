// Room 0x2000B's beats one at a time: each variable the dialogue data
// raises and each line hook, from a scene that has started, with what the
// characters show afterwards, the clips' playback, the lines said and the
// sounds. The shows are forced where the scene says so: the characters
// concerned are held as a conversation holds them.
#include <gtest/gtest.h>

#include <optional>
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
  // A variable raised, or a hook posted (before or after its line).
  uint32_t var = 0;
  std::optional<bool> before = {};
  uint32_t text = 0;
  int line = 0;
  int frames = 400;
  VarValues vars = {};
  // Shown before the beat, so that its hiding shows.
  std::vector<uint32_t> preShown = {};
  std::vector<uint32_t> preHidden = {};
  // Held as in a conversation while the beat runs.
  std::vector<uint32_t> locked = {};
  std::vector<uint32_t> shown = {};
  std::vector<uint32_t> hidden = {};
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
      Hook(*beat.before, beat.text, beat.line, beat.frames);
    }
    for (uint32_t id : beat.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : beat.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    for (auto [id, value] : beat.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    if (beat.listenGroup != 0) EXPECT_EQ(GroupListen(beat.listenGroup), beat.listen);
    // The line starts once the talk controller has taken it up.
    if (beat.var != 0) Frames(2);
    if (beat.expectLines) EXPECT_EQ(Journal("line"), *beat.expectLines);
    if (beat.expectCommands) EXPECT_EQ(commands, *beat.expectCommands);
    for (uint32_t group : beat.locked) Lock(group, false);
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
      {.name = "before 37001: the opening sound stops, back on the rest clip",
       .before = true,
       .text = 37001,
       .frames = 600,
       .shown = {0x22415},
       .hidden = {0x22418, 0x22419, 0x22428}},
      {.name = "before 37048: 0x1004A6 turns",
       .before = true,
       .text = 37048,
       .locked = {kRight},
       .shown = {0x22403},
       .hidden = {0x22401}},
      {.name = "after the first part of 37017: 0x1004A6 turns",
       .before = false,
       .text = 37017,
       .locked = {kRight},
       .shown = {0x22403},
       .hidden = {0x22401}},
      {.name = "after a later part of 37017: nothing",
       .before = false,
       .text = 37017,
       .line = 1,
       .shown = {0x22401},
       .hidden = {0x22403}},
      {.name = "after 37029: the late character comes in",
       .before = false,
       .text = 37029,
       .preShown = {0x22403, 0x22427},
       .preHidden = {0x22401},
       .locked = {kRight, kCentreLeft, kCentreRight, kCentre},
       .shown = {0x22432, 0x22401, 0x22449, 0x2244B, 0x2243E},
       .hidden = {0x22404, 0x22403, 0x22426, 0x22427, 0x2242A, 0x2242F}},
      {.name = "after 37031: 37032",
       .before = false,
       .text = 37031,
       .frames = 2,
       .expectLines = Lines{"line 37032:0"}},
      {.name = "after 37048: two characters leave for good",
       .before = false,
       .text = 37048,
       .frames = 600,
       .preShown = {0x22440},
       .locked = {kFirst},
       .hidden = {0x22415, 0x22416, 0x22417, 0x22440, 0x22401},
       .expectVars = {{StoryFlag15, 1}}},
      {.name = "after 37054: the late character leaves for good",
       .before = false,
       .text = 37054,
       .frames = 600,
       .preShown = {0x22445},
       .locked = {kLate},
       .hidden = {0x22405, 0x22445, 0x22432},
       .expectVars = {{StoryFlag16, 1}}},
  };
  for (const Beat& beat : beats) Run(beat);
}

TEST_F(Room2000BBeatsTest, TheOpeningClipsPlayAtTheirPace) {
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
  Hook(true, 37001, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22419).visible; }, 200));
  PlaysOnce(0x22418, 5);
  EXPECT_EQ(Clip(0x22418)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x22418)->m_nMode, ANIM_LIST);
  PlaysOnce(0x22419, 5, 3);
  EXPECT_TRUE(Commands("0xd0461 stop").empty()) << "not before the three passes";
  ASSERT_TRUE(RunUntil([this] { return Object(0x22428).visible; }, 400));
  EXPECT_EQ(Commands("0xd0461 stop").size(), 1u);
  PlaysOnce(0x22428, 5);
  EXPECT_EQ(Clip(0x22428)->m_nMode, ANIM_LIST);

  // The late character's entrance and the two leaving clips, at 5 frames
  // per second, once.
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
  Hook(false, 37029, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22404).visible; }, 50));
  PlaysOnce(0x22404, 5);
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
  Hook(false, 37048, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22417).visible; }, 50));
  PlaysOnce(0x22417, 5);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22416).visible; }, 400));
  PlaysOnce(0x22416, 5);
  RunScenario({.name = "enter", .room = kScene, .vars = {{kOpeningStarted, 1}}});
  Hook(false, 37054, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22405).visible; }, 50));
  PlaysOnce(0x22405, 5);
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
