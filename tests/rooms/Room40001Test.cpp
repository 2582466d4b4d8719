// Room 0x40001 on the room kit: its start from the travel map and after a
// load, the state Start rebuilds, the objects Enter builds, the exit, the
// pictures taken, the idle chains of two characters, the switch of the
// dialogue lines and the news, what OnEventSync keeps in step, and the line
// hooks with the scenes of lines 16157 to 16162.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/small_areas/Room40001Page.h"
#include "sound/SoundObject.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room40001test {
namespace {

using room40001::kFrontPicture;
using room40001::kFrontPictureTaken;
using room40001::kItemGiven;
using room40001::kLeft;
using room40001::kLeftBack;
using room40001::kLeftFirst;
using room40001::kLeftLoop;
using room40001::kLeftSecondA;
using room40001::kLeftSecondB;
using room40001::kLeftSecondState;
using room40001::kLeftSwitchDue;
using room40001::kMiddle;
using room40001::kMiddleGone;
using room40001::kMiddleIdle;
using room40001::kMiddleLoop;
using room40001::kMiddleOnce;
using room40001::kMiddlePicture;
using room40001::kMiddlePictureTaken;
using room40001::kMiddleTalk;
using room40001::kNewsFlag;
using room40001::kRight;
using room40001::kRightChanged;
using room40001::kRightIdle;
using room40001::kRightPicture;
using room40001::kRightPictureTaken;
using room40001::kSceneEnd;
using room40001::kSceneShadow;
using room40001::kStandingShadow;
using room40001::kSwitchBoth1;
using room40001::kSwitchBoth2;
using room40001::kSwitchFirst;
constexpr uint32_t kRoom = 0x40001;
constexpr uint32_t kMap = 0x10001;

using Lines = std::vector<std::string>;

// The dialogue switch's first condition, which offers the hero line 16157.
const VarValues kOffers16157 = {{kSwitchFirst, 1}, {kSwitchBoth1, 1}, {kSwitchBoth2, 1}};

class Room40001Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    quiet = {"room 0x40001", "sound 0xd01c1", "sound 0xd01cc"};
  }
  // From the travel map, with the variables set.
  void Enter(const VarValues& vars = {}) {
    EnterFrom(kRoom, kCameFrom10001, vars);
    // Item 0xA012A is another room's.
    m_state.DefineItem(0xA012A, 0x401C7);
  }
};

TEST_F(Room40001Test, StartPlacesTheHeroWhenHeComesFromTheMap) {
  RunScenario({.name = "from the map",
               .room = kRoom,
               .vars = {{kCameFrom10001, 1}},
               .inputs = {Wait(20)},
               .expectVars = {{kCameFrom10001, 0}, {kCameFrom40001, 1}},
               .expectHeroPos = Point(22, 152),
               .expectFacing = 270,
               .expectHeroVisible = true,
               .expectJournal = {"track 0xc0009 fade 1 loop 2442-117627"},
               .journalOnly = {"track"}});
  EXPECT_EQ(Scene().GetCamera().x, 0);
  Scene().GetHero()->SetPosition(300, 200);
  LoadSavedGame(kRoom, {400, 200}, 90);
  Frame();
  EXPECT_EQ(Hero().pos, Point(400, 200)) << "a load places by the saved game";
}

