// Room 0x100002 on the room kit: its start from room 0x100001 and after a
// load, the objects it builds, its exit, the hero's comments on the two
// sets of flags dialogue raises, and the line hooks that carry the three
// pictures between their places, the character and the device.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/small_areas/Room100002Page.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room100002test {
namespace {

using room100002::kCharacter;
using room100002::kDevice;
using room100002::kLastSequenceRan;
using room100002::kListenClip;
using room100002::kOverlay;
using room100002::kPictureA;
using room100002::kPictureB;
using room100002::kPictureC;
constexpr uint32_t kRoom = 0x100002;
constexpr uint32_t kBack = 0x100001;

using Lines = std::vector<std::string>;

class Room100002Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    quiet = {"room 0x100002", "track 0xc000a fade 1 loop 10748-138721", "sound 0xd0266"};
  }
};

TEST_F(Room100002Test, StartPlacesTheHeroComingFromRoom100001AndRebuildsThePictures) {
  RunRoomScenario({.name = "from 0x100001",
                   .room = kRoom,
                   .vars = {{kCameFrom100001, 1}},
                   .inputs = {Wait(20)},
                   .expectVars = {{kCameFrom100001, 0}, {kCameFrom100002, 1}},
                   .expectObjects = {{kPictureA, true}, {kPictureB, true}, {kPictureC, true}},
                   .expectHeroPos = Point(296, 162),
                   .expectFacing = 90,
                   .expectHeroVisible = true});
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000a fade 1 loop 10748-138721"});
  EXPECT_TRUE(Journal("text-").empty());

  RunRoomScenario({.name = "the last sequence ran, items of 0x200001 given",
                   .room = kRoom,
                   .vars = {{kLastSequenceRan, 1}, {kRoom200001GaveItems, 1}},
                   .expectObjects = {{kPictureA, false}, {kPictureB, false}, {kPictureC, false}},
                   .expectJournal = {"text- 21016", "text- 21019", "text- 21022"},
                   .journalOnly = {"text"}});

  // A load keeps the saved place.
  LoadSavedGame(kRoom, {200, 200}, 270);
  Frames(5);
  EXPECT_EQ(Hero().pos, Point(200, 200));
  EXPECT_EQ(Hero().facing, 270);
}

