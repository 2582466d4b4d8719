/*
 * Tests how CMrfMgr opens archive files, decodes entries by the kind in their identifier, caches
 * them in groups and releases them. The fixture opens the manager on a temporary folder. Each test
 * writes archives with the tools writer, calls Load, LoadAll or LoadFromMemory, and inspects the
 * resources and groups that result. Several tests check that the memory manager's used total
 * returns to zero, so failed and released decodes must free everything they built. The
 * damaged-archive cases rely on the directory layout: a 12-byte header with the data offset at
 * byte 4, six bytes per entry and eight per part.
 */
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/Palette.h"
#include "tests/TestSupport.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

using test::Image;
using test::Pixels;
using tools::ArchiveWriter;

using MrfMgrTest = test::ArchiveFixture;

const std::vector<tools::FrameRecord> kFrames = {{0, 0, 2, 3, 0, 0}, {2, 0, 4, 3, 1, 1}};
const std::vector<uint16_t> kColours = {0xF81F, 0x1111, 0x2222, 0x3333};

// Reads one pixel of the prepared image: a byte for 8-bit images, otherwise a 16-bit value.
uint16_t PreparedPixel(const CBitmap& bitmap, uint32_t column, uint32_t row) {
  const uint8_t* line = bitmap.GetPrepared()->GetRow(row);
  return bitmap.GetBitsPerPixel() == 8 ? line[column]
                                       : reinterpret_cast<const uint16_t*>(line)[column];
}

