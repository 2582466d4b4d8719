// Room 0x20009's idle animations on their timers: the ambient animation,
// and the two idle sequences of the idle character, which close each
// other's gate and wait while it talks.
#include "rooms/Script.h"
#include "rooms/opening/Room20009.h"
#include "rooms/opening/Room20009Page.h"
#include "world/Scene.h"

namespace room20009 {
namespace {

// The ambient animation has no group, rest clip or gating variables: its three steps play once
// each on a timer with a base of 3000 and a spread of 10000.
const CIdleSequence kAmbient{.timerId = kAmbientTimer,
                             .clips = {kAmbientStep1, kAmbientStep2, kAmbientStep3},
                             .baseMs = 3000,
                             .spreadMs = 10000,
                             .playback = {{.repeat = 1}, {.repeat = 1}, {.repeat = 1}}};
// Each of the idle character's sequences uses the other's running flag as its blockVar, so neither
// can start while the other runs. Step 1 plays forward at 3 fps, step 2 four times at 1 fps, and
// step 3 backward at 3 fps.
const CIdleSequence kIdleTwo{.timerId = kIdleTwoTimer,
                             .groupId = kIdleCharacter,
                             .restClip = kIdleRest,
                             .clips = {kIdleTwoStep1, kIdleTwoStep2, kIdleTwoStep3},
                             .baseMs = 10000,
                             .spreadMs = 20000,
                             .playback = {{.repeat = 1, .fps = 3, .direction = steps::kForward},
                                          {.repeat = 4, .fps = 1},
                                          {.repeat = 1, .fps = 3, .direction = steps::kBackward}},
                             .runningVar = kIdleTwoRunning,
                             .blockVar = kIdleThreeRunning,
                             .holdWhileLocked = true,
                             .replayRest = true};
// Uses a longer timer than kIdleTwo (base 17000, spread 27000), and its middle step plays twice at
// 4 fps.
const CIdleSequence kIdleThree{.timerId = kIdleThreeTimer,
                               .groupId = kIdleCharacter,
                               .restClip = kIdleRest,
                               .clips = {kIdleThreeStep1, kIdleThreeStep2, kIdleThreeStep3},
                               .baseMs = 17000,
                               .spreadMs = 27000,
                               .playback = {{.repeat = 1, .fps = 3, .direction = steps::kForward},
                                            {.repeat = 2, .fps = 4},
                                            {.repeat = 1, .fps = 3, .direction = steps::kBackward}},
                               .runningVar = kIdleThreeRunning,
                               .blockVar = kIdleTwoRunning,
                               .holdWhileLocked = true,
                               .replayRest = true};

constexpr const CIdleSequence* kIdles[] = {&kAmbient, &kIdleTwo, &kIdleThree};

}  // namespace

void CRoom20009::AddIdleTimers() {
  CScene& scene = steps::SceneOf(*this);
  for (const CIdleSequence* idle : kIdles) {
    // Each timer id is added as a room object before StartIdleTimer starts it.
    scene.AddRoomObject(0, idle->timerId);
    StartIdleTimer(scene, *idle);
  }
}

void CRoom20009::AnimateIdles() {
  CScene& scene = steps::SceneOf(*this);
  for (const CIdleSequence* idle : kIdles) {
    // On every sync, each sequence first gets the chance to start and is then advanced.
    StartIdle(scene, *idle);
    AdvanceIdle(scene, *idle);
  }
}

}  // namespace room20009
