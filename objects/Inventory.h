#pragma once
// The panel of the items the hero carries: fifteen to a page in 5 columns of
// 3 rows, two arrow buttons that page by fifteen, and a small state machine
// on the pointer codes that tells a hover, a press, a drag and a drop apart.
#include <vector>

#include "objects/Sprite.h"

class CButton;
class CCursor;
class CItemSprite;

enum DragState : int32_t {
  DRAG_IDLE = 0,
  DRAG_OVER = 1,
  DRAG_DRAGGING = 2,
  DRAG_DROPPED = 3,
  DRAG_RELEASED = 4,
};

class CInventory : public CSprite {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 3;
  static constexpr int kPageSize = kColumns * kRows;

  CInventory();
  ~CInventory() override;

  int OnPointer(int code, int x, int y) override;
  int Update() override;
  int HitTest(int x, int y, int exact) override;
  void SetPosition(int x, int y) override;
  int Draw(CPreDraw* pd) override;
  // Slot 25.
  virtual void ShowPanel(int show);

  void SetItems(const std::vector<CItemSprite*>& items) { m_vItems = items; }
  void SetUpButton(CButton* button);
  void SetDownButton(CButton* button);
  CButton* GetUpButton() const { return m_pUpButton; }
  CButton* GetDownButton() const { return m_pDownButton; }
  int TakeDropState(int take);
  void ResetDrag();
  void ScrollDown();
  void ScrollUp();
  void PageDown();
  void PageUp();
  void SetFirstVisible(int index) { m_nFirstVisible = index; }
  int GetFirstVisible() const { return m_nFirstVisible; }
  CItemSprite* ItemAt(int x, int y);

  std::vector<CItemSprite*> m_vItems;
  int32_t m_nDragState = DRAG_IDLE;
  CItemSprite* m_pPressed = nullptr;
  CItemSprite* m_pDropped = nullptr;
  CItemSprite* m_pTarget = nullptr;
  int32_t m_bEnabled = 1;
  CButton* m_pUpButton = nullptr;
  CButton* m_pDownButton = nullptr;
  CCursor* m_pCursor = nullptr;
  int32_t m_nFirstVisible = 0;
  uint8_t m_bArmed = 0;

 private:
  void ClampFirstVisible();
  void UpdateArrows();
  void AttachArrow(CButton*& slot, CButton* button);
  // A move over p while not dragging, or any pen position while dragging.
  void Hover(CItemSprite* p);
};
