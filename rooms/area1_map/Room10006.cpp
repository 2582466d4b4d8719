// Room 0x10006: its declarations, the building of its scene, the
// conversation it opens and leaves after, and the character's clips around
// the conversation's lines.
#include "rooms/area1_map/Room10006.h"

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10006Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10006 {

namespace {

constexpr uint32_t kVariables[] = {kTalkStarted, kTalkOver, kCameFrom10006};

constexpr uint32_t kTrack = 0xC0015;
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000015}};
constexpr uint32_t kNextRoom = 0x10002;
constexpr uint32_t kFirstLine = 37057;

// The character's clips.
constexpr uint32_t kLineClip = 0x22602;
constexpr uint32_t kLastClip = 0x22603;
constexpr uint32_t kForwardClip = 0x22604;
constexpr uint32_t kBackwardClip = 0x22613;
constexpr uint32_t kListenClip = 0x2260F;
constexpr uint32_t kAmbientClip = 0x22601;
// The object in its three states.
constexpr uint32_t kObjectClip = 0x22614;
constexpr uint32_t kRevealedPicture = 0x109D1;
constexpr uint32_t kTakenPicture = 0x109D2;
constexpr uint32_t kHum = 0xD0441;

// The character, then the room's objects: its clips first.
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, kListenClip, POINT{191, 93}}};
constexpr steps::ObjectRow kObjects[] = {
    {0x22602, 0x82602}, {0x22603, 0x82603}, {0x22604, 0x82604}, {0x22613, 0x82604},
    {0x22605, 0x82605}, {0x22606, 0x82606}, {0x22607, 0x82607}, {0x22608, 0x82608},
    {0x2260A, 0x8260A}, {0x2260B, 0x8260B}, {0x2260C, 0x8260C}, {0x2260E, 0x8260E},
    {0x2260F, 0x8260F}, {0x22610, 0x82610}, {0x22611, 0x82611}, {0x22612, 0x82612},
    {0x2260D, 0x8260D}, {0x22601, 0x82601}, {0x22614, 0x82613}, {0x109D1, 0x409D1},
    {0x109D2, 0x409D2}};

constexpr steps::MouthRow kMouths[] = {{0x22605, 0x2260C}, {0x22606, 0x2260E}, {0x22607, 0x2260F},
                                       {0x22608, 0x22610}, {0x2260A, 0x22611}, {0x2260B, 0x22612}};

// Priority on; the character (and so its clips) behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {{kCharacter, 0x06000000}, {kAmbientClip}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {156, 217}};

constexpr steps::PositionRow kPositions[] = {
    {0x22602, {207, 92}}, {0x22603, {203, 97}},  {0x22604, {162, 97}},  {0x22613, {162, 97}},
    {0x22605, {203, 97}}, {0x22606, {203, 97}},  {0x22607, {203, 97}},  {0x22608, {203, 97}},
    {0x2260A, {203, 97}}, {0x2260B, {203, 97}},  {0x2260C, {203, 97}},  {0x2260E, {203, 97}},
    {0x2260F, {203, 97}}, {0x22610, {203, 97}},  {0x22611, {203, 97}},  {0x22612, {203, 97}},
    {0x2260D, {203, 97}}, {0x22601, {169, 193}}, {0x22614, {125, 125}}, {0x109D1, {125, 125}},
    {0x109D2, {125, 125}}};

constexpr steps::LayerRow kLayers[] = {{0x22604, 33000}, {0x22613, 33000}, {0x109D1, 10}};

// Every object but the ambient clip, in the order they are made.
constexpr uint32_t kHiddenAtEnter[] = {
    0x22602, 0x22603, 0x22604, 0x22613, 0x22605, 0x22606, 0x22607, 0x22608, 0x2260A, 0x2260B,
    0x2260C, 0x2260E, 0x2260F, 0x22610, 0x22611, 0x22612, 0x2260D, 0x22614, 0x109D1, 0x109D2};

