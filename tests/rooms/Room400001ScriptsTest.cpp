// Room 0x400001's scripts on the room kit: the item that splits, the
// deliveries by item and by line in either phase, the character's idle
// alternation and its sound, the line hooks (the countdown item made
// before line 23110, the scene of line 23120), and the countdown carried
// in this room: stored every event, resumed by Start, its expiry saying
// line 25025 (again 500 ms later while the hero talks) and giving the item
// back in its slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "tests/rooms/HeroAtRest.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/Room400001Fixture.h"

namespace kit::room400001test {
namespace {

class Room400001ScriptsTest : public Room400001Test {
 protected:
  CTimer& Timer() { return *dynamic_cast<CTimer*>(Scene().FindObject(0xF0001)); }
  void Carry(std::initializer_list<uint32_t> items) {
    for (uint32_t item : items) Scene().AddItem(item);
    journal.clear();
  }
};

TEST_F(Room400001ScriptsTest, TheUsedItemSplitsInTwo) {
  Enter();
  Carry({0xA00C1, kItemA0283});
  Verb(EVT_LOOK, kItemA0283);
  Verb(EVT_USE, 0xA00C1);
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA00C1, kItemA0283})) << "other verbs and items";
  Verb(EVT_USE, kItemA0283);
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA00C1, kItemA0282, kItemA0284}));
}

// A point on the place in front of the character.
constexpr Point kOnThePlace = {237, 204};

TEST_F(Room400001ScriptsTest, DeliveriesToThePlaceOnlyInTheSecondPhase) {
  const struct {
    const char* name;
    uint32_t item;
    bool placeFirst;
    uint32_t picture;
    uint32_t flag;
  } cases[] = {
      {"0xA02AC on the place", kItemA02AC, false, 0x10804, kDeliveredA02AC},
      {"the place under 0xA0285", kItemA0285, true, 0x10807, kDeliveredA0285},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto use = [&] {
      if (c.placeFirst)
        Frame(EVT_ITEM_USE, static_cast<int32_t>(kPlace), static_cast<int32_t>(c.item));
      else
        DropItem(c.item, kPlace, kOnThePlace);
    };
    Enter();
    Carry({c.item});
    use();
    HeroGestures refused;
    ASSERT_TRUE(RunUntil(
        [&] {
          refused.Look(*Scene().GetHero());
          return !Journal("line").empty();
        },
        300))
        << "once he is there";
    EXPECT_TRUE(refused.seen.empty());
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line"), Lines{"line 10103:0"});
    EXPECT_EQ(Journal("text+"), Lines{"text+ 10103"});
    EXPECT_EQ(Items(), std::vector<uint32_t>{c.item}) << "the first phase keeps the item";
    EXPECT_FALSE(Shown(c.picture));
    DropItem(c.item, kFaced, {407, 186});
    Frames(150);
    EXPECT_EQ(Journal("line").size(), 1u) << "on another object";

    Enter({{Var400001Phase2, 1}});
    Carry({c.item});
    Scene().GetHero()->m_nWantedFacing = 0;
    use();
    HeroGestures gestures;
    ASSERT_TRUE(RunUntil(
        [&] {
          gestures.Look(*Scene().GetHero());
          return Var(c.flag) == 1;
        },
        300));
    EXPECT_EQ(Hero().facing, 135) << "the place's facing";
    EXPECT_EQ(gestures.seen, std::vector<int>{ACTOR_DO_GESTURE_4});
    EXPECT_TRUE(Shown(c.picture));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Var(kDeliveryMade), 1);
    Frame();
    EXPECT_EQ(Var(kDeliveryMade), 0) << "looked at by the next event";
    EXPECT_TRUE(Journal("line").empty());
  }
}

TEST_F(Room400001ScriptsTest, TheThirdDeliveryChangesThePlace) {
  const Texts beforeDelivery = {23004, 23005, 23150, 23007, 23008, 23010};
  for (int done : {1, 2}) {
    SCOPED_TRACE(done);
    Enter({{kDeliveredA02AC, 1}, {kDeliveredA0285, done == 2 ? 1 : 0}});
    Carry({kItemA0284});
    Hook(true, 23114, 0, 3);
    EXPECT_EQ(Var(kDeliveryMade), 0);
    EXPECT_EQ(Switched("text-"), done == 2 ? beforeDelivery : Texts{});
    EXPECT_EQ(Journal("state"), done == 2 ? Lines{"state 923137 1"} : Lines{});
    EXPECT_EQ(UseWord(kPlace) == u"Use", done == 2);
  }
  // All done, but no delivery just made: nothing changes.
  Enter({{kDeliveredA02AC, 1}, {kDeliveredA0284, 1}, {kDeliveredA0285, 1}});
  Frame();
  EXPECT_TRUE(Journal("state").empty());
  EXPECT_TRUE(Switched("text-").empty());
}

