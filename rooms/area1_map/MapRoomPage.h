#pragma once
// The travel map's own variables and the regions its set-up and its scripts
// share.
#include <cstdint>

#include "platform/Types.h"
#include "rooms/RoomObjects.h"

namespace map10001 {

// Declared only.
constexpr uint32_t kMapVar = 0x10001;

// Other rooms' variables the map reads and writes: the journey due, the
// map's animations shown, the second walk map, and room 0x80001's side of
// the map (which of its two points the hero uses).
constexpr uint32_t kJourneyDue = 0xE000F;
constexpr uint32_t kAnimationsShown = 0xB0014;
constexpr uint32_t kSecondWalkMap = 0x110001;
constexpr uint32_t kSideFirst = 0x110003;
constexpr uint32_t kSideSecond = 0x110004;
// The conditions of the ways to rooms 0x100001 and 0x200001.
constexpr uint32_t kWayNorthOpen = 0x15000D;
constexpr uint32_t kWaySouthOpen = 0x15000E;
constexpr uint32_t kWaySouthKnown = 0xF0008;

// The travel regions: hotspots placed at a point with a size, never drawn
// and not interactive.
constexpr steps::HotspotRow kRegions[] = {
    {0xE0001, {7, 92}, 32, 27, 0},    {0xE0002, {160, 91}, 82, 31, 0},
    {0xE0003, {160, 120}, 82, 20, 0}, {0xE0004, {120, 67}, 40, 14, 0},
    {0xE0005, {65, 17}, 25, 20, 0},   {0xE0006, {257, 200}, 62, 40, 0},
    {0xE0007, {155, 20}, 45, 15, 0},  {0xE0008, {80, 177}, 17, 22, 0},
    {0xE0009, {55, 60}, 45, 25, 0}};

// A region's hit rectangle, right and bottom edges excluded.
constexpr RECT RectOf(uint32_t id) {
  for (const steps::HotspotRow& region : kRegions) {
    if (region.id == id) {
      return {region.position.x, region.position.y, region.position.x + region.width,
              region.position.y + region.height};
    }
  }
  return {};
}

}  // namespace map10001
