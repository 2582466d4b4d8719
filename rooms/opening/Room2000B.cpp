#include "rooms/opening/Room2000B.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room2000B {
namespace {

// The room's variables: the came-from flag, the opening started, and what
// the dialogue data raises.
constexpr uint32_t kOpeningStarted = 0x290002;
constexpr uint32_t kSceneEnds = 0x290003;
constexpr uint32_t kAsk37017 = 0x290004;
constexpr uint32_t kAsk37018 = 0x290005;
constexpr uint32_t kAsk37048 = 0x290006;
constexpr uint32_t kAsk37049 = 0x290007;
constexpr uint32_t kAsk37030 = 0x290008;

// The came-from flags of the rooms the hero may come back to, cleared so
// that none of them takes a stale one for the hero's way in.
constexpr uint32_t kCameFromFlags[] = {0x2000D, 0x30006, 0x40009, 0x50003,  0x60006,
                                       0x80001, 0x90002, 0xA0007, 0xB0007,  0xC0005,
                                       0xD0004, 0xE0005, 0xF0003, 0x100007, 0x110002};

constexpr uint32_t kTrack = 0xC0019;
constexpr uint32_t kNextRoom = 0x10006;

// The characters.
constexpr uint32_t kGroupA1 = 0x1004A1;
constexpr uint32_t kGroupA2 = 0x1004A2;
constexpr uint32_t kGroupA4 = 0x1004A4;
constexpr uint32_t kGroupA5 = 0x1004A5;
constexpr uint32_t kGroupA6 = 0x1004A6;
constexpr uint32_t kGroupA8 = 0x1004A8;
constexpr uint32_t kGroupA9 = 0x1004A9;
constexpr uint32_t kGroupAA = 0x1004AA;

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

// A character: its clips in the order they join it, its listen (rest)
// clip, talk point (none when x is negative) and the position and layer of
// its clips (layer 0xFFFFFFFF: left alone; onGroup: the layer is set on
// the group, which then shows it to each clip).
struct Character {
  uint32_t group;
  std::vector<uint32_t> clips;
  uint32_t listen;
  POINT talk;
  POINT position;
  uint32_t layer;
  bool onGroup;
};

constexpr uint32_t kNoLayer = 0xFFFFFFFF;

// In the order their clips are added.
const Character kCharacters[] = {
    {kGroupA1,
     {0x22415, 0x22416, 0x22417, 0x22418, 0x22428, 0x22419, 0x2241A, 0x2241B, 0x22441, 0x22420,
      0x2243C, 0x22442, 0x22443, 0x22433, 0x22440, 0x22435},
     0x22415,
     {215, 60},
     {175, 65},
     30,
     true},
    {kGroupAA,
     {0x22409, 0x22444, 0x22432, 0x22404, 0x22405, 0x22406, 0x22407, 0x22408, 0x22434, 0x2240A,
      0x2240B, 0x2240C, 0x22445, 0x22446, 0x22447, 0x2240D, 0x2240E},
     0x22432,
     {-1, -1},
     {70, 52},
     30,
     true},
    {0x1004A7, {0x22429, 0x2242C, 0x22439}, 0x22429, {54, 23}, {15, 30}, 0, false},
    {kGroupA5, {0x2242A, 0x2242B, 0x2244A, 0x2244B}, 0x2242A, {105, 42}, {72, 45}, 0, false},
    {0x1004A3, {0x22412, 0x22413, 0x22438}, 0x22412, {-1, -1}, {5, 50}, 10, false},
    {kGroupA2, {0x22410, 0x2240F, 0x22437}, 0x2240F, {62, 42}, {42, 50}, 10, false},
    {kGroupA8,
     {0x22427, 0x22448, 0x22449, 0x22426, 0x2243B},
     0x22426,
     {163, 42},
     {140, 54},
     20,
     false},
    {kGroupA6, {0x22401, 0x2242D, 0x22403, 0x22402}, 0x22401, {271, 63}, {257, 72}, 0, false},
    {kGroupA9,
     {0x2242E, 0x2243D, 0x2243E, 0x2243A, 0x2242F},
     0x2242F,
     {143, 42},
     {110, 52},
     10,
     false},
    {kGroupA4, {0x22431}, 0x22431, {-1, -1}, {5, 50}, kNoLayer, false},
};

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

bool Free(CScene& scene, uint32_t group) { return !steps::IsLocked(scene, group); }

void ListenWith(CScene& scene, uint32_t group, uint32_t clip) {
  if (CSpriteGroup* each = steps::FindGroup(scene, group)) each->SetListenClip(clip);
}

// Takes a variable the data raised, once its character is free.
bool TakeRequest(CScene& scene, uint32_t var, uint32_t group) {
  CGameState* state = scene.GetGameState();
  if (state->GetVar(var) != 1 || !Free(scene, group)) return false;
  state->SetVar(var, 0);
  return true;
}

}  // namespace

