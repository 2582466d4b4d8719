// Room 0x10003's declarations and the building of its scene: Define, Enter,
// Leave and Start, in its normal mode or its scripted-arrival mode, and the
// scripted arrival's cutscene.
#include "rooms/area1_map/Room10003.h"

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10003 {

namespace {

// Played by the scripted arrival.
constexpr uint32_t kOpeningCutscene = 0x400002;

// In the order Define declares them.
constexpr uint32_t kVariables[] = {kFirstState,
                                   kRoom10003SecondState,
                                   kGaveA0021,
                                   kPictureInPlace,
                                   kRoom10005SequenceDue,
                                   0x30008,
                                   0x30009,
                                   0x3000A,
                                   0x3000B,
                                   0x3000C,
                                   kRoom10003ArrivalRan,
                                   kDepartFirst,
                                   kDepartSecond,
                                   kCameFrom10003};

constexpr steps::ItemRow kItems[] = {{kItemA0021, 0x40021}};

// In the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {kSecondStateClip, 0x80301},  {kDoorClosed, 0x80303},      {kDoorOpen, 0x80303},
    {kSceneClip, 0x80304},        {kFirstStateClip, 0x80305},  {kPictureClip, 0x80306},
    {kSceneEnd, 0x80307},         {kScenery, 0x80309},         {kFirstStateChild, 0x80308},
    {kSecondStateChild, 0x80302}, {kSecondDeparture, 0x8030A}, {kFirstDeparture, 0x8030B},
    {kSceneDouble, 0x8030C},      {0x2030D, 0x8030D},          {kAmbientFirst, 0x8030E},
    {kAmbientSecond, 0x8030F},    {kAmbientThird, 0x80310},    {0x20311, 0x80311},
    {kPicture, 0x40521},          {kShadow, 0x40523},          {kGroupPicture, 0x40522}};

constexpr steps::SoundRow kSounds[] = {
    {kAmbientSound, 0},   {kBowSound, 1},      {0xD0023, 1},    {kDepartureSoundA, 1},
    {kDoorCloseSound, 1}, {kDoorOpenSound, 1}, {kItemSound, 1}, {kDepartureSoundB, 1}};

constexpr steps::HotspotRow kHotspots[] = {
    {kSpot, {418, 146}, 34, 27, 50},  {0xE0202, {413, 137}, 6, 6, 10},
    {0xE0203, {472, 65}, 25, 61, 40}, {kArrivalSpot, {382, 101}, 32, 12, 40},
    {0xE0205, {421, 60}, 12, 86, 40}, {0xE0206, {508, 150}, 94, 43, 15},
    {0xE0207, {350, 74}, 7, 20, 20},  {0xE0208, {357, 84}, 8, 7, 20},
    {0xE0209, {367, 87}, 11, 6, 20},  {0xE020A, {392, 75}, 10, 20, 20},
    {0xE020B, {505, 66}, 12, 10, 20}, {0xE020C, {534, 62}, 10, 10, 20},
    {0xE020D, {445, 88}, 15, 12, 20}, {0xE020E, {575, 59}, 20, 10, 20},
    {0xE020F, {549, 2}, 33, 50, 0}};

constexpr uint32_t kGroupClips[] = {kSecondStateChild, kFirstStateChild};
constexpr steps::CharacterRow kCharacters[] = {{kGroup, kGroupClips}};

// The normal mode's interactive objects in their order; 0xE0204 is taken
// out between them.
constexpr uint32_t kInteractiveFirst[] = {kGroup, kDoorClosed, kDoorOpen, kPicture,
                                          kSpot,  0xE0202,     0xE0203};
// Added after kArrivalSpot has been removed, so the normal mode ends up with every hotspot
// interactive except kArrivalSpot.
constexpr uint32_t kInteractiveRest[] = {0xE0205, 0xE0206, 0xE0207, 0xE0208, 0xE0209, 0xE020A,
                                         0xE020B, 0xE020C, 0xE020D, 0xE020E, 0xE020F};
// In the arrival mode kArrivalSpot is the only interactive object, so the player can act on
// nothing else while the scripted arrival runs.
constexpr uint32_t kArrivalInteractive[] = {kArrivalSpot};

// Both door clips sit at one point, so each Swap between them looks like a single door changing
// state; the state clips that replace one another share {417, 25} in the same way.
constexpr steps::PositionRow kPositions[] = {
    {kDoorClosed, {300, 85}},     {kDoorOpen, {300, 85}},          {kSecondStateClip, {417, 25}},
    {kSceneClip, {417, 25}},      {kFirstStateClip, {388, 25}},    {kPictureClip, {466, 1}},
    {kSceneEnd, {417, 25}},       {kScenery, {343, 74}},           {kSecondDeparture, {417, 25}},
    {kFirstDeparture, {388, 25}}, {kSceneDouble, {431, 102}},      {0x2030D, {431, 102}},
    {kAmbientFirst, {301, 210}},  {kAmbientSecond, {77, 209}},     {kAmbientThird, {58, 210}},
    {0x20311, {414, 137}},        {kPicture, {446, 164}},          {kGroupPicture, {417, 25}},
    {kShadow, {431, 199}},        {kSecondStateChild, {517, 145}}, {kFirstStateChild, {498, 128}}};

// Enter applies these layers; in the arrival mode Start then overrides kDoorClosed's layer with
// kArrivalDoorLayer, so that override must stay after SetLayers.
constexpr steps::LayerRow kLayers[] = {
    {kDoorClosed, 10},      {kDoorOpen, 10},       {kSecondStateClip, 20},  {kSceneClip, 20},
    {kFirstStateClip, 20},  {kPictureClip, 30},    {kSceneEnd, 20},         {kScenery, 0},
    {kSecondDeparture, 20}, {kFirstDeparture, 20}, {kSceneDouble, 50},      {0x2030D, 50},
    {kAmbientFirst, 50},    {kAmbientSecond, 50},  {kAmbientThird, 50},     {kPicture, 50},
    {kGroupPicture, 30},    {kShadow, 0},          {kSecondStateChild, 45}, {kFirstStateChild, 45}};
// The door in front of the hero while the arrival plays.
constexpr uint32_t kArrivalDoorLayer = 33000;

// Priority on; planes 0 keeps the sprite's default.
constexpr steps::PriorityRow kPriorities[] = {
    {kSecondStateClip, 0x03000000}, {kFirstStateClip, 0x03000000},
    {kSceneEnd, 0x03000000},        {kScenery},
    {kSecondDeparture, 0x03000000}, {kFirstDeparture, 0x03000000},
    {kSceneDouble, 0x02000000},     {0x2030D, 0x02000000},
    {kShadow, 0x02000000}};

// kDoorClosed, kScenery, kPictureClip, kAmbientFirst and kGroupPicture are not in this list; Start
// then shows the state clips and the picture according to the game variables.
constexpr uint32_t kHiddenAtEnter[] = {
    kDoorOpen,        kSecondStateClip, kSceneClip,   kFirstStateClip,   kSceneEnd,
    kSecondDeparture, kFirstDeparture,  kSceneDouble, 0x2030D,           kAmbientSecond,
    kAmbientThird,    kPicture,         kShadow,      kSecondStateChild, kFirstStateChild};

// Start applies these after the mode-specific kArrivalSpot point; kArrivalSpot has no row here, so
// the point chosen by mode is the one it keeps.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoorClosed, {340, 182}, 135},      {kDoorOpen, {340, 182}, 180},
    {kScenery, {383, 196}, 180},         {kPicture, {450, 202}, 180},
    {kGroup, {484, 194}, 225},           {kSecondStateChild, {484, 194}, 225},
    {kFirstStateChild, {484, 194}, 225}, {kSpot, {450, 210}, 180},
    {0xE0202, {387, 195}, 225},          {0xE0203, {470, 195}, 180},
    {0xE0205, {433, 202}, 180},          {0xE0206, {475, 182}, 225},
    {0xE0207, {383, 196}, 180},          {0xE0208, {383, 196}, 180},
    {0xE0209, {383, 196}, 180},          {0xE020A, {383, 196}, 180},
    {0xE020B, {475, 182}, 225},          {0xE020C, {475, 182}, 225},
    {0xE020D, {470, 195}, 180},          {0xE020E, {475, 182}, 225},
    {0xE020F, {475, 182}, 225}};
