#pragma once
// Room 0x20006's own page: the variables and the objects that several of
// the room's files and its tests name.
#include <cstdint>

namespace room20006 {

constexpr uint32_t kRoom = 0x20006;
constexpr char16_t kArchive[] = u"PW10";
// The backgrounds of the normal room and of a new game's arrival.
constexpr uint32_t kNormalBackground = 0x2000A;
constexpr uint32_t kArrivalBackground = 0x2000B;

// The characters.
constexpr uint32_t kHost = 0x100121;
constexpr uint32_t kPainter = 0x100122;
constexpr uint32_t kKeeper = 0x100123;
constexpr uint32_t kGirl = 0x100124;
constexpr uint32_t kKeeperAide = 0x100129;
// The clips of the arrival of a new game.
constexpr uint32_t kArrivalCast = 0x100165;

// The host's clips the scripts change.
constexpr uint32_t kHostPose = 0x20B87;
// The keeper's rest clip, its clip while it waits, and its turn to the back
// view and back.
constexpr uint32_t kKeeperRest = 0x20B58;
constexpr uint32_t kKeeperWaiting = 0x20B77;
constexpr uint32_t kKeeperTurn = 0x20B15;
// The keeper's activity, with an item lying there.
constexpr uint32_t kActivityClip = 0x20B0A;
// Pictures of items lying in the room, and the picture over the whole view.
constexpr uint32_t kKeepersPicture = 0x10622;
constexpr uint32_t kHostsPicture = 0x10623;
constexpr uint32_t kFullPicture = 0x10629;

// The hero's stand-in of the final scene and its shadow; a shadow shown
// while the Shadows setting is on.
constexpr uint32_t kStandIn = 0x20B8F;
constexpr uint32_t kStandInShadow = 0x1062A;
constexpr uint32_t kShadowPicture = 0x1062B;
// The timer of the room's ambient sounds.
constexpr uint32_t kAmbientTimer = 0xF0003;

// The keeper asks the hero into room 0x20007 (read there too).
constexpr uint32_t kDirectMove = 0xB0012;

// The items taken.
constexpr uint32_t kMiddlePictureTaken = 0xB0001;
constexpr uint32_t kHostsPictureTaken = 0xB0002;
constexpr uint32_t kKeepersPictureTaken = 0xB0004;
constexpr uint32_t kLowPictureTaken = 0xB0006;
constexpr uint32_t kActivityItemTaken = 0xB0015;
// The keeper's activity plays (it pauses while the keeper talks).
constexpr uint32_t kActivityRunning = 0xB002D;
// Left by line 11149 for the next tick: the host's pose changes.
constexpr uint32_t kHostPoseChange = 0xB001C;
// Set after line 11311: with 0xB002F it brings the middle picture back.
constexpr uint32_t kMiddlePictureDue = 0xB002E;

}  // namespace room20006
