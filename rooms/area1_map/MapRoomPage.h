#pragma once
// The travel map's own variables and the regions its set-up and its scripts
// share.
#include <cstdint>

#include "rooms/Script.h"

namespace map10001 {

// Declared only.
constexpr uint32_t kMapVar = 0x10001;

// The points of the places: where the walk to a place ends, and where the
// hero stands when he comes back from its room.
constexpr POINT kHarbourPoint = {60, 174};
constexpr POINT kUpperRoomPoint = {158, 111};
constexpr POINT kFieldPoint = {154, 126};
constexpr POINT kTowerPoint = {57, 87};
constexpr POINT kSouthPoint = {100, 180};
// Room 0x80001's second point; its first point has an arrival place of its
// own.
constexpr POINT kSideSecondPoint = {117, 82};

// The travel regions: hotspots placed at a point with a size, never drawn
// and not interactive.
constexpr steps::HotspotRow kRegions[] = {
    {0xE0001, {7, 92}, 32, 27, 0},    {0xE0002, {160, 91}, 82, 31, 0},
    {0xE0003, {160, 120}, 82, 20, 0}, {0xE0004, {120, 67}, 40, 14, 0},
    {0xE0005, {65, 17}, 25, 20, 0},   {0xE0006, {257, 200}, 62, 40, 0},
    {0xE0007, {155, 20}, 45, 15, 0},  {0xE0008, {80, 177}, 17, 22, 0},
    {0xE0009, {55, 60}, 45, 25, 0}};

}  // namespace map10001
