// Room 0x20004's line hooks on the room kit, before and after their lines:
// the hero's answers and gestures, the items, the second character sent
// away and back, the door opened by the lines and the knocking, the first
// character's sequences, the gathering of the five pictures and the third
// character's leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "dialogue/Talker.h"
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/area2/Room20004Page.h"
#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room20004hooks {
namespace {

constexpr uint32_t kRoom = 0x20004;
using ::room20004::kDepartureDue;
using ::room20004::kDoorFirst;
using ::room20004::kDoorSecond;
using ::room20004::kDoorSecondForm;
using ::room20004::kIntroRan;
using ::room20004::kSecond;
using ::room20004::kSecondAway;
using ::room20004::kThird;

using Lines = std::vector<std::string>;

class Room20004HooksTest : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x20004", "sound 0xd00e3"};
  }
  void Enter(VarValues vars = {}) {
    vars.insert(vars.begin(), {kIntroRan, 1});
    EnterRoomWith(kRoom, vars);
  }
  bool Visible(uint32_t id) const { return Object(id).visible; }
};

// The characters of the room, held by a conversation they all spoke in;
// the second character is not in the conversations that send it away or
// bring it back.
const std::vector<uint32_t> kAllHeld = {
    ::room20004::kFirst,   kSecond, kThird, ::room20004::kFourth, ::room20004::kFifth,
    ::room20004::kSequence};
const std::vector<uint32_t> kAllButSecond = {::room20004::kFirst, kThird, ::room20004::kFourth,
                                             ::room20004::kFifth, ::room20004::kSequence};

// A case with characters held says its line through the talk controller:
// the hook before it has run once the line plays (its `visible` column is
// read then), the hook after it once the talk is done. The others post
// their hook alone, for the talk it leads into.
struct HookCase {
  const char* name;
  bool before;
  uint32_t text;
  int line = 0;
  std::vector<uint32_t> held = {};
  VarValues vars = {};
  std::vector<uint32_t> items = {};
  VarValues expectVars = {};
  std::vector<std::pair<uint32_t, bool>> visible = {};
  std::optional<std::vector<uint32_t>> expectItems = {};
  std::optional<int> facing = {};
  std::optional<Point> heroPos = {};
  Lines sounds = {};
  // The lines said, in order.
  std::optional<Lines> lines = {};
  uint32_t room = kRoom;
  // The talk goes on from the line said to the hero's choices after it.
  bool choices = false;
  // Each seen shown at some frame while the line is said.
  std::vector<uint32_t> seenShown = {};
  // Each seen hidden at a frame the first of `seenShown` was shown.
  std::vector<uint32_t> hiddenMeanwhile = {};
};

