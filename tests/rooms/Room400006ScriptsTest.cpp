// Room 0x400006's scripts on the room kit: the lines and clip changes the
// dialogue leaves pending, the second character's pose and listen clips,
// its chatter and the chatter counter, the line hooks, and on every frame
// the first character's layer and the sound of its going.
#include <gtest/gtest.h>

#include "tests/rooms/Room400006Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room400006test {
namespace {

// Each request waits for the character it names and starts its line with
// the listen clip it sets; a request whose character is held stays raised.
TEST_F(Room400006Test, DeferredLinesWaitForTheirCharacter) {
  struct Case {
    const char* name;
    uint32_t request;
    uint32_t held;  // 0: nobody
    bool stays;     // the request waits for its character
    Lines lines;
    uint32_t listener;
    uint32_t listen;
    std::vector<ObjectCheck> objects = {};
  };
  const Case cases[] = {
      {"remark, whoever is held", VarArrivalRemarkPending, 0, false, {"line 27001:0"}, 0, 0},
      {"27003", kWantsGesture, 0, false, {"line 27003:0"}, kFirst, 0x21B2D},
      {"27003, first held", kWantsGesture, kFirst, true, {}, kFirst, 0x21B2B},
      {"27005", kWantsTurn, kSecond, false, {"line 27005:0"}, kFirst, 0x21B27, {{0x21B17, false}}},
      {"27005, first held", kWantsTurn, kFirst, true, {}, kFirst, 0x21B2B, {{0x21B17, true}}},
      {"27013", kWantsPicture, 0, false, {"line 27013:0"}, kFirst, 0x21B2C},
      {"27013, first held", kWantsPicture, kFirst, true, {}, kFirst, 0x21B2B},
      {"27075, whoever is held", kWantsHeroOut, kSecond, false, {"line 27075:0"}, kFirst, 0x21B23},
      {"27076", kWantsHeroOutReply, kFirst, false, {"line 27076:0"}, kFirst, 0x21B23},
      {"27076, second held", kWantsHeroOutReply, kSecond, true, {}, kFirst, 0x21B2B},
      {"27078", kWantsExchange, kFirst, false, {"line 27078:0"}, kSecond, 0x21B33},
      {"27078, second held", kWantsExchange, kSecond, true, {}, kSecond, 0x21B2F},
      {"27082",
       kWantsSecondGone,
       kFirst,
       false,
       {"line 27082:0"},
       kFirst,
       0x21B28,
       {{kSecond, false}}},
      {"27082, second held",
       kWantsSecondGone,
       kSecond,
       true,
       {},
       kFirst,
       0x21B2B,
       {{kSecond, true}}},
      {"the first hidden", kWantsFirstHidden, kSecond, false, {}, 0, 0, {{kFirst, false}}},
      {"the first hidden, held", kWantsFirstHidden, kFirst, true, {}, 0, 0, {{kFirst, true}}},
      {"idle pose",
       kWantsIdlePose,
       kSecond,
       false,
       {},
       kFirst,
       0x21B27,
       {{kIdlePose, true}, {0x21B13, false}, {0x21B2C, false}, {0x21B38, false}}},
      {"idle pose, first held",
       kWantsIdlePose,
       kFirst,
       true,
       {},
       kFirst,
       0x21B2B,
       {{kIdlePose, false}, {0x21B13, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clips a request hides are shown first; the idle pose hidden.
    Enter();
    for (uint32_t id : {0x21B17u, 0x21B13u, 0x21B2Cu, 0x21B38u, kSecond, kFirst})
      Sprite(id)->Show(1, 1);
    Sprite(kIdlePose)->Show(0, 1);
    if (c.held != 0) Lock(c.held, true);
    if (c.request == VarArrivalRemarkPending) Lock(kFirst, true);
    SetVar(c.request, 1);
    Frame();
    // A hooked line shows in the journal once its before-hook is done.
    if (!c.lines.empty()) RunUntil([&] { return !Journal("line ").empty(); }, 300);
    const bool taken = !c.stays;
    EXPECT_EQ(Var(c.request), taken ? 0 : 1);
    if (c.held != 0) Lock(c.held, false);
    if (c.request == VarArrivalRemarkPending) Lock(kFirst, false);
    EXPECT_EQ(Journal("line "), c.lines);
    if (c.listener != 0) {
      EXPECT_EQ(GroupListen(c.listener), c.listen);
    }
    for (const ObjectCheck& check : c.objects) EXPECT_EQ(Shown(check.id), *check.visible);
    if (c.request == kWantsIdlePose) {
      EXPECT_EQ(Var(kIdlePoseTaken), taken ? 1 : 0);
      if (taken) {
        EXPECT_EQ(Clip(kIdlePose)->GetPlayState(), PLAY_PLAYING);
      }
    }
    if (c.request == VarArrivalRemarkPending) {
      EXPECT_EQ(Journal("text"), Lines{"text+ 27001"});
    }
  }
}

// The second character's reactions, each once it is free: its pose with the
// chatter timer, and the listen-clip switches, the last of which starts the
// chatter over at line 27100.
TEST_F(Room400006Test, ChatterReactionsAndTheChatterCounter) {
  Enter({{kHeroHidden, 1}});
  Lock(kSecond, true);
  SetVar(kSecondPose, 1);
  Frame();
  EXPECT_EQ(Var(kSecondPose), 1);
  EXPECT_FALSE(Shown(kPose));
  Lock(kSecond, false);
  Sprite(0x21B29)->Show(1, 0);
  Frame();
  EXPECT_EQ(Var(kSecondPose), 0);
  EXPECT_EQ(Var(kRestartChatter), 0);
  EXPECT_TRUE(Shown(kPose));
  EXPECT_FALSE(Shown(0x21B29));
  EXPECT_EQ(Clip(kPose)->GetFps(), 3);
  EXPECT_EQ(Clip(kPose)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(GroupListen(kSecond), 0x21B29u);
  ASSERT_TRUE(Timer()->IsRunning());
  EXPECT_GE(Timer()->GetRemainingMs(), 2900);
  EXPECT_LT(Timer()->GetRemainingMs(), 11000);

  // The switches alternate the listen clip; the last sets the counter back
  // to line 27100 from wherever earlier games of this run left it.
  for (uint32_t request = 0x1C000A; request <= kLastListenSwitch; ++request) {
    SetVar(request, 1);
    Frame();
    EXPECT_EQ(Var(request), 0) << std::hex << request;
    EXPECT_EQ(GroupListen(kSecond), (request - 0x1C000A) % 2 == 0 ? 0x21B2Fu : 0x21B29u)
        << std::hex << request;
  }

  // The chatter: one line each time the timer runs out, counting up; the
  // pose clip stops where it is (the line's speaker then takes its place).
  Lines said;
  for (uint32_t line = 27100; line <= 27102; ++line) {
    journal.clear();
    ExpireChatterTimer();
    Frame();
    EXPECT_EQ(Clip(kPose)->GetPlayState(), PLAY_STOPPED);
    EXPECT_TRUE(RunUntilTalkDone());
    said.push_back(Journal("line ").empty() ? "" : Journal("line ").front());
    // Its line raised the restart: the pose plays on and the timer runs.
    Frame();
    EXPECT_TRUE(Timer()->IsRunning());
    EXPECT_EQ(Clip(kPose)->GetPlayState(), PLAY_PLAYING);
  }
  EXPECT_EQ(said, (Lines{"line 27100:0", "line 27101:0", "line 27102:0"}));
  // Held in a conversation, the second character does not chatter.
  journal.clear();
  Lock(kSecond, true);
  ExpireChatterTimer();
  Frames(2);
  EXPECT_TRUE(Journal("line 2710").empty());
  Lock(kSecond, false);

  // The counter goes on after a room change in the same program run...
  ChangeRoom(0x400005);
  ChangeRoom(kRoom);
  SetVar(kSecondPose, 1);
  Frame();
  journal.clear();
  ExpireChatterTimer();
  Frame();
  EXPECT_EQ(Journal("line "), Lines{"line 27103:0"});
  RunUntilTalkDone();
  // ... and the last switch starts it over.
  SetVar(kLastListenSwitch, 1);
  Frame();
  EXPECT_EQ(Var(kLastListenSwitch), 0);
  EXPECT_EQ(GroupListen(kSecond), 0x21B29u);
  journal.clear();
  ExpireChatterTimer();
  Frame();
  EXPECT_EQ(Journal("line "), Lines{"line 27100:0"});
  RunUntilTalkDone();
}

// The counter belongs to the program run: a room change, a loaded game, a
// new game and a new hidden-hero phase all leave it where it was; only the
// last switch sets it back to line 27100, and so does a counter past the
// last chatter text instead of a missing text.
TEST_F(Room400006Test, TheChatterCounterOutlivesLoadsAndStartsOverOnlyAtTheEnd) {
  struct Case {
    const char* name;
    int linesBefore;
    std::function<void()> step;
    Lines next;
  };
  const Case cases[] = {
      {"a room change",
       2,
       [&] {
         ChangeRoom(0x400005);
         ChangeRoom(kRoom);
         SetVar(kSecondPose, 1);
       },
       {"line 27102:0"}},
      {"a load",
       2,
       [&] {
         LoadSavedGame(kRoom, {200, 200}, 90);
       },
       {"line 27102:0"}},
      {"a new game",
       2,
       [&] {
         Enter({{kHeroHidden, 1}, {kSecondPose, 1}});
       },
       {"line 27102:0"}},
      {"line 27031",
       2,
       [&] {
         SetVar(kHeroHidden, 0);
         Timer()->Stop();
         SayHeld({kFirst}, 27031, 0, 0, {});
         SetVar(kSecondPose, 1);
       },
       {"line 27102:0"}},
      {"the last switch", 2, [&] { SetVar(kLastListenSwitch, 1); }, {"line 27100:0"}},
      {"past the last text", 10, [] {}, {"line 27100:0"}},
      {"nothing", 3, [] {}, {"line 27103:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter set back by the last switch, then `linesBefore` chatter
    // lines.
    Enter({{kHeroHidden, 1}, {kSecondPose, 1}});
    SetVar(kLastListenSwitch, 1);
    Frame();
    for (int i = 0; i < c.linesBefore; ++i) {
      ExpireChatterTimer();
      Frame();
      ASSERT_TRUE(RunUntilTalkDone());
      // The lines' own switches would close the cycle at the tenth.
      for (uint32_t id = 0x1C000A; id <= 0x1C0013; ++id) SetVar(id, 0);
      Frame();
    }
    c.step();
    Frames(2);
    journal.clear();
    ExpireChatterTimer();
    Frame();
    EXPECT_EQ(Journal("line "), c.next);
    RunUntilTalkDone();
  }
}

}  // namespace
}  // namespace kit::room400006test
