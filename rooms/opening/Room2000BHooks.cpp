// Room 0x2000B's line hooks: the animations that belong to the scene's
// lines.
#include "rooms/Script.h"
#include "rooms/opening/Room2000B.h"
#include "rooms/opening/Room2000BPage.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room2000B {
namespace {

void FirstCharacterOpensTheScene(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kFirstRises, kFirstRest);
  steps::PlayClipAndWait(room, kFirstRises, {.repeat = 1, .fps = 5, .frames = {1, 1}});
  steps::Swap(scene, kFirstOpens, kFirstRises);
  steps::PlayClipAndWait(room, kFirstOpens, {.repeat = 3, .fps = 5});
  // The opening sound stops only after the three runs of the opening clip and before the settling
  // clip.
  steps::StopSound(scene, kOpeningSound);
  steps::Swap(scene, kFirstSettles, kFirstOpens);
  steps::PlayClipAndWait(room, kFirstSettles, {.repeat = 1, .fps = 5, .frames = {1, 1}});
  steps::Swap(scene, kFirstRest, kFirstSettles);
}

void RightCharacterTurns(CRoom2000B& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kRightTurned, kRightRest, steps::kForced);
}

void LateCharacterComesIn(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kLateComesIn, 1);
  steps::ShowAll(scene, {kRightRest, kCentreRightTurned, kCentreLeftTurned, kCentreTurned}, 1,
                 steps::kForced);
  steps::ShowAll(scene,
                 {kRightTurned, kCentreRightRest, kCentreRightTalks, kCentreLeftRest, kCentreRest},
                 0, steps::kForced);
  steps::PlayClip(scene, kLateComesIn, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, kLateComesIn);
  steps::Swap(scene, kLateRest, kLateComesIn, steps::kForced);
}

void HeroAnswers(CRoom2000B& room, uint32_t, int) { steps::SceneOf(room).HeroSay(37032); }

void PairLeaves(CRoom2000B& room, uint32_t, int) {
  // The frame trigger fires during the first clip.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kFirstTurnsAway, kFirstRest, steps::kForced);
  // The turned listen clip set in RunScript is hidden, so only the turning clip shows.
  steps::Show(scene, kFirstTurned, 0, steps::kForced);
  steps::PlayClip(scene, kFirstTurnsAway, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, kFirstTurnsAway);
  steps::Swap(scene, kFirstLeaves, kFirstTurnsAway, steps::kForced);
  steps::PlayClip(scene, kFirstLeaves, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, kFirstLeaves);
  // The flag is set before the group is hidden, so from then on OnEventSync keeps the pair out of
  // sight.
  room.GetGameState()->SetVar(kPairGone, 1);
  steps::Show(scene, kFirst, 0, steps::kForced);
}

void LateCharacterLeaves(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLateLeaves, kLateSecondRest, steps::kForced);
  steps::PlayClip(scene, kLateLeaves, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, kLateLeaves);
  room.GetGameState()->SetVar(kLateGone, 1);
  steps::Show(scene, kLateLeaves, 0, steps::kForced);
}

// These hooks fire when a line starts, matched by text id.
constexpr steps::LineHook<CRoom2000B> kLineActions[] = {
    {37001, FirstCharacterOpensTheScene},
    {37048, RightCharacterTurns},
};

// These hooks fire when a line is done; 37048 appears in both tables, turning the right character
// at its start and sending the pair off at its end.
constexpr steps::LineHook<CRoom2000B> kLinesDone[] = {
    // Only the end of its first part.
    {37017, RightCharacterTurns, 0},
    {37029, LateCharacterComesIn},
    {37031, HeroAnswers},
    {37048, PairLeaves},
    {37054, LateCharacterLeaves},
};

}  // namespace

// lineKind is ignored; the hooks are matched by line index and text id alone.
int CRoom2000B::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom2000B::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room2000B
