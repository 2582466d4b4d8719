#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/PreDraw.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/MessageBox.h"
#include "objects/TextLabel.h"
#include "platform/Clock.h"
#include "platform/Gapi.h"
#include "tests/TestDataCache.h"
#include "tests/shell/AppFixture.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/InterfaceArchives.h"

namespace {

class GameAppGuiTest : public test::AppFixture {
 protected:
  std::vector<uint16_t> Frame() {
    std::vector<uint16_t> frame(320 * 240);
    EXPECT_TRUE(GXReadLandscapeFrame(frame.data()));
    return frame;
  }
};

TEST_F(GameAppGuiTest, InterfaceObjectsAfterStartUp) {
  CGameApp& app = *m_app;
  for (int i = 1; i <= 5; ++i) {
    ASSERT_NE(app.GetLabel(i), nullptr) << i;
    EXPECT_EQ(app.GetLabel(i)->GetColourMode(), 2);
  }
  EXPECT_EQ(app.GetLabel(1)->GetId(), 0x20F005u);
  EXPECT_EQ(app.GetLabel(3)->GetId(), 0x20F001u);
  EXPECT_EQ(app.GetLabel(1)->m_nColour, 0x07FFu);
  EXPECT_EQ(app.GetLabel(2)->m_nColour, 0xF800u);
  // The message boxes' caption: the game screen shows it, aligned left.
  EXPECT_EQ(app.GetLabel(2)->m_bVisible, 1);
  EXPECT_EQ(app.GetLabel(2)->m_nAlign, ALIGN_LEFT);
  EXPECT_EQ(app.GetLabel(1)->m_bVisible, 1);

  for (CCursor* cursor : {app.GetCursor(), app.GetBusyCursor()}) {
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->m_bVisible, 0);
    EXPECT_EQ(cursor->GetPulseMode(), 2);
    EXPECT_EQ(cursor->m_nPulseBase, 0xF800u);
    EXPECT_EQ(cursor->m_nPulseColour, 0xF800u);
  }
  EXPECT_EQ(app.GetCursor()->GetId(), 0x3F001u);
  EXPECT_EQ(app.GetBusyCursor()->GetId(), 0x3F002u);

  const uint16_t layers[4] = {0xFFFA, 0xFFFC, 0xFFFC, 0xFFFC};
  for (int i = 1; i <= 4; ++i) {
    CMessageBox* box = app.GetMessageBox(i);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetId(), 0x30F000u + i);
    EXPECT_EQ(box->GetLayer(), layers[i - 1]);
    EXPECT_EQ(box->m_pCaption, app.GetLabel(2));
    EXPECT_EQ(box->m_pCursor, app.GetCursor());
    EXPECT_EQ(box->GetButton1()->GetLayer(), layers[i - 1] + 1);
  }
  EXPECT_EQ(app.GetMessageBox(1)->GetButton1()->GetId(), 0x4F010u);
  EXPECT_EQ(app.GetMessageBox(2)->GetButton2()->GetId(), 0x4F013u);
  // Boxes 3 and 4 share one pair, which sits at box 4's offsets.
  CMessageBox* box3 = app.GetMessageBox(3);
  CMessageBox* box4 = app.GetMessageBox(4);
  EXPECT_EQ(box3->GetButton1(), box4->GetButton1());
  box3->SetPosition(10, 10);
  box4->SetPosition(20, 30);
  EXPECT_EQ(box4->GetButton1()->m_ptPos, Point(105, 130));
  EXPECT_EQ(box4->GetButton2()->m_ptPos, Point(195, 130));

  // Every picture the objects use is registered.
  CPreDraw* display = app.GetDisplay();
  for (uint32_t id : {0x20F001u, 0x10F001u, 0x10F002u, 0x4F012u, 0x4F013u, 0x4F010u, 0x4F011u}) {
    EXPECT_NE(display->FindImage(id), nullptr) << std::hex << id;
  }
}

