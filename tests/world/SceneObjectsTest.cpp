// The scene's life, its room objects and registries, and the hero it loads.
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "platform/Text.h"
#include "tests/world/SceneFixture.h"
#include "tools/lib/HeroArchive.h"
#include "world/RoomTable.h"

namespace scenetest {
namespace {

using SceneObjectsTest = SceneTest;

TEST_F(SceneObjectsTest, InitEntersTheStartScreenAndShutdownReleasesEverything) {
  // A second scene over the same archives, watched from its start.
  CSceneServices services;
  services.gameState = &m_state;
  services.resourceFolder = Utf8ToWide(m_dir.Path());
  // The second scene shares the fixture's game state and archives, so the state checks below also
  // see what its Init and Shutdown did.
  CScene scene(services);
  CObjectList list;
  scene.SetObjectList(&list);
  // Init and Shutdown report success as 1.
  EXPECT_EQ(scene.Init(), 1);
  ASSERT_NE(scene.GetRoomManager()->GetCurrentRoom(), nullptr);
  EXPECT_EQ(scene.GetRoomManager()->GetCurrentRoom()->GetId(), kStartRoomId);
  EXPECT_EQ(scene.GetRoomManager()->GetScene(), &scene);
  // Entering the room also records it in the game state.
  EXPECT_EQ(m_state.GetRoom(), kStartRoomId);
  EXPECT_FALSE(scene.IsLongPressOn()) << "the start screen switches long presses off";
  EXPECT_FALSE(scene.IsHeroOpensInventory());
  EXPECT_FALSE(scene.IsResourceListValid());
  EXPECT_EQ(scene.FindObject(CScene::kHeroId), scene.GetHero());

  // A track and an item are added only to show that Shutdown clears them too, along with the
  // inventory.
  scene.DefineTrack(0xC0001, 0x2000001);
  m_state.DefineItem(kApple, kAppleIcon);
  scene.AddItem(kApple);
  ASSERT_NE(scene.FindItemObject(kApple), nullptr);
  EXPECT_EQ(scene.Shutdown(), 1);
  EXPECT_EQ(scene.GetRoomManager(), nullptr);
  EXPECT_EQ(scene.GetHero(), nullptr);
  EXPECT_EQ(scene.FindObject(kApple), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC0001), nullptr);
  EXPECT_TRUE(m_state.GetInventory().empty());
}

TEST_F(SceneObjectsTest, HeroTakesItsClipsFromTheHeroArchiveByItsTable) {
  CActor& hero = Hero();
  EXPECT_EQ(hero.GetId(), CScene::kHeroId);
  EXPECT_EQ(hero.GetLayer(), 0x8000);
  EXPECT_EQ(hero.m_ptAnchor, Point(47, 137));
  EXPECT_EQ(hero.GetFps(), 17);
  EXPECT_EQ(hero.GetWalker().GetStepRate(), 17);
  EXPECT_EQ(hero.GetWalker().GetBaseStep(), 6);
  EXPECT_EQ(hero.m_bVisible, 1);
  // The start screen's Leave took the walk map away, which puts the hero in
  // the middle of the screen; the wide room's floor then holds him.
  EXPECT_EQ(hero.m_ptPos, Point(160, kFloorTop));

  // State, facing -> the entry its picture comes from and its object.
  struct Row {
    int state;
    int facing;
    uint32_t entry;
    uint32_t object;
  };
  // Object identifiers match the low part of the picture entry up to the shadow rows and run ahead
  // of it after them, so a clip cannot be found from its entry by arithmetic.
  const Row rows[] = {
      {ACTOR_IDLE, 180, 0x80001, 0x20001},      {ACTOR_IDLE, 90, 0x80005, 0x20005},
      {ACTOR_WALK, 0, 0x8000D, 0x2000D},        {ACTOR_SHADOW, 180, 0x80050, 0x20052},
      {ACTOR_SHADOW, 90, 0x80054, 0x20056},     {ACTOR_IDLE_3, 135, 0x8002C, 0x2002C},
      {ACTOR_IDLE_3, 90, 0x8002F, 0x2002F},     {ACTOR_ACTION_6, 0, 0x80033, 0x20033},
      {ACTOR_SPEAK + 3, 45, 0x8004E, 0x2004E},  {ACTOR_PAUSE + 1, 180, 0x80058, 0x20060},
      {ACTOR_PAUSE, 180, 0x80059, 0x20061},     {ACTOR_PAUSE + 2, 180, 0x8005B, 0x20062},
      {ACTOR_PAUSE + 1, 135, 0x8005C, 0x20063}, {ACTOR_PAUSE + 3, 135, 0x8005E, 0x20065},
      {ACTOR_PAUSE + 2, 90, 0x8006B, 0x20072},
  };
  for (const Row& row : rows) {
    // FindAnimation sets this output to tell whether the clip is drawn mirrored; each row expects
    // a clip of its own.
    int mirrored = 0;
    const CAnimSprite* clip = hero.FindAnimation(row.state, row.facing, mirrored);
    ASSERT_NE(clip, nullptr) << row.state << "@" << row.facing;
    EXPECT_EQ(mirrored, 0) << row.state << "@" << row.facing;
    EXPECT_EQ(clip->m_pImage->GetId(), row.entry) << row.state << "@" << row.facing;
    EXPECT_EQ(clip->GetId(), row.object) << row.state << "@" << row.facing;
  }
  // The third pause variant has no picture facing away: entry 0x8005A
  // belongs to no clip.
  int mirrored = 0;
  const CAnimSprite* away = hero.FindAnimation(ACTOR_PAUSE + 3, 180, mirrored);
  // Either there is no clip, or the clip found is drawn from another entry.
  EXPECT_TRUE(away == nullptr || away->m_pImage->GetId() != 0x8005Au);
  // Facing 270 is drawn mirrored from 90.
  const CAnimSprite* right = hero.FindAnimation(ACTOR_WALK, 270, mirrored);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(mirrored, 1);
  EXPECT_EQ(right->m_pImage->GetId(), 0x8000Fu);
}

TEST_F(SceneObjectsTest, FindObjectLooksAtTheHeroFirstThenRoomObjectsThenItems) {
  // A room object registered under the hero's identifier.
  m_scene->AddRoomObject(kClipEntry, CScene::kHeroId);
  ASSERT_NE(m_scene->FindRoomObject(CScene::kHeroId), nullptr);
  EXPECT_EQ(m_scene->FindObject(CScene::kHeroId), m_scene->GetHero());

  DefineItems();
  m_scene->AddItem(kApple);
  EXPECT_EQ(m_scene->FindObject(kApple), m_scene->FindItemObject(kApple));
  EXPECT_EQ(m_scene->FindObject(kChestId), m_scene->FindRoomObject(kChestId));
  // Unknown identifiers, including 0, find nothing.
  EXPECT_EQ(m_scene->FindObject(0x10999), nullptr);
  EXPECT_EQ(m_scene->FindObject(0), nullptr);
}

TEST_F(SceneObjectsTest, AnIdentifierKeepsTheFirstObjectRegisteredUnderIt) {
  CResource* chest = m_scene->FindRoomObject(kChestId);
  // Syncing makes the object list valid, so the check after the two ignored adds shows that even
  // an ignored add marks the list out of date.
  Sync();
  m_scene->AddRoomObject(kChestEntry, kChestId);
  EXPECT_EQ(m_scene->FindRoomObject(kChestId), chest) << "same entry: the same object";
  m_scene->AddRoomObject(kClipEntry, kChestId);
  EXPECT_EQ(m_scene->FindRoomObject(kChestId), chest) << "another object: the first stays";
  EXPECT_FALSE(m_scene->IsObjectListValid());

  // The entry is not loaded, so nothing is registered under the identifier.
  m_scene->AddRoomObject(0x40999, 0x10999);
  EXPECT_EQ(m_scene->FindRoomObject(0x10999), nullptr) << "an entry that is not loaded";
}

TEST_F(SceneObjectsTest, ListsHoldTheHeroAndRoomObjectsInIdentifierOrder) {
  std::vector<CResource*> objects;
  m_scene->CollectObjects(objects);
  // The hero plus the five room objects, with the room objects sorted by identifier rather than by
  // the order they were added.
  ASSERT_EQ(objects.size(), 6u);
  EXPECT_EQ(objects[0], m_scene->GetHero());
  std::vector<uint32_t> ids;
  for (size_t i = 1; i < objects.size(); ++i) ids.push_back(objects[i]->GetId());
  EXPECT_EQ(ids, (std::vector<uint32_t>{kChestId, kClipId, kWalkMapId, kDoorId, kCharacterId}));
  EXPECT_TRUE(m_scene->IsObjectListValid());

  // Resources: the hero's first, then the room's without its walk map.
  std::vector<CResource*> resources;
  m_scene->CollectResources(resources);
  ASSERT_GT(resources.size(), 3u);
  EXPECT_EQ(resources.front()->GetId(), 0x80001u);
  std::vector<uint32_t> last;
  // Only the last three resources are checked; the walk map's entry is missing between the
  // background and the chest.
  for (size_t i = resources.size() - 3; i < resources.size(); ++i) {
    last.push_back(resources[i]->GetId());
  }
  EXPECT_EQ(last, (std::vector<uint32_t>{kBackgroundEntry, kChestEntry, kClipEntry}));
  EXPECT_TRUE(m_scene->IsResourceListValid());
}

TEST_F(SceneObjectsTest, AGroupAndEachChildAreInteractiveTogether) {
  EXPECT_TRUE(m_scene->IsInteractive(kCharacterId));
  EXPECT_TRUE(m_scene->IsInteractive(kClipId));
  EXPECT_FALSE(m_scene->IsInteractive(0));
  // FindGroupOf gives the group both for a child and for the group itself, and null for an object
  // in no group.
  EXPECT_EQ(m_scene->FindGroupOf(kClipId), m_scene->FindRoomObject(kCharacterId));
  EXPECT_EQ(m_scene->FindGroupOf(kCharacterId), m_scene->FindRoomObject(kCharacterId));
  EXPECT_EQ(m_scene->FindGroupOf(kChestId), nullptr);

  // Removing the group also removes its children. Removing an unknown identifier changes nothing,
  // and (0, 1) removes the rest.
  m_scene->RemoveInteractive(kCharacterId, 0);
  EXPECT_FALSE(m_scene->IsInteractive(kCharacterId));
  EXPECT_FALSE(m_scene->IsInteractive(kClipId));
  EXPECT_TRUE(m_scene->IsInteractive(kChestId)) << "the others stay";
  m_scene->RemoveInteractive(0x10999, 0);
  m_scene->RemoveInteractive(0, 1);
  EXPECT_FALSE(m_scene->IsInteractive(kChestId));
}

TEST_F(SceneObjectsTest, RemovingTheWalkMapObjectTakesTheMapFromHeroAndList) {
  auto* map = dynamic_cast<CWalkMap*>(m_scene->FindObject(kWalkMapId));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(m_scene->GetWalkMap(), map);
  EXPECT_EQ(Hero().GetWalker().GetWalkMap(), map);
  EXPECT_EQ(m_list.m_pWalkMap, map);

  // The walk map can be removed by its identifier or by removing everything, which is (0, 1). Both
  // take the map from the hero and the list but not from the scene, so SetWalkMap puts it back
  // before each pass.
  for (const auto& [id, all] : {std::pair{kWalkMapId, 0}, std::pair{0u, 1}}) {
    m_scene->SetWalkMap(map);
    m_scene->RemoveRoomObject(id, all);
    EXPECT_EQ(Hero().GetWalker().GetWalkMap(), nullptr) << all;
    EXPECT_EQ(m_list.m_pWalkMap, nullptr) << all;
    EXPECT_EQ(m_scene->GetWalkMap(), map) << "the scene still knows it for the room's bands";
  }
  // The remove-everything pass also took the chest.
  EXPECT_EQ(m_scene->FindRoomObject(kChestId), nullptr);
}

TEST_F(SceneObjectsTest, ReleasingAnEntryLetsGoOfWhatDiedWithIt) {
  // The chest's picture goes: the chest is no longer found, the rest stays.
  m_scene->UnloadRoomEntry(kChestEntry, 0);
  EXPECT_EQ(m_scene->FindObject(kChestId), nullptr);
  EXPECT_NE(m_scene->FindObject(kWalkMapId), nullptr);
  EXPECT_NE(m_scene->GetBackground(), nullptr);

  // The walk map's entry goes while the hero walks on it: nobody keeps it.
  m_scene->UnloadRoomEntry(kWalkMapEntry, 0);
  EXPECT_EQ(m_scene->GetWalkMap(), nullptr);
  EXPECT_EQ(Hero().GetWalker().GetWalkMap(), nullptr);
  EXPECT_EQ(m_list.m_pWalkMap, nullptr);
  EXPECT_EQ(m_scene->FindObject(kWalkMapId), nullptr);
  // The frames go on over what is left.
  Frame(EVT_TAP_WALKABLE, 0, 0, 200, 200);
  Frame();

  m_scene->UnloadRoomEntry(kBackgroundEntry, 0);
  EXPECT_EQ(m_scene->GetBackground(), nullptr);
  // (0, 1) releases every entry, which also marks both lists out of date.
  m_scene->UnloadRoomEntry(0, 1);
  EXPECT_EQ(m_scene->FindObject(kCharacterId), nullptr);
  EXPECT_FALSE(m_scene->IsResourceListValid());
  EXPECT_FALSE(m_scene->IsObjectListValid());
}

TEST_F(SceneObjectsTest, ABackgroundIsDrawnWithoutKeyAndPutsTheCameraHome) {
  CBitmap* background = m_scene->GetBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetWidth(), 640u);
  EXPECT_EQ(background->IsKeyed(), 0);

