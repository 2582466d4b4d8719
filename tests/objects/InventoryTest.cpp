/*
 * Tests CInventory, a bar that shows items fifteen to a page in five columns of three, with two
 * arrow buttons that page through them and a drag state driven by the pen. SetUp gives the bar a
 * 240x200 image at (10, 20) and wires up the two arrows, each a 30x15 image cut into two 15x15
 * frames. Give hands the bar a list of item sprites, and Open shows the bar and draws it once.
 * Cell turns a visible index into the pen point at the centre of that item. The tests then drive
 * paging, drawing, pointer codes and hit tests, and read the bar's fields directly.
 */
#include <gtest/gtest.h>

#include <deque>

#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/PointerCode.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

class InventoryTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    m_bar.SetImage(Image(0x40001, 240, 200));
    for (CButton* arrow : {&m_up, &m_down}) {
      arrow->SetImage(Image(0x40002, 30, 15));
      arrow->SetFrameTable(Strip(2, 15, 15));
    }
    m_bar.SetUpButton(&m_up);
    m_bar.SetDownButton(&m_down);
    m_bar.SetPosition(10, 20);
  }
  // Appends count new sprites to m_items and hands the bar only the sprites made in this call.
  // m_items is a deque, so pointers passed out earlier stay valid as it grows. Ids and image ids
  // count up from fixed bases, one per item.
  void Give(int count) {
    std::vector<CItemSprite*> items;
    for (int i = 0; i < count; ++i) {
      m_items.emplace_back();
      m_items.back().SetId(0xA0001 + i);
      m_items.back().SetImage(Image(0x40100 + i, 20, 20));
      items.push_back(&m_items.back());
    }
    m_bar.SetItems(items);
  }
  void Open() {
    m_bar.ShowPanel(1);
    m_bar.Draw(&m_pd);
  }
  // The centre of the cell of visible item k (0 to 14).
  static Point Cell(int k) {
    // Items sit at (45, 55) from the bar's corner, 37 apart across and 27 down, and each column of
    // three fills before the next. The +10 reaches the middle of a 20x20 image. For example, k = 4
    // is column 1, row 1, giving (10+45+37+10, 20+55+27+10) = (102, 112).
    return Point(10 + 45 + (k / 3) * 37 + 10, 20 + 55 + (k % 3) * 27 + 10);
  }
  // True when each arrow's enabled state, read as not BUTTON_DISABLED, matches the flag given.
  bool ArrowsEnabled(bool up, bool down) {
    return (m_up.GetState() != BUTTON_DISABLED) == up &&
           (m_down.GetState() != BUTTON_DISABLED) == down;
  }

  CInventory m_bar;
  CButton m_up;
  CButton m_down;
  std::deque<CItemSprite> m_items;
};

// The fresh local bar starts hidden and in screen space. The fixture's arrows, placed with its bar
// at (10, 20), are expected at (27, 188) and (46, 188), with frame 1 for hover and 2 for pressed.
TEST_F(InventoryTest, StartsHiddenInScreenCoordinates) {
  CInventory bar;
  EXPECT_EQ(bar.m_bVisible, 0);
  EXPECT_EQ(bar.m_bWorldSpace, 0);
  EXPECT_EQ(m_up.m_ptPos, Point(27, 188));
  EXPECT_EQ(m_down.m_ptPos, Point(46, 188));
  EXPECT_EQ(m_up.m_nFramePressed, 2);
  EXPECT_EQ(m_up.m_nFrameHover, 1);
}

TEST_F(InventoryTest, PagesOfFifteen) {
  struct Case {
    int items;
    int first;
    int clamped;
    bool up;
    bool down;
  };
  // Each row gives the item count, the requested first index, the index ShowPanel leaves, and
  // whether up and down are enabled. The index is clamped into range but not moved to a page
  // boundary: -3 gives 0, 16 items from 40 give 15, 31 from 99 give 30, and 20 from 7 stay at 7.
  // Up is enabled above index 0; down is enabled only when items lie past the fifteen shown, as
  // with 16 items from 0.
  const Case cases[] = {
      {0, 0, 0, false, false},   {15, 0, 0, false, false},  {16, 0, 0, false, true},
      {16, 15, 15, true, false}, {16, 40, 15, true, false}, {31, 99, 30, true, false},
      {20, 7, 7, true, false},   {20, -3, 0, false, true},
  };
  for (const Case& c : cases) {
    // Clearing first drops the previous case's sprites, and Give then hands the bar a fresh list.
    m_items.clear();
    Give(c.items);
    m_bar.SetFirstVisible(c.first);
    m_bar.ShowPanel(1);
    EXPECT_EQ(m_bar.GetFirstVisible(), c.clamped) << c.items << " " << c.first;
    EXPECT_TRUE(ArrowsEnabled(c.up, c.down)) << c.items << " " << c.first;
  }
}

