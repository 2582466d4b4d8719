#pragma once
// The scripted walk to an object: the hero walks to the point the room gave
// the object for its use verb (SetWalkPoint) and the script waits until the
// walk is done or the hero is hidden. A missing object is no walk.
#include <cstdint>

class CRoom;

namespace steps {

void WalkHeroToObject(CRoom& room, uint32_t objectId);

}  // namespace steps
