// Room 0x200001's scripts: the walk-map puzzle on the bottom strip and the
// upper rectangle, the character's reaction, the scenes that lines leave
// pending, the exit and the scripted departure to the travel map, the
// character drawn in front of or behind the hero, and the line hooks.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room200001.h"
#include "rooms/small_areas/Room200001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room200001 {
namespace {

// No hero-inside test: a tap always walks to the exit's point.
const CExit kExits[] = {
    {.rect = {0, 70, 53, 124}, .walkPoint = {41, 133}, .target = kMap, .cursor = 9}};

// Map swapping stops once kLastState or kGone is nonzero; e.g. kLastState 1 after the last-state
// scene ends the puzzle.
bool PuzzleHolds(CGameState& state) {
  return state.GetVar(kLastState) == 0 && state.GetVar(kGone) == 0;
}

// The end of each pending scene: input back, and the line it leads to.
void SayEnabled(CScene& scene, uint32_t line) {
  // The line is enabled before the hero says it; each pending scene and the three-line check end
  // here.
  scene.SetTextEnabled(line, true);
  scene.HeroSay(line);
}

// The character reacts to the hero's first step onto the strip: the hero
// turns toward it (the turn takes the place of the walk unless he already
// faces right) and the reaction plays on while he speaks.
void React(CScene& scene) {
  steps::InputOff(scene);
  steps::Swap(scene, kReaction, kFirstIdle);
  // The reaction clip plays once at 4 frames per second; if it isn't found only the play is
  // skipped, and the walk, turn and map change still run.
  if (CAnimSprite* clip = steps::FindClip(scene, kReaction)) {
    clip->SetRepeatCount(1);
    clip->SetFps(4);
    clip->Play(PLAY_PLAYING);
  }
  steps::SendHeroTo(scene, 230, 210);
  steps::FaceHero(scene, 90);
  steps::ChooseWalkMap(scene, kStripWalkMap);
  scene.GetGameState()->SetVar(kOnUpper, 0);
  steps::InputOn(scene);
  scene.HeroSay(22121);
}

// The character's last state, after line 22134.
void PlayLastState(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  // Each wait step holds the rest until that frame or clip end, so the scene plays in this order.
  steps::Swap(scene, kLastScene, kIdle, steps::kForced);
  steps::PlayClip(scene, kLastScene, {.repeat = 1, .fps = 7});
  steps::WaitForFrame(room, kLastScene, 2);
  // At frame 2 the hero is back and his own clip and shadow are hidden again.
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroClip, 0, steps::kForced);
  steps::Show(scene, kHeroShadow, 0);
  steps::WaitForFrame(room, kLastScene, 31);
  steps::Show(scene, kLastPicture, 1, steps::kForced);
  steps::WaitForClip(room, kLastScene);
  // Clip 0x21604, the id of kLastSceneEnd, is shown as the first clip ends, the first clip and
  // 0x21603 are hidden, then 0x21604 plays twice at 7 frames per second before the last clip
  // replaces it.
  steps::Show(scene, 0x21604, 1, steps::kForced);
  steps::ShowAll(scene, {0x21603, kLastScene}, 0, steps::kForced);
  steps::Show(scene, 0x21604, 1);
  steps::PlayClipAndWait(room, 0x21604, {.repeat = 2, .fps = 7});
  steps::Swap(scene, kLastClip, 0x21604, steps::kForced);
  // Repeat and speed are set on the clip itself, so PlayClipAndWait below takes no options.
  if (CAnimSprite* clip = steps::FindClip(scene, kLastClip)) {
    clip->SetRepeatCount(1);
    clip->SetFps(10);
  }
  // The sound loops only while the last clip plays.
  steps::PlaySoundLooped(scene, 0xD0282, 1);
  steps::PlayClipAndWait(room, kLastClip);
  steps::StopSound(scene, 0xD0282);
  UseMapWithBands(scene, kUpperWalkMap);
  // The hatch's walk point and then the character's at (183, 228) facing 135 are set after the
  // upper walk map.
  HatchOpenWalkPoint(scene);
  const steps::WalkPointRow character[] = {{kCharacter, {183, 228}, 135}};
  steps::SetWalkPoints(scene, character);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(0x2161C);
  room.GetGameState()->SetVar(kLastState, 1);
  steps::InputOn(scene);
  SayEnabled(scene, 22136);
}

