// The switches rooms throw on the world: player input and the cursor, the
// inventory bar, the selection, stopping everything before a room change,
// the blank screen, the hand-over to the cutscene player and the menu, and
// the hardware key flag.
#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ObjectList.h"
#include "world/Scene.h"

int CScene::EnableInput(int on, int explicitChange) {
  m_inputEnabled = on != 0 ? 1 : 0;
  if (explicitChange != 0) m_inputExplicit = 1;
  if (on == 0 && m_services.closeActionPopup) m_services.closeActionPopup();
  return 1;
}

int CScene::ShowCursor(int on, int explicitChange) {
  m_cursorShown = on != 0 ? 1 : 0;
  if (explicitChange != 0) m_cursorExplicit = 1;
  if (m_pCursor != nullptr) {
    // Allowed, the cursor shows while the pen is down on the game screen.
    const bool penDown = m_services.isPenDown && m_services.isPenDown();
    m_pCursor->Show(on != 0 && penDown ? 1 : 0, 0);
  }
  return 1;
}

int CScene::ShowInventory(int on) {
  ClearSelection();
  if (m_services.showInventory) m_services.showInventory(on != 0);
  return 1;
}

int CScene::ClearPendingAction() {
  m_pending.type = 0;
  m_pending.started = 0;
  return 1;
}

int CScene::ClearSelection() {
  if (m_pObjectList != nullptr) m_pObjectList->ResetEvent();
  if (m_pInventory != nullptr) m_pInventory->ResetDrag();
  if (m_pCursor != nullptr) m_pCursor->SetAttachedItem(nullptr);
  m_pCarriedItem = nullptr;
  return 1;
}

int CScene::StopAll(int dropWalkMap) {
  if (m_pHero) m_pHero->SetAction(ACTOR_DO_STOP);
  if (dropWalkMap != 0) {
    m_pWalkMap = nullptr;
    if (m_pHero) m_pHero->SetWalkMap(nullptr);
  }
  ClearPendingAction();
  StopTalkers(dropWalkMap != 0);
  if (m_services.showInventory) m_services.showInventory(false);
  if (m_services.closeActionPopup) m_services.closeActionPopup();
  return 1;
}

int CScene::FreezeScreen(int on) {
  if (m_services.setBlank) m_services.setBlank(on != 0);
  return 1;
}

void CScene::StartCutscene() {
  ClearSelection();
  if (m_services.startCutscene) m_services.startCutscene();
}

void CScene::SetCutscene(uint32_t id) {
  if (m_services.setCutscene) m_services.setCutscene(id);
}

bool CScene::IsCutsceneDone() { return !m_services.isCutsceneDone || m_services.isCutsceneDone(); }

void CScene::OpenMenu() {
  ClearSelection();
  EnableInput(1, 1);
  ShowCursor(1, 1);
  if (m_services.openMenu) m_services.openMenu();
}

int CScene::TakeKeyPressed(int clear) {
  return clear != 0 ? m_keyPressed.exchange(0) : m_keyPressed.load();
}
