// Room 0x400002's scripts on the room kit: the hooks of its lines (by text
// and line index), the scene of lines 24184 and 24185 that opens the way,
// the second character's sequence at the spot and the items it gives
// once, the clips rebuilt for three lines of the second phase; the lines
// and the departure the dialogue leaves pending, the idle of the first
// phase, the cycle of the third character, and the countdown the room
// carries.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "resources/Timer.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400002Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room400002 {
namespace hooks {
namespace {

class Room400002HooksTest : public Room400002Fixture {
 protected:
  // The journal's lines among those given.
  Lines Sounds(const Lines& wanted) const {
    Lines lines;
    for (const std::string& line : journal) {
      if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) lines.push_back(line);
    }
    return lines;
  }
  // Which entries the first character's talking and listening clips carry.
  void ExpectFirstClipsFrom(uint32_t talkEntry, uint32_t listenEntry) {
    const tables::Made made[] = {{0x21807, talkEntry}, {0x21834, listenEntry}};
    tables::ExpectMadeFrom(Scene(), made);
  }
  CTimer* IdleTimer() { return dynamic_cast<CTimer*>(Scene().FindObject(0xF0002)); }
  // The idle timer runs out at once: a running timer ignores a new start.
  void ExpireIdleTimer() {
    ASSERT_NE(IdleTimer(), nullptr);
    IdleTimer()->Stop();
    IdleTimer()->Start(0);
  }
};

TEST_F(Room400002HooksTest, TheWayOpensWithTheSceneOfLines24184And24185) {
  EnterRoomWith(kRoom, {{kSecondPhase, 1}}, Point{300, 190});
  // Sound 0xD02C5 goes with 0x2182F's first frame, and with 0x2182C's
  // frame 13.
  const auto played = [this] { return Commands("0xd02c5 play").size(); };
  // Said as a conversation says them; the kit, given no frame, only starts
  // each line.
  EXPECT_NONFATAL_FAILURE(SayHooked(24184, 0, 0, 0), "still said");
  // The hero's two clips, one after the other.
  std::vector<ShownIds> clips;
  everyFrame = [&] {
    ShownIds shown;
    for (uint32_t id : {0x2182Eu, 0x2182Fu}) {
      if (Object(id).visible) shown.push_back(id);
    }
    if (clips.empty() || clips.back() != shown) clips.push_back(shown);
  };
  ASSERT_TRUE(RunUntil([&] { return played() > 0; }, 400));
  everyFrame = nullptr;
  EXPECT_EQ(clips, (std::vector<ShownIds>{{}, {0x2182E}, {0x2182F}}));
  EXPECT_TRUE(Object(0x2182F).visible);
  EXPECT_EQ(Object(0x2182F).frame, 1);
  // A glimpse of 0x1082B for 500 ms: the 13 frames of 40 ms that begin in
  // it.
  int glimpse = 0;
  for (int i = 0; i < 400; ++i) {
    Frame();
    if (Object(0x1082B).visible) ++glimpse;
  }
  EXPECT_EQ(glimpse, 13);
  EXPECT_EQ(Hero().pos, OnWalkGrid({487, 190}));
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 270));
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Object(0x2182C).visible);
  EXPECT_EQ(Object(0x2182C).frame, 16);
  for (uint32_t id : {0x2182Eu, 0x2182Fu, 0x1082Bu}) EXPECT_FALSE(Object(id).visible);
  EXPECT_GT(Object(0x1082B).pos.x, 0);
  EXPECT_EQ(Object(0x1082B).pos.y, 0);
  EXPECT_EQ(Sounds({"sound 0xd02c5", "sound 0xd02c7"}), (Lines{"sound 0xd02c5", "sound 0xd02c7"}));
  EXPECT_EQ(Var(kWayOpen), 0);

  const size_t before = played();
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_NONFATAL_FAILURE(SayHooked(24185, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([&] { return played() > before; }, 200));
  EXPECT_EQ(Object(0x2182C).frame, 13);
  Frames(200);
  EXPECT_EQ(Items(), (ItemList{0xA02A4}));
  EXPECT_EQ(Var(kWayOpen), 1);
  EXPECT_EQ(Var(VarArrivalRemark), 1);
  EXPECT_EQ(Clip(0x2182C)->m_vFrameList, (std::vector<int>{16, 13, 14, 15, 16}));
  EXPECT_EQ(Clip(0x2182C)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x2182C)->m_nFps, 4);
  // The hero's two clips of the scene: once, then twice, at 5 frames a
  // second.
  EXPECT_EQ(Clip(0x2182E)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x2182F)->m_nRepeat, 2u);
  for (uint32_t id : {0x2182Eu, 0x2182Fu}) EXPECT_EQ(Clip(id)->GetFps(), 5) << std::hex << id;
  EXPECT_FALSE(Hero().visible);
  // The right exit works at once, once the talk is over; the walk map
  // changes only at the next Enter.
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Scene().GetWalkMap(), Scene().FindRoomObject(0x6001D));
  DoubleTap(540, 185);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x400003u);

  // Come from the right of the way, he turns to it all the same.
  EnterRoomWith(kRoom, {{kSecondPhase, 1}}, Point{580, 190});
  EXPECT_NONFATAL_FAILURE(SayHooked(24184, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([this] { return Object(0x2182E).visible; }, 400));
  EXPECT_EQ(Hero().facing, 270);
}

