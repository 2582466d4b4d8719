// Slot files the game cannot read, and saves the disk refuses: nothing a
// player has is written over without the question, and a save that did not
// happen is never passed off as done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "objects/MessageBox.h"
#include "platform/Files.h"
#include "tests/HostileFiles.h"
#include "tests/screens/MenuFixture.h"
#include "tests/screens/SaveFiles.h"
#include "world/GameState.h"
#include "world/SaveState.h"

namespace {

using Kind = CMenuScreen::SlotKind;

class MenuHostileSlotsTest : public test::MenuFixture {
 protected:
  void TearDown() override {
    SetFileFaultHook({});
    MenuFixture::TearDown();
  }
  std::string Slot(int slot) const { return SlotFile(slot).string(); }
  // Taps the slot bar's OK, answers the overwrite question with OK when it
  // comes, and gives what the player was told.
  std::string ConfirmSave(bool expectQuestion) {
    testing::internal::CaptureStderr();
    TapBoxButton(1, 1);
    const bool asked = WaitForBox(2, MSGBOX_SHOWN);
    if (asked) TapBoxButton(2, 1);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(asked, expectQuestion);
    return told;
  }
};

// The FIFO is left to the program runs (tests/shell/HostileFilesRunTest),
// where an open that waits ends with the process.
TEST_F(MenuHostileSlotsTest, ASlotTheGameCannotReadIsListedAsDamagedAndNeverWrittenUnasked) {
  WriteSave(1, u"GOOD");
  std::filesystem::create_directories(SlotFile(0).parent_path());
  m_app->GetGameState()->SetRoom(0x20006);
  for (const test::HostileCase& c : test::HostileCases()) {
    if (c.kind == test::Hostile::kFifo || !test::HostileCaseHolds(c.kind)) continue;
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::MakeHostile(Slot(0), c.kind));
    const std::string before = test::Describe(Slot(0));
    OpenMenu();
    ASSERT_EQ(m_menu->GetSlotKinds(), (std::vector<Kind>{Kind::kDamaged, Kind::kSaved}));
    EXPECT_EQ(m_menu->GetSlotNames()[0], CMenuScreen::kDamagedText);

    EnterMode(false);
    testing::internal::CaptureStderr();
    TapRow(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be loaded"), std::string::npos)
        << "the player is told";
    EXPECT_EQ(m_menu->GetSelected(), -1);
    TapBoxButton(1, 2);
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));

    EnterMode(true);
    TapRow(0);
    EXPECT_EQ(m_menu->GetName(), u"") << "nothing to keep of a damaged slot's name";
    Type(u"NEW");
    TapBoxButton(1, 1);
    ASSERT_TRUE(WaitForBox(2, MSGBOX_SHOWN)) << "the overwrite question";
    EXPECT_EQ(test::Describe(Slot(0)), before);
    TapBoxButton(2, 2);
    ASSERT_TRUE(WaitForBox(2, MSGBOX_HIDDEN));
    EXPECT_FALSE(m_menu->IsSaveMode());
    EXPECT_EQ(test::Describe(Slot(0)), before) << "Cancel writes nothing";
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
  }
  // A readable save whose name has nothing typeable left is a saved game
  // all the same.
  WriteSave(0, u"--");
  OpenMenu();
  EXPECT_EQ(m_menu->GetSlotKinds()[0], Kind::kSaved);
  EnterMode(true);
  TapRow(0);
  Type(u"X");
  TapBoxButton(1, 1);
  EXPECT_TRUE(WaitForBox(2, MSGBOX_SHOWN)) << "the overwrite question";
}

// A save the disk refuses: the player is told, save mode stays with the
// name typed, whatever was in the slot stays, and OK saves once the disk
// takes it again.
TEST_F(MenuHostileSlotsTest, ASaveThatCannotBeWrittenIsReportedAndSaveModeStays) {
  struct Case {
    const char* what;
    FileStep failingStep;  // kCreate here stands for no fault from the hook
    bool overASave;
    bool slotIsAFolder;
    bool saveFolderIsAFile;
  };
  const Case cases[] = {
      {"the disk is full", FileStep::kWrite, false, false, false},
      {"the disk is full, over a saved game", FileStep::kWrite, true, false, false},
      {"the file cannot be renamed into place", FileStep::kRename, true, false, false},
      {"the slot's name is a folder", FileStep::kCreate, false, true, false},
      {"the saved-game folder is a file", FileStep::kCreate, false, false, true},
  };
  m_app->GetGameState()->SetRoom(0x20006);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(SlotFile(0).parent_path());
    if (c.overASave) WriteSave(0, u"OLD");
    if (c.slotIsAFolder) std::filesystem::create_directories(SlotFile(0));
    if (c.saveFolderIsAFile) std::ofstream(SlotFile(0).parent_path().string()) << "x";
    const std::string before = test::Describe(Slot(0));
    bool failing = c.failingStep != FileStep::kCreate;
    SetFileFaultHook([&](FileStep step) { return failing && step == c.failingStep; });
    OpenMenu();
    EnterMode(true);
    TapRow(0);
    Type(u"LOST");
    const std::u16string typed = m_menu->GetName();
    const std::string told = ConfirmSave(c.overASave || c.slotIsAFolder);
    EXPECT_NE(told.find("could not be saved"), std::string::npos) << told;
    EXPECT_TRUE(m_menu->IsSaveMode());
    EXPECT_TRUE(m_menu->IsTyping());
    EXPECT_EQ(m_menu->GetName(), typed);
    EXPECT_EQ(m_menu->GetSelected(), 0);
    EXPECT_EQ(m_app->GetMessageBox(1)->GetState(), MSGBOX_SHOWN);
    EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_NORMAL);
    EXPECT_EQ(test::Describe(Slot(0)), before) << "nothing changed on disk";
    if (c.overASave) {
      EXPECT_EQ(test::ReadSaveFile(SlotFile(0))->GetName(), u"OLD");
    }
    if (failing) {
      // The disk takes it now.
      failing = false;
      EXPECT_EQ(ConfirmSave(c.overASave).find("could not be saved"), std::string::npos);
      EXPECT_FALSE(m_menu->IsSaveMode());
      const std::unique_ptr<CSaveState> saved = test::ReadSaveFile(SlotFile(0));
      ASSERT_NE(saved, nullptr);
      EXPECT_EQ(saved->GetName(), typed);
    } else {
      TapBoxButton(1, 2);
      EXPECT_FALSE(m_menu->IsSaveMode());
    }
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
    std::filesystem::remove_all(SlotFile(0).parent_path());
  }
}

}  // namespace
