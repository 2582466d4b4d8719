// Room 0x10004 on the room kit: its scene (which entry each object comes
// from, where it stands, what can be tapped), Start from room 0x10003 and
// after a load, the pictures taken, the figure's idle cycle and its stop,
// the exit and its refusal, the departure after the conversation, and the
// line hooks: items, gestures, the hero's pose sequence and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/area1_map/Room10004Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room10004test {
namespace {

using Lines = std::vector<std::string>;

using room10004::kDepartureDue;
using room10004::kFigure;
using room10004::kFigureStopped;
using room10004::kIdleFirst;
using room10004::kIdleSecond;
using room10004::kIdleThird;
using room10004::kPoseFirst;
using room10004::kPoseHeld;
using room10004::kPoseLast;
using room10004::kPoseMiddle;
using room10004::kPoseShadow;
using room10004::kPoseSpot;

namespace t = kit::tables;

constexpr uint32_t kRoom = 0x10004;
constexpr uint32_t kBackRoom = 0x10003;
constexpr Point kExit{310, 150};

class Room10004Test : public EventThatLeavesKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x10004"};
  }
  void Enter(const VarValues& vars = {{kCameFrom10003, 1}}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // Says line 0 of a text through the talk controller (the hero speaking,
  // whom the conversation holds), noting each of `ids` as it comes into
  // view, and the frames the room's hooks kept their thread waiting.
  std::vector<uint32_t> HookShows(uint32_t text, const std::vector<uint32_t>& ids) {
    std::vector<uint32_t> seen;
    std::set<uint32_t> shown;
    auto note = [&] {
      for (uint32_t id : ids) {
        if (Shown(id) && shown.insert(id).second) seen.push_back(id);
        if (!Shown(id)) shown.erase(id);
      }
    };
    note();
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    m_hookFrames = 0;
    everyFrame = [&] {
      note();
      if (room->IsHookThreadDetached()) ++m_hookFrames;
    };
    SayHooked(text, 0);
    everyFrame = nullptr;
    return seen;
  }
  // The frames the last hook of HookShows took.
  int m_hookFrames = 0;
};

constexpr t::Made kMade[] = {
    {0x20401, 0x80401}, {0x20402, 0x80402}, {0x20403, 0x80403}, {0x20404, 0x80404},
    {0x20405, 0x80405}, {0x20406, 0x80406}, {0x20407, 0x80407}, {0x20408, 0x80408},
    {0x20409, 0x80409}, {0x2040A, 0x8040A}, {0x2040B, 0x80401}, {0x2040C, 0x8040B},
    {0x2040F, 0x8040B}, {0x2040D, 0x8040C}, {0x2040E, 0x8040D}, {0x10542, 0x40542},
    {0x10543, 0x40543}, {0x10544, 0x40544}, {0x10545, 0x40545}, {0x10546, 0x40546},
    {0x10547, 0x40547}, {0x10548, 0x40548}};

constexpr t::At kAt[] = {
    {0x20401, {77, 48}},   {0x20402, {69, 41}},  {0x20403, {82, 40}}, {0x20404, {100, 40}},
    {0x20405, {77, 36}},   {0x20406, {95, 35}},  {0x20407, {82, 35}}, {0x20408, {87, 35}},
    {0x20409, {85, 33}},   {0x2040A, {95, 33}},  {0x2040B, {77, 48}}, {0x2040C, {76, 52}},
    {0x2040F, {76, 52}},   {0x2040D, {76, 52}},  {0x2040E, {42, 70}}, {0x10542, {184, 123}},
    {0x10543, {265, 164}}, {0x10544, {268, 99}}, {0x10545, {53, 76}}, {0x10546, {41, 110}},
    {0x10547, {167, 118}}, {0x10548, {64, 45}}};

constexpr t::Layer kLayers[] = {
    {0x20401, 0},  {0x20402, 0},  {0x2040B, 0},  {0x2040C, 10}, {0x2040F, 10}, {0x2040D, 10},
    {0x2040E, 0},  {0x10542, 20}, {0x10543, 10}, {0x10544, 0},  {0x10545, 10}, {0x10546, 0},
    {0x10547, 30}, {0x10548, 0},  {0xE0301, 10}, {0xE0302, 0},  {0xE0303, 0},  {0xE0304, 0},
    {0xE0305, 30}, {0xE0306, 30}, {0xE0307, 0}};

