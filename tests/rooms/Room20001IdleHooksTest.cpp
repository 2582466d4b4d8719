// Room 0x20001's idle chains and line hooks on the room kit: the speaker's
// sixteen-clip chain with the pictures it moves and its ambient lines, the
// carer's chain, and what the room does before and after the lines of its
// conversations.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "dialogue/Talker.h"
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "platform/Random.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20001Page.h"
#include "sound/SoundObject.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/HeroGestures.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room20001_hooks {
namespace {

constexpr uint32_t kRoom = 0x20001;
using ::room20001::kCarer;
using ::room20001::kSeriesOver;
using ::room20001::kSpeaker;

using Lines = std::vector<std::string>;

class Room20001IdleHooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    CRoom20001::s_nChatterLine = 6110;
  }
  void EnterAt(Point pos, const VarValues& vars = {}) { EnterRoomWith(kRoom, vars, pos); }
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

TEST_F(Room20001IdleHooksTest, TheSpeakersChainMovesThePicturesInTurn) {
  EnterAt({400, 200});
  // Clip, how it plays (frames per second, passes at least and at most,
  // backward), and the pictures the step shows and hides once it has played.
  const struct {
    uint32_t clip;
    int fps;
    uint32_t minPasses, maxPasses;
    int direction;
    std::vector<std::pair<uint32_t, bool>> pictures;
  } steps[] = {
      {0x20626, 10, 3, 10, 0, {}},
      {0x20622, 7, 1, 1, 0, {}},
      {0x20604, 7, 1, 1, 0, {{0x10586, false}, {0x10582, true}}},
      {0x2062B, 7, 1, 1, 0, {}},
      {0x20627, 10, 3, 10, 0, {}},
      {0x20623, 7, 1, 1, 0, {}},
      {0x20605, 7, 1, 1, 1, {{0x10581, false}, {0x10585, true}}},
      {0x2062C, 7, 1, 1, 0, {}},
      {0x20628, 10, 3, 10, 0, {}},
      {0x20624, 7, 1, 1, 0, {}},
      {0x20606, 7, 1, 1, 1, {{0x10582, false}, {0x10586, true}}},
      {0x2062D, 7, 1, 1, 0, {}},
      {0x20629, 10, 3, 10, 0, {}},
      {0x20625, 7, 1, 1, 0, {}},
      {0x20603, 7, 1, 1, 0, {{0x10585, false}, {0x10581, true}}},
      {0x2062A, 7, 1, 1, 0, {}},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(RunUntil([&] { return Visible(step.clip); }, 400)) << std::hex << step.clip;
    const CAnimSprite* clip = Clip(step.clip);
    EXPECT_EQ(clip->GetFps(), step.fps) << std::hex << step.clip;
    EXPECT_GE(clip->m_nRepeat, step.minPasses) << std::hex << step.clip;
    EXPECT_LE(clip->m_nRepeat, step.maxPasses) << std::hex << step.clip;
    EXPECT_EQ(clip->m_nDirection, step.direction) << std::hex << step.clip;
    for (const auto& picture : step.pictures) {
      ASSERT_TRUE(RunUntil([&] { return Visible(picture.first) == picture.second; }, 100))
          << std::hex << picture.first;
    }
  }
  EXPECT_EQ(Clip(0x20605)->GetPlayState() == PLAY_PLAYING || Clip(0x20605)->m_bFinished, true);
  EXPECT_TRUE(Journal("line").empty()) << "the hero stands in the right half";
  EXPECT_TRUE(Journal("sound 0xd0083").empty());
}

