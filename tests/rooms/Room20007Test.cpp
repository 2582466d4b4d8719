// Room 0x20007 on the room kit: its start from the hub (by the door and by
// the direct move) and after a load, the exit and the scripted exit, the
// line switches and news, the rest clip, the ambient lines and the shadow.
#include <gtest/gtest.h>

#include <tuple>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/opening/Room20007Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/RoomTables.h"
#include "world/TalkDisplay.h"

namespace kit::room20007 {
namespace {

using ::room20007::kDirectMove;
using ::room20007::kDoorOpen;
using ::room20007::kGift;
using ::room20007::kGiftClip;
using ::room20007::kHub;
using ::room20007::kKeeper;
using ::room20007::kKeeperRest;
using ::room20007::kRoom;
using ::room20007::kSentBack;
using ::room20007::kVisitorListen;
using ::room20007::kVisitorPicture;

using Lines = std::vector<std::string>;

class Room20007Test : public EventThatLeavesKit {
 protected:
  // Every start journals the room, its track and its hum.
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20007", "track 0xc000b fade 1 loop 24039-162692", "sound 0xd0145"};
  }
};

TEST_F(Room20007Test, StartPlacesTheHeroByWhereItCameFrom) {
  // From the hub by its door.
  // The visitor comes only later; the door stands open on its last frame.
  RunScenario(
      {.name = "by the door",
       .room = kRoom,
       .vars = {{kCameFrom20006, 1}},
       .inputs = {Wait(20)},
       .expectVars = {{kCameFrom20006, 0}, {kCameFrom20007, 1}, {kDoorOpen, 1}, {kDirectMove, 0}},
       .expectObjects = {{.id = 0x20C0E, .visible = true},
                         {.id = kVisitorListen, .visible = false},
                         {.id = 0x20C03, .frame = 10}},
       .expectHeroPos = Point(238, 186),
       .expectFacing = 45,
       .expectHeroVisible = true,
       .expectLines = Lines{}});
  EXPECT_EQ(Journal("track"), Lines{"track 0xc000b fade 1 loop 24039-162692"});

  // By the hub's direct move: the visitor is there, input waits for the
  // first tick, which has the hero say 12157 and lets the news settle.
  StartGame();
  SetVar(kCameFrom20006, 1);
  SetVar(kDirectMove, 1);
  // The hub enables the line before it sends the hero.
  Scene().SetTextEnabled(12157, true);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Object(kVisitorListen).visible);
  EXPECT_TRUE(Object(kVisitorPicture).visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  EXPECT_EQ(Var(VarNewsReset), 1);
  EXPECT_EQ(Var(VarNewsPending), 1);
  Frame();
  EXPECT_EQ(Var(kDirectMove), 0);
  Frames(2);
  EXPECT_EQ(Var(VarNewsPending), 0);
  EXPECT_EQ(Var(0xD000000E), 1);
  ASSERT_TRUE(RunUntilTalkDone());
  Frame();
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Scene().IsCursorShown());
  EXPECT_EQ(Journal("line 12157"), Lines{"line 12157:0"});
  EXPECT_EQ(Journal("sound 0xd0141"), Lines{"sound 0xd0141"}) << "the keeper reacts after it";
  EXPECT_EQ(Hero().pos, Point(238, 186));
}

