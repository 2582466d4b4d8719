#pragma once
// The scene's two text displays at work: a scene over the test archives (see
// SceneFixture.h) whose displays speak the texts of a database the test
// fills, with recordings of a speech archive the test writes and the font of
// the interface archive. Each frame updates the ambient display and then
// the main one while the frame draws, as the game screen does, and keeps
// what the main display showed.
#include <string>
#include <vector>

#include "dialogue/GameDatabase.h"
#include "dialogue/Talker.h"
#include "resources/MrfMgr.h"
#include "tests/dialogue/DatabaseFixture.h"
#include "tests/world/SceneFixture.h"
#include "tools/lib/SpeechArchiveWriter.h"
#include "tools/lib/TextArchiveWriter.h"

namespace talktest {

// What the main display was doing at the end of one frame's update.
struct TalkFrame {
  uint32_t tick = 0;
  uint32_t state = 0;
  int line = 0;
  std::u16string subtitle;
  // The subtitle (or the silent text) was drawn.
  bool drawn = false;
  int heroAction = 0;
};

class TalkerTest : public scenetest::SceneTest {
 protected:
  void TearDown() override;
  void PrepareServices(CSceneServices& services) override;
  void DrawMore() override;

  // The test's texts and recordings; read before the scene is made. A test
  // may instead load the database itself and name the folder of its speech
  // archive.
  virtual tools::TextTables Texts() { return {}; }
  virtual std::vector<tools::VoiceEntry> Voices() { return {}; }
  virtual bool LoadTexts() { return test::FillDatabase(m_database, Texts()); }
  virtual std::u16string SpeechFolder(const std::u16string& sceneFolder) { return sceneFolder; }

  CTalker& Main() { return *dynamic_cast<CTalker*>(m_scene->GetMainTalker()); }
  CTalker& Ambient() { return *dynamic_cast<CTalker*>(m_scene->GetAmbientTalker()); }
  // Frames until both displays are idle; false after `limit` frames.
  bool RunUntilIdle(int limit = 1000);
  // The frames in which the main display spoke line `line` of text `text`.
  std::vector<TalkFrame> FramesOfLine(const std::u16string& text) const;

  CGameDatabase m_database{&m_state};
  CMrfMgr m_interface;
  CTextLabel* m_pFont = nullptr;
  std::vector<TalkFrame> m_log;
};

}  // namespace talktest
