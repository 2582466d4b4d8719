// Room 0x20003's line hooks on the room kit, by text and line: before a
// line the hero answers, turns and gestures, takes two items, the stand-in
// takes his place and the listening clips are rebuilt; after a line the
// shade's sequences play, the third item is handed over, the music pauses
// and resumes and the departure to room 0x20005 is armed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/area2/Room20003Page.h"
#include "sound/SoundSystem.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/QuietTexts.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20003_hooks {
namespace {

// The room under test: every test enters it through Enter, and the departure test checks the hero
// is still in it until the conversation lets him go.
constexpr uint32_t kRoom = 0x20003;
using ::room20003::kGlow;
using ::room20003::kShade;
using ::room20003::kShadeListen;
using ::room20003::kSitter;
using ::room20003::kSitterListen;

using Lines = std::vector<std::string>;

// SetUp gives the kit's quiet list the room line and the music fade line, and the quiet-texts
// fixture at the end extends the same list with one sound.
class Room20003HooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20003", "track 0xc0004 fade 1"};
  }
  // Enters with var 0x60006 set to 1 and runs 20 frames so entry has settled, then clears the
  // journal so each expectation sees only what the hook itself writes.
  void Enter() {
    EnterRoomWith(kRoom, {{0x60006, 1}});
    Frames(20);
    journal.clear();
  }
  // Reads the scene object's visible field; the table-driven tests compare visibleFlag instead, as
  // 0 or 1.
  bool Visible(uint32_t id) const { return Object(id).visible; }
  // The hero as an actor, for his wanted facing, idle variant, action and target; Hero() gives his
  // scene object, with position and visibility.
  CActor& HeroActor() { return *Scene().GetHero(); }
};

// One row of the table-driven tests; a field left at its default is either unchecked
// (wantedFacing, aim, journal) or checked against that default (items, heroVisible, idleVariant).
struct HookCase {
  const char* name;
  // Chooses the hook that runs before the line (true) or after it (false).
  bool before;
  uint32_t text;
  // The line index passed with the text; it is also the number after the colon in the journal's
  // line entry.
  int line = 0;
  // The characters the conversation holds, the line said through the talk
  // controller (the hook posted alone when none).
  std::vector<uint32_t> held = {};
  // Each var must hold its value once the hook has run.
  VarValues expectVars = {};
  // Object ids and the visibility each must have; read at the moment the line is said when the row
  // holds characters in the first table or runs a before hook in the second, and at the end
  // otherwise.
  std::vector<std::pair<uint32_t, bool>> visible = {};
  // Compared with Items() as a whole and in order, so an empty list asserts the hook hands over
  // nothing.
  std::vector<uint32_t> items = {};
  // In the first table, the leading line and text entries of the journal; in the second, the whole
  // sound journal.
  Lines journal = {};
  std::optional<int> wantedFacing = {};
  // Checked in the first table only, live after a posted hook or as the line was said otherwise.
  bool heroVisible = true;
  // Where the hero's gesture is aimed.
  std::optional<Point> aim = {};
  // Shown before the line, as the line before it leaves them.
  std::vector<uint32_t> preShown = {};
  // Each seen shown at some frame while the line is said.
  std::vector<uint32_t> seenShown = {};
  // The hero's idle variant after a hook posted alone; he starts in
  // variant 2, which no hook of the room chooses.
  int idleVariant = 2;
};

// The room's characters in a conversation they all spoke in, and one the
// shade keeps out of.
const std::vector<uint32_t> kAllHeld = {kSitter, kShade, ::room20003::kStandIn};
const std::vector<uint32_t> kShadeFree = {kSitter, ::room20003::kStandIn};

