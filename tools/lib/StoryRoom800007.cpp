// Room 0x800007's conversation, which its Start says: each of the five
// characters speaks before the room's clip sequences begin, so that the
// clips the conversation gives back at its end are the listen and standing
// clips; lines 34004, 34006, 34009, 34014 and 34015 raise the room's line
// hooks. No variable: the scene ends by its final clip.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kFirstSpeaks800007 = 0x22204;
constexpr uint32_t kSecondSpeaks800007 = 0x22216;
constexpr uint32_t kThirdSpeaks800007 = 0x2220A;
constexpr uint32_t kFourthSpeaks800007 = 0x2221F;
constexpr uint32_t kFifthSpeaks800007 = 0x22222;

StoryText Line800007(uint32_t id, uint32_t speaker, const char* words, uint32_t next,
                     bool hooked = false) {
  StoryText text{.id = id, .speaker = speaker, .words = words, .hooked = hooked};
  if (next != 0) text.followUps = {next};
  return text;
}

}  // namespace

StoryRoom StoryRoom800007() {
  return {0x800007,
          {
              {0x100461,
               nullptr,
               kStorySaid,
               {
                   Line800007(34001, kFirstSpeaks800007, "So it ends here.", 34002),
                   Line800007(34002, kThirdSpeaks800007, "Not yet.", 34003),
                   Line800007(34003, kSecondSpeaks800007, "Then when?", 34004),
                   Line800007(34004, 0x2220D, "Now.", 34005, true),
                   Line800007(34005, kFifthSpeaks800007, "Look!", 34006),
                   Line800007(34006, 0x2220E, "Listen.", 34009, true),
                   Line800007(34009, 0x22212, "Again.", 34014, true),
                   Line800007(34014, 0x2220F, "Enough.", 34015, true),
                   Line800007(34015, kFourthSpeaks800007, "Farewell.", 0, true),
               }},
          }};
}

}  // namespace tools
