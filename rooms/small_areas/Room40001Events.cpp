// Room 0x40001's scripts of every frame: the two pictures taken by use, the
// exit to the travel map, the idle chains of the middle and left
// characters, the switch of the dialogue lines and the news, and what
// OnEventSync keeps in step: frame sounds, the left character's second
// state, the exit cursor, the right character's idle clip and the shadow.
#include "rooms/Script.h"
#include "rooms/small_areas/Room40001.h"
#include "rooms/small_areas/Room40001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room40001 {
namespace {

const CExit kExits[] = {{.rect = {0, 87, 12, 155},
                         .walkPoint = {0, 152},
                         .target = 0x10001,
                         .cursor = 9,
                         .skipWhenInside = true}};

// The middle character's idle clip once, then its loop until the timer
// runs out, then one more clip, and over again.
const steps::ClipStep kMiddleToLoop{.from = kMiddleIdle, .to = kMiddleLoop, .play = {.repeat = 0}};
const steps::ClipStep kOnceToIdle{.from = kMiddleOnce, .to = kMiddleIdle, .play = {.repeat = 1}};

// The left character's chains: its second state alternates two clips.
const steps::ClipStep kLeftSecondChain[] = {
    {.from = kLeftSecondA, .to = kLeftSecondB},
    {.from = kLeftSecondB, .to = kLeftSecondA},
};
const steps::ClipStep kLeftFirstChain[] = {
    {.from = kLeftLoop, .to = kLeftBack, .play = {.repeat = 1, .fps = 5}},
    {.from = kLeftBack, .to = kLeftFirst, .play = {.repeat = 1, .fps = 5}},
};

const steps::FrameCue kSoundCues[] = {
    {.clip = kMiddleIdle,
     .frame = steps::kLastFrame,
     .action = steps::CueAction::Sound,
     .target = 0xD01C5},
    {.clip = kLeftSceneB, .frame = 2, .action = steps::CueAction::Sound, .target = 0xD01CD},
    {.clip = kLeftSceneB, .frame = 7, .action = steps::CueAction::Sound, .target = 0xD01CE},
};

// Each pair of conditions of the dialogue switch, tested in turn.
constexpr uint32_t kSwitchConditions[][3] = {
    {kSwitchFirst, kSwitchBoth1, kSwitchBoth2},
    {kSwitchSecond, kSwitchBoth1, kSwitchBoth2},
};

}  // namespace
}  // namespace room40001

int CRoom40001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  TakeItems(event);
  if (HandleExits(event) == 0) return 0;
  AnimateIdleB();
  AnimateIdleA();
  UpdateDialogueLines();
  return 1;
}

void CRoom40001::TakeItems(const CRoomEvent& event) {
  using namespace room40001;
  if (event.type != EVT_USE) return;
  CScene& scene = steps::SceneOf(*this);
  const auto a = static_cast<uint32_t>(event.a);
  if (a == kMiddlePicture) {
    steps::PickUpItem(
        *this, {kMiddlePicture, kMiddlePictureItem, kMiddlePictureTaken, ACTOR_DO_GESTURE_4});
    scene.SetTextEnabled(16072, false);
    scene.SetTextEnabled(16080, true);
  } else if (a == kFrontPicture && GetGameState()->GetVar(kRightChanged) == 1) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 250, 222);
    scene.AddItem(kFrontPictureItem);
    steps::Show(scene, kFrontPicture, 0);
    GetGameState()->SetVar(kFrontPictureTaken, 1);
  }
}

int CRoom40001::HandleExits(const CRoomEvent& event) {
  using namespace room40001;
  return ::HandleExits(*this, kExits, event);
}

void CRoom40001::AnimateIdleB() {
  using namespace room40001;
  if (GetGameState()->GetVar(kMiddleGone) != 0) return;
  CScene& scene = steps::SceneOf(*this);
  if (steps::RunClipStep(scene, kMiddleToLoop)) steps::StartTimer(scene, kTimer, 3000, 10000);
  // The loop is endless: the timer, not its end, hands it over.
  if (steps::IsVisible(scene, kMiddleLoop) && steps::TimerExpired(scene, kTimer)) {
    steps::Swap(scene, kMiddleOnce, kMiddleLoop);
    steps::PlayClip(scene, kMiddleOnce, {.repeat = 1, .frames = {1, 1}});
  }
  steps::RunClipStep(scene, kOnceToIdle);
}

void CRoom40001::AnimateIdleA() {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kLeftSecondState) == 1) {
    steps::RunClipChain(scene, kLeftSecondChain);
    return;
  }
  // The loop's passes are drawn anew each time the chain reaches it.
  if (steps::ClipDone(scene, kLeftFirst)) {
    steps::RunClipStep(scene, {.from = kLeftFirst,
                               .to = kLeftLoop,
                               .play = {.repeat = 5 + steps::RandomPick(6), .fps = 5}});
  }
  steps::RunClipChain(scene, kLeftFirstChain);
}

void CRoom40001::UpdateDialogueLines() {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  for (const auto& condition : kSwitchConditions) {
    if (!steps::AllSet(scene, condition)) continue;
    steps::SetAll(scene, condition, 0);
    scene.SetTextEnabled(16027, false);
    scene.SetTextEnabled(16029, true);
    scene.SetTextEnabled(16154, false);
    scene.SetTextEnabled(16157, true);
  }
  steps::SettleNews(scene, VarNewsPending, kNewsFlag);
}

int CRoom40001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::RunFrameCues(scene, kSoundCues);
  // This clip's sounds go with its frames, shown or not.
  if (steps::ShowsFrame(scene, kRightSoundClip, 2)) steps::PlaySound(scene, kRightSoundA);
  if (steps::ShowsFrame(scene, kRightSoundClip, 3)) steps::PlaySound(scene, kRightSoundB);
  if (steps::TakePending(scene, kLeftSwitchDue, kLeft)) {
    state->SetVar(kLeftSecondState, 1);
    steps::Show(scene, kLeftSecondA, 1, steps::kForced);
    steps::PlayClip(scene, kLeftSecondA, {.fps = 5});
    steps::Show(scene, kLeftDuringScene, 0, steps::kForced);
    steps::EnableAndSay(scene, 16164);
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  const bool changed = state->GetVar(kRightChanged) == 1;
  if (changed && steps::IsVisible(scene, kRightIdle) && !steps::IsLocked(scene, kRight)) {
    steps::Show(scene, kRightIdle, 0);
  }
  if (state->GetVar(kRightChanged) == 0) {
    steps::Show(scene, kStandingShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}
