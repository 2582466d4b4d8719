// The final room's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which sets the room up for the hero's first
// arrival and starts the music on every arrival.
#include "rooms/last_chapter/Room1000001.h"

#include "objects/Sprite.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room1000001 {
namespace {

// The clips in the order Enter makes them, each from its own entry.
constexpr uint32_t kClips[] = {
    kOpeningClip,   kFirstListens,  kFirstTalk,   kFirstRises,         kListenAll,
    kSecondTurns,   kSecondListenA, kSecondTalkA, kSecondAsThirdComes, kThirdComes,
    kThirdClip0B,   kSecondListenB, kSecondTalkB, kThirdSteps,         kThirdListen,
    kThirdTalk,     kFourClip1,     kFourClip2,   kFourClip3,          kFourClip4,
    kSecondListenC, kSecondTalkC,   kThirdWaits,  kThirdClip18,        kThirdLeavesA,
    kThirdAtTheEnd, kThirdListen2,  kThirdTalk2,  kThirdLeavesB,       kThirdClip1E,
    kMeetingClip,   kHeroClipA,     kHeroClipB,
};

// Each row gives a hotspot, a point, two sizes and a fifth value (10 for three hotspots, 0 for the
// rest). The same thirteen hotspots make up kInteractive and kWalkPoints, so a hotspot added here
// needs a row in both of those too.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {253, 116}, 45, 85, 10}, {kHotspot02, {100, 116}, 30, 80, 0},
    {kHotspot03, {313, 176}, 43, 25, 0},  {kHotspot04, {334, 186}, 7, 8, 10},
    {kHotspot05, {165, 125}, 35, 45, 0},  {kHotspot06, {317, 140}, 26, 33, 0},
    {kHotspot07, {262, 70}, 30, 37, 0},   {kHotspot08, {312, 14}, 27, 7, 0},
    {kHotspot09, {0, 120}, 73, 119, 0},   {kHotspot0A, {23, 176}, 19, 24, 10},
    {kHotspot0B, {130, 45}, 27, 152, 0},  {kHotspot0C, {206, 113}, 40, 10, 0},
    {kHotspot0D, {359, 87}, 16, 82, 0},
};

// Only the hotspots can be tapped; the characters speak through them.
constexpr uint32_t kInteractive[] = {
    kHotspot01, kHotspot02, kHotspot03, kHotspot04, kHotspot05, kHotspot06, kHotspot07,
    kHotspot08, kHotspot09, kHotspot0A, kHotspot0B, kHotspot0C, kHotspot0D,
};

// The first character's clips. kListenAll closes this list and opens the other two, and each row
// of kCharacters names it again as that character's listen clip.
constexpr uint32_t kClipsFirst[] = {kFirstListens, kFirstTalk, kFirstRises, kListenAll};
constexpr uint32_t kClipsSecond[] = {
    kListenAll,     kSecondTurns,   kSecondListenA, kSecondTalkA, kSecondAsThirdComes,
    kSecondListenB, kSecondTalkB,   kFourClip1,     kFourClip2,   kFourClip3,
    kFourClip4,     kSecondListenC, kSecondTalkC,
};
constexpr uint32_t kClipsThird[] = {
    kListenAll,    kThirdComes, kThirdClip0B,  kThirdSteps,   kThirdListen,
    kThirdTalk,    kThirdWaits, kThirdClip18,  kThirdLeavesA, kThirdAtTheEnd,
    kThirdListen2, kThirdTalk2, kThirdLeavesB, kThirdClip1E,
};
constexpr steps::CharacterRow kCharacters[] = {{kFirst, kClipsFirst, kListenAll},
                                               {kSecond, kClipsSecond, kListenAll},
                                               {kThird, kClipsThird, kListenAll}};

// Each talking clip is paired with its listen clip. The two share a point in kPositions, for
// example kSecondTalkA and kSecondListenA both at (264, 146), so a swap between them leaves the
// character where it stands. The common listen clip is paired with itself.
constexpr steps::MouthRow kMouths[] = {
    {kFirstTalk, kFirstListens},    {kListenAll, kListenAll},       {kSecondTalkA, kSecondListenA},
    {kSecondTalkB, kSecondListenB}, {kSecondTalkC, kSecondListenC}, {kThirdTalk, kThirdListen},
    {kThirdTalk2, kThirdListen2},
};

