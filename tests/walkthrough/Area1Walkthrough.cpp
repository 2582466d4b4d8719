// The walkthrough of area 0x1: a new game's road from the hub's arrival
// through room 0x10002's arrival scene and room 0x10003's opening back to
// room 0x10002, where the player takes over; the items for room 0x10002's
// receptacle gathered and placed, the niche of room 0x10003 given its two
// items, and the group's departure through room 0x10005 (whose passage
// leads back to room 0x10003) back to the hub.
#include <initializer_list>

#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

// The area's names apart from the other areas' files, which share a unity
// batch with this one.
namespace area1 {
namespace {

// Room 0x10002's frame on the right wall, and the picture its hero's
// double leaves there.
constexpr uint32_t kFrame = 0x80205;
constexpr uint32_t kOldPicture = 0x40504;
// Room 0x10005's clip that takes the hero back to room 0x10003.
constexpr uint32_t kDepartureClip = 0x80506;

// A new game: the arrival in the hub, whose line the hero says once a
// second, and the action key that ends it and leads on to room 0x10002.
// There the arrival scene has the hero speak, step out and say a line that
// hands him an item; he leaves for room 0x10003, whose opening cutscene
// sends him back to room 0x10002 with the player's input on.
Stage NewGame() {
  StageBuilder b = StageBuilder::NewGame("new-game");
  b.InRoom(kArrival);
  b.Sees("Where am I?", 300);
  // The first press comes while the line shows and only cuts it short; the
  // next, between two of its sayings, ends the arrival.
  b.Key("a", 3);
  b.Key("a", 3);
  b.Key("a", 80);
  b.InRoom(kRoom10002);
  b.Sees("Line 1 of 2003", 250);
  b.Sees("Line 1 of 2004", 130);
  b.InRoom(kRoom10003);
  b.Wait(100);
  b.InRoom(kRoom10002);
  return b.SaveAndQuit(
      {0x10002, {{0x2000E, 1}, {0x20003, 1}, {0x2000D, 1}, {0x3000D, 0}, {0xB0008, 0}}, {0xA0006}});
}

// A side trip: room 0x10002 loaded, its frame on the right wall used. The
// hero's double shows in it before his first line and leaves an old
// picture there, which his second line takes into the bar. The picture
// stays behind in the run, since its taking changes area 2: room 0x20005's
// picture left behind could no longer be taken, and room 0x20001 would
// play its return scene at the next entry.
Stage Frame() {
  StageBuilder b("frame-10002");
  b.InRoom(kRoom10002);
  b.Shows(kFrame);
  // The hero stands close by: his lines follow the use at once.
  b.Use(292, 90, 1);
  b.Sees("Who is that in there?", 150);
  b.Sees("Only an old picture.", 150);
  b.Shows(kFrame, false);
  b.Shows(kOldPicture);
  return b.SideTrip();
}

// Room 0x10002 with the player's input on: the picture on the table taken,
// the left pair of clips and the door opened through the popup, and out
// through the door into room 0x10003.
Stage Room10002() {
  StageBuilder b("room10002");
  b.InRoom(kRoom10002);
  b.Shows(0x40501);
  b.Use(125, 88, 150);  // the picture, which the hero takes
  b.Shows(0x40501, false);
  b.Use(85, 45, 150);   // the left pair opens
  b.Use(212, 50, 150);  // and the door
  b.Tap(240, 80, 150);  // through the open door
  b.InRoom(kRoom10003);
  return b.SaveAndQuit({0x10003,
                        {{0x20001, 1}, {0x20002, 1}, {0x20005, 1}, {0x30006, 1}, {0x2000D, 0}},
                        {0xA0005, 0xA0006}});
}

// Room 0x10003 is wider than the screen: the hero walks to its left edge,
// the view following, and into room 0x10004, where he takes three of its
// pictures (the last one lies under the second, which lets it be used).
Stage Room10004() {
  StageBuilder b("room10004");
  b.InRoom(kRoom10003);
  b.Tap(5, 200, 150);
  b.Tap(5, 200, 150);
  b.Tap(20, 100, 150);  // the left edge
  b.InRoom(kRoom10004);
  b.Use(60, 90, 150);    // the picture on the left
  b.Use(190, 128, 150);  // the picture in the middle
  b.Use(190, 128, 150);  // and the one it uncovered, beside the hero
  return b.SaveAndQuit({0x10004,
                        {{0x40001, 1}, {0x40002, 1}, {0x40007, 1}, {0x40009, 1}, {0x30006, 0}},
                        {0xA0042, 0xA0046, 0xA0048}});
}

// Back through room 0x10004's right edge into room 0x10003, through its
// door to room 0x10002, whose door the hero shuts behind him.
Stage BackTo10002() {
  StageBuilder b("back-to-10002");
  b.InRoom(kRoom10004);
  b.Tap(310, 150, 150);  // the right edge
  b.InRoom(kRoom10003);
  b.Tap(310, 130, 200);  // the door, open
  b.InRoom(kRoom10002);
  b.Use(212, 50, 150);  // the door shut
  return b.SaveAndQuit({0x10002, {{0x20001, 0}, {0x2000D, 1}, {0x30006, 0}, {0x40009, 0}}, {}});
}

// Room 0x10002's receptacle, hotspot 0xE0103, below the open left pair.
constexpr int kReceptacleX = 100;
constexpr int kReceptacleY = 72;

// The box above the left pair gives three items, two of which go into the
// receptacle at once; then through the door and room 0x10003 to room
// 0x10004, whose two pictures that the hero takes with a line give the
// receptacle's others.
Stage ItemsFor10002() {
  StageBuilder b("receptacle-items");
  b.InRoom(kRoom10002);
  b.Use(85, 55, 60);  // the box
  b.Sees("Something is in here.", 150);
  b.Wait(50);
  b.UseHeld({0xA0006, 0xA0005, 0xA0046, 0xA0048, 0xA0042, 0xA0002, 0xA0004, 0xA0009}, 0xA0005,
            kReceptacleX, kReceptacleY, 150);
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0042, 0xA0002, 0xA0004, 0xA0009}, 0xA0004, kReceptacleX,
            kReceptacleY, 150);
  b.Use(212, 50, 150);  // the door opened
  b.Tap(240, 80, 150);  // and through it
  b.InRoom(kRoom10003);
  b.Tap(5, 200, 150);
  b.Tap(5, 200, 150);
  b.Tap(20, 100, 150);  // room 0x10003's left edge
  b.InRoom(kRoom10004);
  b.Use(284, 110, 60);  // the upper picture on the right
  b.Sees("I'll take this one.", 150);
  b.Use(57, 125, 60);  // the lower picture on the left
  b.Sees("And this one.", 150);
  b.Wait(30);
  return b.SaveAndQuit({0x10004,
                        {{0x20006, 1},
                         {0x20008, 1},
                         {0x2000B, 1},
                         {0x20010, 1},
                         {0x20001, 1},
                         {0x40003, 1},
                         {0x40006, 1}},
                        {0xA0002, 0xA0009, 0xA0042, 0xA0045, 0xA0047}});
}

