// Room 0x20006's event chain: the return from room 0x20007's scene, the
// arrival of a new game, the door, the idle loop of character 0x100121, the
// exits (and their cursors), and what OnEventSync keeps in step every frame.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "platform/Random.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {

constexpr uint32_t kLeaveRequest = 0xB0017;
constexpr uint32_t kArrivalSecond = 0xB000B;
constexpr uint32_t kArrivalClosing = 0xB000C;

// One table for the exits and their cursors, in the order they are tested.
const CExit kExits[] = {
    {.rect = {89, 0, 146, 75}, .walkPoint = {126, 119}, .target = 0x20001, .cursor = 10},
    {.rect = {19, 64, 59, 163},
     .walkPoint = {84, 187},
     .target = 0x20007,
     .cursor = 10,
     .conditionVar = CRoom20006::kDoorOpen},
    {.rect = {0, 140, 15, 240},
     .walkPoint = {0, 229},
     .target = 0x20008,
     .cursor = 9,
     .skipWhenInside = true},
    {.rect = {220, 217, 315, 240},
     .walkPoint = {273, 239},
     .target = 0x20009,
     .cursor = 6,
     .skipWhenInside = true},
    {.rect = {599, 53, 640, 144},
     .walkPoint = {639, 136},
     .target = 0x20004,
     .cursor = 4,
     .skipWhenInside = true},
};

// The arrival's clip chain: each clip holds its first frame a while, the
// phase flags choose where the chain goes on.
const steps::ClipStep kArrivalSteps[] = {
    {.from = 0x20B4E,
     .to = 0x20B4A,
     .play = steps::HoldFirst(5, 1),
     .whenVar = kArrivalSecond,
     .whenValue = 0},
    {.from = 0x20B4A, .to = 0x20B4E, .play = steps::HoldFirst(5, 1), .setVar = kArrivalSecond},
    {.from = 0x20B4E,
     .to = 0x20B4C,
     .play = {.repeat = 2, .fps = 2},
     .whenVar = kArrivalSecond,
     .whenValue = 1},
    {.from = 0x20B4C, .to = 0x20B4D, .play = steps::HoldFirst(5, 1)},
    {.from = 0x20B4D, .to = 0x20B4F, .play = steps::HoldFirst(5, 1)},
    {.from = 0x20B4F,
     .to = 0x20B4B,
     .play = steps::HoldFirst(5, 1),
     .whenVar = kArrivalClosing,
     .whenValue = 0},
    {.from = 0x20B4B, .to = 0x20B4F, .play = steps::HoldFirst(5, 1), .setVar = kArrivalClosing},
};
// The host's idle chain.
const steps::ClipStep kIdleChain[] = {
    {.from = 0x20B33, .to = 0x20B0B, .play = steps::HoldFirst(10, 1)},
    {.from = 0x20B0B, .to = 0x20B33, .play = steps::HoldFirst(10, 3, 10)},
};
constexpr uint32_t kArrivalLine = 2001;

int CRoom20006::OnEvent(int32_t type, int32_t a, int32_t b, int32_t, int32_t, int32_t wx,
                        int32_t wy) {
  if (!HasScene()) return 1;
  CScene& scene = Scene();
  if (Var(kRoom20007Return) == 1) {
    SetVar(kRoom20007Return, 0);
    SetVar(kKeeperGone, 1);
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) {
      keeper->SetListenClip(kKeeperWaiting);
    }
    // Start brought the hero back hidden, with input off; nothing after
    // this line would ever give them back, so the return ends here, as the
    // direct move into room 0x20007 does.
    steps::ShowHero(scene, 1);
    steps::InputOn(scene);
    scene.HeroSay(12154);
  }
  if (Var(kOpeningArrival) == 1 && SpecialArrival() == 0) return 0;
  if (Var(kOpeningArrival) != 0) return 1;
  OperateDoor(type, a);
  AnimateIdle();
  if (HandleExits(type, wx, wy) == 0) return 0;
  UseProgressObject(type, a);
  UseItemOnNpc(type, a, b);
  return ItemLines();
}

int CRoom20006::HandleExits(int32_t type, int32_t wx, int32_t wy) {
  CScene& scene = Scene();
  if (Var(kDirectMove) == 1 && IsFree(kKeeper)) {
    scene.SetTextEnabled(12157, true);
    steps::Show(scene, kKeeperWaiting, 1, steps::kForced);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x20007);
    return 0;
  }
  return ::HandleExits(*this, kExits, CRoomEvent{.type = type, .wx = wx, .wy = wy});
}

int CRoom20006::OperateDoor(int32_t type, int32_t a) {
  if (type != EVT_USE || static_cast<uint32_t>(a) != kDoor.clip) return 1;
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kDoor.clip);
  steps::ToggleDoor(Scene(), kDoor);
  return 1;
}

int CRoom20006::SpecialArrival() {
  CScene& scene = Scene();
  if (scene.TakeKeyPressed(1) != 0) SetVar(kLeaveRequest, 1);
  if (Var(kLoadingGame) != 0) return 1;
  steps::RunClipChain(scene, kArrivalSteps);
  if (Var(kArrivalClosing) == 1 && steps::ClipDone(scene, 0x20B4F)) {
    SetVar(kArrivalClosing, 0);
    scene.HeroSay(kArrivalLine);
  }
  if (Var(kLeaveRequest) == 1) {
    SetVar(kLeaveRequest, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10002);
    return 0;
  }
  return 1;
}

int CRoom20006::AnimateIdle() {
  steps::RunClipChain(Scene(), kIdleChain);
  return 1;
}

int CRoom20006::OnEventSync(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t wx,
                            int32_t wy) {
  if (!HasScene()) return 1;
  CScene& scene = Scene();
  const bool arrival = Var(kOpeningArrival) != 0;
  if (!arrival && steps::IsVisible(scene, 0x20B49)) {
    for (int frame = 1; frame <= 3; ++frame) steps::SoundOnFrame(scene, 0x20B49, frame, 0xD0124);
  }
  if (auto* timer = steps::FindTimer(scene, kAmbientTimer)) {
    if (timer->IsExpired(1) != 0) {
      steps::PlaySound(scene, steps::RandomRound(1) == 0 ? 0xD0121 : 0xD0122);
      timer->StartRandom(5000, 20000);
    }
  }
  if (!arrival) {
    ShowExitCursors(scene, kExits, CRoomEvent{.type = type, .wx = wx, .wy = wy});
  }
  if (Var(kHostPoseChange) == 1) {
    steps::Swap(scene, 0x20B8A, kHostPose, steps::kForced);
    SetVar(kHostPoseChange, 0);
  }
  // The keeper's activity pauses on its first frame while the keeper talks.
  CAnimSprite* activity = steps::FindClip(scene, kActivityClip);
  if (activity != nullptr && steps::IsVisible(scene, kActivityClip) && !IsFree(kKeeper) &&
      Var(kActivityRunning) == 1) {
    SetVar(kActivityRunning, 0);
    activity->Play(PLAY_STOPPED);
    activity->SetFrame(activity->FirstFrame());
  }
  if (activity != nullptr && steps::IsVisible(scene, 0x20B27) && IsFree(kKeeper) &&
      Var(kActivityRunning) == 0) {
    SetVar(kActivityRunning, 1);
    activity->Play(PLAY_PLAYING);
  }
  if (Var(0xC0002) == 0 && !arrival) {
    steps::Show(scene, kShadowPicture, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

}  // namespace room20006
