#include "rooms/opening/Room20008.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20008Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20008 {
namespace {

// Declared in this order; the came-from flag after the items.
constexpr uint32_t kVars[] = {
    kPictureTaken,   kChainOver,    kSecondRest,   kChainPhase,    0xD0006,        0xD0007,
    kGlobalRequest,  kHideGuests,   kAskLine13293, kAskGuestRestB, kAskGuestRestA, kAskGuestRestC,
    kAskGuestRest,   kHostBehind,   kHostInFront,  kAskHostOnceA,  kAskHostOnceB,  kAsk13236A,
    kAsk13236B,      kAsk13236C,    kAsk13236D,    kAsk13236E,     kGuestsGone,    kGiftReceived,
    kGuestsGoneSeen, kCameFrom20008};
// Each item's icon is the item's number in the icons' kind.
constexpr steps::ItemRow kItems[] = {
    {0xA0161, 0x40161}, {0xA0162, 0x40162}, {0xA0163, 0x40163}, {0xA0164, 0x40164},
    {0xA0165, 0x40165}, {0xA0166, 0x40166}, {0xA0167, 0x40167}, {kVisitorsPicture, 0x40168},
    {0xA0169, 0x40169}, {0xA016A, 0x4016A}};
constexpr steps::TrackRow kTracks[] = {{kOwnTrack, 0x2000017}};

// The objects of the archive in the order Enter creates them.
constexpr uint32_t kCreateOrder[] = {
    0x20D01,         kChainStep2,  0x20D03,        0x20D04,       kChainStep1,   kHostGives,
    0x20D07,         0x20D08,      0x20D09,        kHostOnce,     kHostRest,     kHostRest2,
    0x20D0D,         0x20D0E,      0x20D0F,        kChainStep3,   0x20D28,       kUnshownClip,
    kCompanionTune,  0x20D3E,      0x20D12,        0x20D3C,       0x20D3D,       kCompanionRest,
    0x20D3F,         0x20D40,      kBackgroundA,   kBackgroundB,  0x20D14,       0x20D15,
    kGuestRest,      0x20D17,      0x20D18,        0x20D19,       0x20D3A,       0x20D41,
    0x20D44,         0x20D47,      kSellerRest,    0x20D1B,       0x20D1C,       0x20D1D,
    0x20D1E,         0x20D29,      kBackgroundC,   0x20D20,       0x20D21,       0x20D22,
    kStepsOffCarpet, kLaysCarpet,  kStepsOnCarpet, 0x20D26,       kSitsDown,     kGetsUp,
    0x20D2A,         kPartnerRest, kTakeOut,       kHeldFirst,    kFlame1,       kFlame2,
    kFlame3,         0x20D32,      kHostRest3,     kSellerListen, 0x20D37,       0x20D38,
    0x20D39,         0x20D34,      0x20D35,        0x20D3B,       kGuestRestA,   0x20D43,
    kGuestRestB,     kGuestRestC,  kHeldSecond,    kPicture,      kTablePicture, kCarpet,
    kShadow};

using Placed = steps::PositionRow;

// The characters' clips with their places, in the order they join.
constexpr Placed kSellerClips[] = {{kSellerRest, {190, 87}},   {0x20D1B, {190, 87}},
                                   {0x20D1C, {190, 87}},       {0x20D1D, {190, 87}},
                                   {0x20D1E, {190, 87}},       {0x20D29, {190, 87}},
                                   {kSellerListen, {190, 87}}, {0x20D37, {190, 87}},
                                   {0x20D38, {190, 87}},       {0x20D39, {190, 87}}};
constexpr Placed kHostClips[] = {
    {0x20D01, {204, 106}},     {kChainStep2, {204, 105}}, {0x20D03, {204, 106}},
    {0x20D04, {204, 106}},     {kChainStep1, {204, 105}}, {kHostGives, {204, 106}},
    {0x20D07, {204, 106}},     {0x20D08, {204, 106}},     {0x20D09, {204, 106}},
    {kHostOnce, {204, 105}},   {kHostRest, {235, 106}},   {kHostRest2, {204, 106}},
    {0x20D0D, {204, 105}},     {0x20D0E, {204, 106}},     {0x20D0F, {204, 106}},
    {kChainStep3, {204, 105}}, {0x20D28, {204, 105}},     {0x20D32, {242, 107}},
    {kHostRest3, {233, 108}}};
constexpr Placed kGuestClips[] = {
    {0x20D14, {77, 50}},    {0x20D15, {77, 50}}, {kGuestRest, {77, 50}},  {0x20D17, {77, 50}},
    {0x20D18, {77, 50}},    {0x20D19, {77, 50}}, {0x20D3A, {77, 50}},     {0x20D41, {77, 50}},
    {0x20D44, {77, 50}},    {0x20D47, {90, 62}}, {0x20D34, {77, 50}},     {0x20D35, {77, 50}},
    {0x20D3B, {77, 50}},    {0x20D43, {77, 50}}, {kGuestRestA, {77, 50}}, {kGuestRestB, {77, 50}},
    {kGuestRestC, {90, 62}}};
constexpr Placed kCompanionClips[] = {{kCompanionTune, {36, 101}}, {0x20D3E, {36, 101}},
                                      {0x20D12, {36, 101}},        {0x20D3C, {36, 101}},
                                      {0x20D3D, {36, 101}},        {kCompanionRest, {36, 101}},
                                      {0x20D3F, {37, 102}},        {0x20D40, {37, 102}}};
constexpr Placed kPartnerClips[] = {{0x20D2A, {286, 84}}, {kPartnerRest, {286, 84}}};
// Hero clips, pictures and loose clips.
constexpr Placed kLoosePlaces[] = {
    {0x20D20, {17, 42}},         {0x20D21, {17, 42}},         {0x20D22, {17, 42}},
    {kStepsOffCarpet, {17, 42}}, {kLaysCarpet, {17, 42}},     {kStepsOnCarpet, {17, 42}},
    {0x20D26, {17, 42}},         {kSitsDown, {35, 55}},       {kGetsUp, {35, 55}},
    {kTakeOut, {252, 77}},       {kHeldFirst, {252, 77}},     {kHeldSecond, {252, 77}},
    {kPicture, {158, 116}},      {kTablePicture, {265, 225}}, {kCarpet, {27, 142}},
    {kShadow, {242, 197}},       {kUnshownClip, {263, 169}},  {kBackgroundA, {16, 0}},
    {kBackgroundB, {19, 22}},    {kBackgroundC, {83, 0}},     {kFlame1, {242, 210}},
    {kFlame2, {270, 200}},       {kFlame3, {282, 210}}};

constexpr auto kSellerClipIds = steps::IdsOf(kSellerClips);
constexpr auto kHostClipIds = steps::IdsOf(kHostClips);
constexpr auto kGuestClipIds = steps::IdsOf(kGuestClips);
constexpr auto kCompanionClipIds = steps::IdsOf(kCompanionClips);
constexpr auto kPartnerClipIds = steps::IdsOf(kPartnerClips);
const steps::CharacterRow kCharacters[] = {
    {kSeller, kSellerClipIds, kSellerListen, POINT{207, 76}},
    {kHost, kHostClipIds, kHostRest, POINT{259, 100}},
    {kGuest, kGuestClipIds, kGuestRest, POINT{159, 50}},
    {kCompanion, kCompanionClipIds, kCompanionRest, POINT{86, 97}},
    {kPartner, kPartnerClipIds, kPartnerRest, POINT{293, 76}},
};
// Each character's clips placed, character after character.
constexpr std::span<const Placed> kCharacterPlaces[] = {kSellerClips, kHostClips, kGuestClips,
                                                        kCompanionClips, kPartnerClips};

// Clip -> its mouth clip.
constexpr steps::MouthRow kMouths[] = {
    {0x20D12, kCompanionRest}, {0x20D3C, kCompanionRest}, {0x20D3D, kCompanionRest},
    {kCompanionTune, 0x20D3F}, {0x20D3E, 0x20D40},        {0x20D17, kGuestRest},
    {0x20D18, 0x20D34},        {0x20D19, 0x20D35},        {0x20D3A, 0x20D3B},
    {0x20D41, kGuestRestA},    {0x20D44, kGuestRestB},    {0x20D47, kGuestRestC},
    {0x20D2A, kPartnerRest},   {0x20D1B, kSellerListen},  {0x20D1C, 0x20D37},
    {0x20D1D, 0x20D38},        {0x20D1E, 0x20D39},        {0x20D29, 0x20D29},
    {0x20D04, 0x20D32},        {0x20D0E, kHostRest3},     {0x20D0D, kHostRest}};

constexpr uint32_t kInteractive[] = {kHost,    kSeller, kGuest,        kPicture, kUnshownClip,
                                     kPartner, 0xE0C01, kVisitorsSpot, 0xE0C03,  0xE0C04,
                                     0xE0C05,  0xE0C06, 0xE0C07};

constexpr steps::PriorityRow kPriorities[] = {
    {kCompanion, 0x3000000},      {kPartner, 0x3000000},       {kLaysCarpet, 0x5000000},
    {kStepsOffCarpet, 0x5000000}, {kStepsOnCarpet, 0x5000000}, {0x20D26, 0x5000000},
    {kSitsDown, 0x5000000},       {kGetsUp, 0x5000000},        {kCarpet, 0x5000000},
    {kTakeOut, 0x8000000},        {kHeldFirst, 0x8000000},     {kHeldSecond, 0x8000000}};

constexpr Placed kFootOffsets[] = {{kLaysCarpet, {23, 102}}, {kStepsOnCarpet, {23, 102}},
                                   {0x20D26, {28, 102}},     {kStepsOffCarpet, {28, 102}},
                                   {kSitsDown, {19, 88}},    {kGetsUp, {19, 88}},
                                   {kCarpet, {32, 10}}};

constexpr steps::LayerRow kLayers[] = {
    {kBackgroundA, 20}, {kBackgroundB, 0},    {kShadow, 0},     {kSellerRest, 20},
    {kPicture, 10},     {kFlame1, 33001},     {kFlame2, 33001}, {kFlame3, 33001},
    {kUnshownClip, 50}, {kCarpet, 33000},     {kHost, 33000},   {kSeller, 20},
    {kGuest, 10},       {kCompanion, 33010},  {0x20D20, 0},     {0x20D21, 0},
    {0x20D22, 0},       {kStepsOffCarpet, 0}, {kLaysCarpet, 0}, {kStepsOnCarpet, 0},
    {0x20D26, 0},       {kSitsDown, 0},       {kGetsUp, 0},     {kPartner, 10}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0C01, {30, 83}, 21, 46, 0},   {kVisitorsSpot, {151, 57}, 17, 62, 0},
    {0xE0C03, {218, 72}, 21, 72, 0},  {0xE0C04, {276, 80}, 23, 32, 0},
    {0xE0C05, {25, 137}, 110, 25, 0}, {0xE0C06, {78, 66}, 37, 28, 0},
    {0xE0C07, {0, 39}, 60, 40, 0}};

