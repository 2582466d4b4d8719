// Room 0x20005's line hooks: the first character's gestures and the clips
// of its last lines, the second character's posture change, its long
// sequence and its reactions, the hero turning and walking with the lines,
// items given and taken, texts switched off once the first character is
// gone, and the cutscene the last lines ask for.
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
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
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, clip, kFirstListen, steps::kForced);
  steps::Show(scene, clip, 1);
  steps::PlayClipAndWait(room, clip, {.repeat = 1});
  steps::Swap(scene, after, clip, steps::kForced);
}

void Turn(CRoom& room, int facing) { steps::HeroAct(room, ACTOR_DO_TURN, facing); }

void SetIdleVariant(CRoom& room, int variant) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(variant);
}

// The second character's reaction, with its sound.
void React(CRoom& room, uint32_t soundId) {
  PlayWithSound(room, 0x20A19, kPostureA, {.repeat = 4}, soundId, false);
  steps::Swap(steps::SceneOf(room), kPostureA, 0x20A19, steps::kForced);
}

// Before lines.

void FirstGestures(CRoom20005& room, uint32_t, int) { Gesture(room, 0x20A06, 0x20A28); }

void FirstLooksUp(CRoom20005& room, uint32_t, int) {
  SetIdleVariant(room, 0);
  steps::Swap(steps::SceneOf(room), 0x20A28, 0x20A23, steps::kForced);
}

void HeroWalksUpAsItRings(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 274, 147);
  steps::PlayClip(scene, kRingClip, {.repeat = 4});
  steps::PlaySound(scene, 0xD010D);
}

void FirstTurnsToGo(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x20A22, kFirstListen, steps::kForced);
  steps::Show(scene, 0x20A22, 1);
  steps::PlayClipAndWait(room, 0x20A22, {.repeat = 1});
  steps::Swap(scene, 0x20A20, 0x20A22, steps::kForced);
  steps::PlayClip(scene, 0x20A20,
                  {.repeat = 0, .fps = 8, .frames = {1, 2, 3, 4, 5, 4, 3, 2, 1, 3, 2,
                                                     3, 1, 2, 1, 2, 3, 4, 5, 4, 5}});
  if (CSprite* voice = steps::FindSprite(scene, kVoiceClip)) voice->SetPosition(200, 52);
  Turn(room, 315);
}

void FirstGoesAndItRings(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x20A21, 0x20A20, steps::kForced);
  steps::Show(scene, 0x20A21, 1);
  steps::PlayClipAndWait(room, 0x20A21, {.repeat = 1});
  steps::Show(scene, 0x20A21, 0, steps::kForced);
  if (CSprite* voice = steps::FindSprite(scene, kVoiceClip)) voice->SetPosition(250, 52);
  Turn(room, 225);
  steps::PlayClip(scene, kRingClip, {.repeat = 1, .fps = 8});
  steps::PlaySound(scene, 0xD010B);
  Turn(room, 315);
}

void HeroTradesTheItem(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x10603);
  scene.AddItem(0xA0104);
  scene.RemoveItem(0xA0103, 0);
}

void FirstWaits(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  SetIdleVariant(room, 3);
  steps::Swap(scene, 0x20A23, kFirstListen, steps::kForced);
  steps::PlayClip(scene, 0x20A23, {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 2}});
}

void HeroTurnsTo45(CRoom20005& room, uint32_t, int) { Turn(room, 45); }

void HeroTurnsTo90(CRoom20005& room, uint32_t, int) { Turn(room, 90); }

