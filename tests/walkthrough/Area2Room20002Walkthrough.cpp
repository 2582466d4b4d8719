// Room 0x20002's giver and its two places where the hero says a line of
// his own, played from the game the sitter's talk saved; and its item
// scene, once the hero is back from the small areas.
#include <string>

#include "tests/walkthrough/Backgrounds.h"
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
// The basin, where the hero says a line of his own and which the item
// sets the scene off on.
constexpr int kBasinX = 136, kBasinY = 185;
// The item scene's names apart from the other rooms' files, which share a
// unity batch with this one: room 0x100002's item, which sets the scene
// off at the basin.
namespace basin {
constexpr uint32_t kFromTheDevice = 0xA0241;
}  // namespace basin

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
  b.Use(kBasinX, kBasinY, 60);  // the basin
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

// Room 0x20004 loaded after the token: up to room 0x20001 and through its
// door, which stands open, to room 0x20002. Room 0x100002's item used on
// the basin plays the room's scene with the hero out of sight; he keeps
// the item. Back through the door and by room 0x20001's right edge to room
// 0x20004, where the journey sets out.
Stage Basin20002() {
  using namespace basin;
  StageBuilder b("basin-20002");
  // Double taps on the exits: the rooms' idle chains may hold their event
  // scripts when a tap comes. Room 0x20001 has the hero tell the news the
  // token raised as he comes in, with the input off: the wait for it lets
  // it end before the tap on the door.
  b.DoubleTap(150, 150, 20);  // room 0x20004's way up
  b.InRoom(kRoom20001);
  b.Sees("Line 1 of 6790", 150);
  b.DoubleTap(58, 150, 60);  // the door, at the left of the view
  b.InRoom(kRoom20002);
  b.UseHeld(HeldAfterTheToken(), kFromTheDevice, kBasinX, kBasinY, 185);
  b.DoubleTap(200, 120, 80);  // through the door
  b.InRoom(kRoom20001);
  b.Tap(315, 215, 120);
  b.DoubleTap(310, 150, 120);  // the right edge
  b.InRoom(kRoom20004);
  return b.SaveAndQuit({0x20004, {{0x70001, 1}, {0x60001, 1}}, {kFromTheDevice}});
}

}  // namespace walk
