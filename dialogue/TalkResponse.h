#pragma once
// What the game database hands the talk controller: one caption, the spoken
// lines of a text, or a list of choices.
#include <cstdint>
#include <string>

// The verb of a request to the game database.
enum ActionVerb : uint32_t {
  VERB_NAME = 1,      // the name of object A (captions only)
  VERB_SLOT1 = 2,     // verb slot 1 of A
  VERB_SLOT2 = 3,     // verb slot 2 of A
  VERB_SLOT3 = 4,     // verb slot 3 of A
  VERB_USE_WITH = 5,  // object A used with object B
  VERB_CONTINUE = 6,  // go on after the current text
  VERB_END = 7,       // end the dialogue after the current text
  VERB_CHOSEN = 8,    // the current text was picked from a choice list
};

// Who speaks a line, and how.
enum TalkDirective : uint32_t {
  TALK_NONE = 0,              // a caption: the hero with his current variant
  TALK_CHARACTER = 1,         // a character; the value is its speaking body's sprite
  TALK_HERO = 2,              // 2 to 5: the hero with talk variant 0 to 3
  TALK_CHARACTER_HOOKED = 6,  // as 1, with the room's line hooks
  TALK_HERO_HOOKED = 7,       // 7 to 10: as 2 to 5, with the room's line hooks
};

// The kind of a response.
enum TalkResponseKind : uint32_t {
  RESPONSE_NOTHING = 1,  // nothing (more) to say
  RESPONSE_LINES = 2,    // spoken lines
  RESPONSE_CHOICES = 3,  // a choice list
  RESPONSE_EMPTY = 4,    // an empty text
};

// A subtitle colour.
struct CColour {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  bool operator==(const CColour&) const = default;
};

struct CTalkLine {
  uint32_t textId = 0;
  uint32_t voice = 0;  // VoiceId, 0 for none
  uint8_t lineIndex = 0;
  uint32_t directiveKind = TALK_NONE;
  uint32_t directiveValue = 0;
  std::u16string text;
};

constexpr int kMaxTalkLines = 20;

struct CTalkResponse {
  uint32_t kind = RESPONSE_NOTHING;
  CColour colour;
  uint32_t currentTextId = 0;
  uint8_t lineCount = 0;
  uint8_t currentLine = 0;
  CTalkLine lines[kMaxTalkLines];
};
