/*
 * Tests the encrypted container reader and the text archive key setting. Read writes a container
 * built by the tools writer into a temporary folder and returns what LoadDecrypted gives back, or
 * an empty vector for null. Every test also checks that no temporary-category memory is left,
 * whether the read succeeded or failed. GetTextArchiveKey is tried with its environment variable
 * unset, well formed and malformed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/Files.h"
#include "platform/Secrets.h"
#include "platform/Text.h"
#include "resources/FileProtect.h"
#include "tests/TestSupport.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"

namespace {

// The key and vector are the same ones GetTextArchiveKey yields when its variable is unset.
const uint8_t kKey[16] = {'T', 'q', '4', 'v', 'W', 'z', '0', 'r',
                          'X', 'b', '7', 'n', 'K', 'e', '2', 's'};
const uint8_t kIv[16] = {0x5a, 0x17, 0xc3, 0xe0, 0x9b, 0x44, 0xd2, 0xf6,
                         0x0e, 0x88, 0x71, 0xac, 0x35, 0xbd, 0x69, 0x24};

class ContainerTest : public test::MemoryFixture {
 protected:
  // Writes the bytes and reads them back as a container; empty for null.
  std::vector<uint8_t> Read(const std::vector<uint8_t>& file, const uint8_t* key = kKey,
                            const uint8_t* iv = kIv) {
    const std::u16string path = Utf8ToWide(m_dir / "PW41.mrf");
    EXPECT_TRUE(WriteWholeFile(path, file.data(), file.size()));
    CFileProtect container;
    uint32_t length = 0;
    // The caller must free the returned buffer. Copying it out first lets the MEMCAT_TEMP checks
    // read zero afterwards.
    uint8_t* plain = container.LoadDecrypted(&length, path, key, iv);
    if (plain == nullptr) return {};
    std::vector<uint8_t> out(plain, plain + length);
    CMemMgr::Free(plain);
    return out;
  }

  static std::vector<uint8_t> Plaintext(size_t length) {
    std::vector<uint8_t> plain(length);
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 13 + 1);
    return plain;
  }

  test::TempDir m_dir;
};

TEST_F(ContainerTest, DecryptsWhatTheWriterWrote) {
  tools::ArchiveWriter archive;
  archive.AddEntry(0x4000001, 1, {tools::DataPart(0x0301, Plaintext(900))});
  // An archive image plus 1, 16, 17, 64 and 4097 bytes cover a single byte, whole blocks and
  // partial last blocks.
  for (const std::vector<uint8_t>& plain : {archive.Build(), Plaintext(17), Plaintext(1),
                                            Plaintext(16), Plaintext(64), Plaintext(4097)}) {
    SCOPED_TRACE(plain.size());
    EXPECT_EQ(Read(tools::BuildContainer(plain, kKey, kIv)), plain);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
}

TEST_F(ContainerTest, AnyFlippedByteWrongKeyOrWrongVectorGivesNull) {
  const std::vector<uint8_t> plain = Plaintext(45);
  const std::vector<uint8_t> good = tools::BuildContainer(plain, kKey, kIv);
  // Flipping one bit anywhere, the header included, must make the read fail, so some check covers
  // every byte of the file.
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<uint8_t> bad = good;
    bad[i] ^= 0x01;
    EXPECT_TRUE(Read(bad).empty()) << "byte " << i;
  }
  uint8_t key[16];
  std::memcpy(key, kKey, 16);
  key[15] ^= 0x80;
  EXPECT_TRUE(Read(good, key, kIv).empty());
  uint8_t iv[16];
  std::memcpy(iv, kIv, 16);
  iv[0] ^= 1;
  EXPECT_TRUE(Read(good, kKey, iv).empty());
  EXPECT_EQ(Read(good), plain);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
}

// Declared lengths that cannot be real are refused before any allocation,
// so a damaged container never ends the program through the memory manager.
TEST_F(ContainerTest, ImpossibleLengthsAreRefusedBeforeAllocating) {
  const std::vector<uint8_t> good = tools::BuildContainer(Plaintext(40), kKey, kIv);
  struct Case {
    const char* name;
    uint32_t length;
  };
  const Case cases[] = {
      {"zero", 0},
      {"one more than the file holds", 41},
      {"beyond the digest limit", 0x20000001},
      {"the largest value", 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    // The declared plaintext length sits at byte 4 of the header.
    test::PutU32(bad, 4, c.length);
    EXPECT_TRUE(Read(bad).empty()) << c.name;
  }
  // A length the file holds but the temporary region cannot.
  const uint32_t region = CMemMgr::GetRegionSize(MEM_TEMP_REGION);
  // The file holds enough bytes for the declared length, but the temporary region cannot. Only the
  // 24-byte header is kept from the good file, and the rest is zero.
  std::vector<uint8_t> huge(24 + region, 0);
  std::copy(good.begin(), good.begin() + 24, huge.begin());
  test::PutU32(huge, 4, region);
  EXPECT_TRUE(Read(huge).empty());
  // 23 bytes is one byte short of the header. Flipping byte 3 breaks the magic.
  EXPECT_TRUE(Read({good.begin(), good.begin() + 23}).empty()) << "short header";
  std::vector<uint8_t> magic = good;
  magic[3] ^= 1;
  EXPECT_TRUE(Read(magic).empty());
  CFileProtect container;
  uint32_t length = 0;
  EXPECT_EQ(container.LoadDecrypted(&length, u"/nonexistent/PW41.mrf", kKey, kIv), nullptr);
  EXPECT_EQ(container.LoadDecrypted(nullptr, u"x", kKey, kIv), nullptr);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
}

// The setting is 16 key characters, a colon and 32 hex digits. Upper-case digits are accepted, as
// the E in the set value shows.
TEST(TextArchiveKeyTest, DefaultsWhenUnsetAndParsesTheSetting) {
  TextArchiveKey key;
  {
    // The variable is removed rather than left empty, because an empty value is one of the refused
    // cases below.
    test::ScopedEnv unset("PEMBLET_TEXT_KEY", "");
    unsetenv("PEMBLET_TEXT_KEY");
    ASSERT_TRUE(GetTextArchiveKey(key));
    EXPECT_STREQ(key.keyText, "Tq4vWz0rXb7nKe2s");
    EXPECT_EQ(std::memcmp(key.iv, kIv, 16), 0);
  }
  {
    test::ScopedEnv set("PEMBLET_TEXT_KEY", "ABCDEFGHIJKLMNOP:000102030405060708090a0b0c0d0E0F");
    ASSERT_TRUE(GetTextArchiveKey(key));
    EXPECT_STREQ(key.keyText, "ABCDEFGHIJKLMNOP");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(key.iv[i], i);
  }
  for (const char* bad : {"", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP:0001",
                          "ABCDEFGHIJKLMNOP-000102030405060708090a0b0c0d0e0f",
                          "ABCDEFGHIJKLMNOP:00010203040506070809 a0b0c0d0e0f",
                          "ABCDEFGHIJKLMNOP:000102030405060708090a0b0c0d0e0fff"}) {
    test::ScopedEnv set("PEMBLET_TEXT_KEY", bad);
    EXPECT_FALSE(GetTextArchiveKey(key)) << bad;
    // After a failure the key text starts with a zero byte, so nothing from the earlier successful
    // parse is left.
    EXPECT_EQ(key.keyText[0], 0) << "nothing half-parsed is left";
  }
  ClearTextArchiveKey(key);
  EXPECT_EQ(key.iv[15], 0);
}

}  // namespace
