// Room 0x20009 as Define, Enter and Start build it, checked against tables
// written down apart from the room's own: the variables of its page, the
// entry of each object, positions, layers, priorities, walk points and
// facings, hotspots, mouth and listen clips, the characters' clips and
// talk points and what can be tapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "rooms/opening/Room20009Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20009_tables {
namespace {

constexpr uint32_t kRoom = 0x20009;
using room20009::kCornerGroup;
using room20009::kIdleCharacter;
using room20009::kSequenceCharacter;

using Room20009TablesTest = RoomKit;

// StartGame alone, without entering the room, must already declare the page's variables: the block
// bounded by 0xE0001 and 0xE0018, the came-from flag this room raises on Start, and the three item
// icons.
TEST_F(Room20009TablesTest, DefineDeclaresThePagesVariables) {
  StartGame();
  tables::ExpectDeclared(m_state, 0xE0001, 0xE0018);
  EXPECT_TRUE(m_state.HasVar(kCameFrom20009));
  tables::ExpectItemIcons(m_state, 0xA0181, 0xA0183, 0x40181);
  // Asserted first so that a missing track fails the test here instead of dereferencing null on
  // the next line.
  ASSERT_NE(Scene().FindTrack(0xC0008), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0008)->entryId, 0x2000008u);
}

TEST_F(Room20009TablesTest, EnterMakesEachObjectFromItsEntry) {
  RunScenario({.name = "entered", .room = kRoom});
  std::vector<tables::Made> made;
  // Each of the ids 0x20E01 to 0x20E20 is made from the entry 0x60000 above it, e.g. 0x20E01 from
  // 0x80E01 and 0x20E20 from 0x80E20.
  for (uint32_t id = 0x20E01; id <= 0x20E20; ++id) made.push_back({id, id + 0x60000});
  // These do not follow the +0x60000 rule. 0x20E26 and 0x20E27 reuse the entries of 0x20E03 and
  // 0x20E07, the first idle steps whose pictures the last steps play backward. 0x20E21 reuses
  // 0x20E09's entry. 0x20E22 and 0x20E23 take 0x80E21 and 0x80E22, one below their own ids.
  const tables::Made shared[] = {{0x20E26, 0x80E03}, {0x20E27, 0x80E07}, {0x20E21, 0x80E09},
                                 {0x20E23, 0x80E22}, {0x20E22, 0x80E21}, {0x20E24, 0x80E23},
                                 {0x20E25, 0x80E24}, {0x10681, 0x40681}, {0x10682, 0x40682},
                                 {0x20718, 0x80714}, {0x2093A, 0x8092E}};
  made.insert(made.end(), std::begin(shared), std::end(shared));
  tables::ExpectMadeFrom(Scene(), made);
  const tables::Made sounds[] = {{0xD0181, 0x800181}, {0xD0182, 0x800182}, {0xD0183, 0x800183}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The door's sound plays once; the other two are given no end.
  const tables::Loops loops[] = {{0xD0181, 0}, {0xD0182, 0}, {0xD0183, 1}};
  tables::ExpectLoopCounts(Scene(), loops);
  // The walk map object is made from its entry, and the next line checks that the scene's active
  // walk map is that same object, not a copy.
  tables::ExpectWalkMapFrom(Scene(), {0x6000E, 0x800000E});
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x6000E));
  // The walk map's two bands, by their rows.
  const CWalkMap* map = Scene().GetWalkMap();
  // Asserted so the band reads below never go through a null map.
  ASSERT_NE(map, nullptr);
  // GetBand counts from 1, hence bands[band - 1]. Band 1 covers rows 173 to 239 and band 2 rows 19
  // to 177, so the two overlap on rows 173 to 177.
  const std::pair<int, int> bands[] = {{173, 239}, {19, 177}};
  for (int band = 1; band <= 2; ++band) {
    EXPECT_EQ(map->GetBand(band).top, bands[band - 1].first) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bands[band - 1].second) << band;
  }
}

