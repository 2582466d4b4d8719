#pragma once
// Room 0x400003's own page of variables and the objects its scripts name.
#include <cstdint>

class CScene;

namespace room400003 {

constexpr uint32_t kDeclaredOnly = 0x190003;

// The three views: background, walk map and the walk map's entry.
struct View {
  uint32_t background;
  uint32_t walkMap;
  uint32_t walkMapEntry;
};
constexpr View kClosed = {0x2001F, 0x6001F, 0x800001F};
constexpr View kOpen = {0x20020, 0x60020, 0x8000020};
constexpr View kSolved = {0x20021, 0x60021, 0x8000021};

// The glow of the open puzzle, and the pictures of the solved view.
constexpr uint32_t kGlow = 0x21901;
constexpr uint32_t kFirstPicture = 0x10841;
constexpr uint32_t kSecondPicture = 0x10842;
constexpr uint32_t kPassagePicture = 0x10843;
constexpr uint32_t kDoor = 0xE1801;
// The way into the puzzle, tappable only in the open view.
constexpr uint32_t kPuzzleDoor = 0xE1802;

constexpr uint32_t kPuzzleRoom = 0x400004;
constexpr uint32_t kArrivalLine = 24186;

// Swaps the room's background and walk map from one view to the other.
void ChangeView(CScene& scene, const View& from, const View& to);
// The open puzzle shows its glow and takes taps, or neither.
void ShowPuzzleOpen(CScene& scene, bool open);

}  // namespace room400003
