// Room 0x400002 on the room kit: what Enter builds from its tables, its
// start from rooms 0x400001 and 0x400003 and after a load, the state Start
// rebuilds (pickups, the spot, the second phase, the way open), the two
// exits and their cursors, the spot and the pickups, and the talk to the
// second character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objects/WalkMap.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400002Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomEvent.h"
#include "world/RoomManager.h"

namespace kit::room400002 {
namespace {

using Room400002Test = Room400002Fixture;

// Enter is checked against every table of the room: made objects and their resources, sounds and
// loop counts, walk maps, positions, layers, hotspots, mouths, groups, planes, what takes a tap
// and the walk points. Then come what shows and plays at the start, the declared variables and
// item icons, the first frame's ambience and the answers to an empty event, and last that leaving
// for 0x400001 removes every made object.
TEST_F(Room400002Test, EnterBuildsTheRoomFromItsTables) {
  EnterRoom(kRoom);
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  // Clips are each id from 0x21801 to 0x2183D except 0x21802, 0x21803 and 0x21810 to 0x2181F, made
  // from the resource 0x60000 above it. So 0x21807 comes from 0x81807, the entry the hooks test
  // finds put back after its rebuilding lines.
  for (uint32_t id = 0x21801; id <= 0x2183D; ++id) {
    if (id == 0x21802 || id == 0x21803 || (id > 0x2180F && id < 0x21820)) continue;
    made.push_back({id, id + 0x60000});
  }
  // Pictures 0x10821 to 0x1082B come from the resource 0x30000 above, so 0x10821 comes from
  // 0x40821.
  for (uint32_t id = 0x10821; id <= 0x1082B; ++id) made.push_back({id, id + 0x30000});
  // The clip range holds 61 ids. Taking out 0x21802, 0x21803 and the 16 ids 0x21810 to 0x2181F
  // leaves 43, and the picture range adds 11.
  ASSERT_EQ(made.size(), 43u + 11);
  tables::ExpectMadeFrom(scene, made);
  std::vector<tables::Made> sounds;
  // There are nine sounds, each made from its low bits over 0x800000: 0xD02C1 keeps 0x2C1 and
  // becomes 0x8002C1.
  for (uint32_t id = 0xD02C1; id <= 0xD02C9; ++id) sounds.push_back({id, id - 0xD0000 + 0x800000});
  tables::ExpectSoundsFrom(scene, sounds);
  // 0xD02C1 is left out: the room never plays it nor gives it a loop count.
  const tables::Loops loops[] = {{0xD02C2, 0}, {0xD02C3, 0}, {0xD02C4, 1}, {0xD02C5, 1},
                                 {0xD02C6, 1}, {0xD02C7, 1}, {0xD02C8, 0}, {0xD02C9, 0}};
  tables::ExpectLoopCounts(scene, loops);
  // The first map is the one Enter sets while the way is closed, and the second the one it sets
  // once kWayOpen is 1, as the walk map test checks.
  const tables::Made walkMaps[] = {{0x6001D, 0x800001D}, {0x6002E, 0x800002E}};
  tables::ExpectWalkMapsFrom(scene, walkMaps);

  const tables::At at[] = {
      {kFirst, {238, 95}},   {kSecond, {115, 56}},  {0x21836, {132, 57}},  {0x21837, {132, 57}},
      {0x21829, {132, 57}},  {0x21824, {132, 57}},  {0x2183D, {132, 57}},  {0x2180D, {116, 56}},
      {0x2183A, {116, 56}},  {0x2183B, {116, 56}},  {0x2180E, {133, 56}},  {0x21839, {115, 57}},
      {0x10821, {93, 100}},  {0x10822, {225, 192}}, {0x10823, {121, 148}}, {0x10824, {349, 114}},
      {0x10825, {370, 111}}, {0x10826, {339, 120}}, {0x10827, {116, 101}}, {0x10828, {117, 101}},
      {0x21809, {239, 0}},   {0x2182B, {285, 140}}, {0x2182A, {285, 171}}, {0x2182C, {427, 127}},
      {0x2182D, {167, 87}},  {0x2182E, {477, 30}},  {0x2182F, {477, 100}}, {0x21830, {477, 30}},
      {0x21831, {567, 52}},  {0x21832, {567, 52}},  {0x2183C, {540, 160}}, {0x21833, {250, 175}},
      {0x10829, {135, 143}}, {0x1082A, {270, 200}},
  };
  // Several of the second character's clips share {132, 57}, so they change in place. The reaching
  // clips 0x2180D, 0x2183A and 0x2183B share {116, 56}.
  tables::ExpectPositions(scene, at);
  const tables::Layer layers[] = {
      {kFirst, 40},  {0x21801, 40}, {0x21835, 40},    {kSecond, 20}, {0x2183D, 20}, {0x2182A, 0},
      {0x2182B, 0},  {0x2183C, 0},  {0x21809, 0},     {0x2182C, 0},  {0x2182D, 30}, {0x2182E, 10},
      {0x2182F, 10}, {0x21830, 10}, {0x21831, 0},     {0x21832, 0},  {0x10821, 0},  {0x10822, 0},
      {0x10823, 0},  {0x10824, 20}, {0x10825, 0},     {0x10826, 0},  {0x10827, 0},  {0x10828, 10},
      {0x10829, 0},  {0x1082A, 0},  {0x1082B, 33000},
  };
  // 0x1082B lies at 33000, above every other layer listed. The first character's group, at 40,
  // lies over the second's at 20.
  tables::ExpectLayers(scene, layers);
  const tables::Hotspot hotspots[] = {
      {kSpot, {100, 80}, 56, 35},       {0xE1702, {223, 147}, 22, 13},
      {0xE1703, {324, 72}, 6, 128, 20}, {0xE1704, {339, 100}, 41, 39, 10},
      {0xE1705, {575, 47}, 60, 122},    {0xE1706, {505, 160}, 70, 42},
      {0xE1707, {250, 175}, 111, 27},
  };
  // 0xE1703 and 0xE1704, the two rows with a fifth value, are also the only hotspots given a layer
  // other than 0 in the next table.
  tables::ExpectHotspots(scene, hotspots);
  const tables::Layer hotspotLayers[] = {{kSpot, 0},   {0xE1702, 0}, {0xE1703, 20}, {0xE1704, 10},
                                         {0xE1705, 0}, {0xE1706, 0}, {0xE1707, 0}};
  tables::ExpectLayers(scene, hotspotLayers);
  const tables::Mouth mouths[] = {
      {0x21801, 0x21838}, {0x21807, 0x21834}, {0x21808, 0x21835}, {0x21829, 0x21837},
      {0x21828, 0x21836}, {0x2183C, 0x2183C}, {0x21833, 0x21833},
  };
  // Two rows name the same clip twice, 0x2183C and 0x21833. Each of these is also the listen clip
  // of its own small group.
  tables::ExpectMouthClips(scene, mouths);
  const tables::Group groups[] = {
      {kFirst, {0x21801, 0x21838, 0x21804, 0x21805, 0x21806, 0x21834, 0x21835, 0x21807, 0x21808}},
      {kSecond, {0x2180A, 0x2180B, 0x2180C, 0x2180D, 0x2180E, 0x2180F, 0x21820, 0x21821,
                 0x21822, 0x21823, 0x21824, 0x2183D, 0x21825, 0x21826, 0x21827, 0x21828,
                 0x21829, 0x21836, 0x21837, 0x21839, 0x2183A, 0x2183B}},
      {0x100323, {0x2183C}},
      {0x1004A4, {0x21833, 0x2182A, 0x2182B}},
  };
  // Each character's group holds its listen clips of both phases: 0x21834 and 0x21835 for the
  // first, 0x21836 and 0x21837 for the second. 0x1004A4 holds 0x2182A and 0x2182B, the clips the
  // hooks test sees cycle.
  tables::ExpectGroups(scene, groups);
  const tables::Planes planes[] = {{0x2182E, 0x2000000}, {0x2182F, 0x2000000}, {0x21830, 0x2000000},
                                   {0x21831, 0x2000000}, {0x21832, 0x2000000}, {0x2182C, 0x2000000},
                                   {kSecond, 0x1000000}};
  // The hero's scene clips 0x2182E to 0x21830, his pose clips 0x21831 and 0x21832, and 0x2182C
  // share one plane, while kSecond has a plane of its own.
  tables::ExpectPriorityPlanes(scene, planes);
  const uint32_t tappable[] = {kFirst,  kSecond, 0x10821, 0x10824, 0x10825, 0x10827, kSpot,
                               0xE1702, 0xE1703, 0xE1704, 0xE1705, 0xE1706, 0xE1707};
  const uint32_t notTappable[] = {0x1004A4, 0x100323, 0x10822, 0x10828, 0x21833};
  // The tappable list holds the same 13 ids as the walk-point table below. The two small groups,
  // the pictures 0x10822 and 0x10828, and the clip 0x21833 take no tap.
  tables::ExpectTappable(scene, tappable, notTappable);
  const tables::WalkPoint walkPoints[] = {
      {kFirst, {250, 217}, 225},  {kSecond, {175, 175}, 180}, {0x10821, {132, 167}, 135},
      {0x10824, {412, 167}, 90},  {0x10825, {413, 190}, 135}, {0x10827, {142, 170}, 135},
      {kSpot, {132, 167}, 135},   {0xE1702, {220, 207}, 180}, {0xE1703, {327, 225}, 180},
      {0xE1704, {392, 195}, 135}, {0xE1705, {590, 177}, 225}, {0xE1706, {487, 190}, 270},
      {0xE1707, {230, 207}, 225},
  };
  tables::ExpectWalkPoints(scene, walkPoints);

  // What shows at the start of the first phase: these, every other clip
  // and picture hidden.
  const std::set<uint32_t> shown = {0x21834, 0x2183D, 0x21809, 0x2182A, 0x21833,
                                    0x10821, 0x10824, 0x10825, 0x10827};
  // Of the 54 made objects, only the nine in the set show.
  for (const tables::Made& row : made) {
    EXPECT_EQ(Object(row.id).visible, shown.contains(row.id)) << std::hex << row.id;
  }
  // In the first phase the characters listen with 0x21834 and 0x21836. In the second phase Start
  // switches them to 0x21835 and 0x21837.
  EXPECT_EQ(GroupListen(kFirst), 0x21834u);
  EXPECT_EQ(GroupListen(kSecond), 0x21836u);
  EXPECT_EQ(GroupListen(0x100323), 0x2183Cu);
  EXPECT_EQ(GroupListen(0x1004A4), 0x21833u);
  // 0x2182A, which starts the cycle, runs with direction 1, five passes, at 5 frames a second.
  EXPECT_EQ(Clip(0x2182A)->m_nDirection, 1);
  EXPECT_EQ(Clip(0x2182A)->m_nRepeat, 5u);
  EXPECT_EQ(Clip(0x2182A)->m_nFps, 5);
  EXPECT_EQ(Clip(0x2183D)->m_nFps, 3);
  // Each listen clip holds frame 1 and ends on frame 2. 0x21835 holds frame 1 one step fewer.
  EXPECT_EQ(Clip(0x21834)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x21835)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x21837)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Sprite(kFirst)->m_ptTalkPoint, Point(288, 90));
  EXPECT_EQ(Sprite(kSecond)->m_ptTalkPoint, Point(163, 54));
  EXPECT_EQ(Sprite(0x1004A4)->m_ptTalkPoint, Point(305, 176));
  // 0x21824 and 0x2182D are playing even though neither is in the shown set.
  for (uint32_t id : {0x21834u, 0x21824u, 0x21809u, 0x2182Au, 0x2182Du, 0x2183Du}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  // The way is closed by default, so the first walk map is in place.
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x6001D));
  // The room declares the 20 variables 0x180001 to 0x180014.
  tables::ExpectDeclared(m_state, 0x180001, 0x180014);
  const tables::Made icons[] = {
      {0xA02A1, 0x402A1}, {0xA02A2, 0x402A2}, {0xA02A3, 0x402A3}, {0xA02A4, 0x402A4},
      {0xA02AB, 0x402A5}, {0xA02AC, 0x402A6}, {0xA02AA, 0x402A7}, {0xA02A6, 0x402A8},
      {0xA02A7, 0x402A9}, {0xA02A8, 0x402AA}, {0xA02A9, 0x402AB}, {0xA02AD, 0x402AC},
      {0xA02A5, 0x402AD},
  };
  // The icons run in order from 0x402A1 to 0x402AD, but the items do not: 0xA02AB takes 0x402A5,
  // and 0xA02A5 takes the last icon.
  tables::ExpectItemIcons(m_state, icons);
  // One frame is enough for the ambience 0xD02C2 to start.
  Frame();
  EXPECT_EQ(Journal("sound 0xd02c2"), std::vector<std::string>{"sound 0xd02c2"})
      << "the ambience from the start";
  // An event that changes no room answers 1, so the item script goes on
  // with it; so does the per-frame part.
  CRoom& room = *Scene().GetRoomManager()->GetCurrentRoom();
  EXPECT_EQ(room.OnEvent(EVT_NONE, 0, 0, 20, 20, 20, 20), 1);
  EXPECT_EQ(room.OnEventSync(EVT_NONE, 0, 0, 20, 20, 20, 20), 1);

  // Leaving for the room before removes each of the 54 made objects.
  ChangeRoom(0x400001);
  for (const tables::Made& row : made) EXPECT_EQ(Scene().FindObject(row.id), nullptr);
}

