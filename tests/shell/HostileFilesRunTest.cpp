// The real program among hostile files: whatever stands where it expects a
// saved game, its settings, an archive or its lock, it neither hangs nor
// loses what the player has, and it still ends on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/FrameDump.h"
#include "tests/HostileFiles.h"
#include "tests/InputScript.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

using Env = std::map<std::string, std::string>;

// The bound on waiting for a run to reach frame `frame`: only a run that
// hangs should reach it, so it grows with the frames a slow machine (a
// sanitizer build on a loaded one) has to present.
int FrameBoundMs(uint32_t frame) { return 60000 + 500 * int(frame); }

// Runs the program until it has presented frame `frame`, then sends SIGTERM
// and waits for its end.
test::ProgramResult RunThenTerminate(const test::ScratchRun& run, const Env& extra,
                                     uint32_t frame) {
  test::ProgramRunner program(run.Env(extra));
  if (!program.Start()) return {};
  if (!run.WaitForFrame(frame, FrameBoundMs(frame))) {
    test::ProgramResult result = program.Wait(0);
    result.errors = "frame " + std::to_string(frame) + " never came\n" + result.errors;
    return result;
  }
  program.Signal(SIGTERM);
  return program.Wait(test::kEndBoundMs);
}

void ExpectEndedOnSigterm(const test::ProgramResult& result) {
  EXPECT_EQ(result.endSignal, 0) << result.errors;
  EXPECT_EQ(result.exitCode, 0) << "-1: did not end within the bound\n" << result.errors;
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
}

// Reading the saved games back needs the memory manager.
class HostileSlotsRunTest : public test::MemoryFixture {};

TEST_F(HostileSlotsRunTest, SlotsTheGameCannotReadNeitherHangNorGetWrittenOver) {
  test::InputScript script;
  script.Wait(20);
  script.Tap(160, 142, 30);  // the start screen's Load
  script.MenuLoad();
  script.MenuRow(1);
  script.MenuOk();
  script.Key("up");
  script.MenuSave();
  script.MenuRow(0);
  script.MenuType("NEW");
  script.MenuOk(60);
  for (const test::HostileCase& c : test::HostileCases()) {
    if (!test::HostileCaseHolds(c.kind)) continue;  // root reads a file of mode 000
    SCOPED_TRACE(c.what);
    test::ScratchRun run;
    ASSERT_TRUE(run.Ready());
    ASSERT_TRUE(tools::WriteSaveGameFile(run.Slot(1), test::HubSaveImage(u"GOOD")));
    ASSERT_TRUE(test::MakeHostile(run.Slot(0), c.kind));
    const std::string before = test::Describe(run.Slot(0));
    const std::string input = run.Dir() / "input.txt";
    std::ofstream(input) << script.Text();
    const test::ProgramResult result = RunThenTerminate(
        run, {{"PEMBLET_INPUT", input}, {"PEMBLET_FIXED_STEP_MS", "40"}}, uint32_t(script.Frame()));
    ExpectEndedOnSigterm(result);
    EXPECT_EQ(test::Describe(run.Slot(0)), before);
    const std::unique_ptr<CSaveState> kept = test::ReadSaveFile(run.Slot(1));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetName(), u"GOOD");
    run.ExpectSettingsWhole();
  }
}

// A save the disk refuses (the slot's name is taken by a folder, so the
// finished file cannot be renamed into place): after the overwrite question
// the player is told, the game goes on and ends on SIGTERM.
TEST(HostileFilesRunTest, ASaveTheDiskRefusesIsReported) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(run.Slot(1), test::HubSaveImage(u"GOOD")));
  std::filesystem::create_directory(run.Slot(2));
  test::InputScript script;
  script.Wait(20);
  script.Tap(160, 142, 30);
  script.MenuLoad();
  script.MenuRow(1);
  script.MenuOk();
  script.Key("up");
  script.MenuSave();
  script.MenuRow(2);
  script.MenuType("LOST");
  script.MenuOk(60);
  script.Tap(135, 162, 60);  // the overwrite question's OK
  const std::string input = run.Dir() / "input.txt";
  std::ofstream(input) << script.Text();
  const test::ProgramResult result = RunThenTerminate(
      run, {{"PEMBLET_INPUT", input}, {"PEMBLET_FIXED_STEP_MS", "40"}}, uint32_t(script.Frame()));
  ExpectEndedOnSigterm(result);
  EXPECT_NE(result.errors.find("The game could not be saved."), std::string::npos) << result.errors;
  EXPECT_EQ(test::Describe(run.Slot(2)), "folder 0");
  EXPECT_EQ(test::SortedNames(run.Dir() / "SaveGame"),
            (std::vector<std::string>{"Pemblet01.gam", "Pemblet02.gam"}))
      << "no temporary file stays";
  run.ExpectSettingsWhole();
}

