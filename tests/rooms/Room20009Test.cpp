// Room 0x20009 on the room kit: its Start from each neighbour and after a
// load, the door and its sound, the exits, the one-time sequence and the
// object it brings out, the item puzzle, the scripted arrival, the journey,
// the corner animation, the idle timers, the layers by the hero's place and
// the line hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/StoryFlags.h"
#include "rooms/opening/Room20009Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/HookedShows.h"
#include "tests/rooms/QuietTexts.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/TalkDisplay.h"

namespace kit {
// Named, so that its constants stay apart from other room tests'.
namespace room20009test {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x20009;
using room20009::kCharacterBehind;
using room20009::kCharacterInFront;
using room20009::kCondition1;
using room20009::kCondition2;
using room20009::kCondition3;
using room20009::kCondition4;
using room20009::kCornerPlayed;
using room20009::kDoor;
using room20009::kDoorBehind;
using room20009::kDoorInFront;
using room20009::kDoorOpen;
using room20009::kDoorSoundPlayed;
using room20009::kIdleThreeRunning;
using room20009::kIdleTwoRunning;
using room20009::kObjectTaken;
using room20009::kObjectToTake;
using room20009::kPictureForItem;
using room20009::kScriptedArrival;
using room20009::kSequenceArmed;
using room20009::kSequencePlayed;

// The first Start case shows the sequence is not armed when kCondition4 is missing from these
// four.
const VarValues kAllConditions = {
    {kCondition1, 1}, {kCondition2, 1}, {kCondition3, 1}, {kCondition4, 1}};

// Takes vars by value and appends more. An id present in both lists is kept twice, and the order
// is vars first, then more.
VarValues With(VarValues vars, const VarValues& more) {
  vars.insert(vars.end(), more.begin(), more.end());
  return vars;
}

class Room20009Test : public EventThatLeavesKit {
 protected:
  // Returns a reference, so tests read the clip's repeat, rate, direction and play state directly.
  CAnimSprite& ClipOf(uint32_t id) { return *dynamic_cast<CAnimSprite*>(Scene().FindObject(id)); }
  // A fresh game with the variables, in this room.
  void Enter(const VarValues& vars) { RunScenario({.name = "enter", .room = kRoom, .vars = vars}); }
  // Items other rooms define, with an icon of the set.
  void Carry(uint32_t item) {
    // The item is defined in the game state first and only then handed to the scene.
    m_state.DefineItem(item, 0x40001);
    Scene().AddItem(item);
  }
};

// Each case gives the neighbour flags, where the hero must stand and face, whether the room's
// music starts, and the expected kSequenceArmed.
TEST_F(Room20009Test, StartPlacesTheHeroByTheNeighbourItCameFrom) {
  const struct {
    const char* name;
    VarValues vars;
    Point hero;
    int facing;
    bool music;
    int armed;
  } cases[] = {
      {"from the hub, all four conditions",
       With(kAllConditions, {{kCameFrom20006, 1}}),
       {109, 225},
       180,
       true,
       1},
      {"from the hub, one condition missing",
       {{kCameFrom20006, 1}, {kCondition1, 1}, {kCondition2, 1}, {kCondition3, 1}},
       {109, 225},
       180,
       true,
       0},
      {"through the door of 0x2000A",
       With(kAllConditions, {{kCameFrom2000A, 1}}),
       {86, 212},
       270,
       false,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    Frames(10);
    // Start clears both came-from flags and raises this room's own flag.
    EXPECT_EQ(Var(kCameFrom20006), 0);
    EXPECT_EQ(Var(kCameFrom2000A), 0);
    EXPECT_EQ(Var(kCameFrom20009), 1);
    // Exactly on the walk map's even grid.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.hero));
    EXPECT_EQ(Hero().facing, c.facing);
    EXPECT_TRUE(Hero().visible);
    // The track starts only when the hero arrives from the hub. Coming through the door from
    // 0x2000A, nothing is journaled.
    EXPECT_EQ(Journal("track"),
              c.music ? Lines{"track 0xc0008 fade 1 loop 15571-132555"} : Lines{});
    // An armed sequence runs at the first tick: the third condition is used up.
    EXPECT_EQ(Var(kSequenceArmed), c.armed);
    // With armed 1, kCondition3 drops from 1 to 0. With armed 0, as in the case missing
    // kCondition4, it keeps its 1.
    EXPECT_EQ(Var(kCondition3), c.armed == 1 ? 0 : 1);
  }
}

// A hero that the room before left hidden (a pose of its own) is shown
// again.
TEST_F(Room20009Test, StartShowsAHeroTheRoomBeforeHid) {
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom, {{kCameFrom20006, 1}}));
}

TEST_F(Room20009Test, AGameSavedHereStartsTheMusicAndKeepsTheDoorAndTheSequence) {
  // kCameFrom20009 stands for a game loaded here. The open door is already at layer 33000 before
  // any frame runs, and the music comes with the first frame.
  Enter({{kCameFrom20009, 1}, {kDoorOpen, 1}, {kSequencePlayed, 1}});
  EXPECT_EQ(Object(kDoor).layer, 33000);
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0008 fade 1 loop 15571-132555"});
  EXPECT_EQ(Object(kDoor).frame, 10) << "the door's last frame";
  EXPECT_TRUE(Object(0x20E10).visible);
  EXPECT_FALSE(Object(0x20E0B).visible);
  EXPECT_TRUE(Object(kObjectToTake).visible) << "not taken yet: on its last frame";
  EXPECT_EQ(Object(kObjectToTake).frame, 10);

  // Without any came-from flag there is no music. Without kDoorOpen the door rests closed on frame
  // 1 at layer 0. Both story flags together open text 14180.
  Enter({{kSequencePlayed, 1}, {kObjectTaken, 1}, {StoryFlag25, 1}, {StoryFlag26, 1}});
  EXPECT_EQ(Object(kDoor).layer, 0);
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_FALSE(Object(kObjectToTake).visible);
  EXPECT_TRUE(Object(0x20E10).visible);
  EXPECT_EQ(Journal("text"), Lines{"text+ 14180"});
  EXPECT_TRUE(Journal("track").empty());
}

TEST_F(Room20009Test, TheDoorSoundsOnlyAtItsFirstOperation) {
  Enter({{kCameFrom2000A, 1}});
  Verb(EVT_USE, kDoor);
  // The door's frame as the sound is told to play.
  std::optional<int> doorAtSound;
  ASSERT_TRUE(RunUntil([&] {
    if (!doorAtSound && !Commands("0xd0183 play").empty()) doorAtSound = Object(kDoor).frame;
    return !Journal("sound 0xd0183").empty();
  }));
  EXPECT_EQ(Var(kDoorOpen), 1);
  EXPECT_EQ(Var(kDoorSoundPlayed), 1);
  EXPECT_EQ(Object(kDoor).frame, 10) << "the sound waits for the door's frames";
  EXPECT_EQ(doorAtSound, 10);
  // The second use closes the door, playing its frames back to 1. The third use opens it again,
  // but kDoorSoundPlayed keeps the sound from playing a second time.
  Frames(40);
  Verb(EVT_USE, kDoor);
  Frames(60);
  EXPECT_EQ(Var(kDoorOpen), 0);
  EXPECT_EQ(Object(kDoor).frame, 1) << "played backward";
  Verb(EVT_USE, kDoor);
  Frames(60);
  EXPECT_EQ(Var(kDoorOpen), 1);
  EXPECT_EQ(Journal("sound 0xd0183").size(), 1u);
}

TEST_F(Room20009Test, Exits) {
  const struct {
    const char* name;
    VarValues vars;
    std::vector<Input> inputs;
    uint32_t room;
  } cases[] = {
      {"a tap in the bottom band walks down to the hub",
       {{kCameFrom2000A, 1}},
       {{Input::kTap, 100, 230}, {Input::kFrames, 200}},
       0x20006},
      {"a double tap leaves at once",
       {{kCameFrom2000A, 1}},
       {{Input::kDoubleTap, 100, 230}},
       0x20006},
      {"a double tap on the band's left edge",
       {{kCameFrom2000A, 1}},
       {{Input::kDoubleTap, 44, 230}},
       0x20006},
      {"a double tap left of the band",
       {{kCameFrom2000A, 1}},
       {{Input::kDoubleTap, 43, 230}},
       kRoom},
      {"the closed door is no exit",
       {{kCameFrom20006, 1}},
       {{Input::kTap, 72, 165}, {Input::kFrames, 200}},
       kRoom},
      {"the open door leads to 0x2000A",
       {{kCameFrom20006, 1}, {kDoorOpen, 1}},
       {{Input::kTap, 72, 165}, {Input::kFrames, 300}},
       0x2000A},
      {"a double tap on the open door",
       {{kCameFrom20006, 1}, {kDoorOpen, 1}},
       {{Input::kDoubleTap, 72, 165}},
       0x2000A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    Frames(2);
    // Inputs are applied in their listed order, after two settling frames.
    for (const Input& input : c.inputs) Apply(input);
    EXPECT_EQ(CurrentRoom(), c.room);
  }
  // A tap walks the hero first to the exit's walk point, on the walk map's
  // even grid.
  const struct {
    VarValues vars;
    Point tap;
    Point walkTo;
  } walks[] = {{{{kCameFrom2000A, 1}}, {100, 230}, {100, 238}},
               {{{kCameFrom20006, 1}, {kDoorOpen, 1}}, {72, 165}, {86, 212}}};
  for (const auto& walk : walks) {
    Enter(walk.vars);
    Frames(2);
    Tap(walk.tap.x, walk.tap.y);
    Frame();
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, walk.walkTo);
  }
  // An item over the bottom band, and over the open door.
  const ExitWay exits[] = {{"the bottom band", {100, 230}, 0x20006},
                           {"the open door", {72, 165}, 0x2000A}};
  // Two items are tried over both exits with the door open, so that the door counts as an exit.
  CheckItemsOverExits({.room = kRoom,
                       .item = 0xA0121,
                       .other = 0xA0122,
                       .vars = {{kCameFrom20006, 1}, {kDoorOpen, 1}}},
                      exits);
}

// The exits the player takes, and the journey the dialogue starts, end the
// event at the room.
TEST_F(Room20009Test, TheEventThatLeavesGoesNoFurther) {
  // The journey case needs no input beyond a one-frame wait: the kRoom20009Journey flag alone
  // takes the room to 0x10001.
  const LeavingEvent events[] = {
      {"the bottom band", {{kCameFrom2000A, 1}}, {Input::kDoubleTap, 100, 230}, 0x20006},
      {"the open door",
       {{kCameFrom20006, 1}, {kDoorOpen, 1}},
       {Input::kDoubleTap, 72, 165},
       0x2000A},
      {"the journey", {{kCameFrom20006, 1}, {kRoom20009Journey, 1}}, Wait(1), 0x10001},
  };
  CheckEventsThatLeave(kRoom, events);
}

TEST_F(Room20009Test, AnInterruptedWalkToTheExitStaysInTheRoom) {
  Enter({{kCameFrom2000A, 1}});
  // The tap in the band at (60, 235) starts the walk to the exit. The tap three frames later sends
  // the hero elsewhere, so the exit never fires.
  Tap(280, 200);
  Frames(150);
  Tap(60, 235);
  Frames(3);
  Tap(240, 190);
  Frames(200);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

TEST_F(Room20009Test, TheHeroStandingInTheBandLeavesWithoutAWalk) {
  Enter({{kCameFrom2000A, 1}});
  // (150, 233) lies inside band 1, rows 173 to 239, so the tap changes the room at once, before
  // any frame has run.
  Scene().GetHero()->SetPosition(150, 233);
  Tap(60, 235);
  EXPECT_EQ(CurrentRoom(), 0x20006u);
}

TEST_F(Room20009Test, ExitCursorsShowOverOpenExitsOnly) {
  Enter({{kCameFrom20006, 1}});
  Move(100, 230);
  EXPECT_EQ(CursorShape(), 7);
  Frame(EVT_ITEM_HOVER, 0, 0, 60, 120);
  EXPECT_NE(CursorShape(), 10);
  Move(60, 120);
  EXPECT_NE(CursorShape(), 10) << "the door is closed";
  SetVar(kDoorOpen, 1);
  Move(60, 120);
  EXPECT_EQ(CursorShape(), 10);
}

TEST_F(Room20009Test, TheArmedSequenceBringsOutTheObjectToTake) {
  Enter(With(kAllConditions, {{kCameFrom20006, 1}}));
  Frame();
  // At the first frame the armed sequence has replaced the rest clip 0x20E0B with its first step
  // 0x20E0C, and has disabled four texts.
  EXPECT_TRUE(Object(0x20E0C).visible);
  EXPECT_FALSE(Object(0x20E0B).visible);
  EXPECT_EQ(Journal("text"), (Lines{"text- 14054", "text- 14001", "text- 14002", "text- 14003"}));
  ASSERT_TRUE(RunUntil([this] { return Var(kSequencePlayed) == 1; }, 2000));
  EXPECT_TRUE(Object(0x20E10).visible);
  EXPECT_TRUE(Object(kObjectToTake).visible);
  Frames(40);
  EXPECT_EQ(Object(kObjectToTake).frame, 10);

  // The hero reaches for it as he takes it.
  HeroGestures watched;
  // The lambda holds watched by reference, so everyFrame is cleared below before watched goes out
  // of scope.
  everyFrame = [&] { watched.Look(*Scene().GetHero()); };
  Verb(EVT_USE, kObjectToTake);
  ASSERT_TRUE(RunUntil([this] { return Var(kObjectTaken) == 1; }));
  Frames(2);
  everyFrame = nullptr;
  EXPECT_EQ(watched.seen, std::vector<int>{ACTOR_DO_GESTURE_3});
  EXPECT_EQ(Journal("item+"), Lines{"item+ 0xa0182"});
  EXPECT_FALSE(Object(kObjectToTake).visible);
  // The news: announced, cleared by the item script, then the room's flag.
  Frames(3);
  // By the roles in NewsWaitsUntilTheResetWasCarriedOut: the pending flag 0xD0000015 has been
  // cleared into the room's news flag 0xD0000013.
  EXPECT_EQ(Var(0xD0000015), 0);
  EXPECT_EQ(Var(0xD0000013), 1);
}

TEST_F(Room20009Test, TheSequenceWaitsForTheThirdConditionAndTheObjectWaitsForTheSequence) {
  // Armed but lacking kCondition3, neither the sequence nor the object responds, and using the
  // object gives no item.
  Enter({{kSequenceArmed, 1}});
  Verb(EVT_USE, kObjectToTake);
  Frames(30);
  EXPECT_TRUE(Journal("item").empty());
  EXPECT_EQ(Var(kSequencePlayed), 0);
  SetVar(kCondition3, 1);
  ASSERT_TRUE(RunUntil([this] { return Var(kSequencePlayed) == 1; }, 2000));
  // Once the sequence runs, kCondition3 is used up, just as at Start.
  EXPECT_EQ(Var(kCondition3), 0);
}

TEST_F(Room20009Test, TheLineSwitchEnablesLine14088Once) {
  Enter({{kCondition1, 1}, {kCondition2, 1}, {kCondition4, 1}, {StoryFlag23, 1}});
  Frames(3);
  EXPECT_EQ(Journal("text"), Lines{"text+ 14088"});
  EXPECT_EQ(Var(StoryFlag23), 0);
}

TEST_F(Room20009Test, ThePictureTakesItsItemOnce) {
  Enter({{kCameFrom20006, 1}});
  Carry(0xA0081);
  HeroGestures watched;
  everyFrame = [&] { watched.Look(*Scene().GetHero()); };
  DropItem(0xA0081, kPictureForItem);
  ASSERT_TRUE(RunUntil([this] { return !Journal("item+ 0xa0181").empty(); }));
  Frames(2);
  everyFrame = nullptr;
  EXPECT_EQ(watched.seen, std::vector<int>{ACTOR_DO_GESTURE_4});
  EXPECT_EQ(Journal("item-"), Lines{"item- 0xa0081"});
  EXPECT_EQ(Var(StoryFlag04), 1);
  Carry(0xA0081);
  // The second try drops the picture onto the item, the reverse order. Both journals stay at one
  // entry each.
  DropItem(kPictureForItem, 0xA0081);
  Frames(50);
  EXPECT_EQ(Journal("item-"), Lines{"item- 0xa0081"});
  EXPECT_EQ(Journal("item+ 0xa0181").size(), 1u);
}

TEST_F(Room20009Test, TheScriptedArrivalWalksTheHeroInAndSaysItsLine) {
  Enter({{kScriptedArrival, 1}});
  Frame();
  // The arrival flag is spent at the first frame, and input stays off until the talk is over.
  EXPECT_EQ(Var(kScriptedArrival), 0);
  EXPECT_FALSE(Scene().IsInputEnabled());
  std::vector<int> facings;
  everyFrame = [this, &facings] {
    // A facing is recorded only when it changes, so the list reads as the sequence of turns along
    // the walk.
    if (facings.empty() || facings.back() != Hero().facing) facings.push_back(Hero().facing);
  };
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 14235").empty(); }, 1500));
  everyFrame = nullptr;
  EXPECT_NE(std::ranges::find(facings, 90), facings.end()) << "the walk ends facing left";
  // The walk map's even grid rounds (185, 117) down to (184, 116).
  EXPECT_EQ(Hero().pos, Point(184, 116)) << "the walk map's cell of (185, 117)";
  EXPECT_EQ(Hero().facing, 225) << "turned by the line's hook";
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_TRUE(Scene().IsInputEnabled());
}

TEST_F(Room20009Test, TheJourneyReachesTheTravelMap) {
  Enter({{kCameFrom20006, 1}});
  Frames(2);
  // A line still going when the journey begins is cut off.
  Say(14092);
  Frames(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  SetVar(kRoom20009Journey, 1);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10001u);
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy()) << "everything stopped on the way out";
}

TEST_F(Room20009Test, TheCornerAnimationPlaysOncePerVisit) {
  Enter({{kCameFrom20006, 1}});
  // (210, 220) lies inside the corner rectangle (172, 212)-(255, 239) tried in
  // TheLayersChangeAtTheEdgesOfTheirRectangles.
  Tap(210, 220);
  ASSERT_TRUE(RunUntil([this] { return Var(kCornerPlayed) == 1; }, 500));
  EXPECT_TRUE(Object(0x20E1B).visible);
  EXPECT_FALSE(Object(0x20E1D).visible);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E1C).visible; }, 500));
  ASSERT_TRUE(RunUntil([this] { return !Object(0x20E1C).visible; }, 500));
  EXPECT_FALSE(Object(0x20E1B).visible) << "the group shows nothing for the rest of the visit";
  // Walking out and back within the same visit does not play the corner again: kCornerPlayed stays
  // set.
  Tap(100, 215);
  Frames(100);
  Tap(210, 220);
  Frames(100);
  EXPECT_FALSE(Object(0x20E1B).visible);
  // Back in the room: it plays again.
  Scene().GetRoomManager()->ChangeRoom(0x20006, 1);
  Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
  EXPECT_EQ(Var(kCornerPlayed), 0);
  Scene().GetHero()->SetPosition(210, 220);
  Frame();
  EXPECT_EQ(Var(kCornerPlayed), 1);
  EXPECT_TRUE(Object(0x20E1B).visible);
}

