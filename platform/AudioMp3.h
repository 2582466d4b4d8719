#pragma once
// An MP3 stream decoded on demand into 16-bit PCM that stays cached, so a
// loop can jump back to any earlier sample exactly. The decoder works on its
// own copy of the encoded bytes.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct mpg123_handle_struct;

class AudioMp3 {
 public:
  AudioMp3() = default;
  ~AudioMp3();
  AudioMp3(const AudioMp3&) = delete;
  AudioMp3& operator=(const AudioMp3&) = delete;

  // Copies the bytes and reads the stream's format; false when they hold no
  // playable MP3 stream.
  bool Open(const uint8_t* data, size_t size);

  int Rate() const { return m_rate; }
  int Channels() const { return m_channels; }
  // Decodes until frame `end` (exclusive) is cached or the stream has ended;
  // returns how many frames are cached.
  uint64_t Decode(uint64_t end);
  // Interleaved samples of cached frame `index`.
  const int16_t* Frame(uint64_t index) const { return &m_pcm[index * uint64_t(m_channels)].value; }

 private:
  static ssize_t Read(void* self, void* buffer, size_t size);
  static off_t Seek(void* self, off_t offset, int whence);
  // The decoder's output format after it announced a new one is still the
  // one the cache holds.
  bool SameFormat();
  void Finish();

  std::vector<uint8_t> m_bytes;
  size_t m_readPos = 0;
  mpg123_handle_struct* m_handle = nullptr;
  int m_rate = 0;
  int m_channels = 0;
  // Grows by each decoded step; the decoder writes every sample it
  // reports, so the new room is not cleared first.
  struct UninitialisedSample {
    int16_t value;
    UninitialisedSample() {}
  };
  std::vector<UninitialisedSample> m_pcm;
  uint64_t m_frames = 0;
};
