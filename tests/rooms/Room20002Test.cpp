// Room 0x20002 on the room kit: its start from room 0x20001 and after a
// load, the state it rebuilds, the door and the exit it opens, the item
// scene, the clip picked up, the reactions dialogue raises and the line
// hooks.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/SharedVars.h"
#include "rooms/area2/Room20002Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room20002 {
namespace {

constexpr uint32_t kRoom = 0x20002;
using ::room20002::kDoor;
using ::room20002::kGiver;
using ::room20002::kOther;
using ::room20002::kPickUp;
using ::room20002::kPicture;
using ::room20002::kSceneDone;
using ::room20002::kSecondDoor;
using ::room20002::kSitter;
using ::room20002::kTarget;
using ::room20002::kTargetDone;

using Lines = std::vector<std::string>;

class Room20002Test : public ItemsOverExitTest {
 protected:
  void SetUp() override {
    ItemsOverExitTest::SetUp();
    quiet = {"room 0x20002", "track 0xc0003 fade 1 loop 28-134427"};
  }
  void Enter(const VarValues& vars = {}) { EnterRoomWith(kRoom, vars); }
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

TEST_F(Room20002Test, StartPlacesTheHeroOnlyWhenItCameThroughTheDoor) {
  RunRoomScenario({.name = "from 0x20001",
                   .room = kRoom,
                   .vars = {{kCameFrom20001, 1}},
                   .inputs = {Wait(20)},
                   .expectVars = {{kCameFrom20001, 0}, {kCameFrom20002, 1}}});
  EXPECT_EQ(Hero().pos, Point(212, 170));
  EXPECT_EQ(Hero().facing, 0);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0003 fade 1 loop 28-134427"});
  EXPECT_TRUE(Visible(0x20718)) << "the first shared speaking character stands here";
  EXPECT_FALSE(Visible(0x2093A));
  EXPECT_EQ(Object(0x20718).pos, Point(182, 85));

  EnterRoom(kRoom);
  Scene().GetHero()->SetPosition(100, 200);
  LoadSavedGame(kRoom, {250, 210}, 90);
  EXPECT_EQ(Hero().pos, Point(250, 210)) << "a load places by the saved game";
  EXPECT_EQ(Var(kCameFrom20002), 1);
}

// A hero hidden by the room he comes from (a pose of its scene) is seen
// again here.
TEST_F(Room20002Test, AHiddenHeroIsShownOnArrival) {
  EXPECT_TRUE(HeroSeenAfterArrivingHidden(kRoom));
}

TEST_F(Room20002Test, StartRebuildsTheRoomFromTheVariables) {
  struct Case {
    const char* name;
    VarValues vars;
    std::vector<std::pair<uint32_t, bool>> visible;
  };
  const Case cases[] = {
      {"a new game",
       {},
       {{kPicture, true},
        {kPickUp, false},
        {kTarget, true},
        {kTargetDone, false},
        {0x2072E, false},
        {kGiver, true},
        {0x2071B, false}}},
      {"picture taken", {{0x70002, 1}}, {{kPicture, false}}},
      {"clip revealed", {{0x70006, 1}}, {{kPickUp, true}}},
      {"clip revealed and taken", {{0x70006, 1}, {0x70005, 1}}, {{kPickUp, false}}},
      {"clip taken, never revealed", {{0x70005, 1}}, {{kPickUp, false}}},
      {"scene done", {{kSceneDone, 1}}, {{kTarget, false}, {kTargetDone, true}}},
  };
  for (const Case& c : cases) {
    RunRoomScenario({.name = c.name, .room = kRoom, .vars = c.vars, .inputs = {Wait(1)}});
    for (const auto& [id, visible] : c.visible) {
      EXPECT_EQ(Visible(id), visible) << c.name << std::hex << " 0x" << id;
    }
  }
  RunRoomScenario({.name = "last frames", .room = kRoom, .vars = {{0x70006, 1}, {kSceneDone, 1}}});
  EXPECT_EQ(Object(kPickUp).frame, 4);
  EXPECT_EQ(Object(kTargetDone).frame, 5);
  RunRoomScenario({.name = "door shut", .room = kRoom});
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(UseWord(kDoor), u"Open");
  RunRoomScenario({.name = "door open", .room = kRoom, .vars = {{kDoor20001Open, 1}}});
  EXPECT_EQ(Object(kDoor).frame, 6);
  EXPECT_EQ(UseWord(kDoor), u"Close");
}

TEST_F(Room20002Test, TheDoorIsTheExitWhileItStandsOpen) {
  const std::pair<Scenario, uint32_t> scenarios[] = {
      {{.name = "tap walks, then leaves",
        .room = kRoom,
        .vars = {{kDoor20001Open, 1}, {kCameFrom20001, 1}},
        .inputs = {{Input::kTap, 200, 120}, Wait(200)}},
       0x20001},
      {{.name = "double tap leaves at once",
        .room = kRoom,
        .vars = {{kDoor20001Open, 1}},
        .inputs = {{Input::kDoubleTap, 200, 120}, Wait(1)}},
       0x20001},
      {{.name = "shut", .room = kRoom, .inputs = {{Input::kDoubleTap, 200, 120}, Wait(2)}}, kRoom},
      {{.name = "a tap elsewhere during the walk",
        .room = kRoom,
        .vars = {{kDoor20001Open, 1}, {kCameFrom20001, 1}},
        .inputs = {{Input::kTap, 200, 120}, Wait(1), {Input::kTap, 100, 220}, Wait(200)}},
       kRoom},
  };
  for (const auto& [scenario, room] : scenarios) RunRoomScenario(scenario, room);
  // An item dropped in the doorway on nothing the player can act on is a
  // tap there.
  const ItemsOverExit doorways[] = {
      {.name = "the open doorway",
       .room = kRoom,
       .at = {200, 120},
       .tapTarget = 0x20001,
       .item = 0xA00A1,
       .other = kItemOfAnotherRoom,
       .vars = {{kDoor20001Open, 1}, {kCameFrom20001, 1}}},
      {.name = "the shut doorway",
       .room = kRoom,
       .at = {200, 120},
       .tapTarget = kRoom,
       .item = 0xA00A1,
       .other = kItemOfAnotherRoom,
       .vars = {{kCameFrom20001, 1}}},
  };
  for (const ItemsOverExit& doorway : doorways) CheckItemsOverExit(doorway);
  Enter({{kDoor20001Open, 1}});
  Move(200, 120);
  EXPECT_EQ(CursorShape(), 3);
  Frame(EVT_ITEM_HOVER, 0, 0, 200, 120);
  EXPECT_NE(CursorShape(), 3);
  Frames(300);
  EXPECT_EQ(CurrentRoom(), kRoom) << "an item dragged over the exit";
  Enter();
  Move(200, 120);
  EXPECT_NE(CursorShape(), 3) << "door shut";
}

TEST_F(Room20002Test, TheDoorTogglesOnEachUse) {
  Enter({{kCameFrom20001, 1}});
  for (int32_t open : {1, 0, 1}) {
    Verb(EVT_USE, kDoor);
    ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == (open != 0 ? 6 : 1); }, 200));
    EXPECT_EQ(Var(kDoor20001Open), open);
    EXPECT_EQ(UseWord(kDoor), open != 0 ? u"Close" : u"Open");
    // The hero's gesture 4 is aimed at the door.
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(212, 155));
  }
  // Looking at the door, or using the other door, leaves it open.
  for (auto [type, object] : {std::pair{EVT_LOOK, kDoor}, std::pair{EVT_USE, kSecondDoor}}) {
    SCOPED_TRACE(type);
    Verb(type, object);
    Frames(100);
    EXPECT_EQ(Var(kDoor20001Open), 1);
    EXPECT_EQ(Object(kDoor).frame, 6);
  }
}

