// The story flags' identifiers count in decimal digits.
#include <gtest/gtest.h>

#include "rooms/StoryFlags.h"

namespace {

TEST(StoryFlagsTest, TheLowByteCountsInDecimalDigits) {
  // Cases sit on each decimal rollover: 9 gives 0xE0000009 but 10 gives 0xE0000010, not
  // 0xE000000A, so the low byte reads as the decimal count.
  const std::pair<int, uint32_t> cases[] = {{1, 0xE0000001},  {9, 0xE0000009},  {10, 0xE0000010},
                                            {19, 0xE0000019}, {20, 0xE0000020}, {29, 0xE0000029},
                                            {30, 0xE0000030}};
  for (const auto& [n, id] : cases) EXPECT_EQ(StoryFlag(n), id) << n;
  EXPECT_EQ(kStoryFlagCount, 30);
}

}  // namespace
