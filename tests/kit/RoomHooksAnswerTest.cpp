// Every room of the game answers the line hooks of a line it does not
// react to with 1, as the talk controller hands them over (the hook before
// the line, then the one after it, in a conversation that holds the hero):
// a 0 would end the room's hook thread, and the hooks of every later line of
// the visit would be answered without running.
#include <gtest/gtest.h>

#include "dialogue/Talker.h"
#include "rooms/RoomTable.h"
#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit {
namespace {

// Texts no room reacts to; the kit gives them lines of their own.
constexpr uint32_t kUnhookedTexts[] = {99990, 99991};

class RoomHooksAnswerTest : public RoomKit {};

TEST_F(RoomHooksAnswerTest, EveryRoomAnswersItsLineHooksAndTakesTheNext) {
  // The start screen waits for the player only when there are saved games.
  savedGames = true;
  for (const CRoomTableRow& row : GetRoomTable()) {
    SCOPED_TRACE(::testing::Message() << "room 0x" << std::hex << row.id);
    StartGame(row.id);
    // The room's first events (a cutscene, a menu opened) come first.
    Frames(10);
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    if (room->GetId() != row.id) continue;
    if (room->IsPaused()) {
      // The end screen stays behind the menu it opened, its scripts
      // stopped: its answers are asked directly, as they react to nothing.
      EXPECT_EQ(room->OnLineAction(0, kUnhookedTexts[0], TALK_HERO_HOOKED), 1);
      EXPECT_EQ(room->OnLineDone(0, kUnhookedTexts[0], TALK_HERO_HOOKED), 1);
      EXPECT_EQ(room->OnEventSync(EVT_NONE, 0, 0, 0, 0, 0, 0), 1);
      continue;
    }
    for (uint32_t text : kUnhookedTexts) {
      SayHooked(text, 0);
      if (Scene().GetRoomManager()->GetCurrentRoom() != room) break;
      EXPECT_TRUE(room->TakesLineHooks()) << "after text " << text;
    }
  }
}

}  // namespace
}  // namespace kit
