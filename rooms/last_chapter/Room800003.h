#pragma once
// Room 0x800003.
#include "world/Room.h"

class CRoom800003 : public CRoom {};
