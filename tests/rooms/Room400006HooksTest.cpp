// Room 0x400006's line hooks on the room kit: the clip sequences of the
// first character's lines, the hero hiding (27031) and coming out (27075),
// his exchange with the second character (27078, 27079), the first
// character's going (27083) and item 0xA0301 (27085); and on every frame
// the first character's layer by where the hero stands and the sound of
// its going.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400006Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room400006test {
namespace {

using Seen = std::vector<ShownIds>;

// The first character's lines, said while a conversation holds it: each
// clip its hooks show or hide in its place.
TEST_F(Room400006Test, TheFirstCharactersLines) {
  // 27003: the gesture clip, then 0x21B17 in its place; after it the hero
  // walks to (275, 194).
  Enter({}, HeroPlace{{200, 200}, 0});
  for (uint32_t id : {kListenFirst, kTalk12, kListenIdle}) Sprite(id)->Show(1, 0);
  const LineStages gesture =
      SayHeld({kFirst}, 27003, 0, 0, {kListenFirst, kTalk12, kGesture, kAfterGesture});
  EXPECT_EQ(gesture.seen, (Seen{{kListenFirst, kTalk12}, {kGesture}, {kAfterGesture}}));
  EXPECT_EQ(Clip(kGesture)->GetFps(), 4);
  EXPECT_EQ(Clip(kGesture)->m_nRepeat, 1u);
  EXPECT_EQ(Hero().pos, (Point{274, 194}));

  // 27005: clip 0x21B1A in the place of the listen clip, which comes back.
  const LineStages turn = SayHeld({kFirst}, 27005, 0, 0, {kListenIdle, kTurningBack});
  EXPECT_EQ(turn.seen, (Seen{{kListenIdle}, {kTurningBack}, {kListenIdle}}));
  EXPECT_EQ(Clip(kTurningBack)->GetFps(), 4);
  EXPECT_EQ(Clip(kTurningBack)->m_nRepeat, 1u);

  // The texts next to the hooked ones make nothing.
  const uint32_t neighbours[] = {27002, 27004, 27006, 27012, 27015, 27030, 27032, 27074,
                                 27076, 27080, 27082, 27084, 27086, 27093, 27095};
  const uint32_t vars[] = {kPictureIn, kHeroHidden, kFirstGone, kMayLeave, StoryFlag13};
  const uint32_t watched[] = {kPicture,  kGesture, kAfterGesture, kTurningBack, kMaking,
                              kHiding,   kGoing,   kComingOut,    kWithHero,    kGiveStage1,
                              kListen2C, kFirst,   kListenIdle,   kFaintClip};
  ExpectHooksChangeNothing(neighbours, vars, watched);

  // 27013: the making of the picture; the arrival clip gives way to the
  // rest clip, the glow runs on.
  Sprite(kArrivalClip)->Show(1, 0);
  Sprite(kRestClip)->Show(0, 0);
  int makingFrame = -1;
  const LineStages making =
      SayHeld({kFirst}, 27013, 0, 0, {kListenIdle, kGesture, kMaking, kListen2C}, [&] {
        if (makingFrame < 0 && Shown(kPicture)) makingFrame = Object(kMaking).frame;
      });
  EXPECT_EQ(making.seen, (Seen{{kListenIdle}, {kGesture}, {kMaking}, {kListen2C}}));
  EXPECT_EQ(makingFrame, 5) << "the picture comes at the making clip's frame 5";
  EXPECT_EQ(Var(kPictureIn), 1);
  for (uint32_t id : {kPicture, kRestClip, 0x21B39u, 0x21B2Cu})
    EXPECT_TRUE(Shown(id)) << std::hex << id;
  for (uint32_t id : {kArrivalClip, 0x21B37u, 0x21B18u, 0x21B16u, 0x21B27u})
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Clip(0x21B39)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(kArrivalClip)->GetPlayState(), PLAY_STOPPED);
  EXPECT_EQ(Clip(0x21B18)->GetFps(), 4);
  EXPECT_EQ(Journal("sound 0xd0327"), Lines{"sound 0xd0327"});

