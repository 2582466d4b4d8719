#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "objects/OpenList.h"
#include "tests/objects/PlainOpenList.h"

namespace {

using PlainList = test::PlainOpenList<uint32_t>;

TEST(OpenListTest, HandsOutTheCellsInThePlainArraysOrder) {
  struct Case {
    const char* name;
    int priorities;  // drawn from 0 to this - 1, or over all 16 bits when 0
  } cases[] = {{"one priority", 1}, {"few", 4}, {"many", 300}, {"16 bits", 0}};
  std::mt19937 random(14);
  for (const Case& c : cases) {
    COpenList list;
    list.Reset(4000);
    PlainList plain;
    uint32_t pushed = 0;
    int popped = 0;
    // Bursts of pushes and pops, so that the list grows and shrinks and the
    // last entry often fills a hole in a different bucket.
    while (pushed < 4000) {
      for (uint32_t n = random() % 12; n > 0 && pushed < 4000; --n, ++pushed) {
        const auto priority = static_cast<uint16_t>(
            c.priorities == 0 ? random() : random() % static_cast<uint32_t>(c.priorities));
        list.Push(pushed, priority);
        plain.Push(pushed, priority);
      }
      for (uint32_t n = random() % 10; n > 0 && !list.Empty(); --n, ++popped)
        ASSERT_EQ(list.PopFirstLowest(), plain.PopFirstLowest()) << c.name << " pop " << popped;
    }
    while (!list.Empty()) ASSERT_EQ(list.PopFirstLowest(), plain.PopFirstLowest()) << c.name;
  }
}

TEST(OpenListTest, ResetForgetsWhatAnEarlierSearchLeft) {
  COpenList list;
  list.Reset(8);
  list.Push(3, 7);
  list.Push(5, 2);
  list.Reset(16);
  EXPECT_TRUE(list.Empty());
  list.Push(12, 9);
  list.Push(4, 9);
  EXPECT_EQ(list.PopFirstLowest(), 12u);
  EXPECT_EQ(list.PopFirstLowest(), 4u);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
