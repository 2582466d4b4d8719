/*
 * Builds the interface archive: font, cursors, message panels and buttons, then the menu and
 * game-screen pictures. It also adds three single-colour splash pictures. Every picture is a strip
 * or bitmap whose pixels come from a small colour function. Pixels outside a shape take kKey.
 */
#include "tools/lib/InterfaceArchives.h"

#include <cstdint>
#include <vector>

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/BitmapFont.h"
#include "tools/lib/GameScreenPictures.h"
#include "tools/lib/MenuPictures.h"
#include "tools/lib/PictureParts.h"

namespace tools {

namespace {

constexpr uint16_t kKey = 0xF81F;

// A framed panel, lighter with each frame of its opening animation.
uint16_t Panel(int frame, int x, int y, int w, int h) {
  // The border is 2 pixels thick; the inside brightens by 0x0841 with each opening frame, from
  // 0x0008.
  const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
  return border ? 0xFFFF : static_cast<uint16_t>(0x0008 + 0x0841 * frame);
}

}  // namespace

// The glyph is drawn one row lower in the font cell, so font row 0 asks GlyphPixel for row -1.
bool FontPixel(char c, int x, int y) { return GlyphPixel(c, x, y - 1); }

// Only indices 0 to 2 are defined.
uint16_t SplashColour(int index) {
  static constexpr uint16_t kColours[3] = {0x001F, 0x07E0, 0xF800};
  return kColours[index];
}

void AddInterfaceEntries(ArchiveWriter& archive) {
  // The font's frame n is the strip's glyph n - 1.
  AddStrip(archive, 0x20F001, kFontGlyphs, kFontWidth, kFontHeight, [](int glyph, int x, int y) {
    // Frame index 0 is character 32, the space, so glyph n is ASCII 32 + n.
    return FontPixel(static_cast<char>(glyph + 32), x, y) ? kFontMarker : kKey;
  });
  // Cursors: 18 shapes of 16 x 16, a triangle pointing up-left.
  for (uint32_t id : {0x10F001u, 0x10F002u}) {
    AddStrip(archive, id, 18, 16, 16, [](int shape, int x, int y) {
      // Lit where x ≤ y and y < 12, so row 5 lights columns 0 to 5; each later shape is 0x0841
      // darker.
      return x <= y && y < 12 ? static_cast<uint16_t>(0xFFFF - shape * 0x0841) : kKey;
    });
  }
  // Message box panels of three opening frames.
  AddStrip(archive, 0x4F012, 3, 260, 48,
           [](int frame, int x, int y) { return Panel(frame, x, y, 260, 48); });
  AddStrip(archive, 0x4F013, 3, 280, 140,
           [](int frame, int x, int y) { return Panel(frame, x, y, 280, 140); });
  // Buttons: normal, hovered, pressed, disabled.
  for (uint32_t id : {0x4F010u, 0x4F011u}) {
    AddStrip(archive, id, 4, 60, 24, [](int state, int x, int y) {
      const bool border = x == 0 || y == 0 || x == 59 || y == 23;
      // The 1-pixel border is white; the inside lightens by 0x1082 per state, from 0x4208 for
      // normal.
      return border ? uint16_t(0xFFFF) : static_cast<uint16_t>(0x4208 + state * 0x1082);
    });
  }
  AddMenuEntries(archive);
  AddGameScreenPictures(archive);
}

bool WriteInterfaceArchive(const std::string& path) {
  ArchiveWriter archive;
  AddInterfaceEntries(archive);
  return archive.Write(path);
}

void AddSplashEntries(ArchiveWriter& archive) {
  for (int index = 0; index < 3; ++index) {
    const uint16_t colour = SplashColour(index);
    // Entries 0x4EB00 to 0x4EB02, each a 320 × 240 picture of one colour.
    archive.AddEntry(
        0x4EB00 + index, 1,
        {BitmapPart(320, 240, 16, Pixels(320, 240, [&](int, int) { return colour; }))});
  }
}

}  // namespace tools
