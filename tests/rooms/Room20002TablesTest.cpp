// Room 0x20002's set-up against its tables: every object it makes and
// releases, which entry each comes from, where it stands, its layer, the
// hotspots, walk points, mouth clips, characters, priorities and what is
// tappable, shown and playing.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "rooms/area2/Room20002Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20002tables {
namespace {

constexpr uint32_t kRoom = 0x20002;
using ::room20002::kGiver;
using ::room20002::kOther;
using ::room20002::kSitter;

// The sitter group's two clips, its listening clip first; like the other two lists below, they are
// checked as the group's children, put on layer 20 and hidden when the room starts.
const std::vector<uint32_t> kSitterClips = {0x20716, 0x20724};
// The giver group's fourteen clips, all placed at (175, 110); each but 0x2071A also gets priority
// planes 0x04000000 in the priorities test.
const std::vector<uint32_t> kGiverClips = {0x2071A, 0x2071B, 0x2071E, 0x2071D, 0x2071F,
                                           0x2071C, 0x20720, 0x20723, 0x20721, 0x20728,
                                           0x2072B, 0x20729, 0x2072A, 0x2072C};
// The other group's fifteen clips: 0x20722, 0x20725 and every id from 0x2072F on stand at (162,
// 92), the rest at (160, 91).
const std::vector<uint32_t> kOtherClips = {0x20713, 0x2070E, 0x2070F, 0x20711, 0x20712,
                                           0x20714, 0x20710, 0x20727, 0x20722, 0x20726,
                                           0x20725, 0x2072F, 0x20730, 0x20731, 0x20732};

using Room20002TablesTest = RoomKit;

// Every object the room makes, written down apart from the room's tables.
std::vector<uint32_t> Census() {
  // Ids come from inclusive ranges and three single ids, so the census stays independent of the
  // room's own tables.
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20701u, 0x20732u}, std::pair{0x105A2u, 0x105A3u}, std::pair{0xD00A1u, 0xD00A3u},
        std::pair{0xE0601u, 0xE060Eu}, std::pair{0x1000A3u, 0x1000A6u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x1000E2u, 0x2093Au, 0x60007u}) ids.push_back(id);
  return ids;
}

