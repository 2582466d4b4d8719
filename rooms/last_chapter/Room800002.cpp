// Room 0x800002's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which places the hero by the door he came through,
// restores the pictures, looks and sides from the variables, carries the
// area timer on and stages a conversation that room 0x800006 asked for.
#include "rooms/last_chapter/Room800002.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800002 {
namespace {

// The 100 clips 0x21D01 to 0x21D65 but 0x21D4B, each from the entry of the
// same low word, and the 14 pictures.
constexpr auto kClips = [] {
  std::array<steps::ObjectRow, 100> rows{};
  size_t n = 0;
  for (uint32_t id = 0x21D01; id <= 0x21D65; ++id) {
    if (id != 0x21D4B) rows[n++] = {id, steps::OwnEntry(id)};
  }
  return rows;
}();
constexpr auto kPictures = [] {
  std::array<steps::ObjectRow, 14> rows{};
  for (uint32_t i = 0; i < rows.size(); ++i) rows[i] = {0x108C1 + i, 0x408C1 + i};
  return rows;
}();

constexpr steps::HotspotRow kHotspots[] = {
    {0xE1C01, {0, 0}, 141, 40, 0},    {0xE1C02, {124, 97}, 36, 20, 0},
    {0xE1C03, {183, 106}, 20, 38, 0}, {kDoorHotspot, {297, 165}, 155, 40, 0},
    {0xE1C05, {322, 0}, 225, 155, 0}, {0xE1C06, {547, 62}, 30, 65, 0},
};

// The clips of each character, first to last.
constexpr std::array<uint32_t, 10> kClips1 = {0x21D01, 0x21D02, 0x21D03, 0x21D04, 0x21D05,
                                              0x21D06, 0x21D07, 0x21D08, 0x21D09, 0x21D0A};
constexpr std::array<uint32_t, 8> kClips2 = {0x21D0C, 0x21D0D, 0x21D0E, 0x21D0F,
                                             0x21D10, 0x21D5A, 0x21D5B, 0x21D5C};
constexpr std::array<uint32_t, 13> kClips3 = {0x21D11, 0x21D12, 0x21D13, 0x21D14, 0x21D15,
                                              0x21D16, 0x21D17, 0x21D18, 0x21D19, 0x21D1A,
                                              0x21D52, 0x21D53, 0x21D54};
constexpr std::array<uint32_t, 4> kClips4 = {0x21D32, 0x21D33, 0x21D34, 0x21D35};
constexpr auto kClips5 = [] {
  std::array<uint32_t, 32> ids{};
  size_t n = 0;
  for (uint32_t id = 0x21D1B; id <= 0x21D31; ++id) ids[n++] = id;
  for (uint32_t id : {0x21D3Fu, 0x21D51u, 0x21D55u}) ids[n++] = id;
  for (uint32_t id = 0x21D60; id <= 0x21D65; ++id) ids[n++] = id;
  return ids;
}();
constexpr std::array<uint32_t, 10> kClips6 = {0x21D36, 0x21D37, 0x21D38, 0x21D39, 0x21D3A,
                                              0x21D3B, 0x21D3C, 0x21D3D, 0x21D56, 0x21D57};
constexpr std::array<uint32_t, 20> kClips7 = {
    0x21D40, 0x21D41, 0x21D42, 0x21D43, 0x21D44, 0x21D45, 0x21D46, 0x21D47, 0x21D48, 0x21D49,
    0x21D4A, 0x21D4C, 0x21D4D, 0x21D4E, 0x21D4F, 0x21D50, 0x21D59, 0x21D5D, 0x21D5E, 0x21D5F};
constexpr std::array<uint32_t, 1> kClips8 = {0x21D58};

// The characters: their clips, their listen clips and, for the three that
// speak here, where their lines are shown.
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter1, kClips1, 0x21D01},
    {kCharacter2, kClips2, 0x21D10, POINT{460, 104}},
    {kCharacter3, kClips3, 0x21D53, POINT{583, 104}},
    {kCharacter4, kClips4, 0x21D35},
    {kCharacter5, kClips5, 0x21D1B, POINT{215, 62}},
    {kCharacter6, kClips6, 0x21D38},
    {kCharacter7, kClips7, 0x21D50},
    {kCharacter8, kClips8, 0x21D58},
};

