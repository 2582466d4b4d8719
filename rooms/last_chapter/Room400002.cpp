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

// The clips and the pictures in the order Enter creates them, each from
// its own entry.
constexpr uint32_t kClips[] = {
    kFirstTalk,        kFirstGestureA, kFirstGestureB,     kFirstGesture,
    kFirstTalkPhase1,  kFirstListen,   kFirstListen2,      kFirstMouth,
    kFirstTalkPhase2,  kAmbient,       kSecondListen,      kSecondListen2,
    kAtSpot1,          kAtSpot2,       kAtSpot3,           kReachForObject,
    kHoldObject,       kAtSpot4,       kAtSpot5,           kAtSpot6,
    kAtSpot7,          kAtSpot8,       kSecondIdleVariant, kSecondIdle,
    kSecondChangeA,    kSecondChangeB, kSecondChangeC,     kSecondTalkPhase1,
    kSecondTalkPhase2, kSecondGesture, kReachForItem,      kHoldItem,
    kCycleA,           kCycleB,        kWayClip,           kClip2D,
    kHeroAtWayA,       kHeroAtWayB,    kVoiceClip,         kClip30,
    kHeroIntoPose,     kHeroPose,      kCyclerListen,
};
// Enter adds these after the clips and the shared character. Start then shows or hides the three
// pickups, kSpotObject and kSpotPicture from their flags. kSecondPhasePictureA and B,
// kCyclePicture, kSpotPicture, both shadows and kGlimpse start hidden through kHiddenAtEnter.
constexpr uint32_t kPictures[] = {
    kPickUp10821,  kSecondPhasePictureA, kSecondPhasePictureB, kPickUp10824, kPickUp10825,
    kCyclePicture, kSpotObject,          kSpotPicture,         kShadowA,     kShadowB,
    kGlimpse,
};

// kInteractive names every hotspot here except kWayHotspot. Enter makes that one interactive only
// while kWayOpen is not 1.
constexpr steps::HotspotRow kHotspots[] = {
    {kSpot, {100, 80}, 56, 35, 0},
    {kHotspot02, {223, 147}, 22, 13, 0},
    {kHotspot03, {324, 72}, 6, 128, 20},
    {kHotspot04, {339, 100}, 41, 39, 10},
    {kWayHotspotBeside, {575, 47}, 60, 122, 0},
    {kWayHotspot, {505, 160}, 70, 42, 0},
    {kCyclerHotspot, {250, 175}, 111, 27, 0},
};

// Enter plays only kSoundAmbient. Start plays kSoundArrival only while room 0x400001's
// Var400001Phase2 is 1 and Var400001Phase2Seen is still 0.
constexpr steps::SoundRow kSounds[] = {
    {kSoundAmbient, 0}, {kSoundC1, 1},       {kSoundSpotB, 0},
    {kSoundSpotA, 0},   {kSoundCycleA, 1},   {kSoundWay, 1},
    {kSoundCycleB, 1},  {kSoundWayOpens, 1}, {kSoundArrival, 0},
};

// kFirstListen is the one clip of this list left out of kHiddenAtEnter, so it alone shows on
// entry. It is also the listen clip in kCharacters, until the second phase swaps it for
// kFirstListen2.
constexpr uint32_t kFirstClips[] = {
    kFirstTalk,   kFirstMouth,   kFirstGestureA,   kFirstGestureB,   kFirstGesture,
    kFirstListen, kFirstListen2, kFirstTalkPhase1, kFirstTalkPhase2,
};
// Of these clips only kSecondIdle is missing from kHiddenAtEnter, so it is what the second
// character shows on entry. Start hides it, with kSecondIdleVariant and kSecondListen, once the
// second phase is on.
constexpr uint32_t kSecondClips[] = {
    kAtSpot1,           kAtSpot2,          kAtSpot3,       kReachForObject, kHoldObject,
    kAtSpot4,           kAtSpot5,          kAtSpot6,       kAtSpot7,        kAtSpot8,
    kSecondIdleVariant, kSecondIdle,       kSecondChangeA, kSecondChangeB,  kSecondChangeC,
    kSecondTalkPhase1,  kSecondTalkPhase2, kSecondListen,  kSecondListen2,  kSecondGesture,
    kReachForItem,      kHoldItem,
};
// The voice has a single clip, which kCharacters and kMouths also use as its listen clip and its
// mouth clip.
constexpr uint32_t kVoiceClips[] = {kVoiceClip};
constexpr uint32_t kCyclerClips[] = {kCyclerListen, kCycleA, kCycleB};