TEST_F(Room20002Test, TheItemSetsOffTheSceneOnce) {
  for (bool reversed : {false, true}) {
    // The character's shadow goes with the scene only with the setting.
    shadows = reversed;
    Enter({{kCameFrom20001, 1}});
    // The item comes from another room; its icon here is one of this room's.
    m_state.DefineItem(0xA0241, 0x400A1);
    Scene().AddItem(0xA0241);
    // The scene walks the hero to the clip and hands the item over there,
    // the item as the first object or, dropped the other way round, as the
    // second.
    if (reversed) {
      Frame(EVT_ITEM_USE, kTarget, 0xA0241, 0, 0);
    } else {
      DropItem(0xA0241, kTarget);
    }
    ASSERT_TRUE(RunUntil([&] { return !Scene().IsInputEnabled(); }, 200));
    Frame();
    EXPECT_FALSE(Hero().visible);
    EXPECT_TRUE(Visible(0x2070C));
    EXPECT_EQ(Visible(0x105A3), shadows);
    if (shadows) {
      EXPECT_EQ(Object(0x105A3).pos, Point(135, 81));
    }
    EXPECT_EQ(Clip(0x2070C)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(0x2070C)->GetFps(), 5);
    // Each clip of the scene as it comes up: its passes and rate.
    for (auto [clip, passes, fps] :
         {std::tuple{0x2070Au, 2u, 3}, std::tuple{0x2070Bu, 2u, 3}, std::tuple{0x2070Du, 1u, 3}}) {
      ASSERT_TRUE(RunUntil([&, id = clip] { return Visible(id); }, 200)) << std::hex << clip;
      EXPECT_EQ(Clip(clip)->m_nRepeat, passes) << std::hex << clip;
      EXPECT_EQ(Clip(clip)->GetFps(), fps) << std::hex << clip;
    }
    // The clip the item was used on plays forward once with the last.
    EXPECT_EQ(Clip(kTarget)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(kTarget)->m_nRepeat, 1u);
    EXPECT_EQ(Clip(kTarget)->m_nDirection, 0);
    ASSERT_TRUE(RunUntil([&] { return Var(kSceneDone) == 1; }, 200));
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Hero().visible);
    EXPECT_TRUE(Visible(kTargetDone));
    EXPECT_FALSE(Visible(kTarget));
    EXPECT_FALSE(Visible(0x2070D));
    EXPECT_FALSE(Visible(0x105A3));
    EXPECT_EQ(Object(kTargetDone).frame, 5);
    for (const char* sound : {"sound 0xd00a3", "sound 0xd00a2", "sound 0xd00a1"}) {
      EXPECT_FALSE(Journal(sound).empty()) << sound;
    }
  }
  // Used again on the clip the scene started from, either way round: the
  // scene has run and nothing happens.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "the clip on the item" : "the item on the clip");
    journal.clear();
    if (reversed) {
      Frame(EVT_ITEM_USE, kTarget, 0xA0241, 0, 0);
    } else {
      DropItem(0xA0241, kTarget);
    }
    Frames(100);
    EXPECT_TRUE(Journal("sound").empty()) << "the scene has run";
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Hero().visible);
    EXPECT_FALSE(Visible(kTarget));
    EXPECT_FALSE(Visible(0x2070C));
    EXPECT_TRUE(Visible(kTargetDone));
  }
}

