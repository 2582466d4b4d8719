#include "tests/walkthrough/Walkthrough.h"

#include <algorithm>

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

// The bar shows its items fifteen to a page, in five columns of three.
constexpr size_t kBarPage = 15;

// Where `item` of those `held` (in the order they came) lies on the open
// bar: the page it is on, and the point on that page. A page lays its items
// out three to a column from (50, 77), each below the one before by its
// icon's height and 7 pixels, each column right of the one before by its
// last icon's width and 17; the data set's first twenty item icons (items
// 0xA0001 to 0xA0014) are 20 x 16, the others 24 x 24.
struct HeldPlace {
  size_t page;
  int x;
  int y;
};

HeldPlace HeldCell(const std::vector<uint32_t>& held, uint32_t item) {
  const size_t index = size_t(std::find(held.begin(), held.end(), item) - held.begin());
  const size_t page = index / kBarPage;
  int left = 50;
  int top = 77;
  int row = 0;
  for (size_t k = page * kBarPage; k < index; ++k) {
    const bool small = held[k] >= 0xA0001 && held[k] <= 0xA0014;
    top += (small ? 16 : 24) + 7;
    if (++row == 3) {
      row = 0;
      top = 77;
      left += (small ? 20 : 24) + 17;
    }
  }
  return {page, left + 4, top + 2};
}

// The frames the hero takes to turn and act on what was done on the bar,
// which stays open meanwhile.
constexpr int kActOnTheBar = 50;

// The menu's list row that shows the last of `rows` rows once the list is
// scrolled to its end: three rows show at a time.
int LastRow(int rows) { return std::min(rows, 3) - 1; }

// Both loads end with the list's OK 60 frames before the stage's own steps,
// which start kLoadFrames after the stage's start: the loaded room has
// started by then.
constexpr int kAfterTheLoad = 60;

// The start screen's Load opens the menu, whose list shows its end: the
// newest of the `saved` games is loaded.
void LoadFromTheStartScreen(test::InputScript& s, int saved) {
  s.Wait(25);
  s.Tap(160, 142, 30);
  s.MenuLoad();
  s.MenuRow(LastRow(saved));
  s.MenuOk(kAfterTheLoad);
}

// The menu key, Load, and the newest of the `saved` games.
void LoadFromTheGame(test::InputScript& s, int saved) {
  s.Key("up", 45);
  s.MenuLoad();
  s.MenuDown();
  s.MenuRow(LastRow(saved));
  s.MenuOk(kAfterTheLoad);
}

// The menu key, Save, the free slot after the `saved` games under a name,
// and the menu key back to the game.
void SaveFromTheGame(test::InputScript& s, int saved) {
  s.Key("up", 45);
  s.MenuSave();
  s.MenuDown();
  s.MenuRow(LastRow(saved + 1), 15);
  s.MenuType("W", 15);
  s.MenuOk(30);
  s.Key("up", 40);
}

// The run's end after `last`: the menu's Quit after its save, or the
// window closed.
void End(test::InputScript& s, Run& run, const Stage& last) {
  if (last.checkpoint) {
    s.Key("up", 45);
    s.MenuQuit();
  } else {
    s.Close();
  }
  run.input = s.Text();
  run.frames = s.Frame();
}

}  // namespace

StageBuilder::StageBuilder(std::string name) {
  m_stage.name = std::move(name);
  m_script.Wait(kLoadFrames);
}

StageBuilder StageBuilder::NewGame(std::string name) {
  StageBuilder b;
  b.m_stage.name = std::move(name);
  b.m_stage.newGame = true;
  b.Wait(40);
  b.Tap(160, 172, 40);  // New Game on the start screen
  b.Tap(160, 120, 70);  // a tap skips the opening cutscene
  return b;
}

void StageBuilder::Align() { m_script.Wait(NextDumped(m_script.Frame()) - m_script.Frame()); }

void StageBuilder::Talk(int x, int y, int wait) {
  PopupVerb(m_script, x, y, kTalkDx, kTalkDy, wait);
}

void StageBuilder::Use(int x, int y, int wait) { PopupVerb(m_script, x, y, kUseDx, kUseDy, wait); }

void StageBuilder::Look(int x, int y, int wait) {
  PopupVerb(m_script, x, y, kLookDx, kLookDy, wait);
}

void StageBuilder::OpenBar(const std::vector<uint32_t>& held, size_t page) {
  // The bar's key a frame on: a check of the frame before sees the room.
  m_script.Wait(1);
  m_script.Key("down", 10);
  // It opens on the page it showed last: back to the first page, whose
  // key does nothing there, and on to `page`.
  const size_t pages = (held.size() + kBarPage - 1) / kBarPage;
  for (size_t k = 1; k < pages; ++k) m_script.Key("left", 5);
  for (size_t k = 0; k < page; ++k) m_script.Key("right", 5);
}

