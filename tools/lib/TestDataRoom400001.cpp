// The manifest of room 0x400001, where area 0x40 begins: its archive PW22
// on a background wider than the screen, the icons of the six items it
// defines (the countdown item among them), its music track, and the texts
// its hooks and deliveries name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts wait for or test: 0x2170E is waited for
// at frame 15, 0x21705 sounds at frames 3 and 4, 0x21707 plays frames 1
// and 2. The rest have two frames.
ManifestEntry Clip400001(uint32_t id) {
  if (id == 0x8170E) return Clip(id, 16);
  if (id == 0x81705) return Clip(id, 4);
  return Clip(id, 2);
}

}  // namespace

std::vector<ArchiveManifest> Room400001Manifest() {
  ArchiveManifest room{.archive = 22, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81701, 0x8170E, &Clip400001);
  // 0x40806 is none of the room's.
  AddRange(e, 0x40801, 0x40805, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x40807, 0x40808, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8002A1, 0x8002A2, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21700, 720));
  e.push_back(WalkMap(0x8000017, 720));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40281, 0x40286, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC000F loops 3043-111027 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000F, 112000)}};
  return {room, items, music};
}

TextTables Room400001Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The place of the deliveries, whose name and use word change once all
  // three are done, and the character, named anew in its second place.
  // The hero's item from area 2, handed over here, and the countdown item
  // the keeper makes of it.
  // The items of the deliveries made here: the bundle taken from the stack
  // splits into the cord and the stone, and the jar, filled, is the third
  // thing the ledge takes.
  tables.names = {{0xE1601, {"ledge", "full ledge"}, 0},
                  {0x100301, {"keeper", "keeper"}, 0},
                  {0xA00C3, {"token"}, 0},
                  {0xA0281, {"hourglass"}, 0},
                  {0xA0283, {"bundle"}, 0},
                  {0xA0282, {"cord"}, 0},
                  {0xA0286, {"jar"}, 0},
                  {0xA0285, {"full jar"}, 0}};
  tables.links = {
      {3, 0xE1601, {}, "Touch", ""},
      // The hero's item handed to the keeper says line 23110, whose hook
      // makes the countdown item of it.
      {0xA00C3, 0x100301, {23110}, "Use", "with"},
      // Talked to, the keeper has the hero say line 23107, after which the
      // room leaves the area.
      {2, 0x100301, {23107}, "Talk to", ""},
      // The lamp and the full jar put on the ledge: the room's code places
      // them (or refuses them in the first phase); the jar and the oil: the
      // game-wide item script fills the jar. Nothing is said for these.
      {0xA02AC, 0xE1601, {}, "Put", "on"},
      {0xA0285, 0xE1601, {}, "Put", "on"},
      {0xA0286, 0xA02A2, {}, "Use", "with"},
  };
  std::vector<TextRecord>& t = tables.texts;
  // (23116 and 23120 are story texts.)
  for (uint32_t id : {23098u, 23020u, 23110u, 23111u, 23114u, 23107u, 27094u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Enabled by the room when it refuses a delivery.
  t.push_back(RoomText(10103, 1, kHero, false, false));
  return tables;
}

}  // namespace tools
