// Room 0x80001's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the passage and the character from the
// variables and places the hero by where he came from.
#include "rooms/small_areas/Room80001.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80001 {
namespace {

// Each row pairs a clip id with a second id. AddObjects in Enter builds every object from this
// table before the later tables name them.
constexpr steps::ObjectRow kObjects[] = {
    {0x21101, 0x81101}, {kLastStep, 0x81102}, {kFirstStep, 0x81103},   {0x21104, 0x81104},
    {0x21105, 0x81105}, {0x21115, 0x81115},   {0x21116, 0x81116},      {0x21106, 0x81106},
    {0x21107, 0x81107}, {0x21108, 0x81108},   {0x21109, 0x81109},      {0x2110A, 0x8110A},
    {0x2110B, 0x8110B}, {0x2110C, 0x8110C},   {kClosingStep, 0x8110D}, {kIdle, 0x8110E},
    {0x2110F, 0x8110F}, {0x21110, 0x81110},   {0x21111, 0x81111},      {kSwitch, 0x81112},
    {kGlow, 0x81113},   {kAmbient, 0x81114},
};

// These are the clips the character group owns: all nineteen clips of kObjects except the switch,
// the glow and the ambient clip.
constexpr uint32_t kCharacterClips[] = {0x21101, kLastStep, kFirstStep, 0x21104, 0x21105,
                                        0x21115, 0x21116,   0x21106,    0x21107, 0x21108,
                                        0x21109, 0x2110A,   0x2110B,    0x2110C, kClosingStep,
                                        kIdle,   0x2110F,   0x21110,    0x21111};

// The group starts on kIdle, which is also the clip Enter plays and Start shows or hides.
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, kIdle, POINT{281, 84}}};

// Each row pairs a clip with another of the group's clips. 0x21115 is the partner of both 0x21104
// and 0x21101.
constexpr steps::MouthRow kMouths[] = {
    {0x21110, kIdle},   {0x21111, 0x2110F}, {0x21104, 0x21115},
    {0x21105, 0x21116}, {0x21101, 0x21115},
};

// Made from their own entries; the two ambient sounds play without end.
constexpr steps::SoundRow kSounds[] = {{kGlowSound, 1}, {kAmbientSoundA, 0}, {kAmbientSoundB, 0}};

// Only the switch and the character group take clicks. Start and OperateSwitch remove the switch
// again once the passage is open.
constexpr uint32_t kInteractive[] = {kSwitch, kCharacter};

// The group first: its place is its clips' place, some of which stand
// elsewhere.
constexpr steps::PositionRow kPositions[] = {
    {kCharacter, {254, 85}},   {kLastStep, {244, 74}}, {0x21104, {232, 87}}, {0x21105, {233, 87}},
    {kClosingStep, {218, 76}}, {0x21115, {232, 87}},   {0x21116, {233, 87}}, {kSwitch, {195, 80}},
    {kGlow, {265, 45}},        {kAmbient, {179, 79}},
};

constexpr steps::LayerRow kLayers[] = {
    {kCharacter, 20}, {kClosingStep, 20}, {kLastStep, 20},
    {kSwitch, 10},    {kGlow, 30},        {kAmbient, 0},
};

// Every step of the sequence and the glow start hidden. kIdle, the switch and the ambient clip
// stay shown, so Start decides on kIdle alone.
constexpr uint32_t kHiddenAtEnter[] = {
    0x21101, kLastStep, kFirstStep,   0x21104, 0x21105, 0x21106, 0x21107, 0x21108, 0x21109, 0x2110A,
    0x2110B, 0x2110C,   kClosingStep, 0x2110F, 0x21110, 0x21111, 0x21115, 0x21116, kGlow,
};

// Each row gives where the hero walks to, and the facing he takes, before using the group or the
// switch.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCharacter, {247, 186}, 270},
    {kSwitch, {247, 180}, 180},
};

