// The kit's talk: texts said through the main display journal each line as
// it starts, and the scene's text switches journal the flag they set.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "objects/Sprite.h"
#include "rooms/RoomSteps.h"
#include "rooms/RoomTable.h"
#include "rooms/small_areas/Room40001.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace kit {
namespace {

using Lines = std::vector<std::string>;

class RoomKitTalkTest : public RoomKit {
 protected:
  void TearDown() override {
    RoomKit::TearDown();
    CRoomManager::SetGameRooms(GetRoomTable());
  }
  // The rooms of a game started after UseRooms, which outlive it.
  void UseRooms(std::vector<CRoomTableRow> rooms) {
    m_rooms = std::move(rooms);
    CRoomManager::SetGameRooms(m_rooms);
  }

 private:
  std::vector<CRoomTableRow> m_rooms;
};

// Room 0x40001's speaker of text 16999 and the group a conversation locks.
constexpr uint32_t kSpeaker = 0x21005;
constexpr uint32_t kGroup = 0x1001C1;

// Room 0x40001 with a hook that forgot its force: after each line of text
// 16998 it shows the speaker's group unforced, and notes whether the
// group took it (1) or not (0).
constexpr uint32_t kUnforcedText = 16998;
std::atomic<int> g_unforcedShowTaken{-1};
class UnforcedShow40001 : public CRoom40001 {
 public:
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override {
    if (textId == kUnforcedText) {
      if (auto* group = dynamic_cast<CSprite*>(steps::SceneOf(*this).FindObject(kGroup))) {
        group->Show(1, 0);
        g_unforcedShowTaken = group->m_bVisible.load() != 0 ? 1 : 0;
      }
    }
    return CRoom40001::OnLineDone(lineIndex, textId, lineKind);
  }
};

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
  StartGame(0x40001);
  Frames(2);
  journal.clear();
  ASSERT_FALSE(Sprite(kGroup)->IsLocked());
  Apply(HookedLine(16999, 1, kSpeaker));
  EXPECT_EQ(Journal("line"), (Lines{"line 16999:0", "line 16999:1"}));
  EXPECT_FALSE(Sprite(kGroup)->IsLocked()) << "let go as the talk ends";
}

// A hook's Show must be forced to reach a speaker the conversation holds.
// A hook posted alone cannot tell the two apart; a hooked line can.
TEST_F(RoomKitTalkTest, AHookedLineShowsAnUnforcedShowOnItsSpeakerIgnored) {
  std::vector<CRoomTableRow> rooms(GetRoomTable().begin(), GetRoomTable().end());
  for (CRoomTableRow& row : rooms) {
    if (row.id == 0x40001) row.create = []() -> CRoom* { return new UnforcedShow40001; };
  }
  UseRooms(std::move(rooms));
  StartGame(0x40001);
  Frames(2);
  Sprite(kGroup)->Show(0, 1);
  g_unforcedShowTaken = -1;
  Apply({.kind = Input::kHookAfter, .x = static_cast<int>(kUnforcedText), .y = 0});
  EXPECT_EQ(g_unforcedShowTaken.load(), 1) << "posted alone, the show is taken";
  g_unforcedShowTaken = -1;
  Apply(HookedLine(kUnforcedText, 0, kSpeaker));
  EXPECT_EQ(g_unforcedShowTaken.load(), 0) << "after a line, the show meets a locked group";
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
