/*
 * Reads the Shadows setting through the shell's callback, off when none is set.
 */
#include "rooms/ShadowSetting.h"

#include "rooms/RoomServices.h"

namespace steps {

bool ShadowsOn() {
  const CRoomServices& services = GetRoomServices();
  return services.getShadows && services.getShadows();
}

}  // namespace steps
