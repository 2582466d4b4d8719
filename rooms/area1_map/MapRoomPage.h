#pragma once
// The travel map's own variables and the regions its set-up and its scripts
// share.
#include <cstdint>

#include "rooms/RoomObjects.h"
#include "rooms/SharedVars.h"

namespace map10001 {

// Declared only.
constexpr uint32_t kMapVar = 0x10001;

// The travel regions: hotspots placed at a point with a size, never drawn
// and not interactive.
constexpr steps::HotspotRow kRegions[] = {
    {0xE0001, {7, 92}, 32, 27, 0},    {0xE0002, {160, 91}, 82, 31, 0},
    {0xE0003, {160, 120}, 82, 20, 0}, {0xE0004, {120, 67}, 40, 14, 0},
    {0xE0005, {65, 17}, 25, 20, 0},   {0xE0006, {257, 200}, 62, 40, 0},
    {0xE0007, {155, 20}, 45, 15, 0},  {0xE0008, {80, 177}, 17, 22, 0},
    {0xE0009, {55, 60}, 45, 25, 0}};

}  // namespace map10001
