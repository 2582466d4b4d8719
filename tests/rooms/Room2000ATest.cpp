// Room 0x2000A on the room kit: its Start from room 0x20009 and after a
// load, the story phase's layout, the exits (the edge and the one the
// dialogue asks for), the item, the seeded idle timers (one used up while
// its character talks stays used up), the move of character 0x1001A3 and
// the line hooks with their clip rebuilds.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/ActorRules.h"
#include "objects/SpriteGroup.h"
#include "resources/Timer.h"
#include "rooms/opening/Room2000APage.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/HookedShows.h"
#include "tests/rooms/QuietTexts.h"
#include "tests/rooms/RoomTables.h"
#include "world/RoomManager.h"
#include "world/TalkDisplay.h"

namespace kit {
// Named, so that its constants stay apart from other room tests'.
namespace room2000atest {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x2000A;
using room2000A::kAfterFirstPhase;
using room2000A::kFirstIdleRunning;
using room2000A::kHideMouths1;
using room2000A::kHideMouths2;
using room2000A::kItemSource;
using room2000A::kItemTaken;
using room2000A::kMoveNow;
using room2000A::kNpcA;
using room2000A::kNpcB;
using room2000A::kNpcC;
using room2000A::kNpcD;
using room2000A::kPictureOfD;
using room2000A::kPictureTaken;
using room2000A::kPictureToTake;
using room2000A::kScriptedExit;
using room2000A::kSecondIdleRunning;
using room2000A::kSecondPlace;
using room2000A::kTraded;

class Room2000ATest : public ItemsOverExitTest {
 protected:
  // A fresh game with the variables, in this room. They are set once the
  // rooms are defined, since the hub's definition starts the first story
  // phase.
  void Enter(const VarValues& vars) {
    RunScenario({.name = "enter"});
    for (const auto& [id, value] : vars) SetVar(id, value);
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  void Carry(uint32_t item) {
    m_state.DefineItem(item, 0x40001);
    Scene().AddItem(item);
  }
  int Width(uint32_t id) { return dynamic_cast<CSprite*>(Scene().FindObject(id))->GetSize(0).cx; }
  CSpriteGroup& Group(uint32_t id) { return *dynamic_cast<CSpriteGroup*>(Scene().FindObject(id)); }
  CTimer& Timer(uint32_t id) { return *dynamic_cast<CTimer*>(Scene().FindObject(id)); }
  // The idle timer runs out at the next test.
  void Expire(uint32_t id) {
    Timer(id).Stop();
    Timer(id).Start(0);
  }
};

TEST_F(Room2000ATest, StartFromTheDoorRoomAndAfterALoad) {
  for (int visit = 0; visit < 2; ++visit) {
    // A hero hidden when the room changes (by a pose of the room left) is
    // shown again.
    RunScenario({.name = "enter"});
    Scene().GetHero()->Show(0, 1);
    SetVar(kCameFrom20009, 1);
    SetVar(VarStoryPhaseOne, 1);
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
    Frames(10);
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Hero().pos, Point(300, 172)) << "(301, 173) on the walk map's even grid";
    EXPECT_EQ(Hero().facing, 90);
    EXPECT_EQ(Var(kCameFrom20009), 0);
    EXPECT_EQ(Var(kCameFrom2000A), 1);
    EXPECT_TRUE(Journal("track").empty()) << "the door room's music goes on";
  }
  Enter({{kCameFrom2000A, 1}});
  Frame();
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0008 fade 1 loop 15571-132555"});
}

TEST_F(Room2000ATest, TheStoryPhaseDecidesTheLayout) {
  const struct {
    const char* name;
    VarValues vars;
    bool rest, picture, source;
    int afterPhase;
  } cases[] = {
      {"first phase", {{VarStoryPhaseOne, 1}, {0xB0004, 1}}, false, false, false, 0},
      {"later", {{VarStoryPhaseOne, 0}}, true, true, false, 1},
      {"later, picture taken", {{VarStoryPhaseOne, 0}, {kPictureTaken, 1}}, true, false, false, 1},
      {"later, the hub's flag", {{VarStoryPhaseOne, 0}, {0xB0004, 1}}, true, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    EXPECT_EQ(Shown(0x20F12), c.rest);
    EXPECT_EQ(Shown(kPictureToTake), c.picture);
    EXPECT_EQ(Shown(kItemSource), c.source);
    EXPECT_EQ(Var(kAfterFirstPhase), c.afterPhase);
    EXPECT_TRUE(Shown(0x20F2C)) << "0x1001A3 starts its first idle at once";
    EXPECT_EQ(Clip(0x20F2C)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(0x20F2C)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(0x20F2C)->m_vFrameList, (std::vector<int>{1, 1}));
    EXPECT_EQ(Var(kFirstIdleRunning), 0);
    EXPECT_TRUE(Shown(0x20F2E));
    EXPECT_TRUE(Shown(0x20F19));
    EXPECT_EQ(Object(0x106A4).layer, 33000);
    EXPECT_FALSE(Scene().IsInteractive(0xE0E04));
  }
}

TEST_F(Room2000ATest, TheSecondPlaceShowsItsRestClipAndItsHotspot) {
  Enter({{kSecondPlace, 1}});
  EXPECT_TRUE(Shown(0x20F21));
  EXPECT_FALSE(Shown(0x20F2C));
  EXPECT_TRUE(Scene().IsInteractive(0xE0E04));
  EXPECT_EQ(Group(kNpcD).GetListenClip(), 0x20F23u);
}

TEST_F(Room2000ATest, Exits) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    uint32_t room;
  } cases[] = {
      {"a tap at the right edge walks out",
       {{Input::kTap, 312, 150}, {Input::kFrames, 300}},
       0x20009},
      {"a double tap leaves at once", {{Input::kDoubleTap, 312, 150}}, 0x20009},
      {"a tap elsewhere during the walk cancels",
       {{Input::kTap, 312, 150},
        {Input::kFrames, 2},
        {Input::kTap, 150, 200},
        {Input::kFrames, 300}},
       kRoom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({{VarStoryPhaseOne, 1}});
    Tap(100, 200);
    Frames(200);
    for (const Input& input : c.inputs) Apply(input);
    EXPECT_EQ(CurrentRoom(), c.room);
  }
  // The walk goes to the exit's walk point (319, 187), on the walk map's
  // even grid.
  Enter({{VarStoryPhaseOne, 1}});
  Tap(100, 200);
  Frames(200);
  Tap(312, 150);
  Frame();
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(318, 186));
  Enter({});
  Scene().GetHero()->SetPosition(312, 170);
  Tap(312, 150);
  EXPECT_EQ(CurrentRoom(), 0x20009u) << "the hero already at the edge: no walk";
  // An item over the edge, the hero away from it.
  CheckItemsOverExit({.room = kRoom,
                      .at = {312, 150},
                      .tapTarget = 0x20009,
                      .item = 0xA0121,
                      .other = 0xA0122,
                      .enter = [&] {
                        Enter({{VarStoryPhaseOne, 1}});
                        Tap(100, 200);
                        Frames(200);
                      }});
  Enter({});
  Move(312, 150);
  EXPECT_EQ(CursorShape(), 5);
}

TEST_F(Room2000ATest, TheExitTheDialogueAsksForWaitsForTheConversation) {
  Enter({{0xD0000006, 1}});
  Frame();
  Group(kNpcB).Lock();
  SetVar(kScriptedExit, 1);
  Frames(10);
  EXPECT_EQ(CurrentRoom(), kRoom);
  // A line still going when the exit is taken is cut off.
  Say(15016);
  Frames(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  Group(kNpcB).Unlock();
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x20009u);
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy()) << "everything stopped on the way out";
  EXPECT_EQ(Var(0xD0000007), 1);
  EXPECT_EQ(Var(0xD0000006), 0);
}

