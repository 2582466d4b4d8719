// Room 0x20001 on the room kit: its start from each neighbour and after a
// load, the state it rebuilds, the exits and their cursors, the door, the
// news and the reactions to what dialogue raised, and the item scenes.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20001Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"

namespace kit::room20001 {
namespace {

constexpr uint32_t kRoom = 0x20001;
using ::room20001::kCarer;
using ::room20001::kCarerListens;
using ::room20001::kDoor;
using ::room20001::kSideDoor;
using ::room20001::kSideDoorOpen;
using ::room20001::kSpeaker;
using ::room20001::kWatcher;

using Lines = std::vector<std::string>;

class Room20001Test : public ItemsOverExitTest {
 protected:
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20001"};
  }
  // Enters the room with the variables set and the hero placed at `pos`.
  void EnterAt(Point pos, const VarValues& vars = {}) { EnterRoomWith(kRoom, vars, pos); }
  // The idle chains wait for frames and clips on the event thread, which
  // takes no input meanwhile: held by a conversation they stand still.
  void HoldTheChains() {
    Sprite(kSpeaker)->Lock();
    Sprite(kCarer)->Lock();
  }
};

// Every clip and picture Enter hides, as the room's first start leaves them
// with no story behind it (the tool picture 0x10587, which Start shows
// then, aside).
TEST_F(Room20001Test, EnterHidesTheClipsTheRoomDoesNotStartWith) {
  constexpr uint32_t kHidden[] = {
      0x20603, 0x20604, 0x20605, 0x20606, 0x2060F, 0x20610, 0x20611, 0x20612, 0x20614,
      0x2061C, 0x20622, 0x20623, 0x20624, 0x20625, 0x20626, 0x20627, 0x20628, 0x20629,
      0x2062B, 0x2062C, 0x2062D, 0x20630, 0x20631, 0x20632, 0x20633, 0x20634, 0x20635,
      0x20644, 0x2064E, 0x20652, 0x2064F, 0x20650, 0x20651, 0x2063B, 0x2063C, 0x2063D,
      0x20640, 0x20653, 0x20654, 0x20655, 0x20607, 0x2060E, 0x2061B, 0x2061D, 0x2061E,
      0x2061F, 0x20636, 0x20637, 0x20638, 0x20639, 0x2063A, 0x20641, 0x20642, 0x20643,
      0x20646, 0x20649, 0x2064C, 0x2064D, 0x20656, 0x20657, 0x20658, 0x20608, 0x20647,
      0x2064B, 0x20648, 0x10581, 0x10582, 0x10584, 0x10588, 0x10589, 0x1058A};
  Scenario row = {.name = "first start", .room = kRoom};
  for (uint32_t id : kHidden) row.expectObjects.push_back({.id = id, .visible = false});
  RunRoomScenario(row);
}

// A hero hidden by the room he comes from (a pose of its scene) is seen
// again here.
TEST_F(Room20001Test, AHiddenHeroIsShownOnArrival) {
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom));
}

TEST_F(Room20001Test, StartPlacesTheHeroByTheRoomItCameFrom) {
  const struct {
    const char* name;
    uint32_t flag;
    Point pos;
    int facing;
    bool music;
  } cases[] = {
      {"travel map", 0x10002, {333, 172}, 0, true},
      {"room 0x20002", 0x70004, {376, 197}, 0, true},
      {"room 0x20003", 0x80001, {580, 210}, 0, true},
      {"room 0x20004", 0x90002, {614, 209}, 90, false},
      {"room 0x20006", 0xB0007, {160, 198}, 270, false},
  };
  for (const auto& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{c.flag, 1}},
                     .inputs = {Wait(30)},
                     .expectVars = {{c.flag, 0}, {kCameFrom20001, 1}}});
    // The hero stands on even walk-map points.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.pos)) << c.name;
    // Turned to the arrival's facing, and no further.
    EXPECT_EQ(Hero().facing, c.facing) << c.name;
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, c.facing) << c.name;
    EXPECT_TRUE(Hero().visible) << c.name;
    EXPECT_EQ(Journal("track"), c.music ? Lines{"track 0xc0002 fade 1 loop 1364-161309"} : Lines{})
        << c.name;
    EXPECT_EQ(Scene().GetCamera().x, std::clamp(OnWalkGrid(c.pos).x - 160, 0, 320)) << c.name;
  }
  // Two flags at once: the later one in the room's order places the hero.
  RunRoomScenario({.name = "two flags", .room = kRoom, .vars = {{0x10002, 1}, {0xB0007, 1}}});
  EXPECT_EQ(Hero().pos, Point(160, 198));
  EXPECT_EQ(Var(0x10002), 0);
}

