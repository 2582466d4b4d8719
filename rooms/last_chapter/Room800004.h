#pragma once
// Room 0x800004.
#include "world/Room.h"

class CRoom800004 : public CRoom {};
