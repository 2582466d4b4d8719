// Voice references ("<speaker key>_<room code>_<number>", optionally with a
// three-character suffix) and the VoiceId they name: speaker number << 24 |
// room-code number << 16 | number.
#include <cstdio>

#include "dialogue/GameDatabase.h"
#include "platform/Text.h"

namespace {

constexpr uint32_t kSpeakerCount = 60;

// The speaker keys: 1 is the hero's, "HERO"; n is "SPEAKER" and n in two
// digits.
std::u16string SpeakerKey(uint32_t n) {
  if (n == 1) return u"HERO";
  char key[16];
  std::snprintf(key, sizeof key, "SPEAKER%02u", n);
  return Utf8ToWide(key);
}

// The room codes after "L01" to "L34" (numbers 1 to 34).
constexpr const char16_t* kOtherRoomCodes[] = {u"C06", u"I05", u"P15", u"S03"};
constexpr uint32_t kLevelRoomCodes = 34;

}  // namespace

int CGameDatabase::BuildKeyMaps() {
  m_speakerKeys.clear();
  m_roomCodes.clear();
  for (uint32_t n = 1; n <= kSpeakerCount; ++n) m_speakerKeys[SpeakerKey(n)] = n << 24;
  for (uint32_t n = 1; n <= kLevelRoomCodes; ++n) {
    const std::u16string code = {u'L', char16_t(u'0' + n / 10), char16_t(u'0' + n % 10)};
    m_roomCodes[code] = n << 16;
  }
  uint32_t n = kLevelRoomCodes;
  for (const char16_t* code : kOtherRoomCodes) m_roomCodes[code] = ++n << 16;
  return 1;
}

uint32_t CGameDatabase::GetVoiceId(const std::u16string& reference) const {
  size_t n = reference.size();
  if (n == 0) return 0;
  if (n >= 3 && reference[n - 3] == u'_') n -= 3;
  // A key of at least one character, a separator, a room code, a separator
  // and four digits.
  if (n < 10) return 0;
  uint32_t number = 0;
  for (size_t i = n - 4; i < n && reference[i] >= u'0' && reference[i] <= u'9'; ++i) {
    number = number * 10 + uint32_t(reference[i] - u'0');
  }
  const auto room = m_roomCodes.find(reference.substr(n - 8, 3));
  if (room == m_roomCodes.end()) return 0;
  const auto speaker = m_speakerKeys.find(reference.substr(0, n - 9));
  if (speaker == m_speakerKeys.end()) return 0;
  return speaker->second | room->second | number;
}
