#pragma once
// Room 0x10004.
#include "world/Room.h"

class CRoom10004 : public CRoom {};