TEST_F(Room20007Test, StartRestoresTheStoryState) {
  // The gift, the corner and the visitor (its listening clip and picture)
  // as the story left them.
  const auto shown = [](bool gift, bool corner, bool visitor) {
    return std::vector<ObjectCheck>{{.id = kGiftClip, .visible = gift},
                                    {.id = 0x20C0E, .visible = corner},
                                    {.id = kVisitorListen, .visible = visitor},
                                    {.id = kVisitorPicture, .visible = visitor}};
  };
  const Scenario rows[] = {
      {.name = "nothing yet",
       .room = kRoom,
       .inputs = {Wait(1)},
       .expectObjects = shown(false, true, false)},
      {.name = "gift shown",
       .room = kRoom,
       .vars = {{0xC0003, 1}},
       .inputs = {Wait(1)},
       .expectObjects = shown(true, true, false)},
      {.name = "gift on its last frame",
       .room = kRoom,
       .vars = {{0xC0003, 1}},
       .expectObjects = {{.id = kGiftClip, .frame = 10}}},
      {.name = "gift taken",
       .room = kRoom,
       .vars = {{0xC0003, 1}, {0xC0004, 1}},
       .inputs = {Wait(1)},
       .expectObjects = shown(false, true, false)},
      {.name = "corner scene done",
       .room = kRoom,
       .vars = {{0xC0002, 1}},
       .inputs = {Wait(1)},
       .expectObjects = shown(false, false, false)},
      {.name = "visitor here",
       .room = kRoom,
       .vars = {{kKeeperGone, 1}},
       .inputs = {Wait(1)},
       .expectObjects = shown(false, true, true)},
  };
  for (const Scenario& row : rows) RunScenario(row);
}

TEST_F(Room20007Test, AfterALoadTheHeroStandsWhereItWasSaved) {
  EnterRoom(kRoom);
  Frames(2);
  SetVar(0xC0003, 1);
  LoadSavedGame(kRoom, {100, 210}, 270);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Hero().pos, Point(100, 210));
  EXPECT_EQ(Var(kCameFrom20007), 1) << "its own flag still stands";
  EXPECT_TRUE(Object(kGiftClip).visible);
}

