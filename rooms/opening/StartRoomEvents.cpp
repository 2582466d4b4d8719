// The start screen's events: the two buttons, what each choice does, and the
// highlight that follows the pen.
#include "rooms/Script.h"
#include "rooms/opening/StartRoom.h"
#include "rooms/opening/StartRoomPage.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace startroom {
namespace {

constexpr uint32_t kOpeningCutscene = 0x400001;

// The rectangles cover the plain buttons from their places in the start room, load from (110, 128)
// and new game from (110, 158), so the two meet between rows 157 and 158.
constexpr RECT kLoadRect{110, 128, 210, 157};
constexpr RECT kNewRect{110, 158, 210, 187};

}  // namespace

void CStartRoom::HandleButtons(const CRoomEvent& event) {
  CGameState* state = GetGameState();
  CScene* scene = GetOwner()->GetScene();
  const bool tap = steps::IsTap(event.type) && !steps::IsItemEvent(event.type);
  // Load is taken only while no new game is chosen. Once load is chosen, the return below skips
  // the new-game test, so a single tap never raises both.
  if (state->GetVar(VarNewGameChosen) == 0 && tap && steps::InRect(kLoadRect, event.wx, event.wy)) {
    if (scene != nullptr) scene->SetInterrupted(0);
    state->SetVar(VarLoadChosen, 1);
  }
  if (state->GetVar(VarLoadChosen) != 0) return;
  if (tap && steps::InRect(kNewRect, event.wx, event.wy)) {
    if (scene != nullptr) scene->SetInterrupted(0);
    state->SetVar(VarNewGameChosen, 1);
  }
}

int CStartRoom::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  CGameState* state = GetGameState();
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  // Without saved games, Enter has already set VarNewGameChosen, so the first event falls straight
  // through to the new game.
  if (state->GetVar(VarHasSavedGames) == 1) HandleButtons(event);
  if (state->GetVar(VarLoadChosen) == 1) {
    state->SetVar(VarNewGameArrival, 0);
    state->SetVar(kOpeningArrival, 0);
    state->SetVar(kLoadingGame, 1);
    GetOwner()->RequestMenu(1);
    return 0;
  }
  // While nothing is chosen, the event is passed on with 1.
  if (state->GetVar(VarNewGameChosen) != 1) return 1;
  steps::RunCutscene(*this, kOpeningCutscene);
  state->SetVar(VarNewGameArrival, 1);
  const CRoomServices& services = GetRoomServices();
  if (services.setGameRunning) services.setGameRunning();
  if (CScene* scene = GetOwner()->GetScene()) scene->StopAll(1);
  // The scene's clips and sounds are stopped before the room change.
  GetOwner()->GotoRoom(kFirstRoom);
  return 0;
}

int CStartRoom::OnEventSync(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t wx,
                            int32_t wy) {
  CScene* scene = GetOwner()->GetScene();
  if (GetGameState()->GetVar(VarHasSavedGames) != 1 || scene == nullptr) return 1;
  const bool item = steps::IsItemEvent(type);
  const bool load = !item && steps::InRect(kLoadRect, wx, wy);
  // Load wins where both rectangles could match. Every event sets all four images, so exactly one
  // image of each pair is shown.
  const bool newGame = !item && !load && steps::InRect(kNewRect, wx, wy);
  steps::Show(*scene, kLoadNormal, load ? 0 : 1);
  steps::Show(*scene, kLoadHighlight, load ? 1 : 0);
  steps::Show(*scene, kNewNormal, newGame ? 0 : 1);
  steps::Show(*scene, kNewHighlight, newGame ? 1 : 0);
  return 1;
}

}  // namespace startroom
