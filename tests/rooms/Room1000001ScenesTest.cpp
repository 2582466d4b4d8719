// The final room's line hooks on the room kit: the hero's walks and
// gesture, the lines that make the deferred scenes and the ending due, the
// music of line 35090 and the interlude; then each of the seven staged
// scenes, what it shows while it runs and what it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room1000001Fixture.h"
#include "world/RoomTable.h"

namespace kit::room1000001test {
namespace {

TEST_F(Room1000001Test, TheHooksOfTheLines) {
  const VarValues later = {{VarFinalRoomVisited, 1}};
  const Scenario scenarios[] = {
      {.name = "35004 walks the hero",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {HookedLine(35004, 0)},
       // The walk map's even point.
       .expectHeroPos = Point(284, 224)},
      {.name = "35023 sends him off without waiting",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {HookedLine(35023, 0), Wait(300)},
       .expectHeroPos = Point(122, 216)},
      {.name = "35024, the next text, sends him nowhere",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {HookedLine(35024, 0), Wait(300)},
       .expectHeroPos = Point(400, 200)},
      {.name = "35074 after: the scene after it is due",
       .room = kRoom,
       .vars = later,
       .inputs = {{Input::kHookAfter, 35074, 0}},
       .expectVars = {{kThirdComesDue, 0}},
       .expectJournal = {"text+ 35075"},
       .journalOnly = {"text+"}},
      {.name = "35081 after: the scene after it is due",
       .room = kRoom,
       .vars = later,
       .inputs = {{Input::kHookAfter, 35081, 0}},
       .expectVars = {{kFirstHidesDue, 0}},
       .expectJournal = {"text+ 35082"},
       .journalOnly = {"text+"}},
      {.name = "35091 turns the hero left",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 270},
       .inputs = {HookedLine(35091, 0, 0x22308), Wait(10)},
       .expectFacing = 90},
      {.name = "27094 plays the interlude",
       .room = kRoom,
       .vars = later,
       .inputs = {{Input::kHookAfter, 27094, 0}},
       .expectJournal = {"cutscene 0x400008"},
       .journalOnly = {"cutscene"}},
  };
  for (const Scenario& scenario : scenarios) {
    RunScenario(scenario);
    if (scenario.expectFacing) {
      EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), *scenario.expectFacing)) << scenario.name;
    }
  }
  // 35078 after, the third character held: 0x2230F shows (forced) and the
  // scene after it is due; that scene, once the second character is free,
  // hides it again, unforced, while the third is still held.
  Enter();
  std::optional<bool> shownAsDue;
  std::optional<bool> shownAsTaken;
  SayHeld({kThird}, 35078, 0, 0, {}, [&] {
    if (!shownAsDue && Var(kFourClipsDue) == 1) shownAsDue = Shown(0x2230F);
    if (shownAsDue && !shownAsTaken && Var(kFourClipsDue) == 0) shownAsTaken = Shown(0x2230F);
  });
  EXPECT_EQ(shownAsDue, true);
  EXPECT_EQ(shownAsTaken, true);
  ASSERT_FALSE(Journal("text+").empty());
  EXPECT_EQ(Journal("text+").front(), "text+ 35079");
  RunScenario({.name = "35090 before: no more ambient sounds, the closing music",
               .room = kRoom,
               .vars = later,
               .inputs = {{Input::kHookBefore, 35090, 0}},
               .expectVars = {{StoryFlag11, 1}},
               .expectJournal = {"track 0xc001a fade 1 loop 38-128027"},
               .journalOnly = {"track"}});

  // The hooks of the other side of the lines do nothing.
  RunScenario({.name = "the other side",
               .room = kRoom,
               .vars = later,
               .hero = HeroPlace{{400, 200}, 270},
               .inputs = {{Input::kHookAfter, 35004, 0},
                          {Input::kHookAfter, 35023, 0},
                          {Input::kHookBefore, 35029, 0},
                          {Input::kHookBefore, 35102, 0},
                          {Input::kHookBefore, 35081, 0},
                          {Input::kHookAfter, 35091, 0},
                          {Input::kHookBefore, 27094, 0},
                          Wait(5)},
               .expectVars = {{kFirstHidesDue, 0}, {kEndingDue, 0}},
               .expectHeroPos = Point(400, 200),
               .expectFacing = 270,
               .expectRoom = kRoom,
               .expectLines = Lines{}});
  EXPECT_TRUE(Journal("cutscene").empty());

  // 35026, said by a character, stops the walk that 35023 began where the
  // hero stands: he stays there while the line plays.
  Enter();
  Scene().GetHero()->SetPosition(480, 216);
  Scene().GetHero()->SetDestination(122, 217);
  Scene().GetHero()->SetAction(ACTOR_DO_WALK);
  std::optional<Point> atLine;
  SayHeld({}, 35026, 0, 0x22308, {}, [&] {
    if (!atLine && !Journal("line 35026:0").empty()) atLine = Hero().pos;
  });
  EXPECT_EQ(atLine, Point(480, 216));
  EXPECT_EQ(Hero().pos, Point(480, 216));

  // 35031: the hero makes gesture 4 towards (275, 115) where he stands.
  Enter();
  Scene().GetHero()->SetPosition(400, 200);
  bool pointed = false;
  SayHeld({}, 35031, 0, 0, {}, [&] {
    const CActor& hero = *Scene().GetHero();
    pointed =
        pointed || (hero.m_nAction == ACTOR_DO_GESTURE_4 && hero.m_ptTarget == Point(275, 115));
  });
  EXPECT_TRUE(pointed);
  EXPECT_EQ(Hero().pos, Point(400, 200));

  // 35029, said as a conversation says it: the camera that held x = 439
  // follows the hero again once the line is said.
  Enter();
  Scene().GetHero()->SetPosition(100, 200);
  Scene().SetCamera(1, 439);
  Scene().SetCameraPos(279, 0);
  Frames(2);
  EXPECT_EQ(Scene().GetCamera().x, 279);
  std::optional<int> cameraAtLine;
  SayHeld({}, 35029, 0, 0x22308, {}, [&] {
    if (!cameraAtLine && !Journal("line 35029:0").empty()) cameraAtLine = Scene().GetCamera().x;
  });
  EXPECT_EQ(cameraAtLine, 279) << "held while the line is said";
  Frames(120);
  EXPECT_EQ(Scene().GetCamera().x, 0);
}

