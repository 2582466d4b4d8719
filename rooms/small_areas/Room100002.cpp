// Room 0x100002's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which hides the pictures for good once the
// character's last sequence ran and places the hero coming from room
// 0x100001.
#include "rooms/small_areas/Room100002.h"

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room100002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room100002 {
namespace {

// Each flag of both sets is declared one by one, next to the room's own state and the shared
// flags. CheckFlagSets reads the sets through the same kFirstSet and kSecondSet arrays.
constexpr uint32_t kVariables[] = {kLastSequenceRan,
                                   kFirstSet[0],
                                   kFirstSet[1],
                                   kFirstSet[2],
                                   kFirstSet[3],
                                   kFirstSet[4],
                                   kSecondSet[0],
                                   kSecondSet[1],
                                   kSecondSet[2],
                                   kSecondSet[3],
                                   kRoom100002LastSequence,
                                   kMapWayNorthOpen,
                                   kMapWaySouthOpen,
                                   kCameFrom100002};

// The clips and pictures in the order Enter makes them; each comes from the
// entry of its own number.
constexpr uint32_t kObjects[] = {
    kDevice, 0x21502, 0x21503,           0x21504,  0x21505,   0x21506,   kLastSequenceStart,
    0x2150A, 0x2150B, 0x21510,           0x21511,  0x21512,   kHandOver, kListenClip,
    0x21515, 0x21516, 0x21517,           0x21518,  0x21519,   0x2151A,   0x2151B,
    0x2151D, 0x2151E, kLastSequenceHold, kOverlay, kPictureA, kPictureB, kPictureC};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE1401, {230, 62}, 63, 23, 10},  {0xE1403, {155, 77}, 25, 48, 0},
    {0xE1404, {95, 176}, 31, 33, 10},  {0xE1406, {32, 139}, 30, 32, 30},
    {0xE1408, {192, 128}, 29, 25, 10}, {0xE140A, {249, 112}, 15, 22, 0},
    {0xE140B, {271, 118}, 22, 20, 10}, {0xE140D, {304, 112}, 15, 21, 10},
    {0xE140F, {197, 159}, 52, 24, 0}};

// Made from their own entries; the hum (the last) plays without end.
constexpr steps::SoundRow kSounds[] = {{kDeviceEndSound, 1},  {kDeviceRunSound, 1}, {0xD0263, 1},
                                       {kDeviceStopSound, 1}, {0xD0265, 1},         {kHum, 0}};

// Holds every made object from 0x21506 on, except the overlay and the three pictures; the device
// and 0x21502 to 0x21505 stay outside the character.
constexpr uint32_t kCharacterClips[] = {0x21506,
                                        kLastSequenceStart,
                                        0x2150A,
                                        0x2150B,
                                        0x21510,
                                        0x21511,
                                        0x21512,
                                        kHandOver,
                                        kListenClip,
                                        0x21515,
                                        0x21516,
                                        0x21517,
                                        0x21518,
                                        0x21519,
                                        0x2151A,
                                        0x2151B,
                                        kLastSequenceHold,
                                        0x2151D,
                                        0x2151E};
constexpr steps::CharacterRow kCharacters[] = {{kCharacter, kCharacterClips, kListenClip}};
// Each row pairs two of the character's clips, for example the listen clip with 0x21510 and the
// last sequence's hold clip with 0x21515.
constexpr steps::MouthRow kMouths[] = {
    {0x21510, kListenClip},       {0x21518, 0x21519}, {0x21517, 0x2151A}, {0x21516, 0x2151B},
    {0x21515, kLastSequenceHold}, {0x21512, 0x2151D}, {0x21506, 0x2151E}};

// Lists everything the hero can act on: the character, the device, the three pictures and the nine
// hotspots.
constexpr uint32_t kInteractive[] = {kCharacter, kDevice, kPictureA, kPictureB, kPictureC,
                                     0xE1401,    0xE1403, 0xE1404,   0xE1406,   0xE1408,
                                     0xE140A,    0xE140B, 0xE140D,   0xE140F};
// Drawn by priority.
constexpr steps::PriorityRow kPriorities[] = {{kCharacter}, {kOverlay}};
constexpr steps::WalkBand kBands[] = {{0, 239}, {152, 214}};

// 0x21512 and 0x2151D share (24, 90), three pixels right of the character's own place at (21, 90).
constexpr steps::PositionRow kPositions[] = {
    {kCharacter, {21, 90}},  {kDevice, {72, 133}},    {0x21502, {12, 105}},
    {0x21503, {67, 5}},      {0x21504, {62, 78}},     {0x21505, {248, 108}},
    {0x21512, {24, 90}},     {0x2151D, {24, 90}},     {kOverlay, {-2, -3}},
    {kPictureA, {219, 104}}, {kPictureB, {202, 102}}, {kPictureC, {183, 100}}};

