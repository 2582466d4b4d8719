#include "rooms/opening/StartRoom.h"

#include "objects/Sprite.h"
#include "rooms/RoomServices.h"
#include "rooms/RoomSteps.h"
#include "world/GameState.h"
#include "world/RoomHost.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

// A variable of the sliding-tile room's page, declared here too.
constexpr uint32_t kTileMoved = 0x1A0015;
constexpr uint32_t kOpeningCutscene = 0x400001;
constexpr uint32_t kFirstRoom = 0x20006;

constexpr uint32_t kTitleEntry = 0x4E800;
constexpr uint32_t kTitle = 0x1E800;
constexpr uint32_t kLoadNormal = 0x1F020;
constexpr uint32_t kLoadHighlight = 0x1F022;
constexpr uint32_t kNewNormal = 0x1F021;
constexpr uint32_t kNewHighlight = 0x1F023;

constexpr RECT kLoadRect{110, 128, 210, 157};
constexpr RECT kNewRect{110, 158, 210, 187};

struct Button {
  uint32_t entry;
  uint32_t object;
  POINT position;
  int shown;
};
// In the order their entries are loaded.
constexpr Button kButtons[] = {
    {0x4F020, kLoadNormal, {110, 128}, 1},
    {0x4F022, kLoadHighlight, {108, 126}, 0},
    {0x4F021, kNewNormal, {110, 158}, 1},
    {0x4F023, kNewHighlight, {108, 156}, 0},
};

void SetLongPresses(CRoomHost* host, bool on) {
  if (host == nullptr) return;
  host->SetLongPressOn(on);
  host->SetHeroOpensInventory(on);
}

void ShowSprite(CScene& scene, uint32_t id, int visible) {
  if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->Show(visible, 0);
}

}  // namespace

int CStartRoom::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id : {VarNewGameArrival, VarLoadChosen, VarNewGameChosen, VarHasSavedGames, kTileMoved}) {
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
      for (const Button& button : kButtons) scene->LoadRoomEntry(button.entry, u"PW39");
      scene->AddRoomObject(kTitleEntry, kTitle);
      steps::SetLayer(*scene, kTitle, 0);
      for (const Button& button : kButtons) scene->AddRoomObject(button.entry, button.object);
      for (const Button& button : kButtons) {
        if (CSprite* sprite = steps::FindSprite(*scene, button.object)) {
          sprite->SetPosition(button.position.x, button.position.y);
        }
      }
      for (const Button& button : kButtons) {
        if (!button.shown) ShowSprite(*scene, button.object, 0);
      }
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
  GetGameState()->SetVar(kTileMoved, 0);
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
  ShowSprite(*scene, kLoadNormal, load ? 0 : 1);
  ShowSprite(*scene, kLoadHighlight, load ? 1 : 0);
  ShowSprite(*scene, kNewNormal, newGame ? 0 : 1);
  ShowSprite(*scene, kNewHighlight, newGame ? 1 : 0);
  return 1;
}

int CStartRoom::OnLineAction(int, uint32_t, int) { return 1; }

int CStartRoom::OnLineDone(int, uint32_t, int) { return 1; }
