// Room 0x20008's line hooks on the room kit: text 13297 by line index, the
// hero clips that stand in for the hero, the visit of the guest and its
// companion with the room's own music, the items handed over and the paired
// story flags.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "objects/Actor.h"
#include "objects/ActorRules.h"
#include "objects/AnimSprite.h"
#include "rooms/StoryFlags.h"
#include "rooms/opening/Room20008Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/HookedShows.h"
#include "tests/rooms/QuietTexts.h"
#include "world/TalkDisplay.h"

namespace kit::room20008_hooks {
namespace {

using ::room20008::kCarpet;
using ::room20008::kRoom;

using Lines = std::vector<std::string>;

class Room20008HooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20008"};
  }
  void Enter() { RunScenario({.name = "entered", .room = kRoom}); }
  // The journal without the room's own entry.
  std::vector<std::string> Story() const {
    std::vector<std::string> lines;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(lines),
                 [this](const std::string& line) {
                   return std::find(quiet.begin(), quiet.end(), line) == quiet.end();
                 });
    return lines;
  }
  void SayAll(uint32_t textId) {
    Say(textId);
    ASSERT_TRUE(RunUntilTalkDone());
    Frames(2);
  }
};

TEST_F(Room20008HooksTest, Text13297WalksAfterItsThirdLineAndGivesAfterItsFifth) {
  const struct {
    int line;
    Point hero;
    std::vector<uint32_t> items;
  } cases[] = {
      {0, {150, 200}, {}},
      {1, {150, 200}, {}},
      {2, {70, 150}, {}},
      {3, {150, 200}, {}},
      {4, {150, 200}, {0xA0169, 0xA0166, 0xA0168}},
      {5, {150, 200}, {}},
  };
  for (const auto& c : cases) {
    Enter();
    Scene().GetHero()->SetPosition(150, 200);
    Hook(false, 13297, c.line, 80);
    EXPECT_EQ(Items(), c.items) << "line " << c.line;
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.hero)) << "line " << c.line;
    // Nothing before the lines.
    Hook(true, 13297, c.line, 2);
    EXPECT_EQ(Items(), c.items) << "line " << c.line;
  }
  // Said whole: the items come after the fifth line.
  Enter();
  SayAll(13297);
  EXPECT_EQ(Story(),
            (Lines{"line 13297:0", "line 13297:1", "line 13297:2", "line 13297:3", "line 13297:4",
                   "item+ 0xa0169", "item+ 0xa0166", "item+ 0xa0168", "line 13297:5"}));
}

