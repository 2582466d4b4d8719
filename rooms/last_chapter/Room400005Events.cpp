// Room 0x400005's event scripts: the machine's cycle and the items used on
// it, the pictures taken, the exits and the closed passage, and every frame
// the exit cursors and the clip-bound sounds.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400005 {
namespace {

constexpr RECT kRightRect = {303, 204, 320, 240};
// HandleExits also uses this rect for taps on the closed passage.
constexpr RECT kPassageRect = {0, 83, 45, 170};
// Shared by the passage exit and the cursor-only entry in kCursors, so open and closed show the
// same cursor.
constexpr int kPassageCursor = 10;

// The passage exit depends on kPassage400005Open. While that variable is 0, the code after
// ::HandleExits deals with events inside this rect.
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
  // The stage whose last frame triggers this step; it must be shown for the step to run.
  uint32_t from;
  uint32_t to;
  // True plays the next stage once at 3 fps; false rewinds it to frame 1 and leaves it still.
  bool plays;
  // 0 plays the machine sound, 1 stops it, and -1 does neither. In the table: rest to second
  // plays, second to third does nothing, third to rest stops.
  int soundCommand;
};
constexpr MachineStage kMachineCycle[] = {
    {kMachineRest, kMachineSecond, true, 0},
    {kMachineSecond, kMachineThird, true, -1},
    {kMachineThird, kMachineRest, false, 1},
};
constexpr int kMachineFps = 3;

// The items the machine takes, and the turn each takes.
struct MachineUse {
  uint32_t item;
  MachineTurn turn;
};
// Four items take turn kA, which gives 0xA02E5. Three take turn kB, which gives 0xA02E6 and sets
// kRoom400005Variant to 3.
constexpr MachineUse kMachineUses[] = {
    {kItemA02E3, MachineTurn::kA}, {kItemA02E9, MachineTurn::kA}, {kItemA02EA, MachineTurn::kA},
    {kItemA02EB, MachineTurn::kA}, {kItemA02E1, MachineTurn::kB}, {kItemA02E7, MachineTurn::kB},
    {kItemA02E8, MachineTurn::kB},
};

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

}  // namespace

}  // namespace room400005

// All four handlers see every event, in this order; only the value from HandleExits is returned.
int CRoom400005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  RunMachine(event);
  UseItemOnMachine(event);
  TakeObjects(event);
  return HandleExits(event);
}

void CRoom400005::RunMachine(const CRoomEvent& event) {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  if (event.type == EVT_USE) {
    const uint32_t a = static_cast<uint32_t>(event.a);
    const CSpriteGroup* machine = steps::FindGroup(scene, kMachine);
    // The group id or any of its stage clips counts. If the group is not found, only the group id
    // itself matches.
    if (a == kMachine || (machine != nullptr && machine->Contains(a) != 0)) {
      steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 273, 205);
      // Starts the cycle by playing the rest stage once; the loop below takes over when it ends.
      steps::PlayClip(scene, kMachineRest, {.repeat = 1, .fps = kMachineFps});
    }
  }
  // Runs on every event, not only on uses, so the cycle advances whenever a shown stage sits on
  // its last frame.
  for (const MachineStage& stage : kMachineCycle) {
    if (!steps::IsVisible(scene, stage.from) ||
        !steps::ShowsFrame(scene, stage.from, steps::kLastFrame)) {
      continue;
    }
    if (stage.plays) {
      steps::Swap(scene, stage.to, stage.from);
      steps::PlayClip(scene, stage.to, {.repeat = 1, .fps = kMachineFps});
    } else if (steps::FindClip(scene, stage.to) != nullptr) {
      steps::ToFirstFrame(scene, stage.to);
      steps::Swap(scene, stage.to, stage.from);
    }
    if (stage.soundCommand == 0) steps::PlaySound(scene, kMachineSound);
    if (stage.soundCommand == 1) steps::StopSound(scene, kMachineSound);
  }
}

void CRoom400005::UseItemOnMachine(const CRoomEvent& event) {
  using namespace room400005;
  for (const MachineUse& use : kMachineUses) {
    // Items are matched only when used on the rest stage.
    if (steps::ItemUsedOn(event, use.item, kMachineRest)) {
      TurnOnMachine(*this, use.turn, use.item);
    }
  }
}

void CRoom400005::TakeObjects(const CRoomEvent& event) {
  using namespace room400005;
  if (event.type != EVT_USE) return;
  CGameState* state = GetGameState();
  const auto a = static_cast<uint32_t>(event.a);
  if (a == kPicture63) {
    steps::PickUpItem(*this, {kPicture63, kItemA02E1, kRoom400005TookA02E1, ACTOR_DO_GESTURE_4});
    // Taking picture 0x10863 resets kRoom400005Variant to 0; turn kB of the machine sets it to 3.
    state->SetVar(kRoom400005Variant, 0);
  }
  if (a == kPicture62) {
    // Both choices share the take-flag kRoom400005TookPicture, so the picture can be taken only
    // once.
    const uint32_t item = state->GetVar(kPicture62Gives2E3) == 1 ? kItemA02E3 : kItemA02E2;
    steps::PickUpItem(*this, {kPicture62, item, kRoom400005TookPicture, ACTOR_DO_GESTURE_4});
  }
  if (a == kPicture61) {
    steps::PickUpItem(*this, {kPicture61, kItemA02E4, kPicture61Taken, ACTOR_DO_GESTURE_4});
  }
}

int CRoom400005::HandleExits(const CRoomEvent& event) {
  using namespace room400005;
  // 0 means ::HandleExits changed rooms, which ends the chain.
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  // Item events, points outside the passage rect and an open passage all stop here with 1.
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

void CRoom400005::PlayBlockedAnimation() {
  using namespace room400005;
  // RandomRound(2) must yield 0, 1 or 2 to index the three clips.
  const uint32_t clip = kBlockedClips[steps::RandomRound(2)];
  CScene& scene = steps::SceneOf(*this);
  // Shown only while it plays, since Enter hides all three blocked clips.
  steps::Show(scene, clip, 1);
  steps::PlayClipAndWait(*this, clip, {.repeat = 1});
  steps::Show(scene, clip, 0);
}

int CRoom400005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  ShowExitCursors(scene, kCursors, CRoomEvent{type, a, b, x, y, wx, wy});
  // Blocked clip 0 plays both blocked sounds at frame 13. At frame 10 the passage plays the opened
  // sound and the opening sound, the latter with an extra 1.
  steps::RunFrameCues(scene, kCues);
  return 1;
}
