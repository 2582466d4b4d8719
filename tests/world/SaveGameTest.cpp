// Saved games: the snapshot's blob, the file codec and its header, refusing
// damaged files, and saves that fail part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/TestSupport.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/StorySaves.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes; a file that cannot be opened gives an empty vector, so a
// comparison against expected bytes fails rather than crashing.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// 244 bytes a row (122 pixels at 16 bits) times 91 rows gives the 22204 bytes of a thumbnail; i *
// 7 + 3 wraps in a byte, so neighbouring bytes differ and a pixel block copied from the wrong
// offset shows in the comparison.
std::vector<uint8_t> Pixels() {
  std::vector<uint8_t> pixels(244 * 91);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7 + 3);
  return pixels;
}

// The same game twice: as the writer lays it out, and as the snapshot holds
// it.
tools::SaveGameImage Image() {
  tools::SaveGameImage image;
  image.room = 0x20006;
  image.reserved = 5;
  image.vars = {{0x10001, 1}, {0xE0000002, -7}};
  image.ownership = {{0xA0001, 1}, {0xA0002, 0}};
  image.inventory = {0xA0001};
  image.inventoryScroll = 3;
  image.textFlags = {{100, 1}, {101, 0}};
  image.objectStates = {{0x20A01, {1, 2, 3, 4}}, {0x20A05, {5, 6, 7, 8}}};
  image.links = {{0x20A01, 0xA0001, 2}, {0xA0001, 5, 1}};
  image.heroX = -12;
  image.heroY = 200;
  image.heroDir = 270;
  image.cameraX = -3;
  image.cameraY = 0;
  image.name = u"Kapitel eins";
  image.pixels = Pixels();
  return image;
}

// The file of Image() laid out by hand, at the offsets of the format.
std::vector<uint8_t> HandBuiltFile() {
  // 20 bytes of file header, 92 of blob header, then the parts (64 for the variables, ownership,
  // text flags and object states, 4 for the one inventory item, 18 for two links of 9 bytes) and
  // the 22204 pixel bytes: 22402 bytes in all, every unwritten byte left 0.
  std::vector<uint8_t> f(20 + 92 + 64 + 4 + 18 + 22204, 0);
  // Writes the low `bytes` bytes of value, least significant first; a negative 16-bit position
  // goes in as its two's-complement bits, so -12 is 0xFFF4.
  const auto put = [&f](size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) f[at + i] = uint8_t(value >> (8 * i));
  };
  // File header.
  put(0, 0x0601, 2);
  put(2, 1, 1);
  put(3, 7, 1);
  // The size field holds the length of the whole file, header included; the refusal cases rewrite
  // it to check that it must match exactly.
  put(8, uint32_t(f.size()), 4);
  // The blob starts at 20, right after this header.
  put(12, 20, 4);
  // Blob header, at 20.
  put(20 + 0, 0x20006, 4);
  put(20 + 4, 5, 4);
  put(20 + 8, 2, 4);        // variables
  put(20 + 12, 2, 4);       // ownership
  put(20 + 16, 1, 4);       // inventory
  put(20 + 20, 3, 4);       // scroll
  put(20 + 24, 2, 4);       // text flags
  put(20 + 28, 2, 4);       // object states
  put(20 + 32, 2, 4);       // link records
  put(20 + 36, 0xFFF4, 2);  // hero x -12
  put(20 + 38, 200, 2);
  put(20 + 40, 270, 4);
  put(20 + 44, 0xFFFD, 2);  // camera x -3
  put(20 + 46, 0, 2);
  const std::u16string name = u"Kapitel eins";
  // The name field runs from 48 to 80, room for 16 UTF-16 units; the 12 of this name leave the
  // rest zero.
  for (size_t i = 0; i < name.size(); ++i) put(20 + 48 + 2 * i, name[i], 2);
  put(20 + 80, 122, 4);
  put(20 + 84, 91, 4);
  // Thumbnail width 122, height 91 and depth 16, the sizes the fixture's bitmap is created with;
  // the depth is a single byte.
  put(20 + 88, 16, 1);
  // The parts, packed from 112.
  put(112, 0x10001, 4), put(116, 1, 4);
  put(120, 0xE0000002, 4), put(124, uint32_t(-7), 4);
  put(128, 0xA0001, 4), put(132, 1, 4);
  put(136, 0xA0002, 4), put(140, 0, 4);
  put(144, 0xA0001, 4);
  // Each text flag takes 8 bytes: a 4-byte key and the flag in one byte, followed by three zero
  // bytes.
  put(148, 100, 4), put(152, 1, 1);
  put(156, 101, 4), put(160, 0, 1);
  // The four bytes of an object state written as one little-endian word: 0x04030201 lays down 1,
  // 2, 3, 4.
  put(164, 0x20A01, 4), put(168, 0x04030201, 4);
  put(172, 0x20A05, 4), put(176, 0x08070605, 4);
  // Link records are 9 bytes and unaligned (180, 189), so the pixels begin at 198.
  put(180, 0x20A01, 4), put(184, 0xA0001, 4), put(188, 2, 1);
  put(189, 0xA0001, 4), put(193, 5, 4), put(197, 1, 1);
  const std::vector<uint8_t> pixels = Pixels();
  std::copy(pixels.begin(), pixels.end(), f.begin() + 198);
  return f;
}

