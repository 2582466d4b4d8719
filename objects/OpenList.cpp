#include "objects/OpenList.h"

#include <algorithm>
#include <bit>

void COpenList::Reset(uint32_t cellCount) {
  m_cells.clear();
  if (m_places.size() < cellCount) {
    m_places.resize(cellCount);
    m_next.resize(cellCount);
  }
  if (m_heads.empty()) {
    m_heads.resize(kBuckets);
    m_used.resize(kBuckets / 64);
    m_usedWords.resize(kBuckets / 64 / 64);
  }
  std::fill(m_used.begin(), m_used.end(), 0);
  std::fill(m_usedWords.begin(), m_usedWords.end(), 0);
  m_usedGroups = 0;
  m_lowest = kBuckets;
}

void COpenList::Push(uint32_t cell, uint16_t priority) {
  m_places[cell] = static_cast<uint32_t>(m_cells.size());
  m_cells.push_back(cell);
  const bool used = (m_used[priority / 64] >> (priority % 64) & 1) != 0;
  m_next[cell] = used ? m_heads[priority] : kNone;
  m_heads[priority] = cell;
  if (!used) MarkBucket(priority);
  m_lowest = std::min<uint32_t>(m_lowest, priority);
}

uint32_t COpenList::PopFirstLowest() {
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
  if (before == kNone) {
    m_heads[bucket] = m_next[first];
    if (m_heads[bucket] == kNone) {
      UnmarkBucket(bucket);
      m_lowest = m_usedGroups == 0 ? kBuckets : LowestBucket();
    }
  } else {
    m_next[before] = m_next[first];
  }
  // The last entry of the array moves into the hole; its bucket stays.
  const uint32_t hole = m_places[first];
  const uint32_t moved = m_cells.back();
  m_cells[hole] = moved;
  m_places[moved] = hole;
  m_cells.pop_back();
  return first;
}

uint16_t COpenList::LowestBucket() const {
  const int group = std::countr_zero(m_usedGroups);
  const int word = group * 64 + std::countr_zero(m_usedWords[group]);
  return static_cast<uint16_t>(word * 64 + std::countr_zero(m_used[word]));
}

void COpenList::MarkBucket(uint16_t bucket) {
  const int word = bucket / 64;
  m_used[word] |= uint64_t{1} << (bucket % 64);
  m_usedWords[word / 64] |= uint64_t{1} << (word % 64);
  m_usedGroups |= uint64_t{1} << (word / 64);
}

void COpenList::UnmarkBucket(uint16_t bucket) {
  const int word = bucket / 64;
  m_used[word] &= ~(uint64_t{1} << (bucket % 64));
  if (m_used[word] != 0) return;
  m_usedWords[word / 64] &= ~(uint64_t{1} << (word % 64));
  if (m_usedWords[word / 64] != 0) return;
  m_usedGroups &= ~(uint64_t{1} << (word / 64));
}
