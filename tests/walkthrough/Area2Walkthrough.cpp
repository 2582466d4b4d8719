// The walkthrough of area 2, the opening rooms 0x20006 to 0x2000A (the
// harbour, room 0x2000B, follows the side rooms, in their file), from the
// hub that area 1's road has led back to.
//
// The item puzzles of these rooms are not played yet. Most wait for rooms
// or story phases that play cannot reach: item 0xA0127, which the hub's
// keeper takes, is made from room 0x10004's 0xA0046 and the hub picture
// 0x10626's item, shown only after the keeper's line 11311; room 0x2000A's
// pictures 0x106A3 (whose item room 0x20007 takes at line 12146) and
// 0x106A1 show only once the first story phase is over; lines 15208, 15226
// and 13276 take items from rooms not built yet. Two the rooms allow wait
// for the data set: item 0xA0122 for room 0x2000A's old woman (line 15210)
// comes from the hub's picture 0x10622 (line 11532), and room 0x20008's
// host takes item 0xA0168 (lines 13326, 13335), which the visitor's line
// 13297 gives; the data set has no conversation that leads to line 11532
// and no link for an item used on a character. The box of room 0x20007,
// which its keeper gives, is the one item the walkthrough takes.
#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The hub's conversations: each character talked to, a choice picked, and
// what the hub does once the talk is over. The keeper tells of the guests
// room 0x20008 shows from now on, and at last sends the hero through the
// door to room 0x20007.
Stage HubTalks() {
  StageBuilder b("hub");
  // The worker: asked to show his work, he takes up another clip once the
  // talk is over.
  b.Converse(83, 100, 60, "Busy.", 0, 3, "Show me.");
  b.Wait(90);
  // The man on the right of the door: he asks, the hero asks him to sit up;
  // he does, and the hero comments.
  b.Converse(211, 62, 60, "What do you want?", 0, 7, "Sit up straight.");
  b.Sees("Oh.", 120);
  // Asked about the thing lying by him, the man lets the hero take it; the
  // view has followed the hero over to him.
  b.Converse(112, 50, 60, "What do you want?", 6, 7, "And that thing there?");
  b.Sees("Take it.", 110);
  // Over to the right of the hub, where the girl and the keeper are.
  b.Tap(300, 200, 150);
  // The girl: the hero asks her to come closer, and has a word to say once
  // she has stopped talking.
  b.Converse(191, 70, 60, "Hello.", 0, 2, "Come closer.");
  b.Sees("Hm.", 120);
  // The keeper: asked who else is coming, she names room 0x20008's guests;
  // asked about the door, she sends the hero through it.
  b.Converse(146, 58, 100, "Yes?", 2, 3, "Who else is coming?");
  b.Sees("Two guests, for the host.", 100);
  b.Converse(146, 58, 60, "Yes?", 1, 3, "What is behind that door?");
  b.Sees("Go and see.", 100);
  b.Wait(100);
  b.InRoom(kRoom20007);
  return b.SaveAndQuit(
      {0x20007,
       {{0xB0019, 0}, {0xB0020, 0}, {0xB002C, 0}, {0xB0012, 0}, {0xB0022, 1}, {0xB0002, 1}},
       {0xA0124}});
}

// Room 0x20007's keeper brings out her box with a gesture as she answers
// (her lines stand partly behind a picture), and gives it to the hero when
// he asks. Then she lets him go: the room sends him back to the hub, where
// he says that the hub's keeper has left.
Stage KeeperLetsGo() {
  StageBuilder b("keeper");
  b.Converse(15, 45, 100, "You again?", 5, 8, "What do you keep there?");
  b.Wait(300);
  b.Shows(0x80C0F);
  b.Converse(15, 45, 60, "You again?", 6, 8, "May I have it?");
  b.Sees("Line 1 of 12067", 150);
  b.Wait(30);
  b.Shows(0x80C0F, false);  // the box taken
  b.Converse(15, 45, 60, "You again?", 0, 8, "Can I go back?");
  b.Sees("She has left.", 200);
  b.InRoom(kHub);
  // The hub has given input back: the hero walks down out of the corner it
  // put him in, behind the keeper's things.
  b.Tap(160, 200, 130);
  return b.SaveAndQuit(
      {0x20006, {{0xC0007, 0}, {0xB0014, 1}, {0xC0003, 1}, {0xC0004, 1}}, {0xA0141}});
}

