#pragma once
// Which entry each of a room's walk maps was made from. Walk maps made from
// one entry share its image: a probe made from the entry shows whether the
// room's map came from there. Removing the probe lets go of the scene's
// walk map, which is then set again.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "base/Identifiers.h"
#include "objects/WalkMap.h"
#include "tests/rooms/RoomTables.h"
#include "world/Scene.h"

namespace kit::tables {

inline void ExpectWalkMapsFrom(CScene& scene, std::span<const Made> rows) {
  CWalkMap* current = scene.GetWalkMap();
  for (const Made& row : rows) {
    const auto* map = dynamic_cast<const CWalkMap*>(scene.FindRoomObject(row.id));
    ASSERT_NE(map, nullptr) << std::hex << row.id;
    const uint32_t probeId = IdKind(row.id) | 0xFFFF;
    scene.AddRoomObject(row.entry, probeId);
    const auto* probe = dynamic_cast<const CWalkMap*>(scene.FindRoomObject(probeId));
    ASSERT_NE(probe, nullptr) << std::hex << row.entry;
    ASSERT_NE(probe->GetImage(), nullptr) << std::hex << row.entry;
    EXPECT_EQ(map->GetImage(), probe->GetImage())
        << std::hex << "0x" << row.id << " from 0x" << row.entry;
    scene.RemoveRoomObject(probeId, 0);
  }
  scene.SetWalkMap(current);
}

}  // namespace kit::tables
