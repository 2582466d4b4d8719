// Room 0x400005's scenes in which clips play the hero: his turns of the
// machine, each of which brings an item to it and takes what it made of it,
// and his climb into the passage, which opens it.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400005 {
namespace {

// The clips the hero's place shows at 10 frames a second, their shadow at
// the machine, and where a turn that places its first two clips puts them.
constexpr int kDoubleFps = 10;
constexpr POINT kShadowAtMachine = {248, 213};
constexpr POINT kDoublesAtMachine = {245, 95};

// A turn of the machine: the hero walks into the first clip, the second
// leaves the prop at the machine, the hero works it, and the third clip
// takes the prop back out; the used item becomes another.
struct MachineSequence {
  uint32_t second;
  uint32_t third;
  int thirdDirection;
  uint32_t prop;
  POINT propAt;
  bool placeDoubles;
  // The machine's sound and a pause while the hero works it.
  bool machineRuns;
  uint32_t gives;
  bool setsVariant;
};
constexpr MachineSequence kSequenceA = {.second = kDoubleA2,
                                        .third = kDoubleA3,
                                        .thirdDirection = steps::kBackward,
                                        .prop = kPicture62,
                                        .propAt = {258, 181},
                                        .placeDoubles = true,
                                        .machineRuns = true,
                                        .gives = kItemA02E5,
                                        .setsVariant = false};
constexpr MachineSequence kSequenceB = {.second = kDoubleB2,
                                        .third = kDoubleB3,
                                        .thirdDirection = steps::kForward,
                                        .prop = kPicture63,
                                        .propAt = {260, 188},
                                        .placeDoubles = false,
                                        .machineRuns = true,
                                        .gives = kItemA02E6,
                                        .setsVariant = true};
// A line plays the first without the machine running and gives 0xA02E2.
constexpr MachineSequence kSequenceByHand = {.second = kDoubleA2,
                                             .third = kDoubleA3,
                                             .thirdDirection = steps::kBackward,
                                             .prop = kPicture62,
                                             .propAt = {258, 181},
                                             .placeDoubles = true,
                                             .machineRuns = false,
                                             .gives = kItemA02E2,
                                             .setsVariant = false};

constexpr const MachineSequence* kTurns[] = {&kSequenceA, &kSequenceB, &kSequenceByHand};
constexpr int kVariantFromMachine = 3;

void PlaceShadow(CScene& scene, POINT at) {
  if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(at.x, at.y);
}

steps::HeroDouble Double(uint32_t clip, std::vector<int> frames = {}) {
  return {.clip = clip, .shadow = kShadow, .passes = 1, .fps = kDoubleFps, .frames = frames};
}

}  // namespace

void TurnOnMachine(CRoom& room, MachineTurn turn, uint32_t used) {
  const MachineSequence& sequence = *kTurns[static_cast<int>(turn)];
  CScene& scene = steps::SceneOf(room);
  if (sequence.placeDoubles) {
    for (uint32_t id : {kDoubleA2, kDouble1}) {
      if (CSprite* clip = steps::FindSprite(scene, id))
        clip->SetPosition(kDoublesAtMachine.x, kDoublesAtMachine.y);
    }
  }
  PlaceShadow(scene, kShadowAtMachine);
  steps::PlayHeroDouble(room, Double(kDouble1));
  steps::PlayHeroDouble(room, Double(sequence.second));
  if (CSprite* prop = steps::FindSprite(scene, sequence.prop)) {
    prop->SetPosition(sequence.propAt.x, sequence.propAt.y);
    prop->Show(1, 0);
  }
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMachineRest);
  if (sequence.machineRuns) {
    steps::PlaySound(scene, kMachineSound);
    room.ScriptSleep(2000);
  }
  steps::Show(scene, sequence.prop, 0);
  PlaceShadow(scene, kShadowAtMachine);
  steps::SetPlayback(scene, sequence.third, {.direction = sequence.thirdDirection});
  if (sequence.machineRuns) steps::StopSound(scene, kMachineSound);
  steps::PlayHeroDouble(room, Double(sequence.third));
  scene.RemoveItem(used, 0);
  scene.AddItem(sequence.gives);
  if (sequence.setsVariant) room.GetGameState()->SetVar(kRoom400005Variant, kVariantFromMachine);
}

void OpenPassage(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  for (uint32_t id : {kDouble1, kDoubleA2}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetPosition(189, 97);
      clip->SetFootOffset(23, 113);
      clip->SetWalkMap(scene.GetWalkMap());
    }
  }
  if (CSprite* picture = steps::FindSprite(scene, kPicture62)) {
    picture->SetWalkPoint(212, 200);
    picture->SetFacing(180);
  }
  PlaceShadow(scene, {190, 203});
  steps::PlayHeroDouble(room, Double(kDouble1));
  steps::PlayHeroDouble(room, Double(kDoubleA2, {1, 2, 3}));
  PutPicture62InPassage(scene);
  scene.RemoveItem(kItemA02EC, 0);
  steps::PlayClip(scene, kPassage, {.repeat = 1, .fps = 5});
  steps::PlaySound(scene, kOpeningSound);
  scene.RemoveInteractive(kPassage, 0);
  CGameState* state = room.GetGameState();
  state->SetVar(kPassage400005Open, 1);
  state->SetVar(VarArrivalRemarkPending, 1);
  UseOpenWalkMap(scene);
}

}  // namespace room400005