// The event on which the dialogue's exit leaves goes no further: the
// game-wide item script, whose news reset answers any event, does not run
// for it.
TEST_F(Room2000ATest, TheEventThatLeavesGoesNoFurther) {
  Enter({{0xD0000006, 1}});
  Frame();
  journal.clear();
  SetVar(kScriptedExit, 1);
  SetVar(0xD0000014, 1);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x20009u);
  EXPECT_TRUE(Journal("text-").empty());
  EXPECT_EQ(Var(0xD0000014), 1);
}

TEST_F(Room2000ATest, TheItemIsTakenOnce) {
  Enter({{VarStoryPhaseOne, 0}, {0xB0004, 1}});
  // Only the use verb on the source gives it: not a look at it, nor a use
  // of something else.
  Verb(EVT_LOOK, kItemSource);
  Frames(100);
  Verb(EVT_USE, kPictureToTake);
  Frames(100);
  EXPECT_EQ(Var(kItemTaken), 0);
  EXPECT_TRUE(Journal("item+ 0xa01a3").empty());
  Verb(EVT_USE, kItemSource);
  // The hero reaches for it with his gesture 4 before the item is his.
  bool reached = false;
  ASSERT_TRUE(RunUntil([this, &reached] {
    reached = reached || Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_4;
    return Var(kItemTaken) == 1;
  }));
  EXPECT_TRUE(reached);
  Verb(EVT_USE, kItemSource);
  Frames(100);
  EXPECT_EQ(Journal("item"), Lines{"item+ 0xa01a3"});
  EXPECT_TRUE(Shown(kItemSource));
}

