// Room 0x2000B's set-up against tables written down apart from the room's
// own: where every clip of the ten characters stands and on which layer,
// what each character listens with and where it talks, which clips show,
// the sounds and what the scene asks of them.
#include <gtest/gtest.h>

#include <vector>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit {
namespace room2000btables {

constexpr uint32_t kScene = 0x2000B;
constexpr int kNoTalkPoint = -1;

// A character: its clips, the place and layer of those that stand where
// the character does, its listen (rest) clip and talk point.
struct Character {
  uint32_t group;
  std::vector<uint32_t> clips;
  Point place;
  int layer;  // -1: left as made
  uint32_t listen;
  Point talk;
};

const Character kCharacters[] = {
    {0x1004A1,
     {0x22415, 0x22416, 0x22417, 0x22418, 0x22428, 0x22419, 0x2241A, 0x2241B, 0x22441, 0x22420,
      0x2243C, 0x22442, 0x22443, 0x22433, 0x22440, 0x22435},
     {175, 65},
     30,
     0x22415,
     {215, 60}},
    {0x1004A2, {0x22410, 0x2240F, 0x22437}, {42, 50}, 10, 0x2240F, {62, 42}},
    {0x1004A3, {0x22412, 0x22413, 0x22438}, {5, 50}, 10, 0x22412, {kNoTalkPoint, 0}},
    {0x1004A4, {0x22431}, {5, 50}, -1, 0x22431, {kNoTalkPoint, 0}},
    {0x1004A5, {0x2242A, 0x2242B, 0x2244A, 0x2244B}, {72, 45}, 0, 0x2242A, {105, 42}},
    {0x1004A6, {0x22401, 0x2242D, 0x22403, 0x22402}, {257, 72}, 0, 0x22401, {271, 63}},
    {0x1004A7, {0x22429, 0x2242C, 0x22439}, {15, 30}, 0, 0x22429, {54, 23}},
    {0x1004A8, {0x22427, 0x22448, 0x22449, 0x22426, 0x2243B}, {140, 54}, 20, 0x22426, {163, 42}},
    {0x1004A9, {0x2242E, 0x2243D, 0x2243E, 0x2243A, 0x2242F}, {110, 52}, 10, 0x2242F, {143, 42}},
    {0x1004AA,
     {0x22409, 0x22444, 0x22432, 0x22404, 0x22405, 0x22406, 0x22407, 0x22408, 0x22434, 0x2240A,
      0x2240B, 0x2240C, 0x22445, 0x22446, 0x22447, 0x2240D, 0x2240E},
     {70, 52},
     30,
     0x22432,
     {kNoTalkPoint, 0}},
};

// Clips that stand apart from their character.
const tables::At kOwnPlaces[] = {
    {0x2241B, {181, 72}}, {0x22420, {181, 72}}, {0x22441, {181, 72}}, {0x22442, {181, 72}},
    {0x22435, {187, 75}}, {0x2242D, {260, 72}}, {0x2243D, {115, 52}}, {0x2243E, {115, 52}},
    {0x22404, {0, 50}},   {0x22405, {0, 50}},   {0x2240C, {64, 52}},  {0x2240D, {68, 51}},
    {0x22430, {-10, 40}}, {0x22436, {-10, 40}},
};

bool StandsApart(uint32_t clip) {
  for (const tables::At& row : kOwnPlaces) {
    if (row.id == clip) return true;
  }
  return false;
}

class Room2000BTablesTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    RunScenario({.name = "enter", .room = kScene});
  }
};

TEST_F(Room2000BTablesTest, EveryCharacterStandsTalksAndListensAsItsTableSays) {
  std::vector<tables::Group> groups;
  std::vector<tables::At> places(std::begin(kOwnPlaces), std::end(kOwnPlaces));
  std::vector<tables::Layer> layers = {{0x22430, 0}, {0x22436, 0}};
  for (const Character& c : kCharacters) {
    groups.push_back({c.group, c.clips});
    for (uint32_t clip : c.clips) {
      if (!StandsApart(clip)) places.push_back({clip, c.place});
      if (c.layer >= 0) layers.push_back({clip, c.layer});
    }
    EXPECT_EQ(GroupListen(c.group), c.listen) << std::hex << c.group;
    if (c.talk.x != kNoTalkPoint) {
      EXPECT_EQ(Sprite(c.group)->m_ptTalkPoint, c.talk) << std::hex << c.group;
    }
  }
  // The two characters whose layer is set on the group itself.
  layers.push_back({0x1004A1, 30});
  layers.push_back({0x1004AA, 30});
  places.push_back({0x1004A1, {175, 65}});
  tables::ExpectGroups(Scene(), groups);
  tables::ExpectPositions(Scene(), places);
  tables::ExpectLayers(Scene(), layers);
}

TEST_F(Room2000BTablesTest, OnlyTheRestClipsShow) {
  // The late character 0x1004AA shows nothing, not even its rest clip.
  for (const Character& c : kCharacters) {
    for (uint32_t clip : c.clips) {
      const bool rest = clip == c.listen && c.group != 0x1004AA;
      EXPECT_EQ(Object(clip).visible, rest) << std::hex << clip;
    }
  }
  EXPECT_TRUE(Object(0x22430).visible);
  EXPECT_FALSE(Object(0x22436).visible);
  EXPECT_FALSE(Object(0x109A2).visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
}

TEST_F(Room2000BTablesTest, DefineDeclaresThePageAndTheTrack) {
  tables::ExpectDeclared(m_state, 0x290002, 0x290008);
  EXPECT_TRUE(m_state.HasVar(kCameFrom2000B));
  ASSERT_NE(Scene().FindTrack(0xC0019), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0019)->entryId, 0x2000019u);
}

TEST_F(Room2000BTablesTest, TheSoundsAndTheWalkMapComeFromTheirEntries) {
  const tables::Made sounds[] = {{0xD0461, 0x800461}, {0xD0462, 0x800462}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The opening sound and the track, both started by Enter, are given no
  // end; the frame trigger's sound plays once.
  const tables::Loops loops[] = {{0xD0461, 0}, {0xD0462, 1}, {0xC0019, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
  const tables::Made made[] = {{0x109A2, 0x409A2}};
  tables::ExpectMadeFrom(Scene(), made);
  tables::ExpectWalkMapFrom(Scene(), {0x60016, 0x8000016});
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x60016));
  EXPECT_EQ(Commands("0xd0461 "), (std::vector<std::string>{"0xd0461 play 0"}));
  EXPECT_TRUE(Commands("0xd0462 ").empty()) << "the frame trigger's sound waits for it";
}

}  // namespace room2000btables
}  // namespace kit
