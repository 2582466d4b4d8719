// The three table readers of the text archive, then every caption, verb
// response and dialogue step over what they read. The first byte chooses the
// reader (texts, object names, links); the rest is the table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialogue/GameDatabase.h"
#include "resources/Bytes.h"
#include "world/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CGameState state;
  CGameDatabase database(&state);
  database.BuildKeyMaps();
  const uint8_t* table = data + 1;
  const size_t length = size - 1;
  switch (data[0] % 3) {
    case 0: database.ParseTexts(table, length); break;
    case 1: database.ParseObjectNames(table, length); break;
    default: database.ParseLinks(table, length); break;
  }
  // Whatever was read must be safe to talk about: every identifier the
  // table may hold is tried.
  std::vector<uint32_t> objects;
  std::vector<uint32_t> texts;
  for (size_t at = 0; at + 4 <= length; ++at) {
    const uint32_t id = ReadU32(table + at);
    if (objects.size() < 8 && database.FindObject(id) != nullptr) objects.push_back(id);
    if (texts.size() < 16 && database.FindText(id) != nullptr) texts.push_back(id);
  }
  CTalkResponse response;
  for (const uint32_t a : objects) {
    for (uint32_t verb = VERB_NAME; verb <= VERB_USE_WITH; ++verb) {
      const uint32_t b = objects.back();
      database.BuildActionSentence(a, verb, b, 0x1F, response);
      database.ExecuteAction(a, verb, b, 0x1F, response);
    }
  }
  for (const uint32_t id : texts) {
    database.GetTextResponse(id, response);
    for (uint32_t verb = VERB_CONTINUE; verb <= VERB_CHOSEN; ++verb) {
      response.currentTextId = id;
      database.ExecuteAction(0, verb, 0, 0, response);
    }
  }
  return 0;
}