// Start applies this row after kWalkPoints, and only when kRoom10003SecondState is 1, so in that
// state it follows kGroup's {484, 194} row.
constexpr steps::WalkPointRow kSecondStateGroup[] = {{kGroup, {498, 195}, 270}};
constexpr steps::WalkPointRow kArrivalSpotPoint[] = {{kArrivalSpot, {376, 152}, 270}};
constexpr steps::WalkPointRow kNormalSpotPoint[] = {{kArrivalSpot, {383, 196}, 180}};

// Each row is a band number and two values; Start passes this set along with kWalkMap, and
// kArrivalBands along with kArrivalWalkMap.
constexpr steps::NumberedBand kNormalBands[] = {
    {1, 117, 239}, {2, 101, 169}, {4, 0, 239}, {3, 175, 200}};
constexpr steps::NumberedBand kArrivalBands[] = {{1, 0, 181}, {2, 103, 168}};

// Each row is a came-from flag, a hero position and a facing. The kCameFrom10005 row is the only
// one with the two extra fields, and it is the only row for which Start turns input back on.
constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom10002, {340, 194}, 315},
    {kCameFrom10004, {22, 153}, 315},
    {kCameFrom10005, {490, 192}, 90, false, true},
};

// Only the exact value 1 selects the arrival mode. ArrivalCutscene resets it to 0, so the next
// Enter and Start build the normal mode.
bool ArrivalMode(CGameState& state) { return state.GetVar(kOpeningArrival) == 1; }

