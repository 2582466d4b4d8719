// Room 0x80002's line hooks: the hero's gestures at two hotspots, the door
// the dialogue opens, and the animation it works.
#include <utility>
#include <vector>

#include "rooms/Script.h"
#include "rooms/small_areas/Room80002.h"
#include "rooms/small_areas/Room80002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80002 {
namespace {

// The dialogue works the animation 0x21206 through a frame list.
void WorkAnimation(CRoom& room, std::vector<int> frames) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kWorked);
  steps::PlayClipAndWait(room, kWorked, {.repeat = 1, .frames = std::move(frames)});
}

void HeroGesturesAtTheLowSpot(CRoom80002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kLowSpot);
}

void HeroGesturesAtTheHighSpot(CRoom80002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kHighSpot);
}

using Hook = steps::LineHook<CRoom80002>;

constexpr Hook kLineActions[] = {
    {18019, HeroGesturesAtTheLowSpot},
    {18033, HeroGesturesAtTheHighSpot},
};

// The dialogue opens the door whatever it stood at, and hands it to the
// player from then on.
void HeroOpensTheDoor(CRoom80002& room, uint32_t, int) {
  DoorGesture(room);
  CGameState* state = room.GetGameState();
  state->SetVar(kDoorOpen, 0);
  steps::ToggleDoor(steps::SceneOf(room), kDoorWithFlag);
  state->SetVar(kDoorFree, 1);
}

void HeroWorksTheAnimationForward(CRoom80002& room, uint32_t, int) {
  WorkAnimation(room, {1, 2, 3});
}

void HeroWorksTheAnimationBack(CRoom80002& room, uint32_t, int) { WorkAnimation(room, {3, 2, 1}); }

constexpr Hook kLinesDone[] = {
    {18005, HeroOpensTheDoor},
    {18028, HeroWorksTheAnimationForward},
    {18029, HeroWorksTheAnimationBack},
};

}  // namespace
}  // namespace room80002

int CRoom80002::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80002::kLineActions, lineIndex, textId);
}

int CRoom80002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80002::kLinesDone, lineIndex, textId);
}
