/*
 * Stores one global CRoomServices, replaced whole by SetRoomServices.
 */
#include "rooms/RoomServices.h"

namespace {
CRoomServices g_services;
}  // namespace

void SetRoomServices(CRoomServices services) { g_services = std::move(services); }

const CRoomServices& GetRoomServices() { return g_services; }
