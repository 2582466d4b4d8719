// Room 0x20008's events: the two exits, the host's idle chain and the
// dialogue's requests carried out once the characters are free; and
// OnEventSync with the exit cursors, the flames, the host's rest clips,
// the host in front of or behind the hero, and the shadow.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20008.h"
#include "rooms/opening/Room20008Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20008 {
namespace {

const CExit kExits[] = {
    {.rect = {310, 130, 320, 240},
     .walkPoint = {319, 235},
     .target = kHub,
     .cursor = 5,
     .skipWhenInside = true},
    {.rect = {0, 150, 12, 210},
     .walkPoint = {0, 190},
     .target = kTravelMap,
     .cursor = 9,
     .skipWhenInside = true},
};

// A request of the dialogue that gives the guest another rest clip and has
// the hero speak.
struct GuestRequest {
  uint32_t var;
  uint32_t listen;
  uint32_t hide1, hide2;
  uint32_t line;
};
constexpr GuestRequest kGuestRequests[] = {
    {kAskGuestRestB, kGuestRestB, kGuestRestA, kGuestRest, 13297},
    {kAskGuestRestA, kGuestRestA, kGuestRestB, 0, 13299},
    {kAskGuestRestC, kGuestRestC, kGuestRest, 0, 13287},
    {kAskGuestRest, kGuestRest, kGuestRestC, 0, 13290},
};

}  // namespace

int CRoom20008::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  if (HandleExits(CRoomEvent{type, a, b, x, y, wx, wy}) == 0) return 0;
  AnimateNpc();
  return DeferredReactions();
}

int CRoom20008::HandleExits(const CRoomEvent& event) { return ::HandleExits(*this, kExits, event); }

int CRoom20008::DeferredReactions() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto take = [state](uint32_t id) {
    if (state->GetVar(id) != 1) return false;
    state->SetVar(id, 0);
    return true;
  };
  const bool allFree = !steps::IsLocked(scene, kGuest) && !steps::IsLocked(scene, kHost) &&
                       !steps::IsLocked(scene, kCompanion) && scene.GetHero() != nullptr &&
                       scene.GetHero()->IsLocked() == 0;
  // 1: the global item script's request, once line 13104 was spoken.
  if (state->GetVar(kGlobalRequest) != 0 && state->GetVar(kLine13104Spoken) != 0) {
    state->SetVar(kLine13104Spoken, 0);
    scene.SetTextEnabled(13070, false);
    scene.SetTextEnabled(13133, false);
  }
  // 2-6: the hero speaks, the guest changes its rest clip first.
  if (allFree && take(kAskLine13293)) scene.HeroSay(13293);
  for (const GuestRequest& request : kGuestRequests) {
    if (!allFree || !take(request.var)) continue;
    if (CSpriteGroup* guest = steps::FindGroup(scene, kGuest)) guest->SetListenClip(request.listen);
    steps::Show(scene, request.listen, 1, steps::kForced);
    steps::Show(scene, request.hide1, 0, steps::kForced);
    if (request.hide2 != 0) steps::Show(scene, request.hide2, 0, steps::kForced);
    scene.HeroSay(request.line);
  }
  // 7: the visitors leave.
  if (allFree && take(kHideGuests)) {
    steps::Show(scene, kCompanion, 0, steps::kForced);
    steps::Show(scene, kGuest, 0, steps::kForced);
  }
  // 8: the host's one-time animation ends its idle chain.
  if (steps::AllSet(scene, {kAskHostOnceA, kAskHostOnceB}) && !steps::IsLocked(scene, kHost)) {
    steps::SetAll(scene, {kAskHostOnceA, kAskHostOnceB}, 0);
    scene.SetTextEnabled(13138, false);
    steps::Show(scene, kHost, 0);
    steps::Show(scene, kHostOnce, 1);
    steps::PlayClipAndWait(*this, kHostOnce, {.repeat = 5});
    steps::SetPlayback(scene, kHostRest, {.repeat = 0});
    steps::Show(scene, kHostRest, 1);
    steps::Show(scene, kHostOnce, 0);
    state->SetVar(kChainPhase, 0);
    state->SetVar(kChainOver, 1);
    steps::PlayClip(scene, kHostRest);
  }
  // 9: five flags of the dialogue open line 13236.
  if (!steps::IsLocked(scene, kPartner) && steps::AllSet(scene, kAsk13236)) {
    steps::SetAll(scene, kAsk13236, 0);
    steps::EnableAndSay(scene, 13236);
  }
  // 10: once the visitors have gone, their corner closes.
  if (state->GetVar(kGuestsGoneSeen) == 0 && state->GetVar(kGuestsGone) == 1 &&
      !steps::IsLocked(scene, kGuest) && !steps::IsVisible(scene, kGuestRest)) {
    state->SetVar(kGuestsGoneSeen, 1);
    CloseTheVisitorsCorner();
    steps::SetWalkPoints(scene, kGuestHere);
  }
  return 1;
}

void CRoom20008::UpdateDepth() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  const CActor* hero = scene.GetHero();
  if (hero == nullptr) return;
  if (steps::InRect({0, 0, 320, 200}, hero->m_ptPos.x, hero->m_ptPos.y)) {
    if (state->GetVar(kHostInFront) != 0) return;
    state->SetVar(kHostInFront, 1);
    state->SetVar(kHostBehind, 0);
    PutHost(true);
  } else {
    if (state->GetVar(kHostBehind) != 0) return;
    state->SetVar(kHostBehind, 1);
    state->SetVar(kHostInFront, 0);
    PutHost(false);
  }
}

int CRoom20008::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  ReplayFlames();
  const bool hostFree = !steps::IsLocked(scene, kHost);
  if (state->GetVar(kSecondRest) == 1 && steps::IsVisible(scene, kHostRest) && hostFree)
    ShowSecondRest();
  if (state->GetVar(kGiftReceived) == 1 && steps::IsVisible(scene, kHostRest3) && hostFree) {
    steps::Show(scene, kHostGives, 0);
    steps::Show(scene, kHostRest3, 0);
    steps::Show(scene, kHostRest2, 1);
  }
  UpdateDepth();
  if (state->GetVar(kGiftReceived) == 0) {
    steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  }
  return 1;
}

void CRoom20008::PutHost(bool inFront) {
  // The host and its flames in front of the hero or behind him.
  CScene& scene = steps::SceneOf(*this);
  steps::SetLayer(scene, kHost, inFront ? 33000 : 30);
  for (uint32_t id : {kFlame1, kFlame2, kFlame3}) steps::SetLayer(scene, id, inFront ? 33001 : 40);
}

void CRoom20008::ShowSecondRest() {
  // The host's second rest clip, blinking, endless.
  CScene& scene = steps::SceneOf(*this);
  steps::Show(scene, kHostRest2, 1, steps::kForced);
  steps::Show(scene, kHostRest, 0, steps::kForced);
  steps::PlayClip(scene, kHostRest2, {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 1, 2}});
}

void CRoom20008::CloseTheVisitorsCorner() {
  // Once the visitors have gone their corner no longer answers, nor do
  // the lines about them.
  CScene& scene = steps::SceneOf(*this);
  scene.RemoveInteractive(kVisitorsSpot, 0);
  steps::SwitchTexts(scene, {13001, 13002, 13138, 13186, 13203, 13255, 13256, 13257}, false);
}

}  // namespace room20008