// The decoding table: what each entry kind decodes to, stored and compressed.
TEST_F(MrfMgrTest, EntriesDecodeByTheirKind) {
  // Flags 0 and 1 give the stored and compressed forms of every entry, and both must decode the
  // same way.
  for (uint8_t flag : {0, 1}) {
    SCOPED_TRACE(int(flag));
    ArchiveWriter writer;
    const std::vector<uint8_t> block = {1, 2, 3, 4, 5};
    writer.AddEntry(0x10001, flag,
                    {Image(8), tools::PalettePart(kColours), tools::FrameTablePart(kFrames)});
    writer.AddEntry(0x40001, flag, {Image(16)});
    writer.AddEntry(0x80001, flag, {Image(16), tools::FrameTablePart(kFrames)});
    writer.AddEntry(0x100001, flag, {Image(16), tools::FrameTablePart(kFrames)});
    writer.AddEntry(0x200001, flag, {Image(8), tools::PalettePart(kColours)});
    writer.AddEntry(0x20001, flag, {Image(8), tools::PalettePart(kColours)});
    // 5×2 pixels at three bytes each. A walk map keeps its raw pixels and is never prepared.
    writer.AddEntry(0x8000001, flag, {tools::BitmapPart(5, 2, 24, Pixels(5, 2, 24))});
    writer.AddEntry(0x4000002, flag, {tools::DataPart(0x0401, block)});
    writer.AddEntry(0x400001, flag, {tools::DataPart(0x0301, block)});
    writer.AddEntry(0x10002, flag, {});
    Write("PW10", writer);

    struct Expect {
      uint32_t id;
      uint32_t type;
      uint32_t subtype;
      int bits;  // prepared depth; 0 for unprepared or no image
    };
    // The background 0x20001 is written as 8-bit with a palette, yet it is expected prepared at 16
    // bits.
    const Expect table[] = {
        {0x10001, RES_IMAGE, SUB_IMAGE, 8},           {0x40001, RES_IMAGE, SUB_SPRITE_IMAGE, 16},
        {0x80001, RES_IMAGE, SUB_ANIM_IMAGE, 16},     {0x100001, RES_IMAGE, SUB_CURSOR_IMAGE, 16},
        {0x200001, RES_IMAGE, SUB_FONT_IMAGE, 8},     {0x20001, RES_IMAGE, SUB_BACKGROUND, 16},
        {0x8000001, RES_IMAGE, SUB_WALKMAP_IMAGE, 0}, {0x4000002, RES_DATA, SUB_DATA_0401, 0},
    };
    for (const Expect& e : table) {
      CResource* resource = m_mgr.Load(e.id, u"PW10");
      ASSERT_NE(resource, nullptr) << std::hex << e.id;
      EXPECT_EQ(resource->GetId(), e.id);
      EXPECT_EQ(resource->GetType(), e.type) << std::hex << e.id;
      EXPECT_EQ(resource->GetSubtype(), e.subtype) << std::hex << e.id;
      // Every freshly decoded resource reports itself as changed.
      EXPECT_TRUE(resource->IsChanged());
      if (auto* image = dynamic_cast<CBitmap*>(resource)) {
        if (e.bits == 0) {
          EXPECT_EQ(image->GetPrepared(), nullptr);
          EXPECT_NE(image->GetRawPixels(), nullptr);
        } else {
          ASSERT_NE(image->GetPrepared(), nullptr) << std::hex << e.id;
          EXPECT_EQ(image->GetBitsPerPixel(), e.bits) << std::hex << e.id;
          // Once an image is prepared its raw data is gone. Only unprepared images keep it.
          EXPECT_EQ(image->GetData(), nullptr) << "raw pixels dropped";
        }
      }
    }
    EXPECT_EQ(m_mgr.Load(0x400001, u"PW10"), nullptr) << "not an entry kind";
    EXPECT_EQ(m_mgr.Load(0x10002, u"PW10"), nullptr) << "no parts";
    EXPECT_EQ(m_mgr.Load(0x10003, u"PW10"), nullptr) << "not in the directory";

    // The image's palette and frame table sit in its group under the entry's
    // identifier; the background ignores its palette part and is 16-bit.
    CResourceGroup* group = m_mgr.FindGroup(0x10001);
    // The group's base is the image. Its palette and frames are found by subtype, and each carries
    // the entry's identifier.
    auto* image = static_cast<CBitmap*>(group->GetBase());
    auto* palette = dynamic_cast<CPalette*>(group->FindResource(SUB_PALETTE));
    auto* frames = dynamic_cast<CFrameTable*>(group->FindResource(SUB_FRAMETABLE));
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(image->GetPalette(), palette);
    EXPECT_EQ(palette->GetId(), 0x10001u);
    EXPECT_EQ(frames->GetId(), 0x10001u);
    EXPECT_EQ(frames->GetFrameCount(), 2u);
    auto* background = static_cast<CBitmap*>(m_mgr.FindGroup(0x20001)->GetBase());
    EXPECT_EQ(background->GetPalette(), nullptr);
    EXPECT_EQ(m_mgr.FindGroup(0x20001)->FindResource(SUB_PALETTE), nullptr);
    // Pixel (1, 0) of an 8-bit image with seed 1 holds 1 + 1 + 0 = 2. The background keeps that
    // index as the 16-bit value 2 instead of looking it up in a palette.
    EXPECT_EQ(PreparedPixel(*background, 1, 0), 2u) << "index kept as a 16-bit value";
    // Releasing everything between the two passes makes the compressed pass decode afresh instead
    // of returning cached entries.
    m_mgr.Release(0, true);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MrfMgrTest, ImagesArePreparedForRotationZeroWithoutAScreen) {
  ArchiveWriter writer;
  writer.AddEntry(0x40001, 0, {tools::BitmapPart(4, 3, 16, Pixels(4, 3, 16))});
  Write("PW10", writer);
  auto* image = static_cast<CBitmap*>(m_mgr.Load(0x40001, u"PW10"));
  ASSERT_NE(image, nullptr);
  // The test has no screen, so preparation uses rotation 0.
  EXPECT_EQ(image->GetPreparedRotation(), 0);
  // Pixel (3, 2) holds 1 + 3 + 8·2 = 20 = 0x14 in both of its bytes, so the 16-bit value is
  // 0x1414.
  EXPECT_EQ(PreparedPixel(*image, 3, 2), 0x1414);
}

TEST_F(MrfMgrTest, SameArchiveIsParsedOnceAndEntriesAreCached) {
  ArchiveWriter first;
  first.AddEntry(0x40001, 0, {Image()});
  Write("PW10", first);
  CResource* resource = m_mgr.Load(0x40001, u"PW10");
  ASSERT_NE(resource, nullptr);
  ArchiveWriter second;
  second.AddEntry(0x40001, 0, {Image()});
  second.AddEntry(0x40002, 0, {Image()});
  Write("PW11", second);
  // The file under the open name changes, but the directory is not parsed
  // again while the same archive stays open.
  std::filesystem::rename(m_dir / "PW11.mrf", m_dir / "PW10.mrf");
  // 0x40002 exists only in the renamed file, so getting null shows the old directory is still in
  // use. 0x40001 returns the cached pointer.
  EXPECT_EQ(m_mgr.Load(0x40002, u"PW10"), nullptr);
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW10"), resource);
}

TEST_F(MrfMgrTest, SwitchingArchivesKeepsEntriesUntilReleased) {
  ArchiveWriter pw11;
  pw11.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {11})});
  Write("PW11", pw11);
  ArchiveWriter pw10;
  pw10.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {10})});
  Write("PW10", pw10);
  CResource* from11 = m_mgr.Load(0x4000001, u"PW11");
  ASSERT_NE(from11, nullptr);
  // Entries are cached by identifier, not by archive. Asking PW10 for an identifier already loaded
  // from PW11 returns the PW11 resource.
  EXPECT_EQ(m_mgr.Load(0x4000001, u"PW10"), from11);
  // Releasing the one identifier returns 1. The next load then reaches PW10 and reads its byte,
  // 10.
  EXPECT_EQ(m_mgr.Release(0x4000001, false), 1);
  CResource* from10 = m_mgr.Load(0x4000001, u"PW10");
  ASSERT_NE(from10, nullptr);
  EXPECT_EQ(*static_cast<uint8_t*>(from10->GetData()), 10);
}

