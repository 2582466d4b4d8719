// Room 0x20004's line hooks: before a line the hero answers, gestures,
// takes the picture, sends the second character away and back, gives an
// item for another and knocks on the door; after a line the first
// character's sequences play, the door opens and sends the hero through,
// the hero knocks or turns, and the animation in his place gathers the five
// small pictures and the third character leaves.
#include <cstdint>

#include "objects/Actor.h"
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20004.h"
#include "rooms/area2/Room20004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20004 {
namespace {

using Hook = steps::LineHook<CRoom20004>;

void Turn(CRoom& room, int facing) { steps::HeroAct(room, ACTOR_DO_TURN, facing); }

// To the door's walk point, waiting until the hero's action is done, and
// facing it.
void WalkToDoor(CRoom& room) {
  // Without the door's sprite the hero does not walk, but he still turns to 225.
  if (const CSprite* door = steps::FindSprite(steps::SceneOf(room), kDoorFirst)) {
    steps::WalkHeroUntilActionDone(room, door->m_ptWalkPoint.x, door->m_ptWalkPoint.y);
  }
  Turn(room, 225);
}

// The door opened by a line: the departure through it follows on the next
// event. Its use word and the hotspots in front of it stay as they were.
void OpenDoor(CRoom& room, uint32_t door) {
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, door, {.repeat = 1, .direction = steps::kForward});
  // Setting this variable makes the exit to room 0x20005 usable, since that exit's condition
  // variable is kDoor20004Open.
  room.GetGameState()->SetVar(kDoor20004Open, 1);
  steps::PlaySoundLooped(scene, kDoorSound, 1);
  steps::PlayClip(scene, door);
  // The departure flag waits for the opening clip to finish, so the hero never leaves while the
  // door is still moving.
  steps::WaitForClip(room, door);
  // HandleStoryEvents reads this flag on the next event: ScriptedDeparture walks the hero to (257,
  // 220) and sends him to room 0x20005.
  room.GetGameState()->SetVar(kDepartureDue, 1);
}

// The animations at the door take the hero's place, and the sequence of
// the sixth group starts.
void Knock(CRoom& room, bool shadow) {
  CScene& scene = steps::SceneOf(room);
  WalkToDoor(room);
  // The knock clip is shown before the hero is hidden, so at no frame are both of them missing.
  steps::Show(scene, kKnock, 1, steps::kForced);
  if (shadow && steps::ShadowsOn()) {
    if (CSprite* picture = steps::FindSprite(scene, kStandInShadow)) picture->SetPosition(211, 210);
    steps::Show(scene, kStandInShadow, 1, steps::kForced);
  }
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kKnock, {.repeat = 1});
  // The end clip takes the knock clip's place and repeats four times while the knock sound plays.
  steps::Swap(scene, kKnockEnd, kKnock, steps::kForced);
  steps::PlayClip(scene, kKnockEnd, {.repeat = 4});
  steps::PlaySound(scene, kKnockSound);
  steps::WaitForClip(room, kKnockEnd);
  // The hero is shown again before the end clip is hidden, so the door is never left without a
  // figure.
  steps::ShowHero(scene, 1);
  steps::Show(scene, kKnockEnd, 0, steps::kForced);
  // Only the first clip of the sequence starts here; RunClipChain in HandleDoorHotspot carries it
  // through kDoorSequence on the following events.
  steps::SetPlayback(scene, kSequenceFirst, {.repeat = 1, .direction = steps::kForward});
  steps::Show(scene, kSequenceFirst, 1, steps::kForced);
  steps::PlayClip(scene, kSequenceFirst);
}

// Before lines.

void HeroAnswersWhenItMatters(CRoom20004& room, uint32_t, int) {
  // When the condition is not set, the remark waits in kLine9192Due; HandleStoryEvents says it
  // once the first character is not locked, after switching that character's listen clip.
  if (room.GetGameState()->GetVar(kRoom20004Condition) == 1) {
    steps::SceneOf(room).HeroSay(9192);
  } else {
    room.GetGameState()->SetVar(kLine9192Due, 1);
  }
}

