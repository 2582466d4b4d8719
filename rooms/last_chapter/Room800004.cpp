// Room 0x800004's set-up: what it declares, the objects Enter builds from
// its tables with its music, and Start, which rebuilds the item pictures
// and the characters' final clips from the variables, places the hero when
// he comes from room 0x800005 and restores the area timer.
#include "rooms/last_chapter/Room800004.h"

#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

// The clips in the order Enter makes them, with their entries: some clips
// share a picture (0x2201E that of 0x2200F, 0x2201F that of 0x2201D).
constexpr steps::ObjectRow kClips[] = {
    {kLeftRest, 0x82001},          {kLeftIdle1, 0x82002},       {kLeftIdle2, 0x82003},
    {kLeftSequence1, 0x82004},     {kLeftSequence2, 0x82005},   {kLeftSequence3, 0x82006},
    {kLeftStays, 0x82007},         {kLeftSpeaks, 0x82008},      {kLeftSpeaks2, 0x82009},
    {kLeftSpeaks3, 0x8200A},       {kLeftUnused, 0x8200B},      {kAmbient0C, 0x8200C},
    {kAmbient0D, 0x8200D},         {kMiddleIdle4, 0x8200E},     {kMiddleIdle1, 0x8200F},
    {kMiddleIdle2, 0x82010},       {kMiddleIdle3, 0x8200F},     {kMiddleUnused1, 0x82011},
    {kMiddleUnused2, 0x82012},     {kMiddleSequence1, 0x82013}, {kMiddleSequence2, 0x82014},
    {kMiddleSequence3, 0x82015},   {kMiddleStays, 0x82016},     {kMiddleSpeaks, 0x82017},
    {kMiddleRest, 0x8201F},        {kRightIdle3, 0x82018},      {kRightIdle1, 0x82019},
    {kRightUnused1, 0x8201A},      {kRightUnused2, 0x8201B},    {kRightUnused3, 0x8201C},
    {kRightRest, 0x8201D},         {kRightIdle2, 0x8201D},      {kBowl, 0x8201E},
    {kAmbient22, 0x82020},         {kMiddleListen, 0x82021},    {kLeftListen, 0x82022},
    {kAmbient25, 0x82023},         {kLeftSpeaksAfter, 0x82024}, {kLeftListenAfter, 0x82025},
    {kMiddleSpeaksAside, 0x82026}, {kMiddleMouthAside, 0x82027}};
// The six pictures are added after the shared character and before the hotspots; each picture's
// entry repeats its id's low three hex digits, for example 0x10921 with 0x40921.
constexpr steps::ObjectRow kPictures[] = {{kPicture21, 0x40921}, {kPicture22, 0x40922},
                                          {kPicture23, 0x40923}, {kPicture24, 0x40924},
                                          {kPicture25, 0x40925}, {kPicture26, 0x40926}};

// The hum is the sound SetUpClips plays on Enter; the bowl's sound is played only by OnEventSync,
// on the bowl's frame 7 while the second phase is on.
constexpr steps::SoundRow kSounds[] = {{kHumSound, 0}, {kBowlSound, 1}};

// The last field of 0xE1F09 and of 0xE1F03 equals the layer kLayers gives each (20 and 33050);
// every other hotspot has 0 in both tables.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {175, 210}, 53, 25, 0},    {kHotspot0A, {305, 129}, 34, 17, 0},
    {kHotspot04, {42, 85}, 5, 32, 0},       {kHotspot05, {50, 79}, 11, 36, 0},
    {kHotspot06, {64, 78}, 6, 34, 0},       {kHotspot07, {84, 111}, 37, 10, 0},
    {kHotspot08, {26, 86}, 7, 36, 0},       {kHotspot09, {229, 70}, 62, 24, 20},
    {kHotspot03, {252, 140}, 11, 17, 33050}};