// Each arrival clears its own came-from variable and sets kCameFrom400002. The third scenario uses
// that variable, set alone, as the state after a load in this room.
TEST_F(Room400002Test, StartPlacesTheHeroAndRestoresTheRoom) {
  const std::vector<std::string> sounds = {"sound 0xd02c9", "track"};
  // Coming from 0x400001, no track line is journaled. He stands at {42, 182} facing 270, which is
  // inside the room rather than on the left exit's walk point {17, 143}.
  RunRoomScenario({.name = "from 0x400001: the music goes on",
                   .room = kRoom,
                   .vars = {{kCameFrom400001, 1}},
                   .inputs = {Wait(20)},
                   .expectVars = {{kCameFrom400001, 0}, {kCameFrom400002, 1}},
                   .expectHeroPos = Point{42, 182},
                   .expectFacing = 270,
                   .expectHeroVisible = true,
                   .expectJournal = kNothing,
                   .journalOnly = {"track"}});
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 270));
  RunRoomScenario({.name = "from 0x400003: the track again",
                   .room = kRoom,
                   .vars = {{kCameFrom400003, 1}, {kWayOpen, 1}},
                   .inputs = {Wait(20)},
                   .expectVars = {{kCameFrom400003, 0}, {kCameFrom400002, 1}},
                   .expectObjects = {{.id = 0x2182C, .visible = true, .frame = 16}},
                   .expectHeroPos = Point{492, 190},
                   .expectFacing = 90,
                   .expectJournal = {"track 0xc000f fade 1 loop 3043-111027"},
                   .journalOnly = {"track"}});
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  // The view is centred on him as the room starts, as far as the room goes.
  StartGame();
  SetVar(kCameFrom400003, 1);
  ChangeRoom(kRoom);
  EXPECT_EQ(Scene().GetCamera().x, 320);
  // After a load the track plays, and 0xD02C9 sounds because room 0x400001's second phase is set
  // but not yet marked seen. In the next scenario, with Var400001Phase2Seen set, no 0xD02C9 is
  // heard.
  RunRoomScenario({.name = "after a load here, with room 0x400001's second phase new",
                   .room = kRoom,
                   .vars = {{kCameFrom400002, 1}, {Var400001Phase2, 1}},
                   .inputs = {Wait(2)},
                   .expectJournal = {"track 0xc000f fade 1 loop 3043-111027", "sound 0xd02c9"},
                   .journalOnly = sounds});
  RunRoomScenario({.name = "room 0x400001's second phase seen",
                   .room = kRoom,
                   .vars = {{Var400001Phase2, 1}, {Var400001Phase2Seen, 1}},
                   .inputs = {Wait(2)}});
  EXPECT_TRUE(Journal("sound 0xd02c9").empty());
  // kRoom400002ItemOnSpot at 2, with the spot emptied, shows the picture just as 1 does. The first
  // phase's clips 0x21824 and 0x2183D hide, 0x10822 and 0x10823 show, and 0x2182C stays hidden
  // because the way is closed.
  RunRoomScenario({.name = "second phase, pickups taken, the item on the spot",
                   .room = kRoom,
                   .vars = {{kSecondPhase, 1},
                            {kTaken10821, 1},
                            {kTaken10824, 1},
                            {kTaken10825, 1},
                            {kRoom400002SpotEmptied, 1},
                            {kRoom400002ItemOnSpot, 2}},
                   .inputs = {Wait(1)},
                   .expectObjects = {{.id = 0x21835, .visible = true},
                                     {.id = 0x21837, .visible = true},
                                     {.id = 0x21834, .visible = false},
                                     {.id = 0x21836, .visible = false},
                                     {.id = 0x21824, .visible = false},
                                     {.id = 0x2183D, .visible = false},
                                     {.id = 0x10822, .visible = true},
                                     {.id = 0x10823, .visible = true},
                                     {.id = 0x10821, .visible = false},
                                     {.id = 0x10824, .visible = false},
                                     {.id = 0x10825, .visible = false},
                                     {.id = kSpotObject, .visible = false},
                                     {.id = kSpotPicture, .visible = true},
                                     {.id = 0x2182C, .visible = false}}});
  // In the second phase both characters listen with their other clips, and both clips are playing.
  EXPECT_EQ(GroupListen(kFirst), 0x21835u);
  EXPECT_EQ(GroupListen(kSecond), 0x21837u);
  EXPECT_EQ(Clip(0x21837)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x21835)->GetPlayState(), PLAY_PLAYING);
  // A scene of the room before hid him: Start shows him.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// Both walk maps carry the same bands 1 and 2. Only the map chosen, and whether 0xE1706 takes
