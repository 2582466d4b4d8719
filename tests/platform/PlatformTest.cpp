/*
 * Tests of the platform layer: the seeded random sequence, code-page widening, events and threads,
 * file search and mapping, and the settings store at the path named by PEMBLET_SETTINGS. Each test
 * stands alone, and file tests work inside a temporary folder. The process-exit test forks, so a
 * thread left waiting can only hang a child, which the parent kills after a bound.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/Threads.h"
#include "tests/TestSupport.h"

namespace {

TEST(RandomTest, SequenceFollowsTheClassicGenerator) {
  // Seeding with 4711 must give exactly these five values in this order.
  SeedRandom(4711);
  const int expected[] = {15422, 16902, 31126, 20196, 5871};
  for (const int value : expected) EXPECT_EQ(Random(), value);
}

TEST(TextTest, WindowsCodePageWidensItsUpperHalf) {
  const std::string ansi = "A\x80\x8A\x9F\xA0\xE9\x81";
  const std::u16string wide = AnsiToWide(ansi);
  // 0x80 to 0x9F map to the code page's own characters, except 0x81, which has none and widens to
  // its own value. A round trip through UTF-8 must give the same wide string back.
  EXPECT_EQ(wide, (std::u16string{u'A', 0x20AC, 0x0160, 0x0178, 0x00A0, 0x00E9, 0x0081}));
  EXPECT_EQ(Utf8ToWide(WideToUtf8(wide)), wide);
}

TEST(EventTest, AutoResetAndLowestIndexWins) {
  CEvent a, b, c;
  CEvent* events[] = {&a, &b, &c};
  EXPECT_EQ(WaitForEvents(events, 3, 0), WAIT_TIMEOUT);
  c.Set();
  b.Set();
  // With b and c both set, the lowest index (1) wins and only b resets, so the next wait finds c
  // (2), and then all three are clear.
  EXPECT_EQ(WaitForEvents(events, 3, 0), 1);
  EXPECT_EQ(WaitForEvents(events, 3, 0), 2);
  EXPECT_EQ(WaitForEvents(events, 3, 10), WAIT_TIMEOUT);
  a.Set();
  // Reset clears a set event before anyone waits, so Wait(0) fails.
  a.Reset();
  EXPECT_FALSE(a.Wait(0));
}

TEST(EventTest, WaitWakesWhenAnotherThreadSets) {
  CEvent ready, done;
  std::atomic<int> seen{0};
  CThread thread;
  ASSERT_TRUE(thread.Start([&] {
    ready.Wait();
    seen = 1;
    done.Set();
  }));
  ready.Set();
  // The 60-second bound only guards against a hang. The thread cannot finish before ready is set.
  EXPECT_TRUE(done.Wait(60000));
  EXPECT_EQ(seen.load(), 1);
  thread.Join();
  EXPECT_FALSE(thread.IsRunning());
}

// What the child of the exit test leaves waiting, never destroyed: the
// thread still waits when the child ends.
CEvent g_never;
// A global CThread object would have its destructor run by std::exit. Placement new into raw
// storage keeps it out of that.
alignas(CThread) unsigned char g_waiterStorage[sizeof(CThread)];
std::atomic<pid_t> g_waiterTid{0};

// True once thread `tid` of this process sleeps (blocked in its wait).
bool ThreadSleeps(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Field 3 of a /proc stat line is the state letter, after the name in parentheses. The name may
  // hold ')' itself, so the last one is taken, and the state sits two characters past it.
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

// Whatever ends the process while a thread waits on an event (a library
// calling exit from inside a call, say) must not wait for that thread.
TEST(EventTest, ProcessEndsWhileAThreadWaits) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* waiter = new (g_waiterStorage) CThread;
    if (!waiter->Start([] {
          g_waiterTid = pid_t(syscall(SYS_gettid));
          g_never.Wait();
        })) {
      _exit(3);
    }
    // The child polls for up to about 5000 ms until the waiter is asleep. It then calls std::exit,
    // not _exit, so exit handlers run while the thread waits. Status 3 means the thread did not
    // start, and 4 means it never slept.
    for (int i = 0; i < 5000 && (g_waiterTid == 0 || !ThreadSleeps(g_waiterTid)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::exit(ThreadSleeps(g_waiterTid) ? 0 : 4);
  }
  int status = 0;
  pid_t done = 0;
  // The parent polls for about ten seconds. A child still running then is killed, so the test
  // fails rather than hangs.
  for (int waited = 0; waited < 10000 && done == 0; waited += 5) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    done = waitpid(child, &status, WNOHANG);
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    FAIL() << "the process did not end while a thread waited";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FilesTest, FindFilesMatchesPrefixAndSuffixOfRegularFiles) {
  test::TempDir dir;
  for (const char* name : {"PW00.mrf", "PW01.mrf", "pw02.MRF", "notes.txt", "x.mrf.bak"}) {
    std::ofstream(dir / name) << "12345";
  }
  std::filesystem::create_directory(dir / "PW03.mrf");  // a folder, not a file
  const std::u16string folder = Utf8ToWide(dir.Path());
  const std::vector<FindData> found = FindFiles(folder + u"/*.mrf");
  // Only pattern-matching regular files count. pw02.MRF, x.mrf.bak and the folder PW03.mrf are
  // left out, which gives two.
  ASSERT_EQ(found.size(), 2u);
  for (const FindData& f : found) EXPECT_EQ(f.size, 5u);
  EXPECT_EQ(FindFiles(folder + u"/PW*.mrf").size(), 2u);
  // A missing folder gives an empty list.
  EXPECT_TRUE(FindFiles(folder + u"/nothing/*.mrf").empty());
}

// Mapped or read into a copy, the view is the file's bytes.
TEST(FilesTest, MappingGivesTheFileAndRefusesEmptyOrMissingFiles) {
  test::TempDir dir;
  std::ofstream(dir / "data.bin") << "abc";
  std::ofstream(dir / "empty.bin");
  for (const CFileMapping::Use use : {CFileMapping::kPiecewise, CFileMapping::kWhole}) {
    CFileMapping mapping;
    ASSERT_TRUE(mapping.Open(Utf8ToWide(dir / "data.bin"), use)) << use;
    EXPECT_EQ(mapping.GetSize(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapping.GetData()), 3), "abc");
    // A failed open leaves the mapping closed, although it held data.bin just before.
    EXPECT_FALSE(mapping.Open(Utf8ToWide(dir / "empty.bin"), use)) << use;
    EXPECT_FALSE(mapping.IsOpen());
    EXPECT_FALSE(mapping.Open(Utf8ToWide(dir / "missing.bin"), use)) << use;
    ASSERT_TRUE(mapping.Open(Utf8ToWide(dir / "data.bin"), use)) << use;
    mapping.Close();
    EXPECT_FALSE(mapping.IsOpen());
    // Close also resets the size to 0.
    EXPECT_EQ(mapping.GetSize(), 0u);
  }
}

TEST(RegistryTest, ValuesLiveUnderTheirKeyAndSurviveReopening) {
  test::TempDir dir;
  test::ScopedEnv env("PEMBLET_SETTINGS", dir / "store");
  {
    CRegKey key;
    ASSERT_TRUE(key.Create(u"Software\\A"));
    ASSERT_TRUE(key.SetDWORDValue(u"Value", 0xFFFFFFFF));
    CRegKey other;
    ASSERT_TRUE(other.Create(u"Software\\B"));
    ASSERT_TRUE(other.SetDWORDValue(u"Value", 7));
  }
  CRegKey key;
  ASSERT_TRUE(key.Create(u"Software\\A"));
  uint32_t value = 0;
  ASSERT_TRUE(key.QueryDWORDValue(u"Value", value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_FALSE(key.QueryDWORDValue(u"Missing", value));
  // Both keys were open at once: each wrote its own value.
  CRegKey other;
  ASSERT_TRUE(other.Create(u"Software\\B"));
  ASSERT_TRUE(other.QueryDWORDValue(u"Value", value));
  EXPECT_EQ(value, 7u);
  EXPECT_TRUE(key.Close());
  // A closed key reads nothing.
  EXPECT_FALSE(key.QueryDWORDValue(u"Value", value));
}

}  // namespace
