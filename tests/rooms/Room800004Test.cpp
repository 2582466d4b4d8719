// Room 0x800004 on the room kit: what Enter builds, Start from room
// 0x800005 and with the state the variables record, the exit and the
// scripted exit, the three idle loops on their timers, Left's and Middle's
// sequences, the line hooks with the item exchange and the clip swaps, the
// item used on the bowl, the area timer on its own timer object, and what
// leaving in the second phase loses.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "tests/rooms/Area80RoomTest.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800004test {
namespace {

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

constexpr uint32_t kRoom = 0x800004;
using ::room800004::kBowl;
using ::room800004::kBowlPlayed;
using ::room800004::kExitRequest;
using ::room800004::kLeft;
using ::room800004::kLeftDone;
using ::room800004::kLeftRequest;
using ::room800004::kMiddle;
using ::room800004::kMiddleRequest;
using ::room800004::kRight;
using ::room800004::kSecondPhase;
using ::room800004::kTookA03A1;
using ::room800004::kTookA03A2;

class Room800004Test : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    quiet = {"room 0x800004"};
  }
  CTimer* Timer(uint32_t id) { return dynamic_cast<CTimer*>(Scene().FindObject(id)); }
  bool Running(uint32_t id) { return Timer(id) != nullptr && Timer(id)->IsRunning(); }
  bool Tappable(uint32_t id) { return Scene().IsInteractive(id); }
};

