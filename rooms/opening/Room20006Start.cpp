// Room 0x20006 on start: the arrival of a new game, or the normal room with
// the door, the items still lying about, the music and the hero at the
// entrance of the room it came from.
#include <algorithm>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {

constexpr steps::WalkBand kNormalBands[] = {{0, 239}, {6, 138}, {72, 141}, {0, 75}};
constexpr steps::WalkBand kBandsAfterTheScene[] = {
    {0, 239}, {6, 138}, {72, 141}, {0, 75}, {0, 145}};
constexpr steps::WalkBand kLaterBands[] = {{0, 239}, {6, 133}, {72, 141}, {0, 75}, {0, 145}};

void PlayArrivalMusic(CScene& scene) { steps::StartMusic(scene, 0xC0001, 24018, 151980, 0); }
void PlayRoomMusic(CScene& scene) { steps::StartMusic(scene, 0xC0002, 1364, 161309, 1); }

// Objects hidden behind the walk map's planes in the normal room (planes
// 0: the ones they have).
constexpr steps::PriorityRow kPriorities[] = {
    {kKeeper, 0},          {0x20B1B, 0},           {0x20B0F, 0},
    {kGirl, 0x02000000},   {kStandIn, 0x02000000}, {kStandInShadow, 0x02000000},
    {0x20B01, 0x11000000}, {0x20B07, 0x11000000},  {0x20B8E, 0x11000000},
    {0x20B0B, 0x11000000}, {0x20B11, 0x11000000},  {0x20B13, 0x11000000},
    {0x20B17, 0x11000000}, {0x20B18, 0x11000000},  {0x20B19, 0x11000000},
    {0x20B1A, 0x11000000}, {0x20B31, 0x11000000},  {0x20B33, 0x11000000},
    {0x20B42, 0x11000000}, {0x20B46, 0x11000000},  {0x20B68, 0x11000000},
    {0x20B87, 0x11000000}, {0x20B88, 0x11000000},  {0x20B8A, 0x11000000},
    {0x20B8B, 0x11000000}, {0x20B09, 0x10000000},  {0x20B10, 0x10000000},
    {0x20B12, 0x10000000}, {0x20B14, 0x10000000},  {0x20B16, 0x10000000},
    {0x20B80, 0x10000000}, {0x20B81, 0x10000000},  {0x20B82, 0x10000000},
    {0x20B83, 0x10000000}, {0x20B84, 0x10000000},  {0x20B85, 0x10000000},
    {0x20B86, 0x10000000}, {0x20B89, 0x10000000},  {0x20B8C, 0x10000000},
    {0x20B8D, 0x10000000}};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x10622, {385, 143}, 180}, {0x10626, {380, 141}, 135}, {0x10623, {245, 142}, 135},
    {0x20B0F, {87, 195}, 135},  {0x10628, {156, 154}, 90},  {0x10627, {165, 152}, 90},
    {0x10621, {165, 152}, 90},  {0x20B0A, {450, 147}, 180}, {0x10625, {245, 142}, 135},
    {0xE0A01, {532, 172}, 0},   {0xE0A06, {575, 167}, 180}, {0xE0A07, {432, 167}, 180},
    {0xE0A02, {157, 132}, 180}, {0xE0A03, {157, 132}, 180}, {0xE0A04, {262, 135}, 135},
    {0xE0A05, {287, 125}, 180}, {kHost, {262, 135}, 135},   {kPainter, {127, 188}, 135},
    {kKeeper, {510, 150}, 135}, {kGirl, {488, 166}, 135},   {kKeeperAide, {510, 150}, 135},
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

