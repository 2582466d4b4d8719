// Room 0x800005's line hooks: the keeper taking the item that makes the
// door work, the hero's gestures and turn, the departure scene of lines
// 31096 and 31099, both characters speaking in line 31016, the interlude
// cutscene and the area's shared hook of line 29243.
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

void ShowAndPlay(CScene& scene, std::initializer_list<uint32_t> ids) {
  steps::ShowAll(scene, ids, 1);
  for (uint32_t id : ids) steps::PlayClip(scene, id);
}

// Before line 31088: the keeper takes the item that makes the door work.
void TakeDoorItem(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeper);
  steps::SceneOf(room).RemoveItem(kDoorItem, 0);
  room.GetGameState()->SetVar(kDoorUsable, 1);
}

void HeroPointsAtTheKeeper(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeper);
}
void HeroPointsAtTheDoor(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoor);
}
void HeroTurnsLeft(CRoom800005& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 135); }

// Before lines 31096 and 31099: the hero's double sets off the clip at the
// left, and the two characters go, taking the item with them.
void DepartureScene(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  for (uint32_t id : {kFirstGoes1, kSecondGoes1, kFirstGoes2, kSecondGoes2, kFirstGoes3,
                      kSecondGoes3, kFirstGoes4, kHeroDouble, kFlash}) {
    steps::SetPlayback(scene, id, {.repeat = 1});
  }
  steps::Show(scene, kHeroDouble, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroDouble);
  steps::WaitForFrame(room, kHeroDouble, 20);
  ShowAndPlay(scene, {kFlash});
  steps::WaitForClip(room, kHeroDouble);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeroDouble, kShadow}, 0);
  ShowAndPlay(scene, {kFirstGoes1, kSecondGoes1});
  steps::ShowAll(scene, {kFirstIdle, kSecondIdle, kFirstIdle2, kSecondIdle2}, 0);
  steps::PlaySound(scene, kDepartureSound);
  steps::WaitForClip(room, kSecondGoes1);
  ShowAndPlay(scene, {kFirstGoes2, kSecondGoes2});
  steps::ShowAll(scene, {kFirstGoes1, kSecondGoes1}, 0);
  steps::WaitForClip(room, kSecondGoes2);
  ShowAndPlay(scene, {kFirstGoes3, kSecondGoes3});
  steps::ShowAll(scene, {kFirstGoes2, kSecondGoes2}, 0);
  steps::WaitForClip(room, kFirstGoes3);
  ShowAndPlay(scene, {kFirstGoes4});
  steps::Show(scene, kFirstGoes3, 0);
  steps::WaitForClip(room, kSecondGoes3);
  steps::Show(scene, kSecondGoes3, 0);
  steps::WaitForClip(room, kFirstGoes4);
  steps::StopSound(scene, kDepartureSound);
  steps::Show(scene, kFirstGoes4, 0);
  scene.RemoveItem(kDepartureItem, 0);
  room.GetGameState()->SetVar(kDeparted, 1);
  scene.SetTextEnabled(31015, false);
}

// Line 31016: both characters speak in clips of their own, with a sound.
void BothSpeak(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShowAndPlay(scene, {kFirstTalk, kSecondTalk});
  steps::ShowAll(scene, {kFirstIdle, kFirstIdle2, kSecondIdle, kSecondIdle2}, 0);
  steps::PlaySound(scene, kTalkSound);
}

void BothIdleAgain(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShowAndPlay(scene, {kFirstIdle, kSecondIdle});
  steps::ShowAll(scene, {kFirstTalk, kSecondTalk}, 0);
}

using Hook = steps::LineHook<CRoom800005>;
constexpr Hook kLineActions[] = {
    {31088, TakeDoorItem}, {31090, HeroPointsAtTheKeeper}, {{31096, 31099}, DepartureScene},
    {31016, BothSpeak},    {31025, HeroTurnsLeft},         {{31024, 31027}, HeroPointsAtTheDoor},
};
constexpr Hook kLinesDone[] = {
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {31016, BothIdleAgain},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800005

int CRoom800005::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800005::kLineActions, lineIndex, textId);
}

int CRoom800005::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800005::kLinesDone, lineIndex, textId);
}
