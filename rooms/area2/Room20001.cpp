// Room 0x20001's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the room from the variables, switches
// on the news lines, starts the music on the arrivals that need it and
// places the hero by the room it came from.
#include "rooms/area2/Room20001.h"

#include <iterator>
#include <vector>

#include "objects/AnimSprite.h"
#include "objects/WalkMap.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20001Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20001 {
namespace {

using steps::ObjectRow;

// The clips, in the order Enter creates them: the speaker's, the watcher's,
// the carer's, the voice's, then the others.
constexpr ObjectRow kClips[] = {
    {kSpeakerCarry1, 0x80603},   {kSpeakerCarry2, 0x80604},  {kSpeakerCarry3, 0x80603},
    {kSpeakerCarry4, 0x80604},   {kSpeakerPose1, 0x8060D},   {kSpeakerPose2, 0x8060D},
    {kSpeakerPose3, 0x8060D},    {kSpeakerPose4, 0x8060D},   {kOtherIdleClip, 0x8060F},
    {kSpeakerPose5, 0x80613},    {kSpeakerHumEnd1, 0x80618}, {kSpeakerHumEnd2, 0x80618},
    {kSpeakerHumEnd3, 0x80618},  {kSpeakerHumEnd4, 0x80618}, {kSpeakerHum1, 0x80619},
    {kSpeakerHum2, 0x80619},     {kSpeakerHum3, 0x80619},    {kSpeakerHum4, 0x80619},
    {kSpeakerRest1, 0x8061A},    {kSpeakerRest2, 0x8061A},   {kSpeakerRest3, 0x8061A},
    {kSpeakerRest4, 0x8061A},    {kSpeakerTalk1, 0x8061D},   {kSpeakerTalk2, 0x8061E},
    {kSpeakerTalk3, 0x8061F},    {kSpeakerTalk4, 0x80620},   {kSpeakerTalk5, 0x80621},
    {kSpeakerTalk6, 0x80622},    {kSpeakerListen, 0x80631},  {kSpeakerMouth6, 0x8063B},
    {kSpeakerMouth1, 0x8063F},   {kSpeakerMouth4, 0x8063C},  {kSpeakerMouth5, 0x8063D},
    {kSpeakerMouth3, 0x8063E},   {kWatcherTalk1, 0x80628},   {kWatcherTalk2, 0x80629},
    {kWatcherTalk3, 0x8062A},    {kWatcherIdle, 0x8062B},    {kWatcherTalk4, 0x8062D},
    {kWatcherMouth3, 0x80640},   {kWatcherMouth1, 0x80641},  {kWatcherMouth4, 0x80642},
    {kCarerStep4, 0x80605},      {kCarerIdle, 0x8060B},      {kCarerStep2, 0x8060C},
    {kCarerTalk1, 0x80612},      {kCarerStep3, 0x80614},     {kCarerStep1, 0x80615},
    {kCarerReturn, 0x80616},     {kCarerPose, 0x80623},      {kCarerTalk2, 0x80624},
    {kCarerTalk3, 0x80625},      {kCarerTalk4, 0x80626},     {kCarerListen, 0x80627},
    {kCarerTalk5, 0x8062E},      {kCarerTalk6, 0x8062F},     {kCarerGiftListen, 0x80630},
    {kCarerLooksAside, 0x80633}, {kCarerUsesItem, 0x80636},  {kCarerMouth2, 0x80639},
    {kCarerMouth4, 0x8063A},     {kCarerMouth5, 0x80643},    {kCarerGoesOff, 0x80644},
    {kCarerComesBack, 0x80645},  {kVoiceClip, 0x80632},      {kSlowDouble, 0x80635},
    {kFlicker, 0x80606},         {kDoor, 0x80607},           {kSideDoor, 0x80608},
    {kEndlessClip, 0x8060A},     {kHandedItem, 0x80634},     {kQuickDouble, 0x80638},
};

// The pictures BuildObjects adds right after the clips. kToolPicture, kToolUsed and kToolDone
// share the point (154, 201) in kPositions, and all three are hidden at Enter. Start then shows
// exactly one: kToolDone when kAwaySceneRan is 1, otherwise kToolPicture while
// kRoom20001SpeakerRests is 0 and kToolUsed once it is not.
constexpr ObjectRow kPictures[] = {
    {kSecondThingMoved, 0x40581}, {kFirstThingMoved, 0x40582},   {kShelfPicture, 0x40583},
    {kLentPicture, 0x40584},      {kSecondThingAtRest, 0x40585}, {kFirstThingAtRest, 0x40586},
    {kToolPicture, 0x40587},      {kToolUsed, 0x40588},          {kShadow, 0x40589},
    {kToolDone, 0x4058A},
};

// Five hotspots. Each one is also listed in kInteractive and has its own row in kWalkPoints.
// kHotspot2 and kHotspot3 share the walk point (180, 230) with the speaker.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot1, {242, 148}, 15, 16, 20}, {kHotspot2, {120, 152}, 37, 35, 10},
    {kHotspot3, {145, 205}, 9, 10, 10},  {kHotspot4, {412, 162}, 77, 27, 0},
    {kHotspot5, {402, 112}, 50, 32, 0},
};

