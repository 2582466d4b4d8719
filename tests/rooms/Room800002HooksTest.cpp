// Room 0x800002's story scripts on the room kit: the use verb on two
// pictures, the looks of character 0x1003C5 applied once it is free, the
// call to room 0x800007, and the line hooks by text and line index: the
// pictures and pickups, the scene of line 29162, the hero double that ends
// the area timer, the staged conversations' animations and their ends, and
// the story flags of lines 29158 and 29243.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/Actor.h"
#include "objects/ActorRules.h"
#include "tests/rooms/Room800002Fixture.h"
#include "tests/rooms/RoomTables.h"

namespace kit::room800002 {
namespace hooks {
namespace {

using Room800002HooksTest = Room800002Fixture;

TEST_F(Room800002HooksTest, TheUseVerbTakesTheItemsOfTwoPictures) {
  // Picture 0x108C6 shows once line 29016 changed the pictures; the hero
  // turns to it (gesture 3) before he takes it.
  RunScenario({.name = "0x108C6",
               .room = kRoom,
               .vars = {{kChanged108C4, 1}},
               .hero = HeroPlace{{115, 180}, 0},
               .inputs = {{Input::kVerb, EVT_USE, 0x108C6}, Wait(60)},
               .expectVars = {{kTaken108C6, 1}},
               .expectObjects = {{.id = 0x108C6, .visible = false}},
               .expectFacing = 90,
               .expectItems = ItemList{0xA0344}});
  // The turn toward picture 0x108C6 is gesture 3.
  EnterRoomWith(kRoom, {{kChanged108C4, 1}}, Point{115, 180});
  Verb(EVT_USE, 0x108C6);
  EXPECT_TRUE(RunUntil([&] { return Scene().GetHero()->m_nAction == 3; }, 20));
  // Picture 0x108C3: the hero stops and gestures as he faces (the scene
  // turned him to its walk facing as it brought him there).
  RunScenario({.name = "0x108C3",
               .room = kRoom,
               .hero = HeroPlace{{135, 192}, 180},
               .inputs = {{Input::kVerb, EVT_USE, 0x108C3}, Wait(60)},
               .expectVars = {{kTaken108C3, 1}},
               .expectObjects = {{.id = 0x108C3, .visible = false}},
               .expectFacing = 135,
               .expectItems = ItemList{0xA0343}});
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(125, 182));
  // The room's gesture is 4 and keeps the facing the hero has: a walk
  // facing of the picture changed after the scene turned him is not taken.
  EnterRoomWith(kRoom, {}, Point{135, 192});
  Verb(EVT_USE, 0x108C3);
  ASSERT_TRUE(RunUntil([&] { return Scene().GetHero()->m_nWantedFacing == 135; }, 60));
  Sprite(0x108C3)->SetFacing(270);
  std::vector<int> actions;
  for (int i = 0; i < 60; ++i) {
    Frame();
    const int action = Scene().GetHero()->m_nAction;
    if (actions.empty() || actions.back() != action) actions.push_back(action);
  }
  EXPECT_NE(std::find(actions.begin(), actions.end(), ACTOR_DO_GESTURE_4), actions.end());
  EXPECT_EQ(std::find(actions.begin(), actions.end(), ACTOR_DO_GESTURE_3), actions.end());
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 135);
  EXPECT_EQ(Items(), ItemList{0xA0343});
  // A look request waiting in the same event is applied after the pickup.
  RunScenario({.name = "0x108C3 with a look pending",
               .room = kRoom,
               .vars = {{kLookARequest, 1}},
               .hero = HeroPlace{{135, 192}, 180},
               .inputs = {{Input::kVerb, EVT_USE, 0x108C3}, Wait(60)},
               .expectVars = {{kTaken108C3, 1}, {kLookARequest, 0}, {kLookAApplied, 1}},
               .expectItems = ItemList{0xA0343}});
}

TEST_F(Room800002HooksTest, ALookRequestWaitsUntilTheCharacterIsFree) {
  struct Case {
    const char* name;
    VarValues requests;
    int32_t a, b;
    uint32_t listen, rest;
    bool groupShown;
  };
  const Case cases[] = {
      {"A", {{kLookARequest, 1}}, 1, 0, 0x21D1E, 0x21D20, true},
      {"B", {{kLookBRequest, 1}}, 0, 1, 0x21D26, 0x21D29, false},
      {"A then B in one event",
       {{kLookARequest, 1}, {kLookBRequest, 1}},
       1,
       1,
       0x21D26,
       0x21D29,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, {}, Point{400, 200});
    Lock(kCharacter5, true);
    for (const auto& [id, value] : c.requests) SetVar(id, value);
    Frames(3);
    EXPECT_EQ(Var(kLookAApplied), 0);
    EXPECT_EQ(Var(kLookBApplied), 0);
    Lock(kCharacter5, false);
    Frame();
    EXPECT_EQ(Var(kLookARequest), 0);
    EXPECT_EQ(Var(kLookBRequest), 0);
    EXPECT_EQ(Var(kLookAApplied), c.a);
    EXPECT_EQ(Var(kLookBApplied), c.b);
    EXPECT_EQ(GroupListen(kCharacter5), c.listen);
    EXPECT_TRUE(Object(c.rest).visible);
    EXPECT_EQ(Object(kCharacter5).visible, c.groupShown);
    EXPECT_EQ(Clip(c.rest)->m_nFps, 1);
  }
}

TEST_F(Room800002HooksTest, TheFinalCallWaitsUntilTheHeroIsFree) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Lock(0, true);
  SetVar(VarFinalSceneCall, 1);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_FALSE(InventoryShown());
  Lock(0, false);
  Frame();
  EXPECT_EQ(CurrentRoom(), 0x800007u);
  EXPECT_EQ(Var(VarFinalSceneCall), 0);
}

