// Room 0x20006's reactions to the story: the use word of character
// 0x100124 and its final scene, the item given to character 0x100123, and
// the reactions to flags that lines raise, each waiting until the
// characters concerned are out of their conversation.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20006 {

// Handles uses and story flags in room 0x20006. UseProgressObject takes use events on the girl's
// group, gives word 14 on the first use, then lets ShowTheGirlsUseWord replace it with the word of
// the highest stage set, and starts FinalScene once the last stage is set. UseItemOnNpc trades
// item 0xA0127, used on the keeper, for 0xA0122. ItemLines polls flags left by lines and handles
// each one only once its characters are free, clearing the flag so it runs a single time. kHero is
// the id IsFree is given for the hero.
constexpr uint32_t kHero = 0;

// The use word of character 0x100124 by its stage, highest last; each
// stage clears the one before.
struct UseStage {
  uint32_t stage;
  uint32_t word;
};
// ShowTheGirlsUseWord walks these in order, so the last stage set wins: with 0xB0024 and 0xB0025
// both 1, step 1 shows word 16, then step 2 clears 0xB0024 and shows word 17.
constexpr UseStage kUseStages[] = {
    {0xB0023, 15}, {0xB0024, 16}, {0xB0025, 17}, {0xB0026, 18}, {0xB0027, 18}};
constexpr uint32_t kFirstUse = 0xB0028;
constexpr uint32_t kWordHoldHands = 14;

// Pose changes of character 0x100121 that lines leave pending.
struct PoseChange {
  uint32_t flag;
  uint32_t show;
  std::initializer_list<uint32_t> hide;
  uint32_t line;
};
// Each row gives the flag a line sets, the clip shown, the clips hidden and the hero's line said
// afterwards.
const PoseChange kPoseChanges[] = {
    {0xB0019, 0x20B81, {0x20B85}, 11155},
    {0xB001A, 0x20B8A, {0x20B81}, 11162},
    {0xB001B, 0x20B85, {0x20B87, 0x20B31, 0x20B09, 0x20B89}, 11150},
};

bool ConditionsA(const CGameState& state) {
  return state.GetVar(0xA0006) != 0 && state.GetVar(0xA0005) != 0 && state.GetVar(0x70005) != 0;
}

int CRoom20006::UseProgressObject(int32_t type, int32_t a) {
  CScene& scene = Scene();
  auto* girl = steps::FindGroup(scene, kGirl);
  const auto id = static_cast<uint32_t>(a);
  // Anything but a use on the girl's group or one of its members is passed over, and so is every
  // event while the group is missing.
  if (type != EVT_USE || girl == nullptr || (id != kGirl && girl->Contains(id) == 0)) {
    return 1;
  }
  if (Var(kFirstUse) == 0) {
    SetVar(kFirstUse, 1);
    scene.SetVerbText3(kGirl, kWordHoldHands);
  }
  ShowTheGirlsUseWord();
  // The last stage is not cleared here, so each further use while it is set plays the final scene
  // again.
  if (Var(kUseStages[std::size(kUseStages) - 1].stage) == 1) FinalScene();
  return 1;
}

void CRoom20006::ShowTheGirlsUseWord() {
  for (size_t i = 0; i < std::size(kUseStages); ++i) {
    if (Var(kUseStages[i].stage) != 1) continue;
    if (i > 0) SetVar(kUseStages[i - 1].stage, 0);
    Scene().SetVerbText3(kGirl, kUseStages[i].word);
  }
}

void CRoom20006::FinalScene() {
  steps::HeroAct(*this, ACTOR_DO_TURN, 0);
  steps::PlayHeroDouble(*this, {.clip = kStandIn,
                                .shadow = kStandInShadow,
                                .passes = 3,
                                .fps = 2,
                                .frames = {1, 1},
                                .shadowAlways = true});
}

int CRoom20006::UseItemOnNpc(int32_t type, int32_t a, int32_t b) {
  if (!steps::ItemUsedOn(CRoomEvent{.type = type, .a = a, .b = b}, 0xA0127, kKeeper)) return 1;
  CScene& scene = Scene();
  scene.AddItem(0xA0122);
  steps::Show(scene, kKeepersPicture, 0);
  return 1;
}

int CRoom20006::ItemLines() {
  CScene& scene = Scene();
  if (Var(0xB0020) == 1 && IsFree(kGirl) && IsFree(kHero)) {
    SetVar(0xB0020, 0);
    steps::Show(scene, kKeeperRest, 0);
    if (CSpriteGroup* group = steps::FindGroup(scene, kGirl)) group->SetListenClip(0x20B78);
    scene.HeroSay(11431);
  }
  if (ConditionsA(*GetGameState()) && Var(0xB0018) != 0) {
    SetVar(0xB0018, 0);
    SetVar(StoryFlag27, 1);
    if (CSpriteGroup* group = steps::FindGroup(scene, kHost)) group->SetListenClip(0x20B87);
    scene.SetTextEnabled(11148, true);
    scene.SetTextEnabled(11080, false);
  }
  // Each pending change waits only for the host; several set at once all run in one call, in table
  // order.
  for (const PoseChange& change : kPoseChanges) {
    if (Var(change.flag) != 1 || !IsFree(kHost)) continue;
    SetVar(change.flag, 0);
    steps::Show(scene, change.show, 1, steps::kForced);
    for (uint32_t id : change.hide) steps::Show(scene, id, 0, steps::kForced);
    if (CSpriteGroup* group = steps::FindGroup(scene, kHost)) group->SetListenClip(change.show);
    scene.HeroSay(change.line);
  }
  if (Var(0xB0010) == 1 && IsFree(kGirl) && IsFree(kKeeper) && IsFree(kHero)) {
    SetVar(0xB0010, 0);
    if (CSpriteGroup* group = steps::FindGroup(scene, kKeeper)) group->SetListenClip(0x20B58);
  }
  if (Var(0xC0002) == 0 && Var(0xB002C) == 1 && IsFree(kPainter)) {
    SetVar(0xB002C, 0);
    steps::Show(scene, 0x20B32, 1);
    steps::ShowAll(scene, {0x20B0E, 0x20B43}, 0);
    steps::PlayClip(scene, 0x20B32);
  }
  if (Var(0x50006) == 1) {
    SetVar(0x50006, 0);
    steps::WalkHeroTo(*this, 488, 166);
    steps::HeroAct(*this, ACTOR_DO_TURN, 135);
    steps::InputOn(scene);
    scene.HeroSay(11417);
  }
  return 1;
}

}  // namespace room20006
