// Room 0x20006's story: the use word of character 0x100124 and its final
// scene, the gift to the keeper, the reactions that wait until the
// characters are out of their conversation, and every line hook through a
// line of the data set's dialogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "tests/rooms/Room20006Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "world/Scene.h"

namespace kit {
namespace {

using ::room20006::kGirl;
using ::room20006::kHost;
constexpr int kTalkFrames = 3000;

VarValues With(VarValues vars, const VarValues& more) {
  vars.insert(vars.end(), more.begin(), more.end());
  return vars;
}

TEST_F(Room20006Test, TheGirlsUseWordClimbsWithHerStagesAndTheLastPlaysTheScene) {
  EnterHub();
  Frames(2);
  Verb(EVT_USE, kGirl);
  ASSERT_TRUE(RunUntil([this] { return Var(0xB0028) == 1; }, 400));
  EXPECT_EQ(UseWord(kGirl), u"Hold hands with");
  SetVar(0xB0023, 1);
  SetVar(0xB0024, 1);
  Verb(EVT_USE, 0x20B1D);  // one of her clips counts as her
  ASSERT_TRUE(RunUntil([this] { return Var(0xB0023) == 0; }, 400));
  EXPECT_EQ(UseWord(kGirl), u"Fondle");
  SetVar(0xB0027, 1);
  Verb(EVT_USE, kGirl);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20B8F).visible; }, 400));
  EXPECT_FALSE(Hero().visible) << "the stand-in takes the hero's place";
  EXPECT_TRUE(Object(0x1062A).visible) << "its shadow, whatever the Shadows setting";
  // It holds its first frame: three passes of a two-entry list at two
  // frames a second, three seconds of 40 ms frames.
  int shownFor = 0;
  ASSERT_TRUE(RunUntil(
      [this, &shownFor] {
        if (!Object(0x20B8F).visible) return true;
        ++shownFor;
        EXPECT_EQ(Object(0x20B8F).frame, 1);
        return false;
      },
      400));
  EXPECT_GE(shownFor, 70);
  EXPECT_LE(shownFor, 80);
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(0x1062A).visible);
  EXPECT_EQ(UseWord(kGirl), u"Touch");
}

// The keeper turns away and back in one clip that takes his rest clip's
// place while it plays.
TEST_F(Room20006Test, TheKeepersTurnTakesTheRestClipsPlace) {
  for (uint32_t text : {11260u, 11266u}) {
    SCOPED_TRACE(text);
    EnterHub();
    Frames(2);
    Hook(false, text, 0, 0);
    int turning = 0;
    RunUntil(
        [this, &turning] {
          if (Object(0x20B15).visible) {
            ++turning;
            EXPECT_FALSE(Object(0x20B58).visible);
          }
          return turning > 0 && !Object(0x20B15).visible;
        },
        200);
    EXPECT_GT(turning, 0);
    EXPECT_TRUE(Object(0x20B58).visible);
  }
}

// A scripted wait ends when what it waits for can no longer come: the
// stand-in hidden by something else ends the final scene at once.
TEST_F(Room20006Test, TheFinalSceneWaitsForItsClipEvenWhenItIsHidden) {
  EnterHub({{0xB0027, 1}});
  Frames(2);
  Verb(EVT_USE, kGirl);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20B8F).visible; }, 400));
  dynamic_cast<CSprite*>(Scene().FindObject(0x20B8F))->Show(0, 1);
  Frames(2);
  EXPECT_FALSE(Hero().visible) << "a hidden clip goes on playing to its end";
  ASSERT_TRUE(RunUntil([this] { return Hero().visible; }, 400));
  EXPECT_FALSE(Object(0x1062A).visible);
}

TEST_F(Room20006Test, TheGiftToTheKeeperGivesTheFramedItemEveryTime) {
  RunHub({.name = "gift",
          .items = {0xA0127},
          .inputs = {{Input::kFrames, 2},
                     {Input::kDrop, 0xA0127, 0x100123},
                     {Input::kFrames, 400},
                     {Input::kDrop, 0x100123, 0xA0127},
                     {Input::kFrames, 400}},
          .expectJournal = {"item+ 0xa0127", "item+ 0xa0122"},
          .journalOnly = {"item"}});
  EXPECT_FALSE(Object(0x10622).visible);
}

