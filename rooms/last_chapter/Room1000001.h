#pragma once
// Room 0x1000001.
#include "world/Room.h"

class CRoom1000001 : public CRoom {};
