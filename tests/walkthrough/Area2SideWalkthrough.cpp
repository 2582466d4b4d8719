// The walkthrough of area 2's side rooms 0x20001 to 0x20005: from room
// 0x20009, where the opening rooms ended, through the hub up to room
// 0x20001, through its far door to room 0x20003, on to room 0x20005 and back
// by its cutscene; through room 0x20005's door to room 0x20004 and out by
// its ways down to the hub and up to room 0x20001; down again to the hub,
// whose man takes the hero to the harbour, room 0x2000B, and on through room
// 0x10006 to room 0x10002; back through room 0x10003, whose group takes
// the hero to room 0x10005, and over the travel map to room 0x20001; then
// room 0x20002 behind the door of room 0x20001, the far door again for the way north, and the ways
// out of room 0x20001; at last room 0x2000A's guide for the way south.
#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// Room 0x2000A's guide: a point inside his rest clip and each of his idle
// clips.
constexpr int kGuideX = 198, kGuideY = 45;

// Up from the hub into room 0x20001, whose speaker starts its series of
// ambient lines while the hero stands in the left half. The speaker told
// all four things switches one of its lines off (the first of its four
// variables cleared); the carer opens the far door before the hero's line
// 6062; and the watcher telling all six things switches two lines off
// (all six cleared). The road starts in room 0x20009, where area 2's
// opening rooms ended, down to the hub.
Stage UpperHub() {
  StageBuilder b("upper-hub");
  b.Tap(100, 232, 150);  // 0x20009's exit down to the hub
  b.InRoom(kHub);
  b.Tap(10, 40, 10);  // the hub's way up, at the left of the view
  // Coming in, the hero tells the news of the hub's visitor; when the
  // speaker's series starts depends on its idle chain's draws, which the
  // play before has moved on.
  b.Sees("Line 1 of 6790", 150);
  b.Wait(140);
  b.InRoom(kRoom20001);
  b.Converse(97, 159, 80, "Ask me.", 5, 6, "Tell me all of it.");
  b.Converse(190, 104, 80, "Need something?", 0, 3, "Open the far door.");
  b.Sees("Line 1 of 6062", 60);
  b.Wait(60);            // the line said to its end
  b.Tap(300, 200, 120);  // right along the room, to the watcher
  b.Converse(229, 158, 80, "I saw it all.", 6, 7, "Tell me everything.");
  b.Wait(60);
  return b.SaveAndQuit({0x20001,
                        {{0x6000C, 0},
                         {0x6000D, 1},
                         {0x6000E, 1},
                         {0x6000F, 1},
                         {0x60012, 0},
                         {0x60017, 0},
                         {0x60002, 1},
                         {0x60006, 1}},
                        {}});
}

// Through the far door, left open, to room 0x20003: the hero takes the
// bowl and the picture (the room hands each over before his line), and
// the sitter told about all four things has the hero say line 8348.
Stage FarDoor() {
  StageBuilder b("far-door");
  // Right, where the far door is. Where the sitter of room 0x20003 is in
  // his idle chain as the hero comes in depends on the frames before, and
  // on the draws of room 0x20001's chains, which the play before has moved
  // on: with this wait he takes the talk at once, and the stages after this
  // one meet the draws their own waits were chosen for (any wait from 130
  // to 140 frames does).
  b.Tap(315, 200, 135);
  b.Tap(260, 160, 150);  // through it
  b.InRoom(kRoom20003);
  b.Use(175, 140, 60);
  b.Sees("I will take this.", 80);
  b.Sees("Line 1 of 8486", 150);
  b.Shows(0x80802, false);
  b.Use(240, 143, 30);
  b.Sees("And this.", 60);
  b.Sees("Line 1 of 8491", 200);
  b.Shows(0x405C2, false);
  b.Converse(120, 90, 80, "Well?", 5, 9, "About all four.");
  b.Sees("Line 1 of 8348", 150);
  b.Wait(120);
  return b.SaveAndQuit(
      {0x20003, {{0x8000D, 1}, {0x80002, 1}, {0x80003, 0}, {0x80006, 0}}, {0xA00C1, 0xA00C2}});
}

// A side trip: room 0x20003's exit A back to room 0x20001, whose far door
// closes behind the hero. The next stage goes on in room 0x20003.
Stage BackFromTheFarRoom() {
  StageBuilder b("far-room-exit");
  b.Tap(310, 150, 150);  // exit A
  b.InRoom(kRoom20001);
  b.Wait(10);
  return b.SideTrip();
}

