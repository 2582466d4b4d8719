// Room 0x80003 on the room kit: its start from room 0x80002 and after a
// load, the texts its state switches off (compared with lists written down
// apart from the room's own), the objects Enter builds, the exit, the
// effect on its timer, the hero given back, and the line hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/small_areas/Room80003Page.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room80003test {
namespace {

using room80003::kDouble;
using room80003::kEffect;
using room80003::kFirstIdle;
using room80003::kGiveHeroBack;
using room80003::kGreetingDue;
using room80003::kListen;
using room80003::kLongClip;
using room80003::kLongSequenceDone;
using room80003::kMain;
using room80003::kPicture;
using room80003::kPictureGone;
using room80003::kReplaced;
using room80003::kReversedClip;
using room80003::kSecond;
using room80003::kSecondIdleClip;
using room80003::kShadow;
using room80003::kStandIn;
using room80003::kTakeable;
using room80003::kTurnedToSecondIdle;
// The room under test; every scenario, ChangeRoom, LoadSavedGame and the exit checks take it, and
// an exit case that must not fire expects the room to stay this one.
constexpr uint32_t kRoom = 0x80003;

using Lines = std::vector<std::string>;

// Each test enters through SmallAreaTest's machinery; the quiet list names the three lines every
// entry produces here: the room change, the room's own looping track 0xc000e and the ambient sound
// 0xd0221.
class Room80003Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    // No track is pushed onto tracks here, as the room 0x80002 fixture does: this room defines
    // 0xC000E itself, which EnterBuildsTheObjectsOfItsTables checks through FindTrack and its
    // entry 0x200000E.
    quiet = {"room 0x80003", "track 0xc000e fade 1 loop 915-138041", "sound 0xd0221"};
  }
  // From room 0x80002, with the variables set.
  void Enter(const VarValues& vars = {}) { EnterFrom(kRoom, kCameFrom80002, vars); }
};

TEST_F(Room80003Test, StartPlacesTheHeroAndGreetsHimOnlyWhenHeComesIn) {
  const Scenario scenarios[] = {
      {.name = "from 0x80002",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom80002, 0}, {kCameFrom80003, 1}},
       .expectHeroPos = Point(64, 194),
       .expectFacing = 270,
       .expectHeroVisible = true,
       .expectLines = Lines{}},
      {.name = "greeted",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}, {kGreetingDue, 1}},
       .inputs = {Wait(5)},
       .expectLines = Lines{"line 19206:0"}},
      {.name = "not greeted on the second idle clip",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}, {kGreetingDue, 1}, {kTurnedToSecondIdle, 1}},
       .inputs = {Wait(5)},
       .expectLines = Lines{}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // One track line is expected after the loop: the room starts its track on entry, unlike room
  // 0x80002, which leaves the music alone when the hero comes from 0x80001.
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000e fade 1 loop 915-138041"})
      << "its own track at every entry";

  // The greeting from this entry must be spoken out and the journal cleared, so that any line left
  // in the journal can only come from the load and its five frames.
  Enter({{kGreetingDue, 1}});
  ASSERT_TRUE(RunUntilTalkDone());
  journal.clear();
  // The load places the hero by the saved position and facing, and its start must not greet him.
  LoadSavedGame(kRoom, {150, 214}, 90);
  Frames(5);
  EXPECT_EQ(Hero().pos, Point(150, 214)) << "a load places by the saved game";
  EXPECT_TRUE(Journal("line").empty()) << "no greeting after a load";
}

