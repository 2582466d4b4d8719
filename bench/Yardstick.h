#pragma once
// A benchmark's figure as a ratio to a yardstick timed in the same run: the
// two are timed in alternating batches, and each keeps its quickest batch,
// so that a busy machine slows neither more than the other.
#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {

struct PairNs {
  double subject;
  double yardstick;
};

// Nanoseconds per call of each, the best of `batches` batches of `rounds`
// calls.
template <typename Subject, typename Yardstick>
PairNs AlternatingNs(Subject subject, Yardstick yardstick, int rounds, int batches = 7) {
  auto batch = [rounds](auto& run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) run();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / rounds;
  };
  PairNs best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  for (int i = 0; i < batches; ++i) {
    best.subject = std::min(best.subject, batch(subject));
    best.yardstick = std::min(best.yardstick, batch(yardstick));
  }
  return best;
}

}  // namespace bench
