// Room 0x400004's event chain: the solved board's shake and the way back,
// the way back once the budget was spent, and the tiles selected by
// pointing and slid by tapping; and the budget, which steps on the main
// thread.
#include <optional>

#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/PuzzleRecords.h"
#include "rooms/last_chapter/Room400004.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room400004 {

void PlaceTile(CScene& scene, uint32_t id, POINT doubled) {
  if (CSprite* sprite = steps::FindSprite(scene, id))
    sprite->SetPosition(doubled.x >> 1, doubled.y >> 1);
}

namespace {

bool AllHome(CScene& scene) {
  for (int i = 0; i < kTiles; ++i) {
    const CSprite* tile = steps::FindSprite(scene, kFirstTile + i);
    if (tile == nullptr || tile->m_ptPos != tile->m_ptWalkPoint) return false;
  }
  return true;
}

// One step of the shake: the view and the hidden hero to the side on even
// steps, back on odd ones.
void ShakeStep(CScene& scene, int step) {
  const bool aside = step % 2 == 0;
  if (CActor* hero = scene.GetHero()) hero->SetPosition(aside ? 300 : 0, 0);
  scene.SetCameraPos(aside ? 5 : 0, 0);
  if (auto* timer = steps::FindTimer(scene, kShakeTimer)) timer->Start(kShakeMs);
}

// The way the selected tile would slide, as a cursor shape (0: none).
int SlideCursor(POINT tile, POINT empty) {
  if (tile.x == empty.x && tile.y == empty.y - kPitch) return 7;
  if (tile.x == empty.x && tile.y == empty.y + kPitch) return 3;
  if (tile.y == empty.y && tile.x == empty.x - kPitch) return 5;
  if (tile.y == empty.y && tile.x == empty.x + kPitch) return 9;
  return 0;
}

RECT Halved(const RECT& rect) {
  return {rect.left >> 1, rect.top >> 1, rect.right >> 1, rect.bottom >> 1};
}

// Back to the door, the hero shown again and all that runs stopped; 0, so
// that the event goes no further.
int BackToTheDoor(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  scene.StopAll(1);
  room.GetOwner()->GotoRoom(kDoorRoom);
  return 0;
}

// Where the tile stands, doubled; none when its sprite is missing, which
// leaves it where it is.
std::optional<POINT> DoubledPosition(CScene& scene, uint32_t id) {
  const CSprite* sprite = steps::FindSprite(scene, id);
  if (sprite == nullptr) return std::nullopt;
  return POINT{sprite->m_ptPos.x * 2, sprite->m_ptPos.y * 2};
}

}  // namespace
}  // namespace room400004

int CRoom400004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  if (CheckSolved() == 0) return 0;
  MoveTile({type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom400004::CheckSolved() {
  using namespace room400004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  Records& r = g_records;
  if (AllHome(scene) && steps::TimerExpired(scene, kShakeTimer)) {
    if (state.GetVar(kRumbleStarted) == 0) {
      state.SetVar(kRumbleStarted, 1);
      steps::PlaySound(scene, kRumble);
    }
    if (r.shakeStep >= kShakeSteps) {
      // StopAll ends line 25014 at once, and the room change at the end of
      // this frame stops every effect before the done sound starts: what
      // comes after the solving counts on neither being heard.
      steps::StopSound(scene, kRumble);
      steps::PlaySound(scene, kDoneSound);
      state.SetVar(VarPuzzleSolved, 1);
      scene.HeroSay(kSolvedLine);
      return BackToTheDoor(*this);
    }
    r.shakeStep += 1;
    ShakeStep(scene, r.shakeStep);
  }
  if (state.GetVar(VarPuzzleOpen) != 0) return 1;
  // The budget was spent and line 25012 closed the puzzle: back once the
  // hero has said it.
  CActor* hero = scene.GetHero();
  if (hero != nullptr && hero->IsLocked() != 0) return 1;
  return BackToTheDoor(*this);
}

void CRoom400004::MoveTile(const CRoomEvent& event) {
  using namespace room400004;
  CScene& scene = steps::SceneOf(*this);
  Records& r = g_records;
  if (steps::IsTap(event.type)) {
    if (r.selected == 0) return;
    const std::optional<POINT> tile = DoubledPosition(scene, r.selected);
    if (tile && SlideCursor(*tile, r.empty) != 0) {
      CGameState& state = *GetGameState();
      const int index = static_cast<int>(r.selected - kFirstTile);
      state.SetVar(VarPuzzleSetUp, 1);
      r.scratch = *tile;
      PlaceTile(scene, r.selected, r.empty);
      r.rects[index] = r.rects[kEmpty];
      r.rects[kEmpty] = r.selectedRect;
      r.places[index] = r.places[kEmpty];
      r.places[kEmpty] = r.scratch;
      WritePlace(state, index, r.places[index]);
      WritePlace(state, kEmpty, r.places[kEmpty]);
      r.empty = r.scratch;
    }
    r.selected = 0;
    steps::PlaySound(scene, kClick);
    return;
  }
  r.selected = 0;
  if (!steps::IsItemEvent(event.type)) {
    for (int i = 0; i < kTiles; ++i) {
      if (!steps::InRect(Halved(r.rects[i]), event.wx, event.wy)) continue;
      r.selected = kFirstTile + i;
      r.selectedRect = r.rects[i];
      break;
    }
  }
  if (r.selected == 0) return;
  const std::optional<POINT> tile = DoubledPosition(scene, r.selected);
  const int shape = tile ? SlideCursor(*tile, r.empty) : 0;
  if (shape != 0 && scene.GetCursor() != nullptr) scene.GetCursor()->SetShape(shape);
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
  if (static_cast<uint32_t>(r.budget) > countdown::kBudgetNoTimeLeft) {
    timer->Start(countdown::kBudgetStepMs);
  } else {
    scene.HeroSay(countdown::kLinePuzzleCloses);
  }
  return 1;
}