// Only that item on that clip sets the scene off: another item on the
// clip, or the item on another object, either way round, does nothing.
TEST_F(Room20002Test, OnlyTheItemOnItsClipSetsOffTheScene) {
  const struct {
    const char* name;
    uint32_t a, b;
  } cases[] = {
      {"another item on the clip", 0xA00A1, kTarget},
      {"the clip under another item", kTarget, 0xA00A1},
      {"the item on the door", 0xA0241, kDoor},
      {"the door under the item", kDoor, 0xA0241},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({{kCameFrom20001, 1}});
    m_state.DefineItem(0xA0241, 0x400A1);
    for (uint32_t item : {0xA0241u, 0xA00A1u}) Scene().AddItem(item);
    Frame(EVT_ITEM_USE, static_cast<int32_t>(c.a), static_cast<int32_t>(c.b), 0, 0);
    Frames(20);
    EXPECT_TRUE(Scene().IsInputEnabled());
    EXPECT_TRUE(Hero().visible);
    EXPECT_FALSE(Visible(0x2070C));
    EXPECT_EQ(Var(kSceneDone), 0);
  }
}

TEST_F(Room20002Test, TheRevealedClipIsPickedUp) {
  Enter({{0x70006, 1}});
  // Looked at, talked to, or another object used: the clip stays.
  Verb(EVT_LOOK, kPickUp);
  Verb(EVT_TALK, kPickUp);
  Verb(EVT_USE, 0xE0601);
  Frames(100);
  EXPECT_EQ(Var(0x70005), 0);
  EXPECT_TRUE(Visible(kPickUp));
  EXPECT_TRUE(Items().empty());
  Verb(EVT_USE, kPickUp);
  // He takes it with his gesture 3, stopped at the place in front of it.
  std::set<int> actions;
  ASSERT_TRUE(RunUntil(
      [&] {
        actions.insert(Scene().GetHero()->m_nAction);
        return Var(0x70005) == 1;
      },
      200));
  EXPECT_EQ(actions.count(3), 1u);
  EXPECT_EQ(Scene().GetHero()->m_ptTarget, Point(150, 230));
  EXPECT_FALSE(Visible(kPickUp));
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA00A2});
}

