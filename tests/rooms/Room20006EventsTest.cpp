// Room 0x20006's event chain: the exits by tap and double tap, the door and
// its word, the arrival of a new game until an action key, and the idle
// loop of character 0x100121.
#include <gtest/gtest.h>

#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/rooms/ExitEdges.h"
#include "tests/rooms/Room20006Fixture.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace kit {
namespace {

constexpr int kWalkFrames = 400;

TEST_F(Room20006Test, EachExitIsTakenByTapAndByDoubleTap) {
  struct Row {
    const char* name;
    VarValues vars;
    Input input;
    Lines rooms;
  };
  auto tap = [](int x, int y) { return Input{Input::kTap, x, y}; };
  auto twice = [](int x, int y) { return Input{Input::kDoubleTap, x, y}; };
  const Row rows[] = {
      {"up by tap", {}, tap(120, 60), {"room 0x20006", "room 0x20001"}},
      {"up by double tap", {}, twice(120, 60), {"room 0x20006", "room 0x20001"}},
      {"the open door",
       {{room20006::kDoorOpen, 1}},
       tap(30, 100),
       {"room 0x20006", "room 0x20007"}},
      {"the shut door", {}, tap(30, 100), {"room 0x20006"}},
      {"left", {}, tap(5, 200), {"room 0x20006", "room 0x20008"}},
      {"down", {}, twice(250, 230), {"room 0x20006", "room 0x20009"}},
      {"right", {}, tap(620, 100), {"room 0x20006", "room 0x20004"}},
  };
  for (const Row& row : rows) {
    RunHub({.name = row.name,
            .vars = row.vars,
            .inputs = {{Input::kFrames, 2}, row.input, {Input::kFrames, kWalkFrames}},
            .expectJournal = row.rooms,
            .journalOnly = {"room"}});
  }
}

// An item over each exit, the door open, the hero away from them all.
TEST_F(Room20006Test, AnItemOverAnExitIsATapThereOnlyWhenDroppedOnNothingToActOn) {
  const ExitWay exits[] = {{"the top", {120, 60}, 0x20001},
                           {"the door", {30, 100}, 0x20007},
                           {"the left edge", {5, 200}, 0x20008},
                           {"the bottom", {250, 230}, 0x20009},
                           {"the right edge", {620, 100}, 0x20004}};
  CheckItemsOverExits({.room = kHub,
                       .item = 0xA0121,
                       .other = 0xA0122,
                       .enter =
                           [&] {
                             RunHub({.vars = {{room20006::kDoorOpen, 1}}});
                           },
                       .walkFrames = kWalkFrames},
                      exits);
}

using Room20006ExitTest = ExitEdgesTest;

// Each exit's rectangle to the pixel, and the point the hero walks to, in
// the normal room (the door open). The door's clip takes a tap on its top
// row; a picture covers a corner of the up exit, whose edges the cursor
// test holds.
TEST_F(Room20006ExitTest, EachExitsRectangleAndWalkPoint) {
  const VarValues normal = {{VarNewGameArrival, 0}};
  const VarValues doorOpen = {{VarNewGameArrival, 0}, {room20006::kDoorOpen, 1}};
  const ExitEdges exits[] = {
      {"the door", 19, 64, 59, 163, {84, 187}, 0x20007, doorOpen, {245, 142}, false},
      {"left", 0, 140, 15, 240, {0, 229}, 0x20008, normal, {245, 142}},
      {"down", 220, 217, 315, 240, {273, 239}, 0x20009, normal, {245, 142}},
      {"right", 599, 53, 640, 144, {639, 136}, 0x20004, normal, {245, 142}},
  };
  for (const ExitEdges& exit : exits) CheckExitEdges(kHub, exit);
}

// An exit the player takes, and the keeper's direct move into room 0x20007,
// end the event at the room: neither the item script nor the room's own
// steps after the exits see it (the hero's line due stays due).
TEST_F(Room20006Test, TheEventThatLeavesGoesNoFurther) {
  const VarValues normal = {{VarNewGameArrival, 0}};
  const VarValues directMove = {{VarNewGameArrival, 0}, {room20006::kDirectMove, 1}};
  const LeavingEvent events[] = {
      {"the left exit", normal, {Input::kDoubleTap, 5, 200}, 0x20008},
      {"the direct move", directMove, Wait(1), 0x20007},
  };
  CheckEventsThatLeave(kHub, events);
  VarValues lineDue = directMove;
  lineDue.push_back({room20006::kHeroLine11431Due, 1});
  RunHub({.name = "the direct move with a line due",
          .vars = lineDue,
          .inputs = {Wait(1)},
          .expectVars = {{room20006::kHeroLine11431Due, 1}},
          .expectRoom = 0x20007u,
          .expectLines = std::vector<std::string>{}});
}

TEST_F(Room20006Test, AnExitWalksFirstAndNewInputCancelsIt) {
  EnterHub();
  Frames(2);
  Tap(120, 60);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kHub) << "still walking to the exit";
  // To the up exit's walk point (126, 119), on the walk map's even grid.
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(126, 118));
  Tap(300, 200);
  Frames(kWalkFrames);
  EXPECT_EQ(CurrentRoom(), kHub) << "the second tap cancelled the room change";
  // Standing inside the left exit the hero leaves without a walk; the up
  // exit always walks.
  EnterHub({{0xD0004, 1}});
  Scene().GetHero()->SetPosition(8, 200);
  Frames(2);
  Tap(5, 220);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x20008u);
}

