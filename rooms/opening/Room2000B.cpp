#include "rooms/opening/Room2000B.h"

#include <span>
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room2000BPage.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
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
constexpr uint32_t kHeroAnswer = 37032;
constexpr uint32_t kNextRoom = 0x10006;

constexpr uint32_t kTimer = 0xF0001;
constexpr uint32_t kOpeningSound = 0xD0461;
constexpr uint32_t kTriggerSound = 0xD0462;

// The clips of PW35 in the order they are made, with their entries.
constexpr steps::ObjectRow kClips[] = {
    {0x22401, 0x82401}, {0x22402, 0x82402}, {0x22403, 0x82403}, {0x2242D, 0x8242C},
    {0x22404, 0x82404}, {0x22405, 0x82405}, {0x22406, 0x82406}, {0x22407, 0x82407},
    {0x22408, 0x82408}, {0x22409, 0x82409}, {0x22444, 0x82442}, {0x22432, 0x82431},
    {0x2240A, 0x8240A}, {0x2240B, 0x8240B}, {0x2240C, 0x8240C}, {0x22445, 0x82443},
    {0x22446, 0x82444}, {0x22447, 0x82445}, {0x2240D, 0x8240D}, {0x2240E, 0x8240E},
    {0x22434, 0x82433}, {0x2240F, 0x8240F}, {0x22410, 0x82410}, {0x22437, 0x82436},
    {0x22412, 0x82412}, {0x22413, 0x82413}, {0x22438, 0x82437}, {0x22415, 0x82415},
    {0x22416, 0x82416}, {0x22417, 0x82417}, {0x22418, 0x82418}, {0x22428, 0x82418},
    {0x22419, 0x82419}, {0x2241A, 0x8241A}, {0x2241B, 0x8241B}, {0x22420, 0x82420},
    {0x2243C, 0x8243B}, {0x22433, 0x82432}, {0x22435, 0x82434}, {0x22441, 0x8243F},
    {0x22442, 0x82440}, {0x22443, 0x82441}, {0x22440, 0x8243E}, {0x22426, 0x82426},
    {0x22427, 0x82427}, {0x22448, 0x82446}, {0x22449, 0x82447}, {0x2243B, 0x8243A},
    {0x2242A, 0x82429}, {0x2242B, 0x8242A}, {0x2244A, 0x82448}, {0x2244B, 0x82449},
    {0x22429, 0x82428}, {0x2242C, 0x8242B}, {0x22439, 0x82438}, {0x2242E, 0x8242D},
    {0x2243D, 0x8243C}, {0x2242F, 0x8242E}, {0x2243E, 0x8243D}, {0x2243A, 0x82439},
    {0x22430, 0x8242F}, {0x22436, 0x82435}, {0x22431, 0x82430}, {0x109A2, 0x409A2}};

// The characters' clips, in the order they join their groups.
constexpr uint32_t kFirstClips[] = {0x22415, 0x22416, 0x22417, 0x22418, 0x22428, 0x22419,
                                    0x2241A, 0x2241B, 0x22441, 0x22420, 0x2243C, 0x22442,
                                    0x22443, 0x22433, 0x22440, 0x22435};
constexpr uint32_t kLateClips[] = {0x22409, 0x22444, 0x22432, 0x22404, 0x22405, 0x22406,
                                   0x22407, 0x22408, 0x22434, 0x2240A, 0x2240B, 0x2240C,
                                   0x22445, 0x22446, 0x22447, 0x2240D, 0x2240E};
constexpr uint32_t kBackLeftClips[] = {0x22429, 0x2242C, 0x22439};
constexpr uint32_t kCentreLeftClips[] = {0x2242A, 0x2242B, 0x2244A, 0x2244B};
constexpr uint32_t kFarLeftClips[] = {0x22412, 0x22413, 0x22438};
constexpr uint32_t kLeftClips[] = {0x22410, 0x2240F, 0x22437};
constexpr uint32_t kCentreRightClips[] = {0x22427, 0x22448, 0x22449, 0x22426, 0x2243B};
constexpr uint32_t kRightClips[] = {0x22401, 0x2242D, 0x22403, 0x22402};
constexpr uint32_t kCentreClips[] = {0x2242E, 0x2243D, 0x2243E, 0x2243A, 0x2242F};
constexpr uint32_t kVoiceClips[] = {0x22431};

