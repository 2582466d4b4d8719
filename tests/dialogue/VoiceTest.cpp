// Voice references and the speech archive's recordings.
#include <gtest/gtest.h>

#include "dialogue/SpeechArchive.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/TestSupport.h"
#include "tests/dialogue/DatabaseFixture.h"
#include "tools/lib/SpeechArchiveWriter.h"

namespace {

// Packs a voice id with the speaker in bits 24-31, the room in bits 16-23 and the number below
// them. For example, Voice(1, 5, 123) is 0x01000000 | 0x00050000 | 0x7B = 0x0105007B. A number
// must stay below 0x10000 or it runs into the room bits, and every number used here does.
constexpr uint32_t Voice(uint32_t speaker, uint32_t room, uint32_t number) {
  return speaker << 24 | room << 16 | number;
}

TEST(VoiceIdTest, ReferencesResolveThroughTheKeyAndRoomMaps) {
  CGameDatabase database(nullptr);
  EXPECT_EQ(database.GetVoiceId(u"HERO_L05_0123"), 0u) << "no maps before they are built";
  // Every lookup below needs the maps built first, and the same database answers all cases.
  database.BuildKeyMaps();
  // The expected ids show which forms resolve. HERO gives speaker 1, and SPEAKER02 and SPEAKER60
  // give speakers 2 and 60. L05 and L34 keep their room numbers, while C06, I05, P15 and S03 give
  // rooms 35, 36, 37 and 38. A hyphen and a dot work as separators, a trailing "_b2" is ignored,
  // and the number stops at its first non-digit, so "12x4" reads as 12. Lowercase, SPEAKER01,
  // SPEAKER61, L35, a short or missing speaker and the empty string all give 0.
  const struct {
    const char16_t* reference;
    uint32_t voice;
  } cases[] = {
      {u"HERO_L05_0123", Voice(1, 5, 123)},
      {u"HERO-L05.0123_b2", Voice(1, 5, 123)},
      {u"SPEAKER02_L34_9999", Voice(2, 34, 9999)},
      {u"SPEAKER60_C06_0001", Voice(60, 35, 1)},
      {u"HERO_I05_0007", Voice(1, 36, 7)},
      {u"HERO_P15_0000", Voice(1, 37, 0)},
      {u"HERO_S03_12x4", Voice(1, 38, 12)},
      {u"HERO_L35_0001", 0},
      {u"hero_L05_0001", 0},
      {u"SPEAKER61_L05_0001", 0},
      {u"SPEAKER01_L05_0001", 0},
      {u"H_L05_0001", 0},
      {u"_L05_0001", 0},
      {u"", 0},
  };
  for (const auto& c : cases) {
    // The reference is printed as UTF-8, so a failing case names itself.
    EXPECT_EQ(database.GetVoiceId(c.reference), c.voice) << WideToUtf8(c.reference);
  }
}

class SpeechArchiveTest : public ::testing::Test {
 protected:
  // Every call writes to the same file name in the test's temporary directory, so a later Write
  // replaces the earlier file. The path comes back in UTF-16, the form the archive's open call
  // takes.
  std::u16string Write(const std::vector<uint8_t>& bytes) {
    const std::u16string path = Utf8ToWide(m_dir / "PW43.mrf");
    // ASSERT_* can't be used in a function that returns a value, so a failed write is only
    // recorded and the open that follows meets the bad file.
    EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
    return path;
  }
  // Fills the bytes with seed, seed + 1 and so on, wrapping past 255, so Bytes(3, 254) is {254,
  // 255, 0}. Different seeds give recordings that compare unequal.
  static std::vector<uint8_t> Bytes(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i);
    return bytes;
  }

  // A new directory for each test, since gtest builds a new fixture per test.
  test::TempDir m_dir;
  // Shared by the TEST_F bodies; the damaged-directory test builds its own archive per case
  // instead.
  CSpeechArchive archive;
};