TEST_F(InventoryTest, PagingDownAndUp) {
  Give(16);
  m_bar.ShowPanel(1);
  // From 0 with 16 items, a page down lands on 15, the last item. A second page down stays there,
  // and paging up stops at 0.
  m_bar.PageDown();
  EXPECT_EQ(m_bar.GetFirstVisible(), 15);
  EXPECT_TRUE(ArrowsEnabled(true, false));
  m_bar.PageDown();
  EXPECT_EQ(m_bar.GetFirstVisible(), 15);
  m_bar.PageUp();
  m_bar.PageUp();
  EXPECT_EQ(m_bar.GetFirstVisible(), 0);
  // Keys scroll only while the bar shows.
  m_bar.ShowPanel(0);
  m_bar.ScrollDown();
  EXPECT_EQ(m_bar.GetFirstVisible(), 0);
}

TEST_F(InventoryTest, DrawsTheCurrentPageColumnByColumn) {
  Give(20);
  m_bar.SetFirstVisible(7);
  Open();
  // With the first index at 7, the items before it are hidden and items 7 to 19 take slots 0 to 12
  // in screen space. The draw count is the bar image plus one per shown item, so 14.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(m_items[i].m_bVisible, 0) << i;
  for (int i = 7; i < 20; ++i) {
    const int k = i - 7;
    EXPECT_EQ(m_items[i].m_bVisible, 1) << i;
    EXPECT_EQ(m_items[i].m_ptPos, Point(55 + (k / 3) * 37, 75 + (k % 3) * 27)) << i;
    EXPECT_EQ(m_items[i].m_bWorldSpace, 0);
  }
  EXPECT_EQ(m_pd.Draws().size(), 1u + 13u);

  // From 0, only items 0 to 14 fit on a page, so item 15 stays hidden and 16 images are drawn.
  m_items.clear();
  Give(20);
  m_bar.SetFirstVisible(0);
  m_pd.Forget();
  Open();
  EXPECT_EQ(m_items[14].m_bVisible, 1);
  EXPECT_EQ(m_items[15].m_bVisible, 0);
  EXPECT_EQ(m_pd.Draws().size(), 1u + 15u);
}

TEST_F(InventoryTest, HiddenBarDrawsNothing) {
  Give(3);
  // Without ShowPanel the bar records no call of any kind, not even a clear.
  m_bar.Draw(&m_pd);
  EXPECT_TRUE(m_pd.Calls().empty());
}

TEST_F(InventoryTest, DragAndDropOntoAnotherItem) {
  Give(3);
  Open();
  const Point a = Cell(0);
  const Point b = Cell(1);
  // Pen down on an item only marks it pressed (DRAG_OVER). The first move turns that into
  // DRAG_DRAGGING, and the target stays null while the pen is over the pressed item itself.
  m_bar.OnPointer(PC_DOWN_OBJECT, a.x, a.y);
  EXPECT_EQ(m_bar.m_nDragState, DRAG_OVER);
  EXPECT_EQ(m_bar.m_pPressed, &m_items[0]);
  m_bar.OnPointer(PC_MOVE_OBJECT, a.x, a.y);
  EXPECT_EQ(m_bar.m_nDragState, DRAG_DRAGGING);
  EXPECT_EQ(m_bar.m_pTarget, nullptr);
  m_bar.OnPointer(PC_MOVE_OBJECT, b.x, b.y);
  EXPECT_EQ(m_bar.m_pTarget, &m_items[1]);
  EXPECT_EQ(m_bar.m_pPressed, &m_items[0]);
  // Release hands the pressed item over as dropped. TakeDropState reports the drop once and then
  // reads DRAG_IDLE.
  m_bar.OnPointer(PC_UP_OBJECT, b.x, b.y);
  EXPECT_EQ(m_bar.m_pDropped, &m_items[0]);
  EXPECT_EQ(m_bar.m_pPressed, nullptr);
  EXPECT_EQ(m_bar.TakeDropState(1), DRAG_DROPPED);
  EXPECT_EQ(m_bar.TakeDropState(1), DRAG_IDLE);
}

