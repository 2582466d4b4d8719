// Room 0x400006's chatter: while the hero hides, the second character says
// the chatter lines one by one, each time its timer runs out, in its pose
// clip; the dialogue's requests give it its pose, start its timer again and
// switch its listen clips.
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400006.h"
#include "rooms/last_chapter/Room400006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400006 {

uint32_t s_nChatterLine = kFirstChatterLine;

namespace {

constexpr int kPoseFps = 3;

}  // namespace

void TakePose(CScene& scene) {
  steps::SetPlayback(scene, kPose, {.fps = kPoseFps});
  if (CSpriteGroup* second = steps::FindGroup(scene, kSecond)) second->SetListenClip(kListen29);
}

void RestartChatter(CScene& scene) {
  steps::PlayClip(scene, kPose);
  steps::StartTimer(scene, kChatterTimer, 3000, 8000);
}

void Chatter(CScene& scene) {
  if (scene.GetGameState()->GetVar(kChatterEnded) != 0 || steps::IsLocked(scene, kSecond) ||
      !steps::TimerExpired(scene, kChatterTimer)) {
    return;
  }
  if (CAnimSprite* pose = steps::FindClip(scene, kPose)) pose->Play(PLAY_STOPPED);
  // The data decides how many chatter lines there are: past the last one
  // the chatter starts over instead of showing a missing text.
  if (!scene.HasText(s_nChatterLine)) s_nChatterLine = kFirstChatterLine;
  scene.HeroSay(s_nChatterLine);
  ++s_nChatterLine;
}

}  // namespace room400006

void CRoom400006::ChatterReactions() {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TakePending(scene, kSecondPose, kSecond)) {
    steps::Swap(scene, kPose, kListen29);
    TakePose(scene);
    GetGameState()->SetVar(kRestartChatter, 1);
  }
  if (steps::TakePending(scene, kRestartChatter, kSecond)) RestartChatter(scene);
  // The switches alternate between the two listen clips; the last one
  // also closes the chatter's cycle.
  for (uint32_t request = kFirstListenSwitch; request <= kLastListenSwitch; ++request) {
    if (!steps::TakePending(scene, request, kSecond)) continue;
    if (CSpriteGroup* second = steps::FindGroup(scene, kSecond))
      second->SetListenClip((request - kFirstListenSwitch) % 2 == 0 ? kListen2F : kListen29);
    if (request == kLastListenSwitch) s_nChatterLine = kFirstChatterLine;
  }
}