TEST_F(Room20008HooksTest, HeroClipsStandInForTheHero) {
  // Before 13024 and 13253 the first clip plays, then the second stays
  // until after the line; 13064 and 13066 hold the other one.
  for (auto [text, held] : {std::pair{13024u, 0x20D2Du}, std::pair{13253u, 0x20D2Du},
                            std::pair{13064u, 0x20D4Bu}, std::pair{13066u, 0x20D4Bu}}) {
    Enter();
    // The held clip takes over once the first has played to its last frame.
    int takeOutFrame = 0;
    std::optional<int> takeOutAtHeld;
    everyFrame = [&, held = held] {
      if (!takeOutAtHeld && Object(held).visible) takeOutAtHeld = takeOutFrame;
      if (Object(0x20D2C).visible) takeOutFrame = Object(0x20D2C).frame;
    };
    // Said by the hero, whom the conversation holds: the held clip stands
    // in for him as the line starts.
    EXPECT_NONFATAL_FAILURE(SayHooked(text, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntil(
        [&, text = text] { return !Journal("line " + std::to_string(text)).empty(); }, 100));
    everyFrame = nullptr;
    EXPECT_EQ(takeOutAtHeld, Clip(0x20D2C)->LastFrame()) << text;
    EXPECT_FALSE(Hero().visible) << text;
    EXPECT_FALSE(Object(0x20D2C).visible) << text;
    EXPECT_TRUE(Object(held).visible) << text;
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_FALSE(Object(0x20D2D).visible) << text;
    EXPECT_FALSE(Object(0x20D4B).visible) << text;
  }
}

// The carpet's lines, said by the hero, whom the conversation holds, so that
// only a forced hide or show reaches him: each of his clips plays in his
// place, the hero hidden at every frame one of them shows, and he is back
// once it has played, but after 13293, which leaves him hidden on the
// carpet until 13296 turns him to 315.
TEST_F(Room20008HooksTest, TheCarpetsClipsPlayInTheHeldHerosPlace) {
  using ::room20008::kCompanionRest;
  using ::room20008::kCompanionTune;
  using ::room20008::kGetsUp;
  using ::room20008::kLaysCarpet;
  using ::room20008::kSitsDown;
  using ::room20008::kStepsOffCarpet;
  using ::room20008::kStepsOnCarpet;
  Enter();
  // Line 0 of `text` said by the hero, `look` run at every frame: each of
  // `clips` seen shown, and never beside the hero.
  const auto sayInHisPlace = [this](uint32_t text, std::initializer_list<uint32_t> clips,
                                    const std::function<void()>& look) {
    SCOPED_TRACE(text);
    std::set<uint32_t> seen;
    bool heroBeside = false;
    everyFrame = [&] {
      if (look) look();
      for (uint32_t id : clips) {
        if (!Object(id).visible) continue;
        seen.insert(id);
        heroBeside = heroBeside || !Hero().hidden;
      }
    };
    SayHooked(text, 0);
    everyFrame = nullptr;
    for (uint32_t id : clips) EXPECT_TRUE(seen.contains(id)) << "shown: 0x" << std::hex << id;
    EXPECT_FALSE(heroBeside) << "the hero beside a clip in his place";
  };
  // 13290 lays the carpet at frame 12 of its clip, and the hero is back
  // once the clip has played.
  std::optional<int> laidAt, heroBackAt;
  sayInHisPlace(13290, {kLaysCarpet}, [&] {
    if (!laidAt && Object(kCarpet).visible) laidAt = Object(kLaysCarpet).frame;
    if (laidAt && !heroBackAt && Hero().visible) heroBackAt = Object(kLaysCarpet).frame;
  });
  EXPECT_EQ(laidAt, 12);
  EXPECT_EQ(heroBackAt, Clip(kLaysCarpet)->LastFrame());
  EXPECT_TRUE(Object(kCarpet).visible);
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(kLaysCarpet).visible);
  // 13293 takes the carpet away at frame 2 of its clip and leaves the clip
  // on its last frame in the hero's place.
  std::optional<int> takenAt;
  sayInHisPlace(13293, {kStepsOnCarpet}, [&] {
    if (!takenAt && !Object(kCarpet).visible) takenAt = Object(kStepsOnCarpet).frame;
  });
  EXPECT_EQ(takenAt, 2);
  EXPECT_FALSE(Object(kCarpet).visible);
  EXPECT_TRUE(Hero().hidden);
  EXPECT_TRUE(Object(kStepsOnCarpet).visible);
  EXPECT_EQ(Object(kStepsOnCarpet).frame, 10) << "on its last frame";
  // The companion's eight passes sound once; the hero stays on the carpet.
  journal.clear();
  sayInHisPlace(13295, {kStepsOnCarpet}, {});
  EXPECT_EQ(Journal("sound 0xd0161"), Lines{"sound 0xd0161"});
  EXPECT_TRUE(Object(kCompanionRest).visible);
  EXPECT_FALSE(Object(kCompanionTune).visible);
  // 13296: the clip of his stepping off plays, then he is back.
  sayInHisPlace(13296, {kStepsOnCarpet, kStepsOffCarpet}, {});
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(kStepsOnCarpet).visible);
  EXPECT_FALSE(Object(kStepsOffCarpet).visible);
  EXPECT_EQ(Hero().facing, 315);
  // 13291 plays its two clips one after the other, the second once the
  // first has played to its last frame, and lays no carpet.
  std::optional<int> sitFrameAtGettingUp;
  int sitFrame = 0;
  sayInHisPlace(13291, {kSitsDown, kGetsUp}, [&] {
    if (!sitFrameAtGettingUp && Object(kGetsUp).visible) sitFrameAtGettingUp = sitFrame;
    if (Object(kSitsDown).visible) sitFrame = Object(kSitsDown).frame;
  });
  EXPECT_EQ(sitFrameAtGettingUp, Clip(kSitsDown)->LastFrame());
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(kSitsDown).visible);
  EXPECT_FALSE(Object(kGetsUp).visible);
  EXPECT_FALSE(Object(kCarpet).visible);
}

