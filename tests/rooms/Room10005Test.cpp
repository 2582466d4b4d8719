// Room 0x10005 on the room kit: its objects, Start from the travel map,
// from room 0x10003 (with and without the scripted sequence) and after a
// load, the right-hand exit before and after the sequence, the sequence
// with its cutscene, the item revealed and taken, the arrival animation,
// and the departure to room 0x10003 after line 5002.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "objects/Actor.h"
#include "rooms/SharedVars.h"
#include "rooms/area1_map/Room10005Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"

namespace kit {
namespace room10005test {

using Lines = std::vector<std::string>;

using room10005::kArrivalRan;
using room10005::kCurtain;
using room10005::kCurtainDue;
using room10005::kItemPicture;
using room10005::kRevealClip;
using room10005::kTakenPicture;

constexpr uint32_t kRoom = 0x10005;
constexpr uint32_t kMap = 0x10001;

class Room10005Test : public EventThatLeavesKit {
 protected:
  void Enter(const VarValues& vars = {}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // The clips of `ids` in the order in which each first showed.
  std::vector<uint32_t> ShownInTurn(std::initializer_list<uint32_t> ids,
                                    const std::function<bool()>& until, int limit) {
    std::vector<uint32_t> seen;
    EXPECT_TRUE(RunUntil(
        [&] {
          for (uint32_t id : ids) {
            if (Shown(id) && std::find(seen.begin(), seen.end(), id) == seen.end()) {
              seen.push_back(id);
            }
          }
          return until();
        },
        limit));
    return seen;
  }
};

TEST_F(Room10005Test, EnterBuildsTheRoomFromItsEntries) {
  Enter();
  CScene& scene = Scene();
  ASSERT_NE(scene.FindTrack(0xC000D), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC000D)->entryId, 0x200000Du);
  // The shared speaking characters, for the lines said here.
  for (uint32_t id : {0x1000A3u, 0x1000E2u, 0x20718u, 0x2093Au}) {
    EXPECT_NE(scene.FindObject(id), nullptr) << std::hex << id;
  }
  ASSERT_NE(m_state.FindItem(0xA0061), nullptr);
  EXPECT_EQ(m_state.FindItem(0xA0061)->iconEntryId, 0x40061u);
  tables::ExpectWalkMapFrom(scene, {0x60004, 0x8000004});
  const tables::Made made[] = {{0x20505, 0x80505}, {0x20503, 0x80503}, {0x20501, 0x80501},
                               {0x20502, 0x80502}, {0x20504, 0x80504}, {0x20506, 0x80506},
                               {0x20507, 0x80507}, {0x20508, 0x80508}, {0x20509, 0x80509},
                               {0x2050A, 0x8050A}, {0x2050B, 0x8050B}, {0x2050C, 0x8050C},
                               {0x2050D, 0x8050D}, {0x10561, 0x40561}, {0x10562, 0x40562},
                               {0x10563, 0x40563}, {0x10564, 0x40564}, {0x10565, 0x40565}};
  tables::ExpectMadeFrom(scene, made);
  // Each sound from its own entry.
  const tables::Made soundEntries[] = {
      {0xD0061, 0x800061}, {0xD0062, 0x800062}, {0xD0063, 0x800063}, {0xD0064, 0x800064}};
  tables::ExpectSoundsFrom(scene, soundEntries);
  // The hum without end, the others once; no music without a came-from
  // flag.
  const tables::Loops loops[] = {{0xD0061, 0}, {0xD0062, 1}, {0xD0063, 1}, {0xD0064, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At at[] = {{0x20505, {169, 193}}, {0x20503, {125, 125}}, {0x20501, {64, 0}},
                           {0x20502, {104, 125}}, {0x20504, {2, 88}},    {0x20506, {64, 0}},
                           {0x20507, {89, 85}},   {0x20508, {151, 112}}, {0x20509, {230, 144}},
                           {0x2050A, {187, 98}},  {0x2050B, {250, 111}}, {0x2050C, {16, 105}},
                           {0x2050D, {10, 0}},    {0x10561, {77, 170}},  {0x10562, {125, 125}},
                           {0x10563, {125, 125}}, {0x10564, {97, 182}},  {0x1004A4, {16, 105}}};
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {{0x10562, 10},  {0x20504, 20},    {0x20503, 0},  {0x20508, 10},
                                  {0x20509, 10},  {0x2050A, 10},    {0x2050B, 10}, {0x20507, 100},
                                  {0x20506, 100}, {0x20502, 10},    {0x10561, 0},  {0x2050D, 10},
                                  {0x10564, 10},  {0x10565, 33000}, {0xE0401, 0},  {0xE0402, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walk[] = {{0x20503, {161, 197}, 135}, {0x10562, {161, 197}, 135},
                                    {0x10563, {161, 197}, 135}, {0x20501, {130, 187}, 135},
                                    {0x10561, {165, 210}, 90},  {0x20502, {130, 187}, 135},
                                    {0xE0402, {65, 187}, 90},   {0xE0401, {130, 190}, 135}};
  tables::ExpectWalkPoints(scene, walk);
  const tables::Hotspot spots[] = {{0xE0401, {98, 0}, 14, 66}, {0xE0402, {16, 105}, 26, 67}};
  tables::ExpectHotspots(scene, spots);
  const tables::Mouth mouths[] = {{0x2050C, 0x2050C}};
  tables::ExpectMouthClips(scene, mouths);
  EXPECT_EQ(GroupListen(0x1004A4), 0x2050Cu);
  const uint32_t tappable[] = {0x20503, 0x20501, 0x10561, 0x20502, 0x10562, 0xE0401, 0xE0402};
  const uint32_t notTappable[] = {0x1004A4, 0x20505, 0x20504, 0x10563, 0x10565};
  tables::ExpectTappable(scene, tappable, notTappable);
  for (uint32_t id : {0x20505u, 0x20501u, 0x20502u, 0x2050Bu, 0x2050Cu, 0x10561u, 0x20503u}) {
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  }
  for (uint32_t id : {0x20504u, 0x20506u, 0x20507u, 0x20508u, 0x20509u, 0x2050Au, 0x2050Du,
                      0x10562u, 0x10563u, 0x10564u, 0x10565u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  for (uint32_t id : {0x20505u, 0x2050Bu}) {
    EXPECT_FALSE(Clip(id)->m_bFinished.load()) << std::hex << id << " plays";
  }
  for (uint32_t id : {0x20505u, 0x20504u, 0x20508u, 0x20509u, 0x2050Au, 0x10561u}) {
    EXPECT_TRUE(Sprite(id)->m_bPriorityOn) << std::hex << id;
  }
  for (uint32_t id : {0x20503u, 0x20501u, 0x20502u, 0x2050Bu, 0x10562u}) {
    EXPECT_FALSE(Sprite(id)->m_bPriorityOn) << std::hex << id;
  }
  // The sequence's shadow and second clip drawn see-through.
  for (uint32_t id : {0x10564u, 0x2050Du}) {
    EXPECT_EQ(Sprite(id)->m_nOpacity, 70) << std::hex << id;
    EXPECT_TRUE(Sprite(id)->m_bDrawFlag10) << std::hex << id;
    EXPECT_TRUE(Sprite(id)->m_bDrawFlag80) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x20505)->GetFps(), 8);
  EXPECT_EQ(Clip(0x20508)->m_nRepeat, 1u) << "the arrival's first clip, once";
  // The priority planes that hide the two clips behind the scenery.
  EXPECT_EQ(Sprite(0x20504)->m_nPriorityPlanes, 0x06000000u);
  EXPECT_EQ(Sprite(0x10561)->m_nPriorityPlanes, 0x02000000u);
  // The others keep the planes they are made with.
  const uint32_t planes = Sprite(0x20503)->m_nPriorityPlanes;
  for (uint32_t id : {0x20505u, 0x20508u, 0x20509u, 0x2050Au}) {
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  // The walk map's three bands.
  for (const auto& [band, top, bottom] :
       {std::tuple{1, 0, 239}, std::tuple{2, 156, 217}, std::tuple{3, 153, 185}}) {
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).top, top) << band;
    EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).bottom, bottom) << band;
  }
  Frames(2);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0061"}) << "the hum, from Enter on";
  // Leave stops it with the other effects.
  Scene().GetRoomManager()->ChangeRoom(kMap, 1);
  for (uint32_t id : {0x20505u, 0xE0401u, 0x1004A4u, 0xD0061u}) {
    EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
  }
}

// The hero's place, whether he shows, input and music by the room he comes
// from.
TEST_F(Room10005Test, StartPlacesTheHeroByTheRoomHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point at;
    int facing;
    bool visible;
    bool music;
    // Input, off before the room is entered.
    bool input;
  };
  const Case cases[] = {
      {"from the travel map", {{kCameFrom10001, 1}}, {298, 199}, 90, true, true, false},
      {"from 0x10003", {{kCameFrom10003, 1}}, {102, 190}, 315, true, true, true},
      {"from 0x10003 into the sequence",
       {{kCameFrom10003, 1}, {kRoom10005SequenceDue, 1}},
       {124, 191},
       315,
       false,
       false,
       true},
      {"from 0x10003, an odd sequence flag",
       {{kCameFrom10003, 1}, {kRoom10005SequenceDue, 2}},
       {102, 190},
       315,
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    Scene().DefineTrack(0xC0002, 0x2000002);
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    Scene().EnableInput(0, 1);
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
    EXPECT_EQ(Scene().GetHero()->m_bVisible.load(), c.visible ? 1 : 0);
    EXPECT_EQ(Scene().IsInputEnabled(), c.input);
    Frames(20);
    // The even point of the walk map at or before the one he was put on.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.at));
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, c.facing);
    // A hidden hero does not turn.
    if (c.visible) {
      EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
    }
    EXPECT_EQ(Journal("track 0xc000d fade 1").size(), c.music ? 1u : 0u);
    EXPECT_EQ(Var(kCameFrom10005), 1);
    EXPECT_EQ(Var(kCameFrom10001), 0);
    EXPECT_EQ(Var(kCameFrom10003), 0);
  }
}

// A hero hidden by the room he comes from is seen again here.
TEST_F(Room10005Test, AHiddenHeroIsShownOnArrival) {
  StartGame();
  SetVar(kCameFrom10001, 1);
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room10005Test, ALoadInTheRoomKeepsTheSavedPlaceAndStartsTheMusic) {
  Enter();
  Frames(2);
  EXPECT_TRUE(Journal("track").empty()) << "a first entry plays what plays";
  LoadSavedGame(kRoom, {200, 200}, 90);
  Frames(10);
  EXPECT_EQ(Hero().pos, (Point{200, 200}));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000d fade 1"});
}

// The object's state by the two flags, and what the sequence flag shows.
TEST_F(Room10005Test, StartShowsTheObjectAndTheSceneByTheFlags) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
  };
  const Case cases[] = {
      {"nothing used",
       {},
       {kRevealClip, 0x10561, 0x20501, 0x20502},
       {kItemPicture, kTakenPicture, 0x20504}},
      {"revealed", {{kRoom10005ItemRevealed, 1}}, {kItemPicture}, {kRevealClip, kTakenPicture}},
      {"taken",
       {{kRoom10005ItemRevealed, 1}, {kRoom10005ItemTaken, 1}},
       {kTakenPicture},
       {kRevealClip, kItemPicture}},
      {"taken only", {{kRoom10005ItemTaken, 1}}, {kRevealClip}, {kItemPicture, kTakenPicture}},
      {"sequence due", {{kRoom10005SequenceDue, 1}}, {0x20504}, {0x10561, 0x20501, 0x20502}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    for (uint32_t id : c.shown) EXPECT_TRUE(Shown(id)) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  // The object stands on its first frame.
  Enter();
  Clip(kRevealClip)->SetFrame(4);
  LoadSavedGame(kRoom, {200, 200}, 90);
  EXPECT_EQ(Object(kRevealClip).frame, 1);
}

// Before the sequence the edge leads to the travel map; after it, to room
// 0x20006 without a walk. An item never leaves there: used on another item
// (the use reaches the room once the hero has turned, the pen still on the
// edge) or dropped on nothing (a cancelled drop); dropped on something the
// player cannot act on, it is a tap there, and a tap goes through.
TEST_F(Room10005Test, TheRightHandEdgeLeadsToTheMapBeforeTheSequence) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<Input> inputs;
    uint32_t room;
  };
  const Case cases[] = {
      {"tap", {}, {{Input::kTap, 310, 150}}, kMap},
      {"double tap", {}, {{Input::kDoubleTap, 310, 150}}, kMap},
      {"below the edge", {}, {{Input::kDoubleTap, 310, 206}}, kRoom},
      {"left of the edge", {}, {{Input::kDoubleTap, 299, 150}}, kRoom},
      {"a tap elsewhere during the walk",
       {},
       {{Input::kTap, 310, 150}, Wait(2), {Input::kTap, 150, 200}},
       kRoom},
      {"after the sequence", {{kRoom10005SequenceRan, 1}}, {{Input::kTap, 310, 150}}, 0x20006},
      {"after the sequence, double tap",
       {{kRoom10005SequenceRan, 1}},
       {{Input::kDoubleTap, 310, 150}},
       0x20006},
      {"after the sequence, below the edge",
       {{kRoom10005SequenceRan, 1}},
       {{Input::kTap, 310, 206}},
       kRoom},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.inputs;
    inputs.push_back(Wait(300));
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .items = {0xA0061, 0xA0005},
                     .hero = HeroPlace{{200, 200}, 90},
                     .inputs = inputs,
                     .expectVars = {{kCurtainDue, 0}}},
                    c.room);
  }
  const struct {
    const char* name;
    VarValues vars;
    uint32_t target;
  } edges[] = {{"before the sequence", {}, kMap},
               {"after the sequence", {{kRoom10005SequenceRan, 1}}, 0x20006}};
  for (const auto& edge : edges) {
    CheckItemsOverExit({.name = edge.name,
                        .room = kRoom,
                        .at = {310, 150},
                        .tapTarget = edge.target,
                        .item = 0xA0061,
                        .other = 0xA0005,
                        .vars = edge.vars,
                        .hero = HeroPlace{{200, 200}, 90},
                        .expectVars = {{kCurtainDue, 0}},
                        .walkFrames = 300});
  }
}