// In the order their clips are added; each listens with its rest clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, 0x22415, POINT{215, 60}},
    {kLate, kLateClips, 0x22432},
    {kBackLeft, kBackLeftClips, 0x22429, POINT{54, 23}},
    {kCentreLeft, kCentreLeftClips, 0x2242A, POINT{105, 42}},
    {kFarLeft, kFarLeftClips, 0x22412},
    {kLeft, kLeftClips, 0x2240F, POINT{62, 42}},
    {kCentreRight, kCentreRightClips, 0x22426, POINT{163, 42}},
    {kRight, kRightClips, 0x22401, POINT{271, 63}},
    {kCentre, kCentreClips, 0x2242F, POINT{143, 42}},
    {kVoice, kVoiceClips, 0x22431}};

// Where a character's clips stand (onGroup: the group is placed too).
struct CharacterPlace {
  uint32_t group;
  std::span<const uint32_t> clips;
  POINT position;
  bool onGroup;
};
constexpr CharacterPlace kCharacterPlaces[] = {{kFirst, kFirstClips, {175, 65}, true},
                                               {kLate, kLateClips, {70, 52}, true},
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
constexpr steps::LayerRow kLayers[] = {
    {kFirst, 30},  {kLate, 30},   {0x22429, 0},  {0x2242C, 0},  {0x22439, 0},  {0x2242A, 0},
    {0x2242B, 0},  {0x2244A, 0},  {0x2244B, 0},  {0x22412, 10}, {0x22413, 10}, {0x22438, 10},
    {0x22410, 10}, {0x2240F, 10}, {0x22437, 10}, {0x22427, 20}, {0x22448, 20}, {0x22449, 20},
    {0x22426, 20}, {0x2243B, 20}, {0x22401, 0},  {0x2242D, 0},  {0x22403, 0},  {0x22402, 0},
    {0x2242E, 10}, {0x2243D, 10}, {0x2243E, 10}, {0x2243A, 10}, {0x2242F, 10}, {0x22430, 0},
    {0x22436, 0}};

// Only the rest clips show; the late character shows nothing yet.
constexpr uint32_t kHiddenAtEnter[] = {
    0x22416, 0x22417, 0x22418, 0x22428, 0x22419, 0x2241A, 0x2241B, 0x22441, 0x22420,
    0x2243C, 0x22442, 0x22443, 0x22433, 0x22440, 0x22435, 0x22409, 0x22444, 0x22432,
    0x22404, 0x22405, 0x22406, 0x22407, 0x22408, 0x22434, 0x2240A, 0x2240B, 0x2240C,
    0x22445, 0x22446, 0x22447, 0x2240D, 0x2240E, 0x2242C, 0x22439, 0x2242B, 0x2244A,
    0x2244B, 0x22413, 0x22438, 0x22410, 0x22437, 0x22427, 0x22448, 0x22449, 0x2243B,
    0x2242D, 0x22403, 0x22402, 0x2242E, 0x2243D, 0x2243E, 0x2243A, 0x22436, 0x109A2};

constexpr steps::MouthRow kMouths[] = {{0x2241A, 0x22415}, {0x2241B, 0x22441}, {0x22420, 0x22442},
                                       {0x2243C, 0x22443}, {0x22433, 0x22440}, {0x22410, 0x2240F},
                                       {0x22413, 0x22412}, {0x22431, 0x22431}, {0x2242B, 0x2242A},
                                       {0x2244A, 0x2244B}, {0x2242D, 0x22401}, {0x2242C, 0x22429},
                                       {0x22427, 0x22426}, {0x22448, 0x22449}, {0x2242E, 0x2242F},
                                       {0x2243D, 0x2243E}, {0x2240A, 0x22409}, {0x2240B, 0x22444},
                                       {0x2240C, 0x22445}, {0x2240D, 0x22446}, {0x2240E, 0x22447}};

// Clips that stand apart from their character's place.
constexpr steps::PositionRow kOwnPlaces[] = {
    {0x2242D, {260, 72}}, {0x22404, {0, 50}},   {0x22405, {0, 50}},   {0x2240C, {64, 52}},
    {0x2240D, {68, 51}},  {0x22430, {-10, 40}}, {0x22436, {-10, 40}}, {0x2241B, {181, 72}},
    {0x22420, {181, 72}}, {0x22441, {181, 72}}, {0x22442, {181, 72}}, {0x22435, {187, 75}},
    {0x2243D, {115, 52}}, {0x2243E, {115, 52}}};

// The blinking rest clips (and the one that talks with many pictures).
struct Blink {
  uint32_t clip;
  std::vector<int> frames;
  int fps;
  bool played;
};
const Blink kBlinks[] = {
    {0x22401, {1, 1, 1, 1, 2}, 2, true},
    {0x22415, {1, 1, 1, 2}, 3, true},
    {0x2241A, {1, 4, 3, 4, 3, 6, 1, 4, 3, 2, 3, 4, 1, 3, 4, 5, 4, 3, 1, 2}, 5, false},
    {0x2240F, {1, 1, 1, 2}, 2, true},
    {0x22412, {1, 1, 1, 1, 1, 2}, 2, true},
    {0x2242A, {1, 1, 1, 2}, 2, true},
    {0x22429, {1, 1, 1, 1, 2}, 2, true},
    {0x22426, {1, 1, 1, 1, 2}, 2, true},
    {0x2242F, {1, 1, 1, 2}, 2, true},
    {0x22430, {1, 1, 1, 2}, 2, true},
};

}  // namespace