TEST_F(Room800004Test, EnterBuildsTheRoomFromItsTables) {
  RunScenario({.name = "census",
               .room = kRoom,
               .inputs = {Wait(2)},
               .expectJournal = {"track 0xc0013 fade 1 loop 39-116335"},
               .journalOnly = {"track"}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id = 0x22001; id <= 0x22010; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x22011; id <= 0x2201D; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x22022; id <= 0x22029; ++id) made.push_back({id, id + 0x5FFFE});
  made.insert(made.end(),
              {{0x2201E, 0x8200F}, {0x22021, 0x8201F}, {0x2201F, 0x8201D}, {kBowl, 0x8201E}});
  for (uint32_t id = 0x10921; id <= 0x10926; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  const tables::Made sounds[] = {{0xD03C1, 0x8003C1}, {0xD03C2, 0x8003C2}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD03C1, 0}, {0xD03C2, 1}, {0xC0013, 0}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At positions[] = {
      {kLeft, {119, 39}},   {0x22024, {126, 41}}, {0x22027, {120, 71}}, {0x22026, {120, 71}},
      {kMiddle, {202, 79}}, {0x22023, {202, 79}}, {0x22021, {202, 82}}, {0x22028, {202, 82}},
      {0x22029, {202, 82}}, {kRight, {361, 80}},  {0x10921, {34, 67}},  {0x10922, {232, 109}},
      {0x10923, {212, 64}}, {0x10924, {24, 69}},  {0x2200C, {225, 74}}, {0x2200D, {22, 66}},
      {kBowl, {116, 99}},   {0x22022, {17, 169}}, {0x22025, {355, 96}}, {0x10925, {390, 143}},
      {0x10926, {149, 157}}};
  tables::ExpectPositions(scene, positions);
  const tables::Layer layers[] = {
      {kLeft, 30},      {0x22005, 30},    {kMiddle, 33040}, {0x22013, 33040}, {kRight, 33000},
      {0x2201A, 33000}, {0x10921, 30},    {0x10922, 20},    {0x10923, 10},    {0x10924, 10},
      {0x2200C, 0},     {0x2200D, 20},    {kBowl, 0},       {0x10925, 33001}, {0x22022, 0},
      {0x10926, 0},     {0x22025, 33000}, {0xE1F01, 0},     {0xE1F03, 33050}, {0xE1F04, 0},
      {0xE1F05, 0},     {0xE1F06, 0},     {0xE1F07, 0},     {0xE1F08, 0},     {0xE1F09, 20},
      {0xE1F0A, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {
      {0xE1F01, {175, 210}, 53, 25}, {0xE1F03, {252, 140}, 11, 17, 33050},
      {0xE1F04, {42, 85}, 5, 32},    {0xE1F05, {50, 79}, 11, 36},
      {0xE1F06, {64, 78}, 6, 34},    {0xE1F07, {84, 111}, 37, 10},
      {0xE1F08, {26, 86}, 7, 36},    {0xE1F09, {229, 70}, 62, 24, 20},
      {0xE1F0A, {305, 129}, 34, 17}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Group groups[] = {
      // The character every room of the area shares.
      {0x1000A3, {0x20718}},
      {kLeft,
       {0x22001, 0x22002, 0x22003, 0x22004, 0x22005, 0x22006, 0x22007, 0x22008, 0x22009, 0x2200A,
        0x2200B, 0x22024, 0x22026, 0x22027}},
      {kMiddle,
       {0x2200E, 0x2200F, 0x22010, 0x2201E, 0x22011, 0x22012, 0x22013, 0x22014, 0x22015, 0x22016,
        0x22017, 0x22021, 0x22023, 0x22028, 0x22029}},
      {kRight, {0x22018, 0x22019, 0x2201A, 0x2201B, 0x2201C, 0x2201D, 0x2201F}}};
  tables::ExpectGroups(scene, groups);
  EXPECT_EQ(GroupListen(kLeft), 0x22024u);
  EXPECT_EQ(GroupListen(kMiddle), 0x22023u);
  const tables::Mouth mouths[] = {{0x22017, 0x22023}, {0x22008, 0x22024}, {0x22009, 0x22024},
                                  {0x2200A, 0x22024}, {0x22026, 0x22027}, {0x22028, 0x22029}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Planes planes[] = {{0x2200C, 0x4000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  const uint32_t tappable[] = {kLeft,   kMiddle, kRight,  0x10921, 0x10923, 0x10924,
                               kBowl,   0xE1F01, 0xE1F0A, 0xE1F04, 0xE1F05, 0xE1F06,
                               0xE1F07, 0xE1F08, 0xE1F09, 0xE1F03};
  const uint32_t notTappable[] = {0x10922, 0x10925, 0x10926, 0x2200C};
  tables::ExpectTappable(scene, tappable, notTappable);
  const tables::WalkPoint walkPoints[] = {
      {kLeft, {120, 192}, 225},   {kMiddle, {197, 197}, 270}, {kRight, {340, 150}, 315},
      {0x10921, {72, 203}, 135},  {0xE1F09, {205, 170}, 225}, {0x10923, {205, 170}, 225},
      {0x10924, {35, 195}, 180},  {kBowl, {125, 172}, 180},   {0xE1F04, {120, 192}, 135},
      {0xE1F05, {120, 192}, 135}, {0xE1F06, {120, 192}, 135}, {0xE1F07, {120, 192}, 135},
      {0xE1F08, {120, 192}, 135}, {0xE1F01, {157, 210}, 315}, {0xE1F0A, {285, 170}, 315},
      {0xE1F03, {267, 173}, 0}};
  tables::ExpectWalkPoints(scene, walkPoints);
  for (uint32_t id : {kLeft, kMiddle, kRight}) EXPECT_EQ(Sprite(id)->m_nLinkFlags, 21u);
  EXPECT_EQ(Sprite(kMiddle)->m_ptTalkPoint, Point(245, 77));
  EXPECT_EQ(Sprite(kLeft)->m_ptTalkPoint, Point(182, 36));
  EXPECT_EQ(Sprite(0x10926)->m_nOpacity, 80);
  EXPECT_EQ(Sprite(0x10926)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(0x10926)->m_bDrawFlag80, 1);
  const std::vector<uint32_t> shown = {0x22001, 0x2200C, 0x2200D, 0x2201D,
                                       kBowl,   0x22021, 0x22022, 0x22025};
  for (uint32_t id = 0x22001; id <= 0x22029; ++id) {
    const bool visible = std::find(shown.begin(), shown.end(), id) != shown.end();
    EXPECT_EQ(Object(id).visible, visible) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState() == PLAY_PLAYING, visible && id != kBowl) << std::hex << id;
  }
  for (uint32_t id : {0x10921u, 0x10923u, 0x10925u, 0x10926u}) EXPECT_TRUE(Object(id).visible);
  for (uint32_t id : {0x10922u, 0x10924u}) EXPECT_FALSE(Object(id).visible);
  EXPECT_EQ(Clip(0x22001)->GetFps(), 3);
  EXPECT_EQ(Clip(0x22021)->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x22021)->GetFps(), 1);
  EXPECT_EQ(Clip(0x22021)->m_nRepeat, 0u);
  EXPECT_EQ(Clip(0x2201D)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x2201D)->GetFps(), 3);
  EXPECT_EQ(Clip(0x2201D)->m_nRepeat, 1u);
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  ExpectWalkMapFrom(scene, 0x6001C, 0x800001C);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).top, 184);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).bottom, 239);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).top, 118);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).bottom, 239);
  for (uint32_t id : {0xF0001u, 0xF0002u}) EXPECT_TRUE(Running(id)) << std::hex << id;
  for (uint32_t id : {0xF0003u, 0xF0004u, 0xF0005u}) EXPECT_FALSE(Running(id)) << std::hex << id;
  tables::ExpectDeclared(m_state, 0x220001, 0x220004);
  tables::ExpectDeclared(m_state, 0x220006, 0x22000A);
  const tables::Made icons[] = {{0xA03A1, 0x403A1}, {0xA03A2, 0x403A2}};
  tables::ExpectItemIcons(m_state, icons);
  ExpectTracksDefinedOn(Scene(), 0x800004, {{0xC0013, 0x2000013}});
}

