// Room 0x200001's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the stage the story has reached.
#include "rooms/small_areas/Room200001.h"

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room200001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room200001 {
namespace {

// Lists every variable Start reads or sets, including the given-items flag that room 0x100002 also
// reads, and the room's own came-from flag.
constexpr uint32_t kVariables[] = {
    kOpened,       kReacted,          kLastState,           kGone,
    kHeroAbove,    kHeroBelow,        kRoom200001GaveItems, kLastStateDue,
    kChangeADue,   kChangeBDue,       kChangeCDue,          kChangeDDue,
    kDepartureDue, kSaidFirstOfThree, kSaidSecondOfThree,   kSaidThirdOfThree,
    kOnUpper,      kCameFrom200001};

// The clips and pictures in the order Enter makes them; each comes from the
// entry of its own number.
constexpr uint32_t kObjects[] = {
    kHatch,  kLastClip,    kLastSceneTwin, kLastSceneEnd,    kFirstIdle, 0x21606,
    kListen, kIdle,        kReaction,      kPoseA,           kPoseB,     kPoseC,
    kPoseD,  0x2160E,      kLastScene,     0x21610,          0x21611,    0x21612,
    0x21613, 0x21614,      kHeroClip,      0x21616,          0x21617,    0x2161A,
    0x21618, 0x21619,      0x2161B,        kLastStateListen, 0x2161D,    kChangeAListen,
    0x10781, kLastPicture, kGonePicture,   kHeroShadow};

// Holds all of kObjects except the hatch, the hero clip, 0x10781, the last and gone pictures and
// the hero shadow; these clips belong to the character.
constexpr uint32_t kCharacterClips[] = {
    kLastClip, kLastSceneTwin,   kLastSceneEnd, kFirstIdle,    0x21606, kListen,
    kIdle,     kReaction,        kPoseA,        kPoseB,        kPoseC,  kPoseD,
    0x2160E,   kLastScene,       0x21610,       0x21611,       0x21612, 0x21613,
    0x21614,   0x21616,          0x21617,       0x2161A,       0x21618, 0x21619,
    0x2161B,   kLastStateListen, 0x2161D,       kChangeAListen};
// kListen is the listen clip until the last state, when Start swaps in kLastStateListen and moves
// the talk point to (147, 130).
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, kListen, POINT{176, 116}}};
// Both listen clips that Start can choose have a row here: 0x2161B goes with kLastStateListen, and
// 0x2161D with kChangeAListen.
constexpr steps::MouthRow kMouths[] = {
    {0x21613, 0x21618}, {0x21614, 0x21619},        {0x21610, 0x21616},         {0x21611, 0x21617},
    {0x21612, 0x2161A}, {0x2161D, kChangeAListen}, {0x2161B, kLastStateListen}};

// Both spots are interactive only once kGone is 1; otherwise Start removes them.
constexpr steps::HotspotRow kHotspots[] = {{kSpotHigh, {141, 87}, 15, 42, 10},
                                           {kSpotLow, {45, 159}, 31, 65, 0}};

// Made from their own entries.
constexpr steps::SoundRow kSounds[] = {
    {0xD0281, 1}, {kLastClipSound, 1}, {kItemsSound, 1}, {kHatchSound, 1}};

// Most character clips share 0x0B000000; kLastScene has 0x09000000 and the hatch 0x22000000, the
// largest value here. The remaining rows give no value.
constexpr steps::PriorityRow kPriorities[] = {
    {kLastSceneTwin},
    {kLastSceneEnd},
    {kFirstIdle},
    {0x21606},
    {kListen, 0x0B000000},
    {kIdle, 0x0B000000},
    {kReaction, 0x0B000000},
    {kPoseA, 0x0B000000},
    {kPoseB, 0x0B000000},
    {kPoseC, 0x0B000000},
    {kPoseD, 0x0B000000},
    {0x2160E},
    {kLastScene, 0x09000000},
    {0x21610, 0x0B000000},
    {0x21611, 0x0B000000},
    {0x21612, 0x0B000000},
    {kLastPicture},
    {0x21613, 0x0B000000},
    {0x21614, 0x0B000000},
    {0x21619, 0x0B000000},
    {0x21618, 0x0B000000},
    {0x21616, 0x0B000000},
    {0x21617, 0x0B000000},
    {0x2161A, 0x0B000000},
    {kHatch, 0x22000000},
    {0x2161D, 0x0B000000},
    {kChangeAListen, 0x0B000000},
};

