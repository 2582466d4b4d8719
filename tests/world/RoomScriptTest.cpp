// The room's two script threads in lock step with the frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"
#include "world/SaveState.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(WorldTest, EveryFrameHandsTheRoomOneEventAndIdleFramesAreTypeZero) {
  EnterFirstRoom();
  Frame();
  Frame(EVT_TAP_WALKABLE);
  Frame(EVT_MOVE_OBJECT, 7);
  Frame();
  EXPECT_EQ(host.trace,
            (Lines{"E1 0 1", "S1 0", "E1 5 2", "S1 5", "E1 3 3", "S1 3", "E1 0 4", "S1 0"}));
  // The item script follows every OnEvent that returned nonzero.
  EXPECT_EQ(host.itemScriptTypes, (std::vector<int32_t>{0, 5, 3, 0}));
}

TEST_F(WorldTest, ItemScriptIsSkippedWhenOnEventReturnsZero) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent&) {
    room.Manager().GotoRoom(2);
    return 0;
  };
  Frame(EVT_TAP_OBJECT);
  EXPECT_TRUE(host.itemScriptTypes.empty());
  EXPECT_EQ(manager.GetCurrentRoom(), &Room(2));
}

// A script that waits ten frames sees, on its next OnEvent, the event of the
// frame after it finished, or the first double tap made during the wait.
TEST_F(WorldTest, ScriptDetachedForTenFramesSeesTheRightEventAfterwards) {
  struct Case {
    std::vector<int32_t> typesDuringWait;
    std::string expected;
  };
  const Case cases[] = {
      {{5, 5, 1, 5, 0, 0, 0, 0, 0, 0}, "E1 0 12"},
      {{5, 7, 5, 11, 0, 15, 0, 0, 0, 0}, "E1 7 3"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, "E1 15 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EnterFirstRoom();
    frame = 0;
    host.state.SetVar(1, 0);
    bool waited = false;
    Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
      if (event.type == EVT_TAP_OBJECT && !waited) {
        waited = true;
        room.WaitUntil([&room] { return room.State().GetVar(1) >= 10; }, 0);
        room.State().SetVar(2, 1);
      }
      return 1;
    };
    Frame(EVT_TAP_OBJECT);
    for (int32_t type : c.typesDuringWait) {
      EXPECT_TRUE(Room(1).IsEventThreadDetached());
      host.state.SetVar(1, host.state.GetVar(1) + 1);
      Frame(type);
    }
    // The condition held in frame 11's window: the script went on there.
    EXPECT_FALSE(Room(1).IsEventThreadDetached());
    EXPECT_EQ(host.state.GetVar(2), 1);
    Frame();
    Frame();
    const Lines events = host.Lines("E1");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "E1 13 1");
    EXPECT_EQ(events[1], c.expected);
    // The main thread went on with its frames meanwhile.
    EXPECT_EQ(host.Lines("S1").size(), 13u);
    manager.GotoRoom(2);
    Frame();
  }
}

TEST_F(WorldTest, PendingRequestSkipsOnEventSyncAndTheHookThreadForThatFrame) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_LOOK) room.Manager().RequestCutscene(0);
    return 1;
  };
  manager.PostDialogueHook({1, 0, 500, 0, 6});
  Frame(EVT_LOOK);
  EXPECT_EQ(host.trace, (Lines{"E1 20 1", "cutscene"}));
  host.trace.clear();
  Frame();
  EXPECT_EQ(host.trace, (Lines{"E1 0 2", "S1 0", "H1 1 500"}));
}

TEST_F(WorldTest, DetachingLineHookKeepsTheTalkerWaitingAndAnswersItOnce) {
  for (uint32_t before : {1u, 0u}) {
    SCOPED_TRACE(before);
    EnterFirstRoom();
    host.state.SetVar(1, 0);
    host.talkerWaiting[1] = true;
    Room(1).onHook = [](ScriptRoom& room, const CDialogueHook&) {
      room.WaitUntil([&room] { return room.State().GetVar(1) == 1; }, 0);
      return 1;
    };
    manager.PostDialogueHook({before, 1, 700, 2, 7});
    Frames(5);
    EXPECT_TRUE(Room(1).IsHookThreadDetached());
    EXPECT_TRUE(host.talkerWaiting[1]);
    EXPECT_TRUE(host.Lines("answer").empty());
    host.state.SetVar(1, 1);
    Frames(5);
    EXPECT_EQ(host.Lines("answer"), (Lines{before ? "answer 1 14" : "answer 1 15"}));
    EXPECT_EQ(host.Lines("H1").size(), 1u);
    manager.GotoRoom(2);
    Frame();
  }
}

TEST_F(WorldTest, TalkerThatNoLongerWaitsIsNotAnswered) {
  EnterFirstRoom();
  manager.PostDialogueHook({1, 0, 800, 0, 6});
  Frame();
  EXPECT_EQ(host.Lines("H1"), (Lines{"H1 1 800"}));
  EXPECT_TRUE(host.Lines("answer").empty());
}