TEST_F(MrfMgrTest, RepeatedIdentifiersDecodeTheFirst) {
  ArchiveWriter writer;
  writer.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {1})});
  // Both entries share an identifier but differ in data kind. The subtype shows that the first one
  // was decoded.
  writer.AddEntry(0x4000001, 0, {tools::DataPart(0x0501, {2})});
  Write("PW10", writer);
  ASSERT_TRUE(m_mgr.LoadAll(u"PW10"));
  CResource* resource = m_mgr.Load(0x4000001, u"PW10");
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->GetSubtype(), SUB_DATA_0301);
}

TEST_F(MrfMgrTest, LoadAllGetBackgroundReturnsTheLastBackground) {
  ArchiveWriter writer;
  writer.AddEntry(0x20001, 0, {Image()});
  writer.AddEntry(0x40001, 0, {Image()});
  writer.AddEntry(0x20002, 0, {Image()});
  writer.AddEntry(0x40002, 0, {Image()});
  Write("PW10", writer);
  // Loads every entry and returns the last background in directory order, which is 0x20002 rather
  // than 0x20001.
  CResource* background = m_mgr.LoadAllGetBackground(u"PW10");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetId(), 0x20002u);
  EXPECT_NE(m_mgr.FindGroup(0x20001)->GetBase(), nullptr);
  EXPECT_NE(m_mgr.FindGroup(0x40002)->GetBase(), nullptr);
  // A missing archive gives null here and false from LoadAll.
  EXPECT_EQ(m_mgr.LoadAllGetBackground(u"PW99"), nullptr);
  EXPECT_FALSE(m_mgr.LoadAll(u"PW99"));
}

