#pragma once
// The game's one player of sound. Sounds are registered by identifier in
// three categories (speech-category sounds, music, effects), each with its
// own volume, and played from their MP3 data in memory with an optional loop
// section and loop count; they are paused, stopped and faded in or out in
// steps on a 46 ms timer, alone or by category. Apart from them one speech
// stream plays the spoken lines of dialogue, with a level test for the lip
// movement. When the audio library cannot be started the system stays
// disabled and every operation returns at once, so the game runs silently.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CResource;
class CTimer;
struct FSOUND_STREAM;

// Categories as bits of a category mask.
enum : uint32_t {
  SNDCAT_SPEECH = 1,
  SNDCAT_MUSIC = 2,
  SNDCAT_EFFECTS = 4,
  SNDCAT_VOICE = 8,  // the dialogue speech stream
};
// What stops when a room is left, by the room manager and by the room's own
// Leave alike: speech, effects and the speech stream; the music plays on.
constexpr uint32_t kRoomSoundCategories = SNDCAT_SPEECH | SNDCAT_EFFECTS | SNDCAT_VOICE;

// One registered sound.
struct CSoundEntry {
  CResource* m_pResource = nullptr;  // a sound resource; its data block is the MP3 stream
  FSOUND_STREAM* m_pStream = nullptr;
  int m_nChannel = -1;
  int m_nFrequency = 0;  // Hz, read on the first play
  int m_nVolume = 0;     // 0..255
};

// One running fade: 1 fades in to the entry's volume, 0 fades out and stops.
struct CFadeJob {
  CSoundEntry* m_pEntry = nullptr;
  int m_nDirection = 0;
};

class CSoundSystem {
 public:
  CSoundSystem();
  virtual ~CSoundSystem();
  CSoundSystem(const CSoundSystem&) = delete;
  CSoundSystem& operator=(const CSoundSystem&) = delete;

  // Starts the audio library, trying eleven times in all, 100 ms apart.
  bool Init(int mixRate, int channels);
  int Close();
  // One fade step when the fade timer has expired; once per frame.
  void Update();

  // Registration works whether or not the system is enabled.
  bool RegisterSound(CResource* resource);
  bool UnregisterSound(uint32_t id, bool all);
  CSoundEntry* FindSound(uint32_t id);

  // loopStartMs 0 with loopEndMs -1 plays the whole sound once; otherwise
  // the section loops loopCount times (0: until stopped), from its start
  // unless keepPosition.
  bool Play(uint32_t id, int loopStartMs, int loopEndMs, bool keepPosition, int loopCount,
            bool fade);
  // With mask 0 the sound `id`, else every sound of the masked categories.
  bool Pause(uint32_t id, bool pause, uint32_t mask);
  bool Stop(uint32_t id, uint32_t mask, bool fade);
  bool IsPlaying(uint32_t id);
  bool IsPaused(uint32_t id);

  int SetSpeechVolume(int volume);
  int SetMusicVolume(int volume);
  int SetEffectVolume(int volume);
  int GetSpeechVolume() const { return m_nSpeechVolume; }
  int GetMusicVolume() const { return m_nMusicVolume; }
  int GetEffectVolume() const { return m_nEffectVolume; }

  // The speech stream plays bytes the caller keeps; a line never cuts off
  // the one still playing.
  bool PlaySpeech(const void* data, uint32_t length);
  int StopSpeech();
  bool IsSpeechDone();
  bool IsEnabled() const { return m_bEnabled != 0; }
  // 1 while the spoken line is silent or quiet, 0 while it is loud.
  bool IsSpeechQuiet();

 private:
  using Registry = std::map<uint32_t, std::unique_ptr<CSoundEntry>>;

  // Notices a sound that has ended: its stream is closed and its fade job
  // dropped.
  void Reap(CSoundEntry& entry);
  void ReapSpeech();
  void StopEntry(CSoundEntry& entry);
  // Closes an entry's stream and drops its fade job before it is deleted.
  void DeleteEntry(CSoundEntry& entry);
  bool IsAlive(const CSoundEntry& entry) const;
  void StartFade(CSoundEntry& entry, int direction);
  void RemoveFade(const CSoundEntry& entry);
  void SetCategoryVolume(Registry& registry, int volume);
  void CloseStream(FSOUND_STREAM*& stream, int& channel);

  uint32_t m_bEnabled = 0;
  uint32_t m_nMixRate = 0;
  uint16_t m_nChannels = 0;
  Registry m_speech;
  Registry m_music;
  Registry m_effects;
  int m_nSpeechVolume;
  int m_nMusicVolume;
  int m_nEffectVolume;
  std::vector<CFadeJob> m_fades;
  std::unique_ptr<CTimer> m_pFadeTimer;
  FSOUND_STREAM* m_pSpeechStream = nullptr;
  int m_nSpeechChannel = -1;
};