constexpr t::Hotspot kHotspots[] = {{0xE0301, {70, 41}, 24, 13, 10}, {0xE0302, {208, 128}, 75, 35},
                                    {0xE0303, {222, 77}, 40, 24},    {0xE0304, {146, 122}, 38, 35},
                                    {0xE0305, {70, 50}, 7, 5, 30},   {0xE0306, {77, 50}, 7, 5, 30},
                                    {0xE0307, {122, 75}, 37, 42}};

constexpr t::WalkPoint kWalkPoints[] = {
    {0x10542, {214, 187}, 135}, {0x10545, {82, 180}, 135},  {0x10544, {263, 191}, 180},
    {0x10543, {245, 187}, 225}, {0x10546, {71, 167}, 90},   {0x10547, {214, 187}, 135},
    {0xE0301, {112, 182}, 135}, {kFigure, {112, 182}, 135}, {0xE0302, {187, 191}, 225},
    {0xE0303, {187, 191}, 225}, {0xE0304, {187, 191}, 135}, {0xE0305, {112, 182}, 135},
    {0xE0306, {112, 182}, 135}, {0xE0307, {187, 191}, 135}};

constexpr uint32_t kTappable[] = {0x10543, 0x10544, 0x10545, 0x10546, 0x10547, 0xE0301,
                                  0xE0302, 0xE0303, 0xE0304, 0xE0305, 0xE0306, 0xE0307};
constexpr uint32_t kNotTappable[] = {0x10542, kFigure, 0x20401, 0x10548, 0x2040E};

std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20401u, 0x2040Fu}, std::pair{0x10542u, 0x10548u},
                             std::pair{0xE0301u, 0xE0307u}, std::pair{0xD0041u, 0xD0044u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {kFigure, 0x60003u}) ids.push_back(id);
  return ids;
}

TEST_F(Room10004Test, EnterBuildsTheSceneAndLeaveReleasesIt) {
  Enter();
  for (uint32_t id = 0x40001; id <= 0x4000B; ++id)
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  // Each item with its icon; 0xA0049 shows 0xA0107's.
  for (uint32_t item = 0xA0041; item <= 0xA0049; ++item) {
    const CItemRecord* record = m_state.FindItem(item);
    ASSERT_NE(record, nullptr) << std::hex << item;
    EXPECT_EQ(record->iconEntryId, item == 0xA0049 ? 0x40107 : item - 0x60000) << std::hex << item;
  }
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 35u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  for (uint32_t id : {0x1000A3u, 0x1000E2u}) EXPECT_NE(Scene().FindObject(id), nullptr);
  t::ExpectMadeFrom(Scene(), kMade);
  // Each sound from its own entry.
  const t::Made soundEntries[] = {
      {0xD0041, 0x800041}, {0xD0042, 0x800042}, {0xD0043, 0x800043}, {0xD0044, 0x800044}};
  t::ExpectSoundsFrom(Scene(), soundEntries);
  // The two ambient sounds without end, the others once; no music on a
  // first entry.
  const t::Loops loops[] = {{0xD0041, 0}, {0xD0042, 0}, {0xD0043, 1}, {0xD0044, 1}};
  t::ExpectLoopCounts(Scene(), loops);
  t::ExpectPositions(Scene(), kAt);
  t::ExpectLayers(Scene(), kLayers);
  t::ExpectHotspots(Scene(), kHotspots);
  t::ExpectWalkPoints(Scene(), kWalkPoints);
  t::ExpectTappable(Scene(), kTappable, kNotTappable);
  for (uint32_t id :
       {0x20401u, 0x2040Eu, 0x10542u, 0x10543u, 0x10544u, 0x10545u, 0x10546u, 0x10547u}) {
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  }
  for (uint32_t id = 0x20402; id <= 0x2040D; ++id) EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_FALSE(Shown(kPoseLast));
  EXPECT_FALSE(Shown(kPoseShadow));
  auto* figure = dynamic_cast<CSpriteGroup*>(Scene().FindObject(kFigure));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->m_nLinkFlags, 1u);
  EXPECT_EQ(figure->GetChildren().size(), 11u);
  for (uint32_t id = 0x20401; id <= 0x2040B; ++id) {
    EXPECT_NE(figure->FindChild(id), nullptr) << std::hex << id;
  }
  EXPECT_EQ(figure->GetListenClip(), 0u);
  EXPECT_TRUE(Sprite(0x2040E)->m_bPriorityOn);
  EXPECT_EQ(Sprite(kPoseShadow)->m_nOpacity, 75);
  EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kIdleFirst)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x2040E)->GetPlayState(), PLAY_PLAYING);
  const CWalkMap* map = Scene().GetWalkMap();
  ASSERT_EQ(map, Scene().FindRoomObject(0x60003));
  t::ExpectWalkMapFrom(Scene(), {0x60003, 0x8000003});
  EXPECT_EQ(map->GetBand(1).top, 0);
  EXPECT_EQ(map->GetBand(1).bottom, 239);
  EXPECT_EQ(map->GetBand(2).top, 144);
  EXPECT_EQ(map->GetBand(2).bottom, 178);
  Frames(2);
  const Lines sounds = Journal("sound");
  EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()),
            (std::set<std::string>{"sound 0xd0041", "sound 0xd0042"}));
  Scene().GetRoomManager()->ChangeRoom(kBackRoom, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room10004Test, StartPlacesTheHeroAndRebuildsThePictures) {
  RunRoomScenario({.name = "from 0x10003",
                   .room = kRoom,
                   .vars = {{kCameFrom10003, 1}},
                   .inputs = {Wait(20)},
                   .expectVars = {{kCameFrom10003, 0}, {kCameFrom10004, 1}},
                   .expectHeroPos = Point{304, 180},
                   .expectHeroVisible = true});
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 45));
  EXPECT_TRUE(Journal("track").empty()) << "room 0x10003's music goes on";
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> hidden;
    bool canUse10542;
  };
  const Case cases[] = {
      {"all taken",
       {{0x40001, 1}, {0x40002, 1}, {0x40003, 1}, {0x40004, 1}, {0x40006, 1}, {0x40007, 1}},
       {0x10542, 0x10545, 0x10544, 0x10543, 0x10546, 0x10547},
       false},
      {"0x10547 taken", {{0x40007, 1}}, {0x10547}, true},
      {"0x10542 taken", {{0x40001, 1}}, {0x10542}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    for (uint32_t id : c.hidden) EXPECT_FALSE(Shown(id)) << std::hex << id;
    EXPECT_EQ(Scene().IsInteractive(0x10542), c.canUse10542);
  }
}