TEST_F(Room20006Test, ReactionsWaitUntilTheCharactersAreFree) {
  struct Row {
    const char* name;
    VarValues vars;
    uint32_t locked;  // 0: the hero
    uint32_t flag;
    Lines lines;
    // A pose change: the clip it shows (and makes the host's listen clip)
    // and those it hides; 0: none.
    uint32_t shown = 0;
    std::vector<uint32_t> hidden = {};
  };
  const Row rows[] = {
      {"hero line 11431", {{0xB0020, 1}}, kGirl, 0xB0020, {"line 11431:0"}},
      {"hero line 11431 waits for the hero", {{0xB0020, 1}}, 0, 0xB0020, {"line 11431:0"}},
      {"the keeper listens after the hero", {{0xB0010, 1}}, 0, 0xB0010, {}},
      {"the keeper listens after the girl", {{0xB0010, 1}}, kGirl, 0xB0010, {}},
      {"pose 0x20B81", {{0xB0019, 1}}, kHost, 0xB0019, {"line 11155:0"}, 0x20B81, {0x20B85}},
      {"pose 0x20B8A", {{0xB001A, 1}}, kHost, 0xB001A, {"line 11162:0"}, 0x20B8A, {0x20B81}},
      {"pose 0x20B85",
       {{0xB001B, 1}},
       kHost,
       0xB001B,
       {"line 11150:0"},
       0x20B85,
       {0x20B87, 0x20B31, 0x20B09, 0x20B89}},
      {"the keeper listens", {{0xB0010, 1}}, 0x100123, 0xB0010, {}},
      {"the painter paints", {{0xB002C, 1}}, 0x100122, 0xB002C, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EnterHub(row.vars);
    Lock(row.locked, true);
    Frames(3);
    EXPECT_EQ(Var(row.flag), 1) << "still pending";
    for (uint32_t id : row.hidden) Sprite(id)->Show(1, 1);
    Lock(row.locked, false);
    Frames(2);
    EXPECT_EQ(Var(row.flag), 0);
    if (row.shown != 0) {
      EXPECT_TRUE(Object(row.shown).visible);
      EXPECT_EQ(GroupListen(kHost), row.shown);
    }
    for (uint32_t id : row.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    std::vector<std::string> lines = Journal("line");
    lines.resize(std::min(lines.size(), row.lines.size()));
    EXPECT_EQ(lines, row.lines);
  }
  EnterHub({{0xB002C, 1}});
  Frames(2);
  EXPECT_TRUE(Object(0x20B32).visible);
  EXPECT_FALSE(Object(0x20B0E).visible);
  EXPECT_FALSE(Object(0x20B43).visible);
  // The story step waits for all three outside conditions; the host then
  // listens in its pose.
  EnterHub({{0xB0018, 1}, {0xA0005, 1}, {0xA0006, 1}});
  Frames(3);
  EXPECT_EQ(Var(0xB0018), 1);
  EXPECT_EQ(GroupListen(kHost), ::room20006::kHostListen);
  SetVar(0x70005, 1);
  Frames(2);
  EXPECT_EQ(Var(0xB0018), 0);
  EXPECT_EQ(Var(0xE0000027), 1);
  EXPECT_EQ(GroupListen(kHost), ::room20006::kHostPose);
  EXPECT_EQ(Journal("text"), (Lines{"text+ 11148", "text- 11080"}));
}

TEST_F(Room20006Test, TheReturnFromRoom10005WalksTheHeroAndGivesInputBack) {
  EnterHub({{0x50006, 1}});
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 11417").empty(); }, 600));
  EXPECT_EQ(Var(0x50006), 0);
  EXPECT_EQ(Hero().pos, OnWalkGrid({488, 166}));
  // The line holds input while it is said; the room gave it back for good.
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_TRUE(Scene().IsInputEnabled());
}

struct HookRow20006 {
  uint32_t text;
  VarValues vars;
  VarValues expectVars;
  Lines journal;  // lines said, items and text flags
  std::vector<uint32_t> shown;
  std::vector<uint32_t> hidden;
  // The way the hero faces once the talk is done.
  std::optional<int> facing = {};
  // A clip that plays in the hero's place before the line: seen shown, but
  // never once the line is said, the hero hidden at every frame it is, and
  // shown again once the talk is done. The conversation holds the hero
  // meanwhile, so only a forced hide and show reach him.
  uint32_t standIn = 0;
};

TEST_F(Room20006Test, EveryLineHookRunsThroughALineOfTheDialogue) {
  constexpr uint32_t kKeptItem = 0xA0130;
  const Lines handOverSaid = {"line 11148:0", "item- 0xa00a2", "line 11149:0", "line 11149:1",
                              "line 11149:2", "line 11149:3",  "line 11149:4"};
  const HookRow20006 rows[] = {
      // A text the hero says from a hook before a line takes that line's
      // place, as any text said while a line waits for its hook. The flag
      // comes from the pending story step, which also switches the text
      // on; the text goes on to the hand-over, line 11149.
      {61, With(kConditionsA, {{0xB0018, 1}}), {{0xE0000027, 1}}, handOverSaid, {}, {}},
      {92, kConditionsA, {}, {"line 92:0"}, {}, {}},
      {94, With(kConditionsA, {{0xB0018, 1}}), {{0xE0000027, 1}}, handOverSaid, {}, {}},
      // Each of the girl's last lines plays the final scene before it.
      {11060, {}, {}, {"line 11060:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11063, {}, {}, {"line 11063:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11066, {}, {}, {"line 11066:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11069, {}, {}, {"line 11069:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11072, {}, {}, {"line 11072:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11077, {}, {}, {"line 11077:0"}, {}, {0x20B8F, 0x1062A}, {}, 0x20B8F},
      {11048, {}, {{0xB0001, 1}}, {"item+ 0xa0125", "line 11048:0"}, {}, {0x10626}},
      {11567,
       {},
       {{0xB0006, 1}},
       {"item+ 0xa0123", "line 11567:0", "item+ 0xa0126"},
       {},
       {0x10628}},
      {11559, {}, {{0xB0015, 1}}, {"item+ 0xa0121", "line 11559:0"}, {}, {0x20B0A}},
      {11149,
       {},
       {{0xB001C, 0}},
       {"item- 0xa00a2", "line 11149:0", "line 11149:1", "line 11149:2", "line 11149:3",
        "line 11149:4"},
       {0x20B8A},
       {0x20B87, 0x20B14, 0x20B33, 0x20B0B}},
      {11157, {}, {}, {"line 11157:0"}, {0x20B81}, {0x20B10}},
      {11502, {}, {}, {"text+ 11590", "line 11590:0", "line 11426:0"}, {}, {}},
      {11508, {}, {}, {"text- 11508", "text+ 11509", "text+ 11591", "line 11591:0"}, {}, {}},
      {11519, {}, {}, {"text+ 11591", "line 11591:0"}, {}, {}},
      {11694, {}, {}, {"text+ 11703", "line 11703:0"}, {}, {}},
      {11015, kConditionsA, {}, {"line 11015:0"}, {0x20B68}, {0x20B87}},
      {11016, {}, {}, {"line 11016:0"}, {}, {}},
      {11532,
       {},
       {{0xB0004, 1}},
       {"item+ 0xa0122", "line 11532:0"},
       {0x20B58},
       {0x10622, 0x20B27, 0x20B49},
       135},
      {11262, {}, {}, {"line 11262:0"}, {0x20B58}, {0x20B24}},
      {11305, {}, {}, {"line 11305:0"}, {0x20B58}, {0x20B24}},
      {11528, {}, {}, {"line 11528:0"}, {0x20B58}, {0x20B24}},
      {12156, {}, {}, {"line 12156:0"}, {0x20B77}, {0x20B24}},
      {11495, {}, {}, {"line 11495:0"}, {0x10629}, {}},
      {11224, {}, {}, {"line 11224:0", "line 11231:0"}, {}, {}},
      {11229, {}, {}, {"line 11229:0", "line 11231:0"}, {}, {}},
      {11492, {}, {{0xB000F, 1}}, {"line 11492:0", "item+ 0xa0128"}, {}, {}},
      {11522, {}, {}, {"line 11522:0", "item- 0xa0127"}, {}, {}},
      {11154, {}, {}, {"line 11154:0"}, {0x20B81}, {0x20B12, 0x10623, 0x20B85, 0x20B86}},
      {11162, {}, {}, {"line 11162:0"}, {0x20B8A}, {0x20B42}},
      {11161, {}, {{0xB0002, 1}}, {"line 11161:0", "item+ 0xa0124"}, {0x20B8D}, {0x10623}},
      {11150, {}, {}, {"line 11150:0"}, {0x20B85}, {0x20B87, 0x20B81}},
      {11260, {}, {}, {"line 11260:0"}, {0x20B58}, {0x20B15, 0x20B2F}},
      {11523, {}, {}, {"line 11523:0"}, {0x20B58}, {0x20B15}},
      {11266, {}, {}, {"line 11266:0"}, {0x20B58}, {0x20B15}},
      {11311, {}, {{0xB002E, 1}}, {"line 11311:0"}, {0x20B58}, {0x20B15}},
      {11152, {}, {}, {"line 11152:0"}, {0x20B85}, {0x20B82}},
      {11450, {}, {}, {"line 11450:0"}, {0x20B27, 0x20B49, 0x20B58}, {}},
      {11491, {}, {}, {"line 11491:0"}, {}, {}},
      {11220, {}, {{0xE0000025, 1}}, {"line 11220:0"}, {}, {}},
      {11441, {}, {}, {"line 11441:0", "line 11448:0"}, {}, {}},
      {11447, {}, {}, {"line 11447:0", "line 11448:0"}, {}, {}},
      {11590, {}, {}, {"line 11590:0", "line 11426:0"}, {}, {}},
  };
  for (const HookRow20006& row : rows) {
    SCOPED_TRACE(row.text);
    EnterHub(row.vars);
    // The hero carries the items hooks take from him, and one that none
    // takes.
    for (uint32_t item : {0xA00A2u, 0xA0127u, kKeptItem}) Scene().AddItem(item);
    Frames(2);
    journal.clear();
    // The stand-in seen shown, the hero seen beside it, and the stand-in
    // seen once the line was said.
    bool standInSeen = false, heroBesideIt = false, seenOnceSaid = false;
    const std::string lineSaid = "line " + std::to_string(row.text) + ":0";
    if (row.standIn != 0) {
      everyFrame = [&] {
        if (!Object(row.standIn).visible) return;
        standInSeen = true;
        heroBesideIt = heroBesideIt || !Hero().hidden;
        seenOnceSaid = seenOnceSaid || !Journal(lineSaid).empty();
      };
    }
    Say(row.text);
    ASSERT_TRUE(RunUntilTalkDone(kTalkFrames));
    everyFrame = nullptr;
    Frames(2);
    if (row.standIn != 0) {
      EXPECT_TRUE(standInSeen) << "the stand-in plays";
      EXPECT_FALSE(heroBesideIt) << "the hero hidden while it plays";
      EXPECT_FALSE(seenOnceSaid) << "before the line";
      EXPECT_TRUE(Hero().visible) << "the hero back";
    }
    for (const auto& [id, value] : row.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    Lines said;
    for (const std::string& line : journal) {
      if (line.rfind("line", 0) == 0 || line.rfind("item", 0) == 0 || line.rfind("text", 0) == 0) {
        said.push_back(line);
      }
    }
    EXPECT_EQ(said, row.journal);
    for (uint32_t id : row.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : row.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    if (row.facing) {
      EXPECT_EQ(Hero().facing, *row.facing);
    }
    const std::vector<uint32_t> items = Items();
    EXPECT_NE(std::ranges::find(items, kKeptItem), items.end()) << "the other items kept";
  }
}

TEST_F(Room20006Test, TheChainOfQuestionsOffersEachOnceAndThenTheNext) {
  EnterHub();
  Frames(2);
  journal.clear();
  for (uint32_t text = 11508; text <= 11518; ++text) {
    Say(text);
    ASSERT_TRUE(RunUntilTalkDone(kTalkFrames));
  }
  Lines expected;
  for (uint32_t text = 11508; text <= 11518; ++text) {
    for (uint32_t flag : {text, text + 1, 11591u}) {
      expected.push_back((flag == text ? "text- " : "text+ ") + std::to_string(flag));
    }
    expected.push_back("line 11591:0");
  }
  // Ambient sounds may come between; the texts and lines keep their order.
  Lines said;
  for (const std::string& line : journal) {
    if (line.rfind("line", 0) == 0 || line.rfind("text", 0) == 0) said.push_back(line);
  }
  EXPECT_EQ(said, expected);
  EXPECT_EQ(Database().IsTextEnabled(11519), 1u);
  EXPECT_EQ(Database().IsTextEnabled(11518), 0u);
}

TEST_F(Room20006Test, TheFullViewPictureStaysUntilItsClosingLine) {
  EnterHub({{0x90002, 1}});
  Frames(2);
  Say(11495);
  ASSERT_TRUE(RunUntilTalkDone(kTalkFrames));
  EXPECT_TRUE(Object(0x10629).visible);
  EXPECT_EQ(Object(0x10629).pos, Point(Scene().GetCamera().x, 0)) << "at the view's top left";
  const tables::Made made[] = {{0x10629, 0x40629}};
  tables::ExpectMadeFrom(Scene(), made);
  EXPECT_EQ(Object(0x10629).layer, 33000);
  Say(11496);
  ASSERT_TRUE(RunUntilTalkDone(kTalkFrames));
  EXPECT_FALSE(Object(0x10629).visible);
}

// The text after each hooked one (or after each hooked range) is not hooked:
// none of its lines, before or after, says, gives or moves anything, even
// when the hooks' conditions hold. The host's idle loop goes on meanwhile.
TEST_F(Room20006Test, TheTextsNextToTheHookedOnesChangeNothing) {
  EnterHub(With(kConditionsA, {{0xE0000027, 1}}));
  Frames(2);
  const auto shown = [this] {
    const auto* host = dynamic_cast<CSpriteGroup*>(Scene().FindObject(kHost));
    std::vector<std::pair<uint32_t, bool>> visible;
    for (uint32_t id = 0x20B01; id <= 0x20B91; ++id) {
      if (host == nullptr || !host->Contains(id)) visible.push_back({id, Object(id).visible});
    }
    for (uint32_t id = 0x10621; id <= 0x1062B; ++id) visible.push_back({id, Object(id).visible});
    return visible;
  };
  for (uint32_t text :
       {62u,    11017u, 11049u, 11061u, 11067u, 11151u, 11153u, 11155u, 11158u, 11163u,
        11221u, 11230u, 11261u, 11265u, 11267u, 11312u, 11442u, 11451u, 11493u, 11497u,
        11503u, 11520u, 11531u, 11533u, 11560u, 11568u, 11695u, 12157u}) {
    const auto before = shown();
    journal.clear();
    for (int line = 0; line < 5; ++line) {
      Hook(true, text, line, 2);
      Hook(false, text, line, 2);
    }
    for (const char* what : {"line", "item", "text"}) {
      EXPECT_TRUE(Journal(what).empty()) << text << " " << what;
    }
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_TRUE(shown() == before) << text;
  }
}

}  // namespace
}  // namespace kit
