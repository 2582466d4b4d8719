// Room 0x2000A's events: the exit at the right edge and the one the
// dialogue asks for, the item to take, the idle sequences each tick; and
// OnEventSync with the move of the fourth character to its second place,
// the exit cursor and the shadow.
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000A.h"
#include "rooms/opening/Room2000APage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room2000A {
namespace {

const CExit kExits[] = {{.rect = {307, 102, 320, 211},
                         .walkPoint = {319, 187},
                         .target = kBackTo,
                         .cursor = 5,
                         .skipWhenInside = true}};

}  // namespace

int CRoom2000A::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  TakeItem(event);
  AnimateNpcA();
  AnimateNpcB();
  AnimateNpcC();
  AnimateNpcD();
  return 1;
}

int CRoom2000A::HandleExits(const CRoomEvent& event) {
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The exit the dialogue asks for waits until the conversation is over;
  // room 0x20009 clears the request.
  if (state.GetVar(kScriptedExit) == 1 && !steps::IsLocked(scene, kNpcB)) {
    state.SetVar(kThirdPhase, 1);
    state.SetVar(kSecondPhase, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kBackTo);
    return 0;
  }
  return 1;
}

void CRoom2000A::TakeItem(const CRoomEvent& event) {
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kItemSource ||
      GetGameState()->GetVar(kItemTaken) != 0) {
    return;
  }
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kItemSource);
  steps::SceneOf(*this).AddItem(kItemFromSource);
  GetGameState()->SetVar(kItemTaken, 1);
}

int CRoom2000A::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  StartIdles();
  if (state.GetVar(kMoveNow) == 1 && !steps::IsLocked(scene, kNpcD)) {
    state.SetVar(kMoveNow, 0);
    if (CSpriteGroup* d = steps::FindGroup(scene, kNpcD)) d->SetListenClip(kListenD2);
    steps::Show(scene, kNpcD, 0);
    steps::Show(scene, kRestD2, 1);
    steps::AddInteractive(scene, kSecondPlaceSpots);
    steps::FaceHero(scene, 270);
    steps::EnableAndSay(scene, 15221);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  if (!InPhaseOne()) {
    steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

}  // namespace room2000A
