// Room 0x20003's line hooks: before a line the hero answers, turns and
// gestures, takes two items, the listening clips are rebuilt and the
// stand-in takes the hero's place; after a line the shade's animated
// sequences play, the third item is handed over, the music pauses and
// resumes around the sitter's gesture, and the departure to room 0x20005 is
// armed.
#include <cstdint>
#include <optional>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20003.h"
#include "rooms/area2/Room20003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20003 {
namespace {

using Hook = steps::LineHook<CRoom20003>;

// Facings passed to ACTOR_DO_TURN. TakeGiftPicture turns the hero to kFacingRight (225) before the
// pickup and back to kFacingBack (135) after it, while ShadeListensAside passes 180 directly.
constexpr int kFacingBack = 135;
constexpr int kFacingRight = 225;

// The sitter's listen clip rebuilt from the entry at the point. The clip
// keeps its entry's own layer: only the sitter's layer is set, which a
// group passes on to its children only when it changes.
void RebuildSitterListen(CScene& scene, uint32_t entry, POINT at) {
  steps::RebuildClip(scene, kSitter, kSitterListen, entry, at, std::nullopt, 0);
  if (CSprite* sitter = steps::FindSprite(scene, kSitter)) sitter->SetPriorityOn(1);
  steps::SetLayer(scene, kSitter, 10);
}

// Before lines.

void AnswerWithNext(CRoom20003& room, uint32_t textId, int) {
  steps::SceneOf(room).HeroSay(textId + 1);
}

void HeroAddsTheFollowUp(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The same follow-up, text 8183, is enabled and said whichever line of the range 8179 to 8182 is
  // about to play.
  steps::EnableAndSay(scene, 8183);
}

void GestureAtGift(CRoom20003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kGiftClip);
}

void TakeGiftClip(CRoom20003& room, uint32_t, int) {
  // The row names the clip taken, the item it gives (kClipItem), the variable raised and the
  // hero's gesture. The page lists kRoom20003ItemTaken as read by other rooms. TakeGiftPicture
  // fills the same four fields for the picture.
  steps::PickUpItem(room, {kGiftClip, kClipItem, kRoom20003ItemTaken, ACTOR_DO_GESTURE_4});
}

// The glow comes in front of the hero while he reaches past it.
void TakeGiftPicture(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The glow stays on layer 0x8106 through the turn, the pickup and the turn back. It returns to
  // 30 only after the hero faces kFacingBack again.
  steps::SetLayer(scene, kGlow, 0x8106);
  steps::HeroAct(room, ACTOR_DO_TURN, kFacingRight);
  steps::PickUpItem(room, {kGiftPicture, kPictureItem, kPictureTaken, ACTOR_DO_GESTURE_4});
  steps::HeroAct(room, ACTOR_DO_TURN, kFacingBack);
  steps::SetLayer(scene, kGlow, 30);
}

// The ambient animation after a pause of five to ten seconds.
void AmbientAfterPause(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  // kAmbientRunning is held at 1 across the gesture, the sleep and the forced animation, and is
  // cleared only when PlayAmbient returns. PlayAmbientOnTimer raises and clears it the same way.
  state.SetVar(kAmbientRunning, 1);
  scene.SetTextEnabled(8470, false);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kBowl);
  // The sleep is 5000 ms plus RandomPick(5001). For example, a pick of 2500 sleeps 7500 ms before
  // the animation starts.
  room.ScriptSleep(static_cast<uint32_t>(5000 + steps::RandomPick(5001)));
  room.PlayAmbient(true);
  state.SetVar(kAmbientRunning, 0);
}

// The shade listens on entry 0x80832, which also becomes the mouth of the
// clip it is left on after bringing the picture.
void ShadeListensAside(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  if (CActor* hero = scene.GetHero()) hero->SetIdleVariant(0);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  CAnimSprite* listen =
      steps::RebuildClip(scene, kShade, kShadeListen, 0x80832, {-1, 10}, 30, 1, kShadeListen);
  if (CAnimSprite* speaker = steps::FindClip(scene, kShadeBrought))
    speaker->SetMouthClip(kShadeListen);
  // RebuildClip can return null, and then the draw flag and the opacity of 35 are skipped.
  // ShadeListensAsBefore sets the same opacity on the shade's sprite instead.
  if (listen != nullptr) {
    listen->SetDrawFlag10(1);
    listen->SetOpacity(35);
  }
}

