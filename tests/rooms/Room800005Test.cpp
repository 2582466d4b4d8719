// Room 0x800005 on the room kit: what Enter builds, Start from the hub's
// two exits, from room 0x800004 and after a load with the state the
// variables record, the door that works once line 31088 took its item, the
// three exits (the hub's side flags set only when the room is left), the
// two characters' idle clips, the departure scene and the picture it frees,
// the other line hooks, and the area timer and the call to room 0x800007.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "tests/rooms/Area80RoomTest.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800005test {
namespace {

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

constexpr uint32_t kRoom = 0x800005;
constexpr uint32_t kHub = 0x800002;
using ::room800005::kDeparted;
using ::room800005::kDoor;
using ::room800005::kDoorOpen;
using ::room800005::kDoorUsable;
using ::room800005::kFirst;
using ::room800005::kFlash;
using ::room800005::kHeroDouble;
using ::room800005::kKeeper;
using ::room800005::kPicture;
using ::room800005::kPictureTaken;
using ::room800005::kSecond;
using ::room800005::kShadow;

class Room800005Test : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    tracks.push_back({0xC0012, 0x2000012});
    quiet = {"room 0x800005"};
  }
};

TEST_F(Room800005Test, EnterBuildsTheRoomFromItsTables) {
  RunScenario({.name = "census", .room = kRoom, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id = 0x21F01; id <= 0x21F17; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x10901; id <= 0x10903; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(scene, made);
  const tables::Made sounds[] = {{0xD0402, 0x800402}, {0xD0401, 0x800401}, {0xD0403, 0x800403}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD0402, 0}, {0xD0401, 1}, {0xD0403, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At positions[] = {
      {0x21F01, {120, 50}},     {0x21F02, {120, 50}}, {0x21F03, {120, 50}}, {0x21F04, {105, 54}},
      {0x21F05, {105, 54}},     {0x21F06, {108, 44}}, {0x21F07, {111, -5}}, {kDoor, {533, 56}},
      {0x21F09, {8, 56}},       {0x21F0A, {8, 56}},   {0x21F0B, {8, 56}},   {0x21F0C, {0, 10}},
      {0x21F0D, {0, 4}},        {0x21F0E, {0, -5}},   {0x21F0F, {387, 60}}, {0x21F10, {387, 60}},
      {0x21F11, {387, 60}},     {0x21F12, {387, 60}}, {0x21F13, {387, 60}}, {kFlash, {37, 86}},
      {kHeroDouble, {93, 107}}, {0x21F16, {123, 53}}, {0x21F17, {9, 57}},   {kPicture, {101, 109}},
      {kShadow, {99, 225}}};
  tables::ExpectPositions(scene, positions);
  const tables::Layer layers[] = {{kFirst, 20},   {0x21F03, 20}, {kSecond, 20}, {0x21F0B, 20},
                                  {kKeeper, 0},   {0x21F12, 0},  {kDoor, 0},    {0xE1E01, 0},
                                  {kPicture, 10}, {0x10902, 10}, {kFlash, 30},  {kHeroDouble, 30},
                                  {kShadow, 29}};
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {{0xE1E01, {0, 67}, 220, 132}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Group groups[] = {
      // The character every room of the area shares.
      {0x1000A3, {0x20718}},
      {kFirst, {0x21F01, 0x21F02, 0x21F03, 0x21F04, 0x21F05, 0x21F06, 0x21F07, 0x21F16}},
      {kSecond, {0x21F09, 0x21F0A, 0x21F0B, 0x21F0C, 0x21F0D, 0x21F0E, 0x21F17}},
      {kKeeper, {0x21F0F, 0x21F10, 0x21F11, 0x21F13, 0x21F12}}};
  tables::ExpectGroups(scene, groups);
  EXPECT_EQ(GroupListen(kKeeper), 0x21F11u);
  const tables::Mouth mouths[] = {{0x21F0F, 0x21F11}, {0x21F12, 0x21F13}};
  tables::ExpectMouthClips(scene, mouths);
  const tables::Planes planes[] = {{kDoor, 0x02000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  for (uint32_t id : {kKeeper, kSecond, kFirst})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  const uint32_t tappable[] = {kFirst, kSecond, kKeeper, kDoor, kPicture, 0x10902, 0xE1E01};
  const uint32_t notTappable[] = {kShadow, kFlash, kHeroDouble};
  tables::ExpectTappable(scene, tappable, notTappable);
  const tables::WalkPoint walkPoints[] = {{kDoor, {517, 200}, 225},    {0xE1E01, {127, 230}, 180},
                                          {kFirst, {127, 230}, 180},   {kSecond, {127, 230}, 135},
                                          {kPicture, {125, 235}, 180}, {kKeeper, {425, 192}, 180}};
  tables::ExpectWalkPoints(scene, walkPoints);
  EXPECT_EQ(Sprite(kKeeper)->m_nLinkFlags, 21);
  EXPECT_EQ(Sprite(kKeeper)->m_ptTalkPoint, Point(412, 59));
  EXPECT_EQ(Sprite(kPicture)->m_bPixelHit, 0);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(kShadow)->m_bDrawFlag80, 1);
  EXPECT_EQ(Sprite(kShadow)->m_nOpacity, 75);
  for (uint32_t id = 0x21F01; id <= 0x21F17; ++id) {
    const bool shown = id == 0x21F01 || id == kDoor || id == 0x21F09 || id == 0x21F11;
    EXPECT_EQ(Object(id).visible, shown) << std::hex << id;
  }
  EXPECT_TRUE(Object(kPicture).visible);
  EXPECT_FALSE(Object(0x10902).visible);
  EXPECT_FALSE(Object(kShadow).visible);
  // The idle clips: two passes at 2 fps; the keeper listens at 1 fps.
  for (uint32_t id : {0x21F01u, 0x21F02u, 0x21F09u, 0x21F0Au}) {
    EXPECT_EQ(Clip(id)->GetFps(), 2) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 2u) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x21F11)->GetFps(), 1);
  for (uint32_t id : {0x21F11u, 0x21F01u, 0x21F09u})
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  EXPECT_NE(Clip(0x21F02)->GetPlayState(), PLAY_PLAYING);
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  ExpectWalkMapFrom(scene, 0x6001B, 0x800001B);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).top, 169);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).bottom, 206);
  auto* timer = dynamic_cast<CTimer*>(scene.FindObject(area80::kAreaTimer));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->IsRunning());
  tables::ExpectDeclared(m_state, 0x230001, 0x230007);
  const tables::Made icons[] = {{0xA0381, 0x40381}, {0xA0382, 0x40382}};
  tables::ExpectItemIcons(m_state, icons);
}