// Each case starts a fresh game, sets its variables and changes room directly, so what is switched
// off comes from the start alone.
TEST_F(Room80003Test, StartSwitchesOffTheTextsOfTheRoomsState) {
  // Written out here, not taken from the room's lists: a slip in either shows.
  const Texts secondIdle = {19009, 19010, 19013, 19042, 19047, 19048, 19049, 19051,
                            19053, 19057, 19058, 19059, 19074, 19084, 19209, 19213,
                            19228, 19236, 19252, 19401, 19402, 19403};
  // off is the exact set of texts the start must switch off; an empty set, as on a first visit,
  // means the start switches nothing off.
  const struct {
    const char* name;
    VarValues vars;
    Texts off;
  } cases[] = {
      {"nothing yet", {}, {}},
      {"0x130008", {{0x130008, 1}}, {19400, 19401, 19402}},
      {"0x130007", {{0x130007, 1}}, {19209, 19403}},
      {"0x130006", {{0x130006, 1}}, {19213, 19236}},
      {"second idle clip", {{kTurnedToSecondIdle, 1}}, secondIdle},
      {"after the second character's scene", {{StoryFlag18, 1}}, {19261, 19262, 19273}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    // Switched gives the texts switched off; the journal count beside it catches a text switched
    // off more than once, which that comparison alone would not show.
    EXPECT_EQ(Switched("text-"), c.off);
    EXPECT_EQ(Journal("text-").size(), c.off.size()) << "each once";
  }
}

// Three states are rebuilt in turn: a first visit; the second idle clip with the picture gone and
// the long sequence done; and the state after the second character's scene (StoryFlag18).
TEST_F(Room80003Test, StartRebuildsTheCharacterAndThePictures) {
  Enter();
  EXPECT_TRUE(Shown(kFirstIdle));
  EXPECT_FALSE(Shown(kSecondIdleClip));
  EXPECT_TRUE(Shown(kTakeable));
  EXPECT_TRUE(Scene().IsInteractive(kTakeable));
  EXPECT_EQ(Object(kReversedClip).frame, 6) << "its last frame before the long sequence";

  Enter({{kTurnedToSecondIdle, 1}, {kPictureGone, 1}, {kLongSequenceDone, 1}});
  EXPECT_FALSE(Shown(kFirstIdle));
  EXPECT_TRUE(Shown(kSecondIdleClip));
  // The second idle clip is started at rate 1, the same rate the first idle clip is given.
  EXPECT_EQ(Clip(kSecondIdleClip)->m_nFps, 1);
  EXPECT_EQ(Clip(kSecondIdleClip)->m_nPlayState, PLAY_PLAYING);
  EXPECT_FALSE(Shown(kTakeable));
  // After the long sequence the reversed clip rests on frame 1, where its backward play ends,
  // instead of the 6 of a first visit.
  EXPECT_EQ(Object(kReversedClip).frame, 1);
  // A direct start on the second idle clip: the clip's own sound 0xd0225, which the loop table
  // gives no end, plays on the first frame.
  StartGame();
  SetVar(kTurnedToSecondIdle, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_EQ(Journal("sound 0xd0225"), Lines{"sound 0xd0225"});

  // After the second character's scene the takeable picture is drawn again but no longer takes
  // taps.
  Enter({{StoryFlag18, 1}});
  EXPECT_TRUE(Shown(kTakeable));
  EXPECT_FALSE(Scene().IsInteractive(kTakeable)) << "visible but no longer tappable";
  EXPECT_TRUE(Scene().IsInteractive(kMain)) << "the picture alone";
}

TEST_F(Room80003Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  // Each clip 0x21301 to 0x2131D comes from the entry 0x60000 above its id, 0x21301 from 0x81301;
  // the four objects 0x10721 to 0x10724 come from 0x30000 above, 0x10721 from 0x40721.
  for (uint32_t id = 0x21301; id <= 0x2131D; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x10721; id <= 0x10724; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  // kMain and kListen share (198, 54), and kSecond and kDouble share (172, 67), so either of a
  // pair can be shown in the other's place.
  const tables::At at[] = {
      {kMain, {198, 54}},      {kListen, {198, 54}},        {kSecond, {172, 67}},
      {kDouble, {172, 67}},    {kLongClip, {32, 74}},       {kStandIn, {107, 46}},
      {kEffect, {26, 115}},    {0x2130F, {1, 158}},         {0x21310, {259, 132}},
      {0x21311, {0, 0}},       {kReversedClip, {236, 167}}, {kPicture, {30, 137}},
      {kTakeable, {195, 207}}, {kReplaced, {125, 51}},      {kShadow, {162, 197}}};
  tables::ExpectPositions(scene, at);
  // Layers at 0x8000 and above stand beside small ones such as 10 and 100; at the long clip's
  // frame 18 the reversed clip drops from 0x8106 to 20.
  const tables::Layer layers[] = {
      {kMain, 100},   {kListen, 100},          {kSecond, 50},      {kLongClip, 0x80FC},
      {kStandIn, 10}, {kEffect, 0x8110},       {0x2130F, 0x8106},  {0x21310, 0x8110},
      {0x21311, 0},   {kReversedClip, 0x8106}, {kPicture, 0x8110}, {kTakeable, 0x8106},
      {kShadow, 40},  {0xE1202, 10},           {0xE1203, 30},      {0xE1201, 0}};
  tables::ExpectLayers(scene, layers);
  // Several objects share a walk point: 0x2130F, kPicture and the hotspots 0xE1206 to 0xE1209 and
  // 0xE120D all send the hero near (95, 217) or (95, 220) facing 45 or 135.
  const tables::WalkPoint walkPoints[] = {
      {kMain, {182, 215}, 270},         {kStandIn, {140, 195}, 180}, {0x2130F, {95, 217}, 45},
      {kReversedClip, {167, 207}, 315}, {kPicture, {95, 217}, 45},   {kTakeable, {200, 217}, 315},
      {0xE1201, {82, 190}, 180},        {0xE1202, {139, 194}, 180},  {0xE1203, {140, 195}, 180},
      {0xE1204, {140, 195}, 135},       {0xE1205, {182, 205}, 225},  {0xE1206, {95, 220}, 135},
      {0xE1207, {95, 220}, 135},        {0xE1208, {95, 220}, 135},   {0xE1209, {95, 220}, 135},
      {0xE120A, {182, 215}, 270},       {0xE120B, {182, 215}, 225},  {0xE120C, {82, 190}, 180},
      {0xE120D, {95, 220}, 135}};
  tables::ExpectWalkPoints(scene, walkPoints);
  // A fifth value is a hotspot's layer, matching the layer table: 10 for 0xE1202 and 30 for
  // 0xE1203; the others have none.
  const tables::Hotspot hotspots[] = {
      {0xE1201, {39, 126}, 61, 18},     {0xE1202, {125, 45}, 67, 130, 10},
      {0xE1203, {138, 97}, 17, 14, 30}, {0xE1204, {119, 127}, 7, 41},
      {0xE1205, {187, 142}, 33, 49},    {0xE1206, {19, 85}, 9, 7},
      {0xE1207, {0, 35}, 16, 13},       {0xE1208, {20, 36}, 14, 12},
      {0xE1209, {0, 0}, 77, 30},        {0xE120A, {232, 110}, 78, 77},
      {0xE120B, {240, 25}, 80, 102},    {0xE120C, {50, 45}, 40, 23},
      {0xE120D, {2, 57}, 32, 13}};
  tables::ExpectHotspots(scene, hotspots);
  // Each pair gives a clip and the clip ExpectMouthClips expects with it; kListen, kMain's listen
  // clip, is one of them, and 0x2131B, which GroupListen gives for kSecond, is another.
  const tables::Mouth mouths[] = {
      {0x2130B, kListen}, {0x21317, 0x21319}, {0x21318, 0x2131A}, {0x21316, 0x2131B}};
  tables::ExpectMouthClips(scene, mouths);
  // Only the listed ids are checked, so hotspots left out of both lists stay unchecked here;
  // EachCharacterHoldsItsClipsAndEveryHotspotCanBeTapped expects all thirteen tappable.
  const uint32_t tappable[] = {kMain,     kLongClip, 0x2130F, kReversedClip, kPicture,
                               kTakeable, 0xE1201,   0xE1207, 0xE120D};
  const uint32_t notTappable[] = {kSecond, kReplaced, kShadow, kEffect, kStandIn};
  tables::ExpectTappable(scene, tappable, notTappable);
  EXPECT_EQ(GroupListen(kMain), kListen);
  EXPECT_EQ(GroupListen(kSecond), 0x2131Bu);
  // Of the 29 clips 0x21301 to 0x2131D a first visit shows exactly four: the first idle clip, the
  // effect, 0x2130F and the reversed clip.
  for (uint32_t id = 0x21301; id <= 0x2131D; ++id) {
    const bool shown = id == kFirstIdle || id == kEffect || id == 0x2130F || id == kReversedClip;
    EXPECT_EQ(Shown(id), shown) << std::hex << id;
  }
  // ANIM_LIST makes the clip follow m_vFrameList rather than its own frame order, so the ten
  // entries hold frame 1 or 2 for two or three steps at a time.
  EXPECT_EQ(Clip(kFirstIdle)->m_vFrameList, (std::vector<int>{1, 1, 1, 2, 2, 1, 1, 2, 2, 2}));
  EXPECT_EQ(Clip(kFirstIdle)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(kFirstIdle)->m_nFps, 1);
  for (uint32_t id : {0x2130Fu, kEffect, kFirstIdle}) {
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
  }
  // The effect shows half through, once each time.
  EXPECT_EQ(Sprite(kEffect)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(kEffect)->m_nOpacity, 50);
  // One pass per showing: TheEffectPlaysRestsAndPlaysAgain shows it hiding after that pass and its
  // 800 ms timer bringing it back.
  EXPECT_EQ(Clip(kEffect)->m_nRepeat, 1u);
  EXPECT_EQ(Sprite(kShadow)->m_nOpacity, 75);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag80, 1);
  // The second character is scaled like the hero.
  EXPECT_EQ(Sprite(kSecond)->m_ptFootOffset, Point(21, 138));
  EXPECT_EQ(Sprite(kSecond)->m_pWalkMap, scene.GetWalkMap());
  EXPECT_EQ(Sprite(kMain)->m_nLinkFlags, 5u);
  EXPECT_EQ(Sprite(kMain)->m_ptTalkPoint, Point(276, 67));
  // The two characters and the shadow share plane 0x02000000, apart from the default 0x01000000
  // that room 0x80002's door keeps.
  for (auto [id, planes] : {std::pair{kMain, 0x02000000u}, std::pair{kSecond, 0x02000000u},
                            std::pair{kShadow, 0x02000000u}}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  for (uint32_t id : {0x2130Fu, kTakeable, kReplaced}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
  }
  EXPECT_EQ(Band(1), (std::pair{186, 239}));
  EXPECT_EQ(Band(2), (std::pair{0, 239}));
  ExpectSharedCharacters();
  // The sounds, the walk map, the items and the track from their entries;
  // the variables declared.
  std::vector<tables::Made> sounds;
  // Each sound comes from the entry 0x730000 above its id: 0xD0221 from 0x800221, 0xD0225 from
  // 0x800225.
  for (uint32_t id = 0xD0221; id <= 0xD0225; ++id) sounds.push_back({id, id + 0x730000});
  tables::ExpectSoundsFrom(scene, sounds);
  // The ambient sound, the second idle clip's and the track without end;
  // the others once.
  const tables::Loops loops[] = {{0xD0221, 0}, {0xD0222, 1}, {0xD0223, 1},
                                 {0xD0224, 1}, {0xD0225, 0}, {0xC000E, 0}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60013, 0x8000013});
  const tables::Made items[] = {{0xA0202, 0x40221}, {0xA0203, 0x40222}, {0xA0201, 0x40223}};
  tables::ExpectItemIcons(m_state, items);
  ASSERT_NE(scene.FindTrack(0xC000E), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000E)->entryId, 0x200000Eu);
  // The range 0x130001 to 0x13000A covers the three variables 0x130006 to 0x130008 whose start
  // switches off texts.
  tables::ExpectDeclared(m_state, 0x130001, 0x13000A);
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// The hero's gesture before 19217 lets go an item the player held picked up.
TEST_F(Room80003Test, TheGestureAtTheMainCharacterLetsGoAPickedUpItem) {
  Enter();
  // With an item held, the before-hook of 19217 and its few frames must leave nothing carried.
  HoldAPickedUpItem();
  Hook(true, 19217, 0, 5);
  EXPECT_EQ(Scene().GetCarriedItem(), nullptr);
}

TEST_F(Room80003Test, TheExitLeadsBackTo80002) {
  const Scenario scenarios[] = {
      {.name = "a tap walks, then leaves",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}},
       .inputs = {{Input::kTap, 20, 120}, Wait(300)},
       .expectRoom = 0x80002},
      {.name = "a double tap leaves at once",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}},
       .inputs = {{Input::kDoubleTap, 20, 120}, Wait(1)},
       .expectRoom = 0x80002},
      {.name = "a tap elsewhere drops it",
       .room = kRoom,
       .vars = {{kCameFrom80002, 1}},
       .hero = HeroPlace{{200, 214}, 0},
       .inputs = {{Input::kTap, 20, 120}, Wait(1), {Input::kTap, 220, 230}, Wait(300)},
       .expectRoom = kRoom},
      {.name = "the hero inside walks all the same",
       .room = kRoom,
       .hero = HeroPlace{{20, 140}, 0},
       .inputs = {{Input::kTap, 20, 120}, Wait(1)},
       .expectRoom = kRoom},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // The walk ends on the exit's point (27, 198), on the walk map's even
  // grid, where the hero leaves.
  RunScenario({.name = "walk", .room = kRoom, .vars = {{kCameFrom80002, 1}}});
  Tap(20, 120);
  // The exit's point (27, 198) lies on an odd column, so the walk ends one column left, at (26,
  // 198), on the frame the room changes.
  EXPECT_EQ(HeroPosAsTheRoomChanges(), Point(26, 198));
  // This room's item 0xA0202 and an item of another room are checked over the exit at (20, 120),
  // with cursor shape 9 marking the exit, the shape room 0x80002's left edge shows too.
  CheckItemsOverExit({.room = kRoom,
                      .at = {20, 120},
                      .tapTarget = 0x80002,
                      .item = 0xA0202,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 9});
}