// The sound effects with their loop counts. The hum is given 0 (without
// end), which a sound played whole, as these are, does not read: it plays
// once.
constexpr steps::SoundRow kSounds[] = {
    {kCarerSound, 1}, {0xD0082, 1},    {kAmbientSound, 1},
    {kChainSound, 1}, {kDoorSound, 1}, {kHumSound, 0},
};

// The characters' children in the order they are added.
constexpr uint32_t kSpeakerClips[] = {
    kSpeakerCarry1,  kSpeakerCarry2,  kSpeakerCarry3,  kSpeakerCarry4,  kSpeakerPose1,
    kSpeakerPose2,   kSpeakerPose3,   kSpeakerPose4,   kOtherIdleClip,  kSpeakerPose5,
    kSpeakerHumEnd1, kSpeakerHumEnd2, kSpeakerHumEnd3, kSpeakerHumEnd4, kSpeakerHum1,
    kSpeakerHum2,    kSpeakerHum3,    kSpeakerHum4,    kSpeakerRest1,   kSpeakerRest2,
    kSpeakerRest3,   kSpeakerRest4,   kSpeakerTalk1,   kSpeakerTalk2,   kSpeakerTalk3,
    kSpeakerTalk4,   kSpeakerTalk5,   kSpeakerTalk6,   kSpeakerListen,  kSpeakerMouth6,
    kSpeakerMouth1,  kSpeakerMouth4,  kSpeakerMouth5,  kSpeakerMouth3};
// kWatcherIdle is the one watcher clip missing from kHiddenAtEnter, so it is the watcher clip left
// visible. kCharacters also names it as the watcher's listen clip.
constexpr uint32_t kWatcherClips[] = {kWatcherTalk1,  kWatcherTalk2, kWatcherTalk3,
                                      kWatcherIdle,   kWatcherTalk4, kWatcherMouth3,
                                      kWatcherMouth1, kWatcherMouth4};
// kCarerIdle is the one carer clip missing from kHiddenAtEnter. Enter gives it a random pass count
// and plays it.
constexpr uint32_t kCarerClips[] = {
    kCarerStep4,  kCarerIdle,   kCarerStep2,      kCarerTalk1,      kCarerStep3,    kCarerStep1,
    kCarerReturn, kCarerPose,   kCarerTalk2,      kCarerTalk3,      kCarerTalk4,    kCarerListen,
    kCarerTalk5,  kCarerTalk6,  kCarerGiftListen, kCarerLooksAside, kCarerUsesItem, kCarerMouth2,
    kCarerMouth4, kCarerMouth5, kCarerGoesOff,    kCarerComesBack};
