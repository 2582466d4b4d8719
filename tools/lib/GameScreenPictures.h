#pragma once
// The game screen's pictures for tests and the test data set: the action
// popup, the inventory bar with its two arrows (entries of the interface
// archive PW39) and item icons (the item archive PW40).
#include <cstdint>
#include <string>

namespace tools {

class ArchiveWriter;

// The popup 0x4F101 (seven 36 x 28 frames: the base and each option plain
// and highlighted), the bar 0x4F102 (230 x 190) and the arrows 0x4F103 and
// 0x4F104 (two 16 x 16 frames each).
void AddGameScreenPictures(ArchiveWriter& archive);

// `count` item icons of 20 x 16 for PW40, entries 0x40001 onwards.
void AddItemIcons(ArchiveWriter& archive, int count);
constexpr uint32_t kFirstItemIcon = 0x40001;

}  // namespace tools
