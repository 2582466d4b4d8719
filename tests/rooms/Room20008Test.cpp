// Room 0x20008 on the room kit: its start from the hub, from the travel map
// and after a load, the story states Start restores, the two exits and their
// cursors, the host's idle chain, the deferred reactions, the replays on
// their timers, the depth switch at row 200 and the shadow.
#include "objects/Actor.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit::room20008 {
namespace {

constexpr uint32_t kRoom = 0x20008;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kMap = 0x10001;
constexpr uint32_t kMapCameFrom = 0x10002;
constexpr uint32_t kHubCameFrom = 0xB0007;
constexpr uint32_t kCameFrom = 0xD0004;
constexpr uint32_t kHost = 0x100162;
constexpr uint32_t kGuest = 0x100163;
constexpr uint32_t kHostRest = 0x20D0B;
constexpr uint32_t kInFront = 0xD000F;
constexpr uint32_t kBehind = 0xD0010;

using Lines = std::vector<std::string>;

class Room20008Test : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    quiet = {"room 0x20008"};
  }
  // On that very point: the hero's SetPosition would move it to the middle
  // of its walk-map cell.
  void PutHero(int x, int y) { Scene().GetHero()->m_ptPos = Point(x, y); }
  // The host clip on show, of those the idle chain passes through.
  uint32_t HostClip() {
    for (uint32_t id : {kHostRest, 0x20D05u, 0x20D02u, 0x20D27u, 0x20D0Au, 0x20D0Cu}) {
      if (Object(id).visible) return id;
    }
    return 0;
  }
};

