// Room 0x200001's events: the walk-map puzzle on the bottom strip and the
// upper rectangle, the character's reaction, the scenes that lines leave
// pending, the exit and the scripted departure to the travel map, and the
// character drawn in front of or behind the hero.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room200001.h"
#include "rooms/small_areas/Room200001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room200001 {
namespace {

// No hero-inside test: a tap always walks to the exit's point.
const CExit kExits[] = {
    {.rect = {0, 70, 53, 124}, .walkPoint = {41, 133}, .target = kTravelMap, .cursor = 9}};

// The puzzle runs only while both kLastState and kGone are 0; once PlayLastState sets kLastState
// to 1 this is false, and the strip and upper rectangle stop exchanging walk maps.
bool PuzzleHolds(CGameState& state) {
  return state.GetVar(kLastState) == 0 && state.GetVar(kGone) == 0;
}

// The character reacts to the hero's first step onto the strip: the hero
// turns toward it (the turn takes the place of the walk unless he already
// faces left) and the reaction plays on while he speaks.
void React(CScene& scene) {
  steps::InputOff(scene);
  // The reaction's end is caught in OnEventSync, which sets kReacted to 1 and swaps the idle in;
  // until then WalkMapScript still treats the character as not yet reacted.
  steps::Swap(scene, kReaction, kFirstIdle);
  steps::PlayClip(scene, kReaction, {.repeat = 1, .fps = 4});
  steps::SendHeroTo(scene, 230, 210);
  steps::FaceHero(scene, 90);
  // kOnUpper goes to 0 with the strip map, so the upper-rectangle test in WalkMapScript can switch
  // to the upper map on the hero's first visit.
  steps::ChooseWalkMap(scene, kStripWalkMap);
  scene.GetGameState()->SetVar(kOnUpper, 0);
  steps::InputOn(scene);
  scene.HeroSay(22121);
}

// The character's last state, after line 22134.
void PlayLastState(CRoom& room) {
  // Each wait step holds the rest of the scene until that frame or clip end, so the steps below
  // happen on screen in this order.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLastScene, kIdle, steps::kForced);
  steps::PlayClip(scene, kLastScene, {.repeat = 1, .fps = 7});
  steps::WaitForFrame(room, kLastScene, 2);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroClip, 0, steps::kForced);
  steps::Show(scene, kHeroShadow, 0);
  steps::WaitForFrame(room, kLastScene, 31);
  steps::Show(scene, kLastPicture, 1, steps::kForced);
  steps::WaitForClip(room, kLastScene);
  // When the first clip ends, its end clip is shown and played twice while the first clip and its
  // twin are hidden; the last clip then replaces the end clip.
  steps::Show(scene, kLastSceneEnd, 1, steps::kForced);
  steps::ShowAll(scene, {kLastSceneTwin, kLastScene}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kLastSceneEnd, {.repeat = 2, .fps = 7});
  steps::Swap(scene, kLastClip, kLastSceneEnd, steps::kForced);
  // The sound loops only for the last clip and is stopped as soon as that clip has played.
  steps::PlaySoundLooped(scene, kLastClipSound, 1);
  steps::PlayClipAndWait(room, kLastClip, {.repeat = 1, .fps = 10});
  steps::StopSound(scene, kLastClipSound);
  // The upper walk map stays the scene's from here, and the hatch and character walk points are
  // set together from one table.
  UseMapWithBands(scene, kUpperWalkMap);
  steps::SetWalkPoints(scene, kLastStateWalkPoints);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter))
    group->SetListenClip(kLastStateListen);
  room.GetGameState()->SetVar(kLastState, 1);
  steps::InputOn(scene);
  steps::EnableAndSay(scene, 22136);
}

// The clips pass from one change to the next: idle to pose B to pose C here, C to A in change B, A
// to B to D in change C, and D through A back to idle in change D.
void PlayChangeA(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kPoseB, kIdle, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, kPoseC, kPoseB, {.repeat = 1, .fps = 4});
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter))
    group->SetListenClip(kChangeAListen);
  steps::InputOn(scene);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetTalkPoint(105, 45);
  steps::EnableAndSay(scene, 22072);
}

void PlayChangeB(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kPoseA, kPoseC, {.repeat = 1, .fps = 4});
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(kListen);
  steps::InputOn(scene);
  steps::EnableAndSay(scene, 22075);
}

void PlayChangeC(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kPoseB, kPoseA, {.repeat = 1, .fps = 4});
  steps::Swap(scene, kPoseD, kPoseB, steps::kForced);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(kPoseD);
  steps::InputOn(scene);
  steps::EnableAndSay(scene, 22079);
}

void PlayChangeD(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  // Only frames 9 to 14 of pose A play before the idle returns.
  steps::SetFrameList(scene, kPoseA, {9, 10, 11, 12, 13, 14});
  steps::SwapAndPlay(room, kPoseA, kPoseD, {.repeat = 1, .fps = 4});
  steps::Swap(scene, kIdle, kPoseA, steps::kForced);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(kListen);
  steps::InputOn(scene);
  steps::EnableAndSay(scene, 22081);
}