// kSlowDouble serves as the voice's listen clip in kCharacters and is hidden at Enter. kVoiceClip
// stays visible.
constexpr uint32_t kVoiceClips[] = {kVoiceClip, kSlowDouble};

// The characters: group, children, listen clip and talk point.
constexpr steps::CharacterRow kCharacters[] = {
    {kSpeaker, kSpeakerClips, kSpeakerListen, POINT{104, 138}},
    {kWatcher, kWatcherClips, kWatcherIdle, POINT{494, 114}},
    {kCarer, kCarerClips, kCarerListen, POINT{228, 101}},
    {kVoice, kVoiceClips, kSlowDouble, POINT{575, 110}},
};

// Each row pairs a talk clip with the clip SetMouthClips ties to it. Some talk clips reuse a
// listen or idle clip: kSpeakerTalk2 uses kSpeakerListen, kWatcherTalk2 uses kWatcherIdle,
// kCarerTalk1 and kCarerTalk3 use kCarerListen, and kCarerTalk6 uses kCarerGiftListen. The voice's
// clip serves as its own mouth.
constexpr steps::MouthRow kMouths[] = {
    {kSpeakerTalk1, kSpeakerMouth1}, {kSpeakerTalk2, kSpeakerListen},
    {kSpeakerTalk3, kSpeakerMouth3}, {kSpeakerTalk4, kSpeakerMouth4},
    {kSpeakerTalk5, kSpeakerMouth5}, {kSpeakerTalk6, kSpeakerMouth6},
    {kWatcherTalk1, kWatcherMouth1}, {kWatcherTalk2, kWatcherIdle},
    {kWatcherTalk3, kWatcherMouth3}, {kWatcherTalk4, kWatcherMouth4},
    {kCarerTalk1, kCarerListen},     {kCarerTalk2, kCarerMouth2},
    {kCarerTalk3, kCarerListen},     {kCarerTalk4, kCarerMouth4},
    {kCarerTalk5, kCarerMouth5},     {kCarerTalk6, kCarerGiftListen},
    {kVoiceClip, kVoiceClip},
};

// Positions; the speaker's clips not listed stand at (81, 139), the
// watcher's at (442, 136).
constexpr steps::PositionRow kPositions[] = {
    {kSpeakerPose1, {84, 140}},
    {kSpeakerPose2, {84, 140}},
    {kSpeakerPose3, {84, 140}},
    {kSpeakerPose4, {84, 140}},
    {kSpeakerPose5, {86, 142}},
    {kSpeakerMouth6, {85, 140}},
    {kSpeakerMouth1, {85, 140}},
    {kSpeakerMouth4, {85, 140}},
    {kSpeakerMouth5, {85, 140}},
    {kSpeakerMouth3, {85, 140}},
    {kWatcherIdle, {443, 138}},
    {kCarerStep4, {182, 94}},
    {kCarerIdle, {182, 94}},
    {kCarerStep2, {182, 94}},
    {kCarerTalk1, {182, 94}},
    {kCarerStep3, {182, 94}},
    {kCarerStep1, {182, 94}},
    {kCarerReturn, {182, 94}},
    {kCarerPose, {205, 102}},
    {kCarerTalk2, {205, 104}},
    {kCarerTalk3, {205, 102}},
    {kCarerTalk4, {205, 102}},
    {kCarerListen, {205, 102}},
    {kCarerTalk5, {205, 102}},
    {kCarerTalk6, {205, 102}},
    {kCarerGiftListen, {205, 103}},
    {kCarerLooksAside, {205, 103}},
    {kCarerUsesItem, {203, 92}},
    {kCarerMouth2, {205, 103}},
    {kCarerMouth4, {205, 103}},
    {kCarerMouth5, {205, 103}},
    {kCarerGoesOff, {191, 102}},
    {kCarerComesBack, {185, 103}},
    {kVoiceClip, {577, 127}},
    {kSlowDouble, {242, 111}},
    {kFlicker, {176, 164}},
    {kDoor, {368, 108}},
    {kSideDoor, {561, 106}},
    {kEndlessClip, {178, 128}},
    {kHandedItem, {240, 145}},
    {kQuickDouble, {242, 113}},
    {kSecondThingMoved, {135, 173}},
    {kFirstThingMoved, {124, 167}},
    {kShelfPicture, {225, 176}},
    {kLentPicture, {249, 165}},
    {kSecondThingAtRest, {138, 169}},
    {kFirstThingAtRest, {120, 173}},
    {kToolPicture, {154, 201}},
    {kToolUsed, {154, 201}},
    {kShadow, {227, 194}},
    {kToolDone, {154, 201}},
};

