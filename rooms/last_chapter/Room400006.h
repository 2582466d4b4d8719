#pragma once
// Room 0x400006.
#include "world/Room.h"

class CRoom400006 : public CRoom {};
