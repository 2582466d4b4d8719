// A frame's pen event through the scene: feedback, walks, walk-and-act
// actions and what the room receives.
#include <gtest/gtest.h>

#include "tests/world/SceneFixture.h"

namespace scenetest {
namespace {

class SceneInputTest : public SceneTest {
 protected:
  // The rooms are made in SetUp, and the fixture enters the wide room.
  SceneRoom& WideRoom() { return Room(kWideRoom); }
  // Frames until the room has received an event other than 0 on the main
  // thread; false after a generous bound.
  bool RunUntilDelivered() {
    // Uses RunUntil's default bound of 400 frames.
    return RunUntil([this] { return !WideRoom().SyncTypes().empty(); });
  }
  // Turns a brace list into a vector so EXPECT_EQ can compare it with SyncTypes or EventTypes.
  static std::vector<int32_t> Types(std::initializer_list<int32_t> types) { return types; }

  // Variables of the scripted walk below.
  static constexpr uint32_t kStart = 1;
  static constexpr uint32_t kWaitOver = 2;
  static constexpr uint32_t kTargetSeen = 3;
  // A script that, once kStart is 1, walks the hero to `to` and waits for
  // the walk; after the wait it sets kWaitOver to 1 and kTargetSeen to the x
  // of the hero's target then.
  static SceneRoom::EventScript WalkAndWait(Point to) {
    // The script runs on every event the room gets and does nothing until the test sets kStart to
    // 1.
    return [to](SceneRoom& room, const CRoomEvent&) {
      CGameState& state = *room.GetGameState();
      if (state.GetVar(kStart) != 1) return 1;
      // kStart is set to 2 before anything else, so later events do not start the walk again.
      state.SetVar(kStart, 2);
      CActor& hero = *room.Scene().GetHero();
      hero.SetDestination(to.x, to.y);
      hero.SetAction(ACTOR_DO_WALK);
      // WaitUntil holds the room's event thread until the walk is done, and the tests check
      // IsEventThreadDetached while it waits. The hero is captured by reference.
      room.WaitUntil([&hero] { return hero.m_bWalkDone != 0; }, 0);
      state.SetVar(kWaitOver, 1);
      // The target x is recorded after the wait, so a walk started by a tap shows here; for
      // example, 150 after the tap at (150, 220).
      state.SetVar(kTargetSeen, hero.m_ptTarget.x);
      return 1;
    };
  }
};

// The hero starts at (100, 200) facing 0. The chest's walk point (380, 200) lies to his right and
// the chest's facing is 90, so he must both walk and turn before the tap reaches the room.
TEST_F(SceneInputTest, TapOnAnObjectWalksThereTurnsToItThenDeliversTheTap) {
  PlaceHero(100, 200, 0);
  // Cleared first, so the check below sees only what this tap does.
  m_scene->SetInterrupted(0);
  Frame(EVT_TAP_OBJECT, kChestId, 0, kChestPos.x, kChestPos.y);
  EXPECT_TRUE(WideRoom().SyncTypes().empty()) << "the room receives nothing while he walks";
  EXPECT_EQ(m_scene->IsInterrupted(), 0) << "a walk to act on something interrupts nothing";
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
  EXPECT_EQ(m_scene->GetPendingActionType(), EVT_TAP_OBJECT);

  bool arrivedFacingElsewhere = false;
  // Stops as soon as the tap is delivered, or after 400 frames.
  for (int i = 0; i < 400 && WideRoom().SyncTypes().empty(); ++i) {
    // On the walk point but not yet turned, the tap must still be waiting.
    if (Hero().m_ptPos == kChestWalkPoint && Hero().m_nFacing != kChestFacing) {
      arrivedFacingElsewhere = true;
      EXPECT_TRUE(WideRoom().SyncTypes().empty());
    }
    Frame();
  }
  EXPECT_TRUE(arrivedFacingElsewhere) << "he walked right and had to turn";
  ASSERT_EQ(WideRoom().SyncTypes(), Types({EVT_TAP_OBJECT}));
  EXPECT_EQ(WideRoom().syncEvents.back().a, static_cast<int32_t>(kChestId));
  EXPECT_EQ(WideRoom().EventTypes(), Types({EVT_TAP_OBJECT}));
  EXPECT_EQ(Hero().m_ptPos, kChestWalkPoint);
  EXPECT_EQ(Hero().m_nFacing, kChestFacing);
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_scene->GetPendingActionType(), EVT_NONE);
}

// A tap on the ground, a double tap on the ground, and a tap on the door (which has no walk point)
// all reach the room in their own frame. Each sets the hero's target to the tap point and sets the
// interrupt flag; the hero finishes the walk afterwards.
TEST_F(SceneInputTest, TapOnGroundOrOnAnObjectWithoutWalkPointWalksThereAndReachesTheRoomAtOnce) {
  struct Case {
    int32_t type;
    uint32_t object;
    Point point;
  };
  const Case cases[] = {{EVT_TAP_WALKABLE, 0, {250, 220}},
                        {EVT_TAP_OBJECT, kDoorId, {70, 180}},
                        {EVT_DOUBLE_WALKABLE, 0, {500, 160}}};
  // Each case resets the hero and the records. The previous case's walk has ended, because
  // RunUntil waited for it.
  for (const Case& c : cases) {
    PlaceHero(300, 200, 0);
    WideRoom().Forget();
    m_scene->SetInterrupted(0);
    Frame(c.type, static_cast<int32_t>(c.object), 0, c.point.x, c.point.y);
    EXPECT_EQ(WideRoom().SyncTypes(), Types({c.type})) << c.type;
    EXPECT_EQ(WideRoom().EventTypes(), Types({c.type})) << c.type;
    EXPECT_EQ(Hero().m_ptTarget, c.point) << c.type;
    EXPECT_EQ(m_scene->IsInterrupted(), 1) << c.type;
    ASSERT_TRUE(RunUntil([this] { return Hero().m_bWalkDone != 0; })) << c.type;
    EXPECT_EQ(Hero().m_ptPos, c.point) << c.type;
  }
}

TEST_F(SceneInputTest, WithInputOffTheRoomReceivesNothingButThePenAndNoWalkStarts) {
  // The second argument marks the change as explicit. Turning input off also asks for the action
  // popup to close.
  m_scene->EnableInput(0, 1);
  EXPECT_EQ(m_calls, std::vector<std::string>{"close popup"});
  EXPECT_TRUE(m_scene->IsInputSetExplicitly());
  PlaceHero(300, 200, 0);
  for (int32_t type : {EVT_TAP_WALKABLE, EVT_TAP_OBJECT, EVT_USE, EVT_ITEM_USE}) {
    // With input off, each event still reaches the main thread, but as type 0 with a and b zeroed
    // and the world point kept. SyncTypes leaves such events out, so the last raw event is
    // inspected instead.
    Frame(type, static_cast<int32_t>(kChestId), 7, 250, 220);
    const CRoomEvent& event = WideRoom().syncEvents.back();
    EXPECT_EQ(event.type, EVT_NONE) << type;
    EXPECT_EQ(event.a, 0) << type;
    EXPECT_EQ(event.b, 0) << type;
    EXPECT_EQ(event.wx, 250) << type;
    EXPECT_EQ(event.wy, 220) << type;
  }
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_scene->GetPendingActionType(), EVT_NONE);