// Each carry moves its picture as the carry clip reaches the frame the step
// names, the picture's flag set to exactly 1 or 0. The first round finds the
// second thing where the third carry would put it, so only the second round
// shows that carry's move: two rounds are watched.
TEST_F(Room20001IdleHooksTest, TheCarriesMoveThePicturesOnTheirFrames) {
  EnterAt({400, 200});
  const uint32_t pictures[] = {0x10581, 0x10582, 0x10585, 0x10586};
  const uint32_t carries[] = {0x20603, 0x20604, 0x20605, 0x20606};
  std::map<uint32_t, int> flags;
  for (uint32_t id : pictures) flags[id] = Object(id).visibleFlag;
  // Picture, its new flag, and the carry that shows with its frame.
  std::vector<std::string> moves;
  everyFrame = [&] {
    for (uint32_t id : pictures) {
      const int flag = Object(id).visibleFlag;
      if (flag == flags[id]) continue;
      flags[id] = flag;
      std::ostringstream move;
      move << std::hex << id << " " << flag;
      for (uint32_t carry : carries) {
        if (Visible(carry)) move << " " << carry << "@" << std::dec << Object(carry).frame;
      }
      moves.push_back(move.str());
    }
  };
  ASSERT_TRUE(RunUntil([&] { return moves.size() == 10; }, 8000)) << testing::PrintToString(moves);
  EXPECT_EQ(moves, (Lines{
                       "10586 0 20604@6", "10582 1 20604@8",  // the second carry
                       "10582 0 20606@6", "10586 1 20606@2",  // the fourth, backward
                       "10585 0 20603@6", "10581 1 20603@8",  // the first
                       "10586 0 20604@6", "10582 1 20604@8",  // round two: the second
                       "10581 0 20605@8", "10585 1 20605@6",  // the third, backward
                   }));
}

// The passes of the chain's long clips are drawn from the game's one
// generator only as the step hands over: events on which no clip finished
// draw nothing, so the draw is the generator's next value. The seed's first
// draw (6648) gives another number of passes for a modulo next to 8.
TEST_F(Room20001IdleHooksTest, TheSpeakersChainDrawsItsPassesOnlyWhenAStepRuns) {
  constexpr uint32_t kSeed = 2024;
  SeedRandom(kSeed);
  const uint32_t expected = 3 + static_cast<uint32_t>(Random() % 8);
  // Each rest clip and the long clip after it.
  const std::pair<uint32_t, uint32_t> steps[] = {
      {0x2062A, 0x20626}, {0x2062B, 0x20627}, {0x2062C, 0x20628}, {0x2062D, 0x20629}};
  for (const auto& [rest, next] : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << rest);
    EnterAt({400, 200});
    // The rest clip shown in place of the chain's first, held playing while
    // events come, then finished.
    Clip(0x2062A)->Show(0, 0);
    CAnimSprite* first = Clip(rest);
    first->Show(1, 0);
    first->SetRepeatCount(0);
    first->Play(PLAY_PLAYING);
    SeedRandom(kSeed);
    Frames(10);
    ASSERT_FALSE(Visible(next)) << "nothing handed over yet";
    first->Play(PLAY_STOPPED);
    first->SetFrame(first->LastFrame());
    first->m_bFinished = 1;
    Frame();
    ASSERT_TRUE(Visible(next));
    EXPECT_EQ(Clip(next)->m_nRepeat, expected);
  }
}

// The speaker's hum, still playing when one of the four clips before a
// pick-up finishes, is stopped there (not paused, from where a later play
// would resume it).
TEST_F(Room20001IdleHooksTest, TheSpeakerStopsTheHumAsItPicksSomethingUp) {
  constexpr uint32_t kHum = 0xD0087;
  for (uint32_t from : {0x20626u, 0x20627u, 0x20628u, 0x20629u}) {
    SCOPED_TRACE(testing::Message() << std::hex << from);
    EnterAt({400, 200});
    auto* hum = dynamic_cast<CSoundObject*>(Scene().FindObject(kHum));
    ASSERT_NE(hum, nullptr);
    hum->SetCommand(SOUNDCMD_PLAY);
    Frame();
    ASSERT_EQ(hum->GetState(), SOUNDSTATE_PLAYING);
    // The chain's clip swapped for `from`, finished on its last frame.
    Clip(0x2062A)->Show(0, 0);
    CAnimSprite* clip = Clip(from);
    clip->Show(1, 0);
    clip->Play(PLAY_STOPPED);
    clip->SetFrame(clip->LastFrame());
    clip->m_bFinished = 1;
    Frames(2);
    EXPECT_EQ(hum->GetState(), SOUNDSTATE_STOPPED);
  }
}

TEST_F(Room20001IdleHooksTest, TheAmbientLinesRunThroughTheSeriesThenAtRandom) {
  EnterAt({200, 200});
  ASSERT_TRUE(RunUntil([&] { return Journal("line").size() == 5; }, 4000));
  const Lines lines = Journal("line");
  EXPECT_EQ((Lines{lines.begin(), lines.begin() + 4}),
            (Lines{"line 6110:0", "line 6111:0", "line 6112:0", "line 6113:0"}));
  const int fifth = std::stoi(lines[4].substr(5));
  EXPECT_GE(fifth, 6114);
  EXPECT_LE(fifth, 6139);
  EXPECT_EQ(Var(kSeriesOver), 1);
  EXPECT_EQ(Journal("sound 0xd0083").size(), 5u);
}