TEST_F(Room2000ATest, SeededIdleTimersPlayTheCharactersSequences) {
  Enter({{VarStoryPhaseOne, 0}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F03); }, 800));
  EXPECT_FALSE(Shown(0x20F2E));
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F2E); }, 1500));
  EXPECT_FALSE(Shown(0x20F04));
  // How each of its steps played: passes and rate, and the two frames of
  // the first and fourth.
  const struct {
    uint32_t clip;
    uint32_t passes;
    int fps;
    std::vector<int> frames;
  } steps[] = {{0x20F03, 1, 2, {1, 1}},
               {0x20F01, 1, 4, {}},
               {0x20F09, 3, 2, {}},
               {0x20F02, 1, 2, {1, 1}},
               {0x20F04, 1, 4, {}}};
  for (const auto& step : steps) {
    EXPECT_EQ(Clip(step.clip)->m_nRepeat, step.passes) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps) << std::hex << step.clip;
    if (!step.frames.empty()) {
      EXPECT_EQ(Clip(step.clip)->m_vFrameList, step.frames);
    }
  }
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F11); }, 800));
  ASSERT_TRUE(RunUntil([this] { return !Journal("sound 0xd01a1").empty(); }, 10));
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F12); }, 800));
  EXPECT_FALSE(Shown(0x20F2A));
  // Character 0x1001A4's steps; the last one plays the picture of the first
  // backward.
  const struct {
    uint32_t clip;
    uint32_t passes;
    int fps;
    int direction;
  } stepsB[] = {{0x20F0E, 1, 5, 0}, {0x20F11, 10, 10, 0}, {0x20F0D, 1, 4, 0}, {0x20F2A, 1, 5, 1}};
  for (const auto& step : stepsB) {
    EXPECT_EQ(Clip(step.clip)->m_nRepeat, step.passes) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->m_nDirection, step.direction) << std::hex << step.clip;
  }
}

TEST_F(Room2000ATest, ATimerUsedUpWhileItsCharacterTalksStaysUsedUp) {
  Enter({{VarStoryPhaseOne, 0}});
  Group(kNpcA).Lock();
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0001));
  ASSERT_TRUE(RunUntil([timer] { return !timer->IsRunning(); }, 800));
  Group(kNpcA).Unlock();
  Frames(1200);
  EXPECT_FALSE(Shown(0x20F03)) << "the character rests until the room is entered again";
  EXPECT_TRUE(Shown(0x20F2E));
  EXPECT_FALSE(timer->IsRunning());
}

// The idle clip of character 0x1001A2 that ends while the character talks
// stays until the character is free, then hands back to its rest clip; in its second
// place character 0x1001A3 idles once at 4 frames a second.
TEST_F(Room2000ATest, TheIdlesEndOnceTheCharacterIsFreeAndPlayAtTheirPace) {
  Enter({{VarStoryPhaseOne, 0}});
  Expire(0xF0003);
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F18); }, 5));
  Group(kNpcC).Lock();
  ASSERT_TRUE(RunUntil([this] { return Clip(0x20F18)->m_bFinished != 0; }, 1500));
  Frames(3);
  EXPECT_TRUE(Shown(0x20F18)) << "held on its last frame while the character talks";
  EXPECT_FALSE(Shown(0x20F19));
  Group(kNpcC).Unlock();
  Frames(2);
  EXPECT_FALSE(Shown(0x20F18));
  EXPECT_TRUE(Shown(0x20F19));

  Enter({{kSecondPlace, 1}});
  Expire(0xF0004);
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F20); }, 5));
  EXPECT_EQ(Clip(0x20F20)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20F20)->GetFps(), 4);
}

