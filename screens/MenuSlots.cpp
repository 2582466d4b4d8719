// The slot list: the scan of the hundred slot files, the three visible rows
// with their arrow buttons and scroll thumb, and the choice of a row.
//
// The list's arithmetic is single precision in the order written, every
// rounding half away from zero, so that the thumb lands on the same pixel
// for the same list.
#include <algorithm>
#include <bit>
#include <memory>

#include "base/InputEvent.h"
#include "base/Numbers.h"
#include "graphics/PreDraw.h"
#include "objects/Button.h"
#include "objects/MessageBox.h"
#include "objects/ObjectList.h"
#include "objects/TextLabel.h"
#include "platform/Files.h"
#include "resources/ResourceLoader.h"
#include "resources/Timer.h"
#include "screens/MenuHost.h"
#include "screens/MenuScreen.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace {

// Left edge and top of the scroll thumb's track; PlaceThumb and DragThumb measure the thumb's y
// from kThumbTop.
constexpr int kThumbX = 177;
constexpr int kThumbTop = 35;
// About 1/97: the share of the track one entry beyond the third takes.
const float kEntryShare = std::bit_cast<float>(0x3C28E83Fu);
// The thumb is never scaled below a tenth of its full size, however long the list.
constexpr float kMinThumbPercent = 10.0f;

// Row colours used by DrawRows: the selected row, the other rows while load or save mode is open,
// and every row outside those modes.
constexpr uint16_t kColourSelected = 0xF800;
constexpr uint16_t kColourInMode = 0xF75B;
constexpr uint16_t kColourNoMode = 0x630C;

// A saved game's name is outside input: only what the keyboard can type is
// shown or written back.
std::u16string CleanName(const std::u16string& name) {
  std::u16string clean;
  for (char16_t c : name) {
    // At most kNameLength kept characters; anything else is dropped rather than replaced, so
    // "AB-c1" becomes "AB1".
    if (clean.size() == CMenuScreen::kNameLength) break;
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) clean.push_back(c);
  }
  return clean;
}

float ThumbPercent(int entries) {
  // Each entry past the third shrinks the thumb by about 1.03 percent: 13 entries give about 89.7,
  // 3 give 100, and from 91 entries the floor of 10 holds.
  const float percent = 100.0f - float(entries - 3) * kEntryShare * 100.0f;
  return std::max(percent, kMinThumbPercent);
}

}  // namespace

// An empty result means SaveSlotName gave no name for the slot; otherwise the host builds the path
// with the save extension.
std::u16string CMenuScreen::GetSlotPath(int slot) {
  const std::u16string name = SaveSlotName(slot);
  if (name.empty()) return {};
  return m_pApp->GetSaveGamePath(name, kSaveFileExtension, false);
}

// A slot is a saved game when its file loads as a CSaveState, damaged when the file exists but
// does not, and free otherwise; after the scan both vectors are cut behind the last non-free slot,
// so saves in slots 0 and 4 give five entries with free gaps, and no files give empty lists.
void CMenuScreen::ScanSaves() {
  m_SlotNames.clear();
  m_SlotKinds.clear();
  int last = -1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::u16string path = GetSlotPath(slot);
    // Whatever was loaded is deleted at the end of each pass, so the name is copied out through
    // CleanName first.
    std::unique_ptr<CResource> read(m_pLoaders->LoadFile(path));
    auto* snapshot = dynamic_cast<CSaveState*>(read.get());
    if (snapshot != nullptr) {
      snapshot->Parse(true);
      m_SlotNames.push_back(CleanName(snapshot->GetName()));
      m_SlotKinds.push_back(SlotKind::kSaved);
      last = slot;
    } else if (PathExists(path)) {
      m_SlotNames.emplace_back(kDamagedText);
      m_SlotKinds.push_back(SlotKind::kDamaged);
      last = slot;
    } else {
      m_SlotNames.emplace_back();
      m_SlotKinds.push_back(SlotKind::kFree);
    }
  }
  m_SlotNames.resize(size_t(last + 1));
  m_SlotKinds.resize(size_t(last + 1));
}

// Negative slots and slots past the scanned list, such as the free one offered after it in save
// mode, count as free.
CMenuScreen::SlotKind CMenuScreen::KindOf(int slot) const {
  return slot >= 0 && size_t(slot) < m_SlotKinds.size() ? m_SlotKinds[size_t(slot)]
                                                        : SlotKind::kFree;
}

