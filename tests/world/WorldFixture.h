#pragma once
// A recording room host, a scripted test room and a frame loop under the
// fixed-step clock, for the room runtime's tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomHost.h"
#include "world/RoomManager.h"

namespace test {

// Everything the rooms ask of the world goes into one trace. Script threads
// write it only while the main thread waits for them.
class TestHost : public CRoomHost {
 public:
  CGameState* GetGameState() override { return &state; }
  void SetBusy(bool busy, bool black) override {
    Log("busy " + std::to_string(busy) + std::to_string(black));
  }
  void FlushInput() override { Log("flush"); }
  void InvalidateLists() override { Log("lists"); }
  void StartCutscene() override {
    Log("cutscene");
    if (onCutscene) onCutscene();
  }
  void OpenMenu() override {
    Log("menu");
    if (onMenu) onMenu();
  }
  void RemoveItem(uint32_t id, int all) override {
    Log("remove-item " + std::to_string(id) + " " + std::to_string(all));
    state.RemoveItem(id, all);
  }
  void AddItem(uint32_t id) override {
    Log("add-item " + std::to_string(id));
    state.AddItem(id);
  }
  void PlaceHero(int32_t x, int32_t y, int32_t facing) override {
    Log("hero " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(facing));
  }
  void SetCameraPos(int32_t x, int32_t y) override {
    Log("camera " + std::to_string(x) + "," + std::to_string(y));
  }
  void SetLongPressOn(bool on) override { Log("long-press " + std::to_string(on)); }
  void SetHeroOpensInventory(bool on) override { Log("hero-inventory " + std::to_string(on)); }
  void StopRoomSounds() override { Log("stop-sounds"); }
  void PauseSounds(bool pause) override { Log("pause-sounds " + std::to_string(pause)); }
  bool IsTalkerWaitingForRoom(uint32_t index) override { return talkerWaiting[index & 1]; }
  void AnswerTalker(uint32_t index, int request) override {
    Log("answer " + std::to_string(index) + " " + std::to_string(request));
    talkerWaiting[index & 1] = false;
  }
  int RunItemScript(CRoom*, int32_t type, int32_t, int32_t) override {
    itemScriptTypes.push_back(type);
    return itemScriptResult;
  }

  void Log(const std::string& line) { trace.push_back(line); }
  // The trace lines starting with a prefix.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  CGameState state;
  std::vector<std::string> trace;
  std::vector<int32_t> itemScriptTypes;
  int itemScriptResult = 1;
  bool talkerWaiting[2] = {false, false};
  std::function<void()> onCutscene;
  std::function<void()> onMenu;
};

// A room whose handlers are set by the test. It records what it receives in
// the host's trace: "E<room> <type> <frame>" for OnEvent (the frame is the
// event's wx), "S<room> <type>" for OnEventSync, "H<room> <before> <text>"
// for a line hook.
class ScriptRoom : public CRoom {
 public:
  using EventScript = std::function<int(ScriptRoom&, const CRoomEvent&)>;
  using HookScript = std::function<int(ScriptRoom&, const CDialogueHook&)>;

  int Enter() override {
    Log("enter");
    return CRoom::Enter();
  }
  int Leave() override {
    Log("leave");
    return CRoom::Leave();
  }
  int Start() override {
    Log("start");
    return CRoom::Start();
  }
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override {
    const CRoomEvent event{type, a, b, x, y, wx, wy};
    Log("E" + Name() + " " + std::to_string(type) + " " + std::to_string(wx));
    return onEvent ? onEvent(*this, event) : 1;
  }
  int OnEventSync(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    Log("S" + Name() + " " + std::to_string(type));
    return 1;
  }
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override {
    return Hook(1, lineIndex, textId, lineKind);
  }
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override {
    return Hook(0, lineIndex, textId, lineKind);
  }
  int Define() override {
    Log("define");
    return CRoom::Define();
  }

  CGameState& State() { return *GetGameState(); }
  CRoomManager& Manager() { return *GetOwner(); }

  EventScript onEvent;
  HookScript onHook;

 private:
  int Hook(uint32_t before, int lineIndex, uint32_t textId, int lineKind) {
    Log("H" + Name() + " " + std::to_string(before) + " " + std::to_string(textId));
    CDialogueHook hook{before, 0, textId, static_cast<uint8_t>(lineIndex),
                       static_cast<uint32_t>(lineKind)};
    return onHook ? onHook(*this, hook) : 1;
  }
  std::string Name() const { return std::to_string(GetId()); }
  void Log(const std::string& line) { static_cast<TestHost*>(GetHost())->Log(line); }
};

// Records that a script's wait was unwound (its destructor ran).
struct UnwindMark {
  explicit UnwindMark(bool& flag) : m_flag(flag) {}
  ~UnwindMark() { m_flag = true; }
  bool& m_flag;
};

// An event handler that waits for ever once an object is tapped; `unwound`
// tells whether that wait was unwound.
inline auto WaitForEverOnTap(bool& unwound) {
  return [&unwound](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_TAP_OBJECT) {
      UnwindMark mark(unwound);
      room.WaitUntil([] { return false; }, 0);
    }
    return 1;
  };
}

// Runs `body` (frames, a pause, a room change) on a thread that stands in
// for the main thread, and waits for it with a generous bound. A body that
// hangs fails the test by ending the program with a message: a thread stuck
// in the rooms leaves nothing to go on with.
inline void RunBounded(const char* what, const std::function<void()>& body) {
  std::packaged_task<void()> task(body);
  std::future<void> finished = task.get_future();
  std::thread runner(std::move(task));
  if (finished.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    std::fprintf(stderr, "%s hangs\n", what);
    std::abort();
  }
  runner.join();
  finished.get();
}

// Rooms 1 and 2 registered on a manager over a recording host, room 1
// entered; frames run under a 40 ms fixed-step clock.
class WorldTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kStep = 40;

  void SetUp() override {
    ClockSetFixedStep(kStep);
    for (uint32_t id : {1u, 2u}) {
      auto* room = new ScriptRoom;
      room->SetOwner(&manager);
      room->SetId(id);
      manager.AddRoom(room, id);
    }
  }
  void TearDown() override {
    manager.DestroyRooms();
    ClockSetFixedStep(0);
  }

  ScriptRoom& Room(uint32_t id) { return *static_cast<ScriptRoom*>(manager.FindRoom(id)); }
  void EnterFirstRoom() {
    manager.ChangeRoom(1, 0);
    host.trace.clear();
  }
  // One frame: the clock moves on, then the room manager's tick with the
  // frame's event; wx carries the frame number.
  void Frame(int32_t type = EVT_NONE, int32_t a = 0, int32_t b = 0) {
    ++frame;
    ClockAdvanceFrame();
    manager.Tick(type, a, b, 0, 0, frame, 0);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  TestHost host;
  CRoomManager manager{&host};
  int32_t frame = 0;
};

}  // namespace test
