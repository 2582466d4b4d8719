#pragma once
// Room 0x800004's own page of variables (shared with room 0x800007, which
// gives them meanings of its own) and the objects its scripts name.
#include <cstdint>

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

constexpr uint32_t kLeftRest = 0x22001;
constexpr uint32_t kLeftListen = 0x22024;
constexpr uint32_t kLeftSpeaks = 0x22008;
constexpr uint32_t kLeftStays = 0x22007;
constexpr uint32_t kLeftListenAfter = 0x22027;
constexpr uint32_t kMiddleRest = 0x22021;
constexpr uint32_t kMiddleListen = 0x22023;
constexpr uint32_t kMiddleStays = 0x22016;
constexpr uint32_t kRightRest = 0x2201D;
constexpr uint32_t kBowl = 0x22020;

constexpr uint32_t kPicture21 = 0x10921;
constexpr uint32_t kPicture22 = 0x10922;
constexpr uint32_t kPicture23 = 0x10923;
constexpr uint32_t kPicture24 = 0x10924;
constexpr uint32_t kHotspot03 = 0xE1F03;
constexpr uint32_t kHotspot09 = 0xE1F09;
constexpr uint32_t kBowlSound = 0xD03C2;

}  // namespace room800004