// The companion's tune, and a sound the room never plays.
constexpr steps::SoundRow kSounds[] = {{kTuneSound, 1}, {0xD0162, 1}};

// One band for each row the hero walks on, the lowest first.
constexpr steps::WalkBand kBands[] = {{174, 239}, {17, 176}, {0, 179}};

// What Enter leaves on screen of the objects it makes; it hides the others
// and the two visitors.
constexpr uint32_t kLeftShown[] = {kHostRest,    kPicture,     kTablePicture,
                                   kBackgroundA, kBackgroundB, kBackgroundC,
                                   kFlame1,      kFlame2,      kFlame3};
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (uint32_t id : kCreateOrder) {
    if (std::ranges::find(kLeftShown, id) == std::end(kLeftShown)) hidden.push_back(id);
  }
  hidden.push_back(kGuest);
  hidden.push_back(kCompanion);
  return hidden;
}();

// From the travel map and from the hub.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom10001, .position = {15, 190}, .facing = 270},
    {.flag = kCameFrom20006, .position = {285, 230}, .facing = 90},
};

constexpr uint32_t kTextsAfterScene[] = {13001, 13002, 13019, 13020, 13021, 13022, 13023, 13024,
                                         13025, 13045, 13063, 13065, 13138, 13186, 13203};
