// Room 0x2000B on the room kit: entered from the global item script when
// the dialogue raises 0xB0013, the scene's beats as the test data's texts
// raise the room's variables, the frame trigger, the cleared came-from
// flags and the change to room 0x10006.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/opening/Room2000BPage.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"
#include "world/TalkDisplay.h"

namespace kit {
// Named, so that its constants stay apart from other room tests'.
namespace room2000btest {

using Lines = std::vector<std::string>;

// Also the id CurrentRoom() reports while the scene is running; the tests compare against it to
// tell whether the room has changed yet.
constexpr uint32_t kScene = 0x2000B;
using room2000B::kAskBeforeThePairLeaves;
using room2000B::kLeft;
using room2000B::kOpeningStarted;
using room2000B::kRight;
using room2000B::kSceneEnds;
// The first test raises this variable in room 0x20009 to lead into the scene, and expects it to be
// back at 0 once the room has changed.
constexpr uint32_t kLeaveForHarbour = 0xB0013;
// The fifteen came-from flags that entry into 0x2000B must clear. kCameFrom2000B is not listed
// because entry sets it to 1 instead.
constexpr uint32_t kCameFromFlags[] = {
    kCameFrom10002, kCameFrom10003, kCameFrom10004, kCameFrom10005, kCameFrom20001,
    kCameFrom20003, kCameFrom20004, kCameFrom20005, kCameFrom20006, kCameFrom20007,
    kCameFrom20008, kCameFrom20009, kCameFrom2000A, kCameFrom40001, kCameFrom80001};
// The rest clips shown at the start: nine characters and a loose clip.
constexpr uint32_t kRestClips[] = {0x22415, 0x2240F, 0x22412, 0x22431, 0x2242A,
                                   0x22401, 0x22429, 0x22426, 0x2242F, 0x22430};

// Each test enters the room itself through Enter, so it can choose the variables preset before the
// scene's first frame.
class Room2000BTest : public RoomKit {
 protected:
  // Calling this again inside a test enters the room afresh. Several tests do this to check a
  // second case on a new scene without leftovers from the first.
  void Enter(const VarValues& vars) {
    RunScenario({.name = "enter", .room = kScene, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // Looks the group up as a CSprite and holds or frees it, so the scene's stretches see the
  // character as busy. A failed lookup ends only this helper, not the calling test.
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
  // kLeaveForHarbour starts at 0, so raising it later is the only change the item script can react
  // to.
  VarValues vars = {{0xE0005, 1}, {kLeaveForHarbour, 0}};
  // Every came-from flag starts at 1, so the clearing done on entry is visible afterwards.
  for (uint32_t flag : kCameFromFlags) vars.push_back({flag, 1});
  RunScenario({.name = "from 0x20009", .room = 0x20009, .vars = vars});
  Frames(2);
  SetVar(kLeaveForHarbour, 1);
  // The item script is given up to 200 frames to change the room.
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kScene; }, 200));
  // The script resets the dialogue flag, so a second change is not set off by the same value.
  EXPECT_EQ(Var(kLeaveForHarbour), 0);
  EXPECT_EQ(Journal("text"), (Lines{"text- 12069", "text- 12138"}));
  EXPECT_EQ(Journal("room"), (Lines{"room 0x20009", "room 0x2000b"}));
  for (uint32_t flag : kCameFromFlags) EXPECT_EQ(Var(flag), 0) << std::hex << flag;
  // The scene's own flag is the one left set after the others are cleared.
  EXPECT_EQ(Var(kCameFrom2000B), 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  Frame();
  // Room 0x20009 starts its music for the load and again for the arrival
  // from the hub.
  EXPECT_EQ(Journal("track"), (Lines{"track 0xc0008 fade 1 loop 15571-132555",
                                     "track 0xc0008 fade 1 loop 15571-132555",
                                     "track 0xc0019 fade 1 loop 27-144011"}));
}

TEST_F(Room2000BTest, OnlyTheRestClipsShowAndTapsDoNothing) {
  Enter({});
  for (uint32_t id : kRestClips) EXPECT_TRUE(Shown(id)) << std::hex << id;
  for (uint32_t id : {0x22432u, 0x22404u, 0x22445u, 0x2241Au, 0x22436u, 0x109A2u, 0x22418u}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  // The hero's position is kept, so that a tap on a scene with input off can be shown to move
  // nothing.
  const Point hero = Hero().pos;
  Tap(100, 150);
  Frames(20);
  EXPECT_EQ(Hero().pos, hero);
  EXPECT_FALSE(Hero().visible);
}

// Runs the whole scene from plain entry with no variables preset, so the opening starts by itself.
TEST_F(Room2000BTest, TheScenePlaysItsBeatsInOrderAndMovesOn) {
  Enter({});
  // The last beat's leaving clip takes the place of the listen clip its
  // character had for line 37049.
  ASSERT_TRUE(RunUntil([this] { return Shown(0x22405); }, 20000));
  EXPECT_FALSE(Shown(0x22445));
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == 0x10006u; }, 2000));
  EXPECT_EQ(Journal("line"), (Lines{"line 37001:0", "line 37017:0", "line 37017:1", "line 37018:0",
                                    "line 37029:0", "line 37030:0", "line 37031:0", "line 37032:0",
                                    "line 37048:0", "line 37049:0", "line 37054:0"}));
  EXPECT_EQ(Journal("sound 0xd0462"), Lines{"sound 0xd0462"}) << "the frame trigger's sound";
  EXPECT_EQ(Var(StoryFlag15), 1);
  EXPECT_EQ(Var(StoryFlag16), 1);
  EXPECT_EQ(Var(kSceneEnds), 1);
  // Steps through the ids from kAskFirstTurned to kAskThreeTurned inclusive, so it relies on them
  // being consecutive. Each must be back at 0 when the scene ends.
  for (uint32_t id = room2000B::kAskFirstTurned; id <= room2000B::kAskThreeTurned; ++id) {
    EXPECT_EQ(Var(id), 0) << std::hex << id;
  }
}

// Presetting kOpeningStarted keeps the opening from running, so the only line that can appear is
// the one the test asks for.
TEST_F(Room2000BTest, AStretchWaitsUntilItsCharacterIsFree) {
  Enter({{kOpeningStarted, 1}});
  Frame();
  Lock(kRight, true);
  SetVar(kAskBeforeThePairLeaves, 1);
  Frames(20);
  EXPECT_TRUE(Journal("line").empty());
  // After 20 locked frames the request is still pending, not dropped, so it can run once the
  // character is free.
  EXPECT_EQ(Var(kAskBeforeThePairLeaves), 1);
  Lock(kRight, false);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37048").empty(); }, 200));
  // The stretch clears its variable once it has begun.
  EXPECT_EQ(Var(kAskBeforeThePairLeaves), 0);
}

TEST_F(Room2000BTest, TheEndWaitsForItsCharacterAndHidesTheLateOne) {
  Enter({{kOpeningStarted, 1}});
  Frame();
  Lock(kLeft, true);
  SetVar(kSceneEnds, 1);
  Frames(20);
  // While kLeft is held, the raised end flag does not change the room.
  EXPECT_EQ(CurrentRoom(), kScene);
  // A line still going when the scene ends.
  Say(37032);
  Frames(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  Lock(kLeft, false);
  // One frame after freeing the character is enough for the change to 0x10006.
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10006u);
  // Everything the scene had going is stopped on the way out.
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy());
}