TEST_F(Room20009Test, SeededIdleTimersPlayOneIdleSequenceAtATime) {
  Enter({{kCameFrom20006, 1}});
  // Ambient first (3 to 13 s), then either idle of character 0x100182.
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E19).visible; }, 400));
  ASSERT_TRUE(
      RunUntil([this] { return Var(kIdleTwoRunning) == 1 || Var(kIdleThreeRunning) == 1; }, 1500));
  // Which idle sequence comes first is up to the timers, so every later id is picked by this flag.
  const bool second = Var(kIdleTwoRunning) == 1;
  EXPECT_FALSE(Object(0x20E09).visible);
  EXPECT_TRUE(Object(second ? 0x20E03 : 0x20E07).visible);
  // The middle step plays its passes at its own rate: four at 1 frame per
  // second in the one sequence, two at 4 in the other.
  const uint32_t middle = second ? 0x20E04 : 0x20E08;
  ASSERT_TRUE(RunUntil([this, middle] { return Object(middle).visible; }, 500));
  EXPECT_EQ(ClipOf(middle).m_nRepeat, second ? 4u : 2u);
  EXPECT_EQ(ClipOf(middle).GetFps(), second ? 1 : 4);
  ASSERT_TRUE(
      RunUntil([this] { return Var(kIdleTwoRunning) == 0 && Var(kIdleThreeRunning) == 0; }, 2000));
  EXPECT_TRUE(Object(0x20E09).visible);
  EXPECT_EQ(ClipOf(0x20E09).GetPlayState(), PLAY_PLAYING) << "the rest clip plays again";
  EXPECT_FALSE(Object(second ? 0x20E26 : 0x20E27).visible);
  // The first step plays its picture forward, the last the same picture
  // backward.
  EXPECT_EQ(ClipOf(second ? 0x20E03 : 0x20E07).m_nDirection, 0);
  EXPECT_EQ(ClipOf(second ? 0x20E26 : 0x20E27).m_nDirection, 1);
  // Then the other sequence, forward first too.
  const uint32_t other = second ? 0x20E07 : 0x20E03;
  ASSERT_TRUE(RunUntil([this, other] { return Object(other).visible; }, 3000));
  EXPECT_EQ(ClipOf(other).m_nDirection, 0);
  // Every step of both, and of the ambient animation, as they played.
  ASSERT_TRUE(
      RunUntil([this] { return Var(kIdleTwoRunning) == 0 && Var(kIdleThreeRunning) == 0; }, 2000));
  const struct {
    uint32_t clip;
    uint32_t passes;
    int fps;
    int direction;
  } played[] = {{0x20E03, 1, 3, 0}, {0x20E04, 4, 1, 0}, {0x20E26, 1, 3, 1},
                {0x20E07, 1, 3, 0}, {0x20E08, 2, 4, 0}, {0x20E27, 1, 3, 1}};
  for (const auto& step : played) {
    EXPECT_EQ(ClipOf(step.clip).m_nRepeat, step.passes) << std::hex << step.clip;
    EXPECT_EQ(ClipOf(step.clip).GetFps(), step.fps) << std::hex << step.clip;
    EXPECT_EQ(ClipOf(step.clip).m_nDirection, step.direction) << std::hex << step.clip;
  }
  // The three ambient clips each play a single pass.
  for (uint32_t id : {0x20E19u, 0x20E1Fu, 0x20E1Au}) {
    EXPECT_EQ(ClipOf(id).m_nRepeat, 1u) << std::hex << id;
  }
}

