#pragma once
// Runs the real program as a child process with test controls set in its
// environment, headless on SDL's dummy drivers.
#include <functional>
#include <map>
#include <string>

namespace test {

struct ProgramResult {
  int exitCode = -1;   // -1 when it did not end by itself
  int endSignal = 0;   // the signal that killed it, 0 when it ended by itself
  std::string errors;  // what it wrote to standard error
};

// The stacks of a running process's threads, as a debugger prints them.
std::string Stacks(int pid);

// A value that leaves the variable out of the program's environment.
inline constexpr char kUnset[] = "\x01unset";

class ProgramRunner {
 public:
  explicit ProgramRunner(std::map<std::string, std::string> env);
  ~ProgramRunner();
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  bool Start();
  // Stops the running program where it is, and lets it go on again: whatever
  // it holds stays held in between, however long that takes.
  bool Pause();
  bool Resume();
  // Sends a signal to the running program.
  bool Signal(int signal);
  // What the program has written to standard error so far.
  std::string Errors() const;
  // Waits for the program to end; kills it once it has made no progress
  // for `boundMs`, adding the stacks of its threads to the errors. A
  // program that dumps its frames (PEMBLET_FRAMES) makes progress with each
  // new frame, so however slowly a busy machine runs a long run, only a
  // hang reaches the bound; for one that dumps none it runs from the call.
  ProgramResult Wait(int boundMs);

 private:
  std::map<std::string, std::string> m_env;
  int m_pid = -1;
  std::string m_errorFile;
};

// Start and wait in one.
ProgramResult RunProgram(const std::map<std::string, std::string>& env, int boundMs = 60000);

// Waits until `done()` holds while a program dumps frames into `frames`
// (empty: none): false once `boundMs` have passed since the call or since
// the last new frame, whichever is later.
bool WaitWhileFramesCome(const std::string& frames, const std::function<bool()>& done, int boundMs);

}  // namespace test
