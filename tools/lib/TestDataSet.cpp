#include "tools/lib/TestDataSet.h"

#include <vector>

#include "tools/lib/ProgramFolder.h"

namespace tools {

bool WriteTestDataSet(const std::string& dir) {
  return WritePlaceholderArchives(dir, std::vector<uint64_t>(43, 64));
}

}  // namespace tools
