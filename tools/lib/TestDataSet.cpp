#include "tools/lib/TestDataSet.h"

#include <filesystem>
#include <vector>

#include "tools/lib/HeroArchive.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ProgramFolder.h"

namespace tools {

bool WriteTestDataSet(const std::string& dir) {
  // 43 archives: placeholders PW00 to PW42, of which the hero archive PW38
  // and the interface archive PW39 are real, and the cutscene archive PW44
  // in place of the room archive PW37, which no room of the set uses.
  if (!WritePlaceholderArchives(dir, std::vector<uint64_t>(43, 64))) return false;
  const std::filesystem::path resources = std::filesystem::path(dir) / "Resources";
  std::error_code error;
  std::filesystem::remove(resources / "PW37.mrf", error);
  return !error && WriteHeroArchive((resources / "PW38.mrf").string()) &&
         WriteInterfaceArchive((resources / "PW39.mrf").string()) &&
         WriteSplashArchive((resources / "PW44.mrf").string());
}

}  // namespace tools
