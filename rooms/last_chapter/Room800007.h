#pragma once
// Room 0x800007.
#include "world/Room.h"

class CRoom800007 : public CRoom {};
