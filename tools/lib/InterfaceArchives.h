#pragma once
// Writes the shared interface archive (fonts, cursors, message boxes and
// their buttons) and the cutscene archive's three splash pictures, with
// simple drawn pictures, for tests and the test data set.
#include <cstdint>
#include <string>

namespace tools {

class ArchiveWriter;

// PW39: the font 0x20F001, the cursors 0x10F001 and 0x10F002, the message
// box panels 0x4F012 and 0x4F013, the buttons 0x4F010 and 0x4F011, and the
// game screen's popup, bar and arrows.
bool WriteInterfaceArchive(const std::string& path);
// PW44: the splash pictures 0x4EB00 to 0x4EB02 (320 x 240), each a colour
// of its own.
bool WriteSplashArchive(const std::string& path);
// The same three pictures, added to an archive being written.
void AddSplashPictures(ArchiveWriter& archive);

// The colour that fills splash picture `index`.
uint16_t SplashColour(int index);

}  // namespace tools
