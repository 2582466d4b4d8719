#pragma once
// Room 0x800003's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room800003 {

// Three conditions the game database raises; all three together make the
// hero say line 30022.
constexpr uint32_t kLine30022ConditionA = 0x200003;
constexpr uint32_t kLine30022ConditionB = 0x200004;
constexpr uint32_t kLine30022ConditionC = 0x200005;
// The first arrival has been played (set by the first event).
constexpr uint32_t kFirstArrivalPlayed = 0x200006;
// The hero came back from the hub's conversation B.
constexpr uint32_t kBackFromConversationB = 0x200007;
// Requests of B's lines that wait until B is free: clips 0x21E06 and
// 0x21E05 take over from 0x21E0C; B shows 0x21E0C and the hero says 30156.
constexpr uint32_t kTakeOverPending = 0x200009;
constexpr uint32_t kLine30156Pending = 0x20000A;
// The wake-up line 30001 has begun: the double hands back to the hero.
constexpr uint32_t kWakeUpBegun = 0x20000C;

constexpr uint32_t kCharacterA = 0x1003E1;
constexpr uint32_t kCharacterB = 0x1003E2;
constexpr uint32_t kHeroDouble = 0x1003E6;
// A's clips: its listen clip, its idle clip, one no script shows, and its
// speaking clip.
constexpr uint32_t kListenA = 0x21E01;
constexpr uint32_t kIdleA = 0x21E02;
constexpr uint32_t kUnusedA = 0x21E03;
constexpr uint32_t kSpeaksA = 0x21E04;
// The double standing where the hero arrives, its clip of getting up, its
// two speaking clips with the mouth clip of the first, and its listen clip.
constexpr uint32_t kDoubleStanding = 0x21E12;
constexpr uint32_t kDoubleGettingUp = 0x21E13;
constexpr uint32_t kDoubleSpeaks = 0x21E14;
constexpr uint32_t kDoubleSpeaks2 = 0x21E15;
constexpr uint32_t kDoubleMouth = 0x21E16;
constexpr uint32_t kDoubleListen = 0x21E17;
// B's clips.
constexpr uint32_t kIdleB = 0x21E0E;
constexpr uint32_t kListenB = 0x21E0B;
constexpr uint32_t kSceneB = 0x21E05;
constexpr uint32_t kSceneBPartner = 0x21E06;
constexpr uint32_t kGivesFirst = 0x21E07;
constexpr uint32_t kGivesSecond = 0x21E08;
constexpr uint32_t kGivesSecondEnd = 0x21E09;
constexpr uint32_t kStandsB = 0x21E0A;
constexpr uint32_t kListenBLater = 0x21E0C;
constexpr uint32_t kUnusedB = 0x21E0D;
constexpr uint32_t kSpeaksB = 0x21E0F;
constexpr uint32_t kSpeaksBLater = 0x21E11;
constexpr uint32_t kAmbient = 0x21E10;

// The hotspots, which no script names but their set-up.
constexpr uint32_t kHotspot01 = 0xE1D01;
constexpr uint32_t kHotspot02 = 0xE1D02;
constexpr uint32_t kHotspot03 = 0xE1D03;
constexpr uint32_t kHotspot04 = 0xE1D04;
constexpr uint32_t kHotspot05 = 0xE1D05;
// The sound Enter plays once.
constexpr uint32_t kEnterSound = 0xD0381;

constexpr uint32_t kTrack = 0xC0014;
constexpr uint32_t kHub = 0x800002;
// The item given on the first arrival, and the two B's lines give.
constexpr uint32_t kItemA0362 = 0xA0362;
constexpr uint32_t kItemA0361 = 0xA0361;
constexpr uint32_t kItemA0363 = 0xA0363;
// Taken by line 30146.
constexpr uint32_t kItemA0126 = 0xA0126;

constexpr uint32_t kLineWakeUp = 30001;
constexpr uint32_t kLineConditions = 30022;
constexpr uint32_t kLineBackFromHub = 30131;
constexpr uint32_t kLineSecondItem = 30156;
// The hub's line that item 0xA0363 makes pointless.
constexpr uint32_t kHubLine29251 = 29251;
// Built-in word 20, "Push".
constexpr uint32_t kWordPush = 20;

}  // namespace room800003