// Many clips share (149, 110), so any of them that is swapped in shows at the same spot.
constexpr steps::PositionRow kPositions[] = {
    {kHatch, {42, 143}},        {kLastClip, {92, 8}},          {kLastSceneTwin, {104, 43}},
    {kLastSceneEnd, {104, 43}}, {kFirstIdle, {97, 43}},        {0x21606, {149, 110}},
    {kListen, {149, 110}},      {kIdle, {149, 110}},           {kReaction, {31, 28}},
    {kPoseA, {34, 32}},         {kPoseB, {139, 92}},           {kPoseC, {51, 37}},
    {kPoseD, {95, 114}},        {0x2160E, {149, 110}},         {kLastScene, {45, 36}},
    {0x21610, {149, 110}},      {0x21616, {149, 110}},         {0x21611, {149, 110}},
    {0x21617, {155, 118}},      {0x21612, {149, 110}},         {0x2161A, {153, 118}},
    {kLastPicture, {155, 65}},  {0x21613, {149, 110}},         {0x21614, {149, 110}},
    {0x21618, {153, 118}},      {0x21619, {153, 118}},         {kHeroClip, {204, 128}},
    {0x2161B, {130, 86}},       {kLastStateListen, {130, 86}}, {0x2161D, {64, 45}},
    {kChangeAListen, {64, 45}}, {kGonePicture, {143, 85}},     {kHeroShadow, {202, 203}}};

constexpr steps::LayerRow kLayers[] = {{kHatch, 33000}, {kGonePicture, 0}, {kSpotHigh, 10}};

// Every object Enter made but the hatch and the first idle clip.
constexpr uint32_t kHiddenAtEnter[] = {
    kLastClip,    kLastSceneTwin,   kLastSceneEnd, 0x21606,        kListen, kIdle,
    kReaction,    kPoseA,           kPoseB,        kPoseC,         kPoseD,  0x2160E,
    kLastScene,   0x21610,          0x21611,       0x21612,        0x21613, 0x21614,
    kHeroClip,    0x21616,          0x21617,       0x2161A,        0x21618, 0x21619,
    0x2161B,      kLastStateListen, 0x2161D,       kChangeAListen, 0x10781, kLastPicture,
    kGonePicture, kHeroShadow};

constexpr steps::CameFrom kArrivals[] = {{kCameFrom10001, {50, 132}, 270}};

// Before the last state: the character and the hatch walked to from the
// strip.
constexpr steps::WalkPointRow kPuzzleWalkPoints[] = {{kCharacter, {230, 210}, 135},
                                                     {kHatch, {230, 210}, 90}};
constexpr steps::WalkPointRow kSpotWalkPoints[] = {{kSpotLow, {90, 233}, 90},
                                                   {kSpotHigh, {183, 228}, 135}};

}  // namespace

// Every map switch in Start goes through here, so the bands are applied again after the new map,
// as Enter does after choosing the upper map.
void UseMapWithBands(CScene& scene, uint32_t mapId) {
  steps::ChooseWalkMap(scene, mapId);
  steps::SetBands(scene, kBands);
}

}  // namespace room200001

int CRoom200001::Define() {
  using namespace room200001;
  static constexpr steps::ItemRow kItems[] = {{kFirstItem, 0x40261}, {kSecondItem, 0x40262}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000D}};
  return steps::StandardDefine(*this, kVariables, kItems, kTracks);
}

