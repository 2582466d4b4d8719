// Room 0x200001 on the room kit: its start in each stage of the story and
// after a load, the objects it builds, the character's reaction and the
// walk-map puzzle played by taps, the layer that follows the hero across
// row 192, the exit and the scripted departure, the news, the scenes that
// lines leave pending and the line hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/small_areas/Room200001Page.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room200001test {
namespace {

using room200001::kCharacter;
using room200001::kDepartureDue;
using room200001::kFirstIdle;
using room200001::kGone;
using room200001::kGonePicture;
using room200001::kHatch;
using room200001::kHeroAbove;
using room200001::kHeroBelow;
using room200001::kHeroClip;
using room200001::kHeroShadow;
using room200001::kIdle;
using room200001::kLastClip;
using room200001::kLastPicture;
using room200001::kLastState;
constexpr uint32_t kMap = room200001::kTravelMap;
using room200001::kNewsFlag;
using room200001::kOnUpper;
using room200001::kOpened;
using room200001::kReacted;
using room200001::kReaction;
using room200001::kSpotHigh;
using room200001::kSpotLow;
constexpr uint32_t kRoom = 0x200001;

using Lines = std::vector<std::string>;

class Room200001Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    quiet = {"room 0x200001", "track 0xc000d fade 1"};
  }
  // The walk map in use.
  uint32_t WalkMap() {
    for (uint32_t id : {0x60023u, 0x6002Au, 0x6002Bu}) {
      if (Scene().GetWalkMap() == Scene().FindRoomObject(id)) return id;
    }
    return 0;
  }
  void Enter(const VarValues& vars, std::optional<HeroPlace> hero = {}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars, .hero = hero});
  }
};

TEST_F(Room200001Test, StartRebuildsTheStageTheStoryHasReached) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<ObjectCheck> objects;
    uint32_t walkMap;
    bool hatchTappable;
    bool spotsTappable;
    VarValues after;
  };
  const Case cases[] = {
      {"first visit",
       {{kCameFrom10001, 1}},
       {{kFirstIdle, true}, {kIdle, false}, {kLastClip, false}, {kHatch, true, 1}},
       0x6002B,
       true,
       false,
       {{kCameFrom10001, 0}, {kCameFrom200001, 1}, {kGone, 0}}},
      {"puzzle", {{kReacted, 1}}, {{kFirstIdle, false}, {kIdle, true}}, 0x6002B, true, false, {}},
      {"last state, hatch shut",
       {{kLastState, 1}, {kCameFrom200001, 1}, {kRoom200001GaveItems, 1}},
       {{kFirstIdle, false}, {kLastClip, true, 4}, {kLastPicture, true}, {kHatch, true, 1}},
       0x6002B,
       true,
       false,
       {{kGone, 0}}},
      {"last state, hatch open",
       {{kLastState, 1}, {kOpened, 1}},
       {{kLastClip, true, 4}, {kHatch, true, 4}},
       0x60023,
       false,
       false,
       {{kGone, 0}}},
      {"arrival after the items: gone from the next start on",
       {{kLastState, 1}, {kRoom200001GaveItems, 1}},
       {{kLastClip, true}, {kGonePicture, false}},
       0x6002B,
       true,
       false,
       {{kGone, 1}}},
      {"gone",
       {{kLastState, 1}, {kGone, 1}},
       {{kFirstIdle, false}, {kLastClip, false}, {kGonePicture, true}, {kHatch, true, 4}},
       0x60023,
       false,
       true,
       {{kOpened, 1}}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .expectVars = c.after,
                     .expectObjects = c.objects,
                     .expectHeroVisible = true});
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WalkMap(), c.walkMap);
    EXPECT_EQ(Scene().IsInteractive(kHatch), c.hatchTappable);
    EXPECT_EQ(Scene().IsInteractive(kSpotHigh), c.spotsTappable);
    EXPECT_EQ(Scene().IsInteractive(kSpotLow), c.spotsTappable);
  }
  // The stages' walk points, talk points and listen clips.
  Enter({{kLastState, 1}});
  EXPECT_EQ(Sprite(kCharacter)->m_ptWalkPoint, Point(183, 228));
  EXPECT_EQ(Sprite(kCharacter)->m_nWalkFacing, 135);
  EXPECT_EQ(Sprite(kHatch)->m_ptWalkPoint, Point(90, 233));
  EXPECT_EQ(Sprite(kHatch)->m_nWalkFacing, 90);
  EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(147, 130));
  EXPECT_EQ(GroupListen(kCharacter), 0x2161Cu);
  Enter({});
  EXPECT_EQ(Sprite(kCharacter)->m_ptWalkPoint, Point(230, 210));
  EXPECT_EQ(Sprite(kCharacter)->m_nWalkFacing, 135);
  EXPECT_EQ(Sprite(kHatch)->m_ptWalkPoint, Point(230, 210));
  EXPECT_EQ(Sprite(kHatch)->m_nWalkFacing, 90);
  EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(176, 116));
  EXPECT_EQ(GroupListen(kCharacter), 0x21607u);
  Enter({{kGone, 1}});
  EXPECT_EQ(Object(kSpotLow).layer, 33010);
}

