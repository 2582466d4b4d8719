// The walkthrough of the last chapter, from the travel map's journey's end
// in room 0x400001: the countdown item made from the item the hero brought
// from room 0x20003; the second phase of room 0x400002, whose spot takes the
// item from room 0x20008 and whose second character makes him something
// there; the conversation that sends him on to room 0x400003, the item that
// opens the puzzle's door there, the tile puzzle saved half done and solved
// after a load, the solved door's way on to room 0x400005, its machine and
// its closed passage. There the large container, made of its picture and
// what the spot gave, is filled to four by pouring from the small one and
// opens the passage: room 0x400006 through it, its first character's
// object, the hidden-hero phase and the hero's coming out, the second
// character's item and the first character's going, the room's item, the
// way back to room 0x400001 and the departure to area 0x80. From there play
// goes on to the end: the hub's ways to rooms 0x800001 and 0x800005, whose
// keeper opens the door to room 0x800004; room 0x800001's character sends
// the hero to room 0x800006, which sends him to the hub's two staged
// conversations and on to room 0x800003; its keeper calls him to room
// 0x800007's scene and the final room, whose closing conversation leads to
// the end screen and its menu.
//
// The countdown's two ends (the puzzle's budget spent, the time running
// out) are no road of the story: they are played apart, each from a game
// the data-set tool writes with the time nearly out.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "rooms/SharedVars.h"
#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tools/lib/StorySaves.h"

