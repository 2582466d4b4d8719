// Room 0x10005's scripts: the scripted sequence with its cutscene, the
// object that reveals the item and the item taken, the right-hand exit to
// the travel map or room 0x20006, the departure to room 0x10003 after line
// 5002, the arrival animation, and the exit cursor.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10005Page.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10005 {

namespace {

// The right-hand edge, whichever room it leads to.
constexpr RECT kEdge = {300, 141, 320, 206};

const CExit kExits[] = {{.rect = kEdge,
                         .walkPoint = {319, 197},
                         .target = 0x10001,
                         .cursor = kExitCursor,
                         .conditionVar = kRoom10005SequenceRan,
                         .conditionValue = 0,
                         .skipWhenInside = true}};
const CExit kCursors[] = {{.rect = kEdge, .cursor = kExitCursor}};

// After the sequence the edge leads to room 0x20006: the view goes dark
// for a while first, with the hero stopped where he stands.
void DrawCurtain(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  if (CActor* hero = scene.GetHero()) hero->SetAction(ACTOR_DO_STOP);
  if (CSprite* curtain = steps::FindSprite(scene, kCurtain)) {
    curtain->SetPosition(scene.GetCamera().x, 0);
    curtain->Show(1, 0);
  }
  room.ScriptSleep(3000);
}
constexpr steps::Departure kCurtainDeparture = {kDepartureDue, 0x20006};

// The arrival animation's first two hand-overs; the third clip ends it.
const steps::ClipStep kArrival[] = {
    {.from = kArrivalFirst,
     .to = kArrivalSecond,
     .play = {.repeat = 2, .fps = 2},
     .whenVar = kArrivalRan},
    {.from = kArrivalSecond, .to = kArrivalThird, .play = {.repeat = 1}, .whenVar = kArrivalRan}};

// After line 5002 the clip plays backward, and DepartAfterLine takes over.
void StartDeparture(CRoom10005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kLineClip);
  steps::SetPlayback(scene, kLineClip, {.repeat = 1, .fps = 3, .direction = 1});
  steps::PlaySound(scene, kDepartureSound);
  steps::PlayClip(scene, kLineClip);
}
constexpr steps::LineHook<CRoom10005> kLinesDone[] = {{5002, StartDeparture}};

}  // namespace

}  // namespace room10005

int CRoom10005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room10005;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (GetGameState()->GetVar(kRoom10005SequenceDue) == 1 && RunCutsceneSequence() == 0) return 0;
  if (RevealItem(event) == 0 || HandleExits(event) == 0 || DepartAfterLine() == 0 ||
      TakeItem(event) == 0 || AnimateArrival() == 0) {
    return 0;
  }
  return 1;
}

int CRoom10005::RunCutsceneSequence() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kRoom10005SequenceDue) != 1) return 1;
  steps::InputOff(scene);
  steps::PlayClip(scene, kSequenceFirst, {.repeat = 1, .fps = 7});
  steps::WaitForFrame(*this, kSequenceFirst, 14);
  steps::Show(scene, kSequenceSecond, 1);
  if (CAnimSprite* clip = steps::FindClip(scene, kSequenceSecond)) clip->SetRepeatCount(1);
  steps::PlayClip(scene, kSequenceSecond);
  steps::WaitForClip(*this, kSequenceFirst);
  steps::ShowAll(scene, {kSequenceFirst, kSequenceSecond}, 0);
  steps::CutsceneRequest(*this, kCutscene);
  // The resume after the cutscene let the music go on: paused again, and
  // the room's track fades in.
  if (CSoundSystem* sound = scene.GetSoundSystem()) sound->Pause(0, 1, 2);
  steps::StartMusic(scene, kTrack, 0, 0);
  steps::ShowAll(scene, {kSequenceLast, kPicture, kSceneClip, kLineClip}, 1);
  if (CAnimSprite* clip = steps::FindClip(scene, kSequenceLast)) {
    clip->SetRepeatCount(1);
    clip->SetFps(7);
  }
  scene.FreezeScreen(0);
  steps::InputOff(scene);
  ScriptSleep(4000);
  steps::PlayClip(scene, kSequenceLast);
  steps::WaitForFrame(*this, kSequenceLast, 9);
  if (steps::ShadowsOn()) steps::Show(scene, kSequenceShadow, 1);
  steps::WaitForClip(*this, kSequenceLast);
  steps::InputOn(scene);
  state->SetVar(kRoom10005SequenceDue, 0);
  state->SetVar(kRoom10005SequenceRan, 1);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kSequenceLast, kSequenceShadow}, 0);
  return 1;
}

