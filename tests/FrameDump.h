#pragma once
// Reads back what a run of the program left in a folder: the names of the
// files in it, in order, and their bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline std::vector<std::string> SortedNames(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Read whole, not a character at a time: runs read thousands of frames.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// The bytes of every file of the folder, in name order.
inline std::vector<std::string> ReadAll(const std::string& dir) {
  std::vector<std::string> files;
  for (const std::string& name : SortedNames(dir)) files.push_back(ReadBytes(dir + "/" + name));
  return files;
}

}  // namespace test
