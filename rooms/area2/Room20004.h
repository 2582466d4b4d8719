#pragma once
// Room 0x20004.
#include "world/Room.h"

class CRoom20004 : public CRoom {};