// Left's clip list for AddCharacters also holds its two listen clips and the clips used after its
// sequence, which the hooks rebuild in place.
constexpr uint32_t kLeftClips[] = {kLeftRest,        kLeftIdle1,      kLeftIdle2,  kLeftSequence1,
                                   kLeftSequence2,   kLeftSequence3,  kLeftStays,  kLeftSpeaks,
                                   kLeftSpeaks2,     kLeftSpeaks3,    kLeftUnused, kLeftListen,
                                   kLeftSpeaksAfter, kLeftListenAfter};
constexpr uint32_t kMiddleClips[] = {
    kMiddleIdle4,   kMiddleIdle1,     kMiddleIdle2,     kMiddleIdle3,       kMiddleUnused1,
    kMiddleUnused2, kMiddleSequence1, kMiddleSequence2, kMiddleSequence3,   kMiddleStays,
    kMiddleSpeaks,  kMiddleRest,      kMiddleListen,    kMiddleSpeaksAside, kMiddleMouthAside};
constexpr uint32_t kRightClips[] = {kRightIdle3,   kRightIdle1, kRightUnused1, kRightUnused2,
                                    kRightUnused3, kRightRest,  kRightIdle2};

// Left and Middle get a listen clip and a point; Right gets only its clip list.
constexpr steps::CharacterRow kCharacters[] = {
    {kLeft, kLeftClips, kLeftListen, POINT{182, 36}},
    {kMiddle, kMiddleClips, kMiddleListen, POINT{245, 77}},
    {kRight, kRightClips},
};

// The three speaking clips Left has before its sequence share kLeftListen as their partner, while
// its later speaking clip pairs with kLeftListenAfter.
constexpr steps::MouthRow kMouths[] = {
    {kMiddleSpeaks, kMiddleListen},       {kLeftSpeaks, kLeftListen},
    {kLeftSpeaks2, kLeftListen},          {kLeftSpeaks3, kLeftListen},
    {kLeftSpeaksAfter, kLeftListenAfter}, {kMiddleSpeaksAside, kMiddleMouthAside}};

// Fifteen objects are made interactive here: the three characters, three pictures, the bowl and
// eight hotspots; 0xE1F03 is added on its own later in Enter, and the scripts remove and add it
// again.
constexpr uint32_t kInteractive[] = {kLeft,      kMiddle,    kRight,     kPicture21, kPicture23,
                                     kPicture24, kBowl,      kHotspot01, kHotspot0A, kHotspot04,
                                     kHotspot05, kHotspot06, kHotspot07, kHotspot08, kHotspot09};

// {126, 41} and {120, 71} are the points the line hooks rebuild Left's listen and speaking clips
// at, before and after its sequence; {202, 79} and {202, 82} are the ones they use for Middle's
// listen clip.
constexpr steps::PositionRow kPositions[] = {{kLeft, {119, 39}},
                                             {kLeftListen, {126, 41}},
                                             {kLeftListenAfter, {120, 71}},
                                             {kLeftSpeaksAfter, {120, 71}},
                                             {kMiddle, {202, 79}},
                                             {kMiddleListen, {202, 79}},
                                             {kMiddleRest, {202, 82}},
                                             {kMiddleSpeaksAside, {202, 82}},
                                             {kMiddleMouthAside, {202, 82}},
                                             {kRight, {361, 80}},
                                             {kPicture21, {34, 67}},
                                             {kPicture22, {232, 109}},
                                             {kPicture23, {212, 64}},
                                             {kPicture24, {24, 69}},
                                             {kAmbient0C, {225, 74}},
                                             {kAmbient0D, {22, 66}},
                                             {kBowl, {116, 99}},
                                             {kAmbient22, {17, 169}},
                                             {kAmbient25, {355, 96}},
                                             {kPicture25, {390, 143}},
                                             {kPicture26, {149, 157}}};

// Left's 30 and Middle's 33040 match the layers the hooks pass when they rebuild their clips; the
// bowl starts at 0, PlayBowl raises it to 40 and RunSequenceLeft sets it back to 0.
constexpr steps::LayerRow kLayers[] = {
    {kLeft, 30},         {kMiddle, 33040}, {kRight, 33000}, {kPicture21, 30},    {kPicture22, 20},
    {kPicture23, 10},    {kPicture24, 10}, {kAmbient0C, 0}, {kAmbient0D, 20},    {kBowl, 0},
    {kPicture25, 33001}, {kAmbient22, 0},  {kPicture26, 0}, {kAmbient25, 33000}, {kHotspot01, 0},
    {kHotspot03, 33050}, {kHotspot04, 0},  {kHotspot05, 0}, {kHotspot06, 0},     {kHotspot07, 0},
    {kHotspot08, 0},     {kHotspot09, 20}};

