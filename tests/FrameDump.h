#pragma once
// Reads back what a run of the program left in a folder: the names of the
// files in it, in order, and their bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of every file of the folder, in name order.
inline std::vector<std::string> ReadAll(const std::string& dir) {
  std::vector<std::string> files;
  for (const std::string& name : SortedNames(dir)) files.push_back(ReadBytes(dir + "/" + name));
  return files;
}

}  // namespace test
