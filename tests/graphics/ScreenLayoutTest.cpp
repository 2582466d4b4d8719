// One logical picture drawn through the screen reads back identically on
// every frame layout, orientation, handedness and depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/Converters.h"
#include "graphics/PixelBuffer.h"
#include "graphics/Surface.h"
#include "tests/graphics/DisplayFixture.h"

namespace {

// Passed as the key to every sprite draw; SpritePixel returns it only at (3, 2).
constexpr uint16_t kKey = 0xF81F;

// For the 7x5 sprite the fields stay in range: red reaches 24, green 48 and blue 10.
uint16_t SpritePixel(uint32_t x, uint32_t y) {
  if (x == 3 && y == 2) return kKey;
  return uint16_t((x * 4) << 11 | (y * 12) << 5 | (x + y));
}

class ScreenLayoutTest : public test::DisplayFixture {
 protected:
  // A 7x5 16-bit sprite prepared for the screen's rotation.
  std::unique_ptr<CBitmap> MakeSprite() {
    auto sprite = std::make_unique<CBitmap>();
    EXPECT_TRUE(sprite->Create(7, 5, 16, -1, MEMCAT_GFX));
    for (uint32_t y = 0; y < 5; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(sprite->GetRawPixels() + y * sprite->GetStride());
      for (uint32_t x = 0; x < 7; ++x) row[x] = SpritePixel(x, y);
    }
    EXPECT_TRUE(sprite->Prepare(m_screen->GetRotation(), true, false));
    return sprite;
  }

  // The fills touch every screen edge and corner, so a wrong rotation or offset changes the
  // readback. The sprite is then drawn mirrored, and a part of it scaled and flipped.
  void DrawPicture() {
    CScreen& s = *m_screen;
    s.BeginDraw();
    s.Clear(0x001F);
    s.FillRect(RECT{0, 0, 160, 120}, 0xF800);
    s.FillRect(RECT{160, 0, 320, 120}, 0x07E0);
    s.FillRect(RECT{10, 200, 37, 213}, 0xFFFF);
    s.FillRect(RECT{0, 230, 5, 240}, 0x0000);
    s.FillRect(RECT{317, 237, 320, 240}, 0xFFE0);
    const auto sprite = MakeSprite();
    const RECT whole{0, 0, 7, 5};
    const RECT at{100, 150, 0, 0};
    // Only the top-left of the destination is used for the unscaled draw; the sprite reads back
    // over columns 100 to 106.
    s.DrawImage(sprite->GetPrepared(), 7, 5, &whole, &at, kKey, CANVAS_FLIP_H);
    // Halved exactly: 16.16 sampling from either end then picks the same
    // pixels, whatever the rotation.
    const RECT part{1, 1, 6, 4};
    const RECT scaled{200, 150, 203, 152};
    s.DrawImageScaled(sprite->GetPrepared(), 7, 5, &part, &scaled, kKey, CANVAS_FLIP_V);
    s.Present(nullptr);
  }

  // Returns empty when Open leaves no screen, which Difference then reports as a size mismatch.
  std::vector<uint16_t> DrawAndRead(const GXTestLayout& layout, int requested) {
    Open(layout, requested);
    if (m_screen == nullptr) return {};
    DrawPicture();
    return ReadBack();
  }

