// Room 0x800002, the hub of area 0x80, on the room kit: what Enter builds
// from its tables, Start from each door and after a load with the state it
// restores (pictures, looks, the third character's side, the staged
// conversations), the exits with the side they leave by, the departures
// after the conversations, the two idle animations and the per-frame work.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objects/WalkMap.h"
#include "sound/SoundObject.h"
#include "tests/rooms/Area80RoomTest.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room800002Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800002 {
namespace {

using Room800002Test = Room800002Fixture;

TEST_F(Room800002Test, EnterBuildsTheRoomFromItsTables) {
  EnterRoom(kRoom);
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  // Made ids run from 0x21D01 through 0x21D65, and each is loaded from its own id plus 0x60000, so
  // 0x21D01 comes from 0x81D01. 0x21D4B is the one id in the run that is not made.
  for (uint32_t id = 0x21D01; id <= 0x21D65; ++id) {
    if (id != 0x21D4B) made.push_back({id, id + 0x60000});
  }
  // The fourteen pictures 0x108C1 through 0x108CE are made from their id plus 0x30000, so 0x108C1
  // comes from 0x138C1.
  for (uint32_t id = 0x108C1; id <= 0x108CE; ++id) made.push_back({id, id + 0x30000});
  // The run 0x21D01..0x21D65 is 101 ids. Less the skipped one that gives 100, plus the 14
  // pictures. The assert stops the test before the per-row checks run on a miscounted list.
  ASSERT_EQ(made.size(), 100u + 14);
  tables::ExpectMadeFrom(scene, made);
  // The room has one sound object, 0xD0361, loaded from 0x800361 and set to one loop.
  const tables::Made sounds[] = {{0xD0361, 0x800361}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD0361, 1}};
  tables::ExpectLoopCounts(scene, loops);

