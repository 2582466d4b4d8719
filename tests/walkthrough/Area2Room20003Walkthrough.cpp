// Room 0x20003's look back, played once the hero has taken the two things
// there: the sitter, asked through the window, goes through the kinds of
// line the room reacts to in one talk (all but the one before the sitter's
// ambient scene). A second talk has the shade take the hero's six answers
// and the sitter told about the stone, which leads on to that last line,
// and the hero uses the hub man's item on the picture; the game saved
// after it holds what those lines leave behind.
#include <cstdint>
#include <vector>

#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The figure that takes the hero's place for the look back's last line.
constexpr uint32_t kStandIn = 0x8084A;
// The item from the hub's man, and the items held when it is used here,
// in the order they came.
constexpr uint32_t kManItem = 0xA0124;
const std::vector<uint32_t> kHeld = {0xA0006,  0xA0046, 0xA0048, 0xA0002, 0xA0009,
                                     kManItem, 0xA0141, 0xA00C1, 0xA00C2};

// Asked through the sitter, the shade takes the hero's six answers one
// after another, fewer offered each time, and the room clears the six once
// all stand; back with the sitter, told about the stone it gives it its
// use word, and the hero goes on with line 8470, before which the sitter
// plays its ambient scene after a pause drawn at random (5 to 10 seconds).
void ShadeAndStone(StageBuilder& b) {
  b.Converse(120, 90, 80, "Well?", 8, 9, "Ask the shade.");
  // The shade speaks from the room's top left corner, where its clips hide
  // its words: each list follows its "Ask.", two seconds after the hero's
  // line before it.
  const char* answers[] = {"One.", "Two.", "Three.", "Four.", "Five.", "Six."};
  for (int row = 0; row < 6; ++row) {
    b.Wait(60);
    b.Choose(0, 6 - row, 5);
    b.Sees(answers[row], 50);
  }
  // The shade asks once more, with nothing left to answer, and the
  // sitter's choices come back, without the question about the shade.
  b.Wait(60);
  b.Choose(4, 8, 5);
  b.Sees("About the stone.", 60);
  b.SeesEach({"Line 1 of 8470"}, {}, 360);
}

}  // namespace

Stage LookBack20003() {
  StageBuilder b("look-back-20003");
  b.Use(205, 20, 40);  // the window, where the hero stands already
  // The talk's lines follow one another at fixed times: the last is said
  // 1340 to 1390 frames on, with the figure standing in for the hero.
  b.Wait(1325);
  b.Shows(kStandIn);
  // Once the talk is over the hero is back.
  b.Wait(45);
  // The sitter's ambient scene, due since the talk began, plays once it is
  // over, and comes again 10 s later at the earliest: the next talk starts
  // in between.
  b.Wait(40);
  ShadeAndStone(b);
  // The line said to its end, and the ambient scene, due again by then,
  // played once the talk is over.
  b.Wait(70);
  // The hub man's item used on the picture: the hero gestures at it.
  b.UseHeld(kHeld, kManItem, 205, 122, 60);
  // The later track was switched on by the sitter's last gesture.
  return b.SaveAndQuit({0x20003,
                        {{0x8000F, 1},
                         {0x80016, 1},
                         {0x80007, 0},
                         {0x80008, 0},
                         {0x80009, 0},
                         {0x8000A, 0},
                         {0x8000B, 0},
                         {0x8000C, 0}},
                        {0xA00C1, 0xA00C2, kManItem}});
}

}  // namespace walk