// Each row enters the room afresh and runs one before-line hook, then compares vars, visibility,
// items, journal prefix, facing and the hero's visibility with the row.
TEST_F(Room20003HooksTest, TheHooksBeforeALine) {
  const HookCase cases[] = {
      {.name = "8264: the hero answers", .before = true, .text = 8264, .journal = {"line 8265:0"}},
      {.name = "8268: the hero answers", .before = true, .text = 8268, .journal = {"line 8269:0"}},
      {.name = "8181: the answer enabled first",
       .before = true,
       .text = 8181,
       .line = 2,
       .journal = {"text+ 8183", "line 8183:0"}},
      {.name = "8179: the answer enabled first",
       .before = true,
       .text = 8179,
       .journal = {"text+ 8183", "line 8183:0"}},
      {.name = "8180: the answer enabled first",
       .before = true,
       .text = 8180,
       .line = 1,
       .journal = {"text+ 8183", "line 8183:0"}},
      {.name = "8182: the answer enabled first",
       .before = true,
       .text = 8182,
       .line = 3,
       .journal = {"text+ 8183", "line 8183:0"}},
      {.name = "8045: a gesture at the gift", .before = true, .text = 8045, .wantedFacing = 135},
      {.name = "8411: a gesture at the gift", .before = true, .text = 8411, .wantedFacing = 135},
      {.name = "8403: a gesture at the gift", .before = true, .text = 8403, .wantedFacing = 135},
      {.name = "8486: the gift clip taken",
       .before = true,
       .text = 8486,
       .expectVars = {{0x8000D, 1}},
       .visible = {{0x20802, false}},
       .items = {0xA00C1},
       .wantedFacing = 135},
      {.name = "8491: the gift picture taken",
       .before = true,
       .text = 8491,
       .expectVars = {{0x80002, 1}},
       .visible = {{0x105C2, false}},
       .items = {0xA00C2},
       .wantedFacing = 135},
      {.name = "8024: a turn", .before = true, .text = 8024, .wantedFacing = 135},
      {.name = "8132: a turn", .before = true, .text = 8132, .wantedFacing = 135},
      {.name = "8012: a turn", .before = true, .text = 8012, .wantedFacing = 225},
      {.name = "8003: a turn", .before = true, .text = 8003, .wantedFacing = 225},
      {.name = "8373: the shade listens",
       .before = true,
       .text = 8373,
       .visible = {{kShadeListen, true}}},
      {.name = "8028: the stand-in takes the hero's place",
       .before = true,
       .text = 8028,
       .held = kShadeFree,
       .visible = {{0x2084A, true}, {0x105C5, false}},
       .heroVisible = false},
      {.name = "a text without a hook", .before = true, .text = 8265, .visible = {{0x20802, true}}},
      {.name = "8493 is an after-line hook",
       .before = true,
       .text = 8493,
       .expectVars = {{0x80015, 0}}},
  };
  // A fresh Enter per row keeps one row's shows, items and vars from reaching the next.
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    // Facing 270 and idle variant 2 are known starting values that no expected facing (135, 225)
    // or variant matches, so a row that asks for a turn proves the hook made it.
    HeroActor().m_nWantedFacing = 270;
    HeroActor().SetIdleVariant(2);
    // Only the 8373 row starts with the shade's listen clip shown, the state its expectation of a
    // shown clip is read against.
    if (c.text == 8373) Sprite(kShadeListen)->Show(0, 0);
    // Read as the line plays, while the conversation holds its characters.
    std::map<uint32_t, int> asSaid;
    bool heroAsSaid = false;
    // With no characters held the hook is posted alone; the case fails unless the talk ends, and
    // one more frame runs before anything is read.
    if (c.held.empty()) {
      Hook(c.before, c.text, c.line, 150);
      ASSERT_TRUE(RunUntilTalkDone());
      Frame();
    } else {
      const std::string said = "line " + std::to_string(c.text) + ":" + std::to_string(c.line);
      // Takes the snapshot on the first frame whose journal has the line; once asSaid is filled
      // the callback returns at once, so later frames do not overwrite it.
      everyFrame = [&] {
        if (!asSaid.empty() || Journal(said).empty()) return;
        for (const auto& [id, visible] : c.visible) asSaid[id] = Object(id).visibleFlag;
        heroAsSaid = Hero().visible;
      };
      // Locking each group makes the conversation hold those characters while the line plays; the
      // callback is removed before they are let go, as it captures this iteration's locals.
      for (uint32_t group : c.held) Lock(group, true);
      SayHooked(c.text, c.line);
      everyFrame = nullptr;
      for (uint32_t group : c.held) Lock(group, false);
    }
    // Ids print in hex so a failure names the var as the tables write it.
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    // Only a posted hook is checked for the idle variant; the default of 2 asserts the hook left
    // the starting variant.
    if (c.held.empty()) {
      EXPECT_EQ(HeroActor().GetIdleVariant(), c.idleVariant);
    }
    for (const auto& [id, visible] : c.visible) {
      // The live flag for a posted hook, the snapshot for a line said in a held conversation.
      const int flag = c.held.empty() ? Object(id).visibleFlag : asSaid[id];
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << id;
    }
    EXPECT_EQ(Items(), c.items);
    // rfind at position 0 is a prefix test; the list is cut to the expected length so talk that
    // goes on after the answer does not fail the row, while a shorter list still fails.
    if (!c.journal.empty()) {
      // The hero's answer comes first; the talk may go on from it.
      Lines said;
      for (const std::string& line : journal) {
        if (line.rfind("line", 0) == 0 || line.rfind("text", 0) == 0) said.push_back(line);
      }
      said.resize(std::min(said.size(), c.journal.size()));
      EXPECT_EQ(said, c.journal);
    }
    if (c.wantedFacing) {
      EXPECT_EQ(HeroActor().m_nWantedFacing, *c.wantedFacing);
    }
    // The hero is read live after a posted hook and from the snapshot otherwise, as the 8028 row
    // hides him only while the line is said.
    EXPECT_EQ(c.held.empty() ? Hero().visible : heroAsSaid, c.heroVisible);
  }
}