constexpr steps::MouthRow kMouths[] = {
    {0x21D0F, 0x21D5A}, {0x21D16, 0x21D11}, {0x21D17, 0x21D12}, {0x21D18, 0x21D13},
    {0x21D25, 0x21D1E}, {0x21D51, 0x21D1B}, {0x21D55, 0x21D26}, {0x21D60, 0x21D61},
    {0x21D62, 0x21D64}, {0x21D63, 0x21D65}, {0x21D3A, 0x21D56}, {0x21D3B, 0x21D38},
    {0x21D3C, 0x21D39}, {0x21D3D, 0x21D57}, {0x21D49, 0x21D59}, {0x21D4C, 0x21D59},
    {0x21D5D, 0x21D5E}, {0x21D58, 0x21D58},
};

constexpr uint32_t kShadows[] = {kDoubleShadow, kShadowRight, kShadowStagedA, kShadowStagedB};

constexpr uint32_t kInteractive[] = {kCharacter3, kCharacter5, 0x108C2, 0x108C3, 0x108C4, 0x108C5,
                                     0x108C6,     0x108C7,     0x108C8, 0x108C9, 0x108CA, 0xE1C01,
                                     0xE1C02,     0xE1C03,     0xE1C04, 0xE1C05, 0xE1C06};
constexpr uint32_t kLinked[] = {kCharacter5, kCharacter3};

constexpr steps::PriorityRow kPriorities[] = {{kShadowStagedA, 0x03000000}};
constexpr steps::WalkBand kBands[] = {{97, 144}};

// The characters first, then the clips placed in them, then the pictures.
constexpr steps::PositionRow kPositions[] = {
    {kCharacter1, {401, 38}},   {kCharacter2, {308, 108}},    {kCharacter3, {520, 107}},
    {kCharacter4, {432, 46}},   {kCharacter5, {182, 66}},     {kCharacter6, {351, 34}},
    {0x21D51, {193, 66}},       {0x21D60, {192, 66}},         {0x21D61, {192, 66}},
    {0x21D62, {192, 66}},       {0x21D63, {192, 66}},         {0x21D64, {192, 66}},
    {0x21D65, {192, 66}},       {0x21D12, {523, 107}},        {0x21D19, {520, 124}},
    {0x21D1A, {520, 124}},      {0x21D54, {520, 124}},        {0x21D40, {455, 37}},
    {0x21D41, {455, 37}},       {0x21D42, {455, 37}},         {0x21D43, {455, 37}},
    {0x21D44, {455, 37}},       {0x21D45, {455, 37}},         {0x21D46, {462, 40}},
    {0x21D47, {462, 40}},       {0x21D48, {462, 40}},         {0x21D49, {495, 87}},
    {0x21D4A, {495, 87}},       {0x21D4C, {495, 87}},         {0x21D4D, {495, 87}},
    {0x21D4E, {495, 87}},       {0x21D4F, {495, 87}},         {0x21D50, {495, 87}},
    {0x21D59, {495, 88}},       {0x21D5D, {464, 38}},         {0x21D5E, {464, 38}},
    {kDoubleClip, {190, 76}},   {0x21D0B, {331, 107}},        {0x21D3E, {603, 0}},
    {0x21D58, {582, 110}},      {0x108C1, {491, 87}},         {0x108C2, {180, 132}},
    {0x108C3, {113, 113}},      {0x108C4, {83, 107}},         {0x108C5, {71, 107}},
    {0x108C6, {67, 160}},       {0x108C7, {235, 99}},         {0x108C8, {248, 95}},
    {0x108C9, {233, 97}},       {0x108CA, {231, 96}},         {kDoubleShadow, {206, 181}},
    {kShadowRight, {570, 203}}, {kShadowStagedA, {360, 119}}, {kShadowStagedB, {320, 225}},
};

