// Room 0x10003's scripts: the scripted arrival of a new game with its
// cutscene, the two exits, the door, the two departures with the group to
// room 0x10005, the ambient cycle, and the line hooks of its scenes.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10003Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10003 {

namespace {

constexpr uint32_t kOpeningCutscene = 0x400002;

const CExit kExits[] = {
    {.rect = {300, 90, 326, 173},
     .walkPoint = {340, 194},
     .target = 0x10002,
     .cursor = 10,
     .conditionVar = kDoor10002Open},
    {.rect = {0, 60, 35, 145}, .walkPoint = {22, 153}, .target = 0x10004, .cursor = 10}};

// One side of the door: the clip used, how it plays (-1: its own direction),
// the frame it is left on (-1: its first), the clip that takes its place,
// the open state it needs and the one it leaves, and its sound.
struct DoorSide {
  uint32_t clip;
  int direction;
  int endFrame;
  uint32_t other;
  int32_t needs;
  int32_t leaves;
  uint32_t sound;
};
// The closed door plays backward to open.
constexpr DoorSide kOpenDoor = {kDoorClosed, 1, 6, kDoorOpen, 0, 1, 0xD0024};
constexpr DoorSide kCloseDoor = {kDoorOpen, -1, -1, kDoorClosed, 1, 0, 0xD0025};

void OperateDoorSide(CRoom& room, const DoorSide& side) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 330, 172);
  if (state.GetVar(kDoor10002Open) != side.needs) return;
  CAnimSprite* clip = steps::FindClip(scene, side.clip);
  if (clip != nullptr) {
    clip->SetRepeatCount(1);
    if (side.direction >= 0) clip->SetDirection(side.direction);
  }
  state.SetVar(kDoor10002Open, side.leaves);
  if (auto* sound = steps::FindSound(scene, side.sound)) {
    sound->SetLoopCount(1);
  }
  steps::PlaySound(scene, side.sound);
  steps::PlayClipAndWait(room, side.clip);
  if (clip != nullptr) clip->SetFrame(side.endFrame >= 0 ? side.endFrame : clip->FirstFrame());
  steps::Swap(scene, side.other, side.clip);
}

const steps::ClipStep kAmbient[] = {
    {0x2030E, 0x2030F, {.repeat = 1, .fps = 8}},
    {0x2030F, 0x20310, {.repeat = 1, .fps = 8}},
    {0x20310, 0x2030E, {.repeat = 1, .fps = 8}},
};

// The hero leaves the room inside the departure's clip.
void DepartWithFirstState(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::Show(scene, kFirstDeparture, 1);
  steps::ShowHero(scene, 0);
  steps::ShowAll(scene, {kFirstStateChild, kFirstStateClip}, 0);
  steps::PlayClip(scene, kFirstDeparture, {.repeat = 1});
  steps::PlaySound(scene, 0xD0027);
  steps::PlaySound(scene, 0xD0028);
  steps::WaitForFrame(room, kFirstDeparture, 0, WAIT_LAST);
  room.GetGameState()->SetVar(kFirstState, 0);
  room.GetGameState()->SetVar(kRoom10005SequenceDue, 1);
}

void DepartWithSecondState(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::ShowHero(scene, 0);
  steps::ShowAll(scene, {kSecondStateChild, kSecondStateClip}, 0);
  // Shown as it starts.
  steps::Show(scene, kSecondDeparture, 1);
  steps::PlayClipAndWait(room, kSecondDeparture, {.repeat = 1});
  room.GetGameState()->SetVar(kRoom10003SecondState, 0);
}

// The opening of the scenes of texts 3103 and 3091: the group's clips give
// way to the scene's, the hero to its double (with its shadow).
void BeginScene(CScene& scene) {
  steps::ShowAll(scene, {kSceneClip, kSceneDouble}, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowAll(scene,
                 {kFirstStateClip, kGroupPicture, kSceneEnd, kFirstStateChild, kSecondStateClip,
                  kSecondStateChild},
                 0);
  steps::ShowHero(scene, 0);
}

// The double and the scene's clip play together, the double `passes` times.
void PlayScene(CScene& scene, int passes) {
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneDouble)) {
    clip->SetRepeatCount(static_cast<uint32_t>(passes));
    clip->SetFps(10);
  }
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneClip)) clip->SetDirection(1);
  steps::PlayClip(scene, kSceneDouble);
  steps::PlayClip(scene, kSceneClip);
}

