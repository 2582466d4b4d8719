// Room 0x800002's event chain: its story scripts first, then the exits (the
// bottom-left door, the door hotspot's use verb, the two ways to room
// 0x800005 that remember the side, and the departures after the staged
// conversations), the two idle animations and the area timer's store; and
// on every frame the timer's expiry, the exit cursors, which side of the
// third character the hero stands on, the hero double's sound and the
// shadows.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room800002 {
namespace {

// The bottom-left door first, then the two ways to room 0x800005, which
// tell that room by which side the hero comes, and only once he really
// goes: a walk cut short leaves the side as it was, so that the next
// arrival there finds the door he took.
const CExit kExits[] = {
    {.rect = {0, 219, 90, 240},
     .walkPoint = {40, 239},
     .target = 0x800001,
     .cursor = 8,
     .skipWhenInside = true},
    {.rect = {255, 75, 275, 92},
     .walkPoint = {272, 135},
     .target = 0x800005,
     .cursor = 3,
     .setOnLeave = {{VarHubExitMiddle, 1}},
     .setWhenTaken = true},
    {.rect = {612, 90, 639, 112},
     .walkPoint = {632, 145},
     .target = 0x800005,
     .cursor = 3,
     .setOnLeave = {{VarHubExitRight, 1}},
     .setWhenTaken = true},
};

// After a staged conversation, once its sixth character is free.
struct AfterConversation {
  uint32_t done;
  uint32_t target;
};
constexpr AfterConversation kAfterConversations[] = {
    {VarHubConversationADone, 0x800006},
    {VarHubConversationBDone, 0x800003},
};

// The fifth character's idle cycle, the last clip handing back to the
// first; and the third character's two clips taking turns, each holding
// its first frame.
const steps::ClipStep kCycle[] = {
    {.from = 0x21D2D, .to = 0x21D2E, .play = {.repeat = 1, .fps = 2}},
    {.from = 0x21D2E, .to = 0x21D2F, .play = {.repeat = 1, .fps = 2}},
    {.from = 0x21D2F, .to = 0x21D30, .play = {.repeat = 1, .fps = 2}},
    {.from = 0x21D30, .to = 0x21D31, .play = {.repeat = 1, .fps = 2}},
    {.from = 0x21D31, .to = 0x21D2D, .play = {.repeat = 1, .fps = 2}},
};
const steps::ClipStep kAlternation[] = {
    {.from = 0x21D15, .to = 0x21D11, .play = steps::HoldFirst(5, 1)},
    {.from = 0x21D11, .to = 0x21D15, .play = steps::HoldFirst(5, 1)},
};

// In the right-hand area the hero stands behind the third character.
constexpr RECT kRightArea = {500, 140, 639, 214};
constexpr uint32_t kInFront = 33000;
constexpr uint32_t kBehind = 10;

void GoTo(CRoom& room, uint32_t target) {
  steps::SceneOf(room).StopAll(1);
  room.GetOwner()->GotoRoom(target);
}

void ShowWithShadows(CScene& scene, uint32_t id) {
  steps::Show(scene, id, steps::ShadowsOn() ? 1 : 0);
}

}  // namespace
}  // namespace room800002

int CRoom800002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleObjects(event) == 0) return 0;
  if (HandleExits(event) == 0) return 0;
  CycleIdleClips();
  AlternateIdleClips();
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

int CRoom800002::HandleExits(const CRoomEvent& event) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (TakeExit(*this, kExits[0], event) == ExitResult::Left) return 0;
  // The scene walked the hero to the door's walk point before it gave the
  // verb: nothing interrupts the gesture.
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kDoorHotspot) {
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_3, kDoorHotspot);
    GoTo(*this, 0x800003);
    return 0;
  }
  for (const CExit& exit : std::span(kExits).subspan(1)) {
    if (TakeExit(*this, exit, event) == ExitResult::Left) return 0;
  }
  for (const AfterConversation& after : kAfterConversations) {
    if (GetGameState()->GetVar(after.done) == 1 && !steps::IsLocked(scene, kCharacter6)) {
      GetGameState()->SetVar(VarHubConversationOn, 0);
      GoTo(*this, after.target);
      return 0;
    }
  }
  return 1;
}

int CRoom800002::CycleIdleClips() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kCharacter5)) steps::RunClipChain(scene, kCycle);
  return 1;
}

int CRoom800002::AlternateIdleClips() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kCharacter3)) steps::RunClipChain(scene, kAlternation);
  return 1;
}

int CRoom800002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  if (steps::IsVisible(scene, kScene29162Clip) && state->GetVar(kScene29162) == 0) {
    steps::Show(scene, kScene29162Clip, 0, steps::kForced);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  const bool right = steps::HeroIn(scene, kRightArea);
  if (right && state->GetVar(kHeroRight) == 0) {
    state->SetVar(kHeroRight, 1);
    state->SetVar(kHeroLeft, 0);
    steps::SetLayer(scene, kCharacter3, kInFront);
  } else if (!right && state->GetVar(kHeroLeft) == 0) {
    state->SetVar(kHeroLeft, 1);
    state->SetVar(kHeroRight, 0);
    steps::SetLayer(scene, kCharacter3, kBehind);
  }
  steps::SoundOnFrame(scene, kDoubleClip, 3, kDoubleSound);
  if (state->GetVar(VarHubConversationOn) == 1) {
    ShowWithShadows(scene, kShadowStagedA);
    ShowWithShadows(scene, kShadowStagedB);
  }
  ShowWithShadows(scene, kShadowRight);
  return 1;
}
