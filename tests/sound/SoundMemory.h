#pragma once
// The memory image the sound tests allocate their resources from.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/MemMgr.h"
#include "sound/SoundResource.h"

namespace test {

class SoundMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  }
  void TearDown() override { CMemMgr::Shutdown(); }

  // A sound resource holding `mp3`.
  static std::unique_ptr<CSoundResource> NewSound(uint32_t id, uint32_t subtype,
                                                  const std::vector<uint8_t>& mp3) {
    auto resource = std::make_unique<CSoundResource>();
    resource->Alloc(uint32_t(mp3.size()));
    std::memcpy(resource->GetData(), mp3.data(), mp3.size());
    resource->SetId(id);
    resource->SetSubtype(subtype);
    return resource;
  }

  CMemMgr m_memMgr{nullptr};
};

}  // namespace test
