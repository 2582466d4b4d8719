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

TEST_F(GameScreenSceneTest, StartScreenIsEnteredAtStartUpAndStartsANewGameWithoutSavedGames) {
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

  // The first frame plays the opening cutscene while the room waits for it;
  // a tap ends it.
  m_app->OnIdle();
  EXPECT_TRUE(m_app->IsCutsceneMode());
  EXPECT_EQ(m_app->GetCutscenePlayer()->GetCutscene(), 0x400001u);
  EXPECT_FALSE(m_app->IsGameRunning());
  m_app->OnStylusDown(10, 10);
  m_app->OnStylusUp(10, 10);
  m_app->OnIdle();
  m_app->OnIdle();
  EXPECT_FALSE(m_app->IsCutsceneMode());
  EXPECT_EQ(m_app->GetCutscenePlayer()->m_bDone, 1);

  // Once it is over the new game begins in room 0x20006.
  for (int i = 0; i < 5 && rooms->GetCurrentRoom()->GetId() == kStartRoomId; ++i) m_app->OnIdle();
  EXPECT_EQ(rooms->GetCurrentRoom()->GetId(), 0x20006u);
  EXPECT_TRUE(m_app->IsGameRunning());
  // The room took the new game's flag as its arrival switch.
  EXPECT_EQ(m_app->GetGameState()->GetVar(0xD0000017), 0);
  EXPECT_EQ(m_app->GetGameState()->GetVar(0xB0008), 1);
}

}  // namespace
