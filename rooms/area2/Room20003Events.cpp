// Room 0x20003's event scripts: the chain of OnEvent with the two exits
// and the departure after line 8493, the two completion checks, the
// sitter's listening posture (its ambient animation is in
// Room20003Idle.cpp), the gesture at the bowl, and the per-frame steps of
// OnEventSync.
#include <cstdint>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20003.h"
#include "rooms/area2/Room20003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20003 {
namespace {

// Room 0x20005 has left its first state: the hero came here from there, or
// its line 10430 asked for its cutscene.
bool RoomBeyondMovedOn(const CGameState& state) {
  return state.GetVar(kRoom20005ArrivedFrom20003) != 0 || state.GetVar(kRoom20005LineCutscene) != 0;
}

// Exit A back to room 0x20001 while the story keeps it open, then exit B on
// to room 0x20005 once that room has moved on; B's cursor shows from a row
// above its rectangle.
const CExit kExits[] = {
    {.rect = {303, 76, 320, 213},
     .walkPoint = {291, 207},
     .target = 0x20001,
     .cursor = 5,
     .conditionVar = kWayTo20005Open,
     .conditionValue = 0},
    {.rect = {260, 87, 319, 200},
     .walkPoint = {260, 215},
     .target = 0x20005,
     .cursor = 5,
     .conditionVar = kWayTo20005Open,
     .conditionValue = 1,
     .openWhen = RoomBeyondMovedOn,
     .cursorRect = {260, 75, 319, 200}},
};

constexpr steps::Departure kDeparture{
    .trigger = kDepartureDue, .target = 0x20005, .character = kSitter, .heroFree = true};

// The sitter's listening posture by what the hero looks at, uses or talks
// to.
struct ListenRow {
  int32_t type;
  uint32_t object;
  uint32_t listen;
};
constexpr ListenRow kSitterListenByEvent[] = {
    {EVT_LOOK, kHotspot1, kSitterListen2},   {EVT_USE, kHotspot1, kSitterListen2},
    {EVT_LOOK, kHotspot2, kSitterListen},    {EVT_USE, kGiftClip, kSitterListen},
    {EVT_USE, kRub, kSitterListen2},         {EVT_TALK, kRub, kSitterListen2},
    {EVT_LOOK, kGiftPicture, kSitterListen}, {EVT_USE, kGiftPicture, kSitterListen},
    {EVT_TALK, kSitter, kSitterListen},      {EVT_LOOK, kSitter, kSitterListen},
};

}  // namespace
}  // namespace room20003

int CRoom20003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room20003;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  CGameState& state = *GetGameState();
  if (state.GetVar(kRoom20005CutscenePlayed) == 1) {
    CScene& scene = steps::SceneOf(*this);
    state.SetVar(kRoom20005CutscenePlayed, 0);
    steps::AfterCutscene(scene);
  }
  if (HandleExits(event) == 0) return 0;
  UpdateProgress(event);
  GestureOnItemUse(event);
  return 1;
}

int CRoom20003::HandleExits(const CRoomEvent& event) {
  using namespace room20003;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kDeparture);
}

void CRoom20003::UpdateProgress(const CRoomEvent& event) {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  const auto a = static_cast<uint32_t>(event.a);
  if (event.type == EVT_LOOK && a == kRub && state.GetVar(kRubWord) == 0) {
    scene.SetVerbText3(kRub, kWordRub);
  }
  if (steps::AllSet(scene, kFirstCheck)) {
    steps::SetAll(scene, kFirstCheck, 0);
    steps::EnableAndSay(scene, 8348);
  }
  if (steps::AllSet(scene, kSecondCheck)) {
    steps::SetAll(scene, kSecondCheck, 0);
    if (state.GetVar(kRoom20005ArrivedFrom20003) == 1) {
      scene.SetTextEnabled(8466, true);
    } else if (state.GetVar(kRoom20005LineCutscene) == 1) {
      scene.SetTextEnabled(8439, true);
    }
  }
  if (CSpriteGroup* sitter = steps::FindGroup(scene, kSitter)) {
    for (const ListenRow& row : kSitterListenByEvent) {
      if (event.type == row.type && a == row.object) sitter->SetListenClip(row.listen);
    }
    if (steps::ItemUsedOn(event, kBowlItem, kGiftClip)) sitter->SetListenClip(kSitterListen);
  }
  PlayAmbientOnTimer();
}

void CRoom20003::GestureOnItemUse(const CRoomEvent& event) {
  using namespace room20003;
  if (steps::ItemUsedOn(event, kBowlItem, kBowl) &&
      GetGameState()->GetVar(kRoom20003ItemTaken) == 1) {
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kBowl);
  }
}

int CRoom20003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  if (steps::IsVisible(scene, kShadeTalk)) steps::Show(scene, kShadeRest, 0, steps::kForced);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  if (!steps::IsLocked(scene, kStandIn) && !steps::IsLocked(scene, kSitter) &&
      steps::IsVisible(scene, kStandInClip)) {
    steps::ShowHero(scene, 1);
    steps::ShowAll(scene, {kStandInClip, kStandInShadow}, 0);
  }
  if (steps::IsVisible(scene, kAmbientFirst) && GetGameState()->GetVar(kAmbientRunning) == 0) {
    steps::Swap(scene, kSitterIdle, kAmbientFirst);
  }
  return 1;
}
