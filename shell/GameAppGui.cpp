// The application's interface objects, the busy indicator and the splash
// pictures.
#include <cstdio>

#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/MessageBox.h"
#include "objects/TextLabel.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "resources/MrfMgr.h"
#include "shell/GameApp.h"

namespace {

// Every entry LoadGui loads comes from this archive; ReportMissing writes the same name from its
// own literal, so both must change together.
constexpr char16_t kInterfaceArchive[] = u"PW39";
constexpr uint32_t kFontEntry = 0x20F001;
constexpr uint32_t kCursorEntry = 0x10F001;
constexpr uint32_t kBusyCursorEntry = 0x10F002;
constexpr uint32_t kSmallBoxEntry = 0x4F012;
constexpr uint32_t kLargeBoxEntry = 0x4F013;
constexpr uint32_t kFirstButtonEntry = 0x4F010;
constexpr uint32_t kSecondButtonEntry = 0x4F011;

// Labels 1 to 5, in the order they are built.
constexpr uint32_t kLabelObjects[CGameApp::kLabelCount] = {0x20F005, 0x20F003, 0x20F001, 0x20F004,
                                                           0x20F002};

// One box: its entry, object and layer, the two button objects, and the offset each button is
// attached at.
struct BoxDef {
  uint32_t entry;
  uint32_t object;
  uint16_t layer;
  uint32_t firstButton;
  uint32_t secondButton;
  Point firstOffset;
  Point secondOffset;
};
// Boxes 3 and 4 ask for the same buttons: the manager hands back the objects
// it built for box 3, so the pair ends up attached to box 4.
constexpr BoxDef kBoxes[CGameApp::kMessageBoxCount] = {
    {kSmallBoxEntry, 0x30F001, 0xFFFA, 0x4F010, 0x4F011, {55, 12}, {145, 12}},
    {kLargeBoxEntry, 0x30F002, 0xFFFC, 0x4F012, 0x4F013, {85, 100}, {175, 100}},
    {kLargeBoxEntry, 0x30F003, 0xFFFC, 0x4F014, 0x4F015, {85, 100}, {175, 100}},
    {kLargeBoxEntry, 0x30F004, 0xFFFC, 0x4F014, 0x4F015, {85, 100}, {175, 100}},
};

// The object of class T (told by its subtype) built from an entry, or null.
template <typename T>
T* Build(CMrfMgr& archives, uint32_t entry, uint32_t object, uint32_t subtype) {
  // A wrong subtype gives null just like a missing object, so callers need only the null check.
  CResource* built = archives.CreateObject(entry, object);
  return built != nullptr && built->GetSubtype() == subtype ? static_cast<T*>(built) : nullptr;
}

// Start-up cannot go on without an interface object: say which one.
bool ReportMissing(uint32_t object) {
  char text[96];
  std::snprintf(text, sizeof text, "The interface object 0x%08X is missing from %s.", object,
                "PW39");
  MessageBox(nullptr, Utf8ToWide(text).c_str(), u"Error", MB_OK | MB_ICONSTOP);
  // Always false, so LoadGui can return the call directly.
  return false;
}

}  // namespace

// Numbers are 1-based: GetLabel(2) reads m_pLabels[1], built from 0x20F003, which GetCaptionLabel
// also returns; 0 or 6 give null.
CTextLabel* CGameApp::GetLabel(int number) const {
  return number >= 1 && number <= kLabelCount ? m_pLabels[number - 1] : nullptr;
}

CMessageBox* CGameApp::GetMessageBox(int number) const {
  return number >= 1 && number <= kMessageBoxCount ? m_pMessageBoxes[number - 1] : nullptr;
}

// Loads the seven entries, builds labels, cursors and boxes, layers the boxes, then attaches two
// buttons to each. The first missing object shows a dialog and returns false, leaving earlier
// objects in place. InitGui uses every label and cursor unchecked, so it must follow only a true
// result.
bool CGameApp::LoadGui() {
  if (m_pMrfMgr == nullptr) return false;
  CMrfMgr& archives = *m_pMrfMgr;
  for (uint32_t entry : {kFontEntry, kCursorEntry, kBusyCursorEntry, kLargeBoxEntry, kSmallBoxEntry,
                         kFirstButtonEntry, kSecondButtonEntry}) {
    // The load result goes unchecked; an entry that failed to load surfaces as a missing object at
    // the Build that needs it.
    archives.Load(entry, kInterfaceArchive);
  }
  for (int i = 0; i < kLabelCount; ++i) {
    m_pLabels[i] = Build<CTextLabel>(archives, kFontEntry, kLabelObjects[i], SUB_TEXTLABEL);
    if (m_pLabels[i] == nullptr) return ReportMissing(kLabelObjects[i]);
  }
  m_pCursor = Build<CCursor>(archives, kCursorEntry, 0x3F001, SUB_CURSOR);
  if (m_pCursor == nullptr) return ReportMissing(0x3F001);
  m_pBusyCursor = Build<CCursor>(archives, kBusyCursorEntry, 0x3F002, SUB_CURSOR);
  if (m_pBusyCursor == nullptr) return ReportMissing(0x3F002);
  for (int i = 0; i < kMessageBoxCount; ++i) {
    m_pMessageBoxes[i] =
        Build<CMessageBox>(archives, kBoxes[i].entry, kBoxes[i].object, SUB_MESSAGEBOX);
    if (m_pMessageBoxes[i] == nullptr) return ReportMissing(kBoxes[i].object);
  }
  for (int i = 0; i < kMessageBoxCount; ++i) m_pMessageBoxes[i]->SetLayer(kBoxes[i].layer);
  for (int i = 0; i < kMessageBoxCount; ++i) {
    const BoxDef& def = kBoxes[i];
    CButton* first = Build<CButton>(archives, kFirstButtonEntry, def.firstButton, SUB_BUTTON);
    if (first == nullptr) return ReportMissing(def.firstButton);
    // Buttons sit one layer number above their box: 0xFFFA gives 0xFFFB, and 0xFFFC gives 0xFFFD.
    first->SetLayer(def.layer + 1);
    first->SetFrames(1, 1, 3, 4);
    m_pMessageBoxes[i]->AttachButton1(first, def.firstOffset.x, def.firstOffset.y);
    CButton* second = Build<CButton>(archives, kSecondButtonEntry, def.secondButton, SUB_BUTTON);
    if (second == nullptr) return ReportMissing(def.secondButton);
    second->SetLayer(def.layer + 1);
    second->SetFrames(1, 1, 3, 4);
    m_pMessageBoxes[i]->AttachButton2(second, def.secondOffset.x, def.secondOffset.y);
  }
  return true;
}