// With shadows off the table's 8028 row expects 0x105C5 hidden as the line is said; with them on
// it shows while the sitter is held, and one frame after letting go it hides and the hero returns.
TEST_F(Room20003HooksTest, TheStandInsShadowFollowsTheSetting) {
  shadows = true;
  Enter();
  Lock(kSitter, true);
  Hook(true, 8028, 0);
  EXPECT_TRUE(Visible(0x105C5));
  EXPECT_FALSE(Hero().visible);
  Lock(kSitter, false);
  Frame();
  EXPECT_FALSE(Visible(0x105C5)) << "gone with the conversation";
  EXPECT_TRUE(Hero().visible);
}

// The hook is posted with the hero already at 135, so the last check shows it leaves that facing;
// the glow's layer is 0x8106 right after posting and back to 30 within 200 frames of var 0x80002
// becoming 1.
TEST_F(Room20003HooksTest, TheGlowComesInFrontWhileThePictureIsTaken) {
  Enter();
  HeroActor().m_nWantedFacing = 135;
  Hook(true, 8491, 0, 1);
  EXPECT_EQ(Object(kGlow).layer, 0x8106);
  ASSERT_TRUE(RunUntil([&] { return Var(0x80002) == 1; }, 200));
  ASSERT_TRUE(RunUntil([&] { return Object(kGlow).layer == 30; }, 200));
  EXPECT_EQ(HeroActor().m_nWantedFacing, 135);
}

// Said in a conversation that holds the sitter: the hook's forced shows
// and hides reach the sitter's clips, the unforced ones at the end wait for
// the conversation to let the sitter go, and the room tidies them then.
TEST_F(Room20003HooksTest, Line8470PlaysTheAmbientAnimationAfterAPause) {
  // Facing 1 is a value no hook gives, so the later check proves the hero turned to the bowl's
  // walk facing.
  Enter();
  // The hero's gesture toward the bowl comes first.
  HeroActor().m_nWantedFacing = 1;
  bool gestured = false;
  bool flagged = false;
  int frames = 0;
  int shownAt = 0;
  bool idleHidden = false;
  bool bowlHidden = false;
  // Records, over the whole line, whether the hero ever gestured and the flag var ever reached 1,
  // and, on the first frame 0x2083E shows, that frame's number and whether 0x20805 and 0x105C4
  // were hidden then.
  everyFrame = [&] {
    ++frames;
    gestured = gestured || HeroActor().m_nAction == ACTOR_DO_GESTURE_4;
    flagged = flagged || Var(0xE0000002) == 1;
    // A non-zero shownAt ends the snapshot after its first frame.
    if (shownAt != 0 || !Visible(0x2083E)) return;
    shownAt = frames;
    idleHidden = !Visible(0x20805);
    bowlHidden = !Visible(0x105C4);
  };
  Lock(kSitter, true);
  SayHooked(8470, 0);
  everyFrame = nullptr;
  EXPECT_TRUE(flagged);
  // The flag was raised during the line and is back to 0 once it ends.
  EXPECT_EQ(Var(0xE0000002), 0);
  EXPECT_EQ(Journal("text"), Lines{"text- 8470"});
  // Five to ten seconds of 40 ms frames, after the gesture.
  EXPECT_GE(shownAt, 125);
  EXPECT_LE(shownAt, 300);
  EXPECT_TRUE(idleHidden);
  EXPECT_TRUE(bowlHidden);
  // Exactly one sound for the whole line, the ambient one.
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd00c8"});
  EXPECT_TRUE(gestured);
  EXPECT_EQ(HeroActor().m_nWantedFacing, Sprite(0x105C4)->m_nWalkFacing);
  EXPECT_TRUE(Visible(0x105C4));
  EXPECT_FALSE(Visible(0x2083F));
  // Letting the sitter go and one frame suffice for the room to show 0x20805 again and hide the
  // ambient clip.
  Lock(kSitter, false);
  Frame();
  EXPECT_TRUE(Visible(0x20805));
  EXPECT_FALSE(Visible(0x2083E));
}