TEST_F(Room80003Test, TheEffectPlaysRestsAndPlaysAgain) {
  Enter();
  for (int round = 0; round < 2; ++round) {
    // Each round waits for the effect's single pass to end, which hides it and leaves it on frame
    // 1.
    ASSERT_TRUE(RunUntil([&] { return !Shown(kEffect); }, 200)) << round;
    EXPECT_EQ(Object(kEffect).frame, 1);
    EXPECT_EQ(TimerLeft(0xF0001), 800 - 40) << "its rest, started a frame before";
    // 800 ms are about twenty frames of the kit's clock.
    Frames(15);
    EXPECT_FALSE(Shown(kEffect)) << round;
    ASSERT_TRUE(RunUntil([&] { return Shown(kEffect); }, 20)) << round;
  }
}

TEST_F(Room80003Test, TheSecondIdleClipTakesOverOnceTheCharacterIsFree) {
  Enter();
  // Locked, the character keeps its first idle clip though the flag is set; the swap waits for the
  // lock to go, then happens on the very next frame.
  Lock(kMain, true);
  SetVar(kTurnedToSecondIdle, 1);
  Frames(3);
  EXPECT_TRUE(Shown(kFirstIdle));
  Lock(kMain, false);
  Frame();
  EXPECT_FALSE(Shown(kFirstIdle));
  EXPECT_TRUE(Shown(kSecondIdleClip));
  EXPECT_EQ(Clip(kSecondIdleClip)->m_nFps, 1);
  EXPECT_EQ(Clip(kSecondIdleClip)->m_nPlayState, PLAY_PLAYING);
  // The swap switches off thirteen of the 22 texts a start on the second idle clip does; the other
  // nine, such as 19042 and 19401 to 19403, are the ones hooks 19251 and 19256 switch off
  // themselves (secondIdleOff).
  EXPECT_EQ(Switched("text-"), (Texts{19009, 19010, 19013, 19047, 19048, 19049, 19051, 19053, 19057,
                                      19058, 19059, 19074, 19084}));
  Frames(3);
  // Three more frames add no text lines, so the swap switches texts off once rather than on every
  // frame the flag stays set.
  EXPECT_EQ(Journal("text-").size(), 13u) << "once";
}

