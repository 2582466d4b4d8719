// Room 0x800007's set-up: what it declares, the picture Enter builds from
// its tables, and Start, which silences the music, hides the hero, turns the
// player's input off for the whole scene, starts the conversation and
// clears the came-from flags of the area's other rooms.
#include "rooms/last_chapter/Room800007.h"

#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800007 {
namespace {

// Every clip, each made from the entry numbered 0x60000 above it.
constexpr uint32_t kClips[] = {0x22201, 0x22202, 0x22203, 0x22204, 0x22205, 0x22206, 0x22207,
                               0x22208, 0x22209, 0x2220A, 0x2220B, 0x2220C, 0x2220D, 0x2220E,
                               0x2220F, 0x22210, 0x22211, 0x22212, 0x22213, 0x22214, 0x22215,
                               0x22216, 0x22218, 0x22219, 0x2221A, 0x2221B, 0x2221C, 0x2221D,
                               0x2221E, 0x2221F, 0x22220, 0x22221, 0x22222};
constexpr uint32_t kClipEntryOffset = 0x60000;

constexpr steps::PositionRow kPositions[] = {
    {0x22201, {125, 3}},   {0x22202, {136, 3}},  {0x22203, {136, 4}},  {0x22204, {136, 2}},
    {0x22205, {233, 0}},   {0x22206, {24, 178}}, {0x22207, {24, 178}}, {0x22208, {24, 178}},
    {0x22209, {24, 178}},  {0x2220A, {142, 5}},  {0x2220B, {142, 5}},  {0x2220C, {142, 5}},
    {0x2220D, {142, 5}},   {0x2220E, {142, 5}},  {0x2220F, {142, 5}},  {0x22210, {142, 5}},
    {0x22211, {142, 5}},   {0x22212, {142, 5}},  {0x22213, {142, 5}},  {0x22214, {203, 18}},
    {0x22215, {200, 17}},  {0x22216, {200, 17}}, {0x22218, {67, -2}},  {0x22219, {16, -2}},
    {0x2221A, {200, 17}},  {0x2221B, {142, 5}},  {0x2221C, {142, 9}},  {0x2221D, {142, 5}},
    {0x2221E, {142, 5}},   {0x2221F, {70, 6}},   {0x22220, {70, 6}},   {0x22221, {70, 6}},
    {0x22222, {160, 225}},
};

// The five characters: their clips in the order added, and the clip each
// shows while it takes part without speaking.
constexpr uint32_t kFirstClips[] = {0x22201, 0x22202, 0x22203, 0x22204};
constexpr uint32_t kSecondClips[] = {0x22214, 0x22215, 0x22216, 0x2221A};
constexpr uint32_t kThirdClips[] = {0x2220A, 0x2220B, 0x2220C, 0x2220D, 0x2220E, 0x2220F, 0x22210,
                                    0x22211, 0x22212, 0x22213, 0x2221B, 0x2221C, 0x2221D, 0x2221E};
constexpr uint32_t kFourthClips[] = {0x2221F, 0x22220, 0x22221, 0x22218};
constexpr uint32_t kFifthClips[] = {0x22222};
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen}, {kSecond, kSecondClips, kSecondListen},
    {kThird, kThirdClips, kThirdListen}, {kFourth, kFourthClips, kFourthListen},
    {kFifth, kFifthClips, 0x22222},
};

constexpr steps::MouthRow kMouths[] = {
    {0x22204, 0x22202}, {0x22216, 0x2221A}, {0x2220A, 0x2221B}, {0x2220B, 0x2221B},
    {0x2220C, 0x2221B}, {0x2220D, 0x2221B}, {0x2220E, 0x2221C}, {0x2220F, 0x2221D},
    {0x22210, 0x2221D}, {0x22211, 0x2221D}, {0x22212, 0x2221E}, {0x22213, 0x22213},
    {0x2221F, 0x22220}, {0x22222, 0x22222},
};

constexpr steps::LayerRow kLayers[] = {
    {kFirst, 10},      {kTop, 0},   {kCornerReacts, 0}, {kCornerReactsOn, 0}, {kCornerWatches, 0},
    {kCornerRests, 0}, {kThird, 0}, {kSecond, 10},      {kFourthOnce, 0},     {kFinalClip, 10},
};

// Every clip is hidden but the characters' listen and standing clips, the
// clip at the top and the corner figure at rest.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstOnce,    0x22203,       0x22204, kCornerReacts,  kCornerReactsOn, kCornerWatches,
    0x2220A,       0x2220B,       0x2220C, 0x2220D,        0x2220E,         0x2220F,
    0x22210,       0x22211,       0x22212, kThirdAtTheEnd, kSecondOnce,     0x22216,
    kFourthOnce,   kFinalClip,    0x2221A, 0x2221C,        0x2221D,         0x2221E,
    kFourthSpeaks, kFourthListen, 0x22222};

struct Rate {
  uint32_t clip;
  int fps;
};
constexpr Rate kRates[] = {{kFirstListen, 3}, {kCornerRests, 1},  {kSecondListen, 2},
                           {0x2220A, 1},      {kFourthStands, 1}, {kTop, 2}};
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
  for (uint32_t id : kClips) scene.AddRoomObject(id + kClipEntryOffset, id);
  steps::AddSound(scene, kAmbientSound, 0x800401, 0);
  steps::AddSound(scene, kSceneSound, 0x800402, 1);
  steps::UseWalkMap(scene, 0x60024, 0x8000024);
  if (CSprite* top = steps::FindSprite(scene, kTop)) top->SetDrawFlag10(1);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetFrameList(scene, kCornerRests, kCornerRestFrames);
  for (const Rate& rate : kRates) {
    if (CAnimSprite* clip = steps::FindClip(scene, rate.clip)) clip->SetFps(rate.fps);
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
