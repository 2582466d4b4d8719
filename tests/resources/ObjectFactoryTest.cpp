/*
 * Exercises the manager's object factory: SetUp registers a table of builders, writes a
 * three-entry archive named PW39 and loads it, and each test then asks CreateObject for an object
 * of some kind over some entry. The fake classes stand in for game objects and record what the
 * builders attach to them, and in what order. Objects built over an entry are cached in that
 * entry's group, while objects asked for with group 0 are new on every call. Release drops those
 * objects, and the tests check what must be decoded again afterwards.
 */
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "objects/ObjectBuilders.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

using test::Image;
using tools::ArchiveWriter;

// Stand-ins for the game-object classes, recording what the builders attach.
class FakeSprite : public CResource {
 public:
  FakeSprite() : CResource(RES_OBJECT, SUB_SPRITE) {}
  void SetImage(CBitmap* image) { m_pImage = image; }
  void SetFrameTable(CFrameTable* frames) {
    m_pFrames = frames;
    // Records whether the builder attached the frame table while no image was set yet; the anim
    // test expects true.
    m_framesBeforeImage = m_pImage == nullptr;
  }
  CBitmap* m_pImage = nullptr;
  CFrameTable* m_pFrames = nullptr;
  bool m_framesBeforeImage = false;
};

class FakeWalkMap : public CResource {
 public:
  FakeWalkMap() : CResource(RES_OBJECT, SUB_WALKMAP) {}
  void SetImage(CBitmap* image) { m_pImage = image; }
  // Each call appends a digit to m_steps, 1 for OnLoad and 2 for BuildMask, so a value of 12
  // proves one OnLoad followed by one BuildMask.
  int OnLoad() { return m_steps = m_steps * 10 + 1; }
  // The comma operator records step 2 and then returns 0.
  int BuildMask() { return (m_steps = m_steps * 10 + 2), 0; }
  CBitmap* m_pImage = nullptr;
  int m_steps = 0;
};

class FakeHotspot : public CResource {
 public:
  FakeHotspot() : CResource(RES_OBJECT, SUB_HOTSPOT) {}
};

// A sound object over a stand-in for the sound resource class.
class FakeSoundData : public CResource {
 public:
  FakeSoundData() : CResource(RES_SOUND, 0) {}
};
class FakeSound : public CResource {
 public:
  FakeSound() : CResource(RES_OBJECT, SUB_EFFECTSOUND) {}
  void SetSound(FakeSoundData* sound) { m_pSound = sound; }
  FakeSoundData* m_pSound = nullptr;
};

// Maps each object kind to a builder template; any kind with no row here builds nothing.
const ObjectCreatorRow kCreators[] = {
    {OBJ_SPRITE, object_builders::WithImage<FakeSprite>},
    {OBJ_ANIM, object_builders::WithImageAndFrames<FakeSprite>},
    {OBJ_WALKMAP, object_builders::WalkMap<FakeWalkMap>},
    {OBJ_HOTSPOT, object_builders::Plain<FakeHotspot>},
    {OBJ_EFFECT, object_builders::WithSound<FakeSound, FakeSoundData>},
};

class ObjectFactoryTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    // The creators must be registered before LoadAll, because objects are only built through this
    // table.
    m_mgr.SetObjectCreators(kCreators);
    ArchiveWriter writer;
    // One entry holds only an image, the next holds an image plus a single-frame table, and the
    // third holds a 2x2 24-bit bitmap.
    writer.AddEntry(0x40001, 0, {Image()});
    writer.AddEntry(0x80001, 0, {Image(), tools::FrameTablePart({{0, 0, 2, 2, 0, 0}})});
    writer.AddEntry(0x8000001, 0, {tools::BitmapPart(2, 2, 24, test::Pixels(2, 2, 24))});
    Write("PW39", writer);
    ASSERT_TRUE(m_mgr.LoadAll(u"PW39"));
  }
};

