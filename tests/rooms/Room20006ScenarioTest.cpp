// Room 0x20006 as the player meets it, one row a case: the exits that
// always walk and those that skip the walk when the hero already stands
// there, and hooks that act on one line index only.
#include <gtest/gtest.h>

#include "tests/rooms/Room20006Fixture.h"
#include "world/RoomEvent.h"

namespace kit {
namespace {

TEST_F(Room20006Test, ScenariosOfExitsAndLineHooks) {
  const Scenario rows[] = {
      // The up exit walks even from inside its rectangle: two frames later
      // the hero is still on his way.
      {.name = "up walks from inside",
       .hero = HeroPlace{{120, 70}, 0},
       .inputs = {Wait(2), {Input::kTap, 120, 60}, Wait(2)},
       .expectRoom = kHub},
      {.name = "left leaves at once from inside",
       .hero = HeroPlace{{5, 200}, 0},
       .inputs = {Wait(2), {Input::kTap, 5, 200}, Wait(2)},
       .expectRoom = 0x20008},
      {.name = "down leaves at once from inside",
       .hero = HeroPlace{{250, 230}, 0},
       .inputs = {Wait(2), {Input::kTap, 250, 230}, Wait(2)},
       .expectRoom = 0x20009},
      {.name = "the door's cursor",
       .vars = {{room20006::kDoorOpen, 1}},
       .inputs = {Wait(2), {Input::kMove, 30, 100}},
       .expectCursor = 10},
      {.name = "the left exit's cursor",
       .inputs = {Wait(2), {Input::kMove, 5, 200}},
       .expectCursor = 9},
      // Only a use of the door works it: using anything else leaves it shut,
      // also once the hero has walked over.
      {.name = "using a picture leaves the door",
       .inputs = {Wait(2), {Input::kVerb, EVT_USE, 0x10622}, Wait(200)},
       .expectVars = {{room20006::kDoorOpen, 0}},
       .expectObjects = {{.id = 0x20B0F, .frame = 1}}},
      // A nod plays the keeper's nod clip to its end and hides it again;
      // texts next to a nodding one leave the clip where it was.
      {.name = "11300 nods",
       .inputs = {Wait(2), {Input::kSay, 11300}, Wait(200)},
       .expectObjects = {{.id = 0x20B24, .visible = false, .frame = 3},
                         {.id = 0x20B58, .visible = true}}},
      {.name = "11301 does not nod",
       .inputs = {Wait(2), {Input::kSay, 11301}, Wait(200)},
       .expectObjects = {{.id = 0x20B24, .visible = false, .frame = 1}}},
      // Turning away, the keeper's rest clip is rebuilt from the back view
      // one layer lower.
      {.name = "11260 turns the keeper away",
       .inputs = {Wait(2), {Input::kSay, 11260}, Wait(200)},
       .expectObjects = {{.id = 0x20B58, .visible = true, .pos = Point(451, 46), .layer = 34}}},
      // While the host plays his pick-up before 11154 (some 60 to 80 frames
      // after the text starts), the pose 11157 left him in waits hidden.
      {.name = "11154's pick-up under way",
       .inputs = {Wait(2), {Input::kSay, 11157}, Wait(200), {Input::kSay, 11154}, Wait(68)},
       .expectObjects = {{.id = 0x20B12, .visible = true}, {.id = 0x20B81, .visible = false}}},
      // Before line 0 of 11149 the host takes the item; at line 1 nothing.
      {.name = "11149 before line 0",
       .inputs = {Wait(2), {Input::kHookBefore, 11149, 0}},
       .expectObjects = {{.id = 0x20B87, .visible = true}, {.id = 0x20B14, .visible = false}}},
      {.name = "11149 before line 1",
       .inputs = {Wait(2), {Input::kHookBefore, 11149, 1}},
       .expectObjects = {{.id = 0x20B87, .visible = false}}},
      {.name = "11149 after line 4",
       .inputs = {Wait(2), {Input::kHookAfter, 11149, 4}},
       .expectVars = {{0xB001C, 0}},
       .expectObjects = {{.id = 0x20B8A, .visible = true}}},
      {.name = "11149 after line 3",
       .inputs = {Wait(2), {Input::kHookAfter, 11149, 3}},
       .expectObjects = {{.id = 0x20B8A, .visible = false}}},
  };
  for (const Scenario& row : rows) RunHub(row);
}

}  // namespace
}  // namespace kit
