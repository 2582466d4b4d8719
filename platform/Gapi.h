#pragma once
// The display library stand-in: a handheld frame buffer shown in the window.
// Its default is the common Pocket PC layout: 240x320 portrait, 16 bits,
// x pitch -640, y pitch 2. GXBeginDraw returns the address of portrait
// pixel (0, 0); GXEndDraw shows the frame (and writes the frame dump).
#include <cstdint>

#include "platform/Window.h"

struct GXDisplayProperties {
  uint32_t cxWidth = 0;
  uint32_t cyHeight = 0;
  int32_t cbxPitch = 0;
  int32_t cbyPitch = 0;
  int32_t cBPP = 0;
  uint32_t ffFormat = 0;
};

struct GXKeyList {
  int16_t vkUp;
  POINT ptUp;
  int16_t vkDown;
  POINT ptDown;
  int16_t vkLeft;
  POINT ptLeft;
  int16_t vkRight;
  POINT ptRight;
  int16_t vkA;
  POINT ptA;
  int16_t vkB;
  POINT ptB;
  int16_t vkC;
  POINT ptC;
  int16_t vkStart;
  POINT ptStart;
};

enum : uint32_t { GX_FULLSCREEN = 0x01, GX_NORMALKEYS = 0x02 };

int GXOpenDisplay(HWND window, uint32_t flags);
int GXCloseDisplay();
void* GXBeginDraw();
int GXEndDraw();
int GXOpenInput();
int GXCloseInput();
GXDisplayProperties GXGetDisplayProperties();
GXKeyList GXGetDefaultKeys(int options);
int GXSuspend();
int GXResume();
int GXSetViewport(uint32_t top, uint32_t height, uint32_t left, uint32_t width);
int GXIsDisplayDRAMBuffer();

// The display library is found by name at run time; the stand-in answers for
// "GX.dll" and binds the twelve entry points by their exported names.
using HMODULE = struct ModuleImpl*;
HMODULE LoadLibrary(const char16_t* name);
void* GetProcAddress(HMODULE module, const char* name);
bool FreeLibrary(HMODULE module);

// The device's OEM information string; it matches no known handheld model.
bool GetOemInfo(char16_t* buffer, uint32_t size);

// Test hooks. A layout: portrait width and height, signed pitches in bytes,
// bits per pixel (16, 8 or 4) and the DRAM flag. Takes effect at the next
// GXOpenDisplay. The signs of the pitches give the orientation of the
// frame's rows, the larger pitch is the row pitch; 4-bit frames hold two
// pixels a byte, the first in the high nibble, and give the in-row pitch
// only by its sign (0 or +-1), the other pitch being +-row bytes.
struct GXTestLayout {
  uint32_t width = 240;
  uint32_t height = 320;
  int32_t xPitch = -640;
  int32_t yPitch = 2;
  int32_t bpp = 16;
  bool dram = false;
};
void GXSetTestLayout(const GXTestLayout& layout);
// The last presented frame as the landscape picture the player sees, 320x240
// RGB565, for tests. 8-bit frames read back through the display's palette
// (a grey ramp until a palette is realised on the screen's device context),
// 4-bit frames as grey levels (0 white, 15 black). Setting a layout resets
// the display's palette.
bool GXReadLandscapeFrame(uint16_t* out320x240);
// The display's palette, 256 RGB triples.
bool GXReadSystemPalette(uint8_t (*rgb)[3]);
// Number of frames presented so far.
uint32_t GXGetPresentCount();
