/*
 * Holds the game's texts and objects, each object with its keyed links, and answers lookups on
 * them. Load deciphers the text archive with a key from the platform layer and reads three entries
 * from the deciphered image through an archive manager. It parses each entry in turn, then either
 * builds the key maps or, on any failure, clears everything. Find functions return null for
 * unknown ids, FindOrAdd functions create empty entries, and setters ignore unknown ids.
 */
#include "dialogue/GameDatabase.h"

#include <cstring>

#include "dialogue/BuiltinTexts.h"
#include "platform/Secrets.h"
#include "platform/Text.h"
#include "resources/FileProtect.h"
#include "resources/MrfMgr.h"
#include "resources/Resource.h"
#include "base/MemMgr.h"

namespace {

// MakeWideString's buffer holds this many characters with the terminator.
constexpr size_t kWideBufferLength = 2048;

}  // namespace

CGameDatabase::CGameDatabase(CGameState* owner) : m_pOwner(owner) {}

CGameDatabase::~CGameDatabase() { Clear(); }

// The key is cleared whether or not it was obtained or the load succeeded. Null means no key or a
// failed load; the caller frees the image with CMemMgr::Free.
uint8_t* CGameDatabase::OpenTextArchive(const std::u16string& path, uint32_t* length) {
  TextArchiveKey key;
  uint8_t* image = nullptr;
  if (GetTextArchiveKey(key)) {
    CFileProtect container;
    image = container.LoadDecrypted(length, path, reinterpret_cast<const uint8_t*>(key.keyText),
                                    key.iv);
  }
  ClearTextArchiveKey(key);
  return image;
}

bool CGameDatabase::Load(const std::u16string& path) {
  uint32_t length = 0;
  uint8_t* image = OpenTextArchive(path, &length);
  if (image == nullptr) return false;
  using Parser = bool (CGameDatabase::*)(const uint8_t*, size_t);
  const struct {
    uint32_t entry;
    Parser parse;
  } tables[] = {{kTextTableEntry, &CGameDatabase::ParseTexts},
                {kObjectNameTableEntry, &CGameDatabase::ParseObjectNames},
                {kLinkTableEntry, &CGameDatabase::ParseLinks}};
  bool ok = true;
  {
    CMrfMgr archive;
    archive.Open(false, false);
    for (const auto& table : tables) {
      // Each entry must load as a data block with non-null data before its parser runs, and it is
      // released as soon as the parser returns.
      const CResource* block = archive.LoadFromMemory(table.entry, image, length);
      ok =
          block != nullptr && block->GetType() == RES_DATA && block->GetData() != nullptr &&
          (this->*table.parse)(static_cast<const uint8_t*>(block->GetData()), block->GetDataSize());
      archive.Release(table.entry, false);
      // Stopping at the first failure still closes the archive and frees the image.
      if (!ok) break;
    }
    archive.Close();
  }
  CMemMgr::Free(image);
  if (!ok) {
    // Drops whatever the earlier parsers had already added.
    Clear();
    return false;
  }
  // Runs only after all three tables parsed.
  BuildKeyMaps();
  return true;
}

int CGameDatabase::Clear() {
  m_objects.clear();
  m_texts.clear();
  m_speakerKeys.clear();
  m_roomCodes.clear();
  // The bookkeeping points at texts that are gone now.
  ClearVisited();
  ClearNodes();
  ClearChoiceNodes();
  return 1;
}

CObjectEntry* CGameDatabase::FindObject(uint32_t id) const {
  const auto it = m_objects.find(id);
  return it == m_objects.end() ? nullptr : it->second.get();
}

CTextEntry* CGameDatabase::FindText(uint32_t id) const {
  const auto it = m_texts.find(id);
  return it == m_texts.end() ? nullptr : it->second.get();
}

CLinkEntry* CGameDatabase::FindLink(const CObjectEntry* object, uint32_t key) {
  if (object == nullptr) return nullptr;
  const auto it = object->links.find(key);
  return it == object->links.end() ? nullptr : it->second.get();
}

CObjectEntry& CGameDatabase::FindOrAddObject(uint32_t id) {
  // operator[] inserts a null slot for a new id, which is filled here; a repeated id returns its
  // existing entry.
  auto& slot = m_objects[id];
  if (slot == nullptr) slot = std::make_unique<CObjectEntry>();
  return *slot;
}

CTextEntry& CGameDatabase::FindOrAddText(uint32_t id) {
  auto& slot = m_texts[id];
  if (slot == nullptr) slot = std::make_unique<CTextEntry>();
  return *slot;
}

uint32_t CGameDatabase::IsTextEnabled(uint32_t id) const {
  const CTextEntry* text = FindText(id);
  // A missing text counts as disabled, which lets the response and choice walks skip ids with no
  // text.
  return text != nullptr ? text->enabled : 0;
}

void CGameDatabase::SetTextEnabled(uint32_t id, uint32_t on) {
  if (CTextEntry* text = FindText(id)) text->enabled = on;
}

void CGameDatabase::SetObjectState(uint32_t id, uint8_t state) {
  if (CObjectEntry* object = FindObject(id)) object->state = state;
}

void CGameDatabase::SetVerbText3(uint32_t id, uint32_t builtinTextId) {
  if (CObjectEntry* object = FindObject(id)) {
    // Slot index 2 takes the built-in text, or the marker text for an unknown number.
    object->slots[2].text1 = CBuiltinTexts::GetText(builtinTextId);
  }
}

std::u16string CGameDatabase::ObjectName(const CObjectEntry& object) const {
  // A state without a name shows no name rather than reading past the list.
  return object.state < object.names.size() ? object.names[object.state] : std::u16string();
}

std::u16string CGameDatabase::MakeWideString(const char* text) {
  // Null or 2048 characters and more are refused; 2047 fits with the terminator.
  if (text == nullptr || std::strlen(text) >= kWideBufferLength) {
    return u"***ERROR: MakeWideString***";
  }
  return AnsiToWide(text);
}
