/*
 * Wraps the FMOD sound library. Sound resources are registered by identifier into speech, music
 * and effect registries, each entry holding its stream, channel, cached frequency and volume. Play
 * opens a stream on the resource's bytes and starts it on a free channel. FindSound reaps an entry
 * whose channel has stopped, so ended sounds are cleaned up on lookup. Fades are jobs that Update
 * steps once per timer period, and a separate speech stream plays spoken lines from memory. Most
 * playback, volume and speech calls return at once until Init succeeds.
 */
#include "sound/SoundSystem.h"

#include <algorithm>
#include <new>

#include "platform/Clock.h"
#include "platform/Fmod.h"
#include "platform/Random.h"
#include "resources/Resource.h"
#include "resources/Timer.h"

namespace {

constexpr int kDefaultSpeechVolume = 255;
constexpr int kDefaultMusicVolume = 106;
constexpr int kDefaultEffectVolume = 150;
constexpr uint32_t kFadeStepMs = 46;
constexpr int kFadeStep = 4;
constexpr int kInitAttempts = 11;
constexpr uint32_t kInitRetryMs = 100;
// Spoken lines: accurate seeking, data in memory, 2-D, signed 16-bit mono.
constexpr unsigned int kSpeechMode = FSOUND_MPEGACCURATE | FSOUND_LOADMEMORY | FSOUND_2D |
                                     FSOUND_SIGNED | FSOUND_MONO | FSOUND_16BITS;

}  // namespace

CSoundSystem::CSoundSystem()
    : m_nSpeechVolume(kDefaultSpeechVolume),
      m_nMusicVolume(kDefaultMusicVolume),
      m_nEffectVolume(kDefaultEffectVolume),
      m_pFadeTimer(std::make_unique<CTimer>()) {}

// A system deleted while still started closes the audio library it opened,
// so no mixing goes on over sounds whose entries are gone.
CSoundSystem::~CSoundSystem() {
  if (m_bEnabled != 0) Close();
}

bool CSoundSystem::Init(int mixRate, int channels) {
  // Up to 11 attempts with 100 ms waits between them, so a library that never opens costs about a
  // second before false. The fade timer starts only on success.
  for (int attempt = 0; attempt < kInitAttempts; ++attempt) {
    if (attempt > 0) Sleep(kInitRetryMs);
    if (FSOUND_Init(mixRate, channels, 0) == 0) continue;
    m_pFadeTimer->Start(kFadeStepMs);
    m_nMixRate = static_cast<uint32_t>(mixRate);
    m_nChannels = static_cast<uint16_t>(channels);
    m_bEnabled = 1;
    return true;
  }
  return false;
}

// Runs whether or not the system was started. It always forgets streams and channels, clears fades
// and the speech line, and resets the three category volumes to their defaults, so volumes set
// earlier are lost.
int CSoundSystem::Close() {
  if (m_bEnabled != 0) {
    StopSpeech();
    FSOUND_Close();
  }
  // Closing the library released every stream: the entries forget theirs.
  for (Registry* registry : {&m_speech, &m_music, &m_effects}) {
    for (auto& [id, entry] : *registry) {
      entry->m_pStream = nullptr;
      entry->m_nChannel = -1;
    }
  }
  m_bEnabled = 0;
  m_nMixRate = 0;
  m_nChannels = 0;
  m_nSpeechVolume = kDefaultSpeechVolume;
  m_nMusicVolume = kDefaultMusicVolume;
  m_nEffectVolume = kDefaultEffectVolume;
  m_fades.clear();
  m_pSpeechStream = nullptr;
  m_nSpeechChannel = -1;
  return 1;
}

void CSoundSystem::CloseStream(FSOUND_STREAM*& stream, int& channel) {
  FSOUND_Stream_Stop(stream);
  channel = -1;
  FSOUND_Stream_Close(stream);
  stream = nullptr;
}

// Registration.

