// Room 0x100001's events: its two exits, the second also taken by the use
// verb on the passage's hotspot, and their cursors.
#include "rooms/Script.h"
#include "rooms/small_areas/Room100001.h"
#include "rooms/small_areas/Room100001Page.h"
#include "world/Scene.h"

namespace room100001 {
namespace {

const CExit kExits[] = {
    {.rect = {173, 94, 225, 175},
     .walkPoint = {194, 162},
     .target = 0x10001,
     .cursor = 10,
     .skipWhenInside = true,
     .setOnLeave = {{kMapSide80001First, 1}, {kMapSide80001Second, 0}}},
    {.rect = {35, 125, 64, 173}, .walkPoint = {47, 189}, .target = 0x100002, .cursor = 10},
    {.target = 0x100002, .useObject = kPassage},
};

}  // namespace
}  // namespace room100001

int CRoom100001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  return HandleExits(*this, room100001::kExits, {type, a, b, x, y, wx, wy});
}

int CRoom100001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room100001::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}
