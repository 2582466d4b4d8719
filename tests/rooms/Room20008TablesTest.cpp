// Room 0x20008 as Enter and Start build it, checked against tables written
// down apart from the room's own: the entry of each object, positions,
// layers, walk points and facings, hotspots, mouth and listen clips, the
// characters' clips and talk points, priorities, foot offsets and what can
// be tapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "rooms/opening/Room20008Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20008_tables {
namespace {

using ::room20008::kCompanion;
using ::room20008::kGuest;
using ::room20008::kHost;
using ::room20008::kPartner;
using ::room20008::kRoom;
using ::room20008::kSeller;

class Room20008TablesTest : public RoomKit {
 protected:
  // Flattens rows that share a point into one entry per id, in row order and then id order. For
  // example, {{235, 106}, {0x20D0B}} yields the single entry {0x20D0B, (235, 106)}. A row with an
  // empty id list adds nothing, and an id listed twice is kept twice.
  std::vector<tables::At> Places(
      std::initializer_list<std::pair<Point, std::vector<uint32_t>>> rows) {
    std::vector<tables::At> at;
    // The structured binding names each row's point pos and the ids placed on it ids.
    for (const auto& [pos, ids] : rows) {
      for (uint32_t id : ids) at.push_back({id, pos});
    }
    return at;
  }
};

TEST_F(Room20008TablesTest, DefineDeclaresThePagesVariables) {
  StartGame();
  // The declared variables are checked as the whole id range 0xD0001 to 0xD001A, and
  // kCameFrom20008 is checked on its own on the next line.
  tables::ExpectDeclared(m_state, 0xD0001, 0xD001A);
  EXPECT_TRUE(m_state.HasVar(kCameFrom20008));
  // Its ten items, each with the icon of its own number, and its track.
  tables::ExpectItemIcons(m_state, 0xA0161, 0xA016A, 0x40161);
  // The assert stops the test here, so the next line never dereferences a missing track.
  ASSERT_NE(Scene().FindTrack(0xC0017), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0017)->entryId, 0x2000017u);
}

TEST_F(Room20008TablesTest, EnterMakesEachObjectFromItsEntry) {
  RunScenario({.name = "entered", .room = kRoom});
  std::vector<tables::Made> made;
  // Both loops include their last id. Each id from 0x20D01 to 0x20D4B expects the entry id +
  // 0x60000, so 0x20D01 gives 0x80D01 and 0x20D4B gives 0x80D4B. The four ids from 0x10661 to
  // 0x10664 expect id + 0x30000, so 0x10661 gives 0x40661.
  for (uint32_t id = 0x20D01; id <= 0x20D4B; ++id) made.push_back({id, id + 0x60000});
  for (uint32_t id = 0x10661; id <= 0x10664; ++id) made.push_back({id, id + 0x30000});
  // These two entries follow neither offset, so they are written out one by one.
  made.push_back({0x20718, 0x80714});
  made.push_back({0x2093A, 0x8092E});
  tables::ExpectMadeFrom(Scene(), made);
  const tables::Made sounds[] = {{0xD0161, 0x800161}, {0xD0162, 0x800162}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // Each of the two sounds is expected to loop once.
  const tables::Loops loops[] = {{0xD0161, 1}, {0xD0162, 1}};
  tables::ExpectLoopCounts(Scene(), loops);
  tables::ExpectWalkMapFrom(Scene(), {0x6000D, 0x800000D});
  // The walk map's bands, by their rows.
  const CWalkMap* map = Scene().GetWalkMap();
  // The assert keeps the band loop below from reading through a null map.
  ASSERT_NE(map, nullptr);
  // Bands are numbered from 1, so band n reads bands[n - 1]; band 2 must span rows 17 to 176. The
  // bands overlap as written.
  const std::pair<int, int> bands[] = {{174, 239}, {17, 176}, {0, 179}};
  for (int band = 1; band <= 3; ++band) {
    // Streaming band into the failure message names the band that differs.
    EXPECT_EQ(map->GetBand(band).top, bands[band - 1].first) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bands[band - 1].second) << band;
  }
  // The pointers are compared, so the map the scene walks on must be the very object stored under
  // 0x6000D.
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x6000D));
}

