/*
 * Tests CHotspot as a drawless hit rectangle, the subtype of CItemSprite, and CSpriteGroup. The
 * group keeps children in a map ordered by identifier and stamps each with its own identifier as
 * group id. It forwards settings, locking, showing and saved visibility to every child. The
 * fixture adds three children with identifiers in descending order, so the map's ascending order
 * is visible.
 */
#include <gtest/gtest.h>

#include "objects/Hotspot.h"
#include "objects/ItemSprite.h"
#include "objects/SpriteGroup.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

TEST(HotspotTest, HitRectangleFromPositionAnchorAndSize) {
  CHotspot h;
  // A new hotspot is hidden and 10 x 10.
  EXPECT_EQ(h.m_bVisible, 0);
  EXPECT_EQ(h.m_size, Size(10, 10));
  h.SetPosition(100, 50);
  h.SetAnchor(-5, 0);
  h.SetSize(20, 10);
  for (int visible : {0, 1}) {
    h.Show(visible, 1);
    for (int exact : {0, 1}) {
      // The rectangle runs from position plus anchor, (95, 50), to (114, 59) inclusive, so x = 115
      // and y = 60 miss, whatever the visibility or exact flag.
      EXPECT_EQ(h.HitTest(95, 50, exact), 1);
      EXPECT_EQ(h.HitTest(114, 59, exact), 1);
      EXPECT_EQ(h.HitTest(115, 59, exact), 0);
      EXPECT_EQ(h.HitTest(95, 60, exact), 0);
    }
  }
  // A move is seen by the next hit test.
  h.SetPosition(200, 50);
  EXPECT_EQ(h.HitTest(195, 50, 1), 1);
  EXPECT_EQ(h.HitTest(95, 50, 1), 0);
}

TEST(HotspotTest, DrawsNothing) {
  RecordingPreDraw pd;
  CHotspot h;
  h.Show(1, 0);
  // Draw returns 1 without issuing any call.
  EXPECT_EQ(h.Draw(&pd), 1);
  EXPECT_TRUE(pd.Calls().empty());
}

TEST(ItemSpriteTest, IsAPlainSpriteOfItsOwnSubtype) {
  CItemSprite item;
  EXPECT_EQ(item.GetSubtype(), SUB_ITEMSPRITE);
  EXPECT_EQ(item.GetType(), RES_OBJECT);
}

class SpriteGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_group.SetId(0x100001);
    for (int i = 0; i < 3; ++i) {
      m_children[i].SetId(0x20003 - i);
      m_group.AddChild(&m_children[i]);
    }
  }
  CSpriteGroup m_group;
  CSprite m_children[3];
};

TEST_F(SpriteGroupTest, ChildrenByIdentifier) {
  EXPECT_EQ(m_children[0].m_nGroupId, 0x100001u);
  EXPECT_EQ(m_group.FindChild(0x20002), &m_children[1]);
  EXPECT_EQ(m_group.FindChild(0x20009), nullptr);
  EXPECT_EQ(m_group.Contains(0x100001), 1);
  EXPECT_EQ(m_group.Contains(0x20001), 1);
  EXPECT_EQ(m_group.Contains(0x20004), 0);
  // Ascending order of identifier.
  std::vector<uint32_t> ids;
  for (const auto& [id, child] : m_group.GetChildren()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{0x20001, 0x20002, 0x20003}));

  // A second child with an identifier already present makes AddChild return 1 and is stamped, yet
  // FindChild still gives the first.
  CSprite twin;
  twin.SetId(0x20002);
  EXPECT_EQ(m_group.AddChild(&twin), 1);
  EXPECT_EQ(m_group.FindChild(0x20002), &m_children[1]);
  EXPECT_EQ(twin.m_nGroupId, 0x100001u);
}

TEST_F(SpriteGroupTest, RemovingOneOrAll) {
  // Removing an identifier that is not present still returns 1 and leaves all three children.
  EXPECT_EQ(m_group.Remove(0x20009, 0), 1);
  EXPECT_EQ(m_group.GetChildren().size(), 3u);
  EXPECT_EQ(m_group.Remove(0x20002, 0), 1);
  // Removing one child clears its group id.
  EXPECT_EQ(m_children[1].m_nGroupId, 0u);
  EXPECT_EQ(m_group.GetChildren().size(), 2u);
  // Remove(0, 1) empties the map but leaves the remaining children's group ids set.
  EXPECT_EQ(m_group.Remove(0, 1), 1);
  EXPECT_TRUE(m_group.GetChildren().empty());
  EXPECT_EQ(m_children[0].m_nGroupId, 0x100001u);
}

