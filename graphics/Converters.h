#pragma once
// Presenting: copying or converting the 16-bit back buffer (laid out like
// the frame) into the display's frame buffer of 16, 8 or 4 bits.
#include <cstdint>
#include <vector>

class CPixelBuffer;

// frame: the display's frame; back: the 16-bit back buffer; table: the
// 64K RGB565-to-palette-index table of the 8-bit display (else unused).
using PresentConverter = void (*)(CPixelBuffer& frame, const CPixelBuffer& back,
                                  const uint8_t* table);

void ConvertCopy16(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t* table);
void ConvertRows16(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t* table);
void ConvertNearest8(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t* table);
void ConvertGrey4(CPixelBuffer& frame, const CPixelBuffer& back, const uint8_t* table);

// The 4-bit level of one pixel: 0 white, 15 black.
uint8_t Grey4Of(uint16_t pixel);
// The 3-3-2 palette: index i is red ((i >> 5) & 7), green ((i >> 2) & 7),
// blue (i & 3), each widened to 8 bits.
void Palette332Entry(int index, uint8_t& red, uint8_t& green, uint8_t& blue);
// Realises the 3-3-2 palette on the screen; false when it can't be made.
bool RealizePalette332();
// For each RGB565 value the nearest palette index.
std::vector<uint8_t> BuildPalette8Table();
