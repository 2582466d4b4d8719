#include "tools/lib/StorySaves.h"

namespace tools {

SaveGameImage HubAfterTheArrival() {
  SaveGameImage image;
  image.room = 0x20006;
  image.name = u"ARRIVED";
  // The area's news flag, the room's came-from flag, the arrival switch
  // off and the door shut.
  image.vars = {{0xD0000005, 1}, {0xB0007, 1}, {0xB0008, 0}, {0xB0003, 0}};
  image.heroX = 160;
  image.heroY = 190;
  image.heroDir = 90;
  return image;
}

}  // namespace tools
