#pragma once
// A game saved in the hub, room 0x20006, in its normal state with the door
// shut: the program runs of the opening area start from it.
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/StorySaves.h"

namespace test {

inline tools::SaveGameImage HubSave() {
  tools::SaveGameImage image = tools::HubAfterTheArrival();
  image.name = u"HUB";
  return image;
}

}  // namespace test
