// Every member of the sprite blitter family on one small image: a 4x2
// source drawn into an 8x3 target filled with 9. The 8-bit source holds the
// indices 1-8 and a palette that gives the same colours as the 16-bit one,
// so each case runs on both and must give the same pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/SpriteBlit.h"

namespace {

// Only kSource16[0][2] and palette index 3 hold this value, so keyed cases leave that one target
// pixel at 9 while unkeyed cases copy it.
constexpr uint16_t K = 0xF81F;  // colour key
// Copied like any other colour in every case but recolour, where each pixel of this colour, and no
// other, is written as C.
constexpr uint16_t M = kMarkerColour;
// Fill paints it over every pixel that is not the key, while recolour uses it only in place of M.
constexpr uint16_t C = 0x1234;  // fill / replacement colour
constexpr int kWidth = 8;
constexpr int kHeight = 3;

// Row-major 4x2 image whose key sits off-centre in the top row, so mirroring and turning each move
// it to a different target pixel.
const uint16_t kSource16[2][4] = {{1, M, K, 4}, {5, 6, 7, 8}};
// kPalette turns index i into the 16-bit value at the same place: index 2 gives M, index 3 gives
// K, and 1 and 4 to 8 give themselves, so both depths share one expected picture.
const uint8_t kSource8[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
// Entries past 8 stay zero and are never looked up.
const uint16_t kPalette[256] = {0, 1, M, K, 4, 5, 6, 7, 8};
// Mask 8x3; layer bit 2 (value 4) hides, value 1 does not with layers 4.
const uint8_t kMask[3][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 4, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 4, 0, 0}};

using Picture = std::array<uint16_t, kWidth * kHeight>;

// Unscaled cases set only the left and top of dst, with right and bottom zero, and the drawn size
// follows the source rect; scaled cases give the full target rect. expected is the whole 8x3
// target after the draw.
struct Case {
  const char* name;
  SpriteBlitKind kind;  // palette is set by the test
  uint32_t flips;
  RECT dst;
  POINT maskOrigin;
  Picture expected;
};

// Leaves the palette flag at SpriteBlitKind's own default; each test sets it afterwards.
SpriteBlitKind Kind(bool keyed, bool masked, bool scaled, BlitWrite write = BlitWrite::kCopy) {
  SpriteBlitKind k;
  k.keyed = keyed;
  k.masked = masked;
  k.scaled = scaled;
  k.write = write;
  return k;
}

// In 'scaled up' the 4x2 source fills the 7x3 rect: target columns 0-1 take source column 0, 2-3
// column 1, 4-5 column 2 and 6 column 3, target rows 0-1 take source row 0, and column 7 lies
// outside and keeps 9. The mask is indexed by the target offset from dst plus maskOrigin, so in
// 'scaled masked' target (2,1) and (4,1) are hidden by values 4 and 5 though they repeat source
// pixels shown beside them; mask reads past its edge, as for row 1 of 'mask read partly outside',
// hide nothing.
const Case kCases[] = {
    {"copy", Kind(false, false, false), 0, {1, 1, 0, 0}, {}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 1, M, K,
                                                              4, 9, 9, 9, 9, 5, 6, 7, 8, 9, 9, 9}},
    {"copy mirrored", Kind(false, false, false), BLIT_FLIP_H, {1, 1, 0, 0}, {}, {9, 9, 9, 9, 9, 9,
                                                                                 9, 9, 9, 4, K, M,
                                                                                 1, 9, 9, 9, 9, 8,
                                                                                 7, 6, 5, 9, 9, 9}},
    {"keyed", Kind(true, false, false), 0, {1, 1, 0, 0}, {}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 1, M, 9,
                                                              4, 9, 9, 9, 9, 5, 6, 7, 8, 9, 9, 9}},
    {"keyed mirrored", Kind(true, false, false), BLIT_FLIP_H, {1, 1, 0, 0}, {}, {9, 9, 9, 9, 9, 9,
                                                                                 9, 9, 9, 4, 9, M,
                                                                                 1, 9, 9, 9, 9, 8,
                                                                                 7, 6, 5, 9, 9, 9}},
    {"keyed upside down",
     Kind(true, false, false),
     BLIT_FLIP_V,
     {1, 1, 0, 0},
     {},
     {9, 9, 9, 9, 9, 9, 9, 9, 9, 5, 6, 7, 8, 9, 9, 9, 9, 1, M, 9, 4, 9, 9, 9}},
    {"keyed turned",
     Kind(true, false, false),
     BLIT_FLIP_H | BLIT_FLIP_V,
     {0, 0, 0, 0},
     {},
     {8, 7, 6, 5, 9, 9, 9, 9, 4, 9, M, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {"masked", Kind(false, true, false), 0, {1, 1, 0, 0}, {1, 1}, {9, 9, 9, 9, 9, 9, 9, 9,
                                                                   9, 1, 9, K, 9, 9, 9, 9,
                                                                   9, 5, 6, 7, 8, 9, 9, 9}},
    {"keyed masked mirrored",
     Kind(true, true, false),
     BLIT_FLIP_H,
     {1, 1, 0, 0},
     {1, 1},
     {9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 9, M, 9, 9, 9, 9, 9, 8, 7, 6, 5, 9, 9, 9}},
    {"mask read partly outside",
     Kind(true, true, false),
     0,
     {1, 1, 0, 0},
     {2, 2},
     {9, 9, 9, 9, 9, 9, 9, 9, 9, 1, M, 9, 9, 9, 9, 9, 9, 5, 6, 7, 8, 9, 9, 9}},
    {"scaled up", Kind(true, false, true), 0, {0, 0, 7, 3}, {}, {1, 1, M, M, 9, 9, 4, 9,
                                                                 1, 1, M, M, 9, 9, 4, 9,
                                                                 5, 5, 6, 6, 7, 7, 8, 9}},
    {"scaled up mirrored",
     Kind(true, false, true),
     BLIT_FLIP_H,
     {0, 0, 7, 3},
     {},
     {4, 9, 9, M, M, 1, 1, 9, 4, 9, 9, M, M, 1, 1, 9, 8, 7, 7, 6, 6, 5, 5, 9}},
    {"scaled down to one pixel", Kind(false, false, true), 0, {2, 1, 3, 2}, {}, {9, 9, 9, 9, 9, 9,
                                                                                 9, 9, 9, 9, 1, 9,
                                                                                 9, 9, 9, 9, 9, 9,
                                                                                 9, 9, 9, 9, 9, 9}},
    {"scaled masked", Kind(false, true, true), 0, {0, 0, 7, 3}, {0, 0}, {1, 1, M, M, K, K, 4, 9,
                                                                         1, 1, 9, M, 9, K, 4, 9,
                                                                         5, 5, 6, 6, 7, 9, 8, 9}},
    {"silhouette",
     Kind(true, false, false, BlitWrite::kFill),
     0,
     {1, 1, 0, 0},
     {},
     {9, 9, 9, 9, 9, 9, 9, 9, 9, C, C, 9, C, 9, 9, 9, 9, C, C, C, C, 9, 9, 9}},
    {"recolour",
     Kind(true, false, false, BlitWrite::kRecolour),
     BLIT_FLIP_H,
     {1, 1, 0, 0},
     {},
     {9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 9, C, 1, 9, 9, 9, 9, 8, 7, 6, 5, 9, 9, 9}},
};

// Prints a picture as one text line per row, so a failing comparison shows both grids row by row.
std::string Show(const Picture& p) {
  std::string text;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) text += std::to_string(p[y * kWidth + x]) + " ";
    text += "\n";
  }
  return text;
}

