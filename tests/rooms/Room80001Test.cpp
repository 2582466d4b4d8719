// Room 0x80001 on the room kit: its start from the travel map's two sides,
// from room 0x80002 and after a load, the objects Enter builds, the three
// exits and the passage they need, the news, the switch, the glow's sound
// and the character's sequence around line 17122.
#include <gtest/gtest.h>

#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/WalkMapChoice.h"
#include "rooms/small_areas/Room80001Page.h"
#include "sound/SoundObject.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room80001test {
namespace {

using room80001::kCharacter;
using room80001::kClosedWalkMap;
using room80001::kClosingStep;
using room80001::kEastSide;
using room80001::kFirstStep;
using room80001::kGlow;
using room80001::kIdle;
using room80001::kLastStep;
using room80001::kNewsFlag;
using room80001::kOpenWalkMap;
using room80001::kPassageOpen;
using room80001::kSequenceDone;
using room80001::kSwitch;
using room80001::kWestSide;
// The room under test, and kMap the travel map, which every edge exit leads to and whose two sides
// (kWestSide, kEastSide) decide where Start places the hero.
constexpr uint32_t kRoom = 0x80001;
constexpr uint32_t kMap = 0x10001;
// The frame the switch clip stops on with the passage open; Start shows it when kPassageOpen is
// set, and a backward run of the clip returns it to frame 1.
constexpr int kSwitchLastFrame = 4;

using Lines = std::vector<std::string>;

class Room80001Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    // The track pair whose fade-in the start scenarios expect to see in the journal as "track
    // 0xc000d fade 1".
    tracks.push_back({0xC000D, 0x200000D});
    quiet = {"room 0x80001", "sound 0xd01e2", "sound 0xd01e3"};
  }
  // From room 0x80002, with the variables set.
  void Enter(const VarValues& vars = {}) { EnterFrom(kRoom, kCameFrom80002, vars); }
  // Compares the scene's current walk map with the object of that id; the null check keeps a scene
  // with no walk map from matching an id that FindRoomObject also fails to find.
  bool WalksOn(uint32_t mapId) {
    return Scene().GetWalkMap() != nullptr && Scene().GetWalkMap() == Scene().FindRoomObject(mapId);
  }
};

