// Room 0x80003's scripts: the hero given back after the second character's
// scene, the exit to room 0x80002, what OnEventSync keeps in step every
// frame, and the line hooks that carry the room's story.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80003.h"
#include "rooms/small_areas/Room80003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80003 {
namespace {

// The room's single exit, read both by HandleExits for clicks and by ShowExitCursors for the
// cursor: inside the rectangle {0, 94, 35, 147} the hero walks to (27, 198) and leaves for room
// 0x80002 with cursor 9.
const CExit kExits[] = {
    {.rect = {0, 94, 35, 147}, .walkPoint = {27, 198}, .target = 0x80002, .cursor = 9}};

// The layer of 0x21312 while the long clip reaches over it, and after.
constexpr uint32_t kBehindLayer = 20;
constexpr uint32_t kFrontLayer = 0x8106;

// The main character's chain of clips before lines 19227, 19231, 19251 and
// 19256; the long ending has it knock something over with a sound.
void ClipChain(CRoom& room, bool longEnding) {
  // The chain start clip replaces the listen clip and plays once at 5 fps; the side animation
  // 0x21310 is shown and started only after that wait on the start clip.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, 0x2130C, kListen, steps::kForced);
  steps::PlayClip(scene, 0x2130C, {.repeat = 1, .fps = 5});
  steps::WaitForFrame(room, 0x2130C, 0, WAIT_LAST);
  steps::Show(scene, 0x21310, 1);
  steps::PlayClip(scene, 0x21310, {.repeat = 0, .fps = 5, .direction = 1});
  steps::WaitForClip(room, 0x2130C);
  // The middle clip replaces the start clip with repeat 5, and both endings below hide the side
  // animation, so it shows only during the start and middle clips.
  steps::SwapAndPlay(room, 0x2130A, 0x2130C, {.repeat = 5, .fps = 5});
  if (longEnding) {
    steps::Swap(scene, 0x21309, 0x2130A, steps::kForced);
    steps::Show(scene, 0x21310, 0);
    steps::PlayClip(scene, 0x21309, {.repeat = 1, .fps = 10});
    steps::PlaySound(scene, 0xD0223);
    steps::WaitForClip(room, 0x21309);
    // After the knock clip, 0x21307 replaces it, so both endings finish on 0x21307; that is what
    // lets the last step swap the listen clip back in from 0x21307.
    steps::SwapAndPlay(room, 0x21307, 0x21309, {.repeat = 1, .fps = 5});
  } else {
    steps::Swap(scene, 0x21307, 0x2130A, steps::kForced);
    steps::Show(scene, 0x21310, 0);
    steps::PlayClipAndWait(room, 0x21307, {.repeat = 1, .fps = 5});
  }
  steps::Swap(scene, kListen, 0x21307, steps::kForced);
}

// A main-character clip shown in place of its idle, talking and listen
// clips, played once and waited for.
void MainClipOnce(CRoom& room, uint32_t clip) {
  // The repeat is set before the clip is shown. The idle, talking and listen clips are hidden, so
  // only this clip stands for the main character until the caller swaps its follow-up clip in.
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, clip, {.repeat = 1});
  steps::Show(scene, clip, 1, steps::kForced);
  steps::ShowAll(scene, {kFirstIdle, kTalking, kListen}, 0, steps::kForced);
  steps::PlayClipAndWait(room, clip);
}

// The hero at the stand-in, working it: with the gesture's sound when he
// first puts it in place.
void WorkStandIn(CRoom& room, bool withSound) {
  if (withSound) steps::PlaySound(steps::SceneOf(room), 0xD0224);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 140, 0);
}

void MainCharacterHandsOver(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  MainClipOnce(room, 0x21303);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SwapAndPlay(room, 0x21304, 0x21303, {.repeat = 1});
  steps::Swap(scene, kFirstIdle, 0x21304, steps::kForced);
  steps::PlayClip(scene, kFirstIdle);
  scene.AddItem(0xA0202);
}