// Each case runs once per source depth; the 8-bit run differs only in source bytes, pitch and the
// palette flag.
TEST(SpriteBlitTest, EveryMemberOnBothSourceDepths) {
  for (const Case& c : kCases) {
    for (bool palette : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (palette ? ", 8-bit source" : ", 16-bit source"));
      Picture target;
      // Pixels the draw must not touch stay 9, a value no source pixel or palette entry in use
      // has.
      target.fill(9);
      SpriteBlitArgs a;
      a.dst = reinterpret_cast<uint8_t*>(target.data());
      // Pitches are in bytes: 8 pixels of 2 bytes each.
      a.dstPitch = kWidth * 2;
      a.dstRect = c.dst;
      a.src = palette ? &kSource8[0][0] : reinterpret_cast<const uint8_t*>(&kSource16[0][0]);
      // One byte per index against two per colour, for the same four columns.
      a.srcPitch = palette ? 4 : 8;
      a.srcRect = RECT{0, 0, 4, 2};
      a.flips = c.flips;
      // Unkeyed cases pass -1 instead of K, and their expected pictures show the K pixel copied.
      a.key = c.kind.keyed ? K : -1;
      a.palette = kPalette;
      a.colour = C;
      // Every case gets the mask, yet the unmasked ones still show target (3,2), value 7, which
      // mask value 4 at (2,1) would hide with origin (0,0).
      a.mask = BlitMask{&kMask[0][0], kWidth, kHeight, kWidth, c.maskOrigin, 4};
      SpriteBlitKind kind = c.kind;
      kind.palette = palette;
      SpriteBlit(kind, a);
      EXPECT_EQ(Show(target), Show(c.expected));
    }
  }
}

