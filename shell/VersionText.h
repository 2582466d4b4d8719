#pragma once
// The version line of the second splash screen.
#include <string>

class CPreDraw;

// "V1.07 English".
std::u16string VersionText();
// Draws it in white, 10-point bold, 10 pixels from the bottom-left corner
// of the screen, through the display's device context.
void DrawVersionText(CPreDraw& display);
