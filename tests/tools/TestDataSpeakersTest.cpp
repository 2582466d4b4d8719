// The speakers of the data set's character lines: a line names the clip
// that says it. A character group has no picture of its own, so a line said
// by the group hides the character while it talks, and a tap meant for the
// character falls through to the ground behind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/lib/TestDataSet.h"

namespace {

// Directive codes of a line a character says, plain and with the room's
// line hooks.
constexpr uint8_t kCharacterSays = 0;
constexpr uint8_t kCharacterSaysHooked = 1;

bool IsGroup(uint32_t id) { return (id & 0xFFF00000u) == 0x100000u; }

TEST(TestDataSpeakers, NoCharacterLineIsSaidByACharacterGroup) {
  std::string saidByGroup;
  for (const tools::TextRecord& text : tools::TestDataTexts().texts) {
    for (const tools::DirectiveRecord& line : text.directives) {
      const bool character = line.code == kCharacterSays || line.code == kCharacterSaysHooked;
      if (character && IsGroup(line.value)) {
        char row[48];
        std::snprintf(row, sizeof(row), "text %u by 0x%X\n", text.id, line.value);
        saidByGroup += row;
      }
    }
  }
  EXPECT_EQ(saidByGroup, "");
}

}  // namespace