TEST_F(Room40001Test, StartRebuildsTheRoomFromTheVariables) {
  const struct {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
    Texts off = {};
  } cases[] = {
      {"a first visit",
       {},
       {{kMiddlePicture, true},
        {kFrontPicture, true},
        {kRightPicture, true},
        {kRightIdle, true},
        {kMiddleIdle, true},
        {kLeftFirst, true},
        {kLeftSecondA, false},
        {0x106C4, false}}},
      {"0x100001", {{kMiddlePictureTaken, 1}}, {{kMiddlePicture, false}, {kFrontPicture, true}}},
      {"0x100002", {{kFrontPictureTaken, 1}}, {{kFrontPicture, false}, {kRightPicture, true}}},
      {"0x100003", {{kRightPictureTaken, 1}}, {{kRightPicture, false}, {kMiddlePicture, true}}},
      {"0x100006", {{kMiddleGone, 1}}, {{kMiddleIdle, false}, {kRightIdle, true}}},
      {"0x10000F", {{kLeftSecondState, 1}}, {{kLeftSecondA, true}, {kLeftFirst, false}}},
      // Written out here, not taken from the room's list: a slip in either shows.
      {"0x100005",
       {{kRightChanged, 1}},
       {{kRightIdle, false}, {kMiddleIdle, true}},
       {16004, 16005, 16006, 16017, 16034, 16035, 16036, 16037, 16039}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    for (const auto& [id, visible] : c.visible) EXPECT_EQ(Shown(id), visible) << std::hex << id;
    EXPECT_EQ(Switched("text-"), c.off);
    EXPECT_EQ(Scene().IsInteractive(kLeft), c.vars.empty() || c.vars[0].first != kLeftSecondState);
    EXPECT_TRUE(Scene().IsInteractive(kRight)) << "the left character alone";
  }
  StartGame();
  SetVar(kLeftSecondState, 1);
  ChangeRoom(kRoom);
  EXPECT_EQ(Clip(kLeftSecondA)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Clip(kLeftSecondA)->m_nFps, 5);
  StartGame();
  ChangeRoom(kRoom);
  EXPECT_EQ(Clip(kLeftFirst)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Clip(kLeftFirst)->m_nFps, 5);
}

TEST_F(Room40001Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  const tables::Made made[] = {
      {0x21001, 0x81001}, {0x21005, 0x81005}, {0x21028, 0x81027}, {0x21027, 0x81026},
      {0x21026, 0x81025}, {0x2101A, 0x8101A}, {0x2100C, 0x8100C}, {0x2101B, 0x8100C},
      {0x21010, 0x81010}, {0x2101C, 0x81010}, {0x21019, 0x81019}, {0x2101D, 0x8101B},
      {0x2101E, 0x8101C}, {0x2101F, 0x8101D}, {0x21020, 0x8101F}, {0x21025, 0x81024},
      {0x21029, 0x81028}, {0x2102A, 0x81029}, {0x2102B, 0x8102A}, {0x2102C, 0x8102B},
      {0x106C1, 0x406C1}, {0x106C2, 0x406C2}, {0x106C4, 0x406C2}, {0x106C3, 0x406C3},
      {0x106C5, 0x406C4}, {0x106C6, 0x406C5}};
  tables::ExpectMadeFrom(scene, made);
  const tables::At at[] = {
      {kRight, {332, 85}},         {kRightIdle, {332, 85}},      {0x21007, {332, 91}},
      {0x21026, {332, 85}},        {0x21028, {336, 85}},         {0x21008, {197, 83}},
      {0x21009, {197, 83}},        {0x2100A, {197, 83}},         {0x2100B, {183, 91}},
      {0x2100C, {197, 88}},        {0x2101B, {197, 88}},         {0x2100D, {197, 88}},
      {0x2100E, {183, 98}},        {0x2100F, {183, 98}},         {0x21010, {183, 83}},
      {0x2101C, {183, 83}},        {0x2102A, {197, 83}},         {kLeft, {66, 107}},
      {kLeftFirst, {66, 107}},     {0x21014, {34, 55}},          {0x21015, {41, 97}},
      {0x21011, {50, 103}},        {0x21029, {57, 109}},         {0x2101D, {94, 36}},
      {0x2101E, {94, 36}},         {0x2101F, {94, 36}},          {0x21020, {127, 37}},
      {0x21021, {127, 37}},        {0x21022, {127, 37}},         {0x21023, {127, 37}},
      {0x21024, {127, 37}},        {0x21025, {127, 37}},         {0x21019, {0, 0}},
      {kFrontPicture, {213, 146}}, {kMiddlePicture, {168, 160}}, {0x106C4, {168, 160}},
      {kRightPicture, {311, 99}},  {kSceneShadow, {135, 142}},   {kStandingShadow, {346, 195}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {
      {0x21019, 10},       {kMiddlePicture, 33000}, {0x106C4, 33000},  {kFrontPicture, 33000},
      {0x2101D, 50},       {0x2101E, 50},           {0x2101F, 50},     {0x21020, 20},
      {0x21021, 20},       {0x21022, 20},           {0x21023, 20},     {0x21024, 20},
      {0x21025, 20},       {kMiddle, 10},           {kMiddleIdle, 10}, {kLeft, 33000},
      {kLeftFirst, 33000}, {kRight, 33000},         {0x21014, 34000},  {0x21015, 34000},
      {kSceneShadow, 10},  {kStandingShadow, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {
      {kFrontPicture, {250, 212}, 0},   {kMiddlePicture, {188, 210}, 0},
      {kRightPicture, {334, 142}, 180}, {0xE0F06, {215, 215}, 0},
      {0xE0F01, {42, 140}, 180},        {0xE0F02, {161, 150}, 180},
      {0xE0F03, {250, 212}, 0},         {0xE0F04, {277, 180}, 180},
      {0xE0F05, {367, 152}, 225},       {kRight, {310, 205}, 270},
      {kMiddle, {159, 147}, 225},       {kLeft, {170, 180}, 90}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Hotspot hotspots[] = {{0xE0F06, {193, 147}, 23, 19}, {0xE0F01, {31, 55}, 30, 80},
                                      {0xE0F02, {87, 19}, 163, 65},  {0xE0F03, {221, 155}, 36, 84},
                                      {0xE0F04, {256, 92}, 34, 28},  {0xE0F05, {371, 54}, 28, 82}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Mouth mouths[] = {{0x21007, 0x21005},
                                  {0x21026, 0x21028},
                                  {0x21012, 0x21012},
                                  {0x21013, 0x21013},
                                  {0x21029, 0x21029}};
  tables::ExpectMouthClips(scene, mouths);
  const uint32_t tappable[] = {kFrontPicture, kRightPicture, kMiddlePicture, kMiddle,
                               kLeft,         kRight,        0xE0F06,        0xE0F01,
                               0xE0F02,       0xE0F04,       0xE0F05};
  const uint32_t notTappable[] = {0xE0F03, 0x106C4, kSceneShadow, 0x21019};
  tables::ExpectTappable(scene, tappable, notTappable);
  EXPECT_EQ(GroupListen(kRight), kRightIdle);
  EXPECT_EQ(GroupListen(kLeft), 0x21012u);
  EXPECT_EQ(Clip(kMiddleLoop)->m_vFrameList,
            (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(kMiddleLoop)->m_nFps, 4);
  EXPECT_EQ(Clip(kMiddleIdle)->m_nFps, 2);
  EXPECT_EQ(Clip(0x21001)->m_nFps, 1);
  EXPECT_EQ(Clip(kLeftSecondB)->m_nFps, 5);
  EXPECT_EQ(Clip(kLeftSecondB)->m_nRepeat, 2u);
  EXPECT_EQ(Clip(0x21019)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Clip(0x21001)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Clip(kMiddleIdle)->m_nPlayState, PLAY_PLAYING);
  EXPECT_EQ(Clip(kMiddleIdle)->m_vFrameList, (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));
  EXPECT_EQ(Clip(kMiddleIdle)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kLeftSecondA)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kLeftFirst)->m_nRepeat, 1u);
  // How the characters' clips follow their groups, and where the right one
  // is spoken to.
  for (auto [id, flags] : {std::pair{kRight, 5u}, std::pair{kLeft, 5u}, std::pair{kMiddle, 9u}}) {
    EXPECT_EQ(Sprite(id)->m_nLinkFlags, flags) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kRight)->m_ptTalkPoint, Point(355, 86));
  // The two shadows are drawn as shadows.
  for (uint32_t id : {kSceneShadow, kStandingShadow}) {
    EXPECT_EQ(Sprite(id)->m_nOpacity, 75) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_bDrawFlag80, 1) << std::hex << id;
  }
  for (uint32_t id : {kLeft, 0x2101Du, 0x2101Eu, 0x2101Fu}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, 0x02000000u) << std::hex << id;
  }
  // The left character's scene clips are scaled like the hero.
  for (uint32_t id : {0x2101Du, 0x2101Eu, 0x2101Fu}) {
    EXPECT_EQ(Sprite(id)->m_ptFootOffset, Point(76, 145)) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_pWalkMap, scene.GetWalkMap()) << std::hex << id;
  }
  EXPECT_TRUE(Sprite(kMiddle)->m_bPriorityOn);
  EXPECT_EQ(Band(1), (std::pair{0, 239}));
  EXPECT_EQ(Band(2), (std::pair{145, 206}));
  ExpectSharedCharacters();
  // The sounds, the walk map, the items and the track from their entries;
  // the variables declared.
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD01C1; id <= 0xD01CE; ++id) sounds.push_back({id, id + 0x730000});
  tables::ExpectSoundsFrom(scene, sounds);
  // The two ambient sounds and the track without end; the others keep
  // playing once.
  const tables::Loops loops[] = {{0xD01C1, 0}, {0xD01C2, 1}, {0xD01C3, 1}, {0xD01C4, 1},
                                 {0xD01C5, 1}, {0xD01C6, 1}, {0xD01C7, 1}, {0xD01C8, 1},
                                 {0xD01C9, 1}, {0xD01CA, 1}, {0xD01CB, 1}, {0xD01CC, 0},
                                 {0xD01CD, 1}, {0xD01CE, 1}, {0xC0009, 0}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60010, 0x8000010});
  tables::ExpectItemIcons(m_state, 0xA01C1, 0xA01C7, 0x401C1);
  ASSERT_NE(scene.FindTrack(0xC0009), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC0009)->entryId, 0x2000009u);
  tables::ExpectDeclared(m_state, 0x100001, 0x100006);
  tables::ExpectDeclared(m_state, 0x100008, 0x100009);
  tables::ExpectDeclared(m_state, 0x10000B, 0x10000F);
  EXPECT_TRUE(m_state.HasVar(kCameFrom40001));
  EXPECT_TRUE(StartShowsTheHero(kRoom));
  // Hidden by Enter, as the room's table gives them; Start shows the left
  // character's first idle clip.
  Enter();
  for (uint32_t id :
       {0x21001u, 0x21002u,     0x21003u,       0x21004u, 0x21006u, 0x21027u, 0x21007u, 0x21026u,
        0x21028u, 0x2101Au,     0x21008u,       0x21009u, 0x2100Au, 0x2100Bu, 0x2101Bu, 0x2100Du,
        0x2100Eu, 0x2100Fu,     0x21010u,       0x2101Cu, 0x2102Au, 0x21011u, 0x21012u, 0x21013u,
        0x21014u, 0x21015u,     0x21016u,       0x21017u, 0x21029u, 0x2102Bu, 0x2102Cu, 0x2101Du,
        0x2101Eu, 0x2101Fu,     0x21020u,       0x21021u, 0x21022u, 0x21023u, 0x21024u, 0x21025u,
        0x106C4u, kSceneShadow, kStandingShadow}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
}