// Before the first line the character plays its clip, the hero turning
// toward it on the way.
void OpenTalk(CRoom10006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kLineClip, 1);
  steps::PlayClip(scene, kLineClip, {.repeat = 1, .fps = 8});
  steps::WaitForFrame(room, kLineClip, 5);
  steps::FaceHero(scene, 270);
  steps::WaitForClip(room, kLineClip);
}

// Before 37087 the character steps forward and back again, in place of its
// listen clip.
void StepForward(CRoom10006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kForwardClip, kListenClip, steps::kForced);
  steps::Show(scene, kForwardClip, 1);
  steps::PlayClipAndWait(room, kForwardClip, {.repeat = 1});
  steps::Swap(scene, kBackwardClip, kForwardClip, steps::kForced);
  steps::PlayClipAndWait(room, kBackwardClip, {.repeat = 1, .direction = 1});
  steps::Swap(scene, kListenClip, kBackwardClip, steps::kForced);
}

// After 37091 the character plays its last clip and goes.
void TakeLeave(CRoom10006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLastClip, kListenClip, steps::kForced);
  steps::Show(scene, kLastClip, 1);
  steps::PlayClipAndWait(room, kLastClip, {.repeat = 1});
  steps::Show(scene, kCharacter, 0, steps::kForced);
}

constexpr steps::LineHook<CRoom10006> kLineActions[] = {{37057, OpenTalk}, {37087, StepForward}};
constexpr steps::LineHook<CRoom10006> kLinesDone[] = {{37091, TakeLeave}};

}  // namespace

}  // namespace room10006

int CRoom10006::Define() {
  using namespace room10006;
  return steps::StandardDefine(*this, kVariables, {}, kTracks);
}

int CRoom10006::Enter() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW37");
  steps::AddObjects(scene, kObjects);
  steps::AddSound(scene, kHum, 0x800441, 0);
  steps::UseWalkMap(scene, 0x6002D, 0x800002D);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, kAmbientClip)) clip->SetFps(8);
  steps::PlayClip(scene, kAmbientClip);
  steps::StartMusic(scene, kTrack, 38, 128027);
  steps::PlaySound(scene, kHum);
  return CRoom::Enter();
}

int CRoom10006::Leave() { return steps::StandardLeave(*this); }

int CRoom10006::Start() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kRoom10005ItemRevealed) != 1) {
    steps::Show(scene, kObjectClip, 1);
    steps::ToFirstFrame(scene, kObjectClip);
  } else {
    steps::Show(scene, state->GetVar(kRoom10005ItemTaken) != 0 ? kTakenPicture : kRevealedPicture,
                1);
  }
  steps::ShowHero(scene, 1);
  steps::PlaceHero(scene, 180, 203, 135);
  // A game saved during the conversation has no conversation running once
  // loaded: it starts again, or the room would wait for its end for ever.
  if (state->GetVar(kTalkOver) == 0) state->SetVar(kTalkStarted, 0);
  state->SetVar(kCameFrom10006, 1);
  steps::AnnounceNews(scene, VarNewsPending);
  return CRoom::Start();
}

int CRoom10006::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return RunScene();
}

int CRoom10006::RunScene() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kTalkStarted) == 0) {
    scene.HeroSay(kFirstLine);
    state->SetVar(kTalkStarted, 1);
  }
  // Always taken, without a walk: the conversation's end is the exit. The
  // flag stays raised, so the character stays hidden.
  if (state->GetVar(kTalkOver) == 1 && !steps::IsLocked(scene, kCharacter)) {
    steps::Show(scene, kCharacter, 0, steps::kForced);
    state->SetVar(VarStoryD06, 1);
    state->SetVar(VarStoryPhaseOne, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(kNextRoom);
    return 0;
  }
  steps::SettleNews(scene, VarNewsPending, kNewsFlag10006);
  return 1;
}

int CRoom10006::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  if (GetGameState()->GetVar(room10006::kTalkOver) == 1) {
    steps::Show(steps::SceneOf(*this), room10006::kCharacter, 0, steps::kForced);
  }
  return 1;
}

int CRoom10006::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10006::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10006::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10006::kLinesDone, lineIndex, textId);
  return 1;
}
