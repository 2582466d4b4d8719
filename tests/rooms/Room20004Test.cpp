// Room 0x20004 on the room kit: what Enter builds, its start from rooms
// 0x20001, 0x20005 and 0x20006 and after a load, the state Start rebuilds
// (pictures, the second character away, the door in either form, the
// first character's state, texts), the exits and their cursors, and the
// door operated from this side.
#include <gtest/gtest.h>

#include <span>
#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20004Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20004 {
namespace {

constexpr uint32_t kRoom = 0x20004;
using ::room20004::kDoorFirst;
using ::room20004::kDoorSecond;
using ::room20004::kDoorSecondForm;
using ::room20004::kFifth;
using ::room20004::kFirst;
using ::room20004::kFourth;
using ::room20004::kIntroRan;
using ::room20004::kPicturesGathered;
using ::room20004::kPictureTaken;
using ::room20004::kSecond;
using ::room20004::kSecondAway;
using ::room20004::kThird;

using Lines = std::vector<std::string>;

class Room20004Test : public ItemsOverExitTest {
 protected:
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20004", "sound 0xd00e3"};
  }
  // Into the room with the introduction already seen, unless the row says
  // otherwise.
  void Enter(VarValues vars = {}, std::optional<Point> heroAt = {}) {
    // kIntroRan goes to the front of the list, so a caller's own kIntroRan entry comes after it.
    vars.insert(vars.begin(), {kIntroRan, 1});
    EnterRoomWith(kRoom, vars, heroAt);
  }
  // Reads the visible flag of the scene object with this id; it does not check whether the object
  // exists.
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

// Lists every object id the room should create: six ranges, each counted inclusive of both ends,
// followed by five single ids that lie outside those ranges.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20901u, 0x20949u}, std::pair{0x105E1u, 0x105EAu},
                             std::pair{0xD00E1u, 0xD00E4u}, std::pair{0xE0801u, 0xE0807u},
                             std::pair{0x1000E1u, 0x1000E6u}, std::pair{0xF0001u, 0xF0003u}}) {
    // The loop uses <=, so the last id of each pair is included.
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x6000Bu, 0x100101u, 0x1004A4u, 0x1000A3u, 0x20718u}) ids.push_back(id);
  return ids;
}