TEST_F(Room20008HooksTest, TheVisitorsComeWithTheirMusicAndGoWithIt) {
  // The hero carries another item, which he keeps.
  RunScenario({.name = "the visit", .room = kRoom, .items = {0xA0161, 0xA016A}});
  // Whichever of the host's clips showed gives way to its third rest clip.
  const uint32_t hostClips[] = {0x20D0B, 0x20D0C, 0x20D27, 0x20D02, 0x20D05, 0x20D0A};
  for (uint32_t id : hostClips) Sprite(id)->Show(1, 1);
  SayAll(13276);
  for (uint32_t id : hostClips) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  EXPECT_EQ(Story(), (Lines{"item+ 0xa0161", "item+ 0xa016a", "line 13276:0", "item- 0xa016a",
                            "track 0xc0017 fade 1 loop 8043-104027", "line 13278:0"}));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0161});
  EXPECT_TRUE(Object(0x20D16).visible);
  EXPECT_TRUE(Object(0x20D31).visible);
  EXPECT_EQ(Object(0x20D16).pos, Point(77, 50));
  EXPECT_EQ(Object(0x20D46).pos, Point(90, 62));
  EXPECT_TRUE(Object(0x20D33).visible);
  EXPECT_FALSE(Object(0x20D0B).visible);
  EXPECT_EQ(GroupListen(0x100162), 0x20D33u);
  EXPECT_EQ(Hero().facing, 0);
  EXPECT_EQ(Hero().pos, Point(50, 144)) << "put at (50, 145), on the walk map's even grid";

  journal.clear();
  SayAll(13301);
  EXPECT_EQ(Var(0xD0011), 1);
  EXPECT_EQ(Var(0xD001A), 1) << "the corner closed at the next tick";
  EXPECT_EQ(Hero().pos, Point(184, 166)) << "put at (185, 167), on the walk map's even grid";
  EXPECT_FALSE(Object(0x20D16).visible);
  EXPECT_FALSE(Object(0x20D31).visible);
  EXPECT_FALSE(Scene().IsInteractive(0xE0C02));
  EXPECT_EQ(Story(), (Lines{"line 13301:0", "track 0xc0002 fade 1 loop 1364-161309", "text- 13001",
                            "text- 13002", "text- 13138", "text- 13186", "text- 13203",
                            "text- 13255", "text- 13256", "text- 13257"}));
  EXPECT_EQ(Sprite(0x100163)->m_ptWalkPoint, Point(143, 185));
}