TEST_F(Room20002Test, ReactionsWaitUntilTheCharacterIsFree) {
  const struct {
    const char* name;
    uint32_t var;
    uint32_t group;
    std::vector<std::pair<uint32_t, bool>> visible;
    uint32_t listen;
    Lines lines;
    // A character who leaves gives the scene back to the hero.
    bool heroBack;
  } cases[] = {
      {"0x7000A",
       0x7000A,
       kGiver,
       {{0x20723, true}, {0x2071B, false}},
       0x20723,
       {"line 7101:0"},
       false},
      {"0x7000B", 0x7000B, kGiver, {{kGiver, false}}, 0x20728, {}, true},
      {"0x7000C", 0x7000C, kOther, {{kOther, false}}, 0x20722, {}, true},
      {"0x7000D",
       0x7000D,
       kOther,
       {{0x2072F, true}, {0x20722, false}},
       0x2072F,
       {"line 7080:0"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    Scene().GetHero()->Show(0, 0);
    Sprite(c.group)->Show(1, 1);
    Sprite(c.group)->Lock();
    SetVar(c.var, 1);
    Frames(3);
    EXPECT_EQ(Var(c.var), 1);
    Sprite(c.group)->Unlock();
    Frame();
    EXPECT_EQ(Var(c.var), 0);
    for (const auto& [id, visible] : c.visible) EXPECT_EQ(Visible(id), visible) << std::hex << id;
    EXPECT_EQ(GroupListen(c.group), c.listen);
    EXPECT_EQ(Hero().visible, c.heroBack);
    ASSERT_TRUE(RunUntilTalkDone());
    EXPECT_EQ(Journal("line"), c.lines);
  }
  // The hero's line 7068 and the gift's clip, each once its character is free.
  Enter();
  Sprite(kSitter)->Lock();
  SetVar(0x70007, 1);
  SetVar(0x70009, 1);
  Sprite(0x2071B)->Show(1, 1);
  Frames(2);
  EXPECT_EQ(Var(0x70007), 1);
  EXPECT_EQ(Var(0x70009), 0);
  EXPECT_FALSE(Visible(0x2071B));
  Sprite(kSitter)->Unlock();
  Frame();
  EXPECT_EQ(Var(0x70007), 0);
  EXPECT_EQ(Journal("text+"), Lines{"text+ 7068"});
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Journal("line"), Lines{"line 7068:0"});
}

// How a clip of a hook was last played: its passes, rate and direction.
struct ClipPlayed {
  uint32_t id;
  uint32_t passes;
  int fps;
  int direction = 0;
};

struct HookCase {
  const char* name;
  bool before;
  uint32_t text;
  int line = 0;
  // Shown before the hook, as the conversation before it leaves them.
  std::vector<uint32_t> shown = {};
  VarValues expectVars = {};
  std::vector<std::pair<uint32_t, bool>> visible = {};
  std::vector<uint32_t> expectItems = {};
  bool heroVisible = true;
  std::vector<ClipPlayed> played = {};
  // The hero's facing after the hook (he faces 270 before it).
  std::optional<int> facing = {};
  // The characters the conversation holds, the line said through the talk
  // controller (the hook posted alone when none): a hook's unforced show or
  // hide of their clips is ignored. A hook before the line has run once the
  // line plays: its `visible` column is read then.
  std::vector<uint32_t> held = {};
  // Each seen shown at some frame while the line is said.
  std::vector<uint32_t> seenShown = {};
  // Each seen hidden at a frame the first of `seenShown` was shown.
  std::vector<uint32_t> hiddenMeanwhile = {};
};

TEST_F(Room20002Test, TheLineHooksStageTheConversations) {
  const HookCase cases[] = {
      {.name = "7100 hands over the picture",
       .before = true,
       .text = 7100,
       .expectVars = {{0x70002, 1}},
       .visible = {{0x2071B, true}, {0x2071A, false}, {kPicture, false}},
       .expectItems = {0xA00A3},
       .heroVisible = false,
       .played = {{0x2071A, 1, 10}},
       .held = {kGiver},
       .seenShown = {0x2071A}},
      {.name = "7110 brings the hero back",
       .before = false,
       .text = 7110,
       .shown = {0x2071A, 0x2071B, 0x2070E},
       // The gift's clip goes too, the giver being free.
       .expectVars = {{0x70009, 0}},
       .visible = {{0x2071A, false}, {0x2071B, false}, {0x2070E, false}},
       .held = {kGiver, kOther}},
      {.name = "7101",
       .before = true,
       .text = 7101,
       .visible = {{0x2072B, true}, {0x20721, false}},
       .played = {{0x20721, 3, 3}},
       .held = {kGiver},
       .seenShown = {0x20721}},
      {.name = "7102",
       .before = true,
       .text = 7102,
       .visible = {{0x20723, true}, {0x2072B, true}, {0x20721, false}},
       .played = {{0x20721, 4, 5}},
       .held = {kGiver},
       .seenShown = {0x20721}},
      {.name = "7110 before its line",
       .before = true,
       .text = 7110,
       .visible = {{0x20723, true}, {0x2072B, true}, {0x20721, false}},
       .played = {{0x20721, 7, 7}},
       .held = {kGiver},
       .seenShown = {0x20721}},
      {.name = "7067 before its first line",
       .before = true,
       .text = 7067,
       .visible = {{0x20716, true}},
       .heroVisible = false,
       .held = {kSitter}},
      {.name = "7067 before another line", .before = true, .text = 7067, .line = 1},
      {.name = "7067 after its eleventh line",
       .before = false,
       .text = 7067,
       .line = 10,
       // The hero's line 7068 follows at once, the sitter being free.
       .expectVars = {{0x70006, 1}, {0x70007, 0}},
       .visible = {{kPickUp, true}, {0x20722, true}, {0x20714, false}, {0x20717, false}},
       .expectItems = {0xA00A1},
       .heroVisible = false,
       // The sitter's clip plays forward, then backward; the hero, shown
       // between them, turns to 45 before he stands in for the other.
       .played = {{0x20717, 1, 8, 1}, {0x20714, 1, 4}, {kPickUp, 1, 10}},
       .facing = 45,
       .held = {kSitter, kOther},
       .seenShown = {0x20717, 0x20714},
       // Shown by the hook before the text's first line.
       .hiddenMeanwhile = {0x20716}},
      {.name = "7067 after another line", .before = false, .text = 7067, .line = 9},
      {.name = "7068 puts the sitter's clip away",
       .before = true,
       .text = 7068,
       .shown = {0x20717},
       .visible = {{0x20717, false}}},
      {.name = "7070 plays the clip",
       .before = true,
       .text = 7070,
       .visible = {{0x20722, true}},
       .played = {{0x20713, 1, 4}},
       .held = {kOther},
       .seenShown = {0x20713}},
      {.name = "7071 only pauses",
       .before = true,
       .text = 7071,
       .visible = {{0x20722, false}},
       .held = {kOther}},
      {.name = "7072 plays the clip",
       .before = true,
       .text = 7072,
       .visible = {{0x20722, true}},
       .held = {kOther},
       .seenShown = {0x20713}},
      {.name = "7077 plays the clip",
       .before = true,
       .text = 7077,
       .visible = {{0x20722, true}},
       .held = {kOther},
       .seenShown = {0x20713}},
      {.name = "7050", .before = false, .text = 7050, .visible = {{0x20719, false}}},
      {.name = "7082",
       .before = false,
       .text = 7082,
       // The other listening, as its conversation leaves it.
       .shown = {0x20722, 0x2072F},
       .visible = {{0x20714, false}, {0x20722, false}, {0x2072F, false}, {0x105A3, false}},
       .played = {{0x20714, 1, 4, 1}},
       .held = {kOther},
       .seenShown = {0x20714}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    for (uint32_t id : c.shown) Sprite(id)->Show(1, 1);
    Scene().GetHero()->m_nFacing = 270;
    Scene().GetHero()->m_nWantedFacing = 270;
    HeldLineWatch watch;
    if (c.held.empty()) {
      Hook(c.before, c.text, c.line, 300);
    } else {
      watch = SayHeldWatched(c.text, c.line, c.held, c.seenShown, c.hiddenMeanwhile, c.visible);
      // The conversation is over: what waited for its characters follows.
      Frame();
      ASSERT_TRUE(RunUntilTalkDone());
    }
    for (const auto& [id, value] : c.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    for (const auto& [id, visible] : c.visible) {
      const int flag = c.before && !c.held.empty() ? watch.asSaid[id] : Object(id).visibleFlag;
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << "object 0x" << id;
    }
    for (uint32_t id : c.seenShown)
      EXPECT_EQ(watch.seen.count(id), 1u) << std::hex << "seen 0x" << id;
    for (uint32_t id : c.hiddenMeanwhile) {
      EXPECT_EQ(watch.hidden.count(id), 1u) << std::hex << "hidden meanwhile 0x" << id;
    }
    EXPECT_EQ(Items(), c.expectItems);
    EXPECT_EQ(Hero().visible, c.heroVisible);
    for (const ClipPlayed& clip : c.played) {
      SCOPED_TRACE(testing::Message() << std::hex << "clip 0x" << clip.id);
      EXPECT_EQ(Clip(clip.id)->m_nRepeat, clip.passes);
      EXPECT_EQ(Clip(clip.id)->GetFps(), clip.fps);
      EXPECT_EQ(Clip(clip.id)->m_nDirection, clip.direction);
    }
    if (c.facing) {
      EXPECT_EQ(Hero().facing, *c.facing);
    }
  }
}

// The picture the giver hands over goes as its clip shows the fourth frame,
// not before.
TEST_F(Room20002Test, ThePictureGoesAtTheGiversFourthFrame) {
  Enter();
  bool goneEarly = false;
  bool goneAtFourth = false;
  everyFrame = [&] {
    const ObjectState clip = Object(0x2071A);
    if (!clip.visible) return;
    goneEarly = goneEarly || (clip.frame < 4 && !Visible(kPicture));
    goneAtFourth = goneAtFourth || (clip.frame == 4 && !Visible(kPicture));
  };
  Lock(kGiver, true);
  SayHooked(7100, 0);
  everyFrame = nullptr;
  Lock(kGiver, false);
  EXPECT_FALSE(goneEarly);
  EXPECT_TRUE(goneAtFourth);
}

TEST_F(Room20002Test, After7067TheSittersClipIsPutAwayBeforeTheHerosLine) {
  Enter();
  // The sitter still talking: the hero's line 7068 waits, the clip is away.
  Sprite(kSitter)->Lock();
  Hook(false, 7067, 10, 300);
  EXPECT_FALSE(Visible(0x20717));
  EXPECT_TRUE(Visible(kPickUp));
  EXPECT_EQ(Var(0x70007), 1);
  EXPECT_TRUE(Journal("line").empty());
}

// The text after each hooked one (or after each hooked range) is not hooked:
// its lines, before or after, move nothing.
TEST_F(Room20002Test, TheTextsNextToTheHookedOnesChangeNothing) {
  Enter();
  journal.clear();
  const int facing = Hero().facing;
  for (uint32_t text : {7051u, 7066u, 7068u, 7069u, 7080u, 7083u, 7103u, 7111u}) {
    for (int line : {0, 10}) {
      // Line 7068 has a hook of its own before it.
      if (text != 7068) Hook(true, text, line, 2);
      Hook(false, text, line, 2);
    }
    EXPECT_TRUE(Story().empty()) << text;
    EXPECT_TRUE(Items().empty()) << text;
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_EQ(Hero().facing, facing) << text;
    EXPECT_TRUE(Visible(kPicture)) << text;
    for (uint32_t var : {0x70002u, 0x70006u, 0x70007u, 0x70009u}) {
      EXPECT_EQ(Var(var), 0) << text << std::hex << " 0x" << var;
    }
    for (uint32_t id : {0x2071Bu, 0x20716u, 0x20717u, 0x20722u, 0x20719u, 0x20714u, kPickUp}) {
      EXPECT_FALSE(Visible(id)) << text << std::hex << " 0x" << id;
    }
  }
}

TEST_F(Room20002Test, TheHeroTurnsWithTheLines) {
  for (auto [text, facing] : {std::pair{7068u, 45}, std::pair{7065u, 135}}) {
    Enter();
    Scene().GetHero()->m_nFacing = 270;
    Scene().GetHero()->m_nWantedFacing = 270;
    Hook(true, text, 0, 100);
    EXPECT_EQ(Hero().facing, facing) << text;
  }
}

TEST_F(Room20002Test, ThePauseOfALineHoldsTheDialogue) {
  struct Case {
    uint32_t text;
    uint8_t line;
    bool paused;
  };
  // Every line of each text pauses, whatever its index.
  for (auto [text, line, paused] :
       {Case{7071, 0, true}, Case{7073, 0, true}, Case{7074, 2, true}, Case{7075, 1, true},
        Case{7078, 0, true}, Case{7079, 3, true}, Case{7076, 0, false}, Case{7080, 0, false}}) {
    Enter();
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    room->PostDialogueHook(
        {.before = 1, .talkerIndex = 0, .textId = text, .lineIndex = line, .lineKind = 7});
    // 700 ms is about 18 frames of the kit's clock.
    Frames(12);
    EXPECT_EQ(room->IsHookThreadDetached(), paused) << text;
    Frames(12);
    EXPECT_FALSE(room->IsHookThreadDetached()) << text;
  }
}

// The other character's clip before a line, then the pause: 7070 and 7072
// hold the dialogue for the clip and the pause, 7077 for the clip alone,
// 7071 for the pause alone.
TEST_F(Room20002Test, TheClipAndThePauseBeforeALineAddUp) {
  const auto held = [this](uint32_t text) {
    Enter();
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    room->PostDialogueHook(
        {.before = 1, .talkerIndex = 0, .textId = text, .lineIndex = 1, .lineKind = 7});
    Frames(1);
    int frames = 0;
    for (; room->IsHookThreadDetached() && frames < 200; ++frames) Frames(1);
    return frames;
  };
  const int clip = held(7077);
  const int pause = held(7071);
  // 700 ms is about 18 frames of the kit's clock; the clip of two frames
  // at 4 frames a second, with its finish seen a step later, about 15.
  EXPECT_NEAR(pause, 18, 2);
  EXPECT_NEAR(clip, 15, 2);
  for (uint32_t text : {7070u, 7072u}) EXPECT_NEAR(held(text), clip + pause, 2) << text;
}

}  // namespace
}  // namespace kit::room20002
