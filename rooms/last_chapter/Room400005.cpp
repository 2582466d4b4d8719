// Room 0x400005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the pictures and the passage from
// the variables and places the hero by where he came from.
#include "rooms/last_chapter/Room400005.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room400005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400005 {
namespace {

// Clips from the entries 0x81A01 to 0x81A0D, pictures from 0x40861 to
// 0x40864, in the order Enter makes them.
constexpr uint32_t kClips[] = {kPassage,      kBlocked0,    kBlocked2,      kBlocked1, kAmbient,
                               kMachineThird, kMachineRest, kMachineSecond, kDoubleB3, kDoubleA3,
                               kDoubleB2,     kDoubleA2,    kDouble1};
// Added by BuildObjects after the clips and the shared character, so these objects come last among
// the room's own entries. The shadow is the last of them.
constexpr uint32_t kPictures[] = {kPicture61, kPicture62, kPicture63, kShadow};
// The three stage clips that the machine group kMachine is built over.
constexpr uint32_t kMachineClips[] = {kMachineRest, kMachineThird, kMachineSecond};
// Because the machine is a group over the three stages, RunMachine looks it up with FindGroup, and
// a use on any stage clip counts as a use of the machine.
constexpr steps::CharacterRow kCharacters[] = {{kMachine, kMachineClips}};

// The machine's sound keeps the loop count every sound starts with, 1.
constexpr steps::SoundRow kSounds[] = {
    {kMachineSound, 1}, {kOpeningSound, 0},  {kOpenedSound, 1},
    {kBlockedSound, 1}, {kBlockedSound2, 1},
};

// The room's one hotspot. It is made tappable through kInteractive, and its walk point comes from
// kWalkPoints in Start.
constexpr steps::HotspotRow kHotspots[] = {{kHotspot01, {201, 110}, 33, 84, 25}};

// The blocked clips, the hero doubles and the shadow are never tappable. Picture 0x10862 and the
// passage are removed from this set again by PutPicture62InPassage and ShowPassageOpen once the
// passage is open.
constexpr uint32_t kInteractive[] = {kPassage,   kAmbient,      kPicture61,   kPicture62,
                                     kPicture63, kMachineThird, kMachineRest, kMachineSecond,
                                     kMachine,   kHotspot01};

constexpr steps::PriorityRow kPriorities[] = {{kAmbient},       {kMachineRest}, {kMachineThird},
                                              {kMachineSecond}, {kPicture61},   {kPassage}};

// All five hero doubles start at (245, 96). TurnOnMachine moves kDoubleA2 and kDouble1 to (245,
// 95), and OpenPassage moves them to (189, 97), before playing them. Picture 0x10862 is not listed
// because Start places it itself.
constexpr steps::PositionRow kPositions[] = {
    {kPassage, {9, 0}},           {kBlocked0, {104, 56}},      {kBlocked2, {112, 155}},
    {kBlocked1, {44, 128}},       {kAmbient, {37, 116}},       {kMachineRest, {258, 127}},
    {kMachineSecond, {262, 145}}, {kMachineThird, {258, 131}}, {kDoubleB3, {245, 96}},
    {kDoubleA3, {245, 96}},       {kDoubleB2, {245, 96}},      {kDoubleA2, {245, 96}},
    {kDouble1, {245, 96}},        {kPicture61, {300, 160}},    {kPicture63, {284, 185}},
};

// The doubles on layer 30 sit above the shadow on 29 and above every other object listed here.
constexpr steps::LayerRow kLayers[] = {
    {kPassage, 20},    {kBlocked0, 10},     {kBlocked2, 10},    {kBlocked1, 10},  {kAmbient, 0},
    {kMachineRest, 0}, {kMachineSecond, 0}, {kMachineThird, 0}, {kDoubleB3, 30},  {kDoubleA3, 30},
    {kDoubleB2, 30},   {kDoubleA2, 30},     {kDouble1, 30},     {kPicture61, 10}, {kPicture62, 20},
    {kPicture63, 20},  {kShadow, 29},
};

// Picture 0x10862 and the passage are not hidden here. Start decides their state, and that of
// pictures 0x10861 and 0x10863, from the variables.
constexpr uint32_t kHiddenAtEnter[] = {kBlocked0,     kBlocked2, kBlocked1, kMachineSecond,
                                       kMachineThird, kDoubleB3, kDoubleA3, kDoubleB2,
                                       kDoubleA2,     kDouble1,  kShadow};

// The three machine stages and the machine group share one walk point, (271, 220) facing 180. The
// passage and the ambient clip share (198, 187).
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kPassage, {198, 187}, 135},     {kAmbient, {198, 187}, 135},
    {kPicture61, {290, 220}, 180},   {kPicture63, {290, 220}, 180},
    {kPicture62, {247, 207}, 180},   {kMachineThird, {271, 220}, 180},
    {kMachineRest, {271, 220}, 180}, {kMachineSecond, {271, 220}, 180},
    {kMachine, {271, 220}, 180},     {kHotspot01, {212, 209}, 180},
};