bool CSoundSystem::RegisterSound(CResource* resource) {
  if (resource == nullptr || resource->GetType() != RES_SOUND) return false;
  const uint32_t id = resource->GetId();
  // FindSound searches every registry, so a known id keeps its entry even if that entry sits in
  // another registry than the new subtype's. Only a new entry is placed by subtype.
  CSoundEntry* entry = FindSound(id);
  std::unique_ptr<CSoundEntry> created;
  if (entry == nullptr) {
    created.reset(new (std::nothrow) CSoundEntry);
    if (!created) return false;
    entry = created.get();
  }
  // A known identifier takes the new resource even when its subtype is
  // refused; a new entry of such a subtype is dropped.
  entry->m_pResource = resource;
  Registry* registry = nullptr;
  int volume = 0;
  switch (resource->GetSubtype()) {
    case SUB_EFFECT: registry = &m_effects, volume = m_nEffectVolume; break;
    case SUB_SPEECH: registry = &m_speech, volume = m_nSpeechVolume; break;
    case SUB_MUSIC: registry = &m_music, volume = m_nMusicVolume; break;
    default: return false;
  }
  if (created) (*registry)[id] = std::move(created);
  entry->m_nVolume = volume;
  return true;
}

// With all set, every entry in the three registries is closed and dropped, and the result is true.
// Otherwise the first registry holding the id loses it, and false means no registry had it.
bool CSoundSystem::UnregisterSound(uint32_t id, bool all) {
  for (Registry* registry : {&m_speech, &m_music, &m_effects}) {
    if (all) {
      for (auto& [key, entry] : *registry) DeleteEntry(*entry);
      registry->clear();
      continue;
    }
    const auto it = registry->find(id);
    if (it == registry->end()) continue;
    DeleteEntry(*it->second);
    registry->erase(it);
    return true;
  }
  return all;
}

void CSoundSystem::DeleteEntry(CSoundEntry& entry) {
  if (entry.m_pStream != nullptr) CloseStream(entry.m_pStream, entry.m_nChannel);
  // A fade job must not outlive its entry.
  RemoveFade(entry);
}

// Searches speech, then music, then effects. The found entry is reaped first, so callers see a
// stopped sound's channel as -1.
CSoundEntry* CSoundSystem::FindSound(uint32_t id) {
  for (Registry* registry : {&m_speech, &m_music, &m_effects}) {
    const auto it = registry->find(id);
    if (it == registry->end()) continue;
    Reap(*it->second);
    return it->second.get();
  }
  return nullptr;
}

// An entry whose channel has stopped playing gets its stream closed, its channel reset and any
// fade dropped. While disabled, nothing is checked.
void CSoundSystem::Reap(CSoundEntry& entry) {
  if (m_bEnabled == 0 || entry.m_nChannel == -1 || FSOUND_IsPlaying(entry.m_nChannel) != 0) {
    return;
  }
  if (entry.m_pStream != nullptr) CloseStream(entry.m_pStream, entry.m_nChannel);
  entry.m_nChannel = -1;
  RemoveFade(entry);
}

void CSoundSystem::ReapSpeech() {
  if (m_bEnabled == 0 || m_nSpeechChannel == -1 || FSOUND_IsPlaying(m_nSpeechChannel) != 0) {
    return;
  }
  CloseStream(m_pSpeechStream, m_nSpeechChannel);
}

// Playing registered sounds.

bool CSoundSystem::IsAlive(const CSoundEntry& entry) const {
  return entry.m_nChannel != -1 &&
         (FSOUND_IsPlaying(entry.m_nChannel) != 0 || FSOUND_GetPaused(entry.m_nChannel) != 0);
}

// While disabled nothing happens, the fade included. Otherwise the stream is closed only if it
// holds a channel, and the fade is always dropped.
void CSoundSystem::StopEntry(CSoundEntry& entry) {
  if (m_bEnabled == 0) return;
  if (entry.m_nChannel != -1 && entry.m_pStream != nullptr) {
    CloseStream(entry.m_pStream, entry.m_nChannel);
  }
  RemoveFade(entry);
}

