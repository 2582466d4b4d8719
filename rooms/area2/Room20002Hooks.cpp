// Room 0x20002's line hooks: they turn the room's lines into clips, items
// and pauses: the giver's gestures and the picture it hands over, the
// sitter's scene that reveals the clip to pick up, the other's turns, the
// hero reaching up, and the pauses of the series from line 7070.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// The giver's gesture before lines 7101, 7102 and 7110; the last two leave
// it on its later listen clip.
void GiverGesture(CRoom& room, int passes, int fps, bool backToListen) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kGiverGesture, kGiverLaterListen, {.repeat = passes, .fps = fps});
  // The mouth clip replaces the gesture in all three cases; only with backToListen does the later
  // listen clip then take over.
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
  // This handing clip is the one HideTakenPicture watches; the picture sprite disappears while it
  // shows frame 4.
  steps::Show(scene, kGiverHandsPicture, 1, steps::kForced);
  if (steps::ShadowsOn()) {
    // The shadow is placed at (142,97) for the hidden hero, only with shadows enabled.
    if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(142, 97);
    steps::Show(scene, kShadow, 1);
  }
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kGiverHandsPicture, {.repeat = 1});
  // After the single pass the giver is left holding the gift, then the picture item is added and
  // kRoom20002PictureTaken set for other rooms to read.
  steps::Swap(scene, kGiverWithGift, kGiverHandsPicture, steps::kForced);
  scene.AddItem(kPictureItem);
  room.GetGameState()->SetVar(kRoom20002PictureTaken, 1);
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
  // One pass at 4 fps on the turn clip, then the first listen clip comes back.
  steps::SwapAndPlay(room, kOtherTurns, kOtherListen, {.repeat = 1, .fps = 4});
  steps::Swap(scene, kOtherListen, kOtherTurns, steps::kForced);
}

// The sitter hands over what it hid and the clip to pick up shows.
void SitterRevealsTheClip(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  // The reveal plays forward once at 5 fps, then once backward at 8 fps.
  steps::SwapAndPlay(room, kSitterReveals, kSitterListen, {.repeat = 1, .fps = 5});
  steps::PlayClipAndWait(room, kSitterReveals,
                         {.repeat = 1, .fps = 8, .direction = steps::kBackward});
  steps::ShowHero(scene, 1);
  steps::Show(scene, kSitterReveals, 0, steps::kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::Show(scene, kOtherMoves, 1, steps::kForced);
  // The hero is moved to (185,219) while hidden during the other's move clip.
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 219);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kOtherMoves, {.repeat = 1, .fps = 4});
  steps::Swap(scene, kOtherListen, kOtherMoves, steps::kForced);
  // The pick-up clip is shown and started without a wait, so the variables below are set at once.
  steps::Show(scene, kPickUp, 1);
  steps::PlayClip(scene, kPickUp, {.repeat = 1});
  state->SetVar(kClipRevealed, 1);
  scene.AddItem(kRevealedItem);
  state->SetVar(kLine7068Due, 1);
}

void HeroReachesUp(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kReachUp, 1, steps::kForced);
  steps::ShowHero(scene, 0);
  // 3 passes at 3 fps while the hero is hidden.
  steps::PlayClipAndWait(room, kReachUp, {.repeat = 3, .fps = 3});
  steps::ShowHero(scene, 1);
  steps::Show(scene, kReachUp, 0, steps::kForced);
}

void OtherTurnsBackAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kOtherMoves, 1, steps::kForced);
  // Every other clip of the other is hidden so only the move clip shows as it plays backward.
  steps::ShowAll(scene, {kOtherListen, kOtherTurns, kOtherLaterListen, kOtherMouth6}, 0,
                 steps::kForced);
  steps::PlayClipAndWait(room, kOtherMoves, {.repeat = 1, .fps = 4, .direction = steps::kBackward});
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kOtherMoves, kShadow}, 0, steps::kForced);
}

void GiverPutsTheGiftAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kGiverHandsPicture, kOtherTalk1, kShadow}, 0, steps::kForced);
  // OnEventSync hides the gift clip once TakePending releases this flag for the giver.
  room.GetGameState()->SetVar(kHideGift, 1);
}

using Hook = steps::LineHook<CRoom20002>;

constexpr Hook kLineActions[] = {
    {7100, HeroTakesThePicture},
    {7101, GiverGestures},
    {7102, GiverGesturesAndListens},
    {7110, GiverGesturesLongerAndListens},
    {7067, SitterComesOut, 0},
    {7068, HeroTurnsFromTheSitter},
    {7065, HeroGesturesAtTheTarget},
    // The other's turn comes at these lines of the series that starts at 7070.
    {{7070, 7072, 7077}, OtherTurnsToTheHero},
    {steps::Texts::Range(7070, 7075), steps::Pause<700>},
    {steps::Texts::Range(7078, 7079), steps::Pause<700>},
};

constexpr Hook kLinesDone[] = {
    {7067, SitterRevealsTheClip, 10},
    {7050, HeroReachesUp},
    {7082, OtherTurnsBackAway},
    {7110, GiverPutsTheGiftAway},
};

}  // namespace
}  // namespace room20002

int CRoom20002::OnLineAction(int lineIndex, uint32_t textId, int) {
  // Returns whatever RunLineHooks reports.
  return steps::RunLineHooks(*this, room20002::kLineActions, lineIndex, textId);
}

int CRoom20002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20002::kLinesDone, lineIndex, textId);
}
