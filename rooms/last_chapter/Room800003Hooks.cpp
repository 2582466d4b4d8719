// Room 0x800003's line hooks: the wake-up line and the double that hands
// back to the hero, the inventory bar during the first talk, the hero's
// turn and gestures toward B, B's scene of line 30150, the two items B's
// lines give and the requests they leave for B's free moment, the
// interlude cutscene and the area's shared hook of line 29243.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800003.h"
#include "rooms/last_chapter/Room800003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800003 {
namespace {

// B's scene: 0x21E05 twice while B's idle clip plays along, then B
// listens again.
void BPlaysItsScene(CRoom800003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.GetGameState()->SetVar(kRoom800003Scene30150, 1);
  steps::ShowAll(scene, {kSceneB, kIdleB}, 1, steps::kForced);
  steps::ShowAll(scene, {kListenB, kAmbient}, 0, steps::kForced);
  steps::SetPlayback(scene, kSceneB, {.repeat = 2});
  steps::PlayClip(scene, kIdleB);
  steps::PlayClipAndWait(room, kSceneB);
  steps::Show(scene, kListenB, 1, steps::kForced);
  steps::ShowAll(scene, {kSceneB, kIdleB}, 0, steps::kForced);
  steps::SetPlayback(scene, kSceneB, {.repeat = 0});
}

// The double gets up once, and the hero stands in its place and walks on.
void TheDoubleGetsUp(CRoom800003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, kDoubleGettingUp, {.repeat = 1});
  steps::Show(scene, kDoubleGettingUp, 1, steps::kForced);
  steps::ShowAll(scene, {kDoubleStanding, kDoubleListen}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kDoubleGettingUp);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kDoubleGettingUp, 0, steps::kForced);
  steps::WalkHeroTo(room, 207, 170);
}

// B hands over item 0xA0361 and asks for the hero's line 30156.
void BGivesTheFirstItem(CRoom800003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kGivesFirst, 1, steps::kForced);
  steps::ShowAll(scene, {kSpeaksB, kListenB}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kGivesFirst, {.repeat = 1, .fps = 5});
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacterB);
  scene.AddItem(kItemA0361);
  room.GetGameState()->SetVar(kLine30156Pending, 1);
}

// B hands over item 0xA0363, which makes the hub's line 29251 pointless.
void BGivesTheSecondItem(CRoom800003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kGivesSecond, kListenBLater, steps::kForced);
  steps::PlayClipAndWait(room, kGivesSecond, {.repeat = 1, .fps = 5});
  steps::Swap(scene, kGivesSecondEnd, kGivesSecond, steps::kForced);
  steps::PlayClip(scene, kGivesSecondEnd);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacterB);
  steps::Swap(scene, kListenBLater, kGivesSecondEnd, steps::kForced);
  scene.AddItem(kItemA0363);
  room.GetGameState()->SetVar(kRoom800003GaveA0363, 1);
  scene.SetTextEnabled(kHubLine29251, false);
}

void TheWakeUpBegins(CRoom800003& room, uint32_t, int) {
  room.GetGameState()->SetVar(kWakeUpBegun, 1);
}
void TheInventoryBarShows(CRoom800003& room, uint32_t, int) {
  steps::SceneOf(room).ShowInventory(1);
}
void TheInventoryBarHides(CRoom800003& room, uint32_t, int) {
  steps::SceneOf(room).ShowInventory(0);
}
void HeroTurnsToTheViewer(CRoom800003& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 0);
}
void HeroGivesBTheItem(CRoom800003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacterB);
  steps::SceneOf(room).RemoveItem(kItemA0126, 0);
}
void BAsksForTheTakeOver(CRoom800003& room, uint32_t, int) {
  room.GetGameState()->SetVar(kTakeOverPending, 1);
}

using Hook = steps::LineHook<CRoom800003>;

constexpr Hook kLineActions[] = {
    {kLineWakeUp, TheWakeUpBegins}, {30012, TheInventoryBarShows}, {30034, HeroTurnsToTheViewer},
    {30146, HeroGivesBTheItem},     {30150, BPlaysItsScene},
};

constexpr Hook kLinesDone[] = {
    {30002, TheDoubleGetsUp},
    {30014, TheInventoryBarHides},
    {30154, BGivesTheFirstItem},
    {kLineSecondItem, BGivesTheSecondItem},
    {30158, BAsksForTheTakeOver},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800003

int CRoom800003::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800003::kLineActions, lineIndex, textId);
}

int CRoom800003::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800003::kLinesDone, lineIndex, textId);
}
