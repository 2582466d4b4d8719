// The game screen's frame on test rooms: the menu key and the thumbnail,
// scrolling a wide room, the blank screen and the hand-over to a cutscene.
#include <gtest/gtest.h>

#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Actor.h"
#include "platform/Clock.h"
#include "screens/CutscenePlayer.h"
#include "sound/SoundSystem.h"
#include "tests/screens/GameScreenFixture.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace screentest {
namespace {

// The menu request is made while the ambient talker is still speaking. Each frame while it speaks,
// input stays off and the menu stays shut. After the line ends, the menu opens with input back on,
// the room paused, a screenshot for the thumbnail and the hero's x stored in the game state.
TEST_F(GameScreenTest, TheMenuKeyWaitsWhileALineIsSpoken) {
  Scene().GetHero()->Show(0, 0);
  // A remark in passing holds no input.
  Scene().SayAmbient(100, 0, 100, 100, 1);
  Idle(1);
  CTalkDisplay& talker = *Scene().GetAmbientTalker();
  ASSERT_TRUE(talker.IsBusy());
  Screen().RequestMenu();
  int frames = 0;
  // The 400-frame cap stops the loop if the line never ends; the assertion after the loop then
  // fails instead of hanging the test.
  while (talker.IsBusy() && frames++ < 400) {
    EXPECT_FALSE(Scene().IsInputEnabled());
    m_app->OnIdle();
    ASSERT_FALSE(m_app->IsMenuMode()) << "opened while the line was spoken";
  }
  ASSERT_FALSE(talker.IsBusy());
  // The frame after the line ends is the one in which the held request opens the menu.
  m_app->OnIdle();
  EXPECT_TRUE(m_app->IsMenuMode());
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Current().IsPaused());
  CBitmap* thumbnail = m_app->GetDisplay()->GetScreenshot();
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(m_app->GetGameState()->GetHeroPos().x, Scene().GetHero()->m_ptPos.x);
}

TEST_F(GameScreenTest, AWideRoomScrollsWithTheCameraAndOnlySideways) {
  CViewport& viewport = *m_app->GetViewport();
  EXPECT_EQ(viewport.m_worldWidth, 640u) << "the background's size";
  // With the hero standing near the right edge, the camera scrolls until the view's left edge is
  // at 320. That is 640 minus the 320-pixel screen width, the furthest it can go.
  Scene().GetHero()->SetPosition(600, 230);
  Scene().GetHero()->SetDestination(600, 230);
  ASSERT_TRUE(RunUntil([&] { return viewport.GetScrollX() == 320; }));
  int last = 0;
  for (int frame = 0; frame < 5; ++frame) {
    m_app->OnIdle();
    // Every frame the viewport copies the camera's x, and the vertical scroll stays at 0 in this
    // room.
    EXPECT_EQ(viewport.GetScrollX(), Scene().GetCamera().x);
    EXPECT_EQ(viewport.GetScrollY(), 0);
    last = viewport.GetScrollX();
  }
  // The room event keeps the screen point as x and y and adds the scroll to the world x. With a
  // scroll of 320, world x is 150 + 320 = 470, while world y equals screen y.
  Pen(PEN_MOVE, kOnBlocked);
  EXPECT_EQ(Last().x, kOnBlocked.x);
  EXPECT_EQ(Last().wx, kOnBlocked.x + last);
  EXPECT_EQ(Last().wy, kOnBlocked.y);
}

// The fixed-step clock moves on with every presented picture.
TEST_F(GameScreenTest, BlankingDrawsOnceAndTheFramesGoOn) {
  // The clock advances only when a picture is presented, so tick counts taken around each
  // FreezeScreen call show whether it drew.
  const uint32_t before = GetTickCount();
  Scene().FreezeScreen(1);
  EXPECT_TRUE(Screen().IsBlank());
  const uint32_t once = GetTickCount();
  EXPECT_GT(once, before) << "drawn at once";
  // A second freeze while the screen is already blank presents nothing, so the count stays at its
  // earlier value.
  Scene().FreezeScreen(1);
  EXPECT_EQ(GetTickCount(), once) << "not drawn again";
  // Forget clears the recorded events, so three idle frames should leave exactly one event per
  // frame.
  Current().Forget();
  Idle(3);
  EXPECT_EQ(Current().events.size(), 3u) << "the room runs on underneath";
  Scene().FreezeScreen(0);
  EXPECT_FALSE(Screen().IsBlank());
}

TEST_F(GameScreenTest, ARoomsCutscenePausesTheRoomUntilItEnds) {
  CCutscenePlayer& player = *m_app->GetCutscenePlayer();
  CSoundSystem& sound = *m_app->GetSoundSystem();
  sound.SetMusicVolume(40);
  sound.SetSpeechVolume(220);
  bool asked = false;
  // The handler starts the cutscene only on the first event it sees, so later frames do not
  // restart it.
  Current().onEvent = [&](scenetest::SceneRoom& room, const CRoomEvent&) {
    if (!asked) {
      asked = true;
      player.SetCutscene(0x400008);
      // Clearing the done flag lets the test see the player set it when the tap ends the cutscene.
      player.m_bDone = 0;
      room.GetOwner()->RequestCutscene(0);
    }
    return 1;
  };
  Idle(1);
  ASSERT_TRUE(m_app->IsCutsceneMode());
  EXPECT_TRUE(Current().IsPaused());
  // While the cutscene plays, the music volume takes the speech volume's value.
  EXPECT_EQ(sound.GetMusicVolume(), 220);
  Idle(3);
  // After a few frames the player holds an image at index 1, which shows it is running.
  ASSERT_NE(player.GetImage(1), nullptr);
  // A tap ends it; the room goes on and the player's music volume is back.
  m_app->OnStylusDown(10, 10);
  m_app->OnStylusUp(10, 10);
  // Two frames let the released tap end the cutscene and hand control back to the game screen,
  // which restores the music volume.
  Idle(2);
  EXPECT_FALSE(m_app->IsCutsceneMode());
  EXPECT_EQ(player.m_bDone, 1);
  EXPECT_FALSE(Current().IsPaused());
  EXPECT_EQ(sound.GetMusicVolume(), 40);
  EXPECT_TRUE(Screen().IsActive());
}

}  // namespace
}  // namespace screentest
