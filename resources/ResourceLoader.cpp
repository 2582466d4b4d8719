/*
 * The list owns each loader it is given and asks them in the order they were added, so the first
 * matching loader whose call succeeds wins. The base class's defaults fail, so loaders that do not
 * override them are passed over.
 */
#include "resources/ResourceLoader.h"

bool CResourceLoader::SaveToFile(const std::u16string&, CResource*) { return false; }

CResource* CResourceLoader::BorrowFromMemory(const uint8_t*, uint32_t) { return nullptr; }

CResource* CResourceLoader::LoadFromFile(const std::u16string&) { return nullptr; }

int CResourceLoaderList::Add(CResourceLoader* loader, uint32_t kindMask) {
  // The pointer goes into a unique_ptr, so the list deletes the loader along with itself.
  loader->SetKindMask(kindMask);
  m_loaders.emplace_back(loader);
  return 1;
}

CResource* CResourceLoaderList::Load(const uint8_t* data, uint32_t size, uint8_t compressed,
                                     uint32_t kindMask, uint32_t memCategory) {
  for (const auto& loader : m_loaders) {
    if ((loader->GetKindMask() & kindMask) == 0) continue;
    if (CResource* resource = loader->LoadFromMemory(data, size, compressed, memCategory)) {
      return resource;
    }
  }
  return nullptr;
}

CResource* CResourceLoaderList::Borrow(const uint8_t* data, uint32_t size, uint32_t kindMask) {
  for (const auto& loader : m_loaders) {
    if ((loader->GetKindMask() & kindMask) == 0) continue;
    if (CResource* resource = loader->BorrowFromMemory(data, size)) return resource;
  }
  return nullptr;
}

CResource* CResourceLoaderList::LoadFile(const std::u16string& path) {
  for (const auto& loader : m_loaders) {
    // File loading and saving ignore the kind masks, so every loader is tried in turn.
    if (CResource* resource = loader->LoadFromFile(path)) return resource;
  }
  return nullptr;
}

bool CResourceLoaderList::SaveFile(const std::u16string& path, CResource* resource) {
  for (const auto& loader : m_loaders) {
    if (loader->SaveToFile(path, resource)) return true;
  }
  return false;
}
