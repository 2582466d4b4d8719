// Room 0x400002's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the room from the variables (the
// pickups, the spot, the second phase, the way open), places the hero by
// where it came from and resumes the countdown.
#include "rooms/last_chapter/Room400002.h"

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400002 {
namespace {

// Clips, pictures and walk maps in the order Enter creates them.
constexpr uint32_t kClips[] = {
    0x21801, 0x21804, 0x21805, 0x21806, 0x21807, 0x21834, 0x21835, 0x21838, 0x21808,
    0x21809, 0x21836, 0x21837, 0x2180A, 0x2180B, 0x2180C, 0x2180D, 0x2180E, 0x2180F,
    0x21820, 0x21821, 0x21822, 0x21823, 0x21824, 0x2183D, 0x21825, 0x21826, 0x21827,
    0x21828, 0x21829, 0x21839, 0x2183A, 0x2183B, 0x2182A, 0x2182B, 0x2182C, 0x2182D,
    0x2182E, 0x2182F, 0x2183C, 0x21830, 0x21831, 0x21832, 0x21833,
};
constexpr uint32_t kPictures[] = {
    0x10821, 0x10822, 0x10823, 0x10824, 0x10825, 0x10826,
    0x10827, 0x10828, 0x10829, 0x1082A, 0x1082B,
};

constexpr steps::HotspotRow kHotspots[] = {
    {kSpot, {100, 80}, 56, 35, 0},
    {0xE1702, {223, 147}, 22, 13, 0},
    {0xE1703, {324, 72}, 6, 128, 20},
    {0xE1704, {339, 100}, 41, 39, 10},
    {kWayHotspotBeside, {575, 47}, 60, 122, 0},
    {kWayHotspot, {505, 160}, 70, 42, 0},
    {0xE1707, {250, 175}, 111, 27, 0},
};

constexpr steps::SoundRow kSounds[] = {
    {0xD02C2, 0},   {0xD02C1, 1},      {kSoundSpotB, 0},    {kSoundSpotA, 0},   {kSoundCycleA, 1},
    {kSoundWay, 1}, {kSoundCycleB, 1}, {kSoundWayOpens, 1}, {kSoundArrival, 0},
};

constexpr uint32_t kFirstClips[] = {0x21801, 0x21838, 0x21804, 0x21805, 0x21806,
                                    0x21834, 0x21835, 0x21807, 0x21808};
constexpr uint32_t kSecondClips[] = {0x2180A, 0x2180B, 0x2180C, 0x2180D, 0x2180E, 0x2180F,
                                     0x21820, 0x21821, 0x21822, 0x21823, 0x21824, 0x2183D,
                                     0x21825, 0x21826, 0x21827, 0x21828, 0x21829, 0x21836,
                                     0x21837, 0x21839, 0x2183A, 0x2183B};
constexpr uint32_t kVoiceClips[] = {0x2183C};
constexpr uint32_t kCyclerClips[] = {0x21833, kCycleA, kCycleB};

constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{288, 90}},
    {kSecond, kSecondClips, kSecondListen, POINT{163, 54}},
    {kVoice, kVoiceClips, 0x2183C},
    {kCycler, kCyclerClips, 0x21833, POINT{305, 176}},
};

constexpr steps::MouthRow kMouths[] = {
    {0x21801, 0x21838}, {0x21807, 0x21834}, {0x21808, 0x21835}, {0x21829, 0x21837},
    {0x21828, 0x21836}, {0x2183C, 0x2183C}, {0x21833, 0x21833},
};

constexpr uint32_t kInteractive[] = {kFirst, kSecond, 0x10821, 0x10824, 0x10825, 0x10827,
                                     kSpot,  0xE1702, 0xE1703, 0xE1704, 0xE1705, 0xE1707};

constexpr uint32_t kShadows[] = {0x10829, 0x1082A};
constexpr uint32_t kLinked[] = {kFirst, kSecond, kCycleA, kCycleB};
// Priority on; the clips behind the room's plane 1.
constexpr steps::PriorityRow kPriorities[] = {
    {kSecond},
    {0x2182E, 0x2000000},
    {0x2182F, 0x2000000},
    {0x21830, 0x2000000},
    {0x21831, 0x2000000},
    {0x21832, 0x2000000},
    {kWayClip, 0x2000000},
};

constexpr steps::NumberedBand kBands[] = {{1, 0, 239}, {2, 98, 188}};