TEST_F(Room100002Test, EnterBuildsTheCharacterTheDeviceAndThePictures) {
  RunRoomScenario({.name = "census", .room = kRoom, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id :
       {0x21501u, 0x21502u, 0x21503u, 0x21504u, 0x21505u, 0x21506u, 0x21509u, 0x2150Au, 0x2150Bu,
        0x21510u, 0x21511u, 0x21512u, 0x21513u, 0x21514u, 0x21515u, 0x21516u, 0x21517u, 0x21518u,
        0x21519u, 0x2151Au, 0x2151Bu, 0x2151Cu, 0x2151Du, 0x2151Eu, 0x2151Fu}) {
    made.push_back({id, id + 0x60000});
  }
  for (uint32_t id : {kPictureA, kPictureB, kPictureC}) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  const tables::At positions[] = {
      {kCharacter, {21, 90}},  {kDevice, {72, 133}},    {0x21502, {12, 105}},
      {0x21503, {67, 5}},      {0x21504, {62, 78}},     {0x21505, {248, 108}},
      {0x21512, {24, 90}},     {0x2151D, {24, 90}},     {kOverlay, {-2, -3}},
      {kPictureA, {219, 104}}, {kPictureB, {202, 102}}, {kPictureC, {183, 100}}};
  tables::ExpectPositions(scene, positions);
  const tables::Layer layers[] = {
      {0x21502, 0},   {0x21503, 0},  {0x21504, 0},    {0x21505, 0},    {kCharacter, 20},
      {0x21512, 0},   {0x2151D, 0},  {kPictureA, 10}, {kPictureB, 10}, {kPictureC, 10},
      {kOverlay, 10}, {kDevice, 5},  {0xE1401, 10},   {0xE1403, 0},    {0xE1404, 10},
      {0xE1406, 30},  {0xE1408, 10}, {0xE140A, 0},    {0xE140B, 10},   {0xE140D, 10},
      {0xE140F, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {
      {0xE1401, {230, 62}, 63, 23, 10},  {0xE1403, {155, 77}, 25, 48},
      {0xE1404, {95, 176}, 31, 33, 10},  {0xE1406, {32, 139}, 30, 32, 30},
      {0xE1408, {192, 128}, 29, 25, 10}, {0xE140A, {249, 112}, 15, 22},
      {0xE140B, {271, 118}, 22, 20, 10}, {0xE140D, {304, 112}, 15, 21, 10},
      {0xE140F, {197, 159}, 52, 24}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::WalkPoint walkPoints[] = {
      {kCharacter, {115, 192}, 135}, {kDevice, {152, 197}, 135},   {kPictureA, {177, 180}, 225},
      {kPictureB, {177, 180}, 225},  {kPictureC, {177, 180}, 225}, {0xE1401, {177, 180}, 225},
      {0xE1403, {167, 180}, 180},    {0xE1404, {152, 197}, 45},    {0xE1406, {152, 197}, 90},
      {0xE1408, {177, 180}, 225},    {0xE140A, {230, 192}, 225},   {0xE140B, {230, 192}, 225},
      {0xE140D, {230, 192}, 225},    {0xE140F, {177, 180}, 270}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Mouth mouths[] = {{0x21510, 0x21514}, {0x21518, 0x21519}, {0x21517, 0x2151A},
                                  {0x21516, 0x2151B}, {0x21515, 0x2151C}, {0x21512, 0x2151D},
                                  {0x21506, 0x2151E}};
  tables::ExpectMouthClips(scene, mouths);
  const uint32_t tappable[] = {kCharacter, kDevice, kPictureA, kPictureB, kPictureC,
                               0xE1401,    0xE1403, 0xE1404,   0xE1406,   0xE1408,
                               0xE140A,    0xE140B, 0xE140D,   0xE140F};
  const uint32_t notTappable[] = {kOverlay, 0x21502};
  tables::ExpectTappable(scene, tappable, notTappable);
  EXPECT_EQ(GroupListen(kCharacter), kListenClip);
  // The character holds each of its clips.
  auto* group = dynamic_cast<CSpriteGroup*>(scene.FindObject(kCharacter));
  ASSERT_NE(group, nullptr);
  for (uint32_t id : {0x21506u, 0x21509u, 0x2150Au, 0x2150Bu, 0x21510u, 0x21511u, 0x21512u,
                      0x21513u, 0x21514u, 0x21515u, 0x21516u, 0x21517u, 0x21518u, 0x21519u,
                      0x2151Au, 0x2151Bu, 0x2151Cu, 0x2151Du, 0x2151Eu}) {
    EXPECT_NE(group->FindChild(id), nullptr) << std::hex << id;
  }
  // Define declares the room's fifteen variables.
  for (uint32_t id = 0x150001; id <= 0x15000E; ++id) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).bottom, 239);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).top, 152);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).bottom, 214);
  EXPECT_EQ(Sprite(kCharacter)->m_nLinkFlags, 5u);
  EXPECT_EQ(Sprite(kCharacter)->m_bPriorityOn, 1);
  EXPECT_EQ(Sprite(kOverlay)->m_bPriorityOn, 1);
  EXPECT_EQ(Clip(kDevice)->m_nDirection, 1) << "it plays backward";
  for (uint32_t id : {kDevice, 0x21502u, 0x21503u, 0x21504u, 0x21505u, kListenClip, kPictureA}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  for (uint32_t id : {0x21506u, 0x21509u, 0x2150Au, 0x2150Bu, 0x21510u, 0x21511u, 0x21512u,
                      0x21513u, 0x21515u, 0x21516u, 0x21517u, 0x21518u, 0x21519u, 0x2151Au,
                      0x2151Bu, 0x2151Cu, 0x2151Du, 0x2151Eu, kOverlay}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  // The listen clip rests on its first frame three beats in four; the
  // device stands still until a picture is put on it.
  const CAnimSprite* listen = Clip(kListenClip);
  ASSERT_NE(listen, nullptr);
  EXPECT_EQ(listen->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(listen->m_nMode, ANIM_LIST);
  EXPECT_EQ(listen->GetFps(), 1);
  EXPECT_EQ(Clip(kDevice)->GetPlayState(), PLAY_STOPPED);
  for (uint32_t id : {kDevice, kOverlay}) {
    EXPECT_EQ(Clip(id)->GetFps(), 30) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id << " plays once";
  }
  for (uint32_t id : {kListenClip, 0x21502u, 0x21503u, 0x21504u, 0x21505u}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0266"});
  ExpectSharedCharacters();
  // The sounds, the walk map, the item and the track from their entries.
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD0261; id <= 0xD0266; ++id) sounds.push_back({id, id + 0x730000});
  tables::ExpectSoundsFrom(scene, sounds);
  // The hum and the track without end; the device's sounds keep playing
  // once until the hooks give them their own.
  const tables::Loops loops[] = {{0xD0261, 1}, {0xD0262, 1}, {0xD0263, 1}, {0xD0264, 1},
                                 {0xD0265, 1}, {0xD0266, 0}, {0xC000A, 0}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60015, 0x8000015});
  const tables::Made items[] = {{0xA0241, 0x40241}};
  tables::ExpectItemIcons(m_state, items);
  ASSERT_NE(scene.FindTrack(0xC000A), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000A)->entryId, 0x200000Au);
  // A room before may have hidden the hero.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

TEST_F(Room100002Test, TheExitLeadsBackToRoom100001) {
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "tap walks, then leaves",
        .room = kRoom,
        .vars = {{kCameFrom100001, 1}},
        .hero = HeroPlace{{200, 200}, 0},
        .inputs = {{Input::kTap, 310, 180}, Wait(2)},
        .expectVars = {{kCameFrom100002, 1}}},
       kRoom},
      {{.name = "tap, and the walk ends there",
        .room = kRoom,
        .hero = HeroPlace{{200, 200}, 0},
        .inputs = {{Input::kTap, 310, 180}, Wait(300)}},
       kBack},
      {{.name = "double tap leaves at once",
        .room = kRoom,
        .hero = HeroPlace{{200, 200}, 0},
        .inputs = {{Input::kDoubleTap, 310, 180}, Wait(1)}},
       kBack},
      {{.name = "tap with the hero inside leaves at once",
        .room = kRoom,
        .hero = HeroPlace{{306, 200}, 0},
        .inputs = {{Input::kTap, 310, 150}, Wait(2)}},
       kBack},
      {{.name = "interrupted",
        .room = kRoom,
        .hero = HeroPlace{{200, 200}, 0},
        .inputs = {{Input::kTap, 310, 180}, Wait(2), {Input::kTap, 200, 220}, Wait(300)}},
       kRoom},
      {{.name = "above the exit",
        .room = kRoom,
        .hero = HeroPlace{{200, 200}, 0},
        .inputs = {{Input::kDoubleTap, 310, 120}, Wait(5)}},
       kRoom},
  };
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // The walk ends on the exit's point (319, 210), on the walk map's even
  // grid, where the hero leaves.
  RunRoomScenario({.name = "walk", .room = kRoom, .hero = HeroPlace{{200, 200}, 0}});
  Tap(310, 180);
  EXPECT_EQ(HeroPosAsTheRoomChanges(), Point(318, 210));

  RunRoomScenario({.name = "cursor", .room = kRoom});
  Move(310, 180);
  EXPECT_EQ(CursorShape(), 5);
  Frame(EVT_ITEM_HOVER, 0, 0, 310, 180);
  EXPECT_NE(CursorShape(), 5);
  Frames(5);
  EXPECT_EQ(CurrentRoom(), kRoom) << "an inventory event over the exit";
  CheckItemsOverExit({.room = kRoom,
                      .at = {310, 180},
                      .tapTarget = kBack,
                      .item = 0xA0241,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { RunRoomScenario({.name = "items", .room = kRoom}); },
                      .exitCursor = 5});
  RunRoomScenario({.name = "cursor", .room = kRoom});
  Move(250, 180);
  EXPECT_NE(CursorShape(), 5);
  // The rectangle's edges: left and top inside, bottom outside.
  const std::pair<Point, bool> edges[] = {{{300, 133}, true},
                                          {{319, 224}, true},
                                          {{299, 180}, false},
                                          {{310, 132}, false},
                                          {{310, 225}, false}};
  for (const auto& [at, inside] : edges) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape() == 5, inside) << at.x << "," << at.y;
  }
}