TEST_F(WorldTest, SixthWaitingHookDropsTheOldest) {
  EnterFirstRoom();
  for (uint32_t text = 1; text <= 6; ++text) manager.PostDialogueHook({1, 0, text, 0, 6});
  Frames(7);
  EXPECT_EQ(host.Lines("H1"), (Lines{"H1 1 2", "H1 1 3", "H1 1 4", "H1 1 5", "H1 1 6"}));
}

TEST_F(WorldTest, HookPostedWhilePausedRunsAfterTheResume) {
  EnterFirstRoom();
  host.talkerWaiting[0] = true;
  manager.Pause(1, 0);
  manager.PostDialogueHook({0, 0, 900, 1, 8});
  Frames(3);
  EXPECT_TRUE(host.Lines("H1").empty());
  manager.Pause(0, 0);
  Frame();
  EXPECT_EQ(host.Lines("H1"), (Lines{"H1 0 900"}));
  EXPECT_EQ(host.Lines("answer"), (Lines{"answer 0 15"}));
}

TEST_F(WorldTest, PausingTwiceDoesNothingAndModeZeroKeepsTheScriptWhereItWaits) {
  EnterFirstRoom();
  host.state.SetVar(1, 0);
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_TAP_OBJECT) {
      room.WaitUntil([&room] { return room.State().GetVar(1) == 1; }, 0);
      room.State().SetVar(2, 1);
    }
    return 1;
  };
  Frame(EVT_TAP_OBJECT);
  manager.Pause(1, 0);
  manager.Pause(1, 1);  // already paused: the threads are not ended
  EXPECT_EQ(host.Lines("pause-sounds"), (Lines{"pause-sounds 1", "pause-sounds 1"}));
  host.state.SetVar(1, 1);
  Frames(3);
  EXPECT_EQ(host.state.GetVar(2), 0);
  EXPECT_EQ(host.Lines("S1").size(), 1u);
  manager.Pause(0, 0);
  Frame();
  EXPECT_EQ(host.state.GetVar(2), 1);
  Frame();
  EXPECT_EQ(host.Lines("E1"), (Lines{"E1 13 1", "E1 0 6"}));
}

TEST_F(WorldTest, ModeOneResumeStartsFreshThreadsThatWaitForTheNextTick) {
  EnterFirstRoom();
  bool unwound = false;
  Room(1).onEvent = WaitForEverOnTap(unwound);
  Frame(EVT_TAP_OBJECT);
  Frames(2);
  manager.Pause(1, 1);
  EXPECT_TRUE(unwound);
  manager.Pause(1, 1);
  manager.Pause(0, 0);
  EXPECT_FALSE(Room(1).IsEventThreadDetached());
  EXPECT_EQ(host.Lines("E1").size(), 1u);
  Frame(EVT_TAP_WALKABLE);
  EXPECT_EQ(host.Lines("E1"), (Lines{"E1 13 1", "E1 5 4"}));
}

// Leaving while the event script waits (for its condition, or for the tick
// that lets it run again) unwinds it; entering again gives a room that runs
// normally.
TEST_F(WorldTest, LeavingWhileAScriptWaitsAndEnteringAgainWorks) {
  for (bool waitsForTheTick : {false, true}) {
    SCOPED_TRACE(waitsForTheTick);
    EnterFirstRoom();
    bool unwound = false;
    host.state.SetVar(1, 0);
    Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
      if (event.type == EVT_TAP_OBJECT) {
        UnwindMark mark(unwound);
        room.WaitUntil([&room] { return room.State().GetVar(1) == 1; }, 0);
      }
      return 1;
    };
    Frame(EVT_TAP_OBJECT);
    if (waitsForTheTick) {
      // The condition held between two ticks; paused in mode 0, no tick
      // lets the script run again before the room is left.
      host.state.SetVar(1, 1);
      EXPECT_EQ(Room(1).PollDetachedScripts(), 1);
      manager.Pause(1, 0);
    }
    manager.GotoRoom(2);
    Frame();
    EXPECT_TRUE(unwound);
    EXPECT_EQ(manager.GetCurrentRoom(), &Room(2));
    Room(1).onEvent = nullptr;
    manager.GotoRoom(1);
    Frame();
    host.trace.clear();
    Frame(EVT_TAP_OBJECT);
    Frame();
    EXPECT_EQ(host.Lines("E1").size(), 2u);
    EXPECT_EQ(host.Lines("S1").size(), 2u);
  }
}

