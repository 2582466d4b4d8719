/*
 * Tests CObjectList. The list keeps scene and interface objects sorted by layer, and turns a pen
 * position and mode into an event code plus the object under the pen. It hands that code to
 * interface objects on each UpdateInput and draws each list back to front. ProbeSprite records the
 * codes it is given, and L builds the vectors that the list getters are compared with. SetPointer
 * takes a screen point for interface objects, a world point for scene objects, then a mode.
 */
#include <gtest/gtest.h>

#include "objects/Hotspot.h"
#include "objects/ObjectList.h"
#include "objects/SpriteGroup.h"
#include "objects/TextLabel.h"
#include "objects/WalkMap.h"
#include "sound/SoundObject.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

// A sprite that records the pointer codes it receives.
class ProbeSprite : public CSprite {
 public:
  // Only layer and id are set, so the probe has no image.
  explicit ProbeSprite(uint16_t layer, uint32_t id = 0) {
    SetLayer(layer);
    SetId(id);
  }
  // Records the code and reports it handled; the coordinates are ignored.
  int OnPointer(int code, int, int) override {
    codes.push_back(code);
    return 1;
  }
  std::vector<int> codes;
};

// Builds a vector from a braced list so it can be compared with GetSceneList and GetGuiList.
std::vector<CResource*> L(std::initializer_list<CResource*> list) { return list; }

class ObjectListTest : public ObjectTest {};

TEST_F(ObjectListTest, LayersOrderHighestFirstAsUnsignedNumbers) {
  CObjectList list;
  // Layers compare as unsigned numbers, so 0x8000 sorts above 0x7FFF and below 0xFFFF.
  ProbeSprite a(0x8000), b(0x7FFF), c(0xFFFF);
  list.AddSceneObject(&a);
  list.AddSceneObject(&b);
  list.AddSceneObject(&c);
  EXPECT_EQ(list.GetSceneList(), L({&c, &a, &b}));
}

TEST_F(ObjectListTest, EqualLayersReverseAtEveryResort) {
  CObjectList list;
  ProbeSprite a(5), b(5), top(9);
  // Adding keeps the list sorted, and each sort flips the order of the two layer-5 sprites. After
  // the adds b comes before a; one sort puts a first, and the next puts b first again.
  list.AddGuiObject(&a);
  list.AddGuiObject(&b);
  list.AddGuiObject(&top);
  EXPECT_EQ(list.GetGuiList(), L({&top, &b, &a}));
  list.SortGuiList();
  EXPECT_EQ(list.GetGuiList(), L({&top, &a, &b}));
  list.SortGuiList();
  EXPECT_EQ(list.GetGuiList(), L({&top, &b, &a}));
}

TEST_F(ObjectListTest, LayerChangesTakeEffectAtTheNextInputUpdateAfterMarkDirty) {
  CObjectList list;
  ProbeSprite a(1), b(2);
  list.AddSceneObject(&a);
  list.AddSceneObject(&b);
  // SetLayer alone does not resort. The list follows the new layer only when MarkDirty comes
  // before the next UpdateInput.
  a.SetLayer(3);
  list.UpdateInput();
  EXPECT_EQ(list.GetSceneList(), L({&b, &a}));
  list.MarkDirty();
  list.UpdateInput();
  EXPECT_EQ(list.GetSceneList(), L({&a, &b}));
}

