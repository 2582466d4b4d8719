#pragma once
// The texts next to a room's hooked ones (the one after each hooked text or
// range, and the lines of a hooked text its row leaves out) are not hooked:
// before or after any of their lines nothing is journalled, no clip the
// hooks touch changes, the hero stays as he stood and the variables the
// hooks set keep their values. A hook that touches nothing a conversation
// holds may be posted alone.
#include <cstdint>
#include <ios>
#include <vector>

#include "tests/kit/RoomKit.h"

namespace kit {

struct QuietText {
  uint32_t text;
  std::vector<int> lines = {0};
};

class QuietTextsTest : public RoomKit {
 protected:
  void CheckQuietTexts(const Scenario& entry, const std::vector<QuietText>& texts,
                       const std::vector<uint32_t>& clips, const std::vector<uint32_t>& vars) {
    RunScenario(entry);
    // The hero has settled from his arrival.
    Frames(100);
    for (const QuietText& quiet : texts) {
      for (int line : quiet.lines) {
        SCOPED_TRACE(testing::Message() << quiet.text << ":" << line);
        std::vector<int> flags;
        for (uint32_t id : clips) flags.push_back(Object(id).visibleFlag);
        std::vector<int32_t> values;
        for (uint32_t id : vars) values.push_back(Var(id));
        const HeroState hero = Hero();
        const std::vector<uint32_t> items = Items();
        journal.clear();
        Hook(true, quiet.text, line, 2);
        Hook(false, quiet.text, line, 2);
        EXPECT_TRUE(Story().empty());
        for (size_t i = 0; i < clips.size(); ++i) {
          EXPECT_EQ(Object(clips[i]).visibleFlag, flags[i]) << std::hex << clips[i];
        }
        for (size_t i = 0; i < vars.size(); ++i) {
          EXPECT_EQ(Var(vars[i]), values[i]) << std::hex << vars[i];
        }
        EXPECT_EQ(Hero().pos, hero.pos);
        EXPECT_EQ(Hero().facing, hero.facing);
        EXPECT_EQ(Hero().visibleFlag, hero.visibleFlag);
        EXPECT_EQ(Items(), items);
      }
    }
  }
};

}  // namespace kit