using Room10005ExitTest = ExitEdgesTest;

// The edge's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room10005ExitTest, TheEdgesRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {.name = "the travel map",
                         .left = 300,
                         .top = 141,
                         .right = 320,
                         .bottom = 206,
                         .walkPoint = {319, 197},
                         .target = kMap,
                         .vars = {{kCameFrom10003, 1}},
                         .heroAt = Point{200, 200}});
}

TEST_F(Room10005Test, TheMapExitWalksOnlyWhenTheHeroStandsOutsideTheEdge) {
  for (Point from : {Point{200, 200}, Point{312, 190}}) {
    SCOPED_TRACE(from.x);
    RunRoomScenario({.name = "walk", .room = kRoom, .hero = HeroPlace{from, 90}});
    const Point start = Hero().pos;
    Point last = start;
    Tap(310, 150);
    ASSERT_TRUE(RunUntil(
        [&] {
          if (CurrentRoom() == kRoom) last = Hero().pos;
          return CurrentRoom() == kMap;
        },
        300));
    if (from.x == 200) {
      EXPECT_EQ(last, OnWalkGrid({319, 197}));
    } else {
      EXPECT_EQ(last, start) << "already inside: no walk";
    }
  }
}

// After the sequence a tap on the edge stops the hero, shows the curtain
// over the view with input off, and leaves for room 0x20006 3 s later.
TEST_F(Room10005Test, AfterTheSequenceTheEdgeDrawsTheCurtainAndLeaves) {
  RunRoomScenario({.name = "curtain", .room = kRoom, .vars = {{kRoom10005SequenceRan, 1}}});
  Scene().SetCameraPos(0, 0);
  const Point stood = Hero().pos;
  Tap(310, 150);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Point last = Hero().pos;
  EXPECT_EQ(last, stood) << "stopped where he stands";
  EXPECT_TRUE(Shown(kCurtain));
  EXPECT_EQ(Object(kCurtain).pos, (Point{0, 0}));
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_EQ(Var(kCurtainDue), 0);
  // Most of the three seconds (75 frames) pass in the room.
  Frames(60);
  EXPECT_EQ(CurrentRoom(), kRoom);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() == kRoom) last = Hero().pos;
        return CurrentRoom() == 0x20006u;
      },
      200));
  EXPECT_EQ(last, stood);
  EXPECT_EQ(Var(kRoom10005SequenceRan), 1) << "room 0x20006 takes it";
}

