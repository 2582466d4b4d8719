// Room 0x20005's line hooks: the first character's gestures and the clips
// of its last lines, the second character's posture change, its long
// sequence and its reactions, the hero turning and walking with the lines,
// items given and taken, texts switched off once the first character is
// gone, and the cutscene the last lines ask for.
#include <vector>

#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20005.h"
#include "rooms/area2/Room20005Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20005 {
namespace {

// `show` takes the place of `hide` and plays its passes while its sound
// plays, stopped after it when `stopSound`.
void PlayWithSound(CRoom& room, uint32_t show, uint32_t hide, const steps::ClipPlayback& play,
                   uint32_t soundId, bool stopSound) {
  // Forces `show` in, plays it and starts the sound, then waits until the clip ends. When
  // stopSound is false the sound keeps going. React leaves its sound running that way.
  // SecondTakesItsSecondPosture also leaves kPostureSound running, and OnEventSync stops it when
  // kPostureB reaches frame 2.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, show, hide, steps::kForced);
  steps::PlayClip(scene, show, play);
  steps::PlaySound(scene, soundId);
  steps::WaitForClip(room, show);
  if (stopSound) steps::StopSound(scene, soundId);
}

// The first character's gesture on `clip` in place of its listen clip,
// then `after` shows.
void Gesture(CRoom& room, uint32_t clip, uint32_t after) {
  // Plays `clip` once in place of kFirstListen, then forces `after` in. Callers pass kFirstGesture
  // then kFirstTalk4, or kFirstGestureBack then kFirstListen.
  steps::SwapAndPlay(room, clip, kFirstListen, {.repeat = 1});
  steps::Swap(steps::SceneOf(room), after, clip, steps::kForced);
}

void Turn(CRoom& room, int facing) { steps::HeroAct(room, ACTOR_DO_TURN, facing); }

// Does nothing when the scene has no hero. The hooks use variant 3 while the first character waits
// and variant 0 after it looks up.
void SetIdleVariant(CRoom& room, int variant) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(variant);
}

// The second character's reaction, with its sound.
void React(CRoom& room, uint32_t soundId) {
  // Four passes of the reaction in place of kPostureA, with its sound left playing, then kPostureA
  // is forced back.
  PlayWithSound(room, kSecondReacts, kPostureA, {.repeat = 4}, soundId, false);
  steps::Swap(steps::SceneOf(room), kPostureA, kSecondReacts, steps::kForced);
}

// Before lines.

void FirstGestures(CRoom20005& room, uint32_t, int) { Gesture(room, kFirstGesture, kFirstTalk4); }

// Undoes FirstWaits: variant 0 replaces 3, and kFirstTalk4 replaces kFirstWaits.
void FirstLooksUp(CRoom20005& room, uint32_t, int) {
  SetIdleVariant(room, 0);
  steps::Swap(steps::SceneOf(room), kFirstTalk4, kFirstWaits, steps::kForced);
}

void HeroWalksUpAsItRings(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 274, 147);
  steps::PlayClip(scene, kRingClip, {.repeat = 4});
  steps::PlaySound(scene, kRingSound);
}

void FirstTurnsToGo(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kFirstTurns, kFirstListen, {.repeat = 1});
  steps::Swap(scene, kFirstReadyToGo, kFirstTurns, steps::kForced);
  // A 21-step frame list at 8 fps, with repeat 0. The voice then moves to 200,52 and the hero
  // turns to 315.
  steps::PlayClip(scene, kFirstReadyToGo,
                  {.repeat = 0, .fps = 8, .frames = {1, 2, 3, 4, 5, 4, 3, 2, 1, 3, 2,
                                                     3, 1, 2, 1, 2, 3, 4, 5, 4, 5}});
  if (CSprite* voice = steps::FindSprite(scene, kVoiceClip)) voice->SetPosition(200, 52);
  Turn(room, 315);
}

void FirstGoesAndItRings(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kFirstGoes, kFirstReadyToGo, {.repeat = 1});
  // After one pass of its going clip the first character is hidden. The hero turns to 225 while
  // the ring plays once at 8 fps, then back to 315.
  steps::Show(scene, kFirstGoes, 0, steps::kForced);
  if (CSprite* voice = steps::FindSprite(scene, kVoiceClip)) voice->SetPosition(250, 52);
  Turn(room, 225);
  steps::PlayClip(scene, kRingClip, {.repeat = 1, .fps = 8});
  steps::PlaySound(scene, kRingOnceSound);
  Turn(room, 315);
}

