#include "tests/HeroInFrame.h"

#include <algorithm>
#include <set>

#include "tools/lib/HeroArchive.h"

namespace test {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The hero's clips and their colours.
constexpr uint32_t kFirstClip = 0x80001;
constexpr uint32_t kLastClip = 0x8006B;

bool IsHero(uint16_t colour) {
  static const std::set<uint16_t> colours = [] {
    std::set<uint16_t> all;
    for (uint32_t id = kFirstClip; id <= kLastClip; ++id) all.insert(tools::HeroClipColour(id));
    return all;
  }();
  return colours.count(colour) != 0;
}

}  // namespace

bool HeroStandsAt(const std::vector<uint16_t>& frame, int x, int y) {
  if (frame.size() != size_t(kWidth) * kHeight) return false;
  auto hero = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < kWidth && py < kHeight &&
           IsHero(frame[size_t(py) * kWidth + size_t(px)]);
  };
  // At the smallest scale of the data set's walk maps the picture is some
  // 24 pixels wide and 48 high: its middle column is hero from just above
  // the feet up to well above them.
  for (int py = y - 3; py > y - 40; --py) {
    if (!hero(x, py) || !hero(x - 5, py) || !hero(x + 5, py)) return false;
  }
  // Nothing of him below his feet.
  for (int px = x - 8; px <= x + 8; ++px) {
    if (hero(px, y + 3)) return false;
  }
  return true;
}

}  // namespace test
