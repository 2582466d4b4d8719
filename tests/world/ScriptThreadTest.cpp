// A room's script thread started once: a second start while it exists
// leaves the thread, its handler and its hand-over as they were.
#include <gtest/gtest.h>

#include <atomic>

#include "world/ScriptThread.h"

namespace {

TEST(ScriptThreadTest, ASecondStartLeavesTheRunningThreadAlone) {
  CScriptThread thread;
  std::atomic<int> ran{0};
  ASSERT_TRUE(thread.Start(
      [&] {
        ran = 1;
        return 1;
      },
      0x20001, "event script"));
  EXPECT_FALSE(thread.Start(
      [&] {
        ran = 2;
        return 1;
      },
      0x20001, "event script"));
  EXPECT_EQ(thread.Run(), CScriptThread::HANDBACK_DONE);
  EXPECT_EQ(ran.load(), 1);
  EXPECT_TRUE(thread.Accepts());
  thread.Stop();
  EXPECT_FALSE(thread.Exists());
}

}  // namespace
