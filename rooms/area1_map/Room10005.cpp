// Room 0x10005's declarations and the building of its scene: Define, Enter,
// Leave and Start, and the arrival animation of a first visit from the
// travel map.
#include "rooms/area1_map/Room10005.h"

#include "rooms/Script.h"
#include "rooms/area1_map/Room10005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10005 {

namespace {

// In the order Define declares them (the came-from flag after the item).
constexpr uint32_t kVariables[] = {kRoom10005ItemRevealed, kRoom10005ItemTaken, kArrivalRan,
                                   kRoom10005SequenceRan,  kCurtainDue,         kCameFrom10005};

// The one item the room declares, handed to StandardDefine together with the variables and the
// track.
constexpr steps::ItemRow kItems[] = {{kItem, 0x40061}};
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000D}};

// Enter adds these objects before it sets their priorities, positions, visibility, layers and
// interactivity from the tables below.
constexpr steps::ObjectRow kObjects[] = {
    {kAmbientFirst, 0x80505},   {kRevealClip, 0x80503},     {kSceneClip, 0x80501},
    {kLineClip, 0x80502},       {kSequenceFirst, 0x80504},  {kDepartureClip, 0x80506},
    {kSequenceLast, 0x80507},   {kArrivalFirst, 0x80508},   {kArrivalSecond, 0x80509},
    {kArrivalThird, 0x8050A},   {kAmbientSecond, 0x8050B},  {kVoiceClip, 0x8050C},
    {kSequenceSecond, 0x8050D}, {kPicture, 0x40561},        {kItemPicture, 0x40562},
    {kTakenPicture, 0x40563},   {kSequenceShadow, 0x40564}, {kCurtain, 0x40565}};

// Both hotspots are also in kInteractive and kWalkPoints, and the second sits at {16, 105}, the
// voice's place in kPositions.
constexpr steps::HotspotRow kHotspots[] = {{0xE0401, {98, 0}, 14, 66, 0},
                                           {0xE0402, {16, 105}, 26, 67, 0}};

// The voice.
constexpr uint32_t kVoiceClips[] = {kVoiceClip};
constexpr steps::CharacterRow kCharacters[] = {{kVoice, kVoiceClips, kVoiceClip}};
constexpr steps::MouthRow kMouths[] = {{kVoiceClip, kVoiceClip}};

// Enter plays only the hum, which is flagged 0. The departure and reveal sounds are played by the
// event and line scripts.
constexpr steps::SoundRow kSounds[] = {
    {kDepartureSound, 1}, {kHum, 0}, {0xD0062, 1}, {kRevealSound, 1}};

// Priority on; planes 0 keeps the default.
constexpr steps::PriorityRow kPriorities[] = {{kAmbientFirst}, {kSequenceFirst, 0x06000000},
                                              {kArrivalFirst}, {kArrivalSecond},
                                              {kArrivalThird}, {kPicture, 0x02000000}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {156, 217}, {153, 185}};

// kRevealClip, kItemPicture and kTakenPicture share {125, 125}, so whichever of them Start shows
// or RevealItem swaps in lands in the same spot. kSceneClip and kDepartureClip share {64, 0} in
// the same way.
constexpr steps::PositionRow kPositions[] = {
    {kAmbientFirst, {169, 193}},  {kRevealClip, {125, 125}},    {kSceneClip, {64, 0}},
    {kLineClip, {104, 125}},      {kSequenceFirst, {2, 88}},    {kDepartureClip, {64, 0}},
    {kSequenceLast, {89, 85}},    {kArrivalFirst, {151, 112}},  {kArrivalSecond, {230, 144}},
    {kArrivalThird, {187, 98}},   {kAmbientSecond, {250, 111}}, {kSequenceSecond, {10, 0}},
    {kPicture, {77, 170}},        {kItemPicture, {125, 125}},   {kTakenPicture, {125, 125}},
    {kSequenceShadow, {97, 182}}, {kVoice, {16, 105}}};

// Hidden until Start, the sequence or the event scripts show them. kArrivalFirst is shown again in
// Enter only on a first visit from the travel map.
constexpr uint32_t kHiddenAtEnter[] = {
    kDepartureClip, kSequenceLast, kItemPicture,    kRevealClip,     kTakenPicture, kArrivalFirst,
    kArrivalSecond, kArrivalThird, kSequenceSecond, kSequenceShadow, kCurtain};

// At 33000 the curtain is above every other layer here, so when DrawCurtain shows it, it covers
// the whole view.
constexpr steps::LayerRow kLayers[] = {
    {kItemPicture, 10},    {kSequenceFirst, 20}, {kRevealClip, 0},     {kArrivalFirst, 10},
    {kArrivalSecond, 10},  {kArrivalThird, 10},  {kAmbientSecond, 10}, {kSequenceLast, 100},
    {kDepartureClip, 100}, {kLineClip, 10},      {kPicture, 0},        {kSequenceSecond, 10},
    {kSequenceShadow, 10}, {kCurtain, 33000}};

