#pragma once
// Room 0x800004's own page of variables (shared with room 0x800007, which
// gives them meanings of its own) and the objects its scripts name.
#include <cstdint>

class CRoom;

namespace room800004 {

// Item 0xA03A1 taken: picture 0x10924 replaces 0x10921.
constexpr uint32_t kTookA03A1 = 0x220002;
// Item 0xA03A2 taken: picture 0x10922 replaces 0x10923.
constexpr uint32_t kTookA03A2 = 0x220003;
// Clip 0x22020 has played (line 32071).
constexpr uint32_t kBowlPlayed = 0x220004;
// The second phase, from before line 32085 until after line 32093.
constexpr uint32_t kSecondPhase = 0x220006;
// Requests the dialogue leaves: Left's and Middle's sequences, the exit.
constexpr uint32_t kLeftRequest = 0x220007;
constexpr uint32_t kMiddleRequest = 0x220008;
constexpr uint32_t kExitRequest = 0x220009;
// Left's sequence is over: Left stands in 0x22007 and listens in 0x22027.
constexpr uint32_t kLeftDone = 0x22000A;

constexpr uint32_t kLeft = 0x100421;
constexpr uint32_t kMiddle = 0x100422;
constexpr uint32_t kRight = 0x100423;

// Timers: Middle's and Right's idle loops, the end of Middle's sequence,
// Left's idle loop.
constexpr uint32_t kMiddleTimer = 0xF0001;
constexpr uint32_t kRightTimer = 0xF0002;
constexpr uint32_t kMiddleEndTimer = 0xF0003;
constexpr uint32_t kLeftTimer = 0xF0004;

// Left's clips: at rest, its idle loop of the second phase, its sequence
// (after which it stays in the last clip), its speaking clips, its listen
// clips before and after the sequence, and one no script shows.
constexpr uint32_t kLeftRest = 0x22001;
constexpr uint32_t kLeftIdle1 = 0x22002;
constexpr uint32_t kLeftIdle2 = 0x22003;
constexpr uint32_t kLeftSequence1 = 0x22004;
constexpr uint32_t kLeftSequence2 = 0x22005;
constexpr uint32_t kLeftSequence3 = 0x22006;
constexpr uint32_t kLeftStays = 0x22007;
constexpr uint32_t kLeftSpeaks = 0x22008;
constexpr uint32_t kLeftSpeaks2 = 0x22009;
constexpr uint32_t kLeftSpeaks3 = 0x2200A;
constexpr uint32_t kLeftUnused = 0x2200B;
constexpr uint32_t kLeftListen = 0x22024;
constexpr uint32_t kLeftSpeaksAfter = 0x22026;
constexpr uint32_t kLeftListenAfter = 0x22027;
// Middle's clips: at rest, its idle loop, its sequence (after which it
// stays in the last clip), its speaking and listen clips, the speaking clip
// with its own mouth clip, and two no script shows.
constexpr uint32_t kMiddleRest = 0x22021;
constexpr uint32_t kMiddleIdle1 = 0x2200F;
constexpr uint32_t kMiddleIdle2 = 0x22010;
constexpr uint32_t kMiddleIdle3 = 0x2201E;
constexpr uint32_t kMiddleIdle4 = 0x2200E;
constexpr uint32_t kMiddleSequence1 = 0x22013;
constexpr uint32_t kMiddleSequence2 = 0x22014;
constexpr uint32_t kMiddleSequence3 = 0x22015;
constexpr uint32_t kMiddleStays = 0x22016;
constexpr uint32_t kMiddleSpeaks = 0x22017;
constexpr uint32_t kMiddleListen = 0x22023;
constexpr uint32_t kMiddleSpeaksAside = 0x22028;
constexpr uint32_t kMiddleMouthAside = 0x22029;
constexpr uint32_t kMiddleUnused1 = 0x22011;
constexpr uint32_t kMiddleUnused2 = 0x22012;
// Right's clips: at rest, its idle loop, and three no script shows.
constexpr uint32_t kRightRest = 0x2201D;
constexpr uint32_t kRightIdle1 = 0x22019;
constexpr uint32_t kRightIdle2 = 0x2201F;
constexpr uint32_t kRightIdle3 = 0x22018;
constexpr uint32_t kRightUnused1 = 0x2201A;
constexpr uint32_t kRightUnused2 = 0x2201B;
constexpr uint32_t kRightUnused3 = 0x2201C;
// The bowl, played once before line 32071, and four clips Enter starts.
constexpr uint32_t kBowl = 0x22020;
constexpr uint32_t kAmbient0C = 0x2200C;
constexpr uint32_t kAmbient0D = 0x2200D;
constexpr uint32_t kAmbient22 = 0x22022;
constexpr uint32_t kAmbient25 = 0x22025;

// The pictures: the left one (0x10924 in its place once its item was
// taken), the right one (0x10922 in its place), and two more.
constexpr uint32_t kPicture21 = 0x10921;
constexpr uint32_t kPicture22 = 0x10922;
constexpr uint32_t kPicture23 = 0x10923;
constexpr uint32_t kPicture24 = 0x10924;
constexpr uint32_t kPicture25 = 0x10925;
constexpr uint32_t kPicture26 = 0x10926;
// The hotspots; 0xE1F03 is off during Middle's sequence, 0xE1F09 once the
// right picture's item was taken.
constexpr uint32_t kHotspot01 = 0xE1F01;
constexpr uint32_t kHotspot03 = 0xE1F03;
constexpr uint32_t kHotspot04 = 0xE1F04;
constexpr uint32_t kHotspot05 = 0xE1F05;
constexpr uint32_t kHotspot06 = 0xE1F06;
constexpr uint32_t kHotspot07 = 0xE1F07;
constexpr uint32_t kHotspot08 = 0xE1F08;
constexpr uint32_t kHotspot09 = 0xE1F09;
constexpr uint32_t kHotspot0A = 0xE1F0A;
// The hum Enter starts, and the bowl's sound.
constexpr uint32_t kHumSound = 0xD03C1;
constexpr uint32_t kBowlSound = 0xD03C2;

// The items taken here, the one given for 0xA03A1, and the one used on the
// right picture.
constexpr uint32_t kItemA03A1 = 0xA03A1;
constexpr uint32_t kItemA03A2 = 0xA03A2;
constexpr uint32_t kItemA0345 = 0xA0345;
constexpr uint32_t kItemA0081 = 0xA0081;

constexpr uint32_t kTrack = 0xC0013;
constexpr uint32_t kRoom800005 = 0x800005;

// Middle's idle loop played once while a line waits, from its first clip
// back to its rest clip (which is not restarted).
void PlayMiddleLoopOnce(CRoom& room);

}  // namespace room800004
