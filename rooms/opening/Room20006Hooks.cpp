// Room 0x20006's line hooks: before and after the lines of its
// conversations the characters change pose, the hero picks things up and
// receives items, follow-up lines are enabled and said, and story flags are
// set. Characters a conversation holds are shown and hidden with the forced
// form, since the conversation locks them.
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

using steps::kForced;
using Hook = steps::LineHook<CRoom20006>;

// The items lying in the room that lines hand to the hero.
constexpr steps::PickUp kTakeMiddlePicture = {.object = kMiddlePicture,
                                              .item = 0xA0125,
                                              .flag = kMiddlePictureTaken,
                                              .gesture = ACTOR_DO_GESTURE_4};
// Unlike the other two pickups, this one uses gesture 3. Its text 11567 also has an after-line
// hook that adds item 0xA0126, so that line hands over two items: this one before it is spoken and
// the second after.
constexpr steps::PickUp kTakeLowPicture = {.object = kLowPicture,
                                           .item = 0xA0123,
                                           .flag = kLowPictureTaken,
                                           .gesture = ACTOR_DO_GESTURE_3};
// The object picked up is the keeper's activity clip itself, because the item lies where that
// activity plays.
constexpr steps::PickUp kTakeActivityItem = {.object = kActivityClip,
                                             .item = 0xA0121,
                                             .flag = kActivityItemTaken,
                                             .gesture = ACTOR_DO_GESTURE_4};

// Starts a clip with its playback, waits for its cue frame, runs `between`
// and waits for its end.
void PlayWithCue(CRoom20006& room, uint32_t clipId, const steps::ClipPlayback& play, int cue,
                 void (*between)(CRoom20006&)) {
  // If the clip cannot be found, nothing runs, including `between`. Callers that add items or set
  // flags after this call still do so without the animation.
  CScene& scene = steps::SceneOf(room);
  if (steps::FindClip(scene, clipId) == nullptr) return;
  steps::PlayClip(scene, clipId, play);
  // Blocks until the clip reaches frame `cue`, so `between` lands mid-animation. For example,
  // HostTakesItsPicture passes 2 to hide the picture on frame 2.
  steps::WaitForFrame(room, clipId, cue);
  between(room);
  steps::WaitForClip(room, clipId);
}

// Passed as the `between` callback so the hero gestures toward the host on a clip's cue frame.
void GestureTowardTheHost(CRoom20006& room) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
}

// Used both as a cue callback (frame 2 of the host taking its picture) and directly after the host
// hands its picture over.
void HideTheHostsPicture(CRoom20006& room) { steps::Show(steps::SceneOf(room), kHostsPicture, 0); }

// The keeper's rest clip rebuilt from another picture (shown, as a new clip
// is).
void RebuildKeeperRest(CRoom20006& room, uint32_t entryId, uint32_t layer) {
  // The layer depends on the picture: 35 when the keeper faces the hero, 34 for the back view.
  // After the rebuild the keeper's sprite has its priority turned on again.
  CScene& scene = steps::SceneOf(room);
  steps::RebuildClip(scene, kKeeper, kKeeperRest, entryId, {451, 46}, layer, 1);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) keeper->SetPriorityOn(1);
}

// The host's pose clip rebuilt from another picture.
void RebuildHostPose(CRoom20006& room, uint32_t entryId) {
  CScene& scene = steps::SceneOf(room);
  // The pose is rebuilt at the fixed point (195, 30) whichever picture is used, so the other pose
  // and the own pose swap in place.
  CAnimSprite* pose = steps::RebuildClip(scene, kHost, kHostPose, entryId, {195, 30}, 0, 1);
  if (CSprite* clip = steps::FindSprite(scene, kHostPoseTalk)) clip->SetPriorityOn(1);
  // The priority planes are set only when the rebuild returned a clip.
  if (pose != nullptr) pose->SetPriorityPlanes(0x11000000);
}

