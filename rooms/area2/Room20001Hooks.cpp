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

using Hook = steps::LineHook<CRoom20001>;

// One handler serves two lists: line actions 6062, 6064 and 6812, and lines done 6052 and 6055.
// Like every hook here, it ignores the line index and the text id.
void OpenTheSideDoor(CRoom20001& room, uint32_t, int) { room.OpenSideDoor(); }

void HeroTakesTheTool(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kToolPicture);
  scene.AddItem(kToolItem);
  steps::Swap(scene, kToolUsed, kToolPicture);
  // Switches off the six lines that are about the tool, so they are not offered again.
  steps::SwitchTexts(scene, {6016, 6017, 6018, 6019, 6317, 6387}, false);
}

void HeroAddsTheLastWord(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::EnableAndSay(scene, 6459);
}

// Sets kLentItemTaken to 1, the flag that the scripted return in ItemScenes sets back to 0.
void HeroTakesTheLentItem(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 248, 175);
  scene.AddItem(kLentItem);
  steps::Show(scene, kLentPicture, 0);
  room.GetGameState()->SetVar(kLentItemTaken, 1);
}

void HeroHandsTheCarerTheItem(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
  scene.RemoveItem(0xA0102, 0);
  steps::Show(scene, kHandedItem, 1);
}

void HeroTurnsBackToTheCarer(CRoom20001& room, uint32_t, int) {
  steps::SceneOf(room).ClearSelection();
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
  // kLine6706Said is set only here, after the selection is cleared and the hero gestures to the
  // carer.
  room.GetGameState()->SetVar(kLine6706Said, 1);
}

void HeroGesturesAtTheDoor(CRoom20001& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoor);
}

void HeroGesturesAtTheSideDoor(CRoom20001& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSideDoor);
}

void HeroGesturesToTheCarer(CRoom20001& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
}

void PlayTheSlowHeroDouble(CRoom20001& room, uint32_t, int) {
  // The slow and quick doubles share the shadow picture and differ only in the two numbers given
  // with it.
  steps::PlayHeroDouble(room, {kSlowDouble, kShadow, 2, 1});
}

void PlayTheQuickHeroDouble(CRoom20001& room, uint32_t, int) {
  steps::PlayHeroDouble(room, {kQuickDouble, kShadow, 1, 3});
}

void CarerListensAgain(CRoom20001& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kCarerListen, kCarerLooksAside, steps::kForced);
}

void SpeakerGoesToRest(CRoom20001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kRoom20001SpeakerRests, 1);
}

void CarerGivesTheGift(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
  scene.AddItem(kCarerGift);
  // Two other items leave the inventory as the gift arrives.
  scene.RemoveItem(0xA01A1, 0);
  scene.RemoveItem(0xA00E2, 0);
  // From here the carer listens with the gift clip, until OnEventSync swaps it back once
  // kCarerListens is 1.
  if (CSpriteGroup* carer = steps::FindGroup(scene, kCarer)) carer->SetListenClip(kCarerGiftListen);
  // Raises kFlickerShown, the page's flag for the flicker clip.
  room.GetGameState()->SetVar(kFlickerShown, 1);
}

void CarerGoesOffAndComesBack(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCarer);
  steps::Show(scene, kCarer, 0, steps::kForced);
  steps::Show(scene, kCarerGoesOff, 1, steps::kForced);
  // Each clip is waited for before the next begins: the going-off clip, then the coming-back clip
  // swapped in and played, then the sound.
  steps::PlayClipAndWait(room, kCarerGoesOff, {.repeat = 1, .fps = 5});
  steps::SwapAndPlay(room, kCarerComesBack, kCarerGoesOff, {.repeat = 1, .fps = 5});
  steps::PlaySound(scene, kCarerSound);
  steps::Swap(scene, kCarerListen, kCarerComesBack, steps::kForced);
  // kCarerListens is set last. It stops AnimateIdleB, lets OnEventSync replace the gift listen
  // clip, and is taken by UpdateNews through TakePending.
  room.GetGameState()->SetVar(kCarerListens, 1);
}

void CarerLooksAside(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kCarer, 0, steps::kForced);
  steps::Show(scene, kCarerLooksAside, 1, steps::kForced);
  steps::PlayClipAndWait(room, kCarerLooksAside, steps::HoldFirst(4, 1, 1));
}

