#pragma once
// An object that the object lists' draw passes update instead of drawing:
// it draws and sounds by itself, given the display and the sound system
// (the talk controller, whose class lies on a floor above the lists).
class CPreDraw;
class CSoundSystem;

class CListUpdated {
 public:
  virtual ~CListUpdated() = default;
  virtual int Update(CPreDraw* predraw, CSoundSystem* sound) = 0;
};
