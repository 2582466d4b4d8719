// Room 0x800005's idle clips: each of the two characters at the left
// alternates its two idle clips while no conversation holds it.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

// Each character alternates its two idle clips, two passes each.
constexpr steps::ClipStep kFirstIdleChain[] = {{kFirstIdle, kFirstIdle2},
                                               {kFirstIdle2, kFirstIdle}};
constexpr steps::ClipStep kSecondIdleChain[] = {{kSecondIdle, kSecondIdle2},
                                                {kSecondIdle2, kSecondIdle}};

}  // namespace
}  // namespace room800005

void CRoom800005::AnimateIdle() {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kFirst)) steps::RunClipChain(scene, kFirstIdleChain);
  if (!steps::IsLocked(scene, kSecond)) steps::RunClipChain(scene, kSecondIdleChain);
}