  // The picture reads back as the reference on all four orientations, right-
  // and left-handed, with the DRAM flag off and on (only 16-bit displays
  // draw into the frame itself).
  void ExpectOnEveryLayout(const std::vector<uint16_t>& reference, int bpp);
};

std::string Describe(int orientation, int requested, bool dram, int bpp) {
  return "orientation " + std::to_string(orientation) + ", requested " + std::to_string(requested) +
         (dram ? ", DRAM" : "") + ", " + std::to_string(bpp) + " bits";
}

uint16_t At(const std::vector<uint16_t>& frame, int x, int y) { return frame[y * 320 + x]; }

// Empty when the frames agree, else the first pixel where they differ.
std::string Difference(const std::vector<uint16_t>& frame, const std::vector<uint16_t>& reference) {
  // A size mismatch, such as a failed open, is reported before any pixel is compared.
  if (frame.size() != reference.size()) return "size " + std::to_string(frame.size());
  for (size_t i = 0; i < frame.size(); ++i) {
    if (frame[i] != reference[i]) {
      return "at (" + std::to_string(i % 320) + ", " + std::to_string(i / 320) +
             "): " + std::to_string(frame[i]) + " instead of " + std::to_string(reference[i]);
    }
  }
  return "";
}

// There are 16 layouts per depth: four frame orientations, two requested orientations, and DRAM
// off and on.
void ScreenLayoutTest::ExpectOnEveryLayout(const std::vector<uint16_t>& reference, int bpp) {
  for (int orientation = 0; orientation < 4; ++orientation) {
    for (int requested : {1, 3}) {
      for (bool dram : {false, true}) {
        SCOPED_TRACE(Describe(orientation, requested, dram, bpp));
        EXPECT_EQ(Difference(DrawAndRead(test::FrameLayout(orientation, bpp, dram), requested),
                             reference),
                  "");
      }
    }
  }
}

TEST_F(ScreenLayoutTest, SixteenBitPictureIsTheSameOnEveryLayout) {
  // The reference is pinned by spot checks before the sweep, so a wrong reference cannot pass on
  // every layout.
  const std::vector<uint16_t> reference = DrawAndRead(test::FrameLayout(3, 16, false), 1);
  ASSERT_EQ(reference.size(), 320u * 240u);
  EXPECT_EQ(At(reference, 5, 5), 0xF800);
  EXPECT_EQ(At(reference, 300, 100), 0x07E0);
  EXPECT_EQ(At(reference, 36, 212), 0xFFFF);
  EXPECT_EQ(At(reference, 319, 239), 0xFFE0);
  EXPECT_EQ(At(reference, 0, 239), 0x0000);
  EXPECT_EQ(At(reference, 160, 130), 0x001F);
  // The sprite, mirrored left to right; its key pixel leaves the field.
  EXPECT_EQ(At(reference, 100, 150), SpritePixel(6, 0));
  EXPECT_EQ(At(reference, 106, 154), SpritePixel(0, 4));
  EXPECT_EQ(At(reference, 103, 152), 0x001F);
  // The scaled part, upside down: its first row shows source row 3.
  EXPECT_EQ(At(reference, 200, 150), SpritePixel(1, 3));
  EXPECT_EQ(At(reference, 202, 151), SpritePixel(5, 1));
  EXPECT_EQ(At(reference, 203, 151), 0x001F);
  ExpectOnEveryLayout(reference, 16);
  // Rows padded through FrameLayout's fourth argument of 64 must still read back identically.
  SCOPED_TRACE("padded rows");
  EXPECT_EQ(Difference(DrawAndRead(test::FrameLayout(1, 16, false, 64), 3), reference), "");
}

TEST_F(ScreenLayoutTest, EightBitPictureGoesThroughTheRealisedPalette) {
  // At 8 bits the picture goes through the system palette: index 255 is white, and 0xE0 is full
  // red with no green.
  const std::vector<uint16_t> reference = DrawAndRead(test::FrameLayout(3, 8, false), 1);
  ASSERT_EQ(reference.size(), 320u * 240u);
  // Pure colours lie in the 3-3-2 palette and come back unchanged.
  EXPECT_EQ(At(reference, 5, 5), 0xF800);
  EXPECT_EQ(At(reference, 300, 100), 0x07E0);
  EXPECT_EQ(At(reference, 36, 212), 0xFFFF);
  EXPECT_EQ(At(reference, 0, 239), 0x0000);
  EXPECT_EQ(At(reference, 160, 130), 0x001F);
  uint8_t palette[256][3];
  ASSERT_TRUE(GXReadSystemPalette(palette));
  EXPECT_EQ(palette[255][0], 255);
  EXPECT_EQ(palette[255][1], 255);
  EXPECT_EQ(palette[255][2], 255);
  EXPECT_EQ(palette[0xE0][0], 255);
  EXPECT_EQ(palette[0xE0][1], 0);
  ExpectOnEveryLayout(reference, 8);
}

TEST_F(ScreenLayoutTest, FourBitPictureIsGrey) {
  // At 4 bits each colour becomes a grey level, while white and black stay as they are.
  const std::vector<uint16_t> reference = DrawAndRead(test::FrameLayout(3, 4, false), 1);
  ASSERT_EQ(reference.size(), 320u * 240u);
  EXPECT_EQ(At(reference, 36, 212), 0xFFFF);
  EXPECT_EQ(At(reference, 0, 239), 0x0000);
  // Red: (31 + 0 + 0) >> 3 = 3, level 12, grey 51.
  EXPECT_EQ(At(reference, 5, 5), uint16_t((51 >> 3) << 11 | (51 >> 2) << 5 | (51 >> 3)));
  ExpectOnEveryLayout(reference, 4);
}

// On a DRAM layout the back surface wraps the frame itself and there is no direct surface.
// Otherwise the back buffer is a separate CPixelBuffer16 and the frame becomes the direct surface.
TEST_F(ScreenLayoutTest, BackBufferIsTheFrameOnlyOnDramDisplays) {
  Open(test::FrameLayout(3, 16, true), 1);
  CSurface* back = m_screen->GetBackSurface();
  EXPECT_NE(dynamic_cast<CPixelBufferExt*>(back->GetBuffer()), nullptr);
  EXPECT_EQ(m_screen->GetDirectSurface(), nullptr);
  Open(test::FrameLayout(3, 16, false), 1);
  EXPECT_NE(dynamic_cast<CPixelBuffer16*>(m_screen->GetBackSurface()->GetBuffer()), nullptr);
  ASSERT_NE(m_screen->GetDirectSurface(), nullptr);
  EXPECT_NE(dynamic_cast<CPixelBufferExt*>(m_screen->GetDirectSurface()->GetBuffer()), nullptr);
}

// Models 2, 4 and 13 get a direct surface at a fixed address with the listed size and byte pitch,
// even on a DRAM layout.
TEST_F(ScreenLayoutTest, DirectVideoMemoryOfTheListedModels) {
  struct Case {
    int model;
    uintptr_t address;
    uint32_t width, height, pitch;
  };
  const Case cases[] = {{2, 0xAA200000, 240, 320, 512},
                        {4, 0xAA200000, 240, 320, 512},
                        {13, 0x82200000, 640, 240, 1280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SetHandheldModelForTest(c.model);
    Open(test::FrameLayout(3, 16, true), 1);
    CSurface* direct = m_screen->GetDirectSurface();
    ASSERT_NE(direct, nullptr);
    // The address is only recorded, never touched here.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(direct->GetBuffer()->GetPixels()), c.address);
    EXPECT_EQ(direct->GetBuffer()->GetWidth(), c.width);
    EXPECT_EQ(direct->GetBuffer()->GetHeight(), c.height);
    EXPECT_EQ(direct->GetBuffer()->GetPitch(), c.pitch);
  }
}

// Rotation depends on both orientations, for example frame 3 gives 2 under request 1 and 0 under
// request 3. The logical size is 320x240 in every case.
TEST_F(ScreenLayoutTest, LogicalSizeAndRotation) {
  struct Case {
    int orientation, requested, rotation;
  };
  for (const Case& c :
       {Case{3, 1, 2}, Case{3, 3, 0}, Case{1, 1, 0}, Case{0, 1, 3}, Case{2, 1, 1}, Case{0, 3, 1}}) {
    Open(test::FrameLayout(c.orientation, 16, false), c.requested);
    EXPECT_EQ(m_screen->GetRotation(), c.rotation) << c.orientation << "/" << c.requested;
    EXPECT_EQ(m_screen->GetWidth(), 320);
    EXPECT_EQ(m_screen->GetHeight(), 240);
  }
}

// A 12-bit depth makes Open exit with code 1. The threadsafe style runs the death test in a
// freshly started child process.
TEST_F(ScreenLayoutTest, UnsupportedDepthEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GXTestLayout layout = test::FrameLayout(3, 16, false);
  layout.bpp = 12;
  EXPECT_EXIT(Open(layout, 1), ::testing::ExitedWithCode(1), "");
}

}  // namespace