// The group's state, from its two variables (the first wins).
void ShowGroupState(CScene& scene, CGameState& state) {
  // If both variables are 1, only this branch runs; for example, with kFirstState = 1 and
  // kRoom10003SecondState = 1 the first state's clips are shown.
  if (state.GetVar(kFirstState) == 1) {
    // Both clips are rewound before they are shown, so they start from frame one and not from
    // wherever they last stopped.
    steps::ToFirstFrame(scene, kSceneEnd);
    steps::ToFirstFrame(scene, kFirstStateChild);
    steps::ShowAll(scene, {kFirstStateClip, kFirstStateChild}, 1);
    steps::ShowAll(scene,
                   {kSceneEnd, kSecondStateClip, kSecondStateChild, kSceneClip, kGroupPicture}, 0);
  } else if (state.GetVar(kRoom10003SecondState) == 1) {
    steps::ToFirstFrame(scene, kSecondStateClip);
    steps::ToFirstFrame(scene, kSecondStateChild);
    steps::ShowAll(scene, {kSecondStateClip, kSecondStateChild}, 1);
    steps::ShowAll(scene, {kFirstStateClip, kSceneEnd, kFirstStateChild, kSceneClip, kGroupPicture},
                   0);
  } else {
    // With neither state set, every state clip is hidden. kGroupPicture is not touched in this
    // branch, so it keeps whatever Enter left it with.
    steps::ToFirstFrame(scene, kSceneClip);
    steps::ShowAll(scene,
                   {kSceneClip, kFirstStateClip, kSceneEnd, kFirstStateChild, kSecondStateClip,
                    kSecondStateChild},
                   0);
  }
}

}  // namespace

}  // namespace room10003

int CRoom10003::Define() {
  using namespace room10003;
  // Declares the fourteen variables in kVariables' order, plus the single item row.
  return steps::StandardDefine(*this, kVariables, kItems);
}

int CRoom10003::Enter() {
  using namespace room10003;
  CScene& scene = steps::SceneOf(*this);
  // Read once, before anything is built. Start reads the same variable again, so the walk map
  // added here and the one Start chooses match only while kOpeningArrival stays unchanged between
  // the two calls.
  const bool arrival = ArrivalMode(*GetGameState());
  scene.LoadRoom(u"PW02");
  // Added in both modes; only the second walk map depends on the mode.
  scene.AddRoomObject(0x800002F, kSceneWalkMap);
  if (arrival) {
    scene.AddRoomObject(0x800002C, kArrivalWalkMap);
  } else {
    scene.AddRoomObject(0x8000002, kWalkMap);
  }
  // Objects, sounds, hotspots and characters are all added before the position, layer and priority
  // tables that refer to them are applied.
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  if (arrival) {
    steps::AddInteractive(scene, kArrivalInteractive);
    // This is the spot that ArrivalCutscene walks the hero back to at its end.
    steps::PlaceHero(scene, 344, 153, 270);
  } else {
    steps::AddInteractive(scene, kInteractiveFirst);
    // Removing kArrivalSpot between the two lists keeps the listed order of interactives while
    // leaving that spot out.
    scene.RemoveInteractive(kArrivalSpot, 0);
    steps::AddInteractive(scene, kInteractiveRest);
    steps::PlaceHero(scene, 340, 194, 0);
  }
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::SetPriorities(scene, kPriorities);
  steps::MakeShadow(scene, kShadow, 70);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // The open door is rewound and the closed door is set to its last frame. Start repeats whichever
  // of these matches kDoor10002Open before it swaps the two.
  steps::ToFirstFrame(scene, kDoorOpen);
  steps::ToLastFrame(scene, kDoorClosed);
  steps::PlayClip(scene, kScenery);
  steps::PlayClip(scene, kAmbientFirst, {.repeat = 1});
  steps::PlaySound(scene, kAmbientSound);
  // The base Enter runs only after the whole scene has been built.
  return CRoom::Enter();
}

