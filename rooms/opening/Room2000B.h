#pragma once
// Room 0x2000B.
#include "world/Room.h"

class CRoom2000B : public CRoom {};