// The scenes that lines leave pending, in their order, each once the
// character is out of the conversation.
struct PendingScene {
  // The game-state flag a line hook sets to 1 when the scene is due.
  uint32_t flag;
  // Each scene ends by turning input on and having its line enabled and said.
  void (*play)(CRoom& room);
};
// Every due flag is tried on each event in this order, so several due scenes all play in one call,
// the last state first.
constexpr PendingScene kPendingScenes[] = {{kLastStateDue, &PlayLastState},
                                           {kChangeADue, &PlayChangeA},
                                           {kChangeBDue, &PlayChangeB},
                                           {kChangeCDue, &PlayChangeC},
                                           {kChangeDDue, &PlayChangeD}};

constexpr uint32_t kSaidFlags[] = {kSaidFirstOfThree, kSaidSecondOfThree, kSaidThirdOfThree};

}  // namespace
}  // namespace room200001

int CRoom200001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  // The puzzle runs first on every event; the return value comes from the exits alone.
  WalkMapScript(event);
  return HandleExits(event);
}

void CRoom200001::WalkMapScript(const CRoomEvent& event) {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Read once, so every branch below judges by where the hero stood when the event came, even
  // after React or StopHero.
  const bool onStrip = steps::HeroIn(scene, kStrip);
  if (onStrip && PuzzleHolds(state)) {
    if (state.GetVar(kReacted) != 0) {
      if (state.GetVar(kOnUpper) == 1) {
        state.SetVar(kOnUpper, 0);
        steps::StopHero(scene);
        steps::ChooseWalkMap(scene, kStripWalkMap);
        scene.HeroSay(22121);
      }
    } else if (!steps::IsVisible(scene, kReaction)) {
      React(scene);
    }
  }
  if (onStrip) {
    if (!steps::IsItemEvent(event.type) && steps::InRect(kStrip, event.wx, event.wy) &&
        steps::IsTap(event.type)) {
      scene.SetInterrupted(0);
      if (PuzzleHolds(state) && state.GetVar(kReacted) == 1) {
        steps::WalkHeroTo(*this, 230, 210);
        scene.HeroSay(22121);
      }
    }
    if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kHatch) scene.HeroSay(22121);
  }
  // Example: the hero at (180, 130) is inside kUpper {162, 117, 215, 157}; if kOnUpper is 0 it
  // becomes 1 and the upper map is chosen, and later events there change nothing.
  if (steps::HeroIn(scene, kUpper) && PuzzleHolds(state) && state.GetVar(kReacted) == 1 &&
      state.GetVar(kOnUpper) == 0) {
    state.SetVar(kOnUpper, 1);
    steps::ChooseWalkMap(scene, kUpperWalkMap);
  }
  for (const PendingScene& pending : kPendingScenes) {
    // Input goes off before each scene that is taken, and the scene turns it back on at its end.
    if (!steps::TakePending(scene, pending.flag, kCharacter)) continue;
    steps::InputOff(scene);
    pending.play(*this);
  }
  if (steps::AllSet(scene, kSaidFlags)) {
    steps::SetAll(scene, kSaidFlags, 0);
    steps::EnableAndSay(scene, 22064);
  }
}

int CRoom200001::HandleExits(const CRoomEvent& event) {
  using namespace room200001;
  // Zero returns at once, so nothing below runs for a room the hero has left.
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  if (steps::ScriptedDeparture(
          *this, {.trigger = kDepartureDue, .target = kTravelMap, .character = kCharacter}) == 0) {
    return 0;
  }
  CScene& scene = steps::SceneOf(*this);
  steps::SettleNews(scene, VarNewsPending, kNewsFlag);
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kHatch &&
      GetGameState()->GetVar(kLastState) == 1) {
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kHatch);
    scene.HeroSay(22108);
  }
  return 1;
}

int CRoom200001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The reaction ends here, not in OnEvent: kReacted becomes 1 and the idle clip replaces the
  // reaction.
  if (steps::ClipDone(scene, kReaction)) {
    state.SetVar(kReacted, 1);
    steps::Swap(scene, kIdle, kReaction);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  // The character in front of the hero above row 192, behind him below it;
  // the layer changes only as he crosses the row.
  if (steps::HeroIn(scene, {0, 0, 320, 192})) {
    // Two flags keep the layer from being set on every event: e.g. the hero at y 200 sets
    // kHeroBelow to 1 and layer 10 once; only going above row 192, where kHeroAbove is 0, sets
    // 33000 again.
    if (state.GetVar(kHeroAbove) == 0) {
      state.SetVar(kHeroAbove, 1);
      state.SetVar(kHeroBelow, 0);
      steps::SetLayer(scene, kCharacter, 33000);
    }
  } else if (state.GetVar(kHeroBelow) == 0) {
    state.SetVar(kHeroBelow, 1);
    state.SetVar(kHeroAbove, 0);
    steps::SetLayer(scene, kCharacter, 10);
  }
  return 1;
}
