#pragma once
// Table-driven exits: one table serves a room's exit handling in OnEvent
// and its exit cursors in OnEventSync.
//
// An exit is taken on a tap in its rectangle (after a walk to its walk
// point) or on a double tap (at once), never on an inventory event, and
// only while no new input interrupted the walk. Its variants: open only
// while its conditions hold, taken on a tap only, no walk when the hero
// already stands in the rectangle, no walk at all, variables set before
// the walk or only once the exit is taken instead of before the
// interruption test, or only on a tap, a refusal with a line while a
// variable holds, a hotspot object's own hit test in place of the
// rectangle, a cursor rectangle of its own, the use verb on an object as
// the exit, and an exit that leads nowhere but writes its variables for
// the room's script to take it on.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/Types.h"
#include "world/RoomEvent.h"

class CGameState;
class CRoom;
class CScene;

struct CExit {
  RECT rect{};
  POINT walkPoint{};
  // The room it leads to; 0: none, and once taken the exit only writes its
  // variables (setOnLeave) and the room's script goes on from there.
  uint32_t target = 0;
  int cursor = 0;
  // Open only while this variable has this value (no variable: always).
  uint32_t conditionVar = 0;
  int32_t conditionValue = 1;
  // A further condition of the exit's, open only when it holds too.
  bool (*openWhen)(const CGameState& state) = nullptr;
  // Taken on a tap only: a double tap passes it by.
  bool tapOnly = false;
  bool skipWhenInside = false;
  // Where the hero must stand to skip the walk, when not the exit's own
  // rectangle.
  RECT insideRect{};
  bool noWalk = false;
  // Written on leaving: before the interruption test, or before the walk.
  std::vector<std::pair<uint32_t, int32_t>> setOnLeave = {};
  bool setBeforeWalk = false;
  // The variables are written on a tap only, not on a double tap.
  bool setOnTapOnly = false;
  // While refuseVar is 1 the hero says refuseLine instead of leaving.
  uint32_t refuseVar = 0;
  uint32_t refuseLine = 0;
  // The use verb on this object is the exit (the rectangle then plays no
  // part, and neither a walk nor the interruption test is made: the scene
  // walked the hero there before it delivered the verb).
  uint32_t useObject = 0;
  // The exit is this hotspot object: its hit test at the room point takes
  // the place of the rectangle (a missing hotspot is no exit).
  uint32_t hotspot = 0;
  // Where the exit's cursor shows, when not the exit's rectangle.
  RECT cursorRect{};
  // The variables are written only once the exit is taken, just before the
  // room change: a walk cut short by new input leaves them as they were.
  bool setWhenTaken = false;
};

enum class ExitResult { NotTaken, Refused, Left };

// One exit with the event; Left after the room change was requested.
ExitResult TakeExit(CRoom& room, const CExit& exit, const CRoomEvent& event);
// The exits in order: 0 after a room change, else 1.
int HandleExits(CRoom& room, std::span<const CExit> exits, const CRoomEvent& event);
// The cursor shape of the open exit under the pen, if any.
void ShowExitCursors(CScene& scene, std::span<const CExit> exits, const CRoomEvent& event);
