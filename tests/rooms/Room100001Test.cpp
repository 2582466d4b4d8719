// Room 0x100001 on the room kit: its start from the travel map, from room
// 0x100002 and after a load, the objects it builds, and its two exits with
// the side of area 0x8 that leaving for the map writes.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/WalkMap.h"
#include "rooms/SharedVars.h"
#include "rooms/small_areas/Room100001Page.h"
#include "tests/rooms/RoomTables.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room100001test {
namespace {

using room100001::kPassage;
using room100001::kSpeaker;
using room100001::kSpeakerClip;
constexpr uint32_t kRoom = 0x100001;
constexpr uint32_t kMap = 0x10001;
constexpr uint32_t kNext = 0x100002;

using Lines = std::vector<std::string>;

class Room100001Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    quiet = {"room 0x100001", "track 0xc000d fade 1", "sound 0xd0241"};
    tracks.push_back({0xC000D, 0x200000D});
  }
};

TEST_F(Room100001Test, StartPlacesTheHeroByTheRoomHeComesFrom) {
  struct Case {
    const char* name;
    VarValues vars;
    Point pos;
  };
  const Case cases[] = {
      {"from the travel map", {{kCameFrom10001, 1}}, {229, 181}},
      {"from room 0x100002", {{kCameFrom100002, 1}}, {65, 200}},
      {"both at once: room 0x100002 wins", {{kCameFrom10001, 1}, {kCameFrom100002, 1}}, {65, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRoomScenario(
        {.name = c.name,
         .room = kRoom,
         .vars = c.vars,
         .inputs = {Wait(20)},
         .expectVars = {{kCameFrom10001, 0}, {kCameFrom100002, 0}, {kCameFrom100001, 1}},
         .expectHeroVisible = true});
    // On the walk map's even grid.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.pos));
    EXPECT_EQ(Hero().facing, 0);
    EXPECT_EQ(Journal("track"), Lines{"track 0xc000d fade 1"});
  }
  // Neither flag: no arrival places the hero; a load keeps the saved place.
  RunRoomScenario({.name = "neither", .room = kRoom, .inputs = {Wait(5)}});
  for (Point arrival : {Point(229, 181), Point(65, 200)}) EXPECT_NE(Hero().pos, arrival);
  LoadSavedGame(kRoom, {120, 220}, 90);
  Frames(5);
  EXPECT_EQ(Hero().pos, Point(120, 220));
  EXPECT_EQ(Hero().facing, 90);
  EXPECT_EQ(Var(kCameFrom100001), 1);
}

TEST_F(Room100001Test, EnterBuildsTheSpeakerTheHotspotsAndTheSounds) {
  RunRoomScenario({.name = "census", .room = kRoom, .inputs = {Wait(2)}});
  CScene& scene = Scene();
  const tables::Made made[] = {{kSpeakerClip, 0x81401}};
  tables::ExpectMadeFrom(scene, made);
  const tables::At positions[] = {{kSpeakerClip, {-75, 90}}};
  tables::ExpectPositions(scene, positions);
  const tables::Hotspot hotspots[] = {
      {0xE1301, {106, 57}, 75, 56}, {kPassage, {20, 110}, 58, 78}, {0xE1303, {90, 160}, 22, 20}};
  tables::ExpectHotspots(scene, hotspots);
  const tables::Layer layers[] = {{0xE1301, 0}, {kPassage, 0}, {0xE1303, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::WalkPoint walkPoints[] = {
      {0xE1301, {147, 217}, 180}, {kPassage, {52, 202}, 135}, {0xE1303, {125, 212}, 135}};
  tables::ExpectWalkPoints(scene, walkPoints);
  const tables::Mouth mouths[] = {{kSpeakerClip, kSpeakerClip}, {0x20718, 0x20718}};
  tables::ExpectMouthClips(scene, mouths);
  const uint32_t tappable[] = {0xE1301, kPassage, 0xE1303};
  const uint32_t notTappable[] = {kSpeaker, kSpeakerClip};
  tables::ExpectTappable(scene, tappable, notTappable);
  EXPECT_EQ(GroupListen(kSpeaker), kSpeakerClip);
  EXPECT_EQ(Sprite(kSpeaker)->m_ptTalkPoint, Point(40, 107));
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).top, 0);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(1).bottom, 239);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).top, 57);
  EXPECT_EQ(scene.GetWalkMap()->GetBand(2).bottom, 194);
  EXPECT_FALSE(Object(0x20718).visible);
  EXPECT_FALSE(Object(0x2093A).visible);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0241"});
  ExpectSharedCharacters();
  // The hum and the walk map from their entries.
  const tables::Made sounds[] = {{0xD0241, 0x800241}};
  tables::ExpectSoundsFrom(scene, sounds);
  // The hum and the track both without end.
  const tables::Loops loops[] = {{0xD0241, 0}, {0xC000D, 0}};
  tables::ExpectLoopCounts(scene, loops);
  tables::ExpectWalkMapFrom(scene, {0x60014, 0x8000014});
  EXPECT_TRUE(m_state.HasVar(kCameFrom100001));
  // A room before may have hidden the hero.
  EXPECT_TRUE(StartShowsTheHero(kRoom));
}

