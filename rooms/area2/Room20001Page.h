#pragma once
// Room 0x20001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room20001 {

// The page. Its variables that other rooms read are named in
// rooms/SharedVars.h: kDoor20001Open, kRoom20001SpeakerRests,
// kRoom20001Text10226Due and kCameFrom20001.
constexpr uint32_t kSideDoorOpen = 0x60002;    // door 0x2060A to room 0x20003
constexpr uint32_t kShelfItemTaken = 0x60003;  // item 0xA0081 from 0x10583
constexpr uint32_t kLentItemTaken = 0x60004;   // item 0xA0082 from 0x10584
// Raised by texts: once all are set, line 6477 is switched off (and the
// first cleared), or lines 6140 and 6141 (and all cleared).
constexpr uint32_t kLine6477Conditions[] = {0x6000C, 0x6000D, 0x6000E, 0x6000F};
constexpr uint32_t kFlickerShown = 0x60010;  // clip 0x20608 shown
constexpr uint32_t kSeriesOver = 0x60011;    // the first ambient lines are said
constexpr uint32_t kLines6140Conditions[] = {0x60012, 0x60013, 0x60014, 0x60015, 0x60016, 0x60017};
constexpr uint32_t kCarerListens = 0x60018;  // the carer's listen clip 0x2063A
constexpr uint32_t kLine6706Said = 0x60019;
constexpr uint32_t kWatcherPlays = 0x6001A;  // clip 0x2063E plays once

// What the room reads of the story: door 0x20609 works (and lines 6039 and
// 6040 are off); the scripted return of the lent item has run; line 6352
// was spoken; the hero went into room 0x20003 from here (cleared when he
// comes back); room 0x80003's scene of line 19263, which took the carer
// away, has run.
constexpr uint32_t kDoorWorks = VarStoryD06;
constexpr uint32_t kLentItemReturned = StoryFlag03;
constexpr uint32_t kLine6352Said = StoryFlag07;
constexpr uint32_t kWentToSideRoom = StoryFlag08;
constexpr uint32_t kAwaySceneRan = StoryFlag18;

// Characters.
constexpr uint32_t kSpeaker = 0x100081;
constexpr uint32_t kWatcher = 0x100082;
constexpr uint32_t kCarer = 0x100083;
constexpr uint32_t kVoice = 0x1004A4;

// The speaker's clips. Its idle chain goes round four times: a rest, a
// busy clip with the hum, the clip after the hum, and a carry that moves
// one of two things from one place to the other (the third and fourth
// carries play the first two backward).
constexpr uint32_t kSpeakerCarry1 = 0x20603;
constexpr uint32_t kSpeakerCarry2 = 0x20604;
constexpr uint32_t kSpeakerCarry3 = 0x20605;
constexpr uint32_t kSpeakerCarry4 = 0x20606;
constexpr uint32_t kSpeakerPose1 = 0x2060F;
constexpr uint32_t kSpeakerPose2 = 0x20610;
constexpr uint32_t kSpeakerPose3 = 0x20611;
constexpr uint32_t kSpeakerPose4 = 0x20612;
constexpr uint32_t kOtherIdleClip = 0x20614;
constexpr uint32_t kSpeakerPose5 = 0x2061C;
constexpr uint32_t kSpeakerHumEnd1 = 0x20622;  // the ambient line at the end of its pass
constexpr uint32_t kSpeakerHumEnd2 = 0x20623;
constexpr uint32_t kSpeakerHumEnd3 = 0x20624;
constexpr uint32_t kSpeakerHumEnd4 = 0x20625;
constexpr uint32_t kSpeakerHum1 = 0x20626;
constexpr uint32_t kSpeakerHum2 = 0x20627;
constexpr uint32_t kSpeakerHum3 = 0x20628;
constexpr uint32_t kSpeakerHum4 = 0x20629;
constexpr uint32_t kSpeakerRest1 = 0x2062A;
constexpr uint32_t kSpeakerRest2 = 0x2062B;
constexpr uint32_t kSpeakerRest3 = 0x2062C;
constexpr uint32_t kSpeakerRest4 = 0x2062D;
constexpr uint32_t kSpeakerTalk1 = 0x20630;
constexpr uint32_t kSpeakerTalk2 = 0x20631;
constexpr uint32_t kSpeakerTalk3 = 0x20632;
constexpr uint32_t kSpeakerTalk4 = 0x20633;
constexpr uint32_t kSpeakerTalk5 = 0x20634;
constexpr uint32_t kSpeakerTalk6 = 0x20635;
constexpr uint32_t kSpeakerListen = 0x20644;  // also the second talk clip's mouth
constexpr uint32_t kSpeakerMouth1 = 0x20652;
constexpr uint32_t kSpeakerMouth3 = 0x20651;
constexpr uint32_t kSpeakerMouth4 = 0x2064F;
constexpr uint32_t kSpeakerMouth5 = 0x20650;
constexpr uint32_t kSpeakerMouth6 = 0x2064E;