TEST_F(Room20004Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  // Worked count: 0x20949 - 0x20901 + 1 = 73, then 10, 4, 7, 6 and 3 for the other ranges, plus
  // the 5 singles, for 108 in all. If a range bound is mistyped, this assertion fails before any
  // lookup runs.
  ASSERT_EQ(census.size(), 73u + 10 + 4 + 7 + 6 + 3 + 5);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // The id just past the first range must not exist, so 0x20949 is the true end of that range.
  EXPECT_EQ(Scene().FindObject(0x2094A), nullptr);
  // Leaving for another room must release every object that Enter made, so each census id must be
  // gone afterwards.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room20004Test, EnterBuildsTheRoomFromItsTables) {
  EnterRoom(kRoom);
  const tables::Made sounds[] = {
      {0xD00E1, 0x8000E1}, {0xD00E2, 0x8000E2}, {0xD00E3, 0x8000E3}, {0xD00E4, 0x8000E4}};
  // Each sound object is paired with the table entry it is built from.
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The ambient sound runs without end; the others play once.
  const tables::Loops loops[] = {{0xD00E1, 1}, {0xD00E2, 1}, {0xD00E3, 0}, {0xD00E4, 1}};
  // A count of 0 marks the sound that repeats without end; the others have a count of 1.
  tables::ExpectLoopCounts(Scene(), loops);
  // The room's page, saved with the game, and its items with their icons.
  tables::ExpectDeclared(m_state, 0x90001, 0x9001A);
  tables::ExpectItemIcons(m_state, 0xA00E1, 0xA00E5, 0x400E1);
  std::vector<tables::Made> made;
  // Numbered after their entries.
  for (auto [first, last] : {std::pair{0x20901u, 0x2092Au}, std::pair{0x105E1u, 0x105EAu}}) {
    for (uint32_t id = first; id <= last; ++id) {
      made.push_back({id, id + (id < 0x20000 ? 0x30000 : 0x60000)});
    }
  }
  // Copies and clips made from other entries.
  for (auto [id, entry] :
       {std::pair{0x20937u, 0x8092Bu}, std::pair{0x20947u, 0x8090Bu}, std::pair{0x20934u, 0x8090Cu},
        std::pair{0x20935u, 0x8090Fu}, std::pair{0x20936u, 0x8090Fu}, std::pair{0x2093Du, 0x80931u},
        std::pair{0x2093Cu, 0x80930u}, std::pair{0x20944u, 0x80938u}, std::pair{0x2092Bu, 0x80920u},
        std::pair{0x2092Cu, 0x80921u}, std::pair{0x2092Du, 0x80925u}, std::pair{0x2092Eu, 0x80925u},
        std::pair{0x2092Fu, 0x80925u}, std::pair{0x20930u, 0x80925u}, std::pair{0x20931u, 0x80926u},
        std::pair{0x20932u, 0x80926u}, std::pair{0x20933u, 0x80926u}, std::pair{0x20939u, 0x8092Du},
        std::pair{0x2093Au, 0x8092Eu}, std::pair{0x20938u, 0x8092Cu}, std::pair{0x20949u, 0x8093Cu},
        std::pair{0x2093Eu, 0x80932u}, std::pair{0x2093Fu, 0x80933u}, std::pair{0x2093Bu, 0x8092Fu},
        std::pair{0x20940u, 0x80934u}, std::pair{0x20941u, 0x80935u}, std::pair{0x20942u, 0x80936u},
        std::pair{0x20943u, 0x80937u}, std::pair{0x20945u, 0x80939u}, std::pair{0x20946u, 0x8093Au},
        std::pair{0x20948u, 0x8093Bu}, std::pair{0x20718u, 0x80714u}}) {
    made.push_back({id, entry});
  }
  tables::ExpectMadeFrom(Scene(), made);

  std::vector<tables::At> at;
  // place records one expected position for each id in the list, so objects that share an origin
  // are written once.
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({23, 2},
        {0x20901, 0x20904, 0x20912, 0x20913, 0x20914, 0x20915, 0x20927, 0x20929, 0x2092A, 0x20948});
  place({23, 25}, {0x20928, 0x20939, 0x20945, 0x20946});
  place({24, 4}, {0x20942, 0x20943});
  place({75, 75}, {0x20902});
  place({33, 35}, {0x20903});
  place({174, 132}, {0x20905});
  place({202, 144}, {0x20906});
  place({69, 188}, {0x20907, 0x20908, 0x20909, 0x2090A, 0x20937});
  // Both door forms sit at the same spot, so switching between forms never moves the door.
  place({260, 110}, {kDoorFirst, kDoorSecond});
  place({214, 105}, {0x2090C, 0x20934, 0x2090D, 0x2090E, 0x2090F, 0x20935, 0x20936});
  place({194, 111}, {0x20910, 0x20911});
  place({20, 137}, {0x20916, 0x20919, 0x2091A, 0x2091B, 0x2093D, 0x2093C, 0x20944});
  place({0, 137}, {0x20917, 0x20918});
  place({41, 137}, {0x2091C, 0x2091D, 0x2093B, 0x2091E, 0x2091F, 0x20940, 0x20941});
  place({232, 75}, {0x20920, 0x20926, 0x2092B, 0x2092C, 0x2092D, 0x20933});
  place({244, 136}, {0x2093A});
  place({83, 119}, {0x20938});
  place({113, 120}, {0x20949});
  place({236, 122}, {0x2093E, 0x2093F});
  place({76, 186}, {0x105E2});
  place({198, 211}, {0x105E3});
  place({210, 211}, {0x105E4});
  place({75, 204}, {0x105E5});
  place({98, 206}, {0x105E6});
  place({118, 206}, {0x105E7});
  place({158, 200}, {0x105E8});
  place({135, 205}, {0x105E9});
  place({43, 203}, {0x105EA});
  place({182, 85}, {0x20718});
  tables::ExpectPositions(Scene(), at);

  // Each pair is an object and the layer Enter gives it. The value for 0x105E3 is checked as
  // given.
  const tables::Layer layers[] = {
      {0x105E3, 0x80E8}, {0x20906, 10}, {0x20938, 5},  {0x20949, 5},  {0x2093E, 20}, {0x2093F, 20},
      {0x105E4, 0},      {0x105E5, 0},  {0x105E9, 0},  {0x105EA, 0},  {0x105E2, 10}, {0xE0801, 0},
      {0xE0802, 10},     {0xE0803, 10}, {0xE0804, 10}, {0xE0805, 0},  {0xE0806, 0},  {0xE0807, 10},
      {kThird, 30},      {0x20916, 30}, {kFourth, 20}, {0x2091D, 20}, {kSecond, 10}, {0x20908, 10},
      {kFirst, 10},      {0x20912, 10}, {0x20905, 0},  {0x2092B, 0},
  };
  tables::ExpectLayers(Scene(), layers);
  // The groups' own layers are checked again as the layers their children receive.
  const tables::Layer groupLayers[] = {{kFirst, 10}, {kFourth, 20}, {kThird, 30}, {kSecond, 10}};
  tables::ExpectChildLayers(Scene(), groupLayers);

  // Each row gives a hotspot's corner, its width and its height. Some rows carry a fifth value,
  // which is checked as listed.
  const tables::Hotspot hotspots[] = {
      {0xE0801, {244, 136}, 8, 44},      {0xE0802, {268, 126}, 22, 31, 10},
      {0xE0803, {175, 162}, 18, 15, 10}, {0xE0804, {270, 165}, 21, 34, 10},
      {0xE0805, {304, 115}, 15, 32},     {0xE0806, {205, 219}, 70, 20},
      {0xE0807, {122, 37}, 40, 35, 10},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  // Each row gives where the hero walks before acting on an object and the facing he takes there.
  // Both door forms share (250, 217) at 225, which the door test relies on later.
  const tables::WalkPoint walkPoints[] = {
      {0xE0801, {215, 217}, 225}, {0xE0802, {232, 217}, 270},    {0xE0803, {140, 215}, 270},
      {0xE0804, {232, 217}, 270}, {0xE0805, {232, 217}, 270},    {0xE0806, {232, 217}, 0},
      {0xE0807, {135, 210}, 180}, {kDoorFirst, {250, 217}, 225}, {kDoorSecond, {250, 217}, 225},
      {0x105E3, {195, 226}, 0},   {0x105E2, {121, 217}, 90},     {kFirst, {120, 217}, 135},
      {kFourth, {107, 222}, 135}, {kSecond, {107, 222}, 135},    {kFifth, {232, 217}, 225},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  // Each talking clip is paired with its mouth clip. 0x2093A is paired with itself.
  const tables::Mouth mouths[] = {
      {0x2091D, 0x2093B}, {0x2091E, 0x20941}, {0x2091F, 0x20940}, {0x20901, 0x20943},
      {0x20912, 0x20942}, {0x20928, 0x20939}, {0x20945, 0x20946}, {0x2091A, 0x2093C},
      {0x2093D, 0x20944}, {0x2093A, 0x2093A},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  // Group membership as Enter builds it. 0x2093A belongs to both 0x1004A4 and 0x100101, so both
  // groups must list it.
  const tables::Group groups[] = {
      {kFirst,
       {0x20901, 0x20904, 0x20912, 0x20913, 0x20914, 0x20915, 0x20927, 0x20928, 0x20929, 0x2092A,
        0x20945, 0x20946, 0x20939, 0x20942, 0x20943, 0x20948}},
      {kFourth, {0x2091C, 0x2091D, 0x2093B, 0x2091E, 0x2091F, 0x20940, 0x20941}},
      {kThird, {0x20916, 0x20917, 0x20918, 0x20919, 0x2091A, 0x2091B, 0x2093D, 0x2093C, 0x20944}},
      {kSecond, {0x20907, 0x20908, 0x20909, 0x2090A, 0x20937}},
      {kFifth,
       {0x20920, 0x20921, 0x20922, 0x20923, 0x20924, 0x20925, 0x20926, 0x2092B, 0x2092C, 0x2092D,
        0x2092E, 0x2092F, 0x20930, 0x20931, 0x20932, 0x20933}},
      {0x1000E6, {0x2090C, 0x20934, 0x2090D, 0x2090E, 0x2090F, 0x20935, 0x20936}},
      {0x1004A4, {0x2093A}},
      {0x100101, {0x2093A}},
      {0x1000A3, {0x20718}},
  };
  tables::ExpectGroups(Scene(), groups);

  // Objects the player can act on, and objects that must ignore taps. The second list includes the
  // fifth character's group and the groups of 0x2093A and 0x20718.
  const uint32_t tappable[] = {kFirst,      kFourth, kThird,  kSecond, kDoorFirst,
                               kDoorSecond, 0xE0801, 0xE0807, 0x105E3, 0x105E2,
                               0xE0802,     0xE0803, 0xE0804, 0xE0805, 0xE0806};
  const uint32_t notTappable[] = {kFifth, 0x1000E6, 0x1004A4, 0x100101, 0x1000A3, 0x105E4, 0x20903};
  tables::ExpectTappable(Scene(), tappable, notTappable);
}

TEST_F(Room20004Test, EnterSetsCharactersClipsAndSounds) {
  EnterRoom(kRoom);
  // One frame is run so that anything Enter leaves for its first update is in place before the
  // checks.
  Frame();
  const struct {
    uint32_t group;
    uint32_t listen;
    uint32_t linkFlags;
    std::optional<Point> talk;
  } characters[] = {
      {kFirst, 0x20939, 9, Point{65, 17}},     {kFourth, 0x2093B, 5, Point{61, 124}},
      {kThird, 0x2093C, 9, Point{67, 120}},    {0x1004A4, 0x2093A, 0, Point{247, 121}},
      {0x100101, 0x2093A, 0, Point{277, 112}}, {kSecond, 0, 0, std::nullopt},
  };
  for (const auto& c : characters) {
    EXPECT_EQ(GroupListen(c.group), c.listen) << std::hex << c.group;
    if (c.linkFlags != 0) {
      EXPECT_EQ(Sprite(c.group)->m_nLinkFlags, c.linkFlags) << std::hex << c.group;
    }
    if (c.talk) {
      EXPECT_EQ(Sprite(c.group)->m_ptTalkPoint, *c.talk) << std::hex << c.group;
    }
  }
  const std::pair<uint32_t, uint32_t> priorities[] = {
      {kDoorFirst, 0x03000000}, {kDoorSecond, 0x03000000}, {0x2093E, 0x03000000},
      {0x2093F, 0x03000000},    {0x20903, 0x05000000},     {0x105E4, 0x03000000},
      {kFirst, 0x05000000}};
  for (auto [id, planes] : priorities) {
    // Every listed sprite must have priority on; the second check compares its plane value.
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  // 0x20938 is shaded by the walk map below but has no priority of its own.
  EXPECT_EQ(Sprite(0x20938)->m_bPriorityOn, 0);
  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  // The two bands overlap: band 1 covers 195 to 239 and band 2 covers 118 to 201, so rows 195 to
  // 201 lie in both.
  EXPECT_EQ(map->GetBand(1).top, 195);
  EXPECT_EQ(map->GetBand(1).bottom, 239);
  EXPECT_EQ(map->GetBand(2).top, 118);
  EXPECT_EQ(map->GetBand(2).bottom, 201);
  // These four sprites each take a foot offset, shade mode 3 and the room's walk map; they are the
  // same objects that carry layers 5 and 20 above.
  for (auto [id, foot] : {std::pair{0x20938u, Point{37, 88}}, std::pair{0x20949u, Point{36, 84}},
                          std::pair{0x2093Eu, Point{14, 95}}, std::pair{0x2093Fu, Point{14, 95}}}) {
    EXPECT_EQ(Sprite(id)->m_ptFootOffset, foot) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nShadeMode, 3) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_pWalkMap, map) << std::hex << id;
  }
  // Both partly transparent pictures use opacity 75 and also set draw flag 10.
  for (uint32_t id : {0x105E4u, 0x105EAu}) {
    EXPECT_EQ(Sprite(id)->m_nOpacity, 75) << std::hex << id;
    EXPECT_NE(Sprite(id)->m_bDrawFlag10, 0) << std::hex << id;
  }

  // What shows and plays.
  for (uint32_t id : {0x20903u, 0x20905u, 0x20906u, 0x20908u, kDoorFirst, 0x20910u, 0x20912u,
                      0x2092Bu, 0x2093Au, 0x2093Bu, 0x105E3u, 0x105E4u}) {
    EXPECT_TRUE(Visible(id)) << std::hex << id;
  }
  for (uint32_t id :
       {0x20901u, 0x20907u, kDoorSecond, 0x2090Cu, 0x20916u, 0x2092Cu, 0x20939u, 0x20938u, 0x2093Eu,
        0x20942u, 0x20948u, 0x105E1u, 0x105E2u, 0x105E5u, 0x105EAu, 0x20718u}) {
    EXPECT_FALSE(Visible(id)) << std::hex << id;
  }
  // These are the clips that run from the start; each one is also in the visible list above.
  for (uint32_t id : {0x20905u, 0x20906u, 0x20910u, 0x20912u, 0x2092Bu}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x20905)->GetFps(), 50);
  EXPECT_EQ(Clip(0x20912)->GetFps(), 6);
  EXPECT_EQ(Clip(0x20939)->GetFps(), 1);
  EXPECT_EQ(Clip(0x20948)->GetFps(), 1);
  // Each row gives a clip's frame list; every listed clip plays in list mode.
  const std::pair<uint32_t, std::vector<int>> lists[] = {
      // The fifth character's fourteen clips, each played once a turn.
      {0x2092B, {1, 1, 1, 1, 1, 1, 1, 1}},
      {0x2092C, {1, 1, 1, 1, 1, 1, 1, 1}},
      {0x20920, {2, 1, 2, 1, 1, 2, 1, 2}},
      {0x20921, {2, 1, 1, 2, 1, 1, 2, 2}},
      {0x20922, {1, 1, 1, 1, 1, 1, 1, 1}},
      {0x20923, {1, 2, 2, 1, 2, 1, 2, 1}},
      {0x20924, {1, 1, 2, 1, 2, 2, 1, 1}},
      {0x2092D, {1, 2, 2, 1, 1, 2, 2, 1}},
      {0x2092E, {1, 2, 2, 1}},
      {0x2092F, {1, 2, 1, 1}},
      {0x20930, {1, 1, 2, 1}},
      {0x20931, {1, 1, 2, 1}},
      {0x20932, {1, 2, 2, 1}},
      {0x20933, {1, 2, 1, 1}},
      {0x2091D, {3, 2, 4, 3, 2, 2, 3, 2, 4, 2, 2, 5, 3, 4, 5}},
      {0x2091F, {1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}},
      {0x20928, {5, 3, 9, 3, 2, 4, 5, 9, 3, 4, 7, 2, 3, 4, 3, 2}},
      {0x20939, {1, 1, 1, 1, 2}},
      {0x20912, {1, 3, 2}},
  };
  for (const auto& [id, list] : lists) {
    EXPECT_EQ(Clip(id)->m_vFrameList, list) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nMode, ANIM_LIST) << std::hex << id;
  }
  // first(14) relies on the fifth character's fourteen clips being the first rows of lists.
  // Reordering the rows would change which clips get the single-repeat check.
  for (const auto& loop : std::span(lists).first(14)) {
    EXPECT_EQ(Clip(loop.first)->m_nRepeat, 1u) << std::hex << loop.first;
  }
  // Two more clips that play once; they have no frame list above.
  for (uint32_t id : {0x2091Cu, 0x2090Au}) {
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  }
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd00e3"}) << "the ambient sound, without end";
  EXPECT_EQ(Journal("track"), Lines{}) << "the room has no track of its own";
}

