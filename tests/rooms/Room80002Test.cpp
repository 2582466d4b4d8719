// Room 0x80002 on the room kit: its start from each neighbour and after a
// load, the objects Enter builds, the two exits, the door the dialogue hands
// to the player, the item of the animations, the occasional animation on
// its timer, the one-time animation near the hero, and the line hooks.
#include <gtest/gtest.h>

#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/SharedVars.h"
#include "rooms/small_areas/Room80002Page.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room80002test {
namespace {

using room80002::kApproached;
using room80002::kDoor;
using room80002::kDoorFree;
using room80002::kDoorOpen;
using room80002::kGiver;
using room80002::kGiverCopy;
using room80002::kItem;
using room80002::kItemTaken;
using room80002::kOccasional;
using room80002::kOnApproach;
using room80002::kTimer;
using room80002::kWorked;
constexpr uint32_t kRoom = 0x80002;
constexpr uint32_t kDoorLastFrame = 5;

using Lines = std::vector<std::string>;

class Room80002Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    tracks.push_back({0xC000D, 0x200000D});
    quiet = {"room 0x80002", "sound 0xd0202"};
  }
  // From room 0x80001, with the variables set, the hero moved away from
  // the one-time animation unless it is asked for.
  void Enter(const VarValues& vars = {}) { EnterFrom(kRoom, kCameFrom80001, vars); }
};

