#pragma once
// The output side of the audio stand-in: who makes the mixer mix.
#include <cstdint>

enum class AudioDrive {
  Device,  // SDL's audio thread pulls the mix in real time
  Clock,   // the mix follows the program's clock (fixed-step runs)
  Manual,  // only tests mix, by hand
};

// Opens SDL's audio device for the drive (none for Manual); false when no
// device can be had.
bool AudioDeviceOpen(uint32_t rate, AudioDrive drive);
void AudioDeviceClose();
// Clock drive: mixes whatever the clock says is due since the last call and
// queues it for the device. Nothing for the other drives.
void AudioDeviceCatchUp();
