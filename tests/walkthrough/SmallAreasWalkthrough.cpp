// The walkthrough of the small areas, reached from the travel map: room
// 0x40001, the only room of area 0x4; the three rooms of area 0x8, through
// the passage that room 0x80001's character and switch open and the door
// that room 0x80002's line opens; and, the way north open, the two rooms
// of area 0x10, whose answer opens the way south to room
// 0x200001 and its walk-map puzzle. Back in area 2, room 0x40001's two
// items make the token for room 0x20004's second character, and room
// 0x20009's old man sends the hero on the journey to room 0x400001, where
// the last chapter begins.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

// The area's names apart from the other areas' files, which share a unity
// batch with this one.
namespace small_areas {
namespace {

// Room 0x40001's items: the watcher's, and the small one the high picture
// gives.
constexpr uint32_t kFromTheWatcher = 0xA01C4;
constexpr uint32_t kSmallPicture = 0xA01C5;
// The keeper's first-state idle clip, and the high picture.
constexpr uint32_t kKeeperIdle = 0x81005;
constexpr uint32_t kHighPicture = 0x406C3;
// What the old man gives for the small picture, the token made of it and
// the watcher's item, and what room 0x20004's second character gives for
// the token.
constexpr uint32_t kForTheOldOne = 0xA01C7;
constexpr uint32_t kToken = 0xA00E3;
constexpr uint32_t kForTheToken = 0xA00E2;
// Room 0x20004's second character in its place, and the picture of its
// place empty.
constexpr uint32_t kSecondSits = 0x80908;
constexpr uint32_t kEmptySeat = 0x405E2;

// Items held in these areas: the one room 0x20003 gave, which the last
// chapter starts from; the one the journey's start takes, which lies
// before it; room 0x80003's, which came after room 0x40001's; the one room
// 0x2000A's guide traded, which came after room 0x20001's shelf item, and
// what room 0x20001's carer gives for it and the one given for the token.
constexpr uint32_t kFormerItem = 0xA00C3;
constexpr uint32_t kTakenOnTheWay = 0xA00A3;
constexpr uint32_t kFromRoom80003 = 0xA01E1;
// The item room 0x100002's device sequence ends with, which the hero keeps.
constexpr uint32_t kFromTheDevice = 0xA0241;
constexpr uint32_t kTraded = 0xA01A1;
constexpr uint32_t kShelfItem = 0xA0081;
constexpr uint32_t kCarersGift = 0xA0083;
// What room 0x20001 lends once the carer is away, after the trade.
constexpr uint32_t kLent = 0xA0082;

// The items held on the way to the token, in the order they came: those
// of the journey, with the one its start takes and the guide's, without
// room 0x80003's, room 0x100002's, the carer's gift and the lent item;
// then `more`.
std::vector<uint32_t> HeldBefore(std::initializer_list<uint32_t> more) {
  std::vector<uint32_t> held = HeldOnTheJourney();
  std::erase_if(held, [](uint32_t id) {
    return id == kFromRoom80003 || id == kFromTheDevice || id == kCarersGift || id == kLent;
  });
  held.insert(std::find(held.begin(), held.end(), kFormerItem), kTakenOnTheWay);
  held.insert(std::find(held.begin(), held.end(), kShelfItem) + 1, kTraded);
  held.insert(held.end(), more);
  return held;
}

// From the map to room 0x40001. The watcher on the left, asked, hands the
// hero its item in its scene and asks to rest: it turns to its second
// state once the talk is over, and the hero remarks on it; the keeper on
// the right answers a question, which raises one of the conditions of the
// switch of its lines.
Stage Room40001() {
  StageBuilder b("room40001");
  b.InRoom(kTravelMap);
  b.Tap(77, 72, 150);  // the map's place of room 0x40001
  b.InRoom(kRoom40001);
  b.Talk(80, 120, 100);
  b.Sees("Hm?", 40);
  b.Sees("Have you something for me?", 60);
  b.Sees("Take it, and let me rest.", 200);
  b.Sees("Line 1 of 16164", 200);
  // Over to the keeper, who is asked who built the room.
  b.Tap(300, 200, 150);
  b.Converse(200, 105, 50, "Ask, then.", 0, 4, "Who built this?");
  return b.SaveAndQuit(
      {0x40001, {{0x10000F, 1}, {0x100008, 0}, {0x10000B, 1}, {0x100007, 1}}, {kFromTheWatcher}});
}

// Room 0x40001 loaded: two more of the keeper's questions complete the
// conditions of the switch of its lines, which offers the question about
// the middle character. After it the middle character leaves in its scene,
// and the keeper's answer changes it for good; then the high picture gives
// its item.
Stage Room40001Scenes() {
  StageBuilder b("room40001-scenes");
  b.InRoom(kRoom40001);
  b.Shows(kKeeperIdle);
  b.Converse(200, 105, 50, "Ask, then.", 0, 3, "Who lives here?");
  b.Converse(200, 105, 50, "Ask, then.", 0, 2, "What is up there?");
  b.Converse(200, 105, 50, "Ask, then.", 1, 2, "And your quiet friend?");
  b.Sees("Gone for good. Take what you need.", 400);
  b.Wait(200);
  b.Shows(kKeeperIdle, false);
  b.Shows(kHighPicture);
  b.Use(185, 105, 100);
  b.Sees("That one could be useful.", 100);
  b.Shows(kHighPicture, false);
  b.Tap(139, 205, 100);  // back before the keeper's place, where the next stage sets out
  return b.SaveAndQuit({0x40001,
                        {{0x100005, 1},
                         {0x100006, 1},
                         {0x100003, 1},
                         {0x10000B, 0},
                         {0x10000C, 0},
                         {0x10000D, 0},
                         {0xD0000010, 1}},
                        {kFromTheWatcher, kSmallPicture}});
}

// Back to the map through room 0x40001's left edge (the view follows the
// hero there first) and on to room 0x80001 by the map's second point, which
// the map chose after a visit that did not come from area 0x10.
Stage Room80001() {
  StageBuilder b("room80001");
  b.InRoom(kRoom40001);
  b.Tap(5, 120, 150);
  b.Tap(5, 120, 150);  // the left edge
  b.InRoom(kTravelMap);
  b.Tap(140, 72, 150);  // the map's place of room 0x80001
  b.InRoom(kRoom80001);
  return b.SaveAndQuit(
      {0x80001, {{0x110002, 1}, {0x110003, 0}, {0x110004, 1}, {0x100007, 0}, {0x10002, 0}}, {}});
}

// In room 0x80001 the hero's line to the character plays its sequence,
// after which the character is gone and the switch can be used:
// the switch opens the passage, and the hero goes through to room 0x80002.
Stage Room80002() {
  StageBuilder b("room80002");
  b.InRoom(kRoom80001);
  b.Shows(0x8110E);
  b.Talk(265, 100, 120);
  b.Sees("I have come for the passage.", 300);
  b.Wait(60);
  b.Shows(0x8110E, false);
  b.Use(205, 95, 150);  // the switch
  b.Tap(60, 200, 150);  // the passage
  b.InRoom(kRoom80002);
  return b.SaveAndQuit({0x80002, {{0x110005, 1}, {0x110001, 1}, {0x120003, 1}, {0x110002, 0}}, {}});
}

// Room 0x80002: the hero takes the item from the pair of animations, and
// his first use of the door has him say the line that opens it; through it
// into room 0x80003, whose keeper, asked, takes the picture away.
Stage Room80003() {
  StageBuilder b("room80003");
  b.InRoom(kRoom80002);
  b.Use(270, 190, 150);  // the pair of animations
  b.Use(160, 75, 40);    // the door
  b.Sees("Line 1 of 18005", 150);
  b.Wait(20);
  b.Tap(170, 100, 150);  // through the open door
  b.InRoom(kRoom80003);
  b.Converse(214, 80, 60, "What now?", 0, 7, "Take the picture away.");
  b.Wait(60);  // the line said to its end
  return b.SaveAndQuit({0x80003,
                        {{0x120001, 1}, {0x120006, 1}, {0x120002, 1}, {0x130002, 1}, {0x130001, 1}},
                        {0xA01E1}});
}

// Back from room 0x80003 through room 0x80002 and the open passage of room
// 0x80001's left edge to the map, which then serves area 0x8 from its west
// side.
Stage BackToTheMap() {
  StageBuilder b("area8-back");
  b.InRoom(kRoom80003);
  b.Tap(15, 120, 200);  // room 0x80003's exit
  b.InRoom(kRoom80002);
  b.Tap(5, 150, 150);  // room 0x80002's left edge
  b.InRoom(kRoom80001);
  b.Tap(10, 110, 200);  // room 0x80001's left edge, open now
  b.InRoom(kTravelMap);
  return b.SaveAndQuit({0x10001, {{0x110003, 1}, {0x110004, 0}, {0x110002, 0}}, {}});
}

// With the way north open, the map's northern place leads to room
// 0x100001.
Stage Room100001() {
  StageBuilder b("room100001");
  b.InRoom(kTravelMap);
  b.Tap(77, 27, 200);  // the map's place of room 0x100001
  b.InRoom(kRoom100001);
  return b.SaveAndQuit({0x100001, {{0x140001, 1}, {0x10002, 0}}, {}});
}

// The passage used from the popup leads on to room 0x100002, whose
// stranger, asked the way, names the south: the map's way there opens.
// The first picture used, the hero takes it up to the stranger and puts it
// on the device, which runs; the stranger's last sequence hands him its
// item, and the pictures stay hidden for good.
Stage Room100002() {
  StageBuilder b("room100002");
  b.InRoom(kRoom100001);
  b.Use(45, 140, 150);  // the passage
  b.InRoom(kRoom100002);
  b.Converse(30, 110, 60, "Ask away.", 9, 10, "Where must I go?");
  b.Sees("South, past the marsh.", 100);
  b.Use(240, 118, 60);  // the first picture, clear of the other two
  b.SeesEach({"What of this one?", "Put it on the device.", "There it goes.", "Keep this."}, {},
             320);
  b.Wait(30);
  return b.SaveAndQuit({0x100002,
                        {{0x15000E, 1}, {0x150002, 1}, {0x140001, 0}, {0x150001, 1}, {0x15000C, 1}},
                        {kFromTheDevice}});
}

// Back through room 0x100001 to the map and south to room 0x200001, out by
// its left edge and in again; there the walk-map puzzle: the hero's first
// step onto the bottom strip sets off the character's reaction and his
// line, the upper rectangle gives the other walk map, and the strip again
// has him stop and speak.
Stage Room200001() {
  StageBuilder b("room200001");
  b.InRoom(kRoom100002);
  b.Tap(312, 180, 150);  // room 0x100002's exit
  b.InRoom(kRoom100001);
  b.Tap(200, 130, 150);  // room 0x100001's way to the map
  b.InRoom(kTravelMap);
  b.Tap(88, 188, 200);  // the map's southern place
  b.InRoom(kRoom200001);
  b.Tap(20, 100, 150);  // its left edge
  b.InRoom(kTravelMap);
  b.Tap(88, 188, 200);
  b.InRoom(kRoom200001);
  b.Tap(120, 225, 20);
  b.Shows(0x81609);
  b.Sees("Line 1 of 22121", 150);
  b.Tap(190, 140, 150);  // the upper rectangle
  b.Tap(120, 225, 20);
  b.Sees("Line 1 of 22121", 150);
  return b.SaveAndQuit(
      {0x200001, {{0x160003, 1}, {0x160012, 0}, {0x160001, 1}, {0x140001, 0}, {0x15000E, 1}}, {}});
}

// Room 0x200001 loaded: its left edge leads back to the map, and on
// through room 0x20008 and the hub to room 0x20009, whose old man takes the
// small picture for another (line 14256). That one and the watcher's item
// make the token, which room 0x20004's second character, up from the hub,
// takes for an item of its own (line 9329), and it leaves its place.
Stage Token() {
  StageBuilder b("token");
  b.InRoom(kRoom200001);
  b.Tap(20, 100, 150);
  b.InRoom(kTravelMap);
  b.Tap(200, 130, 150);  // the map's place of room 0x20008
  b.InRoom(kRoom20008);
  b.Tap(315, 200, 150);  // its exit to the hub
  b.InRoom(kHub);
  b.Tap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  b.UseHeld(HeldBefore({kFromTheWatcher, kSmallPicture, kFromRoom80003, kFromTheDevice}),
            kSmallPicture, 118, 105, 100);
  b.Sees("Take this one instead.", 100);
  b.UseHeldOnHeld(HeldBefore({kFromTheWatcher, kFromRoom80003, kFromTheDevice, kForTheOldOne}),
                  kFromTheWatcher, kForTheOldOne, 20);
  b.Tap(100, 232, 150);  // room 0x20009's exit up to the hub
  b.InRoom(kHub);
  // Right, twice, until the view has followed the hero to the hub's end.
  b.Tap(315, 100, 150);
  b.DoubleTap(315, 100, 100);
  b.DoubleTap(315, 100, 150);  // the hub's right edge
  b.InRoom(kRoom20004);
  b.UseHeld(HeldBefore({kToken, kFromRoom80003, kFromTheDevice}), kToken, 85, 210, 10);
  b.Sees("A trade.", 150);
  b.Shows(kSecondSits, false);
  b.Shows(kEmptySeat);
  b.Wait(20);
  return b.SaveAndQuit({.room = 0x20004,
                        .vars = {{0x90015, 1}, {0xD0000014, 0}, {0xD0000015, 0}, {0xD000000C, 1}},
                        .items = {kForTheToken},
                        .gone = {kToken, kFromTheWatcher, kSmallPicture, kForTheOldOne}});
}

// Room 0x20001 loaded, the hero where the lent thing lay, the carer away:
// down its passage to the hub and on to room 0x20009, whose old man sends
// the hero on his journey: the map shows it, then room 0x400001. He still
// holds the item room 0x20003 gave him, which the last chapter starts
// from.
Stage Journey() {
  StageBuilder b("journey");
  b.InRoom(kRoom20001);
  b.DoubleTap(30, 125, 150);  // the passage, left of him
  b.InRoom(kHub);
  b.DoubleTap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  b.Converse(118, 105, 100, "What is it?", 3, 4, "Take me away from here.");
  b.Sees("Then go.", 80);
  // The map shows while its journey clip plays.
  b.InRoom(kTravelMap);
  b.Wait(200);
  b.InRoom(kRoom400001);
  return b.SaveAndQuit({0x400001, {{0xE000F, 0}}, {0xA00C3}});
}

}  // namespace
}  // namespace small_areas

std::vector<uint32_t> HeldAfterTheToken() {
  using namespace small_areas;
  return HeldBefore({kFromRoom80003, kFromTheDevice, kForTheToken});
}

std::vector<Stage> SmallAreasStages() {
  using namespace small_areas;
  return {Room40001(),  Room40001Scenes(), Room80001(),  Room80002(), Room80003(), BackToTheMap(),
          Room100001(), Room100002(),      Room200001(), Token(),     Journey()};
}

}  // namespace walk
