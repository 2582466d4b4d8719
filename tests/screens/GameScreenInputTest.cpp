// Pen sequences on the game screen and the room events they give: the
// event table, long presses, the action popup, the inventory bar and drags.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/ItemSprite.h"
#include "tests/screens/GameScreenFixture.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace screentest {
namespace {

using scenetest::kCharacterId;
using scenetest::kDoorId;
using scenetest::kNarrowRoom;

constexpr int32_t kBarId = static_cast<int32_t>(CGameScreen::kInventoryId);

struct PenCase {
  uint8_t pen;
  Point at;
  int32_t type;
  int32_t a;
};

TEST_F(GameScreenTest, PenEventsGiveTheTypeAndIdentifiersOfWhatLiesUnderThePen) {
  Scene().GetHero()->Show(0, 0);
  const PenCase cases[] = {
      {PEN_MOVE, {30, 140}, EVT_MOVE_WALKABLE, 0},
      {PEN_MOVE, kOnBlocked, EVT_MOVE_BLOCKED, 0},
      {PEN_MOVE, kOnDoor, EVT_MOVE_OBJECT, kDoorId},
      {PEN_MOVE, kOnCharacter, EVT_MOVE_OBJECT, kCharacterId},
      {PEN_DOWN, kOnBlocked, EVT_DOWN_BLOCKED, 0},
      {PEN_UP, kOnBlocked, EVT_TAP_BLOCKED, 0},
      {PEN_NONE, kOnBlocked, EVT_NONE, 0},
      {PEN_DOWN, kOnCharacter, EVT_DOWN_OBJECT, kCharacterId},
      {PEN_UP, kOnCharacter, EVT_TAP_OBJECT, kCharacterId},
      {PEN_NONE, kOnCharacter, EVT_NONE, kCharacterId},
      {PEN_DOUBLE, kOnBlocked, EVT_DOUBLE_BLOCKED, 0},
      {PEN_NONE, kOnBlocked, EVT_NONE, 0},
      {PEN_DOWN, kOnGround, EVT_DOWN_WALKABLE, 0},
      {PEN_UP, kOnGround, EVT_TAP_WALKABLE, 0},
  };
  for (const PenCase& c : cases) {
    Pen(c.pen, c.at);
    const CRoomEvent event = Last();
    EXPECT_EQ(event.type, c.type) << int(c.pen) << " at " << c.at.x << "," << c.at.y;
    EXPECT_EQ(event.a, c.a) << int(c.pen) << " at " << c.at.x << "," << c.at.y;
    EXPECT_EQ(event.b, 0);
    EXPECT_EQ(event.x, c.at.x);
    EXPECT_EQ(event.y, c.at.y);
    EXPECT_EQ(event.wx, c.at.x) << "the view is at 0";
    EXPECT_EQ(event.wy, c.at.y);
  }
  EXPECT_FALSE(Popup().m_bVisible) << "quick taps open nothing";
}

TEST_F(GameScreenTest, HoldingThePenOnAnObjectOpensThePopupThere) {
  Scene().GetHero()->Show(0, 0);
  Pen(PEN_DOWN, kOnCharacter);
  ASSERT_TRUE(RunUntil([&] { return Popup().m_bVisible != 0; }, 20));
  // While it is open every frame hovers it, with the points of the moment
  // it opened, whatever lies under the pen.
  Pen(PEN_MOVE, kOnGround);
  CRoomEvent event = Last();
  EXPECT_EQ(event.type, EVT_POPUP_HOVER);
  EXPECT_EQ(event.a, kCharacterId);
  EXPECT_EQ(event.x, kOnCharacter.x);
  EXPECT_EQ(event.wy, kOnCharacter.y);
  EXPECT_FALSE(Bar().m_bEnabled) << "the bar takes no input under the popup";
  // Over each option: its hover type; the pen up on option 3 chooses it.
  for (int option = 1; option <= 3; ++option) {
    Point at;
    bool found = false;
    for (int y = 0; y < 240 && !found; ++y) {
      for (int x = 0; x < 320 && !found; ++x) {
        if (Popup().HitOption(x, y) && Popup().m_nHover == option) {
          at = Point{x, y};
          found = true;
        }
      }
    }
    ASSERT_TRUE(found) << option;
    Pen(PEN_MOVE, at);
    EXPECT_EQ(Last().type, EVT_POPUP_HOVER1 + option - 1) << option;
    EXPECT_EQ(Last().a, kCharacterId);
    if (option == 3) {
      Pen(PEN_UP, at);
      EXPECT_FALSE(Popup().m_bVisible) << "the pen up closes it";
      EXPECT_TRUE(Bar().m_bEnabled);
    }
  }
  // The character has no walk point of its own: the verb reaches the room
  // once the hero stands and faces.
  ASSERT_TRUE(RunUntil([&] { return Last().type == EVT_TALK; }));
  EXPECT_EQ(Last().a, kCharacterId);
}

TEST_F(GameScreenTest, ALongPressThatMovesToAnotherObjectOpensNothing) {
  Scene().GetHero()->Show(0, 0);
  Pen(PEN_DOWN, kOnDoor);
  Pen(PEN_MOVE, kOnCharacter);
  Idle(30);
  EXPECT_FALSE(Popup().m_bVisible);
  // Moving onto an object and holding still for a second opens it there.
  Pen(PEN_UP, kOnCharacter);
  Pen(PEN_DOWN, kOnBlocked);
  Pen(PEN_MOVE, kOnCharacter);
  Idle(20);
  EXPECT_FALSE(Popup().m_bVisible) << "armed by the down on the ground";
  Pen(PEN_UP, kOnCharacter);
  Pen(PEN_MOVE, kOnDoor);
  Idle(20);
  EXPECT_FALSE(Popup().m_bVisible) << "not yet a second";
  Idle(10);
  EXPECT_TRUE(Popup().m_bVisible);
}

TEST_F(GameScreenTest, TheOpenBarIsHoveredEveryFrameUntilAPenDownOffIt) {
  Scene().GetHero()->Show(0, 0);
  Screen().ShowInventory(true, true);
  ASSERT_TRUE(Bar().m_bVisible);
  // Open and idle, the bar is hovered every frame, also over the room.
  Pen(PEN_MOVE, Point{300, 10});
  EXPECT_EQ(Last().type, EVT_BAR_HOVER);
  Idle(1);
  EXPECT_EQ(Last().type, EVT_BAR_HOVER);
  Pen(PEN_DOWN, Point{300, 10});
  EXPECT_FALSE(Bar().m_bVisible);
  EXPECT_EQ(Last().type, EVT_NONE) << "the down that closed it is dropped";
  // The toggle opens it again; a down on the bar keeps it open.
  Pen(PEN_UP, Point{300, 10});
  Screen().ShowInventory(true, true);
  Pen(PEN_DOWN, Point{100, 200});
  EXPECT_TRUE(Bar().m_bVisible);
  Screen().ShowInventory(true, true);
  EXPECT_FALSE(Bar().m_bVisible);
}

TEST_F(GameScreenTest, DraggingAnItemOntoAnotherUsesOneWithTheOther) {
  GiveItems(3);
  Screen().ShowInventory(true, false);
  Idle(1);
  const int32_t first = 0xA0001;
  const int32_t second = 0xA0002;
  Pen(PEN_DOWN, ItemPoint(0));
  EXPECT_EQ(Last().type, EVT_ITEM_HOVER);
  EXPECT_EQ(Last().a, first);
  Pen(PEN_MOVE, Point{ItemPoint(0).x + 2, ItemPoint(0).y + 2});
  EXPECT_EQ(Last().type, EVT_ITEM_PICK);
  EXPECT_EQ(Last().a, first);
  EXPECT_EQ(Last().b, kBarId) << "over the carried item itself: the bar";
  Pen(PEN_MOVE, ItemPoint(1));
  EXPECT_EQ(Last().type, EVT_ITEM_PICK);
  EXPECT_EQ(Last().b, second);
  Pen(PEN_UP, ItemPoint(1));
  // The use waits for the hero to turn; then the room has it.
  ASSERT_TRUE(RunUntil([&] { return Last().type == EVT_ITEM_USE; }));
  EXPECT_EQ(Last().a, first);
  EXPECT_EQ(Last().b, second);
}

TEST_F(GameScreenTest, DraggingOutOfTheBarClosesItOrTurnsItsPage) {
  GiveItems(20);
  Screen().ShowInventory(true, false);
  Idle(1);
  const RECT bar = Bar().GetRect();
  Pen(PEN_DOWN, ItemPoint(0));
  Pen(PEN_MOVE, Point{ItemPoint(0).x + 2, ItemPoint(0).y + 2});
  ASSERT_EQ(Last().type, EVT_ITEM_PICK);
  // Beside the bar: one page forward per excursion, one back on the left.
  const Point right{bar.right + 10, 120};
  const Point left{2, 120};
  Pen(PEN_MOVE, right);
  EXPECT_EQ(Bar().GetFirstVisible(), 15);
  Pen(PEN_MOVE, Point{right.x + 5, 125});
  EXPECT_EQ(Bar().GetFirstVisible(), 15) << "once per excursion";
  Pen(PEN_MOVE, Point{150, 120});
  Pen(PEN_MOVE, left);
  EXPECT_EQ(Bar().GetFirstVisible(), 0);
  EXPECT_TRUE(Bar().m_bVisible);
  // Released beside the bar, not over an item: cancelled.
  Pen(PEN_UP, left);
  EXPECT_EQ(Last().type, EVT_ITEM_CANCEL);
  EXPECT_EQ(Last().a, 0);
  // Out across the top: the bar closes and the drop is made on the room.
  Idle(2);
  Pen(PEN_DOWN, ItemPoint(1));
  Pen(PEN_MOVE, Point{ItemPoint(1).x + 2, ItemPoint(1).y + 2});
  Pen(PEN_MOVE, Point{150, bar.top - 5});
  EXPECT_FALSE(Bar().m_bVisible);
  Pen(PEN_MOVE, kOnDoor);
  EXPECT_EQ(Last().type, EVT_ITEM_PICK);
  EXPECT_EQ(Last().b, kDoorId);
  Pen(PEN_UP, kOnDoor);
  ASSERT_TRUE(RunUntil([&] { return Last().type == EVT_ITEM_USE; }));
  EXPECT_EQ(Last().a, 0xA0002);
  EXPECT_EQ(Last().b, kDoorId);
}

TEST_F(GameScreenTest, ADropOnEmptyGroundCancelsAndStopsTheHero) {
  GiveItems(2);
  Screen().ShowInventory(true, false);
  Idle(1);
  Pen(PEN_DOWN, ItemPoint(0));
  Pen(PEN_MOVE, Point{ItemPoint(0).x + 2, ItemPoint(0).y + 2});
  Pen(PEN_MOVE, Point{150, 5});
  ASSERT_FALSE(Bar().m_bVisible);
  Scene().GetHero()->SetDestination(100, 230);
  Scene().GetHero()->SetAction(ACTOR_DO_WALK);
  Pen(PEN_UP, Point{300, 20});
  EXPECT_EQ(Last().type, EVT_ITEM_CANCEL);
  EXPECT_EQ(Last().a, 0);
  EXPECT_EQ(Scene().GetHero()->m_nAction, ACTOR_DO_STOP);
}

TEST_F(GameScreenTest, ATapMadeWhileTheRoomChangesIsLost) {
  Scene().GetHero()->Show(0, 0);
  Scene().GetRoomManager()->GotoRoom(kNarrowRoom);
  m_app->OnStylusDown(kOnGround.x, kOnGround.y);
  m_app->OnStylusUp(kOnGround.x, kOnGround.y);
  m_app->OnIdle();
  ASSERT_EQ(Scene().GetRoomManager()->GetCurrentRoom()->GetId(), kNarrowRoom);
  EXPECT_EQ(m_app->GetQueuedInputCount(), 0u);
  Idle(3);
  for (const CRoomEvent& event : Room(kNarrowRoom).events) {
    EXPECT_NE(event.type, EVT_TAP_WALKABLE);
    EXPECT_NE(event.type, EVT_DOWN_WALKABLE);
  }
  // A long press begun before the change opens nothing after it, and one in
  // the new room works.
  Pen(PEN_DOWN, kOnDoor);
  Idle(20);
  EXPECT_TRUE(Popup().m_bVisible);
}

TEST_F(GameScreenTest, WhileInputIsOffATapSkipsTheLineAndTheRoomGetsNothing) {
  Scene().GetHero()->Show(0, 0);
  Scene().HeroSay(100);
  Idle(2);
  ASSERT_TRUE(Scene().GetMainTalker()->IsBusy());
  Scene().EnableInput(0, 1);
  Pen(PEN_DOWN, kOnDoor);
  Pen(PEN_UP, kOnDoor);
  EXPECT_EQ(Last().type, EVT_NONE);
  EXPECT_EQ(Last().a, 0);
  ASSERT_TRUE(RunUntil([&] { return !Scene().GetMainTalker()->IsBusy(); }, 10))
      << "the tap skipped the line";
}

}  // namespace
}  // namespace screentest