// Where the hero stands and what the camera shows by the way he came; the
// music starts again only from room 0x800004 and after a load here; a
// hero the room before hid is shown.
TEST_F(Room800005Test, StartPlacesTheHeroByTheWayHeCame) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    int cameraX;
    ExpectedLines music;
    VarValues after;
  };
  const ExpectedLines areaMusic = {"track 0xc0012 fade 1 loop 1027-133019"};
  const Case cases[] = {
      {"by the hub's middle exit",
       {{VarHubExitMiddle, 1}, {VarCameFromHub, 1}},
       {34, 231},
       270,
       0,
       kNothing,
       {{VarHubExitMiddle, 0}, {VarCameFromHub, 0}}},
      {"by the hub's right exit",
       {{VarHubExitRight, 1}, {VarCameFromHub, 1}},
       {602, 235},
       90,
       320,
       kNothing,
       {{VarHubExitRight, 0}, {VarCameFromHub, 0}}},
      {"from room 0x800004",
       {{kCameFrom800004, 1}},
       {521, 197},
       45,
       320,
       areaMusic,
       {{kCameFrom800004, 0}}},
  };
  for (const Case& c : cases) {
    VarValues after = c.after;
    after.push_back({kCameFrom800005, 1});
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .inputs = {Wait(30)},
                 .expectVars = after,
                 .expectFacing = c.facing,
                 .expectHeroVisible = true,
                 .expectJournal = c.music,
                 .journalOnly = {"track"}});
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.pos)) << c.name;
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing)) << c.name;
    EXPECT_EQ(Scene().GetCamera().x, c.cameraX) << c.name;
    EXPECT_EQ(Scene().GetCamera().y, 0) << c.name;
  }
  // From room 0x800004 the hub's came-from flag stays for the hub to clear.
  RunScenario({.name = "hub flag kept",
               .room = kRoom,
               .vars = {{kCameFrom800004, 1}, {VarCameFromHub, 1}},
               .expectVars = {{VarCameFromHub, 1}},
               .expectJournal = areaMusic,
               .journalOnly = {"track"}});
  // The own flag still set, as in a game saved here: the music again.
  RunScenario({.name = "own flag",
               .room = kRoom,
               .vars = {{kCameFrom800005, 1}},
               .expectVars = {{kCameFrom800005, 1}},
               .expectJournal = areaMusic,
               .journalOnly = {"track"}});
  // A load here keeps the saved place and starts the music again.
  RunScenario({.name = "load", .room = kRoom, .vars = {{VarHubExitMiddle, 1}}});
  journal.clear();
  LoadSavedGame(kRoom, {300, 200}, 180);
  Frames(2);
  EXPECT_EQ(Hero().pos, Point(300, 200));
  EXPECT_EQ(Hero().facing, 180);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0012 fade 1 loop 1027-133019"});
  // A hero hidden by the room before (a scene there left him hidden) is
  // seen again here.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// The door shows its last frame and "Close" when open, its first and