constexpr steps::LayerRow kLayers[] = {
    {kCharacter1, 10}, {kCharacter2, 20},   {kCharacter3, 33000}, {kCharacter4, 10},
    {kCharacter5, 10}, {kCharacter6, 10},   {0x21D40, 0},         {0x21D41, 0},
    {0x21D42, 0},      {0x21D43, 0},        {0x21D44, 0},         {0x21D45, 0},
    {0x21D46, 0},      {0x21D47, 0},        {0x21D48, 0},         {0x21D49, 0},
    {0x21D4A, 0},      {0x21D4C, 0},        {0x21D4D, 0},         {0x21D4E, 0},
    {0x21D4F, 0},      {0x21D50, 0},        {kDoubleClip, 20},    {0x21D0B, 0},
    {0x21D3E, 0},      {0x108C1, 10},       {0x108C2, 20},        {0x108C3, 0},
    {0x108C4, 0},      {0x108C5, 0},        {0x108C6, 0},         {0x108C7, 0},
    {0x108C8, 20},     {0x108C9, 20},       {0x108CA, 30},        {kDoubleShadow, 19},
    {kShadowRight, 0}, {kShadowStagedA, 0}, {kShadowStagedB, 0},
};

// Every clip is hidden but three, and these pictures.
constexpr uint32_t kShownClips[] = {0x21D15, 0x21D2D, 0x21D3E};
constexpr uint32_t kHiddenPictures[] = {0x108C4,      0x108C6,        0x108C7,
                                        0x108C8,      0x108C9,        kDoubleShadow,
                                        kShadowRight, kShadowStagedA, kShadowStagedB};
constexpr auto kHiddenAtEnter = [] {
  std::array<uint32_t, std::size(kClips) - std::size(kShownClips) + std::size(kHiddenPictures)>
      ids{};
  size_t n = 0;
  for (const steps::ObjectRow& clip : kClips) {
    if (std::ranges::find(kShownClips, clip.id) == std::end(kShownClips)) ids[n++] = clip.id;
  }
  for (uint32_t id : kHiddenPictures) ids[n++] = id;
  return ids;
}();

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCharacter1, {282, 215}, 225}, {kCharacter2, {285, 232}, 270},  {kCharacter3, {549, 232}, 225},
    {kCharacter4, {282, 215}, 225}, {kCharacter5, {185, 190}, 225},  {kCharacter6, {282, 215}, 225},
    {0x108C1, {520, 217}, 180},     {0x108C2, {185, 190}, 180},      {0x108C3, {135, 192}, 135},
    {0x108C4, {115, 180}, 135},     {0x108C5, {115, 180}, 135},      {0x108C6, {115, 180}, 90},
    {0x108C7, {285, 147}, 90},      {0x108C8, {271, 141}, 90},       {0x108C9, {271, 141}, 90},
    {0x108CA, {271, 141}, 90},      {0xE1C01, {132, 205}, 135},      {0xE1C02, {147, 187}, 180},
    {0xE1C03, {285, 147}, 90},      {kDoorHotspot, {282, 215}, 225}, {0xE1C05, {282, 215}, 225},
    {0xE1C06, {616, 145}, 90},
};

// Where the hero arrives from each door; a later row wins.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom800001, .position = {55, 220}, .facing = 225},
    {.flag = kCameFrom800003, .position = {370, 219}, .facing = 0, .centerCamera = true},
    {.flag = kCameFrom800005Left, .position = {280, 135}, .facing = 0, .centerCamera = true},
    {.flag = kCameFrom800005Right, .position = {566, 186}, .facing = 0},
};
// Room 0x800005's second door shows the room's right half at once.
constexpr int kRightHalfX = 320;

}  // namespace
}  // namespace room800002

