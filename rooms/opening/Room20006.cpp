// Room 0x20006: its variables and items, the objects it builds on entry,
// and what leaving releases.
#include "rooms/opening/Room20006.h"

#include <algorithm>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20006 {

// The clip entries of PW10, first to last, in the order they are loaded.
constexpr std::pair<uint32_t, uint32_t> kClipRanges[] = {
    {0x80B01, 0x80B07}, {0x80B09, 0x80B33}, {0x80B42, 0x80B51},
    {0x80B57, 0x80B68}, {0x80B6B, 0x80B91},
};
constexpr uint32_t kPictures[] = {0x10621, 0x10622, 0x10623, 0x10624, 0x10625,
                                  0x10626, 0x10627, 0x10628, 0x1062A, 0x1062B};
// Clip 0x20B1C shows the picture of 0x20B78.
constexpr uint32_t kGirlStill = 0x20B1C;
constexpr uint32_t kGirlStillEntry = 0x80B78;

constexpr uint32_t kFirstSound = 0xD0121;
constexpr uint32_t kLastSound = 0xD0125;

// The characters, in the order they are made, their clips in the order
// they are added.
constexpr uint32_t kHostClips[] = {0x20B01, 0x20B07, 0x20B09, 0x20B8E, 0x20B0B, 0x20B10, 0x20B11,
                                   0x20B12, 0x20B13, 0x20B14, 0x20B16, 0x20B17, 0x20B18, 0x20B19,
                                   0x20B1A, 0x20B31, 0x20B33, 0x20B42, 0x20B46, 0x20B68, 0x20B80,
                                   0x20B81, 0x20B82, 0x20B83, 0x20B84, 0x20B85, 0x20B86, 0x20B87,
                                   0x20B89, 0x20B88, 0x20B8A, 0x20B8B, 0x20B8C, 0x20B8D};
constexpr uint32_t kPainterClips[] = {0x20B02, 0x20B03, 0x20B04, 0x20B05, 0x20B06, 0x20B0C, 0x20B0E,
                                      0x20B22, 0x20B23, 0x20B32, 0x20B45, 0x20B47, 0x20B91, 0x20B48,
                                      0x20B43, 0x20B5C, 0x20B5D, 0x20B5E, 0x20B5F, 0x20B6F, 0x20B71,
                                      0x20B70, 0x20B72, 0x20B73, 0x20B74, 0x20B75, 0x20B76};
constexpr uint32_t kKeeperClips[] = {0x20B15, 0x20B24, 0x20B25, 0x20B49, 0x20B26, 0x20B27,
                                     0x20B28, 0x20B29, 0x20B2A, 0x20B2B, 0x20B2C, 0x20B2D,
                                     0x20B2E, 0x20B2F, 0x20B57, 0x20B58, 0x20B59, 0x20B5A,
                                     0x20B5B, 0x20B77, 0x20B6B, 0x20B6C, 0x20B6D, 0x20B6E};
constexpr uint32_t kGirlClips[] = {0x20B1C, 0x20B1D, 0x20B1E, 0x20B60, 0x20B61, 0x20B62,
                                   0x20B63, 0x20B64, 0x20B65, 0x20B66, 0x20B78, 0x20B79,
                                   0x20B7A, 0x20B7B, 0x20B7C, 0x20B7D, 0x20B7E, 0x20B7F,
                                   0x20B1F, 0x20B20, 0x20B67, 0x20B21};
constexpr uint32_t kKeeperAideClips[] = {0x20B0D, 0x20B44};
constexpr uint32_t kArrivalCastClips[] = {0x20B4A, 0x20B4B, 0x20B4C, 0x20B4D, 0x20B4E,
                                          0x20B4F, 0x20B90, 0x20B50, 0x20B51};
constexpr steps::CharacterRow kCharacters[] = {
    {kHost, kHostClips, 0x20B68},
    {kPainter, kPainterClips, 0x20B70, POINT{90, 67}},
    {kKeeper, kKeeperClips, 0x20B58, POINT{480, 42}},
    {kGirl, kGirlClips, 0x20B78},
    {kKeeperAide, kKeeperAideClips},
    {kArrivalCast, kArrivalCastClips, 0x20B4F},
};