void HeroTradesTheItem(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The traded item is added and kItem602 removed in the same hook.
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture603);
  scene.AddItem(kTradedItem);
  scene.RemoveItem(kItem602, 0);
}

void FirstWaits(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  SetIdleVariant(room, 3);
  steps::Swap(scene, kFirstWaits, kFirstListen, steps::kForced);
  steps::PlayClip(scene, kFirstWaits, {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 2}});
}

void HeroTurnsTo45(CRoom20005& room, uint32_t, int) { Turn(room, 45); }

void HeroTurnsTo90(CRoom20005& room, uint32_t, int) { Turn(room, 90); }

void HeroNudgesTheSecond(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kSecond);
  steps::SetClipFrame(scene, kPostureB, 3);
  steps::PlaySoundLooped(scene, kPostureSound, 1);
  // Waits until the posture sound has finished. A missing sound also ends the wait, so the line
  // cannot stall on it.
  room.WaitUntil(
      [&scene] {
        auto* sound = steps::FindSound(scene, kPostureSound);
        return sound == nullptr || sound->IsFinished() != 0;
      },
      0);
}

void WaitForTheRing(CRoom20005& room, uint32_t, int) { steps::WaitForClip(room, kRingClip); }

void HeroWalksUpAndGestures(CRoom20005& room, uint32_t, int) {
  steps::WalkHeroTo(room, 274, 147);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_5, 0, 50);
}

// After lines.

void SecondTakesItsSecondPosture(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  PlayWithSound(room, kToPostureB, kPostureA, {.repeat = 1}, kTurnSound, true);
  // Frame 1 twelve times, then 2, 3 and 4, giving 15 steps. Frame 2 is step 13, where OnEventSync
  // starts kPostureFollow.
  std::vector<int> frames(12, 1);
  frames.insert(frames.end(), {2, 3, 4});
  // At its frame 2 OnEventSync starts the clip that follows it.
  PlayWithSound(room, kPostureB, kToPostureB, {.repeat = 1, .frames = frames}, kPostureSound,
                false);
  // Hides the follow clip that OnEventSync started. Then the posture variable, walk point and
  // texts are set: six of the eight reaction texts plus 10570.
  steps::Show(scene, kPostureFollow, 0, steps::kForced);
  room.GetGameState()->SetVar(kRoom20005SecondPosture, 1);
  SetSecondPosture(scene, true);
  steps::SwitchTexts(scene, {10346, 10349, 10356, 10358, 10360, 10362, 10570}, false);
}

// The long sequence back to the first posture, the picture gone.
void SecondGoesBackToItsFirstPosture(CRoom20005& room, uint32_t, int) {
  // The steps run kFromPostureB1, two passes of the listen clip, five passes of kFromPostureB2,
  // kFromPostureB3 and then kFromPostureB4 backward, before kPostureA returns. kSequenceDone then
  // keeps the layered picture hidden on later Starts.
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(0xA0121, 0);
  steps::Show(scene, kLayeredPicture, 0, steps::kForced);
  PlayWithSound(room, kFromPostureB1, kPostureB, {.repeat = 1}, kPostureSound, true);
  steps::SwapAndPlay(room, kSecondListen, kFromPostureB1, {.repeat = 2});
  PlayWithSound(room, kFromPostureB2, kSecondListen, {.repeat = 5}, kBackSound, true);
  steps::SwapAndPlay(room, kFromPostureB3, kFromPostureB2, {.repeat = 1});
  PlayWithSound(room, kFromPostureB4, kFromPostureB3, {.repeat = 1, .direction = steps::kBackward},
                kTurnSound, true);
  steps::Swap(scene, kPostureA, kFromPostureB4, steps::kForced);
  SetSecondPosture(scene, false);
  room.GetGameState()->SetVar(kSequenceDone, 1);
  room.GetGameState()->SetVar(kRoom20005SecondPosture, 0);
  scene.SetTextEnabled(10956, false);
}

// The sound each line the second character reacts to gives its reaction.
struct Reaction {
  uint32_t text;
  uint32_t sound;
};
// Every text in kLinesDone's SecondReacts row appears here exactly once, so each of those lines
// triggers a single reaction.
constexpr Reaction kReactionSounds[] = {
    {10346, kReactSound1}, {10349, kReactSound1}, {10356, kReactSound5}, {10360, kReactSound2},
    {10362, kReactSound2}, {10957, kReactSound2}, {10354, kReactSound3}, {10358, kReactSound4},
};

