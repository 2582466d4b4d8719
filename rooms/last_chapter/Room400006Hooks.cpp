// Room 0x400006's line hooks: the clip sequences that go with the first
// character's lines, the hero hiding at line 27031 and coming out at line
// 27075, his exchange with the second character (lines 27078 and 27079),
// the first character's going after line 27083 and item 0xA0301 before
// line 27085.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400006.h"
#include "rooms/last_chapter/Room400006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400006 {
namespace {

constexpr int kClipFps = 4;
constexpr int kGivingFps = 3;

// A clip played once in the place of others: shown (forced), the others
// hidden, played and waited for, then `after` shown and the clip hidden.
struct InPlace {
  uint32_t clip;
  std::initializer_list<uint32_t> hides;
  uint32_t after;
};

void PlayInPlace(CRoom400006& room, const InPlace& inPlace) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, inPlace.clip, 1, steps::kForced);
  steps::ShowAll(scene, inPlace.hides, 0, steps::kForced);
  steps::PlayClipAndWait(room, inPlace.clip, {.repeat = 1, .fps = kClipFps});
  steps::Swap(scene, inPlace.after, inPlace.clip, steps::kForced);
}

// Shows the clip and plays it once at `fps`, waiting until it showed
// `frame`.
void PlayUntilFrame(CRoom400006& room, uint32_t clip, int fps, int frame) {
  CScene& scene = steps::SceneOf(room);
  steps::PlayClip(scene, clip, {.repeat = 1, .fps = fps});
  steps::WaitForFrame(room, clip, frame);
}

void FirstCharacterMakesThePicture(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kGesture, kListenIdle, steps::kForced);
  steps::PlayClipAndWait(room, kGesture, {.repeat = 1, .fps = kClipFps});
  steps::Swap(scene, kMaking, kGesture, steps::kForced);
  PlayUntilFrame(room, kMaking, kClipFps, 5);
  steps::PlaySound(scene, kSoundMaking);
  steps::ShowAll(scene, {kPicture, kRestClip, kGlow}, 1);
  steps::Show(scene, kArrivalClip, 0);
  steps::PlayClip(scene, kRestClip);
  steps::PlayClip(scene, kGlow);
  if (CAnimSprite* arrival = steps::FindClip(scene, kArrivalClip)) arrival->Play(PLAY_STOPPED);
  steps::WaitForClip(room, kGlow);
  steps::Swap(scene, kGlowLoop, kGlow, steps::kForced);
  steps::PlayClip(scene, kGlowLoop);
  steps::WaitForClip(room, kMaking);
  steps::Swap(scene, kListen2C, kMaking, steps::kForced);
  room.GetGameState()->SetVar(kPictureIn, 1);
}

// The hero hides in the niche; the exit stays closed until he comes out.
void HeroHidesInTheNiche(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.SetTextEnabled(27150, false);
  steps::Show(scene, kHiding, 1, steps::kForced);
  steps::ShowAll(scene, {kIdlePose, kTalk13, kTalk12, kListen2C, kListenFirst}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kHiding, {.repeat = 1});
  scene.RemoveInteractive(kNiche, 0);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kNiche);
  steps::Swap(scene, kListen29, kHiding, steps::kForced);
  steps::ShowHero(scene, 0);
  room.GetGameState()->SetVar(kHeroHidden, 1);
  AddHidingPlace(scene);
  UseHidingWalkPoints(scene);
}

// The hero comes out: the chatter ends for good.
void HeroComesOut(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.GetGameState()->SetVar(kChatterEnded, 1);
  if (auto* timer = steps::FindTimer(scene, kChatterTimer)) timer->Stop();
  steps::Swap(scene, kComingOut, kPose, steps::kForced);
  PlayUntilFrame(room, kComingOut, kClipFps, 7);
  steps::PlaySound(scene, kSoundComingOut);
  steps::WaitForClip(room, kComingOut);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 162);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kListen28, 1, steps::kForced);
  steps::ShowAll(scene, {kComingOut, kIdlePose}, 0, steps::kForced);
}

void HeroJoinsTheSecondCharacter(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::Show(scene, kWithHero, 1, steps::kForced);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kWithHero, {.repeat = 1, .fps = kClipFps});
  steps::Swap(scene, kWithHero34, kWithHero, steps::kForced);
}