// From room 0x800005 the hero stands at the door; the item pictures and
// the characters' final clips follow the variables.
TEST_F(Room800004Test, StartRebuildsTheRoomAndPlacesTheHero) {
  RunScenario({.name = "from room 0x800005",
               .room = kRoom,
               .vars = {{kCameFrom800005, 1}},
               .inputs = {Wait(30)},
               .expectVars = {{kCameFrom800005, 0}, {kCameFrom800004, 1}},
               .expectFacing = 225,
               .expectHeroVisible = true});
  EXPECT_EQ(Hero().pos, OnWalkGrid({40, 217}));
  RunScenario({.name = "a load here keeps the saved place", .room = kRoom});
  LoadSavedGame(kRoom, {200, 220}, 90);
  Frames(2);
  EXPECT_EQ(Hero().pos, Point(200, 220));

  RunScenario(
      {.name = "both items taken",
       .room = kRoom,
       .vars = {{kTookA03A1, 1}, {kTookA03A2, 1}},
       .expectObjects = {{0x10921, false}, {0x10924, true}, {0x10923, false}, {0x10922, true}}});
  EXPECT_FALSE(Tappable(0xE1F09));
  EXPECT_TRUE(Tappable(0x10923));
  RunScenario({.name = "Left's sequence over",
               .room = kRoom,
               .vars = {{kLeftDone, 1}},
               .inputs = {Wait(2)},
               .expectObjects = {{0x22007, true},
                                 {0x22001, false},
                                 {kBowl, true, 8},
                                 {0x22016, true},
                                 {0x22021, false}}});
  EXPECT_EQ(GroupListen(kLeft), 0x22027u);
  EXPECT_EQ(Clip(0x22007)->GetFps(), 5);
  EXPECT_EQ(Clip(0x22016)->GetFps(), 1);
  for (uint32_t id : {0x22007u, 0x22016u}) EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Tappable(kBowl));
  EXPECT_FALSE(Tappable(0xE1F03));
  // A scene of the room before hid him: Start shows him.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// A tap in the rectangle leaves for room 0x800005 at once; a double tap
// and an item over it do nothing; the cursor shows shape 8 there. The
// scripted exit waits until Middle is free.
TEST_F(Room800004Test, TheExits) {
  struct Case {
    const char* name;
    Input input;
    uint32_t room;
  };
  const Case cases[] = {{"tap", {Input::kTap, 30, 200}, 0x800005},
                        {"double tap", {Input::kDoubleTap, 30, 200}, kRoom},
                        // Where nothing takes it, a dropped item is a tap.
                        {"an item dropped there", DropAt(0xA0081, {30, 200}), 0x800005},
                        {"tap outside", {Input::kTap, 100, 220}, kRoom},
                        // The rectangle's edges: left and top inside, right
                        // outside.
                        {"top left corner", {Input::kTap, 0, 162}, 0x800005},
                        {"above the top", {Input::kTap, 30, 161}, kRoom},
                        {"the right column", {Input::kTap, 69, 200}, 0x800005},
                        {"right of it", {Input::kTap, 70, 200}, kRoom}};
  for (const Case& c : cases) {
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .hero = HeroPlace{{150, 220}, 0},
                 .inputs = {c.input, Wait(1)},
                 .expectRoom = c.room});
  }
  RunScenario(
      {.name = "cursor", .room = kRoom, .inputs = {{Input::kMove, 30, 200}}, .expectCursor = 8});
  EnterRoomWith(kRoom, {});
  Frame(EVT_ITEM_HOVER, 0xA0081, 0, 30, 200);
  EXPECT_NE(CursorShape(), 8);

  EnterRoomWith(kRoom, {});
  Lock(kMiddle, true);
  Hook(false, 32077, 0, 5);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Var(kExitRequest), 1);
  Lock(kMiddle, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x800005u);
  EXPECT_EQ(Var(kExitRequest), 0);
}

