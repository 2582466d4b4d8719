// Room 0x2000A's idle sequences on their timers, one for each character
// and two for the fourth in its first place.
#include "rooms/Script.h"
#include "rooms/opening/Room2000A.h"
#include "rooms/opening/Room2000APage.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room2000A {
namespace {

// The idle sequences. A timer that expires while its character talks is
// used up: that character rests until the room is entered again.
const CIdleSequence kIdleA{
    .timerId = kIdleATimer,
    .groupId = kNpcA,
    .restClip = kRestA,
    .clips = {kIdleAStep1, kIdleAStep2, kIdleAStep3, kIdleAStep4, kIdleAStep5},
    .baseMs = 10000,
    .spreadMs = 20000,
    .playback = {{.repeat = 1, .fps = 2, .frames = {1, 1}},
                 {.repeat = 1, .fps = 4},
                 {.repeat = 3, .fps = 2},
                 {.repeat = 1, .fps = 2, .frames = {1, 1}},
                 {.repeat = 1, .fps = 4}},
    .timerFirst = true,
    .holdWhileLocked = true};
// Started at 7000 and 15000 by Enter.
const CIdleSequence kIdleB{.timerId = kIdleBTimer,
                           .groupId = kNpcB,
                           .restClip = kRestB,
                           .clips = {kIdleBStep1, kIdleBStep2, kIdleBStep3, kIdleBStep4},
                           .baseMs = 10000,
                           .spreadMs = 20000,
                           .playback = {{.repeat = 1, .fps = 5},
                                        {.repeat = 10},
                                        {.repeat = 1, .fps = 4},
                                        {.repeat = 1, .fps = 5, .direction = steps::kBackward}},
                           .timerFirst = true,
                           .holdWhileLocked = true};
// The third character's sequence has the shortest base and spread of the room's sequences (5000
// and 10000), and a single clip played once at 1 fps.
const CIdleSequence kIdleC{.timerId = kIdleCTimer,
                           .groupId = kNpcC,
                           .restClip = kRestC,
                           .clips = {kIdleCClip},
                           .baseMs = 5000,
                           .spreadMs = 10000,
                           .playback = {{.repeat = 1, .fps = 1}},
                           .timerFirst = true,
                           .holdWhileLocked = true};
// The fourth character: two sequences in its first place, which exclude each
// other, and one in its second.
const CIdleSequence kIdleD1{
    .timerId = kIdleD1Timer,
    .groupId = kNpcD,
    .restClip = kRestD1,
    .clips = {kFirstStepD, kSecondStepD, kThirdStepD},
    .baseMs = 14000,
    .spreadMs = 22000,
    .playback = {{.repeat = 1, .fps = 4, .frames = {1, 1}},
                 {.repeat = 1, .fps = 3, .frames = {2, 3, 4}},
                 {.repeat = 1, .fps = 2, .direction = steps::kBackward, .frames = {2, 3, 4}}},
    .runningVar = kFirstIdleRunning,
    .holdWhileLocked = true};
// Shares the rest clip kRestD1 with kIdleD1. The two exclude each other through their running
// variables: StartIdles begins this one only while kFirstIdleRunning is 0, and begins kIdleD1 only
// while kSecondIdleRunning is 0.
const CIdleSequence kIdleD2{.timerId = kIdleD2Timer,
                            .groupId = kNpcD,
                            .restClip = kRestD1,
                            .clips = {kSecondIdleD},
                            .baseMs = 15000,
                            .spreadMs = 25000,
                            .playback = {{.repeat = 1, .fps = 4}},
                            .runningVar = kSecondIdleRunning,
                            .holdWhileLocked = true};
// Uses kIdleD1Timer, so in the second place the expiry of that timer begins this sequence instead
// of kIdleD1. It sets no running variable and has no holdWhileLocked flag, unlike the first-place
// sequences.
const CIdleSequence kIdleDSecondPlace{.timerId = kIdleD1Timer,
                                      .groupId = kNpcD,
                                      .restClip = kRestD2,
                                      .clips = {kSecondPlaceIdle},
                                      .baseMs = 8000,
                                      .spreadMs = 14000,
                                      .playback = {{.repeat = 1, .fps = 4}}};

// One timer object per id. The second-place sequence has no entry here because it shares
// kIdleD1Timer.
constexpr uint32_t kIdleTimers[] = {kIdleATimer, kIdleBTimer, kIdleCTimer, kIdleD1Timer,
                                    kIdleD2Timer};

}  // namespace

