// Room 0x20005 on the room kit: what Enter builds, its start from rooms
// 0x20004 and 0x20003 and after a load, the state Start rebuilds, the door
// and the exit behind it, the pictures taken, the first character's idle
// clips, what the dialogue leaves to do and the tick's frame sounds and
// layers.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "platform/Fmod.h"
#include "platform/Random.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20005Page.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room20005 {
namespace {

// The room id passed to every Enter, scenario and exit check below; the aliases take the room's
// own named ids from its page header, so the tests and the room share one definition of each.
constexpr uint32_t kRoom = 0x20005;
using ::room20005::kBackLayers;
using ::room20005::kCutsceneDue;
using ::room20005::kDoor;
using ::room20005::kDoorHotspot;
using ::room20005::kFirst;
using ::room20005::kFirstGoneAfter10390;
using ::room20005::kFrontLayers;
using ::room20005::kIdleA;
using ::room20005::kIdleB;
using ::room20005::kPostureA;
using ::room20005::kPostureB;
using ::room20005::kSecond;

using Lines = std::vector<std::string>;

// Builds on ItemsOverExitTest so the same fixture can run scenarios, enter the room directly and
// run the item-over-exit check used for the open doorway.
class Room20005Test : public ItemsOverExitTest {
 protected:
  // The base SetUp runs first, then quiet is set to the two lines that entering this room writes:
  // the room line and the track line that EnterSetsCharactersPrioritiesAndMusic expects word for
  // word.
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20005", "track 0xc0007 fade 1 loop 1521-133527"};
  }
  // Enters this room with the given variables and, when set, the hero's position; both default to
  // empty, so Enter() alone gives the new-game state.
  void Enter(const VarValues& vars = {}, std::optional<Point> heroAt = {}) {
    EnterRoomWith(kRoom, vars, heroAt);
  }
  // Reads the visible flag of whatever object Object returns for the id; it is used for clips,
  // pictures, hotspots and the door alike.
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

// Lists 64 ids from four inclusive ranges plus 15 single ids, 79 in all, which is the count the
// test below asserts. The first two ranges skip 0x20A0E.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20A01u, 0x20A0Du}, std::pair{0x20A0Fu, 0x20A29u},
                             std::pair{0x10601u, 0x10606u}, std::pair{0xD0101u, 0xD0112u}}) {
    // The bound is inclusive, so a range {a, a} yields exactly one id and {0x10601, 0x10606}
    // yields six.
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id :
       {0xE0901u, 0xE0903u, 0xE0905u, 0xE0906u, 0xE0907u, 0xE0908u, 0xE0909u, 0x6000Cu, kFirst,
        kSecond, 0x1004A4u, 0x1000A3u, 0x1000E2u, 0x20718u, 0x2093Au}) {
    ids.push_back(id);
  }
  return ids;
}

