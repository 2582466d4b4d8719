// Room 0x100001: its set-up from its tables, the hero placed by the room he
// came from, and its two exits, the second also taken by the use verb on
// the passage's hotspot.
#include "rooms/small_areas/Room100001.h"

#include "rooms/Script.h"
#include "rooms/small_areas/Room100001Page.h"
#include "world/Scene.h"

namespace room100001 {
namespace {

constexpr uint32_t kHum = 0xD0241;
constexpr uint32_t kTrack = 0xC000D;

constexpr steps::HotspotRow kHotspots[] = {{0xE1301, {106, 57}, 75, 56, 0},
                                           {kPassage, {20, 110}, 58, 78, 0},
                                           {0xE1303, {90, 160}, 22, 20, 0}};
constexpr uint32_t kInteractive[] = {0xE1301, kPassage, 0xE1303};
constexpr steps::WalkBand kBands[] = {{0, 239}, {57, 194}};
constexpr uint32_t kSpeakerClips[] = {kSpeakerClip};
constexpr steps::CharacterRow kCharacters[] = {
    {kSpeaker, kSpeakerClips, kSpeakerClip, POINT{40, 107}}};
constexpr steps::MouthRow kMouths[] = {{kSpeakerClip, kSpeakerClip}};
constexpr steps::PositionRow kPositions[] = {{kSpeakerClip, {-75, 90}}};

constexpr steps::CameFrom kArrivals[] = {{kCameFrom10001, {229, 181}, 0},
                                         {kCameFrom100002, {65, 200}, 0}};
constexpr steps::WalkPointRow kWalkPoints[] = {
    {0xE1301, {147, 217}, 180}, {kPassage, {52, 202}, 135}, {0xE1303, {125, 212}, 135}};

const CExit kExits[] = {
    {.rect = {173, 94, 225, 175},
     .walkPoint = {194, 162},
     .target = 0x10001,
     .cursor = 10,
     .skipWhenInside = true,
     .setOnLeave = {{kMapSide80001First, 1}, {kMapSide80001Second, 0}}},
    {.rect = {35, 125, 64, 173}, .walkPoint = {47, 189}, .target = 0x100002, .cursor = 10},
    {.target = 0x100002, .useObject = kPassage},
};

}  // namespace
}  // namespace room100001

int CRoom100001::Define() {
  static constexpr uint32_t kVars[] = {kCameFrom100001};
  return steps::StandardDefine(*this, kVars);
}

int CRoom100001::Enter() {
  using namespace room100001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW19");
  scene.AddRoomObject(0x81401, kSpeakerClip);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSound(scene, kHum, 0x800241, 0);
  steps::UseWalkMap(scene, 0x60014, 0x8000014);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::StartMusic(scene, kTrack, 0, 0);
  steps::PlaySound(scene, kHum);
  return CRoom::Enter();
}

int CRoom100001::Leave() { return steps::StandardLeave(*this); }

int CRoom100001::Start() {
  using namespace room100001;
  CScene& scene = steps::SceneOf(*this);
  steps::ShowHero(scene, 1);
  steps::MarkCameFrom(*this, kCameFrom100001);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

int CRoom100001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  return HandleExits(*this, room100001::kExits, {type, a, b, x, y, wx, wy});
}

int CRoom100001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room100001::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom100001::OnLineAction(int, uint32_t, int) { return 1; }

int CRoom100001::OnLineDone(int, uint32_t, int) { return 1; }