// The keeper back from the back view, its rest clip from its own picture.
void KeeperFacesTheHero(CRoom20006& room) {
  CScene& scene = steps::SceneOf(room);
  // Rebuilding from the rest clip's own picture undoes KeeperTurnsAway, which rebuilt it from the
  // back view.
  RebuildKeeperRest(room, steps::OwnEntry(kKeeperRest), 35);
  if (CAnimSprite* clip = steps::FindClip(scene, kKeeperBackTalk))
    clip->SetMouthClip(kKeeperBackView);
  steps::Swap(scene, kKeeperTurn, kKeeperRest, kForced);
  // Plays the turn clip backward at 8 fps, the reverse of KeeperTurnsAway's forward pass at 5 fps.
  // The turn clip stands in for the rest clip only while it plays.
  steps::PlayClipAndWait(room, kKeeperTurn, {.repeat = 1, .fps = 8, .direction = steps::kBackward});
  steps::Swap(scene, kKeeperRest, kKeeperTurn, kForced);
}

void KeeperNodsFrom(CRoom20006& room, uint32_t restClip) {
  // `restClip` is whichever clip the keeper currently stands in. That is its rest clip normally,
  // or its waiting clip after the return from room 0x20007, which made the waiting clip the
  // keeper's listen clip.
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kKeeperNod, 1, kForced);
  // The nod is shown before the rest clip is hidden, and the rest clip is shown again before the
  // nod is hidden.
  steps::Show(scene, restClip, 0, kForced);
  steps::PlayClipAndWait(room, kKeeperNod, {.repeat = 1});
  steps::Show(scene, restClip, 1, kForced);
  steps::Show(scene, kKeeperNod, 0, kForced);
}

// Before the lines.

void HeroAsksAboutTheStory(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // This uses the same test under which ItemLines opens question 11148: all three items taken and
  // the story question flag set. Texts 61, 92 and 94 say nothing otherwise.
  if (ConditionsA(scene) && room.GetGameState()->GetVar(kStoryQuestionOpen) != 0) {
    scene.HeroSay(11148);
  }
}

void PlayTheFinalScene(CRoom20006& room, uint32_t, int) { room.FinalScene(); }

void HeroTakesTheMiddlePicture(CRoom20006& room, uint32_t, int) {
  steps::PickUpItem(room, kTakeMiddlePicture);
}

void HeroTakesTheLowPicture(CRoom20006& room, uint32_t, int) {
  steps::PickUpItem(room, kTakeLowPicture);
}

void HeroTakesTheActivityItem(CRoom20006& room, uint32_t, int) {
  steps::PickUpItem(room, kTakeActivityItem);
}

void HeroHandsTheHostItsItem(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The hero gestures first. The host's takes-item clip then replaces every other host clip for
  // one pass at 4 fps, after which only the plain pose is left showing.
  GestureTowardTheHost(room);
  steps::Show(scene, kHostTakesItem, 1, kForced);
  steps::ShowAll(
      scene,
      {kHostPose, kHostPoseTalk, kHostListen, kHostTalkMouth, kHostTalk, kHostIdle, kHostIdleBreak},
      0, kForced);
  steps::PlayClipAndWait(room, kHostTakesItem, {.repeat = 1, .fps = 4});
  steps::Show(scene, kHostPose, 1, kForced);
  steps::ShowAll(
      scene, {kHostTakesItem, kHostListen, kHostTalkMouth, kHostTalk, kHostIdle, kHostIdleBreak}, 0,
      kForced);
  // The item leaves the inventory only after the clip has finished.
  scene.RemoveItem(0xA00A2, 0);
}

void HostGesturesThreeTimes(CRoom20006& room, uint32_t, int) {
  // Three passes at 4 fps. The holds-picture clip is then shown again and the gesture hidden.
  steps::SwapAndPlay(room, kHostGesture, kHostHoldsPicture, {.repeat = 3, .fps = 4});
  steps::Swap(steps::SceneOf(room), kHostHoldsPicture, kHostGesture, kForced);
}

void HeroSaysTheFirstAnswer(CRoom20006& room, uint32_t, int) {
  steps::EnableAndSay(steps::SceneOf(room), 11590);
}

// Each text of the chain opens the next and closes itself.
void HeroMovesAlongTheChain(CRoom20006& room, uint32_t textId, int) {
  // Each text of the chain closes itself and opens the next. Text 11510, for example, disables
  // 11510 and enables 11511, so the player can move only forward along the chain.
  CScene& scene = steps::SceneOf(room);
  scene.SetTextEnabled(textId, false);
  scene.SetTextEnabled(textId + 1, true);
  // Every step of the chain and its last text 11519 end in the same answer, 11591.
  steps::EnableAndSay(scene, 11591);
}

