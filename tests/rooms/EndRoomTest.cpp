// The end screen on the room kit: the closing cutscenes in their order and
// each until it is done, the game marked finished and the menu opened in
// mode 1; leaving the menu runs the sequence again without the first
// cutscene; the music silenced on entering; taps change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "sound/SoundSystem.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomManager.h"
#include "world/RoomTable.h"

namespace kit {
namespace {

using Lines = std::vector<std::string>;

// While set, the item script runs a row for any event that reaches it (and
// clears it): the end screen's event goes no further.
constexpr uint32_t kAnyEventRowVar = 0x18000F;

// What the sequence journals.
const std::vector<std::string> kEndSequence = {"cutscene", "game finished", "menu"};

class EndRoomTest : public RoomKit {
 protected:
  // As the game screen resumes the room when the menu is left without a
  // game loaded.
  void LeaveMenu() { Scene().GetRoomManager()->Pause(0, 0); }
  // The journal's lines of the sequence, in order.
  Lines Sequence() const {
    Lines lines;
    for (const std::string& line : journal) {
      for (const std::string& prefix : kEndSequence) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
      }
    }
    return lines;
  }
};

TEST_F(EndRoomTest, TheClosingCutscenesThenTheFinishedMarkAndTheMenu) {
  const Scenario scenarios[] = {
      {.name = "after the final room: 0x400004, then 0x400009",
       .room = kEndRoomId,
       .vars = {{VarFinalRoomVisited, 1}, {kAnyEventRowVar, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{VarFinalRoomVisited, 0}, {kAnyEventRowVar, 1}},
       .expectRoom = kEndRoomId,
       .expectJournal = {"cutscene 0x400004", "cutscene 0x400009", "game finished", "menu 1"},
       .journalOnly = kEndSequence},
      {.name = "entered again: 0x400009 alone",
       .room = kEndRoomId,
       .inputs = {Wait(20)},
       .expectVars = {{VarFinalRoomVisited, 0}},
       .expectJournal = {"cutscene 0x400009", "game finished", "menu 1"},
       .journalOnly = kEndSequence},
      {.name = "taps and double taps change nothing",
       .room = kEndRoomId,
       .vars = {{VarFinalRoomVisited, 1}},
       .inputs = {{Input::kTap, 10, 100},
                  {Input::kDoubleTap, 300, 200},
                  {Input::kTap, 160, 120},
                  {Input::kDoubleTap, 5, 5},
                  Wait(20)},
       .expectRoom = kEndRoomId,
       .expectJournal = {"cutscene 0x400004", "cutscene 0x400009", "game finished", "menu 1"},
       .journalOnly = kEndSequence},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);

  // Leaving the menu without loading a game: the sequence again, with the
  // closing cutscene alone.
  journal.clear();
  LeaveMenu();
  Frames(20);
  EXPECT_EQ(Sequence(), (Lines{"cutscene 0x400009", "game finished", "menu 1"}));
}

// Each cutscene plays until the player is done with it: nothing comes
// before.
TEST_F(EndRoomTest, EachCutsceneLastsUntilItIsDone) {
  cutsceneFrames = 0;
  StartGame();
  SetVar(VarFinalRoomVisited, 1);
  ChangeRoom(kEndRoomId);
  Frames(30);
  EXPECT_EQ(Sequence(), (Lines{"cutscene 0x400004"}));
  EndCutscene();
  Frames(30);
  EXPECT_EQ(Sequence(), (Lines{"cutscene 0x400004", "cutscene 0x400009"}));
  EndCutscene();
  Frames(3);
  EXPECT_EQ(Sequence(),
            (Lines{"cutscene 0x400004", "cutscene 0x400009", "game finished", "menu 1"}));
}

// The music stops at once as the end screen starts, its fade dropped, even
// while a track still fades in.
TEST_F(EndRoomTest, TheMusicStopsAtOnceOnEntering) {
  constexpr uint32_t kTrack = 0xC0018;
  StartGame();
  Scene().DefineTrack(kTrack, 0x2000018);
  Scene().LoadTrack(kTrack);
  Scene().PlayTrack(kTrack, 1);
  Frame();
  CSoundSystem& sound = *Scene().GetSoundSystem();
  ASSERT_TRUE(sound.IsPlaying(0x2000018));
  ChangeRoom(kEndRoomId);
  EXPECT_FALSE(sound.IsPlaying(0x2000018));
  Frames(10);
  EXPECT_FALSE(sound.IsPlaying(0x2000018)) << "no fade brings it back";
}

}  // namespace
}  // namespace kit