TEST_F(Room80001Test, StartPlacesTheHeroByWhereHeCameFrom) {
  const Scenario scenarios[] = {
      {.name = "the map's west side",
       .room = kRoom,
       .vars = {{kCameFrom10001, 1}, {kWestSide, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom10001, 0}, {kCameFrom80001, 1}},
       .expectHeroPos = Point(26, 130),
       .expectFacing = 315,
       .expectJournal = {"track 0xc000d fade 1"},
       .journalOnly = {"track"}},
      {.name = "the map's east side",
       .room = kRoom,
       .vars = {{kCameFrom10001, 1}, {kEastSide, 1}},
       .inputs = {Wait(20)},
       .expectHeroPos = Point(296, 194),
       .expectFacing = 90,
       .expectJournal = {"track 0xc000d fade 1"},
       .journalOnly = {"track"}},
      {.name = "both sides: the west one wins",
       .room = kRoom,
       .vars = {{kCameFrom10001, 1}, {kEastSide, 1}, {kWestSide, 1}},
       .inputs = {Wait(20)},
       .expectHeroPos = Point(26, 130)},
      {.name = "from 0x80002 the music goes on",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}, {kWestSide, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom80002, 0}, {kCameFrom80001, 1}},
       .expectHeroPos = Point(28, 230),
       .expectFacing = 180,
       .expectHeroVisible = true,
       .expectJournal = kNothing,
       .journalOnly = {"track"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // The load below expects exactly one track entry, so the journal must hold none from the
  // scenarios first.
  EXPECT_TRUE(Journal("track").empty());

  // Entering from 0x80002 clears that flag and sets kCameFrom80001; the load then runs Start
  // again, which puts the hero at the saved point (150, 200) rather than at (28, 230) and, with
  // the room's own flag still set, fades the track in as the map's entries do.
  Enter({{kWestSide, 1}});
  LoadSavedGame(kRoom, {150, 200}, 90);
  Frame();
  EXPECT_EQ(Hero().pos, Point(150, 200)) << "a load places by the saved game";
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000d fade 1"}) << "the own flag still set";
}

TEST_F(Room80001Test, StartRebuildsThePassageAndTheCharacter) {
  Enter();
  EXPECT_TRUE(WalksOn(kClosedWalkMap));
  EXPECT_EQ(Object(kSwitch).frame, 1);
  EXPECT_TRUE(Scene().IsInteractive(kSwitch));
  EXPECT_TRUE(Shown(kIdle));
  EXPECT_TRUE(Journal("text-").empty());

  // Restarts the game, then rebuilds the room from the two recorded variables alone, so the open
  // walk map, the switch's last frame and the hidden idle clip must all come from Start and not
  // from a run of the sequence.
  StartGame();
  SetVar(kPassageOpen, 1);
  SetVar(kSequenceDone, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(WalksOn(kOpenWalkMap));
  EXPECT_EQ(Object(kSwitch).frame, kSwitchLastFrame);
  EXPECT_FALSE(Scene().IsInteractive(kSwitch));
  EXPECT_TRUE(Scene().IsInteractive(kCharacter)) << "the switch alone";
  EXPECT_FALSE(Shown(kIdle));
  EXPECT_TRUE(Shown(kCharacter)) << "Start leaves the group object alone";
  EXPECT_EQ(Journal("text-"), (Lines{"text- 17012", "text- 17014", "text- 17016", "text- 17017",
                                     "text- 17018", "text- 17019"}));
  // The bands of either walk map.
  for (auto [band, top, bottom] : {std::tuple{1, 0, 239}, std::tuple{2, 135, 239},
                                   std::tuple{3, 102, 173}, std::tuple{4, 0, 149}}) {
    // Band 3 is checked again after the switch swaps the walk maps, with the same top and bottom.
    EXPECT_EQ(Band(band), (std::pair{top, bottom})) << band;
  }
}

TEST_F(Room80001Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  // Each object from the entry of its own number.
  std::vector<tables::Made> made;
  // Each of the 22 ids takes its entry 0x60000 higher, e.g. 0x21101 from 0x81101 and 0x21116 from
  // 0x81116.
  for (uint32_t id = 0x21101; id <= 0x21116; ++id) made.push_back({id, id + 0x60000});
  tables::ExpectMadeFrom(scene, made);
  const tables::At at[] = {{kCharacter, {254, 85}}, {kIdle, {254, 85}},   {kLastStep, {244, 74}},
                           {0x21104, {232, 87}},    {0x21105, {233, 87}}, {kClosingStep, {218, 76}},
                           {0x21115, {232, 87}},    {0x21116, {233, 87}}, {kSwitch, {195, 80}},
                           {kGlow, {265, 45}},      {0x21114, {179, 79}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {{kCharacter, 20}, {kClosingStep, 20}, {kLastStep, 20},
                                  {kSwitch, 10},    {kGlow, 30},        {0x21114, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {{kCharacter, {247, 186}, 270},
                                          {kSwitch, {247, 180}, 180}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Mouth mouths[] = {{0x21110, 0x2110E},
                                  {0x21111, 0x2110F},
                                  {0x21104, 0x21115},
                                  {0x21105, 0x21116},
                                  {0x21101, 0x21115}};
  tables::ExpectMouthClips(scene, mouths);
  const uint32_t tappable[] = {kSwitch, kCharacter};
  const uint32_t notTappable[] = {kGlow, 0x21114};
  tables::ExpectTappable(scene, tappable, notTappable);
  EXPECT_EQ(GroupListen(kCharacter), kIdle);
  // Nineteen children; the switch and the two clips beside it are none.
  const tables::Group groups[] = {
      {kCharacter,
       {0x21101, 0x21102, 0x21103, 0x21104, 0x21105, 0x21115, 0x21116, 0x21106, 0x21107, 0x21108,
        0x21109, 0x2110A, 0x2110B, 0x2110C, 0x2110D, 0x2110E, 0x2110F, 0x21110, 0x21111}}};
  tables::ExpectGroups(scene, groups);
  for (uint32_t id = 0x21101; id <= 0x21116; ++id) {
    // Of the 22 ids, only three show right after Enter: the idle clip, the switch and 0x21114, the
    // clip that plays at 5 frames a second from the start.
    EXPECT_EQ(Shown(id), id == kIdle || id == kSwitch || id == 0x21114) << std::hex << id;
  }
  EXPECT_EQ(Clip(kIdle)->m_nFps, 2);
  // Frame 1 holds for seven entries and frame 2 for one; at 2 frames a second a full cycle takes 8
  // / 2 = 4 seconds, with frame 2 shown for half a second.
  EXPECT_EQ(Clip(kIdle)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(kIdle)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Sprite(kCharacter)->m_nLinkFlags, 5u);
  EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(281, 84));
  EXPECT_EQ(Clip(0x21114)->m_nFps, 5);
  EXPECT_EQ(Clip(0x21114)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Sprite(kCharacter)->m_nPriorityPlanes, 0x06000000u);
  EXPECT_EQ(Sprite(0x21114)->m_nPriorityPlanes, 0x09000000u);
  EXPECT_EQ(Sprite(kSwitch)->m_nPriorityPlanes, 0x04000000u);
  ExpectSharedCharacters();
  // Each sound and walk map from its entry; the variables declared.
  const tables::Made sounds[] = {{0xD01E1, 0x8001E1}, {0xD01E2, 0x8001E2}, {0xD01E3, 0x8001E3}};
  tables::ExpectSoundsFrom(scene, sounds);
  // The glow's sound once, the two ambient sounds without end; from room
  // 0x80002 the music is left alone.
  const tables::Loops loops[] = {{0xD01E1, 1}, {0xD01E2, 0}, {0xD01E3, 0}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::Made walkMaps[] = {{kOpenWalkMap, 0x8000011}, {kClosedWalkMap, 0x8000026}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  // Each of these variables must exist after Enter even when no scenario has set it.
  for (uint32_t id : {kPassageOpen, kSequenceDone, kCameFrom80001, kWestSide, kEastSide}) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

TEST_F(Room80001Test, TheExitsLeaveByTapOrDoubleTapWhileTheyAreOpen) {
  struct Case {
    const char* name;
    Point at;
    uint32_t room;
    VarValues expectVars = {};
  };
  const Case open[] = {
      {"to 0x80002", {60, 200}, 0x80002},
      {"left edge", {10, 100}, kMap, {{kWestSide, 1}, {kEastSide, 0}}},
      {"right edge", {315, 180}, kMap, {{kEastSide, 1}, {kWestSide, 0}}},
  };
  for (const Case& c : open) {
    SCOPED_TRACE(c.name);
    // Each case starts with the opposite side flag raised: for the right edge (x = 315 > 300)
    // kEastSide is 1 - 1 = 0 and kWestSide is 1, and the leave must turn that round, as expectVars
    // shows.
    const VarValues vars = {{kPassageOpen, 1},
                            {kEastSide, 1 - (c.at.x > 300 ? 1 : 0)},
                            {kWestSide, c.at.x > 300 ? 1 : 0}};
    // The hero starts at (160, 200), away from each exit, and 300 frames give the walk there time
    // to finish.
    Scenario tap{.name = "a tap walks, then leaves",
                 .room = kRoom,
                 .vars = vars,
                 .hero = HeroPlace{{160, 200}, 0},
                 .inputs = {{Input::kTap, c.at.x, c.at.y}, Wait(300)},
                 .expectVars = c.expectVars,
                 .expectRoom = c.room};
    RunScenario(tap);
    Scenario twice = tap;
    twice.name = "a double tap leaves at once";
    twice.inputs = {{Input::kDoubleTap, c.at.x, c.at.y}, Wait(1)};
    RunScenario(twice);
    Scenario interrupted = tap;
    interrupted.name = "a tap elsewhere drops it";
    // The second tap, at (160, 150), lies inside the room and away from every exit, so it replaces
    // the pending leave and the room must not change.
    interrupted.inputs = {
        {Input::kTap, c.at.x, c.at.y}, Wait(1), {Input::kTap, 160, 150}, Wait(300)};
    interrupted.expectRoom = kRoom;
    RunScenario(interrupted);
    Scenario inside = tap;
    inside.name = "the hero inside leaves without a walk";
    // Placed two pixels below the tap point, the hero already stands in the exit, so one frame is
    // enough to leave.
    inside.hero = HeroPlace{{c.at.x, c.at.y + 2}, 0};
    inside.inputs = {{Input::kTap, c.at.x, c.at.y}, Wait(1)};
    RunScenario(inside);
  }
  // Closed, only the right edge is an exit.
  const Scenario closed[] = {
      {.name = "closed: 0x80002",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 60, 200}, Wait(2)},
       .expectRoom = kRoom},
      {.name = "closed: left edge",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 10, 100}, Wait(2)},
       .expectVars = {{kWestSide, 0}},
       .expectRoom = kRoom},
      {.name = "closed: right edge",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 315, 180}, Wait(2)},
       .expectRoom = kMap},
  };
  for (const Scenario& scenario : closed) RunScenario(scenario);

  for (auto [x, y, shape, target] : {std::tuple{60, 200, 6, 0x80002u}, std::tuple{10, 100, 9, kMap},
                                     std::tuple{315, 180, 5, kMap}}) {
    // Each exit gets its own cursor shape and tap target; Enter opens the passage so that all
    // three exits are live.
    CheckItemsOverExit({.room = kRoom,
                        .at = {x, y},
                        .tapTarget = target,
                        .item = 0xA01A4,
                        .other = kItemOfAnotherRoom,
                        .enter =
                            [&] {
                              Enter({{kPassageOpen, 1}});
                            },
                        .exitCursor = shape});
  }
  Enter();
  for (auto [x, y] : {std::pair{60, 200}, std::pair{10, 100}}) {
    Move(x, y);
    // With the passage closed, the cursor over the two exits that need it must stay below 3, so
    // none of the exit shapes 5, 6 or 9 appears.
    EXPECT_LT(CursorShape(), 3) << x << " closed";
  }
}

TEST_F(Room80001Test, TheNewsSettlesAtTheFirstEventThatStaysInTheRoom) {
  // Uses the right edge, the one exit that leaves the room without the passage.
  ExpectNewsSettles(kRoom, kNewsFlag, {315, 180}, kMap);
}

TEST_F(Room80001Test, TheSwitchOpensThePassageOnceTheSequenceHasRun) {
  Enter();
  // Before kSequenceDone is set, the switch must do nothing, even 40 frames after the use.
  Verb(EVT_USE, kSwitch);
  Frames(40);
  EXPECT_EQ(Var(kPassageOpen), 0) << "before the sequence";
  EXPECT_TRUE(WalksOn(kClosedWalkMap));

  Enter({{kSequenceDone, 1}});
  // Facing 0 at first, so the 180 checked below can only come from the turn the use makes.
  Scene().GetHero()->m_nWantedFacing = 0;
  Verb(EVT_USE, kSwitch);
  EXPECT_EQ(GesturesIn(60), std::vector<int>{ACTOR_DO_GESTURE_4});
  // The forward run (direction 0, one pass) must reach the last frame within 200 frames, and the
  // passage opens only then, together with the open walk map.
  ASSERT_TRUE(RunUntil([&] { return Object(kSwitch).frame == kSwitchLastFrame; }, 200));
  EXPECT_EQ(Clip(kSwitch)->m_nDirection, 0);
  EXPECT_EQ(Clip(kSwitch)->m_nRepeat, 1u);
  EXPECT_EQ(Var(kPassageOpen), 1);
  EXPECT_TRUE(WalksOn(kOpenWalkMap));
  EXPECT_FALSE(Scene().IsInteractive(kSwitch));
  EXPECT_TRUE(Scene().IsInteractive(kCharacter)) << "the switch alone";
  EXPECT_EQ(Hero().facing, 180);
  EXPECT_EQ(Band(3), (std::pair{102, 173}));

  // Thrown back (no player can, once it is no longer tappable).
  Frame(EVT_USE, kSwitch);
  // Frame delivers the use straight to the switch even though it is no longer tappable; the clip
  // then runs backward to frame 1 and the closed state returns.
  ASSERT_TRUE(RunUntil([&] { return Object(kSwitch).frame == 1; }, 200));
  EXPECT_EQ(Clip(kSwitch)->m_nDirection, 1) << "backward";
  EXPECT_EQ(Var(kPassageOpen), 0);
  EXPECT_TRUE(WalksOn(kClosedWalkMap));
}

TEST_F(Room80001Test, TheSequenceOfLine17122LeavesTheSwitchUsable) {
  Enter();
  m_state.DefineItem(0xA01A4, 0x401C1);
  // The hero holds item 0xA01A4 before the line; the checks further down expect no items after it.
  Scene().AddItem(0xA01A4);
  Scene().GetHero()->m_nWantedFacing = 0;
  // The character says the line through the talk controller: the sequence
  // before it, the scene after it.
  HeroGestures gestures;
  std::vector<uint32_t> shown;
  bool glowSounded = false;
  bool idleSeen = false;
  everyFrame = [&] {
    gestures.Look(*Scene().GetHero());
    for (uint32_t id = 0x21102; id <= 0x2110C; ++id) {
      // Records an id only when it differs from the last one recorded, so a clip that shows for
      // many frames counts once.
      if (Shown(id) && (shown.empty() || shown.back() != id)) shown.push_back(id);
    }
    glowSounded = glowSounded || !Journal("sound 0xd01e1").empty();
    // The idle clip stays away from the sequence's first step until the
    // line.
    idleSeen = idleSeen || (!shown.empty() && Journal("line 17122").empty() && Shown(kIdle));
  };
  SayHooked(17122, 0, 0x21110);
  Frames(100);
  // Stops the recorder so that the Enter and hooks further down do not add to what was recorded.
  everyFrame = nullptr;
  EXPECT_EQ(gestures.seen, std::vector<int>{ACTOR_DO_GESTURE_4});
  // The first step 0x21103, then the middle steps 0x21106 to 0x2110C in order, and 0x21102 last.
  EXPECT_EQ(shown, (std::vector<uint32_t>{0x21103, 0x21106, 0x21107, 0x21108, 0x21109, 0x2110A,
                                          0x2110B, 0x2110C, 0x21102}));
  EXPECT_TRUE(glowSounded);
  EXPECT_EQ(Hero().facing, 270);
  EXPECT_FALSE(idleSeen);
  // Each clip's passes and rate: the first step once, the middle steps
  // once at three frames a second, the last step and the glow five times
  // at three and four.
  EXPECT_EQ(Clip(0x21103)->m_nRepeat, 1u);
  for (uint32_t id = 0x21106; id <= 0x2110C; ++id) {
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nFps, 3) << std::hex << id;
  }
  EXPECT_EQ(Clip(kLastStep)->m_nRepeat, 5u);
  EXPECT_EQ(Clip(kLastStep)->m_nFps, 3);
  EXPECT_EQ(Clip(kGlow)->m_nRepeat, 5u);
  EXPECT_EQ(Clip(kGlow)->m_nFps, 4);
  // The scene after the line.
  EXPECT_EQ(Clip(kClosingStep)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kClosingStep)->m_nFps, 10);
  EXPECT_FALSE(Shown(kCharacter));
  EXPECT_FALSE(Shown(kClosingStep));
  EXPECT_FALSE(Shown(kLastStep));
  EXPECT_EQ(Var(kSequenceDone), 1);
  // The news announced, and raised for this room once the reset was
  // carried out.
  EXPECT_EQ(Var(VarNewsPending), 0);
  EXPECT_EQ(Var(kNewsFlag), 1);
  EXPECT_TRUE(Items().empty());
  // The prefix "text- 170" picks out the same six texts that Start journals when the sequence is
  // already done.
  EXPECT_EQ(Journal("text- 170"), (Lines{"text- 17012", "text- 17014", "text- 17016", "text- 17017",
                                         "text- 17018", "text- 17019"}));
  // Another text's hooks do nothing.
  Enter();
  // Both hooks of text 17121, before and after, must leave the idle clip shown and kSequenceDone
  // at 0.
  Hook(true, 17121, 0, 20);
  Hook(false, 17121, 0, 20);
  EXPECT_TRUE(Shown(kIdle));
  EXPECT_EQ(Var(kSequenceDone), 0);
}

// Line 17122 is the character's: the sequence before it plays while the
// character is free, and the scene after it, with the character held by
// the conversation, closes it by force.
TEST_F(Room80001Test, TheSceneAfterLine17122ForcesTheClipsOfTheCharacterWhoSpeaks) {
  // The nineteen children of the character group, so every clip the sequence and the scene after
  // it can show is watched.
  const uint32_t clips[] = {0x21101, 0x21102, 0x21103, 0x21104, 0x21105, 0x21115, 0x21116,
                            0x21106, 0x21107, 0x21108, 0x21109, 0x2110A, 0x2110B, 0x2110C,
                            0x2110D, 0x2110E, 0x2110F, 0x21110, 0x21111};
  Enter();
  // The empty entry is a stretch with none of the nineteen shown, between the closing step and the
  // last step's return.
  EXPECT_EQ(ShownThroughHookedLine(room80001::kSequenceLine, 0, 0x21110, clips),
            (std::vector<std::vector<uint32_t>>{{kIdle},
                                                {kFirstStep},
                                                {0x21106},
                                                {0x21107},
                                                {0x21108},
                                                {0x21109},
                                                {0x2110A},
                                                {0x2110B},
                                                {0x2110C},
                                                {kLastStep},
                                                {0x21110},
                                                {kIdle},
                                                {kClosingStep},
                                                {},
                                                {kLastStep}}));
  EXPECT_FALSE(Shown(kCharacter));
  EXPECT_EQ(Var(kSequenceDone), 1);
}

TEST_F(Room80001Test, TheLastStepGoesOnceTheCharacterIsFree) {
  Enter({{kSequenceDone, 1}});
  // While the character is locked the last step keeps showing; one frame after the unlock it is
  // hidden, but only once kSequenceDone is set.
  Lock(kCharacter, true);
  Sprite(kLastStep)->Show(1, 1);
  Frames(2);
  EXPECT_TRUE(Shown(kLastStep));
  Lock(kCharacter, false);
  Frame();
  EXPECT_FALSE(Shown(kLastStep));
  Enter();
  Sprite(kLastStep)->Show(1, 1);
  Frames(2);
  EXPECT_TRUE(Shown(kLastStep)) << "before the sequence";
}

// The library step the room chooses its walk maps with, in the room that
// has two: a walk map the room lacks leaves the one it walks on.
TEST_F(Room80001Test, ChooseWalkMapTakesOnlyAWalkMapOfTheRoom) {
  Enter();
  // Returns true and switches to the open walk map; the two failed calls that follow must leave it
  // in place.
  EXPECT_TRUE(steps::ChooseWalkMap(Scene(), kOpenWalkMap));
  EXPECT_TRUE(WalksOn(kOpenWalkMap));
  // 0x60099 is not an object of this room, so the call fails.
  EXPECT_FALSE(steps::ChooseWalkMap(Scene(), 0x60099));
  EXPECT_FALSE(steps::ChooseWalkMap(Scene(), kSwitch)) << "not a walk map";
  EXPECT_TRUE(WalksOn(kOpenWalkMap));
}

// The character's idle clip plays from the start; the glow's sound, given
// anew on every frame while the glow shows, plays once each time it starts:
// as long as the same sound played once by hand.
TEST_F(Room80001Test, TheIdlePlaysFromTheStartAndTheGlowsSoundOncePerStart) {
  Enter();
  EXPECT_EQ(Clip(kIdle)->m_nPlayState, PLAY_PLAYING);
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD01E1));
  ASSERT_NE(sound, nullptr);
  // Counts frames until the sound stops; the cap of 2000 ends the loop for a sound that never
  // stops.
  auto framesPlaying = [&] {
    int frames = 0;
    while (sound->GetState() == SOUNDSTATE_PLAYING && frames < 2000) {
      Frame();
      ++frames;
    }
    return frames;
  };
  // The glow shows for a single frame, which must be enough to start its sound, and is then hidden
  // so that no new start comes while the frames are counted.
  Sprite(kGlow)->Show(1, 1);
  Frame();
  Sprite(kGlow)->Show(0, 1);
  ASSERT_EQ(sound->GetState(), SOUNDSTATE_PLAYING);
  const int byTheGlow = framesPlaying();
  // Restarts the same sound by hand with one loop; the state check after one frame confirms that
  // it plays again before its frames are counted.
  sound->SetLoopCount(1);
  sound->SetCommand(0);
  Frame();
  ASSERT_EQ(sound->GetState(), SOUNDSTATE_PLAYING);
  // The two runs may differ by one frame, since their counts begin on different frames.
  EXPECT_NEAR(byTheGlow, framesPlaying(), 1);
}

