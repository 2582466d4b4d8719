// Room 0x400004, the sliding-tile puzzle, on the room kit: the board Enter
// builds from the layout in the variables (the initial one for a new game
// or a layout that could never be solved), tiles selected by pointing and
// slid by tapping, the puzzle solved in 26 taps with its shake (the view
// and the hidden hero to the side and back, the rumble looping) and the way
// back to the solved door, the budget running out with line 25012, also
// during the shake, and the layout and budget kept by a saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "platform/Fmod.h"
#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400004Page.h"
#include "sound/SoundSystem.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"
#include "world/TalkDisplay.h"

namespace kit::room400004test {

// The ids the room names, by its names.
using namespace ::room400004;
namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x400004;
constexpr uint32_t kRumbleEntry = 0x800482;
constexpr uint32_t kClickEntry = 0x800483;
constexpr uint32_t kMusicEntry = 0x2000010;
// While set, the item script runs a row for any event that reaches it.
constexpr uint32_t kAnyEventRowVar = 0x18000F;

// The doubled positions of the tiles and the empty place, as the variables
// hold them.
using Layout = std::array<Point, 9>;
constexpr Layout kInitial = {{{248, 168},
                              {248, 314},
                              {102, 168},
                              {394, 168},
                              {102, 22},
                              {394, 314},
                              {394, 22},
                              {248, 22},
                              {102, 314}}};
// The homes on the screen.
constexpr Point kHomes[] = {{51, 11},  {124, 11},  {197, 11},  {51, 84}, {124, 84},
                            {197, 84}, {124, 157}, {197, 157}, {51, 157}};
// The shortest solution from the initial layout: the tiles tapped, 0 for
// 0x109C1.
constexpr int kSolution[] = {1, 0, 2, 1, 0, 5, 3, 6, 7, 2, 5, 3, 6,
                             7, 2, 4, 1, 0, 3, 6, 7, 5, 4, 1, 0, 3};

// One move from solved: 0x109C7 one cell left of its home.
constexpr Layout kOneMoveFromSolved = {{{102, 22},
                                        {248, 22},
                                        {394, 22},
                                        {102, 168},
                                        {248, 168},
                                        {394, 168},
                                        {102, 314},
                                        {394, 314},
                                        {248, 314}}};

VarValues LayoutVars(const Layout& layout) {
  VarValues vars;
  for (int i = 0; i < 9; ++i) {
    vars.push_back({0x1A0002 + 2 * i, layout[i].x});
    vars.push_back({0x1A0003 + 2 * i, layout[i].y});
  }
  return vars;
}

class Room400004Test : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x400004"};
  }
  // The puzzle entered from its door with the budget given.
  void Enter(int32_t budget, VarValues vars = {}) {
    vars.insert(vars.end(), {{VarPuzzleOpen, 1}, {VarPuzzleBudget, budget}, {kCameFrom400003, 1}});
    RunScenario({.name = "enter", .room = kRoom, .vars = vars, .inputs = {Wait(1)}});
  }
  // A pen tap on a tile: the pen rests on it, then lifts.
  void TapTile(int index, int dx = 36, int dy = 36) {
    const Point at = Object(kFirstTile + index).pos;
    Hold(at.x + dx, at.y + dy);
    Tap(at.x + dx, at.y + dy);
  }
  Layout Shown() {
    Layout layout;
    for (int i = 0; i < 8; ++i)
      layout[i] = Point(Object(kFirstTile + i).pos.x * 2, Object(kFirstTile + i).pos.y * 2);
    layout[8] = {Var(0x1A0012), Var(0x1A0013)};
    return layout;
  }
  // How the sound system plays a sound: whether it loops, its loop section
  // in samples and its passes (-1: endless); the loop section expected
  // from milliseconds.
  std::tuple<bool, uint32_t, uint32_t, int> Loop(uint32_t entryId) {
    CSoundEntry* entry = Scene().GetSoundSystem()->FindSound(entryId);
    AudioStreamView view;
    if (entry == nullptr || !FmodTestStreamView(entry->m_pStream, &view)) return {};
    return {view.looping, view.loopStart, view.loopEnd, view.loopCount};
  }
  std::tuple<bool, uint32_t, uint32_t, int> Looping(uint32_t entryId, int64_t fromMs,
                                                    int64_t toMs) {
    CSoundEntry* entry = Scene().GetSoundSystem()->FindSound(entryId);
    if (entry == nullptr) return {};
    const auto sample = [entry](int64_t ms) { return uint32_t(ms * entry->m_nFrequency / 1000); };
    return {true, sample(fromMs), sample(toMs), -1};
  }
  Layout Stored() {
    Layout layout;
    for (int i = 0; i < 9; ++i) layout[i] = {Var(0x1A0002 + 2 * i), Var(0x1A0003 + 2 * i)};
    return layout;
  }
};

