// Room 0x800004's scripts: the three characters' idle loops on their
// timers, Middle's and Left's sequences that the dialogue requests, the
// call to room 0x800007 and the item used on the bowl, the exits, and the
// line hooks with the item exchange and the clip swaps for some lines.
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

// A tap anywhere in the rectangle leaves at once; a double tap does not.
const CExit kExit = {.rect = {0, 162, 70, 240}, .target = 0x800005, .cursor = 8, .noWalk = true};
const CExit kExits[] = {kExit};
constexpr steps::Departure kScriptedExit = {kExitRequest, 0x800005, kMiddle};

const steps::ClipPlayback kHoldOnce5 = {.repeat = 1, .fps = 5, .frames = {1, 1}};
const steps::ClipPlayback kHoldOnce3 = {.repeat = 1, .fps = 3, .frames = {1, 1}};
const steps::ClipPlayback kOnce3 = {.repeat = 1, .fps = 3};
const steps::ClipPlayback kMiddleRestPlay = {.fps = 1, .frames = {1, 1, 1, 2}};

// Left's idle loop of the second phase.
const steps::ClipStep kLeftLoop[] = {{0x22002, 0x22003, {.repeat = 3, .fps = 3}},
                                     {0x22003, kLeftRest, {.fps = 3}}};
// Middle's idle loop, after its first clip took over from the rest clip.
const steps::ClipStep kMiddleLoop[] = {{0x2200F, 0x22010, kOnce3},
                                       {0x22010, 0x2201E, kHoldOnce5},
                                       {0x2201E, 0x2200E, kOnce3},
                                       {0x2200E, kMiddleRest, kMiddleRestPlay}};
const steps::ClipStep kRightLoop[] = {{0x22019, 0x2201F, kHoldOnce3},
                                      {0x2201F, 0x22018, kHoldOnce3},
                                      {0x22018, kRightRest, kHoldOnce3}};

// A clip takes over from the one that shows, set as given and played.
void TakeOver(CScene& scene, uint32_t from, uint32_t to, const steps::ClipPlayback& play,
              steps::Force force = steps::kUnforced) {
  if (CAnimSprite* clip = steps::FindClip(scene, to)) steps::ApplyPlayback(*clip, play);
  steps::Swap(scene, to, from, force);
  steps::PlayClip(scene, to);
}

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
  steps::Show(scene, 0x2200F, 1, steps::kForced);
  steps::ShowAll(scene, {kMiddleRest, 0x22010, 0x2201E, 0x2200E}, 0, steps::kForced);
  if (CAnimSprite* clip = steps::FindClip(scene, 0x2200F)) steps::ApplyPlayback(*clip, kHoldOnce5);
  steps::PlayClipAndWait(room, 0x2200F);
  for (const steps::ClipStep& step : kMiddleLoop) {
    if (step.to == kMiddleRest) break;
    TakeOver(scene, step.from, step.to, step.play, steps::kForced);
    steps::WaitForClip(room, step.to);
  }
  steps::Swap(scene, kMiddleRest, 0x2200E, steps::kForced);
  steps::StartTimer(scene, kLeftTimer, 8000, 17000);
}

void HeroTakesTheRightPicturesItem(CRoom800004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture23);
  room.GetGameState()->SetVar(kTookA03A2, 1);
  steps::Swap(scene, kPicture22, kPicture23);
  scene.AddItem(0xA03A2);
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
  scene.AddItem(0xA03A1);
  scene.RemoveItem(0xA0345, 0);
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

int CRoom800004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (AnimateIdleLeft() == 0 || AnimateIdleMiddle() == 0 || AnimateIdleRight() == 0 ||
      RunSequenceLeft() == 0 || SceneCallAndItemUse(event) == 0 || HandleExits(event) == 0) {
    return 0;
  }
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer800004);
  return 1;
}

int CRoom800004::AnimateIdleLeft() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSecondPhase) != 1) return 1;
  if (steps::IsVisible(scene, kLeftRest) && steps::TimerExpired(scene, kLeftTimer)) {
    scene.SetTextEnabled(32005, false);
    TakeOver(scene, kLeftRest, 0x22002, kOnce3);
  }
  steps::RunClipStep(scene, kLeftLoop[0]);
  if (steps::RunClipStep(scene, kLeftLoop[1])) {
    scene.SetTextEnabled(32005, true);
    steps::StartTimer(scene, kLeftTimer, 8000, 17000);
  }
  return 1;
}

