#pragma once
// The application's services to the room scripts.
#include "rooms/RoomServices.h"

class CGameApp;

CRoomServices MakeRoomServices(CGameApp& app);