TEST_F(Room400004Test, EnterBuildsTheBoardInTheInitialLayout) {
  Enter(32);
  CScene& scene = Scene();
  for (int i = 0; i < 8; ++i) {
    const tables::Made made[] = {{kFirstTile + i, 0x409C1u + i}};
    tables::ExpectMadeFrom(scene, made);
  }
  const tables::Made sounds[] = {{0xD0481, 0x800481}, {0xD0482, 0x800482}, {0xD0483, 0x800483}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD0481, 1}, {0xD0482, 0}, {0xD0483, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::Made walkMaps[] = {{0x6001E, 0x800001E}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);
  EXPECT_EQ(Stored(), kInitial);
  EXPECT_EQ(Shown(), kInitial);
  EXPECT_EQ(Var(VarPuzzleSetUp), 0) << "set up only by the first move";
  const tables::Hotspot hotspot[] = {{kEmptyHotspot, {51, 157}, 0, 0}};
  tables::ExpectHotspots(scene, hotspot);
  EXPECT_FALSE(Object(kEmptyHotspot).visible);
  // Given no layer, it is on none.
  const tables::Layer layers[] = {{kEmptyHotspot, 0}};
  tables::ExpectLayers(scene, layers);
  std::vector<tables::WalkPoint> homes;
  for (int i = 0; i < 8; ++i) homes.push_back({kFirstTile + i, kHomes[i], 180});
  homes.push_back({kEmptyHotspot, kHomes[8], 180});
  tables::ExpectWalkPoints(scene, homes);
  const uint32_t none[] = {kFirstTile, kFirstTile + 7, kEmptyHotspot};
  tables::ExpectTappable(scene, {}, none);
  EXPECT_NE(scene.GetWalkMap(), nullptr);
  EXPECT_EQ(scene.GetWalkMap(), scene.FindRoomObject(0x6001E));
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Var(kCameFrom400003), 0);
  EXPECT_EQ(Var(kCameFrom400004), 1);
  EXPECT_TRUE(Journal("track").empty()) << "the door's music goes on";
  tables::ExpectDeclared(m_state, 0x1A0001, 0x1A0017);
}