TEST_F(Room20009Test, AnIdleStepWaitsWhileTheCharacterTalks) {
  Enter({{kCameFrom20006, 1}});
  auto* group = dynamic_cast<CSprite*>(Scene().FindObject(0x100182));
  ASSERT_TRUE(
      RunUntil([this] { return Var(kIdleTwoRunning) == 1 || Var(kIdleThreeRunning) == 1; }, 1500));
  const bool twoFirst = Var(kIdleTwoRunning) == 1;
  // The one its timer brings first, then the other.
  for (const bool two : {twoFirst, !twoFirst}) {
    const uint32_t running = two ? kIdleTwoRunning : kIdleThreeRunning;
    ASSERT_TRUE(RunUntil([this, running] { return Var(running) == 1; }, 6000));
    const uint32_t first = two ? 0x20E03 : 0x20E07;
    // The middle step is the next id up, e.g. 0x20E03 leads to 0x20E04 and 0x20E07 to 0x20E08, as
    // in the played table of the test above.
    const uint32_t middle = first + 1;
    // While the group is locked, 300 frames (12 s) go by without the sequence moving past its
    // first step. Unlock lets it finish.
    group->Lock();
    Frames(300);
    EXPECT_TRUE(Object(first).visible) << std::hex << first << " held on its first step";
    EXPECT_NE(ClipOf(middle).GetPlayState(), PLAY_PLAYING) << std::hex << middle << " not begun";
    group->Unlock();
    ASSERT_TRUE(RunUntil(
        [this] { return Var(kIdleTwoRunning) == 0 && Var(kIdleThreeRunning) == 0; }, 2000));
  }
}

