/*
 * Manages the resource archives: a main archive reopened by name, plus music and cutscene archives
 * kept mapped from Open to Close. Each directory is parsed into entries of part sizes, values and
 * absolute offsets; decoding an entry picks a KindRule by the kind of its id, loads the first part
 * through the loader list, and for images loads further parts and prepares the image for the
 * current rotation. Decoded entries are cached in groups keyed by entry id, which CreateObject
 * shares.
 */
#include "resources/MrfMgr.h"

#include "base/MemMgr.h"
#include "resources/Bytes.h"
#include "resources/DataLoader.h"
#include "resources/EntryImage.h"
#include "resources/Resource.h"
#include "resources/ResourceLoader.h"

namespace {

// Archive header: magic at 0, data offset at 4; each entry head is an id, a compression byte and a
// part count, followed by 8-byte records of size and value.
constexpr uint16_t kArchiveMagic = 0x0901;
constexpr uint32_t kArchiveHeaderSize = 12;
constexpr uint32_t kEntryHead = 6;
constexpr uint32_t kPartRecord = 8;

// How the entries of each kind are decoded.
enum class ImageRule {
  kNone,        // not an image
  kWithParts,   // frame table and palette parts; prepared as stored
  kBackground,  // further parts ignored; prepared at 16 bits
  kWalkMap,     // 24 bits, kept raw for the walk map
};

struct KindRule {
  uint32_t kind;
  uint32_t category;
  uint32_t subtype;  // 0: the loader's own
  ImageRule image;
};

// A kind missing here decodes to null; subtype 0 keeps the subtype the loader set.
constexpr KindRule kKindRules[] = {
    {MRF_IMAGE, MEMCAT_TEMP, SUB_IMAGE, ImageRule::kWithParts},
    {MRF_SPRITE, MEMCAT_TEMP, SUB_SPRITE_IMAGE, ImageRule::kWithParts},
    {MRF_ANIM, MEMCAT_TEMP, SUB_ANIM_IMAGE, ImageRule::kWithParts},
    {MRF_CURSOR, MEMCAT_TEMP, SUB_CURSOR_IMAGE, ImageRule::kWithParts},
    {MRF_FONT, MEMCAT_TEMP, SUB_FONT_IMAGE, ImageRule::kWithParts},
    {MRF_BACKGROUND, MEMCAT_TEMP, SUB_BACKGROUND, ImageRule::kBackground},
    {MRF_EFFECT, MEMCAT_SOUND, SUB_EFFECT, ImageRule::kNone},
    {MRF_SPEECH, MEMCAT_SOUND, SUB_SPEECH, ImageRule::kNone},
    {MRF_MUSIC, MEMCAT_SOUND, SUB_MUSIC, ImageRule::kNone},
    {MRF_DATA, MEMCAT_DATA, 0, ImageRule::kNone},
    {MRF_WALKMAP, MEMCAT_GFX, SUB_WALKMAP_IMAGE, ImageRule::kWalkMap},
};

const KindRule* FindRule(uint32_t kind) {
  for (const KindRule& rule : kKindRules) {
    if (rule.kind == kind) return &rule;
  }
  return nullptr;
}

// Walk maps are read three bytes a pixel and never prepared; every other
// image is prepared, which only 8- and 16-bit pixels can be.
bool HasDepthFor(ImageRule rule, const CEntryImage& image) {
  const uint32_t bits = image.GetBitsPerPixel();
  return rule == ImageRule::kWalkMap ? bits == 24 : bits == 8 || bits == 16;
}

CMrfMgr::LoaderFiller g_addGameLoaders = nullptr;
std::span<const ObjectCreatorRow> g_gameCreators;

}  // namespace

void CMrfMgr::SetGameParts(LoaderFiller addLoaders, std::span<const ObjectCreatorRow> creators) {
  g_addGameLoaders = addLoaders;
  g_gameCreators = creators;
}

// The creator span is captured here, so SetGameParts must precede construction; the loader filler
// is read at each Open.
CMrfMgr::CMrfMgr() : m_creators(g_gameCreators) {}