class SaveGameTest : public test::MemoryFixture {
 protected:
  void SetUp() override {
    MemoryFixture::SetUp();
    // Same width, height and depth as the blob header records; Serialize refuses a thumbnail of
    // any other width, as the last fixture test shows with 120.
    ASSERT_TRUE(m_thumbnail.Create(122, 91, 16, -1, MEMCAT_GFX));
    const std::vector<uint8_t> pixels = Pixels();
    std::copy(pixels.begin(), pixels.end(), m_thumbnail.GetRawPixels());
  }
  void TearDown() override {
    // Clears any fault hook a test left set, so later file operations run without injected
    // failures.
    SetFileFaultHook({});
    m_thumbnail.FreePixels();
    MemoryFixture::TearDown();
  }
  void Fill(CSaveState& snapshot) {
    snapshot.SetRoom(0x20006);
    snapshot.SetReserved(5);
    // The maps are filled out of key order (0xE0000002 before 0x10001, 101 before 100, 0x20A05
    // first) while HandBuiltFile lists them ascending; the saved bytes still match it.
    snapshot.GetVars() = {{0xE0000002, -7}, {0x10001, 1}};
    snapshot.GetItemFlags() = {{0xA0001, 1}, {0xA0002, 0}};
    snapshot.GetInventory() = {0xA0001};
    snapshot.SetInventoryScroll(3);
    snapshot.TextFlags() = {{101, 0}, {100, 1}};
    snapshot.ObjectStates() = {{0x20A05, {5, 6, 7, 8}}, {0x20A01, {1, 2, 3, 4}}};
    snapshot.LinkFlags() = {{0x20A01, 0xA0001, 2}, {0xA0001, 5, 1}};
    snapshot.SetHeroPos(-12, 200);
    snapshot.SetHeroDir(270);
    snapshot.SetCameraPos(-3, 0);
    snapshot.SetName(u"Kapitel eins");
    snapshot.SetThumbnail(&m_thumbnail);
  }
  std::string WriteFile(const std::vector<uint8_t>& bytes, const char* name = "Pemblet01.gam") {
    const std::string path = m_dir / name;
    EXPECT_TRUE(WriteWholeFile(Utf8ToWide(path), bytes.data(), bytes.size()));
    return path;
  }
  // LoadFromFile returns a generic resource, or null when the file is refused; a non-null result
  // still needs Parse before its getters hold the game.
  std::unique_ptr<CSaveState> Load(const std::string& path) {
    return std::unique_ptr<CSaveState>(
        static_cast<CSaveState*>(m_codec.LoadFromFile(Utf8ToWide(path))));
  }

  test::TempDir m_dir;
  CBitmap m_thumbnail;
  CSaveGameFile m_codec;
};

