// Room 0x20003 on the room kit: what Enter builds, its start from rooms
// 0x20001 and 0x20005 and after a load with the stages the variables
// choose, the two exits and the departure after line 8493, the completion
// checks, the sitter's listening posture and ambient animation, and the
// per-frame steps.
#include <gtest/gtest.h>

#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20003Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20003 {
namespace {

// Drives room 0x20003 through the room kit and checks what it builds and how it reacts. Each test
// enters the room with chosen variable values and an optional hero position, feeds taps, verbs or
// bare frames, then inspects scene objects, variables and the journal of text, track, sound and
// line entries. Room20003Test adds helpers to ItemsOverExitTest: the journal lines it sets aside,
// object visibility, the database state of an object, and forcing the ambient timer to fire. Loops
// call Enter or RunScenario again for every case before checking it, so each case's variables are
// the ones that case sets. Room20003ExitTest uses the shared edge checker for exit A and taps exit
// B's corners by hand.
constexpr uint32_t kRoom = 0x20003;
using ::room20003::kAmbientFirst;
using ::room20003::kAmbientSecond;
using ::room20003::kBowl;
using ::room20003::kDepartureDue;
using ::room20003::kGiftClip;
using ::room20003::kGiftPicture;
using ::room20003::kGlow;
using ::room20003::kMusicChanged;
using ::room20003::kPictureTaken;
using ::room20003::kRubWord;
using ::room20003::kShade;
using ::room20003::kShadeRest;
using ::room20003::kSitter;
using ::room20003::kSitterIdle;
using ::room20003::kStandIn;
using ::room20003::kStandInClip;
using ::room20003::kStandInShadow;

using Lines = std::vector<std::string>;

// Fixture shared by every Room20003Test case; the helpers below read the scene and database of the
// room most recently entered, so they assume Enter, EnterRoom or RunScenario has run first.
class Room20003Test : public ItemsOverExitTest {
 protected:
  // The base SetUp runs first, and the assignment then replaces whatever quiet held with the
  // room's entry line and the two track lines the room can start with.
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20003", "track 0xc0004 fade 1", "track 0xc0005 fade 1 loop 2691-130664"};
  }
  // With the defaults no variables are set and the hero is left where the kit places him on entry.
  void Enter(const VarValues& vars = {}, std::optional<Point> heroAt = {}) {
    EnterRoomWith(kRoom, vars, heroAt);
  }
  bool Visible(uint32_t id) const { return Object(id).visible; }
  // Returns 0xFF when the database has no entry for the id, so a comparison with 0 or 1 fails
  // instead of dereferencing null.
  uint8_t ObjectStateOf(uint32_t id) {
    const CObjectEntry* object = Database().FindObject(id);
    return object != nullptr ? object->state : 0xFF;
  }
  // Timer 0xF0001 must already be running because Enter starts it. Stopping it and starting it
  // again with 1 makes it expire almost at once instead of after its own delay. A failed ASSERT
  // here leaves only this helper, not the calling test.
  void ExpireAmbientTimer() {
    auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0001));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->IsRunning()) << "started by Enter";
    timer->Stop();
    timer->Start(1);
  }
};

// Every object the room makes, written down apart from the room's tables.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20801u, 0x2084Bu}, std::pair{0x105C2u, 0x105C5u}, std::pair{0xD00C1u, 0xD00C8u},
        std::pair{0xE0701u, 0xE0702u}, std::pair{0xE0706u, 0xE070Cu}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0xE0704u, 0x1000C1u, 0x1000C2u, 0x1004A4u, 0x1000C5u, 0x20718u, 0x1000A3u,
                      0x2093Au, 0x1000E2u, 0x60006u, 0xF0001u}) {
    ids.push_back(id);
  }
  return ids;
}