TEST_F(Room20008HooksTest, ItemsChangeHandsAfterTheirLines) {
  const Scenario scenarios[] = {
      {.name = "13195 has the hero say 13199, which gives",
       .room = kRoom,
       .inputs = {{Input::kSay, 13195}, Wait(200)},
       .expectVars = {{0xD0003, 1}},
       .expectJournal = {"line 13195:0", "line 13199:0", "item+ 0xa0162"}},
      {.name = "13030 takes the picture",
       .room = kRoom,
       .inputs = {{Input::kSay, 13030}, Wait(200)},
       .expectVars = {{0xD0001, 1}},
       .expectObjects = {{.id = 0x10661, .visible = false}},
       .expectJournal = {"line 13030:0", "text- 1004", "item+ 0xa0167"}},
      {.name = "13326 takes an item, and only that one",
       .room = kRoom,
       .items = {0xA0161, 0xA0168},
       .inputs = {{Input::kSay, 13326}, Wait(200)},
       .expectItems = std::vector<uint32_t>{0xA0161},
       .expectJournal = {"item+ 0xa0161", "item+ 0xa0168", "line 13326:0", "item- 0xa0168"}},
      {.name = "13328 gives one",
       .room = kRoom,
       .inputs = {{Input::kSay, 13328}, Wait(200)},
       .expectVars = {{0xD0019, 1}},
       .expectJournal = {"line 13328:0", "item+ 0xa0165"}},
      {.name = "13230 opens 13234 and has the hero say it in its place",
       .room = kRoom,
       .inputs = {{Input::kSay, 13230}, Wait(200)},
       .expectJournal = {"text+ 13234", "line 13234:0"}},
      {.name = "13104 raises story flag 17",
       .room = kRoom,
       .inputs = {{Input::kSay, 13104}, Wait(100)},
       .expectVars = {{0xE0000017, 1}}},
      {.name = "13259 alone",
       .room = kRoom,
       .inputs = {{Input::kSay, 13259}, Wait(100)},
       .expectVars = {{0xE0000028, 1}},
       .expectJournal = {"line 13259:0"}},
      {.name = "13259 after its pair",
       .room = kRoom,
       .vars = {{0xE0000029, 1}},
       .inputs = {{Input::kSay, 13259}, Wait(100)},
       .expectVars = {{0xE0000028, 1}},
       .expectJournal = {"line 13259:0", "text+ 13265"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room20008HooksTest, TheHostHandsOverItsSecondRestClipWithTheItem) {
  Enter();
  SayAll(13199);
  EXPECT_TRUE(Object(0x20D0C).visible);
  EXPECT_FALSE(Object(0x20D0B).visible);
  EXPECT_EQ(Hero().facing, 225) << "toward the host";
  // A second hearing gives nothing more.
  journal.clear();
  SayAll(13199);
  EXPECT_TRUE(Journal("item").empty());
}

// Whoever hands something over, the hero faces the host with his gesture 4.
TEST_F(Room20008HooksTest, TheHeroTurnsToTheHostWithHisGestureAsThingsChangeHands) {
  const struct {
    uint32_t text;
    std::vector<uint32_t> items;
  } cases[] = {{13199, {}}, {13326, {0xA0168}}, {13328, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RunScenario({.name = "entered", .room = kRoom, .items = c.items});
    Say(c.text);
    bool gesture = false;
    ASSERT_TRUE(RunUntil(
        [this, &gesture] {
          gesture = gesture || Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4;
          return !Scene().GetMainTalker()->IsBusy();
        },
        2000));
    Frames(2);
    EXPECT_TRUE(gesture);
    EXPECT_EQ(Hero().facing, 225);
  }
}

// How each hook sets its clips to play: passes (0: endless), rate, frames.
TEST_F(Room20008HooksTest, TheHooksPlayTheirClipsAtTheirPace) {
  const struct {
    bool before;
    uint32_t text;
    uint32_t clip;
    uint32_t repeat;
    int fps;  // 0: as made
    std::vector<int> frames;
  } cases[] = {
      {true, 13024, 0x20D2C, 1, 0, {}},  {true, 13024, 0x20D2D, 0, 0, {}},
      {true, 13064, 0x20D4B, 0, 0, {}},  {false, 13199, 0x20D0C, 0, 2, {1, 1, 1, 1, 2}},
      {false, 13290, 0x20D24, 1, 6, {}}, {false, 13291, 0x20D48, 1, 4, {}},
      {false, 13291, 0x20D49, 1, 4, {}}, {false, 13293, 0x20D25, 1, 4, {}},
      {false, 13295, 0x20D11, 8, 0, {}}, {false, 13296, 0x20D23, 1, 6, {1, 1}},
      {false, 13328, 0x20D06, 1, 0, {}}, {false, 13276, 0x20D33, 0, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RunScenario({.name = "entered", .room = kRoom, .items = {0xA016A}});
    const int madeFps = Clip(c.clip)->GetFps();
    Hook(c.before, c.text, 0, 400);
    EXPECT_EQ(Clip(c.clip)->m_nRepeat, c.repeat) << std::hex << c.clip;
    EXPECT_EQ(Clip(c.clip)->GetFps(), c.fps != 0 ? c.fps : madeFps) << std::hex << c.clip;
    if (!c.frames.empty()) {
      EXPECT_EQ(Clip(c.clip)->m_vFrameList, c.frames) << std::hex << c.clip;
      EXPECT_EQ(Clip(c.clip)->m_nMode, ANIM_LIST) << std::hex << c.clip;
    }
  }
}

// Every text of a hook that several texts share runs it.
TEST_F(Room20008HooksTest, EveryTextOfASharedHookRunsIt) {
  for (uint32_t text : {13230u, 13231u, 13232u, 13233u}) {
    Enter();
    journal.clear();
    Hook(true, text, 0, 5);
    EXPECT_EQ(Journal("line"), Lines{"line 13234:0"}) << text;
  }
  for (uint32_t text : {13195u, 13196u, 13197u}) {
    Enter();
    journal.clear();
    Hook(false, text, 0, 5);
    EXPECT_EQ(Journal("line"), Lines{"line 13199:0"}) << text;
  }
  for (uint32_t text : {13328u, 13337u, 13395u, 13397u}) {
    Enter();
    Hook(false, text, 0, 200);
    EXPECT_EQ(Var(0xD0019), 1) << text;
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0165}) << text;
  }
  for (uint32_t text : {13326u, 13335u}) {
    RunScenario({.name = "entered", .room = kRoom, .items = {0xA0161, 0xA0168}});
    Hook(false, text, 0, 100);
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0161}) << text;
  }
  for (uint32_t text : {13024u, 13064u, 13066u, 13253u}) {
    Enter();
    // Said by the hero, whom the conversation holds.
    EXPECT_NONFATAL_FAILURE(SayHooked(text, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntil([&] { return !Journal("line " + std::to_string(text)).empty(); }, 100));
    EXPECT_FALSE(Hero().visible) << text;
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_TRUE(Hero().visible) << text;
  }
}

// The texts after the hooks that begin with the hero's gesture (and hand
// things over only once it is done) change nothing, however long one
// waits: the hero stays as he stood and keeps his items.
TEST_F(Room20008HooksTest, TheTextsAfterTheGesturingHooksChangeNothingLater) {
  for (uint32_t text : {13031u, 13200u, 13327u, 13336u}) {
    SCOPED_TRACE(text);
    RunScenario({.name = "entered", .room = kRoom, .items = {0xA0168}});
    Frames(100);
    const HeroState hero = Hero();
    bool gestured = false;
    NoteGestures(gestured);
    journal.clear();
    Hook(false, text, 0, 200);
    everyFrame = nullptr;
    EXPECT_FALSE(gestured);
    EXPECT_TRUE(Story().empty());
    EXPECT_EQ(Hero().pos, hero.pos);
    EXPECT_EQ(Hero().facing, hero.facing);
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0168});
  }
}