// The answer is the next text, so 9030 is answered with 9031 and 9064 with 9065.
void AnswerWithNext(CRoom20004& room, uint32_t textId, int) {
  steps::SceneOf(room).HeroSay(textId + 1);
}

void HeroAddsTheFollowUp(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::EnableAndSay(scene, 9325);
}

void GestureToFourth(CRoom20004& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 222, 207);
}

void KnockWithShadow(CRoom20004& room, uint32_t, int) {
  Knock(room, true);
  steps::SceneOf(room).SetVerbText3(kDoorSecond, kWordKnock);
}

// Besides adding the picture item, this hides kGivingPicture and records the picture as taken.
void TakePicture(CRoom20004& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 195, 236);
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemPicture);
  steps::Show(scene, kGivingPicture, 0);
  room.GetGameState()->SetVar(kPictureTaken, 1);
}

// Setting kSecondAway stops OnEventSync from running the second character's blink and the gesture
// it shares with the fourth.
void SendSecondAway(CRoom20004& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 110, 217);
  steps::Show(steps::SceneOf(room), kSecond, 0);
  room.GetGameState()->SetVar(kSecondAway, 1);
}

// Showing the rest clip again gives the blink check a visible clip to start from once kSecondAway
// is cleared.
void BringSecondBack(CRoom20004& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 110, 217);
  steps::Show(steps::SceneOf(room), kSecondRest, 1);
  room.GetGameState()->SetVar(kSecondAway, 0);
}

void ExchangeItems(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The flag is set before the gesture, so the idle animations stop before the second character is
  // hidden.
  room.GetGameState()->SetVar(kSecondAway, 1);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 110, 217);
  steps::Show(scene, kAwayPicture, 1);
  steps::Show(scene, kSecond, 0);
  scene.AddItem(kItemGiven);
  scene.RemoveItem(kItemTaken, 0);
  // The news announced here is settled later by SettleNews in HandleStoryEvents.
  steps::AnnounceNews(scene, VarNewsPending);
}

void HeroGesturesAtTheDoor(CRoom20004& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoorFirst);
}

// Each entry maps one text, a list or a range to a hook that OnLineAction runs before that line;
// for 9330 the hook is a 1500 pause.
constexpr Hook kLineActions[] = {
    {9191, HeroAnswersWhenItMatters},
    {{9030, 9033, 9036, 9045, 9048, 9051, 9060, 9062, 9064}, AnswerWithNext},
    {steps::Texts::Range(9320, 9324), HeroAddsTheFollowUp},
    {{9027, 9042, 9057}, GestureToFourth},
    {9079, HeroGesturesAtTheDoor},
    {{9075, 9081}, KnockWithShadow},
    {9093, TakePicture},
    {9136, SendSecondAway},
    {9138, BringSecondBack},
    {9329, ExchangeItems},
    {9330, steps::Pause<1500>},
};

// After lines.

void FirstBowsAndWaits(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kFirstBows, 1, steps::kForced);
  steps::ShowAll(scene, {kFirstTalk, kFirstListen, kFirstIdle}, 0, steps::kForced);
  // The bow repeats five times while kStand plays once; the wait is on kStand, not on the bow.
  steps::PlayClip(scene, kFirstBows, {.repeat = 5});
  steps::PlayClipAndWait(room, kStand, {.repeat = 1});
  steps::Show(scene, kFirstListen, 1, steps::kForced);
  steps::Show(scene, kFirstBows, 0, steps::kForced);
}

