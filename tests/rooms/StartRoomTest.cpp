// The start screen on the room kit: a new game at once without saved games;
// with them the title, the highlight that follows the pen, and the load and
// new-game buttons.
#include <gtest/gtest.h>

#include "base/MemMgr.h"
#include "rooms/SharedVars.h"
#include "rooms/opening/StartRoom.h"
#include "rooms/opening/StartRoomPage.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"
#include "world/RoomTable.h"

namespace kit {
namespace {

using startroom::kFirstRoom;
using startroom::kLoadHighlight;
using startroom::kLoadNormal;
using startroom::kNewHighlight;
using startroom::kNewNormal;
using startroom::kTitle;
using startroom::VarHasSavedGames;
using startroom::VarLoadChosen;
using startroom::VarNewGameChosen;

using Lines = std::vector<std::string>;

class StartRoomTest : public RoomKit {
 protected:
  // The visibility of the four buttons: load, load lit, new, new lit.
  std::vector<bool> Buttons() const {
    return {Object(kLoadNormal).visible, Object(kLoadHighlight).visible, Object(kNewNormal).visible,
            Object(kNewHighlight).visible};
  }
  bool Chose() const { return Var(VarLoadChosen) != 0 || Var(VarNewGameChosen) != 0; }
};

TEST_F(StartRoomTest, WithoutSavedGamesANewGameStartsAtOnce) {
  StartGame();
  EXPECT_EQ(CurrentRoom(), kStartRoomId);
  EXPECT_FALSE(Object(kTitle).exists) << "nothing of its own is drawn";
  EXPECT_FALSE(Object(kLoadNormal).exists);
  EXPECT_FALSE(Scene().IsLongPressOn());
  EXPECT_FALSE(Scene().IsHeroOpensInventory());
  Frame();
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400001"});
  EXPECT_TRUE(InCutscene());
  // A tap ends the cutscene early; the new game goes on all the same.
  EndCutscene();
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kFirstRoom; }, 5));
  // The first room takes the arrival flag as its arrival switch.
  EXPECT_EQ(Var(VarNewGameArrival), 0);
  EXPECT_EQ(Var(kOpeningArrival), 1);
  // The arrival's track, which room 0x10002 defines.
  EXPECT_EQ(journal, (Lines{"room 0x10000001", "cutscene 0x400001", "game running", "room 0x20006",
                            "track 0xc0001 fade 0 loop 24018-151980"}));
  EXPECT_TRUE(Scene().IsLongPressOn()) << "long presses work again after the start screen";
  EXPECT_TRUE(Scene().IsHeroOpensInventory());
}

TEST_F(StartRoomTest, WithSavedGamesTheHighlightFollowsThePenOverTheButtons) {
  savedGames = true;
  StartGame();
  EXPECT_EQ(Var(VarHasSavedGames), 1);
  EXPECT_EQ(Var(VarNewGameArrival), 1);
  ASSERT_TRUE(Object(kTitle).exists);
  EXPECT_TRUE(Object(kTitle).visible);
  EXPECT_EQ(Object(kTitle).layer, 0);
  EXPECT_EQ(Object(kLoadNormal).pos, Point(110, 128));
  EXPECT_EQ(Object(kLoadHighlight).pos, Point(108, 126));
  EXPECT_EQ(Object(kNewNormal).pos, Point(110, 158));
  EXPECT_EQ(Object(kNewHighlight).pos, Point(108, 156));
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true, false}));
  // The title from the cutscenes' archive, the buttons from the shared one.
  const tables::Made made[] = {{kTitle, 0x4E800},
                               {kLoadNormal, 0x4F020},
                               {kLoadHighlight, 0x4F022},
                               {kNewNormal, 0x4F021},
                               {kNewHighlight, 0x4F023}};
  tables::ExpectMadeFrom(Scene(), made);

  const std::vector<bool> load{false, true, true, false};
  const std::vector<bool> newGame{true, false, false, true};
  const std::vector<bool> none{true, false, true, false};
  const struct {
    int x, y;
    std::vector<bool> shown;
  } cases[] = {
      {110, 128, load},    {209, 156, load}, {150, 157, none}, {150, 158, newGame},
      {209, 186, newGame}, {210, 140, none}, {109, 170, none}, {150, 187, none},
      {210, 170, none},    {110, 127, none}, {109, 140, none}, {110, 170, newGame},
  };
  for (const auto& c : cases) {
    Move(c.x, c.y);
    EXPECT_EQ(Buttons(), c.shown) << c.x << "," << c.y;
  }
  // An item dragged over either button highlights and chooses nothing.
  for (const Point at : {Point{150, 140}, Point{150, 170}}) {
    Frame(EVT_ITEM_HOVER, 0, 0, at.x, at.y);
    EXPECT_EQ(Buttons(), none) << at.x << "," << at.y;
    EXPECT_FALSE(Chose()) << at.x << "," << at.y;
  }
  EXPECT_EQ(journal, Lines{"room 0x10000001"});
}