// Every census id must exist after entering and none may remain after moving to room 0x10006, so
// an object the room makes but never releases, or never makes, is reported by its hex id.
TEST_F(Room20003Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

// StartGame comes before EnterRoom so the two tracks are checked as declared, before the room's
// start can touch them.
TEST_F(Room20003Test, EnterBuildsTheRoomFromItsTables) {
  // The room's two tracks on their music entries, as Define declares them.
  StartGame();
  for (auto [track, entry] : {std::pair{0xC0004u, 0x2000004u}, std::pair{0xC0005u, 0x2000005u}}) {
    ASSERT_NE(Scene().FindTrack(track), nullptr) << std::hex << track;
    EXPECT_EQ(Scene().FindTrack(track)->entryId, entry) << std::hex << track;
  }
  EnterRoom(kRoom);
  std::vector<tables::Made> sounds;
  // Sound i of eight maps to entry 0x8000C1 + i; for example 0xD00C3 comes from 0x8000C3.
  for (uint32_t i = 0; i < 8; ++i) sounds.push_back({0xD00C1 + i, 0x8000C1 + i});
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The effects play once (only the last is given its count); the first
  // visit's track, which Start chooses, without end.
  std::vector<tables::Loops> loops = {{0xC0004, 0}};
  for (uint32_t i = 0; i < 8; ++i) loops.push_back({0xD00C1 + i, 1});
  tables::ExpectLoopCounts(Scene(), loops);
  // The room's page, saved with the game, and its items with their icons.
  tables::ExpectDeclared(m_state, 0x80001, 0x80016);
  tables::ExpectItemIcons(m_state, 0xA00C1, 0xA00C3, 0x400C1);
  std::vector<tables::Made> made;
  // Ranges whose clips come from consecutive entries.
  for (auto [first, last, entry] :
       {std::tuple{0x20801u, 0x20822u, 0x80801u}, std::tuple{0x20832u, 0x20832u, 0x80823u},
        std::tuple{0x20833u, 0x20834u, 0x80824u}, std::tuple{0x20835u, 0x20835u, 0x80826u},
        std::tuple{0x20836u, 0x20837u, 0x80827u}, std::tuple{0x20838u, 0x20838u, 0x80829u},
        std::tuple{0x20839u, 0x20839u, 0x8082Au}, std::tuple{0x2083Au, 0x2083Bu, 0x8082Bu},
        std::tuple{0x2083Cu, 0x2083Cu, 0x8082Du}, std::tuple{0x2083Du, 0x2083Du, 0x8082Eu},
        std::tuple{0x2083Eu, 0x2083Eu, 0x8082Fu}, std::tuple{0x2083Fu, 0x2083Fu, 0x80830u},
        std::tuple{0x20840u, 0x20841u, 0x80831u}, std::tuple{0x20842u, 0x20844u, 0x80833u},
        std::tuple{0x20845u, 0x20845u, 0x80836u}, std::tuple{0x20846u, 0x2084Bu, 0x80846u},
        std::tuple{0x105C2u, 0x105C5u, 0x405C2u}}) {
    for (uint32_t id = first; id <= last; ++id) made.push_back({id, entry + (id - first)});
  }
  // Ranges of clips that share one entry.
  for (auto [first, last, entry] :
       {std::tuple{0x20823u, 0x20826u, 0x80818u}, std::tuple{0x20827u, 0x20829u, 0x8080Eu},
        std::tuple{0x2082Au, 0x20830u, 0x80801u}, std::tuple{0x20831u, 0x20831u, 0x80803u}}) {
    for (uint32_t id = first; id <= last; ++id) made.push_back({id, entry});
  }
  tables::ExpectMadeFrom(Scene(), made);

  std::vector<tables::At> at;
  // Appends each listed id with the same point, so clips stacked on one spot are listed once per
  // point.
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({167, 114}, {0x20802});
  place({-32, -24},
        {0x20803, 0x20831, 0x20804, 0x20813, 0x20814, 0x20818, 0x20819, 0x2081A, 0x2081B, 0x2081C,
         0x2081D, 0x20823, 0x20824, 0x20825, 0x20826, 0x2080E, 0x20827, 0x20828, 0x20829});
  place({-23, -32}, {0x20812});
  place({20, 10}, {0x2083C});
  place({-1, 10}, {0x20840, 0x20841});
  place({105, 0}, {0x20816});
  place({232, 0}, {0x20817});
  place({105, 69}, {0x20805, 0x20806, 0x20807, 0x20808, 0x20809, 0x2080A, 0x2080B, 0x2080F, 0x20810,
                    0x20811, 0x2081F, 0x20822, 0x20832, 0x20833, 0x20834});
  place({147, 69}, {0x20842, 0x20844, 0x2080D, 0x20845, 0x20835, 0x2083B, 0x20839, 0x20838, 0x2083D,
                    0x20846, 0x20847, 0x20848, 0x20849});
  place({149, 70}, {0x20843});
  place({149, 69}, {0x2080C, 0x2083A});
  place({106, 68}, {0x2081E, 0x20820});
  place({178, 98}, {0x20821});
  place({147, 66}, {0x2083E});
  place({-47, -24}, {0x20801, 0x2082A, 0x2082B, 0x2082C, 0x2082D, 0x2082E, 0x2082F, 0x20830});
  place({262, 82}, {0x20837});
  place({155, 52}, {0x2083F});
  place({179, 82}, {0x2084A, 0x2084B});
  place({214, 123}, {0x105C2});
  place({102, 75}, {0x105C3});
  place({195, 117}, {0x105C4});
  place({189, 199}, {0x105C5});
  place({182, 85}, {0x20718, 0x2093A});
  tables::ExpectPositions(Scene(), at);

  // Layer numbers checked on the scene objects themselves; the three groups are checked again
  // below through their children.
  const tables::Layer layers[] = {
      {kShade, 30},  {kSitter, 10}, {kStandIn, 50}, {0x105C5, 45}, {0x20801, 40}, {0x2082A, 40},
      {0x2082B, 40}, {0x2082C, 40}, {0x2082D, 40},  {0x2082E, 40}, {0x2082F, 40}, {0x20830, 40},
      {0x20802, 20}, {0x20816, 0},  {0x20817, 0},   {0x105C2, 20}, {0x105C3, 40}, {0x105C4, 20},
      {0x20837, 30}, {0x2083F, 30}, {0xE0701, 0},   {0xE0702, 10}, {0xE0704, 10}, {0xE0706, 0},
      {0xE0707, 0},  {0xE0708, 0},  {0xE0709, 0},   {0xE070A, 0},  {0xE070B, 0},  {0xE070C, 0},
  };
  tables::ExpectLayers(Scene(), layers);
  const tables::Layer groupLayers[] = {{kShade, 30}, {kSitter, 10}, {kStandIn, 50}};
  tables::ExpectChildLayers(Scene(), groupLayers);

  // Each row is an id, a point and two sizes; three rows carry one more value, which is compared
  // as it stands.
  const tables::Hotspot hotspots[] = {
      {0xE0701, {7, 125}, 55, 18},     {0xE0702, {40, 0}, 75, 80, 10},
      {0xE0704, {177, 0}, 58, 55, 10}, {0xE0706, {285, 112}, 15, 25},
      {0xE0707, {70, 102}, 27, 90},    {0xE0708, {260, 122}, 25, 80},
      {0xE0709, {109, 108}, 15, 22},   {0xE070A, {285, 143}, 13, 22},
      {0xE070B, {35, 100}, 9, 35},     {0xE070C, {229, 111}, 21, 20},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  // Each row is an id, a point and an angle. Several objects share one point: 0xE0702 and 0xE0707
  // both use (120, 190), with different angles.
  const tables::WalkPoint walkPoints[] = {
      {0xE0701, {78, 211}, 135},  {0xE0702, {120, 190}, 135}, {0xE0704, {215, 205}, 180},
      {0xE0706, {262, 222}, 225}, {0xE0707, {120, 190}, 90},  {0xE0708, {262, 222}, 180},
      {0xE0709, {142, 205}, 135}, {0xE070A, {262, 222}, 225}, {0xE070B, {78, 211}, 135},
      {0xE070C, {220, 187}, 225}, {0x105C2, {220, 182}, 225}, {0x20802, {215, 205}, 135},
      {0x105C4, {217, 205}, 135}, {kSitter, {215, 205}, 135}, {kShade, {100, 217}, 135},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  // Pairs of clips matched by ExpectMouthClips; 0x20836 is paired with itself.
  const tables::Mouth mouths[] = {
      {0x2080C, 0x2083A}, {0x2080D, 0x2083B}, {0x20833, 0x20838}, {0x20834, 0x20839},
      {0x20822, 0x20832}, {0x20820, 0x2083D}, {0x2081E, 0x20845}, {0x20806, 0x20843},
      {0x20807, 0x20844}, {0x20808, 0x20842}, {0x20809, 0x20842}, {0x20818, 0x2083C},
      {0x20840, 0x20841}, {0x20836, 0x20836}, {0x20835, 0x20842}, {0x20846, 0x20848},
      {0x20847, 0x20849}, {0x2084A, 0x2084B},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  // Five objects plus the ten hotspots must accept taps; the six ids after it must not.
  std::vector<uint32_t> tappable = {0x105C2, 0x20802, 0x105C4, kShade, kSitter};
  for (uint32_t id : {0xE0701u, 0xE0702u, 0xE0704u, 0xE0706u, 0xE0707u, 0xE0708u, 0xE0709u,
                      0xE070Au, 0xE070Bu, 0xE070Cu}) {
    tappable.push_back(id);
  }
  const uint32_t notTappable[] = {0x1004A4, kStandIn, 0x105C3, 0x105C5, 0x20837, 0x1000A3};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  // Each character's clips.
  std::vector<std::pair<uint32_t, uint32_t>> members;
  const auto member = [&members](uint32_t group, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) members.push_back({id, group});
  };
  member(kShade, {0x20803, 0x20804, 0x20812, 0x20813, 0x20814, 0x20815, 0x20819, 0x2081A,
                  0x2081B, 0x2081C, 0x2081D, 0x20818, 0x2083C, 0x20840, 0x20841, 0x20823,
                  0x20824, 0x20825, 0x20826, 0x2080E, 0x20827, 0x20828, 0x20829});
  member(kSitter, {0x20805, 0x20806, 0x20807, 0x20808, 0x20809, 0x2080A, 0x2080B, 0x2080C, 0x2080D,
                   0x2080F, 0x20810, 0x20811, 0x2081E, 0x2081F, 0x20820, 0x20821, 0x20822, 0x20832,
                   0x20835, 0x2083E, 0x20833, 0x20834, 0x2083A, 0x2083B, 0x20839, 0x20838, 0x2083D,
                   0x20845, 0x20842, 0x20843, 0x20844, 0x20846, 0x20847, 0x20848, 0x20849});
  member(kStandIn, {0x2084A, 0x2084B});
  member(0x1004A4, {0x20836});
  member(0, {0x20802, 0x20831, 0x20816, 0x20817, 0x20801, 0x2082A, 0x20830, 0x20837, 0x2083F});
  for (const auto& [id, group] : members) {
    EXPECT_EQ(Sprite(id)->m_nGroupId, group) << std::hex << id;
  }
  for (uint32_t group : {kShade, kSitter, kStandIn, 0x1004A4u}) {
    size_t count = 0;
    for (const auto& [id, owner] : members) count += owner == group ? 1 : 0;
    EXPECT_EQ(dynamic_cast<CSpriteGroup*>(Scene().FindObject(group))->GetChildren().size(), count)
        << std::hex << group;
  }
  // In front of the walk map's planes.
  for (auto [id, planes] :
       {std::pair{0x20816u, 0x01000000u}, std::pair{0x20817u, 0x01000000u},
        std::pair{kGlow, 0x02000000u}, std::pair{kSitter, 0x01000000u},
        std::pair{kStandIn, 0x02000000u}, std::pair{kStandInShadow, 0x02000000u}}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  for (uint32_t id : {kShade, 0x20802u, 0x105C2u})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;

  // Who listens and how the shown objects stand.
  for (auto [group, listen] : {std::pair{kSitter, 0x20832u}, std::pair{kShade, 0x2083Cu},
                               std::pair{0x1004A4u, 0x20836u}, std::pair{kStandIn, 0x2084Bu}}) {
    EXPECT_EQ(GroupListen(group), listen) << std::hex << group;
  }
  for (uint32_t id : {0x20802u, 0x20816u, 0x20817u, 0x20805u, 0x20836u, 0x105C2u, 0x105C4u}) {
    EXPECT_TRUE(Visible(id)) << std::hex << id;
    // Only clips in the 0x2xxxx range are checked for playing, because 0x105C2 >> 16 is 1. 0x20836
    // is skipped as well, so for it and the two 0x105xx objects only visibility is checked.
    if ((id >> 16) != 2 || id == 0x20836u) continue;
    ASSERT_NE(Clip(id), nullptr) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
  }
  for (uint32_t id : {0x20803u, 0x20831u, 0x20818u, 0x20832u, 0x2083Eu, 0x20823u, 0x20801u,
                      0x20837u, 0x2083Fu, 0x2084Au, 0x105C3u, 0x105C5u, 0x20718u, 0x2093Au}) {
    EXPECT_FALSE(Visible(id)) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kSitter)->m_ptTalkPoint, Point(177, 67));
  EXPECT_EQ(Sprite(0x1004A4)->m_ptTalkPoint, Point(32, 86));
  EXPECT_EQ(Sprite(kShade)->m_nOpacity, 35);
  // One walk band over the whole height.
  ASSERT_NE(Scene().GetWalkMap(), nullptr);
  // Band 1 runs from row 0 to row 239.
  EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).top, 0);
  EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).bottom, 239);
  EXPECT_EQ(Sprite(kShade)->m_nLinkFlags, 5);
  EXPECT_EQ(Sprite(kSitter)->m_nLinkFlags, 9);
  for (uint32_t id : {kShade, kGlow}) EXPECT_EQ(Sprite(id)->m_bDrawFlag10, 1) << std::hex << id;
  EXPECT_EQ(Sprite(0x20837)->m_nOpacity, 25);
  EXPECT_EQ(Sprite(kStandInShadow)->m_nOpacity, 75);
  // The frame lists and rates the clips play.
  EXPECT_EQ(Clip(0x20805)->m_vFrameList, (std::vector<int>{1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2}));
  EXPECT_EQ(Clip(0x20805)->GetFps(), 1);
  EXPECT_EQ(Clip(0x2080A)->m_vFrameList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}));
  EXPECT_EQ(Clip(0x2080A)->GetFps(), 8);
  EXPECT_EQ(Clip(0x20818)->m_vFrameList,
            (std::vector<int>{16, 3, 7, 8, 10, 12, 13, 15, 1, 4, 2, 8, 10, 7, 12, 13, 15}));
  // Frame 12 lies past the data set's ten frames of this clip: it shows 10.
  EXPECT_EQ(Clip(0x20822)->m_vFrameList,
            (std::vector<int>{6, 3, 1, 10, 3, 6, 1, 5, 1, 10, 1, 5, 4, 5, 1, 6, 3, 7}));
  // The four clips that share entry 0x80818 play frames 17 to 18 as a range, four times, at 8
  // frames per second.
  for (uint32_t id = 0x20823; id <= 0x20826; ++id) {
    EXPECT_EQ(Clip(id)->m_nRangeFirst, 17) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRangeLast, 18) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nMode, ANIM_RANGE) << std::hex << id;
    EXPECT_EQ(Clip(id)->m_nRepeat, 4u) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetFps(), 8) << std::hex << id;
  }
}

