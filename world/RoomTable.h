#pragma once
// The room table: every room class with its id, in registration order.
#include <cstdint>
#include <span>

class CRoom;

constexpr uint32_t kStartRoomId = 0x10000001;
constexpr uint32_t kEndRoomId = 0x10000002;

struct CRoomTableRow {
  uint32_t id;
  CRoom* (*create)();
};

std::span<const CRoomTableRow> GetRoomTable();
