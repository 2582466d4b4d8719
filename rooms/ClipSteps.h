#pragma once
// The clip steps rooms build their animations from: one clip handing over
// to the next (run on every event, or in a script ending in a clip wait),
// chains of such steps (idle chains), frame cues, the hero double and the
// door.
//
// A step whose clip is missing does nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "rooms/RoomObjects.h"

class CAnimSprite;
class CRoom;
class CScene;

namespace steps {

// How a clip is set before it plays; a negative value (kOwnSetting) or an
// empty frame list leaves the clip's own setting. A frame list plays in
// list mode.
constexpr int kOwnSetting = -1;
// The direction a clip plays in: from its first frame on, or from its last
// back (any nonzero direction plays backward).
constexpr int kForward = 0;
constexpr int kBackward = 1;
struct ClipPlayback {
  int repeat = kOwnSetting;
  int fps = kOwnSetting;
  int direction = kOwnSetting;
  std::vector<int> frames = {};
};
// A clip that stands still on its first frame for `count` frame times, the
// given number of passes.
ClipPlayback HoldFirst(int count, int passes, int fps = kOwnSetting);
void ApplyPlayback(CAnimSprite& clip, const ClipPlayback& play);
// The room's clip given its playback; a missing clip is left alone.
void SetPlayback(CScene& scene, uint32_t clipId, const ClipPlayback& play);
// The clip given its playback and played; the script goes on at once, or
// waits until it finished (or is gone). Its visibility is left as it is: a
// room that wants a hidden clip seen shows it itself.
void PlayClip(CScene& scene, uint32_t clipId, const ClipPlayback& play = {});
void PlayClipAndWait(CRoom& room, uint32_t clipId, const ClipPlayback& play = {});
// One clip takes over from another: `show` shown and `hide` hidden, forced
// (a conversation may hold either), and `show` played with its playback and
// waited for.
void SwapAndPlay(CRoom& room, uint32_t show, uint32_t hide, const ClipPlayback& play);

// Clip `from` hands over to clip `to`: when `from` is visible and finished
// (and shows its last frame, with atLastFrame), `from` is set back to its
// first frame (with rewind), `to` gets its playback, `to` shows, `from`
// hides and `to` plays. With a variable named, the step runs only while it
// has the value; setVar is set to 1 before `to` plays.
struct ClipStep {
  uint32_t from;
  uint32_t to;
  ClipPlayback play = {};
  bool atLastFrame = false;
  bool rewind = false;
  uint32_t whenVar = 0;
  int32_t whenValue = 0;
  uint32_t setVar = 0;
};
// The non-blocking form, run on every event: true when the step was taken.
bool RunClipStep(CScene& scene, const ClipStep& step);
// Each step of a chain once, in order (a chain whose last step leads back
// to its first is an idle chain).
void RunClipChain(CScene& scene, std::span<const ClipStep> chain);
// The scripted form: `to` takes over at once and the script waits until it
// finished.
void ClipStepAndWait(CRoom& room, const ClipStep& step);

// Frame cues: when the clip is visible and shows the frame (kLastFrame: its
// last), a picture shown or hidden, a clip started, or a sound given a
// command (0 play, 1 stop). A cue that repeats while the frame shows relies
// on a playing sound not restarting.
enum class CueAction { Show, Hide, Play, Sound };
struct FrameCue {
  uint32_t clip;
  int frame;
  CueAction action;
  uint32_t target;
  uint32_t command = 0;
};
bool RunFrameCue(CScene& scene, const FrameCue& cue);
void RunFrameCues(CScene& scene, std::span<const FrameCue> cues);

// The hero double: a clip that shows the hero doing something, with its
// shadow when the Shadows setting is on (or always, for the rooms whose
// double carries its shadow whatever the setting), played in the order of
// its frame list where given; the hero hidden while it plays.
struct HeroDouble {
  uint32_t clip;
  uint32_t shadow;
  int passes;
  int fps;
  std::vector<int> frames = {};
  bool shadowAlways = false;
};
void PlayHeroDouble(CRoom& room, const HeroDouble& double_);

// A door: a clip with its open flag, and the sound it makes (0: none).
struct Door {
  uint32_t clip;
  uint32_t openVar;
  uint32_t sound = 0;
};
// Opens a closed door (the clip played forward once) or closes an open one
// (backward), with its use word ("Close" once open, "Open" once closed).
void ToggleDoor(CScene& scene, const Door& door);
// Start: the door at its last frame when open, its first when closed, and
// its use word, without playing.
void ShowDoor(CScene& scene, const Door& door);

}  // namespace steps
