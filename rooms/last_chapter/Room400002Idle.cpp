// Room 0x400002's idles: the second character's idle variant on its timer
// in the first phase, and the cycling character's endless cycle of two
// clips, which shows a picture and plays a sound at the second clip's last
// frame.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400002.h"
#include "rooms/last_chapter/Room400002Page.h"
#include "world/Scene.h"

namespace room400002 {

const CIdleSequence& SecondIdle() {
  static const CIdleSequence idle = {.timerId = kIdleTimer,
                                     .groupId = kSecond,
                                     .restClip = kSecondIdle,
                                     .clips = {kSecondIdleVariant},
                                     .baseMs = 10000,
                                     .spreadMs = 20000,
                                     .playback = {{.repeat = 2}},
                                     .blockVar = kSecondPhase,
                                     .timerFirst = true,
                                     .holdWhileLocked = true,
                                     .replayRest = true};
  return idle;
}

}  // namespace room400002

void CRoom400002::AnimateCycle() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  const CAnimSprite* second = steps::FindClip(scene, kCycleB);
  if (steps::FindClip(scene, kCycleA) == nullptr || second == nullptr) return;
  if (steps::ClipDone(scene, kCycleA)) {
    steps::Swap(scene, kCycleB, kCycleA);
    steps::ToLastFrame(scene, kCycleA);
    steps::PlayClip(scene, kCycleB, {.repeat = 1, .fps = 3});
  }
  if (!steps::IsVisible(scene, kCycleB)) return;
  if (steps::ShowsFrame(scene, kCycleB, steps::kLastFrame)) {
    steps::Show(scene, kCyclePicture, 1);
    steps::PlaySound(scene, kSoundCycleB);
  }
  if (steps::ShowsFrame(scene, kCycleB, second->FirstFrame())) steps::Show(scene, kCyclePicture, 0);
  if (steps::ClipDone(scene, kCycleB)) {
    steps::Swap(scene, kCycleA, kCycleB);
    steps::Show(scene, kCyclePicture, 0);
    steps::PlayClip(scene, kCycleA);
  }
}