TEST_F(Room800002HooksTest, PictureAndPickupHooksBeforeAndAfterTheirLines) {
  struct Case {
    const char* name;
    bool before;
    uint32_t text;
    VarValues vars;
    VarValues expectVars;
    std::vector<uint32_t> shown, hidden;
    ItemList items;
    int facing;
  };
  const Case cases[] = {
      {"29016 before",
       true,
       29016,
       {},
       {{kChanged108C4, 1}},
       {0x108C6},
       {0x108C5, 0x108C4},
       {},
       135},
      {"29018 before", true, 29018, {}, {{kChanged108C4, 1}}, {0x108C6}, {0x108C5}, {}, 135},
      {"29016 after", false, 29016, {}, {{kChanged108C4, 0}}, {0x108C4, 0x108C5}, {}, {}, 135},
      {"29039 before",
       true,
       29039,
       {},
       {{kUncovered108C7, 1}},
       {0x108C7, 0x108C8, 0x108C9},
       {0x108CA},
       {},
       -1},
      {"29046 before",
       true,
       29046,
       {{kUncovered108C7, 1}},
       {{kTaken108C9, 1}},
       {0x108C7},
       {0x108C9},
       {0xA0345},
       -1},
      {"29226 before", true, 29226, {}, {{kTaken108C2, 1}}, {}, {0x108C2}, {0xA0342}, 225},
      {"29240 before", true, 29240, {}, {{kTaken108C2, 1}}, {}, {0x108C2}, {0xA0342}, 225},
      {"29226 after: nothing", false, 29226, {}, {{kTaken108C2, 0}}, {0x108C2}, {}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, c.vars, Point{150, 190});
    HookDone(c.before, c.text, 0);
    for (const auto& [id, value] : c.expectVars) EXPECT_EQ(Var(id), value) << std::hex << id;
    for (uint32_t id : c.shown) EXPECT_TRUE(Object(id).visible) << std::hex << id;
    for (uint32_t id : c.hidden) EXPECT_FALSE(Object(id).visible) << std::hex << id;
    EXPECT_EQ(Items(), c.items);
    if (c.facing >= 0) {
      EXPECT_EQ(Hero().facing, c.facing);
    }
  }
  // Lines 29039 and 29046 stop the hero where the pictures are reached.
  for (const uint32_t text : {29039u, 29046u}) {
    EnterRoomWith(kRoom, {}, Point{150, 190});
    HookDone(true, text, 0);
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(261, 141)) << text;
  }
}