  // The camera is moved away from home so the reload can be seen putting it back.
  m_scene->SetCameraPos(200, 40);
  Sync();
  m_scene->UnloadRoomEntry(kBackgroundEntry, 0);
  // The scene forgets the walk map but the hero keeps it, the reverse of removing the walk map
  // object.
  EXPECT_EQ(m_scene->GetWalkMap(), nullptr) << "a background's release forgets the walk map";
  EXPECT_NE(Hero().GetWalker().GetWalkMap(), nullptr) << "which the hero keeps walking on";
  // Loading a background replaces it with the narrow room's picture, resets the camera to (0, 0)
  // and marks the resources out of date.
  m_scene->LoadRoomEntry(kBackgroundEntry, u"PW06");
  ASSERT_NE(m_scene->GetBackground(), nullptr);
  EXPECT_EQ(m_scene->GetBackground()->GetWidth(), 320u);
  EXPECT_EQ(m_scene->GetBackground()->IsKeyed(), 0);
  EXPECT_EQ(m_scene->GetCamera().x, 0);
  EXPECT_EQ(m_scene->GetCamera().y, 0);
  EXPECT_FALSE(m_scene->IsResourceListValid());

  // Another entry leaves background and camera alone.
  m_scene->SetCameraPos(0, 40);
  // Loading a non-background entry keeps the camera where it is, as y = 40 shows.
  m_scene->LoadRoomEntry(kChestEntry, u"PW06");
  EXPECT_EQ(m_scene->GetCamera().y, 40);
}

