#pragma once
// The started application with two test rooms in its game screen's scene: a
// wide room (640 pixels) and a narrow one, each with a door hotspot, a
// character (a group of one clip) and a chest, over the test data set.
// Frames run through the application, pen events through its queue.
#include <gtest/gtest.h>

#include "base/InputEvent.h"
#include "objects/ActionPopup.h"
#include "objects/Inventory.h"
#include "objects/ObjectList.h"
#include "screens/GameScreen.h"
#include "tests/shell/AppFixture.h"
#include "tests/world/SceneFixture.h"
#include "world/RoomEvent.h"

namespace screentest {

// The clip of the character group, on blocked ground.
constexpr Point kClipPos{250, 60};
// Points on the screen (with the view at 0).
constexpr Point kOnDoor{70, 170};
constexpr Point kOnCharacter{254, 70};
constexpr Point kOnGround{150, 200};
constexpr Point kOnBlocked{150, 100};

class GameScreenTest : public test::AppFixture {
 protected:
  void SetUp() override;

  CGameScreen& Screen() { return *m_app->GetGameScreen(); }
  CScene& Scene() { return *Screen().GetScene(); }
  CInventory& Bar() { return *Screen().GetInventory(); }
  CActionPopup& Popup() { return *Screen().GetPopup(); }
  scenetest::SceneRoom& Room(uint32_t id);
  scenetest::SceneRoom& Current();

  // Queues a pen event and runs one frame.
  void Pen(uint8_t type, Point p);
  void Idle(int frames);
  // The event the current room received last.
  CRoomEvent Last();
  // Frames until `done` holds; false after `limit`.
  bool RunUntil(const std::function<bool()>& done, int limit = 200);
  // Gives the hero items 0xA0001 onwards with the data set's icons.
  void GiveItems(int count);
  // The screen point of bar item `index` (on the page shown).
  Point ItemPoint(int index) const;
};

}  // namespace screentest
