#include "screens/CutscenePlayer.h"

#include "base/InputEvent.h"
#include "screens/PlainScreen.h"
#include "screens/ScreenHost.h"

void CCutscenePlayer::Activate(bool on) {
  m_active = on;
  m_endRequested = false;
  if (on) m_pHost->SetBusy(false, false);
}

int CCutscenePlayer::Frame() {
  if (m_endRequested) {
    m_endRequested = false;
    m_pHost->SetCutsceneMode(false);
    return 1;
  }
  DrawPlainScreen(m_pHost, 0x0000, -1, -1);
  return 1;
}

void CCutscenePlayer::OnInput(int type, int, int) {
  if (type == PEN_UP) m_endRequested = true;
}
