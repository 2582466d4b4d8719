// Room 0x40001's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the pictures and the characters' states
// from the variables and places the hero when he comes from the travel map.
#include "rooms/small_areas/Room40001.h"

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room40001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room40001 {
namespace {

// In the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {kRightSlowClip, 0x81001},
    {0x21002, 0x81002},
    {0x21003, 0x81003},
    {kRightSoundClip, 0x81004},
    {kRightIdle, 0x81005},
    {kRightListenLater, 0x81027},
    {0x21027, 0x81026},
    {0x21006, 0x81006},
    {0x21007, 0x81007},
    {0x21026, 0x81025},
    {0x2101A, 0x8101A},
    {kMiddleOnce, 0x81008},
    {kMiddleTalk, 0x81009},
    {kMiddleLastStep, 0x8100A},
    {0x2100B, 0x8100B},
    {kMiddleIdle, 0x8100C},
    {kMiddleIdleTwin, 0x8100C},
    {kMiddleIdleOther, 0x8100D},
    {0x2100E, 0x8100E},
    {0x2100F, 0x8100F},
    {0x21010, 0x81010},
    {0x2101C, 0x81010},
    {kLeftDuringScene, 0x81011},
    {kLeftListen, 0x81012},
    {kLeftListenLater, 0x81013},
    {kLeftHandsOver, 0x81014},
    {kLeftHandsOverEnd, 0x81015},
    {kLeftSecondA, 0x81016},
    {kLeftSecondB, 0x81017},
    {kLeftFirst, 0x81018},
    {kAmbient, 0x81019},
    {kLeftSceneA, 0x8101B},
    {kLeftSceneB, 0x8101C},
    {kLeftSceneC, 0x8101D},
    {0x21020, 0x8101F},
    {kSceneHalfway, 0x81020},
    {0x21022, 0x81021},
    {0x21023, 0x81022},
    {kSceneEnd, 0x81023},
    {0x21025, 0x81024},
    {kLeftListenInScene, 0x81028},
    {kMiddleLoop, 0x81029},
    {kLeftLoop, 0x8102A},
    {kLeftBack, 0x8102B},
    {kFrontPicture, 0x406C1},
    {kMiddlePicture, 0x406C2},
    {0x106C4, 0x406C2},
    {kRightPicture, 0x406C3},
    {kSceneShadow, 0x406C4},
    {kStandingShadow, 0x406C5},
};

// The right character's clips, handed to AddCharacters through kCharacters; its eleven entries are
// the first eleven rows of kObjects, in the same order.
constexpr uint32_t kRightClips[] = {kRightSlowClip, 0x21002,           0x21003, kRightSoundClip,
                                    kRightIdle,     kRightListenLater, 0x21027, 0x21006,
                                    0x21007,        0x21026,           0x2101A};
// The middle character's clips: the kObjects rows from kMiddleOnce to 0x2101C in order, with
// kMiddleLoop, made later in kObjects, added at the end.
constexpr uint32_t kMiddleClips[] = {kMiddleOnce, kMiddleTalk,     kMiddleLastStep,  0x2100B,
                                     kMiddleIdle, kMiddleIdleTwin, kMiddleIdleOther, 0x2100E,
                                     0x2100F,     0x21010,         0x2101C,          kMiddleLoop};
// The left character's clips: the kObjects rows from kLeftDuringScene to kLeftFirst, then
// kLeftListenInScene, kLeftLoop and kLeftBack from further down.
constexpr uint32_t kLeftClips[] = {kLeftDuringScene, kLeftListen,       kLeftListenLater,
                                   kLeftHandsOver,   kLeftHandsOverEnd, kLeftSecondA,
                                   kLeftSecondB,     kLeftFirst,        kLeftListenInScene,
                                   kLeftLoop,        kLeftBack};

// Made from their own entries. The two ambient sounds are given a loop count
// of 0 (without end), which a sound played whole, as these are, does not
// read: each plays once.
constexpr steps::SoundRow kSounds[] = {
    {kAmbientSoundA, 0}, {kDoorSound, 1},     {0xD01C3, 1}, {0xD01C4, 1}, {0xD01C5, 1},
    {0xD01C6, 1},        {0xD01C7, 1},        {0xD01C8, 1}, {0xD01C9, 1}, {kRightSoundA, 1},
    {kRightSoundB, 1},   {kAmbientSoundB, 0}, {0xD01CD, 1}, {0xD01CE, 1}};

// The right row carries an idle clip and a point besides its clip list, the middle row only its
// clips, the left row its clips and kLeftListen in the third slot.
constexpr steps::CharacterRow kCharacters[] = {
    {kRight, kRightClips, kRightIdle, POINT{355, 86}},
    {kMiddle, kMiddleClips},
    {kLeft, kLeftClips, kLeftListen},
};

// Pairs handed to SetMouthClips: the right character's 0x21007 and 0x21026 are paired with
// kRightIdle and kRightListenLater, while each of the left character's three listen clips is
// paired with itself.
constexpr steps::MouthRow kMouths[] = {
    {0x21007, kRightIdle},
    {0x21026, kRightListenLater},
    {kLeftListen, kLeftListen},
    {kLeftListenLater, kLeftListenLater},
    {kLeftListenInScene, kLeftListenInScene},
};

// Each hotspot is an id, a point, two sizes and 0; every one also has a walk point in kWalkPoints.
constexpr steps::HotspotRow kHotspots[] = {
    {0xE0F06, {193, 147}, 23, 19, 0}, {0xE0F01, {31, 55}, 30, 80, 0},
    {0xE0F02, {87, 19}, 163, 65, 0},  {0xE0F03, {221, 155}, 36, 84, 0},
    {0xE0F04, {256, 92}, 34, 28, 0},  {0xE0F05, {371, 54}, 28, 82, 0},
};

// 0xE0F03 stays out: it is never tappable.
constexpr uint32_t kInteractive[] = {kFrontPicture, kRightPicture, kMiddlePicture, kMiddle,
                                     kLeft,         kRight,        0xE0F06,        0xE0F01,
                                     0xE0F02,       0xE0F04,       0xE0F05};

// Drawn by priority; the left character and its scene animations behind
// the first plane.
constexpr steps::PriorityRow kPriorities[] = {
    {kLeft, 0x02000000},       {kMiddle}, {kLeftSceneA, 0x02000000}, {kLeftSceneB, 0x02000000},
    {kLeftSceneC, 0x02000000},
};

// The scene animations of lines 16161 and 16162.
constexpr uint32_t kLeftSceneClips[] = {kLeftSceneA, kLeftSceneB, kLeftSceneC};

// The groups before their clips that stand elsewhere.
constexpr steps::PositionRow kPositions[] = {
    {kRight, {332, 85}},
    {0x21007, {332, 91}},
    {0x21026, {332, 85}},
    {kRightListenLater, {336, 85}},
    {kMiddleOnce, {197, 83}},
    {kMiddleTalk, {197, 83}},
    {kMiddleLastStep, {197, 83}},
    {0x2100B, {183, 91}},
    {kMiddleIdle, {197, 88}},
    {kMiddleIdleTwin, {197, 88}},
    {kMiddleIdleOther, {197, 88}},
    {0x2100E, {183, 98}},
    {0x2100F, {183, 98}},
    {0x21010, {183, 83}},
    {0x2101C, {183, 83}},
    {kMiddleLoop, {197, 83}},
    {kLeft, {66, 107}},
    {kLeftHandsOver, {34, 55}},
    {kLeftHandsOverEnd, {41, 97}},
    {kLeftDuringScene, {50, 103}},
    {kLeftListenInScene, {57, 109}},
    {kLeftSceneA, {94, 36}},
    {kLeftSceneB, {94, 36}},
    {kLeftSceneC, {94, 36}},
    {0x21020, {127, 37}},
    {kSceneHalfway, {127, 37}},
    {0x21022, {127, 37}},
    {0x21023, {127, 37}},
    {kSceneEnd, {127, 37}},
    {0x21025, {127, 37}},
    {kAmbient, {0, 0}},
    {kFrontPicture, {213, 146}},
    {kMiddlePicture, {168, 160}},
    {0x106C4, {168, 160}},
    {kRightPicture, {311, 99}},
    {kSceneShadow, {135, 142}},
    {kStandingShadow, {346, 195}},
};

// Enter passes these to ShowAll with 0, so each starts hidden. kRightIdle, kMiddleIdle, the three
// pictures and kAmbient are left out, and Start then shows or hides the pictures, kRightIdle and
// kMiddleIdle from the variables.
constexpr uint32_t kHiddenAtEnter[] = {
    kRightSlowClip,    0x21002,          0x21003,         kRightSoundClip,   0x21006,
    0x21027,           0x21007,          0x21026,         kRightListenLater, 0x2101A,
    kMiddleOnce,       kMiddleTalk,      kMiddleLastStep, 0x2100B,           kMiddleIdleTwin,
    kMiddleIdleOther,  0x2100E,          0x2100F,         0x21010,           0x2101C,
    kMiddleLoop,       kLeftDuringScene, kLeftListen,     kLeftListenLater,  kLeftHandsOver,
    kLeftHandsOverEnd, kLeftSecondA,     kLeftSecondB,    kLeftFirst,        kLeftListenInScene,
    kLeftLoop,         kLeftBack,        kLeftSceneA,     kLeftSceneB,       kLeftSceneC,
    0x21020,           kSceneHalfway,    0x21022,         0x21023,           kSceneEnd,
    0x21025,           0x106C4,          kSceneShadow,    kStandingShadow,
};

// Layer values per object: the hand-over clips get 34000, above the 33000 of the characters and
// pictures, and the standing shadow gets 0.
constexpr steps::LayerRow kLayers[] = {
    {kAmbient, 10},         {kMiddlePicture, 33000}, {0x106C4, 33000},
    {kFrontPicture, 33000}, {kLeftSceneA, 50},       {kLeftSceneB, 50},
    {kLeftSceneC, 50},      {0x21020, 20},           {kSceneHalfway, 20},
    {0x21022, 20},          {0x21023, 20},           {kSceneEnd, 20},
    {0x21025, 20},          {kMiddle, 10},           {kLeft, 33000},
    {kRight, 33000},        {kLeftHandsOver, 34000}, {kLeftHandsOverEnd, 34000},
    {kSceneShadow, 10},     {kStandingShadow, 0},
};

// A single arrival: with kCameFrom10001, PlaceByCameFrom puts the hero at (22, 153) with the value
// 270.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom10001, {22, 153}, 270}};

// A point and a value per tappable object. kFrontPicture and the never-tappable 0xE0F03 share
// (250, 212), and HeroTakesTheRightPicture gestures at kRightPicture's (334, 142).
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kFrontPicture, {250, 212}, 0},   {kMiddlePicture, {188, 210}, 0},
    {kRightPicture, {334, 142}, 180}, {0xE0F06, {215, 215}, 0},
    {0xE0F01, {42, 140}, 180},        {0xE0F02, {161, 150}, 180},
    {0xE0F03, {250, 212}, 0},         {0xE0F04, {277, 180}, 180},
    {0xE0F05, {367, 152}, 225},       {kRight, {310, 205}, 270},
    {kMiddle, {159, 147}, 225},       {kLeft, {170, 180}, 90},
};

}  // namespace
}  // namespace room40001