  // These are the positions as the room places them. Several clips share a spot: the six from
  // 0x21D60 through 0x21D65 all sit at (192, 66), one pixel left of 0x21D51.
  const tables::At at[] = {
      {kCharacter1, {401, 38}}, {kCharacter2, {308, 108}}, {kCharacter3, {520, 107}},
      {kCharacter4, {432, 46}}, {kCharacter5, {182, 66}},  {kCharacter6, {351, 34}},
      {0x21D51, {193, 66}},     {0x21D60, {192, 66}},      {0x21D61, {192, 66}},
      {0x21D62, {192, 66}},     {0x21D63, {192, 66}},      {0x21D64, {192, 66}},
      {0x21D65, {192, 66}},     {0x21D12, {523, 107}},     {0x21D19, {520, 124}},
      {0x21D1A, {520, 124}},    {0x21D54, {520, 124}},     {0x21D40, {455, 37}},
      {0x21D41, {455, 37}},     {0x21D42, {455, 37}},      {0x21D43, {455, 37}},
      {0x21D44, {455, 37}},     {0x21D45, {455, 37}},      {0x21D46, {462, 40}},
      {0x21D47, {462, 40}},     {0x21D48, {462, 40}},      {0x21D49, {495, 87}},
      {0x21D4A, {495, 87}},     {0x21D4C, {495, 87}},      {0x21D4D, {495, 87}},
      {0x21D4E, {495, 87}},     {0x21D4F, {495, 87}},      {0x21D50, {495, 87}},
      {0x21D59, {495, 88}},     {0x21D5D, {464, 38}},      {0x21D5E, {464, 38}},
      {0x21D5F, {190, 76}},     {0x21D0B, {331, 107}},     {0x21D3E, {603, 0}},
      {0x21D58, {582, 110}},    {0x20718, {182, 85}},      {0x108C1, {491, 87}},
      {0x108C2, {180, 132}},    {0x108C3, {113, 113}},     {0x108C4, {83, 107}},
      {0x108C5, {71, 107}},     {0x108C6, {67, 160}},      {0x108C7, {235, 99}},
      {0x108C8, {248, 95}},     {0x108C9, {233, 97}},      {0x108CA, {231, 96}},
      {0x108CB, {206, 181}},    {0x108CC, {570, 203}},     {0x108CD, {360, 119}},
      {0x108CE, {320, 225}},
  };
  tables::ExpectPositions(scene, at);
  // kCharacter3 starts on 33000, the value the later side checks compare against. The six hotspots
  // 0xE1C01..0xE1C06 sit on layer 0.
  std::vector<tables::Layer> layers = {
      {kCharacter1, 10}, {kCharacter2, 20}, {kCharacter3, 33000}, {kCharacter4, 10},
      {kCharacter5, 10}, {kCharacter6, 10}, {0x21D5F, 20},        {0x21D0B, 0},
      {0x21D3E, 0},      {0x108C1, 10},     {0x108C2, 20},        {0x108C3, 0},
      {0x108C4, 0},      {0x108C5, 0},      {0x108C6, 0},         {0x108C7, 0},
      {0x108C8, 20},     {0x108C9, 20},     {0x108CA, 30},        {0x108CB, 19},
      {0x108CC, 0},      {0x108CD, 0},      {0x108CE, 0},         {0xE1C01, 0},
      {0xE1C02, 0},      {0xE1C03, 0},      {0xE1C04, 0},         {0xE1C05, 0},
      {0xE1C06, 0},
  };
  // The seventh character's clips lie on layer 0, as do the others of each
  // character on its own.
  for (uint32_t id = 0x21D40; id <= 0x21D50; ++id) {
    // 0x21D40..0x21D50 is seventeen ids, so skipping 0x21D4B adds sixteen rows on layer 0.
    if (id != 0x21D4B) layers.push_back({id, 0});
  }
  // 0x21D11 shares its character's layer of 33000, while 0x21D1B and 0x21D0C take 10 and 20.
  layers.push_back({0x21D11, 33000});
  layers.push_back({0x21D1B, 10});
  layers.push_back({0x21D0C, 20});
  tables::ExpectLayers(scene, layers);
  // Each hotspot is a top-left corner, a width and a height; for example, 0xE1C05 covers 225 by
  // 155 pixels from (322, 0).
  const tables::Hotspot hotspots[] = {
      {0xE1C01, {0, 0}, 141, 40},     {0xE1C02, {124, 97}, 36, 20},  {0xE1C03, {183, 106}, 20, 38},
      {0xE1C04, {297, 165}, 155, 40}, {0xE1C05, {322, 0}, 225, 155}, {0xE1C06, {547, 62}, 30, 65},
  };
  tables::ExpectHotspots(scene, hotspots);
  // Each row pairs a clip with the clip used as its mouth. 0x21D58 and 0x20718 are their own
  // mouths, and 0x21D59 serves both 0x21D49 and 0x21D4C.
  const tables::Mouth mouths[] = {
      {0x21D0F, 0x21D5A}, {0x21D16, 0x21D11}, {0x21D17, 0x21D12}, {0x21D18, 0x21D13},
      {0x21D25, 0x21D1E}, {0x21D51, 0x21D1B}, {0x21D55, 0x21D26}, {0x21D60, 0x21D61},
      {0x21D62, 0x21D64}, {0x21D63, 0x21D65}, {0x21D3A, 0x21D56}, {0x21D3B, 0x21D38},
      {0x21D3C, 0x21D39}, {0x21D3D, 0x21D57}, {0x21D49, 0x21D59}, {0x21D4C, 0x21D59},
      {0x21D5D, 0x21D5E}, {0x21D58, 0x21D58}, {0x20718, 0x20718},
  };
  tables::ExpectMouthClips(scene, mouths);
  // Builds an inclusive list from first to last and appends the extra ids after it, so
  // range(0x21D32, 0x21D35) yields four ids.
  auto range = [](uint32_t first, uint32_t last, std::vector<uint32_t> more = {}) {
    std::vector<uint32_t> ids;
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
  };
  // kCharacter5's group holds 23 ids from 0x21D1B to 0x21D31, three extras and the six from
  // 0x21D60, 32 in all. That is the child count the look checks expect later.
  std::vector<uint32_t> clips5 = range(0x21D1B, 0x21D31, {0x21D3F, 0x21D51, 0x21D55});
  for (uint32_t id = 0x21D60; id <= 0x21D65; ++id) clips5.push_back(id);
  // kCharacter7's group holds 0x21D40..0x21D4A (11) and 0x21D4C..0x21D50 (5), skipping 0x21D4B as
  // the made list does, plus the four appended below, 20 in all.
  std::vector<uint32_t> clips7 = range(0x21D40, 0x21D4A, range(0x21D4C, 0x21D50));
  for (uint32_t id : {0x21D59u, 0x21D5Du, 0x21D5Eu, 0x21D5Fu}) clips7.push_back(id);
  const tables::Group groups[] = {
      {kCharacter1, range(0x21D01, 0x21D0A)},
      {kCharacter2, range(0x21D0C, 0x21D10, {0x21D5A, 0x21D5B, 0x21D5C})},
      {kCharacter3, range(0x21D11, 0x21D1A, {0x21D52, 0x21D53, 0x21D54})},
      {kCharacter4, range(0x21D32, 0x21D35)},
      {kCharacter5, clips5},
      {kCharacter6, range(0x21D36, 0x21D3D, {0x21D56, 0x21D57})},
      {kCharacter7, clips7},
      {0x1004A4, {0x21D58}},
      {0x1000A3, {0x20718}},
  };
  tables::ExpectGroups(scene, groups);
  const std::pair<uint32_t, uint32_t> listens[] = {
      {kCharacter1, 0x21D01}, {kCharacter2, 0x21D10}, {kCharacter3, 0x21D53},
      {kCharacter4, 0x21D35}, {kCharacter5, 0x21D1B}, {kCharacter6, 0x21D38},
      {kCharacter7, 0x21D50}, {0x1004A4, 0x21D58},
  };
  // Each group's listen clip is compared with the table, and the hex group id in the failure
  // message tells which row failed.
  for (const auto& [group, clip] : listens)
    EXPECT_EQ(GroupListen(group), clip) << std::hex << group;
  // In the plain room only 0x108CD gets a priority plane.
  const tables::Planes planes[] = {{0x108CD, 0x03000000}};
  tables::ExpectPriorityPlanes(scene, planes);
  // The tappable and not-tappable lists are checked together. Of the seven characters, only
  // kCharacter3 and kCharacter5 take taps.
  const uint32_t tappable[] = {kCharacter3, kCharacter5, 0x108C2, 0x108C3, 0x108C4, 0x108C5,
                               0x108C6,     0x108C7,     0x108C8, 0x108C9, 0x108CA, 0xE1C01,
                               0xE1C02,     0xE1C03,     0xE1C04, 0xE1C05, 0xE1C06};
  const uint32_t notTappable[] = {kCharacter1, kCharacter2, kCharacter4, kCharacter6,
                                  kCharacter7, 0x108C1,     0x108CB,     0x108CC};
  tables::ExpectTappable(scene, tappable, notTappable);
  // The two tappable characters also carry link flags 21.
  for (uint32_t id : {kCharacter3, kCharacter5})
    EXPECT_EQ(Sprite(id)->m_nLinkFlags, 21u) << std::hex << id;
  // Each walk point gives a spot and a facing. kCharacter1, kCharacter4, kCharacter6 and the
  // hotspots 0xE1C04 and 0xE1C05 all share (282, 215) at 225.
  const tables::WalkPoint walkPoints[] = {
      {kCharacter1, {282, 215}, 225}, {kCharacter2, {285, 232}, 270},
      {kCharacter3, {549, 232}, 225}, {kCharacter4, {282, 215}, 225},
      {kCharacter5, {185, 190}, 225}, {kCharacter6, {282, 215}, 225},
      {0x108C1, {520, 217}, 180},     {0x108C2, {185, 190}, 180},
      {0x108C3, {135, 192}, 135},     {0x108C4, {115, 180}, 135},
      {0x108C5, {115, 180}, 135},     {0x108C6, {115, 180}, 90},
      {0x108C7, {285, 147}, 90},      {0x108C8, {271, 141}, 90},
      {0x108C9, {271, 141}, 90},      {0x108CA, {271, 141}, 90},
      {0xE1C01, {132, 205}, 135},     {0xE1C02, {147, 187}, 180},
      {0xE1C03, {285, 147}, 90},      {0xE1C04, {282, 215}, 225},
      {0xE1C05, {282, 215}, 225},     {0xE1C06, {616, 145}, 90},
  };
  tables::ExpectWalkPoints(scene, walkPoints);
  EXPECT_EQ(Sprite(kCharacter3)->m_ptTalkPoint, Point(583, 104));
  EXPECT_EQ(Sprite(kCharacter2)->m_ptTalkPoint, Point(460, 104));
  EXPECT_EQ(Sprite(kCharacter5)->m_ptTalkPoint, Point(215, 62));

