// Room 0x20006's line hooks: before and after the lines of its
// conversations the characters change pose, the hero picks things up and
// receives items, follow-up lines are enabled and said, and story flags are
// set. Characters a conversation holds are shown and hidden with the forced
// form, since the conversation locks them.
#include <functional>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {

constexpr uint32_t kHostHooks = 0x100121;
constexpr uint32_t kKeeperHooks = 0x100123;
using steps::kAnyLine;
// Texts that share a hook with the row's first text.
constexpr uint32_t kTurnAwayTexts[] = {11296, 11304, 11523};
constexpr uint32_t kBackTexts[] = {11303, 11530};
constexpr uint32_t kFollowUpTexts[] = {11443, 11447};
constexpr uint32_t kHostQuestionTexts[] = {92, 94};
constexpr uint32_t kFinalSceneTexts[] = {11063, 11066, 11069, 11072, 11077};
constexpr uint32_t kNodTexts[] = {11262, 11264, 11298, 11300, 11302, 11303, 11305, 11311, 11524};
using LineHook20006 = steps::LineHook<CRoom20006>;

CScene& SceneOfHook(CRoom20006& room) { return steps::SceneOf(room); }

void Show(CRoom20006& room, std::initializer_list<uint32_t> ids, int visible) {
  for (uint32_t id : ids) {
    if (CSprite* sprite = steps::FindSprite(SceneOfHook(room), id)) sprite->Show(visible, 0);
  }
}

void ForceShow(CRoom20006& room, std::initializer_list<uint32_t> ids, int visible) {
  for (uint32_t id : ids) {
    if (CSprite* sprite = steps::FindSprite(SceneOfHook(room), id)) sprite->Show(visible, 1);
  }
}

bool ConditionsAHooks(CRoom20006& room) { return ConditionsA(*room.GetGameState()); }

void Say(CRoom20006& room, uint32_t textId) { SceneOfHook(room).HeroSay(textId); }

void Enable(CRoom20006& room, uint32_t textId, bool on) {
  SceneOfHook(room).SetTextEnabled(textId, on);
}

void AddItem(CRoom20006& room, uint32_t itemId) { SceneOfHook(room).AddItem(itemId); }

void SetVar(CRoom20006& room, uint32_t id) { room.GetGameState()->SetVar(id, 1); }

// Starts a clip of frames shown in the given order, waits for its wait
// frame, runs `between`, and waits for its end.
void PlayWithCue(CRoom20006& room, uint32_t clipId, std::vector<int> frames, int cue,
                 const std::function<void()>& between) {
  CAnimSprite* clip = steps::FindClip(SceneOfHook(room), clipId);
  if (clip == nullptr) return;
  steps::ApplyPlayback(*clip, {.repeat = 1, .frames = std::move(frames)});
  clip->Play(PLAY_PLAYING);
  steps::WaitForFrame(room, clipId, cue);
  between();
  steps::WaitForClip(room, clipId);
}

// Clip 0x20B58 of the keeper rebuilt from another picture (shown, as a new
// clip is).
void RebuildKeeperRest(CRoom20006& room, uint32_t entryId, uint32_t layer) {
  CScene& scene = SceneOfHook(room);
  steps::RebuildClip(scene, kKeeperHooks, 0x20B58, entryId, {451, 46}, layer, 1);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeperHooks)) keeper->SetPriorityOn(1);
}

// Clip 0x20B87 of the host rebuilt from another picture.
void RebuildHostPose(CRoom20006& room, uint32_t entryId) {
  CScene& scene = SceneOfHook(room);
  CAnimSprite* pose = steps::RebuildClip(scene, kHostHooks, 0x20B87, entryId, {195, 30}, 0, 1);
  if (CSprite* clip = steps::FindSprite(scene, 0x20B31)) clip->SetPriorityOn(1);
  if (pose != nullptr) pose->SetPriorityPlanes(0x11000000);
}

