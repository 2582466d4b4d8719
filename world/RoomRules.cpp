/*
 * Reports a broken room rule on stderr with the room's id in hex, then aborts.
 */
#include "world/RoomRules.h"

#include <cstdio>
#include <cstdlib>

void RoomRuleBroken(uint32_t roomId, const std::string& what) {
  std::fprintf(stderr, "room 0x%X: %s\n", static_cast<unsigned>(roomId), what.c_str());
  std::fflush(stderr);
  std::abort();
}
