// Room 0x800006's line hooks on the room kit: the third character's clip
// forward before its lines and backward after them, the requests for the
// hub's conversations, the items of lines 33074 and 33160, the scenes of
// lines 33103 and 33100 with and without shadows, the hero's line after
// whichever of lines 33099 and 33100 comes second, the interlude and the
// area's shared hook.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "objects/Actor.h"
#include "tests/rooms/Room800006Fixture.h"

namespace kit::room800006test {
namespace {

// Before its line the clip runs forward, in place of the resting clip,
// and stays; after its line it runs backward, in place of the listen clip,
// and the resting clip comes back. Some of the hero's lines turn him left
// after them; lines 33128 and 33145 ask for the hub's conversations, which
// the room leaves for once the character is free.
// Said through the talk controller while the conversation holds the
// third character: its turning clip takes the resting clip's place before
// the line and gives it back after it.
TEST_F(Room800006Test, TheHooksShowTheClipsOfTheHeldCharacter) {
  const std::vector<uint32_t> clips = {kTurning, kSpeakerListen, kResting};
  const HeldLine rows[] = {
      {"33119",
       kSpeaker,
       {},
       33119,
       clips,
       {{kSpeakerListen, kResting}, {kTurning, kSpeakerListen}, {kTurning}, {kResting}}},
      {"33121",
       kSpeaker,
       {},
       33121,
       clips,
       {{kSpeakerListen, kResting}, {kTurning, kSpeakerListen}}},
      {"33123",
       kSpeaker,
       {},
       33123,
       clips,
       {{kSpeakerListen, kResting}, {kTurning, kResting}, {kResting}}},
  };
  // The conversation shows the character listening.
  ExpectHeldLines(
      [this] {
        Enter({}, Point{200, 200});
        Sprite(kSpeakerListen)->Show(1, 1);
      },
      rows);
}

TEST_F(Room800006Test, TheThirdCharactersClipRunsAroundItsLines) {
  struct Case {
    uint32_t line;
    bool forward;
    bool backward;
    bool turnsLeft;
    uint32_t request = 0;
  };
  const Case cases[] = {
      {33119, true, true, false},
      {33121, true, false, true},
      {33123, false, true, false},
      {33125, true, false, true},
      {33128, false, true, false, VarHubConversationA},
      {33131, true, true, false},
      {33133, true, true, false},
      {33137, true, true, false},
      {33139, true, false, true},
      {33141, false, true, false},
      {33143, true, false, true},
      {33145, false, true, false, VarHubConversationB},
      {33120, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Enter({}, Point{200, 200});
    Lock(kSpeaker, true);
    Scene().GetHero()->m_nWantedFacing = 0;
    Sprite(kSpeakerListen)->Show(1, 1);
    Clip(kTurning)->SetRepeatCount(7);
    Clip(kTurning)->SetDirection(1);
    Hook(true, c.line, 0, 2);
    EXPECT_EQ(HookThreadBusy(), c.forward) << "the hook waits for the clip";
    Frames(15);
    EXPECT_FALSE(HookThreadBusy());
    EXPECT_EQ(Object(kTurning).visible, c.forward);
    EXPECT_EQ(Object(kResting).visible, !c.forward);
    if (c.forward) {
      EXPECT_EQ(Clip(kTurning)->m_nDirection, 0);
      EXPECT_EQ(Clip(kTurning)->m_nRepeat, 1u);
      EXPECT_NE(Clip(kTurning)->m_bFinished, 0);
    }
    Clip(kTurning)->SetRepeatCount(7);
    Clip(kTurning)->SetDirection(0);
    Hook(false, c.line, 0, 2);
    if (c.backward) {
      EXPECT_TRUE(HookThreadBusy());
      EXPECT_TRUE(Object(kTurning).visible) << "while it runs back";
      EXPECT_FALSE(Object(kSpeakerListen).visible);
      EXPECT_EQ(Var(c.request == 0 ? VarHubConversationA : c.request), 0) << "after the clip";
    }
    Frames(30);
    EXPECT_FALSE(HookThreadBusy());
    if (c.backward) {
      EXPECT_EQ(Clip(kTurning)->m_nDirection, 1);
      EXPECT_EQ(Clip(kTurning)->m_nRepeat, 1u);
      EXPECT_FALSE(Object(kTurning).visible);
      EXPECT_TRUE(Object(kResting).visible);
    } else {
      EXPECT_EQ(Object(kTurning).visible, c.forward);
      EXPECT_TRUE(Object(kSpeakerListen).visible);
    }
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, c.turnsLeft ? 90 : 0);
    EXPECT_EQ(Var(VarHubConversationA), c.request == VarHubConversationA ? 1 : 0);
    EXPECT_EQ(Var(VarHubConversationB), c.request == VarHubConversationB ? 1 : 0);
    EXPECT_EQ(Switched("text-"), c.request == VarHubConversationA ? Texts{33134} : Texts{});
    EXPECT_EQ(CurrentRoom(), kRoom);
    Lock(kSpeaker, false);
    Frames(2);
    EXPECT_EQ(CurrentRoom(), c.request != 0 ? kHub : kRoom);
  }
}

// Line 33160 acts only after its line with index 2: two items taken, the
// inventory bar hidden, and the hero's line 33143.
TEST_F(Room800006Test, Line33160ActsAfterItsThirdLine) {
  for (int index = 0; index <= 3; ++index) {
    SCOPED_TRACE(index);
    const bool acts = index == 2;
    RunScenario({.name = "33160",
                 .room = kRoom,
                 .items = {0xA0007, 0xA03C3, 0xA02AB},
                 .inputs = {{Input::kHookBefore, 33160, 2}, {Input::kHookAfter, 33160, index}},
                 .expectItems = acts ? ItemList{0xA03C3} : ItemList{0xA0007, 0xA03C3, 0xA02AB},
                 .expectLines = acts ? Lines{"line 33143:0"} : Lines{}});
    EXPECT_EQ(InventoryShown(), !acts);
  }
}

// Before line 33074 the hero reaches for the picture line 33103 brought
// out, and it becomes item 0xA03C2.
TEST_F(Room800006Test, Line33074TakesThePictureBroughtOut) {
  Enter({{kFrameBroughtOut, 1}}, Point{260, 190});
  ASSERT_TRUE(Object(kFrame).visible);
  // Said by the hero, whom the conversation holds.
  EXPECT_NONFATAL_FAILURE(SayHooked(33074, 0, 0, 0), "still said");
  ASSERT_TRUE(RunUntil([this] { return Scene().GetHero()->m_nAction == ACTOR_DO_GESTURE_3; }, 30));
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 180);
  EXPECT_EQ(Items(), ItemList{0xA03C2});
  EXPECT_FALSE(Object(kFrame).visible);
  EXPECT_EQ(Var(kFrameTaken), 1);
  RunScenario({.name = "only before the line",
               .room = kRoom,
               .vars = {{kFrameBroughtOut, 1}},
               .inputs = {{Input::kHookAfter, 33074, 0}, Wait(30)},
               .expectVars = {{kFrameTaken, 0}},
               .expectItems = ItemList{}});
}

// Before line 33103 the hero's double brings out the second picture (its
// shadow only while the Shadows setting is on, and a sound at frame 7),
// and item 0xA03C1 turns into 0xA03C3.
TEST_F(Room800006Test, Scene1BringsOutThePicture) {
  for (bool shadows : {true, false}) {
    SCOPED_TRACE(shadows);
    this->shadows = shadows;
    Enter({}, Point{240, 200});
    Scene().AddItem(0xA03C1);
    Scene().AddItem(0xA0007);
    // Said by the hero, whom the conversation holds.
    EXPECT_NONFATAL_FAILURE(SayHooked(33103, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntil([this] { return Object(kDouble33103).visible; }, 10));
    EXPECT_FALSE(Hero().visible);
    EXPECT_EQ(Object(kShadow).visible, shadows);
    EXPECT_EQ(Object(kShadow).pos, Point(244, 179));
    EXPECT_EQ(Clip(kDouble33103)->GetFps(), 7);
    EXPECT_EQ(Clip(kDouble33103)->m_nRepeat, 1u);
    EXPECT_FALSE(Object(kFrame).visible) << "until the double is done";
    ASSERT_TRUE(RunUntil([this] { return Object(kDouble33103).frame == 7; }, 100));
    Frame();
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd03e3"});
    ASSERT_TRUE(RunUntil([this] { return Hero().visible; }, 100));
    for (uint32_t id : {kDouble33103, kShadow}) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    EXPECT_TRUE(Object(kFrame).visible);
    EXPECT_EQ(Var(kFrameBroughtOut), 1);
    EXPECT_EQ(Items(), (ItemList{0xA0007, 0xA03C3}));
    ASSERT_TRUE(RunUntilTalkDone());
  }
}

// The sound of frame 7 is commanded on every frame the clip shows it, and
// only while the clip is visible.
TEST_F(Room800006Test, TheDoublesSoundGoesWithFrame7) {
  Enter();
  CAnimSprite* clip = Clip(kDouble33103);
  clip->SetFrame(7);
  Frames(2);
  EXPECT_TRUE(Journal("sound").empty()) << "hidden";
  clip->Show(1, 0);
  clip->SetFrame(6);
  Frames(2);
  EXPECT_TRUE(Journal("sound").empty());
  clip->SetFrame(7);
  Frame();
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd03e3"});
}

// Lines 33099 and 33100 in either order: the first leads to line 33121,
// the second to 33125. Before 33099 a sound plays; before 33100 the hero
// walks to (184, 203) and turns; after it the double plays scene 2 forward
// and back.
TEST_F(Room800006Test, Lines33099And33100LeadTo33125WhicheverComesSecond) {
  // Neither line runs the other's hooks.
  const std::function<void()> hear33099 = [this] {
    const int32_t played = Var(kScene33100Played);
    journal.clear();
    Hook(true, 33099, 0, 2);
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd03e2"});
    EXPECT_TRUE(Hero().visible) << "no scene 2";
    Scene().ShowInventory(1);
    Hook(false, 33099, 0, 3);
    EXPECT_FALSE(InventoryShown());
    EXPECT_EQ(Var(kLine33099Heard), 1);
    EXPECT_EQ(Var(kScene33100Played), played);
    EXPECT_TRUE(Switched("text-").empty());
    ASSERT_TRUE(RunUntilTalkDone());
  };
  const std::function<void()> hear33100 = [this] {
    const int32_t heard = Var(kLine33099Heard);
    journal.clear();
    Scene().GetHero()->m_nWantedFacing = 0;
    Scene().ShowInventory(1);
    // Said by the hero, whom the conversation holds: he has walked and
    // turned as the line starts.
    EXPECT_NONFATAL_FAILURE(SayHooked(33100, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntil([this] { return !Journal("line 33100:0").empty(); }, 300));
    EXPECT_EQ(Hero().pos, OnWalkGrid({184, 203}));
    EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 45);
    EXPECT_FALSE(InventoryShown());
    EXPECT_TRUE(Journal("sound").empty());
    ASSERT_TRUE(RunUntil([this] { return Var(kScene33100Played) == 1; }, 300));
    EXPECT_EQ(Var(kLine33099Heard), heard);
    ASSERT_TRUE(RunUntilTalkDone());
  };
  struct Order {
    bool first33099;
  };
  for (const Order order : {Order{true}, Order{false}}) {
    SCOPED_TRACE(order.first33099);
    Enter({}, Point{150, 200});
    const std::function<void()> first = order.first33099 ? hear33099 : hear33100;
    const std::function<void()> second = order.first33099 ? hear33100 : hear33099;
    first();
    EXPECT_EQ(Journal("line 3312"), Lines{"line 33121:0"});
    second();
    EXPECT_EQ(Journal("line 3312"), Lines{"line 33125:0"});
    EXPECT_EQ(Var(kLine33099Heard), 1);
    EXPECT_EQ(Var(kScene33100Played), 1);
  }
}

// Scene 2, after line 33100: text 33100 off, the inventory bar hidden; the
// double plays once forward at 5 fps (its shadow at (164, 192) while the
// Shadows setting is on) and once back over frames 5 to 1, the hero hidden
// throughout.
TEST_F(Room800006Test, Scene2PlaysTheDoubleForwardAndBack) {
  for (bool shadows : {true, false}) {
    SCOPED_TRACE(shadows);
    this->shadows = shadows;
    Enter({}, Point{184, 203});
    // Said by the hero, whom the conversation holds.
    EXPECT_NONFATAL_FAILURE(SayHooked(33100, 0, 0, 0), "still said");
    ASSERT_TRUE(RunUntil([this] { return Object(kDouble33100).visible; }, 100));
    EXPECT_EQ(Switched("text-"), Texts{33100});
    EXPECT_FALSE(InventoryShown());
    EXPECT_TRUE(Object(kDouble33100).visible);
    EXPECT_FALSE(Hero().visible);
    EXPECT_EQ(Object(kShadow).visible, shadows);
    EXPECT_EQ(Object(kShadow).pos, Point(164, 192));
    EXPECT_EQ(Clip(kDouble33100)->GetFps(), 5);
    EXPECT_EQ(Clip(kDouble33100)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(kDouble33100)->m_nMode, ANIM_ALL);
    bool heroShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
          heroShown = heroShown || Hero().visible;
          return Clip(kDouble33100)->m_nMode == ANIM_LIST;
        },
        100));
    EXPECT_FALSE(heroShown) << "hidden between the two runs";
    EXPECT_EQ(Clip(kDouble33100)->m_vFrameList, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Clip(kDouble33100)->GetFps(), 5);
    EXPECT_EQ(Clip(kDouble33100)->m_nRepeat, 1u);
    EXPECT_TRUE(Object(kDouble33100).visible);
    EXPECT_EQ(Object(kShadow).visible, shadows);
    EXPECT_EQ(Var(kScene33100Played), 0);
    ASSERT_TRUE(RunUntil([this] { return Hero().visible; }, 100));
    EXPECT_EQ(Object(kDouble33100).frame, 1);
    for (uint32_t id : {kDouble33100, kShadow}) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(Var(kScene33100Played), 1);
    ASSERT_TRUE(RunUntilTalkDone());
  }
}

TEST_F(Room800006Test, TheInterludeAndTheSharedHook) { ExpectInterludeAndSharedHook(kRoom); }

// The texts next to the hooked ones, before and after their lines, change
// nothing: no wait, no line, sound, text switch or item, no variable of the
// room's page, nothing shown or hidden, no turn.
TEST_F(Room800006Test, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {33075, 33101, 33104, 33120, 33122, 33124, 33126, 33129, 33132,
                            33134, 33138, 33140, 33142, 33144, 33146, 33161, 27095, 29244};
  Enter({{kFrameBroughtOut, 1}}, Point{200, 200});
  for (uint32_t item : {0xA03C1u, 0xA0007u, 0xA02ABu}) Scene().AddItem(item);
  // The idle characters held, so that their clips stay as they are.
  Lock(kIdlerA, true);
  Lock(kIdlerB, true);
  std::vector<uint32_t> objects;
  for (uint32_t id = 0x22101; id <= 0x2210E; ++id) objects.push_back(id);
  for (uint32_t id = kFrame; id <= kShadow; ++id) objects.push_back(id);
  ExpectTextsChangeNothing(texts, 0x240001, 0x24000C, objects);
}

}  // namespace
}  // namespace kit::room800006test
