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

// A hooked line goes through the talk controller: the room's hook before
// it is answered before the line starts, and its speaker's group stays
// locked until the talk ends.
TEST_F(RoomKitTalkTest, AHookedLineIsSaidAsInAConversation) {
  constexpr uint32_t kSpeaker = 0x21005;
  constexpr uint32_t kGroup = 0x1001C1;
  StartGame(0x40001);
  Frames(2);
  journal.clear();
  ASSERT_FALSE(Sprite(kGroup)->IsLocked());
  Apply(HookedLine(16999, 1, kSpeaker));
  EXPECT_EQ(Journal("line"), (Lines{"line 16999:0", "line 16999:1"}));
  EXPECT_FALSE(Sprite(kGroup)->IsLocked()) << "let go as the talk ends";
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