int CRoom2000B::Define() { return steps::StandardDefine(*this, kVars, {}, kTracks); }

int CRoom2000B::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW35");
  steps::UseWalkMap(scene, 0x60016, 0x8000016);
  steps::AddObjects(scene, kClips);
  scene.AddRoomObject(0x800462, kTriggerSound);
  scene.AddRoomObject(0x800461, kOpeningSound);
  scene.AddRoomObject(0, kTimer);
  steps::StartTimer(scene, kTimer, 5000, 10000);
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
  if (auto* sound = steps::FindSound(scene, kOpeningSound)) {
    sound->SetLoopCount(0);
    sound->SetCommand(0);
  }
  if (auto* sound = steps::FindSound(scene, kTriggerSound)) {
    sound->SetLoopCount(1);
  }
  return CRoom::Enter();
}

int CRoom2000B::Leave() { return steps::StandardLeave(*this); }

int CRoom2000B::Start() {
  CScene& scene = steps::SceneOf(*this);
  if (CActor* hero = scene.GetHero()) hero->Show(0, 1);
  // Nothing in this room switches input on again.
  steps::InputOff(scene);
  CGameState* state = GetGameState();
  state->SetVar(kCameFrom2000B, 1);
  for (uint32_t flag : kCameFromFlags) state->SetVar(flag, 0);
  return CRoom::Start();
}

int CRoom2000B::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  // Nothing the player does reaches the scene.
  if (AnimateScene() == 0) return 0;
  return RunScript();
}

int CRoom2000B::AnimateScene() {
  CScene& scene = steps::SceneOf(*this);
  // While clip 0x22417 shows its frame 4 the character beside it starts
  // 0x22402 again, with its sound.
  if (steps::IsVisible(scene, 0x22417) && steps::ShowsFrame(scene, 0x22417, 4)) {
    steps::Show(scene, 0x22402, 1, steps::kForced);
    steps::ShowAll(scene, {0x22401, 0x22403}, 0, steps::kForced);
    steps::PlayClip(scene, 0x22402, {.repeat = 1, .fps = 5});
    steps::PlaySound(scene, kTriggerSound);
  }
  if (steps::ClipDone(scene, 0x22402)) steps::Show(scene, 0x22402, 0, steps::kForced);
  return 1;
}

