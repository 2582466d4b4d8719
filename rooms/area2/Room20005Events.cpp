// Room 0x20005's event scripts: the door and the exit through it, the four
// pictures the hero takes, what the dialogue left to do (texts, the room's
// news, the cutscene that ends in room 0x20003), and on every tick the
// sounds tied to frames, the exit cursor and the second character's layers
// while the hero walks past it. The first character's idle clips alternate
// in Room20005Idle.cpp.
#include "rooms/Script.h"
#include "rooms/area2/Room20005.h"
#include "rooms/area2/Room20005Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20005 {
namespace {

const CExit kExits[] = {{.rect = {55, 32, 81, 129},
                         .walkPoint = {69, 144},
                         .target = 0x20004,
                         .cursor = 10,
                         .conditionVar = kDoor20005Open}};

struct TakenPicture {
  steps::PickUp pickUp;
  // The picture is taken only while this holds.
  bool (*allowed)(CGameState& state);
};
const TakenPicture kPictures[] = {
    {{kPicture601, kItem601, kPicture601Taken, ACTOR_DO_GESTURE_3}, nullptr},
    {{kPicture603, kItem603, kRoom20005Picture603Taken, ACTOR_DO_GESTURE_4}, nullptr},
    {{kPicture602, kItem602, kRoom20005Picture602Taken, ACTOR_DO_GESTURE_3}, nullptr},
    {{kPicture605, kItem605, kPicture605Taken, ACTOR_DO_GESTURE_3},
     [](CGameState& state) {
       return state.GetVar(kRoom10002TookA0001) == 0 && state.GetVar(kPicture605Free) == 1;
     }},
};

// Texts the dialogue's pending flags switch on.
struct PendingText {
  uint32_t flag;
  uint32_t text;
};
constexpr PendingText kPendingTexts[] = {
    {kEnable10171, 10171}, {kEnable10186, 10186}, {kRoom20001Text10226Due, 10226}};

// Sounds tied to frames of the clips that play on their own.
constexpr steps::FrameCue kFrameSounds[] = {
    {kRingClip, 13, steps::CueAction::Sound, kRingFrameSound, 0},
    {kIdleB, 3, steps::CueAction::Sound, kIdleSound, 0},
    {kIdleB, 2, steps::CueAction::Sound, kIdleSound, 1},
};

// Where the hero walks past the second character in its second posture:
// inside, it and the picture stand in front of the hero, outside behind.
constexpr RECT kFrontZone = {0, 0, 320, 156};

}  // namespace

}  // namespace room20005

int CRoom20005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  TakeItems(event);
  OperateDoor(event);
  AlternateIdleClips();
  return DeferredEffects();
}

int CRoom20005::HandleExits(const CRoomEvent& event) {
  using namespace room20005;
  return ::HandleExits(*this, kExits, event);
}

void CRoom20005::TakeItems(const CRoomEvent& event) {
  using namespace room20005;
  if (event.type != EVT_USE) return;
  for (const TakenPicture& picture : kPictures) {
    if (static_cast<uint32_t>(event.a) != picture.pickUp.object) continue;
    if (picture.allowed == nullptr || picture.allowed(*GetGameState())) {
      steps::PickUpItem(*this, picture.pickUp);
    }
    break;
  }
}

void CRoom20005::OperateDoor(const CRoomEvent& event) {
  using namespace room20005;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return;
  CScene& scene = steps::SceneOf(*this);
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 90, 137);
  if (auto* sound = steps::FindSound(scene, kDoorStep.sound)) {
    sound->SetLoopCount(1);
  }
  steps::ToggleDoor(scene, kDoorStep);
  // The hotspot behind the door is there only while the door is shut.
  if (GetGameState()->GetVar(kDoor20005Open) == 1) {
    steps::Show(scene, kDoorHotspot, 0);
    scene.RemoveInteractive(kDoorHotspot, 0);
  } else {
    steps::Show(scene, kDoorHotspot, 1);
    if (CResource* hotspot = scene.FindObject(kDoorHotspot)) scene.AddInteractive(hotspot);
  }
}

int CRoom20005::DeferredEffects() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kEnable10145) == 1) {
    scene.SetTextEnabled(10145, true);
    state->SetVar(kEnable10145, 0);
    steps::AnnounceNews(scene, VarNewsPending);
  }
  for (const PendingText& pending : kPendingTexts) {
    if (state->GetVar(pending.flag) != 1) continue;
    scene.SetTextEnabled(pending.text, true);
    state->SetVar(pending.flag, 0);
  }
  const steps::Departure cutscene{.trigger = kCutsceneDue, .target = 0x20003};
  if (steps::ScriptedDeparture(*this, cutscene, [](CRoom& room) {
        steps::CutsceneRequest(room, kCutscene);
        // Input stays off and the screen frozen until room 0x20003 starts.
        room.GetGameState()->SetVar(kRoom20005CutscenePlayed, 1);
      }) == 0) {
    return 0;
  }
  steps::SettleNews(scene, VarNewsPending,
                    state->GetVar(kRoom20005FirstGone) == 1 ? kNewsFlag20005Gone : kNewsFlag20005);
  return 1;
}

int CRoom20005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::RunFrameCue(scene, kFrameSounds[0]);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  // Once gone and out of any conversation, its idle clips vanish.
  if (state->GetVar(kRoom20005FirstGone) == 1 && !steps::IsLocked(scene, kFirst)) {
    steps::ShowAll(scene, {kIdleA, kIdleB}, 0);
  }
  if (state->GetVar(kRoom20005SecondPosture) == 1) {
    const bool inside = steps::HeroIn(scene, kFrontZone);
    const uint32_t applied = inside ? kFrontLayers : kBackLayers;
    if (state->GetVar(applied) == 0) {
      state->SetVar(kFrontLayers, inside ? 1 : 0);
      state->SetVar(kBackLayers, inside ? 0 : 1);
      steps::SetLayer(scene, kSecond, inside ? 0x80E8 : 20);
      steps::SetLayer(scene, kLayeredPicture, inside ? 0x80FC : 30);
    }
  }
  steps::RunFrameCue(scene, kFrameSounds[1]);
  steps::RunFrameCue(scene, kFrameSounds[2]);
  // Repeated on every tick while the posture shows frame 2.
  if (steps::IsVisible(scene, kPostureB) && steps::ShowsFrame(scene, kPostureB, 2)) {
    steps::Show(scene, kPostureFollow, 1, steps::kForced);
    steps::SetPlayback(scene, kPostureFollow, {.repeat = 1});
    steps::PlaySoundLooped(scene, kFollowSound, 1);
    steps::StopSound(scene, kPostureSound);
    steps::PlayClip(scene, kPostureFollow);
  }
  return 1;
}