// A hero hidden by the room he comes from is seen again here.
TEST_F(Room10004Test, AHiddenHeroIsShownOnArrival) {
  StartGame();
  SetVar(kCameFrom10003, 1);
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room10004Test, ALoadKeepsTheSavedPlaceAndRestartsTheMusic) {
  Enter();
  Frames(2);
  LoadSavedGame(kRoom, {150, 200}, 90);
  Frames(5);
  EXPECT_EQ(Hero().pos, (Point{150, 200}));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 1 loop 24018-151980"});
}

TEST_F(Room10004Test, UsingAPictureTakesItsItem) {
  // The hero makes his gesture where he is told to stop, or, for 0x10547,
  // where the verb's walk to the picture's point left him: his record of
  // where he was sent.
  struct Case {
    uint32_t picture;
    VarValues vars;
    uint32_t taken;
    const char* item;
    Point sentTo;
  };
  const Case cases[] = {{0x10542, {{0x40007, 1}}, 0x40001, "item+ 0xa0042", {205, 177}},
                        {0x10545, {}, 0x40002, "item+ 0xa0046", {72, 170}},
                        {0x10547, {}, 0x40007, "item+ 0xa0048", {214, 186}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    VarValues vars = c.vars;
    vars.emplace_back(kCameFrom10003, 1);
    RunRoomScenario({.name = c.item,
                     .room = kRoom,
                     .vars = vars,
                     .inputs = {{Input::kVerb, EVT_USE, static_cast<int>(c.picture)}, Wait(80)},
                     .expectVars = {{c.taken, 1}}});
    EXPECT_EQ(Journal("item+"), Lines{c.item});
    EXPECT_FALSE(Shown(c.picture));
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, c.sentTo);
  }
  EXPECT_TRUE(Scene().IsInteractive(0x10542)) << "usable once 0x10547 is taken";
}