// The event that leaves the room goes no further than the room.
TEST_F(Room10005Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"to the map", {{kCameFrom10003, 1}}, {Input::kDoubleTap, 310, 150}, kMap},
      {"behind the curtain",
       {{kCameFrom10003, 1}, {kRoom10005SequenceRan, 1}},
       {Input::kDoubleTap, 310, 150},
       0x20006},
      {"after line 5002", {{kCameFrom10003, 1}}, HookedLine(5002, 0), 0x10003},
  };
  CheckEventsThatLeave(kRoom, events);
}

TEST_F(Room10005Test, TheExitCursorShowsOverTheEdgeWhicheverWayItLeads) {
  for (int32_t ran : {0, 1}) {
    Enter({{kRoom10005SequenceRan, ran}});
    Move(310, 150);
    EXPECT_EQ(CursorShape(), 5) << ran;
    Move(200, 150);
    EXPECT_NE(CursorShape(), 5) << ran;
    Frame(EVT_ITEM_HOVER, 0xA0061, 0, 310, 150);
    EXPECT_NE(CursorShape(), 5) << "not for an item";
  }
}

// Arriving from room 0x10003 with the sequence due: the two clips, the
// cutscene, the music faded in, the closing clip with its shadow, then the
// hero and input back and the edge leading to room 0x20006.
TEST_F(Room10005Test, TheSequencePlaysItsCutsceneAndHandsTheRoomBack) {
  for (bool withShadows : {true, false}) {
    SCOPED_TRACE(withShadows);
    shadows = withShadows;
    Enter({{kCameFrom10003, 1}, {kRoom10005SequenceDue, 1}});
    EXPECT_FALSE(Hero().visible);
    EXPECT_EQ(Journal("track 0xc000d fade 1").size(), 0u) << "the music waits for the sequence";
    Frame();
    EXPECT_FALSE(Scene().IsInputEnabled());
    EXPECT_FALSE(Scene().IsCursorShown());
    // The event the sequence ran in goes on to the game-wide item script,
    // whose news reset answers any event.
    SetVar(0xD0000014, 1);
    bool shadowSeen = false;
    // The closing clip's frame as its shadow first shows.
    int frameAtShadow = 0;
    std::set<int> lastClipFrames;
    const std::vector<uint32_t> shown = ShownInTurn(
        {0x20504, 0x2050D, 0x20507},
        [&] {
          if (!shadowSeen && Shown(0x10564)) frameAtShadow = Object(0x20507).frame;
          shadowSeen = shadowSeen || Shown(0x10564);
          if (Shown(0x20507)) lastClipFrames.insert(Object(0x20507).frame);
          if (!Journal("cutscene").empty() && Journal("track 0xc000d fade 1").empty()) {
            EXPECT_FALSE(Shown(0x10561)) << "the scene returns after the cutscene";
          }
          return Var(kRoom10005SequenceRan) == 1;
        },
        1500);
    EXPECT_EQ(shown, (std::vector<uint32_t>{0x20504, 0x2050D, 0x20507}));
    EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400003"});
    // The room's track fades in, without a loop section.
    EXPECT_EQ(Journal("track 0xc000d"), Lines{"track 0xc000d fade 1"});
    EXPECT_EQ(shadowSeen, withShadows);
    if (withShadows) {
      EXPECT_EQ(frameAtShadow, 9) << "from the closing clip's ninth frame";
    }
    // The first clip once at 7 frames a second, the second once, the
    // closing one once at 7.
    EXPECT_EQ(Clip(0x20504)->GetFps(), 7);
    EXPECT_EQ(Clip(0x20504)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(0x2050D)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(0x20507)->GetFps(), 7);
    EXPECT_EQ(Clip(0x20507)->m_nRepeat, 1u);
    // The closing clip played through to its last frame.
    EXPECT_GT(lastClipFrames.size(), 2u);
    EXPECT_TRUE(lastClipFrames.count(Clip(0x20507)->LastFrame()));
    EXPECT_EQ(Var(kRoom10005SequenceDue), 0);
    EXPECT_FALSE(ScreenFrozen()) << "shown again after the cutscene";
    EXPECT_EQ(Var(0xD0000014), 0);
    EXPECT_TRUE(Hero().visible);
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Scene().IsCursorShown());
    for (uint32_t id : {0x10561u, 0x20501u, 0x20502u}) EXPECT_TRUE(Shown(id)) << std::hex << id;
    for (uint32_t id : {0x20504u, 0x2050Du, 0x20507u, 0x10564u}) {
      EXPECT_FALSE(Shown(id)) << std::hex << id;
    }
    // It runs once, and the room goes on taking events: the edge now
    // leads to room 0x20006.
    Frames(30);
    EXPECT_EQ(Journal("cutscene").size(), 1u);
    DoubleTap(310, 150);
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x20006u; }, 200));
  }
}