constexpr steps::WalkBand kBands[] = {{0, 239}, {0, 220}};
// The open map gets the same two ranges as kBands, here numbered 1 and 2.
constexpr steps::NumberedBand kOpenBands[] = {{1, 0, 239}, {2, 0, 220}};

// Coming from room 0x400003 on the right puts the hero at (300, 222) facing 135. Coming from room
// 0x400006 puts him at (32, 167) facing 315, the same point as the passage exit's walk point in
// the event scripts.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom400003, .position = {300, 222}, .facing = 135},
    {.flag = kCameFrom400006, .position = {32, 167}, .facing = 315},
};

}  // namespace

// Start uses this on an open passage, and OpenPassage uses it after the climb, so the picture lies
// at (200, 157) either way. If the sprite is missing, only the move is skipped; the show and the
// removal still run.
void PutPicture62InPassage(CScene& scene) {
  if (CSprite* picture = steps::FindSprite(scene, kPicture62)) {
    picture->SetPosition(kPicture62InPassage.x, kPicture62InPassage.y);
  }
  steps::Show(scene, kPicture62, 1);
  scene.RemoveInteractive(kPicture62, 0);
}

// Rebuilds the state OpenPassage leaves, without animation or sound. It jumps the passage clip to
// its last frame instead of playing it, and writes no variables.
void ShowPassageOpen(CScene& scene) {
  PutPicture62InPassage(scene);
  steps::ToLastFrame(scene, kPassage);
  scene.RemoveInteractive(kPassage, 0);
  UseOpenWalkMap(scene);
}

// Depends on kOpenMap having been added as a room object in BuildObjects.
void UseOpenWalkMap(CScene& scene) { steps::ChooseWalkMap(scene, kOpenMap, kOpenBands); }

}  // namespace room400005

int CRoom400005::Define() {
  using namespace room400005;
  static constexpr uint32_t kVars[] = {kPassage400005Open,
                                       kRoom400005TookA02E1,
                                       kRoom400005TookPicture,
                                       kPicture61Taken,
                                       kPicture62Gives2E3,
                                       0x1B000B,
                                       0x1B0007,
                                       0x1B0008,
                                       0x1B000A,
                                       0x1B0009,
                                       kRoom400005Variant,
                                       kCameFrom400005};
  // Each entry number is the item id with 0xA0000 replaced by 0x40000, for example 0xA02E1 to
  // 0x402E1.
  static constexpr steps::ItemRow kItems[] = {
      {kItemA02E1, 0x402E1}, {kItemA02E7, 0x402E7}, {kItemA02E8, 0x402E8}, {kItemA02E6, 0x402E6},
      {kItemA02E2, 0x402E2}, {kItemA02E3, 0x402E3}, {kItemA02E5, 0x402E5}, {kItemA02E9, 0x402E9},
      {kItemA02EA, 0x402EA}, {kItemA02EB, 0x402EB}, {kItemA02EC, 0x402EC}, {kItemA02ED, 0x402ED},
      {kItemA02E4, 0x402E4}};
  return steps::StandardDefine(*this, kVars, kItems);
}

void CRoom400005::BuildObjects() {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  // The closed map is used at once. Its object id repeats the map's low bits, 0x60022 giving
  // 0x8000022, and the open map follows the same pattern with 0x8000028.
  steps::UseWalkMap(scene, kClosedMap, 0x8000022);
  scene.AddRoomObject(0x8000028, kOpenMap);
  steps::AddCharacters(scene, kCharacters);
}

int CRoom400005::Enter() {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW25");
  // BuildObjects must come first, since every later step looks up objects it made.
  BuildObjects();
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlayClip(scene, kAmbient);
  return CRoom::Enter();
}

int CRoom400005::Leave() { return steps::StandardLeave(*this); }

int CRoom400005::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom400005::Start() {
  using namespace room400005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // Each picture stays shown only while the flag passed to PickUpItem for it in TakeObjects is 0.
  // For picture 0x10863 that flag is kRoom400005TookA02E1.
  steps::Show(scene, kPicture61, var(kPicture61Taken) == 0 ? 1 : 0);
  steps::Show(scene, kPicture63, var(kRoom400005TookA02E1) == 0 ? 1 : 0);
  // Only the value 1 counts as open; OpenPassage writes exactly 1.
  if (var(kPassage400005Open) == 1) {
    ShowPassageOpen(scene);
  } else {
    // On a closed passage, picture 0x10862 is put back at (234, 167). TurnOnMachine moves this
    // same sprite to (258, 181) as its prop, so it must be reset here.
    if (CSprite* picture = steps::FindSprite(scene, kPicture62)) picture->SetPosition(234, 167);
    steps::Show(scene, kPicture62, var(kRoom400005TookPicture) == 0 ? 1 : 0);
    steps::ToFirstFrame(scene, kPassage);
  }
  // The track goes on from room 0x400003; after a load here or coming back
  // from room 0x400006 it starts again.
  const bool loaded = steps::MarkCameFrom(*this, kCameFrom400005);
  if (loaded || var(kCameFrom400006) == 1)
    steps::StartMusic(scene, kAreaTrack400003, kAreaTrack400003LoopStart, kAreaTrack400003LoopEnd);
  // Runs after the pictures and the passage are set, and before the walk points.
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
