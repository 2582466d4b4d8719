#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The popup's options from the point pressed: look above, use to the left,
// talk to the right.
constexpr int kLookDx = 3, kLookDy = -27;
constexpr int kUseDx = -9, kUseDy = 1;
constexpr int kTalkDx = 15, kTalkDy = 0;
// The choice list's last row ends here; rows are 10 pixels high and 5 apart.
constexpr int kChoicesBottom = 225;
constexpr int kChoiceRow = 15;

}  // namespace

StageBuilder::StageBuilder(std::string name) {
  m_stage.name = std::move(name);
  // The start screen's Load opens the menu; the game saved in slot 0 is
  // loaded.
  test::InputScript& s = m_script;
  s.Wait(20);
  s.Tap(160, 142, 30);
  s.MenuLoad();
  s.MenuRow(0);
  s.MenuOk(60);
}

StageBuilder StageBuilder::NewGame(std::string name) {
  StageBuilder b;
  b.m_stage.name = std::move(name);
  b.Wait(40);
  b.Tap(160, 172, 40);  // New Game on the start screen
  b.Tap(160, 120, 70);  // a tap skips the opening cutscene
  return b;
}

void StageBuilder::Align() {
  const int frame = m_script.Frame();
  m_script.Wait((kDumpEvery - frame % kDumpEvery) % kDumpEvery);
}

void StageBuilder::Talk(int x, int y, int wait) {
  m_script.Verb(x, y, x + kTalkDx, y + kTalkDy, wait);
}

void StageBuilder::Use(int x, int y, int wait) {
  m_script.Verb(x, y, x + kUseDx, y + kUseDy, wait);
}

void StageBuilder::Look(int x, int y, int wait) {
  m_script.Verb(x, y, x + kLookDx, y + kLookDy, wait);
}

void StageBuilder::Choose(int row, int rows, int wait) {
  const int bottom = kChoicesBottom - kChoiceRow * (rows - 1 - row);
  m_script.Tap(20, bottom - 5, wait);
}

void StageBuilder::Sees(const std::string& line, int frames) {
  const int first = m_script.Frame();
  m_stage.lines.push_back({first, first + frames, line});
  m_script.Wait(frames);
}

void StageBuilder::Converse(int x, int y, int walk, const std::string& opening, int row, int rows,
                            const std::string& chosen) {
  Talk(x, y, walk);
  Sees(opening, 100);
  Choose(row, rows, 10);
  Sees(chosen, 60);
}

void StageBuilder::InRoom(uint32_t background) {
  Align();
  m_stage.rooms.push_back({m_script.Frame(), background});
}

Stage StageBuilder::SaveAndQuit(Checkpoint checkpoint) {
  test::InputScript& s = m_script;
  Align();
  s.Wait(kDumpEvery);
  m_stage.heroFrame = s.Frame() - kDumpEvery;
  s.SaveFromGame(1, "W", 40);
  s.Key("up", 45);
  s.MenuQuit();
  m_stage.checkpoint = std::move(checkpoint);
  return Done();
}

Stage StageBuilder::Close() {
  m_script.Close();
  return Done();
}

Stage StageBuilder::Done() {
  m_stage.input = m_script.Text();
  m_stage.frames = m_script.Frame();
  return m_stage;
}

}  // namespace walk