TEST_F(Room400001ScriptsTest, TheLinesDeliverAndMakeTheItems) {
  const struct {
    const char* name;
    uint32_t line;
    uint32_t item;
    uint32_t picture;
    uint32_t flag;
    int facing;
    std::vector<int> gestures;
  } cases[] = {
      {"23111", 23111, kItemA02AC, 0x10804, kDeliveredA02AC, 0, {}},
      {"23114", 23114, kItemA0284, 0x10805, kDeliveredA0284, 0, {}},
      {"23116 turns first", 23116, kItemA0284, 0x10805, kDeliveredA0284, 135, {ACTOR_DO_GESTURE_4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    Carry({0xA00C1, c.item});
    Scene().GetHero()->m_nWantedFacing = 0;
    Hook(false, c.line, 0, 5);
    EXPECT_EQ(Var(c.flag), 0) << "after the line: nothing";
    // Said as a conversation says it; the kit, given no frame, only starts
    // it.
    EXPECT_NONFATAL_FAILURE(SayHooked(c.line, 0, 0, 0), "still said");
    HeroGestures gestures;
    for (int i = 0; i < 60; ++i) {
      gestures.Look(*Scene().GetHero());
      Frame();
    }
    EXPECT_EQ(gestures.seen, c.gestures);
    EXPECT_EQ(Var(c.flag), 1);
    EXPECT_EQ(Var(kDeliveryMade), 0) << "set, then looked at by the next event";
    EXPECT_TRUE(Shown(c.picture));
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA00C1});
    EXPECT_EQ(Hero().facing, c.facing);
  }
}

TEST_F(Room400001ScriptsTest, Line23110MakesTheCountdownItemAndStartsTheCountdown) {
  Enter();
  Carry({0xA00C1, countdown::kFormerItem});
  Scene().GetHero()->m_nWantedFacing = 0;
  EXPECT_NONFATAL_FAILURE(SayHooked(23110, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([&] { return HookBusy(); }, 5));
  // A gesture toward 0xE1604 before the first clip and after the second.
  HeroGestures gestures;
  const auto look = [&] { gestures.Look(*Scene().GetHero()); };
  look();
  ASSERT_TRUE(RunUntil(
      [&] {
        look();
        return Shown(0x21703);
      },
      100));
  EXPECT_EQ(gestures.seen, std::vector<int>{ACTOR_DO_GESTURE_3});
  EXPECT_EQ(Hero().facing, 270) << "toward 0xE1604 first";
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA00C1}) << "taken as the first clip starts";
  ASSERT_TRUE(RunUntil(
      [&] {
        look();
        return Shown(0x21704);
      },
      400));
  EXPECT_FALSE(Shown(0x21703));
  EXPECT_EQ(Clip(0x21703)->m_nRepeat, 8u);
  EXPECT_EQ(Clip(0x21703)->m_nFps, 5);
  EXPECT_EQ(Clip(0x21704)->m_nRepeat, 10u);
  EXPECT_EQ(Var(VarCountdownOn), 0) << "not before the second clip ended";
  ASSERT_TRUE(RunUntil(
      [&] {
        look();
        return !HookBusy();
      },
      600));
  EXPECT_EQ(gestures.seen, (std::vector<int>{ACTOR_DO_GESTURE_3, ACTOR_DO_GESTURE_3}));
  EXPECT_FALSE(Shown(0x21704));
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA00C1, countdown::kCountdownItem}));
  EXPECT_EQ(Var(VarCountdownOn), 1);
  EXPECT_TRUE(Timer().IsRunning());
  Frames(25);
  EXPECT_NEAR(Var(VarCountdownMs), 179000, 40) << "stored after every event";
}