// Each set is answered on the first event after its last flag was raised,
// even while the conversation goes on.
TEST_F(Room100002Test, TheHeroCommentsOnEachCompleteSetOfFlags) {
  VarValues first, second;
  for (uint32_t id = 0x150003; id <= 0x150007; ++id) first.push_back({id, 1});
  for (uint32_t id = 0x150008; id <= 0x15000B; ++id) second.push_back({id, 1});
  VarValues both = first;
  both.insert(both.end(), second.begin(), second.end());
  VarValues firstCleared, secondCleared, firstMissingOne = first;
  for (const auto& [id, value] : first) firstCleared.push_back({id, 0});
  for (const auto& [id, value] : second) secondCleared.push_back({id, 0});
  firstMissingOne.pop_back();
  VarValues secondMissingOne = second;
  secondMissingOne.erase(secondMissingOne.begin());
  struct Case {
    const char* name;
    VarValues vars;
    VarValues after;
    Lines journal;
  };
  const Case cases[] = {
      {"first set", first, firstCleared, {"text+ 21147", "line 21147:0"}},
      {"second set", second, secondCleared, {"text+ 21167", "line 21167:0"}},
      // The second comment takes the place of the first.
      {"both at once", both, secondCleared, {"text+ 21147", "text+ 21167", "line 21167:0"}},
      {"first incomplete", firstMissingOne, firstMissingOne, {}},
      {"second incomplete", secondMissingOne, secondMissingOne, {}},
  };
  for (const Case& c : cases) {
    StartGame();
    ChangeRoom(kRoom);
    Lock(kCharacter, true);
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    journal.clear();
    Frames(3);
    SCOPED_TRACE(c.name);
    std::vector<std::string> said;
    for (const std::string& line : journal) {
      if (line.rfind("text", 0) == 0 || line.rfind("line", 0) == 0) said.push_back(line);
    }
    EXPECT_EQ(said, c.journal);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
  }
}

