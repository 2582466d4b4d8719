// Room 0x800007's scene in the real program on the test data set: a game
// saved there is loaded, the menu key is pressed again and again while the
// scene plays, and the scene goes on to the final room as if it had not
// been pressed: the room holds the player's input off, and the game screen
// only beeps at the menu key while it is off. In the final room, where
// input is back on, the same key opens the menu and saves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/InputScript.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr uint32_t kScenePicture = 0x22200;
constexpr uint32_t kFinalRoomPicture = 0x22300;

tools::SaveGameImage SceneSave() {
  tools::SaveGameImage image;
  image.room = 0x800007;
  image.name = u"SCENE";
  image.vars = {{0xD0000005, 1}, {0x220003, 1}};
  image.heroX = 160;
  image.heroY = 200;
  return image;
}

using FinalSceneRunTest = test::RoomRunFixture;

TEST_F(FinalSceneRunTest, TheMenuKeyChangesNothingDuringTheScene) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), SceneSave()));
  test::InputScript script;
  Load(script, 0);
  const int loaded = script.Frame() - 5;
  // Through the conversation's lines, the pauses between them and the end
  // sequence, the last press after the conversation's end, shortly before
  // the cutscene.
  std::vector<int> pressed;
  for (int i = 0; i < 14; ++i) {
    pressed.push_back(script.Frame());
    script.Key("up", 40);
  }
  script.Wait(400);
  const int beyond = script.Frame();
  script.SaveFromGame(1, "E", 40);
  script.Close();
  const test::ProgramResult result = Run(script, "scene.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kScenePicture));
  for (int frame : pressed) {
    EXPECT_TRUE(Shows(frame + 10, kScenePicture)) << "no menu after the key at frame " << frame;
  }
  EXPECT_TRUE(Shows(beyond - 1, kFinalRoomPicture)) << "the scene ended in the final room";
  const std::unique_ptr<CSaveState> saved = Read(1);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x1000001u);
}

}  // namespace