int CRoom10005::RevealItem(const CRoomEvent& event) {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kRevealClip ||
      state->GetVar(kRoom10005ItemRevealed) != 0) {
    return 1;
  }
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kRevealClip);
  steps::SetPlayback(scene, kRevealClip, {.repeat = 1, .direction = 0});
  state->SetVar(kRoom10005ItemRevealed, 1);
  steps::PlayClip(scene, kRevealClip);
  steps::PlaySound(scene, kRevealSound);
  // Its item already taken (as a saved game may hold), it only plays.
  if (state->GetVar(kRoom10005ItemTaken) == 0) {
    steps::WaitForClip(*this, kRevealClip);
    steps::Swap(scene, kItemPicture, kRevealClip);
  }
  scene.RemoveInteractive(kRevealClip, 0);
  return 1;
}

int CRoom10005::HandleExits(const CRoomEvent& event) {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (!steps::IsItemEvent(event.type) && steps::InRect(kEdge, event.wx, event.wy) &&
      state->GetVar(kRoom10005SequenceRan) == 1 &&
      (steps::IsTap(event.type) || IsDoubleTap(event.type))) {
    scene.SetInterrupted(0);
    state->SetVar(kDepartureDue, 1);
  }
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kCurtainDeparture, &DrawCurtain);
}

int CRoom10005::DepartAfterLine() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  // Played backward after line 5002, the clip's last frame is where it
  // started from.
  CAnimSprite* clip = steps::FindClip(scene, kLineClip);
  if (clip != nullptr && clip->m_bVisible.load() != 0 &&
      clip->m_nFrame.load() == clip->LastFrame()) {
    steps::ShowHero(scene, 0);
    if (CAnimSprite* departure = steps::FindClip(scene, kDepartureClip)) {
      departure->SetRepeatCount(1);
    }
    steps::Show(scene, kDepartureClip, 1);
    steps::ShowAll(scene, {kLineClip, kSceneClip}, 0);
    steps::PlayClip(scene, kDepartureClip);
  }
  if (steps::ClipDone(scene, kDepartureClip)) {
    GetGameState()->SetVar(kRoom10003SecondState, 1);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10003);
    return 0;
  }
  return 1;
}

int CRoom10005::TakeItem(const CRoomEvent& event) {
  using namespace room10005;
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kItemPicture) {
    steps::PickUpItem(*this, {kItemPicture, kItem, kRoom10005ItemTaken, ACTOR_DO_GESTURE_4});
    steps::Show(steps::SceneOf(*this), kTakenPicture, 1);
  }
  return 1;
}

int CRoom10005::AnimateArrival() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  steps::RunClipChain(scene, kArrival);
  if (GetGameState()->GetVar(kArrivalRan) == 0 && steps::ClipDone(scene, kArrivalThird)) {
    steps::Show(scene, kArrivalThird, 0);
    GetGameState()->SetVar(kArrivalRan, 1);
  }
  return 1;
}

int CRoom10005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room10005::kCursors, {type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom10005::OnLineAction(int, uint32_t, int) { return 1; }

int CRoom10005::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10005::kLinesDone, lineIndex, textId);
  return 1;
}
