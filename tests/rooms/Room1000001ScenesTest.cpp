// The final room's line hooks on the room kit: the hero's walks and
// gesture, the lines that make the deferred scenes and the ending due, the
// music of line 35090 and the interlude; then each of the seven staged
// scenes, what it shows while it runs and what it leaves.
#include <cstdlib>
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
       .inputs = {{Input::kHookBefore, 35004, 0}},
       // The walk map's even point.
       .expectHeroPos = Point(284, 224)},
      {.name = "35023 sends him off without waiting",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {{Input::kHookBefore, 35023, 0}, Wait(300)},
       .expectHeroPos = Point(122, 216)},
      {.name = "35024, the next text, sends him nowhere",
       .room = kRoom,
       .vars = later,
       .hero = HeroPlace{{400, 200}, 0},
       .inputs = {{Input::kHookBefore, 35024, 0}, Wait(300)},
       .expectHeroPos = Point(400, 200)},
      {.name = "35074 after: the scene after it is due",
       .room = kRoom,
       .vars = later,
       .inputs = {{Input::kHookAfter, 35074, 0}},
       .expectVars = {{kThirdComesDue, 0}},
       .expectJournal = {"text+ 35075"},
       .journalOnly = {"text+"}},
      {.name = "35078 after: 0x2230F shows, the scene after it is due",
       .room = kRoom,
       .vars = later,
       .inputs = {{Input::kHookAfter, 35078, 0}},
       .expectVars = {{kFourClipsDue, 0}},
       .expectObjects = {{.id = 0x2230F, .visible = false}},
       .expectJournal = {"text+ 35079"},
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
       .inputs = {{Input::kHookBefore, 35091, 0}, Wait(10)},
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

  // 35026 stops the walk that 35023 began, where the hero stands.
  Enter();
  Scene().GetHero()->SetPosition(400, 200);
  Hook(true, 35023, 0, 10);
  const Point walked = Hero().pos;
  EXPECT_LT(walked.x, 400);
  Hook(true, 35026, 0, 1);
  Frames(20);
  EXPECT_LE(std::abs(Hero().pos.x - walked.x), 12);
  EXPECT_GT(Hero().pos.x, 200);

  // 35031: stopped at (275, 115), the hero makes gesture 4 where he stands.
  Enter();
  Scene().GetHero()->SetPosition(400, 200);
  Hook(true, 35031, 0, 1);
  EXPECT_EQ(Scene().GetHero()->m_nAction, ACTOR_DO_GESTURE_4);
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(275, 115));
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_EQ(Hero().pos, Point(400, 200));

  // 35029: the camera that held x = 439 follows the hero again.
  Enter();
  Scene().GetHero()->SetPosition(100, 200);
  Scene().SetCamera(1, 439);
  Scene().SetCameraPos(279, 0);
  Frames(2);
  EXPECT_EQ(Scene().GetCamera().x, 279);
  Hook(false, 35029, 0, 120);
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
  Hook(true, 35072, 0, 1);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Object(0x22320).visible);
  EXPECT_EQ(Clip(0x22320)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22320)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x22321)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return Object(0x22321).visible; }));
  EXPECT_EQ(Object(0x22320).frame, 8) << "0x22321 comes at 0x22320's frame 8";
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(0x22320).visible);
  EXPECT_FALSE(Object(0x22321).visible);
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0423"});
  EXPECT_EQ(Clip(0x22301)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x22301)->GetPlayState(), PLAY_PLAYING);
  EXPECT_FALSE(Scene().IsInputEnabled());
}

