// The flags a saved game keeps: texts' enabled flags, objects' states with
// their verb-slot cursors, and every link's cursor. Names, verb words and
// the dialogue bookkeeping are not saved.
#include "dialogue/GameDatabase.h"
#include "world/SaveState.h"

int CGameDatabase::SerializeState(CSaveState* snapshot, int save) {
  if (snapshot == nullptr) return 0;
  auto& texts = snapshot->TextFlags();
  auto& objects = snapshot->ObjectStates();
  auto& links = snapshot->LinkFlags();
  if (save != 0) {
    texts.clear();
    objects.clear();
    links.clear();
    for (const auto& [id, text] : m_texts) texts[id] = uint8_t(text->enabled);
    for (const auto& [id, object] : m_objects) {
      const CLinkEntry* slots = object->slots;
      objects[id] = {object->state, slots[0].responseCursor, slots[2].responseCursor,
                     slots[1].responseCursor};
      for (const auto& [key, link] : object->links)
        links.push_back({id, key, link->responseCursor});
    }
    return 1;
  }
  // A saved game is outside input: what the tables do not hold is skipped.
  for (const auto& [id, flag] : texts) {
    if (CTextEntry* text = FindText(id)) text->enabled = flag == 1 ? 1 : 0;
  }
  for (const auto& [id, bytes] : objects) {
    CObjectEntry* object = FindObject(id);
    if (object == nullptr) continue;
    object->state = bytes[0];
    object->slots[0].responseCursor = bytes[1];
    object->slots[2].responseCursor = bytes[2];
    object->slots[1].responseCursor = bytes[3];
  }
  for (const CLinkFlag& saved : links) {
    if (CLinkEntry* link = FindLink(FindObject(saved.objectId), saved.key)) {
      link->responseCursor = saved.cursor;
    }
  }
  return 1;
}