// A tile next to the empty place shows the way it would slide; a tap slides
// it, one that is not next to it only clicks, a tap with nothing selected
// does nothing at all.
TEST_F(Room400004Test, PointingSelectsATileAndATapSlidesIt) {
  Enter(32);
  // Empty at the bottom left: 0x109C3 is above it, 0x109C2 right of it.
  const std::pair<int, int> cursors[] = {{2, 7}, {1, 9}};
  for (const auto& [tile, shape] : cursors) {
    Scene().GetCursor()->SetShape(1);
    Hold(Object(kFirstTile + tile).pos.x + 10, Object(kFirstTile + tile).pos.y + 10);
    EXPECT_EQ(CursorShape(), shape) << tile;
  }
  journal.clear();
  Move(20, 230);
  Tap(20, 230);
  EXPECT_TRUE(Journal("sound").empty()) << "nothing selected";
  // A tile that cannot slide leaves the cursor as the scene set it: in the
  // middle, two above the empty place, two right of it, and one off in
  // both ways.
  for (const int tile : {0, 4, 5, 3}) {
    Scene().GetCursor()->SetShape(1);
    Hold(Object(kFirstTile + tile).pos.x + 10, Object(kFirstTile + tile).pos.y + 10);
    EXPECT_EQ(CursorShape(), 1) << tile;
  }
  TapTile(0);  // in the middle: not next to the empty place
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0483"});
  EXPECT_EQ(Shown(), kInitial);
  for (const int tile : {4, 5, 3}) TapTile(tile);
  EXPECT_EQ(Shown(), kInitial);
  EXPECT_EQ(Var(VarPuzzleSetUp), 0);

  // The rectangles touch: the tile's last pixel selects it, the next one
  // its neighbour.
  TapTile(2, 72, 72);
  Layout moved = kInitial;
  moved[2] = {102, 314};
  moved[8] = {102, 168};
  EXPECT_EQ(Stored(), moved);
  EXPECT_EQ(Shown(), moved);
  EXPECT_EQ(Var(VarPuzzleSetUp), 1);
  // The tap ends the selection: taps that follow at once, with no pointing
  // between, on the tile that could slide back, find nothing selected and
  // click no more, also once the first click has ended.
  journal.clear();
  for (int i = 0; i < 20; ++i)
    Tap(Object(kFirstTile + 2).pos.x + 36, Object(kFirstTile + 2).pos.y + 36);
  EXPECT_TRUE(Journal("sound").empty());
  EXPECT_FALSE(Scene().GetSoundSystem()->IsPlaying(kClickEntry)) << "the first click is over";
  EXPECT_EQ(Shown(), moved);
  // Empty in the middle left: 0x109C5 above, 0x109C3 below, 0x109C1 right.
  const std::pair<int, int> next[] = {{4, 7}, {2, 3}, {0, 9}};
  for (const auto& [tile, shape] : next) {
    Scene().GetCursor()->SetShape(1);
    Hold(Object(kFirstTile + tile).pos.x + 1, Object(kFirstTile + tile).pos.y + 1);
    EXPECT_EQ(CursorShape(), shape) << tile;
  }
  TapTile(0);
  Scene().GetCursor()->SetShape(1);
  Hold(Object(kFirstTile + 0).pos.x, Object(kFirstTile + 0).pos.y);
  EXPECT_EQ(CursorShape(), 5) << "the empty place right of 0x109C1";
  // A tap on the empty place's old cell moves the tile that now stands
  // there back.
  Hold(110, 90);
  Tap(110, 90);
  EXPECT_EQ(Shown()[8], Point(102, 168));
}

// A tile whose picture is missing can be pointed at but never slides: the
// tap only clicks.
TEST_F(Room400004Test, ATileWithoutItsPictureNeverSlides) {
  Enter(32);
  // 0x109C3 stands above the empty place.
  Scene().RemoveRoomObject(kFirstTile + 2, 0);
  Scene().GetCursor()->SetShape(1);
  Hold(51 + 36, 84 + 36);
  EXPECT_EQ(CursorShape(), 1);
  journal.clear();
  Tap(51 + 36, 84 + 36);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0483"});
  EXPECT_EQ(Stored(), kInitial);
  EXPECT_EQ(Var(VarPuzzleSetUp), 0);
}

TEST_F(Room400004Test, TwentySixTapsSolveThePuzzleAndTheDoorShowsTheSolvedView) {
  Enter(32);
  for (int tile : kSolution) TapTile(tile);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Object(kFirstTile + i).pos, kHomes[i]) << i;
  Frames(1);
  EXPECT_EQ(Journal("sound 0xd0482"), Lines{"sound 0xd0482"}) << "the rumble";
  EXPECT_EQ(Var(kRumbleStarted), 1);
  EXPECT_EQ(Loop(kRumbleEntry), Looping(kRumbleEntry, 1135, 2353)) << "the rumble has no end";
  // 100 steps of 50 ms, the first one made: the hidden hero and the view
  // to the side on even steps, back on odd ones.
  // The hero's x and the camera (x: the view's left edge; y: kept with a
  // saved game).
  using View = std::pair<int, Point>;
  int frames = 0;
  std::vector<View> views;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        if (CurrentRoom() == kDoorRoom) return true;
        const View now = {Hero().pos.x, Point(Scene().GetCamera().x, Scene().GetCamera().y)};
        if (views.empty() || views.back() != now) views.push_back(now);
        return false;
      },
      400));
  EXPECT_GE(frames * 40, 100 * 50);
  EXPECT_LE(frames * 40, 100 * 50 + 40 * 100) << "no more than a frame lost per step";
  ASSERT_EQ(views.size(), 100u);
  for (size_t step = 1; step <= views.size(); ++step) {
    EXPECT_EQ(views[step - 1], step % 2 == 0 ? View(300, {5, 0}) : View(0, {0, 0})) << step;
  }
  // Solved: the rumble is stopped, then the done sound played.
  const Lines rumble = Commands("0xd0482 ");
  ASSERT_FALSE(rumble.empty());
  EXPECT_EQ(rumble.back().rfind("0xd0482 stop ", 0), 0u) << rumble.back();
  EXPECT_FALSE(Commands("0xd0481 play").empty());
  EXPECT_EQ(Var(VarPuzzleSolved), 1);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, OnWalkGrid({250, 211}));
  EXPECT_EQ(Scene().GetBackground()->GetId(), 0x20021u);
  Move(300, 120);
  EXPECT_EQ(CursorShape(), 3) << "the exit to room 0x400005 is open";
  DoubleTap(300, 120);
  Frames(1);
  EXPECT_EQ(CurrentRoom(), 0x400005u);
}