// kTakenPicture is absent, so once the item is taken its picture is not interactive. RevealItem
// removes kRevealClip from this list after the reveal.
constexpr uint32_t kInteractive[] = {kRevealClip,  kSceneClip, kPicture, kLineClip,
                                     kItemPicture, 0xE0401,    0xE0402};

// All three item states share one walk point and facing, so the hero walks to the same place
// whichever one is shown.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kRevealClip, {161, 197}, 135},   {kItemPicture, {161, 197}, 135},
    {kTakenPicture, {161, 197}, 135}, {kSceneClip, {130, 187}, 135},
    {kPicture, {165, 210}, 90},       {kLineClip, {130, 187}, 135},
    {0xE0402, {65, 187}, 90},         {0xE0401, {130, 190}, 135}};

// From the travel map, and from room 0x10003 (where the sequence, when it
// is due, has the hero hidden a little further in: placed by Start).
constexpr steps::CameFrom kArrivals[] = {{kCameFrom10001, {298, 199}, 90},
                                         {kCameFrom10003, {102, 190}, 315}};
// Used only when the sequence is due and the hero came from 0x10003. Start then moves him here
// from {102, 190}, keeping that arrival's facing of 315.
constexpr POINT kSequencePoint = {124, 191};

// The arrival animation's first two hand-overs; the third clip ends it.
const steps::ClipStep kArrival[] = {
    {.from = kArrivalFirst,
     .to = kArrivalSecond,
     .play = {.repeat = 2, .fps = 2},
     .whenVar = kArrivalRan},
    {.from = kArrivalSecond, .to = kArrivalThird, .play = {.repeat = 1}, .whenVar = kArrivalRan}};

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
  // This sets kArrivalFirst to play once. The clip chain in AnimateArrival takes over after it.
  steps::SetPlayback(scene, kArrivalFirst, {.repeat = 1});
  steps::PlayClip(scene, kAmbientFirst, {.fps = 8});
  steps::PlayClip(scene, kAmbientSecond);
  // kArrivalRan is raised by AnimateArrival once the third clip is done, so on later arrivals from
  // the travel map the animation stays hidden.
  if (state->GetVar(kCameFrom10001) == 1 && state->GetVar(kArrivalRan) == 0) {
    steps::Show(scene, kArrivalFirst, 1);
    steps::PlayClip(scene, kArrivalFirst);
  }
  steps::PlaySound(scene, kHum);
  // The base Enter runs only after the scene is fully built.
  return CRoom::Enter();
}

int CRoom10005::Leave() { return steps::StandardLeave(*this); }

int CRoom10005::Start() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // Read once, before any flag changes below, so the hiding here and the placing of the hero
  // further down agree.
  const bool sequenceDue = state->GetVar(kRoom10005SequenceDue) == 1;
  if (sequenceDue) {
    // Once the sequence has run, RunCutsceneSequence shows these three again along with its
    // closing clip.
    steps::ShowAll(scene, {kPicture, kSceneClip, kLineClip}, 0);
    steps::Show(scene, kSequenceFirst, 1);
  } else {
    steps::Swap(scene, kPicture, kSequenceFirst);
  }
  // Revealed and not taken shows the item, revealed and taken shows the taken picture, and not yet
  // revealed shows the reveal clip rewound to its first frame.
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
      steps::PauseMusic(scene, true);
    }
  }
  // This is raised after the music test, so that test sees the came-from flags as they were on
  // arrival.
  state->SetVar(kCameFrom10005, 1);
  // This returns the matched kArrivals row, or null when no came-from flag matches. Only the
  // 0x10003 row gets the extra handling below.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom10003) {
    if (sequenceDue) steps::PlaceHero(scene, kSequencePoint.x, kSequencePoint.y, arrival->facing);
    // While the sequence is due the hero stays hidden. RunCutsceneSequence shows him again at its
    // end.
    steps::ShowHero(scene, state->GetVar(kRoom10005SequenceDue) != 0 ? 0 : 1);
    steps::InputOn(scene);
  }
  // Walk points are set last, after any placing of the hero above.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

void CRoom10005::AnimateArrival() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  steps::RunClipChain(scene, kArrival);
  // The flag is raised only once, when the third clip has finished. It is also the whenVar of both
  // chain steps.
  if (GetGameState()->GetVar(kArrivalRan) == 0 && steps::ClipDone(scene, kArrivalThird)) {
    steps::Show(scene, kArrivalThird, 0);
    GetGameState()->SetVar(kArrivalRan, 1);
  }
}
