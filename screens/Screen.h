#pragma once
// What the application asks of each of its three screens.
#include <cstdint>

class CScreenHost;

class CScreenBase {
 public:
  virtual ~CScreenBase() = default;
  // False when already initialised or without a host.
  virtual bool Init(CScreenHost* host);
  // False when not initialised.
  virtual bool Shutdown();
  virtual void Activate(bool on) = 0;
  virtual int Frame() = 0;
  virtual void OnInput(int type, int x, int y) = 0;

 protected:
  CScreenHost* m_pHost = nullptr;
};