TEST_F(SpeechArchiveTest, RecordingsAreFoundByVoiceAndLine) {
  const std::vector<tools::VoiceEntry> voices = {
      {Voice(1, 5, 1), {Bytes(100, 1)}},
      {Voice(1, 5, 2), {Bytes(50, 2), Bytes(70, 3)}},
  };
  ASSERT_TRUE(archive.OpenSpeechArchive(Write(tools::SpeechArchive(voices))));
  // Opening a missing path while an archive is open is expected to answer true. The reads below
  // still find the first file's recordings, so that file stays in use. On a fresh archive the same
  // kind of open answers false.
  EXPECT_TRUE(archive.OpenSpeechArchive(u"/nowhere"));
  // The directory is read after opening and before any FindVoice.
  ASSERT_TRUE(archive.ReadSpeechDirectory());
  ASSERT_TRUE(archive.IsOpen());
  uint32_t size = 0;
  for (const auto& voice : voices) {
    for (size_t i = 0; i < voice.recordings.size(); ++i) {
      // The loop index is the line number within the voice, counted from 0.
      const uint8_t* data = archive.FindVoice(voice.voiceId, uint32_t(i), &size);
      ASSERT_NE(data, nullptr);
      EXPECT_EQ(std::vector<uint8_t>(data, data + size), voice.recordings[i]);
    }
  }
  EXPECT_EQ(archive.FindVoice(Voice(1, 5, 2), 2, &size), nullptr);
  // 256 reduced to a byte is 0, so both calls find the same recording.
  EXPECT_EQ(archive.FindVoice(Voice(1, 5, 2), 256, &size),
            archive.FindVoice(Voice(1, 5, 2), 0, &size))
      << "the line index is a byte";
  // A voice that is absent from the directory.
  EXPECT_EQ(archive.FindVoice(Voice(1, 5, 3), 0, &size), nullptr);
  // Without a place to store the size the lookup gives nothing, even for a recording that exists.
  EXPECT_EQ(archive.FindVoice(Voice(1, 5, 1), 0, nullptr), nullptr);
  archive.CloseSpeechArchive();
  // After closing, lookups answer null.
  EXPECT_EQ(archive.FindVoice(Voice(1, 5, 1), 0, &size), nullptr);
}

// An archive laid out by hand, byte for byte: the writer must produce
// exactly these bytes and the reader must find the recordings in them.
TEST_F(SpeechArchiveTest, AnArchiveLaidOutByHandIsWrittenAndReadAlike) {
  // clang-format off
  const std::vector<uint8_t> bytes = {
      0x01, 0x09, 0, 0,                    // magic, two bytes not read
      48, 0, 0, 0,                         // data offset: 12 + 36
      0, 0, 0, 0,                          // not read
      0x01, 0, 0x05, 0x01,                 // VoiceId 0x01050001
      0, 2,                                // stored, two recordings
      3, 0, 0, 0, 0, 0, 0, 0,              // size 3, a word not read
      2, 0, 0, 0, 0, 0, 0, 0,              // size 2, a word not read
      0x02, 0, 0x05, 0x01,                 // VoiceId 0x01050002
      0, 1,                                // stored, one recording
      1, 0, 0, 0, 0, 0, 0, 0,              // size 1, a word not read
      0xA1, 0xA2, 0xA3, 0xB1, 0xB2, 0xC1,  // the recordings back to back
  };
  // clang-format on

  EXPECT_EQ(tools::SpeechArchive(
                {{Voice(1, 5, 1), {{0xA1, 0xA2, 0xA3}, {0xB1, 0xB2}}}, {Voice(1, 5, 2), {{0xC1}}}}),
            bytes);
  // Reads the hand-made bytes themselves rather than the writer's output.
  ASSERT_TRUE(archive.OpenSpeechArchive(Write(bytes)));
  ASSERT_TRUE(archive.ReadSpeechDirectory());
  const struct {
    uint32_t voice;
    uint32_t line;
    std::vector<uint8_t> recording;
  } cases[] = {{Voice(1, 5, 1), 0, {0xA1, 0xA2, 0xA3}},
               {Voice(1, 5, 1), 1, {0xB1, 0xB2}},
               {Voice(1, 5, 2), 0, {0xC1}}};
  for (const auto& c : cases) {
    // Reset for each case.
    uint32_t size = 0;
    const uint8_t* data = archive.FindVoice(c.voice, c.line, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), c.recording);
  }
}