TEST_F(Room20006Test, ExitCursorsShowOverOpenExitsOnly) {
  EnterHub();
  Frames(2);
  Move(120, 60);
  EXPECT_EQ(CursorShape(), 10);
  Move(630, 100);
  EXPECT_EQ(CursorShape(), 4);
  Move(30, 100);
  EXPECT_NE(CursorShape(), 10) << "the door is shut";
}

// Each exit's cursor covers its rectangle from the left and top edges up
// to, not including, the right and bottom ones (the door open).
TEST_F(Room20006Test, EachExitsCursorStopsAtItsRectanglesEdges) {
  const struct {
    int shape;
    std::vector<Point> inside, outside;
  } exits[] = {
      {10, {{89, 0}, {145, 74}}, {{88, 40}, {146, 40}, {120, 75}}},
      {10, {{19, 64}, {58, 162}}, {{18, 100}, {59, 100}, {40, 63}, {40, 163}}},
      {9, {{0, 140}, {14, 239}}, {{15, 200}, {5, 139}}},
      {6, {{220, 217}, {314, 239}}, {{219, 230}, {315, 230}, {250, 216}}},
      {4, {{599, 53}, {639, 143}}, {{598, 100}, {620, 52}, {620, 144}}},
  };
  EnterHub({{room20006::kDoorOpen, 1}});
  Frames(2);
  for (const auto& exit : exits) {
    for (Point p : exit.inside) {
      Move(p.x, p.y);
      EXPECT_EQ(CursorShape(), exit.shape) << p.x << "," << p.y;
    }
    for (Point p : exit.outside) {
      Move(p.x, p.y);
      EXPECT_NE(CursorShape(), exit.shape) << p.x << "," << p.y;
    }
  }
}

TEST_F(Room20006Test, UsingTheDoorTogglesItAndItsWord) {
  EnterHub();
  Frames(2);
  Verb(EVT_USE, 0x20B0F);
  ASSERT_TRUE(RunUntil([this] { return Var(room20006::kDoorOpen) == 1; }, kWalkFrames));
  EXPECT_EQ(UseWord(0x20B0F), u"Close");
  ASSERT_TRUE(RunUntil([this] { return Object(0x20B0F).frame == 6; }, 100)) << "opening forward";
  EXPECT_EQ(Journal("sound 0xd0123"), Lines{"sound 0xd0123"});
  Frames(30);
  Verb(EVT_USE, 0x20B0F);
  ASSERT_TRUE(RunUntil([this] { return Var(room20006::kDoorOpen) == 0; }, kWalkFrames));
  EXPECT_EQ(UseWord(0x20B0F), u"Open");
  ASSERT_TRUE(RunUntil([this] { return Object(0x20B0F).frame == 1; }, 100)) << "closing backward";
  // The door exit went with it.
  DoubleTap(30, 100);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kHub);
}

