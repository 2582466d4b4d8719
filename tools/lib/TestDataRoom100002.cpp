// The manifest of room 0x100002, the second room of area 0x10: its archive
// PW20 with the character's clips, the device and its overlay, the three
// pictures and six sounds, the icon of its item, its music track, and the
// texts its scripts name, with the lines whose hooks it handles marked as
// hooked.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room100002Manifest() {
  ArchiveManifest room{.archive = 20, .entries = {}};
  auto& e = room.entries;
  // The clips 0x21501-0x21506, 0x21509-0x2150B, 0x21510-0x2151F; the
  // character's few-frame clips keep the hooks' waits short.
  AddRange(e, 0x81501, 0x81506, [](uint32_t id) { return Clip(id, 4); });
  AddRange(e, 0x81509, 0x8150B, [](uint32_t id) { return Clip(id, 4); });
  AddRange(e, 0x81510, 0x8151F, [](uint32_t id) { return Clip(id, 4); });
  AddRange(e, 0x40761, 0x40763, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800261, 0x800266, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21500));
  e.push_back(WalkMap(0x8000015));
  ArchiveManifest items{.archive = 40, .entries = {Picture(0x40241, 24, 24)}};
  // Track 0xC000A loops 10748-138721 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000A, 140000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room100002Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // The hero's comments on the two sets of flags, enabled as he says them.
  for (uint32_t id : {21147u, 21167u}) t.push_back(RoomText(id, 1, kHero, false, false));
  // Asked of the character until room 0x200001 gave its items.
  for (uint32_t id : {21016u, 21019u, 21022u}) t.push_back(RoomText(id, 1, kHero, false));
  // The lines its hooks handle; the device's sequence that the first
  // picture starts is the story's (StoryRoom100002.cpp).
  for (uint32_t id :
       {175u,   21199u, 21203u, 21277u, 21326u, 21301u, 21339u, 21241u, 21282u, 21350u,
        21252u, 21290u, 21331u, 21294u, 21335u, 21237u, 21343u, 21245u, 21286u, 21354u,
        21305u, 21256u, 21366u, 21317u, 21005u, 21050u, 21061u, 21071u, 21085u, 21096u,
        21028u, 21234u, 21242u, 21283u, 21291u, 21332u, 21340u, 21250u, 21266u, 21299u,
        21315u, 21348u, 21364u, 21279u, 21328u, 21302u, 21351u, 21253u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  return t;
}

}  // namespace tools
