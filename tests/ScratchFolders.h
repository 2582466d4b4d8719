#pragma once
// The scratch folders that the test binary's entry makes before any test and
// the environment variables it points at them.
#include <array>

namespace test {

struct ScratchFolder {
  const char* name;      // below the scratch root
  const char* variable;  // what points at it
};

inline constexpr std::array<ScratchFolder, 8> kScratchFolders{{
    {"home", "HOME"},
    {"config", "XDG_CONFIG_HOME"},
    {"cache", "XDG_CACHE_HOME"},
    {"data", "XDG_DATA_HOME"},
    {"state", "XDG_STATE_HOME"},
    {"runtime", "XDG_RUNTIME_DIR"},
    {"tmp", "TMPDIR"},
    {"tmp", "TEST_TMPDIR"},  // the test framework's own temporary files
}};

// Holds the scratch root while the tests run.
inline constexpr char kScratchVariable[] = "PEMBLET_TEST_SCRATCH";

}  // namespace test