TEST_F(Room80002Test, StartPlacesTheHeroByWhereHeCameFrom) {
  const Scenario scenarios[] = {
      {.name = "from 0x80001 the music goes on",
       .room = kRoom,
       .vars = {{kCameFrom80001, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom80001, 0}, {kCameFrom80002, 1}},
       .expectHeroPos = Point(18, 212),
       .expectFacing = 270,
       .expectHeroVisible = true,
       .expectJournal = kNothing,
       .journalOnly = {"track"}},
      {.name = "from 0x80003 the music starts again",
       .room = kRoom,
       .vars = {{kCameFrom80003, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom80003, 0}, {kCameFrom80002, 1}},
       .expectHeroPos = Point(184, 154),
       .expectFacing = 0,
       .expectJournal = {"track 0xc000d fade 1"},
       .journalOnly = {"track"}},
      {.name = "both flags: the later one places, the music starts",
       .room = kRoom,
       .vars = {{kCameFrom80001, 1}, {kCameFrom80003, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{kCameFrom80001, 0}, {kCameFrom80003, 0}},
       .expectHeroPos = Point(184, 154),
       .expectJournal = {"track 0xc000d fade 1"},
       .journalOnly = {"track"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);

  // From 0x80001 the start plays nothing, and no later frame does either;
  // a load finds the room's own flag set and plays the track.
  StartGame();
  Scene().DefineTrack(0xC000D, 0x200000D);
  SetVar(kCameFrom80001, 1);
  ChangeRoom(kRoom);
  Frames(5);
  EXPECT_EQ(Var(kCameFrom80002), 1);
  EXPECT_TRUE(Journal("track").empty());
  LoadSavedGame(kRoom, {120, 214}, 90);
  Frame();
  EXPECT_EQ(Hero().pos, Point(120, 214)) << "a load places by the saved game";
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000d fade 1"}) << "the own flag still set";
}

TEST_F(Room80002Test, StartRebuildsTheRoomFromTheVariables) {
  const Scenario scenarios[] = {
      {.name = "a first visit",
       .room = kRoom,
       .expectObjects = {{.id = kGiver, .visible = true},
                         {.id = kGiverCopy, .visible = true},
                         {.id = kOnApproach, .visible = true},
                         {.id = kOccasional, .visible = false},
                         {.id = kDoor, .visible = true, .frame = 1}}},
      {.name = "item taken",
       .room = kRoom,
       .vars = {{kItemTaken, 1}},
       .expectObjects = {{.id = kGiver, .visible = false}, {.id = kGiverCopy, .visible = false}}},
      {.name = "animation played",
       .room = kRoom,
       .vars = {{kApproached, 1}},
       .expectObjects = {{.id = kOnApproach, .visible = false}}},
      {.name = "door open",
       .room = kRoom,
       .vars = {{kDoorOpen, 1}},
       .expectObjects = {{.id = kDoor, .frame = int(kDoorLastFrame)}}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  EXPECT_EQ(UseWord(kDoor), u"Close");
  RunScenario({.name = "door shut", .room = kRoom});
  EXPECT_EQ(UseWord(kDoor), u"Open");
}

TEST_F(Room80002Test, EnterBuildsTheObjectsOfItsTables) {
  Enter();
  CScene& scene = Scene();
  const tables::Made made[] = {{kGiver, 0x81201},     {kGiverCopy, 0x81201}, {kOccasional, 0x81203},
                               {kDoor, 0x81204},      {0x21205, 0x81205},    {kWorked, 0x81206},
                               {kOnApproach, 0x81207}};
  tables::ExpectMadeFrom(scene, made);
  const tables::At at[] = {
      {kGiver, {260, 175}}, {kGiverCopy, {267, 183}}, {kOccasional, {121, 195}}, {kDoor, {147, 58}},
      {0x21205, {5, 142}},  {kWorked, {137, 96}},     {kOnApproach, {134, 144}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {{kGiver, 10}, {kGiverCopy, 11}, {kOccasional, 10},
                                  {kDoor, 0},   {kWorked, 10},    {kOnApproach, 10},
                                  {0xE1105, 5}, {0xE1101, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {{kDoor, {195, 157}, 135},      {kGiver, {237, 180}, 225},
                                          {kGiverCopy, {237, 180}, 225}, {kWorked, {175, 157}, 135},
                                          {0xE1101, {95, 180}, 180},     {0xE1102, {132, 165}, 135},
                                          {0xE1105, {33, 217}, 315}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Hotspot hotspots[] = {
      {0xE1101, {56, 103}, 54, 64}, {0xE1102, {94, 62}, 28, 33}, {0xE1105, {136, 202}, 130, 37, 5}};
  tables::ExpectHotspots(scene, hotspots);
  const uint32_t tappable[] = {kDoor, kGiver, kGiverCopy, kWorked, 0xE1101, 0xE1102, 0xE1105};
  const uint32_t notTappable[] = {kOccasional, 0x21205, kOnApproach};
  tables::ExpectTappable(scene, tappable, notTappable);
  // The pair plays to and fro, the copy backward.
  EXPECT_EQ(Clip(kGiver)->m_bPingPong, 1);
  EXPECT_EQ(Clip(kGiverCopy)->m_bPingPong, 1);
  EXPECT_EQ(Clip(kGiverCopy)->m_nDirection, 1);
  EXPECT_EQ(Clip(kGiver)->m_nDirection, 0);
  EXPECT_EQ(Clip(kGiver)->m_nFps, 5);
  EXPECT_EQ(Clip(kGiverCopy)->m_nFps, 5);
  for (uint32_t id : {kDoor, kGiver, kGiverCopy, kOnApproach}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kDoor)->m_nPriorityPlanes, 0x01000000u) << "the default planes";
  EXPECT_EQ(Sprite(kOnApproach)->m_nPriorityPlanes, 0x07000000u);
  EXPECT_EQ(Band(1), (std::pair{144, 235}));
  EXPECT_EQ(Band(2), (std::pair{150, 200}));
  ExpectSharedCharacters();
  // Each sound, the walk map and the item from its entry; the variables
  // declared.
  const tables::Made sounds[] = {{0xD0201, 0x800201}, {0xD0202, 0x800202}};
  tables::ExpectSoundsFrom(scene, sounds);
  // The occasional sound once, the ambient one without end; from room
  // 0x80001 the music is left alone.
  const tables::Loops loops[] = {{0xD0201, 1}, {0xD0202, 0}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60012, 0x8000012});
  const tables::Made items[] = {{kItem, 0x40201}};
  tables::ExpectItemIcons(m_state, items);
  for (uint32_t id : {kDoorOpen, kItemTaken, 0x120004u, kApproached, kDoorFree, kCameFrom80002}) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  EXPECT_TRUE(StartShowsTheHero(kRoom));
  EXPECT_EQ(Sprite(kGiver)->m_nPriorityPlanes, 0x04000000u);
}

TEST_F(Room80002Test, TheExitsLeaveByTapOrDoubleTap) {
  const Scenario scenarios[] = {
      {.name = "left edge: a tap walks, then leaves",
       .room = kRoom,
       .vars = {{kCameFrom80003, 1}},
       .inputs = {{Input::kTap, 5, 150}, Wait(300)},
       .expectRoom = 0x80001},
      {.name = "left edge: a double tap leaves at once",
       .room = kRoom,
       .vars = {{kCameFrom80003, 1}},
       .inputs = {{Input::kDoubleTap, 5, 150}, Wait(1)},
       .expectRoom = 0x80001},
      {.name = "left edge: the hero inside leaves without a walk",
       .room = kRoom,
       .hero = HeroPlace{{8, 200}, 270},
       .inputs = {{Input::kTap, 5, 150}, Wait(1)},
       .expectRoom = 0x80001},
      {.name = "left edge: a tap elsewhere drops the exit",
       .room = kRoom,
       .vars = {{kCameFrom80003, 1}},
       .inputs = {{Input::kTap, 5, 150}, Wait(1), {Input::kTap, 230, 130}, Wait(300)},
       .expectRoom = kRoom},
      {.name = "the open door: a tap walks, then leaves",
       .room = kRoom,
       .vars = {{kDoorOpen, 1}, {kCameFrom80001, 1}},
       .inputs = {{Input::kTap, 170, 100}, Wait(300)},
       .expectRoom = 0x80003},
      {.name = "the open door: a double tap leaves at once",
       .room = kRoom,
       .vars = {{kDoorOpen, 1}, {kCameFrom80001, 1}},
       .inputs = {{Input::kDoubleTap, 170, 100}, Wait(1)},
       .expectRoom = 0x80003},
      {.name = "the shut door is no exit",
       .room = kRoom,
       .vars = {{kCameFrom80001, 1}},
       .inputs = {{Input::kDoubleTap, 170, 100}, Wait(2)},
       .expectRoom = kRoom},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);

  // The door exit always walks: the hero inside its rectangle walks to its
  // walk point first.
  RunScenario({.name = "door, hero inside",
               .room = kRoom,
               .vars = {{kDoorOpen, 1}},
               .hero = HeroPlace{{170, 140}, 0},
               .inputs = {{Input::kTap, 170, 100}, Wait(1)},
               .expectRoom = kRoom});

  for (auto [x, y, shape, target] :
       {std::tuple{5, 150, 9, 0x80001u}, std::tuple{170, 100, 3, 0x80003u}}) {
    CheckItemsOverExit({.room = kRoom,
                        .at = {x, y},
                        .tapTarget = target,
                        .item = kItem,
                        .other = kItemOfAnotherRoom,
                        .enter =
                            [&] {
                              Enter({{kDoorOpen, 1}});
                            },
                        .exitCursor = shape});
  }
  // The rectangles' edges: left and top inside, right and bottom outside.
  Enter({{kDoorOpen, 1}});
  const std::tuple<Point, int, bool> edges[] = {
      {{0, 105}, 9, true},    {{14, 224}, 9, true},  {{15, 150}, 9, false}, {{5, 104}, 9, false},
      {{5, 225}, 9, false},   {{161, 62}, 3, true},  {{176, 144}, 3, true}, {{160, 100}, 3, false},
      {{177, 100}, 3, false}, {{170, 61}, 3, false}, {{170, 145}, 3, false}};
  for (const auto& [at, shape, inside] : edges) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape() == shape, inside) << at.x << "," << at.y;
  }
  Enter();
  Move(170, 100);
  EXPECT_NE(CursorShape(), 3) << "door shut";
}

TEST_F(Room80002Test, TheDoorIsThePlayersOnlyOnceTheDialogueOpenedIt) {
  // Before line 18005 the room leaves the door alone: the use goes on to
  // the data's answer, and that answer is line 18005 itself, whose
  // after-hook alone works the door.
  Enter();
  Verb(EVT_USE, kDoor);
  EXPECT_TRUE(GesturesIn(60).empty());
  EXPECT_EQ(Var(kDoorOpen), 0) << "before line 18005";
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(GesturesIn(140), std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Var(kDoorOpen), 1) << "line 18005 said";
  EXPECT_EQ(Object(kDoor).frame, int(kDoorLastFrame));

  Hook(false, 18005, 0, 0);
  EXPECT_EQ(GesturesIn(3), std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(182, 145));
  EXPECT_TRUE(HookBusy()) << "the hero works the door first";
  // Said by the hero, held by the conversation, the line opens the door
  // for good.
  Enter();
  SayHooked(18005, 0);
  Frames(100);
  EXPECT_EQ(Var(kDoorOpen), 1);
  EXPECT_EQ(Var(kDoorFree), 1);
  EXPECT_EQ(Object(kDoor).frame, int(kDoorLastFrame));
  EXPECT_EQ(UseWord(kDoor), u"Close");
  for (int32_t open : {0, 1, 0}) {
    Verb(EVT_USE, kDoor);
    ASSERT_TRUE(RunUntil(
        [&] { return Object(kDoor).frame == (open != 0 ? int(kDoorLastFrame) : 1); }, 200));
    EXPECT_EQ(Var(kDoorOpen), open);
    EXPECT_EQ(UseWord(kDoor), open != 0 ? u"Close" : u"Open");
  }
  // The door is worked by the use verb on it alone, with the hero's
  // gesture 4 where he stops for it.
  const std::pair<int32_t, uint32_t> others[] = {
      {EVT_LOOK, kDoor}, {EVT_TALK, kDoor}, {EVT_USE, kWorked}, {EVT_USE, 0xE1101}};
  for (const auto& [verb, object] : others) {
    Verb(verb, object);
    Frames(100);
    EXPECT_EQ(Var(kDoorOpen), 0) << verb << " on " << std::hex << object;
    EXPECT_EQ(Object(kDoor).frame, 1);
    EXPECT_TRUE(Items().empty()) << "only the animations give the item";
  }
  Verb(EVT_USE, kDoor);
  EXPECT_EQ(GesturesIn(100), std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(182, 145));
  EXPECT_EQ(Var(kDoorOpen), 1);
  // Line 18005 opens the door whatever it stood at.
  Enter({{kDoorOpen, 1}});
  Hook(false, 18005, 0, 200);
  EXPECT_EQ(Var(kDoorOpen), 1);
  EXPECT_EQ(Object(kDoor).frame, int(kDoorLastFrame));
}

TEST_F(Room80002Test, EitherAnimationGivesTheItemOnce) {
  Enter();
  Frame(EVT_LOOK, kGiver);
  Frames(30);
  EXPECT_TRUE(Items().empty()) << "only the use verb gives it";
  for (uint32_t used : {kGiver, kGiverCopy}) {
    Enter();
    Scene().GetHero()->m_nWantedFacing = 90;
    Verb(EVT_USE, used);
    bool gestured = false;
    ASSERT_TRUE(RunUntil(
        [&] {
          gestured = gestured || Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_3;
          return Var(kItemTaken) == 1;
        },
        300))
        << std::hex << used;
    EXPECT_TRUE(gestured);
    EXPECT_EQ(Hero().facing, 225);
    EXPECT_EQ(Items(), std::vector<uint32_t>{kItem});
    EXPECT_FALSE(Shown(kGiver));
    EXPECT_FALSE(Shown(kGiverCopy));
  }
}

TEST_F(Room80002Test, TheOccasionalAnimationPlaysOnItsTimerWithItsSound) {
  Enter();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(RunUntil([&] { return Shown(kOccasional); }, 700)) << round;
    journal.clear();
    ASSERT_TRUE(RunUntil([&] { return !Shown(kOccasional); }, 200)) << round;
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0201"}) << round;
  }
}

// The occasional animation's sound goes with its frame 9, shown or not: a
// play command on every frame the clip holds it, none on the frames beside
// it.
TEST_F(Room80002Test, TheOccasionalSoundGoesWithFrame9ShownOrNot) {
  const struct {
    int frame;
    bool shown;
    size_t plays;
  } cases[] = {{9, true, 3}, {9, false, 3}, {8, true, 0}, {10, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.shown ? " shown" : " hidden"));
    Enter();
    Sprite(kOccasional)->Show(c.shown ? 1 : 0, 1);
    Clip(kOccasional)->SetFrame(c.frame);
    commands.clear();
    Frames(3);
    EXPECT_EQ(Object(kOccasional).frame, c.frame);
    EXPECT_EQ(Commands("0xd0201 play").size(), c.plays);
  }
}

// The timer's wait runs from 5 to 20 seconds: the lowest draw waits 5000 ms,
// the highest 19999 ms, at Enter and again after each showing.
TEST_F(Room80002Test, TheOccasionalAnimationsWaitLiesOnItsBounds) {
  for (const auto& [draw, waitMs] : {std::pair{0, 5000}, std::pair{kRandomMax, 19999}}) {
    SCOPED_TRACE(waitMs);
    const uint32_t seed = SeedDrawing(draw);
    StartGame();
    SetVar(kCameFrom80001, 1);
    SeedRandom(seed);
    ChangeRoom(kRoom);
    EXPECT_EQ(TimerLeft(kTimer), waitMs) << "at Enter";
    // Shown on the frame its wait runs out (a frame is 40 ms), not before.
    Frames(waitMs / 40 - 1);
    EXPECT_FALSE(Shown(kOccasional));
    ASSERT_TRUE(RunUntil([&] { return Shown(kOccasional); }, 10));
    // Each frame draws from the seed until the timer starts again.
    SeedRandom(seed);
    ASSERT_TRUE(RunUntil(
        [&] {
          SeedRandom(seed);
          return !Shown(kOccasional);
        },
        200));
    // Started this frame or the one before (a frame is 40 ms).
    const int left = TimerLeft(kTimer);
    EXPECT_TRUE(left == waitMs || left == waitMs - 40) << left << " after a showing";
  }
}

TEST_F(Room80002Test, TheOneTimeAnimationPlaysWhenTheHeroFirstComesNear) {
  Enter();
  Frames(20);
  EXPECT_TRUE(Shown(kOnApproach)) << "the hero stands elsewhere";
  Scene().GetHero()->SetPosition(100, 178);
  ASSERT_TRUE(RunUntil([&] { return Var(kApproached) == 1; }, 5));
  EXPECT_TRUE(Clip(kOnApproach)->m_nPlayState == PLAY_PLAYING);
  ASSERT_TRUE(RunUntil([&] { return !Shown(kOnApproach); }, 200));
  Enter({{kApproached, 1}});
  Scene().GetHero()->SetPosition(100, 178);
  Frames(5);
  EXPECT_FALSE(Shown(kOnApproach));
  // The place's edges: left and top inside, right and bottom outside.
  const std::pair<Point, bool> edges[] = {{{82, 167}, true},   {{116, 183}, true},
                                          {{81, 175}, false},  {{117, 175}, false},
                                          {{100, 166}, false}, {{100, 184}, false}};
  for (const auto& [at, inside] : edges) {
    Enter();
    // Exactly there, not snapped to the walk map.
    Scene().GetHero()->CAnimSprite::SetPosition(at.x, at.y);
    Frames(3);
    EXPECT_EQ(Var(kApproached), inside ? 1 : 0) << at.x << "," << at.y;
  }
}

// Each hook's turn with its gesture; the texts next to the hooked ones do
// nothing.
TEST_F(Room80002Test, TheLineHooksTurnTheHeroAndWorkTheAnimation) {
  const struct {
    bool before;
    uint32_t text;
    int facing;
    int frame;
    int gesture;
  } cases[] = {
      {true, 18019, 315, 0, ACTOR_DO_GESTURE_3},
      {true, 18033, 135, 0, ACTOR_DO_GESTURE_5},
      {false, 18028, 135, 3, ACTOR_DO_GESTURE_4},
      {false, 18029, 135, 1, ACTOR_DO_GESTURE_4},
      {true, 18028, 90, 0, 0},
      {true, 18020, 90, 0, 0},
      {true, 18034, 90, 0, 0},
      {false, 18006, 90, 0, 0},
      {false, 18030, 90, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Enter();
    Scene().GetHero()->m_nWantedFacing = 90;
    int gesture = 0;
    everyFrame = [&] {
      const int action = Scene().GetHero()->m_nAction;
      if (action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_GESTURE_5) gesture = action;
    };
    // A hook that moves the hero runs as he says its line, held by the
    // conversation; the texts next to them are posted alone.
    if (c.gesture != 0) {
      SayHooked(c.text, 0);
    } else {
      Hook(c.before, c.text, 0, 1);
    }
    Frames(150);
    everyFrame = nullptr;
    EXPECT_EQ(gesture, c.gesture);
    EXPECT_EQ(Hero().facing, c.facing);
    EXPECT_EQ(Var(kDoorOpen), 0);
    if (c.frame != 0) {
      EXPECT_TRUE(Clip(kWorked)->m_bFinished);
      EXPECT_EQ(Object(kWorked).frame, c.frame);
      // Forward through its three frames, or back.
      const std::vector<int> frames =
          c.frame == 3 ? std::vector<int>{1, 2, 3} : std::vector<int>{3, 2, 1};
      EXPECT_EQ(Clip(kWorked)->m_vFrameList, frames);
    }
  }
}

using Room80002ExitTest = ExitEdgesTest;

// Each exit's rectangle, its right and bottom edges left out, and walk
// point; the door's with the door open.
TEST_F(Room80002ExitTest, EachExitHasItsRectangleAndWalkPoint) {
  tracks.push_back({0xC000D, 0x200000D});
  // The door clip takes a tap on the top row.
  const VarValues open = {{kDoorOpen, 1}};
  const ExitEdges exits[] = {
      {"left edge", 0, 105, 15, 225, {0, 211}, 0x80001, {}, {230, 200}},
      {"the open door", 161, 62, 177, 145, {185, 155}, 0x80003, open, {230, 200}, false},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kRoom, exit);
}

// The event that leaves the room goes no further than the room.
TEST_F(Room80002Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the left edge, a tap", {}, {Input::kTap, 5, 150}, 0x80001},
      {"the left edge, a double tap", {}, {Input::kDoubleTap, 5, 150}, 0x80001},
      {"the open door", {{kDoorOpen, 1}}, {Input::kDoubleTap, 170, 100}, 0x80003},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room80002test
