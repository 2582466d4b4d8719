// Room 0x400006's line hooks on the room kit: the clip sequences of the
// first character's lines, the hero hiding (27031) and coming out (27075),
// his exchange with the second character (27078, 27079), the first
// character's going (27083) and item 0xA0301 (27085); and on every frame
// the first character's layer by where the hero stands and the sound of
// its going.
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/Room400006Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room400006test {
namespace {

TEST_F(Room400006Test, TheFirstCharactersLines) {
  // 27003: the gesture clip, then 0x21B17 in its place; after it the hero
  // walks to (275, 194).
  Enter({}, HeroPlace{{200, 200}, 0});
  Sprite(0x21B2B)->Show(1, 0);
  Sprite(0x21B12)->Show(1, 0);
  Hook(true, 27003, 0, 200);
  EXPECT_TRUE(Shown(0x21B17));
  for (uint32_t id : {0x21B16u, 0x21B2Bu, 0x21B12u}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Clip(0x21B16)->GetFps(), 4);
  EXPECT_EQ(Clip(0x21B16)->m_nRepeat, 1u);
  Hook(false, 27003, 0, 300);
  EXPECT_EQ(Hero().pos, (Point{274, 194}));

  // 27005: clip 0x21B1A in the place of the listen clip, which comes back.
  Hook(true, 27005, 0, 200);
  EXPECT_TRUE(Shown(0x21B27));
  EXPECT_FALSE(Shown(0x21B1A));
  EXPECT_EQ(Clip(0x21B1A)->GetFps(), 4);
  EXPECT_EQ(Clip(0x21B1A)->m_nRepeat, 1u);

  // The texts next to 27013 make no picture.
  for (uint32_t text : {27012u, 27014u}) {
    Hook(true, text, 0, 60);
    EXPECT_EQ(Var(kPictureIn), 0) << text;
    EXPECT_FALSE(Shown(kPicture)) << text;
  }

  // 27013: the making of the picture; the arrival clip gives way to the
  // rest clip, the glow runs on.
  Sprite(kArrivalClip)->Show(1, 0);
  Sprite(kRestClip)->Show(0, 0);
  Hook(true, 27013, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Shown(kPicture); }, 300));
  EXPECT_EQ(Object(0x21B18).frame, 5) << "the picture comes at the making clip's frame 5";
  Frames(400);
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
  Hook(true, 27031, 0, 300);
  EXPECT_EQ(Var(kHeroHidden), 1);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Journal("text"), Lines{"text- 27150"});
  EXPECT_FALSE(Scene().IsInteractive(kNiche));
  for (uint32_t id : {kPicture, 0xE1A01u, 0xE1A02u})
    EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
  ASSERT_NE(Scene().FindObject(kHidingPlace), nullptr);
  EXPECT_TRUE(Scene().IsInteractive(kHidingPlace));
  const tables::Hotspot place[] = {{kHidingPlace, {80, 68}, 50, 51}};
  tables::ExpectHotspots(Scene(), place);
  EXPECT_EQ(Scene().FindObject(kHidingPlace)->GetLayer(), 10);
  EXPECT_TRUE(Shown(0x21B29));
  for (uint32_t id : {0x21B10u, kIdlePose, 0x21B13u, 0x21B12u, 0x21B2Cu, 0x21B2Bu})
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  const tables::WalkPoint points[] = {{kPicture, {92, 159}, 0}, {0xE1A01, {92, 159}, 0}};
  tables::ExpectWalkPoints(Scene(), points);
  SetVar(kSecondPose, 1);
  Frame();
  ASSERT_TRUE(Timer()->IsRunning());
  Hook(true, 27075, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return !Journal("sound 0xd0324").empty(); }, 300));
  EXPECT_EQ(Object(0x21B1D).frame, 7) << "its sound at frame 7";
  Frames(300);
  EXPECT_EQ(Var(StoryFlag13), 1);
  EXPECT_FALSE(Timer()->IsRunning());
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, (Point{184, 162}));
  EXPECT_TRUE(Shown(0x21B28));
  for (uint32_t id : {0x21B1Du, kPose, kIdlePose}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Clip(0x21B1D)->GetFps(), 4);
  EXPECT_EQ(Journal("sound 0xd0324"), Lines{"sound 0xd0324"});
  // No chatter follows.
  journal.clear();
  Timer()->Start(0);
  Frames(2);
  EXPECT_TRUE(Journal("line ").empty());
}

