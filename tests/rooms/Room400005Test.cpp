// Room 0x400005 on the room kit: what Define and Enter build, Start from
// rooms 0x400003 and 0x400006 and after a load with the pictures and the
// passage rebuilt, the exits and their cursors, and the closed passage
// with its three blocked animations.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "objects/WalkMap.h"
#include "platform/Random.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400005Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room400005test {
namespace {

// While set, the item script runs a row for any event that reaches it.
constexpr uint32_t kAnyEventRowVar = 0x18000F;

std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (uint32_t id = 0x21A01; id <= 0x21A0D; ++id) ids.push_back(id);
  for (uint32_t id = 0x10861; id <= 0x10864; ++id) ids.push_back(id);
  for (uint32_t id = 0xD0301; id <= 0xD0305; ++id) ids.push_back(id);
  for (uint32_t id : {0xE1901u, 0x60022u, 0x60028u, kMachine, 0x1000A3u, 0x20718u})
    ids.push_back(id);
  return ids;
}

TEST_F(Room400005Test, DefineEnterAndLeave) {
  Enter();
  tables::ExpectDeclared(m_state, 0x1B0001, 0x1B000C);
  for (uint32_t item = 0xA02E1; item <= 0xA02ED; ++item) {
    const CItemRecord* record = m_state.FindItem(item);
    ASSERT_NE(record, nullptr) << std::hex << item;
    EXPECT_EQ(record->iconEntryId, item - 0xA0000 + 0x40000) << std::hex << item;
  }
  const std::vector<uint32_t> census = Census();
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  EXPECT_EQ(Scene().FindObject(0x21A0E), nullptr);

  std::vector<tables::Made> made;
  for (uint32_t id = 0x21A01; id <= 0x21A0D; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x10861; id <= 0x10864; ++id) made.push_back({id, id + 0x30000});
  tables::ExpectMadeFrom(Scene(), made);
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD0301; id <= 0xD0305; ++id) sounds.push_back({id, id - 0xD0000 + 0x800000});
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The machine's sound 0xD0301 keeps the one pass it is made with.
  const tables::Loops loops[] = {
      {0xD0301, 1}, {0xD0302, 1}, {0xD0303, 0}, {0xD0304, 1}, {0xD0305, 1}};
  tables::ExpectLoopCounts(Scene(), loops);
  const tables::Made walkMaps[] = {{0x60022, 0x8000022}, {0x60028, 0x8000028}};
  tables::ExpectWalkMapsFrom(Scene(), walkMaps);
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x60022));

  std::vector<tables::At> at = {
      {kPassage, {9, 0}},           {kBlocked0, {104, 56}},      {kBlocked2, {112, 155}},
      {kBlocked1, {44, 128}},       {0x21A05, {37, 116}},        {kMachineRest, {258, 127}},
      {kMachineSecond, {262, 145}}, {kMachineThird, {258, 131}}, {kPicture61, {300, 160}},
      {kPicture63, {284, 185}},     {kPicture62, {234, 167}},    {0x20718, {182, 85}},
  };
  for (uint32_t id = 0x21A09; id <= 0x21A0D; ++id) at.push_back({id, {245, 96}});
  tables::ExpectPositions(Scene(), at);
  std::vector<tables::Layer> layers = {
      {kPassage, 20},   {kBlocked0, 10},   {kBlocked2, 10},     {kBlocked1, 10},
      {0x21A05, 0},     {kMachineRest, 0}, {kMachineSecond, 0}, {kMachineThird, 0},
      {kPicture61, 10}, {kPicture62, 20},  {kPicture63, 20},    {kShadow, 29},
      {0xE1901, 25},
  };
  for (uint32_t id = 0x21A09; id <= 0x21A0D; ++id) layers.push_back({id, 30});
  tables::ExpectLayers(Scene(), layers);
  const tables::Hotspot hotspots[] = {{0xE1901, {201, 110}, 33, 84, 25}};
  tables::ExpectHotspots(Scene(), hotspots);
  const tables::Group groups[] = {{kMachine, {kMachineRest, kMachineThird, kMachineSecond}},
                                  {0x1000A3, {0x20718}}};
  tables::ExpectGroups(Scene(), groups);
  const uint32_t tappable[] = {kPassage,      0x21A05,      kPicture61,     kPicture62, kPicture63,
                               kMachineThird, kMachineRest, kMachineSecond, kMachine,   0xE1901};
  const uint32_t notTappable[] = {kBlocked0, kBlocked1, kBlocked2, 0x21A0D, kShadow, 0x1000A3};
  tables::ExpectTappable(Scene(), tappable, notTappable);
  for (uint32_t id : {0x21A05u, kMachineRest, kMachineThird, kMachineSecond, kPicture61, kPassage})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  for (uint32_t id : {kPicture62, kPicture63, kBlocked0, 0x21A0Du})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  EXPECT_EQ(Sprite(kShadow)->m_nOpacity, 75);
  EXPECT_NE(Sprite(kShadow)->m_bDrawFlag10, 0);
  EXPECT_NE(Sprite(kShadow)->m_bDrawFlag80, 0);

  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetId(), 0x60022u);
  EXPECT_EQ(map->GetBand(1).top, 0);
  EXPECT_EQ(map->GetBand(1).bottom, 239);
  EXPECT_EQ(map->GetBand(2).top, 0);
  EXPECT_EQ(map->GetBand(2).bottom, 220);

  for (uint32_t id : {kPassage, 0x21A05u, kMachineRest, kPicture61, kPicture62, kPicture63})
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  for (uint32_t id : {kBlocked0, kBlocked1, kBlocked2, kMachineSecond, kMachineThird, 0x21A09u,
                      0x21A0Au, 0x21A0Bu, 0x21A0Cu, 0x21A0Du, kShadow, 0x20718u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x21A05)->GetPlayState(), PLAY_PLAYING);
  EXPECT_NE(Clip(kMachineRest)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(kPassage)->m_nFrame.load(), Clip(kPassage)->FirstFrame());

  const tables::WalkPoint walkPoints[] = {
      {kPassage, {198, 187}, 135},     {0x21A05, {198, 187}, 135},
      {kPicture61, {290, 220}, 180},   {kPicture63, {290, 220}, 180},
      {kPicture62, {247, 207}, 180},   {kMachineThird, {271, 220}, 180},
      {kMachineRest, {271, 220}, 180}, {kMachineSecond, {271, 220}, 180},
      {kMachine, {271, 220}, 180},     {0xE1901, {212, 209}, 180},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  ChangeRoom(0x400004);  // a room without the shared character
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room400005Test, StartPlacesTheHeroByWhereHeCameFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    Lines tracks;
  };
  const Case cases[] = {
      {"from 0x400003: the track plays on", {{kCameFrom400003, 1}}, {300, 222}, 135, {}},
      {"from 0x400006",
       {{kCameFrom400006, 1}},
       {32, 166},
       315,
       {"track 0xc0010 fade 1 loop 2442-156027"}},
      {"both: the later wins",
       {{kCameFrom400003, 1}, {kCameFrom400006, 1}},
       {32, 166},
       315,
       {"track 0xc0010 fade 1 loop 2442-156027"}},
  };
  for (const Case& c : cases) {
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .inputs = {Wait(30)},
                 .expectVars = {{kCameFrom400003, 0}, {kCameFrom400006, 0}, {kCameFrom400005, 1}},
                 .expectHeroPos = c.pos,
                 .expectFacing = c.facing,
                 .expectHeroVisible = true});
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing)) << c.name;
    EXPECT_EQ(Journal("track"), c.tracks) << c.name;
  }
  // A game saved here: the own flag is still 1, the music starts again and
  // the hero stands where he was saved.
  Enter({{kCameFrom400003, 1}});
  EXPECT_TRUE(Journal("track").empty());
  LoadSavedGame(kRoom, {150, 200}, 90);
  Frames(3);
  EXPECT_EQ(Hero().pos, (Point{150, 200}));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0010 fade 1 loop 2442-156027"});
  // A scene of the room before hid him: Start shows him.
  StartGame();
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

