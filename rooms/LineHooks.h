#pragma once
// Line hooks as tables: what a room does before or after the lines of its
// conversations, keyed by text and line. A room lists its rows and runs the
// table from `OnLineAction` and `OnLineDone`.
#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

namespace steps {

// The row's line field for a hook that runs at every line of its texts.
constexpr int kAnyLine = -1;

// A row of a hook table: the texts first to last, the line index it takes
// (kAnyLine: every line), what it does, and further texts, not in that
// range, that take the same action. The action gets the text and the line
// index for the rows that cover several texts or lines.
template <class Room>
struct LineHook {
  uint32_t first;
  uint32_t last;
  int line;
  void (*action)(Room& room, uint32_t textId, int lineIndex);
  std::span<const uint32_t> more = {};

  bool Takes(uint32_t textId) const {
    if (textId >= first && textId <= last) return true;
    return std::find(more.begin(), more.end(), textId) != more.end();
  }
};

// A row's action that only holds the conversation's script for
// `Milliseconds` (the room is taken from the table the row stands in).
template <int Milliseconds, class Room>
void Pause(Room& room, uint32_t, int) {
  room.ScriptSleep(Milliseconds);
}

// Runs every row that takes the text and the line, in table order. A table
// whose rows never share a text and a line runs at most one action per line.
template <class Room>
void RunLineHooks(Room& room, std::span<const LineHook<std::type_identity_t<Room>>> hooks,
                  int lineIndex, uint32_t textId) {
  for (const LineHook<Room>& hook : hooks) {
    if (!hook.Takes(textId)) continue;
    if (hook.line != kAnyLine && hook.line != lineIndex) continue;
    hook.action(room, textId, lineIndex);
  }
}

}  // namespace steps
