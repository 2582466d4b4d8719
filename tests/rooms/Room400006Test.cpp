// Room 0x400006 on the room kit: what Define and Enter build, Start from
// room 0x400005 and after a load (the hidden-hero phase back), the states
// it restores from the variables, and the exit that refuses until the hero
// holds item 0xA0301.
#include <gtest/gtest.h>

#include "objects/WalkMap.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400006Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room400006test {
namespace {

// Census lists every id the room should own after entry: the 58 clips 0x21B01 through 0x21B3A, the
// five sounds 0xD0324 through 0xD0328, then eleven single ids. DefineEnterAndLeave checks that
// each exists in the room and that, after leaving, each except the chatter timer is gone.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (uint32_t id = 0x21B01; id <= 0x21B3A; ++id) ids.push_back(id);
  for (uint32_t id = 0xD0324; id <= 0xD0328; ++id) ids.push_back(id);
  for (uint32_t id : {0x10881u, 0x10882u, 0xE1A01u, 0xE1A02u, kNiche, 0x60027u, kChatterTimer,
                      kFirst, kSecond, 0x1000A3u, 0x20718u})
    ids.push_back(id);
  return ids;
}

// The 24 clips expected in kFirst's group. The priority-plane check reuses this list and gives
// only 0x21B18 the 0x0C000000 plane.
const std::vector<uint32_t> kFirstClips = {0x21B10, 0x21B11, 0x21B21, 0x21B12, 0x21B13, 0x21B14,
                                           0x21B15, 0x21B16, 0x21B17, 0x21B18, 0x21B19, 0x21B1A,
                                           0x21B22, 0x21B23, 0x21B24, 0x21B25, 0x21B26, 0x21B27,
                                           0x21B28, 0x21B2B, 0x21B2C, 0x21B2D, 0x21B2E, 0x21B36};
// The 23 clips expected in kSecond's group, each on plane 0x1C000000 in the priority-plane check.
const std::vector<uint32_t> kSecondClips = {0x21B05, 0x21B06, 0x21B07, 0x21B08, 0x21B09, 0x21B0A,
                                            0x21B0B, 0x21B0C, 0x21B1B, 0x21B1C, 0x21B1D, 0x21B1E,
                                            0x21B1F, 0x21B20, 0x21B29, 0x21B2A, 0x21B2F, 0x21B30,
                                            0x21B31, 0x21B32, 0x21B33, 0x21B34, 0x21B35};

