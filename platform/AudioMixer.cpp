/*
 * Keeps open MP3 streams in a map keyed by their own address, which is also the handle callers
 * hold, and plays each one on a slot of a fixed channel array. PlayStream claims the lowest
 * inactive slot and returns a handle that packs the slot's new generation above its index; Resolve
 * checks both before any channel call acts. Mix runs under the lock in blocks: each active channel
 * reads cached PCM through Ready and Produce, which apply loop jumps. When the stream's rate
 * differs from the mix rate, an SDL converter changes it. The result is scaled by volume into a
 * 32-bit accumulator and metered, and a channel whose sound has ended is detached. OpenStream
 * refuses until Reset has made channels.
 */
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/AudioMp3.h"
#include "platform/Fmod.h"

namespace {

// Frames mixed per pass; the stack buffers are sized by it.
constexpr uint32_t kBlock = 256;
// Level blocks kept besides the one being filled, each 10 ms long.
constexpr int kLevelHistory = 3;

}  // namespace

// Holds only the rate; GetSampleRate recognises it by its address inside an open stream.
struct FSOUND_SAMPLE {
  int rate = 0;
};

struct FSOUND_STREAM {
  ~FSOUND_STREAM() {
    if (converter != nullptr) SDL_FreeAudioStream(converter);
  }

  AudioMp3 mp3;
  FSOUND_SAMPLE sample;
  int channel = -1;
  uint64_t position = 0;  // next frame, in the stream's own rate
  // The loop section runs from loopStart up to, not including, loopEnd, in source frames; an end
  // not above the start never arms a loop.
  uint32_t loopStart = 0;
  uint32_t loopEnd = 0;
  bool looping = false;
  int loopsLeft = -1;  // -1: endless
  // Rate conversion when the stream's rate is not the mix rate.
  SDL_AudioStream* converter = nullptr;
  bool drained = false;  // the converter holds the stream's last frames
};

struct AudioMixer::Channel {
  bool active = false;
  bool paused = false;
  // Changes on each PlayStream that claims the slot, stays within 23 bits and is never 0, so with
  // the 8-bit index it forms a positive int handle.
  uint32_t generation = 0;
  // Scale 0..255, applied as sample * volume / 255.
  int volume = 255;
  FSOUND_STREAM* stream = nullptr;
  // Peak meter: the block being filled and the last full ones.
  std::array<int32_t, 2> peak{};
  // Frames counted into `peak`; at m_rate / 100 the block moves into history.
  uint32_t filled = 0;
  // history[0] is the newest finished block.
  std::array<std::array<int32_t, 2>, kLevelHistory> history{};
};

namespace {

// loopsLeft -1 stays armed for ever, because JumpToLoopStart only counts down positive values.
bool LoopArmed(const FSOUND_STREAM& s) {
  return s.looping && s.loopEnd > s.loopStart && s.loopsLeft != 0;
}

void JumpToLoopStart(FSOUND_STREAM& s) {
  s.position = s.loopStart;
  if (s.loopsLeft > 0) --s.loopsLeft;
}

// Applies a loop jump that is due and returns how many frames can be read
// from the position before the next jump, at most `want`; 0 at the end.
uint64_t Ready(FSOUND_STREAM& s, uint64_t want) {
  // A second pass exists for data that ends inside the section. The jump back to loopStart gets
  // one more try, and if nothing is read there either, 0 ends the sound. Example: position 900,
  // loopEnd 1000, want 256 gives limit 100; with 950 frames cached it returns 50.
  for (int pass = 0; pass < 2; ++pass) {
    if (LoopArmed(s) && s.position == s.loopEnd) JumpToLoopStart(s);
    const bool armed = LoopArmed(s);
    uint64_t limit = want;
    if (armed && s.position < s.loopEnd) limit = std::min<uint64_t>(limit, s.loopEnd - s.position);
    // Decode returns the count of cached frames, so cached - position is what lies ready at the
    // position.
    const uint64_t cached = s.mp3.Decode(s.position + limit);
    if (cached > s.position) return std::min(limit, cached - s.position);
    // The data ends inside the section: the loop closes there.
    if (!armed || s.position <= s.loopStart || s.position > s.loopEnd) return 0;
    JumpToLoopStart(s);
  }
  return 0;
}

// Reads up to `frames` frames in the stream's own format.
uint32_t Produce(FSOUND_STREAM& s, int16_t* out, uint32_t frames) {
  const int channels = s.mp3.Channels();
  uint32_t done = 0;
  while (done < frames) {
    const uint64_t n = Ready(s, frames - done);
    if (n == 0) break;
    std::memcpy(out + size_t(done) * channels, s.mp3.Frame(s.position),
                size_t(n) * channels * sizeof(int16_t));
    s.position += n;
    done += static_cast<uint32_t>(n);
  }
  return done;
}

}  // namespace

