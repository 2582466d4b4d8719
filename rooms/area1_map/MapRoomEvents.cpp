// The travel map's events: the places that lead to rooms, tried in order,
// the journey to room 0x400001, and the captions and exit cursors under the
// pen.
#include "objects/Cursor.h"
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/MapRoom.h"
#include "rooms/area1_map/MapRoomPage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace map10001 {

namespace {

constexpr uint32_t kJourneyEnd = 0x400001;

// A place is hit by its hotspot's own test; no test whether the hero stands
// in it already.
CExit Place(uint32_t region, POINT walkPoint, uint32_t target) {
  return {.walkPoint = walkPoint, .target = target, .hotspot = region};
}

bool Set(const CGameState& state, uint32_t id) { return state.GetVar(id) != 0; }
bool NorthOpen(const CGameState& state) {
  return Set(state, kMapWayNorthOpen) && Set(state, kMapSecondWalkMap);
}
bool NorthClosed(const CGameState& state) { return !NorthOpen(state); }
bool SouthOpen(const CGameState& state) {
  return Set(state, kRoom2000AJourney) && Set(state, kMapWaySouthOpen);
}

// The places that lead to rooms, in the order they are tried.
const CExit kPlaces[] = {
    Place(kHarbourRegion, kHarbourPoint, 0x10005),
    Place(kUpperRoomRegion, kUpperRoomPoint, 0x20001),
    Place(kFieldRegion, kFieldPoint, 0x20008),
    // Room 0x80001 has two points on the map; a tap walks to the one of the
    // side the hero is on and writes that side, a double tap leaves it as
    // it is.
    {.walkPoint = {152, 66},
     .target = 0x80001,
     .conditionVar = kMapSide80001First,
     .conditionValue = 1,
     .setOnLeave = {{kMapSide80001First, 1}, {kMapSide80001Second, 0}},
     .setBeforeWalk = true,
     .setOnTapOnly = true,
     .hotspot = kSideRegion},
    {.walkPoint = kSideSecondPoint,
     .target = 0x80001,
     .conditionVar = kMapSide80001First,
     .conditionValue = 0,
     .setOnLeave = {{kMapSide80001Second, 1}, {kMapSide80001First, 0}},
     .setBeforeWalk = true,
     .setOnTapOnly = true,
     .hotspot = kSideRegion},
    // The way north clears the interruption before it tests its
    // conditions: while it is closed, a tap or a double tap on it does no
    // more.
    {.target = 0, .openWhen = &NorthClosed, .noWalk = true, .hotspot = kNorthRegion},
    {.walkPoint = {123, 59}, .target = 0x100001, .openWhen = &NorthOpen, .hotspot = kNorthRegion},
    Place(kTowerRegion, kTowerPoint, 0x40001),
    {.walkPoint = kSouthPoint, .target = 0x200001, .openWhen = &SouthOpen, .hotspot = kSouthRegion},
};

// A caption under the pen and the cursor shape that goes with it (0:
// none), or the shape the state asks for; a caption with a condition shows
// its other text while the condition fails.
struct Caption {
  uint32_t region;
  uint32_t text;
  POINT at;
  int shape;
  int (*shapeFor)(const CGameState&) = nullptr;
  bool (*holds)(const CGameState&) = nullptr;
  uint32_t otherText = 0;

  int ShapeIn(const CGameState& state) const {
    return shapeFor != nullptr ? shapeFor(state) : shape;
  }
};
const Caption kCaptions[] = {
    {kFieldRegion, 39001, {200, 130}, 5},
    {kHarbourRegion, 39002, {20, 100}, 10},
    {kUpperRoomRegion, 39001, {200, 100}, 6},
    {kSideRegion,
     39004,
     {140, 72},
     0,
     [](const CGameState& state) { return state.GetVar(kMapSide80001First) == 1 ? 8 : 4; }},
    {kNorthRegion,
     39006,
     {77, 27},
     0,
     [](const CGameState& state) {
       if (state.GetVar(kMapWayNorthOpen) != 1) return 0;
       return state.GetVar(kMapSecondWalkMap) == 1 ? 10 : 0;
     },
     [](const CGameState& state) { return state.GetVar(kMapWayNorthOpen) == 1; },
     39009},
    {kTowerRegion, 39003, {77, 72}, 10},
    {kSouthRegion,
     39005,
     {87, 187},
     0,
     [](const CGameState& state) { return SouthOpen(state) ? 8 : 0; },
     &SouthOpen,
     39010},
    {kLowerRightRegion, 39007, {287, 220}, 0},
    {kTopRegion, 39008, {177, 27}, 0},
};

// The region's hotspot under the room point, visible or not.
bool Hit(CScene& scene, uint32_t region, const CRoomEvent& event) {
  CSprite* hotspot = steps::FindSprite(scene, region);
  return hotspot != nullptr && hotspot->HitTest(event.wx, event.wy, 0) != 0;
}

}  // namespace

}  // namespace map10001

int CMapRoom::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                      int32_t wy) {
  using namespace map10001;
  return HandleRegions({type, a, b, x, y, wx, wy});
}

int CMapRoom::HandleRegions(const CRoomEvent& event) {
  using namespace map10001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (HandleExits(*this, kPlaces, event) == 0) return 0;
  // While the way south is closed a tap on it only sends the hero toward
  // it; the journey's check follows at once.
  if (steps::IsTap(event.type) && !SouthOpen(state) && Hit(scene, kSouthRegion, event)) {
    scene.SetInterrupted(0);
    steps::SendHeroTo(scene, kSouthPoint.x, kSouthPoint.y);
  }
  if (state.GetVar(kRoom20009Journey) != 1) return 1;
  steps::InputOff(scene);
  state.SetVar(kRoom20009Journey, 0);
  steps::Show(scene, kJourneyClip, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(*this, kJourneyClip, {.repeat = 1, .fps = 4});
  steps::InputOn(scene);
  scene.StopAll(1);
  GetOwner()->GotoRoom(kJourneyEnd);
  return 0;
}

int CMapRoom::OnEventSync(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t wx,
                          int32_t wy) {
  using namespace map10001;
  if (steps::IsItemEvent(type)) return 1;
  CScene& scene = steps::SceneOf(*this);
  const CGameState& state = *GetGameState();
  const CRoomEvent event{.type = type, .wx = wx, .wy = wy};
  for (const Caption& caption : kCaptions) {
    if (!Hit(scene, caption.region, event)) continue;
    const bool holds = caption.holds == nullptr || caption.holds(state);
    const uint32_t text = holds ? caption.text : caption.otherText;
    scene.ShowCaption(text, caption.at.x, caption.at.y);
    const int shape = caption.ShapeIn(state);
    if (shape != 0 && scene.GetCursor() != nullptr) scene.GetCursor()->SetShape(shape);
  }
  return 1;
}

int CMapRoom::OnLineAction(int, uint32_t, int) { return 1; }

int CMapRoom::OnLineDone(int, uint32_t, int) { return 1; }
