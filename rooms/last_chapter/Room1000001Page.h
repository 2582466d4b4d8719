#pragma once
// The final room's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

class CScene;

namespace room1000001 {

// The scenes after lines 35074, 35078 and 35081 are due: the third
// character comes, the four clips play, the first character is hidden
// (each waits until character 0x100482 is free); and the ending after line
// 35102 (it waits until everybody is).
constexpr uint32_t kThirdComesDue = 0x260002;
constexpr uint32_t kFourClipsDue = 0x260003;
constexpr uint32_t kFirstHidesDue = 0x260004;
constexpr uint32_t kEndingDue = 0x260005;
// Declared only.
constexpr uint32_t kDeclaredOnly = 0x260006;

// The three characters; the second leads the staged scenes.
constexpr uint32_t kFirst = 0x100481;
constexpr uint32_t kSecond = 0x100482;
constexpr uint32_t kThird = 0x100483;

// The clips, by the character they belong to. The first character: its
// listen clip (the mouth of its talking clip), which the ending shows, its
// talking clip and the clip in which it rises after line 35090.
constexpr uint32_t kFirstListens = 0x22302;
constexpr uint32_t kFirstTalk = 0x22303;
constexpr uint32_t kFirstRises = 0x22304;
// The common listen clip of the three characters.
constexpr uint32_t kListenAll = 0x22305;
// The second character: its turn before line 35074, its listen clips (each
// the mouth of the talking clip beside it) from the scenes after lines
// 35074, 35078 and from scene 2 on, the clip in which it watches the third
// come, and the four clips before line 35079.
constexpr uint32_t kSecondTurns = 0x22306;
constexpr uint32_t kSecondListenA = 0x22307;
constexpr uint32_t kSecondTalkA = 0x22308;
constexpr uint32_t kSecondListenB = 0x2230C;
constexpr uint32_t kSecondTalkB = 0x2230D;
constexpr uint32_t kSecondListenC = 0x22315;
constexpr uint32_t kSecondTalkC = 0x22316;
constexpr uint32_t kSecondAsThirdComes = 0x22309;
constexpr uint32_t kFourClip1 = 0x22311;
constexpr uint32_t kFourClip2 = 0x22312;
constexpr uint32_t kFourClip3 = 0x22313;
constexpr uint32_t kFourClip4 = 0x22314;
// The third character: it comes before line 35075 and steps before line
// 35078, listens and talks on two pairs of clips, waits from the scene
// after line 35081, leaves on two clips after line 35085 and keeps a clip
// that the ending hides; and three clips no script shows.
constexpr uint32_t kThirdComes = 0x2230A;
constexpr uint32_t kThirdSteps = 0x2230E;
constexpr uint32_t kThirdListen = 0x2230F;
constexpr uint32_t kThirdTalk = 0x22310;
constexpr uint32_t kThirdListen2 = 0x2231B;
constexpr uint32_t kThirdTalk2 = 0x2231C;
constexpr uint32_t kThirdWaits = 0x22317;
constexpr uint32_t kThirdLeavesA = 0x22319;
constexpr uint32_t kThirdLeavesB = 0x2231D;
constexpr uint32_t kThirdAtTheEnd = 0x2231A;
constexpr uint32_t kThirdClip0B = 0x2230B;
constexpr uint32_t kThirdClip18 = 0x22318;
constexpr uint32_t kThirdClip1E = 0x2231E;
// Clips of no character: the clip played before line 35072, which hides
// itself at its last frame; the clip played before line 35074; the hero's
// two clips before line 35072.
constexpr uint32_t kOpeningClip = 0x22301;
constexpr uint32_t kMeetingClip = 0x2231F;
constexpr uint32_t kHeroClipA = 0x22320;
constexpr uint32_t kHeroClipB = 0x22321;

// The hotspots, which no script names: the characters speak through them.
constexpr uint32_t kHotspot01 = 0xE2201;
constexpr uint32_t kHotspot02 = 0xE2202;
constexpr uint32_t kHotspot03 = 0xE2203;
constexpr uint32_t kHotspot04 = 0xE2204;
constexpr uint32_t kHotspot05 = 0xE2205;
constexpr uint32_t kHotspot06 = 0xE2206;
constexpr uint32_t kHotspot07 = 0xE2207;
constexpr uint32_t kHotspot08 = 0xE2208;
constexpr uint32_t kHotspot09 = 0xE2209;
constexpr uint32_t kHotspot0A = 0xE220A;
constexpr uint32_t kHotspot0B = 0xE220B;
constexpr uint32_t kHotspot0C = 0xE220C;
constexpr uint32_t kHotspot0D = 0xE220D;

// The sounds: the two ambient ones picked at random, and those the scenes
// and the clips' frames play (one of them never).
constexpr uint32_t kAmbientSoundA = 0xD0421;
constexpr uint32_t kAmbientSoundB = 0xD0422;
constexpr uint32_t kSound23 = 0xD0423;
constexpr uint32_t kSound24 = 0xD0424;
constexpr uint32_t kSound25 = 0xD0425;
constexpr uint32_t kSound26 = 0xD0426;
constexpr uint32_t kSound27 = 0xD0427;
constexpr uint32_t kSound28 = 0xD0428;

// The ambient sounds have ended (before line 35090).
constexpr uint32_t kAmbientSoundsEnded = StoryFlag11;

// The ambient timer's wait: 15 s and a random part below 25 s.
constexpr uint32_t kAmbientTimer = 0xF0001;
constexpr uint32_t kAmbientBaseMs = 15000;
constexpr uint32_t kAmbientSpreadMs = 25000;
// The ambient timer started for its wait; every frame, until the ambient
// sounds have ended, one of the two once it ran out, and the timer again.
void StartAmbientTimer(CScene& scene);
void PlayAmbientSound(CScene& scene);

constexpr uint32_t kTrackArrival = 0xC0018;
constexpr uint32_t kTrackClosing = 0xC001A;
constexpr uint32_t kTrackMeeting = 0xC001B;

// Taken from the inventory on the first arrival.
constexpr uint32_t kItemA037F = 0xA037F;
constexpr uint32_t kLineArrival = 35001;

}  // namespace room1000001
