/*
 * Implements the steps room scripts are built from: lookups, hero movement and gestures, waits on
 * clips, camera and cutscenes, sound and music, clip rebuilding, walk maps, shared speakers,
 * texts, variables, timers and random numbers. A blocking step sets something on an object, then
 * hands CRoom::WaitUntil a predicate polled with kPollMs. The script resumes only once the hero,
 * clip, camera or cutscene reports done. Most hero steps do nothing when the scene has no hero,
 * and variables go through the scene's CGameState.
 */
#include "rooms/RoomSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/ObjectList.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "platform/Random.h"
#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"
#include "world/SceneLog.h"

namespace steps {

namespace {

// Scripts poll the world on every frame.
constexpr uint32_t kPollMs = 0;
constexpr uint32_t kInterludeCutscene = 0x400008;

// A hidden hero is never busy, so any wait on him ends at once.
bool HeroBusy(const CActor& hero, const std::atomic<int32_t>& done) {
  return hero.m_bVisible.load() != 0 && done.load() == 0;
}

// The member pointer picks the done flag that is polled: m_bWalkDone for walks, m_bActionDone for
// actions. Without a hero there is no wait.
void WaitForHero(CRoom& room, const std::atomic<int32_t> CActor::*done) {
  CActor* hero = SceneOf(room).GetHero();
  if (hero == nullptr) return;
  room.WaitUntil([hero, done] { return !HeroBusy(*hero, hero->*done); }, kPollMs);
}

// Looked up quietly: polls ask every frame.
CAnimSprite* Clip(CScene& scene, uint32_t id) {
  return dynamic_cast<CAnimSprite*>(scene.FindObject(id));
}

// The clip is looked up again at every poll: a clip whose entry was
// released ends the wait.
bool ClipGoneOrFinished(CScene& scene, uint32_t clipId) {
  const CAnimSprite* clip = Clip(scene, clipId);
  return clip == nullptr || clip->m_bFinished.load() != 0;
}

void SetWantedFacing(CActor& hero, int facing) {
  // The facing-set flag is raised only on a change; asking for the current facing leaves it as it
  // was.
  if (hero.m_nWantedFacing != facing) hero.m_bFacingSet = 1;
  hero.m_nWantedFacing = facing;
}

}  // namespace

// Dereferences the owner's scene without a test, so these steps need a scene, unlike the room
// forms' SceneIfAny.
CScene& SceneOf(CRoom& room) { return *room.GetOwner()->GetScene(); }

void LogMissing(const char* step, uint32_t id) { SceneLog(step, id); }

// Logs a missing or non-sprite object, as FindClip does; FindSound, FindTimer, FindHotspot and
// FindWalkMap stay quiet.
CSprite* FindSprite(CScene& scene, uint32_t id) {
  auto* sprite = dynamic_cast<CSprite*>(scene.FindObject(id));
  if (sprite == nullptr) LogMissing("room step: no sprite", id);
  return sprite;
}

CAnimSprite* FindClip(CScene& scene, uint32_t id) {
  CAnimSprite* clip = Clip(scene, id);
  if (clip == nullptr) LogMissing("room step: no clip", id);
  return clip;
}

CSoundObject* FindSound(CScene& scene, uint32_t id) {
  return dynamic_cast<CSoundObject*>(scene.FindObject(id));
}

CTimer* FindTimer(CScene& scene, uint32_t id) {
  return dynamic_cast<CTimer*>(scene.FindObject(id));
}

CHotspot* FindHotspot(CScene& scene, uint32_t id) {
  return dynamic_cast<CHotspot*>(scene.FindObject(id));
}

CWalkMap* FindWalkMap(CScene& scene, uint32_t id) {
  return dynamic_cast<CWalkMap*>(scene.FindObject(id));
}

bool IsTap(int32_t type) {
  return type == EVT_TAP_WALKABLE || type == EVT_TAP_BLOCKED || type == EVT_TAP_OBJECT;
}

// Relies on the item event codes lying in one run from EVT_ITEM_HOVER2 to EVT_ITEM_USE.
bool IsItemEvent(int32_t type) { return type >= EVT_ITEM_HOVER2 && type <= EVT_ITEM_USE; }

bool ItemUsedOn(const CRoomEvent& event, uint32_t item, uint32_t object) {
  const auto a = static_cast<uint32_t>(event.a);
  const auto b = static_cast<uint32_t>(event.b);
  // Either order matches: a as the item and b as the object, or a as the object and b as the item.
  return event.type == EVT_ITEM_USE && ((a == item && b == object) || (a == object && b == item));
}

bool InRect(const RECT& rect, int32_t x, int32_t y) {
  // Half-open: left and top are inside, right and bottom outside, so a rectangle from 0 to 100
  // across holds x 0 to 99.
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void WalkHeroTo(CRoom& room, int x, int y) {
  SendHeroTo(SceneOf(room), x, y);
  WaitForHero(room, &CActor::m_bWalkDone);
}

void WalkHeroUntilActionDone(CRoom& room, int x, int y) {
  SendHeroTo(SceneOf(room), x, y);
  WaitForHero(room, &CActor::m_bActionDone);
}

void SendHeroTo(CScene& scene, int x, int y) {
  CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  // The destination is set first, so the walk action starts with its target in place.
  hero->SetDestination(x, y);
  hero->SetAction(ACTOR_DO_WALK);
}

void HeroAct(CRoom& room, ActorAction action, int facing) {
  CActor* hero = SceneOf(room).GetHero();
  if (hero == nullptr) return;
  SetWantedFacing(*hero, facing);
  HeroAct(room, action);
}

void HeroAct(CRoom& room, ActorAction action) {
  CActor* hero = SceneOf(room).GetHero();
  if (hero == nullptr) return;
  hero->SetAction(action);
  WaitForHero(room, &CActor::m_bActionDone);
}

void StopHero(CScene& scene) {
  if (CActor* hero = scene.GetHero()) hero->SetAction(ACTOR_DO_STOP);
}

void FaceHero(CScene& scene, int facing) {
  CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  SetWantedFacing(*hero, facing);
  hero->SetAction(ACTOR_DO_TURN);
}

void ObjectGesture(CRoom& room, ActorAction action, uint32_t objectId) {
  CSprite* object = FindSprite(SceneOf(room), objectId);
  if (object == nullptr) return;
  // The hero turns to the object's own walk facing before the gesture, which is waited for.
  HeroAct(room, action, object->m_nWalkFacing);
}

void HeroGesture(CRoom& room, ActorAction action, int x, int y) {
  CActor* hero = SceneOf(room).GetHero();
  if (hero == nullptr) return;
  hero->SetDestination(x, y);
  HeroAct(room, action);
}

void PlaceHero(CScene& scene, int x, int y, int facing) {
  CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  hero->SetPosition(x, y);
  FaceHero(scene, facing);
}

void CenterCameraOnHero(CScene& scene) {
  CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  // The camera x is the hero's x less 160: a hero at 400 puts it at 240. Its y is the hero's own.
  scene.SetCameraPos(hero->m_ptPos.x - 160, hero->m_ptPos.y);
}

void PickUpItem(CRoom& room, const PickUp& pickUp) {
  CScene& scene = SceneOf(room);
  // A missing object stops the pickup before any gesture, item, hiding or flag.
  if (FindSprite(scene, pickUp.object) == nullptr) return;
  // The gesture is waited for before the item reaches the inventory and the object is hidden.
  ObjectGesture(room, pickUp.gesture, pickUp.object);
  scene.AddItem(pickUp.item);
  Show(scene, pickUp.object, 0);
  scene.GetGameState()->SetVar(pickUp.flag, 1);
}

void WaitForClip(CRoom& room, uint32_t clipId) {
  CScene& scene = SceneOf(room);
  // Hidden clips go on animating, so only one that is not playing either
  // would keep the script waiting for ever. The script holds the game
  // here, so the play state may be read.
  const CAnimSprite* clip = FindClip(scene, clipId);
  // A missing clip is logged and not waited for.
  if (clip == nullptr) return;
  if (clip->m_bVisible.load() == 0 && clip->GetPlayState() != PLAY_PLAYING) return;
  room.WaitUntil([&scene, clipId] { return ClipGoneOrFinished(scene, clipId); }, kPollMs);
}

void WaitForFrame(CRoom& room, uint32_t clipId, int frame, int kind) {
  CScene& scene = SceneOf(room);
  CAnimSprite* clip = FindClip(scene, clipId);
  if (clip == nullptr) return;
  // Arms the clip's frame wait; the wait ends once m_nWaitMode reads WAIT_NONE again, or once the
  // clip is gone or finished.
  clip->SetWaitFrame(kind, frame);
  room.WaitUntil(
      [&scene, clipId] {
        if (ClipGoneOrFinished(scene, clipId)) return true;
        // Not null here: ClipGoneOrFinished has just found the clip.
        return Clip(scene, clipId)->m_nWaitMode.load() == WAIT_NONE;
      },
      kPollMs);
}

void WaitForHeroWalk(CRoom& room) { WaitForHero(room, &CActor::m_bWalkDone); }

void WaitForHeroAction(CRoom& room) { WaitForHero(room, &CActor::m_bActionDone); }

void CameraWait(CRoom& room, int x) {
  CScene& scene = SceneOf(room);
  scene.SetCamera(1, x);
  room.WaitUntil([&scene] { return scene.IsCameraSettled(); }, kPollMs);
}

void RunCutscene(CRoom& room, uint32_t cutsceneId) {
  // Without a host nobody plays it: it counts as done at once.
  CRoomHost* host = room.GetHost();
  if (host != nullptr) host->SetCutscene(cutsceneId);
  // The request goes out even without a host.
  room.GetOwner()->RequestCutscene(0);
  room.WaitUntil([host] { return host == nullptr || host->IsCutsceneDone(); }, kPollMs);
}

void CutsceneRequest(CRoom& room, uint32_t cutsceneId) {
  CScene& scene = SceneOf(room);
  // Input goes off and the screen freezes before the cutscene; AfterCutscene undoes both, as
  // CutsceneInterlude calls it right after.
  scene.EnableInput(0, 1);
  scene.FreezeScreen(1);
  RunCutscene(room, cutsceneId);
}

void AfterCutscene(CScene& scene) {
  scene.EnableInput(1, 1);
  scene.FreezeScreen(0);
}

void CutsceneInterlude(CRoom& room) {
  CScene& scene = SceneOf(room);
  // The inventory is hidden first and not shown again here.
  scene.ShowInventory(0);
  CutsceneRequest(room, kInterludeCutscene);
  AfterCutscene(scene);
}

void PlaySound(CScene& scene, uint32_t soundId) {
  if (auto* sound = dynamic_cast<CSoundObject*>(scene.FindObject(soundId))) sound->SetCommand(0);
}

bool SoundOnFrame(CScene& scene, uint32_t clipId, int frame, uint32_t soundId, uint32_t command) {
  CAnimSprite* clip = FindClip(scene, clipId);
  auto* sound = dynamic_cast<CSoundObject*>(scene.FindObject(soundId));
  // True only for a visible clip on exactly this frame with the sound present, and each such call
  // sends the command again.
  if (clip == nullptr || sound == nullptr || clip->m_bVisible.load() == 0 ||
      clip->m_nFrame.load() != frame) {
    return false;
  }
  sound->SetCommand(command);
  return true;
}

void StartMusic(CScene& scene, uint32_t trackId, int loopStart, int loopEnd, int fade) {
  // Loaded before the lookup below; a track that is still not found is neither set up nor played.
  scene.LoadTrack(trackId);
  auto* track = dynamic_cast<CSoundObject*>(scene.FindObject(trackId));
  if (track == nullptr) return;
  track->SetLoopCount(0);
  // A loop range is set only when the end lies past the start: 100 to 400 loops that span, while
  // 400 to 100 or equal values set no range.
  if (loopEnd > loopStart) {
    track->SetLoopRange(loopStart, loopEnd);
    track->SetKeepPosition(true);
    track->SetMode(1);
  }
  scene.PlayTrack(trackId, fade);
}

void Show(CScene& scene, uint32_t id, int visible, Force force) {
  if (CSprite* sprite = FindSprite(scene, id)) sprite->Show(visible, force);
}

void ShowHero(CScene& scene, int visible) {
  if (CActor* hero = scene.GetHero()) hero->Show(visible, 1);
}

bool IsLocked(CScene& scene, uint32_t id) {
  auto* sprite = dynamic_cast<CSprite*>(scene.FindObject(id));
  return sprite != nullptr && sprite->IsLocked() != 0;
}

void SetLayer(CScene& scene, uint32_t id, uint32_t layer) {
  CResource* object = scene.FindObject(id);
  // An unchanged layer is left alone, so the object list is marked dirty only on a real change.
  if (object == nullptr || object->GetLayer() == layer) return;
  object->SetLayer(layer);
  if (CObjectList* list = scene.GetObjectList()) list->MarkDirty();
}

CAnimSprite* RebuildClip(CScene& scene, uint32_t groupId, uint32_t clipId, uint32_t entryId,
                         POINT position, std::optional<uint32_t> layer, int visible,
                         uint32_t listenClip, uint32_t mouthClip, Force force) {
  auto* group = dynamic_cast<CSpriteGroup*>(scene.FindObject(groupId));
  if (group == nullptr) {
    LogMissing("clip rebuild: no character", groupId);
    return nullptr;
  }
  // The old clip leaves the group and the room before its entry makes it anew under the same id.
  // If it cannot be made, null is returned with the old clip already gone.
  group->Remove(clipId, 0);
  scene.RemoveRoomObject(clipId, 0);
  scene.AddRoomObject(entryId, clipId);
  CAnimSprite* clip = FindClip(scene, clipId);
  if (clip == nullptr) return nullptr;
  group->AddChild(clip);
  clip->SetPosition(position.x, position.y);
  if (layer) SetLayer(scene, clipId, *layer);
  clip->Show(visible, force);
  // The listen clip and the mouth clip are set only when non-zero; 0 skips that setting.
  if (listenClip != 0) group->SetListenClip(listenClip);
  if (mouthClip != 0) clip->SetMouthClip(mouthClip);
  return clip;
}

void UseWalkMap(CScene& scene, uint32_t mapId, uint32_t entryId, const char16_t* archive) {
  // A null archive skips loading and uses the entry as it is already loaded.
  if (archive != nullptr) scene.LoadRoomEntry(entryId, archive);
  scene.AddRoomObject(entryId, mapId);
  // Found among the room's objects with FindRoomObject; a map that was not made is logged, and the
  // scene's walk map is left as it was.
  auto* map = dynamic_cast<CWalkMap*>(scene.FindRoomObject(mapId));
  if (map == nullptr) {
    LogMissing("walk map: not made", mapId);
    return;
  }
  scene.SetWalkMap(map);
}

void SetBands(CScene& scene, std::span<const WalkBand> bands) {
  CWalkMap* map = scene.GetWalkMap();
  if (map == nullptr) return;
  for (size_t i = 0; i < bands.size(); ++i) {
    // Bands are numbered from 1: bands[0] sets band 1, bands[2] sets band 3.
    map->SetBand(static_cast<int>(i + 1), bands[i].first, bands[i].last);
  }
}

namespace {

struct Speaker {
  uint32_t entry, clip, group;
  const char16_t* archive;
};
constexpr Speaker kSpeakers[] = {{0x80714, 0x20718, 0x1000A3, u"PW39"},
                                 {0x8092E, 0x2093A, 0x1000E2, u"PW08"}};

void AddSpeakers(CScene& scene, std::span<const Speaker> speakers) {
  for (const Speaker& speaker : speakers) {
    // Each speaker's entry is loaded from its archive and its clip and group are made. The clip
    // becomes the group's listen clip and its own mouth clip, and is placed and left hidden.
    scene.LoadRoomEntry(speaker.entry, speaker.archive);
    scene.AddRoomObject(speaker.entry, speaker.clip);
    scene.AddRoomObject(0, speaker.group);
    auto* group = dynamic_cast<CSpriteGroup*>(scene.FindObject(speaker.group));
    CAnimSprite* clip = FindClip(scene, speaker.clip);
    if (group == nullptr || clip == nullptr) continue;
    group->AddChild(clip);
    group->SetListenClip(speaker.clip);
    clip->SetMouthClip(speaker.clip);
    clip->SetPosition(182, 85);
    clip->Show(0, 0);
  }
}

}  // namespace

// Only the table's first speaker.
void AddSharedCharacter(CScene& scene) { AddSpeakers(scene, std::span(kSpeakers).first(1)); }

void AddSharedCharacters(CScene& scene) { AddSpeakers(scene, kSpeakers); }

void SwitchTexts(CScene& scene, std::span<const uint32_t> texts, bool on) {
  for (uint32_t id : texts) scene.SetTextEnabled(id, on);
}

void SwitchTexts(CScene& scene, std::initializer_list<uint32_t> texts, bool on) {
  SwitchTexts(scene, std::span<const uint32_t>(texts.begin(), texts.size()), on);
}

void EnableAndSay(CScene& scene, uint32_t textId) {
  // Enabled first, so the line is said even if it was switched off.
  scene.SetTextEnabled(textId, true);
  scene.HeroSay(textId);
}

bool AllSet(CScene& scene, std::span<const uint32_t> varIds) {
  const CGameState& state = *scene.GetGameState();
  // Any non-zero value counts as set; an empty list yields true.
  return std::all_of(varIds.begin(), varIds.end(),
                     [&state](uint32_t id) { return state.GetVar(id) != 0; });
}

bool AllSet(CScene& scene, std::initializer_list<uint32_t> varIds) {
  return AllSet(scene, std::span<const uint32_t>(varIds.begin(), varIds.size()));
}

void SetAll(CScene& scene, std::span<const uint32_t> varIds, int32_t value) {
  for (uint32_t id : varIds) scene.GetGameState()->SetVar(id, value);
}

void SetAll(CScene& scene, std::initializer_list<uint32_t> varIds, int32_t value) {
  SetAll(scene, std::span<const uint32_t>(varIds.begin(), varIds.size()), value);
}

bool TakeCameFrom(CScene& scene, uint32_t flagId) {
  CGameState* state = scene.GetGameState();
  // Only a value of exactly 1 is taken: a 2 stays as it is and gives false.
  if (state->GetVar(flagId) != 1) return false;
  state->SetVar(flagId, 0);
  return true;
}

bool TakePending(CScene& scene, uint32_t flagId, uint32_t groupId) {
  CGameState* state = scene.GetGameState();
  if (state->GetVar(flagId) != 1) return false;
  // Group 0 stands for the hero. A missing character does not block, but a locked one leaves the
  // flag at 1 for a later try.
  CSprite* character =
      groupId == 0 ? scene.GetHero() : dynamic_cast<CSprite*>(scene.FindObject(groupId));
  if (character != nullptr && character->IsLocked() != 0) return false;
  state->SetVar(flagId, 0);
  return true;
}

void AnnounceNews(CScene& scene, uint32_t pendingId) {
  scene.GetGameState()->SetVar(VarNewsReset, 1);
  scene.GetGameState()->SetVar(pendingId, 1);
}

void SettleNews(CScene& scene, uint32_t pendingId, uint32_t newsFlagId) {
  CGameState* state = scene.GetGameState();
  // The pending flag turns into the news flag only once VarNewsReset, which AnnounceNews set to 1,
  // is back at 0.
  if (state->GetVar(pendingId) != 1 || state->GetVar(VarNewsReset) != 0) return;
  state->SetVar(pendingId, 0);
  state->SetVar(newsFlagId, 1);
}

void StartTimer(CScene& scene, uint32_t timerId, uint32_t baseMs, uint32_t spreadMs) {
  if (auto* timer = dynamic_cast<CTimer*>(scene.FindObject(timerId))) {
    timer->StartRandom(baseMs, spreadMs);
  }
}

bool TimerExpired(CScene& scene, uint32_t timerId) {
  auto* timer = dynamic_cast<CTimer*>(scene.FindObject(timerId));
  // A missing timer never counts as expired.
  return timer != nullptr && timer->IsExpired(1) != 0;
}

// An n of 0 or less gives 0 without a division.
int RandomPick(int n) { return n > 0 ? Random() % n : 0; }

int RandomRound(int n) {
  // Scales Random() by kRandomMax to the range 0 to n and rounds to the nearest, so n itself can
  // come out: with n of 4, a ratio of 0.6 gives 2.4 and so 2, while 0.9 gives 3.6 and so 4.
  return static_cast<int>(std::lround(static_cast<double>(Random()) / kRandomMax * n));
}

void InputOff(CScene& scene) {
  scene.EnableInput(0, 1);
  scene.ShowCursor(0, 1);
}

void InputOn(CScene& scene) {
  scene.EnableInput(1, 1);
  scene.ShowCursor(1, 1);
}

}  // namespace steps