// Back to room 0x10003 and over to its niche, where the item from the
// picture that room 0x10004's middle one uncovered brings out the one for
// the receptacle.
Stage Niche() {
  StageBuilder b("niche");
  b.InRoom(kRoom10004);
  b.Tap(310, 150, 150);  // room 0x10004's right edge
  b.InRoom(kRoom10003);
  // Over to the left of the niche, the view following, so that the hero
  // does not stand in front of it.
  b.Tap(310, 210, 150);
  b.Tap(230, 210, 200);
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0042, 0xA0002, 0xA0009, 0xA0045, 0xA0047}, 0xA0042, 215,
            160, 60);
  b.Sees("It fits in here.", 150);
  b.Sees("Something came out.", 200);
  b.Wait(100);
  return b.SaveAndQuit({0x10003, {{0x30004, 1}, {0x30006, 1}}, {0xA0021}});
}

// Through the door to room 0x10002: the receptacle's last two items, after
// which it runs, and the item from the niche used on it gives the one the
// niche calls the group with.
Stage ReceptacleRuns() {
  StageBuilder b("receptacle");
  b.InRoom(kRoom10003);
  b.Tap(20, 130, 200);  // the door, at the left of the view
  b.InRoom(kRoom10002);
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0045, 0xA0047, 0xA0021}, 0xA0045,
            kReceptacleX, kReceptacleY, 150);
  // The last item in: the receptacle runs.
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0047, 0xA0021}, 0xA0047, kReceptacleX,
            kReceptacleY, 250);
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0021}, 0xA0021, kReceptacleX,
            kReceptacleY, 150);
  return b.SaveAndQuit(
      {0x10002, {{0x20009, 1}, {0x2000A, 1}, {0x2000C, 1}, {0x2000D, 1}}, {0xA0003}});
}