TEST_F(Room200001Test, TheHeroArrivesFromTheMapOrWhereTheGameWasSaved) {
  RunRoomScenario({.name = "from the map",
                   .room = kRoom,
                   .vars = {{kCameFrom10001, 1}},
                   .inputs = {Wait(20)},
                   .expectHeroPos = Point(50, 132),
                   .expectFacing = 270});
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000d fade 1"});
  // A load finds the room's own flag still set: the stage does not move on.
  StartGame();
  SetVar(kLastState, 1);
  ChangeRoom(kRoom);
  SetVar(kRoom200001GaveItems, 1);
  LoadSavedGame(kRoom, {200, 220}, 90);
  Frames(5);
  EXPECT_EQ(Hero().pos, Point(200, 220));
  EXPECT_EQ(Var(kGone), 0);
  // The character's layer follows the side of row 192 last seen; with
  // neither side seen it keeps its own.
  for (auto [above, below, layer] :
       {std::tuple{1, 0, 33000}, std::tuple{0, 1, 10}, std::tuple{1, 1, 10}, std::tuple{0, 0, 0}}) {
    StartGame();
    SetVar(kHeroAbove, above);
    SetVar(kHeroBelow, below);
    ChangeRoom(kRoom);
    EXPECT_EQ(Object(kCharacter).layer, layer) << above << below;
  }
}

