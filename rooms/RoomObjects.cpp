/*
 * Turns a room's tables into scene objects and settings, and answers quick questions about clips
 * and the hero. Objects are made with CScene::AddRoomObject and then found again by id, with a
 * dynamic_cast choosing the kind each step needs; a row whose lookup yields nothing is skipped.
 * FindSprite and FindClip log a missing object, while the cast lookups used by the questions,
 * hotspots, sounds and interactive objects stay quiet.
 */
#include "rooms/RoomObjects.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/SpriteGroup.h"
#include "rooms/OwnEntryObjects.h"
#include "rooms/RoomSteps.h"
#include "sound/SoundObject.h"
#include "world/Scene.h"

namespace steps {

void AddObjects(CScene& scene, std::span<const ObjectRow> rows) {
  for (const ObjectRow& row : rows) scene.AddRoomObject(row.entry, row.id);
}

CSpriteGroup* FindGroup(CScene& scene, uint32_t id) {
  return dynamic_cast<CSpriteGroup*>(scene.FindObject(id));
}

CSpriteGroup* AddGroup(CScene& scene, uint32_t groupId, std::span<const uint32_t> clips) {
  // Entry 0 makes the group without a picture; it is then found by id, and null means none was
  // made.
  scene.AddRoomObject(0, groupId);
  CSpriteGroup* group = FindGroup(scene, groupId);
  if (group == nullptr) return nullptr;
  for (uint32_t id : clips) {
    // A missing clip is logged by FindSprite and left out; the rest keep their order.
    if (CSprite* clip = FindSprite(scene, id)) group->AddChild(clip);
  }
  return group;
}

void AddCharacters(CScene& scene, std::span<const CharacterRow> rows) {
  for (const CharacterRow& row : rows) {
    CSpriteGroup* group = AddGroup(scene, row.group, row.clips);
    if (group == nullptr) continue;
    if (row.listenClip != 0) group->SetListenClip(row.listenClip);
    if (row.talkPoint) group->SetTalkPoint(row.talkPoint->x, row.talkPoint->y);
  }
}

void AddHotspots(CScene& scene, std::span<const HotspotRow> rows) {
  // Three passes: every hotspot exists before any layer is set, and SetLayer marks the object list
  // dirty only when a layer changes. An object that is not a hotspot gets its layer but no
  // position or size.
  for (const HotspotRow& row : rows) scene.AddRoomObject(0, row.id);
  for (const HotspotRow& row : rows) SetLayer(scene, row.id, row.layer);
  for (const HotspotRow& row : rows) {
    if (auto* hotspot = dynamic_cast<CHotspot*>(scene.FindObject(row.id))) {
      hotspot->SetPosition(row.position.x, row.position.y);
      hotspot->SetSize(row.width, row.height);
    }
  }
}

void AddInteractive(CScene& scene, std::span<const uint32_t> ids) {
  for (uint32_t id : ids) {
    // Quiet lookup: a missing id is skipped without a log line.
    if (CResource* object = scene.FindObject(id)) scene.AddInteractive(object);
  }
}

void SetPositions(CScene& scene, std::span<const PositionRow> rows) {
  for (const PositionRow& row : rows) {
    if (CSprite* sprite = FindSprite(scene, row.id)) {
      sprite->SetPosition(row.position.x, row.position.y);
    }
  }
}

void SetLayers(CScene& scene, std::span<const LayerRow> rows) {
  for (const LayerRow& row : rows) SetLayer(scene, row.id, row.layer);
}

void SetPriorities(CScene& scene, std::span<const PriorityRow> rows) {
  for (const PriorityRow& row : rows) {
    CSprite* sprite = FindSprite(scene, row.id);
    if (sprite == nullptr) continue;
    // Priority is switched on even when the row gives no planes.
    sprite->SetPriorityOn(1);
    if (row.planes != 0) sprite->SetPriorityPlanes(row.planes);
  }
}

void SetMouthClips(CScene& scene, std::span<const MouthRow> rows) {
  for (const MouthRow& row : rows) {
    if (CAnimSprite* clip = FindClip(scene, row.clip)) clip->SetMouthClip(row.mouth);
  }
}

void SetWalkPoints(CScene& scene, std::span<const WalkPointRow> rows) {
  for (const WalkPointRow& row : rows) {
    if (CSprite* sprite = FindSprite(scene, row.id)) {
      sprite->SetWalkPoint(row.point.x, row.point.y);
      sprite->SetFacing(row.facing);
    }
  }
}

void SetTalkPoints(CScene& scene, std::span<const PositionRow> rows) {
  for (const PositionRow& row : rows) {
    if (CSprite* sprite = FindSprite(scene, row.id)) {
      sprite->SetTalkPoint(row.position.x, row.position.y);
    }
  }
}

void ShowAll(CScene& scene, std::initializer_list<uint32_t> ids, int visible, Force force) {
  // The list's elements live until the call returns, so the span made over them stays valid for
  // the whole loop.
  ShowAll(scene, std::span(ids.begin(), ids.size()), visible, force);
}

void ShowAll(CScene& scene, std::span<const uint32_t> ids, int visible, Force force) {
  for (uint32_t id : ids) Show(scene, id, visible, force);
}

void Swap(CScene& scene, uint32_t show, uint32_t hide, Force force) {
  // Show comes before hide, so when both ids are the same the object ends hidden.
  Show(scene, show, 1, force);
  Show(scene, hide, 0, force);
}

void MakeShadow(CScene& scene, uint32_t id, int opacity) {
  if (CSprite* sprite = FindSprite(scene, id)) {
    sprite->SetDrawFlag10(1);
    sprite->SetOpacity(opacity);
    sprite->SetDrawFlag80(1);
  }
}

void AddSound(CScene& scene, uint32_t id, uint32_t entry, int loopCount) {
  // The loop count is set only when the object made is a sound object.
  scene.AddRoomObject(entry, id);
  if (auto* sound = dynamic_cast<CSoundObject*>(scene.FindObject(id))) {
    sound->SetLoopCount(loopCount);
  }
}

void AddSounds(CScene& scene, std::span<const SoundRow> rows) {
  for (const SoundRow& row : rows) {
    AddSound(scene, row.id, row.entry != 0 ? row.entry : OwnEntry(row.id), row.loopCount);
  }
}

bool ShowsFrame(CScene& scene, uint32_t id, int frame) {
  const auto* clip = dynamic_cast<const CAnimSprite*>(scene.FindObject(id));
  if (clip == nullptr) return false;
  // kLastFrame is resolved per clip: with a last frame of 11, a frame of -1 is compared with 11,
  // while any other frame is compared as given.
  return clip->m_nFrame.load() == (frame == kLastFrame ? clip->LastFrame() : frame);
}

bool ClipDone(CScene& scene, uint32_t id) {
  const auto* clip = dynamic_cast<const CAnimSprite*>(scene.FindObject(id));
  // A finished but hidden clip is not done.
  return clip != nullptr && clip->m_bVisible.load() != 0 && clip->m_bFinished.load() != 0;
}

bool IsVisible(CScene& scene, uint32_t id) {
  const auto* sprite = dynamic_cast<const CSprite*>(scene.FindObject(id));
  return sprite != nullptr && sprite->m_bVisible.load() != 0;
}

bool HeroIn(CScene& scene, const RECT& rect) {
  const CActor* hero = scene.GetHero();
  // InRect treats right and bottom as outside: for a rectangle from 0 to 100 across, a hero at x
  // 100 is not in it. No hero gives false.
  return hero != nullptr && InRect(rect, hero->m_ptPos.x, hero->m_ptPos.y);
}

}  // namespace steps