TEST_F(Room20006Test, TheArrivalLoopsItsClipsAndTheLineUntilAnActionKey) {
  EnterHub({}, true);
  const uint32_t clips[] = {0x20B4A, 0x20B4B, 0x20B4C, 0x20B4D, 0x20B4E, 0x20B4F};
  std::vector<uint32_t> shown;
  // How many frames each of them stayed.
  std::vector<int> stays;
  size_t firstLineAt = 0;
  int framesOf4C = 0;
  // The closing phase's flag, raised by 0x20B4B and lowered by the line.
  std::vector<int32_t> closing;
  RunUntil(
      [&] {
        if (Object(0x20B4C).visible) ++framesOf4C;
        if (closing.empty() || closing.back() != Var(0xB000C)) closing.push_back(Var(0xB000C));
        for (uint32_t id : clips) {
          if (!Object(id).visible) continue;
          if (shown.empty() || shown.back() != id) {
            shown.push_back(id);
            stays.push_back(0);
          }
          ++stays.back();
        }
        // The first line is said when the first pass ends.
        if (Journal("line 2001").size() == 1 && firstLineAt == 0) firstLineAt = shown.size();
        return Journal("line 2001").size() == 2;
      },
      1500);
  // The first pass, then 0x20B4B and 0x20B4F in turn; the line is said
  // again after each 0x20B4F (once the line before it has ended).
  const std::vector<uint32_t> first = {0x20B4E, 0x20B4A, 0x20B4E, 0x20B4C,
                                       0x20B4D, 0x20B4F, 0x20B4B, 0x20B4F};
  ASSERT_GT(shown.size(), first.size());
  EXPECT_EQ(firstLineAt, first.size());
  // Two passes of its two frames at two a second: two seconds of 40 ms
  // frames (one pass would be half of it).
  EXPECT_GE(framesOf4C, 48);
  EXPECT_LE(framesOf4C, 56);
  EXPECT_EQ(std::vector<uint32_t>(shown.begin(), shown.begin() + 8), first);
  EXPECT_EQ(Var(0xB000B), 1) << "the second pass's flag";
  EXPECT_EQ(closing, (std::vector<int32_t>{0, 1, 0, 1, 0}));
  // The others hold their first frame for five frame times at 10 a second,
  // once: half a second, which 40 ms frames round up to at most 16 (a
  // sixth frame time would take 18 or more).
  for (size_t i = 1; i < first.size(); ++i) {
    if (first[i] == 0x20B4C) continue;
    EXPECT_GE(stays[i], 12) << i;
    EXPECT_LE(stays[i], 16) << i;
  }
  for (size_t i = first.size(); i < shown.size(); ++i) {
    EXPECT_EQ(shown[i], i % 2 == 0 ? 0x20B4Bu : 0x20B4Fu) << i;
  }
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  // Taps never leave the arrival.
  Tap(120, 60);
  DoubleTap(120, 60);
  Frames(5);
  EXPECT_EQ(CurrentRoom(), kHub);
  // The arrival's line is cut off on the way out.
  ASSERT_TRUE(RunUntil([this] { return Scene().GetMainTalker()->IsBusy(); }, 300));
  Key(1);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x10002u);
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy()) << "everything stopped on the way out";
  EXPECT_EQ(Var(0xB0017), 0);
}

TEST_F(Room20006Test, WithRoom10002sVariableTheArrivalOnlyRecordsKeys) {
  EnterHub({{0x2000E, 1}}, true);
  EXPECT_TRUE(Object(0x20B4C).visible);
  EXPECT_FALSE(Object(0x20B4E).visible);
  // The slow pass plays as in a new game's arrival, two passes of its two
  // frames at two a second (two seconds of 40 ms frames), and stays.
  int playing = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Clip(0x20B4C)->GetPlayState() != PLAY_PLAYING) return true;
        ++playing;
        return false;
      },
      200));
  EXPECT_GE(playing, 48);
  EXPECT_LE(playing, 56);
  EXPECT_TRUE(Object(0x20B4C).visible);
  Frames(200);
  Key(1);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Var(0xB0017), 1) << "kept until the variable is cleared";
  EXPECT_TRUE(Journal("line").empty());
}

