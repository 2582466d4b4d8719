// Room 0x800007's scripts of every tick: the conversation asked for, the
// end once the final clip has played (cutscene 0x400005, then the final
// room), the corner figure's reactions; and, every frame, the clips that
// played once hidden, the standing clips hidden once the fourth character
// is free, and the third character's last clip.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800007.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room800007 {
namespace {

// The corner figure leaves its rest for the first part of its reaction.
void StartReaction(CScene& scene) {
  steps::SetPlayback(scene, kCornerReacts, {.repeat = 1, .fps = 5});
  steps::Swap(scene, kCornerReacts, kCornerRests);
  steps::PlayClip(scene, kCornerReacts);
}

// The first part of the reaction hands over to the second, three passes at
// 10 frames per second, and that one back to the rest (whose frame list
// and rate of Enter still hold).
constexpr steps::ClipStep kReactionSteps[] = {
    {kCornerReacts, kCornerReactsOn, {.repeat = 3, .fps = 10}},
    {kCornerReactsOn, kCornerRests},
};

}  // namespace
}  // namespace room800007

int CRoom800007::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  StartConversation();
  if (EndScene() == 0 || UpdateReactionClips() == 0) return 0;
  return 1;
}

void CRoom800007::StartConversation() {
  using namespace room800007;
  // On a first arrival this asks a second time, one tick after Start: the
  // conversation then starts again from its first line.
  if (GetGameState()->GetVar(kConversationRequested) == 0) {
    steps::SceneOf(*this).HeroSay(kConversation);
    GetGameState()->SetVar(kConversationRequested, 1);
  }
}

int CRoom800007::EndScene() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::ClipDone(scene, kFinalClip)) return 1;
  steps::Show(scene, kFinalClip, 0, steps::kForced);
  steps::RunCutscene(*this, kFinalCutscene);
  scene.StopAll(1);
  GetOwner()->GotoRoom(kFinalRoom);
  return 0;
}

int CRoom800007::UpdateReactionClips() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  auto shown = [&scene](uint32_t id) { return steps::IsVisible(scene, id); };
  if (shown(kFinalClip)) {
    // Started afresh on every tick while the final clip shows.
    steps::Show(scene, kCornerWatches, 1);
    steps::ShowAll(scene, {kCornerReactsOn, kCornerReacts, kCornerRests}, 0);
    steps::PlayClip(scene, kCornerWatches, {.repeat = 0, .fps = 1});
  }
  if (shown(kFirstOnce) && shown(kCornerRests)) StartReaction(scene);
  if (shown(kSecondOnce) && shown(kCornerRests)) StartReaction(scene);
  if (shown(kFourthOnce) && shown(kCornerRests)) {
    // The wait ends also when the clip finishes without showing the frame.
    steps::WaitForFrame(*this, kFourthOnce, kFourthOnceCue);
    StartReaction(scene);
  }
  steps::RunClipChain(scene, kReactionSteps);
  return 1;
}

int CRoom800007::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  for (uint32_t id : {kSecondOnce, kFirstOnce}) {
    if (steps::ClipDone(scene, id)) steps::Show(scene, id, 0, steps::kForced);
  }
  if (steps::TakePending(scene, kStandingClipsDue, kFourth)) {
    steps::ShowAll(scene, {kFirstListen, kSecondListen, kFourthStands}, 0);
  }
  if (steps::ShowsFrame(scene, kFinalClip, kFinalClipCue)) {
    steps::Show(scene, kThirdAtTheEnd, 1, steps::kForced);
    steps::ShowAll(scene, {kThirdListen, kFirstListen}, 0, steps::kForced);
  }
  return 1;
}