void Stop(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// A character of the group bows and leaves: its clip played backward once at
// 3 frames a second with its sound.
void GroupBow(CRoom& room, uint32_t clipId) {
  CScene& scene = steps::SceneOf(room);
  CAnimSprite* clip = steps::FindClip(scene, clipId);
  if (clip != nullptr) clip->SetFps(3);
  steps::PlaySound(scene, 0xD0022);
  if (clip != nullptr) {
    clip->SetRepeatCount(1);
    clip->SetDirection(1);
  }
}

void GestureAtTheSpot(CRoom10003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSpot);
}

// The scene played once, the group's picture left in its place.
void PlayTheSceneOnce(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.ScriptSleep(1000);
  BeginScene(scene);
  PlayScene(scene, 1);
  steps::WaitForClip(room, kSceneDouble);
  Stop(scene, kSceneClip);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kGroupPicture, 1);
  steps::ShowAll(scene, {kSceneClip, kSceneDouble, kShadow}, 0);
}

constexpr steps::NumberedBand kSceneBands[] = {{1, 117, 239}, {2, 101, 169}, {4, 0, 239}};

// The group takes its first state; the hero walks on another map.
void GroupTakesItsFirstState(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  steps::ShowAll(
      scene, {kFirstStateClip, kSceneEnd, kFirstStateChild, kSecondStateClip, kSecondStateChild},
      0);
  steps::Show(scene, kSceneDouble, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::ChooseWalkMap(scene, kSceneWalkMap, kSceneBands);
  steps::PlayClip(scene, kSceneDouble, {.repeat = 4, .fps = 10});
  steps::Show(scene, kSceneClip, 1);
  steps::Show(scene, kGroupPicture, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneClip)) {
    clip->SetDirection(1);
    clip->SetRepeatCount(14);
  }
  steps::PlayClipAndWait(room, kSceneClip);
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneEnd)) {
    clip->SetDirection(1);
    clip->SetRepeatCount(1);
  }
  steps::Swap(scene, kSceneEnd, kSceneClip);
  steps::PlayClip(scene, kSceneEnd);
  steps::WaitForClip(room, kSceneDouble);
  Stop(scene, kSceneClip);
  Stop(scene, kSceneEnd);
  steps::Swap(scene, kFirstStateClip, kSceneEnd);
  steps::Show(scene, kFirstStateChild, 1);
  state.SetVar(kFirstState, 1);
  state.SetVar(kPictureInPlace, 1);
  steps::Swap(scene, kPicture, kSceneDouble);
  steps::Show(scene, kShadow, 0);
  steps::ShowHero(scene, 1);
  scene.SetTextEnabled(3012, false);
  scene.RemoveItem(kItemA0003, 0);
}

// The scene begins and plays on through the lines that follow.
void BeginTheLongScene(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  BeginScene(scene);
  PlayScene(scene, 28);
}

// The character of the group that is shown bows, and the departure with it
// is raised.
void GroupBowsToDepart(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  if (steps::IsVisible(scene, kFirstStateChild)) {
    steps::InputOff(scene);
    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kGroup);
    GroupBow(room, kFirstStateChild);
    steps::PlayClip(scene, kFirstStateChild);
    steps::WaitForFrame(room, kFirstStateChild, 0, WAIT_LAST);
    steps::WalkHeroTo(room, 525, 197);
    state.SetVar(kDepartFirst, 1);
  }
  if (steps::IsVisible(scene, kSecondStateChild)) {
    steps::InputOff(scene);
    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSecondStateChild);
    GroupBow(room, kSecondStateChild);
    steps::PlayClipAndWait(room, kSecondStateChild);
    state.SetVar(kDepartSecond, 1);
  }
}

