/*
 * Runs the start screen through game variables that its event handlers read. Enter checks for
 * saved games and, when there are some, builds the title and the four button images with both
 * choices cleared; when there are none, it marks a new game as already chosen. Leave unloads what
 * Enter loaded and turns long presses back on, which Enter turned off. Start clears VarPuzzleSetUp
 * and raises VarNewGameArrival.
 */
#include "rooms/opening/StartRoom.h"

#include "rooms/Script.h"
#include "rooms/opening/StartRoomPage.h"
#include "world/GameState.h"
#include "world/RoomHost.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace startroom {
namespace {

// Declared in this order; the last belongs to room 0x400004's page.
constexpr uint32_t kVars[] = {VarNewGameArrival, VarLoadChosen, VarNewGameChosen, VarHasSavedGames,
                              VarPuzzleSetUp};

constexpr uint32_t kTitleEntry = 0x4E800;

// The buttons, made from their own entries in this order.
constexpr uint32_t kButtons[] = {kLoadNormal, kLoadHighlight, kNewNormal, kNewHighlight};
// Each lit button sits two pixels up and to the left of its plain one: the plain load button is at
// (110, 128) and its lit twin at (108, 126).
constexpr steps::PositionRow kButtonPlaces[] = {{kLoadNormal, {110, 128}},
                                                {kLoadHighlight, {108, 126}},
                                                {kNewNormal, {110, 158}},
                                                {kNewHighlight, {108, 156}}};
// The lit buttons wait for the pen.
constexpr uint32_t kHiddenAtEnter[] = {kLoadHighlight, kNewHighlight};

// A null host is skipped, so the room still enters and leaves without one.
void SetLongPresses(CRoomHost* host, bool on) {
  if (host == nullptr) return;
  host->SetLongPressOn(on);
  host->SetHeroOpensInventory(on);
}

}  // namespace

int CStartRoom::Define() { return steps::StandardDefine(*this, kVars); }

int CStartRoom::Enter() {
  CGameState* state = GetGameState();
  const CRoomServices& services = GetRoomServices();
  // The variable is only raised here and never cleared: with no callback, or with one that answers
  // false, it keeps the value it already had.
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

}  // namespace startroom
