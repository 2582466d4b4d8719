/*
 * Clip hand-overs, playback settings, frame cues, the hero double and doors on a scene's animated
 * sprites, each found by identifier and skipped when absent. ApplyPlayback is the setter that the
 * play, step and hero-double helpers pass through. HandOver is the hand-over that both RunClipStep
 * and ClipStepAndWait end in. The blocking forms then wait on the room with WaitForClip.
 */
#include "rooms/ClipSteps.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/FrameSteps.h"
#include "rooms/RoomObjects.h"
#include "rooms/RoomServices.h"
#include "rooms/RoomSteps.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace steps {

namespace {

// Built-in verb words of a door.
constexpr uint32_t kWordOpen = 10;
constexpr uint32_t kWordClose = 11;

// kLastFrame is resolved against this clip's own LastFrame, so one cue value fits clips of any
// length; any other frame must match the current frame exactly.
bool ShowsFrame(const CAnimSprite& clip, int frame) {
  const int wanted = frame == kLastFrame ? clip.LastFrame() : frame;
  return clip.m_nFrame.load() == wanted;
}

// from is rewound while still visible, and to shows before from hides; setVar is written before to
// starts playing.
void HandOver(CScene& scene, const ClipStep& step, CAnimSprite& to) {
  if (step.rewind) {
    if (CAnimSprite* from = FindClip(scene, step.from)) from->SetFrame(from->FirstFrame());
  }
  ApplyPlayback(to, step.play);
  to.Show(1, 0);
  Show(scene, step.from, 0);
  if (step.setVar != 0) scene.GetGameState()->SetVar(step.setVar, 1);
  to.Play(PLAY_PLAYING);
}

}  // namespace

ClipPlayback HoldFirst(int count, int passes, int fps) {
  // HoldFirst(3, 2) gives frames {1, 1, 1} with repeat 2: frame 1 three frame times per pass,
  // direction left as the clip's own.
  return {.repeat = passes, .fps = fps, .frames = std::vector<int>(static_cast<size_t>(count), 1)};
}

void ApplyPlayback(CAnimSprite& clip, const ClipPlayback& play) {
  if (!play.frames.empty()) SetFrameList(clip, play.frames);
  if (play.repeat >= 0) clip.SetRepeatCount(static_cast<uint32_t>(play.repeat));
  if (play.direction >= 0) clip.SetDirection(play.direction);
  if (play.fps >= 0) clip.SetFps(play.fps);
}

void SetPlayback(CScene& scene, uint32_t clipId, const ClipPlayback& play) {
  if (CAnimSprite* clip = FindClip(scene, clipId)) ApplyPlayback(*clip, play);
}

void PlayClip(CScene& scene, uint32_t clipId, const ClipPlayback& play) {
  if (CAnimSprite* clip = FindClip(scene, clipId)) {
    ApplyPlayback(*clip, play);
    clip->Play(PLAY_PLAYING);
  }
}

void PlayClipAndWait(CRoom& room, uint32_t clipId, const ClipPlayback& play) {
  CAnimSprite* clip = FindClip(SceneOf(room), clipId);
  if (clip == nullptr) return;
  ApplyPlayback(*clip, play);
  clip->Play(PLAY_PLAYING);
  WaitForClip(room, clipId);
}

void SwapAndPlay(CRoom& room, uint32_t show, uint32_t hide, const ClipPlayback& play) {
  Swap(SceneOf(room), show, hide, kForced);
  PlayClipAndWait(room, show, play);
}

bool RunClipStep(CScene& scene, const ClipStep& step) {
  if (step.whenVar != 0 && scene.GetGameState()->GetVar(step.whenVar) != step.whenValue) {
    return false;
  }
  const CAnimSprite* from = FindClip(scene, step.from);
  CAnimSprite* to = FindClip(scene, step.to);
  // A taken step hides from, so it cannot fire again on later events until something shows from
  // anew.
  if (from == nullptr || to == nullptr || from->m_bVisible.load() == 0 ||
      from->m_bFinished.load() == 0 || (step.atLastFrame && !ShowsFrame(*from, kLastFrame))) {
    return false;
  }
  HandOver(scene, step, *to);
  return true;
}