void StandInTakesOver(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kStandInClip, 1, steps::kForced);
  if (steps::ShadowsOn()) steps::Show(scene, kStandInShadow, 1);
  steps::ShowHero(scene, 0);
}

void TurnBack(CRoom20003& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, kFacingBack); }

void TurnRight(CRoom20003& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, kFacingRight);
}

void SitterListensAside(CRoom20003& room, uint32_t, int) {
  RebuildSitterListen(steps::SceneOf(room), 0x8082E, {147, 69});
}

void ShadeListensAsBefore(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Rebuilds the listen clip from entry 0x8082D at (20, 10) on layer 30, with no extra id, draw
  // flag or mouth. The opacity goes on the shade found by id rather than on the returned clip.
  steps::RebuildClip(scene, kShade, kShadeListen, 0x8082D, {20, 10}, 30, 0);
  if (CSprite* shade = steps::FindSprite(scene, kShade)) shade->SetOpacity(35);
}

void ShadeListenShows(CRoom20003& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), kShadeListen, 1);
}

// Each row maps a text id, a list of ids or a range to the hook run before that line. OnLineAction
// passes the line index and text id, with this table, to steps::RunLineHooks.
constexpr Hook kLineActions[] = {
    {8264, AnswerWithNext},
    {8268, AnswerWithNext},
    {steps::Texts::Range(8179, 8182), HeroAddsTheFollowUp},
    {{8045, 8272, 8389, 8397, 8403, 8411}, GestureAtGift},
    {8486, TakeGiftClip},
    {8491, TakeGiftPicture},
    {8470, AmbientAfterPause},
    {8372, ShadeListensAside},
    {8028, StandInTakesOver},
    {{8024, 8122, 8132}, TurnBack},
    {{8012, 8003}, TurnRight},
    {{8114, 8155, 8161}, SitterListensAside},
    {8374, ShadeListensAsBefore},
    {8373, ShadeListenShows},
};

// After lines.

// The pass clip up to its fifth frame.
void StartThePass(CRoom20003& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPassClip, 1, steps::kForced);
  // The pass clip plays once, with its sound at a loop count of 1. WaitForFrame returns at frame 5
  // while the clip is still running. Callers can then swap clips under it, wait for its end and
  // hide it.
  steps::SetPlayback(scene, kPassClip, {.repeat = 1});
  steps::PlaySoundLooped(scene, kPassSound, 1);
  steps::PlayClip(scene, kPassClip);
  steps::WaitForFrame(room, kPassClip, 5);
}

void PlayTheTalk(CRoom20003& room) {
  CScene& scene = steps::SceneOf(room);
  // The frame list plays frame 1, then 2 and 3 four times, then 4, 5 and 6: twelve frames, played
  // once.
  steps::SetPlayback(scene, kShadeSpeaks,
                     {.repeat = 1, .frames = {1, 2, 3, 2, 3, 2, 3, 2, 3, 4, 5, 6}});
  steps::PlaySound(scene, kTalkSound);
  steps::PlayClip(scene, kShadeSpeaks);
  steps::WaitForClip(room, kShadeSpeaks);
}

// The shade's group hidden and the bridge clip played once.
void BridgeIn(CRoom20003& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kShade, 0, steps::kForced);
  steps::Show(scene, kBridge, 1, steps::kForced);
  steps::PlayClipAndWait(room, kBridge, {.repeat = 1});
}

// The pass hands over from the bridge to `clip`.
void PassOnto(CRoom20003& room, uint32_t clip) {
  CScene& scene = steps::SceneOf(room);
  // StartThePass returns at the pass clip's fifth frame. At that point `clip` is forced on and the
  // bridge forced off. Only then is the end of the pass awaited and the pass hidden.
  StartThePass(room);
  steps::Show(scene, clip, 1, steps::kForced);
  steps::Show(scene, kBridge, 0, steps::kForced);
  steps::WaitForClip(room, kPassClip);
  steps::Show(scene, kPassClip, 0, steps::kForced);
}

void SitterListensAsBefore(CRoom20003& room, uint32_t, int) {
  RebuildSitterListen(steps::SceneOf(room), 0x80823, {105, 69});
}

void HandOverLaterItem(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kShadeListen, 1);
  if (CActor* hero = scene.GetHero()) hero->SetIdleVariant(0);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_5, 102, 65);
  steps::Show(scene, kLaterPicture, 0);
  steps::HeroAct(room, ACTOR_DO_TURN, kFacingBack);
  scene.AddItem(kLaterItem);
}