// After lines 19221 and 19244: the long clip reaches over 0x21312, which
// plays backward, the hero takes the stand-in back and is handed a clip.
void MainCharacterReachesOver(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, kLongClip, {.repeat = 1, .fps = 10});
  steps::Swap(scene, kLongClip, kListen, steps::kForced);
  steps::PlayClip(scene, kLongClip);
  // At frame 18, the effect and the picture are hidden and kBackward goes behind. At frame 32,
  // kBackward starts playing with direction 1. At frame 53, it returns to the front layer and the
  // two objects reappear.
  steps::WaitForFrame(room, kLongClip, 18);
  steps::ShowAll(scene, {kEffect, kPicture}, 0);
  steps::SetLayer(scene, kBackward, kBehindLayer);
  steps::WaitForFrame(room, kLongClip, 32);
  steps::PlayClip(scene, kBackward, {.repeat = 1, .fps = 10, .direction = 1});
  steps::WaitForFrame(room, kLongClip, 53);
  steps::SetLayer(scene, kBackward, kFrontLayer);
  steps::ShowAll(scene, {kEffect, kPicture}, 1);
  steps::WaitForClip(room, kLongClip);
  steps::Swap(scene, kListen, kLongClip, steps::kForced);
  WorkStandIn(room, false);
  steps::PlayClipAndWait(room, kStandIn, {.repeat = 1, .direction = 1});
  steps::Swap(scene, kReplaced, kStandIn);
  steps::WalkHeroTo(room, 182, 215);
  steps::HeroAct(room, ACTOR_DO_TURN, 270);
  MainClipOnce(room, 0x2131C);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SwapAndPlay(room, 0x2131D, 0x2131C, {.repeat = 1});
  steps::Swap(scene, kListen, 0x2131D, steps::kForced);
  // Set last, so the flag is 1 only after every step of the sequence has run.
  room.GetGameState()->SetVar(kLongSequenceDone, 1);
}

// After line 19263 the second character's animation takes the hero's place.
void SecondCharacterTakesTheHerosPlace(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::WalkHeroTo(room, 193, 205);
  steps::HeroAct(room, ACTOR_DO_TURN, 225);
  steps::SetPlayback(scene, kDouble, {.repeat = 1});
  steps::Show(scene, kDouble, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kDouble);
  state->SetVar(kRoom20004Condition, 1);
  state->SetVar(kCarerAway, 1);
  // StoryFlag18 is the page's kHeroReplacedSceneRan.
  state->SetVar(StoryFlag18, 1);
  steps::SwitchTexts(scene, {6767u, 6766u}, false);
  steps::SwitchTexts(scene, {6387u, 6019u}, true);
  steps::SwitchTexts(scene, kAfterSceneTexts, false);
}

void HeroGesturesAtTheMainCharacter(CRoom80003& room, uint32_t, int) {
  steps::SceneOf(room).ClearSelection();
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
}

void MainCharacterListens(CRoom80003& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kListen, kFirstIdle, steps::kForced);
}

void MainCharacterRunsTheLongChain(CRoom80003& room, uint32_t, int) { ClipChain(room, true); }

void MainCharacterRunsTheShortChain(CRoom80003& room, uint32_t, int) { ClipChain(room, false); }

// kIdleLineTexts go off here, and OnEventSync switches off kIdleChangeTexts when the clip changes.
// Together the two lists make up all 22 texts of kSecondIdleTexts.
void MainCharacterTakesItsSecondIdle(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.GetGameState()->SetVar(kSecondIdle, 1);
  steps::SwitchTexts(scene, kIdleLineTexts, false);
  ShowSecondIdle(scene);
}

void HeroTakesThePicture(CRoom80003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kTakeable);
  steps::Show(steps::SceneOf(room), kTakeable, 0);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
}

using Hook = steps::LineHook<CRoom80003>;

// Hooks run while a line is acted, via OnLineAction. One text can appear in several entries: 19251
// and 19256 run both the short chain and the second idle, and 19219/19242 and 19221/19244 also
// have hooks in kLinesDone.
constexpr Hook kLineActions[] = {
    {{19217, 19229, 19240, 19253}, HeroGesturesAtTheMainCharacter},
    {{19219, 19242}, MainCharacterHandsOver},
    {{19221, 19244}, MainCharacterListens},
    {19227, MainCharacterRunsTheLongChain},
    {{19231, 19251, 19256}, MainCharacterRunsTheShortChain},
    {{19251, 19256}, MainCharacterTakesItsSecondIdle},
    {19262, HeroTakesThePicture},
};

void SwitchOnTheTopicOnce(CRoom80003& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  if (state->GetVar(StoryFlag01) != 0) return;
  state->SetVar(StoryFlag01, 1);
  steps::SceneOf(room).SetTextEnabled(19125, true);
}