// Right and Middle idle on their timers from the start; Left only in the
// second phase, once the hook of line 32085 started its timer.
TEST_F(Room800004Test, TheIdleLoopsRunOnTheirTimers) {
  EnterRoomWith(kRoom, {});
  // Right's rest clip is over within a second, but Right waits for its
  // timer (at least 5 s) before it moves.
  EXPECT_FALSE(RunUntil([this] { return Object(0x22019).visible; }, 100));
  EXPECT_TRUE(Object(0x2201D).visible);
  // Right: 0x22019, 0x2201F, 0x22018, back to its rest clip, each one pass
  // at 3 fps, the last three holding their first frame.
  ASSERT_TRUE(RunUntil([this] { return Object(0x22019).visible; }, 800));
  EXPECT_FALSE(Object(0x2201D).visible);
  EXPECT_EQ(Clip(0x22019)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22019)->GetFps(), 3);
  for (uint32_t id : {0x2201Fu, 0x22018u, 0x2201Du}) {
    ASSERT_TRUE(RunUntil([this, id] { return Object(id).visible; }, 200)) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetFps(), 3) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_vFrameList, (std::vector<int>{1, 1})) << std::hex << id;
  }
  // The timer starts again as Right is back at rest, not before.
  EXPECT_TRUE(Running(0xF0002));
  EXPECT_LE(Timer(0xF0002)->GetElapsedMs(), 40);

  EnterRoomWith(kRoom, {});
  // Middle: 0x2200F, 0x22010, 0x2201E, 0x2200E, back to its rest clip.
  ASSERT_TRUE(RunUntil([this] { return Object(0x2200F).visible; }, 800));
  EXPECT_FALSE(Object(0x22021).visible);
  EXPECT_EQ(Clip(0x2200F)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x2200F)->GetFps(), 5);
  EXPECT_EQ(Clip(0x2200F)->m_nRepeat, 1u);
  // Each one pass, at its rate and with its frames; the rest clip plays on.
  struct Pass {
    uint32_t id;
    int fps;
    uint32_t repeat;
    std::vector<int> frames;
  };
  const Pass passes[] = {{0x22010, 3, 1, {}},
                         {0x2201E, 5, 1, {1, 1}},
                         {0x2200E, 3, 1, {}},
                         {0x22021, 1, 0, {1, 1, 1, 2}}};
  for (const Pass& pass : passes) {
    ASSERT_TRUE(RunUntil([&] { return Object(pass.id).visible; }, 200)) << std::hex << pass.id;
    EXPECT_EQ(Clip(pass.id)->GetFps(), pass.fps) << std::hex << pass.id;
    EXPECT_EQ(Clip(pass.id)->m_nRepeat, pass.repeat) << std::hex << pass.id;
    if (!pass.frames.empty()) {
      EXPECT_EQ(Clip(pass.id)->m_vFrameList, pass.frames);
    }
  }
  EXPECT_TRUE(Running(0xF0001));
  EXPECT_LE(Timer(0xF0001)->GetElapsedMs(), 40);
  // Left has no loop outside the second phase.
  EXPECT_TRUE(Object(0x22001).visible);
  EXPECT_FALSE(Running(0xF0004));

  // In the second phase Left loops through 0x22002 and 0x22003 with text
  // 32005 off; Middle's loop stops.
  EnterRoomWith(kRoom, {}, Point{200, 200});
  Hook(true, 32085, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Running(0xF0004); }, 600));
  EXPECT_EQ(Var(kSecondPhase), 1);
  EXPECT_TRUE(Object(0x22021).visible);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22002).visible; }, 800));
  EXPECT_FALSE(Object(0x22001).visible);
  EXPECT_FALSE(Database().IsTextEnabled(32005));
  EXPECT_EQ(Clip(0x22002)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22002)->GetFps(), 3);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22003).visible; }, 200));
  EXPECT_EQ(Clip(0x22003)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x22003)->GetFps(), 3);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22001).visible; }, 400));
  EXPECT_EQ(Clip(0x22001)->GetFps(), 3);
  EXPECT_TRUE(Database().IsTextEnabled(32005));
  EXPECT_TRUE(Running(0xF0004));
  EXPECT_LE(Timer(0xF0004)->GetElapsedMs(), 40);
  EXPECT_FALSE(Object(0x2200F).visible);
}

// An idle timer that expires while its character is not at rest is used
// up: the loop does not start when the character is back at rest.
TEST_F(Room800004Test, AnIdleTimerExpiredAwayFromRestIsUsedUp) {
  struct Case {
    const char* name;
    uint32_t timer, rest, first;
  };
  const Case cases[] = {{"Middle, its rest clip hidden", 0xF0001, 0x22021, 0x2200F},
                        {"Right, its rest clip not finished", 0xF0002, 0x2201D, 0x22019}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, {});
    if (c.rest == 0x22021) {
      Sprite(c.rest)->Show(0, 1);
    } else {
      Clip(c.rest)->SetRepeatCount(0);
      Clip(c.rest)->Play(PLAY_PLAYING);
    }
    Timer(c.timer)->Stop();
    Timer(c.timer)->Start(0);
    Frames(2);
    EXPECT_FALSE(Running(c.timer));
    Sprite(c.rest)->Show(1, 1);
    Clip(c.rest)->SetRepeatCount(1);
    EXPECT_FALSE(RunUntil([&] { return Object(c.first).visible; }, 500));
  }
}

// The call to room 0x800007 waits while Left's sequence plays: the chain
// is held in the sequence, and the room changes once it is over.
TEST_F(Room800004Test, TheCallWaitsForASequence) {
  EnterRoomWith(kRoom, {}, Point{150, 200});
  SetVar(kLeftRequest, 1);
  Frames(2);
  ASSERT_TRUE(Object(0x22004).visible);
  SetVar(VarFinalSceneCall, 1);
  bool leftBeforeTheEnd = false;
  ASSERT_TRUE(RunUntil(
      [this, &leftBeforeTheEnd] {
        leftBeforeTheEnd = leftBeforeTheEnd || (CurrentRoom() != kRoom && Var(kLeftDone) != 1);
        return CurrentRoom() == 0x800007u;
      },
      600));
  EXPECT_FALSE(leftBeforeTheEnd);
}

// Said through the talk controller, line 32071 waits until the bowl's clip
// has played.
TEST_F(Room800004Test, Line32071WaitsForTheBowl) {
  // Said through the talk controller, the line waits until the bowl's
  // clip has played.
  EnterRoomWith(kRoom, {}, Point{150, 200});
  std::optional<bool> playedAtTheLine;
  // The hero's gesture toward the bowl sets it off.
  bool gestured = false;
  everyFrame = [&] {
    const CActor& hero = *Scene().GetHero();
    gestured = gestured || (hero.m_nAction == ACTOR_DO_GESTURE_4 && hero.m_nWantedFacing == 180);
    if (!playedAtTheLine && !Journal("line 32071:0").empty()) {
      playedAtTheLine = Clip(kBowl)->m_bFinished != 0;
    }
  };
  SayHooked(32071, 0);
  everyFrame = nullptr;
  EXPECT_EQ(playedAtTheLine, true);
  EXPECT_TRUE(gestured);
}