void ShadeTalks(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  BridgeIn(room);
  PassOnto(room, kShadeSpeaks);
  PlayTheTalk(room);
  steps::WaitForClip(room, kPassClip);
  steps::StopSound(scene, kTalkSound);
}

void ShadeRests(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  StartThePass(room);
  steps::Show(scene, kShadeRest, 1, steps::kForced);
  // All three sequence clips are forced off as kShadeRest comes on. So the rest does not depend on
  // which of ShadeTalks, ShadeTurnsAround, ShadeTurnsBack or ShadeTalksAtOnce left its clip
  // showing.
  steps::ShowAll(scene, {kShadeSpeaks, kShadeTurnsAround, kShadeTurnsBack}, 0, steps::kForced);
  steps::PlayClip(scene, kShadeRest);
  steps::WaitForClip(room, kPassClip);
  steps::Show(scene, kPassClip, 0, steps::kForced);
}

void ShadeTurns(CRoom20003& room, uint32_t clip) {
  BridgeIn(room);
  PassOnto(room, clip);
  steps::PlayClipAndWait(room, clip, {.repeat = 3});
  steps::WaitForClip(room, kPassClip);
}

void ShadeTurnsAround(CRoom20003& room, uint32_t, int) { ShadeTurns(room, kShadeTurnsAround); }
void ShadeTurnsBack(CRoom20003& room, uint32_t, int) { ShadeTurns(room, kShadeTurnsBack); }

void ShadeTalksAtOnce(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // No bridge plays here: the shade's group is forced off and the pass starts at once. The talk
  // sound is stopped before the wait on the pass clip, where ShadeTalks stops it after.
  steps::Show(scene, kShade, 0, steps::kForced);
  PassOnto(room, kShadeSpeaks);
  PlayTheTalk(room);
  steps::StopSound(scene, kTalkSound);
  steps::WaitForClip(room, kPassClip);
}

// The lift rises once clip `first` is far enough, with its sounds.
void Lift(CRoom20003& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kLift, 1, steps::kForced);
  steps::SetPlayback(scene, kLift, {.repeat = 1});
  steps::StopSound(scene, kHumSound);
  steps::PlaySoundLooped(scene, kStepSound, 1);
  steps::PlayClip(scene, kLift);
  steps::WaitForClip(room, kLift);
}

// The shade's clip starts with the hum; the position of the lift.
void ShadeRises(CRoom20003& room, uint32_t clip, POINT lift) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kShade, 0, steps::kForced);
  steps::Show(scene, clip, 1, steps::kForced);
  // The lift is placed at (67, 55) for ShadeLifts and ShadeBrings, and at (0, 45) for ShadeClimbs.
  // It is only positioned here, and Lift shows and plays it.
  if (CSprite* sprite = steps::FindSprite(scene, kLift)) sprite->SetPosition(lift.x, lift.y);
  steps::SetPlayback(scene, clip, {.repeat = 1, .fps = 10});
  steps::PlaySoundLooped(scene, kHumSound, 0);
  steps::PlayClip(scene, clip);
}

void ShadeLifts(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShadeRises(room, kShadeRises, {67, 55});
  // The lift starts at the rising clip's tenth frame, so the two play together. The rising clip is
  // awaited to its end only after the lift has finished and been hidden.
  steps::WaitForFrame(room, kShadeRises, 10);
  Lift(room);
  steps::Show(scene, kLift, 0, steps::kForced);
  steps::WaitForClip(room, kShadeRises);
  steps::Show(scene, kShadeRest, 1, steps::kForced);
  steps::Show(scene, kShadeRises, 0, steps::kForced);
}

void ShadeClimbs(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShadeRises(room, kShadeClimbs, {0, 45});
  steps::WaitForClip(room, kShadeClimbs);
  steps::Show(scene, kShadeClimbsOn, 1, steps::kForced);
  steps::Show(scene, kShadeClimbs, 0, steps::kForced);
  steps::PlayClipAndWait(room, kShadeClimbsOn, {.repeat = 1, .fps = 10});
  Lift(room);
  steps::Show(scene, kShadeRest, 1, steps::kForced);
  steps::ShowAll(scene, {kLift, kShadeClimbsOn}, 0, steps::kForced);
}