  // 27014, twice: 0x21B38 starts again from its first frame, four passes.
  for (int time = 0; time < 2; ++time) {
    Hook(false, 27014, 0, 5);
    EXPECT_TRUE(Shown(0x21B38));
    EXPECT_EQ(Clip(0x21B38)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(0x21B38)->m_nRepeat, 4u);
    EXPECT_EQ(Clip(0x21B38)->GetFps(), 4);
    EXPECT_LE(Object(0x21B38).frame, 2);
  }
}

// 27031 hides the hero; 27075 brings him out again and ends the chatter.
TEST_F(Room400006Test, TheHeroHidesAndComesOut) {
  Enter({}, HeroPlace{{160, 174}, 90});
  for (uint32_t id : {kTalk13, kTalk12, kListen2C, kListenFirst}) Sprite(id)->Show(1, 0);
  // He reaches into the niche, facing it, before he goes.
  HeroGestures gestures;
  const LineStages hiding = SayHeld({kFirst}, 27031, 0, 0,
                                    {kIdlePose, kTalk13, kTalk12, kListen2C, kListenFirst, kHiding},
                                    [&] { gestures.Look(*Scene().GetHero()); });
  EXPECT_EQ(hiding.seen,
            (Seen{{kIdlePose, kTalk13, kTalk12, kListen2C, kListenFirst}, {kHiding}, {}}));
  EXPECT_EQ(gestures.facings, (std::vector<std::pair<int, int>>{{ACTOR_DO_GESTURE_4, 90}}));
  EXPECT_EQ(Var(kHeroHidden), 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Journal("text"), Lines{"text- 27150"});
  EXPECT_FALSE(Scene().IsInteractive(kNiche));
  for (uint32_t id : {kPicture, 0xE1A01u, 0xE1A02u})
    EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
  ASSERT_NE(Scene().FindObject(kHidingPlace), nullptr);
  EXPECT_TRUE(Scene().IsInteractive(kHidingPlace));
  const tables::Hotspot place[] = {{kHidingPlace, {80, 68}, 50, 51, 10}};
  tables::ExpectHotspots(Scene(), place);
  EXPECT_EQ(Scene().FindObject(kHidingPlace)->GetLayer(), 10);
  EXPECT_TRUE(Shown(kListen29));
  const tables::WalkPoint points[] = {{kPicture, {92, 159}, 0}, {0xE1A01, {92, 159}, 0}};
  tables::ExpectWalkPoints(Scene(), points);
  SetVar(kSecondPose, 1);
  Frame();
  ASSERT_TRUE(Timer()->IsRunning());
  EXPECT_TRUE(Shown(kPose));

  // Out again, with both characters held; its sound with frame 7.
  Sprite(kIdlePose)->Show(1, 0);
  int soundFrame = -1;
  const LineStages out =
      SayHeld({kFirst, kSecond}, 27075, 0, 0, {kPose, kComingOut, kListen28, kIdlePose}, [&] {
        if (soundFrame < 0 && !Journal("sound 0xd0324").empty())
          soundFrame = Object(kComingOut).frame;
      });
  EXPECT_EQ(out.seen, (Seen{{kPose, kIdlePose}, {kComingOut, kIdlePose}, {kListen28}}));
  EXPECT_EQ(soundFrame, 7) << "its sound at frame 7";
  EXPECT_EQ(Var(StoryFlag13), 1);
  EXPECT_FALSE(Timer()->IsRunning());
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, (Point{184, 162}));
  EXPECT_EQ(Clip(kComingOut)->GetFps(), 4);
  EXPECT_EQ(Journal("sound 0xd0324"), Lines{"sound 0xd0324"});
  // No chatter follows.
  journal.clear();
  Timer()->Start(0);
  Frames(2);
  EXPECT_TRUE(Journal("line ").empty());
}