void HeroGivesTheChainsAnswer(CRoom20006& room, uint32_t, int) {
  steps::EnableAndSay(steps::SceneOf(room), 11591);
}

void HeroSaysTheLateAnswer(CRoom20006& room, uint32_t, int) {
  steps::EnableAndSay(steps::SceneOf(room), 11703);
}

void HostTakesTheOtherPose(CRoom20006& room, uint32_t, int) {
  if (!ConditionsA(steps::SceneOf(room))) return;
  RebuildHostPose(room, steps::OwnEntry(kHostOtherPose));
  steps::Show(steps::SceneOf(room), kHostPose, 0, kForced);
}

void HeroFetchesThePictureForTheKeeper(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The keeper is set to work first: its below clip plays 30 passes, and the activity runs while
  // the hero fetches the picture.
  steps::ShowAll(scene, {kKeeperAtWork, kKeeperAtWorkBelow}, 1, kForced);
  steps::Show(scene, kKeeperRest, 0, kForced);
  steps::PlayClip(scene, kKeeperAtWorkBelow, {.repeat = 30});
  steps::PlayClip(scene, kActivityClip);
  // If the picture sprite is missing, the hero does not walk there, but still turns, gestures and
  // receives the item.
  if (CSprite* picture = steps::FindSprite(scene, kKeepersPicture)) {
    steps::WalkHeroTo(room, picture->m_ptWalkPoint.x, picture->m_ptWalkPoint.y);
  }
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  steps::HeroAct(room, ACTOR_DO_GESTURE_4);
  steps::Show(scene, kKeepersPicture, 0);
  scene.AddItem(kKeepersPictureItem);
  // The same picture item can also be added by using the gift on the keeper (UseItemOnNpc), which
  // does not set this flag.
  room.GetGameState()->SetVar(kKeepersPictureTaken, 1);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) {
    steps::WalkHeroTo(room, keeper->m_ptWalkPoint.x, keeper->m_ptWalkPoint.y);
  }
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
  // The activity is stopped directly, and the keeper's rest clip replaces the work clips.
  if (CAnimSprite* activity = steps::FindClip(scene, kActivityClip)) activity->Play(PLAY_STOPPED);
  steps::Show(scene, kKeeperRest, 1, kForced);
  steps::ShowAll(scene, {kKeeperAtWork, kKeeperAtWorkBelow}, 0, kForced);
}

void KeeperNods(CRoom20006& room, uint32_t, int) { KeeperNodsFrom(room, kKeeperRest); }

void KeeperNodsWhileWaiting(CRoom20006& room, uint32_t, int) {
  KeeperNodsFrom(room, kKeeperWaiting);
}

// The picture over the whole view, at the left edge of the camera.
void ShowTheFullPicture(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Loads the picture from the room's archive and adds it as a room object before it can be
  // layered and placed.
  scene.LoadRoomEntry(steps::OwnEntry(kFullPicture), kArchive);
  scene.AddRoomObject(steps::OwnEntry(kFullPicture), kFullPicture);
  // Layer 33000 puts the picture at a very high layer value, above the room's other objects.
  steps::SetLayer(scene, kFullPicture, 33000);
  if (CSprite* picture = steps::FindSprite(scene, kFullPicture)) {
    // Placed at the camera's x, so the picture covers the view however far the room has scrolled.
    // The after-line hook for 11496 hides it.
    picture->SetPosition(scene.GetCamera().x, 0);
  }
  steps::Show(scene, kFullPicture, 1);
}

// After the lines.

void HideTheFullPicture(CRoom20006& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), kFullPicture, 0);
}

void HostTakesBackItsPose(CRoom20006& room, uint32_t, int) {
  if (!ConditionsA(steps::SceneOf(room))) return;
  RebuildHostPose(room, steps::OwnEntry(kHostPose));
  steps::Swap(steps::SceneOf(room), kHostListen, kHostPose, kForced);
}

void HeroSaysTheClosingLine(CRoom20006& room, uint32_t, int) {
  steps::SceneOf(room).HeroSay(11231);
}

void LeaveTheHostsPoseChangePending(CRoom20006& room, uint32_t, int) {
  // OnEventSync reads this flag on its next tick, swaps the other pose in for the pose, and clears
  // it.
  room.GetGameState()->SetVar(kHostPoseChange, 1);
}

