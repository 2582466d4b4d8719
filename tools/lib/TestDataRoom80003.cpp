// The manifest of room 0x80003, the innermost room of area 0x8: its archive
// PW18, the icons of its three items, its music track, and the texts its
// set-up and line hooks name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts wait for or test: the long clip reaches
// frames 18, 32 and 53; 0x21312 stands on its last frame. The chains play
// several passes, so their clips have few frames.
struct FrameCount80003 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount80003 kFrameCounts80003[] = {
    {0x81313, 60}, {0x81312, 6}, {0x8130E, 4}, {0x8130C, 3}, {0x81315, 3}, {0x81301, 3},
};

ManifestEntry Clip80003(uint32_t id) {
  for (const FrameCount80003& count : kFrameCounts80003) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 2);
}

}  // namespace

std::vector<ArchiveManifest> Room80003Manifest() {
  ArchiveManifest room{.archive = 18, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81301, 0x8131D, &Clip80003);
  AddRange(e, 0x40721, 0x40724, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800221, 0x800225, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21300));
  e.push_back(WalkMap(0x8000013));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40221, 0x40223, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC000E loops 915-138041 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000E, 139000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room80003Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // The texts whose hooks the room handles.
  for (uint32_t id : {19217u, 19229u, 19240u, 19253u, 19219u, 19242u, 19221u, 19244u, 19227u,
                      19231u, 19251u, 19256u, 19262u, 19057u, 19058u, 19106u, 19107u, 19108u,
                      19109u, 19267u, 19268u, 19269u, 19270u, 19207u, 19119u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Said by the hero once the second character gives him back.
  t.push_back(RoomText(19272, 1, kHero, true, false));
  for (uint32_t id : {19206u, 19110u, 19271u}) t.push_back(RoomText(id, 1, kHero, false));
  t.push_back(RoomText(19125, 1, kHero, false, false));
  // The texts the room's state switches off.
  for (uint32_t id : {19009u, 19010u, 19013u, 19042u, 19047u, 19048u, 19049u, 19051u,
                      19053u, 19059u, 19074u, 19084u, 19209u, 19213u, 19228u, 19236u,
                      19252u, 19400u, 19401u, 19402u, 19403u, 19261u, 19273u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return t;
}

}  // namespace tools