// The array is held through a pointer, so the header needs Channel only declared.
AudioMixer::AudioMixer() : m_channels(std::make_unique<std::array<Channel, kMaxChannels>>()) {}
AudioMixer::~AudioMixer() = default;

AudioMixer& GetAudioMixer() {
  // Never destroyed: a device's thread may pull from it until the process
  // is gone.
  static AudioMixer* const mixer = new AudioMixer;
  return *mixer;
}

void AudioMixer::Reset(uint32_t rate, int channels) {
  std::lock_guard lock(m_mutex);
  // Destroys every stream. Find no longer knows their pointers, so later calls with them fail.
  m_streams.clear();
  // Each slot returns to its defaults but keeps its generation, so a handle from before the reset
  // cannot match the slot's next sound.
  for (Channel& channel : *m_channels) channel = Channel{.generation = channel.generation};
  // A count of 0 or less also zeroes the rate; clamp caps a larger count at 32.
  m_rate = channels > 0 ? rate : 0;
  m_channelCount = std::clamp(channels, 0, kMaxChannels);
}

// Uses the pointer only as a key and never dereferences it before it is found.
FSOUND_STREAM* AudioMixer::Find(FSOUND_STREAM* stream) const {
  return m_streams.contains(stream) ? stream : nullptr;
}

AudioMixer::Channel* AudioMixer::Resolve(int handle) {
  if (handle < 0) return nullptr;
  // Low 8 bits give the slot and the rest the generation; handle 0x305 is slot 5, generation 3.
  const int index = handle & 0xFF;
  if (index >= m_channelCount) return nullptr;
  Channel& channel = (*m_channels)[size_t(index)];
  if (!channel.active || channel.generation != uint32_t(handle) >> 8) return nullptr;
  return &channel;
}

// Frees the channel only if the handle still resolves, and clears the stream's handle either way;
// the stream stays open.
void AudioMixer::Detach(FSOUND_STREAM& stream) {
  if (Channel* channel = Resolve(stream.channel)) {
    channel->active = false;
    channel->stream = nullptr;
  }
  stream.channel = -1;
}

FSOUND_STREAM* AudioMixer::OpenStream(const uint8_t* data, size_t size) {
  // Reading the stream's layout takes a while: the mixer goes on meanwhile.
  auto stream = std::make_unique<FSOUND_STREAM>();
  if (!stream->mp3.Open(data, size)) return nullptr;
  stream->sample.rate = stream->mp3.Rate();
  std::lock_guard lock(m_mutex);
  // A closed mixer drops the stream here; the unique_ptr frees it.
  if (m_channelCount == 0) return nullptr;
  FSOUND_STREAM* handle = stream.get();
  m_streams.emplace(handle, std::move(stream));
  return handle;
}

bool AudioMixer::CloseStream(FSOUND_STREAM* stream) {
  std::lock_guard lock(m_mutex);
  if (Find(stream) == nullptr) return false;
  // Detaching first keeps any channel from pointing at the stream that erase destroys.
  Detach(*stream);
  m_streams.erase(stream);
  return true;
}

bool AudioMixer::StopStream(FSOUND_STREAM* stream) {
  std::lock_guard lock(m_mutex);
  if (Find(stream) == nullptr) return false;
  Detach(*stream);
  return true;
}

int AudioMixer::PlayStream(FSOUND_STREAM* stream, bool paused) {
  std::lock_guard lock(m_mutex);
  // A stream plays on at most one channel, so one that still resolves makes this fail.
  if (Find(stream) == nullptr || Resolve(stream->channel) != nullptr) return -1;
  for (int index = 0; index < m_channelCount; ++index) {
    Channel& channel = (*m_channels)[size_t(index)];
    if (channel.active) continue;
    // Wraps within 23 bits and skips 0: 0x7FFFFF + 1 masks to 0 and becomes 1.
    const uint32_t generation = (channel.generation + 1) & 0x7FFFFF;
    channel = Channel{.active = true,
                      .paused = paused,
                      .generation = generation != 0 ? generation : 1,
                      .stream = stream};
    stream->channel = int(channel.generation << 8) | index;
    stream->position = 0;
    stream->drained = false;
    const int rate = stream->mp3.Rate();
    // A converter from an earlier play is kept and emptied; otherwise one is made only when the
    // rates differ.
    if (stream->converter != nullptr) {
      SDL_AudioStreamClear(stream->converter);
    } else if (uint32_t(rate) != m_rate) {
      const auto channels = static_cast<Uint8>(stream->mp3.Channels());
      stream->converter = SDL_NewAudioStream(AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, channels,
                                             static_cast<int>(m_rate));
      // The slot just claimed is given back, so the failed play leaves nothing active.
      if (stream->converter == nullptr) {
        Detach(*stream);
        return -1;
      }
    }
    return stream->channel;
  }
  return -1;
}

