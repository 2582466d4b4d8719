/*
 * Implements the sound library's calls on top of the shared AudioMixer and the audio device.
 * FSOUND_Init and FSOUND_Close take g_lifeMutex, reset the mixer and open or close the device.
 * Each stream and channel call goes through Mixer(), which lets the device catch up before handing
 * the call to the mixer. The FmodTest functions choose manual mixing, force failed inits and look
 * inside a stream for tests.
 */
#include "platform/Fmod.h"

#include <atomic>
#include <mutex>

#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"

namespace {

// Serialises FSOUND_Init and FSOUND_Close only; the stream and channel calls never take it.
std::mutex g_lifeMutex;
std::atomic<bool> g_manualMix{false};
// Inits still to fail on purpose; read and decremented under g_lifeMutex, so two racing inits
// cannot both take the last one.
std::atomic<int> g_failInits{0};

// Lets the device catch up before each mixer call, so a call sees the mixer in step with the
// device.
AudioMixer& Mixer() {
  AudioDeviceCatchUp();
  return GetAudioMixer();
}

}  // namespace

signed char FSOUND_Init(int mixRate, int maxChannels, unsigned int) {
  std::lock_guard lock(g_lifeMutex);
  // A forced failure is used up before the arguments are checked, so an init with bad arguments
  // still counts against it.
  if (g_failInits.load() > 0) {
    g_failInits.fetch_sub(1);
    return 0;
  }
  // For example, 44100 Hz with 32 channels passes if the mixer allows 32; 4000 Hz or 0 channels
  // fails and leaves any open device untouched.
  if (mixRate < 8000 || mixRate > 48000 || maxChannels < 1 ||
      maxChannels > AudioMixer::kMaxChannels) {
    return 0;
  }
  // Closes an open device first, so a second init replaces the output instead of opening one
  // beside it.
  AudioDeviceClose();
  GetAudioMixer().Reset(uint32_t(mixRate), maxChannels);
  // Manual mixing wins over the fixed-step clock, which wins over the real-time device.
  const AudioDrive drive = g_manualMix.load()   ? AudioDrive::Manual
                           : ClockIsFixedStep() ? AudioDrive::Clock
                                                : AudioDrive::Device;
  if (!AudioDeviceOpen(uint32_t(mixRate), drive)) {
    // Leaves the mixer as FSOUND_Close would, so the later calls see no open library.
    GetAudioMixer().Reset(0, 0);
    return 0;
  }
  return 1;
}

void FSOUND_Close() {
  std::lock_guard lock(g_lifeMutex);
  AudioDeviceClose();
  GetAudioMixer().Reset(0, 0);
}

FSOUND_STREAM* FSOUND_Stream_Open(const char* data, unsigned int mode, int offset, int length) {
  if ((mode & FSOUND_LOADMEMORY) == 0 || data == nullptr || offset < 0 || length <= 0) {
    return nullptr;
  }
  // The mixer receives the bytes from `offset` on; `length` counts from there, not from `data`.
  return Mixer().OpenStream(reinterpret_cast<const uint8_t*>(data) + offset, size_t(length));
}

signed char FSOUND_Stream_Close(FSOUND_STREAM* stream) { return Mixer().CloseStream(stream); }

signed char FSOUND_Stream_Stop(FSOUND_STREAM* stream) { return Mixer().StopStream(stream); }

int FSOUND_Stream_PlayEx(int channel, FSOUND_STREAM* stream, FSOUND_DSPUNIT*, signed char paused) {
  // Only FSOUND_FREE is accepted; a named channel gets -1 without reaching the mixer.
  if (channel != FSOUND_FREE) return -1;
  return Mixer().PlayStream(stream, paused != 0);
}

FSOUND_SAMPLE* FSOUND_Stream_GetSample(FSOUND_STREAM* stream) { return Mixer().GetSample(stream); }

signed char FSOUND_Sample_GetDefaults(FSOUND_SAMPLE* sample, int* frequency, int* volume, int* pan,
                                      int* priority) {
  // Only the frequency comes from the mixer; volume 255, pan 128 and priority 128 are fixed, and
  // each is written only when its pointer is given.
  if (!Mixer().GetSampleRate(sample, frequency)) return 0;
  if (volume != nullptr) *volume = 255;
  if (pan != nullptr) *pan = 128;
  if (priority != nullptr) *priority = 128;
  return 1;
}

signed char FSOUND_Stream_SetLoopPoints(FSOUND_STREAM* stream, unsigned int loopStart,
                                        unsigned int loopEnd) {
  return Mixer().SetLoopPoints(stream, loopStart, loopEnd);
}

signed char FSOUND_Stream_SetMode(FSOUND_STREAM* stream, unsigned int mode) {
  // Only the FSOUND_LOOP_NORMAL bit is read: a mode without it turns looping off, and other bits
  // are ignored.
  return Mixer().SetLooping(stream, (mode & FSOUND_LOOP_NORMAL) != 0);
}

signed char FSOUND_Stream_SetLoopCount(FSOUND_STREAM* stream, int count) {
  return Mixer().SetLoopCount(stream, count);
}

signed char FSOUND_SetCurrentPosition(int channel, unsigned int offset) {
  return Mixer().SetPosition(channel, offset);
}

signed char FSOUND_SetPaused(int channel, signed char paused) {
  return Mixer().SetPaused(channel, paused != 0);
}

signed char FSOUND_GetPaused(int channel) { return Mixer().IsPaused(channel); }

signed char FSOUND_IsPlaying(int channel) { return Mixer().IsPlaying(channel); }

signed char FSOUND_SetVolume(int channel, int volume) { return Mixer().SetVolume(channel, volume); }

int FSOUND_GetVolume(int channel) { return Mixer().GetVolume(channel); }

signed char FSOUND_GetCurrentLevels(int channel, float* left, float* right) {
  return Mixer().GetLevels(channel, left, right);
}

void FmodTestManualMix(bool on) { g_manualMix.store(on); }

// Calls the mixer directly, without the device catch-up that Mixer() performs.
void FmodTestMix(int16_t* out, uint32_t frames) { GetAudioMixer().Mix(out, frames); }

void FmodTestFailInits(int count) { g_failInits.store(count); }

bool FmodTestStreamView(FSOUND_STREAM* stream, AudioStreamView* view) {
  return GetAudioMixer().GetStreamView(stream, view);
}
