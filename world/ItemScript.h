#pragma once
// The game-wide item script: what happens when the player looks at an item,
// uses one, or drops one on another, in whatever room, and the deferred
// actions that fire once a game variable has been set to 1. It runs on the
// current room's event thread after the room's own script, once per event
// (so once per frame), and keeps no state of its own.
//
// The script is a table of rows tried in order; every row whose key matches
// runs, and the pass goes on with the next row, so a row that sets a
// variable triggers that variable's row later in the same pass. A row that
// changes room ends the pass.
#include <cstdint>
#include <vector>

class CRoom;
class CScene;

// What a row does, one step each.
enum ItemOpKind : uint8_t {
  IOP_WAIT,          // value ms pass (the event thread detaches meanwhile)
  IOP_GIVE,          // item `b` is given
  IOP_REPLACE,       // item `b` is given and takes item `a`'s place
  IOP_REMOVE,        // item `a` is taken away
  IOP_SET_VAR,       // game variable `a` := value
  IOP_SHOW_PICTURE,  // picture `a` (of the pictures table) covers the screen
  IOP_HIDE_OBJECT,   // room object `a` is hidden
  IOP_INVENTORY,     // the inventory bar is shown (value 1) or hidden
  IOP_HERO_SAY,      // the hero says text `a`
  IOP_DISABLE_TEXT,  // text `a` is switched off
  IOP_HOLD_PLAYER,   // input and cursor off, kept so after a conversation
  IOP_SILENCE,       // speech, effects and the speech stream pause and stop
  IOP_STOP_ALL,      // the scene stops everything before a room change
  IOP_GOTO_ROOM,     // room `a` is entered next; the pass ends
};

struct ItemOp {
  ItemOpKind kind;
  uint32_t a = 0;
  uint32_t b = 0;
  int32_t value = 0;
};

// What a row answers: an event type with its items (both orders of two
// items unless ordered), optionally only while a game variable holds a
// value; or, with type 0, any event while the variable holds the value.
struct ItemKey {
  int32_t type = 0;
  uint32_t first = 0;
  uint32_t second = 0;
  bool ordered = false;
  uint32_t var = 0;
  int32_t varValue = 1;
};

struct ItemRow {
  ItemKey key;
  std::vector<ItemOp> ops;
};

// The rows, in the order they are tried.
const std::vector<ItemRow>& GetItemScriptRows();

// Runs one pass for an event; 0 when a row changed room, else 1.
int RunItemScript(CScene& scene, CRoom* room, int32_t type, int32_t a, int32_t b);