TEST_F(Room20001Test, TheReturnFromRoom20003ShutsTheSideDoorBehindTheHero) {
  // The door's frames as they change: it shuts in one pass, from its open
  // frame down to its first, and stays shut.
  std::vector<int> doorFrames;
  everyFrame = [&] {
    const int frame = Object(kSideDoor).frame;
    if (doorFrames.empty() || doorFrames.back() != frame) doorFrames.push_back(frame);
  };
  RunRoomScenario({.name = "from 0x20003",
                   .room = kRoom,
                   .vars = {{0x80001, 1}, {kSideDoorOpen, 1}, {StoryFlag08, 1}},
                   .inputs = {Wait(40)},
                   .expectVars = {{kSideDoorOpen, 0}, {StoryFlag08, 0}}});
  everyFrame = nullptr;
  EXPECT_EQ(Journal("sound 0xd0085"), Lines{"sound 0xd0085"});
  EXPECT_EQ(doorFrames, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  Tap(580, 160);
  Frames(60);
  EXPECT_EQ(CurrentRoom(), kRoom) << "the exit to 0x20003 is closed again";
}

TEST_F(Room20001Test, AfterALoadTheMusicStartsAndTheHeroStandsWhereItWasSaved) {
  EnterRoom(kRoom);
  Frames(2);
  journal.clear();
  EXPECT_TRUE(Journal("track").empty()) << "entered from nowhere";
  LoadSavedGame(kRoom, {450, 200}, 180);
  Frame();
  EXPECT_EQ(Hero().pos, Point(450, 200));
  EXPECT_EQ(Var(kCameFrom20001), 1);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
}

// A game loaded here sets no came-from flag: the room places nobody, and
// the view, which the room starts on the hero, ends where it was saved.
// (The view is read before any frame, which scrolls it after the hero.)
TEST_F(Room20001Test, AfterALoadTheViewIsWhereItWasSaved) {
  EnterAt({400, 200});
  m_state.SetCameraPos(100, 0);
  LoadSavedGame(kRoom, {500, 200}, 180);
  EXPECT_EQ(Hero().pos, Point(500, 200));
  EXPECT_EQ(Scene().GetCamera().x, 100);
}

// The speaker's other idle clip plays slowly and for ever, whether Start
// or a line's flag during the visit brings it up.
TEST_F(Room20001Test, TheSpeakersOtherIdleClipPlaysSlowlyWithoutEnd) {
  for (bool duringVisit : {false, true}) {
    SCOPED_TRACE(duringVisit ? "during the visit" : "on arrival");
    EnterAt({400, 200}, {{kRoom20001SpeakerRests, duringVisit ? 0 : 1}});
    if (duringVisit) SetVar(kRoom20001SpeakerRests, 1);
    Frames(400);
    const CAnimSprite* clip = Clip(0x20614);
    EXPECT_TRUE(Object(0x20614).visible);
    EXPECT_EQ(clip->GetFps(), 2);
    EXPECT_EQ(clip->m_nRepeat, 0u);
    EXPECT_EQ(clip->GetPlayState(), PLAY_PLAYING);
  }
}

TEST_F(Room20001Test, StartRebuildsTheRoomFromTheVariables) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
    // The lent picture can be used while the carer is away and has not
    // come back, even once taken (it shows again when it is returned).
    bool lentPictureUsable = false;
  };
  const Case cases[] = {
      {"a new game",
       {},
       {{0x10587, true},
        {0x10588, false},
        {0x1058A, false},
        {0x10583, true},
        {0x20608, false},
        {0x10584, false},
        {kCarer, true},
        {0x2062A, true},
        {0x20614, false},
        {0x2063E, true},
        {0x2060D, true},
        {0x20645, true},
        {0x20718, false},
        {0x2093A, false}}},
      {"the speaker's other idle",
       {{kRoom20001SpeakerRests, 1}},
       {{0x10587, false}, {0x10588, true}, {0x20614, true}, {0x2062A, false}}},
      // Any nonzero value counts as set.
      {"a raw value", {{kRoom20001SpeakerRests, 2}}, {{0x10587, false}, {0x10588, true}}},
      {"story flag 18",
       {{kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}},
       {{0x1058A, true}, {0x10587, false}, {0x10588, false}, {0x20614, false}, {0x2062A, true}}},
      {"shelf item taken", {{0x60003, 1}}, {{0x10583, false}}},
      {"flicker", {{0x60010, 1}}, {{0x20608, true}}},
      {"carer away", {{kCarerAway, 1}}, {{kCarer, false}, {0x10584, true}}, true},
      {"carer away, item lent", {{kCarerAway, 1}, {0x60004, 1}}, {{0x10584, false}}, true},
      {"carer back", {{kCarerAway, 1}, {StoryFlag03, 1}}, {{kCarer, true}, {0x10584, false}}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(1)}});
    for (const auto& [id, visible] : c.visible) {
      EXPECT_EQ(Object(id).visible, visible) << c.name << std::hex << " 0x" << id;
    }
    EXPECT_EQ(Scene().IsInteractive(0x10584), c.lentPictureUsable) << c.name;
  }
  RunRoomScenario({.name = "lent item back",
                   .room = kRoom,
                   .vars = {{StoryFlag03, 1}, {kCarerAway, 1}},
                   .expectVars = {{kCarerAway, 0}}});
  RunRoomScenario({.name = "lent item kept",
                   .room = kRoom,
                   .vars = {{StoryFlag03, 1}, {kCarerAway, 1}, {0x60004, 1}},
                   .expectVars = {{kCarerAway, 1}}});
}