// The receptacle's item used on the niche: the scene that brings the group.
Stage Group() {
  StageBuilder b("group");
  b.InRoom(kRoom10002);
  b.Tap(240, 80, 150);  // through the open door
  b.InRoom(kRoom10003);
  b.UseHeld({0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0003}, 0xA0003, 255, 160, 60);
  b.Sees("This goes in too.", 150);
  b.Sees("Who is there?", 250);
  b.Wait(500);
  return b.SaveAndQuit({0x10003, {{0x30002, 1}, {0x30005, 1}}, {}});
}

// The group, used, takes the hero along to room 0x10005, whose scene with
// its cutscene plays.
Stage Departure() {
  StageBuilder b("departure-10005");
  b.InRoom(kRoom10003);
  b.Use(224, 150, 60);  // the group
  b.Sees("Take me with you.", 150);
  b.Wait(400);
  b.InRoom(kRoom10005);
  b.Wait(400);
  return b.SaveAndQuit({0x10005, {{0x30002, 0}, {0x30007, 0}, {0x50006, 1}, {0x50003, 1}}, {}});
}

// A side trip: room 0x10005 loaded after its scene, the passage beside the
// scene's clip used. The hero's line ends with the passage played backward
// and the departure clip in its place, which takes him to room 0x10003.
Stage WayBackTo10003() {
  StageBuilder b("way-back-10003");
  b.InRoom(kRoom10005);
  b.Tap(220, 200, 100);  // aside: the hero stands in front of the passage
  b.Use(115, 145, 60);   // the passage
  b.Sees("Back the way I came.", 100);
  b.Wait(80);
  b.Shows(kDepartureClip);
  b.Wait(40);
  b.InRoom(kRoom10003);
  return b.SideTrip();
}

// Room 0x10005's right edge, after the scene, leads back to the hub, where
// the hero says so; he walks over to its left part.
Stage BackToTheHub() {
  StageBuilder b("back-to-the-hub");
  b.InRoom(kRoom10005);
  b.Tap(310, 170, 100);  // the right edge
  b.InRoom(kHub);
  b.Sees("I am back.", 200);
  b.Tap(20, 190, 200);
  b.Tap(20, 190, 200);
  b.Tap(112, 190, 200);
  return b.SaveAndQuit({0x20006, {{0x50006, 0}, {0x50007, 0}}, {}});
}

