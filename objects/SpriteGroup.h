#pragma once
// A character made of several clips: one object that holds its child sprites
// by identifier and passes the room scripts' settings on to all of them. A
// group is never drawn or hit-tested itself.
#include <map>
#include <memory>

#include "objects/Sprite.h"

class CSpriteGroup : public CSprite {
 public:
  using ChildMap = std::map<uint32_t, CSprite*>;

  CSpriteGroup();
  ~CSpriteGroup() override;

  void SetLayer(uint32_t layer) override;
  void Show(int visible, int force) override;
  void SetPosition(int x, int y) override;
  void SetWalkPoint(int x, int y) override;
  void SetFacing(int degrees) override;
  void SetPriorityOn(int on) override;
  void SetPriorityPlanes(uint32_t bits) override;
  void SetDrawFlag10(int on) override;
  void SetDrawFlag80(int on) override;
  void SetOpacity(int percent) override;
  void SetShadeMode(int mode) override;
  void SetLinkFlags(uint32_t bits) override;
  void Unlock() override;
  void Lock() override;
  void SetWalkMap(CWalkMap* map) override;
  void SetFootOffset(int dx, int dy) override;
  void SetTalkPoint(int x, int y) override;

  void Reset();
  int AddChild(CSprite* sprite);
  CSprite* FindChild(uint32_t id) const;
  int Remove(uint32_t id, int all);
  int Contains(uint32_t id) const;
  const ChildMap& GetChildren() const { return *m_pChildren; }
  void SaveChildVisibility();
  void RestoreChildVisibility();
  void SetListenClip(uint32_t id) { m_nListenClip = id; }
  uint32_t GetListenClip() const { return m_nListenClip; }

  std::unique_ptr<ChildMap> m_pChildren;
  std::map<uint32_t, int32_t> m_mapSavedVisible;
  uint32_t m_nListenClip = 0;

 private:
  template <typename F>
  void ForEachChild(F f) {
    for (auto& [id, child] : *m_pChildren) f(child);
  }
};