// Every clip and picture Enter hides, as the room's first start leaves
// them with no story behind it; shown: the gift clip and picture, the bowl,
// the two clips that play from the start, the sitter's idle clip and the
// voice's clip.
TEST_F(Room20003Test, EnterHidesTheClipsTheRoomDoesNotStartWith) {
  // Seventy-two ids that must be hidden after a plain first start with no story variables set.
  constexpr uint32_t kHidden[] = {
      0x20803, 0x20831, 0x20804, 0x20812, 0x20813, 0x20814, 0x20815, 0x20818, 0x20819,
      0x2081A, 0x2081B, 0x2081C, 0x2081D, 0x2083C, 0x20840, 0x20841, 0x20806, 0x20807,
      0x20808, 0x20809, 0x20842, 0x20843, 0x20844, 0x2080A, 0x2080B, 0x2080C, 0x2080D,
      0x2080F, 0x20810, 0x20811, 0x2081E, 0x2081F, 0x20820, 0x20821, 0x20822, 0x20832,
      0x20845, 0x20835, 0x20833, 0x20834, 0x2083A, 0x2083B, 0x20839, 0x20838, 0x2083D,
      0x2083E, 0x20823, 0x20824, 0x20825, 0x20826, 0x2080E, 0x20827, 0x20828, 0x20829,
      0x20801, 0x2082A, 0x2082B, 0x2082C, 0x2082D, 0x2082E, 0x2082F, 0x20830, 0x20837,
      0x2083F, 0x20846, 0x20847, 0x20848, 0x20849, 0x2084A, 0x2084B, 0x105C3, 0x105C5};
  // One scenario row holds every expectation; each id is appended with the visibility it must have
  // when RunRoomScenario checks the row.
  Scenario row = {.name = "first start", .room = kRoom};
  for (uint32_t id : kHidden) row.expectObjects.push_back({.id = id, .visible = false});
  for (uint32_t id : {0x20802u, 0x105C2u, 0x105C4u, 0x20816u, 0x20817u, 0x20805u, 0x20836u}) {
    row.expectObjects.push_back({.id = id, .visible = true});
  }
  RunRoomScenario(row);
}

