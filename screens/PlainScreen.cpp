#include "screens/PlainScreen.h"

#include <algorithm>

#include "graphics/Screen.h"
#include "shell/GameApp.h"

void DrawPlainScreen(CGameApp* app, uint16_t colour, int markX, int markY) {
  CScreen* screen = app != nullptr ? app->GetScreen() : nullptr;
  if (screen == nullptr) return;
  uint16_t* pixels = screen->GetPixels();
  const int w = screen->GetWidth(), h = screen->GetHeight();
  std::fill(pixels, pixels + size_t(w) * size_t(h), colour);
  if (markX >= 0 && markY >= 0) {
    for (int d = -4; d <= 4; ++d) {
      if (markX + d >= 0 && markX + d < w && markY < h)
        pixels[size_t(markY) * w + size_t(markX + d)] = 0xFFFF;
      if (markY + d >= 0 && markY + d < h && markX < w)
        pixels[size_t(markY + d) * w + size_t(markX)] = 0xFFFF;
    }
  }
  screen->Present();
}