TEST_F(SaveGameTest, SavedFileFollowsTheLayoutAndReadsBackWhole) {
  CSaveState snapshot;
  Fill(snapshot);
  // Serialize returns 1 once it has built the data block that SaveToFile writes.
  ASSERT_EQ(snapshot.Serialize(), 1);
  const std::string path = m_dir / "Pemblet01.gam";
  ASSERT_TRUE(m_codec.SaveToFile(Utf8ToWide(path), &snapshot));
  const std::vector<uint8_t> expected = HandBuiltFile();
  EXPECT_EQ(ReadBytes(path), expected);
  // The tool's writer must produce the same bytes as the game, so files it makes are ones the game
  // accepts.
  EXPECT_EQ(tools::SaveGameFile(Image()), expected);

  std::unique_ptr<CSaveState> loaded = Load(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetType(), uint32_t(RES_DATA));
  EXPECT_EQ(loaded->GetSubtype(), uint32_t(SUB_SAVESTATE));
  // Parse(false) reads the whole blob, including every map and the thumbnail.
  ASSERT_TRUE(loaded->Parse(false));
  EXPECT_EQ(loaded->GetRoom(), 0x20006u);
  EXPECT_EQ(loaded->GetReserved(), 5u);
  EXPECT_EQ(loaded->GetVars(), snapshot.GetVars());
  EXPECT_EQ(loaded->GetItemFlags(), snapshot.GetItemFlags());
  EXPECT_EQ(loaded->GetInventory(), snapshot.GetInventory());
  EXPECT_EQ(loaded->TextFlags(), snapshot.TextFlags());
  EXPECT_EQ(loaded->ObjectStates(), snapshot.ObjectStates());
  EXPECT_EQ(loaded->LinkFlags(), snapshot.LinkFlags());
  EXPECT_EQ(loaded->GetInventoryScroll(), 3);
  // Negative positions come back with their sign.
  EXPECT_EQ(loaded->GetHeroPos().x, -12);
  EXPECT_EQ(loaded->GetHeroPos().y, 200);
  EXPECT_EQ(loaded->GetHeroDir(), 270);
  EXPECT_EQ(loaded->GetCameraPos().x, -3);
  EXPECT_EQ(loaded->GetName(), u"Kapitel eins");
  const CBitmap* thumb = loaded->GetThumbnail();
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb->GetSubtype(), uint32_t(SUB_IMAGE));
  EXPECT_EQ(std::vector<uint8_t>(thumb->GetRawPixels(), thumb->GetRawPixels() + 22204), Pixels());

  // Writing the loaded game again gives the same file.
  ASSERT_EQ(loaded->Serialize(), 1);
  const std::string again = m_dir / "Pemblet02.gam";
  ASSERT_TRUE(m_codec.SaveToFile(Utf8ToWide(again), loaded.get()));
  EXPECT_EQ(ReadBytes(again), expected);
}

// The tool's writer lays the maps out as the game does: ascending keys, one
// entry per key, whatever order its caller gave them in. The game's reader
// takes any order, so only the bytes show it.
TEST(SaveGameWriterTest, MapsGoOutInAscendingKeyOrderOncePerKey) {
  tools::SaveGameImage image = Image();
  std::reverse(image.vars.begin(), image.vars.end());
  std::reverse(image.ownership.begin(), image.ownership.end());
  std::reverse(image.textFlags.begin(), image.textFlags.end());
  std::reverse(image.objectStates.begin(), image.objectStates.end());
  // A key given twice keeps its first value, as the game's map would.
  image.vars.insert(image.vars.begin() + 1, {0xE0000002, 40});
  image.ownership.push_back({0xA0001, 7});
  image.textFlags.push_back({100, 9});
  image.objectStates.push_back({0x20A05, {9, 9, 9, 9}});
  EXPECT_EQ(tools::SaveGameFile(image), HandBuiltFile());

  // The saved game `pemblet_make_testdata --saved-game` writes.
  const std::vector<uint8_t> file = tools::SaveGameFile(tools::HubAfterTheArrival());
  // Reads a little-endian 32-bit field; the top byte is widened to uint32_t before the shift,
  // since shifting an int holding 128 or more left by 24 would overflow.
  const auto at = [&file](size_t offset) {
    return uint32_t(file[offset] | file[offset + 1] << 8 | file[offset + 2] << 16 |
                    uint32_t(file[offset + 3]) << 24);
  };
  std::vector<std::pair<uint32_t, int32_t>> vars;
  // The variable count sits at 8 in the blob header, that is 28 in the file; the entries start at
  // 112 (20 + 92) and take 8 bytes each.
  for (uint32_t i = 0; i < at(20 + 8); ++i) {
    vars.push_back({at(112 + 8 * i), int32_t(at(116 + 8 * i))});
  }
  const std::vector<std::pair<uint32_t, int32_t>> ascending = {
      {0xB0003, 0}, {0xB0007, 1}, {0xB0008, 0}, {0xD0000005, 1}};
  EXPECT_EQ(vars, ascending);
}