// The game screen turns input on and resumes every sound as a cutscene
// ends; the room turns input off again for the rest of its sequence, and
// the track that played as the hero came stays paused while the room's own
// fades in over it.
TEST_F(Room10005Test, InputAndTheEarlierTrackStayOffAfterTheSequencesCutscene) {
  // The earlier track's sound is its music entry.
  constexpr uint32_t kEarlierMusic = 0x2000002;
  cutsceneFrames = 0;
  StartGame(kMap);
  CSoundSystem& sound = *Scene().GetSoundSystem();
  Scene().DefineTrack(0xC0002, kEarlierMusic);
  Scene().LoadTrack(0xC0002);
  Scene().PlayTrack(0xC0002, 0);
  Frames(2);
  ASSERT_TRUE(sound.IsPlaying(kEarlierMusic));
  SetVar(kCameFrom10003, 1);
  SetVar(kRoom10005SequenceDue, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_TRUE(sound.IsPaused(kEarlierMusic)) << "paused on arrival";
  bool earlierHeard = false;
  everyFrame = [&] {
    earlierHeard =
        earlierHeard || (sound.IsPlaying(kEarlierMusic) && !sound.IsPaused(kEarlierMusic));
  };
  ASSERT_TRUE(RunUntil([this] { return InCutscene(); }, 400));
  EndCutscene();
  Scene().EnableInput(1, 1);
  Frames(5);
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([this] { return Var(kRoom10005SequenceRan) == 1; }, 400));
  everyFrame = nullptr;
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_FALSE(earlierHeard);
  EXPECT_EQ(Journal("track 0xc000d"), Lines{"track 0xc000d fade 1"});
}

