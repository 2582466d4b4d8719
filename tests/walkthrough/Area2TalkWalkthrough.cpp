// The conversations of area 2's side rooms 0x20001 to 0x20005 that the
// road through the area passes by: side trips, each from a game a stage of
// the area saved, that play the talks and what the rooms do once they are
// over, and end with a save; the stage after goes on from that game, with
// the items the talks gave. Last, the hub's man takes the item of room
// 0x20002 that one of them led to.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace area2talk {

// The entry of one of room 0x20005's first character's idle clips.
constexpr uint32_t kFirstIdle = 0x80A04;
// Room 0x20004's entries: the third character's clip that the gathering
// shows, the picture by the door, the second character as it sits, and its
// place while it is away.
constexpr uint32_t kGuardCue = 0x80917;
constexpr uint32_t kPictureByTheDoor = 0x405E3;
constexpr uint32_t kSecondSits = 0x80908;
constexpr uint32_t kEmptyPlace = 0x405E2;

// Room 0x20004 loaded: the first character's other answers, the hero
// pointing and going through three points of each, with an aside after
// every point, each making him remark on it once the talk is over (its
// last line ends with his turn or a pause). Asked about the pictures, it
// lays them out and the hero gathers them, which brings the third
// character out: the hero's points to it, each with his aside, make him
// remark once more, and asked to, it leaves. The hero takes the picture by
// the door, knocks on the door three times while nobody opens it, turns to
// it once more, and sends the second character away. The character by the
// wall
// has him open the door: the room walks him through it to room 0x20005,
// whose first character's answers switch on two questions for its second
// character; that one also has him let the first character go, which
// bids him farewell first. Back
// through the door, which room 0x20004 closes behind him and which now
// opens from its side: out through it and back. Asked about the door, the
// first character changes its form.
Stage Talks20004() {
  StageBuilder b("talks-20004");
  b.Converse(40, 20, 80, "Ask away.", 1, 5, "The road?");
  b.Sees("Line 1 of 9054", 380);
  b.Converse(40, 20, 60, "Ask away.", 2, 5, "The bell?");
  b.Sees("Line 1 of 9066", 420);
  // The pictures laid out and gathered; the hero's two remarks follow the
  // talk.
  b.Converse(40, 20, 60, "Ask away.", 4, 5, "The pictures?");
  b.SeesEach({"Wait a moment.", "There they lie.", "I'll gather them up."}, {}, 400);
  b.Sees("Line 1 of 9290", 200);
  b.Shows(kGuardCue);
  b.Converse(14, 160, 100, "Yes?", 0, 2, "Tell me all.");
  // Each of his points has him say his aside instead, the points offered
  // again after it; his last word makes his remark once the talk is over.
  b.Choose(0, 6, 10);
  b.Sees("Just asking.", 60);
  for (int point : {0, 1, 2, 3}) {
    b.Choose(point, 5, 10);
    b.Sees("Just asking.", 60);
  }
  b.Choose(4, 5, 10);
  b.Sees("That will do.", 60);
  b.Sees("Line 1 of 9318", 150);
  b.Converse(14, 160, 60, "Yes?", 1, 2, "Leave us.");
  b.Sees("As you wish.", 100);
  b.Wait(30);
  b.Shows(kGuardCue, false);
  b.Use(212, 222, 100);
  b.Sees("I'll take this.", 100);
  b.Shows(kPictureByTheDoor, false);
  b.Use(280, 182, 100);  // the door's lower half
  b.SeesEach({"Anyone in there?", "Hello?", "Who knocks?", "Me. Let me in.", "Knock all you like.",
              "Please!", "Not now.", "Line 1 of 9079"},
             {}, 600);
  b.Talk(85, 210, 100);
  b.Sees("Go and rest a while.", 100);
  b.Shows(kSecondSits, false);
  b.Converse(57, 157, 100, "Going somewhere?", 0, 3, "Through that door.");
  b.Sees("Line 1 of 9077", 100);
  b.Wait(150);
  b.InRoom(kRoom20005);
  b.Converse(20, 80, 100, "What now?", 1, 4, "What else?");
  b.Converse(20, 80, 60, "What now?", 2, 4, "And you?");
  // The second character offers both questions now, above its own rows.
  b.Converse(178, 70, 100, "Yes?", 0, 4, "Line 1 of 10171");
  // Asked to, it has the hero let the first character go: its idle clips
  // vanish once the talk is over.
  b.Converse(178, 70, 60, "Yes?", 2, 4, "Let the first one go.");
  b.Sees("You may leave now.", 100);
  b.Sees("Line 1 of 10386", 150);
  b.Wait(30);
  b.Shows(kFirstIdle, false);
  // The door stands open as room 0x20004's did when he left it.
  b.Tap(68, 100, 150);  // through it
  b.InRoom(kRoom20004);
  // Room 0x20004 has closed it behind him; with the first character gone
  // the door opens from this side, and the exit through it works.
  b.Use(264, 114, 150);  // the door, above the hotspots in front of it
  b.Tap(276, 150, 150);
  b.InRoom(kRoom20005);
  b.Tap(68, 100, 150);  // and back
  b.InRoom(kRoom20004);
  b.Use(90, 196, 100);  // the second character's empty place
  b.Sees("Come back now.", 100);
  // Back in its place: its idle clips take turns there now.
  b.Shows(kEmptyPlace, false);
  b.Converse(40, 20, 40, "Ask away.", 3, 5, "The door?");
  b.Sees("And who keeps it?", 60);
  // Asked, after the talk, as the first character is free again.
  b.Sees("Line 1 of 9192", 150);
  b.Wait(30);
  Stage stage = b.SaveAndQuit({0x20004,
                               {{0x90017, 1},
                                {0x90001, 0},
                                {0xA000D, 1},
                                {0x90014, 0},
                                {0x90007, 0},
                                {0x9000A, 0},
                                {0xA0009, 0},
                                {0xA000A, 0},
                                {0x90012, 1},
                                {0x90003, 1},
                                {0x90015, 0},
                                {0x9000E, 0},
                                {0x90018, 0}},
                               {0xA00E1, 0xA00E4}});
  stage.sideTrip = true;
  return stage;
}

