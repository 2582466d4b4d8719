// Every test runs inside the scratch folders that the test binary's entry
// made: where the program keeps the player's files and its own, it finds
// them, and a run of the real program leaves its files there and nowhere else
// that it was told of.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Registry.h"
#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/ScratchFolders.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// True when `path` lies below `folder`.
bool Below(const fs::path& path, const fs::path& folder) {
  const fs::path relative = fs::weakly_canonical(path).lexically_relative(fs::canonical(folder));
  return !relative.empty() && *relative.begin() != "..";
}

TEST(ScratchFoldersTest, NothingIsWrittenOutsideTheScratchFolders) {
  const char* root = std::getenv(test::kScratchVariable);
  ASSERT_NE(root, nullptr);
  for (const test::ScratchFolder& folder : test::kScratchFolders) {
    const char* value = std::getenv(folder.variable);
    ASSERT_NE(value, nullptr) << folder.variable;
    EXPECT_EQ(fs::path(value), fs::path(root) / folder.name) << folder.variable;
    EXPECT_TRUE(fs::is_directory(value)) << folder.variable;
  }
  EXPECT_TRUE(Below(fs::temp_directory_path(), root));
  const fs::path config = std::getenv("XDG_CONFIG_HOME");
  const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
  {
    // The settings store's own place, when no test names another.
    test::ScopedEnv defaultSettings("PEMBLET_SETTINGS", "");
    EXPECT_EQ(fs::path(RegistryFilePath()), config / "PembletPDA" / "settings");
  }

  // A whole run of the program with its settings in their own place: they
  // are saved there, and the runtime folder is left as it was.
  test::TempDir home;
  ASSERT_TRUE(Below(home.Path(), root));
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  std::error_code error;
  fs::remove_all(config / "PembletPDA", error);
  const std::vector<std::string> runtimeBefore = test::SortedNames(runtime);
  const test::ProgramResult result = test::RunProgram({{"PEMBLET_HOME", home.Path()},
                                                       {"PEMBLET_SETTINGS", ""},
                                                       {"PEMBLET_FIXED_STEP_MS", "40"},
                                                       {"PEMBLET_MAX_FRAMES", "2"}});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(fs::is_regular_file(config / "PembletPDA" / "settings"));
  EXPECT_EQ(test::SortedNames(runtime), runtimeBefore);
}

}  // namespace
