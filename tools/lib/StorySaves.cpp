#include "tools/lib/StorySaves.h"

#include <cstdint>
#include <utility>
#include <vector>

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

namespace tools {

namespace {

// A game saved in the last chapter: the room, the variables and items it
// holds, and where the hero stands and the view is scrolled to.
struct LastChapterSave {
  uint32_t room;
  const char16_t* name;
  std::vector<std::pair<uint32_t, int32_t>> vars;
  std::vector<uint32_t> items;
  int16_t heroX, heroY;
  int32_t heroDir;
  int16_t cameraX = 0;
};

SaveGameImage Saved(const LastChapterSave& save) {
  SaveGameImage image;
  image.room = save.room;
  image.name = save.name;
  image.vars = save.vars;
  image.inventory = save.items;
  image.heroX = save.heroX;
  image.heroY = save.heroY;
  image.heroDir = save.heroDir;
  image.cameraX = save.cameraX;
  return image;
}

}  // namespace

// The countdown on, its time left, the puzzle open, and the room's own
// came-from flag.
SaveGameImage PuzzleOpenWithTheTimeNearlyOut() {
  return Saved({0x400003,
                u"DOOR",
                {{0xE0000022, 1}, {0xE0000021, 8000}, {0x190002, 1}, {0x190001, 1}},
                {},
                230,
                211,
                90});
}

SaveGameImage CountdownNearlyOutIn400002() {
  return Saved({0x400002,
                u"COUNTDOWN",
                {{0xE0000022, 1}, {0xE0000021, 3000}, {0x180001, 1}},
                {0xA0281},
                200,
                200,
                90});
}

}  // namespace tools
