// Room 0x20002's giver and its two places where the hero says a line of
// his own, played from the game the sitter's talk saved.
#include <string>

#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The picture the giver hands over, which calls it out when used, and the
// giver's choices in the order the list shows them.
constexpr int kGiftX = 230, kGiftY = 190;
constexpr int kTellMore = 0, kYouMayGo = 1, kGiveIt = 2, kGoOn = 3;
// The giver's clip left in view after its gesture through the hero's
// lines; it goes with the giver.
constexpr uint32_t kGiverStays = 0x80727;
// The clip that plays in the hero's place at the nook.
constexpr uint32_t kAtTheNook = 0x80715;

// The picture used (the hero walks to it for `walk` frames), which calls
// the giver out, and row `row` of its `rows` choices picked once it has
// asked.
void Ask(StageBuilder& b, int walk, int row, int rows, const std::string& chosen) {
  b.Use(kGiftX, kGiftY, walk);
  b.Sees("Something for you?", 90);
  b.Choose(row, rows, 10);
  b.Sees(chosen, 40);
}

}  // namespace

// Asked for more, the giver listens on another clip once the talk is over
// and the hero answers (7101); then he can go on (7102). Sent off, the
// giver goes. At the basin and at the nook he says a line of his own, the
// nook's with a clip in his place. Called out again and asked for the
// picture, the giver hands it over before the hero's thanks, after which
// it goes and the hero shows again: the save finds him where he stands.
Stage Giver20002() {
  StageBuilder b("giver-20002");
  // From wherever the stage before left the hero: time for a walk across
  // the room.
  Ask(b, 100, kTellMore, 3, "Tell me more.");
  b.Sees("Line 1 of 7101", 120);
  Ask(b, 40, kGoOn, 4, "Go on.");
  b.Sees("There is more to it.", 100);
  b.Wait(45);
  b.Shows(kGiverStays);
  Ask(b, 40, kYouMayGo, 4, "You may go.");
  b.Wait(20);
  b.Shows(kGiverStays, false);
  b.Use(136, 185, 60);  // the basin
  b.Sees("Nothing in it.", 60);
  b.Use(300, 85, 60);  // the nook
  b.Sees("Let me see up there.", 60);
  b.Wait(45);
  b.Shows(kAtTheNook);
  b.Wait(35);                                 // until the hero is back, or the next use is lost
  Ask(b, 100, kGiveIt, 4, "Give it to me.");  // from the nook
  b.Sees("For me?", 120);
  b.Sees("Thank you.", 100);
  b.Shows(0x405A1, false);
  return b.SaveAndQuit(
      {0x20002, {{0x70002, 1}, {0x70009, 0}, {0x7000A, 0}, {0x7000B, 0}}, {0xA00A3}});
}

}  // namespace walk
