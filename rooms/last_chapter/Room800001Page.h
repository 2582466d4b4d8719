#pragma once
// Room 0x800001's own page of variables and the objects its scripts name.
// The page also holds the area timer's variables, declared here.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

class CRoom;
class CScene;

namespace room800001 {

// Which side of the hero the character is drawn on: behind him while he
// stands in the bottom strip, in front of him above it.
constexpr uint32_t kCharacterBehind = 0x1D0003;
constexpr uint32_t kCharacterInFront = 0x1D0004;
// Line 28107 was heard: the hero leaves for room 0x800006 once the
// character is free.
constexpr uint32_t kLeaveFor800006 = 0x1D0005;
// Raised by the game database: the character's idle chain ends.
constexpr uint32_t kIdleChainEnds = 0x1D0008;
// Line 28104 was spoken: from then on item 0xA0344 works on the spot
// directly.
constexpr uint32_t kItemWorksOnSpot = StoryFlag10;

// The three ambient animations, left to right, and a clip no script shows.
constexpr uint32_t kAmbientLeft = 0x21C01;
constexpr uint32_t kAmbientMiddle = 0x21C02;
constexpr uint32_t kAmbientRight = 0x21C03;
constexpr uint32_t kUnusedClip = 0x21C04;

constexpr uint32_t kCharacter = 0x1003A1;
// The idle chain's six stages, in order.
constexpr uint32_t kStage1 = 0x21C08;
constexpr uint32_t kStage2 = 0x21C07;
constexpr uint32_t kStage3 = 0x21C0B;
constexpr uint32_t kStage4 = 0x21C05;
constexpr uint32_t kStage5 = 0x21C06;
constexpr uint32_t kStage6 = 0x21C0C;
constexpr uint32_t kSpeaks = 0x21C09;
// The character's listen clip, and the pose the idle chain ends in.
constexpr uint32_t kListen = 0x21C0D;
// A clip of the character that no script shows.
constexpr uint32_t kUnusedCharacterClip = 0x21C0A;
// The character's layer in front of the hero and behind him.
constexpr uint32_t kInFrontOfHero = 33000;
constexpr uint32_t kBehindHero = 10;
// The object the hero takes in line 28017.
constexpr uint32_t kTakenObject = 0x108A1;
constexpr uint32_t kShadow = 0x108A2;
// The hotspots: the target of item 0xA0344, and three the scripts do not
// name.
constexpr uint32_t kHotspot01 = 0xE1B01;
constexpr uint32_t kSpot = 0xE1B02;
constexpr uint32_t kHotspot03 = 0xE1B03;
constexpr uint32_t kHotspot04 = 0xE1B04;
constexpr uint32_t kIdleSound = 0xD0341;
constexpr uint32_t kSpotSound = 0xD0342;

constexpr uint32_t kItemA0321 = 0xA0321;
// The hub's item that becomes 0xA0321 on the spot.
constexpr uint32_t kItemA0344 = 0xA0344;

constexpr uint32_t kHub = 0x800002;
constexpr uint32_t kRoom800006 = 0x800006;

// The character and its stage 5, which stands apart from it, drawn on the
// layer (only where it differs).
void DrawCharacterOnLayer(CScene& scene, uint32_t layer);
// Every frame: the idle sound on frames 1 and 3 of stages 1 and 3.
void SoundTheIdleStages(CScene& scene);
// Item 0xA0344 becomes 0xA0321 on the spot: the hero walks there, bends
// down, and steps back facing the spot.
void TurnItemOnSpot(CRoom& room);

}  // namespace room800001