  // What shows: three clips of all the hundred, and five pictures.
  for (const tables::Made& row : made) {
    const bool shown = row.id == 0x21D15 || row.id == 0x21D2D || row.id == 0x21D3E ||
                       row.id == 0x108C1 || row.id == 0x108C2 || row.id == 0x108C3 ||
                       row.id == 0x108C5 || row.id == 0x108CA;
    EXPECT_EQ(Object(row.id).visible, shown) << std::hex << row.id;
  }
  for (uint32_t id : {0x21D3Eu, 0x21D2Du, 0x21D15u}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  // 0x21D2D plays once at 2 frames a second, the same pace the idle cycle test expects of its
  // clips.
  EXPECT_EQ(Clip(0x21D2D)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x21D2D)->m_nFps, 2);
  // 0x21D15 shows frame 1 five times over and plays once.
  EXPECT_EQ(Clip(0x21D15)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(Clip(0x21D15)->m_nRepeat, 1u);
  // The four pictures 0x108CB..0x108CE are drawn at opacity 75.
  for (uint32_t id : {0x108CBu, 0x108CCu, 0x108CDu, 0x108CEu}) {
    EXPECT_EQ(Sprite(id)->m_nOpacity, 75) << std::hex << id;
  }
  // The walk map comes from 0x60019 into 0x8000019. In the plain room band 1 spans rows 97 to 144,
  // while a staged conversation gives band 2 other bounds.
  ExpectWalkMapFrom(Scene(), 0x60019, 0x8000019);
  const auto* map = dynamic_cast<CWalkMap*>(Scene().GetWalkMap());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetBand(1).top, 97);
  EXPECT_EQ(map->GetBand(1).bottom, 144);
  // Object 0xF0001 exists after Enter, besides the objects the tables list.
  EXPECT_NE(Scene().FindObject(0xF0001), nullptr);
  // These checks look at the game state rather than the scene: the ranges the room declares and
  // the item icons it registers.
  tables::ExpectDeclared(m_state, 0x1E0001, 0x1E0013);
  tables::ExpectDeclared(m_state, 0x240007, 0x240008);
  tables::ExpectItemIcons(m_state, 0xA0341, 0xA0347, 0x40341);

  // Leaving for 0x800001 removes every made object, and the tracks 0xC0012 and 0xC0016 are checked
  // as defined on room 0x800002.
  ChangeRoom(0x800001);
  for (const tables::Made& row : made) EXPECT_EQ(Scene().FindObject(row.id), nullptr);
  ExpectTracksDefinedOn(Scene(), 0x800002, {{0xC0012, 0x2000012}, {0xC0016, 0x2000016}});
}

// Each scenario sets the flag the previous room left, runs the inputs, then compares variables,
// the hero's place and facing, and the music lines of the journal.
TEST_F(Room800002Test, StartPlacesTheHeroByTheDoorHeCameThrough) {
  // Only journal lines starting with "track " are compared, so kNothing means no track command at
  // all. Coming from 0x800001, the music playing there goes on.
  const Lines music = {"track "};
  const Scenario scenarios[] = {
      {.name = "from 0x800001: the music goes on",
       .room = kRoom,
       .vars = {{kCameFrom800001, 1}},
       .inputs = {Wait(10)},
       .expectVars = {{kCameFrom800001, 0}, {VarCameFromHub, 1}},
       .expectHeroPos = Point{54, 220},
       .expectFacing = 225,
       .expectHeroVisible = true,
       .expectJournal = kNothing,
       .journalOnly = music},
      {.name = "from 0x800003: the area music",
       .room = kRoom,
       .vars = {{kCameFrom800003, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCameFrom800003, 0}, {VarCameFromHub, 1}},
       .expectHeroPos = Point{370, 218},
       .expectFacing = 0,
       .expectJournal = {"track 0xc0012 fade 1 loop 1027-133019"},
       .journalOnly = music},
      {.name = "from 0x800005's first door",
       .room = kRoom,
       .vars = {{kCameFrom800005Left, 1}, {kCameFrom800005, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCameFrom800005Left, 0}, {kCameFrom800005, 0}, {VarCameFromHub, 1}},
       .expectHeroPos = Point{280, 134},
       .expectFacing = 0,
       .expectJournal = kNothing,
       .journalOnly = music},
      {.name = "from 0x800005's second door",
       .room = kRoom,
       .vars = {{kCameFrom800005Right, 1}, {kCameFrom800005, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCameFrom800005Right, 0}, {kCameFrom800005, 0}},
       .expectHeroPos = Point{566, 186},
       .expectFacing = 0,
       .expectJournal = kNothing,
       .journalOnly = music},
      {.name = "after a load here: the area music again",
       .room = kRoom,
       .vars = {{VarCameFromHub, 1}, {kCameFrom800005, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kCameFrom800005, 1}, {VarCameFromHub, 1}},
       .expectJournal = {"track 0xc0012 fade 1 loop 1027-133019"},
       .journalOnly = music},
  };
  // The five scenarios run in order, and each clears the door flag it used. The load case has no
  // door flag but VarCameFromHub already 1; it keeps kCameFrom800005 at 1 and restarts the area
  // track.
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  // Each door's hero comes to rest facing the way he was put.
  for (const auto& [flag, facing] :
       {std::pair{kCameFrom800001, 225}, std::pair{kCameFrom800003, 0},
        std::pair{kCameFrom800005Left, 0}, std::pair{kCameFrom800005Right, 0}}) {
    // Ten frames after entering by each door, the hero stands at rest in the facing Start gave
    // him.
    EnterRoomWith(kRoom, {{flag, 1}});
    Frames(10);
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), facing)) << std::hex << flag;
  }
  // A game saved here and loaded: the hero where he was saved, the music
  // again, the time carried on.
  EnterRoomWith(kRoom, {}, Point{400, 200});
  // The area timer is on with 20000 ms left when the game is loaded.
  SetVar(VarAreaTimerOn, 1);
  SetVar(VarAreaTimerMs, 20000);
  journal.clear();
  // The load puts the hero at (500, 180) facing 90, whatever place he was entered at.
  LoadSavedGame(kRoom, Point{500, 180}, 90);
  Frame();
  EXPECT_EQ(Hero().pos, Point(500, 180));
  EXPECT_EQ(Journal("track "), (Lines{"track 0xc0012 fade 1 loop 1027-133019"}));
  // After one frame the timer lies above 19000 and at most 20000 ms. So it went on from the stored
  // value, with no more than a second taken off.
  EXPECT_GT(Var(VarAreaTimerMs), 19000);
  EXPECT_LE(Var(VarAreaTimerMs), 20000);
  // The camera: centred on the hero from 0x800003 and the first door (at
  // the hero's row, which the drawing does not use), the right half at
  // once from the second door.
  struct Camera {
    uint32_t flag;
    Point at;
  };
  // The camera's x is the hero's x less 160, so the door from 0x800003 gives 370 - 160 = 210, and
  // its y is the hero's row. The second door of 0x800005 puts the camera at (320, 0) instead.
  for (const Camera& camera :
       {Camera{kCameFrom800003, {370 - 160, 218}}, Camera{kCameFrom800005Left, {280 - 160, 134}},
        Camera{kCameFrom800005Right, {320, 0}}}) {
    EnterRoomWith(kRoom, {{camera.flag, 1}});
    EXPECT_EQ(Scene().GetCamera().x, camera.at.x) << std::hex << camera.flag;
    EXPECT_EQ(Scene().GetCamera().y, camera.at.y) << std::hex << camera.flag;
  }
  // A scene of the room before hid him: Start shows him.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// Enters with different saved flags and checks three things: which pictures and clips Start shows
