// A line's time on the screen and its recording: the display time of its
// text, the recording from the speech archive on the speech stream, and when
// a line counts as ended.
#include "dialogue/Talker.h"
#include "platform/MessageBox.h"
#include "resources/Timer.h"
#include "sound/SoundSystem.h"

namespace {

// Display times: an empty text, a short one, and per character beyond.
constexpr uint32_t kEmptyTextMs = 3000;
constexpr uint32_t kShortTextMs = 2000;
constexpr size_t kShortTextChars = 10;
constexpr uint32_t kPerCharMs = 100;
constexpr uint32_t kBaseMs = 1000;
// A finished recording's line lasts one more frame.
constexpr uint32_t kClosingMs = 1;

}  // namespace

uint32_t CTalker::DisplayTimeOf(const std::u16string& text) {
  const size_t n = text.size();
  if (n == 0) return kEmptyTextMs;
  if (n <= kShortTextChars) return kShortTextMs;
  return uint32_t(n) * kPerCharMs + kBaseMs;
}

bool CTalker::OpenSpeech() {
  m_bSpeechAvailable = 0;
  if (m_resourceFolder.empty()) return true;
  if (!m_speech.OpenSpeechArchive(m_resourceFolder + u"/" + kSpeechArchive)) return true;
  if (!m_speech.ReadSpeechDirectory()) return false;
  // A damaged directory closes the archive again: no speech.
  m_bSpeechAvailable = m_speech.IsOpen() ? 1 : 0;
  return true;
}

int CTalker::PlayLine(CSoundSystem* sound, uint32_t voice, uint32_t lineIndex) {
  if (m_bSpeaking != 0) return 0;
  if (voice != 0 && sound != nullptr && sound->IsEnabled() && m_bSpeechAvailable != 0) {
    uint32_t size = 0;
    const uint8_t* data = m_speech.FindVoice(voice, lineIndex, &size);
    if (data != nullptr && size > 0) {
      if (sound->PlaySpeech(data, size)) {
        m_bSpeaking = 1;
      } else {
        MessageBeep();
      }
    }
  }
  m_bSpeechFinished = 0;
  if (!m_pLineTimer->IsRunning()) m_pLineTimer->Start(m_displayTime);
  return 1;
}

bool CTalker::IsLineRunning(CSoundSystem* sound) {
  CTimer& timer = *m_pLineTimer;
  if (sound == nullptr || !sound->IsEnabled() || m_bSpeaking == 0) {
    if (!timer.IsRunning()) return false;
    return timer.IsExpired(1) == 0;
  }
  if (m_bSpeechFinished != 0) {
    if (timer.IsExpired(1) == 0) return true;
    m_bSpeaking = 0;
    m_bSpeechFinished = 0;
    return false;
  }
  if (sound->IsSpeechDone()) {
    timer.Stop();
    timer.Start(kClosingMs);
    m_bSpeechFinished = 1;
  }
  return true;
}

void CTalker::EndLine(CSoundSystem* sound) {
  if (sound != nullptr) sound->StopSpeech();
  m_pLineTimer->Stop();
}