TEST_F(Room400005Test, StartRebuildsThePicturesAndThePassage) {
  struct Case {
    const char* name;
    VarValues vars;
    bool shown61, shown62, shown63;
    Point pos62;
    bool open;
  };
  const Case cases[] = {
      {"nothing taken", {}, true, true, true, {234, 167}, false},
      {"all taken",
       {{kPicture61Taken, 1}, {kRoom400005TookPicture, 1}, {kRoom400005TookA02E1, 1}},
       false,
       false,
       false,
       {234, 167},
       false},
      {"0x10862 taken", {{kRoom400005TookPicture, 1}}, true, false, true, {234, 167}, false},
      {"open: 0x10862 lies in the passage, taken or not",
       {{kPassage400005Open, 1}, {kRoom400005TookPicture, 1}, {kPicture61Taken, 1}},
       false,
       true,
       true,
       {200, 157},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    EXPECT_EQ(Shown(kPicture61), c.shown61);
    EXPECT_EQ(Shown(kPicture62), c.shown62);
    EXPECT_EQ(Shown(kPicture63), c.shown63);
    EXPECT_EQ(Object(kPicture62).pos, c.pos62);
    EXPECT_EQ(Scene().IsInteractive(kPicture62), !c.open);
    EXPECT_EQ(Scene().IsInteractive(kPassage), !c.open);
    for (uint32_t id : {kPicture61, kPicture63, kMachine, 0xE1901u})
      EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
    EXPECT_EQ(Object(kPassage).frame,
              c.open ? Clip(kPassage)->LastFrame() : Clip(kPassage)->FirstFrame());
    CWalkMap* map = Scene().GetWalkMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetId(), c.open ? 0x60028u : 0x60022u);
    EXPECT_EQ(map->GetBand(1).top, 0);
    EXPECT_EQ(map->GetBand(1).bottom, 239);
    EXPECT_EQ(map->GetBand(2).top, 0);
    EXPECT_EQ(map->GetBand(2).bottom, 220);
  }
}

