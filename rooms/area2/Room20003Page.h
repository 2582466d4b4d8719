#pragma once
// Room 0x20003's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

namespace room20003 {

// The page. Its variables that other rooms read are named in
// rooms/SharedVars.h: kCameFrom20003, kRoom20003ItemTaken and
// kRoom20003Text10427Off.
constexpr uint32_t kPictureTaken = 0x80002;  // picture 0x105C2, item 0xA00C2
// Raised by texts: the conditions of the first completion check, and of
// the second, which counts one visit only.
constexpr uint32_t kFirstCheck[] = {0x80003, 0x80004, 0x80005, 0x80006};
constexpr uint32_t kSecondCheck[] = {0x80007, 0x80008, 0x80009, 0x8000A, 0x8000B, 0x8000C};
constexpr uint32_t kMusicChanged = 0x8000F;  // track 0xC0005 instead of 0xC0004
constexpr uint32_t kDepartureDue = 0x80015;  // to room 0x20005, after line 8493
constexpr uint32_t kRubWord = 0x80016;       // hotspot 0xE0701 says "Rub"

// What the room reads of the story: the sitter's ambient animation runs;
// which way out is open (0: back to room 0x20001, 1: on to room 0x20005);
// the hero arrived from room 0x20001, and from room 0x20005.
constexpr uint32_t kAmbientRunning = StoryFlag02;
constexpr uint32_t kWayTo20005Open = StoryFlag05;
constexpr uint32_t kArrivedFrom20001 = StoryFlag08;
constexpr uint32_t kArrivedFrom20005 = StoryFlag09;

// Characters.
constexpr uint32_t kSitter = 0x1000C1;
constexpr uint32_t kShade = 0x1000C2;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kStandIn = 0x1000C5;

// The shade's clips: its talk clip with its listen clip as mouth, the clip
// it is left on after its lines (and its three copies), the bridge that
// starts its sequences (and its three copies), the clips of the sequences
// after lines 8332 to 8370, the lift, and its other clips.
constexpr uint32_t kShadeTalk = 0x20818;
constexpr uint32_t kShadeListen = 0x2083C;
constexpr uint32_t kShadeRest = 0x20823;
constexpr uint32_t kShadeRest2 = 0x20824;
constexpr uint32_t kShadeRest3 = 0x20825;
constexpr uint32_t kShadeRest4 = 0x20826;
constexpr uint32_t kBridge = 0x2080E;
constexpr uint32_t kBridge2 = 0x20827;
constexpr uint32_t kBridge3 = 0x20828;
constexpr uint32_t kBridge4 = 0x20829;
constexpr uint32_t kShadeSpeaks = 0x2081D;
constexpr uint32_t kShadeTurnsBack = 0x20813;
constexpr uint32_t kShadeTurnsAround = 0x20814;
constexpr uint32_t kShadeRises = 0x20804;
constexpr uint32_t kShadeClimbs = 0x20819;
constexpr uint32_t kShadeClimbsOn = 0x2081C;
constexpr uint32_t kShadeBrings = 0x2081A;
constexpr uint32_t kShadeBrought = 0x20840;
constexpr uint32_t kShadeBroughtMouth = 0x20841;
constexpr uint32_t kLift = 0x20815;
constexpr uint32_t kShadePose1 = 0x20803;
constexpr uint32_t kShadePose2 = 0x20812;
constexpr uint32_t kShadePose3 = 0x2081B;

// The sitter's clips: its idle clip, its listen clips (the second also the
// eighth talk clip's mouth), its talk clips and their mouths, its gesture
// and the pause after it (also the twelfth talk clip's mouth), the first
// half of its ambient animation, and its other clips.
constexpr uint32_t kSitterIdle = 0x20805;
constexpr uint32_t kSitterListen = 0x20832;  // also the ninth talk clip's mouth
constexpr uint32_t kSitterListen2 = 0x2083D;
constexpr uint32_t kSitterTalk1 = 0x20806;
constexpr uint32_t kSitterTalk2 = 0x20807;
constexpr uint32_t kSitterTalk3 = 0x20808;
constexpr uint32_t kSitterTalk4 = 0x20809;
constexpr uint32_t kSitterTalk5 = 0x2080C;
constexpr uint32_t kSitterTalk6 = 0x2080D;
constexpr uint32_t kSitterTalk7 = 0x2081E;
constexpr uint32_t kSitterTalk8 = 0x20820;
constexpr uint32_t kSitterTalk9 = 0x20822;
constexpr uint32_t kSitterTalk10 = 0x20835;
constexpr uint32_t kSitterTalk11 = 0x20833;
constexpr uint32_t kSitterTalk12 = 0x20834;
constexpr uint32_t kSitterTalk13 = 0x20846;
constexpr uint32_t kSitterTalk14 = 0x20847;
constexpr uint32_t kSitterMouth1 = 0x20843;
constexpr uint32_t kSitterMouth2 = 0x20844;
constexpr uint32_t kSitterMouth3 = 0x20842;  // also the fourth's and the tenth's
constexpr uint32_t kSitterMouth5 = 0x2083A;
constexpr uint32_t kSitterMouth6 = 0x2083B;
constexpr uint32_t kSitterMouth7 = 0x20845;
constexpr uint32_t kSitterMouth11 = 0x20838;
constexpr uint32_t kSitterMouth13 = 0x20848;
constexpr uint32_t kSitterMouth14 = 0x20849;
constexpr uint32_t kSitterGesture = 0x20811;
constexpr uint32_t kSitterPause = 0x20839;
constexpr uint32_t kAmbientFirst = 0x2083E;
constexpr uint32_t kSitterPose1 = 0x2080A;
constexpr uint32_t kSitterPose2 = 0x2080B;
constexpr uint32_t kSitterPose3 = 0x2080F;
constexpr uint32_t kSitterPose4 = 0x20810;
constexpr uint32_t kSitterPose5 = 0x2081F;
constexpr uint32_t kSitterPose6 = 0x20821;

// The voice's clip; the stand-in's clip and its mouth (also its listen
// clip).
constexpr uint32_t kVoiceClip = 0x20836;
constexpr uint32_t kStandInClip = 0x2084A;
constexpr uint32_t kStandInMouth = 0x2084B;

// The other clips: the gift that gives item 0xA00C1, the two animated
// clips of the room, the pass of the shade's sequences (and its seven
// copies), the glow, the second half of the ambient animation, and the
// second clip on the shade's first entry.
constexpr uint32_t kGiftClip = 0x20802;
constexpr uint32_t kAnimated1 = 0x20816;
constexpr uint32_t kAnimated2 = 0x20817;
constexpr uint32_t kPassClip = 0x20801;
constexpr uint32_t kPassClip2 = 0x2082A;
constexpr uint32_t kPassClip3 = 0x2082B;
constexpr uint32_t kPassClip4 = 0x2082C;
constexpr uint32_t kPassClip5 = 0x2082D;
constexpr uint32_t kPassClip6 = 0x2082E;
constexpr uint32_t kPassClip7 = 0x2082F;
constexpr uint32_t kPassClip8 = 0x20830;
constexpr uint32_t kGlow = 0x20837;
constexpr uint32_t kAmbientSecond = 0x2083F;
constexpr uint32_t kShadePose1Copy = 0x20831;

// Pictures.
constexpr uint32_t kGiftPicture = 0x105C2;  // gives item 0xA00C2
constexpr uint32_t kLaterPicture = 0x105C3;
constexpr uint32_t kBowl = 0x105C4;  // takes item 0xA0124
constexpr uint32_t kStandInShadow = 0x105C5;

// Hotspots: the one that comes to say "Rub", then the others.
constexpr uint32_t kRub = 0xE0701;
constexpr uint32_t kHotspot1 = 0xE0702;
constexpr uint32_t kHotspot2 = 0xE0704;
constexpr uint32_t kHotspot3 = 0xE0706;
constexpr uint32_t kHotspot4 = 0xE0707;
constexpr uint32_t kHotspot5 = 0xE0708;
constexpr uint32_t kHotspot6 = 0xE0709;
constexpr uint32_t kHotspot7 = 0xE070A;
constexpr uint32_t kHotspot8 = 0xE070B;
constexpr uint32_t kHotspot9 = 0xE070C;

// Sounds and the ambient animation's timer.
constexpr uint32_t kPassSound = 0xD00C2;
constexpr uint32_t kStepSound = 0xD00C4;
constexpr uint32_t kHumSound = 0xD00C5;
constexpr uint32_t kGestureSound = 0xD00C6;
constexpr uint32_t kTalkSound = 0xD00C7;
constexpr uint32_t kAmbientSound = 0xD00C8;
constexpr uint32_t kAmbientTimer = 0xF0001;

// Items.
constexpr uint32_t kClipItem = 0xA00C1;
constexpr uint32_t kPictureItem = 0xA00C2;
constexpr uint32_t kLaterItem = 0xA00C3;
constexpr uint32_t kBowlItem = 0xA0124;

// Tracks: the first, and the later one with its loop section.
constexpr uint32_t kTrack = 0xC0004;
constexpr uint32_t kLaterTrack = 0xC0005;
constexpr int kLaterLoopStart = 2691;
constexpr int kLaterLoopEnd = 130664;

// The verb word "Rub" of hotspot 0xE0701.
constexpr uint32_t kWordRub = 19;

}  // namespace room20003