// The figure's first idle clip hands over to the second, which, without a
// repeat count of its own, runs on; once line 4055 has given it one, the
// whole cycle comes round.
TEST_F(Room10004Test, TheIdleCycleRunsWhileTheFigureIsNotStopped) {
  Enter();
  std::vector<uint32_t> seen;
  auto note = [&] {
    for (uint32_t id : {kIdleFirst, kIdleSecond, kIdleThird}) {
      if (Shown(id) && (seen.empty() || seen.back() != id)) seen.push_back(id);
    }
    return false;
  };
  RunUntil(note, 150);
  EXPECT_EQ(seen, (std::vector<uint32_t>{kIdleFirst, kIdleSecond}));
  EXPECT_EQ(Clip(kIdleSecond)->GetPlayState(), PLAY_PLAYING);
  SayHooked(4055, 0);
  SayHooked(4057, 0);
  seen.clear();
  RunUntil(note, 400);
  EXPECT_EQ(Clip(kIdleSecond)->m_nRepeat, 8u) << "kept from line 4055";
  EXPECT_EQ(Clip(kIdleSecond)->m_nMode, ANIM_ALL);
  const std::vector<uint32_t> round = {kIdleSecond, kIdleThird, kIdleFirst, kIdleSecond};
  EXPECT_NE(std::search(seen.begin(), seen.end(), round.begin(), round.end()), seen.end());
  EXPECT_EQ(Clip(kIdleThird)->m_nDirection, 1) << "played backward";
  // At the next hand-over to the third clip: it plays once backward, then
  // the first once forward, each from its first frame to its last.
  auto showing = [this](uint32_t id) {
    std::vector<int> frames;
    RunUntil([&] {
      if (!Shown(id)) return !frames.empty();
      if (frames.empty() || frames.back() != Object(id).frame) frames.push_back(Object(id).frame);
      return false;
    });
    return frames;
  };
  // A clip's first frame may pass unseen: its frame timer runs on from its
  // previous play.
  auto onePass = [](std::vector<int> frames, int first, int last) {
    const int step = first < last ? 1 : -1;
    if (!frames.empty() && frames.front() == first) frames.erase(frames.begin());
    std::vector<int> pass;
    for (int frame = first + step; frame != last + step; frame += step) pass.push_back(frame);
    return frames == pass;
  };
  ASSERT_TRUE(RunUntil([this] { return !Shown(kIdleThird); }));
  EXPECT_TRUE(onePass(showing(kIdleThird), Clip(kIdleThird)->FirstFrame(), 1));
  EXPECT_TRUE(onePass(showing(kIdleFirst), 1, Clip(kIdleFirst)->LastFrame()));
  // Stopped: the first clip stays once it has played.
  Enter({{kCameFrom10003, 1}, {kFigureStopped, 1}});
  Frames(100);
  EXPECT_TRUE(Shown(kIdleFirst));
  EXPECT_FALSE(Shown(kIdleSecond));
}

// The figure is no speaker a conversation holds: the hooks are posted alone
// here, so that the first idle clip is still playing as the hook begins.
TEST_F(Room10004Test, Line4055HoldsTheFigureOnTwoFramesUntilLine4057) {
  Enter();
  Hook(false, 4055, 0, 0);
  // The first idle clip, just started, plays its pass to the end before
  // the figure holds.
  int lastFrame = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Shown(kIdleFirst)) lastFrame = Object(kIdleFirst).frame;
        return !Shown(kIdleFirst);
      },
      100));
  EXPECT_EQ(lastFrame, Clip(kIdleFirst)->LastFrame());
  EXPECT_FALSE(Shown(kIdleThird));
  std::set<int> frames;
  // Three passes of its two frames at 4 a second: a second and a half.
  int held = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Shown(kIdleSecond)) {
          frames.insert(Object(kIdleSecond).frame);
          ++held;
        }
        return Clip(kIdleSecond)->m_nRepeat == 8;
      },
      200));
  EXPECT_EQ(frames, (std::set<int>{3, 4}));
  EXPECT_NEAR(held, 38, 2);
  // Then eight passes more, playing on.
  Frame();
  EXPECT_EQ(Clip(kIdleSecond)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Clip(kIdleSecond)->m_bFinished.load());
  EXPECT_EQ(Clip(kIdleSecond)->m_vFrameList, (std::vector<int>{3, 4}));
  EXPECT_EQ(Clip(kIdleSecond)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(kIdleSecond)->GetFps(), 4);
  // The ambient sound holds while the figure stands still.
  EXPECT_EQ(Commands("0xd0042 pause").size(), 1u);
  const size_t playsBefore = Commands("0xd0042 play").size();
  HookShows(4057, {});
  EXPECT_FALSE(Shown(kIdleSecond));
  EXPECT_EQ(Clip(kIdleSecond)->GetFps(), 10);
  EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 1u);
  EXPECT_EQ(Commands("0xd0042 play").size(), playsBefore + 1) << "and goes on with it";
}

