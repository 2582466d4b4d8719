// The manifest of room 0x20007, beside the hub behind its door: its archive
// PW11, the icon of its item and its music track.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room20007Manifest() {
  ArchiveManifest room{.archive = 11, .entries = {}};
  auto& e = room.entries;
  // The clips 0x20C01-0x20C30 (0x20C31 is a second object of 0x80C19); the
  // door and the gesture of 0x20C06, whose frame 10 sounds, have ten frames.
  AddRange(e, 0x80C01, 0x80C30, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x40641, 0x40644, [](uint32_t id) { return Picture(id); });
  for (uint32_t id : {0x800141u, 0x800142u, 0x800145u, 0x800146u}) e.push_back(Sound(id));
  e.push_back(Background(0x2000C));
  e.push_back(WalkMap(0x800000A));
  ArchiveManifest items{.archive = 40, .entries = {Picture(0x40141, 24, 24)}};
  // Track 0xC000B loops 24039-162692 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000B, 163000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room20007Texts() {
  constexpr uint32_t kHero = 0;
  // The clips that say the characters' lines. The keeper's poses end on
  // the quiet face of the clip that says the line: 0x20C2C of 0x20C09 for
  // 12121, 12127 and 12134, 0x20C2E of 0x20C17 for 12115.
  constexpr uint32_t kKeeper = 0x20C08;
  constexpr uint32_t kKeeperAfterPose = 0x20C09;
  constexpr uint32_t kKeeperAfterGesture = 0x20C17;
  constexpr uint32_t kVisitor = 0x20C21;
  constexpr uint32_t kVoice = 0x20C26;
  std::vector<TextRecord> t = {
      // Hooked by line: the gestures before line 3 of 12129, the poses
      // around the lines of 12121, 12127 and 12134.
      RoomText(12129, 3, kKeeper, true, true, "SPEAKER02_L07_0129"),
      RoomText(12121, 5, kKeeperAfterPose, true, true, "SPEAKER02_L07_0121"),
      RoomText(12127, 5, kKeeperAfterPose, true),
      RoomText(12134, 2, kKeeperAfterPose, true),
      RoomText(12115, 1, kKeeperAfterGesture, true),
      RoomText(12067, 1, kHero, true, true, "HERO_L07_0067"),
      RoomText(12146, 1, kHero, true),
      RoomText(12019, 1, kHero, true),
      RoomText(12028, 1, kHero, true),
      RoomText(12143, 1, kHero, true),
      RoomText(12145, 1, kHero, true),
      // The hero's pose; 12116 and 12128 wait for their two flags.
      RoomText(12116, 1, kHero, true, false),
      RoomText(12122, 1, kHero, true),
      RoomText(12128, 1, kHero, true, false),
      RoomText(12148, 1, kHero, true),
      // The reactions of the keeper.
      RoomText(12153, 1, kHero, true),
      // Line 12157, which the hub enables
      // before it sends the hero here, has this room's hook.
      RoomText(12157, 1, kHero, true, false),
      RoomText(12159, 1, kHero, true),
      RoomText(12161, 1, kHero, true),
      RoomText(12163, 1, kVisitor, true),
  };
  for (uint32_t id : {12001, 12003, 12004, 12005, 12036, 12037, 12069, 12138, 12168, 12172}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  // The ambient lines and their answers.
  for (uint32_t id = 12185; id <= 12193; ++id) t.push_back(RoomText(id, 1, kVisitor, true));
  for (uint32_t id = 12194; id <= 12202; ++id) t.push_back(RoomText(id, 1, kVoice, false));
  return t;
}

}  // namespace tools
