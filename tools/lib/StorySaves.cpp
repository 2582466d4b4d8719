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

SaveGameImage MapAfterTheOpening() {
  SaveGameImage image;
  image.room = 0x10001;
  image.name = u"MAP";
  // The area's news flag; the map's came-from flag, and the side of area
  // 0x8 the map's start chose on the way in from room 0x20008.
  image.vars = {{0xD0000005, 1}, {0x10002, 1}, {0x110004, 1}};
  image.heroX = 154;
  image.heroY = 126;
  image.heroDir = 90;
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage UpperHubWithTheDoorWorking() {
  SaveGameImage image;
  image.room = 0x20001;
  image.name = u"DOOR";
  // The first phase over, the door working, room 0x10006's news raised,
  // and the room's own came-from flag, which restarts its music.
  image.vars = {{0xD0000005, 0}, {0xD0000006, 1}, {0xD000000F, 1}, {0x60006, 1}};
  image.heroX = 300;
  image.heroY = 200;
  image.heroDir = 90;
  image.cameraX = 140;
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage MapWithTheWayNorthOpen() {
  SaveGameImage image = MapAfterTheOpening();
  image.name = u"NORTH";
  for (auto var :
       {std::pair<uint32_t, int32_t>{0x110001, 1}, {0x110005, 1}, {0x15000D, 1}, {0xF0008, 1}}) {
    image.vars.push_back(var);
  }
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage JourneyEndsInArea40() {
  SaveGameImage image;
  image.room = 0x400001;
  image.name = u"AREA40";
  image.vars = {{0xE0005, 1}};
  image.inventory = {0xA00C3};
  image.heroX = 245;
  image.heroY = 168;
  image.heroDir = 270;
  image.cameraX = 245 - 160;
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage PuzzleOpenWithTheTimeNearlyOut() {
  SaveGameImage image;
  image.room = 0x400003;
  image.name = u"DOOR";
  // The countdown on, its time left, the puzzle open, and the room's own
  // came-from flag.
  image.vars = {{0xE0000022, 1}, {0xE0000021, 8000}, {0x190002, 1}, {0x190001, 1}};
  image.heroX = 230;
  image.heroY = 211;
  image.heroDir = 90;
  return image;
}

SaveGameImage CountdownNearlyOutIn400002() {
  SaveGameImage image;
  image.room = 0x400002;
  image.name = u"COUNTDOWN";
  image.vars = {{0xE0000022, 1}, {0xE0000021, 3000}, {0x180001, 1}};
  image.inventory = {0xA0281};
  image.heroX = 200;
  image.heroY = 200;
  image.heroDir = 90;
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage PassageOpenIn400005() {
  SaveGameImage image;
  image.room = 0x400005;
  image.name = u"PASSAGE";
  // The passage open and the picture it took lying in it, the remark of
  // room 0x400006 pending, the room's own came-from flag.
  image.vars = {{0x1B0005, 1}, {0x1B0003, 1}, {0x1C0002, 1}, {0x1B0001, 1}};
  image.inventory = {0xA02E3};
  image.heroX = 150;
  image.heroY = 215;
  image.heroDir = 90;
  return image;
}

}  // namespace tools

namespace tools {

SaveGameImage ReadyToLeaveArea40() {
  SaveGameImage image;
  image.room = 0x400001;
  image.name = u"LEAVE";
  // The room's came-from flag, the three deliveries, the second phase and
  // its first start.
  image.vars = {{0x170001, 1}, {0x170002, 1}, {0x170003, 1},
                {0x170004, 1}, {0x170005, 1}, {0x17000A, 1}};
  image.heroX = 300;
  image.heroY = 200;
  image.heroDir = 90;
  image.cameraX = 300 - 160;
  return image;
}

}  // namespace tools
