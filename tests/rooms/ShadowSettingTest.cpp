// The Shadows setting as the rooms see it: the shell's answer, and off
// without one.
#include <gtest/gtest.h>

#include "rooms/RoomServices.h"
#include "rooms/ShadowSetting.h"

namespace {

TEST(ShadowSettingTest, FollowsTheShellsAnswerAndIsOffWithoutOne) {
  const CRoomServices saved = GetRoomServices();
  for (bool on : {true, false}) {
    SetRoomServices({.getShadows = [on] { return on; }});
    EXPECT_EQ(steps::ShadowsOn(), on);
  }
  SetRoomServices({});
  EXPECT_FALSE(steps::ShadowsOn());
  SetRoomServices(saved);
}

}  // namespace
