#pragma once
// The tile puzzle's working records: one set for the whole program, zero
// at its start and rebuilt from the layout in the variables by every Enter
// of room 0x400004. Only the room's threads touch them, one at a time.
#include <cstdint>

#include "platform/Types.h"
#include "rooms/last_chapter/Room400004Page.h"

class CGameState;
class CScene;

namespace room400004 {

struct Records {
  // The doubled positions of the eight tiles and then of the empty place.
  POINT places[kPlaces];
  POINT scratch;
  // Their tap rectangles, doubled.
  RECT rects[kPlaces];
  // The rectangle of the tile last selected.
  RECT selectedRect;
  // The empty place, against which moves are tested.
  POINT empty;
  // The selected tile, 0 for none.
  uint32_t selected;
  int32_t budget;
  int shakeStep;
};
extern Records g_records;

// The place's two variables written from a doubled position.
void WritePlace(CGameState& state, int index, POINT position);
// A tile put on the screen at its halved position.
void PlaceTile(CScene& scene, uint32_t id, POINT doubled);

}  // namespace room400004
