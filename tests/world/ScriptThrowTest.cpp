// What a script throws: a wait's condition that throws, which the handler
// may catch and wait again, and anything else a handler lets out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/MemMgr.h"
#include "tests/world/WorldFixture.h"

namespace test {
namespace {

constexpr uint32_t kThrow = 1;
constexpr uint32_t kGoOn = 2;

// The condition throws when the frame loop looks (in a tick's window, or in
// the scene's look between two ticks); the handler catches it and waits
// again. Neither side is left waiting for the other, and the second wait
// ends when its own condition holds.
TEST_F(WorldTest, AHandlerThatCatchesWhatItsWaitThrewCanWaitAgain) {
  for (bool sceneLooks : {false, true}) {
    SCOPED_TRACE(sceneLooks ? "the scene's look" : "the tick's window");
    EnterFirstRoom();
    host.state.SetVar(kThrow, 0);
    host.state.SetVar(kGoOn, 0);
    bool caught = false;
    bool waitedAgain = false;
    Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
      if (event.type != EVT_TAP_OBJECT) return 1;
      try {
        room.WaitUntil(
            [&room] {
              if (room.State().GetVar(kThrow) == 1) throw std::runtime_error("condition");
              return false;
            },
            0);
      } catch (const std::runtime_error&) {
        caught = true;
        room.WaitUntil([&room] { return room.State().GetVar(kGoOn) == 1; }, 0);
        waitedAgain = true;
      }
      return 1;
    };
    Frame(EVT_TAP_OBJECT);
    ASSERT_TRUE(Room(1).IsEventThreadDetached());
    host.state.SetVar(kThrow, 1);
    RunBounded("the frames", [&] {
      if (sceneLooks) {
        EXPECT_EQ(Room(1).PollDetachedScripts(), 1);
      }
      Frames(3);
    });
    EXPECT_TRUE(caught);
    EXPECT_FALSE(waitedAgain);
    EXPECT_TRUE(Room(1).IsEventThreadDetached()) << "the second wait is a wait like any";
    host.state.SetVar(kGoOn, 1);
    RunBounded("the frames", [&] { Frame(); });
    EXPECT_TRUE(waitedAgain);
    EXPECT_FALSE(Room(1).IsEventThreadDetached());
    manager.GotoRoom(2);
    Frame();
  }
}

// Anything else a handler lets out is an error nothing can recover from:
// the "Fatal Error" box (headless, on standard error) naming the room, and
// exit status -1, in every build.
TEST_F(WorldTest, AnythingElseAScriptThrowsEndsTheProgramNamingTheRoom) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        EnterFirstRoom();
        Room(1).onEvent = [](ScriptRoom&, const CRoomEvent&) -> int {
          throw std::runtime_error("no such door");
        };
        RunBounded("the frames", [&] { Frame(); });
      },
      ::testing::ExitedWithCode(255),
      "\\[Fatal Error\\] room 0x1: the event script threw: no such door");
  EXPECT_EXIT(
      {
        EnterFirstRoom();
        Room(1).onHook = [](ScriptRoom& room, const CDialogueHook&) -> int {
          room.ScriptSleep(40);
          throw 7;
        };
        manager.PostDialogueHook({1, 0, 1, 0, 6});
        RunBounded("the frames", [&] { Frames(3); });
      },
      ::testing::ExitedWithCode(255),
      "\\[Fatal Error\\] room 0x1: the line hook threw something unknown");
}

// The application's handler hears of the error first and tears the game
// down, stopping the room's scripts on the way (the failed one among them):
// it hears of it once, and the box follows.
struct TearingDownHandler : CFatalErrorHandler {
  explicit TearingDownHandler(CRoomManager& manager) : m_manager(manager) {}
  void FatalError(const char16_t*) override {
    std::fprintf(stderr, "handler %d\n", ++m_heard);
    m_manager.RemoveRoom(1, 0);
  }
  CRoomManager& m_manager;
  int m_heard = 0;
};

TEST_F(WorldTest, TheFatalErrorOfAScriptIsReportedOnceWhileTheGameIsTornDown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TearingDownHandler handler(manager);
        CMemMgr heard(&handler);
        EnterFirstRoom();
        Room(1).onEvent = [](ScriptRoom&, const CRoomEvent&) -> int {
          throw std::runtime_error("no such door");
        };
        RunBounded("the frames", [&] { Frame(); });
      },
      ::testing::ExitedWithCode(255),
      testing::AllOf(testing::HasSubstr("handler 1\n[Fatal Error] room 0x1: the event script "
                                        "threw: no such door"),
                     testing::Not(testing::HasSubstr("handler 2"))));
}

}  // namespace
}  // namespace test