TEST_F(ObjectListTest, PointerCodesByModeAndPlace) {
  CObjectList list;
  CSprite thing;
  thing.SetImage(Image(1, 20, 20));
  thing.SetPosition(100, 100);
  list.AddSceneObject(&thing);
  // Walkable only left of x 50.
  CWalkMap* map = WalkMap(200, 200, [](int x, int) { return Ground{0, uint8_t(x < 50), 0}; });
  struct Case {
    int mode;
    int x;
    bool withMap;
    int code;
  };
  // Each row gives the mode, the pen x at y 110, whether the walk map is set, and the expected
  // code. x 110 hits the 20x20 sprite at (100, 100), x 10 is walkable, and x 60 is not. x 400 lies
  // past the 200-wide map and gets the unwalkable code; without a map, x 10 counts as walkable.
  // Modes 1 to 5 each give three codes by place (object, walkable, not walkable), and modes 0 and
  // 6 give 0.
  const Case cases[] = {
      {1, 110, false, 12}, {1, 10, false, 4}, {1, 10, true, 4},   {1, 60, true, 8},
      {1, 400, true, 8},   {2, 110, true, 3}, {2, 10, true, 1},   {2, 60, true, 2},
      {3, 110, true, 13},  {3, 10, true, 5},  {3, 60, true, 9},   {4, 110, true, 14},
      {4, 10, true, 6},    {4, 60, true, 10}, {5, 110, true, 15}, {5, 10, true, 7},
      {5, 60, true, 11},   {0, 110, true, 0}, {6, 110, true, 0},
  };
  for (const Case& c : cases) {
    // The map is swapped for each case. The sprite is the object under the pen only at x 110.
    list.m_pWalkMap = c.withMap ? map : nullptr;
    list.SetPointer(c.x, 110, c.x, 110, c.mode);
    EXPECT_EQ(list.m_nEventCode, c.code) << c.mode << " at " << c.x;
    EXPECT_EQ(list.m_pObjectUnder, c.x == 110 ? &thing : nullptr) << c.mode;
  }
}

TEST_F(ObjectListTest, InterfaceElementsWinOverRoomObjects) {
  CObjectList list;
  CSprite room, button;
  room.SetImage(Image(1, 50, 50));
  room.SetLayer(0xFFFF);
  button.SetImage(Image(2, 10, 10));
  button.SetLayer(1);
  // The interface element sits at screen (0, 0); the room object under the
  // same pen point lies at world (100, 0) after a scroll of 100.
  room.SetPosition(100, 0);
  button.UpdateRect();
  list.AddSceneObject(&room);
  list.AddGuiObject(&button);
  // At screen (5, 5) the 10x10 button wins, even though the room object at world (105, 5) has the
  // higher layer. At screen (20, 5), off the button, the room object answers.
  list.SetPointer(5, 5, 105, 5, 1);
  EXPECT_EQ(list.m_pObjectUnder, &button);
  list.SetPointer(20, 5, 120, 5, 1);
  EXPECT_EQ(list.m_pObjectUnder, &room);
}

TEST_F(ObjectListTest, FrontmostHitWins) {
  CObjectList list;
  CSprite back, front;
  back.SetImage(Image(1, 50, 50));
  back.SetLayer(1);
  // Front is opaque only where x < 25, so at x 40 the key colour lets the pen through.
  front.SetImage(Image(2, 50, 50, [](int x, int) { return x < 25; }));
  front.SetLayer(2);
  back.UpdateRect();
  front.UpdateRect();
  list.AddSceneObject(&back);
  list.AddSceneObject(&front);
  list.SetPointer(10, 10, 10, 10, 1);
  EXPECT_EQ(list.m_pObjectUnder, &front);
  // A transparent pixel of the front sprite lets the one behind answer.
  list.SetPointer(40, 10, 40, 10, 1);
  EXPECT_EQ(list.m_pObjectUnder, &back);
}

TEST_F(ObjectListTest, GroupsAndUnknownObjectsAreNeverHitOrTold) {
  CObjectList list;
  CSpriteGroup group;
  CResource stranger(RES_OBJECT, 99);
  list.AddSceneObject(&group);
  list.AddSceneObject(&stranger);
  list.AddGuiObject(&group);
  list.AddGuiObject(&stranger);
  // Neither a sprite group nor a plain CResource of an unknown subtype counts as under the pen.
  // The code is therefore the walk code for empty ground, and UpdateInput still returns 1.
  list.SetPointer(0, 0, 0, 0, 1);
  EXPECT_EQ(list.m_pObjectUnder, nullptr);
  EXPECT_EQ(list.m_nEventCode, PC_DOWN_WALK);
  EXPECT_EQ(list.UpdateInput(), 1);
}

