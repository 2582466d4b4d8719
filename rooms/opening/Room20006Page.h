#pragma once
// Room 0x20006's own page: the variables and the objects that several of
// the room's files and its tests name.
#include <cstdint>

namespace room20006 {

constexpr char16_t kArchive[] = u"PW10";

// The characters.
constexpr uint32_t kHost = 0x100121;
constexpr uint32_t kPainter = 0x100122;
constexpr uint32_t kKeeper = 0x100123;
constexpr uint32_t kGirl = 0x100124;
constexpr uint32_t kKeeperAide = 0x100129;
// The clips of the arrival of a new game.
constexpr uint32_t kArrivalCast = 0x100165;

}  // namespace room20006
