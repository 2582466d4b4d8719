// Captions and the spoken lines of one text.
#include "dialogue/GameDatabase.h"
#include "dialogue/MissingText.h"

// Resets the response to a single caption line with no text id, voice or directive. It returns 0
// only for an unknown verb on a known object; a missing object still yields a placeholder caption
// and 1.
int CGameDatabase::BuildActionSentence(uint32_t a, uint32_t verb, uint32_t b, uint32_t flags,
                                       CTalkResponse& response) {
  response.kind = RESPONSE_LINES;
  response.lineCount = 1;
  response.currentTextId = 0;
  CTalkLine& line = response.lines[0];
  line.textId = 0;
  line.voice = 0;
  line.lineIndex = 0;
  line.directiveKind = TALK_NONE;
  line.directiveValue = 0;
  const CObjectEntry* object = FindObject(a);
  if (object == nullptr) {
    line.text = MissingObjectText(a);
    return 1;
  }
  switch (verb) {
    case VERB_NAME: line.text = ObjectName(*object); return 1;
    case VERB_SLOT1:
    case VERB_SLOT2:
    case VERB_SLOT3:
      // The slot index is the verb's distance from VERB_SLOT1; e.g. a slot text "Open" and the
      // name "door" give "Open door".
      line.text = object->slots[verb - VERB_SLOT1].text1 + u" " + ObjectName(*object);
      return 1;
    case VERB_USE_WITH:
      // A target of 0 means none is chosen yet, so only the item is named.
      if (b == 0) {
        line.text = u"Use " + ObjectName(*object);
      } else if (const CLinkEntry* link = FindUseLink(a, b, flags)) {
        // FindUseLink returns null when b has no object, so FindObject(b) is never null here.
        line.text = link->text1 + u" " + ObjectName(*object) + u" " + link->text2 + u" " +
                    ObjectName(*FindObject(b));
      } else {
        line.text = NoLinksText(b);
      }
      return 1;
    default: return 0;
  }
}

// Tries three places in turn: the target's link keyed by the item's id, the item's link keyed by
// the target's id, then the item's generic links. A missing target or item gives null.
CLinkEntry* CGameDatabase::FindUseLink(uint32_t a, uint32_t b, uint32_t flags) const {
  const CObjectEntry* target = FindObject(b);
  if (target == nullptr) return nullptr;
  if (CLinkEntry* link = FindLink(target, a)) return link;
  const CObjectEntry* item = FindObject(a);
  if (item == nullptr) return nullptr;
  if (CLinkEntry* link = FindLink(item, b)) return link;
  // The item's generic links, chosen by the target's flags in this order.
  static constexpr struct {
    uint32_t bit;
    uint32_t key;
  } kGeneric[] = {{0x2, 2}, {0x10, 5}, {0x4, 3}, {0x8, 4}, {0x1, 1}};
  for (const auto& generic : kGeneric) {
    if ((flags & generic.bit) == 0) continue;
    if (CLinkEntry* link = FindLink(item, generic.key)) return link;
  }
  return nullptr;
}

// Skips disabled entries but does not move past the one it returns, so the same response repeats
// until it is disabled. For example, with responses {7, 8} and text 7 disabled, the cursor moves
// to 1 and 8 is returned. It returns 0 once the list is exhausted.
uint32_t CGameDatabase::NextResponse(CLinkEntry& link) {
  while (link.responseCursor < link.responses.size()) {
    const uint32_t id = link.responses[link.responseCursor];
    if (IsTextEnabled(id) != 0) return id;
    // The cursor is a byte: it stops at 255 instead of wrapping round to the
    // start of a longer list and searching it for ever.
    if (link.responseCursor == 0xFF) return 0;
    ++link.responseCursor;
  }
  return 0;
}

int CGameDatabase::GetTextResponse(uint32_t id, CTalkResponse& response) {
  const CTextEntry* text = FindText(id);
  if (text == nullptr) {
    response.lines[0].text = MissingTextText(id);
    return 1;
  }
  if (text->text.empty()) {
    response.kind = RESPONSE_EMPTY;
    response.lineCount = 0;
    response.lines[0].text.clear();
    response.lines[0].textId = id;
    return 1;
  }
  response.colour = text->colour;
  if (text->enabled == 0) {
    response.kind = RESPONSE_NOTHING;
    response.lineCount = 0;
    response.lines[0].text.clear();
    return 1;
  }
  response.kind = RESPONSE_LINES;
  const int count = SplitLines(response.lines, text->text, text->voiceReference);
  response.lineCount = uint8_t(count);
  for (int i = 0; i < count; ++i) {
    CTalkLine& line = response.lines[i];
    line.textId = id;
    // A line without a directive is said like a caption.
    const CDirective directive =
        size_t(i) < text->directives.size() ? text->directives[i] : CDirective{};
    line.directiveKind = directive.kind;
    line.directiveValue = directive.value;
  }
  return 1;
}

// Splits at each '|', and every line gets the same voice. "Hi|Bye" gives two lines, while "Hi|"
// gives one, because the loop stops when start reaches the end.
int CGameDatabase::SplitLines(CTalkLine* lines, const std::u16string& text,
                              const std::u16string& voiceReference) const {
  const uint32_t voice = GetVoiceId(voiceReference);
  int count = 0;
  size_t start = 0;
  // A text of more lines than a response holds is cut.
  while (start < text.size() && count < kMaxTalkLines) {
    const size_t bar = text.find(u'|', start);
    CTalkLine& line = lines[count];
    // When no bar is found, npos as the length takes the rest of the text.
    line.text = text.substr(start, bar == std::u16string::npos ? bar : bar - start);
    line.voice = voice;
    line.lineIndex = uint8_t(count);
    ++count;
    if (bar == std::u16string::npos) break;
    start = bar + 1;
  }
  return count;
}