// Every census object must exist after entering, and none may be left once the room is changed.
TEST_F(Room20005Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  // Guards the census itself: adding or dropping an id in Census without updating this count fails
  // here, before any object is looked up.
  ASSERT_EQ(census.size(), 79u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // The id that Census skips between its first two ranges must have no object, so the room makes
  // no extra clip in that gap.
  EXPECT_EQ(Scene().FindObject(0x20A0E), nullptr);
  // Any other room will do; leaving must release every object the room made, sounds included.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

// Checks the room against its tables one aspect at a time: sounds, loop counts, declared
// variables, items, source entries, positions, layers, hotspots, walk points, mouths and
// tappability.
TEST_F(Room20005Test, EnterBuildsTheRoomFromItsTables) {
  // The room's track on its music entry, as Define declares it.
  StartGame();
  // The track is looked up after StartGame but before EnterRoom, so it must already exist before
  // the room is entered.
  ASSERT_NE(Scene().FindTrack(0xC0007), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0007)->entryId, 0x2000007u);
  EnterRoom(kRoom);
  // The sound effects, two of them made from each other's entries.
  std::vector<tables::Made> sounds;
  for (uint32_t i = 0x101; i <= 0x112; ++i) {
    // Swaps two entries and maps every other one to itself: i = 0x106 gives sound 0xD0106 from
    // entry 0x800108, i = 0x108 gives 0xD0108 from 0x800106, and i = 0x101 gives 0xD0101 from
    // 0x800101.
    const uint32_t entry = i == 0x106 ? 0x108 : i == 0x108 ? 0x106 : i;
    sounds.push_back({0xD0000 + i, 0x800000 + entry});
  }
  tables::ExpectSoundsFrom(Scene(), sounds);
  // Three effects and the room's track, which Enter starts, are given no
  // end; the other effects play once.
  std::vector<tables::Loops> loops = {{0xC0007, 0}};
  for (uint32_t i = 0x101; i <= 0x112; ++i) {
    // Loop count 0 for 0xD0103 to 0xD0105 and 1 for the rest; for example 0xD0104 gets 0 and
    // 0xD0110 gets 1.
    loops.push_back({0xD0000 + i, i >= 0x103 && i <= 0x105 ? 0 : 1});
  }
  tables::ExpectLoopCounts(Scene(), loops);
  // The room's page, saved with the game, and its items with their icons.
  tables::ExpectDeclared(m_state, 0xA0001, 0xA0014);
  tables::ExpectItemIcons(m_state, 0xA0101, 0xA0107, 0x40101);
  std::vector<tables::Made> made;
  // Each tuple is an inclusive id range and the entry of its first id. The ids that follow take
  // consecutive entries, so ranges that are not in step with their entries are listed separately.
  for (auto [first, last, entry] :
       {std::tuple{0x20A01u, 0x20A0Du, 0x80A01u}, std::tuple{0x20A0Fu, 0x20A15u, 0x80A0Fu},
        std::tuple{0x20A18u, 0x20A18u, 0x80A15u}, std::tuple{0x20A16u, 0x20A17u, 0x80A16u},
        std::tuple{0x20A19u, 0x20A25u, 0x80A18u}, std::tuple{0x20A26u, 0x20A26u, 0x80A25u},
        std::tuple{0x20A28u, 0x20A29u, 0x80A28u}, std::tuple{0x10601u, 0x10606u, 0x40601u}}) {
    // For example, the range starting at 0x20A19 maps 0x20A19 to 0x80A18 and 0x20A25 to 0x80A24.
    // Both 0x20A15 (0x20A0F + 6) and 0x20A18 end up made from 0x80A15.
    for (uint32_t id = first; id <= last; ++id) made.push_back({id, entry + (id - first)});
  }
  // The two clips of the first character made from each other's neighbours.
  made.push_back({0x20A27, 0x80A26});
  tables::ExpectMadeFrom(Scene(), made);

  std::vector<tables::At> at;
  // Adds one expected position for each listed id, so a single call covers every object that
  // shares a point.
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({201, 80}, {0x20A01});
  place({44, 32}, {0x20A02});
  // Negative coordinates are expected as they stand. This one and the one for 0x20A09 place a clip
  // partly left of the origin.
  place({-22, 40}, {0x20A03});
  place({9, 61}, {0x20A04});
  place({0, 0}, {0x20A05, 0x20A17});
  place({0, 64}, {0x20A06, 0x20A07, 0x20A23, 0x20A24, 0x20A0A, 0x20A28, 0x20A29});
  place({0, 65}, {0x20A26, 0x20A08});
  place({4, 64}, {0x20A27});
  place({-1, 64}, {0x20A09});
  place({261, 150}, {0x20A0B});
  place({155, 19}, {0x20A0C, 0x20A0D, 0x20A0F, 0x20A10, 0x20A11, 0x20A1A});
  place({155, 57}, {0x20A12});
  place({162, 50}, {0x20A13, 0x20A14, 0x20A19});
  place({125, 47}, {0x20A15, 0x20A18});
  place({199, 6}, {0x20A16});
  place({0, 62}, {0x20A1B, 0x20A1C, 0x20A1D, 0x20A1E, 0x20A1F});
  place({197, 70}, {0x20A20});
  place({164, 62}, {0x20A21});
  place({57, 64}, {0x20A22});
  place({92, 52}, {0x20A25});
  place({92, 94}, {0x10601});
  place({216, 186}, {0x10602});
  place({131, 147}, {0x10603});
  place({172, 135}, {0x10604});
  place({110, 70}, {0x10605});
  place({190, 91}, {0x10606});
  tables::ExpectPositions(Scene(), at);

  // The object and the layer it must have after Enter. kFirst and 0x10603 share one value, and
  // 0xE0906 and 0xE0909 are the only hotspots with a nonzero layer.
  const tables::Layer layers[] = {
      {0x20A01, 10},     {0x20A02, 0},  {0x20A0B, 0x80F2}, {0x20A16, 0},  {0x20A17, 0},
      {kFirst, 0x80E8},  {0x20A0C, 10}, {0x20A0D, 10},     {0x20A0F, 20}, {0x20A10, 20},
      {0x20A11, 20},     {0x20A12, 10}, {0x20A13, 10},     {0x20A14, 10}, {0x20A15, 10},
      {0x20A18, 10},     {0x20A19, 10}, {0x20A1A, 20},     {0x10601, 0},  {0x10602, 0},
      {0x10603, 0x80E8}, {0x10604, 0},  {0x10605, 0},      {0x10606, 20}, {0xE0909, 10},
      {0xE0906, 10},     {0xE0901, 0},  {0xE0903, 0},      {0xE0905, 0},  {0xE0907, 0},
      {0xE0908, 0},
  };
  tables::ExpectLayers(Scene(), layers);
  // kFirst is checked again at the group level, with the same value it has in the object table.
  const tables::Layer groupLayers[] = {{kFirst, 0x80E8}};
  tables::ExpectChildLayers(Scene(), groupLayers);

  // Each entry is an id, a point and the numbers tables::Hotspot takes after it. Only 0xE0906 and
  // 0xE0909 give a fifth number, 10, the same value they have in the layer table.
  const tables::Hotspot hotspots[] = {
      {0xE0901, {140, 61}, 27, 34},     {0xE0903, {172, 80}, 15, 17}, {0xE0905, {7, 25}, 30, 55},
      {0xE0906, {187, 24}, 23, 39, 10}, {0xE0907, {65, 222}, 55, 17}, {0xE0908, {120, 187}, 35, 20},
      {0xE0909, {47, 62}, 20, 37, 10},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  // Each entry is an object, the point the hero walks to for it and the facing he ends with.
  // Several objects share a point, for example 0xE0901, 0xE0903 and 0xE0906 at (160, 142), with
  // different facings.
  const tables::WalkPoint walkPoints[] = {
      {kSecond, {173, 141}, 270}, {0x10604, {152, 135}, 225}, {0x10605, {135, 142}, 180},
      {0x20A02, {100, 137}, 90},  {0x10601, {102, 132}, 180}, {0x10602, {204, 189}, 315},
      {0x10603, {150, 186}, 0},   {0x20A16, {205, 192}, 225}, {0x20A01, {205, 192}, 225},
      {0xE0903, {160, 142}, 225}, {0xE0901, {160, 142}, 180}, {0xE0905, {64, 143}, 90},
      {0xE0906, {160, 142}, 225}, {0xE0907, {198, 210}, 45},  {0xE0908, {198, 210}, 45},
      {0xE0909, {72, 145}, 135},  {kFirst, {150, 168}, 45},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  // Pairs each clip with its mouth clip. 0x20A24 and 0x20A27 are also the clips that the Enter
  // table made from shifted entries.
  const tables::Mouth mouths[] = {
      {0x20A0A, 0x20A24}, {0x20A09, 0x20A27}, {0x20A08, 0x20A26}, {0x20A28, 0x20A29}};
  tables::ExpectMouthClips(Scene(), mouths);

  // The door is tappable, but 0x20A0B and 0x10606 are not, even though both are shown on entry.
  std::vector<uint32_t> tappable = {kFirst,  kSecond, 0x10604, 0x10605, kDoor,   0x10601,
                                    0x10602, 0x10603, 0x20A16, 0x20A01, 0xE0901, 0xE0903,
                                    0xE0905, 0xE0906, 0xE0907, 0xE0908, 0xE0909};
  const uint32_t notTappable[] = {0x1004A4, 0x1000A3, 0x1000E2, 0x20A0B, 0x10606, 0x20A17};
  tables::ExpectTappable(Scene(), tappable, notTappable);
}

TEST_F(Room20005Test, EnterSetsCharactersPrioritiesAndMusic) {
  EnterRoom(kRoom);
  // One tick after entering, so the checks below see what the room's first tick leaves, not only
  // what Enter set.
  Frame();
  // The characters' clips, listen clips, link flags and talk point.
  const struct {
    uint32_t group;
    std::vector<uint32_t> clips;
    uint32_t listen;
    uint32_t linkFlags;
  } groups[] = {
      {kFirst,
       {0x20A03, 0x20A04, 0x20A05, 0x20A06, 0x20A07, 0x20A08, 0x20A09, 0x20A0A,
        0x20A1B, 0x20A1C, 0x20A1D, 0x20A1E, 0x20A1F, 0x20A20, 0x20A21, 0x20A22,
        0x20A23, 0x20A24, 0x20A26, 0x20A27, 0x20A28, 0x20A29},
       0x20A24,
       5},
      {kSecond,
       {0x20A0C, 0x20A0D, 0x20A0F, 0x20A10, 0x20A11, 0x20A12, 0x20A13, 0x20A14, 0x20A15, 0x20A18,
        0x20A19, 0x20A1A},
       0x20A0C,
       9},
      {0x1004A4, {0x20A25}, 0x20A25, 2},
  };
  for (const auto& g : groups) {
    auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(g.group));
    ASSERT_NE(group, nullptr) << std::hex << g.group;
    // Comparing the child count with the list, as well as checking Contains, makes sure the group
    // holds no clip beyond the listed ones: 22 for kFirst, 12 for kSecond and 1 for 0x1004A4.
    EXPECT_EQ(group->GetChildren().size(), g.clips.size()) << std::hex << g.group;
    for (uint32_t clip : g.clips) EXPECT_TRUE(group->Contains(clip)) << std::hex << clip;
    EXPECT_EQ(GroupListen(g.group), g.listen) << std::hex << g.group;
    EXPECT_EQ(group->m_nLinkFlags, g.linkFlags) << std::hex << g.group;
  }
  EXPECT_EQ(Sprite(kFirst)->m_ptTalkPoint, Point(32, 58));

  // The sprites that must have priority switched on, with their plane masks; kFirst and the door
  // share one mask.
  const std::pair<uint32_t, uint32_t> priorities[] = {
      {kFirst, 0x03000000},  {0x20A01, 0x04000000}, {0x20A16, 0x04000000}, {0x10604, 0x0D000000},
      {0x10605, 0x02000000}, {0x20A0D, 0x0D000000}, {0x20A12, 0x0D000000}, {0x20A13, 0x0D000000},
      {0x20A14, 0x0D000000}, {0x20A15, 0x0D000000}, {0x20A18, 0x0D000000}, {0x20A19, 0x0D000000},
      {kDoor, 0x03000000}};
  for (auto [id, planes] : priorities) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nPriorityPlanes, planes) << std::hex << id;
  }
  // These four must have priority off. 0x20A0C is kSecond's listen clip and is still excluded.
  for (uint32_t id : {0x10601u, 0x10606u, 0x20A0Cu, 0x20A0Bu}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }

  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  // Walk-map bands 1 to 4, read through band - 1; for example band 2 must span rows 80 to 153.
  const std::pair<int, int> bands[] = {{67, 239}, {80, 153}, {80, 160}, {0, 159}};
  for (int band = 1; band <= 4; ++band) {
    EXPECT_EQ(map->GetBand(band).top, bands[band - 1].first) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bands[band - 1].second) << band;
  }

  // Entering starts only the track; the looping effects must stay silent until something in the
  // room triggers them.
  EXPECT_TRUE(Journal("sound").empty()) << "no effect plays on entering";
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0007 fade 1 loop 1521-133527"});
  // The track loops its section, 1521 ms to 133527 ms, without end.
  CSoundEntry* music = Scene().GetSoundSystem()->FindSound(0x2000007);
  ASSERT_NE(music, nullptr);
  AudioStreamView view;
  ASSERT_TRUE(FmodTestStreamView(music->m_pStream, &view));
  // Converts milliseconds to sample frames and truncates. If m_nFrequency were 44100, 1521 ms
  // would give 1521 * 44100 / 1000 = 67076.
  const auto sample = [music](int64_t ms) { return uint32_t(ms * music->m_nFrequency / 1000); };
  EXPECT_EQ(std::tuple(view.looping, view.loopStart, view.loopEnd, view.loopCount),
            std::tuple(true, sample(1521), sample(133527), -1))
      << music->m_nFrequency;

  // What shows and plays.
  for (uint32_t id : {0x20A01u, 0x20A02u, 0x20A0Bu, 0x20A13u, 0x20A16u, 0x20A25u, kIdleA, 0x10601u,
                      0x10602u, 0x10603u, 0x10605u, 0x10606u}) {
    EXPECT_TRUE(Visible(id)) << std::hex << id;
  }
  // Every clip the table starts hidden, and the shared characters' clips.
  for (uint32_t id :
       {0x20A03u, 0x20A04u, 0x20A05u, 0x20A06u, 0x20A07u, 0x20A23u, 0x20A24u, 0x20A27u, 0x20A08u,
        0x20A09u, 0x20A0Au, 0x20A0Cu, 0x20A0Du, 0x20A0Fu, 0x20A10u, 0x20A11u, 0x20A12u, 0x20A14u,
        0x20A15u, 0x20A18u, 0x20A17u, 0x20A19u, 0x20A1Au, 0x20A1Bu, 0x20A1Cu, 0x20A1Du, 0x20A1Eu,
        0x20A1Fu, 0x20A20u, 0x20A21u, 0x20A22u, 0x20A28u, 0x20A29u, 0x10604u, 0x20718u, 0x2093Au}) {
    EXPECT_FALSE(Visible(id)) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x20A0B)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(kIdleA)->GetPlayState(), PLAY_PLAYING);
  // Two frames per second over frames 1, 1, 1, 2. The 1 to 3 repeat bound checked next matches the
  // 1 + draw % 3 formula in the idle-clip test.
  EXPECT_EQ(Clip(kIdleA)->GetFps(), 2);
  EXPECT_EQ(Clip(kIdleA)->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_GE(Clip(kIdleA)->m_nRepeat, 1u);
  EXPECT_LE(Clip(kIdleA)->m_nRepeat, 3u);
  // The talking clip's frame list, fixed by the room rather than played in order.
  EXPECT_EQ(Clip(0x20A0A)->m_vFrameList, (std::vector<int>{2, 3, 4, 4, 3, 7, 3, 4, 2, 10, 4}));
}

