// Room 0x800002's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which places the hero by the door he came through,
// restores the pictures, looks and sides from the variables, carries the
// area timer on and stages a conversation that room 0x800006 asked for.
#include "rooms/last_chapter/Room800002.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "objects/Sprite.h"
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
  // The loop walks the 101 ids from 0x21D01 to 0x21D65 and skips one, so n ends at exactly 100,
  // the array's size; widening the range needs a larger array, or rows[n++] writes past its end in
  // this constant expression.
  std::array<steps::ObjectRow, 100> rows{};
  size_t n = 0;
  for (uint32_t id = kFirstListen; id <= kLookBMouth2; ++id) {
    if (id != 0x21D4B) rows[n++] = {id, steps::OwnEntry(id)};
  }
  return rows;
}();
// The pictures are consecutive: row i pairs kPicture108C1 + i with entry 0x408C1 + i, so i = 13
// gives the fourteenth picture and its entry.
constexpr auto kPictures = [] {
  std::array<steps::ObjectRow, 14> rows{};
  for (uint32_t i = 0; i < rows.size(); ++i) rows[i] = {kPicture108C1 + i, 0x408C1 + i};
  return rows;
}();

constexpr steps::SoundRow kSounds[] = {{kDoubleSound, 1}};

// All six hotspots carry 0 as their last value; kDoorHotspot's walk point is the same (282, 215)
// facing 225 used for characters 1, 4 and 6.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {0, 0}, 141, 40, 0},    {kHotspot02, {124, 97}, 36, 20, 0},
    {kHotspot03, {183, 106}, 20, 38, 0}, {kDoorHotspot, {297, 165}, 155, 40, 0},
    {kHotspot05, {322, 0}, 225, 155, 0}, {kHotspot06, {547, 62}, 30, 65, 0},
};

// The clips of each character, first to last.
constexpr std::array<uint32_t, 10> kClips1 = {
    kFirstListen, kFirstReactsInB2, kFirstInB,        0x21D04, kFirstReactsInB1,
    0x21D06,      kFirstReactsInA2, kFirstReactsInA1, 0x21D09, kFirstReactsInA3};
// Each array's size is its exact count, so adding a clip means changing the size too; a shorter
// list would leave zero ids in the tail.
constexpr std::array<uint32_t, 8> kClips2 = {0x21D0C,      kSecondSpeaks1, kSecondSpeaks2,
                                             kSecondTalks, kSecondListen,  kSecondMouth,
                                             0x21D5B,      0x21D5C};
constexpr std::array<uint32_t, 13> kClips3 = {
    kThirdIdle2,   kThirdMouth2, kThirdMouth3, 0x21D14,     kThirdIdle1,
    kThirdTalks1,  kThirdTalks2, kThirdTalks3, kScenePose1, kScenePose2,
    kThirdGesture, kThirdListen, kScenePose3};
constexpr std::array<uint32_t, 4> kClips4 = {kFourthReactsInB, kFourthInB, kFourthReactsInA,
                                             kFourthListen};
// 0x21D1B to 0x21D31, 0x21D3F, 0x21D51, 0x21D55, 0x21D60 to 0x21D65.
constexpr auto kClips5 = [] {
  // The counts add up to 32: 23 ids from 0x21D1B to 0x21D31, three single ids, and six from
  // 0x21D60 to 0x21D65, each written in order through n.
  std::array<uint32_t, 32> ids{};
  size_t n = 0;
  for (uint32_t id = kFifthListen; id <= kFifthIdle5; ++id) ids[n++] = id;
  for (uint32_t id : {0x21D3Fu, kLookSpeaks, kClip55}) ids[n++] = id;
  for (uint32_t id = kLookSpeaks2; id <= kLookBMouth2; ++id) ids[n++] = id;
  return ids;
}();
constexpr std::array<uint32_t, 10> kClips6 = {0x21D36, 0x21D37, kSixthListen, kSixthMouth2,
                                              kClip3A, kClip3B, kClip3C,      kClip3D,
                                              kClip56, kClip57};
constexpr std::array<uint32_t, 20> kClips7 = {
    kClip40, kClip41,           kSeventhReactsInB, kClip43,         kClip44, kSeventhStagedListen,
    kClip46, kSeventhReactsInA, kSeventhInA,       kClip49,         kClip4A, kClip4C,
    kClip4D, kClip4E,           kClip4F,           kScene29162Clip, kClip59, kClip5D,
    kClip5E, kDoubleClip};