constexpr steps::WalkBand kBands[] = {{112, 239}, {0, 206}};

constexpr steps::LayerRow kLayers[] = {
    {kOpeningClip, 0},    {kFirstListens, 10},  {kFirstTalk, 10},     {kFirstRises, 10},
    {kSecondTurns, 10},   {kSecondListenA, 10}, {kSecondTalkA, 10},   {kSecondAsThirdComes, 10},
    {kThirdComes, 10},    {kThirdClip0B, 10},   {kSecondListenB, 10}, {kSecondTalkB, 10},
    {kThirdSteps, 10},    {kThirdListen, 10},   {kThirdTalk, 10},     {kFourClip1, 10},
    {kFourClip2, 10},     {kFourClip3, 10},     {kFourClip4, 10},     {kSecondListenC, 10},
    {kSecondTalkC, 10},   {kThirdWaits, 10},    {kThirdClip18, 10},   {kThirdLeavesA, 10},
    {kThirdAtTheEnd, 10}, {kThirdListen2, 10},  {kThirdTalk2, 10},    {kThirdLeavesB, 10},
    {kThirdClip1E, 10},   {kMeetingClip, 0},    {kHeroClipA, 10},     {kHeroClipB, 20},
};

// kOpeningClip is the one clip missing here, and Enter places it instead. FirstCharacterRises
// later moves kFirstListens and kFirstTalk from (232, 145) to (360, 145).
constexpr steps::PositionRow kPositions[] = {
    {kFirstListens, {232, 145}},  {kFirstTalk, {232, 145}},
    {kFirstRises, {232, 145}},    {kListenAll, {100, 50}},
    {kSecondTurns, {253, 126}},   {kSecondListenA, {264, 146}},
    {kSecondTalkA, {264, 146}},   {kSecondAsThirdComes, {264, 121}},
    {kThirdComes, {354, 113}},    {kThirdClip0B, {443, 107}},
    {kSecondListenB, {423, 120}}, {kSecondTalkB, {423, 120}},
    {kThirdSteps, {474, 115}},    {kThirdListen, {474, 115}},
    {kThirdTalk, {474, 115}},     {kFourClip1, {422, 95}},
    {kFourClip2, {403, 95}},      {kFourClip3, {403, 95}},
    {kFourClip4, {403, 95}},      {kSecondListenC, {493, 136}},
    {kSecondTalkC, {493, 136}},   {kThirdWaits, {457, 136}},
    {kThirdClip18, {457, 150}},   {kThirdLeavesA, {395, 94}},
    {kThirdAtTheEnd, {458, 117}}, {kThirdListen2, {458, 117}},
    {kThirdTalk2, {458, 117}},    {kThirdLeavesB, {449, 117}},
    {kThirdClip1E, {455, 116}},   {kMeetingClip, {252, 113}},
    {kHeroClipA, {354, 120}},     {kHeroClipB, {329, 7}},
};
// Every clip but the opening clip, the common listen clip and the meeting
// clip.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstListens, kFirstTalk,          kFirstRises,   kSecondTurns,   kSecondListenA,
    kSecondTalkA,  kSecondAsThirdComes, kThirdComes,   kThirdClip0B,   kSecondListenB,
    kSecondTalkB,  kThirdSteps,         kThirdListen,  kThirdTalk,     kFourClip1,
    kFourClip2,    kFourClip3,          kFourClip4,    kSecondListenC, kSecondTalkC,
    kThirdWaits,   kThirdClip18,        kThirdLeavesA, kThirdAtTheEnd, kThirdListen2,
    kThirdTalk2,   kThirdLeavesB,       kThirdClip1E,  kHeroClipA,     kHeroClipB,
};

