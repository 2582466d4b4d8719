/*
 * Builds frame tables and palettes from heap blocks handed over with SetData and checks their
 * lookups. For frame tables that means rectangles and offsets for frame numbers counted from 1,
 * clamping past the last frame, empty tables, and a width near the int32 limits. For palettes it
 * means index lookups, the mark colour that can be set only once, and range checks on entries.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/FrameTable.h"
#include "graphics/Palette.h"

namespace {

// Values go in from byte 4 of the record, four bytes each in native order, leaving the first four
// bytes as the zeroed block had them. The tests read them as left, top, right, bottom, offset x
// and offset y.
void PutRecord(uint8_t* record, const std::vector<int32_t>& values) {
  for (size_t i = 0; i < values.size(); ++i) std::memcpy(record + 4 + 4 * i, &values[i], 4);
}

// A table of three frames; frame n spans n*10 pixels and is offset by (n, -n).
void MakeTable(CFrameTable& table, uint32_t frames, uint32_t extraBytes = 0) {
  // Extra bytes short of a whole record add no frame: 3 records plus 5 bytes still count as 3
  // frames.
  const uint32_t size = frames * CFrameTable::kRecordSize + extraBytes;
  auto* block = new uint8_t[size]();
  for (uint32_t n = 1; n <= frames; ++n) {
    const int32_t i = static_cast<int32_t>(n);
    // Frame n gets the rectangle (n, 2n, 11n, 3n), so its width is 10n, and the offset (n, -n).
    PutRecord(block + (n - 1) * CFrameTable::kRecordSize, {i, 2 * i, i + 10 * i, 3 * i, i, -i});
  }
  table.SetData(block, size, true, true);
}

TEST(FrameTableTest, FramesCountFromOneAndClampToTheLast) {
  CFrameTable table;
  MakeTable(table, 3, 5);
  EXPECT_EQ(table.GetFrameCount(), 3u);
  const RECT first = table.GetFrameRect(1);
  EXPECT_EQ(first.left, 1);
  EXPECT_EQ(first.top, 2);
  EXPECT_EQ(first.right, 11);
  EXPECT_EQ(first.bottom, 3);
  // Frame 7 of 3 answers as frame 3: left 3, right 33.
  const RECT seventh = table.GetFrameRect(7);
  EXPECT_EQ(seventh.left, 3);
  EXPECT_EQ(seventh.right, 33);
  EXPECT_EQ(table.GetFrameOffset(7).x, 3);
  EXPECT_EQ(table.GetFrameOffset(7).y, -3);
  // The widest frame is frame 3, at 33 - 3 = 30.
  EXPECT_EQ(table.GetMaxFrameWidth(), 30);
  EXPECT_EQ(table.GetType(), RES_DATA);
  EXPECT_EQ(table.GetSubtype(), SUB_FRAMETABLE);
}

TEST(FrameTableTest, FrameZeroAndEmptyTablesGiveEmptyValues) {
  CFrameTable table;
  MakeTable(table, 2);
  // Frame 0 and negative numbers give zeros.
  for (int n : {0, -1}) {
    const RECT rect = table.GetFrameRect(n);
    EXPECT_EQ(rect.left | rect.top | rect.right | rect.bottom, 0) << n;
    EXPECT_EQ(table.GetFrameOffset(n).x | table.GetFrameOffset(n).y, 0) << n;
  }
  CFrameTable empty;
  // 27 bytes and not one record.
  MakeTable(empty, 0, 27);
  EXPECT_EQ(empty.GetFrameCount(), 0u);
  EXPECT_EQ(empty.GetFrameRect(1).right, 0);
  EXPECT_EQ(empty.GetFrameOffset(1).x, 0);
  EXPECT_EQ(empty.GetMaxFrameWidth(), 0);
  CFrameTable none;
  EXPECT_EQ(none.GetFrameRect(3).right, 0);
}

TEST(FrameTableTest, HostileRectanglesDoNotOverflowTheWidth) {
  CFrameTable table;
  auto* block = new uint8_t[CFrameTable::kRecordSize]();
  PutRecord(block, {INT32_MIN, 0, INT32_MAX, 0, 0, 0});
  table.SetData(block, CFrameTable::kRecordSize, true, true);
  // INT32_MAX minus INT32_MIN doesn't fit an int32, and the width is expected to stop at
  // INT32_MAX.
  EXPECT_EQ(table.GetMaxFrameWidth(), INT32_MAX);
}

// Copies the colours into a new block; the tests hold the returned palette in a unique_ptr.
CPalette* MakePalette(const std::vector<uint16_t>& colours) {
  auto* palette = new CPalette;
  auto* block = new uint8_t[colours.size() * 2];
  std::memcpy(block, colours.data(), colours.size() * 2);
  palette->SetData(block, static_cast<uint32_t>(colours.size() * 2), true, true);
  return palette;
}

TEST(PaletteTest, IndexOfAnswersZeroForTheFirstEntryAndForAMiss) {
  std::unique_ptr<CPalette> palette(MakePalette({0xF81F, 0x1234, 0xFFE0, 0x1234}));
  EXPECT_EQ(palette->GetCount(), 4u);
  // A hit on the first entry and a miss both answer 0, so 0 alone doesn't tell them apart.
  EXPECT_EQ(palette->IndexOf(0xF81F), 0u);
  EXPECT_EQ(palette->IndexOf(0x4321), 0u);
  // The duplicate 0x1234 answers with its first index.
  EXPECT_EQ(palette->IndexOf(0x1234), 1u);
  EXPECT_EQ(palette->IndexOf(0xFFE0), 2u);
  CPalette empty;
  EXPECT_EQ(empty.IndexOf(0), 0u);
  EXPECT_EQ(empty.GetEntry(0), 0);
}

TEST(PaletteTest, MarkColourIsSetOnce) {
  std::unique_ptr<CPalette> palette(MakePalette({0, 0xFFE0, 0x07E0}));
  // The first call finds 0xFFE0 at index 1. A second call answers 0 and leaves the colour and
  // index as they were.
  EXPECT_EQ(palette->SetMarkColour(0xFFE0), 1);
  EXPECT_TRUE(palette->IsMarkSet());
  EXPECT_EQ(palette->GetMarkIndex(), 1);
  EXPECT_EQ(palette->SetMarkColour(0x07E0), 0);
  EXPECT_EQ(palette->GetMarkColour(), 0xFFE0u);
  EXPECT_EQ(palette->GetMarkIndex(), 1);
}

TEST(PaletteTest, SetEntryStoresInRangeAndIgnoresTheRest) {
  std::unique_ptr<CPalette> palette(MakePalette({1, 2}));
  palette->SetEntry(1, 0xABCD);
  EXPECT_EQ(palette->GetEntry(1), 0xABCD);
  // Index 2 is one past the end of a two-entry palette; 0xFFFFFFFF is ignored too.
  palette->SetEntry(2, 0x5555);
  palette->SetEntry(0xFFFFFFFFu, 0x5555);
  EXPECT_EQ(palette->GetEntry(2), 0);
  EXPECT_EQ(palette->GetEntry(0), 1);
  CPalette empty;
  empty.SetEntry(0, 7);
  // An out-of-range write on an empty palette doesn't mark it changed.
  EXPECT_EQ(empty.IsChanged(), 0u);
}

}  // namespace
