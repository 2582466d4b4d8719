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
// The news of the hub's direct move and of the corner's scene.
constexpr uint32_t kNewsDirectMove = 0xD000000E;
constexpr uint32_t kNewsCornerScene = 0xD0000011;

constexpr uint32_t kRoom = 0x20007;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kGift = 0xA0141;
constexpr uint32_t kBroughtItem = 0xA01A3;
constexpr uint32_t kTrack = 0xC000B;

// Objects.
constexpr uint32_t kKeeper = 0x100141;
constexpr uint32_t kVisitor = 0x100143;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kDoor = 0x20C03;
constexpr uint32_t kCorner = 0x20C0E;
constexpr uint32_t kGiftClip = 0x20C0F;
constexpr uint32_t kKeeperListen = 0x20C19;
constexpr uint32_t kKeeperRest = 0x20C1A;
constexpr uint32_t kVisitorListen = 0x20C2A;
constexpr uint32_t kReaction = 0x20C07;
constexpr uint32_t kKeeperPose = 0x20C0D;
constexpr uint32_t kKeeperLean = 0x20C1B;
constexpr uint32_t kHeroPoseClip = 0x20C27;
constexpr uint32_t kHeroAfterScene = 0x20C24;
constexpr uint32_t kSceneLast = 0x20C12;
constexpr uint32_t kKeeperPicture = 0x10641;
constexpr uint32_t kVisitorPicture = 0x10642;
constexpr uint32_t kHeroShadow = 0x10643;
constexpr uint32_t kVisitorShadow = 0x10644;
constexpr uint32_t kReactionSound = 0xD0141;
constexpr uint32_t kCornerSound = 0xD0142;
constexpr uint32_t kHumSound = 0xD0145;
constexpr uint32_t kGestureSound = 0xD0146;
constexpr uint32_t kWalkMap = 0x6000A;
constexpr uint32_t kAmbientTimer = 0xF0001;
constexpr uint32_t kRestTimer = 0xF0002;

}  // namespace room20007
