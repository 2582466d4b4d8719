#include "rooms/opening/Room2000B.h"

#include <span>
#include <vector>

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000BPage.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room2000B {
namespace {

// The page's variables, the came-from flag last.
constexpr uint32_t kVars[] = {
    kOpeningStarted,         kSceneEnds,    kAskFirstTurned, kAskFirstBack,
    kAskBeforeThePairLeaves, kAskFirstGone, kAskThreeTurned, kCameFrom2000B};

// The came-from flags of the rooms the hero may come back to, cleared so
// that none of them takes a stale one for the hero's way in.
constexpr uint32_t kCameFromFlags[] = {
    kCameFrom10002, kCameFrom10003, kCameFrom10004, kCameFrom10005, kCameFrom20001,
    kCameFrom20003, kCameFrom20004, kCameFrom20005, kCameFrom20006, kCameFrom20007,
    kCameFrom20008, kCameFrom20009, kCameFrom2000A, kCameFrom40001, kCameFrom80001};

constexpr uint32_t kTrack = 0xC0019;
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000019}};

// The sound the frame trigger plays, and the one the opening stops.
constexpr steps::SoundRow kSounds[] = {{kTriggerSound, 1}, {kOpeningSound, 0}};

// The clips of PW35 in the order they are made, with their entries: each
// character's in a run.
constexpr steps::ObjectRow kClips[] = {
    // The right character's.
    {kRightRest, 0x82401},
    {kRightStarts, 0x82402},
    {kRightTurned, 0x82403},
    {0x2242D, 0x8242C},
    // The late character's.
    {kLateComesIn, 0x82404},
    {kLateLeaves, 0x82405},
    {0x22406, 0x82406},
    {0x22407, 0x82407},
    {0x22408, 0x82408},
    {0x22409, 0x82409},
    {0x22444, 0x82442},
    {kLateRest, 0x82431},
    {0x2240A, 0x8240A},
    {0x2240B, 0x8240B},
    {0x2240C, 0x8240C},
    {kLateSecondRest, 0x82443},
    {0x22446, 0x82444},
    {0x22447, 0x82445},
    {0x2240D, 0x8240D},
    {0x2240E, 0x8240E},
    {0x22434, 0x82433},
    // The left one's.
    {kLeftRest, 0x8240F},
    {0x22410, 0x82410},
    {0x22437, 0x82436},
    // The far left one's.
    {kFarLeftRest, 0x82412},
    {0x22413, 0x82413},
    {0x22438, 0x82437},
    // The first character's.
    {kFirstRest, 0x82415},
    {kFirstLeaves, 0x82416},
    {kFirstTurnsAway, 0x82417},
    {kFirstRises, 0x82418},
    {kFirstSettles, 0x82418},
    {kFirstOpens, 0x82419},
    {kFirstTalks, 0x8241A},
    {0x2241B, 0x8241B},
    {0x22420, 0x82420},
    {0x2243C, 0x8243B},
    {0x22433, 0x82432},
    {0x22435, 0x82434},
    {0x22441, 0x8243F},
    {0x22442, 0x82440},
    {0x22443, 0x82441},
    {kFirstTurned, 0x8243E},
    // The centre right one's.
    {kCentreRightRest, 0x82426},
    {kCentreRightTalks, 0x82427},
    {0x22448, 0x82446},
    {kCentreRightTurned, 0x82447},
    {0x2243B, 0x8243A},
    // The centre left one's.
    {kCentreLeftRest, 0x82429},
    {0x2242B, 0x8242A},
    {0x2244A, 0x82448},
    {kCentreLeftTurned, 0x82449},
    // The back left one's.
    {kBackLeftRest, 0x82428},
    {0x2242C, 0x8242B},
    {0x22439, 0x82438},
    // The centre one's.
    {0x2242E, 0x8242D},
    {0x2243D, 0x8243C},
    {kCentreRest, 0x8242E},
    {kCentreTurned, 0x8243D},
    {0x2243A, 0x82439},
    // The blinking clip and the other loose clip, the voice's, the picture.
    {kBlinkingClip, 0x8242F},
    {kSpareClip, 0x82435},
    {kVoiceClip, 0x82430},
    {kSparePicture, 0x409A2},
};

// The characters' clips, in the order they join their groups.
constexpr uint32_t kFirstClips[] = {kFirstRest,    kFirstLeaves, kFirstTurnsAway, kFirstRises,
                                    kFirstSettles, kFirstOpens,  kFirstTalks,     0x2241B,
                                    0x22441,       0x22420,      0x2243C,         0x22442,
                                    0x22443,       0x22433,      kFirstTurned,    0x22435};