// Room 0x20002 loaded, the hero by the door: the sitter, talked to where
// it keeps out of sight, has him sit with it through his line 7067; then
// the room hands him an item, shows the clip he may pick up and brings out
// the other character, and once the sitter is free he says line 7068. He
// asks the other character its story, has it listen (it changes its clip
// and he says line 7080), then sends it off: it goes back in, and he
// stands up again.
Stage Sitter20002() {
  StageBuilder b("sitter-20002");
  b.Converse(135, 60, 100, "Sit with me.", 0, 2, "For a while.");
  b.Sees("Line 1 of 7067", 100);
  b.Sees("Line 11 of 7067", 650);
  b.Sees("Line 1 of 7068", 200);
  b.Shows(0x8071E);  // the other character
  b.Shows(0x80711);  // the clip to pick up
  // Its story: each line waits for the gesture or the pause before it.
  b.Converse(156, 82, 10, "Well?", 2, 3, "Who are you?");
  b.SeesEach({"Nobody much.", "From here?", "From below.", "Why come up?", "To watch.",
              "Watch what?", "Her.", "And then?", "Then nothing."},
             {}, 900);
  b.Converse(156, 82, 10, "Well?", 1, 3, "Listen.");
  b.Sees("Line 1 of 7080", 100);
  b.Shows(0x80729);  // listening on its other clip
  b.Shows(0x8071E, false);
  b.Converse(156, 82, 10, "Well?", 0, 3, "Off with you.");
  b.Sees("Fine.", 100);  // it goes back in
  b.Wait(30);
  b.Shows(0x80729, false);
  // The clip the sitter's scene left: picked up, it is gone from the room
  // and its item is held (the bar's first page is full by now).
  b.Use(160, 165, 100);  // left of the hero, who stands in front of it
  b.Shows(0x80711, false);
  return b.SaveAndQuit({0x20002,
                        {{0x70006, 1}, {0x70007, 0}, {0x7000C, 0}, {0x7000D, 0}, {0x70005, 1}},
                        {0xA00A1, 0xA00A2}});
}

