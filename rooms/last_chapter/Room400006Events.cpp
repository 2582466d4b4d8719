// Room 0x400006's event scripts: the exit, which refuses until the hero
// holds item 0xA0301 and is closed while he hides; the lines and clip
// changes the dialogue leaves pending for the two characters; and on every
// frame the second character's chatter, the exit cursor, the sound of the
// first character's going and the first character's layer by where the
// hero stands.
#include <span>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400006.h"
#include "rooms/last_chapter/Room400006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400006 {
namespace {

const CExit kExit = {.rect = {302, 100, 320, 211},
                     .walkPoint = {319, 198},
                     .target = 0x400005,
                     .cursor = 5,
                     .conditionVar = kHeroHidden,
                     .conditionValue = 0,
                     .skipWhenInside = true};
constexpr uint32_t kRefusal = 27155;

// The hero stands here: the first character is drawn in front of him.
constexpr RECT kInFrontRect = {77, 64, 150, 162};

// A line the dialogue asks for: once the character named (0: none) is
// free, a clip hidden (0: none), the listen clip of a character set and
// the line started.
struct DeferredLine {
  uint32_t request;
  uint32_t needsFree;
  uint32_t hide;
  uint32_t listener;
  uint32_t listenClip;
  uint32_t line;
};
constexpr DeferredLine kDeferredLines[] = {
    {kWantsGesture, kFirst, 0, kFirst, kListen2D, 27003},
    {kWantsTurn, kFirst, kAfterGesture, kFirst, kListenIdle, 27005},
    {kWantsPicture, kFirst, 0, kFirst, kListen2C, 27013},
    {kWantsHeroOut, 0, 0, kFirst, kListen23, 27075},
    {kWantsHeroOutReply, kSecond, 0, kFirst, kListen23, 27076},
    {kWantsExchange, kSecond, 0, kSecond, kListen33, 27078},
    {kWantsSecondGone, kSecond, kSecond, kFirst, kListen28, 27082},
};

// The request raised, cleared as it is taken once the character named (0:
// none) is out of any conversation.
bool TakeRequest(CScene& scene, uint32_t request, uint32_t needsFree) {
  if (needsFree != 0) return steps::TakePending(scene, request, needsFree);
  CGameState* state = scene.GetGameState();
  if (state->GetVar(request) != 1) return false;
  state->SetVar(request, 0);
  return true;
}

}  // namespace
}  // namespace room400006

int CRoom400006::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  DeferredLines();
  ChatterReactions();
  return 1;
}

int CRoom400006::HandleExits(const CRoomEvent& event) {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::IsItemEvent(event.type) || !steps::InRect(kExit.rect, event.wx, event.wy) ||
      state->GetVar(kHeroHidden) != 0) {
    return 1;
  }
  // Before he holds the item the hero turns to the player and says so.
  if (state->GetVar(kMayLeave) == 0) {
    if (steps::IsTap(event.type) || IsDoubleTap(event.type)) {
      scene.SetInterrupted(0);
      steps::HeroAct(*this, ACTOR_DO_TURN, 0);
      scene.HeroSay(kRefusal);
    }
    return 1;
  }
  return ::HandleExits(*this, std::span<const CExit>(&kExit, 1), event);
}

void CRoom400006::DeferredLines() {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  if (TakeRequest(scene, VarArrivalRemarkPending, 0)) {
    steps::EnableAndSay(scene, 27001);
  }
  for (const DeferredLine& row : kDeferredLines) {
    if (!TakeRequest(scene, row.request, row.needsFree)) continue;
    if (row.hide != 0) steps::Show(scene, row.hide, 0, steps::kForced);
    if (CSpriteGroup* group = steps::FindGroup(scene, row.listener))
      group->SetListenClip(row.listenClip);
    scene.HeroSay(row.line);
  }
  if (TakeRequest(scene, kWantsFirstHidden, kFirst)) steps::Show(scene, kFirst, 0, steps::kForced);
  if (TakeRequest(scene, kWantsIdlePose, kFirst)) {
    steps::Show(scene, kIdlePose, 1, steps::kForced);
    steps::ShowAll(scene, {kTalk13, kListen2C, kFaintClip}, 0, steps::kForced);
    if (CSpriteGroup* first = steps::FindGroup(scene, kFirst)) first->SetListenClip(kListenIdle);
    steps::PlayClip(scene, kIdlePose);
    GetGameState()->SetVar(kIdlePoseTaken, 1);
  }
}

int CRoom400006::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room400006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  Chatter(scene);
  ShowExitCursors(scene, std::span<const CExit>(&kExit, 1), CRoomEvent{type, a, b, x, y, wx, wy});
  steps::SoundOnFrame(scene, kGoing, 6, kSoundGoing);
  const bool inFront = steps::HeroIn(scene, kInFrontRect);
  if (inFront && state->GetVar(kFirstInFront) == 0) {
    state->SetVar(kFirstInFront, 1);
    state->SetVar(kFirstBehind, 0);
    steps::SetLayer(scene, kFirst, kFirstLayerInFront);
  } else if (!inFront && state->GetVar(kFirstBehind) == 0) {
    state->SetVar(kFirstBehind, 1);
    state->SetVar(kFirstInFront, 0);
    steps::SetLayer(scene, kFirst, 0);
  }
  return 1;
}
