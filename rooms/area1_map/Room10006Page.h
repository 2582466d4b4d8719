#pragma once
// Room 0x10006's own variables and its character, used by its set-up and
// its scripts.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room10006 {

// The conversation started, and over (raised by its last text).
constexpr uint32_t kTalkStarted = 0x2A0002;
constexpr uint32_t kTalkOver = 0x2A0003;

// The character and its seventeen clips, in the order the group takes them.
constexpr uint32_t kCharacter = 0x1004C1;
constexpr uint32_t kCharacterClips[] = {0x22602, 0x22603, 0x22604, 0x22613, 0x22605, 0x22606,
                                        0x22607, 0x22608, 0x2260A, 0x2260B, 0x2260C, 0x2260E,
                                        0x2260F, 0x22610, 0x22611, 0x22612, 0x2260D};

}  // namespace room10006