// A hero hidden by the room he comes from (a pose of its scene) is seen
// again here.
TEST_F(Room20005Test, AHiddenHeroIsShownOnArrival) {
  // The shared check enters this room from a room that hid the hero.
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom));
}

// Each case sets came-from flags and StoryFlag09, waits 20 frames, and checks the hero's place,
// his facing and which way text 10428 was switched.
TEST_F(Room20005Test, StartPlacesTheHeroByWhereItCameFrom) {
  const struct {
    const char* name;
    VarValues vars;
    Point pos;
    int facing;
    int32_t arrived;
    Lines texts;
  } cases[] = {
      {"from 0x20004", {{kCameFrom20004, 1}, {StoryFlag09, 1}}, {68, 144}, 0, 0, {"text+ 10428"}},
      {"from 0x20003",
       {{kCameFrom20003, 1}, {StoryFlag09, 1}},
       {296, 154},
       315,
       1,
       {"text- 10428"}},
      {"both: the second wins",
       {{kCameFrom20004, 1}, {kCameFrom20003, 1}, {StoryFlag09, 1}},
       {296, 154},
       315,
       1,
       {"text- 10428"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both came-from flags are always cleared and this room's own came-from flag is set.
    // StoryFlag09 is cleared only when the hero arrived from room 0x20003, so the arrived flag
    // decides it.
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .inputs = {Wait(20)},
                 .expectVars = {{kCameFrom20004, 0},
                                {kCameFrom20003, 0},
                                {kCameFrom20005, 1},
                                {kRoom20005ArrivedFrom20003, c.arrived},
                                {StoryFlag09, c.arrived == 1 ? 0 : 1}},
                 .expectHeroPos = c.pos,
                 .expectFacing = c.facing,
                 .expectHeroVisible = true});
    // Exactly one switch of 10428, on or off, must be written per arrival, never both.
    EXPECT_EQ(Journal("text+ 10428").size() + Journal("text- 10428").size(), 1u);
    // The journal filtered on the expected line must be just that one line.
    EXPECT_EQ(Journal(c.texts[0]), c.texts);
  }
  // After a load the hero stands where the game was saved; 10428 stays off
  // once the hero came from room 0x20003.
  Enter({{kCameFrom20003, 1}});
  SetVar(StoryFlag09, 1);
  LoadSavedGame(kRoom, {150, 200}, 90);
  Frame();
  EXPECT_EQ(Hero().pos, Point(150, 200));
  EXPECT_EQ(Var(kCameFrom20005), 1);
  // StoryFlag09 is set again after the arrival cleared it, and the load must leave it set, so no
  // arrival is counted.
  EXPECT_EQ(Var(StoryFlag09), 1) << "no arrival from room 0x20003 this time";
  EXPECT_EQ(Journal("text+ 10428"), Lines{});
}