bool CSoundSystem::Play(uint32_t id, int loopStartMs, int loopEndMs, bool keepPosition,
                        int loopCount, bool fade) {
  if (m_bEnabled == 0) return true;
  CSoundEntry* entry = FindSound(id);
  if (entry == nullptr) return false;
  if (entry->m_nChannel != -1 && FSOUND_IsPlaying(entry->m_nChannel) != 0) {
    // Playing or paused: neither restarted nor resumed.
    if (fade) StartFade(*entry, 1);
    return true;
  }
  const CResource& resource = *entry->m_pResource;
  entry->m_pStream =
      FSOUND_Stream_Open(static_cast<const char*>(resource.GetData()), FSOUND_LOADMEMORY, 0,
                         static_cast<int>(resource.GetDataSize()));
  if (entry->m_pStream == nullptr) return false;
  // The stream's default frequency is read once and cached in the entry. A value of 0 means
  // unknown; then no channel is taken and the stream is closed below.
  if (entry->m_nFrequency == 0) {
    FSOUND_SAMPLE* sample = FSOUND_Stream_GetSample(entry->m_pStream);
    if (sample == nullptr ||
        FSOUND_Sample_GetDefaults(sample, &entry->m_nFrequency, nullptr, nullptr, nullptr) == 0) {
      entry->m_nFrequency = 0;
    }
  }
  if (entry->m_nFrequency > 0) {
    entry->m_nChannel = FSOUND_Stream_PlayEx(FSOUND_FREE, entry->m_pStream, nullptr, 1);
  }
  if (entry->m_nChannel == -1) {
    // A stream that cannot play is closed at once, so it blocks nothing.
    CloseStream(entry->m_pStream, entry->m_nChannel);
    return false;
  }
  const int channel = entry->m_nChannel;
  // The channel is held paused while loop points, position and volume are set and released at the
  // end, so none of these settings is heard changing.
  FSOUND_SetPaused(channel, 1);
  // The defaults 0 and -1 mean the whole sound without loop points. Other values become samples at
  // the stream's frequency: 1500 ms at 22050 Hz gives 33075. A loop count of 3 is passed as 2.
  if (loopStartMs != 0 || loopEndMs != -1) {
    // Loop points of a few minutes need more than 32 bits on the way.
    const auto start = static_cast<uint32_t>(int64_t(loopStartMs) * entry->m_nFrequency / 1000);
    const auto end = static_cast<uint32_t>(int64_t(loopEndMs) * entry->m_nFrequency / 1000);
    FSOUND_Stream_SetLoopPoints(entry->m_pStream, start, end);
    FSOUND_Stream_SetMode(entry->m_pStream, FSOUND_LOOP_NORMAL);
    if (loopCount > 0) FSOUND_Stream_SetLoopCount(entry->m_pStream, loopCount - 1);
    if (!keepPosition) FSOUND_SetCurrentPosition(channel, start);
  }
  // A fade starts the channel silent and lets Update raise it to the entry's volume.
  if (fade) {
    FSOUND_SetVolume(channel, 0);
    StartFade(*entry, 1);
  } else {
    FSOUND_SetVolume(channel, entry->m_nVolume);
  }
  FSOUND_SetPaused(channel, 0);
  return true;
}

bool CSoundSystem::Pause(uint32_t id, bool pause, uint32_t mask) {
  if (m_bEnabled == 0) return true;
  const signed char paused = pause ? 1 : 0;
  // Mask 0 addresses the one sound id. Otherwise each set category bit pauses or resumes that
  // whole category, and SNDCAT_VOICE covers the separate speech stream.
  if (mask == 0) {
    CSoundEntry* entry = FindSound(id);
    if (entry == nullptr) return false;
    if (entry->m_nChannel != -1) FSOUND_SetPaused(entry->m_nChannel, paused);
    return true;
  }
  if ((mask & SNDCAT_SPEECH) != 0) {
    // Speech entries are reaped before pausing, so ended ones are closed rather than paused. Music
    // and effects are not reaped.
    for (auto& [key, entry] : m_speech) {
      Reap(*entry);
      if (entry->m_nChannel != -1) FSOUND_SetPaused(entry->m_nChannel, paused);
    }
  }
  for (const auto& [bit, registry] :
       {std::pair{SNDCAT_MUSIC, &m_music}, {SNDCAT_EFFECTS, &m_effects}}) {
    if ((mask & bit) == 0) continue;
    for (auto& [key, entry] : *registry) {
      if (entry->m_nChannel != -1) FSOUND_SetPaused(entry->m_nChannel, paused);
    }
  }
  if ((mask & SNDCAT_VOICE) != 0) {
    ReapSpeech();
    if (m_nSpeechChannel != -1) FSOUND_SetPaused(m_nSpeechChannel, paused);
  }
  return true;
}