// The shade's climb plays its clip once at 10 frames a second.
TEST_F(Room20003HooksTest, Line8360ClimbsAtItsRate) {
  // Posted with a count of 1, then up to 400 frames are run until the climb's clip shows, before
  // its rate and repeat count are read.
  Enter();
  Hook(false, 8360, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Visible(0x2081C); }, 400));
  EXPECT_EQ(Clip(0x2081C)->GetFps(), 10);
  EXPECT_EQ(Clip(0x2081C)->m_nRepeat, 1u);
}

// 8372 and 8374 rebuild the shade's listen clip from two entries; six texts rebuild the sitter's
// from two others, and the layer checks show which layer each rebuilt clip ends on.
TEST_F(Room20003HooksTest, TheListenClipsAreRebuiltAndBack) {
  Enter();
  // Starting at 90, the hook must turn the hero to 180 and set his idle variant from 2 to 0.
  HeroActor().m_nWantedFacing = 90;
  HeroActor().SetIdleVariant(2);
  Hook(true, 8372, 0);
  EXPECT_EQ(HeroActor().GetIdleVariant(), 0) << "the hero stands plainly";
  // ExpectMadeFrom checks the scene built kShadeListen from entry 0x80832; the group's listen link
  // and 0x20840's mouth clip must then point to it.
  tables::Made made[] = {{kShadeListen, 0x80832}};
  tables::ExpectMadeFrom(Scene(), made);
  EXPECT_EQ(GroupListen(kShade), kShadeListen);
  EXPECT_EQ(Clip(0x20840)->GetMouthClip(), kShadeListen);
  EXPECT_EQ(Object(kShadeListen).pos, Point(-1, 10));
  EXPECT_EQ(Object(kShadeListen).layer, 30);
  EXPECT_EQ(Sprite(kShadeListen)->m_nOpacity, 35);
  EXPECT_EQ(Sprite(kShadeListen)->m_bDrawFlag10, 1);
  EXPECT_EQ(HeroActor().m_nWantedFacing, 180);
  // The second rebuild reuses the table with the other entry and moves the clip to (20, 10),
  // hidden, keeping layer 30 and opacity 35.
  Hook(true, 8374, 0);
  made[0].entry = 0x8082D;
  tables::ExpectMadeFrom(Scene(), made);
  EXPECT_EQ(Object(kShadeListen).pos, Point(20, 10));
  EXPECT_EQ(Object(kShadeListen).layer, 30);
  EXPECT_FALSE(Visible(kShadeListen));
  EXPECT_EQ(Sprite(kShadeListen)->m_nOpacity, 35);
  EXPECT_EQ(Clip(0x20840)->GetMouthClip(), kShadeListen) << "keeps its new mouth";

  // The sitter's listen clip, rebuilt on the other entry, keeps that
  // entry's own layer (the data set's clips carry 0): only the sitter's
  // layer is set, and a group passes it on to its children only when it
  // changes.
  constexpr int kEntryLayer = 0;
  // Every aside text is paired with every back text, nine pairs, each from a fresh Enter.
  for (uint32_t aside : {8114u, 8155u, 8161u}) {
    for (uint32_t back : {8120u, 8159u, 8164u}) {
      SCOPED_TRACE(testing::Message() << aside << " then " << back);
      Enter();
      // The precondition the last check relies on: Enter leaves the sitter's listen clip on layer
      // 10.
      ASSERT_EQ(Object(kSitterListen).layer, 10) << "from the sitter, in Enter";
      Hook(true, aside, 0);
      // Both fields are set, as the table still names the shade's clip from the test above.
      made[0] = {kSitterListen, 0x8082E};
      tables::ExpectMadeFrom(Scene(), made);
      EXPECT_EQ(Object(kSitterListen).pos, Point(147, 69));
      EXPECT_FALSE(Visible(kSitterListen));
      EXPECT_EQ(Object(kSitter).layer, 10);
      EXPECT_EQ(Object(kSitterListen).layer, kEntryLayer);
      Hook(false, back, 0);
      made[0] = {kSitterListen, 0x80823};
      tables::ExpectMadeFrom(Scene(), made);
      EXPECT_EQ(Object(kSitterListen).pos, Point(105, 69));
      EXPECT_FALSE(Visible(kSitterListen));
      EXPECT_EQ(GroupListen(kSitter), kSitterListen);
      EXPECT_EQ(Object(kSitter).layer, 10);
      // The first entry gives back the clip Enter made, as Enter left it.
      EXPECT_EQ(Object(kSitterListen).layer, 10);
    }
  }
  // A sitter moved to another layer is set back, and with it its children,
  // the rebuilt clip among them.
  for (const auto& [before, text] : {std::pair{true, 8114u}, std::pair{false, 8120u}}) {
    SCOPED_TRACE(text);
    Enter();
    Sprite(kSitter)->SetLayer(20);
    // 8114 runs as a before hook and 8120 as an after hook, one for each entry; with the sitter
    // moved to 20, setting it back to 10 is a change, so its children follow.
    Hook(before, text, 0);
    EXPECT_EQ(Object(kSitter).layer, 10);
    EXPECT_EQ(Object(kSitterListen).layer, 10);
    EXPECT_EQ(Object(0x20805).layer, 10);
  }
}