TEST_F(Room20008TablesTest, EnterPlacesLayersAndGroupsTheObjects) {
  RunScenario({.name = "entered", .room = kRoom});
  // Places expands these rows, so every id in a row is expected at that row's point. The guest's
  // six clips at (151, -100) are above the top of the screen.
  tables::ExpectPositions(
      Scene(), Places({
                   {{204, 106},
                    {0x20D01, 0x20D03, 0x20D04, 0x20D06, 0x20D07, 0x20D08, 0x20D09, 0x20D0C,
                     0x20D0E, 0x20D0F}},
                   {{204, 105}, {0x20D02, 0x20D05, 0x20D0A, 0x20D0D, 0x20D27, 0x20D28}},
                   {{235, 106}, {0x20D0B}},
                   {{242, 107}, {0x20D32}},
                   {{233, 108}, {0x20D33}},
                   // The guest's group is moved off the screen last.
                   {{151, -100}, {0x20D14, 0x20D16, 0x20D19, 0x20D41, 0x20D46, 0x20D47}},
                   {{36, 101}, {0x20D11, 0x20D3E, 0x20D12, 0x20D3C, 0x20D3D, 0x20D31}},
                   {{37, 102}, {0x20D3F, 0x20D40}},
                   {{190, 87},
                    {0x20D1A, 0x20D1B, 0x20D1C, 0x20D1D, 0x20D1E, 0x20D29, 0x20D36, 0x20D37,
                     0x20D38, 0x20D39}},
                   {{286, 84}, {0x20D2A, 0x20D2B}},
                   {{17, 42}, {0x20D20, 0x20D21, 0x20D22, 0x20D23, 0x20D24, 0x20D25, 0x20D26}},
                   {{35, 55}, {0x20D48, 0x20D49}},
                   {{252, 77}, {0x20D2C, 0x20D2D, 0x20D4B}},
                   {{158, 116}, {0x10661}},
                   {{265, 225}, {0x10662}},
                   {{27, 142}, {0x10663}},
                   {{242, 197}, {0x10664}},
                   {{263, 169}, {0x20D10}},
                   {{16, 0}, {0x20D13}},
                   {{19, 22}, {0x20D4A}},
                   {{83, 0}, {0x20D1F}},
                   {{242, 210}, {0x20D2E}},
                   {{270, 200}, {0x20D2F}},
                   {{282, 210}, {0x20D30}},
                   {{182, 85}, {0x20718, 0x2093A}},
               }));

  // Pairs of object id and expected layer, in no id order. Hotspots, plain pictures and character
  // ids are mixed in one list.
  const tables::Layer layers[] = {
      {0x20D13, 20},    {0x20D4A, 0},     {0x10664, 0},        {0x20D1A, 20},    {0x10661, 10},
      {0x20D2E, 33001}, {0x20D2F, 33001}, {0x20D30, 33001},    {0x20D10, 50},    {0x10663, 33000},
      {kHost, 33000},   {0x20D0B, 33000}, {0x20D33, 33000},    {kSeller, 20},    {0x20D36, 20},
      {kGuest, 10},     {0x20D47, 10},    {kCompanion, 33010}, {0x20D31, 33010}, {0x20D20, 0},
      {0x20D21, 0},     {0x20D22, 0},     {0x20D23, 0},        {0x20D24, 0},     {0x20D25, 0},
      {0x20D26, 0},     {0x20D48, 0},     {0x20D49, 0},        {0xE0C01, 0},     {0xE0C02, 0},
      {0xE0C03, 0},     {0xE0C04, 0},     {0xE0C05, 0},        {0xE0C06, 0},     {0xE0C07, 0},
      {kPartner, 10},   {0x20D2B, 10},    {0x10662, 0},        {0x20D1F, 0},     {0x20D2C, 0},
  };
  tables::ExpectLayers(Scene(), layers);

  // Each hotspot gives its id, a point and two further numbers, compared as written by
  // ExpectHotspots.
  const tables::Hotspot hotspots[] = {
      {0xE0C01, {30, 83}, 21, 46},  {0xE0C02, {151, 57}, 17, 62},  {0xE0C03, {218, 72}, 21, 72},
      {0xE0C04, {276, 80}, 23, 32}, {0xE0C05, {25, 137}, 110, 25}, {0xE0C06, {78, 66}, 37, 28},
      {0xE0C07, {0, 39}, 60, 40},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  // Pairs each clip with the clip ExpectMouthClips expects for it. 0x20D29, 0x20718 and 0x2093A
  // map to themselves.
  const tables::Mouth mouths[] = {
      {0x20D12, 0x20D31}, {0x20D3C, 0x20D31}, {0x20D3D, 0x20D31}, {0x20D11, 0x20D3F},
      {0x20D3E, 0x20D40}, {0x20D17, 0x20D16}, {0x20D18, 0x20D34}, {0x20D19, 0x20D35},
      {0x20D3A, 0x20D3B}, {0x20D41, 0x20D42}, {0x20D44, 0x20D45}, {0x20D47, 0x20D46},
      {0x20D2A, 0x20D2B}, {0x20D1B, 0x20D36}, {0x20D1C, 0x20D37}, {0x20D1D, 0x20D38},
      {0x20D1E, 0x20D39}, {0x20D29, 0x20D29}, {0x20D04, 0x20D32}, {0x20D0E, 0x20D33},
      {0x20D0D, 0x20D0B}, {0x20718, 0x20718}, {0x2093A, 0x2093A},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  // Each character, or speaker id 0x1000A3 or 0x1000E2, with the objects expected in its group.
  // The host's group includes 0x20D32 and 0x20D33, which were placed on rows of their own above.
  const tables::Group groups[] = {
      {kSeller,
       {0x20D1A, 0x20D1B, 0x20D1C, 0x20D1D, 0x20D1E, 0x20D29, 0x20D36, 0x20D37, 0x20D38, 0x20D39}},
      {kHost,
       {0x20D01, 0x20D02, 0x20D03, 0x20D04, 0x20D05, 0x20D06, 0x20D07, 0x20D08, 0x20D09, 0x20D0A,
        0x20D0B, 0x20D0C, 0x20D0D, 0x20D0E, 0x20D0F, 0x20D27, 0x20D28, 0x20D32, 0x20D33}},
      {kGuest,
       {0x20D14, 0x20D15, 0x20D16, 0x20D17, 0x20D18, 0x20D19, 0x20D3A, 0x20D41, 0x20D44, 0x20D47,
        0x20D34, 0x20D35, 0x20D3B, 0x20D43, 0x20D42, 0x20D45, 0x20D46}},
      {kCompanion, {0x20D11, 0x20D3E, 0x20D12, 0x20D3C, 0x20D3D, 0x20D31, 0x20D3F, 0x20D40}},
      {kPartner, {0x20D2A, 0x20D2B}},
      {0x1000A3, {0x20718}},
      {0x1000E2, {0x2093A}},
  };
  tables::ExpectGroups(Scene(), groups);

  // Every group's listen clip is also a member of that group's list above, for example 0x20D16 for
  // the guest.
  const std::pair<uint32_t, uint32_t> listens[] = {
      {kHost, 0x20D0B},      {kPartner, 0x20D2B}, {kGuest, 0x20D16},  {kSeller, 0x20D36},
      {kCompanion, 0x20D31}, {0x1000A3, 0x20718}, {0x1000E2, 0x2093A}};
  // std::hex prints a failing group id in the same hex form the tables use.
  for (auto [group, clip] : listens) EXPECT_EQ(GroupListen(group), clip) << std::hex << group;

  const tables::At talkPoints[] = {{kHost, {259, 100}},
                                   {kGuest, {159, 50}},
                                   {kPartner, {293, 76}},
                                   {kSeller, {207, 76}},
                                   {kCompanion, {86, 97}}};
  for (const tables::At& row : talkPoints) {
    // Talk points are compared as exact points, not within a tolerance.
    EXPECT_EQ(Sprite(row.id)->m_ptTalkPoint, row.pos) << std::hex << row.id;
  }
  for (uint32_t id : {kGuest, kHost, kSeller, kPartner}) {
    // Only these four characters are checked for link flags 5. The companion is only required to
    // differ, with no value given.
    EXPECT_EQ(Sprite(id)->m_nLinkFlags, 5u) << std::hex << id;
  }
  EXPECT_NE(Sprite(kCompanion)->m_nLinkFlags, 5u);
}

TEST_F(Room20008TablesTest, EnterDrawsTheHeroClipsAndPicturesByTheirPlanes) {
  RunScenario({.name = "entered", .room = kRoom});
  // Each id with its priority-plane bits; every one of them must also have priority switched on.
  const std::pair<uint32_t, uint32_t> planes[] = {
      {kCompanion, 0x3000000}, {0x20D31, 0x3000000}, {kPartner, 0x3000000}, {0x20D24, 0x5000000},
      {0x20D23, 0x5000000},    {0x20D25, 0x5000000}, {0x20D26, 0x5000000},  {0x20D48, 0x5000000},
      {0x20D49, 0x5000000},    {0x10663, 0x5000000}, {0x20D2C, 0x8000000},  {0x20D2D, 0x8000000},
      {0x20D4B, 0x8000000}};
  for (auto [id, bits] : planes) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, bits) << std::hex << id;
  }
  // These stay with priority off. 0x20D20 shares the point (17, 42) with 0x20D23 to 0x20D26, which
  // do have planes.
  for (uint32_t id : {kHost, kSeller, kGuest, 0x20D20u, 0x10661u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }
  // Foot offsets, each required to come with a walk map. 0x20D20 and 0x20D2C are checked below to
  // have none.
  const tables::At feet[] = {{0x20D24, {23, 102}}, {0x20D25, {23, 102}}, {0x20D26, {28, 102}},
                             {0x20D23, {28, 102}}, {0x20D48, {19, 88}},  {0x20D49, {19, 88}},
                             {0x10663, {32, 10}}};
  for (const tables::At& row : feet) {
    EXPECT_EQ(Sprite(row.id)->m_ptFootOffset, row.pos) << std::hex << row.id;
    EXPECT_NE(Sprite(row.id)->m_pWalkMap, nullptr) << std::hex << row.id;
  }
  EXPECT_EQ(Sprite(0x20D20)->m_pWalkMap, nullptr);
  EXPECT_EQ(Sprite(0x20D2C)->m_pWalkMap, nullptr);

  const CSprite* shadow = Sprite(0x10664);
  // 0x10664 is checked for two draw flags and an opacity of 75.
  EXPECT_EQ(shadow->m_bDrawFlag10, 1);
  EXPECT_EQ(shadow->m_nOpacity, 75);
  EXPECT_EQ(shadow->m_bDrawFlag80, 1);
  for (uint32_t id : {0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
    // The three small clips run at 8 fps and are stopped straight after Enter.
    EXPECT_EQ(Clip(id)->GetFps(), 8) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_STOPPED) << std::hex << id;
  }
  // The guest's rest clip holds its first frame four beats of five.
  EXPECT_EQ(Clip(0x20D16)->GetFps(), 2);
  // The list shows frame 1 four times, then frame 2 once; at 2 fps it spans 2.5 seconds.
  EXPECT_EQ(Clip(0x20D16)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x20D16)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(0x20D16)->GetPlayState(), PLAY_STOPPED);
  for (uint32_t id : {0x20D13u, 0x20D4Au, 0x20D1Fu}) {
    // Unlike the stopped clips above, these three are already playing after Enter.
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
}

TEST_F(Room20008TablesTest, StartGivesWalkPointsAndWhatCanBeTapped) {
  // Walk points (id, point, facing) that hold in both scenarios below. The hotspots 0xE0C01,
  // 0xE0C05, 0xE0C06 and 0xE0C07 share (85, 190) but differ in facing.
  const tables::WalkPoint common[] = {
      {0x10661, {192, 172}, 135}, {0x20D10, {245, 177}, 270}, {0xE0C01, {85, 190}, 135},
      {0xE0C02, {167, 167}, 180}, {0xE0C03, {250, 160}, 135}, {0xE0C04, {257, 165}, 225},
      {0xE0C05, {85, 190}, 180},  {0xE0C06, {85, 190}, 180},  {0xE0C07, {85, 190}, 135},
      {kHost, {223, 214}, 225},   {kCompanion, {80, 185}, 0}, {kSeller, {250, 160}, 135},
      {kPartner, {257, 165}, 270}};
  RunScenario({.name = "the visitors not yet come", .room = kRoom});
  tables::ExpectWalkPoints(Scene(), common);
  // The guest is the only character whose walk point depends on the story, so it is checked apart
  // from the common table.
  const tables::WalkPoint away[] = {{kGuest, {80, 185}, 180}};
  tables::ExpectWalkPoints(Scene(), away);

  // Tappable ids include three characters and, beside them, listen clips 0x20D0B, 0x20D36, 0x20D16
  // and 0x20D2B.
  std::vector<uint32_t> tappable = {kHost,    kSeller, kGuest,  0x10661, 0x20D10,
                                    kPartner, 0x20D0B, 0x20D36, 0x20D16, 0x20D2B};
  // The loop includes both ends, adding all seven hotspots.
  for (uint32_t id = 0xE0C01; id <= 0xE0C07; ++id) tappable.push_back(id);
  // The companion and its listen clip 0x20D31 are here, unlike the other characters' clips. So are
  // the two speaker ids.
  const uint32_t notTappable[] = {kCompanion, 0x20D31, 0x10662, 0x10663,  0x10664,
                                  0x20D13,    0x20D2E, 0x20D2C, 0x1000A3, 0x1000E2};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  // After the visitors left: their clips are back home, hidden, and the
  // guest is walked to from another point.
  RunScenario({.name = "the visitors gone", .room = kRoom, .vars = {{0xD0011, 1}}});
  tables::ExpectWalkPoints(Scene(), common);
  const tables::WalkPoint here[] = {{kGuest, {143, 185}, 135}};
  tables::ExpectWalkPoints(Scene(), here);
  std::vector<tables::At> home;
  // Fifteen of the guest group's seventeen clips go to (77, 50). The remaining two, 0x20D47 and
  // 0x20D46, go to (90, 62) below.
  for (uint32_t id :
       {0x20D14u, 0x20D15u, 0x20D16u, 0x20D17u, 0x20D18u, 0x20D19u, 0x20D3Au, 0x20D41u, 0x20D44u,
        0x20D34u, 0x20D35u, 0x20D3Bu, 0x20D43u, 0x20D42u, 0x20D45u}) {
    home.push_back({id, {77, 50}});
  }
  home.push_back({0x20D47, {90, 62}});
  home.push_back({0x20D46, {90, 62}});
  tables::ExpectPositions(Scene(), home);
}

}  // namespace
}  // namespace kit::room20008_tables
