#pragma once
// Room 0x20006.
#include "world/Room.h"

class CRoom20006 : public CRoom {};
