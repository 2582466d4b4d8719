// Room 0x400002's event scripts: the talk to the second character and the
// end of its idle, the lines and the departure the dialogue leaves pending,
// the spot and the pickups of the second phase, and the two exits; on every
// frame the idle's start, the exit cursors, the sound cues, the shadows and
// the countdown's end.
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400002.h"
#include "rooms/last_chapter/Room400002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400002 {
namespace {

// The left exit leaves at once when the hero already stands in it; the
// right one opens with the way.
const CExit kExits[] = {
    {.rect = {0, 109, 25, 200},
     .walkPoint = {17, 143},
     .target = 0x400001,
     .cursor = 9,
     .skipWhenInside = true},
    {.rect = {515, 172, 587, 197},
     .walkPoint = {492, 190},
     .target = kPuzzleDoorRoom,
     .cursor = 7,
     .conditionVar = kWayOpen},
};

// RunFrameCues in OnEventSync checks these rows on every frame; each row plays a sound when a clip
// reaches a frame. For example, kWayClip reaching frame 13, which WayOpens plays among frames 16,
// 13, 14, 15, 16, plays kSoundWay.
constexpr steps::FrameCue kSoundCues[] = {
    {kWayClip, 13, steps::CueAction::Sound, kSoundWay},
    {kHeroAtWayB, 1, steps::CueAction::Sound, kSoundWay},
    {kCycleA, 2, steps::CueAction::Sound, kSoundCycleA},
};

// ScriptedDeparture reads this at the end of RunPendingLines; a nonzero kPendingDeparture takes
// the hero towards kPuzzleDoorRoom with kVoice.
constexpr steps::Departure kDeparture = {
    .trigger = kPendingDeparture, .target = kPuzzleDoorRoom, .character = kVoice};

// The use verb on the object.
bool UsedOn(const CRoomEvent& event, uint32_t object) {
  // Only a plain use of the object matches; the cast lets the signed event argument compare with
  // the unsigned object ids.
  return event.type == EVT_USE && static_cast<uint32_t>(event.a) == object;
}

// One pickup: the scene object used, the item it gives, the variable set to 1 once taken, and
// where the hero gestures.
struct PickUpRow {
  uint32_t object;
  uint32_t item;
  uint32_t flag;
  POINT stop;
};
// UseItems stops at the first matching row. Taking kSpotObject sets kRoom400002SpotEmptied but
// leaves kRoom400002ItemOnSpot as it was.
constexpr PickUpRow kPickUps[] = {
    {kSpotObject, kItemSpotObject, kRoom400002SpotEmptied, {kSpotX, kSpotY}},
    {kPickUp10821, kItem10821, kTaken10821, {kSpotX, kSpotY}},
    {kPickUp10825, kItem10825, kTaken10825, {382, 185}},
    {kPickUp10824, kItem10824, kTaken10824, {382, 195}},
};

}  // namespace
}  // namespace room400002

// Each event runs one chain. AnimateCycle and TalkAndIdle always run. Item use and the exits run
// only if no departure has begun. The countdown is stored only when every step returned nonzero,
// so a room change skips StoreCountdown.
int CRoom400002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  AnimateCycle();
  TalkAndIdle(event);
  if (RunPendingLines() == 0) return 0;
  UseItems(event);
  if (HandleExits(event) == 0) return 0;
  countdown::StoreCountdown(steps::SceneOf(*this));
  return 1;
}

void CRoom400002::TalkAndIdle(const CRoomEvent& event) {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (event.type == EVT_TALK && static_cast<uint32_t>(event.a) == kSecond &&
      state->GetVar(kSecondPhase) == 1) {
    // True when the hero holds the spot's object and nothing lies in its place.
    const bool spotTaken =
        state->GetVar(kRoom400002SpotEmptied) == 1 && state->GetVar(kRoom400002ItemOnSpot) == 0;
    // For example, if the spot is taken and kFirstPairNext is 1, the character says 24155; if
    // neither holds, it says 24162. The flag is cleared here, so only the first talk after
    // SecondCharacterChangesPhase uses the first pair.
    uint32_t line = spotTaken ? 24165 : 24162;
    if (state->GetVar(kFirstPairNext) == 1) {
      state->SetVar(kFirstPairNext, 0);
      line = spotTaken ? 24155 : 24148;
    }
    steps::EnableAndSay(scene, line);
  }
  // Called on every event, talk or not, so the idle keeps advancing.
  AdvanceIdle(scene, SecondIdle());
}