// Speaking bodies and the clips shown while their mouths are open.
constexpr steps::MouthRow kMouths[] = {
    {0x20B07, 0x20B88}, {0x20B09, 0x20B89}, {0x20B8E, 0x20B68}, {0x20B31, 0x20B87},
    {0x20B80, 0x20B81}, {0x20B82, 0x20B83}, {0x20B84, 0x20B85}, {0x20B8B, 0x20B8A},
    {0x20B8C, 0x20B8D}, {0x20B03, 0x20B73}, {0x20B04, 0x20B74}, {0x20B05, 0x20B75},
    {0x20B06, 0x20B76}, {0x20B0C, 0x20B72}, {0x20B22, 0x20B6F}, {0x20B47, 0x20B91},
    {0x20B5E, 0x20B70}, {0x20B5F, 0x20B71}, {0x20B2B, 0x20B5B}, {0x20B2C, 0x20B77},
    {0x20B2D, 0x20B5A}, {0x20B2E, 0x20B6B}, {0x20B2F, 0x20B6D}, {0x20B57, 0x20B6E},
    {0x20B59, 0x20B6C}, {0x20B1D, 0x20B1D}, {0x20B1E, 0x20B78}, {0x20B60, 0x20B79},
    {0x20B61, 0x20B7A}, {0x20B62, 0x20B7B}, {0x20B63, 0x20B7C}, {0x20B64, 0x20B7D},
    {0x20B65, 0x20B7E}, {0x20B66, 0x20B7F}, {0x20B51, 0x20B90},
};

// Placed in this order: the characters' clips move with their characters.
const std::vector<steps::PositionRow>& Placements() {
  static const std::vector<steps::PositionRow> placements = [] {
    std::vector<steps::PositionRow> p = {{0x100121, {195, 30}}};
    for (uint32_t id : {0x20B09, 0x20B80, 0x20B81}) p.push_back({id, {204, 31}});
    for (uint32_t id : {0x20B10, 0x20B12, 0x20B14, 0x20B16, 0x20B82, 0x20B83, 0x20B84, 0x20B85,
                        0x20B86, 0x20B89, 0x20B8C, 0x20B8D}) {
      p.push_back({id, {204, 30}});
    }
    p.push_back({0x20B88, {195, 31}});
    p.push_back({0x100122, {67, 81}});
    for (uint32_t id : {0x20B22, 0x20B91, 0x20B6F, 0x20B70, 0x20B71}) p.push_back({id, {67, 83}});
    p.push_back({0x20B73, {67, 84}});
    for (uint32_t id : {0x20B0C, 0x20B72, 0x20B74, 0x20B75, 0x20B76}) p.push_back({id, {67, 82}});
    p.push_back({0x100124, {412, 47}});
    for (uint32_t id : kKeeperClips) {
      const bool low = id == 0x20B25 || id == 0x20B49;
      const bool right = id == 0x20B2C || id == 0x20B6E || id == 0x20B77;
      p.push_back({id, low ? POINT{472, 73} : right ? POINT{457, 46} : POINT{451, 46}});
    }
    for (uint32_t id : kArrivalCastClips) {
      p.push_back({id, id == 0x20B50 ? POINT{126, 140} : POINT{160, 49}});
    }
    const steps::PositionRow rest[] = {
        {0x20B30, {472, 85}}, {0x20B43, {62, 97}},  {0x20B44, {469, 74}},  {0x20B0D, {452, 72}},
        {0x20B0F, {18, 54}},  {0x20B1B, {203, 71}}, {0x20B0A, {453, 80}},  {0x10621, {85, 91}},
        {0x10622, {376, 78}}, {0x10623, {220, 65}}, {0x10624, {207, 70}},  {0x10625, {207, 85}},
        {0x10626, {354, 78}}, {0x10627, {84, 71}},  {0x10628, {121, 140}}, {0x1062B, {65, 155}},
    };
    p.insert(p.end(), std::begin(rest), std::end(rest));
    return p;
  }();
  return placements;
}

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0A01, {517, 122}, 35, 11, 40}, {0xE0A02, {154, 21}, 21, 34, 0},
    {0xE0A03, {155, 60}, 26, 14, 0},   {0xE0A04, {234, 95}, 15, 21, 0},
    {0xE0A05, {289, 38}, 20, 28, 0},   {0xE0A06, {565, 47}, 30, 50, 0},
    {0xE0A07, {362, 37}, 155, 32, 0},
};

