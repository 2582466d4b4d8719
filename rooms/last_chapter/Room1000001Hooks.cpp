// The final room's line hooks: the hero's walks and gestures of the first
// talk, and the closing conversation staged in seven scenes with clip
// swaps, two cutscenes and two changes of music; the lines that make the
// deferred scenes and the ending due; the interlude cutscene.
#include <initializer_list>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room1000001.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room1000001 {
namespace {

constexpr uint32_t kCutsceneOfTheFour = 0x40000B;
constexpr uint32_t kCutsceneOfTheThird = 0x40000A;
constexpr uint32_t kPause = 300;

void RepeatOnce(CScene& scene, std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetRepeatCount(1);
  }
}

void Raise(CRoom& room, uint32_t id) { room.GetGameState()->SetVar(id, 1); }

// After the cutscenes the screen shows again and input comes back.
void AfterCutscene(CScene& scene) {
  scene.EnableInput(1, 1);
  scene.FreezeScreen(0);
}

// Before line 35072: the hero's two clips take his place, then the clip
// at the top plays on its own.
void HeroClipsThenTheTopClip(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  RepeatOnce(scene, {0x22320, 0x22321});
  steps::Show(scene, 0x22320, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, 0x22320);
  steps::WaitForFrame(room, 0x22320, 8);
  steps::Show(scene, 0x22321, 1);
  steps::PlayClipAndWait(room, 0x22321);
  steps::Show(scene, 0x22321, 0);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x22320, 0);
  room.ScriptSleep(kPause);
  steps::PlaySound(scene, 0xD0423);
  RepeatOnce(scene, {kOpeningClip});
  steps::PlayClip(scene, kOpeningClip);
  room.ScriptSleep(kPause);
}

// Before line 35074: the music changes at once, the hero turns left and
// the second character turns, then listens with 0x22307.
void SecondCharacterTurns(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::StartMusic(scene, kTrackMeeting, 816, 35711, 0);
  RepeatOnce(scene, {0x2231F, 0x22306});
  steps::PlayClip(scene, 0x2231F);
  steps::PlaySound(scene, 0xD0427);
  steps::WaitForFrame(room, 0x2231F, 4);
  steps::FaceHero(scene, 90);
  steps::WaitForHeroWalk(room);
  steps::Show(scene, 0x22306, 1);
  steps::PlayClipAndWait(room, 0x22306);
  if (CSpriteGroup* second = steps::FindGroup(scene, kSecond)) second->SetListenClip(0x22307);
}

// Before line 35075: the third character comes while the hero, hidden
// until the third character leaves, steps away; the camera holds at 439.
void ThirdCharacterComes(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RepeatOnce(scene, {0x22309, 0x2230A});
  steps::Show(scene, 0x2230A, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, 0x22309);
  steps::WaitForFrame(room, 0x22309, 4);
  steps::PlayClip(scene, 0x2230A);
  scene.SetCamera(1, 439);
  steps::WaitForClip(room, 0x2230A);
  steps::Swap(scene, 0x2230C, 0x22309, steps::kForced);
}

// Before line 35078.
void ThirdCharacterSteps(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RepeatOnce(scene, {0x2230E});
  steps::Show(scene, 0x2230E, 1, steps::kForced);
  steps::Show(scene, 0x2230A, 0);
  steps::PlayClipAndWait(room, 0x2230E);
}

// Before line 35079: four clips one after the other, then the cutscene.
void FourClipsThenTheCutscene(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  constexpr uint32_t kFour[] = {0x22311, 0x22312, 0x22313, 0x22314};
  RepeatOnce(scene, {kFour[0], kFour[1], kFour[2], kFour[3]});
  steps::PlayClipAndWait(room, kFour[0]);
  for (int i = 1; i < 4; ++i) {
    steps::Swap(scene, kFour[i], kFour[i - 1], steps::kForced);
    steps::PlayClipAndWait(room, kFour[i]);
  }
  steps::CutsceneRequest(room, kCutsceneOfTheFour);
  AfterCutscene(scene);
}