using Room20008HookedShowsTest = HookedShowsTest;

// The host's, the guest's and the companion's clips inside a conversation
// that holds them: each shows while the hook plays it.
TEST_F(Room20008HookedShowsTest, TheCharactersClipsReachThemWhileAConversationHoldsThem) {
  using ::room20008::kCompanion;
  using ::room20008::kCompanionRest;
  using ::room20008::kGuest;
  using ::room20008::kGuestRest;
  using ::room20008::kHostRest2;
  constexpr uint32_t kHostSpeaks = 0x20D04;
  constexpr uint32_t kCompanionSpeaks = 0x20D3E;
  const std::vector<HookedShow> rows = {
      {.name = "after 13199: the host's second rest clip",
       .text = 13199,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {kHostRest2},
       .hiddenMeanwhile = {::room20008::kHostRest},
       .afterLine = true,
       .held = ::room20008::kHost},
      {.name = "after 13276: the guest arrives",
       .text = 13276,
       .line = 0,
       .speaker = 0,
       .shown = {kGuestRest},
       .afterLine = true,
       .held = kGuest},
      {.name = "after 13276: the companion arrives",
       .text = 13276,
       .line = 0,
       .speaker = 0,
       .shown = {kCompanionRest},
       .afterLine = true,
       .held = kCompanion},
      {.name = "after 13295: the companion's tune",
       .text = 13295,
       .line = 0,
       .speaker = kCompanionSpeaks,
       .shown = {0x20D11},
       .hiddenMeanwhile = {kCompanionRest},
       .hiddenAtEnd = {0x20D11},
       .afterLine = true,
       .held = kCompanion},
      {.name = "after 13301: the guest leaves",
       .text = 13301,
       .line = 0,
       .speaker = 0,
       .held = kGuest,
       .preShown = {kGuest},
       .hiddenAfter = {kGuest, kGuestRest}},
      {.name = "after 13301: the companion leaves",
       .text = 13301,
       .line = 0,
       .speaker = 0,
       .held = kCompanion,
       .preShown = {kCompanion},
       .hiddenAfter = {kCompanion, kCompanionRest}},
      {.name = "after 13328: the host's gift",
       .text = 13328,
       .line = 0,
       .speaker = kHostSpeaks,
       .shown = {0x20D06},
       .hiddenMeanwhile = {::room20008::kHostRest3},
       .afterLine = true,
       .held = ::room20008::kHost},
  };
  CheckHookedShows({.name = "the room", .room = kRoom}, rows);
}

using Room20008QuietTextsTest = QuietTextsTest;

TEST_F(Room20008QuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text :
       {13234u, 13025u, 13254u, 13065u, 13067u, 13200u, 13198u, 13277u, 13292u, 13294u, 13298u,
        13302u, 13031u, 13327u, 13336u, 13329u, 13338u, 13396u, 13398u, 13237u, 13105u, 13260u}) {
    texts.push_back({text});
  }
  // Text 13297 hooks its third and fifth lines only.
  texts.push_back({13297, {0, 1, 3, 5}});
  CheckQuietTexts(
      {.name = "the room", .room = kRoom}, texts,
      {0x20D0B, 0x20D0C, 0x20D33, 0x20D16, 0x20D31, 0x20D11, 0x20D06, 0x10663, 0x10661, 0x20D2C,
       0x20D2D, 0x20D4B, 0x20D24, 0x20D48, 0x20D25, 0x20D23, 0x100163, 0x100164},
      {0xD0001, 0xD0003, 0xD0011, 0xD0019, StoryFlag17, StoryFlag28});
}
}  // namespace
}  // namespace kit::room20008_hooks
