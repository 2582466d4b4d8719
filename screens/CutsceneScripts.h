#pragma once
// The eleven cutscenes as data: each one's soundtrack, the archive entries
// of its still images and the slots they fill, where each image is placed,
// the running time and the cues at which images are shown and hidden. One
// procedure (the cutscene player's) runs them all.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "objects/Point.h"

// A set of image slots (0 to 30), one bit a slot.
using SlotSet = uint32_t;

constexpr SlotSet Slots(std::initializer_list<int> slots) {
  SlotSet set = 0;
  for (int slot : slots) set |= SlotSet{1} << slot;
  return set;
}

// Slots first to last, both included.
constexpr SlotSet SlotRange(int first, int last) {
  SlotSet set = 0;
  for (int slot = first; slot <= last; ++slot) set |= SlotSet{1} << slot;
  return set;
}

// At `ms` after the start the slots of `show` become visible and those of
// `hide` invisible.
struct CutsceneCue {
  uint32_t ms;
  SlotSet show;
  SlotSet hide;
};

struct CutsceneScript {
  uint32_t id;
  // The soundtrack's entry (of the music archive when fromMusic is set,
  // else of the cutscene archive) and the sound object made from it.
  uint32_t soundEntry;
  uint32_t soundObject;
  bool fromMusic;
  // Slot k holds entry imageEntry + k as object imageObject + k, except
  // that a nonzero firstEntry gives slot 0 its own entry and object.
  uint32_t imageEntry;
  uint32_t imageObject;
  uint32_t firstEntry;
  uint32_t firstObject;
  uint32_t totalMs;
  // One point per slot; the slot count is their number.
  std::span<const Point> positions;
  // In ascending time.
  std::span<const CutsceneCue> cues;

  int SlotCount() const { return static_cast<int>(positions.size()); }
  uint32_t EntryOf(int slot) const;
  uint32_t ObjectOf(int slot) const;
};

// The most image slots a cutscene can have.
constexpr int kCutsceneSlots = 31;

// The script of a cutscene identifier, or null.
const CutsceneScript* FindCutsceneScript(uint32_t id);