TEST_F(Room20001Test, StartSwitchesLinesByTheStory) {
  std::vector<Scenario> scenarios;
  // Each news flag switches on its own line; written out here, not taken
  // from the room's list: a slip in either shows.
  const std::pair<uint32_t, const char*> news[] = {
      {0xD000000A, "text+ 6257"}, {0xD000000B, "text+ 6271"}, {0xD000000C, "text+ 6277"},
      {0xD000000D, "text+ 6281"}, {0xD000000E, "text+ 6287"}, {0xD000000F, "text+ 6293"},
      {0xD0000010, "text+ 6297"}, {0xD0000011, "text+ 6301"}, {0xD0000012, "text+ 6305"},
      {0xD0000013, "text+ 6309"}};
  for (const auto& [flag, line] : news) {
    scenarios.push_back(
        {.name = line, .room = kRoom, .vars = {{flag, 1}}, .expectJournal = {line}});
  }
  const Scenario story[] = {
      {.name = "room 0x20007's hook",
       .room = kRoom,
       .vars = {{0xC0004, 1}},
       .expectJournal = {"text- 6567"}},
      {.name = "carer away",
       .room = kRoom,
       .vars = {{kCarerAway, 1}},
       .expectJournal = {"text- 6105"}},
      {.name = "room 0x100002 done",
       .room = kRoom,
       .vars = {{0x15000C, 1}},
       .expectJournal = {"text- 6047", "text- 6054", "text- 6057"}},
      {.name = "the door works",
       .room = kRoom,
       .vars = {{VarStoryD06, 1}},
       .expectJournal = {"text- 6039", "text- 6040"}},
  };
  scenarios.insert(scenarios.end(), std::begin(story), std::end(story));
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    savedGames = false;
    StartGame();
    for (const auto& [id, value] : scenario.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    EXPECT_EQ(Journal("text"), scenario.expectJournal);
  }
}

TEST_F(Room20001Test, TheDoorsShowTheirStateAndTheUseWord) {
  RunRoomScenario({.name = "both shut", .room = kRoom});
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(Object(kSideDoor).frame, 1);
  EXPECT_EQ(UseWord(kDoor), u"Open");
  RunRoomScenario(
      {.name = "both open", .room = kRoom, .vars = {{kDoor20001Open, 1}, {kSideDoorOpen, 1}}});
  EXPECT_EQ(Object(kDoor).frame, 6);
  EXPECT_EQ(Object(kSideDoor).frame, 6);
  EXPECT_EQ(UseWord(kDoor), u"Close");
}

TEST_F(Room20001Test, TheExitsLeadToTheNeighbours) {
  const struct {
    const char* name;
    VarValues vars;
    Point tap;
    uint32_t target;
  } cases[] = {
      {"travel map", {{0x10002, 1}}, {340, 120}, 0x10001},
      {"room 0x20002", {{0x70004, 1}, {kDoor20001Open, 1}}, {377, 150}, 0x20002},
      {"room 0x20003", {{0x90002, 1}, {kSideDoorOpen, 1}}, {580, 160}, 0x20003},
      {"room 0x20004", {{0x10002, 1}}, {620, 150}, 0x20004},
      {"room 0x20006", {{0xB0007, 1}}, {140, 120}, 0x20006},
  };
  for (const auto& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .inputs = {{Input::kTap, c.tap.x, c.tap.y}, Wait(300)}},
                    c.target);
    // An item dropped there on nothing the player can act on is a tap.
    CheckItemsOverExit({.name = c.name,
                        .room = kRoom,
                        .at = c.tap,
                        .tapTarget = c.target,
                        .item = 0xA0081,
                        .other = kItemOfAnotherRoom,
                        .vars = c.vars});
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .inputs = {{Input::kDoubleTap, c.tap.x, c.tap.y}, Wait(1)}},
                    c.target);
  }
}

TEST_F(Room20001Test, ExitsThatAreClosedOrInterruptedKeepTheHeroHere) {
  const Scenario scenarios[] = {
      {.name = "door 0x20609 shut",
       .room = kRoom,
       .vars = {{0x70004, 1}},
       .inputs = {{Input::kDoubleTap, 377, 150}, Wait(2)}},
      {.name = "door 0x2060A shut",
       .room = kRoom,
       .vars = {{0x90002, 1}},
       .inputs = {{Input::kDoubleTap, 580, 160}, Wait(2)}},
      {.name = "a tap elsewhere during the walk",
       .room = kRoom,
       .vars = {{0xB0007, 1}},
       .inputs = {{Input::kTap, 340, 120}, Wait(2), {Input::kTap, 200, 210}, Wait(200)}},
      {.name = "an item dragged over the exit",
       .room = kRoom,
       .vars = {{0xB0007, 1}},
       .items = {0xA0081},
       .inputs = {ItemAt(EVT_ITEM_HOVER, 0xA0081, {140, 120}),
                  ItemAt(EVT_ITEM_PICK, 0xA0081, {140, 120}), Wait(300)}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario, kRoom);
}

TEST_F(Room20001Test, AHeroInsideTheEdgeExitsLeavesWithoutAWalk) {
  // Arriving from room 0x20004 the hero stands inside the right edge.
  RunRoomScenario({.name = "right edge",
                   .room = kRoom,
                   .vars = {{0x90002, 1}},
                   .inputs = {Wait(5), {Input::kTap, 620, 100}, Wait(1)}},
                  0x20004);
  EnterAt({340, 150});
  Tap(340, 100);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10001u);
  // Without the test, the passage walks the hero first.
  EnterAt({140, 140});
  Tap(140, 120);
  Frame();
  EXPECT_EQ(CurrentRoom(), kRoom);
}