// The texts next to the hooked ones, before and after their lines, change
// nothing; of those hooked before their lines, the after side.
TEST_F(Room1000001Test, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {27093, 27095, 35003, 35005, 35022, 35024, 35025, 35027,
                            35028, 35030, 35032, 35071, 35073, 35076, 35077, 35080,
                            35082, 35084, 35086, 35089, 35092, 35101, 35103};
  Enter();
  Scene().GetHero()->SetPosition(400, 200);
  std::vector<uint32_t> vars;
  for (uint32_t id = VarFinalRoomVisited; id <= 0x260006; ++id) vars.push_back(id);
  vars.push_back(StoryFlag11);
  std::vector<uint32_t> objects = {kFirst, kSecond, kThird};
  for (uint32_t id = 0x22301; id <= 0x22321; ++id) objects.push_back(id);
  ExpectHooksChangeNothing(texts, vars, objects);
  const uint32_t hookedBefore[] = {35075, 35079, 35091};
  ExpectHooksChangeNothing(hookedBefore, vars, objects, true);
}

// Scene 1, before line 35072: input off for good; the hero's two clips
// take his place, then he is back and clip 0x22301 plays once.
TEST_F(Room1000001Test, Scene1BeforeLine35072) {
  Enter();
  int heroHidden = 0;
  int frameAtSecond = -1;
  bool topClipPlayed = false;
  const LineStages seen = SayHeld({}, 35072, 0, 0, {0x22320, 0x22321}, [&] {
    if (!Hero().visible) ++heroHidden;
    if (frameAtSecond < 0 && Object(0x22321).visible) frameAtSecond = Object(0x22320).frame;
    topClipPlayed = topClipPlayed || Clip(0x22301)->GetPlayState() == PLAY_PLAYING;
  });
  EXPECT_EQ(seen.seen, (std::vector<ShownIds>{{}, {0x22320}, {0x22320, 0x22321}, {}}));
  EXPECT_GT(heroHidden, 10) << "hidden while his clips play";
  EXPECT_TRUE(topClipPlayed);
  EXPECT_EQ(Clip(0x22320)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22321)->m_nRepeat, 1u);
  EXPECT_EQ(frameAtSecond, 8) << "0x22321 comes at 0x22320's frame 8";
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(0x22320).visible);
  EXPECT_FALSE(Object(0x22321).visible);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0423"});
  EXPECT_EQ(Clip(0x22301)->m_nRepeat, 1u);
  EXPECT_FALSE(Scene().IsInputEnabled());
}

