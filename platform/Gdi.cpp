/*
 * Device contexts here are small heap objects that hold the selected DIB, font and palette, the
 * text colour and the background mode. Screen contexts come from GetDC and go back through
 * ReleaseDC; memory contexts come from CreateCompatibleDC and go back through DeleteDC. Text is
 * rendered by SDL_ttf into an ARGB surface, and each covered pixel is blended into the selected
 * RGB565 DIB. Realising a palette on a screen context hands it on as the display's palette.
 * SelectObject only swaps pointers, so bitmaps, fonts and palettes stay the caller's to free with
 * DeleteObject.
 */
#include "platform/Gdi.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Internal.h"
#include "platform/Text.h"

struct DibImpl {
  int width = 0;
  int height = 0;
  int pitch = 0;
  // Held as 32-bit words so that Bits() is 4-byte aligned. pitch is a multiple of 4, so pitch *
  // height / 4 words cover the rows exactly.
  std::vector<uint32_t> storage;  // rows of pitch bytes, 4-byte aligned
  uint8_t* Bits() { return reinterpret_cast<uint8_t*>(storage.data()); }
};

struct FontImpl {
  TTF_Font* font = nullptr;
  // When false, ExtTextOut turns glyph coverage into all or nothing at alpha 128.
  bool antialiased = false;
};

struct PaletteImpl {
  uint8_t rgb[256][3] = {};
  int count = 0;
};

struct DcImpl {
  bool screen = false;
  DibImpl* bitmap = nullptr;
  FontImpl* font = nullptr;
  PaletteImpl* palette = nullptr;
  uint32_t textColour = 0;
  int bkMode = OPAQUE;
};

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The only capability GetDeviceCaps answers, and only for LOGPIXELSY.
constexpr int kPixelsPerInch = 96;

// TTF_Init runs once, even across threads; a failure is remembered, so later calls return false
// without trying again.
bool EnsureTtf() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = TTF_Init() == 0; });
  return ready;
}

// count is in UTF-16 units; a negative count gives an empty string.
std::string Utf8Of(const char16_t* text, int count) {
  return WideToUtf8(std::u16string(text, size_t(std::max(count, 0))));
}

// Widens the old channels to 0..255 by scaling, moves each toward the text colour by alpha/255,
// then truncates back to 5/6/5 bits. For example, black text at alpha 128 over white 0xFFFF gives
// 255 - 128 = 127 per channel, which packs to 0x7BEF.
uint16_t Blend565(uint16_t old, uint8_t r, uint8_t g, uint8_t b, int alpha) {
  const int oldR = ((old >> 11) & 0x1F) * 255 / 31;
  const int oldG = ((old >> 5) & 0x3F) * 255 / 63;
  const int oldB = (old & 0x1F) * 255 / 31;
  const int nr = oldR + (r - oldR) * alpha / 255;
  const int ng = oldG + (g - oldG) * alpha / 255;
  const int nb = oldB + (b - oldB) * alpha / 255;
  return uint16_t((nr >> 3) << 11 | (ng >> 2) << 5 | (nb >> 3));
}

}  // namespace

// The window is ignored; each call allocates a new context marked as the screen's.
HDC GetDC(HWND) {
  auto* dc = new DcImpl;
  dc->screen = true;
  return dc;
}

// Memory contexts are refused here; they must go through DeleteDC, which in turn refuses screen
// contexts.
int ReleaseDC(HWND, HDC dc) {
  if (dc == nullptr || !dc->screen) return 0;
  delete dc;
  return 1;
}

HDC CreateCompatibleDC(HDC) { return new DcImpl; }

bool DeleteDC(HDC dc) {
  if (dc == nullptr || dc->screen) return false;
  delete dc;
  return true;
}

int GetDeviceCaps(HDC dc, int index) {
  // Any other index, or a null context, gives 0.
  return dc != nullptr && index == LOGPIXELSY ? kPixelsPerInch : 0;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, uint32_t, void** bits, void*, uint32_t) {
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // The three masks must be exactly the RGB565 ones; any other 16-bit layout is refused.
  const bool rgb565 =
      info->bmiColors[0] == 0xF800 && info->bmiColors[1] == 0x07E0 && info->bmiColors[2] == 0x001F;
  if (h.biSize != sizeof(BITMAPINFOHEADER) || h.biBitCount != 16 ||
      h.biCompression != BI_BITFIELDS || !rgb565 || h.biWidth <= 0 || h.biHeight == 0 ||
      h.biWidth > 4096 || h.biHeight > 4096 || h.biHeight < -4096) {
    return nullptr;
  }
  auto* dib = new DibImpl;
  dib->width = h.biWidth;
  // Only the magnitude of the height is kept; the storage is the same for top-down and bottom-up
  // sections.
  dib->height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  // Rows are rounded up to 4 bytes: a width of 3 pixels needs 6 bytes, so the pitch is 8.
  dib->pitch = (dib->width * 2 + 3) & ~3;
  dib->storage.assign(size_t(dib->pitch) * size_t(dib->height) / 4, 0);
  if (bits != nullptr) *bits = dib->Bits();
  return dib;
}

