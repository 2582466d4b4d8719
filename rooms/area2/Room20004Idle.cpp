// Room 0x20004's idle animations: the fifth character's fourteen-clip loop
// on every event; on every tick the second character's blink, the gesture
// it shares with the fourth and the first character's one-shot idle, each
// on its timer.
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20004.h"
#include "rooms/area2/Room20004Page.h"
#include "world/Scene.h"

namespace room20004 {
namespace {

// The fifth character's loop: each clip set back to its first frame as
// the next one takes over.
constexpr steps::ClipStep kAmbientLoop[] = {
    {.from = kLoop1, .to = kLoop2, .rewind = true},
    {.from = kLoop2, .to = kLoop3, .rewind = true},
    {.from = kLoop3, .to = kLoop4, .rewind = true},
    {.from = kLoop4, .to = kLoop5, .rewind = true},
    {.from = kLoop5, .to = kLoop6, .rewind = true},
    {.from = kLoop6, .to = kLoop7, .rewind = true},
    {.from = kLoop7, .to = kLoop8, .rewind = true},
    {.from = kLoop8, .to = kLoop9, .rewind = true},
    {.from = kLoop9, .to = kLoop10, .rewind = true},
    {.from = kLoop10, .to = kLoop11, .rewind = true},
    {.from = kLoop11, .to = kLoop12, .rewind = true},
    {.from = kLoop12, .to = kLoop13, .rewind = true},
    {.from = kLoop13, .to = kLoop14, .rewind = true},
    {.from = kLoop14, .to = kLoop1, .rewind = true},
};

}  // namespace
}  // namespace room20004

void CRoom20004::AdvanceAmbientLoop() {
  using namespace room20004;
  steps::RunClipChain(steps::SceneOf(*this), kAmbientLoop);
}

// The second character's blink and the gesture it shares with the fourth;
// each expiry is used up when it is tested.
void CRoom20004::AnimateSecondAndFourth() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  if (steps::IsVisible(scene, kSecondRest) && steps::TimerExpired(scene, kBlinkTimer)) {
    steps::Swap(scene, kSecondBlink, kSecondRest);
    if (auto* timer = steps::FindTimer(scene, kBlinkTimer)) timer->Start(200);
  }
  if (steps::IsVisible(scene, kSecondBlink) && steps::TimerExpired(scene, kBlinkTimer)) {
    steps::Swap(scene, kSecondRest, kSecondBlink);
    steps::StartTimer(scene, kBlinkTimer, 1000, 8000);
  }
  if (steps::TimerExpired(scene, kGestureTimer) && !steps::IsLocked(scene, kFourth)) {
    steps::ShowAll(scene, {kSecondGesture, kFourthGesture}, 1);
    steps::ShowAll(scene, {kFourthListen, kSecondBlink, kSecondRest}, 0);
    steps::PlayClip(scene, kFourthGesture, {.repeat = 3});
    steps::PlayClip(scene, kSecondGesture, {.repeat = 6});
  }
  if (steps::ClipDone(scene, kFourthGesture)) {
    steps::ShowAll(scene, {kFourthListen, kSecondRest}, 1);
    steps::ShowAll(scene, {kSecondGesture, kFourthGesture}, 0);
    steps::StartTimer(scene, kGestureTimer, 5000, 15000);
  }
}

// The first character's idle, once per visit at most.
void CRoom20004::AnimateFirst() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kOneShotTimer) && !steps::IsLocked(scene, kFirst) &&
      steps::IsVisible(scene, kFirstIdle)) {
    steps::Swap(scene, kFirstOneShot, kFirstIdle);
    steps::PlayClip(scene, kFirstOneShot, {.repeat = 3, .fps = 1});
  }
  if (steps::IsVisible(scene, kFirstOneShot) && !steps::IsLocked(scene, kFirst) &&
      steps::ClipDone(scene, kFirstOneShot)) {
    steps::Swap(scene, kFirstIdle, kFirstOneShot);
    // It plays on hidden: it is also the idle clip's mouth.
    steps::PlayClip(scene, kFirstOneShot);
  }
}