TEST_F(SaveGameTest, NamesAreCutToFifteenAndReadAloneOnRequest) {
  CSaveState snapshot;
  snapshot.SetThumbnail(&m_thumbnail);
  snapshot.SetName(u"A name of twenty chars");
  snapshot.GetVars() = {{1, 2}};
  ASSERT_EQ(snapshot.Serialize(), 1);
  tools::SaveGameImage image;
  image.name = u"A name of twenty chars";
  image.vars = {{1, 2}};
  image.pixels = Pixels();
  // SaveGameBlob gives the blob alone, without the file header, so it can be compared directly
  // with the snapshot's data block.
  const std::vector<uint8_t> blob = tools::SaveGameBlob(image);
  EXPECT_EQ(std::vector<uint8_t>(
                static_cast<const uint8_t*>(snapshot.GetData()),
                static_cast<const uint8_t*>(snapshot.GetData()) + snapshot.GetDataSize()),
            blob)
      << "the writer cuts the name as the game does";
  CSaveState copy;
  copy.SetData(snapshot.GetData(), snapshot.GetDataSize(), false, false);
  // Parse(true) reads only the header: the name is there, but the maps stay empty and no thumbnail
  // is made.
  ASSERT_TRUE(copy.Parse(true));
  // 22 characters cut to 15, the field's 16 units holding 15 plus a terminator.
  EXPECT_EQ(copy.GetName(), u"A name of twent");
  EXPECT_TRUE(copy.GetVars().empty());
  EXPECT_EQ(copy.GetThumbnail(), nullptr);
  // Parsing twice replaces the collections instead of adding to them.
  ASSERT_TRUE(copy.Parse(false));
  ASSERT_TRUE(copy.Parse(false));
  EXPECT_EQ(copy.GetVars().size(), 1u);
  // A game without items: an empty inventory part.
  EXPECT_TRUE(copy.GetInventory().empty());
  // The snapshot never set a hero position, so 320, 240 is what it serialised for an unset one.
  EXPECT_EQ(copy.GetHeroPos().x, 320);
  EXPECT_EQ(copy.GetHeroPos().y, 240);
}

TEST_F(SaveGameTest, HeadersThatDoNotDescribeTheFileAreRefused) {
  using Layout = tools::SaveGameImage;
  using Bytes = std::vector<uint8_t>;
  // Each case changes either the writer's header fields before the file is made or the bytes
  // afterwards, then says whether the game must load the result.
  struct Case {
    const char* what;
    std::function<void(Layout&)> header;
    std::function<void(Bytes&)> file;
    bool accepted;
  };
  // Rewrites the file header's size field at 8, for cases whose file size changes but whose header
  // should still agree with it.
  const auto setSize = [](Bytes& f, uint32_t size) {
    for (int i = 0; i < 4; ++i) f[8 + i] = uint8_t(size >> (8 * i));
  };
  // Second version byte 3 and data offset 0 are accepted; version 2, a first version byte of 0, a
  // nonzero byte 4 and a changed magic are refused, as is any size field that differs from the
  // file's length, a file holding only its header, and a size above kMaxSaveFileSize even when the
  // field matches.
  const Case cases[] = {
      {"intact", {}, {}, true},
      {"second version byte 3", [](Layout& i) { i.version2 = 3; }, {}, true},
      {"second version byte 2", [](Layout& i) { i.version2 = 2; }, {}, false},
      {"first version byte 0", [](Layout& i) { i.version1 = 0; }, {}, false},
      {"byte 4 not 0", [](Layout& i) { i.zero = 1; }, {}, false},
      {"wrong magic", [](Layout& i) { i.magic = 0x0602; }, {}, false},
      {"data offset 0", [](Layout& i) { i.dataOffset = 0; }, {}, true},
      {"data offset past the header", [](Layout& i) { i.dataOffset = 24; }, {}, false},
      {"a byte more than the header says", {}, [](Bytes& f) { f.push_back(0); }, false},
      {"a byte less than the header says", {}, [](Bytes& f) { f.pop_back(); }, false},
      {"header alone, size 20", {}, [&](Bytes& f) { f.resize(20), setSize(f, 20); }, false},
      {"header cut short", {}, [](Bytes& f) { f.resize(12); }, false},
      {"beyond any saved game",
       {},
       [&](Bytes& f) { f.resize(kMaxSaveFileSize + 1), setSize(f, kMaxSaveFileSize + 1); },
       false},
  };
  for (const Case& c : cases) {
    Layout image = Image();
    if (c.header) c.header(image);
    Bytes bytes = tools::SaveGameFile(image);
    if (c.file) c.file(bytes);
    const std::unique_ptr<CSaveState> loaded = Load(WriteFile(bytes));
    EXPECT_EQ(loaded != nullptr, c.accepted) << c.what;
    if (loaded) {
      // An accepted header must also give a blob that parses in full.
      EXPECT_TRUE(loaded->Parse(false)) << c.what;
    }
  }
  EXPECT_EQ(Load(m_dir / "missing.gam"), nullptr);
  EXPECT_EQ(m_codec.LoadFromMemory(nullptr, 0, 0, 0), nullptr);
  // Every loaded snapshot was destroyed at the end of its iteration and every refusal freed what
  // it read, so no data-category memory remains.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_DATA), 0u);
}