TEST_F(Room800002HooksTest, TheSceneOfLine29162) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Hook(true, 29162, 0, 5);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Var(kScene29162), 1);
  for (uint32_t id : {0x21D50u, 0x21D19u}) EXPECT_TRUE(Object(id).visible) << std::hex << id;
  for (uint32_t id : {0x108C1u, 0x21D11u, 0x21D15u, 0x21D53u}) {
    EXPECT_FALSE(Object(id).visible) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x21D19)->m_nRepeat, 0u);
  EXPECT_EQ(Clip(0x21D19)->GetPlayState(), PLAY_PLAYING);
  // Lines 29192/29275 and 29194/29277 switch the clips, before and after.
  Hook(true, 29192, 0, 3);
  EXPECT_TRUE(Object(0x21D1A).visible);
  EXPECT_FALSE(Object(0x21D19).visible);
  EXPECT_EQ(Clip(0x21D1A)->GetPlayState(), PLAY_PLAYING);
  Hook(false, 29275, 0, 3);
  EXPECT_EQ(Clip(0x21D1A)->GetPlayState(), PLAY_STOPPED);
  Hook(true, 29277, 0, 3);
  EXPECT_TRUE(Object(0x21D54).visible);
  EXPECT_FALSE(Object(0x21D1A).visible);
  EXPECT_EQ(Clip(0x21D54)->m_nRepeat, 0u);
  Hook(false, 29194, 0, 3);
  EXPECT_TRUE(Object(0x21D19).visible);
  EXPECT_FALSE(Object(0x21D54).visible);
  EXPECT_EQ(Clip(0x21D54)->GetPlayState(), PLAY_STOPPED);
  EXPECT_EQ(Clip(0x21D19)->GetPlayState(), PLAY_STOPPED);
  // Its end, by each of the three lines, raises story flag 19 once.
  for (const uint32_t end : {29166u, 29196u, 29279u}) {
    SCOPED_TRACE(end);
    EnterRoomWith(kRoom, {}, Point{400, 200});
    Hook(true, 29188, 0, 3);
    Hook(true, 29194, 0, 3);
    Hook(true, end, 0, 3);
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Var(kScene29162), 0);
    EXPECT_EQ(Var(StoryFlag19), 1);
    EXPECT_TRUE(Object(0x108C1).visible);
    EXPECT_TRUE(Object(0x21D53).visible);
    for (uint32_t id : {0x21D50u, 0x21D19u, 0x21D54u}) {
      EXPECT_FALSE(Object(id).visible) << std::hex << id;
    }
  }
  // Each of the hero's nine lines is followed by his line 29162, whose hook
  // starts the scene anew.
  for (const uint32_t text : {29168u, 29184u}) {
    EnterRoomWith(kRoom, {}, Point{400, 200});
    Hook(false, text, 0, 3);
    EXPECT_EQ(Var(kScene29162), 1) << text;
    ASSERT_FALSE(Journal("line ").empty());
    EXPECT_EQ(Journal("line ").front(), "line 29162:0");
  }
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Hook(false, 29169, 0, 3);
  EXPECT_TRUE(Journal("line ").empty());
}