// The right exit leaves after the walk, at once on a double tap or with the
// hero already inside, and not when a new tap interrupted the walk; the
// left one only once the passage is open.
TEST_F(Room400005Test, Exits) {
  struct Case {
    const char* name;
    VarValues vars;
    Point heroAt;
    std::vector<Input> inputs;
    uint32_t room;
    int maxFrames;
    std::optional<Point> walkPoint = {};
    // The event that leaves goes no further: the item script's row for any
    // event while 0x18000F is set does not run.
    bool goesNoFurther = false;
  };
  const Input tapRight{Input::kTap, 310, 222};
  const Case cases[] = {
      {"tap: walk, then leave", {}, {200, 222}, {tapRight}, 0x400003, 400, Point{317, 222}},
      {"double tap: at once", {}, {200, 222}, {{Input::kDoubleTap, 310, 222}}, 0x400003, 3},
      {"tap with the hero inside: at once", {}, {312, 222}, {tapRight}, 0x400003, 3},
      {"a new tap on the way cancels",
       {},
       {150, 222},
       {tapRight, Wait(5), {Input::kTap, 150, 200}},
       kRoom,
       400},
      {"open passage: tap",
       {{kPassage400005Open, 1}},
       {120, 200},
       {{Input::kTap, 20, 150}},
       0x400006,
       400,
       Point{32, 167}},
      {"open passage: double tap",
       {{kPassage400005Open, 1}},
       {120, 200},
       {{Input::kDoubleTap, 20, 150}},
       0x400006,
       3},
      {"double tap: goes no further",
       {},
       {200, 222},
       {{Input::kDoubleTap, 310, 222}},
       0x400003,
       3,
       {},
       true},
      {"open passage, double tap: goes no further",
       {{kPassage400005Open, 1}},
       {120, 200},
       {{Input::kDoubleTap, 20, 150}},
       0x400006,
       3,
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars, HeroPlace{c.heroAt, 0});
    if (c.goesNoFurther) SetVar(kAnyEventRowVar, 1);
    for (const Input& input : c.inputs) Apply(input);
    if (c.goesNoFurther) {
      EXPECT_EQ(Var(kAnyEventRowVar), 1);
    }
    int frames = 0;
    Point last = Hero().pos;
    RunUntil(
        [&] {
          if (CurrentRoom() == kRoom) last = Hero().pos;
          return ++frames > c.maxFrames || CurrentRoom() != kRoom;
        },
        c.maxFrames + 2);
    EXPECT_EQ(CurrentRoom(), c.room);
    // A walk ends at the exit's walk point.
    if (c.walkPoint) {
      EXPECT_EQ(last, OnWalkGrid(*c.walkPoint));
    }
  }
}