// The scenario enters and waits one step, so every table below sees the room as Define, Enter and
// Start leave it, before any input.
TEST_F(Room400006Test, DefineEnterAndLeave) {
  RunScenario({.name = "enter", .room = kRoom, .inputs = {Wait(1)}});
  // The declared variables must form the unbroken range 0x1C0001 to 0x1C0020; the next check
  // proves the range stops there.
  tables::ExpectDeclared(m_state, 0x1C0001, 0x1C0020);
  EXPECT_FALSE(m_state.HasVar(0x1C0021));
  tables::ExpectItemIcons(m_state, 0xA0301, 0xA0302, 0x40301);
  // Comparing against one-entry lists means a second start of the track or of sound 0xd0326 on
  // entry would fail.
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0011 fade 1 loop 2471-136827"});
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0326"});

  const std::vector<uint32_t> census = Census();
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // These are the ids just past each range, plus kHidingPlace, which plain entry must not create;
  // the other tests see it only in the hidden-hero phase.
  for (uint32_t id : {0x21B3Bu, 0x10883u, kHidingPlace, 0xD0329u})
    EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;

  std::vector<tables::Made> made;
  // Each clip is expected to be made from its id plus 0x60000; for example, 0x21B01 comes from
  // 0x81B01.
  for (uint32_t id = 0x21B01; id <= 0x21B3A; ++id) made.push_back({id, id + 0x60000});
  made.push_back({0x10881, 0x40881});
  made.push_back({0x10882, 0x40882});
  tables::ExpectMadeFrom(Scene(), made);
  std::vector<tables::Made> sounds;
  // Each sound's source is its id minus 0xD0000 plus 0x800000; for example, 0xD0324 maps to
  // 0x800324.
  for (uint32_t id = 0xD0324; id <= 0xD0328; ++id) sounds.push_back({id, id - 0xD0000 + 0x800000});
  tables::ExpectSoundsFrom(Scene(), sounds);
  const tables::Made walkMaps[] = {{0x60027, 0x8000027}};
  tables::ExpectWalkMapsFrom(Scene(), walkMaps);
  // The room's active walk map must be the same object as room object 0x60027, not merely a map
  // with that id.
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x60027));
  ASSERT_NE(Scene().FindTrack(0xC0011), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC0011)->entryId, 0x2000011u);
  const tables::Loops loops[] = {{0xD0324, 1}, {0xD0325, 1}, {0xD0326, 0},
                                 {0xD0327, 1}, {0xD0328, 1}, {0xC0011, 0}};
  tables::ExpectLoopCounts(Scene(), loops);

  // Explicit positions come first; the loops below append the clips that share (88, 68) or (83,
  // 70).
  std::vector<tables::At> at = {
      {0x21B01, {50, 150}}, {0x21B02, {71, 120}}, {0x21B03, {71, 119}}, {0x21B04, {0, 0}},
      {0x21B0D, {69, 50}},  {0x21B0E, {69, 59}},  {0x21B0F, {69, 50}},  {0x21B37, {47, 50}},
      {0x21B38, {171, 65}}, {0x21B39, {77, 17}},  {0x21B3A, {77, 17}},  {0x10881, {84, 122}},
      {0x10882, {0, 0}},    {0x20718, {182, 85}}, {0x21B10, {82, 62}},  {0x21B15, {85, 65}},
      {0x21B18, {91, 68}},  {0x21B1A, {85, 65}},  {0x21B2E, {85, 66}},  {0x21B36, {-6, 63}},
      {0x21B1B, {72, 45}},  {0x21B1C, {72, 45}},  {0x21B1D, {80, 53}},  {0x21B1E, {72, 45}},
      {0x21B1F, {72, 45}},  {0x21B20, {72, 45}},  {0x21B29, {80, 67}},  {0x21B2A, {87, 57}},
      {0x21B2F, {87, 57}},  {0x21B30, {72, 45}},  {0x21B31, {72, 66}},  {0x21B32, {72, 66}},
      {0x21B33, {164, 59}}, {0x21B34, {163, 58}}, {0x21B35, {163, 58}},
  };
  // Twelve of the first character's clips share (88, 68).
  for (uint32_t id : {0x21B11u, 0x21B21u, 0x21B12u, 0x21B13u, 0x21B14u, 0x21B16u, 0x21B17u,
                      0x21B19u, 0x21B27u, 0x21B2Bu, 0x21B2Cu, 0x21B2Du})
    at.push_back({id, {88, 68}});
  // 0x21B22 through 0x21B26 and 0x21B28 share (83, 70); 0x21B27, which lies between them, is in
  // the (88, 68) list instead.
  for (uint32_t id = 0x21B22; id <= 0x21B26; ++id) at.push_back({id, {83, 70}});
  at.push_back({0x21B28, {83, 70}});
  // All eight second-character clips 0x21B05 through 0x21B0C stand at (88, 68).
  for (uint32_t id = 0x21B05; id <= 0x21B0C; ++id) at.push_back({id, {88, 68}});
  tables::ExpectPositions(Scene(), at);

  // Every clip not listed stands on layer 0.
  const std::vector<tables::Layer> layered = {
      {0x21B01, 20}, {0x21B02, 10}, {0x21B03, 10}, {0x21B0D, 15}, {0x21B0E, 15}, {0x21B0F, 15},
      {0x21B37, 35}, {0x21B39, 20}, {0x21B3A, 20}, {0x10881, 13}, {0x21B10, 5},  {0x21B18, 30},
      {0x21B1B, 5},  {0x21B1C, 5},  {0x21B1D, 5},  {0x21B1E, 5},  {0x21B1F, 5},  {0x21B20, 5},
      {0x21B29, 5},  {0x21B2A, 5},  {0x21B2F, 5},  {0x21B30, 5},  {0x21B31, 5},  {0x21B32, 5},
      {0x21B33, 5},  {0x21B34, 5},  {0x21B35, 5},  {0xE1A01, 10}, {0xE1A02, 50}, {kNiche, 5},
  };
  // The listed rows come first. Each clip in the range that has no row is added at layer 0 by a
  // linear scan; for example, 0x21B04 has no row, so it is expected on 0.
  std::vector<tables::Layer> layers = layered;
  for (uint32_t id = 0x21B01; id <= 0x21B3A; ++id) {
    bool listed = false;
    for (const tables::Layer& row : layered) listed = listed || row.id == id;
    if (!listed) layers.push_back({id, 0});
  }
  // 0x10882 lies outside the clip range, so its layer-0 row is added by hand; 0x10881 keeps its
  // listed layer 13.
  layers.push_back({0x10882, 0});
  tables::ExpectLayers(Scene(), layers);
  // On plain entry the niche has a hotspot of its own; the hiding place's hotspot is checked only
  // in the hidden-hero tests.
  const tables::Hotspot hotspots[] = {{0xE1A01, {65, 132}, 47, 25, 10},
                                      {0xE1A02, {170, 65}, 50, 60, 50},
                                      {kNiche, {93, 105}, 26, 15, 5}};
  tables::ExpectHotspots(Scene(), hotspots);
  // Group 0x1000A3 is expected to hold the single member 0x20718.
  const tables::Group groups[] = {
      {kFirst, kFirstClips}, {kSecond, kSecondClips}, {0x1000A3, {0x20718}}};
  tables::ExpectGroups(Scene(), groups);
  // These are the listen clips on entry, before any request or chatter switch changes them.
  EXPECT_EQ(GroupListen(kFirst), 0x21B2Bu);
  EXPECT_EQ(GroupListen(kSecond), 0x21B2Fu);
  // Each row pairs a clip with its mouth clip; 0x21B10 and 0x21B35 are expected with 0.
  const tables::Mouth mouths[] = {
      {0x21B12, 0x21B2B}, {0x21B13, 0x21B2C}, {0x21B15, 0x21B2E}, {0x21B17, 0x21B2D},
      {0x21B19, 0x21B27}, {0x21B24, 0x21B22}, {0x21B25, 0x21B23}, {0x21B26, 0x21B28},
      {0x21B1B, 0x21B2F}, {0x21B1C, 0x21B30}, {0x21B1E, 0x21B29}, {0x21B1F, 0x21B2A},
      {0x21B31, 0x21B32}, {0x21B34, 0x21B33}, {0x21B10, 0},       {0x21B35, 0},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  std::vector<tables::Planes> planes = {
      {0x21B04, 0x1E000000}, {0x21B0D, 0x1C000000}, {0x21B0E, 0x0C000000},
      {0x21B0F, 0x0C000000}, {0x21B39, 0x0C000000}, {kSecond, 0x1C000000},
  };
  // Every first-character clip is expected on 0x1C000000 except 0x21B18, which is on 0x0C000000
  // like the picture 0x21B39.
  for (uint32_t id : kFirstClips) planes.push_back({id, id == 0x21B18 ? 0x0C000000u : 0x1C000000u});
  for (uint32_t id : kSecondClips) planes.push_back({id, 0x1C000000});
  tables::ExpectPriorityPlanes(Scene(), planes);
  // Priority is on for the first character's sprite and off for the five sprites listed next.
  EXPECT_EQ(Sprite(kFirst)->m_bPriorityOn, 1);
  for (uint32_t id : {0x21B01u, 0x21B02u, 0x21B37u, 0x21B3Au, 0x10881u})
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;

  // Each id in the first list must take taps and each in the second must not; the second character
  // itself is not tappable.
  const uint32_t tappable[] = {0x10881, 0x21B04, kFirst, 0x21B14, 0xE1A01, 0xE1A02, kNiche};
  const uint32_t notTappable[] = {kSecond, 0x21B20, 0x21B01, 0x10882, 0x1000A3};
  tables::ExpectTappable(Scene(), tappable, notTappable);

  struct Blend {
    uint32_t id;
    int opacity;
  };
  // Each of these five sprites has draw flag 10 set and its own opacity; 0x21B36 is checked
  // separately with the flag clear.
  for (const Blend& row : {Blend{0x21B37, 50}, Blend{0x21B38, 30}, Blend{0x10882, 80},
                           Blend{0x21B39, 50}, Blend{0x21B3A, 50}}) {
    EXPECT_NE(Sprite(row.id)->m_bDrawFlag10, 0) << std::hex << row.id;
    EXPECT_EQ(Sprite(row.id)->m_nOpacity, row.opacity) << std::hex << row.id;
  }
  EXPECT_EQ(Sprite(0x21B36)->m_bDrawFlag10, 0);

  CWalkMap* map = Scene().GetWalkMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetId(), 0x60027u);
  // Row band - 1 holds band number band's top and bottom; for example, band 2 spans 11 to 181.
  const int bands[][2] = {{0, 239}, {11, 181}, {145, 189}, {118, 174}};
  for (int band = 1; band <= 4; ++band) {
    EXPECT_EQ(map->GetBand(band).top, bands[band - 1][0]) << band;
    EXPECT_EQ(map->GetBand(band).bottom, bands[band - 1][1]) << band;
  }
  // The three clips 0x21B33 to 0x21B35 follow the room's walk map with foot offset (16, 115).
  for (uint32_t id : {0x21B33u, 0x21B34u, 0x21B35u}) {
    EXPECT_EQ(Sprite(id)->GetWalkMap(), map) << std::hex << id;
    EXPECT_EQ(Sprite(id)->GetFootOffset(), (Point{16, 115})) << std::hex << id;
  }
  EXPECT_EQ(Sprite(kFirst)->m_ptTalkPoint, (Point{115, 60}));
  EXPECT_EQ(Sprite(kSecond)->m_ptTalkPoint, (Point{147, 55}));

  // Shown: the ambient clip, the rest clip and the idle pose that Start
  // adds; every other clip and picture hidden.
  for (uint32_t id = 0x21B01; id <= 0x21B3A; ++id) {
    // Exactly three clips are shown on entry; every other id in the range must be hidden.
    const bool shown = id == 0x21B01 || id == kRestClip || id == kIdlePose;
    EXPECT_EQ(Shown(id), shown) << std::hex << id;
  }
  EXPECT_FALSE(Shown(0x10881));
  EXPECT_FALSE(Shown(0x10882));
  EXPECT_FALSE(Shown(0x20718));
  // 0x21B27 plays in list mode at 1 fps, showing frame 1 five times and then frame 2. The idle
  // pose uses the same mode with 1, 1, 1, 2 at 2 fps.
  for (uint32_t id : {0x21B01u, 0x21B27u}) EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x21B27)->GetFps(), 1);
  EXPECT_EQ(Clip(0x21B27)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x21B27)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(kIdlePose)->GetFps(), 2);
  EXPECT_EQ(Clip(kIdlePose)->m_vFrameList, (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(Clip(kIdlePose)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(0x21B37)->m_nRepeat, 1u);
  // The chatter timer does not run on plain entry; the other tests see it start only with the
  // second character's pose.
  EXPECT_FALSE(Timer()->IsRunning());

  // Into a room without the shared character (whose own timer has the
  // same identifier).
  ChangeRoom(0x400004);
  // The chatter timer is skipped because room 0x400004 has an object with the same id.
  for (uint32_t id : census) {
    if (id != kChatterTimer) {
      EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
    }
  }
}

// What Start restores: the arrival, the first character's state, the
// picture, the clip by the remark, the layer and the walk points.
TEST_F(Room400006Test, StartRestoresTheRoomFromItsVariables) {
  // vars are set before Start, objects are checked as Start leaves them, and expect lists
  // variables Start must have changed; it is empty where none are checked.
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<ObjectCheck> objects;
    VarValues expect = {};
  };
  // These are the walk points of a plain Start; the loop replaces entries 0 (0x10881) and 2
  // (0xE1A01) by kFirstGone and kHeroHidden.
  const std::vector<tables::WalkPoint> base = {
      {0x10881, {160, 174}, 90},  {0x21B04, {45, 157}, 135}, {0xE1A01, {160, 174}, 90},
      {0xE1A02, {200, 180}, 180}, {kFirst, {188, 169}, 90},  {kNiche, {160, 174}, 90}};
  const Case cases[] = {
      {"from 0x400005",
       {{kCameFrom400005, 1}},
       {{kRestClip, true}, {kIdlePose, true}, {kArrivalClip, false}, {kPicture, false}},
       {{kCameFrom400005, 0}, {kArrivedFrom400005, 1}, {kCameFrom400006, 1}}},
      {"with the arrival remark: 0x21B02, no idle pose",
       {{kCameFrom400005, 1}, {VarArrivalRemarkPending, 1}},
       {{kArrivalClip, true}, {kRestClip, false}, {kIdlePose, false}},
       {{kArrivedFrom400005, 1}}},
      {"the picture in the room, the first character in front",
       {{kPictureIn, 1}, {kFirstInFront, 1}},
       {{kPicture, true}, {kFirst, {}, {}, {}, 33000}, {0x21B10, {}, {}, {}, 33000}},
       {{kArrivedFrom400005, 0}}},
      {"behind: the character already stands on 0, its clips keep their layers",
       {{kFirstBehind, 1}},
       {{kFirst, {}, {}, {}, 0}, {0x21B10, {}, {}, {}, 5}, {0x21B18, {}, {}, {}, 30}}},
      {"the first character gone",
       {{kFirstGone, 1}},
       {{kFirst, false}, {kIdlePose, false}, {kFirstPlace, true, 4}, {kRestClip, true}}},
      {"hidden phase, not loaded: no idle pose, the hero shown",
       {{kHeroHidden, 1}},
       {{kIdlePose, false}, {kPose, false}, {kRestClip, true}}},
  };
  // Checked as Start leaves the room, before the first frame moves the
  // first character's layer by where the hero stands.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case, including the hidden phase without a load, expects the hero visible after Start.
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .expectVars = c.expect,
                 .expectObjects = c.objects,
                 .expectHeroVisible = true});
    std::vector<tables::WalkPoint> points = base;
    // The gone values are applied first, so when both variables are set the hidden values below
    // win; for example, 0xE1A01 then ends at (92, 159), not at (89, 147).
    if (Var(kFirstGone) == 1) {
      points[0] = {0x10881, {92, 159}, 0};
      points[2] = {0xE1A01, {89, 147}, 0};
    }
    if (Var(kHeroHidden) == 1) {
      points[0] = {0x10881, {92, 159}, 0};
      points[2] = {0xE1A01, {92, 159}, 0};
    }
    tables::ExpectWalkPoints(Scene(), points);
    // The niche takes taps exactly while the first character has not gone.
    EXPECT_EQ(Scene().IsInteractive(kNiche), Var(kFirstGone) == 0);
    // Start alone never creates the hiding place in these cases, not even with kHeroHidden set.
    EXPECT_EQ(Scene().FindObject(kHidingPlace), nullptr);
  }
  // From room 0x400005 the hero stands at the door facing left (x 295
  // snaps to 294).
  RunScenario({.name = "arrival",
               .room = kRoom,
               .vars = {{kCameFrom400005, 1}},
               .inputs = {Wait(30)},
               .expectHeroPos = Point{294, 194},
               .expectFacing = 90});
  // Besides the facing value, the hero must be at rest in the arrival pose facing 90.
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  // Both walk-point changes: the hidden phase's come last.
  RunScenario(
      {.name = "gone and hidden", .room = kRoom, .vars = {{kFirstGone, 1}, {kHeroHidden, 1}}});
  // With both variables set, both walk points take the hidden phase's (92, 159).
  const tables::WalkPoint hidden[] = {{0x10881, {92, 159}, 0}, {0xE1A01, {92, 159}, 0}};
  tables::ExpectWalkPoints(Scene(), hidden);
  // A scene of the room before hid him: Start shows him.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// A game saved in the hidden-hero phase and loaded: the hero hidden again,