// Line 32071 plays the bowl and, once Left is free, Left's sequence runs
// with input and cursor off and leaves Left in 0x22007 listening in
// 0x22027, six texts off.
TEST_F(Room800004Test, LeftsSequenceFollowsLine32071) {
  EnterRoomWith(kRoom, {}, Point{150, 200});
  Hook(true, 32071, 0, 1);
  ASSERT_TRUE(RunUntil([this] { return Var(kBowlPlayed) == 1; }, 200));
  EXPECT_EQ(Object(kBowl).layer, 40);
  EXPECT_EQ(Var(kBowlPlayed), 1);
  EXPECT_FALSE(Tappable(kBowl));
  EXPECT_EQ(Clip(kBowl)->m_nRepeat, 1u);
  // Left's last clip loops whatever count it carried before.
  Clip(0x22007)->SetRepeatCount(2);
  Lock(kLeft, true);
  Hook(false, 32071, 0, 60);
  EXPECT_EQ(Var(kLeftRequest), 1);
  EXPECT_TRUE(Object(0x22001).visible);
  Lock(kLeft, false);
  Frames(2);
  EXPECT_EQ(Var(kLeftRequest), 0);
  EXPECT_TRUE(Object(0x22004).visible);
  EXPECT_EQ(Clip(0x22004)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Object(0x22001).visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([this] { return Var(kLeftDone) == 1; }, 400));
  for (const auto& [id, passes] : {std::pair{0x22004u, 1u}, {0x22005u, 2u}, {0x22006u, 1u}}) {
    EXPECT_EQ(Clip(id)->m_nRepeat, passes) << std::hex << id;
  }
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Object(0x22007).visible);
  for (uint32_t id : {0x22004u, 0x22005u, 0x22006u}) EXPECT_FALSE(Object(id).visible);
  EXPECT_EQ(Clip(0x22007)->GetFps(), 5);
  EXPECT_EQ(Clip(0x22007)->m_nRepeat, 0u);
  EXPECT_EQ(Object(kBowl).layer, 0);
  EXPECT_EQ(GroupListen(kLeft), 0x22027u);
  for (uint32_t text : {32072u, 32073u, 32114u, 32049u, 32052u, 32078u})
    EXPECT_FALSE(Database().IsTextEnabled(text)) << text;
}

