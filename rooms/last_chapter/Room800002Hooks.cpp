// Room 0x800002's story scripts: the first handler of its event chain (two
// pickups, the pending looks of character 0x1003C5, the call to room
// 0x800007) and its line hooks: the pictures and pickups of its 29xxx
// lines, the scene of line 29162, the hero double that ends the area
// timer, and the animations of the two staged conversations with the
// flags that end them.
#include <initializer_list>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800002 {
namespace {

using Hook = steps::LineHook<CRoom800002>;
using steps::kForced;

constexpr steps::PickUp kPickUp108C6 = {
    .object = 0x108C6, .item = kItemA0344, .flag = kTaken108C6, .gesture = ACTOR_DO_GESTURE_3};
// Picture 0x108C3 is reached from where the hero stops, facing as he is.
constexpr POINT kStop108C3 = {125, 182};
// Pictures 0x108C7 to 0x108CA are reached from here.
constexpr POINT kStop108C7 = {261, 141};

bool Used(const CRoomEvent& event, uint32_t object) {
  return event.type == EVT_USE && static_cast<uint32_t>(event.a) == object;
}

CGameState& StateOf(CRoom800002& room) { return *room.GetGameState(); }

// A clip played without end, or stopped.
void PlayEndless(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) {
    clip->SetRepeatCount(0);
    clip->Play(PLAY_PLAYING);
  }
}
void Stop(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// The third character's clip 0x21D52 played once forward or backward.
void PlayGesture52(CRoom800002& room, int direction) {
  if (CAnimSprite* clip = steps::FindClip(steps::SceneOf(room), 0x21D52)) {
    clip->SetDirection(direction);
  }
  steps::PlayClipAndWait(room, 0x21D52, 1, 5);
}

// The hero double of the handing-over scenes: the hero walks to the fifth
// character, turns away and the double plays in his place, once.
void DoubleSequence(CRoom800002& room) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 225, 190);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  steps::Show(scene, kDoubleClip, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kDoubleShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kDoubleClip, 1, 12);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kDoubleClip, kDoubleShadow}, 0);
}
void ClosingWalk(CRoom800002& room) {
  steps::WalkHeroTo(room, 185, 190);
  steps::HeroAct(room, ACTOR_DO_TURN, 225);
}

// A chain of replacing animations (X for Y at f fps, n passes) that ends
// on the clip it began with again.
struct Replace {
  uint32_t clip;
  uint32_t replaced;
  int fps;
  int passes;
};
void ReplaceChain(CRoom800002& room, std::initializer_list<Replace> chain) {
  CScene& scene = steps::SceneOf(room);
  for (const Replace& step : chain) {
    steps::ClipStepAndWait(
        room,
        {.from = step.replaced, .to = step.clip, .play = {.repeat = step.passes, .fps = step.fps}});
  }
  const uint32_t rest = chain.begin()->replaced;
  steps::Swap(scene, rest, (chain.end() - 1)->clip);
  steps::PlayClip(scene, rest);
}

