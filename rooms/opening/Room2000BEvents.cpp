// Room 0x2000B's scene, tick by tick: the frame trigger, the opening on its
// timer, each stretch the dialogue data asks for once its character is
// free, the end; and the characters that left kept hidden.
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000B.h"
#include "rooms/opening/Room2000BPage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room2000B {

// Every event, whatever its type or position, only moves the scene on: first the frame trigger,
// then the script, whose result is returned, so the caller gets 0 once the room has been changed.
int CRoom2000B::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  // Nothing the player does reaches the scene.
  AnimateScene();
  return RunScript();
}

void CRoom2000B::AnimateScene() {
  CScene& scene = steps::SceneOf(*this);
  // While the first character turns away, at its frame 4, the right
  // character starts again, with its sound.
  if (steps::IsVisible(scene, kFirstTurnsAway) && steps::ShowsFrame(scene, kFirstTurnsAway, 4)) {
    // The start clip is shown while both other right-character clips are hidden, so neither the
    // rest nor the turned picture stands under it.
    steps::Show(scene, kRightStarts, 1, steps::kForced);
    steps::ShowAll(scene, {kRightRest, kRightTurned}, 0, steps::kForced);
    steps::PlayClip(scene, kRightStarts, {.repeat = 1, .fps = 5});
    steps::PlaySound(scene, kTriggerSound);
  }
  // Once its single run is done, the start clip is hidden again.
  if (steps::ClipDone(scene, kRightStarts)) steps::Show(scene, kRightStarts, 0, steps::kForced);
}

int CRoom2000B::RunScript() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::TimerExpired(scene, kOpeningTimer) && state->GetVar(kOpeningStarted) == 0) {
    scene.HeroSay(37001);
    state->SetVar(kOpeningStarted, 1);
  }
  // The end waits until the left character is not locked. The late character is hidden, everything
  // is stopped and the room changes to 0x10006, returning 0 at once so no request below is handled
  // on the way out.
  if (state->GetVar(kSceneEnds) == 1 && !steps::IsLocked(scene, kLeft)) {
    steps::Show(scene, kLate, 0, steps::kForced);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kNextRoom);
    return 0;
  }
  if (steps::TakePending(scene, kAskFirstTurned, kRight)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstTurned);
    scene.HeroSay(37017);
  }
  if (steps::TakePending(scene, kAskFirstBack, kFirst)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstRest);
    scene.HeroSay(37018);
  }
  if (steps::TakePending(scene, kAskBeforeThePairLeaves, kRight)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstTurned);
    scene.HeroSay(37048);
  }
  // The three centre characters swap their rest clips for turned ones, and their groups now listen
  // with the turned clips, so later lines keep them turned.
  if (steps::TakePending(scene, kAskThreeTurned, kVoice)) {
    steps::ShowAll(scene, {kCentreRightTurned, kCentreLeftTurned, kCentreTurned}, 1,
                   steps::kForced);
    steps::ShowAll(scene, {kCentreRightRest, kCentreLeftRest, kCentreRest}, 0, steps::kForced);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentreLeft))
      group->SetListenClip(kCentreLeftTurned);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentre)) group->SetListenClip(kCentreTurned);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentreRight))
      group->SetListenClip(kCentreRightTurned);
    scene.HeroSay(37030);
  }
  if (steps::TakePending(scene, kAskFirstGone, kFirst)) {
    steps::Show(scene, kFirst, 0, steps::kForced);
    steps::Swap(scene, kLateSecondRest, kLateRest);
    if (CSpriteGroup* group = steps::FindGroup(scene, kLate)) group->SetListenClip(kLateSecondRest);
    scene.HeroSay(37049);
  }
  return 1;
}

// On every sync event the two gone flags set by the line hooks are applied again, so the pair and
// the late character stay hidden after they leave.
int CRoom2000B::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kPairGone) == 1) steps::ShowAll(scene, {kFirst, kRight}, 0, steps::kForced);
  if (state->GetVar(kLateGone) == 1) steps::Show(scene, kLate, 0, steps::kForced);
  return 1;
}

}  // namespace room2000B