// Scene 2, before line 35074: the meeting's music at once, clip 0x2231F
// with its sound, the hero turned left, 0x22306 played; 0x100482 listens
// with 0x22307 from then on.
TEST_F(Room1000001Test, Scene2BeforeLine35074) {
  Enter();
  Scene().GetHero()->SetFacing(270);
  // Said as a conversation says it; the kit, given no frame, only starts
  // the line.
  EXPECT_NONFATAL_FAILURE(SayHooked(35074, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([&] { return !Journal("track").empty(); }, 5));
  EXPECT_EQ(Journal("track"), Lines{"track 0xc001b fade 0 loop 816-35711"});
  ASSERT_FALSE(Journal("sound").empty());
  for (const std::string& sound : Journal("sound")) EXPECT_EQ(sound, "sound 0xd0427");
  EXPECT_EQ(Clip(0x2231F)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22306)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return Scene().GetHero()->m_nWantedFacing == 90; }));
  EXPECT_EQ(Object(0x2231F).frame, 4) << "the hero turns at 0x2231F's frame 4";
  ASSERT_TRUE(RunUntil([&] { return Object(0x22306).visible; }));
  ASSERT_TRUE(RunUntilHookDone());
  Frames(10);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  EXPECT_EQ(GroupListen(kSecond), 0x22307u);
  EXPECT_TRUE(Clip(0x22306)->m_bFinished.load());
}

// Scene 3, before line 35075: the hero hidden until scene 6, the camera
// holding x = 439, 0x2230C instead of 0x22309.
TEST_F(Room1000001Test, Scene3BeforeLine35075) {
  Enter();
  Sprite(0x22309)->Show(1, 0);
  // The deferred scene enables the line as it starts it.
  Scene().SetTextEnabled(35075, true);
  int frameAtPlay = -1;
  const LineStages seen = SayHeld({kSecond}, 35075, 0, 0, {0x22309, 0x2230A, 0x2230C}, [&] {
    if (frameAtPlay < 0 && Clip(0x2230A)->GetPlayState() == PLAY_PLAYING)
      frameAtPlay = Object(0x22309).frame;
  });
  // 0x2230C in the place of 0x22309: forced, the second character held.
  EXPECT_EQ(seen.seen, (std::vector<ShownIds>{{0x22309}, {0x22309, 0x2230A}, {0x2230A, 0x2230C}}));
  EXPECT_EQ(frameAtPlay, 4) << "0x2230A plays at 0x22309's frame 4";
  EXPECT_EQ(Clip(0x22309)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x2230A)->m_nRepeat, 1u);
  EXPECT_FALSE(Hero().visible);
  // The camera settles within a step of the view centred on x = 439.
  ASSERT_TRUE(RunUntil([&] { return Scene().IsCameraSettled(); }, 200));
  EXPECT_NEAR(Scene().GetCamera().x, 439 - 160, 4);
}

// Scene 4, before line 35078.
TEST_F(Room1000001Test, Scene4BeforeLine35078) {
  // The third character free: 0x2230E in the place of 0x2230A, played to
  // its end before the line.
  Enter();
  Sprite(0x2230A)->Show(1, 0);
  bool finishedAtLine = false;
  const LineStages free = SayHeld({}, 35078, 0, 0, {0x2230A, 0x2230E}, [&] {
    if (!Journal("line 35078:0").empty() && !finishedAtLine)
      finishedAtLine = Clip(0x2230E)->m_bFinished.load();
  });
  EXPECT_EQ(free.atLine, ShownIds{0x2230E});
  EXPECT_TRUE(finishedAtLine);
  EXPECT_EQ(Clip(0x2230E)->m_nRepeat, 1u);
  // Held: the forced show takes, the unforced hide does not.
  Enter();
  Sprite(0x2230A)->Show(1, 0);
  const LineStages held = SayHeld({kThird}, 35078, 0, 0, {0x2230A, 0x2230E});
  EXPECT_EQ(held.atLine, (ShownIds{0x2230A, 0x2230E}));
}