// Coming from room 0x80002 puts the hero at (28, 230) with facing 180.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom80002, {28, 230}, 180}};
// By the side the hero left for the travel map.
constexpr steps::CameFrom kFromEastEdge{0, {297, 195}, 90};
// The west edge is reached only through the exit that needs kPassageOpen and sets kWestSide to 1.
constexpr steps::CameFrom kFromWestEdge{0, {26, 131}, 315};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kCharacter, 0x06000000}, {kAmbient, 0x09000000}, {kSwitch, 0x04000000}};

}  // namespace

// Called by Start and by OperateSwitch, so the walk map, the priorities and the bands always
// change together.
void ChoosePassageWalkMap(CScene& scene, bool open) {
  steps::ChooseWalkMap(scene, open ? kOpenWalkMap : kClosedWalkMap);
  steps::SetPriorities(scene, kPriorities);
  // The bands are the same for both states; only the walk map depends on open.
  constexpr steps::WalkBand kBands[] = {{0, 239}, {135, 239}, {102, 173}, {0, 149}};
  steps::SetBands(scene, kBands);
}

}  // namespace room80001

int CRoom80001::Define() {
  using namespace room80001;
  static constexpr uint32_t kVars[] = {kPassageOpen, kSequenceDone, kCameFrom80001, kWestSide,
                                       kEastSide};
  return steps::StandardDefine(*this, kVars);
}

int CRoom80001::Enter() {
  using namespace room80001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW16");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  // Both walk maps are added here; ChoosePassageWalkMap only picks one of them.
  scene.AddRoomObject(0x8000011, kOpenWalkMap);
  scene.AddRoomObject(0x8000026, kClosedWalkMap);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetLinkFlags(5);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  // The 0 hides every listed clip.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlaySound(scene, kAmbientSoundB);
  steps::PlaySound(scene, kAmbientSoundA);
  steps::PlayClip(scene, kAmbient, {.fps = 5});
  steps::PlayClip(scene, kIdle, {.fps = 2, .frames = {1, 1, 1, 1, 1, 1, 1, 2}});
  // The base Enter runs last, after every object and sound exists.
  return CRoom::Enter();
}

int CRoom80001::Leave() { return steps::StandardLeave(*this); }

int CRoom80001::Start() {
  using namespace room80001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // Any nonzero value counts as done here, while OperateSwitch needs exactly 1.
  const bool sequenceDone = state->GetVar(kSequenceDone) != 0;
  steps::Show(scene, kIdle, sequenceDone ? 0 : 1);
  // Only 1 counts as open. Any other value, such as 0 or 2, gives the closed map and the switch on
  // its first frame.
  const bool open = state->GetVar(kPassageOpen) == 1;
  if (open) {
    steps::ToLastFrame(scene, kSwitch);
  } else {
    steps::ToFirstFrame(scene, kSwitch);
  }
  // With the passage open, the switch takes no clicks, so it cannot be closed again after a load.
  if (open) scene.RemoveInteractive(kSwitch, 0);
  if (sequenceDone) {
    // The texts the sequence used up are switched off again on each Start after it ran.
    steps::SwitchTexts(scene, kSequenceTexts, false);
  }
  ChoosePassageWalkMap(scene, open);
  // This placement comes first; the edge placements below override it.
  steps::PlaceByCameFrom(scene, kArrivals);
  // From the travel map, or a game saved here loaded: the edge of the side
  // the hero stands on, and the area's music.
  if (state->GetVar(kCameFrom10001) != 0 || state->GetVar(kCameFrom80001) != 0) {
    // Clearing this keeps a later arrival from 0x80002 from being placed at an edge.
    state->SetVar(kCameFrom10001, 0);
    if (state->GetVar(kEastSide) == 1) steps::PlaceAt(scene, kFromEastEdge);
    // Applied second, the west edge wins if both side variables were 1. The exits always set one
    // to 1 and the other to 0.
    if (state->GetVar(kWestSide) == 1) steps::PlaceAt(scene, kFromWestEdge);
    steps::StartMusic(scene, kTrack, 0, 0);
  }
  // This is set after the test above, so that test saw the value from before this Start.
  state->SetVar(kCameFrom80001, 1);
  // Walk points are set after the hero is placed and the walk map is chosen.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