void StageBuilder::UseHeld(const std::vector<uint32_t>& held, uint32_t item, int x, int y,
                           int wait) {
  const HeldPlace at = HeldCell(held, item);
  OpenBar(held, at.page);
  // A move that stays on the item picks it up; above the bar the bar closes.
  m_script.Drag({{at.x, at.y}, {at.x + 10, at.y + 10}, {x, 10}, {x, y}}, wait);
}

void StageBuilder::UseHeldOnHeld(const std::vector<uint32_t>& held, uint32_t item, uint32_t other,
                                 int wait) {
  const HeldPlace at = HeldCell(held, item);
  const HeldPlace to = HeldCell(held, other);
  OpenBar(held, at.page);
  // A move that stays on the item picks it up (a smaller one than this
  // would be taken for the pen's jitter).
  m_script.Drag({{at.x, at.y}, {at.x + 10, at.y + 10}, {to.x, to.y}, {to.x + 10, to.y + 10}},
                kActOnTheBar);
  m_script.Key("down", wait);
}

void StageBuilder::LookAtHeld(const std::vector<uint32_t>& held, uint32_t item, int wait) {
  const HeldPlace at = HeldCell(held, item);
  OpenBar(held, at.page);
  PopupVerb(m_script, at.x, at.y, kLookDx, kLookDy, kActOnTheBar);
  m_script.Key("down", wait);
}

void StageBuilder::UseHeldAlone(const std::vector<uint32_t>& held, uint32_t item, int wait) {
  const HeldPlace at = HeldCell(held, item);
  OpenBar(held, at.page);
  PopupVerb(m_script, at.x, at.y, kUseDx, kUseDy, kActOnTheBar);
  m_script.Key("down", wait);
}

void StageBuilder::Choose(int row, int rows, int wait) {
  const int bottom = kChoicesBottom - kChoiceRow * (rows - 1 - row);
  m_script.Tap(20, bottom - 5, wait);
}

void StageBuilder::Sees(const std::string& line, int frames) { SeesEach({line}, {}, frames); }

void StageBuilder::SeesEach(const std::vector<std::string>& lines,
                            const std::vector<uint32_t>& rooms, int frames) {
  const int first = m_script.Frame();
  for (const std::string& line : lines) m_stage.lines.push_back({first, first + frames, line});
  for (uint32_t room : rooms) m_stage.rooms.push_back({first, first + frames, room});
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
  m_stage.rooms.push_back({m_script.Frame(), m_script.Frame(), background});
}

void StageBuilder::Shows(uint32_t entry, bool shown) {
  Align();
  m_stage.pictures.push_back({m_script.Frame(), entry, shown});
}

Stage StageBuilder::SaveAndQuit(Checkpoint checkpoint) {
  Align();
  m_script.Wait(kDumpEvery);
  m_stage.heroFrame = m_script.Frame() - kDumpEvery;
  m_stage.checkpoint = std::move(checkpoint);
  return Done();
}

Stage StageBuilder::Close() { return Done(); }

Stage StageBuilder::SideTrip() {
  m_stage.sideTrip = true;
  return Close();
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
  InsertArea2Talks(all);
  return all;
}

Run Join(const std::vector<Stage>& stages) {
  Run run;
  test::InputScript s;
  // The games on disk: a tool-made game in slot 0, then one per save.
  int saved = 0;
  for (const Stage& stage : stages) {
    s.Wait(NextDumped(s.Frame()) - s.Frame());
    if (stage.newGame) {
      saved = 0;
    } else if (s.Frame() == 0) {
      if (stage.from) saved = 1;
      LoadFromTheStartScreen(s, saved);
    } else {
      LoadFromTheGame(s, saved);
    }
    const int start = stage.newGame ? s.Frame() : s.Frame() - kLoadFrames;
    s.Add(stage.input, start);
    s.Wait(start + stage.frames - s.Frame());
    run.starts.push_back(start);
    run.slots.push_back(stage.checkpoint ? saved : -1);
    if (stage.checkpoint) SaveFromTheGame(s, saved++);
  }
  if (!stages.empty()) End(s, run, stages.back());
  return run;
}

std::vector<std::vector<Stage>> Parts() {
  std::vector<std::vector<Stage>> parts;
  for (Stage& stage : AllStages()) {
    if (parts.empty() || stage.from || stage.newGame) parts.emplace_back();
    parts.back().push_back(std::move(stage));
  }
  return parts;
}

}  // namespace walk