int CRoom400002::RunPendingLines() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  // While kSecond is locked, TakePending is not called at all, because && stops at the first test.
  if (!steps::IsLocked(scene, kSecond) &&
      steps::TakePending(scene, kPendingSecondGesture, kFirst)) {
    // Swap shows its first clip in place of its second. Here the second character's listen clip of
    // the second phase replaces that of the first phase.
    steps::Swap(scene, kSecondListen2, kSecondListen);
    steps::PlayClip(scene, kSecondListen2);
    if (CSpriteGroup* group = steps::FindGroup(scene, kSecond))
      group->SetListenClip(kSecondListen2);
    steps::EnableAndSay(scene, 24100);
  }
  if (steps::TakePending(scene, kPendingFirstGesture, kFirst)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstListen2);
    steps::EnableAndSay(scene, 24099);
  }
  if (steps::TakePending(scene, kPendingFirstClip, kFirst)) {
    steps::PlayClip(scene, kSecondListen2);
    steps::Swap(scene, kFirstListen2, kFirstListen);
    steps::PlayClip(scene, kFirstListen2);
  }
  // A return of 0 stops OnEvent before item use and the exits.
  return steps::ScriptedDeparture(*this, kDeparture);
}

void CRoom400002::UseItems(const CRoomEvent& event) {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // Either form of the item wiring works in both phases.
  if (steps::ItemUsedOn(event, kItem10825, kWayHotspot)) {
    // Both hotspots at the way go, along with text 24029.
    scene.RemoveInteractive(kWayHotspot, 0);
    scene.RemoveInteractive(kWayHotspotBeside, 0);
    scene.SetTextEnabled(24029, false);
  }
  // Everything below works only in the second phase.
  if (state->GetVar(kSecondPhase) != 1) return;
  if (steps::ItemUsedOn(event, kItemBrought, kSpot)) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, kSpotX, kSpotY);
    // The hero gets the spot's object only if it still lay there. For example, with SpotEmptied at
    // 0, the brought item is traded for kItemSpotObject. Afterwards both variables are 1.
    if (state->GetVar(kRoom400002SpotEmptied) != 1) scene.AddItem(kItemSpotObject);
    scene.RemoveItem(kItemBrought, 0);
    steps::Swap(scene, kSpotPicture, kSpotObject);
    state->SetVar(kRoom400002SpotEmptied, 1);
    state->SetVar(kRoom400002ItemOnSpot, 1);
    return;
  }
  if (steps::ItemUsedOn(event, kItemSpotObject, kSpot)) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, kSpotX, kSpotY);
    // This is the reverse trade: the brought item comes back only if it lay on the spot, and both
    // variables return to 0.
    if (state->GetVar(kRoom400002ItemOnSpot) == 1) scene.AddItem(kItemBrought);
    scene.RemoveItem(kItemSpotObject, 0);
    steps::Swap(scene, kSpotObject, kSpotPicture);
    state->SetVar(kRoom400002SpotEmptied, 0);
    state->SetVar(kRoom400002ItemOnSpot, 0);
    return;
  }
  for (const PickUpRow& pickUp : kPickUps) {
    if (!UsedOn(event, pickUp.object)) continue;
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, pickUp.stop.x, pickUp.stop.y);
    scene.AddItem(pickUp.item);
    steps::Show(scene, pickUp.object, 0);
    state->SetVar(pickUp.flag, 1);
    break;
  }
}

int CRoom400002::HandleExits(const CRoomEvent& event) {
  // Forwards to the shared exit handler with this room's two exits; the right exit works only once
  // kWayOpen is set.
  return ::HandleExits(*this, room400002::kExits, event);
}

int CRoom400002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  // The idle is started on every frame, while OnEvent advances it.
  StartIdle(scene, SecondIdle());
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  steps::RunFrameCues(scene, kSoundCues);
  // Both shadows follow ShadowsOn on every frame.
  steps::ShowAll(scene, {kShadowA, kShadowB}, steps::ShadowsOn() ? 1 : 0);
  countdown::CheckCountdown(scene, 0);
  return 1;
}