// Every clip and picture Enter hides, as a start with no story behind it
// leaves them (the introduction already run).
TEST_F(Room20004Test, EnterHidesTheClipsTheRoomDoesNotStartWith) {
  constexpr uint32_t kHidden[] = {
      0x20901, 0x20902, 0x20904, 0x20907, 0x20909, 0x2090A, 0x20937, 0x20947, 0x2090C,
      0x20934, 0x2090D, 0x2090E, 0x2090F, 0x20935, 0x20936, 0x20911, 0x20913, 0x20914,
      0x20915, 0x20916, 0x20917, 0x20918, 0x20919, 0x2091A, 0x2091B, 0x2093D, 0x2093C,
      0x20944, 0x2091C, 0x2091D, 0x2091E, 0x2091F, 0x20920, 0x20921, 0x20922, 0x20923,
      0x20924, 0x20925, 0x20926, 0x2092C, 0x2092D, 0x2092E, 0x2092F, 0x20930, 0x20931,
      0x20932, 0x20933, 0x20927, 0x20928, 0x20929, 0x2092A, 0x20939, 0x20938, 0x20949,
      0x2093E, 0x2093F, 0x20940, 0x20941, 0x20942, 0x20943, 0x20945, 0x20946, 0x20948,
      0x105E1, 0x105E2, 0x105E5, 0x105E6, 0x105E7, 0x105E8, 0x105E9, 0x105EA};
  // A scenario with only the introduction flag set stands for a first start with no story behind
  // it; each listed object is expected hidden.
  Scenario row = {.name = "first start", .room = kRoom, .vars = {{kIntroRan, 1}}};
  for (uint32_t id : kHidden) row.expectObjects.push_back({.id = id, .visible = false});
  RunRoomScenario(row);
}

