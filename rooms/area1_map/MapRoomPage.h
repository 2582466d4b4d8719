#pragma once
// The travel map's own variables, objects and the regions its set-up and
// its scripts share.
#include <cstdint>

#include "rooms/Script.h"

namespace map10001 {

// Declared only.
constexpr uint32_t kMapVar = 0x10001;

// The two animations shown once the keeper has gone, the two that play
// from Enter on, the journey's animation, and the two walk maps.
constexpr uint32_t kKeeperGoneFirst = 0x22501;
constexpr uint32_t kKeeperGoneSecond = 0x22502;
constexpr uint32_t kAmbientFirst = 0x22503;
constexpr uint32_t kAmbientSecond = 0x22504;
constexpr uint32_t kJourneyClip = 0x22506;
constexpr uint32_t kFirstWalkMap = 0x600EF;
constexpr uint32_t kOtherWalkMap = 0x600FF;

// The travel regions: the seven places that lead to rooms (named for the
// place), and two that only show a caption.
constexpr uint32_t kHarbourRegion = 0xE0001;
constexpr uint32_t kUpperRoomRegion = 0xE0002;
constexpr uint32_t kFieldRegion = 0xE0003;
constexpr uint32_t kSideRegion = 0xE0004;
constexpr uint32_t kNorthRegion = 0xE0005;
constexpr uint32_t kLowerRightRegion = 0xE0006;
constexpr uint32_t kTopRegion = 0xE0007;
constexpr uint32_t kSouthRegion = 0xE0008;
constexpr uint32_t kTowerRegion = 0xE0009;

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
    {kHarbourRegion, {7, 92}, 32, 27, 0},  {kUpperRoomRegion, {160, 91}, 82, 31, 0},
    {kFieldRegion, {160, 120}, 82, 20, 0}, {kSideRegion, {120, 67}, 40, 14, 0},
    {kNorthRegion, {65, 17}, 25, 20, 0},   {kLowerRightRegion, {257, 200}, 62, 40, 0},
    {kTopRegion, {155, 20}, 45, 15, 0},    {kSouthRegion, {80, 177}, 17, 22, 0},
    {kTowerRegion, {55, 60}, 45, 25, 0}};

}  // namespace map10001
