#pragma once
// Waits on the hero alone, for scripts that started a walk or a turn
// earlier and did other things meanwhile: until the walk (or the action)
// is done, or at once when he is hidden or nothing runs. Only on the
// room's script threads.
class CRoom;

namespace steps {

void WaitForHeroWalk(CRoom& room);
void WaitForHeroAction(CRoom& room);

}  // namespace steps