int CRoom800002::Define() {
  using namespace room800002;
  static constexpr uint32_t kVars[] = {VarCameFromHub,
                                       kTaken108C9,
                                       kTaken108C6,
                                       kTaken108C3,
                                       kTaken108C2,
                                       VarHubExitMiddle,
                                       VarHubExitRight,
                                       kUncovered108C7,
                                       kLookBApplied,
                                       kDeclaredOnlyA,
                                       kDeclaredOnlyB,
                                       kChanged108C4,
                                       kScene29162,
                                       kLookARequest,
                                       kLookBRequest,
                                       kLookAApplied,
                                       kHeroRight,
                                       kHeroLeft,
                                       VarHubConversationOn,
                                       VarHubConversationADone,
                                       VarHubConversationBDone};
  static constexpr steps::ItemRow kItems[] = {
      {kItemA0341, 0x40341}, {kItemA0342, 0x40342}, {kItemA0343, 0x40343}, {kItemA0344, 0x40344},
      {kItemA0345, 0x40345}, {0xA0346, 0x40346},    {kItemA0347, 0x40347}};
  static constexpr steps::TrackRow kTracks[] = {{kAreaTrack, 0x2000012}, {kStagedTrack, 0x2000016}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

int CRoom800002::Enter() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW28");
  steps::AddObjects(scene, kClips);
  steps::AddObjects(scene, kPictures);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSound(scene, kDoubleSound, 0x800361, 1);
  steps::AddCharacters(scene, kCharacters);
  steps::UseWalkMap(scene, 0x60019, 0x8000019);
  scene.AddRoomObject(0, area80::kAreaTimer);
  steps::SetMouthClips(scene, kMouths);
  for (uint32_t id : kShadows) steps::MakeShadow(scene, id);
  steps::AddInteractive(scene, kInteractive);
  for (uint32_t id : kLinked) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetLinkFlags(21);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, 0x21D2D)) {
    steps::ApplyPlayback(*clip, {.repeat = 1, .fps = 2});
  }
  if (CAnimSprite* clip = steps::FindClip(scene, 0x21D15)) {
    steps::ApplyPlayback(*clip, steps::HoldFirst(5, 1));
  }
  for (uint32_t id : {0x21D3Eu, 0x21D2Du, 0x21D15u}) steps::PlayClip(scene, id);
  return CRoom::Enter();
}

int CRoom800002::Leave() { return steps::StandardLeave(*this); }

int CRoom800002::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800002::Start() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // A game saved here and loaded finds the hub's own flag still set; from
  // rooms 0x800001 and 0x800005 the area music goes on as it plays.
  if (var(VarCameFromHub) != 0 || var(kCameFrom800003) != 0) area80::StartAreaMusic(scene);
  const bool from800005 = var(kCameFrom800005Left) != 0 || var(kCameFrom800005Right) != 0;
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (from800005) state->SetVar(kCameFrom800005, 0);
  if (arrival != nullptr && arrival->flag == kCameFrom800005Right) {
    scene.SetCameraPos(kRightHalfX, 0);
  }
  state->SetVar(VarCameFromHub, 1);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);

  if (var(kChanged108C4) == 1) {
    steps::Show(scene, 0x108C5, 0);
    steps::Show(scene, 0x108C4, 1);
    steps::Show(scene, 0x108C6, var(kTaken108C6) == 0 ? 1 : 0);
  }
  steps::Show(scene, 0x108C2, var(kTaken108C2) == 0 ? 1 : 0);
  if (var(kUncovered108C7) == 1) {
    steps::ShowAll(scene, {0x108C7, 0x108C8}, 1);
    steps::Show(scene, 0x108C9, var(kTaken108C9) == 0 ? 1 : 0);
    steps::Show(scene, 0x108CA, 0);
  }
  steps::Show(scene, 0x108C3, var(kTaken108C3) == 0 ? 1 : 0);
  if (var(kRoom800003Scene30150) == 1) {
    steps::Show(scene, 0x21D0B, 1);
    steps::PlayClip(scene, 0x21D0B);
  }
  if (var(kLookAApplied) == 1) ShowLook(scene, kLookA);
  if (var(kLookBApplied) == 1) ShowLook(scene, kLookB);
  steps::SetWalkPoints(scene, kWalkPoints);
  if (var(kHeroRight) == 1) steps::SetLayer(scene, kCharacter3, 33000);
  if (var(kHeroLeft) == 1) steps::SetLayer(scene, kCharacter3, 10);
  StageConversations(scene);
  return CRoom::Start();
}