TEST_F(Room20008Test, StartPlacesTheHeroByWhereItCameFrom) {
  // From the hub: only the host is there, at rest; the hub's music goes on.
  RunRoomScenario({.name = "from the hub",
                   .room = kRoom,
                   .vars = {{kHubCameFrom, 1}},
                   .expectVars = {{kHubCameFrom, 0}, {kCameFrom, 1}}});
  // The hero stands on the walk map's nearest walkable point.
  EXPECT_NEAR(Hero().pos.x, 285, 1);
  EXPECT_EQ(Hero().pos.y, 230);
  Frames(15);
  EXPECT_EQ(Hero().facing, 90);
  EXPECT_TRUE(Journal("track").empty());
  EXPECT_EQ(HostClip(), kHostRest);
  EXPECT_EQ(Clip(kHostRest)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(kHostRest)->GetFps(), 1);
  for (uint32_t id :
       {0x10661u, 0x10662u, 0x20D13u, 0x20D4Au, 0x20D1Fu, 0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  for (uint32_t id : {0x20D1Au, 0x20D2Bu, 0x20D16u, 0x20D31u, 0x20D10u, 0x10663u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_EQ(Object(0x20D16).pos, Point(151, -100)) << "the guest waits off the screen";

  // From the travel map: the area's track fades in.
  RunRoomScenario({.name = "from the travel map",
                   .room = kRoom,
                   .vars = {{kMapCameFrom, 1}},
                   .expectVars = {{kMapCameFrom, 0}, {kCameFrom, 1}}});
  EXPECT_NEAR(Hero().pos.x, 15, 1);
  EXPECT_EQ(Hero().pos.y, 190);
  Frames(15);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002"});
  EXPECT_EQ(Hero().facing, 270);
}

TEST_F(Room20008Test, AfterALoadTheMusicStartsAndTheHeroStandsWhereItWasSaved) {
  RunRoomScenario({.name = "a visit", .room = kRoom, .vars = {{kHubCameFrom, 1}}});
  Frames(2);
  LoadSavedGame(kRoom, {150, 210}, 180);
  Frames(2);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0002"});
  EXPECT_EQ(Hero().pos, Point(150, 210));
  EXPECT_EQ(Var(kCameFrom), 1);
}

TEST_F(Room20008Test, StartRestoresTheStoryState) {
  // The state after the scripted scene wins over the hub's.
  RunRoomScenario({.name = "after the scene",
                   .room = kRoom,
                   .vars = {{0x290003, 1}, {0xB0022, 1}},
                   .expectJournal = {"text- 13001", "text- 13002", "text- 13019", "text- 13020",
                                     "text- 13021", "text- 13022", "text- 13023", "text- 13024",
                                     "text- 13025", "text- 13045", "text- 13063", "text- 13065",
                                     "text- 13138", "text- 13186", "text- 13203"}});
  EXPECT_TRUE(Object(0x20D33).visible);
  EXPECT_FALSE(Object(kHostRest).visible);
  for (uint32_t id : {0x10662u, 0x20D2Eu, 0x20D2Fu, 0x20D30u, 0x20D1Au, 0x20D2Bu}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  RunRoomScenario({.name = "after the scene and the gift",
                   .room = kRoom,
                   .vars = {{0x290003, 1}, {0xD0019, 1}}});
  EXPECT_FALSE(Object(0x20D33).visible);
  EXPECT_FALSE(Object(0x10664).visible);

  RunRoomScenario({.name = "the hub's story",
                   .room = kRoom,
                   .vars = {{0xB0022, 1}},
                   .expectJournal = {"text- 13020", "text- 13021", "text- 13022", "text- 13024"}});
  EXPECT_TRUE(Object(0x20D1A).visible);
  EXPECT_TRUE(Object(0x20D2B).visible);
  EXPECT_EQ(Clip(0x20D1A)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20D2B)->GetFps(), 5);

  RunRoomScenario({.name = "the visitors gone", .room = kRoom, .vars = {{0xD0011, 1}}});
  EXPECT_FALSE(Scene().IsInteractive(0xE0C02));
  EXPECT_EQ(Object(0x20D16).pos, Point(77, 50));
  EXPECT_EQ(Object(0x20D46).pos, Point(90, 62));
  EXPECT_FALSE(Object(0x20D16).visible);
  EXPECT_EQ(Sprite(kGuest)->m_ptWalkPoint, Point(143, 185));
  EXPECT_EQ(Sprite(kGuest)->m_nWalkFacing, 135);

  RunRoomScenario({.name = "the picture taken", .room = kRoom, .vars = {{0xD0001, 1}}});
  EXPECT_FALSE(Object(0x10661).visible);
  EXPECT_TRUE(Scene().IsInteractive(0xE0C02));
  EXPECT_EQ(Sprite(kGuest)->m_ptWalkPoint, Point(80, 185));
}

TEST_F(Room20008Test, TheEdgesLeadToTheHubAndToTheTravelMap) {
  const Scenario scenarios[] = {
      {.name = "tap on the right edge walks, then leaves",
       .room = kRoom,
       .inputs = {{Input::kTap, 315, 200}, Wait(150)},
       .expectJournal = {"room 0x20006", "track 0xc0001"}},
      {.name = "double tap on the left edge leaves at once",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 5, 180}, Wait(1)},
       .expectJournal = {"room 0x10001", "track 0xc000c"}},
      {.name = "a tap elsewhere during the walk cancels",
       .room = kRoom,
       .inputs = {{Input::kTap, 5, 160}, Wait(2), {Input::kTap, 150, 200}, Wait(150)}},
      {.name = "an item over the exit",
       .room = kRoom,
       .inputs = {{Input::kDrop, 0xA0161, 0}, Wait(2)}},
      {.name = "just outside",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 309, 200}, {Input::kDoubleTap, 12, 180}, Wait(2)}},
  };
  const uint32_t ends[] = {kHub, kMap, kRoom, kRoom, kRoom};
  for (size_t i = 0; i < std::size(ends); ++i) RunRoomScenario(scenarios[i], ends[i]);

  // With the hero already in the rectangle a tap leaves without a walk.
  EnterRoom(kRoom);
  PutHero(315, 200);
  Tap(312, 150);
  EXPECT_EQ(CurrentRoom(), kHub) << "on the tap's own frame";
}

TEST_F(Room20008Test, TheExitCursorsShowOverTheirRectangles) {
  EnterRoom(kRoom);
  Move(315, 200);
  EXPECT_EQ(CursorShape(), 5);
  Move(5, 180);
  EXPECT_EQ(CursorShape(), 9);
  Move(150, 200);
  EXPECT_NE(CursorShape(), 9);
  Frame(EVT_ITEM_HOVER, 0, 0, 315, 200);
  EXPECT_NE(CursorShape(), 5) << "an item dragged over the exit";
}