TEST_F(InventoryTest, DragStateTable) {
  Give(3);
  Open();
  const Point item = Cell(0);
  const Point gap(200, 180);  // on the bar, away from every item
  struct Step {
    int code;
    Point at;
    int state;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // Expected m_nDragState after each step. A tap and a plain hover both end at 0. Pen down away
  // from the items gives 1, and a later move onto an item starts no drag. A press while dragging
  // keeps 2, hold and double codes change nothing, and an up after 4 returns to 0.
  const Case cases[] = {
      {"tap without a move", {{PC_DOWN_OBJECT, item, 1}, {PC_UP_OBJECT, item, 0}}},
      {"hover", {{PC_MOVE_OBJECT, item, 1}, {PC_MOVE_OBJECT, gap, 0}}},
      {"down on nothing", {{PC_DOWN_OBJECT, gap, 1}, {PC_MOVE_OBJECT, item, 1}}},
      {"released on the bar",
       {{PC_DOWN_OBJECT, item, 1}, {PC_MOVE_OBJECT, item, 2}, {PC_UP_OBJECT, gap, 4}}},
      {"down while dragging",
       {{PC_DOWN_OBJECT, item, 1}, {PC_MOVE_OBJECT, item, 2}, {PC_DOWN_OBJECT, gap, 2}}},
      {"hold and double tap are ignored",
       {{PC_DOWN_OBJECT, item, 1}, {PC_HOLD_OBJECT, gap, 1}, {PC_DOUBLE_OBJECT, gap, 1}}},
      {"state 4 then an up",
       {{PC_DOWN_OBJECT, item, 1},
        {PC_MOVE_OBJECT, item, 2},
        {PC_UP_OBJECT, gap, 4},
        {PC_UP_OBJECT, gap, 0}}},
  };
  for (const Case& c : cases) {
    // ResetDrag clears the state the previous case left, so every case starts from the same point.
    m_bar.ResetDrag();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      m_bar.OnPointer(s.code, s.at.x, s.at.y);
      EXPECT_EQ(m_bar.m_nDragState, s.state) << c.name << ", step " << i;
    }
  }
}

TEST_F(InventoryTest, DropWhileTheBarIsHidden) {
  Give(3);
  Open();
  const Point a = Cell(0);
  m_bar.OnPointer(PC_DOWN_OBJECT, a.x, a.y);
  m_bar.OnPointer(PC_MOVE_OBJECT, a.x, a.y);
  // Hiding the bar mid-drag does not cancel the drag: moves off the bar keep dragging, and the
  // release still drops item 0.
  m_bar.ShowPanel(0);
  m_bar.OnPointer(PC_MOVE_OBJECT, 300, 10);
  EXPECT_EQ(m_bar.m_nDragState, DRAG_DRAGGING);
  m_bar.OnPointer(PC_UP_OBJECT, 300, 10);
  EXPECT_EQ(m_bar.TakeDropState(1), DRAG_DROPPED);
  EXPECT_EQ(m_bar.m_pDropped, &m_items[0]);
}

TEST_F(InventoryTest, DisabledOrHiddenBarIgnoresThePen) {
  Give(3);
  Open();
  const Point a = Cell(0);
  // Either a cleared m_bEnabled or a hidden bar leaves a pen down on an item without effect.
  m_bar.m_bEnabled = 0;
  m_bar.OnPointer(PC_DOWN_OBJECT, a.x, a.y);
  EXPECT_EQ(m_bar.m_nDragState, DRAG_IDLE);
  m_bar.m_bEnabled = 1;
  m_bar.ShowPanel(0);
  m_bar.OnPointer(PC_DOWN_OBJECT, a.x, a.y);
  EXPECT_EQ(m_bar.m_nDragState, DRAG_IDLE);
}

TEST_F(InventoryTest, ArrowClicksTurnThePageAndSetTheCursor) {
  Give(20);
  CCursor cursor;
  m_bar.m_pCursor = &cursor;
  Open();
  // UpdateRect makes the arrow's hit rectangle follow its position before a point 2 pixels inside
  // it is pressed.
  m_down.UpdateRect();
  const Point arrow(m_down.m_ptPos.x + 2, m_down.m_ptPos.y + 2);
  m_down.OnPointer(PC_DOWN_OBJECT, arrow.x, arrow.y);
  // The bar reads its arrows in Update. A held down arrow sets the cursor to CURSOR_ACTIVE, and
  // its release turns the page to 15 and leaves only up enabled.
  m_bar.Update();
  EXPECT_EQ(cursor.GetShape(), CURSOR_ACTIVE);
  m_down.OnPointer(PC_UP_OBJECT, arrow.x, arrow.y);
  m_bar.Update();
  EXPECT_EQ(m_bar.GetFirstVisible(), 15);
  EXPECT_TRUE(ArrowsEnabled(true, false));
}

TEST_F(InventoryTest, HitTestIncludesTheArrows) {
  Give(1);
  Open();
  // (15, 25) lies on the bar's image at (10, 20). After the move, neither the bar nor its arrows
  // cover that point.
  EXPECT_EQ(m_bar.HitTest(15, 25, 1), 1);
  m_bar.SetPosition(100, 20);  // the bar moves away; the arrows follow
  EXPECT_EQ(m_bar.HitTest(15, 25, 1), 0);
}

}  // namespace
