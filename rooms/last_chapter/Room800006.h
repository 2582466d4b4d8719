#pragma once
// Room 0x800006.
#include "world/Room.h"

class CRoom800006 : public CRoom {};
