// Room 0x10006's line hooks: the character's clips around the lines
// 37057, 37087 and 37091.
#include "rooms/Script.h"
#include "rooms/area1_map/Room10006.h"
#include "rooms/area1_map/Room10006Page.h"
#include "world/Scene.h"

namespace room10006 {

namespace {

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
  steps::SwapAndPlay(room, kForwardClip, kListenClip, {.repeat = 1});
  steps::SwapAndPlay(room, kBackwardClip, kForwardClip,
                     {.repeat = 1, .direction = steps::kBackward});
  steps::Swap(steps::SceneOf(room), kListenClip, kBackwardClip, steps::kForced);
}

// After 37091 the character plays its last clip and goes.
void TakeLeave(CRoom10006& room, uint32_t, int) {
  steps::SwapAndPlay(room, kLastClip, kListenClip, {.repeat = 1});
  steps::Show(steps::SceneOf(room), kCharacter, 0, steps::kForced);
}

constexpr steps::LineHook<CRoom10006> kLineActions[] = {{kFirstLine, OpenTalk},
                                                        {37087, StepForward}};
constexpr steps::LineHook<CRoom10006> kLinesDone[] = {{37091, TakeLeave}};

}  // namespace

}  // namespace room10006

int CRoom10006::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10006::kLineActions, lineIndex, textId);
}

int CRoom10006::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10006::kLinesDone, lineIndex, textId);
}