// his hiding place tappable, the second character in its pose and its
// chatter timer running; with the chatter over no line follows.
TEST_F(Room400006Test, TheHiddenHeroPhaseComesBackAfterALoad) {
  // The two runs differ only in StoryFlag13; set, the chatter is over, so no line may follow the
  // timer.
  for (const bool chatterOver : {false, true}) {
    SCOPED_TRACE(chatterOver ? "chatter over" : "chatter on");
    Enter({{kHeroHidden, 1}, {StoryFlag13, chatterOver ? 1 : 0}});
    // After a plain Enter the hero still shows; only the load below brings the hidden phase back.
    EXPECT_TRUE(Hero().visible);
    LoadSavedGame(kRoom, {200, 200}, 90);
    Frame();
    EXPECT_FALSE(Hero().visible);
    ASSERT_NE(Scene().FindObject(kHidingPlace), nullptr);
    EXPECT_TRUE(Scene().IsInteractive(kHidingPlace));
    const tables::Hotspot place[] = {{kHidingPlace, {80, 68}, 50, 51, 10}};
    tables::ExpectHotspots(Scene(), place);
    EXPECT_EQ(Scene().FindObject(kHidingPlace)->GetLayer(), 10);
    EXPECT_TRUE(Shown(kPose));
    EXPECT_EQ(Clip(kPose)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(kPose)->GetFps(), 3);
    EXPECT_EQ(GroupListen(kSecond), 0x21B29u);
    EXPECT_FALSE(Shown(kIdlePose));
    // The remaining time must fall between 2900 and 11000 ms, the same window as after the pose
    // request in the scripts tests.
    ASSERT_TRUE(Timer()->IsRunning());
    EXPECT_GE(Timer()->GetRemainingMs(), 2900);
    EXPECT_LT(Timer()->GetRemainingMs(), 11000);
    const tables::WalkPoint points[] = {{0x10881, {92, 159}, 0}, {0xE1A01, {92, 159}, 0}};
    tables::ExpectWalkPoints(Scene(), points);
    ExpireChatterTimer();
    Frames(2);
    // The counter goes on from earlier games of this run: any chatter line.
    const Lines said = Journal("line 271");
    EXPECT_EQ(said.size(), chatterOver ? 0u : 1u);
    RunUntilTalkDone();
  }
}

