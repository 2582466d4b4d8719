#include "rooms/opening/Room20007.h"

#include <vector>

#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20007Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20007 {
namespace {

// Declared in this order; the came-from flag after the item.
constexpr uint32_t kVars[] = {
    kDoorOpen,    kCornerScene, kGiftShown, kGiftTaken,      kSceneFlag,    kSentBack,
    kAsk12128A,   kAsk12128B,   kAsk12116A, kAsk12116B,      kClose12019A,  kClose12019B,
    kClose12019C, kClose12019D, 0xC000C,    VarNewsPending2, kCameFrom20007};
constexpr steps::ItemRow kItems[] = {{kGift, 0x40141}};
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000B}};

// Clips and their entries, in the order Enter creates them (0x20C31 is a
// second object of the entry of 0x20C19).
struct ClipRange {
  uint32_t first, last, entry;
};
constexpr ClipRange kClipRanges[] = {
    {0x20C01, 0x20C19, 0x80C01}, {0x20C31, 0x20C31, 0x80C19}, {0x20C1A, 0x20C24, 0x80C1A},
    {0x20C29, 0x20C29, 0x80C29}, {0x20C25, 0x20C28, 0x80C25}, {0x20C2A, 0x20C30, 0x80C2A},
};

constexpr uint32_t kKeeperClips[] = {
    0x20C01,          0x20C04, 0x20C05,          0x20C0B,     kKeeperGiftGesture,
    kReaction,        0x20C08, 0x20C09,          0x20C0A,     kKeeperFirstGesture,
    kKeeperPose,      0x20C15, 0x20C16,          0x20C17,     0x20C18,
    kKeeperListen,    0x20C31, kKeeperRest,      kKeeperLean, 0x20C1C,
    0x20C1E,          0x20C1F, 0x20C1D,          0x20C20,     0x20C2B,
    kKeeperAfterPose, 0x20C2D, kKeeperAfterLean, 0x20C2F,     0x20C30};
constexpr uint32_t kVisitorClips[] = {0x20C21, 0x20C22, 0x20C23, 0x20C25, kVisitorListen};
constexpr uint32_t kVoiceClips[] = {kVoiceClip};
constexpr steps::CharacterRow kCharacters[] = {
    {kKeeper, kKeeperClips, kKeeperListen, POINT{102, 80}},
    {kVisitor, kVisitorClips, kVisitorListen},
    {kVoice, kVoiceClips, kVoiceClip},
};

// Clip -> its mouth clip.
constexpr steps::MouthRow kMouths[] = {
    {0x20C08, 0x20C30},       {0x20C09, kKeeperAfterPose}, {kKeeperFirstGesture, 0x20C2B},
    {0x20C15, 0x20C31},       {0x20C16, 0x20C2D},          {0x20C17, kKeeperAfterLean},
    {0x20C18, 0x20C2F},       {0x20C1D, 0x20C2B},          {0x20C20, kKeeperRest},
    {0x20C21, 0x20C25},       {0x20C22, 0x20C25},          {0x20C23, kVisitorListen},
    {kVoiceClip, kVoiceClip}, {kHeroAfterScene, 0x20C29},  {kHeroPoseClip, 0x20C28}};

constexpr steps::PositionRow kPositions[] = {
    {0x20C01, {62, 84}},
    {0x20C04, {62, 84}},
    {0x20C05, {62, 84}},
    {0x20C0B, {62, 84}},
    {kKeeperGiftGesture, {54, -5}},
    {kReaction, {5, 0}},
    {0x20C08, {-5, 23}},
    {0x20C09, {-5, 23}},
    {0x20C0A, {-5, 23}},
    {kKeeperFirstGesture, {-5, 23}},
    {kKeeperPose, {-5, 23}},
    {0x20C15, {-5, 23}},
    {0x20C16, {-5, 23}},
    {0x20C17, {-5, 23}},
    {0x20C18, {-5, 23}},
    {kKeeperListen, {-5, 23}},
    {0x20C31, {-5, 23}},
    {kKeeperRest, {-5, 23}},
    {kKeeperLean, {-5, 23}},
    {0x20C1C, {-5, 23}},
    {0x20C1E, {-5, 23}},
    {0x20C1F, {-5, 23}},
    {0x20C1D, {-5, 23}},
    {0x20C20, {62, 89}},
    {0x20C2B, {179, 23}},
    {kKeeperAfterPose, {59, 23}},
    {0x20C2D, {59, 23}},
    {kKeeperAfterLean, {59, 23}},
    {0x20C2F, {59, 23}},
    {0x20C30, {62, 84}},
    {0x20C21, {109, 68}},
    {0x20C22, {109, 68}},
    {0x20C23, {109, 68}},
    {0x20C25, {109, 68}},
    {kVisitorListen, {109, 69}},
    {kVoiceClip, {285, 50}},
    {kDecorationA, {27, 25}},
    {kDecorationB, {0, 49}},
    {kDoor, {225, 161}},
    {kCorner, {249, 85}},
    {kGiftClip, {123, 107}},
    {kSceneClimb, {210, 35}},
    {kSceneReach, {210, 35}},
    {kSceneHold, {210, 35}},
    {kSceneLast, {210, 35}},
    {kHeroAfterScene, {239, 65}},
    {0x20C29, {239, 65}},
    {kHeroPoseClip, {124, 94}},
    {0x20C28, {124, 94}},
    {kKeeperPicture, {59, 64}},
    {kVisitorPicture, {202, 63}},
    {kVisitorShadow, {111, 197}},
};

