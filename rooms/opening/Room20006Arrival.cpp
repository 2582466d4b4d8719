// Room 0x20006 on start: the arrival of a new game, with the script that
// plays it until an action key leads on, or the normal room with the door,
// the items still lying about, the music and the hero at the entrance of
// the room it came from.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {
namespace {

constexpr steps::WalkBand kNormalBands[] = {{0, 239}, {6, 138}, {72, 141}, {0, 75}};
constexpr steps::WalkBand kBandsAfterTheScene[] = {
    {0, 239}, {6, 138}, {72, 141}, {0, 75}, {0, 145}};
constexpr steps::WalkBand kLaterBands[] = {{0, 239}, {6, 133}, {72, 141}, {0, 75}, {0, 145}};

void PlayArrivalMusic(CScene& scene) {
  steps::StartMusic(scene, kAreaTrack10002, 24018, 151980, 0);
}
void PlayRoomMusic(CScene& scene) { steps::StartMusic(scene, kAreaTrack20001, 1364, 161309, 1); }

// Objects hidden behind the walk map's planes in the normal room, by the
// planes they stand behind (0: the ones they have).
const std::vector<steps::PriorityRow> kPriorities = [] {
  std::vector<steps::PriorityRow> rows;
  auto behind = [&rows](uint32_t planes, std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) rows.push_back({id, planes});
  };
  behind(0, {kKeeper, 0x20B1B, kDoor});
  behind(0x02000000, {kGirl, kStandIn, kStandInShadow});
  behind(0x11000000, {0x20B01, 0x20B07, 0x20B8E, kHostIdleBreak, 0x20B11, 0x20B13, 0x20B17, 0x20B18,
                      0x20B19, 0x20B1A, kHostPoseTalk, kHostIdle, kHostShortGesture, 0x20B46,
                      kHostListen, kHostPose, 0x20B88, kHostOtherPose, 0x20B8B});
  behind(0x10000000, {kHostTalk, kHostGesture, kHostTakesPicture, kHostTakesItem, 0x20B16, 0x20B80,
                      kHostHoldsPicture, kHostTurn, 0x20B83, 0x20B84, kHostBeckon, 0x20B86,
                      kHostTalkMouth, 0x20B8C, kHostHandsPicture});
  return rows;
}();

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kKeepersPicture, {385, 143}, 180}, {kMiddlePicture, {380, 141}, 135},
    {kHostsPicture, {245, 142}, 135},   {kDoor, {87, 195}, 135},
    {kLowPicture, {156, 154}, 90},      {0x10627, {165, 152}, 90},
    {0x10621, {165, 152}, 90},          {kActivityClip, {450, 147}, 180},
    {0x10625, {245, 142}, 135},         {0xE0A01, {532, 172}, 0},
    {0xE0A06, {575, 167}, 180},         {0xE0A07, {432, 167}, 180},
    {0xE0A02, {157, 132}, 180},         {0xE0A03, {157, 132}, 180},
    {0xE0A04, {262, 135}, 135},         {0xE0A05, {287, 125}, 180},
    {kHost, {262, 135}, 135},           {kPainter, {127, 188}, 135},
    {kKeeper, {510, 150}, 135},         {kGirl, {488, 166}, 135},
    {kKeeperAide, {510, 150}, 135},
};

// Arrivals by the neighbour's came-from flag, taken in this order (the
// last one taken places the hero): those before room 0x20007's, whose
// return after its scene comes next, then the rest.
constexpr steps::CameFrom kArrivalsBefore20007[] = {
    {.flag = kCameFrom20001, .position = {137, 124}, .facing = 315},
    {.flag = kCameFrom20004, .position = {585, 160}, .facing = 90, .centerCamera = true},
    {.flag = kCameFrom10005, .position = {585, 160}, .facing = 90, .centerCamera = true},
    {.flag = kCameFrom20009, .position = {275, 230}, .facing = 180, .centerCamera = true},
};
constexpr steps::CameFrom kArrivalsFrom20007On[] = {
    {.flag = kCameFrom20007, .position = {84, 187}, .facing = 270},
    {.flag = kCameFrom20008, .position = {28, 230}, .facing = 225},
};
// The arrivals that start the music again.
constexpr uint32_t kArrivalsWithMusic[] = {kCameFrom10005, kCameFrom20009, kCameFrom20007};