// or hides, how the looks rebuild kCharacter5's clips, and kCharacter3's layer taken from the side
// flags.
TEST_F(Room800002Test, StartRestoresPicturesLooksAndTheThirdCharactersSide) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
  };
  // Objects a case does not list are not checked. kChanged108C4 swaps 0x108C5 for 0x108C4 and
  // shows 0x108C6 until kTaken108C6 hides it. kUncovered108C7 shows 0x108C7..0x108C9 in place of
  // 0x108CA.
  const Case cases[] = {
      {"nothing taken", {}, {0x108C2, 0x108C3, 0x108C5, 0x108CA}, {0x108C4, 0x108C6, 0x21D0B}},
      {"29016 heard", {{kChanged108C4, 1}}, {0x108C4, 0x108C6}, {0x108C5}},
      {"29016 heard, its item taken", {{kChanged108C4, 1}, {kTaken108C6, 1}}, {0x108C4}, {0x108C6}},
      {"an item taken without 29016", {{kTaken108C6, 1}}, {0x108C5}, {0x108C4, 0x108C6}},
      {"the other pickups", {{kTaken108C2, 1}, {kTaken108C3, 1}}, {}, {0x108C2, 0x108C3}},
      {"29039 heard", {{kUncovered108C7, 1}}, {0x108C7, 0x108C8, 0x108C9}, {0x108CA}},
      {"29039 heard, its item taken",
       {{kUncovered108C7, 1}, {kTaken108C9, 1}},
       {0x108C7, 0x108C8},
       {0x108C9, 0x108CA}},
      {"room 0x800003's scene played", {{kRoom800003Scene30150, 1}}, {0x21D0B}, {}},
      {"look A", {{kLookAApplied, 1}}, {0x21D20, kCharacter5}, {0x21D51, 0x21D60, 0x21D29}},
      {"look B", {{kLookBApplied, 1}}, {0x21D29}, {kCharacter5, 0x21D51, 0x21D60, 0x21D20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, c.vars);
    for (uint32_t id : c.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  // With the scene of room 0x800003 played, 0x21D0B is not only shown but also playing.
  EnterRoomWith(kRoom, {{kRoom800003Scene30150, 1}});
  EXPECT_EQ(Clip(0x21D0B)->GetPlayState(), PLAY_PLAYING);

  // The looks: the two clips rebuilt from the look's entries, hidden and
  // placed; both looks applied end in look B's.
  struct LookCase {
    const char* name;
    VarValues vars;
    // entry51 and entry60 are the resources the two clips are rebuilt from, and mouth51 and
    // mouth60 are their mouths. listen is kCharacter5's listen clip, and rest is the clip that
    // must play at 1 frame a second.
    uint32_t entry51, entry60, listen, mouth51, mouth60, rest;
  };
  const LookCase looks[] = {
      {"A", {{kLookAApplied, 1}}, 0x81D25, 0x81D62, 0x21D1E, 0x21D1E, 0x21D64, 0x21D20},
      {"B", {{kLookBApplied, 1}}, 0x81D55, 0x81D63, 0x21D26, 0x21D26, 0x21D65, 0x21D29},
      {"A and B",
       {{kLookAApplied, 1}, {kLookBApplied, 1}},
       0x81D55,
       0x81D63,
       0x21D26,
       0x21D26,
       0x21D65,
       0x21D29},
  };
  // In every look the two rebuilt clips move to (182, 66) and (192, 66) on layer 10. The group
  // still holds both among its 32 children, and kCharacter5 stays unlocked.
  for (const LookCase& c : looks) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, c.vars);
    const tables::Made made[] = {{0x21D51, c.entry51}, {0x21D60, c.entry60}};
    tables::ExpectMadeFrom(Scene(), made);
    const tables::At at[] = {{0x21D51, {182, 66}}, {0x21D60, {192, 66}}};
    tables::ExpectPositions(Scene(), at);
    const tables::Layer layers[] = {{0x21D51, 10}, {0x21D60, 10}};
    tables::ExpectLayers(Scene(), layers);
    const tables::Mouth mouths[] = {{0x21D51, c.mouth51}, {0x21D60, c.mouth60}};
    tables::ExpectMouthClips(Scene(), mouths);
    EXPECT_EQ(GroupListen(kCharacter5), c.listen);
    EXPECT_TRUE(Sprite(kCharacter5)->IsLocked() == 0);
    const auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(kCharacter5));
    EXPECT_TRUE(group->Contains(0x21D51) && group->Contains(0x21D60));
    EXPECT_EQ(group->GetChildren().size(), 32u);
    EXPECT_EQ(Clip(c.rest)->m_nFps, 1);
    EXPECT_EQ(Clip(c.rest)->GetPlayState(), PLAY_PLAYING);
  }

  // The third character's side as the last frame left it.
  const std::pair<VarValues, int> sides[] = {
      {{{kHeroRight, 1}}, 33000}, {{{kHeroLeft, 1}}, 10}, {{}, 33000}};
  for (const auto& [vars, layer] : sides) {
    // The flags are set between StartGame and ChangeRoom, so Start reads them as they stand when
    // the room is entered.
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    ChangeRoom(kRoom);
    EXPECT_EQ(Object(kCharacter3).layer, layer);
  }
}

