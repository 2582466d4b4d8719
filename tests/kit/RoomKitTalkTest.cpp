// The kit's talk: texts said through the main display journal each line as
// it starts, and the scene's text switches journal the flag they set.
#include "tests/kit/RoomKit.h"

namespace kit {
namespace {

using Lines = std::vector<std::string>;

class RoomKitTalkTest : public RoomKit {};

// The start screen with saved games waits for the player: nothing stops
// the talk.
TEST_F(RoomKitTalkTest, EachLineOfASaidTextIsJournalledOnceAsItStarts) {
  savedGames = true;
  StartGame();
  journal.clear();
  Say(101);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line"), (Lines{"line 101:0", "line 101:1"}));
  // The same text again is said again; a scenario says it with kSay.
  journal.clear();
  for (int i = 0; i < 2; ++i) {
    Apply({Input::kSay, 100});
    ASSERT_TRUE(RunUntilTalkDone());
  }
  EXPECT_EQ(Journal("line"), (Lines{"line 100:0", "line 100:0"}));
}

TEST_F(RoomKitTalkTest, TextSwitchesJournalTheFlagTheySet) {
  StartGame();
  journal.clear();
  Scene().SetTextEnabled(102, false);
  Scene().SetTextEnabled(4096, true);
  EXPECT_EQ(journal, (Lines{"text- 102", "text+ 4096"}));
}

}  // namespace
}  // namespace kit
