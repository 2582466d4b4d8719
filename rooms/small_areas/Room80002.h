#pragma once
// Room 0x80002.
#include "world/Room.h"

class CRoom80002 : public CRoom {};
