// The final room's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which sets the room up for the hero's first
// arrival and starts the music on every arrival.
#include "rooms/last_chapter/Room1000001.h"

#include "objects/Sprite.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room1000001 {
namespace {

constexpr uint32_t kFirstClip = 0x22301;
constexpr uint32_t kLastClip = 0x22321;
constexpr uint32_t kClipEntryOffset = 0x60000;

constexpr steps::HotspotRow kHotspots[] = {
    {0xE2201, {253, 116}, 45, 85, 10}, {0xE2202, {100, 116}, 30, 80, 0},
    {0xE2203, {313, 176}, 43, 25, 0},  {0xE2204, {334, 186}, 7, 8, 10},
    {0xE2205, {165, 125}, 35, 45, 0},  {0xE2206, {317, 140}, 26, 33, 0},
    {0xE2207, {262, 70}, 30, 37, 0},   {0xE2208, {312, 14}, 27, 7, 0},
    {0xE2209, {0, 120}, 73, 119, 0},   {0xE220A, {23, 176}, 19, 24, 10},
    {0xE220B, {130, 45}, 27, 152, 0},  {0xE220C, {206, 113}, 40, 10, 0},
    {0xE220D, {359, 87}, 16, 82, 0},
};

// Only the hotspots can be tapped; the characters speak through them.
constexpr uint32_t kInteractive[] = {0xE2201, 0xE2202, 0xE2203, 0xE2204, 0xE2205, 0xE2206, 0xE2207,
                                     0xE2208, 0xE2209, 0xE220A, 0xE220B, 0xE220C, 0xE220D};

constexpr uint32_t kClipsFirst[] = {0x22302, 0x22303, 0x22304, 0x22305};
constexpr uint32_t kClipsSecond[] = {0x22305, 0x22306, 0x22307, 0x22308, 0x22309, 0x2230C, 0x2230D,
                                     0x22311, 0x22312, 0x22313, 0x22314, 0x22315, 0x22316};
constexpr uint32_t kClipsThird[] = {0x22305, 0x2230A, 0x2230B, 0x2230E, 0x2230F, 0x22310, 0x22317,
                                    0x22318, 0x22319, 0x2231A, 0x2231B, 0x2231C, 0x2231D, 0x2231E};
// The three characters' common listen clip at Enter.
constexpr uint32_t kListenAll = 0x22305;
constexpr steps::CharacterRow kCharacters[] = {{kFirst, kClipsFirst, kListenAll},
                                               {kSecond, kClipsSecond, kListenAll},
                                               {kThird, kClipsThird, kListenAll}};

constexpr steps::MouthRow kMouths[] = {{0x22303, 0x22302}, {0x22305, 0x22305}, {0x22308, 0x22307},
                                       {0x2230D, 0x2230C}, {0x22316, 0x22315}, {0x22310, 0x2230F},
                                       {0x2231C, 0x2231B}};

constexpr steps::WalkBand kBands[] = {{112, 239}, {0, 206}};

constexpr steps::LayerRow kLayers[] = {
    {0x22301, 0},  {0x22302, 10}, {0x22303, 10}, {0x22304, 10}, {0x22306, 10}, {0x22307, 10},
    {0x22308, 10}, {0x22309, 10}, {0x2230A, 10}, {0x2230B, 10}, {0x2230C, 10}, {0x2230D, 10},
    {0x2230E, 10}, {0x2230F, 10}, {0x22310, 10}, {0x22311, 10}, {0x22312, 10}, {0x22313, 10},
    {0x22314, 10}, {0x22315, 10}, {0x22316, 10}, {0x22317, 10}, {0x22318, 10}, {0x22319, 10},
    {0x2231A, 10}, {0x2231B, 10}, {0x2231C, 10}, {0x2231D, 10}, {0x2231E, 10}, {0x2231F, 0},
    {0x22320, 10}, {0x22321, 20}};

constexpr steps::PositionRow kPositions[] = {
    {0x22302, {232, 145}}, {0x22303, {232, 145}}, {0x22304, {232, 145}}, {0x22305, {100, 50}},
    {0x22306, {253, 126}}, {0x22307, {264, 146}}, {0x22308, {264, 146}}, {0x22309, {264, 121}},
    {0x2230A, {354, 113}}, {0x2230B, {443, 107}}, {0x2230C, {423, 120}}, {0x2230D, {423, 120}},
    {0x2230E, {474, 115}}, {0x2230F, {474, 115}}, {0x22310, {474, 115}}, {0x22311, {422, 95}},
    {0x22312, {403, 95}},  {0x22313, {403, 95}},  {0x22314, {403, 95}},  {0x22315, {493, 136}},
    {0x22316, {493, 136}}, {0x22317, {457, 136}}, {0x22318, {457, 150}}, {0x22319, {395, 94}},
    {0x2231A, {458, 117}}, {0x2231B, {458, 117}}, {0x2231C, {458, 117}}, {0x2231D, {449, 117}},
    {0x2231E, {455, 116}}, {0x2231F, {252, 113}}, {0x22320, {354, 120}}, {0x22321, {329, 7}},
};
// Every clip but the opening clip, the common listen clip and 0x2231F.
constexpr uint32_t kHiddenAtEnter[] = {
    0x22302, 0x22303, 0x22304, 0x22306, 0x22307, 0x22308, 0x22309, 0x2230A, 0x2230B, 0x2230C,
    0x2230D, 0x2230E, 0x2230F, 0x22310, 0x22311, 0x22312, 0x22313, 0x22314, 0x22315, 0x22316,
    0x22317, 0x22318, 0x22319, 0x2231A, 0x2231B, 0x2231C, 0x2231D, 0x2231E, 0x22320, 0x22321};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0xE2201, {276, 208}, 180}, {0xE2202, {95, 213}, 225},  {0xE2203, {357, 207}, 135},
    {0xE2204, {357, 207}, 135}, {0xE2205, {207, 215}, 135}, {0xE2206, {357, 207}, 135},
    {0xE2207, {276, 208}, 180}, {0xE2208, {370, 215}, 180}, {0xE2209, {90, 237}, 90},
    {0xE220A, {90, 237}, 90},   {0xE220B, {147, 218}, 180}, {0xE220C, {221, 220}, 180},
    {0xE220D, {387, 197}, 135},
};