TEST_F(ObjectListTest, InterfaceObjectsGetTheCodeBackToFrontEveryFrame) {
  CObjectList list;
  ProbeSprite back(1), front(2);
  list.AddGuiObject(&back);
  list.AddGuiObject(&front);
  // Mode 3 on empty ground sets PC_UP_WALK. Each UpdateInput hands that code again to every
  // interface object until ResetEvent, after which they get PC_NONE.
  list.SetPointer(0, 0, 0, 0, 3);
  list.UpdateInput();
  list.UpdateInput();
  EXPECT_EQ(back.codes, (std::vector<int>{PC_UP_WALK, PC_UP_WALK}));
  list.ResetEvent();
  list.UpdateInput();
  EXPECT_EQ(front.codes, (std::vector<int>{PC_UP_WALK, PC_UP_WALK, PC_NONE}));
  // Scene objects receive nothing.
  ProbeSprite scene(1);
  list.AddSceneObject(&scene);
  list.UpdateInput();
  EXPECT_TRUE(scene.codes.empty());
}

TEST_F(ObjectListTest, RemovingForgetsTheObjectUnderThePointer) {
  CObjectList list;
  CSprite a, stranger;
  a.SetImage(Image(1, 10, 10));
  a.UpdateRect();
  list.AddGuiObject(&a);
  list.SetPointer(1, 1, 1, 1, 1);
  ASSERT_EQ(list.m_pObjectUnder, &a);
  // Removing an object that is not in the list returns 0, yet still clears the object under the
  // pen while keeping the event code.
  EXPECT_EQ(list.RemoveGuiObject(&stranger, 0), 0);
  EXPECT_EQ(list.m_pObjectUnder, nullptr);
  EXPECT_EQ(list.m_nEventCode, PC_DOWN_OBJECT);
  EXPECT_EQ(list.RemoveGuiObject(&a, 0), 1);
  EXPECT_TRUE(list.GetGuiList().empty());
  list.AddSceneObject(&a);
  list.AddSceneObject(&stranger);
  // With nullptr and 1, every scene object is removed and the call returns 1.
  EXPECT_EQ(list.RemoveSceneObject(nullptr, 1), 1);
  EXPECT_TRUE(list.GetSceneList().empty());
}

TEST_F(ObjectListTest, DrawPassesGoBackToFrontAndStopAtALabel) {
  CObjectList list;
  CSprite back, middle, front;
  back.SetImage(Image(1, 10, 10));
  back.SetLayer(1);
  middle.SetImage(Image(2, 10, 10));
  middle.SetLayer(2);
  front.SetImage(Image(3, 10, 10));
  front.SetLayer(4);
  CTextLabel label;
  label.SetLayer(3);
  CSpriteGroup group;
  group.SetLayer(2);
  CMusicTrack music;
  music.SetLayer(2);
  // Layers are back 1, middle 2, label 3 and front 4. The group and the music track share layer 2
  // and draw nothing here.
  for (CResource* r : L({&back, &middle, &front, &label, &group, &music})) list.AddSceneObject(r);
  // The pass stops at the label and returns 0, so only back and then middle are drawn, and the
  // front sprite is not.
  EXPECT_EQ(list.DrawScene(&m_pd, nullptr), 0);
  const auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].id, 1u);
  EXPECT_EQ(draws[1].id, 2u);

  list.RemoveSceneObject(&label, 0);
  m_pd.Forget();
  // Without the label the pass runs through and returns 1, drawing all three sprites.
  EXPECT_EQ(list.DrawScene(&m_pd, nullptr), 1);
  EXPECT_EQ(m_pd.Draws().size(), 3u);

  // The interface pass behaves the same for these subtypes.
  CObjectList gui;
  gui.AddGuiObject(&back);
  gui.AddGuiObject(&music);
  m_pd.Forget();
  EXPECT_EQ(gui.DrawGui(&m_pd, nullptr), 1);
  EXPECT_EQ(m_pd.Draws().size(), 1u);
  CResource stranger(RES_OBJECT, 99);
  gui.AddGuiObject(&stranger);
  // An unknown resource makes the interface pass return 0 as well.
  EXPECT_EQ(gui.DrawGui(&m_pd, nullptr), 0);
}

TEST_F(ObjectListTest, HotspotsAnswerWhileHidden) {
  CObjectList list;
  CHotspot hot;
  // A hotspot has no image yet still answers the pen in mode 4, giving PC_HOLD_OBJECT.
  hot.SetPosition(10, 10);
  hot.SetSize(20, 20);
  list.AddSceneObject(&hot);
  list.SetPointer(15, 15, 15, 15, 4);
  EXPECT_EQ(list.m_pObjectUnder, &hot);
  EXPECT_EQ(list.m_nEventCode, PC_HOLD_OBJECT);
}

}  // namespace