// Priority on: the carer on the default plane, the side door behind the
// planes given.
constexpr steps::PriorityRow kPriorities[] = {{kCarer}, {kSideDoor, 0x3000000}};

// Rows name whole characters (kCarer, kWatcher, kSpeaker) as well as single clips. The two doubles
// share the watcher's value 33000, and kCarerUsesItem shares the carer's 10.
constexpr steps::LayerRow kLayers[] = {
    {kShelfPicture, 20},  {kLentPicture, 20},    {kFlicker, 20}, {kHandedItem, 50},
    {kSlowDouble, 33000}, {kQuickDouble, 33000}, {kCarer, 10},   {kCarerUsesItem, 10},
    {kWatcher, 33000},    {kSpeaker, 20},
};

// kLentPicture is absent here on purpose. Start makes it interactive only while the carer is away
// and the lent item has not been returned.
constexpr uint32_t kInteractive[] = {kCarer,    kSpeaker,      kWatcher,     kDoor,
                                     kSideDoor, kShelfPicture, kToolPicture, kHotspot1,
                                     kHotspot2, kHotspot3,     kHotspot4,    kHotspot5};

// Hidden by Enter: the characters' children but their rest clips (the
// speaker's first, the watcher's idle and the carer's), then the others.
constexpr uint32_t kHiddenAtEnter[] = {
    kSpeakerCarry1,    kSpeakerCarry2,   kSpeakerCarry3,  kSpeakerCarry4,   kSpeakerPose1,
    kSpeakerPose2,     kSpeakerPose3,    kSpeakerPose4,   kOtherIdleClip,   kSpeakerPose5,
    kSpeakerHumEnd1,   kSpeakerHumEnd2,  kSpeakerHumEnd3, kSpeakerHumEnd4,  kSpeakerHum1,
    kSpeakerHum2,      kSpeakerHum3,     kSpeakerHum4,    kSpeakerRest2,    kSpeakerRest3,
    kSpeakerRest4,     kSpeakerTalk1,    kSpeakerTalk2,   kSpeakerTalk3,    kSpeakerTalk4,
    kSpeakerTalk5,     kSpeakerTalk6,    kSpeakerListen,  kSpeakerMouth6,   kSpeakerMouth1,
    kSpeakerMouth4,    kSpeakerMouth5,   kSpeakerMouth3,  kWatcherTalk1,    kWatcherTalk2,
    kWatcherTalk3,     kWatcherTalk4,    kWatcherMouth3,  kWatcherMouth1,   kWatcherMouth4,
    kCarerStep4,       kCarerStep2,      kCarerTalk1,     kCarerStep3,      kCarerStep1,
    kCarerReturn,      kCarerPose,       kCarerTalk2,     kCarerTalk3,      kCarerTalk4,
    kCarerListen,      kCarerTalk5,      kCarerTalk6,     kCarerGiftListen, kCarerLooksAside,
    kCarerUsesItem,    kCarerMouth2,     kCarerMouth4,    kCarerMouth5,     kCarerGoesOff,
    kCarerComesBack,   kFlicker,         kHandedItem,     kQuickDouble,     kSlowDouble,
    kSecondThingMoved, kFirstThingMoved, kLentPicture,    kToolPicture,     kToolUsed,
    kShadow,           kToolDone};