// Line 32085 starts the second phase: Middle's loop plays once while the
// line waits, Middle's listen clip is swapped for the line and back; after
// it Middle's sequence runs once Middle is free and, 60 s later once Left
// is free, Middle rests again and the hero says line 32093, which ends the
// phase. The conversation holds Middle throughout, and the aside clip it
// gets back was left held and shown by an earlier line: it is hidden all the
// same.
TEST_F(Room800004Test, Line32085RunsTheSecondPhase) {
  EnterRoomWith(kRoom, {{kBowlPlayed, 1}}, Point{200, 200});
  Hook(false, 32058, 0, 2);
  Lock(kMiddle, true);
  Sprite(0x22023)->Show(1, 1);
  Hook(false, 32061, 0, 2);
  Lock(kMiddle, false);
  Lock(kMiddle, true);
  Sprite(0x22023)->Show(1, 1);
  // An item the player has picked up is let go.
  m_state.DefineItem(0xA0345, 0x40283);
  Scene().AddItem(0xA0345);
  ItemEvent(EVT_ITEM_PICK, 0xA0345, 0, {100, 100});
  ASSERT_NE(Scene().GetCarriedItem(), nullptr);
  Hook(true, 32085, 0, 1);
  EXPECT_EQ(Var(kSecondPhase), 1);
  ASSERT_TRUE(RunUntil([this] { return Running(0xF0004); }, 600));
  EXPECT_EQ(Scene().GetCarriedItem(), nullptr);
  EXPECT_TRUE(Object(0x22021).visible);
  EXPECT_FALSE(Object(0x2200E).visible);
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(262, 183));
  const tables::Made aside[] = {{0x22023, 0x82027}};
  tables::ExpectMadeFrom(Scene(), aside);
  EXPECT_EQ(Object(0x22023).pos, Point(202, 82));
  EXPECT_FALSE(Object(0x22023).visible) << "the held aside clip is hidden";
  Hook(false, 32085, 0, 2);
  const tables::Made back[] = {{0x22023, 0x82021}};
  tables::ExpectMadeFrom(Scene(), back);
  EXPECT_EQ(Object(0x22023).pos, Point(202, 79));
  EXPECT_EQ(Object(0x22023).layer, 33040);
  EXPECT_FALSE(Object(0x22023).visible);
  EXPECT_EQ(Var(kMiddleRequest), 1);
  EXPECT_TRUE(Running(0xF0003));
  EXPECT_LE(Timer(0xF0003)->GetRemainingMs(), 60000);
  EXPECT_GT(Timer(0xF0003)->GetRemainingMs(), 59000);
  Clip(0x22016)->SetRepeatCount(2);
  Lock(kMiddle, false);
  // Middle's sequence shows each of its clips in turn, then stays looping.
  ASSERT_TRUE(RunUntil([this] { return Object(0x22013).visible; }, 20));
  EXPECT_EQ(Clip(0x22013)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Object(0x22021).visible);
  ASSERT_TRUE(RunUntil([this] { return Object(0x22016).visible; }, 400));
  EXPECT_EQ(Clip(0x22016)->m_nRepeat, 0u);
  EXPECT_EQ(Var(kMiddleRequest), 0);
  EXPECT_FALSE(Tappable(0xE1F03));
  for (uint32_t text : {32009u, 32012u, 32069u, 32058u, 32113u, 32072u, 32073u, 32114u})
    EXPECT_FALSE(Database().IsTextEnabled(text)) << text;
  // The end waits for the timer and for Left.
  Lock(kLeft, true);
  Timer(0xF0003)->Stop();
  Timer(0xF0003)->Start(0);
  Frames(3);
  EXPECT_TRUE(Object(0x22016).visible);
  Lock(kLeft, false);
  ASSERT_TRUE(RunUntil([this] { return Var(kSecondPhase) == 0; }, 400));
  EXPECT_TRUE(Object(0x22021).visible);
  for (uint32_t id : {0x22013u, 0x22014u, 0x22015u, 0x22016u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_EQ(Journal("line "), Lines{"line 32093:0"});
  EXPECT_FALSE(Database().IsTextEnabled(32100));
  EXPECT_TRUE(Tappable(0xE1F03));
  for (uint32_t text : {32009u, 32012u, 32069u}) EXPECT_TRUE(Database().IsTextEnabled(text));
  // Middle's loop starts again 100 ms later.
  ASSERT_TRUE(RunUntil([this] { return Object(0x2200F).visible; }, 20));
}

// The clips the hooks show and hide while a conversation holds Middle:
// its idle loop played once before line 32085, and its rest clip back in
// place of its listen clip after the lines that swapped the listen clip.
TEST_F(Room800004Test, TheHooksShowTheClipsOfAHeldCharacter) {
  const std::vector<uint32_t> middle = {0x2200F, 0x22010, 0x2201E, 0x2200E, 0x22021, 0x22023};
  const HeldLine rows[] = {
      {"32085",
       kMiddle,
       {},
       32085,
       middle,
       {{0x22023},
        {0x2200F, 0x22023},
        {0x22010, 0x22023},
        {0x2201E, 0x22023},
        {0x2200E, 0x22023},
        {0x22021}}},
      // Earlier in the conversation line 32061 put Middle back at rest,
      // held: its rest clip goes all the same while its loop plays once.
      {"32085 after 32061",
       kMiddle,
       {{false, 32061}},
       32085,
       middle,
       {{0x22021}, {0x2200F}, {0x22010}, {0x2201E}, {0x2200E}, {0x22021}}},
      {"32061", kMiddle, {{false, 32058}}, 32061, middle, {{}, {0x22021}}},
      {"32012", kMiddle, {}, 32012, middle, {{0x22023}, {}, {0x22021}}},
  };
  // The conversation shows Middle listening.
  ExpectHeldLines(
      [this] {
        EnterRoomWith(kRoom, {}, Point{200, 200});
        Sprite(0x22023)->Show(1, 1);
        Sprite(0x22021)->Show(0, 1);
      },
      rows);
}

// Leaving in the second phase loses the timers the dialogue started: back
// in the room, Left has no idle loop and Middle's sequence never ends, so
// the phase stays; a pending request for Middle's sequence still runs.
TEST_F(Room800004Test, LeavingInTheSecondPhaseLosesItsTimers) {
  RunScenario({.name = "back in the second phase",
               .room = kRoom,
               .vars = {{kSecondPhase, 1}, {kMiddleRequest, 1}, {kCameFrom800005, 1}},
               .inputs = {Wait(400)},
               .expectVars = {{kSecondPhase, 1}, {kMiddleRequest, 0}},
               .expectObjects = {{0x22016, true}, {0x22001, true}, {0x22002, false}}});
  EXPECT_FALSE(Running(0xF0003));
  EXPECT_FALSE(Running(0xF0004));
}

// The items: before line 32075 the bowl's item, after 32082 or 32130 the
// exchange of 0xA0345 for 0xA03A1.
TEST_F(Room800004Test, TheHooksGiveTheItems) {
  for (uint32_t line : {32082u, 32130u}) {
    SCOPED_TRACE(line);
    EnterRoomWith(kRoom, {}, Point{150, 210});
    m_state.DefineItem(0xA0345, 0x40283);
    Scene().AddItem(0xA0345);
    Hook(false, line, 0, 300);
    EXPECT_EQ(Items(), ItemList{0xA03A1});
    EXPECT_EQ(Var(kTookA03A1), 1);
    EXPECT_TRUE(Object(0x10924).visible);
    EXPECT_FALSE(Object(0x10921).visible);
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(62, 193));
    // He walked to the picture first (the walk map snaps the point) and
    // turned to it.
    EXPECT_EQ(Hero().pos, OnWalkGrid({72, 203}));
    EXPECT_EQ(Hero().facing, 135);
  }
  RunScenario({.name = "32075",
               .room = kRoom,
               .hero = HeroPlace{{205, 170}, 0},
               .inputs = {{Input::kHookBefore, 32075, 0}, Wait(60)},
               .expectVars = {{kTookA03A2, 1}},
               .expectObjects = {{0x10922, true}, {0x10923, false}},
               .expectFacing = 225,
               .expectItems = ItemList{0xA03A2}});
}

