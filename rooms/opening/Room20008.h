#pragma once
// Room 0x20008.
#include "world/Room.h"

class CRoom20008 : public CRoom {};