// Each row runs one after-line hook, alone or in a conversation holding the row's characters, and
// checks vars, visibility, items, shown-at-some-frame clips, the sound journal, facing and aim.
TEST_F(Room20003HooksTest, TheHooksAfterALine) {
  // For example, the 8332 row needs 0x2080E seen shown at some frame yet hidden at the end, and
  // exactly the sounds 0xd00c2 then 0xd00c7.
  const HookCase cases[] = {
      {.name = "8373: the third item",
       .before = false,
       .text = 8373,
       .held = kShadeFree,
       .visible = {{0x105C3, false}, {kShadeListen, true}},
       .items = {0xA00C3},
       .wantedFacing = 135,
       .aim = Point{102, 65}},
      {.name = "8332: the shade talks",
       .before = false,
       .text = 8332,
       .held = kAllHeld,
       // The pass is its own clip's: the gift's clip beside it stays.
       .visible =
           {{kShade, false}, {0x2081D, true}, {0x20801, false}, {0x2080E, false}, {0x20802, true}},
       .journal = {"sound 0xd00c2", "sound 0xd00c7"},
       .seenShown = {0x2080E}},
      {.name = "8336: the shade talks",
       .before = false,
       .text = 8336,
       .held = kAllHeld,
       .visible = {{0x2081D, true}, {0x20801, false}},
       .seenShown = {0x2080E}},
      {.name = "8340: the shade talks",
       .before = false,
       .text = 8340,
       .held = kAllHeld,
       .visible = {{0x2081D, true}, {0x20801, false}}},
      {.name = "8344: the shade talks",
       .before = false,
       .text = 8344,
       .held = kAllHeld,
       .visible = {{0x2081D, true}, {0x20801, false}}},
      {.name = "8334: the shade rests",
       .before = false,
       .text = 8334,
       .held = kAllHeld,
       .visible = {{0x20823, true},
                   {0x2081D, false},
                   {0x20814, false},
                   {0x20813, false},
                   {0x20801, false}},
       .journal = {"sound 0xd00c2"},
       .preShown = {0x2081D, 0x20814, 0x20813}},
      {.name = "8338: the shade rests",
       .before = false,
       .text = 8338,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20801, false}},
       .preShown = {0x2081D}},
      {.name = "8342: the shade rests",
       .before = false,
       .text = 8342,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20801, false}}},
      {.name = "8346: the shade rests",
       .before = false,
       .text = 8346,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20801, false}}},
      {.name = "8350: the shade rests",
       .before = false,
       .text = 8350,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20801, false}}},
      {.name = "8356: the shade rests",
       .before = false,
       .text = 8356,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20801, false}}},
      {.name = "8348: the shade turns",
       .before = false,
       .text = 8348,
       .visible = {{kShade, false}, {0x20814, true}, {0x2080E, false}, {0x20801, false}}},
      {.name = "8352: the shade turns the other way",
       .before = false,
       .text = 8352,
       .held = kAllHeld,
       .visible = {{0x20813, true}, {0x20814, false}},
       .seenShown = {0x2080E}},
      {.name = "8354: the shade talks at once",
       .before = false,
       .text = 8354,
       .held = kAllHeld,
       .visible = {{kShade, false}, {0x2081D, true}, {0x20801, false}},
       .journal = {"sound 0xd00c2", "sound 0xd00c7"},
       .seenShown = {0x2081D}},
      {.name = "8362: the shade lifts",
       .before = false,
       .text = 8362,
       .held = kAllHeld,
       .visible = {{kShade, false}, {0x20823, true}, {0x20804, false}, {0x20815, false}},
       .journal = {"sound 0xd00c5", "sound 0xd00c4"},
       .seenShown = {0x20804, 0x20815}},
      {.name = "8364: the shade lifts",
       .before = false,
       .text = 8364,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20804, false}},
       .seenShown = {0x20804, 0x20815}},
      {.name = "8366: the shade lifts",
       .before = false,
       .text = 8366,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20804, false}}},
      {.name = "8368: the shade lifts",
       .before = false,
       .text = 8368,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20804, false}}},
      {.name = "8360: the shade climbs",
       .before = false,
       .text = 8360,
       .held = kAllHeld,
       .visible = {{0x20823, true}, {0x20815, false}, {0x2081C, false}, {0x20819, false}},
       .journal = {"sound 0xd00c5", "sound 0xd00c4"},
       .seenShown = {0x20819, 0x2081C, 0x20815}},
      {.name = "8370: the shade brings the picture",
       .before = false,
       .text = 8370,
       .held = kAllHeld,
       .visible = {{0x105C3, true}, {0x20840, true}, {0x2081A, false}, {0x20815, false}},
       .journal = {"sound 0xd00c5", "sound 0xd00c4"},
       .seenShown = {0x2081A, 0x20815}},
      {.name = "8217: the way north",
       .before = false,
       .text = 8217,
       .held = kAllHeld,
       .expectVars = {{0x15000D, 1}}},
      {.name = "8361 has no hook",
       .before = false,
       .text = 8361,
       .held = kAllHeld,
       .visible = {{kShade, true}, {0x20819, false}, {0x20815, false}}},
      {.name = "8371 has no hook",
       .before = false,
       .text = 8371,
       .held = kAllHeld,
       .visible = {{0x105C3, false}, {kShade, true}, {0x2081A, false}}},
      {.name = "8332 is no before-line hook",
       .before = true,
       .text = 8332,
       .held = kAllHeld,
       .visible = {{kShade, true}, {0x2081D, false}}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    HeroActor().m_nWantedFacing = 270;
    // Only the 8373 row starts with 0x105C3 shown, so its expectation of a hidden object shows the
    // hook took it away.
    if (c.text == 8373) Sprite(0x105C3)->Show(1, 0);
    // The hook before the line has run once the line plays: a case about it
    // reads the objects then.
    for (uint32_t id : c.preShown) Sprite(id)->Show(1, 1);
    const std::string said = "line " + std::to_string(c.text) + ":" + std::to_string(c.line);
    std::map<uint32_t, int> asSaid;
    std::set<uint32_t> seen;
    // seen collects every frame, not only the one the line is said on; the snapshot is taken once,
    // as in the test above.
    everyFrame = [&] {
      for (uint32_t id : c.seenShown) {
        if (Visible(id)) seen.insert(id);
      }
      if (!asSaid.empty() || Journal(said).empty()) return;
      for (const auto& [id, visible] : c.visible) asSaid[id] = Object(id).visibleFlag;
    };
    // Only the 8348 row holds no characters and posts the hook alone.
    if (c.held.empty()) {
      Hook(c.before, c.text, c.line, 400);
    } else {
      for (uint32_t group : c.held) Lock(group, true);
      SayHooked(c.text, c.line);
      for (uint32_t group : c.held) Lock(group, false);
    }
    everyFrame = nullptr;
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    for (const auto& [id, visible] : c.visible) {
      // Only the last row runs a before hook and is read as the line is said; after-line hooks act
      // once the line is done, so their rows are read at the end.
      const int flag = c.before ? asSaid[id] : Object(id).visibleFlag;
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << id;
    }
    EXPECT_EQ(Items(), c.items);
    // seen is a set, so each id counts 1 if it showed at any frame and 0 if it never did.
    for (uint32_t id : c.seenShown) EXPECT_EQ(seen.count(id), 1u) << std::hex << "seen 0x" << id;
    if (!c.journal.empty()) {
      EXPECT_EQ(Journal("sound"), c.journal);
    }
    if (c.wantedFacing) {
      EXPECT_EQ(HeroActor().m_nWantedFacing, *c.wantedFacing);
    }
    if (c.aim) {
      // Only the 8373 row sets an aim, where the hero's gesture target must be (102, 65).
      EXPECT_EQ(HeroActor().m_ptTarget, *c.aim);
    }
  }
}

