#pragma once
// Writes the shared interface archive (fonts, cursors, message boxes and
// their buttons) and the cutscene archive's three splash pictures, with
// simple drawn pictures, for tests and the test data set.
#include <cstdint>
#include <string>

#include "tools/lib/ArchiveWriter.h"

namespace tools {

// PW39's entries, added to an archive being built, and PW39 written alone:
// the font 0x20F001 (a legible 5 x 7 font), the cursors 0x10F001 and
// 0x10F002, the message box panels 0x4F012 and 0x4F013, the buttons 0x4F010
// and 0x4F011, the menu screen's entries and the game screen's popup, bar
// and arrows.
void AddInterfaceEntries(ArchiveWriter& archive);
bool WriteInterfaceArchive(const std::string& path);
// PW44's splash pictures 0x4EB00 to 0x4EB02 (320 x 240), each a colour of
// its own, added to an archive being built.
void AddSplashEntries(ArchiveWriter& archive);

// The interface font 0x20F001: kFontGlyphs glyph frames of kFontWidth x
// kFontHeight side by side, drawn in kFontMarker, the colour that labels
// recolour; frame n (counted from 1) holds the character n + 31, so frame 1
// is the blank and frame 224 the code 255. FontPixel says whether pixel
// (x, y) of character c's glyph is lit.
constexpr int kFontGlyphs = 224;
constexpr int kFontWidth = 6;
constexpr int kFontHeight = 10;
constexpr uint16_t kFontMarker = 0xFFE0;
bool FontPixel(char c, int x, int y);

// The colour that fills splash picture `index`.
uint16_t SplashColour(int index);

}  // namespace tools
