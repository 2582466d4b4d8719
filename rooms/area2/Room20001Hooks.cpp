// Room 0x20001's line hooks: the hero's gestures, the items given and taken,
// the door to room 0x20003 opened, and the carer's and the hero's clips
// played around the lines of the room's conversations.
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20001 {
namespace {

using Hook20001 = steps::LineHook<CRoom20001>;
constexpr int kAny = steps::kAnyLine;

void SetVar20001(CRoom20001& room, uint32_t id, int32_t value) {
  room.GetGameState()->SetVar(id, value);
}

constexpr Hook20001 kLineActions20001[] = {
    {6062, 6062, kAny, [](CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }},
    {6064, 6064, kAny, [](CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }},
    {6812, 6812, kAny, [](CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }},
    {6700, 6700, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kToolPicture);
       scene.AddItem(kToolItem);
       steps::Swap(scene, kToolUsed, kToolPicture);
       for (uint32_t line : {6016, 6017, 6018, 6019, 6317, 6387}) {
         scene.SetTextEnabled(line, false);
       }
     }},
    {6455, 6458, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       scene.SetTextEnabled(6459, true);
       scene.HeroSay(6459);
     }},
    {6761, 6761, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 248, 175);
       scene.AddItem(kLentItem);
       steps::Show(scene, kLentPicture, 0);
       SetVar20001(room, kLentItemTaken, 1);
     }},
    {6686, 6686, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
       scene.RemoveItem(0xA0102, 0);
       steps::Show(scene, 0x20647, 1);
     }},
    {6706, 6706, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::SceneOf(room).ClearSelection();
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
       SetVar20001(room, kLine6706Said, 1);
     }},
    {6039, 6039, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoor);
     }},
    {6780, 6780, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSideDoor);
     }},
    {6012, 6012, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::PlayHeroDouble(room, {0x20648, kShadow, 2, 1});
     }},
    {6581, 6581, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::PlayHeroDouble(room, {0x2064B, kShadow, 1, 3});
     }},
    {6543, 6543, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::Swap(steps::SceneOf(room), kCarerListen, 0x20646, steps::kForced);
     }},
};

constexpr Hook20001 kLinesDone20001[] = {
    {6703, 6703, kAny, [](CRoom20001& room, uint32_t, int) { SetVar20001(room, kOtherIdle, 1); }},
    {6052, 6052, kAny, [](CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }},
    {6055, 6055, kAny, [](CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }},
    {6733, 6733, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
       scene.AddItem(kCarerGift);
       scene.RemoveItem(0xA01A1, 0);
       scene.RemoveItem(0xA00E2, 0);
       if (CSpriteGroup* carer = steps::FindGroup(scene, kCarer)) carer->SetListenClip(0x20643);
       SetVar20001(room, kFlickerShown, 1);
     }},
    {6743, 6743, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
       steps::Show(scene, kCarer, 0, steps::kForced);
       steps::Show(scene, 0x20657, 1, steps::kForced);
       steps::PlayClipAndWait(room, 0x20657, 1, 5);
       steps::Swap(scene, 0x20658, 0x20657, steps::kForced);
       steps::PlayClipAndWait(room, 0x20658, 1, 5);
       steps::PlaySound(scene, kCarerSound);
       steps::Swap(scene, kCarerListen, 0x20658, steps::kForced);
       SetVar20001(room, kCarerListens, 1);
     }},
    {6745, 6745, kAny,
     [](CRoom20001& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
     }},
    {6532, 6540, kAny,
     [](CRoom20001& room, uint32_t textId, int) {
       if (textId % 2 != 0) return;
       CScene& scene = steps::SceneOf(room);
       steps::Show(scene, kCarer, 0, steps::kForced);
       steps::Show(scene, 0x20646, 1, steps::kForced);
       if (CAnimSprite* clip = steps::FindClip(scene, 0x20646)) {
         steps::ApplyPlayback(*clip, steps::HoldFirst(4, 1, 1));
       }
       steps::PlayClipAndWait(room, 0x20646);
     }},
    {6694, 6694, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::Show(scene, kCarer, 0, steps::kForced);
       steps::Show(scene, 0x20649, 1, steps::kForced);
       steps::PlayClipAndWait(room, 0x20649, 1, 5);
       steps::PlaySound(scene, kCarerSound);
       // Played where it stands: hidden, as when line 6686 was not said in
       // this visit, it plays unseen.
       if (CAnimSprite* clip = steps::FindClip(scene, 0x20647)) clip->SetRepeatCount(1);
       steps::PlayClipAndWait(room, 0x20647);
       steps::Swap(scene, kCarerListen, 0x20649, steps::kForced);
       steps::Show(scene, 0x20647, 0);
     }},
    {6012, 6012, kAny,
     [](CRoom20001& room, uint32_t, int) { steps::ShowHero(steps::SceneOf(room), 1); }},
    {6243, 6243, kAny, [](CRoom20001& room, uint32_t, int) { steps::SceneOf(room).HeroSay(6252); }},
    {6107, 6107, kAny,
     [](CRoom20001& room, uint32_t, int) {
       CScene& scene = steps::SceneOf(room);
       steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 250, 192);
       scene.AddItem(kShelfItem);
       steps::Show(scene, kShelfPicture, 0);
       SetVar20001(room, kShelfItemTaken, 1);
     }},
    {6388, 6388, kAny, [](CRoom20001& room, uint32_t, int) { room.ScriptSleep(2000); }},
    {6030, 6030, kAny, [](CRoom20001& room, uint32_t, int) { room.ScriptSleep(2000); }},
    {6352, 6352, kAny, [](CRoom20001& room, uint32_t, int) { SetVar20001(room, StoryFlag07, 1); }},
    {6253, 6253, kAny,
     [](CRoom20001& room, uint32_t, int) { SetVar20001(room, kWatcherPlays, 1); }},
};

}  // namespace
}  // namespace room20001

// Door 0x2060A opens and is no longer an object to use: the exit to room
// 0x20003 stands open until the hero comes back from there.
void CRoom20001::OpenSideDoor() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CAnimSprite* door = steps::FindClip(scene, kSideDoor);
  if (door != nullptr) {
    door->SetPingPong(0);
    door->SetRepeatCount(1);
    door->SetMode(ANIM_ALL);
    door->SetDirection(0);
  }
  GetGameState()->SetVar(kSideDoorOpen, 1);
  if (door != nullptr) door->Play(PLAY_PLAYING);
  steps::PlaySound(scene, kDoorSound);
  scene.RemoveInteractive(kSideDoor, 0);
}

int CRoom20001::OnLineAction(int lineIndex, uint32_t textId, int) {
  using namespace room20001;
  steps::RunLineHooks(*this, kLineActions20001, lineIndex, textId);
  return 1;
}

int CRoom20001::OnLineDone(int lineIndex, uint32_t textId, int) {
  using namespace room20001;
  steps::RunLineHooks(*this, kLinesDone20001, lineIndex, textId);
  return 1;
}
