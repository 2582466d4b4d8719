#pragma once
// A benchmark's figure as a ratio to a yardstick timed in the same run: the
// two are timed in alternating batches, and each keeps its quickest batch,
// so that a busy machine slows neither more than the other.
#include <benchmark/benchmark.h>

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

// What a ratio tells: how many times the yardstick's time the subject takes,
// or how many times its speed it reaches.
enum class Ratio { kTime, kSpeed };

// Runs the benchmark's loop on the subject, then times subject and yardstick
// in alternation and reports both times and their ratio under `ratioName`.
template <typename Subject, typename Yardstick>
void RunAndCompare(benchmark::State& state, Subject subject, Yardstick yardstick, int rounds,
                   const char* yardstickName, const char* ratioName, Ratio ratio) {
  for (auto _ : state) subject();
  const PairNs ns = AlternatingNs(subject, yardstick, rounds);
  state.counters["ns"] = ns.subject;
  state.counters[yardstickName] = ns.yardstick;
  state.counters[ratioName] =
      ratio == Ratio::kTime ? ns.subject / ns.yardstick : ns.yardstick / ns.subject;
}

}  // namespace bench
