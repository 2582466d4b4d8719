#pragma once
// The in-game screen. Until the room view exists it shows a plain field with
// a mark at the last pen point, so that input and frames can be followed.
#include "screens/Screen.h"

class CGameScreen : public CScreenBase {
 public:
  void Activate(bool on) override;
  int Frame() override;
  void OnInput(int type, int x, int y) override;

  // The key table's targets.
  void RequestMenu();
  void ShowInventory(bool show, bool toggle);
  void PrevInventoryPage();
  void NextInventoryPage();
  void OnActionKey();
  // Whether the arrow keys may work the inventory bar: the scene takes player
  // input and lets a tap on the hero open the bar.
  bool InventoryKeysAllowed() const;

  bool IsMenuRequested() const { return m_menuRequested; }
  bool IsInventoryShown() const { return m_inventoryShown; }
  int GetInventoryPage() const { return m_inventoryPage; }
  int GetActionKeyCount() const { return m_actionKeys; }
  bool IsActive() const { return m_active; }

 private:
  bool m_active = false;
  bool m_menuRequested = false;
  bool m_inventoryShown = false;
  int m_inventoryPage = 0;
  int m_actionKeys = 0;
  int m_lastType = 0;
  int m_lastX = -1;
  int m_lastY = -1;
};