// The clips the hooks show and hide while a conversation holds their
// character: the third's gesture, the scene of line 29162 (the third's
// poses and the seventh's clip), and the second's speaking clips.
TEST_F(Room800002HooksTest, TheHooksShowTheClipsOfAHeldCharacter) {
  const std::vector<uint32_t> gesture = {0x21D52, 0x21D53, 0x21D15};
  const std::vector<uint32_t> poses = {0x21D19, 0x21D1A, 0x21D54, 0x21D53, 0x21D11, 0x21D15};
  const std::vector<uint32_t> second = {0x21D0D, 0x21D0E, 0x21D10};
  const std::pair<bool, uint32_t> scene = {true, 29162};
  const HeldLine rows[] = {
      // The gesture shows as the line starts.
      {"29149",
       kCharacter3,
       {},
       29149,
       gesture,
       {{0x21D15}, {0x21D52, 0x21D15}, {0x21D53, 0x21D15}},
       std::vector<uint32_t>{0x21D52, 0x21D15}},
      {"29200",
       kCharacter3,
       {},
       29200,
       gesture,
       {{0x21D15}, {0x21D52, 0x21D15}, {0x21D53, 0x21D15}}},
      {"29162", kCharacter3, {}, 29162, poses, {{0x21D15}, {0x21D19}}},
      {"29162, the seventh", kCharacter7, {}, 29162, {0x21D50}, {{}, {0x21D50}}},
      {"29192", kCharacter3, {scene}, 29192, poses, {{0x21D19}, {0x21D1A}}},
      {"29194",
       kCharacter3,
       {scene, {true, 29192}},
       29194,
       poses,
       {{0x21D1A}, {0x21D54}, {0x21D19}}},
      {"29166", kCharacter3, {scene}, 29166, poses, {{0x21D19}, {0x21D53}}},
      {"29166, the seventh", kCharacter7, {scene}, 29166, {0x21D50}, {{0x21D50}, {}}},
      {"38002", kCharacter2, {}, 38002, second, {{}, {0x21D0D}, {0x21D10}}},
      {"38004", kCharacter2, {}, 38004, second, {{}, {0x21D0E}, {0x21D10}}},
  };
  ExpectHeldLines([this] { EnterRoomWith(kRoom, {}, Point{549, 232}); }, rows);
  // Said by the third character itself: the talk holds it from the line's
  // start, speaking in its listen clip; the hook after the line plays the
  // gesture back over that all the same, and the talk's end gives back what
  // showed as the line began.
  EnterRoomWith(kRoom, {}, Point{549, 232});
  const std::vector<std::vector<uint32_t>> saidByTheThird = {
      {0x21D15}, {0x21D52, 0x21D15}, {0x21D53}, {0x21D52}, {0x21D53}, {0x21D52, 0x21D15}};
  EXPECT_EQ(ShownThroughHookedLine(29149, 0, 0x21D53, gesture), saidByTheThird);
}

TEST_F(Room800002HooksTest, TheThirdCharactersGestureOfLines29149And29200) {
  EnterRoomWith(kRoom, {}, Point{549, 232});
  HookDone(true, 29149, 0);
  EXPECT_TRUE(Object(0x21D52).visible);
  EXPECT_FALSE(Object(0x21D53).visible);
  EXPECT_EQ(Clip(0x21D52)->m_nDirection, 0);
  EXPECT_EQ(Clip(0x21D52)->m_nFps, 5);
  HookDone(false, 29149, 0);
  EXPECT_EQ(Clip(0x21D52)->m_nDirection, 1);
  EXPECT_TRUE(Object(0x21D53).visible);
  EXPECT_FALSE(Object(0x21D52).visible);
  for (const uint32_t text : {29200u, 29283u}) {
    EnterRoomWith(kRoom, {}, Point{549, 232});
    // Held by the conversation, the character does not idle meanwhile.
    // Its other idle clip shown, past the hold, for the hook to hide.
    Lock(kCharacter3, true);
    Sprite(0x21D11)->Show(1, 1);
    ASSERT_TRUE(Object(0x21D11).visible);
    HookDone(false, text, 0);
    EXPECT_EQ(Items(), (ItemList{0xA0341})) << text;
    EXPECT_EQ(Hero().facing, 225);
    EXPECT_TRUE(Object(0x21D53).visible);
    EXPECT_FALSE(Object(0x21D52).visible);
    EXPECT_FALSE(Object(0x21D11).visible);
    EXPECT_EQ(Clip(0x21D52)->m_nDirection, 0);
  }
}

