// Room 0x20003's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which places the hero by where he came from and
// chooses the room's stage and music from the variables.
#include "rooms/area2/Room20003.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20003 {
namespace {

// The clips and pictures, in the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {kGiftClip, 0x80802},
    {kShadePose1, 0x80803},
    {kShadePose1Copy, 0x80803},
    {kShadeRises, 0x80804},
    {kShadePose2, 0x80812},
    {kShadeTurnsBack, 0x80813},
    {kShadeTurnsAround, 0x80814},
    {kLift, 0x80815},
    {kShadeTalk, 0x80818},
    {kShadeClimbs, 0x80819},
    {kShadeBrings, 0x8081A},
    {kShadePose3, 0x8081B},
    {kShadeClimbsOn, 0x8081C},
    {kShadeSpeaks, 0x8081D},
    {kShadeListen, 0x8082D},
    {kShadeBrought, 0x80831},
    {kShadeBroughtMouth, 0x80832},
    {kAnimated1, 0x80816},
    {kAnimated2, 0x80817},
    {kSitterIdle, 0x80805},
    {kSitterTalk1, 0x80806},
    {kSitterTalk2, 0x80807},
    {kSitterTalk3, 0x80808},
    {kSitterTalk4, 0x80809},
    {kSitterMouth3, 0x80833},
    {kSitterMouth1, 0x80834},
    {kSitterMouth2, 0x80835},
    {kSitterPose1, 0x8080A},
    {kSitterPose2, 0x8080B},
    {kSitterTalk5, 0x8080C},
    {kSitterTalk6, 0x8080D},
    {kSitterPose3, 0x8080F},
    {kSitterPose4, 0x80810},
    {kSitterGesture, 0x80811},
    {kSitterTalk7, 0x8081E},
    {kSitterPose5, 0x8081F},
    {kSitterTalk8, 0x80820},
    {kSitterPose6, 0x80821},
    {kSitterTalk9, 0x80822},
    {kSitterListen, 0x80823},
    {kSitterMouth7, 0x80836},
    {kSitterTalk10, 0x80826},
    {kSitterTalk11, 0x80824},
    {kSitterTalk12, 0x80825},
    {kSitterMouth5, 0x8082B},
    {kSitterMouth6, 0x8082C},
    {kSitterPause, 0x8082A},
    {kSitterMouth11, 0x80829},
    {kSitterListen2, 0x8082E},
    {kAmbientFirst, 0x8082F},
    {kShadeRest, 0x80818},
    {kShadeRest2, 0x80818},
    {kShadeRest3, 0x80818},
    {kShadeRest4, 0x80818},
    {kBridge, 0x8080E},
    {kBridge2, 0x8080E},
    {kBridge3, 0x8080E},
    {kBridge4, 0x8080E},
    {kPassClip, 0x80801},
    {kPassClip2, 0x80801},
    {kPassClip3, 0x80801},
    {kPassClip4, 0x80801},
    {kPassClip5, 0x80801},
    {kPassClip6, 0x80801},
    {kPassClip7, 0x80801},
    {kPassClip8, 0x80801},
    {kVoiceClip, 0x80827},
    {kGlow, 0x80828},
    {kAmbientSecond, 0x80830},
    {kSitterTalk13, 0x80846},
    {kSitterTalk14, 0x80847},
    {kSitterMouth13, 0x80848},
    {kSitterMouth14, 0x80849},
    {kStandInClip, 0x8084A},
    {kStandInMouth, 0x8084B},
    {kGiftPicture, 0x405C2},
    {kLaterPicture, 0x405C3},
    {kBowl, 0x405C4},
    {kStandInShadow, 0x405C5},
};

// The sound effects, each played once unless a script says otherwise.
constexpr steps::SoundRow kSounds[] = {
    {0xD00C1, 1},   {kPassSound, 1},    {0xD00C3, 1},    {kStepSound, 1},
    {kHumSound, 1}, {kGestureSound, 1}, {kTalkSound, 1}, {kAmbientSound, 1},
};