// The shake takes 100 steps of 50 ms; a tile moved away from home stops it
// until the board is whole again.
// The rumble and the shake begin once every tile, the first and the last
// too, stands at home.
TEST_F(Room400004Test, EveryTileMustBeHomeForTheShake) {
  for (const int away : {0, 7, -1}) {
    SCOPED_TRACE(away);
    Enter(32);
    for (int i = 0; i < 8; ++i) {
      if (i != away) Sprite(kFirstTile + i)->SetPosition(kHomes[i].x, kHomes[i].y);
    }
    Frames(20);
    EXPECT_EQ(Var(kRumbleStarted), away < 0 ? 1 : 0);
    EXPECT_EQ(Journal("sound 0xd0482").empty(), away >= 0);
  }
}

TEST_F(Room400004Test, TheShakeWaitsWhileATileIsAwayFromHome) {
  VarValues vars = LayoutVars(kOneMoveFromSolved);
  vars.push_back({VarPuzzleSetUp, 1});
  Enter(32, vars);
  TapTile(6);
  Frames(40);
  TapTile(6);
  EXPECT_EQ(Object(kFirstTile + 6).pos, Point(51, 157));
  Frames(200);
  EXPECT_EQ(CurrentRoom(), kRoom) << "no shake while away";
  EXPECT_TRUE(Scene().GetSoundSystem()->IsPlaying(kRumbleEntry)) << "the rumble plays on";
  TapTile(6);
  Frames(40);
  EXPECT_EQ(Journal("sound 0xd0482"), Lines{"sound 0xd0482"}) << "started once";
  // A game saved during the shake starts it again from its first step,
  // without the rumble.
  journal.clear();
  LoadSavedGame(kRoom, {0, 0}, 0);
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        return CurrentRoom() == kDoorRoom;
      },
      400));
  EXPECT_GE(frames * 40, 100 * 50);
  EXPECT_TRUE(Journal("sound 0xd0482").empty());
}

// The budget steps every 9000 ms; spent, the hero says line 25012, gets his
// item back and returns to the closed door once he is free.
TEST_F(Room400004Test, TheBudgetRunsOutWithLine25012) {
  Enter(12);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 25012").empty(); }, 5));
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kDoorRoom; }, 300));
  EXPECT_FALSE(InventoryShown()) << "all that ran here stopped first";
  EXPECT_EQ(Items(), std::vector<uint32_t>{countdown::kFormerItem});
  for (uint32_t id : {VarPuzzleBudget, VarPuzzleOpen, VarCountdownMs, VarCountdownOn}) {
    EXPECT_EQ(Var(id), 0) << std::hex << id;
  }
  EXPECT_EQ(Scene().GetBackground()->GetId(), 0x2001Fu);
  EXPECT_TRUE(Hero().visible);

  // The puzzle closed while the hero is still held: back only once he is
  // free.
  Enter(20);
  Lock(0, true);
  SetVar(VarPuzzleOpen, 0);
  Frames(5);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(0, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kDoorRoom);

  // The event that takes the room back goes no further: a tap on a
  // selected tile that could slide leaves the board as it was, and the
  // item script's row for any event while 0x18000F is set does not run.
  Enter(20);
  const Point onTile = Object(kFirstTile + 2).pos;
  Hold(onTile.x + 36, onTile.y + 36);
  SetVar(VarPuzzleOpen, 0);
  SetVar(kAnyEventRowVar, 1);
  journal.clear();
  Tap(onTile.x + 36, onTile.y + 36);
  EXPECT_EQ(Stored(), kInitial);
  EXPECT_EQ(Var(VarPuzzleSetUp), 0);
  EXPECT_TRUE(Journal("sound 0xd0483").empty());
  EXPECT_EQ(Var(kAnyEventRowVar), 1);
  Frames(1);
  EXPECT_EQ(CurrentRoom(), kDoorRoom);

  Enter(14);
  Frames(224);
  EXPECT_EQ(Var(VarPuzzleBudget), 14);
  Frames(2);
  EXPECT_EQ(Var(VarPuzzleBudget), 13);
  EXPECT_TRUE(Journal("line").empty());
  Frames(225);
  EXPECT_EQ(Var(VarPuzzleBudget), 12);
  Frames(2);
  EXPECT_EQ(Journal("line"), Lines{"line 25012:0"});
}

