// The final room's scripts of every event: the hand-over to the end screen
// once the ending is due and nobody speaks any more; and, every frame, the
// scenes deferred until character 0x100482 is free, the ending's last
// clips, the ambient sounds and the sounds bound to clip frames.
#include <initializer_list>
#include <utility>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room1000001.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "world/GameState.h"
#include "world/RoomTable.h"
#include "world/Scene.h"

namespace room1000001 {
namespace {

// A scene that a line's after-hook makes due and the first frame in which
// character 0x100482 is free plays: the listen clips of the first two
// characters change (0: stays), the first is hidden where asked, one clip
// shows and others hide, and the hero says the next line.
struct DeferredScene {
  uint32_t due;
  uint32_t secondListens;
  uint32_t firstListens;
  bool hideFirst;
  uint32_t show;
  std::initializer_list<uint32_t> hide;
  uint32_t line;
};
const DeferredScene kDeferredScenes[] = {
    {kThirdComesDue, kSecondListenB, 0, false, kSecondAsThirdComes, {kSecondTurns}, 35075},
    {kFourClipsDue,
     kSecondListenC,
     kFirstListens,
     false,
     kFourClip1,
     {kSecondListenB, kThirdListen, kThirdSteps},
     35079},
    {kFirstHidesDue,
     kListenAll,
     kFirstListens,
     true,
     kThirdWaits,
     {kThirdClip18, kFourClip4, kFourClip1, kSecondListenC, kFirstListens},
     35082},
};

void PlayDeferredScene(CScene& scene, const DeferredScene& deferred) {
  if (!steps::TakePending(scene, deferred.due, kSecond)) return;
  for (const auto& [groupId, clipId] :
       {std::pair{kSecond, deferred.secondListens}, std::pair{kFirst, deferred.firstListens}}) {
    if (clipId == 0) continue;
    if (CSpriteGroup* group = steps::FindGroup(scene, groupId)) group->SetListenClip(clipId);
  }
  if (deferred.hideFirst) steps::Show(scene, kFirst, 0, steps::kForced);
  steps::Show(scene, deferred.show, 1);
  steps::ShowAll(scene, deferred.hide, 0);
  steps::EnableAndSay(scene, deferred.line);
}

// Nobody speaks: none of the three characters, nor the hero.
bool NobodyLocked(CScene& scene) {
  for (uint32_t id : {kSecond, kFirst, kThird}) {
    if (steps::IsLocked(scene, id)) return false;
  }
  CActor* hero = scene.GetHero();
  return hero == nullptr || hero->IsLocked() == 0;
}

// The ending's last look: the third character's clip gone, the first's
// listen clip shown.
void EndingClips(CRoom& room) { steps::Swap(steps::SceneOf(room), kFirstListens, kThirdAtTheEnd); }

// The clip played before line 35072 hides itself at its last frame.
constexpr steps::FrameCue kOpeningClipEnds = {kOpeningClip, steps::kLastFrame,
                                              steps::CueAction::Hide, kOpeningClip};

constexpr steps::FrameCue kFrameSounds[] = {
    {kFourClip1, 9, steps::CueAction::Sound, kSound24},
    {kFourClip2, 9, steps::CueAction::Sound, kSound26},
    {kFourClip4, 2, steps::CueAction::Sound, kSound28},
    {kThirdLeavesA, 17, steps::CueAction::Sound, kSound24},
    {kThirdLeavesA, 21, steps::CueAction::Sound, kSound24, 1},
    {kThirdLeavesA, 22, steps::CueAction::Sound, kSound24},
};

}  // namespace
}  // namespace room1000001

int CRoom1000001::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return GoToEndScreen();
}

int CRoom1000001::GoToEndScreen() {
  using namespace room1000001;
  if (!NobodyLocked(steps::SceneOf(*this))) return 1;
  return steps::ScriptedDeparture(*this, {.trigger = kEndingDue, .target = kEndRoomId},
                                  &EndingClips);
}

int CRoom1000001::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  using namespace room1000001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (steps::IsVisible(scene, kSecondAsThirdComes) && steps::IsVisible(scene, kSecondListenA))
    steps::Show(scene, kSecondListenA, 0, steps::kForced);
  for (const DeferredScene& deferred : kDeferredScenes) PlayDeferredScene(scene, deferred);
  if (state.GetVar(kEndingDue) == 1 && NobodyLocked(scene)) EndingClips(*this);
  steps::RunFrameCue(scene, kOpeningClipEnds);
  PlayAmbientSound(scene);
  steps::RunFrameCues(scene, kFrameSounds);
  return 1;
}
