#pragma once
// The mixer behind the audio stand-in: MP3 streams opened from memory play on
// up to 32 channels and are mixed into 16-bit stereo at the mix rate. It is
// shared by the audio device's thread and the game's threads; every public
// operation takes the mixer's lock.
//
// A channel handle carries its slot and a generation, so a handle whose
// sound has ended, or whose slot has been reused since, does nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

struct FSOUND_STREAM;
struct FSOUND_SAMPLE;
struct AudioStreamView;

class AudioMixer {
 public:
  static constexpr int kMaxChannels = 32;

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Closes every stream and makes `channels` channels at `rate` Hz; 0
  // channels leaves the mixer closed.
  void Reset(uint32_t rate, int channels);

  FSOUND_STREAM* OpenStream(const uint8_t* data, size_t size);
  bool CloseStream(FSOUND_STREAM* stream);
  bool StopStream(FSOUND_STREAM* stream);
  // Starts the stream from its first sample on the lowest free channel;
  // returns the channel handle or -1.
  int PlayStream(FSOUND_STREAM* stream, bool paused);
  FSOUND_SAMPLE* GetSample(FSOUND_STREAM* stream);
  bool GetSampleRate(FSOUND_SAMPLE* sample, int* rate);
  // Loop points in samples of the stream's own rate; the section runs up to
  // the end point, which is not played.
  bool SetLoopPoints(FSOUND_STREAM* stream, uint32_t start, uint32_t end);
  bool SetLooping(FSOUND_STREAM* stream, bool looping);
  // Jumps back from the loop end this many more times; unset means endlessly.
  bool SetLoopCount(FSOUND_STREAM* stream, int count);
  bool GetStreamView(FSOUND_STREAM* stream, AudioStreamView* view);

  bool SetPosition(int channel, uint32_t sample);
  bool SetPaused(int channel, bool paused);
  bool IsPaused(int channel);
  bool IsPlaying(int channel);
  bool SetVolume(int channel, int volume);
  int GetVolume(int channel);
  // Peak output levels 0..1 after volume over the last 30 to 40 ms mixed.
  bool GetLevels(int channel, float* left, float* right);

  // Mixes `frames` stereo frames into `out`; silence when closed.
  void Mix(int16_t* out, uint32_t frames);

 private:
  struct Channel;

  FSOUND_STREAM* Find(FSOUND_STREAM* stream) const;
  Channel* Resolve(int handle);
  void Detach(FSOUND_STREAM& stream);
  // Mixes one block of a channel into the accumulator; false once its sound
  // has ended.
  bool MixChannel(Channel& channel, int32_t* accumulator, uint32_t frames);
  void Meter(Channel& channel, const int32_t* samples, uint32_t frames) const;

  std::mutex m_mutex;
  uint32_t m_rate = 0;
  int m_channelCount = 0;
  std::map<FSOUND_STREAM*, std::unique_ptr<FSOUND_STREAM>> m_streams;
  std::unique_ptr<std::array<Channel, kMaxChannels>> m_channels;
};

// The program's one mixer.
AudioMixer& GetAudioMixer();
