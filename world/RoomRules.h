#pragma once
// Debug builds stop at a broken rule for room code (the rules are listed in
// world/Room.h) with a message naming the room; release builds go on as the
// rules describe. The condition is not evaluated in release builds.
#include <cstdint>
#include <string>

[[noreturn]] void RoomRuleBroken(uint32_t roomId, const std::string& what);

#ifdef NDEBUG
#define ROOM_RULE(holds, roomId, what) ((void)0)
#else
#define ROOM_RULE(holds, roomId, what) ((holds) ? (void)0 : RoomRuleBroken((roomId), (what)))
#endif
