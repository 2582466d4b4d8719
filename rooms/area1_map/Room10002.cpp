// Room 0x10002's declarations and the building of its scene: Define, Enter,
// Leave and Start.
#include "rooms/area1_map/Room10002.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10002 {

namespace {

// In the order Define declares them (the door first, also written).
constexpr uint32_t kVariables[] = {kLeftPairOpen,
                                   kTookA0006,
                                   kTookA0007,
                                   kTookA0005,
                                   kRoom10002GaveA0008,
                                   kRoom10002TookA0001,
                                   kGaveThreeItems,
                                   kStepOutDue,
                                   kLoadingGame,
                                   kRoom10002SceneFor20001,
                                   kPlacedA0005,
                                   kPlacedA0047,
                                   kPlacedA0045,
                                   kPlacedA0004,
                                   kReceptacleRan,
                                   kPictureReplaced,
                                   kSlotMade,
                                   kDepartureDue,
                                   kCameFrom10002,
                                   kCameFrom10003,
                                   kRoom10003ArrivalRan,
                                   kCameFrom20006,
                                   kCameFrom10006,
                                   kRoom10003SecondState};

// Each item identifier is paired with a second identifier; Define hands these rows to
// StandardDefine together with kVariables and the track.
constexpr steps::ItemRow kItems[] = {
    {kItemA0002, 0x40002}, {kItemA0004, 0x40004}, {kItemA0005, 0x40005},
    {kItemA0006, 0x40006}, {kItemA0007, 0x40007}, {kItemA0008, 0x40008},
    {kItemA0009, 0x40009}, {kItemA0001, 0x40001}, {kItemA0003, 0x40003}};

// Each object is paired with the identifier it is made from; each pair's two clips share one
// source (0x80206 for the left pair, 0x80207 for the door pair, 0x8020C for the double clips).
constexpr steps::ObjectRow kObjects[] = {
    {kFrameSoundClip, 0x80201}, {0x20202, 0x80202},       {0x20203, 0x80203},
    {0x20204, 0x80204},         {kReplacedClip, 0x80205}, {kLeftClosed, 0x80206},
    {kLeftOpenClip, 0x80206},   {kDoorClosed, 0x80207},   {kDoorOpenClip, 0x80207},
    {kArrivalA, 0x80208},       {kArrivalB, 0x80209},     {kArrivalC, 0x8020A},
    {kArrivalD, 0x8020B},       {kDoubleFirst, 0x8020C},  {kDoubleSecond, 0x8020C},
    {kReceptacleClip, 0x8020D}, {kGroupClip, 0x8020E},    {kPictureA0005, 0x40501},
    {kPictureA0006, 0x40502},   {kPictureA0007, 0x40503}, {kReplacedPicture, 0x40504},
    {kDoubleShadow, 0x40505},   {kArrivalShadow, 0x40506}};

// A character of one clip that speaks and listens with it.
constexpr uint32_t kGroupClips[] = {kGroupClip};
// kGroup's only clip is kGroupClip, and the mouth row below maps that same clip to itself.
constexpr steps::CharacterRow kCharacters[] = {{kGroup, kGroupClips, kGroupClip}};
constexpr steps::MouthRow kMouths[] = {{kGroupClip, kGroupClip}};

// Every sound plays once when told.
constexpr steps::SoundRow kSounds[] = {
    {0xD0001, 1},        {kReplacedSound, 1},   {kLeftOpenSound, 1},   {kLeftCloseSound, 1},
    {kDoorOpenSound, 1}, {kDoorCloseSound, 1},  {kFrameSoundFirst, 1}, {kFrameSoundSecond, 1},
    {0xD0009, 1},        {kReceptacleSound, 1}, {kDoubleSound, 1}};

// Hotspots with their layers (0: the layer they are made with).
constexpr steps::HotspotRow kHotspots[] = {
    {0xE0101, {45, 146}, 27, 20, 33000}, {kReceptacle, {91, 66}, 22, 24, 5},
    {0xE0105, {296, 113}, 15, 7, 0},     {0xE0106, {270, 46}, 20, 24, 0},
    {0xE0107, {0, 92}, 24, 27, 0},       {0xE0108, {37, 51}, 5, 20, 0},
    {0xE0109, {47, 52}, 5, 24, 0},       {0xE010A, {294, 123}, 25, 16, 0},
    {kSpotA0001, {249, 166}, 49, 11, 0}, {kGiftSpot, {79, 53}, 12, 4, 20}};

// Priority on; planes 0 keeps the default.
constexpr steps::PriorityRow kPriorities[] = {
    {kFrameSoundClip},           {0x20202},
    {kDoorClosed, 0x02000000},   {kDoubleShadow, 0x04000000},
    {kDoorOpenClip, 0x02000000}, {kDoubleFirst, 0x04000000},
    {kDoubleSecond, 0x04000000}};

constexpr steps::WalkBand kBands[] = {{83, 154}, {141, 223}, {133, 239}};

// Start shows some of these again by state: the taken pictures and the replaced pieces, one clip
// of each pair through ShowPair, and kArrivalB with its shadow on arrival from room 0x20006.
constexpr uint32_t kHiddenAtEnter[] = {
    kArrivalA,     kArrivalB,      kArrivalC,        kArrivalD,     kDoubleFirst,
    kDoubleSecond, kReplacedClip,  kReplacedPicture, kPictureA0006, kGroupClip,
    kDoubleShadow, kArrivalShadow, kDoorOpenClip,    kLeftOpenClip};

// The four arrival clips and the group clip share point 165,75, and each pair's two clips share
// one point, so swapping a pair leaves the picture in place.
constexpr steps::PositionRow kPositions[] = {
    {kFrameSoundClip, {172, 26}}, {0x20202, {0, 114}},        {0x20203, {39, 21}},
    {0x20204, {293, 28}},         {kReplacedClip, {266, 85}}, {kLeftClosed, {71, 27}},
    {kLeftOpenClip, {71, 27}},    {kDoorClosed, {198, 27}},   {kDoorOpenClip, {198, 27}},
    {kArrivalA, {165, 75}},       {kArrivalB, {165, 75}},     {kArrivalC, {165, 75}},
    {kArrivalD, {165, 75}},       {kDoubleFirst, {268, 68}},  {kDoubleSecond, {268, 68}},
    {kReceptacleClip, {95, 77}},  {kGroupClip, {165, 75}},    {kPictureA0005, {113, 76}},
    {kPictureA0006, {246, 64}},   {kPictureA0007, {254, 97}}, {kReplacedPicture, {310, 92}},
    {kDoubleShadow, {264, 167}},  {kArrivalShadow, {163, 66}}};

// Both clips of each pair get the same layer, just as they get the same point.
constexpr steps::LayerRow kLayers[] = {
    {kFrameSoundClip, 0}, {0x20202, 0},        {0x20203, 0},           {0x20204, 0},
    {kPictureA0007, 20},  {kReplacedClip, 30}, {kReplacedPicture, 30}, {kLeftClosed, 30},
    {kLeftOpenClip, 30},  {kDoorClosed, 10},   {kDoorOpenClip, 10},    {kPictureA0005, 0},
    {kPictureA0006, 15},  {kDoubleShadow, 0},  {kArrivalShadow, 0},    {kReceptacleClip, 0},
    {kGroupClip, 0},      {kArrivalA, 20},     {kArrivalB, 20},        {kArrivalC, 20},
    {kArrivalD, 20},      {kDoubleFirst, 40},  {kDoubleSecond, 40}};

// kSpotA0001 is left out here; Start makes it interactive only while kRoom10002TookA0001 is 0. The
// slot and cover spots are made later through MakeSpot.
constexpr uint32_t kInteractive[] = {
    kPictureA0007, kReplacedClip, kReplacedPicture, kLeftClosed,   kLeftOpenClip,
    kDoorClosed,   kDoorOpenClip, kPictureA0005,    kPictureA0006, kFrameSoundClip,
    0xE0101,       kReceptacle,   kGiftSpot,        0xE0105,       0xE0106,
    0xE0107,       0xE0108,       0xE0109,          0xE010A};

// Each row holds a walk point with a facing angle. Both left clips share their point with the gift
// spot, and the open door faces 90 where the closed door faces 270.
constexpr steps::WalkPointRow kWalkPoints[] = {{kPictureA0007, {280, 163}, 180},
                                               {kLeftClosed, {88, 136}, 180},
                                               {kLeftOpenClip, {88, 136}, 180},
                                               {kPictureA0005, {135, 135}, 135},
                                               {0xE0101, {59, 185}, 0},
                                               {kReceptacle, {120, 140}, 135},
                                               {kGiftSpot, {88, 136}, 180},
                                               {kDoorClosed, {232, 120}, 270},
                                               {kDoorOpenClip, {232, 120}, 90},
                                               {kReplacedClip, {284, 170}, 225},
                                               {kReplacedPicture, {280, 163}, 225},
                                               {kFrameSoundClip, {182, 122}, 180},
                                               {0xE0105, {284, 170}, 225},
                                               {0xE0106, {227, 117}, 270},
                                               {0xE0107, {37, 147}, 135},
                                               {0xE0108, {75, 145}, 135},
                                               {0xE0109, {75, 145}, 135},
                                               {0xE010A, {284, 170}, 225},
                                               {kSpotA0001, {269, 197}, 180}};

// The clips Enter starts, with their frame rates.
struct FpsRow {
  uint32_t id;
  int fps;
};
// These are the ambient clips started at the end of Enter; kFrameSoundClip is also set to
// ping-pong just before.
constexpr FpsRow kPlaying[] = {{kFrameSoundClip, 9}, {0x20202, 8}, {0x20203, 6}, {0x20204, 6}};

// From room 0x10006 (back from room 0x10003 is placed by Start: after the
// opening cutscene the flag stays set).
constexpr steps::CameFrom kArrivals[] = {{kCameFrom10006, {268, 186}, 45}};

// One of the two pairs (the door, the left clips): open or closed by its
// variable, the clip not in use hidden.
void ShowPair(CScene& scene, uint32_t var, uint32_t closed, uint32_t open) {
  // Only a value of exactly 1 counts as open; 0 or any other value shows the closed clip.
  if (scene.GetGameState()->GetVar(var) == 1) {
    // The open clip rests on its last frame and the closed clip on its first, which matches how
    // Enter leaves them.
    steps::ToLastFrame(scene, open);
    steps::Swap(scene, open, closed);
  } else {
    steps::ToFirstFrame(scene, closed);
    steps::Swap(scene, closed, open);
  }
}

// Makes a hotspot at run time: it is added, made interactive and given walk point 120,135 facing
// 135. Every spot made this way gets that same point (the receptacle's own point is 120,140).
void MakeSpot(CScene& scene, const steps::HotspotRow& row) {
  const steps::HotspotRow rows[] = {row};
  steps::AddHotspots(scene, rows);
  const uint32_t ids[] = {row.id};
  steps::AddInteractive(scene, ids);
  const steps::WalkPointRow points[] = {{row.id, {120, 135}, 135}};
  steps::SetWalkPoints(scene, points);
}

}  // namespace

