// Saving a game from the menu and loading it again, and what the menu does
// with saved games it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dialogue/GameDatabase.h"
#include "graphics/Bitmap.h"
#include "objects/Cursor.h"
#include "objects/TextLabel.h"
#include "tests/screens/MenuFixture.h"
#include "tests/screens/SaveFiles.h"
#include "world/GameState.h"
#include "world/SaveState.h"

namespace {

// PlaySomewhere stores these values, and ExpectSavedState expects them again after a load.
constexpr uint32_t kRoom = 0x20006;
constexpr uint32_t kItem = 0xA0001;
constexpr uint32_t kOtherItem = 0xA0002;
constexpr uint32_t kVar = 0xD0000014;
constexpr uint32_t kText = 102;

// PlaySomewhere builds a game, SaveInto writes it, and PlayOn alters it. ExpectSavedState can pass
// afterwards only if a load restored what was saved.
class MenuSaveLoadTest : public test::MenuFixture {
 protected:
  CGameState& State() { return *m_app->GetGameState(); }
  CGameDatabase& Database() { return *m_app->GetGameDatabase(); }

  // A game in progress somewhere else than the start screen.
  void PlaySomewhere() {
    CGameState& state = State();
    state.SetRoom(kRoom);
    state.SetVar(kVar, 7);
    state.SetVar(0x50001, -3);
    state.DefineItem(kItem, 0x40001);
    state.DefineItem(kOtherItem, 0x40002);
    state.AddItem(kItem);
    state.SetHeroPos(410, 155);
    state.SetHeroDir(270);
    state.SetCameraPos(250, 0);
    state.SetInventoryScroll(1);
    Database().SetTextEnabled(kText, 0);
  }
  // Everything changes after the save.
  void PlayOn() {
    CGameState& state = State();
    state.SetRoom(0x20007);
    state.SetVar(kVar, 0);
    state.SetVar(0x60000, 5);
    state.RemoveItem(kItem, 0);
    state.AddItem(kOtherItem);
    state.SetHeroPos(20, 30);
    state.SetCameraPos(0, 0);
    Database().SetTextEnabled(kText, 1);
  }
  void ExpectSavedState() {
    CGameState& state = State();
    EXPECT_EQ(state.GetRoom(), kRoom);
    EXPECT_EQ(state.GetVar(kVar), 7);
    EXPECT_EQ(state.GetVar(0x50001), -3);
    EXPECT_FALSE(state.HasVar(0x60000));
    EXPECT_EQ(state.GetInventory(), std::vector<uint32_t>{kItem});
    EXPECT_EQ(state.GetHeroPos().x, 410);
    EXPECT_EQ(state.GetHeroPos().y, 155);
    EXPECT_EQ(state.GetHeroDir(), 270);
    EXPECT_EQ(state.GetCameraPos().x, 250);
    EXPECT_EQ(state.GetInventoryScroll(), 1);
    EXPECT_EQ(Database().IsTextEnabled(kText), 0u);
  }
  // Saves into the row with the name and waits for save mode to end.
  void SaveInto(int row, const std::u16string& name) {
    EnterMode(true);
    TapRow(row);
    Type(name);
    TapBoxButton(1, 1);
    ASSERT_FALSE(m_menu->IsSaveMode());
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
  }
  // Reads a slot file as the loader does.
  std::unique_ptr<CSaveState> ReadSlot(int slot) { return test::ReadSaveFile(SlotFile(slot)); }
  // Busy reports whether the busy cursor is animating.
  bool Busy() const { return m_app->GetBusyCursor()->IsAnimating() != 0; }
};

// A 122 by 91 screenshot is taken before the menu opens, so the save has a picture. After PlayOn,
// loading row 0 must restore every value PlaySomewhere set.
TEST_F(MenuSaveLoadTest, ASavedGameLoadsBackAsItWas) {
  PlaySomewhere();
  ASSERT_TRUE(m_app->GetDisplay()->TakeScreenshot(122, 91));
  OpenMenu();
  SaveInto(0, u"HALL7");
  ASSERT_EQ(m_menu->GetSlotNames(), std::vector<std::u16string>{u"HALL7"});
  const std::unique_ptr<CSaveState> file = ReadSlot(0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetName(), u"HALL7");
  EXPECT_EQ(file->GetRoom(), kRoom);

  PlayOn();
  EnterMode(false);
  TapRow(0);
  ASSERT_EQ(m_menu->GetSelected(), 0);
  TapBoxButton(1, 1);
  EXPECT_FALSE(m_app->IsMenuMode()) << "the load leaves the menu in its frame";
  EXPECT_EQ(m_app->GetMessageBox(1)->GetState(), MSGBOX_HIDDEN) << "without its animation";
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(m_app->IsGameRunning());
  EXPECT_FALSE(State().IsLoading());
  EXPECT_EQ(State().TakeRestored(0), 1) << "the game screen enters the saved room";
  ExpectSavedState();
}

// Selecting the row of the save named OLD puts that name in the edit field, so typing ER gives
// OLDER. Slot 3 keeps OLD until box 2's OK confirms the overwrite.
TEST_F(MenuSaveLoadTest, OverwritingAskedFirstReplacesTheSlot) {
  WriteSave(3, u"OLD");
  PlaySomewhere();
  OpenMenu();
  EnterMode(true);
  TapRow(2);
  ASSERT_EQ(m_menu->GetName(), u"OLD");
  Type(u"ER");
  TapBoxButton(1, 1);
  ASSERT_TRUE(WaitForBox(2, MSGBOX_SHOWN));
  EXPECT_EQ(ReadSlot(3)->GetName(), u"OLD") << "not yet";
  TapBoxButton(2, 1);
  EXPECT_FALSE(m_menu->IsSaveMode());
  EXPECT_EQ(ReadSlot(3)->GetName(), u"OLDER");
  EXPECT_EQ(ReadSlot(3)->GetRoom(), kRoom);
  EXPECT_EQ(m_menu->GetSlotNames()[3], u"OLDER");
}

// No screenshot was taken, so the save still gets a thumbnail, and every byte across stride times
// height must be zero.
TEST_F(MenuSaveLoadTest, ASaveWithoutAScreenshotGetsABlackThumbnail) {
  // The menu opened by a room has no picture of the game.
  PlaySomewhere();
  OpenMenu();
  ASSERT_EQ(m_app->GetDisplay()->GetScreenshot(), nullptr);
  SaveInto(0, u"DARK");
  const std::unique_ptr<CSaveState> file = ReadSlot(0);
  ASSERT_NE(file, nullptr) << "saved all the same";
  const CBitmap* thumb = file->GetThumbnail();
  ASSERT_NE(thumb, nullptr);
  const uint8_t* pixels = thumb->GetRawPixels();
  EXPECT_TRUE(std::all_of(pixels, pixels + thumb->GetStride() * thumb->GetHeight(),
                          [](uint8_t b) { return b == 0; }));
}

// The load fails in two ways. Row 0 passed its preview but was then cut to three bytes, and row 1
// names room 0x12345. In both cases the message goes to stderr, the menu stays in load mode with
// no selection and OK disabled, and the game keeps kRoom and variable 7. The list is scanned
// again, so slot 0 then shows kDamagedText. Cancel closes box 1 before the next pass opens load
// mode again.
TEST_F(MenuSaveLoadTest, ASlotThatWentBadIsNotLoadedAndNothingChanges) {
  WriteSave(0, u"GOOD");
  WriteSave(1, u"ELSEWHERE", 0x12345);  // a room this game does not have
  PlaySomewhere();
  OpenMenu();
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    EnterMode(false);
    TapRow(row);
    ASSERT_EQ(m_menu->GetSelected(), row);
    ASSERT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_NORMAL);
    if (row == 0) WriteBytes(0, {1, 2, 3});  // damaged after the preview
    testing::internal::CaptureStderr();
    TapBoxButton(1, 1);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("cannot be loaded"), std::string::npos) << "the player is told";
    EXPECT_TRUE(m_app->IsMenuMode());
    EXPECT_TRUE(m_menu->IsLoadMode()) << "the player chooses again";
    EXPECT_EQ(m_menu->GetSelected(), -1);
    EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_DISABLED);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(State().IsLoading());
    EXPECT_EQ(State().TakeRestored(0), 0);
    EXPECT_EQ(State().GetRoom(), kRoom);
    EXPECT_EQ(State().GetVar(kVar), 7);
    EXPECT_EQ(m_menu->GetSlotNames()[0], CMenuScreen::kDamagedText) << "scanned again";
    TapBoxButton(1, 2);
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
  }
}

