// Room 0x20003's look back, played once the hero has taken the two things
// there: the sitter, asked through the window, goes through the kinds of
// line the room reacts to in one talk (all but the one before the sitter's
// ambient scene, whose random pause of up to ten seconds would lengthen
// the run), and the game saved after it holds what those lines leave
// behind. Then, in one more talk, the shade's answers and the stone.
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
  // The later track was switched on by the sitter's last gesture.
  return b.SaveAndQuit({0x20003, {{0x8000F, 1}}, {0xA00C1, 0xA00C2}});
}

// Room 0x20003 loaded after the look back: asked through the sitter, the
// shade takes the hero's six answers one after another, fewer offered
// each time, and the room clears the six once all stand; back with the
// sitter, told about the stone it gives it its use word; the hero goes
// on with line 8470, before which the sitter plays its ambient scene after
// a pause drawn at random (5 to 10 seconds).
Stage Shade20003() {
  StageBuilder b("shade-20003");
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
  // The line said to its end, and the sitter's own ambient scene, due by
  // then, played once the talk is over; it comes again 10 s later at the
  // earliest.
  b.Wait(100);
  // The item from the hub's man used on the picture: the hero gestures at
  // it.
  b.UseHeld(kHeld, kManItem, 205, 122, 60);
  return b.SaveAndQuit({0x20003,
                        {{0x80016, 1},
                         {0x80007, 0},
                         {0x80008, 0},
                         {0x80009, 0},
                         {0x8000A, 0},
                         {0x8000B, 0},
                         {0x8000C, 0}},
                        {kManItem}});
}

}  // namespace walk
