#pragma once
// Room 0x20003.
#include "world/Room.h"

class CRoom20003 : public CRoom {};
