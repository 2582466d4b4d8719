/*
 * A sprite that holds other sprites by id and passes its settings on to them. Each overridden
 * setter first applies the change to the group through CSprite, then hands the same arguments to
 * each child through ForEachChild. Children are stored as pointers that nothing here deletes;
 * AddChild stamps the group's id on a child, and removing a single child by id clears it.
 * SaveChildVisibility and RestoreChildVisibility keep the children's visibility by id across a
 * lock.
 */
#include "objects/SpriteGroup.h"

// The base constructor has already run CSprite::Reset; this adds a fresh child map and clears the
// lock and m_nListenClip.
CSpriteGroup::CSpriteGroup() : CSprite(RES_OBJECT, SUB_SPRITEGROUP) { Reset(); }

// Drops every child entry.
CSpriteGroup::~CSpriteGroup() { Remove(0, 1); }

void CSpriteGroup::Reset() {
  m_pChildren = std::make_unique<ChildMap>();
  m_bLocked = 0;
  m_nListenClip = 0;
}

int CSpriteGroup::AddChild(CSprite* sprite) {
  if (sprite == nullptr) return 0;
  sprite->m_nGroupId = GetId();
  // The child is stamped with the group's id and stored under its own id.
  m_pChildren->emplace(sprite->GetId(), sprite);
  return 1;
}

CSprite* CSpriteGroup::FindChild(uint32_t id) const {
  const auto it = m_pChildren->find(id);
  return it != m_pChildren->end() ? it->second : nullptr;
}

int CSpriteGroup::Remove(uint32_t id, int all) {
  // With all set the id is ignored and every entry goes; a missing id is not an error and still
  // reports 1.
  if (all) {
    m_pChildren->clear();
    return 1;
  }
  const auto it = m_pChildren->find(id);
  if (it != m_pChildren->end()) {
    it->second->m_nGroupId = 0;
    m_pChildren->erase(it);
  }
  return 1;
}

int CSpriteGroup::Contains(uint32_t id) const {
  // The group's own id counts as contained, as does any child's id.
  return id == GetId() || m_pChildren->count(id) != 0 ? 1 : 0;
}

void CSpriteGroup::SaveChildVisibility() {
  // Replaces any earlier snapshot.
  m_mapSavedVisible.clear();
  for (const auto& [id, child] : *m_pChildren) m_mapSavedVisible[id] = child->m_bVisible;
}

void CSpriteGroup::RestoreChildVisibility() {
  for (const auto& [id, child] : *m_pChildren) {
    const auto it = m_mapSavedVisible.find(id);
    // A child added after the snapshot is hidden. Force is 0, so a child using CSprite::Show keeps
    // its visibility while still locked; only the group itself is unlocked afterward.
    child->Show(it != m_mapSavedVisible.end() ? it->second : 0, 0);
  }
  m_bLocked = 0;
}

void CSpriteGroup::SetLayer(uint32_t layer) {
  CSprite::SetLayer(layer);
  ForEachChild([&](CSprite* c) { c->SetLayer(layer); });
}

void CSpriteGroup::Show(int visible, int force) {
  // Force is passed on unchanged, so a locked child that uses CSprite::Show ignores the change
  // unless it is forced.
  CSprite::Show(visible, force);
  ForEachChild([&](CSprite* c) { c->Show(visible, force); });
}

void CSpriteGroup::SetPosition(int x, int y) {
  CSprite::SetPosition(x, y);
  // Children get the same absolute coordinates, not an offset from the group.
  ForEachChild([&](CSprite* c) { c->SetPosition(x, y); });
}

void CSpriteGroup::SetWalkPoint(int x, int y) {
  CSprite::SetWalkPoint(x, y);
  ForEachChild([&](CSprite* c) { c->SetWalkPoint(x, y); });
}

void CSpriteGroup::SetFacing(int degrees) {
  CSprite::SetFacing(degrees);
  ForEachChild([&](CSprite* c) { c->SetFacing(degrees); });
}

void CSpriteGroup::SetPriorityOn(int on) {
  CSprite::SetPriorityOn(on);
  ForEachChild([&](CSprite* c) { c->SetPriorityOn(on); });
}

void CSpriteGroup::SetPriorityPlanes(uint32_t bits) {
  CSprite::SetPriorityPlanes(bits);
  ForEachChild([&](CSprite* c) { c->SetPriorityPlanes(bits); });
}

void CSpriteGroup::SetDrawFlag10(int on) {
  CSprite::SetDrawFlag10(on);
  ForEachChild([&](CSprite* c) { c->SetDrawFlag10(on); });
}

void CSpriteGroup::SetDrawFlag80(int on) {
  CSprite::SetDrawFlag80(on);
  ForEachChild([&](CSprite* c) { c->SetDrawFlag80(on); });
}

void CSpriteGroup::SetOpacity(int percent) {
  CSprite::SetOpacity(percent);
  ForEachChild([&](CSprite* c) { c->SetOpacity(percent); });
}

void CSpriteGroup::SetShadeMode(int mode) {
  CSprite::SetShadeMode(mode);
  ForEachChild([&](CSprite* c) { c->SetShadeMode(mode); });
}

void CSpriteGroup::SetLinkFlags(uint32_t bits) {
  CSprite::SetLinkFlags(bits);
  ForEachChild([&](CSprite* c) { c->SetLinkFlags(bits); });
}

void CSpriteGroup::Unlock() {
  CSprite::Unlock();
  ForEachChild([](CSprite* c) { c->Unlock(); });
}

void CSpriteGroup::Lock() {
  // An already locked group returns at once, so a child unlocked on its own stays unlocked; Unlock
  // has no such check and always passes on to the children.
  if (IsLocked()) return;
  CSprite::Lock();
  ForEachChild([](CSprite* c) { c->Lock(); });
}

void CSpriteGroup::SetWalkMap(CWalkMap* map) {
  CSprite::SetWalkMap(map);
  ForEachChild([&](CSprite* c) { c->SetWalkMap(map); });
}

void CSpriteGroup::SetFootOffset(int dx, int dy) {
  CSprite::SetFootOffset(dx, dy);
  ForEachChild([&](CSprite* c) { c->SetFootOffset(dx, dy); });
}

void CSpriteGroup::SetTalkPoint(int x, int y) {
  CSprite::SetTalkPoint(x, y);
  ForEachChild([&](CSprite* c) { c->SetTalkPoint(x, y); });
}
