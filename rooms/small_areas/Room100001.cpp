// Room 0x100001's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which places the hero by the room he came from.
#include "rooms/small_areas/Room100001.h"

#include "rooms/Script.h"
#include "rooms/small_areas/Room100001Page.h"
#include "world/Scene.h"

namespace room100001 {
namespace {

constexpr steps::HotspotRow kHotspots[] = {{0xE1301, {106, 57}, 75, 56, 0},
                                           {kPassage, {20, 110}, 58, 78, 0},
                                           {0xE1303, {90, 160}, 22, 20, 0}};
// The hum is given a loop count of 0 (without end), which a sound played
// whole, as it is, does not read: it plays once.
constexpr steps::SoundRow kSounds[] = {{kHum, 0}};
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
  steps::AddSounds(scene, kSounds);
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