// input, change with the way.
TEST_F(Room400002Test, TheWayOpenChangesTheWalkMapAndTheHotspotAtEnter) {
  for (const int open : {0, 1}) {
    SCOPED_TRACE(open);
    EnterRoomWith(kRoom, {{kWayOpen, open}});
    EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(open ? 0x6002E : 0x6001D));
    EXPECT_EQ(Scene().IsInteractive(0xE1706), open == 0);
    const auto* map = dynamic_cast<CWalkMap*>(Scene().GetWalkMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetBand(1).top, 0);
    EXPECT_EQ(map->GetBand(1).bottom, 239);
    EXPECT_EQ(map->GetBand(2).top, 98);
    EXPECT_EQ(map->GetBand(2).bottom, 188);
  }
}

TEST_F(Room400002Test, TheExitsLeaveByTapDoubleTapAndFromInside) {
  struct Case {
    const char* name;
    VarValues vars;
    Point heroAt;
    Input input;
    uint32_t room;
    std::optional<Point> heroPos;
  };
  // A tap from afar walks first. A double tap, or a tap on the left exit with the hero already
  // inside its rectangle, leaves at once. On the open right exit a tap from inside still walks,
  // and while the way is closed a tap keeps him in the room.
  const Case cases[] = {
      {"left: walks, then leaves", {}, {150, 190}, {Input::kTap, 10, 150}, 0x400001, {}},
      {"left: double tap at once", {}, {150, 190}, {Input::kDoubleTap, 10, 150}, 0x400001, {}},
      {"left: from inside at once", {}, {12, 150}, {Input::kTap, 10, 150}, 0x400001, {}},
      {"right: closed", {}, {450, 190}, {Input::kTap, 540, 185}, kRoom, {}},
      {"right: open walks even from inside",
       {{kWayOpen, 1}},
       {540, 185},
       {Input::kTap, 540, 185},
       0x400003,
       {}},
      {"right: double tap",
       {{kWayOpen, 1}},
       {450, 190},
       {Input::kDoubleTap, 540, 185},
       0x400003,
       {}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = c.vars,
                     .hero = HeroPlace{c.heroAt, 0},
                     .inputs = {c.input, Wait(150)},
                     .expectHeroPos = c.heroPos,
                     .expectRoom = c.room});
  }
  // An interrupted walk does not leave.
  RunRoomScenario({.name = "left: interrupted",
                   .room = kRoom,
                   .hero = HeroPlace{{150, 190}, 0},
                   .inputs = {{Input::kTap, 10, 150}, Wait(3), {Input::kTap, 150, 200}, Wait(150)},
                   .expectRoom = kRoom});
}