// Each exit case places the hero, sends one input and checks where he is after 300 frames. middle
// and right are the values expected in VarHubExitMiddle and VarHubExitRight. walkTo, when given,
// is the point he must be walking to two frames after the input.
TEST_F(Room800002Test, TheExitsLeaveByTapDoubleTapAndTheDoorsUseVerb) {
  struct Case {
    const char* name;
    Point heroAt;
    Input input;
    uint32_t room;
    int32_t middle, right;
    std::optional<Point> walkTo;
  };
  // A hero already at (60, 225) leaves by the bottom-left exit with no walk. A tap on the middle
  // way still walks, even from (264, 85).
  const Case cases[] = {
      {"bottom left: tap walks",
       {150, 200},
       {Input::kTap, 40, 230},
       0x800001,
       0,
       0,
       Point{40, 239}},
      {"bottom left: the hero inside leaves at once",
       {60, 225},
       {Input::kTap, 20, 230},
       0x800001,
       0,
       0,
       {}},
      {"bottom left: double tap", {150, 200}, {Input::kDoubleTap, 40, 230}, 0x800001, 0, 0, {}},
      {"middle: tap walks even from inside",
       {264, 85},
       {Input::kTap, 264, 80},
       0x800005,
       1,
       0,
       Point{272, 135}},
      {"middle: double tap", {200, 200}, {Input::kDoubleTap, 264, 80}, 0x800005, 1, 0, {}},
      {"right: tap walks", {560, 190}, {Input::kTap, 620, 100}, 0x800005, 0, 1, Point{632, 145}},
      {"right: double tap", {560, 190}, {Input::kDoubleTap, 620, 100}, 0x800005, 0, 1, {}},
      {"the door's use verb",
       {282, 215},
       {Input::kVerb, EVT_USE, kDoorHotspot},
       0x800003,
       0,
       0,
       Point{282, 215}},
      {"a tap beside the exits", {150, 200}, {Input::kTap, 100, 230}, kRoom, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // A walk (or the door's gesture) keeps the hero in the room for a
    // while; the rest leave at once.
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .hero = HeroPlace{c.heroAt, 0},
                 .inputs = {c.input, Wait(2)},
                 .expectRoom = c.walkTo ? kRoom : c.room});
    if (c.walkTo) {
      // The walk point as the walk map snaps it.
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, OnWalkGrid(*c.walkTo)) << c.name;
    }
    // 300 frames give each walk time to finish and the room change to happen.
    Frames(300);
    EXPECT_EQ(CurrentRoom(), c.room) << c.name;
    if (c.room == 0x800005) {
      // Room 0x800005 places the hero by the side he left by, and clears
      // it.
      const Point door = c.right == 1 ? Point{602, 235} : Point{34, 231};
      // The walk map snaps the place to its grid.
      EXPECT_EQ(Hero().pos, OnWalkGrid(door)) << c.name;
    } else {
      // For rooms other than 0x800005 the exit flags keep the case's values, both 0 here.
      EXPECT_EQ(Var(VarHubExitMiddle), c.middle) << c.name;
      EXPECT_EQ(Var(VarHubExitRight), c.right) << c.name;
    }
  }
  // The door's gesture turns the hero toward it, and a tap meanwhile does
  // not keep him.
  EnterRoomWith(kRoom, {}, Point{282, 215});
  // The use verb is sent on kDoorHotspot with the hero already at its walk point (282, 215).
  Verb(EVT_USE, kDoorHotspot);
  // The scene brings the hero to the door's walk point before the room
  // gets the verb.
  ASSERT_TRUE(RunUntil([&] { return Scene().GetHero()->m_nAction == 3; }, 100));
  // The room turns the hero to 225 for the door.
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 225);
  // A tap during the door's gesture does not cancel it; the room still changes to 0x800003 within
  // 100 frames.
  Tap(150, 200);
  EXPECT_TRUE(RunUntil([&] { return CurrentRoom() == 0x800003u; }, 100));
}