TEST(SpriteBlitTest, ScalingSamplesFirstAndLastColumns) {
  // A row of ten columns scaled to twenty (both ways) and to one pixel.
  std::vector<uint16_t> source(10);
  for (int i = 0; i < 10; ++i) source[i] = uint16_t(100 + i);
  std::vector<uint16_t> target(20, 0);
  SpriteBlitArgs a;
  a.dst = reinterpret_cast<uint8_t*>(target.data());
  a.dstPitch = 40;
  a.dstRect = RECT{0, 0, 20, 1};
  a.src = reinterpret_cast<const uint8_t*>(source.data());
  a.srcPitch = 20;
  a.srcRect = RECT{0, 0, 10, 1};
  // Ten columns to twenty: each end of the target must take the matching end column of the source,
  // 100 and 109.
  SpriteBlit(Kind(false, false, true), a);
  EXPECT_EQ(target[0], 100);
  EXPECT_EQ(target[19], 109);
  // Unkeyed, so the mirrored draw overwrites all 20 pixels of the previous result.
  a.flips = BLIT_FLIP_H;
  SpriteBlit(Kind(false, false, true), a);
  EXPECT_EQ(target[0], 109);
  EXPECT_EQ(target[19], 100);
  a.flips = 0;
  // A 7-column part starting at column 3, squeezed to one pixel, must read the part's first
  // column, 103, not the source's column 0.
  a.srcRect = RECT{3, 0, 10, 1};
  a.dstRect = RECT{5, 0, 6, 1};
  SpriteBlit(Kind(false, false, true), a);
  EXPECT_EQ(target[5], 103);
}

TEST(SpriteBlitTest, KeyedRowsOfAnyLength) {
  // The keyed copy works several pixels at a time; every length and start
  // must still leave exactly the key pixels alone.
  for (int length = 1; length <= 40; ++length) {
    // Two guard pixels of 7 around the drawn row catch writes one pixel too early or too late.
    std::vector<uint16_t> source(length), target(length + 2, 7);
    // Columns 1, 4, 7 and so on are key; the rest get distinct values from 10 up, so a skipped or
    // shifted pixel shows as a wrong value.
    for (int i = 0; i < length; ++i) source[i] = (i % 3 == 1) ? K : uint16_t(i + 10);
    SpriteBlitArgs a;
    a.dst = reinterpret_cast<uint8_t*>(target.data());
    a.dstPitch = (length + 2) * 2;
    // Unscaled, so only the origin at column 1, just after the left guard, counts.
    a.dstRect = RECT{1, 0, 0, 0};
    a.src = reinterpret_cast<const uint8_t*>(source.data());
    a.srcPitch = length * 2;
    a.srcRect = RECT{0, 0, length, 1};
    a.key = K;
    SpriteBlit(Kind(true, false, false), a);
    EXPECT_EQ(target[0], 7);
    EXPECT_EQ(target[length + 1], 7);
    for (int i = 0; i < length; ++i) {
      EXPECT_EQ(target[i + 1], i % 3 == 1 ? 7 : i + 10) << length << " " << i;
    }
  }
}

