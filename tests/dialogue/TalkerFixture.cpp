/*
 * Implements the talker fixture's hooks into the scene fixture. PrepareServices loads the texts,
 * writes a speech archive only when Voices() returns entries, writes and opens the interface
 * archive to make the font label, and installs the callbacks through which the scene prepares each
 * talk display and switches texts on and off. DrawMore updates the ambient display and then the
 * main one, and appends one TalkFrame per frame for the main display. FramesOfLine filters that
 * log. TearDown shuts the scene down and releases it before closing the interface archive that
 * created the font label handed to the displays.
 */
#include "tests/dialogue/TalkerFixture.h"

#include "objects/TextLabel.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "tools/lib/InterfaceArchives.h"

namespace talktest {

namespace {
constexpr uint32_t kFont = 0x20F001;
}  // namespace

// ASSERT_TRUE in a void method returns from this method only, so a failed step leaves the services
// without their talker callbacks.
void TalkerTest::PrepareServices(CSceneServices& services) {
  ASSERT_TRUE(LoadTexts());
  const std::vector<tools::VoiceEntry> voices = Voices();
  if (!voices.empty()) {
    ASSERT_TRUE(tools::WriteSpeechArchive(m_dir / "PW43.mrf", voices));
  }
  ASSERT_TRUE(tools::WriteInterfaceArchive(m_dir / "PW39.mrf"));
  m_interface.SetFolder(services.resourceFolder);
  m_interface.Open(false, false);
  m_interface.Load(kFont, u"PW39");
  // The cast yields null if the archive's object is not a text label, which the next assertion
  // catches.
  m_pFont = dynamic_cast<CTextLabel*>(m_interface.CreateObject(kFont, kFont));
  ASSERT_NE(m_pFont, nullptr);
  const std::u16string folder = SpeechFolder(services.resourceFolder);
  // The speech folder is computed once here and captured by value; the callback's int argument is
  // ignored.
  services.prepareTalker = [this, folder](CTalkDisplay& display, int) {
    CTalker::Prepare(display, &m_database, m_pFont, folder);
  };
  services.setTextEnabled = [this](uint32_t id, bool on) { m_database.SetTextEnabled(id, on); };
}

void TalkerTest::TearDown() {
  if (m_scene) m_scene->Shutdown();
  m_scene.reset();
  m_interface.Close();
  SceneTest::TearDown();
}

void TalkerTest::DrawMore() {
  if (CTalkDisplay* ambient = m_scene->GetAmbientTalker()) ambient->Update(&m_pd, &m_sound);
  CTalkDisplay* main = m_scene->GetMainTalker();
  if (main == nullptr) return;
  // Counting the recorder's calls before and after the main update makes `drawn` true only when
  // that update added drawing.
  const size_t before = m_pd.Calls().size();
  main->Update(&m_pd, &m_sound);
  const CTalker& talker = Main();
  m_log.push_back({GetTickCount(), talker.GetState(), talker.GetResponse().currentLine,
                   talker.GetSubtitleLabel()->GetText(), m_pd.Calls().size() > before,
                   Hero().m_nAction});
}

bool TalkerTest::RunUntilIdle(int limit) {
  return RunUntil([this] { return !Main().IsBusy() && !Ambient().IsBusy(); }, limit);
}

std::vector<TalkFrame> TalkerTest::FramesOfLine(const std::u16string& text) const {
  std::vector<TalkFrame> frames;
  for (const TalkFrame& frame : m_log) {
    // Idle and ending frames are left out, so a subtitle still held by a finished display does not
    // count as spoken.
    if (frame.subtitle == text && frame.state != TS_IDLE && frame.state != TS_ENDING) {
      frames.push_back(frame);
    }
  }
  return frames;
}

}  // namespace talktest
