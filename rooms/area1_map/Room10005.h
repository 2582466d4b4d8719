#pragma once
// Room 0x10005.
#include "world/Room.h"

class CRoom10005 : public CRoom {};