// Each row gives an id, a point and three numbers; the last number is 10 only for kHotspot1 and
// kHotspot2, the two rows whose point sits at y 0, and 0 for every other row.
constexpr steps::HotspotRow kHotspots[] = {
    {kRub, {7, 125}, 55, 18, 0},        {kHotspot1, {40, 0}, 75, 80, 10},
    {kHotspot2, {177, 0}, 58, 55, 10},  {kHotspot3, {285, 112}, 15, 25, 0},
    {kHotspot4, {70, 102}, 27, 90, 0},  {kHotspot5, {260, 122}, 25, 80, 0},
    {kHotspot6, {109, 108}, 15, 22, 0}, {kHotspot9, {229, 111}, 21, 20, 0},
    {kHotspot7, {285, 143}, 13, 22, 0}, {kHotspot8, {35, 100}, 9, 35, 0},
};

// The shade's clip list for its character row. kShadePose1Copy and the pass clips are made by
// Enter but are not in it, even where they share a resource with a listed clip.
constexpr uint32_t kShadeClips[] = {
    kShadePose1,  kShadeRises,  kShadePose2,  kShadeTurnsBack, kShadeTurnsAround,
    kLift,        kShadeClimbs, kShadeBrings, kShadePose3,     kShadeClimbsOn,
    kShadeSpeaks, kShadeTalk,   kShadeListen, kShadeBrought,   kShadeBroughtMouth,
    kShadeRest,   kShadeRest2,  kShadeRest3,  kShadeRest4,     kBridge,
    kBridge2,     kBridge3,     kBridge4};
// The sitter's clip list. It includes kAmbientFirst, the clip that OnEventSync swaps back to
// kSitterIdle once kAmbientRunning is 0.
constexpr uint32_t kSitterClips[] = {
    kSitterIdle,   kSitterTalk1,   kSitterTalk2,   kSitterTalk3,   kSitterTalk4,  kSitterPose1,
    kSitterPose2,  kSitterTalk5,   kSitterTalk6,   kSitterPose3,   kSitterPose4,  kSitterGesture,
    kSitterTalk7,  kSitterPose5,   kSitterTalk8,   kSitterPose6,   kSitterTalk9,  kSitterListen,
    kSitterTalk10, kAmbientFirst,  kSitterTalk11,  kSitterTalk12,  kSitterMouth5, kSitterMouth6,
    kSitterPause,  kSitterMouth11, kSitterListen2, kSitterMouth7,  kSitterMouth3, kSitterMouth1,
    kSitterMouth2, kSitterTalk13,  kSitterTalk14,  kSitterMouth13, kSitterMouth14};
// kStandInMouth is both the mouth clip of kStandInClip in kMouths and the third field of
// kStandIn's character row.
constexpr uint32_t kStandInClips[] = {kStandInClip, kStandInMouth};
// The voice has a single clip, which kMouths also pairs with itself.
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

// Each row gives a character id, its clip list, one clip from that list, and a point for the
// sitter and the voice only. The rows are added after AddObjects, so every listed clip already
// exists.
constexpr steps::CharacterRow kCharacters[] = {
    {kSitter, kSitterClips, kSitterListen, POINT{177, 67}},
    {kShade, kShadeClips, kShadeListen},
    {kVoice, kVoiceClips, kVoiceClip, POINT{32, 86}},
    {kStandIn, kStandInClips, kStandInMouth},
};

// Each row pairs a talk clip with a mouth clip. Several talk clips share one mouth clip:
// kSitterTalk3, kSitterTalk4 and kSitterTalk10 all use kSitterMouth3.
constexpr steps::MouthRow kMouths[] = {
    {kSitterTalk5, kSitterMouth5},       {kSitterTalk6, kSitterMouth6},
    {kSitterTalk11, kSitterMouth11},     {kSitterTalk12, kSitterPause},
    {kSitterTalk9, kSitterListen},       {kSitterTalk8, kSitterListen2},
    {kSitterTalk7, kSitterMouth7},       {kSitterTalk1, kSitterMouth1},
    {kSitterTalk2, kSitterMouth2},       {kSitterTalk3, kSitterMouth3},
    {kSitterTalk4, kSitterMouth3},       {kShadeTalk, kShadeListen},
    {kShadeBrought, kShadeBroughtMouth}, {kVoiceClip, kVoiceClip},
    {kSitterTalk10, kSitterMouth3},      {kSitterTalk13, kSitterMouth13},
    {kSitterTalk14, kSitterMouth14},     {kStandInClip, kStandInMouth},
};