  // Input is turned back on without the explicit mark, and the next tap is delivered normally.
  m_scene->EnableInput(1, 0);
  Frame(EVT_TAP_WALKABLE, 0, 0, 250, 220);
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_TAP_WALKABLE}));
}

TEST_F(SceneInputTest, VerbOnAnObjectIsDeliveredOnceTheHeroStandsThereFacingIt) {
  // Starting to the right of the chest, the hero walks left to (380, 200) and then turns to 90
  // before EVT_USE is delivered.
  PlaceHero(560, 220, 0);
  Frame(EVT_USE, static_cast<int32_t>(kChestId), 0, kChestPos.x, kChestPos.y);
  EXPECT_TRUE(WideRoom().SyncTypes().empty());
  ASSERT_TRUE(RunUntilDelivered());
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_USE}));
  EXPECT_EQ(Hero().m_ptPos, kChestWalkPoint);
  EXPECT_EQ(Hero().m_nFacing, kChestFacing);
}

// A carried item has no walk point, so a verb on it only turns the hero to facing 0. If he already
// faces that way, the verb arrives in the same frame.
TEST_F(SceneInputTest, VerbOnACarriedItemOnlyTurnsTheHeroToIt) {
  DefineItems();
  m_scene->AddItem(kApple);
  // Facing the item's way already: delivered at once, without a step.
  PlaceHero(300, 200, 0);
  Frame(EVT_LOOK, static_cast<int32_t>(kApple), 0, 20, 20);
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_LOOK}));
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200));

  // Facing elsewhere: delivered once he has turned.
  WideRoom().Forget();
  PlaceHero(300, 200, 90);
  Frame(EVT_TALK, static_cast<int32_t>(kApple), 0, 20, 20);
  EXPECT_TRUE(WideRoom().SyncTypes().empty());
  ASSERT_TRUE(RunUntilDelivered());
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_TALK}));
  EXPECT_EQ(Hero().m_nFacing, 0);
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200));
}