TEST_F(Room20009Test, TheCharacterAndTheDoorChangeLayerByTheHerosPlace) {
  Enter({{kCameFrom20006, 1}, {kDoorOpen, 1}});
  // The open door is put in front by Start itself. The first frame then measures the hero's place
  // and moves it behind.
  EXPECT_EQ(Object(kDoor).layer, 33000) << "Start: the open door";
  Frame();
  EXPECT_EQ(Object(0x100182).layer, 20);
  EXPECT_EQ(Var(kCharacterBehind), 1);
  EXPECT_EQ(Object(kDoor).layer, 0) << "the hero is not before it";
  EXPECT_EQ(Var(kDoorBehind), 1);
  // (85, 205) lies inside the open door's rectangle, and (140, 160) inside the character's, by the
  // edges the next test tries.
  Tap(85, 205);
  ASSERT_TRUE(RunUntil([this] { return Object(kDoor).layer == 33000; }, 300));
  EXPECT_EQ(Var(kDoorInFront), 1);
  Tap(140, 160);
  ASSERT_TRUE(RunUntil([this] { return Object(0x100182).layer == 33000; }, 300));
  EXPECT_EQ(Var(kCharacterInFront), 1);
  EXPECT_EQ(Var(kCharacterBehind), 0);
}

// The rectangles the hero's place is measured against: their left and top
// edges lie inside, their right and bottom edges outside. The hero stands
// on the walk map's two-pixel cells: the edges he can reach are tried.
TEST_F(Room20009Test, TheLayersChangeAtTheEdgesOfTheirRectangles) {
  const struct {
    const char* name;
    Point at;
    int character;
    int door;
  } places[] = {
      {"inside the character's rectangle", {116, 136}, 33000, 0},
      {"on its right edge", {160, 136}, 20, 0},
      {"at its bottom right", {158, 174}, 33000, 0},
      {"below it", {158, 176}, 20, 0},
      {"on the open door's left edge", {70, 196}, 20, 33000},
      {"on its right edge", {100, 196}, 20, 0},
      {"at its bottom right", {98, 214}, 20, 33000},
      {"on its bottom edge", {70, 216}, 20, 0},
  };
  Enter({{kCameFrom20006, 1}, {kDoorOpen, 1}});
  Frames(10);
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    Scene().GetHero()->SetPosition(place.at.x, place.at.y);
    // Every point is on even numbers, so SetPosition keeps it as given and the edge under test is
    // the one reached.
    ASSERT_EQ(Hero().pos, place.at);
    // The layer changes at once and holds while he stands there.
    for (int frame = 1; frame <= 2; ++frame) {
      Frame();
      EXPECT_EQ(Object(0x100182).layer, place.character) << "frame " << frame;
      EXPECT_EQ(Object(kDoor).layer, place.door) << "frame " << frame;
    }
  }
  // The closed door stays behind him.
  Enter({{kCameFrom20006, 1}});
  Frames(10);
  // (70, 196) is inside the open door's rectangle, yet a closed door stays at layer 0.
  Scene().GetHero()->SetPosition(70, 196);
  Frame();
  EXPECT_EQ(Object(kDoor).layer, 0);
  EXPECT_EQ(Var(kDoorInFront), 0);

  // The corner group stirs inside (172, 212)-(255, 239).
  const struct {
    Point at;
    int played;
  } corner[] = {{{172, 212}, 1}, {{254, 238}, 1}, {{170, 212}, 0}, {{172, 210}, 0}};
  for (const auto& c : corner) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    // A fresh Enter for each point, since the corner plays only once per visit.
    Enter({{kCameFrom20006, 1}});
    Frames(10);
    Scene().GetHero()->SetPosition(c.at.x, c.at.y);
    ASSERT_EQ(Hero().pos, c.at);
    Frame();
    EXPECT_EQ(Var(kCornerPlayed), c.played);
    EXPECT_EQ(Object(0x20E1B).visible, c.played == 1);
  }
}

