#pragma once
// Room 0x200001.
#include "world/Room.h"

class CRoom200001 : public CRoom {};
