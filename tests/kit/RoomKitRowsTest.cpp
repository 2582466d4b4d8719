// The kit's rows check what runs: a row that checks what the room does gets
// a frame, "nothing happens" is a check of its own, a track is journalled
// with its fade and loop section and every sound command with its frame,
// and an item is dropped where the row says.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "rooms/RoomSteps.h"
#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"

namespace kit {
namespace {

using Lines = std::vector<std::string>;

class RoomKitRowsTest : public RoomKit {};

// Room 0x20005 turns its pending news into its news flag at its first tick.
constexpr uint32_t kNewsRoom = 0x20005;
// Room 0x10005's right-hand edge leads out; the point inside does not.
constexpr Point kInside = {150, 200};

TEST_F(RoomKitRowsTest, ARowThatChecksWhatTheRoomDoesGetsAFrame) {
  // Without a frame the journal has not even seen the room come in.
  RunScenario({.name = "the journal",
               .room = kNewsRoom,
               .vars = {{VarNewsPending, 1}},
               .expectVars = {{VarNewsPending, 0}},
               .expectJournal = {"room 0x20005"},
               .journalOnly = {"room"}});
  // A row that checks only the state reads what Enter and Start left.
  RunScenario({.name = "the state",
               .room = kNewsRoom,
               .vars = {{VarNewsPending, 1}},
               .expectVars = {{VarNewsPending, 1}}});
}

// The lines, the sound commands and the cursor are seen in frames too: a
// row that checks one of them, its inputs running no frame (a text
// started), gets one.
TEST_F(RoomKitRowsTest, ARowThatChecksLinesCommandsOrTheCursorGetsAFrame) {
  // The start screen with saved games waits: the text is all that talks.
  RunScenario({.name = "a text started",
               .savedGames = true,
               .inputs = {{Input::kSay, 101}},
               .expectLines = Lines{"line 101:0"}});
  // Room 0x40001 starts a clip on its last frame; the sound tied to that
  // frame gets its play command in the first frame.
  RunScenario({.name = "the first frame's commands",
               .room = 0x40001,
               .expectCommands = {"0xd01c5 play 1"},
               .commandsOnly = {"0xd01c5 "}});
  // The kit's cursor outlives a game; the first frame of the next one
  // turns it back to the pointer while the pen is up.
  RunScenario({.name = "over the exit",
               .room = 0x10005,
               .inputs = {{Input::kMove, 310, 150}},
               .expectCursor = 5});
  RunScenario({.name = "the next game", .room = 0x10005, .expectCursor = CURSOR_DEFAULT});
}

TEST_F(RoomKitRowsTest, NothingHappensIsCheckedAndLeftOutIsNot) {
  const Scenario left = {.name = "not checked", .room = kNewsRoom, .journalOnly = {"room"}};
  RunScenario(left);
  Scenario nothing = left;
  nothing.expectJournal = kNothing;
  EXPECT_NONFATAL_FAILURE(RunScenario(nothing), "room 0x20005");
  // A row's own empty vector is a check too.
  nothing.expectJournal = Lines{};
  EXPECT_NONFATAL_FAILURE(RunScenario(nothing), "room 0x20005");
  nothing.journalOnly = {"track 0xc0002"};
  RunScenario(nothing);
}

// Room 0x20005 starts its track with a fade and a loop section; a room
// that played it with another fade or section would fail the row.
TEST_F(RoomKitRowsTest, ATrackIsJournalledWithItsFadeAndLoopSection) {
  const Scenario row = {.name = "the room's music",
                        .room = kNewsRoom,
                        .expectJournal = {"track 0xc0007 fade 1 loop 1521-133527"},
                        .journalOnly = {"track"}};
  RunScenario(row);
  struct Wrong {
    const char* name;
    int loopEnd;
    int fade;
  };
  for (const Wrong& wrong :
       {Wrong{"without the fade", 133527, 0}, Wrong{"another section", 133000, 1}}) {
    SCOPED_TRACE(wrong.name);
    journal.clear();
    steps::StartMusic(Scene(), 0xC0007, 1521, wrong.loopEnd, wrong.fade);
    Frame();
    EXPECT_NONFATAL_FAILURE(Check(row), "track 0xc0007");
  }
  // The same call with the room's settings passes.
  journal.clear();
  steps::StartMusic(Scene(), 0xC0007, 1521, 133527, 1);
  Frame();
  Check(row);
}

// Room 0x20007's hum, given the play command once or on every frame: the
// journal sees it start once either way, the commands tell them apart.
TEST_F(RoomKitRowsTest, EverySoundCommandIsRecordedWithItsFrame) {
  constexpr uint32_t kHum = 0xD0145;
  StartGame(0x20007);
  Frames(2);
  commands.clear();
  journal.clear();
  for (int i = 0; i < 3; ++i) {
    steps::PlaySound(Scene(), kHum);
    Frame();
  }
  EXPECT_EQ(Commands("0xd0145 "), (Lines{"0xd0145 play 2", "0xd0145 play 3", "0xd0145 play 4"}));
  EXPECT_TRUE(Journal("sound").empty()) << "the hum plays on";
  // A row names the sound it looks at.
  Scenario row = {.name = "the hum", .room = 0x20007, .commandsOnly = {"0xd0145 "}};
  row.expectCommands = {"0xd0145 play 0"};
  RunScenario(row);
}

// Inventory events (hover and pick) on an exit's rectangle or a map region
// never leave; a double tap on the same point does, so the point is the
// exit's.
TEST_F(RoomKitRowsTest, AnItemOnAnExitNeverLeaves) {
  struct Exit {
    const char* name;
    uint32_t room;
    VarValues vars;
    uint32_t item;
    Point at;
    uint32_t target;
  };
  const Exit exits[] = {
      {"room 0x10002's door", 0x10002, {{0x20001, 1}}, 0xA0005, {240, 100}, 0x10003},
      {"room 0x10004's edge", 0x10004, {{0x30006, 1}}, 0xA0041, {310, 150}, 0x10003},
      {"room 0x10005's edge", 0x10005, {}, 0xA0061, {310, 150}, 0x10001},
      {"the map's harbour", 0x10001, {}, 0xA0005, {20, 100}, 0x10005},
  };
  for (const Exit& exit : exits) {
    RunScenario({.name = exit.name,
                 .room = exit.room,
                 .vars = exit.vars,
                 .inputs = {{Input::kDoubleTap, exit.at.x, exit.at.y}, Wait(2)},
                 .expectRoom = exit.target});
    // A drop (EVT_ITEM_USE) on nothing the player can act on is turned
    // into a tap on the ground by the scene before the room sees it.
    for (int32_t type = EVT_ITEM_HOVER2; type < EVT_ITEM_USE; ++type) {
      SCOPED_TRACE(type);
      RunScenario({.name = exit.name,
                   .room = exit.room,
                   .vars = exit.vars,
                   .items = {exit.item},
                   .inputs = {ItemAt(type, exit.item, exit.at), Wait(200)},
                   .expectRoom = exit.room});
    }
  }
}

// A drop on nothing the player can act on is a tap where it lands: on room
// 0x10005's edge the hero walks out, a step inside he walks there and
// stays. A drop and an inventory event of a drop land at the row's point.
TEST_F(RoomKitRowsTest, AnItemIsDroppedWhereTheRowSays) {
  constexpr uint32_t kRoom = 0x10005;
  constexpr uint32_t kItem = 0xA0061;
  struct Drop {
    const char* name;
    Point at;
    uint32_t room;
    std::optional<Point> heroAt;
  };
  const Drop drops[] = {
      {"on the edge", {310, 150}, 0x10001, std::nullopt},
      {"inside", kInside, kRoom, kInside},
  };
  for (const Drop& drop : drops) {
    for (const Input& input : {DropAt(kItem, drop.at), ItemAt(EVT_ITEM_USE, kItem, drop.at)}) {
      SCOPED_TRACE(input.kind == Input::kDrop ? "DropAt" : "ItemAt");
      RunScenario({.name = drop.name,
                   .room = kRoom,
                   .items = {kItem},
                   .inputs = {input, Wait(300)},
                   .expectHeroPos = drop.heroAt,
                   .expectRoom = drop.room});
    }
  }
}

// Hidden is the visible flag 0 and shown the flag a show stores, 1: an
// object left at another value is drawn, and a row expecting either fails.
TEST_F(RoomKitRowsTest, HiddenIsTheFlagZero) {
  constexpr uint32_t kPicture = 0x10601;
  StartGame(kNewsRoom);
  Frame();
  const Scenario hidden = {.name = "hidden", .expectObjects = {{.id = kPicture, .visible = false}}};
  const Scenario shown = {.name = "shown", .expectObjects = {{.id = kPicture, .visible = true}}};
  Sprite(kPicture)->m_bVisible = 0;
  Check(hidden);
  EXPECT_NONFATAL_FAILURE(Check(shown), "visible flag");
  Sprite(kPicture)->m_bVisible = 1;
  Check(shown);
  EXPECT_NONFATAL_FAILURE(Check(hidden), "visible flag");
  Sprite(kPicture)->m_bVisible = 2;
  EXPECT_NONFATAL_FAILURE(Check(hidden), "visible flag");
  EXPECT_NONFATAL_FAILURE(Check(shown), "visible flag");

  // The hero too.
  const Scenario heroHidden = {.name = "hero hidden", .expectHeroVisible = false};
  const Scenario heroShown = {.name = "hero shown", .expectHeroVisible = true};
  CActor& hero = *Scene().GetHero();
  hero.m_bVisible = 0;
  Check(heroHidden);
  EXPECT_NONFATAL_FAILURE(Check(heroShown), "hero's visible flag");
  hero.m_bVisible = 1;
  Check(heroShown);
  EXPECT_NONFATAL_FAILURE(Check(heroHidden), "hero's visible flag");
  hero.m_bVisible = 2;
  EXPECT_NONFATAL_FAILURE(Check(heroHidden), "hero's visible flag");
  EXPECT_NONFATAL_FAILURE(Check(heroShown), "hero's visible flag");
}

}  // namespace
}  // namespace kit
