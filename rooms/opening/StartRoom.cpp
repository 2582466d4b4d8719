#include "rooms/opening/StartRoom.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/opening/StartRoomPage.h"
#include "world/GameState.h"
#include "world/RoomHost.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace startroom {
namespace {

constexpr uint32_t kOpeningCutscene = 0x400001;

constexpr uint32_t kTitleEntry = 0x4E800;

constexpr RECT kLoadRect{110, 128, 210, 157};
constexpr RECT kNewRect{110, 158, 210, 187};

// The buttons, made from their own entries in this order.
constexpr uint32_t kButtons[] = {kLoadNormal, kLoadHighlight, kNewNormal, kNewHighlight};
constexpr steps::PositionRow kButtonPlaces[] = {{kLoadNormal, {110, 128}},
                                                {kLoadHighlight, {108, 126}},
                                                {kNewNormal, {110, 158}},
                                                {kNewHighlight, {108, 156}}};
// The lit buttons wait for the pen.
constexpr uint32_t kHiddenAtEnter[] = {kLoadHighlight, kNewHighlight};

void SetLongPresses(CRoomHost* host, bool on) {
  if (host == nullptr) return;
  host->SetLongPressOn(on);
  host->SetHeroOpensInventory(on);
}

}  // namespace

int CStartRoom::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id :
       {VarNewGameArrival, VarLoadChosen, VarNewGameChosen, VarHasSavedGames, VarPuzzleSetUp}) {
    state->InitVar(id, 0);
  }
  return CRoom::Define();
}

int CStartRoom::Enter() {
  CGameState* state = GetGameState();
  const CRoomServices& services = GetRoomServices();
  if (services.hasSavedGames && services.hasSavedGames()) state->SetVar(VarHasSavedGames, 1);
  CScene* scene = GetOwner()->GetScene();
  if (state->GetVar(VarHasSavedGames) == 1) {
    state->SetVar(VarLoadChosen, 0);
    state->SetVar(VarNewGameChosen, 0);
    if (scene != nullptr) {
      scene->LoadRoomEntry(kTitleEntry, u"PW44");
      for (uint32_t button : kButtons) scene->LoadRoomEntry(steps::OwnEntry(button), u"PW39");
      scene->AddRoomObject(kTitleEntry, kTitle);
      steps::SetLayer(*scene, kTitle, 0);
      steps::AddOwnEntryObjects(*scene, kButtons);
      steps::SetPositions(*scene, kButtonPlaces);
      steps::ShowAll(*scene, kHiddenAtEnter, 0);
    }
  } else {
    state->SetVar(VarLoadChosen, 0);
    state->SetVar(VarNewGameChosen, 1);
  }
  SetLongPresses(GetHost(), false);
  return CRoom::Enter();
}

int CStartRoom::Leave() {
  if (CScene* scene = GetOwner()->GetScene()) {
    scene->UnloadRoomEntry(0, 1);
    scene->RemoveRoomObject(0, 1);
  }
  SetLongPresses(GetHost(), true);
  return CRoom::Leave();
}

int CStartRoom::Start() {
  GetGameState()->SetVar(VarPuzzleSetUp, 0);
  GetGameState()->SetVar(VarNewGameArrival, 1);
  return CRoom::Start();
}

int CStartRoom::HandleButtons(int32_t type, int32_t wx, int32_t wy) {
  CGameState* state = GetGameState();
  CScene* scene = GetOwner()->GetScene();
  const bool tap = steps::IsTap(type) && !steps::IsItemEvent(type);
  if (state->GetVar(VarNewGameChosen) == 0 && tap && steps::InRect(kLoadRect, wx, wy)) {
    if (scene != nullptr) scene->SetInterrupted(0);
    state->SetVar(VarLoadChosen, 1);
  }
  if (state->GetVar(VarLoadChosen) != 0) return 1;
  if (tap && steps::InRect(kNewRect, wx, wy)) {
    if (scene != nullptr) scene->SetInterrupted(0);
    state->SetVar(VarNewGameChosen, 1);
  }
  return 1;
}

int CStartRoom::OnEvent(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t wx, int32_t wy) {
  CGameState* state = GetGameState();
  if (state->GetVar(VarHasSavedGames) == 1 && HandleButtons(type, wx, wy) == 0) return 0;
  if (state->GetVar(VarLoadChosen) == 1) {
    state->SetVar(VarNewGameArrival, 0);
    state->SetVar(kOpeningArrival, 0);
    state->SetVar(kLoadingGame, 1);
    GetOwner()->RequestMenu(1);
    return 0;
  }
  if (state->GetVar(VarNewGameChosen) != 1) return 1;
  steps::RunCutscene(*this, kOpeningCutscene);
  state->SetVar(VarNewGameArrival, 1);
  const CRoomServices& services = GetRoomServices();
  if (services.setGameRunning) services.setGameRunning();
  if (CScene* scene = GetOwner()->GetScene()) scene->StopAll(1);
  GetOwner()->GotoRoom(kFirstRoom);
  return 0;
}

int CStartRoom::OnEventSync(int32_t type, int32_t, int32_t, int32_t, int32_t, int32_t wx,
                            int32_t wy) {
  CScene* scene = GetOwner()->GetScene();
  if (GetGameState()->GetVar(VarHasSavedGames) != 1 || scene == nullptr) return 1;
  const bool item = steps::IsItemEvent(type);
  const bool load = !item && steps::InRect(kLoadRect, wx, wy);
  const bool newGame = !item && !load && steps::InRect(kNewRect, wx, wy);
  steps::Show(*scene, kLoadNormal, load ? 0 : 1);
  steps::Show(*scene, kLoadHighlight, load ? 1 : 0);
  steps::Show(*scene, kNewNormal, newGame ? 0 : 1);
  steps::Show(*scene, kNewHighlight, newGame ? 1 : 0);
  return 1;
}

int CStartRoom::OnLineAction(int, uint32_t, int) { return 1; }

int CStartRoom::OnLineDone(int, uint32_t, int) { return 1; }

}  // namespace startroom
