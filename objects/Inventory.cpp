/*
 * Lays out and pages the carried items and turns pointer codes into drag states. Draw shows a page
 * starting at m_nFirstVisible and hides every other item. PageUp and PageDown move that index by
 * kPageSize, clamp it and disable the arrow at an end, and Update turns arrow clicks into paging.
 * OnPointer, with Hover and ItemAt, takes m_nDragState from idle through over and dragging to
 * dropped or released, which the owner reads and clears with TakeDropState.
 */
#include "objects/Inventory.h"

#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/ItemSprite.h"
#include "objects/PointerCode.h"

namespace {
// Placement of the first item cell, the gaps between cells and the arrows,
// relative to the bar.
constexpr Point kFirstCell{45, 55};
constexpr int kRowGap = 7;
constexpr int kColumnGap = 17;
constexpr Point kUpArrow{17, 168};
constexpr Point kDownArrow{36, 168};
}  // namespace

CInventory::CInventory() : CSprite(RES_OBJECT, SUB_INVENTORY) {
  m_bWorldSpace = 0;
  ShowPanel(0);
}

CInventory::~CInventory() = default;

void CInventory::AttachArrow(CButton*& slot, CButton* button) {
  slot = button;
  if (button == nullptr) return;
  // Only the pressed frame differs, so the arrows show a press but nothing on hover; they stay
  // hidden until ShowPanel.
  button->SetFrames(1, 1, 2, 1);
  button->Show(0, 0);
}

void CInventory::SetUpButton(CButton* button) { AttachArrow(m_pUpButton, button); }

void CInventory::SetDownButton(CButton* button) { AttachArrow(m_pDownButton, button); }

void CInventory::ShowPanel(int show) {
  // A locked panel keeps its own visibility, while the arrows still follow show.
  if (!m_bLocked) m_bVisible = show;
  if (m_pUpButton != nullptr) m_pUpButton->Show(show, 0);
  if (m_pDownButton != nullptr) m_pDownButton->Show(show, 0);
  if (show) {
    ClampFirstVisible();
    UpdateArrows();
  }
}

void CInventory::SetPosition(int x, int y) {
  CSprite::SetPosition(x, y);
  if (m_pUpButton != nullptr) m_pUpButton->SetPosition(x + kUpArrow.x, y + kUpArrow.y);
  if (m_pDownButton != nullptr) m_pDownButton->SetPosition(x + kDownArrow.x, y + kDownArrow.y);
}

int CInventory::HitTest(int x, int y, int exact) {
  if (m_pUpButton != nullptr && m_pUpButton->HitTest(x, y, exact)) return 1;
  if (m_pDownButton != nullptr && m_pDownButton->HitTest(x, y, exact)) return 1;
  return CSprite::HitTest(x, y, exact);
}

int CInventory::TakeDropState(int take) {
  const int state = m_nDragState;
  // Only the end states, dropped and released, are consumed; the others stay for later reads.
  if (take && (state == DRAG_DROPPED || state == DRAG_RELEASED)) m_nDragState = DRAG_IDLE;
  return state;
}

void CInventory::ResetDrag() {
  m_nDragState = DRAG_IDLE;
  m_pPressed = nullptr;
  m_pTarget = nullptr;
  m_bArmed = 0;
}

void CInventory::ScrollDown() {
  if (m_bVisible) PageDown();
}

void CInventory::ScrollUp() {
  if (m_bVisible) PageUp();
}

void CInventory::PageDown() {
  m_nFirstVisible += kPageSize;
  ClampFirstVisible();
  UpdateArrows();
}

void CInventory::PageUp() {
  m_nFirstVisible -= kPageSize;
  ClampFirstVisible();
  UpdateArrows();
}

void CInventory::ClampFirstVisible() {
  if (m_nFirstVisible < 0) {
    m_nFirstVisible = 0;
    return;
  }
  const int count = static_cast<int>(m_vItems.size());
  // lastPage is the first index of the last page: 16 items give 15, 15 items give 0, 31 items give
  // 30.
  const int lastPage = (count + kPageSize - 1) / kPageSize * kPageSize - kPageSize;
  if (lastPage <= 0) {
    m_nFirstVisible = 0;
  } else if (m_nFirstVisible > lastPage) {
    m_nFirstVisible = lastPage;
  }
}

