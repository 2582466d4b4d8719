#pragma once
// The in-game screen. It owns the scene, the rooms' world, hands it every
// frame's pen event and carries out its hand-over to the cutscene player and
// the menu. Until the room view exists it shows a plain field with a mark at
// the last pen point, so that input and frames can be followed.
#include <memory>

#include "screens/Screen.h"

class CObjectList;
class CScene;

class CGameScreen : public CScreenBase {
 public:
  CGameScreen();
  ~CGameScreen() override;

  // Also false when the scene cannot be made.
  bool Init(CScreenHost* host) override;
  bool Shutdown() override;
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

  // The scene's requests: the room is paused and the cutscene player or the
  // menu takes over.
  void StartCutscene();
  void OpenMenuFromWorld();

  CScene* GetScene() const { return m_pScene.get(); }
  bool IsMenuRequested() const { return m_menuRequested; }
  bool IsInventoryShown() const { return m_inventoryShown; }
  int GetInventoryPage() const { return m_inventoryPage; }
  int GetActionKeyCount() const { return m_actionKeys; }
  bool IsActive() const { return m_active; }

 private:
  // The pause mode of a cutscene or menu the rooms asked for.
  int RequestedPauseMode() const;

  std::unique_ptr<CObjectList> m_pObjectList;
  std::unique_ptr<CScene> m_pScene;
  bool m_active = false;
  bool m_menuRequested = false;
  bool m_inventoryShown = false;
  bool m_penDown = false;
  int m_inventoryPage = 0;
  int m_actionKeys = 0;
  int m_lastX = -1;
  int m_lastY = -1;
};
