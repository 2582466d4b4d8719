// Room 0x800003's set-up: what it declares (among it the items of the
// later rooms and the call to room 0x800007), the objects Enter builds from
// its tables, and Start, which plays the first arrival, places the hero
// coming from the hub, restores the characters' clips and the area timer.
#include "rooms/last_chapter/Room800003.h"

#include <array>
#include <iterator>
#include <span>

#include "objects/Actor.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800003 {
namespace {

// The 23 clips, each from the entry numbered after it.
constexpr auto kClips = [] {
  std::array<uint32_t, kDoubleListen - kListenA + 1> ids{};
  for (uint32_t i = 0; i < ids.size(); ++i) ids[i] = kListenA + i;
  return ids;
}();

constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {17, 152}, 37, 37, 33010}, {kHotspot02, {267, 197}, 45, 35, 0},
    {kHotspot03, {137, 0}, 50, 159, 0},     {kHotspot04, {51, 24}, 48, 29, 0},
    {kHotspot05, {217, 18}, 53, 30, 0},
};

constexpr uint32_t kClipsA[] = {kListenA, kIdleA, kUnusedA, kSpeaksA};
constexpr uint32_t kClipsB[] = {kSceneBPartner, kGivesFirst, kGivesSecond,  kGivesSecondEnd,
                                kStandsB,       kListenB,    kListenBLater, kUnusedB,
                                kIdleB,         kSpeaksB,    kSpeaksBLater};
constexpr uint32_t kClipsDouble[] = {kDoubleStanding, kDoubleGettingUp, kDoubleSpeaks,
                                     kDoubleSpeaks2,  kDoubleMouth,     kDoubleListen};

constexpr steps::SoundRow kSounds[] = {{kEnterSound, 0}};

constexpr steps::CharacterRow kCharacters[] = {
    {kCharacterA, kClipsA, kListenA, POINT{271, 97}},
    {kCharacterB, kClipsB, kListenB, POINT{59, 108}},
    {kHeroDouble, kClipsDouble, kDoubleListen},
};

constexpr steps::MouthRow kMouths[] = {{kSpeaksA, kListenA},
                                       {kSpeaksB, kListenB},
                                       {kSpeaksBLater, kListenBLater},
                                       {kDoubleSpeaks, kDoubleMouth},
                                       {kDoubleSpeaks2, kDoubleListen}};

constexpr uint32_t kInteractive[] = {kCharacterA, kCharacterB, kHotspot04, kHotspot05,
                                     kHotspot01,  kHotspot02,  kHotspot03};

constexpr steps::PriorityRow kPriorities[] = {{kCharacterB, 0x02000000}};
constexpr steps::WalkBand kBands[] = {{115, 239}};

constexpr steps::PositionRow kPositions[] = {
    {kListenA, {214, 101}},       {kIdleA, {214, 100}},       {kUnusedA, {214, 100}},
    {kSpeaksA, {214, 100}},       {kSceneB, {107, 43}},       {kSceneBPartner, {21, 103}},
    {kGivesFirst, {21, 103}},     {kGivesSecond, {21, 103}},  {kGivesSecondEnd, {21, 103}},
    {kStandsB, {21, 103}},        {kListenB, {21, 110}},      {kListenBLater, {29, 131}},
    {kUnusedB, {21, 100}},        {kIdleB, {21, 103}},        {kSpeaksB, {21, 110}},
    {kAmbient, {97, 94}},         {kSpeaksBLater, {29, 131}}, {kDoubleStanding, {90, 67}},
    {kDoubleGettingUp, {90, 67}}, {kDoubleSpeaks, {90, 67}},  {kDoubleSpeaks2, {90, 67}},
    {kDoubleMouth, {90, 67}},     {kDoubleListen, {90, 67}},
};

// Every clip is hidden but the two idle clips and the ambient one.
constexpr uint32_t kHiddenAtEnter[] = {
    kListenA,         kUnusedA,      kSpeaksA,        kSceneB,       kSceneBPartner,
    kGivesFirst,      kGivesSecond,  kGivesSecondEnd, kStandsB,      kListenB,
    kListenBLater,    kUnusedB,      kSpeaksB,        kSpeaksBLater, kDoubleStanding,
    kDoubleGettingUp, kDoubleSpeaks, kDoubleSpeaks2,  kDoubleMouth,  kDoubleListen};

constexpr steps::LayerRow kLayers[] = {
    {kCharacterA, 0}, {kCharacterB, 33020}, {kAmbient, 33020}, {kSceneB, 33020}};

// The double's foot point is where the first arrival puts the hero.
constexpr POINT kDoubleFoot = {87, 107};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kCharacterA, {200, 162}, 270}, {kCharacterB, {117, 195}, 90}, {kHotspot01, {117, 195}, 90},
    {kHotspot02, {250, 207}, 315},  {kHotspot03, {164, 185}, 180}, {kHotspot04, {107, 157}, 135},
    {kHotspot05, {200, 162}, 225},
};

// The items the room declares for the later rooms and the game-wide item
// script, first to last.
constexpr uint32_t kFirstItem = 0xA035E;
constexpr uint32_t kLastItem = 0xA0380;

// The items of the earlier chapters the first arrival takes: always (no
// variable), or while the variable has the value, which is then cleared
// where asked.
struct Purge {
  uint32_t item;
  uint32_t var = 0;
  int32_t value = 0;
  bool clear = false;
};
constexpr Purge kPurge[] = {
    {0xA0006},
    {0xA0061, kRoom10005ItemTaken, 1},
    {0xA00A1},
    {0xA0124},
    {0xA0141},
    {0xA0182},
    {0xA0282},
    {0xA02A2},
    {0xA02E4},
    {0xA02A1, kRoom400002SpotEmptied, 1},
    {0xA0169, kRoom400002ItemOnSpot, 0},
    {0xA02A3, kRoom400002GaveA02A3, 1, true},
    {0xA02A5, kRoom400002GaveA02A5, 1, true},
};
// Room 0x400005's first picture, taken as one of four items by its variant.
constexpr uint32_t kVariantItems[] = {0xA02E1, 0xA02E7, 0xA02E8, 0xA02E6};

