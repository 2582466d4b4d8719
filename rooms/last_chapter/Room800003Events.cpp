// Room 0x800003's scripts of every event: the wake-up of the first arrival,
// the reactions that wait in variables until the characters are free (line
// 30022, the clips and line B's talk leaves pending, the call to room
// 0x800007), the exit to the hub; and, every frame, the exit cursor, the
// end of the wake-up scene and the expiry of the area timer.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800003.h"
#include "rooms/last_chapter/Room800003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800003 {
namespace {

const CExit kExits[] = {
    {.rect = {134, 0, 190, 17}, .walkPoint = {161, 164}, .target = kHub, .cursor = 3},
};

constexpr uint32_t kLine30022Conditions[] = {kLine30022ConditionA, kLine30022ConditionB,
                                             kLine30022ConditionC};

// Clips 0x21E06 and 0x21E05 take over from 0x21E0C, the second without end.
void TakeOver(CScene& scene) {
  steps::ShowAll(scene, {kSceneBPartner, kSceneB}, 1);
  steps::Show(scene, kListenBLater, 0, steps::kForced);
  steps::PlayClip(scene, kSceneB, {.repeat = 0});
  steps::PlayClip(scene, kSceneBPartner);
}

// B shows 0x21E0C, which also listens from now on, and the hero says 30156.
void AskForSecondItem(CScene& scene) {
  steps::Show(scene, kListenBLater, 1);
  steps::ShowAll(scene, {kGivesFirst, kListenB, kStandsB}, 0);
  if (CSpriteGroup* b = steps::FindGroup(scene, kCharacterB)) b->SetListenClip(kListenBLater);
  steps::EnableAndSay(scene, kLineSecondItem);
}

}  // namespace
}  // namespace room800003

int CRoom800003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  using namespace room800003;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (GetGameState()->GetVar(kFirstArrivalPlayed) == 0) WakeUp();
  if (DeferredReactions() == 0) return 0;
  if (HandleExits(event) == 0) return 0;
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

// Input on and the screen room 0x400001 froze shown again; the hero speaks
// after a pause.
void CRoom800003::WakeUp() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  GetGameState()->SetVar(kFirstArrivalPlayed, 1);
  steps::AfterCutscene(scene);
  ScriptSleep(2000);
  scene.HeroSay(kLineWakeUp);
}

int CRoom800003::DeferredReactions() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  if (steps::AllSet(scene, kLine30022Conditions)) {
    steps::EnableAndSay(scene, kLineConditions);
    steps::SetAll(scene, kLine30022Conditions, 0);
  }
  if (steps::TakePending(scene, kTakeOverPending, kCharacterB)) TakeOver(scene);
  if (steps::TakePending(scene, kLine30156Pending, kCharacterB)) AskForSecondItem(scene);
  return area80::CallToRoom800007(*this);
}

int CRoom800003::HandleExits(const CRoomEvent& event) {
  using namespace room800003;
  return ::HandleExits(*this, kExits, event);
}

int CRoom800003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  CGameState& state = *GetGameState();
  CSprite* hero = scene.GetHero();
  if (state.GetVar(kWakeUpBegun) == 1 && hero != nullptr && hero->IsLocked() == 0 &&
      !steps::IsLocked(scene, kHeroDouble) && steps::IsVisible(scene, kDoubleStanding)) {
    steps::Show(scene, kDoubleStanding, 0);
    state.SetVar(kWakeUpBegun, 0);
    steps::InputOn(scene);
  }
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  return 1;
}
