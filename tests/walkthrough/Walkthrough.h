#pragma once
// The walkthrough of the game: for each area an input script for the real
// program, written step by step, with what the frames and the saved games
// must show along the way. An area is played in stages, one run of the
// program each: a stage loads the game saved at the end of the one before
// from the start screen, plays on and saves into the next slot.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/InputScript.h"
#include "tools/lib/SaveGameWriter.h"

namespace walk {

// Only every kDumpEvery-th frame is dumped; the checks look at those.
constexpr int kDumpEvery = 5;

// A line said: read, in white, in one of the dumped frames from `first` to
// `last`.
struct LineSeen {
  int first;
  int last;
  std::string text;
};

// A frame whose larger part is the placeholder background of a room.
struct RoomSeen {
  int frame;
  uint32_t background;
};

// A frame that shows, or does not show, the placeholder of a picture or
// clip (by its archive entry).
struct PictureSeen {
  int frame;
  uint32_t entry;
  bool shown;
};

// What the game saved at the end of a stage must hold; a stage that ends
// where the game cannot go on has none.
struct Checkpoint {
  uint32_t room = 0;
  std::vector<std::pair<uint32_t, int32_t>> vars{};
  std::vector<uint32_t> items{};
  // Whether the hero is drawn where the saved game puts him; a close-up
  // without him, or a phase that hides him, draws him nowhere.
  bool heroShown = true;
};

struct Stage {
  std::string name;
  // The input script, and the frame its last step enters before.
  std::string input;
  int frames = 0;
  std::vector<LineSeen> lines{};
  std::vector<RoomSeen> rooms{};
  std::vector<PictureSeen> pictures{};
  // The frame before the menu opens for the save, where the hero stands at
  // the position the save holds.
  int heroFrame = 0;
  std::optional<Checkpoint> checkpoint{};
  // The slot saved into: the free row after the loaded game, or the first
  // row after a new game, which loaded none.
  int slot = 1;
  // A side trip that ends where the game cannot go on: the next stage
  // loads the game this one loaded.
  bool sideTrip = false;
  // Where play cannot reach this stage yet: the game it loads instead of
  // the one the stage before saved, as the data-set tool writes it.
  std::function<tools::SaveGameImage()> from{};
};

// Builds a stage's script: each step's frame checks fall on dumped frames.
class StageBuilder {
 public:
  // A stage that loads the game saved in slot 0 from the start screen.
  explicit StageBuilder(std::string name);
  // A stage that starts a new game from the start screen and skips the
  // opening cutscene.
  static StageBuilder NewGame(std::string name);

  // Waits until the next dumped frame.
  void Align();
  // A press on (x, y) until the action popup opens, released over one of
  // its options: the hero then walks there and acts.
  void Talk(int x, int y, int wait);
  void Use(int x, int y, int wait);
  void Look(int x, int y, int wait);
  // A tap on row `row` of a choice list of `rows` rows.
  void Choose(int row, int rows, int wait);
  // The inventory bar opened by its key, the item in cell `cell` (counted
  // column by column, three to a column) dragged out across the bar's top
  // and dropped on (x, y): the hero walks there and uses the item on what
  // lies under it.
  void UseItem(int cell, int x, int y, int wait);
  void Tap(int x, int y, int wait) { m_script.Tap(x, y, wait); }
  void DoubleTap(int x, int y, int wait) { m_script.DoubleTap(x, y, wait); }
  void Key(const char* name, int wait) { m_script.Key(name, wait); }
  void Wait(int frames) { m_script.Wait(frames); }
  // The line shows within the next `frames` frames, which the script
  // waits.
  void Sees(const std::string& line, int frames);
  // A conversation: the character at (x, y), talked to through the popup
  // (the hero walks there for `walk` frames), says `opening`; the hero
  // picks row `row` of a list of `rows` choices by a tap and says `chosen`.
  void Converse(int x, int y, int walk, const std::string& opening, int row, int rows,
                const std::string& chosen);
  // The room the frame shows now.
  void InRoom(uint32_t background);
  // A picture or clip (by its archive entry) the frame shows now, or not.
  void Shows(uint32_t entry, bool shown = true);
  // Saves into the free row after the loaded game (slot 1; slot 0 after a
  // new game) from the game, checked against `checkpoint`, and quits from
  // the menu.
  Stage SaveAndQuit(Checkpoint checkpoint);
  // Closes the window.
  Stage Close();
  // Closes the window at the end of a side trip.
  Stage SideTrip();
  // The menu, already open (as the end of the game opens it), loads the
  // game saved in row `row`.
  void LoadFromMenu(int row, int wait);

 private:
  StageBuilder() = default;
  Stage Done();

  test::InputScript m_script;
  Stage m_stage;
};

// The stages of each area (one file each).
std::vector<Stage> Area1Stages();
std::vector<Stage> Area2Stages();
std::vector<Stage> Area2SideStages();
std::vector<Stage> TravelMapStages();
std::vector<Stage> SmallAreasStages();
std::vector<Stage> LastChapterStages();

// Every area's stages, in the order the story plays them.
std::vector<Stage> AllStages();

// AllStages cut before each stage that starts from a tool-made game: each
// part plays on its own.
std::vector<std::vector<Stage>> Parts();

}  // namespace walk