TEST_F(GameAppGuiTest, SplashPicturesFillTheScreen) {
  m_app->ShowSplash(2, 0, false);
  for (uint16_t pixel : Frame()) ASSERT_EQ(pixel, tools::SplashColour(2));
  // The picture is let go again.
  EXPECT_EQ(m_app->GetDisplay()->FindImage(0x4EB02), nullptr);
}

// The fixture's clock steps 40 ms a frame: the splash's one frame, then
// its 3000 ms.
TEST_F(GameAppGuiTest, SplashWaitsItsTimeOnTheClock) {
  const uint32_t before = GetTickCount();
  m_app->ShowSplash(1, 3000, true);
  EXPECT_EQ(GetTickCount() - before, 3040u);
}

TEST_F(GameAppGuiTest, BusyCursorRunsOnItsThreadOverABlackScreen) {
  // The thread's picture: black around the cursor at the centre.
  const auto busyPicture = [this] {
    const std::vector<uint16_t> frame = Frame();
    int lit = 0;
    for (int y = 100; y < 140; ++y) {
      for (int x = 140; x < 180; ++x) lit += frame[y * 320 + x] != 0;
    }
    return frame[0] == 0 && frame[239 * 320 + 319] == 0 && lit > 0;
  };
  // Start-up may have left the busy picture of entering the first room:
  // put a splash over it first.
  m_app->ShowSplash(2, 0, false);
  ASSERT_FALSE(busyPicture()) << "a splash is on the screen before";
  CCursor* busy = m_app->GetBusyCursor();
  m_app->SetBusy(true, true);
  EXPECT_EQ(busy->IsAnimating(), 1);
  EXPECT_EQ(busy->GetShape(), CURSOR_BUSY);
  EXPECT_EQ(busy->m_ptPos, Point(160, 120));
  const uint32_t presented = GXGetPresentCount();
  // The thread steps by real time.
  EXPECT_TRUE(test::WaitUntil(busyPicture));
  m_app->SetBusy(false, false);
  // The thread's presents are no frames of the game's count.
  EXPECT_EQ(GXGetPresentCount(), presented);
  EXPECT_EQ(busy->IsAnimating(), 0);
  EXPECT_EQ(busy->m_bVisible, 0);
  EXPECT_EQ(busy->GetShape(), CURSOR_DEFAULT);
  // Stopping presents nothing of its own: the thread's picture stays.
  EXPECT_TRUE(busyPicture());
}

TEST_F(GameAppGuiTest, QueuedPenEventsMoveThePointerCursor) {
  m_app->OnStylusDown(100, 120);
  m_app->OnStylusUp(100, 120);
  m_app->OnIdle();
  EXPECT_EQ(m_app->GetCursor()->m_ptPos, Point(100, 120));
  m_app->GetCursor()->SetPosition(5, 5);
  m_app->OnIdle();  // the up
  EXPECT_EQ(m_app->GetCursor()->m_ptPos, Point(100, 120));
  m_app->GetCursor()->SetPosition(5, 5);
  m_app->OnIdle();  // the release that follows moves nothing
  EXPECT_EQ(m_app->GetCursor()->m_ptPos, Point(5, 5));
}

TEST(GameAppGuiStartTest, MissingInterfaceEntryStopsStartUp) {
  ClockSetFixedStep(10);
  test::TempDir home;
  test::ScopedEnv homeEnv{"PEMBLET_HOME", home.Path()};
  test::ScopedEnv settingsEnv{"PEMBLET_SETTINGS", home / "settings"};
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  // An interface archive with nothing but the font.
  tools::ArchiveWriter archive;
  archive.AddEntry(0x20F001, 0, {tools::BitmapPart(4, 4, 16, std::vector<uint8_t>(32))});
  ASSERT_TRUE(
      archive.Write((std::filesystem::path(home.Path()) / "Resources" / "PW39.mrf").string()));
  {
    CGameApp app;
    SetGameApp(&app);
    ASSERT_TRUE(app.Init());
    EXPECT_FALSE(app.OnInit());
    EXPECT_EQ(app.GetCursor(), nullptr);
    app.Close();
    SetGameApp(nullptr);
  }
  ClockSetFixedStep(0);
}

}  // namespace
