#pragma once
// The walkthrough of the game: for each area an input script for the real
// program, written step by step, with what the frames and the saved games
// must show along the way. An area is played in stages, each from the game
// the stage before saved to a checkpoint of its own. A part of the
// walkthrough, its stages joined in order, is one run of the program: it
// starts with a new game, or with the game the data-set tool wrote loaded
// from the start screen, and every later stage loads from the in-game menu
// what the stage before saved there, as a player would.
//
// A stage's input works whatever the rooms' random draws are when it
// starts: the program seeds its one generator once, so the draws depend on
// all the play before the stage in the run. A room's idle animations draw
// their timing from it and some hold the room's event script while they
// play; the room keeps only the newest event, so a tap that comes then is
// replaced by the next frame's event and lost. An exit in such a room is
// therefore double-tapped (a double tap waits for the script), and a scene
// that starts after a random pause has its lines looked for over the whole
// time it may take.
//
// The saves: the menu's list holds one hundred slots, three rows at a
// time, and a run of the whole story saves fewer games than that, so each
// stage that saves takes the free slot after the newest, and every saved
// game is still on disk for its checkpoint when the run has ended. A stage
// after a side trip (which saves nothing) loads the game the side trip
// started from, which is then still the newest; so a load always takes the
// newest slot. Before it picks a row, a save or a load taps the list's down
// arrow once: each save adds one row below the last one the list shows,
// and the tap brings the free row (in save mode) or the newest game (in
// load mode) onto the list's last row; where there is nothing to scroll the
// arrow is off and the tap does nothing.
#include <cstddef>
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

// The first dumped frame at or after `frame`.
constexpr int NextDumped(int frame) {
  return frame + (kDumpEvery - frame % kDumpEvery) % kDumpEvery;
}

// A line said: read, in white, in one of the dumped frames from `first` to
// `last`.
struct LineSeen {
  int first;
  int last;
  std::string text;
};

// The placeholder background of a room as the larger part of one of the
// dumped frames from `first` to `last`.
struct RoomSeen {
  int first;
  int last;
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
  // Items the hero no longer holds.
  std::vector<uint32_t> gone{};
};

// The frames a stage that loads a game leaves at its start for the load:
// from the start screen at the start of a run, from the in-game menu later.
constexpr int kLoadFrames = 155;

struct Stage {
  std::string name;
  // The stage's own input script, counted from the stage's start, and the
  // frame its last step enters before, where its save (if it has a
  // checkpoint) or the next stage follows. A stage that starts with a new
  // game starts it itself; any other has its own steps start at frame
  // kLoadFrames, after the load that the run puts before them.
  std::string input;
  int frames = 0;
  bool newGame = false;
  std::vector<LineSeen> lines{};
  std::vector<RoomSeen> rooms{};
  std::vector<PictureSeen> pictures{};
  // The frame before the menu opens for the save, where the hero stands at
  // the position the save holds.
  int heroFrame = 0;
  // What the game saved at the stage's end holds; a stage without one
  // saves nothing, and the next stage loads the game this one loaded.
  std::optional<Checkpoint> checkpoint{};
  // A side trip, which saves nothing: the next stage loads the game this
  // one loaded.
  bool sideTrip = false;
  // Where play cannot reach this stage yet: the game it loads instead of
  // the one the stage before saved, as the data-set tool writes it into
  // slot 0 before the run; a part of the walkthrough starts there.
  std::function<tools::SaveGameImage()> from{};
};

// A run of the program: the stages of a part joined.
struct Run {
  // The input script, and the frame its last step enters before.
  std::string input;
  int frames = 0;
  // For each stage: the frame of the run where it starts (its own
  // frame 0, a dumped frame), and the slot its game was saved into (-1:
  // none).
  std::vector<int> starts{};
  std::vector<int> slots{};
};

// A part's stages joined in order into one run of the program. Its first
// stage starts a new game, or loads the tool-made game in slot 0 from the
// start screen. The run quits from the menu after its last save, or closes
// the window after a last stage that saves nothing.
Run Join(const std::vector<Stage>& stages);

