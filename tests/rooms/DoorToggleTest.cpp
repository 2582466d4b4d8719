// The door step on a room's door clip: the toggle plays it open or shut by
// its variable, flips the variable and names the next action in the use
// verb; at rest the door shows the frame of its state.
#include "rooms/DoorToggle.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit::door_toggle {
namespace {

constexpr uint32_t kDoor = 0x20708;  // room 0x20002's door, six frames
constexpr uint32_t kOpenVar = 0x60001;

class DoorToggleTest : public RoomTest {
 protected:
  std::u16string UseWord() {
    const CObjectEntry* object = Database().FindObject(kDoor);
    return object != nullptr ? object->slots[2].text1 : u"";
  }
};

TEST_F(DoorToggleTest, TheDoorPlaysToTheOtherStateAndNamesTheNextAction) {
  EnterRoom(0x20002);
  for (int32_t opened : {1, 0, 1}) {
    EXPECT_EQ(steps::ToggleDoor(Scene(), kDoor, kOpenVar), opened != 0);
    EXPECT_EQ(Var(kOpenVar), opened);
    EXPECT_EQ(UseWord(), opened != 0 ? u"Close" : u"Open");
    ASSERT_TRUE(RunUntil([&] { return Object(kDoor).frame == (opened != 0 ? 6 : 1); }, 100));
    Frames(20);
    EXPECT_EQ(Object(kDoor).frame, opened != 0 ? 6 : 1) << "one pass";
  }
  // Any value but 1 counts as shut.
  SetVar(kOpenVar, 2);
  EXPECT_TRUE(steps::ToggleDoor(Scene(), kDoor, kOpenVar));
  EXPECT_EQ(Var(kOpenVar), 1);
}

TEST_F(DoorToggleTest, AtRestTheDoorShowsItsState) {
  EnterRoom(0x20002);
  SetVar(kOpenVar, 1);
  steps::ShowDoor(Scene(), kDoor, kOpenVar);
  EXPECT_EQ(Object(kDoor).frame, 6);
  EXPECT_EQ(UseWord(), u"Close");
  SetVar(kOpenVar, 0);
  steps::ShowDoor(Scene(), kDoor, kOpenVar);
  EXPECT_EQ(Object(kDoor).frame, 1);
  EXPECT_EQ(UseWord(), u"Open");
  // Without its clip the door still keeps its state.
  EXPECT_TRUE(steps::ToggleDoor(Scene(), 0x2FFFF, kOpenVar));
  EXPECT_EQ(Var(kOpenVar), 1);
}

}  // namespace
}  // namespace kit::door_toggle
