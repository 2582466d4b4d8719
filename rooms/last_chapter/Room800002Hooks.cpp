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

constexpr steps::PickUp kPickUpLeftPicture = {
    .object = 0x108C6, .item = kItemA0344, .flag = kTaken108C6, .gesture = ACTOR_DO_GESTURE_3};
// Picture 0x108C3 is reached from where the hero stops, facing as he is.
constexpr POINT kStopAtLowPicture = {125, 182};
// Pictures 0x108C7 to 0x108CA are reached from here.
constexpr POINT kStopAtMiddlePictures = {261, 141};

bool Used(const CRoomEvent& event, uint32_t object) {
  return event.type == EVT_USE && static_cast<uint32_t>(event.a) == object;
}

CGameState& StateOf(CRoom800002& room) { return *room.GetGameState(); }

// A clip stopped.
void Stop(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// The third character's clip 0x21D52 played once forward or backward.
void PlayTheThirdsGesture(CRoom800002& room, int direction) {
  if (CAnimSprite* clip = steps::FindClip(steps::SceneOf(room), 0x21D52)) {
    clip->SetDirection(direction);
  }
  steps::Show(steps::SceneOf(room), 0x21D52, 1);
  steps::PlayClipAndWait(room, 0x21D52, {.repeat = 1, .fps = 5});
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
  steps::Show(scene, kDoubleClip, 1);
  steps::PlayClipAndWait(room, kDoubleClip, {.repeat = 1, .fps = 12});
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
void HeroReplacesTheLeftPicture(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x108C5);
  steps::Swap(steps::SceneOf(room), 0x108C6, 0x108C5);
  StateOf(room).SetVar(kChanged108C4, 1);
}
void HeroUncoversTheMiddlePictures(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStopAtMiddlePictures.x, kStopAtMiddlePictures.y);
  steps::ShowAll(scene, {0x108C7, 0x108C9, 0x108C8}, 1);
  steps::Show(scene, 0x108CA, 0);
  StateOf(room).SetVar(kUncovered108C7, 1);
}
void HeroTakesTheUncoveredItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStopAtMiddlePictures.x, kStopAtMiddlePictures.y);
  scene.AddItem(kItemA0345);
  steps::Show(scene, 0x108C9, 0);
  StateOf(room).SetVar(kTaken108C9, 1);
}
void TheThirdBeginsItsGesture(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D52, 0x21D53, kForced);
  PlayTheThirdsGesture(room, 0);
}
void TheThirdsSceneBegins(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 0);
  steps::Show(scene, 0x108C1, 0, kForced);
  steps::ShowAll(scene, {kScene29162Clip, 0x21D19}, 1, kForced);
  steps::ShowAll(scene, {0x21D11, 0x21D15, 0x21D53}, 0, kForced);
  steps::PlayClip(scene, 0x21D19, {.repeat = 0});
  StateOf(room).SetVar(kScene29162, 1);
}
void TheThirdsSceneEnds(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x108C1, 1);
  steps::Show(scene, 0x21D53, 1, kForced);
  steps::ShowAll(scene, {kScene29162Clip, 0x21D19, 0x21D54}, 0, kForced);
  StateOf(room).SetVar(kScene29162, 0);
  if (StateOf(room).GetVar(StoryFlag19) == 0) StateOf(room).SetVar(StoryFlag19, 1);
}
void TheSceneTakesItsSecondPose(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D1A, 0x21D19, kForced);
  steps::PlayClip(steps::SceneOf(room), 0x21D1A, {.repeat = 0});
}
void TheSceneTakesItsThirdPose(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D54, 0x21D1A, kForced);
  steps::PlayClip(steps::SceneOf(room), 0x21D54, {.repeat = 0});
}
void TheDoubleHandsOver(CRoom800002& room, uint32_t, int) { DoubleSequence(room); }
void TheRoomsStopCarryingTheTime(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::StopCarryingAreaTimer(steps::SceneOf(room));
}
void TheDoubleHandsOverAndTheFifthListens(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  if (CSpriteGroup* group = steps::FindGroup(steps::SceneOf(room), kCharacter5)) {
    group->SetListenClip(lookA ? 0x21D26 : 0x21D1E);
  }
}
void TheTimedItemIsHandedOver(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::HandOverTimedItem(steps::SceneOf(room));
}
void TheDoubleHandsOverAndTheFifthRests(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  steps::RebuildClip(steps::SceneOf(room), kCharacter5, lookA ? 0x21D1E : 0x21D1B,
                     lookA ? 0x81D26 : 0x81D1E, {182, 66}, 0, 1);
}
void HeroGivesUpTheThirdItem(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  steps::SceneOf(room).RemoveItem(0xA03A1, 0);
}
void HeroTakesTheItemBesideTheFifth(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter5);
  scene.AddItem(kItemA0342);
  steps::Show(scene, 0x108C2, 0);
  StateOf(room).SetVar(kTaken108C2, 1);
}
void TheSecondSpeaksInItsFirstClip(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D0D, 0x21D10, kForced);
  steps::PlayClip(steps::SceneOf(room), 0x21D0D, {.repeat = 0});
}
void TheSecondSpeaksInItsSecondClip(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), 0x21D0E, 0x21D10, kForced);
  steps::PlayClip(steps::SceneOf(room), 0x21D0E, {.repeat = 0});
}