// Unlike the other three rows, the kVoice row gives no point.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{288, 90}},
    {kSecond, kSecondClips, kSecondListen, POINT{163, 54}},
    {kVoice, kVoiceClips, kVoiceClip},
    {kCycler, kCyclerClips, kCyclerListen, POINT{305, 176}},
};

// kVoiceClip and kCyclerListen are each paired with themselves.
constexpr steps::MouthRow kMouths[] = {
    {kFirstTalk, kFirstMouth},          {kFirstTalkPhase1, kFirstListen},
    {kFirstTalkPhase2, kFirstListen2},  {kSecondTalkPhase2, kSecondListen2},
    {kSecondTalkPhase1, kSecondListen}, {kVoiceClip, kVoiceClip},
    {kCyclerListen, kCyclerListen},
};

constexpr uint32_t kInteractive[] = {
    kFirst, kSecond,    kPickUp10821, kPickUp10824, kPickUp10825,      kSpotObject,
    kSpot,  kHotspot02, kHotspot03,   kHotspot04,   kWayHotspotBeside, kCyclerHotspot,
};

// Both shadows are also in kHiddenAtEnter, so they are made shadows while hidden.
constexpr uint32_t kShadows[] = {kShadowA, kShadowB};
// Enter gives link flags 5 to each sprite it finds for these ids and skips any id with no sprite.
constexpr uint32_t kLinked[] = {kFirst, kSecond, kCycleA, kCycleB};
// Priority on; the clips behind the room's plane 1.
constexpr steps::PriorityRow kPriorities[] = {
    {kSecond},
    {kHeroAtWayA, 0x2000000},
    {kHeroAtWayB, 0x2000000},
    {kClip30, 0x2000000},
    {kHeroIntoPose, 0x2000000},
    {kHeroPose, 0x2000000},
    {kWayClip, 0x2000000},
};

// The same two bands go to ChooseWalkMap whether the open or the closed walk map is chosen.
constexpr steps::NumberedBand kBands[] = {{1, 0, 239}, {2, 98, 188}};

// The characters first, then the second character's clips placed apart,
// the pictures and the other clips.
constexpr steps::PositionRow kPositions[] = {
    {kFirst, {238, 95}},
    {kSecond, {115, 56}},
    {kSecondListen, {132, 57}},
    {kSecondListen2, {132, 57}},
    {kSecondTalkPhase2, {132, 57}},
    {kSecondIdleVariant, {132, 57}},
    {kSecondIdle, {132, 57}},
    {kReachForObject, {116, 56}},
    {kReachForItem, {116, 56}},
    {kHoldItem, {116, 56}},
    {kHoldObject, {133, 56}},
    {kSecondGesture, {115, 57}},
    {kPickUp10821, {93, 100}},
    {kSecondPhasePictureA, {225, 192}},
    {kSecondPhasePictureB, {121, 148}},
    {kPickUp10824, {349, 114}},
    {kPickUp10825, {370, 111}},
    {kCyclePicture, {339, 120}},
    {kSpotObject, {116, 101}},
    {kSpotPicture, {117, 101}},
    {kAmbient, {239, 0}},
    {kCycleB, {285, 140}},
    {kCycleA, {285, 171}},
    {kWayClip, {427, 127}},
    {kClip2D, {167, 87}},
    {kHeroAtWayA, {477, 30}},
    {kHeroAtWayB, {477, 100}},
    {kClip30, {477, 30}},
    {kHeroIntoPose, {567, 52}},
    {kHeroPose, {567, 52}},
    {kVoiceClip, {540, 160}},
    {kCyclerListen, {250, 175}},
    {kShadowA, {135, 143}},
    {kShadowB, {270, 200}},
};

// kGlimpse's 33000 puts it far above every other value here, the highest of which is 40.
constexpr steps::LayerRow kLayers[] = {
    {kFirst, 40},
    {kSecond, 20},
    {kCycleA, 0},
    {kCycleB, 0},
    {kVoiceClip, 0},
    {kAmbient, 0},
    {kWayClip, 0},
    {kClip2D, 30},
    {kHeroAtWayA, 10},
    {kHeroAtWayB, 10},
    {kClip30, 10},
    {kHeroIntoPose, 0},
    {kHeroPose, 0},
    {kPickUp10821, 0},
    {kSecondPhasePictureA, 0},
    {kSecondPhasePictureB, 0},
    {kPickUp10824, 20},
    {kPickUp10825, 0},
    {kCyclePicture, 0},
    {kSpotObject, 0},
    {kSpotPicture, 10},
    {kShadowA, 0},
    {kShadowB, 0},
    {kGlimpse, 33000},
};

