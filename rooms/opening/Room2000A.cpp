#include "rooms/opening/Room2000A.h"

#include <array>
#include <span>
#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000APage.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room2000A {
namespace {

// Declared in the game's order (the came-from flag last).
constexpr uint32_t kVars[] = {
    kPictureTaken,      kItemTaken,        kTraded,      kSecondPlace,     kScriptedExit,
    kMoveNow,           kRoom2000AJourney, 0xF0009,      kAfterFirstPhase, kFirstIdleRunning,
    kSecondIdleRunning, kHideMouths1,      kHideMouths2, kCameFrom2000A};
constexpr steps::ItemRow kItems[] = {{kItemFromTrade, 0x401A1},
                                     {kItemFromPicture, 0x401A2},
                                     {kItemFromSource, 0x401A3},
                                     {0xA01A4, 0x401A4}};

// The clips and pictures of PW14, in the order they are made.
constexpr steps::ObjectRow kObjects[] = {
    {kIdleAStep2, 0x80F01},  {kIdleAStep4, 0x80F02},      {kIdleAStep1, 0x80F03},
    {kIdleAStep5, 0x80F04},  {0x20F05, 0x80F05},          {kRestA, 0x80F2A},
    {0x20F35, 0x80F31},      {0x20F33, 0x80F2F},          {0x20F34, 0x80F30},
    {0x20F06, 0x80F06},      {0x20F07, 0x80F07},          {0x20F08, 0x80F08},
    {0x20F3F, 0x80F3B},      {kIdleAStep3, 0x80F09},      {0x20F0A, 0x80F0A},
    {0x20F0B, 0x80F0B},      {0x20F29, 0x80F0B},          {0x20F0C, 0x80F0C},
    {0x20F3D, 0x80F39},      {0x20F3E, 0x80F3A},          {kIdleBStep3, 0x80F0D},
    {kIdleBStep1, 0x80F0E},  {kIdleBStep4, 0x80F0E},      {0x20F0F, 0x80F0F},
    {0x20F37, 0x80F33},      {0x20F10, 0x80F10},          {kIdleBStep2, 0x80F11},
    {kRestB, 0x80F12},       {0x20F13, 0x80F13},          {0x20F3B, 0x80F37},
    {0x20F3C, 0x80F38},      {0x20F14, 0x80F14},          {0x20F15, 0x80F15},
    {0x20F16, 0x80F16},      {0x20F17, 0x80F17},          {0x20F36, 0x80F32},
    {0x20F3A, 0x80F36},      {0x20F38, 0x80F34},          {0x20F39, 0x80F35},
    {kIdleCClip, 0x80F18},   {kRestC, 0x80F19},           {kListenC, 0x80F2B},
    {0x20F30, 0x80F2C},      {kMouthC, 0x80F2D},          {0x20F1A, 0x80F1A},
    {0x20F1B, 0x80F1B},      {0x20F1C, 0x80F1C},          {0x20F1D, 0x80F1D},
    {0x20F1F, 0x80F1F},      {kSecondPlaceIdle, 0x80F20}, {kRestD2, 0x80F21},
    {0x20F22, 0x80F22},      {kListenD2, 0x80F2E},        {kListenD1, 0x80F23},
    {kSecondIdleD, 0x80F24}, {kSecondStepD, 0x80F25},     {kFirstStepD, 0x80F25},
    {kThirdStepD, 0x80F25},  {kRestD1, 0x80F26},          {0x20F27, 0x80F27},
    {0x20F28, 0x80F28},      {kLoopingClip, 0x80F29},     {kPictureToTake, 0x406A1},
    {kPictureOfD, 0x406A2},  {kItemSource, 0x406A3},      {kFrontPicture, 0x406A4},
    {kSidePicture, 0x406A5}, {kShadow, 0x406A6}};

// The characters' clips with their places.
constexpr steps::PositionRow kClipsA[] = {
    {kIdleAStep2, {195, 25}}, {kIdleAStep4, {195, 25}}, {kIdleAStep1, {170, 25}},
    {kIdleAStep5, {195, 26}}, {0x20F05, {195, 25}},     {kRestA, {195, 25}},
    {0x20F35, {195, 25}},     {0x20F06, {195, 25}},     {0x20F07, {195, 25}},
    {0x20F08, {195, 25}},     {0x20F3F, {195, 25}},     {0x20F33, {195, 25}},
    {0x20F34, {195, 25}},     {kIdleAStep3, {195, 25}}, {0x20F3D, {195, 25}},
    {0x20F3E, {195, 25}},     {0x20F0A, {170, 24}},     {0x20F0B, {170, 24}},
    {0x20F29, {170, 24}},     {0x20F0C, {170, 24}}};
constexpr uint32_t kClipsB[] = {kIdleBStep3, kIdleBStep1, kIdleBStep4, 0x20F0F, 0x20F10,
                                kIdleBStep2, kRestB,      0x20F13,     0x20F3B, 0x20F3C,
                                0x20F37,     0x20F14,     0x20F15,     0x20F16, 0x20F17,
                                0x20F36,     0x20F3A,     0x20F38,     0x20F39};
constexpr uint32_t kClipsC[] = {kIdleCClip, kRestC,  kListenC, 0x20F30, kMouthC,
                                0x20F1A,    0x20F1B, 0x20F1C,  0x20F1D, 0x20F1F};
// The third character's group, six of its clips one pixel higher, and the
// second character's group.
constexpr steps::PositionRow kGroupPlaces[] = {
    {kNpcC, {240, 50}},   {kListenC, {240, 49}}, {0x20F30, {240, 49}}, {kMouthC, {240, 49}},
    {0x20F1B, {240, 49}}, {0x20F1C, {240, 49}},  {0x20F1D, {240, 49}}, {kNpcB, {81, 34}}};
constexpr steps::PositionRow kClipsD[] = {
    {kSecondPlaceIdle, {192, 47}}, {kRestD2, {192, 47}},     {0x20F22, {192, 47}},
    {kListenD2, {192, 47}},        {kListenD1, {-20, 47}},   {kSecondIdleD, {-20, 47}},
    {kSecondStepD, {-20, 47}},     {kFirstStepD, {-20, 47}}, {kThirdStepD, {-20, 47}},
    {kRestD1, {-20, 47}},          {0x20F27, {-20, 47}},     {0x20F28, {-20, 47}}};

constexpr std::array kClipIdsA = steps::IdsOf(kClipsA);
constexpr std::array kClipIdsD = steps::IdsOf(kClipsD);

// The four characters, in the order their groups are made.
constexpr steps::CharacterRow kCharacters[] = {{kNpcA, kClipIdsA, kRestA, POINT{228, 22}},
                                               {kNpcC, kClipsC, kListenC, POINT{282, 47}},
                                               {kNpcD, kClipIdsD, kListenD1, POINT{25, 33}},
                                               {kNpcB, kClipsB, kRestB, POINT{115, 30}}};

// Every clip but the rest clips of three characters (the fourth starts its
// idle at Start), and three pictures.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  auto allBut = [&hidden](std::span<const uint32_t> clips, uint32_t shown) {
    for (uint32_t clip : clips) {
      if (clip != shown) hidden.push_back(clip);
    }
  };
  allBut(kClipIdsA, kRestA);
  allBut(kClipsB, kRestB);
  allBut(kClipsC, kRestC);
  allBut(kClipIdsD, 0);
  hidden.insert(hidden.end(), {kPictureOfD, kItemSource, kShadow});
  return hidden;
}();

