// Room 0x10002's event scripts: an item taken, the two pairs of clips that
// open and close (one of them the door), the exit through the door, the
// receptacle's item puzzle, and the frame sounds and cursor of each frame.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10002Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10002 {

namespace {

// Given on every frame on which they hold: a playing sound goes on.
const steps::FrameCue kFrameCues[] = {
    {kFrameSoundClip, 1, steps::CueAction::Sound, kFrameSoundFirst},
    {kFrameSoundClip, 9, steps::CueAction::Sound, kFrameSoundSecond},
    {kReplacedClip, steps::kLastFrame, steps::CueAction::Sound, kReplacedSound}};

const CExit kExits[] = {{.rect = {227, 35, 254, 106},
                         .walkPoint = {245, 125},
                         .target = kNextRoom,
                         .cursor = 5,
                         .conditionVar = kDoor10002Open}};

// A pair of clips drawn from one entry: the closed one plays forward to
// open, the open one backward to close.
struct Pair {
  uint32_t closed;
  uint32_t open;
  uint32_t var;
  ActorAction gesture;
  uint32_t openSound;
  uint32_t closeSound;
};
constexpr Pair kLeftPair = {kLeftClosed,        kLeftOpenClip,  kLeftPairOpen,
                            ACTOR_DO_GESTURE_5, kLeftOpenSound, kLeftCloseSound};
constexpr Pair kDoor = {kDoorClosed,        kDoorOpenClip,  kDoor10002Open,
                        ACTOR_DO_GESTURE_4, kDoorOpenSound, kDoorCloseSound};
// The frame the open clip is left on after closing.
constexpr int kClosedFrame = 6;

// The items the receptacle takes, with the flag each sets.
struct Placed {
  uint32_t item;
  uint32_t flag;
};
constexpr Placed kPlaced[] = {{kItemA0005, kPlacedA0005},
                              {0xA0047, kPlacedA0047},
                              {0xA0045, kPlacedA0045},
                              {kItemA0004, kPlacedA0004}};

// Every item placed.
constexpr uint32_t kAllPlaced[] = {kPlacedA0005, kPlacedA0047, kPlacedA0045, kPlacedA0004};

void OperatePair(CRoom& room, const Pair& pair, const CRoomEvent& event) {
  if (event.type != EVT_USE) return;
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  const auto a = static_cast<uint32_t>(event.a);
  if (a == pair.closed) {
    steps::ObjectGesture(room, pair.gesture, pair.closed);
    if (state.GetVar(pair.var) != 0) return;
    state.SetVar(pair.var, 1);
    steps::PlaySound(scene, pair.openSound);
    steps::PlayClipAndWait(room, pair.closed, {.repeat = 1});
    steps::ToFirstFrame(scene, pair.closed);
    steps::Swap(scene, pair.open, pair.closed);
  } else if (a == pair.open) {
    steps::ObjectGesture(room, pair.gesture, pair.open);
    if (state.GetVar(pair.var) != 1) return;
    state.SetVar(pair.var, 0);
    steps::PlaySound(scene, pair.closeSound);
    steps::PlayClipAndWait(room, pair.open, {.repeat = 1, .direction = steps::kBackward});
    if (CAnimSprite* clip = steps::FindClip(scene, pair.open)) clip->SetFrame(kClosedFrame);
    steps::Swap(scene, pair.closed, pair.open);
  }
}

}  // namespace

void RunReceptacle(CScene& scene) {
  steps::PlayClip(scene, kReceptacleClip);
  steps::PlaySound(scene, kReceptacleSound);
}

}  // namespace room10002

int CRoom10002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room10002;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  TakeItem(event);
  OperateLeftClips(event);
  OperateDoor(event);
  if (HandleExit(event) == 0) return 0;
  PlaceItems(event);
  if (steps::TakeCameFrom(steps::SceneOf(*this), kCameFrom20006)) PlayArrival();
  return LeaveAfterArrival();
}

void CRoom10002::TakeItem(const CRoomEvent& event) {
  using namespace room10002;
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kPictureA0005) {
    steps::PickUpItem(*this, {kPictureA0005, kItemA0005, kTookA0005, ACTOR_DO_GESTURE_4});
  }
}

void CRoom10002::OperateLeftClips(const CRoomEvent& event) {
  using namespace room10002;
  OperatePair(*this, kLeftPair, event);
}

void CRoom10002::OperateDoor(const CRoomEvent& event) {
  using namespace room10002;
  OperatePair(*this, kDoor, event);
}

int CRoom10002::HandleExit(const CRoomEvent& event) {
  return HandleExits(*this, room10002::kExits, event);
}

void CRoom10002::PlaceItems(const CRoomEvent& event) {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (event.type == EVT_ITEM_USE) {
    for (const Placed& placed : kPlaced) {
      if (steps::ItemUsedOn(event, placed.item, kReceptacle)) {
        scene.RemoveItem(placed.item, 0);
        state.SetVar(placed.flag, 1);
        if (state.GetVar(kSlotMade) == 0) {
          MakeSlotSpot(scene);
          state.SetVar(kSlotMade, 1);
        }
      }
      if (steps::ItemUsedOn(event, placed.item, kSlotSpot)) {
        scene.RemoveItem(placed.item, 0);
        state.SetVar(placed.flag, 1);
      }
    }
    if (steps::ItemUsedOn(event, kItemA0021, kCoverSpot) && steps::AllSet(scene, kAllPlaced) &&
        state.GetVar(kReceptacleRan) != 0) {
      scene.RemoveItem(kItemA0021, 0);
      scene.AddItem(kItemA0003);
    }
  }
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kReceptacle) {
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kReceptacle);
    RunReceptacle(scene);
  }
  // Not while a conversation holds the hero.
  if (steps::AllSet(scene, kAllPlaced) && state.GetVar(kReceptacleRan) == 0 &&
      !steps::IsLocked(scene, CScene::kHeroId)) {
    ScriptSleep(2500);
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kReceptacle);
    state.SetVar(kReceptacleRan, 1);
    MakeCoverSpot(scene);
    RunReceptacle(scene);
  }
}

int CRoom10002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  steps::RunFrameCues(scene, kFrameCues);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  // The receptacle's clip runs as long as its sound.
  if (const auto* sound = steps::FindSound(scene, kReceptacleSound);
      sound != nullptr && sound->IsFinished() != 0) {
    if (CAnimSprite* clip = steps::FindClip(scene, kReceptacleClip)) clip->Play(PLAY_STOPPED);
  }
  return 1;
}
