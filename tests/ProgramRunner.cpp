/*
 * Forks and execs the program binary with the parent's environment, SDL's dummy drivers and the
 * test's overrides, and sends its standard error to a temporary file that Errors reads back. Wait
 * polls for the child's end while watching a frame folder, so the time bound restarts with each
 * new frame. A child that outlasts the bound has its thread stacks taken with gdb and is then
 * killed. The destructor kills a child that is still running and removes the error file.
 */
#include "tests/ProgramRunner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

ProgramRunner::ProgramRunner(std::map<std::string, std::string> env) : m_env(std::move(env)) {
  std::string name = (std::filesystem::temp_directory_path() / "pemblet-stderr-XXXXXX").string();
  const int fd = mkstemp(name.data());
  // Only the name is kept; the child reopens the file with freopen in "w" mode, which truncates
  // it.
  if (fd >= 0) close(fd);
  m_errorFile = name;
}

ProgramRunner::~ProgramRunner() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  std::remove(m_errorFile.c_str());
}

bool ProgramRunner::Start() {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // These are set before the overrides, so a test can replace them or remove them with kUnset.
  env["SDL_VIDEODRIVER"] = "dummy";
  env["SDL_AUDIODRIVER"] = "dummy";
  for (const auto& [name, value] : m_env) {
    if (value == kUnset) {
      env.erase(name);
    } else {
      env[name] = value;
    }
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
  std::vector<char*> envp;
  // The pointers point into entries, so entries must outlive the execve in the child.
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);

  m_pid = fork();
  if (m_pid < 0) return false;
  if (m_pid == 0) {
    // Exit code 127 means stderr could not be redirected or the binary could not be run.
    if (std::freopen(m_errorFile.c_str(), "w", stderr) == nullptr) _exit(127);
    char* argv[] = {const_cast<char*>(PEMBLET_BINARY), nullptr};
    execve(PEMBLET_BINARY, argv, envp.data());
    _exit(127);
  }
  return true;
}

bool ProgramRunner::Signal(int signal) { return m_pid > 0 && kill(m_pid, signal) == 0; }

bool ProgramRunner::Pause() { return Signal(SIGSTOP); }

bool ProgramRunner::Resume() { return Signal(SIGCONT); }

ProgramResult ProgramRunner::Wait(int boundMs) {
  ProgramResult result;
  if (m_pid <= 0) return result;
  int status = 0;
  // Only a frame folder given in this runner's env counts as progress; the inherited environment
  // is not looked at.
  const auto frames = m_env.find("PEMBLET_FRAMES");
  const bool ended = WaitWhileFramesCome(
      frames == m_env.end() ? std::string() : frames->second,
      [&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, boundMs);
  std::string stacks;
  if (ended) {
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // exitCode stays -1 when a signal ended the program.
    if (WIFSIGNALED(status)) result.endSignal = WTERMSIG(status);
  } else {
    // A hang explains itself in the test's output.
    stacks = Stacks(m_pid);
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  m_pid = -1;
  result.errors = Errors();
  if (!stacks.empty()) result.errors += "\n[the stacks of the program that did not end]\n" + stacks;
  return result;
}

bool WaitWhileFramesCome(const std::string& frames, const std::function<bool()>& done,
                         int boundMs) {
  const auto bound = std::chrono::milliseconds(boundMs);
  // Counting the frames reads the whole folder, which is costly under a
  // sanitizer: it is counted a few times a second, while the end is still
  // looked for every few milliseconds.
  constexpr auto kCountEvery = std::chrono::milliseconds(200);
  auto deadline = std::chrono::steady_clock::now() + bound;
  auto nextCount = std::chrono::steady_clock::now();
  size_t framesSeen = 0;
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    std::error_code error;
    if (!frames.empty() && now >= nextCount) {
      nextCount = now + kCountEvery;
      // A folder that cannot be read counts 0 frames, which never extends the deadline.
      const size_t count = std::distance(std::filesystem::directory_iterator(frames, error),
                                         std::filesystem::directory_iterator());
      if (count > framesSeen) {
        framesSeen = count;
        // For example, with a bound of 60000 ms and a new frame at 50 s, the deadline moves to 110
        // s.
        deadline = now + bound;
      }
    }
    if (now > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::string ProgramRunner::Errors() const {
  std::ifstream in(m_errorFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Stacks(int pid) {
  // gdb may be missing or not allowed to attach; the stacks are then empty.
  const std::string command =
      "gdb -p " + std::to_string(pid) + " -batch -nx -ex 'thread apply all bt' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  // Reads gdb's output until end of file, which comes when gdb exits and detaches.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

ProgramResult RunProgram(const std::map<std::string, std::string>& env, int boundMs) {
  ProgramRunner runner(env);
  // A failed fork gives the default result: exit code -1 and no errors.
  if (!runner.Start()) return {};
  return runner.Wait(boundMs);
}

}  // namespace test