// Only the cursor shape is compared. The left exit shows shape 9 and the open right exit shape 7;
// over the closed right exit the shape must be anything but 7.
TEST_F(Room400002Test, TheCursorShowsOnlyOverOpenExits) {
  struct Case {
    const char* name;
    int open;
    Point at;
    bool exitCursor;
    int shape;
  };
  const Case cases[] = {{"left", 0, {10, 150}, true, 9},
                        {"right closed", 0, {540, 185}, false, 7},
                        {"right open", 1, {540, 185}, true, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, {{kWayOpen, c.open}});
    // The view is put at 0 for points left of 320, and at 300 otherwise, before the pointer moves
    // there.
    Scene().SetCameraPos(c.at.x < 320 ? 0 : 300, 0);
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape() == c.shape, c.exitCursor);
  }
}

// In the second phase, emptied 0 shows the object, emptied 1 with onSpot 1 shows the picture, and
// emptied 1 with onSpot 0 leaves the spot bare. For example, dropping the brought item on the
// object turns (0, 0) into (1, 1) and hands the object over.
TEST_F(Room400002Test, TheSpotSwapsWhatLiesOnIt) {
  struct Case {
    const char* name;
    int phase;
    int emptied, onSpot;
    ItemList carried;
    Input input;
    int emptiedAfter, onSpotAfter;
    ItemList itemsAfter;
    bool objectShown, pictureShown;
  };
  const Input take = {Input::kVerb, EVT_USE, kSpotObject};
  const Input putBrought = DropAt(kItemBrought, {128, 97}, kSpot);
  const Input putBack = DropAt(kItemSpotObject, {128, 97}, kSpot);
  const Case cases[] = {
      {"take the object", 1, 0, 0, {}, take, 1, 0, {kItemSpotObject}, false, false},
      {"the item on the object: the object comes along",
       1,
       0,
       0,
       {kItemBrought},
       putBrought,
       1,
       1,
       {kItemSpotObject},
       false,
       true},
      {"the item on the empty spot", 1, 1, 0, {kItemBrought}, putBrought, 1, 1, {}, false, true},
      {"the object back on the item: the item comes back",
       1,
       1,
       1,
       {kItemSpotObject},
       putBack,
       0,
       0,
       {kItemBrought},
       true,
       false},
      {"the object back on the empty spot",
       1,
       1,
       0,
       {kItemSpotObject},
       putBack,
       0,
       0,
       {},
       true,
       false},
      {"first phase: nothing", 0, 0, 0, {}, take, 0, 0, {}, true, false},
      {"first phase: the item stays",
       0,
       0,
       0,
       {kItemBrought},
       putBrought,
       0,
       0,
       {kItemBrought},
       true,
       false},
  };
  // Each case records the hero's gestures frame by frame. The second phase must give exactly one
  // ACTOR_DO_GESTURE_4, and the first phase none.
  for (const Case& c : cases) {
    // In the second phase the hero's hand does each swap.
    HeroGestures gestures;
    everyFrame = [&] { gestures.Look(*Scene().GetHero()); };
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kSecondPhase, c.phase},
                              {kRoom400002SpotEmptied, c.emptied},
                              {kRoom400002ItemOnSpot, c.onSpot}},
                     .items = c.carried,
                     .hero = HeroPlace{{122, 157}, 0},
                     .inputs = {c.input, Wait(60)},
                     .expectVars = {{kRoom400002SpotEmptied, c.emptiedAfter},
                                    {kRoom400002ItemOnSpot, c.onSpotAfter}},
                     .expectObjects = {{.id = kSpotObject, .visible = c.objectShown},
                                       {.id = kSpotPicture, .visible = c.pictureShown}},
                     .expectItems = c.itemsAfter});
    // The lambda holds this iteration's gestures by reference, so it is cleared before that local
    // goes out of scope.
    everyFrame = nullptr;
    EXPECT_EQ(gestures.seen,
              c.phase == 1 ? std::vector<int>{ACTOR_DO_GESTURE_4} : std::vector<int>{})
        << c.name;
  }
}

