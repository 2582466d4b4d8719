#pragma once
// Room 0x80001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

class CScene;

namespace room80001 {

// The passage is open: switch thrown, walk map 0x60011 (the travel map
// reads it too).
constexpr uint32_t kPassageOpen = kMapSecondWalkMap;
// The character's sequence after line 17122 has run: it is gone and the
// switch can be used.
constexpr uint32_t kSequenceDone = 0x110005;
// Which side of area 0x8 the hero stands on (the travel map reads them).
constexpr uint32_t kWestSide = kMapSide80001First;
constexpr uint32_t kEastSide = kMapSide80001Second;
constexpr uint32_t kNewsFlag = 0xD0000012;

constexpr uint32_t kCharacter = 0x1001E1;
constexpr uint32_t kIdle = 0x2110E;
constexpr uint32_t kFirstStep = 0x21103;
constexpr uint32_t kLastStep = 0x21102;
constexpr uint32_t kClosingStep = 0x2110D;
constexpr uint32_t kSwitch = 0x21112;
constexpr uint32_t kGlow = 0x21113;
constexpr uint32_t kAmbient = 0x21114;
constexpr uint32_t kOpenWalkMap = 0x60011;
constexpr uint32_t kClosedWalkMap = 0x60026;
// The glow's sound, and the two sounds that play without end.
constexpr uint32_t kGlowSound = 0xD01E1;
constexpr uint32_t kAmbientSoundA = 0xD01E2;
constexpr uint32_t kAmbientSoundB = 0xD01E3;

constexpr uint32_t kSequenceLine = 17122;
// The character's texts that the sequence has used up.
constexpr uint32_t kSequenceTexts[] = {17012, 17014, 17016, 17017, 17018, 17019};
constexpr uint32_t kTakenItem = 0xA01A4;
constexpr uint32_t kTrack = kSmallAreasTrack;

// The walk map of the passage's state, with the priorities and bands that
// go with it.
void ChoosePassageWalkMap(CScene& scene, bool open);

}  // namespace room80001