// Line 4055 said while the cycle's third clip plays: the figure holds on
// the second clip's two frames alone, the first and third clips hidden,
// until line 4057 shows the first clip again.
TEST_F(Room10004Test, Line4055HoldsTheFigureAloneAlsoDuringTheThirdClip) {
  Enter();
  // The second clip gets its count, and the cycle comes round to the third.
  ASSERT_LT(HookFrames(false, 4055), 400);
  ASSERT_LT(HookFrames(false, 4057), 400);
  ASSERT_TRUE(RunUntil([this] { return !Shown(kIdleThird); }, 600));
  ASSERT_TRUE(RunUntil([this] { return Shown(kIdleThird); }, 600));
  Frames(3);
  bool others = false;
  everyFrame = [&] { others = others || Shown(kIdleFirst) || Shown(kIdleThird); };
  ASSERT_LT(HookFrames(false, 4055), 400);
  everyFrame = nullptr;
  EXPECT_FALSE(others);
  // Line 4057 lets the figure go on with its first clip.
  ASSERT_LT(HookFrames(false, 4057), 400);
  EXPECT_TRUE(Shown(kIdleFirst));
}

TEST_F(Room10004Test, TheExitLeavesForRoom10003UnlessTheFigureIsStopped) {
  struct Case {
    const char* name;
    int32_t stopped;
    std::vector<Input> inputs;
    uint32_t room;
    bool refused;
  };
  const Case cases[] = {
      {"tap", 0, {{Input::kTap, kExit.x, kExit.y}}, kBackRoom, false},
      {"double tap", 0, {{Input::kDoubleTap, kExit.x, kExit.y}}, kBackRoom, false},
      {"above the exit", 0, {{Input::kTap, kExit.x, 90}}, kRoom, false},
      {"tap, refused", 1, {{Input::kTap, kExit.x, kExit.y}}, kRoom, true},
      {"double tap, refused", 1, {{Input::kDoubleTap, kExit.x, kExit.y}}, kRoom, true},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.inputs;
    inputs.push_back(Wait(250));
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kCameFrom10003, 1}, {kFigureStopped, c.stopped}},
                     .items = {0xA0041, 0xA0042},
                     .inputs = inputs},
                    c.room);
    EXPECT_EQ(!Journal("line 4096").empty(), c.refused) << c.name;
  }
  // An item used at the exit on another one reaches the room there once the
  // hero has turned; a drop on nothing is cancelled; a drop on something the
  // player cannot act on is a tap there. None is refused.
  CheckItemsOverExit({.room = kRoom,
                      .at = kExit,
                      .tapTarget = kBackRoom,
                      .item = 0xA0041,
                      .other = 0xA0042,
                      .vars = {{kCameFrom10003, 1}, {kFigureStopped, 0}},
                      .silent = "line 4096",
                      .walkFrames = 250});
  // Refused after the walk on a tap, at once on a double tap.
  Enter({{kCameFrom10003, 1}, {kFigureStopped, 1}});
  Frames(20);
  DoubleTap(kExit.x, kExit.y);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 4096").empty(); }, 20));
  EXPECT_EQ(Hero().pos, Point(304, 180)) << "no walk";
  Enter({{kFigureStopped, 1}});
  Tap(kExit.x, kExit.y);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 4096").empty(); }, 300));
  EXPECT_EQ(Hero().pos, Point(304, 180));
  // Another tap during the walk drops the exit.
  RunRoomScenario({.name = "interrupted", .room = kRoom, .hero = HeroPlace{{100, 190}, 0}});
  Tap(kExit.x, kExit.y);
  Frames(2);
  Tap(150, 200);
  Frames(250);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

// The event that leaves the room goes no further than the room.
TEST_F(Room10004Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the exit", {{kCameFrom10003, 1}}, {Input::kDoubleTap, kExit.x, kExit.y}, kBackRoom},
      {"the departure after the conversation", {{kDepartureDue, 1}}, Wait(1), kBackRoom},
  };
  CheckEventsThatLeave(kRoom, events);
}

using Room10004ExitTest = ExitEdgesTest;

// The exit's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room10004ExitTest, TheExitsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {.name = "room 0x10003",
                         .left = 301,
                         .top = 98,
                         .right = 320,
                         .bottom = 188,
                         .walkPoint = {304, 180},
                         .target = kBackRoom,
                         .vars = {{kCameFrom10003, 1}},
                         .heroAt = Point{150, 190}});
}