void HeroTakesTheGivenItem(CRoom20006& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_GESTURE_4);
  steps::SceneOf(room).AddItem(0xA0128);
  room.GetGameState()->SetVar(kGivenItemReceived, 1);
}

void HeroGivesTheKeeperItsItem(CRoom20006& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeper);
  // The gift leaves the inventory here, after the hero's gesture toward the keeper.
  steps::SceneOf(room).RemoveItem(kGiftForTheKeeper, 0);
}

void HeroTakesTheSecondItem(CRoom20006& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_GESTURE_3);
  steps::SceneOf(room).AddItem(0xA0126);
}

void HostTakesItsPicture(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Every clip the host might be showing is hidden while it takes the picture. Frame 2 of the clip
  // hides the picture lying in the room.
  steps::Show(scene, kHostTakesPicture, 1, kForced);
  steps::ShowAll(scene, {kHostHoldsPicture, kHostBeckon, 0x20B86}, 0, kForced);
  PlayWithCue(room, kHostTakesPicture, {.repeat = 1, .fps = 4}, 2, HideTheHostsPicture);
  // The host is left holding the picture.
  steps::Swap(scene, kHostHoldsPicture, kHostTakesPicture, kForced);
}

void HostPlaysItsShortGesture(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kHostShortGesture, 1, kForced);
  // The short gesture replaces the other pose and the talk mouth for a single pass, and then the
  // other pose is shown again.
  steps::ShowAll(scene, {kHostOtherPose, 0x20B8B, kHostTalkMouth}, 0, kForced);
  steps::PlayClipAndWait(room, kHostShortGesture, {.repeat = 1});
  steps::Swap(scene, kHostOtherPose, kHostShortGesture, kForced);
}

void HostHandsTheHeroItsPicture(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kHostHandsPicture, 1, kForced);
  steps::ShowAll(scene, {kHostTalkMouth, kHostPose, kHostHoldsPicture}, 0, kForced);
  // Four frames each held for one step. On frame 1 the hero gestures toward the host.
  PlayWithCue(room, kHostHandsPicture, {.repeat = 1, .frames = {1, 1, 1, 1}}, 1,
              GestureTowardTheHost);
  // The item is added only after the whole clip has played, and then the host's picture is hidden
  // and the flag is set.
  scene.AddItem(0xA0124);
  HideTheHostsPicture(room);
  room.GetGameState()->SetVar(kHostsPictureTaken, 1);
}

void HostBeckonsTheHero(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kHostBeckon, 1, kForced);
  steps::ShowAll(scene,
                 {kHostPose, kHostPoseTalk, kHostTalkMouth, kHostTakesItem, kHostHoldsPicture}, 0,
                 kForced);
  // Afterwards the beckon clip stays shown; no clip is swapped back here.
  PlayWithCue(room, kHostBeckon, {.repeat = 1, .frames = {1, 2, 1, 2}}, 1, GestureTowardTheHost);
}

// The keeper turns away with its rest clip rebuilt from the back view.
void KeeperTurnsAway(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Rebuilt from the back view at layer 34, so that after the turn the keeper rests facing away.
  RebuildKeeperRest(room, steps::OwnEntry(kKeeperBackView), 34);
  steps::Show(scene, kKeeperTurn, 1, kForced);
  steps::ShowAll(scene, {kKeeperRest, kKeeperBackTalk, kKeeperBackView, kKeeperMouth}, 0, kForced);
  // The forward pass at 5 fps, which KeeperFacesTheHero plays backward.
  steps::PlayClipAndWait(room, kKeeperTurn, {.repeat = 1, .fps = 5, .direction = steps::kForward});
  steps::Show(scene, kKeeperRest, 1, kForced);
  steps::ShowAll(scene, {kKeeperTurn, kKeeperBackView, kKeeperMouth, kKeeperBackTalk}, 0, kForced);
}

void KeeperTurnsBack(CRoom20006& room, uint32_t, int) { KeeperFacesTheHero(room); }

void KeeperTurnsBackForGood(CRoom20006& room, uint32_t, int) {
  KeeperFacesTheHero(room);
  // This flag is read at the room's next start to bring the middle picture back.
  room.GetGameState()->SetVar(kMiddlePictureDue, 1);
}

