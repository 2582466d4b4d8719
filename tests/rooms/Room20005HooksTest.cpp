// Room 0x20005's line hooks on the room kit, before and after their lines:
// the characters' clips, the hero's turns and walks, items given and taken,
// texts switched off, the news and story flags and the cutscene the last
// lines ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/FrameSteps.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20005Page.h"
#include "sound/SoundObject.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/QuietTexts.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room20005hooks {
namespace {

// The room every case enters. A case whose `room` differs from it expects the lines to end in a
// move to another room.
constexpr uint32_t kRoom = 0x20005;
using ::room20005::kFirst;
using ::room20005::kPostureA;
using ::room20005::kSecond;

using Lines = std::vector<std::string>;

// Sets `quiet` after RoomKit::SetUp has run, so this list replaces whatever the kit's own setup
// left there.
class Room20005HooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20005", "track 0xc0007 fade 1 loop 1521-133527"};
  }
  // Reads the object's `visible` field. The hook cases read `visibleFlag` and compare it with 1 or
  // 0 instead.
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

// The first character's speaking clip.
constexpr uint32_t kFirstSpeaker = 0x20A28;

// A line said through the talk controller, its speaker held: the hook
// before it has run once the line plays, the hook after it once the talk
// is done. `before` names the hook the case is about: its `visible`
// column is read as the line starts, or after the talk.
struct HookCase {
  // Passed to SCOPED_TRACE, so a failing expectation names its case.
  const char* name;
  // Chooses the moment `visible` and `facing` are judged: the snapshot taken when the line is
  // first journaled, or the state once the talk and any extra frames are over.
  bool before;
  uint32_t text;
  int line = 0;
  // Zero leaves the talk without a speaker clip. The idle-variant check only runs for before-cases
  // with a non-zero speaker.
  uint32_t speaker = 0;
  // The characters the conversation holds besides the speaker (they spoke
  // before in it).
  std::vector<uint32_t> held = {};
  // Set right after StartGame and before the room is entered, so the room's entry sees these
  // values.
  VarValues vars = {};
  // Added one frame after entering, before the hero is placed.
  std::vector<uint32_t> items = {};
  // Shown before the hook, so that its hiding shows.
  std::vector<uint32_t> shown = {};
  // Clips seen shown at some frame while the talk runs.
  std::vector<uint32_t> shownOnTheWay = {};
  // Checked after the talk. When `room` is not kRoom, they are checked after the extra 100 frames
  // as well.
  VarValues expectVars = {};
  // Pairs of object id and expected visibility. Each expected value is compared with `visibleFlag`
  // as 1 for true and 0 for false.
  std::vector<std::pair<uint32_t, bool>> visible = {};
  // Compared in order with the whole inventory, but only when `items` or `expectItems` is
  // non-empty. So a case that starts with items and leaves this empty expects them all gone.
  std::vector<uint32_t> expectItems = {};
  // Compared with the facing at line start for before-cases, and otherwise with the facing once
  // the line's after-hook is done.
  std::optional<int> facing = {};
  // Checked against the hero's position once the talk is over, whatever `before` says.
  std::optional<Point> heroPos = {};
  // The hero's idle variant while a character says the line (his own
  // lines choose their variant, and the conversation gives him back his
  // own when it ends); he starts the case in variant 2, which no hook of
  // the room chooses.
  int idleVariant = 2;
  // Where the hero's gesture is aimed.
  std::optional<Point> aim = {};
  // Sounds that started, in any order.
  Lines sounds = {};
  // The texts switched off and object states set, in order.
  std::optional<Lines> texts = {};
  // When this differs from kRoom, the test runs 100 more frames after the talk before checking the
  // room.
  uint32_t room = kRoom;
};

// The text-off lines shared by the two cases that make a character leave for good. They are
// compared in journal order, so their order here is part of the expectation.
const Lines kGone = {"text- 10005", "text- 10013", "text- 10014", "text- 10015", "text- 10016",
                     "text- 10020", "text- 10022", "text- 10023", "text- 10024", "text- 10025",
                     "text- 10026", "text- 10027", "text- 10028", "text- 10031", "text- 10032"};
