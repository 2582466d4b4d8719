#pragma once
// Room 0x80001.
#include "world/Room.h"

class CRoom80001 : public CRoom {};
