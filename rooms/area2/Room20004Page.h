#pragma once
// Room 0x20004's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

class CScene;

namespace room20004 {

constexpr uint32_t kPictureTaken = 0x90003;  // picture 0x105E3, item 0xA00E4
// Raised only by dialogue: the conditions of the hero's remarks 9039, 9054,
// 9066 and 9318.
constexpr uint32_t kRemark9039[] = {0x90004, 0x90005, 0x90006};
constexpr uint32_t kRemark9054[] = {0x90007, 0x90008, 0x90009};
constexpr uint32_t kRemark9066[] = {0x9000A, 0x9000B, 0x9000C};
constexpr uint32_t kRemark9318[] = {0x9000E, 0x9000F, 0x90010, 0x90011};
constexpr uint32_t kIntroRan = 0x9000D;
constexpr uint32_t kPicturesGathered = 0x90012;  // line 9273 ran, item 0xA00E1
constexpr uint32_t kDepartureDue = 0x90014;
constexpr uint32_t kSecondAway = 0x90015;
// Raised only by dialogue: the door shows in its second form; the third
// character leaves.
constexpr uint32_t kDoorSecondForm = 0x90017;
constexpr uint32_t kThirdLeaves = 0x90018;
constexpr uint32_t kRemark9290Due = 0x9001A;

// The characters, the sequence group and the voice.
constexpr uint32_t kFirst = 0x1000E1;
constexpr uint32_t kSecond = 0x1000E2;
constexpr uint32_t kThird = 0x1000E3;
constexpr uint32_t kFourth = 0x1000E4;
constexpr uint32_t kFifth = 0x1000E5;
constexpr uint32_t kSequence = 0x1000E6;
constexpr uint32_t kVoice = 0x1004A4;
// The next room's first character, heard through the door.
constexpr uint32_t kVoiceBehindTheDoor = 0x100101;
constexpr uint32_t kVoiceClip = 0x2093A;

// The first character's clips.
constexpr uint32_t kFirstIdle = 0x20912;
constexpr uint32_t kFirstListen = 0x20939;
constexpr uint32_t kFirstTalk = 0x20928;
constexpr uint32_t kFirstOneShot = 0x20942;
// The second character's clips: its rest clip, the blink and the gesture.
constexpr uint32_t kSecondRest = 0x20908;
constexpr uint32_t kSecondBlink = 0x20907;
constexpr uint32_t kSecondGesture = 0x2090A;
// The fourth character's listen clip and its part of the shared gesture.
constexpr uint32_t kFourthListen = 0x2093B;
constexpr uint32_t kFourthGesture = 0x2091C;

// The door in its two forms, and the clip that starts the sequence.
constexpr uint32_t kDoorFirst = 0x2090B;
constexpr uint32_t kDoorSecond = 0x20947;
constexpr uint32_t kSequenceFirst = 0x2090C;
constexpr uint32_t kDoorHotspot = 0xE0801;
constexpr uint32_t kBehindDoor[] = {0xE0802, 0xE0804};
constexpr uint32_t kDoorSound = 0xD00E1;
constexpr uint32_t kIntroSound = 0xD00E2;
constexpr uint32_t kKnockSound = 0xD00E4;
// The door's built-in use words.
constexpr uint32_t kWordOpen = 10;
constexpr uint32_t kWordClose = 11;
constexpr uint32_t kWordKnock = 13;

// The animations in the hero's place and their shadow.
constexpr uint32_t kGather = 0x20938;
constexpr uint32_t kGatherEnd = 0x20949;
constexpr uint32_t kKnock = 0x2093E;
constexpr uint32_t kKnockEnd = 0x2093F;
constexpr uint32_t kStandInShadow = 0x105E4;

constexpr uint32_t kPictureHotspot = 0xE0807;
constexpr uint32_t kGivingPicture = 0x105E3;
constexpr uint32_t kAwayPicture = 0x105E2;

constexpr uint32_t kBlinkTimer = 0xF0001;
constexpr uint32_t kGestureTimer = 0xF0002;
constexpr uint32_t kOneShotTimer = 0xF0003;

// The door that shows: the second form once the dialogue chose it.
uint32_t ShownDoor(CScene& scene);
// The door (open flag: room 0x20004's, no sound of its own when toggled).
steps::Door DoorStep(uint32_t clip);
// The hotspots in front of the door: tappable only while it is closed.
void SetBehindDoorTappable(CScene& scene, bool tappable);

}  // namespace room20004
