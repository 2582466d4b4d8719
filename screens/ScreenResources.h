#pragma once
// What a screen does with the resources its archives decoded: images go to
// the display's registry, sounds to the sound system's.
#include <cstdint>
#include <vector>

class CPreDraw;
class CResource;
class CSoundSystem;

// Registers every image (with `imageFlags`, its source freed) and every
// sound; either side may be missing.
void RegisterScreenResources(const std::vector<CResource*>& resources, CPreDraw* display,
                             CSoundSystem* sound, uint32_t imageFlags);
