// The frame's block conversions against the pixel-by-pixel rule, on lengths
// that leave every possible tail after the whole blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/PixelFormat.h"

namespace {

using namespace platform_internal;

// Pixels whose channels all differ from one pixel to the next.
std::vector<uint16_t> Pixels(size_t count) {
  std::vector<uint16_t> pixels(count);
  for (size_t i = 0; i < count; ++i) pixels[i] = uint16_t(0x0841 * (i + 1) + 0x1234 * (i & 3));
  return pixels;
}

TEST(PixelFormatTest, BlocksGiveThePixelByPixelResultWhateverTheTail) {
  for (size_t count = 0; count <= 19; ++count) {
    SCOPED_TRACE(count);
    const std::vector<uint16_t> pixels = Pixels(count);

    // One byte of guard after the row: nothing is written past it.
    std::vector<uint8_t> rgb(count * 3 + 1, 0xAB);
    Rgb565ToRgb(pixels.data(), rgb.data(), count);
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(rgb[i * 3 + 0], Red8(pixels[i]));
      EXPECT_EQ(rgb[i * 3 + 1], Green8(pixels[i]));
      EXPECT_EQ(rgb[i * 3 + 2], Blue8(pixels[i]));
    }
    EXPECT_EQ(rgb.back(), 0xAB);

    std::vector<uint16_t> reversed(count + 1, 0xABCD);
    if (count > 0) ReversePixels(pixels.data() + count - 1, reversed.data(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(reversed[i], pixels[count - 1 - i]);
    EXPECT_EQ(reversed.back(), 0xABCD);
  }
}

TEST(PixelFormatTest, ChannelsWidenByRepeatingTheirTopBits) {
  struct Case {
    uint16_t pixel;
    uint8_t red, green, blue;
  };
  for (const Case& c :
       {Case{0x0000, 0, 0, 0}, Case{0xFFFF, 255, 255, 255}, Case{0xF800, 255, 0, 0},
        Case{0x07E0, 0, 255, 0}, Case{0x001F, 0, 0, 255}, Case{0x8410, 132, 130, 132}}) {
    uint8_t rgb[3];
    Rgb565ToRgb(&c.pixel, rgb, 1);
    EXPECT_EQ(rgb[0], c.red) << std::hex << c.pixel;
    EXPECT_EQ(rgb[1], c.green) << std::hex << c.pixel;
    EXPECT_EQ(rgb[2], c.blue) << std::hex << c.pixel;
  }
}

}  // namespace
