/*
 * Builds an app fixture whose scene has two rooms, kWideRoom and kNarrowRoom, each read from an
 * archive written into the home's Resources folder, and starts the game in the wide room. The
 * helpers drive the app directly: pen events each followed by one idle frame, bare idle frames,
 * polling until a condition holds, and adding items to the bar. Room(), Current() and Last() cast
 * the manager's rooms to SceneRoom, so they rely on the room being one of those added in SetUp.
 */
#include "tests/screens/GameScreenFixture.h"

#include "objects/Actor.h"
#include "objects/ItemSprite.h"
#include "objects/Sprite.h"
#include "tools/lib/GameScreenPictures.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace screentest {

using scenetest::kNarrowRoom;
using scenetest::kWideRoom;

void GameScreenTest::SetUp() {
  AppFixture::SetUp();
  // After a fatal failure in the base setup there is nothing to build on, so no archives or rooms
  // are made.
  if (HasFatalFailure()) return;
  const std::string resources = m_home / "Resources";
  ASSERT_TRUE(scenetest::RoomArchive(640).Write(resources + "/PW05.mrf"));
  ASSERT_TRUE(scenetest::RoomArchive(320).Write(resources + "/PW06.mrf"));
  CRoomManager& manager = *Scene().GetRoomManager();
  for (const auto& [id, name] : {std::pair{kWideRoom, u"PW05"}, std::pair{kNarrowRoom, u"PW06"}}) {
    auto* room = new scenetest::SceneRoom;
    room->archive = name;
    room->setup = [](CScene& scene) {
      scenetest::StandardObjects(scene);
      dynamic_cast<CSprite*>(scene.FindObject(scenetest::kClipId))
          ->SetPosition(kClipPos.x, kClipPos.y);
      scene.SetLongPressOn(true);
      scene.SetHeroOpensInventory(true);
      // The hero stands at the left, out of the way of the pen, and the
      // view stays at 0 while he walks no further right than the middle.
      scene.GetHero()->SetPosition(20, 230);
      scene.GetHero()->SetDestination(20, 230);
    };
    // Owner and id are set on the room before the manager takes it with AddRoom.
    room->SetOwner(&manager);
    room->SetId(id);
    manager.AddRoom(room, id);
  }
  // The game is marked running before the first room change, and two idle frames then pass before
  // any test starts.
  m_app->SetGameRunning();
  manager.ChangeRoom(kWideRoom, 0);
  Idle(2);
}

scenetest::SceneRoom& GameScreenTest::Room(uint32_t id) {
  return *static_cast<scenetest::SceneRoom*>(Scene().GetRoomManager()->FindRoom(id));
}

scenetest::SceneRoom& GameScreenTest::Current() {
  return *static_cast<scenetest::SceneRoom*>(Scene().GetRoomManager()->GetCurrentRoom());
}

void GameScreenTest::Pen(uint8_t type, Point p) {
  switch (type) {
    case PEN_DOWN: m_app->OnStylusDown(p.x, p.y); break;
    case PEN_MOVE: m_app->OnStylusMove(p.x, p.y); break;
    case PEN_UP: m_app->OnStylusUp(p.x, p.y); break;
    case PEN_DOUBLE: m_app->OnStylusDoubleClick(p.x, p.y); break;
    default: break;
  }
  // One idle frame follows every pen event, so its effect is processed before the caller checks
  // anything.
  m_app->OnIdle();
}

void GameScreenTest::Idle(int frames) {
  for (int i = 0; i < frames; ++i) m_app->OnIdle();
}

CRoomEvent GameScreenTest::Last() {
  const auto& events = Current().events;
  // With no events yet, a default CRoomEvent comes back instead of reading past the end.
  return events.empty() ? CRoomEvent{} : events.back();
}

bool GameScreenTest::RunUntil(const std::function<bool()>& done, int limit) {
  // done is checked before each frame and once more after the last, so at most limit frames run
  // and a condition already true runs none.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    m_app->OnIdle();
  }
  return done();
}

void GameScreenTest::GiveItems(int count) {
  for (int k = 0; k < count; ++k) {
    // Item ids count up from 0xA0001, each paired with the icon at the same offset from
    // kFirstItemIcon.
    const uint32_t item = 0xA0001 + static_cast<uint32_t>(k);
    m_app->GetGameState()->DefineItem(item, tools::kFirstItemIcon + static_cast<uint32_t>(k));
    Scene().AddItem(item);
  }
  Idle(1);
}

Point GameScreenTest::ItemPoint(int index) const {
  // Items fill the bar column by column, three to a column, from (45, 55)
  // in the bar; icons are 20 x 16 with gaps of 17 and 7.
  const int column = index / 3;
  const int row = index % 3;
  // Example: index 4 gives column 1 and row 1, so x = 5 + 45 + 37 + 8 = 95 and y = 22 + 55 + 23 +
  // 6 = 106; steps of 37 and 23 are icon size plus gap.
  return Point{5 + 45 + column * 37 + 8, 22 + 55 + row * 23 + 6};
}

}  // namespace screentest
