/*
 * Builds a scene over archives written for each test into a temporary folder and runs it one frame
 * at a time. The scene's application services only append strings to m_calls, and the two
 * SceneRoom rooms record every event they receive. SetUp starts the memory manager, the fixed-step
 * clock and the sound system before it writes any archive or makes the scene, and TearDown shuts
 * the scene down before undoing those steps. Frame syncs the lists before the input and again
 * after the update, so drawing and mixing see the current objects; RunUntil repeats empty frames.
 */
#include "tests/world/SceneFixture.h"

#include "base/MemMgr.h"
#include "objects/Hotspot.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "platform/Text.h"
#include "tests/world/SceneLists.h"
#include "tools/lib/HeroArchive.h"
#include "tools/lib/PictureParts.h"

namespace scenetest {

// Both test rooms use this archive, and only the width differs: 640 for PW05 and 320 for PW06.
tools::ArchiveWriter RoomArchive(uint16_t width) {
  tools::ArchiveWriter archive;
  archive.AddEntry(kBackgroundEntry, 1,
                   {tools::BitmapPart(width, 240, 16,
                                      tools::Pixels(width, 240, [](int, int) { return 0x4208; }))});
  // Walk-map pixels: depth, floor material, scale value.
  const uint32_t row = tools::BitmapRowSize(width, 24);
  // Starts all zero, so every row above kFloorTop keeps zero in all three bytes.
  std::vector<uint8_t> ground(static_cast<size_t>(row) * 240, 0);
  // Rows 140 to 239, 100 rows in all, get the floor values across the full width.
  for (int y = kFloorTop; y < 240; ++y) {
    for (int x = 0; x < width; ++x) {
      // Byte 0 of each floor pixel stays 0; byte 1 gets 1 and byte 2 gets 255.
      ground[y * row + 3 * x + 1] = 1;
      ground[y * row + 3 * x + 2] = 255;
    }
  }
  // The 24-bit depth matches the three bytes per pixel written above.
  archive.AddEntry(kWalkMapEntry, 1, {tools::BitmapPart(width, 240, 24, ground)});
  tools::AddStrip(archive, kChestEntry, 1, 20, 30, [](int, int, int) { return 0x7BEF; });
  tools::AddStrip(archive, kClipEntry, 4, 10, 20, [](int, int, int) { return 0x03E0; });
  return archive;
}

// Each object is added before FindObject looks it up, and it is placed before it is made
// interactive. The door and the character come from entry 0. The clip is attached to the character
// only after both exist.
void StandardObjects(CScene& scene) {
  scene.AddRoomObject(kChestEntry, kChestId);
  auto* chest = dynamic_cast<CSprite*>(scene.FindObject(kChestId));
  chest->SetPosition(kChestPos.x, kChestPos.y);
  chest->SetWalkPoint(kChestWalkPoint.x, kChestWalkPoint.y);
  chest->SetFacing(kChestFacing);
  scene.AddInteractive(chest);
  scene.AddRoomObject(0, kDoorId);
  auto* door = dynamic_cast<CHotspot*>(scene.FindObject(kDoorId));
  door->SetPosition(60, 150);
  door->SetSize(30, 60);
  scene.AddInteractive(door);
  scene.AddRoomObject(0, kCharacterId);
  scene.AddRoomObject(kClipEntry, kClipId);
  auto* character = dynamic_cast<CSpriteGroup*>(scene.FindObject(kCharacterId));
  character->AddChild(dynamic_cast<CSprite*>(scene.FindObject(kClipId)));
  scene.AddInteractive(character);
}

// The walk map object is made and handed to the scene before the setup runs, so objects the setup
// adds already have a walk map. The base Enter runs last.
int SceneRoom::Enter() {
  CScene& scene = Scene();
  scene.LoadRoom(archive);
  scene.AddRoomObject(kWalkMapEntry, kWalkMapId);
  scene.SetWalkMap(dynamic_cast<CWalkMap*>(scene.FindObject(kWalkMapId)));
  // A room with no setup gets only the background and the walk map.
  if (setup) setup(scene);
  return CRoom::Enter();
}

int SceneRoom::Leave() {
  Scene().RemoveRoomObject(0, 1);
  Scene().UnloadRoomEntry(0, 1);
  return CRoom::Leave();
}

int SceneRoom::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                       int32_t wy) {
  // Every event is recorded before the script runs, including type 0 frames. With no script, the
  // call returns 1.
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  events.push_back(event);
  return onEvent ? onEvent(*this, event) : 1;
}

