#pragma once
// A game saved in the hub, room 0x20006, in its normal state with the door
// shut: the program runs of the opening area start from it.
#include "tools/lib/SaveGameWriter.h"

namespace test {

inline tools::SaveGameImage HubSave() {
  tools::SaveGameImage image;
  image.room = 0x20006;
  image.name = u"HUB";
  image.vars = {{0xD0000005, 1}, {0xB0007, 1}, {0xB0008, 0}, {0xB0003, 0}};
  image.heroX = 160;
  image.heroY = 190;
  image.heroDir = 90;
  return image;
}

}  // namespace test