// The slot spot lies inside the receptacle's rectangle at 91,85, 22 wide and 5 high, on layer 10;
// Start remakes it whenever kSlotMade is 1.
void MakeSlotSpot(CScene& scene) { MakeSpot(scene, {kSlotSpot, {91, 85}, 22, 5, 10}); }

// The cover spot takes the receptacle's exact rectangle, 91,66 and 22 by 24, on layer 11 where the
// receptacle has 5; Start remakes it whenever kReceptacleRan is 1.
void MakeCoverSpot(CScene& scene) { MakeSpot(scene, {kCoverSpot, {91, 66}, 22, 24, 11}); }

}  // namespace room10002

int CRoom10002::Define() {
  using namespace room10002;
  // The door is also closed, whoever declared it before.
  GetGameState()->InitVar(kDoor10002Open, 0);
  // Each time Define runs, this SetVar closes the door, whatever value an earlier declaration
  // left.
  GetGameState()->SetVar(kDoor10002Open, 0);
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000001}};
  // kDoor10002Open is not in kVariables; it is declared above on its own.
  return steps::StandardDefine(*this, kVariables, kItems, kTracks);
}

int CRoom10002::Enter() {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW01");
  // The walk map is chosen before the objects, so the loop below can hand the double clips
  // scene.GetWalkMap().
  steps::UseWalkMap(scene, 0x60001, 0x8000001);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  // The two double clips get the scene's walk map, foot offset 17,106 and shade mode 3; a clip
  // that is not found is skipped.
  for (uint32_t id : {kDoubleFirst, kDoubleSecond}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(17, 106);
      clip->SetShadeMode(3);
    }
  }
  for (uint32_t id : {kDoubleShadow, kArrivalShadow}) steps::MakeShadow(scene, id, 70);
  steps::SetPositions(scene, kPositions);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CAnimSprite* clip = steps::FindClip(scene, kFrameSoundClip)) clip->SetPingPong(1);
  // Each pair's open clip is parked on its last frame and its closed clip on its first; ShowPair
  // in Start repeats this for the clip it shows.
  steps::ToLastFrame(scene, kDoorOpenClip);
  steps::ToLastFrame(scene, kLeftOpenClip);
  steps::ToFirstFrame(scene, kDoorClosed);
  steps::ToFirstFrame(scene, kLeftClosed);
  // Endless when the receptacle runs.
  steps::SetPlayback(scene, kReceptacleClip, {.repeat = 0, .fps = 20});
  // Only the frame rate is given for each ambient clip.
  for (const FpsRow& row : kPlaying) steps::PlayClip(scene, row.id, {.fps = row.fps});
  return CRoom::Enter();
}