TEST_F(Room20001IdleHooksTest, ALoadedGameTakesRandomLinesOnceTheCounterOrTheFlagEndsTheSeries) {
  // The counter lives for the program run, the flag in the saved game: a
  // counter at or past the end of the series ends it for a game loaded with
  // the series still running, and a game whose series is over takes random
  // lines in a program run whose counter is still at its start.
  const struct {
    uint32_t counter;
    int32_t seriesOver;
  } cases[] = {{6114, 0}, {6115, 0}, {60000, 0}, {6110, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "counter " << c.counter << ", flag " << c.seriesOver);
    CRoom20001::s_nChatterLine = c.counter;
    EnterAt({200, 200}, {{kSeriesOver, c.seriesOver}});
    ASSERT_TRUE(RunUntil([&] { return !Journal("line").empty(); }, 2000));
    const int said = std::stoi(Journal("line")[0].substr(5));
    EXPECT_GE(said, 6114);
    EXPECT_LE(said, 6139);
    EXPECT_EQ(Var(kSeriesOver), 1);
    EXPECT_EQ(CRoom20001::s_nChatterLine, c.counter);
  }
}

TEST_F(Room20001IdleHooksTest, TheChainFreezesWhileTheSpeakerTalks) {
  EnterAt({200, 200});
  Sprite(kSpeaker)->Lock();
  Frames(150);
  EXPECT_TRUE(Visible(0x2062A));
  EXPECT_FALSE(Visible(0x20626));
  Sprite(kSpeaker)->Unlock();
  ASSERT_TRUE(RunUntil([&] { return Visible(0x20626); }, 10));
  // A talking carer keeps the ambient line back; the chain goes on.
  Sprite(kCarer)->Lock();
  ASSERT_TRUE(RunUntil([&] { return Visible(0x20604); }, 800));
  EXPECT_TRUE(Journal("line").empty());
  EXPECT_TRUE(Journal("sound 0xd0083").empty());
}

TEST_F(Room20001IdleHooksTest, TheSpeakersOtherIdleSkipsTheChain) {
  EnterAt({200, 200}, {{0x60005, 1}});
  EXPECT_TRUE(Visible(0x20614));
  Frames(300);
  EXPECT_FALSE(Visible(0x20626));
  EXPECT_TRUE(Journal("line").empty());
}

TEST_F(Room20001IdleHooksTest, TheCarersChainReturnsToItsRestClip) {
  EnterAt({400, 200});
  // Each clip in turn as it takes over: its frames per second and passes
  // (the rest clip's drawn, 2 to 6).
  const struct {
    uint32_t clip;
    int fps;
    uint32_t minPasses, maxPasses;
  } steps[] = {
      {0x2061E, 10, 1, 1}, {0x2060E, 1, 1, 1},  {0x2061D, 10, 1, 1},
      {0x20607, 3, 3, 3},  {0x2061F, 10, 1, 1}, {0x2060D, 10, 2, 6},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << step.clip);
    ASSERT_TRUE(RunUntil([&] { return Visible(step.clip); }, 600));
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps);
    EXPECT_GE(Clip(step.clip)->m_nRepeat, step.minPasses);
    EXPECT_LE(Clip(step.clip)->m_nRepeat, step.maxPasses);
  }
  EXPECT_EQ(Journal("sound 0xd0084"), Lines{"sound 0xd0084"});
  EXPECT_FALSE(Visible(0x2061F));
  EXPECT_EQ(Clip(0x2060D)->GetPlayState(), PLAY_PLAYING);
}