// The hero double at line index 0, the closing walk and the timer's end at
// index 1, nothing at index 2 nor on the lines between the hooked ones.
TEST_F(Room800002HooksTest, TheHandingOverLinesEndTheAreaTimerByLineIndex) {
  // Where the hero ends: the double's place, the closing walk's end, or
  // where he stood.
  constexpr Point kDouble = {225, 190};
  constexpr Point kClosing = {185, 190};
  constexpr Point kStays = {300, 200};
  struct Case {
    uint32_t text;
    int line;
    int32_t on, armed;
    ItemList items;
    Point hero;
    int facing;
  };
  const Case cases[] = {
      {29211, 1, 0, 1, {kTimedItem}, kClosing, 225}, {29214, 1, 0, 1, {kTimedItem}, kClosing, 225},
      {29217, 1, 1, 0, {}, kClosing, 225},           {29222, 1, 1, 0, {}, kClosing, 225},
      {29211, 2, 1, 1, {kTimedItem}, kStays, -1},    {29222, 2, 1, 1, {kTimedItem}, kStays, -1},
      {29231, 2, 1, 1, {kTimedItem}, kStays, -1},    {29211, 0, 1, 1, {kTimedItem}, kDouble, 180},
      {29217, 0, 1, 1, {kTimedItem}, kDouble, 180},  {29231, 0, 1, 1, {kTimedItem}, kDouble, 180},
      {29212, 0, 1, 1, {kTimedItem}, kStays, -1},    {29212, 1, 1, 1, {kTimedItem}, kStays, -1},
      {29218, 0, 1, 1, {kTimedItem}, kStays, -1},    {29232, 1, 1, 1, {kTimedItem}, kStays, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.text) + ":" + std::to_string(c.line));
    EnterRoomWith(kRoom, {{VarAreaTimerOn, 1}, {VarAreaTimerArmed, 1}, {VarAreaTimerMs, 60000}},
                  kStays);
    DefineTimedItems();
    Scene().AddItem(kTimedItem);
    HookDone(true, c.text, c.line);
    EXPECT_EQ(Var(VarAreaTimerOn), c.on);
    EXPECT_EQ(Var(VarAreaTimerArmed), c.armed);
    EXPECT_EQ(Items(), c.items);
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.hero));
    if (c.facing >= 0) {
      EXPECT_EQ(Hero().facing, c.facing);
    }
  }
  // Line index 0: the walk, the turn away and the double in the hero's
  // place, with its sound and, with the setting on, its shadow.
  shadows = true;
  EnterRoomWith(kRoom, {}, Point{300, 200});
  Hook(true, 29211, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Object(0x21D5F).visible; }, 200));
  EXPECT_FALSE(Hero().visible);
  EXPECT_TRUE(Object(0x108CB).visible);
  EXPECT_EQ(Hero().pos, OnWalkGrid({225, 190}));
  EXPECT_EQ(Hero().facing, 180);
  EXPECT_EQ(Clip(0x21D5F)->m_nFps, 12);
  ASSERT_TRUE(RunUntil([&] { return !Object(0x21D5F).visible; }, 200));
  EXPECT_TRUE(Hero().visible);
  EXPECT_FALSE(Object(0x108CB).visible);
  EXPECT_FALSE(Journal("sound 0xd0361").empty());
  shadows = false;
  EnterRoomWith(kRoom, {}, Point{300, 200});
  Hook(true, 29214, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Object(0x21D5F).visible; }, 200));
  EXPECT_FALSE(Object(0x108CB).visible);
}

TEST_F(Room800002HooksTest, TheDoubleChangesTheFifthCharactersListenClipOrItsClip) {
  // Lines 29217/29222: the listen clip by look A.
  for (const int lookA : {0, 1}) {
    EnterRoomWith(kRoom, {{kLookAApplied, lookA}}, Point{225, 190});
    HookDone(true, lookA ? 29222 : 29217, 0);
    EXPECT_EQ(GroupListen(kCharacter5), lookA ? 0x21D26u : 0x21D1Eu);
  }
  // Lines 29231/29236: a clip rebuilt from another entry, in its character.
  struct Case {
    int lookA;
    uint32_t clip, entry;
  };
  for (const Case& c : {Case{1, 0x21D1E, 0x81D26}, Case{0, 0x21D1B, 0x81D1E}}) {
    EnterRoomWith(kRoom, {{kLookAApplied, c.lookA}}, Point{225, 190});
    DefineTimedItems();
    HookDone(true, c.lookA ? 29231 : 29236, 0);
    const tables::Made made[] = {{c.clip, c.entry}};
    tables::ExpectMadeFrom(Scene(), made);
    const tables::At at[] = {{c.clip, {182, 66}}};
    tables::ExpectPositions(Scene(), at);
    const auto* group = dynamic_cast<CSpriteGroup*>(Scene().FindObject(kCharacter5));
    EXPECT_TRUE(group->Contains(c.clip));
    EXPECT_EQ(group->GetChildren().size(), 32u);
  }
  // Their second line takes item 0xA03A1 away.
  EnterRoomWith(kRoom, {}, Point{185, 190});
  m_state.DefineItem(0xA03A1, 0x40347);
  Scene().AddItem(0xA03A1);
  HookDone(true, 29236, 1);
  EXPECT_EQ(Items(), ItemList{});
}

