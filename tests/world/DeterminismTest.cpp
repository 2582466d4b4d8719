// The same scripted run gives the same frames every time.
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

void ScriptSecondRoom(ScriptRoom& room) {
  room.onEvent = [](ScriptRoom& self, const CRoomEvent& event) {
    CGameState& state = self.State();
    state.SetVar(0x400, state.GetVar(0x400) + 1);
    if (event.type == EVT_TAP_WALKABLE) self.ScriptSleep(500);
    return 1;
  };
}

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
    state.SetVar(kFrameVar, frame);
    if (frame == 3 || frame == 20) {
      host.talkerWaiting[0] = true;
      manager.PostDialogueHook({1, 0, frame == 3 ? 1u : 2u, 0, 6});
    }
    if (cutsceneFrames >= 0 && ++cutsceneFrames == 5) {
      // The cutscene player ends: its done flag, then the room resumes.
      state.SetVar(kCutsceneDone, 1);
      manager.Pause(0, 0);
      cutsceneFrames = -1;
    }
    const auto it = input.find(frame);
    const CRoomEvent event = it == input.end() ? CRoomEvent{} : it->second;
    host.Log("F" + std::to_string(frame));
    manager.Tick(event.type, event.a, event.b, 0, 0, frame, 0);
    ++result.frames;
  }
  manager.DestroyRooms();
  ClockSetFixedStep(0);
  result.trace = host.trace;
  for (uint32_t id : {0x101u, 0x102u, 0x103u, 0x105u, 0x106u, 0x400u, kCutsceneDone}) {
    result.vars[id] = host.state.GetVar(id);
  }
  return result;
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
  for (int run = 0; run < 5; ++run) {
    const RunResult again = RunScriptedGame();
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.vars, first.vars);
    EXPECT_EQ(again.frames, first.frames);
  }
}

}  // namespace
}  // namespace test