TEST_F(Room20009TablesTest, EnterPlacesLayersAndGroupsTheObjects) {
  RunScenario({.name = "entered", .room = kRoom});
  std::vector<tables::At> at;
  // The six sequence-character clips listed here share one anchor, (253, 113). The idle
  // character's clips below share (103, 90), and the corner group's share (187, 200).
  for (uint32_t id : {0x20E0Bu, 0x20E0Cu, 0x20E11u, 0x20E18u, 0x20E22u, 0x20E25u})
    at.push_back({id, {253, 113}});
  for (uint32_t id : {0x20E02u, 0x20E03u, 0x20E09u, 0x20E0Au, 0x20E27u})
    at.push_back({id, {103, 90}});
  for (uint32_t id : {0x20E1Bu, 0x20E1Cu, 0x20E1Du}) at.push_back({id, {187, 200}});
  // Objects with a point of their own. 0x20E19 and 0x20E1F share (142, 2), and 0x20718 and 0x2093A
  // share (182, 85).
  const tables::At loose[] = {{0x20E23, {107, 92}}, {0x20E01, {31, 90}},  {0x20E19, {142, 2}},
                              {0x20E1F, {142, 2}},  {0x20E1A, {165, 26}}, {0x20E1E, {268, 154}},
                              {0x20E20, {125, 81}}, {0x10681, {96, 151}}, {0x10682, {124, 177}},
                              {0x20718, {182, 85}}, {0x2093A, {182, 85}}};
  at.insert(at.end(), std::begin(loose), std::end(loose));
  tables::ExpectPositions(Scene(), at);

  // 33000 is the layer the room's other tests read as "in front of the hero". The corner group and
  // its clip 0x20E1D start there, while the idle character starts at 20.
  const tables::Layer layers[] = {
      {0xE0D01, 20},        {0xE0D02, 10}, {0xE0D03, 30},         {0xE0D04, 0},
      {0xE0D06, 10},        {0xE0D07, 0},  {0xE0D08, 20},         {0x10681, 40},
      {0x20E1E, 10},        {0x20E20, 0},  {0x20E01, 0},          {0x10682, 0},
      {kIdleCharacter, 20}, {0x20E09, 20}, {kCornerGroup, 33000}, {0x20E1D, 33000}};
  tables::ExpectLayers(Scene(), layers);

  // Where a fifth number is given, it equals that hotspot's layer in the table above. The two
  // hotspots at layer 0, 0xE0D04 and 0xE0D07, leave it out.
  const tables::Hotspot hotspots[] = {
      {0xE0D01, {83, 47}, 65, 36, 20},   {0xE0D02, {0, 172}, 63, 54, 10},
      {0xE0D03, {90, 155}, 31, 41, 30},  {0xE0D04, {295, 77}, 24, 21},
      {0xE0D06, {127, 113}, 34, 27, 10}, {0xE0D07, {125, 72}, 42, 40},
      {0xE0D08, {172, 205}, 197, 34, 20}};
  tables::ExpectHotspots(Scene(), hotspots);

  // 0x20718 and 0x2093A are paired with themselves. Each is also the only member of its group
  // below.
  const tables::Mouth mouths[] = {{0x20E0A, 0x20E09}, {0x20E11, 0x20E22}, {0x20E12, 0x20E24},
                                  {0x20E13, 0x20E25}, {0x20718, 0x20718}, {0x2093A, 0x2093A}};
  tables::ExpectMouthClips(Scene(), mouths);

  const tables::Group groups[] = {
      {kSequenceCharacter,
       {0x20E0B, 0x20E22, 0x20E24, 0x20E25, 0x20E0C, 0x20E0D, 0x20E0E, 0x20E0F, 0x20E10, 0x20E11,
        0x20E12, 0x20E13, 0x20E14, 0x20E15, 0x20E16, 0x20E17, 0x20E18}},
      {kIdleCharacter,
       {0x20E02, 0x20E03, 0x20E26, 0x20E04, 0x20E05, 0x20E06, 0x20E07, 0x20E27, 0x20E08, 0x20E09,
        0x20E21, 0x20E0A, 0x20E23}},
      {kCornerGroup, {0x20E1B, 0x20E1D, 0x20E1C}},
      {0x1000A3, {0x20718}},
      {0x1000E2, {0x2093A}},
  };
  tables::ExpectGroups(Scene(), groups);
  // The idle character listens with 0x20E09, the rest clip it shows between its idle sequences.
  EXPECT_EQ(GroupListen(kSequenceCharacter), 0x20E22u);
  EXPECT_EQ(GroupListen(kIdleCharacter), 0x20E09u);
  EXPECT_EQ(Sprite(kIdleCharacter)->m_ptTalkPoint, Point(135, 88));
  EXPECT_EQ(Sprite(kSequenceCharacter)->m_ptTalkPoint, Point(280, 95));
  // Both characters carry the value 5, and the corner group must not, so the flags set the two
  // characters apart from the corner group.
  EXPECT_EQ(Sprite(kIdleCharacter)->m_nLinkFlags, 5u);
  EXPECT_EQ(Sprite(kSequenceCharacter)->m_nLinkFlags, 5u);
  EXPECT_NE(Sprite(kCornerGroup)->m_nLinkFlags, 5u);

  for (uint32_t id : {kIdleCharacter, 0x20E09u, 0x20E01u, 0x20E19u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  }
  for (uint32_t id : {kSequenceCharacter, 0x20E0Bu, kCornerGroup, 0x20E1Fu, 0x20E1Au, 0x10681u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }
  EXPECT_EQ(Sprite(0x20E01)->m_nPriorityPlanes, 0x3000000u);
  // 0x10682 is the object that TheShadowFollowsTheSetting keeps hidden until the shadow setting is
  // turned on.
  const CSprite* shadow = Sprite(0x10682);
  EXPECT_EQ(shadow->m_bDrawFlag10, 1);
  EXPECT_EQ(shadow->m_nOpacity, 75);
  EXPECT_EQ(shadow->m_bDrawFlag80, 1);

  // What is on show and playing as the room opens.
  const std::pair<uint32_t, int> playing[] = {
      {0x20E0B, 5}, {0x20E20, 5}, {0x20E09, 1}, {0x20E1D, 10}};
  for (auto [id, fps] : playing) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetFps(), fps) << std::hex << id;
  }
  // The rest clip runs in list mode over a list that names frame 1 five times, with one repeat.
  EXPECT_EQ(Clip(0x20E09)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(Clip(0x20E09)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(0x20E09)->m_nRepeat, 1u);
  // 0x20E02 and 0x20E0C are checked again by the ranges below.
  for (uint32_t id : {0x20E0Cu, 0x20E22u, 0x20E02u, 0x20E21u, 0x20E1Bu, 0x20E1Cu, 0x20E19u,
                      0x20E1Fu, 0x20E1Au, 0x20E1Eu, 0x10682u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  // Every other clip of the two characters waits too: all but their rest
  // clips 0x20E0B and 0x20E09.
  std::vector<uint32_t> waiting = {0x20E0A, 0x20E23, 0x20E24, 0x20E25, 0x20E26, 0x20E27};
  // Both loops include their end ids: 0x20E02 to 0x20E08 adds seven ids, and 0x20E0C to 0x20E18
  // adds thirteen.
  for (uint32_t id = 0x20E02; id <= 0x20E08; ++id) waiting.push_back(id);
  for (uint32_t id = 0x20E0C; id <= 0x20E18; ++id) waiting.push_back(id);
  for (uint32_t id : waiting) EXPECT_FALSE(Object(id).visible) << std::hex << id;
  // Neither of these is in the playing table, yet both are on show from the start.
  for (uint32_t id : {0x20E01u, 0x10681u}) EXPECT_TRUE(Object(id).visible) << std::hex << id;
}

TEST_F(Room20009TablesTest, StartGivesWalkPointsAndWhatCanBeTapped) {
  RunScenario({.name = "entered", .room = kRoom});
  // Each row gives an id, the point the hero walks to, and the facing in degrees. Several targets
  // share a point: 0x20E1E, 0xE0D04 and the sequence character all use (242, 170) at 225. The
  // scripted arrival ends on the walk map's cell of 0xE0D07's (185, 117).
  const tables::WalkPoint walkPoints[] = {
      {0x20E01, {92, 210}, 135},         {0x10681, {130, 215}, 135},
      {0x20E1E, {242, 170}, 225},        {0xE0D01, {107, 210}, 180},
      {0xE0D02, {92, 215}, 90},          {0xE0D03, {130, 215}, 135},
      {0xE0D04, {242, 170}, 225},        {0xE0D06, {170, 145}, 135},
      {0xE0D08, {200, 218}, 0},          {0xE0D07, {185, 117}, 90},
      {kIdleCharacter, {160, 202}, 135}, {kSequenceCharacter, {242, 170}, 225},
      {kCornerGroup, {200, 218}, 0}};
  tables::ExpectWalkPoints(Scene(), walkPoints);
  // The rest clip 0x20E09 can be tapped on its own. The ambient clip, the shadow and the two
  // single-clip groups cannot.
  const uint32_t tappable[] = {0x20E01,        kSequenceCharacter,
                               kIdleCharacter, kCornerGroup,
                               0x10681,        0x20E1E,
                               0xE0D01,        0xE0D02,
                               0xE0D03,        0xE0D04,
                               0xE0D06,        0xE0D08,
                               0xE0D07,        0x20E09};
  const uint32_t notTappable[] = {0x20E19, 0x20E20, 0x10682, 0x1000A3, 0x1000E2};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  // The character's layer as the hero last left it.
  RunScenario(
      {.name = "beside the character",
       .room = kRoom,
       .vars = {{0xE0014, 1}},
       .expectObjects = {{.id = kIdleCharacter, .layer = 33000}, {.id = 0x20E09, .layer = 33000}}});
  // With 0xE0013 instead of 0xE0014, only the idle character is checked, and it stays at its table
  // layer of 20.
  RunScenario({.name = "away from it",
               .room = kRoom,
               .vars = {{0xE0013, 1}},
               .expectObjects = {{.id = kIdleCharacter, .layer = 20}}});
}

}  // namespace
}  // namespace kit::room20009_tables
