// Room 0x800004's line hooks: the bowl played before line 32071, the second
// phase from line 32085 to line 32093, the two items, the hero's gestures,
// the requests for Left's and Middle's sequences and for the exit, the
// clips Left and Middle speak and listen in for some lines, the interlude
// cutscene and the area's shared hook of line 29243.
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

// Middle's listen clip from another entry for some lines, and back. Hidden
// forced: the clip an entry gives back may still be held by a conversation.
void SwapMiddleListen(CScene& scene, uint32_t entry, POINT position) {
  steps::RebuildClip(scene, kMiddle, kMiddleListen, entry, position, 33040, 0, 0, 0,
                     steps::kForced);
}
void SwapLeftClips(CScene& scene, uint32_t listenEntry, uint32_t speakEntry, POINT position) {
  steps::RebuildClip(scene, kLeft, kLeftListen, listenEntry, position, 30, 0, 0, 0, steps::kForced);
  steps::RebuildClip(scene, kLeft, kLeftSpeaks, speakEntry, position, 30, 0, 0, 0, steps::kForced);
}

// Hooks before a line.
void PlayBowl(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kBowl);
  steps::SetPlayback(scene, kBowl, {.repeat = 1});
  steps::SetLayer(scene, kBowl, 40);
  steps::PlayClip(scene, kBowl);
  room.GetGameState()->SetVar(kBowlPlayed, 1);
  scene.RemoveInteractive(kBowl, 0);
  steps::WaitForClip(room, kBowl);
}

// Before line 32085 the second phase begins: Middle's idle loop plays once
// while the line waits, and Left's idle loop gets its timer.
void BeginSecondPhase(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.GetGameState()->SetVar(kSecondPhase, 1);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 262, 183);
  scene.ClearSelection();
  PlayMiddleLoopOnce(room);
  steps::StartTimer(scene, kLeftTimer, 8000, 17000);
}

void HeroTakesTheRightPicturesItem(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture23);
  room.GetGameState()->SetVar(kTookA03A2, 1);
  steps::Swap(scene, kPicture22, kPicture23);
  scene.AddItem(kItemA03A2);
}

void LeftTakesItsLaterClips(CRoom800004& room, uint32_t, int) {
  if (room.GetGameState()->GetVar(kLeftDone) != 1) return;
  SwapLeftClips(steps::SceneOf(room), 0x82025, 0x82024, {120, 71});
}

void HeroPointsAtTheBowl(CRoom800004& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kBowl);
}
void HeroPointsAtTheRightPicture(CRoom800004& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture23);
}
void HeroPointsAtTheLeftPicture(CRoom800004& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture21);
}
void MiddleListensAside(CRoom800004& room, uint32_t, int) {
  SwapMiddleListen(steps::SceneOf(room), 0x82027, {202, 82});
}

// Hooks after a line.
void LeftTakesItsFirstClipsBack(CRoom800004& room, uint32_t, int) {
  if (room.GetGameState()->GetVar(kLeftDone) != 1) return;
  SwapLeftClips(steps::SceneOf(room), 0x82022, 0x82008, {126, 41});
}

// After line 32082 or 32130: item 0xA03A1 in exchange for 0xA0345.
void HeroExchangesForTheLeftPicturesItem(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 72, 203);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_5, 62, 193);
  steps::Swap(scene, kPicture24, kPicture21);
  scene.AddItem(kItemA03A1);
  scene.RemoveItem(kItemA0345, 0);
  room.GetGameState()->SetVar(kTookA03A1, 1);
}

void RequestLeft(CRoom800004& room, uint32_t, int) { room.GetGameState()->SetVar(kLeftRequest, 1); }

void RequestMiddle(CRoom800004& room, uint32_t, int) {
  room.GetGameState()->SetVar(kMiddleRequest, 1);
  if (auto* timer = steps::FindTimer(steps::SceneOf(room), kMiddleEndTimer)) timer->Start(60000);
}

void WalkToExit(CRoom800004& room, uint32_t, int) { steps::WalkHeroTo(room, 40, 217); }
void RequestExit(CRoom800004& room, uint32_t, int) { room.GetGameState()->SetVar(kExitRequest, 1); }

// After line 32093 the second phase ends and Middle's loop starts again
// soon.
void EndSecondPhase(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  const uint32_t hotspot[] = {kHotspot03};
  steps::AddInteractive(scene, hotspot);
  room.GetGameState()->SetVar(kSecondPhase, 0);
  if (auto* timer = steps::FindTimer(scene, kMiddleTimer)) {
    timer->Stop();
    timer->Start(100);
  }
  steps::SwitchTexts(scene, {32009, 32012}, true);
}

void MiddleListensBack(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  SwapMiddleListen(scene, 0x82021, {202, 79});
  steps::Swap(scene, kMiddleRest, kMiddleListen, steps::kForced);
  steps::PlayClip(scene, kMiddleRest);
}

using Hook = steps::LineHook<CRoom800004>;
constexpr Hook kLineActions[] = {
    {32071, PlayBowl},
    {32085, BeginSecondPhase},
    {32075, HeroTakesTheRightPicturesItem},
    {32067, LeftTakesItsLaterClips},
    {32005, HeroPointsAtTheBowl},
    {32009, HeroPointsAtTheRightPicture},
    {{32049, 32052, 32122, 32125}, HeroPointsAtTheLeftPicture},
    {{32073, 32012}, HeroPointsAtTheRightPicture},
    {{32009, 32012, 32085}, MiddleListensAside},
};
constexpr Hook kLinesDone[] = {
    {32067, LeftTakesItsFirstClipsBack},
    {{32082, 32130}, HeroExchangesForTheLeftPicturesItem},
    {32071, RequestLeft},
    {32085, RequestMiddle},
    {32076, WalkToExit},
    {32077, RequestExit},
    {32093, EndSecondPhase},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {32058, MiddleListensAside},
    {{32061, 32012, 32009, 32085}, MiddleListensBack},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800004

int CRoom800004::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800004::kLineActions, lineIndex, textId);
}

int CRoom800004::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800004::kLinesDone, lineIndex, textId);
}