// Item 0xA0081 on the bowl's picture: the hero says line
// 32075 first only once Left's sequence is over in the second phase, and
// gestures toward the picture always; another item is no gesture of the
// room's.
TEST_F(Room800004Test, TheItemOnTheBowl) {
  using Gestures = std::vector<std::pair<int, int>>;
  const Gestures gesture = {{ACTOR_DO_GESTURE_4, 225}};
  struct Case {
    const char* name;
    VarValues vars;
    Input drop;
    Lines lines;
    Gestures gestures;
  };
  const Case cases[] = {
      // The line's own hook gestures first.
      {"second phase, Left done",
       {{kLeftDone, 1}, {kSecondPhase, 1}},
       DropAt(0xA0081, {212, 70}, 0x10923),
       {"line 32075:0"},
       {{ACTOR_DO_GESTURE_4, 225}, {ACTOR_DO_GESTURE_4, 225}}},
      {"Left done only", {{kLeftDone, 1}}, DropAt(0xA0081, {212, 70}, 0x10923), {}, gesture},
      {"second phase only", {{kSecondPhase, 1}}, DropAt(0xA0081, {212, 70}, 0x10923), {}, gesture},
      {"neither", {}, DropAt(0xA0081, {212, 70}, 0x10923), {}, gesture},
      {"another item",
       {{kLeftDone, 1}, {kSecondPhase, 1}},
       DropAt(0xA0345, {212, 70}, 0x10923),
       {},
       {}},
      {"on another picture",
       {{kLeftDone, 1}, {kSecondPhase, 1}},
       DropAt(0xA0081, {212, 70}, 0x10921),
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroGestures watched;
    everyFrame = [&] { watched.Look(*Scene().GetHero()); };
    // Toward the viewer and left at first (45): the gesture turns him toward
    // the picture.
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .hero = HeroPlace{{205, 170}, 45},
                 .inputs = {c.drop, Wait(200)},
                 .expectLines = c.lines});
    everyFrame = nullptr;
    EXPECT_EQ(watched.facings, c.gestures);
  }
}

// The other hooks: the turns toward the bowl and the pictures, the walk of
// line 32076, Left's clips for line 32067 once its sequence is over, the
// listen clip of line 32058, the interlude and the shared hook.
TEST_F(Room800004Test, TheOtherHooks) {
  struct Turn {
    uint32_t line;
    int facing;
  };
  for (const Turn& turn :
       {Turn{32005, 180}, Turn{32009, 225}, Turn{32073, 225}, Turn{32012, 225}, Turn{32049, 135},
        Turn{32052, 135}, Turn{32122, 135}, Turn{32125, 135}}) {
    SCOPED_TRACE(turn.line);
    EnterRoomWith(kRoom, {}, Point{200, 200});
    Scene().GetHero()->SetFacing(0);
    Hook(true, turn.line, 0, 0);
    // Each is the hero's gesture 4 toward the object.
    EXPECT_TRUE(HeroTakesAction(ACTOR_DO_GESTURE_4, 60));
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, turn.facing);
  }
  RunScenario({.name = "32076",
               .room = kRoom,
               .hero = HeroPlace{{200, 210}, 0},
               .inputs = {{Input::kHookAfter, 32076, 0}, Wait(10)}});
  // The walk map snaps the point to its grid.
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, OnWalkGrid({40, 217}));

  // Said through the talk controller while the conversation holds Left
  // with its own clips shown: as the line starts both come from the later
  // entries, and after it from their own again, hidden each time though
  // held. Left keeps the listen clip its sequence gave it, and its own
  // speaking clip speaks through its listen clip again.
  EnterRoomWith(kRoom, {{kLeftDone, 1}});
  for (uint32_t id : {0x22024u, 0x22008u}) Sprite(id)->Show(1, 1);
  const tables::Made aside[] = {{0x22024, 0x82025}, {0x22008, 0x82024}};
  const tables::Made back[] = {{0x22024, 0x82022}, {0x22008, 0x82008}};
  bool atLine = false;
  everyFrame = [&] {
    if (atLine || Journal("line 32067:0").empty()) return;
    atLine = true;
    tables::ExpectMadeFrom(Scene(), aside);
    for (uint32_t id : {0x22024u, 0x22008u}) {
      EXPECT_EQ(Object(id).pos, Point(120, 71));
      EXPECT_EQ(Object(id).layer, 30);
      EXPECT_FALSE(Object(id).visible) << std::hex << id;
    }
    EXPECT_EQ(GroupListen(kLeft), 0x22027u);
    EXPECT_EQ(Clip(0x22008)->GetMouthClip(), 0u) << "the later entry's clip has none";
    EXPECT_EQ(Clip(0x22024)->GetMouthClip(), 0u) << "a listen clip speaks through none";
  };
  Lock(kLeft, true);
  SayHooked(32067, 0);
  everyFrame = nullptr;
  EXPECT_TRUE(atLine);
  tables::ExpectMadeFrom(Scene(), back);
  for (uint32_t id : {0x22024u, 0x22008u}) {
    EXPECT_EQ(Object(id).pos, Point(126, 41));
    EXPECT_EQ(Object(id).layer, 30);
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_EQ(GroupListen(kLeft), 0x22027u);
  const tables::Mouth speaks[] = {{0x22008, 0x22024}, {0x22024, 0}};
  tables::ExpectMouthClips(Scene(), speaks);
  Lock(kLeft, false);
  // Only the end of line 32067 itself puts them back.
  EnterRoomWith(kRoom, {{kLeftDone, 1}});
  Hook(true, 32067, 0, 2);
  Hook(false, 32068, 0, 2);
  tables::ExpectMadeFrom(Scene(), aside);
  // Before Left's sequence the clips stay.
  EnterRoomWith(kRoom, {});
  SayHooked(32067, 0);
  tables::ExpectMadeFrom(Scene(), back);

  // Middle's listen clip aside after line 32058 and back after 32061, said
  // through the talk controller while the conversation holds Middle
  // listening: on Middle's layer each time, hidden though held, still
  // Middle's listen clip, and no speaking clip of its own (Middle speaks in
  // 0x22017 through it).
  EnterRoomWith(kRoom, {});
  const tables::Mouth middleSpeaks[] = {{0x22017, 0x22023}, {0x22023, 0}};
  struct Swap {
    uint32_t line;
    tables::Made made;
    Point at;
  };
  Lock(kMiddle, true);
  for (const Swap& swap :
       {Swap{32058, {0x22023, 0x82027}, {202, 82}}, Swap{32061, {0x22023, 0x82021}, {202, 79}}}) {
    SCOPED_TRACE(swap.line);
    Sprite(0x22023)->Show(1, 1);
    SayHooked(swap.line, 0);
    tables::ExpectMadeFrom(Scene(), std::span(&swap.made, 1));
    EXPECT_EQ(Object(0x22023).pos, swap.at);
    EXPECT_EQ(Object(0x22023).layer, 33040);
    EXPECT_FALSE(Object(0x22023).visible);
    EXPECT_EQ(GroupListen(kMiddle), 0x22023u);
    tables::ExpectMouthClips(Scene(), middleSpeaks);
  }
  Lock(kMiddle, false);
  EXPECT_TRUE(Object(0x22021).visible);

  ExpectInterludeAndSharedHook(kRoom);
}