// "Open" when closed; the departure scene's state hides the characters and
// the picture taken stays hidden; room 0x800003's item switches two texts
// off.
TEST_F(Room800005Test, StartRebuildsTheRoomFromItsVariables) {
  RunScenario({.name = "door open",
               .room = kRoom,
               .vars = {{kDoorOpen, 1}},
               .expectObjects = {{kDoor, {}, 4}}});
  EXPECT_EQ(UseWord(kDoor), u"Close");
  RunScenario({.name = "door closed", .room = kRoom, .expectObjects = {{kDoor, {}, 1}}});
  EXPECT_EQ(UseWord(kDoor), u"Open");
  EXPECT_TRUE(Database().IsTextEnabled(31094));
  RunScenario({.name = "after the departure, the picture taken, the item given",
               .room = kRoom,
               .vars = {{kDeparted, 1}, {kPictureTaken, 1}, {kRoom800003GaveA0363, 1}},
               .expectObjects = {{0x21F01, false}, {0x21F09, false}, {kPicture, false}}});
  EXPECT_FALSE(Database().IsTextEnabled(31094));
  EXPECT_FALSE(Database().IsTextEnabled(31097));
}

// The door works only once line 31088 took its item: each use turns it,
// plays it once forward to open and backward to close, and switches its
// word; the exit to room 0x800004 exists only while it is open.
TEST_F(Room800005Test, TheDoorWorksOnceLine31088TookItsItem) {
  RunScenario({.name = "before line 31088",
               .room = kRoom,
               .hero = HeroPlace{{500, 200}, 0},
               .inputs = {{Input::kVerb, EVT_USE, kDoor}, Wait(10)},
               .expectVars = {{kDoorOpen, 0}},
               .expectObjects = {{kDoor, {}, 1}}});
  EXPECT_EQ(UseWord(kDoor), u"Open");

  RunScenario({.name = "line 31088: the hero turns to the keeper for the item",
               .room = kRoom,
               .items = {0xA0382},
               .hero = HeroPlace{{500, 200}, 0},
               .inputs = {{Input::kHookBefore, 31088, 0}, Wait(20)},
               .expectVars = {{kDoorUsable, 1}, {kDoorOpen, 0}},
               .expectFacing = 180,
               .expectItems = ItemList{}});

  RunScenario({.name = "line 31088, then a use",
               .room = kRoom,
               .items = {0xA0382, 0xA0081},
               .hero = HeroPlace{{500, 200}, 0},
               .inputs = {{Input::kHookBefore, 31088, 0}, {Input::kVerb, EVT_USE, kDoor}, Wait(40)},
               .expectVars = {{kDoorUsable, 1}, {kDoorOpen, 1}},
               .expectObjects = {{kDoor, {}, 4}},
               .expectItems = ItemList{0xA0081}});
  EXPECT_EQ(UseWord(kDoor), u"Close");
  EXPECT_EQ(Clip(kDoor)->m_nDirection, 0);
  EXPECT_EQ(Clip(kDoor)->m_nRepeat, 1u);
  // The hero stopped at (527, 190) for the gesture.
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(527, 190));
  // Each use is the hero's gesture 4.
  Apply({Input::kVerb, EVT_USE, kDoor});
  EXPECT_TRUE(HeroTakesAction(ACTOR_DO_GESTURE_4, 40));
  EXPECT_EQ(Var(kDoorOpen), 0);
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(Clip(kDoor)->m_nDirection, 1);
  EXPECT_EQ(UseWord(kDoor), u"Open");
}