TEST_F(Room10004Test, TheExitCursorShowsAlsoWhileTheExitIsRefused) {
  for (int32_t stopped : {0, 1}) {
    Enter({{kCameFrom10003, 1}, {kFigureStopped, stopped}});
    Move(kExit.x, kExit.y);
    EXPECT_EQ(CursorShape(), 4) << stopped;
    Move(300, 150);
    EXPECT_NE(CursorShape(), 4);
    Move(kExit.x, 97);
    EXPECT_NE(CursorShape(), 4);
  }
}

// Lines 4100 and 4105 said by the hero, whom the conversation holds: he
// walks to the exit after the line, and the departure waits until the talk
// lets him go.
TEST_F(Room10004Test, TheDepartureWaitsForTheConversationToLetTheHeroGo) {
  for (uint32_t text : {4100u, 4105u}) {
    SCOPED_TRACE(text);
    Enter();
    int heldFrames = 0;
    everyFrame = [&] {
      if (Var(kDepartureDue) == 1 && Scene().GetMainTalker()->IsBusy()) {
        ++heldFrames;
        EXPECT_EQ(CurrentRoom(), kRoom);
      }
    };
    SayHooked(text, 0);
    everyFrame = nullptr;
    EXPECT_GT(heldFrames, 0);
    Point last = Hero().pos;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (CurrentRoom() == kRoom) last = Hero().pos;
          return CurrentRoom() == kBackRoom;
        },
        50));
    EXPECT_EQ(last, (Point{304, 180})) << "at the exit's point";
    EXPECT_EQ(Var(kDepartureDue), 0);
    // Back in room 0x10003 at its left edge.
    EXPECT_EQ(Hero().pos, OnWalkGrid({22, 153}));
  }
}

// The pose sequence of lines 4098 and 4103: the hero gives way to the pose's
// clips (and their shadow with the Shadows setting on); while the middle
// clip stands on its second frame the figure's cycle stops, and the end of
// the sequence lets it and the exit go again.
TEST_F(Room10004Test, ThePoseSequenceStopsTheFigureForAWhile) {
  for (bool withShadows : {true, false}) {
    for (uint32_t text : {4098u, 4103u}) {
      SCOPED_TRACE(std::to_string(text) + (withShadows ? " shadows" : ""));
      shadows = withShadows;
      Enter();
      // The item the line after trades, defined by a room of another area.
      m_state.DefineItem(0xA0107, 0x40107);
      bool shadowSeen = false;
      bool stopped = false;
      bool held = false;
      bool heroHidden = false;
      bool heroBack = false;
      // The last clip and the figure's first clip shown together.
      bool lastWithFigure = false;
      const size_t ambientPlays = Commands("0xd0042 play").size();
      everyFrame = [&] {
        shadowSeen = shadowSeen || Shown(kPoseShadow);
        stopped = stopped || Var(kFigureStopped) == 1;
        held = held || (Var(kFigureStopped) == 1 && Var(kPoseHeld) == 1);
        heroBack = heroBack || (heroHidden && Hero().visible);
        heroHidden = heroHidden || !Hero().visible;
        lastWithFigure = lastWithFigure || (Shown(kPoseLast) && Shown(kIdleFirst));
      };
      SayHooked(text, 0);
      everyFrame = nullptr;
      EXPECT_TRUE(heroBack);
      EXPECT_TRUE(lastWithFigure);
      EXPECT_TRUE(Scene().IsInteractive(kPoseSpot));
      EXPECT_EQ(shadowSeen, withShadows);
      EXPECT_TRUE(stopped);
      EXPECT_TRUE(held) << "the pose holds the figure while it stands";
      Frame();
      EXPECT_EQ(Var(kFigureStopped), 0);
      EXPECT_EQ(Var(kPoseHeld), 0);
      EXPECT_TRUE(Shown(kIdleFirst) || Shown(kIdleSecond)) << "the cycle runs again";
      for (uint32_t id : {kPoseFirst, kPoseMiddle, kPoseLast, kPoseShadow}) {
        EXPECT_FALSE(Shown(id)) << std::hex << id;
      }
      EXPECT_EQ(Journal("sound 0xd0044").size(), 1u);
      EXPECT_EQ(Commands("0xd0042 play").size(), ambientPlays + 1) << "the ambient sound goes on";
      // The first clip once at 5 frames a second, the middle one's four
      // frames at one a second, the last one once backward at 5.
      for (uint32_t id : {kPoseFirst, kPoseMiddle, kPoseLast}) {
        EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
        EXPECT_EQ(Clip(id)->GetFps(), id == kPoseMiddle ? 1 : 5) << std::hex << id;
      }
      EXPECT_EQ(Clip(kPoseLast)->m_nDirection, 1);
    }
  }
}

