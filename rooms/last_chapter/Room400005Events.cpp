// Room 0x400005's scripts: the machine's cycle and the two sequences in
// which it turns an item into another, the pictures taken, the exits and
// the closed passage, the exit cursors and clip-bound sounds, and the line
// hooks (one of which opens the passage).
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400005 {
namespace {

constexpr RECT kRightRect = {303, 204, 320, 240};
constexpr RECT kPassageRect = {0, 83, 45, 170};
constexpr int kPassageCursor = 10;

const CExit kExits[] = {
    {.rect = kRightRect,
     .walkPoint = {317, 222},
     .target = 0x400003,
     .cursor = 5,
     .skipWhenInside = true},
    {.rect = kPassageRect,
     .walkPoint = {32, 167},
     .target = 0x400006,
     .cursor = kPassageCursor,
     .conditionVar = kPassage400005Open},
};
// The passage shows its cursor whether it is open or not.
const CExit kCursors[] = {kExits[0], {.rect = kPassageRect, .cursor = kPassageCursor}};

// The machine's cycle: each stage, once it shows its last frame, hands over
// to the next; the second starts the machine's sound, the rest stops it.
struct MachineStage {
  uint32_t from;
  uint32_t to;
  bool plays;
  int soundCommand;
};
constexpr MachineStage kMachineCycle[] = {
    {kMachineRest, kMachineSecond, true, 0},
    {kMachineSecond, kMachineThird, true, -1},
    {kMachineThird, kMachineRest, false, 1},
};
constexpr int kMachineFps = 3;

// The clips the hero's place shows at 10 frames a second, their shadow at
// the machine, and where the second sequence's first two stand.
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
                                        .thirdDirection = 1,
                                        .prop = kPicture62,
                                        .propAt = {258, 181},
                                        .placeDoubles = true,
                                        .machineRuns = true,
                                        .gives = 0xA02E5,
                                        .setsVariant = false};
constexpr MachineSequence kSequenceB = {.second = kDoubleB2,
                                        .third = kDoubleB3,
                                        .thirdDirection = 0,
                                        .prop = kPicture63,
                                        .propAt = {260, 188},
                                        .placeDoubles = false,
                                        .machineRuns = true,
                                        .gives = 0xA02E6,
                                        .setsVariant = true};
// A line plays the first without the machine running and gives 0xA02E2.
constexpr MachineSequence kSequenceByHand = {.second = kDoubleA2,
                                             .third = kDoubleA3,
                                             .thirdDirection = 1,
                                             .prop = kPicture62,
                                             .propAt = {258, 181},
                                             .placeDoubles = true,
                                             .machineRuns = false,
                                             .gives = 0xA02E2,
                                             .setsVariant = false};
constexpr uint32_t kItemTurnedByHand = 0xA02ED;

struct MachineUse {
  uint32_t item;
  const MachineSequence* sequence;
};
constexpr MachineUse kMachineUses[] = {
    {0xA02E3, &kSequenceA}, {0xA02E9, &kSequenceA}, {0xA02EA, &kSequenceA}, {0xA02EB, &kSequenceA},
    {0xA02E1, &kSequenceB}, {0xA02E7, &kSequenceB}, {0xA02E8, &kSequenceB},
};
constexpr int kVariantFromMachine = 3;

void PlaceShadow(CScene& scene, POINT at) {
  if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(at.x, at.y);
}

steps::HeroDouble Double(uint32_t clip, std::vector<int> frames = {}) {
  return {.clip = clip, .shadow = kShadow, .passes = 1, .fps = kDoubleFps, .frames = frames};
}

void RunMachineSequence(CRoom& room, const MachineSequence& sequence, uint32_t used) {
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
  if (CAnimSprite* third = steps::FindClip(scene, sequence.third))
    third->SetDirection(sequence.thirdDirection);
  if (sequence.machineRuns) steps::StopSound(scene, kMachineSound);
  steps::PlayHeroDouble(room, Double(sequence.third));
  scene.RemoveItem(used, 0);
  scene.AddItem(sequence.gives);
  if (sequence.setsVariant) room.GetGameState()->SetVar(kRoom400005Variant, kVariantFromMachine);
}

// The hero climbs into the passage, leaves picture 0x10862 in
// it and opens it.
void OpenPassage(CRoom400005& room, uint32_t, int) {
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
  if (CSprite* picture = steps::FindSprite(scene, kPicture62)) {
    picture->SetPosition(kPicture62InPassage.x, kPicture62InPassage.y);
    picture->Show(1, 0);
  }
  scene.RemoveInteractive(kPicture62, 0);
  scene.RemoveItem(0xA02EC, 0);
  steps::PlayClip(scene, kPassage, {.repeat = 1, .fps = 5});
  steps::PlaySound(scene, kOpeningSound);
  scene.RemoveInteractive(kPassage, 0);
  CGameState* state = room.GetGameState();
  state->SetVar(kPassage400005Open, 1);
  state->SetVar(VarArrivalRemarkPending, 1);
  UseOpenWalkMap(scene);
}

// Sounds bound to the frames of the blocked animations and the passage.
constexpr steps::FrameCue kCues[] = {
    {kBlocked0, 4, steps::CueAction::Sound, kBlockedSound},
    {kBlocked0, 9, steps::CueAction::Sound, kBlockedSound},
    {kBlocked0, 13, steps::CueAction::Sound, kBlockedSound},
    {kBlocked0, 13, steps::CueAction::Sound, kBlockedSound2},
    {kBlocked0, 18, steps::CueAction::Sound, kBlockedSound2},
    {kBlocked1, 8, steps::CueAction::Sound, kBlockedSound2},
    {kPassage, 10, steps::CueAction::Sound, kOpenedSound},
    {kPassage, 10, steps::CueAction::Sound, kOpeningSound, 1},
};

// The blocked animations by the random pick.
constexpr uint32_t kBlockedClips[] = {kBlocked0, kBlocked1, kBlocked2};

void HeroTurnsTheItemByHand(CRoom400005& room, uint32_t, int) {
  RunMachineSequence(room, kSequenceByHand, kItemTurnedByHand);
}

void Interlude(CRoom400005& room, uint32_t, int) { steps::CutsceneInterlude(room); }

}  // namespace