// Every clip and picture is hidden but the characters' resting clips, the
// bowl, four more clips and four pictures.
constexpr uint32_t kHiddenAtEnter[] = {
    kLeftIdle1,       kLeftIdle2,         kLeftSequence1,    kLeftSequence2,   kLeftSequence3,
    kLeftStays,       kLeftSpeaks,        kLeftSpeaks2,      kLeftSpeaks3,     kLeftUnused,
    kMiddleIdle4,     kMiddleIdle1,       kMiddleIdle2,      kMiddleIdle3,     kMiddleUnused1,
    kMiddleUnused2,   kMiddleSequence1,   kMiddleSequence2,  kMiddleSequence3, kMiddleStays,
    kMiddleSpeaks,    kRightIdle3,        kRightIdle1,       kRightUnused1,    kRightUnused2,
    kRightUnused3,    kRightIdle2,        kMiddleListen,     kLeftListen,      kLeftSpeaksAfter,
    kLeftListenAfter, kMiddleSpeaksAside, kMiddleMouthAside, kPicture22,       kPicture24};
// The three rest clips and four ambient clips that SetUpClips plays; none of them is in
// kHiddenAtEnter, so they are visible when they start.
constexpr uint32_t kPlayedByEnter[] = {kAmbient0C, kAmbient0D, kLeftRest, kMiddleRest,
                                       kRightRest, kAmbient22, kAmbient25};

// kAmbient0C is the only object given a priority.
constexpr steps::PriorityRow kPriorities[] = {{kAmbient0C, 0x4000000}};
constexpr steps::WalkBand kBands[] = {{184, 239}, {118, 239}};

// Hotspots 0xE1F04 to 0xE1F08 send the hero to Left's point {120, 192}, and the right picture
// shares its point with hotspot 0xE1F09; {72, 203} is also where the exchange for the left
// picture's item walks him.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kLeft, {120, 192}, 225},      {kMiddle, {197, 197}, 270},    {kRight, {340, 150}, 315},
    {kPicture21, {72, 203}, 135},  {kHotspot09, {205, 170}, 225}, {kPicture23, {205, 170}, 225},
    {kPicture24, {35, 195}, 180},  {kBowl, {125, 172}, 180},      {kHotspot04, {120, 192}, 135},
    {kHotspot05, {120, 192}, 135}, {kHotspot06, {120, 192}, 135}, {kHotspot07, {120, 192}, 135},
    {kHotspot08, {120, 192}, 135}, {kHotspot01, {157, 210}, 315}, {kHotspot0A, {285, 170}, 315},
    {kHotspot03, {267, 173}, 0}};

constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom800005, .position = {40, 217}, .facing = 225}};

// AddCharacters runs after the clips its rows list have been added, and the five timers are added
// before any is started.
void BuildObjects(CScene& scene) {
  steps::AddObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x6001C, 0x800001C);
  steps::AddCharacters(scene, kCharacters);
  for (uint32_t timer :
       {kMiddleTimer, kRightTimer, kMiddleEndTimer, kLeftTimer, area80::kAreaTimer800004}) {
    scene.AddRoomObject(0, timer);
  }
  steps::StartTimer(scene, kMiddleTimer, 5000, 15000);
  steps::StartTimer(scene, kRightTimer, 5000, 15000);
}

