#include "tools/lib/InterfaceArchives.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/lib/ArchiveWriter.h"

namespace tools {

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr uint16_t kMarker = 0xFFE0;

// A 16-bit picture whose pixel (x, y) `colour` gives.
std::vector<uint8_t> Pixels(int w, int h, const std::function<uint16_t(int, int)>& colour) {
  const uint32_t row = BitmapRowSize(w, 16);
  std::vector<uint8_t> pixels(static_cast<size_t>(row) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t c = colour(x, y);
      pixels[y * row + 2 * x] = static_cast<uint8_t>(c);
      pixels[y * row + 2 * x + 1] = static_cast<uint8_t>(c >> 8);
    }
  }
  return pixels;
}

// n frames of w x h side by side, placed with their top-left corner at 0.
std::vector<FrameRecord> Strip(int n, int w, int h) {
  std::vector<FrameRecord> frames;
  for (int i = 0; i < n; ++i) frames.push_back({i * w, 0, (i + 1) * w, h, 0, 0});
  return frames;
}

// An entry of a strip of n frames of w x h; `colour(frame, x, y)` paints them.
void AddStrip(ArchiveWriter& archive, uint32_t id, int n, int w, int h,
              const std::function<uint16_t(int, int, int)>& colour) {
  const auto pixels = Pixels(n * w, h, [&](int x, int y) { return colour(x / w, x % w, y); });
  archive.AddEntry(id, 1,
                   {BitmapPart(static_cast<uint16_t>(n * w), static_cast<uint16_t>(h), 16, pixels),
                    FrameTablePart(Strip(n, w, h))});
}

// A framed panel, lighter with each frame of its opening animation.
uint16_t Panel(int frame, int x, int y, int w, int h) {
  const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
  return border ? 0xFFFF : static_cast<uint16_t>(0x0008 + 0x0841 * frame);
}

}  // namespace

uint16_t SplashColour(int index) {
  static constexpr uint16_t kColours[3] = {0x001F, 0x07E0, 0xF800};
  return kColours[index];
}

bool WriteInterfaceArchive(const std::string& path) {
  ArchiveWriter archive;
  // Font: glyph n is the character n + 31, 6 x 10, drawn in the marker colour
  // that text labels recolour; the blank stays empty.
  AddStrip(archive, 0x20F001, 224, 6, 10, [](int glyph, int x, int y) {
    const bool lit = glyph > 0 && x >= 1 && x < 5 && y >= 1 && y < 9 && (x + y + glyph) % 3 != 0;
    return lit ? kMarker : kKey;
  });
  // Cursors: 18 shapes of 16 x 16, a triangle pointing up-left.
  for (uint32_t id : {0x10F001u, 0x10F002u}) {
    AddStrip(archive, id, 18, 16, 16, [](int shape, int x, int y) {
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
      return border ? uint16_t(0xFFFF) : static_cast<uint16_t>(0x4208 + state * 0x1082);
    });
  }
  return archive.Write(path);
}

bool WriteSplashArchive(const std::string& path) {
  ArchiveWriter archive;
  for (int index = 0; index < 3; ++index) {
    const uint16_t colour = SplashColour(index);
    archive.AddEntry(
        0x4EB00 + index, 1,
        {BitmapPart(320, 240, 16, Pixels(320, 240, [&](int, int) { return colour; }))});
  }
  return archive.Write(path);
}

}  // namespace tools
