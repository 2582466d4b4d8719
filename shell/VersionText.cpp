/*
 * Builds the version string from two constants and draws it on the display's device context, using
 * a font made for this call and deleted afterwards.
 */
#include "shell/VersionText.h"

#include <cstdio>

#include "graphics/PreDraw.h"
#include "platform/Gdi.h"
#include "platform/Text.h"

namespace {
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 7;
constexpr int kMargin = 10;
constexpr int kPoints = 10;
}  // namespace

std::u16string VersionText() {
  char version[16];
  // %02d pads the minor number to two digits, so 1 and 7 give V1.07.
  std::snprintf(version, sizeof version, "V%1d.%02d", kMajorVersion, kMinorVersion);
  char text[32];
  std::snprintf(text, sizeof text, "%s English", version);
  return Utf8ToWide(text);
}

void DrawVersionText(CPreDraw& display) {
  CDisplayLock lock(&display);
  HDC dc = display.GetDC();
  if (dc == nullptr) return;
  LOGFONT logFont;
  // A negative height asks GDI for character height in pixels. At 96 dots per inch, 10 points give
  // -(960 / 72), which integer division makes -13.
  logFont.lfHeight = -(kPoints * GetDeviceCaps(dc, LOGPIXELSY) / 72);
  logFont.lfWeight = FW_BOLD;
  logFont.lfQuality = ANTIALIASED_QUALITY;
  const std::u16string face = u"Tahoma";
  face.copy(logFont.lfFaceName, face.size());
  HFONT font = CreateFontIndirect(&logFont);
  if (font != nullptr) {
    HFONT previous = SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    const std::u16string text = VersionText();
    SIZE extent;
    if (GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &extent)) {
      ExtTextOut(dc, kMargin, display.GetHeight() - extent.cy - kMargin, 0, nullptr, text.c_str(),
                 uint32_t(text.size()), nullptr);
    }
    // The previous font is put back before the new one is deleted, because GDI must not delete a
    // selected font.
    SelectObject(dc, previous);
    DeleteObject(font);
  }
  display.ReleaseDC();
}
