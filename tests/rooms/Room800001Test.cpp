// Room 0x800001 on the room kit: its start from the hub and after a load,
// the objects Enter builds, the exit to the hub and the departure to room
// 0x800006 after line 28107, the character's idle chain and its end, the
// side of the hero the character is drawn on, item 0xA0344 on the spot, the
// line hooks (the timed item of line 28017 among them) and the call to
// room 0x800007.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/Room800001Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800001test {
namespace {

// Runs the table of start rows first, then checks the timer object directly, then a loaded save;
// each part calls Enter or RunScenario again, so no state is meant to carry from one part to the
// next.
TEST_F(Room800001Test, StartPlacesTheHeroAndRestoresTheRoom) {
  // From the hub the area music plays already: nothing starts a track. The
  // room's own flag still set (a game saved here, loaded) starts it again.
  // The character's side is what Start left: those rows run no frame.
  const ExpectedLines areaMusic = {"track 0xc0012 fade 1 loop 1027-133019"};
  // Rows set variables before entry and compare only what they name. journalOnly limits the
  // journal check to "track" lines, so kNothing here means no track was started, while sounds and
  // other entries are not compared.
  const Scenario scenarios[] = {
      {.name = "from the hub: the music goes on",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{VarCameFromHub, 0}, {kCameFrom800001, 1}},
       .expectObjects = {{.id = kTakenObject, .visible = true},
                         {.id = kCharacter, .layer = 33000},
                         {.id = kStage5, .layer = 33000}},
       .expectHeroPos = Point(146, 186),
       .expectFacing = 0,
       .expectHeroVisible = true,
       .expectJournal = kNothing,
       .journalOnly = {"track"}},
      {.name = "the own flag still set: the area music",
       .room = kRoom,
       .vars = {{kCameFrom800001, 1}},
       .expectVars = {{kCameFrom800001, 1}},
       .expectJournal = areaMusic,
       .journalOnly = {"track"}},
      {.name = "the timer carried: the object is gone",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {VarAreaTimerOn, 1}, {VarAreaTimerMs, 30000}},
       .expectObjects = {{.id = kTakenObject, .visible = false}},
       .expectJournal = kNothing,
       .journalOnly = {"track"}},
      {
          .name = "the character behind the hero when he was last below",
          .room = kRoom,
          .vars = {{VarCameFromHub, 1}, {kCharacterBehind, 1}},
          .expectObjects = {{.id = kCharacter, .layer = 10},
                            {.id = kStage5, .layer = 10},
                            {.id = kStages[0], .layer = 10}},
      },
      {
          .name = "on a first visit, in front of him as Enter and Start leave it",
          .room = kRoom,
          .vars = {{VarCameFromHub, 1}},
          .expectObjects = {{.id = kCharacter, .layer = 33000}, {.id = kStage5, .layer = 33000}},
      },
      {
          .name = "in front of him when he was last above",
          .room = kRoom,
          .vars = {{VarCameFromHub, 1}, {kCharacterInFront, 1}},
          .expectObjects = {{.id = kCharacter, .layer = 33000}, {.id = kStage5, .layer = 33000}},
      },
  };
  // Rows run in array order; the two rows ending the table differ only in kCharacterInFront, so a
  // first visit and "last above" must both give layer 33000.
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // The timer restored from the stored time, and running.
  Enter({{VarAreaTimerOn, 1}, {VarAreaTimerMs, 30000}});
  // The area timer is looked up by id 0xF0001; the cast gives null if it is missing or is not a
  // CTimer, and ASSERT_NE ends the test before GetRemainingMs could be called on null.
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0001));
  ASSERT_NE(timer, nullptr);
  // Stored 30000 ms with the timer on must come back between 29001 and 30000: at most about a
  // second may pass while Enter runs, and the value may never grow past the stored time.
  EXPECT_GT(timer->GetRemainingMs(), 29000);
  EXPECT_LE(timer->GetRemainingMs(), 30000);
  // The same stored 30000 ms with VarAreaTimerOn at 0 must leave the timer at 0, so the stored
  // time alone restarts nothing.
  Enter({{VarAreaTimerOn, 0}, {VarAreaTimerMs, 30000}});
  EXPECT_EQ(dynamic_cast<CTimer*>(Scene().FindObject(0xF0001))->GetRemainingMs(), 0);

  // A game saved here and loaded: the own flag is still 1, the area music
  // starts again and the saved place wins.
  Enter();
  // After a plain Enter, the load puts the hero at (250, 200) with 180 as the third value; one
  // Frame must then start the area track once and keep that point rather than the hub entry point
  // (146, 186) from the first row.
  LoadSavedGame(kRoom, {250, 200}, 180);
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0012 fade 1 loop 1027-133019"});
  EXPECT_EQ(Hero().pos, Point(250, 200));
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// Each tables:: helper compares one aspect of the scene as Enter leaves it, with ids in hex in the
// failure messages.
TEST_F(Room800001Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  // Pairs are object id and resource id. Three resources are shared: 0x21C08 and 0x21C0B both come
  // from 0x81C08, 0x21C05 and 0x21C0C from 0x81C05, and 0x21C0D uses 0x81C0B.
  const tables::Made made[] = {{0x21C01, 0x81C01}, {0x21C02, 0x81C02},      {0x21C03, 0x81C03},
                               {0x21C04, 0x81C04}, {0x21C08, 0x81C08},      {0x21C07, 0x81C07},
                               {0x21C0B, 0x81C08}, {0x21C05, 0x81C05},      {0x21C06, 0x81C06},
                               {0x21C0C, 0x81C05}, {0x21C09, 0x81C09},      {0x21C0D, 0x81C0B},
                               {0x21C0A, 0x81C0A}, {kTakenObject, 0x408A1}, {kShadow, 0x408A2}};
  tables::ExpectMadeFrom(scene, made);
  // The two sound objects 0xD0341 and 0xD0342 are built from 0x800341 and 0x800342, and both must
  // loop once; the idle-chain test stops 0x800341 by this resource id.
  const tables::Made sounds[] = {{0xD0341, 0x800341}, {0xD0342, 0x800342}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD0341, 1}, {0xD0342, 1}};
  tables::ExpectLoopCounts(scene, loops);
  // kCharacter, 0x21C08, 0x21C0D and kStage5 all sit at (110, 104), so the idle stages and the
  // character replace one another in the same place.
  const tables::At at[] = {
      {0x21C01, {62, -5}},        {0x21C02, {223, 0}},      {0x21C03, {295, -5}},
      {0x21C04, {153, 0}},        {kCharacter, {110, 104}}, {0x21C08, {110, 104}},
      {0x21C0D, {110, 104}},      {kStage5, {110, 104}},    {0x21C09, {149, 107}},
      {kTakenObject, {284, 142}}, {kShadow, {157, 215}}};
  tables::ExpectPositions(scene, at);
  // Here kCharacter and kStage5 start at 33000, the front layer the start rows expect, and kSpot's
  // 33010 matches its hotspot layer below.
  const tables::Layer layers[] = {
      {0x21C01, 0},     {0x21C02, 0},     {0x21C03, 0},       {0x21C04, 0}, {kCharacter, 33000},
      {0x21C08, 33000}, {kStage5, 33000}, {kTakenObject, 20}, {kShadow, 0}, {0xE1B01, 0},
      {kSpot, 33010},   {0xE1B03, 10},    {0xE1B04, 0}};
  tables::ExpectLayers(scene, layers);
  // kCharacter, 0xE1B01 and kSpot share the walk point (227, 217) with facing 90; the item test
  // expects facing 90 when the hero reaches for the spot.
  const tables::WalkPoint walkPoints[] = {
      {kTakenObject, {265, 210}, 225}, {kCharacter, {227, 217}, 90}, {0xE1B01, {227, 217}, 90},
      {kSpot, {227, 217}, 90},         {0xE1B03, {230, 190}, 225},   {0xE1B04, {230, 190}, 225}};
  tables::ExpectWalkPoints(scene, walkPoints);
  // Only kSpot and 0xE1B03 give a fifth value, and both equal their entries in the layer table
  // above (33010 and 10).
  const tables::Hotspot hotspots[] = {{0xE1B01, {0, 80}, 127, 160},
                                      {kSpot, {139, 210}, 23, 28, 33010},
                                      {0xE1B03, {227, 87}, 77, 53, 10},
                                      {0xE1B04, {226, 86}, 85, 85}};
  tables::ExpectHotspots(scene, hotspots);
  // The talking clip for 0x21C09 is kListen, the clip the chain's end shows in the idle test.
  const tables::Mouth mouths[] = {{0x21C09, kListen}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Group groups[] = {
      // The character every room of the area shares.
      {0x1000A3, {0x20718}},
      {kCharacter,
       {0x21C05, 0x21C06, 0x21C0C, 0x21C07, 0x21C08, 0x21C0B, 0x21C09, 0x21C0D, 0x21C0A}}};
  tables::ExpectGroups(scene, groups);
  // The group built for kCharacter must report kListen as its listen clip, the same clip used as
  // 0x21C09's mouth.
  EXPECT_EQ(GroupListen(kCharacter), kListen);
  // kShadow and the background clip 0x21C01 must ignore taps; every hotspot and the two named
  // objects must accept them.
  const uint32_t tappable[] = {kTakenObject, kCharacter, 0xE1B01, kSpot, 0xE1B03, 0xE1B04};
  const uint32_t notTappable[] = {kShadow, 0x21C01};
  tables::ExpectTappable(scene, tappable, notTappable);
  // Of the idle stages, only 0x21C08 is shown at first, next to the three playing background
  // clips.
  for (uint32_t id : {0x21C01u, 0x21C02u, 0x21C03u, 0x21C08u})
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  for (uint32_t id : {0x21C04u, 0x21C07u, 0x21C0Bu, 0x21C05u, 0x21C06u, 0x21C0Cu, 0x21C09u,
                      0x21C0Du, 0x21C0Au, kShadow})
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  for (uint32_t id : {0x21C01u, 0x21C02u, 0x21C03u, 0x21C08u})
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
  // 0x21C08 starts with 5 repeats, the same count the chain gives it when the last stage hands
  // back to it.
  EXPECT_EQ(Clip(0x21C08)->m_nRepeat, 5u);
  for (uint32_t id : {0x21C01u, 0x21C02u, 0x21C03u, 0x21C04u, 0x21C05u, 0x21C07u, 0x21C08u,
                      0x21C09u, 0x21C0Au, 0x21C0Bu, 0x21C0Cu, 0x21C0Du})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  EXPECT_EQ(Sprite(kStage5)->m_bPriorityOn, 0);
  EXPECT_EQ(Sprite(kCharacter)->m_nLinkFlags, 21u);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag80, 1);
  EXPECT_EQ(Sprite(kShadow)->m_nOpacity, 75);
  // The band with index 1 must span 113 to 239.
  EXPECT_EQ(Band(1), (std::pair{113, 239}));
  ExpectWalkMapFrom(Scene(), 0x60018, 0x8000018);
  // The area timer exists even after an Enter with no timer variables.
  EXPECT_NE(dynamic_cast<CTimer*>(Scene().FindObject(0xF0001)), nullptr) << "the area timer";
  tables::ExpectDeclared(m_state, 0x1D0001, 0x1D0009);
  tables::ExpectItemIcons(m_state, 0xA0321, 0xA0323, 0x40321);
}