// The talking clip 0x20822 names frames up to 12; the data set's entry has
// ten, and a clip never goes past its frames.
TEST_F(Room20003Test, FrameNumbersStayWithinTheClip) {
  EnterRoom(kRoom);
  EXPECT_EQ(Clip(0x20822)->m_vFrameList,
            (std::vector<int>{6, 3, 1, 10, 3, 6, 1, 5, 1, 10, 1, 5, 4, 5, 1, 6, 3, 7}));
  EXPECT_EQ(Clip(0x20822)->m_nMode, ANIM_LIST);
}

// One start of the room. visible, heroAt and texts are only checked when given; track is compared
// with the last track line in the journal and defaults to the first track without a loop.
struct StartCase {
  const char* name;
  VarValues vars;
  VarValues expectVars;
  std::vector<std::pair<uint32_t, bool>> visible = {};
  std::optional<Point> heroAt = {};
  const char* track = "track 0xc0004 fade 1";
  Lines texts = {};
};

TEST_F(Room20003Test, StartChoosesTheStageByWhereTheHeroCameFrom) {
  // The text lines expected when the hero arrives from the hub after the sitter has gone.
  const Lines sitterGone = {"text- 8044", "text- 8045", "text- 8046", "text- 8103", "text- 8105",
                            "text- 8106", "text- 8108", "text- 8110", "text- 8112", "text- 8121",
                            "text- 8122", "text- 8130", "text- 8131", "text- 8137", "text- 8138",
                            "text- 8001", "text- 8009", "text- 8010", "text- 8012", "text- 8022",
                            "text- 8039", "text- 8040", "text- 8085", "text- 8098", "text- 8141",
                            "text- 8153", "text- 8155", "text- 8161", "text- 8165"};
  // The texts for room 0x20005's last state; its first entry, text+ 8470, comes only on the way
  // back from that room, so the hub case below uses the list from its second entry.
  const Lines lastState = {"text+ 8470", "text- 8044", "text- 8045", "text- 8046", "text- 8103",
                           "text- 8105", "text- 8106", "text- 8139", "text- 8140", "text- 8167",
                           "text- 8141", "text- 8153", "text- 8155", "text- 8161", "text- 8165",
                           "text- 8271", "text- 8272", "text- 8273", "text- 8274", "text- 8276",
                           "text- 8290", "text- 8291", "text- 8388", "text- 8389", "text- 8397",
                           "text- 8398", "text- 8399", "text- 8401", "text- 8416", "text- 8418"};
  const Lines laterState = {"text+ 8470", "text- 8044", "text- 8045", "text- 8046", "text- 8103",
                            "text- 8105", "text- 8106", "text+ 8108", "text+ 8110", "text+ 8121",
                            "text- 8139", "text- 8140", "text- 8167", "text- 8141", "text- 8153",
                            "text- 8155", "text- 8161", "text- 8165", "text- 8271", "text- 8272",
                            "text- 8273", "text- 8274", "text- 8276", "text- 8290", "text- 8291"};
  // Each case gives the variables before the start, the variables after it, visibility, the hero's
  // position, the track and the texts. In every case that gives a position the hero stands at
  // (290, 206) facing 90.
  const StartCase cases[] = {
      {"from the hub",
       {{kCameFrom20001, 1}, {StoryFlag05, 1}},
       {{kCameFrom20001, 0},
        {kCameFrom20003, 1},
        {StoryFlag05, 0},
        {StoryFlag08, 1},
        {StoryFlag09, 0}},
       {{kGlow, false}, {kSitter, true}, {kBowl, true}, {kShadeRest, false}},
       Point(290, 206)},
      {"from the hub once the sitter has gone",
       {{kCameFrom20001, 1}, {kRoom100002LastSequence, 1}},
       {{kMusicChanged, 1}},
       {{kSitter, false}, {kBowl, false}, {kShadeRest, true}},
       Point(290, 206),
       "track 0xc0005 fade 1 loop 2691-130664",
       sitterGone},
      {"gone, but the hero came from room 0x20005 before",
       {{kRoom100002LastSequence, 1}, {kCameFrom20005, 1}},
       {{kMusicChanged, 0}, {StoryFlag08, 0}},
       {{kSitter, true}, {kShadeRest, false}},
       Point(290, 206),
       "track 0xc0004 fade 1",
       {"text+ 8470"}},
      {"from room 0x20005 in its first state",
       {{kCameFrom20005, 1}},
       {{kCameFrom20005, 0}, {StoryFlag09, 1}, {StoryFlag05, 0}, {kMusicChanged, 0}},
       {{kGlow, false}},
       Point(290, 206),
       "track 0xc0004 fade 1",
       {"text+ 8470"}},
      {"from room 0x20005 in its last state",
       {{kCameFrom20005, 1}, {kRoom20005ArrivedFrom20003, 1}},
       {{StoryFlag09, 1}, {StoryFlag05, 1}, {kMusicChanged, 1}},
       {{kGlow, true}},
       Point(290, 206),
       "track 0xc0005 fade 1 loop 2691-130664",
       lastState},
      {"from room 0x20005 in its later state",
       {{kCameFrom20005, 1}, {kRoom20005LineCutscene, 1}},
       {{StoryFlag05, 1}, {kMusicChanged, 1}},
       {{kGlow, true}},
       Point(290, 206),
       "track 0xc0005 fade 1 loop 2691-130664",
       laterState},
      {"a later state of 2 opens the way but switches nothing",
       {{kCameFrom20005, 1}, {kRoom20005LineCutscene, 2}},
       {{StoryFlag05, 1}, {kMusicChanged, 0}},
       {{kGlow, true}},
       Point(290, 206),
       "track 0xc0004 fade 1",
       {"text+ 8470"}},
      {"from the hub after room 0x20005's last state",
       {{kCameFrom20001, 1}, {StoryFlag09, 1}, {kRoom20005ArrivedFrom20003, 1}},
       {{StoryFlag05, 1}, {StoryFlag08, 1}, {kMusicChanged, 1}},
       {{kGlow, true}},
       Point(290, 206),
       "track 0xc0005 fade 1 loop 2691-130664",
       {lastState.begin() + 1, lastState.end()}},
      {"both steps in one start",
       {{kCameFrom20001, 1},
        {StoryFlag09, 1},
        {kRoom20005LineCutscene, 1},
        {kRoom100002LastSequence, 1}},
       {{StoryFlag05, 1}, {kMusicChanged, 1}},
       {{kSitter, false}, {kGlow, true}},
       Point(290, 206),
       "track 0xc0005 fade 1 loop 2691-130664"},
      {"the track chosen before",
       {{kMusicChanged, 1}},
       {{kCameFrom20003, 1}},
       {},
       std::nullopt,
       "track 0xc0005 fade 1 loop 2691-130664"},
  };
  // Twenty frames after entering are enough for the start to settle before anything is read.
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(20)}});
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    for (const auto& [id, visible] : c.visible) EXPECT_EQ(Visible(id), visible) << std::hex << id;
    // The glow and the shade's rest play where they show, the rest slowly
    // and without end.
    for (uint32_t id : {kGlow, kShadeRest}) {
      if (Visible(id)) {
        EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
      }
    }
    if (Visible(kShadeRest)) {
      EXPECT_EQ(Clip(kShadeRest)->m_nRepeat, 0u);
      EXPECT_EQ(Clip(kShadeRest)->GetFps(), 1);
    }
    if (c.heroAt) {
      EXPECT_EQ(Hero().pos, *c.heroAt);
      EXPECT_EQ(Hero().facing, 90);
    }
    EXPECT_TRUE(Hero().visible);
    // Only the last track line counts, so a start that begins one track and then switches still
    // passes on the track it ends with.
    const Lines tracks = Journal("track");
    ASSERT_FALSE(tracks.empty());
    EXPECT_EQ(tracks.back(), c.track);
    // Texts are compared only when the case lists some; the three cases without a list leave the
    // text journal unchecked.
    if (!c.texts.empty()) {
      Lines texts = Journal("text");
      EXPECT_EQ(texts, c.texts);
    }
  }
}