constexpr uint32_t kLateClips[] = {
    0x22409, 0x22444, kLateRest, kLateComesIn,    kLateLeaves, 0x22406, 0x22407, 0x22408, 0x22434,
    0x2240A, 0x2240B, 0x2240C,   kLateSecondRest, 0x22446,     0x22447, 0x2240D, 0x2240E};
constexpr uint32_t kBackLeftClips[] = {kBackLeftRest, 0x2242C, 0x22439};
constexpr uint32_t kCentreLeftClips[] = {kCentreLeftRest, 0x2242B, 0x2244A, kCentreLeftTurned};
constexpr uint32_t kFarLeftClips[] = {kFarLeftRest, 0x22413, 0x22438};
constexpr uint32_t kLeftClips[] = {0x22410, kLeftRest, 0x22437};
constexpr uint32_t kCentreRightClips[] = {kCentreRightTalks, 0x22448, kCentreRightTurned,
                                          kCentreRightRest, 0x2243B};
constexpr uint32_t kRightClips[] = {kRightRest, 0x2242D, kRightTurned, kRightStarts};
constexpr uint32_t kCentreClips[] = {0x2242E, 0x2243D, kCentreTurned, 0x2243A, kCentreRest};
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

// In the order their clips are added; each listens with its rest clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstRest, POINT{215, 60}},
    {kLate, kLateClips, kLateRest},
    {kBackLeft, kBackLeftClips, kBackLeftRest, POINT{54, 23}},
    {kCentreLeft, kCentreLeftClips, kCentreLeftRest, POINT{105, 42}},
    {kFarLeft, kFarLeftClips, kFarLeftRest},
    {kLeft, kLeftClips, kLeftRest, POINT{62, 42}},
    {kCentreRight, kCentreRightClips, kCentreRightRest, POINT{163, 42}},
    {kRight, kRightClips, kRightRest, POINT{271, 63}},
    {kCentre, kCentreClips, kCentreRest, POINT{143, 42}},
    {kVoice, kVoiceClips, kVoiceClip}};

// Where a character's clips stand (onGroup: the group is placed too).
struct CharacterPlace {
  uint32_t group;
  std::span<const uint32_t> clips;
  POINT position;
  bool onGroup;
};
constexpr CharacterPlace kCharacterPlaces[] = {{kFirst, kFirstClips, {175, 65}, true},
                                               {kLate, kLateClips, {70, 52}, false},
                                               {kBackLeft, kBackLeftClips, {15, 30}, false},
                                               {kCentreLeft, kCentreLeftClips, {72, 45}, false},
                                               {kFarLeft, kFarLeftClips, {5, 50}, false},
                                               {kLeft, kLeftClips, {42, 50}, false},
                                               {kCentreRight, kCentreRightClips, {140, 54}, false},
                                               {kRight, kRightClips, {257, 72}, false},
                                               {kCentre, kCentreClips, {110, 52}, false},
                                               {kVoice, kVoiceClips, {5, 50}, false}};

// The two front characters' layers are set on their groups, which show them
// to each clip; the others' on their clips; the last character keeps its
// clip's own.
constexpr steps::LayerRow kLayers[] = {{kFirst, 30},           {kLate, 30},
                                       {kBackLeftRest, 0},     {0x2242C, 0},
                                       {0x22439, 0},           {kCentreLeftRest, 0},
                                       {0x2242B, 0},           {0x2244A, 0},
                                       {kCentreLeftTurned, 0}, {kFarLeftRest, 10},
                                       {0x22413, 10},          {0x22438, 10},
                                       {0x22410, 10},          {kLeftRest, 10},
                                       {0x22437, 10},          {kCentreRightTalks, 20},
                                       {0x22448, 20},          {kCentreRightTurned, 20},
                                       {kCentreRightRest, 20}, {0x2243B, 20},
                                       {kRightRest, 0},        {0x2242D, 0},
                                       {kRightTurned, 0},      {kRightStarts, 0},
                                       {0x2242E, 10},          {0x2243D, 10},
                                       {kCentreTurned, 10},    {0x2243A, 10},
                                       {kCentreRest, 10},      {kBlinkingClip, 0},
                                       {kSpareClip, 0}};

// Enter shows only the rest clips, each its character's listen clip; the
// late character shows nothing yet, and nothing ever shows the spare clip
// and picture.
const std::vector<uint32_t> kHiddenAtEnter = [] {
  std::vector<uint32_t> hidden;
  for (const steps::CharacterRow& character : kCharacters) {
    for (uint32_t clip : character.clips) {
      if (character.group == kLate || clip != character.listenClip) hidden.push_back(clip);
    }
  }
  hidden.insert(hidden.end(), {kSpareClip, kSparePicture});
  return hidden;
}();

