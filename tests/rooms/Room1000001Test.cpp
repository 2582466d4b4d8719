// The final room on the room kit: what Enter builds, Start on the first
// arrival and later, the hero shown on every start, a room without exit,
// the hand-over to the end screen once the ending is due and nobody is
// locked, and what OnEventSync does every frame: the deferred scenes, the
// ending's clips, the clip that hides at its last frame, the ambient
// sounds and the sounds bound to clip frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room1000001Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "tools/lib/StoryManifest.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoomTable.h"

namespace kit::room1000001test {
namespace {

TEST_F(Room1000001Test, EnterBuildsTheRoomFromItsTables) {
  RunScenario(
      {.name = "census", .room = kRoom, .vars = {{VarFinalRoomVisited, 1}}, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id = 0x22301; id <= 0x22321; ++id) made.push_back({id, id + 0x60000});
  tables::ExpectMadeFrom(scene, made);
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD0421; id <= 0xD0428; ++id) sounds.push_back({id, id - 0xD0000 + 0x800000});
  tables::ExpectSoundsFrom(scene, sounds);
  // Every sound plays once; the arrival's music loops.
  std::vector<tables::Loops> loops;
  for (uint32_t id = 0xD0421; id <= 0xD0428; ++id) loops.push_back({id, 1});
  loops.push_back({0xC0018, 0});
  tables::ExpectLoopCounts(scene, loops);
  const tables::Made walkMaps[] = {{0x60029, 0x8000029}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  const tables::At positions[] = {
      {0x22301, {335, 43}},  {0x22302, {232, 145}}, {0x22303, {232, 145}}, {0x22304, {232, 145}},
      {0x22305, {100, 50}},  {0x22306, {253, 126}}, {0x22307, {264, 146}}, {0x22308, {264, 146}},
      {0x22309, {264, 121}}, {0x2230A, {354, 113}}, {0x2230B, {443, 107}}, {0x2230C, {423, 120}},
      {0x2230D, {423, 120}}, {0x2230E, {474, 115}}, {0x2230F, {474, 115}}, {0x22310, {474, 115}},
      {0x22311, {422, 95}},  {0x22312, {403, 95}},  {0x22313, {403, 95}},  {0x22314, {403, 95}},
      {0x22315, {493, 136}}, {0x22316, {493, 136}}, {0x22317, {457, 136}}, {0x22318, {457, 150}},
      {0x22319, {395, 94}},  {0x2231A, {458, 117}}, {0x2231B, {458, 117}}, {0x2231C, {458, 117}},
      {0x2231D, {449, 117}}, {0x2231E, {455, 116}}, {0x2231F, {252, 113}}, {0x22320, {354, 120}},
      {0x22321, {329, 7}},   {0x20718, {182, 85}}};
  tables::ExpectPositions(scene, positions);
  std::vector<tables::Layer> layers;
  for (uint32_t id = 0x22302; id <= 0x22320; ++id) {
    if (id != 0x22305 && id != 0x2231F) layers.push_back({id, 10});
  }
  layers.insert(layers.end(), {{0x22301, 0},
                               {0x2231F, 0},
                               {0x22321, 20},
                               {0xE2201, 10},
                               {0xE2202, 0},
                               {0xE2203, 0},
                               {0xE2204, 10},
                               {0xE2205, 0},
                               {0xE2206, 0},
                               {0xE2207, 0},
                               {0xE2208, 0},
                               {0xE2209, 0},
                               {0xE220A, 10},
                               {0xE220B, 0},
                               {0xE220C, 0},
                               {0xE220D, 0}});
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {
      {0xE2201, {253, 116}, 45, 85, 10}, {0xE2202, {100, 116}, 30, 80},
      {0xE2203, {313, 176}, 43, 25},     {0xE2204, {334, 186}, 7, 8, 10},
      {0xE2205, {165, 125}, 35, 45},     {0xE2206, {317, 140}, 26, 33},
      {0xE2207, {262, 70}, 30, 37},      {0xE2208, {312, 14}, 27, 7},
      {0xE2209, {0, 120}, 73, 119},      {0xE220A, {23, 176}, 19, 24, 10},
      {0xE220B, {130, 45}, 27, 152},     {0xE220C, {206, 113}, 40, 10},
      {0xE220D, {359, 87}, 16, 82}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::WalkPoint walkPoints[] = {
      {0xE2201, {276, 208}, 180}, {0xE2202, {95, 213}, 225},  {0xE2203, {357, 207}, 135},
      {0xE2204, {357, 207}, 135}, {0xE2205, {207, 215}, 135}, {0xE2206, {357, 207}, 135},
      {0xE2207, {276, 208}, 180}, {0xE2208, {370, 215}, 180}, {0xE2209, {90, 237}, 90},
      {0xE220A, {90, 237}, 90},   {0xE220B, {147, 218}, 180}, {0xE220C, {221, 220}, 180},
      {0xE220D, {387, 197}, 135}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Group groups[] = {{kFirst, {0x22302, 0x22303, 0x22304, 0x22305}},
                                  {kSecond,
                                   {0x22305, 0x22306, 0x22307, 0x22308, 0x22309, 0x2230C, 0x2230D,
                                    0x22311, 0x22312, 0x22313, 0x22314, 0x22315, 0x22316}},
                                  {kThird,
                                   {0x22305, 0x2230A, 0x2230B, 0x2230E, 0x2230F, 0x22310, 0x22317,
                                    0x22318, 0x22319, 0x2231A, 0x2231B, 0x2231C, 0x2231D, 0x2231E}},
                                  {0x1000A3, {0x20718}}};
  tables::ExpectGroups(scene, groups);
  for (uint32_t id : {kFirst, kSecond, kThird})
    EXPECT_EQ(GroupListen(id), 0x22305u) << std::hex << id;
  const tables::Mouth mouths[] = {{0x22303, 0x22302}, {0x22305, 0x22305}, {0x22308, 0x22307},
                                  {0x2230D, 0x2230C}, {0x22316, 0x22315}, {0x22310, 0x2230F},
                                  {0x2231C, 0x2231B}};
  tables::ExpectMouthClips(scene, mouths);
  std::vector<uint32_t> tappable;
  for (uint32_t id = 0xE2201; id <= 0xE220D; ++id) tappable.push_back(id);
  std::vector<uint32_t> notTappable = {kFirst, kSecond, kThird, 0x1000A3};
  for (uint32_t id = 0x22301; id <= 0x22321; ++id) notTappable.push_back(id);
  tables::ExpectTappable(scene, tappable, notTappable);
  for (uint32_t id = 0x22301; id <= 0x22321; ++id) {
    const bool shown = id == 0x22301 || id == 0x22305 || id == 0x2231F;
    EXPECT_EQ(Object(id).visible, shown) << std::hex << id;
  }
  EXPECT_FALSE(Object(0x20718).visible);
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  EXPECT_EQ(scene.GetWalkMap(), scene.FindRoomObject(0x60029));
  EXPECT_EQ(Band(1), std::make_pair(112, 239));
  EXPECT_EQ(Band(2), std::make_pair(0, 206));
  auto* timer = dynamic_cast<CTimer*>(scene.FindObject(kAmbientTimer));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_GE(timer->GetRemainingMs(), 15000 - 200);
  EXPECT_LT(timer->GetRemainingMs(), 40000);
  tables::ExpectDeclared(m_state, 0x260001, 0x260006);
  for (uint32_t track : {0xC0018u, 0xC001Au, 0xC001Bu}) {
    ASSERT_NE(scene.FindTrack(track), nullptr) << std::hex << track;
  }
  EXPECT_EQ(scene.FindTrack(0xC0018)->entryId, 0x2000018u);
  EXPECT_EQ(scene.FindTrack(0xC001A)->entryId, 0x200001Au);
  EXPECT_EQ(scene.FindTrack(0xC001B)->entryId, 0x200001Bu);
}

// The first arrival (from room 0x800007) sets the room up for the hero; a
// game loaded here leaves him where it was saved. Both start the music and
// show the hero, whom a script of the room before may have hidden.
TEST_F(Room1000001Test, StartOnTheFirstArrivalAndAfterALoad) {
  StartGame();
  Scene().AddItem(0xA0362);
  Scene().AddItem(kItemA037F);
  Scene().GetHero()->Show(0, 1);
  Scene().GetHero()->SetPosition(100, 200);
  Scene().SetCameraPos(200, 0);
  Scene().EnableInput(0, 1);
  Scene().ShowCursor(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible) << "shown on every start";
  EXPECT_EQ(Var(VarFinalRoomVisited), 1);
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0362});
  EXPECT_EQ(Hero().pos, Point(462, 216)) << "the walk map's even point";
  EXPECT_EQ(Scene().GetCamera().x, 0);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 90) << "turning while he speaks";
  Frames(3);
  EXPECT_EQ(Journal("line "), Lines{"line 35001:0"});
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(10);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0018 fade 1 loop 28-134427"});

  // Loaded in the room, with a hero the room before had hidden.
  StartGame();
  SetVar(VarFinalRoomVisited, 1);
  Scene().AddItem(kItemA037F);
  Scene().GetHero()->Show(0, 1);
  Scene().EnableInput(0, 1);
  journal.clear();
  LoadSavedGame(kRoom, {300, 200}, 180);
  EXPECT_TRUE(Hero().visible) << "shown on every start";
  EXPECT_EQ(Hero().pos, Point(300, 200));
  EXPECT_EQ(Items(), std::vector<uint32_t>{kItemA037F});
  EXPECT_FALSE(Scene().IsInputEnabled());
  Frames(3);
  EXPECT_EQ(Hero().facing, 180);
  EXPECT_TRUE(Journal("line ").empty());
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0018 fade 1 loop 28-134427"});
  EXPECT_EQ(Var(VarFinalRoomVisited), 1);
}

// A tap or double tap anywhere only walks the hero: no edge leads out.
TEST_F(Room1000001Test, TheRoomHasNoExit) {
  for (const Point at : {Point(2, 230), Point(600, 230), Point(300, 45), Point(300, 238)}) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    RunScenario({.name = "tap",
                 .room = kRoom,
                 .vars = {{VarFinalRoomVisited, 1}},
                 .inputs = {{Input::kTap, at.x, at.y}, Wait(150)},
                 .expectRoom = kRoom});
    RunScenario({.name = "double tap",
                 .room = kRoom,
                 .vars = {{VarFinalRoomVisited, 1}},
                 .inputs = {{Input::kDoubleTap, at.x, at.y}, Wait(3)},
                 .expectRoom = kRoom});
  }
}

// The player starts the closing conversation by talking where the story's
// link lies: only the room's hotspots take a tap, not its characters.
TEST_F(Room1000001Test, TheClosingConversationStartsOnAPlaceThePlayerCanTap) {
  RunScenario(
      {.name = "arrival", .room = kRoom, .vars = {{VarFinalRoomVisited, 1}}, .inputs = {Wait(2)}});
  for (const tools::StoryRoom& room : tools::AllStoryRooms()) {
    if (room.room != kRoom) continue;
    for (const tools::StoryRow& row : room.rows) {
      if (row.verb == tools::kStorySaid) continue;
      EXPECT_TRUE(Scene().IsInteractive(row.character)) << std::hex << "0x" << row.character;
    }
  }
}

// After line 35102 the end screen comes in the first frame in which none of
// the three characters and not the hero is locked: the room's music and
// sounds stop, the ending's clips change, and the end screen plays its
// cutscenes.
TEST_F(Room1000001Test, TheEndScreenComesOnceNobodyIsLocked) {
  for (const uint32_t locked : {kSecond, kFirst, kThird, 0u}) {
    SCOPED_TRACE(testing::Message() << std::hex << "locked 0x" << locked);
    Enter();
    Lock(locked, true);
    Hook(false, 35102, 0, 3);
    EXPECT_EQ(Var(kEndingDue), 1);
    Frames(30);
    EXPECT_EQ(CurrentRoom(), kRoom) << "while one is locked";
    EXPECT_EQ(Var(kEndingDue), 1);
    EXPECT_FALSE(Object(0x22302).visible);
    Lock(locked, false);
    Frame();
    EXPECT_EQ(CurrentRoom(), kEndRoomId);
    EXPECT_FALSE(InventoryShown()) << "all that ran here stopped first";
    EXPECT_EQ(Var(kEndingDue), 0);
    ASSERT_TRUE(RunUntil([&] { return !Journal("menu").empty(); }, 40));
    EXPECT_EQ(Journal("cutscene"), (Lines{"cutscene 0x400004", "cutscene 0x400009"}));
  }
  // Loaded after line 35102 with the ending still due: the end screen at the
  // first free frame.
  RunScenario({.name = "loaded with the ending due",
               .room = kRoom,
               .vars = {{VarFinalRoomVisited, 1}, {kEndingDue, 1}},
               .inputs = {Wait(2)},
               .expectRoom = kEndRoomId});
}

// The ending's clips as OnEventSync shows them while the event thread has
// not left yet: only once nobody is locked, and the variable stays for the
// hand-over.
TEST_F(Room1000001Test, TheEndingsClipsWaitForEverybody) {
  for (const uint32_t locked : {kSecond, kFirst, kThird, 0u, 1u}) {
    SCOPED_TRACE(testing::Message() << std::hex << "locked 0x" << locked);
    Enter();
    Sprite(0x2231A)->Show(1, 0);
    if (locked != 1) Lock(locked, true);
    SetVar(kEndingDue, 1);
    Scene().GetRoomManager()->GetCurrentRoom()->OnEventSync(0, 0, 0, 0, 0, 0, 0);
    const bool free = locked == 1;
    EXPECT_EQ(Object(0x2231A).visible, !free);
    EXPECT_EQ(Object(0x22302).visible, free);
    EXPECT_EQ(Var(kEndingDue), 1);
    if (locked != 1) Lock(locked, false);
  }
}

// The scenes after lines 35074, 35078 and 35081 wait for character 0x100482
// alone; then they change the listen clips, swap the clips and have the
// hero say the next line.
TEST_F(Room1000001Test, TheDeferredScenesWaitForTheSecondCharacter) {
  const struct Case {
    const char* name;
    uint32_t due;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
    uint32_t secondListens;
    uint32_t firstListens;
    bool firstShown;
    uint32_t line;
  } cases[] = {
      {"after 35074", kThirdComesDue, {0x22309}, {0x22306}, 0x2230C, 0x22305, true, 35075},
      {"after 35078",
       kFourClipsDue,
       {0x22311},
       {0x2230C, 0x2230F, 0x2230E},
       0x22315,
       0x22302,
       true,
       35079},
      {"after 35081",
       kFirstHidesDue,
       {0x22317},
       {0x22318, 0x22314, 0x22311, 0x22315, 0x22302},
       0x22305,
       0x22302,
       false,
       35082},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held while 0x100482 is locked; the others locked do not hold it.
    Enter();
    Lock(kSecond, true);
    SetVar(c.due, 1);
    Frames(3);
    EXPECT_EQ(Var(c.due), 1) << "while 0x100482 is locked";
    EXPECT_EQ(GroupListen(kSecond), 0x22305u);
    EXPECT_TRUE(Switched("text+").empty());
    Lock(kSecond, false);
    Lock(kFirst, true);
    Lock(kThird, true);
    Lock(0, true);
    Frame();
    EXPECT_EQ(Var(c.due), 0);
    EXPECT_EQ(Switched("text+"), Texts{c.line});
    // The first character goes with force, though a conversation holds it.
    EXPECT_EQ(Object(kFirst).visible, c.firstShown);
    // With everybody free: the clips.
    Enter();
    for (uint32_t id : c.shown) Sprite(id)->Show(0, 0);
    for (uint32_t id : c.hidden) Sprite(id)->Show(1, 0);
    SetVar(c.due, 1);
    Frame();
    EXPECT_EQ(GroupListen(kSecond), c.secondListens);
    EXPECT_EQ(GroupListen(kFirst), c.firstListens);
    EXPECT_EQ(GroupListen(kThird), 0x22305u);
    EXPECT_EQ(Object(kFirst).visible, c.firstShown);
    for (uint32_t id : c.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    // The hero says it once its before-hook has played.
    ASSERT_TRUE(RunUntil([&] { return !Journal("line ").empty(); }, 600));
    EXPECT_EQ(Journal("line ").front(), "line " + std::to_string(c.line) + ":0");
  }
}

// Every frame: 0x22307 gives way to 0x22309, also while its character is
// held; clip 0x22301 hides at its last frame.
TEST_F(Room1000001Test, ClipsOnEveryFrame) {
  Enter();
  Lock(kSecond, true);
  Sprite(0x22307)->Show(1, 1);
  Frame();
  EXPECT_TRUE(Object(0x22307).visible) << "alone it stays";
  Sprite(0x22309)->Show(1, 1);
  Frame();
  EXPECT_FALSE(Object(0x22307).visible);
  EXPECT_TRUE(Object(0x22309).visible);

  Enter();
  CAnimSprite* clip = Clip(0x22301);
  clip->Play(PLAY_STOPPED);
  clip->SetFrame(clip->LastFrame() - 1);
  Frame();
  EXPECT_TRUE(Object(0x22301).visible);
  clip->SetFrame(clip->LastFrame());
  Frame();
  EXPECT_FALSE(Object(0x22301).visible);
}

// The ambient sounds: at each expiry of the timer one of the two, picked at
// random, and the timer waits 15 to 40 seconds again; none once line 35090
// ended them.
TEST_F(Room1000001Test, AmbientSoundsUntilLine35090) {
  Enter();
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(kAmbientTimer));
  ASSERT_NE(timer, nullptr);
  int played[2] = {0, 0};
  for (int i = 0; i < 12; ++i) {
    journal.clear();
    timer->Stop();
    timer->Start(40);
    Frames(2);
    const Lines sounds = Journal("sound");
    ASSERT_EQ(sounds.size(), 1u) << i;
    if (sounds[0] == "sound 0xd0421") ++played[0];
    if (sounds[0] == "sound 0xd0422") ++played[1];
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_GE(timer->GetRemainingMs(), 15000 - 100);
    EXPECT_LT(timer->GetRemainingMs(), 40000);
    Scene().GetSoundSystem()->Stop(0, SNDCAT_EFFECTS, false);
    Frame();
  }
  EXPECT_GT(played[0], 1);
  EXPECT_GT(played[1], 1);
  EXPECT_EQ(played[0] + played[1], 12);
  SetVar(StoryFlag(11), 1);
  journal.clear();
  timer->Stop();
  timer->Start(40);
  Frames(3);
  EXPECT_TRUE(Journal("sound").empty());
}

// Sounds bound to clip frames, given while the visible clip shows the
// frame.
TEST_F(Room1000001Test, SoundsOnClipFrames) {
  const struct Case {
    uint32_t clip;
    int frame;
    const char* sound;
  } cases[] = {{0x22311, 9, "sound 0xd0424"},
               {0x22312, 9, "sound 0xd0426"},
               {0x22314, 2, "sound 0xd0428"},
               {0x22319, 17, "sound 0xd0424"},
               {0x22319, 22, "sound 0xd0424"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    Enter();
    CAnimSprite* clip = Clip(c.clip);
    clip->Play(PLAY_STOPPED);
    clip->SetFrame(c.frame - 1);
    clip->Show(1, 0);
    Frames(2);
    EXPECT_TRUE(Journal("sound").empty()) << "the frame before";
    clip->SetFrame(c.frame);
    clip->Show(0, 0);
    Frames(2);
    EXPECT_TRUE(Journal("sound").empty()) << "hidden";
    clip->Show(1, 0);
    Frames(2);
    EXPECT_EQ(Journal("sound"), Lines{c.sound});
  }
  // Frame 21 of 0x22319 stops what frame 17 started.
  Enter();
  CAnimSprite* clip = Clip(0x22319);
  clip->Play(PLAY_STOPPED);
  clip->Show(1, 0);
  clip->SetFrame(17);
  Frames(2);
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD0424));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->GetState(), SOUNDSTATE_PLAYING);
  clip->SetFrame(21);
  Frames(2);
  EXPECT_NE(sound->GetState(), SOUNDSTATE_PLAYING);

  // The command is given again on every frame while the clip holds the
  // frame: three frames at 17, three plays; two at 21, two stops; none on
  // the frames between.
  Enter();
  clip = Clip(0x22319);
  clip->Play(PLAY_STOPPED);
  clip->Show(1, 0);
  clip->SetFrame(17);
  Frames(3);
  clip->SetFrame(18);
  Frames(2);
  clip->SetFrame(21);
  Frames(2);
  const Lines given = Commands("0xd0424 ");
  ASSERT_EQ(given.size(), 5u) << testing::PrintToString(given);
  const auto frameOf = [](const std::string& command) {
    return std::stoi(command.substr(command.rfind(' ') + 1));
  };
  const int first = frameOf(given[0]);
  EXPECT_EQ(given, (Lines{"0xd0424 play " + std::to_string(first),
                          "0xd0424 play " + std::to_string(first + 1),
                          "0xd0424 play " + std::to_string(first + 2),
                          "0xd0424 stop " + std::to_string(first + 5),
                          "0xd0424 stop " + std::to_string(first + 6)}));
}

}  // namespace
}  // namespace kit::room1000001test
