#include "platform/AudioDevice.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/Internal.h"

namespace {

using Steady = std::chrono::steady_clock;

// The clock drive mixes whole blocks only, so the mix never depends on how
// the game's calls fall between them.
constexpr uint64_t kClockBlock = 256;
// The device's thread pulls every few milliseconds: a gap this long means
// its driver is stuck.
constexpr Steady::duration kStallLimit = std::chrono::seconds(2);
// How long a close waits for the device's thread to stop.
constexpr Steady::duration kCloseLimit = std::chrono::seconds(1);

// One close of a device. It runs on a thread of its own, so that the caller
// can stop waiting for a device thread stuck in its driver.
struct Closing {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  bool givenUp = false;
};

struct DeviceState {
  AudioMixer& mixer = GetAudioMixer();
  std::mutex mutex;
  SDL_AudioDeviceID device = 0;
  AudioDrive drive = AudioDrive::Manual;
  uint32_t rate = 0;
  int64_t baseMicros = 0;
  uint64_t mixedFrames = 0;
  // Device drive: when the device's thread last pulled, and when the
  // present gap was first seen.
  std::atomic<Steady::rep> lastPull{0};
  Steady::time_point gapSeen{};
  // A close given up on: SDL's audio is left alone until it has ended.
  std::shared_ptr<Closing> leftBehind;
};

// Never destroyed, like the mixer: the thread of a device still open when
// the process ends, or left behind, pulls through it until the very end.
DeviceState& State() {
  static DeviceState* const state = new DeviceState;
  return *state;
}

int64_t CounterMicros() {
  int64_t now = 0;
  QueryPerformanceCounter(&now);
  return now;
}

void Pull(void* userData, Uint8* stream, int length) {
  auto& state = *static_cast<DeviceState*>(userData);
  state.lastPull.store(Steady::now().time_since_epoch().count());
  state.mixer.Mix(reinterpret_cast<int16_t*>(stream), uint32_t(length) / 4);
}

// A device left behind may hold what the end of the process would flush or
// free (the disk driver's file, say, with its thread stuck writing it): once
// one is, the process ends without that clean-up, its own output flushed.
void EndWithoutCleanUp(int status, void*) {
  platform_internal::FlushFrameDump();
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(status);
}

// Closes the device, waiting at most `limit` for its thread to stop pulling.
void CloseDevice(DeviceState& state, Steady::duration limit) {
  if (state.device == 0) return;
  auto closing = std::make_shared<Closing>();
  std::thread([device = state.device, closing] {
    SDL_CloseAudioDevice(device);
    std::lock_guard lock(closing->mutex);
    // Given up on, the close no longer owns SDL's audio: the subsystem
    // stays as it is.
    if (!closing->givenUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    closing->done = true;
    closing->changed.notify_all();
  }).detach();
  state.device = 0;
  std::unique_lock lock(closing->mutex);
  if (!closing->changed.wait_for(lock, limit, [&] { return closing->done; })) {
    closing->givenUp = true;
    state.leftBehind = closing;
    std::fputs("[Sound] The sound device does not let go; it is left behind.\n", stderr);
    static std::once_flag once;
    std::call_once(once, [] { on_exit(EndWithoutCleanUp, nullptr); });
  }
}

// True once the device's thread has not pulled for the stall limit, seen
// twice that far apart: a process stopped for a while (in a debugger, say)
// does not lose its sound for it.
bool Stalled(DeviceState& state) {
  const Steady::time_point now = Steady::now();
  const Steady::time_point last{Steady::duration(state.lastPull.load())};
  if (now - last < kStallLimit) return false;
  if (state.gapSeen <= last) {
    state.gapSeen = now;
    return false;
  }
  return now - state.gapSeen >= kStallLimit;
}

void CheckDevice(DeviceState& state) {
  if (state.device == 0) return;
  const bool gone = SDL_GetAudioDeviceStatus(state.device) != SDL_AUDIO_PLAYING;
  const bool stuck = !gone && state.drive == AudioDrive::Device && Stalled(state);
  if (!gone && !stuck) return;
  std::fputs("[Sound] The sound device failed; the game goes on without sound.\n", stderr);
  // A stuck thread will not stop: no use waiting for it.
  CloseDevice(state, stuck ? Steady::duration::zero() : kCloseLimit);
  state.drive = AudioDrive::Manual;
  state.mixer.Reset(0, 0);
}

bool LeftBehindDeviceHolds(DeviceState& state) {
  if (!state.leftBehind) return false;
  {
    std::lock_guard lock(state.leftBehind->mutex);
    if (!state.leftBehind->done) return true;
  }
  // Its close kept SDL's audio initialised (the reference its open took),
  // and so the driver it ran on: released now, the next open starts SDL's
  // audio afresh on the driver asked for then.
  state.leftBehind.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Opens SDL's default device for the state's drive; false when there is
// none to be had.
bool OpenDevice(DeviceState& state) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(state.rate);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = state.drive == AudioDrive::Device ? Pull : nullptr;
  wanted.userdata = &state;
  state.lastPull.store(Steady::now().time_since_epoch().count());
  state.gapSeen = {};
  SDL_AudioSpec obtained{};
  state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (state.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(state.device, 0);
  return true;
}

}  // namespace

bool AudioDeviceOpen(uint32_t rate, AudioDrive drive) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  state.drive = drive;
  state.rate = rate;
  state.baseMicros = CounterMicros();
  state.mixedFrames = 0;
  if (drive == AudioDrive::Manual) return true;
  if (LeftBehindDeviceHolds(state)) return false;
  if (!OpenDevice(state)) {
    // No sound device here: the mix follows the clock into silence. Every
    // sound still lasts its length, so the game keeps the timing it has with
    // sound (a line is shown as long as its recording plays).
    std::fputs("[Sound] No sound device opens; the game plays silent.\n", stderr);
    state.drive = AudioDrive::Clock;
  }
  return true;
}

void AudioDeviceClose() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  CloseDevice(state, kCloseLimit);
  state.drive = AudioDrive::Manual;
}

void AudioDeviceCheck() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  CheckDevice(state);
}

void AudioDeviceCatchUp() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  CheckDevice(state);
  if (state.drive != AudioDrive::Clock) return;
  const int64_t now = CounterMicros();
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
    if (state.device != 0 && SDL_GetQueuedAudioSize(state.device) < queueLimit) {
      SDL_QueueAudio(state.device, block, sizeof(block));
    }
  }
}
