// The ways the player starts area 0x8's story on the data set, through the
// action popup rather than a posted line hook: talking to room 0x80001's
// character plays its sequence and leaves it gone, and the first use of
// room 0x80002's door has the hero say the line that opens it, after which
// the door is the player's to open and shut.
#include <gtest/gtest.h>

#include "tests/rooms/SmallAreaTest.h"

namespace kit::area8talkstest {
namespace {

constexpr uint32_t kRoom80001 = 0x80001;
constexpr uint32_t kRoom80002 = 0x80002;
constexpr uint32_t kCameFrom80002 = 0x120003;
constexpr uint32_t kCameFrom80001 = 0x110002;
constexpr uint32_t kSequenceDone = 0x110005;
constexpr uint32_t kCharacter = 0x1001E1;
constexpr uint32_t kDoorOpen = 0x120001;
constexpr uint32_t kDoorFree = 0x120006;
constexpr uint32_t kDoor = 0x21204;

using Lines = std::vector<std::string>;

class Area8PlayerTalksTest : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    tracks.push_back({0xC000D, 0x200000D});
  }
};

TEST_F(Area8PlayerTalksTest, TalkingToTheCharacterOf80001PlaysItsSequenceAndLeavesItGone) {
  EnterFrom(kRoom80001, kCameFrom80002, {});
  Verb(EVT_TALK, kCharacter);
  ASSERT_TRUE(RunUntil([&] { return Var(kSequenceDone) == 1; }, 1500)) << "line 17122 said";
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(10);
  EXPECT_EQ(Journal("line 17122"), Lines{"line 17122:0"});
  // Once the conversation is over, no clip of the character shows again.
  for (uint32_t clip = 0x21101; clip <= 0x21116; ++clip) {
    if (Scene().FindRoomObject(clip) == nullptr || clip == 0x21112 || clip == 0x21114) continue;
    EXPECT_FALSE(Object(clip).visible) << std::hex << "clip 0x" << clip;
  }
  EXPECT_FALSE(Object(kCharacter).visible);
}

TEST_F(Area8PlayerTalksTest, TheFirstUseOfTheDoorOf80002SaysItsLineAndLaterUsesWorkTheDoor) {
  EnterFrom(kRoom80002, kCameFrom80001, {});
  Verb(EVT_USE, kDoor);
  ASSERT_TRUE(RunUntil([&] { return Var(kDoorOpen) == 1; }, 1500)) << "line 18005 said";
  ASSERT_TRUE(RunUntilTalkDone());
  EXPECT_EQ(Var(kDoorFree), 1);
  EXPECT_EQ(Journal("line 18005"), Lines{"line 18005:0"});
  // The line is used up: the next uses shut and open the door without it.
  for (int32_t open : {0, 1}) {
    journal.clear();
    Verb(EVT_USE, kDoor);
    ASSERT_TRUE(RunUntil([&] { return Var(kDoorOpen) == open; }, 500));
    ASSERT_TRUE(RunUntilTalkDone());
    Frames(30);
    EXPECT_EQ(Var(kDoorOpen), open);
    EXPECT_TRUE(Journal("line 18005").empty());
  }
}

}  // namespace
}  // namespace kit::area8talkstest
