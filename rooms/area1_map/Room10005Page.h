#pragma once
// Room 0x10005's own variables and objects, used by its set-up and its
// scripts.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room10005 {

// The room's page (what rooms 0x10006 and 0x20006 read is shared).
constexpr uint32_t kArrivalRan = 0x50005;
// The departure to room 0x20006, behind the curtain, is due.
constexpr uint32_t kCurtainDue = 0x50007;

constexpr uint32_t kTrack = kSmallAreasTrack;
constexpr uint32_t kItem = 0xA0061;
constexpr uint32_t kCutscene = 0x400003;

// Objects.
constexpr uint32_t kRevealClip = 0x20503;
constexpr uint32_t kSceneClip = 0x20501;
constexpr uint32_t kLineClip = 0x20502;
constexpr uint32_t kSequenceFirst = 0x20504;
constexpr uint32_t kDepartureClip = 0x20506;
constexpr uint32_t kSequenceLast = 0x20507;
constexpr uint32_t kArrivalFirst = 0x20508;
constexpr uint32_t kArrivalSecond = 0x20509;
constexpr uint32_t kArrivalThird = 0x2050A;
constexpr uint32_t kSequenceSecond = 0x2050D;
constexpr uint32_t kPicture = 0x10561;
constexpr uint32_t kItemPicture = 0x10562;
constexpr uint32_t kTakenPicture = 0x10563;
constexpr uint32_t kSequenceShadow = 0x10564;
constexpr uint32_t kCurtain = 0x10565;
// Two ambient animations, and a voice without a body: its one clip speaks
// and listens.
constexpr uint32_t kAmbientFirst = 0x20505;
constexpr uint32_t kAmbientSecond = 0x2050B;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kVoiceClip = 0x2050C;
// Sounds: the departure to room 0x10003, the object's reveal, and the hum
// that plays endlessly while the room is entered.
constexpr uint32_t kDepartureSound = 0xD0064;
constexpr uint32_t kRevealSound = 0xD0063;
constexpr uint32_t kHum = 0xD0061;

// The right-hand edge: the exit to the travel map, or after the sequence
// to room 0x20006.
constexpr int kExitCursor = 5;

}  // namespace room10005