// Room 0x20003 loaded: the two things taken stay gone. The sitter shows
// the way on; after the hero's line 8493 he walks off to room 0x20005,
// where he takes three pictures, asks the first character for news (the
// room raises its news flag) and opens the door to room 0x20004.
Stage Onward() {
  StageBuilder b("onward");
  b.Shows(0x80802, false);
  b.Shows(0x405C2, false);
  b.Converse(120, 90, 80, "Well?", 6, 9, "Where does that way lead?");
  b.Sees("Line 1 of 8493", 150);
  b.Wait(200);
  b.InRoom(kRoom20005);
  b.Use(100, 112, 150);
  b.Shows(0x40601, false);
  b.Use(147, 160, 100);
  b.Shows(0x40603, false);
  b.Use(232, 200, 100);
  b.Shows(0x40602, false);
  b.Converse(20, 80, 100, "What now?", 0, 4, "Any news?");
  b.Wait(40);
  b.Use(60, 45, 120);  // the door
  return b.SaveAndQuit({0x20005,
                        {{0xA0004, 1},
                         {0xA0005, 1},
                         {0xA0006, 1},
                         {0xA000C, 1},
                         {0xA0008, 0},
                         {0xD000000A, 1},
                         {0xA0003, 1}},
                        {0xA0101, 0xA0103, 0xA0105, 0xA00C1, 0xA00C2}});
}

// A side trip through room 0x20005's door to the empty room 0x20004. The
// door follows room 0x20004's own at each start, so it is opened again.
Stage ThroughTheDoorOf20005() {
  StageBuilder b("door-20005");
  b.Use(60, 45, 120);
  b.Tap(68, 100, 150);  // through it
  b.InRoom(kRoom20004);
  b.Shows(0x80A02, false);
  b.Wait(10);
  return b.SideTrip();
}

// Asked to, the first character has the hero taken back: after line 10430
// the room's cutscene plays and he is in room 0x20003, whose exit B is
// open now and leads to room 0x20005 again (exit A stays shut).
Stage TakenBack() {
  StageBuilder b("taken-back");
  b.Converse(20, 80, 100, "What now?", 3, 4, "Take me back.");
  b.Sees("Line 1 of 10430", 100);
  b.Wait(30);
  b.Tap(160, 120, 60);  // a tap ends the cutscene
  b.InRoom(kRoom20003);
  b.Tap(290, 150, 150);  // exit B
  b.InRoom(kRoom20005);
  b.Tap(150, 220, 100);  // out from behind the clip in front of the way in
  return b.SaveAndQuit({0x20005, {{0xA000B, 1}, {0xE0000005, 1}, {0xA0010, 0}, {0xA0014, 0}}, {}});
}

// Room 0x20005's door, opened again, into room 0x20004 for the first
// time: the room's introduction has the hero say line 9278 a second after
// he came in, while he walks out of the corner by the door, whose pictures
// would cross his line. The first character asked about the well, the
// hero points and goes through three points, with an aside after each;
// the talk's end completes the three conditions of his remark 9039, made
// at once.
Stage Room20004() {
  StageBuilder b("room-20004");
  b.Use(60, 45, 120);  // room 0x20005's door
  b.Tap(68, 100, 20);  // through it
  b.InRoom(kRoom20004);
  b.Tap(150, 200, 10);
  b.Sees("Line 1 of 9278", 100);
  b.Wait(50);
  b.Converse(40, 20, 80, "Ask away.", 0, 5, "The well?");
  b.Sees("Line 1 of 9039", 380);
  return b.SaveAndQuit({0x20004,
                        {{0x9000D, 1},
                         {0x90004, 0},
                         {0x90005, 0},
                         {0x90006, 0},
                         {0x90001, 0},
                         {0xA0003, 0},
                         {0x90002, 1}},
                        {}});
}

// A side trip: room 0x20004 loaded, its way down to the hub, the hub's
// right edge back into it and its way up to room 0x20001, whose door to
// room 0x20002 he tries.
Stage WaysOutOf20004() {
  StageBuilder b("ways-out-20004");
  b.Tap(60, 232, 150);  // down left
  b.InRoom(kHub);
  b.Tap(300, 100, 150);  // the hub's right edge
  b.InRoom(kRoom20004);
  b.Tap(150, 150, 150);  // up
  b.InRoom(kRoom20001);
  // The door to room 0x20002 does not work yet: the hero turns to it and
  // the carer answers.
  b.Use(65, 128, 60);
  b.SeesEach({"It won't open.", "Not until it's mended."}, {}, 200);
  b.Wait(20);  // the carer's line said to its end
  return b.SideTrip();
}