TEST_F(Room10005Test, TheSequenceWaitsForTheFourteenthFrameBeforeItsSecondClip) {
  Enter({{kCameFrom10003, 1}, {kRoom10005SequenceDue, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x2050D); }, 200));
  EXPECT_EQ(Object(0x20504).frame, 14);
  // The closing clip waits four seconds (100 frames) on the fixed-step
  // clock.
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20507); }, 400));
  Frames(90);
  EXPECT_EQ(Object(0x20507).frame, 1);
  EXPECT_FALSE(Scene().IsInputEnabled());
}

// Using the object reveals the item once; taken, the place shows empty.
TEST_F(Room10005Test, TheObjectRevealsTheItemToTake) {
  // Only a use of the object itself reveals it.
  for (const auto& [type, object] :
       {std::pair{EVT_USE, 0x20501u}, std::pair{EVT_LOOK, kRevealClip}}) {
    Enter();
    Verb(type, object);
    Frames(80);
    EXPECT_EQ(Var(kRoom10005ItemRevealed), 0) << std::hex << object;
    EXPECT_TRUE(Journal("sound 0xd0063").empty()) << std::hex << object;
  }
  Enter();
  HeroGestures gestures;
  everyFrame = [&] { gestures.Look(*Scene().GetHero()); };
  Verb(EVT_USE, kRevealClip);
  ASSERT_TRUE(RunUntil([this] { return Shown(kItemPicture); }, 300));
  everyFrame = nullptr;
  EXPECT_EQ(gestures.facings, (std::vector<std::pair<int, int>>{{ACTOR_DO_GESTURE_4, 135}}));
  // The object plays once forward to show the item.
  EXPECT_EQ(Clip(kRevealClip)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(kRevealClip)->m_nDirection, 0);
  EXPECT_FALSE(Shown(kRevealClip));
  EXPECT_FALSE(Scene().IsInteractive(kRevealClip));
  EXPECT_EQ(Var(kRoom10005ItemRevealed), 1);
  EXPECT_EQ(Journal("sound 0xd0063").size(), 1u);
  // Only the use verb takes it.
  Verb(EVT_LOOK, kItemPicture);
  Frames(60);
  EXPECT_EQ(Var(kRoom10005ItemTaken), 0);
  Verb(EVT_USE, kItemPicture);
  ASSERT_TRUE(RunUntil([this] { return Var(kRoom10005ItemTaken) == 1; }, 300));
  Frame();
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0061});
  EXPECT_TRUE(Shown(kTakenPicture));
  EXPECT_FALSE(Shown(kItemPicture));
}

