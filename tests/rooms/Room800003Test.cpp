// Room 0x800003 on the room kit: its first arrival by room 0x400001's
// departure (the items of the earlier chapters taken, the double, input and
// screen given back, the wake-up line), its start from the hub and after a
// load, the clip states Start restores, the objects Enter builds, and the
// exit to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room800003Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800003test {
namespace {

// Each case arrives the first way with its variables set and its items carried, then compares the
// whole inventory, in order, with what should be left; item 0xA0283 rides along in every case as
// the area 0x40 item the room keeps. Variant 2, for one: it carries 0xA02E1, 0xA02E7, 0xA02E8,
// 0xA02E6 and 0xA0283, and only 0xA02E8 goes, leaving 0xA02E1, 0xA02E7, 0xA02E6, 0xA0283 and
// kItemA0362.
TEST_F(Room800003Test, TheFirstArrivalTakesTheEarlierItemsWhoseConditionsHold) {
  // Items carried into the room: the unconditional ones, the conditional
  // ones, and one of area 0x40 that stays.
  const std::vector<uint32_t> always = {0xA0006, 0xA00A1, 0xA0124, 0xA0182,
                                        0xA0282, 0xA02A2, 0xA02E4};
  // vars are set before the arrival, carried is the inventory taken into the room, left is what
  // should remain of it, and after lists the variables read back once the room has started; an
  // empty after checks no variable.
  const struct {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> carried;
    std::vector<uint32_t> left;
    VarValues after;
  } cases[] = {
      {"the items taken always", {}, always, {}, {}},
      {"conditions that do not hold",
       {{0x50004, 0}, {0x180003, 0}, {0x18000C, 1}, {0x180013, 0}, {0x180014, 0}, {0x1B0002, 0}},
       {0xA0061, 0xA02A1, 0xA0169, 0xA02A3, 0xA02A5, 0xA02E1},
       {0xA0061, 0xA02A1, 0xA0169, 0xA02A3, 0xA02A5, 0xA02E1},
       {}},
      {"conditions that hold",
       {{0x50004, 1}, {0x180003, 1}, {0x18000C, 0}, {0x180013, 1}, {0x180014, 1}, {0x1B0002, 1}},
       {0xA0061, 0xA02A1, 0xA0169, 0xA02A3, 0xA02A5, 0xA02E1, 0xA02E7},
       {0xA02E7},
       {{0x180013, 0}, {0x180014, 0}, {0x1B0002, 0}, {0x50004, 1}, {0x180003, 1}}},
      {"variant 1",
       {{0x1B0002, 1}, {0x1B000C, 1}},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {0xA02E1, 0xA02E8, 0xA02E6},
       {{0x1B0002, 0}, {0x1B000C, 1}}},
      {"variant 2",
       {{0x1B0002, 1}, {0x1B000C, 2}},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {0xA02E1, 0xA02E7, 0xA02E6},
       {}},
      {"variant 3",
       {{0x1B0002, 1}, {0x1B000C, 3}},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {0xA02E1, 0xA02E7, 0xA02E8},
       {}},
      {"variant 4 takes none",
       {{0x1B0002, 1}, {0x1B000C, 4}},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {{0x1B0002, 0}}},
      {"variant -1 takes none",
       {{0x1B0002, 1}, {0x1B000C, -1}},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6},
       {{0x1B0002, 0}}},
      {"the variant without 0x1B0002",
       {{0x1B0002, 2}, {0x1B000C, 0}},
       {0xA02E1},
       {0xA02E1},
       {{0x1B0002, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> carried = c.carried;
    // Appended last, so the kept item sits after every case's own items in the inventory order the
    // comparison expects.
    carried.push_back(0xA0283);
    ArriveFirst(c.vars, carried);
    std::vector<uint32_t> left = c.left;
    left.push_back(0xA0283);
    // The room hands over kItemA0362 on this arrival, and it is expected after every item that was
    // kept, since Items() is compared as an ordered vector.
    left.push_back(kItemA0362);
    EXPECT_EQ(Items(), left);
    // Only the listed variables are read back; the hex id in the message names the one that
    // differs.
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

// Goes through room 0x400001's real departure rather than ArriveFirst, so the room is reached with
// whatever state that departure leaves, and then follows the arrival up to the end of the wake-up
// line.
TEST_F(Room800003Test, TheDepartureFrom400001EndsInTheWakeUp) {
  // Room 0x400001's departure after line 23107, as the player meets it.
  cutsceneFrames = 0;
  StartGame();
  // With 0x180013 set and 0xA02A3 carried, the arrival should take that item and clear that
  // variable, as in the conditions-that-hold case of the test above; 0xA0283 is the item that
  // stays.
  SetVar(0x180001, 1);
  SetVar(0x180013, 1);
  Scene().AddItem(0xA02A3);
  Scene().AddItem(0xA0283);
  ChangeRoom(0x400001);
  Frame();
  // Set after one frame in room 0x400001; two frames later exactly one cutscene, 0x400007, must be
  // in the journal.
  SetVar(0x170008, 1);
  Frames(2);
  ASSERT_EQ(Journal("cutscene"), Lines{"cutscene 0x400007"});
  // The cutscene has to be ended by hand, and the room change must then follow within 20 frames or
  // the test stops here.
  EndCutscene();
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kRoom; }, 20));
  // Start: the double stands where the hero will, the hero hidden, input
  // still off until the first event.
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0283, kItemA0362}));
  // The taken item's variable is cleared along with the item, and the came-from flag moves from
  // room 0x400001 to this room.
  EXPECT_EQ(Var(0x180013), 0);
  EXPECT_EQ(Var(kCameFrom400001), 0);
  EXPECT_EQ(Var(kCameFrom800003), 1);
  EXPECT_FALSE(Hero().visible);
  // The hero is placed hidden and already turned, so that he can take the double's place without a
  // visible jump.
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 270);
  EXPECT_EQ(Hero().pos, Point(176, 174)) << "under the double's foot point";
  EXPECT_TRUE(Object(kDoubleStanding).visible);
  // Input, cursor and the frozen screen are still as ArriveFirst-style departure left them; only
  // the first event gives them back.
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  EXPECT_TRUE(ScreenFrozen());
  // The first event gives input and the screen back and waits 2 s (50
  // frames of 40 ms) before the wake-up line.
  Frame();
  // The first event marks the arrival as played, which is what keeps later visits from playing it
  // again.
  EXPECT_EQ(Var(kFirstArrivalPlayed), 1);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_FALSE(ScreenFrozen());
  // The first event's frame counts as frame 1, and the loop stops on the frame the wake-up line
  // enters the journal; the cap of 100 turns a missing line into a failed count instead of an
  // endless loop.
  int frames = 1;
  while (Journal("line 30001").empty() && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, kWakeUpFrames);
  EXPECT_EQ(Var(kWakeUpBegun), 1) << "set before the line";
  // Once the line is over and the hero free, the double hands back and the
  // cursor shows again.
  ASSERT_TRUE(RunUntilTalkDone());
  // One more frame after the talk ends, because the wake-up only ends on a frame where the hero
  // and the double are both free and the double is still shown.
  Frame();
  EXPECT_EQ(Var(kWakeUpBegun), 0);
  EXPECT_FALSE(Object(kDoubleStanding).visible);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  // The journal must hold the wake-up line and nothing else said since the arrival.
  EXPECT_EQ(Journal("line"), Lines{"line 30001:0"});
}

