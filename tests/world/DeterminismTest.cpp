// The same scripted run gives the same frames every time.
#include <gtest/gtest.h>

#include <map>

#include "tests/world/WorldFixture.h"

namespace test {
namespace {

constexpr uint32_t kFrameVar = 0x200;      // counted up by the frame loop
constexpr uint32_t kCutsceneDone = 0x300;  // the cutscene's done flag

struct RunResult {
  std::vector<std::string> trace;
  std::map<uint32_t, int32_t> vars;
  int frames = 0;
};

// The first room's event script covers each kind of wait: a tap on an object sleeps 300 ms and
// stores the tick count in 0x101, a look polls every 500 ms until the frame number is a multiple
// of 7 and stores it in 0x102, and a double tap on an object requests cutscene 0, waits for its
// done flag, stores the frame in 0x103 and goes to room 2. Its line hook sleeps 500 ms for text 1
// only and stores the frame in 0x104 plus the text id.
void ScriptFirstRoom(ScriptRoom& room) {
  room.onEvent = [](ScriptRoom& self, const CRoomEvent& event) {
    CGameState& state = self.State();
    switch (event.type) {
      case EVT_TAP_OBJECT:
        self.ScriptSleep(300);
        state.SetVar(0x101, static_cast<int32_t>(GetTickCount()));
        break;
      case EVT_LOOK:
        self.WaitUntil([&state] { return state.GetVar(kFrameVar) % 7 == 0; }, 500);
        state.SetVar(0x102, state.GetVar(kFrameVar));
        break;
      case EVT_DOUBLE_OBJECT:
        state.SetVar(kCutsceneDone, 0);
        self.Manager().RequestCutscene(0);
        self.WaitUntil([&state] { return state.GetVar(kCutsceneDone) == 1; }, 0);
        state.SetVar(0x103, state.GetVar(kFrameVar));
        self.Manager().GotoRoom(2);
        return 0;
      default: break;
    }
    return 1;
  };
  room.onHook = [](ScriptRoom& self, const CDialogueHook& hook) {
    self.ScriptSleep(hook.textId == 1 ? 500 : 0);
    self.State().SetVar(0x104 + hook.textId, self.State().GetVar(kFrameVar));
    return 1;
  };
}

// The second room counts every event it gets in 0x400, so a nonzero count shows that the change to
// room 2 happened; a tap on walkable ground also sleeps 500 ms.
void ScriptSecondRoom(ScriptRoom& room) {
  room.onEvent = [](ScriptRoom& self, const CRoomEvent& event) {
    CGameState& state = self.State();
    state.SetVar(0x400, state.GetVar(0x400) + 1);
    if (event.type == EVT_TAP_WALKABLE) self.ScriptSleep(500);
    return 1;
  };
}

// One fixed run of 90 frames at 40 ms a frame, in which the input, the line hooks and the cutscene
// come at set frames, so two calls must give the same trace and variables.
RunResult RunScriptedGame() {
  ClockSetFixedStep(40);
  TestHost host;
  CRoomManager manager(&host);
  for (uint32_t id : {1u, 2u}) {
    auto* room = new ScriptRoom;
    room->SetOwner(&manager);
    room->SetId(id);
    manager.AddRoom(room, id);
  }
  ScriptFirstRoom(*static_cast<ScriptRoom*>(manager.FindRoom(1)));
  ScriptSecondRoom(*static_cast<ScriptRoom*>(manager.FindRoom(2)));
  // -1 while no cutscene plays; onCutscene pauses the rooms and starts the count at 0.
  int cutsceneFrames = -1;
  host.onCutscene = [&] {
    manager.Pause(1, 0);
    cutsceneFrames = 0;
  };
  manager.ChangeRoom(1, 0);

  // Frame -> pen event of that frame.
  const std::map<int, CRoomEvent> input = {
      {2, {EVT_TAP_OBJECT, 10}}, {4, {EVT_TAP_WALKABLE}},   {5, {EVT_DOUBLE_WALKABLE}},
      {6, {EVT_TAP_WALKABLE}},   {7, {EVT_DOUBLE_BLOCKED}}, {14, {EVT_LOOK, 11}},
      {16, {EVT_TAP_WALKABLE}},  {40, {EVT_DOUBLE_OBJECT}}, {41, {EVT_TAP_OBJECT}},
      {60, {EVT_TAP_WALKABLE}},  {61, {EVT_TAP_WALKABLE}},  {70, {EVT_DOUBLE_WALKABLE}},
  };
  RunResult result;
  for (int frame = 1; frame <= 90; ++frame) {
    ClockAdvanceFrame();
    CGameState& state = host.state;
    // Set before the tick, so the scripts' waits and the stored values see this frame's number.
    state.SetVar(kFrameVar, frame);
    // Text 1 comes at frame 3 and text 2 at frame 20, which fill 0x105 and 0x106; the talker is
    // marked as waiting before each hook is posted.
    if (frame == 3 || frame == 20) {
      host.talkerWaiting[0] = true;
      manager.PostDialogueHook({1, 0, frame == 3 ? 1u : 2u, 0, 6});
    }
    // The fifth frame after the request ends the cutscene: a double tap at frame 40 gives 45, the
    // value 0x103 must hold. The flag is set before the resume, so the waiting script finds it set
    // when it runs again.
    if (cutsceneFrames >= 0 && ++cutsceneFrames == 5) {
      // The cutscene player ends: its done flag, then the room resumes.
      state.SetVar(kCutsceneDone, 1);
      manager.Pause(0, 0);
      cutsceneFrames = -1;
    }
    const auto it = input.find(frame);
    // Frames without input tick with a default, empty event.
    const CRoomEvent event = it == input.end() ? CRoomEvent{} : it->second;
    host.Log("F" + std::to_string(frame));
    manager.Tick(event.type, event.a, event.b, 0, 0, frame, 0);
    ++result.frames;
  }
  manager.DestroyRooms();
  ClockSetFixedStep(0);
  result.trace = host.trace;
  // Only the variables the checks read are kept; 0x104 stays out because no hook has text 0.
  for (uint32_t id : {0x101u, 0x102u, 0x103u, 0x105u, 0x106u, 0x400u, kCutsceneDone}) {
    result.vars[id] = host.state.GetVar(id);
  }
  return result;
}

// Both script threads of two rooms wait with every poll interval while the
// frames bring random input, line hooks, cutscenes, menu pauses in both
// modes and room changes from either side.
constexpr uint32_t kPolls[] = {0, 300, 500, 2000, 3000};

// The soak room's waits take their poll interval from the event's first value (a % 5). Every event
// that finishes stores its frame in 0x500 plus its type, and every hook stores its text id in
// 0x600 plus its before field. A use goes to the other room.
void ScriptSoakRoom(ScriptRoom& room, uint32_t other) {
  room.onEvent = [other](ScriptRoom& self, const CRoomEvent& event) {
    CGameState& state = self.State();
    const uint32_t poll = kPolls[static_cast<uint32_t>(event.a) % 5];
    switch (event.type) {
      case EVT_TAP_OBJECT: {
        const int32_t until = state.GetVar(kFrameVar) + event.b;
        self.WaitUntil([&state, until] { return state.GetVar(kFrameVar) >= until; }, poll);
        break;
      }
      case EVT_TAP_WALKABLE: self.ScriptSleep(poll); break;
      case EVT_LOOK:
        state.SetVar(kCutsceneDone, 0);
        self.Manager().RequestCutscene(0);
        self.WaitUntil([&state] { return state.GetVar(kCutsceneDone) == 1; }, 0);
        break;
      case EVT_USE: self.Manager().GotoRoom(other); return 0;
      default: break;
    }
    state.SetVar(0x500 + static_cast<uint32_t>(event.type), state.GetVar(kFrameVar));
    return 1;
  };
  room.onHook = [](ScriptRoom& self, const CDialogueHook& hook) {
    self.ScriptSleep(kPolls[hook.textId % 5]);
    self.State().SetVar(0x600 + hook.before, static_cast<int32_t>(hook.textId));
    return 1;
  };
}

// All the input comes from the generator seeded with `seed`, so one seed always gives one
// sequence; each call to next advances it, and any change to the order or the number of calls
// changes everything after it.
std::vector<std::string> RunSoak(uint32_t seed) {
  ClockSetFixedStep(40);
  TestHost host;
  CRoomManager manager(&host);
  for (uint32_t id : {1u, 2u}) {
    auto* room = new ScriptRoom;
    room->SetOwner(&manager);
    room->SetId(id);
    manager.AddRoom(room, id);
    // 3 - id pairs the rooms: room 1's other room is 2, and room 2's is 1.
    ScriptSoakRoom(*room, 3 - id);
  }
  // RUNNING takes menu pauses and room changes; CUTSCENE and MENU count pauseFrames down to the
  // resume.
  enum { RUNNING, CUTSCENE, MENU } mode = RUNNING;
  int pauseFrames = 0;
  host.onCutscene = [&] {
    manager.Pause(1, 0);
    mode = CUTSCENE;
    pauseFrames = 6;
  };
  manager.ChangeRoom(1, 0);
  const int32_t kTypes[] = {EVT_NONE,        EVT_TAP_OBJECT, EVT_TAP_WALKABLE, EVT_DOUBLE_OBJECT,
                            EVT_MOVE_OBJECT, EVT_LOOK,       EVT_USE};
  uint32_t rng = seed;
  const auto next = [&rng](uint32_t range) {
    rng = rng * 1103515245u + 12345u;
    return (rng >> 16) % range;
  };
  for (int32_t frame = 1; frame <= 1500; ++frame) {
    ClockAdvanceFrame();
    host.state.SetVar(kFrameVar, frame);
    if (mode == RUNNING) {
      // About one frame in 40 opens a menu for 1 to 8 frames. The room-change draw is made only
      // when that draw is not 0.
      if (next(40) == 0) {
        // The menu key (mode 0), or a menu that ends the threads (mode 1).
        manager.Pause(1, static_cast<int>(next(2)));
        mode = MENU;
        pauseFrames = 1 + static_cast<int>(next(8));
      } else if (next(60) == 0) {
        manager.GotoRoom(1 + next(2));
      }
    } else if (--pauseFrames == 0) {
      // A cutscene's done flag is set before the resume, as in the scripted run.
      if (mode == CUTSCENE) host.state.SetVar(kCutsceneDone, 1);
      manager.Pause(0, 0);
      mode = RUNNING;
    }
    if (next(10) == 0) {
      host.talkerWaiting[next(2)] = true;
      manager.PostDialogueHook({next(2), next(2), next(100), 0, 6});
    }
    // About one frame in four brings one of the seven types, EVT_NONE among them.
    const int32_t type = next(4) == 0 ? kTypes[next(7)] : EVT_NONE;
    host.Log("F" + std::to_string(frame));
    manager.Tick(type, static_cast<int32_t>(next(5)), static_cast<int32_t>(next(30)), 0, 0, frame,
                 0);
  }
  manager.DestroyRooms();
  ClockSetFixedStep(0);
  return host.trace;
}

TEST(DeterminismTest, RandomSoakOfBothScriptThreadsRunsTheSameEveryTime) {
  for (uint32_t seed : {1u, 4711u, 90210u}) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> first = RunSoak(seed);
    // Every kind of hand-over happened.
    for (const char* prefix : {"cutscene", "leave", "answer 0 14", "answer 1 15", "H1", "H2"}) {
      size_t count = 0;
      for (const std::string& line : first) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
      EXPECT_GT(count, 0u) << prefix;
    }
    EXPECT_EQ(RunSoak(seed), first);
  }
}

TEST(DeterminismTest, RepeatedScriptedRunGivesTheSameFrames) {
  const RunResult first = RunScriptedGame();
  // What the scripts did, frame by frame: the 300 ms sleep from frame 2 ends
  // 320 ms later; the look waits for a frame divisible by 7; the cutscene's
  // wait ends in the frame the room resumes; the line hooks run while the
  // event script waits.
  EXPECT_EQ(first.vars.at(0x101), 400);
  EXPECT_EQ(first.vars.at(0x102), 28);
  EXPECT_EQ(first.vars.at(0x103), 45);
  EXPECT_EQ(first.vars.at(0x105), 16);
  EXPECT_EQ(first.vars.at(0x106), 21);
  EXPECT_GT(first.vars.at(0x400), 0);
  // Five more runs must match the first in trace, variables and frame count.
  for (int run = 0; run < 5; ++run) {
    const RunResult again = RunScriptedGame();
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.vars, first.vars);
    EXPECT_EQ(again.frames, first.frames);
  }
}

}  // namespace
}  // namespace test
