#include "platform/AudioMp3.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Decoding runs ahead of the mixer by at least this many frames, and takes
// at most the larger number at a time, however far ahead a position lies.
constexpr uint64_t kDecodeStep = 4096;
constexpr uint64_t kDecodeStepMax = 65536;
// The cache is reserved up front only below this many samples (ten minutes
// of stereo at 48 kHz); a longer claim in a damaged stream is not trusted.
constexpr off_t kMaxReservedSamples = 60 * 10 * 48000 * 2;

void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

// Only signed 16-bit output, mono or stereo at the stream's own rate. The
// decoder settles its output format while opening, so this comes first.
bool AcceptOnlySigned16(mpg123_handle* handle) {
  if (mpg123_format_none(handle) != MPG123_OK) return false;
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) {
    if (mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
        MPG123_OK) {
      return false;
    }
  }
  return true;
}

bool Playable(long rate, int channels, int encoding) {
  return rate >= 8000 && rate <= 48000 && (channels == 1 || channels == 2) &&
         encoding == MPG123_ENC_SIGNED_16;
}

}  // namespace

AudioMp3::~AudioMp3() { Finish(); }

void AudioMp3::Finish() {
  if (m_handle == nullptr) return;
  mpg123_close(m_handle);
  mpg123_delete(m_handle);
  m_handle = nullptr;
  m_bytes.clear();
  m_bytes.shrink_to_fit();
}

ssize_t AudioMp3::Read(void* self, void* buffer, size_t size) {
  auto* mp3 = static_cast<AudioMp3*>(self);
  const size_t count = std::min(size, mp3->m_bytes.size() - mp3->m_readPos);
  std::memcpy(buffer, mp3->m_bytes.data() + mp3->m_readPos, count);
  mp3->m_readPos += count;
  return static_cast<ssize_t>(count);
}

off_t AudioMp3::Seek(void* self, off_t offset, int whence) {
  auto* mp3 = static_cast<AudioMp3*>(self);
  off_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<off_t>(mp3->m_readPos);
  if (whence == SEEK_END) base = static_cast<off_t>(mp3->m_bytes.size());
  const off_t target = base + offset;
  if (target < 0 || target > static_cast<off_t>(mp3->m_bytes.size())) return -1;
  mp3->m_readPos = static_cast<size_t>(target);
  return target;
}

bool AudioMp3::Open(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0 || m_handle != nullptr) return false;
  InitLibrary();
  m_bytes.assign(data, data + size);
  m_handle = mpg123_new(nullptr, nullptr);
  if (m_handle == nullptr) return false;
  long rate = 0;
  int channels = 0, encoding = 0;
  const bool opened = mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
                      mpg123_replace_reader_handle(m_handle, &AudioMp3::Read, &AudioMp3::Seek,
                                                   nullptr) == MPG123_OK &&
                      AcceptOnlySigned16(m_handle) &&
                      mpg123_open_handle(m_handle, this) == MPG123_OK &&
                      mpg123_scan(m_handle) == MPG123_OK &&
                      mpg123_getformat(m_handle, &rate, &channels, &encoding) == MPG123_OK &&
                      Playable(rate, channels, encoding);
  if (!opened) {
    Finish();
    return false;
  }
  m_rate = static_cast<int>(rate);
  m_channels = channels;
  const off_t frames = mpg123_length(m_handle);
  if (frames > 0 && frames * channels <= kMaxReservedSamples) {
    m_pcm.reserve(static_cast<size_t>(frames * channels));
  }
  return true;
}

bool AudioMp3::SameFormat() {
  long rate = 0;
  int channels = 0, encoding = 0;
  return mpg123_getformat(m_handle, &rate, &channels, &encoding) == MPG123_OK && rate == m_rate &&
         channels == m_channels && encoding == MPG123_ENC_SIGNED_16;
}

uint64_t AudioMp3::Decode(uint64_t end) {
  while (m_handle != nullptr && m_frames < end) {
    const uint64_t want = std::clamp(end - m_frames, kDecodeStep, kDecodeStepMax);
    const size_t base = m_pcm.size();
    m_pcm.resize(base + want * uint64_t(m_channels));
    size_t bytes = 0;
    const int result =
        mpg123_read(m_handle, &m_pcm[base].value, want * uint64_t(m_channels) * 2, &bytes);
    const uint64_t got = bytes / (2 * uint64_t(m_channels));
    m_pcm.resize(base + got * uint64_t(m_channels));
    m_frames += got;
    // The samples read so far are in the format they were opened with; a
    // stream that changes its format on the way ends where it changes.
    if (result == MPG123_NEW_FORMAT && SameFormat()) continue;
    if (result != MPG123_OK || got == 0) Finish();
  }
  return m_frames;
}
