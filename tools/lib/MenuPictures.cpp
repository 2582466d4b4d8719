#include "tools/lib/MenuPictures.h"

#include <vector>

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/PictureParts.h"
#include "tools/lib/TestSounds.h"

namespace tools {

namespace {

constexpr uint16_t kMenuColourKey = 0xF81F;

// A framed block whose inside gets lighter with each frame.
void AddBlocks(ArchiveWriter& archive, uint32_t id, int frames, int w, int h, uint16_t base) {
  AddStrip(archive, id, frames, w, h, [=](int frame, int x, int y) {
    const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
    return border ? uint16_t(0xFFFF) : static_cast<uint16_t>(base + 0x0821 * frame);
  });
}

// One short tone for all four sounds, encoded once.
const std::vector<uint8_t>& Beep() {
  static const std::vector<uint8_t> beep = MakeMp3(22050, {{true, 2205}});
  return beep;
}

}  // namespace

void AddMenuEntries(ArchiveWriter& archive) {
  archive.AddEntry(0x2F002, 1,
                   {BitmapPart(320, 240, 16, Pixels(320, 240, [](int x, int y) {
                                 return static_cast<uint16_t>(0x2104 + ((x / 40 + y / 40) % 2));
                               }))});
  for (uint32_t id : {0x4F001u, 0x4F002u, 0x4F003u, 0x4F004u}) {
    AddBlocks(archive, id, 4, kMenuMainButtonWidth, 24, static_cast<uint16_t>(0x4000 + (id & 0xF)));
  }
  AddBlocks(archive, 0x4F005, 2, 20, 20, 0x0400);   // plus
  AddBlocks(archive, 0x4F006, 2, 20, 20, 0x0010);   // minus
  AddBlocks(archive, 0x4F007, 2, 16, 16, 0x0210);   // list up
  AddBlocks(archive, 0x4F008, 2, 16, 16, 0x0218);   // list down
  AddBlocks(archive, 0x4F009, 2, 80, 14, 0x3000);   // toggle
  AddBlocks(archive, 0x4F00A, 2, 10, 10, 0x0300);   // mark
  AddBlocks(archive, 0x4F00C, 1, 120, 14, 0x5000);  // load title
  AddBlocks(archive, 0x4F00D, 1, 120, 14, 0x6000);  // save title
  // Slider: frame n lights n - 1 of twelve bars.
  AddStrip(archive, 0x4F00E, 13, 42, 12, [](int frame, int x, int y) {
    if (y == 0 || y == 11) return uint16_t(0xFFFF);
    return x / 3 < frame ? uint16_t(0x07E0) : uint16_t(0x0000);
  });
  // Keyboard: the grid of 18 x 20 cells starts 3 px right of and 67 px
  // below its corner.
  AddStrip(archive, 0x4F105, 1, 108, 210, [](int, int x, int y) {
    if (y < 67) return kMenuColourKey;
    const bool line = (x - 3) % 18 == 0 || (y - 67) % 20 == 0;
    return line ? uint16_t(0xFFFF) : uint16_t(0x18C3);
  });
  AddBlocks(archive, 0x4F014, 1, 8, kMenuThumbHeight, 0x7BEF);  // scroll thumb
  for (uint32_t id : {0x200F010u, 0x80F010u, 0x100F010u, 0x80F011u}) {
    archive.AddEntry(id, 0, {Mp3Part(Beep())});
  }
}

}  // namespace tools
