#pragma once
// Drawing shared by the plain screens: a filled field with an optional mark.
#include <cstdint>

class CScreenHost;

void DrawPlainScreen(CScreenHost* host, uint16_t colour, int markX, int markY);