// Start must derive what is shown from the variables alone, so each case waits only one frame
// after entering.
TEST_F(Room20005Test, StartRebuildsTheRoomFromTheVariables) {
  const struct {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
  } cases[] = {
      {"a new game",
       {},
       {{0x10601, true},
        {0x10602, true},
        {0x10603, true},
        {0x10605, true},
        {0x10606, true},
        {0x10604, false},
        {kFirst, true},
        {kPostureA, true},
        {kPostureB, false}}},
      {"0x10601 taken", {{0xA0004, 1}}, {{0x10601, false}, {0x10602, true}}},
      {"0x10605 taken", {{0xA0002, 1}}, {{0x10605, false}, {0x10601, true}}},
      {"0x10602 taken", {{0xA0005, 1}}, {{0x10602, false}, {0x10603, true}}},
      {"0x10603 taken", {{0xA0006, 1}}, {{0x10603, false}, {0x10602, true}}},
      {"sequence done", {{0xA000F, 1}}, {{0x10606, false}}},
      {"a taken flag of 2 still hides", {{0xA0004, 2}}, {{0x10601, false}}},
      {"second posture", {{kRoom20005SecondPosture, 1}}, {{kPostureA, false}, {kPostureB, true}}},
      {"gone after 10386", {{kRoom20005FirstGone, 1}}, {{kFirst, false}, {0x10604, true}}},
      {"gone, picture taken",
       {{kRoom20005FirstGone, 1}, {0xA0001, 1}},
       {{kFirst, false}, {0x10604, false}}},
      {"gone after 10390", {{kFirstGoneAfter10390, 1}}, {{kFirst, false}, {0x10604, true}}},
      {"gone late, picture taken",
       {{kFirstGoneAfter10390, 1}, {0xA0001, 1}},
       {{kFirst, false}, {0x10604, false}}},
  };
  for (const auto& c : cases) {
    RunScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(1)}});
    for (const auto& [id, visible] : c.visible) {
      EXPECT_EQ(Visible(id), visible) << c.name << std::hex << " 0x" << id;
    }
  }
  // No inputs are given, so the second posture is seen as Start leaves it.
  RunScenario(
      {.name = "posture at its last frame", .room = kRoom, .vars = {{kRoom20005SecondPosture, 1}}});
  EXPECT_EQ(Object(kPostureB).frame, 4);
  // With the second posture, kSecond's walk point and facing differ from the (173, 141), 270 that
  // the Enter table expects.
  EXPECT_EQ(Sprite(kSecond)->m_ptWalkPoint, Point(165, 181));
  EXPECT_EQ(Sprite(kSecond)->m_nWalkFacing, 225);
}

