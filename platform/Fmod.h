#pragma once
// The audio library interface the game plays its sound through: MP3 streams
// opened from memory, played on mixer channels with loop sections, pause,
// volume and output levels. Results follow the library's conventions:
// nonzero on success, a null stream or channel -1 on failure.
//
// Output goes to SDL's audio device: pulled by its thread in real time, or,
// under the fixed-step clock, mixed as the game's clock advances so a run is
// repeatable. Tests may drive the mixer by hand instead (FmodTestManualMix).
// A device that fails while the game runs closes the library as if it had
// never opened: every call fails from then on and the game goes on silent.
#include <cstdint>

struct FSOUND_STREAM;
struct FSOUND_SAMPLE;
struct FSOUND_DSPUNIT;

// Channel argument of FSOUND_Stream_PlayEx: any free channel.
constexpr int FSOUND_FREE = -1;
// Stream modes.
constexpr unsigned int FSOUND_LOOP_NORMAL = 0x2;
constexpr unsigned int FSOUND_16BITS = 0x10;
constexpr unsigned int FSOUND_MONO = 0x20;
constexpr unsigned int FSOUND_SIGNED = 0x100;
constexpr unsigned int FSOUND_2D = 0x2000;
// The first argument of FSOUND_Stream_Open points at the data itself.
constexpr unsigned int FSOUND_LOADMEMORY = 0x8000;
constexpr unsigned int FSOUND_MPEGACCURATE = 0x20000;

signed char FSOUND_Init(int mixRate, int maxChannels, unsigned int flags);
void FSOUND_Close();

// Opens a stream over a copy of `length` bytes at `data` (FSOUND_LOADMEMORY
// must be set); null when they hold no MP3 stream.
FSOUND_STREAM* FSOUND_Stream_Open(const char* data, unsigned int mode, int offset, int length);
signed char FSOUND_Stream_Close(FSOUND_STREAM* stream);
signed char FSOUND_Stream_Stop(FSOUND_STREAM* stream);
int FSOUND_Stream_PlayEx(int channel, FSOUND_STREAM* stream, FSOUND_DSPUNIT* dsp,
                         signed char paused);
FSOUND_SAMPLE* FSOUND_Stream_GetSample(FSOUND_STREAM* stream);
signed char FSOUND_Sample_GetDefaults(FSOUND_SAMPLE* sample, int* frequency, int* volume, int* pan,
                                      int* priority);
signed char FSOUND_Stream_SetLoopPoints(FSOUND_STREAM* stream, unsigned int loopStart,
                                        unsigned int loopEnd);
signed char FSOUND_Stream_SetMode(FSOUND_STREAM* stream, unsigned int mode);
signed char FSOUND_Stream_SetLoopCount(FSOUND_STREAM* stream, int count);

signed char FSOUND_SetCurrentPosition(int channel, unsigned int offset);
signed char FSOUND_SetPaused(int channel, signed char paused);
signed char FSOUND_GetPaused(int channel);
signed char FSOUND_IsPlaying(int channel);
signed char FSOUND_SetVolume(int channel, int volume);
int FSOUND_GetVolume(int channel);
signed char FSOUND_GetCurrentLevels(int channel, float* left, float* right);

// Test controls.
// With manual mixing on, the next FSOUND_Init opens no device and nothing
// mixes until FmodTestMix is called.
void FmodTestManualMix(bool on);
// Mixes `frames` stereo frames at the mix rate into `out` (may be null).
void FmodTestMix(int16_t* out, uint32_t frames);
// The next `count` calls of FSOUND_Init fail.
void FmodTestFailInits(int count);
// What a stream was told about its loop, and where it plays.
struct AudioStreamView {
  uint32_t loopStart = 0;
  uint32_t loopEnd = 0;
  bool looping = false;
  int loopCount = -1;  // -1: never set (endless)
  uint64_t position = 0;
};
bool FmodTestStreamView(FSOUND_STREAM* stream, AudioStreamView* view);