// The rest clips get their playback before SetUpClips plays all seven clips in kPlayedByEnter;
// Middle's frame list {1, 1, 1, 2} at 1 fps is the same as kMiddleRestPlay in the idle loop.
void SetUpClips(CScene& scene) {
  steps::SetPlayback(scene, kLeftRest, {.fps = 3});
  steps::SetPlayback(scene, kMiddleRest, {.repeat = 0, .fps = 1, .frames = {1, 1, 1, 2}});
  steps::SetPlayback(scene, kRightRest, {.repeat = 1, .fps = 3, .frames = {1, 1}});
  for (uint32_t id : kPlayedByEnter) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kHumSound);
}

// Left stands in its last clip and listens in another once its sequence
// is over; Middle then stands in its own.
void ShowLeftDone(CScene& scene) {
  // Start calls this only when kLeftDone is 1. It repeats the end state of RunSequenceLeft on a
  // room that Enter has just rebuilt from scratch, and it also takes the bowl and hotspot 0xE1F03
  // out of interaction.
  if (CSpriteGroup* left = steps::FindGroup(scene, kLeft)) left->SetListenClip(kLeftListenAfter);
  steps::Swap(scene, kLeftStays, kLeftRest);
  steps::ToLastFrame(scene, kBowl);
  steps::PlayClip(scene, kLeftStays, {.fps = 5});
  scene.RemoveInteractive(kBowl, 0);
  scene.RemoveInteractive(kHotspot03, 0);
  steps::Swap(scene, kMiddleStays, kMiddleRest);
  steps::PlayClip(scene, kMiddleStays, {.fps = 1});
}

}  // namespace
}  // namespace room800004

// StandardDefine registers nine variables, two items and one music track.
int CRoom800004::Define() {
  using namespace room800004;
  static constexpr uint32_t kVars[] = {kCameFrom800004, kTookA03A1,   kTookA03A2,
                                       kBowlPlayed,     kSecondPhase, kLeftRequest,
                                       kMiddleRequest,  kExitRequest, kLeftDone};
  static constexpr steps::ItemRow kItems[] = {{kItemA03A1, 0x403A1}, {kItemA03A2, 0x403A2}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000013}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

int CRoom800004::Enter() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW31");
  BuildObjects(scene);
  // kPicture26 becomes a shadow with the value 80, after BuildObjects has created it.
  steps::MakeShadow(scene, kPicture26, 80);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  // FindSprite may return null; a character without a sprite is skipped and its link flags are not
  // set.
  for (uint32_t id : {kLeft, kMiddle, kRight}) {
    if (CSprite* group = steps::FindSprite(scene, id)) group->SetLinkFlags(21);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  // Hotspot 0xE1F03 becomes interactive only after the positions are set, in a separate call from
  // the rest.
  const uint32_t hotspot03[] = {kHotspot03};
  steps::AddInteractive(scene, hotspot03);
  steps::SetLayers(scene, kLayers);
  // Showing with 0 hides every clip and picture in the list, so SetUpClips starts with only the
  // rest and ambient clips, the bowl and four pictures on screen.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  SetUpClips(scene);
  // The music starts after the clips are set up and before the base Enter runs.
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
  // Start rebuilds the view from the variables each time, because Enter recreates every object in
  // its default state.
  steps::ShowHero(scene, 1);
  // With kTookA03A1 at 0 only the left picture shows, and at 1 only its replacement; any other
  // value hides both.
  steps::Show(scene, kPicture21, var(kTookA03A1) == 0 ? 1 : 0);
  steps::Show(scene, kPicture24, var(kTookA03A1) == 1 ? 1 : 0);
  // When the item has not been taken, nothing changes here: Enter hid kPicture22 and left
  // kPicture23 visible.
  if (var(kTookA03A2) == 1) {
    steps::Show(scene, kPicture23, 0);
    scene.RemoveInteractive(kHotspot09, 0);
    steps::Show(scene, kPicture22, 1);
  }
  if (var(kLeftDone) == 1) ShowLeftDone(scene);
  // The came-from flag for this room is set before the hero is placed; the placement only reads
  // kArrivals, whose one row is for room 0x800005.
  steps::MarkCameFrom(*this, kCameFrom800004);
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  // This restores the area timer that OnEvent stores on each event that does not change the room.
  area80::RestoreAreaTimer(scene, area80::kAreaTimer800004);
  return CRoom::Start();
}