// Returns the previous bitmap so that the caller can select it back; ownership does not move.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
  if (dc == nullptr) return nullptr;
  HBITMAP previous = dc->bitmap;
  dc->bitmap = bitmap;
  return previous;
}

HFONT SelectObject(HDC dc, HFONT font) {
  if (dc == nullptr) return nullptr;
  HFONT previous = dc->font;
  dc->font = font;
  return previous;
}

bool DeleteObject(HBITMAP bitmap) {
  // A null bitmap is a no-op and reports false.
  delete bitmap;
  return bitmap != nullptr;
}

bool DeleteObject(HFONT font) {
  if (font == nullptr) return false;
  if (font->font != nullptr) TTF_CloseFont(font->font);
  delete font;
  return true;
}

bool DeleteObject(HPALETTE palette) {
  delete palette;
  return palette != nullptr;
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
  if (logFont == nullptr || !EnsureTtf()) return nullptr;
  // The size is the magnitude of lfHeight clamped to 1..200, so an lfHeight of 0 opens at size 1.
  const int size =
      std::clamp(logFont->lfHeight < 0 ? -logFont->lfHeight : logFont->lfHeight, 1, 200);
  // Weight 600 and above picks the bold file (FW_BOLD), anything lower the regular one
  // (FW_NORMAL). A missing font file makes this return null.
  TTF_Font* font = TTF_OpenFont(logFont->lfWeight >= 600 ? kBoldFont : kRegularFont, size);
  if (font == nullptr) return nullptr;
  auto* result = new FontImpl;
  result->font = font;
  result->antialiased = logFont->lfQuality == ANTIALIASED_QUALITY;
  return result;
}

uint32_t SetTextColor(HDC dc, uint32_t colour) {
  if (dc == nullptr) return 0;
  const uint32_t previous = dc->textColour;
  dc->textColour = colour;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  if (dc == nullptr) return 0;
  const int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

bool GetTextExtentPoint32(HDC dc, const char16_t* text, int count, SIZE* size) {
  if (dc == nullptr || dc->font == nullptr || text == nullptr || size == nullptr) return false;
  int w = 0;
  // Only the width is measured from the text; cy is the font's height, so every string gets the
  // same cy.
  if (TTF_SizeUTF8(dc->font->font, Utf8Of(text, count).c_str(), &w, nullptr) != 0) return false;
  size->cx = w;
  size->cy = TTF_FontHeight(dc->font->font);
  return true;
}

bool ExtTextOut(HDC dc, int x, int y, uint32_t, const RECT*, const char16_t* text, uint32_t count,
                const int*) {
  if (dc == nullptr || dc->font == nullptr || dc->bitmap == nullptr || text == nullptr) {
    return false;
  }
  // An empty string succeeds without rendering anything.
  if (count == 0) return true;
  // The colour is laid out as RGB() builds it: red in the low byte, blue in the third.
  const uint8_t r = dc->textColour & 0xFF, g = (dc->textColour >> 8) & 0xFF,
                b = (dc->textColour >> 16) & 0xFF;
  // The surface is rendered in the text colour, but only its alpha is used below. Converting it to
  // ARGB8888 puts alpha in the top byte of each 32-bit pixel.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(dc->font->font, Utf8Of(text, int(count)).c_str(),
                                                 SDL_Color{r, g, b, 255});
  if (rendered == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return false;
  DibImpl& dib = *dc->bitmap;
  for (int row = 0; row < argb->h; ++row) {
    const int ty = y + row;
    // Rows and, below, columns outside the DIB are skipped one by one, so text may hang off any
    // edge.
    if (ty < 0 || ty >= dib.height) continue;
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        ptrdiff_t(row) * argb->pitch);
    auto* dst = reinterpret_cast<uint16_t*>(dib.Bits() + ptrdiff_t(ty) * dib.pitch);
    for (int col = 0; col < argb->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= dib.width) continue;
      int alpha = int(src[col] >> 24);
      if (!dc->font->antialiased) alpha = alpha >= 128 ? 255 : 0;
      if (alpha == 0) continue;
      dst[tx] = Blend565(dst[tx], r, g, b, alpha);
    }
  }
  SDL_FreeSurface(argb);
  return true;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  // A palette has 1 to 256 entries; anything else is refused.
  if (palette == nullptr || palette->palNumEntries == 0 || palette->palNumEntries > 256) {
    return nullptr;
  }
  auto* result = new PaletteImpl;
  result->count = palette->palNumEntries;
  // Only the given entries are copied; the rest stay black, and peFlags is dropped.
  for (int i = 0; i < result->count; ++i) {
    result->rgb[i][0] = palette->palPalEntry[i].peRed;
    result->rgb[i][1] = palette->palPalEntry[i].peGreen;
    result->rgb[i][2] = palette->palPalEntry[i].peBlue;
  }
  return result;
}

// forceBackground is ignored.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool) {
  if (dc == nullptr) return nullptr;
  HPALETTE previous = dc->palette;
  dc->palette = palette;
  return previous;
}

uint32_t RealizePalette(HDC dc) {
  if (dc == nullptr || dc->palette == nullptr) return 0;
  // On a memory context, realising only reports the entry count.
  if (dc->screen) platform_internal::SetDisplayPalette(dc->palette->rgb, dc->palette->count);
  return uint32_t(dc->palette->count);
}