// Whatever stands at the settings file's path, the game starts on the
// defaults and ends on SIGTERM; at the end it replaces what can be replaced
// with whole settings.
TEST(HostileFilesRunTest, SettingsThatAreNoSmallFileStartOnDefaults) {
  std::vector<test::HostileCase> cases = test::HostileCases();
  cases.push_back({test::Hostile::kHugeSparse, "a 100 MB sparse file"});
  for (size_t i = 0; i < cases.size(); ++i) {
    const test::HostileCase& c = cases[i];
    if (!test::HostileCaseHolds(c.kind)) continue;
    SCOPED_TRACE(c.what);
    test::ScratchRun run;
    ASSERT_TRUE(run.Ready());
    const std::string settings = run.Dir() / "settings/settings";
    const uint64_t size = i + 1 == cases.size() ? 100u << 20 : uint64_t(4) << 30;
    ASSERT_TRUE(test::MakeHostile(settings, c.kind, size));
    const test::ProgramResult result = RunThenTerminate(run, {{"PEMBLET_FIXED_STEP_MS", "40"}}, 10);
    ExpectEndedOnSigterm(result);
    if (c.kind == test::Hostile::kFolder) {
      EXPECT_EQ(test::Describe(settings), "folder 0");
    } else {
      run.ExpectSettingsWhole();
    }
  }
}

// The music and speech archives are read by mapping, after the start-up
// check of the archives' sizes: one that is no file stops nothing.
TEST(HostileFilesRunTest, ArchivesThatAreNoFileNeitherHangNorCrash) {
  for (const char* archive : {"PW42.mrf", "PW43.mrf"}) {
    for (const test::Hostile kind :
         {test::Hostile::kFifo, test::Hostile::kFolder, test::Hostile::kDeviceLink}) {
      SCOPED_TRACE(std::string(archive) + " " + std::to_string(int(kind)));
      test::ScratchRun run;
      ASSERT_TRUE(run.Ready());
      ASSERT_TRUE(test::MakeHostile(run.Dir() / ("Resources/" + std::string(archive)), kind));
      ExpectEndedOnSigterm(RunThenTerminate(run, {{"PEMBLET_FIXED_STEP_MS", "40"}}, 10));
    }
  }
}

// Without a runtime folder the lock goes into the temporary folder; when no
// lock can be made at all, the program says so and fails, rather than take
// it for another game.
TEST(HostileFilesRunTest, TheLockFallsBackToTheTemporaryFolder) {
  for (const bool unset : {true, false}) {
    SCOPED_TRACE(unset ? "no XDG_RUNTIME_DIR" : "XDG_RUNTIME_DIR names no folder");
    test::ScratchRun run;
    ASSERT_TRUE(run.Ready());
    const std::string temp = run.Dir() / "tmp";
    std::filesystem::create_directory(temp);
    const Env env = {{"XDG_RUNTIME_DIR", unset ? test::kUnset : run.Dir() / "gone"},
                     {"TMPDIR", temp},
                     {"PEMBLET_FIXED_STEP_MS", "40"}};
    test::ProgramRunner program(run.Env(env));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(run.WaitForFrame(5, FrameBoundMs(5))) << program.Wait(0).errors;
    ASSERT_TRUE(program.Pause());
    const std::vector<std::string> locks = test::SortedNames(temp);
    ASSERT_TRUE(program.Resume());
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].rfind("PembletPDA-", 0), 0u) << locks[0];
    ASSERT_TRUE(program.Signal(SIGTERM));
    ExpectEndedOnSigterm(program.Wait(test::kEndBoundMs));
    EXPECT_TRUE(test::SortedNames(temp).empty()) << "the lock is gone with the game";
  }
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const test::ProgramResult result =
      test::RunProgram(run.Env({{"XDG_RUNTIME_DIR", test::kUnset}, {"TMPDIR", run.Dir() / "gone"}}),
                       test::kEndBoundMs);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.exitCode, -1) << "did not end by itself";
  EXPECT_NE(result.errors.find("no lock file"), std::string::npos) << result.errors;
  EXPECT_EQ(result.errors.find("beep"), std::string::npos) << result.errors;
}