// Hotspots 03, 04 and 06 share one point and facing, as do 01 and 07, and also 09 and 0A. Start
// sets these on every arrival, not only the first.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kHotspot01, {276, 208}, 180}, {kHotspot02, {95, 213}, 225},  {kHotspot03, {357, 207}, 135},
    {kHotspot04, {357, 207}, 135}, {kHotspot05, {207, 215}, 135}, {kHotspot06, {357, 207}, 135},
    {kHotspot07, {276, 208}, 180}, {kHotspot08, {370, 215}, 180}, {kHotspot09, {90, 237}, 90},
    {kHotspot0A, {90, 237}, 90},   {kHotspot0B, {147, 218}, 180}, {kHotspot0C, {221, 220}, 180},
    {kHotspot0D, {387, 197}, 135},
};

// The two ambient sounds that PlayAmbientSound picks between come first. The line hooks and frame
// cues play others of this list by their ids.
constexpr steps::SoundRow kSounds[] = {
    {kAmbientSoundA, 1}, {kAmbientSoundB, 1}, {kSound23, 1}, {kSound24, 1},
    {kSound25, 1},       {kSound26, 1},       {kSound27, 1}, {kSound28, 1},
};

// Start uses this point, with the facing below, only on the first arrival, when
// VarFinalRoomVisited is still 0.
constexpr POINT kArrival = {463, 216};
constexpr int kArrivalFacing = 90;

}  // namespace
}  // namespace room1000001

// Declares VarFinalRoomVisited, which Start reads, and the four due flags that the line hooks
// raise and the event scripts test. It passes no items and the room's three music tracks.
int CRoom1000001::Define() {
  using namespace room1000001;
  static constexpr uint32_t kVars[] = {VarFinalRoomVisited, kThirdComesDue, kFourClipsDue,
                                       kFirstHidesDue,      kEndingDue,     kDeclaredOnly};
  static constexpr steps::TrackRow kTracks[] = {
      {kTrackArrival, 0x2000018}, {kTrackClosing, 0x200001A}, {kTrackMeeting, 0x200001B}};
  return steps::StandardDefine(*this, kVars, {}, kTracks);
}

// Builds the scene in the order each step needs. The room is loaded first. Every object is created
// before FindSprite, SetLayers, SetPositions and ShowAll look it up by id. Hiding comes last, so
// those clips stay hidden until a hook shows them.
int CRoom1000001::Enter() {
  using namespace room1000001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW34");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x60029, 0x8000029);
  steps::AddCharacters(scene, kCharacters);
  // The timer object is added before StartAmbientTimer starts it. PlayAmbientSound starts it again
  // each time it runs out, until kAmbientSoundsEnded is set.
  scene.AddRoomObject(0, kAmbientTimer);
  StartAmbientTimer(scene);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  steps::SetBands(scene, kBands);
  // kOpeningClip has no row in kPositions, so it gets its point here. It stays shown after Enter
  // and hides itself at its last frame through a frame cue.
  if (CSprite* clip = steps::FindSprite(scene, kOpeningClip)) clip->SetPosition(335, 43);
  steps::SetLayers(scene, kLayers);
  steps::SetPositions(scene, kPositions);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  return CRoom::Enter();
}

int CRoom1000001::Leave() { return steps::StandardLeave(*this); }

int CRoom1000001::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom1000001::Start() {
  using namespace room1000001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Shown on every start: a game loaded from a room whose script had hidden
  // him would otherwise leave him invisible and unable to walk.
  steps::ShowHero(scene, 1);
  // This runs on the first arrival only. VarFinalRoomVisited is set to 1 below on every Start, so
  // any later Start skips the item removal, camera reset, placing and arrival line.
  if (state.GetVar(VarFinalRoomVisited) == 0) {
    scene.RemoveItem(kItemA037F, 0);
    scene.SetCameraPos(0, 0);
    steps::PlaceHero(scene, kArrival.x, kArrival.y, kArrivalFacing);
    steps::InputOn(scene);
    scene.HeroSay(kLineArrival);
  }
  state.SetVar(VarFinalRoomVisited, 1);
  // The music starts on every Start, not only inside the first-arrival branch above.
  steps::StartMusic(scene, kTrackArrival, 28, 134427);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