// After the lines.
void TheSecondPoseStops(CRoom800002& room, uint32_t, int) { Stop(steps::SceneOf(room), 0x21D1A); }
void TheSceneTakesItsFirstPoseAgain(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  Stop(scene, 0x21D54);
  Stop(scene, 0x21D19);
  steps::Swap(scene, 0x21D19, 0x21D54, kForced);
}
void TheSecondListensAgain(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x21D10, 1, kForced);
  steps::ShowAll(scene, {0x21D0D, 0x21D0E}, 0, kForced);
  Stop(scene, 0x21D0D);
  Stop(scene, 0x21D0E);
}
void HeroShowsTheChangedPicture(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, 0x108C5);
  steps::Show(steps::SceneOf(room), 0x108C4, 1);
}
void TheThirdEndsItsGesture(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x21D52, 0x21D53, kForced);
  PlayTheThirdsGesture(room, 1);
  steps::Swap(scene, 0x21D53, 0x21D52, kForced);
}
void TheThirdGivesItsItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0341);
  steps::Show(scene, 0x21D52, 1, kForced);
  steps::ShowAll(scene, {0x21D53, 0x21D11}, 0, kForced);
  PlayTheThirdsGesture(room, 0);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter3);
  steps::Swap(scene, 0x21D53, 0x21D52, kForced);
}
void TheFourthReacts(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D34, 0x21D35, 6, 3}});
}
void TheFirstReacts(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room,
               {{0x21D08, 0x21D01, 3, 5}, {0x21D07, 0x21D08, 3, 3}, {0x21D0A, 0x21D07, 3, 3}});
}
void TheSeventhReacts(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D47, 0x21D48, 3, 3}});
}
void ConversationAEnds(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(VarHubConversationADone, 1);
}
void TheFourthReactsAgain(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D32, 0x21D33, 3, 3}});
}
void TheFirstReactsAgain(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D05, 0x21D03, 3, 5}, {0x21D02, 0x21D05, 3, 3}});
}
void TheSeventhReactsAgain(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{0x21D42, 0x21D45, 3, 3}});
}
void ConversationBEndsWithItsItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0347);
  scene.SetTextEnabled(29054, false);
  StateOf(room).SetVar(VarHubConversationBDone, 1);
}
// The counterpart of the shared hook of line 29243: whichever of the two
// lines comes second opens line 29270.
void OpenTheAnswerOfTheHubsLine(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(StoryFlag24, 1);
  const bool after29243 = StateOf(room).GetVar(StoryFlag20) == 1;
  steps::SceneOf(room).SetTextEnabled(after29243 ? 29270 : 29160, true);
}
void HeroAsksForTheSceneAgain(CRoom800002& room, uint32_t, int) {
  steps::SceneOf(room).HeroSay(29162);
}

constexpr Hook kLineActions[] = {
    {{29016, 29018}, HeroReplacesTheLeftPicture},
    {29039, HeroUncoversTheMiddlePictures},
    {29046, HeroTakesTheUncoveredItem},
    {29149, TheThirdBeginsItsGesture},
    {{29162, 29188, 29284}, TheThirdsSceneBegins},
    {{29166, 29196, 29279}, TheThirdsSceneEnds},
    {{29192, 29275}, TheSceneTakesItsSecondPose},
    {{29194, 29277}, TheSceneTakesItsThirdPose},
    {{29211, 29214}, TheDoubleHandsOver, 0},
    {{29211, 29214}, TheRoomsStopCarryingTheTime, 1},
    {{29217, 29222}, TheDoubleHandsOverAndTheFifthListens, 0},
    {{29217, 29222}, TheTimedItemIsHandedOver, 1},
    {{29231, 29236}, TheDoubleHandsOverAndTheFifthRests, 0},
    {{29231, 29236}, HeroGivesUpTheThirdItem, 1},
    {{29226, 29240}, HeroTakesTheItemBesideTheFifth},
    {{38002, 38006, 38011, 38025}, TheSecondSpeaksInItsFirstClip},
    {{38004, 38023}, TheSecondSpeaksInItsSecondClip},
};

constexpr Hook kLinesDone[] = {
    {{29192, 29275}, TheSecondPoseStops},
    {{29194, 29277}, TheSceneTakesItsFirstPoseAgain},
    {{38002, 38004, 38006, 38011, 38023, 38025}, TheSecondListensAgain},
    {{29016, 29018}, HeroShowsTheChangedPicture},
    {29149, TheThirdEndsItsGesture},
    {{29200, 29283}, TheThirdGivesItsItem},
    {38007, TheFourthReacts},
    {38012, TheFirstReacts},
    {38017, TheSeventhReacts},
    {38020, ConversationAEnds},
    {38026, TheFourthReactsAgain},
    {38030, TheFirstReactsAgain},
    {38033, TheSeventhReactsAgain},
    {38039, ConversationBEndsWithItsItem},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
    {29158, OpenTheAnswerOfTheHubsLine},
    {{29168, 29170, 29172, 29174, 29176, 29178, 29180, 29182, 29184}, HeroAsksForTheSceneAgain},
};

}  // namespace
}  // namespace room800002

int CRoom800002::HandleObjects(const CRoomEvent& event) {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (Used(event, 0x108C6)) steps::PickUpItem(*this, kPickUpLeftPicture);
  if (Used(event, 0x108C3)) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, kStopAtLowPicture.x, kStopAtLowPicture.y);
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
  steps::RunLineHooks(*this, room800002::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom800002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800002::kLinesDone, lineIndex, textId);
  return 1;
}
