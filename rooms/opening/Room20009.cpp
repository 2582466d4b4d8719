#include "rooms/opening/Room20009.h"

#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20009Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20009 {
namespace {

// Declared in the order the game declares them (the came-from flag last).
constexpr uint32_t kVars[] = {
    kDoorOpen,         kSequencePlayed, kObjectTaken,   0xE0004,           kCondition1,
    kCondition2,       kCondition3,     kCondition4,    0xE000A,           0xE000B,
    0xE000C,           0xE000D,         kSequenceArmed, kRoom20009Journey, kIdleThreeRunning,
    kIdleTwoRunning,   kCornerPlayed,   0xE0015,        kDoorSoundPlayed,  kCharacterBehind,
    kCharacterInFront, kDoorInFront,    kDoorBehind,    kCameFrom20009};
constexpr steps::ItemRow kItems[] = {
    {kItemFromPicture, 0x40181}, {kItemFromObject, 0x40182}, {kItemFromLine, 0x40183}};
constexpr steps::TrackRow kTracks[] = {{kTrack20009, 0x2000008}};

// The objects of PW13, in the order they are made.
constexpr steps::ObjectRow kObjects[] = {
    {kDoor, 0x80E01},           {kHandOverClip, 0x80E02},   {kIdleTwoStep1, 0x80E03},
    {kIdleTwoStep3, 0x80E03},   {kIdleTwoStep2, 0x80E04},   {0x20E05, 0x80E05},
    {0x20E06, 0x80E06},         {kIdleThreeStep1, 0x80E07}, {kIdleThreeStep3, 0x80E07},
    {kIdleThreeStep2, 0x80E08}, {kIdleRest, 0x80E09},       {0x20E21, 0x80E09},
    {0x20E0A, 0x80E0A},         {kGestureClip, 0x80E22},    {kSequenceRest, 0x80E0B},
    {kSequenceStep1, 0x80E0C},  {0x20E0D, 0x80E0D},         {0x20E0E, 0x80E0E},
    {kSequenceStep2, 0x80E0F},  {kSequenceStep3, 0x80E10},  {0x20E11, 0x80E11},
    {0x20E12, 0x80E12},         {0x20E13, 0x80E13},         {0x20E14, 0x80E14},
    {0x20E15, 0x80E15},         {0x20E16, 0x80E16},         {0x20E17, 0x80E17},
    {0x20E18, 0x80E18},         {kAmbientStep1, 0x80E19},   {kAmbientStep3, 0x80E1A},
    {kCornerStep1, 0x80E1B},    {kCornerStep2, 0x80E1C},    {kCornerRest, 0x80E1D},
    {kObjectToTake, 0x80E1E},   {kAmbientStep2, 0x80E1F},   {kLoopingClip, 0x80E20},
    {kSequenceListen, 0x80E21}, {0x20E24, 0x80E23},         {0x20E25, 0x80E24},
    {kPictureForItem, 0x40681}, {kShadow, 0x40682}};

constexpr uint32_t kSequenceClips[] = {
    kSequenceRest, kSequenceListen, 0x20E24,        0x20E25, kSequenceStep1, 0x20E0D,
    0x20E0E,       kSequenceStep2,  kSequenceStep3, 0x20E11, 0x20E12,        0x20E13,
    0x20E14,       0x20E15,         0x20E16,        0x20E17, 0x20E18};
constexpr uint32_t kIdleClips[] = {kHandOverClip,   kIdleTwoStep1, kIdleTwoStep3,   kIdleTwoStep2,
                                   0x20E05,         0x20E06,       kIdleThreeStep1, kIdleThreeStep3,
                                   kIdleThreeStep2, kIdleRest,     0x20E21,         0x20E0A,
                                   kGestureClip};
constexpr uint32_t kCornerClips[] = {kCornerStep1, kCornerRest, kCornerStep2};

constexpr steps::CharacterRow kCharacters[] = {
    {kSequenceCharacter, kSequenceClips, kSequenceListen, POINT{280, 95}},
    {kIdleCharacter, kIdleClips, kIdleRest, POINT{135, 88}},
    {kCornerGroup, kCornerClips}};

// Every clip of the two characters but their rest clips, the corner
// animation, the ambient animation, the object to take, the shadow.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (uint32_t id : kSequenceClips) {
    if (id != kSequenceRest) hidden.push_back(id);
  }
  for (uint32_t id : kIdleClips) {
    if (id != kIdleRest) hidden.push_back(id);
  }
  hidden.insert(hidden.end(), {kCornerStep1, kCornerStep2, kAmbientStep1, kAmbientStep2,
                               kAmbientStep3, kObjectToTake, kShadow});
  return hidden;
}();

constexpr steps::MouthRow kMouths[] = {
    {0x20E0A, kIdleRest}, {0x20E11, kSequenceListen}, {0x20E12, 0x20E24}, {0x20E13, 0x20E25}};

constexpr steps::SoundRow kSounds[] = {{kEntrySound, 0}, {0xD0182, 0}, {kDoorSound, 1}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0D01, {83, 47}, 65, 36, 20},   {0xE0D02, {0, 172}, 63, 54, 10},
    {0xE0D03, {90, 155}, 31, 41, 30},  {0xE0D04, {295, 77}, 24, 21, 0},
    {0xE0D06, {127, 113}, 34, 27, 10}, {0xE0D08, {172, 205}, 197, 34, 20},
    {0xE0D07, {125, 72}, 42, 40, 0}};