TEST_F(Room40001Test, TheExitLeadsBackToTheMap) {
  const Scenario scenarios[] = {
      {.name = "a tap walks, then leaves",
       .room = kRoom,
       .hero = HeroPlace{{120, 200}, 0},
       .inputs = {{Input::kTap, 5, 120}, Wait(300)},
       .expectRoom = kMap},
      {.name = "a double tap leaves at once",
       .room = kRoom,
       .hero = HeroPlace{{120, 200}, 0},
       .inputs = {{Input::kDoubleTap, 5, 120}, Wait(1)},
       .expectRoom = kMap},
      {.name = "the hero inside leaves without a walk",
       .room = kRoom,
       .hero = HeroPlace{{6, 150}, 0},
       .inputs = {{Input::kTap, 5, 120}, Wait(1)},
       .expectRoom = kMap},
      {.name = "a tap elsewhere drops it",
       .room = kRoom,
       .hero = HeroPlace{{160, 220}, 0},
       .inputs = {{Input::kTap, 5, 120}, Wait(1), {Input::kTap, 160, 230}, Wait(300)},
       .expectRoom = kRoom},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  CheckItemsOverExit({.room = kRoom,
                      .at = {5, 120},
                      .tapTarget = kMap,
                      .item = 0xA01C1,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 9});
}

using Room40001ExitTest = ExitEdgesTest;

TEST_F(Room40001ExitTest, TheExitHasItsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {"travel map", 0, 87, 12, 155, {0, 152}, kMap, {}, {120, 200}});
}

TEST_F(Room40001Test, ThePicturesAreTakenByUse) {
  Enter();
  Scene().GetHero()->m_nWantedFacing = 90;
  Verb(EVT_USE, kMiddlePicture);
  EXPECT_EQ(GesturesIn(60), std::vector<int>{ACTOR_DO_GESTURE_4});
  ASSERT_TRUE(RunUntil([&] { return Var(kMiddlePictureTaken) == 1; }, 300));
  EXPECT_EQ(Hero().facing, 0);
  EXPECT_FALSE(Shown(kMiddlePicture));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA01C2});
  EXPECT_EQ(Journal("text"), (Lines{"text- 16072", "text+ 16080"}));

  Verb(EVT_USE, kFrontPicture);
  Frames(60);
  EXPECT_EQ(Var(kFrontPictureTaken), 0) << "before the right character changed";
  EXPECT_TRUE(Shown(kFrontPicture));

  Enter({{kRightChanged, 1}});
  Verb(EVT_USE, kFrontPicture);
  EXPECT_EQ(GesturesIn(60), std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(250, 222));
  ASSERT_TRUE(RunUntil([&] { return Var(kFrontPictureTaken) == 1; }, 300));
  EXPECT_FALSE(Shown(kFrontPicture));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA012A});
}

TEST_F(Room40001Test, TheMiddleCharactersIdleChainRunsOnItsTimer) {
  Enter();
  ASSERT_TRUE(RunUntil([&] { return Shown(kMiddleLoop); }, 200));
  EXPECT_FALSE(Shown(kMiddleIdle));
  EXPECT_EQ(Clip(kMiddleLoop)->m_nRepeat, 0u) << "endless";
  EXPECT_FALSE(Journal("sound 0xd01c5").empty()) << "the idle clip's last frame";
  Frames(60);
  EXPECT_TRUE(Shown(kMiddleLoop)) << "at least three seconds";
  ASSERT_TRUE(RunUntil([&] { return Shown(kMiddleOnce); }, 400));
  EXPECT_EQ(Clip(kMiddleOnce)->m_vFrameList, (std::vector<int>{1, 1}));
  ASSERT_TRUE(RunUntil([&] { return Shown(kMiddleIdle); }, 100));
  EXPECT_FALSE(Shown(kMiddleOnce));

  Enter({{kMiddleGone, 1}});
  Sprite(kMiddleIdle)->Show(1, 0);
  Frames(100);
  EXPECT_FALSE(Shown(kMiddleLoop)) << "gone: its chain stands still";
}

TEST_F(Room40001Test, TheLeftCharactersIdleChainsFollowItsState) {
  Enter();
  std::set<uint32_t> passes;
  for (int round = 0; round < 6; ++round) {
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftLoop); }, 200)) << round;
    passes.insert(Clip(kLeftLoop)->m_nRepeat);
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftBack); }, 600)) << round;
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftFirst); }, 100)) << round;
  }
  for (uint32_t n : passes) {
    EXPECT_GE(n, 5u);
    EXPECT_LE(n, 10u);
  }
  EXPECT_GT(passes.size(), 1u) << "drawn anew each time";

  Enter({{kLeftSecondState, 1}});
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftSecondB); }, 200)) << round;
    EXPECT_FALSE(Shown(kLeftSecondA));
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftSecondA); }, 200)) << round;
  }
  EXPECT_FALSE(Shown(kLeftLoop));
}

// The random waits and picks on their bounds: the middle character loops
// from 3000 to 12999 ms; the left one's loop plays 5 and the draw modulo 6
// passes (a draw of 0 gives 5, of 32759 gives 10). Each character is
// watched with the other's chain still, so that the draw is its own.
TEST_F(Room40001Test, TheIdleChainsDrawTheirWaitsAndPassesWithinTheirBounds) {
  using room40001::kTimer;
  for (const auto& [draw, waitMs] : {std::pair{0, 3000}, std::pair{kRandomMax, 12999}}) {
    SCOPED_TRACE(waitMs);
    Enter({{kLeftSecondState, 1}});
    // Each frame draws from the seed until the timer starts.
    const uint32_t seed = SeedDrawing(draw);
    SeedRandom(seed);
    ASSERT_TRUE(RunUntil(
        [&] {
          SeedRandom(seed);
          return Shown(kMiddleLoop);
        },
        200));
    // Started this frame or the one before (a frame is 40 ms).
    const int left = TimerLeft(kTimer);
    EXPECT_TRUE(left == waitMs || left == waitMs - 40) << left;
  }
  for (const auto& [draw, passes] : {std::pair{0, 5u}, std::pair{32759, 10u}}) {
    SCOPED_TRACE(passes);
    Enter({{kMiddleGone, 1}});
    SeedRandom(SeedDrawing(draw));
    ASSERT_TRUE(RunUntil([&] { return Shown(kLeftLoop); }, 200));
    EXPECT_EQ(Clip(kLeftLoop)->m_nRepeat, passes);
  }
}

