// Room 0x100002's events: the exit back to room 0x100001 and the hero's
// comments on the two sets of flags that dialogue completes.
#include <span>

#include "rooms/Script.h"
#include "rooms/small_areas/Room100002.h"
#include "rooms/small_areas/Room100002Page.h"
#include "world/Scene.h"

namespace room100002 {
namespace {

const CExit kExits[] = {{.rect = {300, 133, 320, 225},
                         .walkPoint = {319, 210},
                         .target = 0x100001,
                         .cursor = 5,
                         .skipWhenInside = true}};

// When every flag of the set is raised: the hero's comment, and the set
// cleared.
void CheckSet(CScene& scene, std::span<const uint32_t> set, uint32_t line) {
  if (!steps::AllSet(scene, set)) return;
  steps::EnableAndSay(scene, line);
  steps::SetAll(scene, set, 0);
}

}  // namespace
}  // namespace room100002

int CRoom100002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  PassThrough(event);
  if (HandleExit(event) == 0) return 0;
  CheckFlagSets(event);
  return 1;
}

void CRoom100002::PassThrough(const CRoomEvent&) {}

int CRoom100002::HandleExit(const CRoomEvent& event) {
  return HandleExits(*this, room100002::kExits, event);
}

void CRoom100002::CheckFlagSets(const CRoomEvent&) {
  using namespace room100002;
  CScene& scene = steps::SceneOf(*this);
  CheckSet(scene, kFirstSet, kFirstSetLine);
  CheckSet(scene, kSecondSet, kSecondSetLine);
}

int CRoom100002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room100002::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}
