// Room 0x800006's event handlers: the picture taken, the departure to the
// hub that lines 33128 and 33145 ask for, the hero's line on the arrival
// from room 0x800001, and the left edge, which only makes the hero walk
// there and speak; and, every frame, the double's sound, the area timer's
// expiry and the left edge's cursor.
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

// The left edge looks like an exit (its cursor shows) but leads nowhere.
constexpr RECT kLeftEdge = {47, 90, 60, 180};
const CExit kLeftEdgeCursor[] = {{.rect = kLeftEdge, .cursor = 9}};
constexpr POINT kLeftEdgeWalkPoint = {86, 183};

}  // namespace
}  // namespace room800006

int CRoom800006::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  AnimateIdleA();
  AnimateIdleB();
  TakeObject(event);
  if (HandleExits(event) == 0) return 0;
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

void CRoom800006::TakeObject(const CRoomEvent& event) {
  using namespace room800006;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPicture) return;
  steps::PickUpItem(*this, {kPicture, kPictureItem, kPictureTaken, ACTOR_DO_GESTURE_4});
  MoveShelfWalkPoint(steps::SceneOf(*this));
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
