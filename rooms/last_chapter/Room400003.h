#pragma once
// Room 0x400003.
#include "world/Room.h"

class CRoom400003 : public CRoom {};