// After line 35085: the third character's two clips, the cutscene, and
// the hero back at the right, facing right; input stays off.
void ThirdCharacterLeaves(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x22319, 1, steps::kForced);
  steps::ShowAll(scene, {0x22317, 0x22315}, 0, steps::kForced);
  RepeatOnce(scene, {0x22319});
  steps::PlayClipAndWait(room, 0x22319);
  RepeatOnce(scene, {0x2231D});
  steps::Swap(scene, 0x2231D, 0x22319, steps::kForced);
  steps::PlayClipAndWait(room, 0x2231D);
  steps::CutsceneRequest(room, kCutsceneOfTheThird);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(520, 196);
  steps::Show(scene, kThird, 0, steps::kForced);
  steps::ShowHero(scene, 1);
  steps::FaceHero(scene, 270);
  AfterCutscene(scene);
  steps::WaitForHeroAction(room);
  if (CSprite* second = steps::FindSprite(scene, kSecond)) second->SetTalkPoint(550, 125);
  steps::InputOff(scene);
}

// After line 35090: the hero walks to the first character, who rises.
void FirstCharacterRises(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::WalkHeroTo(room, 436, 222);
  steps::Show(scene, 0x22304, 1, steps::kForced);
  RepeatOnce(scene, {0x22304});
  steps::PlayClipAndWait(room, 0x22304);
  for (uint32_t id : {kFirstListens, 0x22303u}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(360, 145);
  }
  steps::Swap(scene, kFirstListens, 0x22304, steps::kForced);
}

void HeroWalksIn(CRoom1000001& room, uint32_t, int) { steps::WalkHeroTo(room, 285, 225); }

void HeroWalksLeft(CRoom1000001& room, uint32_t, int) {
  steps::SendHeroTo(steps::SceneOf(room), 122, 217);
}

void HeroStops(CRoom1000001& room, uint32_t, int) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetAction(ACTOR_DO_STOP);
}

void HeroPointsUp(CRoom1000001& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 275, 115);
}

void ClosingMusicStarts(CRoom1000001& room, uint32_t, int) {
  Raise(room, StoryFlag11);
  steps::StartMusic(steps::SceneOf(room), kTrackClosing, 38, 128027);
}

void HeroFacesRight(CRoom1000001& room, uint32_t, int) {
  steps::FaceHero(steps::SceneOf(room), 90);
}

void CameraBackToTheLeft(CRoom1000001& room, uint32_t, int) {
  steps::SceneOf(room).SetCamera(0, 0);
}

void ThirdCharacterComesNext(CRoom1000001& room, uint32_t, int) { Raise(room, kThirdComesDue); }

void FourClipsNext(CRoom1000001& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), 0x2230F, 1, steps::kForced);
  Raise(room, kFourClipsDue);
}

void FirstCharacterHidesNext(CRoom1000001& room, uint32_t, int) { Raise(room, kFirstHidesDue); }

void EndingNext(CRoom1000001& room, uint32_t, int) { Raise(room, kEndingDue); }

void Interlude(CRoom1000001& room, uint32_t, int) { steps::CutsceneInterlude(room); }

}  // namespace

using Hook = steps::LineHook<CRoom1000001>;

constexpr Hook kLineActions[] = {
    {35004, HeroWalksIn},
    {35023, HeroWalksLeft},
    {35026, HeroStops},
    {35031, HeroPointsUp},
    {35072, HeroClipsThenTheTopClip},
    {35074, SecondCharacterTurns},
    {35075, ThirdCharacterComes},
    {35078, ThirdCharacterSteps},
    {35079, FourClipsThenTheCutscene},
    {35090, ClosingMusicStarts},
    {35091, HeroFacesRight},
};

constexpr Hook kLinesDone[] = {
    {35029, CameraBackToTheLeft},  {35074, ThirdCharacterComesNext},
    {35078, FourClipsNext},        {35081, FirstCharacterHidesNext},
    {35085, ThirdCharacterLeaves}, {35090, FirstCharacterRises},
    {35102, EndingNext},           {27094, Interlude},
};

}  // namespace room1000001

int CRoom1000001::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room1000001::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom1000001::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room1000001::kLinesDone, lineIndex, textId);
  return 1;
}
