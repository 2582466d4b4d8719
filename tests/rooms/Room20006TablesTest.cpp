// Room 0x20006 built from its tables: the entry each object is made from,
// the variables it declares, positions, layers, hotspot rectangles, walk
// points, mouth clips and what can be tapped, each written down apart from
// the room's own tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "tests/rooms/Room20006Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit {
namespace {

// Builds the expected pairs of object id and the entry it is made from, one pair per id in the
// listed inclusive ranges plus two extra clips; ids between the ranges, such as 0x20B08 or
// 0x10629, are not in the list.
std::vector<tables::Made> MadeFrom20006() {
  std::vector<tables::Made> made;
  for (auto [first, last] :
       {std::pair{0x20B01u, 0x20B07u}, std::pair{0x20B09u, 0x20B33u}, std::pair{0x20B42u, 0x20B51u},
        std::pair{0x20B57u, 0x20B68u}, std::pair{0x20B6Bu, 0x20B91u}, std::pair{0x10621u, 0x10628u},
        std::pair{0x1062Au, 0x1062Bu}}) {
    // Both ends of each range are included, so the pair {0x20B01u, 0x20B07u} adds seven ids.
    for (uint32_t id = first; id <= last; ++id) {
      // Clips 0x20Bnn from 0x80Bnn, pictures 0x106nn from 0x406nn.
      const uint32_t entry = id < 0x20000 ? id + 0x30000 : id + 0x60000;
      // 0x20B1C is the one id in the ranges whose entry breaks the offset rule: by the rule it
      // would be 0x80B1C, but it is made from 0x80B78.
      made.push_back({id, id == 0x20B1C ? 0x80B78u : entry});
    }
  }
  // These two clips lie outside the room's ranges, and their entries do not follow the offset
  // either (0x20718 plus 0x60000 would be 0x80718, not 0x80714); the groups table below puts each
  // alone in groups 0x1000A3 and 0x1000E2.
  made.push_back({0x20718, 0x80714});
  made.push_back({0x2093A, 0x8092E});
  return made;
}

// The page 0xB0001 to 0xB0030 holds 48 ids, and 46 of them are expected to be declared; the five
// 0xD0000005 to 0xD0000009 variables must exist too.
TEST_F(Room20006Test, DefineDeclaresItsPageAndNothingElse) {
  EnterHub();
  for (uint32_t id = 0xB0001; id <= 0xB0030; ++id) {
    // The comparison catches both ways a table can drift: a gap that gets declared, or a declared
    // id that goes missing.
    EXPECT_EQ(m_state.HasVar(id), id != 0xB0009 && id != 0xB0021) << std::hex << id;
  }
  for (uint32_t id = 0xD0000005; id <= 0xD0000009; ++id) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
}

TEST_F(Room20006Test, EnterAndStartBuildTheRoomFromItsTables) {
  EnterHub();
  tables::ExpectMadeFrom(Scene(), MadeFrom20006());

  // Only the first hotspot row gives a fifth value; the other rows leave it out.
  const tables::Hotspot hotspots[] = {
      {0xE0A01, {517, 122}, 35, 11, 40}, {0xE0A02, {154, 21}, 21, 34}, {0xE0A03, {155, 60}, 26, 14},
      {0xE0A04, {234, 95}, 15, 21},      {0xE0A05, {289, 38}, 20, 28}, {0xE0A06, {565, 47}, 30, 50},
      {0xE0A07, {362, 37}, 155, 32},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  std::vector<tables::At> at;
  // Records one position for every id given, so clips that share a spot are listed once per spot
  // instead of once per id.
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({204, 31}, {0x20B09, 0x20B80, 0x20B81});
  place({204, 30}, {0x20B10, 0x20B12, 0x20B14, 0x20B16, 0x20B82, 0x20B83, 0x20B84, 0x20B85, 0x20B86,
                    0x20B89, 0x20B8C, 0x20B8D});
  place({195, 31}, {0x20B88});
  place({195, 30}, {0x20B01, 0x20B07, 0x20B33, 0x20B8B, 0x20B87});
  place({67, 83}, {0x20B22, 0x20B91, 0x20B6F, 0x20B70, 0x20B71});
  place({67, 84}, {0x20B73});
  place({67, 82}, {0x20B0C, 0x20B72, 0x20B74, 0x20B75, 0x20B76});
  place({67, 81}, {0x20B02, 0x20B0E, 0x20B32});
  place({62, 97}, {0x20B43});
  place({412, 47}, {0x20B1C, 0x20B1D, 0x20B78, 0x20B21});
  place({451, 46}, {0x20B15, 0x20B24, 0x20B27, 0x20B2F, 0x20B58, 0x20B6D});
  place({472, 73}, {0x20B25, 0x20B49});
  place({457, 46}, {0x20B2C, 0x20B6E, 0x20B77});
  place({160, 49}, {0x20B4A, 0x20B4E, 0x20B51, 0x20B90});
  place({126, 140}, {0x20B50});
  place({472, 85}, {0x20B30});
  place({469, 74}, {0x20B44});
  place({452, 72}, {0x20B0D});
  place({18, 54}, {0x20B0F});
  place({203, 71}, {0x20B1B});
  place({453, 80}, {0x20B0A});
  place({182, 85}, {0x20718, 0x2093A});
  const std::pair<uint32_t, Point> pictures[] = {
      {0x10621, {85, 91}},  {0x10622, {376, 78}}, {0x10623, {220, 65}},  {0x10624, {207, 70}},
      {0x10625, {207, 85}}, {0x10626, {354, 78}}, {0x10627, {84, 71}},   {0x10628, {121, 140}},
      {0x1062B, {65, 155}}, {0x20B8F, {469, 55}}, {0x1062A, {468, 159}},
  };
  for (const auto& [id, pos] : pictures) at.push_back({id, pos});
  tables::ExpectPositions(Scene(), at);

  // Layers cover characters, clips, pictures and hotspots alike; 0x20B8F at 55 sits above its
  // shadow 0x1062A at 52.
  const tables::Layer layers[] = {
      {0x20B0F, 20}, {0x10623, 10},  {0x10625, 10}, {0x20B43, 10},  {0x20B0A, 45}, {0x10627, 0},
      {0x1062B, 0},  {0x10628, 10},  {0x10621, 0},  {0x100123, 35}, {0x20B27, 35}, {0x100124, 50},
      {0x20B1D, 50}, {0x100122, 10}, {0x20B0E, 10}, {0x100165, 10}, {0x20B4E, 10}, {0x20B44, 43},
      {0x20B0D, 41}, {0xE0A01, 40},  {0xE0A02, 0},  {0x20B49, 42},  {0x20B25, 42}, {0x20B8F, 55},
      {0x1062A, 52}, {0x100121, 0},  {0x20B33, 0},  {0x10622, 0},   {0x20B1B, 0},
  };
  tables::ExpectLayers(Scene(), layers);

  // Each row gives the point the hero walks to for that object and a third value; the hero's point
  // 0x100124 at {488, 166} is the same place the return from room 10005 is expected to leave the
  // hero.
  const tables::WalkPoint walkPoints[] = {
      {0x10622, {385, 143}, 180},  {0x10626, {380, 141}, 135},  {0x10623, {245, 142}, 135},
      {0x20B0F, {87, 195}, 135},   {0x10628, {156, 154}, 90},   {0x10627, {165, 152}, 90},
      {0x10621, {165, 152}, 90},   {0x20B0A, {450, 147}, 180},  {0x10625, {245, 142}, 135},
      {0xE0A01, {532, 172}, 0},    {0xE0A06, {575, 167}, 180},  {0xE0A07, {432, 167}, 180},
      {0xE0A02, {157, 132}, 180},  {0xE0A03, {157, 132}, 180},  {0xE0A04, {262, 135}, 135},
      {0xE0A05, {287, 125}, 180},  {0x100121, {262, 135}, 135}, {0x100122, {127, 188}, 135},
      {0x100123, {510, 150}, 135}, {0x100124, {488, 166}, 135}, {0x100129, {510, 150}, 135},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  // The normal room's priorities; a character's planes reach its clips.
  std::vector<tables::Planes> planes;
  // Records one set of plane bits for every id given; 0x11000000 is the 0x10000000 bit and the
  // 0x01000000 bit together.
  const auto hide = [&planes](uint32_t bits, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) planes.push_back({id, bits});
  };
  // Each character is listed with its clips, since its planes reach them.
  hide(0x01000000, {0x100123, 0x20B1B, 0x20B0F});
  hide(0x02000000, {0x100124, 0x20B1D, 0x20B8F, 0x1062A});
  hide(0x11000000,
       {0x20B01, 0x20B07, 0x20B8E, 0x20B0B, 0x20B11, 0x20B13, 0x20B17, 0x20B18, 0x20B19, 0x20B1A,
        0x20B31, 0x20B33, 0x20B42, 0x20B46, 0x20B68, 0x20B87, 0x20B88, 0x20B8A, 0x20B8B});
  hide(0x10000000, {0x20B09, 0x20B10, 0x20B12, 0x20B14, 0x20B16, 0x20B80, 0x20B81, 0x20B82, 0x20B83,
                    0x20B84, 0x20B85, 0x20B86, 0x20B89, 0x20B8C, 0x20B8D});
  tables::ExpectPriorityPlanes(Scene(), planes);

  // Pairs each clip with its mouth clip; 0x20B1D is paired with itself.
  const tables::Mouth mouths[] = {
      {0x20B07, 0x20B88}, {0x20B09, 0x20B89}, {0x20B8E, 0x20B68}, {0x20B31, 0x20B87},
      {0x20B80, 0x20B81}, {0x20B82, 0x20B83}, {0x20B84, 0x20B85}, {0x20B8B, 0x20B8A},
      {0x20B8C, 0x20B8D}, {0x20B03, 0x20B73}, {0x20B04, 0x20B74}, {0x20B05, 0x20B75},
      {0x20B06, 0x20B76}, {0x20B0C, 0x20B72}, {0x20B22, 0x20B6F}, {0x20B47, 0x20B91},
      {0x20B5E, 0x20B70}, {0x20B5F, 0x20B71}, {0x20B2B, 0x20B5B}, {0x20B2C, 0x20B77},
      {0x20B2D, 0x20B5A}, {0x20B2E, 0x20B6B}, {0x20B2F, 0x20B6D}, {0x20B57, 0x20B6E},
      {0x20B59, 0x20B6C}, {0x20B1D, 0x20B1D}, {0x20B1E, 0x20B78}, {0x20B60, 0x20B79},
      {0x20B61, 0x20B7A}, {0x20B62, 0x20B7B}, {0x20B63, 0x20B7C}, {0x20B64, 0x20B7D},
      {0x20B65, 0x20B7E}, {0x20B66, 0x20B7F}, {0x20B51, 0x20B90},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  // Lists each character group's members; the girl's group 0x100124 holds the clip 0x20B1D that
  // the story test uses in her place.
  const tables::Group groups[] = {
      {0x100121, {0x20B01, 0x20B07, 0x20B09, 0x20B8E, 0x20B0B, 0x20B10, 0x20B11, 0x20B12, 0x20B13,
                  0x20B14, 0x20B16, 0x20B17, 0x20B18, 0x20B19, 0x20B1A, 0x20B31, 0x20B33, 0x20B42,
                  0x20B46, 0x20B68, 0x20B80, 0x20B81, 0x20B82, 0x20B83, 0x20B84, 0x20B85, 0x20B86,
                  0x20B87, 0x20B89, 0x20B88, 0x20B8A, 0x20B8B, 0x20B8C, 0x20B8D}},
      {0x100122, {0x20B02, 0x20B03, 0x20B04, 0x20B05, 0x20B06, 0x20B0C, 0x20B0E, 0x20B22, 0x20B23,
                  0x20B32, 0x20B45, 0x20B47, 0x20B91, 0x20B48, 0x20B43, 0x20B5C, 0x20B5D, 0x20B5E,
                  0x20B5F, 0x20B6F, 0x20B71, 0x20B70, 0x20B72, 0x20B73, 0x20B74, 0x20B75, 0x20B76}},
      {0x100123, {0x20B15, 0x20B24, 0x20B25, 0x20B49, 0x20B26, 0x20B27, 0x20B28, 0x20B29,
                  0x20B2A, 0x20B2B, 0x20B2C, 0x20B2D, 0x20B2E, 0x20B2F, 0x20B57, 0x20B58,
                  0x20B59, 0x20B5A, 0x20B5B, 0x20B77, 0x20B6B, 0x20B6C, 0x20B6D, 0x20B6E}},
      {0x100124, {0x20B1C, 0x20B1D, 0x20B1E, 0x20B60, 0x20B61, 0x20B62, 0x20B63, 0x20B64,
                  0x20B65, 0x20B66, 0x20B78, 0x20B79, 0x20B7A, 0x20B7B, 0x20B7C, 0x20B7D,
                  0x20B7E, 0x20B7F, 0x20B1F, 0x20B20, 0x20B67, 0x20B21}},
      {0x100129, {0x20B0D, 0x20B44}},
      {0x100165, {0x20B4A, 0x20B4B, 0x20B4C, 0x20B4D, 0x20B4E, 0x20B4F, 0x20B90, 0x20B50, 0x20B51}},
      {0x1000A3, {0x20718}},
      {0x1000E2, {0x2093A}},
  };
  tables::ExpectGroups(Scene(), groups);

  // Both lists are checked, so an object that gains or loses its tap fails the test either way.
  const uint32_t tappable[] = {
      0x100121, 0x100122, 0x100123, 0x100124, 0x100129, 0x10626, 0x10622, 0x10623,
      0x20B0F,  0x20B43,  0x10628,  0x10627,  0x10621,  0x20B0A, 0x10625, 0x20B1D,
      0xE0A02,  0xE0A03,  0xE0A04,  0xE0A05,  0xE0A01,  0xE0A07, 0x20B33, 0x20B27,
  };
  const uint32_t notTappable[] = {0xE0A06, 0x100165, 0x20B4E, 0x10624, 0x1062A,
                                  0x1062B, 0x20B1B,  0x20B30, 0x20B8F};
  tables::ExpectTappable(Scene(), tappable, notTappable);
}

// Sound entries follow a fixed offset: 0xD0121 comes from 0xD0121 minus 0xD0000 plus 0x800000,
// that is 0x800121.
TEST_F(Room20006Test, TheSoundsComeFromTheirEntriesWithTheirLoopCounts) {
  EnterHub();
  std::vector<tables::Made> sounds;
  for (uint32_t id = 0xD0121; id <= 0xD0125; ++id) sounds.push_back({id, id - 0xD0000 + 0x800000});
  tables::ExpectSoundsFrom(Scene(), sounds);
  // Only the sound of the keeper's absence is given a count (endless).
  const tables::Loops loops[] = {
      {0xD0121, 1}, {0xD0122, 1}, {0xD0123, 1}, {0xD0124, 1}, {0xD0125, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
}

// Start chooses the walk map and its priority bands by the story.
TEST_F(Room20006Test, StartTakesTheWalkMapOfTheStory) {
  // One priority band's vertical extent, compared against the walk map's band of the same number.
  struct Band {
    int top, bottom;
  };
  // Each row enters the room with its own variables and new-game flag, then names the walk map
  // entry and bands that must result.
  const struct {
    const char* name;
    VarValues vars;
    bool newGame;
    tables::Made map;
    std::vector<Band> bands;
  } rows[] = {
      {"the arrival", {}, true, {0x60009, 0x8000009}, {}},
      {"the normal room",
       {},
       false,
       {0x60030, 0x8000030},
       {{0, 239}, {6, 138}, {72, 141}, {0, 75}}},
      {"after room 0x20007's scene",
       {{0xC0002, 1}},
       false,
       {0x60031, 0x8000031},
       {{0, 239}, {6, 138}, {72, 141}, {0, 75}, {0, 145}}},
      {"the late phase",
       {{0xD0000005, 0}},
       false,
       {0x60032, 0x8000032},
       {{0, 239}, {6, 133}, {72, 141}, {0, 75}, {0, 145}}},
      {"the late phase, after the scene",
       {{0xD0000005, 0}, {0xC0002, 1}},
       false,
       {0x60032, 0x8000032},
       {{0, 239}, {6, 133}, {72, 141}, {0, 75}, {0, 145}}},
  };
  // For each row the room is entered from scratch, so no row's map or bands carry over into the
  // next.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EnterHub(row.vars, row.newGame);
    tables::ExpectWalkMapFrom(Scene(), row.map);
    // ASSERT stops this row when the scene's walk map is not the object the table made, before
    // GetBand reads bands from the wrong map.
    ASSERT_EQ(Scene().GetWalkMap(), Scene().FindObject(row.map.id));
    // Bands are numbered from 1, so row.bands[0] is checked against band 1; the arrival lists no
    // bands and skips this loop.
    for (size_t i = 0; i < row.bands.size(); ++i) {
      const RECT& band = Scene().GetWalkMap()->GetBand(static_cast<int>(i) + 1);
      EXPECT_EQ(band.top, row.bands[i].top) << "band " << i + 1;
      EXPECT_EQ(band.bottom, row.bands[i].bottom) << "band " << i + 1;
    }
    if (row.newGame) continue;
    // The stand keeps the normal room's map, scaled like the hero.
    tables::ExpectWalkMapFrom(Scene(), {0x60030, 0x8000030});
    EXPECT_EQ(Sprite(0x20B8F)->m_pWalkMap, Scene().FindObject(0x60030));
    EXPECT_EQ(Sprite(0x20B8F)->m_ptFootOffset, Point(23, 110));
  }
}

// The characters' listen clips, link flags and talk points, and the clips
// Enter prepares and starts.
TEST_F(Room20006Test, EnterPreparesTheCharactersAndTheirClips) {
  // One entry into the room serves every check below; none of them changes the scene.
  EnterHub();
  const struct {
    uint32_t group;
    uint32_t listen;
    uint32_t linkFlags;
    Point talk;
  } characters[] = {
      {0x100121, 0x20B68, 5, {-1, -1}},  {0x100122, 0x20B70, 5, {90, 67}},
      {0x100123, 0x20B58, 5, {480, 42}}, {0x100124, 0x20B78, 9, {-1, -1}},
      {0x100165, 0x20B4F, 2, {-1, -1}},  {0x1000A3, 0x20718, 2, {-1, -1}},
      {0x1000E2, 0x2093A, 2, {-1, -1}},
  };
  // For each group the listen clip, link flags and talk point are compared, with the group id in
  // hex in any failure message.
  for (const auto& c : characters) {
    EXPECT_EQ(GroupListen(c.group), c.listen) << std::hex << c.group;
    // Only the girl's group 0x100124 has link flags 9; the three named talkers have 5 and the
    // other three groups have 2.
    EXPECT_EQ(Sprite(c.group)->m_nLinkFlags, c.linkFlags) << std::hex << c.group;
    EXPECT_EQ(Sprite(c.group)->m_ptTalkPoint, c.talk) << std::hex << c.group;
  }
  const std::pair<uint32_t, int> rates[] = {{0x20B0E, 3}, {0x20B32, 1}, {0x20B1D, 1},
                                            {0x20B78, 1}, {0x20B1C, 1}, {0x20B0A, 3},
                                            {0x20B49, 1}, {0x20B33, 10}};
  // Frame rates are read per clip; 0x20B33 at 10 frames a second is the host's idle clip checked
  // below.
  for (auto [id, fps] : rates) EXPECT_EQ(Clip(id)->GetFps(), fps) << std::hex << id;
  // The host's idle clip: frame 1 ten times over, three passes.
  EXPECT_EQ(Clip(0x20B33)->m_vFrameList, std::vector<int>(10, 1));
  EXPECT_EQ(Clip(0x20B33)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(0x20B33)->m_nRepeat, 3u);
  // Stored lists; their clips keep playing all their frames until a hook
  // says otherwise.
  EXPECT_EQ(Clip(0x20B0C)->m_vFrameList,
            (std::vector<int>{3, 4, 1, 2, 1, 4, 9, 10, 1, 3, 1, 2, 4, 2, 1, 10, 4, 3, 2, 10, 1}));
  EXPECT_EQ(Clip(0x20B2D)->m_vFrameList,
            (std::vector<int>{6, 2, 3, 4, 1, 7, 9, 8, 4, 5, 7, 1, 9, 2, 1, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Clip(0x20B0C)->m_nMode, ANIM_ALL);
  EXPECT_EQ(Clip(0x20B2D)->m_nMode, ANIM_ALL);
  // These three clips must already be playing once Enter has run.
  for (uint32_t id : {0x20B0Eu, 0x20B43u, 0x20B49u}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  // EXPECT_NE lets these clips be in any state but playing, so the test does not depend on whether
  // they are stopped or paused.
  for (uint32_t id : {0x20B32u, 0x20B0Cu, 0x20B2Du, 0x20B27u}) {
    EXPECT_NE(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
}

}  // namespace
}  // namespace kit
