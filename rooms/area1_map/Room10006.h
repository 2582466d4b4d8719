#pragma once
// Room 0x10006.
#include "world/Room.h"

class CRoom10006 : public CRoom {};
