#pragma once
// Room 0x20006's own page: its variables and the objects its scripts name
// (the ids only Enter's tables list keep their numbers there).
#include <cstdint>

#include "rooms/ClipSteps.h"
#include "rooms/StoryFlags.h"

namespace room20006 {

constexpr uint32_t kRoom = 0x20006;
constexpr char16_t kArchive[] = u"PW10";
// The backgrounds of the normal room and of a new game's arrival.
constexpr uint32_t kNormalBackground = 0x2000A;
constexpr uint32_t kArrivalBackground = 0x2000B;

// The room's variables.
// The items taken from where they lay.
constexpr uint32_t kMiddlePictureTaken = 0xB0001;
constexpr uint32_t kHostsPictureTaken = 0xB0002;
constexpr uint32_t kKeepersPictureTaken = 0xB0004;
constexpr uint32_t kLowPictureTaken = 0xB0006;
constexpr uint32_t kActivityItemTaken = 0xB0015;
constexpr uint32_t kGivenItemReceived = 0xB000F;
// The door to room 0x20007 stands open.
constexpr uint32_t kDoorOpen = 0xB0003;
// The arrival of a new game: the opening clip's second showing has begun,
// the closing clip plays its closing pass, an action key asks to leave.
constexpr uint32_t kArrivalOpeningRepeated = 0xB000B;
constexpr uint32_t kArrivalClosingPass = 0xB000C;
constexpr uint32_t kArrivalLeaveRequest = 0xB0017;
// Raised by lines (the reactions wait until the characters are free): the
// keeper listens at rest again, the keeper asks the hero into room 0x20007
// (read there too), the host's story goes on, the host takes a pose, the
// hero says line 11431, the painter shows its work.
constexpr uint32_t kKeeperRestDue = 0xB0010;
constexpr uint32_t kDirectMove = 0xB0012;
constexpr uint32_t kHostStoryDue = 0xB0018;
constexpr uint32_t kHoldsPictureDue = 0xB0019;
constexpr uint32_t kOtherPoseDue = 0xB001A;
constexpr uint32_t kBeckonDue = 0xB001B;
constexpr uint32_t kHeroLine11431Due = 0xB0020;
constexpr uint32_t kPainterAtWorkDue = 0xB002C;
// Left by line 11149 for the next tick: the host's pose changes.
constexpr uint32_t kHostPoseChange = 0xB001C;
// Raised by lines, read at the next start: the host has left its place for
// the moved picture; the painter is at work.
constexpr uint32_t kPictureMoved = 0xB0016;
constexpr uint32_t kPainterAtWork = 0xB002B;
// The girl was used once (the stages of her use word, raised by lines, are
// the table that shows the word).
constexpr uint32_t kGirlUsed = 0xB0028;
// The keeper's activity plays (it pauses while the keeper talks).
constexpr uint32_t kActivityRunning = 0xB002D;
// Set after line 11311; with the room's next start the middle picture comes
// back (kMiddlePictureBack), unless the game was loaded here.
constexpr uint32_t kMiddlePictureDue = 0xB002E;
constexpr uint32_t kMiddlePictureBack = 0xB002F;

// The story flags as this room reads them: the hero's question 11148 is
// open; line 11220 was spoken.
constexpr uint32_t kStoryQuestionOpen = StoryFlag27;
constexpr uint32_t kStoryTold = StoryFlag25;

// The characters.
constexpr uint32_t kHost = 0x100121;
constexpr uint32_t kPainter = 0x100122;
constexpr uint32_t kKeeper = 0x100123;
constexpr uint32_t kGirl = 0x100124;
constexpr uint32_t kKeeperAide = 0x100129;
constexpr uint32_t kArrivalCast = 0x100165;

// The host's clips: its idle loop (three passes, then one of the break),
// its listen clip, its poses and the clips that speak with them as their
// mouths, and the gestures its lines play.
constexpr uint32_t kHostIdle = 0x20B33;
constexpr uint32_t kHostIdleBreak = 0x20B0B;
constexpr uint32_t kHostListen = 0x20B68;
constexpr uint32_t kHostPose = 0x20B87;
constexpr uint32_t kHostPoseTalk = 0x20B31;
constexpr uint32_t kHostOtherPose = 0x20B8A;
constexpr uint32_t kHostHoldsPicture = 0x20B81;
constexpr uint32_t kHostBeckon = 0x20B85;
constexpr uint32_t kHostTalk = 0x20B09;
constexpr uint32_t kHostTalkMouth = 0x20B89;
constexpr uint32_t kHostTakesItem = 0x20B14;
constexpr uint32_t kHostGesture = 0x20B10;
constexpr uint32_t kHostTakesPicture = 0x20B12;
constexpr uint32_t kHostShortGesture = 0x20B42;
constexpr uint32_t kHostHandsPicture = 0x20B8D;
constexpr uint32_t kHostTurn = 0x20B82;
// The painter's two rest clips, and its clip at work that replaces them.
constexpr uint32_t kPainterRest = 0x20B0E;
constexpr uint32_t kPainterRestBelow = 0x20B43;
constexpr uint32_t kPainterWorking = 0x20B32;
// The keeper's rest clip, its clip while it waits, its nod, its turn to the
// back view and back, the back view (a picture its rest clip is rebuilt
// from, and the mouth of its back talk clip), the mouth of its talk clip
// 0x20B2E, and its two clips at work.
constexpr uint32_t kKeeperRest = 0x20B58;
constexpr uint32_t kKeeperWaiting = 0x20B77;
constexpr uint32_t kKeeperNod = 0x20B24;
constexpr uint32_t kKeeperTurn = 0x20B15;
constexpr uint32_t kKeeperBackView = 0x20B6D;
constexpr uint32_t kKeeperBackTalk = 0x20B2F;
constexpr uint32_t kKeeperMouth = 0x20B6B;
constexpr uint32_t kKeeperAtWork = 0x20B27;
constexpr uint32_t kKeeperAtWorkBelow = 0x20B49;
// The girl's clip shown after every start.
constexpr uint32_t kGirlRest = 0x20B1D;
// The clips of a new game's arrival, in the order they first play: the
// opening (shown twice), the interlude, the slow pass, the bridge, the
// closing and the refrain, after which the closing comes again.
constexpr uint32_t kArrivalOpening = 0x20B4E;
constexpr uint32_t kArrivalInterlude = 0x20B4A;
constexpr uint32_t kArrivalSlow = 0x20B4C;
constexpr uint32_t kArrivalBridge = 0x20B4D;
constexpr uint32_t kArrivalClosing = 0x20B4F;
constexpr uint32_t kArrivalRefrain = 0x20B4B;

// The door to room 0x20007: its clip, its open flag and its sound.
constexpr uint32_t kDoor = 0x20B0F;
constexpr uint32_t kDoorSound = 0xD0123;
constexpr steps::Door kDoorStep = {.clip = kDoor, .openVar = kDoorOpen, .sound = kDoorSound};

// The keeper's activity, with an item lying there.
constexpr uint32_t kActivityClip = 0x20B0A;
// Pictures of items lying in the room, and the picture over the whole view.
constexpr uint32_t kKeepersPicture = 0x10622;
constexpr uint32_t kHostsPicture = 0x10623;
constexpr uint32_t kMiddlePicture = 0x10626;
constexpr uint32_t kLowPicture = 0x10628;
constexpr uint32_t kFullPicture = 0x10629;
// The item of the keeper's picture, and the item the hero gives the keeper.
constexpr uint32_t kKeepersPictureItem = 0xA0122;
constexpr uint32_t kGiftForTheKeeper = 0xA0127;

// The hero's stand-in of the final scene and its shadow; a shadow shown
// while the Shadows setting is on.
constexpr uint32_t kStandIn = 0x20B8F;
constexpr uint32_t kStandInShadow = 0x1062A;
constexpr uint32_t kShadowPicture = 0x1062B;

// The sounds: the two ambient ones, the one of the keeper's clip at work,
// and the one that plays, endlessly, once the keeper has gone.
constexpr uint32_t kAmbientSoundA = 0xD0121;
constexpr uint32_t kAmbientSoundB = 0xD0122;
constexpr uint32_t kAtWorkSound = 0xD0124;
constexpr uint32_t kKeeperGoneSound = 0xD0125;
// The timer of the room's ambient sounds, and its random wait.
constexpr uint32_t kAmbientTimer = 0xF0003;
constexpr uint32_t kAmbientWaitMs = 5000;
constexpr uint32_t kAmbientWaitSpreadMs = 20000;

}  // namespace room20006