// Each setting lands on the group and on each child alike.
TEST_F(SpriteGroupTest, SettingsAreForwardedToEveryChild) {
  CWalkMap* const noMap = nullptr;
  m_group.SetLayer(0x1234);
  m_group.SetPosition(30, 40);
  m_group.SetWalkPoint(5, 6);
  m_group.SetFacing(90);
  m_group.SetPriorityOn(1);
  m_group.SetPriorityPlanes(0x04000000);
  m_group.SetDrawFlag10(1);
  m_group.SetDrawFlag80(1);
  m_group.SetOpacity(150);
  m_group.SetShadeMode(3);
  m_group.SetLinkFlags(7);
  m_group.SetWalkMap(noMap);
  m_group.SetFootOffset(2, 3);
  m_group.SetTalkPoint(8, 9);
  for (CSprite* s :
       {static_cast<CSprite*>(&m_group), &m_children[0], &m_children[1], &m_children[2]}) {
    EXPECT_EQ(s->GetLayer(), 0x1234);
    EXPECT_EQ(s->m_ptPos, Point(30, 40));
    EXPECT_EQ(s->m_ptWalkPoint, Point(5, 6));
    EXPECT_EQ(s->HasWalkPoint(), 1);
    EXPECT_EQ(s->m_nWalkFacing, 90);
    EXPECT_EQ(s->m_bPriorityOn, 1);
    EXPECT_EQ(s->m_nPriorityPlanes, 0x04000000u);
    EXPECT_EQ(s->m_bDrawFlag10, 1);
    EXPECT_EQ(s->m_bDrawFlag80, 1);
    // The opacity of 150 comes back as 100 on every object.
    EXPECT_EQ(s->m_nOpacity, 100);
    EXPECT_EQ(s->m_nShadeMode, 3);
    EXPECT_EQ(s->m_nLinkFlags, 7u);
    EXPECT_EQ(s->GetFootOffset(), Point(2, 3));
    EXPECT_EQ(s->m_ptTalkPoint, Point(8, 9));
  }
}

TEST_F(SpriteGroupTest, LockingAndShowing) {
  // Locking the group locks each child.
  m_group.Lock();
  for (CSprite& c : m_children) EXPECT_EQ(c.IsLocked(), 1);
  // Locking a locked group does not touch the children.
  m_children[1].Unlock();
  m_group.Lock();
  EXPECT_EQ(m_children[1].IsLocked(), 0);
  m_children[1].Lock();

  // With the group and its children locked, Show(0, 0) leaves all of them visible, while Show(0,
  // 1) hides the group and every child.
  m_group.Show(0, 0);
  EXPECT_EQ(m_group.m_bVisible, 1);
  for (CSprite& c : m_children) EXPECT_EQ(c.m_bVisible, 1);
  m_group.Show(0, 1);
  EXPECT_EQ(m_group.m_bVisible, 0);
  for (CSprite& c : m_children) EXPECT_EQ(c.m_bVisible, 0);

  m_group.Unlock();
  EXPECT_EQ(m_group.IsLocked(), 0);
  for (CSprite& c : m_children) EXPECT_EQ(c.IsLocked(), 0);
}

TEST_F(SpriteGroupTest, ConversationSavesAndRestoresVisibility) {
  m_children[1].Show(0, 0);
  // The save records child 1 as hidden; the later changes, including Show(1, 1) made while locked,
  // are undone by the restore.
  m_group.SaveChildVisibility();
  m_group.Show(0, 0);
  m_group.Lock();
  m_children[0].Show(1, 1);  // the listen clip shown by the talk controller
  m_group.Unlock();
  // The restore touches only the children, leaving the group hidden and unlocked.
  m_group.RestoreChildVisibility();
  EXPECT_EQ(m_children[0].m_bVisible, 1);
  EXPECT_EQ(m_children[1].m_bVisible, 0);
  EXPECT_EQ(m_children[2].m_bVisible, 1);
  EXPECT_EQ(m_group.m_bVisible, 0);
  EXPECT_EQ(m_group.IsLocked(), 0);

  // A child added after the save has no saved value: it is hidden.
  CSprite late;
  late.SetId(0x20010);
  m_group.AddChild(&late);
  m_group.RestoreChildVisibility();
  EXPECT_EQ(late.m_bVisible, 0);
}

}  // namespace