TEST_F(MrfMgrTest, ImagePartThatIsNeitherPaletteNorFramesFailsButKeepsTheImage) {
  ArchiveWriter writer;
  writer.AddEntry(0x40001, 0, {Image(), tools::DataPart(0x0301, {1, 2})});
  writer.AddEntry(0x40002, 0,
                  {Image(8), tools::PalettePart(kColours), tools::PalettePart(kColours)});
  writer.AddEntry(0x40003, 0,
                  {Image(), tools::FrameTablePart(kFrames), tools::FrameTablePart(kFrames)});
  Write("PW10", writer);
  // The load fails, but the decoded image stays as the group's base and answers later loads.
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW10"), nullptr);
  auto* base = dynamic_cast<CBitmap*>(m_mgr.FindGroup(0x40001)->GetBase());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW10"), base) << "a later decode answers the cached base";
  // A second palette or frame table breaks the format's limit.
  EXPECT_EQ(m_mgr.Load(0x40002, u"PW10"), nullptr);
  EXPECT_EQ(m_mgr.Load(0x40003, u"PW10"), nullptr);
  // Releasing everything must also free the bases left behind by the failed loads.
  m_mgr.Release(0, true);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MrfMgrTest, WalkMapImagesMustHaveThreeBytesAPixel) {
  ArchiveWriter writer;
  writer.AddEntry(0x8000001, 0, {tools::BitmapPart(5, 2, 24, Pixels(5, 2, 24))});
  writer.AddEntry(0x8000002, 0, {Image(16)});
  writer.AddEntry(0x8000003, 0, {Image(8)});
  Write("PW10", writer);
  auto* map = dynamic_cast<CBitmap*>(m_mgr.Load(0x8000001, u"PW10"));
  ASSERT_NE(map, nullptr);
  // Five pixels at three bytes make 15 bytes, and the stride is 16. Pixel (1, 1) starts at byte 16
  // + 3 and holds 1 + 1 + 8 = 10.
  EXPECT_EQ(map->GetStride(), 16u);
  EXPECT_EQ(map->GetRawPixels()[16 + 3], 1 + 1 + 8);
  // Two rows of 16 bytes, so the graphics category holds exactly 32 bytes.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 32u);
  // 16-bit and 8-bit images under the walk-map kind are refused.
  EXPECT_EQ(m_mgr.Load(0x8000002, u"PW10"), nullptr);
  EXPECT_EQ(m_mgr.Load(0x8000003, u"PW10"), nullptr);
}

// Three bytes a pixel are a walk map's alone: an image that is prepared for
// drawing with them is refused, and nothing of it stays allocated.
TEST_F(MrfMgrTest, OtherImagesMustNotHaveThreeBytesAPixel) {
  const uint32_t kinds[] = {MRF_IMAGE, MRF_BACKGROUND, MRF_SPRITE, MRF_ANIM, MRF_CURSOR, MRF_FONT};
  ArchiveWriter writer;
  for (uint32_t kind : kinds) {
    writer.AddEntry(
        kind | 1, 0,
        {tools::BitmapPart(5, 2, 24, Pixels(5, 2, 24)), tools::FrameTablePart(kFrames)});
  }
  Write("PW10", writer);
  for (uint32_t kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(m_mgr.Load(kind | 1, u"PW10"), nullptr);
    // The group exists even though the decode failed, but it has no base image and no frame table.
    ASSERT_NE(m_mgr.FindGroup(kind | 1), nullptr);
    EXPECT_EQ(m_mgr.FindGroup(kind | 1)->GetBase(), nullptr);
    EXPECT_EQ(m_mgr.FindGroup(kind | 1)->FindResource(SUB_FRAMETABLE), nullptr);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MrfMgrTest, ReleaseFreesWhatWasBuiltFromTheEntry) {
  ArchiveWriter writer;
  writer.AddEntry(0x10001, 1,
                  {Image(8), tools::PalettePart(kColours), tools::FrameTablePart(kFrames)});
  writer.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {1})});
  Write("PW10", writer);
  ASSERT_NE(m_mgr.Load(0x4000001, u"PW10"), nullptr);
  // This is the memory in use with only the data entry loaded. Releasing the image must bring the
  // total back to exactly this.
  const uint32_t dataOnly = CMemMgr::GetStat(MEMSTAT_USED);
  ASSERT_NE(m_mgr.Load(0x10001, u"PW10"), nullptr);
  EXPECT_GT(CMemMgr::GetStat(MEMSTAT_USED), dataOnly);
  EXPECT_EQ(m_mgr.Release(0x10001, false), 1);
  EXPECT_EQ(m_mgr.FindGroup(0x10001), nullptr);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), dataOnly);
  // Releasing an identifier that was never loaded still returns 1.
  EXPECT_EQ(m_mgr.Release(0x12345, false), 1);
  // An anonymous group is released along with everything else by Release(0, true).
  m_mgr.NewAnonymousGroup();
  EXPECT_EQ(m_mgr.Release(0, true), 1);
  EXPECT_EQ(m_mgr.FindGroup(0x4000001), nullptr);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MrfMgrTest, CollectResourcesListsBasesInIdentifierOrderWithoutWalkMaps) {
  ArchiveWriter writer;
  writer.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {1})});
  writer.AddEntry(0x8000001, 0, {tools::BitmapPart(5, 2, 24, Pixels(5, 2, 24))});
  writer.AddEntry(0x40002, 0, {Image()});
  writer.AddEntry(0x20001, 0, {Image()});
  writer.AddEntry(0x10001, 0, {tools::RawPart({1, 2, 3})});
  Write("PW10", writer);
  ASSERT_TRUE(m_mgr.LoadAll(u"PW10"));
  std::vector<CResource*> list;
  EXPECT_EQ(m_mgr.CollectResources(list), 1);
  // Three of the five entries are listed, sorted by identifier even though they were written in
  // another order. The walk map and the raw-part entry 0x10001 are left out.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->GetId(), 0x20001u);
  EXPECT_EQ(list[1]->GetId(), 0x40002u);
  EXPECT_EQ(list[2]->GetId(), 0x4000001u);
}

