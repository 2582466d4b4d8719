#pragma once
// Room 0x400005.
#include "world/Room.h"

class CRoom400005 : public CRoom {};