// A hero hidden by the room he comes from (a pose of its scene) is seen
// again here.
TEST_F(Room20004Test, AHiddenHeroIsShownOnArrival) {
  // The helper enters with the hero hidden and reports whether he is visible after arrival.
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom, {{kIntroRan, 1}}));
}

TEST_F(Room20004Test, StartPlacesTheHeroByWhereItCameFrom) {
  const struct {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    Lines tracks;
  } cases[] = {
      {"from 0x20001", {{kCameFrom20001, 1}}, {150, 192}, 0, {}},
      {"from 0x20006", {{kCameFrom20006, 1}}, {106, 232}, 180, {}},
      {"from 0x20005",
       {{kCameFrom20005, 1}},
       {250, 222},
       45,
       {"track 0xc0002 fade 1 loop 1364-161309"}},
      {"0x20001 and 0x20006: the later wins",
       {{kCameFrom20001, 1}, {kCameFrom20006, 1}},
       {106, 232},
       180,
       {}},
      {"0x20005 and 0x20001",
       {{kCameFrom20005, 1}, {kCameFrom20001, 1}},
       {150, 192},
       0,
       {"track 0xc0002 fade 1 loop 1364-161309"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VarValues vars = c.vars;
    // kIntroRan is appended after the case's flags, so the introduction never runs in these cases.
    vars.push_back({kIntroRan, 1});
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = vars,
                 .inputs = {Wait(20)},
                 .expectVars = {{kCameFrom20001, 0},
                                {kCameFrom20005, 0},
                                {kCameFrom20006, 0},
                                {kCameFrom20004, 1}},
                 .expectHeroPos = c.pos,
                 .expectFacing = c.facing,
                 .expectHeroVisible = true});
    EXPECT_EQ(Journal("track"), c.tracks);
    EXPECT_TRUE(Scene().IsInputEnabled());
  }
  // After a load the music starts and the hero stands where the game was
  // saved.
  Enter({{kCameFrom20001, 1}});
  LoadSavedGame(kRoom, {200, 215}, 90);
  Frame();
  // The load saved y 215 and the test expects the hero at y 214.
  EXPECT_EQ(Hero().pos, Point(200, 214));
  EXPECT_EQ(Var(kCameFrom20004), 1);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002 fade 1 loop 1364-161309"});
}

