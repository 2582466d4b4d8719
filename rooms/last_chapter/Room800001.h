#pragma once
// Room 0x800001.
#include "world/Room.h"

class CRoom800001 : public CRoom {};