constexpr steps::LayerRow kLayers[] = {
    {kKeeper, 20},       {0x20C21, 40},        {0x20C22, 40},         {0x20C23, 40},
    {0x20C25, 40},       {kVisitorListen, 40}, {kDecorationB, 0},     {kDoor, 0},
    {kCorner, 40},       {kGiftClip, 25},      {kSceneClimb, 50},     {kSceneReach, 39},
    {kSceneHold, 39},    {kSceneLast, 50},     {kHeroAfterScene, 40}, {0x20C29, 40},
    {kHeroPoseClip, 40}, {0x20C28, 40},        {kKeeperPicture, 10},  {kVisitorPicture, 30},
    {kHeroShadow, 30},   {kVisitorShadow, 0},
};

// Priority planes (none given: the ones it has).
constexpr steps::PriorityRow kPriorities[] = {
    {kKeeper, 0x3000000},
    {kVisitor, 0x2000000},
    {kDoor},
    {kCorner},
    {kGiftClip},
    {kHeroPoseClip, 0x2000000},
    {0x20C28, 0x2000000},
    {kKeeperPicture},
    {kHeroShadow, 0x2000000},
    {kVisitorShadow, 0x2000000},
};

// One band covers every row of the room.
constexpr steps::WalkBand kBands[] = {{0, 239}};

// Hero clips scaled by the walk map, with their foot offsets.
constexpr steps::PositionRow kFootOffsets[] = {
    {kSceneClimb, {25, 127}}, {kSceneReach, {25, 127}},    {kSceneHold, {25, 127}},
    {kSceneLast, {25, 127}},  {kHeroAfterScene, {9, 104}}, {0x20C29, {9, 104}},
};

constexpr steps::HotspotRow kHotspots[] = {
    {kHandOverSpot, {203, 65}, 12, 11, 25}, {0xE0B02, {282, 136}, 37, 30, 0},
    {0xE0B0E, {7, 112}, 28, 37, 0},         {0xE0B03, {78, 121}, 20, 9, 0},
    {kShelfSpot, {160, 165}, 27, 30, 15},   {0xE0B05, {265, 157}, 8, 13, 0},
    {0xE0B06, {220, 135}, 8, 13, 0},        {0xE0B07, {305, 222}, 14, 17, 0},
    {0xE0B08, {122, 187}, 8, 16, 0},        {0xE0B09, {34, 191}, 35, 13, 0},
    {0xE0B0A, {0, 150}, 8, 12, 0},          {0xE0B0B, {8, 155}, 8, 8, 0},
    {0xE0B0C, {40, 139}, 5, 13, 0},         {0xE0B0D, {60, 111}, 7, 13, 0},
};

constexpr uint32_t kInteractive[] = {
    kCorner, kKeeper,       kVisitor, kGiftClip,  kKeeperPicture, kVisitorPicture, 0xE0B02,
    0xE0B0E, kHandOverSpot, 0xE0B03,  kShelfSpot, 0xE0B05,        0xE0B06,         0xE0B07,
    0xE0B08, 0xE0B09,       0xE0B0A,  0xE0B0B,    0xE0B0C,        0xE0B0D};

// Enter hides every clip of the characters but the keeper's rest clip, and
// these.
constexpr uint32_t kHiddenObjects[] = {kGiftClip,  kSceneClimb,     kSceneReach, kSceneHold,
                                       kSceneLast, kHeroAfterScene, 0x20C29,     kHeroPoseClip,
                                       0x20C28,    kVisitorPicture, kHeroShadow, kVisitorShadow};
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (uint32_t id : kKeeperClips) {
    if (id != kKeeperRest) hidden.push_back(id);
  }
  hidden.insert(hidden.end(), std::begin(kVisitorClips), std::end(kVisitorClips));
  hidden.insert(hidden.end(), std::begin(kHiddenObjects), std::end(kHiddenObjects));
  return hidden;
}();

