#pragma once
// The memory image the sound tests allocate their resources from.
#include <gtest/gtest.h>

#include "shell/MemMgr.h"

namespace test {

class SoundMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  }
  void TearDown() override { CMemMgr::Shutdown(); }

  CMemMgr m_memMgr{nullptr};
};

}  // namespace test
