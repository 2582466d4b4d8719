// Room 0x10005's scripted sequence, when room 0x10003 sends the hero here:
// two clips, the cutscene, and the closing clip with its shadow, while the
// hero is hidden and input is off.
#include "rooms/Script.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

void CRoom10005::RunCutsceneSequence() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kRoom10005SequenceDue) != 1) return;
  steps::InputOff(scene);
  steps::PlayClip(scene, kSequenceFirst, {.repeat = 1, .fps = 7});
  steps::WaitForFrame(*this, kSequenceFirst, 14);
  steps::Show(scene, kSequenceSecond, 1);
  steps::PlayClip(scene, kSequenceSecond, {.repeat = 1});
  steps::WaitForClip(*this, kSequenceFirst);
  steps::ShowAll(scene, {kSequenceFirst, kSequenceSecond}, 0);
  steps::CutsceneRequest(*this, kCutscene);
  // The resume after the cutscene let the music go on: paused again, and
  // the room's track fades in.
  steps::PauseMusic(scene, true);
  steps::StartMusic(scene, kTrack, 0, 0);
  steps::ShowAll(scene, {kSequenceLast, kPicture, kSceneClip, kLineClip}, 1);
  steps::SetPlayback(scene, kSequenceLast, {.repeat = 1, .fps = 7});
  scene.FreezeScreen(0);
  steps::InputOff(scene);
  ScriptSleep(4000);
  steps::PlayClip(scene, kSequenceLast);
  steps::WaitForFrame(*this, kSequenceLast, 9);
  if (steps::ShadowsOn()) steps::Show(scene, kSequenceShadow, 1);
  steps::WaitForClip(*this, kSequenceLast);
  steps::InputOn(scene);
  state->SetVar(kRoom10005SequenceDue, 0);
  state->SetVar(kRoom10005SequenceRan, 1);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kSequenceLast, kSequenceShadow}, 0);
}
