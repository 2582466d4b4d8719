// Room 0x800006 on the room kit: what Enter builds, Start from room
// 0x800001, from the hub (with and without the end of conversation A) and
// after a load, the pictures brought back from the variables, the left
// edge that only makes the hero walk there and speak, the picture taken,
// the two idle characters' clip pairs in both poses, the departure to the
// hub that lines 33128 and 33145 ask for, and the area timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/Room800006Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800006test {
namespace {

TEST_F(Room800006Test, EnterBuildsTheRoomFromItsTables) {
  // No arrival: neither pose, so what Enter set stays.
  RunScenario({.name = "census", .room = kRoom, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id = 0x22101; id <= 0x2210E; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = kFrame; id <= kShadow; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  const tables::Made sounds[] = {{0xD03E1, 0x8003E1}, {0xD03E2, 0x8003E2}, {0xD03E3, 0x8003E3}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD03E1, 0}, {0xD03E2, 1}, {0xD03E3, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At positions[] = {
      {0x22101, {94, 47}},   {0x22102, {95, 48}},       {0x22103, {94, 47}},
      {0x22104, {95, 48}},   {kResting, {0, 0}},        {0x22106, {193, 44}},
      {0x22107, {193, 44}},  {0x22108, {193, 44}},      {0x22109, {193, 44}},
      {kTurning, {0, 0}},    {0x2210B, {0, 0}},         {kDouble33103, {236, 62}},
      {0x2210D, {0, 0}},     {kDouble33100, {160, 74}}, {kFrame, {250, 163}},
      {kPicture, {264, 92}}, {kShadow, {244, 179}}};
  tables::ExpectPositions(scene, positions);
  // The two idle characters' layer reaches their clips.
  const tables::Layer layers[] = {
      {kIdlerA, 20}, {0x22101, 20},      {0x22104, 20}, {kIdlerB, 20},  {0x22106, 20},
      {0x22109, 20}, {kResting, 10},     {kTurning, 0}, {0x2210B, 0},   {kDouble33103, 30},
      {0x2210D, 0},  {kDouble33100, 30}, {kFrame, 0},   {kPicture, 10}, {kShadow, 29}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {
      {0xE2001, {60, 0}, 25, 89},       {0xE2002, {111, 0}, 78, 30},
      {0xE2003, {190, 0}, 40, 40},      {0xE2004, {255, 0}, 65, 43},
      {0xE2005, {83, 89}, 17, 12, 10},  {0xE2006, {166, 91}, 20, 9, 10},
      {0xE2007, {145, 91}, 15, 8, 10},  {0xE2008, {191, 92}, 17, 8, 10},
      {0xE2009, {306, 91}, 13, 10, 10}, {0xE200A, {109, 46}, 33, 40},
      {0xE200B, {230, 200}, 34, 40},    {0xE200C, {211, 207}, 25, 23, 10},
      {kShelf, {75, 92}, 245, 20},      {0xE200E, {163, 117}, 14, 12},
      {0xE200F, {247, 92}, 17, 11, 10}, {0xE2010, {292, 93}, 14, 9, 10},
      {0xE2011, {160, 46}, 32, 40},     {0xE2012, {211, 46}, 32, 40},
      {0xE2013, {263, 46}, 33, 40}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Layer hotspotLayers[] = {{0xE2001, 0},  {0xE2002, 0},  {0xE2003, 0},  {0xE2004, 0},
                                         {0xE2005, 10}, {0xE2006, 10}, {0xE2007, 10}, {0xE2008, 10},
                                         {0xE2009, 10}, {0xE200A, 0},  {0xE200B, 0},  {0xE200C, 10},
                                         {kShelf, 0},   {0xE200E, 0},  {0xE200F, 10}, {0xE2010, 10},
                                         {0xE2011, 0},  {0xE2012, 0},  {0xE2013, 0}};
  tables::ExpectLayers(scene, hotspotLayers);
  const tables::Group groups[] = {// The character every room of the area shares.
                                  {0x1000A3, {0x20718}},
                                  {kIdlerA, {0x22101, 0x22102, 0x22103, 0x22104}},
                                  {kIdlerB, {0x22106, 0x22107, 0x22108, 0x22109}},
                                  {kSpeaker, {kTurning, 0x2210B, kSpeakerListen}}};
  tables::ExpectGroups(scene, groups);
  EXPECT_EQ(GroupListen(kIdlerA), 0x22104u);
  EXPECT_EQ(GroupListen(kIdlerB), 0x22109u);
  EXPECT_EQ(GroupListen(kSpeaker), kSpeakerListen);
  const tables::Mouth mouths[] = {{0x22103, 0x22103},
                                  {0x22104, 0x22104},
                                  {0x22108, 0x22108},
                                  {0x22109, 0x22109},
                                  {0x2210B, kSpeakerListen}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Planes planes[] = {{kSpeaker, 0x02000000},
                                   {kResting, 0x02000000},
                                   {kDouble33103, 0x02000000},
                                   {kDouble33100, 0x02000000},
                                   {kShadow, 0x02000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  const uint32_t tappable[] = {kFrame,  kPicture, kResting, kIdlerA, kIdlerB, 0xE2001,
                               0xE2002, 0xE2003,  0xE2004,  0xE2005, 0xE2006, 0xE2007,
                               0xE2008, 0xE2009,  0xE200A,  0xE200B, 0xE200C, kShelf,
                               0xE200E, 0xE200F,  0xE2010,  0xE2011, 0xE2012, 0xE2013};
  const uint32_t notTappable[] = {kSpeaker, kTurning, kDouble33103, kDouble33100, kShadow};
  tables::ExpectTappable(scene, tappable, notTappable);
  for (uint32_t id : {kIdlerA, kIdlerB}) EXPECT_EQ(Sprite(id)->m_nLinkFlags, 5) << std::hex << id;
  EXPECT_EQ(Sprite(kIdlerB)->m_ptTalkPoint, Point(230, 42));
  EXPECT_EQ(Sprite(kIdlerA)->m_ptTalkPoint, Point(116, 47));
  EXPECT_EQ(Sprite(kSpeaker)->m_ptTalkPoint, Point(28, 82));
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag80, 1);
  EXPECT_EQ(Sprite(kShadow)->m_nOpacity, 75);
  // Only the resting clip and the picture on the shelf show.
  for (uint32_t id = 0x22101; id <= 0x2210E; ++id)
    EXPECT_EQ(Object(id).visible, id == kResting) << std::hex << id;
  EXPECT_FALSE(Object(kFrame).visible);
  EXPECT_TRUE(Object(kPicture).visible);
  EXPECT_FALSE(Object(kShadow).visible);
  // The first clip of each idle pair: three passes at 3 fps.
  for (uint32_t id : {0x22101u, 0x22102u, 0x22106u, 0x22107u}) {
    EXPECT_EQ(Clip(id)->GetFps(), 3) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 3u) << std::hex << id;
  }
  const tables::WalkPoint walkPoints[] = {
      {kIdlerA, {152, 187}, 135}, {kIdlerB, {177, 187}, 225}, {0xE2001, {105, 185}, 135},
      {0xE2002, {156, 185}, 180}, {0xE2003, {214, 185}, 180}, {0xE2004, {292, 185}, 180},
      {0xE2005, {105, 185}, 135}, {0xE2006, {195, 185}, 135}, {0xE2007, {195, 185}, 135},
      {0xE2008, {203, 172}, 180}, {0xE2009, {270, 180}, 225}, {0xE200A, {126, 185}, 180},
      {0xE200B, {235, 215}, 0},   {0xE200C, {235, 215}, 0},   {kShelf, {200, 185}, 180},
      {0xE200E, {195, 185}, 135}, {0xE200F, {260, 170}, 180}, {0xE2010, {270, 180}, 225},
      {0xE2011, {176, 185}, 180}, {0xE2012, {228, 185}, 180}, {0xE2013, {280, 185}, 180},
      {kResting, {77, 197}, 90},  {kFrame, {260, 190}, 180},  {kPicture, {267, 185}, 180}};
  tables::ExpectWalkPoints(scene, walkPoints);
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  ExpectWalkMapFrom(scene, 0x60025, 0x8000025);
  EXPECT_EQ(Band(1), std::make_pair(0, 239));
  auto* timer = dynamic_cast<CTimer*>(scene.FindObject(area80::kAreaTimer));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd03e1"}) << "the ambient sound runs";
  tables::ExpectDeclared(m_state, 0x240001, 0x24000C);
  const tables::Made icons[] = {{0xA03C1, 0x403C1},
                                {0xA03C2, 0x403C2},
                                {0xA03C3, 0x403C3},
                                {0xA03C4, 0x403C4},
                                {0xA03C6, 0x403C5}};
  tables::ExpectItemIcons(m_state, icons);
  EXPECT_EQ(m_state.FindItem(0xA03C5), nullptr);
  ExpectTracksDefinedOn(Scene(), 0x800006, {{0xC0012, 0x2000012}});
}

// Where the hero stands and which pose the two idle characters take by the
// way he came; what each arrival switches off and says; the music only
// from the hub and after a load here.
TEST_F(Room800006Test, StartPlacesTheHeroAndThePoseByTheWayHeCame) {
  struct Case {
    const char* name;
    VarValues vars;
    int pose;  // 1, 2, or 3 for both
    Lines music;
    Texts off;
    Lines lines;
    VarValues after;
  };
  const Lines areaMusic = {"track 0xc0012 fade 1 loop 1027-133019"};
  const Texts doneAfterA = {33001, 33002, 33078, 33079, 2138, 24193, 24194};
  const Case cases[] = {
      {"from room 0x800001",
       {{kCameFrom800001, 1}},
       1,
       {},
       {33200},
       {"line 33130:0"},
       {{kCameFrom800001, 0}, {kPose1, 1}, {kPose2, 0}}},
      {"from the hub",
       {{VarCameFromHub, 1}, {kPose1, 1}},
       2,
       areaMusic,
       {},
       {},
       {{VarCameFromHub, 0}, {kPose1, 0}, {kPose2, 1}}},
      {"from the hub after conversation A",
       {{VarCameFromHub, 1}, {VarHubConversationADone, 1}},
       2,
       areaMusic,
       doneAfterA,
       {"line 33132:0"},
       {{VarHubConversationADone, 0}, {kPose2, 1}}},
      {"from room 0x800001 after a visit from the hub",
       {{kCameFrom800001, 1}, {kPose2, 1}},
       3,
       {},
       {33200},
       {"line 33130:0"},
       {{kPose1, 1}, {kPose2, 1}}},
      {"from both at once: the hub's pose",
       {{kCameFrom800001, 1}, {VarCameFromHub, 1}},
       2,
       areaMusic,
       {33200},
       {"line 33130:0"},
       {{kPose1, 0}, {kPose2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    EXPECT_EQ(Hero().pos, Point(82, 190)) << "from either side, the same place";
    EXPECT_EQ(Var(kCameFrom800001), c.vars.front().first == kCameFrom800001 ? 1 : 0)
        << "Start leaves room 0x800001's flag for the first event";
    Frames(3);
    EXPECT_EQ(Var(kCameFrom800006), 1);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
    EXPECT_EQ(Hero().pos, Point(82, 190));
    EXPECT_EQ(Hero().facing, 0);
    EXPECT_TRUE(Hero().visible);
    const bool pose1 = (c.pose & 1) != 0;
    const bool pose2 = (c.pose & 2) != 0;
    for (uint32_t id : {0x22102u, 0x22107u}) {
      EXPECT_EQ(Object(id).visible, pose1) << std::hex << id;
      EXPECT_EQ(Clip(id)->GetPlayState() == PLAY_PLAYING, pose1) << std::hex << id;
    }
    for (uint32_t id : {0x22101u, 0x22106u}) {
      EXPECT_EQ(Object(id).visible, pose2) << std::hex << id;
      EXPECT_EQ(Clip(id)->GetPlayState() == PLAY_PLAYING, pose2) << std::hex << id;
    }
    EXPECT_EQ(GroupListen(kIdlerA), pose2 ? 0x22103u : 0x22104u);
    EXPECT_EQ(GroupListen(kIdlerB), pose2 ? 0x22108u : 0x22109u);
    EXPECT_EQ(Journal("track"), c.music);
    EXPECT_EQ(Switched("text-"), c.off);
    EXPECT_EQ(Journal("line "), c.lines);
  }
  // The line of the arrival from room 0x800001 comes once.
  Frames(5);
  EXPECT_EQ(Journal("line "), Lines{"line 33130:0"});
  // A scene of the room before hid him: Start shows him.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// A game loaded here: the own flag is still set, so the music starts again;
// the poses come back from their variables.
TEST_F(Room800006Test, ALoadBringsBackThePosesAndTheMusic) {
  for (int pose = 1; pose <= 3; ++pose) {
    SCOPED_TRACE(pose);
    // Neither from the hub nor loaded: no music.
    RunScenario({.name = "before the save",
                 .room = kRoom,
                 .vars = {{kPose1, pose & 1}, {kPose2, pose >> 1}},
                 .expectJournal = kNothing,
                 .journalOnly = {"track"}});
    journal.clear();
    LoadSavedGame(kRoom, {200, 200}, 180);
    Frames(2);
    EXPECT_EQ(Hero().pos, Point(200, 200));
    EXPECT_EQ(Hero().facing, 180);
    EXPECT_EQ(Journal("track"), Lines{"track 0xc0012 fade 1 loop 1027-133019"});
    EXPECT_EQ(Object(0x22102).visible, (pose & 1) != 0);
    EXPECT_EQ(Object(0x22101).visible, (pose & 2) != 0);
    EXPECT_TRUE(Journal("line ").empty());
  }
}

// The pictures as their variables left them, and the shelf's walk point
// once the picture is gone.
TEST_F(Room800006Test, StartBringsBackThePictures) {
  struct Case {
    VarValues vars;
    bool picture;
    bool frame;
    Point shelfWalkPoint;
  };
  const Case cases[] = {
      {{}, true, false, {200, 185}},
      {{{kPictureTaken, 1}}, false, false, {262, 185}},
      {{{kFrameTaken, 1}}, true, false, {200, 185}},
      {{{kFrameBroughtOut, 1}}, true, true, {200, 185}},
      {{{kFrameBroughtOut, 1}, {kFrameTaken, 1}, {kPictureTaken, 1}}, false, false, {262, 185}},
  };
  for (const Case& c : cases) {
    RunScenario({.name = "pictures",
                 .room = kRoom,
                 .vars = c.vars,
                 .expectObjects = {{kPicture, c.picture}, {kFrame, c.frame}}});
    const tables::WalkPoint shelf[] = {{kShelf, c.shelfWalkPoint, 180}};
    tables::ExpectWalkPoints(Scene(), shelf);
  }
}

// The left edge shows the exit cursor but leads nowhere: a tap or a
// double tap walks the hero there, turns him to the viewer and makes him
// say line 33118. Outside it, or with an item, nothing.
TEST_F(Room800006Test, TheLeftEdgeOnlyMakesTheHeroSpeak) {
  struct Case {
    const char* name;
    Input input;
    bool speaks;
  };
  const Case cases[] = {
      {"tap", {Input::kTap, 50, 150}, true},
      {"double tap", {Input::kDoubleTap, 50, 150}, true},
      {"top left corner", {Input::kDoubleTap, 47, 90}, true},
      {"bottom right corner", {Input::kDoubleTap, 59, 179}, true},
      {"left of it", {Input::kDoubleTap, 46, 150}, false},
      {"right of it", {Input::kDoubleTap, 60, 150}, false},
      {"above it", {Input::kDoubleTap, 50, 89}, false},
      {"below it", {Input::kDoubleTap, 50, 180}, false},
      {"held", {Input::kHold, 50, 150}, false},
      {"an item carried over it", ItemAt(EVT_ITEM_HOVER, 0xA03C1, {50, 150}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({}, Point{120, 190});
    Scene().AddItem(0xA03C1);
    Apply(c.input);
    Frames(60);
    EXPECT_EQ(CurrentRoom(), kRoom);
    EXPECT_EQ(Journal("line "), c.speaks ? Lines{"line 33118:0"} : Lines{});
    if (c.speaks) {
      EXPECT_EQ(Hero().pos, OnWalkGrid({86, 183}));
      EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 0);
    }
  }
  // Facing away at the start: the turn is to the viewer.
  RunScenario({.name = "turned",
               .room = kRoom,
               .vars = {{VarCameFromHub, 1}},
               .hero = HeroPlace{{120, 190}, 180},
               .inputs = {{Input::kDoubleTap, 50, 150}, Wait(60)},
               .expectFacing = 0,
               .expectRoom = kRoom});
  CheckItemsOverExit({.room = kRoom,
                      .at = {50, 150},
                      .tapTarget = kRoom,
                      .item = 0xA03C1,
                      .other = kItemOfAnotherRoom,
                      .enter = [&] { Enter(); },
                      .exitCursor = 9});
  Enter();
  Move(150, 150);
  EXPECT_NE(CursorShape(), 9);
}

// Used, the picture on the shelf becomes item 0xA03C1; the shelf is then
// walked to further right.
TEST_F(Room800006Test, ThePictureIsTakenByUse) {
  Enter({}, Point{267, 185});
  Verb(EVT_USE, kPicture);
  ASSERT_TRUE(RunUntil([this] { return Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4; }, 30));
  Frames(40);
  EXPECT_EQ(Items(), ItemList{0xA03C1});
  EXPECT_FALSE(Object(kPicture).visible);
  EXPECT_EQ(Var(kPictureTaken), 1);
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 180);
  const tables::WalkPoint shelf[] = {{kShelf, {262, 185}, 180}};
  tables::ExpectWalkPoints(Scene(), shelf);
  // Another object used, or the picture looked at: nothing.
  RunScenario(
      {.name = "other uses",
       .room = kRoom,
       .inputs = {{Input::kVerb, EVT_USE, kFrame}, {Input::kVerb, EVT_LOOK, kPicture}, Wait(40)},
       .expectVars = {{kPictureTaken, 0}},
       .expectObjects = {{kPicture, true}},
       .expectItems = ItemList{}});
}

// Both poses at once (the variables allow it): each character's pair
// hands over as each clip finishes, the second clip held at 1 fps (the
// second character's showing its first frame twice), the first played
// five passes at 3 fps; a character a conversation holds stays in its
// clip.
TEST_F(Room800006Test, TheIdleCharactersAlternateTheirClipPairs) {
  EnterRoomWith(kRoom, {{kPose1, 1}, {kPose2, 1}});
  Lock(kIdlerB, true);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22104).visible; }, 200));
  struct Pair {
    uint32_t first, second;
    bool list;
  };
  const Pair pairsA[] = {{0x22102, 0x22104, false}, {0x22101, 0x22103, false}};
  const Pair pairsB[] = {{0x22107, 0x22109, true}, {0x22106, 0x22108, true}};
  auto expectSecond = [this](const Pair& pair) {
    SCOPED_TRACE(testing::Message() << std::hex << pair.second);
    EXPECT_TRUE(Object(pair.second).visible);
    EXPECT_FALSE(Object(pair.first).visible);
    CAnimSprite* clip = Clip(pair.second);
    EXPECT_EQ(clip->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(clip->m_nRepeat, 1u);
    EXPECT_EQ(clip->GetFps(), 1);
    EXPECT_EQ(clip->m_nMode, pair.list ? ANIM_LIST : ANIM_ALL);
    if (pair.list) {
      EXPECT_EQ(clip->m_vFrameList, (std::vector<int>{1, 1}));
    }
  };
  auto expectFirst = [this](const Pair& pair) {
    SCOPED_TRACE(testing::Message() << std::hex << pair.first);
    EXPECT_TRUE(Object(pair.first).visible);
    EXPECT_FALSE(Object(pair.second).visible);
    EXPECT_EQ(Clip(pair.first)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(pair.first)->m_nRepeat, 5u);
    EXPECT_EQ(Clip(pair.first)->GetFps(), 3);
  };
  for (const Pair& pair : pairsA) expectSecond(pair);
  for (const Pair& pair : pairsB) {
    EXPECT_TRUE(Object(pair.first).visible) << "held by its conversation";
    EXPECT_FALSE(Object(pair.second).visible);
  }
  Lock(kIdlerB, false);
  Lock(kIdlerA, true);
  Frame();
  for (const Pair& pair : pairsB) expectSecond(pair);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22107).visible; }, 200));
  for (const Pair& pair : pairsB) expectFirst(pair);
  ASSERT_TRUE(RunUntil([this] { return Clip(0x22104)->m_bFinished != 0; }, 200));
  Frames(2);
  for (const Pair& pair : pairsA) EXPECT_TRUE(Object(pair.second).visible) << "held";
  Lock(kIdlerA, false);
  Frame();
  for (const Pair& pair : pairsA) expectFirst(pair);
}

// Lines 33128 and 33145 ask for the hub's conversations: the room changes
// at the first event in which character 0x100446 is free, without a walk.
// An arrival's line waits for a later visit.
TEST_F(Room800006Test, TheRequestsForTheHubLeaveOnceTheCharacterIsFree) {
  for (uint32_t request : {VarHubConversationA, VarHubConversationB}) {
    SCOPED_TRACE(testing::Message() << std::hex << request);
    Enter({}, Point{200, 200});
    Lock(kSpeaker, true);
    SetVar(request, 1);
    Frames(3);
    EXPECT_EQ(CurrentRoom(), kRoom);
    // Everything stops as the room is left: the bar closes.
    Scene().ShowInventory(1);
    Lock(kSpeaker, false);
    Frames(2);
    EXPECT_EQ(CurrentRoom(), kHub);
    EXPECT_FALSE(InventoryShown());
  }
  RunScenario({.name = "the request leaves before room 0x800001's line",
               .room = kRoom,
               .vars = {{kCameFrom800001, 1}, {VarHubConversationA, 1}},
               .inputs = {Wait(2)},
               .expectRoom = kHub});
  const Lines said = Journal("line ");
  EXPECT_EQ(std::find(said.begin(), said.end(), "line 33130:0"), said.end());
}

// The area timer is restored, stored and turns the item back; the call
// to room 0x800007 is not this room's: it waits for the next room.
TEST_F(Room800006Test, TheRoomCarriesTheAreaTimerButNotTheCall) {
  ExpectCarriesAreaTimer(kRoom, area80::kAreaTimer);
  RunScenario({.name = "the call",
               .room = kRoom,
               .vars = {{VarFinalSceneCall, 1}},
               .inputs = {Wait(3)},
               .expectVars = {{VarFinalSceneCall, 1}},
               .expectRoom = kRoom});
  EXPECT_TRUE(InventoryShown());
}

// The event that leaves the room goes no further than the room.
using Room800006LeavingTest = EventThatLeavesKit;
TEST_F(Room800006LeavingTest, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"for the hub's conversation A", {{VarHubConversationA, 1}}, Wait(1), kHub},
      {"for the hub's conversation B", {{VarHubConversationB, 1}}, Wait(1), kHub},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800006test