// Neither pointer is checked; the label becomes the box's caption.
void CGameApp::AttachDialogFont(CMessageBox* box, CTextLabel* label) {
  box->m_pCaption = label;
  label->Show(0, 0);
  label->SetAlignment(ALIGN_CENTRE);
}

// Only labels 3 and 2, both cursors, boxes 1 and 2 and box 1's buttons; nulls are dropped so
// ReleaseGui can run after a LoadGui that stopped part way.
std::vector<CSprite*> CGameApp::GuiPictures() const {
  CMessageBox* first = m_pMessageBoxes[0];
  std::vector<CSprite*> pictures{m_pLabels[2],  m_pLabels[1], m_pCursor,
                                 m_pBusyCursor, first,        m_pMessageBoxes[1]};
  if (first != nullptr) {
    pictures.push_back(first->GetButton1());
    pictures.push_back(first->GetButton2());
  }
  std::erase(pictures, nullptr);
  return pictures;
}

// Registers the listed pictures, then sets colour modes, font colours and the cursors' pulse.
// Always true; the display and every label and cursor must already exist.
bool CGameApp::InitGui() {
  for (CSprite* picture : GuiPictures()) m_pDisplay->RegisterImage(picture->m_pImage, 0, true);
  for (CTextLabel* label : m_pLabels) label->SetColourMode(2);
  for (CCursor* cursor : {m_pCursor, m_pBusyCursor}) cursor->SetPulseMode(2);
  for (CTextLabel* label : m_pLabels) label->SetFontColour(0xFFE0);
  m_pLabels[1]->SetColour(0xF800);
  m_pLabels[0]->SetColour(0x07FF);
  for (CCursor* cursor : {m_pCursor, m_pBusyCursor}) {
    cursor->m_nPulseBase = 0xF800;
    cursor->m_nPulseColour = 0xF800;
    cursor->m_bPulseUp = 1;
    cursor->RestartPulse();
  }
  m_pCursor->Show(0, 0);
  m_pBusyCursor->Show(0, 0);
  return true;
}

// Releases each listed picture's image by id, skipping pictures without one; without a display
// nothing is done. Always true.
bool CGameApp::ReleaseGui() {
  if (m_pDisplay == nullptr) return true;
  for (CSprite* picture : GuiPictures()) {
    if (picture->m_pImage != nullptr) m_pDisplay->ReleaseImage(picture->m_pImage->GetId(), false);
  }
  return true;
}

// Does nothing before LoadGui has built the busy cursor. Position, shape and visibility change
// only under the display lock; the flush flag is set before the lock is taken and Animate is
// called after it is dropped.
void CGameApp::SetBusy(bool busy, bool blackScreen) {
  CCursor* cursor = m_pBusyCursor;
  if (cursor == nullptr) return;
  cursor->SetFlushFirst(blackScreen ? 1 : 0);
  {
    // The cursor's thread may still be stepping.
    CDisplayLock lock(m_pDisplay);
    if (busy) {
      cursor->SetPosition(160, 120);
      cursor->SetShape(CURSOR_BUSY);
      cursor->Show(1, 0);
    } else {
      cursor->Show(0, 0);
      cursor->SetShape(CURSOR_DEFAULT);
    }
  }
  cursor->Animate(busy ? 1 : 0);
}

// A missing entry, missing object or non-sprite gives null. The entry stays loaded, so the caller
// releases it, as DrawSplashImage does.
CSprite* CGameApp::LoadSplashImage(uint32_t entryId, uint32_t objectId) {
  if (m_pMrfMgr == nullptr || m_pMrfMgr->LoadCutscene(entryId) == nullptr) return nullptr;
  CResource* built = m_pMrfMgr->CreateObject(entryId, objectId);
  if (built == nullptr || built->GetSubtype() != SUB_SPRITE) return nullptr;
  auto* splash = static_cast<CSprite*>(built);
  splash->m_bWorldSpace = 0;
  splash->Show(1, 0);
  return splash;
}

void CGameApp::DrawSplashImage(int index) {
  // Entry and object follow the index: splash 1 comes from entry 0x4EB01, object 0x1EB01.
  const uint32_t entry = 0x4EB00 + index;
  CSprite* splash = LoadSplashImage(entry, 0x1EB00 + index);
  if (splash == nullptr) return;
  // The image is registered only for this one Draw, then it and the entry are released, so nothing
  // of the splash stays loaded.
  m_pDisplay->RegisterImage(splash->m_pImage, 0, true);
  splash->Draw(m_pDisplay);
  if (splash->m_pImage != nullptr) m_pDisplay->ReleaseImage(splash->m_pImage->GetId(), false);
  m_pMrfMgr->Release(entry, false);
}