// A hero hidden by the room he comes from (a pose of its scene) is seen
// again here.
TEST_F(Room20003Test, AHiddenHeroIsShownOnArrival) {
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom));
}

// Four starts in turn: the sitter gone sets the three hotspots to state 1 with the word Use; the
// later state of room 0x20005 sets only 0xE0701; a plain arrival from the hub leaves 0xE0701 at 0;
// kRubWord alone gives Rub.
TEST_F(Room20003Test, StartSetsTheObjectStatesAndTheUseWord) {
  RunScenario({.room = kRoom, .vars = {{kCameFrom20001, 1}, {kRoom100002LastSequence, 1}}});
  for (uint32_t id : {0xE0701u, 0xE0702u, 0xE0704u})
    EXPECT_EQ(ObjectStateOf(id), 1) << std::hex << id;
  EXPECT_EQ(UseWord(0xE0701), u"Use");
  RunScenario({.room = kRoom, .vars = {{kCameFrom20005, 1}, {kRoom20005LineCutscene, 1}}});
  EXPECT_EQ(ObjectStateOf(0xE0701), 1);
  EXPECT_EQ(ObjectStateOf(0xE0702), 0);
  RunScenario({.room = kRoom, .vars = {{kCameFrom20001, 1}}});
  EXPECT_EQ(ObjectStateOf(0xE0701), 0);
  RunScenario({.room = kRoom, .vars = {{kRubWord, 1}}});
  EXPECT_EQ(UseWord(0xE0701), u"Rub");
}

// What the hero took stays gone, whichever way he comes in, a load
// included.
TEST_F(Room20003Test, TakenObjectsNeverReappear) {
  // Three arrivals times four combinations of the two taken flags make twelve runs; the third
  // arrival sets neither came-from variable. A taken flag of 1 must hide its object and 0 must
  // show it.
  const VarValues arrivals[] = {{{kCameFrom20001, 1}}, {{kCameFrom20005, 1}}, {}};
  for (const VarValues& arrival : arrivals) {
    for (auto [picture, clip] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
      VarValues vars = arrival;
      vars.push_back({kPictureTaken, picture});
      vars.push_back({kRoom20003ItemTaken, clip});
      RunScenario({.name = "arrival", .room = kRoom, .vars = vars, .inputs = {Wait(1)}});
      EXPECT_EQ(Visible(kGiftPicture), picture == 0) << arrival.size() << picture << clip;
      EXPECT_EQ(Visible(kGiftClip), clip == 0) << arrival.size() << picture << clip;
    }
  }
  // Text 8470 follows the clip only on the way back from room 0x20005.
  RunScenario({.room = kRoom, .vars = {{kCameFrom20005, 1}, {kRoom20003ItemTaken, 1}}});
  EXPECT_EQ(Journal("text"), Lines{"text- 8470"});
  RunScenario({.room = kRoom, .vars = {{kCameFrom20001, 1}, {kRoom20003ItemTaken, 1}}});
  EXPECT_TRUE(Journal("text").empty());
}

// The journal is cleared first so that only the load's own entries remain. The loaded position
// (150, 210) must win over the entry point, the came-from variable for this room must be set, and
// the taken clip must stay hidden.
TEST_F(Room20003Test, ALoadPlacesTheHeroWhereTheGameWasSaved) {
  Enter({{kCameFrom20001, 1}, {kRoom20003ItemTaken, 1}});
  journal.clear();
  LoadSavedGame(kRoom, {150, 210}, 270);
  Frame();
  EXPECT_EQ(Hero().pos, Point(150, 210));
  EXPECT_EQ(Var(kCameFrom20003), 1);
  EXPECT_FALSE(Visible(kGiftClip));
}

