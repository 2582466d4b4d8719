// Room 0x20005's own conversations, played after the hero has been taken
// back there: the second character, asked to move, changes its posture;
// the first character, asked for help, has him take the picture on the
// wall and trade one of his pictures for another, and sends the second
// character back to its first posture, the picture beside it gone for
// good. Once the first character is gone, the picture it left behind is
// taken on a trip through the door from room 0x20004, opened in its second
// form by the hero's line. Its bell, rung, has
// him taken back to room 0x20003 once more.
#include <cstdint>

#include "tests/walkthrough/Backgrounds.h"
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace room20005 {

// The pictures on the wall and beside the second character.
constexpr uint32_t kWallPicture = 0x40605;
constexpr uint32_t kBesideTheSecond = 0x40606;
constexpr uint32_t kLeftBehind = 0x40604;

}  // namespace room20005

Stage Lines20005() {
  using namespace room20005;
  StageBuilder b("lines-20005");
  b.Use(178, 70, 100);  // the second character
  b.Sees("Over there.", 400);
  b.Use(20, 80, 100);  // the first character
  b.Sees("Back you go.", 480);
  b.Wait(60);
  b.Shows(kWallPicture, false);
  b.Shows(kBesideTheSecond, false);
  return b.SaveAndQuit(
      {0x20005,
       {{0xE0000006, 1}, {0xA0002, 1}, {0xA0011, 0}, {0xA000F, 1}, {0xA0012, 0}, {0xA0013, 1}},
       {0xA0107, 0xA0104}});
}

// Room 0x20004 loaded, the door in its second form: the character by the
// wall has the hero open it in that form, and the room walks him through
// it; the picture taken, and back.
Stage LeftBehind20005() {
  using namespace room20005;
  StageBuilder b("left-behind-20005");
  b.Converse(57, 157, 100, "Going somewhere?", 1, 3, "Through the new door.");
  b.Sees("Line 1 of 9083", 100);
  b.Wait(150);
  b.InRoom(kRoom20005);
  b.Use(180, 142, 100);
  b.Sees("Left behind.", 100);
  b.Wait(30);
  b.Shows(kLeftBehind, false);
  b.Tap(68, 100, 150);  // back through the door
  b.InRoom(kRoom20004);
  return b.SaveAndQuit({0x20004, {{0xA0001, 1}}, {0xA0102}});
}

// Room 0x20005 loaded, the hero back from room 0x20003: the clip on the
// wall rung, nobody comes, and he has himself taken back once more. The
// stage after loads the game this one loaded.
Stage Bell20005() {
  using namespace room20005;
  StageBuilder b("bell-20005");
  b.Use(215, 25, 100);
  b.SeesEach({"Let's ring it.", "Nobody comes.", "Back I go, then."}, {}, 300);
  b.Wait(30);
  b.Tap(160, 120, 60);  // a tap ends the cutscene
  b.InRoom(kRoom20003);
  // The request the line made is spent by the cutscene: nothing to save.
  return b.SideTrip();
}

}  // namespace walk