TEST_F(Room400002HooksTest, TheSpotHooksTakeTheLineIndex) {
  // Said by the hero as a conversation says them: what lies on the spot as
  // the line starts (its hook before done) and as the talk ends (its hook
  // after done), and whether the hero went to the spot for his gesture
  // before the line and after it.
  struct Case {
    const char* name;
    uint32_t text;
    int line;
    // The start: the object on the spot, or the item's picture.
    bool fromObject;
    ShownIds atLine, atEnd;
    bool before, after;
  };
  const Case cases[] = {
      {"24170 line 0: the item goes on the spot before it",
       24170,
       0,
       true,
       {kSpotPicture},
       {kSpotPicture},
       true,
       false},
      {"24170 line 1: the object comes back after it",
       24170,
       1,
       false,
       {kSpotPicture},
       {kSpotObject},
       // Line 0, said first, puts the item there before it.
       true,
       true},
      {"24006: the object taken before, put back after",
       24006,
       0,
       true,
       {},
       {kSpotObject},
       true,
       true},
      {"24171: nothing", 24171, 0, true, {kSpotObject}, {kSpotObject}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom,
                  {{kRoom400002SpotEmptied, c.fromObject ? 0 : 1},
                   {kRoom400002ItemOnSpot, c.fromObject ? 0 : 1}},
                  Point{200, 190});
    const std::string started = "line " + std::to_string(c.text) + ":" + std::to_string(c.line);
    bool lineSeen = false;
    bool before = false;
    bool after = false;
    const LineStages stages = SayHeld({}, c.text, c.line, 0, {kSpotObject, kSpotPicture}, [&] {
      CActor& hero = *Scene().GetHero();
      if (!lineSeen && !Journal(started).empty()) {
        lineSeen = true;
        hero.m_ptTarget = Point();
      }
      (lineSeen ? after : before) |= hero.m_ptTarget == Point(122, 157);
    });
    EXPECT_EQ(stages.atLine, c.atLine);
    EXPECT_EQ(stages.atEnd, c.atEnd);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(Room400002HooksTest, TheSequenceAtTheSpotGivesEachItemOnce) {
  struct Case {
    const char* name;
    uint32_t text;
    int emptied, onSpot, gaveA3, gaveA5;
    ItemList items;
    int gaveA3After, gaveA5After;
  };
  const Case cases[] = {
      {"object there", 24153, 0, 0, 0, 0, {0xA02A3}, 1, 0},
      {"object there, given before", 24163, 0, 0, 1, 0, {}, 1, 0},
      {"item there", 24163, 1, 1, 0, 0, {0xA02A5}, 0, 1},
      {"item there, given before", 24153, 1, 1, 0, 1, {}, 0, 1},
      {"spot empty", 24153, 1, 0, 0, 0, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom,
                  {{kSecondPhase, 1},
                   {kRoom400002SpotEmptied, c.emptied},
                   {kRoom400002ItemOnSpot, c.onSpot},
                   {kRoom400002GaveA02A3, c.gaveA3},
                   {kRoom400002GaveA02A5, c.gaveA5}},
                  Point{200, 190});
    // Line 24152's end of the hero's idle variant does not come with it.
    Scene().GetHero()->SetIdleVariant(2);
    const bool objectThere = Object(kSpotObject).visible;
    const bool pictureThere = Object(kSpotPicture).visible;
    // The character, held, reaches for the spot with the clips of what the
    // variables say lies there; what does goes at the reaching clip's third
    // frame.
    const uint32_t there = objectThere ? kSpotObject : kSpotPicture;
    const uint32_t reach = c.onSpot == 1 ? 0x2183A : 0x2180D;
    const uint32_t hold = c.onSpot == 1 ? 0x2183B : 0x2180E;
    int reachFrame = -1;
    const LineStages sequence =
        SayHeld({kSecond}, c.text, 0, 0,
                {kSecondListen2, 0x2180A, 0x2180B, 0x2180C, reach, hold, 0x2180F, 0x21820, 0x21821,
                 0x21822, 0x21823},
                [&] {
                  if (reachFrame < 0 && (objectThere || pictureThere) && !Object(there).visible)
                    reachFrame = Object(reach).frame;
                });
    EXPECT_EQ(sequence.seen, (std::vector<ShownIds>{{kSecondListen2},
                                                    {0x2180A},
                                                    {0x2180B},
                                                    {0x2180C},
                                                    {reach},
                                                    {hold},
                                                    {reach},
                                                    {0x2180F},
                                                    {0x21820},
                                                    {0x21821},
                                                    {0x21822},
                                                    {0x21823},
                                                    {0x2180A},
                                                    {kSecondListen2}}));
    if (objectThere || pictureThere) {
      EXPECT_EQ(reachFrame, 3);
    }
    EXPECT_EQ(Items(), c.items);
    EXPECT_EQ(Var(kRoom400002GaveA02A3), c.gaveA3After);
    EXPECT_EQ(Var(kRoom400002GaveA02A5), c.gaveA5After);
    // What lay on the spot is back, the listen clip shows again, and the
    // clips played backward run forward again.
    EXPECT_EQ(Object(kSpotObject).visible, objectThere);
    EXPECT_EQ(Object(kSpotPicture).visible, pictureThere);
    EXPECT_TRUE(Object(0x21837).visible);
    for (uint32_t id : {0x2180Au, 0x2180Du, 0x2183Au, 0x2180Eu, 0x2183Bu, 0x21823u}) {
      EXPECT_FALSE(Object(id).visible) << std::hex << id;
    }
    for (uint32_t id : {0x2180Au, 0x2180Du, 0x2183Au}) EXPECT_EQ(Clip(id)->m_nDirection, 0);
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(165, 165)) << "stopped there for his gesture";
    EXPECT_EQ(Scene().GetHero()->GetIdleVariant(), 2);
    EXPECT_EQ(Sounds({"sound 0xd02c3", "sound 0xd02c8"}),
              (Lines{"sound 0xd02c3", "sound 0xd02c8"}));
    // Its clips, each with its passes, at 4 frames a second.
    const std::pair<uint32_t, unsigned> passes[] = {
        {0x2180A, 1}, {0x2180B, 1}, {0x2180C, 3}, {reach, 1},   {hold, 3},
        {0x2180F, 1}, {0x21820, 3}, {0x21821, 4}, {0x21822, 1}, {0x21823, 2}};
    for (const auto& [clip, repeat] : passes) {
      EXPECT_EQ(Clip(clip)->m_nRepeat, repeat) << std::hex << clip;
      EXPECT_EQ(Clip(clip)->GetFps(), 4) << std::hex << clip;
    }
  }
}

TEST_F(Room400002HooksTest, ThreeLinesRebuildTheFirstCharactersClipsInTheSecondPhase) {
  for (const uint32_t text : {24040u, 24042u, 24054u}) {
    for (const int phase : {0, 1}) {
      SCOPED_TRACE(std::to_string(text) + " phase " + std::to_string(phase));
      EnterRoomWith(kRoom, {{kSecondPhase, phase}});
      Hook(true, text, 0, 2);
      ExpectFirstClipsFrom(phase ? 0x81808u : 0x81807u, phase ? 0x81835u : 0x81834u);
      for (uint32_t id : {0x21807u, 0x21834u}) {
        EXPECT_EQ(Object(id).pos, Point(238, 95));
        EXPECT_EQ(Object(id).layer, 40);
        EXPECT_TRUE(dynamic_cast<CSpriteGroup*>(Scene().FindObject(kFirst))->Contains(id));
      }
      EXPECT_EQ(Object(0x21834).visible, phase == 0);
      EXPECT_FALSE(Object(0x21807).visible) << "rebuilt hidden";
      Hook(false, text, 0, 2);
      ExpectFirstClipsFrom(0x81807, 0x81834);
    }
  }
}

TEST_F(Room400002HooksTest, TheOtherHooksOfTheHeroAndTheCharacters) {
  // The hero's animation of line 24029, and back after it.
  EnterRoomWith(kRoom, {});
  std::optional<bool> heroAtLine;
  std::optional<int> poseAtLine;
  const LineStages pose = SayHeld({}, 24029, 0, 0, {0x21831, 0x21832}, [&] {
    if (!heroAtLine && !Journal("line 24029:0").empty()) {
      heroAtLine = Hero().visible;
      poseAtLine = Clip(0x21832)->GetPlayState();
    }
  });
  EXPECT_EQ(pose.seen, (std::vector<ShownIds>{{}, {0x21831}, {0x21832}, {}}));
  EXPECT_EQ(heroAtLine, false);
  EXPECT_EQ(poseAtLine, int{PLAY_PLAYING});
  EXPECT_EQ(Clip(0x21832)->m_nRepeat, 10u);
  EXPECT_EQ(Clip(0x21832)->GetFps(), 5);
  EXPECT_EQ(Clip(0x21831)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x21831)->GetFps(), 5);
  EXPECT_TRUE(Hero().visible);

  // The first character's gestures before 24099 and 24100, while a
  // conversation holds it; after 24099 the second character, held too,
  // changes into its second phase (the dialogue has raised the phase by
  // then), its picture coming at 0x21825's frame 14.
  SetVar(kSecondPhase, 1);
  for (uint32_t text : {24099u, 24100u}) Scene().SetTextEnabled(text, true);
  Sprite(kSecondIdleVariant)->Show(1, 0);
  int frameAtPicture = -1;
  const LineStages gestures =
      SayHeld({kFirst, kSecond}, 24099, 0, 0,
              {kFirstListen, 0x21806, 0x10822, kFirstListen2, kSecondIdleVariant, kSecondIdle,
               0x21825, 0x10823, 0x21826, 0x21827, kSecondListen2},
              [&] {
                if (frameAtPicture < 0 && Object(0x10823).visible)
                  frameAtPicture = Object(0x21825).frame;
              });
  EXPECT_EQ(gestures.seen,
            (std::vector<ShownIds>{{kFirstListen, kSecondIdleVariant, kSecondIdle},
                                   {0x21806, kSecondIdleVariant, kSecondIdle},
                                   {0x10822, kFirstListen2, kSecondIdleVariant, kSecondIdle},
                                   {0x10822, kFirstListen2, 0x21825},
                                   {0x10822, kFirstListen2, 0x21825, 0x10823},
                                   {0x10822, kFirstListen2, 0x10823, 0x21826},
                                   {0x10822, kFirstListen2, 0x10823, 0x21827},
                                   {0x10822, kFirstListen2, 0x10823, kSecondListen2}}));
  EXPECT_EQ(frameAtPicture, 14) << "the picture comes at 0x21825's frame 14";
  EXPECT_EQ(Var(kFirstPairNext), 1);
  EXPECT_EQ(Journal("text- "), Lines{"text- 24172"});
  // Neither 24099's gesture nor the second character's change comes with
  // it.
  const LineStages twice =
      SayHeld({kFirst}, 24100, 0, 0, {kFirstListen2, 0x21804, 0x21805, 0x21806, 0x21825});
  EXPECT_EQ(twice.seen,
            (std::vector<ShownIds>{{kFirstListen2}, {0x21804}, {0x21805}, {kFirstListen2}}));
  // The second character's three clips, one pass, one pass, three passes;
  // the first character's gesture once at 6 frames a second, then its two
  // clips twice each.
  const std::tuple<uint32_t, unsigned, int> passes[] = {{0x21825, 1, 4}, {0x21826, 1, 4},
                                                        {0x21827, 3, 4}, {0x21806, 1, 6},
                                                        {0x21804, 2, 4}, {0x21805, 2, 4}};
  for (const auto& [clip, repeat, fps] : passes) {
    EXPECT_EQ(Clip(clip)->m_nRepeat, repeat) << std::hex << clip;
    EXPECT_EQ(Clip(clip)->GetFps(), fps) << std::hex << clip;
  }

  // Its gesture after 24160 and 24166, held.
  for (const uint32_t text : {24160u, 24166u}) {
    Sprite(kSecondListen2)->Show(1, 0);
    const LineStages gesture = SayHeld({kSecond}, text, 0, 0, {kSecondListen2, 0x21839});
    EXPECT_EQ(gesture.seen, (std::vector<ShownIds>{{kSecondListen2}, {0x21839}, {kSecondListen2}}));
    EXPECT_EQ(Clip(0x21839)->m_nRepeat, 3u);
    EXPECT_EQ(Clip(0x21839)->GetFps(), 4);
  }

  // The hero's idle variant ends after 24152 and 24159, and he turns
  // before 24032.
  for (const uint32_t text : {24152u, 24159u}) {
    Scene().GetHero()->SetIdleVariant(2);
    Hook(false, text, 0, 2);
    EXPECT_EQ(Scene().GetHero()->GetIdleVariant(), 0);
  }
  const Point at = Hero().pos;
  Scene().PlaceHero(at.x, at.y, 90);
  Frame();
  ASSERT_EQ(Hero().facing, 90);
  SayHooked(24032, 0);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 0));

  // The hero answers 24115, 24120 and 24126 with 24131.
  journal.clear();
  for (const uint32_t text : {24115u, 24120u, 24126u}) Hook(false, text, 0, 60);
  EXPECT_EQ(Journal("line "), (Lines{"line 24131:0", "line 24131:0", "line 24131:0"}));

  // The interlude after 27094.
  Hook(false, 27095, 0, 2);
  EXPECT_TRUE(Journal("cutscene ").empty()) << "nor after the next text";
  Hook(false, 27094, 0, 2);
  EXPECT_EQ(Journal("cutscene "), Lines{"cutscene 0x400008"});
}

