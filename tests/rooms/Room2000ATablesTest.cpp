// Room 0x2000A as Define, Enter and Start build it, checked against tables
// written down apart from the room's own: the variables of its page, the
// entry of each object, positions, layers, priorities, walk points and
// facings, hotspots, mouth and listen clips, the characters' clips and
// talk points and what can be tapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "rooms/opening/Room2000APage.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room2000A_tables {
namespace {

// Checks room 0x2000A against fixed tables. Each test first runs the room through the RoomKit
// fixture, with StartGame or with RunScenario given a scenario name, the room and optional
// variables. It then reads the built scene back through Scene(), Sprite(), Clip(), Object() and
// GroupListen(). The tables Expect helpers take arrays of rows and compare each row with the
// scene. The loops written here compare single fields directly and stream the id in hex, so a
// failure names the object. Because TEST_F builds a fresh fixture per test, every test sets up its
// own run before it reads anything.
constexpr uint32_t kRoom = 0x2000A;
using room2000A::kNpcA;
using room2000A::kNpcB;
using room2000A::kNpcC;
using room2000A::kNpcD;

using Room2000ATablesTest = RoomKit;

TEST_F(Room2000ATablesTest, DefineDeclaresThePagesVariablesAndItems) {
  StartGame();
  // The page's variables are given as one span, from 0xF0001 to 0xF000E, rather than listed one by
  // one.
  tables::ExpectDeclared(m_state, 0xF0001, 0xF000E);
  // Each row pairs an item with the entry it is expected to come from; here each id differs from
  // its entry only in the high digits, as 0xA01A1 with 0x401A1.
  const tables::Made items[] = {
      {0xA01A1, 0x401A1}, {0xA01A2, 0x401A2}, {0xA01A3, 0x401A3}, {0xA01A4, 0x401A4}};
  tables::ExpectItemIcons(m_state, items);
}

TEST_F(Room2000ATablesTest, EnterMakesEachObjectFromItsEntry) {
  RunScenario({.name = "entered", .room = kRoom});
  std::vector<tables::Made> made;
  for (uint32_t id :
       {0x20F01u, 0x20F02u, 0x20F03u, 0x20F04u, 0x20F05u, 0x20F06u, 0x20F07u, 0x20F08u,
        0x20F09u, 0x20F0Au, 0x20F0Bu, 0x20F0Cu, 0x20F0Du, 0x20F0Eu, 0x20F0Fu, 0x20F10u,
        0x20F11u, 0x20F12u, 0x20F13u, 0x20F14u, 0x20F15u, 0x20F16u, 0x20F17u, 0x20F18u,
        0x20F19u, 0x20F1Au, 0x20F1Bu, 0x20F1Cu, 0x20F1Du, 0x20F1Fu, 0x20F20u, 0x20F21u,
        0x20F22u, 0x20F23u, 0x20F24u, 0x20F25u, 0x20F26u, 0x20F27u, 0x20F28u}) {
    // The character clips come from entries 0x60000 higher, so 0x20F01 is expected from 0x80F01
    // and 0x20F28 from 0x80F28.
    made.push_back({id, id + 0x60000});
  }
  // These rows follow no fixed offset, so each is written out. Both 0x20F2C and 0x20F2B name
  // 0x80F25, so one entry is expected to feed two objects.
  const tables::Made others[] = {
      {0x20F2E, 0x80F2A}, {0x20F35, 0x80F31}, {0x20F3F, 0x80F3B}, {0x20F33, 0x80F2F},
      {0x20F34, 0x80F30}, {0x20F3D, 0x80F39}, {0x20F3E, 0x80F3A}, {0x20F29, 0x80F0B},
      {0x20F2A, 0x80F0E}, {0x20F3B, 0x80F37}, {0x20F3C, 0x80F38}, {0x20F37, 0x80F33},
      {0x20F36, 0x80F32}, {0x20F3A, 0x80F36}, {0x20F38, 0x80F34}, {0x20F39, 0x80F35},
      {0x20F2F, 0x80F2B}, {0x20F30, 0x80F2C}, {0x20F31, 0x80F2D}, {0x20F32, 0x80F2E},
      {0x20F2C, 0x80F25}, {0x20F2B, 0x80F25}, {0x20F2D, 0x80F29}, {0x106A1, 0x406A1},
      {0x106A2, 0x406A2}, {0x106A3, 0x406A3}, {0x106A4, 0x406A4}, {0x106A5, 0x406A5},
      {0x106A6, 0x406A6}, {0x20718, 0x80714}, {0x2093A, 0x8092E}};
  // The result is appended after the offset rows, so the helper gets all of them in one call.
  made.insert(made.end(), std::begin(others), std::end(others));
  tables::ExpectMadeFrom(Scene(), made);
  const tables::Made sounds[] = {{0xD01A1, 0x8001A1}, {0xD01A2, 0x8001A2}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // Only the sound Enter starts is given a count (no end).
  const tables::Loops loops[] = {{0xD01A1, 1}, {0xD01A2, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
  // The walk map is checked like any other object, by the id it gets and the entry it comes from.
  tables::ExpectWalkMapFrom(Scene(), {0x6000F, 0x800000F});
  // The walk map's bands, by their rows.
  const CWalkMap* map = Scene().GetWalkMap();
  // ASSERT rather than EXPECT, because the band loop below would dereference a null map.
  ASSERT_NE(map, nullptr);
  const std::pair<int, int> bands[] = {{124, 239}, {110, 137}, {70, 153}, {105, 145}, {85, 135}};
  // Bands are numbered from 1, so band n reads row n-1; band 3, for example, must span rows 70 to
  // 153.
  for (int band = 1; band <= 5; ++band) {
    EXPECT_EQ(map->GetBand(band).top, bands[band - 1].first) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bands[band - 1].second) << band;
  }
  // The map returned by GetWalkMap must be the very object registered under 0x6000F, not a second
  // copy.
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x6000F));
}

TEST_F(Room2000ATablesTest, EnterPlacesLayersAndGroupsTheObjects) {
  RunScenario({.name = "entered", .room = kRoom});
  std::vector<tables::At> at;
  // Adds one row per id, all at the same point, so clips that share an origin are written once.
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({195, 25}, {0x20F01, 0x20F02, 0x20F05, 0x20F2E, 0x20F35, 0x20F06, 0x20F07, 0x20F08, 0x20F3F,
                    0x20F33, 0x20F34, 0x20F09, 0x20F3D, 0x20F3E});
  place({170, 25}, {0x20F03});
  place({195, 26}, {0x20F04});
  place({170, 24}, {0x20F0A, 0x20F0B, 0x20F29, 0x20F0C});
  place({81, 34}, {0x20F0D, 0x20F0E, 0x20F2A, 0x20F11, 0x20F12, 0x20F3B, 0x20F37, 0x20F39});
  place({240, 50}, {0x20F18, 0x20F19, 0x20F1A, 0x20F1F});
  place({240, 49}, {0x20F2F, 0x20F30, 0x20F31, 0x20F1B, 0x20F1C, 0x20F1D});
  place({192, 47}, {0x20F20, 0x20F21, 0x20F22, 0x20F32});
  // A negative x is expected as it stands; the position is compared exactly, not clamped.
  place({-20, 47}, {0x20F23, 0x20F24, 0x20F25, 0x20F2C, 0x20F2B, 0x20F26, 0x20F27, 0x20F28});
  place({161, 129}, {0x106A1});
  place({22, 104}, {0x106A2});
  place({59, 108}, {0x106A3});
  place({212, 105}, {0x106A4});
  place({0, 86}, {0x106A5});
  place({99, 112}, {0x106A6});
  place({25, 81}, {0x20F2D});
  place({182, 85}, {0x20718, 0x2093A});
  tables::ExpectPositions(Scene(), at);

  // A layer of 0 is expected for three objects, and 0x106A4 is expected at 33000, far above every
  // other value here.
  const tables::Layer layers[] = {
      {0x106A1, 0},  {0x106A6, 0},  {0x106A3, 80},    {kNpcC, 61},   {0x20F19, 61}, {kNpcD, 60},
      {0x20F26, 60}, {0x20F2B, 66}, {kNpcB, 20},      {0x20F12, 20}, {kNpcA, 50},   {0x20F2E, 50},
      {0x106A2, 65}, {0x20F2D, 0},  {0xE0E01, 40},    {0xE0E05, 65}, {0xE0E06, 65}, {0xE0E02, 70},
      {0xE0E04, 70}, {0xE0E03, 0},  {0x106A4, 33000}, {0x106A5, 70}};
  tables::ExpectLayers(Scene(), layers);

  // Each row gives an id, a point, two sizes and a layer. The last row omits the layer, so that
  // field takes the Hotspot struct's default.
  const tables::Hotspot hotspots[] = {
      {0xE0E01, {162, 150}, 23, 30, 40}, {0xE0E05, {181, 124}, 18, 23, 65},
      {0xE0E06, {239, 132}, 14, 23, 65}, {0xE0E02, {299, 108}, 6, 15, 70},
      {0xE0E04, {235, 107}, 9, 15, 70},  {0xE0E03, {251, 54}, 68, 43}};
  tables::ExpectHotspots(Scene(), hotspots);

  // Each row pairs a talking clip with the clip it answers to; the last two rows pair 0x20718 and
  // 0x2093A with themselves.
  const tables::Mouth mouths[] = {{0x20F28, 0x20F23}, {0x20F22, 0x20F32}, {0x20F1B, 0x20F2F},
                                  {0x20F1C, 0x20F30}, {0x20F1D, 0x20F31}, {0x20F06, 0x20F2E},
                                  {0x20F07, 0x20F35}, {0x20F08, 0x20F33}, {0x20F3F, 0x20F34},
                                  {0x20F3D, 0x20F3E}, {0x20F14, 0x20F12}, {0x20F15, 0x20F13},
                                  {0x20F16, 0x20F3B}, {0x20F17, 0x20F3C}, {0x20F36, 0x20F38},
                                  {0x20F3A, 0x20F39}, {0x20718, 0x20718}, {0x2093A, 0x2093A}};
  tables::ExpectMouthClips(Scene(), mouths);

  // Each character's group must hold exactly these clips. The two one-clip groups tie 0x20718 and
  // 0x2093A to groups outside the four characters.
  const tables::Group groups[] = {
      {kNpcA,
       {0x20F01, 0x20F02, 0x20F03, 0x20F04, 0x20F05, 0x20F2E, 0x20F35, 0x20F06, 0x20F07, 0x20F08,
        0x20F3F, 0x20F33, 0x20F34, 0x20F09, 0x20F3D, 0x20F3E, 0x20F0A, 0x20F0B, 0x20F29, 0x20F0C}},
      {kNpcB,
       {0x20F0D, 0x20F0E, 0x20F2A, 0x20F0F, 0x20F10, 0x20F11, 0x20F12, 0x20F13, 0x20F3B, 0x20F3C,
        0x20F37, 0x20F14, 0x20F15, 0x20F16, 0x20F17, 0x20F36, 0x20F3A, 0x20F38, 0x20F39}},
      {kNpcC,
       {0x20F18, 0x20F19, 0x20F2F, 0x20F30, 0x20F31, 0x20F1A, 0x20F1B, 0x20F1C, 0x20F1D, 0x20F1F}},
      {kNpcD,
       {0x20F20, 0x20F21, 0x20F22, 0x20F32, 0x20F23, 0x20F24, 0x20F25, 0x20F2C, 0x20F2B, 0x20F26,
        0x20F27, 0x20F28}},
      {0x1000A3, {0x20718}},
      {0x1000E2, {0x2093A}},
  };
  tables::ExpectGroups(Scene(), groups);

  // Each character's listen clip is also a member of its group above; kNpcB listens with 0x20F12,
  // for example.
  const std::pair<uint32_t, uint32_t> listens[] = {
      {kNpcB, 0x20F12}, {kNpcC, 0x20F2F}, {kNpcD, 0x20F23}, {kNpcA, 0x20F2E}};
  for (auto [group, clip] : listens) EXPECT_EQ(GroupListen(group), clip) << std::hex << group;
  const tables::At talkPoints[] = {
      {kNpcA, {228, 22}}, {kNpcB, {115, 30}}, {kNpcC, {282, 47}}, {kNpcD, {25, 33}}};
  for (const tables::At& row : talkPoints) {
    EXPECT_EQ(Sprite(row.id)->m_ptTalkPoint, row.pos) << std::hex << row.id;
  }
  // The link flags are compared as whole values: 5 for the first two characters and 0x15 for the
  // other two.
  const std::pair<uint32_t, uint32_t> links[] = {
      {kNpcA, 5}, {kNpcB, 5}, {kNpcC, 0x15}, {kNpcD, 0x15}};
  for (auto [group, bits] : links)
    EXPECT_EQ(Sprite(group)->m_nLinkFlags, bits) << std::hex << group;
}

TEST_F(Room2000ATablesTest, EnterDrawsTheClipsByTheirPlanes) {
  RunScenario({.name = "entered", .room = kRoom});
  // Collects pairs of an id and its expected plane bits, so that one loop checks every sprite that
  // has drawing by priority turned on.
  std::vector<std::pair<uint32_t, uint32_t>> planes;
  for (uint32_t id :
       {0x20F01u, 0x20F02u, 0x20F03u, 0x20F04u, 0x20F05u, 0x20F2Eu, 0x20F35u, 0x20F06u, 0x20F07u,
        0x20F08u, 0x20F3Fu, 0x20F33u, 0x20F34u, 0x20F09u, 0x20F3Du, 0x20F3Eu}) {
    planes.push_back({id, 0x32000000});
  }
  // The fourth character's clips split between two plane values, and this list is checked apart
  // from the one below.
  for (uint32_t id : {0x20F20u, 0x20F21u, 0x20F22u, 0x20F32u, 0x20F25u, 0x20F2Bu})
    planes.push_back({id, 0x2000000});
  for (uint32_t id : {0x20F23u, 0x20F24u, 0x20F26u, 0x20F27u, 0x20F28u})
    planes.push_back({id, 0x6000000});
  const std::pair<uint32_t, uint32_t> others[] = {
      {kNpcB, 0x8000000},   {0x20F12, 0x8000000}, {kNpcC, 0x2000000},  {0x20F19, 0x2000000},
      {0x106A1, 0x2000000}, {0x20F2D, 0x4000000}, {0x106A2, 0x2000000}};
  planes.insert(planes.end(), std::begin(others), std::end(others));
  // Each listed sprite must have priority on and carry exactly these plane bits.
  for (auto [id, bits] : planes) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, bits) << std::hex << id;
  }
  // 0x106A4 is also in the next loop: priority off but draw flag 10 set.
  for (uint32_t id : {0x20F0Au, 0x20F0Bu, 0x20F29u, 0x20F0Cu, 0x106A3u, 0x106A4u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }
  for (uint32_t id : {0x106A4u, 0x106A5u, 0x106A6u}) {
    EXPECT_EQ(Sprite(id)->m_bDrawFlag10, 1) << std::hex << id;
  }
  // Of all the sprites here, only 0x106A6 is checked for opacity and draw flag 80.
  EXPECT_EQ(Sprite(0x106A6)->m_nOpacity, 75);
  EXPECT_EQ(Sprite(0x106A6)->m_bDrawFlag80, 1);
  EXPECT_EQ(Sprite(0x106A1)->m_bDrawFlag10, 0);
  // Every clip but the rest clips of three characters, and three pictures
  // (0x20F2C, the fourth's first step, is shown again as Start starts it).
  for (uint32_t id :
       {0x20F01u, 0x20F02u, 0x20F03u, 0x20F04u, 0x20F05u, 0x20F35u, 0x20F06u, 0x20F07u, 0x20F08u,
        0x20F3Fu, 0x20F33u, 0x20F34u, 0x20F09u, 0x20F3Du, 0x20F3Eu, 0x20F0Au, 0x20F0Bu, 0x20F29u,
        0x20F0Cu, 0x20F0Du, 0x20F0Eu, 0x20F2Au, 0x20F0Fu, 0x20F10u, 0x20F11u, 0x20F13u, 0x20F3Bu,
        0x20F3Cu, 0x20F37u, 0x20F14u, 0x20F15u, 0x20F16u, 0x20F17u, 0x20F36u, 0x20F3Au, 0x20F38u,
        0x20F39u, 0x20F18u, 0x20F2Fu, 0x20F30u, 0x20F31u, 0x20F1Au, 0x20F1Bu, 0x20F1Cu, 0x20F1Du,
        0x20F1Fu, 0x20F20u, 0x20F21u, 0x20F22u, 0x20F32u, 0x20F23u, 0x20F24u, 0x20F25u, 0x20F2Bu,
        0x20F26u, 0x20F27u, 0x20F28u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  // The pictures: the fourth character's (it takes it down in its idle),
  // the item's source (Start shows it later in the story) and the shadow
  // hidden; the others stay.
  for (uint32_t id : {0x106A2u, 0x106A3u, 0x106A6u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  for (uint32_t id : {0x106A4u, 0x106A5u, 0x20F2Du}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  // 0x20F2D is visible and also playing from Enter on.
  EXPECT_EQ(Clip(0x20F2D)->GetPlayState(), PLAY_PLAYING);
  // Character 0x1001A2 shows only its rest clip.
  for (uint32_t id :
       {0x20F18u, 0x20F2Fu, 0x20F30u, 0x20F31u, 0x20F1Au, 0x20F1Bu, 0x20F1Cu, 0x20F1Du, 0x20F1Fu}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  // Of that character's clips, only 0x20F19 stays visible.
  EXPECT_TRUE(Object(0x20F19).visible);
  // The first character's rest clip blinks endlessly at 2 frames a second.
  const CAnimSprite* rest = Clip(0x20F2E);
  // Six frames of 1, then one of 2; at 2 fps one pass lasts 3.5 seconds.
  EXPECT_EQ(rest->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(rest->m_nMode, ANIM_LIST);
  EXPECT_EQ(rest->GetFps(), 2);
  EXPECT_EQ(rest->m_nRepeat, 0u);
  EXPECT_EQ(rest->GetPlayState(), PLAY_PLAYING);
}

TEST_F(Room2000ATablesTest, StartGivesWalkPointsAndWhatCanBeTapped) {
  // These rows hold in both scenarios below: an id, the point walked to and the facing.
  const tables::WalkPoint common[] = {
      {0x106A1, {147, 145}, 225}, {0x106A3, {104, 184}, 135}, {0xE0E01, {127, 195}, 315},
      {0xE0E05, {192, 165}, 0},   {0xE0E06, {245, 165}, 0},   {0xE0E02, {270, 185}, 225},
      {0xE0E04, {217, 172}, 225}, {0xE0E03, {197, 175}, 225}, {kNpcA, {182, 145}, 225},
      {kNpcB, {145, 130}, 135},   {kNpcC, {225, 180}, 225}};
  // This first run sets no variables, so 0xF0005 is left as the room makes it.
  RunScenario({.name = "the first place", .room = kRoom});
  tables::ExpectWalkPoints(Scene(), common);
  const tables::WalkPoint first[] = {{kNpcD, {110, 144}, 90}};
  tables::ExpectWalkPoints(Scene(), first);
  // 0xE0E04 has a hotspot and a walk point above, yet it is expected not to be tappable. 0x20F2E
  // and 0x20F19 are tappable clips.
  const uint32_t tappable[] = {0x106A1, 0x106A3, kNpcA,   kNpcC,   kNpcD,   kNpcB,  0xE0E01,
                               0xE0E05, 0xE0E06, 0xE0E02, 0xE0E03, 0x20F2E, 0x20F19};
  const uint32_t notTappable[] = {0xE0E04, 0x106A2, 0x106A4, 0x106A5, 0x106A6, 0x20F2D};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  // Setting 0xF0005 to 1 moves only the fourth character's walk point, from (110, 144) facing 90
  // to (182, 143) facing 270; the common rows are checked again to show that they do not change.
  RunScenario({.name = "the second place", .room = kRoom, .vars = {{0xF0005, 1}}});
  tables::ExpectWalkPoints(Scene(), common);
  const tables::WalkPoint second[] = {{kNpcD, {182, 143}, 270}};
  tables::ExpectWalkPoints(Scene(), second);
}

}  // namespace
}  // namespace kit::room2000A_tables
