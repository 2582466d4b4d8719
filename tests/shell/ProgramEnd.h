#pragma once
// Runs of the real program that something ends from outside: each run gets
// a program folder with the test data set and scratch home, config, runtime
// and settings folders, and dumps its frames so that the test can tell how
// far it has come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ProgramRunner.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"

namespace test {

// The bound on waiting for the program while it makes no progress (no new
// frame, or no end once it has been told to): a generous limit on waiting
// for the event, not a measure of speed. A busy two-core machine runs these
// programs many times slower than a desk does, so only a program that hangs
// should ever reach it.
constexpr int kEndBoundMs = 60000;

class ScratchRun {
 public:
  ScratchRun() {
    m_written = test::WriteTestDataSet(m_dir.Path());
    for (const char* folder : {"home", "config", "runtime", "settings", "frames"}) {
      std::filesystem::create_directory(m_dir / folder);
    }
    std::filesystem::permissions(m_dir / "runtime", std::filesystem::perms::owner_all);
  }

  bool Ready() const { return m_written; }
  const TempDir& Dir() const { return m_dir; }

  // The program's environment, with `extra` added.
  std::map<std::string, std::string> Env(std::map<std::string, std::string> extra = {}) const {
    std::map<std::string, std::string> env = {
        {"HOME", m_dir / "home"},
        {"XDG_CONFIG_HOME", m_dir / "config"},
        {"XDG_RUNTIME_DIR", m_dir / "runtime"},
        {"PEMBLET_HOME", m_dir.Path()},
        {"PEMBLET_SETTINGS", m_dir / "settings/settings"},
        {"PEMBLET_FRAMES", m_dir / "frames"},
    };
    extra.merge(env);
    return extra;
  }

  // The file of saved-game slot 0 to 99.
  std::string Slot(int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, "SaveGame/Pemblet%02d.gam", slot);
    return m_dir / name;
  }

  // Runs the program headless under the fixed-step clock on the input
  // `script` (written as `name` in the run's folder) for `maxFrames` frames,
  // with an empty frame dump and `extra` added to its environment.
  ProgramResult RunScript(const std::string& script, const std::string& name, int maxFrames,
                          std::map<std::string, std::string> extra = {}) const {
    const std::string path = m_dir / name;
    std::ofstream(path) << script;
    std::filesystem::remove_all(m_dir / "frames");
    std::filesystem::create_directory(m_dir / "frames");
    extra.merge(
        std::map<std::string, std::string>{{"PEMBLET_INPUT", path},
                                           {"PEMBLET_FIXED_STEP_MS", "40"},
                                           {"PEMBLET_MAX_FRAMES", std::to_string(maxFrames)}});
    return RunProgram(Env(std::move(extra)), kEndBoundMs);
  }

  std::string FramePath(uint32_t frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06u.png", frame);
    return m_dir / ("frames/" + std::string(name));
  }

  // Waits for the program to have presented frame `frame`, while it makes
  // progress (the bound restarts with each new frame).
  bool WaitForFrame(uint32_t frame, int boundMs = kEndBoundMs) const {
    const std::string path = FramePath(frame);
    return WaitWhileFramesCome(
        m_dir / "frames", [&] { return std::filesystem::exists(path); }, boundMs);
  }

  // How many frames the program presented (fewer than a run's bound when it
  // ended by itself).
  size_t FrameCount() const {
    const std::filesystem::directory_iterator files(m_dir / "frames");
    return size_t(std::distance(begin(files), end(files)));
  }

  // The last frame the program presented, as its dump file holds it.
  std::string LastFrame() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "frames")) {
      files.push_back(entry.path());
    }
    if (files.empty()) return {};
    std::ifstream in(*std::max_element(files.begin(), files.end()), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // The settings as the run left them: all eight there, every line a whole
  // "name=value", and nothing else in their folder (no temporary file of a
  // write cut short).
  void ExpectSettingsWhole() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "settings")) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"settings"});
    std::ifstream in(m_dir / "settings/settings", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    EXPECT_TRUE(!all.empty() && all.back() == '\n') << all;
    std::istringstream lines(all);
    std::string line;
    int count = 0;
    for (; std::getline(lines, line); ++count) EXPECT_TRUE(WholeLine(line)) << line;
    EXPECT_EQ(count, 8) << all;
  }

 private:
  // "Software\...\Name=decimal".
  static bool WholeLine(const std::string& line) {
    const size_t eq = line.rfind('=');
    return line.rfind("Software\\", 0) == 0 && eq != std::string::npos && eq + 1 < line.size() &&
           line.find_first_not_of("0123456789", eq + 1) == std::string::npos;
  }

  TempDir m_dir;
  bool m_written = false;
};

}  // namespace test