// Applied by Enter after BuildObjects. Ids with no row here, such as kLift, kVoiceClip and the
// characters themselves, keep the position they were made with. The shade and pass clips take
// negative pairs like {-32, -24}, while the room's pictures take points inside the screen.
constexpr steps::PositionRow kPositions[] = {
    {kGiftClip, {167, 114}},         {kShadePose1, {-32, -24}},
    {kShadePose1Copy, {-32, -24}},   {kShadeRises, {-32, -24}},
    {kShadePose2, {-23, -32}},       {kShadeTurnsBack, {-32, -24}},
    {kShadeTurnsAround, {-32, -24}}, {kShadeTalk, {-32, -24}},
    {kShadeClimbs, {-32, -24}},      {kShadeBrings, {-32, -24}},
    {kShadePose3, {-32, -24}},       {kShadeClimbsOn, {-32, -24}},
    {kShadeSpeaks, {-32, -24}},      {kShadeListen, {20, 10}},
    {kShadeBrought, {-1, 10}},       {kShadeBroughtMouth, {-1, 10}},
    {kAnimated1, {105, 0}},          {kAnimated2, {232, 0}},
    {kSitterIdle, {105, 69}},        {kSitterTalk1, {105, 69}},
    {kSitterTalk2, {105, 69}},       {kSitterTalk3, {105, 69}},
    {kSitterTalk4, {105, 69}},       {kSitterMouth3, {147, 69}},
    {kSitterMouth1, {149, 70}},      {kSitterMouth2, {147, 69}},
    {kSitterPose1, {105, 69}},       {kSitterPose2, {105, 69}},
    {kSitterTalk5, {149, 69}},       {kSitterTalk6, {147, 69}},
    {kSitterPose3, {105, 69}},       {kSitterPose4, {105, 69}},
    {kSitterGesture, {105, 69}},     {kSitterTalk7, {106, 68}},
    {kSitterPose5, {105, 69}},       {kSitterTalk8, {106, 68}},
    {kSitterPose6, {178, 98}},       {kSitterTalk9, {105, 69}},
    {kSitterListen, {105, 69}},      {kSitterMouth7, {147, 69}},
    {kSitterTalk10, {147, 69}},      {kSitterTalk11, {105, 69}},
    {kSitterTalk12, {105, 69}},      {kSitterMouth5, {149, 69}},
    {kSitterMouth6, {147, 69}},      {kSitterPause, {147, 69}},
    {kSitterMouth11, {147, 69}},     {kSitterListen2, {147, 69}},
    {kAmbientFirst, {147, 66}},      {kShadeRest, {-32, -24}},
    {kShadeRest2, {-32, -24}},       {kShadeRest3, {-32, -24}},
    {kShadeRest4, {-32, -24}},       {kBridge, {-32, -24}},
    {kBridge2, {-32, -24}},          {kBridge3, {-32, -24}},
    {kBridge4, {-32, -24}},          {kPassClip, {-47, -24}},
    {kPassClip2, {-47, -24}},        {kPassClip3, {-47, -24}},
    {kPassClip4, {-47, -24}},        {kPassClip5, {-47, -24}},
    {kPassClip6, {-47, -24}},        {kPassClip7, {-47, -24}},
    {kPassClip8, {-47, -24}},        {kGlow, {262, 82}},
    {kAmbientSecond, {155, 52}},     {kSitterTalk13, {147, 69}},
    {kSitterTalk14, {147, 69}},      {kSitterMouth13, {147, 69}},
    {kSitterMouth14, {147, 69}},     {kStandInClip, {179, 82}},
    {kStandInMouth, {179, 82}},      {kGiftPicture, {214, 123}},
    {kLaterPicture, {102, 75}},      {kBowl, {195, 117}},
    {kStandInShadow, {189, 199}},
};

