#pragma once
// Room 0x400002.
#include "world/Room.h"

class CRoom400002 : public CRoom {};
