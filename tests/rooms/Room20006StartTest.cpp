// Room 0x20006: what it defines, the objects it builds on entry and how its
// start restores the arrival or the normal room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/SharedVars.h"
#include "tests/rooms/Room20006Fixture.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace kit {
namespace {

// The 156 objects, by kind.
std::vector<uint32_t> Census20006() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20B01u, 0x20B07u}, std::pair{0x20B09u, 0x20B33u}, std::pair{0x20B42u, 0x20B51u},
        std::pair{0x20B57u, 0x20B68u}, std::pair{0x20B6Bu, 0x20B91u}, std::pair{0x10621u, 0x10628u},
        std::pair{0xE0A01u, 0xE0A07u}, std::pair{0xD0121u, 0xD0125u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x20718u, 0x2093Au, 0x1062Au, 0x1062Bu, 0x100121u, 0x100122u, 0x100123u,
                      0x100124u, 0x100129u, 0x100165u, 0x1000A3u, 0x1000E2u, 0xF0003u}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room20006Test, DefineDeclaresThePhaseAndTheItemsWithoutGivingThem) {
  EnterHub();
  EXPECT_EQ(Var(0xD0000005), 1) << "the first phase holds from the start";
  for (uint32_t id : {0xD0000006u, 0xD0000007u, 0xB0003u, 0xB0014u, 0xB0030u}) {
    EXPECT_EQ(Var(id), 0) << std::hex << id;
  }
  EXPECT_TRUE(Items().empty());
}

TEST_F(Room20006Test, EnterBuildsEveryObjectAndShowsOnlyTheRoomsFirstState) {
  EnterHub();
  const std::vector<uint32_t> census = Census20006();
  ASSERT_EQ(census.size(), 156u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  EXPECT_EQ(Scene().FindObject(0x20B08), nullptr);
  EXPECT_EQ(Scene().FindObject(0x10629), nullptr) << "made only by a line hook";
  // After Enter only these are shown; the normal start adds the frame of
  // the old room 0x10627 and clip 0x20B1D.
  const std::vector<uint32_t> shown = {0x20B0A, 0x20B0D, 0x20B0E, 0x20B0F, 0x20B27,
                                       0x20B33, 0x20B43, 0x20B44, 0x20B49, 0x10622,
                                       0x10623, 0x10627, 0x20B1D};
  for (uint32_t id : census) {
    const ObjectState object = Object(id);
    if (!object.exists || (id >> 16) == 0xE || (id >> 16) == 0xD || (id >> 16) == 0xF ||
        id >= 0x100000) {
      continue;
    }
    const bool expected = std::find(shown.begin(), shown.end(), id) != shown.end();
    EXPECT_EQ(object.visible, expected) << std::hex << id;
  }
  struct Placed {
    uint32_t id;
    Point pos;
    int layer;
  };
  const Placed placed[] = {
      {0x20B0F, {18, 54}, 20},   {0x20B0A, {453, 80}, 45},  {0x20B43, {62, 97}, 10},
      {0x20B49, {472, 73}, 42},  {0x20B25, {472, 73}, 42},  {0x20B27, {451, 46}, 35},
      {0x20B2C, {457, 46}, 35},  {0x20B88, {195, 31}, 0},   {0x20B73, {67, 84}, 10},
      {0x20B44, {469, 74}, 43},  {0x20B0D, {452, 72}, 41},  {0x20B50, {126, 140}, 10},
      {0x10628, {121, 140}, 10}, {0x20B8F, {469, 55}, 55},  {0x1062A, {468, 159}, 52},
      {0x20718, {182, 85}, 0},   {0xE0A01, {517, 122}, 40},
  };
  for (const Placed& p : placed) {
    EXPECT_EQ(Object(p.id).pos, p.pos) << std::hex << p.id;
    EXPECT_EQ(Object(p.id).layer, p.layer) << std::hex << p.id;
  }
  for (uint32_t id : {0x20B0E, 0x20B43, 0x20B33, 0x20B49}) {
    EXPECT_EQ(dynamic_cast<CAnimSprite*>(Scene().FindObject(id))->GetPlayState(), PLAY_PLAYING)
        << std::hex << id;
  }
  EXPECT_TRUE(Scene().IsInteractive(0x20B1D));
  EXPECT_FALSE(Scene().IsInteractive(0xE0A06));
}

TEST_F(Room20006Test, LeavingReleasesEveryObjectAndTheMusicPlaysOn) {
  EnterHub({{0xB0007, 1}});
  Frame();
  ASSERT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
  Scene().GetRoomManager()->ChangeRoom(0x20001, 1);
  Frame();
  // Room 0x20001 makes the shared speaking characters again.
  for (uint32_t id : Census20006()) {
    if (id == 0x20718 || id == 0x2093A || id == 0x1000A3 || id == 0x1000E2) continue;
    EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
  }
  EXPECT_NE(Scene().FindTrackObject(0xC0002), nullptr);
}

TEST_F(Room20006Test, ANewGameStartsTheArrival) {
  EnterHub({}, true);
  // Input and cursor as the start leaves them (each frame's input shows
  // the cursor again while input stays off).
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  Frame();
  EXPECT_EQ(Var(VarNewGameArrival), 0);
  EXPECT_EQ(Var(kOpeningArrival), 1);
  EXPECT_EQ(Var(0xB0007), 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 0 loop 24018-151980"});
  EXPECT_TRUE(Object(0x20B4E).visible);
  EXPECT_TRUE(Object(0x10624).visible);
  for (uint32_t id : {0x20B33, 0x20B0E, 0x20B25, 0x20B27, 0x20B43, 0x20B44, 0x20B0D, 0x20B0F,
                      0x20B0A, 0x10622, 0x10623, 0x10626}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_TRUE(Object(0x20B1D).visible) << "shown again after the arrival's set-up";
}

// The arrival lives from one start to the next: a game saved while it
// played loads into the normal room, which takes input and taps again.
TEST_F(Room20006Test, AGameSavedDuringTheArrivalLoadsIntoTheNormalRoom) {
  EnterHub({}, true);
  Frames(5);
  ASSERT_EQ(Var(kOpeningArrival), 1);
  journal.clear();
  // The menu gives input back; the game it loads starts the room anew.
  Scene().OpenMenu();
  LoadSavedGame(kHub, {244, 142}, 135);
  Scene().GetRoomManager()->Pause(0, 0);
  Frame();
  EXPECT_EQ(Var(kOpeningArrival), 0);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, Point(244, 142));
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x60030)) << "the normal room's walk map";
  EXPECT_FALSE(Object(0x20B4E).visible);
  EXPECT_FALSE(Object(0x10624).visible);
  for (uint32_t id : {0x20B33, 0x20B0F, 0x20B0A, 0x10622, 0x10623}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  // An action key no longer leads on; the exits are back.
  Key(1);
  Frames(5);
  EXPECT_EQ(CurrentRoom(), kHub);
  Tap(620, 100);
  Frames(400);
  EXPECT_EQ(CurrentRoom(), 0x20004u);
}

// The tracks belong to rooms 0x10002 and 0x20001, which define them: a new
// game's arrival plays room 0x10002's; without room 0x20001's the hub goes
// on all the same.
TEST_F(Room20006Test, ANewGamesArrivalPlaysTheTrackOfRoom10002) {
  StartGame();
  EndCutscene();
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kHub; }, 10));
  Frames(20);
  EXPECT_EQ(Var(kOpeningArrival), 1);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0001 fade 0 loop 24018-151980"});
  EXPECT_EQ(Scene().FindTrackObject(0xC0002), nullptr);
}