// There is no break after a match. Since each text is listed once, at most one reaction plays.
void SecondReacts(CRoom20005& room, uint32_t textId, int) {
  for (const Reaction& reaction : kReactionSounds) {
    if (reaction.text == textId) React(room, reaction.sound);
  }
}

void FirstGesturesAndListens(CRoom20005& room, uint32_t, int) {
  Gesture(room, kFirstGestureBack, kFirstListen);
}

// Does the pick-up steps by hand rather than through PickUpItem. Setting kPicture604Taken keeps
// Start from showing the picture again.
void HeroTakesTheFirstsPicture(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kPicture604);
  scene.AddItem(kItem604);
  steps::Show(scene, kPicture604, 0, steps::kForced);
  room.GetGameState()->SetVar(kPicture604Taken, 1);
}

// The same pick-up as TakeItems' row for kPicture605, but without that row's allowed check.
void HeroTakesThePicture(CRoom20005& room, uint32_t, int) {
  steps::PickUpItem(room, {kPicture605, kItem605, kPicture605Taken, ACTOR_DO_GESTURE_3});
}

void FirstIsGoneForGood(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.GetGameState()->SetVar(kFirstGoneAfter10390, 1);
  scene.RemoveItem(0xA0008, 0);
  DisableGoneTexts(scene, {10412, 10413, 10414, 10415, 10416, 10417, 10418});
}

void HeroPlaysTheClip(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPlayedClip);
  steps::PlayClip(scene, kPlayedClip, {.repeat = 2});
  steps::PlaySound(scene, kPlayedSound);
}

// The first character is gone: its picture is left to take, and the room
// has news.
void FirstIsGone(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::Show(scene, kPicture604, 1);
  state->SetVar(kRoom20005FirstGone, 1);
  steps::AnnounceNews(scene, VarNewsPending);
  state->SetVar(kPicture605Free, 1);
  DisableGoneTexts(scene, {10036, 10040, 10047, 10051, 10065, 10073, 10083, 10088, 10107});
}

void CutsceneForTheLine(CRoom20005& room, uint32_t, int) {
  // kCutsceneDue is read by DeferredEffects on the next event, which requests the cutscene and
  // leaves for room 0x20003.
  room.GetGameState()->SetVar(kCutsceneDue, 1);
  room.GetGameState()->SetVar(kRoom20005LineCutscene, 1);
}

void CutsceneDue(CRoom20005& room, uint32_t, int) { room.GetGameState()->SetVar(kCutsceneDue, 1); }

void FreePicture605(CRoom20005& room, uint32_t, int) {
  room.GetGameState()->SetVar(kPicture605Free, 1);
}

using Hook = steps::LineHook<CRoom20005>;

// Runs before a line. Texts 10374, 10204, 10386 and 10390 also have rows in kLinesDone, so one
// hook runs before those lines and another after them.
constexpr Hook kLineActions[] = {
    {10374, FirstGestures},
    {10207, FirstLooksUp},
    {10204, FirstGestures},
    {{10429, 10433}, HeroWalksUpAsItRings},
    {10378, FirstTurnsToGo},
    {10386, FirstGoesAndItRings},
    {10401, HeroTradesTheItem},
    {10206, FirstWaits},
    {10377, HeroTurnsTo45},
    {10372, HeroNudgesTheSecond},
    {10389, WaitForTheRing},
    {10390, HeroWalksUpAndGestures},
    {{10020, 10040, 10051, 10066, 10074, 10084, 10108}, HeroTurnsTo45},
};

constexpr Hook kLinesDone[] = {
    {10209, SecondTakesItsSecondPosture},
    {10374, SecondGoesBackToItsFirstPosture},
    {{10346, 10349, 10356, 10360, 10362, 10957, 10354, 10358}, SecondReacts},
    {10204, FirstGesturesAndListens},
    {10420, HeroTakesTheFirstsPicture},
    {10091, HeroTakesThePicture},
    {10390, FirstIsGoneForGood},
    {{10428, 10432}, HeroPlaysTheClip},
    {10386, FirstIsGone},
    {10430, CutsceneForTheLine},
    {10434, CutsceneDue},
    {{10017, 10028}, HeroTurnsTo45},
    {10006, HeroTurnsTo90},
    {10084, FreePicture605},
};

}  // namespace
}  // namespace room20005

// The line kind is ignored. Only the line index and text choose the hook.
int CRoom20005::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20005::kLineActions, lineIndex, textId);
}

int CRoom20005::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20005::kLinesDone, lineIndex, textId);
}