void FirstLaysOutPictures(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kFirstLaysOut, 1, steps::kForced);
  steps::ShowAll(scene, {kFirstTalk, kFirstListen}, 0, steps::kForced);
  // The list alone: the clip keeps its mode.
  steps::SetFrameList(scene, kFirstLaysOut, {1, 1}, steps::kKeepMode);
  steps::PlayClipAndWait(room, kFirstLaysOut, {.repeat = 1});
  steps::Show(scene, kLayOut, 1, steps::kForced);
  steps::PlayClip(scene, kLayOut, {.repeat = 1});
  steps::WaitForFrame(room, kLayOut, 0, 3);
  steps::Show(scene, kFirstListen, 1, steps::kForced);
  // The five pictures shown here are hidden again one at a time by kPicturesTaken, at frames 9 to
  // 28 of kGather.
  steps::ShowAll(scene,
                 {kSmallPicture1, kSmallPicture2, kSmallPicture3, kSmallPicture4, kSmallPicture5},
                 1, steps::kForced);
  steps::ShowAll(scene, {kFirstLaysOut, kLayOut}, 0, steps::kForced);
  // Once the pictures are laid out, the picture hotspot is removed.
  scene.RemoveInteractive(kPictureHotspot, 0);
}

void GatherPictures(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 133, 205);
  Turn(room, 0);
  steps::Show(scene, kGather, 1, steps::kForced);
  if (steps::ShadowsOn()) {
    if (CSprite* picture = steps::FindSprite(scene, kStandInShadow)) picture->SetPosition(114, 197);
    steps::Show(scene, kStandInShadow, 1, steps::kForced);
  }
  steps::ShowHero(scene, 0);
  // While this clip plays, OnEventSync's frame cues take the pictures away, and at frame 22
  // HandleCues starts kThirdCued.
  steps::PlayClipAndWait(room, kGather, {.repeat = 1, .fps = 5});
  steps::SwapAndPlay(room, kGatherEnd, kGather, {.repeat = 1, .fps = 4});
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kGatherEnd, kStandInShadow}, 0, steps::kForced);
  Turn(room, 0);
  scene.AddItem(kItemGathered);
  // Together with kAwaySceneRan, this flag lets AnimateFirst run again even while room 0x20001's
  // speaker rests; kRemark9290Due makes HandleStoryEvents say 9290.
  room.GetGameState()->SetVar(kPicturesGathered, 1);
  room.GetGameState()->SetVar(kRemark9290Due, 1);
}

void ThirdLeaves(CRoom20004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kThird, 0, steps::kForced);
  steps::Show(scene, kThirdGoes, 1, steps::kForced);
  steps::PlayClipAndWait(room, kThirdGoes, {.repeat = 1, .fps = 8});
  steps::Show(scene, kThird, 0, steps::kForced);
  // Input is turned back on only after the leaving clip has finished.
  steps::InputOn(scene);
}

void OpenTheFirstDoor(CRoom20004& room, uint32_t, int) { OpenDoor(room, kDoorFirst); }

// This hook opens whichever of the two doors ShownDoor reports.
void OpenTheShownDoor(CRoom20004& room, uint32_t, int) {
  OpenDoor(room, ShownDoor(steps::SceneOf(room)));
}

void OpenTheSecondDoor(CRoom20004& room, uint32_t, int) { OpenDoor(room, kDoorSecond); }

void HeroKnocks(CRoom20004& room, uint32_t, int) { Knock(room, false); }

void HeroTurnsBack(CRoom20004& room, uint32_t, int) { Turn(room, 135); }

// These hooks run after their lines finish; the dispatch is in OnLineDone.
constexpr Hook kLinesDone[] = {
    {9259, FirstBowsAndWaits},     {9266, FirstLaysOutPictures}, {9073, OpenTheFirstDoor},
    {9077, OpenTheShownDoor},      {9083, OpenTheSecondDoor},    {9069, HeroKnocks},
    {{9279, 9335}, HeroTurnsBack}, {9273, GatherPictures},       {9327, ThirdLeaves},
};

}  // namespace
}  // namespace room20004

// The line kind is ignored; the result is whatever RunLineHooks returns for this index and text.
int CRoom20004::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20004::kLineActions, lineIndex, textId);
}

int CRoom20004::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room20004::kLinesDone, lineIndex, textId);
}