// The exit: closed while the hero hides, refused with line 27155 until he
// holds item 0xA0301, then taken after the walk, at once on a double tap or
// with him inside, and not when a new tap cut the walk short.
TEST_F(Room400006Test, TheExitRefusesUntilTheHeroHoldsTheItem) {
  // facing and cursor are optional; RunScenario checks each only when a case sets it.
  struct Case {
    const char* name;
    VarValues vars;
    Point heroAt;
    std::vector<Input> inputs;
    uint32_t room;
    Lines lines;
    std::optional<int> facing = {};
    std::optional<int> cursor = {};
  };
  // (310, 190) lies inside the exit rectangle, which spans x 302 to 320 and y 100 to 211 in the
  // edges test below.
  const Input tap{Input::kTap, 310, 190};
  const Input doubleTap{Input::kDoubleTap, 310, 190};
  // The two outside cases tap at x 301, one pixel left of the rectangle's left edge 302. Neither
  // leaves nor refuses, with or without the item.
  const Case cases[] = {
      {"tap, no item: turns and refuses",
       {},
       {250, 200},
       {tap, Wait(20)},
       kRoom,
       {"line 27155:0"},
       0},
      {"double tap, no item: refuses",
       {},
       {250, 200},
       {doubleTap, Wait(20)},
       kRoom,
       {"line 27155:0"},
       0},
      {"the cursor shows before the item",
       {},
       {250, 200},
       {{Input::kMove, 310, 190}},
       kRoom,
       {},
       {},
       5},
      {"hidden: nothing, no cursor",
       {{kHeroHidden, 1}, {kMayLeave, 1}},
       {250, 200},
       {tap, Wait(20), {Input::kMove, 310, 190}},
       kRoom,
       {},
       {},
       1},
      {"with the item: walks and leaves",
       {{kMayLeave, 1}},
       {250, 200},
       {tap, Wait(120)},
       0x400005,
       {}},
      {"with the item, inside: at once",
       {{kMayLeave, 1}},
       {306, 198},
       {tap, Wait(2)},
       0x400005,
       {}},
      {"with the item: a double tap leaves at once",
       {{kMayLeave, 1}},
       {200, 200},
       {doubleTap, Wait(2)},
       0x400005,
       {}},
      {"with the item: a new tap cuts the walk short",
       {{kMayLeave, 1}},
       {150, 200},
       {tap, Wait(3), {Input::kTap, 150, 210}, Wait(120)},
       kRoom,
       {}},
      {"outside the rectangle",
       {{kMayLeave, 1}},
       {250, 200},
       {{Input::kTap, 301, 190}, Wait(60)},
       kRoom,
       {}},
      {"no item, outside the rectangle: no refusal",
       {},
       {250, 200},
       {{Input::kTap, 301, 190}, Wait(60)},
       kRoom,
       {}},
  };
  for (const Case& c : cases) {
    RunScenario({.name = c.name,
                 .room = kRoom,
                 .vars = c.vars,
                 .hero = HeroPlace{c.heroAt, 270},
                 .inputs = c.inputs,
                 .expectCursor = c.cursor,
                 .expectFacing = c.facing,
                 .expectRoom = c.room,
                 .expectLines = c.lines});
    // A case with a facing also requires the hero at rest in it, not merely turned.
    if (c.facing) {
      EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), *c.facing)) << c.name;
    }
  }
  // The walk ends at the walk point before the room changes.
  RunScenario({.name = "walk",
               .room = kRoom,
               .vars = {{kMayLeave, 1}},
               .hero = HeroPlace{{250, 200}, 270},
               .inputs = {tap}});
  // last keeps the hero's position on each step until the room changes, so it holds his final
  // position inside kRoom.
  Point last;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() != kRoom) return true;
        last = Hero().pos;
        return false;
      },
      200));
  // The walk ends at the walk point (319, 198) as OnWalkGrid places it.
  EXPECT_EQ(last, OnWalkGrid({319, 198}));
}

