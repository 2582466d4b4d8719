#pragma once
// Room 0x20005.
#include "world/Room.h"

class CRoom20005 : public CRoom {};