// The exits: a tap walks to the walk point and leaves, a double tap leaves
// at once, an item event never leaves; the exit to room 0x800004 only
// while the door is open. The left and right exits tell the hub by which
// door the hero comes.
TEST_F(Room800005Test, TheExitsLeaveAndTellTheHubWhichDoor) {
  struct Case {
    const char* name;
    VarValues vars;
    Point heroAt;
    Input input;
    uint32_t room;
    bool walks;
    VarValues after;
    Point walkPoint = {};
    // Where the hub places the hero (it reads and clears the right side).
    std::optional<Point> arrival = {};
  };
  const Case cases[] = {
      {"left: tap",
       {},
       {150, 230},
       {Input::kTap, 10, 225},
       kHub,
       true,
       {{kCameFrom800005Right, 0}},
       {34, 231},
       Point{280, 135}},
      {"left: double tap",
       {},
       {150, 230},
       {Input::kDoubleTap, 10, 225},
       kHub,
       false,
       {{kCameFrom800005Right, 0}},
       {},
       Point{280, 135}},
      {"right: tap",
       {},
       {560, 230},
       {Input::kTap, 630, 200},
       kHub,
       true,
       {{kCameFrom800005Left, 0}},
       {602, 235},
       Point{566, 186}},
      {"right: double tap",
       {},
       {560, 230},
       {Input::kDoubleTap, 630, 200},
       kHub,
       false,
       {{kCameFrom800005Left, 0}},
       {},
       Point{566, 186}},
      // The door has no side flag: neither side's flag is written; room
      // 0x800004 places the hero at its door by the came-from flag alone.
      {"door open: tap",
       {{kDoorOpen, 1}},
       {480, 210},
       {Input::kTap, 540, 150},
       0x800004,
       true,
       {{kCameFrom800005Left, 0}, {kCameFrom800005Right, 0}, {kCameFrom800005, 0}},
       {521, 197},
       Point{40, 217}},
      {"door open: double tap",
       {{kDoorOpen, 1}},
       {480, 210},
       {Input::kDoubleTap, 540, 150},
       0x800004,
       false,
       {}},
      {"door closed: no exit", {}, {480, 210}, {Input::kDoubleTap, 540, 150}, kRoom, false, {}},
      {"an item carried over the left exit",
       {},
       {150, 230},
       {},
       kRoom,
       false,
       {{kCameFrom800005Left, 0}}},
      // Dropped there, where nothing takes it, it is a tap.
      {"an item dropped on the left exit",
       {},
       {150, 230},
       DropAt(0xA0081, {10, 225}),
       kHub,
       true,
       {{kCameFrom800005Right, 0}},
       {34, 231},
       Point{280, 135}},
      {"an item dropped on the right exit",
       {},
       {560, 230},
       DropAt(0xA0081, {630, 200}),
       kHub,
       true,
       {{kCameFrom800005Left, 0}},
       {602, 235},
       Point{566, 186}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    Scene().PlaceHero(c.heroAt.x, c.heroAt.y, 0);
    Scene().SetCameraPos(c.heroAt.x < 320 ? 0 : 320, 0);
    Frame();
    if (c.input.kind == Input::kFrames) {
      Frame(EVT_ITEM_HOVER, 0xA0081, 0, 10, 225);
    } else {
      Apply(c.input);
    }
    // A tap walks to the walk point first; a double tap leaves at once.
    Frames(2);
    EXPECT_EQ(CurrentRoom(), c.walks ? kRoom : c.room);
    if (c.walks) {
      // The walk map snaps the walk point to its grid.
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, OnWalkGrid(c.walkPoint));
    }
    Frames(150);
    EXPECT_EQ(CurrentRoom(), c.room);
    for (const auto& [id, value] : c.after) EXPECT_EQ(Var(id), value) << std::hex << id;
    EXPECT_FALSE(m_state.HasVar(0)) << "a flag written for an exit that has none";
    if (c.arrival) {
      // The walk map snaps the place to its grid.
      EXPECT_EQ(Hero().pos, OnWalkGrid(*c.arrival));
    }
  }
}

