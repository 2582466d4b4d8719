// Room 0x2000A's line hooks: trades and gifts with the characters, the
// picture taken, the fourth character sent to its second place, and the
// pictures two clips take while a line is spoken.
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000A.h"
#include "rooms/opening/Room2000APage.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room2000A {
namespace {

// The pictures the third character's listen clip takes: its own, and
// raised.
constexpr uint32_t kListenCEntry = 0x80F2B;
constexpr uint32_t kListenCRaisedEntry = 0x80F2D;
// The picture of clip 0x20F39 that the second character's rest clip takes
// once given its item.
constexpr uint32_t kRestBWithItemEntry = 0x80F35;

// The lines switched off when the last character is given its present.
constexpr uint32_t kTextsOffAfterPresent[] = {15016, 15017, 15039, 15024,
                                              15034, 15038, 15109, 15120};

// The character's listen clip takes another picture under the same id.
void RebuildListenC(CScene& scene, uint32_t entry) {
  steps::RebuildClip(scene, kNpcC, kListenC, entry, {240, 49}, 61, 1);
  if (CSpriteGroup* group = steps::FindGroup(scene, kNpcC)) {
    group->SetPriorityOn(1);
    group->SetPriorityPlanes(0x2000000);
  }
}

void HeroTrades(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSecondPlaceHotspot);
  scene.RemoveItem(kItemTraded, 0);
  scene.AddItem(kItemFromTrade);
  room.GetGameState()->SetVar(kTraded, 1);
}

void HeroGivesThePresent(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kNpcD);
  scene.RemoveItem(kPresent, 0);
  room.GetGameState()->SetVar(kSecondPlace, 1);
  steps::SwitchTexts(scene, kTextsOffAfterPresent, false);
  steps::SetWalkPoints(scene, kSecondPlaceD);
}

void NpcBTakesTheItem(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kNpcB);
  scene.RemoveItem(kItemForB, 0);
  // The rest clip takes the picture of clip 0x20F39 until the room is
  // left; the new object keeps its class's layer.
  steps::RebuildClip(scene, kNpcB, kRestB, kRestBWithItemEntry, {81, 34}, 0, 1);
  if (CSpriteGroup* b = steps::FindGroup(scene, kNpcB)) {
    b->SetPriorityOn(1);
    b->SetPriorityPlanes(0x8000000);
    b->SetPosition(81, 34);
  }
}

void HeroTakesThePicture(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kPictureToTake);
  scene.AddItem(kItemFromPicture);
  steps::Show(scene, kPictureToTake, 0);
  room.GetGameState()->SetVar(kPictureTaken, 1);
}

void NpcCListensRaised(CRoom2000A& room, uint32_t, int) {
  RebuildListenC(steps::SceneOf(room), kListenCRaisedEntry);
}

void HeroSetsOffToTheEdge(CRoom2000A& room, uint32_t, int) {
  steps::SendHeroTo(steps::SceneOf(room), 301, 173);
}

void NpcCListensAsBefore(CRoom2000A& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  RebuildListenC(scene, kListenCEntry);
  steps::Show(scene, kRestC, 1, steps::kForced);
  steps::Show(scene, kListenC, 0, steps::kForced);
}

constexpr steps::LineHook<CRoom2000A> kLineActions[] = {
    {15208, HeroTrades},          {15210, HeroGivesThePresent},        {15226, NpcBTakesTheItem},
    {15128, HeroTakesThePicture}, {{15025, 15035}, NpcCListensRaised},
};

constexpr steps::LineHook<CRoom2000A> kLinesDone[] = {
    // The hero sets off after the second line; the hook does not wait.
    {15236, HeroSetsOffToTheEdge, 1},
    {{15032, 15037}, NpcCListensAsBefore},
};

}  // namespace

int CRoom2000A::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom2000A::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room2000A