TEST_F(Room200001Test, EnterBuildsTheCharacterTheHatchAndThePictures) {
  RunRoomScenario({.name = "census", .room = kRoom, .hero = HeroPlace{{150, 150}, 0}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id = 0x21601; id <= 0x2161E; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x10781; id <= 0x10784; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  const tables::At positions[] = {
      {kHatch, {42, 143}},       {0x21602, {92, 8}},        {0x21603, {104, 43}},
      {0x21604, {104, 43}},      {0x21605, {97, 43}},       {0x21606, {149, 110}},
      {0x21607, {149, 110}},     {0x21608, {149, 110}},     {0x21609, {31, 28}},
      {0x2160A, {34, 32}},       {0x2160B, {139, 92}},      {0x2160C, {51, 37}},
      {0x2160D, {95, 114}},      {0x2160E, {149, 110}},     {0x2160F, {45, 36}},
      {0x21610, {149, 110}},     {0x21611, {149, 110}},     {0x21612, {149, 110}},
      {0x21613, {149, 110}},     {0x21614, {149, 110}},     {0x21616, {149, 110}},
      {0x21617, {155, 118}},     {0x21618, {153, 118}},     {0x21619, {153, 118}},
      {0x2161A, {153, 118}},     {0x2161B, {130, 86}},      {0x2161C, {130, 86}},
      {0x2161D, {64, 45}},       {0x2161E, {64, 45}},       {kHeroClip, {204, 128}},
      {kLastPicture, {155, 65}}, {kGonePicture, {143, 85}}, {kHeroShadow, {202, 203}}};
  tables::ExpectPositions(scene, positions);
  const tables::Hotspot hotspots[] = {{kSpotHigh, {141, 87}, 15, 42, 10},
                                      {kSpotLow, {45, 159}, 31, 65}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Layer layers[] = {{kHatch, 33000}, {kGonePicture, 0}, {kSpotHigh, 10}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {{kSpotLow, {90, 233}, 90}, {kSpotHigh, {183, 228}, 135}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Mouth mouths[] = {{0x21613, 0x21618}, {0x21614, 0x21619}, {0x21610, 0x21616},
                                  {0x21611, 0x21617}, {0x21612, 0x2161A}, {0x2161D, 0x2161E},
                                  {0x2161B, 0x2161C}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Group groups[] = {
      {kCharacter,
       {0x21602, 0x21603, 0x21604, 0x21605, 0x21606, 0x21607, 0x21608, 0x21609, 0x2160A, 0x2160B,
        0x2160C, 0x2160D, 0x2160E, 0x2160F, 0x21610, 0x21611, 0x21612, 0x21613, 0x21614, 0x21616,
        0x21617, 0x2161A, 0x21618, 0x21619, 0x2161B, 0x2161C, 0x2161D, 0x2161E}}};
  tables::ExpectGroups(scene, groups);
  const uint32_t tappable[] = {kCharacter, kHatch};
  const uint32_t notTappable[] = {kSpotHigh, kSpotLow, kLastPicture};
  tables::ExpectTappable(scene, tappable, notTappable);
  for (uint32_t id = 0x21602; id <= 0x2161E; ++id) {
    EXPECT_EQ(Object(id).visible, id == kFirstIdle) << std::hex << id;
  }
  for (uint32_t id = 0x10781; id <= 0x10784; ++id) EXPECT_FALSE(Object(id).visible);
  EXPECT_TRUE(Object(kHatch).visible);
  EXPECT_EQ(Sprite(kCharacter)->m_nLinkFlags, 21u);
  // What the character is drawn behind.
  const std::pair<uint32_t, uint32_t> planes[] = {
      {0x2160F, 0x09000000}, {0x21609, 0x0B000000}, {0x2160A, 0x0B000000}, {0x2160B, 0x0B000000},
      {0x2160C, 0x0B000000}, {kHatch, 0x22000000},  {0x21610, 0x0B000000}, {0x21611, 0x0B000000},
      {0x21612, 0x0B000000}, {0x21613, 0x0B000000}, {0x21614, 0x0B000000}, {0x21619, 0x0B000000},
      {0x21618, 0x0B000000}, {0x21616, 0x0B000000}, {0x21617, 0x0B000000}, {0x2161A, 0x0B000000},
      {0x21607, 0x0B000000}, {0x21608, 0x0B000000}, {0x2161D, 0x0B000000}, {0x2161E, 0x0B000000},
      {0x2160D, 0x0B000000}};
  for (const auto& [id, bits] : planes) {
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, bits) << std::hex << id;
  }
  for (uint32_t id : {0x21603u, 0x21604u, 0x21605u,     0x21606u, 0x21607u, 0x21608u, 0x21609u,
                      0x2160Au, 0x2160Bu, 0x2160Cu,     0x2160Du, 0x2160Eu, 0x2160Fu, 0x21610u,
                      0x21611u, 0x21612u, kLastPicture, 0x21613u, 0x21614u, 0x21619u, 0x21618u,
                      0x21616u, 0x21617u, 0x2161Au,     kHatch,   0x2161Du, 0x2161Eu}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kHeroShadow)->m_nOpacity, 75);
  EXPECT_EQ(Clip(kFirstIdle)->GetFps(), 3);
  EXPECT_EQ(Clip(kFirstIdle)->GetPlayState(), PLAY_PLAYING);
  // The five bands, on the walk map in use.
  const std::pair<int, int> bands[] = {{145, 239}, {129, 190}, {65, 198}, {50, 140}, {46, 239}};
  for (int band = 1; band <= 5; ++band) {
    EXPECT_EQ(scene.GetWalkMap()->GetBand(band).top, bands[band - 1].first) << band;
    EXPECT_EQ(scene.GetWalkMap()->GetBand(band).bottom, bands[band - 1].second) << band;
  }
  ExpectSharedCharacters();
  // The sounds, the walk maps, the items and the track from their entries;
  // the variables declared.
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD0281; id <= 0xD0284; ++id) sounds.push_back({id, id + 0x730000});
  tables::ExpectSoundsFrom(scene, sounds);
  // Each sound once, the track without end.
  const tables::Loops loops[] = {
      {0xD0281, 1}, {0xD0282, 1}, {0xD0283, 1}, {0xD0284, 1}, {0xC000D, 0}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::Made walkMaps[] = {
      {0x60023, 0x8000023}, {0x6002A, 0x800002A}, {0x6002B, 0x800002B}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  const tables::Made items[] = {{0xA0261, 0x40261}, {0xA0262, 0x40262}};
  tables::ExpectItemIcons(m_state, items);
  ASSERT_NE(scene.FindTrack(0xC000D), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000D)->entryId, 0x200000Du);
  for (uint32_t id : {kOpened, kReacted, kLastState, kGone, kHeroAbove, kHeroBelow,
                      kRoom200001GaveItems, kOnUpper, kCameFrom200001}) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  tables::ExpectDeclared(m_state, 0x160009, 0x160011);
  // The hero's own animation is scaled by its feet, on the walk map of the
  // upper rectangle.
  EXPECT_EQ(Sprite(kHeroClip)->m_ptFootOffset, Point(26, 82));
  EXPECT_EQ(Sprite(kHeroClip)->m_pWalkMap, scene.FindRoomObject(0x6002B));
  // A room before may have hidden the hero.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// The puzzle as a player plays it: the first step onto the bottom strip
// sets off the character's reaction; then the upper rectangle gives walk
// map 0x6002B and the strip 0x6002A again, each time the hero stops there
// and speaks.
TEST_F(Room200001Test, TheWalkMapPuzzleIsPlayedByTaps) {
  Enter({{kCameFrom10001, 1}});
  EXPECT_EQ(WalkMap(), 0x6002Bu);
  Tap(120, 225);
  ASSERT_TRUE(RunUntil([&] { return Object(kReaction).visible; }, 400));
  EXPECT_EQ(Clip(kReaction)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kReaction)->GetFps(), 4);
  EXPECT_EQ(Clip(kReaction)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Object(kFirstIdle).visible);
  EXPECT_EQ(WalkMap(), 0x6002Au);
  ASSERT_TRUE(RunUntil([&] { return Var(kReacted) == 1; }, 400));
  EXPECT_TRUE(Object(kIdle).visible);
  EXPECT_FALSE(Object(kReaction).visible);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line 22121"), Lines{"line 22121:0"});
  EXPECT_EQ(Hero().facing, 135) << "the line's hook turns the hero";
  EXPECT_TRUE(Scene().IsInputEnabled());

  Tap(190, 140);
  ASSERT_TRUE(RunUntil([&] { return Var(kOnUpper) == 1; }, 400));
  EXPECT_EQ(WalkMap(), 0x6002Bu);
  journal.clear();
  Tap(120, 225);
  ASSERT_TRUE(RunUntil([&] { return Var(kOnUpper) == 0; }, 400));
  EXPECT_EQ(WalkMap(), 0x6002Au);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line 22121"), Lines{"line 22121:0"});
  EXPECT_FALSE(Object(kReaction).visible) << "the reaction runs once";

  // A tap on the strip while standing on it walks to (230, 210) and speaks.
  journal.clear();
  Tap(100, 230);
  ASSERT_TRUE(RunUntil([&] { return Journal("line 22121").size() == 1; }, 400));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Hero().pos, Point(230, 210));
}

TEST_F(Room200001Test, ThePuzzleRestsOnceTheCharacterReachedItsLastState) {
  // From the strip to the upper rectangle: no reaction, no walk map
  // switched, no line, and the upper flag as it was.
  const struct {
    const char* name;
    VarValues vars;
    int onUpper;
  } cases[] = {
      {"before the reaction", {{kLastState, 1}, {kReacted, 0}}, 0},
      {"reacted, on the strip", {{kLastState, 1}, {kReacted, 1}, {kOnUpper, 0}}, 0},
      {"reacted, marked upper", {{kLastState, 1}, {kReacted, 1}, {kOnUpper, 1}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars, HeroPlace{{120, 225}, 0});
    Frames(5);
    Tap(190, 140);
    Frames(200);
    EXPECT_FALSE(Object(kReaction).visible);
    EXPECT_EQ(Var(kOnUpper), c.onUpper);
    EXPECT_EQ(WalkMap(), 0x6002Bu);
    EXPECT_TRUE(Journal("line 22121").empty());
  }
  // The use verb on the hatch: the gesture and line 22108; from the strip,
  // line 22121 first.
  Enter({{kLastState, 1}}, HeroPlace{{120, 225}, 0});
  Frame(EVT_USE, static_cast<int32_t>(kHatch), 0, 0, 0);
  bool gestured = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        gestured = gestured || Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4;
        return !Journal("line 22108").empty();
      },
      300));
  EXPECT_TRUE(gestured);
  Enter({{kReacted, 1}}, HeroPlace{{120, 225}, 0});
  Frame(EVT_USE, static_cast<int32_t>(kHatch), 0, 0, 0);
  Frames(100);
  EXPECT_FALSE(Journal("line 22121").empty());
  EXPECT_TRUE(Journal("line 22108").empty());
}

// The bottom strip as the stage stands: on a first visit the step onto it
// turns the hero toward the character at once, and he walks on only when
// he already faced that way; in the puzzle a tap on it from elsewhere is an
// ordinary walk; the use verb on the hatch from it starts line 22121, and
// in the last state the hatch's own line.
TEST_F(Room200001Test, TheStripAnswersAsTheStageStands) {
  const auto use = Input{Input::kVerb, EVT_USE, int(kHatch)};
  const Scenario scenarios[] = {
      // The reaction also clears a mark of the upper rectangle left from
      // before.
      {.name = "first step, facing the viewer: the turn takes the walk's place",
       .room = kRoom,
       .vars = {{kOnUpper, 1}},
       .hero = HeroPlace{{120, 225}, 0},
       .inputs = {Wait(8)},
       .expectVars = {{kOnUpper, 0}},
       .expectObjects = {{kReaction, true}},
       .expectHeroPos = Point(120, 224),
       .expectFacing = 90},
      {.name = "first visit: the upper rectangle before the reaction is not marked",
       .room = kRoom,
       .hero = HeroPlace{{190, 140}, 0},
       .inputs = {Wait(5)},
       .expectVars = {{kOnUpper, 0}},
       .expectObjects = {{kReaction, false}}},
      {.name = "first step, facing the character: he walks on",
       .room = kRoom,
       .hero = HeroPlace{{120, 225}, 90},
       .inputs = {Wait(300)},
       .expectVars = {{kReacted, 1}},
       .expectHeroPos = Point(230, 210)},
      {.name = "puzzle: a tap on the strip from elsewhere is an ordinary walk",
       .room = kRoom,
       .vars = {{kReacted, 1}},
       .hero = HeroPlace{{150, 150}, 0},
       .inputs = {{Input::kTap, 120, 225}, Wait(300)},
       .expectVars = {{kOnUpper, 0}},
       .expectHeroPos = Point(120, 224),
       .expectLines = Lines{}},
      {.name = "puzzle: a tap off the strip from it is an ordinary walk",
       .room = kRoom,
       .vars = {{kReacted, 1}},
       .hero = HeroPlace{{120, 225}, 0},
       .inputs = {{Input::kTap, 190, 140}, Wait(300)},
       .expectVars = {{kOnUpper, 1}},
       .expectLines = Lines{}},
      {.name = "last state: the use verb on the character is not the hatch's",
       .room = kRoom,
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {{Input::kVerb, EVT_USE, int(kCharacter)}, Wait(200)},
       .expectLines = Lines{}},
      {.name = "puzzle: the hatch used from the strip",
       .room = kRoom,
       .vars = {{kReacted, 1}},
       .hero = HeroPlace{{120, 225}, 0},
       .inputs = {use, Wait(300)},
       .expectLines = Lines{"line 22121:0"}},
      // Line 22121 is asked for first: its hook turns the hero to 135 as the
      // gesture toward the hatch begins, and the hatch's line, asked for
      // once the turn is done, takes the place of 22121 before its first
      // line shows.
      {.name = "last state: the hatch used from the strip",
       .room = kRoom,
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{120, 225}, 0},
       .inputs = {use, Wait(300)},
       .expectFacing = 135,
       .expectLines = Lines{"line 22108:0"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room200001Test, TheCharacterIsDrawnInFrontOfTheHeroAboveRow192) {
  Enter({}, HeroPlace{{150, 150}, 0});
  Frame();
  EXPECT_EQ(Object(kCharacter).layer, 33000);
  EXPECT_EQ(Var(kHeroAbove), 1);
  Scene().GetHero()->SetPosition(150, 192);
  Frame();
  EXPECT_EQ(Object(kCharacter).layer, 10);
  EXPECT_EQ(Var(kHeroAbove), 0);
  EXPECT_EQ(Var(kHeroBelow), 1);
  // Only the crossing sets the layer.
  Scene().GetHero()->SetPosition(150, 230);
  Scene().FindObject(kCharacter)->SetLayer(5);
  Frame();
  EXPECT_EQ(Object(kCharacter).layer, 5);
  Scene().GetHero()->SetPosition(150, 191);
  Frame();
  EXPECT_EQ(Object(kCharacter).layer, 33000);
}

TEST_F(Room200001Test, TheExitAndTheScriptedDepartureLeadToTheMap) {
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "tap walks, then leaves",
        .room = kRoom,
        .hero = HeroPlace{{150, 150}, 0},
        .inputs = {{Input::kTap, 20, 100}, Wait(2)}},
       kRoom},
      {{.name = "tap, the walk done",
        .room = kRoom,
        .hero = HeroPlace{{150, 150}, 0},
        .inputs = {{Input::kTap, 20, 100}, Wait(300)}},
       kMap},
      {{.name = "double tap",
        .room = kRoom,
        .hero = HeroPlace{{150, 150}, 0},
        .inputs = {{Input::kDoubleTap, 20, 100}, Wait(1)}},
       kMap},
      {{.name = "interrupted",
        .room = kRoom,
        .hero = HeroPlace{{150, 150}, 0},
        .inputs = {{Input::kTap, 20, 100}, Wait(2), {Input::kTap, 150, 160}, Wait(300)}},
       kRoom},
      {{.name = "departure due",
        .room = kRoom,
        .vars = {{kDepartureDue, 1}},
        .inputs = {Wait(2)},
        .expectVars = {{kDepartureDue, 0}}},
       kMap},
  };
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // The walk ends on the exit's point, and the room changes once it is
  // reached.
  Enter({}, HeroPlace{{150, 150}, 0});
  Tap(20, 100);
  EXPECT_EQ(HeroPosAsTheRoomChanges(), Point(40, 132));
  // Inside the exit a tap still walks to its point first.
  Enter({}, HeroPlace{{20, 100}, 0});
  Tap(30, 90);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kRoom);
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kMap; }, 300));
  // The departure waits for the conversation's end.
  Enter({});
  Lock(kCharacter, true);
  SetVar(kDepartureDue, 1);
  Frames(10);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(kCharacter, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kMap);
  // It leaves even when the player tapped meanwhile.
  Enter({}, HeroPlace{{150, 150}, 0});
  Lock(kCharacter, true);
  SetVar(kDepartureDue, 1);
  Tap(150, 160);
  Frames(2);
  EXPECT_EQ(Scene().IsInterrupted(), 1);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(kCharacter, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kMap);
  // The cursor over the exit.
  Enter({});
  Move(20, 100);
  EXPECT_EQ(CursorShape(), 9);
  Frame(EVT_ITEM_HOVER, 0, 0, 20, 100);
  EXPECT_NE(CursorShape(), 9);
  CheckItemsOverExit({.room = kRoom,
                      .at = {20, 100},
                      .tapTarget = kMap,
                      .item = 0xA0261,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter({}); },
                      .exitCursor = 9});
  Enter({});
  // The rectangle's edges: left and top inside, right and bottom outside.
  const std::pair<Point, bool> edges[] = {{{0, 70}, true},
                                          {{52, 123}, true},
                                          {{53, 100}, false},
                                          {{20, 69}, false},
                                          {{20, 124}, false}};
  for (const auto& [at, inside] : edges) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape() == 9, inside) << at.x << "," << at.y;
  }
}

