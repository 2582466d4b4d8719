#pragma once
// The archive manager: maps .mrf archives read-only, parses their
// directories, decodes entries through its loaders into resources, builds
// game objects from them (the object factory) and caches both per entry
// until the entry, or everything, is released. Each user owns its own
// manager with the archives it needs.
//
// It knows no concrete image, sound or object class: the loaders of those
// formats and the classes of the object kinds are registered from above
// (SetGameParts), and the folder and screen rotation are handed in.
//
// Archive layout (little-endian, unaligned): a 12-byte header (magic 0x0901,
// data offset at 4), a directory of entries (identifier, compression flag,
// part count N, N pairs of stored size and an unused word) up to the data
// offset, then the parts of all entries back to back.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "resources/ObjectFactory.h"
#include "resources/ResourceGroup.h"

class CResource;
class CResourceLoaderList;
class CEntryImage;

struct CMrfEntry {
  uint32_t id = 0;
  uint8_t compression = 0;
  // Per part: stored size, the unused second word, absolute offset.
  std::vector<uint32_t> sizes;
  std::vector<uint32_t> values;
  std::vector<uint64_t> offsets;
};

class CMrfMgr {
 public:
  CMrfMgr();
  virtual ~CMrfMgr();
  CMrfMgr(const CMrfMgr&) = delete;
  CMrfMgr& operator=(const CMrfMgr&) = delete;

  // Adds the loaders of the formats that floors above resources/ own.
  using LoaderFiller = void (*)(CResourceLoaderList& loaders);
  // The loaders that Open creates before the data loader, and the object
  // creators that a new manager starts with: the game's, which the program
  // registers once before it makes any manager. None until then.
  static void SetGameParts(LoaderFiller addLoaders, std::span<const ObjectCreatorRow> creators);

  // Creates the loaders and opens the music (PW42) and cutscene (PW44)
  // archives when asked; 0 as soon as one of them fails.
  bool Open(bool openMusic, bool openCutscenes);
  // Closes every archive, releases everything and drops the loaders; 1.
  int Close();

  bool OpenMain(const std::u16string& path);
  void CloseMain();
  bool OpenMusic(const std::u16string& path);
  void CloseMusic();
  bool OpenCutscenes(const std::u16string& path);
  void CloseCutscenes();

  // Decode every entry of archive `name` in directory order.
  bool LoadAll(const std::u16string& name);
  // As LoadAll; the last background entry's resource.
  CResource* LoadAllGetBackground(const std::u16string& name);
  CResource* Load(uint32_t entryId, const std::u16string& name);
  // Decodes an entry of an archive image of size bytes in memory (the
  // deciphered text archive). An open main archive is closed first, and the
  // image is not kept after the call.
  CResource* LoadFromMemory(uint32_t entryId, const uint8_t* image, size_t size);
  CResource* LoadMusic(uint32_t entryId);
  CResource* LoadCutscene(uint32_t entryId);

  // Parses the directory of an image of size bytes; 0 (directory empty) for
  // a bad magic or a header or directory that does not fit.
  static bool ParseDirectory(std::vector<CMrfEntry>& directory, const uint8_t* image, size_t size);

  // The object factory: builds the class of the object kind from the
  // entry's cached resources (entry 0: a new anonymous group each time).
  CResource* CreateObject(uint32_t entryId, uint32_t objectId);

  // Deletes what was built from the entry, or everything when all is set; 1.
  int Release(uint32_t entryId, bool all);
  // Appends every cached entry's base resource in ascending identifier
  // order, walk-map images excepted; 1.
  int CollectResources(std::vector<CResource*>& list);

  CResourceGroup* FindGroup(uint32_t entryId);
  CResourceGroup* NewGroup(uint32_t entryId);
  CResourceGroup* NewAnonymousGroup();

  // The folder that archive names are looked up in (the program's resource
  // folder); no archive opens by name until it is set.
  void SetFolder(const std::u16string& folder) { m_folder = folder; }
  // The screen rotation that images are prepared for; 0 until set.
  void SetRotation(int rotation) { m_rotation = rotation; }
  // The creators the factory uses; by default the registered ones.
  void SetObjectCreators(std::span<const ObjectCreatorRow> creators) { m_creators = creators; }

 private:
  struct Archive {
    CFileMapping mapping;
    const uint8_t* view = nullptr;
    size_t size = 0;
    std::vector<CMrfEntry> directory;
  };

  std::u16string ArchivePath(const std::u16string& name) const;
  static bool OpenArchive(Archive& archive, const std::u16string& path);
  static void CloseArchive(Archive& archive);
  CResource* LoadFirst(uint32_t entryId, const Archive& archive);
  CResource* DecodeEntry(const CMrfEntry& entry, const Archive& archive);
  // Further parts of an image entry: frame table and palette.
  bool DecodeImageParts(const CMrfEntry& entry, const Archive& archive, CResourceGroup& group,
                        CEntryImage& image);

  std::unique_ptr<CResourceLoaderList> m_pLoaders;
  std::map<uint32_t, std::unique_ptr<CResourceGroup>> m_cache;
  std::vector<std::unique_ptr<CResourceGroup>> m_anonymous;
  Archive m_main;
  std::u16string m_mainPath;
  Archive m_music;
  Archive m_cutscenes;
  std::u16string m_folder;
  int m_rotation = 0;
  std::span<const ObjectCreatorRow> m_creators;
};