int CRoom20006::Start() {
  if (Var(VarNewGameArrival) == 1) {
    SetVar(VarNewGameArrival, 0);
    SetVar(kOpeningArrival, 1);
  } else {
    SetVar(kOpeningArrival, 0);
  }
  if (!HasScene()) return CRoom::Start();
  CScene& scene = Scene();
  if (CActor* hero = scene.GetHero()) hero->Show(1, 1);
  if (Var(kOpeningArrival) == 1) {
    StartArrival();
  } else {
    StartNormal();
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  steps::Show(scene, 0x20B1D, 1);
  steps::PlayClip(scene, 0x20B1D);
  if (Var(VarStoryPhaseOne) == 0) {
    steps::UseWalkMap(scene, 0x60032, 0x8000032, kArchive);
    steps::SetBands(scene, kLaterBands);
    steps::Show(scene, kGirl, 0);
  }
  return CRoom::Start();
}

void CRoom20006::StartArrival() {
  CScene& scene = Scene();
  steps::InputOff(scene);
  scene.LoadRoomEntry(kArrivalBackground, kArchive);
  steps::UseWalkMap(scene, 0x60009, 0x8000009, kArchive);
  PlayArrivalMusic(scene);
  SetVar(kCameFrom20006, 1);
  steps::ShowAll(scene,
                 {0x20B33, 0x20B0E, 0x20B25, 0x20B27, 0x20B1D, 0x20B43, 0x20B44, 0x20B0D, 0x20B0F,
                  0x20B0A, 0x10622, 0x10623},
                 0);
  steps::Show(scene, 0x10624, 1);
  steps::Show(scene, 0x10626, 0);
  if (Var(kLoadingGame) == 0) {
    steps::Show(scene, 0x20B4E, 1);
    steps::PlayClip(scene, 0x20B4E, steps::HoldFirst(5, 1));
  }
  if (Var(kLoadingGame) == 1) {
    steps::Show(scene, 0x20B4E, 0);
    steps::Show(scene, 0x20B4C, 1);
    steps::PlayClip(scene, 0x20B4C, {.repeat = 2, .fps = 2});
  }
  if (CActor* hero = scene.GetHero()) hero->Show(0, 1);
}

void CRoom20006::StartNormal() {
  CScene& scene = Scene();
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
  steps::ShowDoor(scene, kDoor);
  if (Var(kRoom20007State) == 1) {
    if (Var(VarStoryPhaseOne) == 1) {
      steps::UseWalkMap(scene, 0x60031, 0x8000031, kArchive);
      steps::SetBands(scene, kBandsAfterTheScene);
    }
    steps::Show(scene, 0x10621, 1);
    steps::ShowAll(scene, {0x20B0E, 0x20B43}, 0);
    steps::Show(scene, 0x10628, Var(kLowPictureTaken) == 0 ? 1 : 0);
  } else {
    steps::Show(scene, 0x10627, 1);
    if (Var(0xB002B) == 1) {
      steps::Show(scene, 0x20B32, 1);
      steps::ShowAll(scene, {0x20B0E, 0x20B43}, 0);
      steps::PlayClip(scene, 0x20B32);
    }
  }
  steps::Show(scene, kHostsPicture, Var(kHostsPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kKeepersPicture, Var(kKeepersPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kActivityClip, Var(kActivityItemTaken) == 0 ? 1 : 0);
  // Still set: nobody cleared it since this room's last start, as after a
  // load of a game saved here, which stopped the music.
  if (Var(kCameFrom20006) == 1) PlayRoomMusic(scene);
  if (Var(kMiddlePictureDue) == 1) {
    if (Var(0xB002F) == 0 && Var(kCameFrom20006) == 0) SetVar(0xB002F, 1);
    if (Var(kMiddlePictureTaken) == 0 && Var(0xB002F) == 1) steps::Show(scene, 0x10626, 1);
  }
  SetVar(kCameFrom20006, 1);
  // More than one flag is set after a way back through other rooms; each
  // one taken brings its own step, whichever arrival places the hero.
  const bool withMusic =
      std::ranges::any_of(kArrivalsWithMusic, [this](uint32_t flag) { return Var(flag) == 1; });
  const bool fromMap = Var(kCameFrom10005) == 1;
  steps::PlaceByCameFrom(scene, kArrivalsBefore20007);
  // After room 0x20007's scripted scene the hero comes back hidden where
  // that scene left him, without a turn.
  if (Var(kCameFrom20007) == 1 && Var(kRoom20007Return) == 1) {
    SetVar(kCameFrom20007, 0);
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
  if (Var(kKeeperGone) == 1) {
    steps::Show(scene, kKeeper, 0);
    scene.SetTextEnabled(11045, false);
    steps::PlaySound(scene, 0xD0125);
  } else {
    SetVar(kActivityRunning, 1);
    steps::PlayClip(scene, kActivityClip);
  }
  if (Var(0xA0011) == 1) {
    scene.SetTextEnabled(11318, true);
    scene.SetTextEnabled(11316, true);
  }
  if (Var(0xB0016) == 1) {
    steps::Show(scene, 0x10625, 1);
    steps::ShowAll(scene, {kHostsPicture, kHost}, 0);
  }
  ShowTheGirlsUseWord();
}

}  // namespace room20006
