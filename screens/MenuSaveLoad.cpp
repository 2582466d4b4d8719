// The thumbnail beside the slot list, and writing and reading saved games.
#include <cstring>
#include <new>

#include "base/MemMgr.h"
#include "dialogue/GameDatabase.h"
#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "objects/Button.h"
#include "objects/MessageBox.h"
#include "objects/TextLabel.h"
#include "platform/Files.h"
#include "resources/ResourceLoader.h"
#include "screens/MenuHost.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenHost.h"
#include "world/GameState.h"
#include "world/SaveState.h"

void CMenuScreen::RegisterThumbnail(CBitmap* bitmap) {
  ReleaseThumbnail();
  bitmap->SetId(kThumbnailId);
  bitmap->MarkChanged();
  if (CPreDraw* display = Display()) display->RegisterImage(bitmap, 0, false);
}

void CMenuScreen::ReleaseThumbnail() {
  if (CPreDraw* display = Display()) display->ReleaseImage(kThumbnailId, false);
}

// The sprite shows the bitmap, or nothing without one.
void CMenuScreen::ShowThumbnail(CBitmap* bitmap) {
  if (bitmap == nullptr) {
    ReleaseThumbnail();
    m_pThumbnail->SetImage(nullptr);
    m_pThumbnail->Show(0, 0);
    return;
  }
  RegisterThumbnail(bitmap);
  m_pThumbnail->SetImage(bitmap);
  m_pThumbnail->Show(1, 0);
}

void CMenuScreen::ShowScreenshot() {
  const CPreDraw* display = Display();
  CBitmap* shot = display != nullptr ? display->GetScreenshot() : nullptr;
  ShowThumbnail(shot != nullptr && shot->GetRawPixels() != nullptr ? shot : nullptr);
}

void CMenuScreen::FreePreview() {
  if (!m_pPreview) return;
  // The preview owns the bitmap it parsed: nothing may still show it.
  if (m_pPreview->GetThumbnail() != nullptr &&
      m_pThumbnail->m_pImage == m_pPreview->GetThumbnail()) {
    ShowThumbnail(nullptr);
  }
  m_pPreview.reset();
}

CSaveState* CMenuScreen::ReadSnapshot(const std::u16string& path) {
  std::unique_ptr<CResource> read(m_pLoaders->LoadFile(path));
  auto* snapshot = dynamic_cast<CSaveState*>(read.get());
  if (snapshot == nullptr || !snapshot->Parse(false)) return nullptr;
  read.release();
  return snapshot;
}

bool CMenuScreen::ShowPreview(const std::u16string& path) {
  FreePreview();
  m_pPreview.reset(ReadSnapshot(path));
  ShowThumbnail(m_pPreview ? m_pPreview->GetThumbnail() : nullptr);
  return m_pPreview != nullptr;
}

int CMenuScreen::Load() {
  Draw(false);
  m_pHost->SetBusy(true, false);
  // Everything is read and checked before anything of the game changes.
  std::unique_ptr<CSaveState> snapshot(ReadSnapshot(GetSlotPath(m_nSelected)));
  CGameState* state = m_pApp->GetGameState();
  if (snapshot == nullptr || state == nullptr) {
    LoadFailed();
    return 1;
  }
  state->SetLoading();
  if (state->Serialize(snapshot.get(), 0) == 0) {
    state->ClearLoading();
    LoadFailed();
    return 1;
  }
  if (CGameDatabase* database = m_pApp->GetGameDatabase())
    database->SerializeState(snapshot.get(), 0);
  CMessageBox* bar = Box(1);
  bar->Open(0);
  bar->SetState(MSGBOX_HIDDEN);
  EnableButtons(true);
  FreePreview();
  m_pPreview = std::move(snapshot);
  ShowThumbnail(m_pPreview->GetThumbnail());
  m_pHost->SetBusy(false, false);
  m_pApp->SetGameRunning();
  OnResume();
  m_bSlotBarSettled = false;
  return 0;
}

// The slot went bad since the list was made: the list is made anew and the
// player chooses again.
void CMenuScreen::LoadFailed() {
  FreePreview();
  ShowThumbnail(nullptr);
  ScanSaves();
  m_nSelected = m_nRowUnderPen = -1;
  UpdateList();
  if (CButton* ok = Box(1)->GetButton1()) ok->SetState(BUTTON_DISABLED);
  m_pHost->SetBusy(false, false);
  m_pApp->ShowNotice(kLoadFailedText);
}

CBitmap* CMenuScreen::BlackThumbnail() {
  if (m_pBlackThumbnail) return m_pBlackThumbnail.get();
  auto bitmap = std::make_unique<CBitmap>(RES_IMAGE, SUB_IMAGE);
  if (!bitmap->Create(kThumbnailWidth, kThumbnailHeight, kThumbnailBits, -1, MEMCAT_GFX)) {
    return nullptr;
  }
  std::memset(bitmap->GetRawPixels(), 0, bitmap->GetDataSize());
  m_pBlackThumbnail = std::move(bitmap);
  return m_pBlackThumbnail.get();
}

bool CMenuScreen::SaveGame(const std::u16string& path, const std::u16string& name) {
  std::unique_ptr<CSaveState> state(new (std::nothrow) CSaveState);
  if (!state) return false;
  if (CGameState* game = m_pApp->GetGameState()) game->Serialize(state.get(), 1);
  if (CGameDatabase* database = m_pApp->GetGameDatabase()) database->SerializeState(state.get(), 1);
  ShowScreenshot();
  // Without a picture of the game (the menu was opened by a room) the save
  // still gets a thumbnail.
  CBitmap* thumbnail = m_pThumbnail->m_bVisible != 0 ? m_pThumbnail->m_pImage : BlackThumbnail();
  state->SetThumbnail(thumbnail);
  state->SetName(name);
  if (state->Serialize() == 0) return false;
  CreateDirectory(m_pApp->GetSaveGamePath(u"", u"", true));
  return m_pLoaders->SaveFile(path, state.get());
}

bool CMenuScreen::DirectSave() {
  Draw(false);
  m_pHost->SetBusy(true, false);
  const bool saved = SaveGame(GetSlotPath(m_nSelected), m_sName);
  ScanSaves();
  m_pHost->SetBusy(false, false);
  if (!saved) SaveFailed();
  return saved;
}

void CMenuScreen::OverwritingSave() {
  Draw(false);
  m_pHost->SetBusy(true, false);
  Box(2)->Open(0);
  const bool saved = SaveGame(GetSlotPath(m_nSelected), m_sName);
  ScanSaves();
  UpdateList();
  m_pHost->SetBusy(false, false);
  if (!saved) {
    SaveFailed();
    return;
  }
  m_pKeyboard->Show(0, 0);
  EnableButtons(true);
  SetMode(false, false);
  ShowScreenshot();
  UpdateList();
  if (CMessageBox* bar = Box(1)) bar->Open(0);
  EnableButtons(true);
  PlayClick();
  m_bSlotBarSettled = false;
}

// The player believed the game saved: the menu says it is not and stays in
// save mode, the name still typed, for another slot or Cancel.
void CMenuScreen::SaveFailed() {
  UpdateList();
  m_bTyping = true;
  const int row = m_nSelected - m_nTopRow;
  if (row >= 0 && row < kRowCount) m_pRows[row]->SetText(m_sName);
  if (CButton* ok = Box(1)->GetButton1()) ok->SetState(BUTTON_NORMAL);
  m_pApp->ShowNotice(kSaveFailedText);
}