// An item dropped on an exit's rectangle, where nothing takes it, is a tap
// there: the hero walks to the exit's walk point and leaves by it (with
// the side he took toward room 0x800005), as a tap would. While he walks
// the room stays.
TEST_F(Room800002Test, AnItemDroppedOnAnExitIsATapThere) {
  // heroAt is the start and at is the drop point. walkTo is the exit's walk point, room is the
  // room reached, and arrival is where 0x800005 puts the hero; arrival is not checked for
  // 0x800001.
  struct Case {
    const char* name;
    Point heroAt;
    Point at;
    Point walkTo;
    uint32_t room;
    Point arrival;
  };
  // Room 0x800005 places the hero by the side he left by (snapped to the
  // walk map's grid); room 0x800001 by its door.
  const Case cases[] = {
      {"bottom left", {150, 200}, {40, 230}, {40, 239}, 0x800001, {}},
      {"middle", {200, 200}, {264, 80}, {272, 135}, 0x800005, {34, 231}},
      {"right", {560, 190}, {620, 100}, {632, 145}, 0x800005, {602, 235}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three frames after the drop, the hero is still in the room and already walking.
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .items = {0xA0345},
                 .hero = HeroPlace{c.heroAt, 0},
                 .inputs = {DropAt(0xA0345, c.at), Wait(3)},
                 .expectRoom = kRoom});
    // The walk point as the walk map snaps it.
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, OnWalkGrid(c.walkTo));
    // The hero's position at the moment of the room change, within 400 frames, must be the snapped
    // walk point, so he leaves only once he has reached it.
    const std::optional<Point> left = HeroPosAsTheRoomChanges(400);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(*left, OnWalkGrid(c.walkTo));
    // Two more frames let the next room's Start place the hero before his position is read.
    Frames(2);
    EXPECT_EQ(CurrentRoom(), c.room);
    if (c.room == 0x800005) {
      EXPECT_EQ(Hero().pos, OnWalkGrid(c.arrival));
    }
  }
}

// A walk to either way toward room 0x800005 that new input cuts short
// leaves neither side set; the next exit taken tells room 0x800005 only its
// own side.
TEST_F(Room800002Test, ACancelledExitLeavesItsSideUnset) {
  // The two ways toward 0x800005, each with the flag it would set.
  const std::pair<Point, uint32_t> ways[] = {{{264, 80}, VarHubExitMiddle},
                                             {{620, 100}, VarHubExitRight}};
  for (const auto& [at, flag] : ways) {
    // A tap on the way, then three frames later a tap elsewhere that cuts the walk short. After
    // 200 more frames neither flag is set and the room has not changed.
    RunScenario({.name = "cancelled",
                 .room = kRoom,
                 .hero = HeroPlace{{400, 200}, 0},
                 .inputs = {{Input::kTap, at.x, at.y}, Wait(3), {Input::kTap, 400, 210}, Wait(200)},
                 .expectVars = {{VarHubExitMiddle, 0}, {VarHubExitRight, 0}},
                 .expectRoom = kRoom});
  }
  RunScenario({.name = "cancelled middle, then the right way",
               .room = kRoom,
               .hero = HeroPlace{{400, 200}, 0},
               .inputs = {{Input::kTap, 264, 80},
                          Wait(3),
                          {Input::kTap, 400, 210},
                          Wait(100),
                          {Input::kDoubleTap, 620, 100},
                          Wait(2)},
               .expectVars = {{VarHubExitMiddle, 0}},
               // Room 0x800005 reads the side (and clears it): the hero
               // arrives by the right door (602, 235), snapped to the grid.
               .expectHeroPos = Point{602, 234},
               .expectRoom = 0x800005});
}

// Hovering each exit shows its cursor shape, 8 for the bottom left and 3 for the other two. An
// item hover over the same point must not give that shape.
TEST_F(Room800002Test, ExitCursorsShowOverTheExitsAndNeverForItems) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  const std::pair<Point, int> cursors[] = {{{40, 230}, 8}, {{264, 80}, 3}, {{620, 100}, 3}};
  for (const auto& [at, shape] : cursors) {
    // Moving away first makes each hover a fresh change of position.
    Move(400, 200);
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape(), shape);
    Move(400, 200);
    Frame(EVT_ITEM_HOVER, 0, 0, at.x, at.y);
    EXPECT_NE(CursorShape(), shape);
  }
  // The rectangles' edges: left and top inside, right and bottom outside.
  const std::pair<Point, int> edges[] = {
      {{255, 75}, 3}, {{275, 80}, 0}, {{264, 92}, 0}, {{612, 90}, 3},  {{639, 100}, 0},
      {{90, 230}, 0}, {{0, 219}, 8},  {{40, 218}, 0}, {{620, 111}, 3}, {{620, 112}, 0}};
  // By these points, the middle rectangle takes x 255 but not 275 and not row 92. The right one
  // takes x 612 but not 639, and row 111 but not 112. The bottom-left one takes row 219 but not
  // 218, and not x 90.
  for (const auto& [at, shape] : edges) {
    Move(400, 200);
    Move(at.x, at.y);
    // A zero in the table only requires neither exit shape, since the test fixes no shape there.
    if (shape != 0) {
      EXPECT_EQ(CursorShape(), shape) << at.x << "," << at.y;
    } else {
      EXPECT_NE(CursorShape(), 3) << at.x << "," << at.y;
      EXPECT_NE(CursorShape(), 8) << at.x << "," << at.y;
    }
  }
}

TEST_F(Room800002Test, AfterAStagedConversationTheHubLeavesOnceTheSixthCharacterIsFree) {
  // The room it leads to reads the flag as it starts, and clears it.
  struct End {
    uint32_t flag, target;
  };
  const End ends[] = {{VarHubConversationADone, 0x800006}, {VarHubConversationBDone, 0x800003}};
  for (const auto& [flag, target] : ends) {
    // The conversation is on and kCharacter6 is locked before a done flag is set, so the hub must
    // wait.
    EnterRoomWith(kRoom, {{VarHubConversationOn, 1}});
    Lock(kCharacter6, true);
    SetVar(flag, 1);
    // Five frames with kCharacter6 still locked change neither the room nor VarHubConversationOn.
    Frames(5);
    EXPECT_EQ(CurrentRoom(), kRoom);
    EXPECT_EQ(Var(VarHubConversationOn), 1);
    // Everything stops as the hub is left: the bar closes.
    Scene().ShowInventory(1);
    Lock(kCharacter6, false);
    Frames(2);
    // Two frames after the unlock, the room is the one the flag leads to: A to 0x800006, B to
    // 0x800003.
    EXPECT_EQ(CurrentRoom(), target);
    EXPECT_FALSE(InventoryShown());
    EXPECT_EQ(Var(VarHubConversationOn), 0);
    EXPECT_EQ(Var(flag), 0) << "cleared by the room it leads to";
  }
}