TEST_F(Room20002TablesTest, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  // The ranges give 0x20732 - 0x20701 + 1 = 50, then 2, 3, 14 and 4 ids, plus the 3 singles: 76 in
  // all; a range edited by mistake fails here before any lookup.
  ASSERT_EQ(census.size(), 50u + 2 + 3 + 14 + 4 + 3);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Changing to room 0x10006 must release every id the census lists, not just hide it.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room20002TablesTest, EnterBuildsTheRoomFromItsTables) {
  // The room's track on its music entry, as Define declares it.
  StartGame();
  // The track exists once the game starts, before the room is entered, so it comes from the game's
  // declarations rather than from Enter.
  ASSERT_NE(Scene().FindTrack(0xC0003), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0003)->entryId, 0x2000003u);
  EnterRoom(kRoom);
  // One frame runs after Enter so the sounds and the track it starts can be checked.
  Frame();
  const tables::Made sounds[] = {{0xD00A1, 0x8000A1}, {0xD00A2, 0x8000A2}, {0xD00A3, 0x8000A3}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The effects play once; the room's track, which Enter starts, without end.
  const tables::Loops loops[] = {{0xD00A1, 1}, {0xD00A2, 1}, {0xD00A3, 1}, {0xC0003, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
  // The room's page, saved with the game, and its items with their icons.
  tables::ExpectDeclared(m_state, 0x70001, 0x7000E);
  tables::ExpectItemIcons(m_state, 0xA00A1, 0xA00A3, 0x400A1);
  // Objects that share an entry: the four clips 0x20701 to 0x20704 all come from 0x80701, and
  // 0x20707 with 0x2072D, like 0x20708 with 0x2072E, are two objects from one entry.
  std::vector<tables::Made> made = {
      {0x20701, 0x80701}, {0x20702, 0x80701}, {0x20703, 0x80701}, {0x20704, 0x80701},
      {0x20705, 0x80702}, {0x20706, 0x80702}, {0x20709, 0x80705}, {0x20707, 0x80703},
      {0x2072D, 0x80703}, {0x20708, 0x80704}, {0x2072E, 0x80704}, {0x2070A, 0x80706},
      {0x2070B, 0x80707}, {0x2070C, 0x80708}, {0x2070D, 0x80709}, {0x20715, 0x80711},
      {0x20716, 0x80712}, {0x20717, 0x80713}, {0x20719, 0x80715}, {0x105A2, 0x405A1},
      {0x105A3, 0x405AB},
  };
  // Each range maps id by id onto consecutive entries; for example 0x20714 is 0x2070E + 6, so it
  // comes from 0x8070A + 6 = 0x80710.
  for (auto [first, last, entry] :
       {std::tuple{0x2070Eu, 0x20714u, 0x8070Au}, std::tuple{0x2071Au, 0x20723u, 0x80716u},
        std::tuple{0x20724u, 0x2072Cu, 0x80720u}, std::tuple{0x2072Fu, 0x20732u, 0x80729u}}) {
    // The offset id - first never goes below zero, because each range is walked from first upward.
    for (uint32_t id = first; id <= last; ++id) made.push_back({id, entry + (id - first)});
  }
  tables::ExpectMadeFrom(Scene(), made);

  // Objects made from one entry also share a position, for example 0x20707 and 0x2072D at (120,
  // 161), and the four scene clips 0x2070A to 0x2070D at (154, 85).
  std::vector<tables::At> at = {
      {0x20701, {5, 107}},   {0x20702, {77, 108}},  {0x20703, {235, 104}}, {0x20704, {306, 103}},
      {0x20705, {182, 72}},  {0x20706, {232, 72}},  {0x20709, {254, 75}},  {0x20707, {120, 161}},
      {0x2072D, {120, 161}}, {0x20708, {187, 66}},  {0x2072E, {187, 66}},  {0x2070A, {154, 85}},
      {0x2070B, {154, 85}},  {0x2070C, {154, 85}},  {0x2070D, {154, 85}},  {0x20715, {155, 140}},
      {0x20717, {141, 128}}, {0x20719, {248, 80}},  {0x105A2, {211, 172}}, {0x105A3, {142, 97}},
      {0x20716, {125, 117}}, {0x20724, {125, 117}}, {0x20718, {182, 85}},  {0x2093A, {182, 85}},
  };
  for (uint32_t id : kGiverClips) at.push_back({id, {175, 110}});
  for (uint32_t id : kOtherClips) {
    // Both listening clips (0x20722, 0x2072F) and their mouth partners (0x20725, 0x2072F's clips
    // from 0x20730 on) are the ones in front.
    const bool front = id == 0x20722 || id == 0x20725 || id >= 0x2072F;
    at.push_back({id, front ? Point{162, 92} : Point{160, 91}});
  }
  tables::ExpectPositions(Scene(), at);

  // Objects left out of this list are not checked for a layer; 0x20701 and 0x20704 are among them.
  std::vector<tables::Layer> layers = {
      {0x20702, 33000}, {0x20703, 33000}, {0x2070A, 20}, {0x2070B, 20}, {0x2070C, 20},
      {0x2070D, 20},    {0x20715, 10},    {0x20717, 20}, {0x20719, 10}, {0x105A2, 33000},
      {0x105A3, 0},     {0xE0601, 0},     {0xE0602, 10}, {0xE0603, 10}, {0xE0604, 10},
      {0xE0605, 10},    {0xE0606, 10},    {0xE0607, 10}, {0xE0608, 10}, {0xE0609, 0},
      {0xE060A, 0},     {0xE060B, 0},     {0xE060C, 0},  {0xE060D, 10}, {0xE060E, 10},
  };
  // Taking pointers walks the three lists without copying them; every clip of every group sits on
  // layer 20.
  for (const auto* clips : {&kSitterClips, &kGiverClips, &kOtherClips}) {
    for (uint32_t id : *clips) layers.push_back({id, 20});
  }
  tables::ExpectLayers(Scene(), layers);
  // The groups themselves are checked through their children's layer, which must also be 20.
  const tables::Layer groupLayers[] = {{kSitter, 20}, {kGiver, 20}, {kOther, 20}};
  tables::ExpectChildLayers(Scene(), groupLayers);

  // Entries with a fifth value give 10 there; the others leave it at the Hotspot default.
  const tables::Hotspot hotspots[] = {
      {0xE0601, {176, 33}, 23, 22},      {0xE0602, {7, 125}, 6, 25, 10},
      {0xE0603, {80, 128}, 6, 21, 10},   {0xE0604, {182, 83}, 2, 9, 10},
      {0xE0605, {233, 83}, 2, 9, 10},    {0xE0606, {237, 124}, 5, 20, 10},
      {0xE0607, {255, 85}, 2, 9, 10},    {0xE0608, {309, 123}, 5, 20, 10},
      {0xE0609, {152, 72}, 20, 51},      {0xE060A, {279, 51}, 43, 70},
      {0xE060B, {0, 144}, 30, 13},       {0xE060C, {60, 32}, 90, 132},
      {0xE060D, {33, 136}, 24, 103, 10}, {0xE060E, {262, 130}, 27, 109, 10},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  // Objects made from one entry also share a walk point, and several hotspots send the hero to the
  // same spot, such as (215, 165) or (105, 220), differing only in the last value.
  const tables::WalkPoint walkPoints[] = {
      {0x20707, {187, 219}, 135}, {0x2072D, {187, 219}, 135}, {0x20708, {212, 165}, 180},
      {0x2072E, {212, 165}, 180}, {0x20715, {139, 229}, 270}, {0x105A2, {197, 237}, 315},
      {0xE0601, {215, 165}, 135}, {0xE0602, {105, 220}, 90},  {0xE0603, {105, 220}, 45},
      {0xE0604, {215, 165}, 135}, {0xE0605, {215, 165}, 225}, {0xE0606, {185, 220}, 315},
      {0xE0607, {215, 165}, 225}, {0xE0608, {260, 167}, 315}, {0xE0609, {215, 165}, 90},
      {0xE060A, {260, 167}, 225}, {0xE060B, {105, 220}, 90},  {0xE060C, {105, 220}, 180},
      {0xE060D, {105, 220}, 45},  {0xE060E, {172, 237}, 270},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  // Each clip is paired with the clip used for its mouth; the two shared speaking characters
  // 0x20718 and 0x2093A use themselves.
  const tables::Mouth mouths[] = {
      {0x20716, 0x20724}, {0x2071B, 0x20728}, {0x2071C, 0x2072A}, {0x2071D, 0x2072C},
      {0x2071E, 0x20729}, {0x2071F, 0x20723}, {0x20720, 0x2072B}, {0x2070E, 0x20722},
      {0x2070F, 0x20725}, {0x20710, 0x20727}, {0x20711, 0x20726}, {0x20730, 0x2072F},
      {0x20732, 0x20731}, {0x20718, 0x20718}, {0x2093A, 0x2093A},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  // The two one-clip groups hold the shared speaking characters, 0x20718 being the one shown here
  // at the start.
  const tables::Group groups[] = {
      {kSitter, kSitterClips}, {kGiver, kGiverClips}, {kOther, kOtherClips},
      {0x1000A3, {0x20718}},   {0x1000E2, {0x2093A}},
  };
  tables::ExpectGroups(Scene(), groups);
  // The listening clip each group starts with; the dialogue tests later watch these change.
  for (auto [group, listen] :
       {std::pair{kSitter, 0x20716u}, std::pair{kGiver, 0x20728u}, std::pair{kOther, 0x20722u}}) {
    EXPECT_EQ(GroupListen(group), listen) << std::hex << group;
  }

  const uint32_t tappable[] = {0x20707, 0x2072D, 0x20708, 0x2072E, 0x105A2, 0xE0601, 0xE0609,
                               0xE060A, 0xE060B, 0xE060C, 0x20715, 0xE0602, 0xE0603, 0xE0604,
                               0xE0605, 0xE0606, 0xE0607, 0xE0608, 0xE060D, 0xE060E};
  // The three groups and the hero's double 0x20719 are never tapped directly, nor the shadow
  // 0x105A3 or the background clip 0x20701.
  const uint32_t notTappable[] = {kSitter, kGiver, kOther, 0x20719, 0x105A3, 0x20701};
  tables::ExpectTappable(Scene(), tappable, notTappable);
}

TEST_F(Room20002TablesTest, EnterSetsPrioritiesShadingAndAnimations) {
  EnterRoom(kRoom);
  Frame();
  std::vector<std::pair<uint32_t, uint32_t>> priorities = {
      {0x20708, 0x02000000}, {0x2072E, 0x02000000}, {0x2070A, 0x04000000}, {0x2070B, 0x04000000},
      {0x2070C, 0x04000000}, {0x2070D, 0x04000000}, {0x20719, 0x04000000}, {0x105A3, 0x04000000},
      {kSitter, 0x04000000}, {kOther, 0x04000000}};
  // 0x2071A is left out because it is one of the three sprites checked below with priority off.
  for (uint32_t id : kGiverClips) {
    if (id != 0x2071A) priorities.push_back({id, 0x04000000});
  }
  for (auto [id, planes] : priorities) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  for (uint32_t id : {0x2071Au, 0x20707u, 0x105A2u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }
  // The groups themselves carry shade mode 3, as well as the hero's double and the four scene
  // clips.
  for (uint32_t id : {0x20719u, 0x2070Au, 0x2070Bu, 0x2070Cu, 0x2070Du, kSitter, kOther, kGiver}) {
    EXPECT_EQ(Sprite(id)->m_nShadeMode, 3) << std::hex << id;
  }
  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetBand(1).top, 27);
  EXPECT_EQ(map->GetBand(1).bottom, 184);
  EXPECT_EQ(map->GetBand(2).top, 124);
  EXPECT_EQ(map->GetBand(2).bottom, 239);
  // The hero's double is tied to the room's walk map, with its foot offset at (17, 97).
  EXPECT_EQ(Sprite(0x20719)->m_pWalkMap, map);
  EXPECT_EQ(Sprite(0x20719)->m_ptFootOffset, Point(17, 97));
  // The shadow is drawn at opacity 75.
  EXPECT_EQ(Sprite(0x105A3)->m_nOpacity, 75);

  // The four clips share entry 0x80701, but each list starts two frames later than the one before
  // (1, 3, 5, 7), so they play out of step.
  const std::pair<uint32_t, std::vector<int>> lists[] = {
      {0x20701, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0x20702, {3, 4, 5, 6, 7, 8, 9, 1, 2}},
      {0x20703, {5, 6, 7, 8, 9, 1, 2, 3, 4}},
      {0x20704, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& [id, list] : lists) {
    EXPECT_EQ(Clip(id)->m_vFrameList, list) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nMode, ANIM_LIST) << std::hex << id;
  }
  // Clips that loop from the start must already be playing and shown after the first frame.
  for (uint32_t id : {0x20701u, 0x20702u, 0x20703u, 0x20704u, 0x20705u, 0x20706u, 0x20709u}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  EXPECT_TRUE(Object(0x20718).visible);
}

// Every clip Enter hides, as the room's first start leaves them with no
// story behind it: the characters' children, the door's other form, the
// scene's four clips, the clip to pick up, the sitter's and the hero's
// doubles and the shadow; the second shared speaking character too. Shown:
// the first shared speaking character and what plays from the start.
TEST_F(Room20002TablesTest, EnterHidesTheClipsTheRoomDoesNotStartWith) {
  // Hidden at the start: the second forms of the two doors, the scene's four clips, the clip to
  // pick up, the sitter's clip and the hero's double, the shadow and the second shared speaking
  // character, plus every group clip appended below.
  std::vector<uint32_t> hidden = {0x2072D, 0x2072E, 0x2070A, 0x2070B, 0x2070C, 0x2070D,
                                  0x20715, 0x20717, 0x20719, 0x105A3, 0x2093A};
  for (const auto* clips : {&kSitterClips, &kGiverClips, &kOtherClips}) {
    hidden.insert(hidden.end(), clips->begin(), clips->end());
  }
  // No variables are set, so the scenario is the room's first start with no story behind it.
  Scenario row = {.name = "first start", .room = kRoom};
  for (uint32_t id : hidden) row.expectObjects.push_back({.id = id, .visible = false});
  for (uint32_t id : {0x20718u, 0x20701u, 0x20702u, 0x20703u, 0x20704u, 0x20705u, 0x20706u,
                      0x20707u, 0x20708u, 0x20709u, 0x105A2u}) {
    row.expectObjects.push_back({.id = id, .visible = true});
  }
  // The scenario enters the room and compares each listed object's visibility with the value given
  // in the row.
  RunRoomScenario(row);
}

}  // namespace
}  // namespace kit::room20002tables
