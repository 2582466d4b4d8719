// Room 0x20006's event chain: the return from room 0x20007's scene, the
// door, the exits (and their cursors), the girl's use word and her final
// scene, the gift to the keeper, the reactions to the flags that lines
// raise, each waiting until the characters concerned are out of their
// conversation, and what OnEventSync keeps in step every frame.
#include <initializer_list>
#include <iterator>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {
namespace {

// One table for the exits and their cursors, in the order they are tested.
const CExit kExits[] = {
    {.rect = {89, 0, 146, 75}, .walkPoint = {126, 119}, .target = 0x20001, .cursor = 10},
    {.rect = {19, 64, 59, 163},
     .walkPoint = {84, 187},
     .target = 0x20007,
     .cursor = 10,
     .conditionVar = kDoorOpen},
    {.rect = {0, 140, 15, 240},
     .walkPoint = {0, 229},
     .target = 0x20008,
     .cursor = 9,
     .skipWhenInside = true},
    {.rect = {220, 217, 315, 240},
     .walkPoint = {273, 239},
     .target = 0x20009,
     .cursor = 6,
     .skipWhenInside = true},
    {.rect = {599, 53, 640, 144},
     .walkPoint = {639, 136},
     .target = 0x20004,
     .cursor = 4,
     .skipWhenInside = true},
};

// The girl's use word by her stage, highest last; each stage clears the
// one before. Her first use shows the word of holding hands.
struct UseStage {
  uint32_t stage;
  uint32_t word;
};
constexpr UseStage kUseStages[] = {
    {0xB0023, 15}, {0xB0024, 16}, {0xB0025, 17}, {0xB0026, 18}, {0xB0027, 18}};
constexpr uint32_t kWordHoldHands = 14;

// The host's poses that lines leave pending: the pose shown (and made its
// listen clip), those hidden, and what the hero says then.
struct PoseChange {
  uint32_t flag;
  uint32_t show;
  std::initializer_list<uint32_t> hide;
  uint32_t line;
};
const PoseChange kPoseChanges[] = {
    {kHoldsPictureDue, kHostHoldsPicture, {kHostBeckon}, 11155},
    {kOtherPoseDue, kHostOtherPose, {kHostHoldsPicture}, 11162},
    {kBeckonDue, kHostBeckon, {kHostPose, kHostPoseTalk, kHostTalk, kHostTalkMouth}, 11150},
};

// Whether the hero is out of any conversation.
bool HeroFree(CScene& scene) {
  CActor* hero = scene.GetHero();
  return hero == nullptr || hero->IsLocked() == 0;
}

}  // namespace

bool ConditionsA(CScene& scene) {
  return steps::AllSet(scene,
                       {kRoom20005Picture603Taken, kRoom20005Picture602Taken, kRoom20002ClipTaken});
}

int CRoom20006::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  if (GetOwner()->GetScene() == nullptr) return 1;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kRoom20007Return) == 1) {
    state.SetVar(kRoom20007Return, 0);
    state.SetVar(kKeeperGone, 1);
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) {
      keeper->SetListenClip(kKeeperWaiting);
    }
    // Start brought the hero back hidden, with input off; nothing after
    // this line would ever give them back, so the return ends here, as the
    // direct move into room 0x20007 does.
    steps::ShowHero(scene, 1);
    steps::InputOn(scene);
    scene.HeroSay(12154);
  }
  if (state.GetVar(kOpeningArrival) == 1 && SpecialArrival() == 0) return 0;
  if (state.GetVar(kOpeningArrival) != 0) return 1;
  OperateDoor(event);
  AnimateIdle();
  if (HandleExits(event) == 0) return 0;
  UseProgressObject(event);
  UseItemOnNpc(event);
  ItemLines();
  return 1;
}

int CRoom20006::HandleExits(const CRoomEvent& event) {
  CScene& scene = steps::SceneOf(*this);
  // The keeper's direct move into room 0x20007, whatever the event.
  if (GetGameState()->GetVar(kDirectMove) == 1 && !steps::IsLocked(scene, kKeeper)) {
    scene.SetTextEnabled(12157, true);
    steps::Show(scene, kKeeperWaiting, 1, steps::kForced);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x20007);
    return 0;
  }
  return ::HandleExits(*this, kExits, event);
}

void CRoom20006::OperateDoor(const CRoomEvent& event) {
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return;
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kDoor);
  steps::ToggleDoor(steps::SceneOf(*this), kDoorStep);
}

void CRoom20006::UseProgressObject(const CRoomEvent& event) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  auto* girl = steps::FindGroup(scene, kGirl);
  const auto id = static_cast<uint32_t>(event.a);
  if (event.type != EVT_USE || girl == nullptr || (id != kGirl && girl->Contains(id) == 0)) {
    return;
  }
  if (state.GetVar(kGirlUsed) == 0) {
    state.SetVar(kGirlUsed, 1);
    scene.SetVerbText3(kGirl, kWordHoldHands);
  }
  ShowTheGirlsUseWord();
  if (state.GetVar(kUseStages[std::size(kUseStages) - 1].stage) == 1) FinalScene();
}