// The characters first, then the second character's clips placed apart,
// the pictures and the other clips.
constexpr steps::PositionRow kPositions[] = {
    {kFirst, {238, 95}},   {kSecond, {115, 56}},  {0x21836, {132, 57}},  {0x21837, {132, 57}},
    {0x21829, {132, 57}},  {0x21824, {132, 57}},  {0x2183D, {132, 57}},  {0x2180D, {116, 56}},
    {0x2183A, {116, 56}},  {0x2183B, {116, 56}},  {0x2180E, {133, 56}},  {0x21839, {115, 57}},
    {0x10821, {93, 100}},  {0x10822, {225, 192}}, {0x10823, {121, 148}}, {0x10824, {349, 114}},
    {0x10825, {370, 111}}, {0x10826, {339, 120}}, {0x10827, {116, 101}}, {0x10828, {117, 101}},
    {0x21809, {239, 0}},   {kCycleB, {285, 140}}, {kCycleA, {285, 171}}, {kWayClip, {427, 127}},
    {0x2182D, {167, 87}},  {0x2182E, {477, 30}},  {0x2182F, {477, 100}}, {0x21830, {477, 30}},
    {0x21831, {567, 52}},  {0x21832, {567, 52}},  {0x2183C, {540, 160}}, {0x21833, {250, 175}},
    {0x10829, {135, 143}}, {0x1082A, {270, 200}},
};

constexpr steps::LayerRow kLayers[] = {
    {kFirst, 40},  {kSecond, 20}, {kCycleA, 0},  {kCycleB, 0},  {0x2183C, 0},  {0x21809, 0},
    {kWayClip, 0}, {0x2182D, 30}, {0x2182E, 10}, {0x2182F, 10}, {0x21830, 10}, {0x21831, 0},
    {0x21832, 0},  {0x10821, 0},  {0x10822, 0},  {0x10823, 0},  {0x10824, 20}, {0x10825, 0},
    {0x10826, 0},  {0x10827, 0},  {0x10828, 10}, {0x10829, 0},  {0x1082A, 0},  {0x1082B, 33000},
};

constexpr uint32_t kHiddenAtEnter[] = {
    0x21801, 0x21838, 0x21804, 0x21805, 0x21806,  0x21835, 0x21807, 0x21808, 0x2180A,
    0x2180B, 0x2180C, 0x2180D, 0x2180E, 0x2180F,  0x21820, 0x21821, 0x21822, 0x21823,
    0x21824, 0x21825, 0x21826, 0x21827, 0x21828,  0x21829, 0x21836, 0x21837, 0x21839,
    0x2183A, 0x2183B, kCycleB, 0x2183C, kWayClip, 0x2182D, 0x2182E, 0x2182F, 0x21830,
    0x21831, 0x21832, 0x10822, 0x10823, 0x10826,  0x10828, 0x10829, 0x1082A, 0x1082B,
};

// The listen clips stand on their first picture and blink on the last.
struct PlaybackRow {
  uint32_t clip;
  steps::ClipPlayback play;
};
const PlaybackRow kPlayback[] = {
    {kCycleA, {.repeat = 5, .fps = 5, .direction = 1}},
    {kFirstListen, {.fps = 1, .frames = {1, 1, 1, 1, 1, 1, 2}}},
    {kFirstListen2, {.fps = 1, .frames = {1, 1, 1, 1, 1, 2}}},
    {kSecondListen2, {.fps = 1, .frames = {1, 1, 1, 1, 1, 1, 2}}},
    {kSecondIdle, {.fps = 3}},
};
constexpr uint32_t kPlayedAtEnter[] = {kFirstListen, kSecondIdleVariant, 0x21809, kCycleA,
                                       0x2182D,      kSecondIdle};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {kFirst, {250, 217}, 225},  {kSecond, {175, 175}, 180}, {0x10821, {132, 167}, 135},
    {0x10824, {412, 167}, 90},  {0x10825, {413, 190}, 135}, {0x10827, {142, 170}, 135},
    {kSpot, {132, 167}, 135},   {0xE1702, {220, 207}, 180}, {0xE1703, {327, 225}, 180},
    {0xE1704, {392, 195}, 135}, {0xE1705, {590, 177}, 225}, {kWayHotspot, {487, 190}, 270},
    {0xE1707, {230, 207}, 225},
};

constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom400001, .position = {42, 182}, .facing = 270, .centerCamera = true},
    {.flag = kCameFrom400003, .position = {492, 190}, .facing = 90, .centerCamera = true},
};

constexpr uint32_t kAreaTrack = 0xC000F;

}  // namespace
}  // namespace room400002