// The room's music starts on every arrival, whatever the way in.
TEST_F(Room800003Test, StartPlacesTheHeroAndRestoresTheCharacters) {
  // Expected in each scenario's track journal below, so every way in must start this one track
  // with the same fade and loop.
  const std::string music = "track 0xc0014 fade 1 loop 42-144027";
  // Each scenario enters by its variables, waits the given frames and checks only the listed
  // variables, objects, lines and filtered journal kinds.
  const Scenario scenarios[] = {
      {.name = "from the hub",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{VarCameFromHub, 0}, {kCameFrom800003, 1}, {kBackFromConversationB, 0}},
       .expectObjects = {{.id = kAmbient, .visible = true},
                         {.id = kIdleB, .visible = true},
                         {.id = kIdleA, .visible = true},
                         {.id = kStandsB, .visible = false},
                         {.id = kDoubleStanding, .visible = false}},
       .expectHeroPos = Point(164, 174),
       .expectFacing = 0,
       .expectHeroVisible = true,
       .expectLines = Lines{},
       .expectJournal = {music},
       .journalOnly = {"track"}},
      {.name = "back from the hub's conversation B",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}, {VarHubConversationBDone, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{VarCameFromHub, 0},
                      {VarHubConversationBDone, 0},
                      {kBackFromConversationB, 1}},
       .expectObjects = {{.id = kAmbient, .visible = false},
                         {.id = kIdleB, .visible = false},
                         {.id = kStandsB, .visible = true}},
       .expectHeroPos = Point(164, 174),
       .expectHeroVisible = true,
       .expectLines = Lines{"line 30131:0"},
       .expectJournal = {"text- 30051", "text- 30054", "text- 30055", "text- 30058", "text- 30059",
                         "text- 30095", music},
       .journalOnly = {"text", "track"}},
      {.name = "the scene of line 30150 played",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1},
                {kFirstArrivalPlayed, 1},
                {kRoom800003Scene30150, 1},
                {kBackFromConversationB, 1}},
       .inputs = {Wait(2)},
       .expectObjects = {{.id = kAmbient, .visible = false},
                         {.id = kIdleB, .visible = false},
                         {.id = kSceneB, .visible = true},
                         {.id = kSceneBPartner, .visible = true},
                         {.id = kStandsB, .visible = false}},
       .expectLines = Lines{},
       .expectJournal = {music},
       .journalOnly = {"track"}},
      {.name = "the conversation's end without the hub arrival does nothing",
       .room = kRoom,
       .vars = {{kCameFrom800003, 1}, {VarHubConversationBDone, 1}, {kFirstArrivalPlayed, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{VarHubConversationBDone, 1}, {kBackFromConversationB, 0}},
       .expectObjects = {{.id = kAmbient, .visible = true}},
       .expectLines = Lines{},
       .expectJournal = {music},
       .journalOnly = {"track"}},
      {.name = "a later arrival from room 0x400001 plays nothing again",
       .room = kRoom,
       .vars = {{kCameFrom400001, 1}, {kFirstArrivalPlayed, 1}},
       .items = {0xA0006},
       .inputs = {Wait(60)},
       .expectVars = {{kCameFrom400001, 0}, {kCameFrom800003, 1}},
       .expectObjects = {{.id = kDoubleStanding, .visible = false}},
       .expectHeroVisible = true,
       .expectItems = std::vector<uint32_t>{0xA0006},
       .expectLines = Lines{},
       .expectJournal = {music},
       .journalOnly = {"track"}},
  };
  // Scenarios run one after another; each starts its own game, so none leans on another's state.
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // From the hub he comes to rest facing the way he was put.
  RunScenario({.name = "from the hub, at rest",
               .room = kRoom,
               .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
               .inputs = {Wait(10)}});
  // After ten frames from the hub the hero must have stopped with facing 0, the direction he was
  // placed with.
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 0));

  // The restored states: the listen clip of B and the clips that play.
  Enter({{kRoom800003Scene30150, 1}});
  EXPECT_EQ(GroupListen(kCharacterB), kListenBLater);
  for (uint32_t id : {kSceneB, kSceneBPartner})
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
  Enter();
  // Without that scene B listens in kListenB, and both characters offer the same use word.
  EXPECT_EQ(GroupListen(kCharacterB), kListenB);
  EXPECT_EQ(UseWord(kCharacterB), UseWord(kCharacterA));
  // Once the hub's conversation B is done, both characters show the word Push.
  Enter({{VarHubConversationBDone, 1}});
  EXPECT_EQ(UseWord(kCharacterB), u"Push");
  EXPECT_EQ(UseWord(kCharacterA), u"Push");

  // A game saved here and loaded: the music starts again on every arrival
  // and the saved place wins.
  // The load stops the music, which the room starts again.
  Enter();
  // The track is stopped and the journal cleared first, so the only track entry counted is the one
  // the room starts after the load.
  Scene().StopTrack(0xC0014);
  Frame();
  journal.clear();
  // The saved place, (250, 200) facing 180, must win over the hub's placement at (164, 174).
  LoadSavedGame(kRoom, {250, 200}, 180);
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0014 fade 1 loop 42-144027"});
  EXPECT_EQ(Hero().pos, Point(250, 200));
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