TEST_F(Room20004HooksTest, TheHooksStageTheLines) {
  const HookCase cases[] = {
      // Before the lines.
      {.name = "9191 with the condition: 9192 at once",
       .before = true,
       .text = 9191,
       .vars = {{kRoom20004Condition, 1}},
       .expectVars = {{StoryFlag14, 0}},
       .lines = Lines{"line 9192:0"}},
      {.name = "9191 without: story flag 14, answered once free",
       .before = true,
       .text = 9191,
       .expectVars = {{StoryFlag14, 0}},
       .lines = Lines{"line 9192:0"}},
      // The talk goes on from the answer, through the answers of the
      // points after, to the remark their conditions bring.
      {.name = "9030, line 1: its answer",
       .before = true,
       .text = 9030,
       .line = 1,
       .lines = Lines{"line 9031:0", "line 9034:0", "line 9037:0", "line 9279:0", "line 9039:0"}},
      {.name = "9064",
       .before = true,
       .text = 9064,
       .lines = Lines{"line 9065:0", "line 9330:0", "line 9066:0"}},
      {.name = "9048",
       .before = true,
       .text = 9048,
       .lines = Lines{"line 9049:0", "line 9052:0", "line 9335:0", "line 9054:0"}},
      {.name = "9322: 9325",
       .before = true,
       .text = 9322,
       .lines = Lines{"line 9325:0"},
       .choices = true},
      {.name = "9320: 9325",
       .before = true,
       .text = 9320,
       .lines = Lines{"line 9325:0"},
       .choices = true},
      {.name = "9324: 9325",
       .before = true,
       .text = 9324,
       .lines = Lines{"line 9325:0"},
       .choices = true},
      {.name = "9321: 9325",
       .before = true,
       .text = 9321,
       .lines = Lines{"line 9325:0"},
       .choices = true},
      {.name = "9323: 9325",
       .before = true,
       .text = 9323,
       .lines = Lines{"line 9325:0"},
       .choices = true},
      {.name = "9319: nothing", .before = true, .text = 9319, .lines = Lines{}},
      {.name = "9042: a gesture", .before = true, .text = 9042, .heroPos = Point{150, 200}},
      {.name = "9079: toward the door", .before = true, .text = 9079, .facing = 225},
      {.name = "9093: the picture",
       .before = true,
       .text = 9093,
       .held = kAllHeld,
       .expectVars = {{0x90003, 1}},
       .visible = {{0x105E3, false}},
       .expectItems = std::vector<uint32_t>{0xA00E4}},
      {.name = "9136: away",
       .before = true,
       .text = 9136,
       .held = kAllButSecond,
       .expectVars = {{kSecondAway, 1}},
       .visible = {{kSecond, false}, {0x105E2, false}}},
      {.name = "9138, line 2: back all the same",
       .before = true,
       .text = 9138,
       .line = 2,
       .vars = {{kSecondAway, 1}},
       .expectVars = {{kSecondAway, 0}},
       .visible = {{0x20908, true}}},
      {.name = "9138: back",
       .before = true,
       .text = 9138,
       .held = kAllButSecond,
       .vars = {{kSecondAway, 1}},
       .expectVars = {{kSecondAway, 0}},
       .visible = {{0x20908, true}}},
      {.name = "9329: an item for another, with news",
       .before = true,
       .text = 9329,
       .held = kAllButSecond,
       .items = {0xA00E3},
       .expectVars = {{kSecondAway, 1}, {0xD0000015, 0}, {0xD000000C, 1}},
       .visible = {{kSecond, false}, {0x105E2, true}},
       .expectItems = std::vector<uint32_t>{0xA00E2}},
      {.name = "9075: the knocking starts the sequence",
       .before = true,
       .text = 9075,
       .held = kAllHeld,
       .vars = {{kDoorSecondForm, 1}, {0xA000D, 1}},
       .visible = {{0x2090C, true}, {0x2093F, false}}},
      // After the lines.
      {.name = "9069: the knocking starts the sequence",
       .before = false,
       .text = 9069,
       .held = kAllHeld,
       .vars = {{kDoorSecondForm, 1}, {0xA000D, 1}},
       .visible = {{0x2090C, true}, {0x2093F, false}}},
      {.name = "9073: the first door opens, then the departure",
       .before = false,
       .text = 9073,
       .vars = {{kDoorSecondForm, 1}},
       .expectVars = {{kDoor20004Open, 1}, {kDepartureDue, 0}},
       .sounds = {"sound 0xd00e1"},
       .room = 0x20005},
      {.name = "9083: the second door",
       .before = false,
       .text = 9083,
       .expectVars = {{kDoor20004Open, 1}},
       .room = 0x20005},
      {.name = "9279", .before = false, .text = 9279, .facing = 135},
      {.name = "9335", .before = false, .text = 9335, .facing = 135},
      {.name = "9273: the gathering",
       .before = false,
       .text = 9273,
       .held = kAllHeld,
       .expectVars = {{0x90012, 1}, {0x9001A, 0}},
       .visible = {{0x20938, false}, {0x20949, false}, {0x105E4, false}},
       .expectItems = std::vector<uint32_t>{0xA00E1},
       .facing = 0,
       .lines = Lines{"line 9273:0", "line 9290:0"}},
      {.name = "9327: the third character leaves",
       .before = false,
       .text = 9327,
       .held = kAllHeld,
       .visible = {{kThird, false}, {0x20918, false}},
       .seenShown = {0x20918},
       .hiddenMeanwhile = {kThird}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.vars);
    for (uint32_t item : c.items) Scene().AddItem(item);
    CActor* hero = Scene().GetHero();
    hero->SetPosition(150, 200);
    hero->m_nWantedFacing = 90;
    hero->SetAction(ACTOR_DO_TURN);
    Frames(10);
    journal.clear();
    HeldLineWatch watch;
    if (c.held.empty()) {
      Hook(c.before, c.text, c.line, 400);
    } else {
      watch = SayHeldWatched(c.text, c.line, c.held, c.seenShown, c.hiddenMeanwhile, c.visible);
    }
    if (c.choices) {
      const auto* talker = dynamic_cast<const CTalker*>(Scene().GetMainTalker());
      ASSERT_NE(talker, nullptr);
      ASSERT_TRUE(RunUntil([talker] { return talker->GetState() == TS_CHOICES; }, 400));
    } else {
      ASSERT_TRUE(RunUntilTalkDone());
    }
    Frames(5);
    EXPECT_EQ(CurrentRoom(), c.room);
    for (const auto& [id, value] : c.expectVars) {
      EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
    }
    if (c.room != kRoom) continue;
    for (const auto& [id, visible] : c.visible) {
      const int flag = c.before && !c.held.empty() ? watch.asSaid[id] : Object(id).visibleFlag;
      EXPECT_EQ(flag, visible ? 1 : 0) << std::hex << "object 0x" << id;
    }
    for (uint32_t id : c.seenShown)
      EXPECT_EQ(watch.seen.count(id), 1u) << std::hex << "seen 0x" << id;
    for (uint32_t id : c.hiddenMeanwhile) {
      EXPECT_EQ(watch.hidden.count(id), 1u) << std::hex << "hidden meanwhile 0x" << id;
    }
    if (c.expectItems) {
      EXPECT_EQ(Items(), *c.expectItems);
    }
    if (c.facing) {
      EXPECT_EQ(Hero().facing, *c.facing);
    }
    if (c.heroPos) {
      EXPECT_EQ(Hero().pos, *c.heroPos);
    }
    const Lines sounds = Journal("sound");
    for (const std::string& sound : c.sounds) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound;
    }
    if (c.lines) {
      EXPECT_EQ(Journal("line"), *c.lines);
    }
  }
}