TEST_F(ObjectFactoryTest, AskingTwiceForAnEntryObjectGivesTheSameObject) {
  CResource* button = m_mgr.CreateObject(0x80001, 0x10001);
  ASSERT_NE(button, nullptr);
  // The second request for the same entry and object id returns the cached pointer, not a new
  // object.
  EXPECT_EQ(m_mgr.CreateObject(0x80001, 0x10001), button);
  EXPECT_EQ(button->GetId(), 0x10001u);
  EXPECT_TRUE(button->IsChanged());
  EXPECT_EQ(m_mgr.FindGroup(0x80001)->FindObject(0x10001), button);
  // A second object of the entry shares its image but has its own identity.
  auto* other = static_cast<FakeSprite*>(m_mgr.CreateObject(0x80001, 0x20001));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, button);
  EXPECT_EQ(other->m_pImage, static_cast<FakeSprite*>(button)->m_pImage);
}

TEST_F(ObjectFactoryTest, ObjectsWithoutAnEntryAreNewEachTime) {
  // Group 0 has no entry behind it, so each call constructs a fresh object with the requested id.
  CResource* first = m_mgr.CreateObject(0, 0xE0001);
  CResource* second = m_mgr.CreateObject(0, 0xE0001);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->GetId(), 0xE0001u);
  // The test expects Release of group 0 with the flag set to report 1.
  EXPECT_EQ(m_mgr.Release(0, true), 1);
}

TEST_F(ObjectFactoryTest, RequiredResourcesDecideWhetherAnObjectIsBuilt) {
  // Animation needs a frame table; a sprite takes one when it is there.
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0x20001), nullptr);
  auto* sprite = static_cast<FakeSprite*>(m_mgr.CreateObject(0x40001, 0x10001));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->m_pFrames, nullptr);
  // The sprite is handed the group's base resource itself, not a copy.
  EXPECT_EQ(sprite->m_pImage, m_mgr.FindGroup(0x40001)->GetBase());
  auto* anim = static_cast<FakeSprite*>(m_mgr.CreateObject(0x80001, 0x20001));
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->m_pFrames, m_mgr.FindGroup(0x80001)->FindResource(SUB_FRAMETABLE));
  EXPECT_TRUE(anim->m_framesBeforeImage);
  // The walk map gets its image, then OnLoad, then BuildMask.
  auto* map = static_cast<FakeWalkMap*>(m_mgr.CreateObject(0x8000001, 0x60001));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->m_steps, 12);
  EXPECT_NE(map->m_pImage, nullptr);
  // A sound object over an image entry: the base is not a sound.
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0xD0001), nullptr);
}

TEST_F(ObjectFactoryTest, KindsWithoutAClassBuildNothing) {
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0x50001), nullptr);
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0x310001), nullptr);
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0x90001), nullptr) << "no row registered";
}

TEST_F(ObjectFactoryTest, AfterReleaseTheEntryMustBeDecodedAgain) {
  ASSERT_NE(m_mgr.CreateObject(0x40001, 0x10001), nullptr);
  m_mgr.Release(0x40001, false);
  // After Release with false, the group survives but has no base, so building over it fails.
  EXPECT_EQ(m_mgr.CreateObject(0x40001, 0x10001), nullptr);
  ASSERT_NE(m_mgr.FindGroup(0x40001), nullptr);
  EXPECT_EQ(m_mgr.FindGroup(0x40001)->GetBase(), nullptr);
  // The empty group stays: a decode now answers its missing base.
  EXPECT_EQ(m_mgr.Load(0x40001, u"PW39"), nullptr);
  m_mgr.Release(0x40001, false);
  EXPECT_NE(m_mgr.Load(0x40001, u"PW39"), nullptr);
  EXPECT_NE(m_mgr.CreateObject(0x40001, 0x10001), nullptr);
}

TEST_F(ObjectFactoryTest, ReleasingAnEntryDeletesItsObjects) {
  ASSERT_NE(m_mgr.CreateObject(0x80001, 0x20001), nullptr);
  ASSERT_NE(m_mgr.CreateObject(0, 0xE0001), nullptr);
  m_mgr.Release(0, true);
  EXPECT_EQ(m_mgr.FindGroup(0x80001), nullptr);
  // Releasing everything removes the groups and returns every byte counted by the memory manager.
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

}  // namespace
