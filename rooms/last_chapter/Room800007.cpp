// Room 0x800007's set-up: what it declares, the picture Enter builds from
// its tables, and Start, which silences the music, hides the hero, turns the
// player's input off for the whole scene, starts the conversation and
// clears the came-from flags of the area's other rooms.
#include "rooms/last_chapter/Room800007.h"

#include <array>

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800007 {
namespace {

// Every clip, 0x22201 to 0x22216 and 0x22218 to 0x22222, each made from the
// entry numbered after it.
constexpr auto kClips = [] {
  std::array<uint32_t, 33> ids{};
  size_t n = 0;
  for (uint32_t id = kFirstOnce; id <= kSecondSpeaks; ++id) ids[n++] = id;
  for (uint32_t id = kFourthOnce; id <= kFifthListen; ++id) ids[n++] = id;
  return ids;
}();

constexpr steps::SoundRow kSounds[] = {{kAmbientSound, 0}, {kSceneSound, 1}};

constexpr steps::PositionRow kPositions[] = {
    {kFirstOnce, {125, 3}},
    {kFirstListen, {136, 3}},
    {kFirstUnused, {136, 4}},
    {kFirstSpeaks, {136, 2}},
    {kTop, {233, 0}},
    {kCornerReacts, {24, 178}},
    {kCornerReactsOn, {24, 178}},
    {kCornerWatches, {24, 178}},
    {kCornerRests, {24, 178}},
    {kThirdSpeaks, {142, 5}},
    {kThird34004First, {142, 5}},
    {kThird34004Second, {142, 5}},
    {kThird34004Third, {142, 5}},
    {kThirdSpeaks0E, {142, 5}},
    {kThirdSpeaks0F, {142, 5}},
    {kThird34009First, {142, 5}},
    {kThird34009Second, {142, 5}},
    {kThird34009Third, {142, 5}},
    {kThirdAtTheEnd, {142, 5}},
    {kSecondOnce, {203, 18}},
    {kSecondListen, {200, 17}},
    {kSecondSpeaks, {200, 17}},
    {kFourthOnce, {67, -2}},
    {kFinalClip, {16, -2}},
    {kSecondMouth, {200, 17}},
    {kThirdListen, {142, 5}},
    {kThirdMouth1C, {142, 9}},
    {kThirdMouth1D, {142, 5}},
    {kThirdMouth1E, {142, 5}},
    {kFourthSpeaks, {70, 6}},
    {kFourthListen, {70, 6}},
    {kFourthStands, {70, 6}},
    {kFifthListen, {160, 225}},
};

// The five characters: their clips in the order added, and the clip each
// shows while it takes part without speaking.
constexpr uint32_t kFirstClips[] = {kFirstOnce, kFirstListen, kFirstUnused, kFirstSpeaks};
constexpr uint32_t kSecondClips[] = {kSecondOnce, kSecondListen, kSecondSpeaks, kSecondMouth};
constexpr uint32_t kThirdClips[] = {
    kThirdSpeaks,   kThird34004First, kThird34004Second, kThird34004Third, kThirdSpeaks0E,
    kThirdSpeaks0F, kThird34009First, kThird34009Second, kThird34009Third, kThirdAtTheEnd,
    kThirdListen,   kThirdMouth1C,    kThirdMouth1D,     kThirdMouth1E};
constexpr uint32_t kFourthClips[] = {kFourthSpeaks, kFourthListen, kFourthStands, kFourthOnce};
constexpr uint32_t kFifthClips[] = {kFifthListen};
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen}, {kSecond, kSecondClips, kSecondListen},
    {kThird, kThirdClips, kThirdListen}, {kFourth, kFourthClips, kFourthListen},
    {kFifth, kFifthClips, kFifthListen},
};