TEST_F(Room10004Test, Line4062LeavesTheHeroInThePoseAndLine4064BringsHimBack) {
  Enter();
  const std::vector<uint32_t> order = HookShows(4062, {kPoseFirst, kPoseMiddle, kIdleFirst});
  // The figure's first clip shows again as the cycle stops, during the
  // middle clip's second frame.
  EXPECT_EQ(order, (std::vector<uint32_t>{kIdleFirst, kPoseFirst, kPoseMiddle, kIdleFirst}));
  EXPECT_EQ(Var(kFigureStopped), 1);
  EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 1u) << "the stopped figure's first clip, once";
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInteractive(kPoseSpot));
  EXPECT_EQ(Var(kPoseHeld), 1);
  EXPECT_EQ(Object(kPoseMiddle).frame, 2);
  EXPECT_EQ(Clip(kPoseMiddle)->m_vFrameList, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(Commands("0xd0042 pause").size(), 1u) << "the ambient sound holds";
  Frames(100);
  EXPECT_TRUE(Shown(kIdleFirst));
  EXPECT_FALSE(Shown(kIdleSecond));
  // The last clip takes the place of the middle one and of the figure,
  // which the stopped cycle does not bring back.
  EXPECT_EQ(HookShows(4064, {kPoseLast}), (std::vector<uint32_t>{kPoseLast}));
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Shown(kPoseMiddle));
  EXPECT_FALSE(Shown(kPoseLast));
  EXPECT_FALSE(Shown(kIdleFirst));
  Frames(50);
  EXPECT_FALSE(Shown(kIdleFirst));
  EXPECT_EQ(Var(kFigureStopped), 1) << "the exit stays refused";
  // The pose sequence makes the spot usable again and lets the figure go.
  EXPECT_FALSE(Scene().IsInteractive(kPoseSpot));
  m_state.DefineItem(0xA0107, 0x40107);
  SayHooked(4098, 0);
  EXPECT_TRUE(Scene().IsInteractive(kPoseSpot));
  EXPECT_EQ(Var(kFigureStopped), 0);
}