// Before the lines.
void Before29016(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x108C5);
  steps::Swap(steps::SceneOf(room), 0x108C6, 0x108C5);
  StateOf(room).SetVar(kChanged108C4, 1);
}
void Before29039(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStop108C7.x, kStop108C7.y);
  steps::ShowAll(scene, {0x108C7, 0x108C9, 0x108C8}, 1);
  steps::Show(scene, 0x108CA, 0);
  StateOf(room).SetVar(kUncovered108C7, 1);
}
void Before29046(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStop108C7.x, kStop108C7.y);
  scene.AddItem(kItemA0345);
  steps::Show(scene, 0x108C9, 0);
  StateOf(room).SetVar(kTaken108C9, 1);
}
void Before29149(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D52, 0x21D53, kForced);
  PlayGesture52(room, 0);
}
void Before29162(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 0);
  steps::Show(scene, 0x108C1, 0, kForced);
  steps::ShowAll(scene, {kScene29162Clip, 0x21D19}, 1, kForced);
  steps::ShowAll(scene, {0x21D11, 0x21D15, 0x21D53}, 0, kForced);
  PlayEndless(scene, 0x21D19);
  StateOf(room).SetVar(kScene29162, 1);
}
void Before29166(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x108C1, 1);
  steps::Show(scene, 0x21D53, 1, kForced);
  steps::ShowAll(scene, {kScene29162Clip, 0x21D19, 0x21D54}, 0, kForced);
  StateOf(room).SetVar(kScene29162, 0);
  if (StateOf(room).GetVar(StoryFlag19) == 0) StateOf(room).SetVar(StoryFlag19, 1);
}
void Before29192(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D1A, 0x21D19, kForced);
  PlayEndless(steps::SceneOf(room), 0x21D1A);
}
void Before29194(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D54, 0x21D1A, kForced);
  PlayEndless(steps::SceneOf(room), 0x21D54);
}
void DoubleAt(CRoom800002& room, uint32_t, int) { DoubleSequence(room); }
void EndCarrying(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::StopCarryingAreaTimer(steps::SceneOf(room));
}
void DoubleThenListen(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  if (CSpriteGroup* group = steps::FindGroup(steps::SceneOf(room), kCharacter5)) {
    group->SetListenClip(lookA ? 0x21D26 : 0x21D1E);
  }
}
void HandOver(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::HandOverTimedItem(steps::SceneOf(room));
}
void DoubleThenRebuild(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  steps::RebuildClip(steps::SceneOf(room), kCharacter5, lookA ? 0x21D1E : 0x21D1B,
                     lookA ? 0x81D26 : 0x81D1E, {182, 66}, 0, 1);
}
void TakeA03A1(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  steps::SceneOf(room).RemoveItem(0xA03A1, 0);
}
void Before29226(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter5);
  scene.AddItem(kItemA0342);
  steps::Show(scene, 0x108C2, 0);
  StateOf(room).SetVar(kTaken108C2, 1);
}
void Talk0D(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D0D, 0x21D10, kForced);
  PlayEndless(steps::SceneOf(room), 0x21D0D);
}
void Talk0E(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D0E, 0x21D10, kForced);
  PlayEndless(steps::SceneOf(room), 0x21D0E);
}

// After the lines.
void After29192(CRoom800002& room, uint32_t, int) { Stop(steps::SceneOf(room), 0x21D1A); }
void After29194(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  Stop(scene, 0x21D54);
  Stop(scene, 0x21D19);
  steps::Swap(scene, 0x21D19, 0x21D54, kForced);
}
void AfterTalk(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x21D10, 1, kForced);
  steps::ShowAll(scene, {0x21D0D, 0x21D0E}, 0, kForced);
  Stop(scene, 0x21D0D);
  Stop(scene, 0x21D0E);
}
void After29016(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x108C5);
  steps::Show(steps::SceneOf(room), 0x108C4, 1);
}
void After29149(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x21D52, 0x21D53, kForced);
  PlayGesture52(room, 1);
  steps::Swap(scene, 0x21D53, 0x21D52, kForced);
}
void After29200(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0341);
  steps::Show(scene, 0x21D52, 1, kForced);
  steps::ShowAll(scene, {0x21D53, 0x21D11}, 0, kForced);
  PlayGesture52(room, 0);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter3);
  steps::Swap(scene, 0x21D53, 0x21D52, kForced);
}
void After38007(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D34, 0x21D35, 6, 3}});
}
void After38012(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room,
               {{0x21D08, 0x21D01, 3, 5}, {0x21D07, 0x21D08, 3, 3}, {0x21D0A, 0x21D07, 3, 3}});
}
void After38017(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D47, 0x21D48, 3, 3}});
}
void After38020(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(VarHubConversationADone, 1);
}
void After38026(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D32, 0x21D33, 3, 3}});
}
void After38030(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D05, 0x21D03, 3, 5}, {0x21D02, 0x21D05, 3, 3}});
}
void After38033(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D42, 0x21D45, 3, 3}});
}
void After38039(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0347);
  scene.SetTextEnabled(29054, false);
  StateOf(room).SetVar(VarHubConversationBDone, 1);
}
void After27094(CRoom800002& room, uint32_t, int) { steps::CutsceneInterlude(room); }
void After29243(CRoom800002& room, uint32_t, int) { area80::SharedHook29243(steps::SceneOf(room)); }
// The counterpart of the shared hook of line 29243: whichever of the two
// lines comes second opens line 29270.
void After29158(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(StoryFlag24, 1);
  const bool after29243 = StateOf(room).GetVar(StoryFlag20) == 1;
  steps::SceneOf(room).SetTextEnabled(after29243 ? 29270 : 29160, true);
}
void HeroSays29162(CRoom800002& room, uint32_t, int) { steps::SceneOf(room).HeroSay(29162); }

