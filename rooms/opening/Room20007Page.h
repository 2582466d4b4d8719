#pragma once
// Room 0x20007's own page: its variables and the objects its scripts and
// tests name. The hub's variables it reads come from the hub's page.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/opening/Room20006Page.h"

namespace room20007 {

using room20006::kDirectMove;

// The room's variables.
constexpr uint32_t kDoorOpen = 0xC0001;
// The corner's scene has run (the hub reads it too).
constexpr uint32_t kCornerScene = kRoom20007State;
constexpr uint32_t kGiftShown = 0xC0003;
constexpr uint32_t kGiftTaken = kRoom20007Hook;
constexpr uint32_t kSceneFlag = 0xC0006;
// The dialogue sends the hero back to the hub.
constexpr uint32_t kSentBack = kRoom20007Return;
// Raised in pairs by the dialogue data: both set open line 12128, and line
// 12116; all four of the last set close line 12019.
constexpr uint32_t kAsk12128A = 0xC0008;
constexpr uint32_t kAsk12128B = 0xC0009;
constexpr uint32_t kAsk12116A = 0xC000A;
constexpr uint32_t kAsk12116B = 0xC000B;
constexpr uint32_t kClose12019A = 0xC0010;
constexpr uint32_t kClose12019B = 0xC0011;
constexpr uint32_t kClose12019C = 0xC0012;
constexpr uint32_t kClose12019D = 0xC0013;
// The news of the hub's direct move and of the corner's scene.
constexpr uint32_t kNewsDirectMove = 0xD000000E;
constexpr uint32_t kNewsCornerScene = 0xD0000011;

constexpr uint32_t kRoom = 0x20007;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kGift = 0xA0141;
constexpr uint32_t kBroughtItem = 0xA01A3;
constexpr uint32_t kTrack = 0xC000B;

// The ambient lines, said one at random on their timer, and the keeper's
// answers, one for each.
constexpr uint32_t kAmbientFirstLine = 12185;
constexpr uint32_t kAmbientFirstAnswer = 12194;
constexpr int kAmbientLines = 9;

// The characters.
constexpr uint32_t kKeeper = 0x100141;
constexpr uint32_t kVisitor = 0x100143;
constexpr uint32_t kVoice = 0x1004A4;
// The keeper's clips: listening and resting, its two gestures of line
// 12129, its reaction, its pose and lean and the clips shown after them.
constexpr uint32_t kKeeperListen = 0x20C19;
constexpr uint32_t kKeeperRest = 0x20C1A;
constexpr uint32_t kKeeperFirstGesture = 0x20C0C;
constexpr uint32_t kKeeperGiftGesture = 0x20C06;
constexpr uint32_t kReaction = 0x20C07;
constexpr uint32_t kKeeperPose = 0x20C0D;
constexpr uint32_t kKeeperAfterPose = 0x20C2C;
constexpr uint32_t kKeeperLean = 0x20C1B;
constexpr uint32_t kKeeperAfterLean = 0x20C2E;
// The visitor's listen clip; the voice's one clip.
constexpr uint32_t kVisitorListen = 0x20C2A;
constexpr uint32_t kVoiceClip = 0x20C26;
// The hero's scene at the corner, its three climbing clips and its last,
// the hero's pose after it, and the hero's pose during his lines.
constexpr uint32_t kSceneClimb = 0x20C10;
constexpr uint32_t kSceneReach = 0x20C11;
constexpr uint32_t kSceneHold = 0x20C13;
constexpr uint32_t kSceneLast = 0x20C12;
constexpr uint32_t kHeroAfterScene = 0x20C24;
constexpr uint32_t kHeroPoseClip = 0x20C27;
// The two clips that play in the background.
constexpr uint32_t kDecorationA = 0x20C02;
constexpr uint32_t kDecorationB = 0x20C14;

// Objects.
constexpr uint32_t kDoor = 0x20C03;
constexpr uint32_t kCorner = 0x20C0E;
constexpr uint32_t kGiftClip = 0x20C0F;
constexpr uint32_t kKeeperPicture = 0x10641;
constexpr uint32_t kVisitorPicture = 0x10642;
constexpr uint32_t kHeroShadow = 0x10643;
constexpr uint32_t kVisitorShadow = 0x10644;
// The hotspots whose facings the hero takes: where the hero hands over the
// brought item, and the shelf.
constexpr uint32_t kHandOverSpot = 0xE0B01;
constexpr uint32_t kShelfSpot = 0xE0B04;
constexpr uint32_t kReactionSound = 0xD0141;
constexpr uint32_t kCornerSound = 0xD0142;
constexpr uint32_t kHumSound = 0xD0145;
constexpr uint32_t kGestureSound = 0xD0146;
constexpr uint32_t kWalkMap = 0x6000A;
constexpr uint32_t kAmbientTimer = 0xF0001;
constexpr uint32_t kRestTimer = 0xF0002;

}  // namespace room20007