TEST_F(Room10004Test, LinesGiveAndTakeItems) {
  struct Case {
    uint32_t text;
    Lines gained;
    Lines lost;
    VarValues vars;
    uint32_t hidden;
    // The hero's gestures, toward the picture or the figure.
    std::vector<std::pair<int, int>> gestures;
  };
  const Case cases[] = {
      {4008, {"item+ 0xa0045"}, {}, {{0x40003, 1}}, 0x10544, {{ACTOR_DO_GESTURE_4, 180}}},
      {4012, {"item+ 0xa0047"}, {}, {{0x40006, 1}}, 0x10546, {{ACTOR_DO_GESTURE_4, 90}}},
      {4025, {"item+ 0xa0043"}, {}, {{0x40004, 1}}, 0x10543, {{ACTOR_DO_GESTURE_3, 225}}},
      {4098, {"item+ 0xa0107"}, {"item- 0xa0049"}, {}, 0, {}},
      {4103, {"item+ 0xa0107"}, {"item- 0xa0049"}, {}, 0, {}},
      {4066,
       {"item+ 0xa0049", "item+ 0xa0041", "item+ 0xa0044"},
       {"item- 0xa0107"},
       {{0x40005, 1}},
       0,
       {{ACTOR_DO_GESTURE_5, 135}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter();
    // Defined by a room of another area.
    m_state.DefineItem(0xA0107, 0x40107);
    Scene().AddItem(c.text == 4066 ? 0xA0107 : 0xA0049);
    Frame();
    journal.clear();
    HeroGestures gestures;
    everyFrame = [&] { gestures.Look(*Scene().GetHero()); };
    SayHooked(c.text, 0);
    everyFrame = nullptr;
    EXPECT_EQ(gestures.facings, c.gestures);
    EXPECT_EQ(Journal("item+"), c.gained);
    EXPECT_EQ(Journal("item-"), c.lost);
    for (const auto& [id, value] : c.vars) EXPECT_EQ(Var(id), value) << std::hex << id;
    if (c.hidden != 0) {
      EXPECT_FALSE(Shown(c.hidden));
    }
  }
  EXPECT_EQ(Journal("text-"), Lines{"text- 4062"});
}

// After each of these lines the figure makes its gesture: its clips in
// turn, then the first idle clip again.
TEST_F(Room10004Test, TheFigureGesturesAfterItsLines) {
  struct Case {
    uint32_t text;
    std::vector<uint32_t> clips;
    int passes;
  };
  const Case cases[] = {
      {4040, {0x20405, 0x20406, 0x20405}, 4},          {4043, {0x20407, 0x20408, 0x20407}, 5},
      {4048, {0x20405, 0x20406, 0x2040A, 0x20409}, 6}, {4050, {0x20409, 0x2040A, 0x20409}, 4},
      {4046, {0x20403, 0x20404, 0x20403}, 4},          {4052, {0x20403, 0x20404, 0x20403}, 4},
      {4060, {0x20403, 0x20404, 0x20403}, 4}};
  std::vector<uint32_t> all = {kIdleFirst};
  for (uint32_t id = 0x20403; id <= 0x2040A; ++id) all.push_back(id);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter();
    // Once the first idle clip has played, the gesture starts at once.
    Frames(40);
    ASSERT_FALSE(Shown(kIdleFirst));
    std::vector<uint32_t> expected = c.clips;
    expected.push_back(kIdleFirst);
    EXPECT_EQ(HookShows(c.text, all), expected);
    EXPECT_FALSE(Shown(kIdleSecond)) << "the cycle's other clips gave way";
    EXPECT_FALSE(Shown(kIdleThird));
    // Passes of ten frames at ten a second: each frame lasts three ticks
    // of 40 ms.
    EXPECT_NEAR(m_hookFrames, c.passes * 10 * 3, 8);
    EXPECT_EQ(Clip(c.clips.back())->m_nDirection, 1) << "the last clip played backward";
    EXPECT_EQ(Clip(c.clips.front())->m_nDirection, c.clips.front() == c.clips.back() ? 1 : 0)
        << "the first clip played forward, unless it is also the last";
    EXPECT_EQ(Clip(kIdleFirst)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 1u) << "back to its idle, one pass";
  }
}

TEST_F(Room10004Test, Lines4096And4102WalkTheHeroBackToTheFigure) {
  for (uint32_t text : {4096u, 4102u}) {
    Enter();
    Scene().ShowInventory(1);
    SayHooked(text, 0);
    EXPECT_FALSE(InventoryShown()) << text;
    EXPECT_EQ(Hero().pos, Point(112, 182)) << text;
    EXPECT_EQ(Hero().facing, 135) << text;
  }
  Enter();
  SayHooked(4106, 0);
  EXPECT_EQ(Journal("sound 0xd0043").size(), 1u);
}

// The texts next to the hooked ones, on either side of their lines, are not
// hooked: nothing is journalled, the hero stays as he is, and the hook
// thread is free again at once (the figure's hooks wait for its clips).
TEST_F(Room10004Test, TheNeighbouringTextsAreNotHooked) {
  const std::pair<bool, uint32_t> hooks[] = {
      {true, 4007},  {true, 4009},  {true, 4011},  {true, 4013},  {true, 4024},
      {true, 4026},  {true, 4063},  {true, 4065},  {true, 4097},  {true, 4099},
      {true, 4104},  {false, 4039}, {false, 4054}, {false, 4056}, {false, 4058},
      {false, 4061}, {false, 4063}, {false, 4065}, {false, 4067}, {false, 4095},
      {false, 4097}, {false, 4099}, {false, 4101}, {false, 4104}, {false, 4107}};
  for (const auto& [before, text] : hooks) {
    SCOPED_TRACE(testing::Message() << text << (before ? " before" : " after"));
    Enter();
    // The first idle clip has played its pass.
    Frames(40);
    m_state.DefineItem(0xA0107, 0x40107);
    Scene().AddItem(0xA0049);
    Scene().AddItem(0xA0107);
    Frame();
    const HeroState hero = Hero();
    journal.clear();
    EXPECT_EQ(HookFrames(before, text), 1);
    Frames(2);
    EXPECT_TRUE(Story().empty());
    EXPECT_EQ(Hero().pos, hero.pos);
    EXPECT_EQ(Hero().facing, hero.facing);
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Var(kDepartureDue), 0);
  }
}

}  // namespace
}  // namespace kit::room10004test