// The texts next to the hooked ones, before and after their lines 0 and
// 2, change nothing: nothing on the spot, no step, turn or pose of the
// hero, no clip of the two characters, no item, line or cutscene. In the
// second phase, with the object on the spot, the characters held.
TEST_F(Room400002HooksTest, TheTextsBesideTheHookedOnesDoNothing) {
  EnterRoomWith(kRoom, {{kSecondPhase, 1}, {VarCountdownOn, 1}, {VarCountdownMs, 60000}},
                Point{300, 190});
  Scene().AddItem(0xA0281);
  // The third character's endless cycle sounds on its own.
  quiet.insert(quiet.end(), {"sound 0xd02c4", "sound 0xd02c6"});
  Lock(kFirst, true);
  Lock(kSecond, true);
  Frames(20);
  const uint32_t texts[] = {25026, 24007, 24033, 24030, 24101, 24171, 24186, 24041, 24043,
                            24055, 24116, 24121, 24127, 24154, 24164, 24161, 24167, 27095};
  const uint32_t vars[] = {kWayOpen,
                           kFirstPairNext,
                           kRoom400002SpotEmptied,
                           kRoom400002ItemOnSpot,
                           kRoom400002GaveA02A3,
                           kRoom400002GaveA02A5,
                           VarArrivalRemark};
  const uint32_t objects[] = {kSpotObject,    kSpotPicture, 0x21831, 0x21832, kFirstListen2,
                              0x21806,        0x10822,      0x21804, 0x21805, 0x2182C,
                              0x2182E,        0x2182F,      0x1082B, 0x21825, 0x10823,
                              kSecondListen2, 0x21839,      0x2180A, 0x2180F};
  ExpectHooksChangeNothing(texts, vars, objects);
  // Nor do they rebuild the first character's clips.
  ExpectFirstClipsFrom(0x81807, 0x81834);
}