TEST_F(Room10005Test, WithTheItemTakenTheObjectOnlyPlays) {
  Enter({{kRoom10005ItemTaken, 1}});
  Verb(EVT_USE, kRevealClip);
  ASSERT_TRUE(RunUntil([this] { return Var(kRoom10005ItemRevealed) == 1; }, 300));
  Frames(120);
  EXPECT_TRUE(Shown(kRevealClip));
  EXPECT_FALSE(Shown(kItemPicture));
  EXPECT_FALSE(Scene().IsInteractive(kRevealClip));
  EXPECT_EQ(Journal("sound 0xd0063").size(), 1u);
  // Used again it does nothing more.
  Verb(EVT_USE, kRevealClip);
  Frames(60);
  EXPECT_EQ(Journal("sound 0xd0063").size(), 1u);
}

// The first arrival from the travel map plays three clips in turn, the
// second twice; later arrivals and arrivals from elsewhere play none.
TEST_F(Room10005Test, TheFirstArrivalFromTheMapPlaysItsAnimation) {
  Enter({{kCameFrom10001, 1}});
  EXPECT_TRUE(Shown(0x20508));
  EXPECT_FALSE(Clip(0x20508)->m_bFinished.load()) << "it plays";
  const std::vector<uint32_t> shown = ShownInTurn(
      {0x20508, 0x20509, 0x2050A}, [this] { return Var(kArrivalRan) == 1; }, 600);
  EXPECT_EQ(shown, (std::vector<uint32_t>{0x20508, 0x20509, 0x2050A}));
  for (uint32_t id : {0x20508u, 0x20509u, 0x2050Au}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  for (const VarValues& vars :
       {VarValues{{kCameFrom10001, 1}, {kArrivalRan, 1}}, VarValues{{kCameFrom10003, 1}}}) {
    Enter(vars);
    Frames(60);
    for (uint32_t id : {0x20508u, 0x20509u, 0x2050Au}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_EQ(Var(kArrivalRan), 0);
}

TEST_F(Room10005Test, TheSecondArrivalClipPlaysTwoPassesAtTwoFramesASecond) {
  Enter({{kCameFrom10001, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20509); }, 300));
  // Ten frames twice at 2 a second: ten seconds.
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        return !Shown(0x20509);
      },
      1500));
  // Its last frame held until the next pass's first is due, and the
  // hand-over to the third clip.
  EXPECT_NEAR(frames, 262, 3);
  EXPECT_EQ(Clip(0x20509)->m_nRepeat, 2u);
  EXPECT_EQ(Clip(0x20509)->GetFps(), 2);
  EXPECT_EQ(Clip(0x2050A)->m_nRepeat, 1u) << "the third clip once";
}