// Character 8 has one clip, which is also its listen clip and its own mouth partner in kMouths.
constexpr std::array<uint32_t, 1> kClips8 = {kEighthClip};

// The characters: their clips, their listen clips and, for the three that
// speak here, where their lines are shown.
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter1, kClips1, kFirstListen},
    {kCharacter2, kClips2, kSecondListen, POINT{460, 104}},
    {kCharacter3, kClips3, kThirdListen, POINT{583, 104}},
    {kCharacter4, kClips4, kFourthListen},
    {kCharacter5, kClips5, kFifthListen, POINT{215, 62}},
    {kCharacter6, kClips6, kSixthListen},
    {kCharacter7, kClips7, kScene29162Clip},
    {kCharacter8, kClips8, kEighthClip},
};

// Each row pairs a talking clip with its mouth clip; kClip49 and kClip4C share kClip59, and
// character 8's clip is paired with itself.
constexpr steps::MouthRow kMouths[] = {
    {kSecondTalks, kSecondMouth}, {kThirdTalks1, kThirdIdle2},
    {kThirdTalks2, kThirdMouth2}, {kThirdTalks3, kThirdMouth3},
    {0x21D25, kLookAListen},      {kLookSpeaks, kFifthListen},
    {kClip55, kLookBListen},      {kLookSpeaks2, kLookSpeaks2Mouth},
    {kClip62, kLookAMouth2},      {kClip63, kLookBMouth2},
    {kClip3A, kClip56},           {kClip3B, kSixthListen},
    {kClip3C, kSixthMouth2},      {kClip3D, kClip57},
    {kClip49, kClip59},           {kClip4C, kClip59},
    {kClip5D, kClip5E},           {kEighthClip, kEighthClip},
};

// Enter turns each of these into a shadow in turn, and all four are in kHiddenPictures, so they
// start hidden.
constexpr uint32_t kShadows[] = {kDoubleShadow, kShadowRight, kShadowStagedA, kShadowStagedB};

// Of the characters, only 3 and 5 answer the cursor, and of the pictures only 108C2 to 108CA; the
// other characters and picture 108C1 are not listed.
constexpr uint32_t kInteractive[] = {
    kCharacter3,   kCharacter5,   kPicture108C2, kPicture108C3, kPicture108C4, kPicture108C5,
    kPicture108C6, kPicture108C7, kPicture108C8, kPicture108C9, kPicture108CA, kHotspot01,
    kHotspot02,    kHotspot03,    kDoorHotspot,  kHotspot05,    kHotspot06};
// Only these two characters get link flags 21 in Enter.
constexpr uint32_t kLinked[] = {kCharacter5, kCharacter3};

// The only priority row, for one staged shadow.
constexpr steps::PriorityRow kPriorities[] = {{kShadowStagedA, 0x03000000}};
constexpr steps::WalkBand kBands[] = {{97, 144}};

// The characters first, then the clips placed in them, then the pictures.
constexpr steps::PositionRow kPositions[] = {
    {kCharacter1, {401, 38}},
    {kCharacter2, {308, 108}},
    {kCharacter3, {520, 107}},
    {kCharacter4, {432, 46}},
    {kCharacter5, {182, 66}},
    {kCharacter6, {351, 34}},
    {kLookSpeaks, {193, 66}},
    {kLookSpeaks2, {192, 66}},
    {kLookSpeaks2Mouth, {192, 66}},
    {kClip62, {192, 66}},
    {kClip63, {192, 66}},
    {kLookAMouth2, {192, 66}},
    {kLookBMouth2, {192, 66}},
    {kThirdMouth2, {523, 107}},
    {kScenePose1, {520, 124}},
    {kScenePose2, {520, 124}},
    {kScenePose3, {520, 124}},
    {kClip40, {455, 37}},
    {kClip41, {455, 37}},
    {kSeventhReactsInB, {455, 37}},
    {kClip43, {455, 37}},
    {kClip44, {455, 37}},
    {kSeventhStagedListen, {455, 37}},
    {kClip46, {462, 40}},
    {kSeventhReactsInA, {462, 40}},
    {kSeventhInA, {462, 40}},
    {kClip49, {495, 87}},
    {kClip4A, {495, 87}},
    {kClip4C, {495, 87}},
    {kClip4D, {495, 87}},
    {kClip4E, {495, 87}},
    {kClip4F, {495, 87}},
    {kScene29162Clip, {495, 87}},
    {kClip59, {495, 88}},
    {kClip5D, {464, 38}},
    {kClip5E, {464, 38}},
    {kDoubleClip, {190, 76}},
    {kScene30150Clip, {331, 107}},
    {kAmbient, {603, 0}},
    {kEighthClip, {582, 110}},
    {kPicture108C1, {491, 87}},
    {kPicture108C2, {180, 132}},
    {kPicture108C3, {113, 113}},
    {kPicture108C4, {83, 107}},
    {kPicture108C5, {71, 107}},
    {kPicture108C6, {67, 160}},
    {kPicture108C7, {235, 99}},
    {kPicture108C8, {248, 95}},
    {kPicture108C9, {233, 97}},
    {kPicture108CA, {231, 96}},
    {kDoubleShadow, {206, 181}},
    {kShadowRight, {570, 203}},
    {kShadowStagedA, {360, 119}},
    {kShadowStagedB, {320, 225}},
};