// Left visible after this are kFirstListen, kSecondIdle, kAmbient, kCycleA, kCyclerListen, the
// three pickups and kSpotObject. kWayClip waits here until Start shows it on an open way.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstTalk,
    kFirstMouth,
    kFirstGestureA,
    kFirstGestureB,
    kFirstGesture,
    kFirstListen2,
    kFirstTalkPhase1,
    kFirstTalkPhase2,
    kAtSpot1,
    kAtSpot2,
    kAtSpot3,
    kReachForObject,
    kHoldObject,
    kAtSpot4,
    kAtSpot5,
    kAtSpot6,
    kAtSpot7,
    kAtSpot8,
    kSecondIdleVariant,
    kSecondChangeA,
    kSecondChangeB,
    kSecondChangeC,
    kSecondTalkPhase1,
    kSecondTalkPhase2,
    kSecondListen,
    kSecondListen2,
    kSecondGesture,
    kReachForItem,
    kHoldItem,
    kCycleB,
    kVoiceClip,
    kWayClip,
    kClip2D,
    kHeroAtWayA,
    kHeroAtWayB,
    kClip30,
    kHeroIntoPose,
    kHeroPose,
    kSecondPhasePictureA,
    kSecondPhasePictureB,
    kCyclePicture,
    kSpotPicture,
    kShadowA,
    kShadowB,
    kGlimpse,
};

// How Enter sets the clips up: the cycle backward; the listen clips stand
// on their first picture and blink on the last; the idle at its rate.
struct PlaybackRow {
  // The clip Enter looks up to apply the settings below.
  uint32_t clip;
  // The settings that clip is given before kPlayedAtEnter starts anything.
  steps::ClipPlayback play;
};
// At fps 1, kFirstListen's seven entries put frame 2 on one step in seven. kFirstListen2's six
// entries put it on one step in six.
const PlaybackRow kPlayback[] = {
    {kCycleA, {.repeat = 5, .fps = 5, .direction = steps::kBackward}},
    {kFirstListen, {.fps = 1, .frames = {1, 1, 1, 1, 1, 1, 2}}},
    {kFirstListen2, {.fps = 1, .frames = {1, 1, 1, 1, 1, 2}}},
    {kSecondListen2, {.fps = 1, .frames = {1, 1, 1, 1, 1, 1, 2}}},
    {kSecondIdle, {.fps = 3}},
};
// These start after kPlayback is applied, so kCycleA begins backward with its repeat and fps.
// kSecondIdleVariant is started even though kHiddenAtEnter has hidden it.
constexpr uint32_t kPlayedAtEnter[] = {kFirstListen, kSecondIdleVariant, kAmbient, kCycleA,
                                       kClip2D,      kSecondIdle};

// Start sets these as its last step before CRoom::Start. kWayHotspot has a row here even though it
// is interactive only while the way is closed.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kFirst, {250, 217}, 225},
    {kSecond, {175, 175}, 180},
    {kPickUp10821, {132, 167}, 135},
    {kPickUp10824, {412, 167}, 90},
    {kPickUp10825, {413, 190}, 135},
    {kSpotObject, {142, 170}, 135},
    {kSpot, {132, 167}, 135},
    {kHotspot02, {220, 207}, 180},
    {kHotspot03, {327, 225}, 180},
    {kHotspot04, {392, 195}, 135},
    {kWayHotspotBeside, {590, 177}, 225},
    {kWayHotspot, {487, 190}, 270},
    {kCyclerHotspot, {230, 207}, 225},
};

// Arriving from 0x400003 places the hero at {492, 190}, next to kWayHotspot's walk point {487,
// 190]. Arriving from 0x400001 places him at the left, at {42, 182}.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom400001, .position = {42, 182}, .facing = 270, .centerCamera = true},
    {.flag = kCameFrom400003, .position = {492, 190}, .facing = 90, .centerCamera = true},
};

}  // namespace
}  // namespace room400002

