// Room 0x800005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the door, the picture and the
// characters from the variables, places the hero by the way he came and
// restores the area timer.
#include "rooms/last_chapter/Room800005.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

// Made in this order, each from the entry numbered after it.
constexpr uint32_t kClips[] = {
    kFirstIdle,     kFirstIdle2,  kFirstUnused,  kFirstGoes1,   kFirstGoes2,   kFirstGoes3,
    kFirstGoes4,    kDoor,        kSecondIdle,   kSecondIdle2,  kSecondUnused, kSecondGoes1,
    kSecondGoes2,   kSecondGoes3, kKeeperSpeaks, kKeeperUnused, kKeeperListen, kKeeperMouth2,
    kKeeperSpeaks2, kFlash,       kHeroDouble,   kFirstTalk,    kSecondTalk};
// Enter adds these after the shared character, in this order; kUnusedPicture and kShadow start
// hidden through kHiddenAtEnter, so only kPicture is visible after Enter.
constexpr uint32_t kPictures[] = {kPicture, kUnusedPicture, kShadow};

// Each character's clips, grouped by kCharacters below; kFirstTalk and kSecondTalk belong here
// too, and BothSpeak plays them in place of the idle clips.
constexpr uint32_t kFirstClips[] = {kFirstIdle,  kFirstIdle2, kFirstUnused, kFirstGoes1,
                                    kFirstGoes2, kFirstGoes3, kFirstGoes4,  kFirstTalk};
constexpr uint32_t kSecondClips[] = {kSecondIdle,  kSecondIdle2, kSecondUnused, kSecondGoes1,
                                     kSecondGoes2, kSecondGoes3, kSecondTalk};
constexpr uint32_t kKeeperClips[] = {kKeeperSpeaks, kKeeperUnused, kKeeperListen, kKeeperMouth2,
                                     kKeeperSpeaks2};

// Only the keeper's row names a listen clip and a point, here kKeeperListen at (412, 59); the two
// characters at the left give neither.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips},
    {kSecond, kSecondClips},
    {kKeeper, kKeeperClips, kKeeperListen, POINT{412, 59}},
};

// The departure sound is the only row with 0; DepartureScene starts and stops it, BothSpeak plays
// the talk sound, and OnEventSync plays the flash sound on a frame of kFlash.
constexpr steps::SoundRow kSounds[] = {{kDepartureSound, 0}, {kTalkSound, 1}, {kFlashSound, 1}};

// kHotspot shares its walk point (127, 230) with both characters in kWalkPoints.
constexpr steps::HotspotRow kHotspots[] = {{kHotspot, {0, 67}, 220, 132, 0}};

// Each speaking clip paired with its mouth clip: the first speaking clip uses the listen clip, the
// second uses kKeeperMouth2.
constexpr steps::MouthRow kMouths[] = {{kKeeperSpeaks, kKeeperListen},
                                       {kKeeperSpeaks2, kKeeperMouth2}};

// The door and the picture must be here: OperateDoor and TakeItem act only on EVT_USE events
// naming them.
constexpr uint32_t kInteractive[] = {kFirst,   kSecond,        kKeeper, kDoor,
                                     kPicture, kUnusedPicture, kHotspot};
// Only the door's row carries 0x02000000, the value Room800006 names kBandPlanes.
constexpr steps::PriorityRow kPriorities[] = {{kKeeper}, {kSecond}, {kFirst}, {kDoor, 0x02000000}};

// kFirstGoes4 and kSecondGoes3, the last departure steps, sit at y = -5, above the top edge.
constexpr steps::PositionRow kPositions[] = {
    {kFirstIdle, {120, 50}},    {kFirstIdle2, {120, 50}},   {kFirstUnused, {120, 50}},
    {kFirstGoes1, {105, 54}},   {kFirstGoes2, {105, 54}},   {kFirstGoes3, {108, 44}},
    {kFirstGoes4, {111, -5}},   {kDoor, {533, 56}},         {kSecondIdle, {8, 56}},
    {kSecondIdle2, {8, 56}},    {kSecondUnused, {8, 56}},   {kSecondGoes1, {0, 10}},
    {kSecondGoes2, {0, 4}},     {kSecondGoes3, {0, -5}},    {kKeeperSpeaks, {387, 60}},
    {kKeeperUnused, {387, 60}}, {kKeeperListen, {387, 60}}, {kKeeperSpeaks2, {387, 60}},
    {kKeeperMouth2, {387, 60}}, {kFlash, {37, 86}},         {kHeroDouble, {93, 107}},
    {kFirstTalk, {123, 53}},    {kSecondTalk, {9, 57}},     {kPicture, {101, 109}},
    {kShadow, {99, 225}},
};

