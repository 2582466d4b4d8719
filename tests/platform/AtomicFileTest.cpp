// Whole-file writes that share a target: each writer has a temporary file of
// its own, so the target always ends as one writer's bytes, whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/TestSupport.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Two writers open the same target before either commits: neither writes
// into the other's temporary file, both commits succeed and the target is
// the last one's bytes.
TEST(AtomicFileTest, WritersOfOneTargetDoNotShareATemporaryFile) {
  test::TempDir dir;
  const std::u16string target = Utf8ToWide(dir / "settings");
  CAtomicFile first, second;
  ASSERT_TRUE(first.Create(target));
  ASSERT_TRUE(second.Create(target));
  const std::string a(4096, 'a'), b(100, 'b');
  ASSERT_TRUE(first.Write(a.data(), a.size()));
  ASSERT_TRUE(second.Write(b.data(), b.size()));
  ASSERT_TRUE(first.Commit());
  EXPECT_EQ(ReadText(dir / "settings"), a);
  ASSERT_TRUE(second.Commit());
  EXPECT_EQ(ReadText(dir / "settings"), b);
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"settings"});
}

// Many threads saving one file at once: every save succeeds, and the file
// is always one of them whole, never a mix or a cut.
TEST(AtomicFileTest, ConcurrentSavesLeaveOneWholeFile) {
  test::TempDir dir;
  const std::u16string target = Utf8ToWide(dir / "game.gam");
  std::vector<std::string> contents;
  for (char c = 'a'; c < 'a' + 8; ++c) contents.push_back(std::string(20000, c));
  std::vector<std::thread> writers;
  std::vector<char> ok(contents.size(), 0);
  for (size_t i = 0; i < contents.size(); ++i) {
    writers.emplace_back([&, i] {
      for (int round = 0; round < 5; ++round) {
        ok[i] = WriteWholeFile(target, contents[i].data(), contents[i].size()) ? 1 : 0;
        if (!ok[i]) return;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  for (size_t i = 0; i < ok.size(); ++i) EXPECT_TRUE(ok[i]) << "writer " << i;
  const std::string result = ReadText(dir / "game.gam");
  EXPECT_NE(std::find(contents.begin(), contents.end(), result), contents.end());
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"game.gam"});
}

// A temporary file that an earlier run left behind (its name is the one an
// older build used) is neither written into nor removed, and does not stop
// the save.
TEST(AtomicFileTest, LeftoverTemporaryFileIsLeftAlone) {
  test::TempDir dir;
  std::ofstream(dir / "settings.tmp", std::ios::binary) << "old";
  const std::string text = "new";
  ASSERT_TRUE(WriteWholeFile(Utf8ToWide(dir / "settings"), text.data(), text.size()));
  EXPECT_EQ(ReadText(dir / "settings"), text);
  EXPECT_EQ(ReadText(dir / "settings.tmp"), "old");
}

}  // namespace