// The character has the highest layer, 20; the pictures and the overlay share 10, and the device
// has 5.
constexpr steps::LayerRow kLayers[] = {{0x21502, 0},    {0x21503, 0},     {0x21504, 0},
                                       {0x21505, 0},    {kCharacter, 20}, {0x21512, 0},
                                       {0x2151D, 0},    {kPictureA, 10},  {kPictureB, 10},
                                       {kPictureC, 10}, {kOverlay, 10},   {kDevice, 5}};

// Coming from 0x100001, the hero stands at (296, 162), just left of the exit rectangle that begins
// at x 300.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom100001, {296, 162}, 90}};

// The three pictures share one walk point, (177, 180) with 225, so reaching any of them brings the
// hero to the same spot. PutOnDevice moves a picture's sprite to (118, 135) without changing this
// row.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCharacter, {115, 192}, 135}, {kDevice, {152, 197}, 135},   {kPictureA, {177, 180}, 225},
    {kPictureB, {177, 180}, 225},  {kPictureC, {177, 180}, 225}, {0xE1401, {177, 180}, 225},
    {0xE1403, {167, 180}, 180},    {0xE1404, {152, 197}, 45},    {0xE1406, {152, 197}, 90},
    {0xE1408, {177, 180}, 225},    {0xE140A, {230, 192}, 225},   {0xE140B, {230, 192}, 225},
    {0xE140D, {230, 192}, 225},    {0xE140F, {177, 180}, 270}};

// Leaves on show only the device, 0x21502 to 0x21505, the listen clip and the three pictures;
// Start then decides whether the pictures stay visible.
constexpr uint32_t kHiddenAtEnter[] = {0x21506, kLastSequenceStart,
                                       0x2150A, 0x2150B,
                                       0x21510, 0x21511,
                                       0x21512, kHandOver,
                                       0x21515, 0x21516,
                                       0x21517, 0x21518,
                                       0x21519, 0x2151A,
                                       0x2151B, kLastSequenceHold,
                                       0x2151E, 0x2151D,
                                       kOverlay};

// Room 0x200001 has given its items: texts that ask for them are done.
constexpr uint32_t kTextsDoneWithItems[] = {21016, 21019, 21022};

}  // namespace
}  // namespace room100002

int CRoom100002::Define() {
  using namespace room100002;
  // This is the item the character gives at the end of its last sequence; CharacterGivesItsItem
  // adds kItem to the scene.
  static constexpr steps::ItemRow kItems[] = {{kItem, 0x40241}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000A}};
  return steps::StandardDefine(*this, kVariables, kItems, kTracks);
}

int CRoom100002::Enter() {
  using namespace room100002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW20");
  steps::AddOwnEntryObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::UseWalkMap(scene, 0x60015, 0x8000015);
  steps::AddSounds(scene, kSounds);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  // The character is found as a group; if no group is found, the flags are left unset and Enter
  // goes on.
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetLinkFlags(5);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // The listen clip runs at one frame per second over a frame list of four entries, and it is
  // played just below together with the four background clips.
  steps::SetPlayback(scene, kListenClip, {.fps = 1, .frames = {1, 1, 1, 2}});
  steps::SetPlayback(scene, kOverlay, {.repeat = 1, .fps = 30});
  // The device is set to play backward, but it only starts when RunDevice plays it after a picture
  // has been put on it.
  steps::SetPlayback(scene, kDevice, {.repeat = 1, .fps = 30, .direction = steps::kBackward});
  // Only these five clips play at Enter; the character's other clips wait hidden for the hooks.
  for (uint32_t id : {kListenClip, 0x21502u, 0x21503u, 0x21504u, 0x21505u}) {
    steps::PlayClip(scene, id);
  }
  steps::StartMusic(scene, kTrack, 10748, 138721);
  steps::PlaySound(scene, kHum);
  return CRoom::Enter();
}

int CRoom100002::Leave() { return steps::StandardLeave(*this); }

int CRoom100002::Start() {
  using namespace room100002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // The pictures show while kLastSequenceRan is 0. Once CharacterGivesItsItem has set it to 1,
  // every later Start hides all three.
  const int pictures = state->GetVar(kLastSequenceRan) == 0 ? 1 : 0;
  steps::ShowAll(scene, {kPictureA, kPictureB, kPictureC}, pictures);
  // The own flag is marked before placing, and the hero is then placed by the arrival table, whose
  // single row is room 0x100001.
  steps::MarkCameFrom(*this, kCameFrom100002);
  steps::PlaceByCameFrom(scene, kArrivals);
  // Once room 0x200001 has given its items, each Start switches off the three texts that ask for
  // them.
  if (state->GetVar(kRoom200001GaveItems) == 1) {
    steps::SwitchTexts(scene, kTextsDoneWithItems, false);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
