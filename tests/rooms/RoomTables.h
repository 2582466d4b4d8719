#pragma once
// Checks of what a room's Enter and Start built, row by row, against tables
// that a test writes down apart from the room's own: the entry each object
// was made from, positions, layers, walk points, hotspot rectangles, mouth
// clips, the clips of each character and what can be tapped. A row names the object, so a failure
// says which one is wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "base/Identifiers.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/Point.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace kit::tables {

struct Made {
  uint32_t id;
  uint32_t entry;
};
struct At {
  uint32_t id;
  Point pos;
};
struct Layer {
  uint32_t id;
  int layer;
};
// A sound object's loop count: 0 loops for ever, n plays n times.
struct Loops {
  uint32_t id;
  int loopCount;
};
struct WalkPoint {
  uint32_t id;
  Point point;
  int facing;
};
struct Hotspot {
  uint32_t id;
  Point pos;
  int width;
  int height;
  // The layer orders the hotspot's taps against the objects it overlaps.
  int layer = 0;
};
struct Mouth {
  uint32_t clip;
  uint32_t mouth;
};
// The priority planes an object hides behind (priority on).
struct Planes {
  uint32_t id;
  uint32_t planes;
};
// A character and every clip it holds.
struct Group {
  uint32_t group;
  std::vector<uint32_t> clips;
};

// Define declares every variable of a page, first to last.
inline void ExpectDeclared(const CGameState& state, uint32_t first, uint32_t last) {
  for (uint32_t id = first; id <= last; ++id) EXPECT_TRUE(state.HasVar(id)) << std::hex << id;
}

// Define declares each item with the entry of its icon.
inline void ExpectItemIcons(const CGameState& state, std::span<const Made> rows) {
  for (const Made& row : rows) {
    const CItemRecord* item = state.FindItem(row.id);
    ASSERT_NE(item, nullptr) << std::hex << row.id;
    EXPECT_EQ(item->iconEntryId, row.entry) << std::hex << "item 0x" << row.id;
  }
}

// The same for items first to last, their icons numbered on from the first
// one's.
inline void ExpectItemIcons(const CGameState& state, uint32_t first, uint32_t last,
                            uint32_t firstIcon) {
  std::vector<Made> rows;
  for (uint32_t id = first; id <= last; ++id) rows.push_back({id, firstIcon + (id - first)});
  ExpectItemIcons(state, rows);
}

// Objects made from one entry share its frames and picture: a probe made
// from the entry shows whether the room's object came from there. The
// probes are removed again.
inline void ExpectMadeFrom(CScene& scene, std::span<const Made> rows) {
  for (const Made& row : rows) {
    const auto* object = dynamic_cast<const CSprite*>(scene.FindObject(row.id));
    ASSERT_NE(object, nullptr) << std::hex << row.id;
    // Of the object's kind, which decides what the entry makes.
    const uint32_t probeId = IdKind(row.id) | 0xFFFF;
    scene.AddRoomObject(row.entry, probeId);
    const auto* probe = dynamic_cast<const CSprite*>(scene.FindObject(probeId));
    ASSERT_NE(probe, nullptr) << std::hex << row.entry;
    ASSERT_TRUE(probe->m_pFrameTable != nullptr || probe->m_pImage != nullptr)
        << std::hex << row.entry;
    EXPECT_EQ(object->m_pFrameTable, probe->m_pFrameTable)
        << std::hex << "0x" << row.id << " from 0x" << row.entry;
    EXPECT_EQ(object->m_pImage, probe->m_pImage)
        << std::hex << "0x" << row.id << " from 0x" << row.entry;
    scene.RemoveRoomObject(probeId, 0);
  }
}

// The same for sound effects: a probe made from the entry carries the same
// sound.
inline void ExpectSoundsFrom(CScene& scene, std::span<const Made> rows) {
  for (const Made& row : rows) {
    const auto* sound = dynamic_cast<const CSoundObject*>(scene.FindObject(row.id));
    ASSERT_NE(sound, nullptr) << std::hex << row.id;
    const uint32_t probeId = IdKind(row.id) | 0xFFFF;
    scene.AddRoomObject(row.entry, probeId);
    const auto* probe = dynamic_cast<const CSoundObject*>(scene.FindObject(probeId));
    ASSERT_NE(probe, nullptr) << std::hex << row.entry;
    ASSERT_NE(probe->GetSound(), nullptr) << std::hex << row.entry;
    EXPECT_EQ(sound->GetSound(), probe->GetSound())
        << std::hex << "0x" << row.id << " from 0x" << row.entry;
    scene.RemoveRoomObject(probeId, 0);
  }
}

// The same for walk maps: maps made from one entry share its picture.
// Removing the probe lets go of the scene's walk map, which is set back.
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
inline void ExpectWalkMapFrom(CScene& scene, const Made& row) {
  ExpectWalkMapsFrom(scene, std::span<const Made>(&row, 1));
}