// From room 0x20004 down to the hub, where the man takes the hero to the
// harbour: the game-wide item script changes to room 0x2000B, whose scene
// plays by itself (the room keeps the hero hidden) and ends in room 0x10006. Its
// conversation plays by itself too and sends the hero back to room
// 0x10002, where the player takes over again.
Stage Harbour() {
  StageBuilder b("harbour");
  b.Tap(60, 232, 150);  // 0x20004's way down
  b.InRoom(kHub);
  b.Tap(5, 200, 150);  // left, the view following, to the man
  b.Converse(44, 55, 100, "What do you want?", 4, 6, "Take me to the harbour.");
  b.Sees("Come, then.", 100);
  b.Wait(60);
  b.InRoom(kHarbour);
  // The harbour's scene starts after a pause drawn at random (5 to 15
  // seconds), so its lines, room 0x10006 and its last line are looked for
  // over the whole time the scene may take with any draw.
  b.SeesEach({"So you are leaving.", "Someone is coming.", "I am coming too.", "Go back now."},
             {kRoom10006}, 1820);
  b.InRoom(kRoom10002);
  return b.SaveAndQuit(
      {0x10002, {{0x2A0003, 1}, {0x2A0001, 0}, {0xD0000006, 1}, {0xD0000005, 0}}, {}});
}

// From room 0x10002, where room 0x10006 sent the hero back, through the
// door (open since he last went through it) into room 0x10003, whose group
// stands in its second state since: used, it has the hero say 3081, bows,
// and takes him along by its departure to room 0x10005.
Stage WithTheGroup() {
  StageBuilder b("with-the-group");
  b.Tap(240, 80, 150);  // through the door
  b.InRoom(kRoom10003);
  b.Tap(315, 200, 150);  // right, the view following, to the group
  b.Shows(0x80302);      // in its second state
  b.Use(213, 165, 100);
  b.Sees("Take me with you.", 100);
  b.Wait(250);
  b.InRoom(kRoom10005);
  return b.SaveAndQuit({0x10005, {{0x20001, 1}, {0x30003, 0}, {0x3000F, 0}}, {}});
}

// Out of room 0x10005 by its right edge to the travel map and on to room
// 0x20001, where the hero tells the news of room 0x10006.
Stage BackByTheMap() {
  StageBuilder b("back-by-the-map");
  b.Tap(310, 170, 150);  // room 0x10005's right edge
  b.InRoom(kTravelMap);
  b.Tap(200, 100, 20);  // the map's place of room 0x20001
  b.Sees("Line 1 of 6790", 200);
  b.InRoom(kRoom20001);
  b.Wait(40);
  return b.SaveAndQuit(
      {0x20001, {{0x60006, 1}, {0x10002, 0}, {0x50003, 0}, {0xD000000F, 0}, {0xD0000006, 1}}, {}});
}

// The door between rooms 0x20001 and 0x20002 works only once room 0x10006
// has sent the hero back: he opens it and goes through. The load starts
// the room's idle chains again, seconds before their first waits, so the
// use of the door right after it is taken.
Stage DoorTo20002() {
  StageBuilder b("door-20002");
  b.Use(207, 125, 120);  // the door
  b.Tap(67, 210, 100);   // a step back, off the door's way
  // A double tap: an idle chain may hold the room's event script when it
  // comes, and a single tap would be replaced by the next event and lost.
  b.DoubleTap(250, 160, 150);  // through it
  b.InRoom(kRoom20002);
  b.Wait(20);
  return b.SaveAndQuit({0x20002, {{0x60001, 1}, {0x70004, 1}, {0xD000000F, 0}}, {}});
}

// Room 0x20002, the giver's picture taken: the door closed and opened
// again from this side, and back to room 0x20001.
Stage Gift() {
  StageBuilder b("gift");
  b.Shows(0x80711, false);  // the clip the hero took before the save stays gone
  b.Use(200, 80, 100);      // the door shut
  b.Use(200, 80, 100);      // and open
  b.Tap(200, 120, 150);     // through it
  b.InRoom(kRoom20001);
  b.Wait(20);
  return b.SaveAndQuit(
      {0x20001, {{0x70002, 1}, {0x60001, 1}, {0x70004, 0}, {0x60006, 1}}, {0xA00A3}});
}

// A side trip: room 0x20001's way to the travel map.
Stage ToTheMap() {
  StageBuilder b("map");
  b.Wait(40);
  // A double tap: the room's idle chains may hold its event script when it
  // comes, and a double tap waits for the script where a tap would be
  // replaced by the next frame's event and lost.
  b.DoubleTap(75, 120, 150);
  b.InRoom(kTravelMap);
  b.Wait(10);
  return b.SideTrip();
}

// A side trip: room 0x20001's right edge, to the empty room 0x20004. The
// far door has stood open since the hero went through it to room 0x20003:
// the walk right passes below its way out.
Stage RightEdge() {
  StageBuilder b("right-edge");
  b.Tap(315, 215, 150);
  // A double tap: the room's idle chains may hold its event script when it
  // comes (see ToTheMap).
  b.DoubleTap(310, 150, 150);  // the edge
  b.InRoom(kRoom20004);
  b.Shows(0x80608, false);
  b.Wait(10);
  return b.SideTrip();
}

