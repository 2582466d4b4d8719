// Room 0x20001's own story, played once the far door has led north: the
// far door tried, the pictures' items, the carer's work, the speaker's
// looks out and the watcher's pauses, each a talk whose lines the room
// reacts to; and, back from the small areas, the carer's trade.
#include <cstdint>
#include <vector>

#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace hooks20001 {

// The item the carer waits for, and the clip of its scene with it.
constexpr uint32_t kBundle = 0xA0102;
constexpr uint32_t kBundleScene = 0x20647;

// The items held when the stage starts, in the order they came.
const std::vector<uint32_t> kHeld = {0xA0006, 0xA0046, 0xA0048, 0xA0002, 0xA0009, 0xA0124, 0xA0141,
                                     0xA00C1, 0xA00C2, 0xA0101, 0xA0105, 0xA0107, 0xA0104, 0xA00E1,
                                     0xA00E4, kBundle, 0xA00A1, 0xA00A2, 0xA00A3, 0xA00C3};

}  // namespace hooks20001

namespace trade20001 {

// The item the carer trades its own for, the other item it takes with
// it, and its own.
constexpr uint32_t kTraded = 0xA01A1;
constexpr uint32_t kForTheToken = 0xA00E2;
constexpr uint32_t kCarersGift = 0xA0083;

}  // namespace trade20001

namespace standin20001 {

// The second character's clip in the hero's place, and the lent thing's
// picture, shown while the carer is away.
constexpr uint32_t kInHisPlace = 0x81315;
constexpr uint32_t kLentPicture = 0x40584;
// The item the lent thing gives.
constexpr uint32_t kLent = 0xA0082;

}  // namespace standin20001

// Room 0x20001 loaded, the hero back from room 0x20003 by the far door,
// the view at the room's right end; the room's objects are tapped from right
// to left, each where the last walk put the view (its middle on the hero
// where he stops). The far door, shut behind him, has him turn to it, and
// the carer answers. The watcher waits out two pauses, raises the story flag,
// plays its clip once the talk is over and has the hero say line 6252. The
// picture by the shelf gives its item. Handed the bundle, the carer takes it
// and plays its scene with it. The carer, asked about its work, plays
// its clips around the hero's lines and ends listening, which has the hero
// say line 6745 once the talk is over. The tool gives its item. Used, the
// speaker has the hero open the far door and look out twice, rests at the
// end and has him say line 6459.
Stage Hooks20001() {
  using namespace hooks20001;
  StageBuilder b("hooks-20001");
  b.Use(258, 122, 60);  // the far door, shut behind him, above him
  b.Sees("Shut tight.", 100);
  b.Sees("I keep that one shut.", 100);
  b.Use(140, 160, 100);  // the watcher
  b.Sees("Play for me.", 100);
  b.Sees("Line 1 of 6252", 430);
  b.Tap(5, 200, 120);
  b.Use(131, 188, 100);  // the picture by the shelf
  b.Sees("I'll take it.", 100);
  b.UseHeld(kHeld, kBundle, 93, 104, 10);  // the carer
  b.Sees("This is yours.", 80);
  b.Sees("Show me.", 80);
  b.Wait(60);
  b.Shows(kBundleScene, false);
  // The carer listens now, a little to the right of where it stood.
  b.Converse(128, 118, 80, "Need something?", 2, 3, "Show me your work.");
  b.Sees("Line 1 of 6745", 560);
  b.Use(75, 212, 100);  // the tool
  b.Sees("Handy.", 100);
  b.Use(62, 159, 60);  // the speaker
  b.Sees("Open.", 100);
  b.Sees("Line 1 of 6459", 300);
  b.Wait(40);
  return b.SaveAndQuit({0x20001,
                        {{0x60019, 1},
                         {0x60005, 1},
                         {0x60002, 1},
                         {0x60003, 1},
                         {0x6001A, 0},
                         {0x60018, 0},
                         {0xE0000007, 1}},
                        {0xA0084, 0xA0081},
                        true,
                        {kBundle}});
}

// Room 0x20004 loaded after the token and room 0x20002's basin, holding
// what room 0x2000A's guide traded and what room 0x20004's second
// character gave for the token: up to room 0x20001 and left to the carer, who takes both for its
// own item, turns to listen on its other clip and has the room show its picture from then on. The
// hero stays by the carer, the passage down in view.
Stage Trade20001() {
  using namespace trade20001;
  StageBuilder b("trade-20001");
  b.DoubleTap(150, 150, 20);  // room 0x20004's way up
  b.InRoom(kRoom20001);
  b.Tap(5, 200, 150);                                    // left, the view following
  b.UseHeld(HeldAfterTheToken(), kTraded, 30, 110, 10);  // the carer
  b.Sees("A fair trade.", 100);
  b.Wait(40);  // the hero's gesture once the line is over
  return b.SaveAndQuit({0x20001, {{0x60010, 1}}, {kCarersGift}, true, {kTraded, kForTheToken}});
}

// Room 0x20001 loaded after the carer's trade: out to the map and on to
// room 0x80003, whose keeper, asked, sends its second character in the
// hero's place: its scene hides him, raises the story flag and takes room
// 0x20001's carer away. Asked again, the keeper gives him back, and he says
// his line. Back to room 0x20001, where the carer is gone and the thing it
// kept can be borrowed.
Stage StandIn20001() {
  using namespace standin20001;
  StageBuilder b("stand-in-80003");
  b.DoubleTap(245, 120, 40);  // room 0x20001's way to the map, right of him
  b.InRoom(kTravelMap);
  b.Tap(140, 72, 50);  // the map's place of room 0x80001, its west side
  b.InRoom(kRoom80001);
  b.DoubleTap(60, 210, 60);  // the passage to room 0x80002
  b.InRoom(kRoom80002);
  b.DoubleTap(170, 100, 80);  // through the open door
  b.InRoom(kRoom80003);
  b.Converse(214, 80, 60, "What now?", 6, 7, "Let your friend stand in for me.");
  b.Wait(70);
  b.Shows(kInHisPlace);
  b.Converse(214, 80, 60, "What now?", 5, 6, "Let me go back to myself.");
  b.Sees("Line 1 of 19272", 150);
  b.Shows(kInHisPlace, false);
  b.DoubleTap(15, 120, 60);  // room 0x80003's exit
  b.InRoom(kRoom80002);
  b.DoubleTap(5, 150, 60);  // room 0x80002's left edge
  b.InRoom(kRoom80001);
  b.DoubleTap(10, 110, 60);  // room 0x80001's left edge
  b.InRoom(kTravelMap);
  b.Tap(200, 100, 110);  // the map's place of room 0x20001
  b.InRoom(kRoom20001);
  b.Shows(kLentPicture);
  b.Use(92, 178, 100);
  b.Sees("I'll borrow it.", 60);
  b.Shows(kLentPicture, false);
  return b.SaveAndQuit({0x20001,
                        {{0x130004, 1}, {0x90019, 1}, {0xE0000018, 1}, {0x130009, 0}, {0x60004, 1}},
                        {kLent}});
}

}  // namespace walk