int CRoom400002::Define() {
  using namespace room400002;
  static constexpr uint32_t kVars[] = {kWayOpen,
                                       kRoom400002SpotEmptied,
                                       kSecondPhase,
                                       kPendingDeparture,
                                       kTaken10821,
                                       kTaken10825,
                                       kTaken10824,
                                       kFirstPairNext,
                                       kRoom400002ItemOnSpot,
                                       kPendingFirstGesture,
                                       kPendingSecondGesture,
                                       kPendingFirstClip,
                                       0x18000E,
                                       0x18000F,
                                       0x180010,
                                       0x180011,
                                       0x180012,
                                       kRoom400002GaveA02A3,
                                       kRoom400002GaveA02A5,
                                       kCameFrom400002};
  static constexpr steps::ItemRow kItems[] = {{kItemSpotObject, 0x402A1},
                                              {0xA02A2, 0x402A2},
                                              {kItemFromSpotObject, 0x402A3},
                                              {kItemWay, 0x402A4},
                                              {kItem10821, 0x402A5},
                                              {kItem10824, 0x402A6},
                                              {kItem10825, 0x402A7},
                                              {0xA02A6, 0x402A8},
                                              {0xA02A7, 0x402A9},
                                              {0xA02A8, 0x402AA},
                                              {0xA02A9, 0x402AB},
                                              {0xA02AD, 0x402AC},
                                              {kItemFromSpotPicture, 0x402AD}};
  return steps::StandardDefine(*this, kVars, kItems);
}

int CRoom400002::Enter() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  const bool wayOpen = GetGameState()->GetVar(kWayOpen) == 1;
  scene.LoadRoom(u"PW23");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  for (uint32_t id : {countdown::kTimer, kIdleTimer}) scene.AddRoomObject(0, id);
  StartIdleTimer(scene, SecondIdle());
  steps::AddSounds(scene, kSounds);
  scene.AddRoomObject(0x800001D, 0x6001D);
  scene.AddRoomObject(0x800002E, 0x6002E);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  if (!wayOpen) steps::AddInteractive(scene, std::span<const uint32_t>(&kWayHotspot, 1));
  for (uint32_t id : kShadows) steps::MakeShadow(scene, id);
  for (uint32_t id : kLinked) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::ChooseWalkMap(scene, wayOpen ? 0x6002E : 0x6001D, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (const PlaybackRow& row : kPlayback) steps::SetPlayback(scene, row.clip, row.play);
  for (uint32_t id : kPlayedAtEnter) steps::PlayClip(scene, id);
  steps::PlaySound(scene, 0xD02C2);
  return CRoom::Enter();
}

int CRoom400002::Leave() { return steps::StandardLeave(*this); }

int CRoom400002::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom400002::Start() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x10824, var(kTaken10824) == 0 ? 1 : 0);
  steps::Show(scene, 0x10825, var(kTaken10825) == 0 ? 1 : 0);
  steps::Show(scene, 0x10821, var(kTaken10821) == 0 ? 1 : 0);
  steps::Show(scene, kSpotObject, var(kRoom400002SpotEmptied) == 0 ? 1 : 0);
  steps::Show(scene, kSpotPicture, var(kRoom400002ItemOnSpot) != 0 ? 1 : 0);
  // A game saved here and loaded finds the room's own flag still set; from
  // room 0x400001 its music, the same track, goes on.
  const bool loadedHere = var(kCameFrom400002) != 0;
  if (loadedHere || var(kCameFrom400003) != 0) {
    steps::StartMusic(scene, kAreaTrack, 3043, 111027);
  }
  if (var(kSecondPhase) == 1) {
    steps::ShowAll(scene, {kFirstListen2, kSecondListen2}, 1);
    steps::ShowAll(scene, {kFirstListen, kSecondListen, kSecondIdleVariant, kSecondIdle}, 0);
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstListen2);
    if (CSpriteGroup* group = steps::FindGroup(scene, kSecond))
      group->SetListenClip(kSecondListen2);
    steps::PlayClip(scene, kSecondListen2);
    steps::PlayClip(scene, kFirstListen2);
    steps::ShowAll(scene, {0x10822, 0x10823}, 1);
  }
  if (var(kWayOpen) == 1) {
    if (CAnimSprite* clip = steps::FindClip(scene, kWayClip)) clip->SetFrame(16);
    steps::Show(scene, kWayClip, 1);
  }
  steps::MarkCameFrom(*this, kCameFrom400002);
  steps::PlaceByCameFrom(scene, kArrivals);
  if (var(Var400001Phase2) == 1 && var(Var400001Phase2Seen) == 0) {
    steps::PlaySound(scene, kSoundArrival);
  }
  countdown::ResumeCountdown(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