TEST_F(SceneInputTest, AnInvisibleHeroGetsHisActionDeliveredInTheSameFrame) {
  PlaceHero(100, 200, 0);
  // With the hero hidden, the action is delivered at once and he stays at (100, 200).
  Hero().Show(0, 0);
  Frame(EVT_LOOK, static_cast<int32_t>(kChestId), 0, kChestPos.x, kChestPos.y);
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_LOOK}));
  EXPECT_EQ(Hero().m_ptPos, Point(100, 200));
}

TEST_F(SceneInputTest, ACarriedItemDroppedOnAnObjectOrItemArrivesAsItemUse) {
  DefineItems();
  m_scene->AddItem(kApple);
  m_scene->AddItem(kKey);
  PlaceHero(100, 200, 0);

  // Picking the apple with b naming the chest makes the cursor carry it and take the active shape.
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), static_cast<int32_t>(kChestId), 10, 10);
  EXPECT_EQ(m_scene->GetCarriedItem(), m_scene->FindItemObject(kApple));
  EXPECT_EQ(m_cursor.m_pItem, m_scene->FindItemObject(kApple));
  EXPECT_EQ(m_cursor.GetShape(), CURSOR_ACTIVE) << "over something the player can act on";
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_ITEM_PICK}));

  WideRoom().Forget();
  // The drop clears the cursor's item at once. Delivery waits for the walk to the chest, and then
  // a holds the item and b the target.
  Frame(EVT_ITEM_USE, static_cast<int32_t>(kApple), static_cast<int32_t>(kChestId), kChestPos.x,
        kChestPos.y);
  EXPECT_EQ(m_cursor.m_pItem, nullptr);
  EXPECT_TRUE(WideRoom().SyncTypes().empty());
  ASSERT_TRUE(RunUntilDelivered());
  ASSERT_EQ(WideRoom().SyncTypes(), Types({EVT_ITEM_USE}));
  EXPECT_EQ(WideRoom().syncEvents.back().a, static_cast<int32_t>(kApple));
  EXPECT_EQ(WideRoom().syncEvents.back().b, static_cast<int32_t>(kChestId));
  EXPECT_EQ(Hero().m_ptPos, kChestWalkPoint);

  // On another item: no walk.
  WideRoom().Forget();
  // Dropped on the other carried item, the apple is delivered in the same frame and the hero does
  // not move.
  PlaceHero(300, 200, 0);
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  WideRoom().Forget();
  Frame(EVT_ITEM_USE, static_cast<int32_t>(kApple), static_cast<int32_t>(kKey), 10, 10);
  ASSERT_EQ(WideRoom().SyncTypes(), Types({EVT_ITEM_USE}));
  EXPECT_EQ(WideRoom().syncEvents.back().b, static_cast<int32_t>(kKey));
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200));
}

