// Room 0x400004's set-up: what it declares, Enter, which builds the board
// and rebuilds the working records from the layout kept in the variables,
// Start, and the budget that steps on the main thread.
#include "rooms/last_chapter/Room400004.h"

#include <vector>

#include "objects/Actor.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/PuzzleLayout.h"
#include "rooms/last_chapter/PuzzleRecords.h"
#include "rooms/last_chapter/Room400004Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400004 {

Records g_records{};

namespace {

constexpr POINT kEmptyHome = {51, 157};

// The layout of the variables; the initial one written in its place when
// the puzzle was never set up, or when what a saved game left could never
// be solved.
Layout ReadLayout(CGameState& state) {
  Layout layout;
  for (int i = 0; i < kPlaces; ++i) {
    layout[i] = {state.GetVar(kFirstPositionVar + 2 * i),
                 state.GetVar(kFirstPositionVar + 2 * i + 1)};
  }
  if (state.GetVar(VarPuzzleSetUp) != 0 && IsSolvable(layout)) return layout;
  layout = InitialLayout();
  for (int i = 0; i < kPlaces; ++i) WritePlace(state, i, layout[i]);
  return layout;
}

// After line 25012: the countdown is over and the hero has his item back.
void HeroHasHisItemBack(CRoom400004& room, uint32_t, int) {
  steps::SceneOf(room).AddItem(countdown::kFormerItem);
  CGameState& state = *room.GetGameState();
  for (uint32_t id : {VarPuzzleBudget, VarPuzzleOpen, VarCountdownMs, VarCountdownOn}) {
    state.SetVar(id, 0);
  }
}

}  // namespace

constexpr steps::LineHook<CRoom400004> kLinesDone[] = {
    {countdown::kLinePuzzleCloses, &HeroHasHisItemBack},
};

void WritePlace(CGameState& state, int index, POINT position) {
  state.SetVar(kFirstPositionVar + 2 * index, position.x);
  state.SetVar(kFirstPositionVar + 2 * index + 1, position.y);
}

}  // namespace room400004

int CRoom400004::Define() {
  using namespace room400004;
  std::vector<uint32_t> vars;
  for (uint32_t id = kCameFrom400004; id <= VarPuzzleSolved; ++id) vars.push_back(id);
  vars.insert(vars.end(), {kRumbleStarted, VarPuzzleSetUp, VarPuzzleBudget});
  return steps::StandardDefine(*this, vars);
}

int CRoom400004::Enter() {
  using namespace room400004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  const Layout layout = ReadLayout(state);
  scene.LoadRoom(u"PW36");
  for (int i = 0; i < kTiles; ++i) {
    const uint32_t tile[] = {kFirstTile + i};
    steps::AddOwnEntryObjects(scene, tile);
  }
  // Only a walk point, on the empty place as the visit finds it: 0 by 0,
  // hidden, and left there by the moves.
  const POINT empty = layout[kEmpty];
  const steps::HotspotRow hotspot[] = {{kEmptyHotspot, {empty.x >> 1, empty.y >> 1}, 0, 0, 0}};
  steps::AddHotspots(scene, hotspot);
  steps::Show(scene, kEmptyHotspot, 0);
  steps::AddSound(scene, kDoneSound, 0x800481, 1);
  steps::AddSound(scene, kRumble, 0x800482, 0);
  steps::AddSound(scene, kClick, 0x800483, 1);
  const steps::ObjectRow timers[] = {{kBudgetTimer, 0}, {kShakeTimer, 0}};
  steps::AddObjects(scene, timers);
  if (CTimer* shake = steps::FindTimer(scene, kShakeTimer)) shake->Start(1);
  steps::UseWalkMap(scene, 0x6001E, 0x800001E);

  Records& r = g_records;
  r.budget = state.GetVar(VarPuzzleBudget);
  if (CTimer* budget = steps::FindTimer(scene, kBudgetTimer)) {
    budget->Start(static_cast<uint32_t>(r.budget) > kNoTimeLeft ? kStepMs : 1);
  }
  r.shakeStep = 0;
  for (int i = 0; i < kPlaces; ++i) {
    r.places[i] = layout[i];
    r.rects[i] = {layout[i].x, layout[i].y, layout[i].x + kPitch, layout[i].y + kPitch};
  }
  for (int i = 0; i < kTiles; ++i) PlaceTile(scene, kFirstTile + i, r.places[i]);
  r.empty = r.places[kEmpty];
  if (auto* rumble = steps::FindSound(scene, kRumble)) {
    rumble->SetLoopRange(1135, 2353);
    rumble->SetMode(1);
  }
  return CRoom::Enter();
}

int CRoom400004::Leave() { return steps::StandardLeave(*this); }

int CRoom400004::Start() {
  using namespace room400004;
  CScene& scene = steps::SceneOf(*this);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(0, 0);
  steps::ShowHero(scene, 0);
  // After a load here: the music that the loading stopped.
  if (steps::MarkCameFrom(*this, kCameFrom400004)) {
    steps::StartMusic(scene, 0xC0010, 2442, 156027);
  }
  GetGameState()->SetVar(kCameFrom400003, 0);
  steps::WalkPointRow homes[kPlaces];
  for (int i = 0; i < kTiles; ++i) {
    // The top row, the middle row, then the bottom row right of the empty
    // place.
    const int cell = i < 6 ? i : i + 1;
    homes[i] = {kFirstTile + i, {kColumns[cell % 3] >> 1, kRows[cell / 3] >> 1}, 180};
  }
  homes[kTiles] = {kEmptyHotspot, kEmptyHome, 180};
  steps::SetWalkPoints(scene, homes);
  return CRoom::Start();
}

int CRoom400004::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  using namespace room400004;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::TimerExpired(scene, kBudgetTimer)) return 1;
  Records& r = g_records;
  r.budget -= 1;
  GetGameState()->SetVar(VarPuzzleBudget, r.budget);
  CTimer* timer = steps::FindTimer(scene, kBudgetTimer);
  timer->Stop();
  if (static_cast<uint32_t>(r.budget) > kNoTimeLeft) {
    timer->Start(kStepMs);
  } else {
    scene.HeroSay(countdown::kLinePuzzleCloses);
  }
  return 1;
}

int CRoom400004::OnLineAction(int, uint32_t, int) { return 1; }

int CRoom400004::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room400004::kLinesDone, lineIndex, textId);
  return 1;
}

int CRoom400004::Shutdown() { return steps::StandardShutdown(*this); }
