// The snapshot's blob: building it from the fields and reading it back.
#include <cstring>
#include <memory>

#include "graphics/Bitmap.h"
#include "resources/Bytes.h"
#include "resources/MemoryFit.h"
#include "base/MemMgr.h"
#include "world/SaveState.h"

namespace {

// Header offsets.
constexpr uint32_t kCountVars = 8;
// Offsets 0 and 4 hold the room and the reserved word, and each count is a 32-bit word.
constexpr uint32_t kCountOwnership = 12;
constexpr uint32_t kCountInventory = 16;
constexpr uint32_t kScroll = 20;
constexpr uint32_t kCountTexts = 24;
constexpr uint32_t kCountObjects = 28;
constexpr uint32_t kCountLinks = 32;
// Hero x sits at 36 and y at 38, 16 bits each; the camera uses 44 and 46 the same way.
constexpr uint32_t kHeroX = 36;
constexpr uint32_t kHeroDir = 40;
constexpr uint32_t kCameraX = 44;
constexpr uint32_t kName = 48;
// Sixteen units from 48 end at 80, where the thumbnail width starts. Serialize writes at most 15
// units, so the last one stays zero.
constexpr uint32_t kNameUnits = 16;
constexpr uint32_t kThumbWidth = 80;
constexpr uint32_t kThumbHeight = 84;
constexpr uint32_t kThumbBits = 88;

// A pair record is an id and four more bytes. A link record is two words and a cursor byte with no
// padding.
constexpr uint32_t kPairSize = 8;
constexpr uint32_t kLinkSize = 9;

// The pixel bytes the blob carries are the bitmap's row stride for the fixed width and depth,
// times the fixed height.
uint32_t ThumbnailBlockSize() {
  return CBitmap::StrideFor(kThumbnailWidth, kThumbnailBits) * kThumbnailHeight;
}

// Positions are stored in 16 bits; they come back with their sign.
int32_t ReadCoordinate(const uint8_t* p) { return static_cast<int16_t>(ReadU16(p)); }

// Appends fields at a moving pointer without bounds, so the caller sizes the buffer first;
// Serialize's writes end exactly at its end.
class BlobWriter {
 public:
  explicit BlobWriter(uint8_t* at) : m_at(at) {}
  void U32(uint32_t v) {
    WriteU32(m_at, v);
    m_at += 4;
  }
  void U8(uint8_t v) { *m_at++ = v; }
  void Bytes(const uint8_t* data, size_t size) {
    std::memcpy(m_at, data, size);
    m_at += size;
  }
  // Skipped bytes stay zero because the blob buffer is value-initialised.
  void Skip(size_t size) { m_at += size; }

 private:
  uint8_t* m_at;
};

}  // namespace

int CSaveState::Serialize() {
  const CBitmap* thumb = m_pThumbnail;
  const uint32_t pixels = ThumbnailBlockSize();
  // Only the fixed thumbnail size is accepted, so ParseAll can locate the pixel block from
  // constants alone.
  if (thumb == nullptr || thumb->GetWidth() != kThumbnailWidth ||
      thumb->GetHeight() != kThumbnailHeight || thumb->GetBitsPerPixel() != kThumbnailBits ||
      thumb->GetRawPixels() == nullptr || thumb->GetDataSize() < pixels) {
    return 0;
  }
  // The sum is taken in 64 bits. With 1 variable, 2 item flags and 3 inventory ids, it is 92 + 8*3
  // + 4*3 + pixels.
  const uint64_t size =
      kSaveStateHeaderSize +
      uint64_t{kPairSize} *
          (m_vars.size() + m_itemFlags.size() + m_textFlags.size() + m_objectStates.size()) +
      4 * uint64_t{m_inventory.size()} + uint64_t{kLinkSize} * m_linkFlags.size() + pixels;
  // Any larger total cannot be stored as the 32-bit data size.
  if (size > 0xFFFFFFFFu) return 0;
  auto* blob = new uint8_t[size]();

  uint8_t* header = blob;
  WriteU32(header, m_room);
  WriteU32(header + 4, m_reserved);
  WriteU32(header + kCountVars, uint32_t(m_vars.size()));
  WriteU32(header + kCountOwnership, uint32_t(m_itemFlags.size()));
  WriteU32(header + kCountInventory, uint32_t(m_inventory.size()));
  WriteU32(header + kScroll, uint32_t(m_inventoryScroll));
  WriteU32(header + kCountTexts, uint32_t(m_textFlags.size()));
  WriteU32(header + kCountObjects, uint32_t(m_objectStates.size()));
  WriteU32(header + kCountLinks, uint32_t(m_linkFlags.size()));
  // Coordinates are cut to 16 bits and ReadCoordinate sign-extends them: -5 comes back as -5, but
  // 40000 comes back as -25536.
  WriteU16(header + kHeroX, uint16_t(m_heroPos.x));
  WriteU16(header + kHeroX + 2, uint16_t(m_heroPos.y));
  WriteU32(header + kHeroDir, uint32_t(m_heroDir));
  WriteU16(header + kCameraX, uint16_t(m_cameraPos.x));
  WriteU16(header + kCameraX + 2, uint16_t(m_cameraPos.y));
  // Names longer than 15 units are cut, and the zeroed buffer supplies the terminating unit.
  for (size_t i = 0; i < m_name.size() && i < kSaveNameLength; ++i) {
    WriteU16(header + kName + 2 * i, m_name[i]);
  }
  WriteU32(header + kThumbWidth, kThumbnailWidth);
  WriteU32(header + kThumbHeight, kThumbnailHeight);
  header[kThumbBits] = kThumbnailBits;

  BlobWriter out(blob + kSaveStateHeaderSize);
  // Maps are written in ascending id order, and ParseAll reads the sections back in this same
  // sequence.
  for (const auto& [id, value] : m_vars) out.U32(id), out.U32(uint32_t(value));
  for (const auto& [id, flag] : m_itemFlags) out.U32(id), out.U32(flag);
  for (const uint32_t id : m_inventory) out.U32(id);
  for (const auto& [id, flag] : m_textFlags) out.U32(id), out.U8(flag), out.Skip(3);
  for (const auto& [id, bytes] : m_objectStates) out.U32(id), out.Bytes(bytes.data(), 4);
  for (const CLinkFlag& link : m_linkFlags) {
    out.U32(link.objectId), out.U32(link.key), out.U8(link.cursor);
  }
  out.Bytes(thumb->GetRawPixels(), pixels);

  SetData(blob, uint32_t(size), true, true);
  return 1;
}

