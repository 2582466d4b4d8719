/*
 * Fills the display with one colour under its lock and, when both mark coordinates are
 * non-negative, draws a cross in 0xFFFF centred on them before presenting; without a host, display
 * or screen nothing is drawn.
 */
#include "screens/PlainScreen.h"

#include "graphics/PreDraw.h"
#include "graphics/Screen.h"
#include "screens/ScreenHost.h"

void DrawPlainScreen(CScreenHost* host, uint16_t colour, int markX, int markY) {
  CPreDraw* display = host != nullptr ? host->GetDisplay() : nullptr;
  if (display == nullptr || display->GetScreen() == nullptr) return;
  CDisplayLock lock(display);
  display->Clear(colour, false);
  if (markX >= 0 && markY >= 0) {
    CScreen* screen = display->GetScreen();
    screen->FillRect(RECT{markX - 4, markY, markX + 5, markY + 1}, 0xFFFF);
    screen->FillRect(RECT{markX, markY - 4, markX + 1, markY + 5}, 0xFFFF);
  }
  display->Present();
}