constexpr steps::MouthRow kMouths[] = {
    {kFirstSpeaks, kFirstListen},      {kSecondSpeaks, kSecondMouth},
    {kThirdSpeaks, kThirdListen},      {kThird34004First, kThirdListen},
    {kThird34004Second, kThirdListen}, {kThird34004Third, kThirdListen},
    {kThirdSpeaks0E, kThirdMouth1C},   {kThirdSpeaks0F, kThirdMouth1D},
    {kThird34009First, kThirdMouth1D}, {kThird34009Second, kThirdMouth1D},
    {kThird34009Third, kThirdMouth1E}, {kThirdAtTheEnd, kThirdAtTheEnd},
    {kFourthSpeaks, kFourthListen},    {kFifthListen, kFifthListen},
};

constexpr steps::LayerRow kLayers[] = {
    {kFirst, 10},      {kTop, 0},   {kCornerReacts, 0}, {kCornerReactsOn, 0}, {kCornerWatches, 0},
    {kCornerRests, 0}, {kThird, 0}, {kSecond, 10},      {kFourthOnce, 0},     {kFinalClip, 10},
};

// Every clip is hidden but the characters' listen and standing clips, the
// clip at the top and the corner figure at rest.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstOnce,     kFirstUnused,   kFirstSpeaks,     kCornerReacts,     kCornerReactsOn,
    kCornerWatches, kThirdSpeaks,   kThird34004First, kThird34004Second, kThird34004Third,
    kThirdSpeaks0E, kThirdSpeaks0F, kThird34009First, kThird34009Second, kThird34009Third,
    kThirdAtTheEnd, kSecondOnce,    kSecondSpeaks,    kFourthOnce,       kFinalClip,
    kSecondMouth,   kThirdMouth1C,  kThirdMouth1D,    kThirdMouth1E,     kFourthSpeaks,
    kFourthListen,  kFifthListen};

struct Rate {
  uint32_t clip;
  int fps;
};
constexpr Rate kRates[] = {{kFirstListen, 3}, {kCornerRests, 1},  {kSecondListen, 2},
                           {kThirdSpeaks, 1}, {kFourthStands, 1}, {kTop, 2}};
// The corner figure at rest holds its first frame five seconds, then shows
// its second for one.
constexpr int kCornerRestFrames[] = {1, 1, 1, 1, 1, 2};
constexpr uint32_t kPlayedByEnter[] = {kFirstListen, kCornerRests, kSecondListen, kFourthStands,
                                       kTop};

// The came-from flags of the area's other rooms, cleared on arrival.
constexpr uint32_t kClearedByStart[] = {kCameFrom800001,  VarCameFromHub,  kCameFrom800003,
                                        kCameFrom800005,  kCameFrom800004, kCameFrom800006,
                                        kStandingClipsDue};

}  // namespace
}  // namespace room800007

int CRoom800007::Define() {
  using namespace room800007;
  static constexpr uint32_t kVars[] = {kCameFrom800004, kStandingClipsDue, kConversationRequested};
  return steps::StandardDefine(*this, kVars);
}

int CRoom800007::Enter() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW33");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x60024, 0x8000024);
  if (CSprite* top = steps::FindSprite(scene, kTop)) top->SetDrawFlag10(1);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetFrameList(scene, kCornerRests, kCornerRestFrames);
  for (const Rate& rate : kRates) {
    steps::SetPlayback(scene, rate.clip, {.fps = rate.fps});
  }
  for (uint32_t id : kPlayedByEnter) steps::PlayClip(scene, id);
  steps::PlaySound(scene, kAmbientSound);
  return CRoom::Enter();
}

int CRoom800007::Leave() { return steps::StandardLeave(*this); }

int CRoom800007::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800007::Start() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  if (CSoundSystem* sound = scene.GetSoundSystem()) sound->Stop(0, SNDCAT_MUSIC, false);
  steps::ShowHero(scene, 0);
  // Explicitly, so that the end of the conversation does not turn them
  // back on: the player only watches until the final room.
  steps::InputOff(scene);
  scene.HeroSay(kConversation);
  for (uint32_t id : kClearedByStart) GetGameState()->SetVar(id, 0);
  return CRoom::Start();
}
