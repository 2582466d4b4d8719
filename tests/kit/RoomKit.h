#pragma once
// The room test kit: the game's rooms run on the real scene and the test
// data set under the fixed-step clock with a fixed random seed. A test sets
// variables and items, starts the game (the start screen) or a room, feeds
// taps, double taps, holds, verbs, item drops and keys frame by frame, and
// reads back the state and a journal of what the rooms asked for.
//
// The kit stands in for the game screen and the application: a cutscene
// request pauses the room and the cutscene ends after a few frames (or when
// the test ends it), a menu request pauses the room with the request's mode.
// The two text displays speak the test data set's texts and run the current
// room's line hooks, updated after each frame's drawing as the game screen
// does.
// Journal lines: "room 0x20006", "cutscene 0x400001", "menu 1",
// "game running", "game finished", "item+ 0xa0121", "item- 0xa0121",
// "track 0xc0002 fade 1 loop 1364-161309" (a track a room played: the fade
// it asked for, and the loop section it set, "from loop" when the track
// starts there), "sound 0xd0123" (a sound starts playing), "line 1063:0"
// (a line of a text starts, by text identifier in decimal and 0-based line
// index; a hooked line once its before-hook is done), "text+ 1063" /
// "text- 1063" (a text's enabled flag set or cleared through the scene),
// "state 133633 1" (an object's state in the game database, by object
// identifier in decimal). Apart from the journal, `commands` holds every
// command given to a sound or music object with its frame ("0xd0341 play 3").
//
// A row checks only what it names: a column left out is not checked, an
// expected journal given is (kNothing: nothing happens). A row that checks
// the journal, the lines, the commands or the cursor gets a frame if its
// inputs run none; otherwise it reads the state Enter and Start left.
// Inputs beyond taps and keys: DropAt / ItemAt (an item at a world point,
// as on an exit's rectangle), HookedLine (a line said through the talk
// controller with the room's before/after hooks, its speaker locked as in
// a conversation); kHookBefore / kHookAfter post one hook alone.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/MemMgr.h"
#include "dialogue/GameDatabase.h"
#include "objects/AnimSprite.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/ObjectList.h"
#include "objects/Point.h"
#include "objects/TextLabel.h"
#include "resources/MrfMgr.h"
#include "sound/SoundSystem.h"
#include "tests/TestSupport.h"
#include "tests/objects/ObjectTestSupport.h"
#include "world/GameState.h"
#include "world/RoomEvent.h"
#include "world/Scene.h"

namespace kit {

constexpr uint32_t kSeed = 4711;

// What a test reads of one object; `exists` false when it is not there.
struct ObjectState {
  bool exists = false;
  bool visible = false;  // the flag a show stores, 1
  bool hidden = false;   // the flag 0
  int visibleFlag = 0;   // the flag as it is
  int frame = 0;
  int layer = 0;
  Point pos;
};

struct HeroState {
  Point pos;
  int facing = 0;
  bool visible = false;  // the flag a show stores, 1
  bool hidden = false;   // the flag 0
  int visibleFlag = 0;   // the flag as it is
};

using VarValues = std::vector<std::pair<uint32_t, int32_t>>;

// Journal lines a row expects. Left out (or `{}`), they are not checked;
// given, even empty, they are: `kNothing` says that nothing is journalled.
struct ExpectedLines : std::vector<std::string> {
  ExpectedLines() = default;
  ExpectedLines(std::initializer_list<std::string> lines)
      : std::vector<std::string>(lines), checked(true) {}
  // Not explicit: a row may give its lines as a vector.
  ExpectedLines(std::vector<std::string> lines)
      : std::vector<std::string>(std::move(lines)), checked(true) {}
  bool checked = false;
};

// Nothing is journalled (of the kinds the row's journalOnly names).
inline const ExpectedLines kNothing{std::vector<std::string>{}};

// One input of a scenario.
struct Input {
  enum Kind {
    kTap,
    kDoubleTap,
    kHold,
    kMove,
    kVerb,
    kDrop,
    kItem,
    kKey,
    kFrames,
    kEndCutscene,
    kSay,
    kHookBefore,
    kHookAfter,
    kHookedLine,
  };
  Kind kind = kFrames;
  // The world point; a verb's type and object; the item and its target; the
  // key's code; the number of frames; the text said; a line hook's text
  // and line index (run as a display posts it, with frames until it is
  // done).
  int x = 0;
  int y = 0;
  // Where an item is dropped (kDrop) or dragged (kItem), in the world.
  Point at = {};
  // kItem's inventory event: EVT_ITEM_HOVER2, EVT_ITEM_HOVER, EVT_ITEM_PICK
  // or EVT_ITEM_USE (a drop, as kDrop).
  int32_t itemEvent = EVT_ITEM_USE;
  // kHookedLine's speaker: a character's speaking clip, or 0 for the hero.
  uint32_t speaker = 0;
};

// What a scenario checks of one object; an empty column is not checked.
// `visible`: shown, the flag a show stores (1), or hidden, the flag 0.
struct ObjectCheck {
  uint32_t id = 0;
  std::optional<bool> visible = {};
  std::optional<int> frame = {};
  std::optional<Point> pos = {};
  std::optional<int> layer = {};
};

// Where an actor put or walking to `p` stands when the walk map's cell
// there is walkable: the map works on cells of two pixels, so an odd
// coordinate ends on the even one below it.
constexpr Point OnWalkGrid(Point p) { return {p.x & ~1, p.y & ~1}; }

// Where the hero stands and faces once the room started.
struct HeroPlace {
  Point pos;
  int facing = 0;
};

// A room test as one row of data: the game as it starts (saved games, the
// room entered from the started game, variables set after every room's
// Define and before the room's Enter, items carried, the hero placed once
// the room started), the inputs, and what the player would see and the
// game would hold after them. Every check is a column a row may leave
// empty.
struct Scenario {
  const char* name = "";
  bool savedGames = false;
  // 0: the start screen. The start screen has started a new game when the
  // room is entered (VarNewGameArrival is 1 unless the row sets it).
  uint32_t room = 0;
  VarValues vars = {};
  std::vector<uint32_t> items = {};
  std::optional<HeroPlace> hero = {};
  std::vector<Input> inputs = {};