CMrfMgr::~CMrfMgr() = default;

bool CMrfMgr::Open(bool openMusic, bool openCutscenes) {
  m_pLoaders = std::make_unique<CResourceLoaderList>();
  if (g_addGameLoaders != nullptr) g_addGameLoaders(*m_pLoaders);
  m_pLoaders->Add(new CDataLoader, MRF_DATA);
  // An empty folder gives an empty path, which OpenArchive refuses, so requesting music or
  // cutscenes then fails Open.
  if (openMusic && !OpenMusic(ArchivePath(u"PW42"))) return false;
  if (openCutscenes && !OpenCutscenes(ArchivePath(u"PW44"))) return false;
  return true;
}

int CMrfMgr::Close() {
  CloseMain();
  CloseMusic();
  CloseCutscenes();
  Release(0, true);
  m_pLoaders.reset();
  return 1;
}

std::u16string CMrfMgr::ArchivePath(const std::u16string& name) const {
  // Folder u"data" and name u"PW42" give u"data/PW42.mrf".
  return m_folder.empty() ? std::u16string() : m_folder + u"/" + name + u".mrf";
}

bool CMrfMgr::OpenArchive(Archive& archive, const std::u16string& path) {
  if (path.empty() || !archive.mapping.Open(path)) return false;
  archive.view = archive.mapping.GetData();
  archive.size = archive.mapping.GetSize();
  // A bad directory leaves the archive open and empty.
  ParseDirectory(archive.directory, archive.view, archive.size);
  return true;
}

void CMrfMgr::CloseArchive(Archive& archive) {
  archive.mapping.Close();
  archive.view = nullptr;
  archive.size = 0;
  archive.directory.clear();
}

bool CMrfMgr::OpenMain(const std::u16string& path) {
  // The same path with a live view reuses the mapping and directory; any other path closes the old
  // archive first.
  if (m_main.view != nullptr && m_mainPath == path) return true;
  CloseMain();
  if (!OpenArchive(m_main, path)) return false;
  m_mainPath = path;
  return true;
}

void CMrfMgr::CloseMain() {
  CloseArchive(m_main);
  m_mainPath.clear();
}

bool CMrfMgr::OpenMusic(const std::u16string& path) {
  // An archive already mapped is kept and the path is ignored.
  return m_music.view != nullptr || OpenArchive(m_music, path);
}

void CMrfMgr::CloseMusic() { CloseArchive(m_music); }

bool CMrfMgr::OpenCutscenes(const std::u16string& path) {
  return m_cutscenes.view != nullptr || OpenArchive(m_cutscenes, path);
}

void CMrfMgr::CloseCutscenes() { CloseArchive(m_cutscenes); }

bool CMrfMgr::LoadAll(const std::u16string& name) {
  if (!OpenMain(ArchivePath(name))) return false;
  for (const CMrfEntry& entry : m_main.directory) DecodeEntry(entry, m_main);
  return true;
}

CResource* CMrfMgr::LoadAllGetBackground(const std::u16string& name) {
  if (!OpenMain(ArchivePath(name))) return nullptr;
  CResource* background = nullptr;
  for (const CMrfEntry& entry : m_main.directory) {
    CResource* resource = DecodeEntry(entry, m_main);
    // The last background entry wins; null when there is none or it failed to decode.
    if (IdKind(entry.id) == MRF_BACKGROUND) background = resource;
  }
  return background;
}

CResource* CMrfMgr::Load(uint32_t entryId, const std::u16string& name) {
  if (!OpenMain(ArchivePath(name))) return nullptr;
  return LoadFirst(entryId, m_main);
}

CResource* CMrfMgr::LoadFromMemory(uint32_t entryId, const uint8_t* image, size_t size) {
  CloseMain();
  if (image == nullptr) return nullptr;
  ParseDirectory(m_main.directory, image, size);
  m_main.view = image;
  m_main.size = size;
  CResource* resource = LoadFirst(entryId, m_main);
  // Everything decoded from the image is a copy; keep no pointer into it.
  CloseMain();
  return resource;
}