// Each step of the one-time sequence and of the corner animation plays its
// own passes at its own rate.
TEST_F(Room20009Test, TheSequenceAndTheCornerPlayTheirStepsAtTheirPace) {
  Enter(With(kAllConditions, {{kCameFrom20006, 1}}));
  Frame();
  ASSERT_TRUE(RunUntil([this] { return Var(kSequencePlayed) == 1; }, 2000));
  const struct {
    uint32_t clip;
    uint32_t passes;
    int fps;
  } steps[] = {{0x20E0C, 2, 1}, {0x20E0F, 5, 2}};
  for (const auto& step : steps) {
    EXPECT_EQ(Clip(step.clip)->m_nRepeat, step.passes) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps) << std::hex << step.clip;
  }
  EXPECT_EQ(Clip(kObjectToTake)->m_nRepeat, 1u);
  // 0x20E10 is what the sequence leaves playing at 2 frames a second, the same clip a game loaded
  // after the sequence shows.
  EXPECT_EQ(Clip(0x20E10)->GetFps(), 2);
  EXPECT_EQ(Clip(0x20E10)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Object(0x20E0C).visible);
  EXPECT_FALSE(Object(0x20E0F).visible);

  Enter({{kCameFrom20006, 1}});
  Frames(10);
  Scene().GetHero()->SetPosition(210, 220);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E1C).visible; }, 500));
  EXPECT_EQ(Clip(0x20E1B)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20E1B)->GetFps(), 3);
  EXPECT_EQ(Clip(0x20E1C)->m_nRepeat, 1u);
}