TEST_F(Room800003Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  // Each object id maps to the resource 0x60000 above it: 0x21E01 to 0x81E01, 0x21E17 to 0x81E17.
  for (uint32_t id = 0x21E01; id <= 0x21E17; ++id) made.push_back({id, id - 0x21E01 + 0x81E01});
  tables::ExpectMadeFrom(scene, made);
  const tables::Made sounds[] = {{0xD0381, 0x800381}};
  tables::ExpectSoundsFrom(scene, sounds);
  // Both the sound and the room's track are expected with a loop count of 0.
  const tables::Loops loops[] = {{0xD0381, 0}, {0xC0014, 0}};
  tables::ExpectLoopCounts(scene, loops);
  // The clips of each character share a position, such as the six double clips at (90, 67).
  const tables::At at[] = {
      {0x21E01, {214, 101}}, {0x21E02, {214, 100}}, {0x21E03, {214, 100}}, {0x21E04, {214, 100}},
      {0x21E05, {107, 43}},  {0x21E06, {21, 103}},  {0x21E07, {21, 103}},  {0x21E08, {21, 103}},
      {0x21E09, {21, 103}},  {0x21E0A, {21, 103}},  {0x21E0B, {21, 110}},  {0x21E0C, {29, 131}},
      {0x21E0D, {21, 100}},  {0x21E0E, {21, 103}},  {0x21E0F, {21, 110}},  {0x21E10, {97, 94}},
      {0x21E11, {29, 131}},  {0x21E12, {90, 67}},   {0x21E13, {90, 67}},   {0x21E14, {90, 67}},
      {0x21E15, {90, 67}},   {0x21E16, {90, 67}},   {0x21E17, {90, 67}}};
  tables::ExpectPositions(scene, at);
  // Only the characters, some clips and the hotspot 0xE1D01 get a layer other than 0.
  const tables::Layer layers[] = {{kCharacterA, 0}, {kCharacterB, 33020}, {0x21E0E, 33020},
                                  {0x21E10, 33020}, {0x21E05, 33020},     {0x21E02, 0},
                                  {0xE1D01, 33010}, {0xE1D02, 0},         {0xE1D03, 0},
                                  {0xE1D04, 0},     {0xE1D05, 0}};
  tables::ExpectLayers(scene, layers);
  // kCharacterB and hotspot 0xE1D01 share the walk point (117, 195) facing 90; kCharacterA and
  // 0xE1D05 share (200, 162) but with facings 270 and 225.
  const tables::WalkPoint walkPoints[] = {
      {kCharacterA, {200, 162}, 270}, {kCharacterB, {117, 195}, 90}, {0xE1D01, {117, 195}, 90},
      {0xE1D02, {250, 207}, 315},     {0xE1D03, {164, 185}, 180},    {0xE1D04, {107, 157}, 135},
      {0xE1D05, {200, 162}, 225}};
  tables::ExpectWalkPoints(scene, walkPoints);
  // Only 0xE1D01 states a layer of its own, 33010, which matches its layer in the table above.
  const tables::Hotspot hotspots[] = {{0xE1D01, {17, 152}, 37, 37, 33010},
                                      {0xE1D02, {267, 197}, 45, 35},
                                      {0xE1D03, {137, 0}, 50, 159},
                                      {0xE1D04, {51, 24}, 48, 29},
                                      {0xE1D05, {217, 18}, 53, 30}};
  tables::ExpectHotspots(scene, hotspots);
  // Each pair links a mouth clip with the clip it belongs to.
  const tables::Mouth mouths[] = {{0x21E04, 0x21E01},
                                  {0x21E0F, 0x21E0B},
                                  {0x21E11, 0x21E0C},
                                  {0x21E14, 0x21E16},
                                  {0x21E15, 0x21E17}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Planes planes[] = {{kCharacterB, 0x02000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  // Clips 0x21E05 and 0x21E10 are in no group, and both are listed as not tappable below.
  const tables::Group groups[] = {
      // The character every room of the area shares.
      {0x1000A3, {0x20718}},
      {kCharacterA, {0x21E01, 0x21E02, 0x21E03, 0x21E04}},
      {kCharacterB,
       {0x21E06, 0x21E07, 0x21E08, 0x21E09, 0x21E0A, 0x21E0B, 0x21E0C, 0x21E0D, 0x21E0E, 0x21E0F,
        0x21E11}},
      {kHeroDouble, {0x21E12, 0x21E13, 0x21E14, 0x21E15, 0x21E16, 0x21E17}}};
  tables::ExpectGroups(scene, groups);
  // The listen clip of each group is read from the built scene; B's is checked in the Start test.
  EXPECT_EQ(GroupListen(kCharacterA), 0x21E01u);
  EXPECT_EQ(GroupListen(kHeroDouble), 0x21E17u);
  const uint32_t tappable[] = {kCharacterA, kCharacterB, 0xE1D01, 0xE1D02,
                               0xE1D03,     0xE1D04,     0xE1D05};
  const uint32_t notTappable[] = {kHeroDouble, 0x21E10, 0x21E05};
  tables::ExpectTappable(scene, tappable, notTappable);
  // After Enter only the two idle clips and the ambient clip are visible; every other object from
  // 0x21E01 to 0x21E17 is hidden.
  for (uint32_t id = 0x21E01; id <= 0x21E17; ++id) {
    const bool shown = id == kIdleA || id == kIdleB || id == kAmbient;
    EXPECT_EQ(Object(id).visible, shown) << std::hex << id;
  }
  EXPECT_EQ(Clip(kIdleA)->m_nFps, 1);
  for (uint32_t id : {kIdleB, kAmbient, kSceneB, kSceneBPartner})
    EXPECT_EQ(Clip(id)->m_nFps, 3) << std::hex << id;
  for (uint32_t id : {kIdleA, kIdleB, kAmbient})
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
  for (uint32_t id : {kAmbient, kSceneB}) EXPECT_EQ(Sprite(id)->m_bDrawFlag10, 1) << std::hex << id;
  EXPECT_EQ(Sprite(kIdleB)->m_bDrawFlag10, 0);
  // The double's six clips share foot offset (87, 107) and shade mode 3.
  for (uint32_t id = 0x21E12; id <= 0x21E17; ++id) {
    EXPECT_EQ(Sprite(id)->GetFootOffset(), Point(87, 107)) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nShadeMode, 3) << std::hex << id;
    // Drawn at the size of their pictures: the walk map does not scale them.
    EXPECT_EQ(Sprite(id)->GetWalkMap(), nullptr) << std::hex << id;
  }
  // Both characters carry link flags 5, and each has its own talk point.
  for (uint32_t id : {kCharacterA, kCharacterB}) EXPECT_EQ(Sprite(id)->m_nLinkFlags, 5u);
  EXPECT_EQ(Sprite(kCharacterA)->m_ptTalkPoint, Point(271, 97));
  EXPECT_EQ(Sprite(kCharacterB)->m_ptTalkPoint, Point(59, 108));
  // Band 1 is expected to run from 115 to 239.
  EXPECT_EQ(Band(1), (std::pair{115, 239}));
  ExpectWalkMapFrom(Scene(), 0x6001A, 0x800001A);
  // The sound is found by id and must be a CSoundObject; it plays on entering and has finished
  // after 40 frames, so it plays just once.
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD0381));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->IsFinished(), 0u) << "played";
  Frames(40);
  EXPECT_EQ(sound->IsFinished(), 1u) << "played once";
  // Object 0xF0001 must be a CTimer, the timer the area timer test relies on.
  EXPECT_NE(dynamic_cast<CTimer*>(Scene().FindObject(0xF0001)), nullptr) << "the area timer";
  tables::ExpectDeclared(m_state, 0x200001, 0x20000C);
  tables::ExpectItemIcons(m_state, 0xA035E, 0xA0380, 0x4035E);
  ExpectTracksDefinedOn(Scene(), 0x800003, {{0xC0014, 0x2000014}});
}

