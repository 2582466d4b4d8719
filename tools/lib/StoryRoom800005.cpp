// Room 0x800005's conversation that moves its story on: the keeper at the
// room's right, talked to, asks for what the hero brought, and the hero's
// answer (line 31088) hands it over, after which the door to room
// 0x800004 can be opened. The room's hook raises the variable; the
// dialogue none.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kKeeper800005 = 0x100403;
constexpr uint32_t kKeeperSpeaks800005 = 0x21F0F;
constexpr uint32_t kDoorUsableAfter800005 = 31088;

}  // namespace

StoryRoom StoryRoom800005() {
  return {0x800005,
          {
              {kKeeper800005,
               "doorkeeper",
               kStoryTalk,
               {
                   {31400, kKeeperSpeaks800005, "Have you brought it?", {kDoorUsableAfter800005}},
                   {.id = kDoorUsableAfter800005, .words = "Here it is.", .hooked = true},
               }},
          }};
}

}  // namespace tools