// All six second-check variables, 0x80007 to 0x8000C, must read 0 after leaving for room 0x20001,
// including 0x8000C, which was never set; 0x80003 of the first check must keep its 1.
TEST_F(Room20003Test, LeavingForgetsTheSecondChecksConditions) {
  Enter({{kCameFrom20001, 1}, {0x80003, 1}});
  for (uint32_t id = 0x80007; id <= 0x8000B; ++id) SetVar(id, 1);
  ChangeRoom(0x20001);
  for (uint32_t id = 0x80007; id <= 0x8000C; ++id) EXPECT_EQ(Var(id), 0) << std::hex << id;
  EXPECT_EQ(Var(0x80003), 1) << "the first check keeps its conditions";
}

// Each pair is a scenario and the room the hero must be in afterwards. Against exit A's rectangle
// (left 303, top 76, bottom 213), a double tap at y 76 leaves while y 213 and x 302 stay, so the
// top row and left column are inside and row 213 is not. Exit B needs both StoryFlag05 and one of
// room 0x20005's states; its left column is 260 and row 199 is inside.
TEST_F(Room20003Test, TheExitsFollowTheStory) {
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "A: a tap walks, then leaves",
        .room = kRoom,
        .vars = {{kCameFrom20001, 1}},
        .hero = HeroPlace{{150, 210}, 90},
        .inputs = {{Input::kTap, 310, 150}, Wait(200)}},
       0x20001},
      {{.name = "A: a double tap leaves at once",
        .room = kRoom,
        .hero = HeroPlace{{150, 210}, 90},
        .inputs = {{Input::kDoubleTap, 310, 150}, Wait(1)}},
       0x20001},
      {{.name = "A: a tap elsewhere during the walk",
        .room = kRoom,
        .hero = HeroPlace{{100, 210}, 90},
        .inputs = {{Input::kTap, 310, 150}, Wait(1), {Input::kTap, 120, 220}, Wait(200)}},
       kRoom},
      {{.name = "A: closed once the way to room 0x20005 is open",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}},
        .inputs = {{Input::kDoubleTap, 310, 150}, Wait(2)}},
       kRoom},
      {{.name = "A: at its top row",
        .room = kRoom,
        .inputs = {{Input::kDoubleTap, 310, 76}, Wait(1)}},
       0x20001},
      {{.name = "A: below its bottom row",
        .room = kRoom,
        .inputs = {{Input::kDoubleTap, 310, 213}, Wait(2)}},
       kRoom},
      {{.name = "B: a tap walks, then leaves",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}},
        .hero = HeroPlace{{150, 210}, 90},
        .inputs = {{Input::kTap, 270, 150}, Wait(200)}},
       0x20005},
      {{.name = "B: a double tap in the last state",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}, {kRoom20005ArrivedFrom20003, 1}},
        .inputs = {{Input::kDoubleTap, 260, 87}, Wait(1)}},
       0x20005},
      {{.name = "B: its left column and bottom row",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}},
        .inputs = {{Input::kDoubleTap, 260, 199}, Wait(1)}},
       0x20005},
      {{.name = "B: left of its left column",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}},
        .inputs = {{Input::kDoubleTap, 259, 150}, Wait(2)}},
       kRoom},
      {{.name = "A: left of its left column",
        .room = kRoom,
        .inputs = {{Input::kDoubleTap, 302, 150}, Wait(2)}},
       kRoom},
      {{.name = "B: closed while room 0x20005 has not moved on",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}},
        .inputs = {{Input::kDoubleTap, 270, 150}, Wait(2)}},
       kRoom},
      {{.name = "B: closed while the way back is open",
        .room = kRoom,
        .vars = {{kRoom20005LineCutscene, 1}},
        .inputs = {{Input::kDoubleTap, 270, 150}, Wait(2)}},
       kRoom},
      {{.name = "B: the rows above its rectangle",
        .room = kRoom,
        .vars = {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}},
        .inputs = {{Input::kDoubleTap, 270, 80}, Wait(2)}},
       kRoom},
  };
  // RunRoomScenario compares the current room after the inputs with the second value of each pair.
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // An item dropped on an exit, on nothing the player can act on, is a tap
  // there.
  const ExitWay exits[] = {
      {"A", {310, 150}, 0x20001, {{kCameFrom20001, 1}}},
      {"A closed", {310, 150}, kRoom, {{StoryFlag05, 1}}},
      {"B", {270, 150}, 0x20005, {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}}},
  };
  CheckItemsOverExits({.room = kRoom,
                       .item = 0xA00C1,
                       .other = kItemOfAnotherRoom,
                       .hero = HeroPlace{{150, 210}, 90}},
                      exits);
  // Items dragged over an exit take none.
  Enter();
  for (int32_t type : {EVT_ITEM_HOVER2, EVT_ITEM_HOVER, EVT_ITEM_PICK}) {
    Frame(type, 0xA00C1, 0, 310, 150);
  }
  Frames(300);
  EXPECT_EQ(CurrentRoom(), kRoom);
}

// Cursor shape 5 is the one these cases expect over an open exit.
TEST_F(Room20003Test, TheExitCursorsShowWhereTheExitsAreOpen) {
  struct Case {
    const char* name;
    VarValues vars;
    Point at;
    bool arrow;
  };
  // B's cursor appears from row 75 down, while a double tap leaves only from row 87 down, so the
  // cursor area and the exit rectangle differ.
  const Case cases[] = {
      {"A", {}, {310, 150}, true},
      {"A closed", {{StoryFlag05, 1}}, {310, 150}, false},
      {"B", {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}}, {270, 150}, true},
      {"B's cursor from row 75",
       {{StoryFlag05, 1}, {kRoom20005ArrivedFrom20003, 1}},
       {270, 75},
       true},
      {"not above row 75", {{StoryFlag05, 1}, {kRoom20005ArrivedFrom20003, 1}}, {270, 74}, false},
      {"B closed", {{StoryFlag05, 1}}, {270, 150}, false},
      {"B closed the other way", {{kRoom20005LineCutscene, 1}}, {270, 150}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    Move(c.at.x, c.at.y);
    EXPECT_EQ(CursorShape() == 5, c.arrow);
  }
  // With an item hovering over open exit A the cursor must not be shape 5.
  Enter();
  Frame(EVT_ITEM_HOVER, 0xA00C1, 0, 310, 150);
  EXPECT_NE(CursorShape(), 5) << "an item over the exit";
}

// kDepartureDue must wait through a lock on the sitter and then through a lock with id 0, and stay
// set meanwhile. Only when both are released must the room change to 0x20005 within two frames and
// the variable be cleared.
TEST_F(Room20003Test, TheDepartureWaitsForTheEndOfTheConversation) {
  Enter({{kCameFrom20001, 1}});
  Lock(kSitter, true);
  SetVar(kDepartureDue, 1);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(kSitter, false);
  Lock(0, true);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Var(kDepartureDue), 1);
  Lock(0, false);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x20005u);
  EXPECT_EQ(Var(kDepartureDue), 0);
}

