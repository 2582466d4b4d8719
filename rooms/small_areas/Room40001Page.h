#pragma once
// Room 0x40001's own page of variables and the objects its scripts name.
#include <cstdint>

namespace room40001 {

constexpr uint32_t kMiddlePictureTaken = 0x100001;  // 0x106C2, item 0xA01C2
constexpr uint32_t kFrontPictureTaken = 0x100002;   // 0x106C1, item 0xA012A
constexpr uint32_t kRightPictureTaken = 0x100003;   // 0x106C3, item 0xA01C5
// The item the hero is given once, before the right character's line.
constexpr uint32_t kItemGiven = 0x100004;
// The scene after line 16160 has run: the right character in its second
// state, the middle one gone.
constexpr uint32_t kRightChanged = 0x100005;
constexpr uint32_t kMiddleGone = 0x100006;
// Raised by dialogue: the left character to its second state.
constexpr uint32_t kLeftSwitchDue = 0x100008;
constexpr uint32_t kDeclaredOnly = 0x100009;
// Raised by dialogue: the conditions of the switch of lines 16027/16029.
constexpr uint32_t kSwitchFirst = 0x10000B;
constexpr uint32_t kSwitchBoth1 = 0x10000C;
constexpr uint32_t kSwitchBoth2 = 0x10000D;
constexpr uint32_t kSwitchSecond = 0x10000E;
constexpr uint32_t kLeftSecondState = 0x10000F;
constexpr uint32_t kNewsFlag = 0xD0000010;

constexpr uint32_t kRight = 0x1001C1;
constexpr uint32_t kMiddle = 0x1001C2;
constexpr uint32_t kLeft = 0x1001C3;
constexpr uint32_t kRightIdle = 0x21005;
constexpr uint32_t kRightListenLater = 0x21028;
constexpr uint32_t kMiddleIdle = 0x2100C;
constexpr uint32_t kMiddleLoop = 0x2102A;
constexpr uint32_t kMiddleOnce = 0x21008;
constexpr uint32_t kMiddleTalk = 0x21009;
constexpr uint32_t kLeftFirst = 0x21018;
constexpr uint32_t kLeftLoop = 0x2102B;
constexpr uint32_t kLeftBack = 0x2102C;
constexpr uint32_t kLeftSecondA = 0x21016;
constexpr uint32_t kLeftSecondB = 0x21017;
constexpr uint32_t kLeftListen = 0x21011;
constexpr uint32_t kFrontPicture = 0x106C1;
constexpr uint32_t kMiddlePicture = 0x106C2;
constexpr uint32_t kRightPicture = 0x106C3;
constexpr uint32_t kSceneShadow = 0x106C5;
constexpr uint32_t kStandingShadow = 0x106C6;
constexpr uint32_t kTimer = 0xF0001;
// The animation the middle character's leaving leaves standing.
constexpr uint32_t kSceneEnd = 0x21024;

constexpr uint32_t kTrack = 0xC0009;

// The texts of the right character's first state, off once it changed.
constexpr uint32_t kFirstStateTexts[] = {16004, 16005, 16006, 16017, 16034,
                                         16035, 16036, 16037, 16039};

}  // namespace room40001