using Hook = steps::LineHook<CRoom400005>;

constexpr Hook kLineActions[] = {
    {26049, HeroTurnsTheItemByHand},
    {26109, OpenPassage},
};

constexpr Hook kLinesDone[] = {
    {27094, Interlude},
};

}  // namespace room400005

int CRoom400005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (RunMachine(event) == 0) return 0;
  if (UseItemOnMachine(event) == 0) return 0;
  if (TakeObjects(event) == 0) return 0;
  return HandleExits(event);
}

int CRoom400005::RunMachine(const CRoomEvent& event) {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  if (event.type == EVT_USE) {
    const uint32_t a = static_cast<uint32_t>(event.a);
    const CSpriteGroup* machine = steps::FindGroup(scene, kMachine);
    if (a == kMachine || (machine != nullptr && machine->Contains(a) != 0)) {
      steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 273, 205);
      steps::PlayClip(scene, kMachineRest, {.repeat = 1, .fps = kMachineFps});
    }
  }
  for (const MachineStage& stage : kMachineCycle) {
    CAnimSprite* from = steps::FindClip(scene, stage.from);
    if (from == nullptr || from->m_bVisible.load() == 0 ||
        from->m_nFrame.load() != from->LastFrame()) {
      continue;
    }
    if (stage.plays) {
      steps::Swap(scene, stage.to, stage.from);
      steps::PlayClip(scene, stage.to, {.repeat = 1, .fps = kMachineFps});
    } else if (CAnimSprite* to = steps::FindClip(scene, stage.to)) {
      to->SetFrame(to->FirstFrame());
      steps::Swap(scene, stage.to, stage.from);
    }
    if (stage.soundCommand == 0) steps::PlaySound(scene, kMachineSound);
    if (stage.soundCommand == 1) steps::StopSound(scene, kMachineSound);
  }
  return 1;
}

int CRoom400005::UseItemOnMachine(const CRoomEvent& event) {
  using namespace room400005;
  for (const MachineUse& use : kMachineUses) {
    if (steps::ItemUsedOn(event, use.item, kMachineRest)) {
      RunMachineSequence(*this, *use.sequence, use.item);
    }
  }
  return 1;
}

int CRoom400005::TakeObjects(const CRoomEvent& event) {
  using namespace room400005;
  if (event.type != EVT_USE) return 1;
  CGameState* state = GetGameState();
  const auto a = static_cast<uint32_t>(event.a);
  if (a == kPicture63) {
    steps::PickUpItem(*this, {kPicture63, 0xA02E1, kRoom400005TookA02E1, ACTOR_DO_GESTURE_4});
    state->SetVar(kRoom400005Variant, 0);
  }
  if (a == kPicture62) {
    const uint32_t item = state->GetVar(kPicture62Gives2E3) == 1 ? 0xA02E3 : 0xA02E2;
    steps::PickUpItem(*this, {kPicture62, item, kRoom400005TookPicture, ACTOR_DO_GESTURE_4});
  }
  if (a == kPicture61) {
    steps::PickUpItem(*this, {kPicture61, 0xA02E4, kPicture61Taken, ACTOR_DO_GESTURE_4});
  }
  return 1;
}

int CRoom400005::HandleExits(const CRoomEvent& event) {
  using namespace room400005;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  if (steps::IsItemEvent(event.type) || !steps::InRect(kPassageRect, event.wx, event.wy) ||
      GetGameState()->GetVar(kPassage400005Open) != 0) {
    return 1;
  }
  const bool tap = steps::IsTap(event.type);
  if (!tap && !IsDoubleTap(event.type)) return 1;
  CScene& scene = steps::SceneOf(*this);
  scene.SetInterrupted(0);
  steps::WalkHeroTo(*this, 152, 210);
  PlayBlockedAnimation();
  if (tap) scene.HeroSay(26024);
  return 1;
}

int CRoom400005::PlayBlockedAnimation() {
  using namespace room400005;
  const uint32_t clip = kBlockedClips[steps::RandomRound(2)];
  CScene& scene = steps::SceneOf(*this);
  steps::Show(scene, clip, 1);
  steps::Show(scene, clip, 1);
  steps::PlayClipAndWait(*this, clip, {.repeat = 1});
  steps::Show(scene, clip, 0);
  return 1;
}

int CRoom400005::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  ShowExitCursors(scene, kCursors, CRoomEvent{type, 0, 0, x, y, wx, wy});
  steps::RunFrameCues(scene, kCues);
  return 1;
}

int CRoom400005::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room400005::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom400005::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room400005::kLinesDone, lineIndex, textId);
  return 1;
}
