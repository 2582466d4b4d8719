#include "screens/MenuScreen.h"

#include "screens/PlainScreen.h"
#include "shell/GameApp.h"

void CMenuScreen::Activate(bool on) {
  m_active = on;
  if (on) m_pApp->SetBusy(false, false);
}

int CMenuScreen::Frame() {
  DrawPlainScreen(m_pApp, 0x4208, m_lastX, m_lastY);
  return 1;
}

void CMenuScreen::OnInput(int, int x, int y) {
  m_lastX = x;
  m_lastY = y;
}
