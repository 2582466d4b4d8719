#include "tests/TestDataCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/lib/TestDataSet.h"

namespace test {

namespace {

namespace fs = std::filesystem;

// The cache's folder for this build of the test binary and the text key in
// use: a rebuilt binary (whose writers may have changed) or another key
// makes a new one.
fs::path CacheFolder() {
  std::error_code error;
  const fs::path binary = fs::read_symlink("/proc/self/exe", error);
  struct stat info {};
  if (error || stat(binary.c_str(), &info) != 0) return {};
  const char* key = std::getenv("PEMBLET_TEXT_KEY");
  const std::string stamp = std::to_string(info.st_mtim.tv_sec) + "." +
                            std::to_string(info.st_mtim.tv_nsec) + "-" +
                            std::to_string(std::hash<std::string>{}(key != nullptr ? key : ""));
  return binary.parent_path() / "testdata-cache" / stamp;
}

// Makes the cached set when it is not there yet. Processes that race here
// each write their own and move it into place whole; the first one stays.
bool EnsureCache(const fs::path& cache) {
  std::error_code error;
  if (fs::is_directory(cache, error)) return true;
  fs::create_directories(cache.parent_path(), error);
  const fs::path own = cache.string() + ".making-" + std::to_string(getpid());
  fs::remove_all(own, error);
  fs::create_directory(own, error);
  if (error || !tools::WriteTestDataSet(own.string())) {
    fs::remove_all(own, error);
    return false;
  }
  fs::rename(own, cache, error);
  if (error) fs::remove_all(own, error);
  // Sets that earlier builds made are of no more use.
  const std::string stamp = cache.filename().string();
  for (const auto& entry : fs::directory_iterator(cache.parent_path(), error)) {
    if (entry.path().filename().string().rfind(stamp, 0) != 0) fs::remove_all(entry.path(), error);
  }
  return fs::is_directory(cache, error);
}

}  // namespace

bool WriteTestDataSet(const std::string& dir) {
  const fs::path cache = CacheFolder();
  if (cache.empty() || !EnsureCache(cache)) return tools::WriteTestDataSet(dir);
  std::error_code error;
  fs::copy(cache, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

}  // namespace test
