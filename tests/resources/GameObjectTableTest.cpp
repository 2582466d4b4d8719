/*
 * Checks CMrfMgr::CreateObject, which turns an object identifier and an archive entry into an
 * object of a given subtype. Before each test the fixture writes and loads one archive holding a
 * sprite image with a frame table, one without, a 24-bit walk map and an MP3 sound. Each case asks
 * for an object, then checks its type, subtype and identifier, and for sprites which image and
 * frames it took from the entry's group.
 */
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "objects/Sprite.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

using test::Image;
using test::Pixels;
using tools::ArchiveWriter;

// The game's own kind-to-class table: each object kind builds the class of
// its subtype from the entry kind the game pairs it with, and kinds without
// a class build nothing.
class GameObjectTableTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    ArchiveWriter writer;
    // 0x40001 carries a frame table and 0x40002 does not, so the kinds that need frames can be
    // told apart.
    writer.AddEntry(0x40001, 0, {Image(), tools::FrameTablePart({{0, 0, 2, 3, 0, 0}})});
    writer.AddEntry(0x40002, 0, {Image()});
    writer.AddEntry(0x8000001, 0, {tools::BitmapPart(4, 3, 24, Pixels(4, 3, 24))});
    writer.AddEntry(0x800001, 0, {tools::Mp3Part({0xFF, 0xFB, 0x90, 0x64})});
    Write("PW39", writer);
    ASSERT_TRUE(m_mgr.LoadAll(u"PW39"));
  }
};

TEST_F(GameObjectTableTest, EachKindBuildsItsClass) {
  struct Case {
    uint32_t entryId;
    uint32_t kind;
    uint32_t subtype;  // 0: nothing is built
  };
  const Case cases[] = {
      {0x40001, OBJ_SPRITE, SUB_SPRITE},
      {0x40001, OBJ_ANIM, SUB_ANIMSPRITE},
      {0x40001, OBJ_CURSOR, SUB_CURSOR},
      {0x40001, OBJ_BUTTON, SUB_BUTTON},
      {0x8000001, OBJ_WALKMAP, SUB_WALKMAP},
      {0x40001, OBJ_POPUP, SUB_ACTIONPOPUP},
      {0x40001, OBJ_INVENTORY, SUB_INVENTORY},
      {0x40001, OBJ_ITEM, SUB_ITEMSPRITE},
      {0x800001, OBJ_SPEECH, SUB_SPEECHSOUND},
      {0x800001, OBJ_MUSIC, SUB_MUSICTRACK},
      {0x800001, OBJ_EFFECT, SUB_EFFECTSOUND},
      {0, OBJ_HOTSPOT, SUB_HOTSPOT},
      {0, OBJ_TIMER, SUB_TIMER},
      {0, OBJ_GROUP, SUB_SPRITEGROUP},
      {0x40001, OBJ_LABEL, SUB_TEXTLABEL},
      {0x40001, OBJ_MSGBOX, SUB_MESSAGEBOX},
      {0x40001, 0x50000, 0},
      {0x40001, 0x400000, 0},
      // Required frame tables: a sprite entry without one.
      {0x40002, OBJ_ANIM, 0},
      {0x40002, OBJ_CURSOR, 0},
      {0x40002, OBJ_BUTTON, 0},
      {0x40002, OBJ_POPUP, 0},
      {0x40002, OBJ_LABEL, 0},
      {0x40002, OBJ_SPRITE, SUB_SPRITE},
      {0x40002, OBJ_INVENTORY, SUB_INVENTORY},
      {0x40002, OBJ_ITEM, SUB_ITEMSPRITE},
      {0x40002, OBJ_MSGBOX, SUB_MESSAGEBOX},
      // A sound object over an image entry has no sound to play.
      {0x40001, OBJ_EFFECT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.entryId << " " << c.kind);
    // The object identifier is the kind with its low bit set, and the built object must report it
    // back.
    const uint32_t objectId = c.kind | 0x1;
    CResource* object = m_mgr.CreateObject(c.entryId, objectId);
    // A zero subtype means null is expected: for unknown kinds, for frame-needing kinds over
    // 0x40002, and for a sound kind over an image.
    if (c.subtype == 0) {
      EXPECT_EQ(object, nullptr);
      continue;
    }
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetType(), RES_OBJECT);
    EXPECT_EQ(object->GetSubtype(), c.subtype);
    EXPECT_EQ(object->GetId(), objectId);
    auto* sprite = dynamic_cast<CSprite*>(object);
    // A sprite must point at the base image of its entry's group. Only 0x40001 has frames to hand
    // over.
    if (sprite != nullptr && c.entryId != 0) {
      EXPECT_EQ(static_cast<CResource*>(sprite->m_pImage), m_mgr.FindGroup(c.entryId)->GetBase());
      // The entry's frames, where it has any.
      EXPECT_EQ(sprite->m_pFrameTable != nullptr, c.entryId == 0x40001);
    }
  }
}

TEST_F(GameObjectTableTest, KindsWithoutAnEntryBuildAFreshObjectEachTime) {
  // These kinds take entry 0. Two calls with the same identifier must give two distinct objects,
  // so nothing is cached for them.
  for (uint32_t kind : {OBJ_HOTSPOT, OBJ_TIMER, OBJ_GROUP}) {
    CResource* first = m_mgr.CreateObject(0, kind | 0x1);
    ASSERT_NE(first, nullptr) << std::hex << kind;
    EXPECT_NE(m_mgr.CreateObject(0, kind | 0x1), first) << std::hex << kind;
  }
}

}  // namespace