FSOUND_SAMPLE* AudioMixer::GetSample(FSOUND_STREAM* stream) {
  std::lock_guard lock(m_mutex);
  return Find(stream) != nullptr ? &stream->sample : nullptr;
}

bool AudioMixer::GetSampleRate(FSOUND_SAMPLE* sample, int* rate) {
  std::lock_guard lock(m_mutex);
  for (const auto& entry : m_streams) {
    // A sample is matched by address among open streams, so one from a closed stream is rejected
    // without being read.
    if (&entry.second->sample != sample) continue;
    if (rate != nullptr) *rate = sample->rate;
    return true;
  }
  return false;
}

bool AudioMixer::SetLoopPoints(FSOUND_STREAM* stream, uint32_t start, uint32_t end) {
  std::lock_guard lock(m_mutex);
  if (Find(stream) == nullptr) return false;
  stream->loopStart = start;
  stream->loopEnd = end;
  return true;
}

bool AudioMixer::SetLooping(FSOUND_STREAM* stream, bool looping) {
  std::lock_guard lock(m_mutex);
  if (Find(stream) == nullptr) return false;
  stream->looping = looping;
  return true;
}

bool AudioMixer::SetLoopCount(FSOUND_STREAM* stream, int count) {
  std::lock_guard lock(m_mutex);
  // Only counts of 0 or more are accepted, so -1 (endless) can only be the state a stream opens
  // with.
  if (Find(stream) == nullptr || count < 0) return false;
  stream->loopsLeft = count;
  return true;
}

bool AudioMixer::GetStreamView(FSOUND_STREAM* stream, AudioStreamView* view) {
  std::lock_guard lock(m_mutex);
  if (Find(stream) == nullptr || view == nullptr) return false;
  *view = AudioStreamView{stream->loopStart, stream->loopEnd, stream->looping, stream->loopsLeft,
                          stream->position};
  return true;
}

bool AudioMixer::SetPosition(int handle, uint32_t sample) {
  std::lock_guard lock(m_mutex);
  Channel* channel = Resolve(handle);
  if (channel == nullptr) return false;
  // The position is in source frames. Clearing the converter drops output made from the old
  // position, and resetting drained lets feeding resume.
  channel->stream->position = sample;
  channel->stream->drained = false;
  if (channel->stream->converter != nullptr) SDL_AudioStreamClear(channel->stream->converter);
  return true;
}

bool AudioMixer::SetPaused(int handle, bool paused) {
  std::lock_guard lock(m_mutex);
  Channel* channel = Resolve(handle);
  if (channel == nullptr) return false;
  channel->paused = paused;
  return true;
}

bool AudioMixer::IsPaused(int handle) {
  std::lock_guard lock(m_mutex);
  const Channel* channel = Resolve(handle);
  return channel != nullptr && channel->paused;
}

bool AudioMixer::IsPlaying(int handle) {
  std::lock_guard lock(m_mutex);
  return Resolve(handle) != nullptr;
}

bool AudioMixer::SetVolume(int handle, int volume) {
  std::lock_guard lock(m_mutex);
  Channel* channel = Resolve(handle);
  if (channel == nullptr) return false;
  channel->volume = std::clamp(volume, 0, 255);
  return true;
}

int AudioMixer::GetVolume(int handle) {
  std::lock_guard lock(m_mutex);
  const Channel* channel = Resolve(handle);
  return channel != nullptr ? channel->volume : 0;
}

bool AudioMixer::GetLevels(int handle, float* left, float* right) {
  std::lock_guard lock(m_mutex);
  const Channel* channel = Resolve(handle);
  if (channel == nullptr) return false;
  // Takes the maximum of the partial block and the three full ones, which covers 30 to 40 ms.
  // Dividing by 32768 maps a full-scale peak to 1.0.
  std::array<int32_t, 2> peak = channel->peak;
  for (const auto& block : channel->history) {
    peak[0] = std::max(peak[0], block[0]);
    peak[1] = std::max(peak[1], block[1]);
  }
  if (left != nullptr) *left = float(peak[0]) / 32768.0f;
  if (right != nullptr) *right = float(peak[1]) / 32768.0f;
  return true;
}

