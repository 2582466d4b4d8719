#pragma once
// Room 0x10003.
#include "world/Room.h"

class CRoom10003 : public CRoom {};