// Only the name parses, so the row is listed but its preview fails when tapped. Row 1 is tapped
// first so that OK is enabled beforehand, which proves the failed preview is what disables it. The
// failure also hides the thumbnail and unregisters its picture.
TEST_F(MenuSaveLoadTest, ARowWhosePreviewFailsKeepsOkOffAndSaysSo) {
  tools::SaveGameImage image;
  image.name = u"ODD";
  image.thumbWidth = 100;  // the name reads, the rest does not
  WriteBytes(0, tools::SaveGameFile(image));
  WriteSave(1, u"FINE");
  OpenMenu();
  EnterMode(false);
  ASSERT_EQ(m_menu->GetRow(0)->GetText(), u"ODD") << "listed by its name";
  TapRow(1);
  EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_NORMAL);
  testing::internal::CaptureStderr();
  TapRow(0);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("cannot be loaded"), std::string::npos) << "the player is told";
  EXPECT_EQ(m_menu->GetSelected(), -1);
  EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetThumbnail()->m_bVisible, 0);
  EXPECT_EQ(m_app->GetDisplay()->FindImage(CMenuScreen::kThumbnailId), nullptr)
      << "the freed preview's picture is no longer registered";
  TapBoxButton(1, 1);
  EXPECT_TRUE(m_menu->IsLoadMode()) << "OK does nothing";
}