int SceneRoom::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                           int32_t wy) {
  // Main-thread events are only recorded. Tests use this list to see what was delivered in which
  // frame.
  syncEvents.push_back({type, a, b, x, y, wx, wy});
  return 1;
}

namespace {
// Leaves out EVT_NONE, so frames without input add nothing here, though the raw vectors still hold
// them.
std::vector<int32_t> Types(const std::vector<CRoomEvent>& events) {
  std::vector<int32_t> types;
  for (const CRoomEvent& event : events) {
    if (event.type != EVT_NONE) types.push_back(event.type);
  }
  return types;
}
}  // namespace

std::vector<int32_t> SceneRoom::EventTypes() const { return Types(events); }

std::vector<int32_t> SceneRoom::SyncTypes() const { return Types(syncEvents); }

void SceneRoom::Forget() {
  events.clear();
  syncEvents.clear();
}

void SceneTest::SetUp() {
  m_mgr = std::make_unique<CMemMgr>(nullptr);
  // ASSERT_TRUE returns from SetUp on failure, so later steps are skipped. TearDown then runs with
  // m_scene still null, which is why it checks it.
  ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  // Each frame is 40 ms. The mix size in Frame is taken from the same value.
  ClockSetFixedStep(40);
  // With manual mixing, sound advances only when Frame calls FmodTestMix.
  FmodTestManualMix(true);
  ASSERT_TRUE(m_sound.Init(22050, 32));

  // All archives are written before the scene is made, because its resource folder points at
  // m_dir.
  ASSERT_TRUE(tools::WriteHeroArchive(m_dir / "PW38.mrf"));
  ASSERT_TRUE(RoomArchive(640).Write(m_dir / "PW05.mrf"));
  ASSERT_TRUE(RoomArchive(320).Write(m_dir / "PW06.mrf"));
  tools::ArchiveWriter items;
  // Each icon strip is filled with its own id cut to 16 bits, so the three icons differ. kOldCoin
  // shares kCoinIcon and has no entry of its own.
  for (uint32_t icon : {kAppleIcon, kKeyIcon, kCoinIcon}) {
    tools::AddStrip(items, icon, 1, 24, 24, [icon](int, int, int) { return uint16_t(icon); });
  }
  ASSERT_TRUE(items.Write(m_dir / "PW40.mrf"));
  tools::ArchiveWriter music;
  AddMusic(music);
  ASSERT_TRUE(music.Write(m_dir / "PW42.mrf"));

  CSceneServices services;
  services.display = &m_pd;
  services.sound = &m_sound;
  services.gameState = &m_state;
  services.resourceFolder = Utf8ToWide(m_dir.Path());
  // Flags are written as 0 or 1, so setBusy(true, false) records "busy 10". Tests compare these
  // strings exactly.
  services.setBusy = [this](bool busy, bool black) {
    m_calls.push_back("busy " + std::to_string(busy) + std::to_string(black));
  };
  services.flushInput = [this] { m_calls.push_back("flush"); };
  services.startCutscene = [this] { m_calls.push_back("cutscene"); };
  services.openMenu = [this] { m_calls.push_back("menu"); };
  services.showInventory = [this](bool show) {
    m_calls.push_back("inventory " + std::to_string(show));
  };
  services.closeActionPopup = [this] { m_calls.push_back("close popup"); };
  services.setBlank = [this](bool on) { m_calls.push_back("blank " + std::to_string(on)); };
  // m_penDown is read on every call, so a test may change it between frames.
  services.isPenDown = [this] { return m_penDown; };
  // Runs after the recording services are filled in, so a test can replace any of them.
  PrepareServices(services);
  m_scene = std::make_unique<CScene>(std::move(services));
  m_scene->SetObjectList(&m_list);
  m_scene->Init();
  m_scene->SetCursor(&m_cursor);
  m_scene->SetInventory(&m_inventory);

  CRoomManager& manager = *m_scene->GetRoomManager();
  // The rooms are handed to the manager as raw pointers; the fixture never deletes them.
  for (const auto& [id, name] : {std::pair{kWideRoom, u"PW05"}, std::pair{kNarrowRoom, u"PW06"}}) {
    auto* room = new SceneRoom;
    room->archive = name;
    room->setup = StandardObjects;
    room->SetOwner(&manager);
    room->SetId(id);
    manager.AddRoom(room, id);
  }
  // Entering the wide room runs SceneRoom::Enter and StandardObjects. m_calls is then cleared, so
  // tests see only the calls they cause.
  manager.ChangeRoom(kWideRoom, 0);
  m_calls.clear();
}

