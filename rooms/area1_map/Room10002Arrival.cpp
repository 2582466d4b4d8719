// Room 0x10002's arrival scene of a new game and the departure to room
// 0x10003 that follows it.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10002 {

namespace {

constexpr uint32_t kArrivalLine = 2003;

// The arrival's clips in turn: four holds of a second each, then two clips
// at 3 frames a second.
const steps::ClipStep kArrivalSteps[] = {
    {kArrivalB, kArrivalA, steps::HoldFirst(10, 1, 10)},
    {kArrivalA, kArrivalB, steps::HoldFirst(10, 1, 10)},
    {kArrivalB, kArrivalA, steps::HoldFirst(10, 1, 10)},
    {kArrivalA, kArrivalC, {.repeat = 1, .fps = 3}},
    {kArrivalC, kArrivalD, {.repeat = 1, .fps = 3, .frames = {1, 2, 3, 4, 5, 6}}},
};

}  // namespace

}  // namespace room10002

void CRoom10002::PlayArrival() {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::IsVisible(scene, kArrivalB)) {
    steps::PlayClipAndWait(*this, kArrivalB, steps::HoldFirst(10, 1, 10));
    for (const steps::ClipStep& step : kArrivalSteps) steps::ClipStepAndWait(*this, step);
    // The line runs on while the clip plays back.
    scene.HeroSay(kArrivalLine);
    steps::PlayClipAndWait(*this, kArrivalD, {.frames = {6, 5, 4, 3, 2, 1}});
    state->SetVar(kStepOutDue, 1);
  }
  if (state->GetVar(kStepOutDue) == 1) {
    if (CActor* hero = scene.GetHero()) hero->SetPosition(210, 203);
    steps::ShowHero(scene, 1);
    steps::ShowAll(scene, {kArrivalD, kArrivalShadow}, 0);
    steps::WalkHeroTo(*this, 137, 145);
    steps::WalkHeroTo(*this, 227, 117);
    steps::EnableAndSay(scene, kStepOutLine);
  }
}

int CRoom10002::LeaveAfterArrival() {
  using namespace room10002;
  // Not an exit: nothing can interrupt it, and input stays off for room
  // 0x10003's opening cutscene.
  return steps::ScriptedDeparture(
      *this, {.trigger = kDepartureDue, .target = kNextRoom, .heroFree = true}, [](CRoom& room) {
        steps::WalkHeroTo(room, 165, 115);
        steps::HeroAct(room, ACTOR_DO_TURN, 135);
        room.GetGameState()->SetVar(kLoadingGame, 1);
      });
}