TEST_F(Room400005Test, ExitCursorsShowOverBothExitsAndItemsNeitherShowNorLeave) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    Enter({{kPassage400005Open, open ? 1 : 0}});
    Move(310, 230);
    EXPECT_EQ(CursorShape(), 5);
    Move(150, 230);
    const int plain = CursorShape();
    Move(20, 150);
    EXPECT_EQ(CursorShape(), 10);
    Move(150, 230);
    Frame(EVT_ITEM_HOVER, 0xA02E1, 0, 20, 150);
    EXPECT_EQ(CursorShape(), plain);
    // Nor does an item taken up over an exit leave.
    Frame(EVT_ITEM_PICK, 0xA02E1, 0, 310, 222);
    Frame(EVT_ITEM_HOVER2, 0xA02E1, 0, 20, 150);
    Frames(10);
    EXPECT_EQ(CurrentRoom(), kRoom);
  }
}

// The closed passage: the hero walks to (152, 210) and one of three
// blocked animations plays, with line 26024 after a tap and none after a
// double tap; the pick is r / 32767 x 2 rounded of the game's random
// numbers. Each animation sounds at its frames.
TEST_F(Room400005Test, TheClosedPassagePlaysARandomBlockedAnimation) {
  const uint32_t clips[] = {kBlocked0, kBlocked1, kBlocked2};
  // The sounds each plays, and the clip frames at which they are played.
  using Cues = std::map<std::string, std::set<int>>;
  struct Pick {
    uint32_t clip;
    Lines sounds;
    Cues cues;
  };
  const Pick picks[] = {{kBlocked0,
                         {"sound 0xd0302", "sound 0xd0305"},
                         {{"0xd0302", {4, 9, 13}}, {"0xd0305", {13, 18}}}},
                        {kBlocked1, {"sound 0xd0305"}, {{"0xd0305", {8}}}},
                        {kBlocked2, {}, {}}};
  bool doubleTap = false;
  for (const Pick& pick : picks) {
    SCOPED_TRACE(std::to_string(pick.clip));
    // A seed whose first number picks the clip: below 8192 the first, up
    // to 24575 the second, above the third.
    uint32_t seed = 1;
    for (;; ++seed) {
      SeedRandom(seed);
      const int r = Random();
      const uint32_t want = r < 8192 ? kBlocked0 : r < 24576 ? kBlocked1 : kBlocked2;
      if (want == pick.clip) break;
    }
    Enter({}, HeroPlace{{160, 210}, 0});
    SeedRandom(seed);
    if (doubleTap) {
      DoubleTap(20, 150);
    } else {
      Tap(20, 150);
    }
    // A play command is given on every frame its clip frame shows: the
    // first of each run counts.
    Cues cues;
    size_t given = commands.size();
    std::set<std::string> before;
    const std::vector<uint32_t> seen(Watch({clips[0], clips[1], clips[2]}, [&] {
      std::set<std::string> now;
      for (; given < commands.size(); ++given) {
        const std::string& command = commands[given];
        if (command.find(" play ") != std::string::npos)
          now.insert(command.substr(0, command.find(' ')));
      }
      for (const std::string& sound : now) {
        if (!before.contains(sound)) cues[sound].insert(Object(pick.clip).frame);
      }
      before = now;
      return ScriptIdle() && !Shown(kBlocked0) && !Shown(kBlocked1) && !Shown(kBlocked2);
    }));
    RunUntilTalkDone();
    EXPECT_EQ(seen, std::vector<uint32_t>{pick.clip});
    EXPECT_EQ(Clip(pick.clip)->m_nRepeat, 1u) << "played once";
    EXPECT_EQ(Hero().pos, Point(152, 210));
    EXPECT_EQ(CurrentRoom(), kRoom);
    EXPECT_EQ(Journal("line"), doubleTap ? Lines{} : Lines{"line 26024:0"});
    Lines sounds;
    for (const std::string& line : Journal("sound")) {
      if (std::find(sounds.begin(), sounds.end(), line) == sounds.end()) sounds.push_back(line);
    }
    EXPECT_EQ(sounds, pick.sounds);
    EXPECT_EQ(cues, pick.cues);
    doubleTap = !doubleTap;
  }
  // The first animation's second sound starts with its frame 13.
  uint32_t seed = 1;
  for (;; ++seed) {
    SeedRandom(seed);
    if (Random() < 8192) break;
  }
  Enter({}, HeroPlace{{160, 210}, 0});
  SeedRandom(seed);
  Tap(20, 150);
  int frame = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Journal("sound 0xd0305").empty()) return false;
        frame = Object(kBlocked0).frame;
        return true;
      },
      400));
  EXPECT_EQ(frame, 13);
  RunUntilTalkDone();

  // An item over the passage does nothing.
  Enter({}, HeroPlace{{160, 210}, 0});
  Frame(EVT_ITEM_HOVER, 0xA02E1, 0, 20, 150);
  Frame(EVT_ITEM_PICK, 0xA02E1, 0, 20, 150);
  Frames(20);
  for (uint32_t id : clips) EXPECT_FALSE(Shown(id));
  EXPECT_EQ(Hero().pos, (Point{160, 210}));

  // Nor does a pen that only holds or moves there: no walk, no animation,
  // no line.
  for (const Input& pen : {Input{Input::kHold, 20, 150}, Input{Input::kMove, 20, 150}}) {
    RunScenario({.name = pen.kind == Input::kHold ? "a hold" : "a move",
                 .room = kRoom,
                 .hero = HeroPlace{{160, 210}, 0},
                 .inputs = {pen, Wait(60)},
                 .expectHeroPos = Point(160, 210),
                 .expectJournal = kNothing,
                 .journalOnly = {"line", "sound"}});
  }
}