void HeroNudgesTheSecond(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kSecond);
  steps::SetClipFrame(scene, kPostureB, 3);
  steps::PlaySoundLooped(scene, 0xD0105, 1);
  room.WaitUntil(
      [&scene] {
        auto* sound = steps::FindSound(scene, 0xD0105);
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
  PlayWithSound(room, 0x20A15, kPostureA, {.repeat = 1}, 0xD0104, true);
  std::vector<int> frames(12, 1);
  frames.insert(frames.end(), {2, 3, 4});
  // At its frame 2 OnEventSync starts the clip that follows it.
  PlayWithSound(room, kPostureB, 0x20A15, {.repeat = 1, .frames = frames}, 0xD0105, false);
  steps::Show(scene, kPostureFollow, 0, steps::kForced);
  room.GetGameState()->SetVar(kRoom20005SecondPosture, 1);
  SetSecondPosture(scene, true);
  steps::SwitchTexts(scene, {10346, 10349, 10356, 10358, 10360, 10362, 10570}, false);
}

// The long sequence back to the first posture, the picture gone.
void SecondGoesBackToItsFirstPosture(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(0xA0121, 0);
  steps::Show(scene, kLayeredPicture, 0, steps::kForced);
  PlayWithSound(room, 0x20A10, kPostureB, {.repeat = 1}, 0xD0105, true);
  steps::Swap(scene, 0x20A0C, 0x20A10, steps::kForced);
  steps::Show(scene, 0x20A0C, 1);
  steps::PlayClipAndWait(room, 0x20A0C, {.repeat = 2});
  PlayWithSound(room, 0x20A1A, 0x20A0C, {.repeat = 5}, 0xD0103, true);
  steps::Swap(scene, 0x20A11, 0x20A1A, steps::kForced);
  steps::Show(scene, 0x20A11, 1);
  steps::PlayClipAndWait(room, 0x20A11, {.repeat = 1});
  PlayWithSound(room, 0x20A18, 0x20A11, {.repeat = 1, .direction = 1}, 0xD0104, true);
  steps::Swap(scene, kPostureA, 0x20A18, steps::kForced);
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
constexpr Reaction kReactionSounds[] = {
    {10346, 0xD0101}, {10349, 0xD0101}, {10356, 0xD0111}, {10360, 0xD010C},
    {10362, 0xD010C}, {10957, 0xD010C}, {10354, 0xD0106}, {10358, 0xD010A},
};

void SecondReacts(CRoom20005& room, uint32_t textId, int) {
  for (const Reaction& reaction : kReactionSounds) {
    if (reaction.text == textId) React(room, reaction.sound);
  }
}

void FirstGesturesAndListens(CRoom20005& room, uint32_t, int) {
  Gesture(room, 0x20A07, kFirstListen);
}

void HeroTakesTheFirstsPicture(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, 0x10604);
  scene.AddItem(0xA0102);
  steps::Show(scene, 0x10604, 0, steps::kForced);
  room.GetGameState()->SetVar(kPicture604Taken, 1);
}

void HeroTakesThePicture(CRoom20005& room, uint32_t, int) {
  steps::PickUpItem(room, {0x10605, 0xA0107, kPicture605Taken, ACTOR_DO_GESTURE_3});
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
  steps::PlaySound(scene, 0xD0102);
}

// The first character is gone: its picture is left to take, and the room
// has news.
void FirstIsGone(CRoom20005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::Show(scene, 0x10604, 1);
  state->SetVar(kRoom20005FirstGone, 1);
  steps::AnnounceNews(scene, VarNewsPending);
  state->SetVar(StoryFlag06, 1);
  DisableGoneTexts(scene, {10036, 10040, 10047, 10051, 10065, 10073, 10083, 10088, 10107});
}

void CutsceneForTheLine(CRoom20005& room, uint32_t, int) {
  room.GetGameState()->SetVar(kCutsceneDue, 1);
  room.GetGameState()->SetVar(kRoom20005LineCutscene, 1);
}

void CutsceneDue(CRoom20005& room, uint32_t, int) { room.GetGameState()->SetVar(kCutsceneDue, 1); }

void RaiseStoryFlag06(CRoom20005& room, uint32_t, int) {
  room.GetGameState()->SetVar(StoryFlag06, 1);
}

using Hook = steps::LineHook<CRoom20005>;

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
    {10084, RaiseStoryFlag06},
};

}  // namespace
}  // namespace room20005

int CRoom20005::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room20005::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20005::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room20005::kLinesDone, lineIndex, textId);
  return 1;
}
