#pragma once
// The travel map between the areas, room 0x10001.
#include "world/Room.h"

class CMapRoom : public CRoom {};