// Each pickup, the spot object among them, is tried with use and look in both phases. Only use in
// the second phase takes it: its flag is set, it hides, its one item is given, and the hero stops
// at its own point. A look, or the first phase, leaves the flag at 0, the object shown and no
// item.
TEST_F(Room400002Test, ThePickupsWorkInTheSecondPhase) {
  struct Case {
    uint32_t object;
    uint32_t item;
    uint32_t flag;
    // Where the hero stops for his gesture.
    Point stop;
  };
  const Case cases[] = {{0x10821, 0xA02AB, kTaken10821, {122, 157}},
                        {0x10825, 0xA02AA, kTaken10825, {382, 185}},
                        {0x10824, 0xA02AC, kTaken10824, {382, 195}},
                        {kSpotObject, kItemSpotObject, kRoom400002SpotEmptied, {122, 157}}};
  // Only the use verb takes, and only in the second phase.
  for (const Case& c : cases) {
    for (const int32_t verb : {EVT_USE, EVT_LOOK}) {
      for (const int phase : {0, 1}) {
        const bool taken = verb == EVT_USE && phase == 1;
        const std::string name = "pickup " + std::to_string(c.object) + " verb " +
                                 std::to_string(verb) + " phase " + std::to_string(phase);
        RunRoomScenario({.name = name.c_str(),
                         .room = kRoom,
                         .vars = {{kSecondPhase, phase}},
                         .hero = HeroPlace{{300, 190}, 0},
                         .inputs = {{Input::kVerb, verb, static_cast<int>(c.object)}, Wait(80)},
                         .expectVars = {{c.flag, taken ? 1 : 0}},
                         .expectObjects = {{.id = c.object, .visible = !taken}},
                         .expectItems = taken ? ItemList{c.item} : ItemList{}});
        if (taken) {
          EXPECT_EQ(Scene().GetHero()->m_ptTarget, c.stop) << name;
        }
      }
    }
  }
}

