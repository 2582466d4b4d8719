// Room 0x400001 on the room kit: its start by the journey, from room
// 0x400002 and after a load, the state Start rebuilds in either phase, the
// objects Enter builds, the exit to room 0x400002, and the departure from
// the area after line 23107.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "sound/SoundObject.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400001Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room400001test {
namespace {

// Each scenario enters the room with one arrival flag set and runs 20 frames. It then checks that
// Start cleared that flag, set the room's own flag kCameFrom400001, and placed and turned the
// hero. Only "track" entries of the journal are compared, so other journal entries cannot make it
// fail.
TEST_F(Room400001Test, StartPlacesTheHeroByWhereHeCameFrom) {
  const Scenario scenarios[] = {
      {.name = "the journey",
       .room = kRoom,
       .vars = {{kCameFrom20009, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom20009, 0}, {kCameFrom400001, 1}},
       .expectHeroPos = Point(244, 168),
       .expectFacing = 270,
       .expectHeroVisible = true,
       .expectJournal = {"track 0xc000f fade 1 loop 3043-111027"},
       .journalOnly = {"track"}},
      {.name = "from room 0x400002: the music goes on",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom400002, 0}, {kCameFrom400001, 1}},
       .expectHeroPos = Point(530, 200),
       .expectFacing = 90,
       .expectHeroVisible = true,
       .expectJournal = kNothing,
       .journalOnly = {"track"}},
  };
  for (const Scenario& scenario : scenarios) {
    RunScenario(scenario);
    // HeroAtRestFacing asks that the hero has stopped, not only turned. expectFacing is optional,
    // and both scenarios set it, so dereferencing it here is valid.
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), *scenario.expectFacing)) << scenario.name;
    // The camera keeps the hero 160 pixels from its left edge: with the hero at x 530 the camera's
    // x is 370, and at x 244 it is 84.
    EXPECT_EQ(Scene().GetCamera().x, Hero().pos.x - 160) << scenario.name;
  }
  EXPECT_TRUE(Journal("track").empty()) << "from room 0x400002";

  // The journey takes item 0xA00A3 when room 0x20002's picture was taken.
  for (int taken : {1, 0}) {
    // StartGame is used rather than Enter, so the items are carried before ChangeRoom runs the
    // room's Start; Enter would already have started the room.
    StartGame();
    SetVar(kCameFrom20009, 1);
    SetVar(0x70002, taken);
    // Item 0xA00C1 is carried in both cases, to show that only 0xA00A3 is removed and that the
    // other item keeps its place.
    Scene().AddItem(0xA00C1);
    Scene().AddItem(kItemA00A3);
    ChangeRoom(kRoom);
    const std::vector<uint32_t> left =
        taken == 1 ? std::vector<uint32_t>{0xA00C1} : std::vector<uint32_t>{0xA00C1, kItemA00A3};
    EXPECT_EQ(Items(), left);
  }
  // Not when the hero comes from room 0x400002.
  StartGame();
  // The same 0x70002 value of 1 as in the loop, so the arrival flag is the only difference, and
  // the item stays.
  SetVar(kCameFrom400002, 1);
  SetVar(0x70002, 1);
  Scene().AddItem(kItemA00A3);
  ChangeRoom(kRoom);
  EXPECT_EQ(Items(), std::vector<uint32_t>{kItemA00A3});

  // A game saved here and loaded: the own flag is still 1, the music starts
  // again and the saved place wins.
  Enter();
  // The saved position (400, 200) and facing 180 differ from the placement after an arrival from
  // room 0x400002, (530, 200) facing 90, so the check below shows which one Start used.
  LoadSavedGame(kRoom, {400, 200}, 180);
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000f fade 1 loop 3043-111027"});
  EXPECT_EQ(Hero().pos, Point(400, 200));
  EXPECT_TRUE(StartShowsTheHero(kRoom));
  // Input and cursor on, whatever the room before left.
  StartGame();
  // Input and cursor are both switched off before the change, so only the room's own Start can
  // turn input back on.
  Scene().EnableInput(0, 1);
  Scene().ShowCursor(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// Each case enters with its variables and checks only the objects it lists. The rest of the loop
// checks the character's walk point, walk facing, talk point, listening group and second-place
// clip, each chosen by secondPlace alone.
TEST_F(Room400001Test, StartRebuildsThePhaseAndTheDeliveries) {
  const struct {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> shown;
    bool secondPlace;
  } cases[] = {
      {"first phase",
       {},
       {{0x10801, true},
        {kIdleFirst, true},
        {0x10802, false},
        {0x10803, false},
        {0x10808, false},
        {kSecondPlace, false},
        {0x10804, false},
        {0x10805, false},
        {0x10807, false}},
       false},
      {"0x170002", {{kDeliveredA02AC, 1}}, {{0x10804, true}, {0x10805, false}}, false},
      {"0x170003", {{kDeliveredA0284, 1}}, {{0x10805, true}, {0x10807, false}}, false},
      {"0x170004", {{kDeliveredA0285, 1}}, {{0x10807, true}, {0x10804, false}}, false},
      {"second phase",
       {{Var400001Phase2, 1}},
       {{0x10801, false},
        {kIdleFirst, false},
        {0x10802, true},
        {0x10803, true},
        {0x10808, true},
        {kSecondPlace, true}},
       true},
      {"second phase, 0x10803 taken",
       {{Var400001Phase2, 1}, {kPictureGone, 1}},
       {{0x10803, false}, {0x10802, true}},
       true},
  };
  // The first place's lines, in the order the room switches them off when it starts in the second
  // phase.
  const Texts firstPlaceLines = {23008, 23005, 23004, 23011, 23028, 23029,
                                 23030, 23031, 23049, 23055, 23111, 23114};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Enter starts again from the case's variables, so flags from the case before do not carry
    // over.
    Enter(c.vars);
    for (const auto& [id, shown] : c.shown) EXPECT_EQ(Shown(id), shown) << std::hex << id;
    // Var400001Phase2Seen is expected to be 1 in exactly the two second-phase cases and 0 in the
    // four others.
    EXPECT_EQ(Var(Var400001Phase2Seen), c.secondPlace ? 1 : 0);
    CSprite* character = Sprite(kCharacter);
    EXPECT_EQ(character->m_ptWalkPoint, c.secondPlace ? Point(338, 179) : Point(357, 215));
    EXPECT_EQ(character->m_nWalkFacing, c.secondPlace ? 180 : 45);
    EXPECT_EQ(character->m_ptTalkPoint, c.secondPlace ? Point(340, 82) : Point(310, 157));
    // The character listens through group 0x2170D in the first place and through the kSecondPlace
    // clip in the second.
    EXPECT_EQ(GroupListen(kCharacter), c.secondPlace ? kSecondPlace : 0x2170Du);
    EXPECT_EQ(Clip(kSecondPlace)->m_nPlayState == PLAY_PLAYING, c.secondPlace);
    // IsTextEnabled returns 0 for a text that is off, so text 23111 must be off in the second
    // place only.
    EXPECT_EQ(Database().IsTextEnabled(23111) == 0, c.secondPlace);
  }
  // Written out here, not taken from the room's list: a slip in either shows.
  Enter();
  StartGame();
  // The phase variable is set between StartGame and ChangeRoom, so the room's Start sees the
  // second phase the first time it runs.
  SetVar(Var400001Phase2, 1);
  ChangeRoom(kRoom);
  EXPECT_EQ(Switched("text-"), firstPlaceLines);
  // Exactly one state entry is expected from this start.
  EXPECT_EQ(Journal("state"), Lines{"state 1049345 1"});

  // Every delivery done: the place's use word is "Use" at each start.
  Enter({{kDeliveredA02AC, 1}, {kDeliveredA0284, 1}, {kDeliveredA0285, 1}});
  EXPECT_EQ(UseWord(kPlace), u"Use");
  // Two of the three deliveries are not enough; the word becomes "Use" only when all three flags
  // are 1.
  Enter({{kDeliveredA02AC, 1}, {kDeliveredA0284, 1}});
  EXPECT_NE(UseWord(kPlace), u"Use");
}

