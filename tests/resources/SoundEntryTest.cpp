/*
 * Tests how sound entries are decoded and wrapped. SetUp writes a music archive PW42 and a room
 * archive PW10 that holds MP3 parts under flags 0, 2 and 1, plus a music id. Effects and speech
 * come out as owned copies counted in the sound category, and compressed MP3 parts are refused.
 * Music loads only through a manager opened on the music archive and borrows the archive's bytes.
 * The game's factory then wraps decoded sounds in effect, speech and music objects, and builds
 * timers without any entry.
 */
#include <gtest/gtest.h>

#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

using tools::ArchiveWriter;

const std::vector<uint8_t> kStream = {0xFF, 0xFB, 0x90, 0x64, 1, 2, 3, 4, 5, 6, 7};

class SoundEntryTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    ArchiveWriter music;
    // The music part is raw and written with flag 1; the music test expects its bytes to be used
    // as stored.
    music.AddEntry(0x2000001, 1, {tools::RawPart(kStream)});
    Write("PW42", music);
    ArchiveWriter room;
    room.AddEntry(0x800001, 0, {tools::Mp3Part(kStream)});
    room.AddEntry(0x1000001, 2, {tools::Mp3Part(kStream)});
    // The same stream under flag 1 is the case the first test expects to be refused.
    room.AddEntry(0x800002, 1, {tools::Mp3Part(kStream)});
    room.AddEntry(0x2000001, 0, {tools::Mp3Part(kStream)});
    Write("PW10", room);
  }
};

TEST_F(SoundEntryTest, EffectsAndSpeechAreCopiedIntoTheSoundCategory) {
  struct Case {
    uint32_t id;
    uint32_t subtype;
  };
  for (const Case& c : {Case{0x800001, SUB_EFFECT}, Case{0x1000001, SUB_SPEECH}}) {
    auto* sound = dynamic_cast<CSoundResource*>(m_mgr.Load(c.id, u"PW10"));
    ASSERT_NE(sound, nullptr) << std::hex << c.id;
    EXPECT_EQ(sound->GetSubtype(), c.subtype);
    EXPECT_EQ(sound->GetType(), RES_SOUND);
    EXPECT_EQ(sound->GetFormat(), SOUND_FORMAT_MP3);
    EXPECT_EQ(sound->GetFormatFlags(), 1u);
    EXPECT_TRUE(sound->OwnsData());
    const auto* bytes = static_cast<const uint8_t*>(sound->GetData());
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sound->GetDataSize()), kStream);
  }
  // Both loaded sounds are counted in the sound category at 16 bytes each.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_SOUND), 2u * 16u);
  EXPECT_EQ(m_mgr.Load(0x800002, u"PW10"), nullptr) << "a compressed MP3 part is refused";
}

TEST_F(SoundEntryTest, MusicBorrowsTheMusicArchiveAndComesOnlyFromThere) {
  // A music id found in the room archive is not decoded there; the Release drops any group that
  // attempt left behind.
  EXPECT_EQ(m_mgr.Load(0x2000001, u"PW10"), nullptr);
  m_mgr.Release(0x2000001, false);
  EXPECT_EQ(m_mgr.LoadMusic(0x2000001), nullptr) << "music archive not open";
  CMrfMgr music;
  music.SetFolder(Utf8ToWide(m_dir.Path()));
  ASSERT_TRUE(music.Open(true, false));
  auto* stream = dynamic_cast<CSoundResource*>(music.LoadMusic(0x2000001));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->GetSubtype(), SUB_MUSIC);
  // Music is not copied: the resource borrows the archive's bytes, so nothing is counted in the
  // sound category.
  EXPECT_FALSE(stream->OwnsData());
  EXPECT_EQ(stream->GetDataSize(), kStream.size()) << "used as stored, whatever the flag";
  const auto* bytes = static_cast<const uint8_t*>(stream->GetData());
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + stream->GetDataSize()), kStream);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_SOUND), 0u);
  // The game's factory builds the music track over it.
  auto* track = dynamic_cast<CMusicTrack*>(music.CreateObject(0x2000001, 0xC0001));
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->GetSound(), stream);
  // The test expects Release and Close each to report 1 for this manager.
  EXPECT_EQ(music.Release(0x2000001, false), 1);
  EXPECT_EQ(music.Close(), 1);
}

TEST_F(SoundEntryTest, TheGamesFactoryBuildsSoundObjectsAndTimers) {
  ASSERT_NE(m_mgr.Load(0x800001, u"PW10"), nullptr);
  auto* effect = dynamic_cast<CEffectSound*>(m_mgr.CreateObject(0x800001, 0xD0001));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetSubtype(), SUB_EFFECTSOUND);
  // The effect object wraps the group's base sound directly.
  EXPECT_EQ(effect->GetSound(), m_mgr.FindGroup(0x800001)->GetBase());
  EXPECT_NE(dynamic_cast<CSpeechSound*>(m_mgr.CreateObject(0x800001, 0xB0001)), nullptr);
  // CreateObject does not decode an entry itself, so an entry that was never loaded yields null.
  EXPECT_EQ(m_mgr.CreateObject(0x1000002, 0xD0002), nullptr) << "entry never decoded";
  // Group 0 needs no entry, and the factory builds a timer carrying the requested id.
  CResource* timer = m_mgr.CreateObject(0, 0xF0001);
  ASSERT_NE(dynamic_cast<CTimer*>(timer), nullptr);
  EXPECT_EQ(timer->GetId(), 0xF0001u);
}

}  // namespace