int CRoom2000B::Define() {
  CGameState* state = GetGameState();
  for (uint32_t id = kOpeningStarted; id <= kAsk37030; ++id) state->InitVar(id, 0);
  state->InitVar(kCameFrom2000B, 0);
  if (CScene* scene = GetOwner()->GetScene()) scene->DefineTrack(kTrack, 0x2000019);
  return CRoom::Define();
}

int CRoom2000B::Enter() {
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW35");
  steps::UseWalkMap(scene, 0x60016, 0x8000016);
  steps::AddObjects(scene, kClips);
  scene.AddRoomObject(0x800462, kTriggerSound);
  scene.AddRoomObject(0x800461, kOpeningSound);
  scene.AddRoomObject(0, kTimer);
  steps::StartTimer(scene, kTimer, 5000, 10000);
  for (const Character& character : kCharacters) {
    if (CSpriteGroup* group = steps::AddGroup(scene, character.group, character.clips)) {
      group->SetListenClip(character.listen);
    }
  }
  steps::SetMouthClips(scene, kMouths);
  for (const Character& character : kCharacters) {
    if (CSpriteGroup* group = steps::FindGroup(scene, character.group)) {
      if (character.onGroup) group->SetPosition(character.position.x, character.position.y);
      for (uint32_t clip : character.clips) {
        if (CSprite* sprite = steps::FindSprite(scene, clip)) {
          sprite->SetPosition(character.position.x, character.position.y);
        }
      }
    }
  }
  steps::SetPositions(scene, kOwnPlaces);
  for (const Character& character : kCharacters) {
    if (character.layer == kNoLayer) continue;
    if (character.onGroup) {
      steps::SetLayer(scene, character.group, character.layer);
    } else {
      for (uint32_t clip : character.clips) steps::SetLayer(scene, clip, character.layer);
    }
  }
  for (uint32_t id : {0x22430u, 0x22436u}) steps::SetLayer(scene, id, 0);
  // Only the rest clips show; the late character shows nothing yet.
  for (const Character& character : kCharacters) {
    for (uint32_t clip : character.clips) {
      if (clip != character.listen || character.group == kGroupAA) steps::Show(scene, clip, 0);
    }
  }
  steps::ShowAll(scene, {0x22436, 0x109A2}, 0);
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
  for (const Character& character : kCharacters) {
    if (character.talk.x < 0) continue;
    if (CSpriteGroup* group = steps::FindGroup(scene, character.group)) {
      group->SetTalkPoint(character.talk.x, character.talk.y);
    }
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
  const CAnimSprite* trigger = steps::FindClip(scene, 0x22417);
  if (trigger != nullptr && trigger->m_bVisible.load() != 0 && trigger->m_nFrame.load() == 4) {
    steps::Show(scene, 0x22402, 1, steps::kForced);
    steps::ShowAll(scene, {0x22401, 0x22403}, 0, steps::kForced);
    steps::PlayOnce(scene, 0x22402, 5);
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
  if (state->GetVar(kSceneEnds) == 1 && Free(scene, kGroupA2)) {
    steps::Show(scene, kGroupAA, 0, steps::kForced);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kNextRoom);
    return 0;
  }
  if (TakeRequest(scene, kAsk37017, kGroupA6)) {
    ListenWith(scene, kGroupA1, 0x22440);
    scene.HeroSay(37017);
  }
  if (TakeRequest(scene, kAsk37018, kGroupA1)) {
    ListenWith(scene, kGroupA1, 0x22415);
    scene.HeroSay(37018);
  }
  if (TakeRequest(scene, kAsk37048, kGroupA6)) {
    ListenWith(scene, kGroupA1, 0x22440);
    scene.HeroSay(37048);
  }
  if (TakeRequest(scene, kAsk37030, kGroupA4)) {
    steps::ShowAll(scene, {0x22449, 0x2244B, 0x2243E}, 1, steps::kForced);
    steps::ShowAll(scene, {0x22426, 0x2242A, 0x2242F}, 0, steps::kForced);
    ListenWith(scene, kGroupA5, 0x2244B);
    ListenWith(scene, kGroupA9, 0x2243E);
    ListenWith(scene, kGroupA8, 0x22449);
    scene.HeroSay(37030);
  }
  if (TakeRequest(scene, kAsk37049, kGroupA1)) {
    steps::Show(scene, kGroupA1, 0, steps::kForced);
    steps::Swap(scene, 0x22445, 0x22432);
    ListenWith(scene, kGroupAA, 0x22445);
    scene.HeroSay(37049);
  }
  return 1;
}

int CRoom2000B::OnLineAction(int lineIndex, uint32_t textId, int) {
  static constexpr steps::LineHook<CRoom2000B> kLineActions[] = {
      {37001, 37001, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) {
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
       }},
      {37048, 37048, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) {
         steps::Swap(steps::SceneOf(room), 0x22403, 0x22401, steps::kForced);
       }},
  };
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom2000B::OnLineDone(int lineIndex, uint32_t textId, int) {
  static constexpr steps::LineHook<CRoom2000B> kLinesDone[] = {
      // Only the end of its first part.
      {37017, 37017, 0,
       [](CRoom2000B& room, uint32_t, int) {
         steps::Swap(steps::SceneOf(room), 0x22403, 0x22401, steps::kForced);
       }},
      {37029, 37029, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) {
         // The late character comes in.
         CScene& scene = steps::SceneOf(room);
         steps::Show(scene, 0x22404, 1);
         steps::ShowAll(scene, {0x22401, 0x22449, 0x2244B, 0x2243E}, 1, steps::kForced);
         steps::ShowAll(scene, {0x22403, 0x22426, 0x22427, 0x2242A, 0x2242F}, 0, steps::kForced);
         steps::PlayOnce(scene, 0x22404, 5);
         steps::WaitForClip(room, 0x22404);
         steps::Swap(scene, 0x22432, 0x22404, steps::kForced);
       }},
      {37031, 37031, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) { steps::SceneOf(room).HeroSay(37032); }},
      {37048, 37048, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) {
         // Two characters leave; the frame trigger fires during the first clip.
         CScene& scene = steps::SceneOf(room);
         steps::Swap(scene, 0x22417, 0x22415, steps::kForced);
         steps::Show(scene, 0x22440, 0, steps::kForced);
         steps::PlayOnce(scene, 0x22417, 5);
         steps::WaitForClip(room, 0x22417);
         steps::Swap(scene, 0x22416, 0x22417, steps::kForced);
         steps::PlayOnce(scene, 0x22416, 5);
         steps::WaitForClip(room, 0x22416);
         room.GetGameState()->SetVar(StoryFlag15, 1);
         steps::Show(scene, kGroupA1, 0, steps::kForced);
       }},
      {37054, 37054, steps::kAnyLine,
       [](CRoom2000B& room, uint32_t, int) {
         CScene& scene = steps::SceneOf(room);
         steps::Swap(scene, 0x22405, 0x22445, steps::kForced);
         steps::PlayOnce(scene, 0x22405, 5);
         steps::WaitForClip(room, 0x22405);
         room.GetGameState()->SetVar(StoryFlag16, 1);
         steps::Show(scene, 0x22405, 0, steps::kForced);
       }},
  };
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

int CRoom2000B::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(StoryFlag15) == 1)
    steps::ShowAll(scene, {kGroupA1, kGroupA6}, 0, steps::kForced);
  if (state->GetVar(StoryFlag16) == 1) steps::Show(scene, kGroupAA, 0, steps::kForced);
  return 1;
}

}  // namespace room2000B