TEST_F(Room20001Test, TheExitCursorsShowOverTheOpenExits) {
  const struct {
    const char* name;
    VarValues vars;
    Point at;
    int shape;
  } cases[] = {
      {"map", {}, {340, 120}, 3},
      {"door open", {{kDoor20001Open, 1}}, {377, 150}, 3},
      {"side door open", {{kSideDoorOpen, 1}}, {580, 160}, 3},
      {"right edge", {}, {620, 150}, 5},
      {"passage", {}, {140, 120}, 9},
  };
  for (const auto& c : cases) {
    EnterAt({200, 200}, c.vars);
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape(), c.shape) << c.name;
    Frame(EVT_ITEM_HOVER, 0, 0, c.at.x, c.at.y);
    EXPECT_NE(CursorShape(), c.shape) << c.name << ": an item dragged over it";
  }
  EnterAt({200, 200});
  Move(377, 150);
  EXPECT_NE(CursorShape(), 3) << "door shut";
  Move(580, 160);
  EXPECT_NE(CursorShape(), 3) << "side door shut";
}

TEST_F(Room20001Test, TheDoorToggles) {
  EnterAt({300, 200});
  Verb(EVT_USE, kDoor);
  Frames(30);
  EXPECT_EQ(Var(kDoor20001Open), 0) << "the door does not work yet";
  // Once it works, only its use operates it: not a look or talk at it, nor
  // the use of another object.
  const std::pair<int32_t, uint32_t> others[] = {
      {EVT_LOOK, kDoor}, {EVT_TALK, kDoor}, {EVT_USE, kSideDoor}};
  for (auto [type, object] : others) {
    SCOPED_TRACE(testing::Message() << type << std::hex << " 0x" << object);
    EnterAt({300, 200}, {{VarStoryD06, 1}});
    HoldTheChains();
    Verb(type, object);
    Frames(60);
    EXPECT_EQ(Var(kDoor20001Open), 0);
    EXPECT_EQ(Object(kDoor).frame, 1);
  }
  EnterAt({300, 200}, {{VarStoryD06, 1}});
  HoldTheChains();
  Verb(EVT_USE, kDoor);
  ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == 6; }, 200));
  EXPECT_EQ(Var(kDoor20001Open), 1);
  EXPECT_EQ(UseWord(kDoor), u"Close");
  EXPECT_EQ(Hero().facing, 180) << "the hero turned to the door";
  Verb(EVT_USE, kDoor);
  ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == 1; }, 200));
  EXPECT_EQ(Var(kDoor20001Open), 0);
  EXPECT_EQ(UseWord(kDoor), u"Open");
}

TEST_F(Room20001Test, NewsIsHeardOnTheFirstEvent) {
  const Scenario scenarios[] = {
      {.name = "first half",
       .room = kRoom,
       .vars = {{0xD000000C, 1}, {0xD000000A, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD000000A, 0}, {0xD000000C, 0}, {0xD000000E, 0}}},
      // The flags on either side of the halves' edge, and the last.
      {.name = "the first half's last",
       .room = kRoom,
       .vars = {{0xD000000E, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD000000E, 0}}},
      {.name = "the second half's first",
       .room = kRoom,
       .vars = {{0xD000000F, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD000000F, 0}}},
      {.name = "the second half's last",
       .room = kRoom,
       .vars = {{0xD0000013, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xD0000013, 0}}},
  };
  for (const Scenario& scenario : scenarios) {
    RunRoomScenario(scenario);
    EXPECT_EQ(Journal("text+ 6790"), Lines{"text+ 6790"});
    EXPECT_EQ(Journal("text- 6255"), Lines{"text- 6255"});
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line 6790"), Lines{"line 6790:0"});
  }
  // One flag in each half, next to their edge: both halves are cleared in
  // one event and the line is asked for twice; the second request replaces
  // the first, so it is said once.
  RunRoomScenario({.name = "both halves",
                   .room = kRoom,
                   .vars = {{0xD000000E, 1}, {0xD000000F, 1}},
                   .inputs = {Wait(1)},
                   .expectVars = {{0xD000000E, 0}, {0xD000000F, 0}}});
  EXPECT_EQ(Journal("text+ 6790"), (Lines{"text+ 6790", "text+ 6790"}));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line 6790"), Lines{"line 6790:0"});
}