constexpr uint32_t k29018[] = {29018};
constexpr uint32_t k29162Also[] = {29188, 29284};
constexpr uint32_t k29166Also[] = {29196, 29279};
constexpr uint32_t k29192Also[] = {29275};
constexpr uint32_t k29194Also[] = {29277};
constexpr uint32_t k29214[] = {29214};
constexpr uint32_t k29222[] = {29222};
constexpr uint32_t k29236[] = {29236};
constexpr uint32_t k29240[] = {29240};
constexpr uint32_t kTalk0DAlso[] = {38006, 38011, 38025};
constexpr uint32_t kTalk0EAlso[] = {38023};
constexpr uint32_t kAfterTalkAlso[] = {38004, 38006, 38011, 38023, 38025};
constexpr uint32_t k29283[] = {29283};
constexpr uint32_t kHeroSayAlso[] = {29170, 29172, 29174, 29176, 29178, 29180, 29182, 29184};

const Hook kBefore800002[] = {
    {29016, 29016, steps::kAnyLine, &Before29016, k29018},
    {29039, 29039, steps::kAnyLine, &Before29039},
    {29046, 29046, steps::kAnyLine, &Before29046},
    {29149, 29149, steps::kAnyLine, &Before29149},
    {29162, 29162, steps::kAnyLine, &Before29162, k29162Also},
    {29166, 29166, steps::kAnyLine, &Before29166, k29166Also},
    {29192, 29192, steps::kAnyLine, &Before29192, k29192Also},
    {29194, 29194, steps::kAnyLine, &Before29194, k29194Also},
    {29211, 29211, 0, &DoubleAt, k29214},
    {29211, 29211, 1, &EndCarrying, k29214},
    {29217, 29217, 0, &DoubleThenListen, k29222},
    {29217, 29217, 1, &HandOver, k29222},
    {29231, 29231, 0, &DoubleThenRebuild, k29236},
    {29231, 29231, 1, &TakeA03A1, k29236},
    {29226, 29226, steps::kAnyLine, &Before29226, k29240},
    {38002, 38002, steps::kAnyLine, &Talk0D, kTalk0DAlso},
    {38004, 38004, steps::kAnyLine, &Talk0E, kTalk0EAlso},
};

const Hook kAfter800002[] = {
    {29192, 29192, steps::kAnyLine, &After29192, k29192Also},
    {29194, 29194, steps::kAnyLine, &After29194, k29194Also},
    {38002, 38002, steps::kAnyLine, &AfterTalk, kAfterTalkAlso},
    {29016, 29016, steps::kAnyLine, &After29016, k29018},
    {29149, 29149, steps::kAnyLine, &After29149},
    {29200, 29200, steps::kAnyLine, &After29200, k29283},
    {38007, 38007, steps::kAnyLine, &After38007},
    {38012, 38012, steps::kAnyLine, &After38012},
    {38017, 38017, steps::kAnyLine, &After38017},
    {38020, 38020, steps::kAnyLine, &After38020},
    {38026, 38026, steps::kAnyLine, &After38026},
    {38030, 38030, steps::kAnyLine, &After38030},
    {38033, 38033, steps::kAnyLine, &After38033},
    {38039, 38039, steps::kAnyLine, &After38039},
    {27094, 27094, steps::kAnyLine, &After27094},
    {area80::kLineSharedHook, area80::kLineSharedHook, steps::kAnyLine, &After29243},
    {29158, 29158, steps::kAnyLine, &After29158},
    {29168, 29168, steps::kAnyLine, &HeroSays29162, kHeroSayAlso},
};

}  // namespace
}  // namespace room800002

int CRoom800002::HandleObjects(const CRoomEvent& event) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (Used(event, 0x108C6)) steps::PickUpItem(*this, kPickUp108C6);
  if (Used(event, 0x108C3)) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, kStop108C3.x, kStop108C3.y);
    scene.AddItem(kItemA0343);
    steps::Show(scene, 0x108C3, 0);
    GetGameState()->SetVar(kTaken108C3, 1);
  }
  for (const Look* look : {&kLookA, &kLookB}) {
    if (steps::TakePending(scene, look->request, kCharacter5)) ApplyLook(scene, *look);
  }
  return area80::CallToRoom800007(*this);
}

int CRoom800002::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks<CRoom800002>(*this, room800002::kBefore800002, lineIndex, textId);
  return 1;
}

int CRoom800002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks<CRoom800002>(*this, room800002::kAfter800002, lineIndex, textId);
  return 1;
}