TEST_F(Room200001Test, TheNewsBecomesTheRoomsOnceTheResetIsDone) {
  RunRoomScenario({.name = "pending",
                   .room = kRoom,
                   .vars = {{VarNewsPending, 1}},
                   .inputs = {Wait(2)},
                   .expectVars = {{VarNewsPending, 0}, {kNewsFlag, 1}}});
  RunRoomScenario({.name = "nothing pending",
                   .room = kRoom,
                   .inputs = {Wait(2)},
                   .expectVars = {{VarNewsPending, 0}, {kNewsFlag, 0}}});
}

// Each scene that a line leaves pending runs once the character is free,
// in the order the story raises them in one visit: the clips it shows one
// after another, what stays shown, the listen clip it leaves, and the line
// it ends on.
TEST_F(Room200001Test, ThePendingScenesRunOnceTheCharacterIsFree) {
  struct Case {
    uint32_t flag;
    std::vector<uint32_t> played;
    std::vector<std::pair<uint32_t, bool>> shown;
    uint32_t listen;
    const char* line;
  };
  const Case cases[] = {
      {0x16000A,
       {0x2160B, 0x2160C},
       {{0x2160C, true}, {kIdle, false}, {0x2160B, false}},
       0x2161E,
       "line 22072:0"},
      {0x16000B, {0x2160A}, {{0x2160A, true}, {0x2160C, false}}, 0x21607, "line 22075:0"},
      {0x16000C,
       {0x2160B, 0x2160D},
       {{0x2160D, true}, {0x2160A, false}, {0x2160B, false}},
       0x2160D,
       "line 22079:0"},
      {0x16000D,
       {0x2160A, kIdle},
       {{kIdle, true}, {0x2160A, false}, {0x2160D, false}},
       0x21607,
       "line 22081:0"},
      // The last state: the scene's clip has fewer frames than its second
      // wait frame, and the scene still ends.
      {0x160009,
       {0x2160F, kLastPicture, 0x21604, kLastClip},
       {{kLastClip, true}, {kLastPicture, true}, {0x2160F, false}, {0x21604, false}},
       0x2161C,
       "line 22136:0"},
  };
  const uint32_t clips[] = {kIdle,   0x2160A,      0x2160B, 0x2160C,  0x2160D,
                            0x2160F, kLastPicture, 0x21604, kLastClip};
  Enter({{kReacted, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    journal.clear();
    Lock(kCharacter, true);
    SetVar(c.flag, 1);
    Frames(5);
    EXPECT_EQ(Var(c.flag), 1) << "not while the conversation holds the character";
    Lock(kCharacter, false);
    // The clips that come into view, in order, until the scene's line.
    std::vector<uint32_t> played;
    std::vector<bool> wasShown;
    for (uint32_t id : clips) wasShown.push_back(Object(id).visible);
    // The frame the last state's scene shows as its picture comes.
    std::optional<int> sceneFrameAtPicture;
    ASSERT_TRUE(RunUntil(
        [&] {
          for (size_t i = 0; i < std::size(clips); ++i) {
            const bool shown = Object(clips[i]).visible;
            if (shown && !wasShown[i]) played.push_back(clips[i]);
            if (shown && !wasShown[i] && clips[i] == kLastPicture)
              sceneFrameAtPicture = Object(0x2160F).frame;
            wasShown[i] = shown;
          }
          return !Journal("line 22").empty();
        },
        600));
    EXPECT_EQ(Var(c.flag), 0);
    EXPECT_EQ(played, c.played);
    EXPECT_EQ(Journal("line 22"), Lines{c.line});
    for (const auto& [id, visible] : c.shown)
      EXPECT_EQ(Object(id).visible, visible) << std::hex << id;
    EXPECT_EQ(GroupListen(kCharacter), c.listen);
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Scene().IsCursorShown());
    if (c.flag == 0x16000D) {
      EXPECT_EQ(Clip(0x2160A)->m_vFrameList, (std::vector<int>{9, 10, 11, 12, 13, 14}));
    }
    // The changes play each clip they play once at four frames a second;
    // the last clip of the third and fourth only takes over.
    for (uint32_t id : c.played) {
      if (c.flag == 0x160009 || id == kIdle || id == 0x2160D) continue;
      EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
      EXPECT_EQ(Clip(id)->GetFps(), 4) << std::hex << id;
    }
    if (c.flag == 0x16000A) {
      EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(105, 45));
    }
    // The picture waits for the scene's frame 31, or for its end when the
    // clip is shorter.
    if (c.flag == 0x160009) {
      ASSERT_TRUE(sceneFrameAtPicture.has_value());
      EXPECT_EQ(*sceneFrameAtPicture, std::min(31, Clip(0x2160F)->LastFrame()));
    }
  }
  // The last state's clip sounds, stopped as the clip ends.
  EXPECT_EQ(Journal("sound 0xd0282"), Lines{"sound 0xd0282"});
  EXPECT_EQ(Commands("0xd0282 stop").size(), 1u);
  EXPECT_EQ(Var(kLastState), 1);
  EXPECT_EQ(WalkMap(), 0x6002Bu);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Object(kLastClip).frame, 4);
  // The last state's clips: their rates and passes.
  const std::tuple<uint32_t, int, uint32_t> rates[] = {
      {0x2160F, 7, 1}, {0x21604, 7, 2}, {kLastClip, 10, 1}};
  for (const auto& [id, fps, passes] : rates) {
    EXPECT_EQ(Clip(id)->GetFps(), fps) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, passes) << std::hex << id;
  }
}

