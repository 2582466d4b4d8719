// Room 0x20009's events: the OnEvent chain with the door, the two exits,
// the one-time sequence, the two ways to items, the scripted arrival, the
// journey, the corner animation and the news; and OnEventSync with the
// idle animations, the exit cursors and the layers that follow the hero.
#include "rooms/Script.h"
#include "rooms/opening/Room20009.h"
#include "rooms/opening/Room20009Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20009 {
namespace {

// The bottom exit to the hub, and the door to room 0x2000A while it is open.
const CExit kExits[] = {
    {.rect = {44, 226, 161, 242},
     .walkPoint = {101, 239},
     .target = kHub,
     .cursor = 7,
     .skipWhenInside = true,
     .insideRect = {44, 227, 161, 240}},
    {.rect = {38, 89, 79, 170},
     .walkPoint = {86, 212},
     .target = kBehindTheDoor,
     .cursor = 10,
     .conditionVar = kDoorOpen},
};

// ArrivalScript starts the corner group's two-step animation when the hero stands in this
// rectangle while kCornerPlayed is still 0.
constexpr RECT kCornerRect{172, 212, 255, 239};
constexpr RECT kBesideCharacter{115, 135, 160, 175};
constexpr RECT kBeforeDoor{70, 195, 100, 216};

// This room's news flag, the last of the ten.
constexpr uint32_t kNewsFlag = kNewsFlagFirst + kNewsFlagCount - 1;

// The lines the one-time sequence closes.
constexpr uint32_t kSequenceLines[] = {14054, 14001, 14002, 14003};

}  // namespace

// Every handler sees every event, in this order. A 0 from HandleExits means the room is already
// changing, so the rest are skipped; otherwise ArrivalScript's result is returned, and that is 0
// only when the journey to the travel map begins.
int CRoom20009::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  OperateDoor(event);
  if (HandleExits(event) == 0) return 0;
  ScriptedSequence(event);
  ItemPuzzles(event);
  return ArrivalScript(event);
}

void CRoom20009::OperateDoor(const CRoomEvent& event) {
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The hero gestures at (82, 200) before the clip lookup, so the gesture plays even when the
  // door's clip is not found and nothing toggles.
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 82, 200);
  if (steps::FindClip(scene, kDoor) == nullptr) return;
  steps::ToggleDoor(scene, kDoorClip);
  if (state.GetVar(kDoorSoundPlayed) != 0) return;
  // Only the first operation of the door waits for it and sounds.
  state.SetVar(kDoorSoundPlayed, 1);
  steps::WaitForClip(*this, kDoor);
  steps::PlaySound(scene, kDoorSound);
}

// Uses the shared exit handling with this room's two exits: the door exit counts only while
// kDoorOpen is set, and the bottom exit is skipped while the hero is inside its insideRect.
int CRoom20009::HandleExits(const CRoomEvent& event) { return ::HandleExits(*this, kExits, event); }

void CRoom20009::ScriptedSequence(const CRoomEvent&) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Checked on every event, whatever its type: it runs once the dialogue has armed the sequence,
  // the sequence character is not locked and kCondition3 is 1.
  if (!steps::IsLocked(scene, kSequenceCharacter) && state.GetVar(kSequenceArmed) == 1 &&
      state.GetVar(kSequencePlayed) == 0 && state.GetVar(kCondition3) == 1) {
    state.SetVar(kCondition3, 0);
    steps::SwitchTexts(scene, kSequenceLines, false);
    steps::Swap(scene, kSequenceStep1, kSequenceRest);
    // Each step replaces the one before it: step 1 plays twice at 1 fps and is waited for, then
    // step 2 plays five times at 2 fps.
    steps::PlayClipAndWait(*this, kSequenceStep1, {.repeat = 2, .fps = 1});
    steps::Swap(scene, kSequenceStep2, kSequenceStep1);
    steps::PlayClipAndWait(*this, kSequenceStep2, {.repeat = 5, .fps = 2});
    steps::Swap(scene, kSequenceStep3, kSequenceStep2);
    steps::Show(scene, kObjectToTake, 1);
    steps::PlayClip(scene, kObjectToTake, {.repeat = 1});
    steps::PlayClip(scene, kSequenceStep3, {.fps = 2});
    // ItemPuzzles lets the object be taken only once this is 1.
    state.SetVar(kSequencePlayed, 1);
  }
  if (steps::AllSet(scene, {kCondition1, kCondition2, kCondition4, kLine14088Asked})) {
    state.SetVar(kLine14088Asked, 0);
    scene.SetTextEnabled(14088, true);
  }
}