// Idle to 0x2160B to 0x2160C, each swap replacing the clip the step before left visible; change B
// starts from 0x2160C.
void PlayChangeA(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, 0x2160B, kIdle, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, 0x2160C, 0x2160B, {.repeat = 1, .fps = 4});
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(0x2161E);
  steps::InputOn(scene);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetTalkPoint(105, 45);
  SayEnabled(scene, 22072);
}

// From 0x2160C back to 0x2160A, with the plain listen clip.
void PlayChangeB(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, 0x2160A, 0x2160C, {.repeat = 1, .fps = 4});
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(kListen);
  steps::InputOn(scene);
  SayEnabled(scene, 22075);
}

// 0x2160A to 0x2160B, then 0x2160D is left standing and also used as the listen clip.
void PlayChangeC(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, 0x2160B, 0x2160A, {.repeat = 1, .fps = 4});
  steps::Swap(scene, 0x2160D, 0x2160B, steps::kForced);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(0x2160D);
  steps::InputOn(scene);
  SayEnabled(scene, 22079);
}

void PlayChangeD(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  // Only frames 9 to 14 of 0x2160A play before the idle returns, ending the chain where change A
  // began.
  steps::SetFrameList(scene, 0x2160A, {9, 10, 11, 12, 13, 14});
  steps::SwapAndPlay(room, 0x2160A, 0x2160D, {.repeat = 1, .fps = 4});
  steps::Swap(scene, kIdle, 0x2160A, steps::kForced);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter)) group->SetListenClip(kListen);
  steps::InputOn(scene);
  SayEnabled(scene, 22081);
}

// The scenes that lines leave pending, in their order, each once the
// character is out of the conversation.
struct PendingScene {
  uint32_t flag;
  void (*play)(CRoom& room);
};
// Checked in this order on every event; several due flags all play in the same call.
constexpr PendingScene kPendingScenes[] = {{kLastStateDue, &PlayLastState},
                                           {kChangeADue, &PlayChangeA},
                                           {kChangeBDue, &PlayChangeB},
                                           {kChangeCDue, &PlayChangeC},
                                           {kChangeDDue, &PlayChangeD}};

constexpr uint32_t kSaidFlags[] = {kSaidFirstOfThree, kSaidSecondOfThree, kSaidThirdOfThree};

// Flags set here are consumed by the event handlers on later events.
void SetFlag(CRoom200001& room, uint32_t flag) { room.GetGameState()->SetVar(flag, 1); }

// The lines that follow the character's reaction wait until it has played
// out.
void WaitForTheReaction(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Waits only while the reaction clip shows and kReacted, set by OnEventSync at its end, is still
  // 0.
  if (room.GetGameState()->GetVar(kReacted) == 0 && steps::IsVisible(scene, kReaction)) {
    steps::WaitForClip(room, kReaction);
  }
}

void HeroOpensTheHatch(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHatch);
  // A missing hatch clip skips only its direction, repeat and play; the flag, sound, wait, removal
  // and walk-map change still happen.
  CAnimSprite* hatch = steps::FindClip(scene, kHatch);
  if (hatch != nullptr) hatch->SetDirection(0);
  room.GetGameState()->SetVar(kOpened, 1);
  if (hatch != nullptr) {
    hatch->SetRepeatCount(1);
    hatch->Play(PLAY_PLAYING);
  }
  steps::PlaySound(scene, 0xD0284);
  steps::WaitForClip(room, kHatch);
  // After the clip ends the hatch stops being interactive and the open walk map with bands is
  // used.
  scene.RemoveInteractive(kHatch, 0);
  UseMapWithBands(scene, kOpenWalkMap);
  HatchOpenWalkPoint(scene);
}

void HeroTakesTheItems(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Two walks in this order, then both items, the given flag and the news that HandleExits settles
  // later.
  steps::WalkHeroTo(room, 72, 232);
  steps::WalkHeroTo(room, 49, 212);
  scene.AddItem(0xA0261);
  scene.AddItem(0xA0262);
  room.GetGameState()->SetVar(kRoom200001GaveItems, 1);
  steps::AnnounceNews(scene, VarNewsPending);
}