constexpr steps::MouthRow kMouths[] = {{kFirstTalks, kFirstRest},
                                       {0x2241B, 0x22441},
                                       {0x22420, 0x22442},
                                       {0x2243C, 0x22443},
                                       {0x22433, kFirstTurned},
                                       {0x22410, kLeftRest},
                                       {0x22413, kFarLeftRest},
                                       {kVoiceClip, kVoiceClip},
                                       {0x2242B, kCentreLeftRest},
                                       {0x2244A, kCentreLeftTurned},
                                       {0x2242D, kRightRest},
                                       {0x2242C, kBackLeftRest},
                                       {kCentreRightTalks, kCentreRightRest},
                                       {0x22448, kCentreRightTurned},
                                       {0x2242E, kCentreRest},
                                       {0x2243D, kCentreTurned},
                                       {0x2240A, 0x22409},
                                       {0x2240B, 0x22444},
                                       {0x2240C, kLateSecondRest},
                                       {0x2240D, 0x22446},
                                       {0x2240E, 0x22447}};

// Clips that stand apart from their character's place.
constexpr steps::PositionRow kOwnPlaces[] = {
    {0x2242D, {260, 72}}, {kLateComesIn, {0, 50}},    {kLateLeaves, {0, 50}},  {0x2240C, {64, 52}},
    {0x2240D, {68, 51}},  {kBlinkingClip, {-10, 40}}, {kSpareClip, {-10, 40}}, {0x2241B, {181, 72}},
    {0x22420, {181, 72}}, {0x22441, {181, 72}},       {0x22442, {181, 72}},    {0x22435, {187, 75}},
    {0x2243D, {115, 52}}, {kCentreTurned, {115, 52}}};

// The blinking rest clips (and the one that talks with many pictures).
struct Blink {
  uint32_t clip;
  std::vector<int> frames;
  int fps;
  bool played;
};
const Blink kBlinks[] = {
    {kRightRest, {1, 1, 1, 1, 2}, 2, true},
    {kFirstRest, {1, 1, 1, 2}, 3, true},
    {kFirstTalks, {1, 4, 3, 4, 3, 6, 1, 4, 3, 2, 3, 4, 1, 3, 4, 5, 4, 3, 1, 2}, 5, false},
    {kLeftRest, {1, 1, 1, 2}, 2, true},
    {kFarLeftRest, {1, 1, 1, 1, 1, 2}, 2, true},
    {kCentreLeftRest, {1, 1, 1, 2}, 2, true},
    {kBackLeftRest, {1, 1, 1, 1, 2}, 2, true},
    {kCentreRightRest, {1, 1, 1, 1, 2}, 2, true},
    {kCentreRest, {1, 1, 1, 2}, 2, true},
    {kBlinkingClip, {1, 1, 1, 2}, 2, true},
};

}  // namespace

int CRoom2000B::Define() { return steps::StandardDefine(*this, kVars, {}, kTracks); }

int CRoom2000B::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW35");
  steps::UseWalkMap(scene, 0x60016, 0x8000016);
  steps::AddObjects(scene, kClips);
  steps::AddSounds(scene, kSounds);
  scene.AddRoomObject(0, kOpeningTimer);
  steps::StartTimer(scene, kOpeningTimer, 5000, 10000);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  for (const CharacterPlace& place : kCharacterPlaces) {
    if (CSpriteGroup* group = steps::FindGroup(scene, place.group)) {
      if (place.onGroup) group->SetPosition(place.position.x, place.position.y);
      for (uint32_t clip : place.clips) {
        if (CSprite* sprite = steps::FindSprite(scene, clip)) {
          sprite->SetPosition(place.position.x, place.position.y);
        }
      }
    }
  }
  steps::SetPositions(scene, kOwnPlaces);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  for (const Blink& blink : kBlinks) {
    steps::SetPlayback(scene, blink.clip, {.fps = blink.fps, .frames = blink.frames});
  }
  for (const Blink& blink : kBlinks) {
    if (blink.played) steps::PlayClip(scene, blink.clip);
  }
  steps::StartMusic(scene, kTrack, 27, 144011);
  steps::PlaySound(scene, kOpeningSound);
  return CRoom::Enter();
}

int CRoom2000B::Leave() { return steps::StandardLeave(*this); }

int CRoom2000B::Start() {
  CScene& scene = steps::SceneOf(*this);
  steps::ShowHero(scene, 0);
  // Nothing in this room switches input on again.
  steps::InputOff(scene);
  CGameState* state = GetGameState();
  state->SetVar(kCameFrom2000B, 1);
  for (uint32_t flag : kCameFromFlags) state->SetVar(flag, 0);
  return CRoom::Start();
}

}  // namespace room2000B
