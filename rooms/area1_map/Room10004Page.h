#pragma once
// Room 0x10004's own variables and objects, and the step its events and
// its hooks share.
#include <cstdint>

#include "rooms/SharedVars.h"

class CScene;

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

constexpr uint32_t kTrack = kAreaTrack10002;
constexpr int kLoopStart = 24018;
constexpr int kLoopEnd = 151980;

// The figure, its idle cycle, and its gestures: each a clip played forward,
// one held, and the first played backward.
constexpr uint32_t kFigure = 0x100041;
constexpr uint32_t kIdleFirst = 0x20401;
constexpr uint32_t kIdleSecond = 0x20402;
constexpr uint32_t kIdleThird = 0x2040B;
constexpr uint32_t kGestureA = 0x20403;
constexpr uint32_t kGestureAHeld = 0x20404;
constexpr uint32_t kGestureB = 0x20405;
constexpr uint32_t kGestureBHeld = 0x20406;
constexpr uint32_t kGestureC = 0x20407;
constexpr uint32_t kGestureCHeld = 0x20408;
constexpr uint32_t kGestureD = 0x20409;
constexpr uint32_t kGestureDHeld = 0x2040A;
// The pose sequence: first, middle and last clip, and its shadow.
constexpr uint32_t kPoseFirst = 0x2040C;
constexpr uint32_t kPoseMiddle = 0x2040D;
constexpr uint32_t kPoseLast = 0x2040F;
constexpr uint32_t kPoseShadow = 0x10548;
constexpr uint32_t kPoseSpot = 0xE0301;
constexpr uint32_t kPoseSound = 0xD0044;
// An ambient clip and an ambient sound, the sound that holds while the
// figure stands still, and the sound of line 4106.
constexpr uint32_t kAmbientClip = 0x2040E;
constexpr uint32_t kAmbientSound = 0xD0041;
constexpr uint32_t kFigureSound = 0xD0042;
constexpr uint32_t kLineSound = 0xD0043;

// The pictures that give items: the one in front hides the one behind
// until it is taken.
constexpr uint32_t kPictureBehind = 0x10542;
constexpr uint32_t kPictureInFront = 0x10547;
constexpr uint32_t kUpperLeftPicture = 0x10545;
constexpr uint32_t kUpperRightPicture = 0x10544;
constexpr uint32_t kLowerRightPicture = 0x10543;
constexpr uint32_t kLowerLeftPicture = 0x10546;

// Items: those of the pictures, the two the figure gives after the pose,
// and the pair that take each other's place with the pose's lines.
constexpr uint32_t kItemA0042 = 0xA0042;
constexpr uint32_t kItemA0046 = 0xA0046;
constexpr uint32_t kItemA0048 = 0xA0048;
constexpr uint32_t kItemA0045 = 0xA0045;
constexpr uint32_t kItemA0047 = 0xA0047;
constexpr uint32_t kItemA0043 = 0xA0043;
constexpr uint32_t kItemA0041 = 0xA0041;
constexpr uint32_t kItemA0044 = 0xA0044;
constexpr uint32_t kItemA0049 = 0xA0049;
constexpr uint32_t kItemA0107 = 0xA0107;

// The hero's line when the exit is refused (after it he steps back to the
// figure), and the line after which he stays in the pose.
constexpr uint32_t kRefusalLine = 4096;
constexpr uint32_t kPoseLine = 4062;

// The idle cycle's clips stopped where they stand.
void StopIdleCycle(CScene& scene);

}  // namespace room10004
