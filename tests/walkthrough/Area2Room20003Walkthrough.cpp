// Room 0x20003's look back, played once the hero has taken the two things
// there: the sitter, asked through the window, goes through the kinds of
// line the room reacts to in one talk (all but the one before the sitter's
// ambient scene, whose random pause of up to ten seconds would lengthen
// the run), and the game saved after it holds what those lines leave
// behind.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The figure that takes the hero's place for the look back's last line.
constexpr uint32_t kStandIn = 0x8084A;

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

}  // namespace walk