CResource* CMrfMgr::LoadMusic(uint32_t entryId) { return LoadFirst(entryId, m_music); }

CResource* CMrfMgr::LoadCutscene(uint32_t entryId) { return LoadFirst(entryId, m_cutscenes); }

CResource* CMrfMgr::LoadFirst(uint32_t entryId, const Archive& archive) {
  if (archive.view == nullptr) return nullptr;
  for (const CMrfEntry& entry : archive.directory) {
    // Only the first entry with that id is decoded.
    if (entry.id == entryId) return DecodeEntry(entry, archive);
  }
  return nullptr;
}

bool CMrfMgr::ParseDirectory(std::vector<CMrfEntry>& directory, const uint8_t* image, size_t size) {
  if (image == nullptr) return false;
  directory.clear();
  if (size < kArchiveHeaderSize || ReadU16(image) != kArchiveMagic) return false;
  const uint32_t dataOffset = ReadU32(image + 4);
  if (dataOffset < kArchiveHeaderSize || dataOffset > size) return false;
  // Part offsets accumulate in 64 bits so many 32-bit sizes cannot wrap; offsets past the end are
  // refused in DecodeEntry.
  uint64_t partOffset = dataOffset;
  uint32_t position = kArchiveHeaderSize;
  while (position < dataOffset) {
    // With a data offset of 30, one entry of one part takes bytes 12 to 25; the 4 bytes left are
    // too few for a head, so the loop stops at 26 and the check below clears the directory.
    if (dataOffset - position < kEntryHead) break;
    CMrfEntry entry;
    entry.id = ReadU32(image + position);
    entry.compression = image[position + 4];
    const uint32_t parts = image[position + 5];
    position += kEntryHead;
    // Division avoids overflowing parts times 8.
    if ((dataOffset - position) / kPartRecord < parts) break;
    for (uint32_t i = 0; i < parts; ++i, position += kPartRecord) {
      entry.sizes.push_back(ReadU32(image + position));
      entry.values.push_back(ReadU32(image + position + 4));
      entry.offsets.push_back(partOffset);
      partOffset += entry.sizes.back();
    }
    directory.push_back(std::move(entry));
  }
  // The directory must end exactly at the data offset; a truncated entry or leftover bytes discard
  // every entry.
  if (position != dataOffset) {
    // The entries run past the data offset.
    directory.clear();
    return false;
  }
  return true;
}

CResource* CMrfMgr::DecodeEntry(const CMrfEntry& entry, const Archive& archive) {
  // The group is created before any check, so an entry that fails stays cached and later calls
  // return that group's base instead of decoding again.
  if (CResourceGroup* cached = FindGroup(entry.id)) return cached->GetBase();
  CResourceGroup* group = NewGroup(entry.id);
  if (entry.sizes.empty()) return nullptr;
  for (size_t i = 0; i < entry.sizes.size(); ++i) {
    if (entry.offsets[i] + entry.sizes[i] > archive.size) return nullptr;
  }
  const uint32_t kind = IdKind(entry.id);
  const KindRule* rule = FindRule(kind);
  if (rule == nullptr || m_pLoaders == nullptr) return nullptr;
  // Only the first part goes to the kind's loader; further parts are decoded only for kWithParts
  // images.
  const uint8_t* first = archive.view + entry.offsets[0];
  CResource* resource = nullptr;
  if (kind == MRF_MUSIC) {
    // A music stream borrows the mapped bytes, so only the music and the
    // cutscene archives (the cutscenes' soundtracks), which stay mapped until
    // Close, may provide it.
    if (&archive != &m_music && &archive != &m_cutscenes) return nullptr;
    resource = m_pLoaders->Borrow(first, entry.sizes[0], kind);
  } else {
    resource = m_pLoaders->Load(first, entry.sizes[0], entry.compression, kind, rule->category);
  }
  if (resource == nullptr) return nullptr;
  auto* image = dynamic_cast<CEntryImage*>(resource);
  // A loader may return a non-image resource, so the cast is checked; before SetBase the resource
  // is deleted here on a mismatch.
  if (rule->image != ImageRule::kNone && (image == nullptr || !HasDepthFor(rule->image, *image))) {
    delete resource;
    return nullptr;
  }
  resource->SetId(entry.id);
  if (rule->subtype != 0) resource->SetSubtype(rule->subtype);
  group->SetBase(resource);
  if (rule->image == ImageRule::kNone) return resource;

  image->SetTargetRotation(m_rotation);
  // Walk maps record the rotation but are never prepared.
  if (rule->image == ImageRule::kWalkMap) return resource;
  if (rule->image == ImageRule::kWithParts) {
    // When a part fails, the base stays in the group but the call returns null.
    if (!DecodeImageParts(entry, archive, *group, *image)) return nullptr;
    image->Prepare(m_rotation, true, false);
  } else {
    // Backgrounds ask Prepare to expand 8-bit pixels, giving the 16 bits noted in ImageRule.
    image->Prepare(m_rotation, true, true);
  }
  return resource;
}

