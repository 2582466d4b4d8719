// Room 0x20001's event scripts: the chain of OnEvent with the exits, the
// door to room 0x20002, the news the hero hears here and the reactions to
// what dialogue raised, the two item scenes, and the per-frame cues and
// exit cursors. The idle chains and the flicker are in Room20001Idle.cpp.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20001 {
namespace {

// Five exits, each a hot rectangle with the point the hero walks to, the target room and a cursor
// number. The exits to 0x20002 and 0x20003 name a conditionVar (kDoor20001Open and kSideDoorOpen),
// and the first and fourth set skipWhenInside. OnEventSync passes this same table to
// ShowExitCursors, so changing a row changes both the walk-out and its cursor.
const CExit kExits[] = {
    {.rect = {323, 80, 357, 162},
     .walkPoint = {339, 160},
     .target = 0x10001,
     .cursor = 3,
     .skipWhenInside = true},
    {.rect = {368, 109, 387, 185},
     .walkPoint = {376, 197},
     .target = 0x20002,
     .cursor = 3,
     .conditionVar = kDoor20001Open},
    {.rect = {563, 126, 597, 199},
     .walkPoint = {547, 207},
     .target = 0x20003,
     .cursor = 3,
     .conditionVar = kSideDoorOpen},
    {.rect = {609, 91, 640, 225},
     .walkPoint = {638, 209},
     .target = 0x20004,
     .cursor = 5,
     .skipWhenInside = true},
    {.rect = {130, 100, 157, 150}, .walkPoint = {128, 190}, .target = 0x20006, .cursor = 9},
};

// The speaker's clips that its other idle clip stands in for.
constexpr uint32_t kOtherIdleStandsIn[] = {
    kSpeakerHumEnd1, kSpeakerHumEnd2, kSpeakerHumEnd3, kSpeakerHumEnd4,
    kSpeakerHum1,    kSpeakerHum2,    kSpeakerHum3,    kSpeakerHum4,
    kSpeakerRest1,   kSpeakerRest2,   kSpeakerRest3,   kSpeakerRest4,
    kSpeakerCarry1,  kSpeakerCarry2,  kSpeakerCarry3,  kSpeakerCarry4};

// Clears the news flags of one half and reports whether any was set.
bool TakeNewsHalf(CGameState& state, uint32_t first) {
  bool any = false;
  // A half is five consecutive ids, first through first + 4, and every one is read before any is
  // written.
  for (uint32_t id = first; id < first + 5; ++id) {
    if (state.GetVar(id) != 0) any = true;
  }
  // With no flag set nothing is written, and the caller skips the news line for this half.
  if (!any) return false;
  // All five are cleared together, so one set flag is enough to use up the whole half.
  for (uint32_t id = first; id < first + 5; ++id) state.SetVar(id, 0);
  return true;
}

}  // namespace
}  // namespace room20001

int CRoom20001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room20001;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  CGameState* state = GetGameState();
  // A zero from the exits ends the event at once, and OnEvent returns 0 without running the door,
  // the idle chains, the news or the item scenes.
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  // The speaker's chain is skipped only while the speaker rests and kAwaySceneRan is not 1. It
  // runs again once the away scene has run.
  if (!(state->GetVar(kRoom20001SpeakerRests) != 0 && state->GetVar(kAwaySceneRan) != 1))
    AnimateIdleA();
  UpdateNews();
  // The carer's chain runs only while kCarerAway is 0. AnimateIdleB also stops on its own once
  // kCarerListens is set.
  if (state->GetVar(kCarerAway) == 0) AnimateIdleB();
  ItemScenes(event);
  return 1;
}

int CRoom20001::HandleExits(const CRoomEvent& event) {
  using namespace room20001;
  return ::HandleExits(*this, kExits, event);
}

void CRoom20001::OperateDoor(const CRoomEvent& event) {
  using namespace room20001;
  // The door works only for a use of kDoor itself, and only while kDoorWorks is exactly 1. Any
  // other value leaves the event alone.
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor ||
      GetGameState()->GetVar(kDoorWorks) != 1) {
    return;
  }
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kDoor);
  // ToggleDoor flips the door through kDoorStep, which pairs kDoor with kDoor20001Open, the
  // variable that also enables the exit to 0x20002.
  steps::ToggleDoor(steps::SceneOf(*this), kDoorStep);
}

