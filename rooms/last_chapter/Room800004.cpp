// Room 0x800004's set-up: what it declares, the objects Enter builds from
// its tables with its music, and Start, which rebuilds the item pictures
// and the characters' final clips from the variables, places the hero when
// he comes from room 0x800005 and restores the area timer.
#include "rooms/last_chapter/Room800004.h"

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

constexpr uint32_t kTrack = 0xC0013;

// The clips in the order Enter makes them, with their entries: some clips
// share a picture (0x2201E that of 0x2200F, 0x2201F that of 0x2201D).
constexpr steps::ObjectRow kClips[] = {
    {0x22001, 0x82001}, {0x22002, 0x82002}, {0x22003, 0x82003}, {0x22004, 0x82004},
    {0x22005, 0x82005}, {0x22006, 0x82006}, {0x22007, 0x82007}, {0x22008, 0x82008},
    {0x22009, 0x82009}, {0x2200A, 0x8200A}, {0x2200B, 0x8200B}, {0x2200C, 0x8200C},
    {0x2200D, 0x8200D}, {0x2200E, 0x8200E}, {0x2200F, 0x8200F}, {0x22010, 0x82010},
    {0x2201E, 0x8200F}, {0x22011, 0x82011}, {0x22012, 0x82012}, {0x22013, 0x82013},
    {0x22014, 0x82014}, {0x22015, 0x82015}, {0x22016, 0x82016}, {0x22017, 0x82017},
    {0x22021, 0x8201F}, {0x22018, 0x82018}, {0x22019, 0x82019}, {0x2201A, 0x8201A},
    {0x2201B, 0x8201B}, {0x2201C, 0x8201C}, {0x2201D, 0x8201D}, {0x2201F, 0x8201D},
    {0x22020, 0x8201E}, {0x22022, 0x82020}, {0x22023, 0x82021}, {0x22024, 0x82022},
    {0x22025, 0x82023}, {0x22026, 0x82024}, {0x22027, 0x82025}, {0x22028, 0x82026},
    {0x22029, 0x82027}};
constexpr steps::ObjectRow kPictures[] = {{kPicture21, 0x40921}, {kPicture22, 0x40922},
                                          {kPicture23, 0x40923}, {kPicture24, 0x40924},
                                          {0x10925, 0x40925},    {0x10926, 0x40926}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE1F01, {175, 210}, 53, 25, 0},       {0xE1F0A, {305, 129}, 34, 17, 0},
    {0xE1F04, {42, 85}, 5, 32, 0},          {0xE1F05, {50, 79}, 11, 36, 0},
    {0xE1F06, {64, 78}, 6, 34, 0},          {0xE1F07, {84, 111}, 37, 10, 0},
    {0xE1F08, {26, 86}, 7, 36, 0},          {kHotspot09, {229, 70}, 62, 24, 20},
    {kHotspot03, {252, 140}, 11, 17, 33050}};

constexpr uint32_t kLeftClips[] = {0x22001, 0x22002,     0x22003, 0x22004,         0x22005,
                                   0x22006, 0x22007,     0x22008, 0x22009,         0x2200A,
                                   0x2200B, kLeftListen, 0x22026, kLeftListenAfter};
constexpr uint32_t kMiddleClips[] = {0x2200E, 0x2200F,     0x22010,       0x2201E, 0x22011,
                                     0x22012, 0x22013,     0x22014,       0x22015, kMiddleStays,
                                     0x22017, kMiddleRest, kMiddleListen, 0x22028, 0x22029};
constexpr uint32_t kRightClips[] = {0x22018, 0x22019,    0x2201A, 0x2201B,
                                    0x2201C, kRightRest, 0x2201F};

constexpr steps::CharacterRow kCharacters[] = {
    {kLeft, kLeftClips, kLeftListen, POINT{182, 36}},
    {kMiddle, kMiddleClips, kMiddleListen, POINT{245, 77}},
    {kRight, kRightClips},
};

constexpr steps::MouthRow kMouths[] = {{0x22017, kMiddleListen},    {kLeftSpeaks, kLeftListen},
                                       {0x22009, kLeftListen},      {0x2200A, kLeftListen},
                                       {0x22026, kLeftListenAfter}, {0x22028, 0x22029}};