int CRoom2000B::RunScript() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::TimerExpired(scene, kTimer) && state->GetVar(kOpeningStarted) == 0) {
    scene.HeroSay(37001);
    state->SetVar(kOpeningStarted, 1);
  }
  if (state->GetVar(kSceneEnds) == 1 && !steps::IsLocked(scene, kLeft)) {
    steps::Show(scene, kLate, 0, steps::kForced);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kNextRoom);
    return 0;
  }
  if (steps::TakePending(scene, kAskFirstTurned, kRight)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(0x22440);
    scene.HeroSay(37017);
  }
  if (steps::TakePending(scene, kAskFirstBack, kFirst)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(0x22415);
    scene.HeroSay(37018);
  }
  if (steps::TakePending(scene, kAskBeforeThePairLeaves, kRight)) {
    if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(0x22440);
    scene.HeroSay(37048);
  }
  if (steps::TakePending(scene, kAskThreeTurned, kVoice)) {
    steps::ShowAll(scene, {0x22449, 0x2244B, 0x2243E}, 1, steps::kForced);
    steps::ShowAll(scene, {0x22426, 0x2242A, 0x2242F}, 0, steps::kForced);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentreLeft)) group->SetListenClip(0x2244B);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentre)) group->SetListenClip(0x2243E);
    if (CSpriteGroup* group = steps::FindGroup(scene, kCentreRight)) group->SetListenClip(0x22449);
    scene.HeroSay(37030);
  }
  if (steps::TakePending(scene, kAskFirstGone, kFirst)) {
    steps::Show(scene, kFirst, 0, steps::kForced);
    steps::Swap(scene, 0x22445, 0x22432);
    if (CSpriteGroup* group = steps::FindGroup(scene, kLate)) group->SetListenClip(0x22445);
    scene.HeroSay(37049);
  }
  return 1;
}

namespace {

void FirstCharacterOpensTheScene(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x22418, 0x22415);
  steps::PlayClipAndWait(room, 0x22418, {.repeat = 1, .fps = 5, .frames = {1, 1}});
  steps::Swap(scene, 0x22419, 0x22418);
  steps::PlayClipAndWait(room, 0x22419, {.repeat = 3, .fps = 5});
  if (auto* sound = steps::FindSound(scene, kOpeningSound)) {
    sound->SetCommand(1);
  }
  steps::Swap(scene, 0x22428, 0x22419);
  steps::PlayClipAndWait(room, 0x22428, {.repeat = 1, .fps = 5, .frames = {1, 1}});
  steps::Swap(scene, 0x22415, 0x22428);
}

void RightCharacterTurns(CRoom2000B& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x22403, 0x22401, steps::kForced);
}

void LateCharacterComesIn(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x22404, 1);
  steps::ShowAll(scene, {0x22401, 0x22449, 0x2244B, 0x2243E}, 1, steps::kForced);
  steps::ShowAll(scene, {0x22403, 0x22426, 0x22427, 0x2242A, 0x2242F}, 0, steps::kForced);
  steps::PlayClip(scene, 0x22404, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, 0x22404);
  steps::Swap(scene, 0x22432, 0x22404, steps::kForced);
}

void HeroAnswers(CRoom2000B& room, uint32_t, int) { steps::SceneOf(room).HeroSay(kHeroAnswer); }

void PairLeaves(CRoom2000B& room, uint32_t, int) {
  // The frame trigger fires during the first clip.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x22417, 0x22415, steps::kForced);
  steps::Show(scene, 0x22440, 0, steps::kForced);
  steps::PlayClip(scene, 0x22417, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, 0x22417);
  steps::Swap(scene, 0x22416, 0x22417, steps::kForced);
  steps::PlayClip(scene, 0x22416, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, 0x22416);
  room.GetGameState()->SetVar(StoryFlag15, 1);
  steps::Show(scene, kFirst, 0, steps::kForced);
}

void LateCharacterLeaves(CRoom2000B& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x22405, 0x22445, steps::kForced);
  steps::PlayClip(scene, 0x22405, {.repeat = 1, .fps = 5});
  steps::WaitForClip(room, 0x22405);
  room.GetGameState()->SetVar(StoryFlag16, 1);
  steps::Show(scene, 0x22405, 0, steps::kForced);
}

constexpr steps::LineHook<CRoom2000B> kLineActions[] = {
    {37001, FirstCharacterOpensTheScene},
    {37048, RightCharacterTurns},
};

constexpr steps::LineHook<CRoom2000B> kLinesDone[] = {
    // Only the end of its first part.
    {37017, RightCharacterTurns, 0},
    {37029, LateCharacterComesIn},
    {37031, HeroAnswers},
    {37048, PairLeaves},
    {37054, LateCharacterLeaves},
};

}  // namespace

int CRoom2000B::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom2000B::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

int CRoom2000B::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(StoryFlag15) == 1) steps::ShowAll(scene, {kFirst, kRight}, 0, steps::kForced);
  if (state->GetVar(StoryFlag16) == 1) steps::Show(scene, kLate, 0, steps::kForced);
  return 1;
}

}  // namespace room2000B