bool CSoundSystem::Stop(uint32_t id, uint32_t mask, bool fade) {
  if (m_bEnabled == 0) return true;
  if (mask == 0) {
    CSoundEntry* entry = FindSound(id);
    if (entry == nullptr) return false;
    if (IsAlive(*entry)) {
      // A fading stop lowers the volume through Update, which stops the entry once it reaches 0. A
      // sound that is neither playing nor paused is left as it is.
      if (fade) {
        StartFade(*entry, 0);
      } else {
        StopEntry(*entry);
      }
    }
    return true;
  }
  for (const auto& [bit, registry] : {std::pair{SNDCAT_SPEECH, &m_speech},
                                      {SNDCAT_MUSIC, &m_music},
                                      {SNDCAT_EFFECTS, &m_effects}}) {
    if ((mask & bit) == 0) continue;
    for (auto& [key, entry] : *registry) {
      // Stopping the music cancels the music's fades, also of sounds that
      // have ended meanwhile.
      if (bit == SNDCAT_MUSIC) RemoveFade(*entry);
      if (IsAlive(*entry)) StopEntry(*entry);
    }
  }
  if ((mask & SNDCAT_VOICE) != 0) StopSpeech();
  return true;
}

bool CSoundSystem::IsPlaying(uint32_t id) {
  if (m_bEnabled == 0) return false;
  const CSoundEntry* entry = FindSound(id);
  return entry != nullptr && entry->m_nChannel != -1 && FSOUND_IsPlaying(entry->m_nChannel) != 0;
}

bool CSoundSystem::IsPaused(uint32_t id) {
  if (m_bEnabled == 0) return false;
  const CSoundEntry* entry = FindSound(id);
  return entry != nullptr && entry->m_nChannel != -1 && FSOUND_GetPaused(entry->m_nChannel) != 0;
}

// Volumes.

void CSoundSystem::SetCategoryVolume(Registry& registry, int volume) {
  if (m_bEnabled == 0) return;
  for (auto& [key, entry] : registry) {
    entry->m_nVolume = volume;
    if (entry->m_nChannel != -1) FSOUND_SetVolume(entry->m_nChannel, volume);
  }
}

int CSoundSystem::SetSpeechVolume(int volume) {
  // Values are clamped to 0 to 255, so 300 becomes 255 and -5 becomes 0.
  m_nSpeechVolume = std::clamp(volume, 0, 255);
  SetCategoryVolume(m_speech, m_nSpeechVolume);
  return 1;
}

int CSoundSystem::SetMusicVolume(int volume) {
  m_nMusicVolume = std::clamp(volume, 0, 255);
  SetCategoryVolume(m_music, m_nMusicVolume);
  return 1;
}

int CSoundSystem::SetEffectVolume(int volume) {
  m_nEffectVolume = std::clamp(volume, 0, 255);
  SetCategoryVolume(m_effects, m_nEffectVolume);
  return 1;
}

// Fades.

void CSoundSystem::StartFade(CSoundEntry& entry, int direction) {
  // At most one job exists per entry. A new fade on an entry already fading only turns its
  // direction, so a fade-out reversed midway rises from the volume it reached.
  for (CFadeJob& job : m_fades) {
    if (job.m_pEntry != &entry) continue;
    job.m_nDirection = direction;
    return;
  }
  m_fades.push_back(CFadeJob{&entry, direction});
}

void CSoundSystem::RemoveFade(const CSoundEntry& entry) {
  const auto it = std::find_if(m_fades.begin(), m_fades.end(),
                               [&](const CFadeJob& job) { return job.m_pEntry == &entry; });
  if (it != m_fades.end()) m_fades.erase(it);
}