// A walk to the left or right exit that a new tap cuts short leaves the
// room as it was: no side flag is set, so that the hub does not later place
// the hero at the wrong door when he leaves by the other one.
TEST_F(Room800005Test, AnInterruptedExitSetsNoSideFlag) {
  RunScenario({.name = "left interrupted, then the right exit",
               .room = kRoom,
               .hero = HeroPlace{{150, 230}, 0},
               .inputs = {{Input::kTap, 10, 225}, Wait(3), {Input::kTap, 200, 230}, Wait(100)},
               .expectVars = {{kCameFrom800005Left, 0}},
               .expectRoom = kRoom});
  Scene().PlaceHero(560, 230, 0);
  Scene().SetCameraPos(320, 0);
  DoubleTap(630, 200);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Var(kCameFrom800005Left), 0);
  // The hub reads the right side (and clears it): the hero arrives by the
  // right door.
  EXPECT_EQ(Hero().pos, Point(566, 186));

  RunScenario(
      {.name = "right interrupted",
       .room = kRoom,
       .hero = HeroPlace{{500, 230}, 0},
       .inputs = {Wait(1), {Input::kTap, 630, 200}, Wait(3), {Input::kTap, 500, 230}, Wait(100)},
       .expectVars = {{kCameFrom800005Right, 0}},
       .expectRoom = kRoom});
}

// The cursor over each open exit; none over the closed door nor while an
// item is dragged.
TEST_F(Room800005Test, TheCursorShowsOverOpenExits) {
  struct Case {
    const char* name;
    int open;
    Point at;
    int shape;
    bool exitCursor;
  };
  const Case cases[] = {{"left", 0, {10, 225}, 9, true},
                        {"right", 0, {630, 200}, 5, true},
                        {"door open", 1, {540, 150}, 4, true},
                        {"door closed", 0, {540, 150}, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, {{kDoorOpen, c.open}});
    Scene().SetCameraPos(c.at.x < 320 ? 0 : 320, 0);
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape() == c.shape, c.exitCursor);
  }
  EnterRoomWith(kRoom, {});
  Frame(EVT_ITEM_HOVER, 0xA0081, 0, 10, 225);
  EXPECT_NE(CursorShape(), 9);
}

// Each character hands over between its two idle clips as each finishes;
// a character a conversation holds stays in its clip.
TEST_F(Room800005Test, TheCharactersAlternateTheirIdleClips) {
  EnterRoomWith(kRoom, {});
  Lock(kSecond, true);
  ASSERT_TRUE(RunUntil([this] { return Object(0x21F02).visible; }, 400));
  EXPECT_FALSE(Object(0x21F01).visible);
  EXPECT_EQ(Clip(0x21F02)->GetPlayState(), PLAY_PLAYING);
  EXPECT_TRUE(Object(0x21F09).visible);
  EXPECT_FALSE(Object(0x21F0A).visible);
  ASSERT_TRUE(RunUntil([this] { return Object(0x21F01).visible; }, 400));
  EXPECT_FALSE(Object(0x21F02).visible);
  EXPECT_EQ(Clip(0x21F01)->GetPlayState(), PLAY_PLAYING);
  Lock(kSecond, false);
  ASSERT_TRUE(RunUntil([this] { return Object(0x21F0A).visible; }, 10));
  EXPECT_FALSE(Object(0x21F09).visible);
  ASSERT_TRUE(RunUntil([this] { return Object(0x21F09).visible; }, 400));
  EXPECT_FALSE(Object(0x21F0A).visible);
}

