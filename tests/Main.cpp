// The test binary's entry: every test runs with a scratch home, config,
// runtime and temporary folder, so that nothing a test does (nor a program
// it starts) can reach the player's own settings or the machine's shared
// folders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/ScratchFolders.h"

namespace {

namespace fs = std::filesystem;

// Makes the scratch root under the machine's temporary folder and points the
// environment into it; empty when that fails.
std::string MakeScratch() {
  std::string pattern = (fs::temp_directory_path() / "pemblet-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  for (const test::ScratchFolder& folder : test::kScratchFolders) {
    const std::string path = pattern + "/" + folder.name;
    std::error_code error;
    fs::create_directory(path, error);
    if (error) return {};
    fs::permissions(path, fs::perms::owner_all, error);
    setenv(folder.variable, path.c_str(), 1);
  }
  setenv(test::kScratchVariable, pattern.c_str(), 1);
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  // A death test's child runs this binary again inside its parent's
  // scratch, which it must neither replace nor remove.
  if (std::getenv(test::kScratchVariable) != nullptr) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  const std::string scratch = MakeScratch();
  if (scratch.empty()) {
    std::fprintf(stderr, "cannot make the tests' scratch folders\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code error;
  fs::remove_all(scratch, error);
  return result;
}
