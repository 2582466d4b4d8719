#pragma once
// The menu screen. Until the menu exists it shows a plain field.
#include "screens/Screen.h"

class CMenuScreen : public CScreenBase {
 public:
  void Activate(bool on) override;
  int Frame() override;
  void OnInput(int type, int x, int y) override;
  bool IsActive() const { return m_active; }

 private:
  bool m_active = false;
};
