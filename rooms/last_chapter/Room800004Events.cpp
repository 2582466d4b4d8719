// Room 0x800004's scripts of every event: Left's sequence that line 32071
// requests, the call to room 0x800007, item 0xA0081 used on the right
// picture, the exit at the left and the departure after line 32077; and,
// every frame, the bowl's sound in the second phase, the exit cursor and
// the area timer's expiry.
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

// A tap anywhere in the rectangle leaves at once, without a walk; a double
// tap does not.
const CExit kExits[] = {{.rect = {0, 162, 70, 240},
                         .target = kRoom800005,
                         .cursor = 8,
                         .tapOnly = true,
                         .noWalk = true}};
constexpr steps::Departure kScriptedExit = {
    .trigger = kExitRequest, .target = kRoom800005, .character = kMiddle};

}  // namespace
}  // namespace room800004

int CRoom800004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  AnimateIdleLeft();
  AnimateIdleMiddle();
  AnimateIdleRight();
  RunSequenceLeft();
  if (SceneCallAndItemUse(event) == 0 || HandleExits(event) == 0) return 0;
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer800004);
  return 1;
}

void CRoom800004::RunSequenceLeft() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::TakePending(scene, kLeftRequest, kLeft)) return;
  steps::InputOff(scene);
  steps::SetPlayback(scene, kLeftSequence1, {.repeat = 1});
  steps::SetPlayback(scene, kLeftSequence2, {.repeat = 2});
  steps::SetPlayback(scene, kLeftSequence3, {.repeat = 1});
  steps::SetPlayback(scene, kLeftStays, {.repeat = 0, .fps = 5});
  steps::Show(scene, kLeftSequence1, 1);
  steps::ShowAll(scene, {kLeftRest, kLeftIdle1, kLeftIdle2}, 0);
  steps::PlayClipAndWait(*this, kLeftSequence1);
  steps::ClipStepAndWait(*this, {kLeftSequence1, kLeftSequence2});
  steps::ClipStepAndWait(*this, {kLeftSequence2, kLeftSequence3});
  steps::SetLayer(scene, kBowl, 0);
  steps::Swap(scene, kLeftStays, kLeftSequence3);
  steps::PlayClip(scene, kLeftStays);
  if (CSpriteGroup* left = steps::FindGroup(scene, kLeft)) left->SetListenClip(kLeftListenAfter);
  steps::SwitchTexts(scene, {32072, 32073, 32114, 32049, 32052, 32078}, false);
  steps::InputOn(scene);
  GetGameState()->SetVar(kLeftDone, 1);
}

int CRoom800004::SceneCallAndItemUse(const CRoomEvent& event) {
  using namespace room800004;
  if (area80::CallToRoom800007(*this) == 0) return 0;
  if (steps::ItemUsedOn(event, kItemA0081, kPicture23)) {
    CGameState& state = *GetGameState();
    if (state.GetVar(kLeftDone) != 0 && state.GetVar(kSecondPhase) != 0) {
      steps::SceneOf(*this).HeroSay(32075);
    }
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kPicture23);
  }
  return 1;
}

int CRoom800004::HandleExits(const CRoomEvent& event) {
  using namespace room800004;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kScriptedExit);
}

int CRoom800004::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSecondPhase) == 1) steps::SoundOnFrame(scene, kBowl, 7, kBowlSound);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  area80::CheckAreaTimer(scene, area80::kAreaTimer800004);
  return 1;
}