// Walk points and facings in the order Start gives them.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kFlicker, {210, 207}, 135},     {kDoor, {379, 194}, 180},
    {kSideDoor, {547, 207}, 225},    {kShelfPicture, {257, 192}, 90},
    {kLentPicture, {272, 180}, 135}, {kToolPicture, {195, 210}, 90},
    {kHotspot1, {210, 207}, 225},    {kHotspot2, {180, 230}, 90},
    {kHotspot3, {180, 230}, 90},     {kHotspot4, {450, 197}, 180},
    {kHotspot5, {430, 197}, 180},    {kSpeaker, {180, 230}, 90},
    {kCarer, {255, 202}, 135},       {kWatcher, {425, 230}, 270},
};

// The news lines each news flag switches on, from 0xD000000A on.
constexpr uint32_t kNewsLines[] = {6257, 6271, 6277, 6281, 6287, 6293, 6297, 6301, 6305, 6309};

// Where the hero enters by the came-from flag of the room it left.
constexpr steps::CameFrom kArrivals[] = {
    {kCameFrom10001, {333, 172}, 0},   {kCameFrom20002, {376, 197}, 0},
    {kCameFrom20003, {580, 210}, 0},   {kCameFrom20004, {614, 209}, 90},
    {kCameFrom20006, {160, 198}, 270},
};

}  // namespace
}  // namespace room20001

// Set to 6110 once, at program start. Nothing in Define, Enter or Start resets it.
uint32_t CRoom20001::s_nChatterLine = 6110;

// Declares the room's variables, items and music track, then hands all three tables to
// StandardDefine and returns its result.
int CRoom20001::Define() {
  using namespace room20001;
  // The lambda runs on the first Define only. Every later call reuses the same vector, so the list
  // is assembled once per program run.
  static const std::vector<uint32_t> kVars = [] {
    std::vector<uint32_t> vars = {kDoor20001Open,
                                  kSideDoorOpen,
                                  kShelfItemTaken,
                                  kLentItemTaken,
                                  kRoom20001SpeakerRests,
                                  kRoom20001Text10226Due,
                                  0x60008,
                                  0x60009,
                                  0x6000A,
                                  0x6000B};
    vars.insert(vars.end(), std::begin(kLine6477Conditions), std::end(kLine6477Conditions));
    vars.insert(vars.end(), {kFlickerShown, kSeriesOver});
    vars.insert(vars.end(), std::begin(kLines6140Conditions), std::end(kLines6140Conditions));
    // The game's news flags, the reset and the pending flag.
    for (uint32_t id = kNewsFlagFirst; id <= VarNewsPending; ++id) vars.push_back(id);
    // kCameFrom20001 is declared last. Start raises it on every arrival here.
    vars.insert(vars.end(), {kCarerListens, kLine6706Said, kWatcherPlays, kCameFrom20001});
    return vars;
  }();
  // Each row pairs one of the room's item ids with a second id.
  static constexpr steps::ItemRow kItems[] = {
      {kShelfItem, 0x40081}, {kLentItem, 0x40082}, {kCarerGift, 0x40083}, {kToolItem, 0x40084}};
  static constexpr steps::TrackRow kTracks[] = {{kAreaTrack20001, 0x2000002}};
  // Returns what StandardDefine returns for the three tables.
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// The characters are added after the clips and the mouth clips last, because kCharacters and
// kMouths name clip ids that kClips has already created.
void CRoom20001::BuildObjects() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kClips);
  steps::AddObjects(scene, kPictures);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