constexpr steps::MouthRow kMouths[] = {
    {0x20F28, kListenD1}, {0x20F22, kListenD2}, {0x20F1B, kListenC}, {0x20F1C, 0x20F30},
    {0x20F1D, kMouthC},   {0x20F06, kRestA},    {0x20F07, 0x20F35},  {0x20F08, 0x20F33},
    {0x20F3F, 0x20F34},   {0x20F3D, 0x20F3E},   {0x20F14, kRestB},   {0x20F15, 0x20F13},
    {0x20F16, 0x20F3B},   {0x20F17, 0x20F3C},   {0x20F36, 0x20F38},  {0x20F3A, 0x20F39}};

// The sound of the second character's idle clip, and the one Enter plays.
constexpr steps::SoundRow kSounds[] = {{kClipSound, 1}, {kEntrySound, 0}};

constexpr steps::HotspotRow kHotspots[] = {{0xE0E01, {162, 150}, 23, 30, 40},
                                           {0xE0E05, {181, 124}, 18, 23, 65},
                                           {0xE0E06, {239, 132}, 14, 23, 65},
                                           {0xE0E02, {299, 108}, 6, 15, 70},
                                           {kSecondPlaceHotspot, {235, 107}, 9, 15, 70},
                                           {0xE0E03, {251, 54}, 68, 43, 0}};

