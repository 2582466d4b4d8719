// Room 0x800003's conversations that move its story on. Three answers of
// character A, each in a talk of its own, together make the hero say line
// 30022; character B's last answer calls the hero to room 0x800007.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kCharacterA = 0x1003E1;
constexpr uint32_t kASpeaks = 0x21E04;
constexpr uint32_t kCharacterB = 0x1003E2;
constexpr uint32_t kBSpeaks = 0x21E0F;

}  // namespace

StoryRoom StoryRoom800003() {
  return {0x800003,
          {
              {kCharacterA,
               "watcher",
               kStoryTalk,
               {
                   {30400, kASpeaks, "You are awake.", {30401, 30402, 30403}},
                   {30401, 0, "Where am I?", {}, {0x200003}},
                   {30402, 0, "Who brought me here?", {}, {0x200004}},
                   {30403, 0, "How long did I sleep?", {}, {0x200005}},
               }},
              {kCharacterB,
               "keeper",
               kStoryTalk,
               {
                   {30410, kBSpeaks, "It is time.", {30411}},
                   // The call to room 0x800007.
                   {30411, 0, "Then let us go.", {}, {0x200002}},
               }},
          }};
}

}  // namespace tools