// The hero gestures where he stands, aimed at the point of each line: the
// heads of the questions (gesture 4), the picture taken and the second
// character sent away, called back and given the item (gesture 3).
TEST_F(Room20004HooksTest, TheHeroGesturesWhereHeStandsAimedAtTheLinesPoint) {
  const struct {
    uint32_t text;
    int line;
    int gesture;
    Point aim;
    VarValues vars;
  } cases[] = {
      {9027, 0, ACTOR_DO_GESTURE_4, {222, 207}, {}},
      {9042, 0, ACTOR_DO_GESTURE_4, {222, 207}, {}},
      {9057, 1, ACTOR_DO_GESTURE_4, {222, 207}, {}},
      {9093, 0, ACTOR_DO_GESTURE_3, {195, 236}, {}},
      {9136, 0, ACTOR_DO_GESTURE_3, {110, 217}, {}},
      {9138, 0, ACTOR_DO_GESTURE_3, {110, 217}, {{kSecondAway, 1}}},
      {9329, 0, ACTOR_DO_GESTURE_3, {110, 217}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Enter(c.vars);
    CActor* hero = Scene().GetHero();
    hero->SetPosition(150, 200);
    Hook(true, c.text, c.line, 0);
    std::set<int> gestures;
    for (int frame = 0; frame < 100; ++frame) {
      Frame();
      const int action = hero->m_nAction;
      if (action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_GESTURE_5) gestures.insert(action);
    }
    EXPECT_EQ(gestures, std::set<int>{c.gesture});
    EXPECT_EQ(hero->m_ptTarget, c.aim);
    EXPECT_EQ(Hero().pos, Point(150, 200));
  }
}

// The third character leaves on its own clip alone, the others hidden.
TEST_F(Room20004HooksTest, TheThirdCharacterLeavesOnItsOwnClip) {
  Enter();
  Sprite(0x2093C)->Show(1, 1);
  Hook(false, 9327, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Clip(0x20918)->GetPlayState() == PLAY_PLAYING; }, 20));
  EXPECT_TRUE(Visible(0x20918));
  EXPECT_FALSE(Visible(0x2093C));
  EXPECT_EQ(Clip(0x20918)->m_nRepeat, 1u);
  EXPECT_EQ(Clip(0x20918)->GetFps(), 8);
}

TEST_F(Room20004HooksTest, Line9077OpensTheDoorThatShows) {
  for (int32_t form : {0, 1}) {
    SCOPED_TRACE(form);
    Enter({{kDoorSecondForm, form}});
    Hook(false, 9077, 0, 2);
    const uint32_t door = form == 1 ? kDoorSecond : kDoorFirst;
    const uint32_t other = form == 1 ? kDoorFirst : kDoorSecond;
    ASSERT_TRUE(RunUntil([&] { return Var(kDepartureDue) == 1 || CurrentRoom() != kRoom; }, 200));
    EXPECT_EQ(Object(door).frame, 6);
    EXPECT_EQ(Object(other).frame, 1);
    EXPECT_EQ(Clip(door)->m_nDirection, 0);
  }
  // The door a line opened keeps its word and the hotspots in front.
  Enter({{kDoorSecondForm, 1}});
  Hook(false, 9083, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Var(kDoor20004Open) == 1; }, 5));
  EXPECT_EQ(UseWord(kDoorSecond), u"Knock on");
  EXPECT_TRUE(Scene().IsInteractive(0xE0802));
  EXPECT_TRUE(Scene().IsInteractive(0xE0804));
}