// Room 0x20001 loaded after the gift, the hero by the door to room
// 0x20002: the speaker's four questions asked one talk at a time. Each
// answer raises one of the four; once all four stand (the last three still
// do from the talk that asked them all at once) the room switches one of
// the speaker's lines off and clears the first again. Between the talks
// the speaker goes on with its idle clips and may say one of its own
// lines; it stays in view, and can be talked to, meanwhile.
Stage Talks20001() {
  StageBuilder b("talks-20001");
  b.Tap(5, 200, 150);  // over to the left of the room, where the speaker is
  b.Tap(5, 200, 150);
  b.Converse(85, 160, 100, "Ask me.", 0, 5, "Where from?");
  b.Converse(85, 160, 60, "Ask me.", 1, 5, "Where to?");
  b.Converse(85, 160, 60, "Ask me.", 2, 5, "Since when?");
  b.Converse(85, 160, 60, "Ask me.", 3, 5, "Why?");
  b.Wait(30);
  // Back right, the view following, past the door to where the gift left
  // him, the view as it was then.
  b.Tap(300, 197, 150);
  b.Tap(265, 197, 150);
  return b.SaveAndQuit({0x20001, {{0x6000C, 0}, {0x6000D, 1}, {0x6000E, 1}, {0x6000F, 1}}, {}});
}

// The hub loaded, the hero down from room 0x20001's passage, holding room
// 0x20002's item and with room 0x20005's two pictures taken: the man,
// asked for the plan, takes up another clip to listen, and the room offers
// a further choice in his talk. Chosen, it has the hero hand the item over
// through his line 11149: the item is gone from the bar. He goes back to
// where he came in.
Stage HandOver20006() {
  StageBuilder b("hand-over-20006");
  b.Converse(211, 55, 100, "What do you want?", 3, 6, "Tell me the plan.");
  b.Wait(20);
  // The view has followed the hero over to him.
  b.Converse(112, 50, 60, "What do you want?", 6, 7, "Now then.");
  b.SeesEach({"One.", "Two.", "Three.", "Four.", "Five."}, {}, 300);
  b.Wait(1);
  b.Key("down", 10);
  b.Shows(0x400A2, false);
  b.Wait(1);
  b.Key("down", 10);
  // Back down to where he came in, the view following him back.
  b.Tap(39, 125, 150);
  return b.SaveAndQuit({0x20006, {{0xE0000027, 1}, {0xB0018, 0}, {0xB001C, 0}}, {}});
}

// The stages, each with the stage whose saved game it starts from.
std::vector<std::pair<std::string, Stage>> Area2Talks() {
  // Each trip goes in right after its stage, so of two trips after one
  // stage the later in this list comes first: after the token, room
  // 0x20002's basin (from room 0x20004 and back), then room 0x20001's
  // trade (from room 0x20004 to room 0x20001); after the trade, room
  // 0x80003's stand-in and back to room 0x20001, where the journey starts.
  return {{"room-20004", Talks20004()},
          {"door-20002", Sitter20002()},
          {"sitter-20002", Giver20002()},
          {"gift", Talks20001()},
          {"far-door", LookBack20003()},
          {"passage", HandOver20006()},
          {"way-north", Hooks20001()},
          {"taken-back", Lines20005()},
          {"talks-20004", LeftBehind20005()},
          {"taken-back", Bell20005()},
          {"token", Trade20001()},
          {"token", Basin20002()},
          {"trade-20001", StandIn20001()}};
}

}  // namespace area2talk

void InsertArea2Talks(std::vector<Stage>& stages) {
  for (std::pair<std::string, Stage>& trip : area2talk::Area2Talks()) {
    auto from = std::find_if(stages.begin(), stages.end(),
                             [&](const Stage& stage) { return stage.name == trip.first; });
    stages.insert(from == stages.end() ? from : from + 1, std::move(trip.second));
  }
}

}  // namespace walk