// The scene ends with one item given for another.
void EndTheSceneWithTheItem(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.ScriptSleep(3000);
  steps::PlaySound(scene, 0xD0026);
  Stop(scene, kSceneDouble);
  Stop(scene, kSceneClip);
  scene.AddItem(kItemA0021);
  scene.RemoveItem(kItemA0042, 0);
  steps::ShowAll(scene, {kSceneDouble, kShadow}, 0);
  steps::ShowHero(scene, 1);
  room.GetGameState()->SetVar(kGaveA0021, 1);
}

using Hook = steps::LineHook<CRoom10003>;

constexpr Hook kLineActions[] = {
    {3091, GestureAtTheSpot},   {3101, GestureAtTheSpot},          {3103, PlayTheSceneOnce},
    {3093, steps::Pause<2500>}, {{3010, 3095}, steps::Pause<500>},
};

constexpr Hook kLinesDone[] = {
    {3103, GroupTakesItsFirstState}, {3091, BeginTheLongScene},          {3081, GroupBowsToDepart},
    {3094, EndTheSceneWithTheItem},  {{3095, 3091}, steps::Pause<2000>}, {3101, steps::Pause<1000>},
    {3093, steps::Pause<5000>},
};

}  // namespace

}  // namespace room10003

int CRoom10003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room10003;
  if (GetGameState()->GetVar(kOpeningArrival) == 1) return ArrivalCutscene();
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  if (DepartureScenes(event) == 0) return 0;
  return AnimateAmbient();
}

int CRoom10003::ArrivalCutscene() {
  using namespace room10003;
  // Nothing interrupts it: the hero walks to the spot, the cutscene plays,
  // and he goes back to room 0x10002, where the player takes over.
  return steps::ScriptedDeparture(
      *this, {.trigger = kOpeningArrival, .target = 0x10002}, [](CRoom& room) {
        CScene& scene = steps::SceneOf(room);
        if (const CSprite* spot = steps::FindSprite(scene, kArrivalSpot)) {
          steps::WalkHeroTo(room, spot->m_ptWalkPoint.x, spot->m_ptWalkPoint.y);
        }
        steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kArrivalSpot);
        steps::CutsceneRequest(room, kOpeningCutscene);
        scene.EnableInput(1, 1);
        scene.FreezeScreen(0);
        steps::StartMusicAtLoop(scene, kTrack, kLoopStart, kLoopEnd, 0);
        steps::InputOff(scene);
        room.GetGameState()->SetVar(kOpeningArrival, 0);
        room.GetGameState()->SetVar(kRoom10003ArrivalRan, 1);
        steps::WalkHeroTo(room, 344, 153);
      });
}

int CRoom10003::HandleExits(const CRoomEvent& event) {
  return ::HandleExits(*this, room10003::kExits, event);
}

int CRoom10003::OperateDoor(const CRoomEvent& event) {
  using namespace room10003;
  if (event.type != EVT_USE) return 1;
  const auto a = static_cast<uint32_t>(event.a);
  if (a == kDoorClosed) OperateDoorSide(*this, kOpenDoor);
  if (a == kDoorOpen) OperateDoorSide(*this, kCloseDoor);
  return 1;
}

int CRoom10003::DepartureScenes(const CRoomEvent& event) {
  using namespace room10003;
  if (event.type == EVT_ITEM_USE && (steps::ItemUsedOn(event, kItemA0042, kSpot) ||
                                     steps::ItemUsedOn(event, kItemA0003, kSpot))) {
    steps::HeroAct(*this, ACTOR_DO_TURN, 180);
  }
  if (steps::ScriptedDeparture(*this, {.trigger = kDepartFirst, .target = 0x10005},
                               &DepartWithFirstState) == 0) {
    return 0;
  }
  return steps::ScriptedDeparture(*this, {.trigger = kDepartSecond, .target = 0x10005},
                                  &DepartWithSecondState);
}

int CRoom10003::AnimateAmbient() {
  using namespace room10003;
  steps::RunClipChain(steps::SceneOf(*this), kAmbient);
  return 1;
}

int CRoom10003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room10003::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom10003::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10003::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10003::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10003::kLinesDone, lineIndex, textId);
  return 1;
}
