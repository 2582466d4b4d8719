// Room 0x20003's conversations that move its story on: the four things the
// hero tells the sitter (the first completion check), the six he settles
// with the shade in one visit (the second), and the talk about the stone
// that gives it the use word "Rub" and goes on to the hero's line 8470
// (before which the sitter plays its ambient scene) while the room has
// that line on: it switches it off once said, and when the hero comes back
// from room 0x20005 with the bowl taken. The shade shows itself only once
// the sitter has gone; until then the sitter lets the hero ask it, and the
// shade asks again after each of his answers, so that all six can be
// settled in one talk; once none is left, the talk goes back to the
// sitter's choices, or ends where the shade was talked to. The
// sitter also shows the hero the way on to room 0x20005 (the room sends
// him there after line 8493) and tells of the way north (the room opens it
// on the travel map after line 8217), and the two things the hero takes
// are handed over before his lines 8486 and 8491. Once the way north is
// known, the sitter can be asked for something for the journey: the shade
// comes up with a picture (after line 8370), and the hero, turned to it,
// takes the item it holds after his line 8373; the question is offered
// until he has asked it once.
//
// The window starts the sitter's long look back, one line after another
// with no choice in between, so that each kind of line the room reacts to
// (but the one before the sitter's ambient scene) comes up once in one
// talk: the hero's answers before the sitter's lines, his turns and his
// gesture at the bowl, the sitter's listening posture moved aside and
// back, its gestures that pause and resume the music (the last on the
// later track), the shade's sequences and, last, the figure that takes the
// hero's place.
#include <iterator>

#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

// The characters, and the clip of each that speaks.
constexpr uint32_t kSitter = 0x1000C1;
constexpr uint32_t kShade = 0x1000C2;
constexpr uint32_t kSitterSpeaks = 0x20822;
constexpr uint32_t kShadeSpeaks = 0x20818;
// The clip and the picture the hero takes, and his lines before which the
// room hands them over; the line after which it sends him on, and the one
// after which the way north is open.
constexpr uint32_t kGiftClip = 0x20802;
constexpr uint32_t kGiftPicture = 0x105C2;
constexpr uint32_t kClipTakenBefore = 8486;
constexpr uint32_t kPictureTakenBefore = 8491;
constexpr uint32_t kOnwardAfter = 8493;
constexpr uint32_t kWayNorthAfter = 8217;
// The question for something for the journey, and the lines it leads to:
// the shade's, after which its picture shows; the hero's turn to it; the
// hero's, after which he takes the item; the shade's last.
constexpr uint32_t kForTheJourney = 8910;
constexpr uint32_t kPictureShownAfter = 8370;
constexpr uint32_t kHeroTurns = 8372;
constexpr uint32_t kItemTakenAfter = 8373;
constexpr uint32_t kShadeDone = 8374;
// The hero's line after the talk about the stone; the question that has
// the shade ask for his answers, and its asking.
constexpr uint32_t kStoneLine = 8470;
constexpr uint32_t kAskTheShade = 8918;
constexpr uint32_t kShadeAsks = 8911;

// The sitter's look back, in the order said (see above), each line with
// its speaker and words, short so that each stays on screen as briefly as
// a line does. The room has the hero answer some of the sitter's lines in
// their place (his answer goes on with the talk): 8265, 8269 and 8183,
// the last switched on by the room as it does so.
// The sitter speaks first, so that it is held by the talk from its start
// and its ambient scene, which would hold the room's script, waits.
struct LookBackLine {
  uint32_t id;
  uint32_t speaker;
  const char* words;
  bool enabled = true;
};
const LookBackLine kLookBack[] = {
    {8114, kSitterSpeaks, "Hush."},
    {8120, kSitterSpeaks, "Go on."},
    {8264, kSitterSpeaks, "Long ago."},
    {8265, 0, "Was it?"},
    {8268, kSitterSpeaks, "Far off."},
    {8269, 0, "How far?"},
    {8179, kSitterSpeaks, "And then?"},
    {8183, 0, "Then this.", false},
    {8045, 0, "That bowl?"},
    {8024, 0, "Here?"},
    {8012, 0, "There?"},
    {8184, kSitterSpeaks, "Listen."},
    {8186, kSitterSpeaks, "There."},
    {8194, kSitterSpeaks, "Now this."},
    {8332, kShadeSpeaks, "I was."},
    {8334, kShadeSpeaks, "I am."},
    {8352, kShadeSpeaks, "Turning."},
    {8354, kShadeSpeaks, "Still."},
    {8362, kShadeSpeaks, "Up."},
    {8360, kShadeSpeaks, "Higher."},
    {8028, kSitterSpeaks, "You, now."},
};

