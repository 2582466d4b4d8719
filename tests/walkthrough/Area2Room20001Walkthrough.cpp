// Room 0x20001's own story, played once the far door has led north: the
// pictures' items, the carer's work, the speaker's looks out and the
// watcher's pauses, each a talk whose lines the room reacts to.
#include <cstdint>
#include <vector>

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

// Room 0x20001 loaded, the hero back from room 0x20003 by the far door,
// the view at the room's right end; the room's objects are tapped from right
// to left, each where the last walk put the view (its middle on the hero
// where he stops). The watcher waits out two pauses, raises the story flag,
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

}  // namespace walk