TEST_F(SceneInputTest, ADropOnWhatCannotBeActedOnIsATapOnTheGroundThere) {
  DefineItems();
  m_scene->AddItem(kApple);
  // With the chest no longer interactive, the drop on it becomes EVT_TAP_WALKABLE. The event keeps
  // a and b, and the hero walks to the drop point.
  m_scene->RemoveInteractive(kChestId, 0);
  PlaceHero(100, 200, 0);
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  WideRoom().Forget();
  Frame(EVT_ITEM_USE, static_cast<int32_t>(kApple), static_cast<int32_t>(kChestId), 250, 220);
  ASSERT_EQ(WideRoom().SyncTypes(), Types({EVT_TAP_WALKABLE}));
  EXPECT_EQ(WideRoom().syncEvents.back().a, static_cast<int32_t>(kApple));
  EXPECT_EQ(WideRoom().syncEvents.back().b, static_cast<int32_t>(kChestId));
  EXPECT_EQ(Hero().m_ptTarget, Point(250, 220));
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);

  // Dropped on nothing at all: the hero stops and nothing waits.
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  // A cancel clears the cursor's item, stops the hero and leaves no action pending.
  Frame(EVT_ITEM_CANCEL, static_cast<int32_t>(kApple), 0, 10, 10);
  EXPECT_EQ(m_cursor.m_pItem, nullptr);
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_scene->GetPendingActionType(), EVT_NONE);
}

// Table of pen events with the cursor shape and interrupt flag each one must leave. A popup hover
// interrupts only when it names an object, and a move over the chest that is marked blocked keeps
// the default shape.
TEST_F(SceneInputTest, PenOverThingsSetsTheCursorAndPenDownAndPopupInterrupt) {
  DefineItems();
  m_scene->AddItem(kApple);
  m_penDown = true;
  struct Case {
    int32_t type;
    uint32_t a;
    int shape;
    int interrupted;
  };
  const Case cases[] = {
      {EVT_MOVE_WALKABLE, 0, CURSOR_DEFAULT, 0},
      {EVT_MOVE_OBJECT, kChestId, CURSOR_ACTIVE, 0},
      {EVT_MOVE_OBJECT, kClipId, CURSOR_ACTIVE, 0},
      {EVT_MOVE_BLOCKED, kChestId, CURSOR_DEFAULT, 0},
      {EVT_ITEM_HOVER, kApple, CURSOR_ACTIVE, 0},
      {EVT_BAR_HOVER, 0, CURSOR_DEFAULT, 0},
      {EVT_DOWN_OBJECT, kDoorId, CURSOR_ACTIVE, 1},
      {EVT_DOWN_WALKABLE, 0, CURSOR_DEFAULT, 1},
      {EVT_POPUP_HOVER, 0, CURSOR_DEFAULT, 0},
      {EVT_POPUP_HOVER, kChestId, CURSOR_DEFAULT, 1},
      {EVT_POPUP_HOVER2, kChestId, CURSOR_DEFAULT, 1},
  };
  for (const Case& c : cases) {
    // Both values are reset in each case, so the result comes from that event alone.
    m_cursor.SetShape(CURSOR_DEFAULT);
    m_scene->SetInterrupted(0);
    Frame(c.type, static_cast<int32_t>(c.a), 0, 10, 10);
    EXPECT_EQ(m_cursor.GetShape(), c.shape) << c.type << " " << c.a;
    EXPECT_EQ(m_scene->IsInterrupted(), c.interrupted) << c.type << " " << c.a;
  }
  // None of the 11 events is type 0, so each one is counted.
  EXPECT_EQ(WideRoom().SyncTypes().size(), std::size(cases)) << "every event reaches the room";
}