// The arrival of a new game's clip chain: each clip holds its first frame
// a while, the arrival's flags choose where the chain goes on.
const steps::ClipStep kArrivalSteps[] = {
    {.from = kArrivalOpening,
     .to = kArrivalInterlude,
     .play = steps::HoldFirst(5, 1),
     .whenVar = kArrivalOpeningRepeated,
     .whenValue = 0},
    {.from = kArrivalInterlude,
     .to = kArrivalOpening,
     .play = steps::HoldFirst(5, 1),
     .setVar = kArrivalOpeningRepeated},
    {.from = kArrivalOpening,
     .to = kArrivalSlow,
     .play = {.repeat = 2, .fps = 2},
     .whenVar = kArrivalOpeningRepeated,
     .whenValue = 1},
    {.from = kArrivalSlow, .to = kArrivalBridge, .play = steps::HoldFirst(5, 1)},
    {.from = kArrivalBridge, .to = kArrivalClosing, .play = steps::HoldFirst(5, 1)},
    {.from = kArrivalClosing,
     .to = kArrivalRefrain,
     .play = steps::HoldFirst(5, 1),
     .whenVar = kArrivalClosingPass,
     .whenValue = 0},
    {.from = kArrivalRefrain,
     .to = kArrivalClosing,
     .play = steps::HoldFirst(5, 1),
     .setVar = kArrivalClosingPass},
};
// What the hidden hero says after each closing pass.
constexpr uint32_t kArrivalLine = 2001;

}  // namespace

int CRoom20006::Start() {
  CGameState& state = *GetGameState();
  if (state.GetVar(VarNewGameArrival) == 1) {
    state.SetVar(VarNewGameArrival, 0);
    state.SetVar(kOpeningArrival, 1);
  } else {
    state.SetVar(kOpeningArrival, 0);
  }
  if (GetOwner()->GetScene() == nullptr) return CRoom::Start();
  CScene& scene = steps::SceneOf(*this);
  steps::ShowHero(scene, 1);
  if (state.GetVar(kOpeningArrival) == 1) {
    StartArrival();
  } else {
    StartNormal();
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  steps::Show(scene, kGirlRest, 1);
  steps::PlayClip(scene, kGirlRest);
  if (state.GetVar(VarStoryPhaseOne) == 0) {
    steps::UseWalkMap(scene, 0x60032, 0x8000032, kArchive);
    steps::SetBands(scene, kLaterBands);
    steps::Show(scene, kGirl, 0);
  }
  return CRoom::Start();
}

void CRoom20006::StartArrival() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::InputOff(scene);
  scene.LoadRoomEntry(kArrivalBackground, kArchive);
  steps::UseWalkMap(scene, 0x60009, 0x8000009, kArchive);
  PlayArrivalMusic(scene);
  state.SetVar(kCameFrom20006, 1);
  steps::ShowAll(scene,
                 {kHostIdle, kPainterRest, 0x20B25, kKeeperAtWork, kGirlRest, kPainterRestBelow,
                  0x20B44, 0x20B0D, kDoor, kActivityClip, kKeepersPicture, kHostsPicture},
                 0);
  steps::Show(scene, 0x10624, 1);
  steps::Show(scene, kMiddlePicture, 0);
  if (state.GetVar(kLoadingGame) == 0) {
    steps::Show(scene, kArrivalOpening, 1);
    steps::PlayClip(scene, kArrivalOpening, steps::HoldFirst(5, 1));
  }
  if (state.GetVar(kLoadingGame) == 1) {
    steps::Show(scene, kArrivalOpening, 0);
    steps::Show(scene, kArrivalSlow, 1);
    steps::PlayClip(scene, kArrivalSlow, {.repeat = 2, .fps = 2});
  }
  steps::ShowHero(scene, 0);
}