// Builds a stage's script: each step's frame checks fall on dumped frames.
class StageBuilder {
 public:
  // A stage that loads the game saved at the end of the one before.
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
  // The inventory bar opened by its key on the page that shows `item` of
  // those `held` (in the order they came), the item dragged out across the
  // bar's top and dropped on (x, y): the hero walks there and uses the item
  // on what lies under it.
  void UseHeld(const std::vector<uint32_t>& held, uint32_t item, int x, int y, int wait);
  // The bar opened, `item` dragged onto `other` on it (both on one page of
  // the bar), and the bar closed by its key once the hero has acted.
  void UseHeldOnHeld(const std::vector<uint32_t>& held, uint32_t item, uint32_t other, int wait);
  // The bar opened, a press on `item` there until the action popup opens,
  // released over Look or Use, and the bar closed by its key once the hero
  // has acted.
  void LookAtHeld(const std::vector<uint32_t>& held, uint32_t item, int wait);
  void UseHeldAlone(const std::vector<uint32_t>& held, uint32_t item, int wait);
  void Tap(int x, int y, int wait) { m_script.Tap(x, y, wait); }
  void DoubleTap(int x, int y, int wait) { m_script.DoubleTap(x, y, wait); }
  void Key(const char* name, int wait) { m_script.Key(name, wait); }
  void Wait(int frames) { m_script.Wait(frames); }
  // The line shows within the next `frames` frames, which the script
  // waits.
  void Sees(const std::string& line, int frames);
  // A scene that plays by itself from a moment drawn at random: each of the
  // lines, and each of the rooms (by background), shows within the next
  // `frames` frames, which the script waits.
  void SeesEach(const std::vector<std::string>& lines, const std::vector<uint32_t>& rooms,
                int frames);
  // A conversation: the character at (x, y), talked to through the popup
  // (the hero walks there for `walk` frames), says `opening`; the hero
  // picks row `row` of a list of `rows` choices by a tap and says `chosen`.
  void Converse(int x, int y, int walk, const std::string& opening, int row, int rows,
                const std::string& chosen);
  // The room the frame shows now.
  void InRoom(uint32_t background);
  // A picture or clip (by its archive entry) the frame shows now, or not.
  void Shows(uint32_t entry, bool shown = true);
  // Saves from the game, into the slot after the newest, checked against
  // `checkpoint`; at the end of a run the menu's Quit follows.
  Stage SaveAndQuit(Checkpoint checkpoint);
  // Ends a stage that saves nothing; at the end of a run the window is
  // closed.
  Stage Close();
  // Ends a side trip.
  Stage SideTrip();

 private:
  StageBuilder() = default;
  // Opens the bar on `page` of the items `held`.
  void OpenBar(const std::vector<uint32_t>& held, size_t page);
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

// The countdown's two failures, each from a tool-made game with the time
// nearly out: they test how the countdown ends, not the story's road, and
// each is played as a part of its own, apart from the walkthrough.
std::vector<Stage> CountdownEndStages();

// Room 0x20003's look back through every kind of line the room reacts to,
// the shade's answers and the stone (Area2Room20003Walkthrough.cpp).
Stage LookBack20003();

// Room 0x20001's own story, after the way north (Area2Room20001Walkthrough.cpp).
Stage Hooks20001();
// Room 0x20001's carer's trade, after the token (Area2Room20001Walkthrough.cpp).
Stage Trade20001();
// Room 0x80003's second character in the hero's place, after the trade, and
// what room 0x20001 lends then (Area2Room20001Walkthrough.cpp).
Stage StandIn20001();

// The items the hero holds as he sets out on the journey to the last
// chapter, in the order they came.
std::vector<uint32_t> HeldOnTheJourney();
// The items held once room 0x20004's second character has taken the token,
// in the order they came (SmallAreasWalkthrough.cpp).
std::vector<uint32_t> HeldAfterTheToken();

// Inserts the side trips through area 2's conversations, each after the
// stage whose saved game it starts from.
void InsertArea2Talks(std::vector<Stage>& stages);
// Room 0x20005's own conversations, after the hero is taken back there, and
// the picture its first character left behind, and its bell rung
// (Area2Room20005Walkthrough.cpp).
Stage Lines20005();
Stage LeftBehind20005();
Stage Bell20005();

// Room 0x20002's giver and the hero's lines at two of its places.
Stage Giver20002();
// Room 0x20002's item scene, once room 0x100002 has given its item.
Stage Basin20002();

// The items the hero holds once room 0x20004's second character has taken
// the token, in the order they came.
std::vector<uint32_t> HeldAfterTheToken();

// Every area's stages, in the order the story plays them.
std::vector<Stage> AllStages();

// AllStages cut before each stage that starts a new game or from a
// tool-made game: each part is one run of the program. With no tool-made
// game left, the whole story is one part.
std::vector<std::vector<Stage>> Parts();

}  // namespace walk