// A step that ends while its character talks is the last one played until
// the character is free: the next step has not begun, and a sequence of one
// step has not started its timer again.
TEST_F(Room2000ATest, EachIdleSequenceHoldsWhileItsCharacterTalks) {
  const struct {
    const char* name;
    uint32_t timer, group, step, next;
  } cases[] = {
      {"0x1001A1", 0xF0001, kNpcA, 0x20F03, 0x20F01},
      {"0x1001A4", 0xF0002, kNpcB, 0x20F0E, 0x20F11},
      {"0x1001A2", 0xF0003, kNpcC, 0x20F18, 0},
      {"0x1001A3's first", 0xF0004, kNpcD, 0x20F2C, 0x20F25},
      {"0x1001A3's second", 0xF0005, kNpcD, 0x20F24, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({{VarStoryPhaseOne, 0}});
    Expire(c.timer);
    ASSERT_TRUE(RunUntil([&] { return Shown(c.step); }, 5));
    Group(c.group).Lock();
    ASSERT_TRUE(RunUntil([&] { return Clip(c.step)->m_bFinished != 0; }, 1500));
    Frames(3);
    EXPECT_TRUE(Shown(c.step));
    if (c.next != 0) {
      EXPECT_NE(Clip(c.next)->GetPlayState(), PLAY_PLAYING);
    } else {
      EXPECT_FALSE(Timer(c.timer).IsRunning());
    }
    Group(c.group).Unlock();
    Frames(2);
    EXPECT_FALSE(Shown(c.step));
  }
}

TEST_F(Room2000ATest, InTheFirstPhaseCharacter1001A4DoesNotIdle) {
  Enter({{VarStoryPhaseOne, 1}});
  Frames(1500);
  EXPECT_FALSE(Shown(0x20F0E));
  EXPECT_FALSE(Shown(0x20F11));
}

TEST_F(Room2000ATest, TheFirstIdleOf1001A3PutsItsPictureBack) {
  Enter({{VarStoryPhaseOne, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F25); }, 200));
  EXPECT_FALSE(Shown(kPictureOfD));
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F2B); }, 200));
  ASSERT_TRUE(RunUntil([this] { return Shown(kPictureOfD); }, 200));
  EXPECT_TRUE(Shown(0x20F2B)) << "put back while the last step shows its frame 2";
  EXPECT_EQ(Object(0x20F2B).frame, 2);
  EXPECT_FALSE(Shown(0x20F26));
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 200));
  EXPECT_EQ(Var(kFirstIdleRunning), 0);
}

TEST_F(Room2000ATest, TheMoveToTheSecondPlace) {
  Enter({{kSecondPlace, 1}});
  Group(kNpcD).Lock();
  SetVar(kMoveNow, 1);
  Frames(5);
  EXPECT_EQ(Var(kMoveNow), 1);
  Scene().GetHero()->m_nWantedFacing = 90;
  Group(kNpcD).Unlock();
  Frame();
  EXPECT_EQ(Var(kMoveNow), 0);
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 270) << "the hero turns to it";
  EXPECT_EQ(Group(kNpcD).GetListenClip(), 0x20F32u);
  EXPECT_TRUE(Shown(0x20F21));
  EXPECT_FALSE(Shown(0x20F2C));
  EXPECT_EQ(Journal("text"), Lines{"text+ 15221"});
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 15221").empty(); }, 100));
}

