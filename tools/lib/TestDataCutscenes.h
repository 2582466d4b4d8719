#pragma once
// What the cutscene archive (and, for one cutscene, the music archive) of
// the test data set holds for the eleven cutscenes: every still picture and
// every soundtrack, listed here on their own so that a cutscene that asks
// for an entry nobody wrote shows up as a missing picture or sound.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Every cutscene picture entry, each once, in ascending order.
std::vector<uint32_t> CutscenePictureEntries();
// The one cutscene soundtrack that lives in the music archive.
constexpr uint32_t kMusicSoundtrackEntry = 0x2000012;

// A picture's size: the first picture of a cutscene fills the screen, the
// others are small patches; and the colour that fills it, its own.
int CutscenePictureWidth(uint32_t entry);
int CutscenePictureHeight(uint32_t entry);
uint16_t CutscenePictureColour(uint32_t entry);

class ArchiveWriter;

// The pictures, the cutscene archive's soundtracks and the music archive's
// one, added to archives being built. Each soundtrack is a tone of
// `soundtrackFrames` samples at 22050 Hz; 0 adds none. False when the tone
// cannot be encoded.
void AddCutscenePictures(ArchiveWriter& cutscenes);
bool AddCutsceneSoundtracks(ArchiveWriter& cutscenes, uint32_t soundtrackFrames);
bool AddMusicSoundtrack(ArchiveWriter& music, uint32_t soundtrackFrames);

// Writes DIR/PW44.mrf (the splash pictures and the cutscenes) and
// DIR/PW42.mrf (the music soundtrack) with only these entries.
bool WriteCutsceneArchives(const std::string& resourceDir, uint32_t soundtrackFrames);

}  // namespace tools