struct CameFrom20006 {
  const char* name;
  VarValues vars;
  Point hero;
  int facing;
  bool track;
  int cameraX;
  // The keeper's listen clip: the one it was built with (kKeeperRest) unless
  // the arrival gives it another.
  uint32_t keeperListen = room20006::kKeeperRest;
};

TEST_F(Room20006Test, TheHeroEntersWhereTheRoomItCameFromLies) {
  const CameFrom20006 rows[] = {
      {"from 0x20001", {{0x60006, 1}}, {137, 124}, 315, false, 0},
      {"from 0x20004", {{0x90002, 1}}, {585, 160}, 90, false, 320},
      {"from 0x10005", {{0x50003, 1}}, {585, 160}, 90, true, 320, 0x20B5B},
      {"from 0x20009", {{0xE0005, 1}}, {275, 230}, 180, true, 115},
      {"from 0x20007", {{0xC0005, 1}}, {84, 187}, 270, true, 0},
      {"from 0x20008", {{0xD0004, 1}}, {28, 230}, 225, false, 0},
  };
  for (const CameFrom20006& row : rows) {
    SCOPED_TRACE(row.name);
    EnterHub(row.vars);
    EXPECT_LE(std::abs(Scene().GetCamera().x - row.cameraX), 1);
    Frames(30);
    EXPECT_EQ(Var(row.vars[0].first), 0) << "the flag it used is cleared";
    EXPECT_EQ(Var(0xB0007), 1);
    // Exactly on the walk map's even grid.
    EXPECT_EQ(Hero().pos, OnWalkGrid(row.hero));
    // He has turned to face that way and stays so.
    for (int frame = 0; frame < 4; ++frame) {
      EXPECT_EQ(Hero().facing, row.facing);
      Frame();
    }
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(GroupListen(room20006::kKeeper), row.keeperListen);
    EXPECT_EQ(Journal("track"),
              row.track ? Lines{"track 0xc0002 fade 1 loop 1364-161309"} : Lines{});
  }
}

// A hero that the room before left hidden (a pose of its own) is shown
// again by a normal start.
TEST_F(Room20006Test, ANormalStartShowsAHeroTheRoomBeforeHid) {
  StartGame();
  Scene().GetHero()->Show(0, 1);
  SetVar(VarNewGameArrival, 0);
  SetVar(0x60006, 1);
  ChangeRoom(kHub);
  Frame();
  EXPECT_TRUE(Hero().visible);
}