namespace walk {

// The chapter's names apart from the other areas' files, which share a
// unity batch with this one.
namespace last_chapter {
namespace {

// The placeholder backgrounds of the door's three views.
constexpr uint32_t kDoorClosed = 0x2001F;
constexpr uint32_t kDoorOpen = 0x20020;
constexpr uint32_t kDoorSolved = 0x20021;
constexpr uint32_t kTile = 0x409C1;
constexpr uint32_t kSecondsPose = 0x81B20;

constexpr uint32_t kCountdownMs = 0xE0000021;
constexpr uint32_t kCountdownItem = 0xA0281;
constexpr uint32_t kFormerItem = 0xA00C3;
constexpr uint32_t kHeroHidden = 0x1C0007;
constexpr uint32_t kLeaveAllowed = 0x1C0015;
constexpr uint32_t kPhase2 = 0x170005;
constexpr uint32_t kRoomsItem = 0xA0301;
constexpr uint32_t kSecondsItem = 0xA0302;
constexpr uint32_t kRemarkPending = 0x1C0002;
constexpr uint32_t kObjectLaidOut = 0x1C001D;

// The items the hero holds in the chapter, in the order they came: what he
// brings from the areas before, among them the one the keeper of room
// 0x400001 turns into the countdown item, which then comes last; the item
// from room 0x20008 that he leaves on the spot of room 0x400002; and what
// the chapter gives him after that.
const std::vector<uint32_t> kBroughtAlong = {
    0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0124, 0xA0141, 0xA00C1, 0xA00C2,
    0xA0101, 0xA0105, 0xA0107, 0xA0104, 0xA00E1, 0xA00E4, 0xA00A1, 0xA0084, 0xA0081,
    0xA0061, 0xA0169, 0xA0166, 0xA0168, 0xA01E1, 0xA0241, 0xA0083, 0xA0082};
constexpr uint32_t kSpotItem = 0xA0169;
// The object that lay on the spot, and what the second character made there.
constexpr uint32_t kFromTheSpot = 0xA02A1;
constexpr uint32_t kMadeAtTheSpot = 0xA02A5;
// The two containers of room 0x400005 by what they hold: the small one
// empty, full (3) and with 1; the large one from its picture, then empty,
// with 1, 3, 4 and full (5).
constexpr uint32_t kSmallEmpty = 0xA02E1;
constexpr uint32_t kSmallFull = 0xA02E6;
constexpr uint32_t kSmallWithOne = 0xA02E7;
constexpr uint32_t kLargePicture = 0xA02E2;
constexpr uint32_t kLargeEmpty = 0xA02E3;
constexpr uint32_t kLargeWithOne = 0xA02E9;
constexpr uint32_t kLargeWithThree = 0xA02EB;
constexpr uint32_t kLargeWithFour = 0xA02EC;
constexpr uint32_t kLargeFull = 0xA02E5;

std::vector<uint32_t> HeldWith(uint32_t last) {
  std::vector<uint32_t> held = kBroughtAlong;
  held.push_back(last);
  return held;
}

// From the spot of room 0x400002 on: what he brought along but the item
// left on the spot, then what the chapter gave him, in the order it came.
std::vector<uint32_t> HeldAfterTheSpot(std::initializer_list<uint32_t> given) {
  std::vector<uint32_t> held;
  std::copy_if(kBroughtAlong.begin(), kBroughtAlong.end(), std::back_inserter(held),
               [](uint32_t id) { return id != kSpotItem; });
  held.insert(held.end(), given);
  return held;
}

// The things the hero brings to the ledge of room 0x400001, and what they
// are made of: the box and the lamp of room 0x400002, the oil found in the
// box, the bundle and the jar from the stack, the bundle's cord and stone,
// and the jar filled with the oil.
constexpr uint32_t kBox = 0xA02AB;
constexpr uint32_t kLamp = 0xA02AC;
constexpr uint32_t kOil = 0xA02A2;
constexpr uint32_t kBundle = 0xA0283;
constexpr uint32_t kJar = 0xA0286;
constexpr uint32_t kCord = 0xA0282;
constexpr uint32_t kStone = 0xA0284;
constexpr uint32_t kFullJar = 0xA0285;

// The items held once the hero is back in room 0x400001 from room
// 0x400006, then `more` in the order they came.
std::vector<uint32_t> HeldBack(const std::vector<uint32_t>& more) {
  std::vector<uint32_t> held =
      HeldAfterTheSpot({kFromTheSpot, kSmallEmpty, kSecondsItem, kRoomsItem});
  held.insert(held.end(), more.begin(), more.end());
  return held;
}

// The tile puzzle's shortest solution, as the cells the empty place moves
// to (each the cell of the tile tapped): it starts bottom left, and the
// cells are 73 pixels apart from (51, 11).
constexpr std::string_view kEmptyPlaceMoves = "RULDRRUULDDRUULLDDRRULULDD";
constexpr int kMovesBeforeTheSave = 10;

// Taps moves `first` to `last` (not included) of the solution.
void SlideTiles(StageBuilder& b, size_t first, size_t last) {
  int column = 0, row = 2;
  for (size_t i = 0; i < last; ++i) {
    switch (kEmptyPlaceMoves[i]) {
      case 'R': ++column; break;
      case 'L': --column; break;
      case 'D': ++row; break;
      default: --row; break;
    }
    if (i >= first) b.Tap(51 + 73 * column + 36, 11 + 73 * row + 36, 8);
  }
}

// The journey's end: the hero hands his item to the keeper, who makes the
// countdown item of it (line 23110), and the countdown runs.
Stage Room400001() {
  StageBuilder b("room400001");
  b.InRoom(kRoom400001);
  b.UseHeld(HeldOnTheJourney(), kFormerItem, 198, 180, 10);
  b.Sees("Line 1 of 23110", 400);
  return b.SaveAndQuit({0x400001, {{VarCountdownOn, 1}}, {kCountdownItem}});
}

// Room 0x400001 loaded with the countdown running; out by its right edge
// to room 0x400002.
Stage Room400002() {
  StageBuilder b("room400002");
  b.InRoom(kRoom400001);
  // Along to the room's right end, the view scrolled to it, and into the
  // exit.
  b.Tap(315, 200, 150);
  b.Tap(315, 200, 150);
  b.Tap(143, 200, 150);
  b.InRoom(kRoom400002);
  return b.SaveAndQuit({0x400002, {{VarCountdownOn, 1}, {0x180001, 1}}, {kCountdownItem}});
}

// Room 0x400002 loaded: its figure, asked what changed, switches the room
// into its second phase, whose first steps the room plays once the talk is
// over: the hero's line 24099 and the second character's change. The item
// from room 0x20008, laid on the spot, gives the hero the object that lay
// there; the second character, talked to, has him say line 24148 and
// 24153, after which it works at the spot and hands him what it made.
Stage Spot400002() {
  StageBuilder b("spot-400002");
  b.InRoom(kRoom400002);
  b.Converse(254, 115, 100, "You came back.", 0, 3, "Show me what changed.");
  b.Sees("Line 1 of 24099", 150);
  b.Wait(200);  // the second character's change
  // The view follows the hero: from the figure's side it shows the spot
  // at its left, and once he has gone to the spot, the room's left end.
  b.UseHeld(HeldWith(kCountdownItem), kSpotItem, 25, 90, 150);  // on the spot
  b.Talk(148, 77, 60);                                          // the second character
  b.Sees("What lies there?", 100);
  b.Sees("Look at it closely.", 100);
  b.Wait(350);          // its work at the spot
  b.Tap(60, 200, 100);  // back to the left end, as the next stage expects
  return b.SaveAndQuit(
      {0x400002, {{0x180004, 1}, {0x18000C, 1}, {0x180014, 1}}, {kFromTheSpot, kMadeAtTheSpot}});
}

// Room 0x400002 loaded: its figure, asked where the way leads, lets the
// voice answer, which sends the hero on to room 0x400003; there the
// countdown item in the door (line 23138) opens the puzzle.
Stage Room400003() {
  StageBuilder b("room400003");
  b.InRoom(kRoom400002);
  b.Converse(254, 115, 100, "You came back.", 2, 3, "Where does the way lead?");
  b.Sees("Go on, then.", 100);
  b.InRoom(kDoorClosed);
  b.UseHeld(HeldAfterTheSpot({kCountdownItem, kFromTheSpot, kMadeAtTheSpot}), kCountdownItem, 15,
            150, 10);
  b.Sees("Line 1 of 23138", 300);
  b.InRoom(kDoorOpen);
  return b.SaveAndQuit({0x400003, {{VarCountdownOn, 1}, {VarPuzzleOpen, 1}}, {}});
}

// Room 0x400003 loaded in its open view: through the door into the
// puzzle, ten tiles slid and the game saved there.
Stage Room400004() {
  StageBuilder b("room400004");
  b.InRoom(kDoorOpen);
  b.Use(294, 136, 150);
  b.Shows(kTile);
  SlideTiles(b, 0, kMovesBeforeTheSave);
  // The empty place in the middle cell (doubled coordinates); the hero is
  // not in the close-up.
  return b.SaveAndQuit({0x400004,
                        {{VarPuzzleSetUp, 1}, {VarPuzzleOpen, 1}, {0x1A0012, 248}, {0x1A0013, 168}},
                        {},
                        false});
}

// The puzzle loaded with its layout: the other sixteen tiles solve it,
// the view shakes and the door shows its solved view, whose exit leads
// on to room 0x400005.
Stage PuzzleSolved() {
  StageBuilder b("puzzle-solved");
  b.Shows(kTile);
  SlideTiles(b, kMovesBeforeTheSave, kEmptyPlaceMoves.size());
  b.Wait(200);
  b.InRoom(kDoorSolved);
  b.Tap(300, 120, 150);
  b.InRoom(kRoom400005);
  return b.SaveAndQuit({0x400005, {{VarPuzzleSolved, 1}}, {}});
}

// Room 0x400005 loaded: the hero takes the picture that is the small
// container and has the machine fill it (its sequence B); the closed
// passage, double-tapped, plays a blocked animation, and tapped, adds the
// hero's word.
Stage Room400005() {
  StageBuilder b("room400005");
  b.InRoom(kRoom400005);
  b.Tap(150, 215, 80);   // out of the way of the picture he arrived in front of
  b.Use(300, 197, 120);  // the picture
  b.UseHeld(HeldAfterTheSpot({kFromTheSpot, kMadeAtTheSpot, kSmallEmpty}), kSmallEmpty, 274, 147,
            10);  // on the machine
  b.Wait(250);
  b.DoubleTap(20, 130, 150);
  b.Tap(20, 130, 20);
  b.Sees("Line 1 of 26024", 200);
  return b.SaveAndQuit({0x400005, {{0x1B0002, 1}, {0x1B000C, 3}}, {0xA02E6}});
}

// From a game saved at the open door with too little time left for a step
// of the budget: the puzzle, entered with a budget of 12, says line 25012
// at once, which closes it and gives the hero his former item back, and
// the room changes back to the closed door.
Stage BudgetSpent() {
  StageBuilder b("budget-spent");
  b.InRoom(kDoorOpen);
  b.Use(294, 136, 60);
  // The line stands over the close-up's top left corner, where the
  // placeholder board's label hides it; the item it gives back and the
  // closed door show that it was said.
  b.Shows(kTile);
  b.Wait(150);
  b.InRoom(kDoorClosed);
  Stage stage = b.SaveAndQuit(
      {0x400003, {{VarCountdownOn, 0}, {VarPuzzleOpen, 0}, {kCountdownMs, 0}}, {kFormerItem}});
  stage.from = tools::PuzzleOpenWithTheTimeNearlyOut;
  return stage;
}

// From a game saved in room 0x400002 with 3 seconds left: the countdown
// runs out, the hero says line 25025 and the countdown item turns back
// into his former item.
Stage CountdownRunsOut() {
  StageBuilder b("countdown-runs-out");
  b.InRoom(kRoom400002);
  b.Sees("Line 1 of 25025", 150);
  Stage stage = b.SaveAndQuit({0x400002, {{VarCountdownOn, 0}, {kCountdownMs, 0}}, {kFormerItem}});
  stage.from = tools::CountdownNearlyOutIn400002;
  return stage;
}

// Room 0x400005 loaded, the small container full: the hero takes the
// large one's picture and makes it a container with what the second
// character of room 0x400002 made. The small one poured into it, filled
// again by the machine and poured till the large one is full leaves 1 in
// the small one; the large one emptied, that 1 poured into it, the small
// one filled and poured in again make 4, and with that the passage opens
// (line 26109).
Stage Passage400005() {
  StageBuilder b("passage-400005");
  b.InRoom(kRoom400005);
  b.Use(252, 180, 120);  // the large container's picture
  b.UseHeldOnHeld(HeldAfterTheSpot({kFromTheSpot, kMadeAtTheSpot, kSmallFull, kLargePicture}),
                  kMadeAtTheSpot, kLargePicture, 20);
  b.UseHeldOnHeld(HeldAfterTheSpot({kFromTheSpot, kSmallFull, kLargeEmpty}), kSmallFull,
                  kLargeEmpty, 20);
  b.UseHeld(HeldAfterTheSpot({kFromTheSpot, kSmallEmpty, kLargeWithThree}), kSmallEmpty, 274, 147,
            250);  // on the machine
  b.UseHeldOnHeld(HeldAfterTheSpot({kFromTheSpot, kLargeWithThree, kSmallFull}), kSmallFull,
                  kLargeWithThree, 20);
  b.UseHeldAlone(HeldAfterTheSpot({kFromTheSpot, kLargeFull, kSmallWithOne}), kLargeFull, 20);
  b.UseHeldOnHeld(HeldAfterTheSpot({kFromTheSpot, kLargeEmpty, kSmallWithOne}), kSmallWithOne,
                  kLargeEmpty, 20);
  b.UseHeld(HeldAfterTheSpot({kFromTheSpot, kLargeWithOne, kSmallEmpty}), kSmallEmpty, 274, 147,
            250);  // on the machine
  b.UseHeldOnHeld(HeldAfterTheSpot({kFromTheSpot, kLargeWithOne, kSmallFull}), kSmallFull,
                  kLargeWithOne, 20);
  b.UseHeld(HeldAfterTheSpot({kFromTheSpot, kLargeWithFour, kSmallEmpty}), kLargeWithFour, 25, 20,
            10);  // on the passage
  b.Sees("Line 1 of 26109", 200);
  return b.SaveAndQuit(
      {0x400005, {{0x1B0005, 1}, {kRemarkPending, 1}, {0x1B0006, 1}}, {kSmallEmpty}});
}

// Room 0x400005 loaded with the passage open: the hero goes through it
// into room 0x400006, where he makes his arrival remark and is refused the
// way back before he holds the room's item.
Stage Room400006() {
  StageBuilder b("room400006");
  b.InRoom(kRoom400005);
  b.Tap(20, 130, 40);  // the open passage
  b.Sees("Line 1 of 27001", 120);
  b.InRoom(kRoom400006);
  b.Tap(316, 105, 20);  // the exit, closed to him yet, above his head
  b.Sees("Line 1 of 27155", 100);
  return b.SaveAndQuit({0x400006, {{kRemarkPending, 0}}, {kSmallEmpty}});
}

// Room 0x400006 loaded, the first character in its idle pose: asked to
// show what it has, it lays out its object (line 27013); the hero hides in
// the niche (line 27031), which the game saved then keeps.
Stage Hiding400006() {
  StageBuilder b("hiding");
  b.InRoom(kRoom400006);
  b.Converse(104, 80, 100, "Yes?", 2, 4, "Show me.");
  b.Sees("Line 1 of 27013", 200);
  b.Use(106, 112, 60);  // the niche
  b.Sees("Line 1 of 27031", 200);
  return b.SaveAndQuit({0x400006, {{kHeroHidden, 1}, {kObjectLaidOut, 1}}, {}, false});
}

// Room 0x400006 loaded in the hidden-hero phase: the second character in
// its pose chatters its first line again.
Stage HiddenAfterTheLoad() {
  StageBuilder b("hidden-after-load");
  b.InRoom(kRoom400006);
  b.Shows(kSecondsPose);
  b.Sees("Chatter 1.", 250);
  return b.Close();
}

// Room 0x400006 loaded in the hidden-hero phase: from the hiding place the
// hero comes out (line 27075), takes the second character's item (lines
// 27078 and 27079) and sends it away, after which the first character
// goes (line 27083); the object it laid out gives him the room's item
// (line 27085), and the way back is open.
Stage FirstOneGoes() {
  StageBuilder b("first-one-goes");
  b.InRoom(kRoom400006);
  // The second character chatters at random while the hero hides, and a
  // talk that meets the start of one of its short lines is lost: the talk
  // is made again once such a line is over, before the next can come. If
  // the first was taken, its conversation holds the second character, and
  // the second talk is refused.
  b.Talk(105, 93, 55);
  b.Talk(105, 93, 120);
  b.Choose(1, 6, 10);
  b.Sees("Come out.", 60);
  b.Sees("Line 1 of 27075", 200);
  b.Converse(105, 93, 45, "Shh.", 3, 6, "Take it.");
  b.Sees("Give it to me.", 90);
  b.Sees("Now it is mine.", 100);
  b.Converse(105, 93, 45, "Shh.", 4, 6, "It goes.");
  b.Sees("Go, then.", 40);
  b.Sees("It has gone.", 60);
  b.Wait(150);
  b.Use(95, 140, 100);  // the object
  b.Sees("Line 1 of 27085", 300);
  return b.SaveAndQuit(
      {0x400006, {{kPhase2, 1}, {kHeroHidden, 0}, {kLeaveAllowed, 1}}, {kRoomsItem, kSecondsItem}});
}

// Room 0x400006 loaded, free to leave: back through the open passage, room
// 0x400005's right exit, room 0x400003's left one and along room
// 0x400002 to its left edge, into room 0x400001, where the keeper now
// stands in his second place.
Stage BackTo400001() {
  StageBuilder b("back-to-400001");
  b.InRoom(kRoom400006);
  b.Tap(316, 190, 150);  // the exit
  b.InRoom(kRoom400005);
  b.Tap(315, 225, 150);  // the right exit
  b.InRoom(kDoorSolved);
  b.Tap(30, 190, 150);  // the left exit
  b.InRoom(kRoom400002);
  b.Tap(5, 150, 150);
  b.Tap(5, 150, 150);
  b.Tap(5, 150, 150);  // the left exit
  b.InRoom(kRoom400001);
  b.Tap(40, 200, 150);  // along to the left, the view with him
  return b.SaveAndQuit({0x400001, {{kPhase2, 1}, {0x17000A, 1}}, {kRoomsItem}});
}

// Room 0x400001 loaded in its second phase: along to its right exit and
// into room 0x400002, whose first character, asked what changed, turns the
// room to its second phase; the hero picks up the box and the lamp there
// and, looking at the box, finds the oil in it.
Stage BoxAndLamp() {
  StageBuilder b("box-and-lamp");
  b.InRoom(kRoom400001);
  b.Tap(315, 200, 150);
  b.DoubleTap(143, 200, 100);  // the exit
  b.InRoom(kRoom400002);
  b.Converse(254, 115, 100, "You came back.", 0, 3, "Show me what changed.");
  b.Sees("Line 1 of 24099", 300);
  b.Wait(300);
  b.Use(20, 120, 150);   // the box, below the spot
  b.Tap(300, 200, 150);  // along to the right, the view with him
  b.Use(220, 130, 150);  // the lamp
  b.LookAtHeld(HeldBack({kBox, kLamp}), kBox, 60);
  return b.SaveAndQuit({0x400002,
                        {{0x180004, 1}, {0x180005, 1}, {0x180007, 1}, {0x18000E, 1}},
                        {kBox, kLamp, kOil}});
}

// Room 0x400002 loaded: back to room 0x400001, where the hero takes the
// bundle and the jar from the stack (line 23120), splits the bundle and
// puts its stone on the ledge (line 23116); the jar, filled with the oil,
// and the lamp follow, and the ledge holds all three. He ends where the
// keeper is in view.
Stage Deliveries() {
  StageBuilder b("deliveries");
  b.InRoom(kRoom400002);
  b.Tap(10, 180, 150);
  b.Tap(10, 180, 150);       // along to the left, the view with him
  b.DoubleTap(5, 150, 100);  // the left exit
  b.InRoom(kRoom400001);
  // Along to the left, the view with him, and up behind the ledge.
  b.Tap(10, 200, 300);
  b.Tap(10, 172, 300);
  b.Use(82, 172, 150);  // the stack
  b.Sees("There is something in it.", 200);
  b.UseHeldAlone(HeldBack({kBox, kLamp, kOil, kBundle, kJar}), kBundle, 30);
  // The ledge lies under (100, 210) from where he takes the stone and from
  // where he puts it down.
  b.UseHeld(HeldBack({kBox, kLamp, kOil, kJar, kCord, kStone}), kStone, 100, 210, 40);
  b.Sees("It fits here.", 200);
  // The jar filled first, while the jar and the oil lie on one page of the
  // bar (the bar's pages hold fifteen items each).
  b.UseHeldOnHeld(HeldBack({kBox, kLamp, kOil, kJar, kCord}), kJar, kOil, 30);
  b.UseHeld(HeldBack({kBox, kLamp, kOil, kFullJar, kCord}), kLamp, 100, 210, 150);
  b.UseHeld(HeldBack({kBox, kOil, kFullJar, kCord}), kFullJar, 100, 210, 150);
  b.Shows(0x40804);
  b.Shows(0x40805);
  b.Shows(0x40807);
  b.Tap(239, 200, 150);  // along to the right, the keeper in view
  return b.SaveAndQuit({0x400001,
                        {{0x170002, 1}, {0x170003, 1}, {0x170004, 1}, {0x170006, 1}, {0x170007, 0}},
                        {kCord, kBox}});
}

// Room 0x400001 loaded in its second phase: the keeper, talked to, has the
// hero say line 23107, the room plays the cutscene to area 0x80 and the
// hero wakes in room 0x800003 with line 30001, two seconds after the first
// event; he goes on through its exit to the hub.
Stage Departure() {
  StageBuilder b("departure");
  b.InRoom(kRoom400001);
  b.Talk(92, 108, 60);  // the keeper in his second place
  b.Sees("Line 1 of 23107", 150);
  b.Tap(160, 120, 60);  // a tap ends the cutscene
  b.InRoom(kRoom800003);
  b.Sees("Line 1 of 30001", 150);
  b.Tap(160, 10, 200);  // the exit
  b.InRoom(kLastHub);
  return b.SaveAndQuit({0x800002, {{0x200006, 1}}, {}});
}

// The hub loaded: through its middle door into room 0x800005 and back by
// that room's left exit, which brings the hero to the hub's middle door;
// then along to the hub's left edge and down into room 0x800001.
Stage Room800001() {
  StageBuilder b("room800001");
  b.InRoom(kLastHub);
  b.Tap(55, 83, 200);  // the middle door
  b.InRoom(kRoom800005);
  b.Tap(10, 230, 150);  // the left exit
  b.InRoom(kLastHub);
  b.Tap(5, 230, 150);
  b.Tap(5, 230, 150);  // the left exit
  b.InRoom(kRoom800001);
  // Its own came-from flag set, the sides of the way to room 0x800005 and
  // back read and cleared.
  return b.SaveAndQuit({0x800001, {{0x1D0001, 1}, {0x1E0006, 0}, {0x230001, 0}}, {}});
}

// Room 0x800001 loaded: back by its exit to the hub, along to the hub's
// right end and through its right door into room 0x800005, at that room's
// right side.
Stage Room800005() {
  StageBuilder b("room800005");
  b.InRoom(kRoom800001);
  b.Tap(139, 137, 150);  // the exit
  b.InRoom(kLastHub);
  // Along the floor below the hub's door hotspot.
  b.Tap(315, 225, 150);
  b.Tap(315, 225, 150);
  b.Tap(316, 100, 150);  // the right door
  b.InRoom(kRoom800005);
  return b.SaveAndQuit({0x800005, {{0x1E0007, 0}, {0x1D0001, 0}}, {}});
}

// Room 0x800005 loaded at its right side: its keeper, talked to, takes what
// the hero brought (line 31088), after which the door opens to his use and
// leads into room 0x800004.
Stage Room800004() {
  StageBuilder b("room800004");
  b.InRoom(kRoom800005);
  b.Talk(83, 80, 120);  // the keeper
  b.Sees("Have you brought it?", 30);
  b.Sees("Here it is.", 150);
  b.Use(283, 80, 150);   // the door
  b.Tap(230, 150, 150);  // through it
  b.InRoom(kRoom800004);
  return b.SaveAndQuit({0x800004, {{0x230007, 1}, {0x230004, 1}, {0x220001, 1}}, {}});
}

// Room 0x800004 loaded: out by its exit to room 0x800005's door, on by
// that room's right exit to the hub, along the hub to its left exit and
// into room 0x800001, whose character, talked to, hears the hero ask to be
// taken to the others (line 28107): the room sends him on to room
// 0x800006.
Stage Room800006() {
  StageBuilder b("room800006");
  b.InRoom(kRoom800004);
  b.Tap(30, 200, 20);  // the exit
  b.InRoom(kRoom800005);
  b.Tap(315, 200, 150);  // the right exit
  b.InRoom(kLastHub);
  b.Tap(5, 230, 150);
  b.Tap(5, 230, 150);
  b.Tap(5, 230, 150);  // the left exit
  b.InRoom(kRoom800001);
  b.Converse(125, 125, 100, "Leave me be.", 1, 2, "Take me to the others.");
  b.Wait(150);
  b.InRoom(kRoom800006);
  return b.SaveAndQuit({0x800006, {{0x240001, 1}, {0x24000B, 1}}, {}});
}

// Room 0x800006 loaded: its speaker, talked to, sends the hero to the hub
// (line 33128), where the staged conversation A runs and ends with line
// 38020, which sends him back; talked to again, the speaker sends him to
// the hub's conversation B (line 33145), whose last line 38039 sends him on
// to room 0x800003.
Stage BackTo800003() {
  StageBuilder b("back-to-800003");
  b.InRoom(kRoom800006);
  b.Talk(15, 25, 50);  // the speaker
  b.Sees("They are waiting for you.", 60);
  b.Sees("Take me to them.", 60);
  b.Sees("We are all here.", 80);
  b.Sees("Then go back.", 60);
  b.Wait(150);
  b.InRoom(kRoom800006);
  b.Talk(15, 25, 50);
  b.Sees("They are waiting for you.", 60);
  b.Sees("Once more, then.", 60);
  b.Sees("Once more.", 80);
  b.Sees("Now it is time.", 60);
  b.Wait(150);
  b.InRoom(kRoom800003);
  return b.SaveAndQuit({0x800003, {{0x240005, 0}, {0x240006, 0}}, {0xA0347}});
}

// Room 0x800003 loaded: its keeper, talked to, calls the hero (line
// 30411), and room 0x800007's scene without him plays to its end and the
// cutscene that leads into the final room.
Stage FinalRoom() {
  StageBuilder b("final-room");
  b.InRoom(kRoom800003);
  b.Talk(36, 123, 60);  // the keeper
  b.Sees("It is time.", 40);
  b.Sees("Then let us go.", 70);
  b.Wait(10);
  b.InRoom(kRoom800007);
  b.Sees("So it ends here.", 40);
  b.Sees("Farewell.", 550);
  b.Wait(230);
  b.InRoom(kFinalRoom);
  return b.SaveAndQuit({0x1000001, {{0x200002, 0}, {0x260001, 1}}, {}});
}

// The final room loaded: the stranger, talked to where he stands, opens the
// closing conversation, which the room stages to its last line 35102; once
// nobody speaks, the end screen plays its two cutscenes and opens the
// menu.
Stage TheEnd() {
  StageBuilder b("the-end");
  // On a busy machine this room has been seen to come up after a load
  // later than the other rooms do.
  b.Wait(100);
  b.InRoom(kFinalRoom);
  b.Tap(20, 200, 100);   // along to the left, the view with him
  b.Talk(90, 170, 100);  // the stranger
  b.Sees("You came after all.", 110);
  b.Sees("I had to.", 100);
  b.Sees("Who is that?", 100);
  b.Sees("Now it ends.", 380);  // after the cutscene before 35079
  b.Sees("Is it over?", 60);
  b.Sees("Here I am.", 375);  // after the cutscene after 35085
  b.Sees("Farewell.", 55);
  b.Wait(150);  // the end screen's two cutscenes, then its menu
  return b.Close();
}

}  // namespace
}  // namespace last_chapter

// On the journey the former item comes before the items that room 0x20001
// gave after it (the tool first), and so before the item of room 0x10005.
std::vector<uint32_t> HeldOnTheJourney() {
  using namespace last_chapter;
  std::vector<uint32_t> held = kBroughtAlong;
  held.insert(std::find(held.begin(), held.end(), 0xA0084), kFormerItem);
  return held;
}

std::vector<Stage> LastChapterStages() {
  using namespace last_chapter;
  return {Room400001(),         Room400002(),   Spot400002(),    Room400003(), Room400004(),
          PuzzleSolved(),       Room400005(),   Passage400005(), Room400006(), Hiding400006(),
          HiddenAfterTheLoad(), FirstOneGoes(), BackTo400001(),  BoxAndLamp(), Deliveries(),
          Departure(),          Room800001(),   Room800005(),    Room800004(), Room800006(),
          BackTo800003(),       FinalRoom(),    TheEnd()};
}

std::vector<Stage> CountdownEndStages() {
  using namespace last_chapter;
  return {BudgetSpent(), CountdownRunsOut()};
}

}  // namespace walk
