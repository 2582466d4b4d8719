/*
 * Tests each part loader (bitmap, palette, frame table and data block) against bytes made by
 * ArchiveWriter. Stored builds one single-part entry and cuts out the part's bytes, Load feeds
 * them to a loader under a storage flag and memory category, and Bytes reads back the decoded
 * block. The round-trip test covers flags 0, 1 and 2 with implicit and explicit data offsets. The
 * remaining tests feed in damaged headers, truncated or corrupt zlib streams and sizes too large
 * for any memory region, all of which must be refused without leaking memory.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <random>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/ImageLoaders.h"
#include "graphics/Palette.h"
#include "resources/DataLoader.h"
#include "resources/MemoryFit.h"
#include "tests/TestSupport.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/ArchiveWriter.h"

namespace {

using PartLoaderTest = test::MemoryFixture;

// The stored bytes of one part, as an entry with the given flag stores it.
std::vector<uint8_t> Stored(const tools::ArchivePart& part, uint8_t flag) {
  tools::ArchiveWriter writer;
  writer.AddEntry(0x10001, flag, {part});
  const std::vector<uint8_t> archive = writer.Build();
  // Skips the first 12 + 14 bytes of the built archive so that what remains starts at the part's
  // own bytes; this depends on the writer's layout for one entry with one part.
  return std::vector<uint8_t>(archive.begin() + 12 + 14, archive.end());
}

std::unique_ptr<CResource> Load(CResourceLoader& loader, const std::vector<uint8_t>& bytes,
                                uint8_t flag, uint32_t category = MEMCAT_DATA) {
  // Ownership of the loader's result passes to the unique_ptr, so each resource is freed at scope
  // end and the final memory checks can expect zero.
  return std::unique_ptr<CResource>(
      loader.LoadFromMemory(bytes.data(), static_cast<uint32_t>(bytes.size()), flag, category));
}

std::vector<uint8_t> Bytes(const CResource& resource) {
  const auto* data = static_cast<const uint8_t*>(resource.GetData());
  return std::vector<uint8_t>(data, data + resource.GetDataSize());
}

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  // Each byte is seed + 7i + i/13, truncated to 8 bits; with seed 1 this gives 1, 8, 15 and so on,
  // and at i = 13 it gives 1 + 91 + 1 = 93, so neighbouring bytes always differ.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 13);
  return bytes;
}

// Every header format decodes the same data whether the entry is stored
// (flags 0 and 2), compressed (flag 1), or places its data by an explicit
// offset equal to the header size.
TEST_F(PartLoaderTest, EveryPartKindRoundTripsStoredAndCompressed) {
  // Each buffer is the padded row size times the row count, so every bitmap is exactly the size
  // its header implies.
  const std::vector<uint8_t> pixels8 = Pattern(tools::BitmapRowSize(3, 8) * 2, 1);
  const std::vector<uint8_t> pixels16 = Pattern(tools::BitmapRowSize(5, 16) * 4, 2);
  const std::vector<uint8_t> pixels24 = Pattern(tools::BitmapRowSize(5, 24) * 3, 3);
  const std::vector<uint16_t> colours = {0xF81F, 0x07E0, 0x001F, 0xFFFF};
  const std::vector<tools::FrameRecord> frames = {{0, 0, 10, 12, -3, 4}, {10, 0, 30, 12, 1, 2}};
  const std::vector<uint8_t> block = Pattern(300, 9);
  for (uint8_t flag : {0, 1, 2}) {
    for (bool explicitOffset : {false, true}) {
      SCOPED_TRACE(testing::Message() << "flag " << int(flag) << " offset " << explicitOffset);
      CBitmapLoader bitmaps;
      struct BitmapCase {
        uint16_t width, height;
        uint8_t bits;
        const std::vector<uint8_t>& pixels;
      };
      for (const BitmapCase& c :
           {BitmapCase{3, 2, 8, pixels8}, {5, 4, 16, pixels16}, {5, 3, 24, pixels24}}) {
        // With an explicit offset the part places its pixels at byte 20; with 0 the loader finds
        // them right after the header.
        auto part = tools::BitmapPart(c.width, c.height, c.bits, c.pixels, explicitOffset ? 20 : 0);
        auto resource = Load(bitmaps, Stored(part, flag), flag, MEMCAT_TEMP);
        auto* bitmap = dynamic_cast<CBitmap*>(resource.get());
        ASSERT_NE(bitmap, nullptr) << int(c.bits);
        EXPECT_EQ(bitmap->GetWidth(), c.width);
        EXPECT_EQ(bitmap->GetHeight(), c.height);
        EXPECT_EQ(bitmap->GetBitsPerPixel(), c.bits);
        EXPECT_EQ(bitmap->GetType(), RES_IMAGE);
        EXPECT_EQ(Bytes(*bitmap), c.pixels);
      }
      CPaletteLoader palettes;
      auto palette =
          Load(palettes, Stored(tools::PalettePart(colours, explicitOffset ? 16 : 0), flag), flag);
      ASSERT_NE(dynamic_cast<CPalette*>(palette.get()), nullptr);
      // Index 3 is the last of the four colours, so reading 0xFFFF shows that the whole table was
      // copied.
      EXPECT_EQ(static_cast<CPalette*>(palette.get())->GetEntry(3), 0xFFFF);
      EXPECT_EQ(palette->GetSubtype(), SUB_PALETTE);
      CFrameTableLoader tables;
      auto table =
          Load(tables, Stored(tools::FrameTablePart(frames, explicitOffset ? 16 : 0), flag), flag);
      auto* frameTable = dynamic_cast<CFrameTable*>(table.get());
      ASSERT_NE(frameTable, nullptr);
      EXPECT_EQ(frameTable->GetFrameCount(), 2u);
      // Frames are indexed from 1 here: frame 2 is the second record, whose right edge is 30, and
      // frame 1's x offset is the first record's -3.
      EXPECT_EQ(frameTable->GetFrameRect(2).right, 30);
      EXPECT_EQ(frameTable->GetFrameOffset(1).x, -3);
      CDataLoader data;
      for (auto [magic, subtype] :
           {std::pair{0x0301, SUB_DATA_0301}, {0x0401, SUB_DATA_0401}, {0x0501, SUB_DATA_0501}}) {
        auto resource =
            Load(data, Stored(tools::DataPart(magic, block, explicitOffset ? 14 : 0), flag), flag);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->GetType(), RES_DATA);
        EXPECT_EQ(resource->GetSubtype(), subtype);
        EXPECT_EQ(Bytes(*resource), block);
      }
    }
  }
  // Every resource made in the loops has been destroyed by now, so any block a loader allocated
  // and lost would show up here.
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(PartLoaderTest, DataBlockNeedsMoreThanItsHeader) {
  CDataLoader loader;
  auto one = tools::DataPart(0x0301, {0x42});
  // A one-byte payload is accepted, but a data part holding only its header is refused.
  EXPECT_NE(Load(loader, Stored(one, 0), 0), nullptr);
  auto empty = tools::DataPart(0x0301, {});
  EXPECT_EQ(Load(loader, Stored(empty, 0), 0), nullptr);
}

TEST_F(PartLoaderTest, LoadersBuildIntoTheNamedCategory) {
  CFrameTableLoader loader;
  auto table = Load(loader, Stored(tools::FrameTablePart({{0, 0, 1, 1, 0, 0}}), 0), 0, MEMCAT_GFX);
  ASSERT_NE(table, nullptr);
  // The table is counted under MEMCAT_GFX, the category passed in, rather than the default
  // MEMCAT_DATA; one frame accounts for 32 bytes.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 32u);
}

// A further part that carries a frame-table header is not a palette.
TEST_F(PartLoaderTest, EachLoaderTakesOnlyItsOwnMagic) {
  const auto frames = Stored(tools::FrameTablePart({{0, 0, 1, 1, 0, 0}}), 0);
  CPaletteLoader palettes;
  CFrameTableLoader tables;
  CBitmapLoader bitmaps;
  CDataLoader data;
  EXPECT_EQ(Load(palettes, frames, 0), nullptr);
  EXPECT_EQ(Load(bitmaps, frames, 0), nullptr);
  EXPECT_EQ(Load(data, frames, 0), nullptr);
  EXPECT_NE(Load(tables, frames, 0), nullptr);
  // A null source is refused even when a nonzero length is given.
  EXPECT_EQ(palettes.LoadFromMemory(nullptr, 100, 0, MEMCAT_DATA), nullptr);
}

// Damaged parts: each case takes a good part and breaks one thing.
TEST_F(PartLoaderTest, MalformedPartsAreRefused) {
  const std::vector<uint8_t> pixels = Pattern(tools::BitmapRowSize(4, 16) * 4, 5);
  const auto bitmap = Stored(tools::BitmapPart(4, 4, 16, pixels), 0);
  const auto bitmapZ = Stored(tools::BitmapPart(4, 4, 16, pixels), 1);
  std::vector<uint16_t> colours(256, 0x1234);
  const auto palette = Stored(tools::PalettePart(colours), 0);
  const auto data = Stored(tools::DataPart(0x0401, Pattern(64, 1)), 0);
  const auto dataZ = Stored(tools::DataPart(0x0401, Pattern(4000, 1)), 1);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    uint8_t flag;
    bool isBitmap;
  };
  std::vector<Case> cases;
  // Takes the vector by value, so every case edits its own copy and the shared good parts stay
  // intact.
  auto with = [](std::vector<uint8_t> bytes, auto change) {
    change(bytes);
    return bytes;
  };
  cases.push_back({"bitmap shorter than its header", {bitmap.begin(), bitmap.begin() + 19}, 0, 1});
  cases.push_back({"data shorter than its header", {data.begin(), data.begin() + 13}, 0, 0});
  cases.push_back({"bitmap pixels cut short", {bitmap.begin(), bitmap.end() - 1}, 0, 1});
  cases.push_back({"data cut short", {data.begin(), data.end() - 1}, 0, 0});
  // Byte 16 of the bitmap header holds the depth; only 8, 16 and 24 round-trip above.
  cases.push_back({"bitmap depth 12", with(bitmap, [](auto& b) { b[16] = 12; }), 0, 1});
  cases.push_back({"bitmap depth 32", with(bitmap, [](auto& b) { b[16] = 32; }), 0, 1});
  cases.push_back({"bitmap total off by one", with(bitmap, [](auto& b) { b[4] += 1; }), 0, 1});
  // Writes 0xFFFF into both 16-bit halves at byte 12, giving a width and height whose pixel size
  // the loader must refuse.
  cases.push_back({"bitmap of 65535 x 65535",
                   with(bitmap, [](auto& b) { test::PutU32(b, 12, 0xFFFFFFFF); }), 0, 1});
  // Declares a total that wraps past 32 bits once other sizes are added to it.
  cases.push_back({"total wraps past 32 bits",
                   with(data, [](auto& b) { test::PutU32(b, 2, 0xFFFFFFFF); }), 0, 0});
  cases.push_back({"data offset past the part",
                   with(data, [](auto& b) { test::PutU32(b, 6, 0xFFFFFFF0); }), 0, 0});
  cases.push_back({"bitmap magic", with(bitmap, [](auto& b) { b[1] = 9; }), 0, 1});
  cases.push_back({"zlib stream damaged", with(dataZ, [](auto& b) { b[20] ^= 0x55; }), 1, 0});
  cases.push_back({"zlib stream cut", {dataZ.begin(), dataZ.end() - 6}, 1, 0});
  cases.push_back({"zlib declares more than it holds",
                   with(dataZ, [](auto& b) { test::PutU32(b, 2, 14 + 4001); }), 1, 0});
  cases.push_back({"zlib declares an impossible size",
                   with(dataZ, [](auto& b) { test::PutU32(b, 2, 0xFFFFFF00); }), 1, 0});
  cases.push_back({"zlib bitmap inflates short",
                   with(bitmapZ,
                        [](auto& b) {
                          // Widening the image to 5 and raising the declared total by 16 keeps the
                          // header consistent, so the refusal has to come from the stream
                          // inflating to fewer bytes than declared.
                          b[12] = 5;
                          b[4] += 16;
                        }),
                   1, 1});
  // The stored bytes of an uncompressed part are not a valid zlib stream under flag 1.
  cases.push_back({"stored part read as zlib", data, 1, 0});

  CBitmapLoader bitmaps;
  CDataLoader blocks;
  for (const Case& c : cases) {
    // The static_cast gives both branches of the conditional one common type.
    CResourceLoader& loader = c.isBitmap ? static_cast<CResourceLoader&>(bitmaps) : blocks;
    EXPECT_EQ(Load(loader, c.bytes, c.flag), nullptr) << c.name;
  }
  CPaletteLoader palettes;
  EXPECT_NE(Load(palettes, palette, 0), nullptr);
  colours.push_back(0);
  // 256 colours load, but a 257th entry makes the palette part invalid.
  EXPECT_EQ(Load(palettes, Stored(tools::PalettePart(colours), 0), 0), nullptr) << "257 colours";
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

// A declared size that no region of the memory image can hold is damaged
// data: refused, not a fatal out-of-memory.
TEST_F(PartLoaderTest, SizesNoMemoryRegionCanHoldAreRefused) {
  // The check fits up to 64 bytes below each category's limit and refuses the limit itself.
  EXPECT_TRUE(MemoryFits(3072000 - 64, MEMCAT_DATA));
  EXPECT_FALSE(MemoryFits(3072000, MEMCAT_DATA));
  EXPECT_TRUE(MemoryFits(2048000 - 64, MEMCAT_TEMP));
  EXPECT_FALSE(MemoryFits(2048000, MEMCAT_TEMP));
  std::mt19937 random(7);
  std::vector<uint8_t> noise(6000);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  std::vector<uint8_t> part = Stored(tools::DataPart(0x0301, noise), 1);
  // A declared size of 4,000,000 exceeds the MEMCAT_DATA limit checked above, so the loader
  // refuses it before inflating.
  test::PutU32(part, 2, 14 + 4000000);  // possible for the stream, not for the memory image
  CDataLoader loader;
  EXPECT_EQ(Load(loader, part, 1), nullptr);
  CBitmap huge;
  // 2000 × 1000 at 2 bytes per pixel needs 4,000,000 bytes, over the limit, while 1600 × 1000 at 1
  // byte needs 1,600,000 and fits.
  EXPECT_FALSE(huge.Create(2000, 1000, 16, -1, MEMCAT_DATA));
  CBitmap wide;
  ASSERT_TRUE(wide.Create(1600, 1000, 8, -1, MEMCAT_DATA));
  EXPECT_FALSE(wide.Prepare(0, true, true)) << "3.2 MB once expanded to 16 bits";
  EXPECT_TRUE(wide.Prepare(0, true, false));
}

// A compressed part whose stream inflates to fewer bytes than its header
// declares must not hand out a block with stale bytes at its end.
TEST_F(PartLoaderTest, ShortInflateIsRefused) {
  std::vector<uint8_t> data = Pattern(100, 3);
  uLongf length = compressBound(data.size());
  std::vector<uint8_t> stream(length);
  compress(stream.data(), &length, data.data(), data.size());
  stream.resize(length);
  std::vector<uint8_t> part(14, 0);
  // The first two bytes hold 0x0301 low byte first, the same magic that DataPart(0x0301) writes.
  part[0] = 0x01;
  part[1] = 0x03;
  // Declares 101 payload bytes, but the stream inflates to 100, so the load must fail.
  test::PutU32(part, 2, 14 + 101);
  part.insert(part.end(), stream.begin(), stream.end());
  CDataLoader loader;
  EXPECT_EQ(Load(loader, part, 1), nullptr);
  // With the declared total matching the 100 inflated bytes, the same stream is accepted.
  test::PutU32(part, 2, 14 + 100);
  EXPECT_NE(Load(loader, part, 1), nullptr);
}

}  // namespace