// For each sequence, 0x20815 must sit at the given point and the sequence's clip must play once at
// 10 frames a second; the 8332, 8348 and 8362 checks follow.
TEST_F(Room20003HooksTest, TheSequencesPlayTheirClipsAsGiven) {
  for (auto [text, clip, at] :
       {std::tuple{8366u, 0x20804u, Point(67, 55)}, std::tuple{8360u, 0x20819u, Point(0, 45)},
        std::tuple{8370u, 0x2081Au, Point(67, 55)}}) {
    SCOPED_TRACE(text);
    Enter();
    Hook(false, text, 0, 400);
    EXPECT_EQ(Object(0x20815).pos, at);
    EXPECT_EQ(Clip(clip)->GetFps(), 10);
    EXPECT_EQ(Clip(clip)->m_nRepeat, 1u);
  }
  // Read in the room entered for 8370, where the climb was not played.
  EXPECT_EQ(Clip(0x2081C)->GetFps(), 10) << "the climb's second clip";
  Enter();
  Hook(false, 8332, 0, 400);
  // The talk clip plays by list, twelve entries, and ends on frame 6, the list's last entry.
  EXPECT_EQ(Clip(0x2081D)->m_vFrameList, (std::vector<int>{1, 2, 3, 2, 3, 2, 3, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Clip(0x2081D)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Object(0x2081D).frame, 6) << "played to its list's end";
  Enter();
  Hook(false, 8348, 0, 400);
  EXPECT_EQ(Clip(0x20814)->m_nRepeat, 3u) << "the turn plays three times";
  // The shade rests only once its rise has played to the end, which goes
  // on past the lift.
  Enter();
  // The rise must show within 50 frames and hide within 400 more, ending on frame 20 with the
  // resting clip 0x20823 shown.
  Hook(false, 8362, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Visible(0x20804); }, 50));
  ASSERT_TRUE(RunUntil([&] { return !Visible(0x20804); }, 400));
  EXPECT_EQ(Object(0x20804).frame, 20);
  EXPECT_TRUE(Visible(0x20823));
}

