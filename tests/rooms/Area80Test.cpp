// What the rooms of area 0x80 share, on the room kit: the area timer
// started by line 28017 and carried through the variables from one room's
// timer to the next, its expiry turning the item back once, its end in the
// hub; the hook after line 29243; the call to room 0x800007 that waits for
// the hero to be free; the area music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Area80.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomManager.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace kit::area80test {
namespace {

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

constexpr uint32_t kOtherItem = 0xA00C1;
// A room that runs no script of its own while the hero stands.
constexpr uint32_t kQuietRoom = 0x100001;

class Area80Test : public RoomKit {
 protected:
  // A room with the hero, made a room of the area as far as the mechanisms
  // see it: the two items and the timer object.
  void StartRoom() {
    StartGame(kQuietRoom);
    m_state.DefineItem(area80::kTimedItem, 0x40281);
    m_state.DefineItem(area80::kFormerItem, 0x40282);
    m_state.DefineItem(kOtherItem, 0x40283);
    ASSERT_NE(Scene().AddRoomObject(0, area80::kAreaTimer), 0);
  }
  CTimer& Timer() { return *dynamic_cast<CTimer*>(Scene().FindObject(area80::kAreaTimer)); }
  void SetTimerVars(int32_t on, int32_t armed, int32_t expired) {
    SetVar(VarAreaTimerOn, on);
    SetVar(VarAreaTimerArmed, armed);
    SetVar(VarAreaTimerExpired, expired);
  }
  CRoom& Room() { return *Scene().GetRoomManager()->GetCurrentRoom(); }
};

TEST_F(Area80Test, Line28017GivesTheItemAndHeardAgainKeepsTheDeadline) {
  StartRoom();
  Scene().AddItem(kOtherItem);
  area80::StartAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_EQ(Items(), (ItemList{kOtherItem, area80::kTimedItem}));
  EXPECT_EQ(Var(VarAreaTimerOn), 1);
  EXPECT_EQ(Var(VarAreaTimerArmed), 1);
  EXPECT_EQ(Timer().GetRemainingMs(), 60000);

  Frames(25);  // one second of the fixed-step clock
  area80::StartAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_EQ(Items(), (ItemList{kOtherItem, area80::kTimedItem})) << "no second item";
  EXPECT_NEAR(Timer().GetRemainingMs(), 59000, 1) << "no new deadline";

  // After an expiry the line takes the former item back.
  StartRoom();
  Scene().AddItem(area80::kFormerItem);
  SetTimerVars(1, 0, 1);
  area80::StartAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_EQ(Items(), ItemList{area80::kTimedItem});
  EXPECT_EQ(Var(VarAreaTimerExpired), 0);
  EXPECT_EQ(Var(VarAreaTimerArmed), 1);
}

TEST_F(Area80Test, TheNextRoomRestoresTheStoredTime) {
  struct Case {
    const char* name;
    int32_t on, stored;
    bool running;
    int32_t remaining;
  };
  const Case cases[] = {
      {"carried", 1, 2000, true, 2000},
      {"ran out in the last stored frame: fires at once", 1, -40, true, 0},
      {"not carried", 0, 2000, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRoom();
    SetVar(VarAreaTimerOn, c.on);
    SetVar(VarAreaTimerMs, c.stored);
    area80::RestoreAreaTimer(Scene(), area80::kAreaTimer);
    EXPECT_EQ(Timer().IsRunning(), c.running);
    EXPECT_EQ(Timer().GetRemainingMs(), c.remaining);
  }
}

TEST_F(Area80Test, TheTimeLeftIsStoredOnlyWhileCarried) {
  // A room without the timer object has no time left to store.
  StartGame(kQuietRoom);
  SetVar(VarAreaTimerOn, 1);
  SetVar(VarAreaTimerMs, 5000);
  area80::StoreAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_EQ(Var(VarAreaTimerMs), 0);

  // Room 0x800007 takes no part while the timer runs: it neither restores,
  // stores nor tests the time, and the item keeps its form past the time.
  RunScenario({.name = "room 0x800007",
               .room = area80::kRoom800007,
               .vars = {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 200}},
               .items = {area80::kTimedItem},
               .inputs = {Wait(50)},
               .expectVars = {{VarAreaTimerOn, 1},
                              {VarAreaTimerArmed, 1},
                              {VarAreaTimerMs, 200},
                              {VarAreaTimerExpired, 0}},
               .expectRoom = area80::kRoom800007,
               .expectItems = ItemList{area80::kTimedItem}});
  EXPECT_EQ(Scene().FindObject(area80::kAreaTimer), nullptr);

  StartRoom();
  SetVar(VarAreaTimerOn, 1);
  SetVar(VarAreaTimerMs, 5000);
  area80::RestoreAreaTimer(Scene(), area80::kAreaTimer);
  Frames(25);
  area80::StoreAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_NEAR(Var(VarAreaTimerMs), 4000, 1);

  SetVar(VarAreaTimerOn, 0);
  Frames(25);
  area80::StoreAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_NEAR(Var(VarAreaTimerMs), 4000, 1) << "the hub stopped the carrying";

  // Run out and stopped: 0 is stored.
  SetVar(VarAreaTimerOn, 1);
  Timer().Stop();
  area80::StoreAreaTimer(Scene(), area80::kAreaTimer);
  EXPECT_EQ(Var(VarAreaTimerMs), 0);
}

TEST_F(Area80Test, TheExpiryTurnsTheItemBackOnce) {
  struct Case {
    const char* name;
    int32_t armed;
    ItemList items;
    int32_t expired;
  };
  const Case cases[] = {
      {"pending", 1, {kOtherItem, area80::kFormerItem}, 1},
      {"handed over: the timer only stops", 0, {area80::kTimedItem, kOtherItem}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRoom();
    Scene().AddItem(area80::kTimedItem);
    Scene().AddItem(kOtherItem);
    SetTimerVars(1, c.armed, 0);
    Timer().Start(80);
    area80::CheckAreaTimer(Scene(), area80::kAreaTimer);
    EXPECT_EQ(Items().size(), 2u) << "not before the deadline";
    EXPECT_EQ(Var(VarAreaTimerArmed), c.armed);
    Frames(3);
    area80::CheckAreaTimer(Scene(), area80::kAreaTimer);
    EXPECT_EQ(Items(), c.items);
    EXPECT_EQ(Var(VarAreaTimerArmed), 0);
    EXPECT_EQ(Var(VarAreaTimerExpired), c.expired);
    EXPECT_EQ(Var(VarAreaTimerOn), 1);
    EXPECT_FALSE(Timer().IsRunning());
    // Stopped: a later frame changes nothing.
    SetVar(VarAreaTimerArmed, 1);
    area80::CheckAreaTimer(Scene(), area80::kAreaTimer);
    EXPECT_EQ(Items(), c.items);
  }
}

TEST_F(Area80Test, TheHubEndsTheCarryingOrTakesTheItem) {
  StartRoom();
  area80::StartAreaTimer(Scene(), area80::kAreaTimer);
  area80::StopCarryingAreaTimer(Scene());
  EXPECT_EQ(Var(VarAreaTimerOn), 0);
  EXPECT_EQ(Var(VarAreaTimerArmed), 1) << "the item still turns back in this room";
  EXPECT_TRUE(Timer().IsRunning());
  EXPECT_EQ(Items(), ItemList{area80::kTimedItem});

  area80::HandOverTimedItem(Scene());
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Var(VarAreaTimerArmed), 0);
}

TEST_F(Area80Test, Line29243EnablesByTheStoryFlags) {
  struct Case {
    const char* name;
    int32_t flag19, flag24;
    Lines texts;
  };
  const Case cases[] = {
      {"neither: only the flag", 0, 0, {}},
      {"flag 19 first", 1, 1, {"text+ 29185"}},
      {"flag 24: after line 29158", 0, 1, {"text+ 29270", "text- 29160"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRoom();
    SetVar(StoryFlag19, c.flag19);
    SetVar(StoryFlag24, c.flag24);
    area80::OpenTheAnswersOfTheSharedLine(Scene());
    EXPECT_EQ(Journal("text"), c.texts);
    EXPECT_EQ(Var(StoryFlag20), 1);
  }
}

TEST_F(Area80Test, TheCallToRoom800007WaitsForTheHeroToBeFree) {
  StartRoom();
  EXPECT_EQ(area80::CallToRoom800007(Room()), 1);
  EXPECT_TRUE(InventoryShown()) << "no call, nothing hidden";

  SetVar(VarFinalSceneCall, 1);
  Lock(0, true);
  EXPECT_EQ(area80::CallToRoom800007(Room()), 1);
  EXPECT_FALSE(InventoryShown());
  EXPECT_EQ(Var(VarFinalSceneCall), 1);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kQuietRoom) << "a conversation holds him";

  // Free: everything stops at once, a remark in passing too.
  Lock(0, false);
  Scene().SayAmbient(100, 0, 100, 100, 1);
  ASSERT_TRUE(RunUntil([this] { return Scene().GetAmbientTalker()->IsBusy(); }, 20));
  EXPECT_EQ(area80::CallToRoom800007(Room()), 0);
  EXPECT_FALSE(Scene().GetAmbientTalker()->IsBusy());
  EXPECT_EQ(Var(VarFinalSceneCall), 0);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), area80::kRoom800007);
}

TEST_F(Area80Test, TheAreaMusicPlays) {
  StartRoom();
  // Defined by the hub and room 0x800006; any music entry plays here.
  Scene().DefineTrack(0xC0012, 0x2000002);
  journal.clear();
  area80::StartAreaMusic(Scene());
  Frames(1);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0012 fade 1 loop 1027-133019"});
}

}  // namespace
}  // namespace kit::area80test