constexpr uint32_t kTextsOfThePair[] = {13020, 13021, 13022, 13024};

// In the order Start gives them; the guest's depends on the story.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kPicture, {192, 172}, 135},      {kUnshownClip, {245, 177}, 270}, {0xE0C01, {85, 190}, 135},
    {kVisitorsSpot, {167, 167}, 180}, {0xE0C03, {250, 160}, 135},      {0xE0C04, {257, 165}, 225},
    {0xE0C05, {85, 190}, 180},        {0xE0C06, {85, 190}, 180},       {0xE0C07, {85, 190}, 135},
    {kHost, {223, 214}, 225},         {kCompanion, {80, 185}, 0}};
constexpr steps::WalkPointRow kGuestAway[] = {{kGuest, {80, 185}, 180}};
constexpr steps::WalkPointRow kLastWalkPoints[] = {{kSeller, {250, 160}, 135},
                                                   {kPartner, {257, 165}, 270}};

}  // namespace

int CRoom20008::Define() { return steps::StandardDefine(*this, kVars, kItems, kTracks); }

void CRoom20008::BuildObjects() {
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kCreateOrder);
  steps::AddSharedCharacters(scene);
  scene.AddRoomObject(0x800000D, kWalkMap);
  scene.SetWalkMap(steps::FindWalkMap(scene, kWalkMap));
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
}