// Sets the request flag, enters, and after one frame checks the staged state. The request is
// cleared and the conversation is on. The listed clips show and play at 1 frame a second. The hero
// is hidden at (460, 74) with the camera at (300, 0). The stage has its own walk map band, plane
// and music.
TEST_F(Room800002Test, StartStagesTheConversationRoom800006AskedFor) {
  struct Case {
    const char* name;
    uint32_t request;
    std::vector<uint32_t> shown, hidden, played;
    std::string line;
  };
  const Case cases[] = {
      {"A",
       VarHubConversationA,
       {0x21D01, 0x21D35, 0x21D48, 0x21D10, 0x21D38},
       {},
       {0x21D01, 0x21D35, 0x21D48, 0x21D10, 0x21D38},
       "line 38001:0"},
      {"B",
       VarHubConversationB,
       {0x21D03, 0x21D33, 0x21D45, 0x21D10},
       {0x21D01, 0x21D35, 0x21D48, 0x21D38},
       {0x21D03, 0x21D33, 0x21D45, 0x21D10, 0x21D38},
       "line 38022:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    SetVar(c.request, 1);
    ChangeRoom(kRoom);
    Frame();
    EXPECT_EQ(Var(c.request), 0);
    EXPECT_EQ(Var(VarHubConversationOn), 1);
    for (uint32_t id : c.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    for (uint32_t id : c.played) {
      EXPECT_EQ(Clip(id)->m_nFps, 1) << std::hex << id;
      EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
    }
    EXPECT_FALSE(Hero().visible);
    EXPECT_EQ(Hero().pos, Point(460, 74));
    EXPECT_EQ(Scene().GetCamera().x, 300);
    EXPECT_EQ(Scene().GetCamera().y, 0);
    EXPECT_EQ(GroupListen(kCharacter7), 0x21D45u);
    const tables::Planes planes[] = {{kCharacter7, 0x04000000}};
    tables::ExpectPriorityPlanes(Scene(), planes);
    const auto* map = dynamic_cast<CWalkMap*>(Scene().GetWalkMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetBand(2).top, 36);
    EXPECT_EQ(map->GetBand(2).bottom, 213);
    // The staged track is 0xc0016, not the area track 0xc0012 that a plain entry starts.
    EXPECT_EQ(Journal("track "), (Lines{"track 0xc0016 fade 1 loop 9632-124827"}));
    // The first spoken line comes within three more frames; only the first journal line starting
    // with "line " is compared.
    Frames(3);
    ASSERT_FALSE(Journal("line ").empty());
    EXPECT_EQ(Journal("line ").front(), c.line);
  }
}

// While neither character is locked, kCharacter5's idle clips pass on in order and back to the
// first, and kCharacter3's two clips alternate.
TEST_F(Room800002Test, TheIdleClipsTakeTurnsWhileTheirCharacterIsFree) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  const uint32_t cycle[] = {0x21D2D, 0x21D2E, 0x21D2F, 0x21D30, 0x21D31, 0x21D2D};
  // Each turn waits up to 200 frames for the next clip to show. It then checks that the previous
  // clip is hidden and the new one plays once at 2 frames a second; the last step returns from
  // 0x21D31 to 0x21D2D.
  for (size_t i = 0; i + 1 < std::size(cycle); ++i) {
    ASSERT_TRUE(RunUntil([&] { return Object(cycle[i + 1]).visible; }, 200)) << i;
    EXPECT_FALSE(Object(cycle[i]).visible);
    EXPECT_EQ(Clip(cycle[i + 1])->m_nFps, 2);
    EXPECT_EQ(Clip(cycle[i + 1])->m_nRepeat, 1u);
  }
  // kCharacter3 swaps 0x21D15 for 0x21D11, which shows frame 1 five times, and then swaps back.
  ASSERT_TRUE(RunUntil([&] { return Object(0x21D11).visible; }, 200));
  EXPECT_FALSE(Object(0x21D15).visible);
  EXPECT_EQ(Clip(0x21D11)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(Clip(0x21D11)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return Object(0x21D15).visible; }, 200));
  EXPECT_FALSE(Object(0x21D11).visible);

  // A character held by a conversation keeps its clip.
  EnterRoomWith(kRoom, {}, Point{400, 200});
  // With both characters locked, 150 frames pass with no change of clip.
  Lock(kCharacter5, true);
  Lock(kCharacter3, true);
  Frames(150);
  EXPECT_TRUE(Object(0x21D2D).visible);
  EXPECT_FALSE(Object(0x21D2E).visible);
  EXPECT_TRUE(Object(0x21D15).visible);
  EXPECT_FALSE(Object(0x21D11).visible);
}

