// The three tables of the text archive. Every read is checked against the
// record it belongs to, and every record against its table: the archive is
// outside input, and a table that breaks its framing fails the load.
#include <cstring>
#include <iterator>

#include "dialogue/GameDatabase.h"
#include "resources/Bytes.h"

namespace {

// File codes 0 to 9 of a directive, in order; other codes have no kind.
constexpr uint32_t kDirectiveKinds[] = {1, 6, 2, 3, 4, 5, 7, 8, 9, 10};

// Reads one record's body; every read fails once one has run past the end.
class RecordReader {
 public:
  RecordReader(const uint8_t* at, size_t size) : m_at(at), m_end(at + size) {}

  bool Ok() const { return m_ok; }
  uint8_t U8() {
    if (!Need(1)) return 0;
    return *m_at++;
  }
  uint32_t U32() {
    if (!Need(4)) return 0;
    const uint32_t value = ReadU32(m_at);
    m_at += 4;
    return value;
  }
  std::u16string Str() {
    if (!m_ok) return {};
    const void* nul = std::memchr(m_at, 0, size_t(m_end - m_at));
    if (nul == nullptr) {
      m_ok = false;
      return {};
    }
    std::u16string text = CGameDatabase::MakeWideString(reinterpret_cast<const char*>(m_at));
    m_at = static_cast<const uint8_t*>(nul) + 1;
    return text;
  }

 private:
  bool Need(size_t bytes) {
    m_ok = m_ok && size_t(m_end - m_at) >= bytes;
    return m_ok;
  }

  const uint8_t* m_at;
  const uint8_t* m_end;
  bool m_ok = true;
};

// Calls `body` with a reader over each record's body; false as soon as a
// record runs past the table or a body reads past its record.
template <typename Body>
bool ForEachRecord(const uint8_t* data, size_t size, Body body) {
  if (data == nullptr) return size == 0;
  size_t at = 0;
  while (at < size) {
    if (size - at < 4) return false;
    const uint32_t length = ReadU32(data + at);
    at += 4;
    if (size - at < length) return false;
    RecordReader reader(data + at, length);
    body(reader);
    if (!reader.Ok()) return false;
    at += length;
  }
  return true;
}

}  // namespace

bool CGameDatabase::ParseTexts(const uint8_t* data, size_t size) {
  return ForEachRecord(data, size, [this](RecordReader& in) {
    const uint32_t id = in.U32();
    std::vector<uint32_t> followUps(in.U8());
    for (uint32_t& followUp : followUps) followUp = in.U32();
    const uint8_t enabled = in.U8();
    std::u16string text = in.Str();
    CColour colour;
    colour.red = in.U8();
    colour.green = in.U8();
    colour.blue = in.U8();
    std::u16string voice = in.Str();
    std::vector<CDirective> directives(in.U8());
    for (CDirective& directive : directives) {
      const uint8_t code = in.U8();
      directive.kind = code < std::size(kDirectiveKinds) ? kDirectiveKinds[code] : TALK_NONE;
      directive.value = in.U32();
    }
    // Operations are stored one above their file value: 0 clear / disable
    // becomes 1, and so on.
    std::vector<CEffect> variableEffects(in.U8());
    for (CEffect& effect : variableEffects) {
      effect.target = in.U32();
      effect.operation = in.U8() + 1u;
    }
    std::vector<CEffect> textEffects(in.U8());
    for (CEffect& effect : textEffects) {
      effect.target = in.U32();
      effect.operation = in.U8() + 1u;
    }
    const uint32_t effectObject = in.U32();
    const uint8_t effectState = in.U8();
    if (!in.Ok()) return;

    CTextEntry& entry = FindOrAddText(id);
    entry.enabled = enabled == 1 ? 1 : 0;
    entry.text = std::move(text);
    entry.colour = colour;
    entry.voiceReference = std::move(voice);
    entry.followUps.insert(entry.followUps.end(), followUps.begin(), followUps.end());
    entry.directives.insert(entry.directives.end(), directives.begin(), directives.end());
    entry.variableEffects.insert(entry.variableEffects.end(), variableEffects.begin(),
                                 variableEffects.end());
    entry.textEffects.insert(entry.textEffects.end(), textEffects.begin(), textEffects.end());
    entry.effectObject = effectObject;
    entry.effectState = effectState;
  });
}

bool CGameDatabase::ParseObjectNames(const uint8_t* data, size_t size) {
  return ForEachRecord(data, size, [this](RecordReader& in) {
    const uint32_t id = in.U32();
    std::vector<std::u16string> names(in.U8());
    for (std::u16string& name : names) name = in.Str();
    const uint8_t state = in.U8();
    if (!in.Ok()) return;
    CObjectEntry& object = FindOrAddObject(id);
    object.names.insert(object.names.end(), names.begin(), names.end());
    object.state = state;
  });
}

bool CGameDatabase::ParseLinks(const uint8_t* data, size_t size) {
  return ForEachRecord(data, size, [this](RecordReader& in) {
    const uint32_t a = in.U32();
    const uint32_t b = in.U32();
    std::vector<uint32_t> responses(in.U8());
    for (uint32_t& response : responses) response = in.U32();
    std::u16string text1 = in.Str();
    std::u16string text2 = in.Str();
    if (!in.Ok() || b == 0) return;

    // Generic link b of object a; verb slot a of object b; or object b's
    // link under the other object a.
    const bool generic = b <= 5;
    CObjectEntry& owner = FindOrAddObject(generic ? a : b);
    CLinkEntry* link = nullptr;
    if (!generic && a >= 1 && a <= 3) {
      link = &owner.slots[a - 1];
    } else {
      auto& slot = owner.links[generic ? b : a];
      if (slot == nullptr) slot = std::make_unique<CLinkEntry>();
      link = slot.get();
    }
    link->responses.insert(link->responses.end(), responses.begin(), responses.end());
    link->text1 = std::move(text1);
    link->text2 = std::move(text2);
    link->responseCursor = 0;
  });
}
