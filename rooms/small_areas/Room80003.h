#pragma once
// Room 0x80003.
#include "world/Room.h"

class CRoom80003 : public CRoom {};
