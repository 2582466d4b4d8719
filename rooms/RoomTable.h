#pragma once
// The game's room table: the forty room classes with their ids.
#include <span>

#include "world/RoomTable.h"

std::span<const CRoomTableRow> GetRoomTable();