TEST_F(Room20007Test, TheBottomExitLeadsToTheHub) {
  const Scenario scenarios[] = {
      {.name = "tap walks, then leaves",
       .room = kRoom,
       .inputs = {{Input::kTap, 270, 220}, Wait(100)},
       .expectRoom = kHub,
       .expectJournal = {"room 0x20006", "track 0xc0001 fade 0 loop 24018-151980"}},
      {.name = "double tap leaves at once",
       .room = kRoom,
       .inputs = {{Input::kDoubleTap, 248, 203}, Wait(1)},
       .expectRoom = kHub,
       .expectJournal = {"room 0x20006", "track 0xc0001 fade 0 loop 24018-151980"}},
      {.name = "a tap elsewhere during the walk cancels",
       .room = kRoom,
       .inputs = {{Input::kTap, 298, 238}, Wait(2), {Input::kTap, 100, 200}, Wait(100)},
       .expectRoom = kRoom},
      {.name = "the dialogue sends the hero back",
       .room = kRoom,
       .vars = {{kSentBack, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{kSentBack, 1}},
       .expectRoom = kHub,
       .expectJournal = {"text+ 12154", "room 0x20006", "track 0xc0001 fade 0 loop 24018-151980"}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
  CheckItemsOverExit(
      {.room = kRoom, .at = {270, 220}, .tapTarget = kHub, .item = kGift, .other = 0xA0121});
}

// The exit the player takes, and the one the dialogue asks for, end the
// event at the room.
TEST_F(Room20007Test, TheEventThatLeavesGoesNoFurther) {
  const LeavingEvent events[] = {
      {"the bottom exit", {}, {Input::kDoubleTap, 248, 203}, kHub},
      {"sent back", {{kSentBack, 1}}, Wait(1), kHub},
  };
  CheckEventsThatLeave(kRoom, events);
}

using Room20007ExitTest = ExitEdgesTest;

// The exit's rectangle to the pixel, and the point the hero walks to.
TEST_F(Room20007ExitTest, TheExitsRectangleAndWalkPoint) {
  CheckExitEdges(kRoom, {"the hub", 248, 203, 299, 239, {238, 186}, kHub, {}, {238, 186}});
}

TEST_F(Room20007Test, TheExitCursorShowsOnlyOverTheOpenExit) {
  const Scenario rows[] = {
      {.name = "over the exit",
       .room = kRoom,
       .inputs = {{Input::kMove, 260, 220}},
       .expectCursor = 7},
      {.name = "elsewhere",
       .room = kRoom,
       .inputs = {{Input::kMove, 260, 220}, {Input::kMove, 100, 200}},
       .expectCursor = 1},
      {.name = "the rectangle's left and top edges",
       .room = kRoom,
       .inputs = {{Input::kMove, 248, 203}},
       .expectCursor = 7},
      {.name = "its right edge is outside",
       .room = kRoom,
       .inputs = {{Input::kMove, 299, 220}},
       .expectCursor = 1},
      {.name = "its top edge less one",
       .room = kRoom,
       .inputs = {{Input::kMove, 260, 202}},
       .expectCursor = 1},
  };
  for (const Scenario& row : rows) RunScenario(row);
  // An item dragged over the exit.
  EnterRoom(kRoom);
  Frame(EVT_ITEM_HOVER, 0, 0, 260, 220);
  EXPECT_NE(CursorShape(), 7);
}

TEST_F(Room20007Test, TheScriptedExitWaitsUntilTheConversationLetsTheKeeperGo) {
  EnterRoom(kRoom);
  Sprite(kKeeper)->Lock();
  SetVar(kSentBack, 1);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  // A line still going when the hero is sent back is cut off.
  Say(12001);
  Frames(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  Sprite(kKeeper)->Unlock();
  Frame();
  EXPECT_EQ(CurrentRoom(), kHub);
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy()) << "everything stopped on the way out";
  EXPECT_EQ(Journal("text+"), Lines{"text+ 12154"});
}

TEST_F(Room20007Test, DialogueFlagsSwitchLinesAndRaiseNews) {
  const Scenario scenarios[] = {
      {.name = "12116",
       .room = kRoom,
       .vars = {{0xC000A, 1}, {0xC000B, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xC000A, 0}, {0xC000B, 0}},
       .expectJournal = {"text+ 12116"}},
      {.name = "12128",
       .room = kRoom,
       .vars = {{0xC0008, 1}, {0xC0009, 1}},
       .inputs = {Wait(1)},
       .expectVars = {{0xC0008, 0}, {0xC0009, 0}},
       .expectJournal = {"text+ 12128"}},
      {.name = "half a pair",
       .room = kRoom,
       .vars = {{0xC0008, 1}, {0xC000B, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0008, 1}, {0xC000B, 1}}},
      {.name = "three of four: 0xC0013 missing",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}}},
      {.name = "three of four: 0xC0012 missing",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0013, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0013, 1}}},
      {.name = "three of four: 0xC0011 missing",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0012, 1}, {0xC0013, 1}},
       .inputs = {Wait(2)},
       .expectVars = {{0xC0010, 1}, {0xC0012, 1}, {0xC0013, 1}}},
      {.name = "all four",
       .room = kRoom,
       .vars = {{0xC0010, 1}, {0xC0011, 1}, {0xC0012, 1}, {0xC0013, 1}},
       .inputs = {Wait(3)},
       .expectVars = {{0xC0010, 0}, {0xC0011, 1}, {0xC0012, 1}, {0xC0013, 1}},
       .expectJournal = {"text- 12019"}},
      // The reset clears the other news first; the room's own flag comes a
      // tick later and stays.
      {.name = "news of the corner scene",
       .room = kRoom,
       .vars = {{VarNewsReset, 1}, {VarNewsPending2, 1}, {0xD000000A, 1}},
       .inputs = {Wait(3)},
       .expectVars = {{VarNewsReset, 0}, {VarNewsPending2, 0}, {0xD000000A, 0}, {0xD0000011, 1}}},
  };
  for (const Scenario& scenario : scenarios) RunScenario(scenario);
}

TEST_F(Room20007Test, TheRestClipPlaysOnItsTimerOnlyWhileShown) {
  EnterRoom(kRoom);
  CAnimSprite* rest = Clip(kKeeperRest);
  ASSERT_NE(rest, nullptr);
  EXPECT_TRUE(rest->m_bVisible.load());
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING) << "not started by Enter";
  // The first wait is 3 to 13 s.
  Frames(74);
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING);
  ASSERT_TRUE(RunUntil([rest] { return rest->GetPlayState() == PLAY_PLAYING; }, 260));
  // While hidden the timer is not looked at: the clip plays once it shows.
  ASSERT_TRUE(RunUntil([rest] { return rest->m_bFinished.load() != 0; }, 100));
  rest->Show(0, 1);
  Frames(340);
  rest->Show(1, 1);
  EXPECT_NE(rest->GetPlayState(), PLAY_PLAYING);
  Frame();
  EXPECT_EQ(rest->GetPlayState(), PLAY_PLAYING);
}

