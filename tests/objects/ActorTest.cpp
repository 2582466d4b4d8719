/*
 * Tests the actor's turning and footstep rules and the CActor behaviour built on them. This covers
 * clip lookup with mirroring and fallback states, the state each action picks, the done flags,
 * turns and gestures, saving and restoring actions, position snapping, hit testing, drawing
 * through the object list, and a second thread reading the done flag. Every TEST_F uses the
 * ActorTest fixture: Frame sleeps one 100 ms tick and runs one Update. Each clip's image id is
 * built by ClipId from its state and facing, so the drawn id shows which clip was picked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "objects/ObjectList.h"
#include "tests/objects/ActorTestSupport.h"

namespace {
using namespace objtest;

// Every facing a turn passes through, one step at a time, until it arrives.
std::vector<int> Turn(int facing, int wanted) {
  std::vector<int> seen;
  // The loop stops after 8 steps, a full circle of 45-degree steps, so a TurnStep that never
  // arrives cannot hang the test.
  for (int i = 0; i < 8 && facing != wanted; ++i) {
    facing = actor_rules::TurnStep(facing, wanted);
    seen.push_back(facing);
  }
  return seen;
}

TEST(ActorRulesTest, TurnsGoByFortyFiveDegreesAndHalfTurnsAlwaysTheSameWay) {
  // Half turns between 0 and 180 always pass through 270, and half turns between 90 and 270 always
  // pass through 0, whichever end they start from.
  EXPECT_EQ(Turn(0, 180), (std::vector<int>{315, 270, 225, 180}));
  EXPECT_EQ(Turn(180, 0), (std::vector<int>{225, 270, 315, 0}));
  EXPECT_EQ(Turn(90, 270), (std::vector<int>{45, 0, 315, 270}));
  EXPECT_EQ(Turn(270, 90), (std::vector<int>{315, 0, 45, 90}));
  // Quarter turns take the short way, across the 0/360 seam where needed: 315 goes to 0 and then
  // 45.
  EXPECT_EQ(Turn(0, 90), (std::vector<int>{45, 90}));
  EXPECT_EQ(Turn(315, 45), (std::vector<int>{0, 45}));
  EXPECT_EQ(Turn(45, 315), (std::vector<int>{0, 315}));
  EXPECT_EQ(Turn(225, 135), (std::vector<int>{180, 135}));
  // A facing already at the wanted one is returned unchanged.
  EXPECT_EQ(actor_rules::TurnStep(135, 135), 135);
}

TEST(ActorRulesTest, EachFacingSetsItsFeetDownOnItsOwnFrames) {
  struct Case {
    int facing, a, b;
  } cases[] = {{0, 3, 12},   {45, 3, 12},  {135, 3, 12}, {90, 15, 8},
               {180, 4, 13}, {225, 12, 3}, {315, 12, 3}, {270, 8, 15}};
  for (const Case& c : cases) {
    for (int frame = 0; frame <= 16; ++frame) {
      const ActorFoot expected = frame == c.a   ? ACTOR_FOOT_A
                                 : frame == c.b ? ACTOR_FOOT_B
                                                : ACTOR_FOOT_NONE;
      EXPECT_EQ(actor_rules::FootAt(c.facing, frame), expected) << c.facing << " " << frame;
    }
  }
  // 30 is not one of the eight facings, and it gets no foot on frame 3.
  EXPECT_EQ(actor_rules::FootAt(30, 3), ACTOR_FOOT_NONE);
}

TEST_F(ActorTest, ANewHeroStandsIdleWithNothingRunning) {
  EXPECT_EQ(m_hero.GetType(), uint32_t(RES_OBJECT));
  EXPECT_EQ(m_hero.GetSubtype(), uint32_t(SUB_ACTOR));
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_hero.GetAnimState(), ACTOR_IDLE);
  EXPECT_EQ(m_hero.m_bActionDone, 1);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  EXPECT_EQ(m_hero.m_bFacingSet, 0);
  EXPECT_EQ(m_hero.IsWalking(), 1);
  EXPECT_EQ(m_hero.m_ptTarget, Point(0, 0));
  EXPECT_EQ(m_hero.GetCurrentSprite(), nullptr);
  // Nothing has been drawn yet, so the hit test misses.
  EXPECT_EQ(m_hero.HitTest(0, 0, 1), 0);
}

TEST_F(ActorTest, ClipsComeFromTheFacingItsMirrorPartnerOrTheFallbackState) {
  // ArtClips supplies walk clips only for 0, 45, 90, 135 and 180; the other states get a single
  // facing each.
  ArtClips(ACTOR_WALK);
  Clip(ACTOR_TURN, 90);
  Clip(ACTOR_SPEAK, 90);
  Clip(ACTOR_PAUSE, 0);
  Clip(ACTOR_IDLE_2, 135);
  Clip(ACTOR_IDLE, 45);
  struct Case {
    int state, facing;
    uint32_t id;  // 0: none
    int mirrored;
  } cases[] = {
      {ACTOR_WALK, 0, ClipId(ACTOR_WALK, 0), 0},
      {ACTOR_WALK, 180, ClipId(ACTOR_WALK, 180), 0},
      {ACTOR_WALK, 90, ClipId(ACTOR_WALK, 90), 0},
      {ACTOR_WALK, 270, ClipId(ACTOR_WALK, 90), 1},
      {ACTOR_WALK, 315, ClipId(ACTOR_WALK, 45), 1},
      {ACTOR_WALK, 225, ClipId(ACTOR_WALK, 135), 1},
      {ACTOR_TURN, 270, ClipId(ACTOR_TURN, 90), 1},
      // 0 and 180 have no partner, and turning no fallback.
      {ACTOR_TURN, 0, 0, 0},
      {ACTOR_TURN, 180, 0, 0},
      // 15 falls back to 14 and on to 12, 19 to 18 and on to 16.
      {ACTOR_SPEAK + 3, 90, ClipId(ACTOR_SPEAK, 90), 0},
      {ACTOR_SPEAK + 3, 270, ClipId(ACTOR_SPEAK, 90), 1},
      {ACTOR_SPEAK + 1, 90, ClipId(ACTOR_SPEAK, 90), 0},
      {ACTOR_PAUSE + 3, 0, ClipId(ACTOR_PAUSE, 0), 0},
      {ACTOR_PAUSE + 2, 0, ClipId(ACTOR_PAUSE, 0), 0},
      {ACTOR_IDLE_3, 225, ClipId(ACTOR_IDLE_2, 135), 1},
      {ACTOR_ACTION_6, 315, ClipId(ACTOR_IDLE, 45), 1},
      // States without a fallback.
      {ACTOR_IDLE_1, 45, 0, 0},
      {ACTOR_ACTION_7, 90, 0, 0},
      {ACTOR_ANIM_STATES, 90, 0, 0},
      {-1, 90, 0, 0},
  };
  for (const Case& c : cases) {
    int mirrored = -1;
    CAnimSprite* clip = m_hero.FindAnimation(c.state, c.facing, mirrored);
    // A missing clip compares as id 0. Mirroring is only checked when a clip was found, because
    // mirrored may then still hold -1.
    EXPECT_EQ(clip != nullptr ? clip->m_pImage->GetId() : 0, c.id) << c.state << " " << c.facing;
    if (c.id != 0) {
      EXPECT_EQ(mirrored, c.mirrored) << c.state << " " << c.facing;
    }
  }
}

TEST_F(ActorTest, AStatesOwnMirrorIsPreferredOverAFallbackFacing) {
  Clip(ACTOR_SPEAK + 1, 90);
  Clip(ACTOR_SPEAK, 270);
  int mirrored = -1;
  // At 270, SPEAK+1 takes its own 90 clip mirrored rather than the exact 270 clip of its SPEAK
  // fallback.
  EXPECT_EQ(m_hero.FindAnimation(ACTOR_SPEAK + 1, 270, mirrored)->m_pImage->GetId(),
            ClipId(ACTOR_SPEAK + 1, 90));
  EXPECT_EQ(mirrored, 1);
}

TEST_F(ActorTest, AddingKeepsTheFirstClipOfAFacingAndSetsUpShadows) {
  // A colour key set before clips are added is copied into them; body clips get opacity 50, and
  // shadow clips get 75 with both draw flags set.
  m_hero.SetColourKey(0);
  CAnimSprite* first = Clip(ACTOR_WALK, 90);
  Clip(ACTOR_WALK, 90);
  int mirrored = 0;
  // A second clip for the same state and facing does not replace the first.
  EXPECT_EQ(m_hero.FindAnimation(ACTOR_WALK, 90, mirrored), first);
  EXPECT_EQ(first->m_bColourKey, 0);
  EXPECT_EQ(first->m_nOpacity, 50);

  CAnimSprite* shadow = Clip(ACTOR_SHADOW, 0);
  EXPECT_EQ(shadow->m_bDrawFlag10, 1);
  EXPECT_EQ(shadow->m_bDrawFlag80, 1);
  EXPECT_EQ(shadow->m_nOpacity, 75);
  // A clip the archive could not make is simply missing.
  m_hero.AddAnimation(ACTOR_IDLE, 0, nullptr);
  m_hero.AddAnimation(ACTOR_ANIM_STATES, 0, first);
  m_hero.AddFootstepA(1, nullptr);
  EXPECT_EQ(m_hero.FindAnimation(ACTOR_IDLE, 0, mirrored), nullptr);
}

TEST_F(ActorTest, EachActionShowsItsStateByFacingAndVariant) {
  UseMap(100, 100);
  Place(40, 40, 90);
  // The target is the hero's own position, so a walk has nowhere to go.
  m_hero.m_ptTarget = Point(40, 40);
  struct Case {
    int action, variant, wanted, state;
  } cases[] = {
      {ACTOR_DO_STOP, 0, 0, ACTOR_IDLE},
      {ACTOR_DO_STOP, 1, 0, ACTOR_IDLE_1},
      {ACTOR_DO_STOP, 2, 0, ACTOR_IDLE_2},
      {ACTOR_DO_STOP, 3, 0, ACTOR_IDLE_3},
      {ACTOR_DO_STOP, 7, 0, ACTOR_IDLE},
      {ACTOR_DO_TURN, 0, 0, ACTOR_TURN},
      {ACTOR_DO_TURN, 0, 90, ACTOR_IDLE},
      {ACTOR_DO_WALK, 0, 0, ACTOR_TURN},
      {ACTOR_DO_WALK, 0, 90, ACTOR_IDLE},  // standing on the target
      {ACTOR_DO_GESTURE_3, 0, 90, ACTOR_GESTURE_3},
      {ACTOR_DO_GESTURE_4, 0, 90, ACTOR_GESTURE_4},
      {ACTOR_DO_GESTURE_5, 0, 90, ACTOR_GESTURE_5},
      {ACTOR_DO_GESTURE_5, 0, 0, ACTOR_TURN},
      {ACTOR_DO_ACTION_6, 0, 0, ACTOR_ACTION_6},  // no turning
      {ACTOR_DO_ACTION_7, 0, 0, ACTOR_ACTION_7},
      {ACTOR_DO_SPEAK, 0, 0, ACTOR_SPEAK},
      {ACTOR_DO_SPEAK, 3, 0, ACTOR_SPEAK + 3},
      {ACTOR_DO_PAUSE, 2, 0, ACTOR_PAUSE + 2},
      {10, 0, 0, ACTOR_IDLE},
  };
  // Variants above 3 and the unknown action 10 give plain IDLE. A wanted facing other than the
  // held 90 gives TURN for turning, walking and gestures, but not for actions 6 and 7.
  for (const Case& c : cases) {
    m_hero.SetIdleVariant(c.variant);
    m_hero.m_nWantedFacing = c.wanted;
    EXPECT_EQ(m_hero.AnimStateFor(c.action), c.state) << c.action << " " << c.variant;
  }
  m_hero.m_ptTarget = Point(50, 40);
  m_hero.m_nWantedFacing = 90;
  // With the wanted facing already held and a target away from the position, walking shows the
  // walk state at once.
  EXPECT_EQ(m_hero.AnimStateFor(ACTOR_DO_WALK), ACTOR_WALK);
}

TEST_F(ActorTest, ActionsClearTheDoneFlagAndStopSetsBoth) {
  UseMap(100, 100);
  Place(40, 40, 0);
  // SetAction returns the animation state it chose.
  EXPECT_EQ(m_hero.SetAction(ACTOR_DO_ACTION_6), ACTOR_ACTION_6);
  EXPECT_EQ(m_hero.m_bActionDone, 0);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  // Actions 6 to 9 never end by themselves.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_ACTION_6);
  EXPECT_EQ(m_hero.m_bActionDone, 0);
  // Stopping returns IDLE and sets both done flags again.
  EXPECT_EQ(m_hero.SetAction(ACTOR_DO_STOP), ACTOR_IDLE);
  EXPECT_EQ(m_hero.m_bActionDone, 1);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
}

TEST_F(ActorTest, TurningToTheFacingAlreadyHeldIsDoneAtOnce) {
  UseMap(100, 100);
  Place(40, 40, 90);
  m_hero.SetAction(ACTOR_DO_ACTION_7);
  // The wanted facing equals the held 90, so the turn is done without replacing the running action
  // or its state.
  m_hero.SetAction(ACTOR_DO_TURN);
  EXPECT_EQ(m_hero.m_bActionDone, 1);
  // Action and state stay as they were.
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_ACTION_7);
  EXPECT_EQ(m_hero.GetAnimState(), ACTOR_ACTION_7);
}

TEST_F(ActorTest, ATurnTakesOneStepATickAndEndsOnTheWantedFacing) {
  UseMap(100, 100);
  ArtClips(ACTOR_TURN);
  ArtClips(ACTOR_IDLE);
  Place(40, 40, 0);
  m_hero.SetWantedFacing(90);
  EXPECT_EQ(m_hero.m_bFacingSet, 1);
  // A wanted facing different from the held one marks the facing as chosen.
  EXPECT_EQ(m_hero.SetAction(ACTOR_DO_TURN), ACTOR_TURN);
  EXPECT_EQ(m_hero.m_bActionDone, 0);
  std::vector<uint32_t> drawn;
  while (!m_hero.m_bActionDone && drawn.size() < 10) drawn.push_back(BodyId(Frame()));
  EXPECT_EQ(drawn, (std::vector<uint32_t>{ClipId(ACTOR_TURN, 45), ClipId(ACTOR_TURN, 90)}));
  EXPECT_EQ(m_hero.m_nFacing, 90);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(BodyId(Frame()), ClipId(ACTOR_IDLE, 90));
}

TEST_F(ActorTest, SettingTheSameWantedFacingDoesNotMarkItChosen) {
  // A fresh hero already wants 0, so asking for 0 changes nothing.
  m_hero.SetWantedFacing(0);
  EXPECT_EQ(m_hero.m_bFacingSet, 0);
  m_hero.SetWantedFacing(180);
  EXPECT_EQ(m_hero.m_bFacingSet, 1);
  EXPECT_EQ(m_hero.m_nWantedFacing, 180);
}

TEST_F(ActorTest, AGestureTurnsFirstThenPlaysOnceAndEnds) {
  UseMap(100, 100);
  ArtClips(ACTOR_TURN);
  ArtClips(ACTOR_IDLE);
  // The gesture clip has three frames, at facing 90 only.
  Clip(ACTOR_GESTURE_4, 90, 3);
  Place(40, 40, 0);
  m_hero.SetWantedFacing(90);
  m_hero.SetAction(ACTOR_DO_GESTURE_4);
  std::vector<std::pair<uint32_t, int>> shown;
  while (!m_hero.m_bActionDone && shown.size() < 20) {
    const auto draws = Frame();
    // m_nFrame is atomic, so it is read with load.
    shown.emplace_back(BodyId(draws), m_hero.GetCurrentSprite()->m_nFrame.load());
  }
  const uint32_t gesture = ClipId(ACTOR_GESTURE_4, 90);
  // The turn takes two frames and the gesture shows frames 1 to 3. It then holds 3 for one more
  // frame, the frame in which the action ends and the sprite stops.
  EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, int>>{{ClipId(ACTOR_TURN, 45), 1},
                                                          {ClipId(ACTOR_TURN, 90), 1},
                                                          {gesture, 1},
                                                          {gesture, 2},
                                                          {gesture, 3},
                                                          {gesture, 3}}));
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_hero.GetCurrentSprite()->GetPlayState(), PLAY_STOPPED);
}

TEST_F(ActorTest, TheSameGestureAskedForAgainPlaysAgain) {
  UseMap(100, 100);
  CAnimSprite* gesture = Clip(ACTOR_GESTURE_3, 0, 3);
  Place(40, 40, 0);
  // The second time the clip's own clock still runs from its last pass, so
  // its first frame goes by at once; it is played, not counted as done.
  const std::vector<int> expected[] = {{1, 2, 3, 3}, {2, 3, 3}};
  for (const std::vector<int>& shown : expected) {
    m_hero.SetAction(ACTOR_DO_GESTURE_3);
    std::vector<int> frames;
    // The cap of 20 frames keeps a gesture that never finishes from looping forever.
    while (!m_hero.m_bActionDone && frames.size() < 20) {
      Frame();
      frames.push_back(gesture->m_nFrame);
    }
    EXPECT_EQ(frames, shown);
  }
}

TEST_F(ActorTest, TheIdleStateFollowsTheVariantOnlyOnceTheFrameClockRuns) {
  UseMap(100, 100);
  ArtClips(ACTOR_IDLE);
  ArtClips(ACTOR_IDLE_1);
  Place(40, 40, 0);
  m_hero.SetIdleVariant(1);
  // No action has started the hero's frame clock: no ticks.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BodyId(Frame()), ClipId(ACTOR_IDLE, 0));
  // Starting and then stopping an action starts the clock, and stopping picks IDLE_1 from variant
  // 1.
  m_hero.SetAction(ACTOR_DO_ACTION_6);
  m_hero.SetAction(ACTOR_DO_STOP);
  EXPECT_EQ(m_hero.GetAnimState(), ACTOR_IDLE_1);
  m_hero.SetIdleVariant(0);
  // Once the clock runs, variant 0 shows plain idle on the next frame.
  EXPECT_EQ(BodyId(Frame()), ClipId(ACTOR_IDLE, 0));
}

TEST_F(ActorTest, IdleAndPauseClipsBlinkAndTheOthersPlayAllFrames) {
  UseMap(100, 100);
  CAnimSprite* idle = Clip(ACTOR_IDLE, 0);
  CAnimSprite* speak = Clip(ACTOR_SPEAK, 0);
  CAnimSprite* pause = Clip(ACTOR_PAUSE + 1, 0);
  Place(40, 40, 0);
  // The first frame draws the idle clip, in blink mode.
  Frame();
  EXPECT_EQ(idle->m_nMode, ANIM_BLINK);
  m_hero.SetAction(ACTOR_DO_SPEAK);
  Frame();
  // Speaking plays every frame with repeat 0, and the idle clip is stopped.
  EXPECT_EQ(speak->m_nMode, ANIM_ALL);
  EXPECT_EQ(speak->m_nRepeat, 0u);
  EXPECT_EQ(speak->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(idle->GetPlayState(), PLAY_STOPPED);
  // Variant 1 turns the pause action into the PAUSE+1 clip, which blinks like idle.
  m_hero.SetIdleVariant(1);
  m_hero.SetAction(ACTOR_DO_PAUSE);
  Frame();
  EXPECT_EQ(pause->m_nMode, ANIM_BLINK);
  EXPECT_EQ(pause->GetPlayState(), PLAY_PLAYING);
}

TEST_F(ActorTest, ActionsAndVariantAreSavedAndRestoredButNotOverAWalk) {
  UseMap(200, 100);
  Place(40, 40, 270);
  m_hero.SetIdleVariant(2);
  m_hero.SetAction(ACTOR_DO_ACTION_6);
  // The save takes both the action and the idle variant.
  m_hero.SaveAction();
  m_hero.SetIdleVariant(0);
  m_hero.SetAction(ACTOR_DO_SPEAK);
  m_hero.RestoreAction();
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_ACTION_6);
  EXPECT_EQ(m_hero.GetIdleVariant(), 2);

  WalkTo(120, 40);
  // The walk started after the save is not replaced by restoring it.
  m_hero.RestoreAction();
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_WALK);
  EXPECT_EQ(m_hero.m_bWalkDone, 0);

  // A walk saved, then paused for, whose target he has reached since, and
  // a turn whose facing he has: he stands rather than keep the pause.
  m_hero.SaveAction();
  m_hero.SetAction(ACTOR_DO_PAUSE);
  // The hero is moved onto the saved walk's target, so restoring has nothing left to walk.
  m_hero.SetPosition(120, 40);
  m_hero.RestoreAction();
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  m_hero.SetWantedFacing(90);
  m_hero.SetAction(ACTOR_DO_TURN);
  m_hero.SaveAction();
  m_hero.SetAction(ACTOR_DO_PAUSE);
  // The facing is set straight to the wanted 90, so the saved turn has nothing left to do.
  m_hero.m_nFacing = 90;
  m_hero.RestoreAction();
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
}

TEST_F(ActorTest, PositionsSnapToTheNearestWalkablePoint) {
  // Without a map, 101,57 snaps to the point of its cell, 100,56.
  m_hero.SetPosition(101, 57);  // no walk map: the point of the cell
  EXPECT_EQ(m_hero.m_ptPos, Point(100, 56));
  CWalkMap* map = UseMap(200, 100);
  // Everything left of x 120 is blocked, so the nearest walkable point is 120,56. Each repaint is
  // followed by SetWalkMap before the position is set.
  Paint(0, 0, 200, 100, {0, 0, 0});
  Paint(120, 0, 200, 100, {0, 1, 128});
  m_hero.SetWalkMap(map);
  m_hero.SetPosition(101, 57);
  EXPECT_EQ(m_hero.m_ptPos, Point(120, 56));
  // Once the whole map is walkable, the point snaps to its own cell again.
  Paint(0, 0, 200, 100, {0, 1, 128});
  m_hero.SetWalkMap(map);
  m_hero.SetPosition(101, 57);
  EXPECT_EQ(m_hero.m_ptPos, Point(100, 56));
}

TEST_F(ActorTest, WithoutAWalkMapTheHeroStandsInTheMiddleAndIsNotDrawn) {
  CAnimSprite* idle = Clip(ACTOR_IDLE, 0);
  UseMap(100, 100);
  // The clips share the hero's walk map and lose it with him.
  EXPECT_EQ(idle->GetWalkMap(), m_hero.GetWalkMap());
  m_hero.SetWalkMap(nullptr);
  // Without a map the hero and his clips stand at 160,120, and a frame draws nothing.
  EXPECT_EQ(m_hero.m_ptPos, Point(160, 120));
  EXPECT_EQ(idle->m_ptPos, Point(160, 120));
  EXPECT_EQ(idle->GetWalkMap(), nullptr);
  EXPECT_TRUE(Frame().empty());

  // A map on which (160, 120) is blocked moves the hero onto its floor.
  UseMap(400, 300);
  Paint(0, 0, 400, 300, {0, 0, 0});
  // Only the square 200..220 is walkable, so 160,120 moves to its nearest corner, 200,200.
  Paint(200, 200, 220, 220, {0, 1, 128});
  m_hero.SetWalkMap(m_maps.back().get());
  EXPECT_EQ(m_hero.m_ptPos, Point(200, 200));
}

TEST_F(ActorTest, AnInvisibleHeroNeitherMovesNorDraws) {
  UseMap(200, 100);
  ArtClips(ACTOR_WALK);
  Place(40, 40, 270);
  WalkTo(120, 40);
  // Show(0, 0) hides the hero: the pending walk neither draws nor moves him from 40,40.
  m_hero.Show(0, 0);
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(m_hero.m_ptPos, Point(40, 40));
}

TEST_F(ActorTest, TheHitTestIsTheDrawnClips) {
  // The clips are the hero's before the room gives it its walk map.
  Clip(ACTOR_IDLE, 0);
  UseMap(200, 100);
  Place(40, 40, 0);
  EXPECT_EQ(m_hero.HitTest(42, 42, 1), 0);  // nothing drawn yet
  Frame();
  // Scale value 128: 7 + 0.8828125 * 128 = 120 per cent, so the body 10
  // pixels wide covers 12.
  EXPECT_EQ(m_hero.HitTest(42, 42, 1), 1);
  EXPECT_EQ(m_hero.HitTest(51, 42, 1), 1);
  EXPECT_EQ(m_hero.HitTest(52, 42, 1), 0);
  // With its last argument 0, the call at 39,42 also misses.
  EXPECT_EQ(m_hero.HitTest(39, 42, 0), 0);
}

TEST_F(ActorTest, TheSceneListUpdatesTheHeroAndTheInterfaceListEndsAtIt) {
  UseMap(200, 100);
  Clip(ACTOR_IDLE, 0);
  Place(40, 40, 0);
  CObjectList list;
  list.AddSceneObject(&m_hero);
  list.AddGuiObject(&m_hero);
  // The hero sits in both lists, but only the scene list draws him; DrawGui returns 0 and records
  // nothing.
  EXPECT_EQ(list.DrawGui(&m_pd, nullptr), 0);
  EXPECT_TRUE(m_pd.Draws().empty());
  EXPECT_EQ(list.DrawScene(&m_pd, nullptr), 1);
  ASSERT_EQ(m_pd.Draws().size(), 1u);
  EXPECT_EQ(m_pd.Draws()[0].id, ClipId(ACTOR_IDLE, 0));
}

TEST_F(ActorTest, AScriptThreadSeesTheDoneFlagsOfTheMainThreadsFrames) {
  UseMap(200, 100);
  Clip(ACTOR_GESTURE_5, 0, 3);
  Place(40, 40, 0);
  m_hero.SetAction(ACTOR_DO_GESTURE_5);
  // The flag is atomic because the script thread sets it while the main thread reads it.
  std::atomic<bool> seen{false};
  // Polls like a detached room script: only reads, with short sleeps.
  std::thread script([&] {
    while (m_hero.m_bVisible && !m_hero.m_bActionDone) Sleep(0);
    seen = true;
  });
  // Up to 1000 frames run, yielding each time, until the script reports it saw the three-frame
  // gesture end; the action is then back to stop.
  for (int i = 0; i < 1000 && !seen; ++i) {
    Frame();
    std::this_thread::yield();
  }
  script.join();
  EXPECT_TRUE(seen);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
}

}  // namespace
