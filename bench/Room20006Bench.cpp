// Entering room 0x20006, the hub with the most objects of the opening: its
// 138 entries decoded, the 156 objects built, placed and registered, and
// what the game screen then does with them (images to the display, sounds
// to the sound system, the drawing list rebuilt). The goal is well under
// one 40 ms frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/PreDraw.h"
#include "objects/ObjectList.h"
#include "platform/Text.h"
#include "screens/ScreenResources.h"
#include "shell/GameParts.h"
#include "shell/GameWnd.h"
#include "sound/SoundSystem.h"
#include "tools/lib/TestDataSet.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

class NullDisplay20006 : public CPreDraw {
 public:
  NullDisplay20006() : CPreDraw(nullptr) {}
  int GetWidth() const override { return 320; }
  int GetHeight() const override { return 240; }
  int DrawImageRect(uint32_t, const RECT&, const RECT&, bool, int, uint32_t) override { return 1; }
  int DrawImagePart(uint32_t, const RECT&, POINT, bool, int, uint32_t) override { return 1; }
};

class HeadlessWnd20006 : public CGameWnd {
 protected:
  void GetMemoryBudget(uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&) override {}
  void SetBusy(bool, bool) override {}
};

// The scene over the test data set, written once into a folder of its own.
class Hub20006 {
 public:
  Hub20006() {
    char pattern[] = "/tmp/pemblet-bench-XXXXXX";
    m_dir = mkdtemp(pattern);
    // The game's loaders, object classes and rooms, as the program has them.
    RegisterGameParts();
    CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000);
    m_sound.Init(22050, 32);
    m_ready = tools::WriteTestDataSet(m_dir);
    CSceneServices services;
    services.display = &m_display;
    services.sound = &m_sound;
    services.gameState = &m_state;
    services.resourceFolder = Utf8ToWide(m_dir + "/Resources");
    m_scene = std::make_unique<CScene>(std::move(services));
    m_scene->SetObjectList(&m_list);
    m_ready = m_ready && m_scene->Init() == 1;
  }
  ~Hub20006() {
    if (m_scene) m_scene->Shutdown();
    m_scene.reset();
    m_list.RemoveSceneObject(nullptr, 1);
    m_sound.Close();
    CMemMgr::Shutdown();
    std::filesystem::remove_all(m_dir);
  }
  bool Ready() const { return m_ready && m_scene->GetRoomManager()->GetCurrentRoom() != nullptr; }
  CRoomManager& Rooms() { return *m_scene->GetRoomManager(); }
  CScene& Scene() { return *m_scene; }

  // What the game screen does once the room changed.
  void Present() {
    std::vector<CResource*> resources;
    m_scene->CollectResources(resources);
    RegisterScreenResources(resources, &m_display, &m_sound, 0);
    std::vector<CResource*> objects;
    m_scene->CollectObjects(objects);
    m_list.RemoveSceneObject(nullptr, 1);
    for (CResource* object : objects) m_list.AddSceneObject(object);
  }
  void Forget() {
    m_display.PurgeImages();
    m_sound.UnregisterSound(0, true);
  }

 private:
  HeadlessWnd20006 m_wnd;
  CMemMgr m_mgr{&m_wnd};
  std::string m_dir;
  NullDisplay20006 m_display;
  CSoundSystem m_sound;
  CGameState m_state;
  CObjectList m_list;
  std::unique_ptr<CScene> m_scene;
  bool m_ready = false;
};

void BM_EnterRoom20006(benchmark::State& state) {
  Hub20006 hub;
  if (!hub.Ready()) {
    state.SkipWithError("the test data set could not be written");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // An empty neighbour: leaving the hub releases all it built.
    hub.Rooms().ChangeRoom(0x20001, 1);
    hub.Present();
    hub.Forget();
    state.ResumeTiming();
    hub.Rooms().ChangeRoom(0x20006, 1);
    hub.Present();
  }
}
BENCHMARK(BM_EnterRoom20006)->Unit(benchmark::kMillisecond);

}  // namespace