// Priority on, behind the planes given (none: the default plane).
constexpr steps::PriorityRow kPriorities[] = {{kAnimated1},           {kAnimated2},
                                              {kGlow, 0x02000000},    {kSitter},
                                              {kStandIn, 0x02000000}, {kStandInShadow, 0x02000000}};

// Layer numbers run from 0 for the two animated clips up to 50 for kStandIn. Every pass clip
// shares 40, and kStandInShadow's 45 sits between kStandIn and the pass clips.
constexpr steps::LayerRow kLayers[] = {
    {kShade, 30},        {kSitter, 10},    {kStandIn, 50},   {kStandInShadow, 45},
    {kPassClip, 40},     {kPassClip2, 40}, {kPassClip3, 40}, {kPassClip4, 40},
    {kPassClip5, 40},    {kPassClip6, 40}, {kPassClip7, 40}, {kPassClip8, 40},
    {kGiftClip, 20},     {kAnimated1, 0},  {kAnimated2, 0},  {kGiftPicture, 20},
    {kLaterPicture, 40}, {kBowl, 20},      {kGlow, 30},      {kAmbientSecond, 30},
};

// These are the 15 ids made interactive, two of them characters. Each one also has a row in
// kWalkPoints, and no other id does.
constexpr uint32_t kInteractive[] = {kRub,      kGiftPicture, kHotspot1, kHotspot2, kHotspot3,
                                     kHotspot4, kHotspot5,    kGiftClip, kBowl,     kHotspot7,
                                     kHotspot8, kHotspot6,    kHotspot9, kShade,    kSitter};

// Hidden by Enter: every clip and picture but the gift clip, the two
// animated clips, the sitter's idle clip, the voice's clip and the two
// pictures that can be used.
constexpr uint32_t kHiddenAtEnter[] = {
    kShadePose1,     kShadePose1Copy,   kShadeRises,    kShadePose2,
    kShadeTurnsBack, kShadeTurnsAround, kLift,          kShadeTalk,
    kShadeClimbs,    kShadeBrings,      kShadePose3,    kShadeClimbsOn,
    kShadeSpeaks,    kShadeListen,      kShadeBrought,  kShadeBroughtMouth,
    kSitterTalk1,    kSitterTalk2,      kSitterTalk3,   kSitterTalk4,
    kSitterMouth3,   kSitterMouth1,     kSitterMouth2,  kSitterPose1,
    kSitterPose2,    kSitterTalk5,      kSitterTalk6,   kSitterPose3,
    kSitterPose4,    kSitterGesture,    kSitterTalk7,   kSitterPose5,
    kSitterTalk8,    kSitterPose6,      kSitterTalk9,   kSitterListen,
    kSitterMouth7,   kSitterTalk10,     kSitterTalk11,  kSitterTalk12,
    kSitterMouth5,   kSitterMouth6,     kSitterPause,   kSitterMouth11,
    kSitterListen2,  kAmbientFirst,     kShadeRest,     kShadeRest2,
    kShadeRest3,     kShadeRest4,       kBridge,        kBridge2,
    kBridge3,        kBridge4,          kPassClip,      kPassClip2,
    kPassClip3,      kPassClip4,        kPassClip5,     kPassClip6,
    kPassClip7,      kPassClip8,        kGlow,          kAmbientSecond,
    kSitterTalk13,   kSitterTalk14,     kSitterMouth13, kSitterMouth14,
    kStandInClip,    kStandInMouth,     kLaterPicture,  kStandInShadow};

// Each row gives an id, a point and a third value between 90 and 225. Several ids share a point:
// for example, kHotspot3, kHotspot5 and kHotspot7 all use {262, 222}. Start sets these only after
// all of its state changes.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kRub, {78, 211}, 135},       {kGiftPicture, {220, 182}, 225}, {kHotspot1, {120, 190}, 135},
    {kHotspot2, {215, 205}, 180}, {kHotspot3, {262, 222}, 225},    {kHotspot4, {120, 190}, 90},
    {kHotspot5, {262, 222}, 180}, {kGiftClip, {215, 205}, 135},    {kBowl, {217, 205}, 135},
    {kHotspot8, {78, 211}, 135},  {kHotspot7, {262, 222}, 225},    {kHotspot6, {142, 205}, 135},
    {kHotspot9, {220, 187}, 225}, {kSitter, {215, 205}, 135},      {kShade, {100, 217}, 135},
};

