#pragma once
// The output side of the audio stand-in: who makes the mixer mix.
#include <cstdint>

enum class AudioDrive {
  Device,  // SDL's audio thread pulls the mix in real time
  Clock,   // the mix follows the program's clock (fixed-step runs, or no device)
  Manual,  // only tests mix, by hand
};

// Opens SDL's audio device for the drive (none for Manual). Where no device
// opens, the mix follows the clock with nothing to hear it, as sound that
// nobody hears still takes its time. False only while a stuck device has not
// let go.
bool AudioDeviceOpen(uint32_t rate, AudioDrive drive);
// Closes the device. A device whose thread is stuck in its driver is given a
// second and then left behind; no device opens until it has let go.
void AudioDeviceClose();
// Looks after the device: one that has failed (SDL reports it gone, or its
// thread has stopped pulling for good) is closed and the mixer with it, so
// that every sound call fails from then on and the game goes on silent.
void AudioDeviceCheck();
// Checks the device, then, for the clock drive, mixes whatever the clock
// says is due since the last call and queues it for the device, if any.
void AudioDeviceCatchUp();