// The look back as a row of the window, each line leading to the next.
StoryRow LookBack() {
  StoryRow row{.character = 0xE0704, .name = nullptr, .verb = kStoryUse};
  for (size_t i = 0; i < std::size(kLookBack); ++i) {
    std::vector<uint32_t> next;
    if (i + 1 < std::size(kLookBack)) next.push_back(kLookBack[i + 1].id);
    row.texts.push_back({.id = kLookBack[i].id,
                         .speaker = kLookBack[i].speaker,
                         .words = kLookBack[i].words,
                         .followUps = next,
                         .enabled = kLookBack[i].enabled,
                         .hooked = true});
  }
  return row;
}

}  // namespace

StoryRoom StoryRoom20003() {
  return {
      0x20003,
      {
          {kSitter,
           "sitter",
           kStoryTalk,
           {
               {8901,
                kSitterSpeaks,
                "Well?",
                {8902, 8903, 8904, 8905, 8906, 8907, 8908, 8909, kForTheJourney, kAskTheShade}},
               {8902, 0, "About the first thing.", {}, {0x80003}},
               {8903, 0, "About the second.", {}, {0x80004}},
               {8904, 0, "About the third.", {}, {0x80005}},
               {8905, 0, "About the fourth.", {}, {0x80006}},
               {8906, 0, "About the stone.", {kStoneLine}, {0x80016}},
               // The four things told at once.
               {8907, 0, "About all four.", {}, {0x80003, 0x80004, 0x80005, 0x80006}},
               {8908, 0, "Where does that way lead?", {kOnwardAfter}},
               {8909, 0, "And the way north?", {kWayNorthAfter}, {}, {}, {kForTheJourney}},
               {kForTheJourney,
                0,
                "Anything for the journey?",
                {kPictureShownAfter},
                {},
                {kForTheJourney},
                {},
                false},
               {kPictureShownAfter,
                kShadeSpeaks,
                "I kept this for you.",
                {kHeroTurns},
                {},
                {},
                {},
                true,
                true},
               {kHeroTurns, 0, "For me?", {kItemTakenAfter}, {}, {}, {}, true, true},
               {kItemTakenAfter, 0, "I will keep it safe.", {kShadeDone}, {}, {}, {}, true, true},
               {kShadeDone, kShadeSpeaks, "Go well.", {}, {}, {}, {}, true, true},
               {kAskTheShade, 0, "Ask the shade.", {kShadeAsks}},
           }},
          {kShade,
           "shade",
           kStoryTalk,
           {
               {kShadeAsks, kShadeSpeaks, "Ask.", {8912, 8913, 8914, 8915, 8916, 8917}},
               {8912, 0, "One.", {kShadeAsks}, {0x80007}},
               {8913, 0, "Two.", {kShadeAsks}, {0x80008}},
               {8914, 0, "Three.", {kShadeAsks}, {0x80009}},
               {8915, 0, "Four.", {kShadeAsks}, {0x8000A}},
               {8916, 0, "Five.", {kShadeAsks}, {0x8000B}},
               {8917, 0, "Six.", {kShadeAsks}, {0x8000C}},
           }},
          {kGiftClip, "bowl", kStoryUse, {{8921, 0, "I will take this.", {kClipTakenBefore}}}},
          {kGiftPicture, "picture", kStoryUse, {{8922, 0, "And this.", {kPictureTakenBefore}}}},
          LookBack(),
      },
  };
}

}  // namespace tools