// While isPenDown is true, each frame shows the cursor again, even after it was hidden explicitly.
// Once the pen is up, the frame hides it and resets its shape.
TEST_F(SceneInputTest, EveryFrameShowsTheCursorWhileThePenIsDown) {
  m_penDown = true;
  Frame();
  EXPECT_EQ(m_cursor.m_bVisible, 1);
  m_scene->ShowCursor(0, 1);
  EXPECT_EQ(m_cursor.m_bVisible, 0);
  EXPECT_TRUE(m_scene->IsCursorSetExplicitly());
  Frame();
  EXPECT_EQ(m_cursor.m_bVisible, 1) << "each frame switches it on again";
  m_cursor.SetShape(CURSOR_ACTIVE);
  m_penDown = false;
  Frame();
  EXPECT_EQ(m_cursor.m_bVisible, 0);
  EXPECT_EQ(m_cursor.GetShape(), CURSOR_DEFAULT) << "a hidden cursor becomes the arrow";
}

// StopAll(0) keeps the walk map, while StopAll(1) removes it from both the scene and the hero's
// walker. Both drop the pending tap.
TEST_F(SceneInputTest, StopAllStopsTheHeroAndForgetsThePendingAction) {
  PlaceHero(100, 200, 0);
  Frame(EVT_TAP_OBJECT, static_cast<int32_t>(kChestId), 0, kChestPos.x, kChestPos.y);
  ASSERT_EQ(m_scene->GetPendingActionType(), EVT_TAP_OBJECT);
  m_scene->StopAll(0);
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_scene->GetPendingActionType(), EVT_NONE);
  // StopAll also hides the inventory and closes the action popup, in that order.
  EXPECT_EQ(m_calls, (std::vector<std::string>{"inventory 0", "close popup"}));
  EXPECT_NE(Hero().GetWalker().GetWalkMap(), nullptr);
  Frames(40);
  EXPECT_TRUE(WideRoom().SyncTypes().empty()) << "the tap never arrives";

  m_scene->StopAll(1);
  EXPECT_EQ(m_scene->GetWalkMap(), nullptr);
  EXPECT_EQ(Hero().GetWalker().GetWalkMap(), nullptr);
}

TEST_F(SceneInputTest, TheRoomsRequestsReachTheGameScreenWithTheSelectionCleared) {
  DefineItems();
  m_scene->AddItem(kApple);
  // The script asks for a cutscene when it gets EVT_USE. Because the hero already faces 0, the
  // verb on the carried apple is delivered in its own frame, and the request clears the carried
  // item.
  WideRoom().onEvent = [](SceneRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_USE) room.GetOwner()->RequestCutscene(0);
    return 1;
  };
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  PlaceHero(300, 200, 0);
  Frame(EVT_USE, static_cast<int32_t>(kApple), 0, 10, 10);
  EXPECT_EQ(m_calls.back(), "cutscene");
  EXPECT_EQ(m_scene->GetCarriedItem(), nullptr);

  // Input is turned off without the explicit mark. The menu request then turns input and cursor
  // on, this time marked explicit.
  m_scene->EnableInput(0, 0);
  ASSERT_FALSE(m_scene->IsInputSetExplicitly());
  m_calls.clear();
  // The menu comes up with input and cursor on, marked as the scene's own.
  m_scene->GetRoomManager()->RequestMenu(1);
  Frame();
  EXPECT_EQ(m_calls.back(), "menu");
  EXPECT_TRUE(m_scene->IsInputEnabled());
  EXPECT_TRUE(m_scene->IsInputSetExplicitly());
  EXPECT_TRUE(m_scene->IsCursorShown());

  m_calls.clear();
  // Freezing the screen asks for the blank screen.
  m_scene->FreezeScreen(1);
  m_scene->ShowInventory(1);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"blank 1", "inventory 1"}));
  m_scene->SetKeyPressed(1);
  // The sequence 1, 1, 0 shows that argument 0 reads the flag without clearing it and argument 1
  // reads and clears it.
  EXPECT_EQ(m_scene->TakeKeyPressed(0), 1);
  EXPECT_EQ(m_scene->TakeKeyPressed(1), 1);
  EXPECT_EQ(m_scene->TakeKeyPressed(0), 0);
}

