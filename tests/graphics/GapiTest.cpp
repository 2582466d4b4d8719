/*
 * Checks CGapi, the handheld display and input wrapper, against a scriptable fake of the graphics
 * library. Before a CGapi is opened, each test sets the fake's frame layout with GXSetTestLayout
 * and the detected model with SetHandheldModelForTest, and the fixture puts both back after every
 * test. The tests cover the orientation classed from the two pitch signs, model lookup by OEM
 * string, frame geometry and first-pixel offsets, a model's fixed frame, the key table, paired
 * suspend and resume through both interfaces, and the key and point turning of CKeyMapper.
 */
#include <gtest/gtest.h>

#include "graphics/Gapi.h"
#include "platform/Gapi.h"

namespace {

class GapiTest : public ::testing::Test {
 protected:
  // Every CGapi::Open reads both fakes, so resetting them here keeps a layout or model set by one
  // test from reaching the next.
  void TearDown() override {
    GXSetTestLayout(GXTestLayout{});
    SetHandheldModelForTest(0);
  }
};

// Two positive pitches give 0 and two negative ones give 2. A positive x pitch with a zero or
// negative y pitch gives 1, a negative x pitch with a positive y pitch gives 3, and both pitches
// zero also gives 3.
TEST_F(GapiTest, OrientationFromPitchSigns) {
  EXPECT_EQ(ClassifyOrientation(2, 480), 0);
  EXPECT_EQ(ClassifyOrientation(640, -2), 1);
  EXPECT_EQ(ClassifyOrientation(640, 0), 1);
  EXPECT_EQ(ClassifyOrientation(-2, -480), 2);
  EXPECT_EQ(ClassifyOrientation(-640, 2), 3);
  EXPECT_EQ(ClassifyOrientation(0, 0), 3);
}

// With the override at 0 the detected model is 1, the same value HandheldModelFromOem gives for an
// empty or unmatched string.
TEST_F(GapiTest, TheDesktopMatchesNoHandheld) { EXPECT_EQ(GetHandheldModel(), 1); }

// Matching is exact in case and punctuation: the string without the comma and the lower-case one
// fall back to 1. Text after a known start, such as a revision or a series word, is still
// accepted.
TEST_F(GapiTest, ModelsByOemPrefix) {
  EXPECT_EQ(HandheldModelFromOem(u"Pocket PC J580"), 2);
  EXPECT_EQ(HandheldModelFromOem(u"HP, Jornada 720 rev. 2"), 13);
  EXPECT_EQ(HandheldModelFromOem(u"HP Jornada 720"), 1);
  EXPECT_EQ(HandheldModelFromOem(u"Compaq iPAQ H3800 series"), 9);
  EXPECT_EQ(HandheldModelFromOem(u"compaq iPAQ H3800"), 1);
  EXPECT_EQ(HandheldModelFromOem(u""), 1);
}

// The offset is 239 steps of -640 bytes, the same value the (-640, 2) layout gives in
// FirstPixelOffsets.
TEST_F(GapiTest, CommonLayoutGivesALandscapeFrame) {
  CGapi gapi;
  ASSERT_TRUE(gapi.Open(nullptr));
  EXPECT_EQ(gapi.GetOrientation(), 3);
  EXPECT_EQ(gapi.GetWidth(), 320);
  EXPECT_EQ(gapi.GetHeight(), 240);
  EXPECT_EQ(gapi.GetPitch(), 640);
  EXPECT_EQ(gapi.GetBitsPerPixel(), 16);
  EXPECT_FALSE(gapi.IsDRAMBuffer());
  EXPECT_EQ(gapi.GetFirstPixelOffset(), 239 * -640);
  EXPECT_EQ(gapi.GetFixedFrameAddress(), 0u);
  // Opening twice fails.
  EXPECT_FALSE(gapi.Open(nullptr));
}

// A layout with both pitches positive starts at offset 0. A negative x pitch moves the start 239
// x-pitch steps, and a negative y pitch with it adds 319 y-pitch steps. With a zero x pitch at 4
// bits the 239 steps are counted in bits, so (239 * 4) / 8 = 119 bytes back.
TEST_F(GapiTest, FirstPixelOffsets) {
  struct Case {
    int32_t xPitch, yPitch, bpp;
    intptr_t offset;
  };
  for (const Case& c :
       {Case{2, 480, 16, 0}, Case{640, -2, 16, 2 - 640}, Case{320, -1, 8, 1 - 320},
        Case{160, 0, 4, 1 - 160}, Case{-2, -480, 16, 239 * -2 + 319 * -480},
        Case{0, -120, 4, -((239 * 4) / 8) + 319 * -120}, Case{-640, 2, 16, 239 * -640}}) {
    GXTestLayout layout;
    layout.xPitch = c.xPitch;
    layout.yPitch = c.yPitch;
    layout.bpp = c.bpp;
    GXSetTestLayout(layout);
    CGapi gapi;
    ASSERT_TRUE(gapi.Open(nullptr));
    // The pitches are streamed so a failure names its case.
    EXPECT_EQ(gapi.GetFirstPixelOffset(), c.offset) << c.xPitch << " " << c.yPitch;
  }
}

// Model 9 gets a fixed frame only with the (2, 480) layout and the DRAM flag. CGapi then reports a
// 320x240 landscape frame of its own with a 640-byte pitch and no DRAM buffer, and its draws
// bypass the library's present.
TEST_F(GapiTest, FixedFrameOfTheH3800) {
  SetHandheldModelForTest(9);
  {
    // The usual layout: the library's own frame is used.
    CGapi gapi;
    ASSERT_TRUE(gapi.Open(nullptr));
    EXPECT_EQ(gapi.GetFixedFrameAddress(), 0u);
  }
  GXTestLayout layout;
  layout.xPitch = 2;
  layout.yPitch = 480;
  layout.dram = true;
  GXSetTestLayout(layout);
  CGapi gapi;
  ASSERT_TRUE(gapi.Open(nullptr));
  EXPECT_EQ(gapi.GetFixedFrameAddress(), 0xAC0755A0u);
  EXPECT_EQ(gapi.GetOrientation(), 3);
  EXPECT_EQ(gapi.GetWidth(), 320);
  EXPECT_EQ(gapi.GetHeight(), 240);
  EXPECT_EQ(gapi.GetPitch(), 640);
  EXPECT_EQ(gapi.GetBitsPerPixel(), 16);
  EXPECT_FALSE(gapi.IsDRAMBuffer());
  // Ending a draw does not reach the library.
  const uint32_t presents = GXGetPresentCount();
  gapi.EndDraw(RECT{0, 0, 320, 240});
  EXPECT_EQ(GXGetPresentCount(), presents);
}

// The arrow and start keys are the same on every model; only the two model slots differ, with 0
// meaning no key. Models 2 and 3 share one pair, and models 1 and 4 have neither key.
TEST_F(GapiTest, ModelKeys) {
  struct Case {
    int model;
    uint16_t first, second;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, 0xC0, 0xC1}, Case{3, 0xC0, 0xC1}, Case{4, 0, 0},
                        Case{7, 0xD5, 0}, Case{8, 0x86, 0}, Case{9, 0x86, 0}}) {
    SetHandheldModelForTest(c.model);
    CGapi gapi;
    ASSERT_TRUE(gapi.Open(nullptr));
    const uint16_t* keys = gapi.GetKeys();
    EXPECT_EQ(keys[KEY_UP], VK_UP);
    EXPECT_EQ(keys[KEY_START], VK_APP_START);
    EXPECT_EQ(keys[KEY_MODEL1], c.first) << c.model;
    EXPECT_EQ(keys[KEY_MODEL2], c.second) << c.model;
  }
}