int CRoom10003::Leave() { return steps::StandardLeave(*this); }

int CRoom10003::Start() {
  using namespace room10003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The hero is shown in both modes; PlaceByCameFrom may move him later in Start.
  steps::ShowHero(scene, 1);
  if (ArrivalMode(state)) {
    steps::InputOff(scene);
    steps::ChooseWalkMap(scene, kArrivalWalkMap, kArrivalBands);
    // Raises the door above its layer of 10 while the arrival plays.
    steps::SetLayer(scene, kDoorClosed, kArrivalDoorLayer);
    steps::SetWalkPoints(scene, kArrivalSpotPoint);
  } else {
    steps::ChooseWalkMap(scene, kWalkMap, kNormalBands);
    steps::SetWalkPoints(scene, kNormalSpotPoint);
  }
  // Read once: the picture is shown before the door swap, and its clip is started after it.
  const bool pictureInPlace = state.GetVar(kPictureInPlace) == 1;
  if (pictureInPlace) steps::Show(scene, kPicture, 1);
  // This is the same variable that room 0x10002's door sets when opened, so a door left open there
  // shows as open here.
  if (state.GetVar(kDoor10002Open) == 1) {
    steps::ToFirstFrame(scene, kDoorOpen);
    steps::Swap(scene, kDoorOpen, kDoorClosed);
  } else {
    steps::ToLastFrame(scene, kDoorClosed);
    steps::Swap(scene, kDoorClosed, kDoorOpen);
  }
  if (pictureInPlace) steps::PlayClip(scene, kPictureClip);
  ShowGroupState(scene, state);
  // Music starts only when one of these flags is already set. On a first visit from room 0x10002
  // both are 0, so there is no music, and ArrivalCutscene starts the track itself. Because
  // kCameFrom10003 is set to 1 right after, every later Start plays it.
  if (state.GetVar(kCameFrom10003) != 0 || state.GetVar(kCameFrom10005) != 0) {
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd, 1);
  }
  state.SetVar(kCameFrom10003, 1);
  // When PlaceByCameFrom returns no row, or any row other than kCameFrom10005's, input is left as
  // it was, which means off in the arrival mode.
  if (const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
      arrival != nullptr && arrival->flag == kCameFrom10005) {
    steps::InputOn(scene);
  }
  // Centred after PlaceByCameFrom so that the camera follows the hero's final position.
  steps::CenterCameraOnHero(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  // Applied after kWalkPoints so that it follows kGroup's general row.
  if (state.GetVar(kRoom10003SecondState) == 1) steps::SetWalkPoints(scene, kSecondStateGroup);
  return CRoom::Start();
}

int CRoom10003::ArrivalCutscene() {
  using namespace room10003;
  // Nothing interrupts it: the hero walks to the spot, the cutscene plays,
  // and he goes back to room 0x10002, where the player takes over.
  return steps::ScriptedDeparture(*this, {.trigger = kOpeningArrival, .target = 0x10002},
                                  [](CRoom& room) {
                                    // Inside the script, the room is reached only through the
                                    // CRoom reference passed in.
                                    CScene& scene = steps::SceneOf(room);
                                    steps::WalkHeroToObject(room, kArrivalSpot);
                                    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kArrivalSpot);
                                    // The cutscene is requested only after the hero has walked to
                                    // kArrivalSpot and gestured at it.
                                    steps::CutsceneRequest(room, kOpeningCutscene);
                                    steps::AfterCutscene(scene);
                                    steps::StartMusicAtLoop(scene, kTrack, kLoopStart, kLoopEnd, 0);
                                    // Turned off after the cutscene, so input is still off when
                                    // the departure to room 0x10002 begins.
                                    steps::InputOff(scene);
                                    // Cleared so that the next Enter and Start of this room build
                                    // the normal mode.
                                    room.GetGameState()->SetVar(kOpeningArrival, 0);
                                    room.GetGameState()->SetVar(kRoom10003ArrivalRan, 1);
                                    // Returns the hero to the point where Enter placed him in the
                                    // arrival mode.
                                    steps::WalkHeroTo(room, 344, 153);
                                  });
}
