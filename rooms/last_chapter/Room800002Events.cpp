// Room 0x800002's event chain: its story scripts first (two pickups, the
// pending looks of character 0x1003C5, the call to room 0x800007), then the
// exits (the bottom-left door, the door hotspot's use verb, the two ways to
// room 0x800005 that remember the side, and the departures after the staged
// conversations), the two idle animations and the area timer's store; and
// on every frame the timer's expiry, the exit cursors, which side of the
// third character the hero stands on, the hero double's sound and the
// shadows.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room800002 {

const Look kLookA = {.request = kLookARequest,
                     .applied = kLookAApplied,
                     .speaksEntry = 0x81D25,
                     .speaks2Entry = 0x81D62,
                     .listen = kLookAListen,
                     .speaksMouth = kLookAListen,
                     .speaks2Mouth = kLookAMouth2,
                     .hideCharacter = false,
                     .rest = kLookARest};
const Look kLookB = {.request = kLookBRequest,
                     .applied = kLookBApplied,
                     .speaksEntry = 0x81D55,
                     .speaks2Entry = 0x81D63,
                     .listen = kLookBListen,
                     .speaksMouth = kLookBListen,
                     .speaks2Mouth = kLookBMouth2,
                     .hideCharacter = true,
                     .rest = kLookBRest};

namespace {

// The bottom-left door first; the door hotspot's use verb, after which the
// scene has walked the hero to the hotspot, so that nothing interrupts his
// gesture or the room change; then the two ways to room 0x800005, which
// tell that room by which side the hero comes, and only once he really
// goes: a walk cut short leaves the side as it was, so that the next
// arrival there finds the door he took.
const CExit kExits[] = {
    {.rect = {0, 219, 90, 240},
     .walkPoint = {40, 239},
     .target = kRoom800001,
     .cursor = 8,
     .skipWhenInside = true},
    {.target = kRoom800003, .useObject = kDoorHotspot},
    {.rect = {255, 75, 275, 92},
     .walkPoint = {272, 135},
     .target = kRoom800005,
     .cursor = 3,
     .setOnLeave = {{VarHubExitMiddle, 1}},
     .setWhenTaken = true},
    {.rect = {612, 90, 639, 112},
     .walkPoint = {632, 145},
     .target = kRoom800005,
     .cursor = 3,
     .setOnLeave = {{VarHubExitRight, 1}},
     .setWhenTaken = true},
};

// After a staged conversation, once its sixth character is free.
struct AfterConversation {
  uint32_t done;
  uint32_t target;
};
constexpr AfterConversation kAfterConversations[] = {
    {VarHubConversationADone, kRoom800006},
    {VarHubConversationBDone, kRoom800003},
};

// In the right-hand area the hero stands behind the third character.
constexpr RECT kRightArea = {500, 140, 639, 214};

constexpr steps::PickUp kPickUpLeftPicture = {.object = kPicture108C6,
                                              .item = kItemA0344,
                                              .flag = kTaken108C6,
                                              .gesture = ACTOR_DO_GESTURE_3};
// Picture 0x108C3 is reached from where the hero stops, facing as he is.
constexpr POINT kStopAtLowPicture = {125, 182};

bool Used(const CRoomEvent& event, uint32_t object) {
  return event.type == EVT_USE && static_cast<uint32_t>(event.a) == object;
}

// Both rebuilt clips rest hidden where the character's mouth sits.
constexpr POINT kLookSpeaksAt = {182, 66};
constexpr POINT kLookSpeaks2At = {192, 66};
constexpr uint32_t kLookLayer = 10;

void ApplyLook(CScene& scene, const Look& look) {
  scene.GetGameState()->SetVar(look.applied, 1);
  ShowLook(scene, look);
}

void GoTo(CRoom& room, uint32_t target) {
  steps::SceneOf(room).StopAll(1);
  room.GetOwner()->GotoRoom(target);
}

void ShowWithShadows(CScene& scene, uint32_t id) {
  steps::Show(scene, id, steps::ShadowsOn() ? 1 : 0);
}

}  // namespace

void ShowLook(CScene& scene, const Look& look) {
  steps::RebuildClip(scene, kCharacter5, kLookSpeaks, look.speaksEntry, kLookSpeaksAt, kLookLayer,
                     0, look.listen, look.speaksMouth);
  steps::RebuildClip(scene, kCharacter5, kLookSpeaks2, look.speaks2Entry, kLookSpeaks2At,
                     kLookLayer, 0, 0, look.speaks2Mouth);
  if (look.hideCharacter) steps::Show(scene, kCharacter5, 0);
  steps::Show(scene, look.rest, 1);
  steps::PlayClip(scene, look.rest, {.fps = 1});
}

}  // namespace room800002

int CRoom800002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleObjects(event) == 0) return 0;
  if (HandleExits(event) == 0) return 0;
  CycleIdleClips();
  AlternateIdleClips();
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

int CRoom800002::HandleObjects(const CRoomEvent& event) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (Used(event, kPicture108C6)) steps::PickUpItem(*this, kPickUpLeftPicture);
  if (Used(event, kPicture108C3)) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, kStopAtLowPicture.x, kStopAtLowPicture.y);
    scene.AddItem(kItemA0343);
    steps::Show(scene, kPicture108C3, 0);
    GetGameState()->SetVar(kTaken108C3, 1);
  }
  for (const Look* look : {&kLookA, &kLookB}) {
    if (steps::TakePending(scene, look->request, kCharacter5)) ApplyLook(scene, *look);
  }
  return area80::CallToRoom800007(*this);
}

int CRoom800002::HandleExits(const CRoomEvent& event) {
  using namespace room800002;
  if (Used(event, kDoorHotspot)) steps::ObjectGesture(*this, ACTOR_DO_GESTURE_3, kDoorHotspot);
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  for (const AfterConversation& after : kAfterConversations) {
    if (GetGameState()->GetVar(after.done) == 1 &&
        !steps::IsLocked(steps::SceneOf(*this), kCharacter6)) {
      GetGameState()->SetVar(VarHubConversationOn, 0);
      GoTo(*this, after.target);
      return 0;
    }
  }
  return 1;
}

int CRoom800002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  if (steps::IsVisible(scene, kScene29162Clip) && state->GetVar(kScene29162) == 0) {
    steps::Show(scene, kScene29162Clip, 0, steps::kForced);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  const bool right = steps::HeroIn(scene, kRightArea);
  if (right && state->GetVar(kHeroRight) == 0) {
    state->SetVar(kHeroRight, 1);
    state->SetVar(kHeroLeft, 0);
    steps::SetLayer(scene, kCharacter3, kInFrontOfHero);
  } else if (!right && state->GetVar(kHeroLeft) == 0) {
    state->SetVar(kHeroLeft, 1);
    state->SetVar(kHeroRight, 0);
    steps::SetLayer(scene, kCharacter3, kBehindHero);
  }
  steps::SoundOnFrame(scene, kDoubleClip, 3, kDoubleSound);
  if (state->GetVar(VarHubConversationOn) == 1) {
    ShowWithShadows(scene, kShadowStagedA);
    ShowWithShadows(scene, kShadowStagedB);
  }
  ShowWithShadows(scene, kShadowRight);
  return 1;
}
