#pragma once
// The order the path search's open list must keep, as plainly as it is
// defined, for the tests to compare with: an array scanned for the lowest
// priority, the first of equal ones, whose last entry fills the hole of the
// one taken out.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace test {

template <typename Cell>
class PlainOpenList {
 public:
  bool Empty() const { return m_entries.empty(); }
  void Push(Cell cell, uint16_t priority) { m_entries.emplace_back(cell, priority); }
  Cell PopFirstLowest() {
    size_t lowest = 0;
    for (size_t i = 1; i < m_entries.size(); ++i)
      if (m_entries[i].second < m_entries[lowest].second) lowest = i;
    const Cell cell = m_entries[lowest].first;
    m_entries[lowest] = m_entries.back();
    m_entries.pop_back();
    return cell;
  }

 private:
  std::vector<std::pair<Cell, uint16_t>> m_entries;
};

}  // namespace test
