// Room 0x20004's event scripts: the three exits, the door and the hotspot
// that operate it once room 0x20005's character is gone, the sequence the
// knocking starts, the introduction of the first visit, the hero's remarks
// the dialogue leaves due, the departure through the door, the room's news
// and two cues; on every tick the idle timers (Room20004Idle.cpp), the exit
// cursor, the pictures taken away and the shadow.
#include <span>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20004.h"
#include "rooms/area2/Room20004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20004 {
namespace {

const CExit kExits[] = {
    {.rect = {132, 135, 172, 173}, .walkPoint = {156, 192}, .target = 0x20001, .cursor = 3},
    {.rect = {261, 118, 290, 221},
     .walkPoint = {250, 222},
     .target = 0x20005,
     .cursor = 5,
     .conditionVar = kDoor20004Open},
    {.rect = {0, 225, 148, 239}, .walkPoint = {107, 232}, .target = 0x20006, .cursor = 8},
};

// The sequence of the sixth group, which the knocking starts; its last
// clip plays backward and then hides.
const steps::ClipStep kDoorSequence[] = {
    {.from = kSequenceFirst, .to = kSequence2, .play = {.repeat = 1, .frames = {1, 1, 1, 1}}},
    {.from = kSequence2, .to = kSequence3, .play = {.repeat = 1, .frames = {1, 1, 1, 1}}},
    {.from = kSequence3, .to = kSequence4, .play = {.repeat = 1, .frames = {1, 1, 1, 1}}},
    {.from = kSequence4,
     .to = kSequence5,
     .play = {.repeat = 1, .frames = {1, 2, 3, 4, 4, 3, 2, 1}}},
    {.from = kSequence5, .to = kSequence6, .play = {.repeat = 1, .frames = {1, 1, 1, 1}}},
    {.from = kSequence6, .to = kSequenceLast, .play = {.repeat = 1, .direction = steps::kBackward}},
};

// The hero's remarks once the dialogue completed their conditions.
struct Remark {
  std::span<const uint32_t> conditions;
  uint32_t text;
};
const Remark kRemarks[] = {{kRemark9039, 9039}, {kRemark9054, 9054}, {kRemark9066, 9066}};

// The five small pictures, each taken away at a frame of the animation.
constexpr steps::FrameCue kPicturesTaken[] = {
    {kGather, 9, steps::CueAction::Hide, kSmallPicture4},
    {kGather, 13, steps::CueAction::Hide, kSmallPicture5},
    {kGather, 17, steps::CueAction::Hide, kSmallPicture3},
    {kGather, 21, steps::CueAction::Hide, kSmallPicture2},
    {kGather, 28, steps::CueAction::Hide, kSmallPicture1},
};

// The gesture toward the door, then the door toggled and the hotspots in
// front of it following it.
void GestureAndToggle(CRoom& room, uint32_t door) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 260, 207);
  steps::ToggleDoor(scene, DoorStep(door));
  SetBehindDoorTappable(scene, room.GetGameState()->GetVar(kDoor20004Open) != 1);
}

}  // namespace
}  // namespace room20004

int CRoom20004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  AdvanceAmbientLoop();
  HandleDoorHotspot(event);
  if (HandleStoryEvents() == 0) return 0;
  HandleCues();
  return 1;
}

int CRoom20004::HandleExits(const CRoomEvent& event) {
  using namespace room20004;
  return ::HandleExits(*this, kExits, event);
}

void CRoom20004::OperateDoor(const CRoomEvent& event) {
  using namespace room20004;
  const auto door = static_cast<uint32_t>(event.a);
  if (event.type != EVT_USE || (door != kDoorFirst && door != kDoorSecond)) return;
  if (GetGameState()->GetVar(kRoom20005FirstGone) != 1) return;
  GestureAndToggle(*this, door);
}

void CRoom20004::HandleDoorHotspot(const CRoomEvent& event) {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kDoorHotspot &&
      GetGameState()->GetVar(kRoom20005FirstGone) == 1) {
    if (const CSprite* door = steps::FindSprite(scene, kDoorFirst)) {
      steps::WalkHeroUntilActionDone(*this, door->m_ptWalkPoint.x, door->m_ptWalkPoint.y);
    }
    steps::HeroAct(*this, ACTOR_DO_TURN, 225);
    GestureAndToggle(*this, ShownDoor(scene));
  }
  steps::RunClipChain(scene, kDoorSequence);
  if (steps::ClipDone(scene, kSequenceLast)) steps::Show(scene, kSequenceLast, 0);
}

int CRoom20004::HandleStoryEvents() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  for (const Remark& remark : kRemarks) {
    if (!steps::AllSet(scene, remark.conditions)) continue;
    scene.HeroSay(remark.text);
    steps::SetAll(scene, remark.conditions, 0);
  }
  if (steps::AllSet(scene, kRemark9318) && !steps::IsLocked(scene, kThird) &&
      (scene.GetHero() == nullptr || scene.GetHero()->IsLocked() == 0)) {
    steps::SetAll(scene, kRemark9318, 0);
    steps::EnableAndSay(scene, 9318);
  }
  if (state->GetVar(kIntroRan) == 0) {
    ScriptSleep(1000);
    steps::PlaySound(scene, kIntroSound);
    scene.HeroSay(9278);
    state->SetVar(kIntroRan, 1);
    steps::InputOn(scene);
  }
  if (state->GetVar(kItemChainEnd) == 1) {
    scene.SetTextEnabled(9200, true);
    scene.SetTextEnabled(9195, false);
  }
  // Always after the walk: a tap meanwhile does not keep the hero here.
  const steps::Departure departure{.trigger = kDepartureDue, .target = 0x20005};
  if (steps::ScriptedDeparture(*this, departure,
                               [](CRoom& room) { steps::WalkHeroTo(room, 257, 220); }) == 0) {
    return 0;
  }
  steps::SettleNews(scene, VarNewsPending, kNewsFlag20004);
  if (steps::IsLocked(scene, kFirst)) return 1;
  if (state->GetVar(kLine9192Due) == 1) {
    state->SetVar(kLine9192Due, 0);
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstListen);
    scene.HeroSay(9192);
  }
  if (state->GetVar(kRemark9290Due) == 1) {
    state->SetVar(kRemark9290Due, 0);
    scene.HeroSay(9290);
  }
  return 1;
}

void CRoom20004::HandleCues() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  // Started over on every event while the frame shows.
  if (steps::IsVisible(scene, kGather) && steps::ShowsFrame(scene, kGather, 22)) {
    steps::Show(scene, kThirdCued, 1);
    steps::PlayClip(scene, kThirdCued, {.repeat = 1, .fps = 5});
  }
  if (!steps::IsLocked(scene, kThird) && steps::TakePending(scene, kThirdLeaves, 0)) {
    steps::Show(scene, kThird, 0);
  }
}

int CRoom20004::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kSecondAway) == 0) AnimateSecondAndFourth();
  if (state->GetVar(kRoom20001SpeakerRests) == 0 ||
      (state->GetVar(kAwaySceneRan) == 1 && state->GetVar(kPicturesGathered) == 1)) {
    AnimateFirst();
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  steps::RunFrameCues(scene, kPicturesTaken);
  steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  return 1;
}
