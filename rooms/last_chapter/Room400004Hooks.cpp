// Room 0x400004's line hook: after line 25012 the countdown is over and the
// hero has his item back.
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400004.h"
#include "rooms/last_chapter/Room400004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400004 {
namespace {

// After line 25012: the countdown is over and the hero has his item back.
void HeroHasHisItemBack(CRoom400004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(countdown::kFormerItem);
  steps::SetAll(scene, {VarPuzzleBudget, VarPuzzleOpen, VarCountdownMs, VarCountdownOn}, 0);
}

}  // namespace

constexpr steps::LineHook<CRoom400004> kLinesDone[] = {
    {countdown::kLinePuzzleCloses, HeroHasHisItemBack},
};

}  // namespace room400004

int CRoom400004::OnLineAction(int, uint32_t, int) { return 1; }

int CRoom400004::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400004::kLinesDone, lineIndex, textId);
}