void CRoom20001::UpdateNews() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // When the speaker rests, its other idle clip replaces all sixteen chain clips. The IsVisible
  // test means this runs once and does not restart the clip on every event.
  if (state.GetVar(kRoom20001SpeakerRests) == 1 && state.GetVar(kAwaySceneRan) == 0 &&
      !steps::IsLocked(scene, kSpeaker) && !steps::IsVisible(scene, kOtherIdleClip)) {
    steps::Show(scene, kOtherIdleClip, 1);
    steps::ShowAll(scene, kOtherIdleStandsIn, 0);
    steps::PlayClip(scene, kOtherIdleClip, {.repeat = 0, .fps = 2});
  }
  if (steps::AllSet(scene, kLines6140Conditions)) {
    steps::SetAll(scene, kLines6140Conditions, 0);
    scene.SetTextEnabled(6141, false);
    scene.SetTextEnabled(6140, false);
  }
  for (uint32_t half : {kNewsFlagFirst, kNewsFlagFirst + 5}) {
    if (!TakeNewsHalf(state, half)) continue;
    scene.SetTextEnabled(6255, false);
    steps::EnableAndSay(scene, kNewsHeard);
  }
  if (steps::AllSet(scene, kLine6477Conditions)) {
    // Only the first of the four conditions is cleared. The other three stay set, so AllSet fails
    // until that first flag is raised again.
    state.SetVar(kLine6477Conditions[0], 0);
    scene.SetTextEnabled(6477, false);
  }
  // With no hero in the scene, the hero counts as free.
  const bool heroFree = scene.GetHero() == nullptr || scene.GetHero()->IsLocked() == 0;
  if (heroFree && steps::TakePending(scene, kCarerListens, kCarer)) {
    if (CSpriteGroup* carer = steps::FindGroup(scene, kCarer)) carer->SetListenClip(kCarerListen);
    steps::EnableAndSay(scene, 6745);
  }
  if (steps::TakePending(scene, kWatcherPlays, kWatcher)) steps::PlayClip(scene, kWatcherIdle);
}

void CRoom20001::ItemScenes(const CRoomEvent& event) {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kRoom10002SceneFor20001) == 1) {
    // The hero puts back what he was lent.
    steps::InputOff(scene);
    state.SetVar(kRoom10002SceneFor20001, 0);
    steps::WalkHeroUntilActionDone(*this, 272, 180);
    steps::HeroAct(*this, ACTOR_DO_TURN, 135);
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 262, 170);
    steps::Show(scene, kLentPicture, 1);
    scene.RemoveItem(kLentItem, 0);
    state.SetVar(kLentItemTaken, 0);
    scene.SetTextEnabled(6761, false);
    if (CResource* picture = scene.FindObject(kLentPicture)) scene.AddInteractive(picture);
    state.SetVar(kLentItemReturned, 1);
    scene.HeroSay(6763);
    steps::InputOn(scene);
  }
  // Using the shelf picture while the carer is away takes the item directly, with the same steps
  // as the HeroTakesTheShelfItem hook.
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kShelfPicture &&
      state.GetVar(kCarerAway) == 1) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 250, 192);
    scene.AddItem(kShelfItem);
    steps::Show(scene, kShelfPicture, 0);
    state.SetVar(kShelfItemTaken, 1);
  }
}

int CRoom20001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  // The carer's sound is tied to frame 3 of its idle clip.
  steps::SoundOnFrame(scene, kCarerIdle, 3, kCarerSound);
  Flicker();
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  // Once the carer listens, the gift listen clip set in CarerGivesTheGift is replaced by the plain
  // listen clip, on every sync call where it is still visible.
  if (GetGameState()->GetVar(kCarerListens) == 1 && steps::IsVisible(scene, kCarerGiftListen)) {
    steps::Show(scene, kCarerListen, 1, steps::kForced);
    steps::Show(scene, kCarerGiftListen, 0, steps::kForced);
  }
  return 1;
}
