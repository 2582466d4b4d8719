// What the real program costs the processor while the player looks at a
// room, against the least a program can do to show frames the same way
// (pemblet_idle_sdl): both run as child processes in the same benchmark, in a
// window on a private X server and headless on SDL's dummy driver. Each
// figure is the processor time of the children (user and system) per
// presented frame; the game's start-up and the way into the room cancel out
// as the difference of a short and a long run.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/PrivateXServer.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"

namespace {

// A new game is in the first room, its arrival done, by this frame.
constexpr int kInRoom = 200;
constexpr int kIdleFrames = 1000;

double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs a program to its end and returns the processor time it took; a
// negative figure when it failed or ran past a bound only a fault reaches.
double RunMeasured(const std::vector<std::string>& argv,
                   const std::map<std::string, std::string>& env) {
  const double before = ChildrenSeconds();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    for (const auto& [name, value] : env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  const bool ended = test::WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                                     std::chrono::seconds(300));
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  const double spent = ChildrenSeconds() - before;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return spent;
  std::fprintf(stderr, "%s ended with status %d\n", argv[0].c_str(), status);
  return -1;
}

// The game's binary, or the one PEMBLET_BENCH_GAME names (to compare another
// build in the same run).
std::string GameBinary() {
  const char* other = std::getenv("PEMBLET_BENCH_GAME");
  return other != nullptr && *other != '\0' ? other : PEMBLET_BINARY;
}

// An earlier build to measure beside the game in the same run, if
// PEMBLET_BENCH_BASELINE names one.
std::string BaselineBinary() {
  const char* baseline = std::getenv("PEMBLET_BENCH_BASELINE");
  return baseline != nullptr ? baseline : "";
}

// How many short and long runs each figure takes the quickest of
// (PEMBLET_BENCH_ROUNDS, 1 by default): start-up costs vary from run to run
// by more than a thousand idle frames cost.
int Rounds() {
  const char* rounds = std::getenv("PEMBLET_BENCH_ROUNDS");
  return rounds != nullptr ? std::clamp(std::atoi(rounds), 1, 20) : 1;
}

class IdleRuns {
 public:
  // display: an X display, or empty for SDL's dummy driver.
  explicit IdleRuns(const std::string& display) {
    if (!test::WriteTestDataSet(m_home.Path())) return;
    const std::string runtime = m_home / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::ofstream(m_home / "input.txt") << "40 down 160 172\n41 up 160 172\n"
                                        << "80 down 160 120\n81 up 160 120\n";
    m_env = {{"DISPLAY", display},
             {"SDL_VIDEODRIVER", display.empty() ? "dummy" : ""},
             {"SDL_AUDIODRIVER", "dummy"},
             {"HOME", m_home.Path()},
             {"XDG_CONFIG_HOME", m_home / "config"},
             {"XDG_RUNTIME_DIR", runtime},
             {"PEMBLET_HOME", m_home.Path()},
             {"PEMBLET_SETTINGS", m_home / "settings"},
             {"PEMBLET_INPUT", m_home / "input.txt"},
             {"PEMBLET_FIXED_STEP_MS", "40"}};
    m_ready = true;
  }
  bool Ready() const { return m_ready; }

  // Processor seconds per idle frame of a build of the game in the room.
  double Game(const std::string& binary) const {
    auto shortEnv = m_env, longEnv = m_env;
    shortEnv["PEMBLET_MAX_FRAMES"] = std::to_string(kInRoom);
    longEnv["PEMBLET_MAX_FRAMES"] = std::to_string(kInRoom + kIdleFrames);
    return PerIdleFrame({binary}, shortEnv, {binary}, longEnv);
  }
  // The same for the minimal program.
  double Minimal() const {
    return PerIdleFrame({PEMBLET_IDLE_SDL, "1"}, m_env,
                        {PEMBLET_IDLE_SDL, std::to_string(1 + kIdleFrames)}, m_env);
  }

 private:
  // The difference of the quickest short and the quickest long run, per
  // idle frame; negative when a run failed.
  static double PerIdleFrame(const std::vector<std::string>& shortArgv,
                             const std::map<std::string, std::string>& shortEnv,
                             const std::vector<std::string>& longArgv,
                             const std::map<std::string, std::string>& longEnv) {
    double shortRun = std::numeric_limits<double>::max(), longRun = shortRun;
    for (int i = Rounds(); i > 0; --i) {
      const double s = RunMeasured(shortArgv, shortEnv), l = RunMeasured(longArgv, longEnv);
      if (s < 0 || l < 0) return -1;
      shortRun = std::min(shortRun, s);
      longRun = std::min(longRun, l);
    }
    return (longRun - shortRun) / kIdleFrames;
  }

  test::TempDir m_home;
  std::map<std::string, std::string> m_env;
  bool m_ready = false;
};

void Measure(benchmark::State& state, const std::string& display) {
  const IdleRuns runs(display);
  if (!runs.Ready()) return state.SkipWithError("no test data set");
  const std::string baselineBinary = BaselineBinary();
  double game = 0, minimal = 0, baseline = 0;
  for (auto _ : state) {
    game = runs.Game(GameBinary());
    minimal = runs.Minimal();
    if (!baselineBinary.empty()) baseline = runs.Game(baselineBinary);
    if (game < 0 || minimal < 0 || baseline < 0) return state.SkipWithError("a run failed");
  }
  state.counters["game_us_per_frame"] = game * 1e6;
  state.counters["minimal_us_per_frame"] = minimal * 1e6;
  state.counters["game_per_minimal"] = game / minimal;
  if (!baselineBinary.empty()) {
    state.counters["baseline_us_per_frame"] = baseline * 1e6;
    state.counters["game_per_baseline"] = game / baseline;
  }
}

void BM_IdleInRoom_Window(benchmark::State& state) {
  if (!test::XvfbInstalled()) return state.SkipWithError("no Xvfb");
  test::PrivateXServer server;
  if (!server.Start()) return state.SkipWithError("Xvfb did not start");
  Measure(state, server.Display());
}
BENCHMARK(BM_IdleInRoom_Window)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleInRoom_Headless(benchmark::State& state) { Measure(state, ""); }
BENCHMARK(BM_IdleInRoom_Headless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
