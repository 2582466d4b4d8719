// The rules for room code: what the compiler refuses, what debug builds stop
// at with a message naming the room, and how release builds go on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Room code reaches the frame loop only through the wait helpers.
template <class Room>
concept ReachesDetach = requires(Room& room) {
  room.Detach();
};
template <class Room>
concept ReachesResync = requires(Room& room) {
  room.Resync();
};
template <class Room>
concept ReachesStopScripts = requires(Room& room) {
  room.StopScripts();
};
static_assert(!ReachesDetach<ScriptRoom>);
static_assert(!ReachesResync<ScriptRoom>);
static_assert(!ReachesStopScripts<ScriptRoom>);
static_assert(requires(ScriptRoom & room) { room.ScriptSleep(0u); });

// Outside the script threads a wait cannot wait: it returns at once. (One
// whose condition does not hold stops debug builds, below.)
TEST_F(WorldTest, WaitsOutsideTheScriptThreadsReturnAtOnce) {
  EnterFirstRoom();
  Room(1).WaitUntil([] { return true; }, 300);
  Room(1).ScriptSleep(0);
#ifdef NDEBUG
  Room(1).WaitUntil([] { return false; }, 300);
  Room(1).ScriptSleep(2000);
#endif
  EXPECT_FALSE(Room(1).IsEventThreadDetached());
  Frame();
  EXPECT_EQ(host.trace, (Lines{"E1 0 1", "S1 0"}));
}

#ifdef NDEBUG
TEST_F(WorldTest, HandlerReturningZeroWithoutARequestDoesNotHangTheFrames) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom&, const CRoomEvent&) { return 0; };
  Room(1).onHook = [](ScriptRoom&, const CDialogueHook&) { return 0; };
  host.talkerWaiting[0] = true;
  manager.PostDialogueHook({1, 0, 1, 0, 6});
  manager.PostDialogueHook({0, 0, 2, 0, 6});
  Frames(4);
  // The loops ended after their first run; the frames go on, and the
  // talker is answered for the hook that could not run.
  EXPECT_EQ(host.Lines("E1").size(), 1u);
  EXPECT_EQ(host.Lines("S1").size(), 4u);
  EXPECT_EQ(host.Lines("H1").size(), 1u);
  host.talkerWaiting[0] = true;
  manager.PostDialogueHook({0, 0, 3, 0, 6});
  Frame();
  EXPECT_EQ(host.Lines("answer"), (Lines{"answer 0 14", "answer 0 15"}));
  // Entering the room again gives it fresh threads.
  Room(1).onEvent = nullptr;
  manager.GotoRoom(1);
  Frames(2);
  EXPECT_EQ(host.Lines("E1").size(), 2u);
}

TEST_F(WorldTest, HandlerThatSwallowsTheStopEndsAllTheSame) {
  EnterFirstRoom();
  bool ranOn = false;
  Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_TAP_OBJECT) {
      try {
        room.WaitUntil([] { return false; }, 0);
      } catch (...) {
        ranOn = true;
      }
    }
    return 1;
  };
  Frame(EVT_TAP_OBJECT);
  RunBounded("leaving the room", [&] {
    manager.GotoRoom(2);
    Frame();
  });
  EXPECT_TRUE(ranOn);
  Room(1).onEvent = nullptr;
  manager.GotoRoom(1);
  Frame();
  host.trace.clear();
  Frame(EVT_TAP_WALKABLE);
  EXPECT_EQ(host.Lines("E1").size(), 1u);
}
#else
TEST_F(WorldTest, BrokenRoomRulesStopDebugBuildsNamingTheRoom) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto spin = [](ScriptRoom& room) {
    while (room.State().GetVar(9) == 0) Sleep(0);
  };
  struct Case {
    std::function<void()> run;
    const char* message;
  };
  const Case cases[] = {
      {[&] {
         // The old idiom without its hand-over: polling by itself.
         Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent&) {
           spin(room);
           return 1;
         };
         Frame();
       },
       "room 0x1: the event script neither returned nor waited within 1000 ms"},
      {[&] {
         Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent&) {
           room.WaitUntil(
               [&] {
                 spin(room);
                 return true;
               },
               0);
           return 1;
         };
         Frames(2);
       },
       "room 0x1: the event script did not answer its window within 1000 ms"},
      {[&] {
         Room(1).onHook = [&](ScriptRoom& room, const CDialogueHook&) {
           spin(room);
           return 1;
         };
         manager.PostDialogueHook({1, 0, 1, 0, 6});
         Frame();
       },
       "room 0x1: the line hook neither returned nor waited within 1000 ms"},
      {[&] { Room(1).ScriptSleep(300); },
       "room 0x1: waits outside its script threads for a condition that does not hold"},
      {[&] {
         Room(1).onEvent = [](ScriptRoom&, const CRoomEvent&) { return 0; };
         Frames(2);
       },
       "room 0x1: event handler returned 0 without a room change or menu"},
      {[&] {
         Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent&) {
           try {
             room.WaitUntil([] { return false; }, 0);
           } catch (...) {
           }
           return 1;
         };
         Frame();
         manager.GotoRoom(2);
         Frame();
       },
       "room 0x1: the event script returned after its stop instead of unwinding"},
      {[&] {
         ScriptRoom room;
         room.SetOwner(&manager);
         room.SetId(3);
         room.Enter();
       },
       "room 0x3: deleted while its scripts run"},
  };
  for (const Case& c : cases) {
    EXPECT_DEATH(
        {
          CScriptThread::SetHandBackLimit(1000);
          EnterFirstRoom();
          RunBounded("the frames", c.run);
        },
        c.message);
  }
}
#endif

}  // namespace
}  // namespace test