// The later line opens only with both halves of the story told.
TEST_F(Room20009Test, StartOpensTheLaterLineOnlyWithBothFlags) {
  const struct {
    const char* name;
    VarValues vars;
    Lines texts;
  } cases[] = {
      {"both", {{StoryFlag25, 1}, {StoryFlag26, 1}}, {"text+ 14180"}},
      {"only room 0x20006's", {{StoryFlag25, 1}}, {}},
      {"only this room's", {{StoryFlag26, 1}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Start enables text 14180 only when both StoryFlag25 and StoryFlag26 are set. One alone
    // enables nothing.
    Enter(With(c.vars, {{kCameFrom20006, 1}}));
    EXPECT_EQ(Journal("text"), c.texts);
  }
  // Line 14088 waits for the fourth condition as for the others.
  Enter({{kCameFrom20006, 1}, {kCondition1, 1}, {kCondition2, 1}, {StoryFlag23, 1}});
  Frames(3);
  EXPECT_TRUE(Journal("text").empty());
  // The flag is left set, so the line can still be enabled once kCondition4 comes.
  EXPECT_EQ(Var(StoryFlag23), 1);
}

TEST_F(Room20009Test, LineHooksGiveItemsAndSetTheStory) {
  const struct {
    const char* name;
    VarValues vars;
    uint32_t text;
    VarValues expect;
    Lines journal;
  } cases[] = {
      {"14092 sets the fourth condition", {}, 14092, {{kCondition4, 1}, {StoryFlag23, 1}}, {}},
      // Armed after the line, the sequence starts at once.
      {"14123 arms with all four",
       kAllConditions,
       14123,
       {{kSequenceArmed, 1}, {kCondition3, 0}},
       {"text- 14054", "text- 14001", "text- 14002", "text- 14003"}},
      {"14123 already armed changes nothing",
       With(kAllConditions, {{kSequenceArmed, 1}, {kSequencePlayed, 1}}),
       14123,
       {{kSequenceArmed, 1}, {kCondition3, 1}},
       {}},
      {"14123 without the fourth",
       {{kCondition1, 1}, {kCondition2, 1}, {kCondition3, 1}},
       14123,
       {{kSequenceArmed, 0}},
       {}},
      {"14158 before room 0x20006 raised its flag", {}, 14158, {{StoryFlag26, 1}}, {}},
      {"14158 after it", {{StoryFlag25, 1}}, 14158, {{StoryFlag26, 1}}, {"text+ 14180"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    Say(c.text);
    ASSERT_TRUE(RunUntilTalkDone());
    // Only the vars a case lists are checked.
    for (const auto& [id, value] : c.expect) EXPECT_EQ(Var(id), value) << std::hex << id;
    EXPECT_EQ(Journal("text"), c.journal);
  }
}

TEST_F(Room20009Test, Line14231HandsOverItsItemAfterTheClip) {
  Enter({{kCameFrom20006, 1}});
  Say(14231);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E02).visible; }, 500));
  EXPECT_FALSE(Object(0x20E09).visible);
  EXPECT_EQ(ClipOf(0x20E02).GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(ClipOf(0x20E02).GetFps(), 5);
  EXPECT_TRUE(Journal("item").empty());
  // The clip has played to its last frame when the item comes.
  int lastSeen = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!Journal("item+ 0xa0183").empty()) return true;
        if (Object(0x20E02).visible) lastSeen = Object(0x20E02).frame;
        return false;
      },
      500));
  EXPECT_EQ(lastSeen, ClipOf(0x20E02).LastFrame());
  EXPECT_FALSE(Object(0x20E02).visible);
  EXPECT_TRUE(Object(0x20E09).visible);
  EXPECT_TRUE(RunUntilTalkDone());
}