TEST_F(Room20005Test, StartSwitchesTextsByTheState) {
  // The fifteen texts turned off in both cases where the first character is gone. with() appends
  // the lines specific to each case after them.
  const Lines goneTexts = {"text- 10005", "text- 10013", "text- 10014", "text- 10015",
                           "text- 10016", "text- 10020", "text- 10022", "text- 10023",
                           "text- 10024", "text- 10025", "text- 10026", "text- 10027",
                           "text- 10028", "text- 10031", "text- 10032"};
  auto with = [&goneTexts](Lines more) {
    Lines all = goneTexts;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Lines states = {"state 133633 1", "state 133654 1"};
  // Each scenario compares the journal only for the listed prefixes, so the gone cases check only
  // the texts switched off and the state lines.
  const Scenario scenarios[] = {
      {.name = "a new game",
       .room = kRoom,
       .expectJournal = {"text+ 10423", "text+ 10432", "text+ 10427", "text+ 10428"},
       .journalOnly = {"text", "state"}},
      {.name = "room 0x20003's flags and 0x20011",
       .room = kRoom,
       .vars = {{0x8000D, 1}, {0x8000E, 1}, {0xA000C, 1}, {0x20011, 1}},
       .expectJournal = {"text- 10420", "text- 10423", "text- 10432", "text- 10427", "text- 10428"},
       .journalOnly = {"text", "state"}},
      {.name = "0x20011 of 2 leaves 10420",
       .room = kRoom,
       .vars = {{0x20011, 2}},
       .expectJournal = {"text+ 10423", "text+ 10432", "text+ 10427", "text+ 10428"},
       .journalOnly = {"text", "state"}},
      {.name = "gone after 10386",
       .room = kRoom,
       .vars = {{kRoom20005FirstGone, 1}},
       .expectJournal = with({"text- 10088", "state 133633 1", "state 133654 1"}),
       .journalOnly = {"text-", "state"}},
      {.name = "gone after 10390, which wins",
       .room = kRoom,
       .vars = {{kRoom20005FirstGone, 1}, {kFirstGoneAfter10390, 1}},
       .expectJournal =
           with({"text- 10412", "text- 10413", "text- 10414", "text- 10415", "text- 10416",
                 "text- 10417", "text- 10418", "state 133633 1", "state 133654 1"}),
       .journalOnly = {"text-", "state"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

// The room copies room 0x20004's door: only a value of 1 opens it; 0 and 2 both leave it shut.
TEST_F(Room20005Test, TheDoorFollowsRoom20004sDoor) {
  const struct {
    int32_t door20004;
    int32_t open;
    int frame;
    bool hotspot;
    std::u16string word;
  } cases[] = {
      {1, 1, 6, false, u"Close"},
      {0, 0, 1, true, u"Open"},
      {2, 0, 1, true, u"Open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.door20004);
    // kDoor20005Open is preset to the opposite of the expected value, so the test proves Enter
    // overwrites it rather than keeping it.
    Enter({{kDoor20004Open, c.door20004}, {kDoor20005Open, 1 - c.open}});
    EXPECT_EQ(Var(kDoor20005Open), c.open);
    EXPECT_EQ(Object(kDoor).frame, c.frame);
    EXPECT_EQ(Visible(kDoorHotspot), c.hotspot);
    EXPECT_EQ(Scene().IsInteractive(kDoorHotspot), c.hotspot);
    // Only the hotspot goes: the door itself stays to be used.
    EXPECT_TRUE(Scene().IsInteractive(kDoor));
    EXPECT_EQ(UseWord(kDoor), c.word);
  }
}

TEST_F(Room20005Test, TheDoorTogglesOnEachUse) {
  // The hero starts near the door, so each use needs only a short walk before the animation runs.
  Enter({}, Point{100, 140});
  // The door starts shut, so three uses go open, shut, open. Each use is waited on up to 200
  // frames, until the door reaches frame 6 (open) or frame 1 (shut).
  for (int32_t open : {1, 0, 1}) {
    SCOPED_TRACE(open);
    journal.clear();
    Verb(EVT_USE, kDoor);
    ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == (open != 0 ? 6 : 1); }, 200));
    EXPECT_EQ(Var(kDoor20005Open), open);
    EXPECT_EQ(UseWord(kDoor), open != 0 ? u"Close" : u"Open");
    EXPECT_EQ(Visible(kDoorHotspot), open == 0);
    EXPECT_EQ(Scene().IsInteractive(kDoorHotspot), open == 0);
    EXPECT_TRUE(Scene().IsInteractive(kDoor)) << "only the hotspot goes";
    // journal is cleared before each use, so exactly one door sound per use is checked.
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0110"});
    // The hero's gesture 4 is aimed at the door.
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(90, 137));
  }
  // Toggling here never writes room 0x20004's variable.
  EXPECT_EQ(Var(kDoor20004Open), 0) << "room 0x20004 copies it back itself";
}

TEST_F(Room20005Test, TheOpenDoorIsTheExitToRoom20004) {
  // Each scenario comes with the room the game must be in at its end: 0x20004 when the door was
  // used to leave, this room otherwise.
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "tap walks, then leaves",
        .room = kRoom,
        .vars = {{kDoor20004Open, 1}, {kCameFrom20003, 1}},
        .inputs = {{Input::kTap, 70, 100}, Wait(300)}},
       0x20004},
      {{.name = "double tap leaves at once",
        .room = kRoom,
        .vars = {{kDoor20004Open, 1}, {kCameFrom20003, 1}},
        .inputs = {{Input::kDoubleTap, 60, 40}, Wait(1)}},
       0x20004},
      {{.name = "shut",
        .room = kRoom,
        .vars = {{kCameFrom20003, 1}},
        .inputs = {{Input::kDoubleTap, 70, 100}, {Input::kTap, 70, 100}, Wait(200)}},
       kRoom},
      {{.name = "outside the rectangle",
        .room = kRoom,
        .vars = {{kDoor20004Open, 1}},
        .inputs = {{Input::kDoubleTap, 81, 100}, {Input::kDoubleTap, 70, 129}, Wait(2)}},
       kRoom},
      {{.name = "a tap elsewhere during the walk",
        .room = kRoom,
        .vars = {{kDoor20004Open, 1}, {kCameFrom20003, 1}},
        .inputs = {{Input::kTap, 70, 100}, Wait(2), {Input::kTap, 250, 200}, Wait(300)}},
       kRoom},
      // An item dropped in the doorway, on nothing the player can act on,
      // is a tap there: the hero walks in and leaves, or with the door
      // shut only walks there; used on the door itself it never leaves.
      {{.name = "an item dropped in the shut doorway",
        .room = kRoom,
        .items = {0xA0101},
        .inputs = {DropAt(0xA0101, {70, 100}), Wait(300)},
        .expectHeroPos = Point{70, 100}},
       kRoom},
      {{.name = "an item used on the open door",
        .room = kRoom,
        .vars = {{kDoor20004Open, 1}},
        .items = {0xA0101},
        .inputs = {DropAt(0xA0101, {60, 50}, kDoor), Wait(300)},
        .expectHeroPos = Point{100, 136}},
       kRoom},
  };
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // Runs the shared item-over-exit check for the open doorway, with 0x20004 as the room a plain
  // tap would lead to.
  CheckItemsOverExit({.name = "the open doorway",
                      .room = kRoom,
                      .at = {70, 100},
                      .tapTarget = 0x20004,
                      .item = 0xA0101,
                      .other = kItemOfAnotherRoom,
                      .vars = {{kDoor20004Open, 1}}});
}