TEST_F(Room400002HooksTest, PendingLinesWaitUntilTheCharactersAreFree) {
  EnterRoomWith(kRoom, {{kSecondPhase, 1}});
  Lock(kSecond, true);
  SetVar(kPendingSecondGesture, 1);
  SetVar(kPendingFirstGesture, 1);
  Frames(3);
  // 24100 waits for both characters, 24099 only for the first.
  EXPECT_EQ(Var(kPendingSecondGesture), 1);
  EXPECT_EQ(Var(kPendingFirstGesture), 0);
  EXPECT_EQ(GroupListen(kFirst), 0x21835u);
  EXPECT_EQ(Journal("text+ "), Lines{"text+ 24099"});
  RunUntilTalkDone();
  Lock(kSecond, false);
  Frame();
  EXPECT_EQ(Var(kPendingSecondGesture), 0);
  EXPECT_EQ(GroupListen(kSecond), 0x21837u);
  EXPECT_TRUE(Object(0x21837).visible);
  EXPECT_FALSE(Object(0x21836).visible);
  RunUntilTalkDone();
  EXPECT_EQ(Journal("line "), (Lines{"line 24099:0", "line 24100:0"}));

  // The first character's change of clip.
  Lock(kFirst, true);
  SetVar(kPendingFirstClip, 1);
  Frames(2);
  EXPECT_EQ(Var(kPendingFirstClip), 1);
  Lock(kFirst, false);
  Frame();
  EXPECT_EQ(Var(kPendingFirstClip), 0);
  EXPECT_TRUE(Object(0x21835).visible);
  EXPECT_FALSE(Object(0x21834).visible);
  EXPECT_EQ(Clip(0x21835)->GetPlayState(), PLAY_PLAYING);
}

