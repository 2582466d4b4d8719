#pragma once
// Room 0x400001.
#include "world/Room.h"

class CRoom400001 : public CRoom {};