// Each idle clip holds its first frame for ten frame times: the idle clip
// three passes at 10 frames per second, the break one pass at its own rate.
TEST_F(Room20006Test, TheHostAlternatesHisIdleClips) {
  EnterHub();
  struct Shown {
    uint32_t id;
    uint32_t passes;
    int fps;
    std::vector<int> frames;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  RunUntil(
      [&] {
        for (uint32_t id : {0x20B33u, 0x20B0Bu}) {
          if (Object(id).visible && (shown.empty() || shown.back().id != id)) {
            EXPECT_EQ(Object(id).frame, 1) << std::hex << id;
            EXPECT_FALSE(Object(id == 0x20B33u ? 0x20B0Bu : 0x20B33u).visible);
            const CAnimSprite* clip = Clip(id);
            shown.push_back({id, clip->m_nRepeat, clip->GetFps(), clip->m_vFrameList});
          }
        }
        return shown.size() == 4;
      },
      300);
  const int breakFps = Clip(0x20B0B)->GetFps();
  const std::vector<int> held(10, 1);
  const Shown idle{0x20B33, 3, 10, held};
  const Shown pause{0x20B0B, 1, breakFps, held};
  EXPECT_EQ(shown, (std::vector<Shown>{idle, pause, idle, pause}));
}

TEST_F(Room20006Test, OnEventSyncKeepsSoundsClipsAndTheShadowInStep) {
  shadows = true;
  EnterHub({{0xB001C, 1}});
  Frame();
  EXPECT_TRUE(Object(0x20B8A).visible);
  EXPECT_EQ(Var(0xB001C), 0);
  EXPECT_TRUE(Object(0x1062B).visible) << "the Shadows option is on";
  // The pose change comes while the conversation still holds the host.
  EnterHub({});
  Frame();
  Lock(0x100121, true);
  Sprite(0x20B87)->Show(1, 1);
  SetVar(0xB001C, 1);
  Frame();
  EXPECT_TRUE(Object(0x20B8A).visible);
  EXPECT_FALSE(Object(0x20B87).visible);
  Lock(0x100121, false);
  // The keeper's activity pauses on its first frame while the keeper talks.
  Frames(5);
  Lock(0x100123, true);
  Frame();
  EXPECT_EQ(Var(0xB002D), 0);
  EXPECT_EQ(Object(0x20B0A).frame, 1);
  Lock(0x100123, false);
  Frame();
  EXPECT_EQ(Var(0xB002D), 1);
  EXPECT_EQ(Clip(0x20B0A)->GetPlayState(), PLAY_PLAYING) << "it goes on once the keeper is free";
  // Started once, not again on every tick: it plays on through its frames.
  EXPECT_TRUE(RunUntil([this] { return Object(0x20B0A).frame >= 3; }, 50));
  // Clip 0x20B49's first frames each sound 0xD0124.
  ASSERT_TRUE(RunUntil([this] { return !Journal("sound 0xd0124").empty(); }, 100));
  shadows = false;
  EnterHub({{0xC0002, 1}});
  Frame();
  EXPECT_FALSE(Object(0x1062B).visible);
}

// The keeper's work below sounds on each tick the clip holds one of its
// first three frames, and on none of the frames after them; in the arrival
// it is silent.
TEST_F(Room20006Test, TheKeepersWorkSoundsOnItsFirstThreeFramesOnly) {
  constexpr uint32_t kClip = 0x20B49;
  const struct {
    bool arrival;
    int frame;
    size_t plays;
  } cases[] = {{false, 1, 3}, {false, 2, 3}, {false, 3, 3}, {false, 4, 0}, {true, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.arrival ? " arrival" : ""));
    EnterHub({}, c.arrival);
    CAnimSprite* clip = Clip(kClip);
    ASSERT_GE(clip->LastFrame(), 4);
    clip->Show(1, 1);
    clip->Play(PLAY_STOPPED);
    clip->SetFrame(c.frame);
    commands.clear();
    Frames(3);
    EXPECT_EQ(Object(kClip).frame, c.frame);
    EXPECT_EQ(Commands("0xd0124 play").size(), c.plays);
  }
}

// The ambient timer waits 5 to 20 s (frames of 40 ms), plays one of its two
// sounds and starts again.
TEST_F(Room20006Test, TheAmbientTimerPlaysASoundEachTimeItExpires) {
  EnterHub();
  const auto ambient = [this] {
    return Journal("sound 0xd0121").size() + Journal("sound 0xd0122").size();
  };
  for (size_t played = 1; played <= 3; ++played) {
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          ++frames;
          return ambient() == played;
        },
        600))
        << played;
    EXPECT_GE(frames, 5000 / 40 - 1) << played;
    EXPECT_EQ(ambient(), played);
  }
}
TEST_F(Room20006Test, TheForcedExitWaitsForTheKeeper) {
  EnterHub({{0xB0012, 1}});
  Lock(0x100123, true);
  Frames(5);
  EXPECT_EQ(CurrentRoom(), kHub);
  // A line still going when the hero is sent is cut off.
  Say(11017);
  Frames(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  Lock(0x100123, false);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x20007u);
  EXPECT_FALSE(Scene().GetMainTalker()->IsBusy()) << "everything stopped on the way out";
  Frame();
  // Room 0x20007 raises its news on this arrival, which clears texts of
  // older news.
  EXPECT_EQ(Journal("text+"), Lines{"text+ 12157"});
}

}  // namespace
}  // namespace kit