constexpr uint32_t kInteractive[] = {kLeft,      kMiddle, kRight,  kPicture21, kPicture23,
                                     kPicture24, kBowl,   0xE1F01, 0xE1F0A,    0xE1F04,
                                     0xE1F05,    0xE1F06, 0xE1F07, 0xE1F08,    kHotspot09};

constexpr steps::PositionRow kPositions[] = {
    {kLeft, {119, 39}},       {kLeftListen, {126, 41}}, {kLeftListenAfter, {120, 71}},
    {0x22026, {120, 71}},     {kMiddle, {202, 79}},     {kMiddleListen, {202, 79}},
    {kMiddleRest, {202, 82}}, {0x22028, {202, 82}},     {0x22029, {202, 82}},
    {kRight, {361, 80}},      {kPicture21, {34, 67}},   {kPicture22, {232, 109}},
    {kPicture23, {212, 64}},  {kPicture24, {24, 69}},   {0x2200C, {225, 74}},
    {0x2200D, {22, 66}},      {kBowl, {116, 99}},       {0x22022, {17, 169}},
    {0x22025, {355, 96}},     {0x10925, {390, 143}},    {0x10926, {149, 157}}};

constexpr steps::LayerRow kLayers[] = {
    {kLeft, 30},         {kMiddle, 33040}, {kRight, 33000}, {kPicture21, 30}, {kPicture22, 20},
    {kPicture23, 10},    {kPicture24, 10}, {0x2200C, 0},    {0x2200D, 20},    {kBowl, 0},
    {0x10925, 33001},    {0x22022, 0},     {0x10926, 0},    {0x22025, 33000}, {0xE1F01, 0},
    {kHotspot03, 33050}, {0xE1F04, 0},     {0xE1F05, 0},    {0xE1F06, 0},     {0xE1F07, 0},
    {0xE1F08, 0},        {kHotspot09, 20}};

// Every clip and picture is hidden but the characters' resting clips, the
// bowl, four more clips and four pictures.
constexpr uint32_t kHiddenAtEnter[] = {
    0x22002,     0x22003, 0x22004,          0x22005, 0x22006, kLeftStays,   kLeftSpeaks,
    0x22009,     0x2200A, 0x2200B,          0x2200E, 0x2200F, 0x22010,      0x2201E,
    0x22011,     0x22012, 0x22013,          0x22014, 0x22015, kMiddleStays, 0x22017,
    0x22018,     0x22019, 0x2201A,          0x2201B, 0x2201C, 0x2201F,      kMiddleListen,
    kLeftListen, 0x22026, kLeftListenAfter, 0x22028, 0x22029, kPicture22,   kPicture24};
constexpr uint32_t kPlayedByEnter[] = {0x2200C,    0x2200D, kLeftRest, kMiddleRest,
                                       kRightRest, 0x22022, 0x22025};

constexpr steps::PriorityRow kPriorities[] = {{0x2200C, 0x4000000}};
constexpr steps::WalkBand kBands[] = {{184, 239}, {118, 239}};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kLeft, {120, 192}, 225},     {kMiddle, {197, 197}, 270},    {kRight, {340, 150}, 315},
    {kPicture21, {72, 203}, 135}, {kHotspot09, {205, 170}, 225}, {kPicture23, {205, 170}, 225},
    {kPicture24, {35, 195}, 180}, {kBowl, {125, 172}, 180},      {0xE1F04, {120, 192}, 135},
    {0xE1F05, {120, 192}, 135},   {0xE1F06, {120, 192}, 135},    {0xE1F07, {120, 192}, 135},
    {0xE1F08, {120, 192}, 135},   {0xE1F01, {157, 210}, 315},    {0xE1F0A, {285, 170}, 315},
    {kHotspot03, {267, 173}, 0}};

constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom800005, .position = {40, 217}, .facing = 225}};

constexpr int kMiddleRestFrames[] = {1, 1, 1, 2};
constexpr int kRightRestFrames[] = {1, 1};