TEST_F(Room20008Test, TheHostsIdleChainCyclesUntilItsOneTimeAnimation) {
  EnterRoom(kRoom);
  EXPECT_EQ(HostClip(), kHostRest);
  // Each clip's end is forced, so the chain need not be waited for.
  auto end = [this](uint32_t id) {
    Clip(id)->Play(PLAY_STOPPED);
    Frame();
  };
  const struct {
    uint32_t next;
    int phase;
    uint32_t passes;
  } chain[] = {{0x20D05, 0, 1}, {0x20D02, 1, 5},   {kHostRest, 1, 5},
               {0x20D27, 1, 2}, {kHostRest, 0, 6}, {0x20D05, 0, 1}};
  for (const auto& step : chain) {
    end(HostClip());
    EXPECT_EQ(HostClip(), step.next);
    EXPECT_EQ(Var(0xD0005), step.phase);
    EXPECT_EQ(Clip(step.next)->GetPlayState(), PLAY_PLAYING);
  }
  // A conversation holds it where it stands.
  Sprite(kHost)->Lock();
  end(0x20D05);
  EXPECT_TRUE(Object(0x20D05).visible);
  Sprite(kHost)->Unlock();
  Frame();
  EXPECT_EQ(HostClip(), 0x20D02u);

  // The one-time animation: five passes, then the rest clip for good.
  SetVar(0xD0012, 1);
  SetVar(0xD0013, 1);
  Frame();
  EXPECT_EQ(HostClip(), 0x20D0Au);
  EXPECT_EQ(Journal("text-"), Lines{"text- 13138"});
  ASSERT_TRUE(RunUntil([this] { return HostClip() == kHostRest; }, 400));
  EXPECT_EQ(Var(0xD0002), 1);
  EXPECT_EQ(Var(0xD0005), 0);
  Frames(2);
  end(kHostRest);
  EXPECT_EQ(HostClip(), kHostRest) << "the chain has ended";

  // And after a new entry too.
  ChangeRoom(kRoom);
  end(kHostRest);
  EXPECT_EQ(HostClip(), kHostRest);
}

TEST_F(Room20008Test, DeferredReactionsWaitForFreeCharacters) {
  const Scenario scenarios[] = {
      {.name = "1: flag 17",
       .room = kRoom,
       .vars = {{0xD0008, 1}, {0xE0000017, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xE0000017, 0}, {0xD0008, 1}},
       .expectJournal = {"text- 13070", "text- 13133"}},
      {.name = "2: the hero speaks",
       .room = kRoom,
       .vars = {{0xD000A, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xD000A, 0}},
       .expectJournal = {"line 13293:0"}},
      {.name = "9: five flags",
       .room = kRoom,
       .vars = {{0xD0014, 1}, {0xD0015, 1}, {0xD0016, 1}, {0xD0017, 1}, {0xD0018, 1}},
       .inputs = {Wait(40)},
       .expectVars = {{0xD0014, 0}, {0xD0018, 0}},
       .expectJournal = {"text+ 13236", "line 13236:0"}},
      {.name = "9: four flags",
       .room = kRoom,
       .vars = {{0xD0014, 1}, {0xD0015, 1}, {0xD0016, 1}, {0xD0017, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xD0014, 1}}},
  };
  for (const Scenario& scenario : scenarios) RunRoomScenario(scenario);

  // 3 to 6: the guest's rest clip changes before the hero speaks.
  const struct {
    uint32_t var, listen, line;
  } guest[] = {{0xD000B, 0x20D45, 13297},
               {0xD000C, 0x20D42, 13299},
               {0xD000D, 0x20D46, 13287},
               {0xD000E, 0x20D16, 13290}};
  for (const auto& g : guest) {
    RunRoomScenario({.name = "guest", .room = kRoom, .vars = {{g.var, 1}}, .inputs = {Wait(2)}});
    EXPECT_EQ(Var(g.var), 0);
    EXPECT_TRUE(Object(g.listen).visible);
    EXPECT_EQ(GroupListen(kGuest), g.listen);
    EXPECT_EQ(Journal("line").front(), "line " + std::to_string(g.line) + ":0");
  }

  // 7 waits while the hero is held, then hides both visitors.
  EnterRoom(kRoom);
  Clip(0x20D16)->Show(1, 1);
  Scene().GetHero()->Lock();
  SetVar(0xD0009, 1);
  Frames(2);
  EXPECT_EQ(Var(0xD0009), 1);
  Scene().GetHero()->Unlock();
  Frame();
  EXPECT_EQ(Var(0xD0009), 0);
  EXPECT_FALSE(Object(0x20D16).visible);
  EXPECT_FALSE(Object(0x100163).visible);
}