constexpr steps::PositionRow kPictures[] = {
    {kPictureToTake, {161, 129}}, {kPictureOfD, {22, 104}}, {kItemSource, {59, 108}},
    {kFrontPicture, {212, 105}},  {kSidePicture, {0, 86}},  {kShadow, {99, 112}},
    {kLoopingClip, {25, 81}}};

// Priority on, behind the planes given (none: the default plane). A group
// passes both to its clips, so kNpcD's clips come after it, each with its
// own planes. kNpcA and its last four clips keep priority off.
constexpr steps::PriorityRow kPriorities[] = {
    {kIdleAStep2, 0x32000000},
    {kIdleAStep4, 0x32000000},
    {kIdleAStep1, 0x32000000},
    {kIdleAStep5, 0x32000000},
    {0x20F05, 0x32000000},
    {kRestA, 0x32000000},
    {0x20F35, 0x32000000},
    {0x20F06, 0x32000000},
    {0x20F07, 0x32000000},
    {0x20F08, 0x32000000},
    {0x20F3F, 0x32000000},
    {0x20F33, 0x32000000},
    {0x20F34, 0x32000000},
    {kIdleAStep3, 0x32000000},
    {0x20F3D, 0x32000000},
    {0x20F3E, 0x32000000},
    {kNpcC, 0x2000000},
    {kNpcD},
    {kNpcB, 0x8000000},
    {kPictureToTake, 0x2000000},
    {kLoopingClip, 0x4000000},
    {kPictureOfD, 0x2000000},
    {kSecondPlaceIdle, 0x2000000},
    {kRestD2, 0x2000000},
    {0x20F22, 0x2000000},
    {kListenD2, 0x2000000},
    {kListenD1, 0x6000000},
    {kSecondIdleD, 0x6000000},
    {kSecondStepD, 0x2000000},
    {kFirstStepD, 0x2000000},
    {kThirdStepD, 0x2000000},
    {kRestD1, 0x6000000},
    {0x20F27, 0x6000000},
    {0x20F28, 0x6000000},
};

constexpr steps::LayerRow kLayers[] = {{kPictureToTake, 0},
                                       {kShadow, 0},
                                       {kItemSource, 80},
                                       {kNpcC, 61},
                                       {kNpcD, 60},
                                       {kThirdStepD, 66},
                                       {kNpcB, 20},
                                       {kNpcA, 50},
                                       {kPictureOfD, 65},
                                       {kLoopingClip, 0},
                                       {kFrontPicture, 33000},
                                       {kSidePicture, 70}};

constexpr uint32_t kInteractive[] = {kPictureToTake, kItemSource, kNpcA,   kNpcC,   kNpcD,  kNpcB,
                                     0xE0E01,        0xE0E05,     0xE0E06, 0xE0E02, 0xE0E03};