bool CSaveState::Parse(bool nameOnly) {
  const auto* blob = static_cast<const uint8_t*>(GetData());
  const uint32_t size = GetDataSize();
  // A block shorter than the header cannot hold even the name.
  if (blob == nullptr || size < kSaveStateHeaderSize) return false;
  if (!nameOnly) return ParseAll(blob, size);
  std::u16string name;
  // Stops at the first zero unit; a name filling all 16 units without a terminator is taken whole.
  for (uint32_t i = 0; i < kNameUnits; ++i) {
    const char16_t unit = ReadU16(blob + kName + 2 * i);
    if (unit == 0) break;
    name.push_back(unit);
  }
  m_name = std::move(name);
  return true;
}

bool CSaveState::ParseAll(const uint8_t* blob, uint32_t size) {
  // Every count and the thumbnail must account for the blob exactly, in
  // 64 bits so that no count can wrap the sum.
  const uint64_t nv = ReadU32(blob + kCountVars);
  const uint64_t no = ReadU32(blob + kCountOwnership);
  const uint64_t ni = ReadU32(blob + kCountInventory);
  const uint64_t nt = ReadU32(blob + kCountTexts);
  const uint64_t ns = ReadU32(blob + kCountObjects);
  const uint64_t nl = ReadU32(blob + kCountLinks);
  // For example, nv = 2, ni = 1 and all other counts 0 give need 92 + 16 + 4 = 112. The block must
  // then be exactly 112 plus the pixel bytes.
  const uint64_t need =
      kSaveStateHeaderSize + kPairSize * (nv + no + nt + ns) + 4 * ni + kLinkSize * nl;
  const uint32_t pixels = ThumbnailBlockSize();
  if (ReadU32(blob + kThumbWidth) != kThumbnailWidth ||
      ReadU32(blob + kThumbHeight) != kThumbnailHeight || blob[kThumbBits] != kThumbnailBits ||
      need + pixels != size || !MemoryFits(pixels, MEMCAT_GFX)) {
    return false;
  }
  // The thumbnail is made before any field changes, so a failed Create leaves the snapshot
  // untouched and unique_ptr frees the bitmap.
  auto thumb = std::make_unique<CBitmap>();
  if (!thumb->Create(kThumbnailWidth, kThumbnailHeight, kThumbnailBits, -1, MEMCAT_GFX)) {
    return false;
  }
  thumb->SetSubtype(SUB_IMAGE);

  // Rereads the name from the same data block; it succeeds because the size was already checked.
  Parse(true);
  m_room = ReadU32(blob);
  m_reserved = ReadU32(blob + 4);
  m_inventoryScroll = ReadI32(blob + kScroll);
  m_heroPos = {ReadCoordinate(blob + kHeroX), ReadCoordinate(blob + kHeroX + 2)};
  m_heroDir = ReadI32(blob + kHeroDir);
  m_cameraPos = {ReadCoordinate(blob + kCameraX), ReadCoordinate(blob + kCameraX + 2)};

  const uint8_t* at = blob + kSaveStateHeaderSize;
  m_vars.clear();
  // emplace keeps the first record of a repeated id, but the pointer still advances, so later
  // sections stay aligned.
  for (uint64_t i = 0; i < nv; ++i, at += kPairSize) m_vars.emplace(ReadU32(at), ReadI32(at + 4));
  m_itemFlags.clear();
  for (uint64_t i = 0; i < no; ++i, at += kPairSize) {
    m_itemFlags.emplace(ReadU32(at), ReadU32(at + 4));
  }
  m_inventory.clear();
  // The inventory is a vector, so it keeps the file's order and any repeated ids.
  for (uint64_t i = 0; i < ni; ++i, at += 4) m_inventory.push_back(ReadU32(at));
  m_textFlags.clear();
  for (uint64_t i = 0; i < nt; ++i, at += kPairSize) m_textFlags.emplace(ReadU32(at), at[4]);
  m_objectStates.clear();
  for (uint64_t i = 0; i < ns; ++i, at += kPairSize) {
    m_objectStates.emplace(ReadU32(at), CObjectStateBytes{at[4], at[5], at[6], at[7]});
  }
  m_linkFlags.clear();
  for (uint64_t i = 0; i < nl; ++i, at += kLinkSize) {
    m_linkFlags.push_back({ReadU32(at), ReadU32(at + 4), at[8]});
  }
  // Since need + pixels equals size, at now points to exactly the last pixel-block bytes.
  std::memcpy(thumb->GetRawPixels(), at, pixels);
  // The old thumbnail is released only after every check passed. The new one counts as owned
  // because FreeThumbnail cleared the borrowed flag.
  FreeThumbnail();
  m_pThumbnail = thumb.release();
  return true;
}