// Tap rows need about 300 frames for the walk; rows with Wait(1) or Wait(3) check that the room
// has not changed yet.
TEST_F(Room800001Test, TheExitLeadsToTheHubAndLine28107ToRoom800006) {
  // The dropped-item rows differ only in wait length: after 3 frames the hero is still walking,
  // after 300 he has left, as with a tap.
  const Scenario scenarios[] = {
      {.name = "a tap walks, then leaves",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {{Input::kTap, 140, 130}, Wait(300)},
       .expectRoom = 0x800002},
      {.name = "the hero inside still walks to the walk point",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{140, 140}, 0},
       .inputs = {{Input::kTap, 130, 125}, Wait(1)},
       .expectRoom = kRoom},
      {.name = "a double tap leaves at once",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {{Input::kDoubleTap, 140, 130}, Wait(1)},
       .expectRoom = 0x800002},
      // Where nothing takes it, a dropped item is a tap.
      {.name = "an item dropped on the exit walks, then leaves",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {DropAt(kTimedItem, {140, 130}), Wait(3)},
       .expectRoom = kRoom},
      {.name = "an item dropped on the exit, later",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {DropAt(kTimedItem, {140, 130}), Wait(300)},
       .expectRoom = 0x800002},
      {.name = "a tap elsewhere during the walk drops it",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{250, 210}, 0},
       .inputs = {{Input::kTap, 140, 130}, Wait(1), {Input::kTap, 240, 220}, Wait(300)},
       .expectHeroPos = Point(240, 220),
       .expectRoom = kRoom},
      {.name = "after line 28107 the hero goes on without a walk",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .hero = HeroPlace{{230, 200}, 90},
       .inputs = {{Input::kHookAfter, 28107, 0}, Wait(2)},
       .expectVars = {{kLeaveFor800006, 0}},
       .expectRoom = 0x800006},
  };
  // A tap at (240, 220) during the walk must replace the exit walk, so after 300 frames the hero
  // stands there and the room stays.
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // Inside, the walk ends at the walk point before the room changes.
  RunScenario({.name = "inside, later",
               .room = kRoom,
               .vars = {{VarCameFromHub, 1}},
               .hero = HeroPlace{{140, 140}, 0},
               .inputs = {{Input::kTap, 130, 125}}});
  // RunUntil polls each frame for up to 300 frames; the room must still be kRoom when the hero
  // reaches (138, 162), and change within two more frames.
  ASSERT_TRUE(RunUntil([&] { return Hero().pos == Point(138, 162); }, 300));
  EXPECT_EQ(CurrentRoom(), kRoom);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x800002u);

  // Runs the shared item-over-exit checks with the timed item and an item of another room; Enter
  // from the fixture rebuilds the room each time.
  CheckItemsOverExit({.room = kRoom,
                      .at = {140, 130},
                      .tapTarget = 0x800002,
                      .item = kTimedItem,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 3});
  // Line 28107 waits until the character is free.
  Enter();
  // With the character locked, the hook still sets kLeaveFor800006 to 1 but does not change the
  // room; releasing the lock and two frames complete the departure, and the leaving row clears the
  // flag.
  Lock(kCharacter, true);
  Hook(false, 28107, 0, 3);
  EXPECT_EQ(Var(kLeaveFor800006), 1);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(kCharacter, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x800006u);
}

