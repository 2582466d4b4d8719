#include "platform/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "platform/AudioMixer.h"
#include "platform/Clock.h"

namespace {

// The clock drive mixes whole blocks only, so the mix never depends on how
// the game's calls fall between them.
constexpr uint64_t kClockBlock = 256;

void CloseDevice(SDL_AudioDeviceID& device) {
  if (device == 0) return;
  // Returns once the device's thread has stopped pulling.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = 0;
}

// The device's thread mixes through the mixer until the device is closed,
// so the mixer must outlive the state: it is made first, and statics go in
// the reverse order. A program that ends with its sound still open has the
// device closed here, before the mixer goes.
struct DeviceState {
  DeviceState() : mixer(GetAudioMixer()) {}
  ~DeviceState() {
    std::lock_guard lock(mutex);
    CloseDevice(device);
  }
  DeviceState(const DeviceState&) = delete;
  DeviceState& operator=(const DeviceState&) = delete;

  AudioMixer& mixer;
  std::mutex mutex;
  SDL_AudioDeviceID device = 0;
  AudioDrive drive = AudioDrive::Manual;
  uint32_t rate = 0;
  int64_t baseMicros = 0;
  uint64_t mixedFrames = 0;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

int64_t NowMicros() {
  int64_t now = 0;
  QueryPerformanceCounter(&now);
  return now;
}

void Pull(void* mixer, Uint8* stream, int length) {
  static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), uint32_t(length) / 4);
}

}  // namespace

bool AudioDeviceOpen(uint32_t rate, AudioDrive drive) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  state.drive = drive;
  state.rate = rate;
  state.baseMicros = NowMicros();
  state.mixedFrames = 0;
  if (drive == AudioDrive::Manual) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(rate);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = drive == AudioDrive::Device ? Pull : nullptr;
  wanted.userdata = &state.mixer;
  SDL_AudioSpec obtained{};
  state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (state.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(state.device, 0);
  return true;
}

void AudioDeviceClose() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  CloseDevice(state.device);
  state.drive = AudioDrive::Manual;
}

void AudioDeviceCatchUp() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.drive != AudioDrive::Clock) return;
  const int64_t now = NowMicros();
  if (now < state.baseMicros) {
    // The clock was set back (a test resets it): count from here.
    state.baseMicros = now;
    state.mixedFrames = 0;
  }
  const uint64_t due =
      uint64_t(now - state.baseMicros) * state.rate / 1000000 / kClockBlock * kClockBlock;
  // Keep at most half a second queued; what the device cannot take is
  // mixed all the same and dropped.
  const Uint32 queueLimit = state.rate * 4 / 2;
  int16_t block[kClockBlock * 2];
  for (; state.mixedFrames < due; state.mixedFrames += kClockBlock) {
    state.mixer.Mix(block, kClockBlock);
    if (SDL_GetQueuedAudioSize(state.device) < queueLimit) {
      SDL_QueueAudio(state.device, block, sizeof(block));
    }
  }
}
