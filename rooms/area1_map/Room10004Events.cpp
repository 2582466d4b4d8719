// Room 0x10004's events: the pictures taken by using them and the stop of
// the figure's idle cycle when the pose holds it, the departure after the
// conversation, the exit (refused while the figure is stopped), and the
// idle cycle and exit cursor of each frame.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10004 {

namespace {

const CExit kExits[] = {{.rect = {301, 98, 320, 188},
                         .walkPoint = {304, 180},
                         .target = 0x10003,
                         .cursor = 4,
                         .refuseVar = kFigureStopped,
                         .refuseLine = kRefusalLine}};

// A picture taken by using it: the hero's gesture where he stands (stopped
// at `at`), or toward the picture.
struct TakeRow {
  uint32_t picture;
  ActorAction gesture;
  bool towardPicture;
  POINT at;
  uint32_t item;
  uint32_t taken;
};
constexpr TakeRow kTakes[] = {
    {kPictureBehind, ACTOR_DO_GESTURE_4, false, {205, 177}, kItemA0042, kTookPictureBehind},
    {kUpperLeftPicture, ACTOR_DO_GESTURE_5, false, {72, 170}, kItemA0046, kTookUpperLeftPicture},
    {kPictureInFront, ACTOR_DO_GESTURE_4, true, {}, kItemA0048, kTookPictureInFront}};

}  // namespace

}  // namespace room10004

int CRoom10004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  HandleObjects(event);
  if (ScriptedDeparture() == 0) return 0;
  return HandleExits(event);
}

void CRoom10004::HandleObjects(const CRoomEvent& event) {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (event.type == EVT_USE) {
    for (const TakeRow& row : kTakes) {
      if (static_cast<uint32_t>(event.a) != row.picture) continue;
      if (row.towardPicture) {
        steps::ObjectGesture(*this, row.gesture, row.picture);
      } else {
        steps::HeroGesture(*this, row.gesture, row.at.x, row.at.y);
      }
      scene.AddItem(row.item);
      steps::Show(scene, row.picture, 0);
      state.SetVar(row.taken, 1);
      if (row.picture == kPictureInFront) {
        const uint32_t ids[] = {kPictureBehind};
        steps::AddInteractive(scene, ids);
      }
    }
  }
  // The pose holds the figure: its idle cycle stops between two clips.
  // (The third clip is asked whether it finished, visible or not.)
  const CAnimSprite* third = steps::FindClip(scene, kIdleThird);
  if (third != nullptr && steps::IsVisible(scene, kPoseMiddle) &&
      state.GetVar(kFigureStopped) == 0 && steps::ShowsFrame(scene, kPoseMiddle, 2) &&
      third->m_bFinished.load() != 0) {
    state.SetVar(kPoseHeld, 1);
    state.SetVar(kFigureStopped, 1);
    StopIdleCycle(scene);
    steps::Show(scene, kIdleFirst, 1);
    steps::ShowAll(scene, {kIdleThird, kIdleSecond}, 0);
    steps::PlayClip(scene, kIdleFirst, {.repeat = 1});
  }
}

int CRoom10004::ScriptedDeparture() {
  using namespace room10004;
  return steps::ScriptedDeparture(*this,
                                  {.trigger = kDepartureDue, .target = 0x10003, .heroFree = true});
}

int CRoom10004::HandleExits(const CRoomEvent& event) {
  return ::HandleExits(*this, room10004::kExits, event);
}

int CRoom10004::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  RunIdleCycle();
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  return 1;
}
