#pragma once
// Room 0x100002.
#include "world/Room.h"

class CRoom100002 : public CRoom {};