void CInventory::UpdateArrows() {
  if (m_pUpButton != nullptr) {
    m_pUpButton->SetState(m_nFirstVisible <= 0 ? BUTTON_DISABLED : BUTTON_NORMAL);
  }
  if (m_pDownButton != nullptr) {
    const auto rest = static_cast<uint32_t>(static_cast<int>(m_vItems.size()) - m_nFirstVisible);
    // The down arrow is disabled once the rest fits on this page: 16 items from index 0 leave 16
    // and keep it enabled, from index 15 they leave 1 and disable it.
    m_pDownButton->SetState(rest <= kPageSize ? BUTTON_DISABLED : BUTTON_NORMAL);
  }
}

CItemSprite* CInventory::ItemAt(int x, int y) {
  for (CItemSprite* item : m_vItems) {
    // The dragged item is skipped so that the item under it can be found.
    if (m_nDragState == DRAG_DRAGGING && item == m_pPressed) continue;
    if (item->HitTest(x, y, 0)) return item;
  }
  return nullptr;
}

int CInventory::Draw(CPreDraw* pd) {
  if (!m_bVisible) return 1;
  CSprite::Draw(pd);
  int x = m_ptPos.x + kFirstCell.x;
  int y = m_ptPos.y + kFirstCell.y;
  int row = 0;
  int column = 0;
  for (size_t k = 0; k < m_vItems.size(); ++k) {
    CItemSprite* item = m_vItems[k];
    // Items before m_nFirstVisible, and those after kColumns columns are full, are hidden rather
    // than placed.
    if (column >= kColumns || static_cast<int>(k) < m_nFirstVisible) {
      item->Show(0, 0);
      continue;
    }
    item->SetPosition(x, y);
    item->m_bWorldSpace = 0;
    item->Show(1, 0);
    item->Draw(pd);
    const Size size = item->GetSize(1);
    ++row;
    y += size.cy + kRowGap;
    if (row == kRows) {
      row = 0;
      ++column;
      y = m_ptPos.y + kFirstCell.y;
      // The next column starts to the right of this column's last item, at its width plus
      // kColumnGap.
      x += size.cx + kColumnGap;
    }
  }
  return 1;
}

int CInventory::Update() {
  if (m_pCursor != nullptr) {
    for (CButton* arrow : {m_pUpButton, m_pDownButton}) {
      if (arrow == nullptr) continue;
      const int state = arrow->GetState();
      if (state == BUTTON_PRESSED || state == BUTTON_HOVER) m_pCursor->SetShape(CURSOR_ACTIVE);
    }
  }
  // Only one click is handled per update; when the up arrow has clicked, the down arrow's event is
  // left for a later update.
  if (m_pUpButton != nullptr && m_pUpButton->TakeEvent() == BUTTON_EVENT_CLICK) {
    PageUp();
  } else if (m_pDownButton != nullptr && m_pDownButton->TakeEvent() == BUTTON_EVENT_CLICK) {
    PageDown();
  }
  return 1;
}

void CInventory::Hover(CItemSprite* p) {
  if (m_nDragState == DRAG_DRAGGING) {
    if (p != m_pPressed) m_pTarget = p;
    return;
  }
  if (p == nullptr) {
    m_nDragState = DRAG_IDLE;
    m_pPressed = nullptr;
    return;
  }
  m_pPressed = p;
  // A pen pressed on an item arms the drag, and the first move after that starts dragging the
  // item.
  if (m_bArmed) {
    m_bArmed = 0;
    m_nDragState = DRAG_DRAGGING;
    m_pTarget = nullptr;
  } else {
    m_nDragState = DRAG_OVER;
  }
}

int CInventory::OnPointer(int code, int x, int y) {
  const bool dragging = m_nDragState == DRAG_DRAGGING;
  // A hidden panel still follows a drag that was already under way, but finds no item under the
  // pen.
  if ((!m_bVisible && !dragging) || !m_bEnabled) return 1;
  CItemSprite* p = m_bVisible ? ItemAt(x, y) : nullptr;
  if (IsMoveCode(code) || (IsDownCode(code) && dragging)) {
    Hover(p);
  } else if (IsDownCode(code)) {
    m_nDragState = DRAG_OVER;
    if (p != nullptr) {
      m_bArmed = 1;
      m_pPressed = p;
    }
  } else if (IsUpCode(code)) {
    if (!dragging) {
      m_bArmed = 0;
      m_nDragState = DRAG_IDLE;
    } else if (p != nullptr || !m_bVisible) {
      m_nDragState = DRAG_DROPPED;
      m_pDropped = m_pPressed;
    } else {
      m_nDragState = DRAG_RELEASED;
    }
    m_pPressed = nullptr;
  }
  return 1;
}