TEST_F(Room40001Test, TheDialogueSwitchAndTheNews) {
  const Texts on = {16029, 16157};
  const Texts off = {16027, 16154};
  const struct {
    const char* name;
    VarValues vars;
    VarValues expect;
    bool switched;
  } cases[] = {
      {"first condition",
       {{0x10000B, 1}, {0x10000C, 1}, {0x10000D, 1}},
       {{0x10000B, 0}, {0x10000C, 0}, {0x10000D, 0}},
       true},
      {"second condition",
       {{0x10000E, 1}, {0x10000C, 1}, {0x10000D, 1}},
       {{0x10000E, 0}, {0x10000C, 0}, {0x10000D, 0}},
       true},
      {"both: the second stays",
       {{0x10000B, 1}, {0x10000E, 1}, {0x10000C, 1}, {0x10000D, 1}},
       {{0x10000B, 0}, {0x10000E, 1}, {0x10000C, 0}},
       true},
      {"one missing", {{0x10000B, 1}, {0x10000C, 1}}, {{0x10000B, 1}, {0x10000C, 1}}, false},
      {"the other missing", {{0x10000E, 1}, {0x10000D, 1}}, {{0x10000E, 1}, {0x10000D, 1}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    Frame();
    for (const auto& [id, value] : c.expect) EXPECT_EQ(Var(id), value) << std::hex << id;
    EXPECT_EQ(Switched("text+"), c.switched ? on : Texts{});
    EXPECT_EQ(Switched("text-"), c.switched ? off : Texts{});
    EXPECT_EQ(Journal("text").size(), c.switched ? 4u : 0u) << "once";
  }
  ExpectNewsSettles(kRoom, kNewsFlag, {5, 120}, kMap);
}

TEST_F(Room40001Test, OnEventSyncKeepsTheCharactersInStep) {
  // The left character's second state, once its conversation is over; it
  // takes the place of the clip the scene of 16161 shows when another
  // speaker says that line.
  Enter();
  Sprite(0x21011)->Show(1, 1);
  Lock(kLeft, true);
  SetVar(kLeftSwitchDue, 1);
  Frames(3);
  EXPECT_EQ(Var(kLeftSecondState), 0);
  Lock(kLeft, false);
  Frame();
  EXPECT_EQ(Var(kLeftSwitchDue), 0);
  EXPECT_EQ(Var(kLeftSecondState), 1);
  EXPECT_TRUE(Shown(kLeftSecondA));
  EXPECT_EQ(Clip(kLeftSecondA)->m_nFps, 5);
  EXPECT_EQ(Clip(kLeftSecondA)->m_nPlayState, PLAY_PLAYING);
  EXPECT_FALSE(Shown(0x21011));
  EXPECT_EQ(Journal("text+"), Lines{"text+ 16164"});
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line"), Lines{"line 16164:0"});

  // The right character's idle clip goes once it changed and is free.
  Enter({{kRightChanged, 1}});
  Lock(kRight, true);
  Sprite(kRightIdle)->Show(1, 1);
  Frames(2);
  EXPECT_TRUE(Shown(kRightIdle));
  Lock(kRight, false);
  Frame();
  EXPECT_FALSE(Shown(kRightIdle));

  // The standing shadow follows the setting until the right character
  // changed.
  for (bool on : {false, true}) {
    shadows = on;
    Enter();
    EXPECT_EQ(Shown(kStandingShadow), on);
    Enter({{kRightChanged, 1}});
    EXPECT_FALSE(Shown(kStandingShadow));
  }

  // The frame sounds of two clips.
  Enter();
  Sprite(0x2101E)->Show(1, 1);
  for (auto [frame, sound] : {std::pair{2, "sound 0xd01cd"}, std::pair{7, "sound 0xd01ce"}}) {
    Clip(0x2101E)->SetFrame(frame);
    journal.clear();
    Frame();
    EXPECT_EQ(Journal(sound), Lines{sound});
  }
  for (auto [frame, sound] : {std::pair{2, "sound 0xd01ca"}, std::pair{3, "sound 0xd01cb"}}) {
    Clip(0x21004)->SetFrame(frame);
    journal.clear();
    Frame();
    EXPECT_EQ(Journal(sound), Lines{sound}) << "hidden as it is";
  }
}

// The hooks that neither give the hero an item nor have him gesture (those
// that do run as he says their lines, in the next test).
struct HookCase {
  const char* name;
  bool before;
  uint32_t text;
  // Said by the hero through the talk controller (a hook that plays the
  // middle character's clips), rather than posted alone.
  bool said = false;
  VarValues vars = {};
  VarValues expectVars = {};
  std::vector<std::pair<uint32_t, bool>> visible = {};
  Texts on = {};
};

TEST_F(Room40001Test, TheLineHooksSwitchLinesAndPlayTheMiddleCharacter) {
  const HookCase cases[] = {
      {.name = "16156",
       .before = true,
       .text = 16156,
       .said = true,
       .visible = {{kMiddleLoop, true}, {kMiddleTalk, false}, {kMiddleIdle, false}}},
      {.name = "16066 before the picture", .before = true, .text = 16066, .on = {16072}},
      {.name = "16066 after it",
       .before = true,
       .text = 16066,
       .vars = {{kMiddlePictureTaken, 1}},
       .on = {16080}},
      {.name = "16027",
       .before = false,
       .text = 16027,
       .said = true,
       .visible = {{kMiddleLoop, true}, {kMiddleTalk, false}}},
      // With the character gone its idle chain stands still on the clip.
      {.name = "16029 plays twice and ends on the idle clip",
       .before = false,
       .text = 16029,
       .said = true,
       .vars = {{kMiddleGone, 1}, {kSwitchFirst, 1}, {kSwitchBoth1, 1}, {kSwitchBoth2, 1}},
       .visible = {{kMiddleIdle, true}, {kMiddleTalk, false}}},
      {.name = "16154 the first time",
       .before = false,
       .text = 16154,
       .expectVars = {{StoryFlag12, 1}},
       .on = {16096}},
      {.name = "16154 later", .before = false, .text = 16154, .vars = {{StoryFlag12, 1}}},
      {.name = "16156 after it is done",
       .before = false,
       .text = 16156,
       .visible = {{kMiddleTalk, false}}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    journal.clear();
    if (c.said) {
      SayHooked(c.text, 0);
    } else {
      Hook(c.before, c.text, 0, 0);
    }
    EXPECT_TRUE(GesturesIn(300).empty());
    EXPECT_FALSE(HookBusy());
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    for (const auto& [id, visible] : c.visible) EXPECT_EQ(Shown(id), visible) << std::hex << id;
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Switched("text+"), c.on);
  }
}

// The hooks that give the hero items run as he says their lines, held by
// the conversation: the items, the pictures he takes, the gestures he
// makes for them and where they aim, and where his walk ends (the right
// character's walk point, on the walk map's even rows).
TEST_F(Room40001Test, TheHerosItemHooksRunAsHeSaysTheirLines) {
  const struct {
    Scenario row;
    // The hero's gestures while the line is said, in order, and the point
    // the last one aims at.
    std::vector<int> gestures = {};
    std::optional<Point> toward = {};
  } rows[] = {
      {.row = {.name = "16055 before the change",
               .vars = {{kRightChanged, 0}},
               .inputs = {HookedLine(16055, 0)},
               .expectVars = {{kRightPictureTaken, 0}},
               .expectObjects = {{kRightPicture, true}},
               .expectItems = std::vector<uint32_t>{}}},
      {.row = {.name = "16055 after it",
               .vars = {{kRightChanged, 1}},
               .inputs = {HookedLine(16055, 0)},
               .expectVars = {{kRightPictureTaken, 1}},
               .expectObjects = {{kRightPicture, false}},
               .expectItems = std::vector<uint32_t>{0xA01C5}},
       .gestures = {ACTOR_DO_GESTURE_3},
       .toward = Point(334, 142)},
      {.row = {.name = "16020 the first time",
               .inputs = {HookedLine(16020, 0)},
               .expectVars = {{kItemGiven, 1}},
               .expectItems = std::vector<uint32_t>{0xA01C3}},
       .gestures = {ACTOR_DO_GESTURE_4},
       .toward = Point(215, 225)},
      {.row = {.name = "16020 later",
               .vars = {{kItemGiven, 1}},
               .inputs = {HookedLine(16020, 0)},
               .expectItems = std::vector<uint32_t>{}}},
      // There and back to the right character.
      {.row = {.name = "16077 hands the picture over",
               .inputs = {HookedLine(16077, 0)},
               .expectVars = {{kMiddlePictureTaken, 1}},
               .expectObjects = {{kMiddlePicture, false}},
               .expectHeroPos = Point(310, 204),
               .expectItems = std::vector<uint32_t>{0xA01C2}},
       .gestures = {ACTOR_DO_GESTURE_4}},
      // Turned away from the point his gesture aims at, he keeps his facing.
      {.row = {.name = "16002 keeps the hero where he stands",
               .hero = HeroPlace{{22, 152}, 135},
               .inputs = {HookedLine(16002, 0)},
               .expectHeroPos = Point(22, 152),
               .expectFacing = 135,
               .expectItems = std::vector<uint32_t>{}},
       .gestures = {ACTOR_DO_GESTURE_4},
       .toward = Point(42, 0)},
  };
  for (const auto& c : rows) {
    Scenario row = c.row;
    row.room = kRoom;
    row.vars.push_back({kCameFrom10001, 1});
    HeroGestures gestures;
    everyFrame = [&] { gestures.Look(*Scene().GetHero()); };
    RunScenario(row);
    everyFrame = nullptr;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(gestures.seen, c.gestures);
    if (c.toward) {
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, *c.toward);
    }
  }
}

TEST_F(Room40001Test, TheScenesChangeTheCharactersForGood) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "shadows on" : "shadows off");
    shadows = on;
    Enter(kOffers16157);
    Scene().GetHero()->SetPosition(300, 200);
    // The hero says the line, held by the conversation: only a forced hide
    // puts him away for the scene.
    bool shadowSeen = false;
    everyFrame = [&] { shadowSeen = shadowSeen || Shown(kSceneShadow); };
    SayHooked(16157, 0);
    everyFrame = nullptr;
    EXPECT_FALSE(HookBusy());
    EXPECT_TRUE(Shown(kSceneEnd));
    EXPECT_EQ(shadowSeen, on);
    EXPECT_TRUE(Hero().hidden);
    EXPECT_EQ(GroupListen(kRight), 0x21028u);
    for (uint32_t id = 0x21008; id <= 0x21010; ++id) EXPECT_FALSE(Shown(id)) << std::hex << id;
    EXPECT_FALSE(Shown(kMiddleLoop));
    EXPECT_TRUE(Scene().IsCameraSettled());
    EXPECT_NEAR(Scene().GetCamera().x, 270 - 160, 3);

    journal.clear();
    // The right character answers; the conversation still holds the hero.
    SayHooked(16160, 0, 0x21028);
    EXPECT_FALSE(HookBusy());
    EXPECT_TRUE(Hero().visible);
    // The last animation once at ten frames a second, and the camera back
    // on the hero.
    EXPECT_EQ(Clip(kSceneEnd)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(kSceneEnd)->m_nFps, 10);
    EXPECT_NEAR(Scene().GetCamera().x, 300 - 160, 3);
    EXPECT_FALSE(Shown(kSceneEnd));
    EXPECT_FALSE(Shown(kSceneShadow));
    EXPECT_FALSE(Shown(kRight));
    EXPECT_EQ(Var(kRightChanged), 1);
    EXPECT_EQ(Var(kMiddleGone), 1);
    EXPECT_EQ(Var(kNewsFlag), 1) << "announced, then settled here";
    const Texts firstState = {16004, 16005, 16006, 16017, 16034, 16035, 16036, 16037, 16039};
    const Texts off = Switched("text-");
    EXPECT_TRUE(std::includes(off.begin(), off.end(), firstState.begin(), firstState.end()));
  }
}

