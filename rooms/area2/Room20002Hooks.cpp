// Room 0x20002's line hooks: they turn the room's lines into clips, items
// and pauses: the giver's gestures and the picture it hands over, the
// sitter's scene that reveals the clip to pick up, the other's turns, the
// hero reaching up, and the pauses of the series from line 7070.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// A clip played backward once and waited for.
void PlayBackward(CRoom& room, uint32_t clipId, int fps) {
  if (CAnimSprite* clip = steps::FindClip(steps::SceneOf(room), clipId)) clip->SetDirection(1);
  steps::PlayClipAndWait(room, clipId, 1, fps);
}

// The giver's gesture before lines 7101, 7102 and 7110; the last two leave
// it on its later listen clip.
void GiverGesture(CRoom& room, int passes, int fps, bool backToListen) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kGiverGesture, kGiverLaterListen, steps::kForced);
  steps::PlayClipAndWait(room, kGiverGesture, passes, fps);
  steps::Swap(scene, kGiverMouth5, kGiverGesture, steps::kForced);
  if (backToListen) steps::Swap(scene, kGiverLaterListen, kGiverGesture, steps::kForced);
}

void GiverGestures(CRoom20002& room, uint32_t, int) { GiverGesture(room, 3, 3, false); }
void GiverGesturesAndListens(CRoom20002& room, uint32_t, int) { GiverGesture(room, 4, 5, true); }
void GiverGesturesLongerAndListens(CRoom20002& room, uint32_t, int) {
  GiverGesture(room, 7, 7, true);
}

void HeroTakesThePicture(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kGiverHandsPicture, 1, steps::kForced);
  if (steps::ShadowsOn()) {
    if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(142, 97);
    steps::Show(scene, kShadow, 1);
  }
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kGiverHandsPicture, 1, 0);
  steps::Swap(scene, kGiverWithGift, kGiverHandsPicture, steps::kForced);
  scene.AddItem(kPictureItem);
  room.GetGameState()->SetVar(kPictureTaken, 1);
}

void SitterComesOut(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kSitterListen, 1, steps::kForced);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
}

void HeroTurnsFromTheSitter(CRoom20002& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), kSitterReveals, 0, steps::kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
}

void HeroGesturesAtTheTarget(CRoom20002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kTarget);
}

void OtherTurnsToTheHero(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kOtherTurns, kOtherListen, steps::kForced);
  steps::PlayClipAndWait(room, kOtherTurns, 1, 4);
  steps::Swap(scene, kOtherListen, kOtherTurns, steps::kForced);
}

// The sitter hands over what it hid and the clip to pick up shows.
void SitterRevealsTheClip(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::Swap(scene, kSitterReveals, kSitterListen, steps::kForced);
  steps::PlayClipAndWait(room, kSitterReveals, 1, 5);
  PlayBackward(room, kSitterReveals, 8);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kSitterReveals, 0, steps::kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::Show(scene, kOtherMoves, 1, steps::kForced);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 219);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kOtherMoves, 1, 4);
  steps::Swap(scene, kOtherListen, kOtherMoves, steps::kForced);
  if (CAnimSprite* clip = steps::FindClip(scene, kPickUp)) {
    clip->SetRepeatCount(1);
    clip->Show(1, 0);
    clip->Play(PLAY_PLAYING);
  }
  state->SetVar(kClipRevealed, 1);
  scene.AddItem(kRevealedItem);
  state->SetVar(kLine7068Due, 1);
}

void HeroReachesUp(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kReachUp, 1, steps::kForced);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kReachUp, 3, 3);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kReachUp, 0, steps::kForced);
}

void OtherTurnsBackAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kOtherMoves, 1, steps::kForced);
  steps::ShowAll(scene, {kOtherListen, kOtherTurns, kOtherLaterListen, kOtherMouth6}, 0,
                 steps::kForced);
  PlayBackward(room, kOtherMoves, 4);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kOtherMoves, kShadow}, 0, steps::kForced);
}

void GiverPutsTheGiftAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kGiverHandsPicture, kOtherTalk1, kShadow}, 0, steps::kForced);
  room.GetGameState()->SetVar(kHideGift, 1);
}

using Hook = steps::LineHook<CRoom20002>;
using steps::kAnyLine;

// The other's turn comes at these lines of the series that starts at 7070.
constexpr uint32_t kOtherTurnsAlso[] = {7072, 7077};

constexpr Hook kLineActions[] = {
    {7100, 7100, kAnyLine, HeroTakesThePicture},
    {7101, 7101, kAnyLine, GiverGestures},
    {7102, 7102, kAnyLine, GiverGesturesAndListens},
    {7110, 7110, kAnyLine, GiverGesturesLongerAndListens},
    {7067, 7067, 0, SitterComesOut},
    {7068, 7068, kAnyLine, HeroTurnsFromTheSitter},
    {7065, 7065, kAnyLine, HeroGesturesAtTheTarget},
    {7070, 7070, kAnyLine, OtherTurnsToTheHero, kOtherTurnsAlso},
    {7070, 7075, kAnyLine, steps::Pause<700>},
    {7078, 7079, kAnyLine, steps::Pause<700>},
};

constexpr Hook kLinesDone[] = {
    {7067, 7067, 10, SitterRevealsTheClip},
    {7050, 7050, kAnyLine, HeroReachesUp},
    {7082, 7082, kAnyLine, OtherTurnsBackAway},
    {7110, 7110, kAnyLine, GiverPutsTheGiftAway},
};

}  // namespace
}  // namespace room20002

int CRoom20002::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room20002::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room20002::kLinesDone, lineIndex, textId);
  return 1;
}