// Called by Enter. The room objects for all five timers are added before any timer is started.
// Four timers start from their sequences' own values, while the second character's timer gets 7000
// and 15000 here instead of its sequence's 10000 and 20000.
void CRoom2000A::AddIdleTimers() {
  CScene& scene = steps::SceneOf(*this);
  for (uint32_t timer : kIdleTimers) scene.AddRoomObject(0, timer);
  for (const CIdleSequence* idle : {&kIdleA, &kIdleC, &kIdleD1, &kIdleD2}) {
    StartIdleTimer(scene, *idle);
  }
  steps::StartTimer(scene, kIdleB.timerId, 7000, 15000);
}

void CRoom2000A::StartIdles() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  StartIdle(scene, kIdleA);
  // In phase one the second character rests unseen, so its sequence is not started.
  if (!InPhaseOne()) StartIdle(scene, kIdleB);
  // The sound is played on every sync call for as long as kIdleBStep2 is visible, not once per
  // sequence.
  if (steps::IsVisible(scene, kIdleBStep2)) steps::PlaySound(scene, kClipSound);
  StartIdle(scene, kIdleC);
  const bool locked = steps::IsLocked(scene, kNpcD);
  // kSecondPlace is set to 1 when the hero gives the present, so from then on only the
  // second-place sequence can begin.
  const bool firstPlace = state.GetVar(kSecondPlace) == 0;
  // Both timers are used up when they expire, whatever else holds.
  if (steps::TimerExpired(scene, kIdleD1Timer) && !locked) {
    if (!firstPlace) {
      // No running-variable check here, because the second place has only one sequence.
      BeginIdle(scene, kIdleDSecondPlace);
    } else if (state.GetVar(kSecondIdleRunning) == 0) {
      BeginIdle(scene, kIdleD1);
    }
  }
  // kIdleD2 begins only in the first place, and only while kIdleD1 is not running.
  if (steps::TimerExpired(scene, kIdleD2Timer) && firstPlace &&
      state.GetVar(kFirstIdleRunning) == 0 && !locked) {
    BeginIdle(scene, kIdleD2);
  }
}

void CRoom2000A::AnimateNpcA() { AdvanceIdle(steps::SceneOf(*this), kIdleA); }

void CRoom2000A::AnimateNpcB() { AdvanceIdle(steps::SceneOf(*this), kIdleB); }

// Along with its idle, each pending hide request addressed to the third character is taken, and it
// hides the listen and mouth clips. If both requests are pending in the same tick, both are taken.
void CRoom2000A::AnimateNpcC() {
  CScene& scene = steps::SceneOf(*this);
  AdvanceIdle(scene, kIdleC);
  for (uint32_t request : {kHideMouths1, kHideMouths2}) {
    if (steps::TakePending(scene, request, kNpcC)) steps::ShowAll(scene, {kListenC, kMouthC}, 0);
  }
}

// Called every OnEvent tick. In the second place only the second-place sequence advances. In the
// first place, a locked character advances neither of its sequences during that tick.
void CRoom2000A::AnimateNpcD() {
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSecondPlace) != 0) {
    AdvanceIdle(scene, kIdleDSecondPlace);
    return;
  }
  if (steps::IsLocked(scene, kNpcD)) return;
  // The picture the character takes down in its first sequence, and puts
  // back while the sequence's last clip shows frame 2.
  if (steps::ClipDone(scene, kFirstStepD)) steps::Show(scene, kPictureOfD, 0);
  AdvanceIdle(scene, kIdleD1);
  if (steps::IsVisible(scene, kThirdStepD) && steps::ShowsFrame(scene, kThirdStepD, 2)) {
    steps::Show(scene, kPictureOfD, 1);
  }
  // kIdleD2 advances after kIdleD1 in the same tick. The running variables keep at most one of
  // them active.
  AdvanceIdle(scene, kIdleD2);
}

}  // namespace room2000A
