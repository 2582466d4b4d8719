/*
 * Checks that VersionText returns exactly the expected version string.
 */
#include <gtest/gtest.h>

#include "shell/VersionText.h"

namespace {

TEST(VersionTextTest, Text) { EXPECT_EQ(VersionText(), u"V1.07 English"); }

}  // namespace