TEST_F(Room2000BTest, CharactersThatLeftStayHiddenOnALaterVisit) {
  // StoryFlag15 set beforehand stands for a visit after the characters have left. Their rest clips
  // stay hidden, while 0x2240F still shows.
  Enter({{StoryFlag15, 1}, {kOpeningStarted, 1}});
  Frame();
  EXPECT_FALSE(Shown(0x22415));
  EXPECT_FALSE(Shown(0x22401));
  EXPECT_TRUE(Shown(0x2240F));
  // Four hundred frames with kOpeningStarted already set produce no line at all.
  Frames(400);
  EXPECT_TRUE(Journal("line").empty()) << "no second opening";
}

TEST_F(Room2000BTest, TheFirstPartOf37017SwapsItsListener) {
  Enter({{kOpeningStarted, 1}});
  Frame();
  // Only once part 1 of 37017 has begun does the swap show 0x22403. Five frames after part 0 it is
  // still hidden.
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
  // The ranges give 16, 2, 7, 25, 12, 10 and 2 ids, 74 in all. The four single ids bring the count
  // to the 78 checked by the test.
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
  // Changes the room directly through the room manager, with no scene beat involved. After that
  // every object in the census must be gone.
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room2000BTest, EnterBuildsTheCharactersFromTheirTables) {
  Enter({});
  // Pairs each clip with the entry it is built from. Some pairs differ in their low digits, for
  // example 0x22441 is built from 0x8243F.
  const tables::Made made[] = {
      {0x22415, 0x82415}, {0x22416, 0x82416}, {0x22417, 0x82417}, {0x22418, 0x82418},
      {0x22428, 0x82418}, {0x22419, 0x82419}, {0x2241A, 0x8241A}, {0x2241B, 0x8241B},
      {0x22441, 0x8243F}, {0x22420, 0x82420}, {0x2243C, 0x8243B}, {0x22442, 0x82440},
      {0x22443, 0x82441}, {0x22433, 0x82432}, {0x22440, 0x8243E}, {0x22435, 0x82434},
      {0x22410, 0x82410}, {0x2240F, 0x8240F}, {0x22437, 0x82436}, {0x22412, 0x82412},
      {0x22413, 0x82413}, {0x22438, 0x82437}, {0x22431, 0x82430}, {0x2242A, 0x82429},
      {0x2242B, 0x8242A}, {0x2244A, 0x82448}, {0x2244B, 0x82449}, {0x22401, 0x82401},
      {0x2242D, 0x8242C}, {0x22403, 0x82403}, {0x22402, 0x82402}, {0x22429, 0x82428},
      {0x2242C, 0x8242B}, {0x22439, 0x82438}, {0x22427, 0x82427}, {0x22448, 0x82446},
      {0x22449, 0x82447}, {0x22426, 0x82426}, {0x2243B, 0x8243A}, {0x2242E, 0x8242D},
      {0x2243D, 0x8243C}, {0x2243E, 0x8243D}, {0x2243A, 0x82439}, {0x2242F, 0x8242E},
      {0x22409, 0x82409}, {0x22444, 0x82442}, {0x22432, 0x82431}, {0x22404, 0x82404},
      {0x22405, 0x82405}, {0x22406, 0x82406}, {0x22407, 0x82407}, {0x22408, 0x82408},
      {0x22434, 0x82433}, {0x2240A, 0x8240A}, {0x2240B, 0x8240B}, {0x2240C, 0x8240C},
      {0x22445, 0x82443}, {0x22446, 0x82444}, {0x22447, 0x82445}, {0x2240D, 0x8240D},
      {0x2240E, 0x8240E}, {0x22430, 0x8242F}, {0x22436, 0x82435},
  };
  tables::ExpectMadeFrom(Scene(), made);
  // 0x22431 is paired with itself; its character has only that one clip.
  const tables::Mouth mouths[] = {
      {0x2241A, 0x22415}, {0x2241B, 0x22441}, {0x22420, 0x22442}, {0x2243C, 0x22443},
      {0x22433, 0x22440}, {0x22410, 0x2240F}, {0x22413, 0x22412}, {0x22431, 0x22431},
      {0x2242B, 0x2242A}, {0x2244A, 0x2244B}, {0x2242D, 0x22401}, {0x2242C, 0x22429},
      {0x22427, 0x22426}, {0x22448, 0x22449}, {0x2242E, 0x2242F}, {0x2243D, 0x2243E},
      {0x2240A, 0x22409}, {0x2240B, 0x22444}, {0x2240C, 0x22445}, {0x2240D, 0x22446},
      {0x2240E, 0x22447},
  };
  tables::ExpectMouthClips(Scene(), mouths);
  // The first character's group is placed itself; the others stay where
  // they were made and place only their clips.
  const tables::At placed[] = {{0x1004A1, {175, 65}}, {0x22415, {175, 65}}, {0x1004A2, {0, 0}},
                               {0x1004A3, {0, 0}},    {0x1004A4, {0, 0}},   {0x1004A5, {0, 0}},
                               {0x2242A, {72, 45}},   {0x1004A6, {0, 0}},   {0x22401, {257, 72}},
                               {0x1004A7, {0, 0}},    {0x1004A8, {0, 0}},   {0x1004A9, {0, 0}},
                               {0x1004AA, {0, 0}},    {0x22432, {70, 52}},  {0x22404, {0, 50}}};
  // Only the first character's group has a place of its own, at (175, 65). The other groups stay
  // at (0, 0).
  tables::ExpectPositions(Scene(), placed);

  // The rest clips blink in a loop: frame 1 for a few steps, then 2.
  const struct {
    uint32_t clip;
    std::vector<int> frames;
    int fps;
    bool played;
  } blinks[] = {
      {0x22401, {1, 1, 1, 1, 2}, 2, true},
      {0x22415, {1, 1, 1, 2}, 3, true},
      {0x2241A, {1, 4, 3, 4, 3, 6, 1, 4, 3, 2, 3, 4, 1, 3, 4, 5, 4, 3, 1, 2}, 5, false},
      {0x2240F, {1, 1, 1, 2}, 2, true},
      {0x22412, {1, 1, 1, 1, 1, 2}, 2, true},
      {0x2242A, {1, 1, 1, 2}, 2, true},
      {0x22429, {1, 1, 1, 1, 2}, 2, true},
      {0x22426, {1, 1, 1, 1, 2}, 2, true},
      {0x2242F, {1, 1, 1, 2}, 2, true},
      {0x22430, {1, 1, 1, 2}, 2, true},
  };
  for (const auto& blink : blinks) {
    // A clip that is not a CAnimSprite fails the check here, before its frame list is read.
    const auto* clip = dynamic_cast<const CAnimSprite*>(Scene().FindObject(blink.clip));
    ASSERT_NE(clip, nullptr) << std::hex << blink.clip;
    EXPECT_EQ(clip->m_vFrameList, blink.frames) << std::hex << blink.clip;
    EXPECT_EQ(clip->GetFps(), blink.fps) << std::hex << blink.clip;
    EXPECT_EQ(clip->GetPlayState() == PLAY_PLAYING, blink.played) << std::hex << blink.clip;
  }
}

