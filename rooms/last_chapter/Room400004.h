#pragma once
// Room 0x400004.
#include "world/Room.h"

class CRoom400004 : public CRoom {};
