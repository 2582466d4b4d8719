// Room 0x10005's line hook: after line 5002 the line's clip plays backward,
// the start of the departure to room 0x10003.
#include "rooms/Script.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10005Page.h"
#include "world/Scene.h"

namespace room10005 {

namespace {

// After line 5002 the clip plays backward, and DepartAfterLine takes over.
void StartDeparture(CRoom10005& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kLineClip);
  steps::PlaySound(scene, kDepartureSound);
  steps::PlayClip(scene, kLineClip, {.repeat = 1, .fps = 3, .direction = steps::kBackward});
}
constexpr steps::LineHook<CRoom10005> kLinesDone[] = {{5002, StartDeparture}};

}  // namespace

}  // namespace room10005

int CRoom10005::OnLineAction(int, uint32_t, int) { return 1; }

int CRoom10005::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10005::kLinesDone, lineIndex, textId);
}