void CRoom20008::PlaceObjects() {
  CScene& scene = steps::SceneOf(*this);
  for (std::span<const Placed> clips : kCharacterPlaces) steps::SetPositions(scene, clips);
  steps::SetPositions(scene, kLoosePlaces);
}

int CRoom20008::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW12");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  CWalkMap* walkMap = scene.GetWalkMap();
  for (const Placed& foot : kFootOffsets) {
    if (CSprite* sprite = steps::FindSprite(scene, foot.id)) {
      sprite->SetWalkMap(walkMap);
      sprite->SetFootOffset(foot.position.x, foot.position.y);
    }
  }
  for (uint32_t id : {kGuest, kHost, kSeller, kPartner}) {
    if (CSprite* group = steps::FindSprite(scene, id)) group->SetLinkFlags(5);
  }
  for (uint32_t timer : {kFlameTimer1, kFlameTimer2, kFlameTimer3}) scene.AddRoomObject(0, timer);
  for (uint32_t timer : {kFlameTimer1, kFlameTimer2, kFlameTimer3})
    steps::StartTimer(scene, timer, 500, 2000);
  steps::MakeShadow(scene, kShadow);
  PlaceObjects();
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  if (CSprite* guest = steps::FindSprite(scene, kGuest)) guest->SetPosition(151, -100);
  for (uint32_t id : {kFlame1, kFlame2, kFlame3}) steps::SetPlayback(scene, id, {.fps = 8});
  steps::SetPlayback(scene, kHostRest, {.repeat = 7, .fps = 1});
  steps::SetPlayback(scene, kGuestRest, {.fps = 2, .frames = {1, 1, 1, 1, 2}});
  for (uint32_t id : {kHostRest, kBackgroundA, kBackgroundB, kBackgroundC})
    steps::PlayClip(scene, id);
  if (CAnimSprite* clip = steps::FindClip(scene, kFlame3)) clip->SetFrame(3);
  return CRoom::Enter();
}

int CRoom20008::Leave() { return steps::StandardLeave(*this); }

int CRoom20008::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  steps::Show(scene, kPicture, state->GetVar(kPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kShadow, state->GetVar(kGiftReceived) == 0 ? 1 : 0);
  // The travel map's flag, or this room's own after a load of a game
  // saved here (a load stops the music).
  if (state->GetVar(kCameFrom10001) != 0 || state->GetVar(kCameFrom20008) != 0) {
    steps::StartMusic(scene, kAreaTrack, 1364, 161309);
  }
  state->SetVar(kCameFrom20008, 1);
  steps::PlaceByCameFrom(scene, kArrivals);
  if (state->GetVar(kHostInFront) == 1) PutHost(true);
  if (state->GetVar(kHostBehind) == 1) PutHost(false);
  if (state->GetVar(kSceneOver) == 1) {
    steps::SwitchTexts(scene, kTextsAfterScene, false);
    steps::Show(scene, kHostRest3, state->GetVar(kGiftReceived) == 0 ? 1 : 0);
    steps::Show(scene, kHostRest, 0);
    steps::PlayClip(
        scene, kHostRest3,
        {.repeat = 0, .fps = 2, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
    if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(kHostRest3);
    for (uint32_t id : {kTablePicture, kFlame1, kFlame2, kFlame3}) steps::Show(scene, id, 0);
  } else if (state->GetVar(kSellerAndPartnerHere) == 1) {
    steps::SwitchTexts(scene, kTextsOfThePair, false);
    steps::SetPlayback(scene, kSellerRest, {.fps = 1});
    steps::SetPlayback(scene, kPartnerRest, {.fps = 5, .frames = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
    steps::ShowAll(scene, {kPartnerRest, kSellerRest}, 1);
    for (uint32_t id : {kPartnerRest, kSellerRest}) steps::PlayClip(scene, id);
  }
  const bool guestsGone = state->GetVar(kGuestsGone) == 1;
  if (guestsGone) {
    CloseTheVisitorsCorner();
    PutTheGuestsClipsHome();
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  steps::SetWalkPoints(scene, guestsGone ? kGuestHere : kGuestAway);
  steps::SetWalkPoints(scene, kLastWalkPoints);
  return CRoom::Start();
}

void CRoom20008::PutTheGuestsClipsHome() {
  steps::SetPositions(steps::SceneOf(*this), kGuestClips);
}

}  // namespace room20008
