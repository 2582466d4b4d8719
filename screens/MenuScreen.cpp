#include "screens/MenuScreen.h"

#include "screens/PlainScreen.h"
#include "shell/GameApp.h"

void CMenuScreen::Activate(bool on) {
  m_active = on;
  if (on) m_pApp->SetBusy(false, false);
}

int CMenuScreen::Frame() {
  DrawPlainScreen(m_pApp, 0x4208, -1, -1);
  return 1;
}

void CMenuScreen::OnInput(int, int, int) {}
