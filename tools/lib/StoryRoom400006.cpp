// Room 0x400006's conversations that move its story on. The first
// character's talk asks for its lines 27003, 27005 and 27013 and for its
// idle pose; the hero, hidden, answers the second character (which holds
// it in the conversation, so that its chatter waits) and asks for its pose
// and for the lines of his coming out, the exchange with the second
// character and the first character's going; and the second character's
// chatter,
// lines 27100 to 27109, restarts its timer after each line and switches its
// listen clip, the last line closing the cycle. Two of the lines the room
// says on a request lead on: the hero's exchange with the second character
// to the line that hands him its item, and the second character's going to
// the line after which the first goes too.
#include <string>
#include <vector>

#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kFirst400006 = 0x100381;
constexpr uint32_t kFirstSpeaks400006 = 0x21B12;
constexpr uint32_t kSecond400006 = 0x100382;
constexpr uint32_t kSecondSpeaks400006 = 0x21B1B;
constexpr uint32_t kHidingPlace400006 = 0xE1A04;

constexpr uint32_t kFirstChatter400006 = 27100;
constexpr int kChatterLines400006 = 10;
constexpr uint32_t kChatterRestart400006 = 0x1C0008;
constexpr uint32_t kFirstListenSwitch400006 = 0x1C000A;

std::vector<StoryRow> ChatterRows() {
  std::vector<StoryRow> rows;
  for (int k = 0; k < kChatterLines400006; ++k) {
    rows.push_back({kSecond400006,
                    k == 0 ? "voice" : nullptr,
                    kStorySaid,
                    {{kFirstChatter400006 + k,
                      kSecondSpeaks400006,
                      "Chatter " + std::to_string(k + 1) + ".",
                      {},
                      {kChatterRestart400006, kFirstListenSwitch400006 + k}}}});
  }
  return rows;
}

}  // namespace

StoryRoom StoryRoom400006() {
  StoryRoom room{
      0x400006,
      {
          {kFirst400006,
           "figure",
           kStoryTalk,
           {
               {27300, kFirstSpeaks400006, "Yes?", {27301, 27302, 27303, 27304}},
               {27301, 0, "What is that?", {}, {0x1C0003}},
               {27302, 0, "Go on.", {}, {0x1C0004}},
               {27303, 0, "Show me.", {}, {0x1C0005}},
               {27304, 0, "Rest now.", {}, {0x1C0006}},
           }},
          {kHidingPlace400006,
           "hiding place",
           kStoryTalk,
           {
               {27310, kSecondSpeaks400006, "Shh.", {27311, 27312, 27313, 27314, 27315, 27316}},
               {27311, 0, "Someone is coming.", {}, {0x1C0009}},
               // The second character answers, which keeps it in the
               // conversation until the hero's coming out, whose line ends
               // the chatter, takes over: a chatter line due then would
               // cut that line short.
               {27312, 0, "Come out.", {27317}, {0x1C0016}},
               {27313, 0, "Speak to it.", {}, {0x1C0017}},
               {27314, 0, "Take it.", {}, {0x1C0018}},
               {27315, 0, "It goes.", {}, {0x1C0019}},
               {27316, 0, "Both go.", {}, {0x1C001A}},
               {27317, kSecondSpeaks400006, "Quietly, then."},
           }},
      }};
  room.rows.push_back({kSecond400006,
                       nullptr,
                       kStorySaid,
                       {
                           {27078, 0, "Give it to me.", {27079}, {}, {}, {}, true, true},
                           {27079, 0, "Now it is mine.", {}, {}, {}, {}, true, true},
                       }});
  room.rows.push_back({kFirst400006,
                       nullptr,
                       kStorySaid,
                       {
                           {27082, 0, "Go, then.", {27083}},
                           {27083, 0, "It has gone.", {}, {}, {}, {}, true, true},
                       }});
  for (StoryRow& row : ChatterRows()) room.rows.push_back(std::move(row));
  return room;
}

}  // namespace tools