int CRoom800004::AnimateIdleMiddle() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kSecondPhase) == 0) {
    if (steps::TimerExpired(scene, kMiddleTimer) && steps::IsVisible(scene, kMiddleRest)) {
      TakeOver(scene, kMiddleRest, 0x2200F, kHoldOnce5);
    }
    for (const steps::ClipStep& step : kMiddleLoop) {
      if (steps::RunClipStep(scene, step) && step.to == kMiddleRest) {
        steps::StartTimer(scene, kMiddleTimer, 11000, 18000);
      }
    }
  }
  if (steps::TakePending(scene, kMiddleRequest, kMiddle)) {
    steps::Show(scene, 0x22013, 1);
    steps::ShowAll(scene, {kMiddleRest, 0x2200E, 0x2200F, 0x22010, 0x2201E}, 0);
    for (uint32_t id : {0x22013u, 0x22014u, 0x22015u}) steps::SetPlayback(scene, id, {.repeat = 1});
    steps::SetPlayback(scene, kMiddleStays, {.repeat = 0, .fps = 1});
    steps::PlayClipAndWait(*this, 0x22013);
    steps::ClipStepAndWait(*this, {0x22013, 0x22014});
    steps::ClipStepAndWait(*this, {0x22014, 0x22015});
    TakeOver(scene, 0x22015, kMiddleStays, {});
    scene.RemoveInteractive(kHotspot03, 0);
    steps::SwitchTexts(scene, {32009, 32012, 32069, 32058, 32113}, false);
    if (state.GetVar(kBowlPlayed) == 1) steps::SwitchTexts(scene, {32072, 32073, 32114}, false);
  }
  if (!steps::IsLocked(scene, kLeft) && steps::TimerExpired(scene, kMiddleEndTimer)) {
    steps::ShowAll(scene, {0x22013, 0x22014, 0x22015, kMiddleStays}, 0);
    TakeOver(scene, kMiddleStays, kMiddleRest, kMiddleRestPlay);
    scene.SetTextEnabled(32100, false);
    scene.SetTextEnabled(32069, true);
    scene.HeroSay(32093);
  }
  return 1;
}

int CRoom800004::AnimateIdleRight() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kRightTimer) && steps::ClipDone(scene, kRightRest)) {
    TakeOver(scene, kRightRest, 0x22019, kOnce3);
  }
  for (const steps::ClipStep& step : kRightLoop) {
    if (steps::RunClipStep(scene, step) && step.to == kRightRest) {
      steps::StartTimer(scene, kRightTimer, 5000, 15000);
    }
  }
  return 1;
}

int CRoom800004::RunSequenceLeft() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::TakePending(scene, kLeftRequest, kLeft)) return 1;
  steps::InputOff(scene);
  steps::SetPlayback(scene, 0x22004, {.repeat = 1});
  steps::SetPlayback(scene, 0x22005, {.repeat = 2});
  steps::SetPlayback(scene, 0x22006, {.repeat = 1});
  steps::SetPlayback(scene, kLeftStays, {.repeat = 0, .fps = 5});
  steps::Show(scene, 0x22004, 1);
  steps::ShowAll(scene, {kLeftRest, 0x22002, 0x22003}, 0);
  steps::PlayClipAndWait(*this, 0x22004);
  steps::ClipStepAndWait(*this, {0x22004, 0x22005});
  steps::ClipStepAndWait(*this, {0x22005, 0x22006});
  steps::SetLayer(scene, kBowl, 0);
  TakeOver(scene, 0x22006, kLeftStays, {});
  if (CSpriteGroup* left = steps::FindGroup(scene, kLeft)) left->SetListenClip(kLeftListenAfter);
  steps::SwitchTexts(scene, {32072, 32073, 32114, 32049, 32052, 32078}, false);
  steps::InputOn(scene);
  GetGameState()->SetVar(kLeftDone, 1);
  return 1;
}

int CRoom800004::SceneCallAndItemUse(const CRoomEvent& event) {
  using namespace room800004;
  if (area80::CallToRoom800007(*this) == 0) return 0;
  const auto a = static_cast<uint32_t>(event.a);
  const auto b = static_cast<uint32_t>(event.b);
  if (event.type == EVT_ITEM_USE &&
      ((a == 0xA0081 && b == kPicture23) || (a == kPicture23 && b == 0xA0081))) {
    CGameState& state = *GetGameState();
    if (state.GetVar(kLeftDone) != 0 && state.GetVar(kSecondPhase) != 0) {
      steps::SceneOf(*this).HeroSay(32075);
    }
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kPicture23);
  }
  return 1;
}

int CRoom800004::HandleExits(const CRoomEvent& event) {
  using namespace room800004;
  if (steps::IsTap(event.type) && TakeExit(*this, kExit, event) == ExitResult::Left) return 0;
  return steps::ScriptedDeparture(*this, kScriptedExit);
}

int CRoom800004::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSecondPhase) == 1) steps::SoundOnFrame(scene, kBowl, 7, kBowlSound);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  area80::CheckAreaTimer(scene, area80::kAreaTimer800004);
  return 1;
}

int CRoom800004::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800004::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom800004::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800004::kLinesDone, lineIndex, textId);
  return 1;
}