void CarerUsesTheGivenItem(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kCarer, 0, steps::kForced);
  steps::Show(scene, kCarerUsesItem, 1, steps::kForced);
  steps::PlayClipAndWait(room, kCarerUsesItem, {.repeat = 1, .fps = 5});
  steps::PlaySound(scene, kCarerSound);
  // Played where it stands: hidden, as when the item was not handed over
  // in this visit, it plays unseen.
  steps::PlayClipAndWait(room, kHandedItem, {.repeat = 1});
  // The listen clip takes the place of the use clip before the handed item is hidden.
  steps::Swap(scene, kCarerListen, kCarerUsesItem, steps::kForced);
  steps::Show(scene, kHandedItem, 0);
}

void ShowTheHeroAgain(CRoom20001& room, uint32_t, int) { steps::ShowHero(steps::SceneOf(room), 1); }

void HeroAnswers(CRoom20001& room, uint32_t, int) { steps::SceneOf(room).HeroSay(6252); }

// The same steps ItemScenes runs when the shelf picture is used while the carer is away.
void HeroTakesTheShelfItem(CRoom20001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 250, 192);
  scene.AddItem(kShelfItem);
  steps::Show(scene, kShelfPicture, 0);
  room.GetGameState()->SetVar(kShelfItemTaken, 1);
}

void NoteLine6352(CRoom20001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kLine6352Said, 1);
}

// Sets kWatcherPlays, which UpdateNews takes with TakePending to play the watcher's idle clip.
void LetTheWatcherPlay(CRoom20001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kWatcherPlays, 1);
}

// Hooks run while a line is spoken, through OnLineAction. Each row pairs one text id, a list of
// ids or a range with its handler.
constexpr Hook kLineActions[] = {
    {{6062, 6064, 6812}, OpenTheSideDoor},
    {6700, HeroTakesTheTool},
    {steps::Texts::Range(6455, 6458), HeroAddsTheLastWord},
    {6761, HeroTakesTheLentItem},
    {6686, HeroHandsTheCarerTheItem},
    {6706, HeroTurnsBackToTheCarer},
    {6039, HeroGesturesAtTheDoor},
    {6780, HeroGesturesAtTheSideDoor},
    {6012, PlayTheSlowHeroDouble},
    {6581, PlayTheQuickHeroDouble},
    {6543, CarerListensAgain},
};

// Hooks run once a line has finished, through OnLineDone. 6012 appears in both tables.
constexpr Hook kLinesDone[] = {
    {6703, SpeakerGoesToRest},
    {{6052, 6055}, OpenTheSideDoor},
    {6733, CarerGivesTheGift},
    {6743, CarerGoesOffAndComesBack},
    {6745, HeroGesturesToTheCarer},
    // The carer looks aside after every other line of the series from 6532.
    {{6532, 6534, 6536, 6538, 6540}, CarerLooksAside},
    {6694, CarerUsesTheGivenItem},
    {6012, ShowTheHeroAgain},
    {6243, HeroAnswers},
    {6107, HeroTakesTheShelfItem},
    {{6388, 6030}, steps::Pause<2000>},
    {6352, NoteLine6352},
    {6253, LetTheWatcherPlay},
};

}  // namespace
}  // namespace room20001

// Door 0x2060A opens and is no longer an object to use: the exit to room
// 0x20003 stands open until the hero comes back from there.
void CRoom20001::OpenSideDoor() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  // Every frame, forward, once.
  if (CAnimSprite* door = steps::FindClip(scene, kSideDoor)) {
    door->SetPingPong(0);
    door->SetMode(ANIM_ALL);
  }
  // kSideDoorOpen is the conditionVar of the exit to 0x20003, so the exit opens as soon as the
  // door is set to play.
  GetGameState()->SetVar(kSideDoorOpen, 1);
  steps::PlayClip(scene, kSideDoor, {.repeat = 1, .direction = steps::kForward});
  steps::PlaySound(scene, kDoorSound);
  // Removing the door from the interactive objects means it cannot be used a second time.
  scene.RemoveInteractive(kSideDoor, 0);
}

int CRoom20001::OnLineAction(int lineIndex, uint32_t textId, int) {
  // The result is whatever RunLineHooks returns for this table.
  return steps::RunLineHooks(*this, room20001::kLineActions, lineIndex, textId);
}

int CRoom20001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20001::kLinesDone, lineIndex, textId);
}
