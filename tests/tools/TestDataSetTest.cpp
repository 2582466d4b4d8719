// The test data set: the game's archive check passes on it, and every entry
// that the manifests name is in its archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"
#include "tools/lib/TestDataManifest.h"

namespace {

namespace fs = std::filesystem;

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// The identifiers of an archive's directory, read without the data behind
// it (the music and speech archives are megabytes).
std::set<uint32_t> DirectoryOf(const fs::path& path) {
  std::set<uint32_t> ids;
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes(12);
  if (error || !file.read(reinterpret_cast<char*>(bytes.data()), 12)) return ids;
  const size_t end = Read32(bytes, 4);
  if (end <= 12 || end > size) return ids;
  bytes.resize(end);
  if (!file.read(reinterpret_cast<char*>(bytes.data()) + 12, std::streamsize(end - 12))) return ids;
  for (size_t at = 12; at + 6 <= end;) {
    ids.insert(Read32(bytes, at));
    at += 6 + 8 * size_t(bytes[at + 5]);
  }
  return ids;
}

class TestDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::WriteTestDataSet(m_dir.Path())); }
  fs::path Archive(int n) const {
    char name[16];
    std::snprintf(name, sizeof(name), "PW%02d.mrf", n);
    return fs::path(m_dir.Path()) / "Resources" / name;
  }
  test::TempDir m_dir;
};

TEST_F(TestDataSetTest, HasAllArchivesAndOnlyMusicAndSpeechAreLarge) {
  int below = 0;
  for (int n = 0; n < 45; ++n) {
    ASSERT_TRUE(fs::exists(Archive(n))) << n;
    const bool small = fs::file_size(Archive(n)) < 3500000;
    EXPECT_EQ(small, n != 42 && n != 43) << n;
    below += small ? 1 : 0;
  }
  EXPECT_EQ(below, 43);
}

TEST_F(TestDataSetTest, EveryManifestEntryIsInItsArchive) {
  size_t named = 0;
  // Many manifests share an archive: each directory is read once.
  std::map<int, std::set<uint32_t>> directories;
  for (const tools::ArchiveManifest& manifest : tools::AllManifests()) {
    auto [it, added] = directories.try_emplace(manifest.archive);
    if (added) it->second = DirectoryOf(Archive(manifest.archive));
    const std::set<uint32_t>& ids = it->second;
    for (const tools::ManifestEntry& entry : manifest.entries) {
      EXPECT_TRUE(ids.count(entry.id))
          << std::hex << entry.id << " in " << std::dec << manifest.archive;
      ++named;
    }
  }
  // Room 0x20006 alone names 138 entries of its archive on entry, besides
  // two backgrounds, four walk maps and the picture a line hook loads.
  EXPECT_GT(named, 138u);
  EXPECT_EQ(DirectoryOf(Archive(10)).size(), 138u + 7u);
}

}  // namespace
