#pragma once
// The standard forms of a room's methods (Define, Leave, Shutdown and the
// came-from placement of Start), and the scripted departure, a room change
// that is no exit.
//
// The room's Enter is its tables handed to the builders of RoomObjects.h
// between LoadRoom and CRoom::Enter; a room manager run without a scene
// changes only the variables.
#include <cstdint>
#include <span>

#include "platform/Types.h"

class CRoom;
class CScene;

namespace steps {

struct ItemRow {
  uint32_t item;
  uint32_t iconEntry;
};
struct TrackRow {
  uint32_t track;
  uint32_t musicEntry;
};

// Every variable the room owns or declares set to 0, its items and its
// tracks defined, then CRoom::Define.
int StandardDefine(CRoom& room, std::span<const uint32_t> vars, std::span<const ItemRow> items = {},
                   std::span<const TrackRow> tracks = {});
// Speech, effects and the speech stream stopped (the music goes on), every
// room entry and object released, then CRoom::Leave.
int StandardLeave(CRoom& room);
// CRoom::Shutdown only.
int StandardShutdown(CRoom& room);

// An arrival: the neighbour's came-from flag, where the hero stands and
// faces, and whether the camera centres on him and he is shown.
struct CameFrom {
  uint32_t flag;
  POINT position;
  int facing;
  bool centerCamera = false;
  bool showHero = false;
};
// Places the hero at the arrival.
void PlaceAt(CScene& scene, const CameFrom& arrival);
// For each arrival in order whose flag is 1: the flag cleared and the hero
// placed there (later ones win). The last arrival taken, or nullptr.
const CameFrom* PlaceByCameFrom(CScene& scene, std::span<const CameFrom> arrivals);
// The room's own flag: whether it was still 1 (no neighbour cleared it
// since the room's last start, as after a game saved here was loaded), and
// set to 1.
bool MarkCameFrom(CRoom& room, uint32_t ownFlag);

// A scripted departure: when `trigger` is 1 (and the character, where
// named, and the hero, where asked, are out of any conversation), the
// trigger is cleared, the room's own steps run, everything stops and the
// room changes. 0 when it left (the end of the handler chain), else 1.
struct Departure {
  uint32_t trigger;
  uint32_t target;
  uint32_t character = 0;
  bool heroFree = false;
};
int ScriptedDeparture(CRoom& room, const Departure& departure, void (*steps)(CRoom&) = nullptr);

}  // namespace steps