  VarValues expectVars = {};
  std::vector<ObjectCheck> expectObjects = {};
  std::optional<int> expectCursor = {};
  std::optional<Point> expectHeroPos = {};
  std::optional<int> expectFacing = {};
  std::optional<bool> expectHeroVisible = {};
  std::optional<uint32_t> expectRoom = {};
  // The items carried, in order.
  std::optional<std::vector<uint32_t>> expectItems = {};
  // The journal's "line" entries, in order.
  std::optional<std::vector<std::string>> expectLines = {};
  // The journal (its lines with the prefixes of journalOnly, when given;
  // never the lines of the fixture's `quiet`); not checked unless given,
  // kNothing: nothing is journalled.
  ExpectedLines expectJournal = {};
  std::vector<std::string> journalOnly = {};
  // The commands given to sound objects (`commands`; those that start
  // with a prefix of commandsOnly, when given); not checked unless given.
  ExpectedLines expectCommands = {};
  std::vector<std::string> commandsOnly = {};
};

// Frames as a scenario's input.
inline Input Wait(int n) { return {Input::kFrames, n}; }
// Line `lineIndex` of text `textId`, said by `speaker` (a character's
// speaking clip, 0: the hero) through the talk controller as a hooked line
// (RoomKit::SayHooked).
inline Input HookedLine(uint32_t textId, int lineIndex, uint32_t speaker = 0) {
  return {.kind = Input::kHookedLine,
          .x = static_cast<int>(textId),
          .y = lineIndex,
          .speaker = speaker};
}
// An item used (EVT_ITEM_USE) at a world point on a target, or with target
// 0 on an object the player cannot act on, which the scene turns into a tap
// there, as on an exit's rectangle or a map region. A drop on nothing at all
// reaches the room as EVT_ITEM_CANCEL: ItemAt(EVT_ITEM_CANCEL, ...).
inline Input DropAt(uint32_t item, Point at, uint32_t target = 0) {
  return {Input::kDrop, static_cast<int>(item), static_cast<int>(target), at};
}
// An inventory event (EVT_ITEM_HOVER2 to EVT_ITEM_CANCEL) of an item at a
// world point.
inline Input ItemAt(int32_t type, uint32_t item, Point at, uint32_t target = 0) {
  return {Input::kItem, static_cast<int>(item), static_cast<int>(target), at, type};
}

class RoomKit : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Before the start: whether the program folder holds saved games, the
  // Shadows setting, and how many frames a cutscene lasts (0: until the test
  // ends it).
  bool savedGames = false;
  bool shadows = false;
  int cutsceneFrames = 3;

  // Starts the scene, which enters the start screen; with a room other than
  // the start screen, changes to it at once (its Enter and Start run). A
  // second start begins a fresh game: new state, journal and random seed.
  void StartGame(uint32_t room = 0);
  // Runs the scenario in a fresh game and checks what it expects.
  void RunScenario(const Scenario& scenario);
  // The tracks (and their music entries) that other rooms define, defined
  // before a scenario's room is entered.
  std::vector<std::pair<uint32_t, uint32_t>> tracks = {{0xC0002, 0x2000002}};
  // Journal lines that no scenario compares (what every start of a room
  // journals).
  std::vector<std::string> quiet;
  void Apply(const Input& input);
  // The scenario's checks on the game as it stands.
  void Check(const Scenario& scenario);

