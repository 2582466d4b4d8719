#pragma once
// The test data set: the archives the game runs on when no real Resources
// folder is there.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/SpeechArchiveWriter.h"
#include "tools/lib/TextArchiveWriter.h"

namespace tools {

// The door and the key of its text archive, which the tests use.
constexpr uint32_t kTestDataDoor = 0x20A01;
constexpr uint32_t kTestDataKey = 0xA0001;
// The recording of line 2001, which a new game's arrival says once a
// second: a tone of this many samples at 22050 Hz (0.4 s, so that the line
// ends well before the next and an action key pressed between two lines
// leads on) and this peak, of full scale (every other sound of the set
// peaks at half of it or less).
constexpr uint32_t kArrivalVoiceFrames = 22050 * 4 / 10;
constexpr double kArrivalVoiceLevel = 0.9;

// The tables of its text archive: a door, an old man and a key, with their
// verbs, a use-with link and a short conversation.
TextTables TestDataTexts();
// One directive for each spoken line of a text ("|" between lines).
std::vector<DirectiveRecord> LineDirectives(const std::string& text, uint8_t code, uint32_t value);
// The texts and objects each room of the set names, joined into those
// tables.
TextTables Room20001Texts();
TextTables Room20002Texts();
TextTables Room20006Texts();
TextTables Room20009Texts();
TextTables Room2000ATexts();
TextTables Room80002Texts();
TextTables Room20003Texts();
TextTables Room20005Texts();
TextTables Room20004Texts();
TextTables Room400003Texts();
TextTables Room400005Texts();
TextTables Room400006Texts();
TextTables Room800005Texts();
TextTables Room800004Texts();
TextTables Room800006Texts();
TextTables Room400002Texts();
// A room's text of `lines` spoken lines ("Line 1 of 12129|..."), said by the
// hero or by a character (its speaking body's sprite), every line marked for
// the room's line hooks when `hooked`, with the voice reference `voice`.
TextRecord RoomText(uint32_t id, int lines, uint32_t speaker, bool hooked, bool enabled = true,
                    const char* voice = "");
// The texts the rooms name, one list per room (TestDataRoomXXXXX.cpp).
std::vector<TextRecord> Room20007Texts();
std::vector<TextRecord> Room20008Texts();
std::vector<TextRecord> Room10001Texts();
std::vector<TextRecord> Room10002Texts();
std::vector<TextRecord> Room10003Texts();
std::vector<TextRecord> Room10004Texts();
std::vector<TextRecord> Room80001Texts();
std::vector<TextRecord> Room80003Texts();
std::vector<TextRecord> Room40001Texts();
std::vector<TextRecord> Room100002Texts();
std::vector<TextRecord> Room200001Texts();
std::vector<TextRecord> CountdownTexts();
TextTables Room400001Texts();
std::vector<TextRecord> Room400004Texts();
std::vector<TextRecord> Room800003Texts();
std::vector<TextRecord> Room800001Texts();
std::vector<TextRecord> Room800002Texts();
std::vector<TextRecord> Room1000001Texts();
// The recordings of its speech archive, made with `lame`; empty when
// encoding fails.
std::vector<VoiceEntry> TestDataVoices();

// Writes DIR/Resources with the 45 archives PW00 to PW44 from the manifests
// (TestDataManifest.h), of which all but the music archive PW42 and the
// speech archive PW43 stay below the game's size limit. The hero archive
// PW38, the text archive PW41 and the speech archive PW43 have writers of
// their own; the text archive is enciphered with the key the program will
// use (PEMBLET_TEXT_KEY, or the shipped one).
bool WriteTestDataSet(const std::string& dir);

}  // namespace tools
