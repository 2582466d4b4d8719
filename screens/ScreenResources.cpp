/*
 * Hands each decoded resource to its registry by type, images with the given flags and sounds to
 * the sound system, skipping other types and any side that is null.
 */
#include "screens/ScreenResources.h"

#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "sound/SoundSystem.h"

void RegisterScreenResources(const std::vector<CResource*>& resources, CPreDraw* display,
                             CSoundSystem* sound, uint32_t imageFlags) {
  for (CResource* resource : resources) {
    if (resource->GetType() == RES_IMAGE && display != nullptr) {
      display->RegisterImage(static_cast<CBitmap*>(resource), imageFlags, true);
    } else if (resource->GetType() == RES_SOUND && sound != nullptr) {
      sound->RegisterSound(resource);
    }
  }
}
