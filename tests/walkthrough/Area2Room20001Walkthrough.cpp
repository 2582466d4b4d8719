// Room 0x20001's own story, played once the far door has led north: the
// pictures' items, the carer's work, the speaker's looks out and the
// watcher's pauses, each a talk whose lines the room reacts to.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

// Room 0x20001 loaded, the hero back from room 0x20003 by the far door.
// Left to the room's left end; the tool and the picture by the shelf give
// their items. The carer, asked about its work, plays its clips around the
// hero's lines and ends listening, which has the hero say line 6745 once
// the talk is over. Used, the speaker has the hero open the far door and
// look out twice, and rests at the end; the watcher waits
// out two pauses, raises the story flag and plays its clip after the talk.
Stage Hooks20001() {
  StageBuilder b("hooks-20001");
  b.Tap(5, 200, 200);
  b.Tap(5, 200, 150);
  b.Tap(5, 200, 150);
  b.Use(170, 212, 100);  // the tool
  b.Sees("Handy.", 100);
  // The view follows the hero, its middle on him where he stops: the
  // objects are tapped where the last walk put the view.
  b.Use(62, 159, 60);  // the speaker
  b.Sees("Open.", 100);
  b.Sees("Line 1 of 6459", 600);
  b.Use(221, 188, 100);  // the picture by the shelf
  b.Sees("I'll take it.", 100);
  b.Converse(93, 104, 80, "Need something?", 2, 3, "Show me your work.");
  b.Sees("Line 1 of 6745", 600);
  b.Tap(300, 200, 120);  // right along the room, to the watcher
  b.Use(229, 158, 100);
  b.Sees("Play for me.", 100);
  b.Sees("Line 1 of 6252", 500);
  b.Wait(40);
  return b.SaveAndQuit({0x20001,
                        {{0x60019, 1},
                         {0x60005, 1},
                         {0x60002, 1},
                         {0x60003, 1},
                         {0x6001A, 0},
                         {0x60018, 0},
                         {0xE0000007, 1}},
                        {0xA0084, 0xA0081}});
}

}  // namespace walk
