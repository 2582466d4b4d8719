#pragma once
// The shape of a room table: each room's id and how to make it, in
// registration order. The game's table is in rooms/RoomTable.h; the room
// manager is handed it.
#include <cstdint>

class CRoom;

constexpr uint32_t kStartRoomId = 0x10000001;
constexpr uint32_t kEndRoomId = 0x10000002;

struct CRoomTableRow {
  uint32_t id;
  CRoom* (*create)();
};
