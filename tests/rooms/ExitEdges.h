#pragma once
// Checks of an exit's rectangle and walk point on the room kit: a double
// tap on the inside corners leaves, one just outside each edge (the right
// and bottom edges excluded) stays, and a tap inside sends the hero to the
// walk point.
#include <cstdint>
#include <vector>

#include "objects/Actor.h"
#include "objects/Point.h"
#include "tests/kit/RoomKit.h"

namespace kit {

struct ExitEdges {
  const char* name;
  // left, top, right, bottom as the exit takes them.
  int left, top, right, bottom;
  Point walkPoint;
  uint32_t target;
  // Open the exit, and keep the hero out of its rectangle.
  VarValues vars;
  Point heroAt;
  // Whether a double tap on the top row reaches the exit (false where an
  // object there takes the tap).
  bool topReached = true;
};

class ExitEdgesTest : public RoomKit {
 protected:
  void CheckExitEdges(uint32_t room, const ExitEdges& exit) {
    SCOPED_TRACE(exit.name);
    std::vector<Point> inside = {{exit.left, exit.bottom - 1}, {exit.right - 1, exit.bottom - 1}};
    if (exit.topReached) inside.push_back({exit.left, exit.top});
    const Point outside[] = {{exit.left - 1, exit.top},
                             {exit.right, exit.top},
                             {exit.left, exit.top - 1},
                             {exit.left, exit.bottom}};
    for (Point p : inside) {
      EnterRoomWith(room, exit.vars, exit.heroAt);
      DoubleTap(p.x, p.y);
      Frame();
      EXPECT_EQ(CurrentRoom(), exit.target) << p.x << "," << p.y;
    }
    for (Point p : outside) {
      EnterRoomWith(room, exit.vars, exit.heroAt);
      DoubleTap(p.x, p.y);
      Frame();
      EXPECT_EQ(CurrentRoom(), room) << p.x << "," << p.y;
    }
    EnterRoomWith(room, exit.vars, exit.heroAt);
    Tap(exit.left, exit.bottom - 1);
    Frame();
    // Walk targets lie on the walk map's grid of even points.
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, OnWalkGrid(exit.walkPoint));
  }
};

}  // namespace kit