int CRoom200001::Enter() {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW21");
  steps::AddOwnEntryObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  for (uint32_t id : {kOpenWalkMap, kStripWalkMap, kUpperWalkMap}) {
    // Each walk map's object comes from the entry built from 0x8000000 and the map id's low byte,
    // just as room 0x100001 pairs 0x60014 with 0x8000014.
    scene.AddRoomObject(0x8000000 | (id & 0xFF), id);
  }
  // The upper map is chosen before the hero clip is handed scene.GetWalkMap(), so the upper map is
  // the one the clip receives.
  steps::ChooseWalkMap(scene, kUpperWalkMap);
  if (CSprite* clip = steps::FindSprite(scene, kHeroClip)) {
    clip->SetFootOffset(26, 82);
    clip->SetWalkMap(scene.GetWalkMap());
  }
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  const uint32_t interactive[] = {kCharacter, kHatch};
  steps::AddInteractive(scene, interactive);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetLinkFlags(21);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kHeroShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // After the hide above, the first idle clip is the only character clip on show, and it plays at
  // three frames a second.
  steps::PlayClip(scene, kFirstIdle, {.fps = 3});
  steps::StartMusic(scene, kTrack, 0, 0);
  return CRoom::Enter();
}

int CRoom200001::Leave() { return steps::StandardLeave(*this); }

int CRoom200001::Start() {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The lambda reads the state on every call, so the kOpened value set inside the kGone branch is
  // seen by the hatch test further down.
  auto var = [&state](uint32_t id) { return state.GetVar(id); };
  steps::ShowHero(scene, 1);
  if (var(kHeroAbove) == 1) steps::SetLayer(scene, kCharacter, 33000);
  // If both flags are 1, the later assignment wins and the character ends on layer 10.
  if (var(kHeroBelow) == 1) steps::SetLayer(scene, kCharacter, 10);
  // The group may be null. It is used only in the last-state branch, which then skips setting the
  // talk point and the listen clip.
  CSpriteGroup* group = steps::FindGroup(scene, kCharacter);
  if (var(kLastState) == 1) {
    steps::Show(scene, kFirstIdle, 0);
    steps::Show(scene, kLastClip, 1);
    steps::ToLastFrame(scene, kLastClip);
    steps::Show(scene, kLastPicture, 1);
    if (group != nullptr) {
      group->SetTalkPoint(147, 130);
      group->SetListenClip(kLastStateListen);
    }
    // In the last state, the walk map follows kOpened; the kGone branch below may still switch it
    // to the open map.
    UseMapWithBands(scene, var(kOpened) == 1 ? kOpenWalkMap : kUpperWalkMap);
    steps::SetWalkPoints(scene, kLastStateWalkPoints);
  } else {
    // Before the last state, kIdle takes the first idle clip's place once the character has
    // reacted.
    if (var(kReacted) == 1) steps::Swap(scene, kIdle, kFirstIdle);
    steps::SetWalkPoints(scene, kPuzzleWalkPoints);
  }
  if (var(kGone) == 1) {
    // kGone implies an opened hatch, so kOpened is raised here and the hatch test below shows the
    // hatch open.
    state.SetVar(kOpened, 1);
    const uint32_t spots[] = {kSpotHigh, kSpotLow};
    steps::AddInteractive(scene, spots);
    // 33010 puts the low spot 10 above the hatch's layer of 33000.
    steps::SetLayer(scene, kSpotLow, 33010);
    steps::ShowAll(scene, {kFirstIdle, kLastClip}, 0);
    steps::Show(scene, kGonePicture, 1);
    UseMapWithBands(scene, kOpenWalkMap);
    steps::SetWalkPoints(scene, kHatchOpenWalkPoint);
  } else {
    scene.RemoveInteractive(kSpotHigh, 0);
    scene.RemoveInteractive(kSpotLow, 0);
  }
  // Only an arrival through the travel map finds the own flag cleared.
  if (var(kLastState) == 1 && var(kCameFrom200001) == 0 && var(kRoom200001GaveItems) == 1) {
    // kGone is set after its branch above has already run, so the gone stage appears only from the
    // next Start on.
    state.SetVar(kGone, 1);
  }
  // An opened hatch jumps to its last frame and can no longer be acted on; a closed hatch rests on
  // its first frame.
  if (var(kOpened) != 0) {
    steps::ToLastFrame(scene, kHatch);
    scene.RemoveInteractive(kHatch, 0);
  } else {
    steps::ToFirstFrame(scene, kHatch);
  }
  // The flag is raised after the test above has read it, so this visit's own arrival never
  // satisfies that test.
  state.SetVar(kCameFrom200001, 1);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kSpotWalkPoints);
  return CRoom::Start();
}