constexpr uint32_t kInteractive[] = {kDoor,           kSequenceCharacter,
                                     kIdleCharacter,  kCornerGroup,
                                     kPictureForItem, kObjectToTake,
                                     0xE0D01,         0xE0D02,
                                     0xE0D03,         0xE0D04,
                                     0xE0D06,         0xE0D08,
                                     0xE0D07};

constexpr steps::PositionRow kPositions[] = {
    {kIdleCharacter, {103, 90}},   {kGestureClip, {107, 92}},    {kSequenceCharacter, {253, 113}},
    {kSequenceListen, {253, 113}}, {kCornerGroup, {187, 200}},   {kAmbientStep1, {142, 2}},
    {kAmbientStep3, {165, 26}},    {kAmbientStep2, {142, 2}},    {kDoor, {31, 90}},
    {kObjectToTake, {268, 154}},   {kPictureForItem, {96, 151}}, {kLoopingClip, {125, 81}},
    {kShadow, {124, 177}}};

// Priority on: the idle character and the ambient animation's first clip on
// the default plane, the door behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kIdleCharacter}, {kDoor, 0x3000000}, {kAmbientStep1}};

constexpr steps::LayerRow kLayers[] = {
    {kPictureForItem, 40}, {kObjectToTake, 10},  {kLoopingClip, 0},    {kDoor, 0},
    {kShadow, 0},          {kIdleCharacter, 20}, {kCornerGroup, 33000}};

constexpr steps::WalkBand kBands[] = {{173, 239}, {19, 177}};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoor, {92, 210}, 135},           {kPictureForItem, {130, 215}, 135},
    {kObjectToTake, {242, 170}, 225},  {0xE0D01, {107, 210}, 180},
    {0xE0D02, {92, 215}, 90},          {0xE0D03, {130, 215}, 135},
    {0xE0D04, {242, 170}, 225},        {0xE0D06, {170, 145}, 135},
    {0xE0D08, {200, 218}, 0},          {0xE0D07, {185, 117}, 90},
    {kIdleCharacter, {160, 202}, 135}, {kSequenceCharacter, {242, 170}, 225},
    {kCornerGroup, {200, 218}, 0}};

// From the hub, and back through the door.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom20006, {109, 225}, 180},
                                         {kCameFrom2000A, {86, 212}, 270}};

constexpr int kLoopStart = 15571;
constexpr int kLoopEnd = 132555;

}  // namespace

int CRoom20009::Define() { return steps::StandardDefine(*this, kVars, kItems, kTracks); }

int CRoom20009::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW13");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::UseWalkMap(scene, 0x6000E, 0x800000E);
  steps::AddCharacters(scene, kCharacters);
  CSpriteGroup* sequence = steps::FindGroup(scene, kSequenceCharacter);
  CSpriteGroup* idle = steps::FindGroup(scene, kIdleCharacter);
  steps::SetMouthClips(scene, kMouths);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  AddIdleTimers();
  steps::MakeShadow(scene, kShadow);
  steps::AddInteractive(scene, kInteractive);
  for (CSpriteGroup* group : {idle, sequence}) {
    if (group != nullptr) group->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlaySound(scene, kEntrySound);
  steps::SetPlayback(scene, kLoopingClip, {.fps = 5});
  steps::SetPlayback(scene, kSequenceRest, {.fps = 5});
  steps::SetPlayback(scene, kIdleRest, {.repeat = 1, .fps = 1, .frames = {1, 1, 1, 1, 1}});
  for (uint32_t id : {kSequenceRest, kCornerRest, kLoopingClip, kIdleRest}) {
    steps::PlayClip(scene, id);
  }
  return CRoom::Enter();
}

int CRoom20009::Leave() { return steps::StandardLeave(*this); }

int CRoom20009::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  steps::ShowDoor(scene, kDoorClip);
  steps::SetLayer(scene, kDoor, state.GetVar(kDoorOpen) == 1 ? 33000 : 0);
  if (steps::MarkCameFrom(*this, kCameFrom20009)) {
    steps::StartMusic(scene, kTrack20009, kLoopStart, kLoopEnd);
  }
  // The track starts for an arrival from the hub, even when the door's flag
  // is up too and places the hero; room 0x2000A plays the same track: the
  // music goes on.
  const bool fromHub = state.GetVar(kCameFrom20006) == 1;
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (fromHub) steps::StartMusic(scene, kTrack20009, kLoopStart, kLoopEnd);
  if (arrival != nullptr && steps::AllSet(scene, kSequenceConditions)) {
    state.SetVar(kSequenceArmed, 1);
  }
  if (state.GetVar(kSequencePlayed) == 1) {
    steps::Swap(scene, kSequenceStep3, kSequenceRest);
    steps::PlayClip(scene, kSequenceStep3, {.fps = 2});
    if (state.GetVar(kObjectTaken) == 0) {
      steps::ToLastFrame(scene, kObjectToTake);
      steps::Show(scene, kObjectToTake, 1);
    }
  }
  if (state.GetVar(kCharacterInFront) == 1) steps::SetLayer(scene, kIdleCharacter, 33000);
  if (state.GetVar(kCharacterBehind) == 1) steps::SetLayer(scene, kIdleCharacter, 20);
  if (state.GetVar(kHeardInTheHub) != 0 && state.GetVar(kHeardHere) != 0) {
    scene.SetTextEnabled(kLaterLine, true);
  }
  state.SetVar(kCornerPlayed, 0);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

}  // namespace room20009
