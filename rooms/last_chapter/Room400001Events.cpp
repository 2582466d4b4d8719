// Room 0x400001's scripts of every event: the item that splits in two, the
// exit to room 0x400002 and the departure from the area after line 23107,
// the deliveries to the place in front of the character, and, every frame,
// the exit cursor, the idle clip's sound and the countdown.
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400001.h"
#include "rooms/last_chapter/Room400001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400001 {
namespace {

const CExit kExits[] = {
    {.rect = {534, 169, 552, 224},
     .walkPoint = {551, 204},
     .target = 0x400002,
     .cursor = 5,
     .skipWhenInside = true},
};

// The lines of the place's first use, off once the three deliveries are
// done.
constexpr uint32_t kBeforeDeliveryLines[] = {23004, 23005, 23150, 23007, 23008, 23010};

// The cutscene to the next area, with input off and the screen frozen for
// the next room to undo.
void LeaveArea(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  scene.FreezeScreen(1);
  steps::RunCutscene(room, kLeaveCutscene);
}

constexpr steps::Departure kDeparture = {
    .trigger = kLeaveArea, .target = kNextArea, .character = kCharacter};

}  // namespace

void Deliver(CScene& scene, const Delivery& delivery) {
  steps::Show(scene, delivery.picture, 1);
  scene.RemoveItem(delivery.item, 0);
  CGameState& state = *scene.GetGameState();
  state.SetVar(delivery.flag, 1);
  state.SetVar(kDeliveryMade, 1);
}

}  // namespace room400001

int CRoom400001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  SplitItem(event);
  if (HandleExits(event) == 0) return 0;
  UseItems(event);
  AnimateNpc();
  countdown::StoreCountdown(steps::SceneOf(*this));
  return 1;
}

void CRoom400001::SplitItem(const CRoomEvent& event) {
  using namespace room400001;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kItemA0283) return;
  CScene& scene = steps::SceneOf(*this);
  scene.AddItem(kItemA0282);
  scene.AddItem(kItemA0284);
  scene.RemoveItem(kItemA0283, 0);
}

int CRoom400001::HandleExits(const CRoomEvent& event) {
  using namespace room400001;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kDeparture, &LeaveArea);
}

void CRoom400001::UseItems(const CRoomEvent& event) {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kDeliveryMade) == 1) {
    state.SetVar(kDeliveryMade, 0);
    if (steps::AllSet(scene, kDeliveryFlags)) {
      steps::SwitchTexts(scene, kBeforeDeliveryLines, false);
      scene.SetObjectState(kPlace, 1);
      scene.SetVerbText3(kPlace, kWordUse);
    }
  }
  if (event.type != EVT_ITEM_USE) return;
  for (const Delivery& delivery : {kDeliverA02AC, kDeliverA0285}) {
    if (!steps::ItemUsedOn(event, delivery.item, kPlace)) continue;
    if (state.GetVar(Var400001Phase2) == 1) {
      steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kPlace);
      Deliver(scene, delivery);
    } else {
      steps::EnableAndSay(scene, kLineRefused);
    }
  }
}

int CRoom400001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  steps::SoundOnFrame(scene, kIdleSecond, 4, kIdleSound, 0);
  steps::SoundOnFrame(scene, kIdleSecond, 3, kIdleSound, 1);
  countdown::CheckCountdown(scene, 0);
  return 1;
}