TEST_F(Room400002HooksTest, TheDepartureWaitsForTheVoiceAndStoresNoTime) {
  EnterRoomWith(kRoom, {{VarCountdownOn, 1}, {VarCountdownMs, 90000}});
  Lock(kVoice, true);
  SetVar(kPendingDeparture, 1);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kRoom);
  Lock(kVoice, false);
  SetVar(VarCountdownMs, 5);
  // Checked as the next room starts, before its own first event stores.
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == 0x400003u; }, 2));
  EXPECT_EQ(Var(kPendingDeparture), 0);
  EXPECT_EQ(Var(VarCountdownMs), 5);
}

TEST_F(Room400002HooksTest, TheCountdownRunsThroughTheRoom) {
  // Resumed in Start and stored after every event.
  EnterRoomWith(kRoom, {{VarCountdownOn, 1}, {VarCountdownMs, 60000}});
  Frames(25);
  EXPECT_NEAR(Var(VarCountdownMs), 59000, 50);
  // Its end: the hero's line, before which the item turns back.
  Scene().AddItem(0xA0281);
  SetVar(VarCountdownMs, 40);
  LoadSavedGame(kRoom, Point{200, 190}, 0);
  RunUntil([this] { return !Journal("line 25025").empty(); }, 100);
  RunUntilTalkDone();
  EXPECT_EQ(Items(), (ItemList{0xA00C3}));
  EXPECT_EQ(Var(VarCountdownOn), 0);
  EXPECT_EQ(Var(VarCountdownMs), 0);
}