bool CMrfMgr::DecodeImageParts(const CMrfEntry& entry, const Archive& archive,
                               CResourceGroup& group, CEntryImage& image) {
  for (size_t i = 1; i < entry.sizes.size(); ++i) {
    // Each further part is loaded as a palette or frame table and told apart by the subtype the
    // loader assigns.
    std::unique_ptr<CResource> part(m_pLoaders->Load(archive.view + entry.offsets[i],
                                                     entry.sizes[i], entry.compression,
                                                     MRF_PALETTE | MRF_FRAMES, MEMCAT_GFX));
    if (part == nullptr) return false;
    const uint32_t subtype = part->GetSubtype();
    // An image has at most one frame table and one palette.
    if (group.FindResource(subtype) != nullptr) return false;
    part->SetId(entry.id);
    // The image receives a non-owning pointer before the part passes to the group.
    if (subtype == SUB_PALETTE) image.AttachPalette(part.get());
    group.AddResource(subtype, part.release());
  }
  return true;
}

CResource* CMrfMgr::CreateObject(uint32_t entryId, uint32_t objectId) {
  CResourceGroup* group = nullptr;
  // Entry id 0 makes an anonymous group that no id finds and that only Release with all frees.
  if (entryId != 0) {
    group = FindGroup(entryId);
    if (group == nullptr) {
      group = NewGroup(entryId);
    } else if (CResource* existing = group->FindObject(objectId)) {
      return existing;
    }
  } else {
    group = NewAnonymousGroup();
  }
  for (const ObjectCreatorRow& row : m_creators) {
    // The first row whose kind matches is used; a null from it ends the search and leaves the
    // group created.
    if (row.kind != IdKind(objectId)) continue;
    CResource* object = row.create(*group);
    if (object == nullptr) return nullptr;
    object->SetId(objectId);
    group->AddObject(objectId, object);
    return object;
  }
  return nullptr;
}

int CMrfMgr::Release(uint32_t entryId, bool all) {
  if (all) {
    m_cache.clear();
    m_anonymous.clear();
  } else {
    m_cache.erase(entryId);
  }
  return 1;
}

int CMrfMgr::CollectResources(std::vector<CResource*>& list) {
  for (const auto& [id, group] : m_cache) {
    CResource* base = group->GetBase();
    if (base == nullptr) continue;
    // Walk map images are never collected.
    if (base->GetType() == RES_IMAGE && base->GetSubtype() == SUB_WALKMAP_IMAGE) continue;
    list.push_back(base);
  }
  return 1;
}

CResourceGroup* CMrfMgr::FindGroup(uint32_t entryId) {
  const auto it = m_cache.find(entryId);
  return it == m_cache.end() ? nullptr : it->second.get();
}

CResourceGroup* CMrfMgr::NewGroup(uint32_t entryId) {
  // Any group already under this id is replaced.
  auto& slot = m_cache[entryId];
  slot = std::make_unique<CResourceGroup>();
  return slot.get();
}

CResourceGroup* CMrfMgr::NewAnonymousGroup() {
  m_anonymous.push_back(std::make_unique<CResourceGroup>());
  return m_anonymous.back().get();
}
