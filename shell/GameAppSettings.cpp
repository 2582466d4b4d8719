// The player's eight settings in the settings store.
#include <algorithm>

#include "platform/Registry.h"
#include "shell/GameApp.h"

namespace {

constexpr char16_t kSettingsKey[] = u"Software\\Q-Varnex\\PembletWistaine PDA";

uint32_t ReadValue(const CRegKey& key, const char16_t* name, uint32_t fallback) {
  uint32_t value = 0;
  return key.QueryDWORDValue(name, value) ? value : fallback;
}

// Stored numbers are outside input: anything out of range is pulled in.
int ClampStored(uint32_t value, int high) {
  return static_cast<int>(std::min<uint32_t>(value, static_cast<uint32_t>(high)));
}

}  // namespace

bool CGameApp::LoadSettings(bool lefthandedOnly) {
  CRegKey key;
  if (!key.Create(kSettingsKey)) return false;
  if (lefthandedOnly) {
    m_lefthanded = ReadValue(key, u"Lefthanded", 0) != 0;
  } else {
    m_shadows = ReadValue(key, u"Shadows", 1) != 0;
    m_speechText = ReadValue(key, u"SpeechText", 1) != 0;
    m_transparency = ReadValue(key, u"Transparency", 1) != 0;
    m_textSpeed = ClampStored(ReadValue(key, u"TextSpeed", 5), 10);
    SetEffectVolume(ClampStored(ReadValue(key, u"EffectVolume", 150), 255));
    SetMusicVolume(ClampStored(ReadValue(key, u"MusicVolume", 90), 255));
    SetSpeechVolume(ClampStored(ReadValue(key, u"SpeechVolume", 180), 255));
  }
  return key.Close();
}

bool CGameApp::SaveSettings() {
  CRegKey key;
  if (!key.Create(kSettingsKey)) return false;
  const std::pair<const char16_t*, uint32_t> values[] = {
      {u"Shadows", m_shadows ? 1u : 0u},
      {u"SpeechText", m_speechText ? 1u : 0u},
      {u"Transparency", m_transparency ? 1u : 0u},
      {u"TextSpeed", static_cast<uint32_t>(m_textSpeed)},
      {u"EffectVolume", static_cast<uint32_t>(GetEffectVolume())},
      {u"MusicVolume", static_cast<uint32_t>(GetMusicVolume())},
      {u"SpeechVolume", static_cast<uint32_t>(GetSpeechVolume())},
      {u"Lefthanded", m_lefthanded ? 1u : 0u},
  };
  for (const auto& [name, value] : values) {
    if (!key.SetDWORDValue(name, value)) return false;
  }
  return key.Close();
}

void CGameApp::SetTextSpeed(int speed) { m_textSpeed = std::clamp(speed, 0, 10); }

void CGameApp::SetEffectVolume(int volume) { m_effectVolume = std::clamp(volume, 0, 255); }
void CGameApp::SetMusicVolume(int volume) { m_musicVolume = std::clamp(volume, 0, 255); }
void CGameApp::SetSpeechVolume(int volume) { m_speechVolume = std::clamp(volume, 0, 255); }
