#pragma once
// Room 0x20001.
#include "world/Room.h"

class CRoom20001 : public CRoom {};
