#pragma once
// The game's door to the display hardware and the hardware keys: the display
// library bound by name, the handheld-model table and its corrections, and
// the key mapper that turns device keys and stylus points into the logical
// landscape screen.
#include <cstdint>

#include "platform/Gapi.h"

class CScreen;

class CDeviceBase {
 public:
  virtual ~CDeviceBase() = default;
  virtual bool Open(HWND window) = 0;
  virtual void Close() = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

class CDisplayDevice : public virtual CDeviceBase {
 public:
  virtual uint8_t* BeginDraw() = 0;
  virtual void EndDraw(const RECT& rect) = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual int GetPitch() const = 0;
  virtual int GetBitsPerPixel() const = 0;
  virtual int GetOrientation() const = 0;
  virtual bool IsDRAMBuffer() const = 0;
};

class CInputDevice : public virtual CDeviceBase {
 public:
  virtual const uint16_t* GetKeys() const = 0;
};

// Key table order.
enum KeyIndex : int {
  KEY_UP = 0,
  KEY_DOWN,
  KEY_LEFT,
  KEY_RIGHT,
  KEY_A,
  KEY_B,
  KEY_C,
  KEY_START,
  KEY_MODEL1,
  KEY_MODEL2,
  KEY_COUNT
};

class CGapi final : public CDisplayDevice, public CInputDevice {
 public:
  CGapi() = default;
  ~CGapi() override;

  bool Open(HWND window) override;
  void Close() override;
  void Suspend() override;
  void Resume() override;
  uint8_t* BeginDraw() override;
  void EndDraw(const RECT& rect) override;
  int GetWidth() const override { return m_width; }
  int GetHeight() const override { return m_height; }
  int GetPitch() const override { return m_pitch; }
  int GetBitsPerPixel() const override { return m_bpp; }
  int GetOrientation() const override { return m_orientation; }
  bool IsDRAMBuffer() const override { return m_dram; }
  const uint16_t* GetKeys() const override { return m_keys; }

  bool IsOpen() const { return m_displayOpen && m_inputOpen; }
  // The fixed frame address in use (0 when the library supplies the frame).
  uintptr_t GetFixedFrameAddress() const { return m_fixedFrame; }
  intptr_t GetFirstPixelOffset() const { return m_firstPixelOffset; }

 private:
  bool LoadGapi();
  bool OpenDisplay(HWND window);
  bool OpenInput();
  void CloseDisplay();
  void CloseInput();

  HMODULE m_module = nullptr;
  int (*m_pOpenDisplay)(HWND, uint32_t) = nullptr;
  int (*m_pCloseDisplay)() = nullptr;
  void* (*m_pBeginDraw)() = nullptr;
  int (*m_pEndDraw)() = nullptr;
  int (*m_pOpenInput)() = nullptr;
  int (*m_pCloseInput)() = nullptr;
  GXDisplayProperties (*m_pGetDisplayProperties)() = nullptr;
  GXKeyList (*m_pGetDefaultKeys)(int) = nullptr;
  int (*m_pSuspend)() = nullptr;
  int (*m_pResume)() = nullptr;
  int (*m_pSetViewport)(uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
  int (*m_pIsDisplayDRAMBuffer)() = nullptr;
  bool m_displayOpen = false;
  uintptr_t m_fixedFrame = 0;
  intptr_t m_firstPixelOffset = 0;
  int m_width = 0;
  int m_height = 0;
  int m_pitch = 0;
  int m_bpp = 0;
  int m_orientation = 0;
  bool m_dram = false;
  bool m_inputOpen = false;
  uint16_t m_keys[KEY_COUNT] = {};
  int m_suspendCount = 0;
};

class CKeyMapper {
 public:
  CKeyMapper(CInputDevice* input, int orientation);
  const uint16_t* GetKeys() const;
  void MapKey(uint16_t& key) const;
  void MapPoint(POINT& point) const;
  void Close();
  int GetOrientation() const { return m_orientation; }

 private:
  CInputDevice* m_pInput;
  int m_orientation;
};

bool InitGraphics(HWND window);
CScreen* CreateScreen(HWND window, int orientation);
CKeyMapper* CreateKeyMapper(HWND window, int orientation);
void SuspendGraphics();
void ResumeGraphics();
int GetHandheldModel();
// The model whose prefix begins the OEM information string; 1 for none.
int HandheldModelFromOem(const char16_t* oem);
int ClassifyOrientation(int xPitch, int yPitch);
CDisplayDevice* GetDisplayDevice();

// Tests choose the handheld model instead of the OEM string (0 = ask the
// device again).
void SetHandheldModelForTest(int model);
