// The menu after the end screen: the mark the end screen gives through the
// room services takes Resume and Save away until a game runs again (a new
// game or a load).
#include <gtest/gtest.h>

#include "rooms/RoomServices.h"
#include "tests/screens/MenuFixture.h"

namespace test {
namespace {

class MenuAfterTheEndTest : public MenuFixture {};

TEST_F(MenuAfterTheEndTest, TheFinishedMarkDisablesResumeAndSaveUntilAGameRuns) {
  m_app->SetGameRunning();
  const CRoomServices& services = GetRoomServices();
  ASSERT_TRUE(services.setGameFinished);
  services.setGameFinished();
  EXPECT_TRUE(m_app->IsGameFinished());
  OpenMenu(false);
  EXPECT_EQ(m_menu->GetResumeButton()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetSaveButton()->GetState(), BUTTON_DISABLED);
  // As a load from the menu makes the game run again.
  m_app->SetGameRunning();
  OpenMenu(false);
  EXPECT_EQ(m_menu->GetResumeButton()->GetState(), BUTTON_NORMAL);
  EXPECT_EQ(m_menu->GetSaveButton()->GetState(), BUTTON_NORMAL);
}

}  // namespace
}  // namespace test