void HeroTurnsToTheCharacter(CRoom200001& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

using Hook = steps::LineHook<CRoom200001>;
constexpr uint32_t kTextsAskingTheWay[] = {22021, 22022, 22023, 22024};

constexpr Hook kLineActions[] = {
    {{22002, 22006, 22121, 22132}, WaitForTheReaction},
    {22122, HeroOpensTheHatch},
    {22124, HeroTakesTheItems, 0},
    {22121, HeroTurnsToTheCharacter},
};

void HatchSounds(CRoom200001& room, uint32_t, int) {
  steps::PlaySound(steps::SceneOf(room), 0xD0283);
}

// The hero's own animation; he stays hidden until the scene of the
// character's last state shows him again.
void HeroPlaysHisOwnAnimation(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The hero is hidden between showing his own clip, with his shadow when shadows are on, and
  // playing it; PlayLastState undoes this at its frame 2.
  steps::Show(scene, kHeroClip, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kHeroShadow, 1);
  steps::ShowHero(scene, 0);
  steps::Show(scene, kHeroClip, 1);
  steps::PlayClipAndWait(room, kHeroClip, {.repeat = 1, .fps = 7});
  scene.RemoveItem(0xA00E5, 0);
  // Talk point (147, 130) for the character from this line on.
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetTalkPoint(147, 130);
}

void LastStateFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kLastStateDue); }

void HeroStopsAskingTheWay(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SwitchTexts(scene, kTextsAskingTheWay, false);
  scene.HeroSay(22025);
}

void ChangeAFollows(CRoom200001& room, uint32_t, int) {
  // Input goes off at once; WalkMapScript turns it off again before playing change A.
  steps::InputOff(steps::SceneOf(room));
  SetFlag(room, kChangeADue);
}

void ChangeBFollows(CRoom200001& room, uint32_t, int) {
  SetFlag(room, kChangeBDue);
  if (CSprite* group = steps::FindSprite(steps::SceneOf(room), kCharacter)) {
    group->SetTalkPoint(176, 112);
  }
}

void ChangeCFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeCDue); }

void ChangeDFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeDDue); }

void HeroWalksToTheHatch(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroToObject(room, kHatch);
}

void HeroWalksToTheWayOut(CRoom200001& room, uint32_t, int) {
  // The walk goes to the exit's point (41, 133) before kDepartureDue, which HandleExits turns into
  // the departure.
  steps::WalkHeroTo(room, 41, 133);
  SetFlag(room, kDepartureDue);
}

void FirstOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidFirstOfThree); }

void SecondOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidSecondOfThree); }

void ThirdOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidThirdOfThree); }

void HeroStepsUp(CRoom200001& room, uint32_t, int) {
  // The upper map is chosen before the walk so the walk uses it.
  steps::ChooseWalkMap(steps::SceneOf(room), kUpperWalkMap);
  steps::WalkHeroTo(room, 190, 227);
}

void HeroTurnsDown(CRoom200001& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 180); }

void HeroStepsBackToTheStrip(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroTo(room, 230, 210);
  // Clearing kOnUpper lets the upper-rectangle test fire again.
  room.GetGameState()->SetVar(kOnUpper, 0);
  steps::ChooseWalkMap(steps::SceneOf(room), kStripWalkMap);
}

// The hero goes on with the line that follows.
void HeroSaysTheNextLine(CRoom200001& room, uint32_t textId, int) {
  // 22064 leads to 22065 and 22065 to 22066.
  steps::SceneOf(room).HeroSay(textId + 1);
}

// Range(22021, 22023) hooks each of those three lines.
constexpr Hook kLinesDone[] = {
    {22124, HatchSounds, 2},      {22132, HeroPlaysHisOwnAnimation},
    {22134, LastStateFollows, 1}, {steps::Texts::Range(22021, 22023), HeroStopsAskingTheWay},
    {22071, ChangeAFollows, 1},   {22074, ChangeBFollows, 1},
    {22078, ChangeCFollows, 1},   {22080, ChangeDFollows, 1},
    {22126, HeroWalksToTheHatch}, {22130, HeroWalksToTheWayOut},
    {22059, FirstOfThreeSaid},    {22061, SecondOfThreeSaid},
    {22063, ThirdOfThreeSaid},    {22093, HeroStepsUp},
    {22095, HeroTurnsDown},       {22096, HeroStepsBackToTheStrip},
    {22064, HeroSaysTheNextLine}, {22065, HeroSaysTheNextLine},
};

}  // namespace
}  // namespace room200001

int CRoom200001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  // WalkMapScript here only returns 1, so the exits always run; a zero from them is passed on.
  if (WalkMapScript(event) == 0 || HandleExits(event) == 0) return 0;
  return 1;
}

