#pragma once
// A scene over archives written for the test, run frame by frame the way the
// game screen runs it: its lists are rebuilt when it marks them out of date,
// the scene list is drawn (which moves the hero and updates the sounds) and
// the sound system mixes, all on the fixed-step clock.
//
// The archives: the hero PW38 of the tools; a wide room PW05 (640 x 240) and
// a narrow one PW06 (320 x 240), each with a background, a walk map whose
// floor is the band y >= 140, a chest picture and a character clip; the
// items PW40; the music PW42 with what the test adds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/ObjectList.h"
#include "objects/Point.h"
#include "platform/Fmod.h"
#include "sound/SoundSystem.h"
#include "tests/TestSupport.h"
#include "tests/objects/ObjectTestSupport.h"
#include "tools/lib/ArchiveWriter.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace scenetest {

// Entries of the room archives and the objects the rooms make of them.
constexpr uint32_t kBackgroundEntry = 0x20005;
constexpr uint32_t kWalkMapEntry = 0x8000005;
constexpr uint32_t kChestEntry = 0x40010;
constexpr uint32_t kClipEntry = 0x80020;
constexpr uint32_t kWalkMapId = 0x60005;
constexpr uint32_t kChestId = 0x10010;
constexpr uint32_t kDoorId = 0xE0001;
constexpr uint32_t kClipId = 0x20020;
constexpr uint32_t kCharacterId = 0x100001;
constexpr int kFloorTop = 140;

// The two test rooms and their archives.
constexpr uint32_t kWideRoom = 0x7001;
constexpr uint32_t kNarrowRoom = 0x7002;

// Items no room of the game defines, and their icons; the last two share
// an icon.
constexpr uint32_t kApple = 0xAFF01;
constexpr uint32_t kKey = 0xAFF02;
constexpr uint32_t kCoin = 0xAFF03;
constexpr uint32_t kOldCoin = 0xAFF04;
constexpr uint32_t kAppleIcon = 0x40101;
constexpr uint32_t kKeyIcon = 0x40102;
constexpr uint32_t kCoinIcon = 0x40103;

// The objects both test rooms make: the chest (interactive, with a walk
// point, facing 90), the door (an interactive hotspot without a walk point)
// and a character (an interactive group of one clip).
constexpr Point kChestPos{400, 200};
constexpr Point kChestWalkPoint{380, 200};
constexpr int kChestFacing = 90;
void StandardObjects(CScene& scene);

// A room archive `width` pixels wide with the entries above.
tools::ArchiveWriter RoomArchive(uint16_t width);

// A room whose set-up and event script the test gives. It records every
// event it receives on its event thread and on the main thread.
class SceneRoom : public CRoom {
 public:
  using Setup = std::function<void(CScene&)>;
  using EventScript = std::function<int(SceneRoom&, const CRoomEvent&)>;

  int Enter() override;
  int Leave() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;

  CScene& Scene() { return *GetOwner()->GetScene(); }
  // The types of the events received so far (0 left out), and forgetting
  // them.
  std::vector<int32_t> EventTypes() const;
  std::vector<int32_t> SyncTypes() const;
  void Forget();

  std::u16string archive;
  Setup setup;
  EventScript onEvent;
  std::vector<CRoomEvent> events;
  std::vector<CRoomEvent> syncEvents;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Archives written before the scene starts; PW42 takes the entries a test
  // adds here.
  virtual void AddMusic(tools::ArchiveWriter&) {}
  // What a test adds to the scene's services before the scene is made.
  virtual void PrepareServices(CSceneServices&) {}
  // What a test draws after the scene list in each frame.
  virtual void DrawMore() {}

  // One frame of the game screen: the pen event of the frame (world point;
  // the screen point is taken as the same), then the scene's update, the
  // lists, the drawing pass, the sound system and the clock.
  int Frame(int32_t type = EVT_NONE, int32_t a = 0, int32_t b = 0, int32_t wx = 0, int32_t wy = 0);
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames with no input until `done` holds; false after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit = 400);
  void Sync();

  SceneRoom& Room(uint32_t id) {
    return *static_cast<SceneRoom*>(m_scene->GetRoomManager()->FindRoom(id));
  }
  CActor& Hero() { return *m_scene->GetHero(); }
  void PlaceHero(int x, int y, int facing);
  // Defines the test items in the game state.
  void DefineItems();
  std::vector<uint32_t> BarItems() const;

  objtest::RecordingPreDraw m_pd;
  CSoundSystem m_sound;
  CGameState m_state;
  CObjectList m_list;
  CCursor m_cursor;
  CInventory m_inventory;
  std::unique_ptr<CScene> m_scene;
  std::vector<CItemSprite*> m_items;
  // What the scene asked of the application and the game screen.
  std::vector<std::string> m_calls;
  bool m_penDown = false;
  // The mixer's output of the last frame, stereo.
  std::vector<int16_t> m_mixed;
  test::TempDir m_dir;

 private:
  std::unique_ptr<CMemMgr> m_mgr;
};

}  // namespace scenetest
