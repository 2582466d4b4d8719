#pragma once
// Room 0x10004's own variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room10004 {

// Pictures taken: four about the room, the one in front and the one it
// hides.
constexpr uint32_t kTookPictureBehind = 0x40001;
constexpr uint32_t kTookUpperLeftPicture = 0x40002;
constexpr uint32_t kTookUpperRightPicture = 0x40003;
constexpr uint32_t kTookLowerRightPicture = 0x40004;
constexpr uint32_t kGaveTwoItems = 0x40005;
constexpr uint32_t kTookLowerLeftPicture = 0x40006;
constexpr uint32_t kTookPictureInFront = 0x40007;
// The figure's idle cycle stopped, and the exit refused.
constexpr uint32_t kFigureStopped = 0x40008;
constexpr uint32_t kPoseHeld = 0x4000A;
constexpr uint32_t kDepartureDue = 0x4000B;

constexpr uint32_t kTrack = 0xC0001;
constexpr int kLoopStart = 24018;
constexpr int kLoopEnd = 151980;

// The figure and its idle cycle.
constexpr uint32_t kFigure = 0x100041;
constexpr uint32_t kIdleFirst = 0x20401;
constexpr uint32_t kIdleSecond = 0x20402;
constexpr uint32_t kIdleThird = 0x2040B;
// The pose sequence: first, middle and last clip, and its shadow.
constexpr uint32_t kPoseFirst = 0x2040C;
constexpr uint32_t kPoseMiddle = 0x2040D;
constexpr uint32_t kPoseLast = 0x2040F;
constexpr uint32_t kPoseShadow = 0x10548;
constexpr uint32_t kPoseSpot = 0xE0301;
constexpr uint32_t kPoseSound = 0xD0044;
constexpr uint32_t kAmbientSound = 0xD0042;
constexpr uint32_t kLineSound = 0xD0043;

// The picture in front hides the one behind until it is taken.
constexpr uint32_t kPictureBehind = 0x10542;
constexpr uint32_t kPictureInFront = 0x10547;

}  // namespace room10004
