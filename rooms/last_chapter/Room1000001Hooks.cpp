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

// The clips' repeat count set to 1 ahead of their playing.
void RepeatOnce(CScene& scene, std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids) steps::SetPlayback(scene, id, {.repeat = 1});
}

void Raise(CRoom& room, uint32_t id) { room.GetGameState()->SetVar(id, 1); }

// Before line 35072: the hero's two clips take his place, then the clip
// at the top plays on its own.
void HeroClipsThenTheTopClip(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  RepeatOnce(scene, {kHeroClipA, kHeroClipB});
  steps::Show(scene, kHeroClipA, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroClipA);
  steps::WaitForFrame(room, kHeroClipA, 8);
  steps::Show(scene, kHeroClipB, 1);
  steps::PlayClipAndWait(room, kHeroClipB);
  steps::Show(scene, kHeroClipB, 0);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroClipA, 0);
  room.ScriptSleep(kPause);
  steps::PlaySound(scene, kSound23);
  RepeatOnce(scene, {kOpeningClip});
  steps::PlayClip(scene, kOpeningClip);
  room.ScriptSleep(kPause);
}

// Before line 35074: the music changes at once, the hero turns left and
// the second character turns, then listens with 0x22307.
void SecondCharacterTurns(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::StartMusic(scene, kTrackMeeting, 816, 35711, 0);
  RepeatOnce(scene, {kMeetingClip, kSecondTurns});
  steps::PlayClip(scene, kMeetingClip);
  steps::PlaySound(scene, kSound27);
  steps::WaitForFrame(room, kMeetingClip, 4);
  steps::FaceHero(scene, 90);
  steps::WaitForHeroWalk(room);
  steps::Show(scene, kSecondTurns, 1);
  steps::PlayClipAndWait(room, kSecondTurns);
  if (CSpriteGroup* second = steps::FindGroup(scene, kSecond))
    second->SetListenClip(kSecondListenA);
}

// Before line 35075: the third character comes while the hero, hidden
// until the third character leaves, steps away; the camera holds at 439.
void ThirdCharacterComes(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RepeatOnce(scene, {kSecondAsThirdComes, kThirdComes});
  steps::Show(scene, kThirdComes, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kSecondAsThirdComes);
  steps::WaitForFrame(room, kSecondAsThirdComes, 4);
  steps::PlayClip(scene, kThirdComes);
  scene.SetCamera(1, 439);
  steps::WaitForClip(room, kThirdComes);
  steps::Swap(scene, kSecondListenB, kSecondAsThirdComes, steps::kForced);
}

// Before line 35078.
void ThirdCharacterSteps(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RepeatOnce(scene, {kThirdSteps});
  steps::Show(scene, kThirdSteps, 1, steps::kForced);
  steps::Show(scene, kThirdComes, 0);
  steps::PlayClipAndWait(room, kThirdSteps);
}

// Before line 35079: four clips one after the other, then the cutscene.
void FourClipsThenTheCutscene(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  constexpr uint32_t kFour[] = {kFourClip1, kFourClip2, kFourClip3, kFourClip4};
  RepeatOnce(scene, {kFour[0], kFour[1], kFour[2], kFour[3]});
  steps::PlayClipAndWait(room, kFour[0]);
  for (int i = 1; i < 4; ++i) {
    steps::Swap(scene, kFour[i], kFour[i - 1], steps::kForced);
    steps::PlayClipAndWait(room, kFour[i]);
  }
  steps::CutsceneRequest(room, kCutsceneOfTheFour);
  steps::AfterCutscene(scene);
}

// After line 35085: the third character's two clips, the cutscene, and
// the hero back at the right, facing right; input stays off.
void ThirdCharacterLeaves(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kThirdLeavesA, 1, steps::kForced);
  steps::ShowAll(scene, {kThirdWaits, kSecondListenC}, 0, steps::kForced);
  RepeatOnce(scene, {kThirdLeavesA});
  steps::PlayClipAndWait(room, kThirdLeavesA);
  RepeatOnce(scene, {kThirdLeavesB});
  steps::Swap(scene, kThirdLeavesB, kThirdLeavesA, steps::kForced);
  steps::PlayClipAndWait(room, kThirdLeavesB);
  steps::CutsceneRequest(room, kCutsceneOfTheThird);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(520, 196);
  steps::Show(scene, kThird, 0, steps::kForced);
  steps::ShowHero(scene, 1);
  steps::FaceHero(scene, 270);
  steps::AfterCutscene(scene);
  steps::WaitForHeroAction(room);
  if (CSprite* second = steps::FindSprite(scene, kSecond)) second->SetTalkPoint(550, 125);
  steps::InputOff(scene);
}

// After line 35090: the hero walks to the first character, who rises.
void FirstCharacterRises(CRoom1000001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::WalkHeroTo(room, 436, 222);
  steps::Show(scene, kFirstRises, 1, steps::kForced);
  RepeatOnce(scene, {kFirstRises});
  steps::PlayClipAndWait(room, kFirstRises);
  for (uint32_t id : {kFirstListens, kFirstTalk}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(360, 145);
  }
  steps::Swap(scene, kFirstListens, kFirstRises, steps::kForced);
}

void HeroWalksIn(CRoom1000001& room, uint32_t, int) { steps::WalkHeroTo(room, 285, 225); }

void HeroWalksLeft(CRoom1000001& room, uint32_t, int) {
  steps::SendHeroTo(steps::SceneOf(room), 122, 217);
}

void HeroStops(CRoom1000001& room, uint32_t, int) { steps::StopHero(steps::SceneOf(room)); }

void HeroPointsUp(CRoom1000001& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 275, 115);
}

void ClosingMusicStarts(CRoom1000001& room, uint32_t, int) {
  Raise(room, kAmbientSoundsEnded);
  steps::StartMusic(steps::SceneOf(room), kTrackClosing, 38, 128027);
}

void HeroFacesLeft(CRoom1000001& room, uint32_t, int) { steps::FaceHero(steps::SceneOf(room), 90); }

void CameraBackToTheLeft(CRoom1000001& room, uint32_t, int) {
  steps::SceneOf(room).SetCamera(0, 0);
}

void ThirdCharacterComesNext(CRoom1000001& room, uint32_t, int) { Raise(room, kThirdComesDue); }

void FourClipsNext(CRoom1000001& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), kThirdListen, 1, steps::kForced);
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
    {35091, HeroFacesLeft},
};

constexpr Hook kLinesDone[] = {
    {35029, CameraBackToTheLeft},  {35074, ThirdCharacterComesNext},
    {35078, FourClipsNext},        {35081, FirstCharacterHidesNext},
    {35085, ThirdCharacterLeaves}, {35090, FirstCharacterRises},
    {35102, EndingNext},           {27094, Interlude},
};

}  // namespace room1000001

int CRoom1000001::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room1000001::kLineActions, lineIndex, textId);
}

int CRoom1000001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room1000001::kLinesDone, lineIndex, textId);
}