TEST_F(Room200001Test, LinesOfTheThreeQuestionsLeadToTheHerosThreeLines) {
  Enter({});
  for (uint32_t text : {22059u, 22063u}) Hook(false, text, 0);
  EXPECT_TRUE(Journal("line").empty());
  Hook(false, 22061, 0);
  ASSERT_TRUE(RunUntil([&] { return Journal("line 2206").size() == 3; }, 2000));
  EXPECT_EQ(Journal("line 2206"), (Lines{"line 22064:0", "line 22065:0", "line 22066:0"}));
  for (uint32_t flag : {0x16000Fu, 0x160010u, 0x160011u}) EXPECT_EQ(Var(flag), 0);
}

TEST_F(Room200001Test, TheLineHooksOpenTheHatchGiveTheItemsAndMoveTheHero) {
  // Said by the hero through the talk controller, which holds him: the
  // hooks before and after the line run around it.
  const auto said = [](uint32_t text, int line = 0) { return HookedLine(text, line); };
  // The line tests of 22124, and its sound, with one hook alone.
  const auto before = [](uint32_t text, int line) {
    return Input{Input::kHookBefore, int(text), line};
  };
  const auto after = [](uint32_t text, int line) {
    return Input{Input::kHookAfter, int(text), line};
  };
  const std::vector<Scenario> scenarios = {
      {.name = "22122 opens the hatch",
       .inputs = {said(22122), Wait(100)},
       .expectVars = {{kOpened, 1}},
       .expectObjects = {{kHatch, true, 4}},
       .expectFacing = 90,
       .expectJournal = {"sound 0xd0284"},
       .journalOnly = {"sound"}},
      {.name = "22124 before its first line gives the items",
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {said(22124, 0), Wait(200)},
       .expectVars =
           {{kRoom200001GaveItems, 1}, {VarNewsReset, 0}, {VarNewsPending, 0}, {kNewsFlag, 1}},
       .expectHeroPos = Point(48, 212),
       .expectItems = std::vector<uint32_t>{0xA0261, 0xA0262}},
      {.name = "22124 before another line",
       .inputs = {before(22124, 1), Wait(20)},
       .expectVars = {{kRoom200001GaveItems, 0}},
       .expectItems = std::vector<uint32_t>{}},
      {.name = "22124 after its third line",
       .inputs = {after(22124, 2), after(22124, 1)},
       .expectJournal = {"sound 0xd0283"},
       .journalOnly = {"sound"}},
      {.name = "22130 walks to the exit's point and leaves",
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {said(22130), Wait(5)},
       .expectVars = {{kDepartureDue, 0}},
       .expectRoom = kMap},
      {.name = "22126 walks to the hatch",
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {said(22126), Wait(100)},
       .expectHeroPos = Point(90, 232)},
      {.name = "22093",
       .vars = {{kLastState, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {said(22093), Wait(100)},
       .expectHeroPos = Point(190, 226)},
      {.name = "22095", .inputs = {said(22095)}, .expectFacing = 180},
      {.name = "22096",
       .vars = {{kLastState, 1}, {kOnUpper, 1}},
       .hero = HeroPlace{{150, 200}, 0},
       .inputs = {said(22096), Wait(100)},
       .expectVars = {{kOnUpper, 0}},
       .expectHeroPos = Point(230, 210)},
      {.name = "22121 turns the hero", .inputs = {said(22121)}, .expectFacing = 135},
  };
  for (Scenario row : scenarios) {
    row.room = kRoom;
    RunScenario(row);
  }
  // The items are fetched by way of (72, 232).
  Enter({{kLastState, 1}}, HeroPlace{{150, 200}, 0});
  std::vector<Point> path;
  everyFrame = [&] { path.push_back(Hero().pos); };
  SayHooked(22124, 0);
  everyFrame = nullptr;
  EXPECT_NE(std::find(path.begin(), path.end(), Point(72, 232)), path.end());
  EXPECT_EQ(Hero().pos, Point(48, 212));
  // The walk maps of 22122, 22093 and 22096, each chosen over another.
  struct MapCase {
    uint32_t text;
    uint32_t from;
    uint32_t map;
  };
  for (const MapCase& c : {MapCase{22122, 0x6002B, 0x60023}, MapCase{22093, 0x6002A, 0x6002B},
                           MapCase{22096, 0x6002B, 0x6002A}}) {
    Enter({{kLastState, 1}});
    Scene().SetWalkMap(dynamic_cast<CWalkMap*>(Scene().FindRoomObject(c.from)));
    ASSERT_EQ(WalkMap(), c.from);
    Hook(c.text == 22122, c.text, 0, 200);
    EXPECT_EQ(WalkMap(), c.map) << c.text;
  }
  Enter({});
  Hook(true, 22122, 0, 200);
  EXPECT_FALSE(Scene().IsInteractive(kHatch));
  EXPECT_EQ(Sprite(kHatch)->m_ptWalkPoint, Point(90, 233));
  // The lines that leave a scene pending, on their second line only (the
  // character is held by the conversation, so the scenes wait).
  struct Pending {
    uint32_t text;
    uint32_t flag;
  };
  for (const Pending& p :
       {Pending{22134, 0x160009}, Pending{22071, 0x16000A}, Pending{22074, 0x16000B},
        Pending{22078, 0x16000C}, Pending{22080, 0x16000D}}) {
    Enter({});
    Lock(kCharacter, true);
    for (int line : {0, 2}) Hook(false, p.text, line, 1);
    Hook(false, p.text + 1, 1, 1);
    EXPECT_EQ(Var(p.flag), 0) << p.text;
    EXPECT_TRUE(Scene().IsInputEnabled()) << p.text;
    Hook(false, p.text, 1, 1);
    EXPECT_EQ(Var(p.flag), 1) << p.text;
    // 22071 turns input off until its scene; 22074 moves the talk point.
    EXPECT_EQ(Scene().IsInputEnabled(), p.text != 22071) << p.text;
    if (p.text == 22074) {
      EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(176, 112));
    }
  }
  // The questions of the way, after any of the three: disabled, and the
  // hero's answer.
  for (uint32_t text : {22021u, 22022u, 22023u}) {
    SCOPED_TRACE(text);
    Enter({});
    Hook(false, text, 0);
    EXPECT_EQ(Journal("text-"),
              (Lines{"text- 22021", "text- 22022", "text- 22023", "text- 22024"}));
    EXPECT_EQ(Journal("line"), Lines{"line 22025:0"});
  }
  // 22122's hatch stays to be tapped until its clip has played to its end.
  Enter({});
  std::optional<int> hatchAtClosedOff;
  int hatchFrame = 0;
  everyFrame = [&] {
    if (!hatchAtClosedOff && !Scene().IsInteractive(kHatch)) hatchAtClosedOff = hatchFrame;
    hatchFrame = Object(kHatch).frame;
  };
  Apply(HookedLine(22122, 0));
  Frames(100);
  everyFrame = nullptr;
  EXPECT_EQ(hatchAtClosedOff, Clip(kHatch)->LastFrame());
  // 22130's walk ends on the exit's point (41, 133), on the walk map's even
  // grid, before the room changes.
  Enter({{kLastState, 1}}, HeroPlace{{150, 200}, 0});
  Point last{};
  everyFrame = [&] {
    if (CurrentRoom() == kRoom) last = Hero().pos;
  };
  Apply(HookedLine(22130, 0));
  RunUntil([&] { return CurrentRoom() == kMap; }, 200);
  everyFrame = nullptr;
  EXPECT_EQ(CurrentRoom(), kMap);
  EXPECT_EQ(last, Point(40, 132));
}

// The texts after each hooked one or range run no hook, before or after
// their lines.
TEST_F(Room200001Test, TheTextsNextToTheHookedOnesDoNothing) {
  const uint32_t texts[] = {22123, 22125, 22127, 22131, 22133, 22060,
                            22062, 22094, 22097, 22024, 22067};
  const uint32_t vars[] = {kOpened,       kRoom200001GaveItems,
                           kDepartureDue, 0x160009,
                           0x16000A,      0x16000B,
                           0x16000C,      0x16000D,
                           0x16000F,      0x160010,
                           0x160011,      kOnUpper,
                           VarNewsPending};
  const uint32_t objects[] = {kHeroClip, kHeroShadow, kReaction, kIdle, kFirstIdle};
  Enter({{kLastState, 1}}, HeroPlace{{150, 200}, 0});
  ExpectHooksChangeNothing(texts, vars, objects);
}

// After line 22132 the hero's own animation plays in his place, with its
// shadow when shadows are on, and takes the item.
TEST_F(Room200001Test, Line22132PlaysTheHerosAnimation) {
  for (bool withShadows : {false, true}) {
    shadows = withShadows;
    RunRoomScenario({.name = "22132", .room = kRoom, .items = {0xA0261}});
    m_state.DefineItem(0xA00E5, 0x40261);
    Scene().AddItem(0xA00E5);
    Hook(false, 22132, 0, 2);
    EXPECT_TRUE(Object(kHeroClip).visible);
    EXPECT_EQ(Clip(kHeroClip)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(kHeroClip)->GetFps(), 7);
    EXPECT_EQ(Object(kHeroShadow).visible, withShadows);
    EXPECT_FALSE(Hero().visible);
    ASSERT_TRUE(RunUntil([&] { return Items() == std::vector<uint32_t>{0xA0261}; }, 200));
    EXPECT_EQ(Sprite(kCharacter)->m_ptTalkPoint, Point(147, 130));
    EXPECT_FALSE(Hero().visible) << "until the scene of the last state shows him";
    // The last state puts the hero back in place of his animation and its
    // shadow.
    SetVar(0x160009, 1);
    // He shows again at the scene clip's second frame.
    ASSERT_TRUE(RunUntil([&] { return Hero().visible; }, 600));
    EXPECT_EQ(Object(room200001::kLastScene).frame, 2);
    ASSERT_TRUE(RunUntil([&] { return !Journal("line 22136").empty(); }, 600));
    EXPECT_TRUE(Hero().visible);
    EXPECT_FALSE(Object(kHeroClip).visible);
    EXPECT_FALSE(Object(kHeroShadow).visible);
  }
  // The lines after the reaction wait for it: their hook ends only once it
  // has played.
  // The reaction is set off here without the step onto the strip, whose
  // own line would hold the hooks.
  for (uint32_t text : {22002u, 22006u, 22121u, 22132u}) {
    SCOPED_TRACE(text);
    Enter({}, HeroPlace{{150, 150}, 0});
    Sprite(kReaction)->Show(1, 1);
    Clip(kReaction)->SetRepeatCount(1);
    Clip(kReaction)->Play(PLAY_PLAYING);
    Hook(true, text, 0, 5);
    EXPECT_TRUE(HookBusy());
    ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 300));
    EXPECT_EQ(Var(kReacted), 1);
  }
  // Another text does not wait.
  Enter({}, HeroPlace{{150, 150}, 0});
  Sprite(kReaction)->Show(1, 1);
  Clip(kReaction)->SetRepeatCount(1);
  Clip(kReaction)->Play(PLAY_PLAYING);
  Hook(true, 1, 0, 5);
  EXPECT_FALSE(HookBusy());
}

// The event that leaves the room, by the exit or the scripted departure,
// goes no further than the room.
TEST_F(Room200001Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"a tap", {}, {Input::kTap, 20, 100}, kMap},
      {"a double tap", {}, {Input::kDoubleTap, 20, 100}, kMap},
      {"the departure", {{kDepartureDue, 1}}, Wait(1), kMap},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room200001test
