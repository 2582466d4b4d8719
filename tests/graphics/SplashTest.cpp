// The second splash screen carries the version text in its bottom-left
// corner.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Gapi.h"
#include "shell/VersionText.h"
#include "tests/shell/AppFixture.h"

namespace {

using SplashTest = test::AppFixture;

TEST(VersionTextTest, Text) { EXPECT_EQ(VersionText(), u"V1.07 English"); }

TEST_F(SplashTest, VersionTextIsShownBottomLeft) {
  ASSERT_NE(m_app->GetDisplay(), nullptr);
  std::vector<uint16_t> frame(320 * 240);
  ASSERT_TRUE(GXReadLandscapeFrame(frame.data()));
  int left = 320, right = -1, top = 240, bottom = -1;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (frame[y * 320 + x] != 0xFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // White text, 10 pixels from the left and ending above the bottom margin.
  EXPECT_GE(left, 10);
  EXPECT_LE(left, 12);
  EXPECT_GT(right, 60);
  EXPECT_LT(right, 160);
  EXPECT_GT(top, 200);
  EXPECT_LE(bottom, 230);
}

}  // namespace
