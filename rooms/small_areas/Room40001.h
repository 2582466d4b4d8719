#pragma once
// Room 0x40001.
#include "world/Room.h"

class CRoom40001 : public CRoom {};
