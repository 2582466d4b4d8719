// Room 0x10005's declarations and the building of its scene: Define, Enter,
// Leave and Start.
#include "rooms/area1_map/Room10005.h"

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10005Page.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10005 {

namespace {

// In the order Define declares them (the came-from flag after the item).
constexpr uint32_t kVariables[] = {kRoom10005ItemRevealed, kRoom10005ItemTaken, kArrivalRan,
                                   kRoom10005SequenceRan,  kDepartureDue,       kCameFrom10005};

constexpr steps::ItemRow kItems[] = {{kItem, 0x40061}};
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000D}};

constexpr steps::ObjectRow kObjects[] = {
    {0x20505, 0x80505}, {0x20503, 0x80503}, {0x20501, 0x80501}, {0x20502, 0x80502},
    {0x20504, 0x80504}, {0x20506, 0x80506}, {0x20507, 0x80507}, {0x20508, 0x80508},
    {0x20509, 0x80509}, {0x2050A, 0x8050A}, {0x2050B, 0x8050B}, {0x2050C, 0x8050C},
    {0x2050D, 0x8050D}, {0x10561, 0x40561}, {0x10562, 0x40562}, {0x10563, 0x40563},
    {0x10564, 0x40564}, {0x10565, 0x40565}};

constexpr steps::HotspotRow kHotspots[] = {{0xE0401, {98, 0}, 14, 66, 0},
                                           {0xE0402, {16, 105}, 26, 67, 0}};

// A voice without a body: its one clip speaks and listens.
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kVoiceClip = 0x2050C;
constexpr uint32_t kVoiceClips[] = {kVoiceClip};
constexpr steps::CharacterRow kCharacters[] = {{kVoice, kVoiceClips, kVoiceClip}};
constexpr steps::MouthRow kMouths[] = {{kVoiceClip, kVoiceClip}};

constexpr steps::SoundRow kSounds[] = {{0xD0064, 1}, {0xD0061, 0}, {0xD0062, 1}, {kRevealSound, 1}};
// The hum that plays endlessly while the room is entered.
constexpr uint32_t kHum = 0xD0061;

// Priority on; planes 0 keeps the default.
constexpr steps::PriorityRow kPriorities[] = {
    {0x20505}, {0x20504, 0x06000000}, {0x20508}, {0x20509}, {0x2050A}, {0x10561, 0x02000000}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {156, 217}, {153, 185}};

constexpr steps::PositionRow kPositions[] = {
    {0x20505, {169, 193}}, {0x20503, {125, 125}}, {0x20501, {64, 0}},    {0x20502, {104, 125}},
    {0x20504, {2, 88}},    {0x20506, {64, 0}},    {0x20507, {89, 85}},   {0x20508, {151, 112}},
    {0x20509, {230, 144}}, {0x2050A, {187, 98}},  {0x2050B, {250, 111}}, {0x2050D, {10, 0}},
    {0x10561, {77, 170}},  {0x10562, {125, 125}}, {0x10563, {125, 125}}, {0x10564, {97, 182}},
    {kVoice, {16, 105}}};

constexpr uint32_t kHiddenAtEnter[] = {
    kDepartureClip, kSequenceLast, kItemPicture,    kRevealClip,     kTakenPicture, kArrivalFirst,
    kArrivalSecond, kArrivalThird, kSequenceSecond, kSequenceShadow, kCurtain};

constexpr steps::LayerRow kLayers[] = {
    {0x10562, 10}, {0x20504, 20}, {0x20503, 0},   {0x20508, 10},   {0x20509, 10},
    {0x2050A, 10}, {0x2050B, 10}, {0x20507, 100}, {0x20506, 100},  {0x20502, 10},
    {0x10561, 0},  {0x2050D, 10}, {0x10564, 10},  {0x10565, 33000}};

constexpr uint32_t kInteractive[] = {0x20503, 0x20501, 0x10561, 0x20502, 0x10562, 0xE0401, 0xE0402};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x20503, {161, 197}, 135}, {0x10562, {161, 197}, 135}, {0x10563, {161, 197}, 135},
    {0x20501, {130, 187}, 135}, {0x10561, {165, 210}, 90},  {0x20502, {130, 187}, 135},
    {0xE0402, {65, 187}, 90},   {0xE0401, {130, 190}, 135}};

// From the travel map, and from room 0x10003 (where the sequence, when it
// is due, has the hero hidden a little further in: placed by Start).
constexpr steps::CameFrom kArrivals[] = {{kCameFrom10001, {298, 199}, 90},
                                         {kCameFrom10003, {102, 190}, 315}};
constexpr POINT kSequencePoint = {124, 191};

}  // namespace

}  // namespace room10005

int CRoom10005::Define() {
  using namespace room10005;
  return steps::StandardDefine(*this, kVariables, kItems, kTracks);
}

int CRoom10005::Enter() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  scene.LoadRoom(u"PW04");
  steps::UseWalkMap(scene, 0x60004, 0x8000004);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPriorities(scene, kPriorities);
  steps::MakeShadow(scene, kSequenceShadow, 70);
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kSequenceSecond, 70);
  steps::SetPositions(scene, kPositions);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CAnimSprite* clip = steps::FindClip(scene, kArrivalFirst)) clip->SetRepeatCount(1);
  if (CAnimSprite* clip = steps::FindClip(scene, 0x20505)) clip->SetFps(8);
  steps::PlayClip(scene, 0x20505);
  steps::PlayClip(scene, 0x2050B);
  if (state->GetVar(kCameFrom10001) == 1 && state->GetVar(kArrivalRan) == 0) {
    steps::Show(scene, kArrivalFirst, 1);
    steps::PlayClip(scene, kArrivalFirst);
  }
  steps::PlaySound(scene, kHum);
  return CRoom::Enter();
}

int CRoom10005::Leave() { return steps::StandardLeave(*this); }

int CRoom10005::Start() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  const bool sequenceDue = state->GetVar(kRoom10005SequenceDue) == 1;
  if (sequenceDue) {
    steps::ShowAll(scene, {kPicture, kSceneClip, kLineClip}, 0);
    steps::Show(scene, kSequenceFirst, 1);
  } else {
    steps::Swap(scene, kPicture, kSequenceFirst);
  }
  if (state->GetVar(kRoom10005ItemRevealed) == 1) {
    steps::Show(scene, state->GetVar(kRoom10005ItemTaken) == 0 ? kItemPicture : kTakenPicture, 1);
  } else {
    steps::Show(scene, kRevealClip, 1);
    steps::ToFirstFrame(scene, kRevealClip);
  }
  // Not after a load in the room: the music that plays goes on.
  if (state->GetVar(kCameFrom10003) != 0 || state->GetVar(kCameFrom10005) != 0 ||
      state->GetVar(kCameFrom10001) != 0) {
    if (state->GetVar(kRoom10005SequenceDue) == 0) {
      steps::StartMusic(scene, kTrack, 0, 0);
    } else if (sequenceDue) {
      // Until the sequence has played its cutscene.
      if (CSoundSystem* sound = scene.GetSoundSystem()) sound->Pause(0, 1, 2);
    }
  }
  state->SetVar(kCameFrom10005, 1);
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom10003) {
    if (sequenceDue) steps::PlaceHero(scene, kSequencePoint.x, kSequencePoint.y, arrival->facing);
    steps::ShowHero(scene, state->GetVar(kRoom10005SequenceDue) != 0 ? 0 : 1);
    steps::InputOn(scene);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