// The exit's rectangle to its edges, and its walk point.
using Room400006ExitEdgesTest = ExitEdgesTest;
TEST_F(Room400006ExitEdgesTest, TheExitToRoom400005) {
  // The variable opens the exit so the edges lead to room 0x400005; the hero starts at (250, 200),
  // outside the rectangle.
  CheckExitEdges(kRoom, {.name = "to 0x400005",
                         .left = 302,
                         .top = 100,
                         .right = 320,
                         .bottom = 211,
                         .walkPoint = {319, 198},
                         .target = 0x400005,
                         .vars = {{kMayLeave, 1}},
                         .heroAt = Point{250, 200}});
}

// Items let go over the exit: only the drop on nothing to act on is a tap
// there, which leaves after the walk once the hero may leave, and is
// refused before.
using Room400006ItemsOverExitTest = ItemsOverExitTest;
TEST_F(Room400006ItemsOverExitTest, ItemsOverTheExit) {
  const ItemsOverExit exits[] = {
      {.name = "he may leave",
       .room = kRoom,
       .at = {310, 190},
       .tapTarget = 0x400005,
       .item = 0xA0301,
       .other = 0xA0302,
       .vars = {{kMayLeave, 1}},
       .hero = HeroPlace{{250, 200}, 0}},
      {.name = "refused",
       .room = kRoom,
       .at = {310, 190},
       .tapTarget = kRoom,
       .item = 0xA0301,
       .other = 0xA0302,
       .hero = HeroPlace{{250, 200}, 0},
       .tapLine = "line 27155:0"},
  };
  // Each case drops both items over the exit point (310, 190) and checks the tap behaviour the
  // case names.
  for (const ItemsOverExit& exit : exits) CheckItemsOverExit(exit);
}

}  // namespace
}  // namespace kit::room400006test