TEST_F(Room20009Test, Line14231TurnsTheHeroAtTheClipsThirdFrame) {
  Enter({{kCameFrom20006, 1}});
  // The hero stands at (180, 200) facing 0, so the first facing change seen marks the turn.
  LoadSavedGame(0x20009, {180, 200}, 0);
  Say(14231);
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E02).visible; }, 500));
  ASSERT_TRUE(RunUntil([this] { return Hero().facing != 0; }, 500));
  EXPECT_EQ(Object(0x20E02).frame, 3);
  // Within 50 frames of that first change he ends facing 180.
  ASSERT_TRUE(RunUntil([this] { return Hero().facing == 180; }, 50)) << "turned away";
}

TEST_F(Room20009Test, Line14034IsFollowedByTheHerosLine14059) {
  Enter({{kCameFrom20006, 1}});
  Say(14034);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 14059").empty(); }, 1500));
  EXPECT_EQ(Journal("line"), (Lines{"line 14034:0", "line 14059:0"}));
}

TEST_F(Room20009Test, Line14256TradesTheItems) {
  Enter({{kCameFrom20006, 1}});
  // Only 0xA01C5 is carried. 0xA01C7 is defined with an icon of its own, so the line can give it.
  Carry(0xA01C5);
  m_state.DefineItem(0xA01C7, 0x40002);
  Say(14256);
  ASSERT_TRUE(RunUntilTalkDone());
  // The new item is added before the old one is taken away.
  EXPECT_EQ(Journal("item"), (Lines{"item+ 0xa01c5", "item+ 0xa01c7", "item- 0xa01c5"}));
}

TEST_F(Room20009Test, Line14236WalksTheHeroUpFirst) {
  Enter({{kCameFrom20006, 1}});
  Say(14236);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 14236").empty(); }, 1500));
  EXPECT_EQ(Hero().pos, Point(186, 108));
  EXPECT_EQ(Hero().facing, 135);
}

TEST_F(Room20009Test, NewsWaitsUntilTheResetWasCarriedOut) {
  Enter({{kCameFrom20006, 1}});
  Frame();
  // The item script clears the reset and the news flags at its next pass;
  // only then does the pending flag become the room's news flag.
  SetVar(0xD0000014, 1);
  SetVar(0xD0000015, 1);
  SetVar(0xD0000013, 1);
  // First pass: the reset 0xD0000014 and the news flag 0xD0000013 drop to 0, while the pending
  // 0xD0000015 stays at 1. The second pass moves the pending flag into the news flag.
  Frame();
  EXPECT_EQ(Var(0xD0000014), 0);
  EXPECT_EQ(Var(0xD0000013), 0);
  EXPECT_EQ(Var(0xD0000015), 1);
  Frame();
  EXPECT_EQ(Var(0xD0000015), 0);
  EXPECT_EQ(Var(0xD0000013), 1);
}

TEST_F(Room20009Test, TheShadowFollowsTheSetting) {
  Enter({{kCameFrom20006, 1}});
  Frame();
  EXPECT_FALSE(Object(0x10682).visible);
  // shadows is the kit's shadow setting, and it takes effect at the next frame.
  shadows = true;
  Frame();
  EXPECT_TRUE(Object(0x10682).visible);
}

TEST_F(Room20009Test, Line14131PlaysItsClipAndRestsAgain) {
  Enter({{kCameFrom20006, 1}});
  Say(14131);
  // The clip replaces the rest clip 0x20E09 while it plays, and the rest clip returns when it
  // ends.
  ASSERT_TRUE(RunUntil([this] { return Object(0x20E23).visible; }, 500));
  EXPECT_FALSE(Object(0x20E09).visible);
  ASSERT_TRUE(RunUntil([this] { return !Object(0x20E23).visible; }, 500));
  EXPECT_TRUE(Object(0x20E09).visible);
}

