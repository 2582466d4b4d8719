#pragma once
// Drawing shared by the plain screens: a filled field with an optional mark.
#include <cstdint>

class CGameApp;

void DrawPlainScreen(CGameApp* app, uint16_t colour, int markX, int markY);