using Room80001ExitTest = ExitEdgesTest;

// Each exit's rectangle, its right and bottom edges left out, and walk
// point, with the passage open.
TEST_F(Room80001ExitTest, EachExitHasItsRectangleAndWalkPoint) {
  // This fixture does not run Room80001Test's SetUp, so it adds the track pair itself.
  tracks.push_back({0xC000D, 0x200000D});
  const VarValues open = {{kPassageOpen, 1}};
  // Left, top, right, bottom, with right and bottom left out: the right edge spans x 310 to 319,
  // and its walk point (319, 215) lies inside it.
  const ExitEdges exits[] = {
      {"room 0x80002", 35, 175, 87, 240, {77, 238}, 0x80002, open, {160, 150}},
      {"left edge", 0, 80, 22, 137, {14, 129}, kMap, open, {160, 200}},
      {"right edge", 310, 135, 320, 225, {319, 215}, kMap, open, {160, 200}},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kRoom, exit);
}

// The event that leaves the room goes no further than the room.
TEST_F(Room80001Test, TheEventThatLeavesGoesNoFurther) {
  // The east edge needs no variables because it leaves whether or not the passage is open.
  const LeavingEvent events[] = {
      {"the passage", {{kPassageOpen, 1}}, {Input::kDoubleTap, 60, 200}, 0x80002},
      {"the west edge", {{kPassageOpen, 1}}, {Input::kDoubleTap, 10, 100}, kMap},
      {"the east edge, a tap", {}, {Input::kTap, 315, 180}, kMap},
      {"the east edge, a double tap", {}, {Input::kDoubleTap, 315, 180}, kMap},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room80001test
