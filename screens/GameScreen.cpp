#include "screens/GameScreen.h"

#include "platform/MessageBox.h"
#include "screens/PlainScreen.h"
#include "screens/ScreenHost.h"

void CGameScreen::Activate(bool on) {
  m_active = on;
  if (on && m_pHost != nullptr) {
    m_pHost->SetInputEnabled(true);
    m_pHost->SetBusy(false, false);
  }
}

int CGameScreen::Frame() {
  if (m_menuRequested) {
    m_menuRequested = false;
    m_pHost->SetMenuMode(true);
    return 0;
  }
  DrawPlainScreen(m_pHost, m_inventoryShown ? 0x0410 : 0x0010, m_lastX, m_lastY);
  return 1;
}

void CGameScreen::OnInput(int type, int x, int y) {
  m_lastType = type;
  m_lastX = x;
  m_lastY = y;
}

void CGameScreen::RequestMenu() { m_menuRequested = true; }

void CGameScreen::ShowInventory(bool show, bool toggle) {
  m_inventoryShown = toggle ? !m_inventoryShown : show;
}

void CGameScreen::PrevInventoryPage() { --m_inventoryPage; }
void CGameScreen::NextInventoryPage() { ++m_inventoryPage; }
void CGameScreen::OnActionKey() { ++m_actionKeys; }

bool CGameScreen::InventoryKeysAllowed() const { return m_active; }