constexpr steps::WalkBand kBands[] = {{124, 239}, {110, 137}, {70, 153}, {105, 145}, {85, 135}};

constexpr steps::WalkPointRow kWalkPoints[] = {{kPictureToTake, {147, 145}, 225},
                                               {kItemSource, {104, 184}, 135},
                                               {0xE0E01, {127, 195}, 315},
                                               {0xE0E05, {192, 165}, 0},
                                               {0xE0E06, {245, 165}, 0},
                                               {0xE0E02, {270, 185}, 225},
                                               {kSecondPlaceHotspot, {217, 172}, 225},
                                               {0xE0E03, {197, 175}, 225},
                                               {kNpcA, {182, 145}, 225},
                                               {kNpcB, {145, 130}, 135},
                                               {kNpcC, {225, 180}, 225}};

// Through the door of room 0x20009.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom20009, {301, 173}, 90}};

}  // namespace

int CRoom2000A::Define() { return steps::StandardDefine(*this, kVars, kItems); }

int CRoom2000A::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW14");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddCharacters(scene, kCharacters);
  AddIdleTimers();
  CSpriteGroup* a = steps::FindGroup(scene, kNpcA);
  CSpriteGroup* b = steps::FindGroup(scene, kNpcB);
  CSpriteGroup* c = steps::FindGroup(scene, kNpcC);
  CSpriteGroup* d = steps::FindGroup(scene, kNpcD);
  if (a == nullptr || b == nullptr || c == nullptr || d == nullptr) return CRoom::Enter();
  steps::MakeShadow(scene, kShadow);
  steps::SetMouthClips(scene, kMouths);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x6000F, 0x800000F);
  steps::AddHotspots(scene, kHotspots);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  for (uint32_t id : {kFrontPicture, kSidePicture}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetDrawFlag10(1);
  }
  steps::SetPositions(scene, kGroupPlaces);
  steps::SetPositions(scene, kClipsA);
  steps::SetPositions(scene, kClipsD);
  steps::SetPositions(scene, kPictures);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  a->SetLinkFlags(5);
  b->SetLinkFlags(5);
  c->SetLinkFlags(0x15);
  d->SetLinkFlags(0x15);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kRestA, {.fps = 2, .frames = {1, 1, 1, 1, 1, 1, 2}});
  steps::PlayClip(scene, kLoopingClip);
  steps::PlayClip(scene, kRestA);
  steps::PlaySound(scene, kEntrySound);
  return CRoom::Enter();
}

int CRoom2000A::Leave() { return steps::StandardLeave(*this); }

int CRoom2000A::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  if (InPhaseOne()) {
    steps::ShowAll(scene, {kRestB, kPictureToTake}, 0);
  } else {
    steps::Show(scene, kRestB, 1);
    steps::Show(scene, kPictureToTake, state.GetVar(kPictureTaken) == 0 ? 1 : 0);
    state.SetVar(kAfterFirstPhase, 1);
  }
  if (state.GetVar(kAfterFirstPhase) == 1 && state.GetVar(kPresentTakenInTheHub) == 1) {
    steps::Show(scene, kItemSource, 1);
  }
  if (state.GetVar(kSecondPlace) == 1) {
    steps::Show(scene, kRestD2, 1);
    steps::AddInteractive(scene, kSecondPlaceSpots);
    steps::SetWalkPoints(scene, kSecondPlaceD);
  } else {
    // The first idle sequence runs once at once, without its flag.
    steps::Show(scene, kFirstStepD, 1);
    steps::PlayClip(scene, kFirstStepD, {.repeat = 1, .frames = {1, 1}});
    steps::SetWalkPoints(scene, kFirstPlaceD);
  }
  if (steps::MarkCameFrom(*this, kCameFrom2000A))
    steps::StartMusic(scene, kTrack20009, 15571, 132555);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

bool CRoom2000A::InPhaseOne() const { return GetGameState()->GetVar(VarStoryPhaseOne) == 1; }

}  // namespace room2000A