// Each line of a family, said by the hero through the talk controller with
// the hooks before and after it: which picture the hooks move where. Each
// family of lines names one picture; the other two stay where they lie.
// Some lines put their picture on the device before and run the device
// after them.
TEST_F(Room100002Test, TheLineHooksCarryEachPictureByItsFamilyOfLines) {
  enum Move { kPut = 1, kRun = 2, kTake = 4, kGiveBack = 8 };
  struct Line {
    uint32_t text;
    int picture;
    int moves;
  };
  const Line lines[] = {
      {21233, 0, kPut | kRun}, {21301, 0, kPut},        {21302, 0, kRun},
      {21339, 0, kPut | kRun}, {21294, 0, kTake},       {21335, 0, kTake},
      {21228, 0, kGiveBack},   {21241, 1, kPut | kRun}, {21282, 1, kPut | kRun},
      {21350, 1, kPut},        {21351, 1, kRun},        {21237, 1, kTake},
      {21343, 1, kTake},       {21277, 1, kGiveBack},   {21252, 2, kPut},
      {21253, 2, kRun},        {21290, 2, kPut | kRun}, {21331, 2, kPut | kRun},
      {21245, 2, kTake},       {21286, 2, kTake},       {21326, 2, kGiveBack},
  };
  const uint32_t pictures[] = {kPictureA, kPictureB, kPictureC};
  const Point home[] = {{219, 104}, {202, 102}, {183, 100}};
  for (const Line& line : lines) {
    const bool put = (line.moves & kPut) != 0;
    const bool run = (line.moves & kRun) != 0;
    const bool fetched = (line.moves & (kTake | kGiveBack)) != 0;
    std::vector<ObjectCheck> objects;
    for (int other = 0; other < 3; ++other) {
      if (other != line.picture) objects.push_back({pictures[other], true, {}, home[other]});
    }
    objects.push_back(
        {pictures[line.picture], put && !run, {}, put ? Point(118, 135) : home[line.picture]});
    if (run) objects.push_back({kOverlay, false});
    // Put down, the hero stands at the device facing it; taken up, he goes
    // back to the character and faces it; the device runs without him.
    std::optional<Point> heroAt = put       ? Point(152, 196)
                                  : fetched ? Point(114, 192)
                                            : Point(200, 200);
    RunRoomScenario(
        {.name = "a family of lines",
         .room = kRoom,
         .items = {0xA0262},
         .hero = HeroPlace{{200, 200}, 0},
         .inputs = {HookedLine(line.text, 0), Wait(200)},
         .expectObjects = objects,
         .expectHeroPos = heroAt,
         .expectFacing = run && !put ? 0 : 135,
         .expectItems = (line.moves & kGiveBack) != 0 ? std::vector<uint32_t>{}
                                                      : std::vector<uint32_t>{0xA0262},
         .expectJournal =
             run ? ExpectedLines{"sound 0xd0262", "sound 0xd0264", "sound 0xd0261"} : kNothing,
         .journalOnly = {"sound"}});
    SCOPED_TRACE(line.text);
    if (run) {
      EXPECT_NE(Clip(kDevice)->GetPlayState(), PLAY_PLAYING);
    }
  }
}

