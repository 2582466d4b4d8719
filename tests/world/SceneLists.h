#pragma once
// What the game screen does with a scene's lists before a frame: registers
// the sounds of new resources, and rebuilds the drawing and item lists that
// the scene marked out of date.
#include <vector>

class CItemSprite;
class CObjectList;
class CScene;
class CSoundSystem;

void SyncSceneLists(CScene& scene, CSoundSystem& sound, CObjectList& list,
                    std::vector<CItemSprite*>& items);
