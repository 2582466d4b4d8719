// A running game with its database flags saved to a file and loaded back,
// as the menu does it, and damaged files that must leave the game alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/TestSupport.h"
#include "tests/dialogue/DatabaseFixture.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/TestDataSet.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace {

// Saves are written to and read from a temporary folder; the database is filled from the test data
// set's texts.
class SavedGameTest : public test::MemoryFixture {
 protected:
  void SetUp() override {
    MemoryFixture::SetUp();
    ASSERT_TRUE(test::FillDatabase(m_database, tools::TestDataTexts()));
    // A saved room or held item not defined here makes a load fail, as room.gam and item.gam show.
    m_state.DefineRoom(0x20006);
    m_state.DefineRoom(0x20007);
    m_state.DefineItem(tools::kTestDataKey, 0x40001);
    // The game starts in room 0x20006, so a load that restores 0x20007 shows up in Flags().
    m_state.SetRoom(0x20006);
    ASSERT_TRUE(m_thumbnail.Create(122, 91, 16, -1, MEMCAT_GFX));
  }
  void TearDown() override {
    // The thumbnail's pixels are freed before MemoryFixture::TearDown runs.
    m_thumbnail.FreePixels();
    MemoryFixture::TearDown();
  }

  // The menu's save.
  bool Save(const std::string& name) {
    CSaveState snapshot;
    // Writing is mode 1: game state and database flags go into one snapshot.
    m_state.Serialize(&snapshot, 1);
    m_database.SerializeState(&snapshot, 1);
    snapshot.SetThumbnail(&m_thumbnail);
    snapshot.SetName(u"slot");
    // The && stops before the file is written when the snapshot fails to serialize.
    return snapshot.Serialize() == 1 && m_codec.SaveToFile(Utf8ToWide(m_dir / name), &snapshot);
  }
  // The menu's load: each step must succeed before the next touches the
  // game.
  bool Load(const std::string& name) {
    // The unique_ptr owns the loaded snapshot, so every return below frees it.
    std::unique_ptr<CSaveState> snapshot(
        static_cast<CSaveState*>(m_codec.LoadFromFile(Utf8ToWide(m_dir / name))));
    // A missing file gives null; Parse rejects a damaged file before the game state or database is
    // touched.
    if (snapshot == nullptr || !snapshot->Parse(false)) return false;
    m_state.SetLoading();
    // Reading is mode 0; the database is read only after the game state read returns 1.
    return m_state.Serialize(snapshot.get(), 0) == 1 &&
           m_database.SerializeState(snapshot.get(), 0) == 1;
  }
  // Every flag, state and cursor of the database, and the game state.
  std::string Flags() {
    // Builds a fingerprint from a fresh snapshot: text flags as digits run together (flags 1, 0, 1
    // give "101"), then object state bytes, link cursors, room, variable 0x50001 and inventory
    // size. Two calls compare equal only when all of these match.
    CSaveState snapshot;
    m_database.SerializeState(&snapshot, 1);
    std::string out;
    for (const auto& [id, flag] : snapshot.TextFlags()) out += std::to_string(flag);
    for (const auto& [id, bytes] : snapshot.ObjectStates()) {
      for (uint8_t b : bytes) out += " " + std::to_string(b);
    }
    for (const CLinkFlag& link : snapshot.LinkFlags()) out += " " + std::to_string(link.cursor);
    out += " room " + std::to_string(m_state.GetRoom());
    out += " var " + std::to_string(m_state.GetVar(0x50001));
    out += " items " + std::to_string(m_state.GetInventory().size());
    return out;
  }
  // Changes every part of the fingerprint: text 102 off, door verbs run, text 104 continued, key
  // taken, room 0x20007.
  void Play() {
    CTalkResponse response;
    m_database.SetTextEnabled(102, 0);
    m_database.ExecuteAction(tools::kTestDataDoor, VERB_SLOT3, 0, 0, response);
    m_database.ExecuteAction(tools::kTestDataKey, VERB_USE_WITH, tools::kTestDataDoor, 0, response);
    response.currentTextId = 104;
    m_database.ExecuteAction(0, VERB_CONTINUE, 0, 0, response);
    m_state.AddItem(tools::kTestDataKey);
    m_state.SetRoom(0x20007);
  }

  test::TempDir m_dir;
  CGameState m_state;
  CGameDatabase m_database{&m_state};
  CBitmap m_thumbnail;
  CSaveGameFile m_codec;
};

TEST_F(SavedGameTest, LoadingASavedGameBringsBackEveryFlagStateAndCursor) {
  const std::string atStart = Flags();
  ASSERT_TRUE(Save("Pemblet00.gam"));
  Play();
  const std::string played = Flags();
  ASSERT_NE(played, atStart);
  ASSERT_TRUE(Save("Pemblet01.gam"));
  // Changed after both saves, so the loads below decide what this slot shows.
  m_database.SetVerbText3(tools::kTestDataDoor, 11);

  ASSERT_TRUE(Load("Pemblet00.gam"));
  EXPECT_EQ(Flags(), atStart);
  EXPECT_EQ(m_database.FindObject(tools::kTestDataDoor)->slots[2].text1, u"Close")
      << "verb words are not saved";
  ASSERT_TRUE(Load("Pemblet01.gam"));
  EXPECT_EQ(Flags(), played);
  EXPECT_EQ(m_database.FindObject(tools::kTestDataDoor)->state, 1);
  EXPECT_EQ(m_database.IsTextEnabled(102), 0u);
  EXPECT_EQ(m_state.TakeRestored(1), 1);
}

