/*
 * Adds placeholder pictures for the game screen and the inventory to an archive. Each picture is
 * one compressed entry of 16-bit bitmaps built from a per-pixel colour function.
 */
#include "tools/lib/GameScreenPictures.h"

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/PictureParts.h"

namespace tools {

void AddGameScreenPictures(ArchiveWriter& archive) {
  AddStrip(archive, 0x4F101, 7, 36, 28, [](int frame, int x, int y) {
    const bool border = x == 0 || y == 0 || x == 35 || y == 27;
    // The 1-pixel border is white; inside, frame f is 0x2104 × (f + 1), so the seven frames reach
    // at most 0xE71C.
    return border ? uint16_t(0xFFFF) : static_cast<uint16_t>(0x2104 * (frame + 1));
  });
  archive.AddEntry(0x4F102, 1, {BitmapPart(230, 190, 16, Pixels(230, 190, [](int x, int y) {
                                             // The bar's border is 2 pixels wide on each side.
                                             const bool border =
                                                 x < 2 || y < 2 || x >= 228 || y >= 188;
                                             return border ? uint16_t(0xFFFF) : uint16_t(0x39E7);
                                           }))});
  for (uint32_t id : {0x4F103u, 0x4F104u}) {
    AddStrip(archive, id, 2, 16, 16,
             [](int frame, int, int) { return frame == 0 ? uint16_t(0xC618) : uint16_t(0xFFFF); });
  }
}

void AddItemIcons(ArchiveWriter& archive, int count) {
  for (int k = 0; k < count; ++k) {
    // Item k is coloured 0x0841 × (k + 4): item 0 gets 0x2104, item 1 gets 0x2945.
    const auto colour = static_cast<uint16_t>(0x0841 * (k + 4));
    archive.AddEntry(kFirstItemIcon + static_cast<uint32_t>(k), 1,
                     {BitmapPart(20, 16, 16, Pixels(20, 16, [&](int, int) { return colour; }))});
  }
}

}  // namespace tools
