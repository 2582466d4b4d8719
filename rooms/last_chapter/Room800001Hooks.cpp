// Room 0x800001's line hooks: the object taken in line 28017, which starts
// the area timer; the first use of item 0xA0344 on the spot in line 28104;
// the hero's answers to two groups of lines; the departure to room
// 0x800006 after line 28107; the interlude cutscene and the area's shared
// hook of line 29243.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800001.h"
#include "rooms/last_chapter/Room800001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800001 {
namespace {

// The hero takes the object and with it the timed item; a running timer
// keeps its deadline.
void HeroTakesTheObject(CRoom800001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 265, 209);
  steps::Show(scene, kTakenObject, 0);
  area80::StartAreaTimer(scene, area80::kAreaTimer);
}

void FirstUseOnSpot(CRoom800001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kItemWorksOnSpot, 1);
  TurnItemOnSpot(room);
  steps::PlaySoundAndWait(room, kSpotSound);
}

// The hero's answer to each of the two groups of lines.
void HeroAnswers(CRoom800001& room, uint32_t textId, int) {
  steps::SceneOf(room).HeroSay(textId <= 28032 ? 28034 : 28070);
}

void SendTheHeroOn(CRoom800001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kLeaveFor800006, 1);
}

using Hook = steps::LineHook<CRoom800001>;

constexpr Hook kLineActions[] = {
    {area80::kLineTimedItem, HeroTakesTheObject},
    {28104, FirstUseOnSpot},
};

constexpr Hook kLinesDone[] = {
    {steps::Texts::Range(28030, 28032), HeroAnswers},
    {steps::Texts::Range(28065, 28068), HeroAnswers},
    {28107, SendTheHeroOn},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800001

int CRoom800001::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800001::kLineActions, lineIndex, textId);
}

int CRoom800001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800001::kLinesDone, lineIndex, textId);
}