void AudioMixer::Meter(Channel& channel, const int32_t* samples, uint32_t frames) const {
  // One block is 1/100 of the mix rate, e.g. 441 frames at 44100 Hz. It is at least 1, so a rate
  // under 100 still rolls the history.
  const uint32_t blockLength = std::max<uint32_t>(m_rate / 100, 1);
  for (uint32_t i = 0; i < frames; ++i) {
    channel.peak[0] = std::max(channel.peak[0], std::abs(samples[2 * i]));
    channel.peak[1] = std::max(channel.peak[1], std::abs(samples[2 * i + 1]));
    if (++channel.filled < blockLength) continue;
    // Moves every block one place older, dropping the oldest.
    std::copy_backward(channel.history.begin(), channel.history.end() - 1, channel.history.end());
    channel.history[0] = channel.peak;
    channel.peak = {0, 0};
    channel.filled = 0;
  }
}

bool AudioMixer::MixChannel(Channel& channel, int32_t* accumulator, uint32_t frames) {
  // Zeroed, so a paused channel, and any frames past `got`, meter as silence and the levels fall
  // off.
  int32_t out[kBlock * 2] = {};
  // Paused channels read nothing, so their position stays put.
  if (channel.paused) {
    Meter(channel, out, frames);
    return true;
  }
  FSOUND_STREAM& s = *channel.stream;
  const int channels = s.mp3.Channels();
  int16_t pcm[kBlock * 2];
  uint32_t got = 0;
  bool ended = false;
  if (s.converter == nullptr) {
    got = Produce(s, pcm, frames);
    // Also ends when nothing follows the block, so a stream that ends exactly on a block boundary
    // is detached now and not one silent block later.
    ended = got < frames || Ready(s, 1) == 0;
  } else {
    const int frameBytes = channels * int(sizeof(int16_t));
    const int wanted = int(frames) * frameBytes;
    // Feeds source blocks until a whole output block is held. A short read means the source is
    // done, so the converter is flushed to release the frames it still holds, and drained stops
    // further feeding.
    while (!s.drained && SDL_AudioStreamAvailable(s.converter) < wanted) {
      int16_t source[kBlock * 2];
      const uint32_t made = Produce(s, source, kBlock);
      if (made > 0) SDL_AudioStreamPut(s.converter, source, int(made) * frameBytes);
      if (made < kBlock) {
        SDL_AudioStreamFlush(s.converter);
        s.drained = true;
      }
    }
    // A negative result from SDL_AudioStreamGet counts as 0 frames.
    got = uint32_t(std::max(SDL_AudioStreamGet(s.converter, pcm, wanted), 0) / frameBytes);
    if (!s.drained && Ready(s, 1) == 0) {
      SDL_AudioStreamFlush(s.converter);
      s.drained = true;
    }
    // The sound ends once the converter is drained and holds less than one frame.
    ended = s.drained && SDL_AudioStreamAvailable(s.converter) < frameBytes;
  }
  for (uint32_t i = 0; i < got; ++i) {
    const int16_t* frame = pcm + size_t(i) * channels;
    // frame[0] and frame[channels - 1] are the same sample for mono, so mono plays on both sides.
    // Sample 32767 at volume 128 gives 16447.
    out[2 * i] = frame[0] * channel.volume / 255;
    out[2 * i + 1] = frame[channels - 1] * channel.volume / 255;
    accumulator[2 * i] += out[2 * i];
    accumulator[2 * i + 1] += out[2 * i + 1];
  }
  Meter(channel, out, frames);
  return !ended;
}

void AudioMixer::Mix(int16_t* out, uint32_t frames) {
  std::lock_guard lock(m_mutex);
  // Blocks of at most kBlock fit MixChannel's stack buffers; 600 frames run as 256, 256 and 88.
  for (uint32_t done = 0; done < frames;) {
    const uint32_t count = std::min(frames - done, kBlock);
    int32_t accumulator[kBlock * 2] = {};
    for (int index = 0; index < m_channelCount; ++index) {
      Channel& channel = (*m_channels)[size_t(index)];
      // An ended channel is freed, but its stream stays open and can play again.
      if (channel.active && !MixChannel(channel, accumulator, count)) Detach(*channel.stream);
    }
    // A null out still advances every stream and meter; only the output is dropped.
    if (out != nullptr) {
      for (uint32_t i = 0; i < count * 2; ++i) {
        // Clamps the sum of all channels to the 16-bit range.
        out[size_t(done) * 2 + i] = static_cast<int16_t>(std::clamp(accumulator[i], -32768, 32767));
      }
    }
    done += count;
  }
}
