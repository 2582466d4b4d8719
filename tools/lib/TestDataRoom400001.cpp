// Room 0x400001 of area 0x40: the icon of the countdown item it defines.
#include "tools/lib/TestDataManifest.h"

namespace tools {

std::vector<ArchiveManifest> Room400001Manifest() {
  ArchiveManifest items{.archive = 40, .entries = {Picture(0x40281, 24, 24)}};
  return {items};
}

}  // namespace tools