using Room20005ExitTest = ExitEdgesTest;

// The door's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room20005ExitTest, TheDoorsRectangleAndWalkPoint) {
  // The hero starts at (150, 170) so that he has a walk to the door's point (69, 144) before
  // leaving.
  CheckExitEdges(kRoom, {.name = "room 0x20004",
                         .left = 55,
                         .top = 32,
                         .right = 81,
                         .bottom = 129,
                         .walkPoint = {69, 144},
                         .target = 0x20004,
                         .vars = {{kDoor20004Open, 1}},
                         .heroAt = Point{150, 170}});
}

// Cursor shape 10 is expected only over the open door with no item dragged; the check is repeated
// after re-entering with the door shut.
TEST_F(Room20005Test, TheExitCursorShowsOnlyOverTheOpenDoor) {
  Enter({{kDoor20004Open, 1}});
  Move(60, 40);
  EXPECT_EQ(CursorShape(), 10);
  Move(100, 140);
  EXPECT_NE(CursorShape(), 10);
  // The same point as the first Move, but as an item hover, which must not show shape 10.
  Frame(EVT_ITEM_HOVER, 0, 0, 60, 40);
  EXPECT_NE(CursorShape(), 10) << "an item dragged over the exit";
  Enter();
  Move(60, 40);
  EXPECT_NE(CursorShape(), 10) << "door shut";
}

// Each case gives the picture used, the flag and item expected, the hero's final facing and the
// gesture seen. A flag of 0 and a facing of -1 mean nothing is taken.
TEST_F(Room20005Test, UsingAPictureTakesItOnce) {
  const struct {
    const char* name;
    uint32_t picture;
    VarValues vars;
    uint32_t flag;
    std::vector<uint32_t> items;
    int facing;
    // The hero's gesture, none when nothing is taken.
    std::set<int> gestures;
  } cases[] = {
      {"0x10601", 0x10601, {}, 0xA0004, {0xA0101}, 180, {3}},
      {"0x10603", 0x10603, {}, 0xA0006, {0xA0105}, 0, {4}},
      {"0x10602", 0x10602, {}, 0xA0005, {0xA0103}, 315, {3}},
      {"0x10605 once the story allows", 0x10605, {{StoryFlag06, 1}}, 0xA0002, {0xA0107}, 180, {3}},
      {"0x10605 too early", 0x10605, {}, 0, {}, -1, {}},
      {"0x10605 after room 0x10002 took it",
       0x10605,
       {{StoryFlag06, 1}, {0x20013, 1}},
       0,
       {},
       -1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VarValues vars = c.vars;
    Enter(vars);
    // Facing is preset to 90, which no case expects, so the facing checked later must come from
    // the pickup.
    Scene().GetHero()->m_nWantedFacing = 90;
    Verb(EVT_USE, c.picture);
    std::set<int> gestures;
    // Watches 100 frames and records each gesture action from 3 to 5 that the hero shows, so both
    // a missing gesture and an extra one fail.
    for (int frame = 0; frame < 100; ++frame) {
      Frame();
      const int action = Scene().GetHero()->m_nAction;
      if (action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_GESTURE_5) gestures.insert(action);
    }
    EXPECT_EQ(gestures, c.gestures);
    EXPECT_EQ(Items(), c.items);
    // A picture is hidden exactly when the case expects an item from it.
    EXPECT_EQ(Visible(c.picture), c.items.empty());
    if (c.flag != 0) {
      EXPECT_EQ(Var(c.flag), 1);
    }
    // Every pickup flag other than this case's own must stay 0, so one use never takes two
    // pictures.
    for (uint32_t flag : {0xA0002u, 0xA0004u, 0xA0005u, 0xA0006u}) {
      if (flag != c.flag) {
        EXPECT_EQ(Var(flag), 0) << std::hex << flag;
      }
    }
    if (c.facing >= 0) {
      EXPECT_EQ(Hero().facing, c.facing);
    }
  }
}

// Each idle clip's passes are drawn from the game's one generator as the
// clip takes over. The seed's first draw (41) gives other passes for a
// modulo next to 8 or 3.
TEST_F(Room20005Test, TheIdleClipsDrawTheirPassesAsTheyTakeOver) {
  constexpr uint32_t kSeed = 1;
  SeedRandom(kSeed);
  const auto draw = static_cast<uint32_t>(Random());
  const struct {
    uint32_t from;
    uint32_t to;
    uint32_t passes;
  } steps[] = {{kIdleA, kIdleB, 3 + draw % 8}, {kIdleB, kIdleA, 1 + draw % 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << step.from);
    Enter();
    // The clip shown alone, held playing while events come, then finished.
    for (uint32_t id : {kIdleA, kIdleB}) Clip(id)->Show(0, 0);
    CAnimSprite* from = Clip(step.from);
    from->Show(1, 0);
    from->SetRepeatCount(0);
    from->Play(PLAY_PLAYING);
    SeedRandom(kSeed);
    Frames(10);
    ASSERT_FALSE(Visible(step.to)) << "nothing handed over yet";
    // Forces the finish by hand: stopped, at its last frame and flagged finished. The next tick
    // must then hand over and draw the passes.
    from->Play(PLAY_STOPPED);
    from->SetFrame(from->LastFrame());
    from->m_bFinished = 1;
    Frame();
    ASSERT_TRUE(Visible(step.to));
    EXPECT_EQ(Clip(step.to)->m_nRepeat, step.passes);
  }
}

// Two full rounds of B then A, each waited up to 400 frames, show that the alternation goes on
// rather than happening once.
TEST_F(Room20005Test, TheFirstCharacterAlternatesItsIdleClips) {
  Enter();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(RunUntil([&] { return Visible(kIdleB); }, 400));
    EXPECT_FALSE(Visible(kIdleA));
    EXPECT_EQ(Clip(kIdleB)->GetFps(), 10);
    // B's repeat count must fall in 3 to 10, the range of 3 + draw % 8.
    EXPECT_GE(Clip(kIdleB)->m_nRepeat, 3u);
    EXPECT_LE(Clip(kIdleB)->m_nRepeat, 10u);
    EXPECT_EQ(Clip(kIdleA)->GetPlayState(), PLAY_STOPPED);
    ASSERT_TRUE(RunUntil([&] { return Visible(kIdleA); }, 400));
    EXPECT_FALSE(Visible(kIdleB));
    EXPECT_EQ(Clip(kIdleA)->GetFps(), 2);
    EXPECT_EQ(Clip(kIdleA)->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(Clip(kIdleA)->m_nMode, ANIM_LIST);
    EXPECT_GE(Clip(kIdleA)->m_nRepeat, 1u);
    EXPECT_LE(Clip(kIdleA)->m_nRepeat, 3u);
  }
  // Its second clip sounds at frame 3 and falls silent at the next pass's
  // frame 2, before the sound's own end.
  ASSERT_TRUE(RunUntil([&] { return Visible(kIdleB); }, 400));
  // 0xD0112 is the sound tied to kIdleB's frames, checked over one pass: silent at frame 2,
  // started at frame 3, stopped again at the next frame 2.
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(0xD0112));
  ASSERT_TRUE(RunUntil([&] { return Object(kIdleB).frame == 2; }, 100));
  Frame();
  EXPECT_NE(sound->GetState(), SOUNDSTATE_PLAYING);
  journal.clear();
  ASSERT_TRUE(RunUntil([&] { return Object(kIdleB).frame == 3; }, 100));
  Frame();
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0112"});
  ASSERT_EQ(sound->GetState(), SOUNDSTATE_PLAYING);
  ASSERT_TRUE(RunUntil([&] { return Object(kIdleB).frame == 2; }, 100));
  Frame();
  // Stopped, not paused: a paused sound would not start again.
  EXPECT_EQ(sound->GetState(), SOUNDSTATE_STOPPED);

  // In a conversation it keeps still.
  Enter();
  // With the first character locked for a conversation, 300 frames pass without any handover, and
  // kIdleA stays the clip shown.
  Lock(kFirst, true);
  Frames(300);
  EXPECT_TRUE(Visible(kIdleA));
  EXPECT_FALSE(Visible(kIdleB));
}

