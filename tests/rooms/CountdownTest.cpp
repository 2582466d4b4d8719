// The countdown of area 0x40 on the room kit: started with its item, the
// time carried through the variables from one room's timer to the next,
// its expiry (the hero's line once he is free, the item turning back), the
// tile puzzle's budget made of the time left, and the puzzle's layout: the
// one of a new game, and whether a stored one can still be solved.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/PuzzleLayout.h"
#include "tests/kit/RoomKit.h"

namespace kit::countdowntest {
namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kOtherItem = 0xA00C1;
// A room that runs no script of its own while the hero stands.
constexpr uint32_t kQuietRoom = 0x100001;

class CountdownTest : public RoomKit {
 protected:
  // A room with the hero, made a countdown room as far as the countdown
  // sees it: the timer object.
  void StartRoom() {
    StartGame(kQuietRoom);
    m_state.DefineItem(countdown::kCountdownItem, 0x40281);
    ASSERT_NE(Scene().AddRoomObject(0, countdown::kTimer), 0);
  }
  CTimer& Timer() { return *dynamic_cast<CTimer*>(Scene().FindObject(countdown::kTimer)); }
};

TEST_F(CountdownTest, StartsWithTheItemAndTheVariablesFollowTheTimer) {
  StartGame(kQuietRoom);
  SetVar(VarCountdownOn, 1);
  SetVar(VarCountdownMs, 5000);
  countdown::StoreCountdown(Scene());
  EXPECT_EQ(Var(VarCountdownMs), 0) << "a room without the countdown's timer has no time left";

  StartRoom();
  countdown::StartCountdown(Scene());
  EXPECT_EQ(Items(), std::vector<uint32_t>{countdown::kCountdownItem});
  EXPECT_EQ(Var(VarCountdownOn), 1);
  EXPECT_EQ(Var(VarCountdownMs), 180000);
  Frames(25);  // one second of the fixed-step clock
  countdown::StoreCountdown(Scene());
  EXPECT_NEAR(Var(VarCountdownMs), 179000, 1);

  // Stored only while the countdown runs.
  SetVar(VarCountdownOn, 0);
  Frames(25);
  countdown::StoreCountdown(Scene());
  EXPECT_NEAR(Var(VarCountdownMs), 179000, 1);
}

TEST_F(CountdownTest, TheNextRoomResumesFromTheStoredTime) {
  struct Case {
    const char* name;
    int32_t on, solved, stored;
    bool running;
    int32_t remaining;
  };
  const Case cases[] = {
      {"running", 1, 0, 60000, true, 60000},
      {"ran out while away: starts at 0", 1, 0, -40, true, 0},
      {"the puzzle solved", 1, 1, 60000, false, 0},
      {"not started", 0, 0, 60000, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRoom();
    SetVar(VarCountdownOn, c.on);
    SetVar(VarPuzzleSolved, c.solved);
    SetVar(VarCountdownMs, c.stored);
    countdown::ResumeCountdown(Scene());
    EXPECT_EQ(Timer().IsRunning(), c.running);
    EXPECT_EQ(Timer().GetRemainingMs(), c.remaining);
    countdown::StoreCountdown(Scene());
    EXPECT_NEAR(Var(VarCountdownMs), c.on == 1 ? c.remaining : c.stored, 1);
  }
}

TEST_F(CountdownTest, TheTimeRunOutMakesTheHeroSayHisLine) {
  struct Case {
    const char* name;
    int32_t puzzleOpen;
    uint32_t linePuzzleOpen;
    Lines lines;
  };
  const Case cases[] = {
      {"item carried", 0, 0, {"line 25025:0"}},
      {"item carried, room 0x400003", 0, countdown::kLinePuzzleCloses, {"line 25025:0"}},
      {"puzzle open, rooms 0x400001/2: nothing", 1, 0, {}},
      {"puzzle open, room 0x400003", 1, countdown::kLinePuzzleCloses, {"line 25012:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRoom();
    SetVar(VarPuzzleOpen, c.puzzleOpen);
    Timer().Start(80);
    countdown::CheckCountdown(Scene(), c.linePuzzleOpen);
    Frames(3);
    countdown::CheckCountdown(Scene(), c.linePuzzleOpen);
    Frames(60);
    EXPECT_EQ(Journal("line"), c.lines);
    EXPECT_FALSE(Timer().IsRunning()) << "stopped once it ran out";
  }
}

TEST_F(CountdownTest, AnExpiryWhileTheHeroIsHeldComesBackEveryHalfSecond) {
  StartRoom();
  Timer().Start(0);
  Lock(0, true);
  countdown::CheckCountdown(Scene(), 0);
  EXPECT_TRUE(Timer().IsRunning());
  EXPECT_EQ(Timer().GetRemainingMs(), 500);
  Lock(0, false);
  Frames(12);  // 480 ms: not yet
  countdown::CheckCountdown(Scene(), 0);
  Frames(30);
  EXPECT_TRUE(Journal("line").empty());
  countdown::CheckCountdown(Scene(), 0);
  Frames(30);
  EXPECT_EQ(Journal("line"), Lines{"line 25025:0"});
}

TEST_F(CountdownTest, TheItemTurnsBackInItsPlace) {
  StartRoom();
  Scene().AddItem(kOtherItem);
  countdown::StartCountdown(Scene());
  Scene().AddItem(0xA00C2);
  countdown::RevertCountdownItem(Scene());
  EXPECT_EQ(Items(), (std::vector<uint32_t>{kOtherItem, countdown::kFormerItem, 0xA00C2}));
  EXPECT_NE(Scene().FindItemObject(countdown::kFormerItem), nullptr) << "its icon is there";
  EXPECT_EQ(Scene().FindItemObject(countdown::kCountdownItem), nullptr);
  EXPECT_EQ(Var(VarCountdownMs), 0);
  EXPECT_EQ(Var(VarCountdownOn), 0);
}

TEST_F(CountdownTest, ThePuzzleBudgetCountsStepsOf9000MsAbove12) {
  const std::pair<int32_t, int32_t> cases[] = {{180000, 32}, {26999, 14}, {27000, 15}, {9000, 13},
                                               {8999, 12},   {0, 12},     {-40, 12}};
  for (const auto& [ms, budget] : cases) EXPECT_EQ(countdown::PuzzleBudget(ms), budget) << ms;
}

// Doubled positions: columns 102, 248, 394; rows 22, 168, 314. The tiles'
// homes are the cells in reading order, the seventh and eighth right of the
// empty place in the bottom row.
TEST_F(CountdownTest, APuzzleLayoutIsKeptOnlyWhileItCanBeSolved) {
  using room400004::Layout;
  const Layout initial = {{{248, 168},
                           {248, 314},
                           {102, 168},
                           {394, 168},
                           {102, 22},
                           {394, 314},
                           {394, 22},
                           {248, 22},
                           {102, 314}}};
  auto places = [](const Layout& layout) {
    std::vector<std::pair<int, int>> xy;
    for (const POINT& place : layout) xy.emplace_back(place.x, place.y);
    return xy;
  };
  EXPECT_EQ(places(room400004::InitialLayout()), places(initial));
  const Layout solved = {{{102, 22},
                          {248, 22},
                          {394, 22},
                          {102, 168},
                          {248, 168},
                          {394, 168},
                          {248, 314},
                          {394, 314},
                          {102, 314}}};
  auto swapped = [](Layout layout, int a, int b) {
    std::swap(layout[a], layout[b]);
    return layout;
  };
  Layout offGrid = solved;
  offGrid[0] = {103, 22};
  Layout twice = solved;
  twice[8] = solved[7];
  struct Case {
    const char* name;
    Layout layout;
    bool solvable;
  };
  const Case cases[] = {
      {"a new game's", initial, true},
      {"solved", solved, true},
      {"two neighbours swapped", swapped(solved, 0, 1), false},
      {"two far apart swapped", swapped(solved, 1, 7), false},
      {"two pairs swapped", swapped(swapped(solved, 0, 1), 4, 6), true},
      {"the empty place moved along", swapped(solved, 5, 8), true},
      {"a tile off the grid", offGrid, false},
      {"two on one cell", twice, false},
  };
  for (const Case& c : cases) EXPECT_EQ(room400004::IsSolvable(c.layout), c.solvable) << c.name;
}

}  // namespace
}  // namespace kit::countdowntest
