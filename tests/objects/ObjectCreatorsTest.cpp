/*
 * Tests that CreateObject builds the right kind of object from an archive entry and an object id.
 * SetUp writes an archive with one image entry that has a one-frame table and one entry with an
 * image alone, then loads both. Make casts the result to CSprite. The tests check which kinds
 * accept an entry without frames, and that hotspots and sprite groups are made from entry 0.
 */
#include "objects/ActionPopup.h"
#include "objects/AnimSprite.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Hotspot.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/MessageBox.h"
#include "objects/SpriteGroup.h"
#include "objects/TextLabel.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

class ObjectCreatorsTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    tools::ArchiveWriter writer;
    // A sprite entry with frames and one without.
    writer.AddEntry(0x40001, 0, {test::Image(), tools::FrameTablePart({{0, 0, 2, 3, 0, 0}})});
    writer.AddEntry(0x40002, 0, {test::Image()});
    Write("PW39", writer);
    // Both entries must load before any test creates objects from them.
    ASSERT_NE(m_mgr.Load(0x40001, u"PW39"), nullptr);
    ASSERT_NE(m_mgr.Load(0x40002, u"PW39"), nullptr);
  }
  CSprite* Make(uint32_t entry, uint32_t object) {
    return static_cast<CSprite*>(m_mgr.CreateObject(entry, object));
  }
};

TEST_F(ObjectCreatorsTest, EachKindBuildsItsClassWithImageAndFrames) {
  struct Case {
    uint32_t object;
    uint32_t subtype;
  };
  // The same entry paired with each object id gives a different subtype, so the id alone picks the
  // kind. Every kind listed takes both the image and the frame table.
  const Case cases[] = {
      {0x10001, SUB_SPRITE},     {0x20001, SUB_ANIMSPRITE},  {0x30001, SUB_CURSOR},
      {0x40001, SUB_BUTTON},     {0x80001, SUB_ACTIONPOPUP}, {0x90001, SUB_INVENTORY},
      {0xA0001, SUB_ITEMSPRITE}, {0x200001, SUB_TEXTLABEL},  {0x300001, SUB_MESSAGEBOX},
  };
  for (const Case& c : cases) {
    CSprite* object = Make(0x40001, c.object);
    ASSERT_NE(object, nullptr) << std::hex << c.object;
    EXPECT_EQ(object->GetSubtype(), c.subtype);
    EXPECT_EQ(object->GetId(), c.object);
    EXPECT_NE(object->m_pImage, nullptr);
    EXPECT_NE(object->m_pFrameTable, nullptr);
  }
}

TEST_F(ObjectCreatorsTest, FramesAreRequiredOnlyWhereTheKindNeedsThem) {
  // These ids fail on the frameless entry. The four below are still built, with a null frame
  // table.
  for (uint32_t object : {0x20002u, 0x30002u, 0x40002u, 0x80002u, 0x200002u}) {
    EXPECT_EQ(m_mgr.CreateObject(0x40002, object), nullptr) << std::hex << object;
  }
  for (uint32_t object : {0x10002u, 0x90002u, 0xA0002u, 0x300002u}) {
    CSprite* sprite = Make(0x40002, object);
    ASSERT_NE(sprite, nullptr) << std::hex << object;
    EXPECT_EQ(sprite->m_pFrameTable, nullptr);
    EXPECT_NE(sprite->m_pImage, nullptr);
  }
}

TEST_F(ObjectCreatorsTest, HotspotsAndGroupsNeedNoEntry) {
  CResource* hotspot = m_mgr.CreateObject(0, 0xE0001);
  ASSERT_NE(hotspot, nullptr);
  EXPECT_EQ(hotspot->GetSubtype(), SUB_HOTSPOT);
  // Each call makes a new hotspot rather than returning the earlier one.
  EXPECT_NE(m_mgr.CreateObject(0, 0xE0001), hotspot);
  CResource* group = m_mgr.CreateObject(0, 0x100001);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetSubtype(), SUB_SPRITEGROUP);
}

}  // namespace