TEST_F(Room20007Test, TheVisitorBringsTheAmbientLinesAndTheShadow) {
  // The first line 100-300 ms after the start, each followed by the
  // keeper's reaction and an answer.
  shadows = true;
  StartGame();
  SetVar(kKeeperGone, 1);
  ChangeRoom(kRoom);
  Frames(12);
  const Lines said = Journal("line");
  ASSERT_FALSE(said.empty());
  EXPECT_GE(said.front(), "line 12185:0");
  EXPECT_LE(said.front(), "line 12193:0");
  EXPECT_TRUE(Object(0x10644).visible);
  ASSERT_TRUE(RunUntil([this] { return Journal("line").size() >= 2; }, 400));
  const std::string answer = Journal("line")[1];
  EXPECT_GE(answer, "line 12194:0");
  EXPECT_LE(answer, "line 12202:0");
  EXPECT_EQ(Journal("sound 0xd0141").size(), 1u);

  // Without the Shadows setting the shadow goes on the next tick.
  shadows = false;
  Frame();
  EXPECT_FALSE(Object(0x10644).visible);

  // With the direct move too, the ambient timer waits for line 12163.
  StartGame();
  SetVar(kKeeperGone, 1);
  SetVar(kDirectMove, 1);
  ChangeRoom(kRoom);
  Frames(40);
  for (const std::string& line : Journal("line"))
    EXPECT_EQ(line.rfind("line 1218", 0), std::string::npos) << line;
}

TEST_F(Room20007Test, AnAmbientLineDueWhileTheHeroSpeaksIsSkipped) {
  StartGame();
  SetVar(kKeeperGone, 1);
  ChangeRoom(kRoom);
  Say(12001);
  Frames(12);
  ASSERT_TRUE(Journal("line").size() == 1u && Journal("line")[0] == "line 12001:0");
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(60);
  EXPECT_EQ(Journal("line").size(), 1u) << "the timer restarted for 3 s at least";
  ASSERT_TRUE(RunUntil([this] { return Journal("line").size() == 2; }, 300));
  EXPECT_EQ(Journal("line")[1].rfind("line 1218", 0), 0u);
}

// An ambient line due while the one before is still said is skipped: the
// line going on is not cut.
TEST_F(Room20007Test, AnAmbientLineDueWhileAnotherIsSaidIsSkipped) {
  StartGame();
  SetVar(kKeeperGone, 1);
  ChangeRoom(kRoom);
  ASSERT_TRUE(RunUntil([this] { return !Journal("line").empty(); }, 100));
  ASSERT_TRUE(Scene().GetAmbientTalker()->IsBusy());
  const Lines said = Journal("line");
  auto* timer = dynamic_cast<CTimer*>(Scene().FindObject(0xF0001));
  ASSERT_NE(timer, nullptr);
  timer->Stop();
  timer->Start(0);
  Frames(3);
  EXPECT_EQ(Journal("line"), said);
  EXPECT_TRUE(Scene().GetAmbientTalker()->IsBusy());
}

TEST_F(Room20007Test, FrameTenOfTheGestureSounds) {
  EnterRoom(kRoom);
  CAnimSprite* gesture = Clip(0x20C06);
  ASSERT_NE(gesture, nullptr);
  gesture->Show(1, 1);
  gesture->SetFrame(9);
  Frame();
  EXPECT_TRUE(Journal("sound 0xd0146").empty());
  gesture->SetFrame(10);
  Frame();
  EXPECT_EQ(Journal("sound 0xd0146"), Lines{"sound 0xd0146"});
  // Hidden after the gesture it rests on that frame without sounding.
  gesture->Show(0, 1);
  Frames(20);
  journal.clear();
  Frames(20);
  EXPECT_TRUE(Journal("sound 0xd0146").empty());
}