TEST_F(Room20004Test, TheFirstVisitPlaysTheIntroductionWithInputOff) {
  // Arriving from 0x20001 or 0x20006 without the introduction flag plays the introduction. Only
  // the arrival from 0x20001 includes a walk.
  for (auto [from, walks] : {std::pair{kCameFrom20001, true}, std::pair{kCameFrom20006, false}}) {
    SCOPED_TRACE(from);
    StartGame();
    SetVar(from, 1);
    ChangeRoom(kRoom);
    // Input and the cursor are off from the moment of entry until the talk ends.
    EXPECT_FALSE(Scene().IsInputEnabled());
    EXPECT_FALSE(Scene().IsCursorShown());
    Frames(15);
    EXPECT_EQ(Var(kIntroRan), 0) << "a second's pause first";
    if (walks) {
      EXPECT_NE(Hero().pos, Point(150, 192)) << "walking to (134, 217)";
    }
    // The wait is limited to 200 frames, so a room that never sets the flag fails instead of
    // hanging.
    ASSERT_TRUE(RunUntil([&] { return Var(kIntroRan) == 1; }, 200));
    EXPECT_EQ(Journal("sound 0xd00e2"), Lines{"sound 0xd00e2"});
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Scene().IsCursorShown());
    // The introduction says exactly one line.
    EXPECT_EQ(Journal("line"), Lines{"line 9278:0"});
    if (walks) {
      // The walk target is (134, 217) and the hero is expected to end at y 216.
      EXPECT_EQ(Hero().pos, Point(134, 216));
    }
  }
  // From room 0x20005 input stays on; the introduction still plays once.
  StartGame();
  SetVar(kCameFrom20005, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([&] { return Var(kIntroRan) == 1; }, 200));
  ASSERT_TRUE(RunUntilTalkDone());
  // This second visit comes back from 0x20001 with the introduction flag already set by the first
  // visit, so neither input lock nor speech may happen.
  ChangeRoom(0x20001);
  SetVar(kCameFrom20001, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Scene().IsInputEnabled()) << "only on the first visit";
  Frames(40);
  EXPECT_EQ(Journal("line"), Lines{});
}

// A first visit with both flags up (a way back through other rooms): room
// 0x20001's walk is asked before room 0x20006's place and turn. The turn
// takes the walk's place, unless the hero already faces that way: then
// there is nothing to turn and the walk goes on.
TEST_F(Room20004Test, OnAFirstVisitFromBothSidesTheWalkComesBeforeTheHubsPlace) {
  const struct {
    const char* name;
    int facingBefore;
    // facingBefore is the hero's facing set before entry; end is where he stands once the
    // introduction is over.
    Point end;
  } rows[] = {
      {"facing right: he turns where the hub's row puts him", 270, {106, 232}},
      {"facing away already: the walk goes on", 180, {134, 216}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StartGame();
    SetVar(kCameFrom20001, 1);
    SetVar(kCameFrom20006, 1);
    // The facing is set on the hero before ChangeRoom, so the room sees it when it decides between
    // turning and walking.
    Scene().GetHero()->m_nFacing = row.facingBefore;
    ChangeRoom(kRoom);
    // On entry the hero already stands at 0x20006's place, whichever row runs.
    EXPECT_EQ(Hero().pos, Point(106, 232));
    EXPECT_FALSE(Scene().IsInputEnabled());
    ASSERT_TRUE(RunUntil([&] { return Var(kIntroRan) == 1; }, 200));
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Hero().pos, row.end);
    // Both rows end facing 180, the facing given for the arrival from 0x20006.
    EXPECT_EQ(Hero().facing, 180);
    EXPECT_TRUE(Scene().IsInputEnabled());
  }
}