TEST_F(Room2000ATest, LineHooksTradeItemsAndMoveTheCharacter) {
  Enter({{VarStoryPhaseOne, 0}});
  Carry(0xA0041);
  Say(15208);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Var(kTraded), 1);
  Carry(0xA0122);
  Say(15210);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Var(kSecondPlace), 1);
  // The hero walks to the character's second place from now on.
  EXPECT_EQ(Sprite(kNpcD)->m_ptWalkPoint, Point(182, 143));
  EXPECT_EQ(Sprite(kNpcD)->m_nWalkFacing, 270);
  EXPECT_EQ(Journal("text"), (Lines{"text- 15016", "text- 15017", "text- 15039", "text- 15024",
                                    "text- 15034", "text- 15038", "text- 15109", "text- 15120"}));
  Say(15128);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_FALSE(Shown(kPictureToTake));
  EXPECT_EQ(Var(kPictureTaken), 1);
  EXPECT_EQ(Journal("item"), (Lines{"item+ 0xa0041", "item+ 0xa01a1", "item- 0xa0041",
                                    "item+ 0xa0122", "item- 0xa0122", "item+ 0xa01a2"}));
}

// Before each of these lines the hero turns to what he deals with and makes
// his gesture: 3 for the picture he takes, 4 for what he hands over.
TEST_F(Room2000ATest, TheHeroGesturesTowardWhatHeDealsWith) {
  const struct {
    uint32_t text;
    int gesture;
    int facing;
  } rows[] = {{15128, ACTOR_DO_GESTURE_3, 225},
              {15208, ACTOR_DO_GESTURE_4, 225},
              {15226, ACTOR_DO_GESTURE_4, 135},
              {15210, ACTOR_DO_GESTURE_4, 90}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Enter({{VarStoryPhaseOne, 0}});
    Scene().GetHero()->m_nWantedFacing = 0;
    Hook(true, row.text, 0, 0);
    ASSERT_TRUE(RunUntilHeroIn(row.gesture, 100));
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, row.facing);
  }
}

TEST_F(Room2000ATest, LineHooksRebuildClipsUnderTheirIds) {
  Enter({{VarStoryPhaseOne, 0}});
  Carry(0xA00C1);
  EXPECT_EQ(Width(0x20F12), 32);
  Say(15226);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Width(0x20F12), 36) << "the picture of entry 0x80F35";
  EXPECT_TRUE(Group(kNpcB).Contains(0x20F12));
  EXPECT_EQ(Object(0x20F12).pos, Point(81, 34));
  EXPECT_EQ(Sprite(0x20F12)->m_bPriorityOn, 1) << "the new clip takes its group's planes";
  EXPECT_EQ(Sprite(0x20F12)->m_nPriorityPlanes, 0x8000000u);
  EXPECT_EQ(Journal("item-"), Lines{"item- 0xa00c1"});
  Say(15025);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 15025").empty(); }, 300));
  EXPECT_EQ(Width(0x20F2F), 36) << "the picture of entry 0x80F2D";
  EXPECT_EQ(Object(0x20F2F).layer, 61);
  EXPECT_EQ(Object(0x20F2F).pos, Point(240, 49));
  EXPECT_EQ(Sprite(0x20F2F)->m_bPriorityOn, 1);
  EXPECT_EQ(Sprite(0x20F2F)->m_nPriorityPlanes, 0x2000000u);
  ASSERT_TRUE(RunUntilTalkDone());
  Say(15032);
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Width(0x20F2F), 32) << "its own picture again";
  EXPECT_TRUE(Group(kNpcC).Contains(0x20F2F));
}

// Each text of the listen clip's two rebuilds, from the entry the scene
// names, said by character 0x1001A2; the rest clip's, said by the hero.
TEST_F(Room2000ATest, TheListenClipIsRebuiltFromItsEntriesForEachOfItsTexts) {
  for (auto [before, after] : {std::pair{15025u, 15032u}, std::pair{15035u, 15037u}}) {
    SCOPED_TRACE(before);
    Enter({{VarStoryPhaseOne, 0}});
    Apply(HookedLine(before, 0, 0x20F1B));
    const tables::Made other[] = {{0x20F2F, 0x80F2D}};
    tables::ExpectMadeFrom(Scene(), other);
    Apply(HookedLine(after, 0, 0x20F1B));
    const tables::Made own[] = {{0x20F2F, 0x80F2B}};
    tables::ExpectMadeFrom(Scene(), own);
  }
  Enter({{VarStoryPhaseOne, 0}});
  Carry(0xA00C1);
  Apply(HookedLine(15226, 0));
  const tables::Made rest[] = {{0x20F12, 0x80F35}};
  tables::ExpectMadeFrom(Scene(), rest);
}

