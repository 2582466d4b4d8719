#pragma once
// Room 0x400004's own page of variables, its grid and the objects its
// scripts name.
#include <cstdint>

namespace room400004 {

// The rumble has been started (it is not started twice for one solving).
constexpr uint32_t kRumbleStarted = 0x1A0016;
// The doubled x of the tiles 0x109C1 to 0x109C8 and then of the empty
// place, each followed by its doubled y.
constexpr uint32_t kFirstPositionVar = 0x1A0002;

constexpr int kTiles = 8;
// The records' index of the empty place, after the eight tiles.
constexpr int kEmpty = kTiles;
// The eight tiles and the empty place.
constexpr int kPlaces = kTiles + 1;
constexpr uint32_t kFirstTile = 0x109C1;
constexpr uint32_t kEmptyHotspot = 0xE2301;

// Positions are kept doubled: the cells' columns and rows, and their pitch.
constexpr int kColumns[] = {102, 248, 394};
constexpr int kRows[] = {22, 168, 314};
constexpr int kPitch = 146;

constexpr uint32_t kDoneSound = 0xD0481;
constexpr uint32_t kRumble = 0xD0482;
constexpr uint32_t kClick = 0xD0483;
constexpr uint32_t kBudgetTimer = 0xF0001;
constexpr uint32_t kShakeTimer = 0xF0002;
constexpr int kShakeSteps = 100;
constexpr int kShakeMs = 50;

constexpr uint32_t kDoorRoom = 0x400003;
constexpr uint32_t kSolvedLine = 25014;

}  // namespace room400004
