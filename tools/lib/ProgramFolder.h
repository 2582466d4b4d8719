#pragma once
// Lays out a program folder for runs and tests: Resources with archive files.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Writes `sizes.size()` files "PW00.mrf", "PW01.mrf", ... of the given sizes
// (zero-filled) into DIR/Resources, creating the folders.
bool WritePlaceholderArchives(const std::string& dir, const std::vector<uint64_t>& sizes);

}  // namespace tools
