#pragma once
// Archives written into a temporary folder and a manager that reads them.
#include <string>
#include <vector>

#include "platform/Text.h"
#include "resources/MrfMgr.h"
#include "tests/TestSupport.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/ArchiveWriter.h"

namespace test {

class ArchiveFixture : public MemoryFixture {
 protected:
  void SetUp() override {
    MemoryFixture::SetUp();
    m_mgr.SetFolder(Utf8ToWide(m_dir.Path()));
    ASSERT_TRUE(m_mgr.Open(false, false));
  }
  void TearDown() override {
    m_mgr.Close();
    MemoryFixture::TearDown();
  }
  void Write(const std::string& name, const tools::ArchiveWriter& writer) {
    ASSERT_TRUE(writer.Write(m_dir / (name + ".mrf")));
  }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(WriteWholeFile(Utf8ToWide(m_dir / (name + ".mrf")), bytes.data(), bytes.size()));
  }

  TempDir m_dir;
  CMrfMgr m_mgr;
};

// Pixels of a width × height image of the given depth; pixel (x, y) holds
// seed + x + 8y in every byte.
inline std::vector<uint8_t> Pixels(uint16_t width, uint16_t height, uint8_t bits,
                                   uint8_t seed = 1) {
  const uint32_t row = tools::BitmapRowSize(width, bits);
  std::vector<uint8_t> pixels(row * height, 0);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      for (uint32_t b = 0; b < bits / 8u; ++b) {
        pixels[y * row + x * (bits / 8) + b] = static_cast<uint8_t>(seed + x + 8 * y);
      }
    }
  }
  return pixels;
}

inline tools::ArchivePart Image(uint8_t bits = 16, uint8_t seed = 1) {
  return tools::BitmapPart(4, 3, bits, Pixels(4, 3, bits, seed));
}

}  // namespace test
