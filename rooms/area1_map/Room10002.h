#pragma once
// Room 0x10002.
#include "world/Room.h"

class CRoom10002 : public CRoom {};