// First walks the chain stage by stage, then checks which stage frames play the idle sound, then
// checks the end held by the lock.
TEST_F(Room800001Test, TheIdleChainRunsUntilTheDatabaseEndsIt) {
  Enter();
  // Each stage hands over to the next, the last back to the first.
  const struct {
    uint32_t to;
    std::vector<int> frames;
    uint32_t repeat;
  } next[] = {{0x21C07, {1, 1, 1, 1, 1}, 2}, {0x21C0B, {}, 3},
              {0x21C05, {1, 1}, 1},          {0x21C06, {}, 3},
              {0x21C0C, {1, 1}, 1},          {0x21C08, {}, 5}};
  // Each handover gets up to 600 frames; with the last row back to 0x21C08, the loop covers one
  // full cycle of six stages.
  for (size_t stage = 0; stage < std::size(next); ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(RunUntil([&] { return Object(next[stage].to).visible; }, 600));
    EXPECT_FALSE(Object(kStages[stage]).visible);
    EXPECT_EQ(Clip(next[stage].to)->m_nRepeat, next[stage].repeat);
    // Rows with an empty list skip the frame-list check and only check visibility and repeat.
    if (!next[stage].frames.empty()) {
      EXPECT_EQ(Clip(next[stage].to)->m_vFrameList, next[stage].frames);
    }
  }
  // The idle sound at frames 1 and 3 of stages 1 and 3 only.
  EXPECT_FALSE(Journal("sound 0xd0341").empty());
  // Each stage and frame gets a fresh Enter. Setting every clip to frame 2 and stopping it gives a
  // quiet baseline, so only the later SetFrame can trigger the sound.
  for (uint32_t stage : kStages) {
    for (int frame : {1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << std::hex << stage << std::dec << " frame " << frame);
      // The stage alone shown, held at the frame; the sound from the start
      // over first.
      Enter();
      Lock(kCharacter, true);
      for (uint32_t id : kStages) {
        Sprite(id)->Show(id == stage ? 1 : 0, 1);
        Clip(id)->SetFrame(2);
        Clip(id)->m_nPlayState = PLAY_STOPPED;
      }
      // Stops resource 0x800341 so a sound left from the previous case is not counted again.
      Scene().GetSoundSystem()->Stop(0x800341, 0, false);
      Frames(3);
      // Clearing the journal after three settle frames limits the count to what the new frame
      // causes.
      journal.clear();
      Clip(stage)->SetFrame(frame);
      Frames(3);
      // For example, stage 0x21C0B at frame 3 must log exactly one 0xd0341 entry, while 0x21C07 at
      // frame 1 and 0x21C08 at frame 2 log none.
      const bool sounds = (stage == 0x21C08 || stage == 0x21C0B) && (frame == 1 || frame == 3);
      EXPECT_EQ(Journal("sound 0xd0341").size(), sounds ? 1u : 0u);
    }
  }
  Enter();
  // Held by a conversation: neither the chain nor its end moves.
  Lock(kCharacter, true);
  // With the lock held, 200 frames must leave the flag at 1 and 0x21C08 still visible: the end
  // waits for the release.
  SetVar(kIdleChainEnds, 1);
  Frames(200);
  EXPECT_TRUE(Object(0x21C08).visible);
  EXPECT_EQ(Var(kIdleChainEnds), 1);
  Lock(kCharacter, false);
  // One frame after release, the flag returns to 0, kListen shows and every stage hides; a further
  // 200 frames must not restart the chain.
  Frame();
  EXPECT_EQ(Var(kIdleChainEnds), 0);
  EXPECT_TRUE(Object(kListen).visible);
  for (uint32_t id : kStages) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  Frames(200);
  for (uint32_t id : kStages) EXPECT_FALSE(Object(id).visible) << std::hex << id;
}

