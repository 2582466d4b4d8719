// Room 0x20007's line hooks: the keeper's gestures, pose, lean and
// reaction, the hero's poses and his scene at the corner, the gift taken
// and the brought item handed over, and the ambient lines answered.
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20007.h"
#include "rooms/opening/Room20007Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20007 {

namespace {

using steps::kForced;
using Hook = steps::LineHook<CRoom20007>;

// The facing of an object, which the hero turns to.
int FacingOf(CScene& scene, uint32_t id) {
  // When no sprite with that id is found, the turn gets facing 0 instead of failing.
  CSprite* sprite = steps::FindSprite(scene, id);
  return sprite != nullptr ? sprite->m_nWalkFacing : 0;
}

// The hero's shadow at (x, y), shown with the Shadows setting.
void ShowHeroShadowAt(CScene& scene, int x, int y) {
  // With the Shadows setting off this returns before the shadow sprite is looked up, so its
  // position and visibility stay as they were.
  if (!steps::ShadowsOn()) return;
  if (CSprite* shadow = steps::FindSprite(scene, kHeroShadow)) {
    shadow->SetPosition(x, y);
    shadow->Show(1, 0);
  }
}

// The hero's pose during its lines, the hero hidden, with its shadow.
void HeroTakesHisPose(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Without the pose clip the hook does nothing and the hero stays on screen; HeroLeavesHisPose
  // still runs for the same texts and only shows the hero and hides the two objects.
  if (steps::FindClip(scene, kHeroPoseClip) == nullptr) return;
  // Repeat 0 keeps the pose looping through the lines until HeroLeavesHisPose hides it, run from
  // kLinesDone for the same four texts.
  steps::SetPlayback(scene, kHeroPoseClip, {.repeat = 0, .fps = 10});
  steps::Show(scene, kHeroPoseClip, 1);
  ShowHeroShadowAt(scene, 113, 211);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroPoseClip);
}

// Undoes HeroTakesHisPose. It is listed last in kLinesDone, so any other done-hook of those texts
// runs while the pose is still up.
void HeroLeavesHisPose(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeroPoseClip, kHeroShadow}, 0);
}

// The hero climbs to the corner, sets it off and comes back to stand
// beside it.
void HeroSetsOffTheCorner(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  // The selection is cleared before a scripted sequence that waits on several clips in turn.
  scene.ClearSelection();
  steps::SetPlayback(scene, kSceneClimb, {.repeat = 1, .fps = 5});
  steps::Show(scene, kSceneClimb, 1);
  ShowHeroShadowAt(scene, 211, 163);
  steps::ShowHero(scene, 0);
  // Each Swap shows the new clip (first argument) in place of the one before. The climb plays at 5
  // fps and is waited on, the reach at 3 fps is waited on, and the hold at 1 fps is only started
  // so it runs under the corner's 18 fps clip.
  steps::PlayClipAndWait(room, kSceneClimb);
  steps::SetPlayback(scene, kSceneReach, {.repeat = 1, .fps = 3});
  steps::Swap(scene, kSceneReach, kSceneClimb);
  steps::PlayClipAndWait(room, kSceneReach);
  steps::SetPlayback(scene, kSceneHold, {.repeat = 1, .fps = 1});
  steps::Swap(scene, kSceneHold, kSceneReach);
  steps::PlayClip(scene, kSceneHold);
  steps::PlaySoundLooped(scene, kCornerSound, 1);
  steps::PlayClipAndWait(room, kCorner, {.repeat = 1, .fps = 18});
  steps::Show(scene, kCorner, 0);
  // kCornerScene is set before the news is announced. UpdateLines later settles VarNewsPending2
  // into kNewsCornerScene.
  state->SetVar(kCornerScene, 1);
  steps::AnnounceNews(scene, VarNewsPending2);
  steps::SetPlayback(scene, kSceneLast, {.repeat = 1, .fps = 5});
  steps::Swap(scene, kSceneLast, kSceneHold);
  state->SetVar(kSceneFlag, 0);
  // After this wait the hero is restored and kSceneLast hidden here. EndHeroAnimation in OnEvent
  // does the same steps whenever kSceneLast reports done.
  steps::PlayClipAndWait(room, kSceneLast);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kSceneLast, kHeroShadow}, 0);
  steps::WalkHeroTo(room, 252, 150);
  steps::Show(scene, kHeroAfterScene, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kHeroAfterScene, {.repeat = 8, .fps = 5});
}

