// Frame numbers given to clips stay within the clip's frames: on a clip of
// the data set with two frames, and on a clip without any.
#include <gtest/gtest.h>

#include "objects/AnimSprite.h"
#include "rooms/ClipSteps.h"
#include "rooms/FrameSteps.h"
#include "tests/kit/RoomKit.h"

namespace kit::frame_steps {
namespace {

class FrameStepsTest : public RoomKit {};

TEST_F(FrameStepsTest, FrameNumbersAreClampedToTheClipsFrames) {
  // Clip 0x20805 of room 0x20003 has two frames in the data set.
  EnterRoom(0x20003);
  CAnimSprite* clip = Clip(0x20805);
  ASSERT_NE(clip, nullptr);
  const int list[] = {0, 1, 2, 3, -5};
  steps::SetFrameList(Scene(), 0x20805, list);
  EXPECT_EQ(clip->m_vFrameList, (std::vector<int>{1, 1, 2, 2, 1}));
  EXPECT_EQ(clip->m_nMode, ANIM_LIST);
  steps::SetFrameRange(Scene(), 0x20805, 0, 9);
  EXPECT_EQ(clip->m_nRangeFirst, 1);
  EXPECT_EQ(clip->m_nRangeLast, 2);
  EXPECT_EQ(clip->m_nMode, ANIM_RANGE);
  // A list through the clip steps' playback is clamped the same way.
  steps::ApplyPlayback(*clip, {.frames = {5, 1}});
  EXPECT_EQ(clip->m_vFrameList, (std::vector<int>{2, 1}));
  // Missing clips are skipped.
  steps::SetFrameList(Scene(), 0x2FFFF, list);
  steps::SetFrameRange(Scene(), 0x2FFFF, 1, 2);
}

TEST_F(FrameStepsTest, AClipWithoutFramesIgnoresThem) {
  CAnimSprite clip;
  clip.SetFrameList({3});
  clip.SetMode(ANIM_ALL);
  const int list[] = {1, 2};
  EXPECT_TRUE(steps::ClampedFrames(clip, list).empty());
  steps::SetFrameList(clip, list);
  EXPECT_EQ(clip.m_vFrameList, std::vector<int>{3});
  EXPECT_EQ(clip.m_nMode, ANIM_ALL);
}

}  // namespace
}  // namespace kit::frame_steps