void HostTurnsToTheHero(CRoom20006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kHostTurn, kHostBeckon, kForced);
  PlayWithCue(room, kHostTurn, {.repeat = 1, .fps = 8, .direction = steps::kBackward}, 3,
              GestureTowardTheHost);
  steps::Swap(scene, kHostBeckon, kHostTurn, kForced);
}

void KeeperGoesBackToWork(CRoom20006& room, uint32_t, int) {
  // The rest clip is rebuilt from its own picture. The work clips are shown without hiding it, and
  // OnEventSync restarts the activity once the keeper is free.
  RebuildKeeperRest(room, steps::OwnEntry(kKeeperRest), 35);
  if (CAnimSprite* clip = steps::FindClip(steps::SceneOf(room), 0x20B2C))
    clip->SetMouthClip(kKeeperWaiting);
  steps::ShowAll(steps::SceneOf(room), {kKeeperAtWork, kKeeperAtWorkBelow}, 1, kForced);
}

void HeroStandsPlainly(CRoom20006& room, uint32_t, int) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(0);
}

void MarkTheStoryTold(CRoom20006& room, uint32_t, int) {
  room.GetGameState()->SetVar(kStoryTold, 1);
}

void HeroSaysTheFollowUp(CRoom20006& room, uint32_t, int) { steps::SceneOf(room).HeroSay(11448); }

void HeroSaysTheLastWord(CRoom20006& room, uint32_t, int) { steps::SceneOf(room).HeroSay(11426); }

// The hooks run before a line. Texts 11303, 11311 and 11530 also have after-line hooks, so the
// keeper nods before those lines and turns afterwards.
constexpr Hook kLineActions[] = {
    {{61, 92, 94}, HeroAsksAboutTheStory},
    {{11060, 11063, 11066, 11069, 11072, 11077}, PlayTheFinalScene},
    {11048, HeroTakesTheMiddlePicture},
    {11567, HeroTakesTheLowPicture},
    {11559, HeroTakesTheActivityItem},
    {11149, HeroHandsTheHostItsItem, 0},
    {11157, HostGesturesThreeTimes},
    {11502, HeroSaysTheFirstAnswer},
    {steps::Texts::Range(11508, 11518), HeroMovesAlongTheChain},
    {11519, HeroGivesTheChainsAnswer},
    {11694, HeroSaysTheLateAnswer},
    {{11015, 11016}, HostTakesTheOtherPose},
    {11532, HeroFetchesThePictureForTheKeeper},
    {{11262, 11264, 11298, 11300, 11302, 11303, 11305, 11311, 11524, 11527, 11528, 11529, 11530},
     KeeperNods},
    {12156, KeeperNodsWhileWaiting},
    {11495, ShowTheFullPicture},
};

// The hooks run after a line is done. Text 11149 appears here and among the before-line hooks,
// each with its own trailing number.
constexpr Hook kLinesDone[] = {
    {11496, HideTheFullPicture},
    {{11015, 11016}, HostTakesBackItsPose},
    {steps::Texts::Range(11224, 11229), HeroSaysTheClosingLine},
    {11149, LeaveTheHostsPoseChangePending, 4},
    {11492, HeroTakesTheGivenItem},
    {11522, HeroGivesTheKeeperItsItem},
    {11567, HeroTakesTheSecondItem},
    {11154, HostTakesItsPicture},
    {11162, HostPlaysItsShortGesture},
    {11161, HostHandsTheHeroItsPicture},
    {11150, HostBeckonsTheHero},
    {{11260, 11296, 11304, 11523}, KeeperTurnsAway},
    {{11266, 11303, 11530}, KeeperTurnsBack},
    {11311, KeeperTurnsBackForGood},
    {11152, HostTurnsToTheHero},
    {11450, KeeperGoesBackToWork},
    {11491, HeroStandsPlainly},
    {11220, MarkTheStoryTold},
    {{11441, 11443, 11447}, HeroSaysTheFollowUp},
    {11590, HeroSaysTheLastWord},
};

}  // namespace

int CRoom20006::OnLineAction(int lineIndex, uint32_t textId, int) {
  // Looks up textId (and lineIndex) in the before-line table and returns whatever RunLineHooks
  // returns.
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom20006::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room20006