// The departure scene of lines 31096 and 31099: the hero's double (with its
// shadow while the Shadows setting is on) sets off clip 0x21F14, the two
// characters go, the item goes with them, and the picture can be taken.
TEST_F(Room800005Test, TheDepartureSceneFreesThePicture) {
  // One character's last clip made longer than the other's, so that the
  // wait for it shows.
  for (const auto& [shadows, longer] :
       {std::pair{true, 0x21F0Eu}, std::pair{false, 0x21F0Eu}, std::pair{false, 0x21F07u}}) {
    for (uint32_t line : {31096u, 31099u}) {
      SCOPED_TRACE(testing::Message() << line << std::hex << " 0x" << longer);
      this->shadows = shadows;
      EnterRoomWith(kRoom, {}, Point{150, 230});
      Scene().AddItem(0xA0343);
      Clip(longer)->SetMode(ANIM_LIST);
      Clip(longer)->SetFrameList(std::vector<int>(12, 1));
      Hook(true, line, 0, 1);
      ASSERT_TRUE(RunUntil([this] { return Object(kFlash).visible; }, 200));
      EXPECT_EQ(Object(kHeroDouble).frame, 20);
      EXPECT_EQ(Object(kShadow).visible, shadows);
      EXPECT_FALSE(Hero().visible);
      ASSERT_TRUE(RunUntil([this] { return Object(0x21F04).visible; }, 200));
      EXPECT_TRUE(Hero().visible);
      for (uint32_t id : {kHeroDouble, kShadow, 0x21F01u, 0x21F09u})
        EXPECT_FALSE(Object(id).visible);
      EXPECT_TRUE(Object(0x21F0C).visible);
      // The characters' next clips, each pair taking over from the last
      // once the clip waited for has played; the last clips go as each
      // ends.
      struct Step {
        std::vector<uint32_t> shown, hidden;
        uint32_t waited;
      };
      const Step steps[] = {{{0x21F05, 0x21F0D}, {0x21F04, 0x21F0C}, 0x21F0C},
                            {{0x21F06, 0x21F0E}, {0x21F05, 0x21F0D}, 0x21F0D},
                            {{0x21F07}, {0x21F06}, 0x21F06}};
      for (const Step& step : steps) {
        ASSERT_TRUE(RunUntil(
            [&] { return std::ranges::all_of(step.shown, [&](uint32_t id) { return Shown(id); }); },
            200))
            << std::hex << step.shown.front();
        for (uint32_t id : step.hidden) EXPECT_FALSE(Shown(id)) << std::hex << id;
        EXPECT_EQ(Clip(step.waited)->m_bFinished, 1) << std::hex << step.waited;
      }
      for (uint32_t last : {0x21F0Eu, 0x21F07u}) {
        ASSERT_TRUE(RunUntil([&] { return !Shown(last); }, 200)) << std::hex << last;
        EXPECT_EQ(Clip(last)->m_bFinished, 1) << std::hex << last;
      }
      ASSERT_TRUE(RunUntil([this] { return Var(kDeparted) == 1; }, 400));
      for (uint32_t id = 0x21F01; id <= 0x21F0E; ++id) {
        if (id != kDoor) {
          EXPECT_FALSE(Object(id).visible) << std::hex << id;
        }
      }
      EXPECT_EQ(Items(), ItemList{});
      EXPECT_FALSE(Database().IsTextEnabled(31015));
      EXPECT_EQ(Journal("sound"), (Lines{"sound 0xd0402", "sound 0xd0403"}));
      // The departure's sound, which loops, ends with it.
      const Lines departure = Commands("0xd0402 ");
      ASSERT_FALSE(departure.empty());
      EXPECT_EQ(departure.back().rfind("0xd0402 stop ", 0), 0u) << departure.back();
      // The flash goes once it finished.
      ASSERT_TRUE(RunUntil([this] { return !Object(kFlash).visible; }, 200));
    }
  }
  // Each clip of the scene plays one pass.
  for (uint32_t id : {0x21F04u, 0x21F0Cu, 0x21F05u, 0x21F0Du, 0x21F06u, 0x21F0Eu, 0x21F07u, kFlash,
                      kHeroDouble}) {
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  }
  // Now the picture gives its item once, and stays hidden.
  Verb(EVT_USE, kPicture);
  Frames(40);
  EXPECT_EQ(Items(), ItemList{0xA0381});
  EXPECT_EQ(Var(kPictureTaken), 1);
  EXPECT_FALSE(Object(kPicture).visible);
}