// An unreadable saved game is refused whole: neither the game state nor the
// database changes. Identifiers the database lacks are skipped.
TEST_F(SavedGameTest, AnUnreadableSavedGameLeavesTheRunningGameAlone) {
  Play();
  const std::string before = Flags();
  tools::SaveGameImage image;
  image.room = 0x20006;
  image.vars = {{0x50001, 0}};
  image.textFlags = {{100, 0}, {102, 1}};
  image.objectStates = {{tools::kTestDataDoor, {0, 0, 0, 0}}};
  // Builds a file from the image; a nonzero cutTo truncates its bytes, 0 keeps them whole.
  const auto write = [&](const char* name, tools::SaveGameImage spoiled, size_t cutTo = 0) {
    std::vector<uint8_t> bytes = tools::SaveGameFile(spoiled);
    if (cutTo != 0) bytes.resize(cutTo);
    ASSERT_TRUE(WriteWholeFile(Utf8ToWide(m_dir / name), bytes.data(), bytes.size()));
  };
  tools::SaveGameImage unknownRoom = image;
  unknownRoom.room = 0x20099;
  tools::SaveGameImage unknownItem = image;
  unknownItem.inventory = {0xA0999};
  tools::SaveGameImage badCount = image;
  badCount.pixels.pop_back();
  write("room.gam", unknownRoom);
  write("item.gam", unknownItem);
  write("count.gam", badCount);
  // The file is cut to 122 bytes.
  write("cut.gam", image, 20 + 92 + 10);
  // none.gam is never written, so it covers a missing file; after each refused load the
  // fingerprint must be unchanged.
  for (const char* name : {"room.gam", "item.gam", "count.gam", "cut.gam", "none.gam"}) {
    EXPECT_FALSE(Load(name)) << name;
    EXPECT_EQ(Flags(), before) << name;
  }

  tools::SaveGameImage strangers = image;
  // Text 9999, object 0x20B99 and the link ids 0x7777 and 0x20B99 are unknown to the database; the
  // load still succeeds.
  strangers.textFlags.push_back({9999, 1});
  strangers.objectStates.push_back({0x20B99, {1, 1, 1, 1}});
  strangers.links = {{tools::kTestDataDoor, 0x7777, 3}, {0x20B99, 1, 3}};
  write("strangers.gam", strangers);
  ASSERT_TRUE(Load("strangers.gam"));
  EXPECT_EQ(m_database.FindText(9999), nullptr);
  EXPECT_EQ(m_database.FindObject(0x20B99), nullptr);
  // The known entries still apply: text 100 off, 102 on, door state 0.
  EXPECT_EQ(m_database.IsTextEnabled(100), 0u);
  EXPECT_EQ(m_database.IsTextEnabled(102), 1u);
  EXPECT_EQ(m_database.FindObject(tools::kTestDataDoor)->state, 0);
  // No memory of the data category stays allocated after all these loads.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_DATA), 0u);
}

// A load never reads the ownership map: an unknown item named only there,
// owned or not, neither refuses the file nor enters the game, and ownership
// follows the inventory. An unknown item in the inventory still refuses it.
TEST_F(SavedGameTest, AnOwnershipMapNamingUnknownItemsIsNotRead) {
  tools::SaveGameImage image;
  image.room = 0x20007;
  // The map owns the key with 0 and names two unknown items; the inventory holds only the key.
  image.ownership = {{tools::kTestDataKey, 0}, {0xA0998, 0}, {0xA0999, 1}};
  image.inventory = {tools::kTestDataKey};
  const std::vector<uint8_t> bytes = tools::SaveGameFile(image);
  ASSERT_TRUE(WriteWholeFile(Utf8ToWide(m_dir / "owned.gam"), bytes.data(), bytes.size()));
  ASSERT_TRUE(Load("owned.gam"));
  EXPECT_EQ(m_state.GetRoom(), 0x20007u);
  EXPECT_EQ(m_state.GetInventory(), std::vector<uint32_t>{tools::kTestDataKey});
  // Ownership comes out as key→1, built from the inventory and not the map's 0.
  EXPECT_EQ(m_state.GetOwnership(), (std::map<uint32_t, uint32_t>{{tools::kTestDataKey, 1}}));

  // Room reset so that a refused load shows as the room staying 0x20006.
  m_state.SetRoom(0x20006);
  image.inventory = {tools::kTestDataKey, 0xA0999};
  const std::vector<uint8_t> held = tools::SaveGameFile(image);
  ASSERT_TRUE(WriteWholeFile(Utf8ToWide(m_dir / "held.gam"), held.data(), held.size()));
  EXPECT_FALSE(Load("held.gam"));
  EXPECT_EQ(m_state.GetRoom(), 0x20006u);
}

}  // namespace