// Each scenario starts from the hub with the hero at a set place and checks which room is current
// after its inputs.
TEST_F(Room800003Test, TheExitLeadsToTheHub) {
  // An item dropped on the exit is still in this room after 3 frames but in the hub after 300,
  // since it walks like a tap; a second tap during the walk ends at (240, 220) and stays here.
  const Scenario scenarios[] = {
      {.name = "a tap walks, then leaves",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {{Input::kTap, 160, 8}, Wait(300)},
       .expectRoom = 0x800002},
      {.name = "a double tap leaves at once",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {{Input::kDoubleTap, 160, 8}, Wait(1)},
       .expectRoom = 0x800002},
      // Where nothing takes it, a dropped item is a tap.
      {.name = "an item dropped on the exit walks, then leaves",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {DropAt(kItemA0362, {160, 8}), Wait(3)},
       .expectRoom = kRoom},
      {.name = "an item dropped on the exit, later",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{230, 200}, 0},
       .inputs = {DropAt(kItemA0362, {160, 8}), Wait(300)},
       .expectRoom = 0x800002},
      {.name = "a tap elsewhere during the walk drops it",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       .hero = HeroPlace{{250, 210}, 0},
       .inputs = {{Input::kTap, 160, 8}, Wait(1), {Input::kTap, 240, 220}, Wait(300)},
       .expectHeroPos = Point(240, 220),
       .expectRoom = kRoom},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // A tap walks to the walk point before the room changes.
  RunScenario({.name = "the walk",
               .room = kRoom,
               .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
               .hero = HeroPlace{{230, 200}, 0},
               .inputs = {{Input::kTap, 160, 8}}});
  // Hero positions are recorded only while this room is current, so the last entry is where the
  // walk ended before the room changed.
  std::vector<Point> path;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() == kRoom) path.push_back(Hero().pos);
        return CurrentRoom() != kRoom;
      },
      300));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), Point(160, 164));
  EXPECT_EQ(CurrentRoom(), 0x800002u);

  // Runs the shared checks of items held over the exit: kItemA0362 and an item of another room,
  // with the tap target 0x800002 and exit cursor shape 3.
  CheckItemsOverExit({.room = kRoom,
                      .at = {160, 8},
                      .tapTarget = 0x800002,
                      .item = kItemA0362,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 3});
  // The exit rectangle runs from top 0 to bottom 17; at y = 17 the cursor must not take the exit
  // shape, so the bottom edge is outside the exit.
  Enter();
  Move(160, 17);
  EXPECT_NE(CursorShape(), 3);
}

// The exit's rectangle to its edges, and its walk point.
using Room800003ExitEdgesTest = ExitEdgesTest;
// Checks the rectangle 134 to 190 by 0 to 17 at its edges and the walk point (161, 164), each
// leading to room 0x800002.
TEST_F(Room800003ExitEdgesTest, TheExitToTheHub) {
  CheckExitEdges(kRoom, {.name = "to the hub",
                         .left = 134,
                         .top = 0,
                         .right = 190,
                         .bottom = 17,
                         .walkPoint = {161, 164},
                         .target = 0x800002,
                         .vars = {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
                         .heroAt = Point{230, 200}});
}

// The event that leaves the room goes no further than the room.
using Room800003LeavingTest = EventThatLeavesKit;
// Each event must change the room to its target and reach nothing past this room; the call to room
// 0x800007 needs VarFinalSceneCall set and one frame to fire.
TEST_F(Room800003LeavingTest, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the exit to the hub",
       {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}},
       {Input::kDoubleTap, 160, 8},
       0x800002},
      {"the call to room 0x800007",
       {{VarCameFromHub, 1}, {kFirstArrivalPlayed, 1}, {VarFinalSceneCall, 1}},
       Wait(1),
       0x800007},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800003test