// The area timer runs on the room's own timer 0xF0005; the sound of the
// bowl plays at its frame 7 in the second phase only.
TEST_F(Room800004Test, TheAreaTimerTheCallAndTheBowlsSound) {
  ExpectCarriesAreaTimer(kRoom, area80::kAreaTimer800004);
  EnterRoomWith(kRoom, {});
  ExpectCallToRoom800007Waits(kRoom);

  for (int phase : {1, 0}) {
    EnterRoomWith(kRoom, {{kSecondPhase, phase}});
    Clip(kBowl)->SetFrame(7);
    Frames(1);
    EXPECT_EQ(Journal("sound") == Lines{"sound 0xd03c2"}, phase == 1) << phase;
  }
}

// The texts next to the hooked ones (and to those of the hooks' lists),
// before and after their lines, change nothing; so do the texts before
// lines 32076 and 32077, whose hooks run only after them.
TEST_F(Room800004Test, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {32004, 32006, 32008, 32010, 32011, 32013, 32048, 32050, 32051,
                            32053, 32057, 32059, 32060, 32062, 32066, 32068, 32070, 32072,
                            32074, 32078, 32081, 32083, 32084, 32086, 32092, 32094, 32121,
                            32123, 32124, 32126, 32129, 32131, 27095, 29244};
  EnterRoomWith(kRoom, {}, Point{150, 210});
  m_state.DefineItem(0xA0345, 0x40283);
  Scene().AddItem(0xA0345);
  // The characters held, so that their idle clips stay as they are.
  for (uint32_t character : {kLeft, kMiddle, kRight}) Lock(character, true);
  std::vector<uint32_t> objects;
  for (uint32_t id = 0x22001; id <= 0x22029; ++id) objects.push_back(id);
  for (uint32_t id = 0x10921; id <= 0x10926; ++id) objects.push_back(id);
  ExpectTextsChangeNothing(texts, 0x220001, 0x22000A, objects);
  for (uint32_t text : {32076u, 32077u}) {
    SCOPED_TRACE(text);
    Hook(true, text, 0, 3);
    EXPECT_EQ(Items(), ItemList{0xA0345});
    EXPECT_EQ(Var(kExitRequest), 0);
    EXPECT_EQ(CurrentRoom(), kRoom);
    EXPECT_EQ(Hero().pos, Point(150, 210));
  }
}

// The event that leaves the room goes no further than the room.
using Room800004LeavingTest = EventThatLeavesKit;
TEST_F(Room800004LeavingTest, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"a tap on the exit", {}, {Input::kTap, 30, 200}, 0x800005},
      {"the departure after line 32077", {{kExitRequest, 1}}, Wait(1), 0x800005},
      {"the call to room 0x800007", {{VarFinalSceneCall, 1}}, Wait(1), 0x800007},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800004test
