/*
 * Creates DIR/Resources, then writes one file there for each requested size.
 */
#include "tools/lib/ProgramFolder.h"

#include <cstdio>
#include <filesystem>

namespace tools {

bool WritePlaceholderArchives(const std::string& dir, const std::vector<uint64_t>& sizes) {
  std::error_code error;
  const std::filesystem::path resources = std::filesystem::path(dir) / "Resources";
  std::filesystem::create_directories(resources, error);
  if (error) return false;
  char name[32];
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Index 3 gives "PW03.mrf" and index 12 "PW12.mrf".
    std::snprintf(name, sizeof(name), "PW%02zu.mrf", i);
    std::FILE* file = std::fopen((resources / name).c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = true;
    if (sizes[i] > 0)
      ok = std::fseek(file, long(sizes[i] - 1), SEEK_SET) == 0 && std::fputc(0, file) != EOF;
    // Stops at the first failing file; files already written stay.
    if (std::fclose(file) != 0 || !ok) return false;
  }
  return true;
}

}  // namespace tools
