#include "screens/MenuScreen.h"

#include "screens/PlainScreen.h"
#include "screens/ScreenHost.h"

void CMenuScreen::Activate(bool on) {
  m_active = on;
  if (on) m_pHost->SetBusy(false, false);
}

int CMenuScreen::Frame() {
  DrawPlainScreen(m_pHost, 0x4208, m_lastX, m_lastY);
  return 1;
}

void CMenuScreen::OnInput(int, int x, int y) {
  m_lastX = x;
  m_lastY = y;
}