// From where the hub put the hero back, down to room 0x20009 and through
// its door to room 0x2000A, whose old woman moves over and whose painter
// puts his things away.
Stage OldWomanAndPainter() {
  StageBuilder b("painter");
  b.Tap(5, 235, 150);  // the hub's bottom exit, at the left edge of the view
  b.InRoom(kRoom20009);
  b.Use(46, 110, 150);  // 0x20009's door opened through the popup
  b.Tap(46, 110, 150);  // through the door
  b.InRoom(kRoom2000A);
  // The old woman moves to her second place once the talk is over, and the
  // hero says so.
  b.Converse(5, 70, 100, "Hmm?", 0, 2, "Move over, please.");
  b.Sees("You moved!", 150);
  b.Shows(0x80F21);  // her rest clip in the second place
  // The painter puts his brush away once the talk is over: the clips it
  // hides are those the talk shows, which its end hides as well, so only
  // the saved game tells that the room has done it.
  b.Converse(255, 75, 100, "What?", 0, 2, "Put the brush away.");
  b.Wait(100);
  return b.SaveAndQuit({0x2000A, {{0xF0007, 0}, {0xF000D, 0}}, {}});
}

// Room 0x2000A's guide lets the hero out: the room sends him back to room
// 0x20009, where he walks in and says that he is back. Down through the hub
// to room 0x20008, where the guests the hub's keeper told of have come.
Stage Guests() {
  StageBuilder b("guests");
  b.Converse(210, 45, 100, "Well?", 1, 3, "Let me out.");
  b.Sees("Here I am again.", 300);
  b.InRoom(kRoom20009);
  b.Tap(100, 232, 150);  // 0x20009's exit down to the hub
  b.InRoom(kHub);
  b.Tap(8, 200, 120);  // over to the left of the hub
  b.Tap(8, 200, 150);  // the hub's left exit
  b.InRoom(kRoom20008);
  // The guest, asked for everything at once, opens the hero's line.
  b.Converse(298, 105, 100, "Hm?", 5, 6, "Tell me all of it.");
  b.Sees("Line 1 of 13236", 150);
  // The host, asked about his guests, leads to the hero's line that brings
  // the visitor and her companion in.
  b.Converse(250, 125, 100, "Welcome.", 2, 3, "Who are your guests?");
  b.Sees("Line 1 of 13276", 100);
  b.Sees("Line 1 of 13278", 150);
  b.Shows(0x80D16);  // the visitor's rest clip
  // The visitor turns around when asked, and the hero comments; asked to
  // go, she and her companion leave.
  b.Converse(90, 70, 100, "Well?", 2, 5, "Turn around.");
  b.Sees("Line 1 of 13287", 150);
  b.Converse(90, 70, 60, "Well?", 4, 5, "Goodbye.");
  b.Wait(60);
  b.Shows(0x80D16, false);
  // The host, once he has told the hero how tired he is, plays his last
  // animation and rests for good.
  b.Converse(250, 125, 100, "Welcome.", 1, 3, "You look tired.");
  b.Sees("I am. Let me rest.", 100);
  b.Wait(10);
  b.Shows(0x80D0A);  // his last animation
  b.Wait(140);
  return b.SaveAndQuit({0x20008,
                        {{0xD0002, 1},
                         {0xD0009, 0},
                         {0xD000D, 0},
                         {0xD0012, 0},
                         {0xD0013, 0},
                         {0xD0014, 0},
                         {0xD0018, 0},
                         {0xE0001, 1},
                         {0xF0006, 0},
                         {0xD0000007, 1}},
                        {}});
}

// Back through the hub and its door to room 0x20007, where the hub's keeper
// now stands as the visitor: asked for all four answers, she takes the
// hero's last line from the room's keeper, whose list then ends with the
// box. Out again and down to room 0x20009.
Stage Visitor() {
  StageBuilder b("visitor");
  b.Tap(315, 200, 150);  // 0x20008's exit back to the hub
  b.InRoom(kHub);
  b.Use(34, 80, 150);  // the hub's door opened through the popup
  b.Tap(34, 80, 150);  // through the door
  b.InRoom(kRoom20007);
  b.Converse(122, 90, 60, "Ask.", 4, 5, "Tell me all of it.");
  b.Wait(30);
  // The keeper's last row is now the box, which she gives once more.
  b.Converse(15, 45, 100, "You again?", 6, 7, "May I have it?");
  b.Sees("Line 1 of 12067", 150);
  b.Tap(270, 220, 150);  // 0x20007's exit back to the hub
  b.InRoom(kHub);
  b.Tap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  return b.SaveAndQuit(
      {0x20009, {{0xC0010, 0}, {0xC0011, 1}, {0xC0012, 1}, {0xC0013, 1}, {0xB0003, 1}}, {0xA0141}});
}

}  // namespace

std::vector<Stage> Area2Stages() {
  return {HubTalks(), KeeperLetsGo(), OldWomanAndPainter(), Guests(), Visitor()};
}

}  // namespace walk
