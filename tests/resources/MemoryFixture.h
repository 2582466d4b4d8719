#pragma once
// A test fixture with the application's memory image in place, for code that
// allocates through the memory manager.
#include <gtest/gtest.h>

#include <memory>

#include "base/MemMgr.h"
#include "shell/GameWnd.h"

namespace test {

class MemoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_mgr = std::make_unique<CMemMgr>(nullptr);
    ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  }
  void TearDown() override { CMemMgr::Shutdown(); }

 private:
  std::unique_ptr<CMemMgr> m_mgr;
};

}  // namespace test
