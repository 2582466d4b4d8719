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

// The popup's base picture (36 x 28) lies up and to the left of the point
// pressed; near an edge of the screen the popup moves so that the base keeps
// a margin, and its options move with it.
constexpr int kBaseDx = -41, kBaseDy = -40, kBaseWidth = 36, kBaseHeight = 28;

int PopupShift(int at, int base, int size, int screen, int before, int after) {
  const int from = at + base;
  if (from < before) return before - from;
  if (from + size > screen - after) return screen - after - from - size;
  return 0;
}

// A press on (x, y) released over the option that lies (dx, dy) from it.
void PopupVerb(test::InputScript& script, int x, int y, int dx, int dy, int wait) {
  const int sx = PopupShift(x, kBaseDx, kBaseWidth, 320, 5, 5);
  const int sy = PopupShift(y, kBaseDy, kBaseHeight, 240, 17, 17);
  script.Verb(x, y, x + dx + sx, y + dy + sy, wait);
}

// The inventory bar's first item cell on the screen, and the pitch of its
// cells for the data set's icons (24 x 24): 7 pixels between rows, 17
// between columns.
constexpr int kFirstCellX = 50, kFirstCellY = 77;
constexpr int kCellDx = 24 + 17, kCellDy = 24 + 7;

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
  b.m_stage.slot = 0;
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
  PopupVerb(m_script, x, y, kTalkDx, kTalkDy, wait);
}

void StageBuilder::Use(int x, int y, int wait) { PopupVerb(m_script, x, y, kUseDx, kUseDy, wait); }

void StageBuilder::Look(int x, int y, int wait) {
  PopupVerb(m_script, x, y, kLookDx, kLookDy, wait);
}

void StageBuilder::UseItem(int cell, int x, int y, int wait) {
  // The bar's key a frame on: a check of the frame before sees the room.
  m_script.Wait(1);
  m_script.Key("down", 10);
  const int cx = kFirstCellX + kCellDx * (cell / 3) + 6;
  const int cy = kFirstCellY + kCellDy * (cell % 3) + 6;
  // A move that stays on the item picks it up; above the bar the bar closes.
  m_script.Drag({{cx, cy}, {cx + 10, cy + 10}, {x, 10}, {x, y}}, wait);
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

void StageBuilder::Shows(uint32_t entry, bool shown) {
  Align();
  m_stage.pictures.push_back({m_script.Frame(), entry, shown});
}

Stage StageBuilder::SaveAndQuit(Checkpoint checkpoint) {
  test::InputScript& s = m_script;
  Align();
  s.Wait(kDumpEvery);
  m_stage.heroFrame = s.Frame() - kDumpEvery;
  s.SaveFromGame(m_stage.slot, "W", 40);
  s.Key("up", 45);
  s.MenuQuit();
  m_stage.checkpoint = std::move(checkpoint);
  return Done();
}

Stage StageBuilder::Close() {
  m_script.Close();
  return Done();
}

Stage StageBuilder::SideTrip() {
  m_stage.sideTrip = true;
  return Close();
}

void StageBuilder::LoadFromMenu(int row, int wait) {
  m_script.MenuLoad();
  m_script.MenuRow(row);
  m_script.MenuOk(wait);
}

Stage StageBuilder::Done() {
  m_stage.input = m_script.Text();
  m_stage.frames = m_script.Frame();
  return m_stage;
}

std::vector<Stage> AllStages() {
  std::vector<Stage> all;
  for (std::vector<Stage> area : {Area1Stages(), Area2Stages(), Area2SideStages(),
                                  TravelMapStages(), SmallAreasStages(), LastChapterStages()}) {
    all.insert(all.end(), area.begin(), area.end());
  }
  return all;
}

std::vector<std::vector<Stage>> Parts() {
  std::vector<std::vector<Stage>> parts;
  for (Stage& stage : AllStages()) {
    if (parts.empty() || stage.from) parts.emplace_back();
    parts.back().push_back(std::move(stage));
  }
  return parts;
}

}  // namespace walk