// The watcher's clips.
constexpr uint32_t kWatcherTalk1 = 0x2063B;
constexpr uint32_t kWatcherTalk2 = 0x2063C;
constexpr uint32_t kWatcherTalk3 = 0x2063D;
constexpr uint32_t kWatcherIdle = 0x2063E;  // also the second talk clip's mouth
constexpr uint32_t kWatcherTalk4 = 0x20640;
constexpr uint32_t kWatcherMouth1 = 0x20654;
constexpr uint32_t kWatcherMouth3 = 0x20653;
constexpr uint32_t kWatcherMouth4 = 0x20655;

// The carer's clips: its idle chain from its idle clip through four steps
// and the return; its talk clips and their mouths; the clips of its lines.
constexpr uint32_t kCarerIdle = 0x2060D;
constexpr uint32_t kCarerStep1 = 0x2061E;
constexpr uint32_t kCarerStep2 = 0x2060E;
constexpr uint32_t kCarerStep3 = 0x2061D;
constexpr uint32_t kCarerStep4 = 0x20607;
constexpr uint32_t kCarerReturn = 0x2061F;
constexpr uint32_t kCarerTalk1 = 0x2061B;
constexpr uint32_t kCarerPose = 0x20636;
constexpr uint32_t kCarerTalk2 = 0x20637;
constexpr uint32_t kCarerTalk3 = 0x20638;
constexpr uint32_t kCarerTalk4 = 0x20639;
constexpr uint32_t kCarerTalk5 = 0x20641;
constexpr uint32_t kCarerTalk6 = 0x20642;
constexpr uint32_t kCarerListen = 0x2063A;      // also the mouth of the first and third
constexpr uint32_t kCarerGiftListen = 0x20643;  // after line 6733; the sixth's mouth
constexpr uint32_t kCarerMouth2 = 0x2064C;
constexpr uint32_t kCarerMouth4 = 0x2064D;
constexpr uint32_t kCarerMouth5 = 0x20656;
constexpr uint32_t kCarerLooksAside = 0x20646;
constexpr uint32_t kCarerUsesItem = 0x20649;
constexpr uint32_t kCarerGoesOff = 0x20657;
constexpr uint32_t kCarerComesBack = 0x20658;

// The voice's clip and the two hero doubles (the first is also the voice's
// listen clip).
constexpr uint32_t kVoiceClip = 0x20645;
constexpr uint32_t kSlowDouble = 0x20648;
constexpr uint32_t kQuickDouble = 0x2064B;

// The other clips.
constexpr uint32_t kFlicker = 0x20608;
constexpr uint32_t kDoor = 0x20609;
constexpr uint32_t kSideDoor = 0x2060A;
constexpr uint32_t kEndlessClip = 0x2060C;
constexpr uint32_t kHandedItem = 0x20647;  // the item the hero hands the carer

// Pictures: the two things the speaker moves, each at rest or moved; the
// shelf, the lent item and the tool in its three states; the doubles'
// shadow.
constexpr uint32_t kSecondThingMoved = 0x10581;
constexpr uint32_t kFirstThingMoved = 0x10582;
constexpr uint32_t kShelfPicture = 0x10583;
constexpr uint32_t kLentPicture = 0x10584;
constexpr uint32_t kSecondThingAtRest = 0x10585;
constexpr uint32_t kFirstThingAtRest = 0x10586;
constexpr uint32_t kToolPicture = 0x10587;
constexpr uint32_t kToolUsed = 0x10588;
constexpr uint32_t kShadow = 0x10589;
constexpr uint32_t kToolDone = 0x1058A;

constexpr uint32_t kHotspot1 = 0xE0502;
constexpr uint32_t kHotspot2 = 0xE0503;
constexpr uint32_t kHotspot3 = 0xE0504;
constexpr uint32_t kHotspot4 = 0xE0505;
constexpr uint32_t kHotspot5 = 0xE0506;

constexpr uint32_t kCarerSound = 0xD0081;
constexpr uint32_t kAmbientSound = 0xD0083;
constexpr uint32_t kChainSound = 0xD0084;
constexpr uint32_t kDoorSound = 0xD0085;
constexpr uint32_t kHumSound = 0xD0087;
constexpr uint32_t kFlickerTimer = 0xF0001;

constexpr steps::Door kDoorStep{kDoor, kDoor20001Open};

// Items.
constexpr uint32_t kShelfItem = 0xA0081;
constexpr uint32_t kLentItem = 0xA0082;
constexpr uint32_t kCarerGift = 0xA0083;
constexpr uint32_t kToolItem = 0xA0084;

// The news line the hero says when he has heard news.
constexpr uint32_t kNewsHeard = 6790;

}  // namespace room20001