constexpr steps::LayerRow kLayers[] = {
    {0x20B0F, 20},  {0x10623, 10},  {0x10625, 10},  {0x20B43, 10}, {0x20B0A, 45},
    {0x10627, 0},   {0x1062B, 0},   {0x10628, 10},  {0x10621, 0},  {0x100123, 35},
    {0x100124, 50}, {0x100122, 10}, {0x100165, 10}, {0x20B44, 43}, {0x20B0D, 41},
    {0x20B49, 42},  {0x20B25, 42},  {0x20B8F, 55},  {0x1062A, 52},
};

constexpr uint32_t kTappable[] = {
    0x100121, 0x100122, 0x100123, 0x100124, 0x100129, 0x10626, 0x10622, 0x10623,
    0x20B0F,  0x20B43,  0x10628,  0x10627,  0x10621,  0x20B0A, 0x10625, 0x20B1D,
    0xE0A02,  0xE0A03,  0xE0A04,  0xE0A05,  0xE0A01,  0xE0A07,
};

// What Enter leaves on screen; it hides every other clip and picture.
constexpr uint32_t kLeftShown[] = {0x20B0A, 0x20B0D, 0x20B0E, 0x20B0F, 0x20B27, 0x20B33,
                                   0x20B43, 0x20B44, 0x20B49, 0x10622, 0x10623};

// Frame rates Enter gives.
struct FpsRow {
  uint32_t id;
  int fps;
};
constexpr FpsRow kFps[] = {{0x20B0E, 3}, {0x20B32, 1}, {0x20B1D, 1}, {0x20B78, 1},
                           {0x20B1C, 1}, {0x20B0A, 3}, {0x20B49, 1}};

// Stored frame lists (their modes stay as they are).
const std::vector<int> kPainterTalkFrames = {3, 4, 1, 2, 1,  4, 9, 10, 1,  3, 1,
                                             2, 4, 2, 1, 10, 4, 3, 2,  10, 1};
const std::vector<int> kKeeperTalkFrames = {6, 2, 3, 4, 1, 7, 9, 8, 4, 5, 7,
                                            1, 9, 2, 1, 3, 4, 5, 6, 7, 8};

// Each clip, in creation order (the entry of the same number but one).
std::vector<uint32_t> Clips() {
  std::vector<uint32_t> clips;
  for (auto [first, last] : kClipRanges) {
    for (uint32_t entry = first; entry <= last; ++entry) clips.push_back(entry - 0x60000);
  }
  return clips;
}

// The clips, then the pictures, each from its entry.
const std::vector<steps::ObjectRow>& Objects() {
  static const std::vector<steps::ObjectRow> objects = [] {
    std::vector<steps::ObjectRow> rows;
    for (uint32_t clip : Clips()) {
      rows.push_back({clip, clip == kGirlStill ? kGirlStillEntry : steps::OwnEntry(clip)});
    }
    for (uint32_t picture : kPictures) rows.push_back({picture, steps::OwnEntry(picture)});
    return rows;
  }();
  return objects;
}

// The clips, then the pictures, but those left shown.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden = Clips();
  hidden.insert(hidden.end(), std::begin(kPictures), std::end(kPictures));
  std::erase_if(hidden, [](uint32_t id) {
    return std::ranges::find(kLeftShown, id) != std::end(kLeftShown);
  });
  return hidden;
}();

