#pragma once
// The cutscene player. Until cutscenes exist it shows a plain field and ends
// a cutscene at the first pen-up.
#include <cstdint>

#include "screens/Screen.h"

class CCutscenePlayer : public CScreenBase {
 public:
  void Activate(bool on) override;
  int Frame() override;
  void OnInput(int type, int x, int y) override;

  void SetCutscene(uint32_t id) { m_cutsceneId = id; }
  uint32_t GetCutscene() const { return m_cutsceneId; }
  // Set when the player leaves cutscene mode; rooms wait for it.
  uint8_t m_done = 0;
  bool IsActive() const { return m_active; }

 private:
  bool m_active = false;
  bool m_endRequested = false;
  uint32_t m_cutsceneId = 0;
};