TEST_F(Room80003Test, TheHeroComesBackOnceTheSecondCharacterIsFree) {
  for (bool shadows : {false, true}) {
    // Run with and without shadows: the shadow comes with the double only when the setting is on,
    // and goes with it either way.
    this->shadows = shadows;
    Enter();
    // Said with its hooks, 19263 hides the hero and puts his double in his place.
    SayHooked(19263, 0);
    Frames(200);
    EXPECT_FALSE(Hero().visible);
    EXPECT_TRUE(Shown(kDouble));
    EXPECT_EQ(Shown(kShadow), shadows);
    // While the second character is locked in its talk, the hand-back flag waits and the hero
    // stays hidden.
    Lock(kSecond, true);
    SetVar(kGiveHeroBack, 1);
    Frames(3);
    EXPECT_FALSE(Hero().visible) << "while the second character talks";
    Lock(kSecond, false);
    ASSERT_TRUE(RunUntil([&] { return Hero().visible; }, 200));
    // The hand-back clears its own flag, plays the double backward (direction 1), switches 19272
    // on and has the hero say it.
    EXPECT_EQ(Var(kGiveHeroBack), 0);
    EXPECT_FALSE(Shown(kDouble));
    EXPECT_FALSE(Shown(kShadow));
    EXPECT_EQ(Clip(kDouble)->m_nDirection, 1);
    EXPECT_EQ(Journal("text+ 19272"), Lines{"text+ 19272"});
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line 19272"), Lines{"line 19272:0"});
  }
}