// 0xA02AA, the item pickup 0x10825 gives, is dropped on the closed way's hotspot in either phase.
// It turns off 0xE1706 and 0xE1705, leaves 0xE1707 on, and disables text 24029.
TEST_F(Room400002Test, TheItemOnTheWayTakesTwoHotspotsOutInBothPhases) {
  for (const int phase : {0, 1}) {
    RunRoomScenario({.name = phase ? "second phase" : "first phase",
                     .room = kRoom,
                     .vars = {{kSecondPhase, phase}},
                     .items = {0xA02AA},
                     .inputs = {DropAt(0xA02AA, {540, 181}, 0xE1706), Wait(120)}});
    EXPECT_FALSE(Scene().IsInteractive(0xE1706));
    EXPECT_FALSE(Scene().IsInteractive(0xE1705));
    EXPECT_TRUE(Scene().IsInteractive(0xE1707));
    EXPECT_EQ(Journal("text- "), Lines{"text- 24029"});
  }
  // The hotspots are back at the next visit; line 24029 stays off.
  ChangeRoom(0x400001);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Scene().IsInteractive(0xE1706));
  EXPECT_TRUE(Scene().IsInteractive(0xE1705));
  EXPECT_EQ(Database().IsTextEnabled(24029), 0u);
}

// The line follows kFirstPairNext and the spot. In the first pair, an emptied spot with no item
// gives 24155, and the object or the item there gives 24148. In the second pair, an emptied spot
// gives 24165 and the object gives 24162. Each talk in the second phase leaves kFirstPairNext at
// 0; the first phase and the look keep it at 1.
TEST_F(Room400002Test, TalkingToTheSecondCharacterPicksItsLine) {
  struct Case {
    const char* name;
    int phase, firstPair, emptied, onSpot;
    std::string line;
    int firstPairAfter;
    // Talk is the default verb, and only the last row uses look.
    int32_t verb = EVT_TALK;
  };
  const Case cases[] = {
      {"first pair, spot taken", 1, 1, 1, 0, "line 24155:0", 0},
      {"first pair, object there", 1, 1, 0, 0, "line 24148:0", 0},
      {"first pair, item there", 1, 1, 1, 1, "line 24148:0", 0},
      {"second pair, spot taken", 1, 0, 1, 0, "line 24165:0", 0},
      {"second pair, object there", 1, 0, 0, 0, "line 24162:0", 0},
      {"first phase: nothing", 0, 1, 1, 0, "", 1},
      {"looked at: nothing", 1, 1, 1, 0, "", 1, EVT_LOOK},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kSecondPhase, c.phase},
                              {kFirstPairNext, c.firstPair},
                              {kRoom400002SpotEmptied, c.emptied},
                              {kRoom400002ItemOnSpot, c.onSpot}},
                     .inputs = {{Input::kVerb, c.verb, static_cast<int>(kSecond)}, Wait(40)},
                     .expectVars = {{kFirstPairNext, c.firstPairAfter}},
                     // A look says what the data set has for it.
                     .expectLines = c.verb != EVT_TALK ? std::optional<Lines>()
                                    : c.line.empty()   ? Lines{}
                                                       : Lines{c.line}});
  }
}

