// The pen-event queue and the key table.
#include "graphics/Gapi.h"
#include "platform/MessageBox.h"
#include "screens/GameScreen.h"
#include "shell/GameApp.h"

// Callbacks only queue the event; TakeInput hands the events to the current screen one per frame,
// oldest first.
void CGameApp::OnStylusDown(int x, int y) { m_inputQueue.push_back({PEN_DOWN, x, y}); }
void CGameApp::OnStylusMove(int x, int y) { m_inputQueue.push_back({PEN_MOVE, x, y}); }
void CGameApp::OnStylusUp(int x, int y) { m_inputQueue.push_back({PEN_UP, x, y}); }
void CGameApp::OnStylusHold(int x, int y) { m_inputQueue.push_back({PEN_HOLD, x, y}); }
void CGameApp::OnStylusDoubleClick(int x, int y) { m_inputQueue.push_back({PEN_DOUBLE, x, y}); }

void CGameApp::FlushInput() {
  KillHoldTimer();
  m_inputQueue.clear();
}

// A release flagged by the previous call comes first, as PEN_NONE at the last pen position with
// moveCursor false. The flag is set only when an UP, HOLD or DOUBLE empties the queue. Example: a
// queue of DOWN, UP gives DOWN, then UP (the queue is now empty, so a release is flagged), then
// PEN_NONE at UP's spot, then false.
bool CGameApp::TakeInput(InputEvent& event, bool& moveCursor) {
  moveCursor = false;
  if (m_releasePending) {
    m_releasePending = false;
    event = InputEvent{PEN_NONE, m_lastPen.x, m_lastPen.y};
    return true;
  }
  if (m_inputQueue.empty()) return false;
  event = m_inputQueue.front();
  m_inputQueue.erase(m_inputQueue.begin());
  moveCursor = true;
  m_lastPen = POINT{event.x, event.y};
  if (m_inputQueue.empty() &&
      (event.type == PEN_UP || event.type == PEN_HOLD || event.type == PEN_DOUBLE)) {
    m_releasePending = true;
  }
  return true;
}

void CGameApp::OnKeyUp(uint16_t) {}

// Keys count only once all three screens exist, the game runs and no cutscene plays. The up key
// toggles the menu; in the menu every other key is ignored. Key slots holding 0 are skipped so an
// unmapped action slot matches nothing.
void CGameApp::OnKeyDown(uint16_t key) {
  CKeyMapper* mapper = GetKeyMapper();
  if (mapper == nullptr || m_pGameScreen == nullptr || m_pMenuScreen == nullptr ||
      m_pCutscenePlayer == nullptr || !m_gameRunning || m_cutsceneMode) {
    return;
  }
  const uint16_t* keys = mapper->GetKeys();
  if (keys == nullptr) return;
  if (key == keys[KEY_UP]) {
    if (m_menuMode) {
      SetMenuMode(false);
    } else {
      m_pGameScreen->RequestMenu();
    }
    return;
  }
  if (m_menuMode) return;
  if (key == keys[KEY_DOWN] || key == keys[KEY_LEFT] || key == keys[KEY_RIGHT]) {
    if (!m_pGameScreen->InventoryKeysAllowed()) {
      MessageBeep();
    } else if (key == keys[KEY_DOWN]) {
      m_pGameScreen->ShowInventory(true, true);
    } else if (key == keys[KEY_LEFT]) {
      m_pGameScreen->PrevInventoryPage();
    } else {
      m_pGameScreen->NextInventoryPage();
    }
    return;
  }
  for (int i = KEY_A; i < KEY_COUNT; ++i) {
    if (keys[i] != 0 && key == keys[i]) {
      m_pGameScreen->OnActionKey();
      return;
    }
  }
}