// A missing file and a damaged directory leave the game without speech; only
// a file that is not a speech archive at all is an error.
TEST_F(SpeechArchiveTest, DamagedDirectoriesAreTreatedLikeAMissingArchive) {
  // A path with no file behind it fails to open on a fresh archive.
  EXPECT_FALSE(archive.OpenSpeechArchive(Utf8ToWide(m_dir / "none.mrf")));
  // With no file open there is no directory to read.
  EXPECT_FALSE(archive.ReadSpeechDirectory());

  // Layout: 12 header bytes, the entry's id at 12-15, the stored flag at 16, the count at 17, and
  // the two sizes at 18-21 and 26-29, each followed by an unread word. The data starts at 34 and
  // the file is 114 bytes.
  const std::vector<uint8_t> good =
      tools::SpeechArchive({{Voice(1, 5, 1), {Bytes(40, 1), Bytes(40, 2)}}});
  // Each case patches one byte, truncates the good archive, or does neither; SIZE_MAX in patchAt
  // or cutTo means leave the file alone.
  struct Case {
    const char* what;
    size_t patchAt;
    uint8_t value;
    size_t cutTo;
    bool read;  // ReadSpeechDirectory's answer
    bool open;  // still open (with speech) afterwards
    size_t entries;
  };
  // Worked patches: byte 5 set to 0xFF turns the data offset 34 into 34 + 0xFF00 = 65314. A count
  // of 9 needs 72 size bytes after the entry's first 6, far past offset 34. Byte 21 is the top
  // byte of the first size, making it 0xFF000028. Cutting one byte leaves the second recording
  // ending at 114 in a 113-byte file. A data offset of 12 leaves nothing between header and data.
  const Case cases[] = {
      {"intact", SIZE_MAX, 0, SIZE_MAX, true, true, 1},
      {"wrong magic", 0, 0x02, SIZE_MAX, false, true, 0},
      {"data offset 12: empty directory", 4, 12, SIZE_MAX, true, true, 0},
      {"data offset past the file", 5, 0xFF, SIZE_MAX, true, false, 0},
      {"more recordings than the directory holds", 17, 9, SIZE_MAX, true, false, 0},
      {"a recording past the file's end", SIZE_MAX, 0, good.size() - 1, true, false, 0},
      {"a recording size near 4 GiB", 21, 0xFF, SIZE_MAX, true, false, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from an unpatched copy.
    std::vector<uint8_t> bytes = good;
    if (c.patchAt != SIZE_MAX) bytes[c.patchAt] = c.value;
    if (c.cutTo != SIZE_MAX) bytes.resize(c.cutTo);
    // A new archive per case, so no directory from an earlier case lingers.
    CSpeechArchive speech;
    // Every damaged file is expected to open.
    ASSERT_TRUE(speech.OpenSpeechArchive(Write(bytes))) << c.what;
    EXPECT_EQ(speech.ReadSpeechDirectory(), c.read) << c.what;
    EXPECT_EQ(speech.IsOpen(), c.open) << c.what;
    // Wherever speech ends up closed, no directory entries remain.
    EXPECT_EQ(speech.GetDirectory().size(), c.entries) << c.what;
    uint32_t size = 0;
    // Lookups are checked only where no speech should be found; the intact file's recordings are
    // covered by the tests above.
    if (!c.open || c.entries == 0) {
      EXPECT_EQ(speech.FindVoice(Voice(1, 5, 1), 0, &size), nullptr) << c.what;
    }
  }
}

}  // namespace
