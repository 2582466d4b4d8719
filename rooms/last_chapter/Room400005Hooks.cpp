// Room 0x400005's line hooks: before line 26049 the hero turns an item by
// hand, before line 26109 he opens the passage; the interlude cutscene.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400005Page.h"

namespace room400005 {
namespace {

void HeroTurnsTheItemByHand(CRoom400005& room, uint32_t, int) {
  TurnOnMachine(room, MachineTurn::kByHand, kItemA02ED);
}

void HeroOpensThePassage(CRoom400005& room, uint32_t, int) { OpenPassage(room); }

void Interlude(CRoom400005& room, uint32_t, int) { steps::CutsceneInterlude(room); }

}  // namespace

using Hook = steps::LineHook<CRoom400005>;

constexpr Hook kLineActions[] = {
    {26049, HeroTurnsTheItemByHand},
    {26109, HeroOpensThePassage},
};

constexpr Hook kLinesDone[] = {
    {27094, Interlude},
};

}  // namespace room400005

int CRoom400005::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400005::kLineActions, lineIndex, textId);
}

int CRoom400005::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400005::kLinesDone, lineIndex, textId);
}