int CRoom200001::WalkMapScript(const CRoomEvent& event) {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Read once, so all branches go by the hero's position when the event came, even after React or
  // the stop.
  const bool onStrip = steps::HeroIn(scene, kStrip);
  if (onStrip && PuzzleHolds(state)) {
    // Back from the upper rectangle (kOnUpper 1), the hero stops, gets the strip map and says
    // 22121; kOnUpper is cleared first so this runs once per return.
    if (state.GetVar(kReacted) != 0) {
      if (state.GetVar(kOnUpper) == 1) {
        state.SetVar(kOnUpper, 0);
        if (CActor* hero = scene.GetHero()) hero->SetAction(ACTOR_DO_STOP);
        steps::ChooseWalkMap(scene, kStripWalkMap);
        scene.HeroSay(22121);
      }
    } else if (!steps::IsVisible(scene, kReaction)) {
      React(scene);
    }
  }
  if (onStrip) {
    if (!steps::IsItemEvent(event.type) && steps::InRect(kStrip, event.wx, event.wy) &&
        steps::IsTap(event.type)) {
      scene.SetInterrupted(0);
      if (PuzzleHolds(state) && state.GetVar(kReacted) == 1) {
        steps::WalkHeroTo(*this, 230, 210);
        scene.HeroSay(22121);
      }
    }
    if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kHatch) scene.HeroSay(22121);
  }
  // Example: the hero at (180, 130), inside kUpper {162, 117, 215, 157}, with kOnUpper 0 sets it
  // to 1 and picks the upper map; further events there change nothing.
  if (steps::HeroIn(scene, kUpper) && PuzzleHolds(state) && state.GetVar(kReacted) == 1 &&
      state.GetVar(kOnUpper) == 0) {
    state.SetVar(kOnUpper, 1);
    steps::ChooseWalkMap(scene, kUpperWalkMap);
  }
  for (const PendingScene& pending : kPendingScenes) {
    // Each taken flag turns input off; its scene turns input back on at the end.
    if (!steps::TakePending(scene, pending.flag, kCharacter)) continue;
    steps::InputOff(scene);
    pending.play(*this);
  }
  bool allSaid = true;
  // E.g. flags 1, 1, 0 leave allSaid false; 1, 1, 1 clear all three before 22064, so it is said
  // once per full set.
  for (uint32_t flag : kSaidFlags) allSaid = allSaid && state.GetVar(flag) != 0;
  if (allSaid) {
    for (uint32_t flag : kSaidFlags) state.SetVar(flag, 0);
    SayEnabled(scene, 22064);
  }
  return 1;
}

int CRoom200001::HandleExits(const CRoomEvent& event) {
  using namespace room200001;
  // Zero means the room was left; nothing below runs.
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  if (steps::ScriptedDeparture(
          *this, {.trigger = kDepartureDue, .target = kMap, .character = kCharacter}) == 0) {
    return 0;
  }
  CScene& scene = steps::SceneOf(*this);
  steps::SettleNews(scene, VarNewsPending, kNewsFlag);
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kHatch &&
      GetGameState()->GetVar(kLastState) == 1) {
    steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kHatch);
    scene.HeroSay(22108);
  }
  return 1;
}

int CRoom200001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room200001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The reaction ends here: kReacted becomes 1 and the idle replaces the reaction clip.
  if (steps::ClipDone(scene, kReaction)) {
    state.SetVar(kReacted, 1);
    steps::Swap(scene, kIdle, kReaction);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  // The character in front of the hero above row 192, behind him below it;
  // the layer changes only as he crosses the row.
  if (steps::HeroIn(scene, {0, 0, 320, 192})) {
    // Two flags so the layer is set once per crossing: e.g. the hero at y 200 sets kHeroBelow and
    // layer 10 once, and only going above row 192 sets 33000 again.
    if (state.GetVar(kHeroAbove) == 0) {
      state.SetVar(kHeroAbove, 1);
      state.SetVar(kHeroBelow, 0);
      steps::SetLayer(scene, kCharacter, 33000);
    }
  } else if (state.GetVar(kHeroBelow) == 0) {
    state.SetVar(kHeroBelow, 1);
    state.SetVar(kHeroAbove, 0);
    steps::SetLayer(scene, kCharacter, 10);
  }
  return 1;
}

int CRoom200001::OnLineAction(int lineIndex, uint32_t textId, int) {
  // The hook runner's result is ignored; both line handlers here always return 1.
  steps::RunLineHooks(*this, room200001::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom200001::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room200001::kLinesDone, lineIndex, textId);
  return 1;
}