// A blob whose counts or thumbnail do not add up to its size is refused
// whole; counts are summed in 64 bits, so none can wrap the sum round.
TEST_F(SaveGameTest, BlobsWhoseCountsOrThumbnailDoNotAddUpAreRefused) {
  struct Case {
    const char* what;
    // Offset within the blob, with no file header in front; SIZE_MAX leaves every field as
    // written.
    size_t at;  // a 32-bit field of the blob header
    uint32_t value;
    int resize;  // bytes added to (or taken from) the blob's end
  };
  // With the correct count of 2, 0x20000002 variables at 8 bytes each is 0x100000010 bytes, which
  // a 32-bit sum would wrap to 16, the right size for 2; only a wider sum sees the mismatch.
  const Case cases[] = {
      {"one variable too many", 8, 3, 0},
      {"one link too few", 32, 1, 0},
      {"a count that wraps 32 bits", 8, 0x20000002, 0},
      {"every count at its largest", 28, 0xFFFFFFFF, 0},
      {"a thumbnail of another width", 80, 120, 0},
      {"a thumbnail of another height", 84, 90, 0},
      {"a thumbnail of another depth", 88, 8, 0},
      {"a pixel byte missing", SIZE_MAX, 0, -1},
      {"a pixel byte too many", SIZE_MAX, 0, 1},
      {"a blob shorter than its header", SIZE_MAX, 0, -22204 - 100},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> blob = tools::SaveGameBlob(Image());
    // The depth field is one byte, so only byte 88 is overwritten; every other field takes four
    // little-endian bytes.
    if (c.at == 88) {
      blob[88] = uint8_t(c.value);
    } else if (c.at != SIZE_MAX) {
      for (int i = 0; i < 4; ++i) blob[c.at + i] = uint8_t(c.value >> (8 * i));
    }
    // The intact blob is 92 + 86 + 22204 = 22382 bytes; taking 22304 away leaves 78, fewer than
    // the 92-byte header.
    blob.resize(blob.size() + c.resize);
    CSaveState snapshot;
    // A variable set beforehand shows that a refused parse leaves the collections untouched rather
    // than partly replaced.
    snapshot.GetVars() = {{9, 9}};
    snapshot.SetData(blob.data(), uint32_t(blob.size()), false, false);
    EXPECT_FALSE(snapshot.Parse(false)) << c.what;
    EXPECT_EQ(snapshot.GetVars().size(), 1u) << c.what;
    EXPECT_EQ(snapshot.GetThumbnail(), nullptr) << c.what;
    EXPECT_EQ(snapshot.GetRoom(), 0u) << c.what;
  }
  CSaveState empty;
  // A snapshot with no data refuses both the header-only and the full parse.
  EXPECT_FALSE(empty.Parse(true));
  EXPECT_FALSE(empty.Parse(false));
}

// Saving goes through a temporary file: a save that fails at any step, or
// is cut off before the rename, leaves the slot's old game as it was and no
// stray file behind, and says that it failed.
TEST_F(SaveGameTest, ASaveCutOffAtAnyStepLeavesTheOldGame) {
  const std::string path = m_dir / "Pemblet03.gam";
  const std::vector<uint8_t> old = tools::SaveGameFile(Image());
  // The slot's existing game, written directly, is the one every failing save must leave
  // unchanged.
  WriteFile(old, "Pemblet03.gam");
  CSaveState snapshot;
  Fill(snapshot);
  snapshot.SetName(u"newer");
  ASSERT_EQ(snapshot.Serialize(), 1);
  for (FileStep failing :
       {FileStep::kCreate, FileStep::kWrite, FileStep::kSync, FileStep::kRename}) {
    // The hook returns true for the step that must fail, so each pass fails exactly one of create,
    // write, sync or rename.
    SetFileFaultHook([failing](FileStep step) { return step == failing; });
    EXPECT_FALSE(m_codec.SaveToFile(Utf8ToWide(path), &snapshot)) << int(failing);
    SetFileFaultHook({});
    EXPECT_EQ(ReadBytes(path), old) << int(failing);
    // Exactly one entry in the folder: the old game, with no temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Path()), fs::directory_iterator()), 1)
        << int(failing);
  }
  // The header went out, then the disk filled up.
  int writes = 0;
  // Only the second write call fails; the first, the header, succeeds, so the save is cut off
  // midway through the data.
  SetFileFaultHook([&writes](FileStep step) { return step == FileStep::kWrite && ++writes == 2; });
  EXPECT_FALSE(m_codec.SaveToFile(Utf8ToWide(path), &snapshot));
  SetFileFaultHook({});
  EXPECT_EQ(ReadBytes(path), old);
  // Nothing in the way: the new game replaces the old.
  ASSERT_TRUE(m_codec.SaveToFile(Utf8ToWide(path), &snapshot));
  std::unique_ptr<CSaveState> loaded = Load(path);
  ASSERT_NE(loaded, nullptr);
  // A header-only parse is enough to see the new name.
  ASSERT_TRUE(loaded->Parse(true));
  EXPECT_EQ(loaded->GetName(), u"newer");
  // A folder that does not exist fails the save too.
  EXPECT_FALSE(m_codec.SaveToFile(Utf8ToWide(m_dir / "no-folder/Pemblet04.gam"), &snapshot));
}

