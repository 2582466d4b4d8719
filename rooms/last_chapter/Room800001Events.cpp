// Room 0x800001's scripts of every event: item 0xA0344 on the spot, the
// call to room 0x800007, the exit to the hub and the departure to room
// 0x800006 after line 28107; and, every frame, the area timer's expiry, the
// exit cursor, the idle sound, the side of the hero the character is drawn
// on, and its shadow.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800001.h"
#include "rooms/last_chapter/Room800001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800001 {
namespace {

const CExit kExits[] = {
    {.rect = {127, 122, 152, 152}, .walkPoint = {139, 162}, .target = kHub, .cursor = 3},
};

constexpr steps::Departure kDeparture = {
    .trigger = kLeaveFor800006, .target = kRoom800006, .character = kCharacter};

// The hero in the top part of the screen: the character in front of him;
// in the bottom strip: behind him.
constexpr RECT kCharacterInFrontArea = {0, 0, 320, 224};

}  // namespace

void TurnItemOnSpot(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 193, 234);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kSpot);
  steps::WalkHeroTo(room, 227, 217);
  steps::HeroAct(room, ACTOR_DO_TURN, 90);
  scene.AddItem(kItemA0321);
  scene.RemoveItem(kItemA0344, 0);
}

}  // namespace room800001

int CRoom800001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (UseItemOnHotspot(event) == 0) return 0;
  AnimateNpc();
  if (HandleExits(event) == 0) return 0;
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

int CRoom800001::UseItemOnHotspot(const CRoomEvent& event) {
  using namespace room800001;
  // Until line 28104 was spoken, the first use runs through that line.
  if (steps::ItemUsedOn(event, kItemA0344, kSpot) &&
      GetGameState()->GetVar(kItemWorksOnSpot) == 1) {
    TurnItemOnSpot(*this);
  }
  return area80::CallToRoom800007(*this);
}

int CRoom800001::HandleExits(const CRoomEvent& event) {
  using namespace room800001;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kDeparture);
}

int CRoom800001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  SoundTheIdleStages(scene);
  if (steps::HeroIn(scene, kCharacterInFrontArea)) {
    if (state.GetVar(kCharacterInFront) == 0) {
      state.SetVar(kCharacterInFront, 1);
      state.SetVar(kCharacterBehind, 0);
      DrawCharacterOnLayer(scene, kInFrontOfHero);
    }
  } else if (state.GetVar(kCharacterBehind) == 0) {
    state.SetVar(kCharacterBehind, 1);
    state.SetVar(kCharacterInFront, 0);
    DrawCharacterOnLayer(scene, kBehindHero);
  }
  steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  return 1;
}
