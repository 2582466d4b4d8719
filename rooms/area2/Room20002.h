#pragma once
// Room 0x20002.
#include "world/Room.h"

class CRoom20002 : public CRoom {};
