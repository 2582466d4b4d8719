/*
 * Owns a base resource and two keyed maps of resources, and deletes whatever a call replaces or
 * removes. Adding under an existing key deletes the old value first, and Clear empties the group
 * in the order base, objects, sub-resources.
 */
#include "resources/ResourceGroup.h"

#include "resources/Resource.h"

CResourceGroup::~CResourceGroup() { Clear(); }

void CResourceGroup::SetBase(CResource* resource) {
  // Setting the same pointer again keeps it alive instead of deleting it.
  if (resource != m_pBase) DeleteBase();
  m_pBase = resource;
}

void CResourceGroup::DeleteBase() {
  delete m_pBase;
  m_pBase = nullptr;
}

void CResourceGroup::AddObject(uint32_t objectId, CResource* object) {
  Remove(m_objects, objectId, false);
  m_objects[objectId] = object;
}

CResource* CResourceGroup::FindObject(uint32_t objectId) const {
  const auto it = m_objects.find(objectId);
  return it == m_objects.end() ? nullptr : it->second;
}

void CResourceGroup::RemoveObject(uint32_t objectId, bool all) { Remove(m_objects, objectId, all); }

void CResourceGroup::AddResource(uint32_t subtype, CResource* resource) {
  Remove(m_resources, subtype, false);
  m_resources[subtype] = resource;
}

CResource* CResourceGroup::FindResource(uint32_t subtype) const {
  const auto it = m_resources.find(subtype);
  return it == m_resources.end() ? nullptr : it->second;
}

void CResourceGroup::RemoveResource(uint32_t subtype, bool all) {
  Remove(m_resources, subtype, all);
}

void CResourceGroup::Clear() {
  DeleteBase();
  RemoveObject(0, true);
  RemoveResource(0, true);
}

void CResourceGroup::Remove(std::map<uint32_t, CResource*>& map, uint32_t key, bool all) {
  // With all set, the key is ignored and every value in the map is deleted.
  if (all) {
    for (auto& [id, resource] : map) delete resource;
    map.clear();
    return;
  }
  const auto it = map.find(key);
  // An absent key leaves the map unchanged.
  if (it == map.end()) return;
  delete it->second;
  map.erase(it);
}