// After line 16160 the right character takes its two clips in turn, each
// at five frames a second, its idle and listen clips hidden meanwhile.
TEST_F(Room40001Test, TheRightCharacterChangesThroughItsTwoClips) {
  Enter();
  Hook(false, 16160, 0, 1);
  std::vector<std::pair<uint32_t, int>> seen;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (uint32_t id : {0x2101Au, 0x21002u}) {
          if (!Shown(id) || (!seen.empty() && seen.back().first == id)) continue;
          seen.push_back({id, Clip(id)->m_nFps});
          for (uint32_t other : {0x21004u, kRightIdle, 0x21028u}) {
            EXPECT_FALSE(Shown(other)) << std::hex << other;
          }
        }
        return !HookBusy();
      },
      400));
  EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, int>>{{0x2101A, 5}, {0x21002, 5}}));
}

// The texts next to the hooked ones run no hook: nothing waits, nothing is
// given, switched, shown or hidden, and the hero makes no gesture.
TEST_F(Room40001Test, TheTextsNextToTheHookedOnesDoNothing) {
  const std::pair<bool, uint32_t> texts[] = {
      {true, 16157},  {true, 16067},  {true, 16056},  {true, 16021},  {true, 16003}, {false, 16028},
      {false, 16030}, {false, 16155}, {false, 16078}, {false, 16158}, {false, 16163}};
  for (const auto& [before, text] : texts) {
    SCOPED_TRACE(text);
    Enter({{kRightChanged, 1}});
    journal.clear();
    Hook(before, text, 0, 1);
    bool gestured = false;
    for (int i = 0; i < 20; ++i) {
      const int action = Scene().GetHero()->m_nAction;
      gestured = gestured || (action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_GESTURE_5);
      Frame();
    }
    EXPECT_FALSE(HookBusy());
    EXPECT_FALSE(gestured);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Journal("text").empty());
    EXPECT_EQ(Var(StoryFlag12), 0);
    EXPECT_EQ(Var(kMiddleGone), 0);
    EXPECT_TRUE(Hero().visible);
    for (uint32_t id : {kMiddleTalk, 0x2101Du, 0x2101Eu, 0x21025u, 0x2101Au}) {
      EXPECT_FALSE(Shown(id)) << std::hex << id;
    }
    EXPECT_TRUE(Shown(kMiddle));
  }
}