// The flash's sound starts with the flash's frame 6, commanded on every
// frame the shown flash holds it, and on no frame beside it.
TEST_F(Room800005Test, TheFlashSoundsAtItsFrame6) {
  EnterRoomWith(kRoom, {});
  // Held at a frame, not finished: a finished flash goes at once.
  CAnimSprite* flash = Clip(kFlash);
  flash->Play(PLAY_PLAYING);
  flash->Play(PLAY_PAUSED);
  flash->SetFrame(6);
  Frames(2);
  EXPECT_TRUE(Journal("sound").empty()) << "hidden";
  flash->Show(1, 0);
  for (int frame : {5, 7}) {
    flash->SetFrame(frame);
    Frames(2);
    EXPECT_TRUE(Journal("sound").empty()) << frame;
  }
  commands.clear();
  flash->SetFrame(6);
  Frames(2);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0403"});
  EXPECT_EQ(Commands("0xd0403 play").size(), 2u);
}

TEST_F(Room800005Test, ThePictureGivesNothingBeforeTheDeparture) {
  RunScenario({.name = "picture before the departure",
               .room = kRoom,
               .hero = HeroPlace{{125, 235}, 0},
               .inputs = {{Input::kVerb, EVT_USE, kPicture}, Wait(30)},
               .expectVars = {{kPictureTaken, 0}},
               .expectObjects = {{kPicture, true}},
               .expectItems = ItemList{}});
}

// The other hooks: line 31016 swaps both characters to their speaking
// clips with a sound and back; lines 31090, 31024, 31027 and 31025 turn the
// hero; line 27094 plays the interlude; line 29243 the area's shared hook.
TEST_F(Room800005Test, TheLineHooks) {
  // Said through the talk controller (the two characters never speak, so
  // no conversation holds them): as the line starts, both speak in their
  // own clips; once it is said, they idle again.
  EnterRoomWith(kRoom, {}, Point{300, 220});
  bool atLine = false;
  everyFrame = [&] {
    if (atLine || Journal("line 31016:0").empty()) return;
    atLine = true;
    for (uint32_t id : {0x21F16u, 0x21F17u}) {
      EXPECT_TRUE(Object(id).visible) << std::hex << id;
      EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING);
    }
    for (uint32_t id : {0x21F01u, 0x21F02u, 0x21F09u, 0x21F0Au}) EXPECT_FALSE(Object(id).visible);
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0401"});
  };
  SayHooked(31016, 0);
  everyFrame = nullptr;
  EXPECT_TRUE(atLine);
  for (uint32_t id : {0x21F01u, 0x21F09u}) EXPECT_TRUE(Object(id).visible) << std::hex << id;
  for (uint32_t id : {0x21F16u, 0x21F17u}) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  // The text after it leaves the idle clips as they are: the first
  // character goes on in its second one.
  ASSERT_TRUE(RunUntil([this] { return Object(0x21F02).visible; }, 400));
  Hook(false, 31017, 0, 1);
  EXPECT_FALSE(Object(0x21F01).visible);
  EXPECT_TRUE(Object(0x21F02).visible);

  struct Turn {
    uint32_t line;
    int facing;
  };
  // From facing 0 each time: toward the keeper (180), the door (225), or
  // left and away (135).
  for (const Turn& turn :
       {Turn{31090, 180}, Turn{31024, 225}, Turn{31027, 225}, Turn{31025, 135}}) {
    SCOPED_TRACE(turn.line);
    EnterRoomWith(kRoom, {}, Point{300, 220});
    Scene().GetHero()->SetFacing(0);
    Hook(true, turn.line, 0, 60);
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, turn.facing);
  }

  ExpectInterludeAndSharedHook(kRoom);
}

// The texts next to the hooked ones change nothing.
TEST_F(Room800005Test, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {31089, 31091, 31097, 31100, 31017, 31026, 31028, 27095, 29244};
  EnterRoomWith(kRoom, {}, Point{300, 220});
  // The two characters held, so that their idle clips stay as they are.
  Lock(kFirst, true);
  Lock(kSecond, true);
  std::vector<uint32_t> objects;
  for (uint32_t id = 0x21F01; id <= 0x21F17; ++id) objects.push_back(id);
  for (uint32_t id = kPicture; id <= kShadow; ++id) objects.push_back(id);
  ExpectTextsChangeNothing(texts, 0x230001, 0x230007, objects);
}

// The area timer: Start restores it, each completed event stores it, the
// expiry turns the item back; the call to room 0x800007 waits for the hero
// to be free.
TEST_F(Room800005Test, TheRoomCarriesTheAreaTimerAndTheCall) {
  ExpectCarriesAreaTimer(kRoom, area80::kAreaTimer);
  EnterRoomWith(kRoom, {});
  ExpectCallToRoom800007Waits(kRoom);
}