// Scene 5, before line 35079: the four clips one after the other, then
// cutscene 0x40000B with the screen frozen.
TEST_F(Room1000001Test, Scene5BeforeLine35079) {
  Enter();
  Sprite(0x22311)->Show(1, 0);
  Scene().SetTextEnabled(35079, true);
  // Each clip in its turn once the one before finished; during the
  // cutscene the screen frozen and input off.
  std::vector<uint32_t> finishedBefore;
  bool frozenInCutscene = true;
  bool inputOffInCutscene = true;
  int cutsceneFramesSeen = 0;
  const LineStages seen =
      SayHeld({kSecond}, 35079, 0, 0, {0x22311, 0x22312, 0x22313, 0x22314}, [&] {
        for (uint32_t id : {0x22312u, 0x22313u, 0x22314u}) {
          if (Object(id).visible && Clip(id - 1)->m_bFinished.load() &&
              std::ranges::find(finishedBefore, id) == finishedBefore.end())
            finishedBefore.push_back(id);
        }
        if (InCutscene()) {
          ++cutsceneFramesSeen;
          frozenInCutscene = frozenInCutscene && ScreenFrozen();
          inputOffInCutscene = inputOffInCutscene && !Scene().IsInputEnabled();
        }
      });
  EXPECT_EQ(seen.seen, (std::vector<ShownIds>{{0x22311}, {0x22312}, {0x22313}, {0x22314}}));
  EXPECT_EQ(finishedBefore, (std::vector<uint32_t>{0x22312, 0x22313, 0x22314}));
  for (uint32_t id : {0x22311u, 0x22312u, 0x22313u, 0x22314u})
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x40000b"});
  EXPECT_GT(cutsceneFramesSeen, 0);
  EXPECT_TRUE(frozenInCutscene);
  EXPECT_TRUE(inputOffInCutscene);
  EXPECT_FALSE(ScreenFrozen());
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// Scene 6, after line 35085: the third character's clips, cutscene
// 0x40000A, the hero back at the right facing right, the third character
// gone; input stays off.
TEST_F(Room1000001Test, Scene6AfterLine35085) {
  Enter();
  for (uint32_t id : {0x22317u, 0x22315u}) Sprite(id)->Show(1, 0);
  Scene().GetHero()->Show(0, 1);
  bool finishedAtCutscene = false;
  bool frozenInCutscene = true;
  bool inputOffInCutscene = true;
  int cutsceneFramesSeen = 0;
  const LineStages seen =
      SayHeld({kThird, kSecond}, 35085, 0, 0, {kThird, 0x22315, 0x22317, 0x22319, 0x2231D}, [&] {
        if (InCutscene()) {
          if (cutsceneFramesSeen++ == 0) finishedAtCutscene = Clip(0x2231D)->m_bFinished.load();
          frozenInCutscene = frozenInCutscene && ScreenFrozen();
          inputOffInCutscene = inputOffInCutscene && !Scene().IsInputEnabled();
        }
      });
  // Forced all through: both characters are held.
  EXPECT_EQ(seen.seen, (std::vector<ShownIds>{
                           {kThird, 0x22315, 0x22317}, {kThird, 0x22319}, {kThird, 0x2231D}, {}}));
  EXPECT_EQ(Clip(0x22319)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x2231D)->m_nRepeat, 1u);
  EXPECT_TRUE(finishedAtCutscene);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x40000a"});
  EXPECT_GT(cutsceneFramesSeen, 0);
  EXPECT_TRUE(frozenInCutscene);
  EXPECT_TRUE(inputOffInCutscene);
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, Point(520, 196));
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 270));
  EXPECT_FALSE(Object(kThird).visible);
  EXPECT_EQ(Sprite(kSecond)->m_ptTalkPoint, Point(550, 125));
  EXPECT_FALSE(ScreenFrozen());
  EXPECT_FALSE(Scene().IsInputEnabled());
}

// Scene 7, after line 35090: the hero walks to the first character, who
// rises; its listen clip and speaking clip stand where it rose.
TEST_F(Room1000001Test, Scene7AfterLine35090) {
  Enter();
  Scene().GetHero()->SetPosition(520, 196);
  Point heroAtRise;
  const LineStages seen = SayHeld({kFirst}, 35090, 0, 0, {0x22302, 0x22304}, [&] {
    if (heroAtRise == Point() && Object(0x22304).visible) heroAtRise = Hero().pos;
  });
  EXPECT_EQ(seen.seen, (std::vector<ShownIds>{{}, {0x22304}, {0x22302}}));
  EXPECT_EQ(heroAtRise, Point(436, 222));
  EXPECT_EQ(Clip(0x22304)->m_nRepeat, 1u);
  EXPECT_EQ(Object(0x22302).pos, Point(360, 145));
  EXPECT_EQ(Object(0x22303).pos, Point(360, 145));
  EXPECT_FALSE(Scene().IsInputEnabled());
}

// The conversation's last stretch as the room starts it after line 35081:
// the hero's 35082, the scenes after 35085 and 35090, and after 35102 the
// end screen, which comes once the talk has let everybody go and plays its
// two cutscenes.
TEST_F(Room1000001Test, TheLastStretchEndsInTheEndScreen) {
  Enter();
  SetVar(kFirstHidesDue, 1);
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kEndRoomId; }, 3000));
  EXPECT_EQ(Journal("line "), (Lines{"line 35082:0", "line 35085:0", "line 35090:0", "line 35091:0",
                                     "line 35102:0"}));
  ASSERT_TRUE(RunUntil([&] { return !Journal("menu").empty(); }, 60));
  EXPECT_EQ(Journal("cutscene"),
            (Lines{"cutscene 0x40000a", "cutscene 0x400004", "cutscene 0x400009"}));
  EXPECT_EQ(Var(VarFinalRoomVisited), 0);
}

}  // namespace
}  // namespace kit::room1000001test
