#pragma once
// Room 0x10006's own variables and its character, used by its set-up and
// its scripts.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room10006 {

// The conversation started, and over (raised by its last text).
constexpr uint32_t kTalkStarted = 0x2A0002;
constexpr uint32_t kTalkOver = 0x2A0003;

// The story's second phase, which the room raises as it ends the first.
constexpr uint32_t kStoryPhaseTwo = VarStoryD06;

// The line that opens the conversation.
constexpr uint32_t kFirstLine = 37057;

// The character's clips that the room plays: of line 37057, after line
// 37091, of line 37087 forward and backward, and the one it listens with.
constexpr uint32_t kLineClip = 0x22602;
constexpr uint32_t kLastClip = 0x22603;
constexpr uint32_t kForwardClip = 0x22604;
constexpr uint32_t kBackwardClip = 0x22613;
constexpr uint32_t kListenClip = 0x2260F;

// The character and its seventeen clips, in the order the group takes them.
constexpr uint32_t kCharacter = 0x1004C1;
constexpr uint32_t kCharacterClips[] = {
    kLineClip, kLastClip, kForwardClip, kBackwardClip, 0x22605, 0x22606, 0x22607, 0x22608, 0x2260A,
    0x2260B,   0x2260C,   0x2260E,      kListenClip,   0x22610, 0x22611, 0x22612, 0x2260D};

// The ambient clip, the object in its three states (room 0x10005's object,
// shown as that room left it), and the hum.
constexpr uint32_t kAmbientClip = 0x22601;
constexpr uint32_t kObjectClip = 0x22614;
constexpr uint32_t kRevealedPicture = 0x109D1;
constexpr uint32_t kTakenPicture = 0x109D2;
constexpr uint32_t kHum = 0xD0441;

}  // namespace room10006
