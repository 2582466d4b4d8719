/*
 * Implements the standard room method bodies and the scripted departure on top of CRoom, CScene
 * and CGameState. Each step that needs the scene asks SceneIfAny first. A room manager run without
 * a scene therefore still updates variables and still reaches the CRoom base calls and GotoRoom.
 * PlaceByCameFrom and MarkCameFrom work on came-from flags through TakeCameFrom and plain variable
 * reads.
 */
#include "rooms/RoomForms.h"

#include "objects/Actor.h"
#include "rooms/RoomSteps.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace steps {

namespace {

// Null when the owner has no scene; every caller here tests the result.
CScene* SceneIfAny(CRoom& room) { return room.GetOwner()->GetScene(); }

// A null character counts as free.
bool Locked(CSprite* character) { return character != nullptr && character->IsLocked() != 0; }

}  // namespace

int StandardDefine(CRoom& room, std::span<const uint32_t> vars, std::span<const ItemRow> items,
                   std::span<const TrackRow> tracks) {
  CGameState* state = room.GetGameState();
  for (uint32_t id : vars) state->InitVar(id, 0);
  for (const ItemRow& item : items) state->DefineItem(item.item, item.iconEntry);
  if (CScene* scene = SceneIfAny(room)) {
    for (const TrackRow& track : tracks) scene->DefineTrack(track.track, track.musicEntry);
  }
  // The qualified call reaches CRoom's own Define rather than a room's override, so an override
  // can end with this call without calling itself.
  return room.CRoom::Define();
}

int StandardLeave(CRoom& room) {
  if (CScene* scene = SceneIfAny(room)) {
    if (CSoundSystem* sound = scene->GetSoundSystem()) sound->Stop(0, kRoomSoundCategories, false);
    scene->UnloadRoomEntry(0, 1);
    scene->RemoveRoomObject(0, 1);
  }
  return room.CRoom::Leave();
}

int StandardShutdown(CRoom& room) { return room.CRoom::Shutdown(); }

void PlaceAt(CScene& scene, const CameFrom& arrival) {
  PlaceHero(scene, arrival.position.x, arrival.position.y, arrival.facing);
  if (arrival.centerCamera) CenterCameraOnHero(scene);
  if (arrival.showHero) ShowHero(scene, 1);
}

const CameFrom* PlaceByCameFrom(CScene& scene, std::span<const CameFrom> arrivals) {
  const CameFrom* taken = nullptr;
  for (const CameFrom& arrival : arrivals) {
    // Every matching flag is cleared, not only the first, so two set flags leave the hero at the
    // later arrival.
    if (!TakeCameFrom(scene, arrival.flag)) continue;
    PlaceAt(scene, arrival);
    taken = &arrival;
  }
  return taken;
}

bool MarkCameFrom(CRoom& room, uint32_t ownFlag) {
  CGameState* state = room.GetGameState();
  const bool wasSet = state->GetVar(ownFlag) == 1;
  state->SetVar(ownFlag, 1);
  return wasSet;
}

int ScriptedDeparture(CRoom& room, const Departure& departure, void (*steps)(CRoom&)) {
  CGameState* state = room.GetGameState();
  // The trigger is cleared only after both lock tests pass, so a busy character leaves it at 1 and
  // a later call tries again.
  if (state->GetVar(departure.trigger) != 1) return 1;
  CScene* scene = SceneIfAny(room);
  if (scene != nullptr) {
    if (departure.character != 0 &&
        Locked(dynamic_cast<CSprite*>(scene->FindObject(departure.character)))) {
      return 1;
    }
    if (departure.heroFree && Locked(scene->GetHero())) return 1;
  }
  state->SetVar(departure.trigger, 0);
  if (steps != nullptr) steps(room);
  if (scene != nullptr) scene->StopAll(1);
  room.GetOwner()->GotoRoom(departure.target);
  return 0;
}

}  // namespace steps