int CMenuScreen::ThumbTravel() const {
  // DragThumb treats a travel of zero or less as no travel at all.
  return m_pScrollThumb->GetSize(0).cy - m_pScrollThumb->GetSize(1).cy;
}

void CMenuScreen::PlaceThumb(int rows, float percent) {
  if (rows <= 3) {
    m_pScrollThumb->UpdateScale(100.0f, 0);
    m_pScrollThumb->SetPosition(kThumbX, kThumbTop);
    return;
  }
  m_pScrollThumb->UpdateScale(percent, 0);
  // With a travel of 100 and 13 rows each step is 10 pixels, so top row 4 puts the thumb at 35 +
  // 40 = 75.
  const float step = float(ThumbTravel()) / float(rows - 3);
  const float y = float(kThumbTop) + step * float(m_nTopRow);
  m_pScrollThumb->SetPosition(kThumbX, RoundHalfAway(y));
}

void CMenuScreen::UpdateList() {
  const int n = int(m_SlotNames.size());
  int extra = 0;
  m_pScrollThumb->Show(1, 0);
  m_pScrollThumb->SetScaleAxes(2);
  if (!m_bLoadMode && !m_bSaveMode) {
    m_pListUpButton->SetState(BUTTON_DISABLED);
    m_pListDownButton->SetState(BUTTON_DISABLED);
    // Outside the modes the top row is reset only for three entries or fewer, and pulled back to n
    // - 3 only once it has run past the end.
    if (n <= 3) {
      m_nTopRow = 0;
    } else if (m_nTopRow >= n) {
      m_nTopRow = n - 3;
    }
    PlaceThumb(n, ThumbPercent(n));
  } else {
    // Save mode with fewer than 100 entries adds one row for a free slot after the list, letting
    // the top row go one further.
    extra = m_bSaveMode && n < kSlotCount ? 1 : 0;
    const int lastTop = extra != 0 ? n - 2 : n - 3;
    // The max comes last so that short lists, whose last top row is negative, still start at 0:
    // one entry in load mode gives -2, clamped to 0.
    m_nTopRow = std::max(std::min(m_nTopRow, lastTop), 0);
    m_pListUpButton->SetState(m_nTopRow == 0 ? BUTTON_DISABLED : BUTTON_NORMAL);
    const int rows = n + (m_bSaveMode ? extra : 0);
    if (m_bSaveMode) {
      // With five entries in save mode: rows 6, share 3 / 98 * 100, about 3.06, scale about 96.9;
      // the down arrow switches off once the top row reaches 3.
      const float share = float(rows - 3) / float(97 + extra) * 100.0f;
      PlaceThumb(rows, std::max(100.0f - share, kMinThumbPercent));
    } else {
      PlaceThumb(n, ThumbPercent(n));
    }
    m_pListDownButton->SetState(rows - m_nTopRow <= 3 ? BUTTON_DISABLED : BUTTON_NORMAL);
  }
  ShowRows(extra);
  // The load button stays off when the scan found no slot file at all.
  m_pLoadButton->SetState(n == 0 ? BUTTON_DISABLED : BUTTON_NORMAL);
}

void CMenuScreen::ShowRows(int extra) {
  const int n = int(m_SlotNames.size());
  // With five entries and top row 3, last is 4: rows 0 and 1 show entries 3 and 4, and row 2
  // (entry 5 = last + extra) is shown empty in save mode only.
  const int last = n - m_nTopRow >= 3 ? m_nTopRow + 2 : n - 1;
  for (int i = 0; i < kRowCount; ++i) {
    const int entry = m_nTopRow + i;
    CTextLabel* row = m_pRows[i];
    if (entry <= last) {
      row->SetText(m_SlotNames[size_t(entry)]);
      row->Show(1, 0);
    } else {
      // The free slot after the list, in save mode.
      row->SetText(u"");
      row->Show(m_bSaveMode && extra != 0 && entry == last + extra ? 1 : 0, 0);
    }
  }
}

void CMenuScreen::ScrollUp() {
  --m_nTopRow;
  UpdateList();
}