void RunClipChain(CScene& scene, std::span<const ClipStep> chain) {
  for (const ClipStep& step : chain) RunClipStep(scene, step);
}

// Unlike RunClipStep, neither whenVar nor the state of from is checked; only a missing to stops
// it.
void ClipStepAndWait(CRoom& room, const ClipStep& step) {
  CScene& scene = SceneOf(room);
  CAnimSprite* to = FindClip(scene, step.to);
  if (to == nullptr) return;
  HandOver(scene, step, *to);
  WaitForClip(room, step.to);
}

bool RunFrameCue(CScene& scene, const FrameCue& cue) {
  const CAnimSprite* clip = FindClip(scene, cue.clip);
  if (clip == nullptr || clip->m_bVisible.load() == 0 || !ShowsFrame(*clip, cue.frame)) {
    return false;
  }
  switch (cue.action) {
    case CueAction::Show: Show(scene, cue.target, 1); break;
    case CueAction::Hide: Show(scene, cue.target, 0); break;
    case CueAction::Play: PlayClip(scene, cue.target); break;
    case CueAction::Sound:
      // A sound cue returns SoundOnFrame's answer for the current frame; the other actions count
      // as taken once the frame matched.
      return SoundOnFrame(scene, cue.clip, clip->m_nFrame.load(), cue.target, cue.command);
  }
  return true;
}

void RunFrameCues(CScene& scene, std::span<const FrameCue> cues) {
  for (const FrameCue& cue : cues) RunFrameCue(scene, cue);
}

void PlayHeroDouble(CRoom& room, const HeroDouble& double_) {
  CScene& scene = SceneOf(room);
  CAnimSprite* clip = FindClip(scene, double_.clip);
  if (clip == nullptr) return;
  clip->Show(1, 0);
  const CRoomServices& services = GetRoomServices();
  // With getShadows unset, the shadow shows only with shadowAlways.
  if (double_.shadowAlways || (services.getShadows && services.getShadows())) {
    Show(scene, double_.shadow, 1);
  }
  ShowHero(scene, 0);
  ApplyPlayback(*clip, {.repeat = double_.passes, .fps = double_.fps, .frames = double_.frames});
  // The empty playback passed here changes nothing; the settings were applied just above.
  PlayClipAndWait(room, double_.clip);
  ShowHero(scene, 1);
  Show(scene, double_.clip, 0);
  // The shadow is hidden whether or not it was shown.
  Show(scene, double_.shadow, 0);
}

void ToggleDoor(CScene& scene, const Door& door) {
  CAnimSprite* clip = FindClip(scene, door.clip);
  if (clip == nullptr) return;
  CGameState& state = *scene.GetGameState();
  const bool open = state.GetVar(door.openVar) == 1;
  clip->SetPingPong(0);
  clip->SetRepeatCount(1);
  clip->SetMode(ANIM_ALL);
  // An open door plays backward to close, a closed one forward, and the use word names the action
  // after this one.
  clip->SetDirection(open ? 1 : 0);
  scene.SetVerbText3(door.clip, open ? kWordOpen : kWordClose);
  state.SetVar(door.openVar, open ? 0 : 1);
  if (door.sound != 0) PlaySound(scene, door.sound);
  clip->Play(PLAY_PLAYING);
}

void ShowDoor(CScene& scene, const Door& door) {
  CAnimSprite* clip = FindClip(scene, door.clip);
  if (clip == nullptr) return;
  const bool open = scene.GetGameState()->GetVar(door.openVar) == 1;
  clip->SetFrame(open ? clip->LastFrame() : clip->FirstFrame());
  scene.SetVerbText3(door.clip, open ? kWordClose : kWordOpen);
}

}  // namespace steps
