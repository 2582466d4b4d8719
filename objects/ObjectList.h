#pragma once
// The per-screen register of what is drawn and what answers the stylus: the
// interface list (screen coordinates) and the scene list (world coordinates),
// each ordered by drawing layer, highest first. It turns pen events into
// pointer codes, hands them to the interface elements, draws both lists back
// to front and finds the frontmost object under the stylus.
#include <cstdint>
#include <vector>

#include "objects/PointerCode.h"

class CPreDraw;
class CResource;
class CSoundSystem;
class CWalkMap;

class CObjectList {
 public:
  CObjectList();
  virtual ~CObjectList();

  int AddGuiObject(CResource* object);
  int AddSceneObject(CResource* object);
  int RemoveGuiObject(CResource* object, int all);
  int RemoveSceneObject(CResource* object, int all);
  void MarkDirty() { m_bDirty = 1; }
  int SetPointer(int x, int y, int worldX, int worldY, int mode);
  PointerCode ClassifyPointer(CResource*& object);
  CResource* ObjectAt(int x, int y, int worldX, int worldY);
  int UpdateInput();
  int DrawGui(CPreDraw* pd, CSoundSystem* sound);
  int DrawScene(CPreDraw* pd, CSoundSystem* sound);
  void ResetEvent() { m_nEventCode = PC_NONE; }
  void SortGuiList() { Sort(m_vGui); }
  void SortSceneList() { Sort(m_vScene); }

  const std::vector<CResource*>& GetGuiList() const { return m_vGui; }
  const std::vector<CResource*>& GetSceneList() const { return m_vScene; }

  int32_t m_nScreenX = 0;
  int32_t m_nScreenY = 0;
  int32_t m_nWorldX = 0;
  int32_t m_nWorldY = 0;
  int32_t m_nMode = 0;
  std::vector<CResource*> m_vGui;
  std::vector<CResource*> m_vScene;
  int32_t m_nEventCode = PC_NONE;
  CResource* m_pObjectUnder = nullptr;
  CWalkMap* m_pWalkMap = nullptr;
  int32_t m_bDirty = 0;

 private:
  static void Insert(std::vector<CResource*>& list, CResource* object);
  static void Sort(std::vector<CResource*>& list);
  int Remove(std::vector<CResource*>& list, CResource* object, int all);
  int DrawPass(const std::vector<CResource*>& list, bool gui, CPreDraw* pd, CSoundSystem* sound);
};