// The first character is marked gone while locked, and both idle clips must stay until the lock is
// released, then vanish on the next tick.
TEST_F(Room20005Test, OnceGoneItsIdleClipsVanishWhenTheConversationLetsItGo) {
  Enter();
  Lock(kFirst, true);
  Clip(kIdleB)->Show(1, 1);
  SetVar(kRoom20005FirstGone, 1);
  Frames(3);
  EXPECT_TRUE(Visible(kIdleA));
  EXPECT_TRUE(Visible(kIdleB));
  Lock(kFirst, false);
  Frame();
  EXPECT_FALSE(Visible(kIdleA));
  EXPECT_FALSE(Visible(kIdleB));
}

TEST_F(Room20005Test, DialogueFlagsSwitchTextsAndRaiseTheNews) {
  // Each dialogue flag at 1 is cleared and switches one text on. journalOnly limits the compared
  // lines to those prefixes, so only the expected text can appear.
  const Scenario scenarios[] = {
      {.name = "10145 and the news",
       .room = kRoom,
       .vars = {{0xA0008, 1}, {0xD000000C, 1}},
       .inputs = {Wait(3)},
       // The item script carries out the reset, then the news is the room's.
       .expectVars =
           {{0xA0008, 0}, {VarNewsReset, 0}, {VarNewsPending, 0}, {0xD000000C, 0}, {0xD000000A, 1}},
       .expectJournal = {"text+ 10145"},
       .journalOnly = {"text+ 101"}},
      {.name = "10171",
       .room = kRoom,
       .vars = {{0xA000A, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xA000A, 0}},
       .expectJournal = {"text+ 10171"},
       .journalOnly = {"text+ 101", "text+ 102"}},
      {.name = "10186",
       .room = kRoom,
       .vars = {{0xA0009, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xA0009, 0}},
       .expectJournal = {"text+ 10186"},
       .journalOnly = {"text+ 101", "text+ 102"}},
      {.name = "10226 for room 0x20001",
       .room = kRoom,
       .vars = {{0x60007, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0x60007, 0}},
       .expectJournal = {"text+ 10226"},
       .journalOnly = {"text+ 101", "text+ 102"}},
      {.name = "a flag of 2 is not acted on",
       .room = kRoom,
       .vars = {{0xA0008, 2}, {0xA0009, 2}},
       .inputs = {Wait(1)},
       .expectVars = {{0xA0008, 2}, {0xA0009, 2}, {VarNewsReset, 0}}},
      {.name = "the news once the reset is done",
       .room = kRoom,
       .vars = {{VarNewsPending, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{VarNewsPending, 0}, {0xD000000A, 1}, {0xD000000B, 0}}},
      {.name = "the news once gone",
       .room = kRoom,
       .vars = {{VarNewsPending, 1}, {kRoom20005FirstGone, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{VarNewsPending, 0}, {0xD000000A, 0}, {0xD000000B, 1}}},
      {.name = "not while the reset stands",
       .room = kRoom,
       .vars = {{VarNewsPending, 1}, {VarNewsReset, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{VarNewsPending, 1}, {0xD000000A, 0}}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room20005Test, TheCutsceneEndsInRoom20003) {
  cutsceneFrames = 0;
  StartGame();
  // The cutscene is due and 0xA0008 is set, so the news pair is raised on the same entry as the
  // cutscene.
  SetVar(kCutsceneDue, 1);
  SetVar(0xA0008, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_TRUE(InCutscene());
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400006"});
  EXPECT_EQ(Var(kCutsceneDue), 0);
  EXPECT_EQ(Var(VarNewsPending), 1) << "the news pair is raised before the cutscene";
  EXPECT_FALSE(Scene().IsInputEnabled());
  // The played flag is still 0 while the cutscene runs; the checks after it show it left at 0 once
  // room 0x20003 is reached.
  EXPECT_EQ(Var(kRoom20005CutscenePlayed), 0);
  EndCutscene();
  // The event that left the room goes no further: the news reset is left
  // to the item script's pass in room 0x20003.
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == 0x20003u; }, 5));
  // The reset is still 1 on arrival and falls to 0 two frames later, so it is cleared in room
  // 0x20003, not here.
  EXPECT_EQ(Var(VarNewsReset), 1);
  Frames(2);
  EXPECT_EQ(Var(VarNewsReset), 0);
  // Room 0x20003 found the played flag: it took it and turned input on.
  EXPECT_EQ(Var(kRoom20005CutscenePlayed), 0);
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_EQ(Var(0xD000000A), 0) << "the room was left before its news";
  EXPECT_EQ(Journal("text+ 10145"), Lines{"text+ 10145"});

  // News waiting without a reset: the cutscene goes first and the room is
  // left without raising its news.
  StartGame();
  SetVar(kCutsceneDue, 1);
  SetVar(VarNewsPending, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_TRUE(InCutscene());
  EndCutscene();
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x20003u);
  EXPECT_EQ(Var(0xD000000A), 0);
}

TEST_F(Room20005Test, TheTickSoundsFramesAndLayersTheSecondCharacter) {
  // The clip that rings sounds at its frame 13.
  Enter();
  journal.clear();
  // Jumps the ringing clip straight to frame 13, so one tick must write its sound.
  Clip(0x20A16)->SetFrame(13);
  Frame();
  EXPECT_EQ(Journal("sound 0xd010e"), Lines{"sound 0xd010e"});

  // The posture's frame 2 starts the clip that follows it, every tick.
  Enter({{kRoom20005SecondPosture, 1}});
  journal.clear();
  // Setting the posture to frame 2 must show 0x20A12 and play it once, with sound 0xd0107, on that
  // tick.
  Clip(kPostureB)->SetFrame(2);
  Frame();
  EXPECT_TRUE(Visible(0x20A12));
  EXPECT_EQ(Clip(0x20A12)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20A12)->m_nRepeat, 1u);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0107"});
  // Hiding the posture and 0x20A12 together shows that the tick does not bring the clip back while
  // the posture is hidden.
  Clip(kPostureB)->Show(0, 1);
  Clip(0x20A12)->Show(0, 1);
  Frame();
  EXPECT_FALSE(Visible(0x20A12)) << "only while the posture shows";

  // Zone layering while the second posture stands.
  const struct {
    const char* name;
    VarValues vars;
    Point hero;
    int32_t front, back;
    int second, picture;
  } cases[] = {
      {"in front", {{kRoom20005SecondPosture, 1}}, {150, 140}, 1, 0, 0x80E8, 0x80FC},
      {"behind", {{kRoom20005SecondPosture, 1}}, {150, 200}, 0, 1, 20, 30},
      {"on the zone's last row", {{kRoom20005SecondPosture, 1}}, {150, 155}, 1, 0, 0x80E8, 0x80FC},
      {"on the row below it", {{kRoom20005SecondPosture, 1}}, {150, 156}, 0, 1, 20, 30},
      {"on the zone's first column",
       {{kRoom20005SecondPosture, 1}},
       {0, 140},
       1,
       0,
       0x80E8,
       0x80FC},
      {"first posture: nothing", {}, {150, 140}, 0, 0, 0, 20},
      {"restored on start: front",
       {{kRoom20005SecondPosture, 1}, {kFrontLayers, 1}},
       {150, 200},
       0,
       1,
       20,
       30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    for (const auto& [id, value] : c.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    // Placed after ChangeRoom and before the first Frame, so the tick sees the hero at the case's
    // point.
    Scene().GetHero()->SetPosition(c.hero.x, c.hero.y);
    Frame();
    EXPECT_EQ(Var(kFrontLayers), c.front);
    EXPECT_EQ(Var(kBackLayers), c.back);
    EXPECT_EQ(Object(kSecond).layer, c.second);
    EXPECT_EQ(Object(0x10606).layer, c.picture);
  }
  // Each change is applied once.
  Enter({{kRoom20005SecondPosture, 1}}, Point{150, 140});
  EXPECT_EQ(Var(kFrontLayers), 1);
  Sprite(kSecond)->SetLayer(5);
  Frames(2);
  EXPECT_EQ(Object(kSecond).layer, 5);
  // Start applies the layers last applied; both set: the back ones win.
  const struct {
    VarValues vars;
    int second, picture;
  } starts[] = {
      {{{kRoom20005SecondPosture, 1}, {kFrontLayers, 1}}, 0x80E8, 0x80FC},
      {{{kRoom20005SecondPosture, 1}, {kFrontLayers, 1}, {kBackLayers, 1}}, 20, 30},
      {{{kFrontLayers, 1}}, 0, 20},
  };
  for (const auto& s : starts) {
    StartGame();
    for (const auto& [id, value] : s.vars) SetVar(id, value);
    ChangeRoom(kRoom);
    EXPECT_EQ(Object(kSecond).layer, s.second);
    EXPECT_EQ(Object(0x10606).layer, s.picture);
  }
}

}  // namespace
}  // namespace kit::room20005