constexpr uint32_t kFirstSound = 0xD0421;
constexpr uint32_t kLastSound = 0xD0428;
constexpr uint32_t kSoundEntryOffset = 0x800000 - 0xD0000;

constexpr POINT kArrival = {463, 216};
constexpr int kArrivalFacing = 90;

}  // namespace
}  // namespace room1000001

int CRoom1000001::Define() {
  using namespace room1000001;
  static constexpr uint32_t kVars[] = {VarFinalRoomVisited, kThirdComesDue, kFourClipsDue,
                                       kFirstHidesDue,      kEndingDue,     kDeclaredOnly};
  static constexpr steps::TrackRow kTracks[] = {
      {kTrackArrival, 0x2000018}, {kTrackClosing, 0x200001A}, {kTrackMeeting, 0x200001B}};
  return steps::StandardDefine(*this, kVars, {}, kTracks);
}

int CRoom1000001::Enter() {
  using namespace room1000001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW34");
  for (uint32_t id = kFirstClip; id <= kLastClip; ++id)
    scene.AddRoomObject(id + kClipEntryOffset, id);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  for (uint32_t id = kFirstSound; id <= kLastSound; ++id)
    steps::AddSound(scene, id, id + kSoundEntryOffset, 1);
  steps::UseWalkMap(scene, 0x60029, 0x8000029);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0, kAmbientTimer);
  steps::StartTimer(scene, kAmbientTimer, kAmbientBaseMs, kAmbientSpreadMs);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  steps::SetBands(scene, kBands);
  if (CSprite* clip = steps::FindSprite(scene, kOpeningClip)) clip->SetPosition(335, 43);
  steps::SetLayers(scene, kLayers);
  steps::SetPositions(scene, kPositions);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  return CRoom::Enter();
}

int CRoom1000001::Leave() { return steps::StandardLeave(*this); }

int CRoom1000001::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom1000001::Start() {
  using namespace room1000001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Shown on every start: a game loaded from a room whose script had hidden
  // him would otherwise leave him invisible and unable to walk.
  steps::ShowHero(scene, 1);
  if (state.GetVar(VarFinalRoomVisited) == 0) {
    scene.RemoveItem(kItemA037F, 0);
    scene.SetCameraPos(0, 0);
    steps::PlaceHero(scene, kArrival.x, kArrival.y, kArrivalFacing);
    steps::InputOn(scene);
    scene.HeroSay(kLineArrival);
  }
  state.SetVar(VarFinalRoomVisited, 1);
  steps::StartMusic(scene, kTrackArrival, 28, 134427);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