TEST_F(Room20001IdleHooksTest, TheCarersChainRestsWhileItListensOrIsAway) {
  // The hero held by a conversation keeps the listening flag standing (the
  // room answers it once the hero is free); the carer itself stays free.
  const struct {
    const char* name;
    VarValues vars;
    bool runs;
  } cases[] = {
      {"free", {}, true},
      {"listening", {{0x60018, 1}}, false},
      {"away", {{0x130004, 1}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    Scene().GetHero()->Lock();
    EXPECT_EQ(RunUntil([&] { return Visible(0x2061E); }, 600), c.runs);
    EXPECT_FALSE(Sprite(kCarer)->IsLocked());
    for (const auto& [id, value] : c.vars) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

struct HookCase {
  const char* name;
  bool before;
  uint32_t text;
  VarValues vars = {};
  std::vector<uint32_t> items = {};
  VarValues expectVars = {};
  std::vector<std::pair<uint32_t, bool>> visible = {};
  std::vector<uint32_t> expectItems = {};
  Lines journal = {};
  // The characters the conversation holds besides the hero, who says the
  // line through the talk controller: a hook's unforced show or hide of
  // their clips or of him is ignored, and what the line raised for them
  // stays pending. A hook before the line has run once the line plays: its
  // `visible` column is read then.
  std::vector<uint32_t> held = {};
  // The lines said, where the room has the hero say one (the line alone
  // when none is given).
  Lines said = {};
  // The hero hidden as the line starts, as a double that stood in for him
  // leaves him.
  bool heroHidden = false;
  // The facing the hero turns to for the hook (kKeeps: the one he had);
  // the row starts with him at (250, 200) facing up, where each thing he
  // turns to lies in another direction. Not checked when not given.
  std::optional<int> facing = {};
  // The gesture the hero makes (0: none), and the point it aims at, the
  // hero staying where he stands.
  int gesture = 0;
  std::optional<Point> aim = {};
  // Shown before the line, as the line before it in the conversation
  // leaves them.
  std::vector<uint32_t> preShown = {};
};

// The facing the hero had before the line.
constexpr int kKeeps = -1;

TEST_F(Room20001IdleHooksTest, TheLineHooksStageTheConversations) {
  const HookCase cases[] = {
      {.name = "6062 opens the side door",
       .before = true,
       .text = 6062,
       .expectVars = {{0x60002, 1}},
       .journal = {"sound 0xd0085"}},
      {.name = "6052 opens it after the line",
       .before = false,
       .text = 6052,
       .expectVars = {{0x60002, 1}},
       .journal = {"sound 0xd0085"}},
      {.name = "6812 opens it before the line",
       .before = true,
       .text = 6812,
       .expectVars = {{0x60002, 1}},
       .journal = {"sound 0xd0085"}},
      {.name = "6055 opens it after the line",
       .before = false,
       .text = 6055,
       .expectVars = {{0x60002, 1}},
       .journal = {"sound 0xd0085"}},
      {.name = "6700 gives the tool",
       .before = true,
       .text = 6700,
       .visible = {{0x10588, true}, {0x10587, false}},
       .expectItems = {0xA0084},
       .journal = {"text- 6016", "text- 6017", "text- 6018", "text- 6019", "text- 6317",
                   "text- 6387", "item+ 0xa0084"},
       .facing = 90,
       .gesture = ACTOR_DO_GESTURE_3},
      // The hero's answer takes the place of the line.
      {.name = "6457 has the hero answer",
       .before = true,
       .text = 6457,
       .journal = {"text+ 6459"},
       .said = {"line 6459:0"}},
      {.name = "6455 starts the hero's answers",
       .before = true,
       .text = 6455,
       .journal = {"text+ 6459"},
       .said = {"line 6459:0"}},
      {.name = "6456 has the hero answer",
       .before = true,
       .text = 6456,
       .journal = {"text+ 6459"},
       .said = {"line 6459:0"}},
      {.name = "6458 ends the hero's answers",
       .before = true,
       .text = 6458,
       .journal = {"text+ 6459"},
       .said = {"line 6459:0"}},
      {.name = "6761 lends the item",
       .before = true,
       .text = 6761,
       .vars = {{0x130004, 1}},
       .expectVars = {{0x60004, 1}},
       .visible = {{0x10584, false}},
       .expectItems = {0xA0082},
       .facing = kKeeps,
       .gesture = ACTOR_DO_GESTURE_3,
       .aim = Point(248, 175)},
      {.name = "6686 hands over an item",
       .before = true,
       .text = 6686,
       .items = {0xA0102},
       .visible = {{0x20647, true}},
       .expectItems = {},
       .facing = 135,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6706",
       .before = true,
       .text = 6706,
       .expectVars = {{0x60019, 1}},
       .facing = 135,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6039 turns the hero to the door",
       .before = true,
       .text = 6039,
       .facing = 180,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6780 turns him to the side door",
       .before = true,
       .text = 6780,
       .facing = 225,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6543: the carer listens again",
       .before = true,
       .text = 6543,
       .visible = {{0x2063A, true}, {0x20646, false}},
       .held = {kCarer},
       .preShown = {0x20646}},
      {.name = "6703", .before = false, .text = 6703, .expectVars = {{0x60005, 1}}},
      {.name = "6733 gives the carer's gift",
       .before = false,
       .text = 6733,
       .items = {0xA01A1, 0xA00E2},
       .expectVars = {{0x60010, 1}},
       .expectItems = {0xA0083},
       .facing = 135,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6743",
       .before = false,
       .text = 6743,
       .expectVars = {{0x60018, 1}},
       .visible = {{kCarer, false}, {0x2063A, true}, {0x20657, false}, {0x20658, false}},
       .journal = {"sound 0xd0081"},
       .held = {kCarer},
       .facing = 135,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6745 turns the hero to the carer after the line",
       .before = false,
       .text = 6745,
       .facing = 135,
       .gesture = ACTOR_DO_GESTURE_4},
      {.name = "6534",
       .before = false,
       .text = 6534,
       .visible = {{kCarer, false}, {0x20646, true}},
       .held = {kCarer}},
      {.name = "6536",
       .before = false,
       .text = 6536,
       .visible = {{kCarer, false}, {0x20646, true}},
       .held = {kCarer}},
      {.name = "6538",
       .before = false,
       .text = 6538,
       .visible = {{kCarer, false}, {0x20646, true}},
       .held = {kCarer}},
      {.name = "6540 ends the carer's range",
       .before = false,
       .text = 6540,
       .visible = {{kCarer, false}, {0x20646, true}},
       .held = {kCarer}},
      {.name = "6542 past the range",
       .before = false,
       .text = 6542,
       .visible = {{kCarer, true}, {0x20646, false}},
       .held = {kCarer}},
      {.name = "6532 starts the carer's range",
       .before = false,
       .text = 6532,
       .visible = {{kCarer, false}, {0x20646, true}},
       .held = {kCarer}},
      // Only the even texts of the carer's range play its clip.
      {.name = "6533 inside the range",
       .before = false,
       .text = 6533,
       .visible = {{kCarer, true}, {0x20646, false}},
       .held = {kCarer}},
      {.name = "6243 has the hero add a line",
       .before = false,
       .text = 6243,
       .said = {"line 6243:0", "line 6252:0"}},
      {.name = "6694",
       .before = false,
       .text = 6694,
       .visible = {{kCarer, false}, {0x2063A, true}, {0x20649, false}, {0x20647, false}},
       .journal = {"sound 0xd0081"},
       .held = {kCarer}},
      {.name = "6012 brings the hero back after the line",
       .before = false,
       .text = 6012,
       .heroHidden = true},
      {.name = "6107 gives the shelf item",
       .before = false,
       .text = 6107,
       .expectVars = {{0x60003, 1}},
       .visible = {{0x10583, false}},
       .expectItems = {0xA0081},
       .facing = kKeeps,
       .gesture = ACTOR_DO_GESTURE_3,
       .aim = Point(250, 192)},
      {.name = "6352", .before = false, .text = 6352, .expectVars = {{0xE0000007, 1}}},
      {.name = "6253",
       .before = false,
       .text = 6253,
       .expectVars = {{0x6001A, 1}},
       .held = {::room20001::kWatcher}},
      // The texts after the carer's scenes leave the carer be; a scene runs
      // longer than the few frames each neighbouring text gets further down.
      {.name = "6744 after the carer's listening scene",
       .before = false,
       .text = 6744,
       .visible = {{kCarer, true}, {0x2063A, false}},
       .held = {kCarer}},
      {.name = "6695 after the carer's handing scene",
       .before = false,
       .text = 6695,
       .visible = {{kCarer, true}, {0x2063A, false}},
       .held = {kCarer}},
      {.name = "a text without a hook",
       .before = true,
       .text = 6063,
       .expectVars = {{0x60002, 0}},
       .visible = {{kCarer, true}}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // In the right half, where the speaker says no ambient line (a row
    // that checks the hero's turn aside), and with the carer's rest clip
    // stopped, whose frame sounds as the hooks do. The hero says the line.
    const Point at = c.facing ? Point(250, 200) : Point(400, 200);
    EnterAt(at, c.vars);
    Clip(0x2060D)->Play(PLAY_STOPPED);
    for (uint32_t item : c.items) Scene().AddItem(item);
    for (uint32_t id : c.preShown) Sprite(id)->Show(1, 1);
    if (c.facing) Scene().GetHero()->m_nWantedFacing = 0;
    Frame();
    const int facing = Hero().facing;
    journal.clear();
    const std::string said = "line " + std::to_string(c.text) + ":0";
    bool lineSeen = false;
    std::map<uint32_t, int> asSaid;
    HeroGestures gestures;
    everyFrame = [&] {
      gestures.Look(*Scene().GetHero());
      if (lineSeen || Journal(said).empty()) return;
      lineSeen = true;
      for (const auto& [id, visible] : c.visible) asSaid[id] = Object(id).visibleFlag;
      if (c.heroHidden) Scene().GetHero()->Show(0, 1);
    };
    for (uint32_t group : c.held) Lock(group, true);
    SayHooked(c.text, 0);
    everyFrame = nullptr;
    for (uint32_t group : c.held) Lock(group, false);
    for (const auto& [id, value] : c.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    for (const auto& [id, visible] : c.visible) {
      const int flag = c.before ? asSaid[id] : Object(id).visibleFlag;
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << "object 0x" << id;
    }
    EXPECT_EQ(Items(), c.expectItems);
    Lines story;
    for (const std::string& line : journal) {
      if (line.rfind("line", 0) != 0) story.push_back(line);
    }
    if (!c.journal.empty()) {
      EXPECT_EQ(story, c.journal);
    }
    EXPECT_EQ(Journal("line "), c.said.empty() ? Lines{said} : c.said);
    if (c.facing) {
      EXPECT_EQ(Hero().facing, *c.facing == kKeeps ? facing : *c.facing);
    }
    EXPECT_EQ(gestures.seen, c.gesture != 0 ? std::vector<int>{c.gesture} : std::vector<int>{});
    if (c.aim) {
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, *c.aim);
      EXPECT_EQ(Hero().pos, at);
    }
    EXPECT_TRUE(Hero().visible);
  }
}

// Said through the talk, the lines whose hook turns the hero before his
// gesture let the talk go on: the hook's wait for the turn and the gesture
// ends while the talk holds the hero, who starts in the pause a line of his
// own leaves him in.
TEST_F(Room20001IdleHooksTest, ALineThatTurnsTheHeroLetsTheTalkGoOn) {
  const struct {
    uint32_t text;
    int facing;
  } cases[] = {{6039, 180}, {6780, 225}, {6706, 135}};
  for (const auto& c : cases) {
    EnterAt({250, 200});
    Scene().GetHero()->m_nWantedFacing = 0;
    journal.clear();
    Scene().GetHero()->SetAction(ACTOR_DO_PAUSE);
    Say(c.text);
    ASSERT_TRUE(RunUntilTalkDone(600)) << c.text;
    EXPECT_EQ(Journal("line"), (Lines{"line " + std::to_string(c.text) + ":0"})) << c.text;
    EXPECT_EQ(Hero().facing, c.facing) << c.text;
  }
}

// The same through a conversation with choices: the hero, turned away from
// the carer while the choices stand, turns back for the chosen line's
// gesture, and every line after it is said.
TEST_F(Room20001IdleHooksTest, AChosenLineThatTurnsTheHeroLetsTheConversationGoOn) {
  EnterAt({250, 200});
  Verb(EVT_TALK, kCarer);
  ASSERT_TRUE(RunUntil([&] { return !Journal("line 6921").empty(); }, 400));
  Frames(150);
  Scene().GetHero()->m_nFacing = 0;
  // The lowest of the three rows, "Show me your work.", picked with the pen.
  auto* talker = dynamic_cast<CTalker*>(Scene().GetMainTalker());
  ASSERT_NE(talker, nullptr);
  talker->SetPointer(20, 220, 20, 220, 3);
  Frame();
  talker->SetPointer(0, 0, 0, 0, 0);
  ASSERT_TRUE(RunUntilTalkDone(2000));
  EXPECT_EQ(Journal("line"), (Lines{"line 6921:0", "line 6924:0", "line 6706:0", "line 6925:0",
                                    "line 6532:0", "line 6543:0", "line 6743:0"}));
  EXPECT_EQ(Hero().facing, 135);
}

TEST_F(Room20001IdleHooksTest, TwoLinesHoldTheDialogueForTwoSeconds) {
  // 2000 ms are 50 frames of the kit's clock; the hook is on the lines'
  // end, not their start.
  const struct {
    bool before;
    uint32_t text;
    bool paused;
  } cases[] = {{false, 6388, true}, {false, 6030, true}, {true, 6388, false}, {false, 6389, false}};
  for (const auto& c : cases) {
    EnterAt({400, 200});
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    room->PostDialogueHook({.before = c.before ? 1u : 0u,
                            .talkerIndex = 0,
                            .textId = c.text,
                            .lineIndex = 0,
                            .lineKind = 7});
    Frames(45);
    EXPECT_EQ(room->IsHookThreadDetached(), c.paused) << c.text;
    Frames(10);
    EXPECT_FALSE(room->IsHookThreadDetached()) << c.text;
  }
}

TEST_F(Room20001IdleHooksTest, TheSideDoorOpenedByALineLeadsToRoom20003) {
  EnterAt({540, 210});
  // The chains, which wait on the event thread, held still.
  Sprite(kSpeaker)->Lock();
  Sprite(kCarer)->Lock();
  Hook(true, 6064, 0, 60);
  EXPECT_EQ(Object(0x2060A).frame, 6);
  EXPECT_FALSE(Scene().IsInteractive(0x2060A)) << "no longer an object to use";
  DoubleTap(580, 160);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x20003u);
}

// The hero says the lines, held by the conversation: the double stands in
// for him, hidden by force, while it plays, and he is back by force, the
// double and its shadow put away, as his line starts.
TEST_F(Room20001IdleHooksTest, TheHerosDoublesShowTheirShadowOnlyWithTheSetting) {
  // The line before which the hero gives way to a double, the double, and
  // how it plays (passes, frames per second).
  const struct {
    uint32_t text;
    uint32_t double_;
    uint32_t passes;
    int fps;
  } doubles[] = {{6012, 0x20648, 2, 1}, {6581, 0x2064B, 1, 3}};
  for (const auto& d : doubles) {
    for (bool withShadows : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << d.text << (withShadows ? " with" : " without") << " shadows");
      shadows = withShadows;
      EnterAt({250, 200});
      const std::string said = "line " + std::to_string(d.text) + ":0";
      bool heroHidden = false;
      bool lineSeen = false;
      everyFrame = [&] {
        if (!heroHidden && Hero().hidden) {
          heroHidden = true;
          EXPECT_TRUE(Visible(d.double_));
          EXPECT_EQ(Visible(0x10589), withShadows);
          EXPECT_EQ(Clip(d.double_)->m_nRepeat, d.passes);
          EXPECT_EQ(Clip(d.double_)->GetFps(), d.fps);
        }
        if (lineSeen || Journal(said).empty()) return;
        lineSeen = true;
        EXPECT_TRUE(Hero().visible);
        EXPECT_TRUE(Object(d.double_).hidden);
        EXPECT_TRUE(Object(0x10589).hidden);
      };
      SayHooked(d.text, 0);
      everyFrame = nullptr;
      EXPECT_TRUE(heroHidden);
      EXPECT_TRUE(lineSeen);
    }
  }
}

// The carer's scenes after its lines, said in its conversation: the clips
// that stand in for the carer come up one after the other, each played
// through (passes, frames per second) before the next, and leave the
// listening clip in the end.
TEST_F(Room20001IdleHooksTest, TheCarersScenesPlayTheirClipsInTurn) {
  struct Step {
    uint32_t clip;
    uint32_t passes;
    int fps;  // 0: as the clip had it
  };
  const struct {
    uint32_t text;
    std::vector<uint32_t> shownBefore;  // what an earlier line left shown
    std::vector<Step> steps;            // in the order they come up
  } scenes[] = {
      {6743, {}, {{0x20657, 1, 5}, {0x20658, 1, 5}}},
      {6694, {0x20647}, {{0x20649, 1, 5}, {0x20647, 1, 0}}},
  };
  for (const auto& scene : scenes) {
    SCOPED_TRACE(scene.text);
    EnterAt({400, 200});
    Clip(0x2060D)->Play(PLAY_STOPPED);
    for (uint32_t id : scene.shownBefore) Sprite(id)->Show(1, 0);
    Frame();
    struct Seen {
      int firstFrame = -1;
      bool played = false;
      uint32_t passes = 0;
      int fps = 0;
    };
    std::map<uint32_t, Seen> seen;
    int frame = 0;
    everyFrame = [&] {
      ++frame;
      for (const Step& step : scene.steps) {
        const CAnimSprite* clip = Clip(step.clip);
        if (!Visible(step.clip) || clip->GetPlayState() != PLAY_PLAYING) continue;
        Seen& s = seen[step.clip];
        if (s.firstFrame < 0) s.firstFrame = frame;
        s.played = true;
        s.passes = clip->m_nRepeat;
        s.fps = clip->GetFps();
      }
    };
    // Said in the carer's conversation, which holds the carer.
    Lock(kCarer, true);
    SayHooked(scene.text, 0);
    everyFrame = nullptr;
    int last = -1;
    for (const Step& step : scene.steps) {
      const Seen& s = seen[step.clip];
      EXPECT_TRUE(s.played) << std::hex << step.clip;
      EXPECT_GT(s.firstFrame, last) << std::hex << step.clip;
      last = s.firstFrame;
      EXPECT_EQ(s.passes, step.passes) << std::hex << step.clip;
      if (step.fps != 0) {
        EXPECT_EQ(s.fps, step.fps) << std::hex << step.clip;
      }
    }
    for (const Step& step : scene.steps) EXPECT_FALSE(Visible(step.clip)) << std::hex << step.clip;
    EXPECT_FALSE(Visible(kCarer));
    EXPECT_TRUE(Visible(0x2063A));
    Lock(kCarer, false);
  }
}

// After line 6694 the handed clip plays where it stands: hidden, as when
// line 6686 was not said in this visit (a game loaded in between), it
// plays unseen and the scene goes on after it.
TEST_F(Room20001IdleHooksTest, TheHandingScenePlaysAHiddenClipUnseen) {
  EnterAt({400, 200});
  Clip(0x2060D)->Play(PLAY_STOPPED);
  Frame();
  ASSERT_FALSE(Visible(0x20647));
  Scene().GetRoomManager()->GetCurrentRoom()->PostDialogueHook(
      {.before = 0, .textId = 6694, .lineKind = 7});
  bool seen = false;
  bool played = false;
  for (int frame = 0; frame < 400; ++frame) {
    Frame();
    const CAnimSprite* clip = Clip(0x20647);
    seen = seen || Visible(0x20647);
    played = played || (clip->GetPlayState() == PLAY_PLAYING && clip->m_nRepeat == 1u);
  }
  EXPECT_FALSE(seen);
  EXPECT_TRUE(played);
  EXPECT_TRUE(Clip(0x20647)->m_bFinished);
  EXPECT_TRUE(Visible(0x2063A));
  EXPECT_FALSE(Visible(0x20649));
}

// The text after each hooked one (or after each hooked range) is not hooked:
// its line, before or after, moves nothing.
TEST_F(Room20001IdleHooksTest, TheTextsNextToTheHookedOnesChangeNothing) {
  EnterAt({200, 200});
  const int facing = Hero().facing;
  for (uint32_t text : {6063u, 6065u, 6813u, 6701u, 6459u, 6762u, 6687u, 6707u, 6040u,
                        6781u, 6013u, 6582u, 6544u, 6704u, 6053u, 6056u, 6734u, 6744u,
                        6746u, 6541u, 6695u, 6244u, 6108u, 6389u, 6031u, 6353u, 6254u}) {
    Hook(true, text, 0, 2);
    Hook(false, text, 0, 2);
    EXPECT_TRUE(Items().empty()) << text;
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_EQ(Hero().facing, facing) << text;
    for (uint32_t var : {0x60002u, 0x60010u, 0x60019u}) {
      EXPECT_EQ(Var(var), 0) << text << std::hex << " 0x" << var;
    }
    for (uint32_t id : {0x2064Bu, 0x20648u, 0x10588u, 0x20608u, 0x2063Au}) {
      EXPECT_FALSE(Visible(id)) << text << std::hex << " 0x" << id;
    }
  }
}

}  // namespace
}  // namespace kit::room20001_hooks