TEST_F(Room400002HooksTest, TheIdleOfTheFirstPhasePlaysTwiceAndStartsAgain) {
  EnterRoomWith(kRoom, {});
  ASSERT_TRUE(RunUntil([this] { return Object(0x21824).visible; }, 25 * 21));
  EXPECT_FALSE(Object(0x2183D).visible);
  EXPECT_EQ(Clip(0x21824)->m_nRepeat, 2u);
  ASSERT_TRUE(RunUntil([this] { return !Object(0x21824).visible; }, 300));
  EXPECT_TRUE(Object(0x2183D).visible);
  ASSERT_NE(IdleTimer(), nullptr);
  EXPECT_TRUE(IdleTimer()->IsRunning());

  // Ended while the character talks: held until it is free, the timer not
  // started again before.
  EnterRoomWith(kRoom, {});
  ExpireIdleTimer();
  ASSERT_TRUE(RunUntil([this] { return Object(0x21824).visible; }, 5));
  Lock(kSecond, true);
  ASSERT_TRUE(RunUntil([this] { return Clip(0x21824)->m_bFinished != 0; }, 300));
  Frames(3);
  EXPECT_TRUE(Object(0x21824).visible);
  EXPECT_FALSE(IdleTimer()->IsRunning());
  Lock(kSecond, false);
  Frames(2);
  EXPECT_FALSE(Object(0x21824).visible);
  EXPECT_TRUE(IdleTimer()->IsRunning());

  // Run out while the character talks: no idle, and the timer stays off
  // for the rest of the visit.
  EnterRoomWith(kRoom, {});
  Lock(kSecond, true);
  ExpireIdleTimer();
  Frames(5);
  Lock(kSecond, false);
  Frames(25 * 31);
  EXPECT_FALSE(Object(0x21824).visible);
  EXPECT_TRUE(Object(0x2183D).visible);
  EXPECT_FALSE(IdleTimer()->IsRunning());

  // None in the second phase, though the timer runs out.
  EnterRoomWith(kRoom, {{kSecondPhase, 1}});
  ExpireIdleTimer();
  Frames(5);
  EXPECT_FALSE(Object(0x21824).visible);
}