// A field left at its default states the quiet outcome: no gestures, facing 90, only the 0xA0165
// the loop adds, nothing switched on or off, no sound but the ambient one and no line but the
// case's own.
struct HookCase {
  const char* name;
  // For a case posted alone, picks the hook before the line or the one after it.
  bool before;
  uint32_t text;
  // Said by the hero through the talk controller, both of its hooks around
  // it, rather than one hook posted alone.
  bool said = false;
  // Set by Enter before the hook runs, as the earlier state a case needs.
  VarValues vars = {};
  // Only these variables are checked; any others may change.
  VarValues expectVars = {};
  // Each listed object's shown state after the 700 frames.
  std::vector<std::pair<uint32_t, bool>> visible = {};
  // Items after the 0xA0165 the loop gives each case; for 19207, which takes that item, this is
  // the whole inventory.
  std::vector<uint32_t> expectItems = {};
  // Unset means the hero keeps the facing of 90 the loop wants.
  std::optional<int> facing = {};
  // Where the hero's walk ends (on the walk map's even rows and columns).
  std::optional<Point> pos = {};
  // Objects no longer tappable.
  std::vector<uint32_t> untappable = {};
  // Exact sets of texts switched off and on by the hook; an empty set means none at all.
  Texts off = {};
  Texts on = {};
  // Sound lines other than the ambient 0xd0221, which the loop strips before comparing.
  Lines sounds = {};
  // Lines spoken besides the case's own text, which the loop puts in front for a said case.
  Lines lines = {};
  // The passes and rate each clip was given (rate 0: not checked).
  std::vector<std::tuple<uint32_t, uint32_t, int>> playback = {};
  // The hero's gestures in order, and the point the last one faces.
  std::vector<int> gestures = {};
  // Compared with the hero's m_ptTarget after the frames run.
  std::optional<Point> toward = {};
};