TEST_F(Room2000BTest, FrameFourOfTheLeavingClipStartsItsNeighbourWithItsSound) {
  Enter({{kOpeningStarted, 1}});
  auto* trigger = dynamic_cast<CAnimSprite*>(Scene().FindObject(0x22417));
  ASSERT_NE(trigger, nullptr);
  // At frame 3 the trigger does nothing: the neighbour stays hidden and no sound is logged. Only
  // frame 4 starts them.
  trigger->Show(1, 1);
  trigger->SetFrame(3);
  Frame();
  EXPECT_FALSE(Shown(0x22402));
  EXPECT_TRUE(Journal("sound 0xd0462").empty());
  trigger->SetFrame(4);
  Frame();
  trigger->Show(0, 1);
  EXPECT_TRUE(Shown(0x22402));
  EXPECT_FALSE(Shown(0x22401));
  // The sound is logged exactly once for the single pass over frame 4.
  EXPECT_EQ(Journal("sound 0xd0462"), Lines{"sound 0xd0462"});
  const auto* neighbour = dynamic_cast<const CAnimSprite*>(Scene().FindObject(0x22402));
  EXPECT_EQ(neighbour->GetFps(), 5);
  // Hidden once it has played.
  ASSERT_TRUE(RunUntil([this] { return !Shown(0x22402); }, 100));
  // The same while a conversation holds the neighbour.
  Enter({{kOpeningStarted, 1}});
  // Second case: with kRight held and its listen clip 0x22403 showing, frame 4 still starts the
  // neighbour and hides both of that character's clips.
  Lock(kRight, true);
  trigger = dynamic_cast<CAnimSprite*>(Scene().FindObject(0x22417));
  Sprite(0x22403)->Show(1, 1);
  trigger->Show(1, 1);
  trigger->SetFrame(4);
  Frame();
  trigger->Show(0, 1);
  EXPECT_TRUE(Shown(0x22402));
  EXPECT_FALSE(Shown(0x22401));
  EXPECT_FALSE(Shown(0x22403));
  ASSERT_TRUE(RunUntil([this] { return !Shown(0x22402); }, 100));
}

