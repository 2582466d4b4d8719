// Room 0x20002's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the room from the variables and places
// the hero when it came through the door.
#include "rooms/area2/Room20002.h"

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// Clips and their entries in the order Enter creates them: a range of
// clips from consecutive entries, or all from the one entry.
struct ClipRange {
  uint32_t first, last, entry;
  bool oneEntry = false;
};
constexpr ClipRange kClipRanges[] = {
    {0x20701, 0x20704, 0x80701, true}, {0x20705, 0x20706, 0x80702, true},
    {0x20707, 0x20707, 0x80703},       {0x20708, 0x20708, 0x80704},
    {0x20709, 0x20709, 0x80705},       {0x2070A, 0x2070D, 0x80706},
    {0x2070E, 0x20714, 0x8070A},       {0x20715, 0x20717, 0x80711},
    {0x20719, 0x20719, 0x80715},       {0x2071A, 0x20723, 0x80716},
    {0x20724, 0x2072C, 0x80720},       {0x2072D, 0x2072D, 0x80703},
    {0x2072E, 0x2072E, 0x80704},       {0x2072F, 0x20732, 0x80729},
};

constexpr uint32_t kSitterClips[] = {0x20716, 0x20724};
constexpr uint32_t kGiverClips[] = {0x2071A, 0x2071B, 0x2071E, 0x2071D, 0x2071F, 0x2071C, 0x20720,
                                    0x20723, 0x20721, 0x20728, 0x2072B, 0x20729, 0x2072A, 0x2072C};
constexpr uint32_t kOtherClips[] = {0x20713, 0x2070E, 0x2070F, 0x20711, 0x20712,
                                    0x20714, 0x20710, 0x20727, 0x20722, 0x20726,
                                    0x20725, 0x2072F, 0x20730, 0x20731, 0x20732};

constexpr steps::CharacterRow kCharacters[] = {
    {kSitter, kSitterClips, 0x20716},
    {kGiver, kGiverClips, 0x20728},
    {kOther, kOtherClips, 0x20722},
};

constexpr steps::MouthRow kMouths[] = {
    {0x20716, 0x20724}, {0x2071B, 0x20728}, {0x2071C, 0x2072A}, {0x2071D, 0x2072C},
    {0x2071E, 0x20729}, {0x2071F, 0x20723}, {0x20720, 0x2072B}, {0x2070E, 0x20722},
    {0x2070F, 0x20725}, {0x20710, 0x20727}, {0x20711, 0x20726}, {0x20730, 0x2072F},
    {0x20732, 0x20731},
};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0601, {176, 33}, 23, 22, 0},   {0xE0602, {7, 125}, 6, 25, 10},
    {0xE0603, {80, 128}, 6, 21, 10},   {0xE0604, {182, 83}, 2, 9, 10},
    {0xE0605, {233, 83}, 2, 9, 10},    {0xE0606, {237, 124}, 5, 20, 10},
    {0xE0607, {255, 85}, 2, 9, 10},    {0xE0608, {309, 123}, 5, 20, 10},
    {0xE0609, {152, 72}, 20, 51, 0},   {0xE060A, {279, 51}, 43, 70, 0},
    {0xE060B, {0, 144}, 30, 13, 0},    {0xE060C, {60, 32}, 90, 132, 0},
    {0xE060D, {33, 136}, 24, 103, 10}, {0xE060E, {262, 130}, 27, 109, 10},
};

constexpr uint32_t kInteractive[] = {
    kTarget, kTargetDone, kDoor,   0x2072E, kPicture, 0xE0601, 0xE0609, 0xE060A, 0xE060B, 0xE060C,
    kPickUp, 0xE0602,     0xE0603, 0xE0604, 0xE0605,  0xE0606, 0xE0607, 0xE0608, 0xE060D, 0xE060E};