// The switch is at hero y 224: y 223 keeps the character at layer 33000, while y 224 and 239 put
// it at 10. The corner (0, 0) and x 319 count as above.
TEST_F(Room800001Test, TheCharacterIsDrawnInFrontOfTheHeroAboveTheBottomStrip) {
  // The upper area reaches the screen's top left corner and its right edge.
  const struct {
    Point at;
    int layer;
  } cases[] = {{{200, 223}, 33000}, {{200, 224}, 10}, {{200, 150}, 33000},
               {{200, 239}, 10},    {{0, 0}, 33000},  {{319, 223}, 33000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    Enter();
    // The position is written directly, without a walk, so the Frame that follows must work out
    // the layer from the position alone.
    Scene().GetHero()->m_ptPos = {c.at.x, c.at.y};
    Frame();
    EXPECT_EQ(Object(kCharacter).layer, c.layer);
    EXPECT_EQ(Object(kStage5).layer, c.layer);
    // Exactly one of the two variables is 1 at a time, matching the layer the same frame chose.
    EXPECT_EQ(Var(kCharacterInFront), c.layer == 33000 ? 1 : 0);
    EXPECT_EQ(Var(kCharacterBehind), c.layer == 10 ? 1 : 0);
  }
  // Back above: in front again.
  Scene().GetHero()->m_ptPos = {200, 200};
  Frame();
  EXPECT_EQ(Object(kCharacter).layer, 33000);
  EXPECT_EQ(Var(kCharacterBehind), 0);
  // The shadow follows the Shadows setting.
  for (bool on : {true, false}) {
    // The setting is read when the room is entered, so each value gets its own Enter before the
    // check.
    shadows = on;
    Enter();
    EXPECT_EQ(Object(kShadow).visible, on);
  }
}

TEST_F(Room800001Test, Item0xA0344BecomesItem0xA0321OnTheSpot) {
  const struct {
    const char* name;
    int32_t flag10;
    bool itemFirst;
  } cases[] = {{"before story flag 10 nothing", 0, true},
               {"with story flag 10", 1, true},
               {"the pair the other way round", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without story flag 10 the use must change nothing; with it, the item order in the event must
    // not matter.
    Enter({{StoryFlag10, c.flag10}});
    Scene().AddItem(kItemA0344);
    Scene().GetHero()->SetPosition(200, 180);
    const auto item = static_cast<int32_t>(kItemA0344);
    const auto spot = static_cast<int32_t>(kSpot);
    HeroGestures watched;
    everyFrame = [&] { watched.Look(*Scene().GetHero()); };
    // The event carries the two ids in either order and the point (150, 220).
    Frame(EVT_ITEM_USE, c.itemFirst ? item : spot, c.itemFirst ? spot : item, 150, 220);
    // With story flag 10 the hero first walks below the spot.
    EXPECT_EQ(RunUntil([&] { return Hero().pos == Point(192, 234); }, 200), c.flag10 == 1);
    Frames(100);
    everyFrame = nullptr;
    // There he reaches for the spot, facing as its walk point says.
    using Gestures = std::vector<std::pair<int, int>>;
    // Only the flagged cases record one gesture, ACTOR_DO_GESTURE_3 at facing 90; without the
    // flag, no gesture at all.
    const Gestures expected = c.flag10 == 1 ? Gestures{{ACTOR_DO_GESTURE_3, 90}} : Gestures{};
    EXPECT_EQ(watched.facings, expected);
    if (c.flag10 == 0) {
      EXPECT_EQ(Items(), std::vector<uint32_t>{kItemA0344});
    } else {
      EXPECT_EQ(Items(), std::vector<uint32_t>{kItemA0321});
      EXPECT_EQ(Hero().pos, Point(226, 216));
      EXPECT_EQ(Hero().facing, 90);
    }
  }
}

TEST_F(Room800001Test, TheLineHooks) {
  cutsceneFrames = 0;
  // kHookBefore and kHookAfter choose the side of the line a hook runs on. The last row sends each
  // hooked line on its other side, plus the neighbouring texts, and expects no variables, items,
  // lines or room change.
  const Scenario scenarios[] = {
      {.name = "28017 hands over the timed item and starts the timer",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookBefore, 28017, 0}, Wait(2)},
       .expectVars = {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}},
       .expectObjects = {{.id = kTakenObject, .visible = false}},
       .expectItems = std::vector<uint32_t>{kTimedItem}},
      {.name = "28017 after the item turned back takes the former one",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {VarAreaTimerExpired, 1}},
       .items = {kFormerItem},
       .inputs = {{Input::kHookBefore, 28017, 0}, Wait(2)},
       .expectVars = {{VarAreaTimerExpired, 0}},
       .expectItems = std::vector<uint32_t>{kTimedItem}},
      {.name = "28104 turns the item on the spot and sets story flag 10",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookBefore, 28104, 0}, Wait(200)},
       .expectVars = {{StoryFlag10, 1}},
       .expectHeroPos = Point(226, 216),
       .expectFacing = 90,
       .expectItems = std::vector<uint32_t>{kItemA0321},
       .expectJournal = {"sound 0xd0342"},
       .journalOnly = {"sound 0xd0342"}},
      {.name = "the hero answers 28030 to 28032 with 28034 and 28065 to 28068 with 28070",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookAfter, 28031, 0},
                  Wait(100),
                  {Input::kHookAfter, 28068, 1},
                  Wait(100),
                  {Input::kHookAfter, 28033, 0},
                  {Input::kHookAfter, 28064, 0},
                  {Input::kHookAfter, 28069, 0},
                  Wait(100)},
       .expectLines = Lines{"line 28034:0", "line 28070:0"}},
      {.name = "27094 plays the interlude",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookAfter, 27094, 0}},
       .expectJournal = {"cutscene 0x400008"},
       .journalOnly = {"cutscene"}},
      {.name = "29243 has the shared effect",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookAfter, 29243, 1}},
       .expectVars = {{0xE0000020, 1}}},
      {.name = "hooks of the other time do nothing",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}},
       .inputs = {{Input::kHookAfter, 28017, 0},
                  {Input::kHookAfter, 28104, 0},
                  {Input::kHookBefore, 28107, 0},
                  // The neighbour texts of every hooked line.
                  {Input::kHookBefore, 28016, 0},
                  {Input::kHookBefore, 28018, 0},
                  {Input::kHookBefore, 28103, 0},
                  {Input::kHookBefore, 28105, 0},
                  {Input::kHookAfter, 28106, 0},
                  {Input::kHookAfter, 28108, 0},
                  {Input::kHookAfter, 27093, 0},
                  {Input::kHookAfter, 27095, 0},
                  {Input::kHookAfter, 29242, 0},
                  {Input::kHookAfter, 29244, 0},
                  Wait(3)},
       .expectVars = {{VarAreaTimerOn, 0}, {StoryFlag10, 0}, {kLeaveFor800006, 0}, {0xE0000020, 0}},
       .expectRoom = kRoom,
       .expectItems = std::vector<uint32_t>{},
       .expectLines = Lines{}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // Every line in the two ranges, not only the 28031 used above, must draw exactly one answer line
  // once the talk is done.
  for (uint32_t line : {28030u, 28032u, 28065u, 28066u, 28067u}) {
    Enter();
    Hook(false, line, 0, 3);
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line").size(), 1u) << line;
  }

  // Before 28017 the hero reaches toward the object, and only once, while
  // the conversation holds him.
  Enter();
  // The gesture list must hold ACTOR_DO_GESTURE_4 once, and the hero's target ends at (265, 209),
  // next to kTakenObject's walk point (265, 210).
  HeroGestures watched;
  everyFrame = [&] { watched.Look(*Scene().GetHero()); };
  SayHooked(28017, 0);
  everyFrame = nullptr;
  EXPECT_EQ(watched.seen, std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(265, 209));

  // 28104 waits for its sound.
  Enter();
  Scene().AddItem(kItemA0344);
  // The hook stays busy from the moment sound 0xd0342 is logged until that sound finishes; two
  // frames later it is free and 0xA0344 has become 0xA0321.
  Hook(true, 28104, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Journal("sound 0xd0342").size() == 1; }, 200));
  EXPECT_TRUE(HookBusy());
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD0342));
  ASSERT_TRUE(RunUntil([&] { return sound->IsFinished() != 0; }, 200));
  Frames(2);
  EXPECT_FALSE(HookBusy());
  EXPECT_EQ(Items(), std::vector<uint32_t>{kItemA0321});

  // Heard again while the item is fresh: no second item, the deadline kept.
  Enter();
  // After 25 frames the timer has counted below 59000. A second 28017 must keep a single
  // kTimedItem and must not raise the remaining time above the value read.
  Hook(true, 28017, 0, 30);
  Frames(25);
  const int32_t left = Var(VarAreaTimerMs);
  EXPECT_LT(left, 59000);
  Hook(true, 28017, 0, 2);
  EXPECT_EQ(Items(), std::vector<uint32_t>{kTimedItem});
  EXPECT_LE(Var(VarAreaTimerMs), left);
}