// Scene 2, before line 35074: the meeting's music at once, clip 0x2231F
// with its sound, the hero turned left, 0x22306 played; 0x100482 listens
// with 0x22307 from then on.
TEST_F(Room1000001Test, Scene2BeforeLine35074) {
  Enter();
  Scene().GetHero()->SetFacing(270);
  Hook(true, 35074, 0, 2);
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
  Lock(kSecond, true);
  Hook(true, 35075, 0, 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Object(0x2230A).visible);
  EXPECT_EQ(Clip(0x22309)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x2230A)->m_nRepeat, 1u);
  EXPECT_NE(Clip(0x2230A)->GetPlayState(), PLAY_PLAYING) << "not before 0x22309's frame 4";
  ASSERT_TRUE(RunUntil([&] { return Clip(0x2230A)->GetPlayState() == PLAY_PLAYING; }));
  EXPECT_EQ(Object(0x22309).frame, 4);
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_TRUE(Object(0x2230C).visible) << "forced";
  EXPECT_FALSE(Object(0x22309).visible) << "forced";
  EXPECT_FALSE(Hero().visible);
  // The camera settles within a step of the view centred on x = 439.
  ASSERT_TRUE(RunUntil([&] { return Scene().IsCameraSettled(); }, 200));
  EXPECT_NEAR(Scene().GetCamera().x, 439 - 160, 4);
}

// Scene 4, before line 35078.
TEST_F(Room1000001Test, Scene4BeforeLine35078) {
  Enter();
  Sprite(0x2230A)->Show(1, 0);
  Hook(true, 35078, 0, 1);
  EXPECT_TRUE(Object(0x2230E).visible) << "forced";
  EXPECT_FALSE(Object(0x2230A).visible);
  EXPECT_EQ(Clip(0x2230E)->m_nRepeat, 1u);
  EXPECT_TRUE(HookBusy());
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_TRUE(Clip(0x2230E)->m_bFinished.load());
}

// Scene 5, before line 35079: the four clips one after the other, then
// cutscene 0x40000B with the screen frozen.
TEST_F(Room1000001Test, Scene5BeforeLine35079) {
  cutsceneFrames = 0;
  Enter();
  Lock(kSecond, true);
  Sprite(0x22311)->Show(1, 0);
  Hook(true, 35079, 0, 1);
  for (uint32_t id : {0x22311u, 0x22312u, 0x22313u, 0x22314u})
    EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
  for (uint32_t id : {0x22312u, 0x22313u, 0x22314u}) {
    SCOPED_TRACE(testing::Message() << std::hex << id);
    ASSERT_TRUE(RunUntil([&] { return Object(id).visible; }));
    EXPECT_FALSE(Object(id - 1).visible);
    EXPECT_TRUE(Clip(id - 1)->m_bFinished.load());
  }
  ASSERT_TRUE(RunUntil([&] { return InCutscene(); }));
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x40000b"});
  EXPECT_TRUE(ScreenFrozen());
  EXPECT_FALSE(Scene().IsInputEnabled());
  EndCutscene();
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_FALSE(ScreenFrozen());
  EXPECT_TRUE(Scene().IsInputEnabled());
  EXPECT_TRUE(Object(0x22314).visible) << "left shown";
}

// Scene 6, after line 35085: the third character's clips, cutscene
// 0x40000A, the hero back at the right facing right, the third character
// gone; input stays off.
TEST_F(Room1000001Test, Scene6AfterLine35085) {
  cutsceneFrames = 0;
  Enter();
  for (uint32_t id : {0x22317u, 0x22315u}) Sprite(id)->Show(1, 0);
  Scene().GetHero()->Show(0, 1);
  Lock(kThird, true);
  Lock(kSecond, true);
  Hook(false, 35085, 0, 1);
  EXPECT_TRUE(Object(0x22319).visible);
  EXPECT_FALSE(Object(0x22317).visible);
  EXPECT_FALSE(Object(0x22315).visible);
  EXPECT_EQ(Clip(0x22319)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return Object(0x2231D).visible; }));
  EXPECT_FALSE(Object(0x22319).visible);
  EXPECT_EQ(Clip(0x2231D)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return InCutscene(); }));
  EXPECT_TRUE(Clip(0x2231D)->m_bFinished.load());
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x40000a"});
  EXPECT_TRUE(ScreenFrozen());
  EXPECT_FALSE(Scene().IsInputEnabled());
  EndCutscene();
  ASSERT_TRUE(RunUntilHookDone());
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
  Lock(kFirst, true);
  Hook(false, 35090, 0, 1);
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([&] { return Object(0x22304).visible; }, 400));
  EXPECT_EQ(Hero().pos, Point(436, 222));
  EXPECT_EQ(Clip(0x22304)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntilHookDone());
  EXPECT_FALSE(Object(0x22304).visible);
  EXPECT_TRUE(Object(0x22302).visible);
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