TEST_F(Room20009Test, Line14045TurnsTheHeroDuringItsSecondPause) {
  Enter({{kCameFrom20006, 1}});
  Frames(20);
  Say(14045);
  Frames(10);
  // For the first ten frames the hero keeps 180 and no line shows. He turns to 315 before the line
  // appears.
  EXPECT_EQ(Hero().facing, 180) << "the first pause";
  EXPECT_TRUE(Journal("line").empty());
  ASSERT_TRUE(RunUntil([this] { return Hero().facing == 315; }, 100));
  EXPECT_TRUE(Journal("line").empty()) << "the line waits for the second pause";
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 14045").empty(); }, 100));
  // The text after it turns him neither soon nor late.
  Enter({{kCameFrom20006, 1}});
  Frames(20);
  // The text that follows 14045, hooked on its own, leaves the facing at 180.
  Hook(true, 14046, 0, 100);
  EXPECT_EQ(Hero().facing, 180);
}

// After 14163 and 14165 the room's hooks rest for a second and a half: a
// hook posted behind them runs only then.
TEST_F(Room20009Test, TheHooksAfter14163And14165PauseForASecondAndAHalf) {
  for (uint32_t text : {14163u, 14165u}) {
    SCOPED_TRACE(text);
    Enter({{kCameFrom20006, 1}});
    Frames(2);
    // Cleared so the journal holds only what the hooks below bring.
    journal.clear();
    Hook(false, text, 0, 0);
    Hook(false, 14034, 0, 0);
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [this, &frames] {
          ++frames;
          return !Journal("line 14059").empty();
        },
        200));
    // 40 ms frames.
    EXPECT_GE(frames * 40, 1500);
    EXPECT_LE(frames * 40, 1500 + 4 * 40);
  }
  // Without a pause the follow-up comes at once, also behind the texts
  // after the two.
  for (uint32_t text : {0u, 14164u, 14166u}) {
    SCOPED_TRACE(text);
    Enter({{kCameFrom20006, 1}});
    Frames(2);
    journal.clear();
    if (text != 0) Hook(false, text, 0, 0);
    Hook(false, 14034, 0, 3);
    EXPECT_EQ(Journal("line"), Lines{"line 14059:0"});
  }
}

// The clips of lines 14231 and 14131 play once, the first at 5 frames a
// second, said by the idle character inside a conversation that holds it.
TEST_F(Room20009Test, TheLineClipsPlayOnce) {
  for (auto [text, clip] : {std::pair{14231u, 0x20E02u}, std::pair{14131u, 0x20E23u}}) {
    SCOPED_TRACE(text);
    RunScenario({.name = "said",
                 .room = kRoom,
                 .vars = {{kCameFrom20006, 1}},
                 .inputs = {HookedLine(text, 0, 0x20E03)}});
    EXPECT_EQ(ClipOf(clip).m_nRepeat, 1u);
    if (clip == 0x20E02) {
      EXPECT_EQ(ClipOf(clip).GetFps(), 5);
    }
  }
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census20009() {
  std::vector<uint32_t> ids;
  // Every range includes its end and skips 0xE0D05. The ranges give 39 + 4 + 3 + 3 + 3 + 3 = 55
  // ids, and the seven single ids make 62.
  for (auto [first, last] : {std::pair{0x20E01u, 0x20E27u}, std::pair{0xE0D01u, 0xE0D04u},
                             std::pair{0xE0D06u, 0xE0D08u}, std::pair{0xD0181u, 0xD0183u},
                             std::pair{0xF0001u, 0xF0003u}, std::pair{0x100181u, 0x100183u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x10681u, 0x10682u, 0x6000Eu, 0x20718u, 0x2093Au, 0x1000A3u, 0x1000E2u})
    ids.push_back(id);
  return ids;
}

TEST_F(Room20009Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  // Entered with no vars, so no neighbour flag shapes what is made.
  Enter({});
  const std::vector<uint32_t> census = Census20009();
  ASSERT_EQ(census.size(), 62u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Moving to 0x10006 must release every one of the 62 objects.
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

using Room20009HookedShowsTest = HookedShowsTest;

// The idle character's clips after its lines, inside a conversation that
// holds it.
TEST_F(Room20009HookedShowsTest, TheIdleCharactersClipsReachItWhileAConversationHoldsIt) {
  constexpr uint32_t kSpeaks = 0x20E03;
  // Each row has the line's clip shown while the rest clip 0x20E09 is hidden, the clip hidden
  // again at the end, and the idle character held by the conversation.
  const std::vector<HookedShow> rows = {
      {.name = "after 14231: it hands over the item",
       .text = 14231,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {0x20E02},
       .hiddenMeanwhile = {0x20E09},
       .hiddenAtEnd = {0x20E02},
       .afterLine = true,
       .held = ::room20009::kIdleCharacter},
      {.name = "after 14131: it gestures",
       .text = 14131,
       .line = 0,
       .speaker = kSpeaks,
       .shown = {0x20E23},
       .hiddenMeanwhile = {0x20E09},
       .hiddenAtEnd = {0x20E23},
       .afterLine = true,
       .held = ::room20009::kIdleCharacter},
  };
  CheckHookedShows({.name = "the room", .room = kRoom, .vars = {{kCameFrom20006, 1}}}, rows);
}

using Room20009QuietTextsTest = QuietTextsTest;

TEST_F(Room20009QuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text :
       {14237u, 14257u, 14046u, 14232u, 14132u, 14093u, 14159u, 14164u, 14166u, 14035u, 14124u}) {
    texts.push_back({text});
  }
  CheckQuietTexts({.name = "the room", .room = kRoom, .vars = {{kCameFrom20006, 1}}}, texts,
                  {0x20E02, 0x20E23, 0x20E09},
                  {StoryFlag23, StoryFlag26, kCondition4, kSequenceArmed});
}
}  // namespace room20009test
}  // namespace kit