// 27078 and 27079: the hero with the second character, forward and then
// backward, item 0xA0302; a second 27078 plays backward too.
TEST_F(Room400006Test, TheExchangeWithTheSecondCharacter) {
  Enter({{kHeroHidden, 1}}, HeroPlace{{184, 162}, 0});
  Sprite(0x21B33)->Show(1, 0);
  Hook(true, 27078, 0, 300);
  EXPECT_EQ(Hero().facing, 45);
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Shown(0x21B34));
  EXPECT_FALSE(Shown(0x21B35));
  EXPECT_EQ(Clip(0x21B35)->GetFps(), 4);
  EXPECT_EQ(Clip(0x21B35)->m_nDirection, 0);
  Hook(false, 27079, 0, 300);
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0302}));
  EXPECT_TRUE(Hero().visible);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 90));
  EXPECT_FALSE(Shown(0x21B35));
  EXPECT_FALSE(Shown(0x21B33));
  EXPECT_EQ(Clip(0x21B35)->m_nDirection, 1);
  EXPECT_EQ(Clip(0x21B35)->m_nRepeat, 1u);
  Hook(true, 27078, 0, 300);
  EXPECT_EQ(Clip(0x21B35)->m_nDirection, 1);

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

// 27083: the first character goes for good; 27085: item 0xA0301, and the
// exit leads back to room 0x400005.
TEST_F(Room400006Test, TheFirstCharacterGoesAndTheHeroMayLeave) {
  Enter({{kHeroHidden, 1}, {kPictureIn, 1}}, HeroPlace{{200, 200}, 0});
  Hook(true, 27031, 0, 300);
  SetVar(kHeroHidden, 1);
  for (uint32_t id : {0x21B26u, 0x21B28u}) Sprite(id)->Show(1, 1);
  std::vector<int> framesSeen;
  Hook(false, 27083, 0, 1);
  EXPECT_FALSE(Scene().IsInteractive(kHidingPlace));
  for (uint32_t id : {kPicture, 0xE1A01u, 0xE1A02u})
    EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
  // The sound of its going with the clip's frame 6.
  ASSERT_TRUE(RunUntil([&] { return !Commands("0xd0328 play").empty(); }, 400));
  EXPECT_EQ(Object(0x21B36).frame, 6);
  EXPECT_TRUE(RunUntil(
      [&] { return !Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached(); }, 400));
  EXPECT_EQ(Var(Var400001Phase2), 1);
  EXPECT_EQ(Var(kFirstGone), 1);
  EXPECT_EQ(Var(kHeroHidden), 0);
  EXPECT_EQ(Journal("text"), (Lines{"text- 27150", "text- 27151"}));
  EXPECT_FALSE(Shown(kFirst));
  EXPECT_TRUE(Shown(kFirstPlace));
  for (uint32_t id : {0x21B26u, 0x21B28u, 0x21B36u}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Clip(0x21B36)->GetFps(), 7);
  EXPECT_EQ(Clip(kFirstPlace)->m_nRepeat, 1u);
  EXPECT_EQ(Journal("sound 0xd0328"), Lines{"sound 0xd0328"});
  EXPECT_EQ(Journal("sound 0xd0325"), Lines{"sound 0xd0325"});

  Hook(true, 27085, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return !Shown(kPicture); }, 300));
  EXPECT_EQ(Object(0x21B0F).frame, 1) << "the picture goes as the last stage begins";
  Frames(400);
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA0301}));
  EXPECT_EQ(Var(kMayLeave), 1);
  EXPECT_EQ(Var(kPictureIn), 0);
  EXPECT_FALSE(Shown(kPicture));
  EXPECT_TRUE(Hero().visible);
  for (uint32_t id : {0x21B0Du, 0x21B0Eu, 0x21B0Fu}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetFps(), 3) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x21B0E)->m_nRepeat, 4u);
  EXPECT_EQ(Clip(0x21B0D)->m_nRepeat, 1u);
  DoubleTap(310, 190);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), 0x400005u);
}

// 27094: the hero turns to the player and the interlude cutscene plays.
TEST_F(Room400006Test, TheInterlude) {
  Enter({}, HeroPlace{{200, 200}, 270});
  Hook(false, 27094, 0, 60);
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