TEST_F(Room20004HooksTest, TheKnockingTakesTheHerosPlaceAndStartsTheSequence) {
  for (bool shadows : {false, true}) {
    for (uint32_t text : {9075u, 9081u, 9069u}) {
      SCOPED_TRACE(testing::Message() << text << (shadows ? " with shadows" : ""));
      this->shadows = shadows;
      Enter({{kDoorSecondForm, 1}, {0xA000D, 1}});
      Sprite(0x105E4)->SetPosition(0, 0);
      const bool before = text != 9069;
      Hook(before, text, 0, 1);
      ASSERT_TRUE(RunUntil([&] { return Visible(0x2093E); }, 200));
      EXPECT_FALSE(Hero().visible);
      EXPECT_EQ(Clip(0x2093E)->m_nRepeat, 1u);
      EXPECT_EQ(Hero().pos, Point(250, 216));
      EXPECT_EQ(Hero().facing, 225);
      const bool withShadow = shadows && before;
      EXPECT_EQ(Object(0x105E4).pos, withShadow ? Point(211, 210) : Point(0, 0));
      ASSERT_TRUE(RunUntil([&] { return Visible(0x2093F); }, 200));
      EXPECT_FALSE(Visible(0x2093E));
      EXPECT_EQ(Clip(0x2093F)->m_nRepeat, 4u);
      EXPECT_EQ(Journal("sound 0xd00e4"), Lines{"sound 0xd00e4"});
      ASSERT_TRUE(RunUntil([&] { return Hero().visible; }, 200));
      Frame();
      EXPECT_FALSE(Visible(0x2093F));
      EXPECT_TRUE(Visible(0x2090C) || Visible(0x2090F)) << "the sequence started";
      EXPECT_EQ(Clip(0x2090C)->m_nRepeat, 1u);
      EXPECT_EQ(UseWord(kDoorSecond), before ? u"Knock on" : u"Open");
    }
  }
}

// Said in the first character's conversation, which holds it: the hooks
// after the lines put its clips away and bring them back with force.
TEST_F(Room20004HooksTest, TheFirstCharactersSequencesFollowTheirLines) {
  Enter();
  Sprite(0x20928)->Show(1, 1);
  // How things stand as the bow first shows.
  std::optional<std::vector<bool>> atBow;
  everyFrame = [&] {
    if (atBow || !Visible(0x20904)) return;
    atBow = std::vector<bool>{Visible(0x20928), Visible(0x20912), Visible(0x20939)};
    EXPECT_EQ(Clip(0x20904)->m_nRepeat, 5u);
    EXPECT_EQ(Clip(0x20903)->GetPlayState(), PLAY_PLAYING);
    EXPECT_EQ(Clip(0x20903)->m_nRepeat, 1u);
  };
  Lock(::room20004::kFirst, true);
  SayHooked(9259, 0);
  everyFrame = nullptr;
  ASSERT_TRUE(atBow.has_value());
  EXPECT_EQ(*atBow, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Visible(0x20904));
  EXPECT_TRUE(Visible(0x20939));
  Lock(::room20004::kFirst, false);

  Enter();
  Sprite(0x20928)->Show(1, 1);
  std::optional<std::vector<bool>> atLayOut;
  bool secondSeen = false;
  everyFrame = [&] {
    secondSeen = secondSeen || Visible(0x20902);
    if (atLayOut || !Visible(0x20929)) return;
    atLayOut = std::vector<bool>{Visible(0x20928), Visible(0x20939)};
    EXPECT_EQ(Clip(0x20929)->m_vFrameList, (std::vector<int>{1, 1}));
    EXPECT_EQ(Clip(0x20929)->m_nMode, ANIM_ALL) << "the list alone";
    EXPECT_EQ(Clip(0x20929)->m_nRepeat, 1u);
  };
  Lock(::room20004::kFirst, true);
  SayHooked(9266, 0);
  everyFrame = nullptr;
  ASSERT_TRUE(atLayOut.has_value());
  EXPECT_EQ(*atLayOut, (std::vector<bool>{false, false}));
  EXPECT_TRUE(secondSeen);
  EXPECT_EQ(Clip(0x20902)->m_nRepeat, 1u);
  for (uint32_t id = 0x105E5; id <= 0x105E9; ++id) EXPECT_TRUE(Visible(id)) << std::hex << id;
  EXPECT_FALSE(Visible(0x20929));
  EXPECT_FALSE(Visible(0x20902));
  EXPECT_TRUE(Visible(0x20939));
  EXPECT_FALSE(Scene().IsInteractive(0xE0807));
  Lock(::room20004::kFirst, false);
}