// The choices as scenarios: each starts a fresh game.
TEST_F(StartRoomTest, OnlyATapInsideAButtonChooses) {
  const Lines startOnly{"room 0x10000001"};
  const Lines newGame{"room 0x10000001", "cutscene 0x400001", "game running", "room 0x20006",
                      "track 0xc0001 fade 0 loop 24018-151980"};
  const VarValues nothing{{VarLoadChosen, 0}, {VarNewGameChosen, 0}};
  auto frames = [](int n) { return Input{Input::kFrames, n}; };
  const Scenario scenarios[] = {
      {.name = "no saved games",
       .inputs = {frames(6)},
       .expectVars = {{kOpeningArrival, 1}, {VarNewGameChosen, 1}},
       .expectJournal = newGame},
      {.name = "double tap on load",
       .savedGames = true,
       .inputs = {{Input::kDoubleTap, 150, 140}, frames(2)},
       .expectVars = nothing,
       .expectJournal = startOnly},
      {.name = "double tap on new game",
       .savedGames = true,
       .inputs = {{Input::kDoubleTap, 150, 170}, frames(2)},
       .expectVars = nothing,
       .expectJournal = startOnly},
      {.name = "hold on load",
       .savedGames = true,
       .inputs = {{Input::kHold, 150, 140}, frames(2)},
       .expectVars = nothing,
       .expectJournal = startOnly},
      {.name = "tap on row 157",
       .savedGames = true,
       .inputs = {{Input::kTap, 150, 157}, frames(2)},
       .expectVars = nothing,
       .expectJournal = startOnly},
      {.name = "tap at x 210",
       .savedGames = true,
       .inputs = {{Input::kTap, 210, 140}, frames(2)},
       .expectVars = nothing,
       .expectJournal = startOnly},
      {.name = "tap on the last pixel of load",
       .savedGames = true,
       // Whatever the opening arrival stood at, a load takes it back.
       .vars = {{kOpeningArrival, 1}},
       .inputs = {{Input::kTap, 209, 156}, frames(2)},
       .expectVars =
           {{VarLoadChosen, 1}, {VarNewGameArrival, 0}, {kOpeningArrival, 0}, {0x2000E, 1}},
       .expectJournal = {"room 0x10000001", "menu 1"}},
      {.name = "tap on the first pixel of new game",
       .savedGames = true,
       .inputs = {{Input::kTap, 110, 158}, frames(6)},
       .expectVars = {{VarNewGameChosen, 1}, {VarLoadChosen, 0}, {kOpeningArrival, 1}},
       .expectJournal = newGame},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // The start screen entered again with a choice of an earlier visit still
  // set asks afresh: with saved games nothing is chosen, without them a
  // new game, never the load.
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved);
    savedGames = saved;
    StartGame();
    SetVar(VarLoadChosen, 1);
    SetVar(VarNewGameChosen, 1);
    Scene().GetRoomManager()->ChangeRoom(kStartRoomId, 1);
    EXPECT_EQ(Var(VarLoadChosen), 0);
    EXPECT_EQ(Var(VarNewGameChosen), saved ? 0 : 1);
    Frames(6);
    EXPECT_TRUE(Journal("menu").empty());
    EXPECT_EQ(CurrentRoom(), saved ? kStartRoomId : kFirstRoom);
  }
  // An item over load neither chooses nor highlights.
  RunScenario({.name = "item over load", .savedGames = true});
  Frame(EVT_ITEM_HOVER, 0, 0, 150, 140);
  Frames(2);
  EXPECT_FALSE(Chose());
  EXPECT_EQ(journal, startOnly);
}