TEST_F(Room20004Test, StartRebuildsTheRoomFromTheVariables) {
  const struct {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
    // Defaults to true; only the two rows with pictures gathered set it to false.
    bool pictureHotspot = true;
  } cases[] = {
      {"a new game",
       {},
       {{0x105E3, true}, {0x105E2, false}, {kSecond, true}, {0x20912, true}, {kDoorFirst, true}}},
      {"picture taken", {{kPictureTaken, 1}}, {{0x105E3, false}}},
      {"picture flag 2 leaves it", {{kPictureTaken, 2}}, {{0x105E3, false}}},
      {"second character away", {{kSecondAway, 1}}, {{0x105E2, true}, {kSecond, false}}},
      // The mend: any value but 0 shows the picture; only 1 hides the group.
      {"away flag 2", {{kSecondAway, 2}}, {{0x105E2, true}, {kSecond, true}}},
      // The third character, which the gathering showed, is not back.
      {"pictures gathered", {{kPicturesGathered, 1}}, {{0x20917, false}}, false},
      {"the speaker rests, before flag 18",
       {{kRoom20001SpeakerRests, 1}},
       {{0x20948, true}, {0x20912, false}, {0x2092A, false}}},
      {"the speaker rests, flag 18",
       {{kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}},
       {{0x2092A, true}, {0x20912, false}, {0x20948, false}}},
      {"the speaker rests, flag 18, gathered",
       {{kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}, {kPicturesGathered, 1}},
       {{0x2092A, false}, {0x20912, true}},
       false},
      {"flag 18 alone", {{StoryFlag18, 1}}, {{0x2092A, false}, {0x20948, false}, {0x20912, true}}},
  };
  for (const auto& c : cases) {
    VarValues vars = c.vars;
    vars.push_back({kIntroRan, 1});
    RunScenario({.name = c.name, .room = kRoom, .vars = vars});
    for (const auto& [id, visible] : c.visible) {
      EXPECT_EQ(Visible(id), visible) << c.name << std::hex << " 0x" << id;
    }
    // The same flag drives two things: hotspot 0xE0807 is active only when it is true, and object
    // 0x20903 shows frame 1 when true and frame 4 when false.
    EXPECT_EQ(Scene().IsInteractive(0xE0807), c.pictureHotspot) << c.name;
    EXPECT_EQ(Object(0x20903).frame, c.pictureHotspot ? 1 : 4) << c.name;
  }
  // A resting speaker makes 0x20943 the first character's listen clip and starts 0x20948.
  Enter({{kRoom20001SpeakerRests, 1}});
  EXPECT_EQ(GroupListen(kFirst), 0x20943u);
  EXPECT_EQ(Clip(0x20948)->GetPlayState(), PLAY_PLAYING);
  // Either kRoom20004Condition or flag 18 returns the listen clip to 0x20939.
  Enter({{kRoom20001SpeakerRests, 1}, {kRoom20004Condition, 1}});
  EXPECT_EQ(GroupListen(kFirst), 0x20939u);
  Enter({{kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}});
  EXPECT_EQ(GroupListen(kFirst), 0x20939u);
}