// The keeper turns away with its rest clip rebuilt from the back view.
void KeeperTurnsAway(CRoom20006& room) {
  RebuildKeeperRest(room, 0x80B6D, 34);
  ForceShow(room, {0x20B15}, 1);
  ForceShow(room, {0x20B58, 0x20B2F, 0x20B6D, 0x20B6B}, 0);
  if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B15)) clip->SetDirection(0);
  steps::PlayClipAndWait(room, 0x20B15, {.repeat = 1, .fps = 5});
  ForceShow(room, {0x20B58}, 1);
  ForceShow(room, {0x20B15, 0x20B6D, 0x20B6B, 0x20B2F}, 0);
}

void KeeperTurnsBack(CRoom20006& room) {
  ForceShow(room, {0x20B15}, 1);
  ForceShow(room, {0x20B58}, 0);
  if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B15)) clip->SetDirection(1);
  steps::PlayClipAndWait(room, 0x20B15, {.repeat = 1, .fps = 8});
  ForceShow(room, {0x20B58}, 1);
  ForceShow(room, {0x20B15}, 0);
}

void KeeperBack(CRoom20006& room) {
  RebuildKeeperRest(room, 0x80B58, 35);
  if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B2F)) clip->SetMouthClip(0x20B6D);
  KeeperTurnsBack(room);
}

void KeeperNods(CRoom20006& room, uint32_t restClip) {
  ForceShow(room, {0x20B24}, 1);
  ForceShow(room, {restClip}, 0);
  steps::PlayClipAndWait(room, 0x20B24, {.repeat = 1});
  ForceShow(room, {restClip}, 1);
  ForceShow(room, {0x20B24}, 0);
}