// The texts switched off once the sitter has gone.
constexpr uint32_t kSitterGoneTexts[] = {8044, 8045, 8046, 8103, 8105, 8106, 8108, 8110, 8112, 8121,
                                         8122, 8130, 8131, 8137, 8138, 8001, 8009, 8010, 8012, 8022,
                                         8039, 8040, 8085, 8098, 8141, 8153, 8155, 8161, 8165};
// The texts switched off in room 0x20005's last state.
constexpr uint32_t kLastStateTexts[] = {8044, 8045, 8046, 8103, 8105, 8106, 8139, 8140, 8167, 8141,
                                        8153, 8155, 8161, 8165, 8271, 8272, 8273, 8274, 8276, 8290,
                                        8291, 8388, 8389, 8397, 8398, 8399, 8401, 8416, 8418};
// Room 0x20005's later state: off, on, off.
constexpr uint32_t kLaterStateOff[] = {8044, 8045, 8046, 8103, 8105, 8106};
// These are the only texts Start switches on. All three are also in kSitterGoneTexts. Start runs
// the sitter-gone block before the room-0x20005 block, so when both apply these texts end up on.
constexpr uint32_t kLaterStateOn[] = {8108, 8110, 8121};
// Together with kLaterStateOff, these are exactly the first 21 ids of kLastStateTexts. The last
// state additionally turns off 8388 through 8418 and leaves 8108, 8110 and 8121 untouched.
constexpr uint32_t kLaterStateOffToo[] = {8139, 8140, 8167, 8141, 8153, 8155, 8161, 8165,
                                          8271, 8272, 8273, 8274, 8276, 8290, 8291};

// Both arrivals place the hero at {291, 207} with value 90. This is the same point as exit A's
// walk point in the events file.
constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom20001, {291, 207}, 90},
    {kCameFrom20005, {291, 207}, 90},
};

}  // namespace
}  // namespace room20003

// Hands StandardDefine the room's variable list, items and tracks, and returns whatever it
// returns.
int CRoom20003::Define() {
  using namespace room20003;
  // The vector is built only once, on the first call, by the lambda that runs immediately. Every
  // later Define passes the same list.
  static const std::vector<uint32_t> kVars = [] {
    std::vector<uint32_t> vars = {kCameFrom20003, kPictureTaken};
    // The variables are listed in a fixed order: the two flags, the first check, five raw ids, the
    // second check, and then the room's own flags.
    vars.insert(vars.end(), std::begin(kFirstCheck), std::end(kFirstCheck));
    vars.insert(vars.end(), {0x80010, 0x80011, 0x80012, 0x80013, 0x80014});
    vars.insert(vars.end(), std::begin(kSecondCheck), std::end(kSecondCheck));
    vars.insert(vars.end(), {kRoom20003ItemTaken, kRoom20003Text10427Off, kMusicChanged,
                             kDepartureDue, kRubWord});
    return vars;
  }();
  // Each row pairs an item id with a resource number.
  static constexpr steps::ItemRow kItems[] = {
      {kClipItem, 0x400C1}, {kPictureItem, 0x400C2}, {kLaterItem, 0x400C3}};
  // Start plays kLaterTrack when kMusicChanged is 1 and kTrack otherwise.
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000004}, {kLaterTrack, 0x2000005}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// Every clip is made before the character and mouth rows that name it.
void CRoom20003::BuildObjects() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  // The shared characters are added between the room's own clips and its sounds.
  steps::AddSharedCharacters(scene);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

