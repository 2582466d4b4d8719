/*
 * Pixels paints a 16-bit picture one pixel at a time, Strip lays out equal frames side by side,
 * and AddStrip joins the two into one archive entry: a bitmap part and a frame table part.
 */
#include "tools/lib/PictureParts.h"

namespace tools {

std::vector<uint8_t> Pixels(int w, int h, const std::function<uint16_t(int, int)>& colour) {
  const uint32_t row = BitmapRowSize(w, 16);
  std::vector<uint8_t> pixels(static_cast<size_t>(row) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t c = colour(x, y);
      // Low byte first, with each row starting at a multiple of the padded row size.
      pixels[y * row + 2 * x] = static_cast<uint8_t>(c);
      pixels[y * row + 2 * x + 1] = static_cast<uint8_t>(c >> 8);
    }
  }
  return pixels;
}

std::vector<FrameRecord> Strip(int n, int w, int h) {
  std::vector<FrameRecord> frames;
  // Frame i spans x from i * w to (i + 1) * w: with w = 20, frame 2 spans 40 to 60.
  for (int i = 0; i < n; ++i) frames.push_back({i * w, 0, (i + 1) * w, h, 0, 0});
  return frames;
}

void AddStrip(ArchiveWriter& archive, uint32_t id, int n, int w, int h,
              const std::function<uint16_t(int, int, int)>& colour) {
  // With w = 20, x = 45 gives frame 2 and column 5 within it.
  const auto pixels = Pixels(n * w, h, [&](int x, int y) { return colour(x / w, x % w, y); });
  archive.AddEntry(id, 1,
                   {BitmapPart(static_cast<uint16_t>(n * w), static_cast<uint16_t>(h), 16, pixels),
                    FrameTablePart(Strip(n, w, h))});
}

}  // namespace tools
