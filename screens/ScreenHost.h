#pragma once
// What a screen needs of the application around it: the display it draws
// on, the busy indicator, pen input on or off, and the switch to the menu or
// a cutscene and back. The shell implements it and hands it to each screen.
class CPreDraw;

class CScreenHost {
 public:
  virtual CPreDraw* GetDisplay() const = 0;
  virtual void SetBusy(bool busy, bool blackScreen) = 0;
  virtual void SetInputEnabled(bool on) = 0;
  virtual void SetMenuMode(bool on) = 0;
  virtual void SetCutsceneMode(bool on) = 0;

 protected:
  ~CScreenHost() = default;
};