TEST_F(Room20004Test, StartSwitchesTextsByTheState) {
  // Each scenario checks only journal lines starting with "text". A minus sign hides a text and a
  // plus sign shows one, in the order the room issues them.
  const Scenario scenarios[] = {
      {.name = "a new game: phase one",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarStoryPhaseOne, 1}},
       .expectJournal = kNothing,
       .journalOnly = {"text"}},
      {.name = "after phase one",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarStoryPhaseOne, 0}},
       .expectJournal = {"text- 9195", "text+ 9200"},
       .journalOnly = {"text"}},
      {.name = "room 0x20005's character gone",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarStoryPhaseOne, 1}, {kRoom20005FirstGone, 1}},
       .expectJournal = {"text- 9074", "text- 9080", "text- 9079", "text+ 9450", "text+ 9451"},
       .journalOnly = {"text"}},
      {.name = "the speaker rests",
       .room = kRoom,
       .vars = {{kIntroRan, 1}, {VarStoryPhaseOne, 1}, {kRoom20001SpeakerRests, 1}},
       .expectJournal = {"text- 9189", "text+ 9191"},
       .journalOnly = {"text"}},
      {.name = "the speaker rests, flag 18",
       .room = kRoom,
       .vars =
           {{kIntroRan, 1}, {VarStoryPhaseOne, 1}, {kRoom20001SpeakerRests, 1}, {StoryFlag18, 1}},
       .expectJournal = {"text- 9189", "text+ 9191"},
       .journalOnly = {"text"}},
      {.name = "the speaker rests, flag 18, gathered",
       .room = kRoom,
       .vars = {{kIntroRan, 1},
                {VarStoryPhaseOne, 1},
                {kRoom20001SpeakerRests, 1},
                {StoryFlag18, 1},
                {kPicturesGathered, 1}},
       .expectJournal = {"text- 9189", "text- 9191"},
       .journalOnly = {"text"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room20004Test, StartShowsTheDoorInEitherForm) {
  const struct {
    const char* name;
    VarValues vars;
    uint32_t shown;
    int frame;
    int direction;
    bool behindTappable;
    // word is the use verb expected on the second form; it is checked only when that form is
    // shown.
    std::u16string word;
  } cases[] = {
      {"closed", {}, kDoorFirst, 1, 0, true, u"Open"},
      {"open", {{kDoor20004Open, 1}}, kDoorFirst, 6, 0, true, u"Open"},
      {"open from room 0x20005's side", {{kDoor20005Open, 1}}, kDoorFirst, 6, 0, true, u"Open"},
      {"second form, closed", {{kDoorSecondForm, 1}}, kDoorSecond, 1, 0, true, u"Knock on"},
      {"second form, open",
       {{kDoorSecondForm, 1}, {kDoor20004Open, 1}},
       kDoorSecond,
       6,
       1,
       false,
       u"Knock on"},
      {"second form, closed, operable",
       {{kDoorSecondForm, 1}, {kRoom20005FirstGone, 1}},
       kDoorSecond,
       1,
       0,
       true,
       u"Open"},
      {"second form, open, operable",
       {{kDoorSecondForm, 1}, {kRoom20005FirstGone, 1}, {kDoor20004Open, 1}},
       kDoorSecond,
       6,
       1,
       false,
       u"Close"},
      {"second form flag 2 is the first form",
       {{kDoorSecondForm, 2}},
       kDoorFirst,
       1,
       0,
       true,
       u"Open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    // The form that is not shown must be hidden, so at most one door form is ever visible.
    const uint32_t hidden = c.shown == kDoorFirst ? kDoorSecond : kDoorFirst;
    EXPECT_TRUE(Visible(c.shown));
    EXPECT_FALSE(Visible(hidden));
    EXPECT_EQ(Object(c.shown).frame, c.frame);
    EXPECT_EQ(Clip(c.shown)->m_nDirection, c.direction);
    // In the first form, 0xE0802 and 0xE0804 stay tappable even with the door open.
    for (uint32_t id : {0xE0802u, 0xE0804u}) {
      EXPECT_EQ(Scene().IsInteractive(id), c.behindTappable) << std::hex << id;
    }
    if (c.shown == kDoorSecond) {
      EXPECT_EQ(UseWord(kDoorSecond), c.word);
    }
  }
}

TEST_F(Room20004Test, ComingBackFromRoom20005ClosesTheDoor) {
  // Form 0 is the first form and form 1 is the second. The door starts open from both sides in
  // each form.
  for (int32_t form : {0, 1}) {
    SCOPED_TRACE(form);
    Enter({{kCameFrom20005, 1}, {kDoor20004Open, 1}, {kDoor20005Open, 1}, {kDoorSecondForm, form}});
    // Arriving from 0x20005 clears both open flags straight away, before the closing animation
    // ends.
    EXPECT_EQ(Var(kDoor20004Open), 0);
    EXPECT_EQ(Var(kDoor20005Open), 0);
    EXPECT_EQ(Clip(kDoorFirst)->m_nDirection, 1) << "the closing runs backward";
    EXPECT_EQ(Clip(kDoorFirst)->m_nRepeat, 1u);
    // The first form's clip plays the closing even when the second form is shown; it must reach
    // frame 1 within 200 frames.
    ASSERT_TRUE(RunUntil([&] { return Object(kDoorFirst).frame == 1; }, 200));
    // When the second form is shown, the first form's clip runs but stays hidden.
    EXPECT_EQ(Visible(kDoorFirst), form == 0);
    EXPECT_EQ(Object(kDoorSecond).frame, 1);
  }
  // A fresh game arriving from 0x20005 also plays sound 0xd00e1.
  StartGame();
  SetVar(kIntroRan, 1);
  SetVar(kCameFrom20005, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_EQ(Journal("sound 0xd00e1"), Lines{"sound 0xd00e1"});
}

TEST_F(Room20004Test, TheExitsLeadToTheThreeNeighbours) {
  const VarValues seen = {{kIntroRan, 1}};
  // with adds the introduction flag after the row's own flags.
  auto with = [&seen](VarValues more) {
    more.insert(more.end(), seen.begin(), seen.end());
    return more;
  };
  // Each scenario is paired with the room expected once its inputs have run. kRoom means no exit
  // was taken.
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "up: a tap walks, then leaves",
        .room = kRoom,
        .vars = with({{kCameFrom20006, 1}}),
        .inputs = {{Input::kTap, 150, 150}, Wait(300)}},
       0x20001},
      {{.name = "up: double tap",
        .room = kRoom,
        .vars = with({}),
        .inputs = {{Input::kDoubleTap, 132, 135}, Wait(1)}},
       0x20001},
      {{.name = "down left: double tap",
        .room = kRoom,
        .vars = with({}),
        .inputs = {{Input::kDoubleTap, 147, 238}, Wait(1)}},
       0x20006},
      {{.name = "down left: a tap walks",
        .room = kRoom,
        .vars = with({{kCameFrom20001, 1}}),
        .inputs = {{Input::kTap, 60, 232}, Wait(300)}},
       0x20006},
      {{.name = "the open door: a tap walks",
        .room = kRoom,
        .vars = with({{kDoor20004Open, 1}, {kCameFrom20001, 1}}),
        .inputs = {{Input::kTap, 285, 210}, Wait(300)}},
       0x20005},
      {{.name = "the open door: double tap",
        .room = kRoom,
        .vars = with({{kDoor20004Open, 1}}),
        .inputs = {{Input::kDoubleTap, 261, 118}, Wait(1)}},
       0x20005},
      {{.name = "the shut door",
        .room = kRoom,
        .vars = with({{kCameFrom20001, 1}}),
        .inputs = {{Input::kDoubleTap, 285, 210}, {Input::kTap, 285, 210}, Wait(300)}},
       kRoom},
      {{.name = "only room 0x20005's flag: no exit",
        .room = kRoom,
        .vars = with({{kDoor20005Open, 1}}),
        .inputs = {{Input::kDoubleTap, 285, 210}, Wait(2)}},
       kRoom},
      {{.name = "right and bottom edges are outside",
        .room = kRoom,
        .vars = with({{kDoor20004Open, 1}}),
        .inputs = {{Input::kDoubleTap, 172, 150},
                   {Input::kDoubleTap, 150, 173},
                   {Input::kDoubleTap, 290, 150},
                   {Input::kDoubleTap, 148, 230},
                   {Input::kDoubleTap, 131, 150},
                   {Input::kDoubleTap, 270, 117},
                   {Input::kDoubleTap, 100, 224},
                   Wait(2)}},
       kRoom},
      {{.name = "a tap elsewhere during the walk",
        .room = kRoom,
        .vars = with({{kCameFrom20006, 1}}),
        .inputs = {{Input::kTap, 150, 150}, Wait(2), {Input::kTap, 120, 180}, Wait(300)}},
       kRoom},
  };
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // An item dropped on an exit, on nothing the player can act on, is a tap
  // there.
  const ExitWay exits[] = {
      {"up", {150, 150}, 0x20001, {{kCameFrom20006, 1}}},
      {"down left", {60, 232}, 0x20006, {{kCameFrom20001, 1}}},
      {"the open door", {285, 210}, 0x20005, {{kDoor20004Open, 1}, {kCameFrom20001, 1}}},
      {"the shut door", {285, 210}, kRoom, {{kCameFrom20001, 1}}},
  };
  CheckItemsOverExits(
      {.room = kRoom, .item = 0xA00E1, .other = kItemOfAnotherRoom, .vars = with({})}, exits);
  // Hovering an item over the up exit and then picking it over the open door must not leave the
  // room.
  Enter({{kDoor20004Open, 1}});
  Frame(EVT_ITEM_HOVER, 0xA00E1, 0, 150, 150);
  Frame(EVT_ITEM_PICK, 0xA00E1, 0, 285, 210);
  Frames(300);
  EXPECT_EQ(CurrentRoom(), kRoom) << "items dragged over the exits";
}