// The hero answers the last of a range of lines with the line after it.
void HeroAnswersTheRange(CRoom80003& room, uint32_t, int) { steps::SceneOf(room).HeroSay(19110); }

void HeroAnswersTheLaterRange(CRoom80003& room, uint32_t, int) {
  steps::SceneOf(room).HeroSay(19271);
}

void HeroHandsOverTheItem(CRoom80003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SceneOf(room).RemoveItem(0xA0165, 0);
}

void HeroPutsTheStandInInPlace(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 139, 194);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  WorkStandIn(room, true);
  steps::Swap(scene, kStandIn, kReplaced);
  steps::PlayClipAndWait(room, kStandIn, {.repeat = 1, .direction = 0});
}

void HeroPutsThePictureBack(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 200, 217);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kTakeable);
  steps::Show(scene, kTakeable, 1);
  scene.RemoveInteractive(kTakeable, 0);
}

void SwitchOnTheLaterLineWhenBothSaid(CRoom80003& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  state->SetVar(StoryFlag29, 1);
  if (state->GetVar(StoryFlag28) == 1) steps::SceneOf(room).SetTextEnabled(13265, true);
}

// Hooks run once a line is done, via OnLineDone.
constexpr Hook kLinesDone[] = {
    {{19057, 19058}, SwitchOnTheTopicOnce},
    {steps::Texts::Range(19106, 19109), HeroAnswersTheRange},
    {steps::Texts::Range(19267, 19270), HeroAnswersTheLaterRange},
    {19207, HeroHandsOverTheItem},
    {{19219, 19242}, HeroPutsTheStandInInPlace},
    {{19221, 19244}, MainCharacterReachesOver},
    {19263, SecondCharacterTakesTheHerosPlace},
    {19272, HeroPutsThePictureBack},
    {19119, SwitchOnTheLaterLineWhenBothSaid},
};

}  // namespace
}  // namespace room80003

int CRoom80003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  // Runs before exit handling on every event; its result is not used.
  RestoreHero();
  return HandleExits(CRoomEvent{type, a, b, x, y, wx, wy});
}

int CRoom80003::RestoreHero() {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  // Nothing happens unless kGiveHeroBack is pending for kSecond; TakePending consumes it, so the
  // hero is given back once per request.
  if (!steps::TakePending(scene, kGiveHeroBack, kSecond)) return 1;
  if (CAnimSprite* clip = steps::FindClip(scene, kDouble)) clip->SetDirection(1);
  steps::PlayClipAndWait(*this, kDouble);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kDouble, 0, steps::kForced);
  steps::Show(scene, kShadow, 0);
  scene.SetTextEnabled(19272, true);
  // Enabling 19272 before the hero says it lets HeroPutsThePictureBack run when that line is done.
  scene.HeroSay(19272);
  return 1;
}

int CRoom80003::HandleExits(const CRoomEvent& event) {
  using namespace room80003;
  return ::HandleExits(*this, kExits, event);
}

int CRoom80003::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  // The second idle is shown only once kSecondIdle is set, while the first idle is still visible
  // and kMain is not locked.
  if (GetGameState()->GetVar(kSecondIdle) == 1 && steps::IsVisible(scene, kFirstIdle) &&
      !steps::IsLocked(scene, kMain)) {
    ShowSecondIdle(scene);
    steps::SwitchTexts(scene, kIdleChangeTexts, false);
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  // The effect plays once, rests 800 ms hidden, and plays again.
  if (steps::ClipDone(scene, kEffect)) {
    steps::Show(scene, kEffect, 0);
    if (CAnimSprite* effect = steps::FindClip(scene, kEffect))
      effect->SetFrame(effect->FirstFrame());
    if (auto* timer = steps::FindTimer(scene, kTimer)) timer->Start(800);
  }
  // This repeats MainCharacterReachesOver's frame-18 layer change on each frame the long clip
  // shows frame 18.
  if (steps::IsVisible(scene, kLongClip) && steps::ShowsFrame(scene, kLongClip, 18)) {
    steps::SetLayer(scene, kBackward, kBehindLayer);
  }
  if (steps::TimerExpired(scene, kTimer)) {
    steps::Show(scene, kEffect, 1);
    steps::PlayClip(scene, kEffect);
  }
  return 1;
}

// Always returns 1, whether or not a hook matched.
int CRoom80003::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80003::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom80003::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80003::kLinesDone, lineIndex, textId);
  return 1;
}