// The exits' rectangles to their edges, and their walk points.
using Room400005ExitEdgesTest = ExitEdgesTest;
TEST_F(Room400005ExitEdgesTest, TheTwoExits) {
  CheckExitEdges(kRoom, {.name = "to 0x400003",
                         .left = 303,
                         .top = 204,
                         .right = 320,
                         .bottom = 240,
                         .walkPoint = {317, 222},
                         .target = 0x400003,
                         .vars = {},
                         .heroAt = Point{200, 210},
                         // An object there takes a double tap on the top row.
                         .topReached = false});
  // The top row leaves where nothing lies over it.
  EnterRoomWith(kRoom, {}, Point{200, 210});
  DoubleTap(319, 204);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x400003u);
  CheckExitEdges(kRoom, {.name = "the open passage",
                         .left = 0,
                         .top = 83,
                         .right = 45,
                         .bottom = 170,
                         .walkPoint = {32, 167},
                         .target = 0x400006,
                         .vars = {{kPassage400005Open, 1}},
                         .heroAt = Point{200, 210}});
}

// Items let go over the exits: only the drop on nothing to act on is a tap
// there, which leaves after the walk where the way is open, and at the
// closed passage makes the hero say that it is blocked.
using Room400005ItemsOverExitTest = ItemsOverExitTest;
TEST_F(Room400005ItemsOverExitTest, ItemsOverTheExits) {
  const ItemsOverExit exits[] = {
      {.name = "to 0x400003",
       .room = kRoom,
       .at = {310, 225},
       .tapTarget = 0x400003,
       .item = 0xA0284,
       .other = 0xA0286,
       .hero = HeroPlace{{200, 210}, 0}},
      {.name = "the open passage",
       .room = kRoom,
       .at = {20, 150},
       .tapTarget = 0x400006,
       .item = 0xA0284,
       .other = 0xA0286,
       .vars = {{kPassage400005Open, 1}},
       .hero = HeroPlace{{200, 210}, 0}},
      {.name = "the closed passage",
       .room = kRoom,
       .at = {20, 150},
       .tapTarget = kRoom,
       .item = 0xA0284,
       .other = 0xA0286,
       .hero = HeroPlace{{200, 210}, 0},
       .tapLine = "line 26024:0"},
  };
  for (const ItemsOverExit& exit : exits) CheckItemsOverExit(exit);
}

}  // namespace
}  // namespace kit::room400005test