// Registers the variables, items and single music track through StandardDefine and returns its
// result.
int CRoom40001::Define() {
  using namespace room40001;
  // The declared variables; Start sets kCameFrom40001 to 1 on every start, and the hooks and event
  // scripts set the rest.
  static constexpr uint32_t kVars[] = {
      kMiddlePictureTaken, kFrontPictureTaken, kRightPictureTaken, kItemGiven,    kRightChanged,
      kMiddleGone,         kSwitchFirst,       kSwitchBoth1,       kSwitchBoth2,  kSwitchSecond,
      kLeftSwitchDue,      kDeclaredOnly,      kLeftSecondState,   kCameFrom40001};
  // Each row pairs an item id with a second id; the hooks and TakeItems add kMiddlePictureItem,
  // kGift, kLeftGift and kRightPictureItem to the hero.
  static constexpr steps::ItemRow kItems[] = {
      {0xA01C1, 0x401C1},   {kMiddlePictureItem, 0x401C2}, {kGift, 0x401C3},
      {kLeftGift, 0x401C4}, {kRightPictureItem, 0x401C5},  {0xA01C6, 0x401C6},
      {0xA01C7, 0x401C7}};
  // kTrack is the track Enter starts with StartMusic.
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000009}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// AddObjects runs before AddCharacters and SetMouthClips, whose rows name clips made from
// kObjects.
void CRoom40001::BuildObjects() {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  // Enter later gives scene.GetWalkMap() to the left scene clips, so this call must have run
  // first; Enter calls BuildObjects before that loop.
  steps::UseWalkMap(scene, 0x60010, 0x8000010);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

// Loads PW15, builds the objects, sets interactivity, priorities, bands, shadows, link flags and
// positions, hides the clips of kHiddenAtEnter, then starts the music, sounds, timer and first
// clips before the base Enter.
int CRoom40001::Enter() {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW15");
  BuildObjects();
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  // Two walk bands: 0 to 239, and 145 to 206.
  constexpr steps::WalkBand kBands[] = {{0, 239}, {145, 206}};
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kStandingShadow);
  steps::MakeShadow(scene, kSceneShadow);
  // Link flags 5 for the right and left characters and 9 for the middle one; an id with no sprite
  // is skipped.
  for (auto [id, flags] : {std::pair{kRight, 5u}, std::pair{kLeft, 5u}, std::pair{kMiddle, 9u}}) {
    if (CSprite* group = steps::FindSprite(scene, id)) group->SetLinkFlags(flags);
  }
  // Positions are applied once every object and character exists, since BuildObjects has already
  // run.
  steps::SetPositions(scene, kPositions);
  // The scene animations of the left character are scaled like the hero.
  for (uint32_t id : kLeftSceneClips) {
    // Each clip gets the foot offset (76, 145) and the room's walk map; a missing clip is skipped.
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetFootOffset(76, 145);
      clip->SetWalkMap(scene.GetWalkMap());
    }
  }
  // Hides every id in kHiddenAtEnter before layers and playback are set.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetLayers(scene, kLayers);
  steps::StartMusic(scene, kTrack, 2442, 117627);
  for (uint32_t id : {kAmbientSoundA, kAmbientSoundB}) steps::PlaySound(scene, id);
  // kTimer is added as room object 0; AnimateIdleB starts it with 3000 and 10000 and tests it to
  // end kMiddleLoop.
  scene.AddRoomObject(0, kTimer);
  // kMiddleLoop plays at 4 fps over an 18-entry frame list in which two entries are 2 and the rest
  // 1.
  steps::SetPlayback(scene, kMiddleLoop,
                     {.fps = 4, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
  // kMiddleIdle plays once at 2 fps; when it is done, kMiddleToLoop in AnimateIdleB hands it to
  // kMiddleLoop.
  steps::SetPlayback(scene, kMiddleIdle, {.repeat = 1, .fps = 2, .frames = {1, 2, 1, 2, 1, 2, 1}});
  steps::SetPlayback(scene, kRightSlowClip, {.fps = 1});
  // kLeftSecondB repeats twice and kLeftSecondA once; kLeftSecondChain alternates the two.
  steps::SetPlayback(scene, kLeftSecondB, {.repeat = 2, .fps = 5});
  steps::SetPlayback(scene, kLeftSecondA, {.repeat = 1});
  // Only these three clips start here; the left character's clip waits for Start, which picks it
  // from kLeftSecondState.
  for (uint32_t id : {kMiddleIdle, kRightSlowClip, kAmbient}) steps::PlayClip(scene, id);
  return CRoom::Enter();
}

// All leaving is done by StandardLeave.
int CRoom40001::Leave() { return steps::StandardLeave(*this); }

// Runs after Enter: shows the hero, redraws pictures and idle clips from the variables, places the
// hero, starts the left character's clip and sets the walk points.
int CRoom40001::Start() {
  using namespace room40001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // Returns 1 while a variable is 0, so each Show below shows its object only until the variable
  // is set; for example, kMiddlePictureTaken = 1 gives Show(kMiddlePicture, 0).
  auto unset = [state](uint32_t id) { return state->GetVar(id) == 0 ? 1 : 0; };
  steps::ShowHero(scene, 1);
  steps::Show(scene, kMiddlePicture, unset(kMiddlePictureTaken));
  steps::Show(scene, kFrontPicture, unset(kFrontPictureTaken));
  steps::Show(scene, kRightPicture, unset(kRightPictureTaken));
  steps::Show(scene, kRightIdle, unset(kRightChanged));
  steps::Show(scene, kMiddleIdle, unset(kMiddleGone));
  // Set on every start, before the hero is placed.
  state->SetVar(kCameFrom40001, 1);
  steps::PlaceByCameFrom(scene, kArrivals);
  // In the second state, kLeftSecondA plays at 5 fps and the left character is taken out of the
  // interactive set, as LeftCharacterHandsOver does. Otherwise kLeftFirst plays once at 5 fps, and
  // AnimateIdleA moves it on into kLeftLoop when it is done.
  if (state->GetVar(kLeftSecondState) == 1) {
    steps::Show(scene, kLeftSecondA, 1);
    steps::PlayClip(scene, kLeftSecondA, {.fps = 5});
    scene.RemoveInteractive(kLeft, 0);
  } else {
    steps::Show(scene, kLeftFirst, 1);
    steps::PlayClip(scene, kLeftFirst, {.repeat = 1, .fps = 5});
  }
  // Once the right character has changed, the first-state texts are switched off again, as
  // RightCharacterChanges did.
  if (state->GetVar(kRightChanged) == 1) {
    steps::SwitchTexts(scene, kFirstStateTexts, false);
  }
  // Walk points are set last, just before the base Start, whose result is returned.
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
