#pragma once
// Room 0x2000A.
#include "world/Room.h"

class CRoom2000A : public CRoom {};
