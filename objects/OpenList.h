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
  // Both run once per cell of a search, so they are inline. A cell is in the
  // list at most once; popping needs a list that is not empty.
  void Push(uint32_t cell, uint16_t priority) {
    m_places[cell] = static_cast<uint32_t>(m_cells.size());
    m_cells.push_back(cell);
    const bool used = (m_used[priority / 64] >> (priority % 64) & 1) != 0;
    m_next[cell] = used ? m_heads[priority] : kNone;
    m_heads[priority] = cell;
    if (!used) MarkBucket(priority);
    if (priority < m_lowest) m_lowest = priority;
  }
  uint32_t PopFirstLowest() {
    const auto bucket = static_cast<uint16_t>(m_lowest);
    // The bucket's cell that comes first in the array, and the one before it
    // in the bucket.
    uint32_t before = kNone;
    uint32_t first = m_heads[bucket];
    for (uint32_t previous = first, cell = m_next[first]; cell != kNone;
         previous = cell, cell = m_next[cell]) {
      if (m_places[cell] < m_places[first]) {
        before = previous;
        first = cell;
      }
    }
    if (before != kNone) {
      m_next[before] = m_next[first];
    } else if ((m_heads[bucket] = m_next[first]) == kNone) {
      LeaveBucket(bucket);
    }
    // The last entry of the array moves into the hole; its bucket stays.
    const uint32_t hole = m_places[first];
    const uint32_t moved = m_cells.back();
    m_cells[hole] = moved;
    m_places[moved] = hole;
    m_cells.pop_back();
    return first;
  }

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFF;
  static constexpr uint32_t kBuckets = 0x10000;

  void MarkBucket(uint16_t bucket) {
    const int word = bucket / 64;
    m_used[word] |= uint64_t{1} << (bucket % 64);
    m_usedWords[word / 64] |= uint64_t{1} << (word % 64);
    m_usedGroups |= uint64_t{1} << (word / 64);
  }
  // Unmarks the lowest bucket, run empty, and finds the next one.
  void LeaveBucket(uint16_t bucket);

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