// The return after room 0x20007's scene is taken in that room's turn: an
// earlier neighbour's flag still set (a way back through other rooms)
// places the hero first, and the return then wins.
TEST_F(Room20006Test, AfterRoom20007sSceneTheHeroArrivesHiddenAndTheReturnGivesHimBack) {
  const std::pair<const char*, VarValues> rows[] = {
      {"from 0x20007", {{0xC0005, 1}, {0xC0007, 1}}},
      {"from 0x20001 and 0x20007", {{0x60006, 1}, {0xC0005, 1}, {0xC0007, 1}}}};
  for (const auto& [name, vars] : rows) {
    SCOPED_TRACE(name);
    EnterHub(vars);
    EXPECT_EQ(Hero().pos, Point(468, 74)) << "(469, 74) on the walk map's even grid";
    EXPECT_LE(std::abs(Scene().GetCamera().x - (469 - 160)), 1);
    EXPECT_FALSE(Hero().visible);
    EXPECT_FALSE(Scene().IsInputEnabled());
    for (const auto& [flag, value] : vars) EXPECT_EQ(Var(flag), flag == 0xC0007 ? 1 : 0);
    // The room takes the return flag on its first tick, shows the hero and
    // gives input back for good once his line is said.
    Frame();
    EXPECT_EQ(Var(0xC0007), 0);
    EXPECT_EQ(Var(0xB0014), 1);
    EXPECT_EQ(Journal("line"), Lines{"line 12154:0"});
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Hero().pos, Point(468, 74));
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_TRUE(Scene().IsInputEnabled());
  }
}

TEST_F(Room20006Test, StartRestoresTheStoryState) {
  struct Row {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
    Lines texts;
  };
  const Row rows[] = {
      {"after a load the music starts again", {{0xB0007, 1}}, {}, {}, {}},
      {"items taken",
       {{0xB0002, 1}, {0xB0004, 1}, {0xB0015, 1}},
       {},
       {0x10623, 0x10622, 0x20B0A},
       {}},
      {"the keeper gone", {{0xB0014, 1}}, {}, {0x100123, 0x20B27}, {"text- 11045"}},
      {"room 0x20007's scene done",
       {{0xC0002, 1}, {0xB0006, 1}},
       {0x10621},
       {0x20B0E, 0x20B43, 0x10628, 0x10627},
       {}},
      {"room 0x20007's scene done, its picture still there",
       {{0xC0002, 1}},
       {0x10621, 0x10628},
       {0x20B0E, 0x20B43, 0x10627},
       {}},
      {"the painter at work", {{0xB002B, 1}}, {0x20B32, 0x10627}, {0x20B0E, 0x20B43}, {}},
      {"the picture back", {{0xB002E, 1}}, {0x10626}, {}, {}},
      {"room 0x20005's texts", {{0xA0011, 1}}, {}, {}, {"text+ 11318", "text+ 11316"}},
      {"the painting moved", {{0xB0016, 1}}, {0x10625}, {0x10623, 0x20B33}, {}},
      {"the late phase", {{0xD0000005, 0}}, {}, {0x20B1C, 0x20B1D}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EnterHub(row.vars);
    Frame();
    for (uint32_t id : row.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : row.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(Journal("text"), row.texts);
  }
  EnterHub({{0xB0007, 1}});
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
  EXPECT_EQ(Var(0xB002F), 0) << "set only on a walk-in";
}

TEST_F(Room20006Test, TheDoorAndTheGirlsUseWordFollowTheirVariables) {
  EnterHub({{room20006::kDoorOpen, 1}, {0xB0024, 1}, {0xB0023, 1}, {0xB0027, 1}, {0xB0026, 1}});
  Frame();
  auto* door = dynamic_cast<CAnimSprite*>(Scene().FindObject(0x20B0F));
  EXPECT_EQ(Object(0x20B0F).frame, door->LastFrame());
  EXPECT_EQ(UseWord(0x20B0F), u"Close");
  EXPECT_EQ(UseWord(0x100124), u"Touch");
  EXPECT_EQ(Var(0xB0023), 0);
  EXPECT_EQ(Var(0xB0026), 0) << "each stage clears the one before";
  EnterHub();
  Frame();
  EXPECT_EQ(Object(0x20B0F).frame, 1);
  EXPECT_EQ(UseWord(0x20B0F), u"Open");
  // Each stage alone gives its own word.
  const std::pair<uint32_t, std::u16string> stages[] = {
      {0xB0023, u"Caress"}, {0xB0024, u"Fondle"}, {0xB0025, u"Grope"},
      {0xB0026, u"Touch"},  {0xB0027, u"Touch"},
  };
  for (const auto& [stage, word] : stages) {
    EnterHub({{stage, 1}});
    Frame();
    EXPECT_EQ(UseWord(0x100124), word) << std::hex << stage;
    EXPECT_EQ(Var(stage), 1) << std::hex << stage;
  }
}

}  // namespace
}  // namespace kit
