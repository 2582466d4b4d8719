/*
 * Keeps a screen's host: Init accepts one only while none is set, and Shutdown clears it.
 */
#include "screens/Screen.h"

bool CScreenBase::Init(CScreenHost* host) {
  if (m_pHost != nullptr || host == nullptr) return false;
  m_pHost = host;
  return true;
}

bool CScreenBase::Shutdown() {
  if (m_pHost == nullptr) return false;
  m_pHost = nullptr;
  return true;
}