// A picture is put on the device after it was taken up: the hook shows it
// again, on the device.
TEST_F(Room100002Test, APicturePutOnTheDeviceShowsAgainThere) {
  const std::pair<uint32_t, uint32_t> puts[] = {
      {21233, kPictureA}, {21301, kPictureA}, {21339, kPictureA},
      {21241, kPictureB}, {21282, kPictureB}, {21350, kPictureB},
      {21252, kPictureC}, {21290, kPictureC}, {21331, kPictureC}};
  for (const auto& [text, picture] : puts) {
    SCOPED_TRACE(text);
    RunRoomScenario({.name = "taken up", .room = kRoom, .inputs = {Wait(2)}});
    Sprite(picture)->Show(0, 1);
    Hook(true, text, 0, 200);
    EXPECT_TRUE(Object(picture).visible);
    EXPECT_EQ(Object(picture).pos, Point(118, 135));
  }
}

// The hooks that move and turn the hero, and the character's last
// sequence with its item.
TEST_F(Room100002Test, TheLineHooksTurnAndWalkTheHeroAndGiveTheItem) {
  struct Case {
    const char* name;
    Input hook;
    std::optional<Point> pos;
    std::optional<int> facing;
  };
  const auto before = [](uint32_t text) { return Input{Input::kHookBefore, int(text), 0}; };
  // Said by the hero, whom the conversation holds, through the talk
  // controller; the step aside before 21199 alone, since the hook after it
  // walks him back.
  const auto said = [](uint32_t text) { return HookedLine(text, 0); };
  std::vector<Case> cases = {
      {"21199 before", before(21199), Point(158, 204), {}},
      {"21203", said(21203), {}, 90},
      {"21028", said(21028), {}, 135},
      {"the text after 21028", said(21029), Point(200, 200), 0},
  };
  for (uint32_t text : {21005u, 21050u, 21061u, 21071u, 21085u, 21096u}) {
    cases.push_back({"a turn to the left", said(text), {}, 90});
  }
  for (uint32_t text : {21354u, 21305u, 21256u}) {
    cases.push_back({"back to the character", said(text), Point(114, 192), 135});
  }
  for (uint32_t text : {21230u, 21279u, 21328u}) {
    cases.push_back({"a gesture toward the character", said(text), Point(200, 200), 135});
  }
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .hero = HeroPlace{{200, 200}, 0},
                     .inputs = {c.hook, Wait(200)},
                     .expectHeroPos = c.pos,
                     .expectFacing = c.facing});
  }
  RunRoomScenario({.name = "21199 said",
                   .room = kRoom,
                   .hero = HeroPlace{{200, 200}, 0},
                   .inputs = {said(21199), Wait(200)}});
  EXPECT_EQ(Hero().pos, Point(252, 200)) << "(253, 200) on the walk map's even grid";

  for (uint32_t text : {21234u, 21242u, 21283u, 21291u, 21332u, 21340u, 21250u, 21266u, 21299u,
                        21315u, 21348u, 21364u}) {
    RunRoomScenario({.name = "idle variant", .room = kRoom});
    Scene().GetHero()->SetIdleVariant(2);
    Hook(false, text, 0);
    EXPECT_EQ(Scene().GetHero()->GetIdleVariant(), 0) << text;
  }

  // The character says its last lines (its clips, shown by force, are
  // followed frame by frame below).
  for (uint32_t text : {21366u, 21317u, 21268u}) {
    RunRoomScenario({.name = "the last sequence",
                     .room = kRoom,
                     .hero = HeroPlace{{200, 200}, 0},
                     .inputs = {HookedLine(text, 0, 0x21515), Wait(60)},
                     .expectVars = {{kLastSequenceRan, 1}, {kRoom100002LastSequence, 1}},
                     .expectFacing = 135,
                     .expectItems = std::vector<uint32_t>{0xA0241}});
  }
  // The next entry keeps the pictures hidden.
  ChangeRoom(kBack);
  ChangeRoom(kRoom);
  EXPECT_FALSE(Object(kPictureA).visible);
}

