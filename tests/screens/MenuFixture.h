#pragma once
// The started application with its menu open, driven frame by frame with
// taps on the logical screen, and saved games written into its slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/InputEvent.h"
#include "graphics/PreDraw.h"
#include "objects/Button.h"
#include "objects/MessageBox.h"
#include "objects/Sprite.h"
#include "screens/MenuScreen.h"
#include "tests/shell/AppFixture.h"
#include "tools/lib/SaveGameWriter.h"

namespace test {

// Where the controls stand on the screen (their top-left corners).
inline constexpr int kRowX = 40;
inline constexpr int kRowY[3] = {21 + 5, 42 + 5, 63 + 5};

class MenuFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (HasFatalFailure()) return;
    m_menu = m_app->GetMenuScreen();
  }

  // The menu opens as the game screen hands over to it; with `running` the
  // menu sees a game in progress.
  void OpenMenu(bool running = true) {
    if (running) m_app->SetGameRunning();
    if (m_app->IsMenuMode()) m_app->SetMenuMode(false);
    m_app->SetMenuMode(true);
    m_app->OnIdle();
    ASSERT_TRUE(m_app->IsMenuMode());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) m_app->OnIdle();
  }
  // A whole tap: down, up, and the frame after the release.
  void Tap(int x, int y) {
    m_app->OnStylusDown(x, y);
    m_app->OnIdle();
    m_app->OnStylusUp(x, y);
    m_app->OnIdle();
    m_app->OnIdle();
  }
  void TapCentre(const CSprite* sprite) {
    const Size size = sprite->GetSize(1);
    Tap(sprite->m_ptPos.x + size.cx / 2, sprite->m_ptPos.y + size.cy / 2);
  }
  // Frames until the box reaches the state (its animation runs on the
  // fixed-step clock).
  bool WaitForBox(int number, int state) {
    for (int i = 0; i < 200; ++i) {
      if (m_app->GetMessageBox(number)->GetState() == state) return true;
      m_app->OnIdle();
    }
    return false;
  }
  void TapBoxButton(int number, int button) {
    const CMessageBox* box = m_app->GetMessageBox(number);
    TapCentre(button == 1 ? static_cast<const CSprite*>(box->GetButton1()) : box->GetButton2());
  }
  // Opens load or save mode and waits for the slot bar.
  void EnterMode(bool save) {
    TapCentre(save ? m_menu->GetSaveButton() : m_menu->GetLoadButton());
    ASSERT_TRUE(save ? m_menu->IsSaveMode() : m_menu->IsLoadMode());
    ASSERT_TRUE(WaitForBox(1, MSGBOX_SHOWN));
    m_app->OnIdle();
  }
  void TapRow(int row) { Tap(kRowX, kRowY[row]); }
  // The centre of a key of the name keyboard: 0-35 the characters, 36
  // backspace.
  static POINT KeyPoint(int key) {
    if (key == CMenuScreen::kKeyBackspace) return {215 + 18 * 2 + 9, 67 + 120 + 10};
    return {215 + 18 * (key % 6) + 9, 67 + 20 * (key / 6) + 10};
  }
  void TypeKey(int key) {
    const POINT point = KeyPoint(key);
    Tap(point.x, point.y);
  }
  void Type(const std::u16string& text) {
    for (char16_t c : text) TypeKey(c >= u'A' && c <= u'Z' ? c - u'A' : 26 + (c - u'0'));
  }

  std::filesystem::path SlotFile(int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, "SaveGame/Pemblet%02d.gam", slot);
    return std::filesystem::path(m_home.Path()) / name;
  }
  void WriteBytes(int slot, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories(SlotFile(slot).parent_path());
    std::ofstream(SlotFile(slot), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // A saved game in the start room with that name.
  void WriteSave(int slot, const std::u16string& name, uint32_t room = 0x10000001) const {
    tools::SaveGameImage image;
    image.room = room;
    image.name = name;
    WriteBytes(slot, tools::SaveGameFile(image));
  }

  CMenuScreen* m_menu = nullptr;
};

}  // namespace test
