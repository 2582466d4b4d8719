// The real program among hostile files: whatever stands where it expects a
// saved game, its settings, an archive or its folder, it neither hangs nor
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

// A program folder that cannot be opened or locked (none stands at its name,
// or something else does) keeps the game from starting: it says so and
// fails, rather than take it for another game or wait at the name.
TEST(HostileFilesRunTest, AProgramFolderThatCannotBeLockedStopsTheStart) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const std::string name = run.Dir() / "elsewhere";
  for (const test::Hostile kind :
       {test::Hostile::kDanglingLink, test::Hostile::kFifo, test::Hostile::kDeviceLink}) {
    SCOPED_TRACE(int(kind));
    std::filesystem::remove_all(name);
    ASSERT_TRUE(test::MakeHostile(name, kind));
    const test::ProgramResult result = test::RunProgram(
        run.Env(
            {{"PEMBLET_HOME", name}, {"PEMBLET_FIXED_STEP_MS", "40"}, {"PEMBLET_MAX_FRAMES", "3"}}),
        test::kEndBoundMs);
    EXPECT_EQ(result.exitCode, 1) << "-1: did not end by itself\n" << result.errors;
    EXPECT_NE(result.errors.find("cannot be opened or locked"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("beep"), std::string::npos) << result.errors;
  }
}

// Two games never run at once on one program folder: a second start meets
// the running game's lock whatever its runtime and temporary folders (other
// ones, unset, naming nothing) and whichever path names the folder; it beeps
// and ends with status 0, and the running game goes on.
TEST(HostileFilesRunTest, EveryStartOfTheFolderMeetsTheRunningGame) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const std::string temp = run.Dir() / "tmp";
  const std::string other = run.Dir() / "other-runtime";
  const std::string link = run.Dir() / "home/game";
  std::filesystem::create_directory(temp);
  std::filesystem::create_directory(other);
  std::filesystem::create_directory_symlink(run.Dir().Path(), link);
  test::ProgramRunner first(run.Env({{"TMPDIR", temp}, {"PEMBLET_FIXED_STEP_MS", "40"}}));
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(run.WaitForFrame(1, FrameBoundMs(1))) << first.Wait(0).errors;
  ASSERT_TRUE(first.Pause());

  const Env cases[] = {
      {},
      {{"XDG_RUNTIME_DIR", other}, {"TMPDIR", other}},
      {{"XDG_RUNTIME_DIR", test::kUnset}, {"TMPDIR", other}},
      {{"XDG_RUNTIME_DIR", run.Dir() / "gone"}, {"TMPDIR", run.Dir() / "gone"}},
      {{"PEMBLET_HOME", link}},
  };
  for (const Env& folders : cases) {
    std::string what;
    for (const auto& [variable, value] : folders) what += variable + "=" + value + " ";
    SCOPED_TRACE(what);
    Env env = folders;
    env.merge(Env{{"TMPDIR", temp},
                  {"PEMBLET_FRAMES", test::kUnset},
                  {"PEMBLET_FIXED_STEP_MS", "40"},
                  {"PEMBLET_MAX_FRAMES", "3"}});
    // Bounded, should it run all the same.
    const test::ProgramResult second = test::RunProgram(run.Env(env), test::kEndBoundMs);
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_NE(second.errors.find("beep"), std::string::npos) << second.errors;
  }
  EXPECT_TRUE(test::SortedNames(temp).empty()) << "no lock file";
  EXPECT_TRUE(test::SortedNames(run.Dir() / "runtime").empty()) << "no lock file";
  ASSERT_TRUE(first.Resume());
  ASSERT_TRUE(run.WaitForFrame(5, FrameBoundMs(5))) << "the running game goes on";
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