TEST_F(Room400002HooksTest, TheThirdCharacterCyclesEndlessly) {
  EnterRoomWith(kRoom, {});
  // Sound 0xD02C4 with the first clip's frame 2.
  ASSERT_TRUE(RunUntil([this] { return !Commands("0xd02c4 play").empty(); }, 200));
  EXPECT_EQ(Object(0x2182A).frame, 2);
  ASSERT_TRUE(RunUntil([this] { return Object(0x2182B).visible; }, 200));
  EXPECT_FALSE(Object(0x2182A).visible);
  EXPECT_EQ(Object(0x2182A).frame, Clip(0x2182A)->LastFrame());
  EXPECT_EQ(Clip(0x2182B)->GetFps(), 3);
  EXPECT_EQ(Clip(0x2182B)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([this] { return Object(0x10826).visible; }, 100));
  EXPECT_EQ(Object(0x2182B).frame, Clip(0x2182B)->LastFrame());
  ASSERT_TRUE(RunUntil([this] { return Object(0x2182A).visible; }, 200));
  EXPECT_FALSE(Object(0x2182B).visible);
  EXPECT_FALSE(Object(0x10826).visible);
  EXPECT_EQ(Clip(0x2182A)->GetPlayState(), PLAY_PLAYING);
  const Lines sounds = Journal("sound ");
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound 0xd02c4"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound 0xd02c6"), sounds.end());
}

}  // namespace
}  // namespace hooks
}  // namespace kit::room400002