// Before the line.
const LineHook20006 kHooksBefore[] = {
    {61, 61, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       if (ConditionsAHooks(room) && room.GetGameState()->GetVar(StoryFlag27) != 0)
         Say(room, 11148);
     },
     kHostQuestionTexts},
    {11060, 11060, kAnyLine, [](CRoom20006& room, uint32_t, int) { room.FinalScene(); },
     kFinalSceneTexts},
    {11048, 11048, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x10626);
       Show(room, {0x10626}, 0);
       AddItem(room, 0xA0125);
       SetVar(room, 0xB0001);
     }},
    {11567, 11567, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, 0x10628);
       AddItem(room, 0xA0123);
       Show(room, {0x10628}, 0);
       SetVar(room, 0xB0006);
     }},
    {11559, 11559, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x20B0A);
       AddItem(room, 0xA0121);
       Show(room, {0x20B0A}, 0);
       SetVar(room, 0xB0015);
     }},
    {11149, 11149, 0,
     [](CRoom20006& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHostHooks);
       ForceShow(room, {0x20B14}, 1);
       ForceShow(room, {0x20B87, 0x20B31, 0x20B68, 0x20B89, 0x20B09, 0x20B33, 0x20B0B}, 0);
       steps::PlayClipAndWait(room, 0x20B14, {.repeat = 1, .fps = 4});
       ForceShow(room, {0x20B87}, 1);
       ForceShow(room, {0x20B14, 0x20B68, 0x20B89, 0x20B09, 0x20B33, 0x20B0B}, 0);
       SceneOfHook(room).RemoveItem(0xA00A2, 0);
     }},
    {11157, 11157, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B10}, 1);
       ForceShow(room, {0x20B81}, 0);
       steps::PlayClipAndWait(room, 0x20B10, {.repeat = 3, .fps = 4});
       ForceShow(room, {0x20B81}, 1);
       ForceShow(room, {0x20B10}, 0);
     }},
    {11502, 11502, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       Enable(room, 11590, true);
       Say(room, 11590);
     }},
    {11508, 11518, kAnyLine,
     [](CRoom20006& room, uint32_t textId, int) {
       Enable(room, textId, false);
       Enable(room, textId + 1, true);
       Enable(room, 11591, true);
       Say(room, 11591);
     }},
    {11519, 11519, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       Enable(room, 11591, true);
       Say(room, 11591);
     }},
    {11694, 11694, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       Enable(room, 11703, true);
       Say(room, 11703);
     }},
    {11015, 11016, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       if (!ConditionsAHooks(room)) return;
       RebuildHostPose(room, 0x80B8A);
       ForceShow(room, {0x20B87}, 0);
     }},
    {11532, 11532, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       CScene& scene = SceneOfHook(room);
       ForceShow(room, {0x20B27, 0x20B49}, 1);
       ForceShow(room, {0x20B58}, 0);
       if (CAnimSprite* clip = steps::FindClip(scene, 0x20B49)) {
         clip->SetRepeatCount(30);
         clip->Play(PLAY_PLAYING);
       }
       CAnimSprite* activity = steps::FindClip(scene, 0x20B0A);
       if (activity != nullptr) activity->Play(PLAY_PLAYING);
       if (CSprite* picture = steps::FindSprite(scene, 0x10622)) {
         steps::WalkHeroTo(room, picture->m_ptWalkPoint.x, picture->m_ptWalkPoint.y);
       }
       steps::HeroAct(room, ACTOR_DO_TURN, 180);
       steps::HeroAct(room, ACTOR_DO_GESTURE_4);
       Show(room, {0x10622}, 0);
       AddItem(room, 0xA0122);
       SetVar(room, 0xB0004);
       if (CSprite* keeper = steps::FindSprite(scene, kKeeperHooks)) {
         steps::WalkHeroTo(room, keeper->m_ptWalkPoint.x, keeper->m_ptWalkPoint.y);
       }
       steps::HeroAct(room, ACTOR_DO_TURN, 135);
       activity = steps::FindClip(scene, 0x20B0A);
       if (activity != nullptr) activity->Play(PLAY_STOPPED);
       ForceShow(room, {0x20B58}, 1);
       ForceShow(room, {0x20B27, 0x20B49}, 0);
     }},
    {11527, 11530, kAnyLine, [](CRoom20006& room, uint32_t, int) { KeeperNods(room, 0x20B58); },
     kNodTexts},
    {12156, 12156, kAnyLine, [](CRoom20006& room, uint32_t, int) { KeeperNods(room, 0x20B77); }},
    {11495, 11495, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       CScene& scene = SceneOfHook(room);
       scene.LoadRoomEntry(0x40629, u"PW10");
       scene.AddRoomObject(0x40629, 0x10629);
       steps::SetLayer(scene, 0x10629, 33000);
       if (CSprite* picture = steps::FindSprite(scene, 0x10629)) {
         picture->SetPosition(scene.GetCamera().x, 0);
         picture->Show(1, 0);
       }
     }},
};