TEST_F(SceneObjectsTest, RoomChangeRebuildsTheListsAndLeavesNoObjectBehind) {
  Sync();
  ASSERT_TRUE(m_scene->IsObjectListValid());
  // The room change happens inside the next frame, not in GotoRoom itself.
  m_scene->GetRoomManager()->GotoRoom(kNarrowRoom);
  Frame();
  EXPECT_EQ(m_scene->GetRoomManager()->GetCurrentRoom()->GetId(), kNarrowRoom);
  EXPECT_EQ(m_state.GetRoom(), kNarrowRoom);
  EXPECT_EQ(m_scene->GetBackground()->GetWidth(), 320u);
  EXPECT_NE(m_scene->FindObject(kChestId), nullptr);
  // The order in which the host was called while the room changed, as the fixture records it.
  EXPECT_EQ(m_calls,
            (std::vector<std::string>{"busy 11", "busy 00", "busy 11", "flush", "busy 00"}));
  // The game screen's lists were rebuilt in the frame: they hold the new
  // room's objects.
  EXPECT_TRUE(m_scene->IsObjectListValid());
  // The frame's sync rebuilt the list from the new room, so no object of the wide room is left in
  // it.
  EXPECT_EQ(m_list.GetSceneList().size(), 6u);
}

}  // namespace
}  // namespace scenetest
