/*
 * For each of the scene's lists that reports itself not valid, rebuilds the outside copy from the
 * scene: sound registrations, drawing objects and item sprites. Lists still valid are left as they
 * are.
 */
#include "tests/world/SceneLists.h"

#include "objects/ObjectList.h"
#include "resources/Resource.h"
#include "sound/SoundSystem.h"
#include "world/Scene.h"

void SyncSceneLists(CScene& scene, CSoundSystem& sound, CObjectList& list,
                    std::vector<CItemSprite*>& items) {
  if (!scene.IsResourceListValid()) {
    std::vector<CResource*> resources;
    // Collecting marks the scene's list valid again, so later calls skip this until the scene
    // marks it out of date.
    scene.CollectResources(resources);
    for (CResource* resource : resources) {
      if (resource->GetType() == RES_SOUND) sound.RegisterSound(resource);
    }
  }
  if (!scene.IsObjectListValid()) {
    list.RemoveSceneObject(nullptr, 1);
    std::vector<CResource*> objects;
    scene.CollectObjects(objects);
    for (CResource* object : objects) list.AddSceneObject(object);
  }
  if (!scene.IsItemListValid()) {
    items.clear();
    scene.CollectItems(items);
  }
}
