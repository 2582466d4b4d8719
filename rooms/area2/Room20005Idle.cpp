// Room 0x20005's idle animation: the first character switches between its
// two idle clips, each played for a number of passes drawn at random.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20005.h"
#include "rooms/area2/Room20005Page.h"
#include "world/Scene.h"

void CRoom20005::AlternateIdleClips() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  if (steps::IsLocked(scene, kFirst)) return;
  if (steps::ClipDone(scene, kIdleA)) {
    steps::RunClipStep(
        scene,
        {.from = kIdleA, .to = kIdleB, .play = {.repeat = steps::RandomPick(8) + 3, .fps = 10}});
    if (CAnimSprite* idle = steps::FindClip(scene, kIdleA)) idle->Play(PLAY_STOPPED);
  }
  if (steps::ClipDone(scene, kIdleB)) {
    steps::RunClipStep(
        scene, {.from = kIdleB,
                .to = kIdleA,
                .play = {.repeat = steps::RandomPick(3) + 1, .fps = 2, .frames = {1, 1, 1, 2}}});
    if (CAnimSprite* idle = steps::FindClip(scene, kIdleB)) idle->Play(PLAY_STOPPED);
  }
}
