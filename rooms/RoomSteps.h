#pragma once
// The script steps every room is written in: walks, turns and gestures of
// the hero, placing it and the camera, waits for clips, frames and the
// camera, frame cues, cutscenes, exits and their cursors, came-from and news
// flags, music, layers, clip rebuilds, the shared speaking characters,
// random picks and idle sequences.
//
// Steps that wait (they take the room) run only on the room's script
// threads; the others may run anywhere. A step whose object is missing does
// nothing (a debug log line names it). A wait on the hero also ends when the
// hero is hidden; a clip wait ends when the clip finished or is gone, or at
// once when the clip is hidden and not playing, since it could then never
// finish.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "objects/ActorRules.h"
#include "platform/Types.h"
#include "world/RoomEvent.h"

class CAnimSprite;
class CHotspot;
class CRoom;
class CScene;
class CSoundObject;
class CSprite;
class CTimer;
class CWalkMap;

namespace steps {

constexpr uint32_t kHeroLayer = 32768;

CScene& SceneOf(CRoom& room);
// The room's object; nullptr, with a debug log line naming it, when the
// room has none of that kind under the identifier.
CSprite* FindSprite(CScene& scene, uint32_t id);
CAnimSprite* FindClip(CScene& scene, uint32_t id);
// The room's sound, timer, hotspot or walk map; nullptr, quietly, when the
// room has none of that kind under the identifier (rooms ask for them on
// every event).
CSoundObject* FindSound(CScene& scene, uint32_t id);
CTimer* FindTimer(CScene& scene, uint32_t id);
CHotspot* FindHotspot(CScene& scene, uint32_t id);
CWalkMap* FindWalkMap(CScene& scene, uint32_t id);
// Logs that a step found no object under the identifier.
void LogMissing(const char* step, uint32_t id);
// Whether the event is a tap, a double tap, or an inventory event (23-26),
// which never takes an exit or a button.
bool IsTap(int32_t type);
bool IsItemEvent(int32_t type);
// Whether the event uses the item on the object, or the object on the item
// (the inventory hands them over in either order).
bool ItemUsedOn(const CRoomEvent& event, uint32_t item, uint32_t object);
// left <= x < right and top <= y < bottom.
bool InRect(const RECT& rect, int32_t x, int32_t y);

// The hero.
// Walks to (x, y) and waits until the walk is done or the hero is hidden.
void WalkHeroTo(CRoom& room, int x, int y);
// The same walk for the rooms that wait until the hero's action is done
// instead (it is set as the walk ends, and by any later action).
void WalkHeroUntilActionDone(CRoom& room, int x, int y);
// Starts a walk to (x, y) without waiting for it.
void SendHeroTo(CScene& scene, int x, int y);
// Sets the wanted facing (marking a change), starts the action and waits
// until it is done or the hero is hidden; without a facing the facing stays.
void HeroAct(CRoom& room, ActorAction action, int facing);
void HeroAct(CRoom& room, ActorAction action);
// A turn that does not wait: the first two steps of HeroAct(ACTOR_DO_TURN,
// facing).
void FaceHero(CScene& scene, int facing);
// The hero stops where he stands, without a wait.
void StopHero(CScene& scene);
// A gesture (ACTOR_DO_GESTURE_3 to 5) toward an object: its facing is the object's use
// facing.
void ObjectGesture(CRoom& room, ActorAction action, uint32_t objectId);
// A gesture where the hero stands, stopping it at (x, y) first.
void HeroGesture(CRoom& room, ActorAction action, int x, int y);
// Start: puts the hero at (x, y) (it snaps to the walk map) and turns it
// without waiting. The camera stays: CenterCameraOnHero follows where the
// rooms wider than the screen need it.
void PlaceHero(CScene& scene, int x, int y, int facing);
// The camera's left edge 160 pixels left of where the hero stands.
void CenterCameraOnHero(CScene& scene);
// A pick-up: the object gesture toward the object, the item carried, the
// object hidden and the state flag set.
struct PickUp {
  uint32_t object;
  uint32_t item;
  uint32_t flag;
  ActorAction gesture;
};
void PickUpItem(CRoom& room, const PickUp& pickUp);

// Waits. (The fixed pause is CRoom::ScriptSleep.)
// Waits until a playing clip finished (or is gone); a hidden clip that is
// not playing ends the wait at once.
void WaitForClip(CRoom& room, uint32_t clipId);
// On a playing clip: arms its wait for `frame` and waits until it showed it
// (or finished, or is hidden or gone).
void WaitForFrame(CRoom& room, uint32_t clipId, int frame, int kind = 1);
// For scripts that started a walk or a turn earlier and did other things
// meanwhile: until the hero's walk (or action) is done, or at once when he
// is hidden or there is none.
void WaitForHeroWalk(CRoom& room);
void WaitForHeroAction(CRoom& room);
// Centres the camera on x and waits until it settled.
void CameraWait(CRoom& room, int x);
// The cutscene: chosen, requested at the end of the tick, waited for. The
// request form also turns input off and freezes the screen first.
void RunCutscene(CRoom& room, uint32_t cutsceneId);
void CutsceneRequest(CRoom& room, uint32_t cutsceneId);
// After a requested cutscene: input comes back and the screen shows again.
void AfterCutscene(CScene& scene);
// The after-line hook that plays the interlude cutscene 0x400008.
void CutsceneInterlude(CRoom& room);

// Sounds and frames.
void PlaySound(CScene& scene, uint32_t soundId);
// When the clip is visible and shows `frame`, gives the sound the command
// (0 play, 1 stop); true when it did.
bool SoundOnFrame(CScene& scene, uint32_t clipId, int frame, uint32_t soundId,
                  uint32_t command = 0);
// Loads the track and plays it endlessly, with its loop section when
// loopEnd > loopStart, fading the other track out when `fade`. A track that
// is not defined is left alone.
void StartMusic(CScene& scene, uint32_t trackId, int loopStart, int loopEnd, int fade = 1);

// Objects.
// Whether a show or hide also reaches a sprite or group a conversation
// holds (the sprite's force argument).
enum Force { kUnforced = 0, kForced = 1 };
// Show(visible, force) on a sprite or group.
void Show(CScene& scene, uint32_t id, int visible, Force force = kUnforced);
void ShowHero(CScene& scene, int visible);
// Whether a conversation holds the sprite or group.
bool IsLocked(CScene& scene, uint32_t id);
// Sets the layer and marks the object list for sorting only when it differs.
void SetLayer(CScene& scene, uint32_t id, uint32_t layer);
// Replaces a character's clip by another entry under the same identifier,
// placed, layered (without a layer it keeps the entry's own) and shown as
// given; the group's listen clip and the clip's mouth clip again where
// named (0: none). The archive hands back the object an entry made before,
// with the hold a conversation left on it: a forced show reaches it all the
// same.
CAnimSprite* RebuildClip(CScene& scene, uint32_t groupId, uint32_t clipId, uint32_t entryId,
                         POINT position, std::optional<uint32_t> layer, int visible,
                         uint32_t listenClip = 0, uint32_t mouthClip = 0, Force force = kUnforced);

// The walk map: made from its entry (loaded first from the archive, when
// one is named) and made the scene's. Its priority bands, first to last,
// are numbered from 1.
struct WalkBand {
  int first;
  int last;
};
void UseWalkMap(CScene& scene, uint32_t mapId, uint32_t entryId, const char16_t* archive = nullptr);
void SetBands(CScene& scene, std::span<const WalkBand> bands);

// The speaking characters of lines without a visible speaker: 0x1000A3
// from entry 0x80714 of PW39 (AddSharedCharacter), and also 0x1000E2 from
// 0x8092E of PW08 (AddSharedCharacters).
void AddSharedCharacter(CScene& scene);
void AddSharedCharacters(CScene& scene);

// Texts: each text of the list enabled (on) or disabled for the hero's
// topics and lines.
void SwitchTexts(CScene& scene, std::span<const uint32_t> texts, bool on);
void SwitchTexts(CScene& scene, std::initializer_list<uint32_t> texts, bool on);
// A text enabled and then said by the hero at once.
void EnableAndSay(CScene& scene, uint32_t textId);

// Flags.
// Whether every variable of the list is set (not 0).
bool AllSet(CScene& scene, std::span<const uint32_t> varIds);
bool AllSet(CScene& scene, std::initializer_list<uint32_t> varIds);
// Every variable of the list given the value (0: cleared).
void SetAll(CScene& scene, std::span<const uint32_t> varIds, int32_t value);
void SetAll(CScene& scene, std::initializer_list<uint32_t> varIds, int32_t value);
// Came-from: whether the flag was 1, clearing it.
bool TakeCameFrom(CScene& scene, uint32_t flagId);
// A pending flag raised by a dialogue text or a hook: when it is 1 and the
// character (0: the hero) is out of any conversation, it is cleared and
// true tells the caller to run the reaction.
bool TakePending(CScene& scene, uint32_t flagId, uint32_t groupId);
// News: announced with the reset and the pending flag; at a later tick,
// once the reset was carried out, the pending flag becomes the room's news
// flag.
void AnnounceNews(CScene& scene, uint32_t pendingId);
void SettleNews(CScene& scene, uint32_t pendingId, uint32_t newsFlagId);

// Timers: started after a random wait (a running one goes on), and whether
// one expired, stopping it.
void StartTimer(CScene& scene, uint32_t timerId, uint32_t baseMs, uint32_t spreadMs);
bool TimerExpired(CScene& scene, uint32_t timerId);

// Random picks: r modulo n, and round(r / 32767 x n).
int RandomPick(int n);
int RandomRound(int n);

// Input-off scenes.
void InputOff(CScene& scene);
void InputOn(CScene& scene);

}  // namespace steps