void BuildObjects(CScene& scene) {
  steps::AddObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSound(scene, 0xD03C1, 0x8003C1, 0);
  steps::AddSound(scene, kBowlSound, 0x8003C2, 1);
  steps::UseWalkMap(scene, 0x6001C, 0x800001C);
  steps::AddCharacters(scene, kCharacters);
  for (uint32_t timer :
       {kMiddleTimer, kRightTimer, kMiddleEndTimer, kLeftTimer, area80::kAreaTimer800004}) {
    scene.AddRoomObject(0, timer);
  }
  steps::StartTimer(scene, kMiddleTimer, 5000, 15000);
  steps::StartTimer(scene, kRightTimer, 5000, 15000);
}

void SetUpClips(CScene& scene) {
  if (CAnimSprite* rest = steps::FindClip(scene, kLeftRest)) rest->SetFps(3);
  if (CAnimSprite* rest = steps::FindClip(scene, kMiddleRest)) {
    steps::SetFrameList(*rest, kMiddleRestFrames);
    rest->SetFps(1);
    rest->SetRepeatCount(0);
  }
  if (CAnimSprite* rest = steps::FindClip(scene, kRightRest)) {
    steps::SetFrameList(*rest, kRightRestFrames);
    rest->SetFps(3);
    rest->SetRepeatCount(1);
  }
  for (uint32_t id : kPlayedByEnter) steps::PlayClip(scene, id);
  if (auto* hum = steps::FindSound(scene, 0xD03C1)) hum->SetCommand(0);
}

// Left stands in its last clip and listens in another once its sequence
// is over; Middle then stands in its own.
void ShowLeftDone(CScene& scene) {
  if (CSpriteGroup* left = steps::FindGroup(scene, kLeft)) left->SetListenClip(kLeftListenAfter);
  steps::Swap(scene, kLeftStays, kLeftRest);
  steps::ToLastFrame(scene, kBowl);
  if (CAnimSprite* stays = steps::FindClip(scene, kLeftStays)) {
    stays->SetFps(5);
    stays->Play(PLAY_PLAYING);
  }
  scene.RemoveInteractive(kBowl, 0);
  scene.RemoveInteractive(kHotspot03, 0);
  steps::Swap(scene, kMiddleStays, kMiddleRest);
  if (CAnimSprite* stays = steps::FindClip(scene, kMiddleStays)) {
    stays->SetFps(1);
    stays->Play(PLAY_PLAYING);
  }
}

}  // namespace
}  // namespace room800004

int CRoom800004::Define() {
  using namespace room800004;
  static constexpr uint32_t kVars[] = {kCameFrom800004, kTookA03A1,   kTookA03A2,
                                       kBowlPlayed,     kSecondPhase, kLeftRequest,
                                       kMiddleRequest,  kExitRequest, kLeftDone};
  static constexpr steps::ItemRow kItems[] = {{0xA03A1, 0x403A1}, {0xA03A2, 0x403A2}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000013}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

int CRoom800004::Enter() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW31");
  BuildObjects(scene);
  steps::MakeShadow(scene, 0x10926, 80);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  for (uint32_t id : {kLeft, kMiddle, kRight}) {
    if (CSprite* group = steps::FindSprite(scene, id)) group->SetLinkFlags(21);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  const uint32_t hotspot03[] = {kHotspot03};
  steps::AddInteractive(scene, hotspot03);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  SetUpClips(scene);
  steps::StartMusic(scene, kTrack, 39, 116335);
  return CRoom::Enter();
}

int CRoom800004::Leave() { return steps::StandardLeave(*this); }

int CRoom800004::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800004::Start() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  steps::Show(scene, kPicture21, var(kTookA03A1) == 0 ? 1 : 0);
  steps::Show(scene, kPicture24, var(kTookA03A1) == 1 ? 1 : 0);
  if (var(kTookA03A2) == 1) {
    steps::Show(scene, kPicture23, 0);
    scene.RemoveInteractive(kHotspot09, 0);
    steps::Show(scene, kPicture22, 1);
  }
  if (var(kLeftDone) == 1) ShowLeftDone(scene);
  steps::MarkCameFrom(*this, kCameFrom800004);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer800004);
  return CRoom::Start();
}