// Every text of the hook tables, each hook that moves the hero or shows a
// character's clips said by the hero as the data has him say it; the text
// after each range, alone, does nothing.
TEST_F(Room80003Test, TheLineHooksCarryTheStory) {
  const int g4 = ACTOR_DO_GESTURE_4;
  // Before line 19219 or 19242 an item is handed over, after it the
  // stand-in is put in place.
  const auto handOver = [&](const char* name, uint32_t text) {
    return HookCase{.name = name,
                    .before = true,
                    .text = text,
                    .said = true,
                    .visible = {{kFirstIdle, true},
                                {0x21303, false},
                                {0x21304, false},
                                {kListen, false},
                                {kStandIn, true},
                                {kReplaced, false}},
                    .expectItems = {0xA0202},
                    .facing = 180,
                    .pos = Point(138, 194),
                    .sounds = {"sound 0xd0224"},
                    .playback = {{0x21303, 1, 0}, {0x21304, 1, 0}, {kStandIn, 1, 0}},
                    .gestures = {g4, g4},
                    .toward = Point(140, 0)};
  };
  // Before line 19221 or 19244 the main character listens; after it the
  // long clip reaches over and the stand-in goes back.
  const auto longSequence = [&](const char* name, uint32_t text) {
    // Rates are checked only where given: 10 for the long clip and the reversed clip; the three
    // entries with rate 0 have only their single pass checked.
    return HookCase{.name = name,
                    .before = true,
                    .text = text,
                    .said = true,
                    .expectVars = {{kLongSequenceDone, 1}},
                    .visible = {{kListen, true},
                                {kFirstIdle, false},
                                {kLongClip, false},
                                {kStandIn, false},
                                {kReplaced, true},
                                {kPicture, true},
                                {0x2131D, false}},
                    .facing = 270,
                    .pos = Point(182, 214),
                    .playback = {{kLongClip, 1, 10},
                                 {kReversedClip, 1, 10},
                                 {kStandIn, 1, 0},
                                 {0x2131C, 1, 0},
                                 {0x2131D, 1, 0}},
                    .gestures = {g4, g4}};
  };
  // The chain 19231, 19251 and 19256 each run: 0x2130C and 0x21307 once and 0x2130A five times,
  // all at rate 5.
  const std::vector<std::tuple<uint32_t, uint32_t, int>> shortChain = {
      {0x2130C, 1, 5}, {0x2130A, 5, 5}, {0x21307, 1, 5}};
  // The nine texts the hook switches off itself; with the thirteen the idle swap switches off they
  // make the 22 a start on the second idle clip switches off.
  const Texts secondIdleOff = {19042, 19209, 19213, 19228, 19236, 19252, 19401, 19402, 19403};
  // Texts beside a hooked one, such as 19216 and 19218 around 19217, are posted alone and must
  // leave every field at its default.
  const HookCase cases[] = {
      {.name = "19217 gestures at the main character",
       .before = true,
       .text = 19217,
       .said = true,
       .facing = 270,
       .gestures = {g4}},
      {.name = "19216, before 19217", .before = true, .text = 19216},
      {.name = "19218, after it", .before = true, .text = 19218},
      {.name = "19229 too",
       .before = true,
       .text = 19229,
       .said = true,
       .facing = 270,
       .gestures = {g4}},
      {.name = "19240 too",
       .before = true,
       .text = 19240,
       .said = true,
       .facing = 270,
       .gestures = {g4}},
      {.name = "19253 too",
       .before = true,
       .text = 19253,
       .said = true,
       .facing = 270,
       .gestures = {g4}},
      handOver("19219 hands over an item and puts the stand-in in place", 19219),
      handOver("19242 too", 19242),
      {.name = "19220 before", .before = true, .text = 19220},
      {.name = "19220 after", .before = false, .text = 19220},
      longSequence("19221 the long sequence", 19221),
      longSequence("19244 too", 19244),
      {.name = "19222 before",
       .before = true,
       .text = 19222,
       .visible = {{kListen, false}, {kFirstIdle, true}}},
      {.name = "19222 after", .before = false, .text = 19222},
      {.name = "19227 with the long ending",
       .before = true,
       .text = 19227,
       .said = true,
       .visible = {{kListen, true}, {0x21310, false}, {0x21309, false}, {0x21307, false}},
       .sounds = {"sound 0xd0223"},
       .playback =
           {{0x2130C, 1, 5}, {0x21310, 0, 5}, {0x2130A, 5, 5}, {0x21309, 1, 10}, {0x21307, 1, 5}}},
      {.name = "19228", .before = true, .text = 19228},
      {.name = "19231 with the short ending",
       .before = true,
       .text = 19231,
       .said = true,
       .expectVars = {{kTurnedToSecondIdle, 0}},
       .visible = {{kListen, true}, {0x21310, false}, {0x2130A, false}},
       .playback = shortChain},
      {.name = "19232",
       .before = true,
       .text = 19232,
       .visible = {{kListen, false}, {kFirstIdle, true}}},
      {.name = "19251 runs the short chain, then changes the idle clip",
       .before = true,
       .text = 19251,
       .said = true,
       .expectVars = {{kTurnedToSecondIdle, 1}},
       .visible = {{kSecondIdleClip, true}, {kListen, false}, {kFirstIdle, false}},
       .off = secondIdleOff,
       .playback = shortChain},
      {.name = "19252",
       .before = true,
       .text = 19252,
       .expectVars = {{kTurnedToSecondIdle, 0}},
       .visible = {{kListen, false}, {kFirstIdle, true}}},
      {.name = "19256 too",
       .before = true,
       .text = 19256,
       .said = true,
       .expectVars = {{kTurnedToSecondIdle, 1}},
       .visible = {{kSecondIdleClip, true}, {kListen, false}, {kFirstIdle, false}},
       .off = secondIdleOff,
       .playback = shortChain},
      {.name = "19262 takes the picture away",
       .before = true,
       .text = 19262,
       .said = true,
       .visible = {{kTakeable, false}},
       .facing = 180,
       .gestures = {g4}},
      {.name = "19263 before", .before = true, .text = 19263, .visible = {{kTakeable, true}}},
      {.name = "19057 the first time",
       .before = false,
       .text = 19057,
       .expectVars = {{StoryFlag01, 1}},
       .on = {19125}},
      {.name = "19058 the first time",
       .before = false,
       .text = 19058,
       .expectVars = {{StoryFlag01, 1}},
       .on = {19125}},
      {.name = "19057 later", .before = false, .text = 19057, .vars = {{StoryFlag01, 1}}},
      {.name = "19106, first of its four",
       .before = false,
       .text = 19106,
       .lines = {"line 19110:0"}},
      {.name = "19107", .before = false, .text = 19107, .lines = {"line 19110:0"}},
      {.name = "19109, last of its four",
       .before = false,
       .text = 19109,
       .lines = {"line 19110:0"}},
      {.name = "19105, before them", .before = false, .text = 19105},
      {.name = "19110, after them", .before = false, .text = 19110},
      {.name = "19267, first of the later four",
       .before = false,
       .text = 19267,
       .lines = {"line 19271:0"}},
      {.name = "19270", .before = false, .text = 19270, .lines = {"line 19271:0"}},
      {.name = "19271, after them", .before = false, .text = 19271},
      {.name = "19207 takes an item",
       .before = false,
       .text = 19207,
       .said = true,
       .expectItems = {},
       .facing = 270,
       .gestures = {g4}},
      {.name = "19208", .before = false, .text = 19208},
      {.name = "19263 the second character's scene",
       .before = false,
       .text = 19263,
       .said = true,
       .expectVars = {{0x90019, 1}, {kCarerAway, 1}, {StoryFlag18, 1}},
       .visible = {{kDouble, true}, {kShadow, false}},
       .facing = 225,
       .pos = Point(192, 204),
       .off = {6767, 6766, 19261, 19262, 19273},
       .on = {6387, 6019},
       .playback = {{kDouble, 1, 0}}},
      {.name = "19264", .before = false, .text = 19264},
      {.name = "19272 puts the picture back",
       .before = false,
       .text = 19272,
       .said = true,
       .vars = {{kPictureGone, 1}},
       .visible = {{kTakeable, true}},
       .facing = 315,
       .pos = Point(200, 216),
       .untappable = {kTakeable},
       .gestures = {g4}},
      {.name = "19273", .before = false, .text = 19273, .vars = {{kPictureGone, 1}}},
      {.name = "19119 alone", .before = false, .text = 19119, .expectVars = {{StoryFlag29, 1}}},
      {.name = "19119 after room 0x20008's flag",
       .before = false,
       .text = 19119,
       .vars = {{StoryFlag28, 1}},
       .expectVars = {{StoryFlag29, 1}},
       .on = {13265}},
      {.name = "19119 before its line is done", .before = true, .text = 19119},
      {.name = "19120", .before = false, .text = 19120, .vars = {{StoryFlag28, 1}}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    // Every case starts holding 0xA0165, so an expected inventory begins with it, except after
    // 19207, which takes it.
    m_state.DefineItem(0xA0165, 0x40221);
    Scene().AddItem(0xA0165);
    // 90 is the facing a case without .facing expects the hero to keep.
    Scene().GetHero()->m_nWantedFacing = 90;
    // A text said is one the dialogue offers.
    if (c.said) Scene().SetTextEnabled(c.text, true);
    journal.clear();
    // Gestures are sampled every frame and collected in order in seen, for comparison with the
    // case's list.
    HeroGestures gestures;
    everyFrame = [&] { gestures.Look(*Scene().GetHero()); };
    if (c.said) {
      SayHooked(c.text, 0, 0, 3000);
    } else {
      Hook(c.before, c.text, 0, 0);
    }
    // 700 frames are 28 s at 40 ms a frame, room for the longest chain before any state is
    // checked.
    Frames(700);
    everyFrame = nullptr;
    EXPECT_EQ(gestures.seen, c.gestures);
    if (c.toward) {
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, *c.toward);
    }
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    for (const auto& [id, visible] : c.visible) EXPECT_EQ(Shown(id), visible) << std::hex << id;
    std::vector<uint32_t> items = c.expectItems;
    // 19207 takes the item every other case keeps.
    if (c.text != 19207) items.insert(items.begin(), 0xA0165);
    EXPECT_EQ(Items(), items);
    // A case without .facing expects the 90 set above.
    EXPECT_EQ(Hero().facing, c.facing.value_or(90));
    if (c.pos) {
      EXPECT_EQ(Hero().pos, *c.pos);
    }
    for (uint32_t id : c.untappable) EXPECT_FALSE(Scene().IsInteractive(id)) << std::hex << id;
    // Only 19263 may leave the hero hidden, since his double stands in until the hand-back.
    EXPECT_TRUE(Hero().visible || c.text == 19263);
    EXPECT_TRUE(Scene().IsInteractive(kMain)) << "no hook takes it";
    EXPECT_EQ(Switched("text-"), c.off);
    EXPECT_EQ(Switched("text+"), c.on);
    Lines sounds = Journal("sound");
    // The ambient sound loops without end, so it would show in every case; it is removed first.
    sounds.erase(std::remove(sounds.begin(), sounds.end(), "sound 0xd0221"), sounds.end());
    EXPECT_EQ(sounds, c.sounds);
    // passes is compared with m_nRepeat; a rate of 0 skips the m_nFps check.
    for (const auto& [id, passes, fps] : c.playback) {
      EXPECT_EQ(Clip(id)->m_nRepeat, passes) << std::hex << id;
      if (fps != 0) {
        EXPECT_EQ(Clip(id)->m_nFps, fps) << std::hex << id;
      }
    }
    // The talk must end before the line journal is complete.
    ASSERT_TRUE(RunUntilTalkDone());
    Lines lines = c.lines;
    // A said case's own line leads the list, written as the text with :0.
    if (c.said) lines.insert(lines.begin(), "line " + std::to_string(c.text) + ":0");
    EXPECT_EQ(Journal("line"), lines);
  }
  // The stand-in is put in place forward; the chain plays 0x21310
  // backward.
  Enter();
  Hook(false, 19242, 0, 600);
  EXPECT_EQ(Clip(kStandIn)->m_nDirection, 0);
  Enter();
  Hook(true, 19231, 0, 600);
  EXPECT_EQ(Clip(0x21310)->m_nDirection, 1);
}