// Declares the room's variables and items in two tables and hands both to StandardDefine.
int CRoom400002::Define() {
  using namespace room400002;
  // Five of these variables are listed by bare number, between the named ones. kCameFrom400002 is
  // the flag Start tests before marking it.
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
  // The second ids run from 0x402A1 to 0x402AD, one per row in table order, thirteen rows in all.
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

// Builds the room in a fixed order: the room file, then every object, then the settings. The steps
// that look objects up by id (FindSprite, SetPositions, SetLayers, ShowAll) come only after those
// objects are added.
int CRoom400002::Enter() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  // Read once, this decides both whether kWayHotspot is interactive and which walk map is used.
  // For example, kWayOpen 1 gives kWalkMapOpen and leaves kWayHotspot out.
  const bool wayOpen = GetGameState()->GetVar(kWayOpen) == 1;
  scene.LoadRoom(u"PW23");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  for (uint32_t id : {countdown::kTimer, kIdleTimer}) scene.AddRoomObject(0, id);
  StartIdleTimer(scene, SecondIdle());
  steps::AddSounds(scene, kSounds);
  // Both walk maps are added; ChooseWalkMap below picks one of them from wayOpen.
  scene.AddRoomObject(0x800001D, kWalkMapClosed);
  scene.AddRoomObject(0x800002E, kWalkMapOpen);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  // A one-element span, so that the lone hotspot goes through the same call as the kInteractive
  // table.
  if (!wayOpen) steps::AddInteractive(scene, std::span<const uint32_t>(&kWayHotspot, 1));
  for (uint32_t id : kShadows) steps::MakeShadow(scene, id);
  for (uint32_t id : kLinked) {
    // A missing sprite is skipped rather than dereferenced.
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::ChooseWalkMap(scene, wayOpen ? kWalkMapOpen : kWalkMapClosed, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  // Hiding comes after positions and layers are set, so the hidden objects still get both.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (const PlaybackRow& row : kPlayback) steps::SetPlayback(scene, row.clip, row.play);
  for (uint32_t id : kPlayedAtEnter) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kSoundAmbient);
  // The base Enter runs only after the whole room is built.
  return CRoom::Enter();
}

int CRoom400002::Leave() { return steps::StandardLeave(*this); }

int CRoom400002::Shutdown() { return steps::StandardShutdown(*this); }

// Rebuilds what shows from the game variables on every start. For example, kTaken10824 = 1 hides
// kPickUp10824. The pickups and kSpotObject show only on an exact 0, while kSpotPicture shows on
// any nonzero kRoom400002ItemOnSpot.
int CRoom400002::Start() {
  using namespace room400002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  steps::Show(scene, kPickUp10824, var(kTaken10824) == 0 ? 1 : 0);
  steps::Show(scene, kPickUp10825, var(kTaken10825) == 0 ? 1 : 0);
  steps::Show(scene, kPickUp10821, var(kTaken10821) == 0 ? 1 : 0);
  steps::Show(scene, kSpotObject, var(kRoom400002SpotEmptied) == 0 ? 1 : 0);
  steps::Show(scene, kSpotPicture, var(kRoom400002ItemOnSpot) != 0 ? 1 : 0);
  // A game saved here and loaded finds the room's own flag still set; from
  // room 0x400001 its music, the same track, goes on.
  const bool loadedHere = var(kCameFrom400002) != 0;
  // loadedHere is read before MarkCameFrom is given kCameFrom400002 further down, so the test sees
  // the flag as it stood before this start.
  if (loadedHere || var(kCameFrom400003) != 0) {
    steps::StartMusic(scene, kAreaTrack400001, kAreaTrack400001LoopStart, kAreaTrack400001LoopEnd);
  }
  // The second phase hides the first listen clips and the idles, and makes the listen2 clips both
  // visible and the groups' listen clips.
  if (var(kSecondPhase) == 1) {
    steps::ShowAll(scene, {kFirstListen2, kSecondListen2}, 1);
    steps::ShowAll(scene, {kFirstListen, kSecondListen, kSecondIdleVariant, kSecondIdle}, 0);
    // Each group is changed only if it is found.
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(kFirstListen2);
    if (CSpriteGroup* group = steps::FindGroup(scene, kSecond))
      group->SetListenClip(kSecondListen2);
    steps::PlayClip(scene, kSecondListen2);
    steps::PlayClip(scene, kFirstListen2);
    steps::ShowAll(scene, {kSecondPhasePictureA, kSecondPhasePictureB}, 1);
  }
  if (var(kWayOpen) == 1) {
    // The frame is set before the clip is shown, so the way appears already open.
    if (CAnimSprite* clip = steps::FindClip(scene, kWayClip)) clip->SetFrame(kWayOpenFrame);
    steps::Show(scene, kWayClip, 1);
  }
  // The flag is marked before placement, and placement then follows the kArrivals flags.
  steps::MarkCameFrom(*this, kCameFrom400002);
  steps::PlaceByCameFrom(scene, kArrivals);
  // The arrival sound needs Var400001Phase2 to be 1 and Var400001Phase2Seen to be 0; nothing shown
  // here sets the seen flag.
  if (var(Var400001Phase2) == 1 && var(Var400001Phase2Seen) == 0) {
    steps::PlaySound(scene, kSoundArrival);
  }
  // The countdown resumes only after the hero is placed and the arrival sound has been decided.
  countdown::ResumeCountdown(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  // The base Start runs last, after every variable-driven change.
  return CRoom::Start();
}