// Each step of the scene of 16157 plays its clip with the passes, the rate
// and the frame list of its row.
TEST_F(Room40001Test, EachStepOfTheSceneOf16157PlaysItsClipAsItsRowSays) {
  struct Step {
    uint32_t clip;
    uint32_t repeat;
    int fps;
    std::vector<int> frames;
  };
  // Written out here, not taken from the room's table: a slip in either shows.
  const std::vector<Step> expected = {{0x21025, 1, 10, {}},
                                      {0x21022, 1, 10, {}},
                                      {0x21023, 3, 10, {}},
                                      {0x21020, 1, 20, {1, 1}},
                                      {0x21021, 1, 10, {1, 1}},
                                      {kMiddleTalk, 1, 5, {1, 1, 1, 1}},
                                      {0x21010, 1, 5, {}},
                                      {0x2100E, 2, 5, {1, 1}},
                                      {0x2100F, 4, 5, {}},
                                      {0x2100B, 2, 10, {1, 1}},
                                      {0x2101C, 1, 10, {10, 9, 8, 7, 6, 5, 4, 3}},
                                      {0x2100A, 1, 10, {}}};
  Enter();
  Hook(false, 16157, 0, 1);
  std::vector<Step> seen;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Step& step : expected) {
          const bool noted = std::any_of(seen.begin(), seen.end(),
                                         [&](const Step& s) { return s.clip == step.clip; });
          if (noted || !Shown(step.clip)) continue;
          const CAnimSprite* clip = Clip(step.clip);
          seen.push_back({step.clip, clip->m_nRepeat, clip->m_nFps, clip->m_vFrameList});
        }
        return !HookBusy();
      },
      1000));
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "clip " << std::hex << expected[i].clip);
    EXPECT_EQ(seen[i].clip, expected[i].clip);
    EXPECT_EQ(seen[i].repeat, expected[i].repeat);
    EXPECT_EQ(seen[i].fps, expected[i].fps);
    EXPECT_EQ(seen[i].frames, expected[i].frames);
  }
}

// Line 16160 is the right character's answer: its group is locked while
// it speaks, and the scene after it shows and hides that character's clips
// by force. Each clip takes its turn alone (the listen clip the scene of
// 16157 gave it goes first), and the scene's last animation plays with the
// whole character hidden. The hero, whom the scene of 16157 put away, comes
// back though the conversation holds him.
TEST_F(Room40001Test, TheSceneOf16160ForcesTheClipsOfTheCharacterWhoSpeaks) {
  Enter(kOffers16157);
  SayHooked(16157, 0);
  ASSERT_TRUE(Hero().hidden);
  const uint32_t watched[] = {0x21001, 0x21002, 0x21003, 0x21004, 0x21005, 0x21028,
                              0x21027, 0x21006, 0x21007, 0x21026, 0x2101A, kSceneEnd};
  EXPECT_EQ(ShownThroughHookedLine(16160, 0, 0x21028, watched),
            (std::vector<std::vector<uint32_t>>{{kRightIdle, kSceneEnd},
                                                {0x21028, kSceneEnd},
                                                {0x2101A, kSceneEnd},
                                                {0x21002, kSceneEnd},
                                                {kSceneEnd},
                                                {},
                                                {kRightIdle}}));
  EXPECT_EQ(Var(kRightChanged), 1);
  EXPECT_TRUE(Hero().visible);
}

// The hand-over of 16162 hides the listen clip of the scene as its clip
// shows its frame 3, while it plays, and plays its whole first pass before
// the three passes that hold the item up.
TEST_F(Room40001Test, TheHandOverHidesTheScenesListenClipAtItsThirdFrame) {
  Enter();
  SayHooked(16161, 0, 0x21012);
  std::optional<int> at;
  // The frames the hand-over shows, each once in its turn.
  std::vector<int> frames;
  everyFrame = [&] {
    if (!at && Shown(0x21014) && !Shown(0x21029)) {
      EXPECT_EQ(Clip(0x21014)->m_bFinished, 0);
      at = Object(0x21014).frame;
    }
    const int frame = Object(0x21014).frame;
    if (Shown(0x21014) && (frames.empty() || frames.back() != frame)) frames.push_back(frame);
  };
  const int last = Clip(0x21014)->LastFrame();
  SayHooked(16162, 0, 0x21029);
  everyFrame = nullptr;
  EXPECT_EQ(at, 3);
  // Its whole first pass, then three passes of the frames 3 to 7.
  std::vector<int> expected;
  for (int frame = 1; frame <= last; ++frame) expected.push_back(frame);
  for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), {3, 4, 5, 6, 7});
  EXPECT_EQ(frames, expected);
}

// Lines 16161 and 16162 are the left character's: its group is locked
// while it speaks. The scene of 16161 hides the group and shows the clip
// 0x21011 without force, which the lock holds off: the character keeps the
// clip it speaks with while its first scene animation plays. The scene of
// 16162 forces the clips it hands the item over with, each in its turn,
// and leaves the character on its second state.
TEST_F(Room40001Test, TheLeftScenesThroughTheLeftCharactersLines) {
  Enter();
  const uint32_t watched[] = {kLeftFirst, 0x21011, 0x21012, 0x21013, 0x21014,     0x21015,
                              0x21029,    0x2101D, 0x2101E, 0x2101F, kLeftSecondA};
  using Seen = std::vector<std::vector<uint32_t>>;
  EXPECT_EQ(ShownThroughHookedLine(16161, 0, 0x21012, watched),
            (Seen{{kLeftFirst}, {0x21012}, {0x21012, 0x2101D}, {kLeftFirst, 0x2101D}}));
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(GroupListen(kLeft), 0x21029u);
  EXPECT_EQ(Var(kRightChanged), 0) << "the right character's scene is 16160's alone";
  // The talk's end gives the group back as the line found it: the second
  // state shows once the dialogue hands it over (OnEventSync).
  EXPECT_EQ(ShownThroughHookedLine(16162, 0, 0x21029, watched),
            (Seen{{kLeftFirst, 0x2101D},
                  {0x2101D},
                  {0x21029, 0x2101D},
                  {0x21014, 0x21029, 0x2101E},
                  {0x21014, 0x2101E},
                  {0x21015, 0x2101F, kLeftSecondA},
                  {kLeftSecondA},
                  {}}));
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(GroupListen(kLeft), 0x21013u);
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA01C4});
  EXPECT_FALSE(Scene().IsInteractive(kLeft));
}