// A line hook that waits is unwound when the room is left or paused in
// mode 1; the room's hooks run normally afterwards.
TEST_F(WorldTest, StoppingTheRoomWhileALineHookWaitsUnwindsIt) {
  for (bool leave : {true, false}) {
    SCOPED_TRACE(leave);
    EnterFirstRoom();
    bool unwound = false;
    Room(1).onHook = [&](ScriptRoom& room, const CDialogueHook& hook) {
      if (hook.textId == 1) {
        UnwindMark mark(unwound);
        room.WaitUntil([] { return false; }, 300);
      }
      return 1;
    };
    manager.PostDialogueHook({1, 0, 1, 0, 6});
    Frames(3);
    EXPECT_TRUE(Room(1).IsHookThreadDetached());
    if (leave) {
      manager.GotoRoom(2);
      Frame();
      manager.GotoRoom(1);
      Frame();
    } else {
      manager.Pause(1, 1);
      manager.Pause(0, 0);
    }
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(Room(1).IsHookThreadDetached());
    host.trace.clear();
    host.talkerWaiting[0] = true;
    manager.PostDialogueHook({0, 0, 2, 0, 6});
    Frame();
    EXPECT_EQ(host.Lines("H1"), (Lines{"H1 0 2"}));
    EXPECT_EQ(host.Lines("answer"), (Lines{"answer 0 15"}));
    manager.GotoRoom(2);
    Frame();
  }
}

// The waiting event outlives a visit: a double tap made while the script
// waited is the first event after the room is entered again, any other
// waiting event gives way to the first tick's.
TEST_F(WorldTest, EventWaitingWhenTheRoomIsLeftIsHandledOnTheNextVisit) {
  struct Case {
    int32_t typeDuringWait;
    std::string expected;
  };
  const Case cases[] = {{EVT_DOUBLE_OBJECT, "E1 15 3"}, {EVT_TAP_OBJECT, "E1 5 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EnterFirstRoom();
    frame = 0;
    Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
      if (event.type == EVT_LOOK) room.WaitUntil([] { return false; }, 0);
      return 1;
    };
    Frame(EVT_LOOK);
    Frame();
    Frame(c.typeDuringWait);
    // Left while its script still waits (no script asks for the change).
    manager.GotoRoom(2);
    Frame();
    Room(1).onEvent = nullptr;
    manager.GotoRoom(1);
    Frame();
    host.trace.clear();
    Frame(EVT_TAP_WALKABLE);
    EXPECT_EQ(host.Lines("E1"), (Lines{c.expected}));
    manager.GotoRoom(2);
    Frame();
  }
}

// A game loaded through the menu starts with no event of the game before
// it: a double tap made while the script waited, just before the menu
// opened, is not handed to the loaded game's room, now or when the room it
// was made in is entered later; the player's own first tap is.
TEST_F(WorldTest, AGameLoadedThroughTheMenuGetsNoEventMadeBeforeTheLoad) {
  for (const uint32_t savedRoom : {1u, 2u}) {
    SCOPED_TRACE(savedRoom);
    EnterFirstRoom();
    Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
      if (event.type == EVT_LOOK) room.WaitUntil([] { return false; }, 0);
      return 1;
    };
    Frame(EVT_LOOK);
    Frame(EVT_DOUBLE_OBJECT);
    // The menu opens: the room pauses with its threads where they are; the
    // loaded game's room is entered at the end of the next tick.
    manager.Pause(1, 0);
    CSaveState snapshot;
    snapshot.SetRoom(savedRoom);
    ASSERT_EQ(host.state.Serialize(&snapshot, 0), 1);
    Room(1).onEvent = nullptr;
    manager.GotoRoom(savedRoom);
    Frame();
    if (savedRoom != 1) {
      manager.GotoRoom(1);
      Frame();
    }
    host.trace.clear();
    Frame(EVT_TAP_WALKABLE);
    EXPECT_EQ(host.Lines("E1"), (Lines{"E1 5 " + std::to_string(frame)}));
    manager.GotoRoom(2);
    Frame();
  }
}

TEST_F(WorldTest, ScriptSleepAndPollIntervalsCountOnTheGameClock) {
  EnterFirstRoom();
  int polls = 0;
  Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_TAP_OBJECT) {
      room.ScriptSleep(300);
      room.State().SetVar(1, room.State().GetVar(1) + 1);
      room.WaitUntil(
          [&] {
            ++polls;
            return false;
          },
          500);
    }
    return 1;
  };
  Frame(EVT_TAP_OBJECT);
  // 300 ms are eight 40 ms frames: the sleep ends in frame 9's window.
  Frames(7);
  EXPECT_EQ(host.state.GetVar(1), 0);
  Frame();
  EXPECT_EQ(host.state.GetVar(1), 1);
  // From frame 10 on the condition is looked at every 500 ms: frames 10,
  // 23, 36 (the first frame at least 500 ms after the last look).
  Frames(30);
  EXPECT_EQ(polls, 3);
  manager.GotoRoom(2);
  Frame();
}

}  // namespace
}  // namespace test