// The texts after those of the listen clip's two rebuilds leave its picture
// as it is: before their lines it keeps its own, after them the raised one
// a line before left.
TEST_F(Room2000ATest, TheTextsNextToTheRebuildsLeaveTheListenClipsPicture) {
  const struct {
    uint32_t raisedBy;
    bool before;
    uint32_t text;
    uint32_t entry;
  } rows[] = {{0, true, 15026, 0x80F2B},
              {0, true, 15036, 0x80F2B},
              {15025, false, 15033, 0x80F2D},
              {15035, false, 15038, 0x80F2D}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Enter({{VarStoryPhaseOne, 0}});
    if (row.raisedBy != 0) Hook(true, row.raisedBy, 0, 2);
    Hook(row.before, row.text, 0, 2);
    const tables::Made made[] = {{0x20F2F, row.entry}};
    tables::ExpectMadeFrom(Scene(), made);
  }
}

// The texts after the hooks that begin with the hero's gesture, or send him
// off, change nothing, however long one waits: the hero stays as he stood
// and keeps his items.
TEST_F(Room2000ATest, TheTextsAfterTheGesturingHooksChangeNothingLater) {
  const struct {
    bool before;
    uint32_t text;
  } rows[] = {{true, 15209}, {true, 15211}, {true, 15227}, {true, 15129}, {false, 15237}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Enter({{VarStoryPhaseOne, 0}});
    Carry(0xA0041);
    Carry(0xA0122);
    Carry(0xA00C1);
    Frames(100);
    const Point pos = Hero().pos;
    const int facing = Hero().facing;
    journal.clear();
    bool gestured = false;
    NoteGestures(gestured);
    Hook(row.before, row.text, 0, 200);
    everyFrame = nullptr;
    EXPECT_FALSE(gestured);
    EXPECT_TRUE(Journal("item").empty());
    EXPECT_TRUE(Journal("text").empty());
    EXPECT_EQ(Hero().pos, pos);
    EXPECT_EQ(Hero().facing, facing);
  }
}

TEST_F(Room2000ATest, Line15236SendsTheHeroOffAfterItsSecondLineOnly) {
  Enter({{VarStoryPhaseOne, 0}});
  const Point start = Hero().pos;
  Say(15236);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 15236:1").empty(); }, 500));
  EXPECT_EQ(Hero().pos, start) << "not after the first line";
  ASSERT_TRUE(RunUntil([this] { return Hero().pos == OnWalkGrid({301, 173}); }, 500));
}

// The hook after each line of text 15236, posted alone: only the one after
// the line with index 1 sends the hero off.
TEST_F(Room2000ATest, OnlyTheHookAfterLine1Of15236SendsTheHeroOff) {
  for (int line : {0, 1, 2}) {
    SCOPED_TRACE(line);
    Enter({{VarStoryPhaseOne, 0}});
    const Point start = Hero().pos;
    ASSERT_NE(start, OnWalkGrid({301, 173}));
    Apply({.kind = Input::kHookAfter, .x = 15236, .y = line});
    Frames(300);
    if (line == 1) {
      EXPECT_EQ(Hero().pos, OnWalkGrid({301, 173}));
    } else {
      EXPECT_EQ(Hero().pos, start) << "nothing happens";
    }
  }
}