void CRoom20006::StartNormal() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  scene.LoadRoomEntry(kNormalBackground, kArchive);
  steps::UseWalkMap(scene, 0x60030, 0x8000030, kArchive);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kNormalBands);
  steps::MakeShadow(scene, kStandInShadow);
  steps::MakeShadow(scene, kShadowPicture);
  if (CSprite* stand = steps::FindSprite(scene, kStandIn)) {
    stand->SetWalkMap(scene.GetWalkMap());
    stand->SetFootOffset(23, 110);
    stand->SetPosition(469, 55);
  }
  if (CSprite* shadow = steps::FindSprite(scene, kStandInShadow)) shadow->SetPosition(468, 159);
  steps::ShowDoor(scene, kDoorStep);
  if (state.GetVar(kRoom20007State) == 1) {
    if (state.GetVar(VarStoryPhaseOne) == 1) {
      steps::UseWalkMap(scene, 0x60031, 0x8000031, kArchive);
      steps::SetBands(scene, kBandsAfterTheScene);
    }
    steps::Show(scene, 0x10621, 1);
    steps::ShowAll(scene, {kPainterRest, kPainterRestBelow}, 0);
    steps::Show(scene, kLowPicture, state.GetVar(kLowPictureTaken) == 0 ? 1 : 0);
  } else {
    steps::Show(scene, 0x10627, 1);
    if (state.GetVar(kPainterAtWork) == 1) {
      steps::Show(scene, kPainterWorking, 1);
      steps::ShowAll(scene, {kPainterRest, kPainterRestBelow}, 0);
      steps::PlayClip(scene, kPainterWorking);
    }
  }
  steps::Show(scene, kHostsPicture, state.GetVar(kHostsPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kKeepersPicture, state.GetVar(kKeepersPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kActivityClip, state.GetVar(kActivityItemTaken) == 0 ? 1 : 0);
  // Still set: nobody cleared it since this room's last start, as after a
  // load of a game saved here, which stopped the music.
  if (state.GetVar(kCameFrom20006) == 1) PlayRoomMusic(scene);
  if (state.GetVar(kMiddlePictureDue) == 1) {
    if (state.GetVar(kMiddlePictureBack) == 0 && state.GetVar(kCameFrom20006) == 0) {
      state.SetVar(kMiddlePictureBack, 1);
    }
    if (state.GetVar(kMiddlePictureTaken) == 0 && state.GetVar(kMiddlePictureBack) == 1) {
      steps::Show(scene, kMiddlePicture, 1);
    }
  }
  state.SetVar(kCameFrom20006, 1);
  // More than one flag is set after a way back through other rooms; each
  // one taken brings its own step, whichever arrival places the hero.
  const bool withMusic = std::ranges::any_of(
      kArrivalsWithMusic, [&state](uint32_t flag) { return state.GetVar(flag) == 1; });
  const bool fromMap = state.GetVar(kCameFrom10005) == 1;
  steps::PlaceByCameFrom(scene, kArrivalsBefore20007);
  // After room 0x20007's scripted scene the hero comes back hidden where
  // that scene left him, without a turn.
  if (state.GetVar(kCameFrom20007) == 1 && state.GetVar(kRoom20007Return) == 1) {
    state.SetVar(kCameFrom20007, 0);
    if (CActor* hero = scene.GetHero()) hero->SetPosition(469, 74);
    steps::CenterCameraOnHero(scene);
    steps::InputOff(scene);
    steps::ShowHero(scene, 0);
  }
  steps::PlaceByCameFrom(scene, kArrivalsFrom20007On);
  if (withMusic) PlayRoomMusic(scene);
  if (fromMap) {
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) keeper->SetListenClip(0x20B5B);
  }
  if (state.GetVar(kKeeperGone) == 1) {
    steps::Show(scene, kKeeper, 0);
    scene.SetTextEnabled(11045, false);
    steps::PlaySound(scene, kKeeperGoneSound);
  } else {
    state.SetVar(kActivityRunning, 1);
    steps::PlayClip(scene, kActivityClip);
  }
  if (state.GetVar(kRoom20005SecondPosture) == 1) steps::SwitchTexts(scene, {11318, 11316}, true);
  if (state.GetVar(kPictureMoved) == 1) {
    steps::Show(scene, 0x10625, 1);
    steps::ShowAll(scene, {kHostsPicture, kHost}, 0);
  }
  ShowTheGirlsUseWord();
}

int CRoom20006::SpecialArrival() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (scene.TakeKeyPressed(1) != 0) state.SetVar(kArrivalLeaveRequest, 1);
  if (state.GetVar(kLoadingGame) != 0) return 1;
  steps::RunClipChain(scene, kArrivalSteps);
  if (state.GetVar(kArrivalClosingPass) == 1 && steps::ClipDone(scene, kArrivalClosing)) {
    state.SetVar(kArrivalClosingPass, 0);
    scene.HeroSay(kArrivalLine);
  }
  if (state.GetVar(kArrivalLeaveRequest) == 1) {
    state.SetVar(kArrivalLeaveRequest, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10002);
    return 0;
  }
  return 1;
}

}  // namespace room20006