// First the room and its walk map are loaded and the objects are built. Only then are the
// per-sprite settings applied, since those need the objects to exist.
int CRoom20003::Enter() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW07");
  steps::UseWalkMap(scene, 0x60006, 0x8000006);
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  // A single band covers rows 0 to 239.
  constexpr steps::WalkBand kBands[] = {{0, 239}};
  steps::SetBands(scene, kBands);
  // The shade is drawn at opacity 35 and the glow at 25, both with draw flag 10 set. A null
  // FindSprite result skips that id.
  for (auto [id, opacity] : {std::pair{kShade, 35}, std::pair{kGlow, 25}}) {
    if (CSprite* sprite = steps::FindSprite(scene, id)) {
      sprite->SetDrawFlag10(1);
      sprite->SetOpacity(opacity);
    }
  }
  steps::MakeShadow(scene, kStandInShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  // The shade gets link flags 5 and the sitter gets 9.
  if (CSprite* shade = steps::FindSprite(scene, kShade)) shade->SetLinkFlags(5);
  if (CSprite* sitter = steps::FindSprite(scene, kSitter)) sitter->SetLinkFlags(9);
  // This leaves visible only the ids not in kHiddenAtEnter, as listed above it.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Each rest clip is limited to frames 17 and 18 and plays them with repeat 4 at 8 fps. Start
  // plays kShadeRest again with repeat 0 at 1 fps in the sitter-gone state.
  for (uint32_t id : {kShadeRest, kShadeRest2, kShadeRest3, kShadeRest4}) {
    steps::SetFrameRange(scene, id, 17, 18);
    steps::SetPlayback(scene, id, {.repeat = 4, .fps = 8});
  }
  // The idle clip alternates frames 1 and 2 in a twelve-entry order at 1 fps.
  steps::SetPlayback(scene, kSitterIdle,
                     {.fps = 1, .frames = {1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2}});
  // The pose runs frames 1 to 8, then holds frame 8 for four more entries, twelve entries in all.
  steps::SetPlayback(scene, kSitterPose1,
                     {.fps = 8, .frames = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}});
  // Both talk clips get a fixed frame order that repeats frames and skips some, such as frame 16
  // leading kShadeTalk.
  steps::SetFrameList(scene, kShadeTalk,
                      {16, 3, 7, 8, 10, 12, 13, 15, 1, 4, 2, 8, 10, 7, 12, 13, 15});
  steps::SetFrameList(scene, kSitterTalk9,
                      {6, 3, 1, 10, 3, 6, 1, 5, 1, 12, 1, 5, 4, 5, 1, 6, 3, 7});
  // Only these four clips start at Enter, and none of them is in kHiddenAtEnter.
  for (uint32_t id : {kAnimated1, kAnimated2, kGiftClip, kSitterIdle}) steps::PlayClip(scene, id);
  // The timer object has to be added before StartTimer names it. The two numbers, 10000 and 30000,
  // bound the timer that PlayAmbientOnTimer acts on.
  scene.AddRoomObject(0, kAmbientTimer);
  steps::StartTimer(scene, kAmbientTimer, 10000, 30000);
  return CRoom::Enter();
}

int CRoom20003::Leave() {
  // The second completion check counts only what one visit did.
  const int result = steps::StandardLeave(*this);
  // The result of StandardLeave is kept, so clearing kSecondCheck afterwards does not change what
  // Leave returns.
  for (uint32_t id : room20003::kSecondCheck) GetGameState()->SetVar(id, 0);
  return result;
}