// In the order Start gives them.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCorner, {233, 171}, 225},         {kGiftClip, {207, 207}, 135},
    {kKeeperPicture, {207, 207}, 135},  {kHandOverSpot, {240, 162}, 135},
    {kVisitorPicture, {240, 162}, 135}, {0xE0B03, {135, 221}, 135},
    {kShelfSpot, {207, 207}, 135},      {0xE0B05, {245, 185}, 225},
    {0xE0B06, {245, 160}, 135},         {0xE0B07, {226, 210}, 315},
    {0xE0B08, {135, 221}, 180},         {0xE0B09, {94, 223}, 45},
    {0xE0B0A, {46, 201}, 135},          {0xE0B0B, {46, 201}, 135},
    {0xE0B0C, {46, 201}, 180},          {0xE0B0D, {46, 201}, 180},
    {0xE0B02, {255, 200}, 315},         {0xE0B0E, {46, 201}, 135},
    {kKeeper, {140, 221}, 135},         {kVisitor, {220, 193}, 90},
};

// The one way in, from the hub.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom20006, .position = {238, 186}, .facing = 45}};

// The sounds: the keeper's reaction, the corner's, the hum Enter starts and
// the keeper's gesture.
constexpr steps::SoundRow kSounds[] = {
    {kReactionSound, 1}, {kCornerSound, 1}, {kHumSound, 0}, {kGestureSound, 1}};

}  // namespace

int CRoom20007::Define() { return steps::StandardDefine(*this, kVars, kItems, kTracks); }

void CRoom20007::BuildObjects() {
  CScene& scene = steps::SceneOf(*this);
  for (const ClipRange& range : kClipRanges) {
    for (uint32_t id = range.first; id <= range.last; ++id) {
      scene.AddRoomObject(range.entry + (id - range.first), id);
    }
  }
  static constexpr uint32_t kPictures[] = {kKeeperPicture, kVisitorPicture, kHeroShadow,
                                           kVisitorShadow};
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0x800000A, kWalkMap);
  scene.SetWalkMap(steps::FindWalkMap(scene, kWalkMap));
  steps::AddHotspots(scene, kHotspots);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom20007::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW11");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  CWalkMap* walkMap = scene.GetWalkMap();
  for (const steps::PositionRow& foot : kFootOffsets) {
    if (CSprite* sprite = steps::FindSprite(scene, foot.id)) {
      sprite->SetWalkMap(walkMap);
      sprite->SetFootOffset(foot.position.x, foot.position.y);
    }
  }
  steps::MakeShadow(scene, kHeroShadow);
  steps::MakeShadow(scene, kVisitorShadow);
  scene.AddRoomObject(0, kAmbientTimer);
  scene.AddRoomObject(0, kRestTimer);
  steps::StartTimer(scene, kRestTimer, 3000, 10000);
  steps::SetPositions(scene, kPositions);
  for (uint32_t id : {kKeeperGiftGesture, kReaction}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->UpdateScale(163.3f, 1);
  }
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* keeper = steps::FindSprite(scene, kKeeper)) keeper->SetLinkFlags(5);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kKeeperRest, {.repeat = 1, .fps = 2, .frames = {1, 1, 1, 2, 1}});
  for (uint32_t id : {kDecorationA, kDecorationB}) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kHumSound);
  steps::StartMusic(scene, kTrack, 24039, 162692);
  return CRoom::Enter();
}

int CRoom20007::Leave() { return steps::StandardLeave(*this); }

int CRoom20007::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  if (state->GetVar(kGiftShown) == 1) {
    steps::Show(scene, kGiftClip, state->GetVar(kGiftTaken) == 0 ? 1 : 0);
    steps::ToLastFrame(scene, kGiftClip);
  }
  steps::Show(scene, kCorner, state->GetVar(kCornerScene) == 1 ? 0 : 1);
  steps::ToLastFrame(scene, kDoor);
  state->SetVar(kDoorOpen, 1);
  state->SetVar(kCameFrom20007, 1);
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom20006 && state->GetVar(kDirectMove) == 1) {
    steps::Show(scene, kVisitorListen, 1);
    steps::Show(scene, kVisitorPicture, 1);
    steps::ShowHero(scene, 1);
    steps::InputOff(scene);
    steps::AnnounceNews(scene, VarNewsPending);
  }
  if (state->GetVar(kKeeperGone) == 1) {
    steps::Show(scene, kVisitorListen, 1);
    steps::Show(scene, kVisitorPicture, 1);
    if (CSpriteGroup* keeper = steps::FindGroup(scene, kKeeper)) keeper->SetListenClip(kKeeperRest);
    if (state->GetVar(kDirectMove) == 0) steps::StartTimer(scene, kAmbientTimer, 100, 200);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

}  // namespace room20007