int CRoom10002::Leave() { return steps::StandardLeave(*this); }

int CRoom10002::Start() {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  steps::ShowHero(scene, 1);
  // Each picture shows while its took variable is 0; any nonzero value hides it.
  steps::Show(scene, kPictureA0005, state->GetVar(kTookA0005) == 0);
  steps::Show(scene, kPictureA0006, state->GetVar(kTookA0006) == 0);
  steps::Show(scene, kPictureA0007, state->GetVar(kTookA0007) == 0);
  // Together with the next line, exactly one of the replaced clip and the replaced picture is
  // shown, whatever the value.
  steps::Show(scene, kReplacedClip, state->GetVar(kPictureReplaced) == 0);
  // The raw value: any nonzero value shows it.
  steps::Show(scene, kReplacedPicture, state->GetVar(kPictureReplaced));
  ShowPair(scene, kDoor10002Open, kDoorClosed, kDoorOpenClip);
  // Enter never makes kSpotA0001 interactive, so once the item is taken the spot stays inert.
  if (state->GetVar(kRoom10002TookA0001) == 0) {
    const uint32_t ids[] = {kSpotA0001};
    steps::AddInteractive(scene, ids);
  }
  ShowPair(scene, kLeftPairOpen, kLeftClosed, kLeftOpenClip);
  // Enter makes neither the slot spot nor the cover spot; Start remakes them from their variables
  // on each entry.
  if (state->GetVar(kSlotMade) == 1) MakeSlotSpot(scene);
  if (state->GetVar(kReceptacleRan) == 1) MakeCoverSpot(scene);
  // Back without passing room 0x10003's Start, as after a load.
  if (steps::MarkCameFrom(*this, kCameFrom10002)) {
    // The last argument here is 0; the arrival from room 0x10006 below starts the same loop with
    // 1.
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd, 0);
  }
  // Back from room 0x10003: if its arrival ran, only that flag is cleared and kCameFrom10003 stays
  // set, with the hero at 165,115 facing 315 and input on. Otherwise kCameFrom10003 is cleared and
  // the hero stands at 230,125 facing 45.
  if (state->GetVar(kCameFrom10003) == 1) {
    if (state->GetVar(kRoom10003ArrivalRan) == 1) {
      // Back from the opening cutscene: the player takes over here.
      state->SetVar(kRoom10003ArrivalRan, 0);
      steps::PlaceHero(scene, 165, 115, 315);
      steps::InputOn(scene);
    } else {
      state->SetVar(kCameFrom10003, 0);
      steps::PlaceHero(scene, 230, 125, 45);
    }
  }
  // The hero is turned to 45 and then hidden, while arrival clip B is shown, together with its
  // shadow only when shadows are on; input stays off.
  if (state->GetVar(kCameFrom20006) == 1) {
    // The arrival scene shows the hero; OnEvent takes the flag.
    steps::FaceHero(scene, 45);
    steps::Show(scene, kArrivalB, 1);
    if (steps::ShadowsOn()) steps::Show(scene, kArrivalShadow, 1);
    steps::ShowHero(scene, 0);
    steps::InputOff(scene);
  }
  // PlaceByCameFrom gives back the row it used, or nullptr. Only the room 0x10006 row exists: with
  // it, music starts with last argument 1, input comes on and kRoom10003SecondState becomes 1.
  if (const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
      arrival != nullptr && arrival->flag == kCameFrom10006) {
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd, 1);
    steps::InputOn(scene);
    state->SetVar(kRoom10003SecondState, 1);
  }
  // Walk points are set last, after the spots Start makes; those already got their own point from
  // MakeSpot.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
