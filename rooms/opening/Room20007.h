#pragma once
// Room 0x20007.
#include "world/Room.h"

class CRoom20007 : public CRoom {};