// Leaving for the map always stands the hero on the west side of area 0x8,
// even when the walk is interrupted and the exit dropped.
TEST_F(Room100001Test, TheExitsLeadToTheMapAndToRoom100002) {
  struct Case {
    const char* name;
    std::optional<HeroPlace> hero;
    std::vector<Input> inputs;
    uint32_t room;
    VarValues sides;
  };
  const VarValues west = {{kMapSide80001First, 1}, {kMapSide80001Second, 0}};
  const VarValues unchanged = {{kMapSide80001First, 0}, {kMapSide80001Second, 1}};
  const Case cases[] = {
      {"map: tap walks, then leaves", {}, {{Input::kTap, 200, 120}, Wait(300)}, kMap, west},
      {"map: double tap", {}, {{Input::kDoubleTap, 200, 120}, Wait(1)}, kMap, west},
      {"map: interrupted",
       {},
       {{Input::kTap, 200, 120}, Wait(2), {Input::kTap, 150, 220}, Wait(300)},
       kRoom,
       west},
      {"map: a tap beside it", {}, {{Input::kTap, 230, 120}, Wait(200)}, kRoom, unchanged},
      {"0x100002: tap", {}, {{Input::kTap, 50, 150}, Wait(300)}, kNext, unchanged},
      {"0x100002: double tap", {}, {{Input::kDoubleTap, 50, 150}, Wait(1)}, kNext, unchanged},
      {"0x100002: interrupted",
       {},
       {{Input::kTap, 50, 150}, Wait(2), {Input::kTap, 150, 220}, Wait(300)},
       kRoom,
       unchanged},
      {"use on the passage", {}, {{Input::kVerb, EVT_USE, kPassage}, Wait(200)}, kNext, unchanged},
      {"look at the passage", {}, {{Input::kVerb, EVT_LOOK, kPassage}, Wait(60)}, kRoom, unchanged},
      {"talk to the passage", {}, {{Input::kVerb, EVT_TALK, kPassage}, Wait(60)}, kRoom, unchanged},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name,
                     .room = kRoom,
                     .vars = {{kCameFrom10001, 1}, {kMapSide80001Second, 1}},
                     .hero = c.hero,
                     .inputs = c.inputs,
                     .expectVars = c.sides},
                    c.room);
  }
}

// The map exit does not walk the hero who stands in it already; the exit to
// room 0x100002 walks him to its point all the same.
TEST_F(Room100001Test, OnlyTheMapExitSkipsTheWalkWhenTheHeroStandsInIt) {
  RunRoomScenario({.name = "in the map exit", .room = kRoom, .hero = HeroPlace{{200, 130}, 0}});
  Tap(210, 100);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kMap) << "no walk";

  RunRoomScenario({.name = "in the passage", .room = kRoom, .hero = HeroPlace{{50, 150}, 0}});
  Tap(40, 130);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kRoom) << "walks first";
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kNext; }, 300));
}

// Each exit's walk ends at its own point, where the hero leaves.
TEST_F(Room100001Test, EachExitWalksTheHeroToItsPointFirst) {
  struct Case {
    Point tap;
    Point leaves;
  };
  for (const Case& c : {Case{{200, 120}, {194, 162}}, Case{{50, 150}, {46, 188}}}) {
    RunRoomScenario({.name = "walk", .room = kRoom, .hero = HeroPlace{{120, 220}, 0}});
    Tap(c.tap.x, c.tap.y);
    EXPECT_EQ(HeroPosAsTheRoomChanges(), c.leaves);
  }
}

TEST_F(Room100001Test, TheCursorShowsBothExits) {
  RunRoomScenario({.name = "cursor", .room = kRoom});
  for (Point at : {Point(200, 120), Point(50, 150)}) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape(), 10) << at.x;
    // An inventory event over an exit takes no exit.
    Frame(EVT_ITEM_HOVER, 0, 0, at.x, at.y);
    EXPECT_NE(CursorShape(), 10) << at.x;
    Frames(10);
    EXPECT_EQ(CurrentRoom(), kRoom);
  }
  const auto enter = [&] { RunRoomScenario({.name = "items", .room = kRoom}); };
  CheckItemsOverExit({.room = kRoom,
                      .at = {200, 120},
                      .tapTarget = kMap,
                      .item = 0xA0261,
                      .other = kItemOfAnotherRoom,
                      .enter = enter,
                      .exitCursor = 10});
  CheckItemsOverExit({.room = kRoom,
                      .at = {50, 150},
                      .tapTarget = kNext,
                      .item = 0xA0261,
                      .other = kItemOfAnotherRoom,
                      .enter = enter,
                      .exitCursor = 10});
  RunRoomScenario({.name = "cursor", .room = kRoom});
  Move(120, 220);
  EXPECT_NE(CursorShape(), 10);
  // The rectangles' edges: left and top inside, right and bottom outside.
  const std::pair<Point, bool> edges[] = {
      {{173, 94}, true},  {{224, 174}, true},  {{172, 120}, false}, {{225, 120}, false},
      {{200, 93}, false}, {{200, 175}, false}, {{35, 125}, true},   {{63, 172}, true},
      {{34, 150}, false}, {{64, 150}, false},  {{50, 124}, false},  {{50, 173}, false}};
  for (const auto& [at, inside] : edges) {
    Move(at.x, at.y);
    EXPECT_EQ(CursorShape() == 10, inside) << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace kit::room100001test