// The exits' rectangles to their edges, and their walk points.
using Room400002ExitEdgesTest = ExitEdgesTest;
// The left exit's walk point {17, 143} is not where he arrives from that side. The right exit's
// {492, 190} is the very point he stands on when he comes from 0x400003, and that exit is checked
// with the way open.
TEST_F(Room400002ExitEdgesTest, TheTwoExits) {
  CheckExitEdges(kRoom, {.name = "left",
                         .left = 0,
                         .top = 109,
                         .right = 25,
                         .bottom = 200,
                         .walkPoint = {17, 143},
                         .target = 0x400001,
                         .vars = {{kCameFrom400001, 1}},
                         .heroAt = Point{150, 190}});
  CheckExitEdges(kRoom, {.name = "right",
                         .left = 515,
                         .top = 172,
                         .right = 587,
                         .bottom = 197,
                         .walkPoint = {492, 190},
                         .target = 0x400003,
                         .vars = {{kCameFrom400003, 1}, {kWayOpen, 1}},
                         .heroAt = Point{450, 190}});
}

// Items let go over the exits: only the drop on nothing to act on is a tap
// there, which leaves after the walk where the exit is open.
using Room400002ItemsOverExitTest = ItemsOverExitTest;
// The closed right exit's tap target is this room, so a tap there keeps him here.
TEST_F(Room400002ItemsOverExitTest, ItemsOverTheExits) {
  const ItemsOverExit exits[] = {
      {.name = "left",
       .room = kRoom,
       .at = {12, 150},
       .tapTarget = 0x400001,
       .item = 0xA0284,
       .other = 0xA0286,
       .vars = {{kCameFrom400001, 1}},
       .hero = HeroPlace{{150, 190}, 0}},
      {.name = "right, open",
       .room = kRoom,
       .at = {540, 185},
       .tapTarget = 0x400003,
       .item = 0xA0284,
       .other = 0xA0286,
       .vars = {{kCameFrom400003, 1}, {kWayOpen, 1}},
       .hero = HeroPlace{{450, 190}, 0}},
      {.name = "right, closed",
       .room = kRoom,
       .at = {540, 185},
       .tapTarget = kRoom,
       .item = 0xA0284,
       .other = 0xA0286,
       .vars = {{kCameFrom400003, 1}},
       .hero = HeroPlace{{450, 190}, 0}},
  };
  // Every row is checked with the same two items, 0xA0284 and 0xA0286.
  for (const ItemsOverExit& exit : exits) CheckItemsOverExit(exit);
}

}  // namespace
}  // namespace kit::room400002