// After the line.
const LineHook20006 kHooksAfter[] = {
    {11496, 11496, kAnyLine, [](CRoom20006& room, uint32_t, int) { Show(room, {0x10629}, 0); }},
    {11015, 11016, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       if (!ConditionsAHooks(room)) return;
       RebuildHostPose(room, 0x80B87);
       ForceShow(room, {0x20B68}, 1);
       ForceShow(room, {0x20B87}, 0);
     }},
    {11224, 11229, kAnyLine, [](CRoom20006& room, uint32_t, int) { Say(room, 11231); }},
    {11149, 11149, 4, [](CRoom20006& room, uint32_t, int) { SetVar(room, 0xB001C); }},
    {11492, 11492, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::HeroAct(room, ACTOR_DO_GESTURE_4);
       AddItem(room, 0xA0128);
       SetVar(room, 0xB000F);
     }},
    {11522, 11522, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kKeeperHooks);
       SceneOfHook(room).RemoveItem(0xA0127, 0);
     }},
    {11567, 11567, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       steps::HeroAct(room, ACTOR_DO_GESTURE_3);
       AddItem(room, 0xA0126);
     }},
    {11154, 11154, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B12}, 1);
       ForceShow(room, {0x20B81, 0x20B85, 0x20B86}, 0);
       if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B12)) clip->SetFps(4);
       PlayWithCue(room, 0x20B12, {}, 2, [&room] { Show(room, {0x10623}, 0); });
       ForceShow(room, {0x20B81}, 1);
       ForceShow(room, {0x20B12}, 0);
     }},
    {11162, 11162, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B42}, 1);
       ForceShow(room, {0x20B8A, 0x20B8B, 0x20B89}, 0);
       steps::PlayClipAndWait(room, 0x20B42, {.repeat = 1});
       ForceShow(room, {0x20B8A}, 1);
       ForceShow(room, {0x20B42}, 0);
     }},
    {11161, 11161, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B8D}, 1);
       ForceShow(room, {0x20B89, 0x20B87, 0x20B81}, 0);
       PlayWithCue(room, 0x20B8D, {1, 1, 1, 1}, 1,
                   [&room] { steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHostHooks); });
       AddItem(room, 0xA0124);
       Show(room, {0x10623}, 0);
       SetVar(room, 0xB0002);
     }},
    {11150, 11150, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B85}, 1);
       ForceShow(room, {0x20B87, 0x20B31, 0x20B89, 0x20B14, 0x20B81}, 0);
       PlayWithCue(room, 0x20B85, {1, 2, 1, 2}, 1,
                   [&room] { steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHostHooks); });
     }},
    {11260, 11260, kAnyLine, [](CRoom20006& room, uint32_t, int) { KeeperTurnsAway(room); },
     kTurnAwayTexts},
    {11266, 11266, kAnyLine, [](CRoom20006& room, uint32_t, int) { KeeperBack(room); }, kBackTexts},
    {11311, 11311, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       KeeperBack(room);
       SetVar(room, 0xB002E);
     }},
    {11152, 11152, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       ForceShow(room, {0x20B82}, 1);
       ForceShow(room, {0x20B85}, 0);
       if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B82)) {
         clip->SetDirection(1);
         clip->SetFps(8);
       }
       PlayWithCue(room, 0x20B82, {}, 3,
                   [&room] { steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHostHooks); });
       ForceShow(room, {0x20B85}, 1);
       ForceShow(room, {0x20B82}, 0);
     }},
    {11450, 11450, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       RebuildKeeperRest(room, 0x80B58, 35);
       if (CAnimSprite* clip = steps::FindClip(SceneOfHook(room), 0x20B2C)) {
         clip->SetMouthClip(0x20B77);
       }
       ForceShow(room, {0x20B27, 0x20B49}, 1);
     }},
    {11491, 11491, kAnyLine,
     [](CRoom20006& room, uint32_t, int) {
       if (CActor* hero = SceneOfHook(room).GetHero()) hero->SetIdleVariant(0);
     }},
    {11220, 11220, kAnyLine, [](CRoom20006& room, uint32_t, int) { SetVar(room, StoryFlag25); }},
    {11441, 11441, kAnyLine, [](CRoom20006& room, uint32_t, int) { Say(room, 11448); },
     kFollowUpTexts},
    {11590, 11590, kAnyLine, [](CRoom20006& room, uint32_t, int) { Say(room, 11426); }},
};

}  // namespace room20006

using namespace room20006;

int CRoom20006::OnLineAction(int lineIndex, uint32_t textId, int) {
  if (GetOwner()->GetScene() == nullptr) return 1;
  steps::RunLineHooks(*this, kHooksBefore, lineIndex, textId);
  return 1;
}

int CRoom20006::OnLineDone(int lineIndex, uint32_t textId, int) {
  if (GetOwner()->GetScene() == nullptr) return 1;
  steps::RunLineHooks(*this, kHooksAfter, lineIndex, textId);
  return 1;
}
