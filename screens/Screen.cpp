#include "screens/Screen.h"

bool CScreenBase::Init(CGameApp* app) {
  if (m_pApp != nullptr || app == nullptr) return false;
  m_pApp = app;
  return true;
}

bool CScreenBase::Shutdown() {
  if (m_pApp == nullptr) return false;
  m_pApp = nullptr;
  return true;
}