// Two games never run at once on one program folder: a start whose runtime
// folder holds something at the lock's name that it cannot open or lock
// (another game's lock it may not open, a folder, a dangling link, a FIFO)
// does not go and take a lock in the temporary folder beside the running
// game; it says so and fails.
TEST(HostileFilesRunTest, ALockNameThatCannotBeOpenedKeepsTheSecondGameOut) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const std::string temp = run.Dir() / "tmp";
  const std::string other = run.Dir() / "other-runtime";
  std::filesystem::create_directory(temp);
  std::filesystem::create_directory(other);
  test::ProgramRunner first(run.Env({{"TMPDIR", temp}, {"PEMBLET_FIXED_STEP_MS", "40"}}));
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(run.WaitForFrame(1, FrameBoundMs(1))) << first.Wait(0).errors;
  ASSERT_TRUE(first.Pause());
  const std::vector<std::string> locks = test::SortedNames(run.Dir() / "runtime");
  ASSERT_EQ(locks.size(), 1u);
  const std::string held = run.Dir() / ("runtime/" + locks[0]);
  const std::string name = other + "/" + locks[0];

  struct Case {
    const char* what;
    std::function<bool()> make;
  };
  const Case cases[] = {
      {"a link to the running game's lock",
       [&] { return symlink(held.c_str(), name.c_str()) == 0; }},
      {"a folder", [&] { return test::MakeHostile(name, test::Hostile::kFolder); }},
      {"a dangling link", [&] { return test::MakeHostile(name, test::Hostile::kDanglingLink); }},
      {"a FIFO", [&] { return test::MakeHostile(name, test::Hostile::kFifo); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(name);
    ASSERT_TRUE(c.make());
    // Bounded, should it run all the same.
    const test::ProgramResult second = test::RunProgram(run.Env({{"XDG_RUNTIME_DIR", other},
                                                                 {"TMPDIR", temp},
                                                                 {"PEMBLET_FRAMES", test::kUnset},
                                                                 {"PEMBLET_FIXED_STEP_MS", "40"},
                                                                 {"PEMBLET_MAX_FRAMES", "3"}}),
                                                        test::kEndBoundMs);
    EXPECT_NE(second.exitCode, 0) << second.errors;
    EXPECT_NE(second.exitCode, -1) << "did not end by itself";
    EXPECT_NE(second.errors.find("no lock file"), std::string::npos) << second.errors;
  }
  ASSERT_TRUE(first.Resume());
  ASSERT_TRUE(first.Signal(SIGTERM));
  ExpectEndedOnSigterm(first.Wait(test::kEndBoundMs));
}

// Writes that a kill cut short left temporary files beside the saved games
// and the settings: the next game removes them as it starts.
TEST(HostileFilesRunTest, LeftoversOfKilledWritesGoAtStartUp) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string tail = ".tmp." + std::to_string(gone) + ".3";
  std::filesystem::create_directories(run.Dir() / "SaveGame");
  const std::string leftovers[] = {run.Dir() / ("SaveGame/Pemblet00.gam" + tail),
                                   run.Dir() / ("SaveGame/Pemblet42.gam" + tail),
                                   run.Dir() / ("settings/settings" + tail)};
  for (const std::string& path : leftovers) std::ofstream(path) << "half a file";
  const std::string other = run.Dir() / ("SaveGame/notes" + tail);
  std::ofstream(other) << "not the game's";
  ExpectEndedOnSigterm(RunThenTerminate(run, {{"PEMBLET_FIXED_STEP_MS", "40"}}, 5));
  for (const std::string& path : leftovers) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::exists(other));
  run.ExpectSettingsWhole();
}

}  // namespace
