#pragma once
// Room 0x800005.
#include "world/Room.h"

class CRoom800005 : public CRoom {};