// Define declares the start screen's variables and the sliding-tile
// room's tile flag; Start clears the tile flag and asks for the new game's
// arrival.
TEST_F(StartRoomTest, StartClearsTheTileFlagAndAsksForTheArrival) {
  savedGames = true;
  StartGame();
  for (uint32_t id :
       {VarNewGameArrival, VarLoadChosen, VarNewGameChosen, VarHasSavedGames, 0x1A0015u}) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  SetVar(0x1A0015, 1);
  SetVar(VarNewGameArrival, 0);
  Scene().GetRoomManager()->ChangeRoom(kStartRoomId, 1);
  EXPECT_EQ(Var(0x1A0015), 0);
  EXPECT_EQ(Var(VarNewGameArrival), 1);
}

TEST_F(StartRoomTest, LoadOpensTheMenuAndAsksAgainEachTimeTheRoomRuns) {
  savedGames = true;
  StartGame();
  // The event that asks for the menu goes no further: the game-wide item
  // script, whose news reset answers any event, does not run for it.
  SetVar(VarNewsReset, 1);
  Tap(150, 140);
  EXPECT_EQ(Var(VarNewsReset), 1);
  EXPECT_TRUE(Journal("text-").empty());
  EXPECT_EQ(Var(VarLoadChosen), 1);
  EXPECT_EQ(Var(VarNewGameArrival), 0);
  EXPECT_EQ(Var(0xB0008), 0);
  EXPECT_EQ(Var(0x2000E), 1);
  EXPECT_EQ(Journal("menu"), Lines{"menu 1"});
  EXPECT_EQ(CurrentRoom(), kStartRoomId);
  // The menu gives the room back without a load: it asks for the menu again.
  Scene().GetRoomManager()->Pause(0, 0);
  Frame();
  EXPECT_EQ(Journal("menu"), (Lines{"menu 1", "menu 1"}));
  EXPECT_TRUE(Journal("cutscene").empty());
  // With the load chosen, a tap on new game chooses nothing more.
  Scene().GetRoomManager()->Pause(0, 0);
  Tap(150, 170);
  EXPECT_EQ(Var(VarNewGameChosen), 0);
  EXPECT_EQ(Journal("menu"), (Lines{"menu 1", "menu 1", "menu 1"}));
  EXPECT_TRUE(Journal("cutscene").empty());
}

TEST_F(StartRoomTest, NewGamePlaysTheOpeningCutsceneThenEntersTheFirstRoom) {
  savedGames = true;
  StartGame();
  Tap(150, 170);
  EXPECT_EQ(Var(VarNewGameChosen), 1);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400001"});
  // The new game asks for the arrival itself, whatever the flag holds by
  // the cutscene's end.
  SetVar(VarNewGameArrival, 0);
  // Nor the event that leaves for the first room, after everything stopped.
  SetVar(VarNewsReset, 1);
  Scene().ShowInventory(1);
  // After new game the load button no longer counts.
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kFirstRoom; }, 10));
  EXPECT_EQ(Var(kOpeningArrival), 1);
  EXPECT_EQ(Var(VarLoadChosen), 0);
  EXPECT_EQ(Var(VarNewsReset), 1);
  EXPECT_FALSE(InventoryShown());
  EXPECT_TRUE(Journal("menu").empty());
  EXPECT_EQ(Journal("game running"), Lines{"game running"});
  EXPECT_FALSE(Object(kTitle).exists) << "the start screen released its pictures";
}

// The title and buttons are given back with the start screen: the room
// after it holds as much as when it is entered from itself.
TEST_F(StartRoomTest, LeavingReleasesTheTitleAndButtons) {
  savedGames = true;
  StartGame();
  Scene().DefineTrack(0xC0002, 0x2000002);
  Scene().GetRoomManager()->ChangeRoom(0x20008, 1);
  const uint32_t afterStart = CMemMgr::GetStat(MEMCAT_GFX);
  Scene().GetRoomManager()->ChangeRoom(0x20008, 1);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), afterStart);
}

}  // namespace
}  // namespace kit