TEST_F(Room800002Test, EveryFrameSetsTheSideShadowsAndTheDoublesSound) {
  // The third character in front of the hero in the right-hand area, behind
  // him elsewhere; the edges of the area.
  struct Side {
    Point hero;
    int layer;
    int32_t right, left;
  };
  // These points bound the right-hand area: x 500 and 638 are in while 499 is out, and rows 140
  // and 213 are in while 139 and 214 are out. Inside, kCharacter3 goes to 33000 and kHeroRight is
  // set; outside, it goes to 10 and kHeroLeft is set.
  const Side sides[] = {
      {{560, 180}, 33000, 1, 0}, {{500, 140}, 33000, 1, 0}, {{638, 213}, 33000, 1, 0},
      {{400, 180}, 10, 0, 1},    {{499, 180}, 10, 0, 1},    {{560, 214}, 10, 0, 1},
      {{560, 139}, 10, 0, 1},
  };
  for (const Side& side : sides) {
    EnterRoomWith(kRoom, {}, side.hero);
    SCOPED_TRACE(std::to_string(side.hero.x) + "," + std::to_string(side.hero.y));
    EXPECT_EQ(Object(kCharacter3).layer, side.layer);
    EXPECT_EQ(Var(kHeroRight), side.right);
    EXPECT_EQ(Var(kHeroLeft), side.left);
  }
  // The flip back, once the other flag was set, and forth again.
  EnterRoomWith(kRoom, {}, Point{560, 180});
  // Moving the hero out sets layer 10 and clears kHeroRight, and moving him back clears kHeroLeft,
  // so only one side flag is set at a time.
  Scene().GetHero()->SetPosition(400, 200);
  Frame();
  EXPECT_EQ(Object(kCharacter3).layer, 10);
  EXPECT_EQ(Var(kHeroRight), 0);
  Scene().GetHero()->SetPosition(560, 180);
  Frame();
  EXPECT_EQ(Object(kCharacter3).layer, 33000);
  EXPECT_EQ(Var(kHeroLeft), 0);

  // Clip 0x21D50 goes as soon as the scene of line 29162 is over, also
  // while a conversation holds the seventh character.
  EnterRoomWith(kRoom, {{kScene29162, 1}});
  // 0x21D50 is shown by hand while the scene flag is set and kCharacter7 is locked. It stays
  // shown, then hides on the first frame after kScene29162 goes to 0, lock or no lock.
  Sprite(0x21D50)->Show(1, 1);
  Lock(kCharacter7, true);
  Frame();
  EXPECT_TRUE(Object(0x21D50).visible);
  SetVar(kScene29162, 0);
  Frame();
  EXPECT_FALSE(Object(0x21D50).visible);

  // The double's sound while it shows frame 3 (a playing sound goes on).
  EnterRoomWith(kRoom, {});
  // With the double shown at frame 3, three frames log one sound command in the journal.
  Sprite(0x21D5F)->Show(1, 0);
  Clip(0x21D5F)->SetFrame(3);
  journal.clear();
  Frames(3);
  EXPECT_EQ(Journal("sound 0xd0361").size(), 1u);
  // The command comes on every frame that shows frame 3: a sound stopped
  // meanwhile plays again.
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD0361));
  ASSERT_NE(sound, nullptr);
  // The sound is stopped twice, and each time it is playing again within two frames.
  for (int i = 0; i < 2; ++i) {
    sound->SetCommand(SOUNDCMD_STOP);
    Frames(2);
    EXPECT_EQ(sound->GetState(), SOUNDSTATE_PLAYING) << i;
  }
  // At frame 2 no sound command is logged.
  Clip(0x21D5F)->SetFrame(2);
  journal.clear();
  Frames(2);
  EXPECT_TRUE(Journal("sound 0xd0361").empty());

  // The shadows follow the setting; those of the stage only while it runs.
  for (const bool on : {false, true}) {
    // shadows is the fixture's setting. 0x108CC follows it alone, while 0x108CD and 0x108CE show
    // only when it is on and VarHubConversationOn is 1.
    shadows = on;
    for (const int staged : {0, 1}) {
      EnterRoomWith(kRoom, {});
      SetVar(VarHubConversationOn, staged);
      Frame();
      EXPECT_EQ(Object(0x108CC).visible, on);
      EXPECT_EQ(Object(0x108CD).visible, on && staged == 1);
      EXPECT_EQ(Object(0x108CE).visible, on && staged == 1);
    }
  }
}

// With the timer on, armed and at 300 ms, Enter restores the remaining time, which then counts
// down from no more than 300. Within 100 frames it expires, leaving kFormerItem in place of
// kTimedItem and disarming the timer.
TEST_F(Room800002Test, TheAreaTimerIsRestoredStoredAndExpiresHere) {
  EnterRoomWith(kRoom, {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 300}});
  DefineTimedItems();
  Scene().AddItem(kTimedItem);
  EXPECT_GT(Var(VarAreaTimerMs), 0);
  EXPECT_LE(Var(VarAreaTimerMs), 300);
  ASSERT_TRUE(RunUntil([&] { return Var(VarAreaTimerExpired) == 1; }, 100));
  EXPECT_EQ(Items(), (ItemList{kFormerItem}));
  EXPECT_EQ(Var(VarAreaTimerArmed), 0);
  // Off: nothing restored, nothing stored.
  EnterRoomWith(kRoom, {{VarAreaTimerOn, 0}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 300}});
  // Thirty frames leave the stored 300 ms and the armed flag as they were.
  Frames(30);
  EXPECT_EQ(Var(VarAreaTimerMs), 300);
  EXPECT_EQ(Var(VarAreaTimerArmed), 1);
}

// The event that leaves the room goes no further than the room.
using Room800002LeavingTest = EventThatLeavesKit;
TEST_F(Room800002LeavingTest, TheEventThatLeavesGoesNoFurther) {
  // Each row gives the flags to enter with, the input or wait, and the room it must lead to. The
  // three rows that only wait one frame reach 0x800006, 0x800003 and 0x800007 through their flags
  // alone.
  const LeavingEvent events[] = {
      {"the bottom-left door", {}, {Input::kDoubleTap, 40, 230}, 0x800001},
      {"the middle way", {}, {Input::kDoubleTap, 264, 80}, 0x800005},
      {"the right way", {{kCameFrom800005Right, 1}}, {Input::kDoubleTap, 620, 100}, 0x800005},
      {"the door's use verb",
       {},
       {Input::kVerb, EVT_USE, static_cast<int>(kDoorHotspot)},
       0x800003},
      {"after conversation A", {{VarHubConversationADone, 1}}, Wait(1), 0x800006},
      {"after conversation B", {{VarHubConversationBDone, 1}}, Wait(1), 0x800003},
      {"the call to room 0x800007", {{VarFinalSceneCall, 1}}, Wait(1), 0x800007},
  };
  CheckEventsThatLeave(kRoom, events);
}

}  // namespace
}  // namespace kit::room800002
