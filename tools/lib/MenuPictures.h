#pragma once
// The menu screen's entries of the interface archive: its background, the
// pictures of its buttons, marks, titles, sliders, keyboard and scroll
// thumb, and its four short sounds.
#include <cstdint>

namespace tools {

class ArchiveWriter;

// Sizes of the pictures a test may lay out against.
constexpr int kMenuMainButtonWidth = 44;
constexpr int kMenuThumbHeight = 40;

void AddMenuEntries(ArchiveWriter& archive);

}  // namespace tools
