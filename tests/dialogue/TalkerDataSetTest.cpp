// A line of the test data set said in a running scene: its subtitle is drawn
// while its recording from the data set's speech archive plays, which the
// mixer's output shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Text.h"
#include "tests/dialogue/TalkerFixture.h"
#include "tools/lib/TestDataSet.h"

namespace {

// Text 100 of the data set, with a recording of its own.
constexpr uint32_t kDoorText = 100;

class TalkerDataSetTest : public talktest::TalkerTest {
 protected:
  bool LoadTexts() override {
    if (!tools::WriteTestDataSet(m_dataSet.Path())) return false;
    return m_database.Load(Utf8ToWide(m_dataSet / "Resources/PW41.mrf"));
  }
  std::u16string SpeechFolder(const std::u16string&) override {
    return Utf8ToWide(m_dataSet / "Resources");
  }

  test::TempDir m_dataSet;
};

TEST_F(TalkerDataSetTest, ALineIsShownWhileItsRecordingPlays) {
  ASSERT_TRUE(Main().IsSpeechAvailable());
  m_scene->SayAt(kDoorText, 0, 160, 200);
  struct Mixed {
    bool speaking, drawn;
    int peak;
  };
  std::vector<Mixed> frames;
  for (int i = 0; i < 200 && (frames.empty() || Main().IsBusy()); ++i) {
    Frame();
    int peak = 0;
    for (const int16_t sample : m_mixed) peak = std::max(peak, std::abs(int(sample)));
    frames.push_back({Main().IsSpeaking(), m_log.back().drawn, peak});
  }
  ASSERT_FALSE(Main().IsBusy());
  EXPECT_EQ(m_log.front().subtitle, u"A sturdy wooden door.");
  const auto loudAndShown = std::count_if(frames.begin(), frames.end(), [](const Mixed& f) {
    return f.speaking && f.drawn && f.peak > 4000;
  });
  EXPECT_GE(loudAndShown, 2) << "the recording is heard while the subtitle shows";
  EXPECT_LT(frames.back().peak, 100) << "and stops with the line";
}

}  // namespace