// Priority on, behind the planes given. Of the giver only its clips after
// the first are listed: the group and 0x2071A keep priority off.
constexpr steps::PriorityRow kPriorities[] = {
    {kDoor, 0x02000000},   {0x2072E, 0x02000000}, {0x2070A, 0x04000000}, {0x2070B, 0x04000000},
    {0x2070C, 0x04000000}, {0x2070D, 0x04000000}, {0x20719, 0x04000000}, {kShadow, 0x04000000},
    {kSitter, 0x04000000}, {kOther, 0x04000000},  {0x2071B, 0x04000000}, {0x2071E, 0x04000000},
    {0x2071D, 0x04000000}, {0x2071F, 0x04000000}, {0x2071C, 0x04000000}, {0x20720, 0x04000000},
    {0x20723, 0x04000000}, {0x20721, 0x04000000}, {0x20728, 0x04000000}, {0x2072B, 0x04000000},
    {0x20729, 0x04000000}, {0x2072A, 0x04000000}, {0x2072C, 0x04000000},
};

constexpr steps::PositionRow kPositions[] = {
    {0x20701, {5, 107}},       {0x20702, {77, 108}},  {0x20703, {235, 104}},  {0x20704, {306, 103}},
    {0x20705, {182, 72}},      {0x20706, {232, 72}},  {0x20709, {254, 75}},   {kTarget, {120, 161}},
    {kTargetDone, {120, 161}}, {kDoor, {187, 66}},    {0x2072E, {187, 66}},   {0x2070A, {154, 85}},
    {0x2070B, {154, 85}},      {0x2070C, {154, 85}},  {0x2070D, {154, 85}},   {kPickUp, {155, 140}},
    {0x20717, {141, 128}},     {0x20719, {248, 80}},  {kPicture, {211, 172}}, {kShadow, {142, 97}},
    {0x20716, {125, 117}},     {0x20724, {125, 117}},
};

// The room's planes, then every character's children on plane 20.
constexpr steps::LayerRow kLayers[] = {
    {0x20702, 33000}, {0x20703, 33000}, {0x2070A, 20}, {0x2070B, 20}, {0x2070C, 20},
    {0x2070D, 20},    {kPickUp, 10},    {0x20717, 20}, {0x20719, 10}, {kPicture, 33000},
    {kShadow, 0},     {0x20716, 20},    {0x20724, 20}, {0x2071A, 20}, {0x2071B, 20},
    {0x2071E, 20},    {0x2071D, 20},    {0x2071F, 20}, {0x2071C, 20}, {0x20720, 20},
    {0x20723, 20},    {0x20721, 20},    {0x20728, 20}, {0x2072B, 20}, {0x20729, 20},
    {0x2072A, 20},    {0x2072C, 20},    {0x20713, 20}, {0x2070E, 20}, {0x2070F, 20},
    {0x20711, 20},    {0x20712, 20},    {0x20714, 20}, {0x20710, 20}, {0x20727, 20},
    {0x20722, 20},    {0x20726, 20},    {0x20725, 20}, {0x2072F, 20}, {0x20730, 20},
    {0x20731, 20},    {0x20732, 20},
};

// Every character's children, then the others; the first shared speaking
// character stands visible in this room.
constexpr uint32_t kHiddenAtEnter[] = {
    0x20716, 0x20724, 0x2071A, 0x2071B, 0x2071E,     0x2071D, 0x2071F, 0x2071C, 0x20720,
    0x20723, 0x20721, 0x20728, 0x2072B, 0x20729,     0x2072A, 0x2072C, 0x20713, 0x2070E,
    0x2070F, 0x20711, 0x20712, 0x20714, 0x20710,     0x20727, 0x20722, 0x20726, 0x20725,
    0x2072F, 0x20730, 0x20731, 0x20732, kTargetDone, 0x2072E, 0x2070A, 0x2070B, 0x2070C,
    0x2070D, kPickUp, 0x20717, 0x20719, kShadow};
constexpr uint32_t kShownAtEnter[] = {0x20718};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kTarget, {187, 219}, 135}, {kTargetDone, {187, 219}, 135}, {kDoor, {212, 165}, 180},
    {0x2072E, {212, 165}, 180}, {kPickUp, {139, 229}, 270},     {kPicture, {197, 237}, 315},
    {0xE0601, {215, 165}, 135}, {0xE0602, {105, 220}, 90},      {0xE0603, {105, 220}, 45},
    {0xE0604, {215, 165}, 135}, {0xE0605, {215, 165}, 225},     {0xE0606, {185, 220}, 315},
    {0xE0607, {215, 165}, 225}, {0xE0608, {260, 167}, 315},     {0xE0609, {215, 165}, 90},
    {0xE060A, {260, 167}, 225}, {0xE060B, {105, 220}, 90},      {0xE060C, {105, 220}, 180},
    {0xE060D, {105, 220}, 45},  {0xE060E, {172, 237}, 270},
};