// The hero's double and the flash share layer 30, one above the shadow's 29; the characters are at
// 20, the pictures at 10.
constexpr steps::LayerRow kLayers[] = {
    {kFirst, 20},   {kSecond, 20},        {kKeeper, 0}, {kDoor, 0},        {kHotspot, 0},
    {kPicture, 10}, {kUnusedPicture, 10}, {kFlash, 30}, {kHeroDouble, 30}, {kShadow, 29},
};

// Every clip and picture is hidden but the two characters' first idle
// clips, the door, the keeper's listen clip and the picture.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstIdle2,   kFirstUnused,   kFirstGoes1,    kFirstGoes2,  kFirstGoes3,  kFirstGoes4,
    kSecondIdle2,  kSecondUnused,  kSecondGoes1,   kSecondGoes2, kSecondGoes3, kKeeperSpeaks,
    kKeeperUnused, kKeeperMouth2,  kKeeperSpeaks2, kFlash,       kHeroDouble,  kFirstTalk,
    kSecondTalk,   kUnusedPicture, kShadow};

// Every object here but the door and the keeper sends the hero to about (127, 230); kSecond
// differs from kFirst only in facing, 135 against 180.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoor, {517, 200}, 225},   {kHotspot, {127, 230}, 180}, {kFirst, {127, 230}, 180},
    {kSecond, {127, 230}, 135}, {kPicture, {125, 235}, 180}, {kKeeper, {425, 192}, 180},
};

// One walk band, from 169 to 206.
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
  // The exits in Room800005Events.cpp set the Left and Right flags once taken; Start marks
  // kCameFrom800005 through MarkCameFrom.
  static constexpr uint32_t kVars[] = {
      kCameFrom800005Left, kCameFrom800005Right, kCameFrom800005, kDoorOpen,
      kDeparted,           kPictureTaken,        kDoorUsable};
  static constexpr steps::ItemRow kItems[] = {{kGivenItem, 0x40381}, {kDoorItem, 0x40382}};
  return steps::StandardDefine(*this, kVars, kItems);
}

// Every step after the Add calls names objects by id, so all objects are added before positions,
// layers and visibility are set.
int CRoom800005::Enter() {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW30");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x6001B, 0x800001B);
  steps::AddCharacters(scene, kCharacters);
  // Room object 0 is the area timer that Start restores, OnEvent stores and OnEventSync checks.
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
  // The third argument 0 hides every id in kHiddenAtEnter.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kKeeperListen, {.fps = 1});
  for (uint32_t id : {kFirstIdle, kSecondIdle, kFirstIdle2, kSecondIdle2}) {
    // Two passes at 2 fps for each idle clip, matching the two-pass steps of the idle chains that
    // AnimateIdle runs.
    steps::SetPlayback(scene, id, {.repeat = 2, .fps = 2});
  }
  // Only these three start here; the second idle clips wait for AnimateIdle's chains, which
  // OnEvent runs.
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
  // The picture stays visible until TakeItem's PickUpItem sets kPictureTaken.
  steps::Show(scene, kPicture, var(kPictureTaken) == 0 ? 1 : 0);
  // The music check above reads kCameFrom800005 before this call marks it, so the check sees the
  // value from before this visit.
  steps::MarkCameFrom(*this, kCameFrom800005);
  // The door is drawn open or shut from kDoorOpen through kDoorRow.
  steps::ShowDoor(scene, kDoorRow);
  if (var(kRoom800003GaveA0363) == 1) {
    scene.SetTextEnabled(31094, false);
    scene.SetTextEnabled(31097, false);
  }
  // After the departure scene the idle clips that Enter left showing are hidden again.
  if (var(kDeparted) == 1) steps::ShowAll(scene, {kFirstIdle, kSecondIdle}, 0);
  // Read before PlaceByCameFrom runs.
  const bool fromHub = var(VarHubExitMiddle) == 1 || var(VarHubExitRight) == 1;
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (fromHub) state->SetVar(VarCameFromHub, 0);
  // From the hub's right exit at (602, 235), or from room 0x800004 at (521, 197), the camera moves
  // to x = 320. From the middle exit at (34, 231), or with no matching flag (nullptr), the camera
  // is left where it is.
  if (arrival != nullptr && arrival->flag != VarHubExitMiddle) scene.SetCameraPos(kRightHalfX, 0);
  steps::SetWalkPoints(scene, kWalkPoints);
  // Restored last, after all placement.
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  return CRoom::Start();
}