// The music's sound is its track's music entry.
constexpr uint32_t kFirstMusic = 0x2000004;
// The music that plays after the 8194 resume.
constexpr uint32_t kLaterMusic = 0x2000005;

// Four pause and resume pairs, the last mixing 8184 with 8194; only resuming with 8194 sets var
// 0x8000F and starts the later music.
TEST_F(Room20003HooksTest, TheSitterGesturesAndTheLaterTrackStarts) {
  for (auto [pause, resume] : {std::pair{8184u, 8186u}, std::pair{8188u, 8190u},
                               std::pair{8192u, 8194u}, std::pair{8184u, 8194u}}) {
    SCOPED_TRACE(testing::Message() << pause << " then " << resume);
    Enter();
    // The precondition for the pause check: Enter leaves the first music playing.
    ASSERT_TRUE(Scene().GetSoundSystem()->IsPlaying(kFirstMusic));
    // The sitter's clips in turn: the gesture (with its sound) before the
    // pause and again before it listens on.
    std::vector<uint32_t> sitter;
    // Appends a sitter clip only when it differs from the last recorded, so a clip shown over many
    // frames counts once.
    everyFrame = [&] {
      for (uint32_t id : {kSitterListen, 0x20811u, 0x20839u}) {
        if (Visible(id) && (sitter.empty() || sitter.back() != id)) sitter.push_back(id);
      }
    };
    // Said in the sitter's conversation, which holds it.
    Lock(kSitter, true);
    // Cleared so that Commands later sees only this pair's sound commands.
    commands.clear();
    SayHooked(pause, 0);
    EXPECT_EQ(Journal("sound 0xd00c6").size(), 1u);
    EXPECT_TRUE(Scene().GetSoundSystem()->IsPaused(kFirstMusic));
    EXPECT_TRUE(Visible(0x20839));
    EXPECT_FALSE(Visible(0x20811));
    EXPECT_FALSE(Visible(kSitterListen));
    EXPECT_EQ(Clip(0x20839)->m_vFrameList,
              (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Clip(0x20839)->GetFps(), 4);
    // Longer than a pass of its list (18 frames at 4 a second): the pause
    // clip plays on until the gesture comes back.
    Frames(150);
    EXPECT_TRUE(Scene().GetSoundSystem()->IsPaused(kFirstMusic)) << "paused through the talk";
    EXPECT_TRUE(Visible(0x20839));
    EXPECT_EQ(Clip(0x20839)->GetPlayState(), PLAY_PLAYING);
    SayHooked(resume, 0);
    EXPECT_TRUE(Visible(kSitterListen));
    EXPECT_FALSE(Visible(0x20811));
    EXPECT_FALSE(Visible(0x20839));
    // Only the 8194 resume sets the var.
    EXPECT_EQ(Var(0x8000F), resume == 8194u ? 1 : 0);
    const uint32_t music = resume == 8194u ? kLaterMusic : kFirstMusic;
    EXPECT_TRUE(Scene().GetSoundSystem()->IsPlaying(music));
    EXPECT_FALSE(Scene().GetSoundSystem()->IsPaused(music));
    EXPECT_EQ(sitter, (std::vector<uint32_t>{0x20811, 0x20839, 0x20811, kSitterListen}));
    EXPECT_EQ(Journal("sound 0xd00c6").size(), 2u);
    // The gesture's sound is stopped as each gesture ends.
    std::vector<std::string> gestureSound;
    // The prefix "0xd00c6 " is 8 characters, so for a command "0xd00c6 play x" the text from 8 to
    // the last space is "play".
    for (const std::string& command : Commands("0xd00c6 ")) {
      gestureSound.push_back(command.substr(8, command.rfind(' ') - 8));
    }
    EXPECT_EQ(gestureSound, (Lines{"play", "stop", "play", "stop"}));
    everyFrame = nullptr;
    Lock(kSitter, false);
  }
  // Enter clears the journal, so only the last pair's track entry, from 8184 then 8194, is left to
  // read.
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0005 fade 0 loop 2691-130664"});
}

// While the sitter is held the hook sets var 0x80015 and places the hero at (284, 234) but keeps
// him in the room; two frames after letting go he is in room 0x20005.
TEST_F(Room20003HooksTest, Line8493SendsTheHeroToRoom20005AfterTheConversation) {
  Enter();
  Lock(kSitter, true);
  Hook(false, 8493, 0, 200);
  EXPECT_EQ(Var(0x80015), 1);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Hero().pos, Point(284, 234));
  Lock(kSitter, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x20005u);
}

