#pragma once
// Room 0x20004's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

class CScene;

namespace room20004 {

// The page. Its variables that other rooms read are named in
// rooms/SharedVars.h: kDoor20004Open, kCameFrom20004 and kRoom20004Condition.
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

// What the room reads of the story: line 9191 asked for the hero's line
// 9192, said once the first character is free; room 0x80003's scene of
// line 19263 has run.
constexpr uint32_t kLine9192Due = StoryFlag14;
constexpr uint32_t kAwaySceneRan = StoryFlag18;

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

// The first character's clips: its idle clip and the one-shot idle that is
// also the idle clip's mouth; its talk clips, the first with its listen
// clip as mouth, the second with its later listen clip; the clips of lines
// 9259 and 9266; the clips it shows before and after room 0x80003's scene;
// its other clips.
constexpr uint32_t kFirstIdle = 0x20912;
constexpr uint32_t kFirstOneShot = 0x20942;
constexpr uint32_t kFirstTalk = 0x20928;
constexpr uint32_t kFirstListen = 0x20939;
constexpr uint32_t kFirstTalk2 = 0x20901;
constexpr uint32_t kFirstLaterListen = 0x20943;
constexpr uint32_t kFirstTalk3 = 0x20945;
constexpr uint32_t kFirstMouth3 = 0x20946;
constexpr uint32_t kFirstBows = 0x20904;
constexpr uint32_t kFirstLaysOut = 0x20929;
constexpr uint32_t kFirstBeforeScene = 0x20948;
constexpr uint32_t kFirstAfterScene = 0x2092A;
constexpr uint32_t kFirstPose1 = 0x20913;
constexpr uint32_t kFirstPose2 = 0x20914;
constexpr uint32_t kFirstPose3 = 0x20915;
constexpr uint32_t kFirstPose4 = 0x20927;

// The second character's clips: its rest clip, the blink and the gesture.
constexpr uint32_t kSecondRest = 0x20908;
constexpr uint32_t kSecondBlink = 0x20907;
constexpr uint32_t kSecondGesture = 0x2090A;
constexpr uint32_t kSecondPose1 = 0x20909;
constexpr uint32_t kSecondPose2 = 0x20937;

// The third character's clips: its listen clip (also the first talk clip's
// mouth), its talk clips, the clip a frame cue starts, its leaving clip.
constexpr uint32_t kThirdListen = 0x2093C;
constexpr uint32_t kThirdTalk1 = 0x2091A;
constexpr uint32_t kThirdTalk2 = 0x2093D;
constexpr uint32_t kThirdMouth2 = 0x20944;
constexpr uint32_t kThirdCued = 0x20917;
constexpr uint32_t kThirdGoes = 0x20918;
constexpr uint32_t kThirdPose1 = 0x20916;
constexpr uint32_t kThirdPose2 = 0x20919;
constexpr uint32_t kThirdPose3 = 0x2091B;

// The fourth character's listen clip (also the first talk clip's mouth),
// its part of the shared gesture, its talk clips and their mouths.
constexpr uint32_t kFourthListen = 0x2093B;
constexpr uint32_t kFourthGesture = 0x2091C;
constexpr uint32_t kFourthTalk1 = 0x2091D;
constexpr uint32_t kFourthTalk2 = 0x2091E;
constexpr uint32_t kFourthTalk3 = 0x2091F;
constexpr uint32_t kFourthMouth2 = 0x20941;
constexpr uint32_t kFourthMouth3 = 0x20940;

// The fifth character's loop, in the order its clips follow each other,
// and its two clips outside the loop.
constexpr uint32_t kLoop1 = 0x2092B;
constexpr uint32_t kLoop2 = 0x2092C;
constexpr uint32_t kLoop3 = 0x20922;
constexpr uint32_t kLoop4 = 0x20923;
constexpr uint32_t kLoop5 = 0x20920;
constexpr uint32_t kLoop6 = 0x20921;
constexpr uint32_t kLoop7 = 0x20924;
constexpr uint32_t kLoop8 = 0x2092D;
constexpr uint32_t kLoop9 = 0x20931;
constexpr uint32_t kLoop10 = 0x2092E;
constexpr uint32_t kLoop11 = 0x20932;
constexpr uint32_t kLoop12 = 0x2092F;
constexpr uint32_t kLoop13 = 0x20933;
constexpr uint32_t kLoop14 = 0x20930;
constexpr uint32_t kFifthPose1 = 0x20925;
constexpr uint32_t kFifthPose2 = 0x20926;

// The door in its two forms, and the sequence the knocking starts, in the
// order its clips follow each other.
constexpr uint32_t kDoorFirst = 0x2090B;
constexpr uint32_t kDoorSecond = 0x20947;
constexpr uint32_t kSequenceFirst = 0x2090C;
constexpr uint32_t kSequence2 = 0x2090F;
constexpr uint32_t kSequence3 = 0x2090E;
constexpr uint32_t kSequence4 = 0x20935;
constexpr uint32_t kSequence5 = 0x2090D;
constexpr uint32_t kSequence6 = 0x20936;
constexpr uint32_t kSequenceLast = 0x20934;

// The animations in the hero's place and their shadow.
constexpr uint32_t kGather = 0x20938;
constexpr uint32_t kGatherEnd = 0x20949;
constexpr uint32_t kKnock = 0x2093E;
constexpr uint32_t kKnockEnd = 0x2093F;
constexpr uint32_t kStandInShadow = 0x105E4;

// The other clips: the five small pictures laid out (line 9266), the clip
// that stands at its last frame once they are gathered, the ambient clips.
constexpr uint32_t kLayOut = 0x20902;
constexpr uint32_t kStand = 0x20903;
constexpr uint32_t kAmbientFast = 0x20905;
constexpr uint32_t kAmbient2 = 0x20906;
constexpr uint32_t kAmbient3 = 0x20910;
constexpr uint32_t kAmbient4 = 0x20911;

// Pictures: the five small ones the animation gathers, the one shown while
// the second character is away, the one that gives item 0xA00E4, the
// shadow shown by the Shadows setting, and one never shown.
constexpr uint32_t kSmallPicture1 = 0x105E5;
constexpr uint32_t kSmallPicture2 = 0x105E6;
constexpr uint32_t kSmallPicture3 = 0x105E7;
constexpr uint32_t kSmallPicture4 = 0x105E8;
constexpr uint32_t kSmallPicture5 = 0x105E9;
constexpr uint32_t kAwayPicture = 0x105E2;
constexpr uint32_t kGivingPicture = 0x105E3;
constexpr uint32_t kShadow = 0x105EA;
constexpr uint32_t kHiddenPicture = 0x105E1;

// Hotspots: the one that operates the door, the two in front of the door,
// the one by the small pictures, and the others.
constexpr uint32_t kDoorHotspot = 0xE0801;
constexpr uint32_t kBehindDoor1 = 0xE0802;
constexpr uint32_t kBehindDoor2 = 0xE0804;
constexpr uint32_t kBehindDoor[] = {kBehindDoor1, kBehindDoor2};
constexpr uint32_t kPictureHotspot = 0xE0807;
constexpr uint32_t kHotspot1 = 0xE0803;
constexpr uint32_t kHotspot2 = 0xE0805;
constexpr uint32_t kHotspot3 = 0xE0806;

constexpr uint32_t kDoorSound = 0xD00E1;
constexpr uint32_t kIntroSound = 0xD00E2;
constexpr uint32_t kAmbientSound = 0xD00E3;
constexpr uint32_t kKnockSound = 0xD00E4;
// The door's built-in use words.
constexpr uint32_t kWordOpen = 10;
constexpr uint32_t kWordClose = 11;
constexpr uint32_t kWordKnock = 13;

constexpr uint32_t kBlinkTimer = 0xF0001;
constexpr uint32_t kGestureTimer = 0xF0002;
constexpr uint32_t kOneShotTimer = 0xF0003;

// Items: gathered with the small pictures, given in exchange for the one
// taken, and given with the picture.
constexpr uint32_t kItemGathered = 0xA00E1;
constexpr uint32_t kItemGiven = 0xA00E2;
constexpr uint32_t kItemTaken = 0xA00E3;
constexpr uint32_t kItemPicture = 0xA00E4;

// The door that shows: the second form once the dialogue chose it.
uint32_t ShownDoor(CScene& scene);
// The door (open flag: room 0x20004's, no sound of its own when toggled).
steps::Door DoorStep(uint32_t clip);
// The hotspots in front of the door: tappable only while it is closed.
void SetBehindDoorTappable(CScene& scene, bool tappable);

}  // namespace room20004