  // Input, one frame each. Points are in the world; the event type comes
  // from what lies under the point, as the object list classifies it.
  void Tap(int wx, int wy);
  void DoubleTap(int wx, int wy);
  void Hold(int wx, int wy);
  void Move(int wx, int wy);
  // An action popup verb (EVT_LOOK, EVT_USE, EVT_TALK) on an object.
  void Verb(int32_t type, uint32_t objectId);
  // An item used on a target (0: on something the player cannot act on),
  // at the world point (0, 0) or at the one given.
  void DropItem(uint32_t itemId, uint32_t targetId, Point at = {});
  // An inventory event (EVT_ITEM_HOVER2 to EVT_ITEM_USE) of an item over a
  // target at a world point.
  void ItemEvent(int32_t type, uint32_t itemId, uint32_t targetId, Point at);
  // A hardware key as the game screen hands it to the scene.
  void Key(int code);
  // A frame with the given event (EVT_NONE by default).
  void Frame(int32_t type = EVT_NONE, int32_t a = 0, int32_t b = 0, int32_t wx = 0, int32_t wy = 0);
  void Frames(int count);
  // Run at the end of every frame while set: a test's own look at the game
  // frame by frame, also inside inputs that run many frames (a said line).
  std::function<void()> everyFrame;
  // Sets `everyFrame` to raise `gestured` once the hero makes one of the
  // gestures a hook may ask for (3 to 5).
  void NoteGestures(bool& gestured);
  // Frames until `done` holds; false after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit = 500);
  // Frames until the hero is in `action` (a gesture, say); false after
  // `limit` frames.
  bool RunUntilHeroIn(int action, int limit = 500);
  void EndCutscene();
  // Starts a text through the main display as a character's text is
  // started (at the speaker), so that the room's line hooks run; frames
  // until neither display talks (false after `limit` frames).
  void Say(uint32_t textId);
  bool RunUntilTalkDone(int limit = 2000);
  // A line hook as a text display posts it, with frames until it is done.
  void Hook(bool before, uint32_t textId, int lineIndex, int frames = 120);
  // Line `lineIndex` of a text as the talk controller plays a line the
  // room hooks: the text's line is marked for the line hooks and said by
  // `speaker` (a character's speaking clip, 0: the hero). The lines before
  // it are said first, as the conversation says them: with the data set's
  // speakers and marks, so that their hooks run too; lines the data set
  // lacks (a text of its own, for a text it lacks) are said unmarked by
  // `speaker`.
  // The main display says the text: the hero and the input are held, the
  // room's hook before the line runs, the line plays once it is answered
  // (from then on the speaker's group is locked until the talk ends: an
  // unforced show or hide of it is ignored), then the hook after it runs.
  // Frames until the talk is done (a failure after `limit` frames).
  void SayHooked(uint32_t textId, int lineIndex, uint32_t speaker = 0, int limit = 2000);
  // A fresh game, then straight into the room; the journal starts with it.
  void EnterRoom(uint32_t room);
  // A fresh game with the variables set, into the room, the hero put at
  // `heroAt` when given, and one frame; the journal starts after it.
  void EnterRoomWith(uint32_t room, const VarValues& vars, std::optional<Point> heroAt = {});
  // The room changed to as an exit changes it, the other rooms' tracks
  // defined first; the journal starts with it.
  void ChangeRoom(uint32_t room);
  // A started game whose hero the room before left hidden (a pose of its
  // scene), the variables set, the room changed to and one frame run:
  // whether the hero is seen (his visible flag 1).
  bool HeroSeenAfterArrivingHidden(uint32_t room, const VarValues& vars = {});
  // An item the player has picked up with the pen and holds.
  void HoldAPickedUpItem();
  // The scenario run with the room it ends in checked when given.
  void RunRoomScenario(const Scenario& scenario, uint32_t expectRoom = 0);
  // Frames until the dialogue-hook thread is free again after a posted
  // hook.
  int HookFrames(bool before, uint32_t text);
  // Frames until the room changes; where the hero stood in the last frame
  // before the change (none when the room did not change within `limit`).
  std::optional<Point> HeroPosAsTheRoomChanges(int limit = 300);
  // The journal without the lines in `quiet`.
  std::vector<std::string> Story() const;
  // As the menu loads a game saved in `room` with the hero at `pos`: the
  // state as it stands becomes the saved one, and the room starts anew.
  void LoadSavedGame(uint32_t room, Point pos, int facing);

