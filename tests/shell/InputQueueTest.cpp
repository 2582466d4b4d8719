/*
 * Feeds window messages to the application from AppFixture and checks what reaches the game. Pen,
 * mouse and key messages go into an input queue that TakeInput or OnIdle drains one event per
 * frame. A key table routes device keys through the key mapper to the scene, the inventory bar or
 * the menu. Menu, cutscene and suspended modes each change how messages are handled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/Gapi.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "platform/Window.h"
#include "screens/CutscenePlayer.h"
#include "screens/GameScreen.h"
#include "tests/shell/AppFixture.h"
#include "world/Scene.h"

namespace {

using test::AppFixture;

// Pen maps logical (100, 50) to device values 50 and 219, and the expected strings show the
// mapping turning them back into 100,50.
class InputQueueTest : public AppFixture {
 protected:
  // The device point that the right-handed stylus mapping turns into the
  // logical point (x, y).
  void Pen(uint32_t message, int x, int y) { Send(message, y, 319 - x); }

  // Runs frames until the queue has nothing more for the screen and returns
  // what each frame delivered ("-" when nothing).
  std::vector<std::string> Frames(int count) {
    // One entry per requested frame even after the queue empties, so the vector's length always
    // equals `count` and trailing "-" entries prove nothing more came.
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      InputEvent e;
      // TakeInput needs this out-parameter, but the names below ignore it.
      bool moved = false;
      // A false return means no event for this frame; the loop still counts it as a frame.
      if (!m_app->TakeInput(e, moved)) {
        seen.push_back("-");
        continue;
      }
      // Indexed by e.type, so this order must match the event type values: a type past index 5
      // would read beyond the table.
      static const char* kNames[] = {"none", "down", "move", "up", "hold", "double"};
      seen.push_back(std::string(kNames[e.type]) + "@" + std::to_string(e.x) + "," +
                     std::to_string(e.y));
    }
    return seen;
  }
};

// The up is followed by a synthetic none at the same point one frame later, and only the fourth
// frame finds the queue empty.
TEST_F(InputQueueTest, TapGivesDownUpAndNoneInThreeFrames) {
  Pen(WM_LBUTTONDOWN, 100, 50);
  Pen(WM_LBUTTONUP, 100, 50);
  EXPECT_EQ(Frames(4), (std::vector<std::string>{"down@100,50", "up@100,50", "none@100,50", "-"}));
}

// The double-click message yields a double event between the first up and the none. The second up
// adds nothing of its own: four messages give four events.
TEST_F(InputQueueTest, DoubleTapGivesDownUpDoubleAndNone) {
  Pen(WM_LBUTTONDOWN, 10, 20);
  Pen(WM_LBUTTONUP, 10, 20);
  Pen(WM_LBUTTONDBLCLK, 10, 20);
  Pen(WM_LBUTTONUP, 10, 20);
  EXPECT_EQ(Frames(5), (std::vector<std::string>{"down@10,20", "up@10,20", "double@10,20",
                                                 "none@10,20", "-"}));
}

// Each of the first four moves is at most 5 pixels from the down point on each axis and is
// dropped. 106,100 is 6 away and passes, as does 100,94 at 6 away on y.
TEST_F(InputQueueTest, MovesInsideTheFivePixelBoxAreDropped) {
  Pen(WM_LBUTTONDOWN, 100, 100);
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{5, 0}, {-5, 5}, {0, -5}, {5, 5}}) {
    Pen(WM_MOUSEMOVE, 100 + dx, 100 + dy);
  }
  Pen(WM_MOUSEMOVE, 106, 100);
  Pen(WM_MOUSEMOVE, 103, 103);  // back inside the box: dropped again
  Pen(WM_MOUSEMOVE, 100, 94);
  EXPECT_EQ(Frames(4),
            (std::vector<std::string>{"down@100,100", "move@106,100", "move@100,94", "-"}));
}

// Both pen and keyboard messages are refused at enqueue time, so the count is already zero before
// any frame runs.
TEST_F(InputQueueTest, DisabledInputDropsEverything) {
  m_app->SetInputEnabled(false);
  Pen(WM_LBUTTONDOWN, 1, 1);
  Pen(WM_LBUTTONUP, 1, 1);
  m_app->ProcessWindowMessage(WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(m_app->GetQueuedInputCount(), 0u);
  EXPECT_EQ(Frames(1), std::vector<std::string>{"-"});
}

// Down and move (30 pixels away, outside the box) are both queued, and each OnIdle consumes
// exactly one, so the count goes from 1 to 0.
TEST_F(InputQueueTest, FramesDeliverOneEventEachToTheCurrentScreen) {
  Pen(WM_LBUTTONDOWN, 30, 40);
  Pen(WM_MOUSEMOVE, 60, 40);
  m_app->OnIdle();
  EXPECT_EQ(m_app->GetQueuedInputCount(), 1u);
  m_app->OnIdle();
  EXPECT_EQ(m_app->GetQueuedInputCount(), 0u);
}

TEST_F(InputQueueTest, FlushEmptiesTheQueue) {
  Pen(WM_LBUTTONDOWN, 30, 40);
  m_app->FlushInput();
  EXPECT_EQ(Frames(1), std::vector<std::string>{"-"});
}

// Injects keys through ProcessWindowMessage and inspects where they land: the scene's pressed-key
// record, the inventory bar or the menu request.
class KeyTableTest : public AppFixture {
 protected:
  void Key(uint16_t logicalKey, bool repeat = false) {
    // Feed the device key that the mapper turns into this logical key.
    const uint16_t* keys = m_app->GetKeyMapper()->GetKeys();
    // Keys outside the arrow entries pass through MapKey unchanged in this search, so the logical
    // value itself is sent as the device key.
    uint16_t device = logicalKey;
    // Tries every index from KEY_UP to KEY_RIGHT and keeps the device key whose mapped value
    // equals the wanted logical key.
    for (int i = KEY_UP; i <= KEY_RIGHT; ++i) {
      uint16_t mapped = keys[i];
      m_app->GetKeyMapper()->MapKey(mapped);
      if (mapped == logicalKey) device = keys[i];
    }
    // With `repeat` the keydown carries KF_REPEAT_BIT, which is what AutoRepeatIsDropped relies
    // on; the keyup always carries it.
    m_app->ProcessWindowMessage(WM_KEYDOWN, device, repeat ? (1 | KF_REPEAT_BIT) : 1);
    m_app->ProcessWindowMessage(WM_KEYUP, device, 1 | KF_REPEAT_BIT);
  }
  CGameScreen* Screen() { return m_app->GetGameScreen(); }
  CScene* Scene() { return Screen()->GetScene(); }
  bool BarShown() { return Screen()->GetInventory()->m_bVisible != 0; }
};

// No SetGameRunning here, so neither the up key's menu request nor the A key's press may register.
TEST_F(KeyTableTest, KeysAreIgnoredWhileNoGameRuns) {
  Key(VK_UP);
  Key(VK_APP_A);
  EXPECT_FALSE(Screen()->IsMenuRequested());
  EXPECT_EQ(Scene()->TakeKeyPressed(1), 0);
}

TEST_F(KeyTableTest, EachEntryReachesItsTarget) {
  m_app->SetGameRunning();
  // The start screen lets no key open the bar.
  Key(VK_DOWN);
  EXPECT_FALSE(BarShown());
  Scene()->SetHeroOpensInventory(true);
  // Twenty items give the bar enough to scroll: two right presses move the first visible item to
  // 15 and one left press returns it to 0.
  std::vector<std::unique_ptr<CItemSprite>> items(20);
  std::vector<CItemSprite*> list;
  for (auto& item : items) {
    item = std::make_unique<CItemSprite>();
    list.push_back(item.get());
  }
  Screen()->GetInventory()->SetItems(list);
  Key(VK_DOWN);
  EXPECT_TRUE(BarShown());
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  EXPECT_EQ(Screen()->GetInventory()->GetFirstVisible(), 15);
  Key(VK_LEFT);
  EXPECT_EQ(Screen()->GetInventory()->GetFirstVisible(), 0);
  Key(VK_DOWN);
  EXPECT_FALSE(BarShown());
  // With the items cleared, the app keys below must reach the scene as presses rather than the
  // bar.
  Screen()->GetInventory()->SetItems({});
  for (uint16_t k : {VK_APP_A, VK_APP_B, VK_APP_C, VK_APP_START}) {
    Key(k);
    EXPECT_EQ(Scene()->TakeKeyPressed(1), 1) << k;
  }
  Key(0x99);  // not in the table
  EXPECT_EQ(Scene()->TakeKeyPressed(1), 0);
  // Up asks for the menu and also turns off scene input until the menu takes over.
  Key(VK_UP);
  EXPECT_TRUE(Screen()->IsMenuRequested());
  EXPECT_FALSE(Scene()->IsInputEnabled()) << "input waits for the menu";
}

TEST_F(KeyTableTest, AutoRepeatIsDropped) {
  m_app->SetGameRunning();
  Key(VK_APP_A);
  EXPECT_EQ(Scene()->TakeKeyPressed(1), 1);
  Key(VK_APP_A, true);
  EXPECT_EQ(Scene()->TakeKeyPressed(1), 0);
}

// In menu mode the A and down keys are swallowed: no press reaches the scene and the bar stays
// hidden even though the hero may open it. Only up leaves the menu.
TEST_F(KeyTableTest, UpLeavesTheMenuAndOtherKeysDoNothingThere) {
  m_app->SetGameRunning();
  Scene()->SetHeroOpensInventory(true);
  m_app->SetMenuMode(true);
  ASSERT_TRUE(m_app->IsMenuMode());
  Key(VK_APP_A);
  Key(VK_DOWN);
  EXPECT_EQ(Scene()->TakeKeyPressed(1), 0);
  EXPECT_FALSE(BarShown());
  Key(VK_UP);
  EXPECT_FALSE(m_app->IsMenuMode());
}

TEST_F(KeyTableTest, ArrowKeysFollowTheOrientation) {
  // Right-handed: the device's left key is the logical up key.
  const uint16_t* keys = m_app->GetKeyMapper()->GetKeys();
  uint16_t key = keys[KEY_LEFT];
  m_app->GetKeyMapper()->MapKey(key);
  EXPECT_EQ(key, keys[KEY_UP]);
}

class ScreenModeTest : public AppFixture {};

// While a cutscene runs, menu mode cannot be entered. Ending the cutscene sets the player's
// m_bDone to 1 and reactivates the game screen. With the menu on, a cutscene cannot start.
TEST_F(ScreenModeTest, MenuAndCutsceneExcludeEachOther) {
  m_app->SetCutsceneMode(true);
  m_app->SetMenuMode(true);
  EXPECT_FALSE(m_app->IsMenuMode());
  m_app->GetCutscenePlayer()->m_bDone = 0;
  m_app->SetCutsceneMode(false);
  EXPECT_EQ(m_app->GetCutscenePlayer()->m_bDone, 1);
  EXPECT_TRUE(m_app->GetGameScreen()->IsActive());
  m_app->SetMenuMode(true);
  m_app->SetCutsceneMode(true);
  EXPECT_FALSE(m_app->IsCutsceneMode());
  EXPECT_TRUE(m_app->IsMenuMode());
}

// Suspension is a flag, not a count: two deactivations are undone by a single activation.
TEST_F(ScreenModeTest, DeactivatingTwiceSuspendsOnce) {
  m_app->ProcessWindowMessage(WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_TRUE(m_app->IsSuspended());
  EXPECT_FALSE(m_app->GetGameScreen()->IsActive());
  m_app->ProcessWindowMessage(WM_ACTIVATE, WA_INACTIVE, 0);
  m_app->ProcessWindowMessage(WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_FALSE(m_app->IsSuspended());
  EXPECT_TRUE(m_app->GetGameScreen()->IsActive());
}

}  // namespace