// The lines of the staged conversations said through the talk controller
// while the conversation holds the second character: it speaks in one of
// its clips as each line starts and listens again once it is said; and
// after some lines another character's clips replace each other.
TEST_F(Room800002HooksTest, TheStagedConversationsAnimateAndEnd) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  struct Talk {
    uint32_t text;
    uint32_t clip;
  };
  Lock(kCharacter2, true);
  for (const Talk& talk : {Talk{38002, 0x21D0D}, Talk{38006, 0x21D0D}, Talk{38011, 0x21D0D},
                           Talk{38025, 0x21D0D}, Talk{38004, 0x21D0E}, Talk{38023, 0x21D0E}}) {
    SCOPED_TRACE(talk.text);
    bool atLine = false;
    const std::string line = "line " + std::to_string(talk.text) + ":0";
    everyFrame = [&] {
      if (atLine || Journal(line).empty()) return;
      atLine = true;
      EXPECT_TRUE(Object(talk.clip).visible);
      EXPECT_FALSE(Object(0x21D10).visible);
      EXPECT_EQ(Clip(talk.clip)->m_nRepeat, 0u);
      EXPECT_EQ(Clip(talk.clip)->GetPlayState(), PLAY_PLAYING);
    };
    SayHooked(talk.text, 0);
    everyFrame = nullptr;
    EXPECT_TRUE(atLine);
    EXPECT_TRUE(Object(0x21D10).visible);
    EXPECT_FALSE(Object(talk.clip).visible);
    EXPECT_EQ(Clip(talk.clip)->GetPlayState(), PLAY_STOPPED);
  }
  Lock(kCharacter2, false);
  // The chains of replacing animations end on their first clip again.
  struct Played {
    uint32_t clip;
    uint32_t passes;
  };
  struct Chain {
    uint32_t text;
    uint32_t rest;
    std::vector<Played> played;
  };
  const Chain chains[] = {
      {38007, 0x21D35, {{0x21D34, 3}}},
      {38012, 0x21D01, {{0x21D08, 5}, {0x21D07, 3}, {0x21D0A, 3}}},
      {38017, 0x21D48, {{0x21D47, 3}}},
      {38026, 0x21D33, {{0x21D32, 3}}},
      {38030, 0x21D03, {{0x21D05, 5}, {0x21D02, 3}}},
      {38033, 0x21D45, {{0x21D42, 3}}},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.text);
    EnterRoomWith(kRoom, {}, Point{400, 200});
    Sprite(chain.rest)->Show(1, 0);
    bool replaced = false;
    everyFrame = [&] {
      replaced =
          replaced || (Object(chain.played.front().clip).visible && !Object(chain.rest).visible);
    };
    SayHooked(chain.text, 0);
    everyFrame = nullptr;
    EXPECT_TRUE(replaced);
    ASSERT_TRUE(RunUntil(
        [&] { return !Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached(); }, 400));
    Frames(2);
    EXPECT_TRUE(Object(chain.rest).visible);
    EXPECT_EQ(Clip(chain.rest)->GetPlayState(), PLAY_PLAYING);
    for (const Played& step : chain.played) {
      EXPECT_FALSE(Object(step.clip).visible) << std::hex << step.clip;
      EXPECT_EQ(Clip(step.clip)->m_nFps, 3 + 3 * (chain.text == 38007)) << std::hex << step.clip;
      EXPECT_EQ(Clip(step.clip)->m_nRepeat, step.passes) << std::hex << step.clip;
    }
  }

  // The sixth character held, so that the hub does not leave yet for the
  // room that clears the flag.
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Lock(kCharacter6, true);
  Hook(false, 38020, 0, 2);
  EXPECT_EQ(Var(VarHubConversationADone), 1);
  EXPECT_EQ(Var(VarHubConversationBDone), 0);
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Lock(kCharacter6, true);
  Hook(false, 38039, 0, 2);
  EXPECT_EQ(Var(VarHubConversationBDone), 1);
  EXPECT_EQ(Var(VarHubConversationADone), 0);
  EXPECT_EQ(Items(), (ItemList{0xA0347}));
  EXPECT_EQ(Journal("text"), (Lines{"text- 29054"}));
}