inline void ExpectPositions(CScene& scene, std::span<const At> rows) {
  for (const At& row : rows) {
    const auto* sprite = dynamic_cast<const CSprite*>(scene.FindObject(row.id));
    ASSERT_NE(sprite, nullptr) << std::hex << row.id;
    EXPECT_EQ(sprite->m_ptPos, row.pos) << std::hex << row.id;
  }
}

inline void ExpectLayers(CScene& scene, std::span<const Layer> rows) {
  for (const Layer& row : rows) {
    const CResource* object = scene.FindObject(row.id);
    ASSERT_NE(object, nullptr) << std::hex << row.id;
    EXPECT_EQ(object->GetLayer(), row.layer) << std::hex << row.id;
  }
}

// Each clip of a character has the character's layer, as the group passes
// it on (a row's layer is the group's).
inline void ExpectChildLayers(CScene& scene, std::span<const Layer> groups) {
  for (const Layer& row : groups) {
    const auto* group = dynamic_cast<const CSpriteGroup*>(scene.FindObject(row.id));
    ASSERT_NE(group, nullptr) << std::hex << row.id;
    for (const auto& [id, child] : group->GetChildren()) {
      EXPECT_EQ(child->GetLayer(), row.layer) << std::hex << "0x" << id << " of 0x" << row.id;
    }
  }
}

inline void ExpectWalkPoints(CScene& scene, std::span<const WalkPoint> rows) {
  for (const WalkPoint& row : rows) {
    const auto* sprite = dynamic_cast<const CSprite*>(scene.FindObject(row.id));
    ASSERT_NE(sprite, nullptr) << std::hex << row.id;
    EXPECT_EQ(sprite->m_ptWalkPoint, row.point) << std::hex << row.id;
    EXPECT_EQ(sprite->m_nWalkFacing, row.facing) << std::hex << row.id;
  }
}

inline void ExpectHotspots(CScene& scene, std::span<const Hotspot> rows) {
  for (const Hotspot& row : rows) {
    const auto* hotspot = dynamic_cast<const CHotspot*>(scene.FindObject(row.id));
    ASSERT_NE(hotspot, nullptr) << std::hex << row.id;
    EXPECT_EQ(hotspot->m_ptPos, row.pos) << std::hex << row.id;
    EXPECT_EQ(hotspot->m_size.cx, row.width) << std::hex << row.id;
    EXPECT_EQ(hotspot->m_size.cy, row.height) << std::hex << row.id;
    EXPECT_EQ(hotspot->GetLayer(), row.layer) << std::hex << row.id;
  }
}

inline void ExpectLoopCounts(CScene& scene, std::span<const Loops> rows) {
  for (const Loops& row : rows) {
    const auto* sound = dynamic_cast<const CSoundObject*>(scene.FindObject(row.id));
    ASSERT_NE(sound, nullptr) << std::hex << row.id;
    EXPECT_EQ(sound->GetLoopCount(), row.loopCount) << std::hex << row.id;
  }
}

inline void ExpectMouthClips(CScene& scene, std::span<const Mouth> rows) {
  for (const Mouth& row : rows) {
    const auto* clip = dynamic_cast<const CAnimSprite*>(scene.FindObject(row.clip));
    ASSERT_NE(clip, nullptr) << std::hex << row.clip;
    EXPECT_EQ(clip->GetMouthClip(), row.mouth) << std::hex << row.clip;
  }
}

inline void ExpectPriorityPlanes(CScene& scene, std::span<const Planes> rows) {
  for (const Planes& row : rows) {
    const auto* sprite = dynamic_cast<const CSprite*>(scene.FindObject(row.id));
    ASSERT_NE(sprite, nullptr) << std::hex << row.id;
    EXPECT_EQ(sprite->m_bPriorityOn, 1) << std::hex << row.id;
    EXPECT_EQ(sprite->m_nPriorityPlanes, row.planes) << std::hex << row.id;
  }
}

// Each character holds exactly its clips.
inline void ExpectGroups(CScene& scene, std::span<const Group> rows) {
  for (const Group& row : rows) {
    const auto* group = dynamic_cast<const CSpriteGroup*>(scene.FindObject(row.group));
    ASSERT_NE(group, nullptr) << std::hex << row.group;
    for (uint32_t clip : row.clips) {
      EXPECT_TRUE(group->Contains(clip)) << std::hex << "0x" << clip << " in 0x" << row.group;
    }
    EXPECT_EQ(group->GetChildren().size(), row.clips.size()) << std::hex << row.group;
  }
}

// The tappable objects and those that must not be.
inline void ExpectTappable(CScene& scene, std::span<const uint32_t> yes,
                           std::span<const uint32_t> no) {
  for (uint32_t id : yes) EXPECT_TRUE(scene.IsInteractive(id)) << std::hex << id;
  for (uint32_t id : no) EXPECT_FALSE(scene.IsInteractive(id)) << std::hex << id;
}

}  // namespace kit::tables
