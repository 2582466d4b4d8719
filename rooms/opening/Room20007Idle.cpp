// Room 0x20007's idle timers: the keeper's rest clip plays once whenever
// its timer runs out, and the ambient lines follow each other on theirs.
#include "rooms/Script.h"
#include "rooms/opening/Room20007.h"
#include "rooms/opening/Room20007Page.h"
#include "world/Scene.h"

namespace room20007 {

void CRoom20007::ReplayRestClip() {
  CScene& scene = steps::SceneOf(*this);
  // A hidden rest clip leaves its timer alone: it plays at once when it
  // shows again after the timer ran out.
  if (steps::IsVisible(scene, kKeeperRest) && steps::TimerExpired(scene, kRestTimer)) {
    steps::PlayClip(scene, kKeeperRest);
    steps::StartTimer(scene, kRestTimer, 3000, 10000);
  }
}

void CRoom20007::SayAmbientLine() {
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kAmbientTimer)) {
    scene.SayAmbient(kAmbientFirstLine + steps::RandomPick(kAmbientLines), 1, 0, 0, 0);
    steps::StartTimer(scene, kAmbientTimer, 3000, 10000);
  }
}

}  // namespace room20007