// The keeper's reaction, its pictures hidden while it plays, with its
// sound.
void KeeperReactsHiding(CRoom20007& room, bool hideListenClip) {
  CScene& scene = steps::SceneOf(room);
  // Without the reaction clip nothing is hidden, so the early return leaves every picture as it
  // was.
  if (steps::FindClip(scene, kReaction) == nullptr) return;
  steps::SetPlayback(scene, kReaction, {.repeat = 1, .fps = 18});
  steps::Show(scene, kKeeperPicture, 0, kForced);
  steps::Show(scene, kReaction, 1, kForced);
  // KeeperReacts passes true. The ambient answer passes false and keeps the listen clip on screen
  // during the reaction.
  if (hideListenClip) steps::Show(scene, kKeeperListen, 0, kForced);
  steps::ShowAll(scene, {kKeeperRest, kKeeperPicture}, 0, kForced);
  steps::Show(scene, kVisitorPicture, 0);
  steps::PlayClip(scene, kReaction);
  steps::PlaySound(scene, kReactionSound);
  // Playback blocks here until the reaction ends. Afterwards the rest clip and the keeper's
  // picture are shown again by force, whatever their state was before.
  steps::WaitForClip(room, kReaction);
  steps::ShowAll(scene, {kKeeperRest, kKeeperPicture}, 1, kForced);
  steps::Show(scene, kVisitorPicture, 1);
  steps::Show(scene, kReaction, 0, kForced);
  steps::StopSound(scene, kReactionSound);
}

// The keeper's pose clip held on its first frame, then `after` shown.
void KeeperPosesThen(CRoom20007& room, uint32_t after) {
  CScene& scene = steps::SceneOf(room);
  // The pose takes the listen clip's place. The frames {1, 1} give the first frame as the comment
  // above says, and `after` then takes the pose's place: kKeeperAfterPose before a line,
  // kKeeperListen after one.
  steps::Swap(scene, kKeeperPose, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, kKeeperPose, {.repeat = 1, .frames = {1, 1}});
  steps::Swap(scene, after, kKeeperPose, kForced);
}

// Before the lines.

void KeeperShowsTheGift(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  // The first gesture is waited on at 8 fps. The gift gesture at 18 fps is only started, so the
  // gift clip can begin with it; OnEventSync plays kGestureSound on frame 10 of this gesture.
  steps::Swap(scene, kKeeperFirstGesture, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, kKeeperFirstGesture, {.repeat = 1, .fps = 8});
  steps::Swap(scene, kKeeperGiftGesture, kKeeperFirstGesture, kForced);
  steps::Show(scene, kKeeperPicture, 0, kForced);
  steps::PlayClip(scene, kKeeperGiftGesture, {.repeat = 1, .fps = 18});
  if (state->GetVar(kGiftShown) == 0) {
    state->SetVar(kGiftShown, 1);
    steps::PlayClip(scene, kGiftClip, {.repeat = 1});
    steps::Show(scene, kGiftClip, 1);
  }
  steps::WaitForClip(room, kKeeperGiftGesture);
  steps::ShowAll(scene, {kKeeperListen, kKeeperPicture}, 1, kForced);
  steps::Show(scene, kKeeperGiftGesture, 0, kForced);
}

void HeroTakesTheGift(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The turn uses the gift clip's walk facing, then a gesture. After that the item is added and
  // the clip hidden, and kGiftTaken is set.
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(scene, kGiftClip));
  steps::HeroAct(room, ACTOR_DO_GESTURE_3);
  scene.AddItem(kGift);
  steps::Show(scene, kGiftClip, 0);
  room.GetGameState()->SetVar(kGiftTaken, 1);
}

void HeroHandsOverTheBroughtItem(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(scene, kHandOverSpot));
  steps::HeroAct(room, ACTOR_DO_GESTURE_5);
  steps::Show(scene, kVisitorPicture, 1);
  // After the brought item is removed, the hero walks to the keeper's walk point only if the
  // keeper sprite exists. Then he turns to 135 and ten texts are switched off.
  scene.RemoveItem(kBroughtItem, 0);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) {
    steps::WalkHeroTo(room, keeper->m_ptWalkPoint.x, keeper->m_ptWalkPoint.y);
  }
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
  steps::SwitchTexts(scene, {12001, 12003, 12004, 12005, 12036, 12037, 12069, 12138, 12168, 12172},
                     false);
}

