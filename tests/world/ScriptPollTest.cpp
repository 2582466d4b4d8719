// The detached scripts' look at the world between two ticks, which the scene
// gives them after it stopped the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kWalkDone = 1;
constexpr uint32_t kWaitEnded = 2;

// A script that walks the hero on a popup verb and waits for the walk.
int WaitForTheWalkOnLook(ScriptRoom& room, const CRoomEvent& event) {
  if (event.type == EVT_LOOK) {
    room.WaitUntil([&room] { return room.State().GetVar(kWalkDone) == 1; }, 0);
    room.State().SetVar(kWaitEnded, 1);
  }
  return 1;
}

// A tap while a script waits for the hero's walk: the scene stops the hero
// (walk done), lets the scripts look, and starts the new walk (walk not done)
// before the frame's tick. The wait ends in that tick, and the frame's event
// reaches the room there: the tap itself, or, when the tap sent the hero to
// an object's walk point, nothing that frame and the object tap on arrival.
TEST_F(WorldTest, TapDuringAWalkWaitEndsTheWaitAndReachesTheRoom) {
  struct Case {
    int32_t tapFrameType;
    bool walksToTheObject;
    Lines events;
  };
  const Case cases[] = {
      {EVT_TAP_WALKABLE, false, {"E1 20 1", "E1 5 4", "E1 0 5"}},
      {EVT_TAP_OBJECT, false, {"E1 20 1", "E1 13 4", "E1 0 5"}},
      {EVT_NONE, true, {"E1 20 1", "E1 0 4", "E1 0 5", "E1 0 6", "E1 13 7", "E1 0 8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapFrameType);
    EnterFirstRoom();
    frame = 0;
    host.state.SetVar(kWalkDone, 0);
    host.state.SetVar(kWaitEnded, 0);
    Room(1).onEvent = WaitForTheWalkOnLook;
    Frame(EVT_LOOK);
    Frames(2);
    ASSERT_TRUE(Room(1).IsEventThreadDetached());

    host.state.SetVar(kWalkDone, 1);
    EXPECT_EQ(Room(1).PollDetachedScripts(), 1);
    host.state.SetVar(kWalkDone, 0);
    // The script runs on only in the tick.
    EXPECT_EQ(host.state.GetVar(kWaitEnded), 0);
    Frame(c.tapFrameType, 7);
    EXPECT_EQ(host.state.GetVar(kWaitEnded), 1);
    EXPECT_FALSE(Room(1).IsEventThreadDetached());
    if (c.walksToTheObject) {
      Frames(2);
      host.state.SetVar(kWalkDone, 1);
      Frame(EVT_TAP_OBJECT, 7);
    }
    Frame();
    EXPECT_EQ(host.Lines("E1"), c.events);
    manager.GotoRoom(2);
    Frame();
  }
}

// Both scripts waiting: each looks once per call, a condition that does not
// hold leaves its script to the next tick's own look, and a paused room or a
// call from a script thread looks at nothing.
TEST_F(WorldTest, PollingLooksOnceAtEachDetachedScript) {
  EnterFirstRoom();
  int eventLooks = 0;
  int hookLooks = 0;
  int pollsFromTheScript = -1;
  Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_LOOK) {
      room.WaitUntil(
          [&] {
            ++eventLooks;
            return room.State().GetVar(1) == 1;
          },
          0);
      pollsFromTheScript = room.PollDetachedScripts();
    }
    return 1;
  };
  Room(1).onHook = [&](ScriptRoom& room, const CDialogueHook&) {
    room.WaitUntil(
        [&] {
          ++hookLooks;
          return room.State().GetVar(1) == 1;
        },
        0);
    return 1;
  };
  host.talkerWaiting[0] = true;
  manager.PostDialogueHook({1, 0, 500, 0, 6});
  Frame(EVT_LOOK);
  ASSERT_TRUE(Room(1).IsEventThreadDetached());
  ASSERT_TRUE(Room(1).IsHookThreadDetached());
  eventLooks = hookLooks = 0;

  EXPECT_EQ(Room(1).PollDetachedScripts(), 0);
  EXPECT_EQ(eventLooks, 1);
  EXPECT_EQ(hookLooks, 1);
  Frame();
  EXPECT_EQ(eventLooks, 2);
  EXPECT_TRUE(Room(1).IsEventThreadDetached());

  host.state.SetVar(1, 1);
  manager.Pause(1, 0);
  EXPECT_EQ(Room(1).PollDetachedScripts(), 0);
  EXPECT_EQ(eventLooks, 2);
  manager.Pause(0, 0);
  EXPECT_EQ(Room(1).PollDetachedScripts(), 2);
  // Scripts that wait for the tick are not asked again.
  EXPECT_EQ(Room(1).PollDetachedScripts(), 2);
  EXPECT_EQ(eventLooks, 3);
  EXPECT_EQ(hookLooks, 3);
  EXPECT_TRUE(host.Lines("answer").empty());

  Frame();
  EXPECT_EQ(eventLooks, 3);
  EXPECT_EQ(pollsFromTheScript, 0);
  EXPECT_FALSE(Room(1).IsEventThreadDetached());
  EXPECT_FALSE(Room(1).IsHookThreadDetached());
  EXPECT_EQ(host.Lines("answer"), (Lines{"answer 0 14"}));
}

}  // namespace
}  // namespace test
