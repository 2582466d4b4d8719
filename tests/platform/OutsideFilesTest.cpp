// Files that come from outside the program (archives, saved games, the
// settings) are opened so that nothing placed at their path can make the
// game wait, and only regular files are read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "tests/HostileFiles.h"
#include "tests/TestSupport.h"

namespace {

// Runs `body` in a child process and gives its exit status, or -1 when it
// had not ended within the bound (a process that waits for ever in an open).
int InChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) _exit(body());
  int status = 0;
  const bool ended = test::WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; });
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

TEST(OutsideFilesTest, AMappingTakesOnlyRegularFilesAndNeverWaits) {
  test::TempDir dir;
  for (const test::HostileCase& c : test::HostileCases()) {
    const std::string path = dir / "PW00.mrf";
    ASSERT_TRUE(test::MakeHostile(path, c.kind)) << c.what;
    for (const CFileMapping::Use use : {CFileMapping::kPiecewise, CFileMapping::kWhole}) {
      const int opened = InChild([&] {
        // Root reads a file of mode 000 all the same: the child gives up that
        // right for its file accesses.
        if (!test::HostileCaseHolds(c.kind)) {
          setfsuid(65534);
          if (setfsuid(uid_t(-1)) != 65534) return 3;
        }
        CFileMapping mapping;
        return mapping.Open(Utf8ToWide(path), use) ? 1 : 0;
      });
      ASSERT_NE(opened, -1) << c.what << ": the open waited";
      // A huge regular file maps, even when used whole (it is not read into
      // memory); its reader judges the size.
      EXPECT_EQ(opened, c.kind == test::Hostile::kHugeSparse ? 1 : 0) << c.what << " " << use;
    }
    EXPECT_TRUE(PathExists(Utf8ToWide(path))) << c.what;
  }
  EXPECT_FALSE(PathExists(Utf8ToWide(dir / "missing")));
}

// A settings store that is not a small regular file reads as empty (every
// setting takes its default) and the next write replaces it; one that
// cannot be replaced (a folder) fails that write and stays.
TEST(OutsideFilesTest, ASettingsStoreThatIsNoSmallFileIsDamagedAndReplaced) {
  test::TempDir dir;
  const std::string path = dir / "settings";
  test::ScopedEnv env("PEMBLET_SETTINGS", path);
  std::vector<test::HostileCase> cases = test::HostileCases();
  cases.push_back({test::Hostile::kHugeSparse, "a 100 MB sparse file"});
  for (size_t i = 0; i < cases.size(); ++i) {
    const test::HostileCase& c = cases[i];
    if (!test::HostileCaseHolds(c.kind)) continue;
    const uint64_t size = i + 1 == cases.size() ? 100u << 20 : uint64_t(4) << 30;
    ASSERT_TRUE(test::MakeHostile(path, c.kind, size)) << c.what;
    // Bit 0: the key opened, bit 1: the value read, bit 2: the close wrote.
    const int result = InChild([] {
      CRegKey key;
      if (!key.Create(u"Software\\A")) return 0;
      uint32_t value = 0;
      const bool read = key.QueryDWORDValue(u"Value", value);
      key.SetDWORDValue(u"Value", 3);
      return 1 | (read ? 2 : 0) | (key.Close() ? 4 : 0);
    });
    ASSERT_NE(result, -1) << c.what << ": the store's open waited";
    const bool replaceable = c.kind != test::Hostile::kFolder;
    EXPECT_EQ(result, replaceable ? 1 | 4 : 1) << c.what;
    EXPECT_EQ(test::Describe(path), replaceable ? "file 19" : "folder 0") << c.what;
  }
}

// A normal store is read when a key opens and written once when it closes
// with a changed value: never once a value, never without a change.
TEST(OutsideFilesTest, ASettingsKeyWritesOnceWhenItsValuesChanged) {
  test::TempDir dir;
  test::ScopedEnv env("PEMBLET_SETTINGS", dir / "settings");
  int writes = 0;
  SetFileFaultHook([&](FileStep step) {
    if (step == FileStep::kCreate) ++writes;
    return false;
  });
  {
    CRegKey key;
    ASSERT_TRUE(key.Create(u"Software\\A"));
    for (uint32_t v = 0; v < 8; ++v)
      ASSERT_TRUE(key.SetDWORDValue(u"V" + Utf8ToWide(std::to_string(v)), v));
    EXPECT_EQ(writes, 0) << "nothing before the close";
    EXPECT_TRUE(key.Close());
    EXPECT_EQ(writes, 1);
  }
  {
    CRegKey key;
    ASSERT_TRUE(key.Create(u"Software\\A"));
    for (uint32_t v = 0; v < 8; ++v)
      ASSERT_TRUE(key.SetDWORDValue(u"V" + Utf8ToWide(std::to_string(v)), v));
    EXPECT_TRUE(key.Close());
    EXPECT_EQ(writes, 1) << "the same values: nothing to write";
  }
  SetFileFaultHook({});
}

// What writes cut short by a kill left beside the files they were writing:
// removed when their writer no longer runs; anything else stays.
TEST(OutsideFilesTest, LeftoversOfKilledWritesAreRemoved) {
  test::TempDir dir;
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(getpid());
  const std::string removed[] = {"Pemblet00.gam.tmp." + dead + ".0",
                                 "Pemblet17.gam.tmp." + dead + ".12"};
  const std::string kept[] = {"Pemblet00.gam",
                              "Pemblet01.gam.tmp." + alive + ".0",  // its writer runs
                              "notes.txt.tmp." + dead + ".0",       // not a saved game's
                              "Pemblet02.gam.tmp.x.0", "Pemblet03.gam.tmp." + dead + ".0.bak"};
  for (const auto& name : removed) std::ofstream(dir / name) << "x";
  for (const auto& name : kept) std::ofstream(dir / name) << "x";
  std::filesystem::create_directory(dir / ("Pemblet04.gam.tmp." + dead + ".1"));  // not a file
  RemoveWriteLeftovers(Utf8ToWide(dir / "Pemblet*.gam"));
  for (const auto& name : removed) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / ("Pemblet04.gam.tmp." + dead + ".1")));
}

}  // namespace