// 27078 and 27079, the second character held: the hero with it, forward
// and then backward, item 0xA0302; a second 27078 plays backward too.
TEST_F(Room400006Test, TheExchangeWithTheSecondCharacter) {
  Enter({{kHeroHidden, 1}}, HeroPlace{{184, 162}, 0});
  Sprite(kListen33)->Show(1, 0);
  const LineStages joins = SayHeld({kSecond}, 27078, 0, 0, {kListen33, kWithHero, kWithHero34});
  EXPECT_EQ(joins.seen, (Seen{{kListen33}, {kListen33, kWithHero}, {kListen33, kWithHero34}}));
  EXPECT_EQ(Hero().facing, 45);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Clip(kWithHero)->GetFps(), 4);
  EXPECT_EQ(Clip(kWithHero)->m_nDirection, 0);
  const LineStages back = SayHeld({kSecond}, 27079, 0, 0, {kListen33, kWithHero, kWithHero34});
  EXPECT_EQ(back.seen, (Seen{{kListen33, kWithHero34}, {kWithHero, kWithHero34}, {kWithHero34}}));
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0302}));
  EXPECT_TRUE(Hero().visible);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  EXPECT_EQ(Clip(kWithHero)->m_nDirection, 1);
  EXPECT_EQ(Clip(kWithHero)->m_nRepeat, 1u);
  SayHeld({kSecond}, 27078, 0, 0, {});
  EXPECT_EQ(Clip(kWithHero)->m_nDirection, 1);

  // 27077 and 27081 give the hero's idle its first variant.
  for (uint32_t text : {27077u, 27081u}) {
    Scene().GetHero()->SetIdleVariant(2);
    Hook(false, text, 0, 5);
    EXPECT_EQ(Scene().GetHero()->GetIdleVariant(), 0) << text;
  }
  Scene().GetHero()->SetIdleVariant(2);
  Hook(true, 27077, 0, 5);
  EXPECT_EQ(Scene().GetHero()->GetIdleVariant(), 2);
}

// 27083: the first character, held, goes for good; 27085: item 0xA0301,
// and the exit leads back to room 0x400005.
TEST_F(Room400006Test, TheFirstCharacterGoesAndTheHeroMayLeave) {
  Enter({{kPictureIn, 1}}, HeroPlace{{200, 200}, 0});
  SayHeld({kFirst}, 27031, 0, 0, {});
  for (uint32_t id : {kListen26, kListen28}) Sprite(id)->Show(1, 1);
  int goingFrame = -1;
  const LineStages goes =
      SayHeld({kFirst}, 27083, 0, 0, {kFirst, kListen26, kListen28, kGoing}, [&] {
        if (goingFrame < 0 && !Commands("0xd0328 play").empty()) goingFrame = Object(kGoing).frame;
      });
  EXPECT_EQ(goes.seen, (Seen{{kFirst, kListen26, kListen28}, {kFirst, kGoing}, {}}));
  EXPECT_EQ(goingFrame, 6) << "the sound of its going with the clip's frame 6";
  EXPECT_FALSE(Scene().IsInteractive(kHidingPlace));
  for (uint32_t id : {kPicture, 0xE1A01u, 0xE1A02u})
    EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
  EXPECT_EQ(Var(Var400001Phase2), 1);
  EXPECT_EQ(Var(kFirstGone), 1);
  EXPECT_EQ(Var(kHeroHidden), 0);
  EXPECT_EQ(Journal("text"), (Lines{"text- 27150", "text- 27151"}));
  EXPECT_FALSE(Shown(kFirst));
  EXPECT_TRUE(Shown(kFirstPlace));
  EXPECT_EQ(Clip(kGoing)->GetFps(), 7);
  EXPECT_EQ(Clip(kFirstPlace)->m_nRepeat, 1u);
  // Its place played through once, to its last picture.
  EXPECT_TRUE(Clip(kFirstPlace)->m_bFinished.load());
  EXPECT_EQ(Object(kFirstPlace).frame, Clip(kFirstPlace)->LastFrame());
  EXPECT_EQ(Journal("sound 0xd0328"), Lines{"sound 0xd0328"});
  EXPECT_EQ(Journal("sound 0xd0325"), Lines{"sound 0xd0325"});

  // 27085 said by the hero: the picture goes as the last stage begins.
  int stageFrame = -1;
  const LineStages given =
      SayHeld({}, 27085, 0, 0, {kGiveStage1, kGiveStage2, kGiveStage3, kPicture}, [&] {
        if (stageFrame < 0 && !Shown(kPicture)) stageFrame = Object(kGiveStage3).frame;
      });
  EXPECT_EQ(given.seen, (Seen{{kPicture},
                              {kGiveStage1, kPicture},
                              {kGiveStage2, kPicture},
                              {kGiveStage3, kPicture},
                              {kGiveStage3},
                              {}}));
  EXPECT_EQ(stageFrame, 1) << "the picture goes as the last stage begins";
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0301}));
  EXPECT_EQ(Var(kMayLeave), 1);
  EXPECT_EQ(Var(kPictureIn), 0);
  EXPECT_TRUE(Hero().visible);
  for (uint32_t id : {0x21B0Du, 0x21B0Eu, 0x21B0Fu})
    EXPECT_EQ(Clip(id)->GetFps(), 3) << std::hex << id;
  EXPECT_EQ(Clip(0x21B0E)->m_nRepeat, 4u);
  EXPECT_EQ(Clip(0x21B0D)->m_nRepeat, 1u);
  DoubleTap(310, 190);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x400005u);
}

