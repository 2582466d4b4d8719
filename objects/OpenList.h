#pragma once
// The open list of the path search. Which cell comes out next is defined by a
// plain array: the entry with the lowest priority, the first in the array of
// equal ones, removed by moving the last entry into its hole. This list
// hands out the same entries without scanning the array: one bucket per
// priority, a bitmap of the buckets in use to find the lowest, and each
// entry's place in that array, so that within a bucket (a few cells at the
// same distance from the goal) the first in the array is known.
//
// The storage is sized for the grid and kept for later searches.
#include <cstdint>
#include <vector>

class COpenList {
 public:
  // Empties the list for cells 0 to cellCount - 1.
  void Reset(uint32_t cellCount);
  bool Empty() const { return m_cells.empty(); }
  void Push(uint32_t cell, uint16_t priority);
  uint32_t PopFirstLowest();

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFF;
  static constexpr uint32_t kBuckets = 0x10000;

  uint16_t LowestBucket() const;
  void MarkBucket(uint16_t bucket);
  void UnmarkBucket(uint16_t bucket);

  // The array: the cell at each place.
  std::vector<uint32_t> m_cells;
  // By cell: its place in the array and the next cell of its bucket.
  std::vector<uint32_t> m_places;
  std::vector<uint32_t> m_next;
  // By priority: the bucket's first cell, meaningful while its bit is set.
  std::vector<uint32_t> m_heads;
  // One bit per bucket in use, one per nonzero word of those and one per
  // nonzero word of these.
  std::vector<uint64_t> m_used;
  std::vector<uint64_t> m_usedWords;
  uint64_t m_usedGroups = 0;
  // The lowest bucket in use (kBuckets when none), kept up to date so that
  // the bitmap is searched only when that bucket runs empty.
  uint32_t m_lowest = kBuckets;
};
