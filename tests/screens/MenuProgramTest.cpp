// The menu in the real program, driven by an input script: a saved game is
// loaded, saved again under a typed name, the program quits from the menu,
// and a second run loads the new slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/InputScript.h"
#include "tests/ProgramRunner.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr int kMaxFrames = 2000;

// With saved games the start screen offers Load, which opens the menu.
test::InputScript FromTheStartScreensLoad() {
  test::InputScript script;
  script.Wait(20);
  script.Tap(160, 142, 30);
  return script;
}

class MenuProgramTest : public test::MemoryFixture {
 protected:
  std::unique_ptr<CSaveState> Read(int slot) const { return test::ReadSaveFile(m_run.Slot(slot)); }
  test::ProgramResult Run(const test::InputScript& script, const std::string& name) {
    return m_run.RunScript(script.Text(), name, kMaxFrames);
  }
  // The snapshot hands its collections out for reading and writing alike.
  // The camera is left out: the scene keeps it inside the loaded room's
  // background, whatever the save says.
  void ExpectSameGame(CSaveState& left, CSaveState& right) {
    EXPECT_EQ(left.GetRoom(), right.GetRoom());
    EXPECT_EQ(left.GetVars(), right.GetVars());
    EXPECT_EQ(left.GetInventory(), right.GetInventory());
    EXPECT_EQ(left.GetHeroPos().x, right.GetHeroPos().x);
    EXPECT_EQ(left.GetHeroPos().y, right.GetHeroPos().y);
    EXPECT_EQ(left.GetHeroDir(), right.GetHeroDir());
    // The game database saves every text's flag; the prepared game names one.
    for (const auto& [text, flag] : left.TextFlags()) {
      ASSERT_EQ(right.TextFlags().count(text), 1u) << text;
      EXPECT_EQ(right.TextFlags().at(text), flag) << text;
    }
  }
  // Frames the run presented: fewer than the limit when the menu quit it.
  size_t FrameCount() const {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_run.Dir() / "frames")) {
      (void)entry;
      ++count;
    }
    return count;
  }

  test::ScratchRun m_run;
};

TEST_F(MenuProgramTest, AGameSavedUnderATypedNameLoadsInTheNextRun) {
  ASSERT_TRUE(m_run.Ready());
  tools::SaveGameImage image = test::HubSaveImage(u"START");
  image.heroDir = 90;
  image.cameraX = 252;
  image.textFlags = {{102, 0}};
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), image));
  const std::unique_ptr<CSaveState> original = Read(0);
  ASSERT_NE(original, nullptr);

  // First run: load slot 0, which starts the game, save it into the free
  // row as "KEPT", quit.
  test::InputScript first = FromTheStartScreensLoad();
  first.MenuLoad();
  first.MenuRow(0);
  first.MenuOk();
  first.Key("up");  // the loaded game's menu key
  first.MenuSave();
  first.MenuRow(1);
  first.MenuType("KEPT");
  first.MenuOk();
  first.MenuQuit();
  test::ProgramResult result = Run(first, "first.txt");
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(FrameCount(), size_t(kMaxFrames)) << "ended by the menu's quit";
  const std::unique_ptr<CSaveState> kept = Read(1);
  ASSERT_NE(kept, nullptr) << "saved into the free slot";
  EXPECT_EQ(kept->GetName(), u"KEPT");
  ExpectSameGame(*original, *kept);

  // Second run: load "KEPT" and save what was loaded once more.
  test::InputScript second = FromTheStartScreensLoad();
  second.MenuLoad();
  second.MenuRow(1);
  second.MenuOk();
  second.Key("up");  // the loaded game's menu key
  second.MenuSave();
  second.MenuRow(2);
  second.MenuType("AGAIN");
  second.MenuOk();
  second.MenuQuit();
  result = Run(second, "second.txt");
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  const std::unique_ptr<CSaveState> again = Read(2);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), u"AGAIN");
  ExpectSameGame(*original, *again);
  // Both runs entered the same room from a save: the camera each saved is
  // the one that room shows for the saved hero.
  EXPECT_EQ(kept->GetCameraPos().x, again->GetCameraPos().x);
}

}  // namespace
