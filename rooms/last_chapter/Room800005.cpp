// Room 0x800005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the door, the picture and the
// characters from the variables, places the hero by the way he came and
// restores the area timer.
#include "rooms/last_chapter/Room800005.h"

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

// Made in this order, each from the entry numbered after it.
constexpr uint32_t kClips[] = {0x21F01, 0x21F02, 0x21F03, 0x21F04, 0x21F05, 0x21F06,
                               0x21F07, 0x21F08, 0x21F09, 0x21F0A, 0x21F0B, 0x21F0C,
                               0x21F0D, 0x21F0E, 0x21F0F, 0x21F10, 0x21F11, 0x21F13,
                               0x21F12, 0x21F14, 0x21F15, 0x21F16, 0x21F17};
constexpr uint32_t kPictures[] = {kPicture, 0x10902, kShadow};

constexpr uint32_t kFirstClips[] = {0x21F01, 0x21F02, 0x21F03, 0x21F04,
                                    0x21F05, 0x21F06, 0x21F07, kFirstTalk};
constexpr uint32_t kSecondClips[] = {0x21F09, 0x21F0A, 0x21F0B,    0x21F0C,
                                     0x21F0D, 0x21F0E, kSecondTalk};
constexpr uint32_t kKeeperClips[] = {0x21F0F, 0x21F10, kKeeperListen, 0x21F13, 0x21F12};

constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips},
    {kSecond, kSecondClips},
    {kKeeper, kKeeperClips, kKeeperListen, POINT{412, 59}},
};

constexpr steps::HotspotRow kHotspots[] = {{kHotspot, {0, 67}, 220, 132, 0}};

constexpr steps::MouthRow kMouths[] = {{0x21F0F, kKeeperListen}, {0x21F12, 0x21F13}};

constexpr uint32_t kInteractive[] = {kFirst, kSecond, kKeeper, kDoor, kPicture, 0x10902, kHotspot};
constexpr steps::PriorityRow kPriorities[] = {{kKeeper}, {kSecond}, {kFirst}, {kDoor, 0x02000000}};

constexpr steps::PositionRow kPositions[] = {
    {0x21F01, {120, 50}},    {0x21F02, {120, 50}},   {0x21F03, {120, 50}},
    {0x21F04, {105, 54}},    {0x21F05, {105, 54}},   {0x21F06, {108, 44}},
    {0x21F07, {111, -5}},    {kDoor, {533, 56}},     {0x21F09, {8, 56}},
    {0x21F0A, {8, 56}},      {0x21F0B, {8, 56}},     {0x21F0C, {0, 10}},
    {0x21F0D, {0, 4}},       {0x21F0E, {0, -5}},     {0x21F0F, {387, 60}},
    {0x21F10, {387, 60}},    {0x21F11, {387, 60}},   {0x21F12, {387, 60}},
    {0x21F13, {387, 60}},    {kFlash, {37, 86}},     {kHeroDouble, {93, 107}},
    {kFirstTalk, {123, 53}}, {kSecondTalk, {9, 57}}, {kPicture, {101, 109}},
    {kShadow, {99, 225}},
};

constexpr steps::LayerRow kLayers[] = {
    {kFirst, 20},   {kSecond, 20}, {kKeeper, 0}, {kDoor, 0},        {kHotspot, 0},
    {kPicture, 10}, {0x10902, 10}, {kFlash, 30}, {kHeroDouble, 30}, {kShadow, 29},
};

// Every clip and picture is hidden but the two characters' first idle
// clips, the door, the keeper's listen clip and the picture.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstIdle2, 0x21F03, 0x21F04,     0x21F05,    0x21F06,     0x21F07, kSecondIdle2,
    0x21F0B,     0x21F0C, 0x21F0D,     0x21F0E,    0x21F0F,     0x21F10, 0x21F13,
    0x21F12,     kFlash,  kHeroDouble, kFirstTalk, kSecondTalk, 0x10902, kShadow};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoor, {517, 200}, 225},   {kHotspot, {127, 230}, 180}, {kFirst, {127, 230}, 180},
    {kSecond, {127, 230}, 135}, {kPicture, {125, 235}, 180}, {kKeeper, {425, 192}, 180},
};

constexpr steps::WalkBand kBands[] = {{169, 206}};

// The arrivals from the hub's middle and right exits and from room
// 0x800004.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = VarHubExitMiddle, .position = {34, 231}, .facing = 270},
    {.flag = VarHubExitRight, .position = {602, 235}, .facing = 90},
    {.flag = kCameFrom800004, .position = {521, 197}, .facing = 45},
};
// The last two show the room's right half at once.
constexpr int kRightHalfX = 320;

}  // namespace
}  // namespace room800005

int CRoom800005::Define() {
  using namespace room800005;
  static constexpr uint32_t kVars[] = {
      kCameFrom800005Left, kCameFrom800005Right, kCameFrom800005, kDoorOpen,
      kDeparted,           kPictureTaken,        kDoorUsable};
  static constexpr steps::ItemRow kItems[] = {{kGivenItem, 0x40381}, {kDoorItem, 0x40382}};
  return steps::StandardDefine(*this, kVars, kItems);
}

int CRoom800005::Enter() {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW30");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSound(scene, kDepartureSound, 0x800402, 0);
  steps::AddSound(scene, kTalkSound, 0x800401, 1);
  steps::AddSound(scene, kFlashSound, 0x800403, 1);
  steps::UseWalkMap(scene, 0x6001B, 0x800001B);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0, area80::kAreaTimer);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) keeper->SetLinkFlags(21);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kShadow);
  if (CSprite* picture = steps::FindSprite(scene, kPicture)) picture->m_bPixelHit = 0;
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  if (CAnimSprite* listen = steps::FindClip(scene, kKeeperListen)) listen->SetFps(1);
  for (uint32_t id : {kFirstIdle, kSecondIdle, kFirstIdle2, kSecondIdle2}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) {
      clip->SetFps(2);
      clip->SetRepeatCount(2);
    }
  }
  for (uint32_t id : {kKeeperListen, kFirstIdle, kSecondIdle}) steps::PlayClip(scene, id);
  return CRoom::Enter();
}

int CRoom800005::Leave() { return steps::StandardLeave(*this); }

int CRoom800005::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800005::Start() {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // From room 0x800004, or after a load here: the music that the other
  // room or the loading stopped. From the hub the hub's track goes on.
  if (var(kCameFrom800004) != 0 || var(kCameFrom800005) != 0) area80::StartAreaMusic(scene);
  steps::Show(scene, kPicture, var(kPictureTaken) == 0 ? 1 : 0);
  steps::MarkCameFrom(*this, kCameFrom800005);
  steps::ShowDoor(scene, kDoorRow);
  if (var(kRoom800003GaveA0363) == 1) {
    scene.SetTextEnabled(31094, false);
    scene.SetTextEnabled(31097, false);
  }
  if (var(kDeparted) == 1) steps::ShowAll(scene, {kFirstIdle, kSecondIdle}, 0);
  const bool fromHub = var(VarHubExitMiddle) == 1 || var(VarHubExitRight) == 1;
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (fromHub) state->SetVar(VarCameFromHub, 0);
  if (arrival != nullptr && arrival->flag != VarHubExitMiddle) scene.SetCameraPos(kRightHalfX, 0);
  steps::SetWalkPoints(scene, kWalkPoints);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  return CRoom::Start();
}