TEST(SpriteBlitTest, SampledRowsOfAnyLength) {
  // Palette and scaled draws gather several pixels at a time; at the same
  // size a scaled draw samples every column once, so both must give the
  // plain (or mirrored) row for every length.
  std::array<uint16_t, 256> palette{};
  // Index 0 looks up to the key, so 8-bit rows are keyed through the palette.
  palette[0] = K;
  for (int i = 1; i < 256; ++i) palette[size_t(i)] = uint16_t(1000 + i);
  for (int length = 1; length <= 40; ++length) {
    std::vector<uint8_t> indices(static_cast<size_t>(length));
    std::vector<uint16_t> colours(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
      // Every third column from 1 is index 0, hence key; the others get their own index and so a
      // distinct colour.
      indices[size_t(i)] = i % 3 == 1 ? 0 : uint8_t(i + 1);
      colours[size_t(i)] = palette[indices[size_t(i)]];
    }
    for (bool eightBit : {false, true}) {
      for (bool scaled : {false, true}) {
        for (uint32_t flips : {0u, uint32_t(BLIT_FLIP_H)}) {
          std::vector<uint16_t> target(size_t(length) + 2, 7);
          SpriteBlitArgs a;
          a.dst = reinterpret_cast<uint8_t*>(target.data());
          a.dstPitch = (length + 2) * 2;
          // A destination as wide as the source makes the scaled path sample 1:1, so it must match
          // the unscaled one.
          a.dstRect = RECT{1, 0, 1 + length, 1};
          a.src = eightBit ? indices.data() : reinterpret_cast<const uint8_t*>(colours.data());
          a.srcPitch = eightBit ? length : length * 2;
          a.srcRect = RECT{0, 0, length, 1};
          a.flips = flips;
          a.key = K;
          a.palette = palette.data();
          SpriteBlitKind kind = Kind(true, false, scaled);
          kind.palette = eightBit;
          SpriteBlit(kind, a);
          EXPECT_EQ(target[0], 7);
          EXPECT_EQ(target[size_t(length) + 1], 7);
          for (int i = 0; i < length; ++i) {
            // The source column that target column i shows; key columns leave the guard value 7.
            const int from = flips != 0 ? length - 1 - i : i;
            const uint16_t want = from % 3 == 1 ? 7 : colours[size_t(from)];
            EXPECT_EQ(target[size_t(i) + 1], want)
                << length << " " << eightBit << scaled << flips << " " << i;
          }
        }
      }
    }
  }
}

TEST(SpriteBlitTest, PaletteDrawsOfPartsOfTheSource) {
  // Unscaled 8-bit draws of clipped parts of a wider source, every way
  // mirrored, against the same draw pixel by pixel: the first column read
  // is the part's own (its right edge when mirrored), never the source's.
  std::array<uint16_t, 256> palette{};
  palette[0] = K;
  for (int i = 1; i < 256; ++i) palette[size_t(i)] = uint16_t(2000 + i);
  // Destination rows are 40 pixels apart and 8 high, wider than the 23x5 source.
  constexpr int kW = 23, kH = 5, kPitch = 40;
  std::vector<uint8_t> indices(size_t(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x)
      indices[size_t(y) * kW + x] = (x + y) % 4 == 0 ? 0 : 1 + x + kW * y;
  }
  // The whole source, an inner block, a part starting at column 1, one row and one column.
  const RECT parts[] = {{0, 0, kW, kH}, {3, 1, 20, 4}, {1, 0, 10, 5}, {12, 2, 21, 3}, {5, 0, 6, 5}};
  for (const RECT& part : parts) {
    // Flip values 0 to 3, read by the expected loop through BLIT_FLIP_H and BLIT_FLIP_V just as
    // the draw gets them.
    for (uint32_t flips : {0u, 1u, 2u, 3u}) {
      for (bool keyed : {false, true}) {
        std::vector<uint16_t> want(size_t(kPitch) * 8, 9), got(want);
        const int w = part.right - part.left, h = part.bottom - part.top;
        for (int j = 0; j < h; ++j) {
          for (int i = 0; i < w; ++i) {
            const int sx = (flips & BLIT_FLIP_H) != 0 ? part.right - 1 - i : part.left + i;
            const int sy = (flips & BLIT_FLIP_V) != 0 ? part.bottom - 1 - j : part.top + j;
            const uint16_t v = palette[indices[size_t(sy) * kW + sx]];
            // Offset by (3, 2), the origin the draw is given.
            if (!keyed || v != K) want[size_t(j + 2) * kPitch + i + 3] = v;
          }
        }
        SpriteBlitArgs a;
        a.dst = reinterpret_cast<uint8_t*>(got.data());
        a.dstPitch = kPitch * 2;
        // Only left and top matter for this unscaled draw.
        a.dstRect = RECT{3, 2, 0, 0};
        a.src = indices.data();
        a.srcPitch = kW;
        a.srcRect = part;
        a.flips = flips;
        // Unkeyed draws pass -1 and must copy the key colour too.
        a.key = keyed ? K : -1;
        a.palette = palette.data();
        SpriteBlitKind kind = Kind(keyed, false, false);
        kind.palette = true;
        SpriteBlit(kind, a);
        EXPECT_EQ(want, got) << part.left << "," << part.top << " " << flips << " " << keyed;
      }
    }
  }
}

}  // namespace