TEST_F(Room20001Test, DialogueFlagsAreActedOnOnce) {
  const Scenario scenarios[] = {
      {.name = "all six",
       .room = kRoom,
       .vars = {{0x60012, 1}, {0x60013, 1}, {0x60014, 1}, {0x60015, 1}, {0x60016, 1}, {0x60017, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x60012, 0}, {0x60017, 0}},
       .expectJournal = {"text- 6141", "text- 6140"}},
      {.name = "five of six",
       .room = kRoom,
       .vars = {{0x60012, 1}, {0x60013, 1}, {0x60014, 1}, {0x60015, 1}, {0x60016, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x60012, 1}}},
      {.name = "all four",
       .room = kRoom,
       .vars = {{0x6000C, 1}, {0x6000D, 1}, {0x6000E, 1}, {0x6000F, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x6000C, 0}, {0x6000D, 1}, {0x6000F, 1}},
       .expectJournal = {"text- 6477"}},
      {.name = "three of four",
       .room = kRoom,
       .vars = {{0x6000D, 1}, {0x6000E, 1}, {0x6000F, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x6000D, 1}}},
      {.name = "the carer listens",
       .room = kRoom,
       .vars = {{kCarerListens, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCarerListens, 0}},
       .expectJournal = {"text+ 6745"}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario);
  EXPECT_EQ(GroupListen(kCarer), 0x2063Au);
}

TEST_F(Room20001Test, ReactionsWaitUntilTheConversationLetsGo) {
  EnterAt({300, 200});
  Sprite(kCarer)->Lock();
  SetVar(kCarerListens, 1);
  Frames(3);
  EXPECT_EQ(Var(kCarerListens), 1);
  Sprite(kCarer)->Unlock();
  Frame();
  EXPECT_EQ(Var(kCarerListens), 0);

  Sprite(kWatcher)->Lock();
  Clip(0x2063E)->Play(PLAY_STOPPED);
  SetVar(0x6001A, 1);
  Frames(3);
  EXPECT_EQ(Var(0x6001A), 1);
  Sprite(kWatcher)->Unlock();
  Frame();
  EXPECT_EQ(Var(0x6001A), 0);
  EXPECT_EQ(Clip(0x2063E)->GetPlayState(), PLAY_PLAYING);

  // The speaker's other idle clip once dialogue asked for it.
  Sprite(kSpeaker)->Lock();
  SetVar(kRoom20001SpeakerRests, 1);
  Frames(2);
  EXPECT_FALSE(Object(0x20614).visible);
  // It stands in for every clip of the speaker's chain, whichever shows.
  std::vector<uint32_t> chain = {0x20603, 0x20604, 0x20605, 0x20606};
  for (uint32_t id = 0x20622; id <= 0x2062D; ++id) chain.push_back(id);
  for (uint32_t id : chain) Sprite(id)->Show(1, 1);
  Sprite(kSpeaker)->Unlock();
  Frame();
  EXPECT_TRUE(Object(0x20614).visible);
  for (uint32_t id : chain) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  EXPECT_EQ(Clip(0x20614)->GetFps(), 2);
}

TEST_F(Room20001Test, TheLentItemIsReturnedByAScene) {
  RunRoomScenario({.name = "return",
                   .room = kRoom,
                   .vars = {{0x20012, 1}, {0x60004, 1}},
                   .items = {0xA0082},
                   .inputs = {Wait(1)}});
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([&] { return Var(StoryFlag03) == 1; }, 600));
  // At the place in front of it, turned to it, he puts it back with his
  // gesture 3 aimed at its shelf.
  EXPECT_EQ(Hero().pos, Point(272, 180));
  EXPECT_EQ(Hero().facing, 135);
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(262, 170));
  EXPECT_TRUE(Object(0x10584).visible);
  EXPECT_EQ(Var(0x60004), 0);
  EXPECT_EQ(Var(0x20012), 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Journal("text- 6761"), Lines{"text- 6761"});
  ASSERT_TRUE(RunUntilTalkDone());
  Frame();
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_EQ(Journal("line 6763"), Lines{"line 6763:0"});
}

TEST_F(Room20001Test, TheShelfItemIsTakenOnlyWhileTheCarerIsAway) {
  EnterAt({250, 200});
  Verb(EVT_USE, 0x10583);
  Frames(60);
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(Object(0x10583).visible);
  // The use reaches the room as the line the data set answers it with
  // starts, whose hook gives the same item: with that line and without it
  // the item comes, once.
  for (bool withLine : {true, false}) {
    SCOPED_TRACE(withLine ? "with the line" : "the use alone");
    EnterAt({250, 200}, {{kCarerAway, 1}});
    if (!withLine) Database().SetTextEnabled(6107, 0);
    Verb(EVT_USE, 0x10583);
    ASSERT_TRUE(RunUntil([&] { return Var(0x60003) == 1; }, 300));
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(250, 192)) << "the gesture's aim";
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0081});
    EXPECT_FALSE(Object(0x10583).visible);
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA0081});
  }
  RunRoomScenario({.name = "later visit", .room = kRoom, .vars = {{0x60003, 1}, {kCarerAway, 1}}});
  EXPECT_FALSE(Object(0x10583).visible);
}

TEST_F(Room20001Test, TheFlickerAndTheCarersSoundFollowTheFrames) {
  // Frame 3 of the carer's rest clip sounds: the sound starts as the clip
  // shows it, on each pass.
  EnterAt({300, 200}, {{0x60010, 1}});
  std::vector<int> soundedAt;
  everyFrame = [&] {
    if (Journal("sound 0xd0081").size() > soundedAt.size()) {
      soundedAt.push_back(Object(0x2060D).frame);
    }
  };
  ASSERT_TRUE(RunUntil([&] { return soundedAt.size() == 2; }, 300));
  everyFrame = nullptr;
  EXPECT_EQ(soundedAt, (std::vector<int>{3, 3}));
  // The flicker rests on its last frame and shows its first for 200 ms.
  ASSERT_TRUE(RunUntil([&] { return Object(0x20608).frame == 2; }, 300));
  ASSERT_TRUE(RunUntil([&] { return Object(0x20608).frame == 1; }, 300));
  int frames = 0;
  while (Object(0x20608).frame == 1 && frames < 50) {
    Frame();
    ++frames;
  }
  EXPECT_GE(frames, 4);
  EXPECT_LE(frames, 7);
}