// The hero's gesture 4 toward what each hook hands on: the picture taken
// up, the device a picture is put on, the character; the other hooks
// play none.
TEST_F(Room100002Test, TheHooksGestureTowardWhatTheyHandOn) {
  struct Case {
    bool before;
    uint32_t text;
    std::vector<int> gestures;
  };
  const std::vector<int> four = {ACTOR_DO_GESTURE_4};
  const Case cases[] = {
      {true, 21233, four},  {true, 21294, four}, {true, 21228, four}, {false, 21230, four},
      {false, 21268, four}, {false, 21233, {}},  {true, 21354, {}},   {true, 21005, {}},
      {true, 21199, {}},    {true, 21366, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RunRoomScenario(
        {.name = "a gesture", .room = kRoom, .items = {0xA0262}, .hero = HeroPlace{{200, 200}, 0}});
    Hook(c.before, c.text, 0, 0);
    EXPECT_EQ(GesturesIn(200), c.gestures) << (c.before ? "before" : "after");
  }
}

// The character's last lines come after lines of its own in the same
// conversation, so its group is locked when their hooks run, and they show
// and hide its clips by force. Before the line its gesture plays in place
// of the listen clip and leaves the mouth of the clip it speaks by; after
// the line a second gesture stands in for the listen clip while the hero
// gestures, and the item follows. The talk's end gives the group back as
// the line found it, the mouth the gesture left.
TEST_F(Room100002Test, TheCharactersLastLinesForceItsClipsAsItSpeaks) {
  constexpr uint32_t kSpeaksLast = 0x21515;
  const uint32_t clips[] = {0x21506, 0x21509, 0x2150A, 0x2150B, 0x21510, 0x21511, 0x21512,
                            0x21513, 0x21514, 0x21515, 0x21516, 0x21517, 0x21518, 0x21519,
                            0x2151A, 0x2151B, 0x2151C, 0x2151D, 0x2151E};
  for (uint32_t text : {21268u, 21317u, 21366u}) {
    SCOPED_TRACE(text);
    RunRoomScenario({.name = "the last sequence", .room = kRoom, .inputs = {Wait(2)}});
    // Held by the conversation since its earlier lines.
    Lock(kCharacter, true);
    EXPECT_EQ(ShownThroughHookedLine(text, 0, kSpeaksLast, clips),
              (std::vector<std::vector<uint32_t>>{{kListenClip},
                                                  {0x21509},
                                                  {kSpeaksLast, 0x2151C},
                                                  {kListenClip},
                                                  {0x21513},
                                                  {kListenClip},
                                                  {0x2151C}}));
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0241});
    EXPECT_EQ(Var(kLastSequenceRan), 1);
    EXPECT_EQ(Clip(0x21509)->m_nRepeat, 1u) << "the gesture plays once";
  }
}

// The device run's hum plays until the overlay has finished and is stopped
// as the two closing sounds start.
TEST_F(Room100002Test, TheDeviceHumsWhileItRunsAndClosesWithTwoSounds) {
  RunRoomScenario({.name = "the device", .room = kRoom, .inputs = {Wait(2)}});
  Hook(false, 21233, 0, 0);
  const uint32_t sounds[] = {0xD0262, 0xD0264, 0xD0261};
  EXPECT_EQ(SoundsHeard(sounds, 60),
            (std::vector<std::vector<uint32_t>>{{0xD0262}, {0xD0264, 0xD0261}, {}}));
  EXPECT_FALSE(HookBusy());
}