void CRoom20006::ShowTheGirlsUseWord() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  for (size_t i = 0; i < std::size(kUseStages); ++i) {
    if (state.GetVar(kUseStages[i].stage) != 1) continue;
    if (i > 0) state.SetVar(kUseStages[i - 1].stage, 0);
    scene.SetVerbText3(kGirl, kUseStages[i].word);
  }
}

void CRoom20006::FinalScene() {
  steps::HeroAct(*this, ACTOR_DO_TURN, 0);
  steps::PlayHeroDouble(*this, {.clip = kStandIn,
                                .shadow = kStandInShadow,
                                .passes = 3,
                                .fps = 2,
                                .frames = {1, 1},
                                .shadowAlways = true});
}

void CRoom20006::UseItemOnNpc(const CRoomEvent& event) {
  if (!steps::ItemUsedOn(event, kGiftForTheKeeper, kKeeper)) return;
  CScene& scene = steps::SceneOf(*this);
  scene.AddItem(kKeepersPictureItem);
  steps::Show(scene, kKeepersPicture, 0);
}

void CRoom20006::ItemLines() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (HeroFree(scene) && steps::TakePending(scene, kHeroLine11431Due, kGirl)) {
    steps::Show(scene, kKeeperRest, 0);
    if (CSpriteGroup* girl = steps::FindGroup(scene, kGirl)) girl->SetListenClip(0x20B78);
    scene.HeroSay(11431);
  }
  if (ConditionsA(scene) && state.GetVar(kHostStoryDue) != 0) {
    state.SetVar(kHostStoryDue, 0);
    state.SetVar(kStoryQuestionOpen, 1);
    if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(kHostPose);
    scene.SetTextEnabled(11148, true);
    scene.SetTextEnabled(11080, false);
  }
  for (const PoseChange& change : kPoseChanges) {
    if (!steps::TakePending(scene, change.flag, kHost)) continue;
    steps::Show(scene, change.show, 1, steps::kForced);
    for (uint32_t id : change.hide) steps::Show(scene, id, 0, steps::kForced);
    if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(change.show);
    scene.HeroSay(change.line);
  }
  if (!steps::IsLocked(scene, kGirl) && HeroFree(scene) &&
      steps::TakePending(scene, kKeeperRestDue, kKeeper)) {
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) keeper->SetListenClip(kKeeperRest);
  }
  if (state.GetVar(kRoom20007State) == 0 &&
      steps::TakePending(scene, kPainterAtWorkDue, kPainter)) {
    steps::Show(scene, kPainterWorking, 1);
    steps::ShowAll(scene, {kPainterRest, kPainterRestBelow}, 0);
    steps::PlayClip(scene, kPainterWorking);
  }
  if (state.GetVar(kRoom10005SequenceRan) == 1) {
    state.SetVar(kRoom10005SequenceRan, 0);
    steps::WalkHeroTo(*this, 488, 166);
    steps::HeroAct(*this, ACTOR_DO_TURN, 135);
    steps::InputOn(scene);
    scene.HeroSay(11417);
  }
}

int CRoom20006::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  if (GetOwner()->GetScene() == nullptr) return 1;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  const bool arrival = state.GetVar(kOpeningArrival) != 0;
  if (!arrival && steps::IsVisible(scene, kKeeperAtWorkBelow)) {
    for (int frame = 1; frame <= 3; ++frame) {
      steps::SoundOnFrame(scene, kKeeperAtWorkBelow, frame, kAtWorkSound);
    }
  }
  PlayAmbientSound();
  if (!arrival) ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  if (state.GetVar(kHostPoseChange) == 1) {
    steps::Swap(scene, kHostOtherPose, kHostPose, steps::kForced);
    state.SetVar(kHostPoseChange, 0);
  }
  // The keeper's activity pauses on its first frame while the keeper talks.
  const bool keeperFree = !steps::IsLocked(scene, kKeeper);
  CAnimSprite* activity = steps::FindClip(scene, kActivityClip);
  if (activity != nullptr && steps::IsVisible(scene, kActivityClip) && !keeperFree &&
      state.GetVar(kActivityRunning) == 1) {
    state.SetVar(kActivityRunning, 0);
    activity->Play(PLAY_STOPPED);
    steps::ToFirstFrame(scene, kActivityClip);
  }
  if (activity != nullptr && steps::IsVisible(scene, kKeeperAtWork) && keeperFree &&
      state.GetVar(kActivityRunning) == 0) {
    state.SetVar(kActivityRunning, 1);
    steps::PlayClip(scene, kActivityClip);
  }
  if (state.GetVar(kRoom20007State) == 0 && !arrival) {
    steps::Show(scene, kShadowPicture, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

}  // namespace room20006
