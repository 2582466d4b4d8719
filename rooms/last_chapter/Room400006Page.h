#pragma once
// Room 0x400006's own page of variables, the objects its scripts name and
// the chatter counter of its second character.
#include <cstdint>

#include "platform/Types.h"
#include "rooms/StoryFlags.h"

class CScene;

namespace room400006 {

// Requests that the first character's lines raise (dialogue effects).
constexpr uint32_t kWantsGesture = 0x1C0003;
constexpr uint32_t kWantsTurn = 0x1C0004;
constexpr uint32_t kWantsPicture = 0x1C0005;
constexpr uint32_t kWantsIdlePose = 0x1C0006;
// The hidden-hero phase, from line 27031 to line 27083: the exit is closed.
constexpr uint32_t kHeroHidden = 0x1C0007;
// The second character: its pose clip and chatter timer restarted, its
// pose taken, and its listen-clip switches (the last closes the chatter's
// cycle).
constexpr uint32_t kRestartChatter = 0x1C0008;
constexpr uint32_t kSecondPose = 0x1C0009;
constexpr uint32_t kFirstListenSwitch = 0x1C000A;
constexpr uint32_t kLastListenSwitch = 0x1C0013;
constexpr uint32_t kFirstGone = 0x1C0014;
// The hero holds item 0xA0301 and may leave.
constexpr uint32_t kMayLeave = 0x1C0015;
// Requests of lines 27075, 27076, 27078, 27082 and of the first
// character's disappearance (dialogue effects).
constexpr uint32_t kWantsHeroOut = 0x1C0016;
constexpr uint32_t kWantsHeroOutReply = 0x1C0017;
constexpr uint32_t kWantsExchange = 0x1C0018;
constexpr uint32_t kWantsSecondGone = 0x1C0019;
constexpr uint32_t kWantsFirstHidden = 0x1C001A;
constexpr uint32_t kDeclaredOnly = 0x1C001B;
constexpr uint32_t kArrivedFrom400005 = 0x1C001C;
// Picture 0x10881 lies in the room, from line 27013 to line 27085.
constexpr uint32_t kPictureIn = 0x1C001D;
constexpr uint32_t kIdlePoseTaken = 0x1C001E;
// The first character drawn behind the hero, or in front of him.
constexpr uint32_t kFirstBehind = 0x1C001F;
constexpr uint32_t kFirstInFront = 0x1C0020;
// The first character's layer in front of the hero (he stands on 32768).
constexpr uint32_t kFirstLayerInFront = 33000;

// The characters.
constexpr uint32_t kFirst = 0x100381;
constexpr uint32_t kSecond = 0x100382;

// Clips outside the characters: the ambient one, the arrival clip and the
// rest clip beside the niche, the first character's place once it went,
// the three stages of the giving of item 0xA0301, the glow of line 27013
// and its loop, the faint clip of line 27014, and one no script shows.
constexpr uint32_t kAmbient = 0x21B01;
constexpr uint32_t kArrivalClip = 0x21B02;
constexpr uint32_t kRestClip = 0x21B03;
constexpr uint32_t kFirstPlace = 0x21B04;
constexpr uint32_t kGiveStage1 = 0x21B0D;
constexpr uint32_t kGiveStage2 = 0x21B0E;
constexpr uint32_t kGiveStage3 = 0x21B0F;
constexpr uint32_t kGlow = 0x21B37;
constexpr uint32_t kFaintClip = 0x21B38;
constexpr uint32_t kGlowLoop = 0x21B39;
constexpr uint32_t kClip3A = 0x21B3A;

// The first character's clips: those the scripts name, then the talking
// clips and the others that no script shows.
constexpr uint32_t kHiding = 0x21B10;
constexpr uint32_t kTalk12 = 0x21B12;
constexpr uint32_t kTalk13 = 0x21B13;
constexpr uint32_t kIdlePose = 0x21B14;
constexpr uint32_t kGesture = 0x21B16;
constexpr uint32_t kAfterGesture = 0x21B17;
constexpr uint32_t kMaking = 0x21B18;
constexpr uint32_t kTurningBack = 0x21B1A;
constexpr uint32_t kListenIdle = 0x21B27;
constexpr uint32_t kListen23 = 0x21B23;
constexpr uint32_t kListen26 = 0x21B26;
constexpr uint32_t kListen28 = 0x21B28;
constexpr uint32_t kListenFirst = 0x21B2B;
constexpr uint32_t kListen2C = 0x21B2C;
constexpr uint32_t kListen2D = 0x21B2D;
constexpr uint32_t kGoing = 0x21B36;
constexpr uint32_t kFirstClip11 = 0x21B11;
constexpr uint32_t kFirstClip15 = 0x21B15;
constexpr uint32_t kFirstClip19 = 0x21B19;
constexpr uint32_t kFirstClip21 = 0x21B21;
constexpr uint32_t kFirstClip22 = 0x21B22;
constexpr uint32_t kFirstClip24 = 0x21B24;
constexpr uint32_t kFirstClip25 = 0x21B25;
constexpr uint32_t kFirstClip2E = 0x21B2E;

// The second character's clips: those the scripts name, then the others
// that no script shows.
constexpr uint32_t kComingOut = 0x21B1D;
constexpr uint32_t kPose = 0x21B20;
constexpr uint32_t kListen29 = 0x21B29;
constexpr uint32_t kListen2F = 0x21B2F;
constexpr uint32_t kListen33 = 0x21B33;
constexpr uint32_t kWithHero34 = 0x21B34;
constexpr uint32_t kWithHero = 0x21B35;
constexpr uint32_t kSecondClip05 = 0x21B05;
constexpr uint32_t kSecondClip06 = 0x21B06;
constexpr uint32_t kSecondClip07 = 0x21B07;
constexpr uint32_t kSecondClip08 = 0x21B08;
constexpr uint32_t kSecondClip09 = 0x21B09;
constexpr uint32_t kSecondClip0A = 0x21B0A;
constexpr uint32_t kSecondClip0B = 0x21B0B;
constexpr uint32_t kSecondClip0C = 0x21B0C;
constexpr uint32_t kSecondClip1B = 0x21B1B;
constexpr uint32_t kSecondClip1C = 0x21B1C;
constexpr uint32_t kSecondClip1E = 0x21B1E;
constexpr uint32_t kSecondClip1F = 0x21B1F;
constexpr uint32_t kSecondClip2A = 0x21B2A;
constexpr uint32_t kSecondClip30 = 0x21B30;
constexpr uint32_t kSecondClip31 = 0x21B31;
constexpr uint32_t kSecondClip32 = 0x21B32;

// The pictures: the one made before line 27013, and one no script shows.
constexpr uint32_t kPicture = 0x10881;
constexpr uint32_t kPicture82 = 0x10882;

// The hotspots: the niche the hero hides in, the place that stands for him
// while he hides, and two no script names.
constexpr uint32_t kNiche = 0xE1A03;
constexpr uint32_t kHidingPlace = 0xE1A04;
constexpr uint32_t kHotspot01 = 0xE1A01;
constexpr uint32_t kHotspot02 = 0xE1A02;

constexpr uint32_t kSoundComingOut = 0xD0324;
constexpr uint32_t kSoundFirstPlace = 0xD0325;
constexpr uint32_t kSoundAmbient = 0xD0326;
constexpr uint32_t kSoundMaking = 0xD0327;
constexpr uint32_t kSoundGoing = 0xD0328;

constexpr uint32_t kChatterTimer = 0xF0001;
// The second character's chatter has ended for good (before line 27075).
constexpr uint32_t kChatterEnded = StoryFlag13;
constexpr uint32_t kTrack = 0xC0011;

constexpr uint32_t kItemGiven = 0xA0301;
constexpr uint32_t kItemFromSecond = 0xA0302;

// The second character's chatter: the line it says next. It belongs to
// the program run, not to the game: neither a new nor a loaded game resets
// it. The last chatter line's switch sets it back to the first, and so does
// a missing text.
constexpr uint32_t kFirstChatterLine = 27100;
extern uint32_t s_nChatterLine;

// Hotspot 0xE1A04, tappable, standing for the hidden hero.
void AddHidingPlace(CScene& scene);
// The walk points of the picture and of hotspot 0xE1A01 while he hides.
void UseHidingWalkPoints(CScene& scene);
// The second character's pose clip at its rate, with its listen clip.
void TakePose(CScene& scene);
// The pose clip played and the chatter timer started.
void RestartChatter(CScene& scene);
// Every frame: while the chatter has not ended for good and the second
// character is free, its next line once the timer ran out, the pose clip
// stopped where it is.
void Chatter(CScene& scene);

}  // namespace room400006
