// Room 0x800005's scripts: the door, which works once line 31088 took its
// item, the two characters' idle clips, the picture taken after the
// departure scene, the call to room 0x800007, the three exits, and the line
// hooks with the departure scene of lines 31096 and 31099.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

constexpr uint32_t kHub = 0x800002;

const CExit kExits[] = {
    {.rect = {0, 210, 22, 240}, .walkPoint = {34, 231}, .target = kHub, .cursor = 9},
    {.rect = {617, 110, 640, 240}, .walkPoint = {602, 235}, .target = kHub, .cursor = 5},
    {.rect = {530, 60, 552, 177},
     .walkPoint = {521, 197},
     .target = 0x800004,
     .cursor = 4,
     .conditionVar = kDoorOpen},
};
// Each exit's flag, which tells the hub's Start by which door the hero
// comes. It is set only once the exit is taken: a walk to the exit that a
// new tap cut short must not leave a flag that places the hero at that door
// when he later leaves by the other one.
constexpr uint32_t kExitFlags[] = {kCameFrom800005Left, kCameFrom800005Right, 0};

// Each character alternates its two idle clips, two passes each.
constexpr steps::ClipStep kFirstIdleChain[] = {{kFirstIdle, kFirstIdle2},
                                               {kFirstIdle2, kFirstIdle}};
constexpr steps::ClipStep kSecondIdleChain[] = {{kSecondIdle, kSecondIdle2},
                                                {kSecondIdle2, kSecondIdle}};

void ShowAndPlay(CScene& scene, std::initializer_list<uint32_t> ids) {
  steps::ShowAll(scene, ids, 1);
  for (uint32_t id : ids) steps::PlayClip(scene, id);
}

// Before line 31088: the keeper takes the item that makes the door work.
void TakeDoorItem(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeper);
  steps::SceneOf(room).RemoveItem(kDoorItem, 0);
  room.GetGameState()->SetVar(kDoorUsable, 1);
}

void HeroPointsAtTheKeeper(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeper);
}
void HeroPointsAtTheDoor(CRoom800005& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoor);
}
void HeroTurnsLeft(CRoom800005& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 135); }

// Before lines 31096 and 31099: the hero's double sets off the clip at the
// left, and the two characters go, taking the item with them.
void DepartureScene(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  for (uint32_t id : {0x21F04u, 0x21F0Cu, 0x21F05u, 0x21F0Du, 0x21F06u, 0x21F0Eu, 0x21F07u,
                      kHeroDouble, kFlash}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetRepeatCount(1);
  }
  steps::Show(scene, kHeroDouble, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroDouble);
  steps::WaitForFrame(room, kHeroDouble, 20);
  ShowAndPlay(scene, {kFlash});
  steps::WaitForClip(room, kHeroDouble);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeroDouble, kShadow}, 0);
  ShowAndPlay(scene, {kFirstGoes[0], kSecondGoes[0]});
  steps::ShowAll(scene, {kFirstIdle, kSecondIdle, kFirstIdle2, kSecondIdle2}, 0);
  steps::PlaySound(scene, kDepartureSound);
  steps::WaitForClip(room, kSecondGoes[0]);
  ShowAndPlay(scene, {kFirstGoes[1], kSecondGoes[1]});
  steps::ShowAll(scene, {kFirstGoes[0], kSecondGoes[0]}, 0);
  steps::WaitForClip(room, kSecondGoes[1]);
  ShowAndPlay(scene, {kFirstGoes[2], kSecondGoes[2]});
  steps::ShowAll(scene, {kFirstGoes[1], kSecondGoes[1]}, 0);
  steps::WaitForClip(room, kFirstGoes[2]);
  ShowAndPlay(scene, {kFirstGoes[3]});
  steps::Show(scene, kFirstGoes[2], 0);
  steps::WaitForClip(room, kSecondGoes[2]);
  steps::Show(scene, kSecondGoes[2], 0);
  steps::WaitForClip(room, kFirstGoes[3]);
  steps::StopSound(scene, kDepartureSound);
  steps::Show(scene, kFirstGoes[3], 0);
  scene.RemoveItem(kDepartureItem, 0);
  room.GetGameState()->SetVar(kDeparted, 1);
  scene.SetTextEnabled(31015, false);
}

// Line 31016: both characters speak in clips of their own, with a sound.
void BothSpeak(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShowAndPlay(scene, {kFirstTalk, kSecondTalk});
  steps::ShowAll(scene, {kFirstIdle, kFirstIdle2, kSecondIdle, kSecondIdle2}, 0);
  steps::PlaySound(scene, kTalkSound);
}

void BothIdleAgain(CRoom800005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ShowAndPlay(scene, {kFirstIdle, kSecondIdle});
  steps::ShowAll(scene, {kFirstTalk, kSecondTalk}, 0);
}

using Hook = steps::LineHook<CRoom800005>;
constexpr Hook kLineActions[] = {
    {31088, TakeDoorItem},
    {31090, HeroPointsAtTheKeeper},
    {31096, DepartureScene},
    {31099, DepartureScene},
    {31016, BothSpeak},
    {31025, HeroTurnsLeft},
    {{31024, 31027}, HeroPointsAtTheDoor},
};
constexpr Hook kLinesDone[] = {
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {31016, BothIdleAgain},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800005

int CRoom800005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (OperateDoor(event) == 0 || AnimateIdle() == 0 || TakeItem(event) == 0 ||
      HandleExits(event) == 0) {
    return 0;
  }
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

int CRoom800005::OperateDoor(const CRoomEvent& event) {
  using namespace room800005;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor ||
      GetGameState()->GetVar(kDoorUsable) != 1) {
    return 1;
  }
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 527, 190);
  steps::ToggleDoor(steps::SceneOf(*this), kDoorRow);
  return 1;
}

int CRoom800005::AnimateIdle() {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kFirst)) steps::RunClipChain(scene, kFirstIdleChain);
  if (!steps::IsLocked(scene, kSecond)) steps::RunClipChain(scene, kSecondIdleChain);
  return 1;
}

int CRoom800005::TakeItem(const CRoomEvent& event) {
  using namespace room800005;
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kPicture &&
      GetGameState()->GetVar(kDeparted) == 1) {
    steps::PickUpItem(*this, {kPicture, kGivenItem, kPictureTaken, ACTOR_DO_GESTURE_5});
  }
  return area80::CallToRoom800007(*this);
}

int CRoom800005::HandleExits(const CRoomEvent& event) {
  using namespace room800005;
  for (size_t i = 0; i < std::size(kExits); ++i) {
    if (TakeExit(*this, kExits[i], event) != ExitResult::Left) continue;
    if (kExitFlags[i] != 0) GetGameState()->SetVar(kExitFlags[i], 1);
    return 0;
  }
  return 1;
}

int CRoom800005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  if (steps::ClipDone(scene, kFlash)) steps::Show(scene, kFlash, 0);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  steps::SoundOnFrame(scene, kFlash, 6, kFlashSound);
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  return 1;
}

int CRoom800005::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800005::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom800005::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800005::kLinesDone, lineIndex, textId);
  return 1;
}