// BeginDraw returns null while either interface is suspended and returns a frame once both have
// resumed, so the two suspends count as a single library suspend.
TEST_F(GapiTest, SuspendAndResumeReachTheLibraryOnce) {
  CGapi gapi;
  ASSERT_TRUE(gapi.Open(nullptr));
  CDisplayDevice& display = gapi;
  CInputDevice& input = gapi;
  ASSERT_NE(display.BeginDraw(), nullptr);
  display.Suspend();
  input.Suspend();
  EXPECT_EQ(display.BeginDraw(), nullptr);
  display.Resume();
  EXPECT_EQ(display.BeginDraw(), nullptr);
  input.Resume();
  // A second library suspend would still hold the frame back here.
  EXPECT_NE(display.BeginDraw(), nullptr);
  // Closing through either interface closes everything.
  input.Close();
  EXPECT_EQ(display.BeginDraw(), nullptr);
  EXPECT_FALSE(gapi.IsOpen());
}

// Each orientation turns the four arrows one quarter turn further than the one before, and other
// keys pass unchanged. For points, orientation 1 gives (319 - y, x), checked at both corners,
// while orientations 0 and -1 leave the point as it is.
TEST_F(GapiTest, KeyMapperTurnsArrowsAndPoints) {
  CGapi gapi;
  ASSERT_TRUE(gapi.Open(nullptr));
  struct KeyCase {
    int orientation;
    uint16_t up, down, left, right;
  };
  for (const KeyCase& c : {KeyCase{0, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT},
                           KeyCase{1, VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN},
                           KeyCase{2, VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT},
                           KeyCase{3, VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP}}) {
    const CKeyMapper mapper(&gapi, c.orientation);
    const uint16_t in[4] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    const uint16_t out[4] = {c.up, c.down, c.left, c.right};
    for (int i = 0; i < 4; ++i) {
      uint16_t key = in[i];
      mapper.MapKey(key);
      EXPECT_EQ(key, out[i]) << c.orientation << " " << i;
    }
    uint16_t other = VK_APP_A;
    mapper.MapKey(other);
    EXPECT_EQ(other, VK_APP_A);
  }
  struct PointCase {
    int orientation;
    POINT in, out;
  };
  for (const PointCase& c : {PointCase{1, {0, 0}, {319, 0}}, PointCase{1, {239, 319}, {0, 239}},
                             PointCase{3, {0, 0}, {0, 239}}, PointCase{2, {0, 0}, {239, 319}},
                             PointCase{0, {5, 6}, {5, 6}}, PointCase{-1, {5, 6}, {5, 6}}}) {
    const CKeyMapper mapper(&gapi, c.orientation);
    POINT p = c.in;
    mapper.MapPoint(p);
    EXPECT_EQ(p.x, c.out.x) << c.orientation;
    EXPECT_EQ(p.y, c.out.y) << c.orientation;
  }
}

}  // namespace
