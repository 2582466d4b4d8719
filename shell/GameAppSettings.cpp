// The player's eight settings in the settings store.
#include <algorithm>
#include <vector>

#include "platform/Registry.h"
#include "shell/GameApp.h"
#include "sound/SoundSystem.h"

namespace {

// All eight values are read and written under this key.
constexpr char16_t kSettingsKey[] = u"Software\\Q-Varnex\\PembletWistaine PDA";

// A value that is missing or cannot be read gives the fallback.
uint32_t ReadValue(const CRegKey& key, const char16_t* name, uint32_t fallback) {
  uint32_t value = 0;
  return key.QueryDWORDValue(name, value) ? value : fallback;
}

// Stored numbers are outside input: anything out of range is pulled in.
int ClampStored(uint32_t value, int high) {
  // Only the top is bounded, as unsigned values cannot go below 0: a stored volume of 300 loads as
  // 255.
  return static_cast<int>(std::min<uint32_t>(value, static_cast<uint32_t>(high)));
}

}  // namespace

// With lefthandedOnly just that one value is read; otherwise the other seven, with shadows, speech
// text and transparency defaulting on, speed 5 and volumes 150, 90 and 180. Volumes are skipped
// without a sound system.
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
    // The volumes go straight to the sound system, which clamps them.
    if (m_pSoundSystem) {
      m_pSoundSystem->SetEffectVolume(ClampStored(ReadValue(key, u"EffectVolume", 150), 255));
      m_pSoundSystem->SetMusicVolume(ClampStored(ReadValue(key, u"MusicVolume", 90), 255));
      m_pSoundSystem->SetSpeechVolume(ClampStored(ReadValue(key, u"SpeechVolume", 180), 255));
    }
  }
  // The result is Close's, even when every read fell back to its default.
  return key.Close();
}

// Writes Lefthanded last; the first failed write returns false, leaving the later values as they
// were in the store.
bool CGameApp::SaveSettings() {
  CRegKey key;
  if (!key.Create(kSettingsKey)) return false;
  std::vector<std::pair<const char16_t*, uint32_t>> values = {
      {u"Shadows", m_shadows ? 1u : 0u},
      {u"SpeechText", m_speechText ? 1u : 0u},
      {u"Transparency", m_transparency ? 1u : 0u},
      {u"TextSpeed", static_cast<uint32_t>(m_textSpeed)},
  };
  // The volumes as the sound system has them; without one the stored
  // values stay as they are.
  if (m_pSoundSystem) {
    values.insert(values.end(),
                  {{u"EffectVolume", static_cast<uint32_t>(m_pSoundSystem->GetEffectVolume())},
                   {u"MusicVolume", static_cast<uint32_t>(m_pSoundSystem->GetMusicVolume())},
                   {u"SpeechVolume", static_cast<uint32_t>(m_pSoundSystem->GetSpeechVolume())}});
  }
  values.emplace_back(u"Lefthanded", m_lefthanded ? 1u : 0u);
  for (const auto& [name, value] : values) {
    if (!key.SetDWORDValue(name, value)) return false;
  }
  return key.Close();
}

// Example: 12 becomes 10 and -3 becomes 0.
void CGameApp::SetTextSpeed(int speed) { m_textSpeed = std::clamp(speed, 0, 10); }

// A copy of four settings; the hand setting and the volumes are not included.
CPlaySettings CGameApp::GetPlaySettings() const {
  CPlaySettings settings;
  settings.speechText = m_speechText;
  settings.shadows = m_shadows;
  settings.transparency = m_transparency;
  settings.textSpeed = m_textSpeed;
  return settings;
}