int CRoom20001::Enter() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW05");
  steps::UseWalkMap(scene, 0x60005, 0x8000005);
  // Has to run before anything below, since every FindSprite, FindClip and table call that follows
  // looks up objects created here.
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{117, 239}, {100, 211}};
  steps::SetBands(scene, kBands);
  // Only the two doubles get the room's walk map and a foot offset. Missing sprites are skipped.
  for (auto [id, foot] :
       {std::pair{kSlowDouble, POINT{20, 90}}, std::pair{kQuickDouble, POINT{17, 90}}}) {
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(foot.x, foot.y);
    }
  }
  steps::MakeShadow(scene, kShadow);
  // Default positions for every speaker and watcher clip come first, so that SetPositions below
  // can override the listed ones. For example, kSpeakerPose1 goes to (81, 139) here and then to
  // (84, 140). Swapping the order would undo kPositions for those clips.
  for (uint32_t id : kSpeakerClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(81, 139);
  }
  for (uint32_t id : kWatcherClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(442, 136);
  }
  // The remaining objects get their only positions here.
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* tool = steps::FindSprite(scene, kToolPicture)) tool->m_bPixelHit = 0;
  for (uint32_t id : {kSpeaker, kWatcher, kCarer}) {
    if (CSprite* character = steps::FindSprite(scene, id)) character->SetLinkFlags(5);
  }
  // Hides every listed object after it has been placed. This leaves the characters' rest clips and
  // the untouched pictures and doors visible.
  steps::ShowAll(scene, kHiddenAtEnter, 0);

  // Fixes the frame order of kSpeakerTalk2 and kCarerTalk3 through the helper.
  steps::SetFrameList(scene, kSpeakerTalk2, {7, 4, 1, 4, 1, 3, 4, 1, 8, 4, 3, 1, 8, 1, 7, 5, 4, 3});
  steps::SetFrameList(scene, kCarerTalk3,
                      {2, 1, 3, 4, 2, 3, 1, 4, 3, 2, 4, 3, 2, 1, 4, 3, 1, 3, 2, 1});
  // Frame 14 may lie past the clip's frames: the list is given as it
  // stands, unclamped, since clamping it would change what the clip shows.
  if (CAnimSprite* clip = steps::FindClip(scene, kWatcherTalk2)) {
    clip->SetFrameList({2, 5, 6, 2, 5, 5, 2, 14, 5, 2, 5, 2});
    // The list is installed first and the mode switched to it second, so the clip never runs in
    // list mode without a list.
    clip->SetMode(ANIM_LIST);
  }
  steps::SetPlayback(scene, kSpeakerRest1, {.repeat = 1, .fps = 10});
  // The passes are drawn only for a clip that is there: the draws share the
  // game's one generator.
  if (CAnimSprite* idle = steps::FindClip(scene, kCarerIdle)) {
    steps::ApplyPlayback(*idle, {.repeat = 2 + steps::RandomPick(5), .fps = 10});
  }
  // The timer object has to exist before StartTimer can name it. Flicker, driven by OnEventSync,
  // answers this timer.
  scene.AddRoomObject(0, kFlickerTimer);
  steps::StartTimer(scene, kFlickerTimer, 1000, 8000);
  // These are started after their playback settings, so the pass counts and rates set above apply.
  for (uint32_t id : {kCarerIdle, kEndlessClip, kSpeakerRest1}) steps::PlayClip(scene, id);
  // Of the 18 frame entries, only the 7th and the 18th show frame 2, so the idle stays on frame 1
  // for most of each pass.
  steps::PlayClip(scene, kWatcherIdle,
                  {.fps = 4, .frames = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}});
  // The base Enter runs after the whole scene is built.
  return CRoom::Enter();
}

int CRoom20001::Leave() { return steps::StandardLeave(*this); }