// The budget runs on during the shake. Spent then, line 25012 ends the
// countdown and takes the room back unsolved once the hero has said it,
// the shake cut short.
TEST_F(Room400004Test, TheBudgetRunsOnDuringTheShake) {
  struct Case {
    int32_t budget;
    bool solved;
  };
  for (const Case& c : {Case{14, true}, Case{13, false}}) {
    SCOPED_TRACE(c.budget);
    VarValues vars = LayoutVars(kOneMoveFromSolved);
    vars.push_back({VarPuzzleSetUp, 1});
    Enter(c.budget, vars);
    Frames(200);  // 8 s of the first 9 s step
    TapTile(6);
    Frames(40);
    EXPECT_EQ(CurrentRoom(), kRoom) << "still shaking";
    EXPECT_EQ(Var(VarPuzzleBudget), c.budget - 1);
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kDoorRoom; }, 300));
    // Solved, the room goes at once and cuts line 25014 short.
    EXPECT_FALSE(Scene().GetMainTalker()->IsBusy());
    EXPECT_EQ(Var(VarPuzzleSolved), c.solved ? 1 : 0);
    EXPECT_EQ(Var(VarPuzzleOpen), c.solved ? 1 : 0);
    EXPECT_EQ(Journal("line 25012"), c.solved ? Lines{} : Lines{"line 25012:0"});
    EXPECT_EQ(Items(),
              c.solved ? std::vector<uint32_t>{} : std::vector<uint32_t>{countdown::kFormerItem});
  }
}

// A saved game keeps the layout and the budget and starts the music again;
// a layout that could never be solved is replaced by the initial one.
TEST_F(Room400004Test, ASavedLayoutIsKeptOnlyWhenItCanBeSolved) {
  Enter(20);
  TapTile(2);
  const Layout moved = Shown();
  // The empty place's hotspot stays where the visit found the empty place;
  // the next visit puts it where the empty place is then.
  const tables::Hotspot before[] = {{kEmptyHotspot, {51, 157}, 0, 0}};
  tables::ExpectHotspots(Scene(), before);
  journal.clear();
  LoadSavedGame(kRoom, {0, 0}, 0);
  Frames(2);
  EXPECT_EQ(Shown(), moved);
  const tables::Hotspot after[] = {{kEmptyHotspot, {51, 84}, 0, 0}};
  tables::ExpectHotspots(Scene(), after);
  EXPECT_EQ(Var(VarPuzzleBudget), 20);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0010 fade 1 loop 2442-156027"});
  EXPECT_EQ(Loop(kMusicEntry), Looping(kMusicEntry, 2442, 156027));

  struct Case {
    const char* name;
    Layout layout;
    bool kept;
  };
  Layout swapped = kInitial;
  std::swap(swapped[0], swapped[1]);
  Layout twice = kInitial;
  twice[0] = twice[1];
  Layout offGrid = kInitial;
  offGrid[3].x += 2;
  // The top row of a solved board turned round: two pairs out of order.
  Layout turned = {{{102, 22},
                    {248, 22},
                    {394, 22},
                    {102, 168},
                    {248, 168},
                    {394, 168},
                    {248, 314},
                    {394, 314},
                    {102, 314}}};
  std::rotate(turned.begin(), turned.begin() + 1, turned.begin() + 3);
  const Case cases[] = {{"moved", moved, true},
                        {"a row turned", turned, true},
                        {"two tiles swapped", swapped, false},
                        {"two on one cell", twice, false},
                        {"off the grid", offGrid, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VarValues vars = LayoutVars(c.layout);
    vars.push_back({VarPuzzleSetUp, 1});
    Enter(20, vars);
    EXPECT_EQ(Shown(), c.kept ? c.layout : kInitial);
    EXPECT_EQ(Stored(), c.kept ? c.layout : kInitial);
  }
}

}  // namespace
}  // namespace kit::room400004test