// Appends the case's own lines after the shared ones, then the two state lines. For example,
// GoneWith with seven extra texts yields 15 + 7 + 2 = 24 lines, ending with "state 133654 1".
Lines GoneWith(const Lines& more) {
  Lines all = kGone;
  all.insert(all.end(), more.begin(), more.end());
  all.insert(all.end(), {"state 133633 1", "state 133654 1"});
  return all;
}

// Each case replays a single hooked line from a fresh game, then checks what the hooks before or
// after it left behind.
TEST_F(Room20005HooksTest, TheHooksStageTheLines) {
  // The first group runs with `before` set and is judged at line start. The second group is judged
  // after the talk.
  const HookCase cases[] = {
      // Before the lines.
      {.name = "10374: a gesture, then talking",
       .before = true,
       .text = 10374,
       .speaker = kFirstSpeaker,
       .shown = {0x20A24},
       .shownOnTheWay = {0x20A06},
       .visible = {{0x20A28, true}, {0x20A06, false}, {0x20A24, false}}},
      {.name = "10204 before: the same gesture",
       .before = true,
       .text = 10204,
       .held = {kFirst},
       .shown = {0x20A24},
       .shownOnTheWay = {0x20A06},
       .visible = {{0x20A28, true}, {0x20A06, false}, {0x20A24, false}}},
      {.name = "10207: the hero back to his own idle",
       .before = true,
       .text = 10207,
       .speaker = kFirstSpeaker,
       .held = {kFirst},
       .shown = {0x20A23},
       .visible = {{0x20A28, true}, {0x20A23, false}},
       .idleVariant = 0},
      {.name = "10429: to the ringing clip",
       .before = true,
       .text = 10429,
       .heroPos = Point{274, 146},
       .sounds = {"sound 0xd010d"}},
      {.name = "10433: the same",
       .before = true,
       .text = 10433,
       .heroPos = Point{274, 146},
       .sounds = {"sound 0xd010d"}},
      {.name = "10378",
       .before = true,
       .text = 10378,
       .held = {kFirst},
       .shown = {0x20A24},
       .shownOnTheWay = {0x20A22},
       .visible = {{0x20A20, true}, {0x20A22, false}, {0x20A24, false}},
       .facing = 315},
      {.name = "10386 before",
       .before = true,
       .text = 10386,
       .held = {kFirst},
       .shown = {0x20A20},
       .shownOnTheWay = {0x20A21},
       .visible = {{0x20A21, false}, {0x20A20, false}},
       .facing = 315,
       .sounds = {"sound 0xd010b"}},
      {.name = "10401 with the item",
       .before = true,
       .text = 10401,
       .items = {0xA0103},
       .expectItems = {0xA0104},
       .facing = 0},
      {.name = "10401 without it",
       .before = true,
       .text = 10401,
       .items = {0xA0101},
       .expectItems = {0xA0101, 0xA0104}},
      {.name = "10206: the hero waits in idle 3",
       .before = true,
       .text = 10206,
       .speaker = kFirstSpeaker,
       .held = {kFirst},
       .shown = {0x20A24},
       .visible = {{0x20A23, true}, {0x20A24, false}},
       .idleVariant = 3},
      {.name = "10377", .before = true, .text = 10377, .facing = 45},
      {.name = "10372", .before = true, .text = 10372, .facing = 270, .sounds = {"sound 0xd0105"}},
      {.name = "10390 before",
       .before = true,
       .text = 10390,
       .heroPos = Point{274, 146},
       .aim = Point{0, 50}},
      {.name = "10020", .before = true, .text = 10020, .facing = 45},
      {.name = "10040", .before = true, .text = 10040, .facing = 45},
      {.name = "10051", .before = true, .text = 10051, .facing = 45},
      {.name = "10066", .before = true, .text = 10066, .facing = 45},
      {.name = "10074", .before = true, .text = 10074, .facing = 45},
      {.name = "10084 before", .before = true, .text = 10084, .facing = 45},
      {.name = "10108", .before = true, .text = 10108, .facing = 45},
      {.name = "10017 before: nothing", .before = true, .text = 10017, .facing = 90},
      {.name = "a text without hooks", .before = true, .text = 10999, .facing = 90},

      // After the lines.
      {.name = "10209: the second posture",
       .before = false,
       .text = 10209,
       .held = {kSecond},
       .shownOnTheWay = {0x20A15, 0x20A0D, 0x20A12},
       .expectVars = {{kRoom20005SecondPosture, 1}},
       .visible = {{0x20A0D, true}, {0x20A15, false}, {0x20A13, false}, {0x20A12, false}},
       .sounds = {"sound 0xd0104", "sound 0xd0105", "sound 0xd0107"},
       .texts = Lines{"text- 10346", "text- 10349", "text- 10356", "text- 10358", "text- 10360",
                      "text- 10362", "text- 10570"}},
      {.name = "10374: back to the first posture",
       .before = false,
       .text = 10374,
       .speaker = kFirstSpeaker,
       .held = {kSecond},
       .vars = {{kRoom20005SecondPosture, 1}},
       .items = {0xA0121, 0xA0101},
       .shownOnTheWay = {0x20A10, 0x20A0C, 0x20A1A, 0x20A11, 0x20A18},
       .expectVars = {{kRoom20005SecondPosture, 0}, {0xA000F, 1}},
       .visible = {{0x20A13, true},
                   {0x20A18, false},
                   {0x20A10, false},
                   {0x20A0C, false},
                   {0x20A1A, false},
                   {0x20A11, false},
                   {0x10606, false},
                   {0x20A0D, false}},
       .expectItems = {0xA0101},
       .sounds = {"sound 0xd0105", "sound 0xd0103", "sound 0xd0104"},
       .texts = Lines{"text- 10956"}},
      {.name = "10374 from the first posture",
       .before = false,
       .text = 10374,
       .speaker = kFirstSpeaker,
       .held = {kSecond},
       .expectVars = {{kRoom20005SecondPosture, 0}, {0xA000F, 1}},
       .visible = {{0x20A13, true}, {0x10606, false}}},
      {.name = "10346",
       .before = false,
       .text = 10346,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd0101"}},
      {.name = "10349",
       .before = false,
       .text = 10349,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd0101"}},
      {.name = "10356",
       .before = false,
       .text = 10356,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd0111"}},
      {.name = "10360",
       .before = false,
       .text = 10360,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd010c"}},
      {.name = "10362",
       .before = false,
       .text = 10362,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd010c"}},
      {.name = "10957",
       .before = false,
       .text = 10957,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd010c"}},
      {.name = "10354",
       .before = false,
       .text = 10354,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd0106"}},
      {.name = "10358",
       .before = false,
       .text = 10358,
       .held = {kSecond},
       .shownOnTheWay = {0x20A19},
       .visible = {{kPostureA, true}, {0x20A19, false}},
       .sounds = {"sound 0xd010a"}},
      {.name = "10204 after",
       .before = false,
       .text = 10204,
       .held = {kFirst},
       .shownOnTheWay = {0x20A07},
       .visible = {{0x20A24, true}, {0x20A07, false}}},
      {.name = "10420: the picture handed over",
       .before = false,
       .text = 10420,
       .shown = {0x10604},
       .expectVars = {{0xA0001, 1}},
       .visible = {{0x10604, false}},
       .expectItems = {0xA0102},
       .facing = 225},
      {.name = "10091: the other picture",
       .before = false,
       .text = 10091,
       .expectVars = {{0xA0002, 1}},
       .visible = {{0x10605, false}},
       .expectItems = {0xA0107},
       .facing = 180},
      {.name = "10390: gone for good",
       .before = false,
       .text = 10390,
       .items = {0xA0008, 0xA0101},
       .expectVars = {{0xA000E, 1}},
       .expectItems = {0xA0101},
       .texts = GoneWith({"text- 10412", "text- 10413", "text- 10414", "text- 10415", "text- 10416",
                          "text- 10417", "text- 10418"})},
      {.name = "10428", .before = false, .text = 10428, .facing = 225, .sounds = {"sound 0xd0102"}},
      {.name = "10432", .before = false, .text = 10432, .facing = 225, .sounds = {"sound 0xd0102"}},
      {.name = "10386: gone, with news",
       .before = false,
       .text = 10386,
       .expectVars = {{0xA000D, 1}, {0xE0000006, 1}, {0xD000000B, 1}, {0xD0000015, 0}},
       .visible = {{0x10604, true}, {0x20A26, false}},
       .texts = GoneWith({"text- 10036", "text- 10040", "text- 10047", "text- 10051", "text- 10065",
                          "text- 10073", "text- 10083", "text- 10088", "text- 10107"})},
      {.name = "10430: the cutscene and room 0x20003",
       .before = false,
       .text = 10430,
       // Room 0x20003 takes the played flag (0xA0014) as it turns input on.
       .expectVars = {{0xA0010, 0}, {0xA000B, 1}, {0xA0014, 0}},
       .room = 0x20003},
      {.name = "10434: the cutscene",
       .before = false,
       .text = 10434,
       .expectVars = {{0xA0010, 0}, {0xA000B, 0}, {0xA0014, 0}},
       .room = 0x20003},
      {.name = "10017", .before = false, .text = 10017, .facing = 45},
      {.name = "10028", .before = false, .text = 10028, .facing = 45},
      {.name = "10006", .before = false, .text = 10006, .facing = 90},
      {.name = "10084 after",
       .before = false,
       .text = 10084,
       .expectVars = {{0xE0000006, 1}},
       .facing = 45},
      {.name = "10020 after: nothing but the turn before",
       .before = false,
       .text = 10020,
       .facing = 45},
  };
  // Every case rebuilds its whole setup, so no state carries from one case to the next.
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    // Vars must be in place before ChangeRoom, so the room's entry code reads them.
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    // One frame lets the room finish entering before items are added and sprites shown.
    Frame();
    for (uint32_t item : c.items) Scene().AddItem(item);
    // Showing these first means a hook that hides them turns their flag from 1 to 0, which the
    // `visible` column can see.
    for (uint32_t id : c.shown) Sprite(id)->Show(1, 1);
    CActor* hero = Scene().GetHero();
    // The hero starts at 90 for before-cases and 270 for after-cases. Any other facing at the
    // checkpoint must therefore come from a hook. For example, "10017 before: nothing" expects 90,
    // the untouched start.
    hero->SetPosition(150, 200);
    hero->m_nWantedFacing = c.before ? 90 : 270;
    hero->SetAction(ACTOR_DO_TURN);
    // Variant 2 is the baseline described on `idleVariant`: no hook in this room selects it, so a
    // changed variant must come from the line.
    hero->SetIdleVariant(2);
    // Ten frames let the turn and the idle change settle before recording starts.
    Frames(10);
    // Clearing here keeps the setup's journal entries out of every later Journal lookup and out of
    // the `texts` comparison.
    journal.clear();
    const std::string said = "line " + std::to_string(c.text) + ":" + std::to_string(c.line);
    std::map<uint32_t, int> asSaid;
    std::optional<int> facingAsSaid;
    // A value of -1 stays only if the line was never journaled.
    int idleAsSaid = -1;
    // The hero's facing once the hook after the line is done.
    std::optional<int> facingWhenDone;
    std::vector<uint32_t> seen;
    // The probe exists only around SayHooked. It records each `shownOnTheWay` id the first time
    // its flag is 1. Once the line appears in the journal, it takes one snapshot of facing, idle
    // variant and visibility, and then keeps the facing from the first probe at which a later line
    // has been journaled.
    everyFrame = [&] {
      for (uint32_t id : c.shownOnTheWay) {
        if (Object(id).visibleFlag == 1 && std::ranges::find(seen, id) == seen.end()) {
          seen.push_back(id);
        }
      }
      // Until the line is journaled, only the clips on the way are tracked. The snapshot then
      // reflects the state after the before-hook, as the line starts.
      if (Journal(said).empty()) return;
      if (!facingAsSaid) {
        facingAsSaid = Hero().facing;
        idleAsSaid = Scene().GetHero()->GetIdleVariant();
        for (const auto& [id, visible] : c.visible) asSaid[id] = Object(id).visibleFlag;
      }
      // The talk may go on to a line after it, with hooks of its own.
      const Lines lines = Journal("line ");
      // Once another line follows, the after-hook of this line has finished. The facing at that
      // moment is its result, before the next line's hooks can turn the hero again.
      if (!facingWhenDone && lines.back() != said) facingWhenDone = Hero().facing;
    };
    // Held groups stay locked for the whole talk and are released only once it is over, like a
    // conversation that already holds them.
    for (uint32_t group : c.held) Lock(group, true);
    SayHooked(c.text, c.line, c.speaker);
    everyFrame = nullptr;
    // The conversation is over.
    for (uint32_t group : c.held) Lock(group, false);
    // The cutscene the lines ask for comes at the next event after the talk.
    if (c.room != kRoom) Frames(100);
    EXPECT_EQ(CurrentRoom(), c.room);
    for (const auto& [id, value] : c.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    for (const auto& [id, visible] : c.visible) {
      // For before-cases, an id never snapshotted reads as 0 here, because map operator[]
      // value-initializes the int. A line that never played therefore counts as hidden.
      const int flag = c.before ? asSaid[id] : Object(id).visibleFlag;
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << "object 0x" << id;
    }
    // Only cases that touch the inventory check it. All other cases ignore whatever items the game
    // itself holds.
    if (!c.items.empty() || !c.expectItems.empty()) {
      EXPECT_EQ(Items(), c.expectItems);
    }
    for (uint32_t id : c.shownOnTheWay) {
      EXPECT_NE(std::ranges::find(seen, id), seen.end()) << std::hex << "never shown: 0x" << id;
    }
    // If no line followed, the after-hook ended with the talk, so the current facing stands for
    // it.
    if (!facingWhenDone) facingWhenDone = Hero().facing;
    if (c.facing) {
      // An unset facingAsSaid is an empty optional. It compares unequal to any int, so a
      // before-line that never played fails here.
      EXPECT_EQ(c.before ? facingAsSaid : facingWhenDone, *c.facing);
    }
    if (c.heroPos) {
      EXPECT_EQ(Hero().pos, *c.heroPos);
    }
    if (c.aim) {
      // Checks the hero's aim point, which the 10390 before-case expects to be (0, 50).
      EXPECT_EQ(hero->m_ptTarget, *c.aim);
    }
    // Only a character speaking the line has its idle variant checked. For example, 10207 expects
    // 0 and 10206 expects 3 in place of the starting 2.
    if (c.before && c.speaker != 0) {
      EXPECT_EQ(idleAsSaid, c.idleVariant);
    }
    // This is a membership test. Other sounds may start too, and the listed ones may come in any
    // order.
    const Lines sounds = Journal("sound");
    for (const std::string& sound : c.sounds) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound;
    }
    // Keeps only the text-off and state lines, in journal order, and requires an exact match. Both
    // a missing line and an extra one fail the case.
    if (c.texts) {
      Lines texts;
      for (const std::string& line : journal) {
        if (line.starts_with("text- 10") || line.starts_with("state")) texts.push_back(line);
      }
      EXPECT_EQ(texts, *c.texts);
    }
  }
}

// Reads the play settings the hooks give their clips: play state, repeat count, fps and frame
// list. It then checks how long two hooks keep the line waiting.
TEST_F(Room20005HooksTest, ClipsTheHooksStartPlayAsTheLinesAsk) {
  EnterRoomWith(kRoom, {});
  // The last argument gives the hook up to 300 frames.
  Hook(true, 10378, 0, 300);
  const CAnimSprite* loop = Clip(0x20A20);
  EXPECT_EQ(loop->GetPlayState(), PLAY_PLAYING) << "an endless loop";
  // A repeat count of 0 is what the endless loop reads as, while playing.
  EXPECT_EQ(loop->m_nRepeat, 0u);
  EXPECT_EQ(loop->GetFps(), 8);
  // The hook's frame order for the loop: 21 steps at 8 fps.
  EXPECT_EQ(loop->m_vFrameList,
            (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1, 3, 2, 3, 1, 2, 1, 2, 3, 4, 5, 4, 5}));
  EXPECT_EQ(Object(0x20A25).pos, Point(200, 52));
  Hook(true, 10386, 0, 300);
  // The before-hook of 10386 moves the same object from x 200 to x 250, keeping y at 52.
  EXPECT_EQ(Object(0x20A25).pos, Point(250, 52));
  EXPECT_EQ(Clip(0x20A16)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20A16)->GetFps(), 8);

  EnterRoomWith(kRoom, {});
  Hook(true, 10206, 0, 100);
  const CAnimSprite* pose = Clip(0x20A23);
  EXPECT_EQ(pose->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(pose->m_nRepeat, 0u);
  EXPECT_EQ(pose->GetFps(), 2);
  EXPECT_EQ(pose->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));

  // Each entry pairs a text with a clip and its expected repeat count. The text decides the side:
  // 10429 uses its before-hook, and 10428 its after-hook.
  for (auto [text, clip, passes] :
       {std::tuple{10429u, 0x20A16u, 4u}, std::tuple{10428u, 0x20A01u, 2u}}) {
    EnterRoomWith(kRoom, {});
    Hook(text == 10429, text, 0, 300);
    EXPECT_EQ(Clip(clip)->m_nRepeat, passes) << text;
  }

  // 10372 puts the second character's posture on its frame 3 and holds the
  // line until the sound ends.
  EnterRoomWith(kRoom, {{kRoom20005SecondPosture, 1}});
  // Posts the hook directly rather than through a talk, so the test can watch IsHookThreadDetached
  // frame by frame.
  CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
  room->PostDialogueHook(
      {.before = 1, .talkerIndex = 0, .textId = 10372, .lineIndex = 0, .lineKind = 7});
  // The hook must bring the posture clip to frame 3 within 200 frames.
  ASSERT_TRUE(RunUntil([&] { return Object(0x20A0D).frame == 3; }, 200));
  const auto* sound = dynamic_cast<const CSoundObject*>(Scene().FindObject(0xD0105));
  ASSERT_NE(sound, nullptr);
  ASSERT_EQ(sound->IsFinished(), 0) << "the sound plays for some frames";
  // For every frame the sound still plays, up to 500, the hook must stay detached. This shows it
  // waits on the sound rather than on a fixed count.
  for (int frame = 0; frame < 500 && sound->IsFinished() == 0; ++frame) {
    EXPECT_TRUE(room->IsHookThreadDetached()) << "held while the sound plays";
    Frame();
  }
  // Once the sound has ended, the hook has at most two frames to release the line.
  ASSERT_TRUE(RunUntil([&] { return !room->IsHookThreadDetached(); }, 2));

  // 10389 holds the line while the ringing clip plays.
  EnterRoomWith(kRoom, {});
  room = Scene().GetRoomManager()->GetCurrentRoom();
  // Repeat count 0 keeps the ringing clip playing until it is stopped, so only the explicit stop
  // can end the wait.
  Clip(0x20A16)->SetRepeatCount(0);
  Clip(0x20A16)->Play(PLAY_PLAYING);
  room->PostDialogueHook(
      {.before = 1, .talkerIndex = 0, .textId = 10389, .lineIndex = 0, .lineKind = 7});
  // Thirty frames with the clip still playing must leave the hook waiting.
  Frames(30);
  EXPECT_TRUE(room->IsHookThreadDetached());
  Clip(0x20A16)->Play(PLAY_STOPPED);
  ASSERT_TRUE(RunUntil([&] { return !room->IsHookThreadDetached(); }, 50));
}

// The turns of the lines 10378 and 10386 come in their place: before 10378
// the hero turns to 315 only once the endless loop plays and the voice has
// moved; before 10386 he turns to 225 once the clip has played and the
// voice has moved, the ringing clip starts with its sound only when he
// faces 225, and he turns on to 315 after that.
TEST_F(Room20005HooksTest, TheHerosTurnsComeAfterWhatPrecedesThem) {
  // A snapshot of one frame, recorded whenever the hero's wanted facing changes.
  struct Moment {
    bool loopPlays = false;
    bool ringPlays = false;
    bool ringSounded = false;
    bool clipDone = false;
    int facing = 0;
    Point voice;
  };
  const struct {
    uint32_t text;
    uint32_t clip;  // the clip played before the turns
    Point voice;
    std::vector<int> turns;
  } cases[] = {{10378, 0x20A22, {200, 52}, {315}}, {10386, 0x20A21, {250, 52}, {225, 315}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EnterRoomWith(kRoom, {});
    CActor* hero = Scene().GetHero();
    // Current and wanted facing both start at 90, which is the baseline the turn detection
    // compares against.
    hero->m_nFacing = 90;
    hero->m_nWantedFacing = 90;
    Frame();
    journal.clear();
    Scene().GetRoomManager()->GetCurrentRoom()->PostDialogueHook(
        {.before = 1, .talkerIndex = 0, .textId = c.text, .lineIndex = 0, .lineKind = 7});
    // The hero's wanted facings in turn, and what stood when each came.
    std::vector<int> turns;
    std::vector<Moment> at;
    std::optional<Moment> ringStart;
    for (int frame = 0; frame < 300; ++frame) {
      Frame();
      const Moment now{
          .loopPlays = Clip(0x20A20)->GetPlayState() == PLAY_PLAYING && Visible(0x20A20),
          .ringPlays = Clip(0x20A16)->GetPlayState() == PLAY_PLAYING,
          .ringSounded = !Journal("sound 0xd010b").empty(),
          .clipDone = Clip(c.clip)->m_bFinished != 0,
          .facing = Hero().facing,
          .voice = Object(0x20A25).pos};
      // Records a turn each time the wanted facing differs from the last one recorded, or from 90
      // before the first. For 10386 this yields 225 and then 315, with the snapshot of each
      // moment.
      if (hero->m_nWantedFacing != (turns.empty() ? 90 : turns.back())) {
        turns.push_back(hero->m_nWantedFacing);
        at.push_back(now);
      }
      // Keeps the first frame the ringing clip plays. Its facing shows whether the ringing waited
      // for the turn to 225.
      if (now.ringPlays && !ringStart) ringStart = now;
    }
    // Asserting here keeps the indexing of `at` below within bounds.
    ASSERT_EQ(turns, c.turns);
    for (const Moment& m : at) {
      EXPECT_TRUE(m.clipDone);
      EXPECT_EQ(m.voice, c.voice);
    }
    // 10378 has no ringing, so only the loop at its single turn is checked.
    if (c.text == 10378) {
      EXPECT_TRUE(at[0].loopPlays);
      continue;
    }
    // At the first turn the ringing has not started. By the second turn both the clip and its
    // sound have.
    EXPECT_FALSE(at[0].ringPlays);
    ASSERT_TRUE(ringStart.has_value());
    EXPECT_EQ(ringStart->facing, 225) << "the ringing waits for the first turn";
    EXPECT_TRUE(at[1].ringPlays);
    EXPECT_TRUE(at[1].ringSounded);
    EXPECT_EQ(Hero().facing, 315);
  }
}

// The after-hook of 10209 moves the second character into its posture, which must survive leaving
// and re-entering the room. 10374 then reverses it.
TEST_F(Room20005HooksTest, TheSecondPostureLastsAcrossEntries) {
  EnterRoomWith(kRoom, {});
  // Cleared so that only the hook's commands for the sound are counted.
  commands.clear();
  Hook(false, 10209, 0, 400);
  // The sound of the first clip is stopped once it has played, not paused.
  const Lines sound = Commands("0xd0104 ");
  ASSERT_EQ(sound.size(), 2u);
  EXPECT_TRUE(sound[0].starts_with("0xd0104 play")) << sound[0];
  EXPECT_TRUE(sound[1].starts_with("0xd0104 stop")) << sound[1];
  EXPECT_EQ(Clip(0x20A15)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20A0D)->m_nRepeat, 1u);
  // The posture holds its first frame for twelve steps before 2, 3 and 4.
  std::vector<int> held(12, 1);
  held.insert(held.end(), {2, 3, 4});
  EXPECT_EQ(Clip(0x20A0D)->m_vFrameList, held);
  EXPECT_EQ(Sprite(kSecond)->m_ptWalkPoint, Point(165, 181));
  EXPECT_EQ(Sprite(kSecond)->m_nWalkFacing, 225);
  // A round trip through another room re-enters this one. The posture must come back shown on its
  // last frame, with 0x20A13 still hidden.
  ChangeRoom(0x20004);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Visible(0x20A0D));
  EXPECT_FALSE(Visible(0x20A13));
  EXPECT_EQ(Object(0x20A0D).frame, 4);
  Hook(false, 10374, 0, 600);
  EXPECT_EQ(Sprite(kSecond)->m_ptWalkPoint, Point(173, 141));
  EXPECT_EQ(Sprite(kSecond)->m_nWalkFacing, 270);
  // A direction of 1 marks the clip as played backward, so it ends on its first frame.
  EXPECT_EQ(Clip(0x20A18)->m_nDirection, 1) << "played backward";
  // Each clip of the sequence played through (two frames each): the
  // forward ones end on their last frame, the backward one on its first.
  for (uint32_t clip : {0x20A10u, 0x20A0Cu, 0x20A1Au, 0x20A11u}) {
    EXPECT_EQ(Object(clip).frame, 2) << std::hex << clip;
  }
  EXPECT_EQ(Object(0x20A18).frame, 1);
  // Each clip's repeat count from the sequence. 0x20A1A runs five passes, 0x20A0C two, and the
  // rest one.
  for (auto [clip, passes] :
       {std::pair{0x20A10u, 1u}, std::pair{0x20A0Cu, 2u}, std::pair{0x20A1Au, 5u},
        std::pair{0x20A11u, 1u}, std::pair{0x20A18u, 1u}}) {
    EXPECT_EQ(Clip(clip)->m_nRepeat, passes) << std::hex << clip;
  }
}

// The passes of the clips the other hooks play.
TEST_F(Room20005HooksTest, TheHooksPlayEachClipItsPasses) {
  const struct {
    bool before;
    uint32_t text;
    uint32_t clip;
    uint32_t passes;
  } cases[] = {
      {true, 10374, 0x20A06, 1},  {true, 10378, 0x20A22, 1},  {true, 10386, 0x20A21, 1},
      {false, 10204, 0x20A07, 1}, {false, 10346, 0x20A19, 4}, {false, 10957, 0x20A19, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EnterRoomWith(kRoom, {});
    // Seeding a count of 9 means the expected count can only come from the hook setting it.
    Clip(c.clip)->SetRepeatCount(9);
    Hook(c.before, c.text, 0, 300);
    EXPECT_EQ(Clip(c.clip)->m_nRepeat, c.passes);
  }
}

// Clamps the asked frame into the clip's range. With two frames, 3 gives 2, and 0 or -4 give 1.
TEST_F(Room20005HooksTest, ANamedFrameStaysWithinTheClipsFrames) {
  EnterRoomWith(kRoom, {});
  // 0x20A12 has two frames.
  for (auto [asked, shown] :
       {std::pair{3, 2}, std::pair{2, 2}, std::pair{0, 1}, std::pair{-4, 1}, std::pair{1, 1}}) {
    steps::SetClipFrame(Scene(), 0x20A12, asked);
    EXPECT_EQ(Object(0x20A12).frame, shown) << asked;
  }
  // An id with no clip must be ignored without failing.
  steps::SetClipFrame(Scene(), 0x20AFF, 3);  // no such clip: nothing
}

class Room20005QuietTextsTest : public QuietTextsTest {
 protected:
  void SetUp() override {
    QuietTextsTest::SetUp();
    // The clock ticks meanwhile.
    quiet = {"room 0x20005", "track 0xc0007 fade 1 loop 1521-133527", "sound 0xd0112"};
  }
};

// Each text listed is one above a hooked text. For example, 10375 follows 10374 and 10210 follows
// 10209. The check covers the listed objects and variables, so a hook that fired for the wrong
// text would show here.
TEST_F(Room20005QuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text :
       {10375u, 10208u, 10205u, 10379u, 10387u, 10402u, 10373u, 10391u, 10021u, 10041u, 10052u,
        10067u, 10075u, 10085u, 10109u, 10210u, 10347u, 10350u, 10357u, 10361u, 10363u, 10958u,
        10355u, 10359u, 10421u, 10092u, 10431u, 10435u, 10018u, 10029u, 10007u}) {
    texts.push_back({text});
  }
  using namespace ::room20005;
  CheckQuietTexts({.name = "the room", .room = 0x20005}, texts,
                  {kFirst, kSecond, kPostureA, kPostureB, kPostureFollow, kRingClip,
                   kLayeredPicture, 0x10604, 0x20A19, 0x20A28, 0x20A23, 0x20A22, 0x20A20, 0x20A21,
                   0x20A0C, 0x20A10, 0x20A11, 0x20A1A, 0x20A18},
                  {kCutsceneDue, kRoom20005LineCutscene, kRoom20005FirstGone, StoryFlag06,
                   kFirstGoneAfter10390, kPicture604Taken});
}

}  // namespace
}  // namespace kit::room20005hooks