TEST_F(Room800001Test, TheAreaTimerRunsOutInTheRoom) {
  ExpectCarriesAreaTimer(kRoom, area80::kAreaTimer);
  // With 400 ms left, five frames leave the item and some time, while ten more use it up: the item
  // turns back, armed and time drop to 0, and expired is set.
  Enter({{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 400}});
  Scene().AddItem(kTimedItem);
  Frames(5);
  EXPECT_EQ(Items(), std::vector<uint32_t>{kTimedItem});
  EXPECT_GT(Var(VarAreaTimerMs), 0);
  Frames(10);
  EXPECT_EQ(Items(), std::vector<uint32_t>{kFormerItem});
  EXPECT_EQ(Var(VarAreaTimerArmed), 0);
  EXPECT_EQ(Var(VarAreaTimerExpired), 1);
  EXPECT_EQ(Var(VarAreaTimerMs), 0);
}

TEST_F(Room800001Test, TheCallToRoom800007WaitsUntilTheHeroIsFree) {
  Enter();
  ExpectCallToRoom800007Waits(kRoom);
}

// The texts next to the hooked ones, before and after their lines, change
// nothing.
TEST_F(Room800001Test, TheTextsBesideTheHookedOnesDoNothing) {
  // The neighbours from the last hook row plus 28029; each must leave declared range 0x1D0001 to
  // 0x1D0009 and the watched objects unchanged.
  const uint32_t texts[] = {27093, 27095, 28016, 28018, 28029, 28033, 28064,
                            28069, 28103, 28105, 28106, 28108, 29242, 29244};
  Enter();
  // The character held, so that its idle clips stay as they are; its idle
  // sound plays on.
  Lock(kCharacter, true);
  // The locked character's idle sound still plays, so its journal entry is marked quiet and does
  // not count as a change.
  quiet.push_back("sound 0xd0341");
  std::vector<uint32_t> objects;
  // All thirteen ids 0x21C01 to 0x21C0D plus kTakenObject and kShadow make fifteen watched
  // objects.
  for (uint32_t id = 0x21C01; id <= 0x21C0D; ++id) objects.push_back(id);
  objects.insert(objects.end(), {kTakenObject, kShadow});
  ExpectTextsChangeNothing(texts, 0x1D0001, 0x1D0009, objects);
}