// Characters the keyboard cannot type are dropped, and names are cut to 14 characters. For
// example, ab-CD_12 becomes CD12, and the 15-letter name loses its O. Saving over row 1 writes the
// cleaned name back to the file.
TEST_F(MenuSaveLoadTest, NamesFromDiskKeepOnlyFourteenTypeableCharacters) {
  WriteSave(0, u"ab-CD_12");
  WriteSave(1, u"ABCDEFGHIJKLMNO");
  PlaySomewhere();
  OpenMenu();
  EXPECT_EQ(m_menu->GetSlotNames(), (std::vector<std::u16string>{u"CD12", u"ABCDEFGHIJKLMN"}));
  EnterMode(true);
  TapRow(1);
  ASSERT_EQ(m_menu->GetName(), u"ABCDEFGHIJKLMN");
  TapBoxButton(1, 1);
  ASSERT_TRUE(WaitForBox(2, MSGBOX_SHOWN));
  TapBoxButton(2, 1);
  EXPECT_EQ(ReadSlot(1)->GetName(), u"ABCDEFGHIJKLMN") << "written back clean";
}

// The thumbnail starts as the game's screenshot. Each preview registers its picture under
// kThumbnailId with a reference count of 1, replacing the last one, even when row 1 comes back.
// Cancel puts the screenshot back in its place.
TEST_F(MenuSaveLoadTest, EachPreviewReplacesTheLastOneOnTheDisplay) {
  WriteSave(0, u"ONE");
  WriteSave(1, u"TWO");
  ASSERT_TRUE(m_app->GetDisplay()->TakeScreenshot(122, 91));
  OpenMenu();
  CBitmap* shot = m_app->GetDisplay()->GetScreenshot();
  EXPECT_EQ(m_menu->GetThumbnail()->m_pImage, shot);
  EnterMode(false);
  for (const int row : {1, 2, 1}) {
    TapRow(row);
    const ImageEntry* entry = m_app->GetDisplay()->FindImage(CMenuScreen::kThumbnailId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_refCount, 1);
    EXPECT_EQ(entry->m_pImage, m_menu->GetThumbnail()->m_pImage);
    EXPECT_NE(entry->m_pImage, shot);
  }
  TapBoxButton(1, 2);
  EXPECT_EQ(m_menu->GetThumbnail()->m_pImage, shot) << "back to the game's picture";
  EXPECT_EQ(m_app->GetDisplay()->FindImage(CMenuScreen::kThumbnailId)->m_pImage, shot);
}

// Losing and regaining the window keeps save mode, typing, the selection and the typed name.
// Cancelling and opening the menu again resets the mode and sets the selection to -1.
TEST_F(MenuSaveLoadTest, TheWindowComingBackKeepsSaveModeAndSwitchingTheMenuOnEndsIt) {
  OpenMenu();
  EnterMode(true);
  TapRow(0);
  Type(u"AB");
  m_app->OnDeactivate();
  m_app->OnActivate();
  EXPECT_TRUE(m_menu->IsSaveMode());
  EXPECT_TRUE(m_menu->IsTyping());
  EXPECT_EQ(m_menu->GetSelected(), 0);
  EXPECT_EQ(m_menu->GetName(), u"AB");
  TapBoxButton(1, 2);
  OpenMenu();
  EXPECT_FALSE(m_menu->IsSaveMode());
  EXPECT_EQ(m_menu->GetSelected(), -1);
}

// A text file, a one-byte slot and a parseable file that is not named as a slot all leave
// HasSavedGames false. The same bytes written as slot 99 make it true.
TEST_F(MenuSaveLoadTest, OnlySlotFilesTheLoaderAcceptsCountAsSavedGames) {
  EXPECT_FALSE(m_app->HasSavedGames());
  std::filesystem::create_directories(SlotFile(0).parent_path());
  std::ofstream(SlotFile(0).parent_path() / "notes.txt") << "x";
  WriteBytes(0, {'x'});
  EXPECT_FALSE(m_app->HasSavedGames()) << "a damaged slot would open an empty list";
  const std::vector<uint8_t> file = tools::SaveGameFile(tools::SaveGameImage{});
  std::ofstream(SlotFile(0).parent_path() / "Other.gam", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  EXPECT_FALSE(m_app->HasSavedGames()) << "not a slot's name";
  WriteBytes(99, file);
  EXPECT_TRUE(m_app->HasSavedGames());
}

}  // namespace