// 27085 with the hero in view: the stages of the giving take his place,
// and he is back once they are done.
TEST_F(Room400006Test, TheGivingTakesTheHerosPlace) {
  Enter({{kPictureIn, 1}}, HeroPlace{{200, 200}, 0});
  ASSERT_TRUE(Hero().visible);
  bool heroBesideAStage = false;
  SayHeld({}, 27085, 0, 0, {kGiveStage1}, [&] {
    if (Hero().visible && (Shown(kGiveStage1) || Shown(kGiveStage2))) heroBesideAStage = true;
  });
  EXPECT_FALSE(heroBesideAStage);
  EXPECT_TRUE(Hero().visible);
}

// 27094: the hero turns to the player and the interlude cutscene plays.
TEST_F(Room400006Test, TheInterlude) {
  Enter({}, HeroPlace{{200, 200}, 270});
  SayHooked(27094, 0);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400008"});
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 0));
}

// The first character before the hero while he stands in (77, 64)-(150,
// 162), behind him elsewhere; its clips follow its layer.
TEST_F(Room400006Test, TheFirstCharactersLayerFollowsTheHero) {
  Enter({}, HeroPlace{{200, 200}, 0});
  EXPECT_EQ(Var(kFirstBehind), 1);
  EXPECT_EQ(Var(kFirstInFront), 0);
  struct Case {
    Point at;
    int layer;
  };
  for (const Case& c :
       {Case{{100, 150}, 33000}, Case{{160, 150}, 0}, Case{{76, 150}, 0}, Case{{149, 161}, 33000},
        Case{{100, 162}, 0}, Case{{78, 64}, 33000}, Case{{100, 63}, 0}}) {
    Scene().GetHero()->SetPosition(c.at.x, c.at.y);
    Frame();
    const bool inFront = c.layer != 0;
    EXPECT_EQ(Var(kFirstInFront), inFront ? 1 : 0) << c.at.x << "," << c.at.y;
    EXPECT_EQ(Var(kFirstBehind), inFront ? 0 : 1) << c.at.x << "," << c.at.y;
    for (uint32_t id : {kFirst, 0x21B10u, 0x21B18u, 0x21B36u})
      EXPECT_EQ(Object(id).layer, c.layer) << std::hex << id;
  }
}

}  // namespace
}  // namespace kit::room400006test