void ShadeBrings(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShadeRises(room, kShadeBrings, {67, 55});
  steps::WaitForClip(room, kShadeBrings);
  Lift(room);
  steps::Show(scene, kLaterPicture, 1);
  steps::Show(scene, kLift, 0, steps::kForced);
  steps::WaitForClip(room, kShadeBrings);
  steps::Show(scene, kShadeBrought, 1, steps::kForced);
  steps::Show(scene, kShadeBrings, 0, steps::kForced);
}

// The sitter's gesture in place of the clip `hide`.
void StartGesture(CScene& scene, uint32_t hide) {
  steps::Show(scene, kSitterGesture, 1, steps::kForced);
  steps::Show(scene, hide, 0, steps::kForced);
  steps::PlayClip(scene, kSitterGesture, {.repeat = 4});
  steps::PlaySound(scene, kGestureSound);
}

// The music pauses during the gesture and stays paused until the gesture
// comes back.
void MusicPaused(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  StartGesture(scene, kSitterListen);
  // The music is paused once the gesture starts and is left paused on return. MusicResumed or
  // LaterMusic unpauses it.
  steps::PauseMusic(scene, true);
  steps::WaitForClip(room, kSitterGesture);
  steps::Show(scene, kSitterPause, 1, steps::kForced);
  steps::Show(scene, kSitterGesture, 0, steps::kForced);
  // Eighteen entries at 4 fps take 4.5 seconds per pass through the list, with frame 2 at the
  // seventh and eighteenth entries.
  steps::PlayClip(scene, kSitterPause,
                  {.fps = 4, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
  steps::StopSound(scene, kGestureSound);
}

void SitterListensOn(CRoom20003& room) {
  CScene& scene = steps::SceneOf(room);
  steps::StopSound(scene, kGestureSound);
  steps::Show(scene, kSitterListen, 1, steps::kForced);
  steps::Show(scene, kSitterGesture, 0, steps::kForced);
  steps::PlayClip(scene, kSitterListen);
}

void GestureBack(CRoom20003& room) {
  StartGesture(steps::SceneOf(room), kSitterPause);
  steps::WaitForClip(room, kSitterGesture);
}

void MusicResumed(CRoom20003& room, uint32_t, int) {
  GestureBack(room);
  steps::PauseMusic(steps::SceneOf(room), false);
  SitterListensOn(room);
}

void LaterMusic(CRoom20003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  GestureBack(room);
  // The later track starts while the music is still paused from MusicPaused, with its loop section
  // from 2691 to 130664. It is then unpaused.
  steps::StartMusic(scene, kLaterTrack, kLaterLoopStart, kLaterLoopEnd, 0);
  steps::PauseMusic(scene, false);
  room.GetGameState()->SetVar(kMusicChanged, 1);
  SitterListensOn(room);
}

void ArmDeparture(CRoom20003& room, uint32_t, int) {
  room.GetGameState()->SetVar(kDepartureDue, 1);
  steps::WalkHeroTo(room, 285, 234);
}

void OpenNorthWay(CRoom20003& room, uint32_t, int) {
  room.GetGameState()->SetVar(kMapWayNorthOpen, 1);
}

constexpr Hook kLinesDone[] = {
    {{8120, 8159, 8164}, SitterListensAsBefore},
    {8373, HandOverLaterItem},
    {{8332, 8336, 8340, 8344}, ShadeTalks},
    {{8334, 8338, 8342, 8346, 8350, 8356}, ShadeRests},
    {8348, ShadeTurnsAround},
    {8352, ShadeTurnsBack},
    {8354, ShadeTalksAtOnce},
    {{8362, 8364, 8366, 8368}, ShadeLifts},
    {8360, ShadeClimbs},
    {8370, ShadeBrings},
    {{8184, 8188, 8192}, MusicPaused},
    {{8186, 8190}, MusicResumed},
    {8194, LaterMusic},
    {8493, ArmDeparture},
    {8217, OpenNorthWay},
};

}  // namespace
}  // namespace room20003

int CRoom20003::OnLineAction(int lineIndex, uint32_t textId, int) {
  // The unnamed int is not passed on. The table, the line index and the text id decide which hook
  // runs, and RunLineHooks' result is returned.
  return steps::RunLineHooks(*this, room20003::kLineActions, lineIndex, textId);
}

int CRoom20003::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20003::kLinesDone, lineIndex, textId);
}
