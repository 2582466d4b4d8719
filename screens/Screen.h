#pragma once
// What the application asks of each of its three screens.
#include <cstdint>

class CGameApp;

class CScreenBase {
 public:
  virtual ~CScreenBase() = default;
  virtual bool Init(CGameApp* app) = 0;
  virtual bool Shutdown() = 0;
  virtual void Activate(bool on) = 0;
  virtual int Frame() = 0;
  virtual void OnInput(int type, int x, int y) = 0;
};