// The carer opens the far door again; through it to room 0x20003, whose
// sitter, asked about the way north, has the hero say line 8217, which
// opens that way on the travel map. Asked then for something for the
// journey, the sitter lets the shade come up with its picture, and the
// hero takes the item it holds after his line 8373; he keeps it to the
// journey's end. Back by exit A.
Stage WayNorth() {
  StageBuilder b("way-north");
  b.Tap(5, 200, 150);  // left, to the carer
  b.Converse(80, 110, 80, "Need something?", 0, 3, "Open the far door.");
  b.Sees("Line 1 of 6062", 60);
  b.Wait(60);            // the line said to its end
  b.Tap(315, 200, 150);  // right, the view following
  b.Tap(315, 200, 150);  // to the far door
  // Double taps on the exits: both rooms' idle animations may hold the event
  // script when they come (see ToTheMap).
  b.DoubleTap(260, 160, 150);  // through it
  b.InRoom(kRoom20003);
  b.Converse(120, 90, 80, "Well?", 7, 9, "And the way north?");
  b.Sees("Line 1 of 8217", 150);
  // The sitter's ambient scene holds the room's script, and a talk tapped
  // meanwhile is lost. It comes once 10 to 30 s after the hero came in
  // (or as soon as a talk then still running is over), and not again for
  // 10 s: wait until it has surely played.
  b.Wait(340);
  b.Converse(120, 90, 80, "Well?", 8, 10, "Anything for the journey?");
  // The shade speaks from the room's top left corner, where its clips
  // would hide its words: its picture shows that it came up.
  b.Wait(125);
  b.Shows(0x405C3);
  b.Sees("For me?", 60);
  b.Sees("I will keep it safe.", 80);
  b.Wait(30);
  b.Shows(0x405C3, false);
  b.Wait(60);                  // the shade's last line
  b.DoubleTap(310, 150, 150);  // exit A
  b.InRoom(kRoom20001);
  return b.SaveAndQuit({0x20001, {{0x15000D, 1}, {0x60002, 0}}, {0xA00C3}});
}

// Along room 0x20001 and down its passage to the hub.
Stage Passage() {
  StageBuilder b("passage");
  // Left from the far door, the view following, to the room's left end.
  b.Tap(5, 200, 200);
  b.Tap(5, 200, 150);
  b.Tap(5, 200, 150);
  b.DoubleTap(143, 125, 150);  // the passage (a double tap: see ToTheMap)
  b.InRoom(kHub);
  b.Wait(20);
  return b.SaveAndQuit({0x20006, {{0x60006, 0}, {0x70002, 1}}, {0xA00A3}});
}

// Down from the hub to room 0x20009 and through its door, open since the
// hero first went through it, to room 0x2000A, whose guide, asked where
// the road goes, opens the way south on the travel map (with room
// 0x100002's answer, later), after the hero has traded with him for the
// item room 0x20001's carer waits for; asked to, he lets the hero out to room
// 0x20009, and the hero goes back down to the hub.
Stage RoadToTheCoast() {
  StageBuilder b("road-to-the-coast");
  b.Tap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  b.Tap(46, 110, 150);  // through the door
  b.InRoom(kRoom2000A);
  // The guide is talked to where each of its clips covers him: one of his
  // idle clips stands further left than the others, and a tap beside it
  // while it plays would miss him. The trade first, then the road.
  b.Converse(kGuideX, kGuideY, 100, "Well?", 0, 3, "I'll trade you.");
  b.Wait(40);  // the hero's gesture with the trade
  b.Converse(kGuideX, kGuideY, 60, "Well?", 1, 2, "Where does the road go?");
  b.Sees("To the coast.", 100);
  b.Converse(kGuideX, kGuideY, 60, "Well?", 0, 2, "Let me out.");
  b.Sees("Here I am again.", 300);
  b.InRoom(kRoom20009);
  b.Tap(100, 232, 150);  // 0x20009's exit down to the hub
  b.InRoom(kHub);
  return b.SaveAndQuit({0x20006, {{0xF0008, 1}, {0x15000D, 1}, {0xF0004, 1}}, {0xA01A1}});
}

}  // namespace

std::vector<Stage> Area2SideStages() {
  return {UpperHub(),
          FarDoor(),
          BackFromTheFarRoom(),
          Onward(),
          ThroughTheDoorOf20005(),
          TakenBack(),
          Room20004(),
          WaysOutOf20004(),
          Harbour(),
          WithTheGroup(),
          BackByTheMap(),
          DoorTo20002(),
          Gift(),
          ToTheMap(),
          RightEdge(),
          WayNorth(),
          Passage(),
          RoadToTheCoast()};
}

}  // namespace walk