// A script walks the hero and waits for the walk; the player taps elsewhere.
TEST_F(SceneInputTest, ATapDuringAScriptedWalkEndsTheScriptsWait) {
  // The script walks the hero from x 100 to x 600. Five frames give the event thread time to start
  // the walk and begin waiting.
  WideRoom().onEvent = WalkAndWait({600, 200});
  PlaceHero(100, 200, 0);
  m_state.SetVar(kStart, 1);
  Frames(5);
  ASSERT_TRUE(WideRoom().IsEventThreadDetached());
  ASSERT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
  WideRoom().Forget();

  // A tap during the walk ends the script's wait in the same frame. kTargetSeen shows the tap's
  // walk, x 150, had already replaced the script's walk.
  Frame(EVT_TAP_WALKABLE, 0, 0, 150, 220);
  EXPECT_EQ(m_state.GetVar(kWaitOver), 1) << "the wait ended in the tap's frame";
  EXPECT_EQ(m_state.GetVar(kTargetSeen), 150) << "and the new walk had started";
  EXPECT_EQ(Hero().m_ptTarget, Point(150, 220));
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
  EXPECT_EQ(WideRoom().SyncTypes(), Types({EVT_TAP_WALKABLE}));
}

// A script walks the hero and waits for the walk; the walk ends in a frame's
// drawing pass, and the player taps in the very next frame, before the
// waiting script has looked. The script still sees its walk done, and the tap
// takes its course: on the ground it reaches the room in its frame, on an
// object it sends the hero there.
TEST_F(SceneInputTest, ATapInTheFirstFrameAfterAScriptedWalkEndsTheScriptsWait) {
  struct Case {
    int32_t type;
    uint32_t object;
    Point point;
    std::vector<int32_t> received;
    Point target;
  };
  // On the ground, the tap reaches the room and the hero walks to it. On the chest, nothing is
  // delivered yet and the hero heads to the chest's walk point.
  const Case cases[] = {
      {EVT_TAP_WALKABLE, 0, {300, 220}, {EVT_TAP_WALKABLE}, {300, 220}},
      {EVT_TAP_OBJECT, kChestId, kChestPos, {}, kChestWalkPoint},
  };
  // The short walk to x 160 ends quickly, inside a frame's drawing pass.
  WideRoom().onEvent = WalkAndWait({160, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PlaceHero(100, 200, 0);
    // Reset in each case, so the check below sees this case's wait end.
    m_state.SetVar(kWaitOver, 0);
    m_state.SetVar(kStart, 1);
    Frame();
    ASSERT_TRUE(RunUntil([this] { return Hero().m_nAction == ACTOR_DO_STOP; }));
    ASSERT_TRUE(WideRoom().IsEventThreadDetached()) << "the script has not looked yet";
    WideRoom().Forget();

    Frame(c.type, static_cast<int32_t>(c.object), 0, c.point.x, c.point.y);
    EXPECT_EQ(m_state.GetVar(kWaitOver), 1) << "the wait ended in the tap's frame";
    EXPECT_FALSE(WideRoom().IsEventThreadDetached());
    EXPECT_EQ(WideRoom().SyncTypes(), c.received);
    EXPECT_EQ(WideRoom().EventTypes(), c.received);
    EXPECT_EQ(Hero().m_ptTarget, c.target);
    EXPECT_EQ(Hero().m_nAction, ACTOR_DO_WALK);
    // Clears the walk and any pending action before the next case.
    m_scene->StopAll(0);
  }
}

}  // namespace
}  // namespace scenetest
