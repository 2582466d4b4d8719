#pragma once
// The menu screen. Until the menu exists it shows a plain field with a mark
// at the last pen point.
#include "screens/Screen.h"

class CMenuScreen : public CScreenBase {
 public:
  void Activate(bool on) override;
  int Frame() override;
  void OnInput(int type, int x, int y) override;
  bool IsActive() const { return m_active; }

 private:
  bool m_active = false;
  int m_lastX = -1;
  int m_lastY = -1;
};