namespace {

// A sprite with keyed ends, holes and empty rows, w pixels wide.
std::vector<uint16_t> HoledSprite(int w, int h) {
  // Every pixel starts as key; the loops below paint the opaque runs.
  std::vector<uint16_t> p(size_t(w) * h, K);
  for (int y = 0; y < h; ++y) {
    // Rows 3 and 10 stay fully key.
    if (y % 7 == 3) continue;  // an empty row
    // Row y is opaque from column y % 5 up to, but not including, w - y % 3: row 0 covers the
    // whole width, row 1 columns 1 to 38.
    for (int x = y % 5; x < w - (y % 3); ++x) {
      // Rows 1, 5 and 9 also get a key hole in the middle column; values x + 100 * y stay far from
      // K for the sizes used.
      p[size_t(y) * w + x] = (y % 4 == 1 && x == w / 2) ? K : uint16_t(x + 100 * y);
    }
  }
  return p;
}

TEST(SpriteBlitTest, RowSpans) {
  const std::vector<uint16_t> sprite = HoledSprite(40, 12);
  const std::vector<RowSpan> spans =
      FindRowSpans(reinterpret_cast<const uint8_t*>(sprite.data()), 40, 12, 80, K);
  ASSERT_EQ(spans.size(), 12u);
  // Row 0 is opaque over the full width with no hole, so it is solid; last is one past the last
  // opaque column, 40 and not 39.
  EXPECT_EQ(spans[0].first, 0);
  EXPECT_EQ(spans[0].last, 40);
  EXPECT_TRUE(spans[0].solid);
  // Row 1 starts at column 1, ends before column 39 and has its hole at column 20, so it is not
  // solid.
  EXPECT_EQ(spans[1].first, 1);
  EXPECT_EQ(spans[1].last, 39);
  EXPECT_FALSE(spans[1].solid);
  // Empty row 3 gives an empty span, first equal to last.
  EXPECT_EQ(spans[3].first, spans[3].last);
}

// A keyed 1:1 draw pixel by pixel: what every faster path must give.
void ReferenceDraw(std::vector<uint16_t>& target, int pitch, const std::vector<uint16_t>& sprite,
                   int w, const RECT& src, POINT at, uint32_t flips, const uint8_t* mask,
                   int maskPitch, POINT maskOrigin, int maskW, int maskH) {
  for (int j = 0; j < src.bottom - src.top; ++j) {
    for (int i = 0; i < src.right - src.left; ++i) {
      // Mirroring reads from the far edge of the src rect, not of the whole sprite.
      const int sx = (flips & BLIT_FLIP_H) != 0 ? src.right - 1 - i : src.left + i;
      const int sy = (flips & BLIT_FLIP_V) != 0 ? src.bottom - 1 - j : src.top + j;
      const uint16_t v = sprite[size_t(sy) * w + sx];
      // The mask is addressed by the target offset (i, j) plus maskOrigin, whatever the flips.
      const int mx = maskOrigin.x + i, my = maskOrigin.y + j;
      // Reads outside the mask hide nothing, and only bit value 4, the layer the tests pass, hides
      // a pixel.
      const bool hidden = mask != nullptr && mx >= 0 && mx < maskW && my >= 0 && my < maskH &&
                          (mask[my * maskPitch + mx] & 4) != 0;
      if (v != K && !hidden) target[size_t(at.y + j) * pitch + at.x + i] = v;
    }
  }
}

TEST(SpriteBlitTest, SpansChangeNothingButSpeed) {
  // Long rows too, so that every copy step of the span path is used, with
  // and without wide vectors, mirrored either way, with a priority mask that
  // covers part of the sprite (layer 4 hides, 1 does not).
  constexpr int kMaskW = 60, kMaskH = 30;
  std::vector<uint8_t> mask(kMaskW * kMaskH);
  for (int y = 0; y < kMaskH; ++y) {
    for (int x = 0; x < kMaskW; ++x) {
      // Right of column 20 every few diagonals hold 4, which hides; elsewhere 0 and 1 alternate,
      // and 1 must not hide.
      mask[size_t(y) * kMaskW + x] = uint8_t(x > 20 && (x + y) % 7 < 3 ? 4 : (x + y) % 2);
    }
  }
  // The value UseWideVectors returns here is handed back at the end, so later tests start from it.
  const bool wide = UseWideVectors(true);
  for (bool useWide : {true, false}) {
    // Widths from 5 to 150; 150 plus x = 7 still fits the 200-pixel destination row.
    for (int w : {5, 12, 40, 150}) {
      UseWideVectors(useWide);
      const int h = 12;
      const std::vector<uint16_t> sprite = HoledSprite(w, h);
      const std::vector<RowSpan> spans =
          FindRowSpans(reinterpret_cast<const uint8_t*>(sprite.data()), w, h, w * 2, K);
      // The whole sprite, a part trimmed on every side, and a 3-column slice from the middle.
      const RECT sources[] = {{0, 0, w, h}, {2, 1, w - 1, h - 2}, {w / 2, 0, w / 2 + 3, h}};
      for (const RECT& src : sources) {
        for (uint32_t flips : {0u, 1u, 2u, 3u}) {
          for (int x : {0, 3, 7}) {
            for (bool masked : {false, true}) {
              // The negative origin puts the first three rows and, for small x, the first columns
              // outside the mask, where nothing is hidden.
              const POINT maskOrigin{x - 10, -3};
              std::vector<uint16_t> want(200 * 20, 9), plain(want), fast(want);
              ReferenceDraw(want, 200, sprite, w, src, POINT{x, 2}, flips,
                            masked ? mask.data() : nullptr, kMaskW, maskOrigin, kMaskW, kMaskH);
              SpriteBlitArgs a;
              a.dstPitch = 400;
              a.dstRect = RECT{x, 2, 0, 0};
              a.src = reinterpret_cast<const uint8_t*>(sprite.data());
              a.srcPitch = w * 2;
              a.srcRect = src;
              a.flips = flips;
              a.key = K;
              a.mask = BlitMask{mask.data(), kMaskW, kMaskH, kMaskW, maskOrigin, 4};
              a.dst = reinterpret_cast<uint8_t*>(plain.data());
              // The same args are drawn without spans, then with spans built from the whole sprite
              // even when src is only part of it.
              SpriteBlit(Kind(true, masked, false), a);
              a.dst = reinterpret_cast<uint8_t*>(fast.data());
              a.spans = spans.data();
              SpriteBlit(Kind(true, masked, false), a);
              EXPECT_EQ(want, plain) << w << " " << src.left << " " << flips << " " << x << masked;
              EXPECT_EQ(want, fast) << w << " " << src.left << " " << flips << " " << x << masked;
            }
          }
        }
      }
    }
  }
  UseWideVectors(wide);
}

}  // namespace