void CRoom20009::ItemPuzzles(const CRoomEvent& event) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kSequencePlayed) == 1 && event.type == EVT_USE &&
      static_cast<uint32_t>(event.a) == kObjectToTake) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 252, 171);
    scene.AddItem(kItemFromObject);
    state.SetVar(kObjectTaken, 1);
    steps::Show(scene, kObjectToTake, 0);
    steps::AnnounceNews(scene, VarNewsPending);
    return;
  }
  // kPictureUsed is a story flag, so the used item is exchanged for kItemFromPicture only while
  // that flag is still 0.
  if (steps::ItemUsedOn(event, kItemUsedOnPicture, kPictureForItem) &&
      state.GetVar(kPictureUsed) == 0) {
    state.SetVar(kPictureUsed, 1);
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 120, 205);
    scene.AddItem(kItemFromPicture);
    scene.RemoveItem(kItemUsedOnPicture, 0);
  }
}

int CRoom20009::ArrivalScript(const CRoomEvent&) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kScriptedArrival) == 1) {
    state.SetVar(kScriptedArrival, 0);
    steps::InputOff(scene);
    steps::WalkHeroTo(*this, 185, 117);
    steps::HeroAct(*this, ACTOR_DO_TURN, 90);
    steps::InputOn(scene);
    scene.HeroSay(14235);
  }
  // Stops everything and goes to the travel map; returning 0 tells OnEvent that the room is
  // changing.
  if (state.GetVar(kRoom20009Journey) == 1) {
    scene.StopAll(1);
    GetOwner()->GotoRoom(kTravelMap);
    return 0;
  }
  if (steps::HeroIn(scene, kCornerRect) && state.GetVar(kCornerPlayed) == 0) {
    state.SetVar(kCornerPlayed, 1);
    steps::Swap(scene, kCornerStep1, kCornerRest);
    steps::PlayClipAndWait(*this, kCornerStep1, {.repeat = 1, .fps = 3});
    steps::Swap(scene, kCornerStep2, kCornerStep1);
    steps::PlayClip(scene, kCornerStep2, {.repeat = 1});
  }
  // Checked on every event, so step 2 is hidden on the first event after its clip is done.
  if (steps::ClipDone(scene, kCornerStep2)) steps::Show(scene, kCornerStep2, 0);
  steps::SettleNews(scene, VarNewsPending, kNewsFlag);
  return 1;
}

// Each sync advances the idles, updates the exit cursors, then restacks the idle character and the
// door. Each in-front/behind pair works as a latch, so SetLayer runs only on a crossing: entering
// kBesideCharacter with kCharacterInFront at 0 sets it to 1, clears kCharacterBehind and raises
// the layer to 33000, and the next sync inside matches neither branch.
int CRoom20009::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  AnimateIdles();
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  const bool beside = steps::HeroIn(scene, kBesideCharacter);
  if (beside && state.GetVar(kCharacterInFront) == 0) {
    state.SetVar(kCharacterInFront, 1);
    state.SetVar(kCharacterBehind, 0);
    steps::SetLayer(scene, kIdleCharacter, 33000);
  } else if (!beside && state.GetVar(kCharacterBehind) == 0) {
    state.SetVar(kCharacterBehind, 1);
    state.SetVar(kCharacterInFront, 0);
    steps::SetLayer(scene, kIdleCharacter, 20);
  }
  const bool inFront = state.GetVar(kDoorOpen) == 1 && steps::HeroIn(scene, kBeforeDoor);
  if (inFront && state.GetVar(kDoorInFront) == 0) {
    state.SetVar(kDoorInFront, 1);
    state.SetVar(kDoorBehind, 0);
    steps::SetLayer(scene, kDoor, 33000);
  } else if (!inFront && state.GetVar(kDoorBehind) == 0) {
    state.SetVar(kDoorBehind, 1);
    state.SetVar(kDoorInFront, 0);
    steps::SetLayer(scene, kDoor, 0);
  }
  steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  return 1;
}

}  // namespace room20009