void HeroReachesForTheShelf(CRoom20007& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, FacingOf(steps::SceneOf(room), kShelfSpot));
  steps::HeroAct(room, ACTOR_DO_GESTURE_3);
}

// Before the first line of its texts.
void KeeperPosesToSpeak(CRoom20007& room, uint32_t, int) {
  KeeperPosesThen(room, kKeeperAfterPose);
}

void KeeperLeansForward(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The lean is waited on before kKeeperAfterLean replaces it. KeeperLeansBack, on the same text's
  // done hook, plays it back in reverse.
  steps::Swap(scene, kKeeperLean, kKeeperListen, kForced);
  steps::PlayClipAndWait(room, kKeeperLean, {.repeat = 1});
  steps::Swap(scene, kKeeperAfterLean, kKeeperLean, kForced);
}

// After the lines.

void KeeperLeansBack(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // If the lean clip is missing, the backward play is skipped, but the listen clip is still hidden
  // and then swapped back in.
  steps::Swap(scene, kKeeperLean, kKeeperAfterLean, kForced);
  steps::Show(scene, kKeeperListen, 0, kForced);
  if (steps::FindClip(scene, kKeeperLean) != nullptr) {
    steps::PlayClipAndWait(room, kKeeperLean, {.repeat = 1, .direction = steps::kBackward});
    // Played forward again the next time the line comes.
    steps::SetPlayback(scene, kKeeperLean, {.direction = steps::kForward});
  }
  steps::Swap(scene, kKeeperListen, kKeeperLean, kForced);
}

// After the lines it has the pose before (line 0 has it before only).
void KeeperPosesAgain(CRoom20007& room, uint32_t, int) { KeeperPosesThen(room, kKeeperListen); }

// Unlike the ambient answer, this reaction also hides the listen clip.
void KeeperReacts(CRoom20007& room, uint32_t, int) { KeeperReactsHiding(room, true); }

void HeroStepsBackFromTheCorner(CRoom20007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroAfterScene, 0);
}

void StartTheAmbientLines(CRoom20007& room, uint32_t, int) {
  // The timer starts with the bounds 3000 and 10000, the same as SayAmbientLine uses to restart
  // it. Ambient lines then begin in OnEventSync when it expires.
  steps::StartTimer(steps::SceneOf(room), kAmbientTimer, 3000, 10000);
}

void KeeperAnswersTheAmbientLine(CRoom20007& room, uint32_t, int) {
  // The answer is drawn at random from the nine texts 12194 to 12202, on its own, apart from which
  // ambient line was said; a pick of 4 gives 12198.
  KeeperReactsHiding(room, false);
  steps::SceneOf(room).SayAmbient(kAmbientFirstAnswer + steps::RandomPick(kAmbientLines), 1, 0, 0,
                                  1);
}

// The third value restricts an entry to that line index of the text; entries without one have no
// index given.
constexpr Hook kLineActions[] = {
    {12129, KeeperShowsTheGift, 2},
    {12067, HeroTakesTheGift},
    {12146, HeroHandsOverTheBroughtItem},
    {{12019, 12028}, HeroReachesForTheShelf},
    {12143, HeroSetsOffTheCorner},
    {{12116, 12122, 12128, 12148}, HeroTakesHisPose},
    {{12121, 12127, 12134}, KeeperPosesToSpeak, 0},
    {12115, KeeperLeansForward},
};

// The ambient range runs from 12185 to 12193, that is kAmbientFirstLine + 9 - 1.
constexpr Hook kLinesDone[] = {
    {12115, KeeperLeansBack},
    {{12121, 12127, 12134}, KeeperPosesAgain, 1},
    {{12121, 12127, 12134}, KeeperPosesAgain, 3},
    {{12121, 12127, 12134}, KeeperPosesAgain, 4},
    {{12153, 12157, 12159, 12161}, KeeperReacts},
    {12145, HeroStepsBackFromTheCorner},
    {12163, StartTheAmbientLines},
    {steps::Texts::Range(kAmbientFirstLine, kAmbientFirstLine + kAmbientLines - 1),
     KeeperAnswersTheAmbientLine},
    {{12116, 12122, 12128, 12148}, HeroLeavesHisPose},
};

}  // namespace

// The result of RunLineHooks is passed back unchanged. Room 0x20008's hooks return 1 instead.
int CRoom20007::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom20007::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room20007