// A save that fails before its temporary file exists removes nothing: not
// a file of that name, nor one beside an empty path.
TEST_F(SaveGameTest, ASaveThatCannotStartRemovesNoFile) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  const fs::path before = fs::current_path();
  // Works in the temporary folder so that a temporary file made from an empty path would be named
  // ".tmp" here, next to the file planted to catch a wrong removal.
  fs::current_path(m_dir.Path());
  WriteFile(bytes, ".tmp");
  // EXPECT rather than ASSERT, so the working directory is always restored before the test leaves.
  EXPECT_FALSE(WriteWholeFile(u"", bytes.data(), bytes.size()));
  fs::current_path(before);
  EXPECT_EQ(ReadBytes(m_dir / ".tmp"), bytes);

  // An existing file already bearing the temporary name; a save whose create step fails must not
  // remove it.
  WriteFile(bytes, "Pemblet06.gam.tmp");
  SetFileFaultHook([](FileStep step) { return step == FileStep::kCreate; });
  EXPECT_FALSE(WriteWholeFile(Utf8ToWide(m_dir / "Pemblet06.gam"), bytes.data(), bytes.size()));
  SetFileFaultHook({});
  EXPECT_EQ(ReadBytes(m_dir / "Pemblet06.gam.tmp"), bytes);
}

TEST_F(SaveGameTest, OnlyASerialisedSnapshotWithTheThumbnailIsSaved) {
  const std::u16string path = Utf8ToWide(m_dir / "Pemblet05.gam");
  CSaveState noThumbnail;
  // Without a thumbnail Serialize returns 0 and builds no data block, so there is nothing to save.
  EXPECT_EQ(noThumbnail.Serialize(), 0);
  EXPECT_FALSE(m_codec.SaveToFile(path, &noThumbnail)) << "no data block";
  CBitmap small;
  // 120 pixels wide instead of 122, so Serialize refuses it as well.
  ASSERT_TRUE(small.Create(120, 91, 16, -1, MEMCAT_GFX));
  CSaveState wrongSize;
  wrongSize.SetThumbnail(&small);
  EXPECT_EQ(wrongSize.Serialize(), 0);
  // A resource of another subtype, even with data in it, is not saved as a game.
  CResource other(RES_DATA, SUB_DATA_0301);
  uint8_t byte = 0;
  other.SetData(&byte, 1, false, false);
  EXPECT_FALSE(m_codec.SaveToFile(path, &other));
  EXPECT_FALSE(m_codec.SaveToFile(path, nullptr));
  // None of the refused saves created the file.
  EXPECT_FALSE(fs::exists(m_dir / "Pemblet05.gam"));
}

TEST(SaveSlotTest, SlotsZeroToNinetyNineHaveNames) {
  // Names are the prefix and two digits; slots outside 0 to 99 give an empty name.
  EXPECT_EQ(SaveSlotName(0), u"Pemblet00");
  EXPECT_EQ(SaveSlotName(7), u"Pemblet07");
  EXPECT_EQ(SaveSlotName(99), u"Pemblet99");
  EXPECT_EQ(SaveSlotName(100), u"");
  EXPECT_EQ(SaveSlotName(-1), u"");
  EXPECT_EQ(std::u16string(kSaveFileExtension), u".gam");
}

}  // namespace
