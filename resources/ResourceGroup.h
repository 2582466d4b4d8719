#pragma once
// The cache of one decoded archive entry (or of objects built without one):
// its base resource, the game objects built from it by object identifier,
// and its frame table (13) and palette (15) by subtype. The group owns all of
// them; deleting it deletes the base first, then the objects, then the
// sub-resources.
#include <cstdint>
#include <map>

class CResource;

class CResourceGroup {
 public:
  CResourceGroup() = default;
  virtual ~CResourceGroup();
  CResourceGroup(const CResourceGroup&) = delete;
  CResourceGroup& operator=(const CResourceGroup&) = delete;

  void SetBase(CResource* resource);
  CResource* GetBase() const { return m_pBase; }
  void DeleteBase();

  void AddObject(uint32_t objectId, CResource* object);
  CResource* FindObject(uint32_t objectId) const;
  // Deletes the object under objectId, or every object when all is set.
  void RemoveObject(uint32_t objectId, bool all);

  void AddResource(uint32_t subtype, CResource* resource);
  CResource* FindResource(uint32_t subtype) const;
  void RemoveResource(uint32_t subtype, bool all);

  void Clear();

 private:
  static void Remove(std::map<uint32_t, CResource*>& map, uint32_t key, bool all);

  CResource* m_pBase = nullptr;
  std::map<uint32_t, CResource*> m_objects;
  std::map<uint32_t, CResource*> m_resources;
};
