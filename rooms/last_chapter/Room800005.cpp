// Room 0x800005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the door, the picture and the
// characters from the variables, places the hero by the way he came and
// restores the area timer.
#include "rooms/last_chapter/Room800005.h"

#include <algorithm>
#include <iterator>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

// Made in this order, each from the entry numbered after it.
constexpr uint32_t kClips800005[] = {0x21F01, 0x21F02, 0x21F03, 0x21F04, 0x21F05, 0x21F06,
                                     0x21F07, 0x21F08, 0x21F09, 0x21F0A, 0x21F0B, 0x21F0C,
                                     0x21F0D, 0x21F0E, 0x21F0F, 0x21F10, 0x21F11, 0x21F13,
                                     0x21F12, 0x21F14, 0x21F15, 0x21F16, 0x21F17};
constexpr uint32_t kPictures800005[] = {kPicture, 0x10902, kShadow};

constexpr uint32_t kFirstClips[] = {0x21F01, 0x21F02, 0x21F03, 0x21F04,
                                    0x21F05, 0x21F06, 0x21F07, kFirstTalk};
constexpr uint32_t kSecondClips[] = {0x21F09, 0x21F0A, 0x21F0B,    0x21F0C,
                                     0x21F0D, 0x21F0E, kSecondTalk};
constexpr uint32_t kKeeperClips[] = {0x21F0F, 0x21F10, kKeeperListen, 0x21F13, 0x21F12};

constexpr steps::HotspotRow kHotspots800005[] = {{kHotspot, {0, 67}, 220, 132, 0}};

constexpr steps::MouthRow kMouths800005[] = {{0x21F0F, kKeeperListen}, {0x21F12, 0x21F13}};

constexpr uint32_t kInteractive800005[] = {kFirst,   kSecond, kKeeper, kDoor,
                                           kPicture, 0x10902, kHotspot};
constexpr uint32_t kPriority800005[] = {kKeeper, kSecond, kFirst, kDoor};

constexpr steps::PositionRow kPositions800005[] = {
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

constexpr steps::LayerRow kLayers800005[] = {
    {kFirst, 20},   {kSecond, 20}, {kKeeper, 0}, {kDoor, 0},        {kHotspot, 0},
    {kPicture, 10}, {0x10902, 10}, {kFlash, 30}, {kHeroDouble, 30}, {kShadow, 29},
};

// Shown after Enter: the two characters' first idle clips, the door, the
// keeper's listen clip and the picture.
constexpr uint32_t kShownAfterEnter[] = {kFirstIdle, kDoor, kSecondIdle, kKeeperListen, kPicture};

constexpr steps::WalkPointRow kWalkPoints800005[] = {
    {kDoor, {517, 200}, 225},   {kHotspot, {127, 230}, 180}, {kFirst, {127, 230}, 180},
    {kSecond, {127, 230}, 135}, {kPicture, {125, 235}, 180}, {kKeeper, {425, 192}, 180},
};

constexpr steps::WalkBand kBands800005[] = {{169, 206}};

// The arrivals from the hub's middle and right exits and from room
// 0x800004; the right half of the room shows at once for the last two.
struct Arrival800005 {
  uint32_t flag;
  POINT position;
  int facing;
  bool rightHalf;
  bool fromHub;
};
constexpr Arrival800005 kArrivals800005[] = {
    {VarHubExitMiddle, {34, 231}, 270, false, true},
    {VarHubExitRight, {602, 235}, 90, true, true},
    {kCameFrom800004, {521, 197}, 45, true, false},
};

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
  steps::AddOwnEntryObjects(scene, kClips800005);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures800005);
  steps::AddHotspots(scene, kHotspots800005);
  steps::AddSound(scene, kDepartureSound, 0x800402, 0);
  steps::AddSound(scene, kTalkSound, 0x800401, 1);
  steps::AddSound(scene, kFlashSound, 0x800403, 1);
  steps::UseWalkMap(scene, 0x6001B, 0x800001B);
  steps::AddGroup(scene, kFirst, kFirstClips);
  steps::AddGroup(scene, kSecond, kSecondClips);
  CSpriteGroup* keeper = steps::AddGroup(scene, kKeeper, kKeeperClips);
  scene.AddRoomObject(0, area80::kAreaTimer);
  if (keeper != nullptr) keeper->SetListenClip(kKeeperListen);
  steps::SetMouthClips(scene, kMouths800005);
  steps::AddInteractive(scene, kInteractive800005);
  if (keeper != nullptr) keeper->SetLinkFlags(21);
  for (uint32_t id : kPriority800005) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetPriorityOn(1);
  }
  if (CSprite* door = steps::FindSprite(scene, kDoor)) door->SetPriorityPlanes(0x02000000);
  steps::SetBands(scene, kBands800005);
  steps::MakeShadow(scene, kShadow);
  if (CSprite* picture = steps::FindSprite(scene, kPicture)) picture->m_bPixelHit = 0;
  steps::SetPositions(scene, kPositions800005);
  steps::SetLayers(scene, kLayers800005);
  auto hideUnlessShown = [&scene](uint32_t id) {
    if (std::ranges::find(kShownAfterEnter, id) == std::end(kShownAfterEnter))
      steps::Show(scene, id, 0);
  };
  std::ranges::for_each(kClips800005, hideUnlessShown);
  std::ranges::for_each(kPictures800005, hideUnlessShown);
  if (CAnimSprite* listen = steps::FindClip(scene, kKeeperListen)) listen->SetFps(1);
  for (uint32_t id : {kFirstIdle, kSecondIdle, kFirstIdle2, kSecondIdle2}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) {
      clip->SetFps(2);
      clip->SetRepeatCount(2);
    }
  }
  for (uint32_t id : {kKeeperListen, kFirstIdle, kSecondIdle}) steps::PlayClip(scene, id);
  if (keeper != nullptr) keeper->SetTalkPoint(412, 59);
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
  for (const Arrival800005& arrival : kArrivals800005) {
    if (!steps::TakeCameFrom(scene, arrival.flag)) continue;
    if (arrival.fromHub) state->SetVar(VarCameFromHub, 0);
    steps::PlaceHero(scene, arrival.position.x, arrival.position.y, arrival.facing);
    if (arrival.rightHalf) scene.SetCameraPos(320, 0);
  }
  steps::SetWalkPoints(scene, kWalkPoints800005);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  return CRoom::Start();
}