// The variable is set before the room change. After input is switched with EnableInput(0, 1), one
// frame must clear the variable and leave input enabled.
TEST_F(Room20003Test, TheReturnAfterRoom20005sCutsceneGivesInputBack) {
  StartGame();
  SetVar(kRoom20005CutscenePlayed, 1);
  ChangeRoom(kRoom);
  Scene().EnableInput(0, 1);
  Frame();
  EXPECT_EQ(Var(kRoom20005CutscenePlayed), 0);
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// The first check needs all four of 0x80003 to 0x80006: with three set nothing is said, and the
// fourth clears all four and says text 8348 on the next frame. The second check needs all six of
// 0x80007 to 0x8000C and always clears them, but what it says depends on room 0x20005's state:
// 8466 in the last state, 8439 in the later one, nothing otherwise.
TEST_F(Room20003Test, TheCompletionChecksAnswerOnTheNextEvent) {
  Enter();
  for (uint32_t id = 0x80003; id <= 0x80005; ++id) SetVar(id, 1);
  Frames(2);
  EXPECT_TRUE(Journal("line").empty()) << "three of four";
  SetVar(0x80006, 1);
  Frame();
  for (uint32_t id = 0x80003; id <= 0x80006; ++id) EXPECT_EQ(Var(id), 0) << std::hex << id;
  EXPECT_EQ(Journal("text"), Lines{"text+ 8348"});
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line"), Lines{"line 8348:0"});

  const std::pair<VarValues, Lines> seconds[] = {
      {{{kRoom20005ArrivedFrom20003, 1}, {kRoom20005LineCutscene, 1}}, {"text+ 8466"}},
      {{{kRoom20005LineCutscene, 1}}, {"text+ 8439"}},
      {{}, {}},
  };
  for (const auto& [vars, texts] : seconds) {
    Enter(vars);
    for (uint32_t id = 0x80007; id <= 0x8000B; ++id) SetVar(id, 1);
    Frame();
    EXPECT_EQ(Var(0x80007), 1) << "five of six";
    SetVar(0x8000C, 1);
    Frame();
    for (uint32_t id = 0x80007; id <= 0x8000C; ++id) EXPECT_EQ(Var(id), 0) << std::hex << id;
    EXPECT_EQ(Journal("text"), texts);
  }
}

// Each case is an event with two arguments and the listening clip the sitter must end on, 0x2083D
// or 0x20832. Zero means the event must leave the sitter's posture alone.
TEST_F(Room20003Test, TheSitterListensAccordingToWhatTheHeroDoes) {
  struct Case {
    int32_t type;
    uint32_t a;
    uint32_t b;
    uint32_t listen;
  };
  // From the other posture, each event turns the sitter to its own.
  const Case cases[] = {
      {EVT_LOOK, 0xE0702, 0, 0x2083D},
      {EVT_USE, 0xE0702, 0, 0x2083D},
      {EVT_LOOK, 0xE0704, 0, 0x20832},
      {EVT_USE, 0x20802, 0, 0x20832},
      {EVT_USE, 0xE0701, 0, 0x2083D},
      {EVT_TALK, 0xE0701, 0, 0x2083D},
      {EVT_LOOK, 0x105C2, 0, 0x20832},
      {EVT_USE, 0x105C2, 0, 0x20832},
      {EVT_TALK, kSitter, 0, 0x20832},
      {EVT_LOOK, kSitter, 0, 0x20832},
      {EVT_ITEM_USE, 0xA0124, 0x20802, 0x20832},
      {EVT_ITEM_USE, 0x20802, 0xA0124, 0x20832},
      {EVT_TALK, 0xE0702, 0, 0},
      {EVT_LOOK, 0xE0701, 0, 0},
      {EVT_ITEM_USE, 0xA0124, 0x105C4, 0},
      {EVT_USE, 0xE0704, 0, 0},
  };
  // The item is defined in the game state so that AddItem can put it in the inventory before each
  // item-use case.
  m_state.DefineItem(0xA0124, 0x400C1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << std::hex << " 0x" << c.a);
    Enter();
    Scene().AddItem(0xA0124);
    // The sitter starts in the posture opposite the expected one, so reaching the expected clip
    // proves the event caused it. For zero cases the start is 0x2083D, which must still be there
    // after 150 frames.
    const uint32_t before = c.listen == 0x2083D ? 0x20832 : 0x2083D;
    dynamic_cast<CSpriteGroup*>(Scene().FindObject(kSitter))->SetListenClip(before);
    Frame(c.type, static_cast<int32_t>(c.a), static_cast<int32_t>(c.b), 0, 0);
    if (c.listen != 0) {
      EXPECT_TRUE(RunUntil([&] { return GroupListen(kSitter) == c.listen; }, 300));
    } else {
      Frames(150);
      EXPECT_EQ(GroupListen(kSitter), before);
    }
  }
}

// Looking at the stone must turn its use word into Rub within 300 frames. When kRubWord is already
// 1 the look must leave the verb text as it was set, here through SetVerbText3 with 12.
TEST_F(Room20003Test, LookingAtTheStoneMakesItsUseWordRub) {
  Enter();
  Verb(EVT_LOOK, 0xE0701);
  EXPECT_TRUE(RunUntil([&] { return UseWord(0xE0701) == u"Rub"; }, 300));
  Enter({{kRubWord, 1}});
  Database().SetVerbText3(0xE0701, 12);
  const std::u16string before = UseWord(0xE0701);
  Verb(EVT_LOOK, 0xE0701);
  Frames(150);
  EXPECT_EQ(UseWord(0xE0701), before) << "already said";
}