// The exit's rectangle to its edges, and its walk point.
using Room800001ExitEdgesTest = ExitEdgesTest;
TEST_F(Room800001ExitEdgesTest, TheExitToTheHub) {
  // The exit rectangle is x 127 to 152 and y 122 to 152, with walk point (139, 162).
  CheckExitEdges(kRoom, {.name = "to the hub",
                         .left = 127,
                         .top = 122,
                         .right = 152,
                         .bottom = 152,
                         .walkPoint = {139, 162},
                         .target = 0x800002,
                         .vars = {{VarCameFromHub, 1}},
                         .heroAt = Point{230, 200},
                         // An object there takes a tap on the top row's corner.
                         .topReached = false});
  // The top row leaves where nothing lies over it.
  EnterRoomWith(kRoom, {{VarCameFromHub, 1}}, Point{230, 200});
  // (151, 122) is on the top row, one pixel inside the right edge, where no object takes the tap.
  DoubleTap(151, 122);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x800002u);
}

// The event that leaves the room goes no further than the room.
using Room800001LeavingTest = EventThatLeavesKit;
TEST_F(Room800001LeavingTest, TheEventThatLeavesGoesNoFurther) {
  // Each row gives a name, entry variables, one input and the room expected after it; the two
  // Wait(1) rows leave on the variable alone.
  const LeavingEvent events[] = {
      {"the exit to the hub", {{VarCameFromHub, 1}}, {Input::kDoubleTap, 140, 130}, 0x800002},
      {"the departure after line 28107",
       {{VarCameFromHub, 1}, {kLeaveFor800006, 1}},
       Wait(1),
       0x800006},
      {"the call to room 0x800007",
       {{VarCameFromHub, 1}, {VarFinalSceneCall, 1}},
       Wait(1),
       0x800007},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800001test