constexpr steps::CameFrom kArrivals[] = {{kCameFrom20001, {213, 171}, 0}};

}  // namespace
}  // namespace room20002

int CRoom20002::Define() {
  using namespace room20002;
  static constexpr uint32_t kVars[] = {0x70001, 0x70002,        0x70003,    0x70007,      0x70008,
                                       0x70009, 0x7000A,        0x7000B,    0x7000C,      0x7000D,
                                       0x7000E, kCameFrom20002, kClipTaken, kClipRevealed};
  static constexpr steps::ItemRow kItems[] = {
      {kRevealedItem, 0x400A1}, {kPickUpItem, 0x400A2}, {kPictureItem, 0x400A3}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000003}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom20002::BuildObjects() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  for (const ClipRange& range : kClipRanges) {
    for (uint32_t id = range.first; id <= range.last; ++id) {
      scene.AddRoomObject(range.entry + (range.oneEntry ? 0 : id - range.first), id);
    }
  }
  steps::AddSharedCharacters(scene);
  scene.AddRoomObject(0x405A1, kPicture);
  scene.AddRoomObject(0x405AB, kShadow);
  for (uint32_t id : {kTargetSound, kMiddleSound, kFirstSound}) {
    steps::AddSound(scene, id, steps::OwnEntry(id), 1);
  }
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::MakeShadow(scene, kShadow);
}

int CRoom20002::Enter() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW06");
  steps::UseWalkMap(scene, 0x60007, 0x8000007);
  BuildObjects();
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{27, 184}, {124, 239}};
  steps::SetBands(scene, kBands);
  if (CSprite* clip = steps::FindSprite(scene, 0x20719)) {
    clip->SetWalkMap(scene.GetWalkMap());
    clip->SetFootOffset(17, 97);
  }
  for (uint32_t id : {0x20719u, 0x2070Au, 0x2070Bu, 0x2070Cu, 0x2070Du, kSitter, kOther, kGiver}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetShadeMode(3);
  }
  steps::SetPositions(scene, kPositions);
  for (uint32_t id : kGiverClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(175, 110);
  }
  for (uint32_t id : kOtherClips) {
    const bool front = id == 0x20722 || id == 0x20725 || id >= 0x2072F;
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetPosition(front ? 162 : 160, front ? 92 : 91);
    }
  }
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::ShowAll(scene, kShownAtEnter, 1);
  const std::vector<int> lists[] = {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                    {3, 4, 5, 6, 7, 8, 9, 1, 2},
                                    {5, 6, 7, 8, 9, 1, 2, 3, 4},
                                    {7, 8, 9, 1, 2, 3, 4, 5, 6}};
  for (uint32_t i = 0; i < 4; ++i) {
    steps::SetFrameList(scene, 0x20701 + i, lists[i]);
  }
  for (uint32_t id : {0x20701u, 0x20702u, 0x20703u, 0x20704u, 0x20705u, 0x20706u, 0x20709u}) {
    steps::PlayClip(scene, id);
  }
  steps::StartMusic(scene, kTrack, 28, 134427);
  return CRoom::Enter();
}

int CRoom20002::Leave() { return steps::StandardLeave(*this); }

int CRoom20002::Start() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  state->SetVar(kCameFrom20002, 1);
  steps::Show(scene, kPicture, var(kRoom20002PictureTaken) == 0 ? 1 : 0);
  if (var(kClipRevealed) == 1 && var(kClipTaken) == 0) {
    steps::ToLastFrame(scene, kPickUp);
    steps::Show(scene, kPickUp, 1);
  }
  if (var(kSceneDone) == 1) {
    steps::ToLastFrame(scene, kTargetDone);
    steps::Swap(scene, kTargetDone, kTarget);
  } else {
    steps::ToFirstFrame(scene, kTarget);
  }
  steps::ShowDoor(scene, kDoorStep);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