// Character 3 starts in front of the hero; Start moves it by kHeroRight and kHeroLeft.
constexpr steps::LayerRow kLayers[] = {
    {kCharacter1, 10},    {kCharacter2, 20},      {kCharacter3, kInFrontOfHero},
    {kCharacter4, 10},    {kCharacter5, 10},      {kCharacter6, 10},
    {kClip40, 0},         {kClip41, 0},           {kSeventhReactsInB, 0},
    {kClip43, 0},         {kClip44, 0},           {kSeventhStagedListen, 0},
    {kClip46, 0},         {kSeventhReactsInA, 0}, {kSeventhInA, 0},
    {kClip49, 0},         {kClip4A, 0},           {kClip4C, 0},
    {kClip4D, 0},         {kClip4E, 0},           {kClip4F, 0},
    {kScene29162Clip, 0}, {kDoubleClip, 20},      {kScene30150Clip, 0},
    {kAmbient, 0},        {kPicture108C1, 10},    {kPicture108C2, 20},
    {kPicture108C3, 0},   {kPicture108C4, 0},     {kPicture108C5, 0},
    {kPicture108C6, 0},   {kPicture108C7, 0},     {kPicture108C8, 20},
    {kPicture108C9, 20},  {kPicture108CA, 30},    {kDoubleShadow, 19},
    {kShadowRight, 0},    {kShadowStagedA, 0},    {kShadowStagedB, 0},
};

// Every clip is hidden but three, and these pictures.
constexpr uint32_t kShownClips[] = {kThirdIdle1, kFifthIdle1, kAmbient};
// Pictures 108C4 and 108C6 to 108C9 and all four shadows start hidden; Start shows some of them
// again from their variables.
constexpr uint32_t kHiddenPictures[] = {kPicture108C4, kPicture108C6,  kPicture108C7,
                                        kPicture108C8, kPicture108C9,  kDoubleShadow,
                                        kShadowRight,  kShadowStagedA, kShadowStagedB};
// The size 100 - 3 + 9 = 106 holds only because each of the three shown clips appears once in
// kClips; a shown id missing from kClips would make the loops write one id past the end.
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

// Pictures 108C4 to 108C6 share (115, 180), but the hero faces 108C6 at 90 rather than 135.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCharacter1, {282, 215}, 225},   {kCharacter2, {285, 232}, 270},
    {kCharacter3, {549, 232}, 225},   {kCharacter4, {282, 215}, 225},
    {kCharacter5, {185, 190}, 225},   {kCharacter6, {282, 215}, 225},
    {kPicture108C1, {520, 217}, 180}, {kPicture108C2, {185, 190}, 180},
    {kPicture108C3, {135, 192}, 135}, {kPicture108C4, {115, 180}, 135},
    {kPicture108C5, {115, 180}, 135}, {kPicture108C6, {115, 180}, 90},
    {kPicture108C7, {285, 147}, 90},  {kPicture108C8, {271, 141}, 90},
    {kPicture108C9, {271, 141}, 90},  {kPicture108CA, {271, 141}, 90},
    {kHotspot01, {132, 205}, 135},    {kHotspot02, {147, 187}, 180},
    {kHotspot03, {285, 147}, 90},     {kDoorHotspot, {282, 215}, 225},
    {kHotspot05, {282, 215}, 225},    {kHotspot06, {616, 145}, 90},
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

