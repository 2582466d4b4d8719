#pragma once
// Room 0x20009.
#include "world/Room.h"

class CRoom20009 : public CRoom {};
