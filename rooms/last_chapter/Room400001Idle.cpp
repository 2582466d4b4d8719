// Room 0x400001's idle chain: in its first place the character alternates
// between its two idle clips while no conversation holds it.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400001.h"
#include "rooms/last_chapter/Room400001Page.h"
#include "world/Scene.h"

namespace room400001 {
namespace {

const steps::ClipStep kIdleChain[] = {
    {.from = kIdleFirst, .to = kIdleSecond, .play = {.repeat = 3, .fps = 7}},
    {.from = kIdleSecond, .to = kIdleFirst, .play = {.repeat = 8, .fps = 3}},
};

}  // namespace
}  // namespace room400001

void CRoom400001::AnimateNpc() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kCharacter)) steps::RunClipChain(scene, kIdleChain);
}