// Once the first idle of Start is over, the timer brings the first
// sequence again, each step with its passes, rate, direction and frames.
TEST_F(Room2000ATest, TheTimerOf1001A3PlaysItsFirstSequence) {
  Enter({{VarStoryPhaseOne, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 300)) << "the first idle of Start";
  ASSERT_TRUE(Shown(kPictureOfD)) << "the picture back on the wall";
  // The other sequence kept out of the way.
  dynamic_cast<CTimer*>(Scene().FindObject(0xF0005))->Stop();
  const struct {
    uint32_t clip;
    uint32_t passes;
    int fps;
    int direction;
    std::vector<int> frames;
  } steps[] = {
      {0x20F2C, 1, 4, 0, {1, 1}}, {0x20F25, 1, 3, 0, {2, 3, 4}}, {0x20F2B, 1, 2, 1, {2, 3, 4}}};
  for (const auto& step : steps) {
    ASSERT_TRUE(RunUntil([this, &step] { return Shown(step.clip); }, 1200))
        << std::hex << step.clip;
    EXPECT_EQ(Var(kFirstIdleRunning), 1);
    EXPECT_FALSE(Shown(0x20F26));
    EXPECT_EQ(Clip(step.clip)->m_nRepeat, step.passes) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->GetFps(), step.fps) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->m_nDirection, step.direction) << std::hex << step.clip;
    EXPECT_EQ(Clip(step.clip)->m_vFrameList, step.frames) << std::hex << step.clip;
    // Taken down once the first step is over, until the last shows frame 2.
    if (step.clip == 0x20F25) {
      EXPECT_FALSE(Shown(kPictureOfD));
    }
  }
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 300));
  EXPECT_TRUE(Shown(kPictureOfD));
  EXPECT_EQ(Var(kFirstIdleRunning), 0);
}

// The second sequence of character 0x1001A3 comes on its own timer: one
// clip, once at 4 frames a second, marked as running while it plays.
TEST_F(Room2000ATest, TheOtherTimerOf1001A3PlaysItsSecondSequence) {
  Enter({{VarStoryPhaseOne, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 300)) << "the first idle of Start";
  Timer(0xF0004).Stop();
  Expire(0xF0005);
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F24); }, 3));
  EXPECT_FALSE(Shown(0x20F26));
  EXPECT_EQ(Var(kSecondIdleRunning), 1);
  EXPECT_EQ(Clip(0x20F24)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20F24)->GetFps(), 4);
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 300));
  EXPECT_EQ(Var(kSecondIdleRunning), 0);
}

TEST_F(Room2000ATest, ATimerOf1001A3ExpiringDuringItsOtherSequenceIsUsedUp) {
  Enter({{VarStoryPhaseOne, 1}});
  ASSERT_TRUE(RunUntil([this] { return Shown(0x20F26); }, 300)) << "the first idle of Start";
  // As if the second sequence ran (its own timer kept out of the way).
  dynamic_cast<CTimer*>(Scene().FindObject(0xF0005))->Stop();
  SetVar(kSecondIdleRunning, 1);
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0004));
  ASSERT_TRUE(RunUntil([timer] { return !timer->IsRunning(); }, 1000));
  Frames(5);
  EXPECT_EQ(Var(kFirstIdleRunning), 0);
  EXPECT_FALSE(Shown(0x20F2C));
  EXPECT_FALSE(timer->IsRunning()) << "not restarted";
}