int CRoom20006::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id :
       {0xB0001, 0xB0002, 0xB0003, 0xB0004, 0xB0005, 0xB0006, 0xB000A, 0xB000B, 0xB000C, 0xB000E,
        0xB000D, 0xB000F, 0xB0010, 0xB0011, 0xB0012, 0xB0013, 0xB0014, 0xB0016, 0xB0018, 0xB0019,
        0xB001A, 0xB001B, 0xB001D, 0xB001E, 0xB001F, 0xB0015, 0xB0017, 0xB001C, 0xB0020}) {
    state->InitVar(id, 0);
  }
  for (uint32_t id = 0xB0022; id <= 0xB0030; ++id) state->InitVar(id, 0);
  // The story's phase flags; the first phase holds from the start.
  for (uint32_t id = 0xD0000005; id <= 0xD0000009; ++id) state->InitVar(id, 0);
  state->SetVar(VarStoryPhaseOne, 1);
  for (uint32_t n = 0; n < 16; ++n) state->DefineItem(0xA0121 + n, 0x40121 + n);
  state->InitVar(kCameFrom20006, 0);
  state->InitVar(kOpeningArrival, 0);
  return CRoom::Define();
}

int CRoom20006::Enter() {
  if (!HasScene()) return CRoom::Enter();
  CScene& scene = Scene();
  const std::vector<uint32_t> clips = Clips();
  for (uint32_t clip : clips) scene.LoadRoomEntry(steps::OwnEntry(clip), kArchive);
  for (uint32_t picture : kPictures) scene.LoadRoomEntry(steps::OwnEntry(picture), kArchive);
  for (uint32_t sound = kFirstSound; sound <= kLastSound; ++sound) {
    scene.LoadRoomEntry(sound + 0x730000, kArchive);
  }
  steps::AddObjects(scene, Objects());
  steps::AddSharedCharacters(scene);
  scene.AddRoomObject(0, kAmbientTimer);
  steps::StartTimer(scene, kAmbientTimer, 5000, 20000);
  for (uint32_t sound = kFirstSound; sound <= kLastSound; ++sound) {
    scene.AddRoomObject(sound + 0x730000, sound);
  }
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  for (uint32_t group : {kPainter, kKeeper, kHost}) {
    if (CSprite* sprite = steps::FindSprite(scene, group)) sprite->SetLinkFlags(5);
  }
  if (CSprite* sprite = steps::FindSprite(scene, kGirl)) sprite->SetLinkFlags(9);
  steps::SetPositions(scene, Placements());
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kTappable);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (const FpsRow& row : kFps) steps::SetPlayback(scene, row.id, {.fps = row.fps});
  steps::SetPlayback(scene, 0x20B33, steps::HoldFirst(10, 3, 10));
  steps::SetFrameList(scene, 0x20B0C, kPainterTalkFrames, steps::kKeepMode);
  steps::SetFrameList(scene, 0x20B2D, kKeeperTalkFrames, steps::kKeepMode);
  for (uint32_t id : {0x20B0E, 0x20B43, 0x20B33, 0x20B49}) steps::PlayClip(scene, id);
  if (auto* sound = steps::FindSound(scene, kLastSound)) {
    sound->SetLoopCount(0);
  }
  return CRoom::Enter();
}

int CRoom20006::Leave() { return steps::StandardLeave(*this); }

int CRoom20006::Shutdown() { return steps::StandardShutdown(*this); }

bool CRoom20006::HasScene() const { return GetOwner()->GetScene() != nullptr; }

CScene& CRoom20006::Scene() { return steps::SceneOf(*this); }

int32_t CRoom20006::Var(uint32_t id) const { return GetGameState()->GetVar(id); }

void CRoom20006::SetVar(uint32_t id, int32_t value) { GetGameState()->SetVar(id, value); }

bool CRoom20006::IsFree(uint32_t groupId) {
  CSprite* sprite = groupId == 0 ? Scene().GetHero() : steps::FindSprite(Scene(), groupId);
  return sprite == nullptr || sprite->IsLocked() == 0;
}

}  // namespace room20006
