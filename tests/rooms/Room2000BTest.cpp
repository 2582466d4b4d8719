// Room 0x2000B on the room kit: entered from the global item script when
// the dialogue raises 0xB0013, the scene's beats as the test data's texts
// raise the room's variables, the frame trigger, the cleared came-from
// flags and the change to room 0x10006.
#include "objects/Actor.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomManager.h"

namespace kit {
// Named, so that its constants stay apart from other room tests'.
namespace room2000btest {

using Lines = std::vector<std::string>;

constexpr uint32_t kScene = 0x2000B;
constexpr uint32_t kLeaveForHarbour = 0xB0013;
constexpr uint32_t kCameFromFlags[] = {0x2000D, 0x30006, 0x40009, 0x50003,  0x60006,
                                       0x80001, 0x90002, 0xA0007, 0xB0007,  0xC0005,
                                       0xD0004, 0xE0005, 0xF0003, 0x100007, 0x110002};
// The rest clips shown at the start: nine characters and a loose clip.
constexpr uint32_t kRestClips[] = {0x22415, 0x2240F, 0x22412, 0x22431, 0x2242A,
                                   0x22401, 0x22429, 0x22426, 0x2242F, 0x22430};

class Room2000BTest : public RoomKit {
 protected:
  void Enter(const VarValues& vars) {
    RunScenario({.name = "enter", .room = kScene, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  void Lock(uint32_t group, bool on) {
    auto* sprite = dynamic_cast<CSprite*>(Scene().FindObject(group));
    ASSERT_NE(sprite, nullptr);
    if (on) {
      sprite->Lock();
    } else {
      sprite->Unlock();
    }
  }
};

TEST_F(Room2000BTest, TheDialoguesLeavingFlagLeadsThroughTheItemScriptIntoTheScene) {
  VarValues vars = {{0xE0005, 1}, {kLeaveForHarbour, 0}};
  for (uint32_t flag : kCameFromFlags) vars.push_back({flag, 1});
  RunScenario({.name = "from 0x20009", .room = 0x20009, .vars = vars});
  Frames(2);
  SetVar(kLeaveForHarbour, 1);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kScene; }, 200));
  EXPECT_EQ(Var(kLeaveForHarbour), 0);
  EXPECT_EQ(Journal("text"), (Lines{"text- 12069", "text- 12138"}));
  EXPECT_EQ(Journal("room"), (Lines{"room 0x20009", "room 0x2000b"}));
  for (uint32_t flag : kCameFromFlags) EXPECT_EQ(Var(flag), 0) << std::hex << flag;
  EXPECT_EQ(Var(0x290001), 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  Frame();
  EXPECT_EQ(Journal("track"), (Lines{"track 0xc0008", "track 0xc0019"}));
}

TEST_F(Room2000BTest, OnlyTheRestClipsShowAndTapsDoNothing) {
  Enter({});
  for (uint32_t id : kRestClips) EXPECT_TRUE(Shown(id)) << std::hex << id;
  for (uint32_t id : {0x22432u, 0x22404u, 0x22445u, 0x2241Au, 0x22436u, 0x109A2u, 0x22418u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  const Point hero = Hero().pos;
  Tap(100, 150);
  Frames(20);
  EXPECT_EQ(Hero().pos, hero);
  EXPECT_FALSE(Hero().visible);
}

TEST_F(Room2000BTest, TheScenePlaysItsBeatsInOrderAndMovesOn) {
  Enter({});
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x10006u; }, 20000));
  EXPECT_EQ(Journal("line"), (Lines{"line 37001:0", "line 37017:0", "line 37017:1", "line 37018:0",
                                    "line 37029:0", "line 37030:0", "line 37031:0", "line 37032:0",
                                    "line 37048:0", "line 37049:0", "line 37054:0"}));
  EXPECT_EQ(Journal("sound 0xd0462"), Lines{"sound 0xd0462"}) << "the frame trigger's sound";
  EXPECT_EQ(Var(0xE0000015), 1);
  EXPECT_EQ(Var(0xE0000016), 1);
  EXPECT_EQ(Var(0x290003), 1);
  for (uint32_t id = 0x290004; id <= 0x290008; ++id) EXPECT_EQ(Var(id), 0) << std::hex << id;
}

TEST_F(Room2000BTest, AStretchWaitsUntilItsCharacterIsFree) {
  Enter({{0x290002, 1}});
  Frame();
  Lock(0x1004A6, true);
  SetVar(0x290006, 1);
  Frames(20);
  EXPECT_TRUE(Journal("line").empty());
  EXPECT_EQ(Var(0x290006), 1);
  Lock(0x1004A6, false);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37048").empty(); }, 200));
  EXPECT_EQ(Var(0x290006), 0);
}

TEST_F(Room2000BTest, TheEndWaitsForItsCharacterAndHidesTheLateOne) {
  Enter({{0x290002, 1}});
  Frame();
  Lock(0x1004A2, true);
  SetVar(0x290003, 1);
  Frames(20);
  EXPECT_EQ(CurrentRoom(), kScene);
  Lock(0x1004A2, false);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10006u);
}

TEST_F(Room2000BTest, CharactersThatLeftStayHiddenOnALaterVisit) {
  Enter({{0xE0000015, 1}, {0x290002, 1}});
  Frame();
  EXPECT_FALSE(Shown(0x22415));
  EXPECT_FALSE(Shown(0x22401));
  EXPECT_TRUE(Shown(0x2240F));
  Frames(400);
  EXPECT_TRUE(Journal("line").empty()) << "no second opening";
}

TEST_F(Room2000BTest, TheFirstPartOf37017SwapsItsListener) {
  Enter({{0x290002, 1}});
  Frame();
  Say(37017);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37017:0").empty(); }, 500));
  Frames(5);
  EXPECT_FALSE(Shown(0x22403)) << "not before the first part has ended";
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37017:1").empty(); }, 500));
  Frames(5);
  EXPECT_TRUE(Shown(0x22403));
  // The text raises 0x290005: the next stretch follows once it ends.
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37018").empty(); }, 500));
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census2000B() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x22401u, 0x22410u}, std::pair{0x22412u, 0x22413u}, std::pair{0x22415u, 0x2241Bu},
        std::pair{0x22426u, 0x2243Eu}, std::pair{0x22440u, 0x2244Bu},
        std::pair{0x1004A1u, 0x1004AAu}, std::pair{0xD0461u, 0xD0462u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x22420u, 0x109A2u, 0x60016u, 0xF0001u}) ids.push_back(id);
  return ids;
}

TEST_F(Room2000BTest, EnterMakesEveryObjectAndLeaveReleasesThem) {
  Enter({});
  const std::vector<uint32_t> census = Census2000B();
  ASSERT_EQ(census.size(), 78u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

}  // namespace room2000btest
}  // namespace kit