// The same quiet list as the hooks fixture, plus the ambient sound.
class Room20003QuietTextsTest : public QuietTextsTest {
 protected:
  void SetUp() override {
    QuietTextsTest::SetUp();
    // The sitter's own ambient animation may sound meanwhile.
    quiet = {"room 0x20003", "track 0xc0004 fade 1", "sound 0xd00c8"};
  }
};

// Mostly the texts that follow a hooked text, plus 8361 and 8371, which the after-line table shows
// have no hook; each must leave the listed objects and vars as they were.
TEST_F(Room20003QuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text : {8265u, 8269u, 8183u, 8046u, 8273u, 8390u, 8398u, 8404u, 8412u, 8487u, 8492u,
                        8471u, 8029u, 8025u, 8123u, 8133u, 8013u, 8004u, 8115u, 8156u, 8162u, 8375u,
                        8121u, 8160u, 8165u, 8333u, 8337u, 8341u, 8345u, 8335u, 8339u, 8343u, 8347u,
                        8351u, 8357u, 8349u, 8353u, 8355u, 8363u, 8365u, 8367u, 8369u, 8361u, 8371u,
                        8185u, 8189u, 8193u, 8187u, 8191u, 8195u, 8494u, 8218u}) {
    // Only the text is given for each; the others keep QuietText's defaults.
    texts.push_back({text});
  }
  CheckQuietTexts(
      {.name = "the room", .room = kRoom, .vars = {{0x60006, 1}}}, texts,
      {0x20802, 0x105C2, 0x105C3, kShade, kShadeListen, kSitterListen, 0x2080E, 0x20801, 0x2081D,
       0x20823, 0x20804, 0x20815, 0x20819, 0x2081A, 0x20840, 0x20811, 0x20839, 0x2084A},
      {0x80002, 0x8000D, 0x80015, 0x8000F, 0x15000D});
}

}  // namespace
}  // namespace kit::room20003_hooks
