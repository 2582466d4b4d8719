#pragma once
// The few device-context services the game uses for text and for the 8-bit
// display palette: 16-bit DIB sections in memory device contexts, fonts
// (drawn with a TrueType font in place of the handheld's), text extent and
// output, and a logical palette realised on the screen.
#include <cstdint>

#include "platform/Types.h"
#include "platform/Window.h"

using HDC = struct DcImpl*;
using HBITMAP = struct DibImpl*;
using HFONT = struct FontImpl*;
using HPALETTE = struct PaletteImpl*;

struct BITMAPINFOHEADER {
  uint32_t biSize = 0;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 0;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

// A header followed by the three colour masks of a BI_BITFIELDS image.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  uint32_t bmiColors[3] = {};
};

struct LOGFONT {
  int32_t lfHeight = 0;  // negative: character height in pixels
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char16_t lfFaceName[32] = {};
};

struct PALETTEENTRY {
  uint8_t peRed = 0;
  uint8_t peGreen = 0;
  uint8_t peBlue = 0;
  uint8_t peFlags = 0;
};

struct LOGPALETTE {
  uint16_t palVersion = 0;
  uint16_t palNumEntries = 0;
  PALETTEENTRY palPalEntry[256];
};

enum : uint32_t {
  BI_RGB = 0,
  BI_BITFIELDS = 3,
  DIB_RGB_COLORS = 0,
  FW_NORMAL = 400,
  FW_BOLD = 700,
  ANTIALIASED_QUALITY = 4,
};
enum : int { LOGPIXELSY = 90, TRANSPARENT = 1, OPAQUE = 2 };

inline constexpr uint32_t RGB(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

// The screen's device context (window null) and its release.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// Only 16-bit BI_BITFIELDS sections with the RGB565 masks are made; rows are
// padded to 4 bytes, top-down when the height is negative.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, uint32_t usage, void** bits, void* section,
                         uint32_t offset);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HFONT SelectObject(HDC dc, HFONT font);
bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HFONT font);
bool DeleteObject(HPALETTE palette);

HFONT CreateFontIndirect(const LOGFONT* font);
uint32_t SetTextColor(HDC dc, uint32_t colour);
int SetBkMode(HDC dc, int mode);
bool GetTextExtentPoint32(HDC dc, const char16_t* text, int count, SIZE* size);
// Draws the text with its top-left corner at (x, y) into the selected DIB.
bool ExtTextOut(HDC dc, int x, int y, uint32_t options, const RECT* rect, const char16_t* text,
                uint32_t count, const int* dx);

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool forceBackground);
// On the screen's context: the selected palette becomes the display's.
uint32_t RealizePalette(HDC dc);