TEST_F(MrfMgrTest, BadMagicAndHeaderOnlyArchivesOpenEmpty) {
  ArchiveWriter empty;
  Write("PW10", empty);
  EXPECT_TRUE(m_mgr.LoadAll(u"PW10"));
  ArchiveWriter writer;
  writer.AddEntry(0x40001, 0, {Image()});
  std::vector<uint8_t> bytes = writer.Build();
  // Changing byte 0 breaks the magic, so the archive opens with no entries.
  bytes[0] = 0x02;
  WriteBytes("PW11", bytes);
  EXPECT_TRUE(m_mgr.LoadAll(u"PW11"));
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW11"), nullptr);
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW99"), nullptr);
}

// Damaged archives: every case yields null for the entry and reads nothing
// outside the file (the sanitizer build checks the latter).
TEST_F(MrfMgrTest, DamagedArchivesGiveNull) {
  ArchiveWriter writer;
  writer.AddEntry(0x4000001, 0, {tools::DataPart(0x0301, {1, 2, 3, 4})});
  writer.AddEntry(0x40001, 0, {Image(), tools::FrameTablePart(kFrames)});
  const std::vector<uint8_t> good = writer.Build();
  // Part data begins after the 12-byte header and, for each entry, six bytes plus eight per part:
  // here one entry with one part and one with two.
  const size_t dataOffset = 12 + (6 + 8) + (6 + 16);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool firstEntryIntact = false;
  };
  // Copies the good bytes and applies one change, so each case damages exactly one thing.
  auto with = [&](auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  // 12 + 14 is where the second entry starts, and its byte 5 is its part count. 12 + 6 is the
  // first entry's first part. Cutting off the last byte harms only the second entry's final part,
  // so the first entry still loads.
  const Case cases[] = {
      {"shorter than the header", {good.begin(), good.begin() + 11}},
      {"data offset past the end",
       with([&](auto& b) { test::PutU32(b, 4, uint32_t(b.size() + 1)); })},
      {"data offset inside the header", with([](auto& b) { test::PutU32(b, 4, 6); })},
      {"entries run past the data offset", with([](auto& b) { test::PutU32(b, 4, 12 + 14 + 10); })},
      {"part count runs past the data offset", with([](auto& b) { b[12 + 14 + 5] = 3; })},
      {"last part past the end", {good.begin(), good.end() - 1}, true},
      {"part size wraps 32 bits", with([](auto& b) { test::PutU32(b, 12 + 6, 0xFFFFFFFF); })},
      {"directory cut in the header", {good.begin(), good.begin() + dataOffset - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("PW10", c.bytes);
    EXPECT_EQ(m_mgr.Load(0x4000001, u"PW10") != nullptr, c.firstEntryIntact);
    EXPECT_EQ(m_mgr.Load(0x40001, u"PW10"), nullptr);
    // Closing the archive and releasing everything makes the next case parse the rewritten file
    // instead of reusing the cached directory and entries.
    m_mgr.CloseMain();
    m_mgr.Release(0, true);
  }
  // The undamaged bytes load both entries, so every failure above comes from the damage alone.
  WriteBytes("PW10", good);
  EXPECT_NE(m_mgr.Load(0x4000001, u"PW10"), nullptr);
  EXPECT_NE(m_mgr.Load(0x40001, u"PW10"), nullptr);
}

TEST_F(MrfMgrTest, LoadFromMemoryDecodesAnImageAndLeavesNoArchiveOpen) {
  ArchiveWriter file;
  file.AddEntry(0x4000005, 0, {tools::DataPart(0x0301, {5})});
  file.AddEntry(0x4000006, 0, {tools::DataPart(0x0301, {6})});
  Write("PW10", file);
  ASSERT_NE(m_mgr.Load(0x4000005, u"PW10"), nullptr);
  ArchiveWriter memory;
  // The in-memory image is separate from the open PW10 archive. Its compressed entry must decode
  // to three bytes.
  memory.AddEntry(0x4000001, 1, {tools::DataPart(0x0301, {7, 8, 9})});
  memory.AddEntry(0x4000002, 0, {tools::DataPart(0x0401, {1})});
  std::vector<uint8_t> image = memory.Build();
  CResource* table = m_mgr.LoadFromMemory(0x4000001, image.data(), image.size());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetDataSize(), 3u);
  EXPECT_NE(m_mgr.LoadFromMemory(0x4000002, image.data(), image.size()), nullptr);
  EXPECT_EQ(m_mgr.LoadFromMemory(0x4000003, image.data(), image.size()), nullptr);
  EXPECT_EQ(m_mgr.LoadFromMemory(0x4000006, image.data(), image.size()), nullptr)
      << "only the image is searched, not the archive open before";
  // A null image gives null.
  EXPECT_EQ(m_mgr.LoadFromMemory(0x4000003, nullptr, 0), nullptr);
  // The decoded tables are copies: the image may go away.
  std::fill(image.begin(), image.end(), 0);
  EXPECT_EQ(static_cast<uint8_t*>(table->GetData())[2], 9);
  // The file archive was closed and opens again by name.
  EXPECT_NE(m_mgr.Load(0x4000006, u"PW10"), nullptr);
}

TEST_F(MrfMgrTest, OpenFailsWhenARequestedArchiveIsMissing) {
  CMrfMgr mgr;
  mgr.SetFolder(Utf8ToWide(m_dir.Path()));
  // With no archive in the folder, Open fails with either flag set.
  EXPECT_FALSE(mgr.Open(true, false));
  EXPECT_FALSE(mgr.Open(false, true));
  ArchiveWriter writer;
  writer.AddEntry(0x10001, 0, {Image()});
  Write("PW44", writer);
  // Writing PW44 is enough for the second flag. LoadCutscene then finds 0x10001 and LoadMusic does
  // not, and after Close the cutscene lookup gives null.
  EXPECT_TRUE(mgr.Open(false, true));
  EXPECT_NE(mgr.LoadCutscene(0x10001), nullptr);
  EXPECT_EQ(mgr.LoadMusic(0x10001), nullptr);
  mgr.Close();
  EXPECT_EQ(mgr.LoadCutscene(0x10001), nullptr);
}

}  // namespace