// After line 5002 the hero gestures, the clip plays backward with its
// sound, the departure clip takes the hero off and the room changes.
TEST_F(Room10005Test, Line5002SendsTheHeroToRoom10003) {
  Enter();
  Scene().ShowInventory(1);
  // Said by the hero, whom the conversation holds.
  bool heroHidden = false;
  bool departureSeen = false;
  bool sceneSeen = false;
  uint32_t departureRepeat = 0;
  HeroGestures gestures;
  everyFrame = [&] {
    if (CurrentRoom() == kRoom) {
      gestures.Look(*Scene().GetHero());
      heroHidden = heroHidden || !Hero().visible;
      departureSeen = departureSeen || Shown(0x20506);
      if (Shown(0x20506)) {
        departureRepeat = Clip(0x20506)->m_nRepeat;
        sceneSeen = sceneSeen || Shown(0x20502) || Shown(0x20501);
      }
    }
  };
  SayHooked(5002, 0);
  EXPECT_FALSE(Scene().IsInputEnabled());
  // The hero turns to the clip, which plays once backward at 3 frames a
  // second.
  EXPECT_EQ(gestures.facings, (std::vector<std::pair<int, int>>{{ACTOR_DO_GESTURE_4, 135}}));
  EXPECT_EQ(Clip(0x20502)->GetFps(), 3);
  EXPECT_EQ(Clip(0x20502)->m_nDirection, 1);
  EXPECT_EQ(Clip(0x20502)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x10003u; }, 600));
  everyFrame = nullptr;
  EXPECT_TRUE(heroHidden);
  EXPECT_TRUE(departureSeen);
  EXPECT_FALSE(sceneSeen) << "the departure takes the clips' place";
  EXPECT_EQ(departureRepeat, 1u) << "the departure clip once, then the room changes";
  EXPECT_FALSE(InventoryShown()) << "everything stopped before the change";
  EXPECT_EQ(Var(0x30003), 1);
  EXPECT_EQ(Journal("sound 0xd0064").size(), 1u);
  // Other texts do nothing.
  Enter();
  SayHooked(5003, 0);
  SayHooked(5001, 0);
  Hook(true, 5002, 0);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_EQ(CurrentRoom(), kRoom);
}

}  // namespace room10005test
}  // namespace kit