// Item 0xA0301 in three stages; the picture goes as the last begins.
void HeroIsGivenTheItem(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kGiveStage1, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kGiveStage1, {.repeat = 1, .fps = kGivingFps});
  steps::Swap(scene, kGiveStage2, kGiveStage1);
  steps::PlayClipAndWait(room, kGiveStage2, {.repeat = 4, .fps = kGivingFps});
  steps::Swap(scene, kGiveStage3, kGiveStage2);
  PlayUntilFrame(room, kGiveStage3, kGivingFps, 1);
  steps::Show(scene, kPicture, 0);
  steps::WaitForClip(room, kGiveStage3);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kGiveStage3, 0);
  scene.AddItem(kItemGiven);
  CGameState* state = room.GetGameState();
  state->SetVar(kMayLeave, 1);
  state->SetVar(kPictureIn, 0);
}

// The first character goes for good; room 0x400001 changes with it.
void FirstCharacterGoes(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveInteractive(kHidingPlace, 0);
  steps::Show(scene, kGoing, 1, steps::kForced);
  steps::ShowAll(scene, {kListen26, kListen28}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kGoing, {.repeat = 1, .fps = 7});
  steps::StopSound(scene, kSoundGoing);
  steps::Show(scene, kFirstPlace, 1);
  steps::Show(scene, kFirst, 0, steps::kForced);
  steps::PlayClip(scene, kFirstPlace, {.repeat = 1});
  steps::PlaySound(scene, kSoundFirstPlace);
  steps::WaitForClip(room, kFirstPlace);
  CGameState* state = room.GetGameState();
  state->SetVar(Var400001Phase2, 1);
  state->SetVar(kFirstGone, 1);
  state->SetVar(kHeroHidden, 0);
  scene.SetTextEnabled(27151, false);
}

// The exchange played backward: the hero steps out with item 0xA0302.
void HeroStepsOutWithTheItem(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kWithHero, kListen33, steps::kForced);
  steps::PlayClipAndWait(room, kWithHero,
                         {.repeat = 1, .fps = kClipFps, .direction = steps::kBackward});
  steps::ShowHero(scene, 1);
  steps::Show(scene, kWithHero, 0, steps::kForced);
  scene.AddItem(kItemFromSecond);
  steps::HeroAct(room, ACTOR_DO_TURN, 90);
}

void FaintClipPlaysFourTimes(CRoom400006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kFaintClip, 1);
  steps::PlayClip(scene, kFaintClip, {.repeat = 4, .fps = kClipFps});
}

void FirstCharacterGestures(CRoom400006& room, uint32_t, int) {
  PlayInPlace(room, {kGesture, {kListenFirst, kTalk12}, kAfterGesture});
}

void FirstCharacterTurns(CRoom400006& room, uint32_t, int) {
  PlayInPlace(room, {kTurningBack, {kListenIdle}, kListenIdle});
}

void HeroStepsBack(CRoom400006& room, uint32_t, int) { steps::WalkHeroTo(room, 275, 194); }

void HeroFacesTheViewerForTheInterlude(CRoom400006& room, uint32_t, int) {
  steps::FaceHero(steps::SceneOf(room), 0);
  steps::CutsceneInterlude(room);
}

// The hero's idle takes its first variant again.
void HeroIdlesAsAtFirst(CRoom400006& room, uint32_t, int) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(0);
}

}  // namespace

using Hook = steps::LineHook<CRoom400006>;

constexpr Hook kLineActions[] = {
    {27003, FirstCharacterGestures},
    {27005, FirstCharacterTurns},
    {27013, FirstCharacterMakesThePicture},
    {27031, HeroHidesInTheNiche},
    {27075, HeroComesOut},
    {27078, HeroJoinsTheSecondCharacter},
    {27085, HeroIsGivenTheItem},
};

constexpr Hook kLinesDone[] = {
    {27003, HeroStepsBack},
    {27083, FirstCharacterGoes},
    {27079, HeroStepsOutWithTheItem},
    {27014, FaintClipPlaysFourTimes},
    {27094, HeroFacesTheViewerForTheInterlude},
    {{27077, 27081}, HeroIdlesAsAtFirst},
};

}  // namespace room400006

int CRoom400006::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400006::kLineActions, lineIndex, textId);
}

int CRoom400006::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400006::kLinesDone, lineIndex, textId);
}