// Said by the hero while the left character is free (it said no line of
// its own before), the scene of 16161 puts the character away for clip
// 0x21011 only as its first clip shows frame 3.
TEST_F(Room40001Test, TheFirstLeftSceneSwapsAFreeCharacterAtItsClipsThirdFrame) {
  Enter();
  std::optional<int> at;
  everyFrame = [&] {
    if (at || !Shown(0x21011)) return;
    at = Object(0x2101D).frame;
    EXPECT_TRUE(Object(kLeft).hidden);
  };
  SayHooked(16161, 0);
  everyFrame = nullptr;
  EXPECT_EQ(at, 3);
}

// The sounds that go with a clip's frame get their play command on every
// frame the clip holds that frame, shown (0x2101E, 0x2100C) or, for
// 0x21004, hidden.
TEST_F(Room40001Test, AFramesSoundIsPlayedOnEveryFrameTheClipHoldsIt) {
  const struct {
    uint32_t clip;
    int frame;  // 0: the clip's last
    bool show;
    const char* sound;
  } cases[] = {{0x2101E, 2, true, "0xd01cd "},  {0x2101E, 7, true, "0xd01ce "},
               {0x2101E, 2, false, "0xd01cd "}, {0x21004, 2, false, "0xd01ca "},
               {0x21004, 3, false, "0xd01cb "}, {kMiddleIdle, 0, true, "0xd01c5 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.clip << " frame " << c.frame << " "
                                    << (c.show ? "shown" : "hidden"));
    Enter();
    CAnimSprite* clip = Clip(c.clip);
    const int frame = c.frame != 0 ? c.frame : clip->LastFrame();
    if (c.clip != kMiddleIdle) {
      Sprite(c.clip)->Show(c.show ? 1 : 0, 1);
      clip->SetFrame(frame);
    }
    ASSERT_TRUE(RunUntil([&] { return Object(c.clip).frame == frame; }, 200));
    commands.clear();
    int held = 0;
    while (held < 20 && Object(c.clip).frame == frame) {
      Frame();
      ++held;
    }
    const bool heard = c.show || c.clip == 0x21004;
    EXPECT_GE(held, 3);
    EXPECT_EQ(Commands(c.sound).size(), heard ? static_cast<size_t>(held) : 0u);
  }
}

// The scenes of the left character wait for frame 3 of two clips; a clip
// that never shows it ends the wait as it finishes, and the scene goes on.
TEST_F(Room40001Test, TheLeftScenesEndWhenAClipNeverShowsTheFrameTheyWaitFor) {
  Enter();
  for (uint32_t id : {0x2101Du, 0x21014u}) {
    Clip(id)->SetFrameList({1, 2});
    Clip(id)->SetMode(ANIM_LIST);
  }
  SayHooked(16161, 0, 0x21012, 200);
  EXPECT_FALSE(HookBusy());
  EXPECT_TRUE(Shown(0x2101D));
  SayHooked(16162, 0, 0x21029, 400);
  EXPECT_FALSE(HookBusy());
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA01C4});
}

// Every object of the room's tables, each from its entry and in its
// character; the clips without a place of their own stand where their
// character stands; the two ambient sounds play from the start, the
// others wait for the scripts.
TEST_F(Room40001Test, EveryObjectComesFromItsEntryAndBelongsToItsCharacter) {
  Enter();
  CScene& scene = Scene();
  // As the room's table gives them, apart from the room's own list.
  const tables::Made made[] = {
      {0x21001, 0x81001}, {0x21002, 0x81002}, {0x21003, 0x81003}, {0x21004, 0x81004},
      {0x21005, 0x81005}, {0x21006, 0x81006}, {0x21027, 0x81026}, {0x21007, 0x81007},
      {0x21026, 0x81025}, {0x21028, 0x81027}, {0x2101A, 0x8101A}, {0x21008, 0x81008},
      {0x21009, 0x81009}, {0x2100A, 0x8100A}, {0x2100B, 0x8100B}, {0x2100C, 0x8100C},
      {0x2101B, 0x8100C}, {0x2100D, 0x8100D}, {0x2100E, 0x8100E}, {0x2100F, 0x8100F},
      {0x21010, 0x81010}, {0x2101C, 0x81010}, {0x2102A, 0x81029}, {0x21011, 0x81011},
      {0x21012, 0x81012}, {0x21013, 0x81013}, {0x21014, 0x81014}, {0x21015, 0x81015},
      {0x21016, 0x81016}, {0x21017, 0x81017}, {0x21018, 0x81018}, {0x21029, 0x81028},
      {0x2102B, 0x8102A}, {0x2102C, 0x8102B}, {0x2101D, 0x8101B}, {0x2101E, 0x8101C},
      {0x2101F, 0x8101D}, {0x21020, 0x8101F}, {0x21021, 0x81020}, {0x21022, 0x81021},
      {0x21023, 0x81022}, {0x21024, 0x81023}, {0x21025, 0x81024}, {0x21019, 0x81019},
      {0x106C1, 0x406C1}, {0x106C2, 0x406C2}, {0x106C4, 0x406C2}, {0x106C3, 0x406C3},
      {0x106C5, 0x406C4}, {0x106C6, 0x406C5}};
  tables::ExpectMadeFrom(scene, made);
  const tables::Group groups[] = {
      {kRight,
       {0x21001, 0x21002, 0x21003, 0x21004, 0x21005, 0x21028, 0x21027, 0x21006, 0x21007, 0x21026,
        0x2101A}},
      {kMiddle,
       {0x21008, 0x21009, 0x2100A, 0x2100B, 0x2100C, 0x2101B, 0x2100D, 0x2100E, 0x2100F, 0x21010,
        0x2101C, 0x2102A}},
      {kLeft,
       {0x21011, 0x21012, 0x21013, 0x21014, 0x21015, 0x21016, 0x21017, 0x21018, 0x21029, 0x2102B,
        0x2102C}},
  };
  tables::ExpectGroups(scene, groups);
  const tables::At withTheirCharacter[] = {
      {0x21001, {332, 85}}, {0x2101A, {332, 85}}, {0x21027, {332, 85}}, {0x21012, {66, 107}},
      {0x21016, {66, 107}}, {0x21017, {66, 107}}, {0x2102B, {66, 107}}, {0x2102C, {66, 107}},
      {0x2101E, {94, 36}},  {0x21024, {127, 37}}};
  tables::ExpectPositions(scene, withTheirCharacter);
  Frame();
  for (uint32_t id = 0xD01C1; id <= 0xD01CE; ++id) {
    const auto* sound = dynamic_cast<const CSoundObject*>(scene.FindObject(id));
    ASSERT_NE(sound, nullptr) << std::hex << id;
    // 0xD01C5 follows the middle character's idle clip.
    if (id == 0xD01C5) continue;
    const bool ambient = id == 0xD01C1 || id == 0xD01CC;
    EXPECT_EQ(sound->GetState() == SOUNDSTATE_PLAYING, ambient) << std::hex << id;
  }
}