// Outside the first story phase the shadow follows the Shadows setting
// from one tick to the next; in the first phase it stays as Enter left it.
TEST_F(Room2000ATest, TheShadowFollowsTheSettingOutsideTheFirstPhase) {
  const struct {
    const char* name;
    int32_t phaseOne;
    bool shadows;
    bool shown;
  } rows[] = {
      {"later, shadows on", 0, true, true},
      {"later, shadows off", 0, false, false},
      {"first phase, shadows on", 1, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    shadows = row.shadows;
    Enter({{VarStoryPhaseOne, row.phaseOne}});
    Frame();
    EXPECT_EQ(Shown(0x106A6), row.shown);
  }
  shadows = true;
  Enter({{VarStoryPhaseOne, 0}});
  Frame();
  ASSERT_TRUE(Shown(0x106A6));
  shadows = false;
  Frame();
  EXPECT_FALSE(Shown(0x106A6)) << "switched off in the menu";
}

// The room's hum starts with the room; nothing else sounds before a tick.
TEST_F(Room2000ATest, TheHumStartsWithTheRoom) {
  Enter({{VarStoryPhaseOne, 0}});
  EXPECT_EQ(Commands("0xd01a"), Lines{"0xd01a2 play 0"});
}

// Either request of the dialogue waits, unread, while character 0x1001A2
// is held, and hides both clips once it is free.
TEST_F(Room2000ATest, TheDialoguesRequestsHideTheMouthClipsOnceFree) {
  for (uint32_t request : {kHideMouths1, kHideMouths2}) {
    SCOPED_TRACE(request);
    Enter({{VarStoryPhaseOne, 1}});
    for (uint32_t id : {0x20F2Fu, 0x20F31u}) {
      dynamic_cast<CSprite*>(Scene().FindObject(id))->Show(1, 0);
    }
    Group(kNpcC).Lock();
    SetVar(request, 1);
    Frames(3);
    EXPECT_EQ(Var(request), 1) << "still asked while the character talks";
    EXPECT_TRUE(Shown(0x20F2F));
    Group(kNpcC).Unlock();
    Frame();
    EXPECT_EQ(Var(request), 0);
    EXPECT_FALSE(Shown(0x20F2F));
    EXPECT_FALSE(Shown(0x20F31));
  }
}

// A conversation that ends between lines 15025 and 15032 leaves the
// exchanged clip 0x20F2F shown: with no request, the idle script of
// character 0x1001A2 leaves it alone once the character is free.
TEST_F(Room2000ATest, AConversationEndedAfterLine15025LeavesTheExchangedClipShown) {
  RunScenario({.name = "line 15025, said by 0x1001A2, and no line 15032",
               .room = kRoom,
               .vars = {{VarStoryPhaseOne, 0}},
               .inputs = {HookedLine(15025, 0, 0x20F1B), Wait(30)},
               .expectVars = {{kHideMouths1, 0}, {kHideMouths2, 0}},
               .expectObjects = {{.id = 0x20F2F, .visible = true, .pos = Point(240, 49)}}});
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census2000A() {
  std::vector<uint32_t> ids;
  for (auto [first, last] :
       {std::pair{0x20F01u, 0x20F1Du}, std::pair{0x20F1Fu, 0x20F3Fu}, std::pair{0x106A1u, 0x106A6u},
        std::pair{0xE0E01u, 0xE0E06u}, std::pair{0xD01A1u, 0xD01A2u}, std::pair{0xF0001u, 0xF0005u},
        std::pair{0x1001A1u, 0x1001A4u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  for (uint32_t id : {0x6000Fu, 0x20718u, 0x2093Au, 0x1000A3u, 0x1000E2u}) ids.push_back(id);
  return ids;
}

TEST_F(Room2000ATest, EnterMakesEveryObjectAndLeaveReleasesThem) {
  Enter({});
  const std::vector<uint32_t> census = Census2000A();
  ASSERT_EQ(census.size(), 90u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  Scene().GetRoomManager()->ChangeRoom(0x10006, 1);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

using Room2000AHookedShowsTest = HookedShowsTest;

// After 15032 and 15037 character 0x1001A2 rests again, inside a
// conversation that holds it (its rest clip hidden before, so that the
// talk's giving it back does not show it).
TEST_F(Room2000AHookedShowsTest, TheRestAfterTheRaisedListenReachesTheHeldCharacter) {
  std::vector<HookedShow> rows;
  for (uint32_t text : {15032u, 15037u}) {
    rows.push_back({.name = "after its line",
                    .text = text,
                    .line = 0,
                    .speaker = 0x20F1B,
                    .shown = {0x20F19},
                    .hiddenAtEnd = {0x20F2F},
                    .afterLine = true,
                    .held = kNpcC,
                    .preHidden = {0x20F19}});
  }
  CheckHookedShows({.name = "the room", .room = kRoom, .vars = {{VarStoryPhaseOne, 0}}}, rows);
}

using Room2000AQuietTextsTest = QuietTextsTest;

TEST_F(Room2000AQuietTextsTest, TheTextsNextToTheHookedOnesChangeNothing) {
  std::vector<QuietText> texts;
  for (uint32_t text : {15209u, 15211u, 15227u, 15129u, 15026u, 15036u, 15237u, 15033u, 15038u}) {
    texts.push_back({text});
  }
  // Text 15236 sends the hero off after its second line only.
  texts.push_back({15236, {0, 2}});
  CheckQuietTexts({.name = "the room", .room = kRoom, .vars = {{VarStoryPhaseOne, 0}}}, texts,
                  {0x20F19, 0x20F2F, kPictureToTake}, {kPictureTaken});
}
}  // namespace room2000atest
}  // namespace kit
