#pragma once
// Room 0x800002.
#include "world/Room.h"

class CRoom800002 : public CRoom {};
