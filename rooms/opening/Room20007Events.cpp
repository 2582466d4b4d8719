// Room 0x20007's events: the arrival by the hub's direct move, the exit and
// the scripted exit to the hub, the end of the hero's scene at the corner,
// the lines and news the dialogue's flags open; and OnEventSync with the
// sound of the keeper's gesture, the idle timers, the exit cursor and the
// visitor's shadow.
#include "rooms/Script.h"
#include "rooms/opening/Room20007.h"
#include "rooms/opening/Room20007Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20007 {
namespace {

const CExit kExits[] = {{.rect = {248, 203, 299, 239},
                         .walkPoint = {238, 186},
                         .target = kHub,
                         .cursor = 7,
                         .conditionVar = kDoorOpen}};

}  // namespace

int CRoom20007::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kDirectMove) == 1) {
    state->SetVar(kDirectMove, 0);
    steps::InputOn(scene);
    scene.HeroSay(12157);
  }
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  EndHeroAnimation();
  UpdateLines();
  return 1;
}

int CRoom20007::HandleExits(const CRoomEvent& event) {
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  // The scripted exit, once the dialogue asked for it and let the keeper go.
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSentBack) == 1 && !steps::IsLocked(scene, kKeeper)) {
    scene.SetTextEnabled(12154, true);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kHub);
    return 0;
  }
  return 1;
}

void CRoom20007::EndHeroAnimation() {
  CScene& scene = steps::SceneOf(*this);
  if (steps::ClipDone(scene, kSceneLast)) {
    steps::ShowHero(scene, 1);
    steps::Show(scene, kSceneLast, 0);
    steps::Show(scene, kHeroShadow, 0);
  }
}

void CRoom20007::UpdateLines() {
  CScene& scene = steps::SceneOf(*this);
  if (steps::AllSet(scene, {kAsk12116A, kAsk12116B})) {
    steps::SetAll(scene, {kAsk12116A, kAsk12116B}, 0);
    scene.SetTextEnabled(12116, true);
  }
  if (steps::AllSet(scene, {kAsk12128A, kAsk12128B})) {
    steps::SetAll(scene, {kAsk12128A, kAsk12128B}, 0);
    scene.SetTextEnabled(12128, true);
  }
  steps::SettleNews(scene, VarNewsPending, kNewsDirectMove);
  steps::SettleNews(scene, VarNewsPending2, kNewsCornerScene);
  if (steps::AllSet(scene, {kClose12019A, kClose12019B, kClose12019C, kClose12019D})) {
    GetGameState()->SetVar(kClose12019A, 0);
    scene.SetTextEnabled(12019, false);
  }
}

int CRoom20007::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  steps::SoundOnFrame(scene, kKeeperGiftGesture, 10, kGestureSound);
  ReplayRestClip();
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  SayAmbientLine();
  if (GetGameState()->GetVar(kKeeperGone) == 1) {
    steps::Show(scene, kVisitorShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

}  // namespace room20007