TEST_F(Room2000BTest, EachStretchGivesItsListenerTheListenClip) {
  // A stretch's variable, the group it affects, and the listen clip that group must end up with.
  const struct {
    uint32_t var;
    uint32_t group;
    uint32_t listen;
  } cases[] = {{0x290004, 0x1004A1, 0x22440},
               {0x290005, 0x1004A1, 0x22415},
               {kAskBeforeThePairLeaves, 0x1004A1, 0x22440},
               {0x290008, 0x1004A5, 0x2244B},
               {0x290008, 0x1004A9, 0x2243E},
               {0x290008, 0x1004A8, 0x22449},
               {0x290007, 0x1004AA, 0x22445}};
  for (const auto& c : cases) {
    Enter({{kOpeningStarted, 1}});
    auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(c.group));
    ASSERT_NE(group, nullptr);
    // Clearing the listen clip first means any value read afterwards must have come from the
    // stretch.
    group->SetListenClip(0);
    SetVar(c.var, 1);
    Frame();
    EXPECT_EQ(group->GetListenClip(), c.listen) << std::hex << c.var << " " << c.group;
  }
}

TEST_F(Room2000BTest, TheHooksPlayTheirClipsOneAfterTheOther) {
  // 37001: 0x22418, 0x22419 and 0x22428 in turn before the line.
  Enter({});
  Say(37001);
  // Each hook clip must show within 200 frames, in the listed order, before the line is logged.
  for (uint32_t clip : {0x22418u, 0x22419u, 0x22428u}) {
    ASSERT_TRUE(RunUntil([this, clip] { return Shown(clip); }, 200)) << std::hex << clip;
  }
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37001").empty(); }, 200));
  EXPECT_FALSE(Shown(0x22428));
  // The last of them played its two steps at 5 frames per second; the
  // neighbouring rest clip blinks on as before.
  EXPECT_EQ(Clip(0x22428)->m_vFrameList, (std::vector<int>{1, 1}));
  EXPECT_EQ(Clip(0x22428)->GetFps(), 5);
  EXPECT_EQ(Clip(0x22429)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(Clip(0x22429)->GetFps(), 2);

  // After 37029 the late character comes in, playing 0x22404 first.
  Enter({{kOpeningStarted, 1}});
  Say(37029);
  // 0x22404 is playing when it first shows. 0x22432 then takes its place within 200 frames.
  ASSERT_TRUE(RunUntil([this] { return Shown(0x22404); }, 500));
  EXPECT_EQ(dynamic_cast<const CAnimSprite*>(Scene().FindObject(0x22404))->GetPlayState(),
            PLAY_PLAYING);
  ASSERT_TRUE(RunUntil([this] { return Shown(0x22432); }, 200));
  EXPECT_FALSE(Shown(0x22404));

  // After 37048 two characters leave: 0x22417, then 0x22416.
  Enter({{kOpeningStarted, 1}});
  Say(37048);
  // While 0x22416 shows, 0x22417 and the listen clip 0x22440 are both hidden.
  ASSERT_TRUE(RunUntil([this] { return Shown(0x22416); }, 500));
  EXPECT_FALSE(Shown(0x22417));
  EXPECT_FALSE(Shown(0x22440));
}

}  // namespace room2000btest
}  // namespace kit
