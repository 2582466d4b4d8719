// The program runs the rooms on the scene that its game screen owns.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "screens/CutscenePlayer.h"
#include "screens/GameScreen.h"
#include "tests/shell/AppFixture.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoomTable.h"
#include "world/Scene.h"

namespace {

using GameScreenSceneTest = test::AppFixture;

TEST_F(GameScreenSceneTest, StartScreenIsEnteredAtStartUpAndOpensTheMenuAfterTheOpening) {
  CScene* scene = m_app->GetGameScreen()->GetScene();
  ASSERT_NE(scene, nullptr);
  CRoomManager* rooms = scene->GetRoomManager();
  ASSERT_NE(rooms->GetCurrentRoom(), nullptr);
  EXPECT_EQ(rooms->GetCurrentRoom()->GetId(), kStartRoomId);
  EXPECT_EQ(m_app->GetGameState()->GetRoom(), kStartRoomId);
  EXPECT_EQ(scene->GetCursor(), m_app->GetCursor());
  int mirrored = 0;
  EXPECT_NE(scene->GetHero()->FindAnimation(ACTOR_WALK, 180, mirrored), nullptr)
      << "the hero's clips come from the data set";

  // The first frame plays the opening cutscene; a tap ends it.
  m_app->OnIdle();
  EXPECT_TRUE(m_app->IsCutsceneMode());
  EXPECT_EQ(m_app->GetCutscenePlayer()->GetCutscene(), 0x400001u);
  EXPECT_TRUE(rooms->GetCurrentRoom()->IsPaused());
  m_app->OnStylusDown(10, 10);
  m_app->OnStylusUp(10, 10);
  m_app->OnIdle();
  m_app->OnIdle();
  EXPECT_FALSE(m_app->IsCutsceneMode());
  EXPECT_EQ(m_app->GetCutscenePlayer()->m_bDone, 1);
  for (int frame = 0; frame < 50 && !m_app->IsMenuMode(); ++frame) m_app->OnIdle();
  EXPECT_TRUE(m_app->IsMenuMode());
  EXPECT_TRUE(rooms->GetCurrentRoom()->IsPaused());

  // Back in the game the start screen runs again and asks for the menu again.
  m_app->SetMenuMode(false);
  EXPECT_FALSE(rooms->GetCurrentRoom()->IsPaused());
  m_app->OnIdle();
  EXPECT_TRUE(m_app->IsMenuMode());
}

}  // namespace