// Rebuilds visibility, texts and music from the game variables on every arrival, then places the
// hero and the camera.
int CRoom20001::Start() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // Reads a game variable on each call, so later reads see any SetVar made earlier in Start.
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // News flag kNewsFlagFirst + i turns on kNewsLines[i]. For example, i = 2 enables 6277. Lines
  // whose flag is not 1 are left as they are, not switched off.
  for (uint32_t i = 0; i < std::size(kNewsLines); ++i) {
    if (var(kNewsFlagFirst + i) == 1) scene.SetTextEnabled(kNewsLines[i], true);
  }
  if (var(kRoom20007Hook) == 1) scene.SetTextEnabled(6567, false);
  steps::ShowDoor(scene, kDoorStep);
  // The side door rests on its last frame while open and on its first while shut.
  if (var(kSideDoorOpen) == 1) {
    steps::ToLastFrame(scene, kSideDoor);
  } else {
    steps::ToFirstFrame(scene, kSideDoor);
  }
  if (var(kAwaySceneRan) == 1) {
    steps::Show(scene, kToolDone, 1);
  } else {
    steps::Show(scene, kToolPicture, var(kRoom20001SpeakerRests) == 0 ? 1 : 0);
    steps::Show(scene, kToolUsed, var(kRoom20001SpeakerRests) != 0 ? 1 : 0);
  }
  // The shelf picture stays shown until its item is taken.
  steps::Show(scene, kShelfPicture, var(kShelfItemTaken) == 0 ? 1 : 0);
  steps::Show(scene, kFlicker, var(kFlickerShown) != 0 ? 1 : 0);
  // Clears kCarerAway once the lent item is back and not taken again. The block below needs
  // kLentItemReturned to be 0, so this line never changes whether that block runs.
  if (var(kLentItemReturned) == 1 && var(kLentItemTaken) == 0) state->SetVar(kCarerAway, 0);
  // While the carer is away with the item unreturned, the lent picture is shown only if its item
  // is still there. It is made interactive here, the carer is hidden and text 6105 is switched
  // off.
  if (var(kLentItemReturned) == 0 && var(kCarerAway) == 1) {
    steps::Show(scene, kLentPicture, var(kLentItemTaken) == 0 ? 1 : 0);
    if (CResource* picture = scene.FindObject(kLentPicture)) scene.AddInteractive(picture);
    steps::Show(scene, kCarer, 0);
    scene.SetTextEnabled(6105, false);
  }
  if (var(kRoom100002LastSequence) == 1) {
    steps::SwitchTexts(scene, {6047, 6054, 6057}, false);
  }
  // The other idle replaces the speaker's first rest clip and loops at 2 fps. This happens only
  // while the tool is in use and the away scene has not run.
  if (var(kRoom20001SpeakerRests) == 1 && var(kAwaySceneRan) == 0) {
    steps::Swap(scene, kOtherIdleClip, kSpeakerRest1);
    steps::PlayClip(scene, kOtherIdleClip, {.repeat = 0, .fps = 2});
  }
  if (var(kCameFrom10001) != 0 || var(kCameFrom20002) != 0 || var(kCameFrom20003) != 0 ||
      var(kCameFrom20001) != 0) {
    steps::StartMusic(scene, kAreaTrack20001, kAreaTrack20001LoopStart, kAreaTrack20001LoopEnd);
  }
  if (var(kDoorWorks) == 1) {
    scene.SetTextEnabled(6039, false);
    scene.SetTextEnabled(6040, false);
  }
  // Raised on every Start. The next Start's music test above reads it.
  state->SetVar(kCameFrom20001, 1);
  // The door to room 0x20003 shuts behind a hero who comes back from there.
  // Read before the table clears it: a later row may place the hero.
  const bool fromSideDoor = var(kCameFrom20003) == 1;
  // Places the hero by the first matching arrival and clears the flags.
  steps::PlaceByCameFrom(scene, kArrivals);
  if (fromSideDoor) {
    // Plays the side door backward to shut it, with its sound. Both door flags are cleared so the
    // next Start shows it on its first frame.
    steps::PlayClip(scene, kSideDoor, {.repeat = 1, .direction = steps::kBackward});
    steps::PlaySound(scene, kDoorSound);
    state->SetVar(kSideDoorOpen, 0);
    state->SetVar(kWentToSideRoom, 0);
  }
  // Runs after placement, since it centres on the hero's new position.
  steps::CenterCameraOnHero(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  // The base Start runs last, after the room has been rebuilt.
  return CRoom::Start();
}