// The area timer through the left exit, which walks the hero: the walk
// and the change of rooms are not charged (the hub starts from the time of
// the last frame before the tap), and a time that runs out during the walk
// turns the item back in that frame while the walk goes on.
TEST_F(Room800005Test, TheAreaTimerThroughAWalkedExit) {
  struct Case {
    const char* name;
    int32_t stored;
    bool runsOut;
  };
  const Case cases[] = {{"about 2 s left", 2000, false}, {"run out on the way", 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, c.stored}},
                  Point{150, 230});
    m_state.DefineItem(area80::kTimedItem, 0x40281);
    m_state.DefineItem(area80::kFormerItem, 0x40282);
    Scene().AddItem(area80::kTimedItem);
    Scene().SetCameraPos(0, 0);
    const int32_t atTheTap = Var(VarAreaTimerMs);
    Tap(10, 225);
    int frames = 0;
    bool turnedOnTheWay = false;
    while (CurrentRoom() == kRoom && frames < 300) {
      Frame();
      ++frames;
      if (CurrentRoom() == kRoom && Items() == ItemList{area80::kFormerItem}) {
        turnedOnTheWay = turnedOnTheWay || Scene().GetHero()->m_nAction == ACTOR_DO_WALK;
      }
    }
    ASSERT_EQ(CurrentRoom(), kHub);
    EXPECT_GT(frames, 8) << "the hero walked";
    EXPECT_NEAR(Var(VarAreaTimerMs), atTheTap, 40);
    EXPECT_EQ(turnedOnTheWay, c.runsOut);
    EXPECT_EQ(Items(), c.runsOut ? ItemList{area80::kFormerItem} : ItemList{area80::kTimedItem});
    if (c.runsOut) continue;
    auto* hubTimer = dynamic_cast<CTimer*>(Scene().FindObject(area80::kAreaTimer));
    ASSERT_NE(hubTimer, nullptr);
    EXPECT_NEAR(hubTimer->GetRemainingMs(), atTheTap, 80);
  }
}

// Each exit's rectangle to its edges, and its walk point on the walk map's
// grid.
using Room800005ExitEdgesTest = ExitEdgesTest;
TEST_F(Room800005ExitEdgesTest, TheThreeExits) {
  const ExitEdges exits[] = {
      {.name = "left, to the hub",
       .left = 0,
       .top = 210,
       .right = 22,
       .bottom = 240,
       .walkPoint = {34, 231},
       .target = kHub,
       .vars = {},
       .heroAt = {150, 230}},
      {.name = "right, to the hub",
       .left = 617,
       .top = 110,
       .right = 640,
       .bottom = 240,
       .walkPoint = {602, 235},
       .target = kHub,
       .vars = {},
       .heroAt = {560, 230}},
      {.name = "the open door",
       .left = 530,
       .top = 60,
       .right = 552,
       .bottom = 177,
       .walkPoint = {521, 197},
       .target = 0x800004,
       .vars = {{kDoorOpen, 1}},
       .heroAt = {480, 210}},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kRoom, exit);
  // The door's right edge below the door's own picture, which takes a tap
  // at the top corner.
  for (const auto& [x, leaves] : {std::pair{551, true}, std::pair{552, false}}) {
    EnterRoomWith(kRoom, {{kDoorOpen, 1}}, Point{480, 210});
    DoubleTap(x, 176);
    Frame();
    EXPECT_EQ(CurrentRoom(), leaves ? 0x800004u : kRoom) << x;
  }
}

// The event that leaves the room goes no further than the room.
using Room800005LeavingTest = EventThatLeavesKit;
TEST_F(Room800005LeavingTest, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the left exit", {}, {Input::kDoubleTap, 10, 225}, kHub},
      {"the right exit", {{VarHubExitRight, 1}}, {Input::kDoubleTap, 630, 200}, kHub},
      {"the open door",
       {{VarHubExitRight, 1}, {kDoorOpen, 1}},
       {Input::kDoubleTap, 540, 150},
       0x800004},
      {"the call to room 0x800007", {{VarFinalSceneCall, 1}}, Wait(1), 0x800007},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800005test