// Registers 21 variables, seven items with their entries and two tracks, one of them the area's.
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
  static constexpr steps::TrackRow kTracks[] = {{area80::kAreaTrack, 0x2000012},
                                                {kStagedTrack, 0x2000016}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// This room's Enter adds the objects itself; every add comes before the link flags, priorities,
// positions and layers, which find the objects by id.
int CRoom800002::Enter() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW28");
  steps::AddObjects(scene, kClips);
  steps::AddObjects(scene, kPictures);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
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
  // Hides the 97 other clips and the nine pictures; only the three kShownClips are then played.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Before playing, the fifth character's idle clip is set to repeat once at fps 2, and the
  // third's to steps::HoldFirst(5, 1).
  steps::SetPlayback(scene, kFifthIdle1, {.repeat = 1, .fps = 2});
  steps::SetPlayback(scene, kThirdIdle1, steps::HoldFirst(5, 1));
  for (uint32_t id : {kAmbient, kFifthIdle1, kThirdIdle1}) steps::PlayClip(scene, id);
  return CRoom::Enter();
}

int CRoom800002::Leave() { return steps::StandardLeave(*this); }

int CRoom800002::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800002::Start() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // var reads the game state on each call, so a read after a SetVar below sees the new value.
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // A game saved here and loaded finds the hub's own flag still set; from
  // rooms 0x800001 and 0x800005 the area music goes on as it plays.
  if (var(VarCameFromHub) != 0 || var(kCameFrom800003) != 0) area80::StartAreaMusic(scene);
  // Taken from either door of room 0x800005, before PlaceByCameFrom and the reset below.
  const bool from800005 = var(kCameFrom800005Left) != 0 || var(kCameFrom800005Right) != 0;
  // PlaceByCameFrom returns the applied row or nullptr; with both kCameFrom800001 and
  // kCameFrom800005Right set, the later right-door row is the one returned.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  // kCameFrom800005 is reset only when the hero came through one of room 0x800005's doors.
  if (from800005) state->SetVar(kCameFrom800005, 0);
  // This is for the right-door row only; the rows from 0x800003 and the left door use centerCamera
  // instead, and the row from 0x800001 uses neither.
  if (arrival != nullptr && arrival->flag == kCameFrom800005Right) {
    scene.SetCameraPos(kRightHalfX, 0);
  }
  // This is set on every Start, so a save made here and loaded later finds the flag set and the
  // check above runs.
  state->SetVar(VarCameFromHub, 1);
  // Restored after the hero is placed, using the kAreaTimer object Enter added.
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);

  // Once picture 108C4 has been changed, it replaces 108C5, and 108C6 shows again unless
  // kTaken108C6 is nonzero.
  if (var(kChanged108C4) == 1) {
    steps::Show(scene, kPicture108C5, 0);
    steps::Show(scene, kPicture108C4, 1);
    steps::Show(scene, kPicture108C6, var(kTaken108C6) == 0 ? 1 : 0);
  }
  // Each taken flag works the same way: 0 shows the picture, and any other value hides it.
  steps::Show(scene, kPicture108C2, var(kTaken108C2) == 0 ? 1 : 0);
  // Uncovering shows 108C7 and 108C8, shows 108C9 while it is not taken and hides 108CA; otherwise
  // all four keep Enter's state, with 108CA shown.
  if (var(kUncovered108C7) == 1) {
    steps::ShowAll(scene, {kPicture108C7, kPicture108C8}, 1);
    steps::Show(scene, kPicture108C9, var(kTaken108C9) == 0 ? 1 : 0);
    steps::Show(scene, kPicture108CA, 0);
  }
  steps::Show(scene, kPicture108C3, var(kTaken108C3) == 0 ? 1 : 0);
  // Room 0x800003's variable shows and plays a clip that Enter hid.
  if (var(kRoom800003Scene30150) == 1) {
    steps::Show(scene, kScene30150Clip, 1);
    steps::PlayClip(scene, kScene30150Clip);
  }
  // Look B is applied after look A, so with both set, the last ShowLook call is B's.
  if (var(kLookAApplied) == 1) ShowLook(scene, kLookA);
  if (var(kLookBApplied) == 1) ShowLook(scene, kLookB);
  steps::SetWalkPoints(scene, kWalkPoints);
  // Left is checked last, so if both hero flags are 1, character 3 ends behind the hero; with
  // neither set, it keeps the in-front layer from kLayers.
  if (var(kHeroRight) == 1) steps::SetLayer(scene, kCharacter3, kInFrontOfHero);
  if (var(kHeroLeft) == 1) steps::SetLayer(scene, kCharacter3, kBehindHero);
  // StageConversations runs last, after the pictures, looks, walk points and character 3's layer
  // are set.
  StageConversations(scene);
  return CRoom::Start();
}
