#pragma once
// Room 0x100001.
#include "world/Room.h"

class CRoom100001 : public CRoom {};