  // State.
  int32_t Var(uint32_t id) const { return m_state.GetVar(id); }
  void SetVar(uint32_t id, int32_t value) { m_state.SetVar(id, value); }
  std::vector<uint32_t> Items() const { return m_state.GetInventory(); }
  ObjectState Object(uint32_t id) const;
  HeroState Hero() const;
  int CursorShape() const { return m_cursor.GetShape(); }
  uint32_t CurrentRoom() const;
  bool InCutscene() const { return m_cutsceneLeft != 0; }
  // Whether a room froze the screen (it shows black).
  bool ScreenFrozen() const { return m_frozen; }
  // Whether the rooms left the inventory bar shown (a room hides it while
  // its scene wants the screen).
  bool InventoryShown() const { return m_inventoryShown; }
  CScene& Scene() { return *m_scene; }
  CSprite* Sprite(uint32_t id) { return dynamic_cast<CSprite*>(m_scene->FindObject(id)); }
  CAnimSprite* Clip(uint32_t id) { return dynamic_cast<CAnimSprite*>(m_scene->FindObject(id)); }
  uint32_t GroupListen(uint32_t id);
  // Holds a character (0: the hero) as a conversation does, or lets it go.
  void Lock(uint32_t groupId, bool on);
  // What a hooked line showed, watched at every frame of its talk: the
  // clips of `seenShown` seen shown, those of `hiddenMeanwhile` seen hidden
  // while the first of `seenShown` was shown, and the visible flag of each
  // of `atLine`'s objects at the frame the line was said.
  struct HeldLineWatch {
    std::map<uint32_t, int> asSaid;
    std::set<uint32_t> seen;
    std::set<uint32_t> hidden;
  };
  // Says line `line` of `text` through the talk controller with the
  // characters `held` held from before, and lets them go once it is said.
  HeldLineWatch SayHeldWatched(uint32_t text, int line, const std::vector<uint32_t>& held,
                               const std::vector<uint32_t>& seenShown,
                               const std::vector<uint32_t>& hiddenMeanwhile,
                               const std::vector<std::pair<uint32_t, bool>>& atLine);
  // The use word of an object's action popup.
  std::u16string UseWord(uint32_t objectId);
  // The game database the displays speak from (text flags, verb words).
  CGameDatabase& Database() { return m_database; }

  // The journal, and its lines that start with a prefix.
  std::vector<std::string> journal;
  std::vector<std::string> Journal(const std::string& prefix) const;
  // Every command given to a sound or music object, with the frame it came
  // in: "0xd0341 play 3" (object id, play/stop/pause, and the frame: 0
  // before the first frame of the game, n during its n-th frame); and
  // those that start with a prefix (an object: "0xd0341 ").
  std::vector<std::string> commands;
  std::vector<std::string> Commands(const std::string& prefix) const;

  test::TempDir m_dir;
  CGameState m_state;

 private:
  int Pointer(int mode, int wx, int wy, int32_t& a);
  // A frame with the pen event of `mode` at the world point.
  void Pen(int mode, int wx, int wy);
  void Sync();
  void Watch();
  void Log(const char* what, uint32_t id);
  void StopGame();
  // The talk services: the game database over the data set's text archive
  // and the font the displays write in.
  void PrepareTalk(CSceneServices& services);
  void WatchLines();

  std::unique_ptr<CMemMgr> m_mgr;
  objtest::RecordingPreDraw m_pd;
  CSoundSystem m_sound;
  CObjectList m_list;
  CCursor m_cursor;
  CInventory m_inventory;
  std::unique_ptr<CScene> m_scene;
  std::vector<CItemSprite*> m_items;
  int m_cutsceneLeft = 0;
  bool m_cutsceneDone = true;
  bool m_frozen = false;
  bool m_inventoryShown = true;
  // Frames run since the game started.
  int m_frames = 0;
  // What the journal has seen so far.
  uint32_t m_room = 0;
  std::vector<uint32_t> m_inventorySeen;
  // Tracks the rooms played since the last frame, and the line each would
  // have if its object were gone by the frame's end.
  struct TrackAsked {
    uint32_t id = 0;
    bool fade = false;
    std::string line;
  };
  std::vector<TrackAsked> m_tracksAsked;
  std::vector<CResource*> m_soundsPlaying;
  CGameDatabase m_database{&m_state};
  CMrfMgr m_interface;
  CTextLabel* m_pFont = nullptr;
  // The line each display was last seen speaking (text, line index), or
  // none while it says nothing.
  std::optional<std::pair<uint32_t, int>> m_linesSaid[2];
};

}  // namespace kit
