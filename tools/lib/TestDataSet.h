#pragma once
// The test data set: the archives the game runs on when no real Resources
// folder is there.
#include <string>

namespace tools {

// Writes DIR/Resources with the 43 archives.
bool WriteTestDataSet(const std::string& dir);

}  // namespace tools