TEST_F(Room20004HooksTest, TheGatheringShowsItsShadowOnlyWithTheSetting) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    shadows = on;
    Enter();
    // Hidden as an earlier scene leaves it: the setting shows it again.
    if (on) Sprite(0x105E4)->Show(0, 1);
    Hook(false, 9273, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return Visible(0x20938); }, 300));
    EXPECT_FALSE(Hero().visible);
    EXPECT_TRUE(Visible(0x105E4)) << (on ? "shown by the scene" : "shown since Enter");
    if (on) {
      EXPECT_EQ(Object(0x105E4).pos, Point(114, 197));
    }
    if (!on) {
      EXPECT_EQ(Object(0x105E4).pos, Point(210, 211));
    }
    EXPECT_EQ(Clip(0x20938)->GetFps(), 5);
    EXPECT_EQ(Clip(0x20938)->m_nRepeat, 1u);
    ASSERT_TRUE(RunUntil([&] { return Visible(0x20949); }, 400));
    EXPECT_EQ(Clip(0x20949)->GetFps(), 4);
    EXPECT_EQ(Clip(0x20949)->m_nRepeat, 1u);
    ASSERT_TRUE(RunUntil([&] { return Hero().visible; }, 300));
    EXPECT_FALSE(Visible(0x105E4)) << "hidden at the end in either case";
  }
}

TEST_F(Room20004HooksTest, Line9330HoldsTheLineForASecondAndAHalf) {
  Enter();
  CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
  room->PostDialogueHook(
      {.before = 1, .talkerIndex = 0, .textId = 9330, .lineIndex = 0, .lineKind = 7});
  Frames(30);
  EXPECT_TRUE(room->IsHookThreadDetached());
  ASSERT_TRUE(RunUntil([&] { return !room->IsHookThreadDetached(); }, 40));
}

// The text after each hooked one (or after each hooked range) is not hooked:
// its line, before or after, moves nothing: not the hero, the items, the
// room's variables, nor the clips and pictures the hooks show, hide or play.
TEST_F(Room20004HooksTest, TheTextsNextToTheHookedOnesChangeNothing) {
  Enter();
  Frames(2);
  journal.clear();
  const Point start = Hero().pos;
  const int facing = Hero().facing;
  const uint32_t staged[] = {0x20904, 0x20928, 0x20939, 0x20912, 0x20903, 0x20929, 0x20902,
                             0x105E5, 0x105E9, 0x2093E, 0x2093F, 0x2090C, 0x20938, 0x20949,
                             0x20918, 0x105E2, 0x105E3, 0x105E4, kSecond, kThird};
  auto look = [&] {
    std::vector<std::pair<bool, int>> seen;
    for (uint32_t id : staged) {
      const CAnimSprite* clip = Clip(id);
      seen.emplace_back(Visible(id), clip != nullptr ? clip->GetPlayState() : -1);
    }
    return seen;
  };
  const auto before = look();
  for (uint32_t text : {9192u, 9031u, 9034u, 9037u, 9046u, 9049u, 9052u, 9061u, 9063u, 9065u, 9325u,
                        9028u, 9043u, 9058u, 9080u, 9076u, 9082u, 9094u, 9137u, 9139u, 9331u, 9260u,
                        9267u, 9074u, 9078u, 9084u, 9070u, 9280u, 9336u, 9274u, 9328u}) {
    Hook(true, text, 0, 2);
    Hook(false, text, 0, 2);
    EXPECT_TRUE(Story().empty()) << text;
    EXPECT_TRUE(Items().empty()) << text;
    EXPECT_TRUE(Hero().visible) << text;
    EXPECT_EQ(Hero().pos, start) << text;
    EXPECT_EQ(Hero().facing, facing) << text;
    for (uint32_t var :
         {kDoor20004Open, kDepartureDue, kSecondAway, 0x90003u, 0x90012u, StoryFlag14}) {
      EXPECT_EQ(Var(var), 0) << text << std::hex << " 0x" << var;
    }
    EXPECT_EQ(look(), before) << text;
  }
  EXPECT_EQ(CurrentRoom(), kRoom);
}

}  // namespace
}  // namespace kit::room20004hooks