// Where the first arrival puts the hero, under the double.
constexpr POINT kArrival = {177, 174};

constexpr steps::CameFrom kArrivals[] = {
    {.flag = VarCameFromHub, .position = {165, 175}, .facing = 0}};
// The texts the return from the hub's conversation B turns off.
constexpr uint32_t kBeforeConversationBLines[] = {30051, 30054, 30055, 30058, 30059, 30095};

}  // namespace
}  // namespace room800003

int CRoom800003::Define() {
  using namespace room800003;
  static constexpr uint32_t kVars[] = {
      kCameFrom800003,      VarFinalSceneCall,   kLine30022ConditionA,   kLine30022ConditionB,
      kLine30022ConditionC, kFirstArrivalPlayed, kBackFromConversationB, kRoom800003Scene30150,
      kTakeOverPending,     kLine30156Pending,   kRoom800003GaveA0363,   kWakeUpBegun};
  static constexpr auto kItems = [] {
    std::array<steps::ItemRow, kLastItem - kFirstItem + 1> items{};
    for (uint32_t i = 0; i < items.size(); ++i) items[i] = {kFirstItem + i, 0x4035E + i};
    return items;
  }();
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000014}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom800003::BuildObjects() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0, area80::kAreaTimer);
  steps::SetMouthClips(scene, kMouths);
  steps::UseWalkMap(scene, 0x6001A, 0x800001A);
  steps::AddInteractive(scene, kInteractive);
}

int CRoom800003::Enter() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW29");
  BuildObjects();
  for (uint32_t id : {kCharacterA, kCharacterB}) {
    if (CSprite* character = steps::FindSprite(scene, id)) character->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  for (uint32_t id : kClipsDouble) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetFootOffset(kDoubleFoot.x, kDoubleFoot.y);
      clip->SetShadeMode(3);
    }
  }
  steps::SetBands(scene, kBands);
  for (uint32_t id : {kAmbient, kSceneB}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetDrawFlag10(1);
  }
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kIdleA, {.fps = 1});
  for (uint32_t id : {kIdleB, kAmbient, kSceneB, kSceneBPartner}) {
    steps::SetPlayback(scene, id, {.fps = 3});
  }
  for (uint32_t id : {kIdleA, kIdleB, kAmbient}) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kEnterSound);
  return CRoom::Enter();
}

int CRoom800003::Leave() { return steps::StandardLeave(*this); }

int CRoom800003::Shutdown() { return steps::StandardShutdown(*this); }

// The items of the earlier chapters are taken and the hero, hidden, is
// played by his double until he wakes; input stays off until the first
// event.
void CRoom800003::FirstArrival() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  for (const Purge& purge : kPurge) {
    if (purge.var != 0 && state.GetVar(purge.var) != purge.value) continue;
    scene.RemoveItem(purge.item, 0);
    if (purge.clear) state.SetVar(purge.var, 0);
  }
  if (state.GetVar(kRoom400005TookA02E1) == 1) {
    state.SetVar(kRoom400005TookA02E1, 0);
    const int32_t variant = state.GetVar(kRoom400005Variant);
    if (variant >= 0 && variant < static_cast<int32_t>(std::size(kVariantItems)))
      scene.RemoveItem(kVariantItems[variant], 0);
  }
  scene.AddItem(kItemA0362);
  if (CSprite* hero = scene.GetHero()) hero->SetPosition(kArrival.x, kArrival.y);
  steps::Show(scene, kDoubleStanding, 1);
  steps::ShowHero(scene, 0);
  steps::FaceHero(scene, 270);
  steps::InputOff(scene);
}

int CRoom800003::Start() {
  using namespace room800003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  state.SetVar(kCameFrom800003, 1);
  // From room 0x400001 the first arrival places the hero, once.
  if (state.GetVar(kCameFrom400001) == 1) {
    if (state.GetVar(kFirstArrivalPlayed) == 0) FirstArrival();
    state.SetVar(kCameFrom400001, 0);
  }
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == VarCameFromHub &&
      state.GetVar(VarHubConversationBDone) == 1) {
    steps::SwitchTexts(scene, kBeforeConversationBLines, false);
    scene.SetVerbText3(kCharacterB, kWordPush);
    scene.SetVerbText3(kCharacterA, kWordPush);
    state.SetVar(VarHubConversationBDone, 0);
    state.SetVar(kBackFromConversationB, 1);
    steps::Show(scene, kAmbient, 0);
    steps::ShowHero(scene, 1);
    scene.HeroSay(kLineBackFromHub);
  }
  if (state.GetVar(kRoom800003Scene30150) == 1) {
    if (CSpriteGroup* b = steps::FindGroup(scene, kCharacterB)) b->SetListenClip(kListenBLater);
    steps::ShowAll(scene, {kAmbient, kIdleB}, 0);
    steps::ShowAll(scene, {kSceneBPartner, kSceneB}, 1);
    for (uint32_t id : {kSceneBPartner, kSceneB}) steps::PlayClip(scene, id);
  } else if (state.GetVar(kBackFromConversationB) == 1) {
    steps::ShowAll(scene, {kAmbient, kIdleB}, 0);
    steps::Show(scene, kStandsB, 1);
  }
  steps::StartMusic(scene, kTrack, 42, 144027);
  steps::SetWalkPoints(scene, kWalkPoints);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  return CRoom::Start();
}