// The carer held by a conversation: its listen clip takes the place of the
// one it listened with after its gift, only while it listens and that one
// shows.
TEST_F(Room20001Test, TheCarersListenClipReturnsWhileItListens) {
  const struct {
    const char* name;
    int32_t listens;
    bool giftListenShown;
    bool listenShown;  // 0x2063A after the frame
  } cases[] = {
      {"listening after the gift", 1, true, true},
      {"listening, the gift's clip away", 1, false, false},
      {"not listening", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnterAt({300, 200});
    Sprite(kCarer)->Lock();
    Sprite(0x20643)->Show(c.giftListenShown ? 1 : 0, 1);
    SetVar(kCarerListens, c.listens);
    Frame();
    EXPECT_EQ(Object(0x2063A).visibleFlag, c.listenShown ? 1 : 0);
    EXPECT_EQ(Object(0x20643).visibleFlag, c.giftListenShown && !c.listenShown ? 1 : 0);
  }
}

TEST_F(Room20001Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  // The clips, pictures, hotspots, sounds, groups, walk map and timer of the
  // room, and the shared speaking characters.
  std::vector<uint32_t> census;
  for (auto [first, last] :
       {std::pair{0x20603u, 0x2060Au}, std::pair{0x2060Cu, 0x20612u}, std::pair{0x20614u, 0x20614u},
        std::pair{0x2061Bu, 0x2061Fu}, std::pair{0x20622u, 0x2062Du}, std::pair{0x20630u, 0x2063Eu},
        std::pair{0x20640u, 0x20649u}, std::pair{0x2064Bu, 0x20658u}, std::pair{0x10581u, 0x1058Au},
        std::pair{0xE0502u, 0xE0506u}, std::pair{0xD0081u, 0xD0085u}}) {
    for (uint32_t id = first; id <= last; ++id) census.push_back(id);
  }
  for (uint32_t id : {0xD0087u, kSpeaker, kWatcher, kCarer, 0x1004A4u, 0x60005u, 0xF0001u, 0x20718u,
                      0x2093Au, 0x1000A3u, 0x1000E2u}) {
    census.push_back(id);
  }
  EnterAt({300, 200});
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room20001Test, EnterBuildsTheRoomFromItsTables) {
  // The area's track, which this room declares, on its music entry.
  StartGame();
  ASSERT_NE(Scene().FindTrack(0xC0002), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0002)->entryId, 0x2000002u);
  EnterAt({300, 200});
  const tables::Made sounds[] = {{0xD0081, 0x800081}, {0xD0082, 0x800082}, {0xD0083, 0x800083},
                                 {0xD0084, 0x800084}, {0xD0085, 0x800085}, {0xD0087, 0x800087}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // Only the hum is given a loop count (endless); the others keep one pass.
  const tables::Loops loops[] = {{0xD0081, 1}, {0xD0082, 1}, {0xD0083, 1},
                                 {0xD0084, 1}, {0xD0085, 1}, {0xD0087, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
  // The room's page and the game's news flags, saved with the game, and its items with
  // their icons.
  tables::ExpectDeclared(m_state, 0x60001, 0x6001A);
  tables::ExpectDeclared(m_state, 0xD000000A, 0xD0000015);
  tables::ExpectItemIcons(m_state, 0xA0081, 0xA0084, 0x40081);
  // Which entry each object comes from; several clips share one.
  std::vector<tables::Made> made = {
      {0x20603, 0x80603}, {0x20604, 0x80604}, {0x20605, 0x80603}, {0x20606, 0x80604},
      {0x20614, 0x8060F}, {0x2061C, 0x80613}, {0x20644, 0x80631}, {0x2064E, 0x8063B},
      {0x20652, 0x8063F}, {0x2064F, 0x8063C}, {0x20650, 0x8063D}, {0x20651, 0x8063E},
      {0x2063B, 0x80628}, {0x2063C, 0x80629}, {0x2063D, 0x8062A}, {0x2063E, 0x8062B},
      {0x20640, 0x8062D}, {0x20653, 0x80640}, {0x20654, 0x80641}, {0x20655, 0x80642},
      {0x20607, 0x80605}, {0x2060D, 0x8060B}, {0x2060E, 0x8060C}, {0x2061B, 0x80612},
      {0x20636, 0x80623}, {0x20637, 0x80624}, {0x20638, 0x80625}, {0x20639, 0x80626},
      {0x2063A, 0x80627}, {0x20641, 0x8062E}, {0x20642, 0x8062F}, {0x20643, 0x80630},
      {0x20646, 0x80633}, {0x20649, 0x80636}, {0x2064C, 0x80639}, {0x2064D, 0x8063A},
      {0x20656, 0x80643}, {0x20657, 0x80644}, {0x20658, 0x80645}, {0x20645, 0x80632},
      {0x20648, 0x80635}, {0x20608, 0x80606}, {0x20609, 0x80607}, {0x2060A, 0x80608},
      {0x2060C, 0x8060A}, {0x20647, 0x80634}, {0x2064B, 0x80638},
  };
  for (auto [first, entry] : {std::pair{0x2060Fu, 0x8060Du}, std::pair{0x20622u, 0x80618u},
                              std::pair{0x20626u, 0x80619u}, std::pair{0x2062Au, 0x8061Au}}) {
    for (uint32_t id = first; id < first + 4; ++id) made.push_back({id, entry});
  }
  for (uint32_t i = 0; i < 6; ++i) made.push_back({0x20630 + i, 0x8061D + i});
  for (uint32_t i = 0; i < 3; ++i) made.push_back({0x2061D + i, 0x80614 + i});
  for (uint32_t i = 0; i < 10; ++i) made.push_back({0x10581 + i, 0x40581 + i});
  tables::ExpectMadeFrom(Scene(), made);

  std::vector<tables::At> at;
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({81, 139}, {0x20603, 0x20604, 0x20605, 0x20606, 0x20614, 0x20622, 0x20625, 0x20626, 0x20629,
                    0x2062A, 0x2062D, 0x20630, 0x20635, 0x20644});
  place({84, 140}, {0x2060F, 0x20610, 0x20611, 0x20612});
  place({86, 142}, {0x2061C});
  place({85, 140}, {0x2064E, 0x20652, 0x2064F, 0x20650, 0x20651});
  place({442, 136}, {0x2063B, 0x2063C, 0x2063D, 0x20640, 0x20653, 0x20654, 0x20655});
  place({443, 138}, {0x2063E});
  place({182, 94}, {0x20607, 0x2060D, 0x2060E, 0x2061B, 0x2061D, 0x2061E, 0x2061F});
  place({205, 102}, {0x20636, 0x20638, 0x20639, 0x2063A, 0x20641, 0x20642});
  place({205, 104}, {0x20637});
  place({205, 103}, {0x20643, 0x20646, 0x2064C, 0x2064D, 0x20656});
  place({203, 92}, {0x20649});
  place({191, 102}, {0x20657});
  place({185, 103}, {0x20658});
  place({577, 127}, {0x20645});
  place({242, 111}, {0x20648});
  place({176, 164}, {0x20608});
  place({368, 108}, {kDoor});
  place({561, 106}, {kSideDoor});
  place({178, 128}, {0x2060C});
  place({240, 145}, {0x20647});
  place({242, 113}, {0x2064B});
  place({135, 173}, {0x10581});
  place({124, 167}, {0x10582});
  place({225, 176}, {0x10583});
  place({249, 165}, {0x10584});
  place({138, 169}, {0x10585});
  place({120, 173}, {0x10586});
  place({154, 201}, {0x10587, 0x10588, 0x1058A});
  place({227, 194}, {0x10589});
  tables::ExpectPositions(Scene(), at);

  const tables::Layer layers[] = {
      {0x10583, 20},    {0x10584, 20},     {0x20608, 20},  {0x20647, 50},
      {0x20648, 33000}, {0x2064B, 33000},  {0xE0502, 20},  {0xE0503, 10},
      {0xE0504, 10},    {0xE0505, 0},      {0xE0506, 0},   {kCarer, 10},
      {0x20649, 10},    {kWatcher, 33000}, {kSpeaker, 20}, {0x10585, 0},
  };
  tables::ExpectLayers(Scene(), layers);
  const tables::Layer groupLayers[] = {{kSpeaker, 20}, {kWatcher, 33000}, {kCarer, 10}};
  tables::ExpectChildLayers(Scene(), groupLayers);

  const tables::Hotspot hotspots[] = {
      {0xE0502, {242, 148}, 15, 16, 20}, {0xE0503, {120, 152}, 37, 35, 10},
      {0xE0504, {145, 205}, 9, 10, 10},  {0xE0505, {412, 162}, 77, 27},
      {0xE0506, {402, 112}, 50, 32},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  const tables::WalkPoint walkPoints[] = {
      {0x20608, {210, 207}, 135}, {kDoor, {379, 194}, 180},    {kSideDoor, {547, 207}, 225},
      {0x10583, {257, 192}, 90},  {0x10584, {272, 180}, 135},  {0x10587, {195, 210}, 90},
      {0xE0502, {210, 207}, 225}, {0xE0503, {180, 230}, 90},   {0xE0504, {180, 230}, 90},
      {0xE0505, {450, 197}, 180}, {0xE0506, {430, 197}, 180},  {kSpeaker, {180, 230}, 90},
      {kCarer, {255, 202}, 135},  {kWatcher, {425, 230}, 270},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  const tables::Mouth mouths[] = {
      {0x20630, 0x20652}, {0x20631, 0x20644}, {0x20632, 0x20651}, {0x20633, 0x2064F},
      {0x20634, 0x20650}, {0x20635, 0x2064E}, {0x2063B, 0x20654}, {0x2063C, 0x2063E},
      {0x2063D, 0x20653}, {0x20640, 0x20655}, {0x2061B, 0x2063A}, {0x20637, 0x2064C},
      {0x20638, 0x2063A}, {0x20639, 0x2064D}, {0x20641, 0x20656}, {0x20642, 0x20643},
      {0x20645, 0x20645},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  const uint32_t tappable[] = {kCarer,  kSpeaker, kWatcher, kDoor,   kSideDoor, 0x10583,
                               0x10587, 0xE0502,  0xE0503,  0xE0504, 0xE0505,   0xE0506};
  const uint32_t notTappable[] = {0x1004A4, 0x20608, 0x10584, 0x10589, 0x2060C, 0x1000A3};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  // The characters: listen clips, link flags, talk points, children.
  const struct {
    uint32_t group;
    uint32_t listen;
    uint32_t linkFlags;
    Point talk;
    size_t children;
  } groups[] = {
      {kSpeaker, 0x20644, 5, {104, 138}, 34},
      {kWatcher, 0x2063E, 5, {494, 114}, 8},
      {kCarer, 0x2063A, 5, {228, 101}, 22},
      {0x1004A4, 0x20648, 2, {575, 110}, 2},
  };
  for (const auto& g : groups) {
    auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(g.group));
    ASSERT_NE(group, nullptr) << std::hex << g.group;
    EXPECT_EQ(GroupListen(g.group), g.listen) << std::hex << g.group;
    EXPECT_EQ(group->m_nLinkFlags, g.linkFlags) << std::hex << g.group;
    EXPECT_EQ(group->m_ptTalkPoint, g.talk) << std::hex << g.group;
    EXPECT_EQ(group->GetChildren().size(), g.children) << std::hex << g.group;
  }
  for (auto [group, clip] : {std::pair{kSpeaker, 0x20635u}, std::pair{kWatcher, 0x20655u},
                             std::pair{kCarer, 0x20658u}, std::pair{0x1004A4u, 0x20645u}}) {
    EXPECT_TRUE(dynamic_cast<CSpriteGroup*>(Scene().FindObject(group))->Contains(clip))
        << std::hex << clip;
  }
  EXPECT_EQ(Sprite(kCarer)->m_bPriorityOn, 1);
  EXPECT_EQ(Sprite(kSideDoor)->m_bPriorityOn, 1);
  EXPECT_EQ(Sprite(kSideDoor)->m_nPriorityPlanes, 0x3000000u);
  EXPECT_EQ(Sprite(kDoor)->m_bPriorityOn, 0);
  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetBand(1).top, 117);
  EXPECT_EQ(map->GetBand(1).bottom, 239);
  EXPECT_EQ(map->GetBand(2).top, 100);
  EXPECT_EQ(map->GetBand(2).bottom, 211);
  // The hero's doubles stand on the walk map at their feet.
  for (auto [id, foot] : {std::pair{0x20648u, Point(20, 90)}, std::pair{0x2064Bu, Point(17, 90)}}) {
    EXPECT_EQ(Sprite(id)->m_pWalkMap, map) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_ptFootOffset, foot) << std::hex << id;
  }
  // Their shadow is drawn as a shadow.
  EXPECT_EQ(Sprite(0x10589)->m_bDrawFlag10, 1);
  EXPECT_EQ(Sprite(0x10589)->m_nOpacity, 75);
  EXPECT_EQ(Sprite(0x10589)->m_bDrawFlag80, 1);
  // The tool picture is tapped by its rectangle, not its pixels.
  EXPECT_EQ(Sprite(0x10587)->m_bPixelHit, 0);
  EXPECT_NE(Sprite(0x10583)->m_bPixelHit, 0);

  // Frame lists and the clips that play from the start.
  EXPECT_EQ(Clip(0x20631)->m_vFrameList,
            (std::vector<int>{7, 4, 1, 4, 1, 3, 4, 1, 8, 4, 3, 1, 8, 1, 7, 5, 4, 3}));
  EXPECT_EQ(Clip(0x20638)->m_vFrameList,
            (std::vector<int>{2, 1, 3, 4, 2, 3, 1, 4, 3, 2, 4, 3, 2, 1, 4, 3, 1, 3, 2, 1}));
  EXPECT_EQ(Clip(0x2063C)->m_vFrameList, (std::vector<int>{2, 5, 6, 2, 5, 5, 2, 14, 5, 2, 5, 2}));
  for (uint32_t id : {0x20631u, 0x20638u, 0x2063Cu, 0x2063Eu}) {
    EXPECT_EQ(Clip(id)->m_nMode, ANIM_LIST) << std::hex << id;
  }
  std::vector<int> watcherIdle(6, 1);
  watcherIdle.push_back(2);
  watcherIdle.insert(watcherIdle.end(), 10, 1);
  watcherIdle.push_back(2);
  EXPECT_EQ(Clip(0x2063E)->m_vFrameList, watcherIdle);
  EXPECT_EQ(Clip(0x2063E)->GetFps(), 4);
  for (uint32_t id : {0x2060Cu, 0x2063Eu, 0x2060Du}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x2060D)->GetFps(), 10);
  EXPECT_EQ(Clip(0x2062A)->GetFps(), 10);
  EXPECT_EQ(Clip(0x2062A)->m_nRepeat, 1u);
  EXPECT_GE(Clip(0x2060D)->m_nRepeat, 2u);
  EXPECT_LE(Clip(0x2060D)->m_nRepeat, 6u);
  for (uint32_t id : {0x2063Eu, 0x2060Du, 0x2062Au, 0x20645u, 0x10583u, 0x10585u, 0x10586u}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  for (uint32_t id : {0x20603u, 0x20644u, 0x2063Bu, 0x20607u, 0x20648u, 0x20608u, 0x20647u,
                      0x2064Bu, 0x10581u, 0x10582u, 0x10589u, 0x1058Au}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
}

using Room20001ExitTest = ExitEdgesTest;

TEST_F(Room20001ExitTest, EachExitHasItsRectangleAndWalkPoint) {
  const ExitEdges exits[] = {
      {"travel map", 323, 80, 357, 162, {339, 160}, 0x10001, {}, {300, 200}},
      {"room 0x20002",
       368,
       109,
       387,
       185,
       {376, 197},
       0x20002,
       {{kDoor20001Open, 1}},
       {300, 200},
       false},
      {"room 0x20003",
       563,
       126,
       597,
       199,
       {547, 207},
       0x20003,
       {{kSideDoorOpen, 1}},
       {300, 200},
       false},
      {"room 0x20004", 609, 91, 640, 225, {638, 209}, 0x20004, {}, {300, 200}},
      {"room 0x20006", 130, 100, 157, 150, {128, 190}, 0x20006, {}, {300, 200}},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kRoom, exit);
}

}  // namespace
}  // namespace kit::room20001
