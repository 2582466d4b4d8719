#pragma once
// The loader interface: an object that recognises one part format, builds the
// matching resource and fills its data block, and may also save and load that
// resource as a file of its own. Loaders serve the entry kinds of their mask.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResource;

class CResourceLoader {
 public:
  virtual ~CResourceLoader() = default;

  // Writes the resource as a file of this format.
  virtual bool SaveToFile(const std::u16string& path, CResource* resource);
  // Decodes one part of size bytes; compressed is the entry's compression
  // flag (only the value 1 means zlib). The caller owns the result.
  virtual CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                                    uint32_t memCategory) = 0;
  // A resource that reads the part's stored bytes in place (they must
  // outlive it), for formats that can be used as stored; null by default.
  virtual CResource* BorrowFromMemory(const uint8_t* data, uint32_t size);
  virtual CResource* LoadFromFile(const std::u16string& path);
  virtual void SetKindMask(uint32_t mask) { m_kindMask = mask; }
  virtual uint32_t GetKindMask() const { return m_kindMask; }

 private:
  uint32_t m_kindMask = 0;
};

// An ordered list of loaders, which it owns.
class CResourceLoaderList {
 public:
  // Gives the loader its mask and appends it; 1.
  int Add(CResourceLoader* loader, uint32_t kindMask);
  // The first result of the loaders whose mask shares a bit with kindMask.
  CResource* Load(const uint8_t* data, uint32_t size, uint8_t compressed, uint32_t kindMask,
                  uint32_t memCategory);
  // The first borrowed resource of the loaders whose mask shares a bit with
  // kindMask.
  CResource* Borrow(const uint8_t* data, uint32_t size, uint32_t kindMask);
  CResource* LoadFile(const std::u16string& path);
  bool SaveFile(const std::u16string& path, CResource* resource);

 private:
  std::vector<std::unique_ptr<CResourceLoader>> m_loaders;
};