TEST_F(Room20008Test, TheHostIsDrawnInFrontOfTheHeroAboveRow200) {
  RunRoomScenario({.name = "first tick", .room = kRoom, .vars = {{kHubCameFrom, 1}}});
  EXPECT_EQ(Object(kHost).layer, 33000) << "Enter's layers until the first tick";
  Frame();
  EXPECT_EQ(Var(kBehind), 1);
  const struct {
    int row;
    int inFront, behind, hostLayer, flameLayer;
  } rows[] = {{199, 1, 0, 33000, 33001}, {200, 0, 1, 30, 40}, {150, 1, 0, 33000, 33001}};
  for (const auto& r : rows) {
    PutHero(150, r.row);
    Frame();
    ASSERT_EQ(Hero().pos, Point(150, r.row));
    EXPECT_EQ(Var(kInFront), r.inFront) << r.row;
    EXPECT_EQ(Var(kBehind), r.behind) << r.row;
    EXPECT_EQ(Object(kHost).layer, r.hostLayer) << r.row;
    EXPECT_EQ(Object(0x20D0B).layer, r.hostLayer) << r.row;
    for (uint32_t id : {0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
      EXPECT_EQ(Object(id).layer, r.flameLayer) << r.row;
    }
  }
  // Start keeps the last state.
  ChangeRoom(kRoom);
  EXPECT_EQ(Object(kHost).layer, 33000);
  SetVar(kInFront, 0);
  SetVar(kBehind, 1);
  ChangeRoom(kRoom);
  EXPECT_EQ(Object(kHost).layer, 30);
  EXPECT_EQ(Object(0x20D30).layer, 40);
}

TEST_F(Room20008Test, TheSmallClipsReplayOnTheirTimers) {
  EnterRoom(kRoom);
  EXPECT_EQ(Object(0x20D30).frame, 3);
  Frame();
  EXPECT_EQ(Object(0x20D2E).frame, 1) << "set to their rest frames on the first tick";
  EXPECT_EQ(Object(0x20D30).frame, 3);
  // Each timer runs 0.5 to 2.5 s, and each clip plays one to three passes.
  for (uint32_t id : {0x20D2Eu, 0x20D2Fu, 0x20D30u}) {
    ASSERT_TRUE(RunUntil([this, id] { return Clip(id)->GetPlayState() == PLAY_PLAYING; }, 80))
        << std::hex << id;
  }
  ASSERT_TRUE(RunUntil([this] { return Clip(0x20D30)->m_bFinished.load() != 0; }, 200));
  Frame();
  EXPECT_EQ(Object(0x20D30).frame, 3);
  ASSERT_TRUE(RunUntil([this] { return Clip(0x20D30)->GetPlayState() == PLAY_PLAYING; }, 80))
      << "played again";
}

TEST_F(Room20008Test, TheShadowFollowsTheSettingUntilTheGift) {
  shadows = true;
  EnterRoom(kRoom);
  Frame();
  EXPECT_TRUE(Object(0x10664).visible);
  shadows = false;
  Frame();
  EXPECT_FALSE(Object(0x10664).visible);
  shadows = true;
  SetVar(0xD0019, 1);
  Frame();
  EXPECT_FALSE(Object(0x10664).visible);

  // The second rest clip comes back on the first tick of every visit.
  StartGame();
  SetVar(0xD0003, 1);
  ChangeRoom(kRoom);
  Frame();
  EXPECT_EQ(HostClip(), 0x20D0Cu);
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20D01u, 0x20D4Bu}, std::pair{0x10661u, 0x10664u}, std::pair{0xE0C01u, 0xE0C07u},
        std::pair{0x100161u, 0x100165u}, std::pair{0xF0001u, 0xF0003u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  // The shared speakers, the sounds and the walk map.
  for (uint32_t id : {0x20718u, 0x1000A3u, 0x2093Au, 0x1000E2u, 0xD0161u, 0xD0162u, 0x6000Du}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room20008Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 101u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Into a room not built yet, which makes nothing.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

}  // namespace
}  // namespace kit::room20008
