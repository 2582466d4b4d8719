#pragma once
// Room 0x20005's own page of variables and the objects its scripts name.
#include <cstdint>
#include <initializer_list>

#include "rooms/Script.h"

class CScene;

namespace room20005 {

constexpr uint32_t kPicture604Taken = 0xA0001;  // item 0xA0102
constexpr uint32_t kPicture605Taken = 0xA0002;  // item 0xA0107
constexpr uint32_t kPicture601Taken = 0xA0004;  // item 0xA0101
constexpr uint32_t kPicture602Taken = 0xA0005;  // item 0xA0103
constexpr uint32_t kPicture603Taken = 0xA0006;  // item 0xA0105
// Raised only by dialogue: texts to enable.
constexpr uint32_t kEnable10145 = 0xA0008;
constexpr uint32_t kEnable10186 = 0xA0009;
constexpr uint32_t kEnable10171 = 0xA000A;
constexpr uint32_t kFirstGoneAfter10390 = 0xA000E;  // 0xA000D: after 10386
constexpr uint32_t kSequenceDone = 0xA000F;         // picture 0x10606 gone
constexpr uint32_t kCutsceneDue = 0xA0010;
// Which layers of the zone layering are applied.
constexpr uint32_t kFrontLayers = 0xA0012;
constexpr uint32_t kBackLayers = 0xA0013;

// Character 0x100101 (gone after lines 10386 and 10390) and its clips.
constexpr uint32_t kFirst = 0x100101;
constexpr uint32_t kFirstListen = 0x20A24;
constexpr uint32_t kIdleA = 0x20A26;
constexpr uint32_t kIdleB = 0x20A04;
// Character 0x100102 and its two postures.
constexpr uint32_t kSecond = 0x100102;
constexpr uint32_t kPostureA = 0x20A13;
constexpr uint32_t kPostureB = 0x20A0D;
constexpr uint32_t kPostureFollow = 0x20A12;
// The voice the hooks move.
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kVoiceClip = 0x20A25;

constexpr uint32_t kDoor = 0x20A02;
constexpr uint32_t kDoorHotspot = 0xE0909;
constexpr uint32_t kPlayedClip = 0x20A01;
constexpr uint32_t kRingClip = 0x20A16;
constexpr uint32_t kLayeredPicture = 0x10606;

constexpr uint32_t kTrack = 0xC0007;
constexpr uint32_t kCutscene = 0x400006;

// The door room 0x20004 shares with this room; its own flag follows room
// 0x20004's on every start.
constexpr steps::Door kDoorStep{kDoor, kDoor20005Open, 0xD0110};

// The second character's walk point and facing in its first or second
// posture.
void SetSecondPosture(CScene& scene, bool second);
// The first character's texts switched off once it is gone, with the
// texts of the way it went, and the two clips' state in the game database.
void DisableGoneTexts(CScene& scene, std::initializer_list<uint32_t> more);

}  // namespace room20005