void SceneTest::TearDown() {
  // The scene is shut down before the object list, the sound system, the clock and the memory
  // manager are released.
  if (m_scene) m_scene->Shutdown();
  m_scene.reset();
  m_list.RemoveSceneObject(nullptr, 1);
  m_sound.Close();
  m_sound.UnregisterSound(0, true);
  FmodTestManualMix(false);
  ClockSetFixedStep(0);
  CMemMgr::Shutdown();
}

void SceneTest::Sync() { SyncSceneLists(*m_scene, m_sound, m_list, m_items); }

// The world point is also passed as the screen point. The second Sync picks up list changes made
// by the input or the update before drawing. m_pd.Forget leaves only this frame's draws in the
// recorder.
int SceneTest::Frame(int32_t type, int32_t a, int32_t b, int32_t wx, int32_t wy) {
  Sync();
  const int result = m_scene->HandleInput(type, a, b, wx, wy, wx, wy);
  m_scene->Update();
  Sync();
  m_pd.Forget();
  m_list.DrawScene(&m_pd, &m_sound);
  DrawMore();
  m_sound.Update();
  // 22050 * 40 / 1000 = 882 frames per 40 ms step, doubled to 1764 samples for stereo.
  m_mixed.resize(2 * 22050 * 40 / 1000);
  FmodTestMix(m_mixed.data(), 22050 * 40 / 1000);
  // The clock advances last, so every step of the frame sees the same time.
  ClockAdvanceFrame();
  return result;
}

// done is checked before each frame and once after the last. It can hold with no frame run at all,
// and at most limit frames are run.
bool SceneTest::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

// The destination is read back from m_ptPos, so the hero has nowhere to walk. Setting both facings
// leaves no turn pending.
void SceneTest::PlaceHero(int x, int y, int facing) {
  Hero().SetPosition(x, y);
  Hero().SetDestination(Hero().m_ptPos.x, Hero().m_ptPos.y);
  Hero().m_nFacing = facing;
  Hero().m_nWantedFacing = facing;
}

// kOldCoin shares kCoinIcon with kCoin.
void SceneTest::DefineItems() {
  m_state.DefineItem(kApple, kAppleIcon);
  m_state.DefineItem(kKey, kKeyIcon);
  m_state.DefineItem(kCoin, kCoinIcon);
  m_state.DefineItem(kOldCoin, kCoinIcon);
}

// Reflects m_items as of the last Sync, not the scene's current state.
std::vector<uint32_t> SceneTest::BarItems() const {
  std::vector<uint32_t> ids;
  for (const CItemSprite* item : m_items) ids.push_back(item->GetId());
  return ids;
}

}  // namespace scenetest
