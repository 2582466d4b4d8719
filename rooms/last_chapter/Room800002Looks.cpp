// Room 0x800002's two looks of character 0x1003C5, which its scripts apply
// and Start re-applies, and the staging of the two conversations that room
// 0x800006 asks for: the characters lined up at one frame per second, the
// hero hidden up on the stage, the conversations' track and the first line.
#include <initializer_list>
#include <span>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800002 {

// Look A leaves character 0x1003C5 shown and rests on 0x21D20; its listen clip also serves as the
// first rebuilt clip's mouth clip.
const Look kLookA = {.request = kLookARequest,
                     .applied = kLookAApplied,
                     .entry51 = 0x81D25,
                     .entry60 = 0x81D62,
                     .listen = 0x21D1E,
                     .mouth51 = 0x21D1E,
                     .mouth60 = 0x21D64,
                     .hideCharacter = false,
                     .rest = 0x21D20};
// Look B hides the character itself and rests on 0x21D29.
const Look kLookB = {.request = kLookBRequest,
                     .applied = kLookBApplied,
                     .entry51 = 0x81D55,
                     .entry60 = 0x81D63,
                     .listen = 0x21D26,
                     .mouth51 = 0x21D26,
                     .mouth60 = 0x21D65,
                     .hideCharacter = true,
                     .rest = 0x21D29};

namespace {

// Both rebuilt clips rest hidden where the character's mouth sits.
constexpr POINT kLook51At = {182, 66};
// This is 10 pixels to the right of the first rebuilt clip.
constexpr POINT kLook60At = {192, 66};
constexpr uint32_t kLookLayer = 10;

// A conversation's request variable, the clips it shows and hides, the clips it plays at 1 fps,
// and the line the hero opens it with.
struct Staging {
  uint32_t request;
  std::initializer_list<uint32_t> shown;
  std::initializer_list<uint32_t> hidden;
  std::initializer_list<uint32_t> played;
  uint32_t firstLine;
};
// B hides the clips A shows, and it plays 0x21D38 without showing it.
const Staging kStagings[] = {
    {VarHubConversationA,
     {0x21D01, 0x21D35, 0x21D48, 0x21D10, 0x21D38},
     {},
     {0x21D01, 0x21D35, 0x21D48, 0x21D10, 0x21D38},
     38001},
    // The sixth character's clip plays hidden.
    {VarHubConversationB,
     {0x21D03, 0x21D33, 0x21D45, 0x21D10},
     {0x21D01, 0x21D35, 0x21D48, 0x21D38},
     {0x21D03, 0x21D33, 0x21D45, 0x21D10, 0x21D38},
     38022},
};

constexpr steps::WalkBand kStagedBands[] = {{97, 144}, {36, 213}};
constexpr POINT kStagedHero = {460, 75};
constexpr int kStagedCameraX = 300;

// VarHubConversationOn is set first, and OnEventSync shows the staged shadows while it is 1. The
// first line is said last, after the lineup, the camera and the music are in place.
void Stage(CScene& scene, const Staging& staging) {
  CGameState* state = scene.GetGameState();
  state->SetVar(VarHubConversationOn, 1);
  if (CSprite* stage = steps::FindSprite(scene, kCharacter7)) {
    stage->SetPriorityOn(1);
    stage->SetPriorityPlanes(0x04000000);
  }
  steps::SetBands(scene, kStagedBands);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter7)) group->SetListenClip(0x21D45);
  // Clearing the request lets the staging run once per request.
  state->SetVar(staging.request, 0);
  steps::ShowAll(scene, staging.shown, 1);
  steps::ShowAll(scene, staging.hidden, 0);
  steps::ShowHero(scene, 0);
  for (uint32_t id : staging.played) steps::PlayClip(scene, id, {.fps = 1});
  if (CActor* hero = scene.GetHero()) hero->SetPosition(kStagedHero.x, kStagedHero.y);
  scene.SetCameraPos(kStagedCameraX, 0);
  steps::StartMusic(scene, kStagedTrack, 9632, 124827);
  scene.HeroSay(staging.firstLine);
}

}  // namespace

// Both clips are rebuilt at layer 10. The second is given 0 where the first takes the look's
// listen clip.
void ShowLook(CScene& scene, const Look& look) {
  steps::RebuildClip(scene, kCharacter5, 0x21D51, look.entry51, kLook51At, kLookLayer, 0,
                     look.listen, look.mouth51);
  steps::RebuildClip(scene, kCharacter5, 0x21D60, look.entry60, kLook60At, kLookLayer, 0, 0,
                     look.mouth60);
  if (look.hideCharacter) steps::Show(scene, kCharacter5, 0);
  steps::Show(scene, look.rest, 1);
  steps::PlayClip(scene, look.rest, {.fps = 1});
}

// The look is recorded as applied before it is shown.
void ApplyLook(CScene& scene, const Look& look) {
  scene.GetGameState()->SetVar(look.applied, 1);
  ShowLook(scene, look);
}

// Each request found at 1 is staged, in the table's order: first A, then B.
void StageConversations(CScene& scene) {
  for (const Staging& staging : kStagings) {
    if (scene.GetGameState()->GetVar(staging.request) == 1) Stage(scene, staging);
  }
}

}  // namespace room800002