TEST_F(Room800002HooksTest, Lines29158And29243SwitchTextsWhicheverComesSecond) {
  struct Case {
    const char* name;
    VarValues flags;
    std::vector<uint32_t> lines;
    Lines texts;
    int32_t flag24, flag20;
  };
  const Case cases[] = {
      {"29158 first", {}, {29158}, {"text+ 29160"}, 1, 0},
      {"29158 after 29243", {}, {29243, 29158}, {"text+ 29270"}, 1, 1},
      {"29243 after 29158",
       {},
       {29158, 29243},
       {"text+ 29160", "text+ 29270", "text- 29160"},
       1,
       1},
      {"29243 with flag 19",
       {{StoryFlag19, 1}},
       {29158, 29243},
       {"text+ 29160", "text+ 29185"},
       1,
       1},
      {"29243 alone", {}, {29243}, {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomWith(kRoom, c.flags, Point{400, 200});
    for (uint32_t line : c.lines) Hook(false, line, 0, 2);
    EXPECT_EQ(Journal("text"), c.texts);
    EXPECT_EQ(Var(StoryFlag24), c.flag24);
    EXPECT_EQ(Var(StoryFlag20), c.flag20);
  }
}

TEST_F(Room800002HooksTest, Line27094PlaysTheInterlude) {
  EnterRoomWith(kRoom, {}, Point{400, 200});
  Hook(false, 27094, 0, 10);
  EXPECT_EQ(Journal("cutscene "), (Lines{"cutscene 0x400008"}));
}

// The texts next to the hooked ones (and to those of the hooks' lists),
// before and after their lines, change nothing.
TEST_F(Room800002HooksTest, TheTextsBesideTheHookedOnesDoNothing) {
  const uint32_t texts[] = {
      27093, 27095, 29015, 29017, 29019, 29038, 29040, 29045, 29047, 29148, 29150, 29157, 29159,
      29161, 29163, 29165, 29167, 29169, 29171, 29173, 29175, 29177, 29179, 29181, 29183, 29185,
      29187, 29189, 29191, 29193, 29195, 29197, 29199, 29201, 29210, 29212, 29213, 29215, 29216,
      29218, 29221, 29223, 29225, 29227, 29230, 29232, 29235, 29237, 29239, 29241, 29242, 29244,
      29274, 29276, 29278, 29280, 29282, 29285, 38001, 38003, 38005, 38008, 38010, 38013, 38016,
      38018, 38019, 38021, 38022, 38024, 38027, 38029, 38031, 38032, 38034, 38038, 38040};
  EnterRoomWith(kRoom, {}, Point{300, 200});
  // The characters held, so that their idle clips stay as they are.
  for (uint32_t character = 0x1003C1; character <= 0x1003C7; ++character) Lock(character, true);
  Lock(0x1004A4, true);
  std::vector<uint32_t> objects;
  for (uint32_t id = 0x21D01; id <= 0x21D65; ++id) {
    if (id != 0x21D4B) objects.push_back(id);
  }
  for (uint32_t id = 0x108C1; id <= 0x108CE; ++id) objects.push_back(id);
  ExpectTextsChangeNothing(texts, 0x1E0001, 0x1E0013, objects);
}

}  // namespace
}  // namespace hooks
}  // namespace kit::room800002