void CSoundSystem::Update() {
  // Runs only when the fade timer has run out, and each step moves every listed volume by 4 toward
  // its goal. A fade from 0 to 150 takes 38 steps of 46 ms, about 1.7 s.
  if (m_bEnabled == 0 || m_fades.empty() || m_pFadeTimer->IsExpired(1) == 0) return;
  for (const CFadeJob& job : m_fades) {
    CSoundEntry& entry = *job.m_pEntry;
    if (entry.m_nChannel == -1) continue;
    int volume = FSOUND_GetVolume(entry.m_nChannel);
    if (job.m_nDirection == 1) {
      if (volume < entry.m_nVolume) {
        volume = std::min(volume + kFadeStep, entry.m_nVolume);
        FSOUND_SetVolume(entry.m_nChannel, volume);
      }
      if (volume < entry.m_nVolume) continue;
      // A job that reaches its goal is removed, and a fade-out also stops its entry. Jobs after it
      // in the list wait until the next step.
      RemoveFade(entry);
    } else {
      if (volume > 0) {
        volume = std::max(volume - kFadeStep, 0);
        FSOUND_SetVolume(entry.m_nChannel, volume);
      }
      if (volume > 0) continue;
      StopEntry(entry);
    }
    // One job completes per step; the list changed, so the walk ends here.
    break;
  }
  m_pFadeTimer->Start(kFadeStepMs);
}

// The speech stream.

bool CSoundSystem::PlaySpeech(const void* data, uint32_t length) {
  // Only one line plays at a time. While the previous line still plays, a new request is ignored
  // and reported as success, and empty data is ignored the same way.
  if (m_bEnabled == 0) return true;
  ReapSpeech();
  if (m_pSpeechStream != nullptr || data == nullptr || length == 0) return true;
  m_pSpeechStream =
      FSOUND_Stream_Open(static_cast<const char*>(data), kSpeechMode, 0, static_cast<int>(length));
  if (m_pSpeechStream == nullptr) return false;
  m_nSpeechChannel = FSOUND_Stream_PlayEx(FSOUND_FREE, m_pSpeechStream, nullptr, 1);
  if (m_nSpeechChannel == -1) {
    // Without a channel the line is dropped at once and blocks no later one.
    CloseStream(m_pSpeechStream, m_nSpeechChannel);
    return false;
  }
  // The line plays at the speech volume current when it starts. Later SetSpeechVolume calls touch
  // only registered speech entries.
  FSOUND_SetVolume(m_nSpeechChannel, m_nSpeechVolume);
  FSOUND_SetPaused(m_nSpeechChannel, 0);
  return true;
}

int CSoundSystem::StopSpeech() {
  if (m_bEnabled != 0 && m_pSpeechStream != nullptr) {
    CloseStream(m_pSpeechStream, m_nSpeechChannel);
  }
  return 1;
}

bool CSoundSystem::IsSpeechDone() {
  if (m_bEnabled == 0) return true;
  ReapSpeech();
  return m_nSpeechChannel == -1;
}

bool CSoundSystem::IsSpeechQuiet() {
  if (m_bEnabled == 0) {
    // Without sound the mouth moves at random, quiet about half the time.
    const int a = static_cast<int>(Random() * 5.0 / kRandomMax + 0.5);
    return a + 1 > 3;
  }
  ReapSpeech();
  if (m_nSpeechChannel == -1) return true;
  const int volume = FSOUND_GetVolume(m_nSpeechChannel);
  if (volume == 0) return true;
  float left = 0.0f, right = 0.0f;
  if (FSOUND_GetCurrentLevels(m_nSpeechChannel, &left, &right) == 0) return true;
  // A silent or unreadable channel counts as quiet. Otherwise quiet means the mean of the two
  // levels is at most a tenth of the volume as a fraction: at volume 255, levels up to 0.1 count
  // as quiet, and at 128 about 0.05.
  return (left + right) * 0.5f <= static_cast<float>(volume) * (1.0f / 255.0f) * 0.1f;
}
