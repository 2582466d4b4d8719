/*
 * Turns the 16-bit RGB565 back buffer into the display's frame. For 16-bit displays it is a single
 * block copy or a row copy. For 8-bit displays each pixel is looked up in a 64K index table. For
 * 4-bit displays two grey pixels are packed into each byte. The 8-bit path needs the table from
 * BuildPalette8Table, which maps onto the same 3-3-2 palette that RealizePalette332 puts on the
 * screen; all four converters share the PresentConverter signature, so the caller picks one per
 * display depth.
 */
#include "graphics/Converters.h"

#include <cstring>

#include "graphics/PixelBuffer.h"
#include "graphics/PixelCopy.h"
#include "platform/Gdi.h"

namespace {

// The four 8-bit levels of a 2-bit channel, evenly spread from 0 to 255.
constexpr uint8_t kLevels2[4] = {0, 85, 170, 255};

// Widen3 spreads 0..7 over 0..255 as v x 36 + v / 2, so 7 gives 252 + 3 = 255; Widen5 and Widen6
// repeat the top bits in the low ones, so 31 and 63 both give 255.
uint8_t Widen3(int v) { return uint8_t(v * 36 + (v >> 1)); }
uint8_t Widen5(int v) { return uint8_t((v << 3) | (v >> 2)); }
uint8_t Widen6(int v) { return uint8_t((v << 2) | (v >> 4)); }

const uint16_t* BackRow(const CPixelBuffer& back, uint32_t y) {
  return reinterpret_cast<const uint16_t*>(back.GetRow(y));
}

bool Ready(const CPixelBuffer& frame, const CPixelBuffer& back) {
  return frame.GetPixels() != nullptr && back.GetPixels() != nullptr;
}

}  // namespace

void ConvertCopy16(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t*) {
  if (!Ready(frame, back)) return;
  // The frame must have the back buffer's layout, as pitch times height bytes are copied in one
  // go.
  std::memcpy(frame.GetPixels(), back.GetPixels(), size_t(back.GetPitch()) * back.GetHeight());
}

void ConvertRows16(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t*) {
  CopyPixels(back, frame);
}

void ConvertNearest8(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t* table) {
  if (!Ready(frame, back) || table == nullptr) return;
  for (uint32_t y = 0; y < frame.GetHeight(); ++y) {
    const uint16_t* s = BackRow(back, y);
    uint8_t* d = frame.GetRow(y);
    uint32_t x = 0;
    // Four pixels per pass, then the rest one by one; width 239 takes 59 passes and 3 single
    // pixels.
    for (; x + 4 <= frame.GetWidth(); x += 4) {
      d[x] = table[s[x]];
      d[x + 1] = table[s[x + 1]];
      d[x + 2] = table[s[x + 2]];
      d[x + 3] = table[s[x + 3]];
    }
    for (; x < frame.GetWidth(); ++x) d[x] = table[s[x]];
  }
}

uint8_t Grey4Of(uint16_t p) {
  // Sums 5-bit red, 6-bit green and 5-bit blue (0..125); the sum over 8 is 0..15 and is inverted,
  // so white (125, giving 15) becomes level 0.
  const int sum = (p >> 11) + ((p >> 5) & 0x3F) + (p & 0x1F);
  return uint8_t(15 - (sum >> 3));
}

void ConvertGrey4(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t*) {
  if (!Ready(frame, back)) return;
  for (uint32_t y = 0; y < frame.GetHeight(); ++y) {
    const uint16_t* s = BackRow(back, y);
    uint8_t* d = frame.GetRow(y);
    for (uint32_t i = 0; i < frame.GetWidth() / 2; ++i) {
      // The left pixel of each pair goes into the high nibble.
      d[i] = uint8_t(Grey4Of(s[2 * i]) << 4 | Grey4Of(s[2 * i + 1]));
    }
  }
}

void Palette332Entry(int i, uint8_t& red, uint8_t& green, uint8_t& blue) {
  // Red and green take their 3 bits times 36 plus their top 2 bits, the same as Widen3, so 7 gives
  // 255; blue's 2 bits are times 85, as in kLevels2.
  red = uint8_t(((i >> 5) & 7) * 36 + ((i >> 6) & 3));
  green = uint8_t(((i >> 2) & 7) * 36 + ((i >> 3) & 3));
  blue = uint8_t((i & 3) * 85);
}

bool RealizePalette332() {
  LOGPALETTE logical;
  logical.palVersion = 0x300;
  logical.palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY& e = logical.palPalEntry[i];
    Palette332Entry(i, e.peRed, e.peGreen, e.peBlue);
    e.peFlags = 0;
  }
  HPALETTE palette = CreatePalette(&logical);
  if (palette == nullptr) return false;
  HDC dc = GetDC(nullptr);
  // The palette is selected into the screen context only to realise it; the previous one is put
  // back before the context is released and the handle deleted.
  HPALETTE previous = SelectPalette(dc, palette, false);
  RealizePalette(dc);
  SelectPalette(dc, previous, false);
  ReleaseDC(nullptr, dc);
  DeleteObject(palette);
  return true;
}

// The nearest level of a channel, the first on a tie.
template <int kCount, typename Level>
int Nearest(int value, Level level) {
  // The start value lies above any squared difference of 8-bit values (at most 65025), and the
  // strict < keeps the first index on a tie.
  int best = 0x1000000, bestIndex = 0;
  for (int k = 0; k < kCount; ++k) {
    const int d = (value - level(k)) * (value - level(k));
    if (d < best) {
      best = d;
      bestIndex = k;
    }
  }
  return bestIndex;
}

std::vector<uint8_t> BuildPalette8Table() {
  // The distance is a sum over independent channels, so the first index of
  // least distance is made of the first nearest level of each channel.
  uint8_t red[32], green[64], blue[32];
  for (int v = 0; v < 32; ++v) {
    // Red lands in bits 5..7, green in 2..4 and blue in 0..1 of the index, the layout
    // Palette332Entry reads.
    red[v] = uint8_t(Nearest<8>(Widen5(v), Widen3) << 5);
    blue[v] = uint8_t(Nearest<4>(Widen5(v), [](int k) { return int(kLevels2[k]); }));
  }
  for (int v = 0; v < 64; ++v) green[v] = uint8_t(Nearest<8>(Widen6(v), Widen3) << 2);
  std::vector<uint8_t> table(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    // For p = 0xFFFF every channel widens to 255, the nearest levels are 7, 7 and 3, and the index
    // is 0xE0 | 0x1C | 0x03 = 0xFF.
    table[p] = uint8_t(red[p >> 11] | green[(p >> 5) & 0x3F] | blue[p & 0x1F]);
  }
  return table;
}
