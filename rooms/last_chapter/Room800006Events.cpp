// Room 0x800006's event handlers: the two idle characters' clip pairs, the
// picture taken, the departure to the hub that lines 33128 and 33145 ask
// for, the hero's line on the arrival from room 0x800001, and the left
// edge, which only makes the hero walk there and speak.
#include <span>

#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800006.h"
#include "rooms/last_chapter/Room800006Page.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room800006 {
namespace {

// Each character's first clip of a pair plays five passes at 3 fps and
// hands over to the second, which holds one frame time at 1 fps (the
// second character's shows its first frame twice) and hands back.
const steps::ClipStep kIdleChainA[] = {
    {.from = kA1First, .to = kA1Second, .play = {.repeat = 1, .fps = 1}},
    {.from = kA1Second, .to = kA1First, .play = {.repeat = 5, .fps = 3}},
    {.from = kA2First, .to = kA2Second, .play = {.repeat = 1, .fps = 1}},
    {.from = kA2Second, .to = kA2First, .play = {.repeat = 5, .fps = 3}},
};
const steps::ClipStep kIdleChainB[] = {
    {.from = kB1First, .to = kB1Second, .play = {.repeat = 1, .fps = 1, .frames = {1, 1}}},
    {.from = kB1Second, .to = kB1First, .play = {.repeat = 5, .fps = 3}},
    {.from = kB2First, .to = kB2Second, .play = {.repeat = 1, .fps = 1, .frames = {1, 1}}},
    {.from = kB2Second, .to = kB2First, .play = {.repeat = 5, .fps = 3}},
};

// The left edge looks like an exit (its cursor shows) but leads nowhere.
constexpr RECT kLeftEdge = {47, 90, 60, 180};
const CExit kLeftEdgeCursor[] = {{.rect = kLeftEdge, .cursor = 9}};
constexpr POINT kLeftEdgeWalkPoint = {86, 183};

int AnimateIdle(CScene& scene, uint32_t idler, std::span<const steps::ClipStep> chain) {
  if (!steps::IsLocked(scene, idler)) steps::RunClipChain(scene, chain);
  return 1;
}

}  // namespace
}  // namespace room800006

int CRoom800006::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (AnimateIdleA() == 0 || AnimateIdleB() == 0 || TakeObject(event) == 0 ||
      HandleExits(event) == 0) {
    return 0;
  }
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

int CRoom800006::AnimateIdleA() {
  using namespace room800006;
  return AnimateIdle(steps::SceneOf(*this), kIdlerA, kIdleChainA);
}

int CRoom800006::AnimateIdleB() {
  using namespace room800006;
  return AnimateIdle(steps::SceneOf(*this), kIdlerB, kIdleChainB);
}

int CRoom800006::TakeObject(const CRoomEvent& event) {
  using namespace room800006;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPicture) return 1;
  steps::PickUpItem(*this, {kPicture, kPictureItem, kPictureTaken, ACTOR_DO_GESTURE_4});
  const steps::WalkPointRow emptied = {kShelf, kShelfWalkPointEmpty, 180};
  steps::SetWalkPoints(steps::SceneOf(*this), std::span(&emptied, 1));
  return 1;
}

int CRoom800006::HandleExits(const CRoomEvent& event) {
  using namespace room800006;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Lines 33128 and 33145 ask for the hub's conversations; the hub clears
  // the requests.
  if (!steps::IsLocked(scene, kSpeaker) &&
      (state.GetVar(VarHubConversationB) != 0 || state.GetVar(VarHubConversationA) != 0)) {
    scene.StopAll(1);
    GetOwner()->GotoRoom(kHub);
    return 0;
  }
  if (steps::TakeCameFrom(scene, kCameFrom800001)) scene.HeroSay(kLineFrom800001);
  if (steps::IsItemEvent(event.type)) return 1;
  if (!steps::InRect(kLeftEdge, event.wx, event.wy) ||
      !(steps::IsTap(event.type) || IsDoubleTap(event.type))) {
    return 1;
  }
  // A tap and a double tap alike: the walk, a turn to the viewer and the
  // line; nothing can cut it short, since no room change follows.
  scene.SetInterrupted(0);
  steps::WalkHeroTo(*this, kLeftEdgeWalkPoint.x, kLeftEdgeWalkPoint.y);
  steps::HeroAct(*this, ACTOR_DO_TURN, 0);
  scene.HeroSay(kLineLeftEdge);
  return 1;
}

int CRoom800006::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800006;
  CScene& scene = steps::SceneOf(*this);
  steps::SoundOnFrame(scene, kDouble33103, 7, kDoubleSound);
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  ShowExitCursors(scene, kLeftEdgeCursor, {type, a, b, x, y, wx, wy});
  return 1;
}