void CMenuScreen::ScrollDown() {
  ++m_nTopRow;
  UpdateList();
}

// The row under the pen is recorded on every call, but a selection happens only when the pen is
// lifted over a row.
bool CMenuScreen::RowUnderPen() {
  m_nRowUnderPen = -1;
  for (int i = 0; i < kRowCount; ++i) {
    if (m_pRows[i]->HitTest(m_nPenX, m_nPenY, 0)) {
      m_nRowUnderPen = i;
      break;
    }
  }
  return m_nRowUnderPen >= 0 && m_nPenType == PEN_UP;
}

void CMenuScreen::SelectRow() {
  CMessageBox* bar = Box(1);
  CButton* ok = bar != nullptr ? bar->GetButton1() : nullptr;
  auto enableOk = [ok](bool on) {
    if (ok != nullptr) ok->SetState(on ? BUTTON_NORMAL : BUTTON_DISABLED);
  };
  // Needs a row from RowUnderPen; the slot number is the top row plus that row.
  m_nSelected = m_nTopRow + m_nRowUnderPen;
  const SlotKind kind = KindOf(m_nSelected);
  if (m_bLoadMode) {
    // A slot that cannot be read now is not offered for loading; the player
    // is told why nothing happens.
    const bool readable = kind == SlotKind::kSaved && ShowPreview(GetSlotPath(m_nSelected));
    // Free slots clear the selection silently; damaged or unreadable ones also tell the player,
    // and in every such case OK stays off.
    if (!readable) m_nSelected = -1;
    enableOk(readable);
    if (kind != SlotKind::kFree && !readable) m_pApp->ShowNotice(kLoadFailedText);
  } else if (m_bSaveMode) {
    m_pCaretTimer->Start(300);
    m_bTyping = true;
    // A damaged slot's row starts empty, as a free one.
    m_sName = kind == SlotKind::kSaved ? m_SlotNames[size_t(m_nSelected)] : u"";
    m_pRows[m_nRowUnderPen]->SetText(m_sName);
    enableOk(!m_sName.empty());
  }
}

void CMenuScreen::DrawRows(int selectedRow) {
  CPreDraw* display = Display();
  const bool inMode = m_bLoadMode || m_bSaveMode;
  for (int i = 0; i < kRowCount; ++i) {
    CTextLabel* row = m_pRows[i];
    if (row->m_bVisible == 0) continue;
    uint16_t colour = kColourNoMode;
    if (inMode) colour = i == selectedRow ? kColourSelected : kColourInMode;
    row->SetColour(colour);
    if (m_bTyping && m_bCaretOn && i == selectedRow) {
      // The caret is appended only for this draw and the text restored, so the stored name never
      // contains it.
      const std::u16string text = row->GetText();
      row->SetText(text + u"l");
      row->Draw(display);
      row->SetText(text);
    } else {
      row->Draw(display);
    }
  }
}

void CMenuScreen::DragThumb() {
  const CMessageBox* bar = Box(1);
  if (bar == nullptr || bar->GetState() != MSGBOX_SHOWN) return;
  if (!m_bDragging) {
    // A drag starts only with the pen pressed on the thumb itself, and ends at the first event
    // that is neither a press nor a move.
    if (m_nPenType != PEN_DOWN || m_pObjectList->m_pObjectUnder != m_pScrollThumb) return;
    m_bDragging = true;
    m_ptThumbAtDown = m_pScrollThumb->m_ptPos;
    m_ptPenAtDown = Point(m_nPenX, m_nPenY);
  } else if (m_nPenType != PEN_DOWN && m_nPenType != PEN_MOVE) {
    m_bDragging = false;
    return;
  }
  const int n = int(m_SlotNames.size());
  const int a = m_ptThumbAtDown.y + (m_nPenY - m_ptPenAtDown.y) - kThumbTop;
  const int travel = ThumbTravel();
  if (a <= 0 || travel <= 0) {
    m_nTopRow = 0;
  } else {
    const int span = m_bSaveMode ? n - 2 : n - 3;
    // With a travel of 100, 13 entries in load mode (span 10) and an offset of 45: 4.5 rounds to
    // 5; UpdateList clamps results past the end.
    m_nTopRow = RoundHalfAway(float(a) * float(span) / float(travel));
  }
  UpdateList();
}