TEST_F(Room400001ScriptsTest, TheHooksTurnTheHeroAndRunTheSceneOf23120) {
  const struct {
    uint32_t line;
    int facing;
    std::vector<int> gestures;
  } turns[] = {{23098, 180, {}}, {23020, 270, {ACTOR_DO_GESTURE_3}}};
  // Said as a conversation says them: the line waits for the turn.
  for (const auto& turn : turns) {
    Enter();
    Scene().GetHero()->m_nWantedFacing = 0;
    // Given no frame, the kit only starts the line.
    EXPECT_NONFATAL_FAILURE(SayHooked(turn.line, 0, 0, 0), "still said");
    HeroGestures gestures;
    EXPECT_TRUE(RunUntil(
        [&] {
          gestures.Look(*Scene().GetHero());
          return !Scene().GetMainTalker()->IsBusy();
        },
        2000));
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), turn.facing)) << turn.line;
    EXPECT_EQ(gestures.seen, turn.gestures) << turn.line;
  }
  // Their neighbour texts turn nobody.
  for (uint32_t line : {23097u, 23099u, 23019u, 23021u}) {
    CActor& hero = *Scene().GetHero();
    hero.m_nFacing = hero.m_nWantedFacing = 90;
    Hook(true, line, 0, 40);
    EXPECT_EQ(Hero().facing, 90) << line;
  }

  Enter({{Var400001Phase2, 1}});
  Carry({0xA00C1});
  EXPECT_NONFATAL_FAILURE(SayHooked(23120, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([&] { return HookBusy(); }, 5));
  Frame();
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Shown(kTakingThePicture));
  EXPECT_EQ(Clip(kTakingThePicture)->m_nFps, 10);
  EXPECT_EQ(Clip(kTakingThePicture)->m_nRepeat, 1u);
  ASSERT_TRUE(RunUntil([&] { return !Shown(0x10803); }, 200));
  EXPECT_EQ(Clip(kTakingThePicture)->m_nFrame, 15) << "taken at frame 15";
  EXPECT_TRUE(Items() == std::vector<uint32_t>{0xA00C1}) << "the items after the clip";
  ASSERT_TRUE(RunUntil([&] { return !HookBusy(); }, 200));
  EXPECT_EQ(Var(kPictureGone), 1);
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA00C1, kItemA0283, kItemA0286}));
  EXPECT_TRUE(Hero().visible);
  EXPECT_EQ(Hero().pos, Point(232, 166));
  EXPECT_FALSE(Shown(kTakingThePicture));
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(20);
  EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), 45));

  // After line 27094: the interlude; the lines' hooks on the wrong side do
  // nothing.
  Enter();
  Hook(false, 23110, 0, 5);
  Hook(true, 23107, 0, 5);
  Hook(true, 27094, 0, 5);
  EXPECT_TRUE(Journal("cutscene").empty());
  EXPECT_FALSE(Shown(0x21703));
  EXPECT_EQ(Var(kLeaveArea), 0);
  Hook(false, 27094, 0, 2);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400008"});
  Frames(10);
  EXPECT_TRUE(Scene().IsInputEnabled());
}

// The texts next to the hooked ones, before and after their lines, change
// nothing: no delivery, no item made or turned back, no turn or gesture,
// no departure, no cutscene.
TEST_F(Room400001ScriptsTest, TheTextsBesideTheHookedOnesDoNothing) {
  Enter({{Var400001Phase2, 1}, {VarCountdownOn, 1}, {VarCountdownMs, 60000}});
  Carry({countdown::kCountdownItem, countdown::kFormerItem, kItemA02AC, kItemA0284});
  // Held, so that its idle clips stay as they are.
  Lock(kCharacter, true);
  const uint32_t texts[] = {25026, 23099, 23021, 23112, 23115, 23117, 23121, 23108, 27095};
  const uint32_t vars[] = {kDeliveredA02AC, kDeliveredA0284, kDeliveryMade,
                           kPictureGone,    kLeaveArea,      VarCountdownOn};
  const uint32_t objects[] = {kMakeFirst, kMakeSecond, kTakingThePicture,
                              0x10803,    0x10804,     0x10805};
  ExpectHooksChangeNothing(texts, vars, objects);
}