// Clip 0x21009 plays at two frames a second before line 16156 and after
// 16027, never after 16156; after line 16029 it plays once more at one
// frame a second, with the whole character hidden, and the character ends
// on its idle clip. The hero says the lines through the talk controller;
// the hook after 16156, which does nothing, is posted alone.
TEST_F(Room40001Test, TheMiddleCharactersClipPlaysAtTheRateOfEachLine) {
  // The dialogue switch enables 16029; with the character gone its idle
  // chain stands still on the clip the line ends on.
  const VarValues switched = {
      {kSwitchFirst, 1}, {kSwitchBoth1, 1}, {kSwitchBoth2, 1}, {kMiddleGone, 1}};
  const struct {
    bool said;
    uint32_t text;
    std::vector<int> rates;
    VarValues vars = {};
  } cases[] = {
      {true, 16156, {2}}, {false, 16156, {}}, {true, 16027, {2}}, {true, 16029, {2, 1}, switched}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Enter(c.vars);
    std::vector<int> rates;
    bool groupHidden = false;
    everyFrame = [&] {
      if (!Shown(kMiddleTalk)) return;
      if (rates.empty() || rates.back() != Clip(kMiddleTalk)->m_nFps) {
        rates.push_back(Clip(kMiddleTalk)->m_nFps);
      }
      EXPECT_EQ(Clip(kMiddleTalk)->m_vFrameList, (std::vector<int>{1, 1, 1}));
      groupHidden = groupHidden || !Shown(kMiddle);
    };
    if (c.said) {
      SayHooked(c.text, 0);
    } else {
      Hook(false, c.text, 0, 1);
    }
    ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 300));
    everyFrame = nullptr;
    EXPECT_EQ(rates, c.rates);
    EXPECT_EQ(groupHidden, c.text == 16029);
    if (c.rates.empty()) continue;
    EXPECT_EQ(Shown(kMiddleIdle), c.text == 16029);
  }
}

// The door's sound of the scene of 16157 starts as clip 0x2100B, its
// tenth step, begins, and the scene leaves only its last animation; the
// left character's scenes give each clip its passes, and the second
// state's first clip plays once through.
TEST_F(Room40001Test, TheScenesStartTheSoundAndPlayEachClipItsPasses) {
  Enter();
  Hook(false, 16157, 0, 1);
  bool heard = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!heard && !Journal("sound 0xd01c2").empty()) {
          heard = true;
          EXPECT_TRUE(Shown(0x2100B));
          EXPECT_FALSE(Shown(0x2100F));
        }
        return !HookBusy();
      },
      1000));
  EXPECT_TRUE(heard);
  // Each step's clip hidden by the next; the scene leaves its last
  // animation alone.
  for (uint32_t id :
       {0x21025u, 0x21022u, 0x21023u, 0x21020u, 0x21021u, 0x21009u, 0x21010u, 0x2100Eu, 0x2100Fu,
        0x2100Bu, 0x2101Cu, 0x2100Au, kMiddleIdle, kMiddleLoop, kMiddleOnce}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_TRUE(Shown(0x21024));

  Enter();
  SayHooked(16161, 0, 0x21012);
  EXPECT_EQ(Clip(0x2101D)->m_nRepeat, 1u);
  std::set<uint32_t> firstPasses;
  // The last clip follows once the one before has played its passes, and
  // plays through.
  std::optional<bool> lastAfterItsForerunner;
  std::set<int> lastFrames;
  // While 0x2101E plays, 0x21014 plays its second run, frames 3 to 7.
  std::set<int> secondRunFrames;
  // The second state's first clip, shown at the scene's end, plays.
  std::set<int> secondStateFrames;
  everyFrame = [&] {
    if (Shown(kLeftSecondA)) secondStateFrames.insert(Object(kLeftSecondA).frame);
    if (Shown(0x21014) && Clip(0x21014)->m_vFrameList.empty()) {
      firstPasses.insert(Clip(0x21014)->m_nRepeat);
    }
    if (Shown(0x21014) && !Clip(0x21014)->m_vFrameList.empty() && Shown(0x2101E) &&
        Clip(0x2101E)->m_bFinished.load() == 0) {
      secondRunFrames.insert(Object(0x21014).frame);
    }
    if (Shown(0x2101F)) {
      if (!lastAfterItsForerunner) lastAfterItsForerunner = Clip(0x2101E)->m_bFinished.load() != 0;
      lastFrames.insert(Object(0x2101F).frame);
    }
  };
  SayHooked(16162, 0, 0x21029);
  ASSERT_TRUE(RunUntil([&] { return Clip(kLeftSecondA)->m_bFinished.load() != 0; }, 300));
  everyFrame = nullptr;
  EXPECT_GT(secondStateFrames.size(), 1u);
  EXPECT_EQ(Object(kLeftSecondA).frame, Clip(kLeftSecondA)->LastFrame());
  EXPECT_EQ(firstPasses, std::set<uint32_t>{1});
  EXPECT_EQ(lastAfterItsForerunner, std::optional<bool>{true});
  EXPECT_GT(lastFrames.size(), 1u);
  ASSERT_GT(secondRunFrames.size(), 1u) << "the second run plays";
  EXPECT_GE(*secondRunFrames.begin(), 3);
  EXPECT_LE(*secondRunFrames.rbegin(), 7);
  EXPECT_EQ(Clip(0x21014)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x21014)->m_vFrameList, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(Clip(0x2101E)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x2101F)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x21015)->m_nRepeat, 1u);
}

// The event that leaves the room goes no further than the room.
// The middle character's leaving after 16157 lets go an item the player held picked up.
TEST_F(Room40001Test, TheMiddleCharactersLeavingLetsGoAPickedUpItem) {
  Enter();
  HoldAPickedUpItem();
  Hook(false, 16157, 0, 5);
  EXPECT_EQ(Scene().GetCarriedItem(), nullptr);
}

TEST_F(Room40001Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"a tap", {}, {Input::kTap, 5, 120}, kMap},
      {"a double tap", {}, {Input::kDoubleTap, 5, 120}, kMap},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room40001test