// The main character's lines come in a conversation that holds it, so the
// hooks around them show and hide its clips by force, each in its turn;
// the talk's end gives the group back as the line found it.
TEST_F(Room80003Test, TheMainCharactersLinesForceItsClipsAsItSpeaks) {
  using room80003::kTalking;
  // The clips whose shown sets are read while a line runs: kMain's group from the groups test,
  // plus 0x21310.
  const uint32_t clips[] = {0x21302, 0x21303, 0x21304, 0x21305, 0x21306,   0x21307, 0x21308,
                            0x21309, 0x2130A, 0x2130B, 0x21317, 0x21318,   0x2130C, 0x2130D,
                            0x21319, 0x2131A, 0x2131C, 0x2131D, kLongClip, 0x21310};
  using Seen = std::vector<std::vector<uint32_t>>;
  // Local names for two chain clips; kPut, 0x21310, is shown first beside kCarry and then beside
  // 0x2130A.
  constexpr uint32_t kCarry = 0x2130C;
  constexpr uint32_t kPut = 0x21310;
  // The two lines that play the long clip show the same clips.
  const Seen longAnswer = {{kFirstIdle}, {kTalking}, {kListen}, {kLongClip},
                           {kListen},    {0x2131C},  {0x2131D}, {kListen}};
  // Held on its listen clip, as its earlier lines leave it, or on its idle
  // clip, as the start of a conversation finds it.
  const struct {
    uint32_t text;
    bool onIdle;
    Seen seen;
  } cases[] = {
      {19219,
       false,
       {{kListen},
        {0x21303},
        {0x21304},
        {kFirstIdle, kTalking},
        {kListen, kFirstIdle},
        {kFirstIdle}}},
      {19227,
       false,
       {{kListen},
        {kCarry},
        {kCarry, kPut},
        {0x2130A, kPut},
        {0x21309},
        {0x21307},
        {kTalking},
        {kListen}}},
      {19231,
       false,
       {{kListen}, {kCarry}, {kCarry, kPut}, {0x2130A, kPut}, {0x21307}, {kTalking}, {kListen}}},
      {19251,
       false,
       {{kListen},
        {kCarry},
        {kCarry, kPut},
        {0x2130A, kPut},
        {0x21307},
        {kSecondIdleClip, kTalking},
        {kListen, kSecondIdleClip},
        {kSecondIdleClip}}},
      {19244, true, longAnswer},
      {19221, true, longAnswer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Enter();
    // A case not on idle gets its listen clip shown by hand, the first idle clip hidden, as
    // earlier lines leave the character.
    if (!c.onIdle) {
      Sprite(kFirstIdle)->Show(0, 1);
      Sprite(kListen)->Show(1, 1);
    }
    // Locked as a conversation holds it, so only the hooks' forced showing can change its clips.
    Lock(kMain, true);
    EXPECT_EQ(ShownThroughHookedLine(c.text, 0, kTalking, clips), c.seen);
  }
  // The long answer's hook ends by putting the listen clip back in place of
  // the last clip, by force: so the character stands at the talk's last
  // frame, before the talk gives it back.
  for (uint32_t text : {19244u, 19221u}) {
    SCOPED_TRACE(text);
    Enter();
    Lock(kMain, true);
    std::vector<uint32_t> atEnd;
    // Each frame the talker is busy overwrites atEnd, so after the talk it holds the clips shown
    // on the last busy frame.
    everyFrame = [&] {
      if (!Scene().GetMainTalker()->IsBusy()) return;
      atEnd.clear();
      for (uint32_t id : clips) {
        if (Shown(id)) atEnd.push_back(id);
      }
    };
    // SayHooked runs the talk's frames itself here, so the hook has finished before everyFrame is
    // dropped.
    SayHooked(text, 0, kTalking);
    everyFrame = nullptr;
    EXPECT_EQ(atEnd, std::vector<uint32_t>{kListen});
  }
}

// The long sequence waits for frames 18, 32 and 53 of the long clip; a
// clip that never shows them ends each wait as it finishes, and the
// sequence goes on.
TEST_F(Room80003Test, TheLongSequenceEndsWhenItsClipNeverShowsAFrameItWaitsFor) {
  Enter();
  // A five-frame list means frames 18, 32 and 53 never come, so each wait can only end as the clip
  // finishes.
  Clip(kLongClip)->SetFrameList({1, 2, 3, 4, 5});
  Clip(kLongClip)->SetMode(ANIM_LIST);
  Hook(false, 19221, 0, 700);
  EXPECT_EQ(Var(kLongSequenceDone), 1);
  EXPECT_TRUE(Shown(kListen));
  // The reversed clip's layer is back at 0x8106, not the 20 of frame 18.
  EXPECT_EQ(Object(kReversedClip).layer, 0x8106);
  // The hook's thread must not be left detached once its waits have ended.
  EXPECT_FALSE(Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached());
}

// While the long clip reaches over, the effect and the picture go at its
// frame 18 with 0x21312 put behind it, 0x21312 plays backward from frame
// 32, and all comes back at frame 53; the stand-in then plays backward.
TEST_F(Room80003Test, TheLongClipReachesOverAtItsFrames) {
  Enter();
  // Each optional records the long clip's frame the first time its event is seen; unset means
  // never.
  std::optional<int> hiddenAt, playedAt, backAt, facingAtLastClip;
  int layerHidden = 0;
  everyFrame = [&] {
    // The hero has turned to the character before its last clip.
    if (!facingAtLastClip && Shown(0x2131C)) facingAtLastClip = Hero().facing;
    if (!Shown(kLongClip)) return;
    const int frame = Object(kLongClip).frame;
    // The picture going marks the frame-18 step; the reversed clip's layer and the effect are read
    // on that same frame.
    if (!hiddenAt && !Shown(kPicture)) {
      hiddenAt = frame;
      layerHidden = Object(kReversedClip).layer;
      EXPECT_FALSE(Shown(kEffect));
    }
    // The reversed clip starting to play marks the frame-32 step.
    if (!playedAt && Clip(kReversedClip)->GetPlayState() == PLAY_PLAYING) playedAt = frame;
    // Only once the picture has gone can its return mark the frame-53 step.
    if (hiddenAt && !backAt && Shown(kPicture)) {
      backAt = frame;
      EXPECT_TRUE(Shown(kEffect));
      EXPECT_EQ(Object(kReversedClip).layer, 0x8106);
    }
  };
  SayHooked(19221, 0);
  // The hook is given at most 700 frames to finish.
  ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 700));
  everyFrame = nullptr;
  EXPECT_EQ(hiddenAt, std::optional<int>{18});
  EXPECT_EQ(layerHidden, 20);
  EXPECT_EQ(playedAt, std::optional<int>{32});
  EXPECT_EQ(backAt, std::optional<int>{53});
  EXPECT_EQ(facingAtLastClip, std::optional<int>{270});
  EXPECT_EQ(Clip(kReversedClip)->m_nDirection, 1);
  EXPECT_EQ(Clip(kStandIn)->m_nDirection, 1);
}

