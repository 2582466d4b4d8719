/*
 * Resets the open list between searches and finds the next lowest bucket through its three-level
 * bitmap; the per-cell storage only ever grows.
 */
#include "objects/OpenList.h"

#include <algorithm>
#include <bit>

// Heads and links are not cleared, because a bucket's head is read only while its bit is set.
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

// Example: bucket 130 is word 2, bit 2. Emptying it clears word 2's bit when the word empties, and
// group 0's bit after that; the lowest set bit at each level then gives the new lowest bucket.
void COpenList::LeaveBucket(uint16_t bucket) {
  const int word = bucket / 64;
  m_used[word] &= ~(uint64_t{1} << (bucket % 64));
  if (m_used[word] == 0) {
    m_usedWords[word / 64] &= ~(uint64_t{1} << (word % 64));
    if (m_usedWords[word / 64] == 0) m_usedGroups &= ~(uint64_t{1} << (word / 64));
  }
  if (m_usedGroups == 0) {
    m_lowest = kBuckets;
    return;
  }
  const int group = std::countr_zero(m_usedGroups);
  const int lowestWord = group * 64 + std::countr_zero(m_usedWords[group]);
  m_lowest = static_cast<uint32_t>(lowestWord * 64 + std::countr_zero(m_used[lowestWord]));
}