// A picture taken up: the hero's first turn is to the left, once it is in
// his hands; then he walks back to the character and faces it.
TEST_F(Room100002Test, TheHeroTurnsLeftWithAPictureTakenUp) {
  for (uint32_t text : {21294u, 21228u}) {
    SCOPED_TRACE(text);
    RunRoomScenario(
        {.name = "taken up", .room = kRoom, .items = {0xA0262}, .hero = HeroPlace{{200, 200}, 0}});
    std::vector<int> turns;
    everyFrame = [&] {
      const CActor& hero = *Scene().GetHero();
      if (hero.m_nAction == ACTOR_DO_TURN &&
          (turns.empty() || turns.back() != hero.m_nWantedFacing)) {
        turns.push_back(hero.m_nWantedFacing);
      }
    };
    SayHooked(text, 0);
    Frames(200);
    everyFrame = nullptr;
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.front(), 90);
    EXPECT_EQ(Hero().facing, 135);
  }
}

// While the device runs, the overlay shows over it and plays.
TEST_F(Room100002Test, TheOverlayPlaysOverTheRunningDevice) {
  RunRoomScenario({.name = "the device", .room = kRoom, .inputs = {Wait(2)}});
  Hook(false, 21233, 0, 0);
  Frames(2);
  EXPECT_EQ(Clip(kDevice)->GetPlayState(), PLAY_PLAYING);
  EXPECT_TRUE(Object(kOverlay).visible);
  EXPECT_EQ(Clip(kOverlay)->GetPlayState(), PLAY_PLAYING);
}

// Texts outside every family, among them those next to the hooked ones,
// leave the pictures, the hero, the items and the sounds alone.
TEST_F(Room100002Test, OtherTextsMoveNothing) {
  const std::pair<bool, int> texts[] = {{true, 1},     {false, 1},     {true, 176},
                                        {true, 21200}, {false, 21200}, {true, 21204}};
  for (const auto& [before, text] : texts) {
    SCOPED_TRACE(text);
    RunRoomScenario(
        {.name = "another text",
         .room = kRoom,
         .items = {0xA0262},
         .hero = HeroPlace{{200, 200}, 0},
         .inputs = {{before ? Input::kHookBefore : Input::kHookAfter, text, 0}, Wait(100)},
         .expectObjects = {{kPictureA, true, {}, Point(219, 104)},
                           {kPictureB, true, {}, Point(202, 102)},
                           {kPictureC, true, {}, Point(183, 100)},
                           {kListenClip, true}},
         .expectHeroPos = Point(200, 200),
         .expectFacing = 0,
         .expectItems = std::vector<uint32_t>{0xA0262}});
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0266"});
  }
}

// Line 175 fetches the first picture and hands the conversation on to line
// 21228, whose own hook takes the item and gestures toward the hidden
// picture again. The data set's device sequence follows 21228: the
// picture put on the device, and the character's item at its end.
TEST_F(Room100002Test, Line175FetchesTheFirstPictureAndLeadsOnToLine21228) {
  RunRoomScenario(
      {.name = "175",
       .room = kRoom,
       .items = {0xA0262},
       .hero = HeroPlace{{250, 200}, 0},
       .inputs = {{Input::kSay, 175}, Wait(600)},
       .expectVars = {{kLastSequenceRan, 1}},
       .expectObjects = {{kPictureA, false}, {kPictureB, true}},
       .expectHeroPos = Point(152, 196),
       .expectFacing = 135,
       .expectItems = std::vector<uint32_t>{0xA0241},
       .expectLines = Lines{"line 21228:0", "line 21230:0", "line 21233:0", "line 21268:0"}});
}

// The room's handlers hand every event on to the game-wide item script,
// which carries out the news reset.
TEST_F(Room100002Test, EveryEventGoesOnToTheGameWideItemScript) {
  RunRoomScenario({.name = "the news reset",
                   .room = kRoom,
                   .vars = {{0xD0000014, 1}},
                   .inputs = {Wait(2)},
                   .expectVars = {{0xD0000014, 0}}});
}

// The event that leaves the room goes no further than the room.
TEST_F(Room100002Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"a tap", {}, {Input::kTap, 310, 180}, kBack},
      {"a double tap", {}, {Input::kDoubleTap, 310, 180}, kBack},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room100002test