// The corner scene's last clip stands in for the hero until it is done:
// then the hero is back and the clip and his shadow go, whatever left them.
TEST_F(Room20007Test, TheCornerScenesLastClipGivesTheHeroBackOnceDone) {
  EnterRoom(kRoom);
  Frames(2);
  Scene().GetHero()->Show(0, 1);
  Sprite(0x10643)->Show(1, 1);
  CAnimSprite* last = Clip(0x20C12);
  last->Show(1, 1);
  last->SetRepeatCount(1);
  last->SetFps(5);
  last->Play(PLAY_PLAYING);
  Frame();
  EXPECT_FALSE(Hero().visible) << "not while it plays";
  ASSERT_TRUE(RunUntil([this] { return Hero().visible; }, 200));
  EXPECT_FALSE(Object(0x20C12).visible);
  EXPECT_FALSE(Object(0x10643).visible);
}

TEST_F(Room20007Test, DefineDeclaresItsVariablesTheGiftAndTheTrack) {
  StartGame();
  tables::ExpectDeclared(m_state, 0xC0001, 0xC0004);
  tables::ExpectDeclared(m_state, 0xC0006, 0xC000C);
  tables::ExpectDeclared(m_state, 0xC0010, 0xC0013);
  for (uint32_t id : {VarNewsPending2, kCameFrom20007}) {
    EXPECT_TRUE(m_state.HasVar(id)) << std::hex << id;
  }
  const tables::Made items[] = {{kGift, 0x40141}};
  tables::ExpectItemIcons(m_state, items);
  ASSERT_NE(Scene().FindTrack(0xC000B), nullptr);
  EXPECT_EQ(Scene().FindTrack(0xC000B)->entryId, 0x200000Bu);
}