// The room is entered in the first phase with nothing delivered, and its objects are compared with
// tables written out in the test rather than read from the room.
TEST_F(Room400001Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  const tables::Made made[] = {{0x21701, 0x81701}, {0x21702, 0x81702}, {0x2170D, 0x8170D},
                               {0x21703, 0x81703}, {0x21704, 0x81704}, {0x21705, 0x81705},
                               {0x21706, 0x81706}, {0x21707, 0x81707}, {0x21708, 0x81708},
                               {0x2170C, 0x8170C}, {0x21709, 0x81709}, {0x2170A, 0x8170A},
                               {0x2170B, 0x8170B}, {0x2170E, 0x8170E}, {0x10801, 0x40801},
                               {0x10802, 0x40802}, {0x10803, 0x40803}, {0x10804, 0x40804},
                               {0x10805, 0x40805}, {0x10807, 0x40807}, {0x10808, 0x40808}};
  tables::ExpectMadeFrom(scene, made);
  // Shown in the first phase with nothing delivered: these, every other
  // clip and picture hidden.
  for (const tables::Made& row : made) {
    // Exactly three rows are expected to be visible: kIdleFirst, 0x2170B and picture 0x10801.
    const bool shown = row.id == kIdleFirst || row.id == 0x2170B || row.id == 0x10801;
    EXPECT_EQ(Shown(row.id), shown) << std::hex << row.id;
  }
  const tables::Made sounds[] = {{0xD02A1, 0x8002A1}, {0xD02A2, 0x8002A2}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD02A1, 0}, {0xD02A2, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::Made walkMaps[] = {{0x60017, 0x8000017}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  // The scene's active walk map must be the very object made from the walk-map table, not just one
  // with the same id.
  EXPECT_EQ(scene.GetWalkMap(), scene.FindRoomObject(0x60017));
  // ASSERT rather than EXPECT, so a missing track stops the test before the next line dereferences
  // a null pointer.
  ASSERT_NE(scene.FindTrack(0xC000F), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000F)->entryId, 0x200000Fu);
  const tables::At at[] = {{0x21701, {267, 161}}, {0x21702, {267, 161}}, {0x2170D, {267, 161}},
                           {0x21705, {267, 161}}, {0x21706, {267, 161}}, {0x21707, {327, 85}},
                           {0x21708, {340, 94}},  {0x2170C, {327, 85}},  {0x21709, {340, 94}},
                           {0x2170A, {340, 94}},  {0x21703, {400, 175}}, {0x21704, {398, 174}},
                           {0x2170B, {0, 115}},   {0x2170E, {147, 41}},  {0x10801, {94, 128}},
                           {0x10802, {76, 143}},  {0x10803, {138, 160}}, {0x10804, {169, 189}},
                           {0x10805, {189, 192}}, {0x10807, {274, 189}}, {0x10808, {98, 170}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {
      {0x21701, 33000}, {0x21702, 33000}, {0x2170D, 33000}, {0x21705, 33000}, {0x21706, 33000},
      {0x21707, 0},     {0x21708, 0},     {0x2170C, 0},     {0x21709, 0},     {0x2170A, 0},
      {0x21703, 10},    {0x21704, 10},    {0x2170B, 0},     {0x2170E, 10},    {0x10801, 10},
      {0x10802, 0},     {0x10803, 0},     {0x10804, 20},    {0x10805, 10},    {0x10807, 30},
      {kPlace, 40},     {0xE1602, 0},     {0xE1603, 0},     {kFaced, 0},      {0xE1605, 0},
      {0xE1606, 0},     {0xE1607, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {
      {0x10801, {233, 167}, 90}, {0x10802, {233, 167}, 90},  {0x10803, {251, 169}, 90},
      {0x10804, {280, 172}, 0},  {0x10805, {280, 172}, 0},   {0x10807, {280, 172}, 0},
      {kPlace, {332, 215}, 135}, {0xE1602, {370, 192}, 225}, {0xE1603, {435, 192}, 225},
      {kFaced, {380, 192}, 270}, {0xE1605, {486, 182}, 225}, {0xE1606, {486, 182}, 225},
      {0xE1607, {510, 182}, 225}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Hotspot hotspots[] = {
      {kPlace, {154, 184}, 167, 40, 40}, {0xE1602, {343, 109}, 94, 67},
      {0xE1603, {452, 155}, 35, 34},     {kFaced, {398, 183}, 18, 7},
      {0xE1605, {511, 141}, 5, 12},      {0xE1606, {499, 149}, 9, 6},
      {0xE1607, {518, 150}, 28, 18}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Mouth mouths[] = {{0x21702, 0x2170D}, {0x2170C, 0x21707}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Planes planes[] = {{0x2170E, 0x07000000}, {kCharacter, 0x03000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  const tables::Group groups[] = {
      {kCharacter,
       {0x21701, 0x21702, 0x2170D, 0x21705, 0x21706, 0x21707, 0x21708, 0x2170C, 0x21709, 0x2170A}}};
  tables::ExpectGroups(scene, groups);
  const uint32_t tappable[] = {kCharacter, 0x10801, 0x10802, 0x10803, kPlace, 0xE1602,
                               0xE1603,    kFaced,  0xE1605, 0xE1606, 0xE1607};
  const uint32_t notTappable[] = {0x10804, 0x10805, 0x10807, 0x10808, 0x21703, 0x2170E};
  tables::ExpectTappable(scene, tappable, notTappable);
  // The two countdown clips and picture 0x10808 have draw flag 10 set; the picture is drawn at
  // opacity 80 and the clips at 20.
  for (uint32_t id : {0x21703u, 0x21704u, 0x10808u}) {
    EXPECT_EQ(Sprite(id)->m_bDrawFlag10, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nOpacity, id == 0x10808 ? 80 : 20) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kTakingThePicture)->GetFootOffset(), Point(103, 128));
  // The picture-taking sprite shares the scene's walk map, and its foot offset (103, 128) is the
  // point that is placed on that map.
  EXPECT_EQ(Sprite(kTakingThePicture)->GetWalkMap(), Scene().GetWalkMap());
  EXPECT_EQ(Sprite(kCharacter)->m_nLinkFlags, 5);
  EXPECT_EQ(Band(1), (std::pair{181, 239}));
  EXPECT_EQ(Band(2), (std::pair{98, 191}));
  // The second-place clip shows frame 1 three times and then frame 2, at 1 frame a second, so one
  // round lasts four seconds.
  EXPECT_EQ(Clip(kSecondPlace)->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(Clip(kSecondPlace)->m_nFps, 1);
  EXPECT_EQ(Clip(kIdleFirst)->m_nFps, 3);
  EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 5u);
  for (uint32_t id : {kIdleFirst, 0x2170Bu}) {
    EXPECT_EQ(Clip(id)->m_nPlayState, PLAY_PLAYING) << std::hex << id;
  }
  // IsFinished returns 0 straight after Enter, which means the sound 0xD02A1 has been started and
  // has not ended.
  EXPECT_EQ(dynamic_cast<CSoundObject*>(Scene().FindObject(0xD02A1))->IsFinished(), 0u) << "played";
  EXPECT_NE(Scene().FindObject(0xF0001), nullptr) << "the countdown's timer";
  // Checks that the room declares the variables 0x170001 through 0x17000A, ten in all.
  tables::ExpectDeclared(m_state, 0x170001, 0x17000A);
}

TEST_F(Room400001Test, TheExitLeadsToRoom400002) {
  // The exit rectangle spans x 534 to 552 and y 169 to 224. In the last case, x 533 is one pixel
  // left of it and y 225 one pixel below it, so neither double tap leaves the room. In the fourth
  // case, the second tap replaces the walk, so the hero ends at (420, 220) and stays in the room.
  const Scenario scenarios[] = {
      {.name = "a tap walks, then leaves",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .hero = HeroPlace{{450, 200}, 0},
       .inputs = {{Input::kTap, 540, 200}, Wait(300)},
       .expectRoom = 0x400002},
      {.name = "a double tap leaves at once",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .hero = HeroPlace{{450, 200}, 0},
       .inputs = {{Input::kDoubleTap, 540, 200}, Wait(1)},
       .expectRoom = 0x400002},
      {.name = "the hero inside leaves without a walk",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .hero = HeroPlace{{540, 210}, 0},
       .inputs = {{Input::kTap, 545, 180}, Wait(1)},
       .expectRoom = 0x400002},
      {.name = "a tap elsewhere during the walk drops it",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {{Input::kTap, 540, 200}, Wait(1), {Input::kTap, 420, 220}, Wait(300)},
       .expectHeroPos = Point(420, 220),
       .expectRoom = kRoom},
      {.name = "outside the rectangle",
       .room = kRoom,
       .vars = {{kCameFrom400002, 1}},
       .hero = HeroPlace{{450, 200}, 0},
       .inputs = {{Input::kDoubleTap, 533, 200}, {Input::kDoubleTap, 540, 225}, Wait(2)},
       .expectRoom = kRoom},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // The same check of items let go at (540, 200), with Enter as the way into the room and exit
  // cursor 5.
  CheckItemsOverExit({.room = kRoom,
                      .at = {540, 200},
                      .tapTarget = 0x400002,
                      .item = kItemA0282,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 5});
}

TEST_F(Room400001Test, AfterLine23107TheAreaIsLeftOnceTheCharacterIsFree) {
  // cutsceneFrames is set to 0, so the room is still kRoom when checked below and changes only
  // after the explicit EndCutscene.
  cutsceneFrames = 0;
  Enter();
  // The character is locked, so it counts as still talking when the hook fires.
  Lock(kCharacter, true);
  Hook(false, 23107, 0, 2);
  EXPECT_EQ(Var(kLeaveArea), 1);
  Frames(5);
  EXPECT_TRUE(Journal("cutscene").empty()) << "the character still talks";
  Lock(kCharacter, false);
  Frames(2);
  // Two frames after the release the flag is cleared and cutscene 0x400007 is started, with input
  // off and the screen frozen.
  EXPECT_EQ(Var(kLeaveArea), 0);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400007"});
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_TRUE(ScreenFrozen());
  EXPECT_EQ(CurrentRoom(), kRoom) << "not before the cutscene ended";
  EndCutscene();
  // After the cutscene ends, the area is left for room 0x800003 within 20 frames.
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == 0x800003; }, 20));
  EXPECT_EQ(Journal("room"), Lines{"room 0x800003"});
  EXPECT_FALSE(Scene().IsInputEnabled()) << "for the next room to undo";
  EXPECT_TRUE(ScreenFrozen());
}

// The exit's rectangle to its edges, and its walk point.
using Room400001ExitEdgesTest = ExitEdgesTest;
// The walk point (551, 204) lies inside the rectangle, one pixel from its right edge at 552, so a
// hero who walks there is already in the exit.
TEST_F(Room400001ExitEdgesTest, TheExitToRoom400002) {
  CheckExitEdges(kRoom, {.name = "to 0x400002",
                         .left = 534,
                         .top = 169,
                         .right = 552,
                         .bottom = 224,
                         .walkPoint = {551, 204},
                         .target = 0x400002,
                         .vars = {{kCameFrom400002, 1}},
                         .heroAt = Point{450, 200}});
}

// Items let go over the exit: only the drop on nothing to act on is a tap
// there, which leaves after the walk.
using Room400001ItemsOverExitTest = ItemsOverExitTest;
TEST_F(Room400001ItemsOverExitTest, ItemsOverTheExit) {
  // Items 0xA0284 and 0xA0286 are let go at (540, 200), inside the rectangle, with the hero
  // waiting at (450, 200) facing 0.
  CheckItemsOverExit({.name = "to 0x400002",
                      .room = kRoom,
                      .at = {540, 200},
                      .tapTarget = 0x400002,
                      .item = 0xA0284,
                      .other = 0xA0286,
                      .hero = HeroPlace{{450, 200}, 0}});
}

}  // namespace
}  // namespace kit::room400001test