// The travel map, which the story reaches from room 0x20008 once the
// opening rooms are done: from the hub, where area 2's side rooms ended,
// through its left exit to room 0x20008 and out by that room's left edge.
// A journey to room 0x10005, whose first arrival from the map plays its
// animation; the hero uncovers the item there and takes it.
Stage MapTo10005() {
  StageBuilder b("map-10005");
  b.InRoom(kHub);
  b.Tap(8, 200, 120);  // over to the left of the hub
  b.Tap(8, 200, 150);  // the hub's left exit
  b.InRoom(kRoom20008);
  b.Tap(5, 180, 150);  // its left edge
  b.InRoom(kTravelMap);
  b.Tap(20, 100, 150);  // the map's place of room 0x10005
  b.InRoom(kRoom10005);
  b.Use(140, 145, 150);  // the object that hides the item
  b.Use(140, 140, 150);  // the item it uncovered, taken
  b.Shows(0x40562, false);
  return b.SaveAndQuit(
      {0x10005, {{0x50001, 1}, {0x50004, 1}, {0x50003, 1}, {0x50005, 1}, {0x10002, 0}}, {0xA0061}});
}

// Back to the map and the journeys to the hub's rooms and back: room
// 0x20008 and room 0x20001.
Stage MapJourneys() {
  StageBuilder b("map-journeys");
  b.InRoom(kRoom10005);
  b.Tap(310, 170, 150);  // room 0x10005's right edge
  b.InRoom(kTravelMap);
  b.Tap(200, 130, 150);  // the map's place of room 0x20008
  b.InRoom(kRoom20008);
  b.Tap(5, 180, 150);  // its left edge
  b.InRoom(kTravelMap);
  b.Tap(200, 100, 150);  // the map's place of room 0x20001
  b.InRoom(kRoom20001);
  // Its way back to the map, double-tapped: the room's idle chains may
  // hold its event script when the tap comes (see Walkthrough.h).
  b.DoubleTap(167, 120, 150);
  b.InRoom(kTravelMap);
  // A tap the room did not take falls on the hero on the map, whose caption
  // would hide his feet from the check: a few steps on open ground clear it.
  b.Tap(160, 170, 100);
  return b.SaveAndQuit(
      {0x10001, {{0x10002, 1}, {0x60006, 0}, {0xD0004, 0}, {0x50003, 0}, {0x110004, 1}}, {}});
}

// Back on the map, to room 0x20008 once more: its host, asked about his
// guests, has the hero say line 13276, which brings in the visitor; asked
// to show what she has, she leaves him free to say line 13297 once the
// talk is over, whose walk ends with three items in his hands. Out by the
// left edge to the map again.
Stage Guests20008() {
  StageBuilder b("guests-20008");
  b.InRoom(kTravelMap);
  b.Tap(200, 130, 150);  // the map's place of room 0x20008
  b.InRoom(kRoom20008);
  b.Converse(250, 125, 60, "Welcome.", 2, 3, "Who are your guests?");
  b.Sees("Line 1 of 13276", 100);
  b.Sees("Line 1 of 13278", 100);  // the host's answer, before the visitor is free
  b.Converse(93, 70, 60, "Well?", 0, 5, "Show me.");
  b.Sees("Line 1 of 13297", 100);
  b.Sees("Line 6 of 13297", 400);
  b.Tap(5, 180, 150);  // its left edge
  b.InRoom(kTravelMap);
  return b.SaveAndQuit({0x10001, {{0xD000B, 0}, {0x10002, 1}}, {0xA0169, 0xA0166, 0xA0168}});
}

}  // namespace
}  // namespace area1

std::vector<Stage> Area1Stages() {
  return {area1::NewGame(),   area1::Frame(),          area1::Room10002(),
          area1::Room10004(), area1::BackTo10002(),    area1::ItemsFor10002(),
          area1::Niche(),     area1::ReceptacleRuns(), area1::Group(),
          area1::Departure(), area1::WayBackTo10003(), area1::BackToTheHub()};
}

std::vector<Stage> TravelMapStages() {
  return {area1::MapTo10005(), area1::MapJourneys(), area1::Guests20008()};
}

}  // namespace walk