TEST_F(Room20007Test, EnterSetsUpTheCharactersSoundsAndDrawing) {
  EnterRoom(kRoom);
  const tables::Made sounds[] = {
      {0xD0141, 0x800141}, {0xD0142, 0x800142}, {0xD0145, 0x800145}, {0xD0146, 0x800146}};
  tables::ExpectSoundsFrom(Scene(), sounds);
  // The hum and the room's track, both started by Enter, without end; the
  // other effects play once.
  const tables::Loops loops[] = {
      {0xD0141, 1}, {0xD0142, 1}, {0xD0145, 0}, {0xD0146, 1}, {0xC000B, 0}};
  tables::ExpectLoopCounts(Scene(), loops);
  tables::ExpectWalkMapFrom(Scene(), {0x6000A, 0x800000A});
  ASSERT_EQ(Scene().GetWalkMap(), Scene().FindObject(0x6000A));
  EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).top, 0);
  EXPECT_EQ(Scene().GetWalkMap()->GetBand(1).bottom, 239);

  const tables::Group groups[] = {
      {0x100141,
       {0x20C01, 0x20C04, 0x20C05, 0x20C0B, 0x20C06, 0x20C07, 0x20C08, 0x20C09, 0x20C0A, 0x20C0C,
        0x20C0D, 0x20C15, 0x20C16, 0x20C17, 0x20C18, 0x20C19, 0x20C31, 0x20C1A, 0x20C1B, 0x20C1C,
        0x20C1E, 0x20C1F, 0x20C1D, 0x20C20, 0x20C2B, 0x20C2C, 0x20C2D, 0x20C2E, 0x20C2F, 0x20C30}},
      {0x100143, {0x20C21, 0x20C22, 0x20C23, 0x20C25, 0x20C2A}},
      {0x1004A4, {0x20C26}},
  };
  tables::ExpectGroups(Scene(), groups);
  EXPECT_EQ(GroupListen(0x100141), 0x20C19u);
  EXPECT_EQ(GroupListen(0x100143), 0x20C2Au);
  EXPECT_EQ(GroupListen(0x1004A4), 0x20C26u);
  EXPECT_EQ(Sprite(0x100141)->m_ptTalkPoint, Point(102, 80));
  EXPECT_EQ(Sprite(0x100141)->m_nLinkFlags, 5u);

  // Priority planes (on alone where none are named); the door and the
  // corner hide behind the scenery, the decoration does not.
  const tables::Planes planes[] = {
      {0x100141, 0x3000000}, {0x20C0C, 0x3000000}, {0x100143, 0x2000000}, {0x20C2A, 0x2000000},
      {0x20C27, 0x2000000},  {0x20C28, 0x2000000}, {0x10643, 0x2000000},  {0x10644, 0x2000000}};
  tables::ExpectPriorityPlanes(Scene(), planes);
  for (uint32_t id : {0x20C03u, 0x20C0Eu, 0x20C0Fu, 0x10641u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 1) << std::hex << id;
  }
  for (uint32_t id : {0x20C02u, 0x20C14u, 0x10642u, 0x20C10u}) {
    EXPECT_EQ(Sprite(id)->m_bPriorityOn, 0) << std::hex << id;
  }

  // The hero's scene clips are scaled by the walk map, sampled at their
  // feet.
  for (auto [id, foot] : {std::pair{0x20C10u, Point(25, 127)}, std::pair{0x20C11u, Point(25, 127)},
                          std::pair{0x20C13u, Point(25, 127)}, std::pair{0x20C12u, Point(25, 127)},
                          std::pair{0x20C24u, Point(9, 104)}, std::pair{0x20C29u, Point(9, 104)}}) {
    EXPECT_EQ(Sprite(id)->m_pWalkMap, Scene().GetWalkMap()) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_ptFootOffset, foot) << std::hex << id;
  }
  EXPECT_EQ(Sprite(0x20C27)->m_pWalkMap, nullptr);
  // The shadows: see-through at 75.
  for (uint32_t id : {0x10643u, 0x10644u}) {
    EXPECT_EQ(Sprite(id)->m_bDrawFlag10, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_bDrawFlag80, 1) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_nOpacity, 75) << std::hex << id;
  }
  // Two gestures are drawn larger.
  for (uint32_t id : {0x20C06u, 0x20C07u, 0x20C0Cu}) {
    const float scale = id == 0x20C0C ? 1.0f : 1.633f;
    EXPECT_NEAR(Sprite(id)->m_fScale, scale, 0.001f) << std::hex << id;
  }

  // The rest clip blinks once per timer, the decorations play, the others
  // wait.
  CAnimSprite* rest = Clip(0x20C1A);
  EXPECT_EQ(rest->m_vFrameList, (std::vector<int>{1, 1, 1, 2, 1}));
  EXPECT_EQ(rest->m_nMode, ANIM_LIST);
  EXPECT_EQ(rest->GetFps(), 2);
  EXPECT_EQ(rest->m_nRepeat, 1u);
  for (uint32_t id : {0x20C02u, 0x20C14u}) {
    EXPECT_EQ(Clip(id)->GetPlayState(), PLAY_PLAYING) << std::hex << id;
    EXPECT_TRUE(Object(id).visible) << std::hex << id;
  }
  EXPECT_NE(Clip(0x20C0E)->GetPlayState(), PLAY_PLAYING);
  EXPECT_TRUE(Object(0x10641).visible);
  // The hum loops from the start; nothing else sounds.
  EXPECT_EQ(Commands("0xd01"), (std::vector<std::string>{"0xd0145 play 0"}));

  // Every clip of the keeper but its rest clip is hidden, and so is the
  // visitor.
  for (const tables::Group& group : groups) {
    for (uint32_t clip : group.clips) {
      EXPECT_EQ(Object(clip).visible, clip == 0x20C1A || clip == 0x20C26) << std::hex << clip;
    }
  }
  // The gift, the hero's clips and the pictures but the keeper's.
  for (uint32_t id : {0x20C0Fu, 0x20C10u, 0x20C11u, 0x20C13u, 0x20C12u, 0x20C24u, 0x20C29u,
                      0x20C27u, 0x20C28u, 0x10642u, 0x10643u, 0x10644u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
}

// Every object the room makes, by kind, written down apart from the room's
// own tables: a mistyped entry shows up as a missing object.
std::vector<uint32_t> Census() {
  std::vector<uint32_t> ids;
  for (auto [first, last] : {std::pair{0x20C01u, 0x20C31u}, std::pair{0x10641u, 0x10644u},
                             std::pair{0xE0B01u, 0xE0B0Eu}, std::pair{0xF0001u, 0xF0002u}}) {
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  // The shared speakers, the sounds, the characters and the walk map.
  for (uint32_t id : {0x20718u, 0x1000A3u, 0x2093Au, 0x1000E2u, 0xD0141u, 0xD0142u, 0xD0145u,
                      0xD0146u, 0x100141u, 0x100143u, 0x1004A4u, 0x6000Au}) {
    ids.push_back(id);
  }
  return ids;
}

TEST_F(Room20007Test, EnterMakesEveryObjectAndLeaveReleasesThem) {
  EnterRoom(kRoom);
  const std::vector<uint32_t> census = Census();
  ASSERT_EQ(census.size(), 81u);
  for (uint32_t id : census) EXPECT_NE(Scene().FindObject(id), nullptr) << std::hex << id;
  // Into a room not built yet, which makes nothing.
  ChangeRoom(0x10006);
  for (uint32_t id : census) EXPECT_EQ(Scene().FindObject(id), nullptr) << std::hex << id;
}

TEST_F(Room20007Test, EnterAndStartBuildTheRoomFromItsTables) {
  EnterRoom(kRoom);
  std::vector<tables::Made> made;
  for (auto [first, last, entry] :
       {std::tuple{0x20C01u, 0x20C19u, 0x80C01u}, std::tuple{0x20C31u, 0x20C31u, 0x80C19u},
        std::tuple{0x20C1Au, 0x20C24u, 0x80C1Au}, std::tuple{0x20C29u, 0x20C29u, 0x80C29u},
        std::tuple{0x20C25u, 0x20C28u, 0x80C25u}, std::tuple{0x20C2Au, 0x20C30u, 0x80C2Au},
        std::tuple{0x10641u, 0x10644u, 0x40641u}}) {
    for (uint32_t id = first; id <= last; ++id) made.push_back({id, entry + (id - first)});
  }
  tables::ExpectMadeFrom(Scene(), made);

  std::vector<tables::At> at;
  const auto place = [&at](Point pos, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) at.push_back({id, pos});
  };
  place({62, 84}, {0x20C01, 0x20C04, 0x20C05, 0x20C0B, 0x20C30});
  place({54, -5}, {0x20C06});
  place({5, 0}, {0x20C07});
  place({-5, 23}, {0x20C08, 0x20C09, 0x20C0A, 0x20C0C, 0x20C0D, 0x20C15, 0x20C16, 0x20C17, 0x20C18,
                   0x20C19, 0x20C31, 0x20C1A, 0x20C1B, 0x20C1C, 0x20C1D, 0x20C1E, 0x20C1F});
  place({62, 89}, {0x20C20});
  place({179, 23}, {0x20C2B});
  place({59, 23}, {0x20C2C, 0x20C2D, 0x20C2E, 0x20C2F});
  place({109, 68}, {0x20C21, 0x20C22, 0x20C23, 0x20C25});
  place({109, 69}, {0x20C2A});
  place({285, 50}, {0x20C26});
  place({27, 25}, {0x20C02});
  place({0, 49}, {0x20C14});
  place({225, 161}, {0x20C03});
  place({249, 85}, {0x20C0E});
  place({123, 107}, {0x20C0F});
  place({210, 35}, {0x20C10, 0x20C11, 0x20C12, 0x20C13});
  place({239, 65}, {0x20C24, 0x20C29});
  place({124, 94}, {0x20C27, 0x20C28});
  place({59, 64}, {0x10641});
  place({202, 63}, {0x10642});
  place({111, 197}, {0x10644});
  tables::ExpectPositions(Scene(), at);

  const tables::Layer layers[] = {
      {0x100141, 20}, {0x20C21, 40}, {0x20C22, 40}, {0x20C23, 40}, {0x20C25, 40}, {0x20C2A, 40},
      {0x20C14, 0},   {0x20C03, 0},  {0x20C0E, 40}, {0x20C0F, 25}, {0x20C10, 50}, {0x20C11, 39},
      {0x20C13, 39},  {0x20C12, 50}, {0x20C24, 40}, {0x20C29, 40}, {0x20C27, 40}, {0x20C28, 40},
      {0x10641, 10},  {0x10642, 30}, {0x10643, 30}, {0x10644, 0},  {0xE0B01, 25}, {0xE0B04, 15},
  };
  tables::ExpectLayers(Scene(), layers);

  const tables::Hotspot hotspots[] = {
      {0xE0B01, {203, 65}, 12, 11, 25}, {0xE0B02, {282, 136}, 37, 30},
      {0xE0B03, {78, 121}, 20, 9},      {0xE0B04, {160, 165}, 27, 30, 15},
      {0xE0B05, {265, 157}, 8, 13},     {0xE0B06, {220, 135}, 8, 13},
      {0xE0B07, {305, 222}, 14, 17},    {0xE0B08, {122, 187}, 8, 16},
      {0xE0B09, {34, 191}, 35, 13},     {0xE0B0A, {0, 150}, 8, 12},
      {0xE0B0B, {8, 155}, 8, 8},        {0xE0B0C, {40, 139}, 5, 13},
      {0xE0B0D, {60, 111}, 7, 13},      {0xE0B0E, {7, 112}, 28, 37},
  };
  tables::ExpectHotspots(Scene(), hotspots);

  const tables::WalkPoint walkPoints[] = {
      {0x20C0E, {233, 171}, 225},  {0x20C0F, {207, 207}, 135}, {0x10641, {207, 207}, 135},
      {0xE0B01, {240, 162}, 135},  {0x10642, {240, 162}, 135}, {0xE0B03, {135, 221}, 135},
      {0xE0B04, {207, 207}, 135},  {0xE0B05, {245, 185}, 225}, {0xE0B06, {245, 160}, 135},
      {0xE0B07, {226, 210}, 315},  {0xE0B08, {135, 221}, 180}, {0xE0B09, {94, 223}, 45},
      {0xE0B0A, {46, 201}, 135},   {0xE0B0B, {46, 201}, 135},  {0xE0B0C, {46, 201}, 180},
      {0xE0B0D, {46, 201}, 180},   {0xE0B02, {255, 200}, 315}, {0xE0B0E, {46, 201}, 135},
      {0x100141, {140, 221}, 135}, {0x100143, {220, 193}, 90},
  };
  tables::ExpectWalkPoints(Scene(), walkPoints);

  const tables::Mouth mouths[] = {
      {0x20C08, 0x20C30}, {0x20C09, 0x20C2C}, {0x20C0C, 0x20C2B}, {0x20C15, 0x20C31},
      {0x20C16, 0x20C2D}, {0x20C17, 0x20C2E}, {0x20C18, 0x20C2F}, {0x20C1D, 0x20C2B},
      {0x20C20, 0x20C1A}, {0x20C21, 0x20C25}, {0x20C22, 0x20C25}, {0x20C23, 0x20C2A},
      {0x20C26, 0x20C26}, {0x20C24, 0x20C29}, {0x20C27, 0x20C28},
  };
  tables::ExpectMouthClips(Scene(), mouths);

  std::vector<uint32_t> tappable = {0x20C0E, 0x100141, 0x100143, 0x20C0F, 0x10641, 0x10642};
  for (uint32_t id = 0xE0B01; id <= 0xE0B0E; ++id) tappable.push_back(id);
  const uint32_t notTappable[] = {0x1004A4, 0x1000A3, 0x1000E2, 0x20C03, 0x20C02, 0x10643, 0x10644};
  tables::ExpectTappable(Scene(), tappable, notTappable);
}

}  // namespace
}  // namespace kit::room20007
