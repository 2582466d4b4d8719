#pragma once
// Line hooks as tables: what a room does before or after the lines of its
// conversations, keyed by text and line. A room lists its rows and runs the
// table from `OnLineAction` and `OnLineDone`.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace steps {

// The row's line field for a hook that runs at every line of its texts.
constexpr int kAnyLine = -1;

// The texts a hook row takes: one text (`8045`), a list written in the row
// (`{8045, 8046, 8101}`), or a run of consecutive texts
// (`Texts::Range(8179, 8182)`).
class Texts {
 public:
  static constexpr std::size_t kMaxListed = 16;

  constexpr Texts(uint32_t text) : Texts(text, text) {}
  consteval Texts(std::initializer_list<uint32_t> texts) : count_(texts.size()) {
    // More than kMaxListed texts stop the build here.
    if (texts.size() > kMaxListed) throw "too many texts for one hook row";
    std::copy(texts.begin(), texts.end(), listed_.begin());
  }
  static constexpr Texts Range(uint32_t first, uint32_t last) { return Texts(first, last); }

  constexpr bool Takes(uint32_t textId) const {
    if (count_ == 0) return textId >= first_ && textId <= last_;
    return std::find(listed_.begin(), listed_.begin() + count_, textId) != listed_.begin() + count_;
  }

 private:
  constexpr Texts(uint32_t first, uint32_t last) : first_(first), last_(last) {}

  uint32_t first_ = 0;
  uint32_t last_ = 0;
  std::array<uint32_t, kMaxListed> listed_{};
  std::size_t count_ = 0;
};

// A row of a hook table: the texts it takes, what it does, and the line
// index it runs at (kAnyLine: every line of its texts). The action gets
// the text and the line index for the rows that take several.
template <class Room>
struct LineHook {
  Texts texts;
  void (*action)(Room& room, uint32_t textId, int lineIndex);
  int line = kAnyLine;
};

// A row's action that only holds the conversation's script for
// `Milliseconds` (the room is taken from the table the row stands in).
template <int Milliseconds, class Room>
void Pause(Room& room, uint32_t, int) {
  room.ScriptSleep(Milliseconds);
}

// Runs every row that takes the text and the line, in table order. A table
// whose rows never share a text and a line runs at most one action per line.
// Returns the hook's answer to the dialogue-hook thread: nonzero, so that
// the thread goes on (0 would end it).
template <class Room>
int RunLineHooks(Room& room, std::span<const LineHook<std::type_identity_t<Room>>> hooks,
                 int lineIndex, uint32_t textId) {
  for (const LineHook<Room>& hook : hooks) {
    if (!hook.texts.Takes(textId)) continue;
    if (hook.line != kAnyLine && hook.line != lineIndex) continue;
    hook.action(room, textId, lineIndex);
  }
  return 1;
}

}  // namespace steps