TEST_F(Room20004Test, TheExitCursorsShowOverTheirRectangles) {
  Enter({{kDoor20004Open, 1}});
  // Each point is paired with the cursor shape it must show: 3 over the up exit, 8 over the lower
  // left, 5 over the open door. (0, 225) and (261, 118) check other parts of the same rectangles.
  const std::pair<Point, int> points[] = {
      {{150, 150}, 3}, {{60, 232}, 8}, {{285, 210}, 5}, {{0, 225}, 8}, {{261, 118}, 5}};
  for (const auto& [at, shape] : points) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape(), shape) << at.x << "," << at.y;
  }
  // Item id 0 is hovered over the up exit, and the exit cursor must not show during the drag.
  Frame(EVT_ITEM_HOVER, 0, 0, 150, 150);
  EXPECT_NE(CursorShape(), 3) << "an item dragged over the exit";
  // Entering without the open flag leaves the door shut, so its exit cursor must not show.
  Enter();
  Move(285, 210);
  EXPECT_NE(CursorShape(), 5) << "door shut";
}

TEST_F(Room20004Test, TheDoorOperatesOnlyOnceRoom20005sCharacterIsGone) {
  const struct {
    // used is the object the verb is aimed at, door is the form that should change, and open is
    // the value kDoor20004Open must end with.
    const char* name;
    uint32_t used;
    VarValues vars;
    uint32_t door;
    int32_t open;
  } cases[] = {
      {"the door", kDoorFirst, {{kRoom20005FirstGone, 1}}, kDoorFirst, 1},
      {"the door, open",
       kDoorFirst,
       {{kRoom20005FirstGone, 1}, {kDoor20004Open, 1}},
       kDoorFirst,
       0},
      {"its second form",
       kDoorSecond,
       {{kRoom20005FirstGone, 1}, {kDoorSecondForm, 1}},
       kDoorSecond,
       1},
      {"the hotspot, first form", 0xE0801, {{kRoom20005FirstGone, 1}}, kDoorFirst, 1},
      {"the hotspot, second form",
       0xE0801,
       {{kRoom20005FirstGone, 1}, {kDoorSecondForm, 1}},
       kDoorSecond,
       1},
      {"the door, not yet", kDoorFirst, {}, kDoorFirst, 0},
      {"the hotspot, not yet", 0xE0801, {{kDoorSecondForm, 1}}, kDoorSecond, 0},
      {"operable flag 2", kDoorFirst, {{kRoom20005FirstGone, 2}}, kDoorFirst, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The hero starts at (215, 217), which is hotspot 0xE0801's walk point.
    Enter(c.vars, Point{215, 217});
    // The value before the verb is saved so that an expected 0 can be told apart from a closing.
    const int32_t before = Var(kDoor20004Open);
    Verb(EVT_USE, c.used);
    Frames(150);
    EXPECT_EQ(Var(kDoor20004Open), c.open);
    // The hero and door checks run only when the flag changed. Cases that leave it alone check
    // only the flag and that the room did not change.
    const bool toggled = c.open != before;
    if (toggled) {
      // An open door shows frame 6 and offers "Close"; a shut door shows frame 1 and offers
      // "Open".
      EXPECT_EQ(Object(c.door).frame, c.open != 0 ? 6 : 1);
      EXPECT_EQ(UseWord(c.door), c.open != 0 ? u"Close" : u"Open");
      // The hero ends at the door's walk point, (250, 217) with y read as 216, facing 225.
      EXPECT_EQ(Hero().pos, Point(250, 216));
      EXPECT_EQ(Hero().facing, 225);
      // The gesture at the door is aimed at it.
      EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(260, 207));
      for (uint32_t id : {0xE0802u, 0xE0804u}) {
        // In both forms, the hotspots behind the door are tappable only while it is shut.
        EXPECT_EQ(Scene().IsInteractive(id), c.open == 0) << std::hex << id;
      }
    }
    // Operating the door never counts as taking its exit.
    EXPECT_EQ(CurrentRoom(), kRoom);
  }
}

}  // namespace
}  // namespace kit::room20004