TEST_F(Room400001ScriptsTest, TheCharacterIdlesInItsFirstPlaceOnly) {
  Enter();
  ASSERT_TRUE(RunUntil([&] { return Shown(kIdleSecond); }, 300));
  EXPECT_FALSE(Shown(kIdleFirst));
  EXPECT_EQ(Clip(kIdleSecond)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(kIdleSecond)->m_nFps, 7);
  ASSERT_TRUE(RunUntil([&] { return Shown(kIdleFirst); }, 300));
  EXPECT_FALSE(Shown(kIdleSecond));
  EXPECT_EQ(Clip(kIdleFirst)->m_nRepeat, 8u);
  EXPECT_EQ(Clip(kIdleFirst)->m_nFps, 3);

  // The sound goes with frames 4 (play) and 3 (stop) of the second clip,
  // while it shows.
  auto* sound = dynamic_cast<CSoundObject*>(Scene().FindObject(kIdleSound));
  auto playing = [sound] { return sound->GetState() == SOUNDSTATE_PLAYING; };
  // Held, so that the alternation leaves the clips alone.
  Lock(kCharacter, true);
  Sprite(kIdleFirst)->Show(0, 1);
  Clip(kIdleSecond)->Play(PLAY_STOPPED);
  Sprite(kIdleSecond)->Show(1, 1);
  Clip(kIdleSecond)->SetFrame(3);
  Frames(2);
  EXPECT_FALSE(playing()) << "stopped at frame 3";
  Sprite(kIdleSecond)->Show(0, 1);
  Clip(kIdleSecond)->SetFrame(4);
  journal.clear();
  Frames(2);
  EXPECT_FALSE(playing()) << "hidden";
  Sprite(kIdleSecond)->Show(1, 1);
  Frames(2);
  EXPECT_TRUE(playing()) << "played at frame 4";
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd02a2"});
  Clip(kIdleSecond)->SetFrame(3);
  Frames(2);
  // Stopped, not merely paused.
  EXPECT_EQ(sound->GetState(), SOUNDSTATE_STOPPED);

  // Held by a conversation, or in the second place: nothing alternates.
  Enter();
  Lock(kCharacter, true);
  Frames(200);
  EXPECT_TRUE(Shown(kIdleFirst));
  EXPECT_FALSE(Shown(kIdleSecond));
  Enter({{Var400001Phase2, 1}});
  Frames(200);
  EXPECT_FALSE(Shown(kIdleFirst));
  EXPECT_FALSE(Shown(kIdleSecond));
}

TEST_F(Room400001ScriptsTest, TheCountdownRunsOnInThisRoom) {
  // Start resumes it from the stored time, and every event stores it.
  Enter({{VarCountdownOn, 1}, {VarCountdownMs, 60000}});
  EXPECT_TRUE(Timer().IsRunning());
  Frames(25);
  EXPECT_NEAR(Var(VarCountdownMs), 59000, 80);

  // Not in a frame that leaves the room.
  const int32_t stored = Var(VarCountdownMs);
  DoubleTap(540, 200);
  EXPECT_EQ(Var(VarCountdownMs), stored);
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == 0x400002u; }, 2));
  EXPECT_EQ(Var(VarCountdownMs), stored) << "the next room goes on from the time stored here";
}

TEST_F(Room400001ScriptsTest, TheTimeRunOutTurnsTheItemBack) {
  Enter({{VarCountdownOn, 1}, {VarCountdownMs, 200}});
  Carry({0xA00C1, countdown::kCountdownItem, kItemA0282});
  ASSERT_TRUE(RunUntil([&] { return !Journal("line").empty(); }, 20));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line"), Lines{"line 25025:0"});
  EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA00C1, countdown::kFormerItem, kItemA0282}))
      << "in its slot";
  EXPECT_EQ(Var(VarCountdownOn), 0);
  EXPECT_EQ(Var(VarCountdownMs), 0);

  // While the hero talks, the line waits in steps of 500 ms.
  Enter({{VarCountdownOn, 1}, {VarCountdownMs, 80}});
  Carry({countdown::kCountdownItem});
  Lock(0, true);
  Frames(30);
  EXPECT_TRUE(Journal("line").empty());
  Lock(0, false);
  ASSERT_TRUE(RunUntil([&] { return !Journal("line").empty(); }, 20));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Items(), std::vector<uint32_t>{countdown::kFormerItem});

  // With the puzzle open nothing is said here, and the time stays run out.
  Enter({{VarCountdownOn, 1}, {VarCountdownMs, 80}, {VarPuzzleOpen, 1}});
  Frames(30);
  EXPECT_TRUE(Journal("line").empty());
  EXPECT_LE(Var(VarCountdownMs), 0);
  EXPECT_EQ(Var(VarCountdownOn), 1);
}

}  // namespace
}  // namespace kit::room400001test