// At frame 18 a shown long clip puts the reversed clip on layer 20; a hidden one at the same frame
// leaves it on 0x8106, so the step needs the clip on show.
TEST_F(Room80003Test, TheLongClipPutsTheAnimationBehindItAtFrame18) {
  Enter();
  Sprite(kLongClip)->Show(1, 1);
  Clip(kLongClip)->SetFrame(18);
  Frame();
  EXPECT_EQ(Object(kReversedClip).layer, 20);
  Enter();
  Clip(kLongClip)->SetFrame(18);
  Frame();
  EXPECT_EQ(Object(kReversedClip).layer, 0x8106) << "hidden";
}

// Each character holds its clips, and every object the room registers can
// be tapped, the hotspots all of them.
TEST_F(Room80003Test, EachCharacterHoldsItsClipsAndEveryHotspotCanBeTapped) {
  Enter();
  // kMain holds nineteen clips ending with the long clip, kSecond four, among them the double.
  const tables::Group groups[] = {
      {kMain,
       {0x21302, 0x21303, 0x21304, 0x21305, 0x21306, 0x21307, 0x21308, 0x21309, 0x2130A, 0x2130B,
        0x21317, 0x21318, 0x2130C, 0x2130D, 0x21319, 0x2131A, 0x2131C, 0x2131D, kLongClip}},
      {kSecond, {0x2131B, 0x21314, kDouble, 0x21316}},
  };
  tables::ExpectGroups(Scene(), groups);
  std::vector<uint32_t> tappable = {kMain, kLongClip, 0x2130F, kReversedClip, kPicture, kTakeable};
  for (uint32_t id = 0xE1201; id <= 0xE120D; ++id) tappable.push_back(id);
  // With no ids that must be untappable, only the tappable list is checked: the six objects and
  // all thirteen hotspots 0xE1201 to 0xE120D.
  tables::ExpectTappable(Scene(), tappable, {});
}

}  // namespace
}  // namespace kit::room80003test