int CRoom20003::Start() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  auto var = [&state](uint32_t id) { return state.GetVar(id); };
  // The hero is shown on every start. OnEventSync also shows him again once kStandInClip is
  // hidden.
  steps::ShowHero(scene, 1);
  // What the hero took stays gone on every arrival, a load included.
  steps::Show(scene, kGiftPicture, var(kPictureTaken) == 0 ? 1 : 0);
  steps::Show(scene, kGiftClip, var(kRoom20003ItemTaken) == 0 ? 1 : 0);
  // This reads kCameFrom20005 before PlaceByCameFrom runs. On that arrival, text 8470 is enabled
  // only while kRoom20003ItemTaken is still 0.
  if (var(kCameFrom20005) == 1) scene.SetTextEnabled(8470, var(kRoom20003ItemTaken) == 0);
  // Set on every start, whichever way the hero arrived.
  state.SetVar(kCameFrom20003, 1);
  // Both arrivals may be taken at once (a flag left standing) and each has
  // steps of its own: their flags are read before the table clears them.
  const bool fromUpperRoom = var(kCameFrom20001) == 1;
  const bool fromSideRoom = var(kCameFrom20005) == 1;
  // After this call, the two arrival flags can no longer be relied on, so later tests use
  // fromUpperRoom and fromSideRoom.
  steps::PlaceByCameFrom(scene, kArrivals);
  // Coming down from room 0x20001 closes exit B by setting kWayTo20005Open to 0, which is exit A's
  // condition. It also records the arrival in a flag that Start never clears.
  if (fromUpperRoom) {
    state.SetVar(kWayTo20005Open, 0);
    state.SetVar(kArrivedFrom20001, 1);
  }
  // This is the sitter-gone state. It needs the recorded arrival from room 0x20001 and room
  // 100002's last sequence, so it holds on every later start once both are 1. It hides the bowl
  // and the sitter, loops kShadeRest, turns texts off and sets three objects to state 1.
  if (var(kArrivedFrom20001) == 1 && var(kRoom100002LastSequence) == 1) {
    state.SetVar(kMusicChanged, 1);
    steps::ShowAll(scene, {kBowl, kSitter}, 0);
    steps::Show(scene, kShadeRest, 1);
    steps::PlayClip(scene, kShadeRest, {.repeat = 0, .fps = 1});
    steps::SwitchTexts(scene, kSitterGoneTexts, false);
    for (uint32_t id : {kRub, kHotspot1, kHotspot2}) scene.SetObjectState(id, 1);
  }
  // Like kArrivedFrom20001, this flag is never cleared by Start, so the block below runs on each
  // later start whatever the arrival.
  if (fromSideRoom) state.SetVar(kArrivedFrom20005, 1);
  if (var(kArrivedFrom20005) == 1) {
    // This is the same test as RoomBeyondMovedOn in the events file. If both arrival flags were 1,
    // the 20001 block first sets kWayTo20005Open to 0, then this sets it to 1, leaving exit B
    // open.
    if (var(kRoom20005ArrivedFrom20003) != 0 || var(kRoom20005LineCutscene) != 0) {
      steps::Show(scene, kGlow, 1);
      steps::PlayClip(scene, kGlow);
      state.SetVar(kWayTo20005Open, 1);
    }
    // kRoom20005ArrivedFrom20003 takes precedence: with both variables at 1, only kLastStateTexts
    // is applied. Each branch sets kMusicChanged to 1 and sets kRub to state 1.
    if (var(kRoom20005ArrivedFrom20003) == 1) {
      state.SetVar(kMusicChanged, 1);
      steps::SwitchTexts(scene, kLastStateTexts, false);
      scene.SetObjectState(kRub, 1);
    } else if (var(kRoom20005LineCutscene) == 1) {
      state.SetVar(kMusicChanged, 1);
      // These run in order off, on, off. Since the lists share no ids, each text ends in the state
      // of the one list that names it.
      steps::SwitchTexts(scene, kLaterStateOff, false);
      steps::SwitchTexts(scene, kLaterStateOn, true);
      steps::SwitchTexts(scene, kLaterStateOffToo, false);
      scene.SetObjectState(kRub, 1);
    }
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  // kMusicChanged may come from this start or from an earlier one. For example, once the
  // sitter-gone block has run, every later start plays the later track.
  if (var(kMusicChanged) == 1) {
    // Only the later track gets loop bounds; the first track is started with 0 and 0.
    steps::StartMusic(scene, kLaterTrack, kLaterLoopStart, kLaterLoopEnd);
  } else {
    steps::StartMusic(scene, kTrack, 0, 0);
  }
  // UpdateProgress sets this same verb text on a look at kRub while kRubWord is still 0. Here it
  // is restored whenever kRubWord is 1.
  if (var(kRubWord) == 1) scene.SetVerbText3(kRub, kWordRub);
  return CRoom::Start();
}