// After the forced expiry, StoryFlag02 goes to 1 within five frames, and the first ambient clip
// replaces the bowl and the idle clip. Then the second clip appears with sound 0xd00c8, and when
// the flag falls back to 0 the idle clip and bowl return and the timer is running again, not yet
// expired.
TEST_F(Room20003Test, TheAmbientAnimationRunsWhileTheSitterIsFree) {
  Enter({{kCameFrom20001, 1}});
  ExpireAmbientTimer();
  ASSERT_TRUE(RunUntil([&] { return Var(StoryFlag02) == 1; }, 5));
  EXPECT_TRUE(Visible(kAmbientFirst));
  EXPECT_FALSE(Visible(kBowl));
  EXPECT_FALSE(Visible(kSitterIdle));
  ASSERT_TRUE(RunUntil([&] { return Visible(kAmbientSecond); }, 300));
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd00c8"});
  ASSERT_TRUE(RunUntil([&] { return Var(StoryFlag02) == 0; }, 300));
  EXPECT_TRUE(Visible(kSitterIdle));
  EXPECT_TRUE(Visible(kBowl));
  EXPECT_FALSE(Visible(kAmbientFirst));
  EXPECT_FALSE(Visible(kAmbientSecond));
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0001));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->IsRunning()) << "restarted";
  EXPECT_FALSE(timer->IsExpired(0)) << "for ten to forty seconds";

  struct Case {
    const char* name;
    VarValues vars;
    bool runs;
  };
  // Whether the animation starts on expiry depends on the story. It is blocked when the sitter has
  // gone or the way to room 0x20005 is open, unless room 0x20005 has reached its later or last
  // state; in the last state it runs even with the sitter gone.
  const Case cases[] = {
      {"sitter gone", {{kRoom100002LastSequence, 1}}, false},
      {"way to 0x20005 open", {{StoryFlag05, 1}}, false},
      {"way open in the later state", {{StoryFlag05, 1}, {kRoom20005LineCutscene, 1}}, true},
      {"way open in the last state, sitter gone",
       {{StoryFlag05, 1}, {kRoom20005ArrivedFrom20003, 1}, {kRoom100002LastSequence, 1}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    ExpireAmbientTimer();
    Frames(2);
    EXPECT_EQ(Visible(kAmbientFirst), c.runs);
  }
  // Never during a conversation with the sitter; the expiry waits.
  Enter();
  Lock(kSitter, true);
  ExpireAmbientTimer();
  Frames(3);
  EXPECT_FALSE(Visible(kAmbientFirst));
  Lock(kSitter, false);
  Frame();
  EXPECT_TRUE(Visible(kAmbientFirst));
}

// Using the item on the bowl starts the hero's action 4 in either argument order once the clip is
// taken, and never in 200 frames otherwise. The wanted facing of 135 matches the angle of the
// bowl's walk point.
TEST_F(Room20003Test, TheBowlGetsAGestureOnceTheClipIsTaken) {
  m_state.DefineItem(0xA0124, 0x400C1);
  const auto gestures = [this] { return Scene().GetHero()->m_nAction == 4; };
  for (const auto& [taken, a, b] :
       {std::tuple{1, 0xA0124, 0x105C4}, std::tuple{1, 0x105C4, 0xA0124},
        std::tuple{0, 0xA0124, 0x105C4}}) {
    SCOPED_TRACE(testing::Message() << taken << std::hex << " 0x" << a);
    Enter({{kRoom20003ItemTaken, taken}});
    Scene().AddItem(0xA0124);
    Frame(EVT_ITEM_USE, static_cast<int32_t>(a), static_cast<int32_t>(b), 0, 0);
    EXPECT_EQ(RunUntil(gestures, 200), taken == 1);
    if (taken == 1) {
      EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 135);
    }
  }
}

// Three per-frame tidy steps. Showing the shade's talking clip must hide its rest within one
// frame, whether the shade is locked or not.
TEST_F(Room20003Test, EachFrameTidiesTheClipsTheScriptsLeft) {
  // The shade talks, in a conversation that holds it or not.
  for (bool held : {false, true}) {
    Enter();
    Sprite(0x20818)->Show(1, 1);
    Sprite(kShadeRest)->Show(1, 1);
    Lock(kShade, held);
    Frame();
    EXPECT_FALSE(Visible(kShadeRest)) << (held ? "held" : "free");
    Lock(kShade, false);
  }

  Enter();
  Sprite(kStandInClip)->Show(1, 1);
  Sprite(kStandInShadow)->Show(1, 0);
  Scene().GetHero()->Show(0, 1);
  Lock(kStandIn, true);
  Frames(2);
  EXPECT_FALSE(Hero().visible);
  Lock(kStandIn, false);
  Lock(kSitter, true);
  Frames(2);
  EXPECT_FALSE(Hero().visible);
  Lock(kSitter, false);
  Frame();
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Visible(kStandInClip));
  EXPECT_FALSE(Visible(kStandInShadow));

  // The first ambient clip survives frames while StoryFlag02 is 1; once the flag is 0, one frame
  // hides it and shows the sitter's idle clip.
  Enter();
  Sprite(kAmbientFirst)->Show(1, 0);
  Sprite(kSitterIdle)->Show(0, 0);
  SetVar(StoryFlag02, 1);
  Frames(2);
  EXPECT_TRUE(Visible(kAmbientFirst)) << "while the animation runs";
  SetVar(StoryFlag02, 0);
  Frame();
  EXPECT_FALSE(Visible(kAmbientFirst));
  EXPECT_TRUE(Visible(kSitterIdle));
}

using Room20003ExitTest = ExitEdgesTest;

// Exit A's rectangle to the pixel, open while the story leads back, and the
// point the hero walks to.
TEST_F(Room20003ExitTest, ExitAsRectangleAndWalkPoint) {
  // Exit A is open only while StoryFlag05 is 0; the rectangle's bounds, the walk point (291, 207)
  // and the target go to the shared edge checker.
  CheckExitEdges(kRoom, {.name = "back to room 0x20001",
                         .left = 303,
                         .top = 76,
                         .right = 320,
                         .bottom = 213,
                         .walkPoint = {291, 207},
                         .target = 0x20001,
                         .vars = {{StoryFlag05, 0}},
                         .heroAt = Point{150, 210}});
}

// Exit B's rectangle, open once room 0x20005 has moved on. Its bottom-left
// corner lies under a hotspot, which takes a tap there, so its edges are
// tried at the other corners.
TEST_F(Room20003ExitTest, ExitBsRectangleAndWalkPoint) {
  // Both variables open exit B in room 0x20005's last state.
  const VarValues open = {{StoryFlag05, 1}, {kRoom20005ArrivedFrom20003, 1}};
  const struct {
    Point at;
    bool leaves;
  } taps[] = {
      {{318, 199}, true}, {{318, 200}, false}, {{319, 150}, false},
      {{260, 87}, true},  {{259, 87}, false},  {{260, 86}, false},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(testing::Message() << tap.at.x << "," << tap.at.y);
    EnterRoomWith(kRoom, open, Point{150, 210});
    DoubleTap(tap.at.x, tap.at.y);
    Frame();
    EXPECT_EQ(CurrentRoom(), tap.leaves ? 0x20005u : kRoom);
  }
  // A single tap inside B must only set the hero walking toward (260, 214) rather than leave.
  EnterRoomWith(kRoom, open, Point{150, 210});
  Tap(318, 199);
  Frame();
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(260, 214));
}

}  // namespace
}  // namespace kit::room20003
