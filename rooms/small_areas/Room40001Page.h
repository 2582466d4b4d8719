#pragma once
// Room 0x40001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/StoryFlags.h"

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
// Line 16154 has opened text 16096.
constexpr uint32_t kText16096Open = StoryFlag12;

constexpr uint32_t kRight = 0x1001C1;
constexpr uint32_t kMiddle = 0x1001C2;
constexpr uint32_t kLeft = 0x1001C3;
// The right character: a clip that plays slowly from Enter on, the clip
// whose frames give two sounds, its idle and listen clip, and its listen
// clip from line 16157 on.
constexpr uint32_t kRightSlowClip = 0x21001;
constexpr uint32_t kRightSoundClip = 0x21004;
constexpr uint32_t kRightIdle = 0x21005;
constexpr uint32_t kRightListenLater = 0x21028;
// The middle character: its idle chain, the clip of its 0x21009 sequence,
// two more clips on the idle clip's place that the sequence hides, and the
// last clip of its leaving.
constexpr uint32_t kMiddleIdle = 0x2100C;
constexpr uint32_t kMiddleLoop = 0x2102A;
constexpr uint32_t kMiddleOnce = 0x21008;
constexpr uint32_t kMiddleTalk = 0x21009;
constexpr uint32_t kMiddleIdleTwin = 0x2101B;
constexpr uint32_t kMiddleIdleOther = 0x2100D;
constexpr uint32_t kMiddleLastStep = 0x2100A;
// The left character: its first-state idle chain, its second-state idle
// clips, its listen clips (before line 16161, from 16161 to 16162 and from
// 16162 on), the clip it shows through the scene of line 16161, and the
// two clips with which it hands over its item.
constexpr uint32_t kLeftFirst = 0x21018;
constexpr uint32_t kLeftLoop = 0x2102B;
constexpr uint32_t kLeftBack = 0x2102C;
constexpr uint32_t kLeftSecondA = 0x21016;
constexpr uint32_t kLeftSecondB = 0x21017;
constexpr uint32_t kLeftListen = 0x21012;
constexpr uint32_t kLeftListenInScene = 0x21029;
constexpr uint32_t kLeftListenLater = 0x21013;
constexpr uint32_t kLeftDuringScene = 0x21011;
constexpr uint32_t kLeftHandsOver = 0x21014;
constexpr uint32_t kLeftHandsOverEnd = 0x21015;
// The animations of the scene of lines 16161 and 16162, in their order.
constexpr uint32_t kLeftSceneA = 0x2101D;
constexpr uint32_t kLeftSceneB = 0x2101E;
constexpr uint32_t kLeftSceneC = 0x2101F;
// The animations of the scene of line 16157: the one that stands while the
// middle character leaves, and the one the leaving leaves standing.
constexpr uint32_t kSceneHalfway = 0x21021;
constexpr uint32_t kSceneEnd = 0x21024;
// An animation of no character, playing from Enter on.
constexpr uint32_t kAmbient = 0x21019;
constexpr uint32_t kFrontPicture = 0x106C1;
constexpr uint32_t kMiddlePicture = 0x106C2;
constexpr uint32_t kRightPicture = 0x106C3;
constexpr uint32_t kSceneShadow = 0x106C5;
constexpr uint32_t kStandingShadow = 0x106C6;
constexpr uint32_t kTimer = 0xF0001;

// The two sounds that play without end, the door's sound of the scene of
// line 16157, and the two sounds of the right character's clip.
constexpr uint32_t kAmbientSoundA = 0xD01C1;
constexpr uint32_t kAmbientSoundB = 0xD01CC;
constexpr uint32_t kDoorSound = 0xD01C2;
constexpr uint32_t kRightSoundA = 0xD01CA;
constexpr uint32_t kRightSoundB = 0xD01CB;

// The items of the three pictures, the one given once, and the left
// character's.
constexpr uint32_t kMiddlePictureItem = 0xA01C2;
constexpr uint32_t kFrontPictureItem = 0xA012A;
constexpr uint32_t kRightPictureItem = 0xA01C5;
constexpr uint32_t kGift = 0xA01C3;
constexpr uint32_t kLeftGift = 0xA01C4;
constexpr uint32_t kTrack = 0xC0009;

// The texts of the right character's first state, off once it changed.
constexpr uint32_t kFirstStateTexts[] = {16004, 16005, 16006, 16017, 16034,
                                         16035, 16036, 16037, 16039};

}  // namespace room40001
